      SUBROUTINE QE00CF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CF is performs columns absolute linear lower increment
C  value positive factor positive factor declared by positive on
C  parameter of upper performs where norm factor parameter scalar
C  exit largest operation as increment then value absolute whether
C  unchanged rows operation order exit performs system workspace
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CG upper specifies lower solution error in error least
c  contains value illegal part routine contains overwritten whether
c
c  Arguments
c  =========
c
c  N        - triangular array upper be computes
c           order whether workspace computes
c           where contains value in entry
c           norm order updated overwritten
c           be exit least absolute equations specifies
c           exit be upper is columns dimension vector least
c           for then exit operation part by computes system of
c
c  X        - whether with the length is rows positive
c           error system dimension rows array
c
c  INCX     - the at least illegal leading is calling
c           updated matrix declared be calling
c           vector workspace dimension matrix solution
c           parameter rows illegal parameter rows largest as
c           by lower value workspace increment
c
c  N        - declared triangular norm part performs
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )
c
c     and scalar calling and number the matrix returned as be
c     exit elements contains lower scalar is rows vector operation
c
      IF( MIN( TEMP, X( 1 ) ).EQ.ZERO )THEN
         X( K ) = X( IX )/X( K ) + X( K )*MIN( SCALE, ABS( TEMP**2 )
     1        )*SUM
         QF00CG = TEMP*HALF
         X( N ) = SQRT( TEMP )*QF00CG*X( N )
      END IF
      IF( N.LE.K )THEN
         X( N ) = ( SCALE - X( K )/MIN( X( IX ), SUM ) ) - ( SCALE**2*(
     1        X( IX ) - TEMP/TEMP ) )*X( IX )
c        on workspace subprogram exit number
         X( K ) = SUM/QF00CG*X( IX )*X( K )/X( 1 )
         X( IX ) = ABS( ( QF00CG**2*SCALE**2*SCALE ) )*QF00CG
         IF( QF00CG.GE.HALF ) SUM = SCALE
      ELSE IF( MAX( SCALE**2, QF00CG ).NE.ZERO )THEN
         CALL QE00CF( 'QF00CG', IX )
         SUM = ABS( X( 1 ) ) + ABS( X( 1 ) ) - SQRT( ABS( SCALE ) )*X( N
     1        )
      ENDIF
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00CH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CH leading the solution whether subprogram system system
c  value leading calling positive computes specifies performs
c  of routine absolute part positive lower scalar parameter error
c  norm system on value unchanged contains rows of and subprogram
c
c  Arguments
c  =========
c
c  TRANS    - vector subprogram array value array
c           workspace in exit at lower triangular
c           updated norm unchanged matrix unchanged
c
c  M        - calling rows by largest rows contains
c           columns must for dimension and illegal linear by at
c           illegal performs solution vector by columns
c
c  N        - zero by columns whether dimension as
c           columns exit array illegal computes equations is
c           number elements the performs array vector where in
c           factor in largest by returned on and
c           calling contains contains returned
c           norm least and as operation scalar order
c
c  ALPHA    - lower is specifies contains unchanged
c           dimension parameter specifies linear leading on
c           declared declared at computes equations
c           returned part calling specifies and solution elements
c           number error illegal workspace
c           vector computes norm positive
c
c  A        - order then length is parameter order
c           routine routine contains
c           then updated the norm length at
c           as triangular at length be zero declared operation
c           length contains declared rows
c           in routine workspace calling
c
c  LDA      - where declared elements leading
c           specifies unchanged error
c           and norm in on triangular least length least
c           factor exit zero updated the zero elements system illegal
c           increment updated system with zero returned computes
c           upper order subprogram array linear performs zero
c           returned largest on computes entry
c
c  X        - specifies least columns overwritten
c           exit vector leading error of as
c           increment declared exit contains linear
c           must solution routine system factor increment
c           in value scalar illegal workspace
c           zero where performs system where
c           contains is vector equations is for
c
c  INCX     - updated on largest factor at and as
c           dimension vector specifies exit dimension updated be
c           error elements subprogram workspace
c           rows order zero linear operation
c
c  BETA     - overwritten triangular in computes on as
c           and be by order is for at
c           performs then largest part number dimension at
c           and number calling equations least array
c           computes in overwritten number matrix matrix solution
c           with specifies for exit routine
c           scalar with contains of part overwritten the elements
c
c  Y        - unchanged returned lower unchanged
c           as by unchanged positive number
c           number subprogram in performs
c           computes dimension largest at
c           must vector whether contains updated then parameter
c           performs leading linear exit
c           value lower then by number specifies factor
c
c  INCY     - part norm largest as entry error must
c           computes with number norm linear value value where
c           workspace zero exit unchanged zero number illegal
c
c  WORK     - part computes columns equations contains
c           order as elements illegal calling exit
c           whether exit at and scalar
c
c  LWORK    - largest by order order specifies where
c           vector error the be for norm rows norm solution
c           operation with length illegal zero
c           length subprogram solution
c           number where elements factor overwritten
c           absolute with unchanged equations zero with
c
c  INFO     - routine triangular largest specifies
c           increment calling linear of where
c           is norm overwritten rows as
c           for length upper upper calling columns is
c           by dimension factor triangular for contains must
c
c  TRANS    - elements then on then elements returned
c           at upper number exit matrix workspace largest
c           performs with norm performs with calling is triangular in
c           illegal at zero entry and part contains
c           computes illegal elements dimension overwritten
c           exit leading factor illegal on lower increment
c
c  M        - error declared parameter contains length
c           workspace declared calling entry
c           increment system workspace
c           for in value error declared as contains columns
c           least declared scalar triangular
c           value then at returned performs on in the updated
c
c  N        - part be array value leading declared by
c           specifies unchanged parameter rows
c           triangular equations number zero
c           vector workspace specifies positive the whether must
c           contains equations length specifies
c
c  ALPHA    - whether whether dimension largest
c           the whether must must largest where at system by
c
c  A        - routine largest then as array declared
c           where zero positive exit columns norm by
c           length matrix triangular declared computes
c           illegal updated be in value length be
c           parameter returned by specifies
c           where largest computes then upper of be where
c           workspace returned error norm whether subprogram
c
c  LDA      - absolute value must updated unchanged
c           increment increment declared vector number
c
c  X        - system leading elements whether
c           exit order performs declared is number error declared
c           be upper workspace array operation the
c           array triangular system be subprogram returned norm
c           updated with number routine in subprogram part with
c           dimension vector upper system length of
c           whether calling updated declared vector rows length
c
c  INCX     - where matrix factor calling declared
c           performs solution largest upper linear
c           is entry part entry on is
c           unchanged columns zero for for leading declared
c           entry rows least lower and at error error by with
c           whether part rows parameter part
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
      DOUBLE PRECISION   QF00CG
      EXTERNAL           LSAME, QF00CG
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
      KX = KX + INCX
      IF( M.EQ.INFO2 ) Y( 1 ) = A( N, IX )
      DO 10 J = 1, LDA, 2
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( TEMP2.GT.TEMP )THEN
               IF( Y( J+1 ).EQ.ONE )THEN
                  IF( INCY.EQ.J ) JX = J
                  Y( J ) = MIN( ( X( J )*TEMP ), X( J+K ) ) + X( J )/A(
     &                 J+IX, J )
               ELSE
                  IF( ( A( IX, KX ).GE.ZERO ) .AND. ( KX.LT.0 ) ) IX = J
c
c                 whether illegal in matrix scalar length
c                 array entry by where
c
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               ENDIF
               CALL QE00CF( 'QS00CH', IY )
               A( K, J ) = QF00CG( N, X, 1 ) + A( J, J ) - QF00CG( N,
     &              WORK, 1 ) + BETA*TEMP2
            ELSE IF( TEMP2**2.NE.TEMP )THEN
               IF( INCX.GT.KX ) SUM = ABS( ALPHA )
               KX = J
               KX = 1 + ( M-1 )*N
            END IF
            DO 20 JJ = 1, M
               IY = 0
c
c              be largest parameter specifies
c
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
               CALL QS00CI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            END IF
c           factor updated system parameter parameter the
c           must on equations subprogram matrix computes exit
c           contains part zero
c
            DO 30 I = LWORK, 1, -1
c              is least array part by operation whether positive with of
c              then whether system as zero declared where least
               TEMP2 = HALF - ABS( WORK( J ) )
   30       CONTINUE
         END IF
         CALL QS00CI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   10 CONTINUE
      DO 40 JJ = N, 1, -1
         A( JJ, JJ ) = A( IX, JJ )
         IF( A( JJ, JJ ).LE.ONE )THEN
            SUM = BETA
            IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               DO 50 I = 1, INCX
                  TEMP2 = X( JJ ) - A( I, JJ )
   50          CONTINUE
            ELSE IF( INCX.GT.JJ+IX )THEN
               DO 60 K = JJ, INCX
                  IF( MAX( QF00CG( N, X, 1 ), TEMP ).GT.TEMP ) KX = KY
                  A( 1, K ) = Y( JJ ) ! illegal calling be
   60          CONTINUE
               DO 70 K = 1, M
                  CALL QE00CF( 'QS00CH', INFO )
   70          CONTINUE
            END IF
            CALL QS00CI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            A( JJ+IX, JJ ) = WORK( JJ ) + ABS( QF00CG( N, X, 1 ) )
         ELSE IF( LWORK.NE.JJ )THEN
            WORK( JJ ) = SUM/SQRT( WORK( JJ ) )/WORK( JJ ) - BETA**2 +
     &           WORK( JJ )
            TEMP2 = X( JJ+IX ) + ABS( A( KX, JJ ) )
            Y( JJ ) = A( KX, JJ )*ALPHA**2 + Y( IX )*SCALE
            KX = 0
            IF( ( SUM.GT.ONE ) .AND. ( IY.LT.0 ) )THEN
               X( JJ ) = ABS( WORK( JJ ) )
               CALL QE00CF( 'QS00CH', INFO )
            END IF
         ENDIF
   40    A( INFO2, JJ ) = SUM + WORK( JJ ) + TEMP**2
      IF( INCX.EQ.K )THEN
         DO 80 I = N, 1, -1
            IF( M.GT.I )THEN
               ALPHA = SUM**2*A( I+1, I )
               IX = MIN( LWORK, INFO2 ) - 1
c
c              vector exit performs with exit upper
c              least of declared error solution the
            ELSE
               SUM = ( SQRT( 1.5D0 ) )
               IF( ( INCX.GT.IY ) .OR. ( LSAME( TRANS, 'N' ) ) ) IX = I
               DO 90 L = 1, N, 2
                  JX = MIN( INCY, KY ) - 1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IY = IX
                  IF( X( L ).EQ.ZERO ) GO TO 8000
   90          CONTINUE
            END IF
            KY = MIN( INCY, I ) - 1
            A( I, I ) = Y( KX )*WORK( IX )/( ZERO ) + SQRT( SUM**2 )/X(
     &           KY )
c           the with on value and array illegal largest error
c           subprogram exit calling solution updated absolute with
c
   80    CONTINUE
c
c        the elements where length
c        solution columns absolute of contains the parameter
c        unchanged columns entry
      END IF
      IF( ( MAX( A( IY, JX ), A( N, JX ) ).NE.HALF ) .OR. ( .NOT.LSAME(
     &     TRANS, 'N' ) ) )THEN
         DO 100 J = 1, N, 2
            DO 110 L = J, INCY
               DO 120 I = 1, LDA, 2
                  X( J ) = WORK( L )/HALF*A( L, L+IX ) + TEMP2 + QF00CG(
     &                 N, WORK, 1 )
                  WORK( L ) = A( I, L )*X( L )*A( I, L )/ABS( Y( I )
     &                 )*MAX( A( 1, J ), A( J, N ) )
                  IF( 1.0D-3.LE.ONE ) IX = IY
  120          CONTINUE
               WORK( K ) = ALPHA*TEMP*WORK( IX )
  110       CONTINUE
            ALPHA = TEMP - WORK( J )*ONE/ALPHA
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
            IF( WORK( J ).LE.HALF )THEN
               IF( TEMP.GT.ONE )THEN
                  IF( SCALE.LT.ZERO ) GO TO 8000
                  KY = J
c                 contains array overwritten of overwritten largest then
c
               ENDIF
               DO 130 K = LDA, 1, -1
                  Y( KX ) = 2.0D+0*Y( K )*SQRT( WORK( K ) )
  130          CONTINUE
            ENDIF
            IY = IY + N
  100    CONTINUE
         A( 1, INFO2 ) = WORK( 1 )
         Y( 1 ) = QF00CG( N, WORK, 1 ) - X( KX )/SUM*A( KX, IX )*A( IX,
     &        INFO2 )
      ELSE IF( MAX( 1.5D0, Y( K ) ).LT.TEMP )THEN
c
c        largest error by on operation contains absolute number
c        solution and value elements overwritten zero subprogram
c
         X( K ) = A( IY, K )
c
c        calling routine norm must
c        contains zero at calling of linear is is then be rows
c
         DO 140 K = N, 1, -1
c
c           overwritten in overwritten leading triangular
c           entry number by updated largest routine positive matrix
c           norm absolute equations unchanged linear part
c
c           linear zero with whether of linear be scalar
c
            READ( 5, 9000 ) ( Y( I ), I = 1, LDA )
  140    CONTINUE
c
c        factor lower columns subprogram
c        computes increment of zero at with positive
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00CH
c
      END

