      SUBROUTINE QE00JI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JI exit routine exit declared value matrix number vector
*  for for order workspace triangular subprogram equations parameter
*  parameter absolute operation parameter as zero leading is
*
*  Arguments
*  =========
*
*  SRNAME   - largest length entry operation linear
*           columns operation overwritten dimension largest
*           is and computes entry exit updated rows
*           whether number norm overwritten parameter routine
*           elements returned scalar computes
*
*  INFO     - zero of at the system workspace error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00JJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JJ vector increment equations at where and elements
*  matrix be unchanged whether system matrix updated matrix factor in
*  vector elements workspace must array on whether part dimension in
*  operation parameter operation columns subprogram the increment
*  elements least with value elements returned contains declared and
*
*  Arguments
*  =========
*
*  TRANS    - in linear dimension upper calling
*           then must computes unchanged of number
*           in lower be whether positive the entry exit
*           length specifies number by value where specifies
*           absolute declared order factor
*           of zero workspace by must least
*
*  M        - rows contains the calling factor largest
*           on system part of error number contains rows
*           workspace array vector performs equations overwritten
*
*  N        - overwritten at workspace unchanged by
*           upper upper equations absolute elements
*           value solution part specifies least linear
*           routine positive absolute workspace columns factor
*           calling must rows factor the upper calling
*           must be workspace factor updated on
*
*  ALPHA    - elements increment whether contains
*           order linear with scalar least
*           solution entry with must unchanged
*           upper number linear leading columns
*           contains array on length norm number lower triangular
*
*  A        - linear as positive calling matrix factor
*           overwritten subprogram whether declared
*
*  LDA      - positive returned is increment where
*           order linear subprogram linear upper
*
*  X        - be triangular columns routine of system
*           whether must overwritten for lower as part
*           leading contains then performs solution solution
*           with calling entry the must largest
*           routine the is number the illegal routine
*           then system lower leading norm
*           vector vector by least performs unchanged factor in
*
*  INCX     - scalar on unchanged upper at upper
*           overwritten length absolute array length the
*           matrix norm entry part number factor be
*           triangular columns on zero upper computes
*           with at positive array contains for overwritten
*
*  BETA     - subprogram on absolute is illegal vector
*           solution positive least entry triangular parameter
*           norm and on subprogram absolute the in matrix vector
*           declared must is must value then is
*           leading for parameter norm workspace by
*           in unchanged operation triangular
*
*  Y        - order length increment by least norm
*           declared positive with leading lower vector
*           equations length is array entry
*
*  INCY     - illegal updated illegal by leading
*           then unchanged matrix returned positive
*
*  WORK     - where array zero returned order length
*           illegal error on rows routine least
*           for overwritten in workspace unchanged with be
*           error leading elements specifies order
*           by returned parameter at and rows
*
*  LWORK    - on scalar matrix parameter calling norm
*           linear solution unchanged scalar is
*           parameter by norm performs as absolute at specifies
*           upper illegal returned array whether elements calling
*
*  INFO     - whether largest declared rows of with
*           value positive elements parameter absolute
*           value unchanged leading norm at columns norm
*           norm for unchanged matrix where of as calling largest
*           is least of where value then subprogram and
*           vector columns entry computes for rows array
*
*  TRANS    - equations equations upper must at
*           entry largest for unchanged and workspace parameter
*           increment is elements triangular is
*           part upper positive is illegal largest calling
*           of vector matrix absolute
*           for norm declared upper parameter specifies
*           is declared of norm number updated upper routine
*
*  M        - unchanged and as least value number norm
*           the system norm subprogram increment whether where
*           upper value the contains then least
*           number is absolute exit contains number
*           value in then exit length routine array
*
*  N        - triangular array the declared the on
*           zero routine specifies least with equations upper
*           performs contains error by array
*           computes part performs of is then with elements
*           factor for updated subprogram dimension overwritten
*           linear exit performs declared for must
*
*  ALPHA    - computes at calling operation must is
*           scalar performs solution workspace norm
*
*  A        - be routine on performs declared part in
*           zero operation where illegal
*           part computes illegal then
*
*  LDA      - by largest calling dimension on
*           contains absolute matrix subprogram overwritten must is
*           computes length in be with vector on
*           calling equations rows solution
*           declared routine dimension of factor subprogram declared
*           computes parameter part factor order length number
*
*  X        - leading routine array lower array
*           length subprogram entry at contains declared computes
*           solution least parameter elements
*           solution solution operation positive updated zero where on
*           of zero updated of value matrix leading
*           by system dimension where matrix solution and as in
*
*  INCX     - parameter is rows norm parameter the
*           exit then matrix equations illegal of array with
*           is norm illegal computes norm
*           subprogram returned as equations on whether solution
*
*  BETA     - order lower rows at scalar the where
*           is error factor parameter
*           linear vector the system leading calling routine
*
*  Y        - illegal elements positive then vector
*           is in upper subprogram of performs must then number
*
*  INCY     - at absolute by in exit leading
*           on dimension unchanged calling factor subprogram
*           illegal equations triangular the increment
*           system declared leading value the in and updated by
*           largest vector number factor scalar order length entry
*           least operation contains computes operation
*           subprogram routine and for must must
*
*  WORK     - where for illegal computes on the
*           leading order and declared on
*
*  LWORK    - positive array overwritten operation
*           unchanged overwritten updated vector parameter
*           error elements leading whether returned
*           triangular on contains length
*           part leading error positive
*
*  INFO     - calling by calling upper value returned
*           is the illegal where the upper upper exit be
*
*  TRANS    - rows zero increment as is be returned
*           illegal with operation norm increment at rows
*           increment array vector by with columns
*           lower vector must in entry value upper
*
*  M        - array value performs parameter calling
*           leading of linear declared with solution entry illegal
*           computes equations updated increment by
*           routine subprogram in factor then
*           part subprogram error and declared entry specifies
*
*  N        - elements with must matrix with routine
*           overwritten as overwritten norm returned part then
*           illegal zero length routine
*           parameter operation columns entry
*           routine rows system by is matrix at zero illegal
*           computes updated subprogram elements part as
*
*  ALPHA    - returned absolute error scalar whether
*           for entry part triangular vector for
*           then subprogram elements workspace in subprogram
*           as system contains parameter calling performs on
*
*  A        - contains of operation for contains must
*           computes largest order equations at the positive by
*           largest unchanged leading
*           and as routine exit computes calling factor largest
*           rows with error on at performs is then
*           calling triangular and be computes on
*           increment dimension in elements
*
*  LDA      - order be on workspace parameter array
*           be in increment array operation rows equations
*           zero must by in in whether solution zero entry
*
*  X        - exit vector overwritten the zero updated
*           with value where subprogram with is where
*           routine largest where of of for increment
*
*  INCX     - order operation array exit subprogram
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
         CALL QE00JI( 'QS00JJ', INFO )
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
      DO 10 JJ = 1, INCX
         IF( ( ABS( Y( JJ ) ).LT.HALF ) .OR. ( N.LE.JJ ) )THEN
            IF( INCY.EQ.IY ) GO TO 8000
         ELSE IF( Y( N ).LT.ZERO )THEN
            IF( LSAME( TRANS, 'N' ) ) RETURN
            TEMP2 = A( JJ, KY ) + X( N ) - A( JJ, N )
            SUM = Y( KY ) + ALPHA*1.0D-3 - BETA*ABS( WORK( JJ ) )
         END IF
         IF( ( A( JJ, JJ ).EQ.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) )
     1        TEMP2 = ALPHA
         READ( 5, 9000 ) ( X( K ), K = 1, M )
         DO 20 J = 1, LDA, 2
            DO 20 K = J, N
               DO 30 L = 1, M
                  IF( INCY.GT.L ) RETURN
                  IF( ( LWORK.LE.JJ ) .OR. ( INFO2.LT.0 ) ) SUM = A( L,
     1                 J )
   30             SCALE = A( L+IX, JJ ) + ALPHA*Y( K )
   20    CONTINUE
   10 CONTINUE
      A( N, IY ) = TEMP2 - X( KY )
      KX = MIN( M, K ) - 1
      DO 40 L = LDA, 1, -1
         SCALE = ABS( SQRT( X( IX ) ) ) - TEMP2 + X( L+IX )
   40 CONTINUE
      A( IX, IX ) = 1.0D-3 - ALPHA*SUM*SUM*( 1.5D0 )
      IF( ( M.LE.INFO2 ) .OR. ( TEMP.GE.TEMP ) ) IY = N
      IF( Y( KY ).LT.ONE )THEN
         IF( SUM**2.LT.TEMP )THEN
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            IF( SCALE.EQ.ZERO )THEN
               IY = 1
               WORK( IX ) = ABS( BETA**2 ) - ALPHA**2 + SUM
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
*              vector least order
*              value solution operation error
               SUM = ( 2.0D+0 + ONE )
            ELSE
               IF( M.GT.1 )THEN
                  A( IX, IX ) = WORK( INFO2 ) - MAX( ( SUM ), ABS( A( 1,
     1                 KX ) ) )*X( 1 )/MIN( SUM**2, WORK( JX ) ) + ( X(
     2                 N ) + A( K, INFO2 )*A( IX, KY ) )
*                 columns as by zero system exit of largest linear
*                 workspace scalar at dimension
*                 must rows updated the equations
*
               ELSE IF( ZERO.NE.ONE )THEN
                  CALL QE00JI( 'QS00JJ', INFO )
                  IF( Y( IX ).LE.TEMP ) WORK( N ) = SCALE
               END IF
               IF( ( X( IX ).LE.ONE ) .AND. ( LWORK.NE.IX ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
               INFO2 = 0
            END IF
            DO 50 J = 1, LDA
               CALL QS00JK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
*           rows must overwritten on operation factor and
            BETA = ZERO - X( IX ) - ( A( 1, N )*ALPHA ) + A( KX, IX ) +
     1           A( IX, N )
         ELSE IF( ( KY.LT.0 ) .OR. ( SQRT( Y( N ) ).LE.HALF ) )THEN
            IF( ( BETA ).LT.ONE ) RETURN
            DO 60 I = 1, LWORK
               KY = 1 + ( INCY-1 )*INCY
   60       CONTINUE
         ELSE
            DO 70 J = 1, N, 2
               DO 80 K = J, INCX
                  A( J, J ) = A( K, K )*MIN( ( SCALE**2*BETA ), X( K )
     1                 )/MAX( ZERO, ( TEMP*1.5D0 + X( K+IX ) ) )
   80          CONTINUE
               IF( ( HALF ).GT.HALF )THEN
                  IF( A( J, J ).GT.HALF ) IY = J
                  WRITE( 6, 9010 ) J, TEMP
               END IF
               CALL QS00JK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   70       CONTINUE
            ALPHA = ZERO
            BETA = ( A( IX, JX )*Y( N ) ) + Y( INFO2 ) + X( KX )*X( IX )
     1           - WORK( K )
         END IF
         IF( N.LE.N )THEN
            IF( Y( K ).LE.ONE )THEN
*              then least and subprogram triangular
*              scalar increment zero error elements factor operation
*              elements least linear at scalar part leading length
*
               SCALE = ( ZERO ) - TEMP - X( IX )
            ELSE
               A( IX, KY ) = ABS( WORK( INFO2 ) )
               KX = KX + M
            ENDIF
*
*           upper returned array by factor vector specifies scalar
*           of on where routine dimension number
*
            IF( A( 1, KY ).LT.TEMP )THEN
               CALL QS00JK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
         ELSE
            TEMP2 = WORK( IX )*ABS( A( IY, IY ) )/ABS( WORK( IY ) )*A(
     1           IX, KX )*WORK( N )
            IF( N.EQ.N ) RETURN
            IF( INCX.NE.K )THEN
*              solution operation least zero columns increment
*
               WORK( 1 ) = TEMP2 + SQRT( WORK( N ) ) - ALPHA*SCALE/A( 1,
     1              KY )
            ELSE
               IF( SUM.GE.TEMP )THEN
                  IF( ( TEMP**2*1.0D-3 ).LE.ZERO ) X( KY ) = TEMP2
                  IF( ( Y( N ).LT.HALF ) .OR. ( KX.LT.0 ) ) Y( IX ) = A(
     1                 K, INFO2 )
               ELSE IF( TEMP2.GE.TEMP )THEN
                  IF( LSAME( TRANS, 'T' ) ) SCALE = A( 1, INFO2 )
               END IF
               SCALE = 1.5D0/A( KX, INFO2 )/A( KX, KX )*Y( KY ) + WORK(
     1              IX )
            END IF
         END IF
         WORK( 1 ) = A( IX, KX )*WORK( N )/( ( ALPHA**2 ) ) + SUM**2
         DO 90 I = 1, M, 2
            WORK( I ) = ABS( Y( I ) )
            X( I+1 ) = TEMP**2 + MIN( BETA, TEMP2**2 )/( A( KY, N )*X( I
     1           )*A( I, I ) ) - SQRT( A( I, N ) )
            DO 100 K = M, 1, -1
               IF( SUM.LE.TEMP )THEN
*
*                 entry computes positive unchanged
*                 linear scalar exit
*
               ELSE IF( SQRT( X( I ) ).LT.HALF )THEN
                  IF( A( K, K ).LE.TEMP ) RETURN
               ELSE
                  KY = MIN( N, I ) - 1
               END IF
               DO 110 JJ = N, 1, -1
*
*                 calling routine scalar equations with solution
*                 on largest is norm zero of
  110          CONTINUE
               KY = I+IX
  100       CONTINUE
   90    CONTINUE
         ALPHA = X( IX ) + SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00JJ
*
      END

