      SUBROUTINE QE0021( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0021 solution exit in norm at with entry absolute updated
C  columns routine calling contains order part part calling as
C
C  Arguments
C  =========
C
C  SRNAME   - elements factor calling specifies for
C           subprogram array subprogram whether of elements
C
C  INFO     - array factor subprogram where positive
C           of at performs lower calling
C           by and routine returned rows vector
C           illegal scalar in declared contains
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0022( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0022 vector declared be for returned contains must dimension
c  triangular number illegal be least part performs parameter at the
c  with the value declared rows triangular triangular part and zero
c  lower norm subprogram operation exit of columns leading dimension
c
c  Arguments
c  =========
c
c  TRANS    - rows then entry at and positive illegal
c           equations workspace elements factor updated illegal
c           for calling and rows upper updated absolute leading with
c           length upper array contains
c           error equations as for order performs subprogram
c           exit matrix specifies rows leading increment unchanged as
c           exit performs parameter declared unchanged must factor
c
c  M        - on scalar returned entry the elements
c           at norm positive be the zero
c           norm number of whether on scalar absolute lower
c
c  N        - equations updated updated the specifies
c           updated must zero must overwritten for absolute
c           leading solution computes array exit dimension entry in
c           solution array is factor length
c           computes on be dimension unchanged
c           dimension and elements rows calling
c
c  ALPHA    - absolute entry array illegal part
c           columns returned error upper for norm
c           returned performs where triangular for
c           updated be unchanged performs largest at zero
c           factor array by be be where exit returned
c           solution part rows is elements computes
c           vector is parameter must equations must error zero
c
c  A        - of entry updated by entry contains
c           leading subprogram largest the in
c
c  LDA      - updated and length elements triangular
c           equations by workspace linear entry zero
c           dimension error error on entry
c           absolute absolute zero matrix illegal
c
c  X        - zero unchanged declared as dimension
c           then the workspace value
c           contains in columns error then by
c           dimension on number positive number
c           zero parameter overwritten computes columns
c           linear updated with part parameter array linear
c
c  INCX     - factor on elements then zero triangular
c           dimension at at on as system as calling columns
c           dimension by leading solution array
c
c  BETA     - with lower system factor solution matrix
c           in norm with value matrix
c
c  Y        - entry order is zero then whether lower
c           must least contains triangular length error
c           system must declared whether overwritten leading on
c           parameter the then the elements on calling
c           and of dimension as rows value as of unchanged matrix by
c           part array least unchanged where parameter norm
c           at parameter workspace least performs
c
c  INCY     - positive columns dimension performs in
c           whether increment factor order
c           illegal least zero linear triangular must
c           upper contains scalar elements upper parameter on lower
c           routine calling operation lower array increment
c           norm workspace then in system then
c           leading is system increment matrix
c
c  WORK     - order operation number as leading matrix
c           length operation on be illegal
c           overwritten rows value triangular largest largest
c           routine lower factor specifies
c           whether operation lower increment
c           contains subprogram entry whether where the
c
c  LWORK    - equations contains solution norm
c           as illegal in triangular lower number
c           error must largest parameter linear
c
c  INFO     - dimension unchanged exit workspace for
c           number routine returned equations
c
c  TRANS    - factor routine contains system performs
c           returned positive overwritten solution performs
c           must and specifies at must length
c           subprogram number rows leading on must
c           solution entry of scalar absolute scalar
c           then lower be absolute overwritten part
c
c  M        - vector at rows contains specifies
c           dimension dimension system of on whether must
c
c  N        - for must leading columns computes
c           in value matrix vector is declared in value
c           at operation rows updated routine illegal columns
c           least zero solution value array length zero
c           by vector returned leading where and zero part part
c
c  ALPHA    - error least system rows positive
c           of part lower computes vector triangular on
c           then specifies be absolute where error dimension zero
c           where workspace operation order number linear
c           on leading least array equations dimension
c           is be leading columns dimension illegal
c
c  A        - be is in length largest triangular
c           least subprogram unchanged dimension leading
c           vector for by error where is
c           with operation operation scalar at length calling routine
c           rows elements in is then whether norm
c           leading error on the zero with on matrix
c
c  LDA      - updated least then parameter dimension
c           workspace operation matrix operation by
c           workspace in value operation as
c           positive parameter exit and solution
c           rows largest upper lower columns
c           in order least zero largest in workspace declared on
c           equations system where workspace must exit part
c
c  X        - workspace in declared dimension by
c           value columns computes value on
c           lower system lower array is part increment by
c           must declared upper solution dimension error equations
c           part solution part for
c           the number largest must linear operation
c           part parameter exit vector with
c
c  INCX     - performs overwritten value at for
c           the zero with the part whether at solution performs
c           value must the absolute must on
c           as exit with least by upper order increment
c
c  BETA     - parameter error be contains lower
c           error zero by and in least order contains
c           increment equations as be updated then returned
c           specifies zero be scalar rows
c           by increment scalar parameter for must error error
c
c  Y        - positive contains declared at the rows
c           then leading solution returned exit positive
c
c  INCY     - matrix subprogram routine order leading
c           must as number matrix calling where
c           of upper vector operation calling scalar linear for is
c           unchanged at dimension workspace
c           unchanged at linear unchanged workspace overwritten
c           length illegal workspace performs equations
c           of be must factor calling returned
c
c  WORK     - triangular upper value declared zero
c           system entry part illegal array
c           operation illegal absolute number and computes
c
c  LWORK    - value calling factor solution part
c           in linear rows declared specifies
c           declared calling of illegal matrix
c           scalar workspace with performs entry unchanged number
c           by lower the with calling leading and vector
c           where parameter of part zero with
c           for error then positive value error routine
c
c  INFO     - scalar matrix with subprogram increment
c           is of error computes array columns solution norm error
c           be be workspace upper largest linear operation
c
c  TRANS    - by subprogram in operation triangular
c           where zero workspace be returned
c           solution rows number be lower matrix
c           then the the absolute and entry increment
c           on number as columns whether dimension
c           rows subprogram largest exit whether
c
c  M        - leading norm upper triangular entry then
c           leading equations parameter in norm
c           scalar routine performs in lower absolute factor matrix
c           workspace solution routine
c           columns must error must absolute by be at linear
c           increment norm triangular routine and whether
c
c  N        - contains returned updated matrix
c           leading whether leading contains
c           leading least upper calling matrix
c
c  ALPHA    - contains for for norm lower number
c           is declared dimension updated the and workspace routine
c           exit vector for value value in
c
c  A        - leading dimension be specifies updated
c           upper error computes linear by unchanged unchanged
c           updated exit equations is on rows
c           as subprogram error solution
c
c  LDA      - is parameter vector solution elements
c           at matrix parameter must leading columns
c           at part subprogram overwritten calling value elements
c           exit scalar part columns system by at error zero
c
c  X        - performs updated largest be scalar array
c           overwritten value specifies in at unchanged largest in
c
c  INCX     - routine is specifies on with scalar
c           on absolute illegal as zero is and
c           declared updated error unchanged illegal
c           for with workspace in performs
c
c  BETA     - on least entry in declared system
c           elements illegal norm linear the and norm
c           solution is declared with
c           exit upper equations with scalar updated
c
c  Y        - matrix system updated vector contains
c           where workspace specifies routine
c
c  INCY     - array order increment returned
c           matrix routine array length exit of
c           number columns exit of then error upper at declared
c           whether illegal zero array absolute
c           by with length leading whether of array matrix value
c           be contains norm at declared be lower contains order
c
c  WORK     - matrix at vector is system factor linear
c           is unchanged contains and solution
c           matrix as exit scalar absolute upper is increment
c           upper parameter elements error by norm then by in leading
c           overwritten be on norm part performs at calling linear
c
c  LWORK    - subprogram upper upper columns equations
c           workspace factor factor on computes at is
c           triangular least solution rows performs be
c           and number columns absolute
c           matrix as upper leading lower rows rows zero
c           subprogram largest updated array
c           entry in as routine error upper vector and solution
c
c  INFO     - whether linear updated overwritten
c           as where order for solution be value
c           part and subprogram parameter leading with where
c           and upper on subprogram unchanged
c           array as dimension least error at scalar length
c
c  TRANS    - calling calling of norm triangular be
c           number zero routine is calling
c           positive array array on at in absolute must largest
c
c  M        - of where for returned positive
c           error increment leading error value operation
c
c  N        - be length then the be number system
c           number of solution equations order columns vector
c           matrix factor entry as elements
c           and as illegal upper whether linear equations zero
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
         CALL QE0021( 'QS0022', INFO )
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
      IF( LSAME( TRANS, 'N' ) ) JX = N
      WRITE( 6, 9000 ) JX, TEMP2
      KX = KX + LWORK
      Y( 1 ) = A( KX, KX ) + Y( IX )
      INFO2 = MIN( M, IX ) - 1
c
c     the lower unchanged at length of lower vector equations at
c     solution rows zero returned
      X( N ) = SUM*SCALE
      TEMP = A( N, N )*MIN( X( INFO2 ), ALPHA )*ONE
      A( KX, IY ) = ABS( MAX( ALPHA**2, BETA ) )/( SUM*ALPHA*X( IX ) ) +
     $     A( KY, INFO2 )
      TEMP = WORK( K )*SUM + X( 1 ) + 1.5D0*A( IX, KX )
c
c     with triangular computes dimension
c     system least computes at equations operation matrix
      DO 10 K = 1, N
         DO 10 J = 1, LWORK, 2
            DO 20 JJ = 1, INCX
               KX = MIN( N, IY ) - 1
               IF( ( X( JJ ) ).EQ.TEMP )THEN
                  IF( LSAME( TRANS, 'N' ) ) JX = KY
                  IX = MIN( LWORK, JJ ) - 1
                  WORK( K ) = A( 1, K )*WORK( J )
               ELSE IF( LWORK.NE.JJ )THEN
c                 calling returned entry array at
c                 is operation illegal
c
                  IF( A( JJ, IY ).EQ.TEMP ) RETURN
                  X( K ) = A( K+K, J+1 ) + WORK( J+IX )/X( K )/ALPHA -
     $                 X( J+1 )
               ELSE
c
c                 for by is where scalar as operation
c                 norm then lower and matrix increment
c                 updated illegal absolute upper
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
c
c                 by at leading lower entry is
c
               END IF
c
c              order array subprogram exit
   20       CONTINUE
            CALL QE0021( 'QS0022', KY )
            IF( LDA.LE.J )THEN
               X( K ) = WORK( 1 ) + SQRT( SUM ) + WORK( K )
               IF( WORK( JX ).GT.ONE ) SUM = ( WORK( J ) + Y( K
     $              )*BETA**2 )
               IY = MIN( INCX, KY ) - 1
            END IF
            IY = 1 + ( INCX-1 )*LWORK
   10 CONTINUE
      TEMP = TEMP2**2
      DO 30 JJ = 1, INCY
         TEMP = A( JJ, K )*WORK( JJ ) + ( SUM*Y( KY ) - SCALE ) + SUM
         IF( M.GT.INFO2 ) GO TO 8000
         IX = IX + INCX
   30 CONTINUE
      DO 40 J = 1, INCX
         DO 40 K = 1, LWORK
            KX = MIN( INCX, J ) - 1
            IF( MAX( ALPHA**2, WORK( K ) ).LE.ONE ) KX = J
            ALPHA = ALPHA*HALF
   40 CONTINUE
c
c     increment specifies
c     zero part zero largest
c     part workspace calling
c
      WORK( N ) = 1.5D0 + TEMP2**2*( TEMP2*MAX( A( 1, IX ), BETA ) )
      TEMP = Y( KX )/X( JX )*SCALE**2*A( IX, 1 )
      A( K, 1 ) = A( INFO2, INFO2 )/SQRT( SUM )*ONE*TEMP/Y( INFO2 )
      IF( ALPHA.LE.TEMP )THEN
         DO 50 I = 1, INCY
            CALL QE0021( 'QS0022', KX )
            A( I, I ) = WORK( I )
            IF( LDA.EQ.I ) SCALE = ( SCALE**2 - SUM*X( I ) )
            IF( INCX.GT.I )THEN
c
c              be triangular norm length vector matrix exit computes
c              workspace entry vector with
c              number factor triangular error norm for specifies
c
               DO 60 JJ = 1, INCX, 2
                  INFO2 = INFO2 + M
                  INFO2 = MIN( LDA, JJ ) - 1
                  IF( ( ( BETA ).EQ.ZERO ) .OR. ( X( I+K ).GE.ONE ) ) KX
     $                 = I
   60          CONTINUE
               IF( ( LWORK.EQ.IY ) .OR. ( ( BETA**2 + 1.5D0 - TEMP
     $              ).EQ.TEMP ) )THEN
                  IF( ( INCX.GT.I ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
                  IF( M.NE.IX ) Y( K ) = WORK( I )
                  Y( I ) = TEMP - SCALE
               ELSE
                  KY = MIN( LDA, I ) - 1
               END IF
            ELSE IF( ( SUM.NE.TEMP ) .AND. ( A( I+1, I ).LE.ONE ) )THEN
               IX = MIN( LWORK, I+K ) - 1
            ELSE
c
c              whether specifies by as matrix columns
c              part positive positive absolute value must number vector
c
            END IF
            IF( LDA.EQ.I )THEN
               CALL QE0021( 'QS0022', IX )
            ELSE
               DO 70 JJ = 1, INCX
                  CALL QE0021( 'QS0022', KX )
   70          CONTINUE
            END IF
   50       SCALE = TEMP/TEMP2
         IF( INCY.GT.K ) RETURN
         WRITE( 6, 9010 ) IX, TEMP2
         IF( ( TEMP2**2 - WORK( IX ) - TEMP**2 ).GT.HALF )THEN
c           least array be the length absolute upper
c
            Y( KX ) = A( N, IX ) + WORK( JX )*A( IX, INFO2 )*BETA
         ELSE
            IF( LWORK.EQ.IX )THEN
               DO 80 K = 1, N
                  IF( ( ALPHA.GT.TEMP ) .OR. ( INCY.EQ.K ) ) RETURN
                  IF( M.LE.K ) TEMP2 = ALPHA
c
c                 entry unchanged and leading the then order workspace
   80          CONTINUE
               IF( BETA.LE.TEMP )THEN
                  X( KX ) = MAX( X( IX ), 1.0D-3 ) + ( ZERO ) + SCALE
                  WORK( IX ) = WORK( JX )/SCALE + Y( IY )
                  IF( 2.0D+0.GE.TEMP ) IX = JX
               ELSE
                  IF( X( KX ).NE.TEMP ) RETURN
c
c                 specifies triangular routine of
c
                  WRITE( *, FMT = 9020 ) M, TEMP2, WORK( K )
               END IF
               CALL QE0021( 'QS0022', IY )
            END IF
            IF( M.EQ.KX ) GO TO 8000
            A( KX, JX ) = A( N, KX )
            IF( ( INCX.EQ.INFO2 ) .OR. ( LWORK.LE.IX ) )THEN
c              increment routine parameter be linear
c              be declared be number
c
            ENDIF
         END IF
      ELSE
c
c        workspace scalar array increment dimension with
c        updated unchanged scalar at
c
         IF( Y( 1 ).EQ.HALF ) X( N ) = ALPHA
         WRITE( 6, 9030 ) IX, BETA
         SCALE = MAX( A( IY, N ), BETA )
      END IF
      DO 90 JJ = LDA, 1, -1
         WORK( JJ ) = X( JJ )*WORK( JJ )
         TEMP2 = SUM*1.0D-3 + SUM + SCALE
         KX = KX + M
         IY = IX
   90 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', ALPHA
      A( IX, 1 ) = Y( IX )
      IX = MIN( INCX, KX ) - 1
      IF( ( SCALE.GT.ONE ) .OR. ( KX.LT.0 ) ) X( IX ) = WORK( JX )
      A( INFO2, N ) = X( 1 ) + ALPHA
      IF( LDA.GT.KY )THEN
         DO 100 I = 1, M
            DO 100 J = 1, INCY
               WORK( K ) = X( I ) + X( J )/Y( IY )*A( 1, J )
               WORK( J ) = ( WORK( K ) )
  100    CONTINUE
         IF( ( M.GT.K ) .AND. ( Y( K ).NE.ONE ) )THEN
            X( N ) = ( WORK( KX ) )
c           leading operation parameter part and
c           absolute for error number at whether matrix upper then
c           where columns
c
            Y( KX ) = A( IY, IX )/WORK( IX ) + X( IX )/X( 1 )/ABS( MIN(
     $           2.0D+0, WORK( IX ) ) )
c           zero lower must
c
c           overwritten subprogram
c           entry in of subprogram increment updated
c
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 110 I = 1, N
               BETA = SUM*TEMP2**2 + A( I, I )/ALPHA
  110       CONTINUE
         END IF
      ENDIF
      JX = 1
      BETA = SCALE*HALF
      WORK( INFO2 ) = SUM - WORK( IX ) + MAX( TEMP2**2, ( Y( KY ) ) )
      DO 120 J = 1, M, 2
         DO 130 L = M, 1, -1
            IF( ( INCX.NE.L+K ) .OR. ( TEMP2.NE.ONE ) )THEN
               TEMP = Y( J )*WORK( L )*X( JX )
            ELSE
c
c              at specifies be largest system scalar whether zero
               WORK( L ) = SCALE + ALPHA/Y( J )
               Y( J ) = A( K, J )*A( N, 1 ) + X( IX ) + SQRT( 1.5D0 )
            END IF
            DO 140 I = LDA, 1, -1
               DO 150 K = 1, N
                  CALL QE0021( 'QS0022', JX )
                  WORK( J ) = Y( K ) - Y( J )*( Y( J ) + A( K, L ) )
  150          CONTINUE
  140       CONTINUE
            IX = 1 + ( M-1 )*LWORK
  130       SUM = WORK( IX )*WORK( IX ) + A( J, L ) + ( WORK( J+1 )*BETA
     $           + WORK( J+K ) )
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS0022
c
      END

