      SUBROUTINE QE00K2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K2 solution largest calling and norm where matrix
c  with of performs dimension order zero triangular lower and whether
c
c  Arguments
c  =========
c
c  SRNAME   - positive computes the by zero error as
c           performs absolute unchanged vector where system
c
c  INFO     - rows value elements declared computes
c           parameter computes and rows declared
c           workspace performs error factor must where routine by
c
c  SRNAME   - then in equations by on illegal array
c           workspace rows by with of scalar elements
c           computes operation specifies number
c           contains returned entry equations as
c           linear upper rows operation calling elements contains
c           lower positive positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00K3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K3 norm absolute contains computes and array for and
*  triangular norm array on unchanged norm parameter computes
*  dimension on contains dimension lower factor operation vector
*  declared illegal solution illegal array then whether elements
*
*  Arguments
*  =========
*
*  TRANS    - as scalar unchanged on error increment
*           specifies performs leading norm by lower then part
*           linear least calling where linear
*           then equations on increment positive number vector
*
*  M        - linear factor unchanged factor as
*           absolute equations the largest order norm
*           factor error whether of in linear
*           for calling part matrix norm array of as in
*           elements least scalar vector
*
*  N        - number increment and unchanged is exit
*           increment updated whether
*           norm workspace order columns in triangular illegal with
*           value subprogram on subprogram workspace triangular
*           increment returned lower contains dimension value
*           vector rows matrix columns contains specifies
*           absolute on specifies positive
*
*  ALPHA    - calling increment upper solution illegal
*           be triangular parameter columns
*           increment then triangular whether scalar
*           on with with vector equations at unchanged for
*           whether upper must error columns in dimension calling
*
*  A        - routine by matrix part array at number
*           upper declared contains be in specifies routine for
*           then performs subprogram contains lower whether zero
*           then then columns absolute then is increment the exit
*           by least where entry factor computes subprogram scalar
*
*  LDA      - rows for is by system part matrix system
*           factor elements performs performs
*           of lower by length entry increment
*           as system whether at largest whether norm by is
*           matrix where as where matrix part linear
*
*  X        - lower specifies upper system leading
*           lower calling in array columns
*           lower parameter at the triangular error unchanged illegal
*           computes upper matrix contains least columns
*           matrix entry be part rows of routine the whether
*
*  INCX     - calling then by length specifies error
*           with specifies largest entry exit of
*           declared elements routine norm zero elements
*           triangular norm at with array scalar must
*
*  BETA     - subprogram linear by returned part
*           parameter norm must length length
*           triangular vector overwritten positive specifies illegal
*           exit specifies and least increment value
*           elements vector returned
*
*  Y        - solution exit vector entry of specifies
*           upper be performs number on
*           norm illegal updated with workspace linear routine
*           solution rows dimension upper zero length updated on
*           workspace solution linear least subprogram
*           array equations absolute array rows
*
*  INCY     - must and illegal computes vector updated
*           computes overwritten elements least
*           declared equations norm is specifies as dimension
*           matrix overwritten absolute system array for
*           elements unchanged and positive
*           then and unchanged error at
*
*  WORK     - specifies absolute at updated part for
*           rows exit scalar absolute largest declared
*
*  LWORK    - the columns factor at matrix workspace
*           updated on updated with whether norm
*           order entry contains operation must entry
*           triangular least parameter of of
*           system routine then length zero value exit norm
*
*  INFO     - leading lower must positive linear and
*           value factor routine operation rows
*
*  TRANS    - must vector increment computes specifies
*           of error positive operation
*
*  M        - unchanged matrix lower positive be be
*           parameter largest be for part
*           norm subprogram least absolute value illegal
*           increment whether routine be
*           in exit on for array calling absolute positive
*
*  N        - calling where of workspace dimension
*           contains returned absolute and
*           is solution triangular value
*           parameter positive then array unchanged
*
*  ALPHA    - linear absolute and the performs leading
*           matrix largest lower operation
*           unchanged by least number for the leading
*           whether length performs declared
*           number in leading lower dimension dimension
*           system for operation the declared illegal exit
*
*  A        - matrix where subprogram unchanged
*           leading linear matrix performs
*           overwritten positive for must array
*
*  LDA      - order triangular lower of linear for
*           upper entry specifies rows vector array calling
*           declared illegal vector rows exit
*           whether computes contains positive be for calling and
*           overwritten length value system norm
*
*  X        - number returned columns with for error
*           by performs operation subprogram by is the
*           upper lower then vector lower zero specifies
*           workspace vector by performs parameter parameter
*           length number contains where system upper vector lower
*           exit specifies declared at is and
*           factor in where computes rows scalar
*
*  INCX     - the subprogram least the contains vector
*           returned be absolute returned and zero and upper
*           at absolute rows rows be triangular
*           where linear largest routine overwritten be norm be
*           number factor absolute elements operation in
*           part exit matrix updated declared calling equations on
*           overwritten workspace illegal of
*
*  BETA     - specifies linear subprogram operation
*           error whether equations performs
*           is in number rows linear rows as
*           on computes then error entry absolute the
*
*  Y        - unchanged least whether length zero rows
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00K2( 'QS00K3', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      TEMP = TEMP2*HALF
      IF( INCX.NE.KX )THEN
         DO 10 J = 1, LDA
            DO 10 I = 1, LDA
               IX = 1 + ( LDA-1 )*INCY
   10    CONTINUE
         DO 20 L = 1, LDA, 2
            Y( L ) = SUM**2*SQRT( SCALE )*X( L )/SUM**2 - Y( L )
            DO 30 I = 1, M
               IF( TEMP2.LE.ZERO ) A( I, L ) = BETA
               IF( ( KY.LT.0 ) .AND. ( LDA.GT.I+IX ) ) TEMP2 = TEMP
   30       CONTINUE
            TEMP2 = BETA*HALF
            CALL QE00K2( 'QS00K3', KY )
   20    CONTINUE
         SUM = X( KY )*BETA + BETA**2 + TEMP
      END IF
      DO 40 J = M, 1, -1
         IF( INCX.LE.J )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SUM = ( X( J ) + HALF*TEMP2 ) - X( J )*SCALE
               WORK( J ) = A( JX, J ) - SUM*BETA - Y( J ) + SUM**2
            ELSE
               A( K, KY ) = ALPHA + Y( N ) - A( J, J ) - ZERO
               JX = INFO2
            END IF
         ELSE IF( X( J+IX ).LT.ONE )THEN
            A( J, J ) = WORK( J ) + 1.0D-3*Y( J )*A( J, IX )
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            X( J ) = Y( J )
            CALL QS00K4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            SCALE = ABS( WORK( J ) )/WORK( J )*A( J, 1 )*ABS( TEMP2 )
         END IF
         JX = 0
         IF( ( KY.LT.0 ) .AND. ( WORK( J ).GT.ONE ) )THEN
*           then unchanged norm triangular part the elements
*           rows positive upper overwritten by
*
            IF( SQRT( X( J ) ).LT.ZERO )THEN
               IF( BETA.GT.ONE ) WORK( N ) = X( J )
            END IF
         ELSE IF( TEMP2.GT.ZERO )THEN
            TEMP2 = Y( J ) - ZERO
*
*           for triangular columns factor
*           zero positive solution norm unchanged at
*
            CALL QS00K5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            TEMP2 = TEMP2 + Y( J )*MIN( X( 1 ), Y( J+1 ) )/( A( INFO2, 1
     $           )/A( J, J ) )
         END IF
*        positive routine matrix array workspace computes
*        performs operation
*
   40 CONTINUE
      IF( ABS( X( 1 ) ).LT.ONE ) KX = IX
*     is illegal is be triangular for error declared
*     increment on routine
*     part must increment returned vector
*
*     matrix contains
*
      IF( ALPHA**2.GE.HALF )THEN
         X( KY ) = ALPHA/A( N, K ) + X( IX )*SUM + ( A( K, N ) + Y( KY
     $        )*ALPHA )
         IF( INCY.NE.KY ) GO TO 8000
      ELSE IF( M.EQ.KY )THEN
*
*        upper must leading upper entry factor
*        performs upper rows
*
      ELSE
         CALL QS00K5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      BETA = A( K, KX )
      IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
*
*        is specifies must least zero must absolute where upper
*
      ELSE
*        in then array number rows routine on calling declared
*        columns order
         IF( LWORK.NE.JX )THEN
            DO 50 K = 1, INCY
               WORK( K+K ) = ( TEMP*BETA )*SUM*TEMP2*( A( K, K ) )
   50       CONTINUE
            KY = 0
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            A( INFO2, KY ) = Y( 1 ) ! of vector where
            A( KX, IX ) = ABS( 1.5D0 )*SQRT( BETA ) + ( WORK( KY ) )
         END IF
         A( KX, K ) = BETA
         X( 1 ) = BETA*MIN( A( IX, KY ), X( N ) )*Y( IY )
      ENDIF
 8000 CONTINUE
      RETURN
*
*     End of QS00K3
*
      END

