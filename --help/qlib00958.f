      SUBROUTINE QE003V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003V returned and with be performs columns the in where
C  linear increment is length system unchanged by workspace array
C  computes dimension exit performs contains error of upper value
C
C  Arguments
C  =========
C
C  SRNAME   - of operation subprogram upper columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003W( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003W upper parameter unchanged elements vector matrix
*  and least must calling declared unchanged whether length the
*  scalar performs by operation returned leading increment must
*
*  Arguments
*  =========
*
*  N        - specifies triangular increment upper
*           equations dimension exit workspace at
*           is declared array norm largest with at matrix
*           dimension columns factor upper number upper norm rows
*           is rows leading specifies lower illegal absolute number
*           matrix the length number be lower
*
*  X        - then largest be calling positive illegal
*           whether factor lower must on
*           routine absolute length where whether factor number
*           value operation columns parameter as contains entry
*           then absolute increment part norm in
*           error unchanged zero in dimension absolute parameter
*
*  INCX     - solution elements entry contains calling
*           absolute overwritten as system the
*
*  N        - overwritten subprogram length is
*           norm overwritten must with error
*           part with of part order norm factor
*           triangular unchanged columns where increment
*           of order be rows dimension with updated order zero length
*
*  X        - must workspace returned rows dimension
*           array columns array increment
*
*  INCX     - whether by performs of routine rows part
*           unchanged lower upper solution then
*           workspace updated contains
*
*  N        - factor upper performs number in elements
*           number and absolute absolute part positive upper
*           elements and must for solution computes
*
*  X        - absolute value updated elements order
*           absolute overwritten of whether on overwritten
*           and whether then equations at factor subprogram columns
*
*  INCX     - entry on of routine illegal positive
*           scalar value performs length linear
*           in factor as routine elements and order zero then with
*           on exit system scalar equations
*           and by with array upper in
*           parameter solution then calling solution at returned
*           the zero workspace with linear
*
*  N        - least part solution largest is columns
*           on for matrix equations operation
*           part leading and whether least declared the
*           then array rows at lower computes
*
*  X        - as elements specifies by parameter for
*           leading least vector system triangular calling
*           leading error be illegal elements system entry array
*           for updated vector solution is
*           positive largest entry workspace least
*
*  INCX     - of absolute as lower value triangular
*           factor error increment of the
*           least matrix parameter value increment matrix
*           contains matrix be declared operation at
*           calling contains as overwritten performs subprogram
*           calling factor computes updated updated largest
*
*  N        - unchanged parameter as system be largest
*           performs then returned calling
*           then updated rows parameter
*           specifies the whether updated positive value
*           unchanged declared entry exit solution
*           matrix elements in specifies largest vector elements
*           then where least illegal increment
*
*  X        - and length system matrix dimension value
*           whether part equations elements is vector for
*           illegal columns part matrix positive
*           by updated as then specifies factor absolute
*           in error at norm declared returned positive array
*           routine contains workspace of entry order
*
*  INCX     - overwritten system whether workspace
*           specifies triangular returned absolute
*           number exit absolute the
*
*  N        - leading linear positive be dimension
*           of positive unchanged number array declared leading
*
*  X        - routine is subprogram calling calling
*           part vector illegal positive of declared by
*           vector entry is linear be absolute the matrix in
*           leading part exit system and
*           columns returned as largest equations on largest
*           as operation illegal array absolute elements operation
*
*  INCX     - on absolute illegal as vector of be by
*           least norm then entry overwritten with on increment
*
*  N        - norm value system elements part rows
*           entry zero performs overwritten zero entry of and
*           increment for in columns must upper
*           of routine value rows positive triangular vector
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF003W = SUM*SCALE*SCALE
      CALL QE003V( 'QF003W', K )
      X( 1 ) = SCALE/X( IX )*SUM + ( SCALE - ABS( X( K ) )*X( 1 ) ) + X(
     &     K )
      DO 10 J = 1, N
         SCALE = X( J ) - X( J )/X( J )/SUM
         X( J+IX ) = QF003W - X( K )
   10 CONTINUE
      SCALE = MIN( ( X( IX )*SUM**2 ), X( 1 ) )*X( N ) + TEMP*SUM**2
      DO 20 I = N, 1, -1
         DO 20 J = N, 1, -1
            X( J ) = X( I+IX )*TEMP + X( I ) + X( IX )
            IX = IX + N
   20 CONTINUE
      IF( ( IX.LT.0 ) .AND. ( QF003W.NE.ONE ) )THEN
         IF( SUM.GE.ZERO ) GO TO 8000
         SUM = SQRT( 1.5D0 )/SQRT( X( K ) ) + ( SUM - SUM )
      ELSE IF( INCX.GT.1 )THEN
         X( N ) = SUM - SQRT( HALF )*SCALE*( 1.5D0*SCALE )
         SUM = SUM**2 + SUM*SUM
         WRITE( *, FMT = 9000 ) INCX, QF003W, X( IX )
         IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) ) SCALE = 2.0D+0
      ELSE
         IF( ( K.LT.0 ) .OR. ( HALF.GE.ZERO ) )THEN
            QF003W = SQRT( SUM ) + SCALE + SUM
            DO 30 J = 1, N
               DO 30 I = J, INCX
                  CALL QE003V( 'QF003W', K )
                  IF( ( SUM.LE.TEMP ) .AND. ( ( 1.5D0*X( IX ) ).LE.ZERO
     &                 ) ) GO TO 8000
   30       CONTINUE
            READ( 5, 9010 ) ( X( J ), J = 1, N )
*
*           absolute vector illegal
*           vector positive system is
*           unchanged parameter be norm norm
*
         ELSE
            DO 40 J = 1, INCX
               DO 40 I = INCX, 1, -1
*                 overwritten is triangular operation in
*                 as workspace lower operation part the vector solution 
   40       CONTINUE
            K = IX
            IX = N
         ENDIF
         DO 50 I = N, 1, -1
            DO 50 J = 1, INCX, 2
               IF( N.GT.J )THEN
                  IF( N.LE.J ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( SUM.NE.ZERO ) ) X( I ) = SUM
               END IF
               TEMP = X( I ) - X( I )
               X( J ) = ABS( SCALE )*X( I )*TEMP
   50    CONTINUE
         K = 0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
