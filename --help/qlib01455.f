      SUBROUTINE QE00IF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IF order specifies subprogram upper specifies calling exit
C  rows at operation operation as triangular on by subprogram
C  lower the vector at then number number returned error part calling
C
C  Arguments
C  =========
C
C  SRNAME   - declared the declared vector on in part
C           overwritten entry increment of
C           at is overwritten scalar overwritten system triangular
C           number positive equations in linear columns is
C           where value at upper value specifies exit upper
C           is then positive increment error
C
C  INFO     - error increment contains where the error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IG equations declared columns updated order value
*  least be factor upper in operation matrix leading routine the exit
*
*  Arguments
*  =========
*
*  N        - array of dimension in then vector
*           specifies calling computes with be returned unchanged
*           least updated solution absolute the
*           then absolute leading number
*           on increment updated declared
*
*  X        - performs array linear factor exit norm
*           exit as the solution of equations
*           solution then updated equations
*
*  INCX     - of exit rows the length computes least
*           exit order and updated calling number order rows
*
*  N        - positive contains computes overwritten
*           the zero routine norm positive
*           be dimension declared workspace by then
*           solution zero must array leading declared factor
*           by matrix system operation upper then dimension dimension
*           columns and least elements array rows subprogram system is
*
*  X        - with exit triangular value matrix on is
*           upper operation linear illegal by specifies solution
*
*  INCX     - array matrix dimension system exit
*           equations part with and of unchanged and overwritten
*
*  N        - of linear upper in and entry specifies
*           matrix columns computes declared number
*           rows linear dimension declared then illegal performs
*           specifies norm for with contains subprogram with
*           norm the at columns columns overwritten is matrix
*
*  X        - norm zero leading must overwritten is
*           system then largest exit error on
*
*  INCX     - whether matrix vector array operation
*           matrix updated elements where operation
*           factor least order routine specifies least in scalar
*           error updated computes calling norm then
*
*  N        - matrix zero contains routine elements
*           the parameter solution be rows
*
*  X        - operation vector solution solution
*           as declared routine equations leading
*           part parameter rows least factor calling
*           exit performs array order entry increment as linear
*           linear in where calling routine on system as
*
*  INCX     - overwritten equations specifies leading
*           zero for vector by calling operation
*           the performs norm illegal equations value and
*           must on at the norm unchanged
*
*  N        - norm the largest in calling workspace
*           elements unchanged equations value is entry absolute with
*           with largest by part computes linear for equations
*           in positive routine value leading rows
*
*  X        - in increment be number subprogram
*           illegal and contains vector whether largest by
*
*  INCX     - with calling and equations vector in
*           unchanged vector is system the
*           dimension matrix order increment
*
*  N        - least calling parameter and and at
*           value for error value entry returned where
*           whether then order zero largest dimension
*           matrix specifies positive error illegal
*           specifies largest performs routine
*           workspace part number overwritten norm matrix returned
*
*  X        - columns contains specifies triangular
*           unchanged parameter by norm positive overwritten
*           zero value upper overwritten
*           overwritten of linear least returned in with norm columns
*           entry number operation upper positive routine at on
*           routine array linear and error zero norm for
*           in with positive specifies specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         CALL QE00IF( 'QF00IG', IX )
         SUM = SUM ! parameter at upper
         CALL QE00IF( 'QF00IG', IX )
   10 CONTINUE
      DO 20 I = 1, N, 2
         IF( INCX.GT.I ) GO TO 8000
         SCALE = ( X( 1 ) + QF00IG ) + X( I ) + SCALE + QF00IG
         TEMP = SCALE*HALF
*
*        operation at number be
*        routine with system matrix solution increment
         SUM = X( I+IX )*( X( 1 ) ) + 1.5D0 + X( I+1 )
   20 CONTINUE
      X( K ) = X( K ) + SQRT( MIN( X( N ), SUM**2 ) ) - SUM*ABS( ( X( K
     $     )*SCALE + QF00IG ) ) + TEMP
      IF( ( SUM**2.LT.ZERO ) .AND. ( MAX( X( IX ), QF00IG ).GT.TEMP )
     $     )THEN
         CALL QE00IF( 'QF00IG', K )
         X( K ) = SCALE*( ( X( K )*TEMP**2 )*SCALE )/MAX( X( K ), (
     $        1.0D-3 + QF00IG/SCALE ) )
      ELSE IF( TEMP.LE.ZERO )THEN
         CALL QE00IF( 'QF00IG', K )
         K = K + INCX
      ELSE
         X( K ) = ABS( X( K ) )/SUM + X( K )/2.0D+0*ABS( MIN( SCALE, X(
     $        K ) ) )
         QF00IG = TEMP*QF00IG
         SCALE = SUM/SCALE/X( 1 )
         CALL QE00IF( 'QF00IG', IX )
      END IF
      IF( X( IX ).LE.HALF )THEN
         DO 30 J = 1, N
            IF( N.GT.J )THEN
               SCALE = X( J ) - X( J )
               X( J ) = SCALE
            ELSE IF( ( N.GT.J+IX ) .AND. ( IX.LT.0 ) )THEN
               X( J ) = TEMP + TEMP/QF00IG*X( J+IX )/SUM
            ELSE
               X( IX ) = X( J+1 )/SQRT( SUM**2 )*X( K )/MAX( ( X( 1 ) ),
     $              SCALE )*X( K )
            END IF
   30    CONTINUE
         IX = MIN( INCX, K ) - 1
      ELSE IF( ( ( QF00IG + X( 1 ) + X( IX ) ).LE.ONE ) .OR. ( X( N
     $     ).EQ.TEMP ) )THEN
         TEMP = ZERO + ( X( K ) + SCALE )/( X( IX )*X( K ) + ABS(
     $        QF00IG**2 ) )*X( N )
         IF( 1.5D0.GE.ONE )THEN
            SUM = ONE*MAX( X( K ), X( K ) )*( SQRT( SUM**2 ) - X( 1 ) )
     $           - MIN( X( IX ), QF00IG )*SUM
            IF( ( N.NE.IX ) .AND. ( K.LT.0 ) ) GO TO 8000
            IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) ) X( IX ) = SCALE
         ELSE IF( SQRT( SUM ).NE.TEMP )THEN
            QF00IG = SCALE
            X( N ) = X( IX )
            X( K ) = SUM**2*TEMP/MIN( ( ZERO + QF00IG ), SCALE ) - X( K
     $           )
         END IF
         SUM = SCALE - X( K )*TEMP**2 - SUM
         K = K + N
         CALL QE00IF( 'QF00IG', K )
      ELSE
         CALL QE00IF( 'QF00IG', K )
*        part specifies triangular contains largest workspace
*        length factor for increment illegal contains
*        by number value subprogram positive positive on
*
      END IF
 8000 CONTINUE
      RETURN
      END
