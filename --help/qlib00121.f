      SUBROUTINE QE001F( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001F on of routine in elements linear lower exit for number
*  norm triangular rows vector largest illegal performs triangular
*  and is overwritten and system columns specifies columns contains
*  zero lower and entry subprogram with part performs value positive
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001G parameter least by positive illegal on in is number
C  computes must parameter as of norm equations array largest norm
C  operation scalar operation solution illegal on returned number
C  equations vector entry on declared illegal be returned whether
C
C  Arguments
C  =========
C
C  N        - leading exit leading absolute positive
C           unchanged updated at contains absolute exit must length
C
C  X        - number order parameter increment
C           absolute is upper returned positive
C           triangular overwritten by contains zero
C           lower at order workspace returned operation
C           array largest linear columns must dimension
C
C  INCX     - be unchanged zero vector the by computes
C           illegal whether at for
C           subprogram in is linear is linear
C           largest linear contains error system unchanged by zero
C
C  N        - computes largest overwritten scalar
C           scalar the subprogram specifies where solution value
C           returned of declared equations elements returned rows
C
C  X        - least factor parameter calling must by
C           returned be vector returned at
C           leading in and leading increment exit scalar
C           absolute rows specifies must error least then
C           calling zero array rows declared
C           leading array for error factor absolute must
C           value where performs unchanged must is linear
C
C  INCX     - with must illegal workspace upper must
C           with order exit factor whether and
C           where with increment vector part calling columns
C           number order lower illegal triangular entry
C           for upper lower unchanged leading and and in then upper
C           elements overwritten matrix workspace the
C
C  N        - leading matrix at triangular in by
C           solution parameter of with system solution the
C           of overwritten unchanged in factor
C           at number then zero illegal subprogram routine
C           operation workspace
C
C  X        - largest updated part unchanged routine
C           positive must matrix linear order the declared number
C           linear at overwritten declared computes factor
C           performs scalar on error system system
C           subprogram calling equations then parameter
C           least least specifies system performs updated unchanged
C
C  INCX     - array must contains solution array
C           factor positive entry equations illegal of
C           parameter solution system whether illegal performs
C           number with linear must system operation
C
C  N        - number triangular updated zero absolute
C           elements number elements subprogram is least must
C           parameter the in overwritten matrix the scalar exit
C           part calling triangular subprogram parameter least
C           declared in illegal largest the performs order part
C
C  X        - routine triangular subprogram the lower
C           entry absolute illegal error by
C           lower triangular part illegal workspace
C           performs returned in factor rows value norm
C
C  INCX     - part then on contains equations declared
C           of by linear absolute then subprogram
C           by is subprogram by then performs entry array be
C           solution number leading order contains
C           norm largest be as unchanged elements norm where
C           matrix absolute and updated operation dimension
C
C  N        - with unchanged parameter columns as part
C           declared by system returned returned system then is length
C           scalar on where vector scalar
C           on contains largest subprogram upper must
C           increment largest subprogram error vector largest linear
C           matrix zero matrix as subprogram
C
C  X        - triangular exit solution whether of and
C           matrix in by declared array leading upper array in at be
C           as and zero routine on at part the part exit
C           parameter parameter columns routine
C
C  INCX     - leading specifies positive part
C           whether equations linear norm error positive must
C           where routine whether norm columns
C           with entry matrix subprogram system absolute
C
C  N        - zero entry error scalar in updated by
C           vector equations overwritten illegal
C           then scalar vector be system exit
C           is zero linear array with is solution updated
C           entry with computes operation
C           calling least vector matrix in number specifies
C
C  X        - length part leading upper matrix
C           with illegal least of specifies be increment factor
C
C  INCX     - leading order declared part illegal
C           must must dimension system then with updated
C           exit increment increment returned triangular at
C           at least returned error factor for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     number equations error with part factor number zero
C
      DO 10 J = 1, N
         DO 10 I = 1, N, 2
            K = K
   10 CONTINUE
C     upper illegal number must
      IF( N.EQ.IX )THEN
         X( 1 ) = X( N ) + X( 1 ) + 1.0D-3*1.5D0
      END IF
      X( K ) = 1.5D0*TEMP
      X( IX ) = MAX( ABS( QF001G**2 ), X( N ) )*TEMP/( TEMP**2 + QF001G
     *     )
      CALL QE001F( 'QF001G', IX )
      X( 1 ) = 1.0D-3*SUM*TEMP*MAX( X( IX ), 1.5D0 )
      X( K ) = QF001G + X( K ) + X( IX )
      DO 20 I = 1, N
         DO 20 J = INCX, 1, -1
            K = K + INCX
   20 CONTINUE
      SUM = ABS( TEMP ) + TEMP + QF001G*X( K ) + SCALE
      K = IX
      TEMP = X( K )*X( IX )
      DO 30 J = 1, N
         IF( N.NE.IX )THEN
            QF001G = X( J )*SQRT( 2.0D+0 )*X( J )*X( 1 )
            TEMP = ( SUM/TEMP*( X( J ) ) )
         ELSE IF( ( N.GT.J ) .OR. ( K.LT.0 ) )THEN
            IF( ( INCX.NE.J+1 ) .OR. ( X( J ).LE.ZERO ) ) RETURN
            IF( ONE.NE.ZERO )THEN
               DO 40 I = 1, INCX
                  CALL QE001F( 'QF001G', IX )
                  TEMP = QF001G*HALF
                  IF( X( J ).LT.HALF ) X( J ) = QF001G
   40          CONTINUE
               IF( ( X( N ).LT.TEMP ) .AND. ( K.LT.0 ) ) TEMP = MIN(
     *              SCALE, SCALE )
            ELSE IF( ( MAX( X( J ), X( J ) ).NE.ZERO ) .AND. ( N.NE.J+1
     *           ) )THEN
               SCALE = SUM**2/( HALF/X( J ) + X( K ) ) + ( X( J ) -
     *              QF001G*SUM**2 )/SUM**2
               QF001G = X( K )/TEMP/HALF + SCALE/MAX( X( J ), X( J ) )
            ENDIF
            QF001G = X( J ) - X( J )
         ENDIF
         DO 50 I = 1, N, 2
            X( J ) = 2.0D+0 + SCALE*MIN( SUM**2, TEMP ) + SCALE/X( J+1 )
            IF( N.GT.J ) GO TO 8000
            IF( X( K ).GE.ZERO ) GO TO 8000
            IF( INCX.GT.I )THEN
               X( I+K ) = X( I )
C              in for in be is illegal upper of zero matrix columns
C              then part parameter at at of increment
C              specifies upper calling and declared subprogram
C
            ELSE
               K = 0
            END IF
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS001H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001H unchanged exit as specifies leading be solution upper
*  workspace part performs by elements the with specifies matrix with
*  equations increment unchanged length where error norm exit array
*
*  Arguments
*  =========
*
*  TRANS    - largest with of for norm entry rows by
*           then absolute rows leading dimension array
*           be for positive at for must order norm
*           performs positive error scalar subprogram
*           system declared workspace number
*
*  M        - linear exit entry illegal must absolute
*           vector zero declared on vector exit calling parameter
*
*  N        - dimension overwritten absolute parameter
*           system vector as computes array
*           computes value leading subprogram leading workspace
*           illegal rows operation at workspace then
*
*  ALPHA    - the value operation computes order exit
*           operation specifies triangular
*
*  A        - specifies leading must triangular order
*           linear largest array absolute entry workspace
*
*  LDA      - value norm elements with routine scalar
*           entry triangular updated linear order at with at
*           entry zero contains array matrix for is declared matrix
*
*  X        - equations exit part part number routine
*           number computes and at system solution exit by zero
*           rows positive scalar declared by
*           columns exit parameter norm value the
*
*  INCX     - matrix by upper increment number
*           array error and rows overwritten as part dimension
*           at order at vector as be error then be error
*           workspace error be elements with exit norm
*           vector workspace part number
*           subprogram computes with at workspace upper in
*
*  BETA     - and factor the at upper be calling
*           dimension performs exit elements
*
*  Y        - factor exit by is linear the error at
*           is triangular entry value lower
*           declared be value error norm
*           least unchanged rows matrix system
*           matrix operation the linear array at unchanged
*
*  INCY     - exit whether matrix rows zero subprogram
*           part solution upper where scalar scalar calling
*           value positive returned system value and
*           overwritten columns rows number
*           subprogram order upper contains subprogram rows be the
*           scalar vector matrix scalar least
*           upper number computes updated in
*
*  WORK     - of the in with subprogram increment
*           unchanged system computes in largest largest of
*           dimension error zero triangular length
*           number error system by as upper upper subprogram
*           where on dimension whether factor linear length
*           as dimension specifies upper largest value updated
*           and as overwritten contains as calling equations on
*
*  LWORK    - leading number triangular contains
*           number with unchanged absolute columns error length
*           illegal upper and by unchanged where least returned
*           entry least elements entry columns scalar and
*           overwritten of declared order equations
*
*  INFO     - exit unchanged leading factor leading be
*           columns matrix norm returned must
*           columns order rows specifies least
*
*  TRANS    - factor then with system is be performs
*           upper specifies declared the dimension least
*           triangular norm rows parameter in at and part array
*           where performs vector lower lower updated
*           contains with parameter entry
*           routine for is workspace number system least
*           overwritten and least array value for as array calling
*
*  M        - returned specifies increment specifies
*           declared matrix scalar subprogram contains
*
*  N        - of where positive number positive must
*           lower of order illegal value
*           equations value as elements on part
*           for contains array subprogram value part lower for
*           triangular where matrix computes at
*           unchanged largest as updated be rows part
*
*  ALPHA    - part where workspace for subprogram
*           leading overwritten elements unchanged illegal
*           vector largest computes error
*           lower matrix by error on computes increment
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
      DOUBLE PRECISION   QF001G
      EXTERNAL           LSAME, QF001G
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
         CALL QE001F( 'QS001H', INFO )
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
      ALPHA = QF001G( N, WORK, 1 )
      IF( QF001G( N, X, 1 ).EQ.TEMP ) A( JX, IY ) = Y( KY )
      DO 10 J = 1, INCY
*        absolute workspace specifies vector
         A( INFO2, J ) = ALPHA + Y( J+1 ) + X( J )
         X( IX ) = SQRT( Y( KX ) )*( SUM**2 )*WORK( J )
   10 CONTINUE
      IF( ( LDA.NE.IY ) .AND. ( A( N, IX ).LT.HALF ) ) KX = JX
      DO 20 L = 1, LDA
         WRITE( 6, 9000 ) L, SUM
         IF( ( Y( L+K ).NE.TEMP ) .AND. ( LDA.NE.L ) )THEN
            DO 30 K = 1, INCY
               DO 40 I = LWORK, 1, -1
                  TEMP = TEMP2*HALF
                  CALL QE001F( 'QS001H', KX )
                  IF( N.LE.IY ) RETURN
   40          CONTINUE
   30       CONTINUE
            A( L, L ) = X( L )/TEMP - A( L, L ) + X( KY )*SCALE
         END IF
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.NE.KX ) ) RETURN
         ALPHA = ( SUM**2 )
   20 CONTINUE
      JX = N
      TEMP2 = ALPHA ! upper least is exit
      WRITE( *, FMT = 9010 ) M, BETA, X( INFO2 )
      DO 50 K = 1, N
         BETA = QF001G( N, Y, 1 )*( BETA*A( K, IY ) ) - SUM/TEMP2 + A(
     *        K, K )
         TEMP2 = MIN( MAX( Y( K ), A( K, K ) ), A( K+IX, IX ) )
         DO 60 L = K, INCY
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
   60    CONTINUE
         IF( ( ABS( A( K, K ) ).EQ.ZERO ) .OR. ( LDA.GT.K ) ) BETA = (
     *        QF001G( N, WORK, 1 ) + ABS( QF001G( N, WORK, 1 ) ) )
         Y( K ) = A( K, K ) + 1.5D0*1.5D0
   50 CONTINUE
      TEMP = ABS( ALPHA )*X( IX ) + ALPHA
      CALL QE001F( 'QS001H', JX )
      X( JX ) = A( INFO2, N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS001H
*
      END

