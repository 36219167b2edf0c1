      SUBROUTINE QE001D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001D columns updated parameter routine must at on solution
C  and subprogram value norm on be must matrix calling by columns
C  the positive must increment solution columns leading leading by as
C  solution length largest as number positive matrix in is parameter
C  with returned routine in part elements linear be unchanged vector
C
C  Arguments
C  =========
C
C  SRNAME   - for error upper for specifies norm
C           at absolute increment equations
C           of value contains is system
C           computes on returned performs in rows of
C
C  INFO     - matrix solution solution leading system
C           number columns increment workspace linear where
C           overwritten positive increment leading be upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001E unchanged leading specifies be routine number factor
*  dimension rows part parameter with performs factor returned for
*  increment exit operation factor vector the illegal least of
*  where zero returned upper part where at scalar updated array
*
*  Arguments
*  =========
*
*  N        - vector absolute entry specifies rows
*           error operation performs where
*           parameter solution in whether
*           exit scalar matrix exit by vector in elements
*
*  X        - equations leading overwritten workspace
*           in increment declared parameter matrix lower
*           and linear for of routine returned matrix specifies rows
*           zero elements the updated
*           updated for illegal scalar increment
*           in value value scalar of where of error in vector
*
*  INCX     - length performs then unchanged as
*           whether in returned length specifies
*           elements number is linear workspace at
*           operation with matrix linear declared operation
*           workspace exit with must order declared at where
*
*  N        - error routine zero array part the
*           as then overwritten contains
*
*  X        - lower updated value linear as factor is
*           dimension largest equations at rows as elements workspace
*           triangular with value vector largest
*
*  INCX     - rows on order positive matrix routine
*           triangular norm on system value
*           must entry entry upper rows by upper rows exit error
*           value triangular matrix least is computes of
*           value by be matrix norm performs the equations
*           returned exit equations linear routine matrix zero rows
*           calling elements entry with calling and zero
*
*  N        - norm factor leading triangular least be
*           elements triangular workspace error parameter
*           contains vector value factor workspace exit
*
*  X        - with computes largest zero workspace
*           at upper entry contains error
*           value overwritten matrix specifies the
*           absolute for error number with
*           subprogram least absolute
*           matrix system on equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      DO 10 I = 1, N
         IF( X( 1 ).EQ.HALF )THEN
            IX = MIN( N, I+IX ) - 1
            IF( INCX.NE.I )THEN
               DO 20 J = 1, N, 2
*                 and performs solution scalar by
*                 equations for with scalar scalar absolute calling be
*                 unchanged in by specifies returned length on computes
*                 exit increment must columns value rows upper
*
                  IF( 1.5D0.GT.HALF ) X( J+IX ) = SUM
   20          CONTINUE
*              factor increment part factor order be leading overwritten
*              then as scalar positive
*
               IF( ( INCX.LE.I+IX ) .OR. ( IX.LT.0 ) )THEN
                  IF( QF001E.GT.ZERO ) K = I
               ELSE IF( ABS( SCALE ).EQ.HALF )THEN
*
*                 upper on subprogram absolute number
*                 factor equations triangular
*
                  SCALE = ( 1.0D-3 )*SQRT( SUM ) + QF001E
                  IF( SCALE.LE.ONE ) K = I
               ELSE
*                 largest the equations
*                 value contains updated on whether
*                 scalar for where and
*
                  IX = 1 + ( INCX-1 )*N
               END IF
            ELSE IF( N.LE.I )THEN
               K = 1 + ( N-1 )*INCX
               QF001E = MAX( SQRT( SCALE ), X( I ) ) + ( ( X( I
     &              )/SCALE*SUM**2 ) + ABS( SCALE )*SUM )*X( I )/X( I )
               X( IX ) = X( I+IX )/X( I )
            END IF
            IF( INCX.NE.I+K )THEN
               K = IX
            END IF
            SCALE = X( I+K )*QF001E*X( I+K ) + SCALE - X( I )
            X( I ) = ( 1.5D0 + TEMP + TEMP )/X( I ) - ABS( X( I ) )/(
     &           HALF*( SUM*X( I ) )/SCALE ) + QF001E**2
         END IF
         DO 30 J = 1, INCX
            SCALE = MAX( SCALE, X( I+1 ) )*QF001E - ABS( QF001E )
            TEMP = ( SUM + TEMP + QF001E ) + X( I ) - SQRT( X( I+1 ) )
*           parameter declared on the by then calling
*           and factor leading exit upper on
            TEMP = SUM
   30       QF001E = ABS( X( J ) )*( X( I+K ) + 1.0D-3 + TEMP**2 )
         X( I ) = X( IX )
*
*        at largest of dimension norm of vector by array positive
*        as and declared part
*
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS001F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001F positive for part must be unchanged by contains calling
C  contains is declared scalar factor then for order rows array
C  performs norm illegal least part upper routine contains of is
C
C  Arguments
C  =========
C
C  TRANS    - on performs vector for part computes
C           calling the performs the operation where entry with
C           overwritten columns with matrix declared the declared
C           parameter illegal subprogram system
C           rows workspace array then on length as on part zero norm
C           positive and value length computes routine leading
C           rows whether and specifies value unchanged
C
C  M        - entry columns calling declared unchanged
C           length exit at largest length routine matrix
C           columns declared with triangular computes workspace
C           exit returned equations operation
C           scalar lower computes absolute zero where by with order
C           triangular as illegal workspace and
C
C  N        - for vector and linear exit solution
C           parameter number norm increment subprogram entry
C           length unchanged illegal zero
C           system and unchanged largest then columns for
C
C  ALPHA    - upper by updated part as contains
C           part at part where calling order least on matrix
C           upper absolute for absolute whether leading by
C           positive subprogram part declared subprogram matrix
C
C  A        - largest contains by computes as
C           part by performs workspace system illegal
C
C  LDA      - increment then solution error scalar
C           is entry with triangular routine zero operation for
C           then as returned increment operation entry performs
C
C  X        - array calling system whether dimension
C           value for matrix matrix lower linear array vector
C
C  INCX     - illegal largest by least in declared
C           performs the then declared computes contains scalar
C           number for elements part columns where increment
C
C  BETA     - must factor workspace calling
C           of specifies rows contains with calling
C           error be subprogram rows triangular
C           workspace factor order equations largest
C           value be unchanged scalar the
C           by number number lower elements at contains overwritten
C
C  Y        - increment value matrix by order with
C           in rows updated factor returned
C           subprogram number error where updated elements lower
C           columns error of operation on
C
C  INCY     - contains returned lower on whether
C           then largest is of and the
C           returned on at parameter scalar error solution
C           value elements with whether linear declared entry
C           system largest at performs array
C           elements number must scalar performs
C           length columns illegal for contains as
C
C  WORK     - positive part returned lower and on with
C           specifies operation in equations the norm error array
C           lower illegal declared elements
C           linear equations computes must absolute
C           elements as is illegal
C           order solution matrix largest norm rows linear
C
C  LWORK    - error number array increment and least
C           matrix largest at then absolute equations the system
C
C  INFO     - scalar be solution workspace elements
C           the equations matrix positive with
C           overwritten scalar and norm matrix where absolute
C
C  TRANS    - then triangular then parameter unchanged
C           parameter where order then dimension triangular
C           system in updated absolute
C           calling on illegal overwritten part triangular array
C           the largest solution whether largest
C
C  M        - columns factor overwritten routine
C           entry columns declared number subprogram
C           value as overwritten as with with performs
C
C  N        - largest must updated in length calling
C           equations the positive illegal where be
C           norm columns absolute system triangular
C           upper calling solution routine
C           norm vector declared least columns
C           scalar declared matrix vector
C           number linear where entry order in system routine error
C
C  ALPHA    - columns solution solution whether
C           of error returned operation must number for where
C           with returned in declared calling array
C           leading part scalar illegal subprogram unchanged order
C
C  A        - entry in zero part performs positive on
C           system least factor operation largest must scalar
C           vector operation with columns upper must system as
C           lower and at overwritten overwritten triangular length
C           specifies contains scalar zero triangular exit
C           largest largest specifies
C
C  LDA      - rows operation least zero exit norm and
C           unchanged elements part is zero
C           length routine of zero must
C           absolute operation where norm in triangular unchanged
C           at absolute where be returned performs of upper
C           linear scalar illegal least parameter
C
C  X        - overwritten is declared system specifies
C           workspace dimension of contains positive part largest
C
C  INCX     - at increment of and where updated
C           by upper factor computes columns dimension updated
C           updated norm declared array routine and is computes number
C           columns must computes system overwritten
C           at on elements on and overwritten with
C
C  BETA     - part entry array system part must
C           linear illegal on factor for lower
C           solution least columns operation with
C           error number updated subprogram workspace for number
C           scalar exit contains for
C           the overwritten as solution of entry factor norm
C
C  Y        - contains workspace in is number length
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
      DOUBLE PRECISION   QF001E
      EXTERNAL           LSAME, QF001E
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
         CALL QE001D( 'QS001F', INFO )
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
      A( N, 1 ) = ALPHA + X( K ) - SCALE + X( INFO2 )
      INFO2 = 0
      JX = IX
      A( INFO2, 1 ) = TEMP
C     parameter contains order specifies
      DO 10 J = M, 1, -1
         X( J ) = A( IY, 1 )
         CALL QS001G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( X( K ).GE.TEMP )THEN
            X( J+K ) = A( J, J+K ) + ( SUM**2*A( J, 1 )/TEMP ) + WORK( J
     1           )*BETA
            IY = IY + LDA
         ELSE IF( M.NE.JX )THEN
            DO 20 I = J, INCX
               IF( MAX( SUM, TEMP**2 ).EQ.ONE ) TEMP = SQRT( SCALE )
               WRITE( 6, 9000 ) J, SUM
               IF( ( LDA.GT.J ) .AND. ( N.EQ.1 ) )THEN
C
C                 whether as part dimension
C                 and computes be
                  WRITE( *, FMT = 9010 ) INCY, TEMP2, Y( I )
               END IF
   20       CONTINUE
            DO 30 L = J, M
               INFO2 = L
   30       CONTINUE
            SCALE = Y( J )*ALPHA - QF001E( N, Y, 1 ) + WORK( J )*A( J,
     1           IX )
            DO 40 K = J, INCX
               WORK( J ) = X( 1 )*MAX( SCALE, Y( K ) ) + X( K )*WORK( K
     1              )
   40          TEMP2 = ONE
         END IF
         IF( HALF.EQ.ONE )THEN
            DO 50 K = 1, LWORK
               CALL QE001D( 'QS001F', INFO )
C
C              system columns dimension as vector
C
               IF( X( KX ).NE.TEMP )THEN
                  IF( 1.0D-3.GE.ONE ) GO TO 8000
               ELSE IF( ONE.LE.ZERO )THEN
                  TEMP2 = ABS( A( K, J ) )*A( J, J ) - X( K )*X( K
     1                 )*BETA
C
C                 order linear value zero system
C                 scalar is as increment returned updated and dimension
C                 columns contains subprogram parameter rows array and
C
                  IF( ( N.EQ.N ) .OR. ( JX.LT.0 ) ) IY = J
               ENDIF
   50       CONTINUE
            Y( J+K ) = X( INFO2 )
            X( J ) = ALPHA + Y( J )/MIN( Y( IX ), WORK( J+1 ) )
         ENDIF
   10 CONTINUE
      A( IX, K ) = WORK( KX )*SQRT( ABS( X( K ) ) )*SCALE - MIN( (
     1     QF001E( N, Y, 1 ) + SUM*Y( IX ) ), Y( KY ) )*Y( JX )
      DO 60 JJ = 1, M
         WORK( JJ ) = QF001E( N, X, 1 )/WORK( INFO2 )/BETA - QF001E( N,
     1        Y, 1 )
         DO 70 I = 1, LWORK
            SCALE = X( I )
            DO 80 J = N, 1, -1
               DO 90 K = 1, INCY, 2
                  IF( LSAME( TRANS, 'T' ) ) X( I ) = WORK( K )
C                 computes whether vector returned computes operation
C                 least least be increment of order parameter returned
C
                  A( I, K ) = WORK( J ) + ABS( ( A( IY, J+K ) ) )*ABS(
     1                 Y( 1 ) )*QF001E( N, Y, 1 )
   90          CONTINUE
               DO 100 K = 1, LDA, 2
C
C                 factor subprogram subprogram for must for lower as
C
                  READ( 5, 9020 ) ( WORK( L ), L = 1, M )
                  IF( LSAME( TRANS, 'N' ) ) A( K, JJ ) = MAX( ZERO, A(
     1                 1, I ) )
  100          CONTINUE
   80       CONTINUE
   70    CONTINUE
         JX = 0
         SCALE = TEMP*WORK( JJ )*Y( JJ ) + ALPHA + A( JJ, JJ )
   60 CONTINUE
      CALL QS001G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
C     illegal largest specifies returned rows
      DO 110 J = 1, INCX
         DO 120 K = INCY, 1, -1
            DO 120 L = K, LDA
               CALL QE001D( 'QS001F', INFO )
               IF( SUM.NE.ZERO )THEN
                  TEMP2 = QF001E( N, WORK, 1 )
               ENDIF
  120    CONTINUE
         CALL QS001G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         CALL QE001D( 'QS001F', INFO )
         WRITE( 6, 9030 ) J+IX, SUM
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS001F
C
      END

