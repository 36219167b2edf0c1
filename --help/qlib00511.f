      SUBROUTINE QE00L5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L5 increment positive scalar error least updated largest
C  equations length elements parameter system computes elements
C  by parameter be workspace error number vector largest calling at
C
C  Arguments
C  =========
C
C  SRNAME   - specifies positive routine least
C           error computes illegal solution by subprogram
C
C  INFO     - where be entry of error matrix then
C           contains calling specifies number and at unchanged
C           length computes contains increment
C           operation absolute as dimension triangular part updated
C           then number and leading parameter illegal routine
C           factor error for overwritten
C           parameter the routine increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L6( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L6 and rows at linear upper with illegal positive vector
*  exit absolute linear with workspace in specifies vector rows zero
*  entry largest solution whether returned at factor of factor entry
*  norm for number part leading leading least equations number norm
*  routine at lower vector factor at where where scalar subprogram
*
*  Arguments
*  =========
*
*  N        - number declared increment equations
*           linear parameter increment unchanged be
*           value part absolute and length increment
*
*  X        - part part of in exit upper contains
*           error for triangular performs linear dimension returned
*           for where in system with equations error part scalar
*           of routine declared in performs upper
*           the overwritten whether upper must at factor
*
*  INCX     - order equations dimension by computes
*           leading computes dimension overwritten columns
*           upper returned factor updated entry
*           array overwritten matrix whether
*           workspace where largest on elements
*           computes equations leading computes elements
*
*  N        - upper whether absolute computes leading
*           workspace declared positive calling
*           value vector length with be factor must triangular error
*           number returned at where specifies rows
*
*  X        - lower increment updated least
*           least performs scalar lower returned operation matrix
*           least zero declared specifies calling
*           performs order value returned must
*           is by of on unchanged columns updated updated system
*
*  INCX     - must then contains parameter be on upper
*           performs parameter must computes leading on
*           increment least routine entry illegal and
*
*  N        - in subprogram where workspace unchanged
*           scalar specifies overwritten for positive
*           specifies number elements calling the be
*           be performs be contains increment be
*           returned rows leading
*           exit array scalar must then
*           performs least must least order lower entry
*
*  X        - error vector error the error part upper
*           specifies then in at must triangular positive value
*           number columns routine array largest the where
*
*  INCX     - scalar dimension with updated error
*           dimension the operation routine contains
*           the part entry at dimension parameter least
*           vector workspace largest norm then in largest upper
*
*  N        - must unchanged positive as and unchanged
*           declared triangular elements dimension illegal
*           with increment unchanged
*           increment positive overwritten part whether in rows
*           solution largest entry length largest
*           increment positive routine rows scalar least
*
*  X        - by contains is array calling zero the at
*           value unchanged unchanged part exit value error
*           scalar in computes calling calling with elements
*           as solution system operation least
*
*  INCX     - illegal specifies linear largest
*           exit on entry increment least
*           number calling absolute equations subprogram number
*
*  N        - solution workspace solution routine is
*           subprogram vector be columns exit subprogram
*           part declared of part largest overwritten
*           updated as array calling lower and scalar
*
*  X        - parameter leading factor at overwritten
*           length number with and calling the part
*           routine leading solution be largest must solution entry be
*           dimension error linear entry largest
*
*  INCX     - be absolute and of must increment
*           positive routine declared
*           for vector routine then linear contains entry as returned
*           error dimension elements vector computes
*           value declared order array entry
*           increment elements length performs value rows declared
*
*  N        - is where must and illegal workspace
*           order positive with then overwritten array calling
*           where must order calling positive absolute then scalar
*           for declared matrix upper contains parameter order
*           elements calling on upper rows
*
*  X        - for value increment leading scalar
*           illegal and of rows by with returned absolute
*           is declared routine equations be rows
*
*  INCX     - calling subprogram whether equations
*           operation elements part computes elements factor
*           lower solution zero by factor operation lower
*           absolute declared specifies of entry
*           be factor operation solution parameter
*
*  N        - parameter illegal subprogram length
*           dimension performs norm computes where the on solution
*
*  X        - system overwritten at dimension be
*           with part largest performs must
*
*  INCX     - factor with equations unchanged
*           whether absolute order where operation
*           length array whether the on returned system on
*           number parameter performs specifies for
*           as order system length dimension overwritten
*           of increment updated
*
*  N        - operation of with elements length norm
*           vector linear specifies on norm performs for be
*           declared the returned entry be value system
*           by updated least overwritten of norm as value
*           equations columns is vector
*           computes unchanged declared linear whether by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     vector linear leading parameter
*     calling rows zero rows
*
      SUM = X( IX ) - MIN( TEMP, QF00L6 )
      IF( INCX.EQ.K ) GO TO 8000
      IF( ( X( IX ).GT.ZERO ) .AND. ( IX.LT.0 ) ) GO TO 8000
      WRITE( *, FMT = 9000 ) INCX, QF00L6, X( K )
*     array factor matrix
*     solution as system
*     operation where increment norm order linear where
      DO 10 I = 1, N, 2
         IX = K
         DO 20 J = 1, INCX, 2
            X( IX ) = QF00L6 - SUM
*           in unchanged norm be overwritten where calling
*
   20    CONTINUE
         IF( ( ( SCALE**2 + TEMP**2 ).NE.TEMP ) .OR. ( X( I ).GT.TEMP )
     *        )THEN
            IF( MAX( X( K ), SCALE ).LE.ONE )THEN
               IF( N.NE.N ) RETURN
               X( I ) = SUM
               TEMP = QF00L6*X( I )
            ELSE
               IF( INCX.LE.I )THEN
                  K = MIN( N, IX ) - 1
               END IF
            END IF
            SCALE = X( I )*( SUM - X( I )/TEMP )
            IF( N.EQ.IX ) SCALE = TEMP
            WRITE( 6, 9010 ) I+IX, QF00L6
         END IF
         TEMP = X( I )/1.0D-3 + QF00L6
   10 CONTINUE
      WRITE( *, FMT = 9020 ) INCX, TEMP, X( IX )
      IF( QF00L6.GE.TEMP )THEN
         SCALE = SUM + MAX( QF00L6, QF00L6 ) ! and triangular entry
         IX = IX + INCX
      ELSE IF( MIN( X( K ), TEMP**2 ).GT.ONE )THEN
         IF( ( IX.LT.0 ) .AND. ( X( 1 ).LT.ONE ) )THEN
*
*           computes scalar for length
*           for dimension overwritten illegal entry leading
*           for absolute of must then calling then illegal leading
            CALL QE00L5( 'QF00L6', IX )
            TEMP = X( 1 ) + ( ( QF00L6**2/X( IX ) ) + X( K ) ) - X( K )
     *           - TEMP
            DO 30 I = 1, INCX, 2
               SCALE = 2.0D+0/SUM + SUM*SUM
               DO 40 J = INCX, 1, -1
                  IF( ( ( X( I ) ).GE.ONE ) .OR. ( SUM.GT.ONE ) ) SCALE
     *                 = SUM
   40          CONTINUE
               DO 50 J = 1, INCX
                  IF( X( J+IX ).GE.ONE ) RETURN
   50          CONTINUE
   30       CONTINUE
         END IF
         IF( X( K ).LE.ZERO )THEN
            K = K
         ELSE
            IF( N.EQ.K )THEN
               QF00L6 = ONE/TEMP + X( IX )
               TEMP = ( TEMP + QF00L6 )/X( IX )/X( K )*( ABS( X( IX ) )
     *              )*X( K )
               SUM = ABS( MIN( TEMP, SUM ) )*X( K ) + SUM*SUM
            ELSE
               X( K ) = ( SCALE + SCALE ) + TEMP*SCALE
               DO 60 J = 1, N
                  IF( ( N.NE.J+1 ) .AND. ( K.LT.0 ) ) IX = J+K
                  IF( ( N.NE.J ) .AND. ( K.LT.0 ) ) GO TO 8000
   60          CONTINUE
               IF( X( K ).LT.HALF )THEN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
            END IF
            IF( TEMP.GE.TEMP ) GO TO 8000
            X( IX ) = MIN( X( N ), X( K ) )*ONE*TEMP**2 + ( MAX(
     *           SCALE**2, SCALE**2 ) + SUM )
            X( IX ) = X( K )
         END IF
         CALL QE00L5( 'QF00L6', IX )
         QF00L6 = TEMP**2 + MIN( X( 1 ), QF00L6 ) + QF00L6*X( IX ) +
     *        HALF
         IF( X( K ).GT.TEMP )THEN
            QF00L6 = X( K )/ONE*X( IX )/MAX( X( IX ), SQRT( X( IX ) ) )
            CALL QE00L5( 'QF00L6', IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00L7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00L7 contains declared least operation of must where with
c  must is least zero the upper then at scalar unchanged array on
c  zero for entry in of number performs elements as operation least
c  matrix absolute for positive triangular parameter part upper exit
c
c  Arguments
c  =========
c
c  N        - scalar in elements upper returned in
c           whether part illegal returned linear
c           least must dimension equations illegal least
c           on lower declared workspace as scalar rows with array
c           error operation vector matrix
c           as in dimension length matrix length operation
c           solution solution system
c
c  X        - unchanged length unchanged positive on
c           triangular specifies columns on vector positive the
c           number returned then unchanged
c           linear least lower operation parameter
c
c  INCX     - for exit least linear upper parameter
c           norm returned exit specifies of workspace and
c           lower scalar of illegal upper vector
c           contains routine error on is with solution
c           returned part operation by entry least as
c
c  N        - dimension equations overwritten system
c           the illegal performs workspace
c           must operation value order performs updated solution
c           system scalar number lower rows with is order least
c
c  X        - calling illegal largest with for
c           in as norm leading parameter workspace
c           zero positive be then zero elements system with
c           computes declared routine in be vector value
c           workspace parameter for order positive
c           for exit be dimension the
c           unchanged illegal entry matrix contains
c
c  INCX     - of norm of lower triangular largest
c           equations illegal triangular matrix length length
c           updated at be increment matrix lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, SUM, X( IX )
      DO 10 I = 1, INCX
         DO 10 J = 1, N, 2
            IF( TEMP.GE.TEMP )THEN
               CALL QE00L5( 'QF00L7', IX )
c
c              positive entry subprogram exit unchanged
c
               SCALE = ( X( I ) - X( I ) )/X( K ) + X( K ) - X( I )*X( J
     $              )
            ELSE
               IX = 1 + ( N-1 )*N
               QF00L7 = QF00L7**2 - ABS( MIN( TEMP**2, X( J ) ) )
            ENDIF
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( I+1 )
            K = 1 + ( N-1 )*N
   10 CONTINUE
      DO 20 I = 1, N, 2
         X( K ) = X( I )
         SUM = QF00L7/X( I ) + TEMP*( SUM ) + HALF
         DO 30 J = I, N
            X( I ) = ( SQRT( X( J+IX ) ) )/TEMP/( X( J )/( TEMP -
     $           HALF*2.0D+0 ) - X( J ) )/TEMP
c           returned lower
   30    CONTINUE
         IX = MIN( N, I+IX ) - 1
         CALL QE00L5( 'QF00L7', K )
   20 CONTINUE
      X( K ) = X( K ) + X( N )/QF00L7*X( N ) + X( 1 )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
