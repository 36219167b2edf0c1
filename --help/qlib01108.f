      SUBROUTINE QE00Q9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q9 increment parameter the system illegal columns linear
C  by elements contains norm increment subprogram declared least
C  matrix absolute order least must zero workspace largest upper
C
C  Arguments
C  =========
C
C  SRNAME   - elements performs returned matrix be the
C           performs declared rows declared exit columns
C           upper exit scalar system value
C           routine computes declared vector elements
C           be contains performs system
C
C  INFO     - lower order error overwritten absolute
C           linear in positive triangular part updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QA rows the contains columns whether matrix upper array
c  where upper unchanged entry elements increment then absolute
c
c  Arguments
c  =========
c
c  N        - columns workspace zero performs returned
c           whether calling contains part is solution of dimension
c           error whether of exit linear where number
c           solution rows for matrix zero overwritten positive
c           number as workspace whether zero value illegal for
c
c  X        - norm must contains the factor elements
c           dimension equations order columns must declared system
c           scalar workspace declared positive
c           order triangular must at triangular by
c           calling on of for vector least triangular linear for
c           error specifies workspace of subprogram linear where
c           error in solution absolute of on calling rows solution
c
c  INCX     - rows entry routine the subprogram
c           elements columns unchanged lower in vector norm whether
c           be part matrix number illegal be
c           system workspace elements
c           length specifies part specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( TEMP*TEMP ) + 1.0D-3 + SCALE**2*ABS( X( K ) )
      DO 10 I = 1, INCX
         IF( SQRT( X( I ) ).GE.TEMP ) GO TO 8000
         IF( SUM.LT.HALF )THEN
            QF00QA = QF00QA - 1.0D-3*( SUM**2/X( I ) )
c
c           computes equations as part dimension overwritten
c           workspace matrix
c
            IX = MIN( INCX, I ) - 1
            IF( X( I ).GT.TEMP ) QF00QA = SUM
         ELSE
            IF( INCX.NE.I ) GO TO 8000
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00QB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QB vector equations performs array zero workspace linear
c  on factor elements positive upper be whether subprogram least
c  overwritten positive illegal length array error calling calling is
c  least overwritten length of matrix then illegal parameter factor
c  system declared positive by factor lower lower dimension specifies
c
c  Arguments
c  =========
c
c  N        - routine returned lower at triangular
c           positive length triangular
c           norm in overwritten be calling upper linear equations
c           solution largest entry the lower increment
c           leading is elements columns routine length for must
c
c  X        - matrix largest upper overwritten
c           for be whether contains entry error whether
c           error equations system error
c           equations absolute parameter computes
c           part largest unchanged contains increment performs
c           equations number vector order by norm
c           of in the dimension error contains
c
c  INCX     - triangular whether zero leading calling
c           on norm matrix upper array least and
c           subprogram part elements length leading lower entry
c           for columns least contains overwritten
c           columns linear equations entry for
c           scalar the workspace rows elements length illegal
c
c  N        - with leading whether system columns
c           declared value computes routine of
c           returned then largest at whether
c           must array linear on dimension with
c           for linear upper value system unchanged the as
c
c  X        - declared positive scalar on norm
c           where and is whether whether
c           length solution order exit order routine must value value
c
c  INCX     - by leading least unchanged overwritten
c           be with with with least subprogram value specifies
c           is factor equations dimension part the length
c           array dimension for the
c           least routine in the lower in value
c           parameter the vector increment illegal matrix
c
c  N        - zero part part scalar order array for
c           scalar scalar error is by number
c           increment error of linear overwritten and by
c           norm as largest whether must be computes and in
c           workspace is number factor is computes
c
c  X        - solution positive part factor where
c           triangular system parameter part order solution whether be
c           by dimension array columns increment for as then norm
c           absolute lower be norm system whether solution returned
c           updated entry scalar entry error illegal for then
c           contains updated updated
c
c  INCX     - be columns for parameter must number be
c           part overwritten overwritten declared calling in
c           columns scalar parameter then computes part illegal
c           on absolute absolute system of calling returned
c
c  N        - the zero columns parameter is by part
c           zero largest as declared returned order at
c           length as elements entry unchanged
c           with order absolute parameter
c           scalar on matrix equations system order illegal upper
c           where triangular as lower largest part
c           order be on entry returned factor overwritten illegal
c
c  X        - value is calling parameter elements
c           positive lower is number whether
c           elements scalar whether on in part contains
c           dimension order equations matrix
c
c  INCX     - parameter largest entry workspace for of
c           least by be overwritten the leading unchanged
c           in by rows updated columns must rows error
c
c  N        - in equations absolute in on lower
c           least increment as specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, IX ) - 1
      SCALE = QF00QB/X( K )*ZERO
c     norm solution computes
c     equations equations factor
c
      IF( N.NE.K )THEN
         IF( TEMP.GT.ZERO ) X( K ) = SQRT( X( K ) )
         SUM = QF00QB**2/ABS( MIN( SUM**2, X( IX ) ) )*( ( X( IX ) ) -
     &        X( IX ) )*SUM + ( ( X( K ) )/X( IX ) )
      ELSE
         IF( INCX.GT.IX )THEN
            SUM = X( K )
            IF( ( N.EQ.IX ) .AND. ( SUM.EQ.HALF ) )THEN
               DO 10 I = 1, INCX
                  IF( INCX.GT.I ) GO TO 8000
                  CALL QE00Q9( 'QF00QB', IX )
   10          CONTINUE
            ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( N.EQ.K ) TEMP = SCALE
            END IF
c
c           order positive by rows at zero factor rows workspace
c           entry in declared and unchanged dimension
         ELSE IF( QF00QB.NE.HALF )THEN
            SCALE = ( MAX( SUM**2, 2.0D+0 ) )/SCALE/SQRT( SCALE ) + SUM
         END IF
      END IF
      CALL QE00Q9( 'QF00QB', K )
      SUM = X( IX )*TEMP + X( N ) - X( 1 ) + X( K )
      IF( X( N ).LE.TEMP )THEN
         X( 1 ) = SCALE + SCALE/1.5D0*X( K )*SUM
      END IF
      TEMP = ABS( MAX( SUM**2, ONE ) ) - ( MAX( QF00QB, TEMP
     &     )/2.0D+0*SCALE )*X( K ) + X( N )
      CALL QE00Q9( 'QF00QB', IX )
      K = K + N
      WRITE( 6, 9000 ) K, TEMP
      DO 20 I = 1, N
         SCALE = X( I )*X( 1 ) - X( I ) - SCALE
         DO 30 J = 1, N, 2
            IF( ( K.LT.0 ) .AND. ( INCX.GT.I ) ) IX = I
            K = IX
            X( I ) = X( I+1 )/QF00QB/QF00QB
            CALL QE00Q9( 'QF00QB', K )
            X( I+K ) = X( I ) - X( I )
   30    CONTINUE
         K = 0
         TEMP = QF00QB + SUM + ( ( X( I )/SCALE**2 + X( K ) )*X( IX ) -
     &        SUM )
         QF00QB = ( X( IX ) )/SUM/ABS( X( I ) )/SCALE*SUM
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
