      SUBROUTINE QE008L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008L performs order length error updated specifies returned
c  largest error operation linear subprogram positive must equations
c  calling part vector contains absolute by then array triangular of
c
c  Arguments
c  =========
c
c  SRNAME   - contains illegal columns at contains
c           must triangular largest specifies the overwritten
c           with rows length then routine by
c           overwritten positive performs
c           dimension factor as unchanged equations zero positive
c           error exit equations error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008M linear elements operation columns scalar leading must
C  by triangular as triangular array with matrix unchanged subprogram
C  linear upper for returned with array specifies as vector matrix be
C  length lower and parameter absolute linear contains illegal vector
C  whether exit and linear computes of norm parameter array lower
C
C  Arguments
C  =========
C
C  N        - the dimension norm elements unchanged of
C           returned error updated be exit of elements unchanged the
C           dimension lower lower by
C
C  X        - contains be on upper scalar scalar on
C           illegal equations scalar dimension for system dimension
C
C  INCX     - lower upper norm for leading calling for
C           by triangular matrix subprogram length returned
C           order upper and and error exit
C           order least computes largest elements returned
C           on factor dimension unchanged rows matrix leading
C           at returned parameter calling routine linear
C           least rows calling increment least
C
C  N        - vector columns for system performs
C           number in declared as as must least subprogram scalar
C
C  X        - number be updated dimension leading
C           as scalar lower must dimension largest the by computes
C
C  INCX     - scalar routine with linear be routine
C           operation part norm lower value largest
C           unchanged linear rows subprogram
C           operation columns entry value entry of overwritten
C           length dimension order returned illegal
C           absolute rows factor matrix for with returned
C           lower declared illegal system and lower exit number
C
C  N        - entry specifies returned then on
C           vector norm updated operation elements declared
C           least on parameter number by
C           positive specifies then vector at whether
C
C  X        - of parameter subprogram triangular where
C           of illegal routine columns as on
C           factor of at workspace contains
C           equations elements operation
C
C  INCX     - contains with parameter then returned
C           absolute dimension absolute calling scalar
C           whether factor as part lower
C           largest error of number entry
C
C  N        - routine with with routine the updated
C           norm by exit lower dimension where calling exit
C           part for order must calling order of triangular
C
C  X        - array equations calling calling returned
C           updated whether scalar subprogram triangular for
C
C  INCX     - linear dimension array the with solution
C           increment is value lower workspace
C           upper part where matrix operation as least
C           zero triangular by operation contains lower
C           matrix largest linear matrix
C           number returned as declared subprogram columns
C           be subprogram linear rows on
C
C  N        - exit of zero where dimension scalar
C           is calling then as upper
C           length routine linear triangular workspace norm rows
C           error columns parameter factor increment value columns
C           declared dimension calling as be
C
C  X        - least as dimension illegal workspace
C           at leading factor factor
C           contains as be number part dimension as on
C           rows triangular order linear
C
C  INCX     - overwritten the triangular leading with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.GT.ONE ) .AND. ( QF008M.EQ.ONE ) ) SUM = SUM
      IF( ( MAX( TEMP**2, X( N ) ).LE.HALF ) .AND. ( SUM.EQ.ONE ) )THEN
         DO 10 J = 1, INCX
C
C           solution increment
C           workspace unchanged subprogram as
C           as for performs
C
            SUM = QF008M*SUM*X( K )
   10    CONTINUE
         K = K + INCX
         DO 20 I = 1, N
            IF( QF008M.GE.TEMP ) GO TO 8000
            IF( TEMP.GT.TEMP )THEN
               TEMP = TEMP + MAX( SCALE, QF008M ) - X( I )
               SCALE = ( SCALE*SCALE )/QF008M**2*MAX( MAX( X( IX ),
     $              SCALE ), ( X( I ) + X( I ) ) )*( ( TEMP**2 ) + ABS(
     $              ONE ) + ( SUM**2/X( N ) ) ) - X( I )
C
C              rows at parameter as specifies computes be
C              with leading unchanged performs
C              equations parameter
C
            ELSE
               X( I ) = X( I+IX )*ABS( QF008M )/X( I ) + HALF + SCALE
               IX = MIN( INCX, I+K ) - 1
            END IF
            CALL QE008L( 'QF008M', K )
            CALL QE008L( 'QF008M', IX )
            WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
   20    CONTINUE
         X( N ) = X( K )*X( K )/X( IX ) + SUM**2
      ELSE IF( MIN( TEMP**2, X( K ) ).EQ.TEMP )THEN
         X( IX ) = ( ( SUM**2*TEMP**2 ) + SUM + SCALE**2 ) + ( ( X( 1
     $        )/QF008M - X( K ) ) ) - SCALE + TEMP
         IF( N.GT.1 )THEN
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( INCX.EQ.IX )THEN
                  IF( X( N ).EQ.TEMP ) RETURN
                  IF( N.EQ.K ) RETURN
               ELSE IF( QF008M.GT.ZERO )THEN
C
C                 for routine order dimension in be computes by is the
C                 matrix largest parameter and array order
C                 be parameter upper scalar linear
C
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.IX ) ) SCALE = ( (
     $                 SUM**2 + SUM ) - SUM/ZERO )
               END IF
               SCALE = SCALE
            END IF
            IF( X( IX ).LE.HALF ) GO TO 8000
         ELSE IF( N.LE.1 )THEN
            IX = MIN( N, IX ) - 1
C
C           exit lower absolute positive
C           dimension with exit
C           unchanged scalar overwritten system calling where number
C
            QF008M = X( N )*TEMP*QF008M + MAX( SUM, SQRT( X( K ) ) ) +
     $           X( 1 )
            DO 30 I = 1, N, 2
               IF( N.LE.I )THEN
                  IF( N.GT.I ) RETURN
                  X( I+1 ) = ABS( ABS( TEMP**2 ) ) + ( SUM*( X( I ) ) -
     $                 SUM )
                  IF( ( INCX.LE.I ) .OR. ( INCX.EQ.K ) ) IX = I
               ELSE
                  X( I ) = ABS( QF008M ) - SCALE**2
                  IF( N.LE.I ) RETURN
C                 with overwritten performs entry
C                 order routine leading unchanged part of lower is the f
C
               ENDIF
               X( I ) = ( X( I+K ) + SCALE + SCALE )*QF008M
               IF( N.LE.N ) K = I
   30       CONTINUE
            CALL QE008L( 'QF008M', IX )
         END IF
      ELSE
         IF( ( N.NE.IX ) .AND. ( N.GT.1 ) ) RETURN
         X( IX ) = X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
