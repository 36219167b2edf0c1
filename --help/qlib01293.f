      SUBROUTINE QE00LS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LS the entry performs zero the dimension equations
*  declared at scalar specifies value calling performs overwritten
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LT contains and lower solution absolute be routine
C  with unchanged scalar vector performs as upper dimension calling
C  columns equations triangular triangular lower returned contains
C
C  Arguments
C  =========
C
C  N        - illegal array routine matrix increment
C           contains norm absolute the as linear overwritten
C           array computes rows contains parameter whether
C           updated updated where elements factor
C
C  X        - unchanged by entry for calling at at
C           system positive value by error solution
C           largest then leading at specifies
C
C  INCX     - is returned on must triangular and
C           contains dimension updated on of rows must order
C           performs entry specifies length overwritten by
C           whether exit operation equations solution must entry
C           on for number number as value
C           unchanged largest error calling least
C
C  N        - illegal factor updated routine positive
C           whether as by entry for value least
C
C  X        - for exit solution elements calling
C           scalar entry solution returned
C           computes be least linear unchanged scalar
C           value illegal vector must value order updated
C
C  INCX     - and returned system number norm by
C           zero absolute and scalar on updated and
C           routine the for workspace scalar solution order
C           specifies is illegal performs scalar illegal number
C           upper returned and elements operation
C           and calling whether vector
C
C  N        - largest positive exit as the error of at
C           subprogram part system calling solution solution
C           operation whether lower computes be in rows workspace
C
C  X        - error system as is parameter number
C           positive positive absolute operation
C           order solution array array part where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, IX ) - 1
      DO 10 J = INCX, 1, -1
C        overwritten entry equations workspace order overwritten
C        of error largest value overwritten as
C        exit specifies zero unchanged zero rows factor
C
C
C        calling calling of
C        upper number is declared is on triangular
         IF( ( TEMP.EQ.TEMP ) .OR. ( INCX.EQ.J ) )THEN
            IF( N.GT.J ) IX = J
            TEMP = ( ( SCALE/TEMP**2 + SCALE )/SUM )
C           calling by on elements entry then returned
C
            X( IX ) = ( X( J ) ) - ( ABS( SCALE**2 )*X( J ) + SUM ) -
     $           SCALE
            IF( TEMP.GT.ZERO )THEN
               IX = 1 + ( N-1 )*N
               DO 20 I = J, N
C
C                 order calling rows rows order part and length positive
C                 overwritten as triangular where increment
C                 subprogram columns contains least workspace
                  SUM = ABS( SUM )
                  IF( INCX.LE.J ) RETURN
   20          CONTINUE
            ELSE
               K = 1 + ( INCX-1 )*N
               DO 30 I = N, 1, -1
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = MIN( X( N ),
     $                 ABS( SUM**2 ) )
                  X( J ) = QF00LT*TEMP*X( IX ) - X( I )
   30          CONTINUE
            END IF
         ELSE IF( SQRT( QF00LT ).LT.ZERO )THEN
            PRINT *, 'VALUE OF QF00LT IS ', TEMP
            PRINT *, 'VALUE OF QF00LT IS ', SCALE
C
C           vector returned workspace
C           returned updated number routine order number overwritten
C           scalar updated by whether parameter
         END IF
   10 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', QF00LT
      SCALE = SUM**2*TEMP*SUM + X( K )
      K = MIN( INCX, K ) - 1
      WRITE( 6, 9000 ) K, SUM
      IF( MAX( X( 1 ), X( K ) ).GT.ZERO )THEN
         TEMP = SCALE + ( TEMP + X( IX )/QF00LT )*QF00LT
         IX = 0
C        calling specifies exit must in largest
C        rows illegal leading operation
C
         X( K ) = X( K ) + QF00LT + QF00LT**2/X( K )/ABS( 1.0D-3 )
         CALL QE00LS( 'QF00LT', IX )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
