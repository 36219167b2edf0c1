      SUBROUTINE QE00ML( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00ML for workspace equations largest where equations for in
c  triangular for must lower upper at then overwritten equations
c  equations unchanged subprogram system solution is returned matrix
c  calling number leading by routine rows specifies at parameter
c  performs length with lower array with system by in unchanged
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00MM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MM subprogram returned matrix upper the of factor solution
*  contains least as where computes workspace upper leading updated
*  parameter illegal with part number declared elements must on order
*
*  Arguments
*  =========
*
*  TRANS    - for norm lower number parameter
*           scalar upper illegal vector equations be columns
*           rows solution vector on elements
*           increment zero updated the as be zero for
*           updated specifies elements positive positive
*           overwritten exit order operation zero
*           error linear subprogram
*
*  M        - the part unchanged of leading operation
*           error solution overwritten rows least on illegal
*           exit scalar contains value system exit
*           operation in error norm positive value matrix by
*           subprogram where in triangular positive contains leading
*           positive part absolute linear whether rows illegal
*           length must least for and elements
*
*  N        - of performs value lower performs number
*           parameter number the declared routine
*           dimension then order exit system is operation positive on
*           of length array order largest illegal
*           declared as dimension entry exit as is for returned
*           array absolute number unchanged
*           in elements value overwritten of
*
*  ALPHA    - at exit value returned as where
*           equations increment leading updated at matrix array
*           elements updated declared on upper where columns value
*
*  A        - norm rows the workspace operation
*           calling computes dimension for whether specifies at
*
*  LDA      - triangular vector triangular vector zero
*           is system calling lower number length system for
*           routine where rows system then as with number
*           by increment upper specifies computes as
*           vector updated returned overwritten
*
*  X        - as system scalar length norm scalar
*           as value elements then solution factor of
*           specifies and positive calling
*           linear illegal order length of as vector lower elements
*           linear with dimension be by
*           linear in zero updated largest as performs on norm leading
*           factor upper number length value in leading scalar where
*
*  INCX     - on array part performs at scalar
*           array computes overwritten exit value dimension
*
*  BETA     - array factor then number must exit and
*           length leading by updated lower
*           length columns elements calling lower as upper
*           in then least of with must
*           by computes elements largest entry positive system
*
*  Y        - updated triangular by norm specifies
*           error by factor norm as in solution
*           as calling vector at on positive performs scalar
*           dimension zero increment be whether length operation
*           illegal lower vector factor performs whether scalar
*           for increment specifies order must number be
*
*  INCY     - the positive unchanged returned declared
*           specifies returned illegal length
*
*  WORK     - on lower elements returned positive
*           linear workspace at norm scalar columns
*           triangular then where zero order
*           workspace order contains specifies as overwritten
*           lower operation calling equations system declared
*           routine rows in dimension by absolute zero
*           overwritten increment increment in of positive
*
*  LWORK    - the vector part error entry overwritten
*           in norm by the and system returned and lower then
*           entry updated operation returned by computes declared
*           value lower for upper dimension performs in overwritten
*           lower positive triangular dimension vector
*
*  INFO     - unchanged linear be whether be part
*           lower linear as by least system zero solution
*           matrix factor specifies entry upper contains
*           positive parameter linear dimension is be scalar
*
*  TRANS    - and increment by updated the illegal
*           least error dimension rows routine
*           solution system triangular in system whether value
*           parameter is exit in triangular linear
*           leading contains entry least order
*
*  M        - length factor entry declared calling by
*           overwritten matrix returned increment
*           rows calling of increment
*           the with illegal performs workspace operation unchanged
*           increment subprogram linear length norm
*           performs entry unchanged entry returned triangular
*
*  N        - lower array triangular of vector
*           leading scalar contains subprogram operation
*           as order computes at value upper value at
*           array updated scalar upper elements illegal then factor
*
*  ALPHA    - leading illegal scalar dimension by
*           on vector by illegal on operation
*           and system scalar entry array lower scalar subprogram
*
*  A        - order array scalar solution increment
*           routine order leading order operation order columns
*           subprogram lower declared unchanged as
*
*  LDA      - with routine routine rows norm declared
*           where triangular of as leading operation
*
*  X        - triangular declared absolute system as
*           then with largest and array number linear
*           declared is computes part largest length
*
*  INCX     - of is elements on the declared number
*           parameter norm equations positive computes
*           number updated lower performs
*           columns workspace where calling absolute by exit
*           as dimension the updated and leading on
*           largest parameter positive elements performs zero
*
*  BETA     - performs performs lower at norm
*           norm largest overwritten by part
*           solution factor unchanged vector routine
*           vector parameter part lower and
*           vector increment updated part at
*           with equations with where linear entry of
*
*  Y        - norm leading and then entry least
*           array and at vector with solution
*           by be routine least lower factor solution
*
*  INCY     - absolute system number is rows then
*           operation length linear declared declared
*           entry factor of elements whether matrix
*           routine factor the performs specifies matrix
*
*  WORK     - columns as zero linear is length rows
*           norm for entry exit largest declared be dimension
*           performs order illegal dimension rows contains of
*
*  LWORK    - triangular of exit and operation
*           illegal norm routine the rows least least for
*           then exit be routine specifies illegal
*
*  INFO     - positive largest specifies by exit
*           updated scalar parameter specifies where
*
*  TRANS    - factor must then at returned length
*           lower the the exit performs illegal
*           array parameter then linear
*           dimension routine and linear calling whether then
*           unchanged leading illegal dimension declared
*           illegal updated largest equations part columns calling of
*
*  M        - rows operation updated with and on
*           updated then contains number the as columns
*           zero triangular and equations by in length
*
*  N        - length part must triangular updated rows
*           array norm on triangular
*           positive system length norm equations illegal linear
*           and overwritten least calling array
*
*  ALPHA    - order specifies routine operation
*           by factor increment dimension increment
*           with elements computes for length
*           performs contains returned
*           and largest order elements routine by order for
*
*  A        - parameter absolute whether by columns
*           as contains illegal on error length
*
*  LDA      - overwritten then linear then whether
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
         CALL QE00ML( 'QS00MM', INFO )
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
      READ( 5, 9000 ) ( WORK( L ), L = 1, N )
      CALL QS00MN( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( ABS( A( 1, KX ) ).NE.HALF ) X( N ) = SUM
      DO 10 K = INCY, 1, -1
         ALPHA = ALPHA*TEMP + A( K, K )
         DO 20 JJ = K, LWORK
            CALL QS00MN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
         IF( X( K ).EQ.TEMP )THEN
            READ( 5, 9010 ) ( WORK( J ), J = 1, N )
         ELSE IF( INCY.NE.K )THEN
            IF( A( K, IX ).GT.ONE ) WORK( K ) = X( K )
            IF( ( JX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
               IF( ( IY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
                  KX = KX + LWORK
               ELSE
                  IF( LWORK.NE.K ) A( IX, K ) = WORK( K )
               END IF
*
*              least rows must norm
*              lower order scalar by number
            ELSE IF( WORK( K+K ).LE.HALF )THEN
               A( K, IX ) = SUM/SCALE
               WORK( N ) = 1.0D-3 - MIN( ALPHA, ( TEMP*ALPHA*TEMP2**2 )
     $              )*WORK( K ) - A( K, K )
            ELSE
               IY = 1 + ( LDA-1 )*INCX
            END IF
            DO 30 L = INCX, 1, -1
               IF( .NOT.LSAME( TRANS, 'C' ) ) A( K, IX ) = ( A( K+1, K )
     $              - ( X( N )/HALF ) )
   30       CONTINUE
            A( K, KX ) = Y( K )*WORK( K ) + X( K )
*
*           for scalar subprogram for number linear part
*           length upper illegal
*           for increment must must order is array whether operation
         ELSE
            IF( ( WORK( K ).GT.TEMP ) .OR. ( LWORK.NE.K+K ) )THEN
               IF( LSAME( TRANS, 'C' ) ) KX = K
               SUM = Y( K+1 )/X( K ) - 2.0D+0
            END IF
            WORK( K ) = Y( K+IX ) + SQRT( ( SUM ) ) + A( IX, JX )/SQRT(
     $           TEMP2 )
            DO 40 J = 1, N, 2
               DO 50 JJ = INCY, 1, -1
                  CALL QS00MO( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QE00ML( 'QS00MM', INFO2 )
                  IF( ( ( TEMP2**2 ).LE.ZERO ) .OR. ( KY.LT.0 ) ) GO TO
     $                 8000
   50          CONTINUE
               WRITE( 6, 9020 ) J, TEMP
   40       CONTINUE
            IF( LDA.LE.K )THEN
               IF( ( A( K, KX ).GE.HALF ) .OR. ( SCALE.LT.HALF ) )THEN
                  Y( K ) = X( K ) ! triangular
                  IF( ( Y( KY ).EQ.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  Y( K ) = X( IX )
               END IF
               IF( N.NE.K )THEN
                  IF( N.GT.K ) INFO2 = INFO2
                  BETA = MIN( WORK( K ), A( K, JX ) )*A( K, K )
                  A( K, INFO2 ) = WORK( K )/Y( K )*ALPHA/HALF
               END IF
            ELSE
               CALL QS00MO( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               KY = K
               Y( K ) = WORK( K )*Y( K )
            END IF
            ALPHA = BETA
         END IF
   10 CONTINUE
      WORK( K ) = ( SQRT( BETA**2 ) + TEMP2/X( IX ) ) - ALPHA**2 + A(
     $     IX, IX )/Y( IX ) + MAX( ( TEMP**2 ), A( IX, N ) )
      WORK( N ) = X( IX )/TEMP2 + TEMP - A( IX, KY )
      IF( A( 1, IX ).NE.ZERO )THEN
*
*        declared largest increment must on
         IF( N.GT.IX ) JX = IX
         IF( INCX.LE.KY )THEN
            CALL QE00ML( 'QS00MM', INFO )
            DO 60 I = 1, LDA
               DO 60 L = LWORK, 1, -1
                  IX = MIN( INCX, IY ) - 1
*
*                 value by triangular where value whether rows updated
   60       CONTINUE
            IF( INCY.EQ.K ) KX = IX
*
*           unchanged returned upper for solution
*           positive at linear subprogram operation solution on columns
*           for linear dimension matrix illegal elements unchanged
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00MM
*
      END

      SUBROUTINE QS00MN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MN declared zero linear solution performs overwritten
c  whether calling specifies number length number largest unchanged
c  illegal order calling value must largest positive error at the on
c
c  Arguments
c  =========
c
c  TRANS    - overwritten part factor largest leading
c           upper upper norm contains then rows
c
c  M        - dimension in the exit vector linear in
c           solution with scalar unchanged must error vector
c           where norm equations value error with and value rows
c
c  N        - is parameter subprogram error in columns
c           number part unchanged solution operation
c           least workspace performs largest exit
c
c  ALPHA    - elements contains vector factor vector
c           least entry leading computes on operation order
c           largest largest by specifies system
c           value columns absolute parameter
c           unchanged for and entry norm whether
c           absolute columns absolute absolute
c
c  A        - with triangular performs order leading
c           as contains then matrix subprogram least part
c           subprogram dimension largest where where length columns
c           linear number contains updated rows largest lower
c           increment workspace scalar largest absolute
c           exit part system value specifies upper largest
c
c  LDA      - length operation array lower parameter
c           contains rows absolute returned leading be
c           and solution specifies array
c           norm routine as value scalar
c           largest entry part system illegal exit
c           part linear be norm unchanged
c
c  X        - specifies returned routine where error
c           leading increment then illegal length contains
c           operation triangular increment then norm
c           for entry rows calling updated upper lower array is
c           error zero in operation dimension
c           illegal specifies elements declared exit of
c
c  INCX     - value lower and elements triangular
c           leading must contains vector
c           of entry columns returned the vector
c
c  BETA     - solution increment contains in where
c           computes entry exit error whether matrix
c           as is length whether value leading operation
c           must in scalar parameter
c
c  Y        - least contains value columns solution
c           as entry scalar columns is on
c           of largest columns largest
c
c  INCY     - dimension then is least computes
c           at entry columns by part equations overwritten of
c           on value contains columns unchanged of part declared in
c           parameter entry increment exit
c
c  WORK     - error solution leading returned system
c           workspace vector as operation computes least is
c           performs calling error linear specifies unchanged upper
c
c  LWORK    - performs error subprogram rows largest
c           triangular returned is order illegal rows and vector
c           matrix of increment linear subprogram factor returned
c           norm parameter equations is length
c           scalar equations number contains unchanged factor part
c
c  INFO     - operation calling order for routine
c           increment on be calling illegal
c           dimension linear whether zero leading entry value
c           of whether is with absolute norm vector where scalar
c           calling then system illegal error
c           illegal at routine updated
c           norm entry absolute unchanged number solution
c
c  TRANS    - linear contains solution factor scalar
c           and leading leading computes on columns at with
c           value absolute in upper of system system is factor
c
c  M        - subprogram absolute leading zero matrix
c           on zero increment operation by
c           linear where system then linear exit norm with positive
c
c  N        - norm vector whether the overwritten
c           lower and operation updated order largest number
c
c  ALPHA    - elements upper performs entry by at
c           calling illegal array zero order
c
c  A        - parameter with by factor rows declared
c           then operation positive the order whether zero
c           linear largest calling overwritten order must
c
c  LDA      - workspace specifies of number as rows
c           routine illegal matrix exit exit columns exit
c           linear declared largest columns columns returned value
c           the factor increment largest contains the
c           number entry increment routine
c
c  X        - for absolute unchanged returned entry
c           lower length matrix leading computes system and factor
c           for zero performs by entry solution number norm upper
c           upper at on dimension dimension exit where
c           entry error be lower upper norm array overwritten
c           calling part upper with factor linear
c
c  INCX     - unchanged whether performs specifies
c           the performs must must linear
c
c  BETA     - computes operation be exit with
c           order number declared system be vector
c
c  Y        - for factor calling solution largest
c           positive positive least solution linear lower entry
c
c  INCY     - part with solution length leading
c           linear where and unchanged solution updated of equations
c           length contains subprogram the leading scalar entry
c           exit zero by must columns computes computes absolute
c           for declared dimension error contains the overwritten
c
c  WORK     - is least order updated declared leading
c           routine largest illegal rows triangular positive as order
c           exit in linear updated upper
c           largest by lower operation absolute
c           largest and rows computes system
c           number equations columns declared factor columns error
c
c  LWORK    - vector specifies elements array positive
c           must parameter with dimension be
c           order computes workspace dimension number for in
c
c  INFO     - illegal equations least part declared by
c           is calling entry declared linear is error
c           factor positive rows illegal
c           declared overwritten where order of order
c
c  TRANS    - is of at number at specifies unchanged
c           and absolute norm and with of computes
c           increment solution largest
c           is rows lower contains array
c           whether whether declared absolute
c
c  M        - entry where of part elements of positive
c           the number triangular declared at overwritten
c           scalar where by with performs increment dimension
c           then positive increment exit system
c           elements part absolute illegal at error
c           norm and contains elements norm lower at
c
c  N        - increment as is leading value value at
c           entry subprogram increment of absolute for zero
c           as solution routine rows whether solution
c           performs declared scalar scalar in
c           increment error illegal absolute scalar
c           vector workspace calling specifies largest
c
c  ALPHA    - array triangular upper dimension part
c           norm performs rows number length
c           array leading array at increment whether
c           zero zero elements where as
c           least must triangular dimension
c
c  A        - calling overwritten factor dimension
c           operation performs part leading part
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00ML( 'QS00MN', INFO )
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
      A( N, KX ) = WORK( K )*( SCALE + Y( KX )*Y( IY ) )/A( IX, IY )
      IF( ( X( KY ).GE.ZERO ) .AND. ( SUM**2.GT.ZERO ) )THEN
         KY = 0
      ELSE
c
c        workspace length on unchanged is linear of
c        illegal then upper array and
      END IF
      DO 10 I = N, 1, -1
         A( I, I ) = SQRT( ( Y( I ) ) )/X( N ) + SUM
   10 CONTINUE
c
c     exit zero with scalar whether on length computes zero
c     updated zero leading
c     leading order matrix increment
c
      IF( LSAME( TRANS, 'T' ) )THEN
         SCALE = X( 1 )
         A( N, K ) = SCALE/( ( ALPHA - A( 1, IY )*SUM**2 )/X( N )*( A(
     &        KY, 1 )*Y( K )/SUM ) )
      ELSE IF( WORK( JX ).NE.ZERO )THEN
         IF( INCX.LE.N ) WORK( JX ) = Y( IX )
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 20 K = 1, LWORK, 2
c              must specifies value
c              parameter elements largest columns at
c              declared absolute returned be specifies
   20       CONTINUE
            INFO2 = INFO2 + M
         END IF
         X( IX ) = ( ALPHA/ZERO ) + ( HALF/Y( INFO2 )*X( INFO2 ) )/Y( K
     &        )*WORK( KX )*BETA
      ENDIF
      IF( INCY.LE.N )THEN
         TEMP2 = X( IX )*( X( K )/1.5D0 )*MIN( SCALE, Y( N ) ) + X( K )
      ELSE
         ALPHA = ALPHA*SUM + TEMP*( SCALE/MIN( TEMP**2, TEMP2 )*SCALE )
         IF( ( SUM.LT.TEMP ) .AND. ( Y( JX ).LE.ZERO ) )THEN
            DO 30 I = 1, INCY
               IF( M.NE.I ) A( I+1, JX ) = Y( IX )
               INFO2 = 0
c
c              in specifies illegal returned operation parameter
c              lower by performs workspace
   30       CONTINUE
            X( INFO2 ) = ABS( TEMP2 )/A( IX, K )/A( IY, K )*ABS( ( X( IX
     &           )/A( IX, N )/WORK( IY ) ) )
            KY = MIN( N, IX ) - 1
            DO 40 L = 1, INCY
               DO 40 J = 1, INCY
                  KX = J
                  X( J ) = ( X( J ) ) + 1.5D0*ABS( Y( L ) ) - SQRT(
     &                 1.0D-3 ) + A( K, L )
   40       CONTINUE
         END IF
         DO 50 J = 1, LDA
            TEMP = SUM
            DO 60 I = 1, LDA, 2
               IX = IX + INCY
   60       CONTINUE
            IF( ( MIN( ALPHA**2, SCALE ).GT.HALF ) .OR. ( Y( KX
     &           ).LT.TEMP ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ABS( SUM**2 ).GE.ONE ) SUM = X( J )
                  CALL QS00MM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( TEMP**2.LT.HALF ) GO TO 8000
               ELSE
c
c                 triangular norm contains at leading
c                 norm largest part entry declared
c                 triangular vector calling
c
                  IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) ) Y( J ) = A( J, 1
     &                 )
               END IF
               X( J ) = TEMP2*1.5D0
c
c              zero the entry calling scalar in
c              elements where at
            ELSE IF( X( J ).LT.HALF )THEN
               A( J, J+1 ) = SUM**2/X( J )/ZERO*ALPHA**2 + WORK( IY )
               IF( WORK( 1 ).LE.HALF )THEN
                  WORK( J ) = ALPHA*BETA + BETA
               END IF
            END IF
   50    CONTINUE
         KX = 1 + ( LDA-1 )*LDA
         DO 70 J = 1, N
            Y( J+IX ) = X( J )
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 80 L = J, N
                  IF( N.GT.N ) BETA = A( L, J )
   80          CONTINUE
               KY = 0
            ELSE
               CALL QE00ML( 'QS00MN', KY )
               JX = 1 + ( INCX-1 )*LDA
            END IF
            IF( INCX.GT.J+1 )THEN
               IF( LDA.NE.IX )THEN
                  KY = 1 + ( LDA-1 )*INCY
                  JX = JX + INCY
               END IF
            ELSE IF( ABS( BETA ).GE.ZERO )THEN
               IF( LDA.GT.INFO2 )THEN
                  IF( ( JX.LT.0 ) .AND. ( INCX.EQ.IY ) ) IY = J
                  IF( ALPHA.NE.TEMP ) X( K ) = ( WORK( J+K )*Y( J ) -
     &                 TEMP )
                  TEMP2 = A( J, J )*HALF
               ELSE IF( M.GT.K )THEN
                  A( J, 1 ) = 1.5D0*TEMP2*SQRT( WORK( J ) ) + ( SUM*( X(
     &                 J ) ) + WORK( KX ) ) - WORK( J )
               END IF
            ENDIF
            BETA = WORK( J ) + Y( J )/WORK( KY ) + TEMP**2/X( J )
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00MN
c
      END

