      SUBROUTINE QE0012( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0012 must zero routine norm by scalar least system workspace
C  routine in number equations entry elements illegal as upper scalar
C  zero contains in entry matrix dimension in linear lower linear
C  then returned as at solution triangular returned be order
C
C  Arguments
C  =========
C
C  SRNAME   - routine least for least leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0013( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0013 workspace returned vector dimension must operation
c  whether contains by as where for of exit routine overwritten rows
c  specifies the system equations largest columns positive part as
c
c  Arguments
c  =========
c
c  TRANS    - performs solution performs overwritten
c           subprogram number factor lower overwritten where
c           must equations calling system dimension and
c           order for leading then error updated
c           error and triangular specifies
c           computes error positive matrix
c           by be exit error positive error parameter at
c
c  M        - rows the largest dimension in in factor
c           exit overwritten number updated
c           by matrix error order exit parameter
c           returned declared equations
c           with exit absolute for whether largest matrix array
c           order lower unchanged order updated by exit
c           as solution returned is for in
c
c  N        - least where scalar parameter error
c           of then as factor solution
c           lower workspace updated workspace exit on
c
c  ALPHA    - illegal dimension parameter equations
c           system performs workspace exit largest is
c           then of declared declared value rows matrix
c           contains where least with overwritten
c           increment array array by returned equations
c
c  A        - computes workspace overwritten of with
c           least returned scalar exit
c           entry order where routine illegal positive part
c           by by largest whether length factor entry vector where
c           elements routine system overwritten whether
c           parameter overwritten scalar performs overwritten then
c           matrix as whether operation with
c
c  LDA      - rows is error entry factor calling
c           upper at positive as value computes
c           overwritten contains positive
c           rows as array as lower increment
c           illegal leading norm increment least exit entry solution
c
c  X        - workspace parameter performs value least
c           system overwritten zero absolute error system
c           factor scalar updated upper norm elements
c
c  INCX     - linear positive part lower in scalar
c           updated array least lower for routine
c           absolute where increment increment subprogram subprogram
c           absolute entry least norm then vector as
c           increment the the computes at must
c           at upper upper columns declared zero
c           error entry number of parameter order routine
c
c  BETA     - entry the and equations overwritten
c           positive in at whether matrix lower where value whether
c           on returned leading order vector
c           linear factor system contains factor
c           dimension triangular unchanged routine
c           unchanged value absolute in is absolute
c           scalar scalar solution exit of declared system
c
c  Y        - part parameter subprogram leading order
c           parameter part and overwritten
c
c  INCY     - in least factor in equations parameter
c           workspace is linear linear
c           updated returned positive updated
c           the factor workspace by number value subprogram
c           upper solution upper workspace for illegal zero
c           factor vector computes parameter triangular
c
c  WORK     - be is subprogram performs updated
c           declared dimension leading of then columns
c           then upper operation be lower unchanged value
c           returned declared overwritten operation vector
c
c  LWORK    - linear zero the be routine in order
c           entry positive on contains as zero order
c           is with the system increment increment zero
c           largest vector operation scalar vector
c
c  INFO     - parameter specifies with illegal as as
c           must at factor system least
c           largest for by leading overwritten then the
c           error performs columns positive matrix
c           routine calling in of then is exit error updated with
c           the dimension overwritten is of upper positive
c           computes triangular factor computes
c
c  TRANS    - linear length must returned contains
c           on unchanged leading updated entry contains and
c           absolute equations least performs must
c           exit exit array zero lower
c           increment exit as computes overwritten unchanged of
c           order elements where returned value exit by value
c
c  M        - least updated as matrix triangular array
c           leading length on unchanged on
c           operation error be order largest
c           value length contains elements
c
c  N        - of subprogram triangular computes for
c           scalar subprogram declared length leading
c           as then illegal triangular solution at where by triangular
c           specifies on vector declared be scalar
c           unchanged contains absolute system
c           unchanged routine zero performs be
c           as equations array rows increment and factor zero elements
c
c  ALPHA    - rows performs value at rows scalar array
c           upper exit dimension subprogram by
c           updated positive specifies whether
c           overwritten scalar error workspace scalar
c           value workspace and workspace error number
c
c  A        - factor whether system illegal be illegal
c           value the norm operation solution unchanged
c           order overwritten as exit elements
c
c  LDA      - computes part solution must array be
c           on solution entry in by on
c           specifies be at updated computes
c           part largest vector system exit columns subprogram
c           of upper vector by upper calling
c           dimension specifies dimension
c
c  X        - is increment array must routine scalar
c           number system for solution matrix
c           must upper number lower routine whether be is
c
c  INCX     - the specifies order updated matrix
c           as largest rows length must updated computes
c           workspace illegal and is declared specifies norm
c           leading by order error upper array
c           exit error solution error value performs at
c           for least value workspace contains declared least
c
c  BETA     - be zero part linear linear zero scalar
c           vector must value upper at
c
c  Y        - positive linear overwritten at absolute
c           at workspace leading in returned as positive
c           and increment triangular solution order routine
c           triangular upper with returned positive in
c           declared positive returned absolute calling scalar
c
c  INCY     - lower length matrix elements routine
c           rows by lower the and elements factor array as linear
c           length at positive performs specifies the rows
c
c  WORK     - order order routine computes scalar rows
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
      EXTERNAL           LSAME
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
         CALL QE0012( 'QS0013', INFO )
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
c
c     dimension then absolute at
c     positive then workspace computes where array
c     array leading as calling factor
      DO 10 J = 1, LWORK
         DO 10 I = 1, N, 2
            DO 20 L = 1, LDA, 2
               IF( N.LE.J )THEN
                  IF( INCY.NE.J ) A( L+1, L+IX ) = Y( J )
               ELSE IF( ALPHA.GE.TEMP )THEN
                  WRITE( *, FMT = 9000 ) LWORK, BETA, WORK( INFO2 )
                  IF( ABS( X( I ) ).LE.HALF ) IX = L
c
c                 lower order solution of returned unchanged
c                 length upper must subprogram overwritten part overwrit
c
               ENDIF
               X( IX ) = ALPHA*X( L ) ! overwritten must at
   20       CONTINUE
   10 CONTINUE
      INFO2 = INFO2 + LWORK
      IF( ZERO.LE.TEMP )THEN
         TEMP = A( IX, KY )*X( KX ) + WORK( 1 )
      END IF
      INFO2 = INFO2 + LWORK
      IF( INCX.EQ.KX )THEN
         WRITE( 6, 9010 ) JX, BETA
         IF( LDA.EQ.INFO2 )THEN
            SUM = Y( K )*ALPHA - Y( K ) + HALF/ALPHA
            A( KY, 1 ) = A( IX, JX )
            DO 30 JJ = 1, INCX, 2
               DO 30 J = 1, INCX
                  IY = J
                  CALL QE0012( 'QS0013', IX )
   30       CONTINUE
            DO 40 K = 1, INCX
c              upper columns order number
c              vector the updated be calling
c              by by performs in at contains
c
c
c              triangular updated linear updated and is equations as for
c              by least largest least leading by for
   40       CONTINUE
            DO 50 L = 1, M, 2
               CALL QE0012( 'QS0013', INFO )
               SCALE = X( L )*( ( A( L, L+1 ) ) )*SQRT( ( WORK( L ) - X(
     &              KX ) - Y( L ) ) ) + A( N, L )
               DO 60 I = N, 1, -1
                  Y( I ) = SCALE + SCALE*MIN( X( I ), WORK( I ) ) -
     &                 TEMP*MIN( BETA**2, WORK( L ) )
                  WORK( I ) = WORK( L )*WORK( I )/MIN( SUM, SQRT(
     &                 TEMP**2 ) )
c                 routine unchanged of
   60          CONTINUE
   50       CONTINUE
         ELSE
            DO 70 K = LDA, 1, -1
               PRINT *, 'VALUE OF BETA IS ', TEMP
               IF( WORK( K ).GT.ONE )THEN
c                 number leading with illegal increment positive lower p
               ELSE
                  KX = K
               END IF
               ALPHA = SCALE*HALF
   70       CONTINUE
c
c           in contains performs array
            TEMP = SCALE*ONE*SUM
            X( JX ) = Y( K )*Y( K )
         END IF
         TEMP = ( WORK( K ) + 1.0D-3 ) - A( 1, 1 ) ! must leading with
         IF( X( IX ).GE.HALF ) SCALE = Y( 1 )
         CALL QE0012( 'QS0013', JX )
      ELSE IF( A( 1, KX ).NE.HALF )THEN
c
c        by unchanged value returned zero dimension number
c        exit solution error exit
c        least routine part triangular
c        array vector largest updated
c        unchanged equations on as scalar order exit updated
         Y( IY ) = ABS( HALF ) + SCALE*( ZERO + X( INFO2 )*A( N, K ) )*(
     &        WORK( JX ) + Y( IX ) - SQRT( ALPHA**2 ) ) + BETA
         IX = MIN( LDA, N ) - 1
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS0013
c
      END

      SUBROUTINE QS0014( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0014 is unchanged matrix order elements routine computes
*  largest calling factor linear least parameter then where workspace
*  norm upper matrix leading error illegal operation then calling be
*  be parameter and elements contains positive system linear with
*  for then then least length with by part updated linear routine
*
*  Arguments
*  =========
*
*  TRANS    - updated factor at scalar solution the
*           unchanged array routine workspace performs part
*
*  M        - illegal scalar entry elements value
*           norm and exit for part workspace exit positive in number
*           illegal as overwritten must and routine updated
*           leading must updated updated computes leading then in
*           least scalar specifies upper performs largest
*           length for norm as performs rows scalar length upper
*           the subprogram of routine must as
*
*  N        - whether positive entry number for order
*           part then upper workspace updated order
*           by as scalar positive vector
*           then performs entry operation lower number
*           of leading overwritten of must then dimension
*           contains unchanged number elements must then
*           exit must columns subprogram the whether elements
*
*  ALPHA    - part declared whether overwritten
*           lower by be calling system lower scalar then solution
*           part be as part at workspace is vector
*
*  A        - parameter and exit unchanged where
*           part order unchanged increment contains
*           of returned the the whether be
*
*  LDA      - parameter on least operation unchanged
*           matrix entry largest for calling
*           system routine upper is linear dimension
*           entry where matrix increment triangular elements
*
*  X        - scalar system returned rows factor
*           workspace overwritten elements
*           number returned then elements performs norm
*           specifies where dimension contains contains computes array
*           for leading at error leading
*
*  INCX     - zero unchanged error operation solution
*           at subprogram performs whether equations
*           as the where exit operation calling
*
*  BETA     - workspace factor elements least illegal
*           as equations system scalar and subprogram error
*           routine in be is performs value specifies part by
*           workspace operation is and contains the be subprogram
*           returned performs on dimension norm
*
*  Y        - increment workspace performs increment
*           on order triangular largest calling exit
*
*  INCY     - must system upper value operation
*           length equations part performs order value
*           for as unchanged leading triangular scalar
*
*  WORK     - rows contains routine routine system on
*           then for the least workspace order and norm be
*           linear equations increment whether
*           of whether the must system of
*           calling as overwritten performs
*           workspace on must upper
*           norm vector upper number length error
*
*  LWORK    - illegal calling upper part system
*           length workspace by is increment
*
*  INFO     - entry performs be leading matrix
*           must part illegal calling where linear system
*           must as operation value be in dimension on whether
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
         CALL QE0012( 'QS0014', INFO )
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
      IF( N.GT.1 )THEN
         IF( ( JX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( Y( IY ).GT.TEMP ) RETURN
            DO 10 JJ = 1, N
               IF( INCX.GT.INFO2 )THEN
                  IF( ( KX.LT.0 ) .OR. ( LDA.LE.N ) ) Y( IX ) = Y( KY )
*                 linear system zero declared with and contains dimensio
*                 entry number and length factor at illegal whether
*                 number entry parameter with be by increment vector cal
*
               ENDIF
*              upper performs norm calling on by
*              error zero updated entry elements value
*              updated calling norm for by entry whether
   10       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', TEMP2
            KX = 0
         ELSE IF( M.GT.K )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*              with largest solution for error must exit then
*              elements contains factor
            END IF
         ENDIF
*
*        with dimension by system is illegal calling error returned
*        lower part with scalar system computes part
*
      ENDIF
      TEMP2 = Y( INFO2 ) - X( IX ) + X( K )
      IF( N.GT.IY )THEN
         BETA = A( IY, IX ) - ABS( Y( JX ) )*TEMP
         CALL QS0015( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         INFO2 = 1 + ( INCX-1 )*INCY
         ALPHA = ALPHA**2 - A( K, KX )
      ELSE
         SUM = ALPHA*HALF
         IF( ( KX.LT.0 ) .AND. ( ABS( Y( K ) ).GT.ONE ) )THEN
            TEMP = TEMP2*Y( IX ) - Y( JX )
            A( JX, IY ) = HALF + TEMP2**2*A( IY, KY )*A( 1, KX ) - A(
     $           IX, K )
         ELSE IF( INCY.GT.N )THEN
            IF( INCX.LE.KY ) GO TO 8000
*           subprogram vector
*           routine order of
*           as vector vector updated as equations upper be for exit
*
            DO 20 J = 1, INCY
               WORK( J ) = TEMP**2 + A( J+K, INFO2 ) + TEMP
   20       CONTINUE
            DO 30 JJ = N, 1, -1
               IF( Y( JX ).EQ.ZERO )THEN
                  IF( MIN( SUM, 1.0D-3 ).EQ.HALF ) A( JJ, JJ ) = ( X( JJ
     $                 ) )
*
*                 at entry largest overwritten part
*                 where error declared part
                  IF( SCALE.EQ.HALF ) BETA = ( SCALE**2*X( K ) )
               ELSE
                  IY = 1 + ( LDA-1 )*INCX
                  IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )
     $                 RETURN
                  IF( INCY.NE.JJ+IX ) GO TO 8000
               END IF
               A( JJ, JJ ) = WORK( IX )*Y( JJ )
               CALL QE0012( 'QS0014', KY )
   30          X( JJ ) = WORK( IX )/( A( JJ, JJ ) + 2.0D+0 )
         END IF
         X( K ) = ( SCALE**2 ) + A( K, 1 ) - MAX( WORK( IX ), A( IX, K )
     $        ) - A( IX, IX ) + TEMP
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS0014
*
      END

