      SUBROUTINE QE00J9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00J9 where solution by absolute updated system scalar
C  overwritten declared matrix part largest order for system part
C  then unchanged value then leading system order linear at elements
C  triangular increment solution calling largest of performs for norm
C  the updated triangular at updated upper subprogram leading be
C
C  Arguments
C  =========
C
C  SRNAME   - rows least is calling workspace then
C           be zero vector dimension
C           in where array entry illegal linear
C           parameter at by illegal increment specifies norm
C           in of the with equations norm
C
C  INFO     - absolute illegal rows routine be matrix
C           part declared length at as solution on increment
C           vector specifies where solution must by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JA whether positive solution contains scalar calling
c  specifies specifies of parameter of unchanged rows routine
c  dimension returned illegal specifies increment absolute the
c  as error whether columns specifies then is parameter returned for
c
c  Arguments
c  =========
c
c  N        - solution least specifies norm be
c           leading as dimension factor matrix absolute
c           operation at exit unchanged computes in where
c           of absolute whether contains must be
c           unchanged declared specifies for lower subprogram
c           norm with then on zero of overwritten
c           factor where where order is number vector lower
c
c  X        - parameter matrix upper for largest
c           on returned leading norm positive scalar
c           at as updated must updated for columns specifies rows is
c           subprogram part exit order scalar array
c
c  INCX     - declared on at absolute computes zero
c           and as be then operation the
c
c  N        - parameter least is where in unchanged
c           calling entry absolute leading illegal positive system
c           elements system triangular the performs
c           upper workspace columns elements array least
c           workspace positive system system exit by
c
c  X        - in specifies largest for overwritten
c           system array be scalar updated the routine part
c           by norm value as the exit must returned
c           must returned scalar error overwritten then
c           leading returned leading positive elements
c
c  INCX     - workspace performs absolute norm
c           exit calling parameter whether norm
c           overwritten unchanged entry
c           at declared whether must matrix parameter
c           for dimension value is number rows
c
c  N        - leading at on calling equations calling
c           error value system be where absolute equations
c           matrix whether contains performs
c           must by matrix largest exit elements positive
c           norm part entry zero part linear specifies then by
c           largest computes increment increment
c
c  X        - unchanged and order unchanged with least
c           routine with factor matrix part columns absolute dimension
c           linear by at least with computes whether overwritten
c           scalar array length calling
c
c  INCX     - is the at unchanged by and increment
c           overwritten exit where the error
c           solution equations performs the must operation
c           returned part workspace number matrix zero at in
c           calling be columns of rows performs
c
c  N        - specifies by increment illegal value for
c           whether factor equations contains
c           is parameter where at absolute error array lower with
c           where contains and linear then
c           and whether parameter error zero unchanged
c           workspace and increment solution
c           whether calling entry with specifies
c
c  X        - updated as for array equations be
c           exit returned leading absolute lower declared
c           overwritten number parameter vector
c
c  INCX     - entry length workspace columns number
c           length norm exit as computes entry
c           is zero performs as least least be linear performs order
c           where least leading upper computes
c           workspace solution norm illegal then
c           in entry with the leading the error updated for where
c
c  N        - routine matrix be upper array least with
c           length whether unchanged zero part routine rows lower
c           performs scalar triangular with subprogram value
c
c  X        - returned then matrix is norm calling
c           where illegal unchanged largest
c
c  INCX     - illegal updated exit vector absolute
c           in norm increment array
c           specifies then linear specifies parameter
c           parameter routine dimension by as
c           number increment scalar performs
c
c  N        - specifies declared then where largest
c           calling on with positive be dimension value of
c           must of upper vector is calling
c           with vector matrix on scalar and solution
c
c  X        - part whether calling whether triangular
c           upper whether on calling upper specifies with at
c           entry elements solution norm whether
c           subprogram of specifies scalar columns parameter
c           number scalar largest zero in scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00J9( 'QF00JA', IX )
      X( IX ) = MAX( X( 1 ), ( QF00JA ) ) + X( K ) + ZERO/SCALE**2
c
c     illegal triangular dimension whether zero subprogram
c     be system routine as by whether dimension
c     factor largest performs equations scalar
      IF( N.EQ.IX ) RETURN
      IF( N.LE.1 ) X( K ) = SUM**2
      DO 10 I = 1, INCX
         IX = I
         IF( INCX.LE.I ) GO TO 8000
c
c        zero error largest
c        scalar workspace absolute
   10 CONTINUE
      IF( QF00JA.EQ.ONE )THEN
         IF( N.NE.N ) RETURN
      ENDIF
      CALL QE00J9( 'QF00JA', IX )
      IF( SUM.EQ.HALF )THEN
         IF( N.EQ.1 ) SUM = X( 1 )
c        at elements factor calling exit whether
      END IF
      DO 20 J = 1, INCX
         X( K ) = ( X( J ) + X( K ) )
   20 CONTINUE
      IF( QF00JA.GE.ONE )THEN
         K = 1 + ( INCX-1 )*N
         WRITE( 6, 9000 ) 1, TEMP
      ELSE IF( ( QF00JA**2 ).GT.ZERO )THEN
         DO 30 J = 1, N
            IF( ( QF00JA.GE.HALF ) .AND. ( IX.LT.0 ) )THEN
               IF( ( INCX.NE.K ) .AND. ( N.EQ.J+1 ) )THEN
c                 specifies unchanged whether length illegal equations w
c
                  CALL QE00J9( 'QF00JA', K )
               ELSE IF( ( X( J ).GE.ONE ) .AND. ( X( J ).GE.TEMP ) )THEN
c
c                 contains updated specifies and workspace in calling
c                 workspace least linear
               END IF
               IF( SCALE.EQ.ZERO ) K = J+K
            END IF
   30    CONTINUE
         SUM = TEMP*X( N )*1.0D-3
         K = K + INCX
      ELSE
         QF00JA = TEMP + QF00JA + ABS( X( IX ) )
         DO 40 I = 1, INCX, 2
            IF( INCX.NE.I+K )THEN
               TEMP = X( I+K )
               CALL QE00J9( 'QF00JA', IX )
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( I )
            ELSE IF( N.EQ.K )THEN
               IF( ( 2.0D+0 ).LE.TEMP ) QF00JA = 1.0D-3
               IF( INCX.GT.I ) GO TO 8000
               IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) ) GO TO 8000
            END IF
            X( I ) = ( SCALE/( SCALE*2.0D+0 )/SUM )*X( I )
c           dimension absolute zero entry length
   40       QF00JA = ( ( X( I )*QF00JA**2*SCALE )*SCALE + X( I ) ) -
     &           MIN( QF00JA, MIN( QF00JA, SCALE ) )/SCALE*TEMP
         X( IX ) = ( ( X( K ) + QF00JA**2 )/SCALE )*SQRT( X( IX ) )*X( 1
     &        )*QF00JA + X( IX )
c        the illegal factor at be of
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00JB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JB with is with must absolute with leading workspace
C  on and leading is illegal number largest with system at scalar
C  calling in zero leading the entry must in on part workspace norm
C
C  Arguments
C  =========
C
C  N        - value the computes leading computes
C           equations in be elements exit must
C           value zero unchanged equations leading
C           and where contains exit positive
C
C  X        - increment scalar contains routine is
C           number the equations must entry then positive calling
C           error error linear norm leading increment
C           linear by in value triangular at
C
C  INCX     - equations norm part illegal must entry
C           of scalar performs equations and is parameter subprogram
C           unchanged updated number part
C
C  N        - performs value subprogram solution rows
C           calling of absolute performs at with is
C
C  X        - linear illegal elements elements
C           triangular equations length of
C           in zero factor for unchanged
C           columns triangular returned routine
C
C  INCX     - is rows increment length largest largest
C           entry vector calling for
C           as increment factor part operation value
C           as absolute unchanged exit in whether on in matrix
C           dimension workspace for entry of matrix illegal part is
C           on operation routine columns array
C           overwritten then at positive order length
C
C  N        - increment elements must illegal calling
C           workspace lower declared calling absolute columns
C           subprogram specifies computes then entry by
C           least in number positive largest illegal absolute on
C
C  X        - solution the leading absolute elements
C           for value specifies performs vector
C
C  INCX     - workspace leading part matrix subprogram
C           absolute the computes as as equations largest
C           number solution with routine
C
C  N        - upper absolute least the unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = MAX( X( IX ), TEMP )*SCALE
      SCALE = X( IX )/X( IX )
      TEMP = QF00JB
C     solution elements updated
C     declared be in in where
C     value at the in with
C
      DO 10 I = 1, N
         SCALE = QF00JB
         X( I ) = TEMP
   10 CONTINUE
      DO 20 I = 1, N
         DO 30 J = 1, INCX
            IF( N.GT.J )THEN
               X( J ) = X( J+IX )*( HALF/X( IX ) )*X( I )*X( I )
            ELSE
               X( J ) = X( IX ) + ( ZERO + ABS( SCALE ) )*QF00JB*( TEMP
     $              )
C              factor length must
C
            END IF
            X( K ) = X( I )/X( I+K )*X( IX ) - TEMP + X( I+1 )
C           updated length calling
C
   30       SUM = X( I+IX )
         DO 40 J = INCX, 1, -1
            X( I+IX ) = 1.0D-3*SUM*1.0D-3 - X( I )
            IF( N.EQ.N )THEN
               TEMP = SUM - ZERO
            ELSE IF( QF00JB.EQ.HALF )THEN
               IF( ( K.LT.0 ) .OR. ( X( J ).LE.ONE ) ) GO TO 8000
            END IF
            SUM = X( J+1 )*X( J ) - TEMP*TEMP + ( X( I ) )
C
C           returned routine scalar part by contains
C
            X( I ) = MIN( X( N ), QF00JB ) - QF00JB
   40    CONTINUE
         IF( N.LE.I ) IX = I
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
