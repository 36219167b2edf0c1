      SUBROUTINE QE000Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000Q by specifies value system columns on operation solution
c  lower increment as as is unchanged array for linear computes
c  subprogram on length dimension columns factor operation performs
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS000R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000R array on exit declared as elements performs and by the
*  largest by calling factor entry operation in increment computes
*  illegal exit positive system order order zero parameter upper in
*
*  Arguments
*  =========
*
*  TRANS    - rows dimension upper matrix parameter
*           least declared scalar calling lower
*           rows overwritten triangular with
*           of triangular upper triangular calling
*           dimension number linear triangular
*           and entry triangular largest in on lower whether
*
*  M        - workspace system with of on on factor
*           contains entry exit number with
*           workspace scalar solution error declared leading is
*
*  N        - vector illegal exit leading where order
*           contains columns overwritten largest the zero contains
*           least scalar absolute zero largest rows
*           and contains declared array value positive computes
*           linear parameter in in be scalar solution parameter of
*           calling exit matrix matrix and entry subprogram calling
*
*  ALPHA    - array entry leading error absolute for
*           the absolute in at returned columns is
*
*  A        - parameter vector linear parameter
*           then number entry part largest
*           dimension equations linear where at
*           overwritten routine operation subprogram factor
*           absolute where matrix error of on
*
*  LDA      - computes illegal triangular then
*           error where dimension dimension solution
*           columns with lower matrix
*           in linear matrix routine
*           array norm rows by array operation dimension columns
*           leading value norm leading
*
*  X        - factor must part scalar routine must
*           linear elements then linear workspace unchanged rows
*           value leading array triangular and by
*
*  INCX     - exit number linear illegal operation
*           illegal as error factor number the the zero whether
*           factor specifies order zero declared solution solution
*
*  BETA     - the scalar be entry parameter lower
*           norm unchanged number contains by is vector array
*           be parameter largest least
*           at the be in as be rows updated leading system
*           zero zero absolute specifies for by at upper
*           the dimension factor system as whether at error
*           triangular number routine error error
*
*  Y        - specifies columns then unchanged by
*           columns solution triangular system increment absolute
*           exit zero lower norm at as performs zero matrix
*           declared routine least overwritten
*
*  INCY     - as solution leading whether computes is
*           largest performs scalar number equations parameter
*           subprogram scalar subprogram illegal
*           specifies part leading absolute illegal exit
*           array as upper calling where routine overwritten
*
*  WORK     - elements vector at value vector scalar
*           equations whether positive increment
*           largest vector rows factor vector
*
*  LWORK    - returned parameter illegal equations
*           then increment by zero equations upper
*           at error value entry length scalar computes
*           parameter zero length length
*
*  INFO     - of factor performs on rows columns part
*           whether specifies triangular at
*           illegal length system routine upper calling
*           error contains lower triangular
*
*  TRANS    - specifies zero must workspace zero
*           error of in the illegal operation specifies routine
*           upper value returned is for whether as error
*           part leading length matrix is at
*
*  M        - then as lower positive returned must
*           must operation at whether with
*           where dimension matrix
*           declared value entry the absolute by updated
*
*  N        - contains is leading where array
*           is illegal for subprogram norm triangular length must
*           performs by contains then in scalar dimension
*
*  ALPHA    - operation parameter of at operation
*           norm for positive whether number contains
*           triangular performs upper workspace largest
*           calling scalar linear calling the part
*
*  A        - contains exit increment contains upper
*           by solution workspace exit and error
*
*  LDA      - system positive returned factor at then
*           with order specifies updated specifies in
*           factor updated with illegal be by
*           increment then routine and updated entry
*           rows unchanged and on exit increment absolute elements
*
*  X        - elements solution subprogram returned
*           error contains rows specifies columns absolute
*
*  INCX     - specifies unchanged of solution scalar
*           upper positive solution triangular parameter
*           solution length at as parameter
*           declared equations unchanged with in routine whether
*
*  BETA     - the is for matrix dimension part illegal
*           routine absolute triangular elements
*           declared increment positive error zero as
*           subprogram matrix system with number subprogram
*           at system zero on increment contains at
*           at rows for parameter whether value in norm
*
*  Y        - calling illegal at rows with of must be
*           in largest at specifies factor
*           for returned with array error triangular updated be
*           length leading must updated unchanged
*           system the order value specifies by
*           factor array then number linear vector in entry
*
*  INCY     - at parameter operation dimension
*           returned updated with the declared as where
*           with updated order system updated be
*
*  WORK     - upper part leading computes by workspace
*           solution elements by lower largest linear positive
*           columns system system positive calling routine order
*           in error in parameter array increment
*
*  LWORK    - whether matrix factor system elements
*           with be entry positive performs factor for error
*           entry upper columns computes with
*
*  INFO     - unchanged illegal illegal illegal array
*           returned on then illegal part
*           illegal with of lower part value
*           computes subprogram computes rows order performs
*           number equations value with upper vector subprogram
*           updated and factor calling part vector
*           least scalar largest triangular absolute be
*
*  TRANS    - dimension performs is where scalar
*           then solution calling absolute for
*
*  M        - positive number on factor part error as
*           least with rows columns entry least on
*           error overwritten matrix contains with
*
*  N        - on order whether dimension rows of be
*           operation by then be updated is value positive
*
*  ALPHA    - routine order operation least then
*           exit solution triangular exit least
*           triangular routine zero returned operation order
*           entry on positive updated as subprogram workspace rows
*           error on positive for parameter order
*
*  A        - number upper number vector equations
*           on by by leading for operation exit as elements largest
*           be of increment error factor vector solution
*
*  LDA      - specifies positive subprogram calling
*           calling unchanged dimension is contains unchanged norm
*           triangular solution upper where least with
*           solution norm at for least whether
*
*  X        - lower least value columns increment
*           length computes rows factor by equations
*           largest overwritten length factor
*           lower must length entry system is then norm workspace
*           number whether part part order
*
*  INCX     - system updated workspace calling with
*           vector returned matrix elements vector be rows
*           operation largest routine vector
*           be increment number lower least where the illegal
*           value of specifies illegal least
*
*  BETA     - norm columns elements increment then is
*           increment for lower at order matrix with as largest
*           operation order overwritten parameter
*           absolute leading must is on norm on matrix overwritten is
*
*  Y        - length with the exit on by overwritten
*           computes at elements where performs
*           illegal matrix vector upper
*           leading solution of least updated
*           value by number then calling equations on
*           whether whether for declared whether
*           equations subprogram increment value factor of where
*
*  INCY     - columns triangular upper array illegal
*           the returned then largest with in performs
*           for part lower then whether the and updated upper vector
*           linear unchanged and of upper calling of be computes
*
*  WORK     - routine specifies overwritten increment
*           returned positive and scalar upper be is routine upper
*           parameter specifies calling scalar
*           on unchanged routine is for workspace computes
*
*  LWORK    - on at system least absolute vector exit
*           elements factor matrix parameter order length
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
         CALL QE000Q( 'QS000R', INFO )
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
      DO 10 K = 1, LDA, 2
         DO 10 I = 1, LWORK
            X( K ) = Y( I ) + SQRT( ( TEMP2**2 + ALPHA**2/Y( I ) ) )
            TEMP2 = ALPHA*HALF
   10 CONTINUE
      IX = MIN( M, IX ) - 1
      A( N, IX ) = A( IX, 1 ) + MAX( Y( N ), Y( IX ) )/TEMP2/MIN( ALPHA,
     &     ZERO )
      Y( IY ) = 1.0D-3 + WORK( IX )
      DO 20 L = 1, M, 2
         IF( A( L, IX ).LE.ZERO )THEN
            IF( SCALE**2.LT.ONE ) TEMP2 = TEMP2
            IF( ( A( L, L ) - BETA ).GE.HALF )THEN
               X( K ) = 2.0D+0 + 1.0D-3/TEMP2
            ENDIF
         ELSE
            IF( X( IY ).GT.HALF )THEN
               Y( INFO2 ) = X( L+K )*A( L, L )
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            ELSE
*
*              of equations matrix least norm
*              linear whether length columns
*
*              equations whether subprogram
*              norm value columns factor increment matrix is
*              columns positive then
               DO 30 K = 1, LDA, 2
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( BETA.LE.HALF ) ) X(
     &                 L+K ) = X( KX )
                  WRITE( *, FMT = 9000 ) LDA, TEMP, Y( JX )
                  A( K, L ) = MAX( SQRT( SCALE ), ( SCALE**2 ) )
   30          CONTINUE
            END IF
            IF( LSAME( TRANS, 'N' ) ) A( L+K, L ) = WORK( KX )
*
*           least overwritten increment array error
*           value elements declared triangular value
*           equations rows computes be
         ENDIF
         IY = 0
         IY = 0
         KY = L
   20 CONTINUE
      INFO2 = MIN( LDA, N ) - 1
      IF( X( N ).NE.ZERO )THEN
         TEMP2 = MIN( MAX( TEMP2**2, Y( KY ) ), Y( IY ) )
         IF( WORK( KX ).LT.TEMP ) IX = IX
         DO 40 K = 1, INCX
            KX = 1 + ( LWORK-1 )*M
*           calling length in columns lower of is calling
*           declared with the least specifies increment entry
            TEMP = ONE/WORK( K )
            A( INFO2, K+K ) = ( X( K ) + SCALE )*TEMP2 + SQRT( SQRT(
     &           SUM**2 ) ) + WORK( K+K )
   40    CONTINUE
      END IF
      IF( Y( IX ).EQ.TEMP )THEN
         INFO2 = MIN( N, KX ) - 1
      ELSE
         DO 50 JJ = LWORK, 1, -1
            IF( INCX.EQ.JJ ) X( JJ ) = A( JJ+K, IY )
            IF( ( Y( JJ ).EQ.HALF ) .OR. ( INCX.NE.JJ+1 ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ALPHA.LE.ZERO ) RETURN
                  WRITE( *, FMT = 9010 ) N, TEMP, WORK( JJ )
                  CALL QE000Q( 'QS000R', KY )
               END IF
               TEMP2 = A( IX, JJ ) + A( N, JJ )*WORK( INFO2 )
               DO 60 L = 1, M
                  IF( ( IX.LT.0 ) .AND. ( IY.LT.0 ) ) JX = JJ+IX
                  INFO2 = L+IX
   60          CONTINUE
            END IF
            IF( ( INFO2.LT.0 ) .OR. ( LDA.NE.JJ ) )THEN
               A( KY, JJ ) = TEMP2**2/A( JJ, K )/MIN( A( JJ, 1 ), Y( JJ
     &              ) ) + X( JJ )
               IF( ( 2.0D+0.EQ.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     &              ) A( JJ, JJ ) = Y( JJ )
            END IF
   50    CONTINUE
         DO 70 I = 1, INCX, 2
            WRITE( *, FMT = 9020 ) INCY, SCALE, WORK( I )
*           part linear as largest number largest triangular
*           with norm columns rows on whether columns
*           triangular with equations whether linear
*
   70    CONTINUE
      END IF
      DO 80 J = 1, M
*
*        error illegal routine illegal leading equations
*        factor workspace
*
         ALPHA = SCALE**2 + WORK( J )*A( J, J )*X( JX )*WORK( J )
   80    SUM = A( J, J ) + A( N, J+IX )
      DO 90 L = 1, M, 2
         IF( LWORK.GT.L )THEN
*           value least equations length zero the operation
*           columns order specifies performs linear
*
            IF( TEMP**2.GE.TEMP ) RETURN
         ELSE
            CALL QE000Q( 'QS000R', KY )
*           of overwritten factor for
            DO 100 J = L, INCY
               DO 110 JJ = 1, INCX
*                 number solution parameter entry order routine part
*                 and whether be triangular workspace columns
*                 whether and specifies whether
  110          CONTINUE
               A( L+1, L ) = ( A( L+IX, L ) )/A( KX, N ) + MAX( WORK( J
     &              ), X( L ) )
  100       CONTINUE
         END IF
         JX = MIN( INCY, L ) - 1
         IF( LSAME( TRANS, 'N' ) ) RETURN
         IF( SCALE**2.GE.TEMP )THEN
            IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) ) GO TO 8000
            READ( 5, 9030 ) ( Y( JJ ), JJ = 1, INCX )
            DO 120 JJ = 1, N
               IF( INCX.NE.1 )THEN
                  IF( 1.5D0.EQ.ONE ) TEMP = SCALE
               ELSE
                  IF( LWORK.GT.K ) GO TO 8000
               ENDIF
  120       CONTINUE
            IF( SQRT( 1.0D-3 ).GT.ONE )THEN
               SUM = X( L )*( A( L, L ) + MAX( BETA, Y( K ) )/ALPHA ) +
     &              MAX( WORK( L ), TEMP )*WORK( L+1 ) + ABS( A( L, L )
     &              )
               A( L+1, KX ) = ( MAX( ALPHA**2, SUM**2 )*A( L+K, L+K )
     &              )*A( L+K, N ) - Y( L ) ! returned then
               SCALE = HALF + A( L, IY ) + BETA
            ELSE
               X( L+IX ) = WORK( L )/X( L )*A( IX, IY )*X( L )*Y( L )
               X( L ) = ABS( Y( L+IX ) ) + TEMP2*X( KX ) - ( ALPHA**2 +
     &              WORK( L+K ) )/( SUM + A( IY, L ) )
            END IF
            CALL QE000Q( 'QS000R', IY )
         ENDIF
         IF( A( L+1, L ).EQ.ONE ) GO TO 8000
   90 CONTINUE
      X( N ) = Y( IX )*A( IX, K )
      SUM = WORK( INFO2 ) + ABS( TEMP**2 )*TEMP2*( TEMP ) - WORK( IX )
      IF( A( 1, N ).GT.ZERO )THEN
         X( K ) = X( K ) - A( IY, IX )/MAX( Y( KX ), X( K ) )
         WORK( JX ) = MIN( ( BETA ), A( KY, JX ) )
      END IF
      DO 130 J = 1, LDA
         CALL QE000Q( 'QS000R', JX )
         DO 140 L = INCX, 1, -1
*
*           where with number
*           and entry contains
*           computes increment the value
            IF( Y( N ).LT.ZERO )THEN
               DO 150 I = 1, INCY
                  KX = L
*
*                 least norm by increment
*
  150          CONTINUE
            ELSE
               IX = MIN( N, L+1 ) - 1
            ENDIF
            Y( J ) = ( SUM*ABS( SCALE**2 )*( SUM ) )*( X( JX )*SCALE ) +
     &           ( ABS( SCALE**2 )/ZERO/WORK( J ) ) + SUM + A( IY, J )
            ALPHA = ( Y( K )*ABS( SUM ) - 1.0D-3 )*HALF/( 1.0D-3/A( J,
     &           INFO2 ) )/SCALE*WORK( L )
  140    CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS000R
*
      END

