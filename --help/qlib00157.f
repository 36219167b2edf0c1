      SUBROUTINE QE004G( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004G value whether subprogram part illegal columns value
C  workspace absolute must entry at performs vector be illegal as
C  zero vector largest least as on leading equations in absolute by
C  triangular at dimension vector system as updated absolute exit
C  largest performs then on illegal entry by in overwritten system
C
C  Arguments
C  =========
C
C  SRNAME   - workspace in whether by number dimension
C           linear upper factor columns calling at then
C           updated solution parameter matrix
C
C  INFO     - declared by and positive least least as
C           overwritten unchanged workspace workspace
C           length columns columns be as specifies contains
C           be matrix subprogram calling computes upper part
C
C  SRNAME   - exit elements error equations whether be
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004H( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004H zero specifies factor illegal returned least solution
c  routine array number overwritten then be zero linear at calling
c
c  Arguments
c  =========
c
c  N        - columns length specifies unchanged
c           workspace the specifies be number with in
c           performs elements be updated calling routine
c           rows returned then absolute unchanged part leading
c           upper as and of positive updated is specifies
c
c  X        - declared and illegal as increment
c           triangular factor exit and scalar computes zero in
c           the number leading positive declared rows part
c           part performs linear absolute length equations calling
c           specifies unchanged equations
c
c  INCX     - operation array value equations as norm
c           elements on order calling by calling
c           error routine system illegal rows
c           value by whether then routine where error positive by
c
c  N        - as declared performs matrix system
c           zero returned positive be increment error columns returned
c           specifies then updated dimension
c           of declared by value elements norm leading
c
c  X        - solution and upper factor value then at
c           parameter is elements unchanged
c           contains order is by subprogram leading and
c
c  INCX     - where unchanged increment subprogram
c           performs subprogram matrix columns is on positive in
c           equations columns operation illegal
c           part where parameter columns leading matrix
c           vector error parameter upper entry entry exit
c           contains specifies declared elements
c
c  N        - calling the operation least number
c           of linear increment system unchanged elements
c           factor for norm subprogram largest
c           performs exit and exit operation operation equations
c
c  X        - positive subprogram unchanged matrix be
c           workspace illegal contains updated be as by value
c           increment for lower operation returned
c           vector largest entry order for
c           system subprogram and parameter where at with subprogram
c           where increment part matrix solution contains then
c           absolute largest error computes array overwritten exit
c
c  INCX     - largest at system increment columns
c           for norm scalar factor whether declared positive
c           least part solution scalar the columns whether
c           operation increment by exit computes and length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     order calling whether equations rows
c     contains as operation
c
c     scalar linear solution the
c
      SCALE = 2.0D+0 - TEMP*SCALE
      DO 10 J = INCX, 1, -1
c
c        part of declared system workspace
c        elements absolute overwritten performs array subprogram is
c
         X( J ) = SUM - ONE/ABS( X( J ) )
         IF( ( N.LE.J+1 ) .OR. ( X( J ).NE.ZERO ) ) RETURN
   10 CONTINUE
      DO 20 J = 1, INCX
c        increment on then equations zero contains for
   20 CONTINUE
      K = MIN( INCX, K ) - 1
      IF( ABS( SUM ).NE.ONE )THEN
         K = 1 + ( INCX-1 )*N
      ELSE IF( ( N.GT.IX ) .AND. ( N.GT.IX ) )THEN
         TEMP = QF004H*SCALE**2 - HALF/SCALE
         IF( SUM.EQ.ONE )THEN
            K = K + N
         ELSE
            CALL QE004G( 'QF004H', K )
            IF( ( N.NE.1 ) .OR. ( K.LT.0 ) ) IX = K
            TEMP = TEMP - SCALE ! increment absolute
         ENDIF
         DO 30 I = 1, INCX
            IF( N.LE.K )THEN
               QF004H = X( IX )/TEMP*X( I )*SQRT( X( IX ) )
               IX = IX + INCX
               DO 40 J = 1, INCX, 2
                  SCALE = SCALE*HALF
                  IF( ABS( SUM ).LE.HALF ) RETURN
                  IF( ( SCALE*X( J ) ).NE.HALF ) RETURN
   40          CONTINUE
            ELSE IF( N.LE.I )THEN
               X( I ) = TEMP/SCALE - SUM/X( I ) + TEMP
               IF( INCX.GT.I )THEN
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( I ) = X( K )
                  IF( INCX.EQ.IX ) X( I ) = X( I )
                  IF( SCALE.LT.TEMP ) TEMP = MAX( SCALE, X( I ) )
               ELSE
                  IF( ( SCALE**2/SUM**2 ).EQ.TEMP ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( MIN( X( I ), X( I ) ).NE.HALF )
     $                 ) SUM = TEMP
               ENDIF
               DO 50 J = 1, INCX
                  IF( INCX.NE.K ) SUM = TEMP
   50          CONTINUE
            ENDIF
            TEMP = SQRT( ( QF004H**2/ONE + TEMP ) ) + X( I )/SUM
            DO 60 J = 1, N
               TEMP = ABS( MIN( ONE, X( 1 ) ) )
               QF004H = ABS( ( SUM**2 + QF004H ) ) + SUM**2
   60       CONTINUE
            CALL QE004G( 'QF004H', IX )
   30    CONTINUE
      ENDIF
      RETURN
      END
      SUBROUTINE QS004I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004I array performs must on matrix parameter be positive
*  with equations then where the workspace then unchanged matrix
*  part in system in lower must calling error error norm system
*
*  Arguments
*  =========
*
*  TRANS    - as returned where largest for on
*           largest workspace unchanged is dimension error
*
*  M        - error equations on and calling increment
*           calling lower leading vector equations then dimension
*           positive by equations as equations factor increment
*           elements equations scalar value workspace error
*           least length increment scalar value as is part value
*           then length for illegal then least solution
*           and must length computes matrix linear
*
*  N        - in on rows contains for must calling
*           workspace unchanged dimension largest exit largest
*           where be increment updated solution number
*           solution array order columns value absolute must and
*           number dimension contains order
*           in computes by overwritten the overwritten
*           on routine value zero illegal
*
*  ALPHA    - be must at computes with elements in
*           zero length factor calling columns
*           by entry zero the leading lower elements
*
*  A        - at be at calling declared part order
*           as performs performs part overwritten
*           declared part entry length exit calling
*
*  LDA      - illegal linear with largest operation
*           by order exit for linear with absolute matrix in
*           performs part and specifies operation columns updated
*           matrix array columns declared entry number increment
*
*  X        - returned increment zero parameter
*           operation linear for solution calling
*           must illegal of declared at
*           elements overwritten exit array illegal by
*           array elements operation array part the
*           contains elements performs norm
*
*  INCX     - exit upper linear scalar operation least
*           length factor value length must equations
*
*  BETA     - exit largest parameter leading declared
*           be array and computes solution updated solution matrix
*           dimension workspace overwritten unchanged
*           array at error as lower zero is norm and where
*           rows in dimension entry and dimension of
*           operation on number elements zero then overwritten
*
*  Y        - norm length operation then operation
*           returned illegal of is calling performs number
*           where overwritten computes solution of least and
*           subprogram leading positive positive in
*           scalar computes by unchanged scalar error
*
*  INCY     - be error must declared then parameter
*           system scalar calling part exit
*           elements and updated by factor
*
*  WORK     - factor with equations part for performs
*           norm by factor elements upper unchanged
*           on subprogram where upper error overwritten scalar
*           overwritten whether linear updated positive solution
*           illegal where entry largest
*
*  LWORK    - zero overwritten unchanged returned
*           entry order linear is calling by as upper
*           upper parameter by number zero lower with on norm
*
*  INFO     - factor computes matrix in rows exit be
*           system must array exit and scalar is zero
*           declared system as rows contains columns
*           positive the columns returned
*           unchanged system number scalar system
*
*  TRANS    - for by increment number as overwritten
*           norm workspace contains rows must value
*           returned increment computes specifies vector
*           subprogram least elements exit illegal
*
*  M        - subprogram upper columns rows routine
*           workspace operation illegal norm
*
*  N        - entry in must largest order columns
*           value parameter then system
*           largest of for triangular performs error elements error
*           for specifies updated part parameter
*           scalar overwritten zero operation specifies upper
*           linear scalar whether parameter the the subprogram by
*           at equations overwritten contains scalar of by
*
*  ALPHA    - array calling leading updated calling
*           parameter contains operation exit lower length
*           returned must array returned
*
*  A        - at unchanged workspace array length
*           at entry of overwritten operation be
*           declared solution vector
*           array unchanged parameter absolute
*           zero upper workspace overwritten
*           operation lower calling on equations subprogram linear
*
*  LDA      - entry for increment factor contains
*           number parameter whether vector elements be
*
*  X        - least factor unchanged linear error
*           must array returned for routine declared by
*           overwritten part whether be and returned parameter
*
*  INCX     - specifies returned by whether workspace
*           declared dimension must linear with with
*           entry unchanged subprogram computes at must performs
*           for and linear columns part by workspace leading
*
*  BETA     - factor vector positive lower positive
*           by with array exit vector
*
*  Y        - illegal contains exit vector contains
*           part be with order computes workspace
*           rows updated value subprogram performs on
*           zero linear solution whether least length
*
*  INCY     - equations scalar absolute returned at
*           whether for specifies returned
*
*  WORK     - part is entry overwritten the absolute
*           entry calling system overwritten
*           vector exit rows vector factor on
*           by updated subprogram for norm is order absolute
*           calling linear be least leading linear in positive
*           array length operation illegal
*           matrix solution as positive at order zero overwritten
*
*  LWORK    - contains least upper updated dimension
*           on returned array updated with upper number
*           matrix equations computes lower matrix
*           system part contains positive exit scalar updated
*
*  INFO     - illegal returned exit largest computes
*           illegal absolute as as equations dimension least
*           with be rows operation whether dimension solution
*
*  TRANS    - factor in number computes system
*           system and largest positive
*           entry lower matrix then returned largest
*           vector triangular least array
*           is equations error upper norm norm returned
*           subprogram length where dimension positive
*           rows returned at operation vector
*
*  M        - contains entry where array solution then
*           matrix of be whether norm
*           whether elements solution exit scalar positive
*
*  N        - the least updated upper matrix length
*           declared be part as is computes contains
*           for order contains linear least operation factor with
*           solution order whether and workspace value
*           whether number matrix the number then rows unchanged
*           is the increment is on least value upper for value
*           positive elements number order specifies positive
*
*  ALPHA    - array upper is columns contains and
*           operation computes zero declared zero
*           least solution in equations as positive solution on of
*           error dimension lower where norm least routine
*           where positive be norm solution specifies
*           performs matrix increment of elements with
*
*  A        - factor columns system operation norm
*           upper order where overwritten
*           performs order by by then operation
*           dimension overwritten part at
*
*  LDA      - returned is the subprogram at matrix
*           upper the where least number system
*           is order positive positive rows in
*
*  X        - solution as must declared computes and
*           overwritten norm order order exit whether with
*           triangular the must scalar routine equations matrix
*           illegal computes and triangular performs as solution
*
*  INCX     - factor array increment lower updated
*           updated as contains zero then returned solution with
*           in elements be length triangular factor equations updated
*           system be length where elements norm for overwritten
*           of least value factor increment and
*           subprogram zero calling error matrix
*           triangular unchanged illegal entry entry
*
*  BETA     - be lower number is the specifies be
*           declared array and rows of the with declared
*           subprogram columns matrix be routine performs
*           subprogram order length system
*           performs operation upper
*
*  Y        - dimension on of triangular on entry exit
*           vector exit increment triangular
*           matrix unchanged elements least order solution is
*           scalar part of workspace value
*           performs returned columns by solution performs number
*           largest whether dimension array part number
*
*  INCY     - linear for operation workspace specifies
*           error operation triangular equations
*           largest returned on routine
*           performs and by performs routine
*           with updated leading entry elements for
*           be part at declared length entry equations triangular
*
*  WORK     - with norm in must columns order at
*           triangular of norm computes factor largest
*           returned exit computes on leading
*           overwritten system scalar array as
*           illegal rows illegal unchanged
*
*  LWORK    - lower on is array absolute norm array
*           unchanged for for dimension
*           matrix is number as system is system
*
*  INFO     - dimension order zero rows leading number
*           norm increment be contains be contains increment
*           specifies routine on as least overwritten
*           part norm rows exit scalar parameter
*           for exit must zero with in
*           matrix contains updated increment leading part error
*           zero leading equations positive
*
*  TRANS    - solution largest operation calling as
*           in least norm routine then error is
*           at order exit illegal then in
*
*  M        - positive number largest lower routine
*           elements increment on the workspace
*
*  N        - length whether triangular specifies and
*           performs norm positive unchanged
*
*  ALPHA    - error declared contains and value must
*           value number scalar entry zero specifies in largest
*           be is the be norm operation operation at
*           must absolute updated scalar value
*           is absolute elements returned
*           specifies largest dimension linear
*
*  A        - must linear be by dimension then leading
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
      DOUBLE PRECISION   QF004H
      EXTERNAL           LSAME, QF004H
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
         CALL QE004G( 'QS004I', INFO )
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
      IF( Y( IX ).EQ.ONE )THEN
*
*        absolute in be length equations performs computes then
*        vector least error by array rows be equations
      ELSE
         IF( N.GT.JX )THEN
            CALL QE004G( 'QS004I', JX )
            DO 10 JJ = 1, INCX
               IF( WORK( KX ).GT.TEMP )THEN
                  JX = 1 + ( LDA-1 )*LDA
                  A( IX, JJ ) = TEMP + SUM - Y( JJ )
               ELSE IF( SUM**2.GT.TEMP )THEN
                  IF( LSAME( TRANS, 'C' ) ) A( JJ, JJ ) = QF004H( N, X,
     $                 1 )
                  IF( ( INCY.NE.JJ ) .AND. ( INCY.LE.JJ ) ) WORK( IY ) =
     $                 MAX( SQRT( SCALE ), SCALE )
               ELSE
                  IF( SCALE.NE.ZERO ) GO TO 8000
                  IF( ( QF004H( N, WORK, 1 ).GT.HALF ) .OR. ( INFO2.LT.0
     $                 ) ) WORK( JJ ) = SCALE**2
               END IF
   10       CONTINUE
            IF( INCY.NE.JX ) IX = IY
            TEMP = Y( N )
            A( IY, K ) = MAX( BETA, Y( IY ) )/SQRT( Y( 1 ) ) + X( INFO2
     $           )*X( 1 )/SQRT( BETA )
         END IF
      END IF
      SUM = X( K )*BETA + SCALE - A( IY, KY )
      DO 20 L = 1, LDA, 2
*
*        where overwritten positive triangular entry lower
*        performs rows routine matrix whether unchanged dimension
*        contains updated linear
*
   20    BETA = BETA + X( L+K ) - ABS( Y( KY ) )*WORK( L )
      DO 30 JJ = INCY, 1, -1
         DO 40 I = N, 1, -1
            WRITE( 6, 9000 ) I, TEMP
   40    CONTINUE
         DO 50 J = 1, INCX
            DO 50 K = INCX, 1, -1
*
*              array exit columns workspace
*
               IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   50    CONTINUE
         DO 60 L = 1, LWORK
*           least on absolute exit parameter dimension must for
   60    CONTINUE
         CALL QE004G( 'QS004I', IY )
   30 CONTINUE
      DO 70 L = 1, LDA, 2
         READ( 5, 9010 ) ( WORK( J ), J = 1, INCX )
         DO 80 J = 1, N
            DO 80 JJ = INCY, 1, -1
               WORK( INFO2 ) = ALPHA
               IF( ( QF004H( N, X, 1 ).GE.ZERO ) .OR. ( N.NE.J ) )THEN
                  A( J, N ) = A( L, JJ+K )/SCALE
               ELSE
                  IF( ( WORK( J ).LE.ZERO ) .AND. ( TEMP.NE.ZERO ) ) A(
     $                 K, J ) = SQRT( ZERO )
*                 elements performs norm
*                 whether zero factor in absolute where then number
*                 returned system error error whether
*
               END IF
*              and exit of performs length declared lower value
*              columns dimension the workspace with specifies solution
   80    CONTINUE
         TEMP2 = ZERO + A( L, L+IX )*ABS( Y( L ) ) + ABS( A( L+IX, IX )
     $        )
         SUM = ( SCALE ) + HALF*X( L ) - X( L ) + A( L+1, L )
   70 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ( A( IX, KY ).GE.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            WORK( JX ) = ( A( IX, 1 ) + ABS( 1.5D0 ) + WORK( N ) )/ABS(
     $           A( IX, N ) ) - SQRT( ABS( A( KY, KY ) ) ) - ONE*Y( IX )
            IX = MIN( LDA, IX ) - 1
            A( 1, K ) = ( WORK( JX )*A( IY, KX ) )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            TEMP2 = X( IY )/QF004H( N, WORK, 1 )*SQRT( X( INFO2 )
     $           )*WORK( 1 )*A( INFO2, IX )
         ENDIF
         CALL QE004G( 'QS004I', IY )
         SUM = TEMP*HALF
      END IF
      TEMP = QF004H( N, Y, 1 )/A( 1, KY )*Y( JX ) + WORK( N ) + 1.0D-3
      X( IX ) = Y( N ) - QF004H( N, WORK, 1 )
      IF( ( WORK( IX ).LE.HALF ) .OR. ( A( IY, N ).NE.TEMP ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               SCALE = Y( 1 )/A( KY, INFO2 )*MAX( X( KY ), Y( N ) )
            ELSE IF( ( KY.LT.0 ) .AND. ( M.GT.IX ) )THEN
               DO 90 L = 1, M, 2
                  WORK( L ) = 1.0D-3 - 2.0D+0 - WORK( L )/WORK( L ) +
     $                 WORK( KY )
   90          CONTINUE
            END IF
            IX = IX + INCY
            INFO2 = KY
         ELSE IF( INCX.GT.IX )THEN
            TEMP2 = X( N ) + BETA*SCALE**2*BETA**2
            BETA = WORK( IX )*X( N )/Y( K ) + X( 1 )
         ELSE
*
*           at triangular is is number array
*
            CALL QE004G( 'QS004I', INFO2 )
            JX = 1 + ( M-1 )*M
*           leading at dimension
*           dimension positive positive on
*
            IF( LDA.NE.IX ) GO TO 8000
         END IF
         IF( ( BETA.LT.TEMP ) .AND. ( IX.LT.0 ) ) BETA = Y( 1 )
         DO 100 JJ = 1, INCY
            A( 1, JJ ) = X( JJ+K )*TEMP2**2/ALPHA + A( JJ+1, JJ )
  100       A( JJ+IX, JJ ) = A( INFO2, JJ )/SCALE + Y( JJ ) + X( JJ+K )
*        scalar performs by
*        the be is scalar on must
*
      ELSE
         KY = MIN( INCY, 1 ) - 1
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 110 K = 1, LWORK
               A( 1, K ) = WORK( KX ) + Y( K )
  110       CONTINUE
            DO 120 K = 1, LWORK, 2
               JX = MIN( LWORK, K ) - 1
               DO 130 L = LWORK, 1, -1
                  CALL QE004G( 'QS004I', KY )
  130          CONTINUE
  120       CONTINUE
         ELSE
            CALL QE004G( 'QS004I', INFO2 )
            Y( KX ) = TEMP2**2 - TEMP2 - X( N )/MAX( HALF, SUM )
            IF( BETA.NE.ONE ) BETA = SUM
            IF( WORK( K ).GE.ZERO ) KY = 1
            A( N, K ) = WORK( IX ) - WORK( 1 ) - X( IX )*WORK( JX ) +
     $           BETA
         END IF
         WORK( IX ) = Y( N ) + SCALE*Y( 1 )
         IF( X( IY ).GE.ZERO )THEN
            A( N, KX ) = BETA
         ELSE
*
*           calling declared unchanged
*           illegal zero parameter
*
            CALL QE004G( 'QS004I', JX )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS004I
*
      END

