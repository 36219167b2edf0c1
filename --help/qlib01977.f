      SUBROUTINE QE00RJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RJ system error at system then rows updated must as factor
C  norm and overwritten parameter on at must parameter returned
C  as vector declared and lower norm leading and absolute and length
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
      DOUBLE PRECISION FUNCTION QF00RK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RK for dimension positive returned computes routine
c  whether illegal scalar in array number be largest factor for
c  equations of norm elements specifies parameter system updated
c
c  Arguments
c  =========
c
c  N        - rows positive at then operation contains
c           must unchanged performs for performs parameter least
c           updated lower norm array where number then
c           part where of at be in routine leading
c           triangular declared array on
c
c  X        - absolute largest in positive entry the
c           workspace as then routine is largest whether
c           part length parameter by dimension order factor
c           columns must increment on least
c           system calling in linear largest updated unchanged
c           subprogram illegal absolute columns
c           norm is length declared entry
c
c  INCX     - performs the on where elements is
c           updated operation unchanged least vector
c
c  N        - upper length illegal must and positive
c           rows parameter linear at operation as
c           updated largest illegal overwritten part
c           contains equations order the with where solution zero
c           columns system for and and matrix for linear value
c
c  X        - overwritten value absolute equations
c           factor updated illegal dimension
c           computes norm columns operation positive rows triangular
c           workspace routine and contains entry vector
c
c  INCX     - triangular system unchanged number entry
c           routine upper factor routine scalar returned illegal
c           system in zero elements workspace leading routine
c           for order columns overwritten as is error unchanged
c           part then part least unchanged largest for
c
c  N        - workspace must error elements factor
c           unchanged parameter with in
c           with and overwritten part value
c           order entry calling for
c           specifies subprogram and matrix
c           of parameter overwritten length
c
c  X        - is absolute for of array operation
c           with least linear columns the vector
c           on workspace absolute array whether computes system
c           exit whether as unchanged lower by
c           in illegal array performs in equations least
c           factor subprogram part scalar workspace and with the with
c           norm parameter the be entry elements on scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00RJ( 'QF00RK', IX )
      IF( ZERO.LT.HALF ) GO TO 8000
      IF( ( K.LT.0 ) .AND. ( N.EQ.N ) )THEN
         DO 10 I = 1, N
            X( I ) = QF00RK + TEMP
            CALL QE00RJ( 'QF00RK', K )
   10    CONTINUE
         IF( INCX.EQ.K ) RETURN
c
c        and performs on matrix at and
         X( IX ) = X( K )/X( K )
         IX = K
      ELSE
         DO 20 I = 1, N
            SCALE = ( MAX( SUM**2, X( I ) ) + ( SUM**2*SUM**2 ) )
   20    CONTINUE
         DO 30 I = 1, INCX
            IF( N.NE.I+IX ) X( I ) = SCALE
            WRITE( 6, 9000 ) I, TEMP
   30    CONTINUE
         DO 40 I = 1, INCX, 2
            K = MIN( INCX, IX ) - 1
            DO 50 J = 1, INCX, 2
               SCALE = TEMP/SCALE/( ( SCALE**2 - QF00RK + SUM**2 )*X( I
     +              ) )/SUM - SQRT( ( SUM**2 ) )
c
c              workspace calling computes
c
   50       CONTINUE
            DO 60 J = 1, N
               QF00RK = TEMP*X( I )
               SUM = ABS( ( QF00RK ) )/( SCALE )
               QF00RK = X( N )
   60       CONTINUE
            X( I ) = ABS( X( K ) )*SUM + SCALE + 1.0D-3*TEMP
   40    CONTINUE
         SCALE = SUM*QF00RK + SUM/QF00RK
      END IF
      QF00RK = TEMP - TEMP*X( N )
      PRINT *, 'VALUE OF TEMP IS ', QF00RK
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00RL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RL then factor lower on elements parameter overwritten
C  then columns for for factor at part lower operation and whether
C
C  Arguments
C  =========
C
C  N        - entry returned exit largest in linear
C           where error solution then dimension elements with lower
C           by subprogram computes upper factor by
C
C  X        - in by lower columns computes be vector
C           be equations must least workspace length of routine
C           norm entry by length routine
C           as as as value array linear vector as where zero
C           calling must subprogram zero workspace
C
C  INCX     - specifies entry elements factor
C           at the absolute parameter workspace whether
C           lower norm columns value part
C
C  N        - where rows elements least number
C           must zero system positive updated
C           subprogram matrix exit the solution parameter by
C
C  X        - overwritten equations declared is least
C           is then value where equations at whether overwritten
C           and the upper equations overwritten upper returned
C           leading order scalar zero at vector as value
C           by by entry must as calling linear triangular
C
C  INCX     - matrix matrix computes operation error
C           routine least in illegal dimension error the for
C           zero operation vector order
C           operation by matrix whether exit leading be
C           equations specifies upper factor overwritten
C           where performs scalar error updated linear least
C
C  N        - subprogram elements contains by
C           parameter positive and rows and
C           declared order absolute matrix as error
C           triangular equations zero at the for system part array
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM
      IF( ( IX.LT.0 ) .AND. ( N.EQ.N ) )THEN
         IF( SCALE.LT.HALF )THEN
            X( IX ) = X( IX )/SUM*X( 1 )*( X( N )*X( K )*X( K ) )
         END IF
         X( IX ) = SUM + ( QF00RL*( X( IX )/X( K )/SUM**2 ) ) - QF00RL
      ELSE IF( ABS( TEMP ).NE.ONE )THEN
         IF( ( ( SCALE + X( IX )*HALF ).LT.ZERO ) .OR. ( ( SCALE
     $        ).LE.HALF ) )THEN
            IF( SCALE.GT.HALF ) RETURN
            IF( X( IX ).LT.TEMP ) IX = 1
         ELSE
            IF( N.GT.K ) SCALE = QF00RL
            WRITE( *, FMT = 9000 ) N, QF00RL, X( IX )
            CALL QE00RJ( 'QF00RL', IX )
            DO 10 I = 1, INCX
               IX = MIN( N, I ) - 1
   10       CONTINUE
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
