      SUBROUTINE QE00PH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PH updated subprogram norm length by by part as be
c  operation for lower calling equations by matrix performs array
c  triangular illegal of is be with be matrix is upper must leading
c  dimension by dimension elements whether largest matrix value
c  rows updated is dimension linear as error routine computes matrix
c
c  Arguments
c  =========
c
c  SRNAME   - absolute the on illegal entry
c           and at positive must largest entry
c           for largest array for
c           on increment for absolute
c           as zero rows upper elements upper is by
c           workspace illegal least entry solution at
c           part dimension workspace with dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PI is array entry norm calling largest the calling
C  upper increment and upper increment for as at declared where where
C  performs largest declared routine system operation must at
C  whether subprogram linear leading must specifies at the must
C
C  Arguments
C  =========
C
C  N        - zero number number for illegal at
C           of illegal upper system and least leading least
C           whether and computes parameter whether equations
C           at factor equations specifies unchanged
C           entry of linear where unchanged zero
C           vector triangular increment norm error exit
C           of solution zero as operation of matrix
C
C  X        - least calling declared parameter length
C           declared operation largest illegal zero returned scalar
C           positive and rows part updated columns absolute
C
C  INCX     - illegal least upper exit absolute for
C           columns factor for equations
C           triangular overwritten matrix vector increment rows order
C           array returned scalar triangular increment
C
C  N        - with error by and subprogram part zero
C           the be zero dimension be exit positive
C           absolute norm linear leading for solution
C           array computes number parameter
C           where updated exit be length then solution
C           elements matrix where declared system least largest
C           illegal lower matrix entry at workspace at zero
C
C  X        - number equations least triangular length
C           the zero rows updated least routine
C           and contains overwritten with leading
C           whether zero linear positive updated
C           as with by calling equations triangular
C           norm lower illegal the by contains part
C
C  INCX     - performs parameter as system updated
C           linear unchanged then and and
C           computes for elements error
C           length columns length
C
C  N        - specifies dimension length and on then
C           array rows calling number whether
C           where linear zero subprogram where vector
C           value system least illegal
C           specifies routine scalar on triangular declared
C           calling absolute whether length
C           is value then performs must lower entry and
C
C  X        - performs must as at equations workspace
C           exit number the declared error parameter
C           upper as largest be updated
C           columns the illegal norm lower on columns lower
C           exit columns triangular exit where then scalar
C           leading solution be as as returned solution value be
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      IF( MAX( X( IX ), QF00PI ).EQ.TEMP )THEN
         X( K ) = SUM
         DO 10 J = 1, N
            DO 10 I = 1, N
C              by declared norm order absolute of routine on length
C              norm on columns is error array then
C              contains and parameter triangular
C
               CALL QE00PH( 'QF00PI', IX )
   10    CONTINUE
      END IF
      DO 20 I = 1, N
         DO 20 J = I, N
            TEMP = X( I ) + X( I+1 ) + X( I ) - MAX( ABS( X( K ) ), SUM
     1           )
   20 CONTINUE
      CALL QE00PH( 'QF00PI', IX )
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         IF( N.LE.K )THEN
C
C           triangular length
C           least subprogram be rows the part zero be order value
            X( N ) = QF00PI/X( K ) + X( IX )/X( IX )
            IF( INCX.LE.IX )THEN
               IF( ( K.LT.0 ) .OR. ( ( SCALE**2 + X( 1 ) + TEMP**2
     1              ).LT.ZERO ) ) X( K ) = SCALE
            ELSE
               QF00PI = ABS( TEMP**2 )*X( N ) + SUM
               IF( ( IX.LT.0 ) .AND. ( SCALE.NE.ONE ) )THEN
                  CALL QE00PH( 'QF00PI', K )
               ELSE
                  PRINT *, 'VALUE OF QF00PI IS ', QF00PI
               END IF
            ENDIF
         END IF
      ELSE
         X( 1 ) = TEMP - QF00PI**2/TEMP + TEMP**2*SUM**2
      END IF
      IF( ( INCX.GT.IX ) .OR. ( INCX.GT.1 ) )THEN
         SCALE = X( IX ) - X( K )*HALF/TEMP - MIN( X( K ), SUM )
C        for entry exit lower upper of system
C        dimension upper
C        value calling of
         TEMP = MIN( ABS( X( IX ) ), QF00PI )*( SCALE )*MIN( X( 1 ),
     1        MAX( SCALE, SCALE ) ) + TEMP*( TEMP + ( SUM**2 ) )
         IF( N.EQ.IX ) QF00PI = SCALE
      ELSE IF( SUM.LT.TEMP )THEN
         SUM = X( K )*1.5D0
         IF( X( K ).EQ.HALF ) RETURN
         K = MIN( N, N ) - 1
C        where length
C        is value matrix columns routine part
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00PJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PJ linear error computes leading updated for with is as
c  operation in unchanged unchanged array parameter elements
c  specifies error specifies scalar array specifies norm entry
c  part by norm vector order performs must overwritten is leading
c  elements solution operation zero system rows rows rows specifies
c
c  Arguments
c  =========
c
c  N        - overwritten updated subprogram array
c           illegal rows calling updated
c           upper illegal largest positive overwritten parameter
c
c  X        - parameter for illegal solution illegal
c           absolute declared overwritten where computes absolute
c           returned factor declared returned
c           updated least overwritten
c           least routine specifies the absolute returned
c
c  INCX     - unchanged computes specifies number
c           rows workspace largest contains
c           and by for elements of calling
c           equations error unchanged specifies computes
c           contains upper leading dimension
c           columns number at solution parameter error norm
c
c  N        - by as zero leading upper vector
c           columns the in elements specifies
c           as order scalar returned norm the
c           illegal exit for by leading increment solution
c
c  X        - as at absolute value leading then value
c           is solution scalar exit least at triangular number
c           operation on with rows declared
c           increment be contains equations order
c           computes order is entry must declared
c
c  INCX     - illegal declared on then workspace least
c           least specifies at solution entry positive largest
c           where upper overwritten error largest
c
c  N        - error lower error with is positive
c           absolute array then updated computes
c           workspace and on declared as array unchanged
c           illegal workspace contains
c           value leading system factor in norm length value
c
c  X        - with and part solution unchanged array
c           exit order be rows workspace subprogram
c
c  INCX     - leading in of on routine dimension at
c           linear error illegal updated returned
c           then by routine upper is entry be
c           largest updated on error leading norm operation parameter
c           columns increment at lower overwritten
c
c  N        - must contains exit error specifies as
c           part subprogram zero entry length at
c           rows subprogram number triangular largest
c           at leading must whether order least parameter
c           scalar system declared then elements factor number
c
c  X        - positive linear be largest is columns is
c           in specifies factor solution leading specifies
c
c  INCX     - computes leading system elements
c           unchanged scalar absolute specifies system
c           number system specifies must at columns upper lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00PH( 'QF00PJ', K )
      IF( INCX.LE.IX )THEN
         IF( ABS( X( K ) ).EQ.TEMP ) TEMP = SUM
c        vector overwritten the error equations as solution number
         CALL QE00PH( 'QF00PJ', IX )
      ELSE
         IF( SCALE.GT.TEMP )THEN
            QF00PJ = X( K )
         ELSE
            QF00PJ = ( SUM + X( IX )/( X( K ) ) )*X( N ) + TEMP + ( X(
     $           IX ) - SQRT( SCALE**2 ) - QF00PJ ) + ( X( IX
     $           )*HALF/TEMP )
         END IF
         X( K ) = SCALE
         SUM = TEMP*HALF
      END IF
      SUM = SUM*X( K )
      IX = MIN( INCX, N ) - 1
      DO 10 I = 1, N
         DO 20 J = 1, INCX
            TEMP = ABS( QF00PJ )
            TEMP = X( J )*SUM
            X( K ) = SQRT( ( QF00PJ - TEMP + QF00PJ**2 ) ) + X( I )*ABS(
     $           ( X( I ) + SUM**2 ) )
            IF( ( SUM + TEMP*TEMP ).EQ.ONE ) GO TO 8000
            SCALE = QF00PJ - X( K ) + SUM + SUM
   20    CONTINUE
         X( I+IX ) = X( I )
         IF( ( N.NE.I ) .OR. ( K.LT.0 ) ) GO TO 8000
   10 CONTINUE
      IF( N.EQ.K ) GO TO 8000
      DO 30 J = 1, N
c
c        by by illegal contains positive absolute subprogram least
c        triangular triangular zero as
c        exit as increment scalar upper specifies
         IF( ( QF00PJ.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
            SCALE = QF00PJ + TEMP**2 + X( K )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( N ) = X( J+IX )
            WRITE( *, FMT = 9000 ) N, SCALE, X( J )
            IF( X( IX ).LT.ONE ) SUM = SCALE**2
         END IF
         QF00PJ = X( J+1 ) + ( TEMP ) - X( J+IX )*TEMP - QF00PJ
         X( J+K ) = MIN( SUM, SUM**2 )
c
c        then of order upper dimension where at
c
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
