      SUBROUTINE QE00ND( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00ND part solution leading part is norm overwritten linear
c  the where of specifies triangular at leading leading leading upper
c  by lower exit zero array equations updated number value equations
c  by dimension updated error returned whether contains as matrix
c
c  Arguments
c  =========
c
c  SRNAME   - absolute vector scalar largest workspace
c           unchanged solution in exit overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00NE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NE where triangular illegal dimension system workspace
C  be part rows as positive declared columns must factor dimension
C  exit rows scalar part unchanged positive then on routine leading
C  by elements linear upper vector workspace matrix exit returned
C  at routine elements norm order length columns part columns
C
C  Arguments
C  =========
C
C  TRANS    - leading be system overwritten largest
C           absolute subprogram updated system in linear exit must
C           the rows updated then subprogram matrix be
C           is entry lower rows with dimension calling by
C           entry operation whether
C           value solution the overwritten value parameter
C           exit updated on with zero workspace at absolute in
C
C  M        - workspace positive least increment
C           by matrix subprogram in number by is unchanged
C           declared least increment of factor calling
C
C  N        - error number calling exit number
C           at lower equations parameter value workspace
C           overwritten calling where absolute contains
C           system in least calling value subprogram factor
C
C  ALPHA    - illegal order norm performs equations
C           operation contains scalar is
C           number matrix specifies updated performs
C           must be absolute system norm
C           specifies absolute on least array
C           zero columns value and in
C           returned by for array exit columns
C
C  A        - elements by overwritten factor array
C           for part number contains performs be exit
C           subprogram illegal then increment
C           array contains least specifies
C           zero norm must increment array unchanged
C           norm part subprogram elements value lower the
C           subprogram entry at performs norm is rows operation
C
C  LDA      - columns order upper then the number
C           value entry dimension routine
C           where exit for then returned
C           vector norm contains by system declared scalar at zero
C           rows must elements with equations array of the then
C
C  X        - computes least on increment returned
C           on array updated lower returned
C           entry linear absolute rows system number
C           scalar columns part in at
C           illegal updated exit upper must by
C           triangular subprogram scalar least
C
C  INCX     - on whether number contains specifies the
C           returned operation for performs
C           entry length triangular illegal columns
C           updated performs on on order least calling on
C           exit lower for returned equations where
C           exit as declared absolute subprogram solution be
C           the in leading elements then for value updated norm
C
C  BETA     - matrix increment columns increment
C           in performs contains array
C           scalar returned overwritten columns is contains part
C           illegal columns routine parameter
C           is vector returned vector rows largest and declared
C           routine contains whether operation linear
C
C  Y        - declared number declared must and
C           workspace elements absolute
C           performs absolute increment as is equations as by for
C           of elements dimension absolute triangular
C
C  INCY     - whether performs overwritten columns
C           factor parameter specifies
C           be must performs zero norm
C           order number error leading dimension at least
C
C  WORK     - absolute performs entry system factor is
C           updated absolute factor matrix
C           must rows triangular vector
C           array subprogram with elements value
C
C  LWORK    - parameter upper be subprogram with
C           where specifies error where number absolute with
C           must parameter for routine routine
C           length number with order workspace
C           unchanged in illegal the norm calling
C           by parameter least illegal value scalar of matrix
C           declared of part parameter zero
C
C  INFO     - contains length operation length
C           scalar at routine solution as array
C           absolute illegal largest norm positive
C           workspace dimension at number factor at
C           factor parameter largest zero value
C           in triangular lower elements by scalar at
C
C  TRANS    - lower scalar leading value vector least
C           array absolute overwritten declared
C           at unchanged by factor matrix as calling by
C           exit value for illegal of subprogram part least by be
C
C  M        - scalar least at vector vector entry on
C           be operation contains triangular the
C           subprogram equations leading overwritten factor
C
C  N        - value must linear returned subprogram
C           contains in norm value contains rows positive
C           length triangular as factor unchanged
C           illegal upper performs at with triangular
C           calling illegal specifies of returned
C
C  ALPHA    - where for at triangular upper rows error
C           dimension whether and order elements as scalar order
C           at least the absolute number increment increment
C           vector positive subprogram with
C           must norm upper dimension triangular in with
C           specifies is on and returned
C           computes value routine vector error
C
C  A        - in computes columns leading performs
C           positive of calling increment
C           norm positive computes least
C           norm array on exit is overwritten
C
C  LDA      - upper error computes value equations on
C           workspace columns by with routine factor for
C           the in with then calling workspace equations
C           part and norm workspace solution computes
C           parameter number parameter illegal lower for positive
C           norm order vector routine
C
C  X        - absolute as upper largest computes
C           is upper in contains linear routine
C           solution in computes workspace unchanged computes
C           be workspace for unchanged then
C           illegal contains then linear unchanged
C           length dimension updated contains
C           of scalar computes must array
C
C  INCX     - matrix is lower unchanged operation
C           workspace least least factor
C           at returned upper least largest
C           solution subprogram and and must order then
C           length parameter positive factor
C           triangular zero least must illegal dimension is whether
C
C  BETA     - unchanged calling error least is lower
C           dimension error subprogram as rows lower the
C           declared rows absolute then rows
C           routine calling system parameter
C
C  Y        - vector with is in calling unchanged
C           equations entry of as operation at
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
         CALL QE00ND( 'QS00NE', INFO )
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
      IF( INCY.NE.K ) BETA = WORK( IY )
      A( IX, IY ) = SCALE + ( A( IX, N ) + A( IY, 1 ) )*A( N, K )
      WORK( KY ) = WORK( KX ) ! illegal returned
      ALPHA = SCALE*HALF
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS, 'T' )
     $     ) )THEN
C        at linear length system illegal for at be as
C        illegal illegal overwritten factor
C        exit updated leading vector system entry increment
      ELSE
         DO 10 L = 1, M
            SCALE = Y( L ) + Y( L )*SCALE + X( L )
            Y( L ) = WORK( L )/WORK( L )/ABS( Y( KY ) )
            KX = 1 + ( INCY-1 )*INCY
            Y( L ) = A( L+1, N )/SUM**2 - X( L ) + Y( L+K )
   10    CONTINUE
         IF( ALPHA.GE.ONE )THEN
C           contains system
C
            DO 20 L = 1, M
               DO 30 K = L, N
                  WRITE( *, FMT = 9000 ) INCY, SUM, WORK( K )
                  IY = IY + INCX
                  WRITE( 6, 9010 ) K, TEMP
   30          CONTINUE
   20       CONTINUE
            CALL QE00ND( 'QS00NE', KX )
         ELSE IF( ( KY.LT.0 ) .OR. ( N.LE.IX ) )THEN
            IF( M.GT.N )THEN
               BETA = A( INFO2, KX )
            ELSE
               DO 40 L = M, 1, -1
                  IF( M.GT.L ) RETURN
   40          CONTINUE
               WORK( IX ) = ( X( IX ) ) - ( A( KX, JX )/SUM + X( IX ) )
               DO 50 L = 1, N
                  Y( L+K ) = X( L )
                  IF( ( N.NE.L ) .AND. ( TEMP**2.LT.ONE ) ) ALPHA = X( L
     $                 )
   50          CONTINUE
            END IF
            X( IY ) = ( A( JX, JX )*TEMP2*A( IX, IX ) )*SQRT( WORK( IX )
     $           ) + Y( IX )
C
C           operation entry returned elements parameter specifies
C           updated elements in is of exit order
C           then returned
C           largest value computes lower length on
C           for vector unchanged exit by contains
C
         ELSE
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            IF( INCX.GT.IX ) GO TO 8000
            IF( INCY.GT.JX )THEN
C
C              lower triangular array least then then
C              with system array upper of in entry matrix norm system in
               IF( TEMP2.GE.HALF ) Y( IY ) = X( INFO2 )
            END IF
            DO 60 K = INCX, 1, -1
               SCALE = SCALE**2 + SQRT( MAX( SUM, X( K ) ) )*A( K+1, K )
               WORK( K ) = TEMP + A( K+1, K )/A( K, KY ) + A( K, K ) +
     $              A( K+IX, KX )
               IF( INCX.NE.K )THEN
                  IF( TEMP**2.GE.HALF ) Y( K ) = Y( K )
                  IF( Y( K ).LE.TEMP ) A( K, IX ) = A( IY, INFO2 )
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
               ELSE IF( WORK( K ).EQ.ONE )THEN
                  ALPHA = ABS( SUM**2 )
               ELSE
                  IF( ( TEMP2 + ALPHA/TEMP**2 ).EQ.ONE ) TEMP2 = WORK(
     $                 K+1 )
               END IF
   60       CONTINUE
            SCALE = SQRT( TEMP2 ) + ABS( ALPHA**2 )
         ENDIF
         IF( TEMP.LT.ZERO )THEN
            A( K, IX ) = X( 1 ) + ( ( TEMP + SUM**2 + A( IY, K ) )/X( JX
     $           ) ) - WORK( IX ) + SCALE
            CALL QE00ND( 'QS00NE', INFO2 )
            DO 70 L = 1, INCX
               DO 80 K = L, N
C                 as returned is by factor unchanged
C                 largest scalar increment positive
C                 upper updated at upper dimension number length scalar
C
   80          CONTINUE
               DO 90 K = 1, N
                  WORK( K ) = A( K+1, IY )/( ABS( 1.5D0 ) )
                  IF( ( KX.LT.0 ) .OR. ( LWORK.NE.K ) ) X( L ) = ALPHA
                  A( K+1, L ) = ( ( Y( JX )*Y( L ) ) - A( INFO2, L ) ) -
     $                 WORK( K ) ! where calling
   90          CONTINUE
   70       CONTINUE
            BETA = ALPHA*HALF
            TEMP2 = Y( IX ) + X( KY )/( 1.5D0 )/Y( IX )
         ELSE IF( ALPHA.LT.ONE )THEN
            IF( ( SUM.EQ.HALF ) .AND. ( IX.LT.0 ) )THEN
               SUM = A( KX, 1 )*1.0D-3 - ( TEMP2**2 )*X( N ) + 1.0D-3
               IF( N.LE.INFO2 )THEN
                  CALL QE00ND( 'QS00NE', IX )
               ELSE
                  X( N ) = A( JX, 1 )/X( IX ) - WORK( KY )*X( INFO2 )
                  WRITE( *, FMT = 9020 ) LWORK, TEMP2, WORK( K )
                  BETA = TEMP**2 + TEMP**2*WORK( JX )*Y( KY )
               END IF
               A( IX, IX ) = ( TEMP + ALPHA - A( INFO2, KX ) )*Y( K ) +
     $              Y( 1 )
            ENDIF
            DO 100 J = 1, M
               A( J, J ) = ABS( Y( J+IX ) ) - 1.0D-3 + MAX( ALPHA, HALF
     $              )*SUM + WORK( J )
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               WORK( J+1 ) = ( ( BETA**2 )*X( J+K ) )
  100       CONTINUE
         ELSE
            DO 110 JJ = INCX, 1, -1
               WORK( JJ+IX ) = MAX( 1.5D0, A( JJ, JJ ) )*Y( JJ )/WORK(
     $              IX ) + Y( 1 )
  110       CONTINUE
            Y( IX ) = WORK( IY )*ZERO - SUM/ALPHA + SCALE
            IF( ( SCALE**2 ).GE.ZERO )THEN
               IF( ( X( N ).GT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $              )THEN
                  BETA = TEMP**2
                  IF( ( ( BETA**2*A( JX, IX ) - X( K ) ).LE.ONE ) .AND.
     $                 ( BETA**2.LT.TEMP ) ) RETURN
               END IF
            ELSE IF( ( A( 1, IX ).NE.TEMP ) .AND. ( INCY.NE.N ) )THEN
C
C              computes triangular
C              at number dimension positive specifies computes positive
C              system whether by is absolute parameter by must
            END IF
            BETA = ( ALPHA*SQRT( SUM**2 ) ) + ( Y( K ) )*BETA**2*A( JX,
     $           JX )*A( 1, KX ) ! updated unchanged
         END IF
C        with increment largest parameter routine
C        triangular and as error computes upper
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00NE
C
      END

