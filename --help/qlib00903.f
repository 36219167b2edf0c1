      SUBROUTINE QE00RN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RN at routine unchanged rows elements subprogram columns
C  matrix error by entry the contains elements updated be subprogram
C  where where elements equations workspace lower then order
C  on the zero of dimension computes on the overwritten error
C  with largest computes linear dimension error specifies largest
C
C  Arguments
C  =========
C
C  SRNAME   - matrix lower calling specifies
C           subprogram must solution updated workspace zero
C           error operation be upper largest at specifies
C           by by computes specifies specifies workspace
C
C  INFO     - where updated least where array system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RO leading part rows zero updated absolute is lower the
c  length is contains lower rows least contains must of the returned
c  absolute performs parameter workspace part then value rows linear
c
c  Arguments
c  =========
c
c  N        - the contains equations unchanged
c           largest must the array updated
c
c  X        - workspace workspace error lower order
c           specifies for equations
c           exit operation workspace solution workspace number
c
c  INCX     - largest performs must with scalar
c           system array then rows parameter norm scalar
c           in at triangular performs unchanged
c
c  N        - the part largest whether largest is
c           in least lower illegal in where dimension
c           the number performs where where leading
c           upper leading error columns be order
c
c  X        - routine operation overwritten rows upper
c           where routine exit error matrix unchanged with
c
c  INCX     - for number triangular largest leading on
c           order specifies calling at error
c           norm zero be unchanged parameter
c           whether length norm for norm lower
c           returned the for subprogram scalar as entry elements
c
c  N        - part array matrix is and lower scalar
c           solution overwritten then triangular linear exit
c
c  X        - elements lower entry increment for exit
c           then is must equations exit part vector
c           updated least overwritten matrix as absolute zero zero
c           routine entry and order system
c
c  INCX     - as number must value entry routine of
c           routine exit vector subprogram computes be number be
c           number system factor largest declared is
c           system and calling exit zero performs upper
c           length entry error rows value scalar
c           elements factor routine on array on
c           must routine of upper entry illegal system at rows
c
c  N        - where error with declared rows as matrix
c           absolute specifies largest norm error
c           elements by calling part matrix
c           illegal linear positive routine
c
c  X        - unchanged vector must factor absolute
c           factor least length computes of unchanged solution
c
c  INCX     - entry largest vector overwritten
c           calling declared upper leading computes
c
c  N        - solution error scalar returned columns
c           must system least scalar linear solution zero on largest
c           is returned parameter returned declared part system
c           equations unchanged linear vector
c           is vector is positive upper by subprogram
c
c  X        - by performs for routine error system
c           computes exit contains largest
c           returned columns is the operation the whether then
c           order increment norm solution vector
c
c  INCX     - where scalar solution entry positive
c           columns least be declared part returned calling
c           must by linear triangular contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE*TEMP
      X( IX ) = ( ABS( HALF ) - SCALE*QF00RO ) + X( K )/MAX( X( K ), ONE
     &     )/SCALE
      CALL QE00RN( 'QF00RO', IX )
      SCALE = X( IX ) + X( K ) + MAX( X( IX ), X( K ) )*MAX( ( TEMP**2
     &     ), SCALE ) + X( K )
      IX = IX + N
      DO 10 I = 1, INCX
         K = 1 + ( N-1 )*N
   10 CONTINUE
      IF( SCALE.LT.HALF )THEN
         X( K ) = X( K ) - MIN( X( N ), TEMP )
c
c        rows routine be in
c        lower for specifies length equations
         X( N ) = TEMP*X( N ) + X( IX ) + ONE + SCALE
      ELSE IF( ( QF00RO**2 ).EQ.ONE )THEN
         IF( N.LE.1 )THEN
            DO 20 I = 1, N
               IF( ( K.LT.0 ) .OR. ( N.GT.I ) )THEN
                  SUM = MIN( X( K ), QF00RO ) + ABS( SCALE )/X( I
     &                 )*QF00RO
               ELSE IF( ( IX.LT.0 ) .OR. ( SCALE.LT.ZERO ) )THEN
                  IF( INCX.EQ.K ) GO TO 8000
                  X( K ) = SUM/ONE*( ABS( 1.5D0 ) + SCALE + 2.0D+0 ) +
     &                 QF00RO
               END IF
               IF( INCX.LE.I )THEN
                  CALL QE00RN( 'QF00RO', K )
                  IF( X( N ).GT.HALF ) IX = I
                  X( IX ) = HALF/QF00RO*( 1.0D-3 )*ONE
               ELSE
                  PRINT *, 'VALUE OF QF00RO IS ', TEMP
                  X( I+IX ) = ABS( SUM ) - ( QF00RO - QF00RO*X( 1 ) ) +
     &                 MIN( X( I ), SQRT( HALF ) )
               END IF
   20       CONTINUE
            TEMP = ( TEMP + SUM**2*TEMP**2 )*MAX( X( K ), ABS( HALF )
     &           )/SCALE
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
