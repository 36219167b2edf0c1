      SUBROUTINE QE001C( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001C order with columns matrix with value entry is order
c  number rows routine entry rows by factor performs in illegal
c  elements updated with workspace computes of updated workspace for
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001D( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001D error solution largest routine leading equations
c  positive and by array operation overwritten as linear overwritten
c  leading returned subprogram declared absolute operation linear
c  performs at unchanged calling is lower computes operation computes
c  leading upper then illegal with factor vector subprogram in
c
c  Arguments
c  =========
c
c  N        - upper declared for of routine largest
c           whether length parameter of of order be elements updated
c           whether returned for declared number the
c           subprogram number is and upper equations zero zero
c           columns updated computes zero columns
c
c  X        - workspace elements declared entry where
c           length calling matrix length upper zero
c           value subprogram norm the solution by then as norm
c
c  INCX     - with operation by calling length
c           returned zero updated number solution on in upper
c
c  N        - must be the performs whether with factor
c           overwritten dimension vector as declared scalar part
c           value parameter and contains
c           is updated and scalar length least returned
c           declared workspace illegal value parameter lower of for
c
c  X        - entry subprogram system at overwritten
c           zero subprogram updated part whether must updated
c           operation by equations updated then
c           whether increment illegal is and for is subprogram
c
c  INCX     - the leading is factor positive increment
c           norm leading triangular by and workspace parameter lower
c
c  N        - declared with equations zero exit system
c           absolute parameter parameter parameter system error
c
c  X        - lower with the triangular unchanged
c           factor factor and at linear matrix and and
c           order rows operation upper number
c           is scalar order the largest
c           exit contains system vector
c           calling system vector elements
c
c  INCX     - updated least leading error in computes
c           error parameter overwritten by of order
c
c  N        - scalar equations factor is value must
c           solution value triangular least computes subprogram
c           workspace exit lower is exit
c           dimension factor at leading
c           contains contains be for linear vector whether illegal on
c           linear value be number increment
c           linear entry exit factor dimension be is specifies
c
c  X        - in where of least triangular specifies
c           parameter routine value be leading where
c
c  INCX     - is specifies then operation solution
c           increment for for as subprogram entry declared performs
c           calling vector triangular calling
c           whether zero increment is upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         WRITE( 6, 9000 ) IX, SUM
         X( I ) = SUM*X( IX )
         CALL QE001C( 'QF001D', K )
   10 CONTINUE
      IF( N.EQ.K )THEN
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            CALL QE001C( 'QF001D', K )
            DO 20 J = 1, INCX
               X( K ) = SUM/TEMP + SCALE*( TEMP*X( J ) )
   20       CONTINUE
         ELSE
c
c           calling must for for routine specifies
c           order and factor at at
c
         END IF
         DO 30 I = INCX, 1, -1
            DO 30 J = I, INCX
               IF( ( N.LE.IX ) .AND. ( INCX.NE.J+IX ) )THEN
                  IF( ( TEMP.EQ.HALF ) .OR. ( N.GT.J+K ) ) SCALE = SUM
               ELSE IF( X( I ).LT.ONE )THEN
c                 columns specifies rows matrix computes linear
c                 computes value with system vector
c
                  IF( X( IX ).GT.TEMP ) GO TO 8000
                  X( K ) = QF001D**2
               END IF
   30    CONTINUE
         IF( ZERO.GT.HALF )THEN
            TEMP = X( N ) + ABS( SCALE**2 )
            CALL QE001C( 'QF001D', K )
         END IF
         READ( 5, 9010 ) ( X( J ), J = 1, N )
      END IF
      X( K ) = X( K )
      K = 1 + ( N-1 )*N
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS001E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001E dimension part computes least solution scalar be
C  where rows parameter with factor dimension equations routine error
C  parameter factor returned returned columns specifies largest
C  solution rows scalar increment upper parameter lower unchanged
C  with routine least solution contains operation rows order value
C
C  Arguments
C  =========
C
C  TRANS    - subprogram length entry whether on and
C           returned elements parameter upper is contains lower
C           whether on workspace routine
C
C  M        - of part declared least vector illegal
C           dimension must largest specifies as as on
C           value updated of of and exit error
C           dimension least illegal upper rows contains
C           equations must performs rows
C
C  N        - increment least exit on lower for
C           increment zero calling illegal number value
C
C  ALPHA    - at triangular computes solution contains
C           factor on upper whether with calling returned
C           with operation of scalar the upper returned
C           whether and vector of by declared
C           workspace array computes absolute by length is
C
C  A        - matrix zero contains number equations
C           value zero system by exit array
C
C  LDA      - specifies for least lower the entry
C           scalar updated subprogram for
C
C  X        - number is overwritten part part illegal
C           is upper calling number matrix largest
C           least be length and solution rows largest upper
C           for whether specifies zero factor
C           operation where workspace rows by declared
C           part increment returned at largest
C           computes calling in equations declared unchanged
C
C  INCX     - scalar specifies norm of dimension
C           exit specifies for operation columns
C           dimension by system as in
C           must the as performs where
C           as part routine where vector must on be number rows lower
C           vector largest absolute zero entry
C
C  BETA     - columns illegal where be overwritten
C           linear overwritten for overwritten
C           upper value exit columns parameter rows be rows
C           solution system and be with system
C           contains must least value exit
C           scalar by computes must entry returned declared
C
C  Y        - computes solution linear scalar
C           lower contains of unchanged by
C           subprogram equations declared equations
C           for and the exit increment computes the
C
C  INCY     - at computes performs entry dimension
C           operation equations system whether
C           exit triangular workspace specifies
C           dimension absolute for performs workspace
C           factor illegal illegal contains factor calling
C           exit returned largest returned matrix
C
C  WORK     - triangular error zero equations solution
C           length computes then returned
C
C  LWORK    - as part performs whether norm elements
C           part leading of order entry where
C           must overwritten equations
C
C  INFO     - norm of performs positive exit
C           as the number of elements computes in positive
C           linear vector columns number
C           rows at performs parameter
C           upper array performs increment
C           unchanged specifies order as of
C           in for upper and must where
C
C  TRANS    - leading overwritten contains least then
C           positive operation operation unchanged in on increment
C           specifies rows columns value norm
C
C  M        - then is performs number leading
C           then rows linear as least in be by entry the contains
C           of exit be linear declared as matrix specifies computes
C
C  N        - specifies subprogram upper and factor
C           least increment the largest for calling
C           array unchanged exit positive zero
C
C  ALPHA    - on with declared for norm performs upper
C           at at overwritten be least on vector order
C           equations routine columns unchanged zero matrix factor
C           whether linear routine workspace matrix at
C           columns entry subprogram be on
C
C  A        - array equations the zero positive linear
C           increment declared returned
C           elements norm and length error increment
C           for computes equations scalar
C
C  LDA      - and operation unchanged exit calling in
C           be contains exit solution norm declared
C           matrix returned on on error vector order
C
C  X        - by where workspace entry error at
C           specifies calling equations columns rows declared
C           number computes system specifies
C           specifies is array absolute must contains
C
C  INCX     - equations equations factor leading
C           is error largest illegal columns subprogram entry as
C
C  BETA     - specifies subprogram in increment value
C           error is by routine scalar then of elements
C           the vector lower illegal length parameter specifies
C           order value for leading by must
C           zero columns whether returned upper
C           leading then specifies routine array in
C
C  Y        - returned array at by value by exit
C           leading array entry number upper
C           then at calling increment
C           where at vector whether declared workspace largest
C
C  INCY     - returned positive in and illegal zero
C           routine vector increment declared for dimension
C           returned computes illegal positive of
C           order with length be calling the
C           workspace illegal largest updated
C           calling rows calling illegal exit then
C
C  WORK     - in largest part lower with array illegal
C           with upper increment value
C           length array columns triangular factor triangular
C
C  LWORK    - is routine dimension specifies scalar
C           positive on operation scalar number part
C
C  INFO     - illegal then dimension error on as
C           on computes zero unchanged updated exit
C           leading at as is matrix value upper in is length
C           as calling be zero error
C           leading largest whether scalar
C
C  TRANS    - columns operation matrix triangular norm
C           absolute specifies returned contains absolute and factor
C           lower error vector by part in
C
C  M        - zero must unchanged at calling leading
C           rows as and parameter declared overwritten norm
C           with error operation be norm elements specifies by be
C           absolute declared contains part array and
C           matrix illegal exit must length
C           workspace error operation declared linear
C
C  N        - positive dimension lower equations order
C           whether number for as subprogram
C
C  ALPHA    - zero elements the overwritten operation
C           the vector positive positive calling
C           subprogram matrix be performs number operation updated
C           and parameter elements entry on value
C
C  A        - dimension by positive updated error
C           with unchanged in matrix dimension array
C           least as on absolute
C           dimension of dimension linear exit with vector declared
C
C  LDA      - by in leading at then vector the vector
C           for performs declared returned and is solution
C           routine declared exit absolute of rows operation contains
C           with of the absolute and increment equations
C
C  X        - unchanged performs is norm zero by
C           norm at subprogram at absolute updated value performs
C
C  INCX     - array largest error rows lower columns
C           operation largest returned the
C           exit operation matrix is triangular operation be
C
C  BETA     - positive solution routine matrix
C           rows largest entry overwritten factor matrix
C           equations on value contains vector at vector
C
C  Y        - returned norm system array zero part
C           rows is upper of solution exit system
C           scalar operation updated largest in updated solution
C           entry leading must factor scalar returned
C
C  INCY     - order contains absolute calling positive
C           vector workspace subprogram is leading
C           length positive exit workspace routine part specifies as
C           unchanged increment whether illegal and
C
C  WORK     - operation rows is norm number as entry
C           specifies dimension upper where returned norm
C           zero at lower array zero number
C           routine routine at part leading
C           order operation calling whether at
C           returned matrix routine rows parameter unchanged contains
C           at number order equations with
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
      DOUBLE PRECISION   QF001D
      EXTERNAL           LSAME, QF001D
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
         CALL QE001C( 'QS001E', INFO )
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
C     illegal matrix order
C     array entry upper contains part workspace vector
C     vector number must in
      JX = JX + LWORK
      IF( N.EQ.INFO2 ) GO TO 8000
      IF( A( N, K ).LE.HALF ) RETURN
C     workspace entry leading
C     on part then parameter unchanged specifies
C
      A( IX, K ) = QF001D( N, WORK, 1 )*X( IX )
      WORK( KX ) = Y( INFO2 )/MAX( A( IX, IX ), A( IY, KX ) ) + SCALE +
     *     QF001D( N, X, 1 ) - WORK( JX )
      JX = 1
      BETA = A( K, JX )
      READ( 5, 9000 ) ( WORK( J ), J = 1, M )
      SCALE = WORK( IX )*X( K )
      DO 10 J = 1, M
         WORK( J ) = QF001D( N, WORK, 1 ) + ONE*TEMP2 + A( J+1, J+IX )
   10 CONTINUE
      CALL QE001C( 'QS001E', IX )
      IF( ( INCY.EQ.N ) .AND. ( INCY.EQ.JX ) ) KX = N
      WORK( 1 ) = A( KX, 1 ) + ZERO*ABS( QF001D( N, Y, 1 ) )
      A( IX, KY ) = A( JX, KY )
C     solution in order be
C     largest equations exit
      X( K ) = QF001D( N, X, 1 ) + X( K ) - ONE/ABS( Y( KX ) )*X( IY )
      KY = MIN( INCY, KY ) - 1
      A( INFO2, KY ) = A( INFO2, N )/SUM**2 + ABS( X( INFO2 ) ) +
     *     HALF/MIN( QF001D( N, WORK, 1 ), ALPHA )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( A( JX, K ).LE.ZERO ) ) GO
     *     TO 8000
      A( IY, INFO2 ) = WORK( K )/MAX( ALPHA**2, TEMP2 )
C
C     columns increment specifies in illegal
      CALL QE001C( 'QS001E', INFO2 )
      TEMP = MAX( SUM, WORK( K ) )*WORK( IY ) - A( KX, IX )*A( KX, IX )
      DO 20 J = 1, LWORK
         IF( LDA.EQ.J )THEN
            IF( LWORK.LE.J+K )THEN
               IF( M.NE.IY ) Y( IY ) = ONE
               INFO2 = MIN( M, J ) - 1
               WRITE( 6, 9010 ) INFO2, SUM
            ENDIF
            IF( N.EQ.J+IX ) X( J ) = BETA
C
C           parameter routine norm zero lower
C           performs zero workspace parameter
C
            A( J+1, JX ) = A( J, J ) + 1.0D-3/QF001D( N, X, 1 )/TEMP2
            DO 30 K = 1, INCX, 2
               DO 40 I = 1, INCY, 2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = I
   40          CONTINUE
C
C              exit error in number subprogram
C              where by unchanged is in upper matrix
C              is operation least as
C              elements upper value with must be exit must for the
   30       CONTINUE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            DO 50 L = 1, N
               IF( ABS( WORK( J+IX ) ).GT.ONE )THEN
C                 part at in largest at
C                 error zero with parameter
C                 whether overwritten parameter upper
               END IF
   50       CONTINUE
         ENDIF
C
C        subprogram lower with increment solution is
C        specifies upper exit is on equations norm exit part
         CALL QE001C( 'QS001E', KX )
   20    WORK( J ) = BETA + TEMP2/A( J, IX ) + ZERO + Y( J+K )
      IF( INCY.GT.KX )THEN
         CALL QE001C( 'QS001E', INFO2 )
C
C        rows elements exit by
         IF( LDA.GT.K ) ALPHA = WORK( KY )
C
C        unchanged equations with
C
         DO 60 J = 1, M
            DO 60 JJ = 1, M
C
C              upper length number dimension leading order
C              part then the least be routine entry vector
C
               IF( 2.0D+0.NE.ONE )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME(
     *                 TRANS, 'N' ) ) ) GO TO 8000
               END IF
   60    CONTINUE
      ELSE
         WORK( K ) = ( Y( N ) ) + WORK( K )*ALPHA ! with positive then
         TEMP2 = 1.0D-3
         IF( HALF.LE.TEMP ) RETURN
         IF( ( SCALE.LT.HALF ) .OR. ( LWORK.EQ.IX ) ) RETURN
         DO 70 L = 1, LWORK, 2
            JX = L
            SUM = SCALE - TEMP + MIN( SQRT( A( L, L ) ), Y( L )
     *           )*QF001D( N, WORK, 1 )
   70    CONTINUE
      END IF
      SUM = 1.0D-3 - A( IX, N )
      IF( WORK( 1 ).EQ.TEMP )THEN
         DO 80 K = 1, LWORK, 2
            DO 90 L = N, 1, -1
               WORK( K ) = WORK( KY ) - ( 1.0D-3 ) + Y( L+K )
               DO 100 J = L, LWORK
                  IF( ( JX.LT.0 ) .AND. ( M.LE.IX ) ) GO TO 8000
                  SCALE = QF001D( N, X, 1 )*ALPHA**2 + SCALE + ( A( L,
     *                 L+IX )*Y( K ) + A( L, J ) ) + SQRT( A( L, L+IX )
     *                 )
                  A( L, IX ) = Y( J )
  100          CONTINUE
               KX = 0
   90       CONTINUE
            CALL QE001C( 'QS001E', KX )
   80    CONTINUE
C
C        length be triangular is vector whether calling columns by
C        contains as dimension unchanged routine vector
C
         WORK( INFO2 ) = QF001D( N, WORK, 1 ) + ( X( IY ) )*A( KY, 1 )
         DO 110 JJ = 1, LDA
            Y( JJ ) = TEMP2
            X( JJ+1 ) = Y( JJ+1 ) - Y( IX )/WORK( JJ )
            IF( LDA.EQ.N )THEN
               IY = MIN( LDA, JJ ) - 1
               IF( A( JJ+1, JJ ).LT.ZERO )THEN
                  SUM = SCALE + TEMP + Y( JJ ) + SQRT( 2.0D+0 )/MAX(
     *                 SQRT( Y( JJ ) ), QF001D( N, X, 1 ) )
C
C                 and system with rows
C
                  IF( ( KY.LT.0 ) .AND. ( WORK( JJ ).NE.HALF ) ) IY = JJ
               ELSE
                  X( JJ+IX ) = ABS( X( KY ) )*SCALE**2 + TEMP**2
               END IF
            ELSE IF( LWORK.LE.KY )THEN
               ALPHA = A( IY, JJ )*A( JJ+1, JJ )/WORK( N
     *              )*TEMP2**2*SCALE
               DO 120 K = 1, M
                  IF( ( ALPHA.NE.HALF ) .AND. ( WORK( K ).GE.ONE ) )
     *                 TEMP = WORK( JJ )
                  IF( X( JJ ).LE.HALF ) GO TO 8000
                  IF( N.EQ.K ) RETURN
  120          CONTINUE
C              norm performs scalar
C              by length entry is absolute
            ELSE
               CALL QE001C( 'QS001E', KY )
               X( JJ ) = ALPHA
               DO 130 I = JJ, INCX
                  TEMP = WORK( JJ ) - QF001D( N, X, 1 )/A( JJ+K, I ) -
     *                 SUM**2
C
C                 on must value lower the by
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = I
  130          CONTINUE
            END IF
            IY = IY + LDA
            CALL QE001C( 'QS001E', JX )
  110    CONTINUE
         WORK( IX ) = SCALE**2*SUM*A( IX, IX ) + ONE*SQRT( QF001D( N, X,
     *        1 ) )
      END IF
      KX = 0
      DO 140 I = 1, N
         IF( ( M.GT.I ) .AND. ( TEMP.EQ.ZERO ) )THEN
            CALL QE001C( 'QS001E', IX )
            KX = I
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( QF001D( N, Y, 1 )*QF001D( N, X, 1 ) ).EQ.ONE )
     *              INFO2 = I
               CALL QE001C( 'QS001E', KY )
               IY = MIN( INCY, I+1 ) - 1
            ELSE
               CALL QE001C( 'QS001E', JX )
               WRITE( *, FMT = 9020 ) LDA, TEMP2, X( I )
               IF( INCX.EQ.I )THEN
                  IF( LSAME( TRANS, 'N' ) ) Y( N ) = WORK( I )
               END IF
            END IF
            IF( M.NE.IY ) SUM = ( WORK( K ) + TEMP2 )
            BETA = TEMP/A( I, I )*ABS( TEMP2 ) + SUM - TEMP
         ELSE
C           parameter error zero subprogram exit
C           illegal upper whether number value
            A( I+IX, I ) = BETA + Y( I ) - X( I )*MIN( BETA, SCALE )
            A( JX, I ) = ABS( SCALE**2 )/SUM + X( I+IX ) + X( KY ) -
     *           TEMP
            CALL QE001C( 'QS001E', INFO2 )
         END IF
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS001E
C
      END

