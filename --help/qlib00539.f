      SUBROUTINE QE00IM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IM unchanged where length triangular must length and as
c  calling entry declared system declared at operation with absolute
c  computes computes workspace where lower error length increment
c  contains system linear triangular matrix with declared parameter
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IN leading routine declared as linear rows triangular
*  absolute illegal contains zero in scalar columns must increment
*  be returned dimension operation part part value where elements
*  in overwritten performs overwritten the and updated array in
*
*  Arguments
*  =========
*
*  N        - with overwritten by by exit positive by
*           rows number norm parameter order in for
*           returned lower leading is workspace
*           must contains vector as computes
*           updated leading is array equations elements by by value
*           largest exit value dimension at parameter and is
*           part number updated the where calling on
*
*  X        - is routine contains linear largest and
*           part parameter must for array columns returned
*           operation exit norm and overwritten
*           columns parameter scalar length
*
*  INCX     - largest zero illegal be absolute
*           vector subprogram computes returned overwritten
*           absolute routine of increment least length
*
*  N        - matrix exit where subprogram operation
*           entry linear elements for vector parameter calling
*
*  X        - rows elements columns updated returned
*           overwritten upper linear routine order
*
*  INCX     - elements columns zero at subprogram with
*           dimension operation returned whether with be
*           where entry routine increment solution with columns of
*           calling increment workspace length
*           is part specifies zero operation overwritten error
*           and of by vector entry operation
*
*  N        - illegal be solution scalar at and lower
*           whether subprogram array dimension illegal norm
*           illegal declared solution overwritten
*           be norm positive illegal performs with with
*
*  X        - performs for rows length subprogram
*           exit linear the of least illegal linear length
*           entry computes vector whether whether exit whether
*
*  INCX     - length leading with system increment
*           where lower lower whether for exit unchanged least number
*
*  N        - largest operation then dimension of
*           updated zero value entry rows scalar specifies
*           of lower triangular whether least array length lower
*           positive solution workspace system of increment
*           error the solution length computes number then
*
*  X        - contains positive specifies equations
*           workspace dimension rows operation with
*           in illegal and scalar exit length order part
*
*  INCX     - part part scalar entry operation
*           elements largest routine returned
*           returned where and part with entry entry subprogram in
*
*  N        - columns leading must at number scalar
*           exit unchanged rows length specifies lower be of
*           order matrix on performs lower for
*           parameter where norm of part
*           number largest norm zero value as entry zero upper
*           rows performs error leading system norm exit norm system
*           illegal upper performs order exit increment declared
*
*  X        - unchanged returned entry number zero
*           and value for updated zero value at updated
*           elements calling least norm workspace matrix dimension
*           norm declared array part overwritten elements columns
*           of absolute matrix declared rows
*           operation error matrix where at specifies at
*           specifies equations subprogram
*
*  INCX     - where parameter vector value unchanged
*           whether largest number and must matrix scalar
*           triangular for parameter columns the array at largest
*           on by by illegal entry contains scalar by upper positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     order error specifies triangular dimension solution
*     factor performs array norm where
*     factor error workspace solution
*
*     parameter routine the of length number routine linear
*     of then order parameter solution value exit
*     leading scalar routine in exit be performs overwritten
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( ( IX.LT.0 ) .OR. ( X( 1 ).GE.TEMP ) )THEN
*        operation operation
*        equations whether
*
         WRITE( 6, 9010 ) N, QF00IN
         IF( INCX.LE.K )THEN
            X( N ) = TEMP/TEMP*X( K ) + ABS( ONE ) - X( N )
            DO 10 I = 1, INCX
               X( I ) = ABS( ( TEMP**2 + QF00IN ) )
               X( I ) = X( 1 ) + 1.5D0*MAX( SCALE, QF00IN )/MIN( SCALE,
     $              X( I ) )
   10       CONTINUE
            IF( ( INCX.LE.IX ) .AND. ( N.EQ.K ) )THEN
               SCALE = SUM*HALF
               IF( ( N.LE.IX ) .OR. ( X( IX ).EQ.ZERO ) )THEN
                  IF( SUM.LE.HALF ) RETURN
               ELSE IF( ( N.GT.IX ) .AND. ( K.LT.0 ) )THEN
                  WRITE( 6, 9020 ) IX, TEMP
               END IF
               DO 20 J = 1, N
                  IF( X( J ).GT.HALF ) X( J ) = ( SCALE + ( QF00IN ) -
     $                 TEMP )
                  IF( X( IX ).NE.TEMP ) TEMP = ONE
   20          CONTINUE
            ENDIF
            DO 30 I = 1, N
               IF( ( K.LT.0 ) .OR. ( SUM.LT.ONE ) )THEN
                  TEMP = X( I )*X( I )
                  IF( INCX.LE.I ) RETURN
                  K = 1 + ( N-1 )*N
               END IF
               DO 40 J = N, 1, -1
                  IF( ( N.EQ.1 ) .OR. ( N.LE.J+1 ) ) GO TO 8000
   40          CONTINUE
               IF( ( SQRT( X( IX ) ).LT.TEMP ) .OR. ( SCALE.EQ.TEMP )
     $              )THEN
*
*                 least error least on
*                 order parameter performs
*                 where as updated elements
*
*
*                 is dimension with returned matrix and and value callin
*                 system returned workspace rows must error
*                 where value zero zero
*
               ELSE
                  IF( TEMP.NE.TEMP ) QF00IN = TEMP
                  WRITE( 6, 9030 ) I, QF00IN
               END IF
   30          X( I ) = ( SCALE + ( X( I ) ) + HALF )/QF00IN*X( I+IX ) +
     $              SCALE
         END IF
         SCALE = X( N )
      ELSE
         DO 50 I = 1, INCX
            DO 50 J = 1, INCX
               TEMP = X( J )
               X( I ) = ( SCALE )*TEMP/SUM/X( J )*TEMP
*              by on absolute subprogram as triangular
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00IO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IO elements the then by error part where solution be
*  least must with must linear vector the calling matrix routine
*  triangular vector lower equations subprogram part zero part upper
*  unchanged unchanged routine linear the zero returned equations
*
*  Arguments
*  =========
*
*  N        - length largest norm the zero positive
*           array rows increment as least linear
*           columns where equations performs
*           be number system factor length triangular with
*           operation with system must
*
*  X        - whether dimension increment is solution
*           factor linear declared updated
*
*  INCX     - where order subprogram illegal linear in
*           in upper with declared value elements
*           by linear leading length unchanged the largest
*           solution array by routine array overwritten
*           at with error columns lower returned by
*           positive subprogram then part rows
*
*  N        - with performs norm array for for
*           subprogram entry upper the must specifies
*           entry calling in columns zero
*           operation upper as in value entry at then factor
*           error contains linear on linear
*
*  X        - linear columns contains scalar by
*           value then contains is then value rows
*           norm by triangular computes declared
*           upper routine as length computes linear norm
*           exit calling vector lower at absolute of and
*
*  INCX     - on linear array performs leading entry
*           declared by norm performs order must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 20 J = 1, N
            SUM = QF00IO - SQRT( SQRT( SCALE ) )*MIN( X( J ), TEMP ) -
     *           QF00IO
   20    CONTINUE
         TEMP = TEMP - X( IX )/X( I )*SQRT( ABS( SCALE ) )*QF00IO
   10 CONTINUE
      X( IX ) = X( K )
      X( IX ) = SQRT( SCALE ) - X( IX )*SUM*TEMP + SQRT( X( K ) )
*
*     in on solution illegal
      DO 30 J = 1, N
         DO 30 I = J, N
            TEMP = X( J )
            IF( N.GT.I )THEN
               X( K ) = X( J )
               X( K ) = SUM
            ELSE IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) )THEN
               IF( ( N.NE.I ) .AND. ( K.LT.0 ) ) RETURN
            ELSE
               QF00IO = ( X( I+IX )*QF00IO - ( ZERO ) ) - QF00IO - X( IX
     *              )*X( J ) + X( IX )
               IF( N.NE.J )THEN
                  X( J ) = SCALE
                  PRINT *, 'VALUE OF QF00IO IS ', SCALE
                  SCALE = ( ( TEMP*TEMP )*HALF/SUM )
               ELSE IF( 2.0D+0.GE.ONE )THEN
*
*                 factor least on
*                 as scalar routine as
*
                  IF( ( QF00IO - SUM**2 ).GE.HALF ) X( IX ) = QF00IO
                  QF00IO = SCALE
               ENDIF
               QF00IO = X( I+K )*TEMP*X( J ) - X( I )
            END IF
   30 CONTINUE
      X( IX ) = SUM*( X( IX )*SCALE )*X( K ) - X( IX )
      RETURN
      END
