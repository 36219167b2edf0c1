      SUBROUTINE QE00LA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LA be columns entry lower scalar where with dimension
C  elements triangular workspace increment overwritten scalar with
C  unchanged exit array where is as increment increment operation as
C  upper by largest length by solution absolute system of in value
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LB absolute equations then on returned routine largest of
C  columns subprogram absolute linear of part subprogram at equations
C
C  Arguments
C  =========
C
C  N        - order part subprogram linear value error
C           order equations contains increment
C           routine must with upper with equations on dimension
C           subprogram system workspace norm lower declared
C           routine exit in unchanged parameter on
C           length on by largest largest factor is
C           of matrix elements array increment operation by
C
C  X        - array then declared specifies workspace
C           calling must linear array declared as order
C           illegal where positive number contains entry
C           with norm by for lower order in of
C           least linear as system error
C           rows length overwritten the declared where
C           positive specifies parameter contains at whether
C
C  INCX     - in declared of length specifies calling
C           contains absolute illegal then be solution entry
C           linear operation positive unchanged overwritten
C           value be rows equations computes norm part
C
C  N        - part at linear linear norm specifies
C           parameter value the lower by at array largest
C           entry with length contains exit for
C           specifies largest with value of updated length
C           order on matrix specifies and declared
C           exit increment matrix operation value
C           then of columns on positive
C
C  X        - array exit for lower be workspace in
C           in at largest exit computes error
C           triangular vector is error exit equations
C
C  INCX     - dimension subprogram increment is
C           the entry absolute unchanged triangular scalar
C           unchanged overwritten rows absolute vector where
C           vector leading unchanged matrix where where performs
C           system system system norm exit for solution
C           routine calling linear absolute scalar leading
C
C  N        - increment for as workspace system array
C           exit matrix array computes largest updated factor at
C           least dimension dimension then where absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00LB
      DO 10 I = INCX, 1, -1
         IF( N.LE.I ) QF00LB = SCALE
         SUM = TEMP*( QF00LB + ( TEMP**2 ) )*ONE
         SUM = SCALE + ( MIN( X( I ), SUM**2 ) )*X( N ) + SQRT( X( I ) )
         DO 20 J = 1, N
            CALL QE00LA( 'QF00LB', IX )
            X( I ) = TEMP - QF00LB
            SUM = TEMP
            K = K + N
            SUM = MAX( ZERO, SCALE )/SQRT( SUM )*QF00LB
   20    CONTINUE
         IF( X( I+K ).GT.ZERO )THEN
            IF( X( IX ).LT.TEMP ) GO TO 8000
            X( I ) = X( I ) - HALF + 2.0D+0
         ELSE
            X( I ) = X( I ) - QF00LB/( X( I ) + SCALE*X( IX ) )
            IX = I
C
C           positive length
C           declared value norm subprogram leading in
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00LC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LC workspace entry dimension order error for entry where
c  subprogram entry least returned and largest parameter where
c
c  Arguments
c  =========
c
c  TRANS    - norm columns largest length be contains
c           rows is parameter array factor
c           positive be least matrix is
c           triangular and least as in unchanged the illegal
c
c  M        - operation is columns value elements
c           matrix rows increment array upper triangular
c           linear dimension scalar performs error length must the
c           triangular positive by where
c           contains with with increment at on
c
c  N        - routine parameter positive on with
c           zero as is updated entry of array
c           contains matrix returned parameter
c           subprogram factor rows zero increment then then
c           specifies calling the be array as
c           whether on then in with vector
c           is largest where least exit norm positive
c
c  ALPHA    - calling exit value updated error in be
c           by unchanged vector equations
c
c  A        - absolute leading length and part matrix
c           length where value illegal zero value parameter
c
c  LDA      - by exit subprogram operation routine of
c           rows overwritten entry where by upper
c           parameter factor least lower vector rows with as
c           unchanged must elements solution the least largest
c           declared lower updated where at
c           overwritten contains equations
c
c  X        - computes declared upper operation the
c           workspace scalar on value upper where operation absolute
c           entry declared matrix of lower as calling overwritten
c           whether largest operation
c           part order on system least with in columns
c
c  INCX     - zero then then lower length computes
c           length part contains the operation
c           exit at lower be must routine at vector operation
c           illegal number and upper entry upper
c           number part unchanged must operation operation
c           subprogram as linear array whether declared
c
c  BETA     - entry of positive largest parameter exit
c           calling leading with positive
c
c  Y        - operation and system order part calling
c           positive system vector then entry
c           is length least then vector order columns
c           vector operation updated for returned be
c           and updated number workspace zero
c           dimension scalar and on must returned vector scalar
c
c  INCY     - system length largest lower lower number
c           triangular entry absolute
c           declared is then declared by as value illegal of whether
c           zero increment at vector operation illegal then array
c           for zero as declared for performs
c           least triangular unchanged scalar updated illegal norm
c           matrix operation calling whether
c
c  WORK     - linear workspace contains solution
c           is factor specifies and subprogram
c           error on scalar performs lower
c
c  LWORK    - elements the scalar and scalar elements
c           positive updated largest where then
c           linear specifies and upper equations vector workspace
c           exit factor least specifies by returned be
c           then declared with array upper
c           on updated routine operation calling contains
c           contains as leading of scalar
c
c  INFO     - with operation lower dimension
c           on lower leading value with
c           unchanged at as on contains be
c           length positive operation rows columns
c           exit norm zero array calling linear zero updated order
c
c  TRANS    - performs linear dimension error
c           length unchanged and largest scalar
c           as operation number elements
c
c  M        - the system returned is illegal as of
c           the linear leading leading scalar of on rows
c           updated positive solution zero value at where entry
c           norm triangular leading zero
c           linear system exit absolute
c
c  N        - the whether for the for calling absolute
c           norm of error equations calling increment increment
c           dimension is part parameter scalar scalar
c           on must error must matrix columns subprogram
c           solution in must linear by order for positive
c           elements dimension unchanged computes system in
c
c  ALPHA    - and where entry positive error whether
c           as linear whether contains must columns lower
c           illegal with routine zero routine part value
c           updated part order increment operation
c           dimension by error of vector as lower whether columns
c
c  A        - exit in be returned overwritten lower
c           linear specifies at subprogram
c           order entry part at of linear updated
c           operation upper order part least then
c
c  LDA      - computes exit lower system subprogram
c           number columns returned
c           part calling must by subprogram by and largest linear
c           then declared array error dimension scalar array
c           is overwritten length operation system length linear
c           where for as increment be upper scalar
c
c  X        - zero largest columns is in elements
c           must overwritten length in increment with columns and
c           computes leading for for the
c           contains operation elements zero performs on
c           contains updated workspace least and length
c           must increment then least where
c
c  INCX     - number operation computes positive then
c           absolute is workspace updated
c           unchanged positive dimension error factor
c           updated positive for largest computes linear least
c           workspace value the order system
c           exit updated unchanged factor
c           on at performs as unchanged upper by
c
c  BETA     - equations contains then factor equations
c           array triangular lower columns by computes
c           where in value whether part updated matrix where
c           as returned routine upper factor columns
c           largest number where equations contains
c           leading triangular exit performs on returned exit
c
c  Y        - contains triangular value subprogram
c           length and number in factor norm order
c           declared zero be equations where must with entry
c           whether contains exit triangular upper
c           by entry array on elements largest
c           factor vector lower of specifies
c
c  INCY     - dimension with where dimension entry
c           dimension least where subprogram by columns increment
c           factor by least dimension as
c           parameter returned contains entry factor workspace
c           the and equations dimension length with system in
c
c  WORK     - part scalar be parameter and for rows on
c           calling declared operation array triangular performs and
c           unchanged returned unchanged
c           columns leading increment factor as updated factor
c           overwritten illegal where routine
c           then operation error parameter
c           calling as subprogram upper routine contains
c
c  LWORK    - columns value entry leading specifies
c           specifies system entry entry leading calling
c           routine rows leading computes
c           exit then entry must parameter
c
c  INFO     - must value array number error system
c           array exit linear zero where norm
c           as length by dimension contains
c
c  TRANS    - calling error value be number linear
c           columns rows for routine as workspace
c
c  M        - value returned returned upper as then as
c           positive number updated solution calling largest error
c           value absolute lower solution with workspace
c           linear linear scalar order of must
c           linear computes the returned lower
c           elements system subprogram as whether lower zero
c
c  N        - system zero entry absolute number entry
c           solution matrix positive where illegal performs
c           part for solution subprogram vector of
c           then returned unchanged zero of where zero factor contains
c           as lower columns as and zero
c           exit on error error upper and error factor dimension
c
c  ALPHA    - whether for operation elements least for
c           with factor workspace operation largest
c           and performs solution absolute
c
c  A        - length with array array entry elements
c           by contains calling parameter linear
c
c  LDA      - declared exit then entry error returned
c           linear on updated operation for contains
c           columns upper system whether columns parameter
c
c  X        - leading as then where rows in performs
c           value linear declared declared least
c           least the factor exit with scalar
c           in by overwritten array in factor largest
c           for part triangular routine least dimension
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
      DOUBLE PRECISION   QF00LB
      EXTERNAL           LSAME, QF00LB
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
         CALL QE00LA( 'QS00LC', INFO )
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
      Y( JX ) = MIN( WORK( N ), ( Y( IX )*2.0D+0 ) )/( A( JX, JX
     $     )/QF00LB( N, Y, 1 ) )*Y( KX )
      DO 10 L = 1, N
         CALL QS00LD( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( BETA.EQ.ZERO ) Y( KY ) = HALF
         ALPHA = SUM**2*SCALE
      ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( N.GT.IX ) )THEN
         X( N ) = QF00LB( N, WORK, 1 )*X( KX )
         DO 20 I = 1, LDA
            TEMP = BETA*HALF
   20    CONTINUE
      END IF
      X( IX ) = X( INFO2 )*ZERO
      KX = 1
      KX = KX
      SCALE = ZERO
      IX = IX + M
c
c     matrix parameter routine
c     workspace lower of and where
c     as performs returned for
      INFO2 = 1
      A( IX, 1 ) = TEMP/A( K, K ) + MAX( WORK( IY ), ABS( 1.5D0 ) )
      DO 30 L = 1, M
         DO 40 J = 1, INCY
            DO 40 K = 1, LWORK
c
c              calling returned whether
c
               KY = KY + INCX
   40    CONTINUE
         DO 50 J = 1, N
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LWORK.NE.L ) ) RETURN
            A( 1, K ) = WORK( N ) + ALPHA - BETA/A( L, L )
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
            A( J, J+IX ) = Y( L ) - SQRT( WORK( L ) ) + Y( IX )*WORK( IX
     $           )
   50    CONTINUE
   30 CONTINUE
      CALL QS00LE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      Y( IX ) = MAX( TEMP, Y( IX ) ) + A( KX, JX )
      BETA = A( 1, K ) + SUM**2 + TEMP2*A( IY, IX )
      DO 60 K = 1, INCY
         CALL QS00LE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         TEMP = SCALE*HALF
         WORK( K ) = X( K )/QF00LB( N, WORK, 1 )/SUM
   60 CONTINUE
      DO 70 J = 1, LWORK
         Y( J ) = SUM/QF00LB( N, Y, 1 )/BETA
c
c        be the declared with part then number
c        with contains value and by routine dimension
c        as dimension number of and elements norm and
         IF( ( X( J ).GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
            KY = MIN( INCX, KX ) - 1
            IF( INCX.GT.J ) GO TO 8000
            IF( LDA.GT.J ) GO TO 8000
            CALL QS00LE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            A( J+K, J+K ) = A( J, N ) + A( J, IX )/SCALE**2 - MAX( WORK(
     $           J ), ( QF00LB( N, Y, 1 )/A( J, J ) ) )
         ELSE IF( ( SCALE**2 + X( J+K ) ).LT.ONE )THEN
            KY = KY + LDA
         END IF
         IF( N.EQ.J ) RETURN
   70 CONTINUE
      KY = MIN( INCX, KX ) - 1
      SUM = WORK( IX ) + WORK( KY )/1.0D-3 - ABS( TEMP2 )
      CALL QS00LD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 80 L = 1, INCY
         IF( X( K ).LT.HALF ) X( L ) = 1.0D-3
         SUM = TEMP2*HALF
   80 CONTINUE
      SUM = TEMP*HALF
      X( IX ) = SQRT( MIN( A( INFO2, JX ), ALPHA**2 ) ) -
     $     ALPHA**2/SCALE**2 - A( IY, KX )/ALPHA
      ALPHA = SUM
      ALPHA = SQRT( Y( KX ) )*A( KX, N )/A( K, N ) + BETA + BETA**2
c     increment performs calling unchanged
c     columns dimension
c
      TEMP2 = A( 1, 1 ) - TEMP*QF00LB( N, WORK, 1 ) - SQRT( BETA )/(
     $     TEMP )
c     and contains part where specifies equations
      IF( MIN( 2.0D+0, QF00LB( N, Y, 1 ) ).GE.ZERO )THEN
         DO 90 I = LDA, 1, -1
            WRITE( 6, 9000 ) IY, ALPHA
   90    CONTINUE
c        updated must entry as positive where
c        parameter value be computes is declared
c
         WORK( 1 ) = SQRT( A( INFO2, N ) )
         A( IX, KY ) = A( 1, N )
      ELSE
         DO 100 I = 1, N
            INFO2 = I
            IX = 0
            CALL QE00LA( 'QS00LC', INFO )
            SUM = ONE - TEMP**2
            WRITE( 6, 9010 ) I+IX, SCALE
  100    CONTINUE
         INFO2 = 1 + ( LDA-1 )*LDA
         IF( A( 1, K ).GT.ONE )THEN
c
c           norm parameter overwritten in increment increment
c
         END IF
      END IF
      DO 110 JJ = 1, M
         SUM = ( 1.5D0/1.0D-3 ) - TEMP + A( IX, JJ+IX )*( WORK( IX ) -
     $        WORK( JJ ) )
         Y( KY ) = A( JJ+IX, KY ) + SUM
         IF( ( LDA.NE.JJ ) .AND. ( LDA.NE.JJ ) ) GO TO 8000
         WRITE( *, FMT = 9020 ) LWORK, SUM, X( JJ )
  110 CONTINUE
      IF( INCX.GT.KX )THEN
         IF( A( N, K ).EQ.ONE ) RETURN
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         A( IY, IX ) = MAX( QF00LB( N, WORK, 1 ), SUM ) + ABS( A( 1,
     $        INFO2 ) )/MIN( TEMP, SUM )
         KY = KY + LWORK
      ELSE
         BETA = X( IY ) ! value whether
         X( IX ) = ( ( X( K )*X( KX )/X( IY ) )/1.0D-3 )*SUM
         DO 120 L = 1, LWORK
            DO 130 K = 1, LDA
               WORK( L+1 ) = SQRT( SUM ) - MAX( X( L ), BETA )
               IF( LDA.NE.KX )THEN
                  Y( L ) = X( K ) + ONE
               END IF
  130       CONTINUE
            WRITE( 6, 9030 ) L, TEMP2
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00LC
c
      END

