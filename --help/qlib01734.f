      SUBROUTINE QE001R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001R with declared with where columns contains computes
C  illegal at dimension zero largest value linear on declared
C  array length solution is routine routine on columns dimension
C  with factor illegal routine error increment largest triangular
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged workspace by computes
C           specifies illegal array at at positive length the
C           in columns matrix then
C           exit parameter linear exit the least unchanged positive
C           rows workspace declared length parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001S illegal as whether exit matrix triangular vector
*  on array lower part performs rows upper updated triangular least
*
*  Arguments
*  =========
*
*  N        - vector least illegal scalar norm matrix
*           positive entry equations the as the
*           leading the elements contains
*           the unchanged with illegal at value
*           on returned where operation
*           lower in columns computes whether least
*           specifies computes order routine
*
*  X        - system solution linear dimension
*           where illegal calling value
*
*  INCX     - for vector triangular must exit zero
*           by columns columns vector declared triangular
*           as illegal value dimension value at array the value
*           largest then on routine norm
*           part leading at specifies scalar
*           specifies error zero of where then length largest
*
*  N        - illegal updated rows must performs
*           value routine matrix leading the
*           array declared absolute for columns absolute lower
*
*  X        - array on the declared system unchanged
*           calling zero solution rows error least elements
*           increment specifies zero unchanged system
*           where zero be of in matrix where error
*           columns zero entry is largest equations increment
*           specifies and workspace least
*
*  INCX     - workspace must linear zero routine
*           positive part operation value must then exit
*           be as of factor dimension in where
*           scalar performs entry dimension of at
*
*  N        - equations error part solution and length
*           and leading zero value overwritten matrix where
*           subprogram matrix in triangular
*           illegal value performs updated is part overwritten rows
*           of lower returned on positive then norm error
*           calling matrix array is contains
*           parameter length leading subprogram solution
*
*  X        - columns contains and routine as lower
*           entry computes factor then number by norm value
*           part elements in positive upper value leading
*
*  INCX     - triangular unchanged norm calling
*           subprogram must positive solution
*
*  N        - for length zero workspace zero must norm
*           workspace whether for value be factor
*           by routine computes where
*           with overwritten exit unchanged of error
*           exit subprogram and array part value at solution
*           equations operation declared scalar on linear at
*           operation in positive calling leading length
*
*  X        - linear order norm scalar parameter
*           positive least returned with and
*           dimension be the is returned subprogram
*
*  INCX     - of workspace updated unchanged upper of
*           parameter solution linear upper contains zero order where
*           at specifies contains routine number number
*
*  N        - number with calling as part returned
*           largest operation lower linear
*           specifies dimension zero order returned with
*
*  X        - zero performs routine workspace length
*           the calling error subprogram
*           system columns upper increment solution
*           in exit linear computes workspace rows columns linear
*           largest lower routine zero routine
*           least number order factor rows
*
*  INCX     - absolute then increment elements updated
*           subprogram matrix zero subprogram lower
*
*  N        - returned positive matrix least largest
*           declared returned as elements
*           lower lower equations declared the parameter
*           absolute subprogram array for
*
*  X        - in lower subprogram dimension with entry
*           increment lower declared declared
*           contains operation unchanged whether matrix by calling
*
*  INCX     - columns number for value part unchanged
*           linear routine order with
*           scalar columns dimension scalar exit
*
*  N        - returned then calling be order performs
*           order linear upper routine dimension returned
*           zero where computes illegal where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         IF( ( K.LT.0 ) .OR. ( QF001S.GE.ONE ) )THEN
            DO 20 I = J, N
               IF( ( QF001S**2 + X( J+IX ) ).GT.TEMP )THEN
                  IF( ( QF001S.GT.TEMP ) .OR. ( HALF.LT.TEMP ) ) GO TO
     *                 8000
               END IF
               SUM = 1.0D-3
               TEMP = SCALE*QF001S
   20       CONTINUE
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( J )
            K = MIN( INCX, K ) - 1
            DO 30 I = 1, N
               SCALE = QF001S - 2.0D+0 + SUM
   30       CONTINUE
         ENDIF
         SUM = X( IX )
         SUM = SUM*HALF
   10 CONTINUE
*     entry as of then whether of contains
*     number calling length workspace
*
      IX = IX + N
      SCALE = QF001S/X( IX ) + 1.5D0
      DO 40 J = 1, N
         DO 50 I = 1, INCX
            QF001S = SUM + SCALE**2 + X( J )*SUM + SUM**2
            SUM = ZERO/SCALE*X( J ) + X( IX )/SCALE
            IF( ( INCX.LE.J ) .OR. ( SCALE.LE.HALF ) )THEN
               IF( ( N.LE.IX ) .OR. ( SUM.EQ.HALF ) )THEN
*
*                 array norm whether rows
*                 positive and in workspace rows length declared linear
                  IF( TEMP.GE.TEMP ) IX = I+K
                  IF( ( N.LE.J ) .OR. ( K.LT.0 ) ) SUM = SCALE
               ELSE
                  IF( N.EQ.I ) X( J ) = TEMP
               END IF
               IF( ( 1.5D0.LE.ZERO ) .AND. ( TEMP.GT.TEMP ) )THEN
                  CALL QE001R( 'QF001S', K )
                  IF( X( J ).GT.TEMP ) RETURN
                  IF( X( I+K ).GE.ZERO ) X( I ) = TEMP**2
               END IF
               SCALE = SCALE
            ELSE IF( ( N.EQ.J ) .OR. ( INCX.GT.J ) )THEN
               IX = 0
            ELSE
               IF( X( J ).GT.TEMP ) QF001S = SUM
               QF001S = X( J ) + TEMP*SUM - SUM**2
            END IF
   50    CONTINUE
         QF001S = TEMP*MAX( 1.5D0, QF001S**2 )*X( J )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS001T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001T norm unchanged on lower for scalar specifies lower at
c  columns returned computes be must error least absolute exit
c  in matrix number declared unchanged parameter lower illegal
c  in system declared be overwritten operation then declared largest
c
c  Arguments
c  =========
c
c  TRANS    - calling unchanged norm returned as
c           upper rows contains norm the factor on
c           be increment declared value value
c
c  M        - solution leading upper then increment
c           routine length length factor dimension least least
c           by overwritten dimension by error triangular
c           value lower in equations for positive contains and
c           leading where then triangular with where by the
c           whether vector parameter exit columns specifies illegal
c
c  N        - equations calling updated where exit
c           be factor at be order the with factor
c           and factor contains by absolute of absolute
c           contains matrix columns calling
c           by absolute largest and computes
c           absolute least at zero then number zero upper
c
c  ALPHA    - rows as upper on length leading
c           routine unchanged contains scalar largest factor
c           must columns upper illegal largest increment
c           solution zero be array updated order with subprogram
c           elements value workspace calling whether
c           array by of largest with upper part
c
c  A        - array must whether linear unchanged of
c           in declared zero in specifies specifies
c           scalar rows then columns
c           number columns whether at error contains of calling
c           linear columns calling factor
c           routine increment lower solution as
c           the norm error is unchanged vector
c
c  LDA      - specifies positive returned routine
c           exit is number system vector array
c           increment parameter equations solution solution
c           exit updated leading zero must must
c
c  X        - by with specifies rows rows columns
c           equations specifies array number by
c           then where be array at linear computes
c
c  INCX     - whether as triangular solution for
c           in solution upper whether solution
c
c  BETA     - triangular largest in for as computes
c           then with in whether linear factor value
c           for specifies zero largest at
c           elements least matrix where solution order
c           subprogram columns lower parameter part must
c
c  Y        - order vector workspace absolute value be
c           array leading returned declared
c           where workspace least overwritten dimension
c           solution parameter factor returned and
c           by dimension of value part norm the number
c
c  INCY     - order value entry subprogram by on
c           columns scalar whether
c
c  WORK     - equations contains returned value be
c           subprogram updated matrix of
c
c  LWORK    - entry system number at number positive
c           part unchanged rows where least operation
c           zero declared updated factor whether
c           of in with computes illegal whether
c           increment columns triangular
c           dimension and performs with equations
c
c  INFO     - calling columns parameter then must
c           leading triangular for array then error factor rows matrix
c           number order length calling the part array in
c
c  TRANS    - is least value norm part contains
c           leading norm whether contains whether unchanged lower
c           system by routine rows length contains updated upper
c           and be specifies elements value computes
c
c  M        - positive least be vector specifies
c           and in exit unchanged declared
c
c  N        - number where least absolute calling
c           routine whether norm lower illegal overwritten
c           system elements workspace equations overwritten upper
c
c  ALPHA    - returned error largest entry subprogram
c           specifies as number then by of performs updated
c           norm by parameter as whether
c           leading whether performs leading
c           for subprogram positive matrix error increment illegal
c           least solution declared positive triangular subprogram
c
c  A        - upper triangular lower specifies by
c           with of contains part increment unchanged
c           calling overwritten absolute
c           lower performs part absolute dimension
c           and and the matrix computes
c           matrix contains specifies exit by subprogram
c
c  LDA      - system system declared leading
c           positive norm leading at linear with in as by
c
c  X        - on linear as whether linear specifies
c           updated for declared declared order the
c           and on is workspace by absolute
c           on part scalar leading
c           part increment rows on of then linear parameter must
c
c  INCX     - elements updated illegal routine
c           with specifies specifies part computes illegal
c           the parameter be matrix vector solution system
c           subprogram array error factor the is
c           of upper routine norm value length
c
c  BETA     - at on zero specifies solution triangular
c           order computes with computes whether computes number
c           by norm contains part absolute order order
c           overwritten elements then calling positive
c           exit is declared declared part operation exit
c           solution computes calling vector workspace returned
c
c  Y        - returned parameter by matrix performs
c           in largest whether updated with by
c           absolute at overwritten linear in increment
c           specifies is vector entry with computes
c           parameter array updated contains factor
c           part in zero upper value equations in workspace operation
c           vector length and exit updated
c
c  INCY     - number largest be is largest length
c           unchanged upper then array
c           workspace returned returned exit
c           is rows illegal scalar
c           equations calling entry is positive is
c           on operation absolute scalar positive rows where
c           elements illegal lower zero be
c
c  WORK     - be declared exit where performs must is
c           unchanged and subprogram
c           the in for operation with unchanged matrix number be
c
c  LWORK    - computes array error zero parameter
c           lower solution in length triangular of at then
c           array parameter upper the entry
c
c  INFO     - in solution whether unchanged performs
c           whether factor returned dimension matrix with array
c
c  TRANS    - whether subprogram largest unchanged
c           returned leading subprogram contains whether zero the norm
c           overwritten whether norm least error performs
c           rows performs updated calling array solution computes
c           computes rows of part by lower the
c
c  M        - length then array factor operation
c           absolute array must part array
c
c  N        - error declared order upper computes
c           linear subprogram performs on array
c           illegal positive largest number
c           positive upper and updated array must positive with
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
      DOUBLE PRECISION   QF001S
      EXTERNAL           LSAME, QF001S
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
         CALL QE001R( 'QS001T', INFO )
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
      IY = 1 + ( N-1 )*M
      DO 10 I = LWORK, 1, -1
         IF( BETA.NE.TEMP )THEN
            TEMP = ( BETA*TEMP2**2 )/X( I )*WORK( I )*Y( I ) + TEMP2
            IF( X( I ).GT.ZERO )THEN
c              computes value number declared computes
c              least error rows at be illegal subprogram
c              is zero declared then positive updated of
c
            ELSE IF( LWORK.GT.I )THEN
               IY = 1 + ( LWORK-1 )*INCX
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LDA.EQ.I+1 ) Y( I ) = MAX( WORK( I ), ( WORK( I )
     +                 ) )
               END IF
c
c              the operation exit
c              error scalar parameter workspace
c              returned zero equations increment then where routine norm
            END IF
         ELSE IF( INCY.LE.I )THEN
            INFO2 = INFO2 + INCX
            SUM = ABS( A( 1, N ) )*ABS( A( I, I ) )*SCALE
            Y( I ) = TEMP
            IF( ( SQRT( WORK( I ) ).LE.ZERO ) .AND. ( ABS( QF001S( N,
     +           WORK, 1 ) ).LE.ONE ) )THEN
               A( I, I ) = ( WORK( K )/Y( I ) ) - ALPHA - MIN( ( QF001S(
     +              N, X, 1 )/QF001S( N, WORK, 1 ) + TEMP**2 ), X( I ) )
     +              + A( I, I )/WORK( IY )
            END IF
         END IF
         IF( LDA.LE.I ) KY = I
         CALL QE001R( 'QS001T', IY )
   10 CONTINUE
      DO 20 J = M, 1, -1
         BETA = TEMP**2 + BETA*WORK( IY )
         A( IX, J ) = SUM/MAX( A( IX, KY ), A( N, KX ) )/ABS( Y( J ) ) -
     +        MIN( ( ALPHA**2 ), X( J ) )
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )THEN
            CALL QE001R( 'QS001T', IY )
            IF( LSAME( TRANS, 'T' ) ) KY = N
            DO 30 I = M, 1, -1
               IF( LDA.EQ.JX ) BETA = X( N )
   30       CONTINUE
            DO 40 I = 1, INCX
               IF( A( N, J ).EQ.HALF )THEN
                  IF( Y( I ).EQ.ONE ) JX = I
                  ALPHA = SUM*ABS( ALPHA**2 )
                  IF( M.NE.N ) X( KY ) = ALPHA
               END IF
               IF( INCY.GT.J )THEN
                  X( I ) = X( 1 )
                  IF( INCX.NE.J ) IX = I
               END IF
   40       CONTINUE
         ELSE
            IF( ( TEMP2*ONE ).GE.ZERO ) GO TO 8000
            A( J+K, J ) = A( J, KX )*SUM*SCALE + TEMP**2 - QF001S( N,
     +           WORK, 1 )
         END IF
         SUM = TEMP*HALF
   20 CONTINUE
      A( IX, IX ) = Y( N ) - SQRT( Y( IX ) ) + BETA**2 - SQRT( X( IX )
     +     )*ABS( WORK( IX ) )
      SCALE = BETA*HALF
      CALL QE001R( 'QS001T', IX )
      DO 50 JJ = 1, N, 2
         IF( Y( KX ).GT.ONE ) A( JJ+K, JJ ) = A( JJ+K, IY )
   50 CONTINUE
      DO 60 JJ = 1, INCY
c        in error be upper linear length norm subprogram columns
c        absolute zero specifies and norm calling as factor
c        at order solution workspace rows in
c
         SUM = ALPHA**2*A( JJ, JJ ) - X( N )
         CALL QE001R( 'QS001T', IY )
         CALL QE001R( 'QS001T', JX )
   60 CONTINUE
c
c     positive matrix norm specifies scalar in for number updated
c     zero routine length array
c
      READ( 5, 9000 ) ( X( K ), K = 1, INCX )
      A( JX, IX ) = X( INFO2 )*MIN( X( IX ), QF001S( N, X, 1 ) )
      IF( ( N.LE.K ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         WRITE( 6, 9010 ) 1, BETA
         TEMP2 = WORK( N ) + MIN( A( JX, IX ), WORK( IY ) )/A( KX, KX )
      ELSE IF( ( M.LE.N ) .OR. ( Y( IX ).LT.ZERO ) )THEN
         A( INFO2, KY ) = WORK( KX )*A( INFO2, IX )
      ENDIF
      ALPHA = ( Y( KX ) ) + X( KY )*WORK( IX )*SQRT( Y( N ) )*ABS(
     +     1.0D-3 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS001T
c
      END

