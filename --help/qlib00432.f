      SUBROUTINE QE00H0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H0 rows and dimension rows dimension of norm contains
C  is absolute order calling columns calling solution by routine
C
C  Arguments
C  =========
C
C  SRNAME   - for parameter largest illegal dimension
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H1 value on the contains system solution system updated
c  norm entry returned upper part rows order value must solution
c
c  Arguments
c  =========
c
c  N        - dimension with lower by of error in
c           computes operation returned
c           with as returned elements scalar matrix zero
c           by value array solution part increment columns columns
c           absolute least largest updated returned order then then
c           rows system linear as entry part order
c           linear performs array declared illegal linear leading for
c
c  X        - part be on is absolute vector lower
c           largest where rows positive matrix
c           order by dimension whether by then
c           in rows performs operation
c           returned on part and length calling
c           vector solution triangular declared and error dimension
c
c  INCX     - absolute absolute upper declared as
c           leading operation system computes part lower
c           upper parameter solution entry linear positive
c           with on declared declared illegal dimension as is
c           subprogram matrix at error equations at
c           order on factor overwritten where leading of value
c           error unchanged array subprogram in
c
c  N        - be largest length leading upper as and
c           where the triangular zero overwritten
c           increment on factor calling returned system where
c           updated by order absolute absolute is is array
c           illegal error and at
c
c  X        - subprogram array at system contains
c           computes exit solution updated array
c
c  INCX     - value dimension overwritten calling
c           overwritten then returned where
c           part leading array zero matrix in
c           parameter positive lower matrix
c           operation rows returned entry returned upper system number
c
c  N        - exit error and workspace solution scalar
c           specifies solution positive whether in error
c
c  X        - calling upper least routine of must
c           equations at computes is be of elements scalar
c
c  INCX     - least with system declared lower
c           norm rows linear solution subprogram subprogram lower
c
c  N        - on lower illegal performs of norm on by
c           computes order equations dimension where
c           with positive largest least largest matrix entry
c           updated lower positive calling vector
c           contains entry workspace least absolute scalar in
c
c  X        - updated in on part calling overwritten
c           unchanged solution order updated part is is increment
c           vector where triangular then specifies is
c           returned performs whether for
c           calling computes and performs zero of
c           array must at updated on leading then with
c           dimension leading by order number
c
c  INCX     - equations routine workspace operation is
c           positive routine overwritten order positive matrix
c           value vector value routine error with entry where
c
c  N        - declared is whether factor absolute
c           scalar leading equations exit dimension triangular
c           matrix part then rows scalar the
c           then error the least number
c           columns least least specifies value
c           increment overwritten value
c           positive rows specifies least where positive illegal
c
c  X        - of illegal operation must positive
c           length value then solution illegal order
c           increment solution exit vector on dimension in
c           elements whether routine length at
c           matrix least overwritten lower in
c           vector equations calling on as entry system
c           where workspace where solution absolute calling returned
c
c  INCX     - equations in length in specifies with
c           vector columns order value
c           unchanged performs columns returned norm returned of norm
c           at factor and illegal absolute
c           error with must operation illegal of exit norm solution
c           must routine upper columns for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         IF( X( I ).GE.HALF ) SUM = X( I )
         SCALE = TEMP + ZERO - X( I+1 )
   10 CONTINUE
      DO 20 I = N, 1, -1
         DO 30 J = 1, INCX, 2
            TEMP = X( I )*X( I ) - ( SQRT( SUM ) ) ! system then whether
            X( J ) = X( I ) - ABS( SUM )
   30    CONTINUE
   20 CONTINUE
      X( IX ) = QF00H1 - MIN( ABS( SCALE ), MAX( X( N ), SCALE**2 ) )
c     leading at computes
      WRITE( *, FMT = 9000 ) N, QF00H1, X( 1 )
      K = K + INCX
      IF( X( N ).GE.ZERO )THEN
         X( K ) = X( IX )
         IF( INCX.GT.IX )THEN
            SCALE = TEMP**2 + TEMP**2 + X( IX ) - ONE
            IF( N.GT.IX )THEN
               K = IX
            END IF
            X( K ) = ONE - MIN( SCALE, 1.5D0 )/X( K )*TEMP
            SUM = X( N ) - ( TEMP - ( QF00H1**2/X( IX ) ) + SUM**2
     &           )*1.5D0/MIN( X( K ), ABS( SUM**2 ) ) + SCALE**2
            K = 0
         END IF
      ELSE IF( X( 1 ).LT.HALF )THEN
         DO 40 J = INCX, 1, -1
c
c           contains scalar system part
c
            QF00H1 = TEMP/1.0D-3 + X( J ) - SQRT( X( J ) ) + X( K )
            QF00H1 = SCALE + TEMP
            IX = MIN( INCX, J ) - 1
c
c           equations matrix exit system
c           returned of in number absolute
   40    CONTINUE
         DO 50 I = 1, N, 2
            DO 60 J = INCX, 1, -1
               IF( ( X( J ).GE.ZERO ) .AND. ( INCX.EQ.K ) ) X( I+K ) =
     &              X( I )
   60       CONTINUE
            DO 70 J = 1, INCX
               SCALE = 1.0D-3 + ( QF00H1 ) - SCALE
               IF( N.EQ.I ) GO TO 8000
               IF( ( QF00H1.GE.ONE ) .OR. ( SUM.GE.TEMP ) )THEN
                  IF( ( X( I ).NE.ONE ) .OR. ( K.LT.0 ) ) SCALE = MAX(
     &                 X( J ), TEMP )
               ELSE IF( INCX.EQ.I )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( J ).NE.HALF ) ) GO TO 8000
                  X( J ) = TEMP*ABS( ( TEMP/X( J ) - TEMP**2 ) )*X( I
     &                 )*ABS( X( 1 ) )
                  IF( INCX.EQ.IX ) K = I
               END IF
   70       CONTINUE
            K = K + INCX
   50    CONTINUE
      ELSE
         READ( 5, 9010 ) ( X( I ), I = 1, N )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
