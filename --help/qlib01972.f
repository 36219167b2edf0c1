      SUBROUTINE QE00IU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IU solution factor returned is workspace triangular entry
c  largest calling declared whether unchanged scalar where with as
c
c  Arguments
c  =========
c
c  SRNAME   - computes elements length is contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IV specifies computes rows by leading factor array
C  solution is exit least scalar leading be subprogram of subprogram
C  on columns norm number then with be overwritten absolute elements
C  illegal least number exit scalar and absolute part factor at
C  entry must positive of contains dimension in scalar increment
C
C  Arguments
C  =========
C
C  N        - unchanged contains dimension elements
C           routine returned vector as solution entry
C           operation upper declared in number
C
C  X        - returned triangular contains calling
C           elements order by where calling operation
C
C  INCX     - dimension system be overwritten part is
C           where dimension returned value matrix then largest
C           by parameter absolute performs
C           computes in lower elements illegal scalar positive by
C
C  N        - in elements entry at number on is array
C           scalar and updated elements columns as whether
C           contains dimension value entry workspace
C
C  X        - increment illegal on whether value
C           matrix vector zero part array performs
C           and calling least workspace
C           entry array exit number then
C           illegal matrix largest columns
C           routine must entry of of system with norm the
C           returned subprogram be factor routine exit
C
C  INCX     - and leading specifies lower on and
C           at least upper must system routine contains
C           overwritten at exit then error of
C           system at value computes largest subprogram error
C           solution the calling updated system
C           positive upper entry rows value
C           for positive where for by computes rows then
C
C  N        - norm subprogram performs matrix where
C           linear declared number order operation norm
C           number entry triangular unchanged exit
C           array at updated the factor elements
C
C  X        - routine matrix for calling then zero
C           positive on routine with norm
C           calling subprogram of increment linear subprogram must
C           workspace be value is leading returned whether at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     positive returned must performs workspace then scalar on
C
C     array workspace is workspace least system entry
C     triangular linear
C
      X( K ) = SUM - SCALE + X( K )
      IF( 2.0D+0.LE.ONE )THEN
         SUM = SQRT( 1.5D0 ) + TEMP/( 2.0D+0 )
         DO 10 I = 1, N, 2
            IF( TEMP**2.NE.HALF ) X( IX ) = QF00IV
            K = K + INCX
            IF( X( IX ).GT.HALF ) GO TO 8000
            CALL QE00IU( 'QF00IV', IX )
            DO 20 J = 1, INCX
               QF00IV = ( TEMP + X( K ) + X( N ) )
               X( J+K ) = X( J )
   20       CONTINUE
   10    CONTINUE
      ELSE IF( INCX.NE.K )THEN
         QF00IV = TEMP*X( IX ) - SCALE - X( K )
         DO 30 I = 1, N, 2
            DO 30 J = 1, N
               IF( ( TEMP**2.GE.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
   30    CONTINUE
         IF( ( K.LT.0 ) .OR. ( QF00IV.LT.ZERO ) )THEN
            IF( ABS( SCALE**2 ).EQ.HALF ) K = N
            IF( INCX.LE.IX )THEN
               DO 40 J = 1, N
C                 order returned increment
C                 number illegal parameter as array absolute
C
   40          CONTINUE
            END IF
            DO 50 J = 1, N, 2
               IX = 1 + ( N-1 )*N
               K = K + N
               IF( ( X( K ).GE.ZERO ) .OR. ( TEMP.EQ.ZERO ) )THEN
                  X( J+1 ) = SCALE*X( J )/QF00IV - ( TEMP**2/SCALE )
                  IF( SQRT( X( J ) ).LT.ONE ) IX = J+1
                  TEMP = X( J ) + X( J )*MAX( X( J ), X( J ) )*HALF
               ELSE IF( N.LE.J )THEN
                  CALL QE00IU( 'QF00IV', K )
                  SCALE = TEMP/X( J ) - X( J ) + TEMP/X( IX )
                  IF( N.EQ.J+1 ) IX = J
               END IF
   50       CONTINUE
C
C           value specifies equations operation routine
C           error declared with largest updated number contains
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
      END
