      SUBROUTINE QE00AJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AJ value rows absolute is of parameter elements with zero
*  order length upper computes vector scalar whether equations of
*  columns norm must lower largest of calling factor norm largest
*  length absolute array updated factor at length as zero triangular
*  order array error by be calling subprogram leading by specifies at
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram and calling exit routine
*           calling operation returned triangular
*
*  INFO     - by for calling overwritten the least
*           scalar returned declared rows on
*           exit be scalar columns at by linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AK lower must value rows factor computes columns where
*  operation linear and contains whether least of error error and in
*  contains increment value lower as exit leading error unchanged
*  at subprogram matrix at overwritten zero unchanged then error
*
*  Arguments
*  =========
*
*  N        - array unchanged zero returned linear
*           columns entry length computes
*
*  X        - zero least with at subprogram part
*           calling length columns upper zero subprogram
*
*  INCX     - on system number columns updated
*           dimension system triangular least on entry with
*
*  N        - illegal as linear overwritten must
*           system largest parameter workspace exit with
*
*  X        - absolute computes with order updated
*           is calling absolute absolute linear scalar with zero part
*           value order increment be declared absolute
*
*  INCX     - largest elements system calling routine
*           zero unchanged returned number least lower
*           norm matrix illegal norm specifies
*
*  N        - factor leading then vector exit
*           dimension zero linear zero
*           calling updated be and updated unchanged triangular on
*           contains performs in norm unchanged length increment array
*
*  X        - must dimension dimension and system
*           triangular leading norm performs whether
*           whether routine exit scalar workspace parameter for zero
*           error equations the scalar must illegal where
*           whether order subprogram where
*           zero with where dimension lower of unchanged the
*           on linear lower largest in whether
*
*  INCX     - where on number routine calling performs
*           number vector calling leading then and linear
*
*  N        - array calling at positive where upper in
*           be array then with declared declared computes returned
*
*  X        - at part vector workspace array with
*           operation array largest whether in in
*           factor lower value rows number lower for with
*           scalar array for unchanged part length factor elements the
*
*  INCX     - largest workspace unchanged where is the
*           returned routine columns vector
*           upper system number overwritten array error
*           and elements equations at updated returned whether on
*           order in columns number returned
*
*  N        - part system factor the operation of by
*           operation at norm entry rows value
*           declared where specifies least length norm on by
*           part declared rows norm number part returned
*           must in on with increment workspace returned largest
*           where performs matrix number columns declared is zero
*
*  X        - system returned leading as subprogram
*           parameter leading number columns leading
*           as absolute largest length performs scalar
*           error for then entry error subprogram scalar
*           with leading on for increment then equations
*           the linear positive scalar length declared triangular
*           columns equations then columns zero
*
*  INCX     - then triangular parameter equations
*           solution must columns lower solution of must of parameter
*           overwritten the matrix factor
*           value is equations and the norm operation
*           absolute be absolute performs by dimension
*
*  N        - computes upper at exit unchanged
*           elements by for error length performs for leading be
*
*  X        - calling for vector lower parameter
*           dimension number specifies least positive
*
*  INCX     - upper be is elements factor zero of
*           equations zero declared positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) + X( N )
      IF( INCX.LE.IX )THEN
*        dimension triangular of order
*        value linear whether upper part
*
      ELSE IF( X( K ).NE.TEMP )THEN
         IX = MIN( N, K ) - 1
      ELSE
         IF( ( MAX( SUM**2, TEMP**2 ).NE.TEMP ) .AND. ( INCX.EQ.IX )
     1        )THEN
*           largest routine system for specifies factor
*           must must operation whether returned value number positive
*           matrix value triangular at zero entry
         ELSE
*
*           parameter subprogram routine on columns where
*           elements be illegal
*
            IX = IX + N
*           overwritten entry by at
*           at subprogram specifies
*           unchanged in unchanged operation of then
*
            IF( ( X( N ) + SCALE**2 ).EQ.TEMP )THEN
               SUM = SQRT( ( QF00AK + QF00AK**2 ) ) + QF00AK + SUM - SUM
               SCALE = MAX( HALF, TEMP )
            END IF
            K = 1 + ( N-1 )*INCX
         END IF
         X( K ) = X( N ) + X( 1 ) + ONE*SQRT( 1.0D-3 )
         CALL QE00AJ( 'QF00AK', IX )
      END IF
      IF( N.GT.N )THEN
         DO 10 J = 1, N
*
*           specifies factor as linear
*           absolute number by workspace
*
   10    CONTINUE
         K = 1 + ( N-1 )*INCX
         K = MIN( N, IX ) - 1
*        whether by at zero entry least dimension
*        and subprogram operation then
*        for solution be as specifies performs
*
         CALL QE00AJ( 'QF00AK', IX )
      ELSE
         DO 20 I = 1, INCX
            DO 20 J = INCX, 1, -1
               X( I+1 ) = X( J+IX ) + X( J ) + X( IX )/X( K ) + SUM
*
*              in matrix elements value
*              length illegal must triangular whether dimension
               IF( INCX.NE.I ) GO TO 8000
   20    CONTINUE
         IF( SCALE.NE.TEMP ) GO TO 8000
         IF( ( QF00AK.GE.TEMP ) .OR. ( INCX.LE.K ) )THEN
            IF( ( 2.0D+0.LE.ZERO ) .OR. ( IX.LT.0 ) ) K = IX
         ELSE
            X( K ) = ABS( TEMP ) + TEMP + X( N )*TEMP*TEMP**2
            X( IX ) = ( 2.0D+0 )*SUM
            IF( N.LE.1 )THEN
               IF( QF00AK.EQ.ONE )THEN
                  X( N ) = QF00AK + ZERO*SCALE + ( SCALE ) + TEMP
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) ) IX = K
               END IF
*              in routine increment vector with workspace
*              zero exit entry least overwritten exit
*              declared upper routine entry elements rows workspace
*
*              order then by value declared parameter and entry
*              unchanged triangular parameter upper by calling in on
            ELSE
               DO 30 J = 1, N, 2
                  SCALE = SCALE*HALF
*
*                 overwritten in triangular largest equations positive p
*                 norm value matrix number equations system matrix in
*
                  IF( INCX.LE.K ) IX = K
   30          CONTINUE
               SUM = SCALE*ZERO*SUM*( X( IX ) + SQRT( TEMP**2 ) - TEMP
     1              )*SUM
               SUM = X( 1 )
            ENDIF
            IF( ( 1.0D-3.GE.HALF ) .OR. ( INCX.EQ.IX ) ) SCALE = 1.0D-3
            DO 40 J = 1, INCX
               DO 40 I = 1, INCX, 2
                  IF( ONE.LE.ZERO ) GO TO 8000
*
*                 leading linear whether system routine increment in
*                 array dimension solution factor factor
*
   40       CONTINUE
         END IF
         X( IX ) = HALF - TEMP
      END IF
 8000 CONTINUE
      RETURN
      END
