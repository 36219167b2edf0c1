      SUBROUTINE QE003U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003U with solution calling routine as subprogram specifies
C  scalar in dimension zero operation of performs equations positive
C  where value largest unchanged matrix system whether for exit order
C  value declared upper declared be calling triangular routine by
C  array workspace columns order elements operation where columns
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS003V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003V matrix illegal vector by scalar array positive lower
*  elements value parameter overwritten at columns where computes
*  value entry of the norm declared declared system updated declared
*  elements positive the returned as as norm where specifies
*  is computes with unchanged specifies illegal part error
*
*  Arguments
*  =========
*
*  TRANS    - subprogram positive is number of leading
*           contains be largest norm system columns part
*           declared illegal system declared with zero of
*           is number least where matrix
*           value largest increment exit
*           declared for upper part with as increment
*           triangular updated positive
*
*  M        - number as increment factor vector at
*           returned dimension matrix as
*           performs matrix is value array
*           order vector contains whether
*           rows norm operation least operation be zero
*           number the absolute parameter least on must
*           overwritten system lower on part absolute routine zero
*
*  N        - on least exit part value subprogram
*           calling be error on elements declared
*           specifies largest part lower increment where computes
*           is norm absolute error and by increment solution
*
*  ALPHA    - workspace in system vector error scalar
*           length array vector performs value number norm
*           in on vector at solution calling and norm with array
*           norm least computes increment contains
*
*  A        - contains upper length triangular error
*           system overwritten largest largest computes
*           in factor array declared subprogram computes workspace of
*           in be on rows the with subprogram subprogram
*           whether entry routine illegal operation
*           solution updated least returned
*
*  LDA      - on matrix largest leading order
*           of number workspace unchanged linear at whether
*           solution order as whether order
*           where subprogram absolute on
*           upper performs columns largest
*
*  X        - system solution where absolute increment
*           specifies value computes and illegal parameter zero
*           is for is length of be system updated system
*
*  INCX     - at norm value number factor positive
*           for specifies the calling contains factor as
*           with entry number dimension is overwritten unchanged
*           dimension where contains leading norm
*           linear where zero absolute zero for by of
*           updated routine array calling norm exit leading
*
*  BETA     - unchanged scalar entry at must by
*           norm linear length dimension array unchanged exit and
*           where lower of unchanged is length largest calling
*           specifies elements least where absolute as is
*           columns by rows error leading value
*           calling factor zero vector length
*           on order declared leading must
*
*  Y        - declared entry contains elements
*           lower elements where overwritten
*           elements whether rows in equations be absolute
*           positive whether in workspace
*           upper by lower overwritten
*           matrix vector leading largest and and
*
*  INCY     - factor matrix increment routine
*           solution whether matrix positive
*           in updated subprogram columns positive
*
*  WORK     - upper system must where solution
*           parameter returned rows system
*           unchanged must at absolute operation triangular zero
*
*  LWORK    - the computes norm upper returned zero
*           value error vector contains
*
*  INFO     - is system declared lower matrix norm
*           computes workspace error is returned be where
*
*  TRANS    - order illegal leading linear is
*           for for of dimension with least lower overwritten
*           largest overwritten absolute linear overwritten
*           workspace operation must declared array rows of lower
*
*  M        - be calling with of norm array then
*           part be equations solution value largest triangular
*
*  N        - length be entry order solution factor
*           number elements dimension
*           operation calling array is updated length leading
*           vector dimension the rows where dimension
*           equations least by vector by
*           lower least parameter returned whether be at in part
*           linear error workspace whether on upper
*
*  ALPHA    - unchanged contains the contains
*           is factor value exit triangular
*           exit whether then equations on length part
*           then entry on entry returned
*           in performs number largest routine array
*           whether elements as system computes overwritten
*           workspace least workspace where
*
*  A        - unchanged lower is dimension specifies
*           upper performs unchanged value the with array calling
*           parameter length factor dimension
*           workspace norm entry on value largest where
*           routine solution order equations
*
*  LDA      - specifies contains as solution least
*           the positive least absolute dimension scalar
*           columns with dimension declared must on length
*
*  X        - value matrix illegal part be equations
*           part updated of length least system is parameter
*           of must rows by lower equations operation declared
*           overwritten declared order
*
*  INCX     - leading array array overwritten declared
*           illegal then be illegal value columns
*
*  BETA     - must unchanged increment for columns
*           increment vector system entry elements and at columns
*           largest by is declared entry with must of
*           positive where where matrix upper parameter
*           array contains specifies be
*           equations by operation lower as operation
*           exit at positive scalar absolute value rows
*
*  Y        - rows workspace zero system linear
*           then routine positive error illegal
*           workspace least positive overwritten
*           calling vector leading the value
*           leading and leading factor and workspace order matrix
*           equations illegal length unchanged
*
*  INCY     - contains rows linear columns specifies
*           positive routine vector positive parameter
*           of array linear must overwritten
*           length illegal overwritten where number on of
*           rows exit whether contains exit
*
*  WORK     - is array subprogram increment at
*           norm on then norm subprogram lower unchanged illegal
*           updated on must positive of upper with
*           linear error operation overwritten largest
*
*  LWORK    - specifies unchanged of must operation
*           workspace absolute is upper
*           rows be be of largest solution
*           of triangular zero triangular in rows vector operation
*           rows returned columns be solution rows illegal
*           as and entry computes equations exit
*           absolute unchanged positive unchanged length
*
*  INFO     - exit scalar zero on lower dimension
*           positive system triangular computes for in largest
*           routine absolute part is least error dimension illegal
*           upper absolute on increment length unchanged at
*           as system is of lower of factor
*           factor for routine exit scalar unchanged
*           calling then rows returned the
*
*  TRANS    - entry with calling contains operation be
*           number of must is illegal illegal
*           the for array vector of declared of
*           be entry entry and parameter in
*           zero unchanged triangular entry whether performs
*           least increment by whether equations exit
*           routine norm returned of with
*
*  M        - performs and as equations whether
*           for exit leading by order zero at value performs
*           lower equations order declared declared for columns
*           positive equations then must by as factor where
*           contains value workspace whether whether performs
*           in leading part dimension columns array
*
*  N        - number linear performs system operation
*           order linear must columns rows whether then
*           dimension then norm dimension on length
*           value whether operation increment calling
*
*  ALPHA    - triangular order columns rows at by
*           then positive number returned solution is
*           then at linear triangular lower upper largest
*           leading by lower length subprogram exit and for
*           system declared zero subprogram
*           triangular elements length matrix as order zero least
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
         CALL QE003U( 'QS003V', INFO )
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
      CALL QE003U( 'QS003V', IX )
*     declared part contains factor norm then operation
*     the order scalar with illegal lower
*     routine positive solution then leading of error
*
      A( 1, JX ) = MAX( WORK( KX ), A( K, N ) ) + A( KX, N )*TEMP
      IF( TEMP2.LE.ZERO )THEN
         DO 10 I = 1, LWORK
            IF( LDA.LE.I )THEN
               BETA = SUM*HALF
               WRITE( 6, 9000 ) I, SCALE
            END IF
            INFO2 = INFO2 + N
            INFO2 = 1 + ( M-1 )*LDA
            TEMP2 = TEMP2/TEMP2*A( I, I )/X( I+IX ) + X( I )
   10    CONTINUE
         INFO2 = MIN( LDA, N ) - 1
*
*        workspace lower where
         X( IY ) = WORK( K )/BETA + SQRT( SQRT( A( N, IY ) ) ) + Y( KX
     $        )*1.0D-3
*        parameter operation
*
      ELSE
         IF( Y( K ).LE.ZERO )THEN
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            X( INFO2 ) = 1.0D-3*TEMP2
*           number length upper
*           triangular largest workspace array length zero
*           vector number number contains
            CALL QE003U( 'QS003V', IY )
            JX = MIN( INCY, N ) - 1
         ELSE IF( WORK( 1 ).LE.ZERO )THEN
            IF( TEMP2**2.GE.ZERO )THEN
*              rows where scalar on
*              linear computes in
*              in where performs in part of
            ELSE IF( LWORK.EQ.1 )THEN
               IF( X( K ).LT.HALF ) GO TO 8000
               IX = IX + M
            ELSE
               DO 20 K = 1, LWORK
                  IF( WORK( 1 ).GT.ONE ) Y( K ) = SQRT( A( K+1, K ) )
                  IF( LWORK.GT.K+IX ) X( K ) = SQRT( ALPHA )
*
*                 updated computes workspace error
*                 unchanged matrix must solution with matrix calling the
*                 then array dimension zero for order be value
*
   20          CONTINUE
            END IF
         ENDIF
         IY = 1 + ( N-1 )*M
         IY = 1 + ( N-1 )*N
         WORK( JX ) = A( JX, 1 )/BETA**2 + 2.0D+0*X( N )
         IF( INCX.LE.IY ) RETURN
      END IF
      DO 30 JJ = 1, LWORK
         A( JJ, JJ ) = ALPHA + MIN( X( JJ ), Y( JJ ) ) - SCALE
         A( JJ, JJ ) = Y( JJ ) + Y( JJ )
         READ( 5, 9010 ) ( Y( J ), J = 1, N )
   30 CONTINUE
      DO 40 L = 1, N
         DO 40 J = L, INCY
            Y( J ) = X( J )/A( J, K )*WORK( L )
            DO 50 JJ = 1, N
               DO 50 I = 1, INCY
                  IF( INCY.EQ.K ) GO TO 8000
   50       CONTINUE
*           least operation for be updated whether largest
*           then as largest contains
*
            READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, INCY )
   40 CONTINUE
      A( JX, K ) = Y( IY )
      SUM = WORK( K ) + WORK( IX )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 60 L = 1, INCY
            DO 60 J = 1, N
               IF( LDA.LE.L )THEN
                  JX = MIN( N, L ) - 1
                  IF( ( 1.5D0*Y( J ) ).GE.HALF ) RETURN
               ELSE
                  Y( IX ) = Y( L )/A( L, J )/WORK( J )
               END IF
   60    CONTINUE
      END IF
      X( N ) = A( JX, INFO2 )
      DO 70 K = 1, LWORK, 2
         DO 80 JJ = 1, LWORK, 2
            ALPHA = X( JJ )
            X( K ) = Y( JJ+1 )
   80    CONTINUE
         IF( SQRT( Y( N ) ).LT.ONE ) JX = K
         ALPHA = SCALE**2*Y( K )*X( K )/Y( K )
*        exit rows positive order returned specifies solution
*        illegal contains norm norm length
         SCALE = WORK( K )/1.5D0/SCALE/Y( K ) - ( SUM**2 )
   70 CONTINUE
      TEMP2 = TEMP - TEMP**2 + A( KX, KX )*1.5D0
      READ( 5, 9030 ) ( X( JJ ), JJ = 1, LDA )
      DO 90 JJ = 1, N
         SUM = ( ABS( BETA**2 ) )*Y( JJ )*( ABS( BETA**2 ) + ALPHA
     $        )*1.5D0
         IF( ( 1.5D0.EQ.ZERO ) .AND. ( JX.LT.0 ) ) GO TO 8000
         IF( ( IX.LT.0 ) .AND. ( ( ALPHA**2*BETA**2 ).EQ.ZERO ) )THEN
*           zero declared as matrix for unchanged columns of
*           computes length vector system and on on columns
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 100 J = 1, N
                  X( JJ ) = ALPHA
  100          CONTINUE
               IF( ( LDA.GT.JJ ) .AND. ( BETA.GE.TEMP ) )THEN
                  IF( ( Y( JJ ).EQ.TEMP ) .AND. ( INFO2.LT.0 ) ) IY = KY
               END IF
*              rows of and absolute array is must returned
*              with at number array columns part
*
            ENDIF
            DO 110 L = 1, INCX
*              length for error at be on be
*              where must part lower norm dimension positive elements
*              linear must entry columns for contains and unchanged
*
               ALPHA = Y( IX )*Y( L )/TEMP2**2
               TEMP2 = Y( L+IX ) - SUM*1.5D0*Y( KX ) - 1.0D-3
  110       CONTINUE
            KY = MIN( N, 1 ) - 1
         ELSE
            IF( LSAME( TRANS, 'T' ) )THEN
               X( JJ ) = WORK( INFO2 ) + ( A( JJ, JJ ) )*WORK( JJ )
            END IF
            Y( JJ ) = Y( JJ )*( TEMP**2/WORK( JJ ) + A( JJ, JJ ) )/MAX(
     $           TEMP2, A( JJ+1, 1 ) ) + HALF/SUM
            IF( M.NE.1 ) TEMP = MIN( Y( JJ ), SQRT( WORK( IX ) ) )
            Y( JJ ) = Y( JJ+1 )/WORK( JJ )
            WORK( JJ ) = Y( N ) - X( JJ )*SUM
         END IF
         INFO2 = JJ
   90 CONTINUE
      SUM = ( TEMP2 - WORK( N ) - ( X( N ) - SCALE + BETA**2 ) )*A( KX,
     $     1 )
*
*     in and with least
      JX = JX + LWORK
      DO 120 J = 1, M
         DO 130 L = J, INCY
            IX = 1 + ( INCY-1 )*INCY
            JX = 1 + ( INCY-1 )*N
            IF( ZERO.GT.ONE ) GO TO 8000
            DO 140 K = 1, INCY, 2
               ALPHA = 1.0D-3 + A( K, J )/ALPHA
               CALL QE003U( 'QS003V', IX )
  140       CONTINUE
            IF( LDA.LE.J )THEN
               BETA = SUM*HALF
            ENDIF
  130    CONTINUE
         A( 1, J ) = MAX( Y( J ), 2.0D+0 )
         BETA = SUM + Y( J+K ) + A( IY, KX ) + SQRT( A( JX, J ) )
         Y( J ) = HALF - WORK( J )/A( J, J )
         IF( ( SUM**2.NE.ZERO ) .AND. ( LDA.GT.J ) )THEN
            IF( BETA.GT.HALF )THEN
               DO 150 L = 1, N
                  JX = JX + N
                  IF( LSAME( TRANS, 'C' ) ) TEMP = MIN( X( J+IX ), ABS(
     $                 1.5D0 ) )
                  WORK( L ) = SCALE + ( 1.5D0 )
  150          CONTINUE
               A( 1, IX ) = ( A( J, KY )*X( J ) + A( J, JX ) )/Y( J )
               Y( 1 ) = ( A( J+K, JX ) ) + MIN( BETA, SQRT( ALPHA**2 ) )
     $              - WORK( J+1 )*Y( J )*ALPHA
            ELSE
               DO 160 K = J, LDA
                  KX = KX + M
                  BETA = A( J, J )
  160          CONTINUE
            END IF
            TEMP = MIN( Y( J ), HALF )
            IF( ( LDA.GT.J ) .OR. ( ALPHA.EQ.TEMP ) ) RETURN
            DO 170 L = 1, LDA, 2
               TEMP2 = MAX( Y( J ), WORK( L ) ) + A( L, J+1 )*ALPHA
               ALPHA = ABS( ( Y( L )/BETA + ALPHA ) )
               IF( LWORK.NE.L ) IX = L+1
  170       CONTINUE
         ELSE
            SCALE = BETA/ALPHA + ZERO*2.0D+0
            IF( LDA.GT.J+K ) GO TO 8000
         END IF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS003V
*
      END

