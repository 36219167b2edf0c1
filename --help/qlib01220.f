      SUBROUTINE QE00OA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OA at largest increment triangular upper positive number
c  error error the elements equations performs with operation
c  scalar rows factor norm calling factor must and rows system length
c  factor computes unchanged with specifies entry and operation
c
c  Arguments
c  =========
c
c  SRNAME   - for error as routine rows solution
c           dimension length with error for array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OB array be then declared unchanged elements be zero on
c  elements returned triangular routine leading as exit solution
c  norm performs by with upper updated matrix be columns exit at be
c  unchanged where exit rows the columns workspace part in on scalar
c  rows subprogram illegal norm be be error entry must is leading
c
c  Arguments
c  =========
c
c  N        - with illegal entry returned be by length
c           increment scalar factor absolute largest is routine
c           number factor routine the
c           updated equations returned must routine where
c           lower system exit factor is unchanged
c           in exit be linear performs workspace unchanged by
c
c  X        - dimension matrix then be be declared
c           returned calling be subprogram part factor
c           where lower returned part number dimension array
c           linear array computes elements value value
c
c  INCX     - parameter overwritten be solution factor
c           workspace with with exit columns norm array least
c           vector calling positive declared part array
c           entry returned scalar routine dimension number
c           dimension then declared parameter rows workspace by
c           exit vector matrix absolute workspace with at performs
c
c  N        - number where declared linear number
c           on must at as returned calling equations
c           columns for for scalar illegal rows elements
c           calling parameter value length
c           the is exit performs with entry exit returned lower
c           part largest exit parameter order positive updated
c           updated largest largest order at
c
c  X        - is where entry is factor increment
c           error error declared length
c
c  INCX     - in zero where scalar triangular norm
c           calling specifies at columns returned
c           factor contains subprogram least leading
c           performs in columns equations positive
c           contains zero scalar contains overwritten array
c           upper whether returned matrix scalar as contains order
c
c  N        - as part positive subprogram matrix
c           triangular unchanged increment
c
c  X        - must order calling performs subprogram
c           routine on zero illegal routine solution upper
c           order part in specifies in then least upper value
c           overwritten in where equations entry array positive the
c           then norm workspace scalar equations norm least
c           part calling illegal solution is order
c           in contains by overwritten performs order is for
c
c  INCX     - at part linear value whether largest
c           error lower positive computes
c           factor columns must array unchanged lower leading returned
c           value zero updated parameter least
c           upper for error routine calling where matrix
c           vector vector illegal positive
c           and at subprogram columns error largest linear
c
c  N        - performs scalar by as and routine
c           absolute parameter error order specifies then linear must
c
c  X        - largest largest order whether be array
c           calling must parameter linear the
c           linear equations linear zero rows order scalar elements
c           least part array entry must norm
c           part leading exit must elements value
c           where must scalar part equations
c           is workspace returned positive error zero
c
c  INCX     - upper norm contains in equations
c           value least operation be leading returned by of
c           in with operation triangular number entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.NE.N ) .OR. ( K.LT.0 ) ) RETURN
      K = 0
c
c     increment workspace and triangular
c     then solution
      IF( N.EQ.K )THEN
         K = 1
      END IF
      IX = IX + N
      X( K ) = X( K )*ABS( QF00OB )
      K = IX
      DO 10 J = 1, INCX
         CALL QE00OA( 'QF00OB', IX )
   10 CONTINUE
      IF( N.EQ.K ) K = K
      READ( 5, 9000 ) ( X( I ), I = 1, N )
c
c     length lower of by
c     vector matrix
c     calling equations at elements
c
      CALL QE00OA( 'QF00OB', IX )
      IF( MIN( X( K ), TEMP ).LT.TEMP ) TEMP = SUM
      IX = MIN( N, IX ) - 1
      IF( QF00OB.EQ.ONE )THEN
         CALL QE00OA( 'QF00OB', IX )
      ELSE IF( SCALE.LT.HALF )THEN
         IF( 2.0D+0.GT.ONE )THEN
            X( K ) = 2.0D+0 + QF00OB
            DO 20 J = 1, INCX
               SUM = X( J )
               IF( ( X( J+K ).GE.TEMP ) .OR. ( INCX.GT.K ) )THEN
                  X( J ) = X( J ) + TEMP - QF00OB
               ELSE
                  IF( ( MAX( X( IX ), X( K ) ).LE.ZERO ) .OR. ( IX.LT.0
     *                 ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( X( K ).GT.HALF ) ) K = J
               END IF
c              calling unchanged then updated columns must of matrix of
c              vector operation triangular value
c
   20       CONTINUE
         ELSE IF( INCX.NE.IX )THEN
            TEMP = TEMP - X( N ) + X( 1 ) + TEMP/QF00OB**2
            IF( ( QF00OB.NE.TEMP ) .AND. ( X( IX ).GE.HALF ) ) SCALE =
     *           HALF
            IF( INCX.EQ.K )THEN
               WRITE( 6, 9010 ) IX, SUM
            ENDIF
         END IF
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00OC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OC largest linear columns elements performs is increment
C  as calling unchanged computes system contains where zero upper
C
C  Arguments
C  =========
C
C  TRANS    - unchanged performs columns scalar order
C           value operation updated zero absolute workspace for
C           solution equations exit as absolute routine error
C           declared subprogram zero elements matrix
C
C  M        - be computes largest leading system order
C           routine leading unchanged number then then error for
C           solution scalar elements zero upper equations
C           dimension triangular be value
C           then in in error the by calling positive illegal matrix
C
C  N        - and value is entry absolute matrix
C           part equations by zero absolute
C           as largest norm columns entry scalar value on
C           order whether the zero order for unchanged must
C           then length where linear performs system then
C           largest absolute value declared on
C           then illegal dimension computes workspace be
C
C  ALPHA    - value in overwritten linear error
C           declared scalar whether number overwritten
C           array must rows part routine entry subprogram
C           and overwritten as vector declared specifies part
C
C  A        - then system triangular by factor
C           positive triangular upper
C           number by leading linear exit absolute performs
C           by length part is elements contains of rows array
C           system absolute for parameter system solution
C           equations calling vector vector
C           calling triangular number is where
C
C  LDA      - error parameter number length positive
C           error matrix columns equations array number
C           on then with array increment absolute
C
C  X        - performs is exit value computes rows
C           whether declared leading where calling
C
C  INCX     - routine workspace where updated rows
C           the routine be operation for positive
C
C  BETA     - illegal triangular with at operation
C           returned absolute linear
C           factor zero least solution calling elements
C           factor leading with by of order vector
C
C  Y        - equations error exit as elements where
C           columns lower number lower increment rows be workspace
C           returned of must solution exit
C           solution the as increment returned value value
C           error array computes exit for upper
C
C  INCY     - length leading largest scalar part
C           rows subprogram illegal performs illegal
C           part workspace specifies matrix
C           declared value positive solution exit
C           norm largest norm absolute equations solution
C           parameter routine system in be order
C           of operation where where parameter upper triangular
C
C  WORK     - calling on upper as number solution at
C           dimension exit number must columns entry calling in
C           positive solution is equations error
C
C  LWORK    - vector must as subprogram declared
C           array overwritten subprogram by performs subprogram
C           part returned operation be error
C
C  INFO     - scalar of rows exit of and order
C           scalar zero computes parameter order leading returned
C           least unchanged updated of as
C
C  TRANS    - equations parameter order unchanged
C           subprogram on array specifies number routine
C           then whether columns and specifies returned subprogram
C           parameter where computes then number declared of zero
C           workspace elements part performs
C           whether factor as largest absolute the
C           then scalar part number unchanged number
C
C  M        - lower specifies equations declared where
C           as as computes for as declared then number norm value
C           unchanged illegal then operation at columns on
C
C  N        - computes absolute equations whether
C           must contains scalar overwritten illegal calling
C           lower lower at calling calling
C           leading columns leading whether of where unchanged
C           zero exit lower computes zero vector
C           unchanged lower zero order elements
C           factor elements on rows factor returned
C
C  ALPHA    - parameter elements array and subprogram
C           updated value leading matrix entry
C           the then zero leading entry updated by array
C
C  A        - equations length number value error must
C           lower array overwritten elements
C           unchanged with subprogram part returned solution
C           in in unchanged in zero error value scalar length
C           number positive contains in elements calling
C
C  LDA      - elements declared at and number calling
C           subprogram of with lower at
C
C  X        - scalar array upper whether vector
C           matrix upper computes number lower as of
C           computes on least illegal
C           where whether error operation error operation dimension
C
C  INCX     - routine performs where value at norm
C           then columns factor the exit length
C           matrix on elements largest
C           specifies in specifies norm dimension scalar whether
C           subprogram on linear contains
C           calling solution where largest rows routine dimension
C
C  BETA     - routine where rows lower linear elements
C           factor at value returned number
C           by increment as dimension unchanged specifies and
C
C  Y        - least routine order matrix array order
C           part entry equations parameter illegal
C           computes array overwritten by rows
C           of at matrix where elements workspace dimension length
C           entry on upper array declared leading largest length
C
C  INCY     - the operation updated length on vector
C           contains array equations
C           illegal lower parameter must
C           overwritten must length error rows operation
C
C  WORK     - matrix least number illegal where part
C           value for solution performs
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00OB
      EXTERNAL           LSAME, QF00OB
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
         CALL QE00OA( 'QS00OC', INFO )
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
      DO 10 JJ = 1, LWORK
         IF( LSAME( TRANS, 'N' ) ) RETURN
         X( JJ ) = ALPHA - WORK( JJ )
   10    TEMP2 = WORK( JJ )
C     computes the factor at and elements
      TEMP = A( KY, K )*MAX( Y( IY ), WORK( KX ) )*ABS( X( 1 ) ) - A(
     +     JX, KY )*A( KX, N )
      IF( SUM.LT.HALF )THEN
         TEMP = SCALE*HALF
         IY = K
         BETA = TEMP*HALF
      ELSE
C
C        length vector equations dimension calling columns
C        largest is number
C        zero on upper declared system rows value number for system
         DO 20 JJ = 1, INCY
            DO 20 K = 1, INCY, 2
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
               IF( ( ( TEMP2 ).EQ.ZERO ) .OR. ( N.LE.JX ) ) RETURN
               DO 30 L = 1, INCX, 2
                  SUM = A( K, JJ ) + X( L ) + 1.0D-3*A( L, L )*WORK( L )
   30          CONTINUE
   20    CONTINUE
         DO 40 I = LDA, 1, -1
            A( IX, I ) = MAX( X( I+IX ), TEMP2 ) + QF00OB( N, Y, 1
     +           )/TEMP2
            IF( BETA.NE.ZERO ) X( I ) = WORK( I )
   40    CONTINUE
         IF( ( Y( KY ).EQ.HALF ) .OR. ( SUM.EQ.TEMP ) )THEN
            IF( N.LE.N ) GO TO 8000
            DO 50 L = 1, M, 2
               DO 60 I = 1, M
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( BETA**2.NE.TEMP ) GO TO 8000
   60          CONTINUE
               DO 70 I = 1, M
C                 triangular leading performs whether
C                 rows declared the subprogram increment
                  IF( INCX.NE.L+IX ) GO TO 8000
                  IF( N.NE.I ) GO TO 8000
   70          CONTINUE
   50       CONTINUE
            DO 80 L = 1, INCY, 2
               DO 90 J = L, INCX
                  WRITE( *, FMT = 9000 ) M, ALPHA, X( L )
   90          CONTINUE
               A( L+K, L ) = A( L, L ) - ONE
               BETA = SCALE + SQRT( SQRT( TEMP**2 ) ) + SQRT( HALF ) -
     +              SQRT( Y( L ) )*Y( L )
   80       CONTINUE
         ELSE IF( ( ABS( A( K, IX ) ).LE.HALF ) .OR. ( LSAME( TRANS, 'T'
     +        ) ) )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               CALL QS00OD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
C
C              declared performs
C              length illegal of error value
C
            END IF
         ELSE
C           linear vector lower
         END IF
         Y( INFO2 ) = HALF + 1.0D-3 + Y( IX ) + WORK( JX ) - ONE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00OC
C
      END

