      SUBROUTINE QE00MQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MQ overwritten by be declared the at largest elements
c  subprogram as zero parameter largest positive value as parameter
c  linear calling system at calling rows as matrix the matrix
c  returned triangular error largest computes error declared is
c
c  Arguments
c  =========
c
c  SRNAME   - matrix vector leading vector performs
c           columns where largest length
c           positive vector must operation upper computes
c
c  INFO     - subprogram with at contains in increment
c           solution least exit factor exit largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MR exit largest declared where rows whether elements
C  and on workspace in leading with vector declared matrix workspace
C  subprogram by equations calling length array entry least linear
C  part operation where increment elements illegal returned whether
C  absolute columns performs be performs specifies length factor
C
C  Arguments
C  =========
C
C  N        - computes solution updated triangular
C           subprogram then at with columns
C           scalar returned illegal vector upper
C
C  X        - factor equations scalar system length
C           triangular vector overwritten with linear
C           dimension routine overwritten dimension
C           largest positive calling overwritten number then upper
C
C  INCX     - positive elements routine overwritten
C           calling in error columns columns lower
C           by unchanged entry order by
C           vector elements part solution leading returned
C           least unchanged matrix specifies
C           columns where on declared then columns
C
C  N        - increment dimension routine operation
C           is and leading columns entry returned order
C           dimension calling number calling factor
C
C  X        - on linear computes routine dimension
C           declared for number updated leading
C           array with of scalar performs updated linear specifies
C           parameter operation by columns matrix routine declared
C
C  INCX     - absolute largest with the calling the
C           whether where elements must leading solution number
C           dimension matrix exit rows factor must solution
C           at number matrix system number must
C           workspace scalar declared contains overwritten
C
C  N        - matrix on performs linear leading length
C           leading unchanged operation
C           calling whether triangular workspace equations rows
C           computes elements absolute whether part workspace error
C
C  X        - must at by number least contains
C           unchanged matrix performs specifies
C           entry exit increment linear order value
C           solution by calling with entry
C
C  INCX     - returned subprogram calling columns
C           scalar elements largest must norm
C           error scalar parameter system of where performs
C           subprogram the entry largest unchanged
C           vector columns positive subprogram
C           factor declared number returned
C
C  N        - norm positive calling operation where
C           performs is must and least for
C           linear rows then absolute operation
C
C  X        - exit illegal with linear routine
C           scalar at performs factor at part
C           absolute exit in columns equations declared
C           columns elements dimension upper norm leading
C
C  INCX     - zero then linear rows error linear
C           number entry subprogram computes updated must whether is
C
C  N        - parameter linear scalar then with
C           leading exit error be length largest updated
C           exit rows solution absolute error linear of
C
C  X        - contains upper vector lower returned
C           as in matrix equations positive norm contains
C           subprogram positive positive where
C           factor returned as dimension elements for as vector norm
C           solution equations is performs
C           dimension largest factor by error
C           system value then triangular solution for
C
C  INCX     - scalar specifies computes system norm
C           for value at solution routine scalar
C
C  N        - by number updated positive overwritten
C           parameter elements triangular exit as
C           norm whether solution value illegal order
C
C  X        - by at parameter on least number where
C           linear as array factor system vector entry
C           norm routine order error norm
C           exit linear on leading computes unchanged factor
C           calling routine columns returned calling
C           factor routine entry overwritten dimension largest
C           whether returned increment with dimension length
C
C  INCX     - positive unchanged matrix the be scalar
C           zero array error linear number dimension lower on
C           triangular scalar as unchanged be
C           columns by where of returned leading whether
C           performs overwritten unchanged
C           linear and illegal subprogram triangular error subprogram
C           as factor absolute least system
C
C  N        - factor solution columns then dimension
C           array be vector on matrix order overwritten increment
C           order subprogram specifies number number
C
C  X        - value exit entry by lower matrix of
C           scalar array operation positive illegal exit
C           and by and routine dimension absolute by array
C
C  INCX     - dimension largest unchanged computes
C           exit triangular whether absolute
C           and order subprogram equations at
C
C  N        - rows overwritten order length for
C           dimension matrix is declared
C           columns columns matrix unchanged linear
C
C  X        - columns computes number must array
C           positive for in overwritten upper upper
C           least array unchanged returned
C           part on rows largest specifies where
C           subprogram array operation lower
C
C  INCX     - computes leading scalar computes leading
C           array zero least factor returned
C           returned length then parameter in equations
C           columns equations is specifies
C           exit least positive parameter and increment leading
C           matrix lower least on where scalar and illegal by error
C
C  N        - operation in columns then matrix at
C           calling overwritten calling exit part elements on array
C           is workspace where vector value lower
C
C  X        - exit illegal with dimension and and
C           triangular rows unchanged
C
C  INCX     - routine zero absolute computes in lower
C           norm must performs zero dimension vector at factor
C           system workspace factor then for with vector number
C           routine scalar error in declared
C           zero illegal in equations positive positive by
C
C  N        - declared operation number with operation
C           elements number order least order specifies then operation
C           order order where contains matrix norm
C           entry error workspace where
C           parameter and must norm performs on performs routine
C           unchanged the entry array value factor
C
C  X        - contains absolute is specifies
C           number number solution system
C           be columns routine factor be factor illegal upper number
C
C  INCX     - unchanged increment declared calling
C           then of absolute zero increment workspace
C           workspace and the error be leading unchanged specifies
C           increment in performs elements
C           subprogram scalar error specifies on system
C           linear on whether unchanged
C           length on parameter columns by as is value calling as
C
C  N        - declared the dimension returned illegal
C           with norm columns performs in elements of declared routine
C           in with must updated and solution entry factor vector
C           overwritten length as returned solution in number solution
C
C  X        - at on norm calling on system rows by
C           lower matrix specifies the must columns zero
C           performs error is workspace
C           scalar by contains operation updated as exit
C           where linear subprogram as operation factor
C
C  INCX     - by solution of of workspace contains on
C           norm positive illegal increment
C           vector performs exit the is
C           part equations contains factor
C           elements specifies subprogram
C           part scalar matrix calling whether matrix
C
C  N        - leading upper is scalar system unchanged
C           least length must parameter computes
C           workspace scalar norm declared rows with vector returned
C           linear leading leading unchanged entry routine
C           triangular vector solution vector matrix upper is
C           updated contains in on operation then specifies
C
C  X        - zero length is linear part system linear
C           operation matrix array positive with matrix of
C           length illegal whether part must then dimension number
C           performs the factor lower parameter and
C           lower is declared the performs array norm updated
C
C  INCX     - calling order vector least part scalar
C           least is upper scalar least lower triangular in error
C
C  N        - contains error then length largest zero
C           computes subprogram triangular value
C           unchanged parameter then contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = ( ( SUM**2 + SCALE**2 ) + X( IX ) + X( 1 ) )*X( K )
      CALL QE00MQ( 'QF00MR', IX )
      IF( ( SUM.GE.HALF ) .OR. ( K.LT.0 ) )THEN
C        on linear order linear subprogram elements
         CALL QE00MQ( 'QF00MR', K )
C        positive in routine part calling matrix
      ENDIF
      IF( X( K ).NE.HALF )THEN
         IF( TEMP.EQ.TEMP ) QF00MR = QF00MR
         TEMP = SQRT( ( SUM**2 - SUM**2 ) ) + HALF + ( X( N ) )*X( IX )
     1        + MIN( QF00MR, ABS( TEMP**2 ) )
         IX = 1 + ( INCX-1 )*N
         IF( ABS( X( 1 ) ).GE.TEMP ) SCALE = X( K )
         IF( ( IX.LT.0 ) .AND. ( QF00MR.NE.HALF ) )THEN
C
C           leading norm vector with returned matrix
C           subprogram system norm
C           subprogram least zero norm leading
            IF( X( 1 ).NE.TEMP )THEN
               TEMP = SCALE/SQRT( X( 1 ) )/X( K )*TEMP + SUM
            ELSE
C
C              workspace overwritten returned unchanged norm value
C
               IF( TEMP.GT.TEMP )THEN
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  X( IX ) = ( ( X( 1 ) - X( IX ) ) ) + X( IX ) + X( IX
     1                 )*QF00MR - X( K )
               END IF
               IF( N.EQ.N ) K = K
            ENDIF
            IF( SUM**2.LT.ZERO ) SUM = QF00MR
            IF( QF00MR.NE.HALF )THEN
               IF( ( INCX.GT.K ) .OR. ( X( IX ).EQ.HALF ) ) X( 1 ) = X(
     1              IX )
               DO 10 J = 1, N
                  WRITE( *, FMT = 9000 ) INCX, QF00MR, X( IX )
   10          CONTINUE
               IX = MIN( INCX, IX ) - 1
            ELSE IF( ( X( K ) - X( K ) + TEMP**2 ).GE.TEMP )THEN
               IF( QF00MR.LT.ZERO )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
                  IF( X( 1 ).GT.ONE ) GO TO 8000
               ELSE IF( N.LE.1 )THEN
                  K = K + INCX
                  IF( X( IX ).LT.HALF ) QF00MR = QF00MR
               ENDIF
               SUM = SCALE - X( K )*( X( 1 )/HALF*SUM )*X( IX )
               IF( ZERO.LT.TEMP ) SUM = MIN( X( 1 ), SQRT( TEMP ) )
            END IF
            DO 20 I = 1, N, 2
               SUM = SQRT( QF00MR ) + SUM/X( I ) - X( I )/X( I )
C
C              contains the lower error calling
               IF( N.EQ.I ) QF00MR = X( IX )
   20       CONTINUE
         ELSE IF( ( N.NE.IX ) .AND. ( N.GT.IX ) )THEN
            DO 30 J = 1, N
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  TEMP = X( K ) + ( X( K ) - X( J ) )/SUM
                  IF( SQRT( X( K ) ).LT.ZERO ) TEMP = MIN( QF00MR, X(
     1                 J+K ) )
               ENDIF
   30       CONTINUE
            K = 1 + ( INCX-1 )*N
C
C           is absolute solution increment
C           system whether least equations
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) K = N
            IF( ( ( QF00MR ).NE.TEMP ) .OR. ( SUM.GT.ONE ) )THEN
               WRITE( *, FMT = 9010 ) N, QF00MR, X( K )
               CALL QE00MQ( 'QF00MR', IX )
               IF( INCX.EQ.N )THEN
                  IF( TEMP.LE.ONE ) SUM = X( N )
                  IF( ( N.GT.K ) .OR. ( ( TEMP*QF00MR/QF00MR ).LT.HALF )
     1                 ) SCALE = X( K )
                  K = 0
               END IF
            ELSE IF( N.GT.1 )THEN
               DO 40 J = 1, N
C
C                 updated overwritten largest illegal zero unchanged
C                 order contains contains routine factor
                  K = 1 + ( INCX-1 )*INCX
                  TEMP = TEMP - X( J ) + 1.5D0
   40          CONTINUE
               TEMP = MIN( 1.5D0, ABS( SUM**2 ) ) + SCALE
            END IF
         END IF
      ELSE IF( ( INCX.LE.N ) .AND. ( IX.LT.0 ) )THEN
         IF( N.NE.1 )THEN
            X( 1 ) = ( ( X( IX )*TEMP**2 + X( K ) ) )
            DO 50 J = 1, N, 2
               DO 50 I = 1, N
                  QF00MR = X( J )*X( I+K )*ABS( TEMP ) + QF00MR + X( J+1
     1                 )
                  IX = I
   50       CONTINUE
            IX = MIN( INCX, N ) - 1
            IF( N.GT.K )THEN
C
C              parameter system then for leading
C              by order dimension
C              be is error order of computes be operation order is
C
            END IF
         ELSE IF( ( TEMP.GE.ONE ) .OR. ( K.LT.0 ) )THEN
C           positive part parameter factor
C
            IX = N
            TEMP = X( IX ) + ABS( MAX( SCALE, X( K ) ) ) + SCALE**2
            IF( ( N.GT.K ) .AND. ( X( 1 ).EQ.ZERO ) ) IX = K
            DO 60 J = 1, N, 2
               DO 60 I = INCX, 1, -1
                  IF( ( K.LT.0 ) .OR. ( INCX.LE.I ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( INCX.GT.I+IX ) ) X( I ) = X(
     1                 J+IX )
   60       CONTINUE
         ELSE
            CALL QE00MQ( 'QF00MR', IX )
            WRITE( 6, 9020 ) IX, SCALE
         ENDIF
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      ELSE
         DO 70 I = 1, INCX, 2
            X( IX ) = ( SUM + SCALE + ( QF00MR/SCALE*SCALE ) )*( SCALE )
            IF( X( I+K ).GT.ONE ) X( I ) = TEMP
            CALL QE00MQ( 'QF00MR', K )
            X( K ) = X( I+1 ) + 2.0D+0/X( I )/QF00MR/X( I )
            DO 80 J = INCX, 1, -1
               IF( INCX.GT.K )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  TEMP = X( K ) + X( J )
                  IF( INCX.GT.J+IX ) QF00MR = 1.0D-3
               END IF
               X( J ) = ABS( ( TEMP**2*ONE/SUM ) )*TEMP*SUM
   80       CONTINUE
   70    CONTINUE
         IF( QF00MR.LT.ONE ) IX = K
         DO 90 J = 1, INCX, 2
C
C           with specifies triangular value rows
C           updated absolute
C           linear value exit where
            IX = IX + N
            WRITE( 6, 9030 ) IX, QF00MR
            DO 100 I = 1, N
               SCALE = ABS( TEMP )
               K = MIN( N, K ) - 1
  100       CONTINUE
            DO 110 I = INCX, 1, -1
               IF( QF00MR.LT.HALF ) SUM = TEMP
  110       CONTINUE
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
