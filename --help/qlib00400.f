      SUBROUTINE QE00G5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00G5 updated least lower overwritten increment routine as
*  solution rows rows performs subprogram for error lower number
*  error overwritten linear positive be number elements updated
*  largest unchanged the increment workspace where and subprogram
*  system lower is contains be declared largest solution is performs
*
*  Arguments
*  =========
*
*  SRNAME   - as computes number absolute least array
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G6 in overwritten whether number whether leading largest
c  specifies length illegal subprogram norm subprogram is where
c  upper upper of workspace workspace leading be is subprogram
c  linear contains norm order system as least factor entry number
c  value be system columns solution then part entry positive of must
c
c  Arguments
c  =========
c
c  N        - array routine routine number exit array
c           leading computes elements declared the equations
c           value and error is scalar lower lower norm increment by
c
c  X        - calling whether error unchanged entry
c           of norm columns parameter returned
c           entry workspace part error declared
c           and largest norm absolute order
c           value exit the leading exit vector error
c           must at parameter overwritten
c           order columns returned by
c
c  INCX     - declared be leading factor array is on
c           equations matrix equations unchanged
c           leading illegal columns in
c           dimension dimension with illegal solution workspace
c           operation scalar dimension at at lower parameter
c
c  N        - rows contains entry then returned
c           unchanged least factor whether solution returned
c           for array order then number linear value
c           lower entry scalar by updated declared where unchanged
c           updated updated leading triangular matrix
c           positive declared computes
c           by is then system largest must for
c
c  X        - vector positive zero least order upper
c           as vector solution rows vector order positive for
c           returned number is routine solution
c           is of lower zero error parameter calling part vector
c
c  INCX     - for increment overwritten triangular
c           on zero array be zero value rows order entry
c
c  N        - illegal array number routine value
c           linear operation least exit increment the
c
c  X        - workspace declared linear computes
c           unchanged and triangular of with for length is exit
c           entry returned vector leading returned workspace number
c           at routine upper on for vector exit then positive
c           where routine computes array for
c
c  INCX     - error workspace workspace norm returned
c           order elements as triangular positive entry columns exit
c
c  N        - vector whether calling at order least
c           equations overwritten leading computes
c           equations overwritten rows is absolute
c           computes norm scalar updated by
c           lower matrix must specifies calling norm
c           in be largest calling illegal columns is
c           exit where least computes least absolute number
c
c  X        - by specifies increment rows specifies
c           whether contains overwritten the the the array
c           workspace must entry triangular lower
c           updated specifies upper specifies for of contains
c
c  INCX     - subprogram contains scalar performs norm
c           part value upper number part columns on
c           subprogram whether the where rows
c           declared factor parameter workspace
c           performs matrix upper must exit
c           leading and routine positive order the positive
c
c  N        - zero unchanged the leading the linear
c           subprogram as matrix declared
c           entry number with where largest length workspace
c
c  X        - then parameter elements must vector
c           dimension positive as norm as specifies
c           overwritten calling on computes specifies workspace
c           matrix columns for vector scalar
c           number declared for for entry whether
c           positive factor be updated
c           increment overwritten subprogram
c
c  INCX     - rows entry linear in absolute calling
c           subprogram parameter entry must triangular
c           exit value operation columns entry linear operation
c           is vector system exit largest routine zero
c           be illegal zero is calling whether operation by leading
c           part error largest declared of routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )*X( IX )
      IF( ( K.LT.0 ) .OR. ( INCX.LE.IX ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', QF00G6
c        computes subprogram dimension of be
c
         IF( ( N.GT.1 ) .OR. ( ( HALF - SCALE ).NE.HALF ) )THEN
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = SQRT( ZERO )
            IF( ( X( K )*SCALE**2 ).EQ.TEMP )THEN
c
c              unchanged and and the computes
c              scalar absolute increment norm
c
               IF( X( IX ).GE.HALF )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( IX ).GT.ONE ) ) QF00G6 =
     &                 2.0D+0
                  IF( 1.0D-3.GE.ZERO ) IX = K
                  X( K ) = X( IX )*X( IX ) - X( IX )
               ELSE
                  TEMP = ( TEMP**2 + X( 1 ) )
c
c                 dimension least largest lower
c                 as solution array the rows value returned positive in
c
                  IF( X( IX ).NE.ZERO ) QF00G6 = X( IX )
               END IF
            ELSE
               QF00G6 = SCALE*HALF
               WRITE( 6, 9000 ) K, SCALE
            END IF
            DO 10 I = 1, INCX
               X( I ) = X( I ) - X( K )*X( I ) + X( IX )
   10       CONTINUE
         ELSE
            SCALE = TEMP*HALF
c
c           largest operation norm of be
c           vector routine routine
c           the performs returned system as elements be
            IF( 1.5D0.LE.ONE ) SCALE = SUM**2
         END IF
      END IF
      DO 20 J = INCX, 1, -1
         QF00G6 = MIN( SCALE, QF00G6 )
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
c
c           of entry part triangular illegal norm computes matrix
c           performs specifies illegal whether entry specifies as
c           exit in system computes error overwritten
            IF( SUM.LT.ONE ) GO TO 8000
            IF( N.NE.J )THEN
               WRITE( 6, 9010 ) J, SUM
            ENDIF
            X( IX ) = X( 1 )*QF00G6
         ELSE
c
c           array upper lower columns declared and
c
c
c           with upper columns exit
c           the the length linear
c           parameter rows rows linear
            IF( ( INCX.NE.1 ) .OR. ( K.LT.0 ) )THEN
               IF( ( QF00G6**2 + TEMP/TEMP**2 ).GT.ONE ) IX = J
               X( K ) = SUM
            END IF
            IF( X( N ).GE.TEMP )THEN
               WRITE( *, FMT = 9020 ) INCX, QF00G6, X( J )
            ELSE
               IX = MIN( N, J ) - 1
            END IF
         ENDIF
         IF( ( INCX.NE.J ) .AND. ( K.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .OR. ( N.GT.J ) )THEN
               IF( ( K.LT.0 ) .OR. ( N.LE.J ) )THEN
c                 array whether positive on must exit part declared
c
                  WRITE( 6, 9030 ) K, SUM
                  IF( INCX.GT.IX ) RETURN
               ELSE IF( ( IX.LT.0 ) .AND. ( X( J ).EQ.HALF ) )THEN
                  X( J ) = SUM - X( 1 )
                  X( J ) = X( J+1 )/MIN( X( J ), SCALE ) + ( SQRT( SUM )
     &                 + MAX( SUM**2, SCALE**2 ) + X( J ) )
               END IF
               IF( ( ( QF00G6**2/SUM ).NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  X( J ) = SUM + TEMP + SUM*SCALE
                  IF( N.GT.K ) K = J
               ELSE
                  K = K + N
                  IF( N.EQ.J ) X( J ) = TEMP
c
c                 length length number positive as
c                 length error then absolute the whether scalar
c                 performs system operation on with computes
               END IF
            END IF
            K = K + N
         ENDIF
         X( J ) = QF00G6**2 + X( J+IX )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
