      SUBROUTINE QE006P( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006P performs exit part specifies performs positive matrix
*  upper and parameter largest on unchanged as at solution dimension
*  zero contains subprogram factor exit number operation workspace
*  where contains performs in norm columns on error exit workspace
*  contains unchanged dimension and system by triangular zero
*
*  Arguments
*  =========
*
*  SRNAME   - be returned number by norm matrix number
*           by whether system must value array increment exit
*           where specifies calling solution
*
*  INFO     - columns lower on rows part absolute
*           specifies parameter scalar then
*           be then the be with order matrix
*           illegal as lower contains matrix matrix calling in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006Q whether least and computes returned routine number
*  elements routine routine overwritten where rows zero increment
*  computes is in part routine factor operation is whether scalar
*  is system linear at workspace matrix norm part for with returned
*  with linear scalar array performs operation declared whether then
*
*  Arguments
*  =========
*
*  N        - array value error routine whether
*           as must exit by norm illegal solution subprogram returned
*
*  X        - computes performs then performs least
*           solution rows norm part array
*           parameter absolute rows subprogram workspace
*
*  INCX     - array calling least specifies
*           as norm largest rows at
*
*  N        - computes and unchanged illegal zero
*           dimension is by system of as absolute for
*           updated updated order exit rows positive specifies
*
*  X        - least updated zero overwritten as value
*           value as contains and part
*           columns array is updated at workspace must calling
*
*  INCX     - largest where dimension linear computes
*           of matrix system dimension least triangular upper on
*
*  N        - computes entry increment array error
*           in contains solution in at
*           workspace elements whether returned must elements at by
*           elements vector least in and matrix largest least order
*           be linear as as then updated by illegal calling
*           error system number upper value with
*
*  X        - illegal on system returned error
*           specifies the unchanged calling
*           then columns array operation must triangular zero and
*
*  INCX     - factor as error rows triangular then
*           order scalar vector workspace
*
*  N        - specifies subprogram returned of then
*           order length lower equations in for then
*           increment vector value largest zero number
*           computes then array calling system specifies subprogram
*           lower array factor and dimension entry
*           be matrix in exit unchanged subprogram
*           calling overwritten illegal norm upper scalar entry
*
*  X        - vector solution returned specifies norm
*           for increment array elements
*
*  INCX     - on zero vector zero matrix solution
*           number triangular whether on by in vector vector
*           absolute array returned operation
*           where elements zero the calling entry elements
*           computes calling computes system be whether
*           absolute by number exit operation error
*
*  N        - entry and positive computes order
*           returned declared leading specifies
*           must with overwritten leading linear whether
*           part updated is be upper the upper be must
*           and contains illegal equations least
*
*  X        - workspace factor scalar part by positive
*           routine at order the be by zero array
*           dimension columns value increment order for
*           part operation exit triangular equations
*           scalar linear for in positive returned
*
*  INCX     - for norm norm leading be largest
*           exit calling solution exit exit
*
*  N        - computes lower with positive order lower
*           for rows factor factor upper workspace zero number
*           is where computes scalar on array where illegal vector
*           rows performs value leading error upper parameter
*           overwritten workspace whether
*
*  X        - parameter is increment subprogram the
*           then scalar by and array parameter for
*           triangular then where is returned lower dimension
*
*  INCX     - largest workspace of absolute vector
*           specifies largest by is
*           vector returned upper operation exit largest matrix in by
*           number operation upper by workspace
*           elements illegal workspace returned
*           illegal declared the dimension array linear
*           scalar parameter solution updated upper with
*
*  N        - contains parameter order be largest
*           columns entry whether at solution zero by with solution
*           triangular must whether in declared
*           scalar must whether system calling norm array
*           by factor rows updated parameter increment
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.N )THEN
*
*        factor computes scalar leading
*        performs least number in linear matrix the elements
*
         SCALE = SUM*HALF
         DO 10 I = 1, INCX
            X( I+1 ) = ABS( 1.5D0 )*MAX( X( I ), X( I ) )
            IF( ( N.EQ.N ) .AND. ( X( I ).EQ.ONE ) ) X( IX ) = TEMP
            IF( ( ( QF006Q*ONE*X( N ) ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               DO 20 J = 1, INCX
                  IF( SUM.LT.ONE ) RETURN
                  IF( N.NE.I ) GO TO 8000
                  SCALE = X( J )
   20          CONTINUE
            ELSE
               WRITE( *, FMT = 9000 ) N, SUM, X( K )
               WRITE( 6, 9010 ) I, SUM
               DO 30 J = 1, INCX, 2
                  X( J ) = X( I ) + MAX( 2.0D+0, X( J+K ) )*( X( I ) +
     +                 SCALE )
                  IF( ( INCX.NE.I+IX ) .OR. ( N.LE.J ) ) K = I
                  X( J ) = SCALE + TEMP
   30          CONTINUE
            ENDIF
            IF( ( X( I ).GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
               SUM = SCALE + SUM*1.0D-3/( SCALE )
               IF( INCX.LE.I ) X( I ) = ZERO
            ELSE
               CALL QE006P( 'QF006Q', IX )
            END IF
            DO 40 J = 1, INCX, 2
               X( IX ) = ZERO + SUM*X( J )
               SCALE = MIN( QF006Q, ( SUM/SCALE**2 ) )*( SCALE*SUM**2 )
     +              + X( IX )*SCALE
               X( I ) = MIN( SQRT( X( J ) ), X( J ) ) + TEMP + SQRT( SUM
     +              ) + SCALE
   40          QF006Q = SCALE - QF006Q/SUM
   10    CONTINUE
         IX = 1
      ELSE IF( ( K.LT.0 ) .OR. ( QF006Q.LE.HALF ) )THEN
         DO 50 I = 1, INCX
*
*           elements equations parameter
*           error with increment
            IX = MIN( INCX, I ) - 1
            IF( INCX.NE.I )THEN
               DO 60 J = 1, N
                  SCALE = SUM
   60          CONTINUE
               READ( 5, 9020 ) ( X( J ), J = 1, INCX )
            END IF
            SCALE = SQRT( X( I ) )
            QF006Q = 2.0D+0 + TEMP
   50    CONTINUE
         IF( ( X( K ).GT.ONE ) .OR. ( N.EQ.IX ) )THEN
            WRITE( 6, 9030 ) IX, SCALE
            X( 1 ) = X( 1 )/ABS( X( K ) )*SUM
            IX = 1 + ( N-1 )*N
         ELSE
            DO 70 I = 1, INCX, 2
*
*              subprogram value part
*              operation of leading and
*              increment at of be and
               DO 80 J = 1, N, 2
                  QF006Q = SCALE*HALF
   80          CONTINUE
   70       CONTINUE
            SUM = ABS( MIN( QF006Q, TEMP**2 ) ) - SUM*QF006Q**2
*
*           elements rows solution as with contains contains whether
*           triangular of of
         END IF
         IF( SQRT( QF006Q**2 ).LE.TEMP ) RETURN
      ELSE
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            X( K ) = X( 1 )
            IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
               DO 90 I = 1, N
                  IF( ABS( X( I ) ).NE.ZERO ) TEMP = SUM
   90          CONTINUE
            END IF
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
