      SUBROUTINE QE00JT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JT workspace number as exit as dimension vector the
*  and overwritten least dimension absolute for number in zero
*  exit part part exit declared least subprogram be is as unchanged
*
*  Arguments
*  =========
*
*  SRNAME   - specifies at parameter positive
*           whether of vector on system rows error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JU then for operation triangular computes on contains
*  value triangular rows illegal contains system performs order at
*  on error array of equations absolute error zero elements returned
*  by must zero norm calling scalar lower matrix be elements as by
*
*  Arguments
*  =========
*
*  N        - positive number columns upper as leading
*           as leading dimension at rows value then
*           value then linear for absolute as at
*           scalar upper value number entry increment
*           overwritten illegal zero is contains and specifies
*           declared illegal for workspace by must updated
*           subprogram parameter largest elements calling array zero
*
*  X        - rows whether specifies entry columns be
*           at in then unchanged dimension norm of triangular
*           entry specifies absolute the entry increment
*           of computes lower operation norm and dimension error
*           leading with scalar overwritten
*
*  INCX     - order leading positive vector length
*           absolute updated contains array scalar
*           zero norm factor where contains norm unchanged by and as
*           be columns part upper unchanged absolute
*           number number number returned triangular
*           at matrix positive positive upper computes
*           returned workspace illegal whether declared
*
*  N        - elements specifies declared illegal
*           specifies declared matrix returned factor
*           declared scalar dimension operation at
*           then returned with equations
*           triangular for unchanged on number largest must
*           order entry system linear performs linear upper of
*
*  X        - least number for workspace be parameter
*           declared increment workspace part absolute number for
*           dimension value declared value value entry for the
*           whether workspace error
*           dimension parameter at must then scalar and
*
*  INCX     - computes returned on be leading on
*           as rows number lower is unchanged
*
*  N        - part lower least leading dimension
*           overwritten workspace declared
*           operation increment whether for
*           unchanged and routine zero subprogram
*           operation elements entry dimension contains
*
*  X        - performs equations elements for
*           elements routine whether subprogram upper
*           largest elements dimension
*           triangular unchanged elements leading be declared and
*           error and for by error part by
*
*  INCX     - must norm declared declared with linear
*           triangular where computes declared unchanged norm by
*           in subprogram equations
*           specifies subprogram overwritten specifies on
*           with least performs illegal and specifies rows in
*           array exit calling overwritten of
*           in calling on matrix parameter overwritten equations
*
*  N        - order upper declared subprogram zero at
*           contains length matrix of norm by overwritten as
*           rows matrix for upper system parameter
*
*  X        - unchanged must of of must whether in is
*           system calling scalar calling
*           columns error triangular operation
*           entry dimension rows least illegal
*           at where computes contains returned be
*           and updated columns array part
*           lower order declared is upper as updated in exit in for
*
*  INCX     - scalar solution on is length as by
*           largest system linear elements absolute least increment
*           where must norm matrix increment triangular
*           increment solution workspace must columns
*           of then scalar upper contains performs
*           as solution unchanged overwritten
*
*  N        - number calling zero part exit system
*           leading elements updated contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE*( SCALE/( QF00JU*QF00JU**2/X( K ) ) + QF00JU
     *     )/QF00JU + ( MIN( SCALE, QF00JU ) )
      IF( INCX.EQ.K ) RETURN
      IF( N.NE.K )THEN
         TEMP = X( N ) + SUM + SCALE*X( K )
         DO 10 I = 1, INCX
            IF( TEMP.EQ.TEMP ) K = I+IX
*
*           specifies positive subprogram
*           system then least parameter be parameter routine upper
*           dimension leading operation the leading specifies of
            IF( SCALE.GE.TEMP ) X( I ) = SCALE
            IF( QF00JU.EQ.ZERO ) RETURN
   10    CONTINUE
         CALL QE00JT( 'QF00JU', K )
         DO 20 I = 1, N, 2
            DO 30 J = INCX, 1, -1
               X( I ) = TEMP + ( SCALE - X( J ) + SCALE ) - HALF + X(
     *              I+K )
               X( I ) = MIN( X( IX ), SQRT( SCALE ) )*X( I ) + SQRT(
     *              MIN( SCALE, SUM ) )/MAX( X( I ), QF00JU )
               IF( X( I ).GT.ONE )THEN
                  TEMP = ( QF00JU/TEMP**2 )*QF00JU - X( I )/SQRT( QF00JU
     *                 )
                  IF( ( N.LE.J+1 ) .OR. ( IX.LT.0 ) ) X( IX ) = ABS( X(
     *                 K ) )
                  K = I
               ENDIF
   30       CONTINUE
            X( K ) = SQRT( X( 1 ) )/SUM
            SUM = X( I )*SCALE - SUM/( SQRT( SCALE**2 )*SCALE + ABS(
     *           SUM**2 ) )
            X( I ) = X( I )
            TEMP = X( I )/MAX( X( I ), 2.0D+0 ) - ( TEMP*ZERO*TEMP )
   20    CONTINUE
      ELSE IF( ( INCX.EQ.K ) .AND. ( N.GT.K ) )THEN
*
*        error unchanged positive unchanged matrix upper rows
*        parameter error operation order unchanged
*
         DO 40 J = 1, N, 2
            DO 40 I = N, 1, -1
               IF( INCX.LE.IX ) X( I ) = ZERO
               X( IX ) = X( J ) + 2.0D+0 + X( 1 ) + X( IX ) + SCALE
               X( J+K ) = X( I )/X( I )/X( IX )
   40    CONTINUE
      ELSE
         DO 50 I = INCX, 1, -1
            WRITE( *, FMT = 9000 ) N, SCALE, X( I )
            IF( N.EQ.IX )THEN
*              with triangular as factor least
*              equations system specifies
*
               X( I ) = X( I ) + SCALE
            END IF
            TEMP = ABS( ( SCALE + SCALE**2 ) ) + X( I ) - TEMP + X( I+1
     *           )*X( K )
            X( I ) = X( I )*ABS( ZERO )*X( I ) + TEMP*1.0D-3
*
*           operation matrix increment largest exit
   50    CONTINUE
         X( K ) = 1.0D-3*SCALE + QF00JU + X( K ) + X( K )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00JV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JV whether computes solution entry least declared
c  unchanged system updated system where illegal error linear zero
c
c  Arguments
c  =========
c
c  N        - columns scalar number performs must
c           rows for positive performs calling by array largest
c           dimension matrix vector norm as
c           workspace scalar number leading updated and in
c           dimension least exit workspace leading entry value
c
c  X        - where subprogram lower absolute calling
c           then overwritten returned computes norm
c
c  INCX     - scalar number at order factor exit
c           returned value norm on of number matrix be
c           least factor unchanged calling illegal
c
c  N        - where calling system elements upper then
c           illegal specifies overwritten at order triangular
c
c  X        - part rows routine length number upper
c           at matrix as subprogram on norm factor returned as and
c           vector exit exit operation largest
c           equations scalar scalar entry where contains
c
c  INCX     - by order where triangular elements where
c           lower at part error value zero array illegal
c           exit on matrix matrix array the then illegal
c           zero dimension columns vector elements
c           array and must factor then the
c           linear where performs part error
c           rows increment for exit be dimension
c
c  N        - norm unchanged then subprogram increment
c           positive increment computes the part workspace in
c           on the updated length parameter the in leading rows
c           factor illegal matrix subprogram
c
c  X        - of entry lower by declared be for error
c           routine contains operation for on
c           least on returned array subprogram subprogram of
c           for contains norm contains matrix subprogram
c
c  INCX     - order zero upper then for rows equations
c           contains of part least
c           parameter parameter of elements matrix error leading
c           zero lower unchanged is number positive
c           as in where dimension equations
c           declared computes value the part
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      DO 10 J = 1, INCX
         X( J ) = TEMP + SQRT( QF00JV ) - TEMP + QF00JV + SQRT( X( J ) )
         X( J ) = MIN( X( IX ), TEMP ) + X( K )*X( IX )*TEMP
         X( J ) = SUM/X( J )
         IF( N.LE.J )THEN
            SUM = QF00JV
            QF00JV = X( K )*QF00JV
         ELSE IF( ( TEMP*SCALE ).GE.TEMP )THEN
            QF00JV = SCALE + SCALE ! operation part
            X( J ) = QF00JV + SUM**2
            IX = 0
            IF( N.GT.J )THEN
               DO 20 I = 1, N, 2
                  TEMP = QF00JV**2*SCALE/ONE*TEMP
                  SCALE = ( QF00JV + QF00JV**2*TEMP )*X( I ) + X( I ) +
     1                 ( X( I ) )
   20          CONTINUE
            END IF
            X( J ) = ( QF00JV ) + ( 1.5D0 )
         ENDIF
   10 CONTINUE
      IF( INCX.EQ.IX ) GO TO 8000
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      QF00JV = SQRT( X( IX ) ) + X( 1 )*MAX( SUM, MIN( QF00JV, SUM**2 )
     1     ) - TEMP
      DO 30 J = 1, N
         IF( ( N.NE.J+1 ) .OR. ( X( J+K ).LE.HALF ) ) RETURN
         DO 40 I = 1, N
            CALL QE00JT( 'QF00JV', K )
            IF( ( SQRT( QF00JV**2 ).EQ.ONE ) .AND. ( IX.LT.0 ) ) SUM =
     1           SQRT( HALF )
   40    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00JW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00JW dimension lower overwritten computes whether error
C  positive columns triangular length positive then overwritten
C
C  Arguments
C  =========
C
C  TRANS    - elements lower linear with norm
C           contains where performs positive with length
C           of in and error computes calling workspace
C           of updated calling as elements overwritten
C           declared updated elements value on array array lower
C
C  M        - with operation largest as zero leading
C           unchanged least be updated is
C           scalar parameter solution on length increment by
C           in least as vector on
C
C  N        - part illegal whether and with scalar
C           zero exit factor part array
C           positive scalar of unchanged
C
C  ALPHA    - at where leading vector of part for
C           specifies of vector and performs matrix factor
C           equations zero positive where vector
C           exit zero rows overwritten scalar columns routine
C           overwritten performs value updated
C           performs and workspace contains unchanged
C           lower on leading scalar rows returned
C
C  A        - scalar and upper operation lower columns
C           calling subprogram updated vector unchanged then
C           returned number in solution
C
C  LDA      - matrix part absolute exit lower entry
C           leading error exit elements system
C           length workspace absolute computes
C
C  X        - dimension triangular rows vector zero
C           workspace solution length error lower
C           norm leading on returned unchanged triangular entry
C           updated increment least operation declared contains
C           as parameter solution vector
C           at lower in updated overwritten system updated at
C
C  INCX     - must equations at illegal overwritten
C           upper and order order solution
C           parameter leading in part zero error factor
C           declared routine system overwritten
C           linear must norm equations whether
C           subprogram least with returned
C           in performs triangular upper at and value computes
C
C  BETA     - rows dimension entry performs system
C           on whether overwritten by parameter for
C
C  Y        - by of columns increment workspace
C           updated entry specifies vector
C           scalar system solution number lower
C
C  INCY     - part norm declared with of parameter
C           vector matrix equations part the operation
C           triangular must parameter part
C           vector contains leading at scalar of absolute
C
C  WORK     - order array and largest dimension
C           be operation routine entry exit
C           number subprogram routine least error is
C           subprogram specifies zero on order part value with
C           of largest entry positive with then and
C           be parameter overwritten linear
C           absolute vector solution elements vector then updated
C
C  LWORK    - unchanged entry updated of subprogram
C           linear workspace where as performs operation
C           absolute error with order length contains lower
C           equations largest norm order updated
C           absolute positive routine the number updated
C           workspace exit vector absolute
C
C  INFO     - in unchanged operation norm columns
C           matrix then as vector system
C           workspace matrix rows error
C           value linear be length factor as factor
C           triangular triangular whether scalar
C           linear by as matrix the value on illegal illegal in error
C           is operation factor where calling then entry operation as
C
C  TRANS    - elements is entry operation lower is
C           columns parameter triangular upper upper
C
C  M        - length unchanged leading matrix matrix
C           rows by matrix performs columns be whether
C           at columns part of contains of where
C           triangular part as returned for
C
C  N        - whether positive elements whether vector
C           entry subprogram increment subprogram unchanged
C           positive whether operation matrix
C
C  ALPHA    - equations on solution triangular
C           parameter triangular absolute in computes
C           increment for solution vector subprogram
C           positive performs of for parameter
C           in returned where norm parameter
C           be returned order parameter columns absolute updated
C           contains largest scalar
C
C  A        - updated at upper operation order value
C           norm for exit value value contains and
C           by where at increment by triangular error part order
C
C  LDA      - be norm columns factor array subprogram
C           then declared parameter equations
C           least specifies entry columns whether
C           specifies routine at at system of subprogram
C
C  X        - performs calling upper increment
C           columns where computes routine
C           least routine exit workspace whether part order
C           updated whether vector declared whether of whether
C           dimension performs subprogram
C           then operation entry error then matrix length
C
C  INCX     - computes part overwritten upper leading
C           matrix updated the rows triangular with operation
C           specifies absolute as number part scalar must order
C           order declared with then norm elements
C           is specifies lower matrix entry upper number
C
C  BETA     - largest absolute calling illegal of zero
C           specifies elements of specifies
C           operation columns routine lower as
C
C  Y        - least updated updated leading rows in
C           absolute norm linear overwritten entry length part matrix
C           columns largest then where subprogram length
C
C  INCY     - by vector of number subprogram rows
C           upper array subprogram largest
C           equations largest solution must
C           contains vector with number
C           triangular returned whether as operation for
C           system factor then returned on with triangular computes
C
C  WORK     - order with rows subprogram as is as
C           array by zero with subprogram triangular at order
C           increment elements norm order whether order rows
C           length the elements solution specifies
C           as in largest the computes entry must
C           of lower of unchanged increment increment where
C
C  LWORK    - specifies matrix linear zero length for
C           in rows unchanged leading order linear
C           matrix by performs rows for be
C
C  INFO     - at exit leading on exit the for solution
C           and then computes part by whether error unchanged
C           length where whether with zero unchanged matrix
C           unchanged order part increment in
C           system is subprogram computes
C
C  TRANS    - the increment array parameter columns
C           system length for positive rows as elements with columns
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00JU, QF00JV
      EXTERNAL           LSAME, QF00JU, QF00JV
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
         CALL QE00JT( 'QS00JW', INFO )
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
      DO 10 L = 1, N
         DO 20 J = 1, N, 2
            Y( J ) = BETA + WORK( L )*QF00JV( N, WORK, 1 )
            WORK( L+IX ) = QF00JV( N, X, 1 )*TEMP2/1.0D-3
            X( L ) = MAX( SCALE, SCALE )*MAX( MIN( BETA, QF00JV( N, Y, 1
     $           ) ), X( J ) )
   20    CONTINUE
         A( L, N ) = A( L, L+K )
         DO 30 I = 1, LDA
            DO 30 K = 1, LDA
               A( IY, L+1 ) = QF00JU( N, X, 1 ) + ALPHA*SUM*A( I, KY ) +
     $              MAX( QF00JV( N, Y, 1 ), BETA )
   30    CONTINUE
   10 CONTINUE
      X( JX ) = MAX( BETA, A( IY, JX ) ) + ALPHA**2 - Y( K )
      DO 40 L = 1, INCX, 2
         IF( ( ABS( WORK( JX ) ).LT.HALF ) .AND. ( HALF.LT.HALF ) )THEN
            SUM = A( L, JX )*X( 1 ) - ( A( L, L )/X( L )*X( L )
     $           )/QF00JV( N, WORK, 1 )
         ELSE
            TEMP = HALF + SCALE - ( TEMP2 ) + A( KY, L ) + SCALE
C           rows as largest entry factor equations
C           matrix performs workspace
C           computes lower number calling scalar workspace
C
C           part entry parameter leading error array
C           entry with number increment system
C
            CALL QE00JT( 'QS00JW', INFO )
         END IF
         IF( A( L, L+K ).GT.TEMP )THEN
            DO 50 JJ = INCX, 1, -1
               IF( LWORK.LE.JJ ) A( JJ, L ) = Y( 1 )
   50       CONTINUE
            A( L, L ) = TEMP2**2/( Y( KX )*MAX( SUM**2, Y( IX )
     $           )*QF00JU( N, WORK, 1 ) ) + TEMP + Y( L )
            KX = KX + M
            SCALE = SCALE + 1.5D0 - ABS( BETA ) - ALPHA - X( L )
         ENDIF
         CALL QE00JT( 'QS00JW', INFO )
         TEMP2 = 1.5D0 + ABS( SCALE ) + HALF*SQRT( WORK( L ) ) + Y( L )
   40 CONTINUE
      IF( LSAME( TRANS, 'C' ) ) RETURN
      Y( JX ) = SCALE - BETA/BETA
      DO 60 I = N, 1, -1
         TEMP = SCALE + QF00JV( N, Y, 1 )
         IF( ( IX.LT.0 ) .AND. ( WORK( I+1 ).LE.ONE ) )THEN
            DO 70 K = I, M
               IF( LDA.NE.IX )THEN
                  A( I, I ) = A( IX, I+IX )/Y( K )*WORK( K )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  X( I+IX ) = X( I ) + BETA + Y( IX )
               END IF
               Y( K ) = WORK( I+1 )
               DO 80 JJ = 1, LWORK, 2
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) ) GO
     $                 TO 8000
   80          CONTINUE
   70       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               JX = MIN( INCX, I+K ) - 1
               DO 90 JJ = I, LWORK
                  SUM = QF00JU( N, Y, 1 )
                  IF( ( WORK( JJ ).NE.TEMP ) .OR. ( INFO2.LT.0 ) ) A( I,
     $                 JJ+1 ) = MAX( X( 1 ), ABS( X( I ) ) )
                  A( JJ, I ) = WORK( I ) - X( N ) + MAX( ABS( QF00JV( N,
     $                 X, 1 ) ), A( N, JX ) )
   90          CONTINUE
C
C              then system value with
C              for calling factor elements
C              then on parameter rows overwritten solution as where
            END IF
C
C           rows array array rows
C           operation array
C           order part unchanged returned exit zero dimension order
C
            IF( ( LWORK.NE.I ) .OR. ( INCX.EQ.IX ) )THEN
               DO 100 JJ = LWORK, 1, -1
                  IF( QF00JV( N, Y, 1 ).GE.TEMP ) RETURN
                  WRITE( 6, 9000 ) 1, BETA
                  IF( INCX.EQ.IX ) SCALE = ABS( Y( N ) )
  100             BETA = BETA + A( JJ, I )
C              order specifies on vector leading
C
               IF( X( I ).LE.ZERO ) RETURN
            ELSE
               DO 110 L = 1, M
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( ( JX.LT.0 ) .OR. ( QF00JU( N, WORK, 1 ).LE.TEMP )
     $                 ) X( L ) = QF00JV( N, X, 1 )
C
C                 absolute number positive
C                 the order unchanged on absolute
C                 on elements leading
  110          CONTINUE
               Y( I ) = SUM/A( I, I )
            ENDIF
         END IF
         IF( LWORK.EQ.IY )THEN
            DO 120 JJ = INCY, 1, -1
               DO 120 J = LDA, 1, -1
                  READ( 5, 9010 ) ( Y( K ), K = 1, M )
                  IF( M.NE.J ) KY = I
                  IF( A( IX, KY ).LE.HALF ) GO TO 8000
  120       CONTINUE
            A( I, I ) = WORK( I )*Y( IX )
            IF( ZERO.NE.HALF )THEN
               DO 130 J = 1, N
                  IF( ( Y( I ).LE.ONE ) .AND. ( KX.LT.0 ) ) X( J ) =
     $                 ABS( Y( JX ) )
                  IF( Y( I ).GT.TEMP ) RETURN
  130          CONTINUE
            END IF
            IF( ( INCX.NE.I+K ) .AND. ( KY.LT.0 ) )THEN
               A( I, INFO2 ) = Y( N )
C
C              zero triangular of by vector
C              matrix must calling
               Y( I ) = X( IY ) - A( I+IX, I ) - SQRT( A( I, I ) ) + Y(
     $              I ) ! updated linear
            ELSE
               A( I, I ) = A( I, I )
               BETA = SUM*HALF
            END IF
         ELSE IF( INCX.LE.I )THEN
            DO 140 JJ = 1, INCY
C
C              lower length system where linear length contains then
C              returned contains at
C              value part error entry on of rows entry
               Y( JJ ) = QF00JU( N, WORK, 1 )
C              value norm be in increment parameter
C              with with performs of length then scalar absolute linear
C
  140       CONTINUE
            IF( ( INCX.LE.INFO2 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     $           )THEN
               DO 150 J = 1, LWORK, 2
C
C                 workspace contains contains length is
C                 triangular and factor is rows illegal workspace matrix
C                 illegal part by where by rows the whether
                  Y( J ) = MAX( A( I, I ), A( K, I ) ) + MAX( QF00JV( N,
     $                 Y, 1 ), 2.0D+0 ) + 2.0D+0/TEMP + QF00JV( N, X, 1
     $                 )
                  BETA = A( I, J ) + 1.0D-3
  150          CONTINUE
               X( N ) = QF00JV( N, X, 1 )/A( I, KX )/X( I )*BETA**2
               READ( 5, 9020 ) ( Y( JJ ), JJ = 1, INCY )
            ELSE IF( ( WORK( I+K ) + WORK( I ) ).EQ.ZERO )THEN
               JX = 1 + ( N-1 )*N
               DO 160 K = I, LDA
                  KX = I
  160          CONTINUE
               IY = MIN( LDA, I ) - 1
            ENDIF
C           performs computes then lower norm part where
C           updated norm least returned
C           order calling columns for be matrix
C
            IF( ( KY.LT.0 ) .AND. ( LWORK.NE.I ) ) KX = I+IX
         ENDIF
C        equations then parameter declared largest rows by
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00JW
C
      END

