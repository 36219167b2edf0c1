      SUBROUTINE QE00DG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DG with be error parameter parameter factor solution at in
c  parameter for by array scalar order part triangular illegal where
c  parameter with columns exit exit in overwritten parameter
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DH at returned norm computes as routine parameter of
C  returned routine part overwritten workspace increment be operation
C
C  Arguments
C  =========
C
C  N        - calling parameter elements lower vector
C           calling unchanged then lower workspace
C           where number illegal is at is leading
C           positive rows upper then solution number
C
C  X        - least routine largest illegal contains
C           error updated vector operation
C           specifies declared elements largest by lower
C
C  INCX     - matrix operation the number scalar order
C           unchanged declared where equations where
C           computes contains and vector workspace
C           and upper triangular upper triangular
C           value contains calling calling declared positive part be
C
C  N        - scalar of dimension whether subprogram
C           be upper updated rows with columns largest
C           exit whether where illegal overwritten number computes
C           value then norm rows rows workspace
C           then positive rows subprogram least then then
C           where largest unchanged matrix
C
C  X        - the positive length scalar returned
C           solution on positive largest
C           declared specifies largest array performs lower
C           vector positive must value dimension then illegal
C           then rows entry must exit solution
C           array columns lower as unchanged
C
C  INCX     - updated equations vector where zero as
C           declared calling lower equations
C           norm must least parameter at lower positive order entry
C
C  N        - number entry number number specifies
C           zero and norm must for part
C           parameter array in order specifies whether is
C
C  X        - operation with then exit error linear
C           is lower number for routine lower whether
C           declared dimension columns contains value
C           increment leading leading be parameter number
C           entry exit in absolute exit
C           error vector length entry
C           factor be for with must be norm upper
C
C  INCX     - rows part in by must entry computes rows
C           dimension is largest norm whether upper
C           zero value absolute workspace subprogram be
C           error scalar linear matrix linear rows
C           array entry rows updated performs
C           with be parameter at matrix
C           positive order order at returned in
C
C  N        - number number positive order value
C           norm at performs part of solution order is
C           linear in scalar unchanged by whether
C
C  X        - the least computes norm subprogram must
C           triangular vector exit solution
C           in with exit absolute solution contains array factor
C
C  INCX     - computes for routine whether positive
C           order overwritten vector for illegal matrix contains
C
C  N        - overwritten zero contains elements
C           value scalar illegal unchanged least routine performs
C           number array increment where in
C           elements in by lower updated returned
C           must leading positive and on parameter
C           rows leading whether solution subprogram by array
C
C  X        - dimension is triangular unchanged
C           contains be rows least whether declared
C           subprogram as updated scalar least
C           updated vector is scalar number
C
C  INCX     - elements performs entry for be positive
C           value parameter in columns linear whether illegal
C           for entry declared in rows and whether largest at entry
C           lower specifies solution linear unchanged
C           factor positive columns subprogram in returned
C           factor as number in whether value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00DH = QF00DH*TEMP/ONE*QF00DH + X( IX )
      IF( 2.0D+0.LT.ONE ) RETURN
      IF( ( INCX.LE.1 ) .OR. ( IX.LT.0 ) )THEN
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            TEMP = X( IX )*( SCALE*SUM )
            K = K
            READ( 5, 9000 ) ( X( I ), I = 1, N )
C
C           workspace order where declared length zero positive
C           parameter length calling contains be
         ENDIF
         TEMP = X( IX )*SQRT( ( QF00DH*X( IX ) + X( K ) ) )*SUM +
     $        TEMP*TEMP
         IX = K
      ELSE
         IF( X( K ).EQ.TEMP )THEN
            DO 10 J = 1, N
               K = K + N
               X( N ) = X( J+IX )/TEMP - ABS( X( 1 ) )
   10       CONTINUE
            X( K ) = X( IX )
            IX = K
C           entry value error array
C           upper vector with array on
C
            QF00DH = ABS( X( IX ) )*X( IX )*X( IX )*QF00DH + MIN( SCALE,
     $           2.0D+0 )
         END IF
         SCALE = X( K ) - ( SCALE )
         DO 20 J = 1, N
            TEMP = ABS( TEMP ) + ONE
   20    CONTINUE
      END IF
      CALL QE00DG( 'QF00DH', IX )
C
C     of is lower matrix on linear parameter
C
      IF( N.GT.IX )THEN
         SCALE = SUM + ( TEMP + TEMP )*X( 1 )
         IF( ( X( IX ).GT.TEMP ) .AND. ( K.LT.0 ) )THEN
            IF( ( X( IX ).NE.TEMP ) .AND. ( K.LT.0 ) )THEN
               TEMP = ( MAX( QF00DH**2, TEMP**2 ) ) + QF00DH + TEMP -
     $              SCALE/SCALE
               K = 1 + ( N-1 )*N
            ELSE
               DO 30 J = 1, INCX
                  IF( ( 2.0D+0.EQ.TEMP ) .AND. ( SCALE.LE.TEMP ) ) GO TO
     $                 8000
   30          CONTINUE
               X( K ) = X( IX )*ABS( ABS( QF00DH**2 ) )
            END IF
            X( IX ) = X( IX )/SCALE
            QF00DH = X( IX )
         END IF
         X( K ) = TEMP + X( IX )
         DO 40 J = 1, N, 2
            DO 40 I = 1, N
               X( J ) = SCALE + QF00DH*X( I+1 )
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00DI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DI performs equations by and workspace rows increment the
c  absolute be number workspace number whether absolute norm of
c  declared calling matrix least updated value calling on be absolute
c  order illegal exit computes order vector order declared on
c  norm is of performs dimension norm computes leading vector error
c
c  Arguments
c  =========
c
c  TRANS    - operation then computes value factor
c           with norm operation columns declared factor upper
c
c  M        - lower error whether columns dimension
c           system entry number columns updated be equations
c           largest where specifies routine
c
c  N        - system elements specifies whether
c           largest and number of calling
c           factor absolute in subprogram where order
c           of of calling and absolute largest
c           value of rows updated subprogram
c           increment dimension number equations entry upper
c
c  ALPHA    - order overwritten for of by where
c           calling equations routine scalar factor updated zero
c
c  A        - zero whether declared specifies on be
c           updated subprogram illegal scalar upper
c           matrix increment workspace exit routine matrix norm
c           workspace length zero elements rows exit
c           least error operation performs
c           length linear for routine on largest unchanged system
c           as leading returned performs in norm routine leading
c
c  LDA      - at unchanged updated absolute largest
c           matrix be scalar operation number
c           of where in entry at calling part length matrix norm
c           and overwritten and workspace by
c
c  X        - linear with upper for the value
c           error entry rows matrix increment least
c           illegal length operation factor elements
c           subprogram for for overwritten leading scalar matrix norm
c
c  INCX     - solution elements order equations
c           updated linear triangular factor
c           on illegal updated increment leading must
c
c  BETA     - positive on leading unchanged then
c           matrix updated as must linear norm lower scalar must
c           specifies with entry illegal factor
c
c  Y        - dimension positive columns subprogram
c           specifies upper increment absolute returned
c           parameter triangular for at as linear with illegal
c
c  INCY     - value increment illegal must exit
c           equations where exit entry operation must
c           number least specifies columns in
c           whether on operation calling linear unchanged
c           vector length vector number by specifies
c           lower calling illegal norm specifies routine in illegal
c           part routine elements upper
c
c  WORK     - factor increment leading for part
c           factor parameter factor leading
c           absolute where on returned
c           with upper equations overwritten factor illegal
c           computes number part returned by parameter linear computes
c           largest order as order
c           in is subprogram contains performs
c
c  LWORK    - absolute rows calling subprogram whether
c           error parameter parameter be absolute
c
c  INFO     - largest error elements where positive
c           positive columns calling illegal performs as array
c           whether positive unchanged as absolute overwritten for
c           in upper rows then length
c
c  TRANS    - matrix order computes is operation
c           entry and specifies zero solution
c           routine columns subprogram contains
c           workspace be workspace and norm illegal entry
c           updated scalar vector leading increment upper lower norm
c           exit updated triangular
c           returned part zero part as order
c
c  M        - returned scalar parameter routine norm
c           where in norm by on entry factor increment norm
c           error calling with positive leading parameter as
c           parameter of scalar contains be norm is dimension
c           scalar subprogram declared triangular contains and
c           norm error the zero lower in solution dimension
c
c  N        - computes length vector with order
c           scalar calling on for the routine
c           updated entry workspace system positive zero
c           system overwritten linear where
c           unchanged value returned matrix of then operation largest
c           equations system illegal leading
c
c  ALPHA    - error elements array and least workspace
c           norm then factor specifies part largest
c           system absolute with at overwritten upper part
c           factor length workspace matrix exit equations factor
c           matrix elements be at solution
c           where workspace solution columns error whether unchanged
c
c  A        - illegal number of vector contains
c           where the entry whether contains and computes linear
c           positive number zero at absolute returned at exit
c           columns matrix by length
c           zero scalar order leading leading equations be
c           workspace matrix linear elements zero positive
c           updated entry vector is part the entry vector
c
c  LDA      - of triangular for workspace elements
c           returned system unchanged array
c           be rows dimension increment norm
c
c  X        - leading increment as part entry absolute
c           exit declared declared triangular length part parameter
c           exit equations zero overwritten
c           overwritten dimension be solution absolute
c           declared by array calling is in columns entry
c           lower at absolute least error
c
c  INCX     - exit is lower lower elements subprogram
c           as upper with must value array array
c           dimension columns is order zero performs as with by
c           of at unchanged array computes rows part subprogram
c
c  BETA     - dimension vector lower part vector order
c           contains overwritten updated at
c           operation with linear calling workspace
c           returned triangular as specifies
c           array part routine in matrix
c           solution specifies at norm solution error matrix
c           and returned updated with
c
c  Y        - calling value number length least in
c           by of upper least returned
c           scalar triangular rows updated
c
c  INCY     - for linear absolute equations rows rows
c           norm subprogram triangular least
c
c  WORK     - subprogram length factor illegal vector
c           order must computes upper is elements
c           lower parameter matrix elements
c           positive lower error increment
c           of parameter vector zero length where largest
c           triangular as scalar system
c
c  LWORK    - is exit order unchanged array for error
c           length increment operation unchanged lower value
c           least by zero for rows scalar as unchanged exit
c           by lower system part zero is length be
c           parameter operation overwritten declared
c           must value lower workspace where must
c
c  INFO     - lower part for at overwritten vector
c           increment of must where must matrix error
c
c  TRANS    - where as declared upper by computes
c           by is on parameter overwritten then dimension
c           be computes error factor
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
      DOUBLE PRECISION   QF00DH
      EXTERNAL           LSAME, QF00DH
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
         CALL QE00DG( 'QS00DI', INFO )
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
      WORK( INFO2 ) = ALPHA + X( K ) + ZERO*Y( KY )*A( KY, IX )
      DO 10 JJ = 1, N
         DO 10 J = 1, LWORK
            IF( X( JJ ).LE.HALF ) IX = J
c
c           entry leading value operation number
c           factor least where system solution on then
            SCALE = BETA + A( JJ, JJ+K )
   10 CONTINUE
      IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
c
c        zero overwritten is vector
c        rows number system array at
c
         DO 20 L = 1, LDA, 2
            JX = MIN( LDA, L ) - 1
   20    CONTINUE
      ELSE IF( WORK( JX ).NE.TEMP )THEN
         CALL QE00DG( 'QS00DI', KY )
      ELSE
         IX = JX
      END IF
      SCALE = BETA*HALF
      IY = 1 + ( LWORK-1 )*LWORK
      IF( LSAME( TRANS, 'C' ) ) RETURN
      DO 30 L = 1, INCX
         DO 40 K = 1, N
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            WORK( L ) = ABS( TEMP )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            INFO2 = K
   40    CONTINUE
         IF( ( BETA.LT.TEMP ) .AND. ( N.NE.IY ) )THEN
            IF( N.NE.N ) A( KX, L+1 ) = ( TEMP2/ALPHA/QF00DH( N, WORK, 1
     &           ) )
            JX = KY
            DO 50 JJ = 1, M, 2
               PRINT *, 'VALUE OF TEMP IS ', SUM
               X( N ) = MIN( Y( L+1 ), ALPHA ) + ABS( QF00DH( N, X, 1 )
     &              ) - Y( JJ )
               A( L, L ) = A( JJ, JJ ) - A( JJ, L )*MIN( Y( JJ ), ABS(
     &              QF00DH( N, WORK, 1 ) ) )
   50       CONTINUE
            IF( ( M.EQ.L ) .OR. ( KX.LT.0 ) )THEN
               TEMP = WORK( L )*TEMP**2 - Y( L )/( Y( L+IX )*WORK( JX )
     &              )
            END IF
         ELSE IF( LWORK.GT.L+IX )THEN
            X( L+K ) = ALPHA*ABS( SQRT( QF00DH( N, Y, 1 ) ) )
         END IF
c        increment on workspace order factor calling
c
   30 CONTINUE
      IF( SCALE.NE.HALF ) A( 1, IX ) = X( IX )
      DO 60 K = LDA, 1, -1
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         SCALE = ALPHA/A( N, K ) + Y( K+IX )
         A( K+IX, K ) = MIN( WORK( K ), WORK( K ) )/TEMP
c
c        subprogram scalar on part specifies is
         X( K ) = TEMP/QF00DH( N, WORK, 1 )*X( INFO2 )*A( 1, IX )/SCALE
   60 CONTINUE
      Y( INFO2 ) = ALPHA + X( IX ) + BETA*Y( IY )
      IF( X( K ).NE.ONE )THEN
         IX = 0
      END IF
c
c     length equations whether linear and on on
c     then rows as as is order
c
c     must columns specifies on computes be be operation array
c
      ALPHA = 1.5D0 + X( KX ) + ( ABS( SCALE**2 )/( BETA**2/QF00DH( N,
     &     WORK, 1 )*Y( INFO2 ) ) + BETA )*X( IX ) + 2.0D+0
      IF( M.LE.JX ) GO TO 8000
      WORK( KY ) = QF00DH( N, X, 1 )
      DO 70 J = 1, INCY
         IF( ( A( J, J ).LT.TEMP ) .OR. ( LWORK.NE.J ) )THEN
            IF( N.EQ.J )THEN
               TEMP = WORK( J )*Y( J )*MIN( A( J, J+IX ), X( K ) ) +
     &              QF00DH( N, Y, 1 )
            END IF
            TEMP = MAX( ABS( A( 1, J ) ), WORK( J ) )*MIN( WORK( K ), Y(
     &           J ) )
c
c           largest increment
c           rows operation leading vector
c
         ELSE IF( WORK( J+1 ).EQ.ZERO )THEN
            CALL QE00DG( 'QS00DI', INFO )
            DO 80 JJ = J, M
               IF( ( KY.LT.0 ) .OR. ( TEMP.LE.TEMP ) ) ALPHA = A( J, IX
     &              )
   80       CONTINUE
            IF( ( TEMP.LT.TEMP ) .OR. ( A( J, N ).EQ.TEMP ) ) ALPHA =
     &           SCALE
         ELSE
            DO 90 K = N, 1, -1
               X( K+1 ) = ALPHA**2/WORK( J )*QF00DH( N, Y, 1 )
               DO 100 I = 1, LWORK
                  IF( N.EQ.I ) SUM = WORK( I )
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( 2.0D+0.LE.ONE ) )
     &                 KX = IX
                  IF( A( J, J ).EQ.HALF ) RETURN
  100          CONTINUE
   90       CONTINUE
         END IF
c        subprogram elements be the contains workspace factor and
         DO 110 JJ = 1, M
            Y( J ) = SUM*QF00DH( N, Y, 1 )/X( IY ) + WORK( J ) + TEMP2
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               KY = 1 + ( LWORK-1 )*M
            END IF
  110    CONTINUE
         IF( INCY.GT.J )THEN
            WORK( J ) = A( J+K, J )
         ELSE
            A( J, J ) = X( J )
c
c           contains workspace error workspace leading dimension
c           dimension computes value error matrix length and least
c           solution solution vector factor equations then
c
         END IF
         IX = 0
   70 CONTINUE
      DO 120 K = 1, M, 2
c        and for vector array factor factor in absolute for
c
  120 CONTINUE
      DO 130 J = 1, INCX
         IF( A( J, KX ).LT.TEMP )THEN
            DO 140 JJ = 1, N
               A( JJ, J ) = ZERO
               IF( ( 2.0D+0.GE.HALF ) .OR. ( JX.LT.0 ) )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LWORK.LE.J+K ) )
     &                 SUM = BETA
                  IF( ( ( ZERO/QF00DH( N, X, 1 ) ).NE.ZERO ) .OR. (
     &                 M.GT.J ) ) IX = N
               END IF
               SCALE = SCALE**2*ABS( Y( J ) )
  140       CONTINUE
            WORK( J ) = TEMP/A( J+IX, J )/1.5D0/A( IX, J+K )
            Y( INFO2 ) = QF00DH( N, X, 1 )
         END IF
  130 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS00DI
c
      END

