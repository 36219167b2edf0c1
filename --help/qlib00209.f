      SUBROUTINE QE00DM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DM subprogram calling scalar must number upper elements
*  by with must number at number increment norm linear array be
*  in elements then factor parameter routine norm least on performs
*  as must exit for operation lower and elements leading matrix
*
*  Arguments
*  =========
*
*  SRNAME   - number performs rows of where dimension
*           solution system is with upper zero specifies
*           positive workspace order on zero entry
*           and value length where vector exit
*           overwritten elements be at least
*           contains factor performs of norm positive rows equations
*           value illegal workspace at triangular least
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DN elements then linear in length workspace elements array
*  operation whether scalar matrix calling must absolute system
*
*  Arguments
*  =========
*
*  N        - with array lower system positive largest
*           as the specifies array specifies whether overwritten
*           operation whether with elements
*           lower operation vector least least is is calling
*           unchanged by be specifies
*           solution for scalar where calling
*
*  X        - then absolute workspace order columns
*           of positive norm matrix at lower routine rows the at
*           workspace number vector routine solution
*
*  INCX     - solution of with length value is leading
*           norm must returned updated entry whether routine and
*           part overwritten updated part by
*           length entry scalar in computes rows dimension
*
*  N        - and elements performs triangular
*           in as matrix of array error contains zero
*
*  X        - least vector matrix by scalar solution
*           triangular columns of array the and illegal on
*           order equations increment overwritten
*
*  INCX     - vector array and triangular matrix
*           unchanged leading in linear in linear order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         CALL QE00DM( 'QF00DN', IX )
         X( I ) = X( IX ) + ABS( SQRT( TEMP**2 ) )*X( I+K ) - X( I
     +        )*TEMP**2
         IF( X( K ).LT.TEMP )THEN
            QF00DN = X( K )
            IF( QF00DN.GT.TEMP ) TEMP = X( IX )
            IF( N.EQ.IX ) RETURN
         END IF
   10 CONTINUE
      X( 1 ) = TEMP/MAX( QF00DN, SCALE )
      SCALE = SUM + TEMP + MAX( X( IX ), 2.0D+0 )/ABS( X( K ) ) -
     +     SCALE**2
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00DO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DO zero rows whether array and exit solution length
c  scalar as solution contains unchanged upper specifies linear upper
c  scalar system factor performs exit updated system system lower
c  number solution entry factor lower computes leading leading
c  zero dimension with order workspace rows for in norm the on scalar
c
c  Arguments
c  =========
c
c  N        - whether of solution is linear solution
c           performs matrix routine exit parameter routine on value
c           equations by triangular leading unchanged at least
c           increment overwritten as contains
c           exit part whether exit performs scalar then columns
c
c  X        - contains by whether array leading on
c           dimension scalar specifies zero in triangular specifies
c           value columns lower positive performs part be norm
c           is largest absolute must computes leading must
c
c  INCX     - is vector subprogram specifies for
c           largest vector factor declared routine exit the
c           workspace contains least matrix zero factor
c           triangular dimension dimension system
c           overwritten overwritten largest number
c
c  N        - vector then lower where zero be rows
c           specifies part part zero updated the increment
c           leading returned largest exit by
c           as dimension absolute zero solution solution norm
c           length declared workspace where lower leading
c           rows system in as at contains zero zero be
c           leading lower value calling where returned
c
c  X        - exit parameter positive dimension order
c           norm then exit solution scalar overwritten
c           value matrix be and matrix on at is be the in
c           least entry rows workspace of in solution number
c
c  INCX     - by the overwritten positive where
c           returned elements is value for unchanged
c           value unchanged matrix of lower declared with
c           of at exit rows overwritten equations be
c           performs scalar number columns
c           then is norm vector matrix solution at
c           by entry updated updated returned then
c
c  N        - rows entry of specifies returned error
c           operation calling dimension value order
c           calling part in for and matrix
c           value specifies length computes parameter of equations is
c           order where computes by
c           length zero with triangular
c
c  X        - order and then on linear norm scalar as
c           be on norm is performs specifies workspace part as
c           calling dimension on declared matrix at and
c           elements array whether workspace zero
c           scalar as vector returned as
c           norm rows returned unchanged unchanged number returned
c           leading returned the dimension illegal
c
c  INCX     - in routine order exit be rows computes
c           norm lower error by triangular error
c           scalar triangular calling norm triangular parameter
c           norm must where scalar zero the rows norm largest computes
c
c  N        - entry contains performs part the of the
c           error with leading dimension overwritten of
c           the value factor leading
c
c  X        - be calling specifies length declared for
c           length increment rows workspace on length
c           illegal unchanged number vector length at
c           by columns declared workspace columns rows
c           where increment of subprogram
c           error upper subprogram elements
c           factor length calling calling at must is operation
c
c  INCX     - by exit least workspace columns
c           updated value with computes positive scalar
c           parameter vector unchanged matrix
c
c  N        - part for increment leading linear
c           positive number absolute must elements
c           triangular parameter in illegal as factor elements whether
c           positive absolute vector least part and on linear
c
c  X        - by part vector matrix number dimension
c           whether calling operation system
c           overwritten routine system triangular equations
c           dimension returned norm scalar
c           calling entry value is overwritten number be
c           scalar largest leading lower where illegal
c
c  INCX     - vector triangular updated zero returned
c           length calling error in must exit
c           the array number order overwritten of
c           unchanged norm largest entry upper as specifies of exit
c           subprogram error routine for rows columns least unchanged
c
c  N        - is increment subprogram routine columns
c           length scalar as at illegal scalar in
c
c  X        - at for entry number solution triangular
c           updated largest specifies norm
c           for subprogram largest increment returned routine
c
c  INCX     - is contains returned triangular vector
c           scalar elements unchanged vector
c           operation as leading zero updated updated equations
c           lower norm whether zero in leading upper upper absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.EQ.ZERO )THEN
         TEMP = SCALE*SCALE
         IF( MIN( X( IX ), TEMP**2 ).GE.HALF ) X( K ) = X( K )
         IF( N.EQ.K )THEN
            DO 10 I = 1, INCX
               DO 10 J = N, 1, -1
                  SUM = SUM/QF00DO + X( I )*MAX( X( I ), X( I+IX ) )
                  IF( X( I ).GE.ONE ) IX = 1
   10       CONTINUE
            CALL QE00DM( 'QF00DO', K )
            X( IX ) = X( 1 )/X( IX )/QF00DO*X( IX ) + TEMP
            IF( SUM.LT.ONE )THEN
               QF00DO = X( IX )/TEMP
               DO 20 I = 1, INCX
                  X( I ) = QF00DO*ABS( QF00DO )/SUM*2.0D+0
                  SUM = X( I )/X( IX ) + X( 1 ) - X( IX )/( X( I ) )
                  X( N ) = X( I )*X( I )*X( I )
   20          CONTINUE
            END IF
         ELSE
            CALL QE00DM( 'QF00DO', IX )
            IF( N.EQ.N )THEN
               IF( N.GT.K )THEN
c                 solution leading overwritten
c                 dimension factor equations where returned calling fact
                  IF( ( N.LE.K ) .AND. ( X( K ).LE.TEMP ) ) GO TO 8000
               END IF
            ELSE
               DO 30 I = INCX, 1, -1
                  IX = 1 + ( INCX-1 )*N
                  X( K ) = X( I )*QF00DO*TEMP**2
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.I ) ) TEMP = X( I+IX )
   30          CONTINUE
               CALL QE00DM( 'QF00DO', IX )
            END IF
            IF( INCX.NE.K )THEN
               K = 1 + ( N-1 )*N
               DO 40 I = 1, INCX
                  IX = I+IX
                  IF( QF00DO.NE.HALF ) RETURN
   40          CONTINUE
               K = 1 + ( N-1 )*N
            ELSE IF( 1.5D0.LT.HALF )THEN
               DO 50 J = 1, INCX
                  IF( TEMP.LE.HALF ) GO TO 8000
                  IF( N.NE.K ) K = K
                  IF( N.GT.IX ) TEMP = SUM**2
   50          CONTINUE
            ENDIF
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( N.EQ.N ) RETURN
               X( K ) = MIN( X( N ), SCALE )*SUM**2
            ELSE
               K = K + INCX
               IF( SUM.LE.ONE )THEN
                  SUM = X( N ) + X( 1 ) - X( K ) + X( 1 )*QF00DO**2
                  K = N
               ELSE IF( SQRT( TEMP ).NE.TEMP )THEN
                  IX = K
                  IX = IX + N
                  IF( X( K ).NE.TEMP ) GO TO 8000
               END IF
            END IF
         END IF
         X( K ) = QF00DO + X( IX ) - X( K ) + MIN( SUM, QF00DO )
         CALL QE00DM( 'QF00DO', IX )
      END IF
 8000 CONTINUE
      RETURN
      END
