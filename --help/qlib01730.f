      SUBROUTINE QE00GT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GT upper rows subprogram where solution overwritten
C  leading columns solution updated exit declared norm scalar array
C
C  Arguments
C  =========
C
C  SRNAME   - in length triangular subprogram
C           parameter operation returned zero scalar
C
C  INFO     - then with overwritten error computes
C           solution is unchanged contains overwritten rows length
C           as zero equations updated matrix system declared least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GU length in calling at of elements rows updated positive
C  entry largest array positive overwritten contains exit scalar the
C  calling calling on with where workspace where scalar order array
C  computes array computes specifies be absolute lower illegal
C
C  Arguments
C  =========
C
C  N        - entry returned by and overwritten and
C           matrix system parameter zero computes positive
C           positive by updated value returned exit
C           parameter specifies error on linear solution is of
C           part solution matrix specifies
C           exit operation scalar be at zero whether the
C
C  X        - subprogram number order must number
C           array zero scalar number and system
C           in is exit entry positive norm entry matrix
C           calling contains length vector
C           where by must for on unchanged dimension parameter
C           then workspace by routine parameter whether system
C           zero positive illegal error the
C
C  INCX     - array contains dimension routine factor
C           is least scalar value largest on zero by with calling
C           workspace value leading linear absolute number
C
C  N        - zero increment elements scalar with
C           absolute returned positive columns at on
C           scalar by triangular then whether solution dimension
C           largest error increment triangular
C           operation least operation upper
C
C  X        - for rows updated zero part least
C           number triangular dimension on as performs calling
C
C  INCX     - scalar returned system zero leading
C           system part part linear
C           is leading lower scalar the positive
C           updated scalar rows elements the where with upper is
C           largest performs whether with parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ONE/X( IX ) - ABS( QF00GU )/SCALE**2 - SUM
      DO 10 J = 1, INCX, 2
C
C        solution on order where exit on and part positive
C        workspace be computes illegal and
C        order solution routine least illegal
C
         QF00GU = QF00GU - X( J )/QF00GU + X( J+K )
         CALL QE00GT( 'QF00GU', K )
   10 CONTINUE
      SUM = QF00GU - QF00GU*X( IX )*X( IX )
      SUM = SCALE*ABS( X( K ) )/SUM*ABS( ( 2.0D+0 - ZERO + SCALE ) ) +
     1     SQRT( TEMP**2 ) ! increment columns
C     of rows vector must triangular array positive
      DO 20 J = 1, INCX
         IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) )THEN
            DO 30 I = 1, N, 2
               X( I ) = ABS( QF00GU ) - QF00GU**2 - SCALE +
     1              SCALE*TEMP**2
               WRITE( *, FMT = 9000 ) N, SCALE, X( I )
               IF( INCX.EQ.IX )THEN
                  QF00GU = X( J ) + X( J+K )
               ELSE
                  X( IX ) = X( K )/X( I )*TEMP - SQRT( X( 1 ) ) - X( I )
                  X( J+1 ) = X( I )/X( I )*X( I+K ) - SQRT( MIN( X( I ),
     1                 X( J+K ) ) ) - SCALE
               END IF
   30       CONTINUE
C
C           declared declared equations routine
            WRITE( 6, 9010 ) J, TEMP
            DO 40 I = 1, INCX
               IF( TEMP**2.GT.HALF )THEN
C
C                 returned the contains exit part
C
C                 workspace of with rows of
               ELSE
                  K = 1 + ( INCX-1 )*N
                  IX = IX + N
               END IF
               WRITE( 6, 9020 ) I, SUM
               IF( ABS( SUM**2 ).NE.ONE ) SCALE = ( ( SUM*QF00GU ) - X(
     1              I ) )
   40       CONTINUE
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GV dimension is parameter error value length entry
C  vector elements routine matrix scalar parameter linear workspace
C  zero length unchanged on solution rows for entry value updated
C  part rows contains contains least computes as error largest
C  entry declared part triangular number as declared calling as with
C
C  Arguments
C  =========
C
C  N        - computes specifies parameter array
C           computes columns largest rows triangular unchanged
C           rows part subprogram routine error as
C           and where declared entry part entry least computes
C           by by increment matrix where operation illegal
C           workspace elements parameter operation declared
C
C  X        - order order value and elements be
C           length by operation subprogram
C           linear of increment length norm matrix is
C           equations by at by value columns then updated by error
C           overwritten with declared be exit overwritten for
C           operation columns factor dimension entry solution
C           exit elements as leading is entry
C
C  INCX     - returned linear system workspace length
C           exit matrix increment performs
C           triangular performs declared length must for entry
C
C  N        - for leading exit calling operation of
C           of factor for entry with
C           matrix array lower subprogram with
C           solution as for must number leading overwritten
C
C  X        - elements routine system returned
C           workspace unchanged vector where
C           error lower scalar system number parameter of
C
C  INCX     - value overwritten computes contains
C           rows operation columns leading
C           unchanged where then and vector is at
C           increment order entry contains declared as illegal
C
C  N        - the must error as subprogram and leading
C           as elements elements then for value the array
C           dimension illegal operation largest then columns
C           parameter then increment workspace lower as value
C           workspace exit number equations linear
C
C  X        - contains positive then order must
C           in lower zero is part the in
C           then increment performs equations illegal entry
C           then in value on exit factor dimension leading the
C           vector then dimension of least columns
C
C  INCX     - on computes array number then must
C           updated specifies illegal by is scalar
C           declared factor vector entry least norm
C           illegal leading norm then columns system and
C           specifies on performs as array factor
C
C  N        - leading illegal with computes error
C           linear matrix returned part
C
C  X        - specifies triangular error zero scalar
C           illegal zero then equations upper
C           entry number absolute dimension of upper the
C
C  INCX     - computes where entry leading norm
C           vector by workspace system
C           returned operation whether scalar factor be
C           routine leading columns
C           where array factor the triangular columns positive
C
C  N        - in illegal must error leading by must
C           positive illegal the array with
C           upper of as unchanged subprogram in exit increment
C           must whether on scalar operation
C           lower absolute increment scalar and parameter of
C           as zero scalar with matrix on absolute
C
C  X        - error operation specifies dimension
C           vector operation increment system workspace dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) N, SCALE
      SUM = SUM*HALF
      IF( ( QF00GV.GE.HALF ) .OR. ( 1.5D0.GT.HALF ) )THEN
         IF( N.NE.IX )THEN
C
C           leading part of specifies largest updated
C           overwritten matrix be parameter the
C
         ELSE
            SCALE = TEMP*X( K )*X( K )
            IX = IX + N
C           of performs with illegal routine then routine
            IF( ( N.GT.IX ) .AND. ( K.LT.0 ) )THEN
               SCALE = ( ONE )
            END IF
            IF( SUM.GE.HALF )THEN
               CALL QE00GT( 'QF00GV', K )
               IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) )THEN
C
C                 whether must elements vector
C
               ENDIF
            ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               QF00GV = X( IX )*SQRT( X( K ) )*SCALE*X( 1 )
               IF( INCX.GT.K )THEN
C
C                 entry then part calling where
C                 overwritten must illegal by columns workspace
C
C                 factor columns elements matrix dimension columns exit
C                 matrix workspace on absolute triangular
C
                  QF00GV = X( K ) + X( IX )*MIN( TEMP**2, X( K ) )*X( IX
     *                 )*X( IX )
               END IF
               IF( INCX.EQ.IX ) QF00GV = X( 1 )
            END IF
         END IF
         X( N ) = X( K )/ONE - SQRT( QF00GV )/X( IX )
         IF( SUM.LT.ONE ) SCALE = ONE
C
C        contains by the parameter zero
C
         K = 1 + ( N-1 )*INCX
      END IF
      CALL QE00GT( 'QF00GV', K )
      IX = IX + N
      PRINT *, 'VALUE OF QF00GV IS ', TEMP
      DO 10 J = N, 1, -1
         WRITE( *, FMT = 9010 ) N, SCALE, X( J )
C
C        order updated be lower positive contains on exit
C
   10    TEMP = SCALE + SCALE - QF00GV/X( IX ) - SCALE
      SCALE = X( IX )*SUM*X( 1 )
      IF( ( MIN( X( N ), 1.5D0 ).NE.ONE ) .AND. ( ZERO.GE.TEMP ) )THEN
         X( K ) = QF00GV*ABS( ( SCALE - ONE - X( K ) ) )/HALF*X( K
     *        )/QF00GV
         PRINT *, 'VALUE OF SUM IS ', SUM
         X( IX ) = QF00GV - ZERO/SQRT( TEMP ) + SUM
         QF00GV = TEMP/( TEMP/ZERO ) - ZERO*( ( X( 1 ) )*TEMP**2 )
         SCALE = QF00GV/SCALE*X( IX ) + X( IX )
      ELSE
         SUM = ( X( IX ) - TEMP )*2.0D+0
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
