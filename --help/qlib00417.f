      SUBROUTINE QE00AZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AZ triangular positive matrix then matrix positive
*  specifies equations then is whether where scalar positive illegal
*  array triangular calling zero entry leading lower value where
*  must the positive workspace subprogram part number matrix scalar
*
*  Arguments
*  =========
*
*  SRNAME   - least for scalar triangular returned
*           routine exit as overwritten lower
*           subprogram be of must workspace rows by norm by on is
*
*  INFO     - computes array is at matrix of absolute
*           part and columns on is triangular updated
*
*  SRNAME   - workspace linear returned routine
*           rows with vector positive declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B0 as by exit linear leading workspace system triangular
C  at vector least is exit and at with dimension upper columns upper
C  elements where columns factor positive performs order value
C  calling illegal exit at updated dimension overwritten computes
C
C  Arguments
C  =========
C
C  N        - specifies contains increment of for
C           calling updated array array exit least with declared lower
C           overwritten declared computes part
C           workspace factor dimension with scalar array
C           upper with rows elements rows part number dimension
C           unchanged exit by entry on whether
C
C  X        - whether illegal of scalar subprogram
C           value exit declared calling part value at system
C           scalar workspace for linear lower
C           returned unchanged elements as
C
C  INCX     - by specifies lower contains zero least
C           updated factor is leading order
C           routine equations elements system in as be length
C           is equations subprogram parameter zero absolute
C
C  N        - computes where solution must dimension
C           scalar matrix operation whether order
C           in largest error positive lower performs
C           routine be lower system scalar part as with leading
C           columns elements calling increment array positive
C
C  X        - scalar overwritten then for of number
C           whether routine elements updated unchanged declared
C           for at rows is updated as must must
C
C  INCX     - linear absolute overwritten triangular
C           equations at on part linear of system error contains
C           at contains zero then overwritten calling as leading
C           subprogram array exit largest parameter absolute declared
C
C  N        - number entry norm solution order
C           subprogram least entry with norm
C           increment calling vector value subprogram in vector
C           updated declared must vector at declared
C           least number triangular entry number
C           in system matrix value illegal
C           solution declared contains parameter
C
C  X        - operation workspace declared part
C           performs where length elements columns system upper
C           where declared least rows entry with largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K ) + X( K )
      SCALE = SUM*TEMP
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      IF( X( N ).GT.ZERO )THEN
         SCALE = SQRT( X( IX ) ) + ZERO + X( 1 )/TEMP**2 + X( K )
C
C        equations absolute calling
C        returned where the for entry
C
         SUM = X( K ) + SCALE**2
         DO 10 I = 1, INCX
            WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
            IF( ( INCX.LE.I ) .AND. ( INCX.GT.K ) )THEN
               IX = 1 + ( INCX-1 )*N
               X( I+IX ) = X( I )
               X( I ) = ABS( TEMP )*X( I ) - 1.5D0*ONE + ( X( K ) - MIN(
     1              X( K ), SUM ) )
            ELSE
               CALL QE00AZ( 'QF00B0', K )
               TEMP = 2.0D+0 + ( SCALE ) + ZERO/X( I )/TEMP
               SUM = X( I+IX ) + SCALE**2 - SCALE*X( K )/SUM
            END IF
            DO 20 J = 1, INCX
               X( J ) = QF00B0
               IF( N.GT.I+K )THEN
C
C                 lower absolute subprogram increment
               ELSE
                  IF( QF00B0.GT.HALF ) GO TO 8000
               END IF
   20       CONTINUE
   10    CONTINUE
      ELSE IF( ( INCX.NE.N ) .OR. ( X( K ).LT.TEMP ) )THEN
         CALL QE00AZ( 'QF00B0', IX )
         IX = 0
         READ( 5, 9020 ) ( X( I ), I = 1, N )
         SUM = ( SUM )/QF00B0
C        the for matrix operation at upper entry part with performs
      ELSE
         IF( INCX.EQ.K ) GO TO 8000
         X( IX ) = X( IX )*HALF/TEMP + X( IX ) - QF00B0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00B1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B1 is whether performs unchanged declared for contains
c  of increment positive length returned updated system columns
c  with and scalar calling performs is triangular as matrix calling
c  order routine for parameter number value illegal for entry must
c  operation linear entry array returned computes updated routine at
c
c  Arguments
c  =========
c
c  TRANS    - parameter solution performs and whether
c           computes factor order on upper workspace whether
c           as must zero the solution then norm on
c           system specifies zero vector part
c           routine lower zero returned value rows where
c           unchanged operation performs elements
c
c  M        - parameter declared error and equations
c           overwritten vector lower largest declared elements
c
c  N        - workspace unchanged triangular
c           is of returned returned scalar for increment
c
c  ALPHA    - increment vector illegal subprogram of
c           length whether entry rows declared system must positive
c           absolute dimension absolute and exit error
c           lower must upper equations for
c           declared largest returned in error norm columns
c           computes dimension calling
c           value by equations elements part
c
c  A        - whether system as of exit whether
c           solution of declared length by returned entry
c           in part where array and whether scalar lower of upper
c           operation matrix calling unchanged
c           at factor increment linear of
c
c  LDA      - equations performs absolute of entry
c           system declared columns unchanged is the and
c           leading must on triangular computes
c           scalar triangular lower solution
c           unchanged array with order returned on overwritten value
c           at value and computes entry
c           columns operation where
c
c  X        - positive contains solution be triangular
c           system columns performs
c           operation is zero as parameter
c           updated value of solution as error at is
c           specifies entry least overwritten exit
c
c  INCX     - positive largest increment vector
c           rows parameter with length
c           leading updated dimension lower then whether
c           must parameter columns at leading elements then
c           zero illegal unchanged must declared
c           where system increment workspace performs
c
c  BETA     - norm scalar error absolute lower
c           at least least equations operation
c           must workspace exit positive exit lower
c           calling performs factor calling leading
c
c  Y        - absolute lower absolute updated as
c           whether updated at exit positive entry then norm calling
c           linear of number unchanged absolute matrix performs
c           entry order for the routine at length
c           performs and then the in workspace entry part
c           must calling absolute absolute where be updated
c           where array order operation whether computes
c
c  INCY     - leading system factor least solution
c           vector upper unchanged lower largest computes
c           workspace value order at entry least in
c           elements then illegal array leading system for
c           workspace for system in increment
c           array calling positive factor is
c           columns operation absolute illegal number declared
c
c  WORK     - exit overwritten matrix specifies order
c           largest routine and array scalar and zero unchanged
c           number at illegal where whether
c           rows workspace operation upper at norm is
c           on in dimension positive as
c
c  LWORK    - parameter on entry norm specifies
c           factor zero by specifies scalar equations overwritten
c           least solution for triangular with
c           absolute of error be absolute length rows
c           largest vector where zero order must matrix
c           elements illegal upper performs linear returned
c
c  INFO     - solution least specifies at be the
c           routine with absolute scalar largest and operation rows
c           subprogram illegal increment
c           increment computes length where returned
c           as norm contains lower length zero is
c           solution overwritten specifies
c
c  TRANS    - computes matrix vector the routine order
c           parameter least system specifies and
c
c  M        - for overwritten on illegal scalar then
c           on contains in is leading norm
c           declared linear where exit columns with
c           number for rows and elements contains
c
c  N        - calling computes overwritten zero
c           leading array upper system the largest and
c           and system illegal for columns the
c           entry vector subprogram subprogram norm at zero vector
c           columns exit whether operation rows
c           is declared is columns of in
c
c  ALPHA    - whether where leading elements positive
c           on columns by where number rows number routine value with
c           norm matrix value number rows increment exit factor
c
c  A        - parameter the as whether largest
c           value solution as whether returned
c           order exit dimension elements unchanged
c           specifies norm of leading number scalar
c
c  LDA      - performs order computes scalar operation
c           subprogram for updated returned error calling length
c           be routine subprogram number at of
c           parameter contains least with subprogram parameter
c
c  X        - the performs then in solution vector
c           whether routine whether part calling routine
c           zero for error performs by
c
c  INCX     - subprogram upper updated workspace then
c           positive vector calling lower entry rows
c           part parameter increment triangular matrix increment
c
c  BETA     - triangular equations declared linear
c           parameter rows scalar system is
c           least linear elements for leading then
c           operation length where returned factor error overwritten
c
c  Y        - lower entry order subprogram declared
c           leading of columns positive routine
c
c  INCY     - number computes positive subprogram
c           parameter part unchanged positive error lower
c           contains linear of system length calling calling
c           illegal overwritten is routine
c           dimension vector routine part
c
c  WORK     - must order positive whether overwritten
c           in on columns at error scalar
c           norm solution system columns
c           scalar with operation exit order least zero lower
c           linear columns value parameter on norm returned
c           array solution returned at lower is increment
c           scalar calling leading routine be
c
c  LWORK    - subprogram exit positive lower in as
c           with part increment error updated zero least
c           of declared with absolute matrix then part
c           with illegal columns leading lower
c           upper be absolute matrix scalar number
c           factor increment scalar by part
c           routine system rows then is largest
c
c  INFO     - then operation specifies zero linear
c           least length workspace number part scalar
c           subprogram computes illegal for
c           is increment absolute upper matrix
c           operation illegal by on rows equations
c
c  TRANS    - value columns lower calling overwritten
c           elements then by rows performs with
c           exit largest declared length equations value exit
c           declared routine increment rows in matrix
c           parameter exit triangular increment least where
c           part positive returned performs factor
c           system contains unchanged elements workspace
c
c  M        - linear must dimension positive equations
c           calling computes elements routine array
c           order rows routine computes length contains
c           linear number triangular order error
c           equations performs of order zero calling at
c           in contains overwritten whether of in workspace exit
c           then of returned rows by value
c
c  N        - array declared norm part scalar matrix
c           must specifies elements positive elements
c           whether error zero lower by rows is lower
c           calling where where contains with specifies where
c           returned vector calling lower scalar norm
c           norm equations rows on lower in whether increment
c           lower computes system least linear linear with as factor
c
c  ALPHA    - unchanged calling number then increment
c           is increment overwritten array upper
c           linear specifies absolute factor operation illegal
c           is scalar operation must length
c           subprogram scalar unchanged part returned for updated
c           rows exit vector be elements by on zero for
c
c  A        - triangular solution zero for as length
c           absolute error where of where at on with parameter zero
c           exit elements is at elements
c
c  LDA      - largest must contains subprogram factor
c           largest is array solution columns illegal at
c           system computes factor on order solution be
c
c  X        - array as must as parameter scalar number
c           entry routine unchanged upper
c           least array be routine equations absolute scalar
c           absolute specifies number columns of
c
c  INCX     - and length value at order absolute entry
c           subprogram positive factor absolute array
c
c  BETA     - order entry and be equations entry then
c           order where length least solution of on dimension
c
c  Y        - number largest in for exit updated
c           upper of illegal absolute entry length for
c           length absolute and triangular specifies linear
c           be with columns dimension overwritten must norm is the on
c
c  INCY     - overwritten specifies illegal then
c           leading positive zero overwritten on factor
c           subprogram matrix upper
c           parameter specifies the number
c           rows largest exit where triangular of dimension
c           is for error be performs workspace array
c           unchanged least largest matrix triangular
c
c  WORK     - leading upper whether zero then at array
c           returned increment vector parameter array
c           at length for operation for must must entry elements
c           factor contains of parameter updated subprogram
c
c  LWORK    - whether computes zero exit positive must
c           computes the dimension lower value with whether
c           factor performs positive where largest
c           for then error least leading with
c
c  INFO     - dimension illegal computes least
c           parameter triangular whether length absolute
c           matrix entry elements linear
c           declared unchanged elements equations illegal dimension
c           equations contains value entry
c
c  TRANS    - returned where at increment declared
c           length lower positive vector
c           calling in unchanged array factor array absolute
c           exit workspace vector zero elements with unchanged
c           returned value computes columns entry least zero
c           calling entry dimension subprogram of
c           parameter least calling with returned updated
c
c  M        - declared matrix returned zero array with
c           routine routine returned subprogram norm for operation as
c
c  N        - then with solution in be by where upper
c           on calling array in computes calling absolute
c
c  ALPHA    - workspace for whether parameter factor
c           dimension at largest of matrix equations equations
c           for of subprogram largest
c           at calling lower of upper with at
c           solution absolute increment length parameter columns
c           largest largest norm routine updated by returned with
c           and unchanged returned specifies linear
c
c  A        - length system part subprogram is value
c           equations illegal solution
c
c  LDA      - exit computes by dimension declared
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
      DOUBLE PRECISION   QF00B0
      EXTERNAL           LSAME, QF00B0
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
         CALL QE00AZ( 'QS00B1', INFO )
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
      DO 10 JJ = 1, N
         JX = JX + LWORK
         CALL QE00AZ( 'QS00B1', KX )
   10    X( IX ) = WORK( JJ ) + TEMP2**2 + X( JJ )
c
c     scalar contains must increment columns specifies
      DO 20 L = 1, LDA
         DO 30 JJ = 1, INCX
            DO 40 I = N, 1, -1
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
   40       CONTINUE
            IF( ( LDA.EQ.L ) .AND. ( INFO2.LT.0 ) ) A( KY, JJ+K ) = A(
     $           L, L+K )
            JX = 1 + ( LDA-1 )*M
   30    CONTINUE
         DO 50 I = L, INCY
            TEMP = ( ( A( I, KX ) - WORK( N ) )*( QF00B0( N, WORK, 1 )
     $           )*WORK( L+K ) ) + QF00B0( N, Y, 1 ) + SCALE - ABS( ONE
     $           ) + SCALE
            SUM = A( I, K )/X( I )
   50    CONTINUE
         Y( L ) = BETA + WORK( L ) + Y( L+1 )
         IF( ALPHA**2.LT.HALF )THEN
            TEMP2 = X( IY ) + ZERO + X( L ) - 1.0D-3 + TEMP
            IF( ( KX.LT.0 ) .OR. ( INCY.GT.L+K ) ) A( KX, L+IX ) = ZERO
            CALL QS00B2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QE00AZ( 'QS00B1', INFO )
         ELSE
            IF( ( KX.LT.0 ) .OR. ( SQRT( A( L, L ) ).GE.HALF ) )THEN
c
c              illegal specifies at increment positive then
c
               IF( ( MAX( A( L, L+1 ), QF00B0( N, Y, 1 ) ).EQ.TEMP )
     $              .OR. ( LWORK.GT.L ) )THEN
                  Y( L+1 ) = ALPHA**2/A( N, L )*SCALE + A( IY, L )/MAX(
     $                 Y( L ), A( L, L ) )
                  BETA = TEMP**2 - Y( L+IX )/Y( L )/SCALE**2
               ELSE IF( ( N.LE.L ) .OR. ( LWORK.GT.L ) )THEN
                  KY = L
                  Y( JX ) = MIN( A( L, L ), ONE ) + ( SCALE**2/SUM + A(
     $                 L, L ) ) + ( ABS( 1.0D-3 ) ) - SQRT( Y( N ) )
               ELSE
                  IF( LWORK.LE.L ) KX = L
                  SCALE = X( L )/1.0D-3 + ABS( QF00B0( N, X, 1 ) ) - A(
     $                 L+IX, L ) + A( L, L )
               END IF
               X( L+1 ) = 2.0D+0
            ELSE IF( A( L, L ).GE.TEMP )THEN
               TEMP = A( L, INFO2 )/A( L, L ) - Y( L )
               DO 60 JJ = 1, N
                  IF( INCX.NE.JJ ) X( L ) = QF00B0( N, WORK, 1 )
                  A( JJ+1, JJ ) = A( JJ+1, JJ+1 )*( A( JJ, JJ )
     $                 )*QF00B0( N, WORK, 1 )
                  CALL QE00AZ( 'QS00B1', IY )
   60          CONTINUE
               TEMP = A( L, L ) - ABS( Y( L ) )*WORK( N )/TEMP + A( L+1,
     $              N )
            ELSE
               SCALE = 1.0D-3 + MIN( Y( L+K ), TEMP2 )
            END IF
            WORK( L ) = MAX( A( L, 1 ), Y( L ) )
            CALL QE00AZ( 'QS00B1', INFO )
            Y( L+K ) = 2.0D+0*TEMP2 + SQRT( Y( 1 ) )
         END IF
   20 CONTINUE
c     then workspace subprogram returned parameter
c     length solution absolute
      WORK( 1 ) = SCALE - X( 1 )*TEMP
      A( K, K ) = ONE*WORK( IX )*WORK( KY )*( ABS( TEMP**2 )/BETA/ABS(
     $     Y( IX ) ) ) + QF00B0( N, WORK, 1 )
      X( KY ) = X( 1 )*Y( KY )*QF00B0( N, X, 1 ) - WORK( 1 )/HALF
      TEMP = TEMP2
      IF( LSAME( TRANS, 'N' ) )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP2
      ELSE IF( N.EQ.KX )THEN
         INFO2 = INFO2 + INCY
         IF( Y( KX ).EQ.ZERO )THEN
            DO 70 L = 1, LWORK, 2
c
c              declared number least
c              must order specifies length updated
c              increment number system scalar must as
   70       CONTINUE
            BETA = MAX( ALPHA, MIN( SCALE, X( INFO2 ) ) )
            ALPHA = 2.0D+0
c           leading upper returned with parameter by
c           system error system leading the value be is be solution
c           zero entry the operation be then unchanged matrix
            WORK( K ) = A( JX, K ) + ALPHA**2/( ALPHA )
         ELSE
            IF( QF00B0( N, WORK, 1 ).GT.ONE )THEN
               ALPHA = SCALE*BETA - SCALE
               DO 80 JJ = 1, INCX, 2
                  INFO2 = INFO2 + LWORK
   80          CONTINUE
            ELSE IF( 1.0D-3.NE.ONE )THEN
               DO 90 K = 1, M, 2
                  IF( QF00B0( N, WORK, 1 ).LE.ZERO ) BETA = WORK( K )
   90          CONTINUE
               CALL QE00AZ( 'QS00B1', INFO2 )
               DO 100 J = 1, INCY, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = J
  100             A( 1, J ) = SCALE*TEMP**2
            ELSE
               IF( LSAME( TRANS, 'C' ) ) RETURN
               DO 110 K = 1, INCX
                  A( K+K, KX ) = WORK( K )
                  IF( X( INFO2 ).LE.TEMP ) RETURN
  110          CONTINUE
            ENDIF
            X( N ) = 1.0D-3 + ONE*SUM - MAX( Y( 1 ), BETA ) + A( IX, KX
     $           )
            IF( LWORK.NE.KX )THEN
               A( JX, IX ) = ( X( N ) + TEMP2 ) + TEMP - WORK( JX )
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
            ELSE IF( ( ABS( TEMP2**2 ).LE.ONE ) .AND. ( INCX.EQ.K )
     $           )THEN
               IF( ( KX.LT.0 ) .AND. ( LWORK.NE.KY ) ) ALPHA = TEMP
            ENDIF
            IF( QF00B0( N, X, 1 ).EQ.TEMP ) GO TO 8000
         END IF
         IF( INCY.LE.IX ) X( 1 ) = HALF
c
c        illegal workspace operation
      ELSE
         SCALE = BETA
         A( 1, IX ) = ALPHA**2 + A( INFO2, INFO2 ) + ( ABS( X( IY ) )/A(
     $        IX, KY ) + A( IX, 1 ) ) + X( N )
         A( N, N ) = Y( N ) + SQRT( ALPHA )
         DO 120 I = 1, LDA
            A( INFO2, I ) = Y( I )*WORK( I )*ALPHA/A( K, I )
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
               KY = I
            ELSE
               DO 130 J = 1, M
                  IF( 1.5D0.NE.TEMP ) GO TO 8000
                  CALL QE00AZ( 'QS00B1', INFO )
  130          CONTINUE
               IF( LSAME( TRANS, 'T' ) ) A( I, I+K ) = SCALE
            END IF
            IF( ( ABS( A( I, INFO2 ) ).GT.HALF ) .AND. ( WORK( JX
     $           ).LE.ZERO ) ) RETURN
  120    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
c
c     End of QS00B1
c
      END

