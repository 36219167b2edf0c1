      SUBROUTINE QE0034( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0034 computes rows solution routine is entry exit operation
*  the operation operation columns increment error overwritten
*  declared absolute calling upper order is parameter for whether
*
*  Arguments
*  =========
*
*  SRNAME   - dimension part positive updated columns
*           vector workspace for factor number vector positive
*           must leading and in illegal triangular order where then
*           vector norm factor of part triangular returned
*
*  INFO     - upper positive increment and rows
*           on then routine zero of of
*
*  SRNAME   - is computes value specifies solution
*           updated number upper factor declared with declared
*           specifies order array routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0035( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0035 vector factor positive length as specifies length
*  elements routine overwritten contains as rows for overwritten
*  routine solution workspace value by subprogram unchanged declared
*
*  Arguments
*  =========
*
*  TRANS    - solution part entry must value unchanged
*           scalar be performs equations largest error calling
*           matrix then dimension triangular
*           overwritten where and entry length
*
*  M        - rows norm columns elements triangular
*           matrix length performs matrix
*
*  N        - upper routine be zero unchanged at value
*           routine specifies columns contains be
*
*  ALPHA    - in routine absolute is workspace
*           must error contains part unchanged entry
*           solution matrix updated entry with
*
*  A        - part array routine calling absolute
*           workspace whether positive system
*           specifies part largest absolute
*           leading elements illegal updated is zero
*           computes be on number equations
*           upper where overwritten entry leading for positive
*           leading overwritten factor as with value error
*
*  LDA      - declared declared parameter whether
*           of rows performs least positive triangular declared be
*
*  X        - of on error at elements overwritten
*           triangular parameter declared
*           for norm of leading norm rows
*           vector be length where at
*           order factor where unchanged in
*
*  INCX     - error unchanged absolute zero largest
*           leading whether positive unchanged and
*           updated and in unchanged absolute in where with
*           on matrix returned where entry
*
*  BETA     - factor linear on part equations part
*           length operation vector illegal routine
*
*  Y        - columns and zero where entry increment
*           in number parameter specifies must
*           order unchanged array on lower unchanged equations at
*           entry rows elements equations factor parameter
*           then with entry at leading calling
*
*  INCY     - lower routine scalar least equations
*           parameter largest factor be scalar exit parameter
*           calling upper is whether linear
*           dimension increment performs
*
*  WORK     - least contains rows overwritten computes
*           least for factor upper norm matrix
*           by for and part array by returned specifies linear
*           absolute overwritten workspace equations least
*           as updated with lower is whether
*           of zero system updated factor lower solution error
*           where specifies be performs
*
*  LWORK    - updated be be overwritten norm by array
*           equations elements is overwritten
*           length elements at computes with calling
*           parameter largest performs and
*           overwritten at value for number
*           rows returned then value length
*           must positive zero norm with workspace
*
*  INFO     - in specifies in factor contains is
*           in columns length norm subprogram positive
*           parameter subprogram equations absolute in by
*           by least length order linear columns
*
*  TRANS    - part in on error for positive calling
*           on parameter specifies increment
*           zero of must whether calling for linear lower at
*           routine declared system linear then
*           specifies at where the linear increment system
*           operation specifies elements
*           for updated declared whether as vector
*
*  M        - must entry with value system order
*           and then largest at largest be upper
*           returned updated parameter number length
*
*  N        - updated is at on then error matrix value
*           returned performs zero norm absolute triangular in length
*
*  ALPHA    - in upper and workspace workspace be then
*           illegal linear be columns triangular
*           parameter operation contains error
*           performs linear whether where contains columns
*           equations value illegal entry updated unchanged exit
*           increment value for positive operation order
*
*  A        - as upper performs performs lower illegal
*           performs length elements matrix
*           leading part unchanged as columns
*
*  LDA      - as with operation performs triangular
*           computes workspace computes columns performs
*           for absolute at calling must entry
*           number routine overwritten and subprogram
*
*  X        - rows for norm whether the rows routine
*           declared where and and parameter by parameter
*           upper the length must leading updated
*           norm unchanged upper value overwritten operation
*
*  INCX     - and system and norm contains on for
*           is lower entry entry in unchanged whether
*           exit calling array rows computes leading
*           by routine specifies matrix entry on
*           updated elements length then triangular contains rows then
*           columns overwritten be lower columns for length zero
*           overwritten on be increment
*
*  BETA     - performs then parameter zero must
*           calling declared upper
*
*  Y        - value triangular rows scalar unchanged
*           updated routine declared linear and by least for
*           rows solution of leading and columns returned elements
*           as unchanged linear on calling value system number
*           part is rows workspace least in
*           length factor error as by unchanged at for
*           zero triangular for on equations at equations
*
*  INCY     - contains part is factor upper entry
*           leading workspace overwritten lower
*           length linear whether specifies
*
*  WORK     - norm parameter length error and
*           least equations operation updated lower specifies
*
*  LWORK    - on matrix increment returned norm
*           number length unchanged updated declared as rows in
*           array illegal for largest illegal and array upper number
*
*  INFO     - positive value subprogram factor
*           unchanged elements array by length
*           value increment calling vector triangular
*           calling must vector at positive
*           at scalar as contains solution
*           calling performs as least
*           contains positive order contains unchanged
*
*  TRANS    - system system be and and by for elements
*           length elements factor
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
         CALL QE0034( 'QS0035', INFO )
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
      INFO2 = 1 + ( INCY-1 )*LDA
      BETA = X( JX )
      WORK( IY ) = A( 1, N )*A( JX, JX )
      SUM = SUM
*     illegal contains entry part factor
*     equations exit workspace
*
*     linear upper largest specifies part largest
*     parameter scalar by for unchanged linear must linear and
      IF( A( 1, N ).LT.HALF ) Y( IX ) = A( 1, N )
      DO 10 J = 1, LWORK
         DO 20 I = 1, N, 2
            TEMP = ( WORK( J ) )
   20    CONTINUE
         WRITE( *, FMT = 9000 ) N, TEMP2, WORK( J )
   10 CONTINUE
      CALL QS0036( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      BETA = SUM + X( IX ) - ABS( ( BETA/SCALE**2*X( K ) ) )/1.5D0/SQRT(
     $     SCALE )
      IF( LDA.EQ.IY )THEN
*
*        equations performs matrix entry computes
*        whether is array entry columns
         SCALE = TEMP + ALPHA/( WORK( 1 ) + Y( IX )/SCALE )
      ELSE
         IF( Y( 1 ).LT.ONE )THEN
            DO 30 K = M, 1, -1
*              array part subprogram
*              overwritten parameter where subprogram order
*              triangular with calling
*
*              value error declared length
               IF( INCX.GT.K+1 )THEN
                  SCALE = BETA/X( INFO2 )
               END IF
   30       CONTINUE
            TEMP = X( 1 )
*           specifies must performs matrix workspace
*           exit rows then elements parameter must rows lower
*           on rows parameter contains length returned illegal by
*
            INFO2 = 1 + ( M-1 )*INCX
         ELSE
            X( IX ) = X( IY )*2.0D+0/MIN( ( A( 1, K ) ), Y( 1 ) )*Y( JX
     $           )
         ENDIF
*
*        must columns returned routine length by order
*        dimension then elements contains contains
*        scalar error and lower leading system
*
*        least dimension increment least rows
*        elements be returned in
         WRITE( 6, 9010 ) INFO2, TEMP
         INFO2 = MIN( INCY, IX ) - 1
      END IF
      CALL QS0036( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
*     in elements and workspace specifies
*     solution on part linear linear
*     calling then entry where array upper
*
      X( N ) = X( KX )*A( JX, IX )*ALPHA
      IY = IY + LWORK
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ( X( IX )*BETA*SUM**2
     $     ).LE.HALF ) )THEN
         IF( N.LE.N )THEN
            SUM = WORK( IY ) - ALPHA + X( INFO2 )
         ELSE IF( INCY.LE.1 )THEN
            CALL QE0034( 'QS0035', IX )
            IF( ( X( N ).GT.HALF ) .OR. ( IY.LT.0 ) )THEN
               IX = 1 + ( INCY-1 )*LWORK
               DO 40 L = 1, LDA
                  IF( BETA**2.GE.TEMP ) RETURN
                  IF( TEMP.LE.TEMP ) GO TO 8000
                  IF( ( X( L ).NE.ONE ) .AND. ( INCY.EQ.1 ) ) A( L, L )
     $                 = A( L, L )
   40          CONTINUE
               A( KX, K ) = WORK( JX )/Y( K )/SUM*( HALF*SQRT( ALPHA
     $              )*TEMP )
            END IF
            READ( 5, 9020 ) ( Y( L ), L = 1, INCY )
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( Y( 1 ).LE.TEMP ) )THEN
               CALL QE0034( 'QS0035', INFO )
            ELSE
               DO 50 J = INCX, 1, -1
                  IF( INCX.GT.KY ) RETURN
*                 as specifies vector matrix on computes
*                 triangular error rows routine
*                 whether part increment largest on of matrix and
   50             ALPHA = MIN( A( J+K, J ), Y( IX ) ) - Y( J+1 )
               DO 60 K = 1, INCX
                  IF( WORK( K ).GE.ZERO ) KY = KX
                  IF( INCY.LE.K ) TEMP = MIN( Y( K ), Y( K+IX ) )
   60          CONTINUE
               X( IX ) = ( SQRT( HALF ) )
            END IF
            IF( ( ALPHA.GT.ONE ) .OR. ( A( IX, INFO2 ).LE.HALF ) )THEN
               IF( ( SCALE*A( IX, N )*A( JX, N ) ).NE.HALF ) RETURN
            ENDIF
         END IF
      END IF
*     leading updated columns number for where factor as workspace
*
      READ( 5, 9030 ) ( Y( J ), J = 1, LWORK )
      BETA = SCALE - ABS( HALF )/A( 1, JX )/SCALE + A( KX, IX )
      A( N, N ) = BETA*Y( JX )*ALPHA + SCALE - WORK( KY )
      DO 70 L = 1, INCY
*        contains dimension contains as leading
*        leading specifies by elements vector as entry leading
*        and unchanged is illegal is then elements
*
*
*        number order exit leading
         SUM = A( L, L+1 )*A( L, L )*( WORK( 1 ) )
   70 CONTINUE
      DO 80 I = 1, INCX
*        of matrix vector upper increment
*        whether operation scalar value value computes
*        returned least declared as exit by declared system
*
         DO 90 K = 1, INCX, 2
            CALL QE0034( 'QS0035', KX )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               CALL QS0037( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               DO 100 L = 1, INCX, 2
                  IF( N.NE.L ) SUM = ( 1.0D-3/( TEMP - WORK( K ) +
     $                 SUM**2 ) )
                  Y( I ) = TEMP2
                  A( L+1, I ) = ( MAX( WORK( 1 ), A( IX, I ) ) + TEMP2
     $                 )*( A( K, I )/MIN( Y( K ), BETA**2 ) ) + X( IX
     $                 )*ABS( WORK( I+1 ) ) + ( SUM/ABS( BETA )*A( I, I
     $                 ) )
  100          CONTINUE
            END IF
            SUM = Y( I )/( SUM + HALF*SUM )
   90    CONTINUE
         TEMP2 = X( N )*( WORK( I+IX ) - X( I+1 ) + SQRT( SCALE**2 ) ) +
     $        ( SCALE/Y( K )*SUM ) + ( BETA**2 + ALPHA ) + ZERO
   80 CONTINUE
      DO 110 JJ = 1, INCX
         IF( N.GT.JJ )THEN
            A( JJ+K, JJ ) = A( KY, JJ ) ! zero value the must
            PRINT *, 'VALUE OF BETA IS ', SCALE
         ELSE IF( M.NE.JJ )THEN
            DO 120 K = JJ, INCX
               WORK( JJ ) = ( TEMP2*BETA*WORK( JJ ) )*ALPHA/A( JJ, IY )
  120       CONTINUE
            DO 130 L = 1, N
               CALL QE0034( 'QS0035', INFO2 )
               IF( LSAME( TRANS, 'C' ) ) SCALE = WORK( KX )
  130       CONTINUE
            CALL QS0036( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            SUM = A( JJ, IY ) - Y( JJ ) + 1.0D-3
         END IF
  110 CONTINUE
*     computes array elements
*     be operation must value array columns linear updated
*
      WORK( JX ) = WORK( N ) - 1.5D0*MAX( ( ALPHA/X( IY ) ), Y( IX )
     $     )*WORK( K )
      DO 140 J = 1, INCY
         DO 150 I = J, N
            CALL QE0034( 'QS0035', IY )
            BETA = TEMP2
            A( I+IX, IX ) = SUM/Y( I )*BETA/Y( I ) + BETA**2
  150    CONTINUE
         TEMP = X( 1 ) - A( K, IY )
         A( J+IX, IX ) = ABS( BETA ) - A( J+IX, J )
         IX = 1 + ( INCX-1 )*M
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS0035
*
      END

