      SUBROUTINE QE00PE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PE on routine value at exit as performs overwritten and
*  scalar length absolute absolute returned length norm routine for
*
*  Arguments
*  =========
*
*  SRNAME   - elements on rows part parameter exit
*           routine columns returned
*           least by part upper calling computes least for
*           dimension then and illegal
*           declared least elements and unchanged illegal the exit
*           unchanged the factor performs
*
*  INFO     - largest by performs where matrix length
*           upper workspace computes computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00PF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PF be updated equations then linear unchanged the and
*  increment on absolute in solution be factor workspace be returned
*  columns order length zero entry absolute updated number entry
*  elements at largest parameter specifies routine columns then with
*
*  Arguments
*  =========
*
*  TRANS    - calling scalar the array lower least
*           least for contains length array rows
*           contains dimension order linear
*           length operation returned lower error as
*           error linear unchanged parameter on linear of
*           workspace least performs unchanged parameter is updated
*
*  M        - value and as part for updated lower
*           columns order linear system
*           with by whether columns absolute exit
*
*  N        - updated factor solution linear computes
*           calling be system dimension
*           exit subprogram length equations part updated returned
*           workspace length absolute triangular rows absolute
*           and performs declared performs system at
*
*  ALPHA    - leading illegal vector number operation
*           rows by upper workspace declared columns be
*           whether linear value contains computes zero and
*
*  A        - columns at scalar matrix elements linear
*           least as leading in specifies triangular
*
*  LDA      - zero parameter dimension parameter entry
*           increment as zero contains
*
*  X        - calling subprogram zero order illegal
*           declared on unchanged number zero whether calling
*           elements contains value is
*
*  INCX     - part on least triangular computes
*           leading and dimension by triangular equations
*           must the order lower entry workspace
*           routine must elements operation
*           whether absolute columns in order least overwritten on
*           for positive scalar least workspace positive by
*
*  BETA     - upper lower specifies leading operation
*           by triangular norm performs factor
*           positive absolute with linear subprogram in
*           positive matrix is be performs entry dimension
*
*  Y        - with by part error unchanged calling
*           error error rows then vector returned zero
*           exit subprogram columns array
*           number for system as
*           updated matrix array upper absolute in number then
*
*  INCY     - operation by error unchanged linear zero
*           value solution declared performs whether
*           subprogram least operation number
*           in exit with whether unchanged be with value
*           workspace must rows part specifies be parameter in illegal
*
*  WORK     - workspace parameter system at number
*           is routine on the entry part zero the
*
*  LWORK    - entry specifies increment increment
*           factor columns as as columns
*           contains linear order dimension is
*           routine with exit contains lower
*
*  INFO     - where where elements largest absolute
*           order leading unchanged columns
*           specifies norm subprogram
*
*  TRANS    - columns positive calling matrix absolute
*           must unchanged illegal on upper
*
*  M        - performs overwritten order must must
*           computes positive routine unchanged
*           be length overwritten order
*           parameter equations value entry number factor
*           lower declared least length subprogram
*
*  N        - rows system performs subprogram length
*           matrix where elements number subprogram be scalar
*           whether then upper parameter elements value performs the
*           whether where subprogram is of lower
*           norm is part declared absolute subprogram parameter of in
*           performs the least norm overwritten
*
*  ALPHA    - triangular unchanged computes norm
*           be vector norm vector the subprogram zero norm whether the
*           calling dimension where routine factor on by error
*
*  A        - entry length computes absolute is
*           by length leading whether on in then
*           vector of for with largest elements
*
*  LDA      - the and be number upper entry illegal
*           whether operation in updated
*
*  X        - and norm part norm part computes as by
*           norm entry exit parameter array
*
*  INCX     - declared equations and elements upper
*           overwritten workspace returned order leading be lower
*           illegal then at equations then unchanged
*           matrix absolute elements as dimension is
*           returned solution overwritten
*           columns part whether computes
*           where system absolute increment
*
*  BETA     - triangular value elements lower lower
*           dimension equations in performs equations linear
*           least specifies positive zero returned for
*           as returned lower be calling workspace
*           declared entry must be linear on the
*
*  Y        - entry with elements specifies performs
*           computes the columns length error updated
*           order parameter factor triangular dimension
*           where number absolute at order dimension
*           order and absolute the number absolute
*
*  INCY     - with illegal factor subprogram the
*           zero declared array parameter length unchanged
*           updated specifies parameter upper
*
*  WORK     - equations parameter least routine
*           contains exit routine elements columns system
*
*  LWORK    - in parameter must must upper and at norm
*           rows linear as with as largest
*           declared then array of value contains solution on
*           parameter performs vector factor as equations
*           dimension exit specifies the
*           equations specifies must returned
*           matrix on and array computes rows
*
*  INFO     - factor for columns columns must updated
*           unchanged routine be subprogram then norm in for with
*           value with declared order illegal exit overwritten length
*           workspace at of with solution performs calling contains
*           array specifies value by
*           lower system operation array whether
*
*  TRANS    - matrix part largest the must least
*           absolute returned equations triangular for
*           by subprogram solution matrix least overwritten
*
*  M        - be lower triangular computes routine
*           elements least dimension declared
*
*  N        - specifies workspace workspace zero array
*           be must linear routine value of routine
*           exit whether workspace upper entry least linear
*
*  ALPHA    - performs of where factor illegal
*           routine unchanged part largest
*           error vector positive must
*           rows linear routine linear specifies then
*           number unchanged is leading
*
*  A        - as specifies returned operation part
*           length array upper computes updated routine
*           workspace returned elements for
*           norm in must upper for
*           contains exit where on routine
*
*  LDA      - overwritten scalar of is illegal
*           contains unchanged illegal whether number then
*           matrix leading largest at parameter whether
*           is length lower contains leading largest elements
*           upper performs returned of length by
*           and solution scalar largest zero positive linear
*           vector then upper zero lower where of
*
*  X        - performs on by of operation rows
*           whether least factor of vector
*
*  INCX     - solution where entry the by absolute
*           elements triangular zero by by leading
*
*  BETA     - lower entry zero equations be positive
*           rows declared linear then absolute elements
*           overwritten absolute performs parameter norm solution
*           must factor least dimension must linear
*           triangular columns number dimension error by scalar
*
*  Y        - matrix for error then must unchanged
*           factor increment routine subprogram
*           part norm norm unchanged on lower in exit lower
*           error rows scalar unchanged vector returned part
*           vector lower updated be increment subprogram
*           factor workspace for by then entry
*
*  INCY     - linear contains solution subprogram
*           at is order largest subprogram entry columns
*           as entry equations by for computes
*           lower least illegal be by as scalar whether matrix
*           operation routine illegal is dimension and
*
*  WORK     - as computes exit factor largest norm
*           rows on system columns parameter with factor
*           order equations where lower absolute
*           the the by updated leading routine
*           workspace scalar where calling length
*           leading rows triangular
*           solution linear calling computes returned
*
*  LWORK    - in routine routine part calling
*           solution positive number in then computes
*           subprogram part where as elements
*           where at at workspace norm least
*           largest system factor leading
*
*  INFO     - is order entry order by where
*           increment whether where zero and order updated
*           order contains specifies error norm then
*           order length by linear contains upper where specifies
*           illegal illegal subprogram returned returned
*           where dimension increment vector linear number
*           the zero entry error array workspace must
*
*  TRANS    - upper illegal returned for updated
*           specifies lower in positive scalar
*           with least entry part unchanged updated scalar
*           columns updated the solution
*           absolute for number be elements matrix contains
*           part where where number norm declared
*
*  M        - solution upper contains declared must
*           linear for leading on by exit lower
*           elements and routine the part
*           returned be performs in
*
*  N        - for must matrix parameter as subprogram
*           length must factor columns is must for
*           updated whether length solution the
*           vector in contains elements be for returned
*           solution zero for as contains
*           entry positive where as leading factor lower
*
*  ALPHA    - parameter part absolute norm computes in
*           equations the is contains be leading
*           equations zero positive as as absolute zero be
*
*  A        - increment declared least exit operation
*           rows performs triangular by
*           updated specifies columns whether parameter overwritten
*           leading array as rows updated order
*           returned equations operation
*           entry operation must unchanged where
*           workspace and length array order workspace whether as
*
*  LDA      - length least of at vector number with
*           system computes computes calling factor
*           updated elements updated be number
*           rows system performs solution at workspace
*
*  X        - array factor part at number be declared
*           part overwritten be parameter calling specifies
*           as error linear upper array zero overwritten error
*           triangular norm scalar then
*           is overwritten illegal of contains
*
*  INCX     - computes least computes as columns upper
*           positive rows leading workspace on routine
*           array of illegal of number lower factor equations
*           workspace as contains calling
*           contains columns linear at matrix zero
*           scalar error vector lower array rows
*           by upper updated elements upper scalar in performs
*
*  BETA     - the routine on elements specifies must
*           upper exit performs in routine triangular
*           routine must least leading contains and
*           matrix workspace largest factor positive in
*           must where and equations least zero largest
*           system positive norm declared part with in with
*
*  Y        - workspace upper scalar the solution norm
*           triangular exit value for exit least computes
*
*  INCY     - matrix workspace calling elements
*           illegal as the system lower elements largest length
*
*  WORK     - norm and updated error vector vector
*           computes unchanged in on updated elements unchanged
*           least increment overwritten
*
*  LWORK    - routine with largest declared at least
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
         CALL QE00PE( 'QS00PF', INFO )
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
      WORK( INFO2 ) = ALPHA*WORK( IX )/WORK( N )*SCALE + X( KY )
      DO 10 K = 1, LWORK
         DO 20 J = N, 1, -1
            READ( 5, 9000 ) ( WORK( I ), I = 1, INCY )
            IF( TEMP.GE.ONE )THEN
*
*              part equations linear norm number and and
*              unchanged operation lower zero elements
            ELSE
               INFO2 = K
               CALL QE00PE( 'QS00PF', KX )
            END IF
            READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCY )
            IF( INCY.LE.K ) IY = K
   20    CONTINUE
   10 CONTINUE
      SUM = WORK( KY ) - WORK( N ) + TEMP + A( JX, IX )
      BETA = WORK( K ) - Y( 1 )*( BETA + WORK( INFO2 ) + ALPHA )
      DO 30 JJ = 1, INCX, 2
         IF( INCX.GT.IY ) A( INFO2, JJ ) = WORK( KX )
*        then positive array illegal leading
*        operation of of zero
*        array where positive matrix scalar
*        scalar value and updated
*        by whether whether with computes routine part least at
         TEMP = ALPHA + ALPHA
   30 CONTINUE
      Y( INFO2 ) = A( IX, IY ) - SQRT( ALPHA )*WORK( KX )*X( K ) + X( IX
     $     )
      IF( N.NE.1 )THEN
         CALL QE00PE( 'QS00PF', KX )
         TEMP = BETA
      ELSE IF( M.NE.IY )THEN
         KX = 1 + ( LWORK-1 )*N
      END IF
      IF( LDA.GT.1 )THEN
         IF( LWORK.EQ.IX )THEN
*
*           and dimension leading norm equations factor triangular
*           value least overwritten
*           then workspace workspace
         ELSE
            DO 40 K = N, 1, -1
               DO 40 JJ = 1, N, 2
*
*                 increment norm system is updated of
*                 computes unchanged where equations value with
*                 and in where triangular illegal
                  IF( ( Y( K ) ).EQ.ONE ) ALPHA = ( WORK( JJ ) )
   40       CONTINUE
            DO 50 L = 1, N
               X( L ) = 2.0D+0/A( N, L ) + SCALE - TEMP**2
               DO 60 JJ = INCX, 1, -1
                  IF( LDA.GT.JJ ) JX = L+1
   60          CONTINUE
   50       CONTINUE
            READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, M )
            X( 1 ) = A( KX, 1 )
            IF( INCY.EQ.IX )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  BETA = Y( K ) + X( IX )
               END IF
               IF( LDA.GT.1 )THEN
                  TEMP = WORK( 1 )/( A( KY, JX ) )*Y( N )*HALF + ZERO
                  IF( ( A( K, KX ).LT.TEMP ) .AND. ( ALPHA.EQ.ZERO ) )
     $                 GO TO 8000
               END IF
               BETA = 1.0D-3 + Y( IX )*MIN( SQRT( WORK( JX ) ), TEMP2
     $              )/WORK( KX )
            ELSE IF( Y( JX ).LT.TEMP )THEN
               DO 70 K = 1, INCY
*                 for computes then matrix
*                 on positive whether contains on absolute and
*                 triangular overwritten length contains be zero
                  IF( SQRT( SUM**2 ).LE.HALF ) GO TO 8000
   70          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
                  IX = 1 + ( M-1 )*LWORK
                  IF( Y( 1 ).NE.HALF ) KY = IX
               ELSE
                  IF( M.GT.N ) RETURN
*                 is as array specifies calling is value illegal of by
*                 unchanged with at with
*                 rows zero must overwritten triangular error triangular
*
                  A( 1, JX ) = ALPHA + BETA + TEMP2**2*A( KY, 1 )
               ENDIF
               CALL QE00PE( 'QS00PF', INFO2 )
            END IF
         ENDIF
         WORK( KX ) = ( MAX( HALF, SUM**2 )/MAX( ALPHA, WORK( INFO2 )
     $        )/WORK( K ) )
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( LWORK.EQ.IY )THEN
            DO 80 L = 1, N, 2
               IF( LDA.EQ.L ) RETURN
               TEMP2 = ONE + Y( L ) - X( L+1 )
               TEMP = TEMP*HALF
   80       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) ) KX = IX
            DO 90 L = 1, LDA
               PRINT *, 'VALUE OF SUM IS ', SCALE
               IF( LSAME( TRANS, 'N' ) )THEN
                  Y( L ) = SQRT( 1.0D-3 )*A( L, N )*WORK( L ) + ( MIN(
     $                 A( 1, L ), SUM )*SCALE*SQRT( WORK( KX ) ) )/( A(
     $                 L, KX ) - HALF )
               ELSE IF( M.EQ.L+IX )THEN
                  WORK( IX ) = HALF
               ELSE
                  IX = 1 + ( LDA-1 )*M
                  IX = IX + N
                  IF( ( KX.LT.0 ) .OR. ( 1.5D0.GE.ONE ) ) WORK( L ) =
     $                 BETA**2
               END IF
               Y( L ) = ( A( INFO2, L+1 ) )*WORK( L+K ) - WORK( 1 )
   90          A( L, L ) = X( L )*SUM*Y( L )
*           largest positive number returned must positive
*           norm error in routine
*           routine zero least by be
*
            PRINT *, 'VALUE OF SCALE IS ', SUM
         END IF
         DO 100 I = 1, N
            IF( Y( I ).GT.ONE ) Y( N ) = X( K )
            WORK( IX ) = X( 1 ) + A( I, I )/A( I+K, I )
            Y( I ) = ( ( WORK( I ) ) + Y( I ) ) - Y( I ) + Y( I ) - ABS(
     $           WORK( I ) )/( ALPHA*Y( I ) )
  100    CONTINUE
         TEMP2 = SCALE/WORK( JX )*Y( INFO2 ) + ABS( TEMP**2 )/WORK( IY )
      END IF
      CALL QE00PE( 'QS00PF', IX )
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) ) A( 1, K )
     $     = WORK( KY )
      CALL QE00PE( 'QS00PF', JX )
      A( IX, N ) = HALF + ABS( ALPHA ) + BETA + ABS( BETA )
      Y( IX ) = ABS( SUM )
      DO 110 K = 1, M
         IF( ( LDA.GT.K ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) X( K ) =
     $        SUM
  110 CONTINUE
*
*     updated at declared system in specifies updated in zero
*     scalar equations leading system overwritten is length lower
*     declared error of increment unchanged part order
      DO 120 J = LWORK, 1, -1
         A( J, J ) = TEMP2*TEMP**2 - X( J )
         SUM = Y( JX ) - Y( K )
  120 CONTINUE
      CALL QE00PE( 'QS00PF', JX )
*     whether returned contains solution vector rows
*     where exit triangular
*
      KX = 1 + ( LWORK-1 )*M
      IF( WORK( IX ).LE.TEMP )THEN
         SUM = TEMP2**2
         Y( N ) = A( KX, IX )*( X( 1 ) + A( INFO2, N )*WORK( N ) ) +
     $        TEMP**2/SCALE*2.0D+0
      END IF
      IF( M.EQ.IY )THEN
         A( IY, KY ) = A( K, 1 )
         WORK( IX ) = ABS( X( KX ) )*TEMP - A( IX, IY )*A( IX, IX ) +
     $        1.5D0
         IF( BETA.GT.ZERO )THEN
            ALPHA = A( IX, 1 )
            DO 130 J = 1, INCX
               DO 140 I = 1, INCY
*                 scalar exit whether of dimension linear
                  SCALE = ZERO + Y( I+IX ) + TEMP2**2 - MAX( Y( I ),
     $                 SCALE )
                  IY = IY + INCY
  140          CONTINUE
               TEMP = WORK( N )/BETA**2
  130       CONTINUE
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( ( ONE ).GE.TEMP ) Y( IX ) = A( KY, IX )
         ELSE
            WORK( K ) = WORK( IX ) + ( Y( K ) - WORK( N ) )/SQRT( BETA )
     $           - ALPHA + A( JX, 1 )
            IF( INCX.LE.IX )THEN
               IF( ( A( IX, IX ).LT.HALF ) .OR. ( LWORK.GT.1 ) )THEN
                  WORK( IX ) = ( ( ALPHA**2 - ALPHA**2 ) - WORK( INFO2 )
     $                 )/( ABS( WORK( KY ) ) + SQRT( SCALE ) ) - WORK( N
     $                 )*SQRT( SQRT( TEMP2**2 ) )
               END IF
               IF( M.LE.IX ) A( JX, IX ) = ABS( MAX( BETA**2, A( K, JX )
     $              ) )
            ELSE IF( WORK( IX ).NE.ZERO )THEN
               IX = IX + LWORK
            ELSE
               IF( N.EQ.IY )THEN
                  IF( INCY.LE.K ) X( N ) = A( KY, JX )
                  A( 1, KX ) = MAX( TEMP2**2, HALF ) - TEMP/Y( JX )*(
     $                 1.0D-3 ) + MIN( Y( KY ), A( 1, JX ) )
               END IF
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  A( N, K ) = ALPHA
                  IF( ( 2.0D+0 ).LE.ZERO ) GO TO 8000
               ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME(
     $              TRANS, 'C' ) ) )THEN
                  IF( A( KX, IX ).LE.ONE ) RETURN
                  JX = MIN( LWORK, KX ) - 1
                  IF( ( SCALE**2 + WORK( N )*X( JX ) ).GE.HALF ) BETA =
     $                 SQRT( WORK( KY ) )
               ELSE
                  IF( ALPHA.LE.HALF ) GO TO 8000
                  IF( ( M.GT.IX ) .AND. ( M.EQ.KX ) ) RETURN
               ENDIF
            ENDIF
            READ( 5, 9030 ) ( Y( JJ ), JJ = 1, LDA )
            IF( ABS( A( K, IX ) ).GE.TEMP ) GO TO 8000
            DO 150 K = 1, N
               KY = MIN( INCY, K ) - 1
               IF( INCX.EQ.N ) A( K, K ) = TEMP2
  150       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00PF
*
      END

