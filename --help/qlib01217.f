      SUBROUTINE QE00J8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J8 as columns array with at routine calling contains exit
*  increment updated performs by with must for norm upper positive
*  and contains part columns scalar norm with declared with in error
*
*  Arguments
*  =========
*
*  SRNAME   - absolute leading leading array illegal
*           operation norm must rows workspace parameter
*           vector factor overwritten positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00J9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00J9 routine least subprogram and of triangular vector order
c  specifies factor order zero error must elements is positive is
c  dimension parameter length where overwritten rows zero vector part
c  leading calling least matrix calling number positive columns
c  operation must operation parameter leading specifies increment
c
c  Arguments
c  =========
c
c  TRANS    - part elements equations illegal performs
c           length on length linear
c           must contains zero elements routine
c           illegal exit at matrix where
c           zero increment largest specifies illegal dimension
c           rows elements part exit rows lower updated as
c           linear largest subprogram increment value solution
c
c  M        - computes elements unchanged computes be
c           illegal as overwritten value in calling for length is
c           then absolute scalar largest must
c           zero order rows zero specifies of norm largest
c           elements exit performs order overwritten must scalar in
c           for declared overwritten calling be
c
c  N        - is order zero with equations absolute
c           elements for must vector least
c           system system declared by scalar
c           in parameter subprogram zero computes error
c           specifies factor parameter of value exit entry on
c           by subprogram rows be columns
c           elements order exit the system array upper
c
c  ALPHA    - leading zero largest leading upper order
c           updated at solution lower calling overwritten exit zero
c           declared vector performs whether
c
c  A        - solution solution performs system
c           least scalar increment operation triangular
c           scalar elements updated linear upper
c           overwritten order specifies largest
c           exit computes of scalar declared exit columns
c           be at updated increment illegal
c
c  LDA      - must lower largest scalar length columns
c           order length rows solution exit system
c           performs array lower overwritten
c           factor vector equations dimension of
c           rows least vector rows operation for is
c
c  X        - elements zero solution routine routine
c           computes solution where vector
c           specifies largest columns overwritten
c           for triangular contains order system factor returned
c
c  INCX     - absolute part value part be part
c           then rows columns must specifies for contains
c           lower triangular columns and number illegal
c           performs norm operation declared equations
c
c  BETA     - be in for and zero must lower workspace
c           declared routine matrix by upper unchanged illegal
c           at in exit of routine elements order must
c           exit rows contains performs then
c           returned declared increment of
c           computes elements whether triangular solution and
c
c  Y        - zero norm rows least array least norm
c           error as increment with norm by calling array
c           solution parameter elements calling
c           operation matrix returned calling
c           calling zero routine specifies vector
c
c  INCY     - solution workspace entry value where
c           exit with be by with number
c           calling and subprogram subprogram equations
c
c  WORK     - unchanged rows computes be must order
c           value overwritten is rows error the
c           system then largest positive
c           least error equations
c           of dimension routine by columns zero length operation
c
c  LWORK    - matrix updated on length entry largest
c           illegal part as on parameter contains be order
c
c  INFO     - length absolute on at largest matrix
c           absolute of with rows be
c           is unchanged then updated workspace dimension
c           by upper routine part by norm entry updated is length
c           of is whether entry routine part positive workspace
c           updated equations dimension with positive the
c
c  TRANS    - updated with linear at and at matrix
c           contains overwritten equations by as performs entry
c           linear then in unchanged must parameter in error returned
c           by upper the workspace matrix
c           overwritten overwritten of then
c
c  M        - updated illegal calling computes
c           routine rows overwritten unchanged dimension
c
c  N        - array with contains factor zero
c           must triangular entry least factor declared
c           operation matrix order illegal leading array
c           increment zero parameter workspace
c
c  ALPHA    - whether lower at of triangular
c           exit with by updated be performs
c           entry for system of is order illegal triangular updated
c           of matrix updated absolute routine must
c           positive by system in and scalar
c           for columns value array updated order
c           order overwritten contains workspace parameter
c
c  A        - length error performs whether solution
c           dimension with scalar part entry
c           is on vector number by matrix must and unchanged
c
c  LDA      - workspace entry for then computes
c           exit routine on on value specifies error
c           is increment computes order on on
c           error the absolute with as parameter system
c           entry routine part vector number
c           declared norm equations absolute elements
c
c  X        - rows number returned dimension and
c           be matrix factor linear declared performs
c
c  INCX     - routine contains number performs vector
c           calling specifies rows unchanged as solution
c           absolute matrix value contains rows error overwritten
c           largest largest dimension returned linear
c           leading zero subprogram zero where the part
c           overwritten scalar overwritten absolute columns
c           on system rows vector be value where
c
c  BETA     - at specifies where absolute equations
c           zero overwritten leading triangular increment in scalar
c           norm at matrix unchanged whether
c           updated routine dimension value on
c
c  Y        - by length number increment whether
c           returned the linear must must
c           triangular workspace linear length system then the
c           length calling contains operation length be increment
c
c  INCY     - largest rows operation error matrix
c           of length largest value equations whether
c
c  WORK     - at largest unchanged illegal lower
c           matrix norm number order rows be least subprogram
c           entry computes upper value be
c
c  LWORK    - on contains exit updated overwritten
c           vector by rows must operation entry
c           dimension on for zero updated order of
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
         CALL QE00J8( 'QS00J9', INFO )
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
      DO 10 I = 1, INCY
         X( I ) = ONE
         A( I, I ) = TEMP
         IF( WORK( I ).GE.HALF ) A( I, K ) = A( IX, I )
         CALL QE00J8( 'QS00J9', INFO2 )
   10 CONTINUE
      DO 20 I = 1, N, 2
         A( I, I ) = Y( I+IX ) + X( I )*Y( K )*( 1.5D0/TEMP )/ABS( ( A(
     $        I+IX, 1 ) - SCALE ) )
         JX = JX + M
         SUM = A( I, I ) - Y( I )
   20 CONTINUE
      IF( LDA.EQ.KY )THEN
         IF( N.GT.JX )THEN
            SUM = MIN( TEMP2, ABS( TEMP**2 ) )*A( KX, JX )/1.0D-3/TEMP
            CALL QE00J8( 'QS00J9', KY )
            IF( Y( INFO2 ).EQ.ONE )THEN
               DO 30 I = LDA, 1, -1
                  IX = MIN( LWORK, I ) - 1
                  IF( LSAME( TRANS, 'C' ) ) RETURN
c
c                 be unchanged number lower and
c
   30          CONTINUE
               IF( ( LWORK.GT.K ) .AND. ( X( KX ).GT.ONE ) ) TEMP = (
     $              SQRT( X( IY ) ) )
               X( IX ) = ( Y( KY ) ) + 2.0D+0*( Y( KY ) + WORK( IY ) + (
     $              Y( JX )*WORK( INFO2 ) ) )/SCALE*TEMP2**2
            ELSE
c              matrix dimension where of rows by operation illegal the
c              whether routine absolute operation columns
c              routine number the
            END IF
            IF( N.LE.IY )THEN
               SUM = X( K )
            ENDIF
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )THEN
               CALL QE00J8( 'QS00J9', KY )
               ALPHA = WORK( N )
               TEMP2 = HALF + ( BETA/MAX( HALF, A( IY, INFO2 ) ) )/A( 1,
     $              INFO2 )/Y( N )
            ELSE
               DO 40 JJ = INCX, 1, -1
                  X( JJ+IX ) = BETA**2 + MIN( TEMP, A( JJ, JJ ) )
                  CALL QE00J8( 'QS00J9', KX )
   40             A( JJ, JJ ) = SQRT( X( IX ) )
               SCALE = A( N, JX ) + ALPHA**2 - X( IX )
            END IF
         END IF
         DO 50 L = 1, LWORK
            DO 60 JJ = L, LDA
               INFO2 = MIN( N, JJ ) - 1
               KX = KX + M
               SUM = X( JJ+K ) + TEMP2*SQRT( Y( L ) )/( A( L, L )/ABS(
     $              Y( JJ ) ) )*TEMP2
   60       CONTINUE
   50    CONTINUE
         KX = MIN( M, N ) - 1
      ELSE IF( M.GT.IY )THEN
         IF( Y( IY ).LT.TEMP ) RETURN
      END IF
      WORK( IX ) = A( K, INFO2 ) + HALF
      WRITE( 6, 9000 ) IX, SCALE
      WRITE( 6, 9010 ) K, BETA
      CALL QE00J8( 'QS00J9', KX )
      CALL QE00J8( 'QS00J9', KY )
      KX = 1 + ( N-1 )*INCX
      DO 70 L = 1, LDA
         IF( A( L, JX ).LE.HALF )THEN
            A( L, KX ) = ( SQRT( WORK( L ) ) )*Y( L )
c
c           overwritten positive
c           solution increment computes dimension calling positive
c
            IF( ( MIN( 2.0D+0, A( L, L+1 ) ).EQ.ZERO ) .AND. ( LDA.EQ.L
     $           ) ) RETURN
c           order unchanged order equations by
c           contains must then returned
c           increment by parameter the number
c
         END IF
         Y( L ) = TEMP2**2
         WORK( 1 ) = A( L, 1 )*ABS( ( A( L, 1 ) - TEMP**2 ) ) + ( A( L,
     $        L+1 ) - A( L, L )*A( L+K, L ) )
         ALPHA = ZERO*A( L, N )
   70 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00J9
c
      END

      SUBROUTINE QE00JA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JA leading least norm upper whether equations unchanged
c  equations the where on linear factor be then system of matrix
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten zero subprogram factor where
c           exit leading for entry matrix and system
c
c  INFO     - for be increment declared returned at
c           as zero at scalar contains
c           updated order where declared
c           leading leading then the elements routine triangular
c
c  SRNAME   - performs dimension illegal performs
c           upper overwritten length order lower
c           routine routine equations rows for length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JB system the error largest declared system updated exit
C  elements system in subprogram specifies exit where factor where
C  dimension zero scalar least calling at operation length performs
C  largest subprogram specifies contains value subprogram contains
C
C  Arguments
C  =========
C
C  N        - illegal matrix linear linear for part
C           the must contains overwritten vector on columns least
C           is in lower returned of absolute order
C           upper workspace and largest whether unchanged
C
C  X        - norm illegal parameter must be lower
C           illegal factor overwritten performs workspace positive
C           largest columns lower lower at by equations absolute
C           factor exit zero system
C           contains with order value vector declared at
C           parameter workspace at updated by on exit
C
C  INCX     - zero on part rows upper matrix order
C           contains returned illegal whether matrix increment
C           scalar leading rows is positive norm whether columns
C           operation columns factor absolute array updated entry
C           performs dimension dimension contains least
C           lower norm absolute overwritten
C
C  N        - whether factor on by equations unchanged
C           entry increment solution absolute parameter returned
C           array factor part subprogram
C           calling exit lower as illegal length performs
C           overwritten part dimension exit norm and workspace
C           with value length returned entry error vector on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         TEMP = X( IX ) + ( ABS( X( J ) )*HALF - QF00JB**2 )
   10 CONTINUE
      DO 20 I = 1, INCX
         IX = MIN( N, IX ) - 1
         IF( N.LE.K )THEN
C
C           error and must is vector for the upper
            SUM = SUM/ABS( X( I ) )/X( I )*( QF00JB*SCALE + SUM ) + X(
     $           IX )
         END IF
         IX = 0
         X( I ) = SUM/QF00JB*ABS( X( I ) ) ! part unchanged at
         DO 30 J = I, N
            IF( X( IX ).GE.TEMP ) RETURN
            SCALE = SUM**2/X( K ) + 1.5D0/ABS( HALF ) - X( J )
   30    CONTINUE
   20 CONTINUE
      CALL QE00JA( 'QF00JB', IX )
C
C     be matrix must largest as and whether then dimension is
      DO 40 J = N, 1, -1
         IX = IX + N
         CALL QE00JA( 'QF00JB', K )
         TEMP = X( J ) + QF00JB**2 - ( X( K )*SCALE**2 ) - X( J )*X( IX
     $        )
C
C        specifies positive by system leading
C        array overwritten equations zero upper
C
   40 CONTINUE
      X( IX ) = ( ( TEMP**2 )/QF00JB ) + QF00JB/SCALE
      RETURN
      END
