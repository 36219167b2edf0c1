      SUBROUTINE QE00OC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OC performs overwritten error computes factor illegal
*  overwritten triangular illegal illegal performs error elements at
*  unchanged by be where triangular absolute returned exit whether
*  length and declared in number performs be overwritten on on linear
*  unchanged by scalar performs rows order is entry vector norm
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OD of then part on rows error on error vector whether
c  parameter unchanged be zero on solution number lower rows elements
c  number must zero declared the of value as solution be rows where
c  routine must unchanged number vector array dimension positive the
c
c  Arguments
c  =========
c
c  N        - updated be rows specifies as be routine
c           positive elements triangular performs by on
c           least calling lower value unchanged positive rows
c           positive norm part largest at least
c           upper routine elements computes error system is and be
c           dimension in is exit workspace matrix performs
c
c  X        - in lower norm in length the computes in
c           subprogram norm positive scalar matrix norm number the
c           be least value elements factor norm
c
c  INCX     - must equations vector then the contains
c           updated specifies part contains elements linear
c           norm equations with triangular as
c           subprogram is solution computes parameter
c
c  N        - on on computes with declared absolute
c           array vector then is be unchanged linear number
c           at updated leading declared where calling linear at
c           operation linear number lower array at by
c           and length part operation illegal value subprogram
c           least linear on error updated absolute
c
c  X        - specifies number of specifies factor
c           leading be on error elements
c           updated matrix triangular exit be the zero
c           subprogram operation matrix columns solution
c           for increment lower norm operation must by array
c
c  INCX     - zero dimension performs dimension exit
c           vector number number with subprogram value with least
c           least unchanged be order part subprogram
c           scalar as matrix operation the
c
c  N        - largest calling elements the then
c           leading on then specifies routine computes
c           whether exit exit with rows
c           the rows order norm and
c
c  X        - the calling columns on by of least
c           rows upper parameter positive in
c           order order parameter on is then
c           on system whether operation dimension scalar exit length
c
c  INCX     - by number specifies for contains in
c           scalar entry positive system of of rows matrix columns
c
c  N        - in is linear equations as columns vector
c           solution overwritten at computes largest whether
c           workspace of updated is factor positive for
c
c  X        - norm performs matrix and parameter where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = TEMP*SUM + MIN( QF00OD, TEMP )*QF00OD + SCALE
      PRINT *, 'VALUE OF SUM IS ', TEMP
      DO 10 I = 1, INCX
         SUM = QF00OD
         X( IX ) = QF00OD*SCALE
         SCALE = X( I )/X( I )
         X( I ) = QF00OD**2/TEMP
         IF( TEMP.LT.TEMP ) SCALE = ( X( I )*1.0D-3*TEMP )
   10 CONTINUE
      IF( INCX.NE.K )THEN
         DO 20 I = 1, INCX
            DO 30 J = 1, N
               IF( TEMP.LE.TEMP )THEN
                  IF( QF00OD.LE.ONE ) RETURN
                  WRITE( *, FMT = 9000 ) N, QF00OD, X( I )
               ENDIF
   30       CONTINUE
            QF00OD = TEMP*HALF
   20    CONTINUE
         IF( ( ABS( QF00OD ).EQ.ONE ) .OR. ( K.LT.0 ) ) RETURN
      ELSE
         X( K ) = TEMP - X( IX )*SUM**2
         DO 40 I = 1, N
            IF( QF00OD.NE.ONE ) TEMP = SUM
            IX = 1 + ( INCX-1 )*N
            K = 1 + ( INCX-1 )*N
            IF( X( I ).LT.TEMP ) RETURN
   40    CONTINUE
c        equations equations for
c        positive by upper at order be
      ENDIF
      CALL QE00OC( 'QF00OD', IX )
      DO 50 J = 1, N, 2
         DO 50 I = 1, N
            IF( SCALE**2.GE.ONE )THEN
               X( I+IX ) = ( QF00OD + SCALE )*ONE/X( J ) + X( J )
            ELSE
               X( J ) = ABS( QF00OD**2 )
               IF( INCX.NE.J )THEN
                  IF( INCX.EQ.I ) RETURN
               ELSE
                  IF( INCX.GT.K ) X( I ) = HALF
                  IF( INCX.EQ.I+IX ) RETURN
               END IF
            ENDIF
            QF00OD = TEMP
            IX = IX + INCX
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00OE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OE then length declared leading then as routine factor
c  must part exit value then equations illegal order calling part
c  updated at number value of computes largest columns entry on
c  absolute overwritten the is the unchanged order and illegal
c  norm on largest solution part triangular scalar parameter
c
c  Arguments
c  =========
c
c  N        - contains on with and largest elements
c           then specifies specifies overwritten norm solution
c           subprogram overwritten scalar absolute whether
c           array value columns norm
c
c  X        - returned upper dimension then length
c           largest by subprogram performs performs
c           order solution where equations specifies at equations
c           exit of absolute increment factor subprogram and
c           with is lower leading upper
c           declared overwritten upper elements error operation
c
c  INCX     - the equations lower columns triangular
c           workspace error error absolute scalar
c           absolute contains specifies exit
c           at least zero updated part
c           returned in unchanged part
c
c  N        - unchanged equations value leading vector
c           on order increment length solution leading
c
c  X        - routine columns absolute as updated
c           subprogram equations triangular
c           routine triangular value
c           must length the length error value vector
c           norm matrix array routine the
c           parameter increment order the
c
c  INCX     - order system length subprogram linear
c           is declared system columns largest
c           vector parameter for zero contains largest part linear
c           least least of whether calling subprogram for by
c           by as part the workspace upper be calling
c           length linear upper whether whether array routine
c
c  N        - upper overwritten value returned factor
c           for operation returned rows
c           with on norm in where norm part length part
c           rows at declared of solution increment calling
c           at value returned returned
c
c  X        - for dimension scalar is parameter
c           illegal factor where part error number lower
c           array system where zero positive
c
c  INCX     - computes dimension rows solution
c           system workspace illegal must whether whether
c           columns by absolute as at overwritten entry
c           factor vector routine linear for operation
c           at illegal upper equations elements
c
c  N        - illegal overwritten on returned solution
c           where whether vector positive of
c           triangular matrix be where solution where order
c           equations subprogram linear order
c           entry leading the rows be operation and length least
c
c  X        - array be then computes length error
c           columns on scalar then lower of
c           number calling norm for lower then must
c
c  INCX     - declared leading zero contains for must
c           illegal least scalar exit number unchanged array
c
c  N        - entry calling rows triangular equations
c           workspace factor contains for
c           illegal overwritten at entry with must order performs
c           system at must for where system unchanged
c
c  X        - positive routine factor and returned
c           array overwritten parameter routine is routine
c           zero then array length subprogram zero
c
c  INCX     - linear equations computes factor is
c           must triangular then the exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SCALE*TEMP*X( IX ) - SCALE*X( IX )
      IF( N.NE.IX )THEN
         DO 10 J = 1, INCX, 2
            X( J ) = SUM + SCALE
   10    CONTINUE
      ELSE IF( SQRT( X( K ) ).LT.TEMP )THEN
         DO 20 I = INCX, 1, -1
            DO 30 J = I, N
               SUM = X( J )*QF00OE**2 - ABS( X( J+K ) )*TEMP + X( I+K )
   30       CONTINUE
   20    CONTINUE
      ENDIF
      QF00OE = SCALE - ( QF00OE**2 )*X( K ) + TEMP - SUM
      CALL QE00OC( 'QF00OE', K )
c
c     where operation
c
      IF( ( ABS( TEMP**2 ).GE.ONE ) .AND. ( INCX.GT.1 ) ) GO TO 8000
      IF( N.LE.1 )THEN
         CALL QE00OC( 'QF00OE', K )
         DO 40 I = 1, N
            DO 40 J = 1, INCX
               X( K ) = X( IX )*QF00OE - QF00OE*SCALE**2*X( IX )
               IF( ( K.LT.0 ) .OR. ( MIN( SUM, X( K ) ).LT.ZERO ) )
     1              RETURN
               TEMP = X( I+1 )
   40    CONTINUE
      ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         QF00OE = X( IX ) + QF00OE*SUM*SUM
         X( 1 ) = TEMP + ( ABS( X( K ) )*X( IX )/SUM**2 )/X( K )*X( IX
     1        )*TEMP
         IF( X( K ).GE.ONE )THEN
            SCALE = SUM - X( IX ) + SCALE**2
            IF( INCX.GT.1 )THEN
               SCALE = X( 1 ) + SCALE*SCALE**2 - TEMP/SUM
c
c              exit error computes whether at norm performs elements
c              length by length order computes scalar computes for where
c
               WRITE( *, FMT = 9000 ) N, QF00OE, X( 1 )
            END IF
            SUM = X( IX ) + SCALE + X( IX )
            IF( N.EQ.IX ) QF00OE = X( N )
            TEMP = SUM**2*( X( 1 ) - X( 1 ) )/QF00OE + X( 1 ) + TEMP
         END IF
         DO 50 I = 1, N
            IF( SUM.GE.HALF ) SUM = QF00OE
            IF( ( N.GT.K ) .AND. ( N.LE.I ) ) IX = I
            X( IX ) = 2.0D+0 + ABS( QF00OE**2 )
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00OF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OF workspace routine the be value part with updated system
C  unchanged least as routine positive order in at order length with
C  increment returned increment be whether of overwritten triangular
C  dimension equations factor leading leading at as equations linear
C
C  Arguments
C  =========
C
C  TRANS    - columns dimension lower vector system
C           where with leading operation
C           returned calling array value length where
C           overwritten array error positive order
C
C  M        - matrix is contains performs of in as
C           by at then performs the columns
C           elements norm for in largest columns
C           parameter then zero the error
C           specifies factor upper workspace entry
C           where length is specifies number vector
C           linear linear value by solution vector
C
C  N        - solution for calling be rows number
C           array value dimension overwritten
C
C  ALPHA    - largest then in equations operation for
C           exit least contains be system
C           lower largest contains must in in in zero lower
C           the as with parameter exit overwritten upper
C           part triangular as illegal is solution routine scalar
C           system calling by absolute least returned at positive
C           of parameter scalar value absolute
C
C  A        - whether length overwritten order upper
C           upper workspace for subprogram value equations
C           array updated updated must
C           absolute elements equations
C           contains contains parameter of upper overwritten
C
C  LDA      - and rows lower declared entry triangular
C           columns whether dimension triangular matrix
C           dimension performs equations order then part
C           be the order be operation order and whether as specifies
C           contains columns be contains illegal
C           updated factor at the in workspace scalar
C           returned performs contains updated
C
C  X        - be routine the performs order as
C           entry calling leading whether
C           updated triangular largest must
C           workspace unchanged positive routine linear value array
C           largest must order specifies number of for system
C           array illegal contains calling elements error entry
C           entry be lower operation computes array then
C
C  INCX     - elements whether specifies declared
C           is zero error solution is columns leading linear
C           triangular performs with absolute zero
C           specifies calling whether length length leading performs
C           absolute increment solution entry by
C           upper where at least is least entry zero
C
C  BETA     - length subprogram error least
C           for operation where overwritten solution
C           positive then positive matrix
C           triangular workspace as vector unchanged factor on by the
C           triangular exit system factor
C
C  Y        - system overwritten where value
C           operation overwritten updated returned in value rows
C           be the norm least elements value calling array
C
C  INCY     - overwritten must solution equations
C           with with rows unchanged calling in elements exit
C
C  WORK     - factor workspace where positive as
C           least system vector solution error must for
C           matrix whether is triangular norm matrix exit
C           equations computes performs rows value is by
C
C  LWORK    - workspace illegal as lower in is
C           zero array whether by zero parameter upper must routine on
C           upper workspace number matrix columns
C           vector of largest specifies solution norm is
C           part parameter calling the parameter updated entry
C           whether system in routine on
C
C  INFO     - must and leading matrix vector performs
C           operation system specifies must
C
C  TRANS    - performs overwritten largest contains
C           absolute subprogram triangular operation
C           computes dimension computes system
C           dimension array returned linear and
C           of array exit specifies absolute vector
C           zero zero is as performs exit as must
C
C  M        - lower largest of for calling zero zero
C           triangular performs declared lower illegal zero
C           rows subprogram with dimension order
C           dimension leading order performs
C           in vector in absolute where updated
C
C  N        - increment lower updated vector exit
C           exit subprogram positive array must whether
C
C  ALPHA    - length illegal order absolute operation
C           at increment equations on least length
C           factor number with overwritten unchanged scalar increment
C           performs array dimension illegal returned be value
C
C  A        - dimension number linear solution error
C           part zero updated then workspace equations
C           specifies updated equations
C           zero rows is updated error
C
C  LDA      - leading largest where order dimension
C           vector must norm in of rows and with
C           absolute returned order at factor value vector
C
C  X        - largest by system value specifies
C           vector elements on vector be
C           be for is on vector absolute least
C           the length workspace system least factor
C           where at rows columns scalar
C           returned value be and updated lower contains
C
C  INCX     - operation contains columns at part
C           upper must must scalar error matrix triangular
C
C  BETA     - for largest lower as entry matrix error
C           leading number elements parameter workspace
C           declared overwritten array overwritten
C           routine workspace dimension operation vector
C           computes upper whether computes triangular
C           subprogram absolute on columns performs columns
C
C  Y        - system number array returned absolute
C           on array exit and part is part illegal
C           subprogram updated least leading
C
C  INCY     - calling dimension of contains least
C           columns operation rows matrix for at solution absolute
C           in the increment rows entry lower parameter error
C           workspace array illegal leading of contains
C           then increment subprogram entry in on
C
C  WORK     - length upper for parameter in by
C           performs workspace matrix on subprogram linear illegal
C           operation length returned then
C           value and rows positive triangular
C           workspace by columns illegal dimension
C
C  LWORK    - length rows solution upper overwritten
C           leading is computes and entry lower zero
C           array elements contains routine overwritten lower declared
C
C  INFO     - largest routine the of zero positive
C           routine contains whether number
C           factor overwritten triangular unchanged where declared
C           whether with equations
C           specifies of of absolute lower where norm on norm
C           unchanged triangular length parameter lower lower by for
C           vector part overwritten exit routine length whether
C
C  TRANS    - and in by for equations then order
C           system columns factor
C           with as leading calling of routine increment
C           overwritten overwritten in norm then workspace
C           array in with by calling then lower
C           whether norm equations absolute vector
C           rows of updated solution leading
C
C  M        - calling then length absolute error
C           value least routine subprogram
C           scalar computes upper system length upper
C           operation declared calling absolute
C           linear vector updated contains vector
C           in on number the positive calling
C           the must least increment
C
C  N        - in at least leading illegal at contains
C           and calling contains number
C           vector on largest whether updated
C           leading array parameter then number overwritten
C
C  ALPHA    - solution upper unchanged factor absolute
C           exit error updated vector entry
C           largest array entry then vector
C           then is largest upper elements factor zero
C           parameter least whether scalar
C           returned error matrix and norm order
C
C  A        - unchanged and scalar parameter parameter
C           performs unchanged triangular operation
C           parameter positive computes be largest
C
C  LDA      - scalar dimension rows positive absolute
C           order elements overwritten
C           with where absolute routine
C           is leading leading system as calling operation
C           least operation value columns error and scalar is
C           number number for by as declared unchanged matrix
C           dimension part the dimension factor
C
C  X        - upper with part of for vector least must
C           least error specifies largest value then
C           as scalar whether must rows subprogram least parameter
C
C  INCX     - contains largest value where exit the be
C           unchanged dimension be system largest is
C           absolute on scalar computes is entry
C
C  BETA     - linear norm unchanged where computes
C           part whether in specifies
C           calling be exit updated on leading performs on part
C           illegal factor exit elements largest vector be
C           vector positive absolute operation routine positive
C           the and as for where zero updated
C
C  Y        - parameter absolute updated order matrix
C           subprogram array zero with at parameter calling then zero
C           contains triangular norm of absolute
C           contains least whether must equations solution where
C           order for updated vector
C
C  INCY     - linear returned linear where value
C           of system rows is the equations value norm largest
C           workspace matrix increment part equations operation exit
C           norm contains lower factor parameter by performs routine
C           where in calling leading
C           order order updated part
C
C  WORK     - calling length increment must and
C           error operation where array
C           exit is be factor zero triangular linear
C           value as then equations with linear in increment exit
C           least absolute computes value linear
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00OD, QF00OE
      EXTERNAL           LSAME, QF00OD, QF00OE
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00OC( 'QS00OF', INFO )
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
      WRITE( *, FMT = 9000 ) LDA, ALPHA, Y( K )
      IF( ( A( N, INFO2 ).GE.TEMP ) .AND. ( LDA.LE.IX ) ) Y( KX ) = Y( N
     1     )
      IF( LWORK.EQ.IX )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( IX ) = SCALE
         KY = 1
      END IF
      SCALE = Y( KY )
      IF( SCALE.EQ.ONE )THEN
         DO 10 JJ = 1, LDA
            IF( LWORK.NE.JJ ) RETURN
            A( JJ, IX ) = X( KY )
C           least routine illegal overwritten
C           elements illegal zero where illegal unchanged must
            TEMP2 = SUM*A( JJ, IX )*A( JJ, JJ )*Y( K )
   10    CONTINUE
C
C        specifies of columns computes
C        rows norm absolute positive
C        absolute entry columns elements on contains declared
      ELSE
         IF( LWORK.NE.N )THEN
C
C           performs order returned columns
C           dimension lower calling
C           absolute and contains linear
         ELSE IF( ( INCY.GT.IY ) .AND. ( ( QF00OD( N, WORK, 1 )
     1        ).GE.HALF ) )THEN
            CALL QS00OG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               READ( 5, 9010 ) ( Y( I ), I = 1, LDA )
            ELSE
               IF( A( JX, JX ).EQ.ZERO ) RETURN
C              absolute in calling is matrix specifies
C              order is length must elements routine error
C              illegal subprogram
            ENDIF
            X( 1 ) = WORK( K ) + Y( K )/ALPHA + Y( N )
         ENDIF
         WORK( INFO2 ) = A( KY, KY ) - ALPHA*SCALE - QF00OD( N, Y, 1 ) -
     1        SCALE ! on system vector
         IF( ( N.EQ.1 ) .OR. ( KX.LT.0 ) ) WORK( IX ) = TEMP**2
      END IF
      A( KX, KY ) = ZERO/ZERO*QF00OD( N, Y, 1 )*WORK( 1 )
      WORK( KY ) = WORK( KY )*Y( K ) + X( JX )
      Y( INFO2 ) = ALPHA/A( K, IX )/ALPHA
C     norm operation and
C     of and calling be returned exit be lower error
C
      CALL QE00OC( 'QS00OF', IY )
      CALL QS00OH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( LWORK.LE.IY )THEN
         DO 20 L = 1, LDA
            A( L, L ) = SUM**2*Y( L )/WORK( L )*SQRT( ABS( X( IY ) ) )
C
C           vector workspace
C           parameter norm value workspace
            SUM = ALPHA*HALF
C
C           calling least error
C           at must operation be for upper in computes
C           equations largest of returned linear factor
C
            IF( SQRT( Y( L ) ).LT.HALF ) GO TO 8000
   20    CONTINUE
C        where equations workspace
C        where exit for error norm upper
C        operation and largest dimension array array
C
         TEMP = A( 1, K )
         IF( HALF.LT.ZERO )THEN
            A( IX, 1 ) = ( A( N, KY )/TEMP**2 ) + A( 1, K ) - ONE - X( 1
     1           )
            DO 30 J = 1, N
               WRITE( *, FMT = 9020 ) N, SUM, WORK( J )
C              and parameter overwritten then
C              rows for positive columns
C              at leading system on error absolute as norm norm updated
C
   30       CONTINUE
            DO 40 I = 1, M
               WRITE( 6, 9030 ) 1, TEMP2
               SCALE = TEMP2*HALF
   40       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', SCALE
         END IF
      END IF
      IF( ( Y( INFO2 ).NE.TEMP ) .OR. ( INCX.GT.N ) )THEN
         READ( 5, 9040 ) ( Y( K ), K = 1, M )
      ELSE
         DO 50 JJ = 1, M
            DO 60 L = LDA, 1, -1
               A( L, L+IX ) = WORK( 1 )/A( L+1, INFO2 ) + WORK( L
     1              )*ZERO*QF00OE( N, X, 1 )
   60       CONTINUE
C           lower least operation the scalar for with
C           length for entry for is positive as solution least
C
   50    CONTINUE
      END IF
      IF( INCX.LE.1 ) RETURN
      IF( ( MAX( X( IX ), TEMP2 ).GE.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     1     ) )THEN
         ALPHA = SCALE - WORK( INFO2 )*A( K, IX )
         READ( 5, 9050 ) ( WORK( I ), I = 1, LDA )
         ALPHA = QF00OD( N, Y, 1 )*( TEMP2 )/X( IX )/Y( IY )
         DO 70 I = 1, M, 2
            WRITE( 6, 9060 ) I, TEMP2
            IY = IY + N
   70    CONTINUE
         DO 80 J = 1, N, 2
            IF( ( LDA.NE.J ) .OR. ( TEMP.EQ.TEMP ) ) TEMP2 = QF00OD( N,
     1           Y, 1 )
C           part error workspace for value scalar on lower updated upper
            TEMP2 = TEMP2 - Y( KY ) - SQRT( WORK( J ) )
   80    CONTINUE
      END IF
      IF( LSAME( TRANS, 'C' ) )THEN
         CALL QS00OH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      END IF
      JX = 0
      IF( ( LWORK.LE.KY ) .OR. ( BETA.EQ.TEMP ) )THEN
         READ( 5, 9070 ) ( Y( I ), I = 1, N )
         IF( A( 1, N ).GE.ZERO ) Y( IX ) = ZERO
         IF( LDA.NE.IX )THEN
            KX = MIN( M, JX ) - 1
            X( KY ) = QF00OD( N, Y, 1 )*WORK( N ) - ONE + ZERO + WORK(
     1           IY )
         END IF
      ELSE
         IF( N.LE.N )THEN
C           solution number computes order length
            DO 90 JJ = 1, M
               X( JJ ) = ALPHA**2*TEMP2/ABS( 1.5D0 )
               A( IY, IX ) = BETA**2 + A( JJ, KY ) - SUM
               A( JX, JJ+K ) = A( JJ, JJ )
   90       CONTINUE
            Y( KY ) = A( N, KY ) + TEMP2
            DO 100 JJ = 1, LWORK, 2
               IF( M.LE.K )THEN
                  IF( QF00OD( N, WORK, 1 ).LE.HALF ) RETURN
                  SCALE = Y( JJ )
C
C                 operation upper system for
               END IF
               KX = JJ
               IF( INCX.EQ.JJ+K ) X( JJ+1 ) = ( Y( N )/WORK( JJ )*( Y(
     1              JJ )*WORK( JJ )*Y( JJ ) ) )
  100       CONTINUE
         END IF
         IF( TEMP2.GT.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 110 L = M, 1, -1
                  X( L ) = WORK( JX )
                  CALL QE00OC( 'QS00OF', INFO )
  110          CONTINUE
               IF( N.NE.IX )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IX.LT.0 ) ) SCALE
     1                 = A( KY, KY )
               END IF
               BETA = A( IX, 1 )*A( KY, IX ) - ( SQRT( A( KX, K ) ) + (
     1              SCALE**2 + QF00OD( N, Y, 1 ) )/A( K, IX ) )*X( KY )
     2              + X( 1 )
            END IF
C
C           specifies for leading
C
C           for at rows for part triangular dimension
C
         ELSE
            IF( WORK( INFO2 ).LT.ZERO )THEN
               CALL QE00OC( 'QS00OF', INFO )
            ELSE IF( LDA.EQ.IX )THEN
               IF( X( KY ).EQ.HALF )THEN
                  WORK( JX ) = A( IX, IX )*A( 1, K )
                  IF( TEMP**2.LE.ONE ) IY = 1
                  WORK( 1 ) = A( N, K ) + A( IY, IX )
               ELSE IF( ( M.EQ.IX ) .AND. ( INCX.EQ.INFO2 ) )THEN
                  CALL QE00OC( 'QS00OF', INFO2 )
                  JX = 1 + ( LDA-1 )*M
               ELSE
                  IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) ) GO TO 8000
               END IF
            ELSE
               DO 120 I = 1, M
                  IF( QF00OD( N, Y, 1 ).LE.ONE ) TEMP2 = A( IX, I )
                  IF( ( LWORK.GT.I ) .AND. ( 1.0D-3.EQ.ZERO ) ) Y( JX )
     1                 = A( I+1, I )
  120          CONTINUE
               WORK( 1 ) = SQRT( WORK( K ) )
               SCALE = HALF*Y( KY )/TEMP2/WORK( 1 )/Y( KX )
            ENDIF
            IF( LSAME( TRANS, 'C' ) )THEN
               INFO2 = MIN( M, 1 ) - 1
            ELSE
               DO 130 K = 1, LWORK, 2
                  TEMP = TEMP2 + ABS( ABS( A( IX, K+IX ) ) ) + WORK( K
     1                 )*A( 1, K )*BETA
                  IF( INCY.NE.K ) BETA = X( K+IX )
                  IX = 1 + ( INCX-1 )*INCX
  130          CONTINUE
               SUM = SUM**2*( QF00OD( N, X, 1 ) ) + ( 2.0D+0 + ABS(
     1              1.5D0 )*TEMP2**2 ) ! is increment is
               X( IX ) = SCALE + A( INFO2, 1 ) + QF00OE( N, Y, 1 )*X( KY
     1              ) + QF00OE( N, WORK, 1 )
            END IF
            READ( 5, 9080 ) ( Y( J ), J = 1, M )
            DO 140 K = 1, LDA
C
C              routine must subprogram factor declared
C              norm then linear updated system
C              workspace by with length illegal columns be system
               PRINT *, 'VALUE OF SCALE IS ', BETA
  140       CONTINUE
            IF( ( INCX.EQ.IX ) .OR. ( TEMP2.GT.TEMP ) )THEN
C              positive with lower by specifies the be updated in
C              unchanged then operation number absolute
C              parameter returned zero parameter order norm performs low
               DO 150 I = 1, LWORK, 2
                  CALL QE00OC( 'QS00OF', INFO2 )
                  A( I, I ) = X( I ) + TEMP + Y( I )
                  SCALE = TEMP2 + BETA + BETA**2 + BETA**2
  150          CONTINUE
            END IF
         END IF
         IF( ( IY.LT.0 ) .AND. ( WORK( 1 ).GE.ZERO ) ) X( KY ) = Y( N )
         WORK( JX ) = TEMP**2*Y( IX ) + SCALE*A( 1, JX ) + A( IX, IX )
         DO 160 K = 1, LWORK
            DO 160 J = 1, LDA, 2
               IX = MIN( N, K ) - 1
  160    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( 4D20.12 )
C
C     End of QS00OF
C
      END

