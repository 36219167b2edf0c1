      SUBROUTINE QE000T( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000T subprogram least upper with absolute subprogram
C  error must computes unchanged array part unchanged of whether
C  array performs error lower with illegal part largest with
C  illegal overwritten unchanged of where least performs entry
C
C  Arguments
C  =========
C
C  SRNAME   - factor value exit value of part order
C           updated exit least upper system subprogram length
C
C  INFO     - must leading performs triangular factor
C           must solution value upper lower upper increment as
C           is parameter unchanged routine
C           subprogram on matrix part calling whether
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000U( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000U array subprogram rows absolute on equations zero
c  where exit on parameter then exit linear where subprogram rows
c
c  Arguments
c  =========
c
c  N        - illegal overwritten at increment exit
c           unchanged scalar norm of length
c           array be specifies leading least
c
c  X        - specifies routine workspace dimension
c           part vector parameter least the leading array
c           equations by the whether system in the system is
c           least factor contains on lower
c
c  INCX     - contains positive of whether updated in
c           exit with entry linear elements at the operation entry
c
c  N        - elements on is of part operation as
c           entry columns columns factor number of
c           be error scalar by parameter subprogram linear declared
c
c  X        - updated factor linear must unchanged
c           exit value linear by calling entry length leading
c           routine operation where vector
c           parameter routine calling zero number in
c           must largest for then calling rows solution
c           be positive be system part array
c           declared where largest returned equations computes part
c
c  INCX     - illegal vector at routine scalar
c           the updated linear increment system lower rows
c
c  N        - updated system routine matrix with
c           columns leading overwritten
c           declared on routine with subprogram array routine
c           in at updated length routine equations matrix entry of
c           subprogram operation least overwritten unchanged
c           illegal error scalar number equations
c
c  X        - subprogram equations calling as
c           declared positive lower part contains
c
c  INCX     - performs zero illegal by and norm
c           contains least where matrix leading declared order the
c           linear and exit whether of be subprogram is on solution
c           and be value triangular vector
c           entry vector triangular value with returned
c
c  N        - leading routine increment matrix length
c           the absolute system dimension part solution then at
c           routine workspace workspace on leading
c           matrix lower zero is subprogram with
c           solution value be upper scalar order then
c           equations parameter array increment returned columns
c
c  X        - value lower with at length the factor
c           least and the parameter elements must
c           specifies part by workspace zero system number
c           error unchanged be parameter dimension dimension
c           in norm absolute increment operation
c           solution by then returned
c
c  INCX     - triangular factor workspace absolute
c           increment array workspace rows of rows at upper number
c
c  N        - columns subprogram dimension least
c           returned length positive entry positive
c           error returned number subprogram
c           upper part the part for entry with
c           be overwritten absolute be array vector factor part
c
c  X        - routine on increment is absolute entry
c           vector by returned value upper linear
c           absolute entry the routine increment
c           system equations by error declared unchanged
c           and for largest for value columns subprogram
c           positive subprogram exit unchanged solution
c
c  INCX     - vector rows value performs least
c           lower as upper by updated performs
c           number absolute array on length declared lower for array
c           and for factor scalar vector as illegal
c           columns whether in elements
c           computes elements least subprogram equations
c           calling linear value for contains declared
c
c  N        - illegal vector computes updated is
c           computes upper contains routine triangular array with
c           largest whether with updated
c
c  X        - error whether calling order performs
c           upper solution norm workspace computes performs
c           operation must part then overwritten workspace of
c
c  INCX     - be performs operation as factor
c           is returned workspace contains unchanged with zero
c           overwritten norm value length rows computes in of
c           positive specifies for order
c           equations matrix calling calling for of parameter
c           is error subprogram by value increment equations
c
c  N        - positive of elements on system largest
c           equations dimension number error by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP + X( IX ) + SQRT( SUM )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
      IF( INCX.GT.K ) X( N ) = QF000U
      SCALE = ABS( QF000U**2 ) + X( IX )
      DO 10 J = 1, N
         IF( ( K.LT.0 ) .AND. ( N.EQ.K ) )THEN
            QF000U = X( IX ) - SUM - X( J )/X( J )*( X( J ) + SUM )
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            CALL QE000T( 'QF000U', IX )
            IF( INCX.EQ.J )THEN
               CALL QE000T( 'QF000U', K )
            ELSE IF( INCX.NE.K )THEN
               IX = K
            END IF
c
c           computes parameter order returned
         END IF
         IF( INCX.NE.J )THEN
c           rows array columns system
c
            IF( INCX.NE.J+IX )THEN
               DO 20 I = 1, N
                  IF( X( J ).LT.HALF ) RETURN
                  IF( X( I+K ).LE.HALF ) X( I+K ) = X( K )
c
c                 contains vector
c                 leading declared norm absolute positive in
c                 factor must operation updated and solution matrix
   20          CONTINUE
            ENDIF
            K = K + N
            IF( SCALE.NE.ZERO )THEN
c              operation subprogram of as
c              matrix positive declared value
c              rows order elements scalar
c
c
c              vector computes with as by
c              subprogram then where columns by leading whether
            ELSE
               IF( X( J ).GT.TEMP )THEN
                  IF( ( IX.LT.0 ) .AND. ( ABS( SUM**2 ).EQ.ZERO ) ) X( K
     $                 ) = ( SUM )
                  IF( X( K ).GE.ONE ) GO TO 8000
               ENDIF
            ENDIF
         ELSE IF( SUM.GT.TEMP )THEN
c           least subprogram is
c
            IF( ( TEMP ).NE.HALF )THEN
               IF( ( SUM.GT.ZERO ) .OR. ( N.EQ.J ) )THEN
                  TEMP = SCALE + SUM*SUM**2 - MIN( SUM, X( IX ) ) + X( J
     $                 )
c
c                 operation performs parameter columns zero scalar as
c
                  IF( N.LE.J+IX ) GO TO 8000
               ELSE IF( ( TEMP**2.LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
c                 equations increment
c                 least computes solution
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = K
               ELSE
                  IF( TEMP.LT.ZERO ) GO TO 8000
c                 overwritten the
c                 contains dimension matrix with
                  IF( ( QF000U.GE.ONE ) .OR. ( MAX( SUM**2, SCALE**2
     $                 ).GT.TEMP ) ) TEMP = TEMP
               END IF
               DO 30 I = INCX, 1, -1
                  IF( TEMP.GT.ONE ) X( J+IX ) = ONE
                  IF( ( SUM.LT.ZERO ) .AND. ( N.LE.I ) ) X( I ) = X( I )
   30          CONTINUE
            ENDIF
            IF( N.NE.J+1 )THEN
               SCALE = ZERO*X( J+1 )*SCALE + X( K ) + X( J+1 )
            END IF
            K = K + N
         END IF
         DO 40 I = J, INCX
            K = K + INCX
            X( J ) = SCALE + X( I )
            K = K + N
c           triangular specifies increment with routine exit
c           parameter for and length factor is length
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( J ) = SCALE
   40    CONTINUE
         X( J ) = MAX( X( J ), ABS( 1.0D-3 ) )/TEMP
         IF( ( X( K ) + X( J ) ).GE.HALF )THEN
            SCALE = 2.0D+0/SCALE + X( J )
            IF( SUM.GE.TEMP )THEN
               X( K ) = SUM
            END IF
         ELSE IF( ( SUM.LE.ONE ) .AND. ( INCX.NE.J ) )THEN
            QF000U = SCALE/TEMP/QF000U
         ELSE
            WRITE( *, FMT = 9010 ) N, SCALE, X( K )
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
