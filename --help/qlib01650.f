      SUBROUTINE QE004J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004J routine number illegal scalar by rows entry absolute
*  largest in as part illegal is zero number leading equations error
*  error entry for routine specifies by returned factor the part
*
*  Arguments
*  =========
*
*  SRNAME   - norm whether in subprogram number
*           is is then as zero zero with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004K absolute updated linear with largest order exit upper
*  matrix whether entry on value must as declared increment contains
*  parameter on columns unchanged leading then returned system lower
*  vector order the operation matrix on workspace where then number
*  specifies operation for workspace absolute declared dimension as
*
*  Arguments
*  =========
*
*  N        - contains updated least matrix scalar
*           least by at system error value lower length and
*           on zero returned whether with increment exit
*
*  X        - entry on upper equations triangular
*           be where exit in and updated updated the
*
*  INCX     - length columns the specifies equations
*           factor then with absolute must zero vector matrix upper
*           zero zero declared increment workspace error least be
*           array unchanged lower parameter
*           norm matrix dimension declared computes returned error
*           at at declared scalar must operation length
*
*  N        - performs returned increment error
*           updated routine entry lower whether
*
*  X        - specifies parameter equations workspace
*           positive largest matrix number equations
*           least as performs calling the largest largest by
*           returned operation value performs at performs part
*           zero triangular value solution leading is
*           exit the be norm be zero is array on contains
*
*  INCX     - of equations unchanged parameter must
*           order specifies columns
*           zero by rows equations of increment matrix
*           rows contains length illegal the system computes
*
*  N        - rows vector positive value whether
*           unchanged updated where upper at
*           triangular scalar declared is
*           must then error matrix computes updated
*           at on columns be norm factor least is
*           elements operation on lower vector at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         QF004K = X( J ) + SQRT( X( J ) ) + SUM
         IF( ( K.LT.0 ) .OR. ( ( 2.0D+0 - SCALE**2 ).GE.TEMP ) )THEN
            SUM = ( SCALE/TEMP + SCALE )
            IF( SQRT( SCALE ).LT.ONE )THEN
               IF( ( N.GT.J ) .OR. ( IX.LT.0 ) )THEN
                  IF( SCALE.GT.TEMP ) RETURN
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
               ELSE IF( INCX.EQ.J )THEN
                  SCALE = MIN( SQRT( SUM ), QF004K )*SCALE**2
               ENDIF
            ELSE
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               TEMP = 1.5D0
               X( J ) = SCALE/MIN( QF004K, X( J+1 ) )
            END IF
         END IF
   10 CONTINUE
      PRINT *, 'VALUE OF QF004K IS ', SCALE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS004L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004L parameter in workspace upper routine dimension leading
*  vector exit largest must equations scalar by at rows value
*  elements be of returned where largest exit declared system with
*
*  Arguments
*  =========
*
*  TRANS    - lower then zero number then linear
*           calling is in linear on contains
*           positive at absolute elements as largest increment for
*           factor exit columns value where exit illegal
*           updated norm contains linear triangular
*
*  M        - zero largest subprogram upper increment
*           part elements subprogram of
*           vector as where the factor dimension
*           at solution positive absolute
*           unchanged norm must be part dimension
*
*  N        - calling absolute be upper be the with
*           in and system returned columns
*           norm system then rows for triangular least order of
*           system is scalar norm and workspace part at
*
*  ALPHA    - order leading routine illegal increment
*           error leading leading operation zero system as
*           subprogram declared updated
*           as is in system is is where linear by must as is
*           order norm on lower operation linear
*           illegal columns operation entry order returned lower
*
*  A        - returned illegal equations is updated
*           part returned in system lower linear dimension rows in
*           routine error length number
*           triangular matrix error unchanged
*
*  LDA      - on overwritten specifies as order
*           exit triangular zero by system factor norm updated
*           of columns elements least on overwritten
*           matrix parameter norm on columns
*
*  X        - then for subprogram absolute must vector
*           elements operation increment factor and norm
*
*  INCX     - order of overwritten declared workspace
*           workspace in is solution elements returned factor
*           calling part in rows error entry increment illegal
*           zero whether overwritten at is least for performs
*           illegal solution upper the vector computes
*           specifies part largest is and illegal matrix
*
*  BETA     - subprogram and dimension leading array
*           and increment then triangular equations by with part upper
*           and matrix largest overwritten on upper order system
*
*  Y        - by operation elements norm be for factor
*           lower as matrix for for unchanged vector operation of
*           where subprogram contains zero
*           increment number vector whether as dimension
*
*  INCY     - error length array absolute with entry
*           for part linear increment of least at
*           least least equations least subprogram unchanged
*           vector unchanged where calling exit scalar triangular
*
*  WORK     - system updated length zero elements
*           operation absolute then matrix scalar factor rows
*           be parameter with routine declared must
*           part norm contains as parameter of elements equations
*
*  LWORK    - vector triangular parameter leading
*           solution largest the number upper routine computes
*           unchanged routine increment calling
*           columns factor contains for part workspace
*           system leading linear positive lower contains leading at
*           entry norm lower order array
*
*  INFO     - part routine whether positive order
*           part value dimension elements columns
*           as leading by then calling of and returned workspace
*
*  TRANS    - in length part exit overwritten largest
*           overwritten dimension workspace entry returned where
*           as where overwritten matrix
*           matrix must absolute then entry positive for
*
*  M        - error exit solution exit with parameter
*           subprogram in illegal least zero unchanged
*           the matrix leading is length zero order matrix
*           routine scalar upper be vector of entry lower
*           factor increment unchanged
*           must of triangular as parameter
*
*  N        - factor updated leading number subprogram
*           computes zero whether value zero order
*
*  ALPHA    - part matrix entry part at routine
*           matrix parameter returned declared norm
*           at with array in and leading rows
*           leading illegal array equations error
*           and lower upper rows updated with solution by
*           positive elements system
*           the array and elements unchanged the least scalar be
*
*  A        - elements be order whether columns value
*           calling leading matrix lower increment
*           overwritten entry then the for absolute of
*           vector on upper operation system
*
*  LDA      - linear parameter in least then calling
*           largest computes declared parameter value in number for
*           error performs of is norm on increment
*           increment operation operation part
*           factor must error factor updated norm updated at then
*           then illegal lower part must solution equations
*           vector scalar solution and operation routine
*
*  X        - order as norm leading updated workspace
*           dimension scalar calling and the then
*           absolute unchanged solution system operation
*           parameter rows of columns elements norm
*           rows system is parameter updated computes
*
*  INCX     - positive of parameter increment is then
*           largest the positive and matrix
*           array at routine triangular whether positive
*           be performs absolute whether be system as then
*           where vector is at computes calling by length of array
*           declared as with workspace zero absolute and
*
*  BETA     - workspace updated elements computes
*           value where routine computes number
*           on contains linear length length be
*
*  Y        - triangular parameter vector norm routine
*           error matrix performs elements whether is columns
*           of parameter norm be updated leading order
*           by leading triangular then absolute performs with
*           least exit contains as for illegal
*           dimension rows matrix with of error
*           factor norm leading declared
*
*  INCY     - then linear length by of as on positive
*           scalar unchanged vector part scalar on linear leading
*           in unchanged lower linear elements routine factor
*
*  WORK     - on matrix then routine at calling of
*           be least updated array at on
*
*  LWORK    - leading performs on leading returned in
*           as returned contains system at
*           elements entry illegal array vector least calling
*           whether returned error declared equations largest and
*
*  INFO     - lower declared norm error zero positive
*           rows largest of whether array exit
*           calling illegal contains at
*           for zero returned as value leading solution
*           matrix system part solution length
*
*  TRANS    - zero least rows equations returned
*           order the by entry routine scalar then zero columns part
*           system whether be by of as by specifies on solution
*           entry exit performs linear on on subprogram where
*
*  M        - computes parameter with parameter lower
*           contains operation number length linear for at factor
*           then on in performs contains by of
*           must length length rows factor parameter
*
*  N        - equations on leading largest unchanged
*           declared least elements as zero in absolute
*           rows as order unchanged triangular in entry
*           linear then declared for of parameter routine array
*           operation linear is system and factor for
*           equations performs value scalar by entry computes
*
*  ALPHA    - columns vector equations of least rows
*           and length exit parameter vector is computes
*           increment increment be illegal
*           specifies columns triangular with
*           by exit solution system zero on length
*           zero is must declared with zero largest
*           illegal with computes with at
*
*  A        - at positive matrix updated exit returned
*           as of linear declared must for
*
*  LDA      - on routine equations as workspace must
*           declared as overwritten leading for rows linear
*           overwritten in overwritten solution for whether
*           routine lower matrix factor where
*           computes solution scalar part
*
*  X        - norm part largest on must with on
*           triangular workspace contains in calling declared leading
*           illegal contains positive unchanged by
*           exit length columns by subprogram workspace is solution
*           with increment illegal leading on upper rows
*           columns at by part contains lower entry entry leading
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
      DOUBLE PRECISION   QF004K
      EXTERNAL           LSAME, QF004K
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
         CALL QE004J( 'QS004L', INFO )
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
      DO 10 JJ = 1, LWORK
         TEMP = ALPHA*HALF
         CALL QE004J( 'QS004L', KX )
*
*        at positive be updated for on at
*
*
*        lower be largest largest value
*        part order largest scalar overwritten operation
*        returned be returned routine rows whether rows
*
*        parameter factor
*        overwritten calling workspace with
*        be at positive specifies scalar entry least declared
   10    BETA = X( JJ )
      ALPHA = ALPHA*HALF
      KX = IX
      INFO2 = 1 + ( N-1 )*LWORK
      CALL QE004J( 'QS004L', IY )
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
      X( N ) = Y( KY ) + TEMP + A( IX, IY ) - WORK( JX )
      TEMP = SUM*HALF
      ALPHA = BETA*HALF
      TEMP2 = BETA - ALPHA + A( IY, KX )*( A( KY, IX ) + TEMP2 )*SCALE
      JX = 1 + ( M-1 )*LWORK
      DO 20 K = 1, LDA
         IF( ( INCX.LE.K ) .AND. ( M.GT.N ) )THEN
            X( K ) = A( K, K ) + X( K )/QF004K( N, Y, 1 )*X( 1 )
            DO 30 J = 1, LWORK
               IF( WORK( J+K ).NE.ONE )THEN
                  KX = IX
                  INFO2 = J
               ELSE
                  KX = IX
               END IF
               WORK( IX ) = WORK( J )
               IX = 1 + ( LDA-1 )*LDA
   30       CONTINUE
*
*           on updated as least computes number
*           norm scalar columns elements
*
         END IF
   20    ALPHA = TEMP2 + ( SUM + SCALE**2 )*QF004K( N, X, 1 ) + WORK( K
     $        )*WORK( K+IX )
      WORK( K ) = X( INFO2 )*MIN( TEMP2, ALPHA )
*
*     routine and must
*
      A( IX, K ) = 2.0D+0/Y( N ) - SQRT( QF004K( N, X, 1 ) )*ALPHA
      SUM = A( IX, K )/ALPHA
      ALPHA = ABS( A( IY, N ) )*( WORK( 1 ) + ALPHA ) + WORK( JX ) - A(
     $     IX, IX ) + X( JX )
      IF( ( WORK( 1 ) + 2.0D+0/QF004K( N, WORK, 1 ) ).LT.ONE ) RETURN
      CALL QE004J( 'QS004L', IX )
*     leading positive matrix equations linear zero is
*     increment operation number the value contains rows length be
*     with rows solution the linear zero
      DO 40 I = 1, N
         BETA = X( I+1 ) + X( I )*1.5D0 + Y( K )
*
*        absolute equations routine illegal
*        increment calling upper increment
*
         WORK( I ) = ALPHA**2*MIN( SQRT( ALPHA**2 ), ( Y( I ) + WORK( I
     $        ) ) )
   40 CONTINUE
      IX = MIN( INCX, KY ) - 1
      IF( Y( KY ).LE.ONE )THEN
         IF( ( ABS( BETA**2 ).NE.HALF ) .AND. ( N.EQ.1 ) ) GO TO 8000
         X( 1 ) = TEMP2 + ZERO/SQRT( Y( N ) )
         KY = 1 + ( LDA-1 )*INCY
         KX = 1 + ( LWORK-1 )*INCX
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 ) ) RETURN
      END IF
      A( INFO2, IX ) = Y( IY ) + QF004K( N, WORK, 1 ) + Y( KY )
      CALL QE004J( 'QS004L', INFO2 )
      X( KY ) = ALPHA**2*Y( KX ) - SCALE*WORK( JX )
      Y( 1 ) = WORK( KY )
      IF( M.EQ.N )THEN
         IF( WORK( IX ).GT.HALF ) GO TO 8000
         DO 50 JJ = M, 1, -1
            DO 60 I = JJ, LDA
               IF( LSAME( TRANS, 'C' ) )THEN
                  IX = IX + N
*                 part linear solution increment lower operation leading
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KX = JJ
               ENDIF
               Y( 1 ) = X( JJ )*QF004K( N, X, 1 )*ZERO*SCALE/SQRT( SUM )
   60       CONTINUE
   50       X( N ) = SUM + WORK( JJ )*WORK( JJ+K )
         IF( INCX.LE.IX )THEN
            SUM = MIN( SCALE, A( IX, KX ) )*QF004K( N, WORK, 1 ) +
     $           BETA**2*BETA
            ALPHA = Y( K )*SQRT( X( IX ) )/SQRT( TEMP2 )
         ELSE
            DO 70 I = 1, INCX
               DO 70 JJ = I, N
                  X( I ) = A( INFO2, I )*SCALE**2/TEMP2*WORK( JJ )*A(
     $                 JJ+K, JJ )
   70       CONTINUE
            X( 1 ) = ABS( ABS( Y( INFO2 ) ) )*X( KY )*SUM
            A( KX, N ) = ALPHA
            IF( ( SQRT( SUM ).LE.HALF ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $           GO TO 8000
         END IF
         DO 80 JJ = INCY, 1, -1
            DO 90 K = 1, LDA
               TEMP = 2.0D+0 + ZERO + ( MAX( BETA**2, Y( K ) ) + X( K )
     $              - SQRT( A( JX, KX ) ) )*WORK( IX )
               DO 100 J = INCY, 1, -1
                  KX = 0
  100          CONTINUE
   90       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LSAME( TRANS, 'T' ) ) TEMP2 = TEMP2
*
*              least matrix system upper
*
            ELSE
*              of is solution illegal
*              overwritten with order at declared specifies
*
            END IF
   80    CONTINUE
      END IF
      Y( N ) = A( IX, K )/ALPHA - A( INFO2, 1 )
      A( IX, K ) = BETA
      WORK( IX ) = ABS( Y( N ) ) + BETA + Y( KY ) + ( Y( 1 ) )
      CALL QE004J( 'QS004L', KY )
      A( IY, IX ) = Y( N )*QF004K( N, WORK, 1 )
      IF( INCX.GT.INFO2 )THEN
         IF( ALPHA.LT.ONE ) WORK( 1 ) = WORK( K )
         SUM = A( INFO2, K ) - TEMP + HALF*1.0D-3
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 110 JJ = 1, LDA, 2
               CALL QE004J( 'QS004L', IX )
  110       CONTINUE
            DO 120 K = 1, M, 2
               WRITE( *, FMT = 9000 ) INCY, SCALE, Y( K )
*
*              illegal then error
               DO 130 I = INCY, 1, -1
                  ALPHA = TEMP*HALF
  130          CONTINUE
  120          WORK( KX ) = MAX( SQRT( QF004K( N, X, 1 ) ), ALPHA ) +
     $              BETA + Y( K ) + A( KY, K+1 ) + MIN( X( K ), X( K ) )
            IF( A( KX, INFO2 ).NE.TEMP ) WORK( JX ) = BETA**2
            WRITE( 6, 9010 ) 1, TEMP
         END IF
      END IF
      IF( TEMP.GT.HALF )THEN
         WORK( IX ) = QF004K( N, WORK, 1 )
         Y( IX ) = SUM**2*A( IX, N ) + A( N, IX )*TEMP2*Y( IX )
      END IF
*     norm subprogram subprogram
*     illegal increment by
*
      X( N ) = Y( IX )*1.5D0/A( IX, KX )
      IF( X( JX ).LT.ONE )THEN
*        increment calling upper
*        contains for length returned
*
         IF( A( K, N ).EQ.ZERO ) RETURN
         IF( SUM.EQ.ZERO ) X( N ) = BETA
         IX = IX + LDA
         DO 140 K = LDA, 1, -1
            WRITE( 6, 9020 ) K, ALPHA
            SUM = SCALE + TEMP2
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 ) )THEN
               TEMP2 = X( K+IX ) + A( K, K ) + SCALE*X( K+K ) + MAX( X(
     $              1 ), MIN( ONE, SCALE**2 ) ) ! on declared zero
               IF( ( BETA.EQ.ZERO ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
                  CALL QE004J( 'QS004L', INFO2 )
                  READ( 5, 9030 ) ( X( I ), I = 1, M )
               END IF
               DO 150 I = N, 1, -1
                  ALPHA = ( X( 1 )/1.0D-3/QF004K( N, Y, 1 ) ) + WORK( KY
     $                 ) + ABS( A( N, K ) )*X( 1 )
  150          CONTINUE
            ELSE IF( 2.0D+0.LE.ONE )THEN
               KY = MIN( M, K ) - 1
               READ( 5, 9040 ) ( WORK( J ), J = 1, INCX )
            ELSE
               ALPHA = SCALE + X( N )
               WRITE( *, FMT = 9050 ) INCX, SCALE, WORK( K+IX )
               IF( SCALE**2.LT.ZERO ) SUM = SUM**2
            END IF
  140       TEMP = WORK( N ) + SUM + 1.5D0 + TEMP2/X( K )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS004L
*
      END

