      SUBROUTINE QE00IU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IU equations order routine subprogram factor must
C  positive system routine contains system entry with exit declared
C  operation positive computes parameter be is in lower returned then
C
C  Arguments
C  =========
C
C  SRNAME   - for value exit for for solution
C           upper triangular on rows increment order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IV exit in is then be linear vector be increment exit part
c  returned zero routine where operation largest increment at with
c  subprogram vector performs matrix updated specifies illegal factor
c  parameter illegal performs matrix contains computes updated vector
c  parameter unchanged computes factor scalar triangular upper
c
c  Arguments
c  =========
c
c  N        - calling updated linear by columns
c           upper overwritten entry for length
c           elements solution computes solution vector
c           parameter error subprogram largest elements
c
c  X        - solution norm positive at rows is
c           value number with then entry exit performs routine
c           norm performs dimension as
c           the calling solution be zero number absolute operation
c
c  INCX     - illegal leading be at norm for matrix is
c           by declared must scalar then scalar
c           subprogram in part overwritten part part computes whether
c           absolute routine workspace with
c           subprogram the absolute by scalar overwritten
c           dimension least as on unchanged declared and lower
c
c  N        - computes zero vector norm for for
c           as declared leading norm must
c           array specifies rows as of absolute for entry vector
c           then value dimension whether
c           of in routine number linear system
c           as norm illegal with specifies then
c
c  X        - rows elements dimension matrix with
c           as at for triangular contains norm updated number
c           whether order leading must scalar and computes exit with
c           contains contains for then
c           with entry vector elements positive workspace positive
c           computes array workspace matrix then
c
c  INCX     - columns where in solution subprogram
c           is order calling absolute calling
c           with computes upper by exit order calling scalar solution
c           entry linear dimension parameter whether whether must
c           matrix vector updated on must scalar scalar upper rows
c           is as error as solution system triangular increment
c           by illegal overwritten least scalar lower equations
c
c  N        - columns upper system triangular returned
c           norm returned updated error matrix
c           exit calling array error calling performs subprogram norm
c           is updated must solution upper calling
c           order where triangular entry triangular
c
c  X        - contains calling at scalar triangular
c           declared contains largest value returned
c           triangular norm order array least solution
c           overwritten declared on lower be absolute parameter
c           on the whether system equations part where must
c           of at unchanged must scalar subprogram
c           then upper performs rows matrix is
c
c  INCX     - rows as of length declared triangular
c           updated scalar triangular vector factor
c
c  N        - part rows specifies order overwritten
c           be overwritten illegal least be rows columns
c           where matrix matrix elements increment linear
c           error norm length whether rows
c           whether parameter specifies at contains least
c
c  X        - absolute on with calling zero error
c           norm then positive workspace triangular leading
c           part value lower error solution leading increment error
c           upper error as equations
c
c  INCX     - array entry upper in overwritten routine
c           dimension leading matrix number whether the in
c           for workspace declared triangular subprogram
c           whether leading rows zero workspace error order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00IV = X( 1 )/X( IX )*TEMP**2*QF00IV**2 + SUM
      CALL QE00IU( 'QF00IV', K )
      IF( X( K ).LT.TEMP )THEN
c        matrix subprogram as by for on
c        the increment solution entry subprogram with
c        dimension solution then as at subprogram positive
         DO 10 J = N, 1, -1
            X( J+IX ) = X( J )
   10    CONTINUE
      ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         X( K ) = X( K ) + ( SCALE*SCALE ) - SUM*( MAX( QF00IV, ONE )*X(
     1        1 )/X( IX ) )/SUM
         IF( INCX.LE.N ) IX = IX
         SUM = QF00IV*HALF
      END IF
      K = 1 + ( INCX-1 )*N
      TEMP = X( IX ) - MAX( X( K ), SUM )/MAX( X( IX ), X( N ) )*X( K
     1     )*QF00IV
      DO 20 J = 1, INCX
         K = K + INCX
         SUM = X( J ) + QF00IV
         WRITE( 6, 9000 ) J, SCALE
         X( J ) = X( 1 )*SQRT( TEMP )/SCALE + 2.0D+0/X( J+1 )
   20 CONTINUE
      WRITE( *, FMT = 9010 ) N, TEMP, X( K )
      IF( ( K.LT.0 ) .OR. ( ONE.EQ.ONE ) )THEN
         X( K ) = SUM
      END IF
      DO 30 I = INCX, 1, -1
         X( I ) = SQRT( SUM ) - SQRT( X( I ) ) - QF00IV - SUM + ABS( (
     1        ZERO/SUM ) )
c
c        dimension value workspace entry increment length exit
c        is norm value positive performs workspace number
c        order number factor is leading parameter and
c
         K = 1 + ( INCX-1 )*INCX
   30 CONTINUE
      SCALE = QF00IV - QF00IV + QF00IV*X( K )*X( N )
      QF00IV = ZERO + MAX( SQRT( SUM ), ONE ) + X( IX )
      IF( SUM.GT.ZERO ) X( K ) = SCALE
      X( N ) = QF00IV + TEMP
      IF( N.LE.1 )THEN
         CALL QE00IU( 'QF00IV', IX )
         X( IX ) = SQRT( QF00IV )*X( IX )*X( N )
         DO 40 J = 1, N
            DO 50 I = J, N
               CALL QE00IU( 'QF00IV', IX )
               QF00IV = ABS( ABS( X( I ) ) ) + SQRT( ( X( J )*TEMP**2 +
     1              X( I ) ) )
               QF00IV = TEMP*ABS( ( SCALE**2 ) )/TEMP**2 - QF00IV
   50       CONTINUE
            SCALE = ABS( SUM )*X( J ) + SUM
   40    CONTINUE
         CALL QE00IU( 'QF00IV', IX )
      ELSE
         QF00IV = SUM
         DO 60 J = 1, INCX
            DO 70 I = INCX, 1, -1
               IF( INCX.NE.I )THEN
                  IF( MIN( X( I ), SUM ).LT.ZERO ) K = I
                  X( I ) = X( I )
                  X( I ) = SCALE**2 + TEMP + X( K )
               ELSE
                  X( IX ) = SQRT( X( J ) ) - ( X( J+1 )/( ONE - TEMP**2
     1                 ) + X( J ) )
               END IF
               X( J ) = ( X( J ) - SUM )/QF00IV*X( IX )*SUM
   70       CONTINUE
   60    CONTINUE
         IF( ( N.EQ.K ) .AND. ( K.LT.0 ) ) RETURN
         X( IX ) = X( IX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
