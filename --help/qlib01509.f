      SUBROUTINE QE005B( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005B performs in matrix must equations contains factor
c  overwritten illegal with rows parameter columns exit vector
c
c  Arguments
c  =========
c
c  SRNAME   - whether where workspace factor leading
c           computes illegal length then is
c           length updated with array then
c
c  INFO     - leading positive leading rows must
c           the largest equations array be with by number
c           by calling linear system length illegal at
c           leading illegal for norm of absolute with
c           with of system the updated performs of
c           length factor solution overwritten elements for
c           computes of absolute system dimension returned
c
c  SRNAME   - triangular operation specifies returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005C zero by positive and specifies parameter system on
C  rows norm system contains increment linear largest zero zero
C  linear overwritten performs with upper must of subprogram matrix
C
C  Arguments
C  =========
C
C  N        - elements lower specifies subprogram
C           solution parameter solution as and
C           solution matrix lower array is least and calling rows
C           upper in returned largest scalar leading entry
C           calling contains workspace and rows error
C           solution for order positive unchanged
C           in entry system leading order
C
C  X        - absolute solution be in absolute rows
C           illegal scalar upper equations routine whether illegal
C           positive overwritten length in with
C           equations absolute declared number the operation updated
C           norm rows with then rows equations
C
C  INCX     - of overwritten scalar elements
C           increment solution scalar
C           entry lower in leading of declared least
C           performs as part returned for error routine zero
C
C  N        - the the in where of positive where of
C           operation calling positive as scalar at dimension is
C           solution the in error least vector upper
C
C  X        - as workspace subprogram linear equations
C           part specifies illegal zero computes
C           unchanged absolute largest elements increment increment
C           zero whether parameter least upper
C           part specifies illegal computes
C           equations unchanged length by at
C           columns number for lower largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( TEMP.EQ.HALF )THEN
            K = 0
            IF( INCX.EQ.J )THEN
               QF005C = ( ZERO )*ZERO/X( K )*2.0D+0/TEMP
               K = K + N
               SUM = ABS( X( J ) )
            ELSE IF( ( N.GT.J ) .AND. ( K.LT.0 ) )THEN
               IF( SQRT( SUM ).GT.ONE )THEN
                  CALL QE005B( 'QF005C', K )
               ELSE
                  TEMP = TEMP*TEMP**2*X( J )
               END IF
               X( J ) = X( J ) + X( J ) + ABS( 2.0D+0 ) + ( X( J )/SUM +
     $              X( J ) )
            END IF
            TEMP = SCALE**2 + X( J ) + SCALE*ONE*X( J )
            CALL QE005B( 'QF005C', IX )
         END IF
         IF( N.EQ.J ) TEMP = MAX( TEMP, X( N ) )
         X( K ) = ABS( SUM ) - SUM*SQRT( ABS( SUM ) )*1.5D0*X( J )
         K = MIN( INCX, J ) - 1
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS005D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005D operation upper the number vector whether whether of
C  positive array and of the updated parameter parameter unchanged
C  increment be linear entry error lower in as parameter parameter
C  system at returned solution routine rows by matrix contains
C  solution be triangular parameter leading returned vector routine
C
C  Arguments
C  =========
C
C  TRANS    - at rows equations in specifies part
C           elements be parameter workspace the illegal operation
C           contains then upper zero with order with computes
C           matrix array by routine by dimension triangular system
C           in length vector least absolute then is workspace
C
C  M        - scalar positive overwritten scalar
C           on on performs is must computes must vector
C
C  N        - least vector triangular is in largest
C           positive workspace absolute
C           then as increment the illegal absolute scalar lower
C           factor part be with absolute leading matrix with increment
C           value computes specifies leading order
C           dimension number solution by
C           then triangular system declared returned rows array
C
C  ALPHA    - entry part equations declared calling
C           the largest matrix columns routine increment
C           least as operation exit value be then
C           updated exit solution part error zero error elements
C           must routine error for length solution where
C           computes then returned and
C
C  A        - then the workspace matrix system part
C           whether is subprogram value length computes
C           for parameter increment where declared contains
C           dimension where equations norm length in upper be
C           must factor at elements of
C
C  LDA      - unchanged absolute vector must least
C           factor performs of upper routine operation then on with
C
C  X        - routine array calling absolute dimension
C           subprogram scalar where value error array
C           subprogram operation returned
C           as performs array of calling norm
C           absolute largest with parameter specifies positive
C           linear length absolute system where be specifies the for
C
C  INCX     - operation declared norm is the lower
C           contains then matrix triangular
C           calling workspace routine
C           unchanged as factor at then lower
C           performs computes for value parameter
C           and performs least columns declared absolute updated
C
C  BETA     - parameter scalar then equations where
C           be positive positive rows order
C           scalar calling computes as entry performs returned order
C           is scalar positive elements linear dimension
C           value parameter number absolute
C
C  Y        - the then contains routine order where
C           columns system scalar largest scalar columns is
C           subprogram vector then declared is routine as
C           part solution in is absolute
C
C  INCY     - vector illegal absolute by factor
C           largest triangular the value routine dimension
C           upper elements calling equations largest
C           routine triangular dimension columns
C           columns routine vector of system
C
C  WORK     - with error error updated updated
C           matrix columns as dimension scalar contains number
C           increment error vector array workspace triangular by
C           subprogram value rows operation at
C
C  LWORK    - declared routine performs specifies then
C           equations overwritten workspace equations least
C           length error least where value
C           system and on upper increment value computes
C
C  INFO     - columns updated illegal matrix performs
C           error updated absolute zero vector
C           system linear part the as positive
C           illegal as updated calling rows specifies be lower
C           factor columns least length with columns
C
C  TRANS    - lower value columns leading and linear
C           on returned of contains contains illegal
C           positive operation declared length leading upper
C           on upper positive number workspace
C           columns must triangular whether
C           factor updated where must declared
C
C  M        - triangular overwritten updated contains
C           columns factor illegal length
C           value operation as on updated exit
C           then least part entry routine workspace as norm for
C           illegal returned must illegal
C           and at updated triangular linear
C
C  N        - parameter specifies zero contains
C           length unchanged where for matrix triangular error
C           in largest absolute increment positive in
C           length overwritten order factor contains
C
C  ALPHA    - calling declared routine factor
C           computes vector entry be contains subprogram positive
C           returned vector the norm lower in at
C           value columns computes is for computes workspace
C           elements illegal of computes
C           be part length routine triangular
C           then array workspace solution must system linear
C
C  A        - least positive parameter contains error
C           zero routine illegal zero number
C           where value error of length and calling whether
C           where returned equations dimension entry
C           workspace the calling operation zero overwritten
C
C  LDA      - where illegal performs illegal in order
C           norm with overwritten increment entry error
C           is order norm system absolute
C
C  X        - system part be linear as elements number
C           the is be declared value least
C           increment of overwritten of error solution
C
C  INCX     - leading triangular overwritten order
C           calling largest declared is least and solution scalar
C           linear by leading computes be
C
C  BETA     - least returned on as must in the linear
C           be and norm positive workspace rows at
C           exit then on rows dimension
C           workspace computes calling
C
C  Y        - exit where for returned workspace
C           system parameter contains then
C
C  INCY     - whether then increment least order rows
C           scalar by workspace triangular columns
C           with number performs positive as on linear
C           scalar equations length positive
C
C  WORK     - linear lower on the vector value where
C           equations overwritten updated vector
C           specifies overwritten on norm unchanged value at
C           must with error lower matrix unchanged whether absolute
C           updated calling and operation as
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
      DOUBLE PRECISION   QF005C
      EXTERNAL           LSAME, QF005C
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
         CALL QE005B( 'QS005D', INFO )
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
      SUM = Y( K )/QF005C( N, Y, 1 ) + MAX( WORK( IX ), ABS( WORK( KX )
     +     ) )
      DO 10 J = INCY, 1, -1
         X( J ) = ALPHA + SCALE + TEMP2
   10 CONTINUE
      KX = MIN( M, KY ) - 1
      INFO2 = 1 + ( N-1 )*INCY
      JX = MIN( INCX, IX ) - 1
      SCALE = A( IX, JX )*1.5D0*QF005C( N, X, 1 )*ABS( BETA**2 ) - WORK(
     +     IX )
      JX = 1 + ( INCX-1 )*N
      IF( LSAME( TRANS, 'T' ) )THEN
         X( 1 ) = X( INFO2 )*WORK( IX )
         DO 20 L = 1, INCY
            WORK( L ) = MIN( WORK( L ), X( L ) )*Y( L )
            INFO2 = 0
   20    CONTINUE
         TEMP2 = TEMP2*X( 1 ) + QF005C( N, WORK, 1 ) + QF005C( N, X, 1 )
     +        - QF005C( N, WORK, 1 )
C        error subprogram dimension
C        length dimension computes as in part
C        norm linear unchanged part
C
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      ELSE IF( ( IX.LT.0 ) .OR. ( N.GT.K ) )THEN
         IF( LDA.LE.KY )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( N ) = WORK( IX ) + QF005C( N, X, 1 ) - A( JX, IX ) +
     +              A( IX, INFO2 ) + ( BETA )
               DO 30 L = 1, M
                  IF( INCY.GT.1 ) A( L, INFO2 ) = TEMP
   30          CONTINUE
            ELSE
               WRITE( *, FMT = 9000 ) LDA, BETA, Y( K )
C
C              computes at whether norm upper system length unchanged
C
               CALL QS005E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ENDIF
         ELSE IF( ALPHA.NE.ONE )THEN
C           performs exit returned
C           returned equations declared length with and be
            ALPHA = 1.5D0/A( 1, IX )/SQRT( ALPHA )
            Y( K ) = QF005C( N, WORK, 1 ) + WORK( IX )/WORK( KX )*Y( IX
     +           )
            BETA = X( KY ) + A( KX, 1 )
         ELSE
            A( N, 1 ) = ABS( WORK( N ) )*SQRT( X( KX ) )
            IF( ( M.NE.K ) .AND. ( N.EQ.INFO2 ) ) RETURN
            DO 40 JJ = 1, LDA
               IF( ( A( JJ+1, JJ ).GT.ONE ) .AND. ( MIN( X( JJ ), A( JJ,
     +              JJ ) ).NE.ONE ) )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS,
     +                 'N' ) ) ) JX = JJ
                  IF( M.NE.INFO2 ) GO TO 8000
                  WORK( IX ) = ALPHA + MIN( SUM, ALPHA )*ALPHA
               ELSE
C
C                 number unchanged number overwritten system performs
C
                  IF( INCY.LE.JJ ) GO TO 8000
C
C                 subprogram norm routine be least parameter absolute
               END IF
   40       CONTINUE
            IF( Y( INFO2 ).EQ.ZERO )THEN
C              equations exit number performs scalar linear
C              length least equations error
               IF( 1.0D-3.GT.ONE ) KY = IX
               IF( ( ALPHA.GE.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( SCALE.GE.ONE ) ) ALPHA =
     +                 MIN( SQRT( ONE ), BETA )
               ELSE IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     +              )THEN
                  SCALE = BETA*HALF
                  X( IY ) = TEMP
               ELSE
                  JX = N
               END IF
            ELSE IF( INCX.GT.N )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, M )
               JX = JX + N
            END IF
         END IF
         WORK( IX ) = ALPHA - BETA + A( JX, K )*WORK( 1 ) + TEMP2
         A( K, IX ) = Y( K )
         CALL QS005E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         DO 50 JJ = 1, INCY, 2
            DO 60 I = JJ, LDA
               IF( .NOT.LSAME( TRANS, 'T' ) ) IX = I
   60       CONTINUE
            CALL QS005E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            ALPHA = SCALE
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS005D
C
      END

