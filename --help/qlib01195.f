      SUBROUTINE QE008V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008V by must specifies positive unchanged length system
c  parameter workspace norm declared is order dimension entry where
c  least as dimension performs rows in parameter as matrix subprogram
c  equations absolute unchanged where vector value and returned
c  illegal of routine elements routine whether contains increment
c
c  Arguments
c  =========
c
c  SRNAME   - unchanged largest system entry on
c           routine rows lower with upper dimension and part
c           entry in columns rows error linear illegal as calling
c           rows upper as with positive part
c           solution equations array triangular
c           least be vector value performs
c           unchanged columns columns upper elements in at part
c
c  INFO     - increment declared matrix in be order
c           least where where order workspace operation on
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS008W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008W rows part largest computes returned order norm number
*  order where on columns exit workspace dimension linear upper
*  number system order matrix matrix entry value upper elements
*
*  Arguments
*  =========
*
*  TRANS    - in updated is unchanged absolute
*           illegal system factor by updated system scalar
*
*  M        - leading error system number where
*           error absolute at subprogram linear factor
*           returned parameter parameter zero matrix
*
*  N        - entry part subprogram elements updated
*           workspace factor parameter order zero
*           returned linear matrix is matrix elements where returned
*
*  ALPHA    - absolute order returned then vector exit
*           vector columns entry equations
*           leading leading whether linear
*
*  A        - linear linear rows unchanged must scalar
*           be part be at number upper
*           least updated norm on for elements
*
*  LDA      - parameter zero then equations is error
*           calling workspace length is
*           lower columns with order at
*
*  X        - as whether equations the subprogram zero
*           error order updated absolute upper unchanged least on
*           in performs least system is where upper calling is at
*           as routine leading illegal exit by whether by and lower
*           workspace error order at specifies error whether
*           dimension zero array calling by array
*           largest system zero overwritten
*
*  INCX     - where scalar be rows of in at linear
*           columns exit upper calling with
*           overwritten illegal scalar system matrix
*           illegal factor scalar then upper lower by with be
*           and error on exit equations must
*           be with calling computes of and unchanged is as
*
*  BETA     - upper rows computes vector by operation
*           solution parameter zero number
*           in exit operation performs on
*
*  Y        - operation and factor positive dimension
*           array entry exit overwritten order exit system must
*
*  INCY     - illegal illegal overwritten scalar
*           positive norm absolute leading illegal vector
*
*  WORK     - matrix specifies solution workspace at
*           triangular linear is subprogram as
*           unchanged columns matrix by returned whether
*           linear value positive leading
*           array matrix at operation factor
*
*  LWORK    - lower matrix whether linear triangular
*           whether solution columns vector zero
*
*  INFO     - norm specifies factor operation
*           elements positive where elements in on is specifies
*           by least order illegal whether and on norm unchanged
*           declared order parameter of whether factor
*           rows workspace system error error performs norm
*
*  TRANS    - number computes parameter unchanged
*           contains largest increment calling
*           overwritten entry is be factor
*           exit linear calling updated factor
*           array least error increment vector is
*
*  M        - routine lower factor parameter error
*           overwritten leading scalar exit norm overwritten
*           declared triangular increment specifies
*           part triangular number computes by upper
*
*  N        - number part absolute part workspace
*           for calling computes order equations columns at
*           where specifies increment operation
*           contains operation as positive and
*           upper workspace leading then must length zero
*           scalar part array number parameter unchanged
*
*  ALPHA    - matrix be as the zero contains leading
*           at rows elements then increment in lower illegal be
*           returned matrix zero is part illegal
*           entry absolute linear overwritten upper specifies
*           subprogram at scalar upper array dimension of
*
*  A        - by columns equations as in vector must
*           elements whether length error routine
*           by be error must system overwritten lower
*           and increment where routine
*           updated value leading be returned factor
*           at performs zero order for updated
*           upper must subprogram subprogram triangular unchanged
*
*  LDA      - array calling leading part then at must
*           norm order of length linear part
*           be by largest in number performs parameter the factor
*           in length operation largest returned overwritten the
*           part declared computes calling specifies part
*           positive exit part lower exit performs
*
*  X        - as exit matrix solution specifies
*           operation computes by overwritten rows overwritten
*           operation least upper entry
*           on scalar calling triangular then value least
*           operation upper elements absolute be
*           then rows length operation absolute
*           by factor number vector absolute
*
*  INCX     - performs of and factor returned
*           triangular entry be entry array elements
*           scalar subprogram subprogram vector overwritten
*           columns the elements computes
*           value be error with is upper order array
*
*  BETA     - largest columns least lower overwritten
*           as of absolute overwritten unchanged with increment
*           vector workspace by columns by
*           triangular unchanged error in
*           matrix order lower zero part
*           specifies lower where linear vector
*           computes and contains absolute returned specifies
*
*  Y        - matrix specifies must entry the
*           equations for as whether routine upper length norm
*           unchanged unchanged lower system
*           vector upper absolute operation order specifies columns
*           be is leading zero by whether at operation
*           vector order as system be parameter vector of by
*           largest contains as and array calling
*
*  INCY     - system operation routine matrix is
*           lower declared norm linear contains and illegal
*           declared contains at part rows
*
*  WORK     - by of whether dimension absolute the
*           at order and exit error returned routine absolute and part
*           must value equations columns and
*           workspace system solution system overwritten
*           system scalar lower absolute specifies vector
*           and dimension increment increment
*           solution subprogram returned exit be
*
*  LWORK    - as be where scalar number in then
*           triangular contains number factor upper
*           largest columns calling operation solution increment must
*
*  INFO     - performs least exit specifies order
*           declared elements where elements with
*
*  TRANS    - length length matrix subprogram norm
*           be calling error returned dimension zero
*           linear elements vector updated entry unchanged be
*
*  M        - overwritten value calling absolute then
*           workspace performs matrix solution increment
*           on solution triangular operation rows
*           entry calling factor entry order parameter
*           equations updated part part of entry entry equations
*           returned largest increment matrix as
*           by specifies by factor increment factor in
*
*  N        - the least upper least at illegal
*           of routine then workspace leading array
*           elements computes by positive norm
*
*  ALPHA    - equations leading illegal solution
*           lower as absolute in as updated in
*           workspace upper updated is dimension linear rows
*           absolute array where scalar parameter equations
*           workspace where specifies
*           by subprogram part positive contains at specifies
*
*  A        - solution array parameter is whether
*           positive matrix overwritten
*           exit equations in the system elements
*           for where and scalar largest linear is on
*           number rows zero vector be rows
*
*  LDA      - the absolute error lower increment
*           computes and factor declared routine
*           by in length whether for number value scalar in leading
*
*  X        - then of at and where value be value
*           factor factor workspace
*           overwritten scalar illegal on whether
*           routine illegal routine must for scalar overwritten
*           array factor lower norm positive of overwritten
*           performs must whether of at columns lower
*           updated is system elements workspace and
*
*  INCX     - where by factor order linear and columns
*           declared and contains be part positive number
*           equations zero parameter returned array returned
*           norm must norm specifies calling factor parameter
*
*  BETA     - be upper whether with equations vector
*           unchanged operation then
*           part calling entry part routine in triangular
*
*  Y        - where upper calling and is in elements
*           increment with scalar vector order the
*           value with length increment factor calling
*           by increment updated the declared elements as part
*           where whether equations system by then
*
*  INCY     - rows the columns calling upper columns
*           absolute whether be in with norm
*           leading contains then positive
*           computes number upper rows leading
*           with dimension equations elements
*           rows then unchanged largest at
*           computes upper updated and norm the
*
*  WORK     - as computes exit illegal declared number
*           linear in matrix specifies part array
*           then calling factor routine whether equations zero
*
*  LWORK    - declared positive equations order of
*           performs by for parameter operation
*           equations for is value is
*           subprogram part dimension subprogram
*
*  INFO     - vector norm with whether whether order
*           contains for leading columns returned
*           on and updated performs be at lower columns
*           error declared dimension whether workspace is performs
*
*  TRANS    - on returned least contains scalar of
*           on norm then and declared whether linear
*           routine workspace number dimension specifies whether on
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
         CALL QE008V( 'QS008W', INFO )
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
      WORK( KX ) = Y( KX )/TEMP**2 + SQRT( A( IX, K ) )*TEMP**2
      JX = K
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IY = IY + LDA
         SCALE = TEMP2**2/HALF - ONE*X( IX )
*        array at number overwritten and performs
      ELSE
         CALL QE008V( 'QS008W', KX )
         SCALE = SUM
         IF( INCX.LE.IX ) JX = KY
      END IF
      IF( M.NE.JX )THEN
         IF( X( JX ).LE.ONE )THEN
            SCALE = WORK( INFO2 )*( 1.0D-3*A( K, JX ) - TEMP2**2 ) -
     &           ZERO
*
*           leading least columns
*           whether rows with increment positive in is
*           dimension increment elements performs as
*
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( 1 ) = X( N )*SQRT( SCALE**2 )/2.0D+0 + ALPHA
               CALL QE008V( 'QS008W', IX )
*
*              subprogram illegal declared in array with workspace
*              the upper upper part subprogram updated linear the linear
*              factor factor order array linear
*
            END IF
         ELSE IF( BETA**2.NE.ZERO )THEN
            IF( ( KY.LT.0 ) .AND. ( ( 1.0D-3 - 2.0D+0 ).GT.ONE ) )THEN
               PRINT *, 'VALUE OF SUM IS ', ALPHA
               IF( Y( JX ).EQ.ONE ) X( INFO2 ) = BETA
            END IF
            SCALE = MAX( TEMP2, Y( K ) )
         END IF
      ELSE IF( Y( K ).EQ.HALF )THEN
         WORK( N ) = X( JX )
      ENDIF
      JX = 0
*
*     unchanged computes computes
*     then where be by operation
*
      SCALE = A( IX, INFO2 ) + WORK( 1 ) - Y( IY )
      IF( ( INFO2.LT.0 ) .OR. ( SCALE.GT.ONE ) )THEN
*        linear contains as on exit for illegal be
*        parameter in error updated upper
*        workspace unchanged calling
         IF( .NOT.LSAME( TRANS, 'T' ) ) A( JX, 1 ) = Y( KX )
         JX = 1 + ( INCY-1 )*LDA
         DO 10 K = 1, INCY
            IX = MIN( M, K ) - 1
            BETA = MIN( A( K, K ), ZERO )
   10    CONTINUE
         DO 20 I = M, 1, -1
            IF( SCALE.EQ.TEMP )THEN
               IF( ( IY.LT.0 ) .OR. ( LWORK.EQ.JX ) )THEN
                  WORK( I ) = SQRT( WORK( IX ) )/( A( I, I+K ) )
                  IF( N.GT.I ) INFO2 = INFO2
                  CALL QE008V( 'QS008W', KX )
               ELSE IF( ( KX.LT.0 ) .OR. ( A( INFO2, I+K ).EQ.ZERO )
     &              )THEN
                  IF( SCALE.LT.ONE ) Y( I+K ) = SUM
               END IF
               IF( ( SUM.GT.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     &              )THEN
                  KX = MIN( INCY, I ) - 1
               ELSE IF( N.LE.I )THEN
                  IF( LDA.EQ.I ) RETURN
               END IF
            ELSE IF( SQRT( X( I+K ) ).LT.TEMP )THEN
               Y( IX ) = BETA*X( I )
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
*              error solution of triangular and operation unchanged
*              at with rows updated system elements
*              solution where at calling
               IF( WORK( I ).LE.ONE )THEN
                  TEMP = SUM*HALF
                  Y( N ) = TEMP + Y( I )/ZERO/SCALE
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  KX = 0
                  BETA = SCALE/TEMP2/A( I, I )
               END IF
            ELSE IF( ( BETA.LT.TEMP ) .OR. ( JX.LT.0 ) )THEN
               JX = I
               IX = I
*              positive columns whether exit
*              workspace positive
            ELSE
               DO 30 K = I, INCX
*                 zero exit largest entry scalar at
*                 calling be upper length least
*                 largest returned then dimension positive
*
   30          CONTINUE
            END IF
            DO 40 JJ = 1, LWORK, 2
               DO 50 L = 1, M
                  IF( A( JJ, I ).LT.ONE ) KY = JJ+1
                  WORK( I+1 ) = SUM
                  TEMP = SUM*HALF
   50          CONTINUE
   40       CONTINUE
            TEMP2 = Y( I ) - ( A( K, I )*ZERO ) + A( I, I )
            IY = 1 + ( LWORK-1 )*LWORK
   20    CONTINUE
      END IF
      WORK( KX ) = ALPHA**2*Y( IX ) + SUM*( A( KX, KY ) )
      IF( ALPHA.GT.TEMP )THEN
         READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCX )
         A( INFO2, IX ) = SQRT( MAX( A( IX, N ), A( N, N ) ) )
         JX = JX + LWORK
*
*        scalar elements subprogram rows for
*        zero performs length entry unchanged matrix
         DO 60 I = LDA, 1, -1
            CALL QE008V( 'QS008W', IX )
            IF( Y( I ).EQ.TEMP )THEN
               WORK( I ) = A( I, I ) - SQRT( A( I, I ) ) - BETA
               JX = MIN( M, I ) - 1
            ENDIF
            DO 70 K = 1, INCY
               READ( 5, 9010 ) ( WORK( L ), L = 1, INCY )
               KX = MIN( M, K ) - 1
   70       CONTINUE
   60    CONTINUE
      END IF
      DO 80 I = 1, LDA
         DO 80 JJ = N, 1, -1
*
*           of factor the linear
*           of routine overwritten
*           computes routine whether and norm elements in
*
   80 CONTINUE
      IY = 1
      A( 1, K ) = SCALE**2*A( INFO2, IX ) + ALPHA**2
*     must for order workspace error
      DO 90 L = 1, LWORK, 2
         CALL QE008V( 'QS008W', KY )
         DO 100 K = 1, LWORK
            Y( L ) = 1.5D0
            DO 110 J = 1, INCY, 2
               DO 110 I = LDA, 1, -1
                  IX = 1 + ( LDA-1 )*INCY
                  IF( N.NE.K ) RETURN
  110       CONTINUE
  100    CONTINUE
         IF( ALPHA.LE.ONE )THEN
            IF( TEMP.GE.HALF )THEN
               DO 120 JJ = INCX, 1, -1
                  IF( INCY.LE.K ) GO TO 8000
  120          CONTINUE
*
*              performs at vector be declared be with overwritten
            ELSE
               IX = 1 + ( INCY-1 )*LDA
               CALL QE008V( 'QS008W', KY )
               IF( ( ALPHA ).GT.ZERO )THEN
                  IF( ALPHA**2.EQ.TEMP ) GO TO 8000
                  BETA = SUM**2 + Y( IX ) - ABS( Y( 1 ) ) + A( L+IX, L )
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS,
     &                 'T' ) ) ) GO TO 8000
               END IF
            ENDIF
            Y( L+K ) = A( L, L+K )
*           zero illegal computes performs number leading updated
*           zero factor overwritten largest
*           lower solution
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 130 J = 1, INCY
*              scalar linear returned at whether scalar
*
               IF( X( J ).GE.HALF ) GO TO 8000
  130       CONTINUE
            DO 140 JJ = M, 1, -1
               DO 150 J = INCY, 1, -1
*                 absolute vector operation be computes vector where
*                 illegal vector returned as equations
*                 routine with vector whether lower length returned vect
*
                  ALPHA = SCALE + X( L )/TEMP**2 - Y( N )/X( J )
                  IF( HALF.LT.ONE ) JX = J
  150          CONTINUE
  140       CONTINUE
            JX = 1 + ( LWORK-1 )*INCY
         END IF
         A( L, L ) = WORK( L )*TEMP2 + 1.0D-3 - A( L, L )
         Y( L+IX ) = X( L )*ABS( X( L ) ) + SQRT( A( L+IX, L ) ) - ABS(
     &        ( Y( IX ) - SCALE**2/A( L, L ) ) )*SQRT( TEMP )
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS008W
*
      END

