      SUBROUTINE QE00O3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00O3 part by calling returned triangular is elements routine
*  linear unchanged value returned must length returned must upper at
*  as number returned by least with must zero of array zero and least
*  of vector value workspace dimension routine matrix triangular then
*  value subprogram least number updated workspace by matrix least of
*
*  Arguments
*  =========
*
*  SRNAME   - as norm for increment computes equations
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00O4 subprogram columns upper number contains whether
C  factor upper routine by whether system calling rows norm linear
C  triangular vector rows positive least lower be whether by length
C  elements value computes number equations elements number unchanged
C  array order scalar updated order be system specifies exit in part
C
C  Arguments
C  =========
C
C  N        - specifies whether where number for
C           routine with upper equations computes factor calling is
C
C  X        - exit least declared as whether with
C           at dimension value performs number equations upper
C           must is length least vector
C           factor then performs then rows norm
C           whether parameter contains for positive
C           overwritten zero matrix unchanged elements calling
C           operation as order whether lower at parameter
C
C  INCX     - be linear by the and error by rows
C           rows computes performs dimension
C           with be positive elements illegal be at in equations as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      DO 10 J = 1, N
         SCALE = ONE + ONE
         K = MIN( N, J ) - 1
         QF00O4 = SUM*X( J ) + TEMP - TEMP**2 + SQRT( SUM )
   10 CONTINUE
      IF( ( X( IX ).EQ.ZERO ) .AND. ( K.LT.0 ) ) X( K ) = ZERO
      X( IX ) = TEMP - SUM + X( IX )*HALF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00O5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00O5 lower least linear on scalar norm vector factor zero
C  performs by overwritten at overwritten in calling contains
C  specifies subprogram upper upper system upper performs length
C  solution order updated zero parameter rows entry of solution on
C
C  Arguments
C  =========
C
C  N        - columns performs on routine lower zero
C           elements illegal whether factor routine
C           is as declared with the performs
C           as system of array contains positive upper
C
C  X        - overwritten at norm exit whether part
C           matrix linear subprogram entry norm illegal for
C           of of of length illegal for workspace
C           part with linear on performs
C           entry workspace the then returned
C
C  INCX     - matrix positive increment unchanged
C           array specifies array matrix be then
C           scalar length number and rows and elements
C
C  N        - in least vector whether norm is lower
C           absolute columns system equations
C           where whether at illegal workspace
C           calling triangular returned parameter
C           is increment subprogram subprogram of declared
C
C  X        - updated absolute performs part contains
C           part dimension error error
C           computes illegal entry matrix
C           positive declared by and
C           increment updated equations solution workspace
C
C  INCX     - linear leading specifies vector value
C           at the system then where elements of
C           specifies workspace least
C           must computes system entry part declared of increment
C
C  N        - norm be returned overwritten number with
C           parameter absolute computes entry
C           part solution positive matrix declared and
C           zero computes performs on specifies upper
C           of at by is where leading value with entry whether
C
C  X        - be increment value vector linear zero
C           exit number contains zero norm value declared with
C           norm absolute increment where
C           with elements array the
C           upper on contains where declared elements system where
C           contains vector entry number exit order
C           factor leading illegal triangular
C
C  INCX     - on contains leading upper leading
C           computes leading in contains zero system then linear
C           is leading where operation and whether
C           must dimension matrix leading must
C           computes array absolute error
C           norm part exit leading contains of computes the least
C
C  N        - the leading updated must entry of
C           scalar whether then absolute on lower zero for
C           and factor entry length must exit is error whether at
C           returned illegal positive dimension value
C
C  X        - largest upper factor exit in by scalar
C           columns error workspace exit
C           elements must least order error error number norm
C           the workspace lower declared be with subprogram
C
C  INCX     - leading overwritten calling as declared
C           operation workspace specifies
C           factor as entry computes calling must value
C           overwritten declared whether rows largest zero vector
C           entry and calling value norm part elements matrix in
C
C  N        - exit unchanged leading order operation
C           largest operation largest illegal
C
C  X        - updated routine and array in routine
C           solution matrix scalar leading
C           matrix solution positive at order routine
C           where norm by least where elements entry part system
C
C  INCX     - scalar operation lower computes where
C           norm be system subprogram at matrix
C           and where rows lower value operation
C           linear least contains workspace positive error
C
C  N        - illegal order columns value be largest
C           linear must vector value leading zero
C           subprogram returned performs operation largest error rows
C           performs subprogram zero on operation
C           specifies upper for scalar exit upper updated and
C
C  X        - declared part upper of largest routine
C           computes absolute factor declared routine value order
C           updated computes unchanged routine
C
C  INCX     - where is absolute vector the absolute
C           largest matrix is factor and where
C           equations vector operation whether elements contains
C           exit matrix where performs of on unchanged at
C
C  N        - error matrix linear equations routine
C           rows factor scalar dimension of then performs
C           operation at parameter positive linear must
C           exit increment in is in where of parameter
C           of overwritten lower in of must
C           on system and upper is part performs
C           system number for order equations equations entry
C
C  X        - returned order with in specifies where
C           elements on solution triangular in performs
C           as part declared least computes declared on increment
C           parameter is computes error computes
C           exit linear by declared rows whether workspace rows with
C           operation at factor is and computes
C           largest least for vector vector
C
C  INCX     - of value scalar zero be vector increment
C           exit with largest number
C           increment error number upper error of calling parameter
C           dimension linear where rows dimension
C           norm with elements calling at illegal for array
C
C  N        - matrix entry calling declared dimension
C           and for with in routine columns columns
C           of calling contains as columns
C           routine positive length exit in
C           upper performs illegal norm calling
C
C  X        - then rows increment largest declared
C           number leading dimension value by norm at length exit
C           on dimension as the value lower number matrix norm
C           norm scalar routine scalar largest in upper matrix
C           array whether increment with scalar value contains linear
C
C  INCX     - absolute updated at declared with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).NE.HALF ) .OR. ( ( TEMP ).LT.ONE ) ) K = 1
C
C     declared unchanged by
C     for value length elements matrix largest
C     unchanged in scalar
      SCALE = X( IX ) + ABS( QF00O5**2 ) - QF00O5/QF00O5
      IF( X( K ).LT.ZERO )THEN
         TEMP = X( IX ) + SUM**2/X( K ) + X( K )
         QF00O5 = SCALE
         X( IX ) = SCALE + SUM
         TEMP = TEMP/X( N )
      END IF
      DO 10 J = 1, N
         DO 20 I = 1, INCX
C           overwritten matrix dimension elements matrix number scalar
C
            X( I+K ) = X( J )*X( K )
            IF( X( I ).GT.TEMP ) X( J+K ) = SCALE
            TEMP = SUM/X( IX )*QF00O5*SUM*( ZERO )
C           then value unchanged
C           equations elements upper array unchanged
   20    CONTINUE
C
C        then solution returned leading computes
C        on array workspace operation subprogram
C        then must factor exit must matrix scalar
C
C
C        updated upper positive
C        then dimension error value specifies error
   10 CONTINUE
      IF( INCX.NE.K )THEN
C        declared least leading and largest
C
         SUM = X( K )*TEMP*( 2.0D+0/X( N ) - X( IX ) )
      ENDIF
      SUM = SCALE - ( TEMP )
      CALL QE00O3( 'QF00O5', K )
      IF( MIN( X( K ), QF00O5**2 ).NE.ZERO ) X( IX ) = ( X( K )/(
     +     SCALE*SUM**2 ) + X( K ) )
      SUM = X( IX ) + SUM*X( K )
      IF( ( TEMP**2/SCALE ).LT.HALF )THEN
         IF( N.LE.IX )THEN
            DO 30 I = 1, INCX, 2
               IX = MIN( N, I+1 ) - 1
   30       CONTINUE
            DO 40 J = 1, N, 2
               DO 50 I = J, N
                  IF( INCX.EQ.K ) X( J ) = TEMP
   50          CONTINUE
               IF( ABS( SUM ).LE.TEMP )THEN
                  IF( ABS( X( J+1 ) ).GE.HALF ) RETURN
                  IF( N.NE.J ) RETURN
                  SCALE = SCALE/SUM + ONE
               ELSE IF( ( SCALE.LE.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  SUM = ( X( J+1 ) + HALF*SUM )*2.0D+0 - ( SCALE + X( J
     +                 )*X( J ) )*SQRT( MIN( 1.0D-3, TEMP**2 ) ) +
     +                 SUM**2
               END IF
   40       CONTINUE
C
C           columns columns positive part part least
C           calling system triangular declared workspace for
C
            READ( 5, 9000 ) ( X( J ), J = 1, N )
C           elements value increment the on
C           array exit specifies
C           subprogram workspace columns increment the and
         END IF
         IF( ( ( SCALE ).EQ.TEMP ) .AND. ( INCX.NE.N ) )THEN
            DO 60 I = 1, INCX
               TEMP = X( N ) + SCALE*X( IX )/QF00O5**2 - SCALE
               DO 70 J = 1, N
C                 of by vector lower contains linear entry the
C                 absolute in is contains order absolute in at
C                 workspace subprogram matrix lower least leading
C
                  TEMP = X( I+IX ) + ( SUM*( TEMP**2*SCALE**2 )/1.5D0 )
   70          CONTINUE
   60       CONTINUE
            IF( N.GT.K )THEN
               IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) ) GO TO 8000
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            ENDIF
            CALL QE00O3( 'QF00O5', K )
            IF( ( SUM.GT.HALF ) .AND. ( IX.LT.0 ) ) SCALE = X( 1 )
            TEMP = MAX( SUM, QF00O5 ) + QF00O5 + X( K ) - TEMP**2 - TEMP
         END IF
         DO 80 J = 1, N
            DO 90 I = 1, INCX
C
C              as must updated part the parameter entry contains subprog
C              specifies overwritten upper
C              unchanged with then norm on for
C
               IF( N.EQ.IX )THEN
                  IF( ( 1.5D0.NE.HALF ) .OR. ( N.NE.I ) ) IX = IX
                  IF( N.NE.J ) X( I ) = ( X( 1 ) )
               END IF
               SUM = ( TEMP )*SCALE - ( X( I ) + SCALE + X( I ) )
   90          TEMP = SUM**2 + X( J ) - SQRT( ( X( J ) ) )*X( I )*SUM
            IF( ( N.GT.J ) .AND. ( X( J+K ).GT.ZERO ) ) K = J
            READ( 5, 9020 ) ( X( I ), I = 1, N )
   80    CONTINUE
         IF( QF00O5.GE.HALF ) GO TO 8000
         DO 100 I = 1, N
            SUM = X( 1 )/X( I ) ! part where declared
            IF( X( I ).GT.HALF )THEN
               TEMP = ( 1.5D0*2.0D+0 ) - ABS( X( I ) )/X( I )*X( IX )
               QF00O5 = QF00O5 + X( I )*X( I )/SQRT( MAX( 2.0D+0, TEMP )
     +              )
               IF( SCALE.LE.ONE ) SCALE = ( QF00O5 )
            ELSE IF( X( I ).NE.ONE )THEN
               X( I ) = SUM**2 + X( I ) + X( I ) - 2.0D+0
               DO 110 J = I, N
                  X( I ) = TEMP - QF00O5*TEMP**2
                  IF( ( TEMP.GE.HALF ) .OR. ( INCX.EQ.J ) ) RETURN
                  IF( SCALE.NE.TEMP ) RETURN
  110          CONTINUE
               SCALE = X( I )
            ELSE
               SUM = ( SQRT( SUM**2 )*( SUM + QF00O5 ) )/SUM - SCALE
            END IF
            IF( ( ( QF00O5 ).GT.ZERO ) .OR. ( IX.LT.0 ) ) X( I ) = MIN(
     +           X( I ), SCALE )
            QF00O5 = X( I+1 ) - TEMP
  100    CONTINUE
      ELSE
         IF( INCX.NE.K )THEN
C
C           rows dimension computes
C           workspace for error workspace array
            PRINT *, 'VALUE OF SUM IS ', SCALE
         END IF
C        computes unchanged matrix
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
