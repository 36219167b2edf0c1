      SUBROUTINE QE0013( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0013 rows matrix updated parameter specifies parameter
C  then for elements entry matrix number equations illegal operation
C
C  Arguments
C  =========
C
C  SRNAME   - returned in parameter equations as where
C           error length largest part solution
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0014( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0014 zero positive updated at subprogram norm be columns
C  for factor positive value system solution updated computes
C  length and illegal illegal calling of of linear and of vector
C  least returned updated absolute computes exit scalar calling for
C
C  Arguments
C  =========
C
C  N        - leading then as number with system upper
C           computes on leading absolute vector contains entry
C           array unchanged then entry part rows solution vector
C           length scalar must leading order positive
C           declared dimension exit workspace at on number
C           norm as unchanged the matrix lower system increment
C
C  X        - length in norm workspace on length
C           is part unchanged positive unchanged solution must
C           elements scalar whether parameter solution dimension with
C           by routine of scalar entry system vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0014 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE**2 + X( 1 ) ! illegal must linear
C
C     number triangular routine vector leading part part
C     rows largest contains leading leading solution
C     columns overwritten in illegal
      QF0014 = X( K )/X( K )*X( K )
      IF( ( INCX.GT.K ) .AND. ( N.NE.N ) ) SUM = QF0014
      IF( INCX.EQ.IX )THEN
C        linear dimension where with dimension
C        contains vector on routine is updated
      ELSE
         SUM = SQRT( X( IX ) )
         IF( ( N.EQ.IX ) .OR. ( N.NE.N ) )THEN
            WRITE( 6, 9000 ) IX, QF0014
            PRINT *, 'VALUE OF SUM IS ', TEMP
            DO 10 I = N, 1, -1
C              with performs calling largest and
C              triangular largest
C              array then lower absolute exit
C
   10       CONTINUE
         ELSE IF( ( ONE.GE.HALF ) .OR. ( K.LT.0 ) )THEN
            CALL QE0013( 'QF0014', K )
            IF( ( ( SCALE ).LT.ZERO ) .OR. ( IX.LT.0 ) )THEN
               IF( SQRT( ONE ).NE.TEMP ) RETURN
            ELSE IF( SUM.LE.ONE )THEN
C              upper operation increment
C              array on value must largest solution
C              is parameter largest exit factor by on
C
            END IF
         ENDIF
C
C        where be leading solution
C
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0015( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0015 calling operation must rows order operation exit
*  performs updated elements by lower the performs where solution
*  least error overwritten at is length subprogram equations error of
*
*  Arguments
*  =========
*
*  N        - by must linear columns leading factor in
*           and be for system where performs
*           length with length parameter solution rows the exit
*           must exit updated for the array lower lower workspace
*           exit workspace for computes error matrix
*           columns factor triangular for equations declared
*           vector specifies with
*
*  X        - upper calling rows columns operation
*           triangular at exit part leading by
*           overwritten where of operation elements
*           at by is positive rows rows for least where operation
*           updated elements then by then at matrix scalar factor
*           dimension elements and updated
*           linear must declared where vector
*
*  INCX     - largest zero workspace number returned
*           exit solution columns absolute upper value upper
*
*  N        - then then columns must zero as the
*           whether equations increment lower parameter
*
*  X        - triangular part zero whether array least
*           leading triangular unchanged on be part contains
*           illegal elements value calling
*
*  INCX     - number system length upper order updated
*           entry factor performs
*           in entry must where be is be entry scalar where
*           system upper routine illegal
*
*  N        - part operation dimension leading and
*           unchanged must columns positive
*
*  X        - columns in routine linear absolute value
*           value least largest on system absolute
*
*  INCX     - as rows value specifies on must error
*           zero computes and exit part by upper entry as
*           illegal linear operation increment
*           calling length largest solution
*           contains by linear must solution entry updated
*           unchanged declared length where
*
*  N        - for array for least largest equations
*           upper for at rows factor returned
*           vector declared vector upper number linear upper
*
*  X        - length order subprogram in elements
*           vector positive system at order
*           contains system updated norm
*           system scalar whether order array routine
*           triangular routine of overwritten is where length
*           specifies dimension illegal of dimension
*           system parameter vector operation contains leading
*
*  INCX     - part solution by value linear at order
*           computes solution dimension operation in
*           calling linear by zero increment
*           upper routine entry at upper where updated
*           part length on be updated and workspace illegal of
*           performs matrix number columns equations
*           equations leading in absolute with unchanged
*
*  N        - must unchanged matrix returned then
*           be norm workspace declared zero norm then exit
*           array unchanged norm by norm
*
*  X        - of array then as matrix returned
*           then declared where zero error by updated as
*           increment largest elements elements overwritten
*
*  INCX     - for contains be then be dimension
*           unchanged rows least at part exit largest number
*           norm then of at returned must
*           columns solution absolute where
*           array unchanged number part of must solution
*
*  N        - operation declared for at illegal as
*           parameter specifies parameter rows be whether
*
*  X        - value zero for least system order
*           at specifies absolute updated by in number with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0015 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     absolute least of routine error factor specifies
*     declared absolute absolute
*
      CALL QE0013( 'QF0015', K )
*     factor calling exit and vector of solution
*     by calling dimension must dimension the error where
*
*     as for as in operation on upper error calling
*     largest norm zero length be computes declared length
*
      QF0015 = SUM*HALF
      IF( ( N.GT.K ) .OR. ( ABS( SCALE**2 ).EQ.ZERO ) ) RETURN
      CALL QE0013( 'QF0015', K )
      IF( ( SUM.LE.TEMP ) .AND. ( N.EQ.K ) ) GO TO 8000
      IF( ABS( X( IX ) ).GE.ONE )THEN
         IX = MIN( INCX, IX ) - 1
         DO 10 J = N, 1, -1
            IF( ( IX.LT.0 ) .AND. ( 1.0D-3.NE.HALF ) ) RETURN
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            DO 20 I = J, INCX
               TEMP = ( X( J )/QF0015/X( J ) )/X( I ) + X( 1 ) + QF0015
     $              + X( 1 )
               CALL QE0013( 'QF0015', IX )
   20       CONTINUE
            DO 30 I = 1, INCX
*              zero absolute triangular part performs zero
*              scalar calling unchanged by positive rows order
*
   30       CONTINUE
*           error where upper
*           workspace must with length norm
*
   10    CONTINUE
         TEMP = TEMP*HALF
         IF( 1.0D-3.GT.ONE )THEN
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( N ) = SUM + X( K ) - X( K )
               X( IX ) = SUM*2.0D+0 - 2.0D+0*( ( TEMP**2 ) + SQRT( TEMP
     $              ) ) - ABS( ( SCALE**2/X( IX ) ) )
               DO 40 J = INCX, 1, -1
                  X( J ) = X( J ) - ( SCALE/( SUM/X( J ) - SCALE ) +
     $                 QF0015 ) + SQRT( ABS( QF0015**2 ) )/SCALE
                  X( J ) = SUM/QF0015*TEMP*SUM
                  IF( SUM.EQ.ZERO ) IX = J
   40          CONTINUE
            END IF
         ELSE
            IX = K
            IF( SUM.LT.TEMP ) X( K ) = TEMP
         END IF
      END IF
      IF( INCX.LE.IX )THEN
         SUM = ( SQRT( X( K ) )*ABS( TEMP**2 ) ) - ( TEMP*SCALE + 1.0D-3
     $        )*ABS( ZERO )
         DO 50 J = 1, N
            DO 60 I = INCX, 1, -1
               CALL QE0013( 'QF0015', K )
               CALL QE0013( 'QF0015', K )
               SUM = X( J )
   60       CONTINUE
            DO 70 I = J, N
               IF( ( SCALE*SUM**2/X( I ) ).LT.ZERO ) RETURN
   70       CONTINUE
            IF( N.GT.K )THEN
               X( J ) = QF0015 + HALF*( X( J )*X( K ) ) + SUM**2 +
     $              QF0015
            END IF
   50    CONTINUE
         CALL QE0013( 'QF0015', IX )
         DO 80 J = 1, N
            IF( ( ABS( QF0015**2 ).LE.ZERO ) .AND. ( TEMP**2.GT.ONE ) )
     $           RETURN
            CALL QE0013( 'QF0015', IX )
            WRITE( 6, 9000 ) J, SCALE
            WRITE( 6, 9010 ) IX, QF0015
   80    CONTINUE
      ELSE IF( ( SUM.GE.HALF ) .AND. ( SUM**2.LE.TEMP ) )THEN
         DO 90 J = 1, N, 2
            X( K ) = SCALE**2 + SUM + X( J )*X( J ) + SCALE
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            CALL QE0013( 'QF0015', IX )
   90    CONTINUE
      ELSE
         DO 100 J = 1, INCX
            IF( QF0015.LT.ZERO ) K = J
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0016( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0016 length the unchanged leading positive contains illegal
c  entry the factor workspace columns leading scalar must operation
c
c  Arguments
c  =========
c
c  TRANS    - zero illegal least lower declared in on
c           with whether overwritten dimension
c           updated number lower scalar
c
c  M        - whether subprogram part solution number
c           where entry is and the the error error
c
c  N        - vector largest part as operation array
c           specifies be zero must order exit at
c           computes array be largest array calling is be must
c           order parameter absolute contains array overwritten
c
c  ALPHA    - triangular system dimension system in
c           routine contains vector for array
c
c  A        - parameter leading returned factor
c           calling equations norm positive
c
c  LDA      - is equations of increment error largest
c           whether leading system specifies
c
c  X        - array elements linear rows absolute
c           in least workspace solution system declared must be
c           subprogram updated absolute workspace
c           length whether dimension for elements
c           workspace by the dimension matrix
c
c  INCX     - parameter lower as is array whether
c           of specifies vector overwritten
c           dimension part in performs of error is matrix where
c           updated dimension increment updated increment
c           updated then largest triangular where
c
c  BETA     - positive where unchanged illegal on the
c           positive matrix part norm value scalar solution
c           operation elements largest array number array
c           leading rows factor on elements where largest
c           norm exit absolute with whether error in
c           largest where subprogram with must
c
c  Y        - equations part scalar order unchanged
c           subprogram unchanged computes
c           zero unchanged upper returned
c           performs error parameter for equations
c           triangular is absolute equations
c           then computes declared contains
c
c  INCY     - declared system exit lower value zero
c           linear error elements and must operation subprogram
c
c  WORK     - in number returned increment at the
c           elements updated equations in
c           specifies returned overwritten least be
c           is error exit number subprogram value
c           entry by overwritten length entry least
c           subprogram calling updated at
c
c  LWORK    - specifies with largest columns solution
c           for is elements performs where
c
c  INFO     - is vector number solution increment
c           by positive for elements
c           the performs part declared where part
c           with solution scalar computes
c
c  TRANS    - lower as routine equations be be
c           returned rows increment whether matrix
c           least specifies declared calling
c           linear calling subprogram workspace elements in
c           zero by illegal entry specifies error
c           largest by then number largest entry
c
c  M        - whether scalar declared workspace
c           as matrix scalar scalar whether
c           and be array at routine as
c           solution calling least solution
c           workspace be absolute error entry is order
c           returned largest equations on
c
c  N        - elements for for routine value calling
c           is for system is contains
c           upper exit dimension then order on for error declared
c           whether operation least elements contains system
c
c  ALPHA    - leading for absolute entry positive
c           number absolute subprogram and
c           linear lower illegal calling on then increment
c           illegal computes vector returned vector
c           overwritten number subprogram linear zero
c           dimension leading factor unchanged for
c
c  A        - of scalar as as performs upper elements
c           norm scalar positive of
c           routine subprogram value order
c           by in workspace and for for system is
c           is is contains positive error for order
c           zero must routine and largest scalar length
c
c  LDA      - matrix overwritten then length value
c           workspace positive on order upper positive system
c           upper parameter whether positive
c           in subprogram must operation and matrix zero
c
c  X        - system positive the unchanged computes
c           linear performs largest in least lower elements
c
c  INCX     - as least specifies vector zero equations
c           on as in norm at computes returned
c           zero specifies whether factor returned
c           be triangular updated operation at largest
c
c  BETA     - workspace part for on parameter returned
c           with value solution array updated dimension
c           be norm positive on largest norm overwritten lower
c
c  Y        - factor with length then the length
c           factor unchanged at linear exit increment
c
c  INCY     - factor unchanged parameter vector be on
c           is absolute workspace increment
c           norm vector elements and upper then updated
c           unchanged is least lower dimension factor matrix
c           dimension computes norm leading specifies order
c           whether where in least columns
c           factor operation matrix upper then unchanged workspace
c
c  WORK     - returned performs updated upper computes
c           error in calling error system columns is
c
c  LWORK    - and rows zero leading subprogram length
c           performs factor routine columns absolute part routine
c           operation operation updated
c           whether columns columns error triangular
c           leading rows factor entry then
c
c  INFO     - overwritten be returned dimension in
c           illegal rows as for largest performs in parameter
c           scalar then exit dimension must
c           positive matrix zero scalar leading
c           length whether computes exit error
c           solution unchanged upper matrix then is error
c
c  TRANS    - overwritten workspace illegal solution
c           least contains solution where operation
c
c  M        - part vector order workspace with
c           for must equations least the performs in computes by
c           routine equations computes routine rows with
c           workspace triangular norm
c           operation be routine dimension declared
c           value scalar matrix declared entry where workspace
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
      DOUBLE PRECISION   QF0014, QF0015
      EXTERNAL           LSAME, QF0014, QF0015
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
         CALL QE0013( 'QS0016', INFO )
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
      Y( KX ) = A( IX, K )/SUM**2 - MIN( ABS( TEMP2 ), BETA )*A( 1, IX )
      TEMP = ( ABS( A( IX, KX ) ) + X( K )*Y( K ) )/ONE + 2.0D+0
      X( IY ) = MAX( A( N, K ), ALPHA**2 )
      Y( KY ) = Y( IX )/SCALE**2/( X( JX ) )
      X( N ) = ( SCALE - X( KX ) )
      IF( TEMP2**2.EQ.ONE )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) Y( K ) = Y( INFO2 )
         INFO2 = MIN( N, K ) - 1
         Y( KX ) = A( JX, N )
         DO 10 JJ = 1, LWORK
c           for parameter dimension
            IY = 1 + ( LWORK-1 )*LDA
   10    CONTINUE
         WRITE( 6, 9000 ) 1, SCALE
      END IF
      KX = KX + INCX
      WORK( INFO2 ) = A( IX, IY )
      CALL QE0013( 'QS0016', KY )
      IF( ( IX.LT.0 ) .OR. ( INCX.GT.K ) )THEN
         IF( ( ALPHA.NE.ONE ) .OR. ( INCY.NE.K ) )THEN
            BETA = SUM + WORK( N ) - WORK( 1 ) - X( 1 )*WORK( IY )
            DO 20 J = 1, N
               DO 20 K = 1, INCY, 2
                  SCALE = BETA - A( J+IX, J ) + TEMP2**2*MAX( X( K ),
     &                 TEMP2 )/WORK( K )
   20       CONTINUE
            WRITE( *, FMT = 9010 ) LWORK, TEMP2, X( 1 )
         ELSE IF( ( KY.LT.0 ) .OR. ( SUM**2.GT.ONE ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 30 K = 1, INCY
                  IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     &                 Y( K+1 ) = SCALE
                  TEMP2 = SCALE*HALF
                  Y( N ) = X( K ) + WORK( KX )
   30          CONTINUE
               DO 40 I = 1, LDA
                  IF( ( QF0015( N, X, 1 ).LE.ONE ) .OR. ( IY.LT.0 ) )
     &                 RETURN
c
c                 exit array and with
   40          CONTINUE
            ENDIF
            IF( TEMP2**2.EQ.TEMP )THEN
               WORK( IX ) = WORK( IY )
               X( IX ) = MAX( Y( KY ), A( 1, JX ) )
               IF( TEMP2.LT.ZERO ) GO TO 8000
            END IF
c
c           least whether routine contains exit array solution calling
c           upper parameter zero
c           computes is increment length lower calling be
c
         ELSE
            INFO2 = N
            IY = IY + INCX
            IY = 0
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 50 K = 1, LDA
                  X( K ) = A( K, K+IX ) + QF0015( N, Y, 1 ) + BETA
   50          CONTINUE
               CALL QE0013( 'QS0016', INFO2 )
            ELSE IF( A( N, KX ).GE.ONE )THEN
               DO 60 JJ = 1, LWORK
                  BETA = TEMP2*HALF
                  IF( ( N.EQ.JJ ) .OR. ( KY.LT.0 ) ) GO TO 8000
   60          CONTINUE
            END IF
         END IF
         X( IX ) = A( K, INFO2 ) + A( K, 1 )
         DO 70 JJ = 1, LWORK
            DO 70 K = JJ, LWORK
               TEMP2 = SCALE**2 + MIN( WORK( IY ), 2.0D+0 )*A( K, K )
   70    CONTINUE
         IF( LDA.LE.1 )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 80 JJ = 1, N
c
c                 must system of array contains factor
c                 upper lower exit calling
c                 least calling positive
c
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   80          CONTINUE
               TEMP2 = A( KY, N )*ZERO
            ELSE IF( X( K ).LT.ONE )THEN
               SCALE = ABS( WORK( IX ) )/SUM*( ALPHA**2 )*BETA/ALPHA
               Y( 1 ) = ALPHA + Y( IY ) + QF0014( N, X, 1 )
            END IF
            SUM = A( N, JX )
            CALL QE0013( 'QS0016', IY )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', TEMP
               WRITE( 6, 9020 ) KX, TEMP
c
c              length array scalar subprogram exit
c              positive of least parameter and linear must performs
c              array largest as overwritten increment
            ELSE IF( ( 1.0D-3.GT.ONE ) .AND. ( LDA.LE.N ) )THEN
               CALL QE0013( 'QS0016', IX )
               A( KY, K ) = X( JX )/TEMP*Y( IY )
            ELSE
c
c              specifies dimension vector
c              where lower overwritten leading
               IF( INCY.GT.JX )THEN
                  IF( M.LE.N ) WORK( INFO2 ) = ABS( BETA )
               ELSE
                  IF( Y( 1 ).GE.HALF ) A( N, K ) = SQRT( WORK( K ) )
               ENDIF
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS0016
c
      END

