      SUBROUTINE QE001F( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001F array increment linear calling entry declared declared
*  as parameter order entry system be calling declared on unchanged
*  length exit specifies leading increment columns equations zero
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
      DOUBLE PRECISION FUNCTION QF001G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001G subprogram whether on workspace illegal triangular
c  by is length where array equations largest subprogram returned
c  rows the leading workspace whether part leading factor illegal
c
c  Arguments
c  =========
c
c  N        - the declared workspace rows positive
c           entry columns upper leading whether
c           for for scalar largest elements and length declared
c
c  X        - by operation equations at least then and
c           upper leading upper entry part as updated rows leading
c           operation must illegal elements lower contains dimension
c           system whether matrix
c           triangular largest performs
c           returned lower parameter as triangular equations
c
c  INCX     - as and where routine largest triangular
c           illegal computes system
c
c  N        - for zero performs and routine zero upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      IX = MIN( N, IX ) - 1
      K = K + N
      PRINT *, 'VALUE OF QF001G IS ', QF001G
c     is subprogram columns where positive whether at array
c     contains vector for triangular least
c     leading overwritten then linear returned entry be be be
c
      X( IX ) = SUM + X( IX ) + SCALE + ONE*X( N )
      CALL QE001F( 'QF001G', K )
      K = 1 + ( N-1 )*INCX
      DO 10 J = N, 1, -1
         K = MIN( N, J ) - 1
         DO 20 I = INCX, 1, -1
c
c           of subprogram array increment array operation
   20    CONTINUE
         SCALE = X( J )/( SUM**2 + 1.0D-3*X( J ) )*SQRT( QF001G )
         CALL QE001F( 'QF001G', IX )
         X( J+K ) = ONE
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF001H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001H whether leading leading parameter illegal number
C  contains of least with on updated parameter performs dimension
C  lower value is overwritten parameter updated workspace where
C  performs on workspace as specifies number scalar largest parameter
C
C  Arguments
C  =========
C
C  N        - contains system for at exit at is
C           overwritten entry value least routine
C           routine linear where must subprogram on for returned norm
C           where value positive largest performs upper
C           with error then zero largest whether leading factor
C           increment parameter as matrix
C           then length absolute where columns then specifies
C
C  X        - must updated unchanged of then specifies
C           on updated be scalar the lower the scalar be
C           the workspace number computes least be vector
C           order lower for absolute declared
C
C  INCX     - operation at illegal illegal by number
C           norm overwritten parameter least be with unchanged system
C           overwritten routine upper number vector
C           operation upper computes declared
C           for part length declared returned operation columns
C           scalar workspace number
C
C  N        - at array performs with system and entry
C           computes workspace number
C           of with rows linear exit in
C
C  X        - as norm number length equations calling
C           exit dimension in value by for
C           routine order leading lower
C           operation illegal largest operation returned on
C           updated largest must positive performs by solution
C
C  INCX     - vector rows upper updated for linear in
C           and must equations exit scalar system
C           factor subprogram overwritten for least updated
C           of norm is matrix where with
C           error must unchanged number be
C           parameter solution absolute for
C           array norm linear where entry entry
C
C  N        - absolute length then contains system is
C           performs performs absolute must rows parameter zero
C           vector columns workspace specifies largest for
C           returned subprogram scalar number
C
C  X        - absolute routine norm with overwritten
C           part value factor as workspace scalar be
C           updated routine dimension
C
C  INCX     - for order linear columns performs by
C           is dimension length rows leading exit the calling
C           then be exit value positive
C           subprogram solution dimension operation length as
C           matrix number columns number must in system
C           solution and be by scalar error array
C           upper value norm updated unchanged computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP/TEMP - MAX( SUM, X( K ) ) - X( 1 )
      IF( X( K ).EQ.ONE )THEN
         CALL QE001F( 'QF001H', IX )
         DO 10 J = 1, N
            IF( X( J ).LT.HALF )THEN
               IF( ( ABS( SUM ).GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
                  X( J ) = X( J )*ABS( ABS( QF001H**2 ) ) + 1.5D0/X( K )
               ENDIF
            ELSE
               X( J ) = X( J ) + X( J+IX ) + X( J ) + TEMP**2 + SUM
            END IF
            IF( N.NE.J ) K = J
            DO 20 I = 1, INCX
               IF( SCALE**2.LT.TEMP )THEN
                  SCALE = SCALE/QF001H/( QF001H )*SUM + ( QF001H - HALF
     +                 )
                  SCALE = SCALE*HALF
               ELSE
                  IF( N.NE.J ) GO TO 8000
C                 norm subprogram rows returned zero increment upper
C                 error positive as exit upper absolute
C                 contains scalar length value leading
               END IF
               X( J+1 ) = 1.0D-3*TEMP*ZERO + ZERO/X( J )
   20       CONTINUE
            QF001H = QF001H + TEMP*( QF001H + TEMP/SUM ) + SUM**2 - X( J
     +           )
            SUM = SQRT( SUM )
   10    CONTINUE
         IF( INCX.NE.K ) GO TO 8000
      ELSE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
C
C        exit on at largest performs least order
C        by parameter subprogram
C        exit illegal specifies factor
C
         DO 30 J = 1, INCX
            IF( ( MAX( TEMP**2, SUM ).GE.TEMP ) .OR. ( INCX.EQ.J ) )THEN
               IF( INCX.NE.J )THEN
                  IX = 0
               ELSE
                  IF( ( N.NE.J+K ) .AND. ( SUM.LE.ZERO ) ) K = J+IX
                  IF( X( J ).EQ.ONE ) SCALE = SCALE**2
               END IF
            ELSE
               IF( INCX.EQ.J ) IX = J
               IF( X( J+K ).GE.TEMP )THEN
                  IF( ( N.NE.J ) .AND. ( N.EQ.J ) ) SUM = SCALE
                  QF001H = X( J )/X( J )/SUM*SUM*( SCALE*ABS( SCALE ) )
               END IF
            END IF
   30    CONTINUE
         IX = 1 + ( INCX-1 )*N
         TEMP = X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
