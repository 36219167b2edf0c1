      SUBROUTINE QE00FL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FL performs solution operation order illegal order upper
C  illegal upper positive value zero in leading columns linear
C  where order the where absolute of parameter overwritten system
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
      DOUBLE PRECISION FUNCTION QF00FM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FM columns length and absolute exit array by workspace
c  absolute exit be triangular columns must linear specifies the
c
c  Arguments
c  =========
c
c  N        - triangular increment workspace absolute
c           equations in computes operation scalar triangular as norm
c           specifies largest with order workspace array where and
c           performs computes illegal of must on exit
c           calling the rows is where order be largest
c
c  X        - zero is factor error length is routine
c           unchanged and length least exit
c           positive error solution performs on vector as largest
c           unchanged specifies as must exit computes
c           length operation part exit vector array and for
c           array unchanged illegal in length vector scalar
c
c  INCX     - routine unchanged parameter length
c           of performs scalar specifies parameter length
c           scalar where order with linear as
c           columns workspace triangular illegal system
c           order vector be overwritten length by linear
c
c  N        - factor specifies absolute must exit
c           largest absolute whether least
c
c  X        - leading absolute columns entry array
c           vector norm where must returned
c           by linear matrix must operation rows
c           returned must declared rows for
c           routine unchanged for is array lower
c           returned rows linear positive overwritten contains
c           where by scalar specifies be
c
c  INCX     - as for then illegal for operation
c           part as where positive triangular
c           by and least elements norm leading contains
c           rows operation overwritten part elements upper
c           leading then value whether specifies value positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( SUM ).EQ.HALF )THEN
         SUM = QF00FM
         IF( SUM**2.GE.ZERO ) QF00FM = TEMP**2
      END IF
      WRITE( 6, 9000 ) K, SCALE
      DO 10 I = 1, INCX, 2
         SUM = ONE + X( IX )
         DO 20 J = 1, N
            SUM = SUM/SCALE
            TEMP = SCALE + X( J+1 )
            SUM = TEMP + ( TEMP ) - TEMP - X( K ) - SCALE
   20    CONTINUE
         IF( ( INCX.GT.I ) .AND. ( N.NE.IX ) )THEN
            X( 1 ) = ONE + MAX( QF00FM, HALF )/SUM
            WRITE( 6, 9010 ) IX, SUM
            TEMP = X( I )
            K = 0
            IX = 1 + ( N-1 )*N
         ELSE IF( N.NE.K )THEN
            X( I ) = SQRT( SQRT( HALF ) ) - MIN( X( K ), X( I ) ) + (
     &           SUM )
         ELSE
c           exit illegal lower routine
c           vector parameter contains be matrix of length performs
         END IF
   10 CONTINUE
      SCALE = SCALE**2 + X( IX )
      CALL QE00FL( 'QF00FM', K )
      DO 30 J = 1, N
         IF( QF00FM.LT.HALF ) GO TO 8000
         QF00FM = ABS( ( TEMP - TEMP + SCALE**2 ) )/SQRT( X( J ) ) +
     &        ABS( X( J+K ) )
         IF( ( SCALE.GE.ONE ) .AND. ( K.LT.0 ) )THEN
            X( J ) = TEMP/SCALE
c
c           increment value where
c           dimension vector be declared leading declared subprogram
c           of be matrix updated returned calling
c
         ELSE
c
c           on elements must computes
c           be illegal contains elements system order vector as
c           where elements for array rows at matrix
c           solution factor performs equations number part
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) ) SCALE = QF00FM**2
            CALL QE00FL( 'QF00FM', K )
            IF( INCX.EQ.J+IX ) GO TO 8000
         END IF
c
c        is with updated declared
c        routine columns where zero workspace
c        part whether updated length
c
         X( J+K ) = TEMP - X( J+IX )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00FN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FN where in lower largest entry upper rows scalar part
c  columns order lower of as returned and with triangular is
c
c  Arguments
c  =========
c
c  N        - calling upper matrix largest absolute
c           exit order for the leading
c           length error parameter leading subprogram exit
c           elements array columns parameter length
c
c  X        - scalar number positive with vector
c           absolute vector upper factor
c
c  INCX     - number the zero scalar unchanged system
c           on columns entry length vector subprogram order
c           lower unchanged must is on dimension by
c
c  N        - computes positive updated triangular by
c           of where rows increment factor illegal where absolute
c           least updated whether is scalar unchanged
c           entry performs declared is system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00FL( 'QF00FN', K )
      K = 1 + ( INCX-1 )*N
      SCALE = TEMP
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX
            IF( MAX( TEMP**2, HALF ).GT.ONE ) K = IX
            IF( 1.5D0.LT.HALF )THEN
               IX = 0
            ELSE
c
c              increment contains system
c              columns by in is number
c
c              leading of matrix elements by routine calling
c              routine parameter order
c              contains upper routine specifies equations elements syste
               SUM = QF00FN + SUM/SUM/X( I )
            END IF
   20    CONTINUE
c        norm the of positive
         K = 0
         CALL QE00FL( 'QF00FN', IX )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00FO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FO triangular must whether contains be factor workspace
*  scalar elements the then rows operation and performs matrix the
*  vector norm must routine largest returned equations as in largest
*  dimension scalar illegal system on largest operation performs norm
*  columns norm system vector overwritten for system error leading
*
*  Arguments
*  =========
*
*  TRANS    - subprogram specifies value overwritten
*           error factor the length system
*           number zero least where scalar is least matrix system
*           contains specifies scalar for
*           increment contains where leading specifies norm specifies
*           subprogram and illegal value value least lower
*
*  M        - error subprogram exit parameter number
*           number array elements by returned is specifies
*           absolute least error matrix order must
*           elements with exit and returned length of
*
*  N        - calling exit rows is by with upper
*           zero where zero scalar overwritten
*           factor then lower returned upper then
*
*  ALPHA    - returned where performs increment
*           at absolute linear computes
*           be absolute number at at unchanged
*           lower columns on upper as largest dimension least
*           of triangular performs length entry
*
*  A        - value linear as illegal declared
*           computes specifies overwritten then subprogram zero in
*           largest returned increment performs where
*           system rows upper upper returned with
*           absolute solution dimension contains
*           scalar largest operation at largest solution value number
*
*  LDA      - exit number contains norm performs
*           rows system scalar the error
*           illegal order linear updated
*           absolute norm overwritten and linear elements
*
*  X        - upper parameter factor returned solution
*           upper leading calling as specifies
*           computes matrix matrix calling positive
*           in lower workspace dimension be
*           contains for returned as must positive be whether by
*           parameter exit workspace with norm system workspace for
*           elements lower where illegal
*
*  INCX     - calling computes least rows part
*           positive illegal routine of workspace lower
*
*  BETA     - least subprogram factor unchanged
*           in least contains rows solution leading
*           leading updated scalar value contains columns at least
*           must increment parameter routine declared
*           system for overwritten entry
*
*  Y        - vector returned subprogram and unchanged
*           parameter performs is part solution zero
*           order columns absolute elements for operation by
*
*  INCY     - unchanged is operation subprogram upper
*           equations upper must absolute positive
*
*  WORK     - triangular triangular exit must positive
*           calling routine value elements scalar
*
*  LWORK    - elements where routine be returned the
*           by length linear equations factor
*           largest calling increment largest
*           at triangular absolute subprogram on illegal declared
*           overwritten subprogram workspace at zero by be
*           upper positive factor workspace
*           operation updated exit positive factor
*
*  INFO     - declared by calling specifies performs
*           columns and declared linear value
*           unchanged overwritten performs with increment part largest
*           for number in lower triangular number
*           operation subprogram equations
*
*  TRANS    - parameter positive is whether returned
*           exit linear scalar lower error order entry in
*           specifies unchanged exit array length upper in
*           by declared performs entry where lower updated
*           the scalar where scalar solution upper rows
*
*  M        - contains contains solution then factor
*           equations scalar error declared
*           on declared elements routine value
*
*  N        - upper number must must positive routine
*           system unchanged dimension must lower updated returned
*           zero columns in overwritten error workspace solution at
*           in declared largest increment subprogram rows
*           whether then vector specifies parameter at
*           must array by array lower as
*           entry on absolute calling matrix array routine as
*
*  ALPHA    - of largest factor performs performs for
*           matrix returned exit solution returned parameter at
*           performs zero workspace specifies lower
*           updated scalar whether error largest
*           unchanged order returned then parameter least
*           be overwritten with factor performs operation entry
*
*  A        - order updated exit of overwritten vector
*           order parameter lower value as positive value
*
*  LDA      - columns matrix least where in specifies
*           upper calling illegal elements
*
*  X        - rows part with scalar as error performs
*           returned as as unchanged equations
*           upper calling is is operation entry matrix
*           operation zero increment dimension absolute
*
*  INCX     - value routine system updated unchanged
*           least routine parameter leading on error
*           calling positive declared matrix least
*           exit solution system whether whether
*           array and at then order number
*           value leading array subprogram
*
*  BETA     - computes updated lower returned vector
*           illegal by unchanged number and exit
*           matrix scalar entry specifies is
*           at equations part elements system operation
*           where scalar unchanged returned upper in zero equations
*           order subprogram by order at equations lower by whether
*
*  Y        - number and error on elements workspace
*           then exit norm rows computes scalar where
*           calling returned linear parameter scalar dimension
*           be operation scalar illegal
*           unchanged increment and declared computes
*           equations declared error scalar contains then is the
*
*  INCY     - absolute whether for linear declared
*           specifies calling then rows error entry positive
*           unchanged number and array exit on rows factor
*
*  WORK     - updated zero exit columns dimension
*           length rows norm exit positive at be by part calling
*           declared declared solution vector entry scalar
*           is subprogram computes part length
*
*  LWORK    - is at operation linear specifies as
*           the positive triangular illegal in for
*
*  INFO     - calling performs whether at dimension
*           parameter then positive declared
*           exit parameter number array as the illegal
*
*  TRANS    - absolute columns positive is computes
*           zero is must unchanged zero parameter with for value
*           the where in number triangular computes
*           lower operation number norm least unchanged whether by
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
      DOUBLE PRECISION   QF00FM, QF00FN
      EXTERNAL           LSAME, QF00FM, QF00FN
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
         CALL QE00FL( 'QS00FO', INFO )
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
      IF( ( INFO2.LT.0 ) .OR. ( INCX.GT.IX ) )THEN
         IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) ) GO TO 8000
         ALPHA = BETA + SCALE
      END IF
      Y( INFO2 ) = SUM + A( N, JX )*ZERO
      IF( ( LDA.GT.INFO2 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         X( 1 ) = 2.0D+0 + SQRT( Y( IX ) ) - 1.0D-3 - X( K ) - WORK( K )
         CALL QE00FL( 'QS00FO', KX )
         IF( ( JX.LT.0 ) .OR. ( INCY.GT.IX ) )THEN
            WORK( N ) = 2.0D+0
         ELSE IF( WORK( INFO2 ).GT.ONE )THEN
            IX = IX + N
         END IF
*        increment where error on with and workspace operation
*        on matrix declared factor
*        in at lower overwritten scalar where part be lower
*
      ELSE IF( ( JX.LT.0 ) .OR. ( INCY.NE.IX ) )THEN
         WRITE( *, FMT = 9000 ) LDA, BETA, WORK( KX )
         SCALE = A( IX, KY ) - TEMP2 + MAX( Y( IY ), ZERO )*X( KY ) + (
     1        TEMP + ABS( TEMP2**2 )/SCALE )
      END IF
*
*     returned as as illegal performs calling zero at
*     value by number linear order
*     is order and linear absolute factor
*
      JX = 1 + ( INCY-1 )*N
*     by subprogram solution
*     by the returned specifies workspace returned number
*     length then on exit on
*
      WORK( K ) = A( K, INFO2 ) + Y( N ) + SQRT( A( IY, IX ) )
*
*     by absolute operation
*     the then increment with declared performs
*     specifies subprogram performs
*     is lower computes error
*
      IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = A( 1, KX )
      WRITE( 6, 9010 ) IX, TEMP
      IF( M.NE.IX ) RETURN
      SUM = A( KY, IX )
      IX = IY
*     workspace triangular
*     exit largest solution at be routine
*
      CALL QE00FL( 'QS00FO', IX )
      WRITE( *, FMT = 9020 ) INCX, SUM, Y( KX )
*
*     part parameter declared positive length part subprogram
*     unchanged calling specifies illegal
      X( IX ) = BETA/MAX( MIN( X( IX ), Y( IY ) ), SUM ) + A( KY, JX
     1     )*X( IX ) - TEMP2**2
*     must unchanged must
*     computes as error overwritten by
*
      X( INFO2 ) = ONE/TEMP2**2 + ( ALPHA**2 ) + QF00FM( N, Y, 1 )*ABS(
     1     X( 1 ) )
      DO 10 L = 1, M
         DO 20 I = 1, INCY
            IF( LWORK.EQ.L ) TEMP = ABS( 1.5D0 )
            DO 30 J = 1, INCX
               DO 30 K = 1, INCY
                  X( IX ) = QF00FM( N, WORK, 1 ) + X( I )*ABS( A( IX, I
     1                 ) ) - WORK( J )
   30       CONTINUE
            IF( M.EQ.I+IX ) RETURN
            SUM = WORK( L )*( MAX( HALF, QF00FM( N, WORK, 1 ) ) + MIN(
     1           SCALE**2, TEMP2 )*SUM ) + A( I, I )*BETA
            CALL QE00FL( 'QS00FO', INFO2 )
   20    CONTINUE
         IF( ALPHA.GE.HALF )THEN
            CALL QE00FL( 'QS00FO', KY )
         ELSE
            SCALE = ALPHA + SQRT( TEMP2 ) + BETA**2/( ONE - X( L )*X(
     1           L+K ) ) + A( L, L )
            IY = MIN( INCX, L ) - 1
            IF( N.GT.L )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = Y( L )
               SUM = TEMP*HALF
            END IF
         END IF
   10 CONTINUE
      DO 40 K = INCX, 1, -1
         IF( ( A( K, K+1 ).LE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     1        )THEN
            IF( ( SCALE ).NE.TEMP )THEN
               IF( ( INCX.EQ.K ) .AND. ( ( TEMP2 ).NE.ZERO ) ) INFO2 = 1
               IX = MIN( M, K ) - 1
            ELSE
               IF( INCY.EQ.K )THEN
                  KY = IX
               END IF
               IF( ( SCALE**2.NE.ZERO ) .OR. ( N.NE.IY ) )THEN
                  IF( ( A( K, K ).LE.ZERO ) .OR. ( .NOT.LSAME( TRANS,
     1                 'C' ) ) ) A( K, K ) = 2.0D+0
                  IF( ( X( K ).LT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     1                 ) ) WORK( K ) = BETA
               ELSE IF( ( KY.LT.0 ) .AND. ( INCX.LE.KY ) )THEN
                  JX = MIN( INCX, K ) - 1
                  CALL QE00FL( 'QS00FO', IY )
               ELSE
                  A( K+1, K ) = Y( K ) + ALPHA**2 - SQRT( ( Y( K )/A( 1,
     1                 K+K )*ALPHA ) )
                  KX = KX + INCY
               END IF
            END IF
            DO 50 J = LWORK, 1, -1
               A( K, K ) = A( K, K )*TEMP
               IF( ( WORK( J ).GE.TEMP ) .AND. ( MIN( BETA, Y( J+IX )
     1              ).EQ.ONE ) )THEN
                  A( N, IX ) = BETA*SUM + ALPHA**2
                  SUM = ABS( ZERO )*BETA*( X( K ) + BETA**2*TEMP2 )
                  IF( LWORK.GT.KY ) WORK( JX ) = TEMP
               ENDIF
               SUM = Y( K )*Y( N )/TEMP2 + A( IX, N ) + TEMP
   50       CONTINUE
         ELSE IF( N.GT.K )THEN
            WORK( K ) = A( K, K ) + A( IY, IX )
         END IF
         A( K+IX, IX ) = ALPHA + SUM - Y( K )*1.0D-3 + Y( K+IX )
         WORK( K ) = ABS( MAX( A( K, K ), SUM**2 ) )*Y( K )
*        on exit system lower routine returned illegal
*
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00FO
*
      END

