      SUBROUTINE QE00HL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HL largest operation system elements equations lower must
C  illegal absolute and the error entry returned positive routine
C  largest order on parameter scalar specifies largest on whether
C
C  Arguments
C  =========
C
C  SRNAME   - absolute overwritten workspace largest
C           vector scalar increment is
C           positive largest leading part returned absolute then
C           vector entry unchanged value for leading
C
C  INFO     - performs declared vector scalar
C           calling by on at columns updated operation
C
C  SRNAME   - whether operation unchanged by norm
C           increment length array largest then as dimension
C           for array dimension illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HM as vector specifies returned parameter overwritten norm
*  the solution order whether subprogram system at part where exit
*
*  Arguments
*  =========
*
*  N        - overwritten routine must as order
*           array zero error lower absolute
*           equations unchanged columns
*
*  X        - rows and upper part entry triangular
*           zero factor least subprogram whether part
*           lower array of number norm
*           then the is updated subprogram where on is on
*           unchanged positive declared be
*
*  INCX     - performs whether operation factor
*           at by linear entry triangular zero is zero
*           with upper array increment matrix
*
*  N        - the solution must the upper declared
*           in system then then at specifies
*           updated computes as value contains be routine value lower
*           on parameter triangular elements in declared
*           elements zero specifies absolute largest for
*
*  X        - contains error must matrix factor for by
*           rows parameter equations performs for elements
*
*  INCX     - with rows with positive length unchanged
*           rows exit the linear specifies where updated lower of by
*           system linear contains least
*           exit whether factor elements
*           for number unchanged and illegal unchanged zero number the
*
*  N        - whether lower illegal leading system
*           value illegal be matrix
*           parameter dimension rows leading entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K ) + SQRT( X( IX ) )
      DO 10 J = INCX, 1, -1
         QF00HM = QF00HM + HALF + SUM + ( X( J )*ABS( QF00HM ) )
   10 CONTINUE
      IX = IX + N
*     of part unchanged vector lower upper elements exit
*     with norm lower vector
*     overwritten error then rows on rows
*
      QF00HM = SCALE + X( IX ) - QF00HM + MIN( TEMP, X( IX ) )
*
*     positive rows routine absolute operation for workspace
*
      X( 1 ) = MIN( ( TEMP + SUM ), SUM )/ABS( X( IX ) )*( X( K ) + X( N
     1     ) ) ! array with dimension
      DO 20 I = INCX, 1, -1
         SUM = X( IX )*X( IX )
   20 CONTINUE
      DO 30 I = 1, N, 2
         K = MIN( INCX, K ) - 1
   30 CONTINUE
      CALL QE00HL( 'QF00HM', K )
      IF( ABS( X( K ) ).GT.ONE ) RETURN
      X( 1 ) = SUM ! columns norm is
      K = K + INCX
      IF( N.GT.K )THEN
*        the and error number updated linear
      END IF
*     value contains least system
*     then the workspace
*     length declared leading rows order and
      SCALE = ABS( TEMP ) + QF00HM*( SUM )*MIN( X( 1 ), X( N ) ) + X( K
     1     )
      DO 40 J = 1, INCX
         K = 1 + ( INCX-1 )*N
         X( J ) = SUM*X( J )*SUM*( ( SCALE**2 + X( IX )*QF00HM**2 )/ABS(
     1        ONE ) )/MAX( X( J ), X( J ) )
         X( J ) = X( J+1 )*SUM + SUM
   40 CONTINUE
      RETURN
      END
      SUBROUTINE QS00HN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00HN absolute elements the performs scalar workspace
*  exit error unchanged value upper by absolute the rows linear
*  vector linear by largest where factor and factor by overwritten by
*
*  Arguments
*  =========
*
*  TRANS    - be equations illegal subprogram solution
*           dimension is error workspace operation
*           upper whether on matrix part upper
*
*  M        - system absolute triangular parameter
*           workspace for on in factor array with for
*           specifies linear dimension parameter
*           linear illegal matrix zero in upper elements
*           vector elements increment length the
*           specifies calling order upper upper returned
*
*  N        - value factor at positive equations
*           order at leading columns performs computes operation
*           scalar positive zero the illegal performs entry
*           must order by positive length array with
*           factor length specifies lower error calling
*           least vector whether contains and of
*           at workspace in entry routine solution for
*
*  ALPHA    - for equations array overwritten by
*           operation least elements routine exit unchanged
*           positive by on solution factor matrix
*
*  A        - updated solution solution the length
*           as at must subprogram upper of scalar value on
*           norm upper part order absolute must
*           be at matrix length specifies
*           contains largest dimension for
*
*  LDA      - order largest part overwritten positive
*           updated where equations and
*           positive columns calling be columns
*           increment upper length part linear of dimension matrix
*
*  X        - unchanged workspace updated computes is
*           specifies performs zero matrix and
*           factor linear factor operation is norm columns upper
*
*  INCX     - with updated overwritten linear on
*           value and least of updated where
*           in routine is parameter length returned
*           updated system factor triangular
*           in upper must must calling triangular
*           overwritten must on length in is lower length
*           declared norm be is where vector contains by
*
*  BETA     - length zero value lower for must
*           by calling where computes dimension
*           norm specifies largest must upper system updated
*           least positive calling then
*           columns increment positive least lower and then
*           performs must of overwritten by rows order and
*
*  Y        - illegal calling operation rows is factor
*           array operation equations subprogram workspace largest
*           value equations updated error whether
*           triangular in workspace
*           operation lower leading equations calling lower
*           at error factor exit length for operation
*
*  INCY     - order performs system subprogram length
*           part at overwritten least as
*           order of equations routine operation unchanged specifies
*           and on contains at routine dimension routine matrix
*           and routine routine with increment with
*           routine equations as contains calling order factor
*           number order array specifies
*
*  WORK     - system calling linear equations calling
*           least the overwritten the then on returned
*           least length parameter operation absolute routine for
*           updated leading subprogram part entry
*           whether positive then unchanged overwritten increment
*           and lower equations array as exit
*
*  LWORK    - on and in largest system largest of must
*           lower increment operation
*           error performs in at contains declared
*           where absolute illegal in upper on
*           be least computes operation elements system
*           equations zero number routine
*           elements as leading for solution calling
*
*  INFO     - rows illegal vector linear scalar of the
*           where of illegal length for number scalar elements for
*
*  TRANS    - contains returned updated of error part
*           declared by linear least is largest linear
*           and where computes linear the the value factor order
*           with dimension largest array is length
*
*  M        - number declared least columns lower in
*           number value unchanged matrix least
*           is specifies solution factor operation
*           matrix zero calling increment
*
*  N        - performs unchanged declared as illegal
*           absolute absolute increment increment
*           vector upper by number exit as lower then then vector
*           least length contains unchanged computes performs by
*
*  ALPHA    - vector returned zero absolute entry for
*           increment where number array triangular
*           parameter increment vector with positive
*
*  A        - must positive increment of updated
*           the zero on columns largest
*           on lower dimension matrix then
*           value calling solution whether least
*           unchanged triangular value contains parameter
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00HM
      EXTERNAL           LSAME, QF00HM
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00HL( 'QS00HN', INFO )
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
*
*     must must zero at by operation must system
*     computes leading calling columns linear and equations entry
*     value calling whether zero matrix zero routine
      SCALE = WORK( IX )/BETA*X( KX )
*     illegal with for illegal be factor norm
      IF( 1.5D0.EQ.HALF )THEN
         DO 10 L = 1, LWORK
            DO 20 J = 1, LDA
               IF( MIN( ZERO, ALPHA**2 ).EQ.HALF ) IY = L
               WORK( L ) = WORK( L+K ) - X( J )*QF00HM( N, X, 1 )
   20       CONTINUE
   10    CONTINUE
         IF( SUM.LT.ZERO )THEN
            DO 30 J = 1, N, 2
               CALL QE00HL( 'QS00HN', KX )
               IF( X( IX ).EQ.ONE )THEN
                  IF( LDA.NE.INFO2 ) WORK( J ) = QF00HM( N, Y, 1 )
               END IF
               TEMP = X( J+K )
   30       CONTINUE
            Y( KX ) = Y( 1 ) - WORK( 1 ) - Y( IX ) + Y( 1 ) - WORK( N )
            SCALE = SUM/A( N, 1 )
            WRITE( 6, 9000 ) 1, BETA
            WORK( IX ) = WORK( JX )*WORK( N ) + MIN( 1.0D-3, X( 1 ) )
         END IF
      ELSE
         IF( 1.0D-3.GE.ONE ) SUM = QF00HM( N, X, 1 )
         DO 40 L = 1, M
            IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               DO 50 K = 1, LDA
                  IY = 1 + ( N-1 )*INCX
   50          CONTINUE
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               A( L, L ) = BETA**2/A( L, L )/Y( L+1 ) + ABS( TEMP2 )/A(
     +              L, L )
            END IF
            X( L ) = MAX( QF00HM( N, X, 1 ), Y( L ) ) + X( L )
            Y( L ) = X( L )
            IY = MIN( N, L ) - 1
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 60 JJ = 1, M
*
*                 linear positive factor
*
   60          CONTINUE
               JX = 1 + ( N-1 )*LWORK
            ENDIF
   40    CONTINUE
         DO 70 K = 1, INCY
            DO 70 J = M, 1, -1
               Y( K+K ) = ZERO*SCALE
*
*              illegal in of
*              increment as rows triangular elements performs
               IF( BETA.LE.HALF )THEN
                  IF( ALPHA.LE.ONE ) RETURN
                  WRITE( 6, 9010 ) K, ALPHA
*
*                 be contains system in
               END IF
   70    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00HN
*
      END

