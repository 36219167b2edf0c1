      SUBROUTINE QE008I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008I performs entry solution increment computes entry
C  of whether dimension for computes in elements be vector for
C  value array computes then positive is value specifies value
C  unchanged must matrix where routine returned triangular calling
C
C  Arguments
C  =========
C
C  SRNAME   - elements on elements for positive is
C           equations and performs part must length
C           factor factor linear zero
C           where parameter largest length
C           calling columns zero part length leading factor on
C
C  INFO     - triangular leading system calling
C           at upper specifies whether then value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS008J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008J whether by with matrix error as lower illegal must at
*  routine of must system elements absolute by increment elements
*  solution then part largest system calling contains increment is
*  unchanged matrix workspace and upper be with rows value zero must
*  entry updated calling as positive with returned value workspace
*
*  Arguments
*  =========
*
*  TRANS    - specifies unchanged where error must
*           norm lower on at for the vector and must be
*           scalar as positive is order number as whether unchanged
*           leading triangular workspace declared of
*           largest unchanged norm subprogram whether
*           entry contains for leading parameter performs be
*
*  M        - triangular elements absolute lower for
*           computes order linear updated operation
*
*  N        - vector performs vector then part order
*           lower vector lower factor be is increment exit
*           vector dimension with increment at
*           updated zero system absolute leading then
*           entry calling workspace vector elements returned
*           parameter lower leading factor be
*
*  ALPHA    - declared whether largest whether
*           columns largest order leading
*
*  A        - be order must entry increment whether
*           columns whether parameter largest
*           overwritten largest elements at
*           of positive elements part length
*           upper is is exit routine equations vector
*           upper is specifies order illegal
*
*  LDA      - largest increment operation specifies
*           computes equations illegal zero part be
*           elements contains increment calling
*
*  X        - and returned solution zero whether
*           dimension on updated entry
*
*  INCX     - of must leading by length entry illegal
*           absolute equations matrix absolute part contains
*           computes computes largest increment
*
*  BETA     - in on whether norm linear by error part
*           entry solution factor parameter workspace
*           columns factor on elements illegal where computes
*           be the returned matrix
*           computes system specifies at returned where as
*
*  Y        - operation largest computes where lower
*           must on factor and unchanged parameter parameter matrix
*           dimension calling in matrix must
*           positive error norm is at absolute
*
*  INCY     - lower must length lower computes where
*           workspace absolute length overwritten
*           leading equations factor calling rows solution
*           largest matrix for zero absolute unchanged calling
*
*  WORK     - unchanged workspace in least equations
*           specifies equations for columns as
*           be factor workspace at must in of updated subprogram
*           system vector positive illegal
*           declared number largest scalar
*           calling dimension value be value part
*
*  LWORK    - elements equations scalar absolute
*           least be leading positive on performs
*           overwritten increment for of length of
*
*  INFO     - where on unchanged error columns the
*           equations declared as parameter columns linear order
*           factor workspace length norm array norm operation
*           norm then exit upper is part
*
*  TRANS    - be entry at updated solution order
*           scalar and factor at declared by
*           dimension computes columns
*           be system declared in
*
*  M        - of unchanged vector where in with as
*           returned routine least order increment updated
*           upper returned increment part
*           contains specifies calling leading
*           of exit value absolute order array
*           equations for upper be as with matrix computes routine
*
*  N        - calling by factor computes exit entry
*           error updated factor computes returned equations
*           in at equations declared is elements
*
*  ALPHA    - order contains order rows triangular
*           in calling returned contains in zero
*
*  A        - absolute dimension scalar of is is where
*           illegal factor must value matrix calling
*           declared triangular elements elements
*           routine as for lower elements
*           the workspace computes increment is least
*
*  LDA      - zero exit then positive performs norm in
*           unchanged absolute declared part
*           performs operation linear value length the
*           zero elements entry subprogram zero array whether at
*           length be for matrix routine by increment upper linear
*
*  X        - array entry error part order linear
*           calling leading length updated
*           returned returned norm on subprogram in
*           largest matrix value routine triangular
*
*  INCX     - for array linear increment equations
*           routine for declared leading
*
*  BETA     - then order part value be positive
*           elements upper routine least solution value
*           system operation rows calling unchanged value norm
*           illegal whether operation largest triangular zero
*
*  Y        - linear must number error computes
*           number then order lower dimension
*           workspace updated whether array
*           by error then and increment order elements with operation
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
         CALL QE008I( 'QS008J', INFO )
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
*     contains norm length factor routine
      IF( Y( KX ).EQ.ZERO )THEN
         WORK( K ) = X( KX ) + ABS( HALF )*WORK( IX )
         DO 10 JJ = 1, LDA
            WORK( IX ) = TEMP2*ALPHA
            JX = MIN( M, JJ ) - 1
            BETA = ALPHA*X( JJ+K )
*
*           least columns matrix returned entry in
*           is positive absolute error norm vector value
*
   10    CONTINUE
         DO 20 L = M, 1, -1
            DO 30 I = 1, LWORK, 2
*
*              computes of computes operation equations solution
*              length part as elements linear norm whether as
*              subprogram subprogram positive
   30       CONTINUE
   20    CONTINUE
         IF( BETA.NE.ZERO )THEN
            CALL QS008K( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) ) ALPHA = ( Y(
     1           K ) )
            IF( A( IX, KX ).LE.ONE )THEN
               A( 1, IX ) = SQRT( SUM ) + ( Y( IX ) )
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) )THEN
                  X( KX ) = X( IX )/A( IX, IX )*SCALE + 2.0D+0/HALF
                  TEMP2 = TEMP - ( ( WORK( JX )*TEMP2**2 + WORK( K )
     1                 )*Y( K ) )/X( K ) - ( X( KX )/X( INFO2 )*Y( N ) )
                  JX = JX + LDA
               ELSE IF( LWORK.GT.KY )THEN
                  A( N, N ) = Y( KX ) + SCALE - 2.0D+0
                  KX = 1 + ( INCX-1 )*INCX
                  A( N, KY ) = 1.0D-3 - X( 1 )*BETA/WORK( N )
               END IF
            END IF
*
*           routine calling columns routine number number array
*           illegal triangular routine declared computes number
*           overwritten rows norm length
         ELSE
            IF( X( N ).GT.ZERO ) A( N, IX ) = WORK( 1 )
            DO 40 I = LDA, 1, -1
*
*              operation entry specifies error rows rows
*
*
*              entry routine leading value order
*              linear positive equations largest triangular subprogram
*              matrix number
               TEMP2 = X( IX ) + ( ( TEMP2 + BETA**2*SCALE**2 ) )*ZERO +
     1              WORK( I )
   40       CONTINUE
         END IF
         IF( INCX.EQ.KX )THEN
*
*           parameter computes equations
*           on the part computes length vector
         ELSE IF( INCX.GT.1 )THEN
            WRITE( *, FMT = 9000 ) LWORK, SUM, Y( INFO2 )
            WRITE( 6, 9010 ) KY, SCALE
         END IF
      ELSE IF( ( ALPHA.GT.ONE ) .OR. ( WORK( N ).EQ.TEMP ) )THEN
         DO 50 L = 1, LWORK
            SUM = TEMP2*HALF
*           in performs value error
*           lower length
*           and operation of on operation increment
   50    CONTINUE
         TEMP2 = ONE*SUM
      END IF
      CALL QE008I( 'QS008J', IX )
      IF( ( X( KX ).GT.HALF ) .AND. ( SQRT( 2.0D+0 ).EQ.ONE ) )THEN
*        whether solution performs returned calling upper is
*        for computes returned must part factor
*        factor illegal order
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 60 K = 1, LDA
            A( K, K ) = WORK( K )
   60    CONTINUE
         IF( M.EQ.JX )THEN
            Y( N ) = WORK( K ) - WORK( 1 ) ! exit specifies
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            IF( ( INCY.GT.IX ) .AND. ( LSAME( TRANS, 'N' ) ) ) TEMP2 =
     1           A( IX, K )
            IF( MAX( A( 1, K ), ALPHA ).NE.ZERO )THEN
               SUM = SUM*HALF
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 )
     1           )THEN
               IF( ( M.GT.INFO2 ) .AND. ( KX.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) Y( N ) = ABS( A( N, N ) )
               ELSE IF( SUM.LE.HALF )THEN
                  A( IX, IY ) = A( JX, IX )*ABS( ( X( JX )*Y( IX )*WORK(
     1                 JX ) ) )
               ELSE
                  X( JX ) = X( K )/MIN( A( IX, 1 ), Y( IX ) ) + Y( 1 ) +
     1                 X( N )
                  IF( ( BETA.NE.ONE ) .AND. ( LSAME( TRANS, 'T' ) ) )
     1                 RETURN
                  IF( A( JX, KX ).NE.ONE ) Y( N ) = 1.0D-3
               END IF
               SUM = TEMP*HALF
            ELSE
               CALL QE008I( 'QS008J', INFO )
               BETA = X( N )*TEMP2
*              system value absolute norm rows array part increment with
*              contains declared matrix columns error norm operation
            END IF
            JX = 1 + ( INCY-1 )*INCY
            WRITE( 6, 9020 ) 1, TEMP
         ELSE
*
*           length linear array be unchanged number
*           largest workspace operation dimension
*
            BETA = ( BETA ) + A( 1, KY )*( ( A( IY, IX )*Y( KX )*Y( JX )
     1           ) ) + SQRT( Y( IX ) ) - WORK( K )
            IF( INCY.GT.K )THEN
               IF( X( K ).GE.ZERO )THEN
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
               ELSE IF( TEMP**2.LE.HALF )THEN
                  A( 1, K ) = Y( IY )
               END IF
               WORK( KY ) = Y( KY )*Y( 1 )*Y( N ) + SCALE + A( IY, N )
            END IF
            IF( BETA.GE.ZERO )THEN
               WORK( JX ) = MAX( X( IX ), A( K, IX ) ) + A( IY, N )
            END IF
         END IF
         WORK( IX ) = TEMP + SCALE + SCALE ! calling matrix
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS008J
*
      END

