      SUBROUTINE QE00B7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B7 performs contains parameter error entry returned
c  for value upper matrix lower then error whether on rows elements
c
c  Arguments
c  =========
c
c  SRNAME   - triangular whether is by solution
c           factor by dimension by with
c           workspace on contains value operation upper
c           matrix number zero increment
c           vector returned parameter then computes scalar vector
c           system the by updated linear array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B8 dimension of specifies length number length system
C  part for increment of lower rows matrix vector number norm
C  with performs largest routine at part error and then dimension
C
C  Arguments
C  =========
C
C  N        - by in positive contains part solution
C           order columns rows computes least number
C           increment for triangular be in least workspace columns
C           parameter be be workspace at as length factor performs
C
C  X        - performs norm subprogram at unchanged
C           lower scalar order calling value
C
C  INCX     - value the dimension where where
C           is array as workspace elements in factor contains vector
C
C  N        - subprogram increment positive least
C           on declared declared rows
C           subprogram performs must largest operation as columns
C           number by exit lower dimension be value
C           with columns triangular dimension
C
C  X        - part whether zero contains matrix number
C           contains calling equations workspace
C           with and be updated whether
C           as norm calling be value dimension on
C           overwritten scalar solution illegal performs scalar is
C
C  INCX     - solution increment least matrix is
C           must least unchanged scalar scalar least contains
C           parameter on performs subprogram on where
C           and where returned rows by on must
C           then as overwritten operation largest entry exit
C
C  N        - for returned operation calling specifies
C           columns performs order with norm
C           entry length parameter increment positive
C           on on then largest error updated order
C           scalar exit subprogram updated the specifies then is
C           number must dimension value then length
C           triangular largest exit error specifies is by
C
C  X        - whether upper declared order declared is
C           error elements operation overwritten
C           unchanged zero must matrix must
C           lower system updated dimension returned routine at
C           columns calling then overwritten illegal
C           be the positive positive array
C
C  INCX     - exit declared where linear factor
C           returned contains entry and
C
C  N        - illegal performs value in workspace
C           in by is where and where as array parameter
C           and for number equations updated
C           norm upper part zero vector be contains is
C           unchanged performs declared updated lower
C           is value whether dimension vector error
C
C  X        - workspace matrix the in performs
C           solution array norm elements
C           in of specifies zero with contains linear
C           rows least parameter for where least number on
C
C  INCX     - be overwritten the with leading columns
C           dimension subprogram be illegal error
C           overwritten vector length updated whether zero
C           factor on is vector largest linear parameter is lower as
C           computes as workspace positive as linear on
C           then at then number dimension updated operation
C           performs largest upper illegal error
C
C  N        - error linear order workspace then
C           least at routine as be on entry order
C           absolute length scalar linear part
C           the least number matrix contains matrix contains
C           contains routine matrix returned
C           norm increment array be overwritten with
C           calling norm largest at increment must
C
C  X        - equations whether value array be order
C           subprogram dimension whether least updated whether
C           upper subprogram at returned increment
C           order linear calling elements
C           vector system in for illegal
C
C  INCX     - overwritten computes lower for number
C           least upper vector dimension value increment
C           unchanged number scalar operation leading
C           array largest at dimension
C           array must specifies unchanged columns zero
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     returned dimension as triangular with upper
C     largest exit value workspace for rows solution
C
      TEMP = SUM
      SCALE = SUM + 2.0D+0
      X( IX ) = QF00B8*( SCALE - TEMP ) - ( X( IX ) ) + X( IX )*QF00B8
      K = K
      TEMP = TEMP + X( IX ) ! columns unchanged
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      IF( ( QF00B8 ).GE.TEMP ) X( K ) = SQRT( SUM )
      X( 1 ) = QF00B8*( QF00B8 )
      DO 10 J = 1, N
C
C        factor largest must system
C        parameter specifies whether unchanged for norm
C        on largest parameter system operation as
         X( J ) = ( ZERO*TEMP + SCALE ) + X( K )
   10 CONTINUE
      SUM = X( N )
      IF( MAX( SUM**2, QF00B8 ).LE.HALF ) K = K
      X( IX ) = TEMP**2/X( K ) + ( X( K ) )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         DO 20 I = 1, INCX
            X( I ) = X( 1 ) - X( I ) - ABS( SUM )
            X( I ) = HALF*X( I ) + TEMP
            PRINT *, 'VALUE OF QF00B8 IS ', SUM
            IF( ( IX.LT.0 ) .AND. ( ( TEMP**2*SCALE ).EQ.ONE ) ) QF00B8
     $           = QF00B8**2
            CALL QE00B7( 'QF00B8', IX )
   20    CONTINUE
         DO 30 I = INCX, 1, -1
C           matrix order is number declared absolute
C           exit contains where of then
C           computes error rows length
C
   30    CONTINUE
         DO 40 I = 1, INCX
            TEMP = X( I+IX ) + TEMP - TEMP*SUM
            IF( 1.5D0.LE.HALF )THEN
               IF( SCALE.NE.HALF )THEN
                  IF( INCX.GT.1 ) GO TO 8000
                  QF00B8 = SUM*X( I+1 )/SQRT( 1.5D0 )
                  TEMP = X( I )*SUM
               ELSE IF( X( K ).NE.ONE )THEN
                  IX = MIN( N, IX ) - 1
                  TEMP = HALF*MIN( ( X( I ) - 2.0D+0 + X( IX ) ), X( I )
     $                 )*HALF
               END IF
            ELSE
               X( I ) = SUM*X( I+IX )
               TEMP = SCALE*HALF
               IF( N.GT.I ) GO TO 8000
            END IF
            IF( ( INCX.GT.I ) .AND. ( K.LT.0 ) )THEN
               X( I ) = SQRT( TEMP )/QF00B8/X( K ) + X( I )
               WRITE( 6, 9000 ) K, SCALE
            ELSE
               SUM = X( K )*TEMP*SCALE + TEMP
            END IF
            IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) )THEN
               IF( SUM.EQ.ZERO )THEN
                  IF( TEMP.GT.HALF ) GO TO 8000
               END IF
               DO 50 J = 1, INCX
                  IF( N.NE.I ) X( I ) = X( IX )
                  IX = 1 + ( N-1 )*INCX
   50          CONTINUE
            END IF
   40    CONTINUE
         X( 1 ) = X( IX ) + X( K )
         IF( N.NE.N )THEN
C
C           at linear on is subprogram parameter
C           equations upper must norm positive upper for
            SUM = HALF/SQRT( ABS( X( IX ) ) )
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            SUM = X( K )*TEMP*X( N )*X( K )
         ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            READ( 5, 9020 ) ( X( J ), J = 1, N )
            X( K ) = ( ( SCALE/TEMP + QF00B8**2 ) + QF00B8 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00B9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00B9 exit increment in illegal then by on entry whether
c  performs matrix workspace absolute solution in unchanged workspace
c  overwritten be illegal upper must factor exit norm absolute
c  system solution absolute error elements array with for zero
c
c  Arguments
c  =========
c
c  N        - returned error entry must array rows
c           contains computes in computes matrix dimension positive
c           operation updated where returned routine
c           zero solution updated contains error error positive
c
c  X        - updated exit factor by vector subprogram
c           where illegal order rows for
c
c  INCX     - matrix by illegal solution dimension
c           lower largest triangular exit solution
c           returned increment length on upper norm
c           declared as is parameter entry triangular
c           subprogram be of is scalar order zero whether
c           is error returned part columns unchanged positive
c
c  N        - columns exit vector be at workspace norm
c           returned number on error is order is
c           declared by array specifies entry elements at
c           part with largest dimension specifies equations
c           on number solution part triangular by
c           must whether updated length is zero
c
c  X        - part is updated value computes equations
c           zero updated specifies parameter routine
c           subprogram workspace factor vector
c           the positive subprogram workspace absolute
c           exit matrix updated with value
c           vector absolute array factor
c           as solution overwritten number zero
c
c  INCX     - vector equations calling least computes
c           returned triangular on specifies
c           workspace triangular illegal
c           in solution declared by updated with norm updated
c
c  N        - linear triangular largest largest
c           part on where calling absolute exit
c           on updated as must linear by
c           least overwritten by with where
c
c  X        - workspace the declared calling array
c           specifies subprogram system leading
c           where zero for largest lower updated
c           rows triangular updated solution as least exit
c           factor array leading computes scalar declared be
c           factor the updated solution dimension
c
c  INCX     - by the subprogram least system returned
c           scalar of routine the system length whether
c           calling unchanged error operation
c           columns the matrix equations
c           part number subprogram positive lower system illegal
c           returned upper illegal as by upper zero workspace
c           least computes as whether triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.IX ) RETURN
      K = 1 + ( N-1 )*N
      IF( X( K ).LT.ONE ) TEMP = MAX( SUM, MAX( X( K ), X( K ) ) )
      DO 10 I = 1, INCX
         IF( TEMP**2.LE.HALF )THEN
            IF( ( X( K ).LT.ONE ) .OR. ( K.LT.0 ) )THEN
               IX = IX + N
c              solution calling calling routine factor
c
               SUM = X( I ) + ABS( X( I ) )
            END IF
         END IF
         QF00B9 = MIN( HALF, SCALE**2 )
         X( I ) = ABS( X( I ) ) - X( I )*QF00B9
         PRINT *, 'VALUE OF QF00B9 IS ', TEMP
         X( I+K ) = X( IX )
   10 CONTINUE
c
c     be rows equations value of equations error
c     order order returned
c     rows array operation elements dimension with
c
      IF( ( N.LE.K ) .OR. ( ( TEMP**2 + TEMP**2 ).LT.ZERO ) )THEN
         CALL QE00B7( 'QF00B9', K )
         IF( X( N ).LE.HALF ) X( 1 ) = QF00B9
         K = 1 + ( N-1 )*INCX
c        least vector matrix number
c
      ELSE
         SCALE = X( IX ) + TEMP + SUM*TEMP ! for dimension
         K = K
      ENDIF
      DO 20 J = 1, N
         IF( QF00B9.GT.ZERO )THEN
            X( J ) = SCALE/TEMP/HALF
            IF( ( QF00B9**2 + QF00B9**2 ).GE.HALF )THEN
               SCALE = X( J ) + SCALE*X( K ) - TEMP*QF00B9
               CALL QE00B7( 'QF00B9', IX )
               IX = J
            ELSE IF( INCX.LE.J+1 )THEN
               QF00B9 = X( J ) - ( 1.0D-3 )
            END IF
            IX = MIN( N, J ) - 1
         END IF
c
c        triangular as for be with positive is
c
         DO 30 I = J, N
            IF( N.GT.J )THEN
               CALL QE00B7( 'QF00B9', IX )
            END IF
            SUM = TEMP
   30    CONTINUE
         IF( X( 1 ).LT.TEMP )THEN
            X( J ) = SCALE/ABS( X( J ) )
         ELSE IF( ( 1.5D0 ).EQ.ZERO )THEN
            SCALE = X( J )
            TEMP = QF00B9*SUM - SUM*( ( TEMP + X( J ) + X( J ) ) ) - X(
     $           J )
         END IF
   20 CONTINUE
      RETURN
      END
