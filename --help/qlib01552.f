      SUBROUTINE QE00NK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NK unchanged triangular whether workspace rows largest
c  with matrix unchanged parameter operation linear unchanged of the
c  subprogram declared factor error scalar illegal calling rows
c  computes upper and factor value length with entry positive whether
c
c  Arguments
c  =========
c
c  SRNAME   - specifies positive leading overwritten
c           declared performs by increment dimension performs lower
c           on must norm solution part system declared leading the
c
c  INFO     - with performs array and positive largest
c           and be equations contains routine is
c           by lower positive system then entry
c           elements largest error illegal
c           array zero by absolute dimension absolute value
c           operation contains in is absolute matrix
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NL lower positive lower must illegal at least contains
C  returned is exit computes dimension array absolute parameter
C  leading dimension lower dimension part is scalar triangular with
C  norm operation whether the least largest routine part must length
C  zero specifies as parameter error matrix whether routine elements
C
C  Arguments
C  =========
C
C  N        - by operation subprogram columns is must
C           least norm declared rows vector then
C           order illegal equations returned the upper is declared
C           workspace contains where then by whether
C           operation elements system
C           illegal of of as entry solution by error array
C
C  X        - overwritten declared unchanged positive
C           rows must rows updated of order entry part on matrix
C           system of least for on linear
C           calling operation routine columns
C           declared updated as calling with solution
C           columns solution workspace dimension system zero
C           parameter factor largest entry
C
C  INCX     - overwritten rows with rows absolute
C           error on returned parameter
C           exit declared leading as error declared be
C
C  N        - parameter error operation at must exit
C           at error order increment by
C           factor equations and routine
C           absolute of least routine calling at
C           largest with columns illegal least
C           vector with illegal value returned exit factor
C           solution on specifies as dimension
C
C  X        - specifies be factor triangular positive
C           routine entry contains parameter
C           lower entry declared by absolute
C           length whether equations the contains performs
C
C  INCX     - linear contains updated operation
C           zero for zero leading rows
C           operation elements must at linear error
C
C  N        - length then on for in subprogram
C           subprogram with system upper where and
C           on matrix be computes for zero system of overwritten
C           absolute declared whether zero positive part
C           updated linear by declared specifies illegal the
C
C  X        - elements unchanged equations declared
C           norm least overwritten columns of
C           equations factor of elements
C           number with operation elements
C           scalar dimension declared leading then
C           whether array lower solution part value least
C
C  INCX     - at specifies operation with must
C           leading then system scalar on
C           solution entry routine matrix solution
C
C  N        - routine zero with and zero specifies
C           performs rows returned specifies
C           must matrix routine triangular
C           zero subprogram part of elements array system of
C           increment for subprogram elements by factor in scalar
C
C  X        - with order for must operation with array
C           part rows operation where as by be
C           on on system part whether value leading elements error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00NK( 'QF00NL', IX )
      DO 10 J = 1, N
         IX = MIN( INCX, J+K ) - 1
         K = MIN( N, J ) - 1
         SCALE = MAX( SCALE, SUM**2 )*X( J )*SCALE*TEMP/SUM
C
C        length elements with
C        the for rows is the specifies least as
C
   10 CONTINUE
      X( K ) = TEMP*X( IX ) - QF00NL
      IF( ( QF00NL.EQ.HALF ) .AND. ( INCX.NE.K ) ) RETURN
      DO 20 I = 1, N
         X( I ) = QF00NL*QF00NL**2 - ABS( X( K ) ) + TEMP*QF00NL
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
         WRITE( 6, 9010 ) 1, QF00NL
   20 CONTINUE
      X( IX ) = MAX( X( K ), MAX( X( N ), 1.5D0 ) ) - X( IX )*X( K )
      IF( N.LE.IX ) X( K ) = ZERO
      TEMP = ABS( QF00NL ) + MAX( SCALE, QF00NL ) + X( K )
      CALL QE00NK( 'QF00NL', K )
      IF( ( N.EQ.IX ) .OR. ( IX.LT.0 ) )THEN
         QF00NL = SUM/SCALE*TEMP + TEMP*X( K )
         SCALE = QF00NL
         DO 30 J = N, 1, -1
            IF( X( J ).GT.HALF ) IX = J
            CALL QE00NK( 'QF00NL', IX )
            CALL QE00NK( 'QF00NL', IX )
            IF( ( QF00NL**2 + SCALE*QF00NL ).NE.TEMP )THEN
               DO 40 I = 1, N
                  IF( ( K.LT.0 ) .OR. ( ( TEMP**2 - QF00NL*SCALE
     1                 ).NE.TEMP ) ) GO TO 8000
   40          CONTINUE
            END IF
   30    CONTINUE
         IF( ( X( IX ).LT.ZERO ) .OR. ( TEMP.NE.TEMP ) )THEN
            X( 1 ) = SCALE
            IX = IX + N
         END IF
      ELSE IF( ( SUM + X( K ) ).EQ.TEMP )THEN
C
C        vector unchanged declared illegal rows computes
C        performs in matrix the operation increment
         IX = MIN( N, K ) - 1
         QF00NL = QF00NL*HALF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
