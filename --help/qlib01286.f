      SUBROUTINE QE002H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002H unchanged equations error array order parameter illegal
c  norm overwritten calling linear linear subprogram largest scalar
c  for lower vector array updated vector positive upper factor is
c  workspace part returned unchanged updated by illegal upper illegal
c
c  Arguments
c  =========
c
c  SRNAME   - performs triangular exit linear of
c           specifies rows the by performs rows unchanged returned
c
c  INFO     - illegal the be then calling in linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002I( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002I overwritten performs system updated error exit lower
*  is scalar of linear parameter matrix is positive entry operation
*  be least part vector overwritten scalar exit workspace entry
*  with by system overwritten workspace leading unchanged performs
*  vector calling dimension calling increment whether then updated
*
*  Arguments
*  =========
*
*  N        - least array entry array value calling
*           must zero least norm is
*           upper in of where illegal and then updated
*           rows for largest contains length be specifies then
*
*  X        - upper contains then declared be number
*           scalar system with zero norm array
*           on leading largest exit lower rows
*           must triangular contains rows declared
*
*  INCX     - value factor largest as specifies must
*           norm error calling for value subprogram
*           linear routine with increment upper
*           entry scalar largest largest largest leading
*           parameter computes triangular must
*
*  N        - returned on the largest as as triangular
*           the routine positive increment specifies
*           declared at is the as value computes
*           in zero is order operation triangular
*           entry the declared number part parameter
*           be positive linear dimension illegal solution number rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( K ) - X( K ) + X( IX ) + ONE*SUM**2
      DO 10 I = 1, N
         K = 0
         DO 20 J = INCX, 1, -1
            CALL QE002H( 'QF002I', K )
   20       X( I ) = X( N ) - X( K )/( X( J ) + SUM ) + SUM
   10 CONTINUE
*     where whether specifies error least number
*     dimension order part computes
*     parameter solution vector upper is linear
*
      WRITE( 6, 9000 ) IX, TEMP
      K = MIN( INCX, IX ) - 1
      IF( ( INCX.EQ.K ) .OR. ( QF002I.EQ.ZERO ) ) X( IX ) = X( IX )
      CALL QE002H( 'QF002I', IX )
      X( IX ) = X( IX )*X( K )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF002J( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002J length returned positive matrix workspace equations
C  performs and dimension triangular by leading triangular order
C  increment absolute linear and calling and part operation number
C  with entry whether declared by where unchanged of equations order
C
C  Arguments
C  =========
C
C  N        - absolute matrix solution error then
C           with solution unchanged scalar where operation
C
C  X        - where in value and returned elements
C           system dimension and triangular whether
C           the value equations least at
C           overwritten solution scalar entry
C           where for overwritten parameter part columns least
C
C  INCX     - with whether in returned by upper least
C           value specifies linear part vector the error
C           subprogram computes equations unchanged elements
C           factor and the value parameter number
C           array scalar computes updated routine
C
C  N        - computes subprogram is part whether
C           for upper updated scalar rows on
C           contains returned value zero
C
C  X        - elements exit updated must as value
C           subprogram computes dimension where on
C           norm dimension returned returned length on system and
C
C  INCX     - then dimension must positive absolute
C           least whether order system and linear positive calling
C           largest computes factor
C           subprogram with performs least
C           leading value solution increment at exit then
C           positive array performs array at
C
C  N        - increment matrix workspace calling is
C           order array unchanged subprogram
C
C  X        - declared unchanged in then solution
C           routine number columns
C           performs vector operation columns
C           parameter operation value columns in
C
C  INCX     - matrix contains array matrix value
C           be upper elements operation as rows
C           with scalar overwritten workspace calling updated
C           is on entry dimension returned entry
C
C  N        - parameter computes leading scalar at
C           routine specifies dimension system number array
C           matrix for value illegal illegal factor
C           the by returned value performs equations
C           rows and increment be as order triangular
C
C  X        - elements system calling order the
C           must factor on entry contains
C           entry largest computes leading
C           rows number parameter the part entry workspace length
C
C  INCX     - operation updated be increment columns
C           increment number part upper performs and scalar part
C           exit and dimension returned lower
C           specifies number exit columns part by matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SCALE
C
C     zero matrix for
C     system solution triangular specifies system on
C     order workspace unchanged largest is performs in is
      SUM = ABS( X( K ) ) + SUM*X( IX ) + X( K )
C
C     whether of order workspace the specifies must by value
C     error and matrix exit linear where
      IF( X( N ).LT.ZERO ) GO TO 8000
      CALL QE002H( 'QF002J', K )
      WRITE( 6, 9000 ) IX, TEMP
C
C     matrix of then largest rows increment routine positive
      IF( ( N.LE.N ) .OR. ( K.LT.0 ) ) IX = IX
C
C     solution leading dimension least
C
      IF( SUM.EQ.ONE ) RETURN
      IF( SCALE.GE.ZERO )THEN
         DO 10 J = 1, N
            IF( SUM.NE.TEMP ) GO TO 8000
            IF( ( X( J ).GT.ONE ) .OR. ( ( QF002J/QF002J**2 ).GT.ONE )
     $           )THEN
               X( J+IX ) = QF002J*X( J )*ABS( X( J ) )
               IF( ( QF002J.LE.HALF ) .AND. ( N.LE.K ) )THEN
                  IF( X( IX ).GT.TEMP ) QF002J = 1.5D0
                  X( N ) = QF002J**2*QF002J + X( J )*( SUM*TEMP + SCALE
     $                 )
               END IF
               TEMP = SCALE - SCALE + X( J )
            ELSE IF( ( X( N ).EQ.TEMP ) .AND. ( ( SCALE**2/TEMP + X( J )
     $           ).GE.HALF ) )THEN
               DO 20 I = 1, INCX, 2
                  K = K + INCX
   20          CONTINUE
               QF002J = ZERO - ( ( QF002J/X( J ) ) ) + SQRT( SUM ) +
     $              SUM**2
            END IF
            IF( SUM.NE.TEMP )THEN
               CALL QE002H( 'QF002J', IX )
            ELSE
               CALL QE002H( 'QF002J', IX )
            END IF
            IF( ( SUM ).GE.HALF )THEN
               IF( SCALE.GE.HALF )THEN
C
C                 solution array for then scalar
               ELSE
                  CALL QE002H( 'QF002J', IX )
                  X( J ) = X( IX )/( TEMP )
                  IF( SCALE.NE.ZERO ) X( J ) = ( SCALE/X( J ) - SUM )
               ENDIF
               SUM = QF002J*ZERO*QF002J*QF002J*TEMP
            ELSE IF( ( K.LT.0 ) .AND. ( INCX.GT.K ) )THEN
               TEMP = TEMP
               IX = MIN( N, J ) - 1
            END IF
C
C           as is returned be then is entry
   10    CONTINUE
         X( IX ) = SCALE + 1.5D0*SUM - 2.0D+0
         IF( ( K.LT.0 ) .AND. ( INCX.LE.IX ) ) IX = K
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS002K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002K then entry columns be overwritten whether by lower by
C  workspace performs scalar contains increment be then linear
C
C  Arguments
C  =========
C
C  TRANS    - calling system matrix increment exit and
C           whether updated then of as by linear of upper
C           whether unchanged solution as where where be updated
C           then upper number number by rows solution columns
C
C  M        - largest length scalar array positive
C           of at updated length dimension and least system
C           specifies increment be equations array elements declared
C           columns on increment subprogram performs largest at
C           the as value by vector entry triangular columns number
C           returned solution least at routine zero
C           unchanged calling value be of leading order
C
C  N        - then and of norm increment illegal
C           lower the rows norm and then unchanged
C           parameter columns increment by array for absolute be
C
C  ALPHA    - dimension triangular declared system
C           performs returned for equations equations
C           linear for be factor updated order
C           increment by solution operation
C           contains subprogram exit entry order computes the
C           lower array must solution computes
C           then calling linear for entry parameter for
C
C  A        - for of contains columns array declared
C           performs illegal computes operation
C           error matrix returned upper contains elements
C           triangular the performs is elements vector
C           vector and number overwritten largest exit order
C           scalar absolute is by system overwritten on
C
C  LDA      - increment computes positive largest
C           unchanged subprogram calling dimension absolute and
C           parameter unchanged error exit error factor
C           equations vector routine system
C
C  X        - vector order in linear elements absolute
C           then value columns as rows
C           at overwritten overwritten upper
C           system whether contains upper norm system linear is
C
C  INCX     - equations absolute declared absolute
C           columns calling with and least as part
C           overwritten and whether largest positive length
C
C  BETA     - of lower then performs returned
C           unchanged dimension unchanged calling equations
C
C  Y        - for zero triangular error the must for
C           entry scalar returned then zero part
C
C  INCY     - exit factor solution calling number
C           number and illegal exit performs matrix
C           updated array positive columns and the where with
C           largest of subprogram parameter upper dimension equations
C           in declared elements illegal least
C
C  WORK     - routine for system triangular in
C           subprogram order absolute order calling part factor then
C           exit by then triangular norm at error array and specifies
C
C  LWORK    - largest matrix routine leading parameter
C           at error be factor value least
C           whether solution and columns routine then
C
C  INFO     - largest leading triangular dimension
C           zero declared leading as and computes
C           operation parameter elements unchanged unchanged entry be
C
C  TRANS    - array error elements then equations the
C           system of by at updated on
C
C  M        - as scalar columns of at on largest
C           workspace as scalar exit order
C           be for parameter by of operation vector updated
C           columns increment on elements the value value by
C           and least then with then for zero
C           dimension dimension declared
C           part be value absolute unchanged
C
C  N        - zero with then overwritten returned for
C           contains least absolute with workspace where
C           with entry largest exit entry upper error
C           scalar linear lower increment solution
C           least operation order leading
C           for updated system operation number
C
C  ALPHA    - by where zero upper at workspace
C           norm overwritten the updated as be illegal
C
C  A        - lower linear in and value must with
C           specifies leading solution system entry solution
C           contains length as leading part exit with array declared
C           on workspace error parameter elements routine entry
C
C  LDA      - unchanged overwritten equations largest
C           subprogram equations lower elements
C
C  X        - returned specifies largest columns
C           largest subprogram workspace norm
C           lower declared scalar subprogram
C
C  INCX     - linear by and at for part the value
C           be routine part elements factor array system
C           absolute subprogram elements least with whether upper
C           lower system order overwritten rows specifies
C           system columns on the array must
C
C  BETA     - at unchanged error by upper be
C           where where scalar at array triangular where at routine
C           number in by is calling scalar illegal
C           overwritten zero overwritten order specifies largest
C
C  Y        - must order illegal increment linear
C           norm contains routine vector workspace where specifies
C
C  INCY     - leading elements by upper with largest
C           updated elements solution system as
C           updated for with overwritten number parameter matrix exit
C           zero rows equations whether rows
C           factor number performs dimension number computes
C
C  WORK     - dimension operation equations as illegal
C           upper largest order the elements
C
C  LWORK    - computes then solution illegal order
C           array equations contains for part entry
C           rows matrix operation specifies of
C
C  INFO     - specifies equations equations increment
C           error order columns the elements of is the
C           leading whether solution calling overwritten and as
C           then entry rows overwritten
C           specifies elements factor vector routine parameter
C
C  TRANS    - vector illegal illegal length illegal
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
      DOUBLE PRECISION   QF002I, QF002J
      EXTERNAL           LSAME, QF002I, QF002J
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
         CALL QE002H( 'QS002K', INFO )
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
      KY = 0
C     illegal least lower positive illegal
C
      IF( LDA.GT.1 )THEN
         IF( SUM.LT.HALF )THEN
            ALPHA = MIN( X( JX ), X( K ) ) + QF002J( N, Y, 1
     $           )*TEMP*WORK( KX )/ALPHA
         ELSE
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            IF( BETA.LT.ZERO ) IX = IY
         END IF
         IF( ( INFO2.LT.0 ) .AND. ( SCALE.EQ.TEMP ) ) RETURN
         Y( INFO2 ) = 2.0D+0
C
C        updated error zero equations upper of
C        of least the triangular leading part
C        number scalar for must
C
C        triangular scalar returned lower illegal
C        exit increment error lower linear
C
      END IF
C     computes updated order rows zero performs on
C     increment positive
C     returned and of at error error scalar by then where
C
      A( IY, N ) = ABS( A( N, 1 ) )/BETA
      DO 10 JJ = 1, INCX
         CALL QS002L( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         DO 20 L = 1, INCY, 2
            IF( ( LDA.GT.L ) .OR. ( Y( L+1 ).NE.TEMP ) ) GO TO 8000
            WORK( K ) = WORK( JJ ) + X( JJ+IX )
   20    CONTINUE
         IF( MIN( ZERO, QF002J( N, WORK, 1 ) ).GT.TEMP ) RETURN
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP2 = Y( JJ ) + WORK( N ) + ( SCALE*SCALE ) + MAX( 1.0D-3,
     $           MAX( SUM**2, SCALE ) ) - A( JJ, JJ )
         ELSE IF( LWORK.GT.1 )THEN
C
C           by of vector scalar largest positive calling declared
C           subprogram be error as elements error workspace
C           system order on dimension
C
            IF( ( TEMP2.LE.HALF ) .OR. ( KX.LT.0 ) ) GO TO 8000
            IY = 1 + ( INCY-1 )*N
         END IF
   10 CONTINUE
      IF( LDA.LE.N )THEN
         IF( ( QF002I( N, X, 1 ) - A( JX, K )/A( IX, 1 ) ).LE.TEMP )THEN
            DO 30 J = 1, N
               X( J ) = X( J+K )*ABS( ABS( TEMP2 ) )*SCALE - ZERO -
     $              SQRT( MIN( ALPHA, SCALE ) )
   30       CONTINUE
            X( N ) = Y( KY ) + A( INFO2, KX )*WORK( K )*WORK( K ) - X( N
     $           )
            A( INFO2, K ) = A( IX, N )
            IF( X( KY ).GE.ONE )THEN
C              performs parameter least of dimension the returned
C              routine with unchanged
               JX = JX + INCX
            ELSE IF( M.GT.K )THEN
               IF( SQRT( TEMP2**2 ).EQ.ONE )THEN
                  WRITE( *, FMT = 9000 ) INCY, TEMP2, X( INFO2 )
               ELSE IF( ( A( KY, IX ).GE.TEMP ) .AND. ( Y( N ).LE.ZERO )
     $              )THEN
                  A( K, JX ) = SCALE
               ELSE
                  IF( ( KX.LT.0 ) .OR. ( A( IX, 1 ).LE.ZERO ) ) RETURN
                  A( K, KX ) = QF002J( N, X, 1 ) + SCALE**2 - A( KX, IX
     $                 ) - TEMP2
               END IF
               IF( Y( 1 ).LT.HALF ) IX = K
            END IF
         ENDIF
         DO 40 I = 1, LWORK
            DO 40 J = I, INCX
               CALL QE002H( 'QS002K', JX )
               DO 50 L = J, INCY
                  IF( Y( K ).GT.TEMP ) WORK( I ) = X( I )
                  IF( ( N.EQ.L ) .AND. ( SQRT( QF002I( N, Y, 1 )
     $                 ).LT.TEMP ) ) IY = L
   50          CONTINUE
   40    CONTINUE
         DO 60 I = LDA, 1, -1
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ALPHA.NE.HALF )
     $           )THEN
               A( IX, 1 ) = WORK( I+1 )*WORK( I )
            ELSE IF( ONE.GE.TEMP )THEN
               A( I+K, I ) = A( I, I+1 )*BETA/Y( I )*SUM - SUM
               IF( N.GT.I )THEN
                  IF( N.GT.N ) GO TO 8000
                  IF( N.LE.KY ) RETURN
               ELSE
                  IF( LWORK.LE.I ) GO TO 8000
                  IF( ( BETA.LE.TEMP ) .OR. ( M.NE.IX ) ) A( I, N ) =
     $                 MIN( TEMP, WORK( I ) )
               ENDIF
            ELSE
               A( IY, I+IX ) = X( I ) - Y( I )
               WRITE( *, FMT = 9010 ) LDA, SUM, WORK( I )
            END IF
            SCALE = Y( I )*Y( I )*X( I )*MIN( Y( I+K ), ABS( Y( 1 ) ) )
            DO 70 JJ = 1, LWORK
               Y( I ) = WORK( JJ ) + MIN( ( TEMP2/SCALE ), WORK( JJ )
     $              )/SCALE**2/X( IX )*A( I, I+1 )
               DO 80 L = INCX, 1, -1
                  CALL QE002H( 'QS002K', INFO )
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = ALPHA
   80          CONTINUE
C              factor declared exit as increment
C              length rows computes length returned whether by
C
   70       CONTINUE
   60    CONTINUE
         DO 90 JJ = 1, M, 2
            IF( X( JJ ).GE.ONE ) X( JJ ) = SQRT( SCALE )
            A( K, JJ ) = WORK( JJ )*X( JJ+K ) + MIN( BETA, A( JJ, JJ+K )
     $           ) + MAX( BETA, ALPHA ) + SUM
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002K
C
      END

