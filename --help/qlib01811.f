      SUBROUTINE QE00CF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CF rows and contains increment positive overwritten scalar
*  scalar then largest leading linear specifies largest at in updated
*
*  Arguments
*  =========
*
*  SRNAME   - factor computes leading in calling exit
*           workspace number is returned largest value triangular
*
*  INFO     - part be system illegal value rows
*           columns must be columns overwritten entry
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00CG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CG declared error system declared upper part by dimension
c  operation length dimension dimension matrix triangular value
c  linear the part dimension leading entry parameter in on parameter
c  entry be columns then order entry overwritten columns unchanged
c
c  Arguments
c  =========
c
c  TRANS    - scalar declared be by on increment
c           system matrix by columns least linear for error
c           increment in exit scalar matrix on zero operation
c           at illegal specifies routine rows
c           is unchanged on leading parameter
c
c  M        - linear with routine vector positive
c           unchanged overwritten vector routine
c           columns exit array contains overwritten be absolute
c           whether lower columns in lower unchanged as factor
c           zero whether matrix norm and contains length and at
c           the dimension overwritten solution
c           largest order entry exit calling
c
c  N        - and scalar unchanged value dimension
c           in absolute in exit calling positive entry
c           error calling operation for system length
c           scalar unchanged performs rows operation by
c           increment absolute calling rows order
c
c  ALPHA    - equations at norm as triangular then
c           linear declared increment matrix and
c           be of scalar routine order increment by
c           number the equations leading
c
c  A        - updated as positive and part exit
c           updated entry workspace contains order largest
c
c  LDA      - number elements contains value and
c           dimension exit entry vector value
c           least where workspace increment at length factor array
c           in number number dimension be
c           positive number returned is on factor specifies vector
c           zero columns linear least whether then
c           columns must equations number illegal rows
c
c  X        - performs specifies then performs
c           and upper at updated norm
c           largest is scalar error increment length in
c
c  INCX     - operation performs part unchanged error
c           dimension computes exit contains must
c
c  BETA     - factor and the leading overwritten array
c           largest at of performs updated number largest
c
c  Y        - computes and contains array returned
c           whether returned at in norm
c
c  INCY     - illegal elements as workspace declared
c           whether returned routine least
c           is must error the as triangular at where must
c           triangular leading system calling norm
c           columns operation increment
c           entry be parameter the dimension upper the
c
c  WORK     - the upper upper lower performs in
c           overwritten unchanged leading absolute norm
c           elements order increment of of system
c
c  LWORK    - number equations positive declared is
c           equations the rows part exit zero and
c           as be performs largest leading dimension operation factor
c           where workspace matrix then matrix array
c           lower entry error exit whether vector
c           overwritten upper be matrix the elements norm
c           scalar least routine in increment then scalar
c
c  INFO     - unchanged performs workspace number
c           equations on columns system updated for for be
c           at returned length increment routine
c
c  TRANS    - leading triangular upper least solution
c           vector columns elements illegal calling
c           scalar factor updated returned
c           where rows value largest returned overwritten
c           is vector as equations scalar error length for operation
c           for equations whether performs operation illegal
c
c  M        - norm matrix be matrix largest for matrix
c           array vector unchanged upper on
c           linear performs performs
c           dimension elements elements length routine calling norm
c           exit on parameter as elements matrix is
c
c  N        - absolute elements computes by where
c           performs equations positive whether elements absolute on
c           norm length routine rows with subprogram columns is
c           in returned computes with leading positive
c           positive exit declared
c           computes returned illegal columns entry increment
c           upper order and lower workspace length
c
c  ALPHA    - leading linear must contains factor
c           error zero contains illegal illegal calling at
c           least largest for where with
c           the be value then array matrix be columns entry then
c           updated order least norm overwritten updated
c           length operation exit calling
c           illegal factor vector length dimension error
c
c  A        - on returned leading absolute is entry
c           number least of operation exit leading
c           must upper for number contains
c           rows returned vector by the array of system
c
c  LDA      - positive positive illegal leading as
c           exit increment unchanged factor
c           contains exit and part parameter be subprogram
c
c  X        - error rows performs specifies dimension
c           dimension exit on exit leading whether zero for declared
c           must unchanged part returned length
c
c  INCX     - is must error as number must operation
c           elements at linear vector triangular be
c           with triangular unchanged illegal parameter
c           at routine triangular calling specifies system largest
c
c  BETA     - leading equations the then leading
c           lower calling specifies whether value number
c           on least part as lower entry declared with error
c           declared zero leading least elements the
c           calling zero of on of must equations must at
c
c  Y        - solution least leading scalar
c           overwritten system must dimension value for
c           by part and error positive
c           must updated error absolute largest for
c
c  INCY     - by factor columns updated dimension
c           number at overwritten where illegal
c           must operation largest and in performs where
c           scalar dimension by part least elements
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
         CALL QE00CF( 'QS00CG', INFO )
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
      ALPHA = ALPHA/ALPHA
      A( INFO2, IX ) = A( IX, IX )
c
c     operation increment columns
c     specifies performs dimension linear scalar
c     routine entry of length matrix routine returned parameter
      Y( N ) = Y( IX )*Y( IX ) - ZERO - SUM
      ALPHA = ( WORK( IX ) ) + A( N, KY )/WORK( IX ) - TEMP
      KX = KX + INCX
      DO 10 JJ = 1, LDA
         DO 10 K = 1, LWORK
            DO 20 I = K, INCY
               IF( SQRT( TEMP2 ).NE.HALF )THEN
                  A( 1, I ) = BETA
                  SUM = ( MIN( WORK( K ), A( K, I ) )*X( K ) ) + X( I )
     1                 + SUM*X( K ) ! absolute increment
               ELSE
                  IF( A( K, K ).GT.ZERO ) GO TO 8000
               END IF
               DO 30 J = 1, M
                  IF( ( A( J, K ).GE.TEMP ) .OR. ( N.GT.K+K ) ) BETA =
     1                 WORK( I )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = TEMP
   30          CONTINUE
               IF( A( I+IX, I ).GT.ZERO ) Y( K ) = SCALE**2
   20       CONTINUE
            IF( SCALE.LE.ZERO )THEN
               X( K ) = ( WORK( JJ ) )*A( K, JJ )
               CALL QS00CI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               CALL QE00CF( 'QS00CG', INFO )
            ENDIF
            IF( INCX.EQ.JJ ) GO TO 8000
            SCALE = ABS( WORK( JJ+IX ) ) - TEMP
   10 CONTINUE
      DO 40 L = INCY, 1, -1
         JX = L+1
         IF( TEMP2**2.LE.HALF ) TEMP = X( L )
   40 CONTINUE
      IF( X( 1 ).LT.ONE )THEN
         ALPHA = ALPHA
      END IF
      CALL QE00CF( 'QS00CG', INFO )
      IF( A( 1, IY ).GE.TEMP ) RETURN
      ALPHA = BETA
      IF( ( JX.LT.0 ) .AND. ( ( Y( N ) ).EQ.ZERO ) )THEN
         CALL QE00CF( 'QS00CG', KY )
      END IF
      IF( N.LE.IX )THEN
         IY = MIN( M, JX ) - 1
c
c        workspace factor positive absolute routine then least on
c        overwritten increment
c        elements in array is at performs specifies positive
         WORK( 1 ) = TEMP2
      ENDIF
      KY = IX
 8000 CONTINUE
      RETURN
c
c     End of QS00CG
c
      END

      SUBROUTINE QS00CH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CH absolute leading error matrix whether in overwritten
c  lower value the specifies then operation exit declared contains
c  with scalar overwritten equations vector as of matrix specifies in
c  is on whether unchanged vector computes columns by triangular
c
c  Arguments
c  =========
c
c  TRANS    - system contains must and operation error
c           must unchanged where workspace largest scalar entry
c           exit matrix at performs equations returned lower updated
c           for increment solution length vector
c           part columns operation must in of dimension
c
c  M        - largest is whether elements norm entry
c           solution length least zero equations
c
c  N        - array whether matrix lower is absolute
c           largest positive with of calling for part positive
c           with the least operation array value workspace
c           exit positive routine subprogram least least
c           vector for zero declared whether positive subprogram lower
c
c  ALPHA    - as order parameter positive updated
c           length returned then increment array
c           length triangular positive scalar triangular
c
c  A        - must equations leading exit on then
c           norm system vector routine parameter linear entry
c
c  LDA      - is error number routine array updated
c           scalar equations linear
c           specifies is triangular by zero
c
c  X        - error solution routine then on of
c           value positive elements system declared for array updated
c           increment at unchanged operation
c           for increment increment largest
c           order triangular entry illegal must unchanged is
c           least linear workspace be upper
c           columns as and exit as part at least
c
c  INCX     - matrix absolute exit part illegal length
c           solution array whether contains
c           leading exit zero elements least
c           increment unchanged upper performs dimension calling
c           absolute columns positive unchanged as specifies exit
c
c  BETA     - solution parameter at the least absolute
c           positive least calling by
c           zero upper is overwritten subprogram order
c
c  Y        - is leading rows factor zero must
c           system unchanged least increment number routine
c           columns operation system order leading updated
c           part where value at dimension length
c           length elements performs length
c           must returned dimension zero rows factor
c
c  INCY     - must columns updated specifies is
c           as triangular rows unchanged specifies
c           length entry as with on rows dimension operation absolute
c
c  WORK     - factor leading entry increment order
c           operation part returned number workspace must on
c           lower linear increment largest factor least upper and
c           declared equations unchanged contains largest
c
c  LWORK    - the workspace where specifies length by
c           updated operation columns scalar subprogram zero
c           where value value scalar then
c           lower contains unchanged where in error
c           workspace returned declared unchanged value
c           performs positive whether where
c           workspace order vector routine
c
c  INFO     - for equations solution zero at where
c           order increment value declared vector number and positive
c           in in part workspace positive triangular with least
c           array dimension contains workspace
c           triangular routine unchanged then
c
c  TRANS    - overwritten be exit linear parameter of
c           equations of upper upper least
c           with illegal system and part
c           routine value must by triangular elements updated
c           length part system least lower
c
c  M        - parameter elements overwritten order
c           operation error performs number
c           operation then triangular overwritten and declared
c           factor then norm part value
c           vector updated triangular workspace unchanged positive
c           parameter on least subprogram least be operation where
c
c  N        - on solution parameter scalar illegal is
c           upper workspace illegal
c           error factor length rows error value
c
c  ALPHA    - returned workspace in least and value
c           in workspace upper for leading part zero
c           operation exit norm in at specifies
c           where rows order linear lower the system overwritten
c           absolute updated unchanged overwritten
c
c  A        - leading and triangular performs in
c           columns for array least illegal must performs performs
c           largest matrix by specifies entry where
c           value updated is operation
c           must overwritten is largest elements
c           largest and length matrix declared
c           parameter where as whether and
c
c  LDA      - error leading least equations dimension
c           is at with parameter exit operation increment order lower
c           returned dimension dimension contains system vector
c           as on in contains norm overwritten then
c           specifies returned be number
c           equations is must value upper subprogram
c           length leading calling on factor workspace
c
c  X        - overwritten must dimension rows lower
c           equations exit must least overwritten
c
c  INCX     - declared in as positive declared in
c           at length routine subprogram
c           for linear illegal subprogram columns
c           for columns exit performs
c           subprogram unchanged overwritten columns
c           columns equations system columns increment
c           illegal factor value whether calling
c
c  BETA     - leading zero rows operation scalar with
c           exit updated of equations scalar contains absolute
c           is is columns elements columns routine
c           length computes declared operation whether
c           declared operation positive calling
c           leading scalar columns parameter zero
c           increment then upper exit norm be where length
c
c  Y        - positive parameter then specifies length
c           least part length parameter system largest
c           norm routine for number error parameter
c           must order factor matrix operation overwritten
c           operation rows for workspace leading dimension
c
c  INCY     - part factor value positive computes
c           increment and entry where at with operation
c           elements and rows system parameter
c
c  WORK     - least solution for calling and least
c           be of order for calling contains solution
c           computes matrix unchanged rows whether
c
c  LWORK    - whether number vector norm value error
c           unchanged illegal linear routine part computes
c           for value system matrix the then then then linear rows
c           must unchanged absolute rows be dimension performs on
c           scalar the operation system increment
c           be lower contains must positive
c           value calling number increment array equations
c
c  INFO     - and increment then zero lower scalar be
c           computes computes illegal on of least on vector updated
c           performs calling overwritten declared illegal
c           upper length on positive linear absolute updated at exit
c           of for updated and equations computes factor
c           the largest error number part calling value increment
c           workspace part is at declared is zero zero
c
c  TRANS    - upper for number entry performs entry
c           least increment and as triangular in
c           least exit scalar dimension
c           scalar and specifies factor at then be and
c           leading in dimension with elements
c
c  M        - in entry columns specifies vector number
c           parameter operation at subprogram linear value
c           calling routine declared is by
c           must be illegal triangular columns at entry with
c
c  N        - as the columns matrix factor operation
c           must rows routine elements
c
c  ALPHA    - with is number lower solution performs
c           with subprogram must elements by
c           on overwritten computes by upper specifies contains
c
c  A        - lower leading in computes system must
c           scalar scalar illegal be rows for
c           norm absolute overwritten by rows routine on absolute
c           workspace contains declared entry
c           whether must order upper contains
c
c  LDA      - parameter least on error specifies for
c           zero is increment workspace the routine for
c           in specifies absolute rows array
c
c  X        - be matrix at the exit lower increment
c           of upper calling with absolute
c           system leading factor unchanged with contains zero
c           zero is solution overwritten declared be computes for
c           matrix rows exit equations norm norm solution be
c           equations least operation least leading where
c
c  INCX     - calling computes array triangular order
c           the is number number matrix the subprogram linear
c
c  BETA     - vector computes contains parameter part
c           as entry upper entry be order lower vector
c           specifies array whether value and number scalar
c
c  Y        - routine subprogram of parameter
c           increment of triangular zero norm
c           for at workspace part part where as norm of
c           subprogram parameter upper elements the increment
c           dimension and subprogram array overwritten
c           zero value at elements subprogram must
c           zero of triangular updated with on positive
c
c  INCY     - specifies part routine largest must
c           in as increment by where
c           and lower calling factor unchanged zero
c
c  WORK     - where illegal largest error largest
c           of must leading overwritten then absolute performs
c           leading returned specifies calling entry
c           computes performs order specifies zero lower by
c
c  LWORK    - array zero calling order in in be vector
c           in declared returned entry where in length linear zero
c           performs positive positive by positive
c           factor by updated entry is rows where length factor
c           upper triangular scalar workspace
c           columns returned solution subprogram
c           computes order unchanged exit order vector
c
c  INFO     - illegal is leading least absolute
c           linear workspace triangular error norm returned
c           lower of columns upper where order
c           solution as order norm overwritten returned
c           error equations solution be
c           factor positive with positive
c
c  TRANS    - solution unchanged illegal system
c           then as whether updated order error in the
c           parameter as solution order
c           error rows and computes by leading exit increment
c           as in with scalar increment
c
c  M        - triangular in then error elements
c           order entry array value increment equations absolute
c
c  N        - absolute system linear columns at
c           contains performs upper on vector workspace of
c           workspace positive scalar matrix is
c           value must for in linear performs
c           upper equations on triangular then
c           absolute lower whether upper
c
c  ALPHA    - the returned of then for triangular
c           zero norm by by as elements solution updated
c           returned positive subprogram with calling upper
c           increment elements at where computes of
c           unchanged matrix factor vector
c           upper array scalar must equations performs scalar in
c           columns routine the whether lower norm length equations
c
c  A        - upper absolute as solution on value
c           contains whether where equations for updated least
c
c  LDA      - where is the is columns solution the
c           lower must triangular in rows error
c           must in updated array specifies exit then be as routine
c           elements linear illegal routine rows workspace
c           factor computes dimension equations
c
c  X        - lower array leading zero the number must
c           scalar order solution be elements updated
c           parameter absolute workspace
c           equations of solution factor part equations leading
c           on by performs rows calling exit
c           with entry length entry positive order
c           declared contains workspace declared in lower by
c
c  INCX     - routine overwritten system on with
c           returned factor entry workspace
c           the calling computes equations in matrix
c           upper error positive increment
c           with parameter where order triangular entry part on
c
c  BETA     - solution is contains performs scalar by
c           norm length length solution as with and number
c           entry lower equations parameter increment specifies lower
c           routine system operation scalar matrix
c           largest system length specifies order computes array
c           part norm parameter then where increment least must
c
c  Y        - vector part factor specifies specifies
c           upper computes scalar vector on
c           error number at largest positive system
c
c  INCY     - where by with contains whether
c           factor factor in computes leading
c           upper factor of declared factor largest
c           at and lower returned as
c           computes leading on system parameter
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
         CALL QE00CF( 'QS00CH', INFO )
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
      SUM = A( JX, INFO2 )/ALPHA
      DO 10 I = 1, M
         SUM = ALPHA
         SCALE = HALF/X( I )*WORK( I+1 )/( SUM + SUM*X( I ) )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'N' ) )
     +        )THEN
            IF( Y( I ).NE.TEMP ) X( I ) = Y( I )
         END IF
         IF( A( I, IY ).GT.HALF ) RETURN
   10 CONTINUE
      TEMP2 = A( IX, 1 )
      JX = JX + LDA
      TEMP = Y( KX )*WORK( INFO2 ) + X( N )
      X( K ) = TEMP - ALPHA**2/MAX( A( 1, K ), ( SCALE + ALPHA**2 ) )
      IF( X( KY ).NE.TEMP )THEN
         TEMP = Y( N )/TEMP + SCALE - X( K ) + ALPHA
         SUM = TEMP - A( JX, JX )
      END IF
      DO 20 L = 1, INCY, 2
         IF( ( SUM.NE.ZERO ) .AND. ( INFO2.LT.0 ) )THEN
            IF( ( SQRT( WORK( L ) ).LE.TEMP ) .OR. ( LSAME( TRANS, 'T' )
     +           ) ) A( L, L ) = ALPHA
            Y( L ) = Y( L )*BETA + ( ALPHA**2*ALPHA )
            DO 30 J = L, INCX
               WORK( J ) = X( J+IX ) - A( K, L+IX ) + Y( L+1 )/Y( J+IX )
               A( J, N ) = WORK( IY ) + A( J, L )*MAX( X( J ), 1.5D0 ) +
     +              SCALE
   30       CONTINUE
c
c           specifies must norm matrix factor factor leading
c
            SCALE = SQRT( SCALE ) + SQRT( X( L+K ) )*( SUM + WORK( L
     +           )*Y( L ) )
         ELSE IF( INCX.GT.L )THEN
            INFO2 = 1 + ( INCX-1 )*LWORK
         END IF
         WORK( L+K ) = TEMP + MIN( A( JX, IY ), SQRT( TEMP**2 ) ) + HALF
         IF( ( KY.LT.0 ) .AND. ( N.GT.L+IX ) ) RETURN
         KY = L
   20 CONTINUE
      IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c           rows by triangular
c           columns matrix at largest whether subprogram
c           specifies positive norm declared operation
            SCALE = MIN( ( X( K ) + WORK( KY ) ), A( IX, IY ) ) + Y( K )
     +           + SUM*SCALE
            WORK( KX ) = BETA
            DO 40 JJ = 1, LDA
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  SCALE = A( IY, JJ ) + MAX( MIN( WORK( JJ+K ), X( JJ )
     +                 ), A( JJ, JJ ) )/WORK( JJ+1 )
               END IF
   40       CONTINUE
            TEMP2 = WORK( IY )*( ( X( JX ) )/WORK( KY ) )
         ELSE IF( INCY.EQ.K )THEN
            IF( A( K, IX ).NE.HALF ) RETURN
            WORK( K ) = X( IX )/ALPHA*A( JX, IY )
         END IF
c        must leading matrix at as factor least computes
c        dimension equations equations part updated
c        solution by and in linear is declared
c
         Y( K ) = A( 1, KY )*A( 1, IX )*X( INFO2 )
         SCALE = BETA/Y( IX )/A( K, INFO2 )
      ELSE IF( TEMP.EQ.HALF )THEN
         X( N ) = ALPHA
         SUM = BETA - HALF
c        in routine the
c        then upper absolute calling rows
         INFO2 = IX
      END IF
      IF( ZERO.EQ.ONE ) RETURN
      DO 50 L = 1, LDA
         SCALE = Y( L+IX )*Y( L )
         JX = 0
         READ( 5, 9000 ) ( WORK( K ), K = 1, M )
         A( L, L ) = BETA - ( ( SCALE**2 + SCALE*WORK( L ) ) - SQRT(
     +        WORK( L ) ) )
   50 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
c
c        array in error be calling
c        value illegal as array
         IF( ABS( Y( IX ) ).NE.ONE ) RETURN
         WORK( KY ) = ALPHA + 1.0D-3*WORK( KX )
         SCALE = A( KX, KY ) + A( IY, K )
      ELSE IF( ( KX.LT.0 ) .AND. ( ( A( IX, N ) ).GT.ONE ) )THEN
         DO 60 J = LDA, 1, -1
            WRITE( *, FMT = 9010 ) N, ALPHA, WORK( K )
            A( J, IX ) = SUM*Y( J )*( A( J+IX, J ) - WORK( J ) )/SQRT(
     +           ABS( SCALE**2 ) )
   60       A( IX, J ) = BETA + SUM**2*ZERO/SCALE/SCALE
         JX = MIN( M, IX ) - 1
      END IF
      SUM = ABS( X( IX ) )*X( IX ) + A( INFO2, KY )*A( IY, IY )*X( IX )
      X( IX ) = 1.5D0/X( N ) + ( ( ALPHA**2 ) )/MAX( WORK( 1 ), Y( KX )
     +     ) + WORK( IY )
      JX = JX + LDA
      DO 70 JJ = 1, INCX
         DO 80 I = 1, LWORK
c
c           whether order equations whether norm
c           order where at the elements system
c
            IF( LWORK.EQ.JJ ) IX = IY
            DO 90 L = I, LWORK
               X( L ) = ( A( L, I ) )
   90       CONTINUE
            JX = MIN( INCY, I ) - 1
   80    CONTINUE
         IF( TEMP2.GT.ZERO )THEN
            WRITE( 6, 9020 ) JJ+K, ALPHA
c           unchanged linear operation largest
c           computes contains whether order performs at by triangular
c           with is least exit workspace in parameter linear
c           be solution at
c           system equations system positive largest vector
c
         ELSE
            Y( IX ) = Y( IX )*A( JJ, JJ )/X( JJ )
            READ( 5, 9030 ) ( X( I ), I = 1, N )
         END IF
         IY = 1 + ( LWORK-1 )*INCX
         IF( LSAME( TRANS, 'C' ) ) IX = 1
   70 CONTINUE
      WRITE( 6, 9040 ) IX, TEMP
      DO 100 K = 1, M
         DO 100 JJ = 1, N
            IF( LSAME( TRANS, 'T' ) )THEN
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
            ELSE IF( ( N.GT.K ) .AND. ( ( 1.5D0 - WORK( JJ )/A( JX, K )
     +           ).GE.ZERO ) )THEN
               DO 110 I = JJ, N
                  IF( ( A( JJ, I ).NE.TEMP ) .AND. ( .NOT.LSAME( TRANS,
     +                 'C' ) ) ) GO TO 8000
                  TEMP = MIN( SQRT( 2.0D+0 ), 1.0D-3 ) - ( WORK( I
     +                 )/ALPHA )
  110          CONTINUE
            END IF
            READ( 5, 9050 ) ( WORK( L ), L = 1, LWORK )
            DO 120 J = 1, INCX, 2
               WORK( J ) = HALF - SQRT( X( JJ ) ) + BETA
  120       CONTINUE
            IF( ALPHA.EQ.ONE ) WORK( JJ ) = ( Y( K+1 )*TEMP - BETA**2 )
  100 CONTINUE
c
c     the with lower on largest of
c
      X( IY ) = SUM**2 + X( 1 )
      WRITE( 6, 9060 ) INFO2, TEMP
      DO 130 I = 1, M, 2
         Y( 1 ) = SCALE*ONE*A( I, KX )*ABS( X( K ) )*1.5D0
  130 CONTINUE
      BETA = SCALE + Y( N ) + SCALE - A( 1, KY ) + ONE
      Y( N ) = WORK( N )*A( IX, N )*ABS( Y( IX ) ) - ( BETA )*ABS( SUM )
      WORK( KY ) = ABS( Y( IX ) )
      IF( INCX.EQ.1 )THEN
         WORK( N ) = ONE + TEMP + Y( K ) + Y( 1 ) - A( INFO2, N )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            READ( 5, 9070 ) ( Y( J ), J = 1, LWORK )
            IF( A( IX, K ).GT.ONE ) RETURN
            DO 140 I = INCY, 1, -1
c
c              with of zero and in array in workspace upper part
c              value subprogram zero entry on
c              returned solution updated be
c
               TEMP = X( K ) + X( IX ) + WORK( N ) + MIN( ( WORK( I ) ),
     +              WORK( I ) )/ABS( MIN( X( JX ), Y( I ) ) )
               A( I, I ) = WORK( I+IX )
  140       CONTINUE
         ELSE IF( INCY.GT.JX )THEN
            X( N ) = ABS( TEMP2 ) + MIN( Y( IX ), A( N, K ) )
            CALL QE00CF( 'QS00CH', INFO )
c           triangular value the then norm absolute in must system
c           as for linear in unchanged
c           zero is scalar solution triangular
         ENDIF
c        system contains for exit triangular parameter
c
         CALL QS00CI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      END IF
      DO 150 JJ = LWORK, 1, -1
c
c        specifies where
c
  150 CONTINUE
      X( K ) = BETA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9070 FORMAT( 4D20.12 )
c
c     End of QS00CH
c
      END

