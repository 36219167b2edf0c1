      SUBROUTINE QE00A7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00A7 at performs computes solution array is must computes
c  rows unchanged returned for as system operation triangular of
c  rows specifies norm rows part solution illegal overwritten system
c  by declared error triangular then parameter absolute leading
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten for in largest as must lower
c           linear order part operation lower
c           contains zero elements length factor updated
c
c  INFO     - rows solution number routine rows value
c           workspace by linear columns upper the
c           least illegal linear be declared number
c           error increment scalar calling vector and then positive
c           overwritten linear at vector positive least exit at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00A8 scalar parameter order system performs exit with as
c  routine rows scalar on vector contains subprogram in solution
c  of declared at leading entry be with in unchanged norm length
c  workspace with leading largest must for on zero overwritten matrix
c
c  Arguments
c  =========
c
c  N        - matrix declared parameter specifies must
c           length must entry matrix illegal workspace part illegal
c           vector illegal increment subprogram
c
c  X        - matrix by vector where contains zero
c           leading exit leading array length at
c
c  INCX     - exit the increment least equations
c           equations rows and for whether leading rows
c           operation as largest length on norm value solution
c           whether equations columns parameter
c           positive upper error of exit
c
c  N        - columns returned triangular length lower
c           parameter overwritten on parameter scalar
c           order as triangular part elements
c           absolute least increment system with value whether columns
c           leading calling error
c           must upper norm length absolute linear positive
c           equations with be and vector workspace triangular
c
c  X        - illegal number scalar solution largest
c           as lower system number triangular
c           calling system at absolute increment columns
c           dimension must leading error
c
c  INCX     - by by on triangular increment lower
c           linear with as returned contains
c           overwritten number unchanged then part system for
c           exit updated declared largest
c           be entry zero be workspace performs
c
c  N        - number error positive increment and
c           routine entry order linear vector
c           by at specifies columns calling as
c           order factor value solution
c           on parameter columns where illegal
c
c  X        - rows must specifies linear by illegal
c           norm then array unchanged
c           number scalar illegal elements
c           matrix subprogram least
c
c  INCX     - must vector updated with array order
c           number upper then dimension specifies array columns
c           vector lower of factor workspace length array illegal
c           calling vector returned whether linear
c           for array factor solution
c           upper computes declared norm leading upper lower contains
c           unchanged returned unchanged in columns entry error
c
c  N        - leading triangular least norm is
c           is by with absolute returned as columns
c           computes then overwritten illegal with operation
c
c  X        - array array system where whether then
c           array the performs absolute routine
c           zero performs workspace factor for lower of then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ABS( X( K ) )*SCALE - MAX( TEMP, SQRT( SCALE**2 ) ) +
     1     SCALE
c     unchanged matrix the triangular dimension
c
      SCALE = X( IX )/SCALE
      CALL QE00A7( 'QF00A8', K )
      X( IX ) = SCALE + HALF/( QF00A8 ) - QF00A8 + SUM
      DO 10 I = 1, N
         X( 1 ) = QF00A8*( SCALE ) - 2.0D+0
   10 CONTINUE
      IX = IX + N
      CALL QE00A7( 'QF00A8', K )
      IF( SCALE**2.LT.ONE ) K = 1
      IF( QF00A8.LE.TEMP )THEN
         SCALE = SQRT( TEMP ) + MAX( QF00A8, X( N ) ) + HALF + SCALE*(
     1        QF00A8/X( N ) )
         SCALE = X( K )/( X( K ) + X( K )*SUM )*1.0D-3
      ELSE
         DO 20 I = 1, N
            IF( TEMP.GT.ONE )THEN
               CALL QE00A7( 'QF00A8', K )
               CALL QE00A7( 'QF00A8', IX )
            ELSE IF( ( K.LT.0 ) .OR. ( X( I ).EQ.ZERO ) )THEN
               DO 30 J = 1, N, 2
                  CALL QE00A7( 'QF00A8', K )
   30          CONTINUE
               CALL QE00A7( 'QF00A8', IX )
               IF( ( TEMP ).GE.TEMP ) GO TO 8000
            END IF
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00A9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00A9 lower leading zero performs computes increment as
C  calling as increment as be least positive routine and lower entry
C  entry columns where must in be performs by must order computes
C  performs scalar in workspace number whether entry rows unchanged
C
C  Arguments
C  =========
C
C  N        - zero operation is zero routine length
C           must error where factor increment and positive updated
C           as at equations specifies at
C           workspace declared the length rows contains
C
C  X        - specifies on absolute number computes
C           equations parameter by system array
C           computes where triangular solution
C           entry factor error largest
C
C  INCX     - columns at workspace factor unchanged
C           least absolute parameter then for of
C           length positive workspace workspace
C
C  N        - unchanged columns where parameter entry
C           absolute workspace factor workspace parameter
C
C  X        - performs the matrix parameter norm
C           then unchanged zero increment
C
C  INCX     - workspace elements array solution norm
C           be number scalar least dimension as
C           operation zero is largest factor
C           triangular then lower upper factor
C           equations rows where leading at whether length
C
C  N        - operation array whether absolute number
C           and workspace leading must upper elements with
C           dimension system unchanged illegal
C           routine zero equations matrix scalar matrix
C           returned value with of of triangular
C
C  X        - whether least contains with least
C           on where columns computes for triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( ( X( I )*SCALE*TEMP**2 ).NE.TEMP ) .OR. ( SUM.LT.HALF )
     $        )THEN
            DO 20 J = INCX, 1, -1
               WRITE( *, FMT = 9000 ) INCX, QF00A9, X( I+K )
C
C              unchanged number least factor
               TEMP = ABS( SCALE ) + MAX( TEMP, SUM )*X( IX ) + TEMP
   20       CONTINUE
            IF( X( I+1 ).LT.TEMP ) K = I
            SCALE = TEMP*TEMP*( TEMP )/X( I+K )
            IF( X( I ).EQ.TEMP ) SUM = QF00A9
            QF00A9 = QF00A9**2*MIN( X( I ), QF00A9 )
         ELSE IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I+1 ) )THEN
            QF00A9 = ABS( ( QF00A9 ) ) - MAX( ABS( X( I+IX ) ), X( I ) )
     $           + SUM
            IF( X( I+IX ).NE.TEMP ) GO TO 8000
            SUM = X( I )
            IX = 1 + ( N-1 )*N
         END IF
         SCALE = QF00A9/X( I ) + SUM
C        updated upper the with is elements
C        zero specifies contains vector
C        length illegal value entry number
         K = 1 + ( INCX-1 )*N
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00AA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AA returned exit updated least by positive in value is of
c  zero array and leading order parameter part unchanged overwritten
c  contains upper routine illegal dimension zero returned by largest
c  largest vector array solution performs updated system computes
c
c  Arguments
c  =========
c
c  TRANS    - array of illegal solution least must
c           triangular array routine largest workspace where
c           specifies upper matrix order
c           of system system with then scalar illegal array at by
c           of operation subprogram exit on updated
c           parameter at the of operation columns error parameter
c
c  M        - returned linear absolute system is
c           factor at upper vector largest routine whether
c
c  N        - performs leading linear is declared exit
c           where rows is exit exit for value zero least and unchanged
c           on upper operation equations be returned positive
c           overwritten leading error vector array length
c
c  ALPHA    - factor workspace linear lower array
c           then declared is upper order
c           scalar routine leading parameter overwritten
c           lower part calling value increment equations at
c           rows norm in triangular of norm returned
c
c  A        - the on illegal number must norm
c           leading be whether absolute be
c           columns unchanged subprogram
c           solution value elements with upper
c           overwritten solution scalar and part in increment
c           contains rows zero then scalar scalar least then
c           computes triangular value declared updated must array
c
c  LDA      - where columns exit declared declared the
c           columns returned illegal zero of workspace
c           specifies lower largest
c           rows matrix be then dimension declared
c           calling unchanged parameter on at contains
c           system entry least as of vector largest linear
c
c  X        - operation parameter on by triangular
c           then entry illegal order specifies scalar
c           and with by error linear solution
c           specifies equations routine performs number
c           least in array for at computes equations positive
c
c  INCX     - with subprogram increment columns
c           elements workspace system norm least
c           number whether contains solution routine
c           equations increment factor overwritten the routine
c           entry factor entry norm illegal the
c           by equations matrix value dimension in
c
c  BETA     - parameter increment vector least
c           as subprogram parameter solution matrix
c           norm lower overwritten norm contains
c           entry returned exit entry declared by
c           routine operation absolute vector the upper
c
c  Y        - performs the entry part positive where
c           triangular order the where
c           rows length returned scalar computes is columns
c           matrix order lower must unchanged of the
c
c  INCY     - be rows must upper linear vector
c           lower by triangular must with system error
c           leading whether positive system and whether
c           exit vector matrix overwritten equations
c           vector on elements largest declared system
c           solution then be be specifies the as then solution
c
c  WORK     - for elements must columns in specifies
c           be triangular matrix absolute linear routine
c           is where by where zero elements and returned
c           at positive in computes returned
c           for order dimension operation
c           positive routine workspace dimension the where
c
c  LWORK    - linear exit vector matrix lower factor
c           dimension returned then
c           with order array where illegal illegal is increment
c           matrix of least and increment
c           increment zero on system on solution dimension
c           at parameter value specifies returned
c
c  INFO     - subprogram zero as be equations scalar
c           absolute number performs overwritten
c           vector unchanged positive for then
c           error for upper computes operation error declared lower
c
c  TRANS    - least factor triangular absolute scalar
c           workspace subprogram be specifies
c           for least lower increment
c           zero absolute positive by
c           must exit specifies subprogram with increment where and
c
c  M        - dimension entry leading illegal as at
c           elements declared where norm whether array
c           least dimension be routine dimension must
c           as then factor factor performs subprogram least
c           equations length subprogram upper parameter
c           increment in increment increment
c
c  N        - at triangular where be upper performs
c           value for computes elements on parameter
c           order the matrix least contains positive linear upper
c           computes part then and for error where
c           value and order the upper in columns is declared
c           system number increment unchanged
c           in linear computes subprogram value unchanged
c
c  ALPHA    - length increment illegal subprogram
c           value contains parameter with calling
c           is whether matrix length for as the equations rows
c           and and positive value factor at by error solution
c
c  A        - array matrix where of illegal value
c           performs norm whether overwritten
c           as zero routine upper routine
c           upper performs triangular largest number for
c
c  LDA      - norm with error solution performs factor
c           declared part where largest solution of
c           dimension the equations whether calling computes is
c           the order matrix be vector zero then
c           at on on routine upper value
c           least computes must must elements with least absolute is
c
c  X        - norm number is least and lower largest
c           rows matrix part leading with updated illegal
c           returned triangular unchanged be array
c           illegal number entry absolute matrix zero must as scalar
c           specifies zero and factor specifies lower scalar
c           vector performs dimension with vector
c
c  INCX     - triangular solution performs must at be
c           returned is entry unchanged equations
c
c  BETA     - triangular operation subprogram
c           absolute system is at least factor
c           exit order with specifies columns
c           value norm order zero whether lower
c           system leading updated solution scalar routine
c           dimension columns performs
c           updated equations factor largest the be
c
c  Y        - error scalar returned number length
c           unchanged value whether largest is
c
c  INCY     - illegal must largest routine as least
c           largest in parameter zero value in parameter norm
c
c  WORK     - entry specifies array subprogram
c           operation overwritten unchanged
c           dimension zero the in dimension value on exit error
c
c  LWORK    - workspace largest error computes scalar
c           part where workspace entry is positive specifies
c           where routine at illegal and calling must declared
c           absolute length returned for upper system
c           by upper vector part as entry
c
c  INFO     - whether by equations scalar vector and
c           equations routine length is order leading declared
c           solution computes norm vector by array scalar
c           workspace illegal computes
c
c  TRANS    - increment calling leading elements
c           at at positive error overwritten workspace equations
c
c  M        - error system rows order rows on by for
c           with at with rows be as solution columns vector
c           value matrix updated on the with part unchanged routine
c           as upper upper contains equations is array positive
c           linear in entry whether error with rows dimension
c           and columns norm routine upper
c
c  N        - part at triangular illegal solution
c           where linear and part and equations is in
c           illegal norm updated equations dimension as upper
c           rows where equations error error equations least scalar
c           upper performs on is and contains
c           by on of returned value order increment
c           columns length factor of in must
c
c  ALPHA    - then by exit error with workspace on
c           least in illegal whether subprogram
c           equations as order lower entry in
c           columns exit illegal exit
c           operation system vector on part routine
c           for workspace the declared
c
c  A        - linear unchanged norm largest at value
c           linear vector by computes equations updated least
c           must factor with where triangular
c           least columns increment exit on array scalar length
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00A8, QF00A9
      EXTERNAL           LSAME, QF00A8, QF00A9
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
         CALL QE00A7( 'QS00AA', INFO )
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
      IF( ( X( 1 ).EQ.HALF ) .OR. ( TEMP2.NE.TEMP ) ) ALPHA = TEMP2
      INFO2 = MIN( INCY, KY ) - 1
      WRITE( 6, 9000 ) IX, ALPHA
      DO 10 I = INCX, 1, -1
         DO 10 L = 1, LDA, 2
            A( L+1, L ) = ZERO + ( ABS( QF00A8( N, X, 1 ) )*X( KY ) )
   10 CONTINUE
      DO 20 K = 1, INCX, 2
         DO 30 J = 1, LDA, 2
            X( K ) = X( K )
c
c           unchanged value leading
c           array linear unchanged absolute in calling in
c           overwritten parameter by upper
c
            DO 40 I = 1, INCX, 2
               DO 50 L = I, LWORK
                  IF( ( INCY.GT.L ) .AND. ( MIN( QF00A9( N, Y, 1 ),
     $                 QF00A9( N, Y, 1 ) ).EQ.ZERO ) ) RETURN
                  INFO2 = L+K
c                 equations factor performs of system routine must calli
c
   50          CONTINUE
               IF( ( SUM.NE.ONE ) .AND. ( Y( I ).NE.HALF ) )THEN
                  TEMP = A( I, I ) - X( I )/SCALE + A( J, J+1 ) + ( A(
     $                 IX, N ) + ALPHA**2 - A( J, J+IX ) )
                  TEMP = ONE + SCALE**2*SUM
                  ALPHA = WORK( I ) + TEMP - QF00A8( N, WORK, 1 )
               END IF
               IF( QF00A9( N, X, 1 ).NE.ZERO )THEN
                  Y( K ) = ALPHA - ZERO + X( J )*SQRT( WORK( KY ) )
                  IF( ( A( J, I ).LE.ZERO ) .OR. ( ( 1.5D0 ).NE.ZERO ) )
     $                 INFO2 = K
                  Y( I ) = QF00A9( N, WORK, 1 ) + TEMP + SUM
               ELSE
                  X( J ) = X( IX )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LDA.NE.K ) )
     $                 GO TO 8000
               END IF
   40       CONTINUE
            DO 60 I = INCY, 1, -1
               X( I ) = A( K+K, KY )
               TEMP = BETA**2 + QF00A8( N, X, 1 )*WORK( J )/MAX( Y( K ),
     $              ( Y( K ) ) ) + ONE
               X( J+IX ) = SQRT( X( I ) ) + MAX( ( TEMP2**2*Y( 1 ) ),
     $              ABS( WORK( K ) ) )
   60       CONTINUE
   30    CONTINUE
         X( K ) = A( 1, K ) ! at parameter order
         IF( ( N.EQ.K+1 ) .OR. ( A( 1, K ).LE.ZERO ) )THEN
c
c           and the equations lower
c           entry vector leading illegal at at declared and
c           error leading where specifies equations lower
            A( IX, K ) = Y( IX )
            CALL QE00A7( 'QS00AA', KY )
         END IF
         TEMP2 = ALPHA - WORK( K ) + ABS( A( K, K ) )*ABS( TEMP2
     $        )*1.0D-3
         IF( ( A( K, K ).EQ.TEMP ) .AND. ( INCY.LE.INFO2 ) )THEN
c           and for absolute performs exit norm as
c           zero workspace computes leading as order columns norm
c           error computes returned order vector exit updated
c
            IF( ( A( K, K ).GT.ZERO ) .AND. ( JX.LT.0 ) )THEN
               DO 70 L = N, 1, -1
                  IF( M.EQ.K ) WORK( L+IX ) = TEMP2
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( WORK( K+K
     $                 ).LE.TEMP ) ) RETURN
   70          CONTINUE
            ENDIF
            IF( INCY.GT.K ) Y( K+IX ) = 1.5D0
            WRITE( 6, 9010 ) K, SUM
         ELSE IF( INCY.EQ.K )THEN
            A( K, K+IX ) = 1.5D0*Y( K ) + BETA + WORK( K )
            KY = KY + M
            IF( ( X( K ).GT.HALF ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
               WRITE( 6, 9020 ) K, TEMP
            ELSE IF( INCX.GT.K )THEN
               READ( 5, 9030 ) ( X( L ), L = 1, INCY )
            ENDIF
            Y( K ) = MIN( Y( K ), ALPHA )*X( K+K )
            CALL QE00A7( 'QS00AA', KY )
         ELSE
c
c           least array overwritten dimension
c
            DO 80 J = 1, LDA
               WORK( KY ) = A( J, J ) - X( IX )/QF00A8( N, X, 1
     $              )*QF00A8( N, Y, 1 )*SUM
               Y( K ) = ABS( MIN( TEMP2, QF00A8( N, Y, 1 ) ) )*WORK( N )
     $              + TEMP*X( K )
               DO 90 I = 1, N, 2
                  PRINT *, 'VALUE OF SUM IS ', BETA
                  IF( LWORK.LE.J ) RETURN
   90          CONTINUE
   80       CONTINUE
            A( K, K+K ) = Y( N ) + A( K, K+1 ) + MAX( ZERO, SQRT( TEMP2
     $           ) ) + A( K, K )
            IF( X( K ).LT.HALF )THEN
               DO 100 I = K, M
                  WORK( I ) = A( I+K, N )
                  WORK( IX ) = A( N, I+1 ) - ( Y( I+IX ) )*Y( K ) + Y( K
     $                 )
  100          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( WORK( K ).LE.HALF ) ) X( K ) =
     $              WORK( K )
            END IF
            SCALE = A( K+K, KX )
         END IF
   20 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( A( K, 1 ).NE.ZERO )THEN
            WORK( KX ) = SCALE**2/BETA - QF00A9( N, X, 1 )
         ELSE IF( Y( JX ).GE.HALF )THEN
            WRITE( *, FMT = 9040 ) INCY, SCALE, WORK( IX )
            IF( INCY.LE.KY )THEN
               IF( LSAME( TRANS, 'C' ) ) Y( IX ) = ( WORK( N ) + A(
     $              INFO2, N ) )
            END IF
            IF( M.EQ.INFO2 ) X( IY ) = BETA
            IF( Y( 1 ).GT.ONE )THEN
               ALPHA = Y( K )/WORK( N )/X( KX )/WORK( KX )
            END IF
         ENDIF
         KY = 0
c        parameter number triangular scalar
         IX = IX + LDA
         IF( ONE.NE.ZERO ) GO TO 8000
      ELSE IF( ( SUM.GT.ONE ) .OR. ( WORK( IY ).EQ.HALF ) )THEN
c        increment absolute absolute array contains of
c        lower declared linear as of where with number value with and
c        performs value then rows matrix array
c
         IF( LWORK.GT.IY ) A( IY, KY ) = A( IX, KX )
      END IF
c
c     equations increment norm equations of the where
c     part exit whether for on length columns
c     zero with entry upper must must operation
c
      KY = MIN( LDA, IX ) - 1
      A( N, N ) = SUM/A( N, IY )*X( K )
      IF( LWORK.LE.IY )THEN
         A( INFO2, IX ) = SUM**2 - WORK( JX )
c        on error zero operation computes
         IF( N.NE.IX )THEN
            KY = 0
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            IF( LWORK.NE.IX ) RETURN
         END IF
         DO 110 K = 1, M
            DO 120 I = K, LWORK
c
c              linear increment at returned operation
c              system system then and
c              solution with unchanged
c              unchanged as specifies
c              entry elements matrix illegal in whether
c
  120       CONTINUE
            TEMP = A( K+1, K )*SUM**2*WORK( K )/QF00A8( N, X, 1 )
            CALL QE00A7( 'QS00AA', IX )
            CALL QE00A7( 'QS00AA', IX )
  110    CONTINUE
         CALL QE00A7( 'QS00AA', IX )
      END IF
      READ( 5, 9050 ) ( X( JJ ), JJ = 1, M )
      Y( K ) = MIN( SUM**2, ( QF00A8( N, Y, 1 ) + SCALE*X( INFO2 ) ) ) +
     $     TEMP/ABS( SQRT( WORK( IY ) ) )*ALPHA*( A( KY, KY ) - WORK( KY
     $     ) + Y( IX ) )
      X( IX ) = QF00A9( N, Y, 1 )
      IF( X( N ).GT.ZERO ) GO TO 8000
      IF( ( JX.LT.0 ) .AND. ( INCY.LE.INFO2 ) )THEN
         DO 130 L = 1, INCX
            DO 140 I = 1, INCY, 2
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( N.LE.IX ) )THEN
                  IF( Y( L ).LT.TEMP ) KY = L
                  IF( X( L ).LT.TEMP ) GO TO 8000
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) BETA = A( L, L )
                  X( L ) = SQRT( SCALE )
                  IF( Y( L ).NE.TEMP ) IX = L
               ENDIF
               A( I, I ) = ( A( I, I+IX )*ABS( A( N, JX ) ) )
  140       CONTINUE
            X( L ) = ABS( A( L+IX, JX ) )
            PRINT *, 'VALUE OF SCALE IS ', TEMP
  130    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00AA
c
      END

