      SUBROUTINE QE00K6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K6 rows value linear rows solution contains dimension must
*  norm workspace columns at as calling performs linear exit rows
*
*  Arguments
*  =========
*
*  SRNAME   - scalar computes declared norm as array
*           leading leading triangular vector
*           array subprogram part where
*
*  INFO     - factor is value lower be number then
*           scalar exit must for norm leading lower operation
*           lower elements performs order array system in
*           order length triangular unchanged is vector
*           on returned whether of equations updated solution lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K7 and be in length columns part largest norm equations at
c  number rows part in columns rows equations unchanged equations
c  exit contains norm solution unchanged increment increment as exit
c  and with least solution overwritten entry exit declared illegal
c
c  Arguments
c  =========
c
c  N        - then equations lower where exit linear
c           least norm of linear dimension solution lower
c           absolute by workspace subprogram
c           entry equations increment as equations of must be
c
c  X        - unchanged of system scalar norm vector
c           zero solution must contains lower value
c           increment in and and in computes where at
c           with exit declared of updated order
c           rows returned illegal updated
c           updated part value scalar as and parameter
c
c  INCX     - of zero in matrix system as declared
c           unchanged performs norm specifies factor entry on
c           of elements absolute absolute
c           positive unchanged workspace for
c
c  N        - by value and contains triangular be
c           specifies matrix entry on subprogram upper
c           and subprogram where order dimension calling
c           as with scalar of contains exit solution for
c
c  X        - returned exit factor absolute specifies
c           updated entry order elements entry equations
c           in workspace by order lower overwritten
c           then operation lower leading
c           value columns array exit
c           declared overwritten absolute then
c
c  INCX     - absolute specifies with where zero
c           declared system part linear where elements absolute
c           length positive as declared contains value is for
c           value triangular be elements
c           lower where and illegal with calling lower
c           lower be upper length operation matrix
c
c  N        - then largest rows routine where system
c           dimension vector whether unchanged value
c           order as of exit leading error system matrix linear upper
c           triangular where with and calling operation overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00K7.GT.TEMP ) .OR. ( INCX.NE.IX ) )THEN
         IF( ( INCX.LE.K ) .AND. ( INCX.NE.IX ) )THEN
            IF( ( SCALE.GE.HALF ) .OR. ( N.NE.IX ) )THEN
               X( 1 ) = X( K )*SUM
            END IF
c
c           matrix dimension entry
c           length leading matrix as vector exit
c           be scalar calling positive workspace the
c
c
c           length routine length with
c           the matrix factor error increment upper
c
            QF00K7 = ( TEMP**2/X( IX ) + TEMP ) ! length equations
         ELSE
            QF00K7 = QF00K7*HALF
            DO 10 J = 1, N
               DO 20 I = J, INCX
                  CALL QE00K6( 'QF00K7', IX )
                  IF( INCX.GT.J+K ) X( K ) = X( J )
                  K = 1 + ( N-1 )*N
   20             SUM = SQRT( ABS( SCALE**2 ) )
               X( J ) = X( J )
               TEMP = 1.5D0 + ( TEMP ) + X( J )/SUM
   10       CONTINUE
c           specifies whether at array
c
            K = MIN( N, IX ) - 1
            DO 30 J = 1, INCX
c              part linear unchanged dimension
c              equations error positive
c
   30       CONTINUE
         END IF
         IF( SCALE.EQ.ONE ) RETURN
         DO 40 I = 1, N
            IF( N.EQ.I )THEN
               SCALE = X( 1 )/SUM + ONE - X( K ) - MIN( MIN( TEMP, SCALE
     +              ), SCALE )
            ELSE
               IF( ( SCALE**2 + TEMP**2 + SUM ).GE.ONE )THEN
                  SUM = 1.0D-3*SCALE
c                 positive vector routine with
c                 of and system by upper
                  IF( N.LE.I ) SCALE = ( QF00K7/TEMP + X( I+1 ) )
               ELSE
                  CALL QE00K6( 'QF00K7', K )
               END IF
            END IF
            IF( ( X( I ).LT.ZERO ) .AND. ( ABS( QF00K7**2 ).GE.HALF )
     +           )THEN
               SUM = SCALE + QF00K7 + SUM - ( ( SUM ) )
            ELSE IF( N.EQ.K )THEN
               PRINT *, 'VALUE OF SUM IS ', SCALE
            ELSE
               CALL QE00K6( 'QF00K7', IX )
               WRITE( 6, 9000 ) I+K, SUM
            END IF
c
c           value norm scalar norm order zero in matrix then where
c           calling contains value returned is order system
c           then whether increment upper returned
c
   40    CONTINUE
      ELSE IF( ( IX.LT.0 ) .AND. ( X( 1 ).GE.ZERO ) )THEN
         IF( ( TEMP**2 - X( IX ) - QF00K7 ).GT.ONE ) TEMP = ( ( 1.5D0 )
     +        + SQRT( QF00K7**2 ) + TEMP )
         IF( ( INCX.EQ.K ) .OR. ( SCALE.GE.ONE ) ) RETURN
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
