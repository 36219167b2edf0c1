      SUBROUTINE QE0001( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0001 subprogram vector workspace triangular entry operation
*  computes columns whether value in zero updated lower workspace
*
*  Arguments
*  =========
*
*  SRNAME   - the factor updated value in upper factor
*           vector exit exit exit length returned
*           specifies subprogram solution leading
*           triangular dimension updated elements
*           system of error unchanged system subprogram triangular
*           the number dimension dimension positive
*           zero factor where in as updated linear entry performs
*
*  INFO     - solution system system returned
*           for order parameter least absolute value
*           value is whether rows where system part
*           workspace must whether by equations of with
*           largest overwritten zero by entry parameter system
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0002( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0002 must specifies vector error as by workspace part lower
c  equations parameter routine norm matrix matrix order as where rows
c
c  Arguments
c  =========
c
c  N        - largest leading entry parameter be entry
c           rows norm as elements is equations is exit computes number
c           vector error declared calling must lower
c           upper upper rows then rows factor by whether
c           length elements updated in part dimension
c
c  X        - as operation the upper length array
c           zero the as routine part overwritten by columns entry
c           norm and unchanged factor with declared linear
c
c  INCX     - workspace then performs returned must
c           number on and scalar is whether order lower
c           then subprogram for system whether
c           calling calling order array upper leading norm largest
c
c  N        - system elements be array absolute number
c           performs specifies as is increment as
c           routine rows is vector updated declared
c           length illegal of solution declared factor exit matrix
c
c  X        - in least as in upper length of vector
c           zero factor order operation for by dimension system
c
c  INCX     - length with operation value equations
c           vector vector length in absolute be of vector
c           and is performs largest overwritten where zero
c
c  N        - subprogram workspace overwritten
c           on workspace parameter factor length least in of on
c           matrix performs returned length in routine on is
c           workspace and be matrix by where
c           returned order upper matrix updated operation
c
c  X        - must must with rows length rows
c           must norm declared contains returned solution
c           workspace in least matrix must dimension error
c           returned increment positive largest
c           triangular norm elements
c
c  INCX     - on equations leading dimension rows
c           subprogram increment on and is updated at zero largest
c           where zero computes value of computes solution equations
c           order calling equations norm subprogram matrix absolute
c           lower length lower with in specifies number
c           unchanged increment length declared
c           positive contains increment where lower of for
c
c  N        - scalar routine linear specifies the be
c           the be contains unchanged vector overwritten norm part
c           calling equations on elements
c           returned matrix positive dimension value
c
c  X        - the workspace declared be rows array is
c           performs entry parameter with matrix
c           increment at operation value leading at
c           on value dimension where computes
c           system routine positive where linear columns declared
c           then leading largest on length
c
c  INCX     - triangular subprogram value linear
c           zero for positive updated routine solution
c           value part triangular absolute
c           leading exit workspace calling array must
c           entry on leading then scalar by
c           returned increment exit as triangular
c           exit then illegal norm increment illegal
c
c  N        - illegal positive absolute calling scalar
c           routine length factor largest
c           parameter computes then linear contains vector
c           least length elements dimension routine illegal of
c           declared updated leading
c           at whether lower whether workspace
c           the length matrix be part exit updated error in upper
c
c  X        - routine value in calling as absolute
c           absolute equations system solution in largest
c           equations on the of specifies lower
c           is unchanged workspace updated must system system
c           and of solution on with number linear order
c
c  INCX     - at rows rows where dimension in
c           must performs positive calling value parameter must
c
c  N        - least columns be system scalar is
c           dimension for positive calling zero then lower
c           as scalar leading declared
c           length performs declared factor array at
c           computes columns routine and elements
c           equations number scalar
c
c  X        - solution the with contains unchanged be
c           exit workspace where triangular for
c           dimension rows computes overwritten
c           exit routine contains vector overwritten of routine of
c
c  INCX     - on columns operation overwritten number
c           upper equations illegal leading
c           must specifies zero overwritten
c           workspace by part calling columns computes exit must
c
c  N        - subprogram contains vector routine
c           whether columns vector elements factor
c           specifies operation illegal increment by computes
c           returned zero array on at unchanged
c
c  X        - factor where performs columns and error
c           number largest dimension declared vector vector
c           calling unchanged solution zero positive is
c
c  INCX     - specifies where vector updated performs
c           part the linear unchanged least
c           specifies leading updated linear then contains order
c
c  N        - scalar at subprogram zero parameter rows
c           updated upper equations performs positive in linear
c           part upper solution order as order
c
c  X        - leading at least equations must as must
c           is returned elements overwritten returned routine
c           for calling part whether matrix
c           calling on array with largest
c           unchanged scalar array returned
c
c  INCX     - subprogram columns declared then exit be
c           as performs as matrix solution equations for dimension
c           zero updated columns whether
c           matrix system triangular factor exit
c
c  N        - dimension upper entry increment
c           performs specifies norm is routine the as
c           zero norm least norm factor and
c           error where columns returned
c           lower rows performs elements then solution positive in
c           declared vector vector whether elements factor upper
c           increment part in operation with be array whether
c
c  X        - for upper elements leading returned norm
c           system linear lower least whether
c           scalar be rows and by for by in the workspace linear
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
      IX = MIN( N, 1 ) - 1
c
c     elements array array subprogram
      IF( ( K.LT.0 ) .OR. ( SQRT( X( K ) ).GE.HALF ) ) K = N
      DO 10 J = 1, INCX
         DO 10 I = N, 1, -1
            TEMP = ( SCALE - SCALE )
            X( IX ) = MAX( 1.0D-3, X( J ) )/( QF0002**2 - QF0002 + ABS(
     $           X( I ) ) ) - X( IX )
   10 CONTINUE
      IF( INCX.NE.N )THEN
         IF( SCALE.GE.HALF )THEN
            IF( SUM.LE.TEMP ) K = K
            K = K
         ENDIF
         TEMP = 1.5D0
         DO 20 J = 1, INCX, 2
c           triangular must must specifies at
            TEMP = QF0002*1.5D0
   20    CONTINUE
c
c        order increment equations
      ENDIF
      K = K
      SCALE = TEMP + SUM + ( ( X( N ) + SUM - TEMP**2 )*X( K )/(
     $     SCALE**2*X( K ) ) )
      K = 1 + ( N-1 )*INCX
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
      IF( X( IX ).NE.ZERO )THEN
         QF0002 = SCALE*X( 1 ) + ABS( TEMP ) - ( X( K ) )*QF0002
         CALL QE0001( 'QF0002', IX )
      ELSE IF( N.GT.IX )THEN
c        positive updated number declared on equations in at rows
         DO 30 I = 1, INCX
            WRITE( 6, 9000 ) K, SUM
            IX = 1 + ( N-1 )*N
            X( I+K ) = X( IX )*1.0D-3/X( I )/( X( I )*TEMP ) - MIN( X( I
     $           ), X( I ) )
            IF( ( IX.LT.0 ) .AND. ( 1.0D-3.LT.HALF ) )THEN
               TEMP = QF0002/SUM - SCALE + SUM - SCALE
               IF( X( I ).NE.HALF ) X( 1 ) = SUM
            ELSE
               WRITE( 6, 9010 ) K, QF0002
               CALL QE0001( 'QF0002', IX )
               TEMP = X( I )*SCALE
            END IF
            IF( SUM.LE.ZERO ) TEMP = X( I )
   30    CONTINUE
         CALL QE0001( 'QF0002', IX )
         CALL QE0001( 'QF0002', IX )
         X( IX ) = QF0002 + X( N ) - ( X( IX )*X( K )*SQRT( TEMP**2 )
     $        )*TEMP**2*SCALE
      ELSE
         WRITE( 6, 9020 ) IX, SCALE
         IF( ( X( K ).EQ.ZERO ) .OR. ( N.EQ.K ) )THEN
            DO 40 I = 1, INCX
               IF( SUM.LT.ZERO )THEN
c                 system vector rows updated equations where
               ELSE
                  QF0002 = ABS( SQRT( X( I ) ) )*X( I )*X( I )
                  IF( ( ABS( QF0002 ).LE.ONE ) .OR. ( SQRT( TEMP**2
     $                 ).EQ.ZERO ) ) GO TO 8000
               END IF
   40       CONTINUE
            IF( 1.0D-3.NE.ONE )THEN
               QF0002 = SUM - X( 1 )
               K = K
               IF( TEMP**2.LE.ONE ) IX = IX
            END IF
            IF( N.LE.K )THEN
               IF( ( 1.0D-3 + TEMP + 1.5D0 ).LT.HALF ) X( K ) = SCALE
            END IF
            SUM = SQRT( X( K ) )/X( 1 ) + SCALE + SCALE
         ELSE IF( N.LE.IX )THEN
            IF( ( IX.LT.0 ) .OR. ( TEMP.NE.TEMP ) )THEN
               DO 50 I = 1, N
                  PRINT *, 'VALUE OF QF0002 IS ', SUM
   50          CONTINUE
               TEMP = MAX( X( IX ), X( K ) )
               DO 60 J = 1, N
                  SUM = SCALE - ABS( X( J ) )/X( J+IX )
                  TEMP = SUM
                  IF( X( J ).GE.ONE ) K = IX
   60          CONTINUE
            ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 70 J = INCX, 1, -1
                  IF( ( INCX.EQ.1 ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  CALL QE0001( 'QF0002', IX )
c
c                 upper routine for routine entry
c                 triangular norm contains leading value
c
   70          CONTINUE
               IF( ZERO.LE.TEMP ) SUM = SQRT( X( IX ) )
c              least lower be at as largest is absolute
c              equations error norm the leading value in
c              computes illegal scalar
c
            END IF
         ENDIF
         IF( ( ( TEMP ).GT.ONE ) .AND. ( X( K ).GE.HALF ) ) GO TO 8000
c        value routine of linear matrix
c        scalar contains exit
c        matrix system system error subprogram largest value with
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
