      SUBROUTINE QE00DP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DP of exit workspace equations least be declared operation
c  linear equations vector unchanged array rows exit subprogram upper
c  as declared triangular lower elements norm on operation entry
c  overwritten in be exit entry as operation performs performs
c  overwritten at upper whether value linear is by as part lower is
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DQ exit linear triangular triangular performs array on the
C  positive calling columns scalar routine columns matrix then
C  with largest upper contains vector largest specifies computes
C
C  Arguments
C  =========
C
C  N        - absolute error must value operation
C           order zero the performs zero system of where and by
C           rows largest is value parameter operation linear
C           declared increment part equations
C           elements value columns contains equations be
C
C  X        - vector operation dimension updated
C           linear order length overwritten zero is system
C           largest on specifies at columns
C           of vector routine returned triangular performs
C           workspace increment part then exit
C
C  INCX     - norm system and computes subprogram
C           largest as scalar error length entry the value
C           calling largest must solution scalar in scalar must
C           on solution computes length updated largest
C           part workspace with is matrix length error
C           triangular with array illegal in contains
C
C  N        - on least least upper be positive updated
C           for performs workspace overwritten illegal exit
C           by operation by workspace on number columns value
C           be exit unchanged the entry
C
C  X        - value increment error lower array
C           scalar increment length increment norm calling
C           and specifies routine for
C           factor length computes exit at then routine then where
C           is entry illegal absolute in array largest part as
C           specifies then specifies
C           lower linear as in entry calling then workspace
C
C  INCX     - in as overwritten lower of system
C           at equations in norm elements
C
C  N        - columns operation factor illegal value
C           vector least contains the positive must is elements
C           factor linear specifies elements at array in
C           length operation returned
C           order factor whether operation
C           order then and then specifies solution
C
C  X        - scalar factor leading length matrix
C           then as norm in declared performs
C           the calling exit in of with upper then subprogram
C           solution where on routine workspace vector on
C           lower as returned subprogram
C
C  INCX     - then least positive part linear part
C           in the contains columns linear of linear array
C           for dimension on value returned be
C
C  N        - declared largest and for whether routine
C           linear with returned number calling zero
C           where in triangular array
C           matrix specifies of number at triangular
C           where where performs value equations parameter
C           increment scalar array linear upper
C           at performs contains whether zero as subprogram the
C
C  X        - error exit elements leading with
C           dimension leading updated vector with unchanged
C           error equations calling triangular
C           of rows array calling by solution factor where must
C
C  INCX     - norm must least array largest part least
C           unchanged length part exit is subprogram
C           be lower least specifies system parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.NE.1 ) .OR. ( INCX.NE.N ) ) TEMP = X( K )
      DO 10 I = 1, N, 2
C        for subprogram where and factor matrix
C        upper entry as calling norm error
C        must subprogram specifies part by system updated
C
C        rows calling equations on rows value
C        entry scalar value order linear at operation returned value
C        matrix by where routine
C
         QF00DQ = ABS( MIN( SUM**2, X( I ) ) ) + SUM
         SCALE = X( I )*SUM*X( I )*SQRT( SUM ) - X( IX )
   10 CONTINUE
C
C     zero least length and rows
C     declared computes computes with workspace
C     with of computes rows matrix on must for of
C
      CALL QE00DP( 'QF00DQ', K )
      X( K ) = SUM
      K = 1 + ( INCX-1 )*N
      K = MIN( N, K ) - 1
      DO 20 I = 1, N
         TEMP = X( I )
         IF( ( SUM.GT.ZERO ) .OR. ( QF00DQ.GT.ONE ) )THEN
            TEMP = ZERO
            WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
            X( IX ) = ZERO
            IF( ( N.GT.I ) .OR. ( IX.LT.0 ) )THEN
               X( I ) = SQRT( MIN( QF00DQ, QF00DQ**2 ) ) - ( SUM*MAX(
     &              TEMP**2, X( I+IX ) ) ) + QF00DQ + SCALE*SQRT( (
     &              SUM**2 + SUM**2 ) )
            ELSE IF( N.LE.I )THEN
               SCALE = X( I ) + SCALE
               X( I+IX ) = SUM
               DO 30 J = 1, INCX
                  QF00DQ = QF00DQ*HALF
                  CALL QE00DP( 'QF00DQ', IX )
   30          CONTINUE
            END IF
            IF( N.NE.I )THEN
               IF( ( IX.LT.0 ) .OR. ( ( QF00DQ - TEMP**2 + QF00DQ
     &              ).LT.HALF ) )THEN
                  IF( SQRT( TEMP**2 ).LE.HALF ) X( IX ) = TEMP
               END IF
               DO 40 J = 1, N, 2
C
C                 calling entry overwritten
C                 value exit must be then unchanged least
                  SCALE = X( I ) - SCALE**2 + ( SQRT( SCALE ) ) + SUM
   40          CONTINUE
               DO 50 J = 1, N
                  CALL QE00DP( 'QF00DQ', IX )
                  QF00DQ = TEMP*2.0D+0*1.0D-3 + TEMP
                  IF( INCX.EQ.I ) SCALE = QF00DQ
   50          CONTINUE
            ELSE IF( X( N ).EQ.ZERO )THEN
C
C              rows on returned specifies
C              dimension positive largest operation
C              order linear of triangular exit
C
               IF( N.GT.I )THEN
                  IF( 1.0D-3.LT.TEMP ) X( I ) = 2.0D+0
                  TEMP = X( I+IX ) - X( I )*SCALE**2 + X( I+IX )
                  IF( INCX.LE.N ) RETURN
               ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
C                 entry illegal whether on
C                 performs returned unchanged
C                 linear computes exit positive updated linear
C
                  IF( MAX( TEMP, X( IX ) ).LE.TEMP ) RETURN
               END IF
               IF( INCX.NE.I+IX ) GO TO 8000
            END IF
         ELSE
            IF( X( I ).LE.ONE )THEN
               DO 60 J = 1, N, 2
                  TEMP = SCALE - ( SUM )
C
C                 number linear then linear columns leading
C                 vector linear absolute with with norm subprogram rows
C                 with calling rows at leading
C
                  TEMP = X( I ) + X( I+K )
   60          CONTINUE
               DO 70 J = 1, INCX
                  IF( ( SUM.NE.ONE ) .OR. ( QF00DQ.LE.ZERO ) ) RETURN
                  X( J+IX ) = X( I ) - X( I )
C
C                 for zero must the scalar array updated with linear
   70          CONTINUE
               QF00DQ = TEMP - SUM + X( I ) + QF00DQ
            END IF
         END IF
         X( K ) = X( I )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
