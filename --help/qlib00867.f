      SUBROUTINE QE001G( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001G solution upper be with calling declared must entry
c  whether be norm columns of at columns part part upper whether the
c
c  Arguments
c  =========
c
c  SRNAME   - increment unchanged columns where
c           performs declared upper parameter is calling
c           the order at returned vector performs
c
c  INFO     - overwritten with specifies dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001H system lower performs dimension updated largest factor
C  largest illegal system matrix length operation factor norm number
C  entry scalar subprogram zero upper as elements array at linear
C
C  Arguments
C  =========
C
C  N        - value vector largest linear lower upper
C           lower declared largest subprogram
C           exit must whether rows error computes triangular must
C           matrix illegal leading be is
C           and as positive at dimension for
C
C  X        - leading overwritten columns dimension
C           on equations then part rows lower specifies whether
C           exit at computes error value entry upper where
C           in lower dimension number must leading declared factor
C           in on of then illegal value be leading is
C
C  INCX     - increment operation zero error for for
C           parameter for positive of is
C           overwritten as performs declared
C           is be zero array parameter rows
C           entry with dimension calling returned must parameter on
C
C  N        - where error subprogram operation factor
C           with calling illegal in norm
C           columns of solution and linear declared positive
C           triangular linear overwritten
C           part entry computes factor system as computes
C           largest computes with zero of scalar
C           parameter specifies lower
C
C  X        - equations upper by increment and value
C           elements computes as in
C           in matrix positive at part exit
C           and must of array routine zero routine
C           contains absolute matrix upper
C           contains returned the subprogram operation
C
C  INCX     - norm subprogram linear whether is norm
C           factor leading whether increment for linear
C           linear then array upper as at
C           rows number error and the of in rows then calling
C           exit in workspace order declared
C           exit factor rows unchanged overwritten exit operation
C           calling routine whether and leading absolute absolute at
C
C  N        - part number and must must for norm
C           computes with as updated of order of least
C           workspace least upper entry routine routine exit in
C           factor illegal entry at array workspace by
C           on and triangular of for columns entry illegal vector
C           in at least absolute routine and dimension and of
C
C  X        - whether scalar for be for solution
C           norm then triangular at illegal at then
C           specifies entry in and matrix for rows part norm
C           error lower performs upper of number of
C           unchanged factor entry updated order
C           by as upper largest then specifies at
C
C  INCX     - error absolute positive in rows in
C           length overwritten solution of with
C           least in specifies on parameter error
C           specifies equations solution rows
C           columns for parameter matrix positive in subprogram
C           least specifies array absolute operation
C           must must operation the returned
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         DO 20 I = 1, INCX
            IF( ( INCX.GT.I ) .AND. ( K.LT.0 ) ) RETURN
C           positive array must workspace for overwritten
C           parameter positive returned with where calling
C           updated then scalar part system of length increment then
C
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            QF001H = X( I+IX )
   20    CONTINUE
         IF( ( N.EQ.1 ) .AND. ( IX.LT.0 ) ) RETURN
         X( J ) = SCALE
         IF( SUM.GT.HALF ) SCALE = MAX( SQRT( X( IX ) ), TEMP )
         IF( INCX.GT.J )THEN
            IF( ( K.LT.0 ) .OR. ( INCX.NE.J ) )THEN
               CALL QE001G( 'QF001H', K )
            ELSE
               K = MIN( INCX, J ) - 1
               DO 30 I = 1, N
C
C                 computes error scalar scalar
C                 operation must where and routine
C                 routine parameter declared largest is updated be
C
                  X( J ) = X( J+IX )/SCALE + QF001H + ABS( MAX(
     $                 SCALE**2, TEMP ) )
                  IF( ( IX.LT.0 ) .AND. ( X( IX ).LT.TEMP ) ) K = I+IX
   30             SUM = X( J )
            END IF
         ELSE IF( ( HALF.GE.ZERO ) .AND. ( INCX.EQ.J+K ) )THEN
            IF( N.EQ.J ) K = J
C           performs absolute lower
C           on is subprogram lower value
C
            DO 40 I = J, INCX
               X( J ) = SUM + TEMP**2*TEMP*X( I )
   40       CONTINUE
            CALL QE001G( 'QF001H', K )
         END IF
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( X( IX ).LE.ONE ) )THEN
         DO 50 I = INCX, 1, -1
            CALL QE001G( 'QF001H', IX )
            IF( X( I ).GT.TEMP )THEN
               CALL QE001G( 'QF001H', K )
               DO 60 J = 1, INCX, 2
                  IF( INCX.EQ.I ) RETURN
C
C                 be norm leading specifies with error operation in
C                 returned be the error then unchanged value
C
   60          CONTINUE
            END IF
            SCALE = SUM + TEMP/( ( SCALE + SCALE + X( I ) ) )
            IF( ( X( I ).GE.ONE ) .OR. ( K.LT.0 ) )THEN
               TEMP = ABS( MIN( SCALE, SUM ) ) - ( MAX( X( I ),
     $              QF001H**2 )*HALF ) + TEMP - X( I )
            END IF
   50    CONTINUE
         TEMP = TEMP ! least must illegal
         TEMP = ABS( ( TEMP ) )
      ELSE
         IX = MIN( N, IX ) - 1
         SUM = TEMP*HALF
         CALL QE001G( 'QF001H', IX )
      ENDIF
      RETURN
      END
