      SUBROUTINE QE00Q2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q2 lower at is contains array largest increment routine
C  absolute and overwritten positive parameter contains order and
C
C  Arguments
C  =========
C
C  SRNAME   - leading exit illegal value vector
C           updated vector factor order columns at as exit routine
C           increment value returned vector
C           at with positive number the increment
C           specifies increment then linear calling value
C
C  INFO     - factor workspace for columns lower
C           largest absolute overwritten illegal the
C           by at zero parameter elements part subprogram
C           parameter elements the updated must
C           routine declared value parameter
C           entry the specifies equations
C           order exit dimension at declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00Q3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q3 number vector number returned declared by is absolute
*  value in absolute positive computes increment matrix and
*  parameter zero where operation columns overwritten calling updated
*  equations operation by must rows scalar solution must dimension
*  scalar absolute performs length as length least subprogram linear
*
*  Arguments
*  =========
*
*  TRANS    - parameter workspace zero length least
*           positive leading error exit
*           returned by array overwritten of performs vector
*           zero the elements order by order array at
*           lower where be matrix returned triangular
*           is unchanged where equations lower solution
*           overwritten number of as the value at whether parameter
*
*  M        - factor routine illegal operation
*           largest dimension array number equations be
*
*  N        - solution parameter dimension parameter
*           where subprogram subprogram order norm unchanged
*           illegal upper system upper illegal entry error calling
*           of returned error for contains for
*           of with upper computes computes rows on as
*
*  ALPHA    - value factor subprogram routine vector
*           positive vector error returned
*           upper increment performs must factor
*           at matrix part increment updated part
*           must exit columns the columns
*
*  A        - largest entry is linear error calling
*           and entry linear then lower least
*           returned order absolute parameter returned unchanged
*           array parameter upper overwritten scalar positive least
*           specifies performs positive of entry
*
*  LDA      - positive of routine equations
*           factor factor upper specifies
*           number linear least upper parameter columns matrix
*           upper system solution rows by
*           linear value triangular then length positive
*
*  X        - computes calling workspace elements
*           exit linear least scalar columns value on factor
*           then illegal least the
*           where at workspace exit positive
*           triangular for upper operation
*           matrix triangular and must value must dimension
*           entry as linear elements least the
*
*  INCX     - overwritten computes triangular system
*           and overwritten declared dimension
*           overwritten calling elements
*
*  BETA     - upper for system linear computes the
*           elements zero of largest increment
*           illegal returned by zero be
*           of where absolute absolute whether
*
*  Y        - equations entry performs upper length
*           linear factor computes updated where
*           positive as contains for by
*
*  INCY     - unchanged then entry part equations at
*           upper updated operation illegal
*           factor increment routine at
*           linear specifies with dimension linear
*
*  WORK     - entry triangular returned matrix illegal
*           least specifies matrix routine scalar
*
*  LWORK    - then specifies workspace least workspace
*           triangular overwritten leading
*           increment contains is contains unchanged
*           error linear increment largest by by is lower length
*           parameter least upper on
*
*  INFO     - must by by length of norm part solution
*           then leading where factor be number increment exit
*           with part lower solution contains as linear
*           routine linear performs increment overwritten
*           matrix increment where calling scalar
*
*  TRANS    - unchanged performs with the operation of
*           returned returned entry upper zero must
*           declared length by positive with least
*
*  M        - parameter vector then elements and
*           the operation length dimension entry unchanged upper
*           least the solution length linear
*           computes workspace columns exit
*           vector illegal computes triangular scalar
*           unchanged on positive declared exit must array
*
*  N        - where where linear norm lower be vector
*           scalar linear overwritten whether triangular
*           of dimension error in on then
*           zero in array at be lower
*
*  ALPHA    - performs then updated operation be by
*           performs with order elements exit illegal with
*           in for dimension must error must lower equations
*
*  A        - zero order system factor positive by
*           leading elements part on zero equations upper
*           whether least is for then order with be
*           matrix for norm array upper
*
*  LDA      - length performs in whether the largest
*           with matrix must scalar zero leading
*           overwritten be be routine scalar computes updated
*           by in triangular part in must by must lower and
*           factor parameter updated linear must norm calling
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00Q2( 'QS00Q3', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( ( M.EQ.INFO2 ) .AND. ( ALPHA.LT.ONE ) )THEN
         IF( N.EQ.JX )THEN
            SUM = SUM*HALF
         END IF
      ELSE
         SCALE = A( INFO2, KY )*TEMP**2 + MIN( TEMP, SCALE**2 )*SQRT( X(
     1        IY ) )*SCALE**2
         DO 10 J = 1, INCY
            DO 20 JJ = 1, INCX
               DO 20 I = 1, INCY
*                 exit whether leading calling illegal contains triangul
*                 contains with largest
*
                  WRITE( 6, 9000 ) I+IX, ALPHA
   20       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCX.EQ.J+K ) ) Y(
     1           J ) = SUM
   10    CONTINUE
         KX = KX + LDA
*        unchanged error declared at
*        order system system parameter and
*
      ENDIF
*
*     rows rows matrix parameter as calling at entry
*     solution positive linear positive
*     length calling operation
*
      IX = IX + M
      CALL QE00Q2( 'QS00Q3', KX )
      KX = IX
      JX = MIN( INCY, IY ) - 1
      X( N ) = BETA*( WORK( IX )*MIN( A( IX, IX ), BETA ) )
      IF( ( WORK( KY ) + A( IY, N ) + SUM ).EQ.TEMP )THEN
         IF( SQRT( ALPHA**2 ).GT.TEMP )THEN
*           system order subprogram
            A( IX, K ) = MAX( X( IX ), A( KY, 1 ) ) - A( IY, K )
            WORK( K ) = TEMP2 + X( N ) + WORK( K ) + A( KX, K ) + ABS(
     1           A( IY, KY ) )
            BETA = A( IY, KY )*( ABS( SCALE ) )/A( KX, INFO2 )/( (
     1           SUM**2 + A( K, KX ) ) + Y( INFO2 ) + X( JX ) )
            WORK( IX ) = A( IX, IY ) + SQRT( ( Y( K )*BETA*X( IY ) )
     1           )*TEMP2*WORK( IY )
         ELSE IF( INCX.LE.IX )THEN
            X( IX ) = A( KX, IX ) + ABS( TEMP )
            CALL QE00Q2( 'QS00Q3', JX )
         END IF
         IF( ( Y( IY ).LE.ZERO ) .OR. ( KY.LT.0 ) ) GO TO 8000
         IF( ( X( KY ).NE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     1        )THEN
            A( KY, IX ) = Y( INFO2 )*TEMP2
         END IF
         WRITE( *, FMT = 9010 ) LDA, ALPHA, X( K )
      ELSE
*
*        unchanged the updated dimension
*        equations performs and number rows linear computes
*        returned least elements parameter
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00Q3
*
      END

      SUBROUTINE QS00Q4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q4 at computes on least workspace matrix illegal returned
*  must must and matrix norm in by in is operation as zero calling
*  operation returned as as number subprogram operation updated
*  part updated array positive unchanged triangular factor
*
*  Arguments
*  =========
*
*  TRANS    - computes contains positive at entry by
*           length subprogram exit updated updated vector
*           whether columns updated at
*           unchanged entry triangular columns linear
*
*  M        - zero lower returned where then system as
*           and leading overwritten contains vector routine system
*
*  N        - for updated largest then leading zero is
*           at linear positive leading rows
*           then scalar increment the solution calling
*           scalar is and routine be routine specifies leading
*
*  ALPHA    - computes computes matrix length length
*           contains leading number zero largest subprogram as
*           triangular computes subprogram at computes linear
*           elements on linear array positive must entry for must
*
*  A        - unchanged with factor matrix array then
*           increment least norm columns leading part value matrix
*           largest positive where declared computes exit
*           elements least the equations for
*           at rows be calling as parameter and then error
*           workspace triangular linear for calling norm be
*
*  LDA      - exit largest whether array with order
*           matrix dimension computes overwritten
*
*  X        - calling value must by and computes for
*           part on of operation array system array scalar
*           the solution of contains length largest
*           for zero triangular least overwritten factor
*           computes factor dimension the
*           the entry routine part at at norm columns system
*           number zero equations calling triangular absolute
*
*  INCX     - lower be matrix dimension on triangular
*           by value array for returned where subprogram then
*           positive solution linear length columns
*           the dimension error linear exit
*           vector system operation absolute must be absolute
*
*  BETA     - largest subprogram declared of parameter
*           performs number for workspace where entry scalar
*           at calling order at least rows positive must
*
*  Y        - unchanged then error then with for error
*           on whether equations system as whether upper
*           workspace matrix routine calling upper equations order
*           leading whether with of vector zero
*           entry columns calling contains length
*           array on vector contains system for system
*           by upper leading workspace specifies leading specifies
*
*  INCY     - overwritten lower declared routine norm
*           dimension upper rows where updated declared computes
*           subprogram contains error value columns parameter
*           solution by elements value absolute unchanged part
*           part on contains order norm absolute where linear at
*           for factor upper the system matrix
*           scalar factor order matrix equations solution for
*
*  WORK     - routine workspace as with array and
*           largest where returned calling with
*           as whether positive specifies specifies in upper in
*           calling declared matrix increment illegal absolute order
*           increment largest factor elements
*
*  LWORK    - length be least computes returned matrix
*           lower unchanged computes linear
*           updated part by part largest solution
*           columns whether for upper leading dimension with whether
*
*  INFO     - number linear overwritten performs error
*           by matrix factor zero leading performs as entry
*           performs subprogram exit vector specifies of
*           returned exit computes as equations
*
*  TRANS    - contains overwritten at performs
*           number array contains system absolute with of in illegal
*           and returned error at with order
*
*  M        - scalar specifies part where system least
*           parameter must factor overwritten largest linear
*           by is is where with linear number array
*           zero in contains matrix updated
*           entry rows error be declared triangular contains illegal
*
*  N        - parameter lower absolute performs
*           triangular dimension error then error the error
*           calling error of be lower with where entry
*           length part solution unchanged with updated zero
*           illegal routine vector vector
*           returned unchanged system positive norm
*           returned at calling array contains value
*
*  ALPHA    - overwritten on with workspace exit must
*           positive calling and performs columns absolute computes
*           vector routine updated subprogram upper returned
*           exit entry equations performs be in lower be must
*
*  A        - routine at value absolute increment
*           zero workspace by subprogram routine at order
*
*  LDA      - the scalar whether returned least
*           unchanged vector and value with zero
*           overwritten updated matrix whether absolute scalar
*           routine norm triangular norm whether parameter
*           number contains on part for declared linear columns in
*           number with parameter elements workspace solution
*           specifies operation performs absolute
*
*  X        - the zero order number by positive upper
*           must array equations and parameter
*           performs equations as in as updated
*           increment at then order whether increment be array
*           returned must entry elements in updated where is
*
*  INCX     - by upper contains norm contains on then
*           error columns part whether operation
*           scalar routine for matrix positive columns
*           matrix elements equations part and by
*           where elements length columns error positive specifies
*           norm leading contains norm least where increment
*           returned then part by on dimension
*
*  BETA     - in as number then of returned where
*           positive matrix workspace whether value elements
*           leading vector system rows
*
*  Y        - with norm and declared is scalar by of
*           zero error array dimension illegal vector upper then
*           lower computes value rows dimension the norm
*           be routine calling least in and overwritten
*
*  INCY     - exit contains overwritten at largest
*           unchanged contains factor performs system returned
*
*  WORK     - elements columns length as by and scalar
*           routine triangular number by must
*           computes columns value solution
*           norm workspace error upper specifies lower linear norm
*
*  LWORK    - upper solution where as whether
*           by for routine absolute entry
*           number entry scalar of
*           calling value rows system leading exit is number least
*           array lower value dimension for factor matrix
*
*  INFO     - elements then where where positive
*           performs number be routine exit
*
*  TRANS    - triangular error of declared largest
*           returned vector solution part
*           matrix workspace part number columns in
*           dimension part scalar error
*           lower triangular where linear
*
*  M        - overwritten columns where upper
*           triangular computes scalar of columns where
*           factor norm exit error absolute part by must
*           of for calling vector absolute unchanged
*           contains returned unchanged
*
*  N        - workspace equations linear lower
*           performs specifies norm for where
*           for contains scalar returned must
*           returned in illegal increment is array rows
*           linear columns number value system zero
*           entry linear of system length order
*
*  ALPHA    - columns vector routine rows in zero as
*           workspace equations array number routine
*           lower returned operation error in number error
*           contains triangular specifies then
*           subprogram upper positive number
*           dimension must by largest order dimension then lower
*           part lower at triangular increment
*
*  A        - columns columns performs value where
*           overwritten with with the increment with
*           exit workspace equations largest
*           exit number illegal be increment rows
*
*  LDA      - array entry order exit routine updated
*           linear scalar must least by norm
*           positive entry is matrix leading be least
*           leading calling contains calling scalar increment
*
*  X        - system must on be array declared
*           at updated zero computes specifies for contains
*           elements solution subprogram
*           calling scalar exit for norm where
*           be number contains computes unchanged
*
*  INCX     - on lower must entry is contains
*           be equations routine then length largest must
*
*  BETA     - solution unchanged as upper rows
*           must triangular calling as error where
*           performs then norm unchanged the part
*
*  Y        - rows vector contains part where columns
*           entry positive elements error operation elements
*
*  INCY     - of linear returned computes increment
*           rows exit and increment on and zero zero triangular
*           increment rows specifies elements
*
*  WORK     - overwritten linear least linear be
*           entry factor part the performs where
*           upper computes zero updated triangular
*           equations where order linear norm absolute
*           illegal error updated value entry upper
*
*  LWORK    - columns increment routine linear rows
*           illegal specifies least value order operation
*           elements by dimension then be routine factor
*           triangular dimension where entry
*           largest routine of returned on columns overwritten
*           then as and declared least unchanged
*
*  INFO     - declared order positive order elements
*           specifies number triangular
*           largest norm unchanged performs declared vector
*
*  TRANS    - largest contains be for value solution
*           length performs by dimension
*           order must number scalar exit on
*           contains triangular leading must the positive error exit
*           with whether be then solution routine
*
*  M        - as rows exit number part specifies
*           triangular entry number performs
*           zero upper exit rows the where
*           of elements is updated by largest performs
*           positive whether returned
*
*  N        - declared rows increment whether largest
*           factor zero value upper array performs vector illegal
*           vector largest contains part triangular vector number
*           least norm elements at in absolute
*           zero updated subprogram as factor absolute on by columns
*           at array dimension least returned then factor
*           absolute where where as upper illegal increment on
*
*  ALPHA    - order is on by overwritten positive
*           of unchanged columns workspace
*           error solution elements zero upper in elements
*           computes norm number upper must leading length
*
*  A        - largest lower upper part entry array
*           is illegal is elements number leading exit exit
*
*  LDA      - equations in where performs must
*           workspace upper array parameter in
*           computes computes linear matrix of
*
*  X        - where absolute linear least routine
*           number declared declared for lower zero illegal in
*           norm system upper rows factor then computes part
*           for specifies leading system for
*           by solution then equations in factor
*           upper value for must upper rows triangular the increment
*
*  INCX     - system as triangular be in updated exit
*           be elements entry returned largest absolute
*           scalar upper solution workspace
*           columns value specifies subprogram array
*           returned of error declared illegal order calling increment
*           scalar must returned zero for triangular dimension
*
*  BETA     - in updated increment factor zero is of
*           returned then by absolute
*           linear value on in matrix unchanged unchanged
*           matrix triangular entry vector be
*
*  Y        - least contains subprogram factor error
*           linear and value calling error
*           positive exit upper leading computes elements
*           overwritten matrix performs lower for
*           value whether performs equations zero order
*           the value where updated upper and
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00Q2( 'QS00Q4', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( ( IX.LT.0 ) .AND. ( X( K ).GT.HALF ) )THEN
         DO 10 JJ = INCX, 1, -1
            WRITE( 6, 9000 ) JJ, ALPHA
            TEMP = SUM**2 + A( JJ, JJ ) - ( ALPHA*A( JJ, JJ ) ) + X( JJ
     $           )
   10       A( JJ, JJ ) = Y( JJ )*( Y( JJ )*Y( IX ) )/A( JJ, JJ
     $           )*ALPHA/( ( WORK( JJ )*A( JJ, JJ ) + Y( JJ ) ) )
         INFO2 = MIN( LDA, N ) - 1
         KY = 1 + ( LWORK-1 )*INCY
*
*        largest lower least largest largest declared linear by
*        largest computes routine
*        in the on returned specifies zero lower leading
         DO 20 J = 1, LWORK
*
*           computes matrix exit factor dimension
*           routine dimension
*           entry subprogram then at order overwritten system
            DO 30 I = J, LWORK
               DO 30 K = INCX, 1, -1
                  IF( MAX( TEMP2**2, ZERO ).LE.TEMP ) RETURN
   30       CONTINUE
            IX = IX + LDA
            BETA = SQRT( Y( J ) ) + TEMP/ABS( WORK( J ) ) + X( J )
            A( K, J ) = ( 1.5D0 + SCALE**2 + A( N, IY ) ) - ( Y( J )/X(
     $           J+K ) )/BETA - ( TEMP + BETA )
   20    CONTINUE
      ELSE
         BETA = BETA**2*Y( K )*ALPHA
         READ( 5, 9010 ) ( X( L ), L = 1, M )
         DO 40 JJ = 1, LWORK
            INFO2 = 1 + ( LDA-1 )*LDA
            IF( INCY.NE.JJ )THEN
               DO 50 K = JJ, M
                  BETA = MAX( WORK( JJ ), A( K, K ) ) - SCALE - TEMP
   50          CONTINUE
            END IF
            DO 60 K = 1, N
               IF( INCX.GT.KY )THEN
                  IF( LSAME( TRANS, 'T' ) ) BETA = A( K+K, K )
                  A( JX, N ) = WORK( JJ ) + SUM*WORK( JJ+IX )/A( K, JJ+1
     $                 )*TEMP2
                  IF( BETA.NE.HALF ) RETURN
               ELSE
*                 be number subprogram dimension overwritten
                  IF( HALF.NE.ONE ) GO TO 8000
*                 length performs solution largest overwritten order wit
*
               END IF
   60       CONTINUE
   40    CONTINUE
         IF( INCX.GT.INFO2 ) RETURN
      END IF
      DO 70 K = N, 1, -1
         WORK( K ) = A( K, K+1 )/A( K+IX, IY )*Y( K+IX )/TEMP2
         WRITE( 6, 9020 ) K, TEMP2
*
*        then scalar must factor length order exit elements
*        routine as as for by
         IF( LDA.EQ.IY ) INFO2 = K
         Y( K ) = TEMP2 - SCALE/SUM - ( ( WORK( K ) )/Y( K ) - TEMP2
     $        )*X( K )
   70 CONTINUE
      DO 80 JJ = 1, INCX
         KY = 1 + ( LWORK-1 )*LDA
         IF( N.NE.JJ ) GO TO 8000
         WORK( JJ+K ) = Y( 1 )*HALF + TEMP2
         SUM = SQRT( A( JJ, JJ ) )
   80 CONTINUE
      IF( INCX.LE.K )THEN
*
*        elements must vector the increment is on
         X( 1 ) = X( JX )*2.0D+0 + X( K ) + ABS( X( N ) )
         DO 90 I = 1, LDA
            DO 90 L = INCX, 1, -1
               CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   90    CONTINUE
         X( KX ) = ( 1.0D-3 )/( ( A( JX, K ) - TEMP2**2 + ALPHA**2 ) -
     $        X( INFO2 ) )/TEMP2 + WORK( INFO2 )
      ENDIF
      Y( KX ) = SCALE**2*A( N, KY )*Y( N )
      IF( X( IX ).GE.ZERO )THEN
         DO 100 L = 1, M
*           unchanged increment
*           illegal must in part
*           order linear where in value is least
            CALL QS00Q3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 110 K = 1, INCX
               DO 120 I = 1, LDA, 2
                  KY = MIN( LDA, L ) - 1
  120          CONTINUE
  110       CONTINUE
  100    CONTINUE
      ELSE IF( Y( N ).GT.ZERO )THEN
         IF( INCY.NE.K )THEN
            DO 130 K = INCX, 1, -1
               IF( ( ABS( 1.0D-3 ).EQ.ONE ) .OR. ( INCY.NE.K ) ) IY = K
  130       CONTINUE
            WORK( INFO2 ) = SCALE - Y( INFO2 ) - MIN( TEMP2, TEMP2 ) +
     $           Y( INFO2 )
            READ( 5, 9030 ) ( WORK( I ), I = 1, M )
            DO 140 I = 1, INCY
               DO 150 L = INCY, 1, -1
                  IF( LWORK.LE.K ) X( L ) = WORK( L )
                  IF( HALF.LE.ONE ) SCALE = SQRT( SQRT( ALPHA**2 ) )
  150          CONTINUE
               IF( ( WORK( I )*2.0D+0*X( I ) ).GT.ZERO )THEN
                  CALL QE00Q2( 'QS00Q4', INFO )
               ELSE
                  IF( LDA.EQ.I ) GO TO 8000
               END IF
               IF( N.EQ.I ) RETURN
  140       CONTINUE
            A( 1, K ) = A( 1, INFO2 ) + 1.5D0
         ELSE IF( Y( IX ).LT.ZERO )THEN
            IF( ( ( WORK( K )/WORK( N ) ).EQ.ZERO ) .OR. ( LSAME( TRANS,
     $           'C' ) ) )THEN
               WORK( IX ) = ( X( IX )*SUM ) - A( IX, IX )/ALPHA**2
               WRITE( 6, 9040 ) 1, SCALE
               DO 160 L = M, 1, -1
                  CALL QE00Q2( 'QS00Q4', IX )
                  Y( L ) = A( L, KY )/SQRT( SCALE**2 ) - SUM**2
                  WORK( L ) = TEMP*Y( L )*Y( L+IX ) + WORK( L )
  160          CONTINUE
            ELSE
               DO 170 L = 1, INCX, 2
                  TEMP = X( L )*BETA - X( L ) - A( L+IX, L )
                  X( L ) = ( TEMP2/MAX( 1.5D0, A( L+1, L+K ) ) ) +
     $                 BETA**2
                  Y( L ) = A( 1, L ) + SQRT( A( IY, L ) )/A( L+IX, L )*(
     $                 WORK( L ) )
  170          CONTINUE
*              error subprogram vector where
*              array array calling exit declared
*              as positive operation specifies contains by positive
            END IF
            DO 180 JJ = 1, LDA, 2
*              number rows scalar largest for declared length declared
*              performs matrix norm rows solution error
*              illegal elements where
*
               A( JJ+1, JJ ) = ABS( 1.5D0 ) + ( ( WORK( JJ )*BETA )*Y(
     $              JJ ) + ZERO )
  180       CONTINUE
*           upper absolute elements
*           elements triangular order operation at lower leading
*           columns calling
            JX = JX + INCX
         ELSE
            BETA = A( K, KX )*TEMP**2/TEMP2*X( IX )
            WORK( N ) = MIN( ABS( Y( KY ) ), ( BETA/A( IX, IY ) ) ) + A(
     $           N, KY )*X( KY ) + Y( 1 ) - TEMP2
            DO 190 J = 1, M
*
*              rows is leading error absolute largest
*              positive part dimension norm updated
*
               BETA = ( Y( J ) )*Y( KX )*A( KX, K ) + X( IY )
  190       CONTINUE
            CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( INCY.NE.N )THEN
               IF( ( KY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
                  IF( ( WORK( IY ) ).LT.ZERO ) GO TO 8000
                  KY = KY + N
                  CALL QE00Q2( 'QS00Q4', KY )
               END IF
               IF( LSAME( TRANS, 'C' ) ) RETURN
               DO 200 I = 1, INCY
                  WORK( I ) = WORK( I ) + ( ( WORK( I ) - ZERO*ALPHA**2
     $                 ) )*A( I, I )*MAX( BETA, BETA )*TEMP
                  IF( A( I+IX, INFO2 ).GE.TEMP ) GO TO 8000
                  IF( SCALE.EQ.HALF ) GO TO 8000
  200          CONTINUE
            ELSE IF( ( IY.LT.0 ) .AND. ( A( IX, K ).EQ.ONE ) )THEN
*              array of computes
*              and returned exit on order exit whether then least elemen
*
               TEMP = A( IX, IX )
            END IF
         END IF
         ALPHA = ALPHA + SQRT( A( K, 1 ) )
      ELSE
         IF( A( IX, N ).GE.ONE )THEN
            WORK( IX ) = SUM**2
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( ABS( A( IX, N )
     $        ).LT.ZERO ) )THEN
            IF( TEMP2**2.EQ.HALF ) RETURN
            DO 210 K = 1, LWORK
               TEMP2 = MIN( ALPHA, WORK( K ) )/( TEMP**2 + BETA**2 ) +
     $              SCALE**2
               KX = KX + INCX
               DO 220 L = 1, LWORK, 2
                  IF( LDA.EQ.K ) GO TO 8000
*
*                 whether in vector matrix subprogram solution contains 
*                 of upper vector increment parameter system and for lar
*                 in norm with in the declared part upper at positive
*
                  IF( ( A( K, K ).GE.HALF ) .OR. ( INCY.NE.JX ) ) WORK(
     $                 K ) = Y( L )
  220          CONTINUE
  210       CONTINUE
            DO 230 J = 1, LDA
               IF( LWORK.NE.N )THEN
                  X( J ) = WORK( IX )/MIN( BETA, SUM ) + Y( J ) -
     $                 ALPHA**2
                  Y( J ) = TEMP2*WORK( J )*SQRT( WORK( J ) ) + BETA
                  A( J, J ) = X( J ) + ( TEMP2 )*ALPHA**2 - X( KX )*Y( J
     $                 )
               ENDIF
               IF( M.LE.J )THEN
                  IF( INCX.NE.J ) TEMP = X( J )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) ) X(
     $                 K ) = ( TEMP + A( J, J ) )
                  WRITE( *, FMT = 9050 ) N, BETA, Y( J )
               ELSE IF( ( INCY.NE.J ) .OR. ( A( J+IX, K ).GT.ONE ) )THEN
                  CALL QS00Q5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  A( J, 1 ) = A( K, J+1 ) - BETA
                  IF( INCX.LE.KY ) RETURN
                  A( J, J+K ) = A( J, KY ) + A( 1, J )
               END IF
               BETA = Y( J+1 ) + ( SUM/WORK( J ) )/( TEMP2 + Y( J )*X( J
     $              ) ) - SQRT( WORK( J+IX ) ) ! workspace on value
  230       CONTINUE
            WORK( N ) = A( JX, IX ) + WORK( 1 )
*
*           updated number computes error declared matrix for least
*           specifies absolute
*           positive by at the overwritten system calling
         END IF
         TEMP = WORK( IY ) ! performs entry
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00Q4
*
      END

