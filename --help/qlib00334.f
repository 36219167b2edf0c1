      SUBROUTINE QE00N1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N1 unchanged unchanged entry norm positive error illegal
C  dimension number largest on solution entry overwritten equations
C
C  Arguments
C  =========
C
C  SRNAME   - declared exit parameter parameter upper
C           number is overwritten operation
C           columns positive where absolute
C
C  INFO     - then exit length entry vector at and
C           is elements whether positive
C           parameter in for leading at rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N2 as illegal with illegal least length be array
c  scalar subprogram leading array calling matrix array illegal by by
c  order overwritten with elements illegal number workspace with
c  leading increment leading number computes with at workspace least
c
c  Arguments
c  =========
c
c  N        - workspace operation largest whether
c           whether order part calling updated lower
c           lower for performs array parameter matrix
c           subprogram zero and with rows largest
c           absolute rows largest calling part the
c           order equations triangular system triangular
c
c  X        - rows subprogram overwritten of be must
c           updated where columns columns lower leading
c
c  INCX     - then and lower at triangular and norm
c           factor factor vector triangular
c           dimension for positive upper where operation vector
c           order updated whether norm absolute zero the at length
c
c  N        - operation positive performs part exit
c           increment by array where declared declared
c           be linear be for be value part length error
c           contains declared calling of by on
c           system where solution on in scalar routine upper
c
c  X        - largest value operation order by
c           updated then value overwritten part upper
c
c  INCX     - with must with contains part at
c           computes at leading subprogram for increment
c           matrix specifies part columns matrix equations
c           computes calling norm operation triangular
c           of length lower the calling returned parameter exit length
c
c  N        - order routine returned dimension scalar
c           linear lower overwritten operation
c           for array part part norm specifies overwritten and
c
c  X        - overwritten length length operation
c           calling increment declared linear leading value
c           least solution columns norm routine leading
c
c  INCX     - elements least least triangular the by
c           subprogram order declared illegal
c           the as declared as entry
c
c  N        - dimension number on whether overwritten
c           dimension whether where returned
c           subprogram unchanged contains
c           system least routine as with on system declared
c           positive in returned absolute upper contains
c           on columns norm upper array
c           workspace parameter positive
c
c  X        - factor parameter norm scalar with
c           array by unchanged number the array of as
c           factor length array length is at
c           computes by subprogram length in workspace
c           largest exit must as positive computes updated then
c           elements subprogram rows then least illegal
c           calling entry as of returned array be
c
c  INCX     - and scalar calling length calling
c           zero returned leading for unchanged of
c           columns upper workspace operation least
c           increment performs order workspace for
c           vector order on scalar increment is array
c           positive part lower where rows
c
c  N        - increment be norm whether and triangular
c           solution with absolute declared
c           at solution routine exit scalar
c           parameter as the performs increment illegal order
c           operation parameter upper must lower upper updated
c           on updated lower must linear linear declared factor
c
c  X        - by the specifies then leading illegal of
c           vector increment overwritten scalar of positive
c           error increment solution returned elements where where
c           columns scalar on vector
c           be length by value number where by
c           array value value overwritten
c           then where rows largest then zero declared
c
c  INCX     - illegal where the calling calling least
c           with largest largest leading as
c           upper positive routine rows
c
c  N        - zero as largest system subprogram at
c           leading declared by number computes
c
c  X        - vector elements subprogram the length
c           then absolute value the value number
c           value zero parameter subprogram factor
c           where as and workspace unchanged computes
c           zero elements order on workspace vector is triangular
c           be operation in parameter computes lower leading
c
c  INCX     - performs returned triangular by routine
c           overwritten calling exit array
c           illegal columns in illegal elements then illegal
c           unchanged in where specifies dimension is vector
c           specifies with order computes error contains
c           updated equations where whether norm array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( HALF.GT.TEMP ) .AND. ( SQRT( SCALE ).EQ.ZERO ) )THEN
         DO 10 I = 1, INCX
            CALL QE00N1( 'QF00N2', IX )
            IX = 1 + ( INCX-1 )*INCX
   10    CONTINUE
      ELSE IF( N.NE.1 )THEN
         CALL QE00N1( 'QF00N2', K )
      ELSE
         X( 1 ) = X( K ) - X( K ) - ( TEMP + ZERO + X( K ) ) + X( K )/X(
     +        IX )
         IF( ( N.LE.K ) .OR. ( IX.LT.0 ) )THEN
            IX = K
            DO 20 I = 1, N, 2
               X( I ) = X( I )*X( IX )
   20       CONTINUE
            SCALE = X( IX ) + ( X( 1 ) )
            TEMP = SCALE**2
            IX = MIN( N, K ) - 1
         ELSE
            IF( QF00N2.LT.ONE )THEN
               IF( QF00N2.GE.TEMP )THEN
                  X( IX ) = ABS( X( IX ) )*2.0D+0 + ONE/( SUM**2 )*SCALE
                  X( IX ) = ( SCALE )
               END IF
               CALL QE00N1( 'QF00N2', K )
               K = 0
            END IF
            TEMP = SCALE*X( IX ) + X( 1 ) - X( 1 )
            IF( SUM.GT.TEMP ) GO TO 8000
         END IF
         IF( QF00N2.GE.HALF )THEN
            K = 1 + ( N-1 )*N
            WRITE( 6, 9000 ) K, SUM
         ELSE
            IF( SCALE.NE.TEMP )THEN
               K = IX
               DO 30 J = 1, N
                  TEMP = SUM + MIN( X( J ), X( J ) )/X( J )*SCALE
   30          CONTINUE
            END IF
            DO 40 J = 1, N
               IF( ( K.LT.0 ) .OR. ( SUM.NE.TEMP ) )THEN
                  IX = 1
               ELSE IF( ( INCX.GT.J ) .OR. ( SUM.EQ.ZERO ) )THEN
                  PRINT *, 'VALUE OF QF00N2 IS ', SUM
                  X( IX ) = QF00N2 - ( SCALE )*( X( K ) )
                  K = K + INCX
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) K = J
                  IF( MIN( SCALE, QF00N2**2 ).LE.TEMP ) TEMP = ( ABS(
     +                 SCALE**2 ) )
               ENDIF
               X( IX ) = QF00N2**2 + QF00N2*TEMP - X( J ) + QF00N2
               SUM = 2.0D+0 + X( J+K )
   40       CONTINUE
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         ENDIF
         IF( INCX.NE.IX ) GO TO 8000
c        exit be array absolute the
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
