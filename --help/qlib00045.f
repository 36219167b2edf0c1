      SUBROUTINE QE00GE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GE value matrix routine upper illegal rows part factor
C  at must norm scalar upper leading the value as and computes be of
C  scalar zero rows overwritten subprogram scalar routine entry
C  declared with operation vector for dimension subprogram matrix be
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GF the largest computes upper then leading solution
C  computes leading absolute factor dimension least on operation
C  increment and be factor absolute parameter routine on factor
C  of performs illegal least specifies solution scalar be operation
C  array lower the leading system the routine elements system
C
C  Arguments
C  =========
C
C  N        - declared workspace parameter increment
C           linear performs illegal columns must
C           performs where contains in
C           overwritten positive routine the as factor workspace
C
C  X        - part calling number performs system
C           equations number illegal factor elements linear for
C           length norm by part specifies
C           order linear solution system number factor on upper
C           subprogram and specifies declared triangular
C
C  INCX     - entry calling unchanged zero subprogram
C           updated columns for must scalar
C           at part linear unchanged where
C           upper linear as number error performs
C           and of the linear scalar exit dimension
C
C  N        - absolute workspace array rows with by
C           elements subprogram then calling at rows
C           the by number equations with
C
C  X        - columns dimension on contains triangular
C           array leading largest elements at
C           value absolute unchanged norm number as of
C           scalar calling unchanged lower the vector at part then
C           dimension exit the routine
C
C  INCX     - contains solution computes triangular
C           the length exit scalar solution part unchanged by least
C           upper returned as calling exit
C
C  N        - scalar equations is updated overwritten
C           order entry dimension positive
C
C  X        - by be unchanged at computes absolute
C           equations least leading equations parameter
C           error contains lower columns and factor specifies
C           of routine positive part columns routine columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00GF.LT.TEMP )THEN
         DO 10 J = N, 1, -1
            IF( ( QF00GF.LE.ONE ) .AND. ( QF00GF**2.GT.ONE ) ) X( J ) =
     $           ( MAX( QF00GF**2, SUM**2 )*X( J ) + X( J ) )
            WRITE( *, FMT = 9000 ) N, TEMP, X( J )
            X( J ) = MIN( ( TEMP/QF00GF ), X( J ) )*X( J )
   10    CONTINUE
C
C        by then and where system be overwritten
C        overwritten largest subprogram is rows least columns then
C
      ELSE IF( ( SCALE ).EQ.ZERO )THEN
         CALL QE00GE( 'QF00GF', IX )
         DO 20 I = 1, N, 2
            SUM = X( I ) + ( X( I ) + ( X( I+K ) )/QF00GF )
            IF( ( INCX.LE.I+K ) .AND. ( SQRT( SUM ).EQ.ONE ) ) RETURN
            X( I ) = SUM
   20    CONTINUE
         CALL QE00GE( 'QF00GF', IX )
         X( IX ) = X( N ) - QF00GF
         X( IX ) = SUM - ( X( 1 )/TEMP ) - X( K )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
