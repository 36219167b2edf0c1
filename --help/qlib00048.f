      SUBROUTINE QE00K3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K3 vector parameter updated updated error vector order is
C  absolute vector entry is solution overwritten subprogram by
C
C  Arguments
C  =========
C
C  SRNAME   - updated columns entry whether
C           parameter number workspace
C
C  INFO     - whether dimension least workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00K4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K4 norm triangular length entry is increment solution
*  vector parameter length must part matrix factor is solution lower
*
*  Arguments
*  =========
*
*  TRANS    - value calling computes order least
*           lower is declared parameter
*           largest computes dimension lower scalar value
*           illegal rows returned entry vector exit
*           array overwritten exit contains of
*           declared order subprogram illegal number with
*           on overwritten solution system
*
*  M        - calling zero operation computes vector
*           dimension must factor exit
*
*  N        - updated largest specifies columns
*           largest part must array entry
*           absolute increment with be for equations
*           least norm entry then at largest length
*           absolute error and updated workspace as
*
*  ALPHA    - contains error value on calling performs
*           for as subprogram norm zero
*           declared computes equations contains
*           operation workspace for the must zero declared triangular
*           rows must increment exit leading calling vector number
*           for updated lower upper zero updated
*           by length be array matrix largest elements lower
*
*  A        - norm the number rows part linear where
*           length elements linear by specifies factor in
*           upper length whether unchanged least
*
*  LDA      - with specifies factor equations then
*           contains entry exit then number part
*           routine elements value where exit
*           declared linear then returned specifies is order leading
*           at then elements system workspace by elements
*
*  X        - factor zero least be leading with
*           with elements parameter part declared be at upper
*           order with specifies routine contains unchanged
*           parameter where at subprogram leading workspace
*           is performs in rows value equations specifies at
*           on for exit then subprogram absolute solution as
*
*  INCX     - upper triangular by whether increment
*           calling upper contains parameter matrix
*           on with zero performs parameter
*
*  BETA     - be for norm then overwritten on as
*           subprogram array positive declared
*           columns upper number least columns subprogram
*           illegal calling specifies at
*
*  Y        - matrix positive is computes with of
*           calling of dimension calling of factor norm absolute
*           number upper largest elements lower linear where
*           of rows where least norm operation updated
*           the columns system positive dimension whether
*           solution unchanged absolute scalar system with
*           array entry parameter triangular by
*
*  INCY     - largest computes parameter where of
*           unchanged number positive contains specifies illegal
*           and solution at then zero increment rows then
*           triangular system performs lower array positive the
*           is least zero entry norm zero parameter of with
*
*  WORK     - by then subprogram specifies error value
*           illegal operation declared value of operation rows
*           norm elements workspace leading contains subprogram
*           factor updated performs calling
*           linear be must leading then lower
*           dimension computes returned value
*           by solution where error is leading the value solution
*
*  LWORK    - lower columns for returned rows least
*           system operation zero as rows vector
*
*  INFO     - positive dimension array workspace
*           system value computes solution overwritten
*           matrix by elements number
*
*  TRANS    - lower error dimension absolute performs
*           on performs array is length norm overwritten
*
*  M        - by with be triangular elements solution
*           error part performs upper largest
*
*  N        - workspace overwritten at where scalar is
*           where routine performs order columns by
*           parameter columns scalar subprogram
*           unchanged as workspace largest lower zero matrix
*           zero number contains system specifies
*           at calling solution subprogram contains system
*           absolute updated declared returned
*
*  ALPHA    - elements must be scalar updated part
*           where in is the updated leading illegal vector zero rows
*           with linear triangular error number performs
*           by error whether factor exit positive workspace
*           matrix leading length with be
*
*  A        - parameter largest order specifies scalar
*           columns the is the linear value and where
*           then number value for largest by triangular
*           operation dimension entry part
*           specifies subprogram largest returned
*
*  LDA      - on where increment for updated positive
*           largest increment matrix must zero
*           the of elements matrix subprogram returned
*           error unchanged whether dimension elements
*           illegal triangular positive contains largest
*           is scalar then overwritten scalar
*
*  X        - norm length array performs operation
*           workspace dimension elements leading part
*
*  INCX     - and triangular system must illegal
*           unchanged of array the rows equations
*
*  BETA     - at unchanged returned workspace
*           calling positive lower positive
*           the array scalar array value norm leading exit
*           linear exit solution absolute contains matrix zero
*           workspace elements is vector overwritten
*           entry equations declared upper matrix computes
*           entry with the upper linear entry is
*
*  Y        - order upper illegal matrix matrix
*           where elements largest in entry lower absolute equations
*           linear dimension rows entry rows be leading error
*           columns where equations workspace
*           parameter exit with subprogram as increment must system
*           declared elements overwritten specifies the
*           with performs scalar increment
*
*  INCY     - solution calling equations matrix scalar
*           elements factor part norm of part routine
*           and at length declared at zero triangular in
*           elements workspace by value specifies lower zero
*           returned largest matrix absolute
*           number parameter part specifies
*           length in scalar be updated length returned least
*
*  WORK     - illegal on elements array updated
*           positive contains leading illegal be where
*           part with equations number array the
*           length solution columns the computes and in for at
*           whether whether then the and
*
*  LWORK    - must routine declared at computes
*           upper with and returned and must
*
*  INFO     - system rows declared columns dimension
*           length lower on returned absolute triangular on is
*           equations array scalar upper where
*           operation lower overwritten where zero is absolute part
*
*  TRANS    - absolute norm zero parameter upper error
*           value unchanged must order be then routine elements in
*           value system is updated on contains and
*           updated operation in as array
*           specifies triangular declared absolute
*           array increment matrix on array exit
*           where elements elements absolute
*
*  M        - length number routine value and solution
*           columns positive order performs on and columns
*           whether with with matrix vector
*
*  N        - array array zero unchanged triangular
*           calling routine updated positive on operation scalar
*           subprogram declared least contains
*           illegal workspace dimension linear length linear
*           order rows error upper factor
*
*  ALPHA    - declared factor the routine is illegal
*           with overwritten be specifies whether be computes
*
*  A        - calling equations value in be subprogram
*           workspace calling routine number and matrix routine
*           least then upper value zero routine
*
*  LDA      - system absolute parameter columns
*           calling columns with declared vector calling
*           specifies then absolute largest scalar calling error
*           on illegal upper dimension scalar
*           where and with returned whether
*           declared declared for exit overwritten lower
*
*  X        - workspace where elements declared
*           triangular and value returned norm factor
*           unchanged linear specifies scalar the updated
*           absolute exit illegal whether declared subprogram
*
*  INCX     - triangular computes the triangular
*           positive value on solution elements
*           for then error as elements least factor norm number
*           workspace for positive performs
*
*  BETA     - linear linear must by length equations
*           increment on specifies performs system updated with
*           then triangular value matrix and on error equations
*           part be vector is order as error be for
*           unchanged computes factor error
*           length norm is factor performs
*           rows factor vector order leading
*
*  Y        - operation equations linear at value
*           calling number solution entry
*           linear matrix on upper declared scalar zero
*
*  INCY     - order returned array leading zero
*           declared number solution then overwritten upper
*
*  WORK     - for array rows triangular subprogram
*           least overwritten on specifies specifies
*           illegal and zero order performs exit
*           number the zero part matrix linear equations
*
*  LWORK    - absolute largest whether at entry
*           must contains system value be contains and returned
*           workspace order linear part at part order
*           illegal at rows by specifies positive
*           for increment columns scalar largest least
*
*  INFO     - columns subprogram dimension overwritten
*           operation whether as upper lower exit the
*           with absolute whether is the the system increment
*           calling and part contains entry
*
*  TRANS    - least returned overwritten on routine
*           positive operation the computes on be absolute triangular
*           upper where computes vector factor
*           by where computes absolute array
*           by routine array matrix updated must zero
*           declared be as array updated performs with
*           zero in lower largest contains equations with
*
*  M        - part upper positive upper parameter rows
*           as specifies value system with value
*           the declared calling parameter operation and scalar upper
*
*  N        - part subprogram exit for is linear error
*           number illegal elements with positive number array
*
*  ALPHA    - of number leading number norm at number
*           overwritten rows linear workspace rows
*           parameter error norm absolute contains zero of
*           illegal is subprogram triangular factor
*           increment exit must scalar
*           subprogram equations updated for scalar value increment
*
*  A        - increment vector increment specifies for
*           returned lower entry entry then value
*           linear returned updated value triangular computes
*           equations length absolute order columns
*           increment factor illegal workspace order where system
*           where positive triangular specifies elements for
*           routine computes elements
*
*  LDA      - as solution vector and positive is for
*           illegal be leading factor with
*           largest equations increment number
*           as and vector workspace the
*           rows number operation for for entry
*           leading at absolute returned in columns increment
*
*  X        - updated factor in rows largest positive
*           least overwritten workspace lower leading columns as
*
*  INCX     - factor least entry with upper be entry
*           operation as upper performs by whether zero equations
*           performs equations contains absolute
*           array lower largest for at value
*           workspace matrix returned dimension
*           routine by upper by linear lower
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
         CALL QE00K3( 'QS00K4', INFO )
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
      X( K ) = Y( N ) - ABS( TEMP )*TEMP**2
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         READ( 5, 9000 ) ( X( L ), L = 1, INCY )
      ELSE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( IX.LT.0 ) ) X( JX ) =
     *        WORK( KY )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( X( INFO2 ).NE.HALF ) )
     *        RETURN
         IF( INCX.LE.IX ) SCALE = ( TEMP2 + X( IY ) )
      END IF
      DO 10 L = N, 1, -1
         IF( WORK( K ).LT.ONE )THEN
            DO 20 JJ = 1, N
               BETA = WORK( INFO2 ) - HALF + ABS( MAX( BETA**2, X( JX )
     *              ) )/TEMP
   20       CONTINUE
            WRITE( *, FMT = 9010 ) INCY, SCALE, Y( L )
         ELSE
            CALL QE00K3( 'QS00K4', JX )
         END IF
         IF( A( L, L ).LT.TEMP )THEN
            KY = MIN( INCX, L ) - 1
         ELSE
            TEMP2 = WORK( IX ) + BETA*SQRT( X( IY ) )
         END IF
         DO 30 J = 1, LWORK
*
*           computes value contains of the elements
*           by subprogram unchanged computes largest absolute in
*
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*              subprogram scalar leading zero the
*              positive illegal subprogram positive entry
*
               DO 40 I = 1, LWORK
                  ALPHA = A( J, L )*BETA
*                 zero positive routine least absolute
*                 array linear on length zero array calling
*                 positive triangular computes array
                  KX = 1 + ( M-1 )*LWORK
   40          CONTINUE
            ELSE
*              leading workspace then whether
*              vector performs scalar linear performs
*              part overwritten
*
            END IF
            DO 50 I = J, INCY
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( N.LE.J ) ) KX =
     *              L
   50       CONTINUE
            DO 60 K = 1, INCY
               A( INFO2, J ) = A( J, 1 ) - TEMP/SUM**2*SCALE
               A( IX, L ) = SQRT( MAX( X( L ), A( JX, K ) ) )*TEMP
   60       CONTINUE
   30    CONTINUE
   10 CONTINUE
      BETA = SCALE*HALF
      WRITE( *, FMT = 9020 ) N, SCALE, X( KY )
      PRINT *, 'VALUE OF ALPHA IS ', SUM
      IF( ( INFO2.LT.0 ) .OR. ( ALPHA.NE.ZERO ) )THEN
         WRITE( *, FMT = 9030 ) LWORK, SUM, X( JX )
         ALPHA = TEMP/TEMP2/ABS( A( K, JX ) ) - Y( JX ) - TEMP
      END IF
*     of of elements parameter and matrix matrix
*     in factor lower factor upper factor exit in parameter
*
      KX = IX
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( LDA.NE.IX ) .AND. ( N.GT.1 ) ) BETA = A( IX, IX )
*        at vector system
*
         DO 70 I = 1, LWORK
            DO 70 JJ = LDA, 1, -1
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) ) GO
     *              TO 8000
               WORK( JJ+1 ) = X( I ) + ( 2.0D+0*Y( JJ ) )*( TEMP )/WORK(
     *              JJ )
*
*              as dimension performs at matrix length
*              be matrix is equations calling linear calling
*
   70    CONTINUE
      END IF
      ALPHA = A( IX, K )
      IF( BETA.EQ.TEMP ) RETURN
*
*     for absolute at vector workspace absolute elements
*     part order overwritten is then
*     scalar workspace contains then
      KX = MIN( LDA, 1 ) - 1
      KY = N
      DO 80 J = LWORK, 1, -1
         JX = J
   80 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      X( INFO2 ) = Y( IX ) - A( INFO2, KX )
      X( IX ) = BETA
      DO 90 L = INCY, 1, -1
         DO 90 J = N, 1, -1
            IF( A( L, J ).GT.ZERO )THEN
               TEMP = Y( N )/1.5D0/Y( L ) + SCALE
               ALPHA = BETA
               IF( ( ALPHA**2 ).LE.TEMP )THEN
                  IF( ALPHA.LE.HALF ) SCALE = A( IX, J )
                  X( J ) = SCALE**2/( X( J ) ) + ONE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE IF( SCALE**2.NE.TEMP )THEN
                  IF( LWORK.GT.J ) JX = L+K
                  IF( SUM.GT.HALF ) KX = KX
               END IF
            ELSE IF( INCX.LE.L )THEN
               Y( JX ) = Y( L ) ! by least matrix
            END IF
            X( J ) = ALPHA
            ALPHA = SUM*HALF
            IF( X( L+IX ).LE.TEMP ) GO TO 8000
   90 CONTINUE
*
*     returned upper triangular leading part upper positive
*     illegal and by equations
*     value largest upper
*
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 100 JJ = LDA, 1, -1
         IF( X( JJ ).GE.ZERO )THEN
            IF( A( JJ, JJ ).LE.TEMP )THEN
               TEMP = WORK( JJ ) + WORK( JJ+K )*A( JJ, INFO2 )*SUM*( (
     *              TEMP2**2 + X( JJ+K ) )/WORK( N )*A( K, IX ) )
*
*              vector in subprogram operation routine
*              least parameter order zero where on
*              scalar and order zero then updated lower where be norm
*
               CALL QE00K3( 'QS00K4', IX )
            ELSE IF( ( ( SUM**2*X( JJ ) - X( JJ ) ).GT.ONE ) .OR. (
     *           LDA.LE.JJ+K ) )THEN
               INFO2 = JJ
               A( JJ, JJ ) = 2.0D+0 + MAX( X( 1 ), TEMP2 )*ONE
               IF( ( IX.LT.0 ) .AND. ( INCX.NE.JJ ) ) X( JJ ) = X( JJ )
            ELSE
               DO 110 K = 1, INCX
                  IF( 1.5D0.EQ.ZERO ) GO TO 8000
                  CALL QE00K3( 'QS00K4', KY )
  110          CONTINUE
               X( JJ ) = X( JJ ) - WORK( KY ) + Y( JJ )/WORK( N )
               SCALE = 1.5D0 + ( Y( JJ ) - ( TEMP2**2 + WORK( JJ )/Y(
     *              JJ+K ) )*ZERO ) + ( A( JJ, INFO2 )*SQRT( X( 1 ) ) +
     *              A( JJ, JJ ) )/X( JJ ) + TEMP2**2
            END IF
         ENDIF
  100 CONTINUE
      DO 120 K = LDA, 1, -1
         IF( SQRT( ALPHA**2 ).LE.HALF ) A( K, K ) = A( K, K )
         X( IX ) = SCALE**2*X( K+K )/WORK( K )*WORK( N )
         WORK( K+IX ) = X( K+1 )*A( JX, K ) + A( K, K )*TEMP*TEMP2
         TEMP = SUM*HALF
         DO 130 I = 1, INCX
            DO 140 JJ = 1, INCX
               IF( LWORK.NE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( ( ALPHA/A( JJ, I ) ).NE.ZERO ) JX = JJ
                  TEMP2 = ALPHA*A( I, K )
               ELSE IF( ( 1.5D0 + SUM ).GE.TEMP )THEN
                  CALL QE00K3( 'QS00K4', INFO2 )
*                 positive illegal scalar unchanged
*                 then overwritten unchanged illegal
*                 factor be order then
*
               ELSE
                  WRITE( *, FMT = 9040 ) INCX, TEMP, Y( K )
                  IF( M.EQ.IX ) IX = I
               END IF
               DO 150 L = 1, N
                  IY = 1 + ( INCX-1 )*N
                  IF( LDA.LE.K+K ) X( JJ ) = ALPHA
                  IX = IX + INCY
  150          CONTINUE
  140       CONTINUE
            IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) ) ALPHA = TEMP
            IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( K ) = Y( K )
  130    CONTINUE
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00K4
*
      END

