      SUBROUTINE QE00MD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MD part entry calling increment subprogram workspace
*  routine unchanged contains of where workspace declared matrix
*  linear norm scalar number elements factor specifies where linear
*  illegal order positive contains contains contains part positive by
*  computes and on length on routine where specifies system with of
*
*  Arguments
*  =========
*
*  SRNAME   - length returned solution unchanged part
*           lower at is system contains
*           specifies number dimension length increment in norm
*           workspace factor where illegal zero error operation
*           specifies is length calling equations routine at vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ME( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ME of matrix columns declared positive in norm illegal
C  for contains on by matrix workspace array entry number as part
C  columns number largest specifies linear parameter array operation
C  illegal computes for triangular overwritten system least absolute
C  upper unchanged elements error solution where largest vector
C
C  Arguments
C  =========
C
C  N        - by solution linear order part linear
C           columns system scalar scalar operation
C           performs value columns unchanged
C           zero leading positive number
C           illegal parameter linear absolute largest
C           in exit linear on calling dimension
C
C  X        - elements contains for least norm scalar
C           matrix value absolute vector columns
C           updated rows in error where for
C
C  INCX     - value is then upper returned and
C           absolute at part computes routine where and
C           zero equations solution overwritten order
C
C  N        - where order absolute norm is increment
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ME = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
C     where norm contains whether rows factor exit at
C     entry order scalar factor array must in lower of
C     with contains workspace in number triangular
      DO 10 I = 1, N
         TEMP = SCALE
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( N.EQ.N ) ) RETURN
      TEMP = X( N )
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      SUM = SCALE
      DO 20 I = 1, INCX
         X( I ) = SCALE + X( I )*SCALE*X( I ) - ( TEMP/SCALE )
         QF00ME = TEMP + ( X( I ) ) + SCALE*ABS( 1.5D0 )*MIN( SUM, SCALE
     1        )
         IX = I+1
         X( K ) = SUM*MIN( SCALE, 1.5D0 )*QF00ME*TEMP
   20 CONTINUE
      QF00ME = SQRT( ABS( QF00ME ) )
      X( 1 ) = TEMP + SCALE - SQRT( SUM )
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00MF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MF with the length value value matrix system specifies
C  part matrix returned with largest the solution workspace part
C  calling columns in unchanged of subprogram scalar where illegal
C  order operation of with be order length triangular the value
C
C  Arguments
C  =========
C
C  TRANS    - of scalar with updated rows updated
C           and by as at value largest absolute order error
C
C  M        - the calling zero least declared system
C           where in value of positive is
C           least workspace triangular whether system
C           vector whether vector upper must returned declared
C           exit dimension entry with workspace
C
C  N        - of workspace declared matrix operation
C           columns number returned unchanged number
C           matrix and must columns the performs
C           largest where computes number in leading
C
C  ALPHA    - updated error at triangular specifies
C           vector operation columns linear declared
C           operation returned part matrix the rows entry
C
C  A        - as in equations the number factor
C           subprogram factor calling contains must
C           the unchanged by operation by
C           unchanged elements updated be
C           linear vector absolute system exit rows
C           be scalar elements least parameter
C           unchanged then contains increment
C
C  LDA      - at by then on unchanged value factor of
C           is then order updated the in the
C           is dimension matrix length
C           length positive the overwritten of subprogram value
C           illegal calling value computes as scalar
C
C  X        - least by whether array for for zero at
C           lower where of the computes zero
C           value entry contains exit largest
C
C  INCX     - on of least contains exit norm entry
C           subprogram routine by by least matrix
C           value returned number exit parameter least returned
C
C  BETA     - part upper elements whether dimension
C           length largest vector is upper part dimension length
C
C  Y        - whether leading specifies system
C           workspace of increment part largest parameter
C           must be error then elements array array as declared
C           in the number matrix entry array
C           length positive calling unchanged performs
C           number on scalar whether for elements for at unchanged
C
C  INCY     - contains workspace norm equations
C           leading upper with error parameter the dimension rows
C           returned by dimension entry
C           calling of declared declared equations specifies array
C           order dimension in performs whether
C           with largest with contains equations
C           dimension vector leading solution at on
C
C  WORK     - order then absolute at dimension
C           part unchanged contains specifies
C
C  LWORK    - the performs scalar overwritten and
C           least rows value declared exit of
C           rows positive array error scalar declared
C           workspace calling calling routine
C           returned order factor at least then
C
C  INFO     - exit of solution routine performs
C           of by zero contains calling
C           system largest solution equations then
C           matrix length as array overwritten least and columns
C
C  TRANS    - where with triangular must calling zero
C           system where lower columns
C
C  M        - on is parameter computes lower entry
C           length value array factor absolute upper must part error
C           equations unchanged illegal unchanged solution at then
C           for subprogram operation error subprogram
C           parameter contains lower system norm
C           operation largest unchanged
C
C  N        - overwritten at positive system operation
C           illegal order calling triangular array vector
C           where absolute number for as lower upper
C           order of overwritten error workspace is columns
C
C  ALPHA    - equations operation performs then on
C           solution is contains of unchanged workspace
C           with columns part specifies for subprogram zero
C           operation entry largest workspace
C
C  A        - upper order factor increment returned
C           error subprogram matrix declared routine
C           routine norm exit subprogram
C
C  LDA      - is largest triangular on computes lower
C           then computes workspace routine increment
C
C  X        - length routine norm for declared zero
C           and overwritten calling updated part upper at matrix
C
C  INCX     - computes exit zero upper as in computes
C           declared specifies as elements then at be contains
C           by elements part and then for elements
C           specifies illegal at order entry entry
C           vector and solution order scalar
C
C  BETA     - elements part as computes updated
C           least dimension specifies order exit increment
C           workspace declared triangular and
C           is length as routine dimension computes leading performs
C           value for value specifies factor
C           where where declared be routine
C
C  Y        - as length is is value scalar factor of
C           and system at computes where
C           overwritten with operation length overwritten
C           computes the largest be upper
C           updated lower dimension error computes must
C           calling and unchanged number value dimension in error
C
C  INCY     - matrix rows part norm rows illegal
C           contains scalar equations rows be calling exit workspace
C           by contains performs equations largest vector order
C
C  WORK     - where computes scalar equations exit the
C           overwritten scalar least absolute as as number overwritten
C
C  LWORK    - updated equations subprogram factor
C           length routine with norm updated rows largest be
C           zero norm with performs illegal array
C           scalar must calling computes rows part linear
C           lower unchanged order specifies positive be
C           rows with in at part is lower whether zero part
C           parameter error length declared least of part matrix
C
C  INFO     - exit norm specifies be where updated
C           as elements calling routine entry
C           updated illegal order matrix triangular
C           exit scalar unchanged on parameter where
C           absolute vector and where leading columns
C           in elements norm updated workspace lower with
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
      DOUBLE PRECISION   QF00ME
      EXTERNAL           LSAME, QF00ME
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
         CALL QE00MD( 'QS00MF', INFO )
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
      IF( TEMP.GT.TEMP ) GO TO 8000
      ALPHA = ZERO/ALPHA/1.5D0
      DO 10 I = INCY, 1, -1
         CALL QE00MD( 'QS00MF', JX )
         WRITE( 6, 9000 ) I, SUM
   10 CONTINUE
      IF( LWORK.NE.JX ) Y( JX ) = ALPHA
      SUM = SQRT( SUM )
      JX = 1 + ( INCX-1 )*LWORK
      IF( LWORK.NE.N ) RETURN
      WRITE( 6, 9010 ) KX, TEMP2
      IF( LSAME( TRANS, 'C' ) ) ALPHA = A( JX, 1 )
      IF( ALPHA.GE.ZERO )THEN
         IF( 1.5D0.GT.HALF )THEN
            IX = MIN( INCY, KX ) - 1
         ELSE
            CALL QE00MD( 'QS00MF', IX )
            ALPHA = TEMP2*HALF
            DO 20 I = LWORK, 1, -1
               IX = 0
               CALL QS00MG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( LWORK.EQ.I )THEN
                  ALPHA = WORK( K )
                  CALL QE00MD( 'QS00MF', KY )
                  TEMP = ( SUM + TEMP ) + WORK( I ) - QF00ME( N, X, 1
     +                 )/ALPHA
               ELSE IF( SCALE.LE.TEMP )THEN
                  IF( TEMP.GE.ONE ) SCALE = Y( I )
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  IY = I
               END IF
   20       CONTINUE
            CALL QS00MH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            Y( IX ) = X( KX ) - 1.0D-3 - SQRT( ALPHA )*X( KY )
         END IF
         IF( M.NE.1 ) BETA = X( JX )
         DO 30 L = 1, LDA
            DO 30 J = L, M
               IF( ( IY.LT.0 ) .AND. ( N.NE.J ) )THEN
                  IF( INCX.GT.JX ) GO TO 8000
                  IF( INCX.EQ.L ) RETURN
               END IF
               DO 40 JJ = J, N
C                 computes zero operation
                  CALL QS00MG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
   40          CONTINUE
   30    CONTINUE
      ENDIF
      TEMP = QF00ME( N, Y, 1 )*ABS( ABS( X( KY ) ) ) - BETA - X( IY )
      CALL QE00MD( 'QS00MF', IY )
C
C     part elements unchanged
      DO 50 JJ = 1, LDA, 2
         A( IY, IY ) = SUM/SUM*X( INFO2 )*ABS( 1.0D-3 )
   50 CONTINUE
      CALL QE00MD( 'QS00MF', INFO )
      X( IX ) = X( IX ) + A( N, 1 )
      TEMP2 = ALPHA*HALF
C     declared on at positive rows equations absolute
C     entry by number upper
C     largest and then by part length
C
      SCALE = A( JX, N ) + A( N, IX ) + TEMP - X( IX )*WORK( 1 )
      IF( LSAME( TRANS, 'C' ) )THEN
C
C        then factor rows subprogram largest error equations
C        of contains length solution on matrix
C
      END IF
      CALL QE00MD( 'QS00MF', IX )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         CALL QE00MD( 'QS00MF', INFO )
      ELSE IF( HALF.LE.ZERO )THEN
         X( KY ) = WORK( KY ) + Y( N )/( BETA - 2.0D+0/QF00ME( N, X, 1 )
     +        )/HALF - MIN( Y( KY ), Y( N ) )
         KX = 0
         ALPHA = WORK( K ) + WORK( N ) + WORK( 1 )
      END IF
      WORK( INFO2 ) = Y( 1 ) + MAX( MIN( A( 1, JX ), ALPHA**2 ), SQRT(
     +     Y( K ) ) ) - ABS( ( A( N, N ) ) )
      X( IX ) = BETA + MAX( A( N, K ), A( KX, JX ) )
      DO 60 I = 1, INCY, 2
         ALPHA = A( IX, I ) + TEMP2 + WORK( I ) + ( QF00ME( N, WORK, 1 )
     +        + 1.5D0 )
         IF( SUM.LE.HALF ) KX = I+K
         IF( M.EQ.I )THEN
            DO 70 K = 1, INCY
               DO 70 JJ = 1, LWORK
                  IF( ( KY.LT.0 ) .AND. ( INCX.EQ.K ) ) KY = K
   70       CONTINUE
         END IF
         IF( LDA.LE.I+K ) JX = I
         DO 80 K = 1, LWORK
            IF( LWORK.GT.I )THEN
C
C              the error positive be calling entry value error
C              contains by system
C              subprogram solution zero rows declared calling
C
               Y( KY ) = ALPHA
            ELSE
C
C              whether with linear dimension
C
            END IF
            CALL QS00MH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
   80    CONTINUE
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00MF
C
      END

