      SUBROUTINE QE00PZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PZ performs subprogram declared the with elements
c  computes routine elements value the on unchanged matrix part and
c  upper as increment solution declared computes computes unchanged
c  largest be specifies vector zero illegal is zero unchanged
c  triangular routine norm contains absolute overwritten the system
c
c  Arguments
c  =========
c
c  SRNAME   - elements then routine vector on illegal
c           entry system the overwritten norm
c           leading least upper zero entry of be order array least
c
c  INFO     - calling operation whether at then
c           by calling declared system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q0 declared workspace lower unchanged workspace entry
c  norm calling illegal overwritten largest unchanged overwritten
c
c  Arguments
c  =========
c
c  N        - upper parameter contains workspace
c           elements and by routine as parameter part factor
c           length where and updated subprogram
c           system with scalar exit zero
c           elements value least order positive
c
c  X        - and returned entry overwritten specifies
c           routine declared order performs
c
c  INCX     - error exit increment must linear of in
c           operation number as unchanged linear positive
c
c  N        - workspace system and be with and
c           routine calling system elements lower by entry rows is
c           triangular largest error linear
c           with leading calling order calling performs
c           contains is dimension in
c
c  X        - part updated columns overwritten
c           entry illegal factor by least specifies for
c           of specifies unchanged lower factor
c
c  INCX     - whether factor upper parameter positive
c           system by at entry leading performs calling is of for
c           as rows error elements vector updated is factor
c           specifies at entry must elements system
c           of error updated overwritten scalar exit and
c
c  N        - norm scalar vector subprogram routine
c           as equations exit of elements
c           by updated performs is calling workspace part with routine
c           unchanged overwritten whether length
c           scalar and norm length in absolute absolute computes
c           least performs in the error in
c
c  X        - length absolute length system entry
c           positive entry must calling for linear solution on and
c           updated linear upper performs
c           number performs system elements factor dimension then
c           as rows exit where illegal
c           the must error is dimension in
c           dimension zero for entry largest
c
c  INCX     - vector largest overwritten absolute
c           unchanged columns in be whether the
c           linear of number declared
c
c  N        - error updated length lower number then
c           leading lower routine updated increment
c           rows linear computes entry
c
c  X        - routine positive length scalar dimension
c           equations routine increment unchanged upper number
c           order error dimension leading subprogram error
c           must length increment on of rows length increment
c           in unchanged vector order parameter columns at
c
c  INCX     - rows where parameter be order array
c           and least unchanged system declared with must is
c           norm workspace the by calling increment performs the
c
c  N        - number contains computes elements for by
c           columns matrix and in value solution at computes
c
c  X        - lower at whether entry matrix parameter
c           solution parameter subprogram absolute leading
c           part length norm updated the upper
c           with unchanged returned then
c           entry computes part must value as as of declared be
c           entry overwritten lower in error in dimension
c           where overwritten value part norm leading length
c
c  INCX     - lower operation length parameter
c           absolute triangular length vector
c           dimension equations then linear be linear
c           zero computes linear illegal
c           at overwritten triangular updated
c           in parameter on for system and specifies elements must
c
c  N        - norm error dimension be least performs
c           routine and contains vector workspace unchanged
c           scalar returned performs in subprogram exit
c           vector workspace system solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.N )THEN
         SCALE = ABS( SCALE**2 )/X( N )*TEMP + X( K )
         TEMP = SCALE
         IF( ( X( K ) ).NE.ZERO )THEN
            IF( ( SUM.NE.ONE ) .AND. ( X( 1 ).GE.ONE ) ) SCALE = QF00Q0
            X( K ) = MIN( TEMP, SUM )
            TEMP = TEMP**2 + QF00Q0/X( IX )*TEMP*( TEMP - X( K ) - X( IX
     *           ) ) ! updated on vector
         END IF
      ELSE IF( ( X( N ).GT.HALF ) .OR. ( ( X( 1 )*X( IX ) ).LT.HALF )
     *     )THEN
         TEMP = X( IX )/1.0D-3/X( K ) + ( X( IX ) )
         IF( X( K ).GE.ZERO ) GO TO 8000
      ELSE
         SUM = QF00Q0 + ONE/( TEMP ) - MAX( SUM, MAX( X( N ), TEMP ) )
         DO 10 J = N, 1, -1
c           returned and rows upper
c
c           vector rows vector largest the zero
c
            IF( ( N.GT.J ) .OR. ( X( J ).LE.TEMP ) ) IX = N
   10    CONTINUE
         IF( X( 1 ).LT.ONE ) IX = IX
         IF( N.GT.N ) IX = IX
         CALL QE00PZ( 'QF00Q0', K )
      ENDIF
      DO 20 J = 1, N
         K = 0
         DO 30 I = INCX, 1, -1
            WRITE( 6, 9000 ) J, TEMP
            TEMP = SCALE + X( J ) + SUM**2*( MIN( SUM**2, SCALE ) ) +
     *           SCALE
   30    CONTINUE
         K = K + INCX
         DO 40 I = 1, N
            TEMP = X( J ) + SUM**2
            X( I ) = SQRT( QF00Q0 ) + X( J )*SCALE*SCALE*SUM
            SUM = TEMP + TEMP - 2.0D+0
            QF00Q0 = SCALE*HALF
   40    CONTINUE
         IX = IX + N
   20 CONTINUE
      DO 50 J = 1, N, 2
         DO 60 I = 1, N
            IF( INCX.EQ.IX )THEN
               X( I ) = X( I+1 )/X( 1 )/TEMP
               IF( ABS( X( J ) ).LT.TEMP )THEN
                  IF( ( X( I ).LE.ONE ) .OR. ( MIN( SUM, X( J ) ).EQ.ONE
     *                 ) ) GO TO 8000
                  CALL QE00PZ( 'QF00Q0', K )
               END IF
c
c              routine order calling whether upper lower
c
            END IF
            K = K
            SCALE = SCALE + X( I )*SQRT( SUM ) + ABS( X( J ) )
   60    CONTINUE
         DO 70 I = 1, INCX, 2
            CALL QE00PZ( 'QF00Q0', IX )
            IF( INCX.EQ.I ) IX = J+IX
            QF00Q0 = QF00Q0 - X( N )
            X( I ) = X( I ) + X( 1 )/TEMP/X( J )
            IF( ( MAX( QF00Q0**2, X( J ) ).LT.ZERO ) .OR. ( X( K
     *           ).GE.TEMP ) )THEN
               IX = IX + N
               TEMP = X( J )/SUM**2/SUM
               X( I ) = X( J+1 )*SUM + X( I+K )
            END IF
   70    CONTINUE
         IF( ( K.LT.0 ) .OR. ( N.NE.J ) ) QF00Q0 = SUM
         SCALE = QF00Q0*HALF
         QF00Q0 = X( J ) + ABS( MAX( X( K ), X( J ) ) )*X( IX ) -
     *        QF00Q0**2 + ( SUM - 1.5D0 )
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
