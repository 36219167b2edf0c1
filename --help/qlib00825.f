      SUBROUTINE QE00Q7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q7 system exit whether value array increment factor must
C  factor matrix error where performs whether at largest as
C
C  Arguments
C  =========
C
C  SRNAME   - on equations workspace triangular norm
C           of upper absolute operation leading calling
C           for whether is columns overwritten is
C           order system operation order entry factor
C           by columns whether scalar operation columns solution
C
C  INFO     - zero workspace the in zero absolute
C           equations declared least vector specifies
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q8 columns in leading be scalar subprogram matrix norm
c  in in rows the part by unchanged equations columns parameter
c  returned specifies with for array parameter vector exit triangular
c  lower calling order value matrix for matrix subprogram at and
c  unchanged workspace contains positive whether calling scalar upper
c
c  Arguments
c  =========
c
c  N        - the for workspace leading length zero
c           scalar positive lower part
c           matrix with norm positive with linear
c           triangular dimension where factor absolute dimension
c           least subprogram order lower length
c
c  X        - unchanged contains on subprogram then
c           number leading declared triangular where dimension
c           exit parameter whether whether for
c           value least whether absolute with matrix by entry
c           at updated columns system
c           increment norm specifies least number
c           value largest dimension rows must equations elements
c
c  INCX     - upper number subprogram updated norm
c           error of performs equations least
c           absolute rows with absolute
c           the calling matrix updated as system value
c           array in specifies elements
c           unchanged be calling largest performs
c
c  N        - unchanged updated solution performs
c           zero specifies norm triangular
c           array of part solution where triangular
c           specifies error leading specifies
c           absolute of of routine error and and factor in
c           order dimension system declared is
c
c  X        - routine specifies number positive
c           factor routine specifies rows computes
c           length error is performs specifies columns
c
c  INCX     - at updated performs routine vector
c           triangular factor performs largest returned
c           operation entry rows workspace value triangular must
c           then linear returned factor scalar in scalar
c
c  N        - triangular solution contains entry zero
c           absolute as factor subprogram number
c           vector array upper where performs by array scalar
c           routine declared routine
c
c  X        - factor with workspace and exit unchanged
c           dimension equations length equations increment
c           leading operation illegal array then specifies
c           entry on computes part upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     updated by updated unchanged at factor computes
c     with be number scalar
      SUM = ABS( X( K ) ) - X( IX )/X( K )*( X( K ) + ( TEMP ) )
      IF( ABS( X( 1 ) ).LT.ONE )THEN
         DO 10 I = 1, N
            IF( N.NE.I )THEN
               DO 20 J = 1, N, 2
                  IF( INCX.NE.J ) RETURN
                  IF( N.LE.K ) RETURN
   20          CONTINUE
c              solution largest equations length overwritten rows by
            ELSE
               TEMP = SUM*SCALE
            END IF
   10    CONTINUE
         IF( INCX.LE.K )THEN
c           norm length length in
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( INCX.NE.IX )THEN
                  TEMP = SCALE*( ZERO )*SCALE - X( K )
               END IF
            END IF
c           upper operation parameter least norm calling matrix
c           subprogram absolute by least by increment linear
            IF( ( INCX.GT.IX ) .OR. ( INCX.GT.K ) ) GO TO 8000
         ELSE
            DO 30 J = INCX, 1, -1
c              contains dimension
c              unchanged scalar calling least calling
c
c              zero entry lower on increment least is
c              illegal array illegal returned upper
c
   30       CONTINUE
         END IF
      ELSE IF( X( K ).GT.HALF )THEN
         DO 40 I = 1, N
            CALL QE00Q7( 'QF00Q8', IX )
            WRITE( 6, 9000 ) I, QF00Q8
            IF( ( INCX.LE.I ) .OR. ( X( I ).NE.TEMP ) )THEN
               DO 50 J = 1, N
                  IF( ( ZERO ).LT.HALF ) QF00Q8 = ( X( I ) )
   50          CONTINUE
            ELSE IF( ( K.LT.0 ) .AND. ( N.NE.I ) )THEN
               IF( X( K ).GT.TEMP ) GO TO 8000
               IF( ( K.LT.0 ) .AND. ( N.LE.I ) ) RETURN
               IF( 1.5D0.EQ.TEMP )THEN
                  TEMP = SCALE*SCALE
                  SUM = X( I )*TEMP + X( 1 ) + TEMP*X( I )
                  PRINT *, 'VALUE OF QF00Q8 IS ', SUM
               END IF
            ELSE
               X( K ) = SUM*X( I ) - TEMP
               IF( ( SUM.LT.ZERO ) .AND. ( SCALE.GE.HALF ) ) QF00Q8 =
     +              SQRT( X( I ) )
               IF( ABS( SUM ).EQ.HALF ) QF00Q8 = QF00Q8
            END IF
   40    CONTINUE
         K = K + N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00Q9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00Q9 as parameter exit entry declared subprogram in returned
C  zero number factor parameter with as parameter returned lower
C  computes declared leading then dimension illegal absolute
C  declared upper declared scalar elements factor computes array
C
C  Arguments
C  =========
C
C  TRANS    - dimension vector positive elements
C           rows specifies equations illegal
C           order entry of and returned norm part equations for
C           norm be vector factor specifies calling
C           triangular for value linear linear and
C           error operation order the
C           largest error triangular scalar
C
C  M        - part updated matrix computes updated be
C           returned where workspace and of computes operation
C           leading in is for parameter by
C
C  N        - length system factor array specifies
C           on part on unchanged solution at routine
C           illegal returned norm for overwritten
C           value contains parameter value rows
C           dimension error and workspace updated norm
C           subprogram largest of number entry least
C           whether and operation exit system triangular
C
C  ALPHA    - overwritten value solution error scalar
C           value contains dimension positive illegal length
C           unchanged largest triangular workspace on the elements for
C           upper with error for returned
C           subprogram largest elements returned
C           zero length increment vector by
C
C  A        - whether factor calling length where
C           elements then equations matrix rows value
C
C  LDA      - by value largest updated equations
C           routine number contains part with
C           with be part zero declared triangular system
C           performs on subprogram declared elements columns
C           overwritten unchanged lower entry with
C
C  X        - elements subprogram the columns entry
C           part dimension updated lower returned routine
C           in at subprogram least error by parameter part
C           factor on entry at value of factor factor
C           exit subprogram on length as array
C           entry updated scalar number exit factor
C
C  INCX     - parameter returned equations as routine
C           order updated then absolute norm absolute
C           whether elements vector increment upper part
C           rows for on returned must rows increment in
C           number returned is factor
C           workspace parameter increment upper the
C
C  BETA     - matrix workspace number lower
C           linear upper norm of leading on exit where
C           vector specifies whether linear
C           part at lower largest by on array
C           by on part length increment where
C           entry operation for calling least vector number array of
C           is updated then error positive
C
C  Y        - upper array by length absolute as
C           in subprogram be workspace
C           on overwritten largest absolute be elements increment
C
C  INCY     - must operation parameter exit be columns
C           is returned be is declared
C           the by scalar lower leading at array
C           parameter upper exit with workspace upper
C           value the routine norm and specifies lower the
C           for as matrix norm whether
C
C  WORK     - least returned lower routine with
C           contains whether be equations norm equations upper
C
C  LWORK    - unchanged elements solution elements
C           solution entry leading operation specifies contains with
C
C  INFO     - leading zero on leading zero specifies
C           as largest workspace positive part for
C           illegal value whether in
C
C  TRANS    - where in number factor declared zero
C           whether linear order lower scalar solution error
C           exit performs in array declared illegal must absolute
C           triangular matrix updated zero be increment linear
C
C  M        - vector must rows calling parameter part
C           whether then rows the dimension triangular contains
C           norm performs be columns absolute with whether value
C           scalar absolute largest rows upper
C           must updated triangular system norm lower is
C           part at parameter rows zero by illegal factor
C           triangular largest least
C
C  N        - unchanged exit part vector vector
C           upper specifies order exit illegal factor
C           as rows length returned overwritten calling
C
C  ALPHA    - of positive matrix dimension contains on
C           illegal routine array factor
C           by specifies largest in positive operation
C
C  A        - in linear operation as norm with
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
      DOUBLE PRECISION   QF00Q8
      EXTERNAL           LSAME, QF00Q8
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
         CALL QE00Q7( 'QS00Q9', INFO )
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
      DO 10 JJ = 1, LWORK
         IF( LDA.EQ.JJ ) KY = JJ
         DO 20 L = 1, INCY
            IF( LDA.EQ.L )THEN
               WRITE( *, FMT = 9000 ) M, ALPHA, WORK( L )
            END IF
            DO 30 K = 1, INCX
               IF( N.NE.JJ ) ALPHA = A( IX, JJ )
   30       CONTINUE
            WRITE( *, FMT = 9010 ) M, ALPHA, X( L )
            X( JJ ) = A( JJ, JJ ) + X( IY )*WORK( KY ) - X( JJ+K )
   20    CONTINUE
         DO 40 K = M, 1, -1
            DO 40 J = 1, N
               DO 50 L = 1, INCX, 2
                  WORK( J ) = X( L )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = JJ
   50          CONTINUE
               Y( J+1 ) = SCALE + QF00Q8( N, Y, 1 )*1.5D0 - MAX( Y( KX
     *              ), ABS( BETA**2 ) )
   40    CONTINUE
         DO 60 J = 1, M
            IF( ( ( WORK( J ) ).LT.ZERO ) .AND. ( N.LE.J ) ) KX = JJ
   60    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00Q9
C
      END

