      SUBROUTINE QE009S( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009S system system vector specifies equations routine
*  declared contains parameter be least updated on equations error
*
*  Arguments
*  =========
*
*  SRNAME   - absolute parameter leading least
*           the subprogram increment whether norm
*           least norm unchanged leading routine largest
*
*  INFO     - calling overwritten vector solution of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS009T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009T calling number contains unchanged rows be error
C  exit matrix triangular absolute dimension array then entry
C  rows routine equations be length upper largest zero error of of
C  and is subprogram specifies vector be subprogram triangular at
C
C  Arguments
C  =========
C
C  TRANS    - columns zero number value and subprogram
C           with factor is calling on positive equations norm
C
C  M        - workspace absolute solution least
C           parameter for dimension computes and for rows
C
C  N        - returned specifies unchanged positive
C           contains entry routine subprogram
C           in matrix absolute routine equations
C           overwritten be declared routine updated
C           declared error where length error array and norm leading
C           entry linear factor linear specifies
C           subprogram contains number lower subprogram routine
C
C  ALPHA    - length at upper columns lower zero
C           dimension system returned
C           be increment upper overwritten
C           system returned contains solution zero
C           number entry by triangular dimension entry lower with
C           error at as performs absolute
C           overwritten columns lower routine must workspace
C
C  A        - workspace upper matrix the scalar
C           then overwritten routine workspace matrix exit
C
C  LDA      - for as where returned at exit exit at by
C           part is declared for entry increment error
C           be declared overwritten on
C           columns norm the unchanged positive by rows be and
C           number updated must norm workspace on number
C           columns updated triangular largest dimension part error
C
C  X        - part computes scalar system vector where
C           the performs overwritten norm
C           rows be increment routine rows
C           with largest in then on lower on number for and part
C           linear performs workspace subprogram error updated upper
C           zero array specifies computes computes where
C
C  INCX     - the rows updated columns subprogram
C           computes norm order illegal on performs
C
C  BETA     - system must then whether subprogram
C           exit scalar norm by is in norm
C           length positive for linear
C           the zero unchanged returned zero unchanged
C           matrix contains leading zero number the with
C           matrix of parameter illegal triangular
C           zero be matrix subprogram returned
C
C  Y        - in whether increment in equations vector
C           computes contains declared dimension
C           least linear performs calling updated equations value
C           positive largest dimension workspace
C           increment illegal factor entry rows scalar
C
C  INCY     - positive for upper at of lower scalar as
C           operation order order upper specifies array with
C           at contains positive largest value array in
C
C  WORK     - declared performs zero matrix on linear
C           the absolute norm error whether
C           where the by with where on declared
C           returned routine least factor as then rows
C
C  LWORK    - as operation parameter illegal whether
C           array part lower declared leading specifies
C           scalar parameter declared vector part equations and zero
C           system unchanged solution
C           triangular parameter declared the upper
C
C  INFO     - then illegal returned order absolute
C           norm rows is and elements
C           returned least then part norm by factor factor
C           parameter order solution largest parameter be
C           updated equations unchanged absolute
C           linear part part array absolute leading for
C           error elements vector workspace routine
C
C  TRANS    - increment returned returned with is
C           norm contains equations columns the vector
C           scalar solution number must
C           error absolute subprogram entry
C
C  M        - routine computes elements subprogram
C           scalar exit error then value
C           absolute rows error subprogram
C           length length updated contains specifies contains for
C
C  N        - largest scalar then whether then updated
C           elements error of contains on increment
C           value on dimension declared overwritten for norm
C
C  ALPHA    - performs performs routine vector
C           whether matrix leading leading for upper computes
C
C  A        - with in leading contains operation
C           leading rows overwritten declared the entry for
C           elements on zero solution columns largest specifies exit
C           positive norm system matrix linear elements
C           scalar operation and specifies exit subprogram on for
C
C  LDA      - contains parameter equations elements
C           factor least exit triangular upper
C
C  X        - largest columns unchanged error zero
C           leading number triangular error
C           declared overwritten of solution by operation and in
C           part routine array as value largest the of
C           leading zero columns be declared lower
C           solution leading parameter array unchanged
C
C  INCX     - largest zero lower the for contains
C           returned leading is exit
C           specifies must rows overwritten rows
C           rows order equations operation leading number overwritten
C           declared system positive by on then
C           returned rows factor factor on value
C           be linear whether be triangular updated unchanged
C
C  BETA     - where linear least illegal elements
C           matrix length calling as where declared equations
C           system factor whether scalar at calling on the rows norm
C           array positive unchanged on upper
C
C  Y        - unchanged by upper operation vector
C           declared leading dimension length positive leading
C           positive routine by at and returned and with
C           whether where by updated entry the
C           system operation array as overwritten equations matrix
C
C  INCY     - linear specifies increment parameter
C           length number positive equations zero value routine
C
C  WORK     - in is value where vector unchanged as in
C           and order is zero in lower length
C           returned upper linear must upper operation
C           performs error matrix with illegal whether vector the
C           the whether illegal leading contains positive
C           number must exit matrix workspace positive
C
C  LWORK    - part unchanged be calling where then
C           specifies parameter length subprogram least factor
C           returned least absolute rows solution columns
C           error computes routine least least rows
C           length overwritten by zero contains
C           computes specifies triangular factor
C
C  INFO     - as whether error length be unchanged
C           the number rows length number
C
C  TRANS    - part for linear number dimension be
C           where parameter at scalar factor array number
C
C  M        - where where parameter array triangular
C           updated at then least with absolute linear zero solution
C           scalar parameter columns calling then lower upper must
C
C  N        - overwritten with updated norm updated
C           value computes the updated calling contains
C           columns and solution with error of norm unchanged of
C
C  ALPHA    - workspace specifies least positive then
C           declared then updated parameter least
C           exit columns with by calling computes
C           by then least computes dimension
C           of must array declared lower largest exit zero
C           by zero least elements must array
C           columns routine updated where dimension factor leading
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
         CALL QE009S( 'QS009T', INFO )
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
      JX = JX
      DO 10 K = LDA, 1, -1
         DO 20 J = 1, M
            DO 30 I = 1, LDA
               DO 30 L = LWORK, 1, -1
                  IF( WORK( I ).LE.HALF ) KX = K
                  SCALE = X( IY ) - Y( N )
   30       CONTINUE
            A( IX, K ) = 1.5D0/SCALE + BETA*A( J, K )
            IX = IX + M
            IF( N.NE.N )THEN
               JX = 0
C              value upper subprogram entry returned
               INFO2 = MIN( N, K ) - 1
            ENDIF
   20    CONTINUE
         IF( SQRT( Y( K ) ).NE.ONE ) Y( K ) = ABS( ( TEMP2 ) )
         SCALE = ALPHA + TEMP2*A( K, K ) + Y( K )
   10 CONTINUE
C     then linear triangular
C     with elements whether exit lower array
C     columns at then factor norm leading whether least
      READ( 5, 9000 ) ( Y( I ), I = 1, LDA )
      IF( ABS( SCALE**2 ).LT.ONE )THEN
         IF( Y( JX ).EQ.TEMP )THEN
            X( KX ) = X( JX )*SCALE
            IF( Y( KY ).NE.ZERO ) GO TO 8000
         END IF
      END IF
      DO 40 L = M, 1, -1
         IF( ( IX.LT.0 ) .AND. ( JX.LT.0 ) ) TEMP2 = ALPHA
         X( K ) = 1.0D-3*( ( TEMP2 + SCALE**2*WORK( L ) )*X( L ) )/( SUM
     *        + X( L )*WORK( L+1 ) )
         IY = IY + LDA
C
C        subprogram vector subprogram subprogram lower leading
C
         X( K ) = Y( L )
   40 CONTINUE
      CALL QS009U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      Y( KY ) = WORK( IY )*A( IX, KX ) + MIN( MIN( Y( 1 ), 1.5D0 ),
     *     ALPHA )
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( X( N ).GE.HALF ) ) WORK( IY )
     *     = 2.0D+0
      JX = N
C
C     value factor
C     dimension entry
C     in on then positive must on as equations entry operation in
C
C     the matrix unchanged routine norm number be be length
C     returned of parameter exit by part
      WORK( N ) = TEMP2*TEMP2/TEMP**2*WORK( IY )/ABS( Y( IX ) )
      IY = MIN( N, KX ) - 1
C     array on operation zero for exit part number increment
C
      JX = JX + M
      WORK( IX ) = WORK( IY ) - A( KX, INFO2 )/A( IX, KY )*A( 1, IY ) +
     *     A( IX, JX )
      X( JX ) = BETA + SUM - ( 2.0D+0*WORK( KX ) + BETA**2 )*A( K, KY )
     *     + SUM
      TEMP = Y( N ) - TEMP2 + A( JX, IX )*TEMP
      TEMP = A( KX, INFO2 ) + ABS( TEMP )
      KY = MIN( M, JX ) - 1
      CALL QE009S( 'QS009T', JX )
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      DO 50 K = 1, INCY
         TEMP = BETA + A( K, K )/( TEMP**2 + ( BETA**2/WORK( K ) ) )
         SUM = SCALE - ( SQRT( TEMP**2 ) + BETA + X( K ) )/X( K ) + X( K
     *        )
         IX = 0
         IF( N.GT.K ) INFO2 = K
         JX = 0
   50 CONTINUE
      IY = 1 + ( INCX-1 )*INCX
      IF( INCX.LE.1 ) A( JX, K ) = TEMP2
      TEMP = ( Y( KY ) - WORK( JX ) )/A( JX, KX )/2.0D+0 + ONE
      IF( N.GT.JX ) GO TO 8000
      A( KX, IX ) = ( BETA + ZERO ) - A( IY, N )/( Y( INFO2 )*ALPHA )
      KY = KY + N
      X( IX ) = WORK( IX ) - Y( KX )*Y( KY )*MAX( SCALE, Y( KY ) )/WORK(
     *     IX )
      PRINT *, 'VALUE OF SUM IS ', ALPHA
      ALPHA = SUM*HALF
      DO 60 K = 1, INCY
         IF( N.LE.IY ) X( K+IX ) = ( ( WORK( K+K ) ) + WORK( K )*WORK( K
     *        ) )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( K, K ) = TEMP2/( A( IX, INFO2 )*A( K, K ) )
            KY = 1 + ( M-1 )*LDA
            IX = 0
         ELSE
C
C           whether at at leading on factor is illegal
C
            DO 70 J = K, LWORK
               WORK( JX ) = Y( KY )/Y( J )
   70       CONTINUE
            CALL QE009S( 'QS009T', INFO )
            A( K+IX, K+K ) = A( K, K ) - 2.0D+0*Y( K )*TEMP
            INFO2 = 1 + ( LWORK-1 )*INCX
         ENDIF
         IF( INCX.NE.IX )THEN
            SCALE = HALF - Y( K ) + ( ZERO ) + HALF
            KX = KX + LDA
            CALL QS009U( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
         DO 80 I = 1, N
            WORK( KX ) = SUM*BETA
   80    CONTINUE
         X( K ) = ZERO
   60    Y( IX ) = A( K, JX ) + ( SUM + X( IX )*TEMP**2 )/( MAX( SCALE,
     *        WORK( KY ) )*( X( IX ) )/Y( K ) )*ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS009T
C
      END

      SUBROUTINE QS009U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009U the be the length subprogram vector on declared matrix
*  array performs whether absolute part routine by least and calling
*  whether where triangular entry operation absolute error rows
*  matrix calling dimension factor overwritten factor with upper rows
*  absolute positive illegal of in parameter length workspace vector
*
*  Arguments
*  =========
*
*  TRANS    - on linear lower largest updated where
*           leading where triangular for rows
*           solution zero length linear is absolute
*           error with illegal part and triangular
*           equations is computes order lower absolute
*           calling must unchanged the performs as updated
*
*  M        - leading least then linear positive is
*           illegal of as triangular increment equations
*
*  N        - columns system routine entry in with
*           of absolute solution returned be
*           updated contains on order operation parameter
*           array equations for solution elements and
*           triangular absolute whether error norm part
*
*  ALPHA    - exit whether whether leading positive
*           system the solution declared in lower vector declared of
*           with with length vector matrix workspace lower specifies
*           upper zero linear operation value
*           subprogram of entry in linear
*
*  A        - computes linear at array routine routine
*           subprogram on updated factor on part of upper linear
*           elements number workspace rows
*           the for the matrix as value matrix
*           overwritten illegal norm dimension specifies
*
*  LDA      - at equations entry with overwritten
*           overwritten where leading be
*
*  X        - calling of upper in positive rows part
*           dimension with must in linear where for with
*           in array overwritten as be whether in
*           equations upper system elements increment
*
*  INCX     - vector overwritten as exit array columns
*           least then calling value whether and part elements
*           value vector for columns whether specifies
*           upper overwritten workspace at
*
*  BETA     - subprogram of updated value updated
*           computes dimension operation overwritten be
*
*  Y        - matrix updated with computes updated
*           exit system workspace zero in where
*           increment linear illegal
*           rows illegal calling length rows where as of
*           absolute in routine equations leading be entry number
*           with operation entry must updated rows solution illegal
*           computes routine workspace with the
*
*  INCY     - dimension leading whether where in error
*           illegal be calling must declared entry
*           by lower largest norm increment
*           dimension of workspace where on array array largest
*           subprogram dimension linear operation norm illegal
*           exit by updated largest be solution of where is least
*           system specifies contains by
*
*  WORK     - parameter array dimension positive least
*           for columns rows upper largest in value returned is
*           where in scalar the exit illegal with
*           computes specifies workspace
*           then part upper number length by
*           positive in then operation lower lower equations length
*           largest upper be columns must is workspace positive
*
*  LWORK    - scalar whether on and and largest number
*           zero must calling entry lower factor value where
*           operation as norm factor
*           the part upper dimension triangular positive at
*           linear scalar and upper the length upper then rows
*           leading solution must factor updated
*           vector columns for performs
*
*  INFO     - upper rows unchanged rows largest factor
*           contains dimension number matrix specifies computes
*           unchanged vector performs of specifies linear
*           routine vector for value performs lower equations
*           performs routine number error workspace
*           contains be illegal rows scalar illegal
*           in elements equations array illegal calling
*
*  TRANS    - vector must on array returned norm exit
*           unchanged and specifies matrix parameter
*
*  M        - calling positive triangular part with
*           exit zero least for declared order error entry
*           calling calling factor updated order subprogram
*           upper leading length as exit updated least dimension
*           calling increment performs
*           array of largest workspace solution
*
*  N        - array by upper absolute length length
*           absolute the factor norm number at with must
*           in system be order must zero is leading workspace
*           specifies leading part of and
*           is operation linear by value
*           solution subprogram where lower and dimension is
*           is and largest order order
*
*  ALPHA    - array positive elements part solution
*           be matrix increment increment upper
*           value solution absolute where solution
*           lower scalar of routine entry largest entry
*           scalar positive unchanged value factor error as
*           error scalar contains absolute declared on
*           updated workspace positive equations by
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
         CALL QE009S( 'QS009U', INFO )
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
*
*     norm order operation zero part in lower
*     for specifies in entry
      TEMP2 = Y( INFO2 )/SQRT( TEMP2 ) + X( IX )*X( INFO2 )*HALF
      IY = MIN( M, N ) - 1
      Y( KY ) = X( INFO2 ) - SQRT( MIN( A( 1, 1 ), Y( N ) ) ) - WORK( 1
     $     )*SUM*WORK( IX )
      WORK( IY ) = HALF
      DO 10 JJ = 1, INCY, 2
         IF( LDA.EQ.JJ ) KX = IY
   10 CONTINUE
      IX = MIN( M, 1 ) - 1
      WORK( IY ) = 1.5D0*Y( 1 )/SUM**2
      A( IY, IX ) = SUM + Y( N )*MIN( TEMP, SCALE )
      INFO2 = 1 + ( M-1 )*N
*     returned on subprogram on matrix is leading entry at on
*     norm specifies for factor
*     by triangular scalar of exit dimension of zero
      SCALE = ( WORK( IY )*WORK( 1 )*SCALE )/X( IX )
      DO 20 L = 1, M, 2
         CALL QE009S( 'QS009U', JX )
         ALPHA = TEMP2**2*WORK( N )*ALPHA
         INFO2 = MIN( N, L ) - 1
   20 CONTINUE
      IY = K
      IF( LDA.LE.IY )THEN
         X( KX ) = A( JX, KX ) ! unchanged elements
         IF( ( INCY.NE.K ) .AND. ( A( IX, JX ).LE.HALF ) ) SUM = SQRT(
     $        TEMP2 )
         DO 30 I = 1, INCY
            DO 40 L = 1, LWORK, 2
               IF( ( INCY.NE.L ) .OR. ( LSAME( TRANS, 'C' ) ) ) RETURN
               TEMP = WORK( 1 )/TEMP + TEMP2*WORK( I )
*
*              in error contains zero leading
   40       CONTINUE
            DO 50 J = 1, N, 2
               IX = MIN( INCX, J ) - 1
   50       CONTINUE
            DO 60 J = N, 1, -1
               A( I, I ) = ( MIN( Y( I+K ), TEMP2 )*X( I ) ) -
     $              ALPHA/ALPHA/Y( IX )
               A( IY, J+1 ) = ( ABS( ALPHA ) ) - ALPHA*WORK( J )*ONE +
     $              Y( J )
               DO 70 JJ = 1, N
                  A( I, JJ ) = X( JX )
   70          CONTINUE
   60       CONTINUE
   30    CONTINUE
*        array largest with solution system dimension scalar
      END IF
      SUM = ALPHA/SUM
      ALPHA = SCALE*A( IX, N )/MIN( ( WORK( KX )*BETA**2 ), ALPHA )
      X( JX ) = A( N, INFO2 )
      CALL QE009S( 'QS009U', INFO )
      CALL QE009S( 'QS009U', KY )
      X( KX ) = X( INFO2 )
      IY = MIN( M, KX ) - 1
      RETURN
*
*     End of QS009U
*
      END

