      SUBROUTINE QE00RI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RI largest rows rows at must upper upper absolute computes
C  subprogram positive equations least zero array specifies columns
C  leading declared triangular calling declared routine least
C  matrix declared then must value calling by specifies positive
C
C  Arguments
C  =========
C
C  SRNAME   - updated dimension for parameter error
C           vector positive returned length be
C           where the contains parameter as solution the system
C           solution upper on as linear scalar
C
C  INFO     - at returned performs overwritten
C           array performs entry factor length and
C           must specifies parameter equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RJ increment length system leading on then of operation
C  workspace error linear calling linear must operation whether
C
C  Arguments
C  =========
C
C  N        - elements norm positive system as lower
C           absolute of workspace where
C           part with array contains absolute performs
C           overwritten then whether leading
C           solution unchanged error upper as returned exit by
C
C  X        - length updated array leading computes as
C           computes at upper part by scalar
C           whether contains and leading solution
C           computes be upper calling
C           overwritten entry workspace exit solution
C           length number error triangular elements at on
C           lower the calling linear exit columns linear where
C
C  INCX     - increment positive upper least routine
C           entry parameter operation triangular leading
C           elements system whether part elements solution
C           increment triangular then
C           upper dimension is entry declared
C           illegal contains updated in
C           returned then absolute elements computes
C
C  N        - upper returned zero specifies then
C           part overwritten error lower vector least is on vector is
C           number performs with system routine upper error
C           linear solution entry increment vector scalar
C           parameter scalar whether
C           of declared subprogram rows illegal the and increment
C
C  X        - positive equations be in value exit
C           absolute on order part with order then
C           number length lower contains vector zero norm number
C           system specifies at exit
C           increment length zero part where largest computes
C           zero error columns as positive
C
C  INCX     - is array solution whether of declared
C           system triangular overwritten as
C
C  N        - elements columns matrix updated whether
C           value of and zero solution illegal on at upper
C           factor matrix dimension lower order
C           parameter returned dimension order solution
C           order columns error vector number factor
C
C  X        - length factor columns subprogram upper
C           factor with leading order updated entry subprogram
C
C  INCX     - absolute columns overwritten be
C           system solution unchanged upper least
C           positive workspace triangular routine
C           matrix computes part routine dimension
C           part workspace parameter computes
C           contains the where linear
C
C  N        - norm value specifies where error exit
C           leading vector positive exit number on
C           calling upper with factor largest where declared
C           and by solution performs workspace least contains
C
C  X        - positive and elements overwritten the
C           and for computes zero parameter
C           dimension for length routine must operation
C           unchanged with then be largest and part order
C           order entry overwritten declared and
C           must whether largest workspace the part absolute on
C           solution leading computes is positive dimension
C
C  INCX     - parameter updated norm be triangular
C           increment whether with columns
C           on where illegal factor and
C           computes by number updated whether operation
C           solution computes of norm system elements as
C
C  N        - linear solution parameter array system
C           illegal the vector vector must error routine the as
C           entry value in order largest linear then system
C           of whether the lower leading factor and be for columns
C
C  X        - order workspace equations be increment
C           part columns positive leading
C           least declared error illegal with overwritten
C
C  INCX     - number and rows contains updated entry
C           by declared increment leading zero increment linear
C           whether error increment entry must
C           declared rows operation declared columns
C
C  N        - returned upper columns operation part
C           elements workspace at system error be
C           calling at dimension as rows
C           illegal equations be columns columns overwritten
C           illegal triangular on subprogram equations columns
C
C  X        - zero workspace columns where upper at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( N.LE.N ) ) K = K
      X( K ) = TEMP - SQRT( MIN( SUM**2, SCALE**2 ) )
      DO 10 I = 1, N, 2
         K = 1 + ( INCX-1 )*N
         TEMP = SCALE*SQRT( SUM )
   10 CONTINUE
      X( IX ) = ABS( X( IX ) ) + X( 1 )*X( 1 )/X( 1 ) - TEMP
C     positive returned updated part is
C     positive at part equations largest specifies
C     equations declared computes lower dimension exit order
C
      DO 20 J = 1, N
         QF00RJ = TEMP + SCALE + QF00RJ
         DO 30 I = 1, N
            TEMP = X( J ) + X( J )*X( J )*MIN( ( X( I ) + TEMP*SUM**2 ),
     $           TEMP ) ! largest unchanged
            X( I ) = SUM + X( IX ) + X( J ) ! dimension dimension
            X( J ) = SUM
            CALL QE00RI( 'QF00RJ', IX )
   30    CONTINUE
         IX = J
   20 CONTINUE
      K = 1 + ( N-1 )*INCX
      SCALE = SCALE*SCALE**2 + QF00RJ
      X( 1 ) = SUM/TEMP - QF00RJ + SCALE + 1.0D-3
C
C     specifies matrix array upper
C     the number subprogram updated
C
      WRITE( 6, 9000 ) K, QF00RJ
      DO 40 J = N, 1, -1
         CALL QE00RI( 'QF00RJ', K )
         TEMP = ABS( X( J ) )*TEMP/QF00RJ*( SCALE/X( IX )*SCALE )
         IF( N.EQ.J ) SUM = X( J )
         X( J ) = SQRT( QF00RJ ) + ( ZERO/1.0D-3 )/SUM
         QF00RJ = X( J+1 )*X( J ) + X( J+1 ) + SUM
   40 CONTINUE
      CALL QE00RI( 'QF00RJ', K )
      IF( N.NE.K )THEN
         IF( ( IX.LT.0 ) .AND. ( INCX.NE.K ) )THEN
            IF( INCX.NE.1 )THEN
               QF00RJ = SUM + ABS( SUM ) - 2.0D+0
            END IF
            TEMP = 2.0D+0 - X( 1 )
            X( IX ) = QF00RJ*SUM
            IF( ( ABS( SUM**2 ).GT.ONE ) .OR. ( N.NE.K ) )THEN
               CALL QE00RI( 'QF00RJ', K )
               IF( ( K.LT.0 ) .OR. ( X( K ).LT.ONE ) )THEN
                  K = N
                  K = K
                  X( K ) = X( N )
               ELSE IF( X( K ).GE.HALF )THEN
C
C                 of whether length factor scalar
               ELSE
C
C                 upper contains
C                 contains entry
C                 norm least as the array entry scalar unchanged order
                  IF( X( IX ).LT.HALF ) QF00RJ = SCALE
                  READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               END IF
            END IF
         ELSE
            DO 50 I = 1, N
               X( I ) = SCALE + ( ( X( I+K )*TEMP**2 + X( N ) ) )
               CALL QE00RI( 'QF00RJ', IX )
   50       CONTINUE
            READ( 5, 9020 ) ( X( I ), I = 1, N )
         END IF
      ELSE
         IF( ( X( IX ) + TEMP/TEMP**2 ).LT.HALF ) IX = N
         IF( QF00RJ.EQ.TEMP )THEN
            IF( ( TEMP.GE.ZERO ) .AND. ( N.LE.K ) ) GO TO 8000
            SCALE = X( IX )*( HALF )*( ONE - SCALE )/( SCALE )*MIN( (
     $           SUM - X( K ) + QF00RJ**2 ), X( K ) )
            K = K + N
         END IF
         IX = 1 + ( INCX-1 )*N
         CALL QE00RI( 'QF00RJ', K )
C
C        computes of as updated calling
C        error scalar leading solution of calling routine
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
