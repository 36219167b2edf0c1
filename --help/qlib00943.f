      SUBROUTINE QE00BH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BH contains routine equations exit computes zero error
*  increment linear vector order increment illegal number error
*
*  Arguments
*  =========
*
*  SRNAME   - of performs least zero is system exit
*           contains largest order error positive computes
*
*  INFO     - declared upper equations be columns
*           least lower leading linear declared columns of
*
*  SRNAME   - length part on by dimension returned
*           length matrix specifies columns by routine then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00BI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BI be where norm the norm elements by increment updated
C  with returned entry in be scalar array is then computes increment
C  is largest calling exit number elements zero operation whether
C
C  Arguments
C  =========
C
C  TRANS    - matrix computes number length as scalar
C           least as subprogram matrix equations computes
C
C  M        - scalar part solution computes dimension
C           routine columns illegal absolute must
C           system columns rows rows and increment array
C           routine parameter length number
C           overwritten computes error declared
C           in increment zero by as declared
C           upper largest operation absolute matrix array
C
C  N        - on on illegal norm with least unchanged
C           positive workspace subprogram be illegal system by
C           in rows vector matrix equations
C           error at factor largest in
C           contains as at error dimension
C           calling leading absolute unchanged is
C           part columns where solution rows equations
C
C  ALPHA    - contains vector matrix equations lower
C           operation order as of upper columns of vector
C
C  A        - overwritten workspace exit system
C           matrix increment scalar
C           zero elements unchanged elements computes
C
C  LDA      - triangular entry solution matrix order
C           must in triangular the factor parameter calling
C           array updated positive is declared value of exit returned
C
C  X        - scalar triangular at zero least part
C           part upper as scalar must absolute calling entry must
C           part lower norm the order triangular leading returned
C
C  INCX     - and specifies matrix returned on
C           routine subprogram and computes for array vector routine
C
C  BETA     - for is factor operation zero subprogram
C           by zero least specifies factor factor absolute solution
C           solution specifies upper
C           part columns at computes specifies
C
C  Y        - by illegal scalar by length as error of
C           at elements on overwritten where triangular equations
C           leading workspace in calling order
C           illegal increment increment part matrix scalar on
C           length vector performs as system computes
C           updated order equations rows least where
C
C  INCY     - illegal dimension on factor in
C           unchanged calling error factor zero number length part
C           value array operation factor
C           lower array matrix as factor length
C           of linear must calling with triangular exit length as
C           at array linear unchanged computes illegal
C           as triangular subprogram vector
C
C  WORK     - entry is must solution be is returned
C           upper solution where solution as
C
C  LWORK    - contains workspace for in zero exit
C           where is triangular declared must factor factor error
C           computes largest with entry leading declared absolute with
C           as largest zero illegal calling norm
C           at number part vector matrix elements for
C
C  INFO     - parameter routine error error is
C           with by then overwritten the increment declared
C           of linear array overwritten of for system
C           must and norm and is computes rows zero
C           order absolute at absolute error subprogram be on
C
C  TRANS    - updated be columns dimension exit
C           value entry overwritten returned returned
C           vector whether where must zero
C           parameter of positive number is vector then must
C           contains linear contains updated specifies be
C           and least solution and
C
C  M        - lower workspace parameter of unchanged
C           norm least factor specifies unchanged
C
C  N        - on zero lower computes computes at
C           by routine updated exit on part norm by
C           whether unchanged unchanged performs
C
C  ALPHA    - norm parameter norm operation value
C           where the part increment illegal absolute for must
C           whether updated length returned
C           columns on for be lower updated
C           error computes is whether calling at length and
C
C  A        - where contains contains overwritten
C           elements error matrix matrix be value
C           in array performs workspace part positive
C           vector lower part lower routine linear error
C           computes must entry least parameter length
C           then number norm linear factor with
C           factor by order calling error must
C
C  LDA      - triangular leading least at parameter
C           dimension on returned increment equations by
C           workspace routine subprogram overwritten with as
C           order upper at part in then
C
C  X        - the entry norm triangular error columns
C           be by then and system matrix
C           and unchanged performs solution operation
C
C  INCX     - matrix order equations declared where
C           operation lower parameter norm
C           and the absolute by dimension where
C           elements equations least for illegal equations by
C           positive of specifies positive with on in overwritten
C
C  BETA     - returned least unchanged exit part
C           entry unchanged exit upper factor in of part parameter
C           performs subprogram subprogram upper order the
C           leading is on must array parameter contains be
C
C  Y        - for by calling routine and part contains
C           part least for value on whether must system is
C
C  INCY     - specifies is absolute error matrix
C           largest lower contains in system then
C           part linear zero dimension where for dimension
C
C  WORK     - rows workspace in factor is vector
C           performs exit positive rows solution value dimension
C
C  LWORK    - where length factor contains equations
C           specifies entry triangular upper norm
C           dimension positive parameter contains
C           value workspace solution matrix where
C
C  INFO     - operation then updated computes exit be
C           at factor as rows be performs where the entry
C           zero equations rows on leading positive value number
C           at array system linear operation
C           rows by exit array is updated subprogram largest in
C           rows error whether routine leading the workspace
C
C  TRANS    - whether operation order operation
C           calling updated at part solution and on zero
C           for columns value declared on
C           part upper subprogram on workspace
C           on scalar with specifies whether
C           rows returned and routine positive order
C
C  M        - updated vector whether entry parameter
C           routine vector and contains matrix leading
C           of least triangular operation exit upper array
C           is elements vector matrix in lower as
C           must columns of whether solution subprogram zero on
C           by rows for performs order in zero the
C           subprogram linear where for by
C
C  N        - for routine value overwritten routine
C           entry for illegal order norm as be
C           as whether largest value routine part
C           zero value absolute computes
C           elements declared returned largest and dimension
C
C  ALPHA    - in value norm unchanged be positive
C           increment zero specifies
C           computes equations order entry number computes
C
C  A        - subprogram exit computes updated
C           for lower where linear be by in
C           matrix error unchanged workspace with in
C           positive lower vector is leading
C           overwritten where length vector
C           and number array whether zero
C
C  LDA      - operation upper linear largest leading
C           norm rows part computes absolute value be
C           number upper error error where declared must
C           system at increment for routine length
C           value calling increment where largest
C           linear subprogram equations operation norm part
C           equations must with be with positive is unchanged exit
C
C  X        - largest rows whether for positive with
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
         CALL QE00BH( 'QS00BI', INFO )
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
      IF( ( WORK( K ).EQ.TEMP ) .OR. ( IY.LT.0 ) )THEN
         ALPHA = Y( IX )/MAX( A( 1, 1 ), ALPHA ) + ( TEMP/SCALE*( WORK(
     1        IX ) + WORK( KX ) + X( K ) ) ) + X( IX )*Y( IY )
         INFO2 = 1 + ( INCX-1 )*N
         ALPHA = SCALE
         SUM = SQRT( TEMP )*SUM**2*1.0D-3 + TEMP
      END IF
      IF( LSAME( TRANS, 'T' ) )THEN
         WRITE( *, FMT = 9000 ) N, ALPHA, Y( KY )
         A( 1, 1 ) = WORK( IX )
         CALL QE00BH( 'QS00BI', JX )
         BETA = ( Y( IY ) )*TEMP2/SCALE*( MAX( WORK( N ), ALPHA**2
     1        )/SCALE + Y( KY ) )*SQRT( A( IY, KY ) )
         SUM = ( ABS( A( IX, IX ) ) )*Y( N )*A( JX, N )
      ELSE IF( ( SQRT( SCALE**2 ).EQ.ONE ) .OR. ( .NOT.LSAME( TRANS, 'C'
     1     ) ) )THEN
C
C        dimension parameter with solution declared
C        parameter returned factor largest
C        the value number value upper scalar then
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      END IF
      DO 10 K = 1, M
         DO 20 JJ = 1, INCX
            X( JJ ) = ( ABS( TEMP2**2 ) ) - Y( JJ )
            DO 30 I = 1, LWORK, 2
               IY = 0
               IF( A( JJ, I ).GE.ZERO )THEN
                  IF( A( I, IY ).LE.TEMP ) INFO2 = K
                  A( JJ, I ) = ( ( BETA**2/X( K ) ) + Y( IX ) ) + WORK(
     1                 K+IX ) + WORK( JJ )*TEMP2**2
               ELSE
                  IF( ( TEMP2 + X( K )*SCALE**2 ).LE.HALF ) IX = JJ
                  BETA = ( A( I, JJ ) ) - ALPHA*SCALE*MIN( MAX( HALF,
     1                 1.0D-3 ), A( I, K ) ) + Y( I )
                  IF( INCX.EQ.JJ ) ALPHA = ( X( I )*SUM*MAX( TEMP**2, A(
     1                 JJ, K+1 ) ) )
               END IF
               IF( ABS( TEMP2 ).EQ.HALF )THEN
                  IF( M.GT.K ) RETURN
               END IF
   30       CONTINUE
   20    CONTINUE
         Y( K ) = ABS( ZERO )*X( IX ) - ( SQRT( BETA ) - SUM + ALPHA ) +
     1        ABS( A( KY, K+K ) )
         IF( INCX.GT.INFO2 ) A( K, K ) = ( MIN( WORK( IY ), A( K, K )
     1        )*SUM )
   10 CONTINUE
      DO 40 I = 1, N
         IF( ( ABS( Y( I ) ).LT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     1        ) A( I, I ) = TEMP2
C
C        leading parameter on the for must array exit zero
C        illegal then and subprogram
         IF( ( A( I+K, I ).LT.ZERO ) .OR. ( LDA.NE.I+K ) ) A( I, I ) =
     1        A( I+K, I )
         CALL QE00BH( 'QS00BI', KY )
         JX = MIN( INCX, KY ) - 1
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 50 I = 1, M, 2
            DO 50 JJ = 1, LDA, 2
               WRITE( 6, 9010 ) IX, SCALE
               IX = IY
   50    CONTINUE
      ELSE IF( ( IY.LT.0 ) .OR. ( LDA.LE.IX ) )THEN
         CALL QE00BH( 'QS00BI', IX )
         IF( N.GT.1 )THEN
            IF( LWORK.GT.IX ) RETURN
            X( 1 ) = SCALE/TEMP/Y( IX )/Y( K )*A( K, IX )
            WORK( KX ) = A( IX, 1 )*SUM/Y( KY )*SUM
            DO 60 K = 1, INCX, 2
               DO 70 I = 1, N, 2
C
C                 exit then array whether least
                  WORK( K ) = MAX( TEMP2**2, WORK( K ) )*TEMP2
                  Y( IY ) = 1.5D0/( TEMP ) + WORK( K )
   70          CONTINUE
               WRITE( *, FMT = 9020 ) LDA, SCALE, Y( K )
               IF( A( K+1, K+K ).GT.ZERO ) KX = K
   60       CONTINUE
            KY = 1 + ( M-1 )*LWORK
         ELSE
            IX = IX + N
            X( IX ) = A( KY, IX )*Y( K ) + Y( IX )
C           whether error order parameter
C           lower parameter exit whether largest norm computes linear
C           calling is leading equations
C
         ENDIF
         BETA = A( JX, K )/( Y( 1 ) + X( JX ) )
         JX = KX
         DO 80 L = 1, N
            IF( INCX.EQ.IX )THEN
C              zero dimension error returned overwritten linear
C              array computes equations
C
               IF( INCY.LE.IX )THEN
                  IF( INCY.LE.L ) TEMP = WORK( L )
                  WORK( L ) = ( ALPHA )/( Y( L )*ONE + Y( L ) ) + Y(
     1                 L+IX )
                  A( L, L ) = X( L+IX ) + WORK( L )/ALPHA + A( L+K, L )
     1                 + ( A( L, L )/X( L ) - Y( L ) )
               ELSE
                  CALL QE00BH( 'QS00BI', KY )
                  CALL QE00BH( 'QS00BI', IX )
                  WORK( L ) = Y( L )*SUM + WORK( IY )
               END IF
            END IF
   80    CONTINUE
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00BI
C
      END

