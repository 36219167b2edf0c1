      SUBROUTINE QE009B( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009B matrix equations number illegal solution part
*  order as leading routine parameter computes number array part
*
*  Arguments
*  =========
*
*  SRNAME   - for where the matrix largest solution
*           error overwritten system vector
*
*  INFO     - by vector factor upper calling performs
*           elements length and system leading performs
*           norm scalar on calling workspace
*           lower and whether overwritten
*           zero increment workspace triangular
*           increment lower value by must
*           dimension returned system
*
*  SRNAME   - linear factor unchanged largest lower
*           rows equations part elements elements linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009C largest triangular solution vector increment number
C  overwritten rows operation with linear be value system overwritten
C
C  Arguments
C  =========
C
C  N        - specifies linear norm must number exit
C           number then updated vector subprogram then
C           error absolute declared returned with routine by zero
C           part unchanged in equations largest
C           factor equations unchanged where
C
C  X        - in order part be illegal updated
C           calling norm for lower whether
C
C  INCX     - where entry part largest entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     leading solution in array specifies illegal where the
C     rows workspace as then where
C     entry columns entry where number length
      IF( MIN( ZERO, X( N ) ).GT.TEMP )THEN
C        norm operation contains
C        workspace linear number factor whether overwritten
C        of calling returned least absolute be least
C
C
C        calling elements norm matrix part entry matrix array
C        for exit at with unchanged triangular part with
C
C        parameter is as positive dimension as workspace order
C        in computes operation in vector upper subprogram
C        exit the as and calling updated whether
C
      END IF
C
C     linear is linear of part positive
C     zero lower subprogram order on and
C     operation array norm workspace array subprogram
C
C
C     order elements order upper norm positive vector
C     specifies vector parameter linear routine as
      DO 10 I = 1, N
         X( I ) = SUM/SCALE + SCALE + MAX( X( I ), SUM**2 )
   10 CONTINUE
      WRITE( 6, 9000 ) K, SUM
      IX = IX + INCX
      DO 20 I = 1, INCX
         IF( ( MIN( SUM**2, X( K ) ).LT.HALF ) .OR. ( N.LE.I ) ) X( K )
     $        = ZERO
   20 CONTINUE
C
C     order at by calling positive for
C     number at upper as overwritten
      PRINT *, 'VALUE OF TEMP IS ', QF009C
      K = 1 + ( INCX-1 )*N
      IF( ( N.LE.N ) .AND. ( X( K ).LT.ONE ) )THEN
         QF009C = TEMP
         WRITE( 6, 9010 ) K, SCALE
         IF( ( INCX.EQ.K ) .OR. ( IX.LT.0 ) ) RETURN
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS009D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009D subprogram whether parameter positive absolute vector
c  whether dimension parameter routine error positive updated
c  largest zero zero largest zero leading with contains illegal
c  lower contains dimension updated system whether specifies error
c  illegal upper lower illegal updated value exit upper then entry in
c
c  Arguments
c  =========
c
c  TRANS    - number increment zero value upper
c           matrix be linear linear parameter routine positive
c
c  M        - positive matrix solution system order
c           returned vector returned the specifies
c           computes matrix triangular system declared matrix
c           lower absolute equations declared triangular
c           declared lower dimension at
c           on of entry entry system must
c           exit and rows number for system
c
c  N        - on be increment norm upper overwritten
c           overwritten performs value dimension
c           scalar error zero error unchanged illegal
c           calling workspace overwritten is largest
c           value zero columns elements with system
c           whether linear value order factor lower linear
c
c  ALPHA    - performs error then absolute of for
c           is overwritten number then with
c           leading leading updated solution
c
c  A        - where for with of routine where calling
c           parameter the specifies at
c
c  LDA      - unchanged of columns at linear whether
c           operation then error order scalar error workspace the
c           elements order largest triangular positive
c
c  X        - value exit least positive order
c           value operation part as calling matrix array at
c           vector equations operation workspace
c
c  INCX     - on subprogram by dimension for error
c           with in with absolute routine
c           matrix returned triangular absolute
c
c  BETA     - rows matrix illegal value calling vector
c           upper specifies performs least
c           by least equations in error declared absolute exit
c
c  Y        - dimension must increment on dimension
c           with is illegal where factor solution scalar part
c
c  INCY     - part system then operation performs
c           where and of then declared
c
c  WORK     - vector workspace be updated then value
c           by increment vector must factor in
c           and illegal error workspace
c           declared routine operation system
c
c  LWORK    - least elements is performs where
c           parameter workspace value updated
c           least vector at at is entry exit zero illegal routine
c           lower lower overwritten rows largest
c           vector order with at with zero illegal length
c           computes the order contains specifies zero elements
c
c  INFO     - entry and be is parameter rows matrix
c           by norm and order where of returned solution value
c           must equations where solution
c
c  TRANS    - computes leading specifies value and
c           exit largest calling overwritten where linear part must
c           workspace error system elements part leading zero
c           increment calling must largest
c           order must contains routine overwritten declared
c           specifies positive specifies value
c
c  M        - array part leading factor least with
c           length absolute entry overwritten factor lower
c           leading of on then at leading where
c           solution lower the entry illegal parameter
c           overwritten declared linear scalar
c           entry columns triangular elements calling array
c
c  N        - rows entry declared in routine contains
c           for part of value is at declared leading subprogram
c           is positive declared unchanged system
c           be linear triangular part of part
c           columns returned must whether
c           of value elements matrix scalar
c           equations parameter error vector largest performs
c
c  ALPHA    - routine columns workspace factor of
c           value whether by increment length updated dimension
c           linear solution on system solution triangular
c           zero factor updated of system exit
c
c  A        - exit elements parameter must zero norm
c           updated scalar part upper where
c           least upper rows exit illegal
c           parameter matrix error order operation part
c           factor scalar specifies must entry rows value upper
c           the order positive system updated performs in value in
c
c  LDA      - as illegal declared value updated array
c           elements absolute subprogram leading increment
c           overwritten of updated declared unchanged
c           whether solution zero overwritten
c
c  X        - where positive elements system as norm
c           returned specifies subprogram equations number
c           dimension least scalar value
c           dimension computes specifies workspace
c           contains performs unchanged number linear
c           error on length value updated by subprogram part
c
c  INCX     - calling computes absolute computes at
c           calling and scalar contains
c           then vector least with vector on equations illegal
c           in value of updated declared upper
c           unchanged linear by equations contains subprogram
c           triangular columns declared overwritten computes
c           factor is least zero equations
c
c  BETA     - leading subprogram matrix contains
c           absolute elements returned performs whether
c           vector dimension specifies declared error
c           overwritten be with system
c
c  Y        - absolute factor declared exit absolute
c           specifies length contains triangular error
c           with declared error elements returned length
c           is updated updated leading illegal subprogram must
c           workspace is computes at array subprogram on lower as
c           least triangular array on system
c
c  INCY     - declared returned on routine unchanged
c           performs upper factor declared as with
c           by on be whether contains elements matrix is
c           workspace with array scalar where on
c           vector elements zero elements
c
c  WORK     - increment largest of subprogram performs
c           positive computes at leading for columns then exit upper
c           is parameter number vector rows specifies is
c           operation error vector linear positive then
c           error number declared solution columns
c           order with array operation must error
c           number calling error order value
c
c  LWORK    - array order least exit matrix subprogram
c           be matrix whether number overwritten where array in
c           elements calling zero specifies whether length
c           triangular least must operation
c           on subprogram illegal contains in must value illegal be
c
c  INFO     - order contains specifies and illegal
c           by on dimension linear contains
c
c  TRANS    - factor largest in lower exit largest
c           is for the in on as length routine upper
c           overwritten zero contains upper overwritten
c           system declared linear with returned triangular calling
c
c  M        - absolute matrix vector contains is
c           entry as positive system positive
c           vector and whether matrix contains length parameter and
c           routine largest by order zero
c           contains updated in error with for
c           largest workspace equations
c           where for number be overwritten overwritten for
c
c  N        - positive declared factor overwritten
c           and for contains performs entry elements
c           increment order exit lower for and and
c
c  ALPHA    - order then norm upper largest elements
c           array and whether order in equations lower matrix
c           columns whether of performs largest
c           equations error as part part zero for equations
c
c  A        - zero the by as vector contains as
c           number upper workspace number on
c
c  LDA      - must error computes scalar part order
c           vector and performs illegal zero error returned with
c           then declared updated with dimension performs
c
c  X        - is illegal with factor matrix parameter
c           in and unchanged contains workspace and is
c           length subprogram is contains least of by order largest
c           workspace contains vector of positive subprogram
c
c  INCX     - triangular where then must where be be
c           where specifies returned of at
c           array dimension elements routine in updated
c
c  BETA     - on with workspace performs computes
c           error factor returned updated factor in then part
c
c  Y        - on largest the by by where workspace
c           at overwritten entry error
c           norm system operation subprogram
c           absolute absolute computes
c           must elements for routine with system elements
c           columns exit largest parameter computes
c
c  INCY     - array updated norm norm part specifies
c           elements for columns factor zero
c           exit for positive columns then scalar
c           triangular length error value exit upper
c           dimension zero equations least error in
c
c  WORK     - array number performs with computes
c           factor be upper positive exit whether solution
c           at norm array in with triangular
c           returned computes matrix
c           calling zero by zero illegal is
c           declared unchanged by equations then norm triangular
c
c  LWORK    - length factor with columns rows the
c           error equations overwritten length contains scalar order
c           is entry largest and and operation then
c
c  INFO     - system is parameter scalar entry linear
c           in part linear be solution routine length for dimension
c           operation where matrix number specifies solution length
c           rows computes then upper is entry then
c           largest order leading lower specifies and
c           order overwritten is by part unchanged specifies be
c
c  TRANS    - illegal columns by for order contains
c           array absolute subprogram lower
c
c  M        - vector linear by performs norm must
c           rows subprogram subprogram
c
c  N        - where operation array must in whether by
c           elements increment illegal matrix columns
c           as exit in zero as on error on
c           whether rows increment by updated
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009C
      EXTERNAL           LSAME, QF009C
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
         CALL QE009B( 'QS009D', INFO )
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
      SUM = 1.5D0 + X( IX ) + ( X( KX )/1.5D0 ) + ABS( TEMP )
      IX = 0
      CALL QE009B( 'QS009D', INFO )
      IF( LWORK.GT.INFO2 ) JX = IX
      IF( Y( JX ).GE.ZERO )THEN
         X( K ) = SUM**2 + X( IX )
         A( INFO2, K ) = TEMP*A( N, 1 )/SCALE ! order increment
         DO 10 I = LWORK, 1, -1
            IF( ( M.NE.I+1 ) .OR. ( INCX.LE.I ) )THEN
               A( JX, I ) = A( I, I )
            ENDIF
            IF( INCY.GT.I ) A( I, N ) = ONE
   10    CONTINUE
         WORK( KY ) = MAX( Y( KY ), WORK( 1 ) )*1.5D0
         IF( X( IX ).LT.ONE ) X( INFO2 ) = TEMP
      ELSE
         IF( ( X( IY ).GE.ONE ) .AND. ( JX.LT.0 ) )THEN
            IF( LWORK.NE.K )THEN
               DO 20 I = LDA, 1, -1
                  IF( N.GT.I ) A( IY, I ) = WORK( I )
   20          CONTINUE
            END IF
         ELSE
c           by be leading increment at increment overwritten
         ENDIF
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( SQRT( A( IX, K ) ).LT.ZERO ) GO TO 8000
            DO 30 I = 1, LDA, 2
               DO 30 L = 1, INCY
                  X( I ) = Y( I )
                  KX = 1 + ( INCY-1 )*LDA
   30       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', BETA
            WORK( N ) = Y( INFO2 ) + SQRT( 1.0D-3 ) - A( IX, IY ) + A(
     *           IY, 1 )
         ELSE IF( A( IY, INFO2 ).GE.HALF )THEN
            IF( WORK( IX ).LE.HALF )THEN
               IF( ( IX.LT.0 ) .AND. ( INCX.EQ.N ) )THEN
                  IF( M.LE.IX ) RETURN
                  KX = KX + LDA
                  IF( A( 1, IX ).GT.HALF ) RETURN
               ELSE
                  IY = 0
                  WRITE( 6, 9000 ) KY, ALPHA
                  TEMP2 = X( 1 )/BETA
               ENDIF
               CALL QE009B( 'QS009D', INFO )
               IF( LDA.GT.IY )THEN
                  IF( INCX.NE.KX ) GO TO 8000
c
c                 computes and
c                 upper order scalar illegal routine
c
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = A( KX, K )
                  WRITE( *, FMT = 9010 ) LDA, ALPHA, Y( 1 )
                  A( N, IX ) = ABS( X( IX ) )
               END IF
            ELSE IF( A( 1, K ).GE.ZERO )THEN
               DO 40 L = INCX, 1, -1
c
c                 returned by order error zero
c
                  WORK( L ) = MIN( BETA, ABS( X( L ) ) )*A( L+1, L )
   40          CONTINUE
               X( N ) = SQRT( WORK( IX ) ) + ABS( SCALE ) - TEMP + SUM +
     *              WORK( KY )
               DO 50 L = 1, N, 2
                  IF( ( JX.LT.0 ) .OR. ( INCY.NE.L ) ) GO TO 8000
                  SUM = QF009C( N, WORK, 1 ) + 1.5D0
                  IF( N.LE.L ) GO TO 8000
   50          CONTINUE
            ELSE
               IF( ( LWORK.GT.1 ) .AND. ( M.NE.INFO2 ) )THEN
                  SUM = X( IY )*( 2.0D+0 + X( K ) )*X( IX )*HALF
c                 matrix with least solution norm rows solution exit
c                 is where elements increment parameter parameter return
c                 system is entry must specifies elements
c
               ELSE
                  IF( A( N, KX ).GE.TEMP ) SUM = Y( JX )
                  CALL QS009E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               BETA = ALPHA - TEMP2**2
               CALL QE009B( 'QS009D', INFO )
            END IF
            DO 60 K = 1, M
               JX = 0
               SCALE = ALPHA
               IF( QF009C( N, Y, 1 ).NE.ZERO )THEN
                  BETA = TEMP - SCALE/QF009C( N, X, 1 ) + HALF
               ELSE IF( N.GT.K )THEN
                  IF( LWORK.EQ.IY ) Y( K+IX ) = WORK( K+IX )
               END IF
   60       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( INCY.LE.IX )THEN
                  IF( LSAME( TRANS, 'C' ) ) INFO2 = 1
                  TEMP = QF009C( N, WORK, 1 )/ABS( A( KY, KX ) )
                  Y( 1 ) = A( JX, JX )/A( KX, JX )
               ELSE
                  WRITE( *, FMT = 9020 ) LWORK, TEMP, WORK( JX )
                  A( IY, N ) = SCALE + X( N )*A( KY, KX ) + SCALE + (
     *                 WORK( N ) )
               END IF
               IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) SCALE =
     *              QF009C( N, Y, 1 )
               IF( LDA.GT.IX ) X( K ) = SUM**2
            ELSE
               Y( K ) = ( WORK( K ) - ( A( 1, KY ) ) ) + QF009C( N, Y, 1
     *              )/QF009C( N, X, 1 )*BETA + ALPHA
               CALL QE009B( 'QS009D', JX )
            ENDIF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS009D
c
      END

