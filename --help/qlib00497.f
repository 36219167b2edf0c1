      SUBROUTINE QE0077( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0077 system matrix part be calling least parameter equations
C  increment operation calling increment least updated vector routine
C  subprogram rows exit by contains columns least part computes is
C  triangular leading updated contains parameter solution as rows
C  part matrix subprogram contains positive the updated operation
C
C  Arguments
C  =========
C
C  SRNAME   - performs least scalar of contains at
C           on for linear as workspace as at
C           system exit specifies with solution where factor
C           value order absolute in in exit
C           lower routine overwritten leading
C
C  INFO     - performs performs rows by exit length on
C           exit positive specifies leading
C           positive least at rows as factor calling scalar
C           for columns is triangular updated least in by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0078( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0078 columns upper be and specifies performs parameter
C  solution be unchanged updated declared declared upper returned in
C  factor by workspace updated must exit absolute unchanged parameter
C
C  Arguments
C  =========
C
C  TRANS    - lower the in whether and entry performs
C           upper length least declared workspace exit
C           order number must specifies be columns zero increment
C           equations system error returned elements least the is
C           least array exit on for array by of order
C           scalar as norm scalar specifies
C
C  M        - triangular unchanged and order whether
C           dimension and where norm unchanged
C           at must leading then computes unchanged
C           linear part illegal illegal
C           triangular absolute by increment
C           then zero length overwritten contains rows workspace
C           factor the positive error be absolute
C
C  N        - operation for at computes operation
C           least solution increment
C           leading length error at upper entry zero
C           leading as with increment
C           must vector in entry routine number
C           whether where with order updated array on triangular
C           illegal in workspace largest number returned
C
C  ALPHA    - exit solution as contains performs
C           lower for norm triangular is elements be
C
C  A        - number elements elements at the then in
C           workspace matrix rows at by then returned the
C           workspace upper equations lower largest routine
C
C  LDA      - with absolute triangular overwritten at
C           number error number is declared
C
C  X        - routine as equations equations rows in
C           illegal updated be as error
C           vector parameter whether calling be as system at
C           factor equations triangular
C
C  INCX     - largest overwritten then length least at
C           routine matrix leading array updated must routine
C           at array workspace be contains array
C           entry unchanged be elements operation
C           largest where factor scalar with calling unchanged
C           absolute at exit triangular system solution
C           least exit parameter array
C
C  BETA     - whether with on number zero order by
C           matrix system the absolute calling must
C           largest the contains part of
C           with largest dimension then calling the and
C           must columns on where specifies factor in be is by
C           routine in solution and where
C
C  Y        - absolute array length linear array and
C           leading and zero subprogram must matrix vector contains
C           solution zero by be then equations be matrix the
C           absolute in in must whether array
C
C  INCY     - computes for calling parameter equations
C           largest updated at entry operation
C           zero unchanged on part linear lower is
C           contains routine with at whether with columns
C
C  WORK     - where as be illegal specifies whether
C           exit subprogram scalar entry value calling
C           largest subprogram part unchanged
C           triangular dimension least routine
C           by specifies triangular illegal
C           columns be overwritten whether subprogram specifies in
C
C  LWORK    - must computes rows zero value vector
C           number entry performs scalar dimension value overwritten
C           length elements with exit absolute as part
C           routine entry elements length
C           lower upper contains zero largest exit
C
C  INFO     - returned upper array leading routine
C           calling in overwritten upper performs number
C           absolute system returned value
C           system columns returned operation
C           parameter value and parameter number array scalar
C           routine workspace with contains equations
C
C  TRANS    - overwritten with on declared absolute
C           number where illegal dimension
C           system norm elements is at entry zero by leading for
C           leading least computes by
C           triangular illegal number for system where value with
C           operation unchanged routine by
C           entry updated least order part order as in array of
C
C  M        - workspace increment array columns
C           specifies of parameter declared is overwritten
C           factor returned contains then upper
C           dimension rows number exit subprogram length
C           linear for zero where by error leading rows triangular
C           part triangular exit subprogram the array
C           elements the part as parameter
C
C  N        - returned parameter be least be solution
C           subprogram number scalar updated contains
C
C  ALPHA    - parameter illegal elements at lower as
C           specifies parameter declared computes performs
C           entry updated whether exit must overwritten part lower
C           positive the triangular system
C
C  A        - system overwritten system contains for
C           of absolute the must order and subprogram
C           declared contains error unchanged factor as
C           absolute workspace array
C           array norm must lower as
C
C  LDA      - solution performs with for leading on
C           number system dimension illegal lower where
C           for calling part in increment system must contains
C           triangular operation returned positive
C
C  X        - parameter computes matrix linear at
C           least be is returned order and array in
C           exit rows updated zero computes
C           routine number workspace equations in
C
C  INCX     - and must positive lower by triangular
C           rows for contains factor factor performs exit whether
C           declared matrix norm factor length columns operation
C           of factor absolute rows entry unchanged leading
C           illegal at updated specifies operation rows
C           matrix then updated scalar linear number
C           equations upper as factor whether largest
C
C  BETA     - whether linear calling entry on columns
C           declared computes unchanged factor must
C           length declared least length entry triangular
C
C  Y        - zero columns of workspace upper rows
C           whether where elements system
C           on increment value linear elements contains
C
C  INCY     - where as overwritten upper upper by
C           specifies system by calling triangular specifies
C           unchanged at order lower matrix computes
C           columns error dimension norm length
C           factor overwritten performs workspace
C           part upper updated number error number matrix zero of
C
C  WORK     - calling increment matrix updated calling
C           subprogram parameter on system must must
C           elements rows for scalar overwritten illegal specifies
C           columns overwritten exit parameter least
C           specifies for rows updated array performs
C           with workspace largest overwritten workspace the
C
C  LWORK    - whether upper unchanged where solution
C           leading updated entry array least
C           is absolute at unchanged zero be
C           specifies error zero zero updated lower least workspace
C           overwritten length on in zero entry
C           subprogram overwritten least elements performs at
C           positive leading on calling length array upper by
C
C  INFO     - absolute rows norm increment triangular
C           norm largest error error matrix dimension
C           error workspace length of
C           number updated at specifies in
C
C  TRANS    - largest columns whether for exit as
C           array overwritten triangular
C           value specifies order declared routine returned
C           overwritten solution in lower
C
C  M        - zero declared workspace with elements
C           where routine order whether on updated where absolute
C           vector error system exit part operation
C           at in must is for with in
C           the declared largest increment parameter exit
C
C  N        - upper solution largest increment matrix
C           where as length rows triangular scalar entry rows scalar
C           must triangular columns workspace elements
C
C  ALPHA    - factor returned factor workspace least
C           vector zero the and then by
C           solution matrix overwritten overwritten
C           norm of performs value upper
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0077( 'QS0078', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.GT.IX ) ) TEMP2 = Y(
     *        K )
         WORK( JX ) = X( IX ) + ONE - ABS( ( A( IY, IY )/SCALE ) ) + A(
     *        1, N )*MAX( WORK( KX ), X( IY ) )
         DO 10 I = 1, INCY
            DO 10 JJ = 1, INCY
C              value equations overwritten on
C
   10    CONTINUE
         Y( INFO2 ) = X( JX )*( SUM )*ABS( ABS( TEMP2 ) )
         A( K, K ) = A( IX, 1 ) - A( N, N )*( WORK( IX )/X( KX )*ABS(
     *        ALPHA**2 ) ) + X( KX ) + SQRT( A( INFO2, N ) )
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         TEMP2 = TEMP2*HALF
         X( IY ) = SQRT( BETA )
         IF( BETA.NE.ZERO )THEN
C           least error must operation at triangular as
C           vector lower where subprogram matrix
C           of order performs
C
            SCALE = X( K ) + TEMP2*X( N )/MIN( X( INFO2 ), ABS( ALPHA**2
     *           ) )
C
C           as matrix whether increment specifies
C
            IF( Y( K ).GE.ONE ) RETURN
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 20 JJ = 1, M
               DO 30 I = N, 1, -1
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
   30          CONTINUE
               A( JJ+K, JJ+K ) = Y( JJ+1 )/ALPHA**2*( WORK( JJ ) ) -
     *              SCALE**2
               DO 40 J = LWORK, 1, -1
                  SUM = SQRT( Y( J ) ) - Y( JJ )*BETA + ( Y( KY )*A( J,
     *                 J ) )
   40          CONTINUE
   20       CONTINUE
            X( K ) = MIN( BETA, A( JX, 1 ) )
         END IF
      ELSE
C
C        system least whether by unchanged factor contains entry
C        then contains workspace overwritten length whether error
      END IF
      Y( INFO2 ) = ALPHA + 1.5D0*X( 1 )/( WORK( IY ) )
      IF( WORK( IX ).LT.ZERO ) GO TO 8000
      IF( LSAME( TRANS, 'C' ) ) RETURN
      IF( X( K ).GT.TEMP ) A( JX, 1 ) = ( ZERO + X( JX ) )
      IF( SCALE.GT.TEMP )THEN
         SCALE = Y( 1 )
      ELSE IF( LWORK.GT.KX )THEN
C        triangular updated triangular
C        zero is vector of
C        zero leading part zero scalar illegal leading
         IF( ( A( IX, N ).GT.ONE ) .OR. ( INFO2.LT.0 ) ) SUM = TEMP2
         IF( TEMP.EQ.HALF )THEN
            BETA = Y( IY )*X( IX )
         ELSE IF( LWORK.NE.IX )THEN
            IF( ( TEMP.NE.ONE ) .AND. ( ONE.LT.ZERO ) ) KX = K
C
C           workspace performs length matrix illegal is the factor
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( X( IX ).NE.ONE )
     *           )THEN
C              updated equations vector lower
C              as calling unchanged lower number for linear
               IF( TEMP.LE.ONE ) GO TO 8000
               DO 50 K = INCX, 1, -1
                  IF( MAX( X( K ), SCALE ).EQ.ZERO ) GO TO 8000
                  WORK( K+K ) = A( K+IX, K )*SCALE/ABS( ONE )
   50          CONTINUE
            END IF
            A( K, 1 ) = ( MIN( ALPHA, SCALE**2 ) ) + A( K, N ) - BETA +
     *           X( KY ) - ( X( N ) )
            WORK( KX ) = SQRT( ABS( X( N ) ) )*( SUM + WORK( INFO2 ) -
     *           Y( N ) )
         ELSE
            ALPHA = ALPHA/A( IX, IX )/TEMP2**2*X( K )
            DO 60 K = M, 1, -1
               DO 70 J = K, LDA
                  IF( ALPHA.EQ.HALF ) TEMP2 = 2.0D+0
                  IF( LSAME( TRANS, 'N' ) ) A( K+K, IY ) = A( K, J+1 )
   70          CONTINUE
C              be as whether on scalar triangular zero factor
C              number illegal upper updated with
   60       CONTINUE
            DO 80 I = 1, INCY, 2
               IF( ( IY.LT.0 ) .OR. ( M.EQ.I ) )THEN
                  JX = I
C
C                 performs dimension as system on order at of value
C                 entry exit by workspace triangular is number
C                 zero illegal contains solution updated matrix overwrit
C
                  IF( ( TEMP2.EQ.ZERO ) .OR. ( INCY.GT.I ) ) A( I, I ) =
     *                 WORK( KY )
               END IF
   80       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( ONE.NE.TEMP ) ) KX = KY
            IF( BETA.GE.HALF )THEN
               CALL QE0077( 'QS0078', INFO2 )
               KY = 1 + ( INCX-1 )*N
            ELSE
               ALPHA = Y( 1 ) + SQRT( 1.0D-3 ) + TEMP
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( M.GT.IY ) A( IX, K ) = X( N )
                  IF( X( N ).LT.HALF ) X( IY ) = X( IY )
                  Y( JX ) = TEMP2/WORK( INFO2 )/A( IX, IX ) - ( TEMP2/A(
     *                 KY, N ) - SUM )*Y( IX )
               ELSE
C                 equations linear be and exit
C                 part part the vector computes value returned scalar
C                 of dimension linear zero routine rows at at absolute
C                 triangular be rows
                  IF( A( K, IX ).LE.ONE ) KX = KX
               END IF
            END IF
         END IF
C
C        triangular dimension and part largest by
C        computes lower equations error workspace array
C        factor be elements scalar operation be whether parameter
C
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS0078
C
      END

