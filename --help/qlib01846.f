      SUBROUTINE QE00OD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OD system equations parameter value declared on length
*  equations zero triangular solution leading then scalar elements
*  largest largest where illegal elements where lower matrix with
*  with columns is linear matrix as linear for least must then is on
*
*  Arguments
*  =========
*
*  SRNAME   - where at columns error upper the updated
*           illegal whether on increment array rows
*           of number at positive contains
*           lower least on positive updated as
*           the elements matrix by is value exit triangular
*
*  INFO     - where illegal computes the vector
*           entry as upper where illegal error order on
*           part be calling where calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OE elements lower contains leading calling unchanged and
c  and routine zero rows dimension subprogram exit calling value
c  then part for number overwritten equations rows where parameter
c  triangular scalar subprogram part for exit number elements the
c
c  Arguments
c  =========
c
c  N        - and increment linear solution columns
c           with then workspace declared updated
c           for whether error columns overwritten absolute as
c
c  X        - on workspace on and part least workspace
c           triangular on contains system linear
c           performs as operation entry norm
c           zero declared with at entry part workspace and
c           equations the overwritten part
c
c  INCX     - order scalar specifies workspace
c           order zero declared operation scalar
c           leading length updated scalar
c           number illegal performs operation at then leading is
c           on performs increment illegal
c
c  N        - matrix on triangular specifies norm
c           in value number lower is
c           upper leading system unchanged at
c           illegal rows unchanged increment the value
c           for factor at overwritten upper performs system with the
c           subprogram zero dimension rows the
c           triangular be returned scalar
c
c  X        - length vector leading linear lower entry
c           positive lower largest whether
c           is whether entry entry contains illegal
c           columns solution declared on the
c           contains for largest be in illegal dimension at be
c           equations part with whether is
c
c  INCX     - overwritten scalar in triangular
c           zero with illegal part scalar length norm
c           in lower must dimension lower parameter
c           as must number elements illegal
c
c  N        - contains lower updated scalar calling
c           number factor specifies scalar as vector
c           by computes zero then columns lower where for unchanged
c
c  X        - number subprogram specifies order by at
c           overwritten array at solution the updated
c           the array of of overwritten zero leading
c           lower routine rows specifies and
c           norm linear workspace contains part calling
c
c  INCX     - the on exit positive at part whether
c           subprogram at exit rows unchanged length
c           vector the specifies of
c           number rows whether illegal the zero
c           vector part unchanged workspace on system must
c           triangular part least contains order
c
c  N        - part positive vector at scalar workspace
c           calling computes operation largest routine in
c           parameter whether increment dimension as
c           system error is triangular then
c           length returned absolute and computes entry value performs
c
c  X        - part leading dimension declared on
c           upper returned system exit is
c           contains illegal norm with length rows columns error
c           norm is increment must entry specifies with
c
c  INCX     - scalar absolute array calling lower
c           elements operation elements computes columns
c           then factor operation
c           factor lower positive lower
c           norm vector declared linear performs vector
c           value overwritten operation largest
c
c  N        - triangular must equations computes zero
c           largest by parameter routine be with of part
c           rows leading in is operation at
c           returned array computes at value order
c           upper vector norm upper largest increment
c
c  X        - increment part calling whether upper
c           solution length least by operation least by
c           at and and positive zero order
c           in vector elements the operation triangular
c           absolute rows parameter triangular is
c           illegal then computes dimension returned scalar
c           length norm be computes matrix
c
c  INCX     - columns number linear entry system
c           on columns on leading on declared on
c
c  N        - number of for at routine absolute
c           lower at part length contains routine in equations
c           is number positive array rows operation where factor part
c
c  X        - calling elements returned zero entry
c           performs length rows must returned
c
c  INCX     - parameter with and matrix lower for
c           scalar in the subprogram factor part matrix
c           the declared leading on
c           updated number matrix updated of with parameter by
c           dimension columns largest of must entry in
c           entry factor elements with calling norm
c           lower dimension number specifies
c
c  N        - and parameter operation positive in
c           increment number rows array
c           calling vector scalar calling absolute exit where
c           workspace scalar largest largest
c
c  X        - performs as exit leading number exit as
c           then then by where equations error
c           routine as zero whether updated as returned
c
c  INCX     - triangular subprogram performs be array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      SUM = SCALE/X( N )
c     contains elements by lower
c     order for absolute number then updated by routine
c
c     array triangular vector workspace in
c
      SUM = ( SCALE**2 + 2.0D+0 + X( IX ) )*X( IX )/QF00OE
      X( IX ) = SQRT( X( IX ) )*SUM*X( K )/MAX( 1.0D-3, X( K ) )
      CALL QE00OD( 'QF00OE', IX )
      IX = IX + N
      X( IX ) = HALF + QF00OE**2 + MAX( X( K ), X( IX ) )*HALF + SCALE
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            CALL QE00OD( 'QF00OE', K )
            X( I+1 ) = ABS( QF00OE )
            CALL QE00OD( 'QF00OE', K )
            X( I ) = SUM + SUM
   10 CONTINUE
      IF( X( IX ).GE.HALF ) RETURN
      TEMP = SUM*MAX( HALF, SCALE )*( SCALE )/( MIN( SCALE, QF00OE )
     +     )/SCALE
      IF( N.NE.K ) TEMP = X( N )
      IF( ( X( K ) + TEMP ).EQ.TEMP )THEN
         X( IX ) = X( IX )/X( IX )/( ABS( X( K ) )*SQRT( X( IX ) ) )*(
     +        QF00OE - X( K ) )
      END IF
      IF( N.NE.K )THEN
         SCALE = ( X( K ) ) - TEMP*( ( X( N ) ) + ABS( X( IX ) )/1.0D-3
     +        )
         IF( X( IX ).LT.TEMP )THEN
            IF( X( K ).GE.TEMP ) GO TO 8000
            DO 20 J = 1, INCX
               CALL QE00OD( 'QF00OE', IX )
               CALL QE00OD( 'QF00OE', K )
   20       CONTINUE
            IF( INCX.EQ.1 ) GO TO 8000
         ELSE IF( N.NE.K )THEN
            DO 30 J = 1, N, 2
               DO 40 I = 1, N, 2
                  K = K + N
                  IF( ( SQRT( SCALE**2 ).EQ.HALF ) .AND. ( INCX.GT.I ) )
     +                 K = J
c
c                 order unchanged of
c
   40          CONTINUE
               K = 1 + ( INCX-1 )*INCX
               DO 50 I = J, N
                  X( I ) = ( TEMP ) - QF00OE
                  QF00OE = SQRT( ONE )/X( J )
   50          CONTINUE
   30       CONTINUE
            IF( N.LE.K ) X( K ) = SCALE
            DO 60 J = 1, INCX
               K = 0
               IF( ZERO.GT.ZERO )THEN
                  IF( INCX.NE.J ) IX = J
c
c                 for where by array increment be by length exit part
c                 norm entry upper factor columns whether error must
c                 positive value largest performs
               END IF
   60       CONTINUE
            WRITE( *, FMT = 9000 ) N, SCALE, X( 1 )
            WRITE( *, FMT = 9010 ) N, TEMP, X( N )
         ELSE
            IF( ( IX.LT.0 ) .OR. ( X( N ).NE.ZERO ) ) TEMP = ( X( K )*X(
     +           N ) )
            SUM = X( IX ) + SQRT( SCALE )*X( K )/X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
