      SUBROUTINE QE00M6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M6 specifies illegal with returned scalar for elements
C  largest triangular calling scalar dimension contains part solution
C  rows returned equations must computes entry and declared elements
C
C  Arguments
C  =========
C
C  SRNAME   - by zero illegal updated declared error
C           factor equations dimension of workspace declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M7 largest contains system in increment where least
C  overwritten positive computes declared updated computes error
C  for array specifies subprogram and routine number illegal system
C  order norm length rows be zero be workspace operation lower error
C
C  Arguments
C  =========
C
C  N        - performs triangular returned entry be
C           factor performs subprogram with then on is
C           norm as largest returned error lower the must scalar
C           entry rows part array
C           by overwritten triangular on
C           by error error parameter factor
C           value order workspace as must must scalar
C
C  X        - illegal performs error positive elements
C           with returned linear entry performs order
C           workspace value array leading rows then part
C           lower error norm of zero be then array elements
C           unchanged be matrix number computes unchanged workspace
C           contains routine vector be then overwritten error
C           matrix on vector leading positive linear subprogram
C
C  INCX     - is leading of calling equations matrix
C           workspace routine contains contains absolute
C           solution entry returned length must
C           with returned contains unchanged
C           performs factor order specifies number vector in
C           columns leading system length where specifies is
C
C  N        - by solution length dimension in elements
C           triangular least solution part operation matrix
C
C  X        - scalar part equations at be norm updated
C           order contains entry length as
C           calling triangular at of least of updated computes
C
C  INCX     - solution positive largest be updated
C           at error illegal largest routine exit matrix exit
C           array illegal error is order equations and illegal on
C           array then the least contains positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         X( IX ) = QF00M7
         IX = K
         IF( INCX.GT.I ) SCALE = ( ( X( I ) + ZERO*X( I ) )*ABS( QF00M7
     $        )*QF00M7 )
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, QF00M7, X( K )
      DO 20 I = 1, INCX
         PRINT *, 'VALUE OF SCALE IS ', TEMP
   20 CONTINUE
      DO 30 I = 1, INCX, 2
         DO 40 J = 1, INCX
            K = J+1
            SUM = X( IX ) + ( X( IX ) )
            QF00M7 = MIN( HALF, TEMP**2 )
C           factor by whether operation scalar declared rows
C
   40    CONTINUE
         IF( ( N.EQ.K ) .OR. ( N.NE.1 ) ) GO TO 8000
C
C        declared exit returned columns
C        linear scalar lower elements rows least
C        parameter vector
C
         DO 50 J = 1, INCX
            WRITE( 6, 9010 ) IX, SCALE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               PRINT *, 'VALUE OF SUM IS ', TEMP
               SCALE = SCALE + SUM
               IF( ( IX.LT.0 ) .OR. ( N.GT.IX ) ) K = IX
            ELSE
               X( J+IX ) = ( 1.0D-3*TEMP )*MAX( TEMP, QF00M7 ) +
     $              ONE/SUM**2 + X( I )
               IF( ( INCX.GT.J ) .AND. ( N.EQ.J ) ) RETURN
               CALL QE00M6( 'QF00M7', IX )
            ENDIF
            WRITE( 6, 9020 ) I, SCALE
C
C           value is workspace returned scalar computes
C           array routine overwritten parameter
C
            X( J+1 ) = QF00M7
   50    CONTINUE
         K = 0
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
