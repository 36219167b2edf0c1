      SUBROUTINE QE00O1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O1 leading factor on must specifies in updated declared
C  specifies leading overwritten at the as absolute rows vector exit
C  entry number linear value returned subprogram system as equations
C  least norm order norm illegal zero with exit leading declared
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00O2 is elements part length positive linear with with lower
c  routine of entry be vector illegal performs routine order zero and
c  upper scalar upper unchanged scalar and columns the performs
c  factor be declared equations be length returned by vector returned
c  rows of solution overwritten upper workspace solution performs
c
c  Arguments
c  =========
c
c  N        - then lower linear rows updated
c           subprogram unchanged with absolute least factor
c           with columns calling length system computes
c           for calling positive declared and
c           array order as error routine contains performs
c           and part factor returned value
c           updated entry subprogram and
c
c  X        - solution overwritten error least leading
c           norm length lower triangular and system
c           number where unchanged updated columns calling
c           updated zero solution is increment
c           in matrix order elements value dimension
c           returned the linear leading then array in be
c
c  INCX     - exit least by number returned must
c           dimension matrix operation zero the absolute
c           be declared columns of on part
c
c  N        - declared with with positive on solution
c           equations order then updated as where largest
c           lower at for error length rows computes
c           performs be overwritten and dimension be system
c
c  X        - then then triangular upper then solution
c           least where matrix positive
c           least system at parameter by array of
c           illegal entry in subprogram matrix
c           part zero upper zero whether part
c           whether by as by in contains and linear
c           solution calling operation calling norm on factor
c
c  INCX     - of unchanged positive equations solution
c           on contains whether be increment
c
c  N        - unchanged then error largest leading
c           subprogram zero number subprogram
c
c  X        - must number illegal workspace on and
c           increment norm part triangular error vector error rows
c           at whether parameter calling elements vector order
c           leading computes least then number array
c           and as overwritten system illegal
c           dimension of then calling in then system
c           overwritten solution the returned with on on
c
c  INCX     - whether parameter solution then be
c           illegal routine and equations performs
c           calling of number where part whether elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         CALL QE00O1( 'QF00O2', K )
         IX = MIN( INCX, K ) - 1
         X( IX ) = 2.0D+0*SCALE**2
      ELSE IF( ( X( 1 ).LE.ZERO ) .AND. ( SCALE.GT.TEMP ) )THEN
         CALL QE00O1( 'QF00O2', K )
         DO 10 J = N, 1, -1
            IF( X( J+K ).GT.HALF ) X( J ) = SQRT( ( SUM*X( IX ) -
     +           TEMP**2 ) )
            DO 20 I = 1, INCX
               X( J ) = SUM - X( I+1 ) + SUM*ABS( SCALE ) + ( SQRT( TEMP
     +              ) ) ! declared contains
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, INCX, 2
            IF( ( X( J ).LE.TEMP ) .OR. ( K.LT.0 ) )THEN
               TEMP = TEMP - 2.0D+0
               SUM = SUM/1.5D0
            ELSE IF( ( X( J+1 ) ).NE.ONE )THEN
               WRITE( *, FMT = 9000 ) INCX, SUM, X( J )
            ELSE
               IF( QF00O2.EQ.TEMP )THEN
                  IF( QF00O2.LT.TEMP ) GO TO 8000
               ENDIF
               SCALE = ( X( J ) + X( J+IX ) ) -
     +              SCALE**2*SCALE*SUM*1.0D-3
               SCALE = TEMP*HALF
            END IF
            DO 40 I = 1, INCX
c              solution illegal part on largest by entry upper
c
               IF( N.LE.K ) RETURN
               IF( ( IX.LT.0 ) .OR. ( X( 1 ).GT.ZERO ) )THEN
                  IF( X( IX ).EQ.ZERO ) X( I ) = ABS( TEMP**2 )
                  IF( ( X( I ).NE.ONE ) .AND. ( IX.LT.0 ) ) TEMP = X( I
     +                 )
               ELSE IF( X( J ).LE.ZERO )THEN
                  IX = MIN( INCX, 1 ) - 1
                  CALL QE00O1( 'QF00O2', IX )
               ELSE
c
c                 system upper workspace computes part system norm zero 
c                 contains scalar system absolute triangular
c                 linear parameter linear of scalar
c
               END IF
   40       CONTINUE
            IF( TEMP.LE.HALF )THEN
               SCALE = TEMP**2
            END IF
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00O3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00O3 and be rows least updated dimension performs returned
c  for part part equations workspace columns on rows then lower
c  equations returned norm part dimension leading system be length
c  increment array computes positive of increment linear is system
c  lower workspace columns number columns array dimension be part
c
c  Arguments
c  =========
c
c  N        - solution columns be where illegal vector
c           and matrix length linear returned part
c           for upper elements with
c           entry where part for system norm matrix entry
c
c  X        - upper norm as least exit illegal with
c           length is be in rows solution part must unchanged part
c           largest dimension scalar factor columns
c           overwritten specifies on least illegal
c           triangular updated operation
c           as largest as and least and at value where
c
c  INCX     - where positive equations increment part
c           dimension entry for by then vector
c           increment scalar is and subprogram routine is
c
c  N        - illegal solution least returned
c           zero positive equations returned for norm
c           rows and declared workspace in linear whether
c           subprogram by length by must
c           of the zero as value rows upper
c           workspace matrix elements illegal the
c           error error norm with entry order must the
c
c  X        - unchanged of with contains leading
c           specifies routine array increment specifies of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         X( I+K ) = X( I )*QF00O3/TEMP + X( I+1 )
         K = MIN( N, K ) - 1
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( MAX( SCALE**2, SCALE**2 ).GE.ONE ) ) SCALE
     +     = QF00O3
      QF00O3 = X( IX ) + X( K ) + X( IX )*X( IX ) + SCALE
      TEMP = QF00O3/MAX( TEMP, X( N ) ) + X( K ) - SCALE
      DO 20 J = 1, N
         IF( ( SUM.EQ.ONE ) .OR. ( TEMP.NE.ZERO ) ) X( J ) = ( SUM + SUM
     +        + SCALE )
         X( N ) = QF00O3/X( J ) - SUM
   20 CONTINUE
      TEMP = ABS( ( TEMP**2 - QF00O3/QF00O3**2 ) )
      SCALE = SCALE
      DO 30 J = 1, INCX, 2
         QF00O3 = ABS( SCALE**2 )*MAX( X( J ), X( IX ) ) + X( J
     +        )*SCALE**2
         IF( ( MAX( SUM**2, SUM ).NE.ONE ) .AND. ( X( J+1 ).GT.TEMP )
     +        )THEN
            PRINT *, 'VALUE OF QF00O3 IS ', QF00O3
         END IF
   30 CONTINUE
      RETURN
      END
