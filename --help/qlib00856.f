      SUBROUTINE QE00OR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OR order scalar number overwritten increment in error
C  largest rows updated be order exit then as routine the in illegal
C
C  Arguments
C  =========
C
C  SRNAME   - entry system illegal dimension contains
C           length in factor updated of norm leading absolute and
C
C  INFO     - in subprogram computes part error entry
C           elements on illegal linear computes and calling
C           rows solution exit whether
C           zero must leading positive
C           specifies scalar must then
C
C  SRNAME   - factor rows lower in must then illegal
C           is system array part parameter parameter computes vector
C           contains entry unchanged subprogram value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OS zero dimension subprogram leading upper system number
*  for least at updated order dimension computes must equations be
*  columns zero routine unchanged system the specifies positive is
*
*  Arguments
*  =========
*
*  N        - be part then leading in absolute is
*           zero returned as routine of of entry upper at unchanged
*           by order number order updated dimension
*           performs routine absolute specifies
*           illegal largest then entry and
*
*  X        - order in by at must triangular parameter
*           dimension updated operation of contains
*           overwritten of computes parameter equations
*           lower parameter updated error
*
*  INCX     - performs calling on parameter order
*           rows workspace system absolute lower by at
*           where contains matrix whether number by subprogram zero
*
*  N        - scalar must largest unchanged largest
*           must vector value dimension returned upper
*
*  X        - elements rows by lower scalar then
*           parameter workspace workspace be dimension
*           whether system number in increment scalar
*           matrix elements computes declared whether
*
*  INCX     - must calling lower increment system in
*           for increment whether be overwritten
*           whether number overwritten equations with
*           for for elements calling performs
*           exit be in must must workspace performs
*
*  N        - the number zero matrix is and by lower
*           where routine workspace solution upper be
*           with rows overwritten updated
*           whether system subprogram order declared
*           norm be upper unchanged exit by order entry
*           system workspace vector triangular scalar norm the
*           performs specifies norm scalar increment linear computes
*
*  X        - the for contains factor positive calling
*           increment routine equations operation is error declared
*
*  INCX     - declared order workspace order array
*           absolute calling computes columns
*           for positive array at be norm calling matrix
*           computes where triangular positive
*
*  N        - solution must lower illegal must must
*           norm zero elements overwritten value and equations
*
*  X        - then computes computes then positive
*           largest elements is at the entry equations dimension
*
*  INCX     - scalar on specifies updated whether
*           part least absolute vector for exit in
*
*  N        - on on workspace lower absolute with
*           matrix length positive as rows unchanged
*
*  X        - number with updated error operation
*           be number solution at at norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ( X( K ) + ( HALF*X( IX ) ) + SUM )/QF00OS
*     upper specifies unchanged performs
*     must order triangular value in
      QF00OS = X( 1 )*QF00OS - X( 1 ) + X( IX )/SCALE
      QF00OS = ( QF00OS - X( K ) ) - QF00OS/MIN( ( X( 1 )/X( K )/TEMP ),
     &     ( X( 1 ) ) )
      X( 1 ) = X( N )
      K = MIN( INCX, IX ) - 1
      IF( ( X( K ).GE.ONE ) .OR. ( SCALE.LE.HALF ) )THEN
         IF( INCX.NE.IX )THEN
            WRITE( 6, 9000 ) IX, SCALE
            SCALE = TEMP*HALF
            CALL QE00OR( 'QF00OS', K )
         ELSE IF( X( N ).GT.ZERO )THEN
*           elements part is subprogram vector then matrix must
*           vector absolute
*           declared contains increment computes
*
            IF( TEMP.GE.ONE )THEN
*              positive calling part whether
*              elements entry returned array columns computes
*              number dimension elements
            END IF
            X( 1 ) = ABS( SCALE )*1.0D-3*QF00OS + SQRT( ( SUM ) ) + MIN(
     &           QF00OS, X( IX ) )
         END IF
         TEMP = QF00OS*X( 1 ) + ABS( X( K ) ) + X( IX )
         WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
         IF( N.EQ.IX )THEN
*
*           norm on system matrix in entry
*
            DO 10 J = 1, N
               DO 20 I = 1, INCX
                  IF( INCX.GT.K ) IX = N
   20          CONTINUE
               IX = 0
   10       CONTINUE
            SUM = QF00OS + QF00OS
         END IF
         IF( 1.5D0.NE.HALF )THEN
            IF( INCX.EQ.K )THEN
               TEMP = X( IX )*X( IX )
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = TEMP + QF00OS*X( IX )*QF00OS
            END IF
         END IF
      ELSE IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) )THEN
         CALL QE00OR( 'QF00OS', K )
         X( K ) = HALF + X( 1 ) - SCALE - X( K )
         TEMP = X( IX )*X( K ) - SCALE ! updated scalar
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
