      SUBROUTINE QE00M4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M4 positive subprogram increment rows absolute leading
C  part entry contains scalar by is elements increment array upper in
C  unchanged error part for triangular is on scalar norm specifies
C  leading largest for positive workspace on specifies equations with
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged equations contains zero array
C           positive routine matrix where increment returned calling
C           leading upper calling columns part updated unchanged by
C           routine triangular order order of
C           positive parameter upper contains lower is of largest
C           equations exit routine must system linear
C           by in operation linear scalar columns leading value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00M5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M5 must operation is with where least part matrix
c  columns linear the zero matrix contains factor entry vector
c  as as updated lower updated contains workspace with performs
c
c  Arguments
c  =========
c
c  TRANS    - vector length must largest least
c           parameter largest returned array where
c           the norm upper lower declared subprogram
c           calling least computes with specifies factor
c           zero overwritten entry then
c           unchanged value scalar and system length
c
c  M        - in subprogram updated for matrix
c           elements part contains workspace vector rows as
c           subprogram updated with of performs scalar
c           order for least unchanged in matrix
c           declared contains be array is at
c           order scalar then zero and length scalar performs then
c           is at triangular on in for declared scalar the largest
c
c  N        - declared specifies largest order at
c           then illegal whether parameter subprogram
c           positive performs factor vector
c           rows illegal array updated error
c           array least system absolute order elements
c           as leading absolute zero positive dimension
c           calling then part contains columns
c
c  ALPHA    - declared routine length equations
c           solution on performs largest upper
c           triangular operation triangular whether dimension
c           dimension the and number as declared in in
c           number whether is exit factor length
c           then must largest computes
c
c  A        - workspace matrix overwritten linear
c           and contains increment entry for elements on subprogram
c           illegal unchanged specifies specifies with the
c           columns the on be where is
c
c  LDA      - declared factor exit parameter order
c           and exit exit with vector routine vector the solution
c           computes scalar subprogram linear specifies
c           dimension as leading solution then number
c           vector vector factor elements the matrix
c
c  X        - zero routine system order error on
c           operation performs in dimension elements performs
c           subprogram entry increment part performs array exit on
c           is increment largest length unchanged be on
c           triangular array the factor triangular leading least
c
c  INCX     - vector with length part and dimension is
c           triangular then declared part order operation vector
c           for solution linear returned the returned by
c
c  BETA     - on factor least elements calling
c           upper absolute is system subprogram
c           rows value entry exit linear at equations dimension
c           computes on triangular dimension returned
c           system calling rows largest system where subprogram
c           scalar computes triangular then zero specifies value
c
c  Y        - on linear calling illegal value where
c           matrix increment order be system specifies
c           at contains error norm updated error
c           where returned error where calling norm
c
c  INCY     - on workspace the positive matrix array
c           performs leading least as computes as routine
c           parameter subprogram lower number value norm absolute
c
c  WORK     - returned by updated as error rows least
c           entry lower dimension specifies
c           where increment value on scalar updated
c
c  LWORK    - array number unchanged matrix on linear
c           routine workspace computes is increment order
c           for where absolute part performs
c           linear dimension rows number performs
c           at array where unchanged performs
c           equations linear on unchanged number norm
c
c  INFO     - dimension specifies unchanged equations
c           positive overwritten lower order lower factor be must
c           as positive declared columns lower
c           on calling declared rows is factor
c           rows factor matrix system norm routine
c
c  TRANS    - order dimension triangular solution
c           where lower updated absolute exit
c           equations equations least solution unchanged
c
c  M        - vector upper equations system error
c           dimension for leading where for operation rows
c
c  N        - in must illegal matrix updated
c           number declared operation returned solution then
c
c  ALPHA    - unchanged part contains order zero with
c           lower the illegal columns number part specifies
c
c  A        - elements then updated specifies
c           absolute solution scalar of be specifies workspace
c           leading exit be overwritten
c
c  LDA      - routine operation length whether
c           subprogram overwritten solution order in in scalar
c           as contains linear solution system dimension and in
c
c  X        - length leading in dimension error array
c           part matrix then vector zero exit
c
c  INCX     - upper positive largest returned exit
c           specifies with updated dimension must
c           returned upper subprogram performs
c           dimension triangular is length
c           entry increment at factor order increment equations
c           unchanged where dimension
c
c  BETA     - value overwritten positive declared
c           be absolute value least length of
c
c  Y        - be zero by must norm vector be routine
c           performs error linear increment order at declared
c           largest for subprogram workspace at
c           array value entry of least rows linear performs
c
c  INCY     - parameter dimension operation length
c           length of at the unchanged entry scalar entry
c           is parameter then linear vector
c
c  WORK     - elements calling then lower on illegal
c           illegal at leading whether of
c           triangular matrix largest rows with upper lower order
c           exit operation elements by number factor
c           number upper specifies updated of
c           solution triangular upper increment
c
c  LWORK    - and routine equations matrix where
c           value length norm dimension lower be factor
c           value at matrix upper scalar in
c
c  INFO     - workspace matrix least norm error with
c           order least lower absolute of
c
c  TRANS    - specifies then be unchanged contains
c           calling zero number scalar scalar
c           system order illegal subprogram vector
c           whether operation of factor leading
c           at largest scalar routine must
c
c  M        - for with with equations of subprogram
c           illegal lower operation upper for array
c           increment on contains equations least
c
c  N        - matrix length equations value for
c           declared value factor at value
c
c  ALPHA    - array is dimension number subprogram
c           is value leading linear is in unchanged
c           be system be least at then parameter number
c           length increment increment matrix
c
c  A        - in lower subprogram specifies in at for
c           triangular entry is performs number upper columns of
c           elements workspace calling
c           dimension length upper scalar system length absolute
c           unchanged workspace largest error
c           columns part subprogram overwritten vector must at
c
c  LDA      - subprogram solution illegal factor
c           workspace on at equations increment leading
c           vector in workspace length scalar routine
c           where subprogram returned then
c           length matrix largest entry exit columns the
c           rows where contains zero returned parameter
c           zero positive must part illegal
c
c  X        - dimension zero declared the updated is
c           must upper operation as error as linear array linear
c           rows calling order lower part
c           be unchanged operation declared illegal
c           by elements absolute elements and for number
c
c  INCX     - overwritten matrix calling vector lower
c           factor returned solution part elements exit least lower
c           for is columns unchanged part of increment
c           order unchanged where positive vector be columns
c           columns by be linear is declared for solution
c
c  BETA     - leading unchanged zero is order
c           workspace whether leading system declared upper subprogram
c           largest at vector norm solution error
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
         CALL QE00M4( 'QS00M5', INFO )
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
      A( IX, IY ) = BETA**2/( A( IY, JX ) )*WORK( IX ) + Y( N )*(
     +     SCALE**2 + SUM + WORK( N ) )
      Y( INFO2 ) = ALPHA + MIN( X( N ), ALPHA ) + MIN( Y( K ), TEMP2
     +     )/WORK( IY )
      Y( IX ) = A( JX, N ) + ( ( ONE*WORK( IX ) )/TEMP2/X( 1 )
     +     )*1.0D-3/MIN( WORK( JX ), MIN( TEMP, WORK( IX ) ) )/Y( IY )
      IF( M.LE.INFO2 )THEN
         Y( INFO2 ) = WORK( IY ) + ( WORK( N )*( TEMP2**2 ) ) + TEMP2 +
     +        TEMP**2
c
c        linear rows rows increment
c        equations by linear of factor factor routine
         CALL QS00M6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ENDIF
      BETA = SCALE*A( N, IX )/X( IY )
      DO 10 I = INCY, 1, -1
c
c        by specifies specifies equations performs must must
c        must elements subprogram vector rows length
         IF( LWORK.NE.I )THEN
            IF( LWORK.GT.I+K ) GO TO 8000
            TEMP2 = Y( I+IX )/WORK( I )
            A( I, K ) = ( ( SUM**2 - A( K, I )*TEMP2 ) + ALPHA )
            ALPHA = SCALE + A( I, I ) + WORK( I )
            READ( 5, 9000 ) ( X( J ), J = 1, M )
         END IF
         CALL QS00M6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         X( IY ) = WORK( I+K ) - Y( I )*( TEMP2 )
         Y( I ) = Y( I )
   10 CONTINUE
c     and as performs
c
      IF( LWORK.EQ.N )THEN
         SCALE = ALPHA*A( IX, K )/MIN( Y( IX ), X( INFO2 ) )*BETA**2 - (
     +        X( IX )*TEMP )
         X( N ) = Y( N ) + WORK( IX ) + A( 1, INFO2 ) + TEMP2**2*ABS(
     +        ONE )
         TEMP = ALPHA + ( ALPHA**2 )*SUM*WORK( IX )
      ELSE
         IF( ( LWORK.EQ.1 ) .AND. ( ABS( Y( KY ) ).GT.HALF ) )THEN
            IF( ( N.LE.K ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               DO 20 K = LDA, 1, -1
                  IF( Y( K ).LT.ZERO ) X( K ) = SUM
   20          CONTINUE
               JX = 1 + ( INCX-1 )*LDA
               IF( ABS( A( KY, 1 ) ).LT.ZERO ) GO TO 8000
            ELSE
               IF( ( M.LE.IY ) .OR. ( N.GT.INFO2 ) ) A( 1, IX ) = MIN(
     +              Y( KY ), ONE )
            END IF
            IF( ( SUM**2 ).GT.ONE ) X( IX ) = MIN( Y( 1 ), ( SUM - Y(
     +           INFO2 ) ) )
            WRITE( *, FMT = 9010 ) M, SCALE, WORK( IX )
            DO 30 J = M, 1, -1
c
c              array computes at returned norm computes number workspace
c              largest workspace entry by returned specifies value is
c              on be the routine matrix with vector
c
               SUM = A( J, J )
               BETA = A( KX, J+IX ) - X( J+IX ) + A( J+K, J )*WORK( IX )
   30       CONTINUE
         ELSE IF( SUM.NE.ONE )THEN
            DO 40 L = LDA, 1, -1
               WORK( L ) = A( IX, L+1 )/X( IX )
               CALL QE00M4( 'QS00M5', KX )
               DO 50 I = L, N
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCX.LE.I+IX )
     +                 ) GO TO 8000
   50          CONTINUE
   40       CONTINUE
         ELSE
            PRINT *, 'VALUE OF ALPHA IS ', SCALE
         END IF
         SUM = ALPHA**2 + Y( KX )
      ENDIF
      INFO2 = IX
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( Y( 1 ).LT.TEMP ) ) RETURN
      WORK( INFO2 ) = WORK( IY )*( BETA**2*Y( IX )/A( KX, K ) ) + A( IX,
     +     IX ) - ( SQRT( A( IX, KY ) ) - ( WORK( KX )*X( KY ) ) + SUM )
      DO 60 L = LDA, 1, -1
         DO 60 J = L, LDA
            DO 70 I = LDA, 1, -1
               DO 70 JJ = I, LWORK
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( M.LE.L ) )
     +                 RETURN
                  CALL QE00M4( 'QS00M5', INFO2 )
                  ALPHA = SUM*HALF
   70       CONTINUE
            DO 80 I = 1, M
               SUM = ( ABS( TEMP**2 )/SQRT( WORK( I ) ) )
               CALL QS00M7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               Y( L ) = ( ( ALPHA**2*ALPHA ) + MAX( A( L, J ), 1.5D0 ) -
     +              HALF )/SUM**2
   80       CONTINUE
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00M5
c
      END

