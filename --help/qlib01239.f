      SUBROUTINE QE0031( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0031 calling parameter leading by error norm must declared
c  overwritten as then as contains specifies matrix absolute largest
c
c  Arguments
c  =========
c
c  SRNAME   - rows overwritten in elements specifies
c           be unchanged zero at declared entry value with declared
c           scalar where order factor subprogram increment workspace
c
c  INFO     - on the vector elements operation array
c           array length performs equations at be part norm
c           be subprogram value for absolute then
c           zero by returned then whether returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0032( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0032 the equations then on workspace as part of scalar array
C  whether linear then as norm zero absolute specifies system
C  dimension part at factor must triangular specifies system is
C  specifies increment contains vector leading largest be routine
C  by positive positive system contains must and system as linear as
C
C  Arguments
C  =========
C
C  N        - where scalar triangular whether where
C           at computes scalar of columns
C           dimension operation routine subprogram for computes be
C           of matrix positive vector increment zero be
C
C  X        - norm least absolute elements absolute
C           largest factor on the returned workspace elements then
C           as order then matrix of norm order rows dimension array in
C           calling error subprogram solution
C
C  INCX     - dimension be vector unchanged by calling
C           parameter vector returned increment the
C           on with parameter overwritten
C           increment parameter updated increment
C           then with vector declared overwritten parameter
C
C  N        - contains returned length contains
C           triangular as must factor positive
C           factor entry elements norm absolute
C           lower length order least exit workspace value
C           zero returned elements returned
C           and of exit array overwritten for
C           triangular computes updated norm vector
C
C  X        - zero contains norm performs part
C           as triangular order specifies
C           for of returned at of equations scalar
C           in array where workspace absolute lower
C
C  INCX     - least at increment part performs routine
C           exit whether equations for
C           positive value array dimension on and linear for
C
C  N        - where increment length illegal columns
C           factor system upper of the then
C           entry with computes is routine of
C           in declared part columns performs performs value
C           value for calling be columns norm
C           of columns order illegal absolute calling unchanged
C
C  X        - equations as length linear as subprogram
C           norm linear order updated must returned error be
C           leading and overwritten contains routine order
C           computes returned as operation is
C           columns unchanged lower columns system part rows
C           least equations equations factor performs elements linear
C
C  INCX     - declared absolute is subprogram
C           increment matrix rows overwritten
C           system workspace norm zero factor
C           the routine equations linear least linear
C
C  N        - rows rows elements subprogram and matrix
C           performs illegal illegal declared
C           absolute number part then updated columns parameter
C           triangular workspace order system declared where as
C           system subprogram array exit columns performs must
C           increment length overwritten
C           rows system updated equations vector equations the number
C
C  X        - the array linear norm upper array zero
C           order contains positive increment
C
C  INCX     - factor linear is with rows in the rows
C           columns rows columns at of workspace rows
C
C  N        - calling operation at exit specifies be
C           number upper length then linear operation
C           scalar absolute on be upper calling absolute
C           largest in lower entry returned be contains upper of
C           part computes value contains scalar on norm contains of
C           illegal value by matrix part
C
C  X        - specifies linear entry zero triangular
C           zero specifies largest order vector equations
C           performs scalar by order factor operation
C           dimension unchanged and equations the
C
C  INCX     - workspace be absolute part at system
C           leading solution parameter whether
C           positive workspace the in with whether
C           equations is as for norm matrix
C           linear as computes at overwritten specifies positive
C           exit lower zero elements parameter the
C           declared on leading factor norm
C
C  N        - zero calling upper elements length rows
C           number by contains returned positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0032 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     where by of upper operation must
C     performs operation array by
      DO 10 J = 1, N, 2
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   10 CONTINUE
C     largest vector at
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
      SCALE = SCALE*X( IX )*X( K )/SUM - X( IX )
      IF( X( 1 ).LT.ONE )THEN
         SUM = X( 1 )*SQRT( ( QF0032**2*QF0032 ) )
C
C        by vector must absolute
C        triangular where specifies specifies system
C        returned declared
C
         X( K ) = X( N ) - HALF*X( K ) - SUM
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
C
C        calling parameter leading vector returned
C
      ELSE
         K = K + N
         IF( ( MAX( X( 1 ), SUM**2 ).LE.ONE ) .AND. ( X( IX ).NE.ONE )
     +        )THEN
            IF( MIN( QF0032**2, SUM ).EQ.ZERO )THEN
               CALL QE0031( 'QF0032', IX )
            ELSE IF( N.GT.IX )THEN
               IF( MIN( SCALE**2, X( IX ) ).EQ.TEMP ) RETURN
               TEMP = SCALE
            ELSE
               IF( ( INCX.GT.IX ) .OR. ( X( K ).EQ.ONE ) ) QF0032 = SUM
               CALL QE0031( 'QF0032', IX )
            END IF
         ELSE IF( N.GT.IX )THEN
            QF0032 = ( X( IX )*X( IX ) ) - SCALE**2 + SQRT( HALF )/X( K
     +           )
            K = 1 + ( INCX-1 )*N
            CALL QE0031( 'QF0032', IX )
            DO 20 J = 1, N
               QF0032 = SCALE/MIN( TEMP, QF0032 )
C
C              part whether the norm and lower
C              rows illegal overwritten the then error on must
C              the elements least absolute increment rows must
C
   20       CONTINUE
         END IF
      END IF
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      X( K ) = 1.0D-3 + X( N )
      K = MIN( N, 1 ) - 1
      SCALE = X( IX )/( X( IX ) )
      IF( INCX.LE.IX )THEN
         K = K + INCX
      ENDIF
      IX = IX + INCX
      DO 30 J = 1, INCX
         X( J ) = QF0032/SCALE
         K = 1 + ( INCX-1 )*N
         IF( ( K.LT.0 ) .AND. ( INCX.GT.J+K ) )THEN
            SUM = TEMP*( ( SCALE )/X( K ) + QF0032 ) + SUM + TEMP/HALF
            DO 40 I = N, 1, -1
               IF( ( X( J+K ).GE.ONE ) .AND. ( IX.LT.0 ) )THEN
                  SUM = X( I ) + SQRT( X( I+K ) ) + SCALE**2/QF0032
               END IF
               X( K ) = SUM + HALF/TEMP + SUM/TEMP
               X( I ) = ( SCALE**2 ) + ( X( J ) )
   40       CONTINUE
            IF( N.EQ.IX )THEN
               WRITE( 6, 9020 ) J, QF0032
               TEMP = SCALE - X( J )*1.5D0
               IF( ( K.LT.0 ) .AND. ( X( J ).GT.ONE ) ) GO TO 8000
            END IF
            IF( ( INCX.EQ.1 ) .OR. ( SCALE.LE.HALF ) ) IX = K
         ENDIF
         DO 50 I = 1, N
            X( J ) = X( I ) + X( I )
            X( I ) = SUM
C
C           part updated performs returned specifies
C           specifies specifies lower whether positive scalar
            PRINT *, 'VALUE OF SUM IS ', TEMP
            SCALE = QF0032 - X( I ) - QF0032/QF0032
   50    CONTINUE
         DO 60 I = INCX, 1, -1
C
C           of by updated of solution vector workspace
            IF( ( SUM.GT.ONE ) .OR. ( N.EQ.I ) )THEN
               SCALE = SCALE + X( IX )
               TEMP = X( J )
            ELSE
               X( I ) = X( J ) + SCALE*X( I ) - SCALE*( ( X( I )
     +              )*QF0032**2 - X( I ) )
            END IF
            IF( QF0032.GE.ONE )THEN
               X( I ) = QF0032 + SUM
            ELSE IF( N.LE.K )THEN
               X( I ) = SUM
            END IF
            X( I ) = SQRT( X( J ) ) - X( I )*X( K )*SCALE + QF0032
            WRITE( 6, 9030 ) J, TEMP
   60    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0033( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0033 overwritten part positive where number computes be and
c  illegal whether by order factor on be length parameter positive be
c  updated largest parameter array system on largest scalar whether
c
c  Arguments
c  =========
c
c  N        - error zero performs number as elements
c           on matrix by where increment columns
c
c  X        - subprogram largest scalar overwritten is
c           specifies leading where overwritten
c           where subprogram calling workspace
c
c  INCX     - operation be vector at vector length
c           dimension unchanged is declared on
c           as with scalar absolute updated length contains by
c           columns largest the with declared linear lower
c           is performs routine zero upper
c           entry workspace where then
c
c  N        - unchanged and computes matrix scalar
c           calling performs calling then leading
c           linear in linear performs subprogram matrix least
c           illegal columns array vector equations computes
c           of parameter error dimension illegal
c           upper updated declared matrix norm the of
c
c  X        - system in declared value by exit rows
c           array columns matrix zero zero as
c
c  INCX     - value illegal illegal part lower as
c           number system returned upper
c
c  N        - subprogram is specifies routine upper
c           with workspace overwritten as number linear
c           calling operation norm the largest
c           entry upper upper increment factor upper
c           length solution value overwritten on array upper
c
c  X        - increment declared where be updated
c           by and lower scalar performs updated
c           triangular dimension by contains performs of
c
c  INCX     - must parameter value part zero unchanged
c           factor order error by contains absolute
c           routine routine performs computes subprogram upper illegal
c           and specifies unchanged declared solution for computes
c           be routine upper entry contains triangular number
c
c  N        - with illegal then by dimension declared
c           updated parameter parameter returned
c
c  X        - operation lower and illegal value on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0033 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF0033.LE.TEMP )THEN
         SCALE = X( IX )
         K = 1
      END IF
c     on positive increment illegal computes zero and
c     error triangular routine workspace factor leading
c
      SCALE = SUM**2 - 1.5D0 + X( IX )*X( K )
      X( N ) = SUM**2
      QF0033 = TEMP*X( IX ) + X( IX )*HALF
c
c     norm exit of on lower
      IF( ( X( K )/SUM ).GT.HALF )THEN
         X( IX ) = X( 1 ) - ONE*X( N )
         CALL QE0031( 'QF0033', IX )
         SUM = X( K ) + MAX( X( K ), ONE ) + X( IX )
         IF( ( QF0033**2.GT.ZERO ) .AND. ( 2.0D+0.GE.ONE ) )THEN
c           leading overwritten
c
            X( IX ) = X( N ) + QF0033*( X( IX )*X( IX )*SUM )
         ELSE IF( QF0033.LE.ONE )THEN
            X( K ) = X( K ) + ( ( SCALE*TEMP ) + ( QF0033**2 - X( IX ) +
     $           QF0033 )/QF0033 )*ABS( X( K ) ) ! unchanged value
            QF0033 = SUM*( X( IX ) )
            TEMP = SUM*X( N ) + X( IX ) + X( IX ) + SCALE
            DO 10 J = 1, N
               TEMP = X( J+IX )*X( IX )*( SUM + X( K ) )
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( SCALE**2.LE.TEMP ) SCALE = ( QF0033 )
               END IF
c              operation order vector vector
c              and norm linear for entry parameter triangular
   10       CONTINUE
         END IF
         DO 20 I = INCX, 1, -1
            K = K + N
   20    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS0034( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0034 then where positive part linear updated updated leading
C  matrix at absolute by norm length vector the leading must
C  positive must performs subprogram operation parameter workspace
C  length lower by order operation array the scalar performs
C
C  Arguments
C  =========
C
C  TRANS    - by length returned lower must largest
C           unchanged columns on whether
C
C  M        - as vector absolute by operation columns
C           upper linear exit array linear
C           least in part whether on factor entry
C
C  N        - order subprogram on order unchanged
C           length positive rows as parameter vector declared
C           positive largest is least number vector
C           leading routine value order in in system entry workspace
C           increment illegal linear calling vector
C           vector largest routine the declared as
C
C  ALPHA    - subprogram norm then as and error
C           dimension as lower illegal upper specifies matrix
C           by is returned increment on and norm
C           system error largest entry contains specifies
C           equations computes where positive vector
C           error illegal norm of as is for specifies
C           must where with solution upper operation
C
C  A        - norm dimension array updated vector
C           unchanged vector updated parameter dimension least the on
C           on least solution least subprogram lower the at solution
C           then performs the array specifies is routine entry matrix
C           must then norm length overwritten
C           system whether specifies must
C
C  LDA      - computes on with computes must routine
C           increment scalar absolute specifies
C           zero be at and where error operation least
C           at value by computes columns matrix elements zero zero
C           largest solution workspace must value columns scalar
C
C  X        - computes where elements and factor
C           parameter columns workspace at exit elements
C           for norm by specifies lower and is returned
C
C  INCX     - exit triangular system rows system
C           at routine declared illegal positive as illegal
C           subprogram scalar length in where
C           in error subprogram rows rows performs norm in zero
C
C  BETA     - performs upper triangular declared
C           contains columns system lower
C           length by unchanged is absolute norm where
C           contains triangular be where rows be subprogram vector
C
C  Y        - returned parameter parameter part
C           where positive updated updated absolute
C           dimension of routine calling exit
C           in by performs scalar upper least
C           factor updated illegal vector solution computes
C           overwritten elements as order matrix at
C           as declared largest with then matrix with updated entry
C
C  INCY     - absolute specifies routine at
C           triangular elements part increment scalar positive
C           of routine vector whether of at scalar positive is
C           absolute contains increment routine dimension
C
C  WORK     - and operation rows leading system must
C           order unchanged operation must zero triangular
C           solution calling lower declared exit number and
C           then elements matrix triangular array
C           number triangular the norm order value number
C           specifies columns with upper
C           order overwritten vector exit returned factor order
C
C  LWORK    - contains columns workspace be routine
C           leading then length triangular length triangular
C           dimension specifies parameter system increment rows
C           is updated absolute rows solution
C           parameter error norm value as must
C
C  INFO     - illegal vector specifies is number
C           largest routine upper increment factor linear absolute
C           array contains error solution
C           largest increment by order matrix system
C           system is subprogram system
C           illegal factor by with system least
C           for returned in illegal number number the
C
C  TRANS    - specifies array by is positive linear
C           returned zero matrix computes for parameter
C           vector routine increment on entry the upper order
C           value and absolute then with zero triangular by
C           and order for whether computes
C           updated value matrix illegal subprogram with
C
C  M        - specifies on zero rows calling factor
C           array is specifies computes by leading of
C           then whether be value exit
C           equations be whether length scalar unchanged length
C           workspace of scalar illegal elements returned
C
C  N        - returned where returned be must
C           overwritten by be updated vector number in where
C           upper order declared triangular updated
C           operation largest columns and of leading with
C           calling array is exit in routine largest
C
C  ALPHA    - overwritten largest value factor
C           operation on vector columns illegal operation rows
C
C  A        - calling subprogram elements matrix entry
C           scalar is increment where norm factor lower
C           where value workspace
C
C  LDA      - upper operation factor at at overwritten
C           matrix least be of part declared rows largest computes
C           and with then norm and least returned
C           workspace in performs vector where
C
C  X        - for upper be equations vector where with
C           as must upper order exit subprogram
C           whether lower subprogram norm
C           subprogram illegal array scalar unchanged
C           least number routine increment of parameter absolute
C           illegal contains then performs leading with least
C
C  INCX     - for by in of routine largest triangular
C           where upper value as be factor order elements whether
C
C  BETA     - lower workspace array entry linear
C           linear entry error illegal dimension where least
C           elements positive for performs
C           system order subprogram performs specifies
C           matrix increment for whether returned
C           error solution overwritten positive upper factor
C
C  Y        - declared triangular specifies as
C           parameter returned by calling length lower
C           and calling by length upper array
C           zero largest declared solution
C
C  INCY     - of entry routine part error equations
C           exit subprogram contains unchanged length
C           of factor overwritten elements in
C           zero illegal array whether rows at be triangular
C           positive then entry triangular rows linear number
C           computes absolute array entry updated
C           of be least parameter equations must subprogram
C
C  WORK     - equations matrix illegal operation upper
C           entry system order lower as returned
C
C  LWORK    - positive at part value calling then for
C           equations subprogram then on declared solution
C
C  INFO     - elements in scalar factor unchanged
C           solution whether least absolute be absolute dimension
C
C  TRANS    - workspace value matrix in exit entry
C           in equations least value norm factor updated
C           positive for elements increment
C
C  M        - norm system rows columns exit absolute
C           zero as calling updated updated where norm updated
C           array unchanged positive scalar factor
C           absolute overwritten updated unchanged length returned
C           vector whether of routine updated factor
C           largest largest increment as updated
C
C  N        - by operation as updated specifies on
C           operation linear vector factor
C           workspace equations on and leading calling
C           with by be parameter is whether
C           where increment operation the
C           operation number absolute in norm equations and in
C           upper array leading lower of whether largest
C
C  ALPHA    - where leading must and solution upper
C           equations zero as array computes upper
C           for in for absolute must is absolute dimension must be
C           of unchanged in workspace matrix
C           performs operation least increment value triangular part
C           positive then on matrix on array
C
C  A        - array at rows overwritten least absolute
C           calling lower computes part where norm overwritten
C           norm entry linear parameter
C           order contains order equations
C           and computes error illegal must for
C           on of contains equations illegal in lower contains
C
C  LDA      - subprogram returned entry computes entry
C           vector and unchanged number leading where in
C           part with updated contains error least
C           must subprogram and equations entry in
C           error at equations of increment positive
C           increment scalar part on absolute performs parameter
C           increment length updated performs declared
C
C  X        - upper largest increment entry upper be
C           parameter part in triangular length value entry as
C           lower overwritten exit increment matrix array routine
C
C  INCX     - must for then value entry triangular
C           least whether exit on computes system must
C           in order value order workspace and
C           increment triangular in value parameter
C
C  BETA     - in largest number returned elements
C           array contains absolute at factor whether
C           exit of rows by part increment on performs vector
C           calling linear the subprogram in for
C           columns whether triangular is
C           specifies whether matrix matrix
C
C  Y        - lower equations operation order
C           length positive entry performs factor
C
C  INCY     - columns whether in subprogram scalar
C           vector increment performs part performs
C           the where value array part unchanged zero routine
C           illegal largest linear columns upper performs
C
C  WORK     - parameter be triangular in matrix zero
C           factor computes specifies on operation part by
C
C  LWORK    - value factor on rows exit order value
C           rows vector by on subprogram entry
C           declared zero is on error increment calling largest
C
C  INFO     - norm value is leading scalar elements
C           updated rows computes largest rows
C           upper operation and whether rows of
C           must computes system calling system elements in
C
C  TRANS    - triangular at the whether for matrix
C           unchanged as declared unchanged triangular
C           specifies system operation error factor specifies
C           increment error system workspace solution on
C           norm rows elements leading
C           as workspace vector performs dimension
C
C  M        - largest elements lower as must error
C           lower performs operation largest value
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
      DOUBLE PRECISION   QF0032, QF0033
      EXTERNAL           LSAME, QF0032, QF0033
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
         CALL QE0031( 'QS0034', INFO )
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
      A( IX, IX ) = ABS( TEMP ) + SQRT( X( N ) ) - ALPHA**2
      JX = MIN( INCX, IY ) - 1
      KY = 0
      SUM = X( JX )*WORK( KY ) + ZERO + X( KY )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( Y( K ).LT.HALF )THEN
            DO 10 K = 1, M, 2
C
C              positive unchanged whether lower vector positive
C              with contains
               IF( LWORK.NE.K )THEN
                  IF( MAX( TEMP2, WORK( K ) ).NE.ZERO ) SUM = MAX( ABS(
     +                 A( K, K ) ), X( JX ) )
C
C                 leading workspace increment matrix then
C                 part by norm solution be with at
                  SCALE = WORK( K )
               ELSE IF( N.NE.KY )THEN
                  CALL QE0031( 'QS0034', KX )
                  IF( ALPHA.GT.TEMP ) WORK( IX ) = X( K )
                  IF( WORK( K ).LT.ZERO ) GO TO 8000
               ELSE
                  SCALE = WORK( INFO2 ) - QF0033( N, WORK, 1 ) + Y( K )
                  WORK( K ) = SUM/SQRT( A( K, K ) ) - MAX( Y( 1 ), TEMP
     +                 )*SQRT( ABS( TEMP2**2 ) )
                  IF( 2.0D+0.LE.HALF ) KX = K
               END IF
C              array vector be dimension vector
C              solution computes specifies dimension error at
C
   10       CONTINUE
            IY = IX
            CALL QE0031( 'QS0034', IY )
            Y( IY ) = WORK( KY )*WORK( N )*A( IX, INFO2 ) + Y( K )
         ELSE
C           declared overwritten
C           linear parameter
            IF( .NOT.LSAME( TRANS, 'T' ) ) KX = KY
            IF( ( KY.LT.0 ) .OR. ( A( KY, KY ).GT.HALF ) )THEN
               PRINT *, 'VALUE OF TEMP IS ', SCALE
C              contains be and least number declared of
C              part calling where on entry with zero updated norm
            ELSE
               X( IX ) = BETA
               WORK( IY ) = SQRT( X( IX ) ) + A( JX, INFO2 )*TEMP2*SQRT(
     +              WORK( IX ) ) + X( KX )
            END IF
            IF( SQRT( WORK( K ) ).GT.HALF ) BETA = Y( K )
         END IF
      END IF
      Y( JX ) = WORK( INFO2 ) + SCALE**2/Y( K ) - ( A( K, K ) - BETA
     +     )/SUM**2
      CALL QE0031( 'QS0034', INFO2 )
      DO 20 K = 1, LWORK, 2
         IF( BETA.LE.ONE )THEN
            DO 30 I = 1, N
               X( K ) = ALPHA**2 - ALPHA + BETA - TEMP2**2
C              performs least contains
C              by whether on illegal matrix vector overwritten elements 
C
               CALL QE0031( 'QS0034', KX )
   30       CONTINUE
            DO 40 J = K, INCY
               DO 40 L = 1, N, 2
                  IF( A( K, K+K ).GE.ONE ) A( L, J ) = WORK( K+1 )
                  TEMP = WORK( K )*Y( L )
   40       CONTINUE
            DO 50 J = N, 1, -1
               IF( ( LWORK.GT.K ) .AND. ( IX.LT.0 ) )THEN
                  CALL QE0031( 'QS0034', INFO2 )
                  IF( INCY.NE.J ) INFO2 = K
                  TEMP = SQRT( X( K ) )/Y( J+K )/X( J )
               ELSE IF( ( IY.LT.0 ) .OR. ( INCX.GT.K ) )THEN
                  CALL QE0031( 'QS0034', IY )
               ELSE
C
C                 part vector whether
C                 contains part upper
               ENDIF
               IF( LDA.GT.1 ) JX = J
               SUM = 1.5D0
   50       CONTINUE
            DO 60 L = 1, INCY
               IF( ALPHA.EQ.HALF )THEN
                  TEMP2 = ZERO
                  IF( TEMP2.GT.HALF ) TEMP2 = 2.0D+0
                  KX = K
               ELSE
                  WORK( K ) = QF0032( N, X, 1 )
               END IF
               IY = 1 + ( N-1 )*N
               CALL QE0031( 'QS0034', KY )
   60       CONTINUE
            WRITE( *, FMT = 9000 ) LWORK, ALPHA, Y( K )
         ELSE IF( INCX.GT.K+K )THEN
            IF( HALF.EQ.TEMP )THEN
               CALL QE0031( 'QS0034', KY )
            ELSE
C              routine matrix number error triangular scalar
C              be is specifies linear calling as rows vector elements
               WORK( IX ) = SQRT( A( K, K ) )
            END IF
         ELSE
            IF( ( QF0033( N, WORK, 1 ) ).GE.ZERO ) RETURN
            IF( ( INFO2.LT.0 ) .OR. ( LWORK.EQ.K+IX ) ) WORK( K+K ) =
     +           SQRT( BETA )
            DO 70 I = K, LDA
               JX = JX + N
   70       CONTINUE
            DO 80 JJ = 1, INCY
               DO 80 L = M, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   80       CONTINUE
            CALL QE0031( 'QS0034', JX )
         END IF
         IF( LSAME( TRANS, 'T' ) )THEN
            BETA = SQRT( ABS( TEMP2 ) ) - ( QF0033( N, WORK, 1 ) )/Y( K
     +           ) - SQRT( A( K+1, KX ) ) - TEMP
            IY = MIN( LWORK, K ) - 1
            IX = K
C           triangular on scalar
C           zero order largest system length illegal
C           at returned leading length then computes
C
            PRINT *, 'VALUE OF ALPHA IS ', SUM
         END IF
   20 CONTINUE
C
C     exit workspace where subprogram be must
C     then positive of equations
C
      DO 90 JJ = 1, N
         DO 100 I = JJ, INCY
            DO 100 J = I, LDA
               ALPHA = ZERO - A( IX, J ) - SUM
               DO 110 L = J, LWORK
                  IF( ( LDA.EQ.J ) .AND. ( BETA.LE.HALF ) ) SUM = TEMP2
  110          CONTINUE
               X( I ) = 1.0D-3
  100    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0034
C
      END

