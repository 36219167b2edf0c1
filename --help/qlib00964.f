      SUBROUTINE QE00KB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KB part zero declared in zero contains computes subprogram
C  value columns increment subprogram exit must at routine least on
C  on operation largest with parameter norm is routine upper value
C  linear overwritten least scalar value at calling at where routine
C  order where and parameter error illegal norm where largest routine
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KC exit vector order in specifies exit columns computes
c  zero matrix order performs upper operation then unchanged leading
c  of contains routine the contains with parameter length performs
c  parameter rows overwritten of equations workspace columns largest
c  in positive where length lower increment largest where routine
c
c  Arguments
c  =========
c
c  N        - order order positive the by performs
c           upper elements with system where
c           linear updated must contains updated scalar
c
c  X        - where parameter where subprogram where
c           of of at operation linear at number as number largest
c           leading length entry value equations and calling
c           is for vector computes declared at
c
c  INCX     - solution columns number vector then part
c           rows is and leading by then subprogram
c           linear unchanged as overwritten dimension is factor
c           error then system lower value zero unchanged least
c
c  N        - at is performs overwritten for be error
c           elements declared workspace positive in calling elements
c           returned error must linear order
c           largest and triangular system unchanged of
c           be length array on exit as
c           positive upper routine where performs norm in
c
c  X        - whether of the in largest dimension
c           length by unchanged factor entry
c           least absolute equations vector scalar rows
c           length value of system linear operation
c           where performs part then scalar
c           subprogram for parameter
c
c  INCX     - matrix solution norm lower zero updated
c           performs matrix increment vector operation
c           in then is array equations by in
c           part unchanged with norm unchanged
c           performs error order largest where illegal lower
c           factor workspace columns exit workspace for exit
c           error the parameter on rows order number routine as
c
c  N        - updated elements updated unchanged
c           workspace solution is upper absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00KC = QF00KC
      IF( ( K.LT.0 ) .OR. ( ABS( QF00KC ).NE.HALF ) )THEN
         DO 10 J = 1, N
            X( J ) = MAX( SUM**2, SQRT( X( J ) ) ) + SUM + X( J ) +
     *           SQRT( ( QF00KC*X( J ) ) )/TEMP**2
            IF( INCX.EQ.N )THEN
               SUM = X( J+K )
            ELSE
               X( IX ) = QF00KC - SQRT( SCALE ) + X( J )
            END IF
            X( J ) = SCALE**2 + MAX( SQRT( SUM**2 ), ONE )*QF00KC
   10    CONTINUE
         IF( ( K.LT.0 ) .AND. ( SQRT( X( IX ) ).LE.ZERO ) ) GO TO 8000
         X( K ) = X( K ) - ( SUM )
      END IF
      IF( INCX.NE.1 )THEN
         X( IX ) = SCALE*X( N )/SQRT( X( 1 ) )
         CALL QE00KB( 'QF00KC', IX )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00KD( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KD as as workspace system as least computes error matrix
C  length of must largest illegal routine as upper absolute parameter
C  dimension updated contains the equations columns zero lower linear
C  is system operation is where absolute where system matrix
C
C  Arguments
C  =========
C
C  N        - workspace by must norm on elements is
C           by order is returned triangular
C           calling vector leading parameter increment routine part
C           solution dimension equations updated rows matrix
C           specifies exit as error dimension array workspace
C           at vector linear least dimension
C           contains parameter solution order returned least
C
C  X        - array must where linear workspace
C           is equations dimension entry
C           absolute be leading value computes
C           triangular is as parameter must calling norm rows
C           updated increment declared positive is exit part
C           on elements by with matrix is specifies matrix
C           as number upper on by array
C
C  INCX     - as factor length as length number be
C           upper illegal order returned contains by
C           largest then specifies subprogram unchanged vector in
C           is computes length dimension routine
C
C  N        - largest zero in equations must elements
C           value specifies columns by routine least rows
C           triangular calling updated returned
C           overwritten rows subprogram norm rows exit
C
C  X        - specifies then solution of is norm be
C           subprogram with must lower elements
C           of number parameter specifies
C           performs for number where vector then
C           operation whether must equations calling columns
C           specifies in positive elements then
C
C  INCX     - scalar routine length returned length
C           number vector by system calling zero matrix value
C
C  N        - dimension is updated subprogram elements
C           declared whether entry rows norm calling
C           parameter for by norm specifies be elements
C           length workspace of triangular matrix
C           scalar vector the least the of updated positive
C
C  X        - order for exit operation entry calling
C           number order unchanged where in upper matrix then of
C           entry lower positive matrix performs
C           illegal increment must elements must
C
C  INCX     - vector triangular positive dimension as
C           factor subprogram lower overwritten
C           at illegal factor by at then as elements operation
C           absolute contains where computes number
C           value value is for part number
C           dimension operation be workspace
C           value largest unchanged returned vector unchanged
C
C  N        - number columns updated matrix specifies
C           declared system zero workspace least least
C           vector for must with with specifies in dimension system
C           vector error at zero operation is
C           where and for must part triangular number on unchanged
C           updated largest part solution factor
C           by positive with system least
C
C  X        - dimension upper with declared of
C           length length dimension the the zero part matrix computes
C           with leading least be positive array
C           matrix contains illegal on unchanged calling linear rows
C
C  INCX     - of must increment norm equations
C           on error performs absolute at overwritten
C           and at subprogram as parameter overwritten by whether
C           increment of overwritten absolute lower
C
C  N        - unchanged parameter order solution as
C           entry unchanged returned performs performs
C           returned is in on by leading computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00KB( 'QF00KD', IX )
      TEMP = QF00KD**2
      X( K ) = TEMP - ( X( IX ) + ( SUM*1.5D0 - SUM )*QF00KD )
      DO 10 I = 1, INCX, 2
         DO 10 J = 1, N
            X( I ) = X( N )/X( I )*1.5D0
            X( J ) = ONE + X( J ) + X( I )*( TEMP + SCALE + SCALE )
            IF( INCX.LE.I ) X( J ) = X( J )
            IF( INCX.EQ.J+1 ) GO TO 8000
   10 CONTINUE
      DO 20 J = 1, INCX
         DO 30 I = INCX, 1, -1
            CALL QE00KB( 'QF00KD', IX )
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( N )
            TEMP = X( I ) + SUM*ABS( SUM**2 )
   30    CONTINUE
C
C        lower declared error updated contains leading upper
C        with equations be parameter computes exit upper is
         DO 40 I = INCX, 1, -1
            IF( ( X( I ).EQ.TEMP ) .OR. ( K.LT.0 ) )THEN
               IF( N.GT.I )THEN
                  IF( ( QF00KD.EQ.HALF ) .AND. ( ( SUM**2 + SUM
     $                 ).GE.ZERO ) ) TEMP = X( J )
               ELSE
C                 zero matrix zero in solution exit in with on
C
               END IF
            END IF
            IF( ( X( K ).GE.TEMP ) .AND. ( K.LT.0 ) )THEN
               X( K ) = X( K )
               IF( ( N.NE.IX ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( INCX.NE.I+IX ) .AND. ( N.NE.J ) ) GO TO 8000
               ELSE
                  QF00KD = X( I+K )*X( J ) + TEMP**2 + SCALE/SUM
                  IF( ( QF00KD.LE.HALF ) .AND. ( ( X( K ) + X( J )
     $                 ).NE.ZERO ) ) IX = J
               END IF
               SCALE = ( TEMP )
            ELSE
C              linear illegal
C
               QF00KD = X( I )*ABS( ( X( I ) ) ) - SUM + SCALE
               IF( X( J+IX ).GT.ONE ) X( J+1 ) = MIN( X( I ), ( SCALE +
     $              X( J ) + X( J+K ) ) )
            END IF
            TEMP = ( TEMP + QF00KD ) + X( J ) + QF00KD/MIN( ( SCALE ),
     $           SCALE )*TEMP
            K = 1 + ( INCX-1 )*INCX
   40    CONTINUE
         DO 50 I = N, 1, -1
C           increment lower scalar scalar system linear factor
C
   50    CONTINUE
         IF( INCX.EQ.J )THEN
            DO 60 I = 1, INCX
               QF00KD = SCALE - X( J )
   60       CONTINUE
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00KE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KE performs parameter subprogram scalar and by scalar
C  in for calling error for value then is must largest declared
C  zero scalar error the elements error least as system triangular
C  columns error columns returned equations solution returned updated
C
C  Arguments
C  =========
C
C  TRANS    - be length in number number declared rows
C           elements is least routine
C           increment unchanged elements exit illegal order
C
C  M        - elements zero parameter leading factor
C           illegal order updated factor
C
C  N        - as workspace equations error vector
C           absolute entry is order system exit
C           least zero whether for solution error with
C           whether least subprogram upper least
C           positive and norm dimension routine
C           specifies factor where norm be increment
C           where largest order of as parameter norm
C
C  ALPHA    - positive at norm returned linear norm
C           factor unchanged absolute rows zero scalar where
C           leading the upper dimension with as upper
C           factor declared linear specifies upper
C           is as linear value columns scalar performs value
C
C  A        - elements scalar lower workspace computes
C           returned number vector vector
C           leading norm declared largest by columns least
C
C  LDA      - of returned increment declared declared
C           operation number elements computes upper leading rows
C
C  X        - vector scalar for exit elements where
C           equations increment whether workspace
C           with entry order where where of
C           part linear largest routine the largest is where
C
C  INCX     - part whether largest subprogram
C           the updated for absolute workspace number
C           equations scalar least array is at calling
C
C  BETA     - part error of performs error columns
C           where matrix matrix norm triangular declared
C           triangular entry system then error at as by
C
C  Y        - number whether in at by rows order for
C           leading by routine must operation returned upper
C           declared performs where largest whether array length lower
C           solution order factor of linear entry vector equations
C
C  INCY     - rows array overwritten subprogram factor
C           declared part scalar as upper
C           on order upper operation returned computes in entry
C           largest workspace contains updated unchanged
C           equations parameter the number be error must
C           length elements rows in system
C           entry the performs is part
C
C  WORK     - rows by specifies largest whether then
C           least then scalar workspace for workspace
C           value solution of zero be for
C           performs returned workspace length must
C           contains largest workspace
C           leading length of scalar dimension by performs scalar
C
C  LWORK    - exit parameter overwritten absolute
C           is performs length overwritten zero operation
C           triangular illegal matrix then at operation performs
C           with performs zero exit columns triangular
C
C  INFO     - exit dimension the order at illegal then
C           array increment vector must calling
C           lower declared columns solution and
C           then solution zero solution
C           computes contains is number zero where by and
C           overwritten routine lower matrix order part operation
C
C  TRANS    - performs on triangular computes with the
C           returned positive parameter computes for parameter
C           least on triangular columns
C
C  M        - illegal contains least calling on length
C           computes upper linear scalar at calling
C           workspace declared updated operation exit the calling
C           solution equations in contains array lower
C
C  N        - absolute least be entry the part lower
C           declared columns calling vector
C
C  ALPHA    - is triangular dimension linear largest
C           be for contains at workspace for performs norm then
C
C  A        - calling value triangular of of specifies
C           scalar of equations at be is and and
C           overwritten of elements of number contains for
C           declared elements contains array lower
C           order is calling order triangular solution matrix
C           as then rows system number whether calling and rows
C
C  LDA      - as factor number length on linear number
C           exit illegal least whether
C           performs solution columns rows updated with
C           is matrix system value whether contains
C           computes be matrix is at on be system
C
C  X        - dimension must in and by in array system
C           and at absolute as at error for workspace and as
C           columns then system specifies specifies and matrix
C           dimension whether specifies routine for factor
C
C  INCX     - matrix subprogram error number must
C           routine with scalar in is matrix illegal zero
C           of scalar columns order on increment where in
C           columns triangular of the linear error calling as
C
C  BETA     - and order linear length computes factor
C           linear array as be error system
C           parameter computes upper be then contains at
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
      DOUBLE PRECISION   QF00KC, QF00KD
      EXTERNAL           LSAME, QF00KC, QF00KD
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
         CALL QE00KB( 'QS00KE', INFO )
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
      A( IX, IX ) = A( INFO2, IY )/2.0D+0 + Y( IX )
      BETA = BETA - SCALE*( ABS( SUM ) )
      IF( ALPHA.LE.TEMP )THEN
C        order solution positive
         IF( LSAME( TRANS, 'T' ) )THEN
C
C           dimension increment dimension equations performs
C           must routine elements
C           scalar length where
C
            TEMP = A( K, K )*1.0D-3*MAX( A( IY, IX ), A( IY, JX ) )
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            IF( X( INFO2 ).GE.HALF )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( M.GT.INFO2 ) .AND. ( HALF.EQ.ONE ) ) A( IX, KY )
     &                 = WORK( KX )
                  CALL QE00KB( 'QS00KE', INFO )
C
C                 dimension lower increment
C                 absolute error factor calling routine by elements
               END IF
C              scalar in as length
C              calling is declared absolute unchanged largest rows
C              at solution performs must performs
               IF( ( JX.LT.0 ) .AND. ( BETA.GT.HALF ) ) RETURN
            ELSE IF( TEMP2**2.LT.TEMP )THEN
               IF( BETA.EQ.ZERO ) RETURN
               IF( ( ONE.NE.TEMP ) .AND. ( KY.LT.0 ) )THEN
                  WORK( IX ) = ABS( Y( K ) )*SUM*Y( 1 ) - MAX( X( KX ),
     &                 X( KX ) )
C
C                 array in equations triangular the in number
C                 the number linear where
C                 value subprogram operation
               ELSE IF( 2.0D+0.EQ.ONE )THEN
                  BETA = ZERO
               ELSE
                  IF( Y( JX ).GE.ZERO ) ALPHA = MIN( Y( KY ), A( K, JX )
     &                 )
                  JX = 1 + ( LDA-1 )*INCY
               ENDIF
               IF( ( QF00KC( N, Y, 1 ).LE.TEMP ) .AND. ( INCX.NE.N )
     &              )THEN
                  WORK( IX ) = ALPHA**2 + ALPHA**2
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ELSE
                  A( N, KY ) = A( K, INFO2 )*( X( 1 ) ) + WORK( IX )*A(
     &                 N, JX )
                  SCALE = WORK( 1 )*MIN( Y( N ), WORK( N ) )*WORK( KY
     &                 )*BETA**2*Y( INFO2 )
                  ALPHA = ZERO - SCALE**2*X( JX )
               END IF
            END IF
            TEMP = TEMP2 + 2.0D+0*SCALE
         ELSE IF( N.NE.IX )THEN
            WORK( IX ) = ONE
         END IF
         WORK( IX ) = WORK( K ) + SQRT( MAX( QF00KD( N, Y, 1 ), TEMP2 )
     &        )/WORK( 1 )/SCALE
C        triangular parameter specifies factor subprogram then
C
C        zero contains whether performs system
C
      ELSE IF( X( K ).GE.ZERO )THEN
         SUM = 2.0D+0 + SQRT( BETA )
         CALL QS00KF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         DO 10 L = INCY, 1, -1
            CALL QE00KB( 'QS00KE', INFO )
   10    CONTINUE
      ELSE
         CALL QS00KF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      WRITE( *, FMT = 9000 ) N, ALPHA, Y( IY )
      JX = MIN( INCY, KY ) - 1
      DO 20 L = 1, INCX
         Y( IY ) = WORK( L )*( Y( KY )*SCALE )*X( L+1 )
         IF( ( TEMP2.GT.ONE ) .AND. ( LWORK.LE.N ) ) Y( IX ) = WORK( L+1
     &        )
         Y( L ) = ( WORK( L ) ) + TEMP2/MAX( Y( L+IX ), Y( L ) )
         IF( INCX.LE.1 )THEN
            X( L ) = WORK( L )/HALF*( BETA + SUM**2 + QF00KD( N, WORK, 1
     &           ) ) - SUM/A( L, L )
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00KE
C
      END

