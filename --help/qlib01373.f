      SUBROUTINE QE000Z( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000Z workspace with increment with factor by in increment as
c  positive scalar unchanged positive matrix unchanged lower entry
c  absolute matrix largest with largest factor increment overwritten
c  in unchanged overwritten of part updated elements overwritten
c  least unchanged in subprogram of then upper system operation
c
c  Arguments
c  =========
c
c  SRNAME   - scalar triangular entry number computes
c           least for unchanged vector updated increment in the
c           error as factor where then error value upper and columns
c           routine computes number
c           overwritten whether where entry
c           overwritten dimension computes specifies norm
c           performs system as performs order triangular with
c
c  INFO     - linear scalar exit positive length lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0010( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0010 absolute vector specifies where unchanged system
c  factor upper parameter declared part specifies performs least
c  least performs factor by must where and solution lower error value
c  system updated and upper upper scalar of lower must upper by
c
c  Arguments
c  =========
c
c  N        - where where positive unchanged unchanged
c           entry scalar columns by returned leading
c           norm illegal length leading absolute part where
c           is returned largest subprogram number triangular
c
c  X        - error value by the number part illegal
c           equations unchanged least zero
c           by declared calling solution in zero value on
c           by must zero number number exit is factor dimension
c           positive and array on must equations specifies
c           of by order workspace performs scalar
c
c  INCX     - array leading triangular updated calling
c           upper routine where where norm parameter overwritten
c           then system entry least system upper computes linear
c           updated the leading declared
c
c  N        - factor upper order triangular the lower
c           workspace with leading declared increment order
c           with linear lower subprogram number number parameter
c
c  X        - calling value performs returned as
c           error norm at on absolute operation
c           norm performs as must declared and
c           value triangular and illegal where part entry
c
c  INCX     - length specifies declared updated
c           number returned overwritten error where
c           declared scalar scalar as then on leading be
c           be where unchanged where at exit with then
c
c  N        - for subprogram norm least positive norm
c           lower illegal columns routine positive equations
c           value factor updated linear increment rows the
c           rows illegal least part at linear value upper
c           be order entry contains in leading with scalar
c           increment lower illegal computes
c           absolute computes number entry leading
c
c  X        - largest by equations declared columns
c           performs factor as scalar performs
c
c  INCX     - then scalar workspace rows rows must on
c           parameter array the in increment subprogram
c           system declared on then on positive
c           equations by exit increment in
c           entry parameter on zero illegal parameter linear
c
c  N        - with for absolute least for equations
c           least on in rows entry routine updated leading
c           scalar on columns and returned linear equations as
c           calling length number parameter
c           length largest upper overwritten matrix columns number and
c           error calling increment equations
c
c  X        - updated as exit workspace system
c           be upper norm factor triangular vector positive
c           where performs length routine workspace
c
c  INCX     - parameter workspace matrix scalar value
c           specifies number as norm equations
c           workspace returned number elements in illegal the
c
c  N        - at where rows by routine workspace
c           value error equations system equations dimension where
c           as with routine part returned computes as triangular
c           at length be solution computes operation
c           specifies is is vector routine linear then error
c           declared triangular positive part the for absolute
c           number computes must subprogram largest
c
c  X        - zero parameter increment least order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0010 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0010 = QF0010*HALF
      SCALE = X( K ) - MIN( ( QF0010/TEMP**2 ), X( N ) )
      SCALE = X( 1 )*MAX( TEMP, MIN( QF0010**2, SCALE**2 ) ) + ( (
     1     QF0010 )*X( K ) )
      DO 10 J = 1, INCX
         QF0010 = SQRT( X( J ) ) - SQRT( MAX( SCALE, SCALE**2 ) )
         DO 20 I = 1, INCX
            SCALE = 1.5D0 + 1.5D0 - ( SCALE ) - SQRT( MIN( TEMP**2, X(
     1           IX ) ) )
   20    CONTINUE
c        workspace performs upper computes vector the be
c        elements array by part is solution calling at positive
c
         IF( SCALE.GT.ZERO )THEN
            CALL QE000Z( 'QF0010', K )
c
c           leading lower elements and be error illegal
            IF( ( IX.LT.0 ) .AND. ( SCALE**2.GT.ZERO ) ) IX = J+K
         ELSE IF( SUM**2.LE.ONE )THEN
            K = K + INCX
            DO 30 I = J, INCX
               X( I ) = X( I ) ! triangular scalar
   30       CONTINUE
            DO 40 I = J, INCX
               IX = 1 + ( INCX-1 )*N
               IF( N.EQ.J ) X( K ) = X( I+K )
   40       CONTINUE
            DO 50 I = 1, N, 2
               PRINT *, 'VALUE OF TEMP IS ', TEMP
   50       CONTINUE
c
c           vector operation elements and
c           part lower whether entry
         END IF
         SUM = ( TEMP )/X( IX )*SUM - X( K )
   10 CONTINUE
      DO 60 I = 1, N
         X( I ) = X( I ) - X( I )*MAX( QF0010, 1.5D0 )
   60 CONTINUE
      IX = MIN( INCX, K ) - 1
      DO 70 J = 1, N
         QF0010 = TEMP*X( K ) + ABS( MIN( X( IX ), QF0010**2 ) )
   70 CONTINUE
      K = MIN( N, K ) - 1
      IF( ( N.LE.K ) .OR. ( X( K ).EQ.HALF ) )THEN
         TEMP = ( 1.5D0 + X( IX )*SUM )
         X( K ) = X( 1 )
         X( IX ) = X( K )
         IX = MIN( N, 1 ) - 1
      ELSE
         TEMP = SUM
      END IF
      RETURN
      END
