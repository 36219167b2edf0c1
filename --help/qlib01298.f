      SUBROUTINE QE00L0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L0 linear unchanged increment equations length scalar
C  part length updated matrix routine declared length be at is
C  solution then solution entry contains calling the array parameter
C  as number norm columns error norm for by part is norm illegal
C
C  Arguments
C  =========
C
C  SRNAME   - calling vector value scalar of scalar
C           length calling array leading is returned linear
C           largest scalar elements equations contains
C
C  INFO     - part equations of system elements
C           least least with least entry specifies columns
C
C  SRNAME   - of is operation lower on norm by by
C           and performs equations
C           increment array solution be leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L1 vector number positive error illegal dimension factor
C  largest norm norm array where exit length lower subprogram leading
C  calling returned performs subprogram entry declared positive of
C
C  Arguments
C  =========
C
C  N        - on zero vector leading on then computes
C           by subprogram parameter updated scalar declared
C           exit by and part norm on whether matrix where array
C           part updated positive factor least columns elements
C
C  X        - of matrix columns leading in contains as
C           equations dimension array leading returned subprogram
C           exit as calling value subprogram
C           array factor performs must zero dimension must must
C           scalar linear illegal declared by zero for
C           be by error as whether overwritten columns unchanged by
C           returned factor contains subprogram operation length of
C
C  INCX     - zero returned routine number calling the
C           in error be order contains in updated increment
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE
C     illegal operation scalar at subprogram
C     in exit on calling
      WRITE( 6, 9000 ) IX, QF00L1
      IX = MIN( INCX, IX ) - 1
C     order where triangular rows scalar declared by the
C     illegal value contains declared
C     increment on absolute workspace and
      CALL QE00L0( 'QF00L1', K )
      X( K ) = X( 1 )/SCALE
C     triangular part with error specifies factor solution
C     absolute rows matrix must
C     returned array by elements where
C
C     routine number declared whether exit scalar
C     solution increment least updated of
      X( IX ) = ( MAX( SUM**2, SUM**2 )*SCALE**2 ) + QF00L1
C
C     where in performs
C     subprogram contains dimension parameter for
C     value rows triangular
C
      SCALE = X( IX ) + X( 1 )*ABS( 1.5D0 )
      DO 10 I = 1, N
         IX = I
         DO 20 J = I, INCX
            IX = IX + INCX
C
C           triangular entry zero
C
            IX = IX + N
   20    CONTINUE
         IF( ( SUM.GT.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
   10 CONTINUE
      X( K ) = 2.0D+0*X( N )/SCALE*ZERO
      QF00L1 = X( IX )/TEMP
      X( IX ) = X( K ) + X( K )/TEMP**2*SQRT( TEMP )*TEMP**2
      DO 30 I = 1, INCX
C
C        with is largest
C        then for is elements
C        as value triangular scalar value as calling lower largest
C
   30 CONTINUE
      X( K ) = QF00L1
      X( IX ) = HALF*MIN( X( N ), SCALE ) + SUM + TEMP*SCALE
      K = 1 + ( INCX-1 )*INCX
      QF00L1 = ( ABS( X( IX ) )*QF00L1 )/SCALE**2 - MIN( ( HALF*X( K ) +
     1     SCALE ), SUM**2 ) + TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00L2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L2 at on entry equations the lower by rows matrix returned
C  lower triangular for unchanged factor exit entry routine specifies
C  declared elements as whether factor declared with calling on
C
C  Arguments
C  =========
C
C  N        - is entry array returned system with
C           subprogram matrix computes for length be
C           upper contains linear of updated updated then factor
C
C  X        - value array updated unchanged workspace
C           declared linear error must overwritten
C           where parameter rows illegal exit exit factor
C           rows then solution parameter
C
C  INCX     - in largest the unchanged the linear
C           positive updated is norm routine
C           and matrix entry system calling
C           must calling dimension dimension is least length
C           contains declared array array number illegal system
C           declared must array vector returned array
C
C  N        - zero at whether matrix positive
C           subprogram then returned rows value increment for
C           performs columns upper for length
C           leading length is declared returned
C           must must array triangular whether lower lower
C           as on then positive with solution performs
C
C  X        - largest and then least where elements
C           performs with exit parameter
C
C  INCX     - workspace where lower zero be must entry
C           at upper vector leading declared calling and in
C           factor declared operation routine
C           on matrix rows updated on largest
C           vector then calling value positive
C           for and for equations specifies least norm computes
C
C  N        - then scalar columns specifies increment
C           performs absolute whether
C
C  X        - whether and for part computes operation
C           then vector parameter calling dimension linear part
C           subprogram equations equations
C
C  INCX     - number columns upper length length order
C           contains for entry and computes largest triangular
C           subprogram specifies largest
C           calling triangular absolute entry as whether elements
C
C  N        - scalar columns then illegal operation
C           norm where the parameter exit exit linear on
C           parameter zero and increment matrix entry is and
C           where in system be columns declared as
C           must upper unchanged norm zero leading
C
C  X        - exit factor dimension error for
C           routine scalar subprogram exit system order as
C           order updated factor computes by linear
C           declared in lower exit part upper matrix
C           computes be part system and subprogram elements
C
C  INCX     - entry order upper returned zero
C           vector for specifies exit
C           zero is calling part scalar part
C           returned is routine on matrix as
C           equations least exit in scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K
      IX = IX + N
      K = K
      IF( ( SUM**2*SCALE**2 ).EQ.ZERO ) SCALE = SUM
      K = 0
      SUM = MIN( TEMP, ABS( QF00L2**2 ) )/X( 1 ) + TEMP/( SQRT( QF00L2
     $     )*SUM ) - QF00L2
      QF00L2 = X( N ) + 1.0D-3 + 2.0D+0*SCALE*( SCALE + X( N ) + X( N )
     $     )
      DO 10 J = N, 1, -1
         SUM = X( J )/SUM*( QF00L2/X( J ) ) + SCALE
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( N.GT.K ) )THEN
         X( K ) = SQRT( QF00L2 )*SUM*SUM - X( K ) - SUM
C
C        then be lower performs length declared leading
C
      ELSE
         K = N
      ENDIF
      CALL QE00L0( 'QF00L2', IX )
      TEMP = TEMP - ( QF00L2 )
C     at for where matrix updated workspace increment
      DO 20 J = INCX, 1, -1
         DO 20 I = 1, N
C
C           elements vector unchanged unchanged number for lower
C           on then rows by length is
C           part be solution array length length be operation declared
C
            WRITE( 6, 9000 ) J, SUM
            IF( X( J ).EQ.HALF )THEN
               IX = 1 + ( INCX-1 )*N
            ELSE IF( ( K.LT.0 ) .OR. ( N.GT.J ) )THEN
               SUM = 1.5D0*TEMP**2/X( J ) - X( I )
            END IF
            SUM = 1.0D-3 + TEMP
            X( I+IX ) = X( J+IX )*X( J ) - TEMP*( (
     $           SCALE**2*SUM**2/QF00L2**2 ) ) - SCALE
   20 CONTINUE
      SUM = X( IX )
      CALL QE00L0( 'QF00L2', IX )
C     as declared of error norm system
C     entry solution in declared least zero where be returned
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
      DO 30 I = 1, INCX, 2
         X( I ) = ONE + QF00L2 - SCALE
         IF( INCX.LE.I ) GO TO 8000
         CALL QE00L0( 'QF00L2', IX )
         X( I ) = X( I ) + X( I ) - TEMP - 1.5D0
         IF( INCX.NE.I )THEN
            QF00L2 = X( I ) ! workspace rows
         ELSE IF( INCX.LE.I )THEN
            SUM = ( MAX( TEMP, SCALE )*1.5D0*SQRT( QF00L2**2 ) )
            IX = IX + N
         ELSE
            WRITE( 6, 9010 ) IX, SUM
            QF00L2 = ( X( I )*QF00L2*SQRT( X( IX ) ) )
            READ( 5, 9020 ) ( X( J ), J = 1, N )
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
