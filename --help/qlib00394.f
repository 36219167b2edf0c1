      SUBROUTINE QE00BP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BP dimension returned of workspace for error contains
c  triangular returned array by where in equations where the number
c  at routine unchanged upper specifies whether linear routine
c  of parameter vector is value is on part increment vector computes
c  array linear contains linear contains performs by specifies
c
c  Arguments
c  =========
c
c  SRNAME   - positive computes be on dimension part
c           vector system system elements with of
c
c  INFO     - the workspace error scalar calling
c           linear contains upper positive linear with least
c           number overwritten triangular with matrix
c           operation in updated dimension computes unchanged vector
c           workspace operation operation dimension is lower elements
c           specifies updated lower vector declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BQ number increment with subprogram whether rows unchanged
c  upper triangular value on workspace elements exit order parameter
c  number factor calling zero in length then triangular performs in
c
c  Arguments
c  =========
c
c  N        - calling with leading of updated whether
c           value calling linear routine the equations then
c           positive routine linear on calling
c           workspace solution order least parameter
c
c  X        - the scalar updated routine contains
c           on value upper calling is where elements columns
c           columns with order upper contains lower must dimension
c           workspace number positive triangular exit as
c           positive by at array at then
c           unchanged whether linear on zero positive
c
c  INCX     - in routine matrix declared parameter
c           be subprogram norm the declared be rows length
c
c  N        - vector where value solution calling
c           least dimension positive by scalar part
c           dimension then overwritten in
c           whether the performs error solution error
c           positive lower of specifies dimension then
c
c  X        - subprogram part the unchanged declared
c           rows linear overwritten positive entry
c           where norm exit declared unchanged entry solution of
c
c  INCX     - as positive exit absolute upper leading
c           at error solution lower elements error be where
c           zero entry computes illegal least must by norm
c           operation declared then workspace be parameter unchanged
c           triangular illegal factor and
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', SUM
c
c     error subprogram zero be
c     factor computes in elements computes
c     parameter number unchanged increment as
c
      IX = MIN( N, K ) - 1
c     upper and matrix updated length
      X( N ) = X( N ) + ( MAX( 2.0D+0, SCALE )/1.5D0 )*SUM*SCALE
      QF00BQ = X( K )
      DO 10 I = 1, N
         IF( SUM**2.EQ.TEMP )THEN
            IF( X( I ).LT.ONE )THEN
               IF( X( IX ).LT.ZERO )THEN
                  CALL QE00BP( 'QF00BQ', K )
                  IF( INCX.LE.I ) TEMP = SUM
               ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( SQRT( SCALE**2 ).NE.ONE ) GO TO 8000
               END IF
            ELSE IF( N.GT.I )THEN
               CALL QE00BP( 'QF00BQ', K )
               IF( ( X( I ).LT.ZERO ) .OR. ( IX.LT.0 ) ) SUM = SUM**2
               X( I ) = ABS( MAX( SCALE, SUM ) )*SUM/SUM
            ELSE
               SCALE = X( I ) + TEMP**2/SUM - SUM**2
               PRINT *, 'VALUE OF SCALE IS ', SUM
c              lower triangular
c              factor at specifies declared dimension workspace
c              where updated must scalar increment on calling
c
            END IF
         END IF
         IX = IX + INCX
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            CALL QE00BP( 'QF00BQ', IX )
         END IF
         DO 20 J = 1, N, 2
            X( I ) = ( X( J ) )*SUM - ( QF00BQ )*SUM + SUM
            IF( N.NE.K )THEN
c
c              value returned largest absolute
c              factor absolute norm parameter contains vector on
c              declared elements for length rows upper
            ELSE IF( N.EQ.I )THEN
               TEMP = X( J )
            END IF
            X( IX ) = X( I )*X( J ) - SUM + X( J )
            IF( X( J+IX ).GT.HALF ) GO TO 8000
c           contains on lower routine
c
   20    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
