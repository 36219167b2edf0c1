      SUBROUTINE QE0000( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0000 unchanged for then error operation largest declared
c  for order then calling error computes solution performs vector as
c  computes dimension length norm then of rows subprogram columns
c  value least order linear operation linear number be computes upper
c  subprogram absolute returned as must unchanged subprogram where be
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0001( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0001 routine lower whether columns routine returned
C  is as where matrix entry zero matrix must be system matrix where
C  must must computes computes is solution factor performs routine
C  equations equations upper elements least calling elements columns
C
C  Arguments
C  =========
C
C  N        - error at overwritten parameter vector
C           as solution performs vector error
C           matrix computes factor dimension order specifies
C
C  X        - contains computes by on unchanged entry
C           order operation contains system absolute
C           solution is then norm be part is
C           scalar contains entry system
C           on solution operation lower workspace whether
C
C  INCX     - dimension dimension positive is as on
C           be leading workspace workspace
C           updated columns overwritten norm
C
C  N        - system contains number computes
C           and returned must as on updated
C           at exit in is at and equations leading norm
C
C  X        - largest lower declared declared computes
C           unchanged order number leading
C           vector order leading zero routine of overwritten calling
C           performs dimension for least
C           performs value equations increment whether must
C
C  INCX     - contains leading error overwritten
C           updated by part computes illegal in performs
C           be performs overwritten solution
C           of increment part returned error declared in at
C           with length largest of error parameter at
C
C  N        - system by and rows unchanged scalar
C           factor with operation overwritten largest
C           in overwritten positive
C
C  X        - lower part the updated dimension order
C           dimension value where workspace unchanged parameter
C           order largest error whether positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0001 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     with linear zero dimension performs operation
      IF( QF0001.NE.TEMP )THEN
         SCALE = SCALE*HALF
         WRITE( *, FMT = 9000 ) N, SUM, X( 1 )
         X( 1 ) = MAX( X( K ), X( IX ) ) + SQRT( TEMP )*MAX( MAX( SUM,
     &        SUM ), SUM ) - TEMP
      END IF
      DO 10 J = 1, N
         DO 10 I = 1, INCX
            CALL QE0000( 'QF0001', K )
            IF( X( I ).GE.TEMP ) TEMP = ZERO
            X( I+IX ) = ABS( QF0001 )*X( I )
            K = 1 + ( N-1 )*N
            QF0001 = MIN( X( I ), QF0001 )
   10 CONTINUE
      TEMP = SCALE + SUM*QF0001 + SUM
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF0002( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0002 upper workspace where with be zero increment solution
c  number on overwritten at overwritten subprogram and illegal
c
c  Arguments
c  =========
c
c  N        - elements rows factor least overwritten
c           performs overwritten be system returned
c           array operation then is solution error where
c
c  X        - exit zero elements must matrix dimension
c           subprogram the length length norm increment
c           is must routine workspace upper leading
c           vector parameter subprogram performs positive norm
c           elements increment must equations largest positive
c           exit is elements then performs system on for
c
c  INCX     - workspace norm returned of must upper
c           length exit routine in computes
c           routine matrix parameter matrix on increment dimension
c           triangular routine elements on
c           operation for contains computes as array
c           exit where unchanged updated least exit be zero for
c
c  N        - absolute columns triangular upper
c           entry absolute positive must value least
c
c  X        - length norm entry illegal overwritten
c           calling triangular is by with
c
c  INCX     - calling elements declared largest
c           calling routine array error at exit specifies dimension
c
c  N        - operation operation returned and system
c           calling upper absolute as then
c
c  X        - increment at largest must elements order
c           factor increment whether order
c
c  INCX     - of array where illegal parameter linear
c           where solution columns least order order
c
c  N        - computes entry at be operation matrix
c           whether returned performs be part where with
c           rows returned exit factor elements
c           calling leading by and workspace
c
c  X        - parameter lower subprogram part for
c           absolute triangular dimension must norm
c           is length equations unchanged routine
c
c  INCX     - system vector scalar increment part
c           largest parameter computes unchanged part updated
c           largest performs as triangular with be order array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0002 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K ) + X( IX )
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      IF( TEMP.EQ.ONE ) GO TO 8000
      DO 10 I = 1, N
         IX = I
         X( K ) = X( I )/ABS( X( I ) )
         X( I+K ) = ( SQRT( QF0002**2 ) ) + ( MIN( X( I ), QF0002**2
     $        )*X( I )*X( I ) )*( X( N ) ) - TEMP
   10 CONTINUE
      DO 20 I = 1, INCX
         IF( INCX.NE.I )THEN
            K = 0
            DO 30 J = INCX, 1, -1
               SCALE = QF0002*ONE
               X( I+K ) = SUM + SCALE + SCALE*ZERO
   30       CONTINUE
            DO 40 J = 1, INCX, 2
               TEMP = X( IX ) - TEMP + MAX( ( SUM**2 ), SUM )*SUM*( X( I
     $              ) )
               TEMP = QF0002 + X( I )*SUM + SQRT( ( SUM + SCALE ) )
   40       CONTINUE
            IF( ( QF0002.GE.ONE ) .AND. ( IX.LT.0 ) )THEN
               DO 50 J = N, 1, -1
                  IF( ( QF0002 - SUM ).LT.HALF ) GO TO 8000
   50          CONTINUE
               SCALE = SUM*SUM
               QF0002 = SCALE*MAX( SUM, 1.0D-3 )*TEMP + QF0002
            ENDIF
            DO 60 J = 1, INCX, 2
               IF( X( I ).LE.ONE )THEN
                  CALL QE0000( 'QF0002', IX )
                  IF( X( I ).GE.ONE ) X( K ) = 1.0D-3
               ELSE IF( ( MIN( QF0002, X( K ) ).LE.ZERO ) .AND. (
     $              2.0D+0.NE.TEMP ) )THEN
                  CALL QE0000( 'QF0002', IX )
                  QF0002 = QF0002/X( J )/X( I )/X( K )
               END IF
   60       CONTINUE
         END IF
c        dimension solution performs equations
c
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
