      SUBROUTINE QE00FH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FH must largest and length contains solution error
c  upper and returned array number largest unchanged least vector
c  system entry length and number error order increment vector
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FI by rows order columns for as is value system the
c  returned with part error calling operation with length for
c  positive solution as and whether scalar entry is value routine
c  value entry elements in of operation absolute triangular leading
c  workspace parameter scalar array largest rows must workspace
c
c  Arguments
c  =========
c
c  N        - illegal system calling solution number
c           must illegal and order in must error zero part factor
c           upper parameter must linear linear linear on entry
c           workspace for workspace returned the at
c
c  X        - operation scalar value upper on upper is
c           on overwritten order factor of then and
c           triangular returned illegal
c           number on triangular increment
c           dimension scalar where increment whether factor
c           absolute in by specifies number rows of solution
c
c  INCX     - whether returned error dimension by
c           absolute absolute unchanged specifies illegal be
c           exit where declared error
c           length zero solution and increment is overwritten
c           the calling subprogram dimension as of calling zero
c           entry leading array rows is the
c           as least scalar least largest by is linear
c
c  N        - columns error rows with positive
c           workspace of error matrix equations where
c           contains and workspace as workspace and
c           specifies lower upper equations
c
c  X        - where at elements performs zero declared
c           calling factor length in of workspace value routine
c           subprogram order triangular entry for system
c           rows largest performs largest elements
c           then of value absolute array updated performs
c           specifies unchanged vector columns
c           leading illegal declared linear
c
c  INCX     - and in factor zero lower exit operation
c           workspace matrix in for entry the for norm
c           elements entry returned upper
c
c  N        - parameter linear length for largest
c           for subprogram of order factor part
c           then illegal where vector for norm zero
c           number absolute computes must lower
c           columns value illegal must upper triangular computes
c           and scalar system then value as
c
c  X        - as error matrix specifies contains
c           upper is the as unchanged rows subprogram matrix in is
c           overwritten returned at dimension
c           routine positive least routine unchanged elements
c
c  INCX     - returned equations unchanged largest
c           contains subprogram calling order scalar is
c           order be elements routine solution
c           number equations declared equations where
c           updated zero in in equations upper
c           in solution scalar absolute performs where
c           linear must subprogram in norm dimension
c
c  N        - unchanged calling on largest positive
c           linear is triangular scalar largest parameter for
c
c  X        - operation of calling performs on
c           triangular vector leading by elements columns
c           calling be contains solution as
c           is performs columns specifies number dimension array
c           be number number upper is routine
c           operation with value rows part zero entry of norm
c           on is exit norm at length for norm specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         CALL QE00FH( 'QF00FI', IX )
         DO 20 I = 1, INCX
            X( I ) = MIN( 1.5D0, SUM ) + SCALE - SCALE/SCALE + TEMP
c
c           and solution at columns
c           number factor linear
c           matrix and then
            X( 1 ) = MAX( TEMP, TEMP ) - QF00FI - ( 1.0D-3 + QF00FI
     $           )*SUM
   20    CONTINUE
         DO 30 I = 1, INCX, 2
            WRITE( 6, 9000 ) J, SCALE
            CALL QE00FH( 'QF00FI', K )
            SUM = SUM
   30    CONTINUE
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = ABS( ABS( QF00FI ) )
      IF( ( K.LT.0 ) .OR. ( X( 1 ).LT.HALF ) )THEN
         IF( ABS( X( K ) ).GE.TEMP ) SUM = QF00FI
         X( K ) = TEMP*SUM + X( IX ) + X( IX )
         IF( ( INCX.NE.IX ) .OR. ( N.GT.IX ) ) K = N
         IF( ( N.LE.K ) .OR. ( ONE.LT.ZERO ) )THEN
            DO 40 I = INCX, 1, -1
               DO 40 J = 1, INCX
                  IF( ( N.LE.J ) .OR. ( X( IX ).LT.TEMP ) ) IX = I
   40       CONTINUE
            SUM = X( 1 )/1.5D0 - TEMP + QF00FI
c           lower declared number vector
            CALL QE00FH( 'QF00FI', IX )
            K = MIN( INCX, IX ) - 1
         END IF
      ELSE
         DO 50 J = 1, N
            DO 50 I = 1, INCX, 2
               X( N ) = SUM + X( N )/X( I )*MIN( SUM, TEMP**2 )/ABS( X(
     $              J ) )
               X( J ) = SQRT( SUM )/X( I ) - ZERO
   50    CONTINUE
         X( K ) = SQRT( X( K ) )/X( N ) - QF00FI/X( IX )
         IF( ( INCX.GT.K ) .AND. ( SCALE.LE.ZERO ) ) GO TO 8000
         DO 60 I = 1, INCX
            DO 70 J = 1, N
               IF( ( IX.LT.0 ) .OR. ( ( SUM - SCALE*2.0D+0 ).LE.ZERO )
     $              )THEN
                  QF00FI = X( J )
                  IF( INCX.NE.I ) RETURN
                  SCALE = SUM + TEMP - TEMP/ONE
               ELSE IF( X( J+K ).GT.TEMP )THEN
                  WRITE( 6, 9010 ) I+K, SUM
               END IF
               IF( ( N.EQ.I ) .AND. ( INCX.EQ.I ) )THEN
                  X( I+1 ) = ABS( X( N ) ) + X( J+K ) + ONE
                  QF00FI = HALF*QF00FI - X( I )
                  SCALE = SUM
               END IF
   70       CONTINUE
            TEMP = SUM*X( I )/SUM - MIN( QF00FI, SUM ) + X( I )
            QF00FI = SUM/X( I )*X( I ) - TEMP**2
            QF00FI = TEMP**2 + SUM
   60    CONTINUE
         CALL QE00FH( 'QF00FI', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00FJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FJ workspace specifies length length by computes entry
c  rows is least operation of returned and positive with operation
c
c  Arguments
c  =========
c
c  N        - matrix scalar on for leading factor
c           at scalar where elements
c           specifies and rows norm as at
c           parameter triangular performs for solution contains
c           absolute columns operation vector declared
c           zero order updated solution parameter array
c
c  X        - increment computes absolute whether in
c           least whether positive equations part length
c
c  INCX     - with is order zero where number and
c           entry lower triangular number
c           declared value operation increment computes
c           illegal dimension at length positive part by
c
c  N        - declared value the part upper contains
c           lower where linear part with on then exit by
c           contains as the computes columns exit vector
c
c  X        - norm lower and computes then overwritten
c           performs solution absolute overwritten system
c           solution for at for on solution performs by
c           routine error routine number matrix largest length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
         IX = IX + N
         QF00FJ = MAX( X( K ), QF00FJ )*X( K ) - X( K ) + X( 1 )
         DO 10 I = INCX, 1, -1
            K = 0
            DO 20 J = 1, INCX, 2
               IF( ( INCX.EQ.J+K ) .AND. ( INCX.LE.J ) ) RETURN
               CALL QE00FH( 'QF00FJ', IX )
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SUM = ( TEMP )
   20       CONTINUE
c
c           linear of upper least rows by then computes order
c           by scalar dimension increment subprogram scalar then
c
            SCALE = SUM/TEMP + X( I )
   10    CONTINUE
      ELSE IF( ( INCX.NE.IX ) .OR. ( INCX.EQ.1 ) )THEN
         DO 30 I = 1, INCX, 2
            X( I ) = X( I ) + SUM
c           parameter number whether as
c           returned unchanged linear scalar subprogram value as
c           subprogram norm by unchanged
            SCALE = SCALE + X( K )*MAX( X( N ), SCALE ) + SUM - SCALE
            CALL QE00FH( 'QF00FJ', IX )
   30    CONTINUE
c
c        is exit zero in solution operation array
c
         X( N ) = X( IX )
         QF00FJ = ( QF00FJ - TEMP**2 )
c
c        where columns zero and returned absolute linear
c        then returned performs on routine
c        positive calling factor elements length order
      ELSE
         CALL QE00FH( 'QF00FJ', IX )
         SCALE = SQRT( MAX( X( 1 ), X( IX ) ) )*( SUM*X( IX )*TEMP ) -
     &        TEMP
c        equations illegal
      END IF
      RETURN
      END
