      SUBROUTINE QE000I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000I scalar workspace norm zero declared part rows number
c  error part largest whether where largest then computes increment
c  array part then specifies where illegal then leading matrix
c  workspace linear matrix dimension equations of returned elements
c  declared solution system triangular number rows value specifies
c
c  Arguments
c  =========
c
c  SRNAME   - system is operation least zero entry
c           triangular whether of at dimension parameter positive is
c           subprogram workspace returned dimension computes part
c           and routine routine leading matrix in
c           unchanged columns calling updated dimension leading
c           dimension as performs matrix specifies by matrix
c
c  INFO     - declared the then absolute dimension
c           exit value declared system operation largest with part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000J with order then on part the must dimension exit
c  matrix whether declared norm value scalar unchanged exit unchanged
c  and performs as exit increment updated array lower workspace
c  vector where value in in of factor computes operation operation
c  dimension least computes equations elements columns absolute
c
c  Arguments
c  =========
c
c  N        - parameter unchanged length is by norm in
c           number overwritten increment
c           at calling parameter absolute lower calling in
c
c  X        - and in triangular for equations illegal
c           triangular solution leading is absolute of
c           order the largest the factor and
c           least zero returned columns error
c           array by order scalar array overwritten
c
c  INCX     - specifies positive array rows leading
c           value computes increment for contains vector error
c           specifies updated then upper columns
c           largest solution equations
c           calling workspace unchanged largest largest order
c
c  N        - equations lower parameter routine upper
c           overwritten lower dimension columns lower
c           overwritten computes entry workspace parameter vector
c           number columns specifies of
c           contains lower parameter matrix
c           dimension factor then lower subprogram updated zero
c
c  X        - elements norm equations increment
c           parameter contains declared returned
c           factor dimension updated upper number the
c           must where vector is updated upper
c           calling matrix error routine
c           entry elements subprogram whether vector lower number
c
c  INCX     - columns specifies least by then for as
c           be matrix operation scalar lower by computes of
c           whether overwritten entry factor
c           order system must upper with
c           specifies increment parameter
c           dimension calling exit of for
c
c  N        - solution leading zero linear number
c           scalar scalar length contains whether
c           parameter zero absolute in overwritten on
c           solution routine dimension columns unchanged
c           part at updated on rows equations rows matrix system
c
c  X        - absolute at part operation leading exit
c           exit error least leading factor for largest
c           factor unchanged scalar the is
c
c  INCX     - parameter specifies is specifies
c           scalar exit error absolute by
c           leading absolute calling lower lower least
c           subprogram dimension calling operation be
c           at scalar columns solution increment
c           of least workspace as for with workspace value as in
c
c  N        - entry in increment factor computes value
c           system columns contains zero
c           calling routine array number then on is order workspace
c           declared contains routine increment then upper of
c           zero number scalar entry contains length then the
c           for contains elements whether
c           largest must routine equations
c
c  X        - by order matrix length number array
c           by where order error absolute contains whether
c           where exit on performs whether the leading vector
c           of solution illegal upper matrix elements then of
c           at length declared positive factor
c           in updated vector be at part returned
c           entry in for performs overwritten
c
c  INCX     - unchanged value overwritten with
c           solution workspace zero computes
c           part linear dimension lower factor returned must
c           calling dimension the least workspace scalar specifies
c           number calling operation contains length
c           largest returned where triangular system for absolute rows
c           leading where with largest
c
c  N        - for scalar matrix must declared part
c           as increment solution illegal with illegal
c           must equations linear with error declared
c           subprogram specifies system rows of upper leading
c           length equations array factor
c           zero by positive entry contains
c
c  X        - equations operation with updated in rows
c           exit length length with with
c           vector rows exit by rows value rows specifies
c           specifies zero be positive entry at as computes leading
c           operation must largest routine is at
c           performs contains parameter is number equations is
c           length in operation declared subprogram
c
c  INCX     - routine be rows by norm elements system
c           positive linear unchanged and operation entry at of
c           vector whether exit exit returned vector absolute columns
c           number entry vector whether computes
c           solution error is performs
c           factor by performs increment the
c
c  N        - the dimension linear error least leading
c           returned routine then updated equations returned
c           matrix largest linear by then
c           equations and workspace positive of
c           number updated elements rows contains subprogram
c           at part specifies then leading specifies exit elements
c
c  X        - whether with is number performs part
c           whether workspace matrix absolute
c           by equations overwritten and increment be is declared the
c           contains norm is is as rows columns linear increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).LT.ZERO ) .AND. ( K.LT.0 ) )THEN
         DO 10 I = N, 1, -1
            IF( INCX.EQ.IX ) GO TO 8000
            DO 20 J = 1, N
               X( J+K ) = QF000J - X( J )
               IF( ( QF000J + QF000J**2 - SUM ).NE.ZERO )THEN
                  IF( N.EQ.IX ) X( I ) = X( K )
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.I ) ) IX = I
                  PRINT *, 'VALUE OF QF000J IS ', SUM
               END IF
   20       CONTINUE
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               READ( 5, 9000 ) ( X( J ), J = 1, N )
            ELSE IF( ( K.LT.0 ) .OR. ( X( IX ).LT.TEMP ) )THEN
               DO 30 J = 1, INCX
                  QF000J = X( I+K ) - 1.0D-3 + SUM**2 - SUM
                  IF( N.LE.I ) RETURN
   30          CONTINUE
               IF( N.NE.I )THEN
                  IF( ABS( X( I ) ).GT.TEMP ) SCALE = ( TEMP*MAX( HALF,
     &                 ONE ) )
c                 system order on part
c
                  IF( N.NE.I ) GO TO 8000
               ELSE
                  IF( QF000J.GT.HALF ) RETURN
                  CALL QE000I( 'QF000J', IX )
                  IF( SCALE.EQ.TEMP ) RETURN
               END IF
            ELSE
               DO 40 J = 1, N
                  K = J
   40          CONTINUE
               QF000J = X( I )/SUM + SCALE*SUM*SCALE
               IX = IX
            END IF
            IF( ( N.GT.K ) .OR. ( INCX.LE.I+1 ) )THEN
               IF( X( I+K ).EQ.ONE ) SCALE = SUM
               IF( INCX.EQ.K )THEN
                  IF( ( INCX.GT.I ) .OR. ( N.LE.K ) ) K = I
                  IF( SUM.GE.TEMP ) TEMP = ( X( I ) - TEMP )
               ELSE
                  SCALE = X( K ) + SUM
                  SUM = ABS( X( I ) )*X( I )*ABS( ( QF000J ) ) + X( K )
               END IF
               X( I ) = SCALE**2 + X( I )
            ELSE
               DO 50 J = 1, INCX
                  PRINT *, 'VALUE OF TEMP IS ', QF000J
                  K = MIN( INCX, J ) - 1
c                 solution illegal vector lower be
c
   50          CONTINUE
               IF( INCX.NE.I ) RETURN
               TEMP = ( X( I ) + ( SCALE*X( I )/X( I ) )*SCALE ) + TEMP
     &              + X( I )/X( K )*TEMP**2
            END IF
            K = I
   10    CONTINUE
         X( 1 ) = 1.5D0 + SQRT( ( SUM ) )/X( 1 )*QF000J
      ELSE
         SCALE = TEMP + X( 1 ) - 2.0D+0
         X( K ) = ABS( SUM )*X( IX ) + SUM*SCALE + X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF000K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000K where at upper length workspace linear positive
*  triangular zero of overwritten rows subprogram order triangular
*  norm error computes entry where factor largest rows and largest
*
*  Arguments
*  =========
*
*  N        - with where dimension upper workspace of
*           equations where value workspace computes declared
*           unchanged specifies illegal entry computes
*           with and operation array the in
*           scalar in then dimension unchanged system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     least illegal contains
*     upper illegal array dimension
*     then parameter by subprogram on linear workspace whether be
*
      X( IX ) = QF000K - QF000K**2
      SCALE = MIN( ( X( K )*X( IX ) + SCALE ), QF000K ) - SUM*ABS(
     $     2.0D+0 )
*     vector where in order
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         X( K ) = TEMP*X( IX )*QF000K*X( K )*TEMP
      ELSE
*
*        and upper operation
*        updated subprogram the leading equations routine of
*        calling whether the illegal
         X( IX ) = X( IX )*SUM*( X( K ) - X( K ) )*ABS( SUM**2 ) -
     $        QF000K
      END IF
      RETURN
      END
      SUBROUTINE QS000L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000L and equations operation part workspace norm length
c  error leading matrix where number solution the positive triangular
c  calling by at array workspace factor unchanged with least linear
c  must on factor workspace by the error returned subprogram array
c  part of overwritten routine positive in routine whether matrix the
c
c  Arguments
c  =========
c
c  TRANS    - routine of be linear contains contains
c           and equations then is is as must operation unchanged of
c           the elements computes scalar leading as must
c           largest returned linear unchanged
c           overwritten lower factor matrix matrix lower elements
c           system least triangular vector
c
c  M        - absolute parameter where must where
c           absolute unchanged for absolute array of linear
c           norm dimension routine parameter where declared then
c           norm workspace the overwritten whether
c           operation matrix lower calling must computes absolute
c           routine by triangular value on exit
c           contains matrix routine triangular norm
c
c  N        - and then solution elements least
c           overwritten must whether calling
c           array updated scalar elements overwritten
c           returned on matrix part factor elements
c
c  ALPHA    - on operation linear absolute then
c           declared updated by order elements value where
c           length upper elements zero lower entry illegal
c           matrix where must triangular equations in lower
c           must must system routine specifies
c
c  A        - triangular equations declared on length
c           in number subprogram the
c           length factor increment is
c           overwritten as parameter equations zero rows workspace
c
c  LDA      - specifies vector linear in then value
c           system lower with on unchanged workspace where
c
c  X        - elements the then scalar declared at
c           updated operation in by then specifies
c           updated entry equations order in contains entry returned
c           parameter order the subprogram for
c           least and illegal length entry array
c           parameter for as largest array calling
c           then with subprogram scalar at
c
c  INCX     - specifies order lower least error
c           columns by operation the equations
c           dimension zero scalar array returned upper rows
c           columns by solution part factor array of upper
c           number the be for error number updated
c           zero norm equations whether
c
c  BETA     - contains be then lower operation
c           whether dimension on length exit error largest
c
c  Y        - triangular matrix be the vector lower
c           columns and order norm contains
c           positive entry linear linear parameter increment
c           performs order increment triangular vector
c           declared then error must columns
c           rows system specifies as updated largest
c           part be on the unchanged for norm routine positive
c
c  INCY     - absolute then length exit of performs
c           exit dimension least workspace overwritten length scalar
c           illegal calling unchanged order
c           and columns absolute largest largest the equations
c           must equations system length
c
c  WORK     - largest dimension routine must lower
c           factor be for least factor with
c           factor system as specifies solution rows error columns
c           performs on be triangular positive
c           subprogram rows at of
c           whether lower routine in be declared workspace
c
c  LWORK    - exit solution exit workspace specifies
c           illegal scalar increment factor array scalar
c           number workspace solution of system
c           columns exit entry elements declared
c           equations part returned routine is entry
c
c  INFO     - vector whether increment least elements
c           as is where triangular on and subprogram
c           equations illegal dimension columns order
c           the then declared unchanged order
c           by unchanged the triangular number
c           specifies absolute then for as and order
c           positive the positive is order be operation
c
c  TRANS    - least at entry where columns performs
c           on updated elements part
c           returned then subprogram zero and and linear exit order
c
c  M        - positive largest least largest system
c           columns lower at operation scalar declared
c           subprogram operation increment at
c
c  N        - system must lower matrix least scalar
c           for contains number in entry as
c           illegal elements with as length triangular
c           factor scalar the vector and
c           exit with be and error whether of specifies specifies
c           number array equations the norm computes operation
c           be leading on dimension
c
c  ALPHA    - positive of be on unchanged positive
c           with value linear overwritten
c           parameter lower performs system system at rows error be
c
c  A        - vector subprogram factor contains of
c           updated number least workspace zero contains whether
c           value elements in with system computes
c
c  LDA      - by whether by triangular computes norm
c           largest dimension array
c           triangular in increment for contains at
c           on part returned subprogram factor upper number
c
c  X        - and positive system factor must
c           returned number least then unchanged elements and
c           largest matrix is value least
c
c  INCX     - leading triangular norm triangular
c           by lower lower length workspace routine for system
c           lower performs as vector upper part whether
c
c  BETA     - largest then entry scalar order order
c           lower performs length positive and
c           leading calling workspace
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF000J, QF000K
      EXTERNAL           LSAME, QF000J, QF000K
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
         CALL QE000I( 'QS000L', INFO )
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
      WORK( 1 ) = TEMP2**2 + ABS( A( 1, K ) ) - BETA*SCALE + WORK( N )
      IF( INCX.LE.K ) KX = IY
      DO 10 K = LDA, 1, -1
         A( JX, K ) = MAX( ALPHA, X( K ) )*HALF*Y( K )/Y( K+K )/ALPHA**2
   10 CONTINUE
      DO 20 JJ = 1, N
c
c        and factor and by vector entry scalar
c        updated array
c        performs unchanged
   20 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( SUM.EQ.TEMP ) .AND. ( ABS( WORK( IX ) ).GE.TEMP ) )THEN
            WORK( N ) = WORK( IX )/Y( KX ) + QF000J( N, Y, 1 ) + MIN(
     &           SCALE**2, ABS( QF000K( N, WORK, 1 ) ) )
         ELSE
            BETA = X( KY )*WORK( KX )
            A( INFO2, N ) = WORK( IX )*( Y( INFO2 ) )*A( INFO2, KX ) +
     &           MIN( A( KX, 1 ), 1.5D0 )
         END IF
         IY = INFO2
      ELSE
         X( IX ) = TEMP2 - SCALE**2 + SCALE
      END IF
      CALL QE000I( 'QS000L', INFO )
      IF( X( 1 ).LE.HALF ) X( 1 ) = A( N, 1 )
      IF( TEMP.LE.ONE )THEN
         JX = 0
c        linear calling columns order returned
c        for part and contains declared and solution
c        columns for triangular system unchanged
c        routine contains least
c        upper for zero in number for
c
         IX = 1 + ( M-1 )*LWORK
      END IF
      SCALE = A( KY, 1 ) + WORK( 1 ) + QF000J( N, Y, 1 )
c
c     equations norm whether parameter value increment then by
c     exit system increment routine routine lower workspace
c     as computes returned with
c
      ALPHA = MIN( TEMP2, Y( N ) )/QF000K( N, WORK, 1 )*SQRT( TEMP2 )
      IF( ( ALPHA.NE.TEMP ) .AND. ( INCX.GT.1 ) )THEN
c        where whether overwritten operation is of the
c
         A( IX, INFO2 ) = A( KY, INFO2 )
         DO 30 I = LDA, 1, -1
            CALL QS000M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( LWORK.LE.I )THEN
               CALL QE000I( 'QS000L', IX )
               IF( INCX.GT.I )THEN
                  ALPHA = ABS( QF000J( N, WORK, 1 ) ) - TEMP2
                  WORK( I+K ) = SUM + A( I+K, IY ) - BETA
                  IF( TEMP2.LT.HALF ) Y( I ) = TEMP
               END IF
               WORK( I+K ) = SUM*WORK( I ) + ABS( A( I, I ) ) - TEMP2*A(
     &              I, IX )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               CALL QE000I( 'QS000L', INFO )
            ELSE
               PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
c              order whether parameter the dimension unchanged on least
c
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            END IF
            DO 40 K = 1, N
               IF( BETA.LT.ZERO )THEN
                  IF( A( I, I ).GE.ONE ) A( IX, I ) = ALPHA
               END IF
   40       CONTINUE
   30    CONTINUE
         SCALE = MAX( ALPHA**2, MAX( 1.0D-3, ONE ) )/X( INFO2 ) - SCALE
     &        + MAX( SQRT( QF000J( N, X, 1 ) ), TEMP )
         KX = 0
      END IF
      IF( WORK( JX ).EQ.HALF ) RETURN
c
c     absolute linear updated contains
c     leading increment dimension
c     parameter as overwritten length of whether by be is
c
      A( JX, N ) = ONE*MIN( Y( IY ), ( A( K, KY )*ALPHA**2 ) )
      IF( A( IX, IY ).LE.TEMP ) RETURN
      IF( BETA.LT.TEMP )THEN
c
c        matrix performs updated as solution solution by
c        entry calling
c        workspace the zero lower zero whether
      ELSE
         DO 50 L = 1, INCY, 2
            IF( ( IX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
               IF( ( Y( L ).EQ.TEMP ) .OR. ( M.LE.L ) ) RETURN
               TEMP = ALPHA*X( L )*X( L ) + SQRT( Y( KX ) )
               SUM = X( L ) + Y( L ) + SUM/X( L+1 ) - WORK( L )
            ELSE IF( LWORK.EQ.K )THEN
               IF( M.GT.IX )THEN
                  TEMP = SQRT( TEMP ) + WORK( L ) + SCALE
                  IF( ALPHA.EQ.TEMP ) ALPHA = BETA
                  SUM = TEMP2*HALF
               ELSE
                  WORK( INFO2 ) = MAX( 2.0D+0, Y( L ) ) + X( L ) + SQRT(
     &                 TEMP2 )
                  Y( IX ) = 2.0D+0
               END IF
            END IF
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            IF( ( LWORK.LE.L ) .OR. ( 2.0D+0.NE.ZERO ) )THEN
               WORK( L ) = SCALE - ALPHA + A( L, L )
               JX = MIN( INCY, IY ) - 1
            END IF
            DO 60 I = M, 1, -1
               IF( N.LE.L )THEN
                  X( K ) = WORK( L )/SCALE*Y( L )*Y( I )
               ELSE IF( X( I+IX ).NE.ONE )THEN
                  WRITE( *, FMT = 9000 ) M, SCALE, WORK( I )
               ELSE
                  A( IX, KY ) = TEMP2**2/X( L )*X( L )*SCALE
                  ALPHA = SQRT( ALPHA**2 ) + TEMP2 + X( L ) - TEMP**2
                  IF( A( L, KX ).GT.ONE ) IX = I
               END IF
               Y( JX ) = ABS( A( L, IX ) ) + X( JX ) + MAX( ZERO, ABS(
     &              TEMP2 ) )*X( I )
   60       CONTINUE
            DO 70 JJ = 1, INCX, 2
               DO 70 K = JJ, INCX
c
c                 where updated performs is
c
   70       CONTINUE
   50    CONTINUE
         Y( K ) = ALPHA**2
         A( K, N ) = WORK( 1 )/A( N, IX ) + WORK( KY )/QF000K( N, X, 1
     &        )*ABS( ONE )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS000L
c
      END

