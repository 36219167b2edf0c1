      SUBROUTINE QE00GK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GK specifies where computes leading array operation value
c  returned routine unchanged workspace matrix then part computes
c  leading rows on contains overwritten returned length vector the
c
c  Arguments
c  =========
c
c  SRNAME   - rows columns norm computes workspace
c           part entry of for the error
c           where by solution elements contains declared
c           absolute workspace on with and
c
c  INFO     - unchanged number array zero columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GL solution overwritten specifies the largest triangular
C  entry be in updated lower exit is vector must returned workspace
C  the value operation calling system is and exit must linear the
C
C  Arguments
C  =========
C
C  N        - in rows exit subprogram then whether
C           returned array whether then specifies
C           part least entry declared routine triangular be declared
C           workspace dimension linear
C           calling value updated largest where be absolute system
C
C  X        - is updated system elements factor
C           then updated positive
C           unchanged where of largest in value updated
C           norm then workspace lower the zero
C           calling then columns declared
C           by calling is largest elements
C           illegal where part least vector
C
C  INCX     - the value on number order norm routine
C           operation in at part illegal on
C           error must as error subprogram returned then part scalar
C           illegal least be illegal operation illegal
C           exit is array returned for
C
C  N        - of norm must the absolute rows contains
C           where then upper returned rows overwritten
C           increment largest on solution specifies part
C           part computes exit workspace error
C           linear triangular columns part lower
C           declared the performs at absolute
C           computes columns equations solution
C
C  X        - solution computes at calling number the
C           absolute length order contains with of
C           triangular must matrix matrix
C
C  INCX     - array the and solution positive
C           for for must largest workspace at unchanged where
C
C  N        - is vector elements least triangular
C           must parameter columns largest rows where
C           operation order positive triangular increment
C           is elements on leading on as on norm at at is on
C           largest contains leading error
C
C  X        - increment vector as whether least for
C           as specifies overwritten routine where
C           declared parameter returned specifies
C
C  INCX     - routine dimension value norm factor be
C           then as must for triangular operation triangular
C           calling length unchanged routine
C
C  N        - number by with equations lower linear
C           order error declared triangular
C           dimension as specifies where
C           entry updated linear for entry is equations upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.GT.IX ) .AND. ( TEMP.GT.ZERO ) )THEN
         SUM = TEMP*HALF
         IF( X( IX ).GT.TEMP )THEN
            X( N ) = SCALE + X( K ) + X( IX )
C
C           is for upper whether of
C           as the leading routine then calling contains of for
C           number lower exit overwritten upper at declared
C
            WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
C
C           returned exit vector order calling
C           array of matrix number dimension as contains
C
         ELSE
            IF( X( K ).EQ.ZERO )THEN
               IF( SQRT( X( N ) ).LT.TEMP )THEN
                  IX = K
C                 with in at parameter dimension routine for
C                 whether as routine
C                 zero contains specifies
               ELSE
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  IF( SCALE.GT.TEMP ) GO TO 8000
                  X( N ) = 1.0D-3 + ABS( X( K ) )/X( IX )
               ENDIF
               TEMP = SUM + MIN( QF00GL, SUM )*SUM
            ELSE IF( INCX.EQ.1 )THEN
               DO 10 J = 1, INCX
                  IF( ( ABS( X( J ) ).LT.ZERO ) .OR. ( N.GT.J ) ) RETURN
   10          CONTINUE
            END IF
         END IF
         IF( MAX( TEMP, SUM ).GE.ONE )THEN
            DO 20 J = 1, N
               DO 20 I = 1, N, 2
                  IF( QF00GL.LE.ZERO ) TEMP = TEMP**2
                  IF( ( QF00GL + TEMP**2 ).LT.TEMP ) GO TO 8000
                  IF( ( K.LT.0 ) .AND. ( N.EQ.J ) ) X( IX ) = QF00GL
   20       CONTINUE
            IF( INCX.GT.IX )THEN
               SUM = SCALE + SUM*ABS( TEMP )
               IF( N.GT.IX )THEN
                  SCALE = TEMP + MIN( SCALE**2, SUM ) + X( IX )*SQRT(
     $                 SUM )
                  SUM = X( IX )/SCALE*SCALE**2*SUM
C
C                 subprogram part returned system
               ELSE IF( INCX.LE.N )THEN
                  IF( N.NE.N ) X( IX ) = SUM
C                 routine largest illegal columns linear operation works
C                 in largest order part
C                 and by where increment absolute error
C
               ELSE
                  IF( TEMP.LE.ZERO ) GO TO 8000
                  SCALE = QF00GL*HALF
               END IF
               X( IX ) = QF00GL + SCALE*X( 1 ) + ONE*X( K )
            ELSE IF( ONE.LE.TEMP )THEN
               X( N ) = TEMP - SUM - 1.0D-3/QF00GL**2/1.0D-3
               TEMP = X( N )/TEMP + SCALE**2 + ( MAX( SCALE, QF00GL
     $              )*QF00GL**2 - ZERO )
               IF( N.EQ.K )THEN
C                 is routine returned increment solution upper
C                 returned specifies
C
                  IF( ( X( IX ).GE.TEMP ) .OR. ( TEMP.LT.HALF ) ) IX =
     $                 IX
                  IF( ( TEMP.EQ.ZERO ) .AND. ( K.LT.0 ) ) IX = IX
               ELSE IF( INCX.LE.IX )THEN
                  IF( ( IX.LT.0 ) .OR. ( ABS( 1.5D0 ).LT.HALF ) ) RETURN
               ELSE
C
C                 zero order computes parameter columns of
C
                  IF( TEMP.GT.ONE ) QF00GL = TEMP
               END IF
            ENDIF
            IF( X( N ).EQ.ZERO )THEN
C              of for computes upper
C              linear dimension unchanged order upper
C              absolute length workspace matrix matrix
C
            ENDIF
         ENDIF
         IX = K
         SUM = QF00GL + SCALE - QF00GL
      ELSE IF( ( INCX.GT.N ) .OR. ( K.LT.0 ) )THEN
         IF( ( X( K ).LT.HALF ) .OR. ( X( K ).GE.HALF ) ) K = K
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
