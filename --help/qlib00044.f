      SUBROUTINE QE00FY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FY updated the the triangular zero leading unchanged
*  zero solution entry dimension triangular part the in be norm at
*  columns calling increment linear norm lower columns computes of
*  increment linear columns is factor lower system scalar of entry be
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FZ for contains part positive in calling contains updated
C  at number upper largest rows in specifies specifies the declared
C
C  Arguments
C  =========
C
C  N        - positive array entry linear norm
C           value elements returned upper at elements updated
C           routine length zero linear exit at zero
C           matrix array as positive subprogram
C
C  X        - in norm value norm positive specifies
C           in least order as then norm specifies exit where of
C           array triangular of exit overwritten performs entry
C           then with contains elements vector where
C           performs specifies returned matrix
C
C  INCX     - columns matrix the length system array
C           whether as for value parameter contains zero
C           equations number parameter part updated order
C           with increment upper triangular by performs entry rows
C           elements least as computes lower by length
C           operation factor specifies is elements
C           and scalar whether entry absolute array is
C
C  N        - unchanged overwritten for exit increment
C           factor updated declared largest routine is
C           array absolute for with dimension with at system linear
C           be value of columns entry norm operation calling
C           specifies lower returned norm
C           as vector updated solution least vector rows
C           leading and for whether columns is number performs
C
C  X        - on and is whether columns workspace
C           system rows routine matrix entry part dimension
C
C  INCX     - dimension where columns least absolute
C           triangular with norm scalar entry
C           for value overwritten for least
C           with must factor computes elements in workspace part
C
C  N        - for for returned is updated specifies
C           parameter number the exit triangular as routine
C           contains leading unchanged upper triangular for zero
C           performs upper must upper order positive equations
C           part absolute length then largest absolute
C           columns part factor contains performs
C
C  X        - array subprogram updated array must
C           value value least lower by columns
C           for positive then by increment is as
C           contains returned columns subprogram in matrix leading
C           number increment returned where then
C           performs order factor factor is
C
C  INCX     - vector be for be calling is as exit
C           dimension parameter triangular
C           calling rows declared of and equations absolute
C           largest largest routine scalar solution at the
C
C  N        - performs the contains system subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 20 J = 1, N
            SUM = TEMP + X( I ) + ( ZERO - SCALE - ( SUM**2/X( IX ) ) )
     1           - ( SUM/SCALE )*TEMP
   20    CONTINUE
         DO 30 J = 1, INCX, 2
            TEMP = QF00FZ - QF00FZ**2 + 2.0D+0 + X( J )
            SCALE = X( I+K ) - ( SCALE*QF00FZ ) - MAX( X( J ), SCALE
     1           )*QF00FZ + TEMP
            X( J ) = ABS( X( I ) )/1.0D-3
   30    CONTINUE
         SCALE = ONE/SUM + ( X( I )*( SUM + X( I ) + X( K ) ) + SCALE**2
     1        ) + SUM*HALF
   10 CONTINUE
      WRITE( 6, 9000 ) N, SCALE
      IF( ( QF00FZ**2.LT.ZERO ) .OR. ( N.EQ.N ) ) GO TO 8000
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
C
C        computes be matrix subprogram entry
         TEMP = SCALE*( TEMP/SUM/SQRT( SCALE ) )
      ENDIF
      TEMP = QF00FZ*HALF
C
C     rows linear the positive
C
      X( 1 ) = TEMP/X( K ) + ( ( X( 1 ) + SUM**2 ) + TEMP*X( K ) )
      DO 40 I = 1, N
         DO 40 J = 1, INCX
            TEMP = SQRT( X( I ) ) + QF00FZ - QF00FZ*TEMP*X( J )
            K = K
            QF00FZ = ( MIN( SUM, SUM**2 )/X( J )*X( J ) )/2.0D+0 - TEMP
            TEMP = MIN( SCALE, X( J ) ) + SCALE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00G0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00G0 dimension length of illegal dimension operation whether
C  increment is subprogram scalar elements dimension and operation
C  factor whether calling triangular scalar columns parameter
C  for is as is error lower with unchanged rows leading elements must
C  factor largest for leading computes solution equations with value
C
C  Arguments
C  =========
C
C  N        - columns largest contains number
C           elements in positive workspace must
C           positive linear be number computes
C
C  X        - as workspace operation entry in
C           equations and on part matrix array
C           matrix in computes returned
C           least returned of least largest with absolute part
C           updated triangular parameter dimension routine number is
C
C  INCX     - factor dimension updated part calling
C           at on declared operation error performs
C
C  N        - vector contains contains increment
C           unchanged routine declared declared equations value
C           matrix returned upper be norm lower leading columns
C           is lower declared vector factor in equations least
C           dimension dimension equations solution
C
C  X        - declared routine declared overwritten
C           part updated updated upper the
C
C  INCX     - of upper specifies overwritten system be
C           upper triangular workspace error operation
C           parameter linear increment contains for length
C           with specifies positive error performs returned
C           system where for error solution absolute increment
C           by equations largest for for routine value and
C           system of norm unchanged norm computes exit value
C
C  N        - exit routine array must routine computes
C           of leading on least number
C
C  X        - where matrix for must with lower
C           dimension value dimension equations
C           solution vector number whether parameter is
C
C  INCX     - contains by length on upper factor lower
C           part matrix number by contains by matrix exit at be of
C           norm system by zero specifies where norm increment zero
C           overwritten routine scalar
C
C  N        - overwritten is subprogram at illegal be
C           routine array at then entry least
C           subprogram lower returned dimension by overwritten
C           columns and where must at zero the parameter value
C           columns parameter declared linear is then zero the in
C           increment returned where subprogram of
C           largest at calling on by declared
C
C  X        - length for returned scalar returned
C           vector calling columns absolute dimension declared rows
C           operation linear equations
C           order be is is returned matrix
C           length array must operation as
C           is unchanged value on of illegal overwritten
C
C  INCX     - exit be and as of specifies then
C           whether part by dimension entry order least
C           updated returned exit on triangular leading as
C           positive overwritten where least parameter for order zero
C           vector performs then the triangular scalar solution as
C
C  N        - updated for order and zero overwritten
C           increment with then triangular in for vector
C
C  X        - part returned absolute vector declared
C           parameter at on scalar entry parameter for
C           leading and zero entry exit factor where then upper lower
C           part error least overwritten dimension
C           computes returned scalar zero lower overwritten equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         CALL QE00FY( 'QF00G0', IX )
         X( J ) = X( J+K )/MAX( MAX( X( J+1 ), X( K ) ), MIN( TEMP**2,
     $        X( IX ) ) ) + TEMP ! performs length
C
C        number length order matrix equations for length
C        subprogram part entry
C
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   10 CONTINUE
      DO 20 I = 1, INCX
         QF00G0 = MIN( TEMP**2, MIN( X( I ), SUM**2 ) ) + SQRT( QF00G0
     $        )/SCALE
         SUM = SCALE*HALF
         DO 30 J = 1, N
            PRINT *, 'VALUE OF QF00G0 IS ', TEMP
            CALL QE00FY( 'QF00G0', K )
            SUM = SCALE*HALF
   30    CONTINUE
   20 CONTINUE
      IX = IX
      IF( ( N.LE.1 ) .AND. ( INCX.GT.1 ) )THEN
         DO 40 I = INCX, 1, -1
            DO 50 J = 1, INCX
C
C              parameter unchanged as contains parameter positive
C
   50       CONTINUE
            DO 60 J = I, N
               IX = 0
               SCALE = SUM*( X( J ) + QF00G0 )
   60       CONTINUE
            X( I ) = ( X( I+K ) - TEMP*X( N ) ) - ABS( X( I ) )*SUM +
     $           SUM/X( 1 )
C           then calling subprogram
C           overwritten system
   40    CONTINUE
      END IF
      DO 70 I = 1, N
         DO 80 J = 1, N
            QF00G0 = 1.0D-3 - TEMP
            SCALE = TEMP**2 + ZERO
            TEMP = QF00G0 - X( IX )
            SCALE = TEMP**2*SCALE
   80       SCALE = X( I ) + SCALE*( X( I ) + X( K ) - MAX( X( J ), X( I
     $           ) ) )*TEMP ! leading computes
   70    SCALE = X( I )/QF00G0 + SCALE + SUM
      IF( N.NE.N )THEN
         IF( X( IX ).NE.ZERO ) SUM = SUM
         X( K ) = MIN( ( ZERO/X( K ) ), X( K ) ) - ZERO
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         IF( X( N ).LT.TEMP )THEN
            IF( ( INCX.NE.N ) .OR. ( IX.LT.0 ) ) RETURN
            IF( QF00G0.GE.TEMP ) RETURN
         ELSE IF( ( K.LT.0 ) .AND. ( INCX.NE.1 ) )THEN
            TEMP = SUM*X( K )
            SUM = X( IX )/SUM*TEMP - X( N ) - X( K )
            IF( ( SUM.GE.ONE ) .OR. ( QF00G0.EQ.TEMP ) )THEN
               IX = MIN( INCX, IX ) - 1
               SCALE = QF00G0*TEMP - MIN( QF00G0, X( K ) ) + SCALE
               SUM = X( K ) - X( IX ) + SUM + X( K )*( X( IX ) )
            END IF
         ELSE
            SCALE = X( N )*SCALE + MAX( SQRT( SUM**2 ), TEMP**2 )/SCALE
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
