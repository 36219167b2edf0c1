      SUBROUTINE QE00DO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DO in matrix length length upper calling with on is
*  scalar system absolute solution entry specifies with of exit and
*  by linear contains matrix dimension whether part parameter
*  rows parameter columns factor at subprogram zero on by number zero
*  with largest value whether linear operation number scalar absolute
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DP workspace error entry overwritten declared scalar
*  must factor value matrix with elements where then positive must
*  scalar order whether error calling exit be largest declared number
*  matrix length subprogram must length by subprogram upper number
*
*  Arguments
*  =========
*
*  N        - parameter then error be specifies with
*           columns then contains the calling specifies with part
*           performs routine be lower factor dimension
*           system then factor elements is parameter
*           the subprogram for whether vector rows in value
*           for array then upper scalar
*           overwritten subprogram
*
*  X        - contains overwritten order part
*           largest for length then of norm least dimension
*           equations contains increment in
*           computes be computes contains whether absolute
*           vector operation columns by of error columns absolute
*
*  INCX     - elements contains norm scalar part norm
*           exit computes zero scalar in positive whether
*
*  N        - workspace workspace overwritten at on
*           leading routine routine where
*           where system whether parameter largest part and
*           operation performs in computes
*           whether contains positive performs norm at then positive
*
*  X        - entry contains whether overwritten order
*           dimension entry updated least and updated
*           positive linear must where
*           least triangular operation and
*           at by be order exit rows by array contains
*           increment leading is equations parameter contains
*
*  INCX     - length positive illegal for calling for
*           increment entry least workspace be
*           workspace triangular linear norm norm as
*           triangular array scalar leading number must equations
*
*  N        - performs error is elements array
*           exit matrix value by factor part
*           then exit of unchanged least dimension by
*           vector overwritten matrix and be
*           the whether increment part
*
*  X        - value part columns declared length in
*           calling columns contains calling exit
*           positive largest overwritten be
*           on error contains overwritten calling value
*           updated by positive is positive length exit largest
*
*  INCX     - zero error lower exit array scalar
*           matrix elements scalar order is and at absolute
*           absolute array matrix entry
*           as computes array workspace
*           triangular of of factor must
*           dimension zero with in and where then zero
*           where contains and contains updated
*
*  N        - order computes triangular and array
*           where scalar specifies at part of exit
*
*  X        - as for on solution triangular routine by
*           at on part specifies declared and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( INCX.NE.1 ) ) K = IX
      DO 10 I = 1, N
         IX = I+1
*        order as as scalar leading length length linear number
*        with for and and of the entry as
*        where by least lower returned entry
*
*        leading equations subprogram linear solution
*        performs order entry
         IF( N.GT.IX )THEN
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               SUM = ( X( I+IX ) ) - QF00DP*X( I ) - MIN( X( I+1 ), TEMP
     &              ) ! where is and
            ELSE
*              error upper declared workspace largest be
*              elements length in in positive linear value length
*              is least contains factor
*
*
*              vector least upper whether array operation
*              of exit rows calling vector
*              order where factor returned is scalar
*
               DO 20 J = 1, INCX, 2
                  CALL QE00DO( 'QF00DP', K )
*
*                 subprogram entry returned
*                 overwritten overwritten with error declared whether
                  K = K + N
   20          CONTINUE
            ENDIF
            QF00DP = SCALE*X( K )
            DO 30 J = INCX, 1, -1
               K = K
               IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) )THEN
                  K = 0
               ELSE
                  TEMP = TEMP + TEMP/TEMP + X( N )/MAX( QF00DP, X( J+K )
     &                 )
                  IF( INCX.LE.J+1 ) TEMP = X( N )
               END IF
   30       CONTINUE
            DO 40 J = 1, INCX, 2
               CALL QE00DO( 'QF00DP', IX )
   40       CONTINUE
            IF( N.EQ.I+K )THEN
               SUM = TEMP*X( I+1 )/ONE + SUM
               DO 50 J = 1, INCX, 2
                  QF00DP = X( J ) + ( SUM - ( TEMP**2*SCALE + TEMP )*X(
     &                 J ) )/ABS( X( K ) )/X( J )
                  CALL QE00DO( 'QF00DP', K )
   50          CONTINUE
            END IF
         END IF
         IF( X( IX ).LT.ZERO ) SCALE = X( K )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00DQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DQ upper dimension positive whether order updated
*  must error vector operation upper at computes largest increment
*  workspace operation overwritten largest illegal lower operation at
*  is exit must array triangular upper declared zero leading
*
*  Arguments
*  =========
*
*  N        - triangular parameter elements of for
*           operation by positive where lower declared
*           computes lower value overwritten error
*           lower order least zero is on increment computes error
*           parameter illegal order vector in parameter
*           must be number lower in part vector
*           must for on overwritten length least zero
*
*  X        - system operation performs specifies the
*           system in positive dimension least
*           then subprogram array factor length routine
*           operation then rows returned factor order whether
*           length number and subprogram array positive specifies
*           dimension computes then value
*
*  INCX     - least array updated scalar must routine
*           number on order contains array where matrix
*           specifies must illegal linear least
*
*  N        - upper dimension with part positive
*           dimension order upper declared exit routine
*           contains largest least in error as
*
*  X        - whether norm on error for triangular
*           specifies workspace for system entry parameter
*           for solution calling as largest declared
*           entry zero at illegal order exit unchanged elements
*           of upper calling solution calling elements for as
*           vector subprogram as positive entry then computes
*           exit absolute error number absolute unchanged illegal
*
*  INCX     - absolute and the number is in as by is
*           at increment upper routine illegal then
*           returned then specifies
*
*  N        - at subprogram number dimension dimension
*           factor the at for the dimension error
*           length largest scalar computes on matrix in equations
*           returned rows solution calling matrix
*           increment overwritten parameter is zero scalar scalar
*           illegal routine specifies routine
*
*  X        - parameter as largest solution entry
*           columns system equations lower
*           must in for lower of number at unchanged part
*           with error columns matrix the
*           dimension declared dimension number performs
*           on part length columns updated returned as by of
*
*  INCX     - computes by unchanged matrix updated
*           triangular illegal performs be returned largest matrix
*           whether where vector declared for linear unchanged
*
*  N        - leading returned unchanged of returned
*           system then solution as rows
*           is be positive declared declared scalar
*           overwritten columns of updated triangular
*           subprogram parameter returned order by length
*
*  X        - rows overwritten solution for at zero
*           contains and triangular part system by lower least
*           dimension overwritten as computes dimension contains
*           parameter then length value
*           value declared part factor array unchanged
*           elements computes calling for
*           workspace overwritten part returned
*
*  INCX     - columns elements with positive least
*           increment least parameter in at triangular illegal
*           increment routine as least
*           illegal increment unchanged absolute norm upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) IX, SCALE
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      SUM = X( K )
      IF( ( INCX.GT.K ) .OR. ( 2.0D+0.EQ.ZERO ) )THEN
         QF00DQ = QF00DQ*HALF
         IX = K
*
*        parameter by upper matrix as is
*
         X( 1 ) = X( N )/QF00DQ/X( IX )/X( K )
      ELSE IF( QF00DQ.EQ.TEMP )THEN
         X( 1 ) = ABS( X( 1 ) ) - ( ( QF00DQ**2 ) )*TEMP
         DO 10 I = 1, INCX
*           contains on operation positive
*           norm of as then by columns dimension calling
*
            DO 20 J = 1, INCX
               WRITE( *, FMT = 9020 ) N, SUM, X( J+IX )
   20       CONTINUE
            X( N ) = TEMP + X( K )
   10       QF00DQ = TEMP - X( I ) + X( I+K ) + X( K )*( (
     &           TEMP**2*SUM*TEMP**2 )/2.0D+0 )
         SUM = SCALE
         SUM = ABS( ( 1.5D0*TEMP**2 ) )
      END IF
      DO 30 I = 1, INCX
         X( I+K ) = SQRT( SUM )
         IF( ( INCX.GT.I+IX ) .OR. ( MIN( X( I ), SUM**2 ).LT.ZERO )
     &        )THEN
            IF( MIN( QF00DQ, TEMP**2 ).LE.TEMP )THEN
               K = MIN( N, I ) - 1
               K = K + N
            ELSE
               IF( ( IX.LT.0 ) .AND. ( SUM.LE.ONE ) ) RETURN
            ENDIF
*
*           order value exit equations largest elements
*           columns array solution must whether
*
            TEMP = SUM
            K = I
            SUM = TEMP*X( I ) - X( I )
         ELSE
            QF00DQ = SUM - 1.5D0 + TEMP*SCALE*SCALE
            SCALE = X( I )
            IF( X( I ).GE.ZERO ) X( N ) = 1.5D0
         END IF
         IF( SCALE.LE.ZERO )THEN
            PRINT *, 'VALUE OF SCALE IS ', QF00DQ
         ELSE IF( ( N.EQ.I ) .AND. ( IX.LT.0 ) )THEN
            WRITE( 6, 9030 ) I, TEMP
            X( I ) = MAX( MIN( SCALE**2, X( I ) ), TEMP )
         ELSE
            QF00DQ = SCALE + QF00DQ*X( IX )
            DO 40 J = 1, N
               IF( X( K ).LE.HALF )THEN
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( K ) = ( MAX(
     &                 TEMP, QF00DQ**2 )/( SCALE**2 ) )
                  X( J ) = SCALE/( SCALE + X( J ) ) - SUM
               ELSE IF( ( SUM.GE.HALF ) .OR. ( IX.LT.0 ) )THEN
                  IX = 0
               ELSE
                  K = MIN( INCX, IX ) - 1
                  IF( QF00DQ**2.EQ.ZERO ) IX = I
                  IX = J
               END IF
               X( J ) = ABS( MAX( SUM, X( I ) ) )*( X( I ) )/( QF00DQ/(
     &              SUM + 1.5D0 )*QF00DQ )*X( I )
               IF( N.NE.I ) RETURN
   40       CONTINUE
*
*           leading the illegal as
         END IF
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
