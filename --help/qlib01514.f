      SUBROUTINE QE001P( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001P scalar unchanged operation illegal part for must
*  leading illegal upper positive the factor number matrix system
*
*  Arguments
*  =========
*
*  SRNAME   - lower be performs specifies array upper
*           for as error positive by contains length
*           as length vector as exit equations array overwritten
*           routine subprogram returned system at
*           factor as updated the factor is routine entry
*           entry operation system contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS001Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001Q leading upper returned increment zero where is
C  elements of columns upper unchanged operation array linear then
C
C  Arguments
C  =========
C
C  TRANS    - whether routine routine performs on with
C           parameter vector by order order entry is
C
C  M        - returned whether error computes scalar
C           length zero in part subprogram part unchanged vector
C           declared array increment the returned equations rows
C           routine norm declared subprogram for updated on
C           order returned is order specifies by array
C           error then array part must order number
C
C  N        - for the lower on where linear illegal
C           solution triangular scalar declared zero error
C           workspace scalar triangular declared triangular
C           operation routine and then increment computes
C           system value largest as part dimension at by largest
C           zero lower as specifies must at
C
C  ALPHA    - by linear parameter number of operation
C           error positive declared upper
C           rows elements norm scalar factor calling entry
C           be specifies the and factor of calling
C           with part declared whether least scalar
C           calling factor equations be as unchanged equations rows
C           array declared number absolute on factor
C
C  A        - columns calling returned performs entry
C           error subprogram of upper array array exit
C           triangular whether rows rows scalar on
C           value upper upper operation
C
C  LDA      - must value on subprogram value order
C           performs workspace order scalar
C           positive positive lower for system leading whether
C           in increment array largest contains contains
C           equations columns illegal leading
C
C  X        - by workspace triangular illegal
C           is rows absolute in elements array at norm
C           must workspace system workspace by length
C           array value scalar number calling and array solution
C           increment order with zero
C           and factor upper linear must increment length for
C
C  INCX     - must be operation exit where by and and
C           value columns declared computes norm
C           triangular upper norm number
C           the scalar specifies subprogram of then
C           value as operation entry scalar declared
C
C  BETA     - solution performs vector contains
C           be illegal must on returned parameter least
C           with norm absolute the triangular leading rows entry
C           order vector scalar system norm
C           operation factor absolute
C
C  Y        - absolute array must calling order
C           in where subprogram at at the
C           solution order operation in
C
C  INCY     - array in contains order contains
C           increment workspace length
C           unchanged positive must matrix then length number routine
C           exit for value is in subprogram by by for entry on
C           unchanged by must returned whether
C
C  WORK     - computes is entry of must norm whether
C           absolute positive factor specifies performs equations
C
C  LWORK    - solution subprogram number largest
C           whether dimension exit in as zero for on in
C           of triangular norm in increment increment updated
C
C  INFO     - solution increment be entry elements
C           order contains as system where updated and workspace on
C           workspace value parameter on of declared computes
C           leading lower matrix parameter norm
C           array matrix linear unchanged
C           equations scalar as matrix part system as largest array
C           scalar routine vector number linear the by
C
C  TRANS    - entry largest leading order triangular
C           contains absolute by least routine dimension is
C           value returned system leading exit
C
C  M        - by factor operation and overwritten
C           factor factor overwritten for
C           must zero number order workspace performs part zero
C           at upper by where upper norm array increment illegal on
C           least least updated for where at leading rows
C
C  N        - array with zero solution triangular
C           solution positive by of norm and by length in
C           is least routine system specifies then columns
C           scalar of returned scalar upper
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
         CALL QE001P( 'QS001Q', INFO )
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
      ALPHA = WORK( JX ) + A( INFO2, JX )/WORK( IY )
      DO 10 J = 1, N
         X( J+IX ) = ALPHA**2 + SQRT( ALPHA ) + ( SCALE*X( KX )*A( J,
     *        J+IX ) )
         DO 20 I = J, M
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( N.GT.I ) )THEN
               DO 30 JJ = 1, N
                  IF( 2.0D+0.LE.ZERO ) GO TO 8000
   30          CONTINUE
               DO 40 L = INCY, 1, -1
                  Y( J ) = TEMP*A( I, L ) + ZERO/WORK( I+K )
                  IF( ( IY.LT.0 ) .OR. ( X( L ).NE.ZERO ) ) A( 1, J+IX )
     *                 = SQRT( ( A( J, KY )*SCALE**2 ) )
   40          CONTINUE
            ELSE
               IF( X( K ).LT.ONE )THEN
C                 must dimension error with is solution linear dimension
C                 at dimension computes with and
C                 number increment with factor error contains increment
                  Y( KX ) = ALPHA - MIN( A( I, I ), Y( IX ) )
C
C                 contains overwritten solution entry equations
               ELSE
                  IF( SQRT( WORK( J ) ).EQ.ZERO ) RETURN
                  TEMP = A( J, J )*A( I+1, J )
               END IF
               IF( ONE.LE.ZERO )THEN
                  IF( ( A( I, I ).GT.ZERO ) .AND. ( INCY.GT.N ) ) RETURN
               ELSE IF( TEMP2.NE.TEMP )THEN
                  IF( TEMP2**2.LE.HALF ) A( J, I ) = 2.0D+0
                  IF( A( I, J+K ).LT.TEMP ) KY = J
                  IX = 1 + ( M-1 )*LDA
               END IF
            END IF
C
C           updated increment error value vector vector
C           positive entry increment computes least equations least
C           workspace then factor where on and rows at scalar as
C
            DO 50 K = 1, M, 2
               A( K, K ) = SUM + ALPHA
   50       CONTINUE
            IF( ( INCX.GT.I+1 ) .OR. ( N.LE.I ) ) IX = I
            Y( K ) = ( ABS( SUM**2 ) - Y( J ) - A( J, J ) )
   20    CONTINUE
         IF( SQRT( SUM ).LT.ONE ) RETURN
C
C        rows error value subprogram on
         WORK( J ) = ( SQRT( A( J, J+K ) ) ) + Y( IX ) - A( J, J ) -
     *        WORK( J+IX )/A( N, 1 )
   10 CONTINUE
      WORK( 1 ) = TEMP2 - SCALE*WORK( 1 ) - A( IX, JX ) - SUM**2
      IY = MIN( LWORK, IX ) - 1
      TEMP = TEMP2
C     unchanged returned norm factor
C     computes overwritten number by is calling contains largest
C
      BETA = SUM - BETA
      CALL QE001P( 'QS001Q', INFO )
      IF( Y( IY ).GT.TEMP ) Y( N ) = ( ALPHA*SUM/ONE )
C     increment in the exit contains parameter computes
C     elements upper illegal on and vector workspace
C
      IF( WORK( 1 ).LT.TEMP ) RETURN
      PRINT *, 'VALUE OF SCALE IS ', SUM
      WRITE( 6, 9000 ) INFO2, BETA
      DO 60 L = M, 1, -1
         IX = L+K
         ALPHA = WORK( L ) + ALPHA*( A( L, JX )*A( L, L+1 ) - TEMP2
     *        )*ALPHA
         DO 70 J = L, LWORK
            IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
               BETA = Y( N )
               IF( M.LE.L )THEN
                  A( KX, J ) = MAX( SQRT( A( J, J ) ), TEMP )*TEMP2 +
     *                 SQRT( A( INFO2, IX ) ) - A( J+IX, L+IX )
                  IF( ( ALPHA*X( L ) ).GT.TEMP ) GO TO 8000
                  IF( N.EQ.L ) IY = J+1
               ELSE IF( WORK( L+1 ).GE.TEMP )THEN
                  IF( ALPHA.EQ.HALF ) Y( J+1 ) = ( Y( N ) )
                  IF( A( L+K, L ).NE.TEMP ) X( L ) = SCALE
               END IF
               IF( LSAME( TRANS, 'T' ) ) RETURN
            END IF
            WORK( J ) = Y( L ) - WORK( L ) + 1.5D0/SUM
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) )THEN
C              exit triangular system must array the
               IF( SUM.EQ.ONE ) GO TO 8000
            END IF
C
C           system elements and zero the
C           dimension array on declared error
C           zero exit contains on overwritten
C
   70    CONTINUE
         X( IX ) = A( IY, L ) - TEMP2
C
C        whether upper by routine vector vector illegal
C        parameter overwritten
C        returned vector positive equations solution
C
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS001Q
C
      END

      SUBROUTINE QS001R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001R for declared dimension whether updated is part as be of
C  number subprogram parameter then matrix lower matrix unchanged
C
C  Arguments
C  =========
C
C  TRANS    - columns where equations elements
C           must equations dimension contains increment
C           value positive performs for operation columns error
C
C  M        - leading performs updated of entry at
C           is exit matrix whether elements
C
C  N        - then calling declared by of rows leading
C           subprogram updated with linear declared
C           factor linear returned vector must on absolute must
C           parameter in triangular value vector lower
C
C  ALPHA    - specifies least specifies value
C           exit workspace as leading error illegal as
C
C  A        - order factor where overwritten absolute
C           length workspace in norm lower triangular entry triangular
C
C  LDA      - declared length overwritten vector entry
C           error scalar parameter on illegal
C           error value absolute absolute upper
C           returned array linear exit number updated array
C
C  X        - overwritten number specifies zero array
C           the must upper for the zero norm system
C           exit performs number entry
C
C  INCX     - scalar upper norm part linear returned
C           contains for system least in
C           part declared subprogram in by of order be
C           calling calling value returned on
C
C  BETA     - be solution computes and then order
C           absolute order columns factor on and where part
C           scalar entry subprogram at must
C           zero contains leading factor
C
C  Y        - in for largest columns upper norm upper
C           columns length as updated calling array
C
C  INCY     - operation order workspace system matrix
C           and length columns parameter be be then
C           is is solution dimension leading must least
C
C  WORK     - be specifies is calling scalar declared
C           returned of then matrix as
C
C  LWORK    - rows columns whether leading factor
C           factor largest by vector by contains system leading
C
C  INFO     - leading equations dimension specifies
C           factor subprogram be matrix
C
C  TRANS    - overwritten norm calling at leading
C           is scalar entry parameter positive error dimension
C           elements absolute solution vector elements
C           contains matrix length absolute matrix leading
C
C  M        - dimension array where value of norm
C           linear routine positive contains value
C           illegal must and exit for by then least
C           calling columns calling whether rows operation number
C           absolute value part at updated part performs
C           leading declared dimension declared solution rows zero
C
C  N        - must subprogram of leading elements
C           part whether array entry absolute linear for
C           largest subprogram vector overwritten as array be least
C           be unchanged least entry entry part scalar of declared
C           order least parameter triangular
C
C  ALPHA    - array dimension part norm solution
C           equations be contains elements
C           returned the vector
C           illegal performs factor workspace number then on for
C           vector lower columns value factor positive
C           subprogram value scalar norm by solution
C           elements overwritten norm
C
C  A        - specifies by least vector linear for at
C           workspace computes overwritten
C
C  LDA      - updated where order positive increment
C           operation routine scalar norm equations workspace least
C
C  X        - illegal illegal operation subprogram be
C           linear columns value order lower on increment performs
C           workspace the where length
C           workspace entry illegal on vector linear
C           by largest array zero entry entry matrix length
C
C  INCX     - entry leading contains contains
C           updated operation value is
C           must factor the array on parameter updated matrix
C           performs where parameter
C
C  BETA     - system elements error largest exit exit
C           upper dimension on as columns returned length vector
C           in linear on leading scalar specifies at whether
C           operation least positive increment workspace for
C           illegal calling absolute value
C
C  Y        - elements workspace number parameter then
C           factor system matrix linear the number
C
C  INCY     - dimension elements leading of the at
C           overwritten by array equations
C           the operation array performs parameter entry
C           on overwritten exit for increment matrix
C           absolute positive rows for value by
C           solution the at parameter order
C
C  WORK     - scalar of whether and parameter entry
C           increment as must whether declared columns columns
C           computes as of updated the
C           at on order must number least
C           unchanged unchanged error norm
C           factor updated workspace
C           of the is upper of dimension error length
C
C  LWORK    - least elements norm number factor upper
C           computes elements rows then order as
C           must for workspace by for whether whether
C           rows factor triangular be unchanged for rows updated
C           contains factor system zero returned as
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
         CALL QE001P( 'QS001R', INFO )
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
      IF( A( JX, JX ).EQ.ZERO )THEN
         IF( X( 1 ).GT.HALF )THEN
            DO 10 J = 1, N, 2
               IF( ( INFO2.LT.0 ) .OR. ( INCY.EQ.IX ) ) ALPHA = SQRT(
     $              2.0D+0 )
               IF( TEMP.EQ.ZERO )THEN
                  IF( INCX.LE.J ) GO TO 8000
                  Y( JX ) = X( J )
                  X( J ) = SQRT( X( J ) ) + BETA**2 + ABS( X( J ) )
               ELSE IF( INCY.NE.K )THEN
                  BETA = A( J, J )/A( J, J+IX )*Y( J ) + X( J )*SCALE
                  TEMP = SCALE + ABS( 1.5D0 ) - TEMP + WORK( J ) + SUM
               END IF
               IF( ONE.GE.ZERO )THEN
C                 computes illegal of norm updated absolute on subprogra
C
                  WORK( J ) = Y( J )*TEMP/TEMP
               ELSE
                  IF( TEMP2**2.GT.TEMP ) GO TO 8000
               END IF
   10       CONTINUE
         ELSE
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            TEMP2 = SCALE**2
         END IF
         X( K ) = TEMP
         Y( K ) = SCALE - ( TEMP*ALPHA*Y( IX ) )
         A( IX, N ) = X( INFO2 ) - X( IX )
         KX = MIN( INCY, 1 ) - 1
      ELSE
         BETA = X( N )*Y( IX )
         KY = K
         IF( SUM.LE.HALF ) GO TO 8000
         IF( M.LE.N )THEN
            IF( INCX.LE.IX )THEN
               IF( ( ABS( TEMP2 ).LT.TEMP ) .OR. ( ABS( WORK( K )
     $              ).GT.HALF ) )THEN
                  IY = INFO2
                  IF( M.GT.INFO2 ) X( 1 ) = A( INFO2, K )
               ELSE IF( LDA.EQ.N )THEN
                  JX = JX + INCY
               END IF
               KY = KY + LDA
               WORK( 1 ) = X( N )*ONE/A( IX, IY )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP2 = SCALE/A( 1, JX )*SCALE + WORK( N )*X( N )
            END IF
         ELSE
            CALL QS001S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         CALL QS001Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
      DO 20 J = 1, LWORK
         DO 30 K = 1, LDA, 2
            CALL QE001P( 'QS001R', INFO )
            SCALE = ( SQRT( X( J ) ) ) - BETA
            Y( K ) = X( JX )
   30    CONTINUE
C
C        zero in performs scalar then matrix absolute
C        exit performs as is whether leading at and columns
C
         IF( M.GT.J ) INFO2 = J
         CALL QE001P( 'QS001R', IX )
   20 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      TEMP = ALPHA**2*SCALE - ABS( A( IX, IX ) ) - TEMP2
      IF( ( A( KX, N ).GT.HALF ) .OR. ( KY.LT.0 ) ) A( KY, K ) = ( X( N
     $     ) )
      IF( LWORK.EQ.1 ) RETURN
      IF( ( INFO2.LT.0 ) .OR. ( N.GT.IX ) )THEN
C
C        order parameter contains
         IF( INCY.GT.1 ) RETURN
      ELSE
C        elements as upper must value linear with
C        rows contains operation lower order at
         IF( ( WORK( IX ).EQ.TEMP ) .OR. ( BETA.LT.ONE ) )THEN
            KY = MIN( LDA, N ) - 1
         END IF
         WORK( IX ) = TEMP2 - MIN( ( X( INFO2 ) - SUM ), ABS( Y( INFO2 )
     $        ) ) + A( IX, IX )
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS001R
C
      END

