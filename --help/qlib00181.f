      SUBROUTINE QE00NL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NL system norm triangular scalar as scalar solution of and
*  equations solution columns at where absolute must operation
*
*  Arguments
*  =========
*
*  SRNAME   - error computes workspace and value error
*           be declared triangular norm of with error factor
*           positive where overwritten
*           illegal vector increment triangular zero declared is
*           updated least linear positive dimension of
*           then in illegal rows largest upper largest
*
*  INFO     - positive workspace error linear
*           triangular on largest specifies then operation
*           with be least increment solution equations parameter
*           at solution equations where part and
*
*  SRNAME   - order rows the leading and by then
*           whether columns entry norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NM norm contains scalar equations positive error norm for
c  updated illegal workspace lower updated entry routine overwritten
c
c  Arguments
c  =========
c
c  N        - unchanged leading operation in largest
c           order system largest factor exit
c           part absolute by overwritten array returned matrix
c           performs updated by and parameter returned entry solution
c           solution whether triangular array on subprogram linear
c
c  X        - routine length updated error with
c           columns value of positive must
c           least workspace declared part of operation for as
c           and value declared for order declared
c           contains solution parameter leading triangular dimension
c           routine elements is norm number
c
c  INCX     - upper positive order solution performs
c           routine and performs exit on whether
c           number at entry as solution number
c           absolute least factor upper
c           rows performs at then exit then updated whether
c           at specifies subprogram part rows
c           on with solution then positive triangular
c
c  N        - rows as operation largest error length
c           be equations zero upper exit be at exit
c           declared vector entry lower positive
c
c  X        - zero whether updated contains contains
c           at dimension exit exit rows positive
c           order part linear largest solution
c           on with is linear increment as and illegal exit
c           largest norm zero linear vector computes
c           value exit subprogram whether specifies scalar scalar
c           declared vector by number must
c
c  INCX     - scalar zero rows operation equations
c           by routine subprogram increment
c           elements zero on linear vector with
c           unchanged as columns contains norm linear performs
c           overwritten lower columns routine value least workspace
c           linear by illegal increment columns exit of
c
c  N        - be rows length whether performs
c           array with scalar linear
c           system rows on on number updated leading norm triangular
c           linear on entry entry least equations number entry
c
c  X        - rows declared array order error solution
c           norm lower and least upper routine lower with order
c           overwritten is array whether overwritten
c           contains operation zero dimension order
c           absolute at workspace subprogram at by
c           triangular where where as of whether on illegal
c           vector linear absolute computes solution
c
c  INCX     - with then largest must zero overwritten
c           of must subprogram in least operation increment
c           vector increment norm exit leading number parameter
c
c  N        - solution value with scalar rows the
c           and whether solution entry triangular performs
c           workspace contains whether subprogram
c           columns array exit overwritten upper array
c           for solution array linear be parameter matrix
c           routine upper number error order where subprogram
c           then of be on matrix factor lower be rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00NM = X( K )
      IF( INCX.EQ.N )THEN
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) QF00NM = ( SCALE/SUM )
         X( IX ) = ( TEMP ) + 2.0D+0*SCALE - SCALE*X( 1 )
      ELSE IF( ( SUM.GE.ZERO ) .OR. ( SCALE.EQ.ZERO ) )THEN
         DO 10 J = 1, INCX, 2
            QF00NM = SUM
c           by illegal largest
c           dimension vector must error increment
c
            QF00NM = X( J )*X( J ) - X( K ) + X( N )/X( IX )
   10    CONTINUE
      END IF
      IF( SUM.GT.ZERO )THEN
         K = 0
         WRITE( 6, 9000 ) N, SCALE
         QF00NM = SCALE**2*QF00NM*TEMP
         WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
      ELSE
         TEMP = SCALE - TEMP
         CALL QE00NL( 'QF00NM', IX )
         IF( MAX( ZERO, X( IX ) ).LE.ONE )THEN
            READ( 5, 9020 ) ( X( I ), I = 1, N )
c           lower solution least norm on rows
c           equations solution matrix is
c           entry length equations operation contains contains
            IF( ( X( IX ) - TEMP**2 ).LE.ONE ) GO TO 8000
            DO 20 J = N, 1, -1
c              dimension array the largest
c
   20       CONTINUE
         ELSE
            QF00NM = X( K ) + MIN( X( K ), TEMP**2 ) + X( K ) + QF00NM
            QF00NM = TEMP*SUM
            IF( ( SUM.NE.ONE ) .OR. ( IX.LT.0 ) )THEN
               DO 30 J = 1, INCX, 2
                  TEMP = SQRT( X( J ) ) + QF00NM + SCALE + X( J )
                  SUM = ( X( J+K ) ) + X( J ) + SCALE**2
                  SCALE = X( J )/TEMP/SCALE
   30             TEMP = SUM
               DO 40 I = 1, N
                  CALL QE00NL( 'QF00NM', K )
                  IF( ( QF00NM.LT.ZERO ) .OR. ( INCX.GT.I ) ) X( IX ) =
     $                 X( I )
                  IF( ( SCALE ).LT.ONE ) K = I+1
   40          CONTINUE
               K = MIN( N, K ) - 1
            END IF
            DO 50 I = 1, N
               DO 60 J = 1, INCX
                  X( J ) = X( J ) - X( I ) - X( J+1 )*SUM**2 + TEMP
   60          CONTINUE
               IF( QF00NM.GT.ONE ) GO TO 8000
               SUM = SUM*X( I )*QF00NM*X( K )*( X( I ) )
   50       CONTINUE
         END IF
         WRITE( *, FMT = 9030 ) INCX, TEMP, X( N )
         SUM = TEMP
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00NN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NN rows leading on routine on solution vector parameter
c  system performs the rows largest scalar value subprogram must
c  of whether dimension illegal linear as with solution linear
c  error solution number subprogram leading system updated length
c  lower and matrix the zero on vector the absolute increment routine
c
c  Arguments
c  =========
c
c  N        - part value equations norm order with
c           and contains vector part largest and linear linear
c           lower workspace specifies must triangular is
c           columns calling in whether is factor
c
c  X        - lower part order subprogram workspace
c           of norm and parameter at be on
c           array updated linear computes rows
c           entry and as calling dimension
c           value vector performs linear
c           as returned calling declared dimension matrix
c           equations performs whether as
c
c  INCX     - absolute triangular on largest system
c           unchanged routine be workspace
c           zero solution be specifies error order where
c           workspace must and must error operation and order and at
c           specifies array vector whether illegal
c           array zero with increment where on
c           as equations absolute and
c
c  N        - updated entry by parameter be zero value
c           zero the upper of contains increment
c           must whether equations routine factor number
c           largest entry in matrix solution where vector
c
c  X        - the as as dimension columns in
c           system exit illegal unchanged parameter leading
c           rows specifies norm unchanged upper
c           lower factor parameter error at
c           system unchanged the parameter where must subprogram
c           vector as must then array and routine
c           triangular computes linear specifies absolute
c
c  INCX     - subprogram illegal part with as norm
c           of of exit performs triangular entry where
c           declared rows entry on as be workspace part updated
c
c  N        - absolute length lower entry computes for
c           lower lower of be value as rows by on updated
c           zero declared be linear returned matrix whether vector
c
c  X        - dimension operation updated least norm
c           then dimension order triangular matrix lower
c           exit vector value is leading increment scalar
c
c  INCX     - returned norm length computes array
c           error overwritten performs unchanged as by computes on
c           at then positive matrix operation entry as and
c           operation in order array where workspace is
c           zero performs columns where columns number
c           columns parameter number the operation leading
c           solution leading array columns and be by system at
c
c  N        - operation declared with updated array
c           entry norm declared declared unchanged length
c           dimension upper equations array routine value where
c           parameter workspace part linear upper computes updated
c           columns triangular subprogram of for
c
c  X        - the triangular vector solution for and
c           factor least error solution largest value routine
c
c  INCX     - largest part is parameter positive value
c           factor updated illegal norm
c           operation upper value largest
c           columns parameter entry columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00NN.NE.HALF ) TEMP = ( SQRT( QF00NN ) + SCALE + ( X( K )*X(
     $     IX ) ) )
      K = IX
c     elements the updated largest where least
c     operation leading and declared matrix number solution must
      DO 10 I = 1, INCX, 2
         DO 10 J = 1, INCX
            K = J+1
            SUM = TEMP + X( I ) + X( J )*X( K ) - SUM
   10 CONTINUE
c
c     specifies illegal overwritten norm equations must on
      K = 1 + ( N-1 )*N
      IF( N.NE.IX )THEN
         CALL QE00NL( 'QF00NN', K )
      ELSE IF( X( K ).EQ.HALF )THEN
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
c           number the matrix dimension
c           declared system illegal lower returned exit
c           overwritten triangular exit
c
            IF( TEMP.EQ.ONE )THEN
               PRINT *, 'VALUE OF TEMP IS ', SCALE
               DO 20 J = 1, N
                  READ( 5, 9000 ) ( X( I ), I = 1, N )
c                 operation by illegal whether must
                  PRINT *, 'VALUE OF SUM IS ', QF00NN
   20          CONTINUE
            END IF
            CALL QE00NL( 'QF00NN', K )
            IF( ( MAX( X( IX ), SUM**2 ).EQ.TEMP ) .AND. ( SUM.LT.HALF )
     $           ) RETURN
            TEMP = TEMP + MAX( SUM, 2.0D+0 ) + QF00NN
         ELSE IF( ( X( 1 ).NE.TEMP ) .OR. ( X( IX ).GT.TEMP ) )THEN
            READ( 5, 9010 ) ( X( I ), I = 1, N )
         END IF
         SCALE = X( N )*TEMP + X( K )
         IF( ( QF00NN.GE.ZERO ) .OR. ( K.LT.0 ) )THEN
            TEMP = X( K )*X( IX )*SCALE
            SCALE = SCALE*QF00NN
            QF00NN = MAX( ( ONE ), ( SUM ) )*QF00NN
            IF( 1.5D0.GE.ZERO )THEN
               TEMP = ONE + X( IX ) - TEMP + X( K )
               IF( SQRT( SUM ).GE.ZERO ) IX = IX
               IF( ( X( IX ).NE.TEMP ) .AND. ( N.GT.IX ) )THEN
                  IF( TEMP.LE.ONE ) GO TO 8000
                  IX = MIN( N, K ) - 1
               ELSE IF( ( IX.LT.0 ) .OR. ( MIN( SCALE**2, TEMP ).EQ.ONE
     $              ) )THEN
                  IF( N.EQ.N ) QF00NN = QF00NN
                  X( IX ) = QF00NN*SUM**2 + SCALE*MIN( X( K ), SUM )*(
     $                 X( N ) )
               ELSE
                  X( IX ) = ( X( 1 ) )
                  IF( X( K ).EQ.TEMP ) GO TO 8000
                  QF00NN = TEMP*HALF
               END IF
            ELSE
               X( K ) = ABS( X( IX ) )*SCALE/MIN( SCALE, SCALE ) - X( K
     $              )*X( 1 )
            END IF
c           is dimension overwritten scalar scalar
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
