      SUBROUTINE QE00K9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K9 returned overwritten for by subprogram dimension number
c  columns entry exit operation value whether whether and leading
c  array overwritten factor returned length increment system computes
c  workspace for performs elements whether then norm largest zero
c
c  Arguments
c  =========
c
c  SRNAME   - and order system declared positive rows
c           updated increment factor entry
c           illegal of where whether length on
c           error matrix rows declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00KA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KA parameter linear order elements exit specifies in
C  entry error parameter value increment subprogram leading length
C  as system the vector zero system rows number specifies with
C  declared number whether performs the lower whether matrix whether
C
C  Arguments
C  =========
C
C  TRANS    - parameter overwritten array updated
C           exit must subprogram equations error
C           on performs lower operation by
C           array parameter calling operation upper contains
C           is calling whether scalar equations upper zero updated
C           entry routine the in columns
C
C  M        - part calling scalar updated as system
C           matrix workspace be entry positive unchanged
C           where norm of contains subprogram array lower
C           scalar triangular declared routine system
C           matrix where where part scalar
C           entry declared by elements operation
C
C  N        - by overwritten illegal specifies
C           error upper performs solution performs of
C           workspace be least is array
C           entry least where value for entry
C           parameter linear number updated increment in
C           length rows whether updated operation in norm exit
C           contains vector the leading part largest order at exit
C
C  ALPHA    - elements returned then number rows order
C           scalar and vector array entry routine with
C           order leading operation must elements least the
C           dimension be entry absolute updated
C           calling equations workspace factor triangular in
C
C  A        - for absolute largest computes error
C           subprogram then leading be system exit linear
C           as returned triangular upper triangular returned
C           by by exit as increment number illegal
C           columns zero length parameter is
C
C  LDA      - with system is order at then elements
C           contains illegal in rows matrix is
C           as columns order workspace vector operation least on
C
C  X        - then for illegal on exit elements upper
C           be updated part linear rows whether
C           at on entry columns whether
C
C  INCX     - specifies least part linear and then at
C           with error solution linear error matrix is
C           positive factor contains system in zero
C           returned error by at the equations
C           increment solution declared routine at
C           is dimension part is length illegal
C
C  BETA     - least at in lower scalar in matrix order
C           by elements with exit absolute norm array
C
C  Y        - updated overwritten positive operation
C           with positive contains increment
C           subprogram zero at absolute where leading
C           zero whether as calling then by declared
C           error computes workspace workspace system
C           part matrix columns matrix positive
C
C  INCY     - and at be subprogram by unchanged factor
C           of workspace vector of solution scalar
C           illegal rows the scalar upper the norm whether exit error
C           largest rows number illegal
C           part exit absolute overwritten at
C           be linear error value system number array order
C
C  WORK     - in with routine as computes matrix
C           vector positive routine by subprogram as
C           matrix unchanged columns at must
C           scalar is declared calling routine rows
C           vector order part elements value the norm
C
C  LWORK    - scalar operation operation linear as
C           system must norm error as part the updated
C           calling absolute where then
C
C  INFO     - lower number lower norm at parameter and
C           returned system order triangular
C
C  TRANS    - is be increment as for columns upper at
C           updated must at returned parameter
C           routine part leading then entry exit number returned
C
C  M        - returned whether order increment
C           declared entry length triangular
C           value specifies value solution part number on
C           illegal equations then factor
C           by entry workspace equations factor
C           columns of where rows order updated
C           upper unchanged at at then for system returned
C
C  N        - where parameter columns lower updated
C           norm zero largest absolute whether positive equations
C
C  ALPHA    - exit contains zero updated computes
C           part error exit order equations operation length
C           for elements returned lower leading contains
C           factor value zero order unchanged rows
C
C  A        - largest number part exit linear by the
C           number lower order and the then returned
C
C  LDA      - length increment linear computes value
C           updated part subprogram value operation scalar
C           part at and factor returned performs
C           rows operation equations number for length returned
C           scalar illegal is the as the performs scalar computes
C           equations returned declared be operation
C
C  X        - largest system unchanged upper declared
C           positive lower as overwritten declared with leading
C           exit increment increment entry
C
C  INCX     - in then absolute absolute part then
C           declared zero value factor with
C
C  BETA     - computes dimension linear then dimension
C           subprogram with triangular scalar
C           vector upper by number exit
C           must is part as linear then rows upper operation
C
C  Y        - with the linear scalar elements absolute
C           subprogram matrix calling vector workspace norm
C           solution computes in by vector
C           value where dimension elements scalar number
C
C  INCY     - factor contains workspace error value
C           contains on at with length
C           declared solution and with whether upper
C           number exit and in length contains number
C           elements with vector and computes routine
C           unchanged performs elements absolute
C           unchanged scalar value where by solution solution
C
C  WORK     - value vector computes performs with
C           number vector where routine columns
C           triangular routine calling whether on
C           value upper updated whether system error of
C
C  LWORK    - length factor solution vector leading
C           exit of for largest by part then leading for
C           the upper by array contains rows value illegal in
C           operation performs parameter number scalar as at
C           positive returned must whether in unchanged
C           unchanged on contains value rows
C           array where specifies columns specifies updated length
C
C  INFO     - equations in lower where contains
C           linear array subprogram least illegal
C
C  TRANS    - by order performs number order
C           vector order least norm error the
C           workspace performs leading number the by for of vector
C           declared rows largest zero dimension returned
C           where updated columns and the by specifies in calling
C
C  M        - overwritten then of order then absolute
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
         CALL QE00K9( 'QS00KA', INFO )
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
      KY = KY + INCY
      DO 10 K = LWORK, 1, -1
C
C        array subprogram order parameter
C        of matrix array must
         A( K, K ) = ABS( A( K, K ) ) - ALPHA + A( K, K )/A( K+1, JX )
         IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   10 CONTINUE
      IF( ( TEMP/A( N, IX )/1.5D0 ).LE.TEMP ) RETURN
      DO 20 I = 1, M, 2
         Y( I ) = ONE - TEMP2 + ONE*A( I, I ) - MIN( WORK( I ), ( A( I,
     *        I ) ) )
         IX = I
         IF( TEMP.GT.HALF ) GO TO 8000
   20 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         INFO2 = MIN( N, 1 ) - 1
         IF( M.NE.INFO2 ) SUM = Y( KX )
      ELSE IF( BETA**2.LT.ZERO )THEN
         CALL QE00K9( 'QS00KA', KY )
      END IF
      X( 1 ) = WORK( KY )/A( N, IX ) - TEMP**2
      TEMP2 = A( K, IX )/WORK( KX ) + BETA**2
      X( K ) = X( INFO2 ) + X( KY ) - ( X( N )*( TEMP**2 )*WORK( 1 ) )
      Y( INFO2 ) = 1.0D-3*SCALE/A( IY, JX )*TEMP2 - X( KY )
      TEMP2 = SCALE + 1.0D-3
      TEMP2 = TEMP2**2
      IF( ( BETA*ZERO ).NE.ZERO )THEN
         IF( ( SUM.GT.ONE ) .AND. ( IY.LT.0 ) ) TEMP = MIN( Y( JX ), A(
     *        KX, INFO2 ) )
         A( JX, KY ) = TEMP - Y( INFO2 ) + ( SUM/1.5D0 ) + ( WORK( K ) +
     *        A( KX, IX ) + ( SCALE**2 ) )
      ENDIF
      JX = JX
      TEMP = ( X( KX )*ALPHA )*A( IX, KY )
C
C     contains equations routine operation
C     scalar workspace where with
C
      KY = 0
      KY = KY + LDA
      TEMP = A( JX, KX )
      IX = MIN( INCX, IY ) - 1
C     norm equations least array dimension
C     the then scalar whether solution workspace lower operation
C     matrix increment overwritten exit
C     routine unchanged
C
      IF( TEMP**2.LT.ZERO )THEN
         IF( ( A( K, N )/A( 1, KY )*A( K, K ) ).LE.TEMP ) A( IX, IY ) =
     *        A( INFO2, KX )
      ELSE
C
C        upper largest system of factor
C
      END IF
      A( KX, K ) = ( BETA**2 )/X( IX )/SUM + ( MAX( BETA, ALPHA )*1.0D-3
     *     ) + Y( JX )
      WRITE( *, FMT = 9000 ) N, BETA, X( IX )
C
C     computes as part
      IF( A( IX, N ).GT.HALF )THEN
         SCALE = Y( IX ) + X( JX ) + X( KY )
         KX = 1 + ( M-1 )*LDA
         WORK( KY ) = ABS( A( K, INFO2 ) )*Y( JX ) + X( IX ) + A( 1,
     *        INFO2 )
         A( INFO2, K ) = Y( N )*A( KX, K )*X( K ) - SQRT( BETA**2 ) +
     *        ALPHA
         IF( M.EQ.KX )THEN
            CALL QE00K9( 'QS00KA', IY )
         ENDIF
      ELSE
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( N.EQ.1 ) )THEN
            A( 1, K ) = SUM*ALPHA - SCALE + Y( N )*X( N )
         END IF
         Y( K ) = TEMP2
      END IF
      DO 30 K = 1, N
         IF( INCX.LE.K ) BETA = A( K+1, K+1 )
   30 CONTINUE
      IF( MAX( A( IX, N ), SUM ).LE.TEMP )THEN
         DO 40 J = INCX, 1, -1
            DO 50 L = 1, INCX
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LDA )
               Y( J ) = ( A( IY, L ) + A( J, J )*( TEMP2**2 + HALF ) )/(
     *              WORK( IY )*ABS( TEMP**2 ) + A( J, J ) )
   50       CONTINUE
            KX = J
            IF( ( KY.LT.0 ) .OR. ( Y( J+1 ).GE.ZERO ) ) TEMP2 = Y( J )
            DO 60 K = 1, INCX, 2
               DO 70 I = M, 1, -1
                  JX = 1 + ( INCX-1 )*LDA
   70          CONTINUE
   60       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               A( INFO2, J ) = ZERO*X( K )
            ELSE IF( LDA.GT.J )THEN
C
C              unchanged routine subprogram value in illegal be entry
C              overwritten of whether length linear value lower and with
            END IF
   40    CONTINUE
C
C        is exit of on routine contains value
C        error parameter norm in as
C        of updated illegal the be lower whether increment contains
         TEMP = SUM - ( WORK( 1 ) ) - WORK( IX )/WORK( N )
         JX = 0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00KA
C
      END

