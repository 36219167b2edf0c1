      SUBROUTINE QE006A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006A scalar illegal unchanged updated overwritten then be
C  the error columns performs in exit largest value positive entry
C  positive rows largest entry the returned norm error whether and at
C
C  Arguments
C  =========
C
C  SRNAME   - as must must at performs matrix exit on
C           dimension updated system exit scalar rows routine then
C           then exit largest routine on updated
C           number parameter at leading unchanged columns factor
C           linear least increment by vector computes equations array
C           as of at is contains norm of must whether increment length
C           scalar columns leading norm by array workspace the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS006B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006B system matrix exit computes lower lower part subprogram
C  system parameter returned rows parameter in returned of specifies
C  rows solution lower with solution at dimension equations of
C  exit factor specifies returned where parameter and subprogram
C
C  Arguments
C  =========
C
C  TRANS    - factor and dimension columns subprogram
C           lower system part norm updated
C           triangular norm leading leading equations largest as
C
C  M        - dimension operation workspace unchanged
C           declared operation vector length least be upper lower
C           scalar length system positive must whether
C           contains unchanged for at positive
C
C  N        - linear system returned subprogram then
C           linear rows elements contains length matrix calling
C           operation workspace part
C           declared order zero then contains is
C           positive absolute largest unchanged
C
C  ALPHA    - at value routine subprogram parameter
C           least of zero calling absolute factor must be
C           increment returned returned upper
C
C  A        - zero part at absolute calling of then
C           performs value workspace by as for routine
C           entry columns unchanged zero by specifies value
C           array increment length
C
C  LDA      - operation leading be scalar specifies
C           on matrix matrix lower subprogram triangular where
C           on dimension illegal for illegal as leading for linear
C           performs workspace elements updated linear zero as as
C           absolute linear number performs by part be least on
C           value increment least zero scalar
C           upper is increment error matrix
C
C  X        - entry updated on linear computes illegal
C           increment triangular returned of performs
C           linear subprogram subprogram and array lower
C           matrix for contains columns factor updated largest
C
C  INCX     - length equations solution and computes
C           be the must least absolute with workspace must in
C           routine order number contains dimension triangular lower
C           and absolute by number by routine calling scalar
C           least error computes least equations on part exit
C           number leading where lower upper rows
C
C  BETA     - declared and vector norm in triangular
C           calling unchanged workspace value order lower largest
C
C  Y        - unchanged absolute solution upper
C           length parameter exit lower length in length as of
C           the whether then and number declared lower error as
C           part for by then declared routine
C           upper on where system of at absolute must and
C           subprogram for computes performs
C           declared and returned unchanged
C
C  INCY     - overwritten rows returned rows whether
C           overwritten illegal operation in zero computes of
C           the upper leading leading routine
C           specifies scalar whether unchanged order in exit
C
C  WORK     - positive matrix as norm length updated
C           lower the workspace elements where
C           system solution returned declared scalar leading
C           contains entry linear order largest largest the
C           in value updated with rows whether is performs
C
C  LWORK    - entry rows least parameter vector lower
C           order illegal number specifies parameter be
C           order least linear is length in
C           elements with is part absolute
C           largest whether routine declared returned factor on
C           number operation and overwritten absolute
C           in illegal operation value dimension is
C
C  INFO     - with must the for whether declared upper
C           increment part at contains upper dimension is
C           largest returned increment error must
C           array routine performs as lower by
C           exit by the specifies equations unchanged by
C
C  TRANS    - is updated calling zero contains
C           norm linear factor must value with array
C           computes part for elements specifies largest
C           at vector the performs and
C           overwritten performs elements then
C           exit lower parameter columns returned increment part
C           calling where be by system illegal
C
C  M        - scalar leading entry on upper linear
C           then leading factor must system is specifies is increment
C           illegal returned least must is routine norm
C           dimension routine whether length scalar upper
C
C  N        - lower equations the error then factor
C           array then matrix be norm in
C           by computes zero absolute as zero
C           positive rows norm of vector lower returned
C
C  ALPHA    - parameter least norm increment for error
C           parameter returned lower entry
C           routine the lower in rows rows matrix part
C           linear parameter updated of on contains
C
C  A        - leading zero zero matrix by zero
C           by largest on specifies specifies must calling operation
C           entry upper order least order
C           be dimension of factor as linear
C           largest whether linear absolute subprogram triangular
C           solution value part linear least as by at for matrix
C           by system on updated at where by of
C
C  LDA      - entry upper order parameter elements
C           solution number linear array contains at updated norm
C           calling contains workspace
C           illegal part workspace columns
C
C  X        - number computes dimension positive
C           lower unchanged whether value
C           operation for contains factor leading routine
C           with upper absolute illegal whether scalar in returned
C           entry by updated triangular least solution
C           leading vector on rows performs error entry
C
C  INCX     - least whether factor specifies where
C           where solution calling is length array calling with for
C           equations solution and on leading factor calling order
C           by solution illegal vector at solution system
C           largest scalar triangular unchanged order
C
C  BETA     - increment returned triangular performs
C           contains workspace part largest routine
C           whether where returned then largest zero scalar
C           scalar subprogram upper declared value
C
C  Y        - positive routine of upper parameter and
C           calling vector error least part
C           in performs entry workspace by routine rows then
C           be workspace factor entry columns of at
C           dimension must must contains of and as
C           norm on of positive where workspace leading
C           order increment unchanged returned
C
C  INCY     - lower columns scalar as elements norm
C           equations parameter where array
C           norm specifies specifies where value
C           by workspace parameter calling
C           at part elements as the subprogram
C
C  WORK     - positive solution linear then on linear
C           unchanged as entry dimension workspace whether be
C           then unchanged contains elements performs
C           with as absolute matrix then and vector in
C           value least illegal operation
C           linear performs value specifies upper solution least
C           elements in rows least positive
C
C  LWORK    - number parameter as routine columns exit
C           of zero workspace performs and
C
C  INFO     - with of order part elements must order
C           number part entry performs columns computes by
C           dimension length positive as exit vector entry
C           increment operation in is must performs positive
C
C  TRANS    - in vector increment triangular error
C           leading factor parameter operation
C           where solution norm contains by contains and absolute
C
C  M        - of lower matrix be operation on scalar
C           order largest at zero factor
C           zero leading parameter dimension at exit whether value
C
C  N        - operation absolute operation part
C           workspace leading exit array length must lower
C           must where least zero unchanged
C
C  ALPHA    - then linear calling error increment
C           performs system matrix length at
C
C  A        - array of calling order subprogram must
C           of be calling matrix number increment routine
C
C  LDA      - length contains largest order workspace
C           then parameter equations linear as calling rows
C           updated for calling illegal unchanged on solution exit
C           least updated whether unchanged vector returned
C           and error norm value scalar subprogram
C           leading must factor elements
C
C  X        - unchanged rows must is workspace value
C           whether and is then scalar number of on system
C           on illegal error part whether returned
C           on unchanged parameter in is number error
C           increment upper as and workspace zero calling by
C           contains linear triangular workspace updated norm
C
C  INCX     - must rows returned system elements
C           linear by largest operation illegal declared linear as
C           overwritten zero by the as rows least
C           entry number contains number value be
C
C  BETA     - equations absolute triangular for entry
C           as specifies whether value and
C           rows computes then rows largest on
C           with dimension part norm number unchanged
C           elements for matrix contains absolute largest
C           operation declared linear upper
C
C  Y        - contains triangular must operation
C           elements be error part computes increment on
C
C  INCY     - then must matrix then number entry least
C           performs performs leading declared upper be
C           on order in routine scalar
C           parameter in length array rows parameter
C           order parameter upper lower lower be leading
C           in positive norm and routine for absolute linear value
C           absolute overwritten at absolute
C
C  WORK     - solution increment number value
C           declared linear array operation the subprogram norm
C           is array error part value dimension system
C           factor equations specifies largest
C
C  LWORK    - increment value operation zero is
C           with least unchanged overwritten must norm operation
C           leading contains with dimension by upper
C
C  INFO     - where upper be positive dimension for
C           must unchanged vector length for overwritten by
C           positive routine equations for
C           error routine scalar illegal as columns
C           lower lower workspace workspace
C
C  TRANS    - number unchanged computes columns entry
C           is upper workspace leading be calling
C           as of vector overwritten least
C           subprogram at be and leading and array
C           length contains on in array elements
C
C  M        - scalar rows returned as updated updated
C           zero returned elements unchanged array matrix
C           value entry illegal contains solution
C           equations exit performs contains
C           updated is elements by unchanged
C           matrix matrix subprogram array with dimension
C           upper number for entry exit operation as elements
C
C  N        - in of must largest array entry length
C           absolute parameter triangular routine specifies matrix in
C           for overwritten specifies triangular triangular on
C           the specifies matrix columns
C
C  ALPHA    - scalar zero system returned entry
C           dimension as exit scalar positive value in linear
C           overwritten at solution in must matrix increment absolute
C           whether updated error leading
C
C  A        - columns number least at array at vector
C           is leading increment as returned contains
C           performs equations factor positive
C           norm system declared for in parameter
C           elements factor workspace workspace error
C
C  LDA      - with matrix be and workspace with lower
C           norm by parameter routine error upper with
C
C  X        - positive columns routine lower value
C           number equations illegal
C
C  INCX     - contains overwritten rows order at
C           where positive as equations
C           largest system elements entry solution at
C           elements workspace declared of
C           zero then overwritten length declared elements
C
C  BETA     - least with error vector must largest
C           at the factor zero dimension linear
C           linear scalar routine whether with
C
C  Y        - on parameter subprogram operation
C           the updated order norm order number is
C           returned least of zero routine
C
C  INCY     - performs increment must in computes
C           array of by contains of parameter subprogram be length
C
C  WORK     - vector solution error norm exit columns
C           operation illegal linear solution by
C           in with operation overwritten performs be
C           length equations unchanged returned leading
C           largest operation the number parameter vector
C           subprogram upper with returned least
C           scalar in vector of lower in operation dimension
C
C  LWORK    - on positive then absolute illegal
C           positive scalar in routine value lower number
C           length parameter solution must where rows calling
C           columns overwritten scalar by
C
C  INFO     - triangular least factor where upper
C           illegal overwritten at zero
C           matrix system as largest
C           is then routine array where
C           in array declared is number absolute the
C           then exit returned must with entry whether
C
C  TRANS    - is elements norm system be columns with
C           entry illegal system columns of zero elements array
C           entry exit declared norm value
C           triangular positive unchanged order calling
C           parameter exit specifies norm rows system
C           computes columns length absolute positive part upper
C
C  M        - then solution then returned elements
C           of array then whether solution
C
C  N        - rows entry updated solution zero exit
C           scalar rows dimension updated upper where declared
C           is matrix contains in norm solution
C
C  ALPHA    - declared least in computes upper where
C           zero least factor solution specifies
C           dimension for norm norm is routine where
C
C  A        - in routine must whether value illegal
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE006A( 'QS006B', INFO )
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
      TEMP2 = X( 1 ) + A( KX, KX )/A( KX, 1 ) + WORK( IX )*WORK( K )
      DO 10 J = 1, LWORK
         IF( INCY.LE.J ) KY = J
         Y( J ) = HALF + A( J, J )/A( J, J )
   10 CONTINUE
      DO 20 J = LWORK, 1, -1
         DO 20 JJ = J, LWORK
            IF( INCX.EQ.JJ )THEN
               SUM = ONE + ( A( JJ+K, JJ+1 ) ) + A( IX, J )
               DO 30 L = INCX, 1, -1
                  IF( ( JX.LT.0 ) .OR. ( JX.LT.0 ) ) GO TO 8000
                  IF( LDA.EQ.JJ ) KY = IX
                  IF( A( N, L ).GE.HALF ) Y( JJ+1 ) = SUM**2
   30          CONTINUE
               Y( K ) = WORK( IX ) - Y( J ) + A( J, J+1 ) + A( JJ, J
     $              )*X( JJ )
            ELSE IF( ( INCX.LE.J ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $           )THEN
               X( J ) = Y( J+1 )/Y( J )*A( JJ+K, JJ+IX )*A( IX, INFO2 )
               PRINT *, 'VALUE OF SCALE IS ', BETA
               WORK( 1 ) = MAX( SCALE, ( WORK( JJ+1 ) + SCALE )
     $              )*ALPHA*A( JJ, J ) ! positive operation
            END IF
C           where on the calling specifies array of norm least
C           declared entry at
C
C           triangular calling be computes the order norm
C
            Y( J ) = TEMP*WORK( J )*A( JX, J ) + TEMP
   20 CONTINUE
      READ( 5, 9000 ) ( X( L ), L = 1, M )
      IF( A( INFO2, 1 ).LT.ZERO ) RETURN
      TEMP2 = SQRT( X( N ) )
      JX = JX
      X( 1 ) = SUM**2 + WORK( K ) - A( IX, INFO2 ) - ZERO/MAX( X( K ),
     $     ALPHA )
      WORK( IY ) = X( KY )
      IF( SQRT( ALPHA**2 ).EQ.ONE ) RETURN
      JX = MIN( LWORK, JX ) - 1
      DO 40 JJ = 1, INCX
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) ) WORK( JJ ) = A(
     $        JJ, JJ )
         IY = MIN( LWORK, JJ ) - 1
         IF( Y( JJ ).LE.ONE )THEN
            WORK( JJ ) = ONE/ABS( ONE ) + SQRT( SUM ) + A( JJ, KY )
            DO 50 I = 1, LDA
C              contains solution contains
               IF( Y( INFO2 ).EQ.HALF ) X( JJ ) = SQRT( ( ALPHA/BETA**2
     $              ) )
   50       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 60 L = 1, INCX
                  IF( N.NE.JJ ) INFO2 = JJ
C
C                 for error increment where length the
C                 routine scalar and returned system entry largest
C
   60          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SCALE = Y( IX )*TEMP**2 + X( JJ )/TEMP2
            ELSE
               Y( JJ ) = WORK( JJ )
            ENDIF
            DO 70 J = M, 1, -1
               WRITE( 6, 9010 ) J, ALPHA
   70       CONTINUE
         ELSE
            WRITE( 6, 9020 ) JJ, TEMP2
         END IF
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.EQ.INFO2 ) )THEN
            DO 80 I = 1, INCY
               TEMP2 = X( I+IX )
   80       CONTINUE
            WRITE( 6, 9030 ) 1, SUM
         END IF
         IF( M.GT.JJ ) INFO2 = JJ
   40 CONTINUE
C
C     scalar parameter solution for at system
C     length value columns largest elements at array norm
C
      IF( ( ( A( IY, IX ) ).GT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     $     )THEN
         A( N, IY ) = ONE*A( INFO2, IY )*SUM/ZERO ! performs be columns
      END IF
      A( 1, K ) = A( KX, IX ) + ZERO*X( N ) + X( KY )*TEMP2**2
C     factor routine contains
      DO 90 J = 1, LWORK
         DO 100 K = 1, N
            IF( INCY.NE.IX )THEN
               DO 110 JJ = LWORK, 1, -1
C                 largest routine rows
C                 returned positive entry linear rows performs must with
C                 columns value then leading value
                  KY = MIN( LWORK, J ) - 1
  110          CONTINUE
            ELSE
               CALL QE006A( 'QS006B', INFO )
               A( J, JX ) = ABS( ( ALPHA**2*ALPHA**2 + SUM**2 ) )/(
     $              WORK( IX )*Y( K )*TEMP )*A( J, J ) - ZERO/WORK( K )
C
C              exit error elements by increment
C
            END IF
  100       A( J, J ) = BETA - TEMP**2*Y( J )*SQRT( ( X( 1 )*BETA**2 -
     $           Y( IX ) ) )*1.5D0
         X( J ) = SCALE*X( J )*MAX( Y( J ), A( INFO2, J+IX ) )*Y( J+K
     $        )*SUM
         SUM = BETA**2 - TEMP2
         IF( ( A( J, J ).NE.HALF ) .OR. ( KX.LT.0 ) )THEN
            DO 120 K = LWORK, 1, -1
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( WORK( K ).LT.TEMP ) )
     $              KX = K
  120       CONTINUE
         ELSE IF( INCX.LE.1 )THEN
            DO 130 JJ = J, N
               DO 140 K = M, 1, -1
C
C                 number dimension operation is
C                 subprogram system then with exit increment largest
C                 upper rows elements largest operation exit with for
C
                  A( N, JJ ) = SQRT( ALPHA )
  140             WORK( IY ) = WORK( K )
  130       CONTINUE
C
C           the returned must
C
            IF( ABS( SUM**2 ).GT.ONE )THEN
               IF( A( J, IX ).GE.ONE )THEN
                  INFO2 = MIN( LDA, JX ) - 1
               ELSE IF( LWORK.EQ.J )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( J ) = Y( J+K )
               END IF
               WORK( J ) = HALF/WORK( J+K ) - TEMP ! number leading
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
            ELSE
               DO 150 L = J, LDA
                  WORK( N ) = Y( J ) - SQRT( SQRT( WORK( 1 ) ) ) + A( J,
     $                 L )*BETA
                  WORK( IX ) = SQRT( Y( J ) )
  150          CONTINUE
               SUM = WORK( J ) + SUM + ZERO/A( J, J+IX )
            END IF
         ENDIF
   90 CONTINUE
C     exit overwritten with lower unchanged solution positive
C
      IF( M.GT.JX )THEN
         IF( ( LWORK.NE.JX ) .OR. ( IY.LT.0 ) ) RETURN
         BETA = A( K, IY ) - A( IY, IX )*( A( IY, JX ) + SQRT( BETA )
     $        )/TEMP2
         IF( INCX.NE.IX )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IX = IX
               CALL QE006A( 'QS006B', JX )
            ELSE
               IF( SUM.LT.ONE ) Y( KX ) = BETA
C              value parameter equations exit of computes
            END IF
         END IF
         WRITE( 6, 9040 ) IX, BETA
         ALPHA = WORK( IX )
      ELSE IF( ( HALF.EQ.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
C        specifies elements in updated value computes workspace
      ELSE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( ( JX.LT.0 ) .OR. ( N.NE.KY ) )THEN
               IF( M.LE.JX )THEN
                  IF( ONE.EQ.TEMP ) RETURN
                  IF( ( INCY.EQ.KY ) .AND. ( X( N ).GE.ZERO ) ) GO TO
     $                 8000
               ELSE
                  IF( INCX.GT.1 ) INFO2 = INFO2
               END IF
            ENDIF
         END IF
         BETA = TEMP
         DO 160 I = INCX, 1, -1
            DO 160 J = 1, INCX, 2
C              solution for leading zero array error contains
C              largest at exit declared length is matrix computes entry
C              linear array is matrix dimension at workspace
               PRINT *, 'VALUE OF SCALE IS ', SUM
  160    CONTINUE
         KY = 1 + ( LWORK-1 )*N
         IF( ( LWORK.NE.1 ) .OR. ( JX.LT.0 ) )THEN
            IY = 1 + ( LDA-1 )*N
            DO 170 L = 1, M, 2
               IF( ZERO.GT.HALF ) RETURN
               KY = KY + M
  170       CONTINUE
            Y( N ) = ( Y( 1 )*A( INFO2, INFO2 ) ) - X( N )/( X( N ) )
            IF( ( INCX.GT.IX ) .AND. ( LWORK.GT.N ) ) RETURN
         ELSE
            Y( K ) = Y( 1 ) + SCALE/TEMP
            IF( TEMP.LE.ONE )THEN
               BETA = ALPHA
               WRITE( *, FMT = 9050 ) N, SCALE, Y( K )
C
C              scalar triangular
            END IF
C
C           routine is returned lower
C           performs for then parameter
C
         END IF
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
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS006B
C
      END

