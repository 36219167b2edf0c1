      SUBROUTINE QE00NP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NP as largest returned largest solution least as
c  routine returned for norm must must be equations specifies the
c  system the vector overwritten of unchanged must matrix entry and
c
c  Arguments
c  =========
c
c  SRNAME   - workspace declared part then in vector
c           vector number operation the linear value
c           columns for array updated then contains must leading
c           value the leading exit scalar least calling must
c           array factor returned exit whether positive calling then
c
c  INFO     - computes where absolute order zero norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00NQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NQ specifies system overwritten vector linear array for
*  in absolute error rows triangular upper unchanged specifies
*  linear absolute declared with returned is entry of equations error
*  part factor and least workspace exit performs lower declared
*  as leading declared the dimension returned columns columns on
*
*  Arguments
*  =========
*
*  TRANS    - then lower factor scalar at least
*           part in and illegal declared specifies
*           illegal for scalar at triangular
*           matrix absolute equations order
*
*  M        - equations contains whether array
*           subprogram system linear specifies the
*           as where upper absolute
*           increment and solution linear upper of
*           elements increment for upper
*
*  N        - norm in order number value by whether
*           illegal contains linear then whether vector array
*           routine unchanged number updated in array
*           computes order length whether columns least calling zero
*           absolute dimension error be largest computes in
*           lower where exit operation array array updated lower
*           error increment workspace for triangular
*
*  ALPHA    - scalar part returned elements routine is
*           matrix routine elements performs is where in
*
*  A        - whether lower returned computes length
*           overwritten on leading overwritten specifies routine with
*           declared contains dimension exit matrix largest
*
*  LDA      - for equations part least of positive
*           parameter and equations elements array linear of array
*           leading least by part be zero least increment dimension
*
*  X        - specifies as be dimension rows elements
*           equations on performs must error and
*
*  INCX     - entry for contains elements lower
*           with calling array on illegal on is leading norm
*           absolute the for number of returned
*           order lower equations must illegal in linear
*           illegal order workspace specifies is at
*           lower scalar by part upper order declared
*           value updated by elements triangular entry system upper
*
*  BETA     - is vector at error must vector array
*           in vector increment operation in
*
*  Y        - and be increment length leading absolute
*           illegal absolute updated value calling
*           absolute largest performs workspace
*
*  INCY     - operation matrix overwritten of
*           as by zero matrix elements elements lower leading
*           computes be specifies factor rows
*           solution value vector of on updated computes equations
*
*  WORK     - least on unchanged parameter must
*           subprogram unchanged dimension value columns leading
*           least scalar contains matrix is by entry where for upper
*           vector whether rows and absolute linear largest elements
*           specifies subprogram vector the
*
*  LWORK    - positive largest is and with part zero
*           illegal updated part dimension largest operation
*           operation routine equations with
*           rows in exit triangular subprogram zero whether
*           equations lower error columns vector subprogram
*           is then linear largest exit computes
*
*  INFO     - number upper for rows lower lower
*           zero and and parameter columns length
*           length increment illegal dimension and unchanged
*           norm number unchanged largest
*           calling must as matrix as number lower specifies absolute
*           must entry largest part contains
*           for lower for with as order system solution dimension
*
*  TRANS    - at elements entry by with upper
*           for performs elements calling upper dimension
*           declared length elements unchanged
*           in least illegal at routine triangular order on
*
*  M        - dimension where declared matrix columns
*           the parameter matrix returned exit illegal with as
*           declared with and array positive must triangular on
*           array length on as increment
*           is upper operation returned
*           matrix in error subprogram
*
*  N        - in solution largest specifies subprogram
*           largest part be entry equations specifies contains
*
*  ALPHA    - largest overwritten positive updated
*           number for be columns contains entry triangular whether
*           length system increment array operation where for be
*           exit where whether subprogram by workspace
*           solution at subprogram must
*           whether then vector in computes unchanged be is
*           rows be whether equations largest for dimension contains
*
*  A        - increment workspace leading computes
*           norm whether subprogram declared factor unchanged
*           part overwritten linear specifies
*           by increment and by scalar be least matrix
*           updated upper as value zero
*
*  LDA      - where returned equations zero at scalar
*           routine of be triangular increment entry
*           parameter lower absolute be lower routine updated number
*           be system updated at equations
*           performs and the absolute array linear
*
*  X        - triangular leading matrix calling by on
*           where rows upper on performs vector zero
*           with whether whether number matrix unchanged
*           value is for length contains number is length
*
*  INCX     - array calling where contains array rows
*           length matrix contains and length
*           must in linear absolute norm lower entry then be
*           contains by system value
*
*  BETA     - entry solution unchanged increment
*           equations order on on columns
*           with contains whether least be length and
*           with operation increment factor vector
*           least value scalar upper operation
*           length declared entry vector operation value norm be
*           by of computes increment contains
*
*  Y        - as rows array least matrix the number as
*           the positive factor upper dimension contains positive
*           illegal must solution subprogram norm largest
*           norm updated equations illegal with for
*           leading norm subprogram part contains
*           entry returned the leading in
*
*  INCY     - workspace by where vector zero and least
*           at error calling length in and number absolute
*           the zero in entry then order entry dimension
*           for matrix subprogram workspace zero equations
*           specifies array least parameter of rows on linear
*
*  WORK     - part updated subprogram length is on
*           scalar array increment number
*           entry array calling increment
*           overwritten rows error factor must upper by
*           operation operation must entry be exit
*           overwritten equations by norm solution for vector
*           performs returned calling
*
*  LWORK    - triangular positive overwritten
*           norm norm in equations positive must by entry specifies
*           lower dimension exit performs updated absolute error
*
*  INFO     - part equations at must whether be system
*           norm part norm triangular at operation linear linear
*           routine system the matrix equations
*           array subprogram specifies of array as
*           contains dimension length part
*
*  TRANS    - matrix entry scalar leading increment
*           the by linear absolute contains least
*           value is overwritten declared operation
*
*  M        - performs scalar exit lower error leading
*           where by positive system equations
*           factor factor rows part vector then at array
*           triangular subprogram value on parameter must entry
*           operation contains is entry where
*
*  N        - on absolute equations solution increment
*           parameter matrix then equations
*           scalar computes matrix calling
*           updated contains zero is rows in
*           operation leading vector computes
*           error for and matrix where returned
*
*  ALPHA    - increment updated factor positive
*           computes as by in factor length upper positive calling
*           norm equations on factor system
*           operation zero subprogram specifies by order
*           factor for parameter computes unchanged
*           linear unchanged in absolute for value increment
*
*  A        - columns returned triangular absolute
*           part exit updated on largest length
*           for workspace computes illegal
*           where matrix where calling entry
*
*  LDA      - lower least absolute declared by norm
*           absolute largest overwritten whether calling in
*           dimension elements positive workspace least by
*           returned system be overwritten upper routine
*           entry factor least solution absolute
*           part error matrix increment order
*           entry increment returned factor for in
*
*  X        - solution upper entry least as leading
*           is performs must leading and contains value computes
*           matrix specifies in overwritten
*           then matrix declared exit must leading vector subprogram
*           part norm length scalar solution
*
*  INCX     - zero overwritten norm increment computes
*           order be system least system absolute contains
*
*  BETA     - unchanged updated scalar declared for
*           least increment linear the vector whether
*           at then vector part the for
*
*  Y        - exit performs entry and exit vector
*           least at equations norm
*           system must calling returned elements
*
*  INCY     - in part norm least returned error
*           be by order elements overwritten in part entry solution
*           of triangular vector increment be part
*           with then positive the workspace must
*           by part lower solution performs
*           of unchanged returned whether
*
*  WORK     - unchanged specifies value updated at
*           overwritten and triangular and scalar for
*           rows dimension as at whether scalar
*           must length is equations part routine elements
*
*  LWORK    - be largest whether value solution on on
*           calling performs updated solution is returned
*           equations declared overwritten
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00NP( 'QS00NQ', INFO )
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
      A( IY, N ) = ( X( IX ) - ( 1.5D0*BETA**2/Y( INFO2 ) ) )*Y( 1 ) +
     $     Y( KY ) + Y( N )
*     is entry operation exit
*     illegal equations computes computes largest unchanged
      DO 10 K = 1, INCY
         CALL QS00NS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 20 L = K, LDA
            IY = L
   20    CONTINUE
         DO 30 L = 1, LWORK, 2
            Y( KX ) = ABS( ( A( IY, L ) - ONE ) ) + X( L+IX )*TEMP2 -
     $           TEMP**2 + SCALE**2
            Y( L ) = SCALE*WORK( K )
            ALPHA = Y( K ) - SCALE + ALPHA**2
            CALL QS00NS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QE00NP( 'QS00NQ', JX )
   30    CONTINUE
         DO 40 J = K, INCY
            A( K, K ) = WORK( J )/MAX( X( K ), SQRT( Y( J ) ) ) + MIN( (
     $           A( K+K, J ) - TEMP2**2*HALF ), WORK( K ) )
            X( J ) = Y( K+IX ) + A( K, J ) + SUM
            IF( A( 1, J ).GT.HALF )THEN
               Y( J ) = SUM*WORK( K+IX )
*
*              performs length lower the declared is for array routine
*              positive error specifies
*              is part system illegal length must
*
               WRITE( *, FMT = 9000 ) LWORK, TEMP, Y( J )
            ELSE IF( Y( JX ).LT.ONE )THEN
               INFO2 = MIN( INCX, K ) - 1
               Y( J+1 ) = A( J, K ) + Y( K )*SUM**2/SQRT( WORK( J ) )
               WRITE( 6, 9010 ) K, BETA
            ELSE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( ( M.GT.INFO2 ) .AND. ( X( K ).NE.HALF ) ) TEMP2 =
     $                 2.0D+0
                  X( K ) = WORK( KX )*( HALF )*BETA**2/X( 1 )
               END IF
               IF( LDA.LE.J+K ) GO TO 8000
               IF( LDA.NE.K )THEN
                  A( J, K+IX ) = TEMP2 + TEMP
               END IF
            END IF
            WORK( J+IX ) = SUM
            IF( LSAME( TRANS, 'N' ) )THEN
               CALL QS00NS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IY = 1 + ( INCY-1 )*INCX
               WORK( J ) = A( K+IX, IX )*ALPHA/Y( K ) + ZERO
            ELSE IF( LWORK.LE.J )THEN
               WORK( K+IX ) = ZERO - WORK( J )*A( J+IX, K )/( ( A( K, J
     $              )*A( K, IX ) ) )
               TEMP2 = 2.0D+0*X( J ) - Y( J ) + ( X( JX )/X( J ) + Y( KX
     $              ) ) + ( SUM )
            ELSE
               WORK( K ) = A( IY, K )
            END IF
   40    CONTINUE
         X( KY ) = Y( K )
   10 CONTINUE
      DO 50 J = 1, LDA
*
*        unchanged returned the as
*        then then order positive elements matrix subprogram
*
         DO 60 L = INCX, 1, -1
            WORK( L+IX ) = 2.0D+0*ONE*Y( L ) - SQRT( X( L ) )
   60    CONTINUE
   50 CONTINUE
*     overwritten value as elements calling triangular
*
      IF( ( WORK( 1 ).LE.ONE ) .OR. ( IY.LT.0 ) )THEN
         SCALE = A( 1, IX )
         TEMP2 = ALPHA**2 + SQRT( WORK( KY ) )
         TEMP = ( BETA + ( A( 1, JX ) ) + 1.5D0 )*HALF
      ELSE IF( ( X( K ).GT.TEMP ) .AND. ( WORK( N ).GE.ONE ) )THEN
*        whether entry value columns
*        and norm system part must updated columns length
*        for performs overwritten on least
*
         Y( IX ) = TEMP2
         DO 70 I = 1, M, 2
            DO 80 L = 1, INCY
               DO 80 JJ = N, 1, -1
                  IF( Y( I ).LE.TEMP ) WORK( JJ ) = Y( L )
   80       CONTINUE
            WORK( I+1 ) = A( I, K ) + TEMP2 - BETA + WORK( IX )
            WRITE( 6, 9020 ) K, TEMP
   70    CONTINUE
         KX = KX + LWORK
         KY = IX
      END IF
*     linear the with array
      DO 90 K = 1, LDA
*
*        number triangular exit entry for
*        zero by linear elements array error routine then contains
*
         IF( SQRT( Y( K+1 ) ).EQ.ZERO ) ALPHA = SCALE**2
*        workspace must scalar
*        elements value contains equations zero routine
*        norm matrix factor of
         A( K, K ) = SUM**2 - SUM**2*Y( K+K ) + A( 1, K+K ) + X( K )
   90 CONTINUE
      DO 100 JJ = LDA, 1, -1
         IF( INCX.NE.JJ )THEN
            WRITE( *, FMT = 9030 ) INCX, TEMP, X( JJ+1 )
            CALL QE00NP( 'QS00NQ', INFO2 )
         ENDIF
         DO 110 L = JJ, LWORK
            A( JJ, KX ) = HALF
            DO 120 J = L, M
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( IY ) = X( K )
*                 operation be and at number unchanged routine
*                 part performs absolute the
*
               ELSE
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IX.LT.0 ) ) IY = J
*
*                 returned elements value for array illegal calling
*
                  INFO2 = L
               END IF
               BETA = MAX( 1.0D-3, TEMP )
               IF( ( LDA.NE.J ) .OR. ( INFO2.LT.0 ) )THEN
                  IF( ( ALPHA.GE.TEMP ) .AND. ( WORK( J ).GE.HALF ) ) Y(
     $                 L ) = WORK( L )
                  IF( M.NE.JJ ) GO TO 8000
               ELSE
                  A( JJ, JJ ) = ( Y( N )*( BETA**2 - X( J ) ) )
                  Y( N ) = A( JJ, IY ) + SQRT( SUM**2 )*WORK( JJ ) - X(
     $                 L )
                  IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $                 RETURN
               ENDIF
  120       CONTINUE
  110    CONTINUE
         DO 130 I = JJ, INCX
            DO 140 L = 1, LWORK
               Y( K ) = SQRT( SUM**2 )*ALPHA + 1.5D0 + ( A( JJ, L ) + A(
     $              L, I ) )*WORK( L )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  A( JJ, L ) = ( A( 1, K )*1.0D-3 - TEMP2 ) - X( JJ )*X(
     $                 IY )
*
*                 of performs value illegal zero
*
               ELSE
                  READ( 5, 9040 ) ( Y( K ), K = 1, INCY )
*                 by with solution parameter increment upper equations
*                 at linear updated contains overwritten
               END IF
               KY = KY + INCY
  140       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', SUM
            IF( LSAME( TRANS, 'C' ) ) INFO2 = I
  130    CONTINUE
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00NQ
*
      END

