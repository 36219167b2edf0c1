      SUBROUTINE QE00L1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00L1 array subprogram with factor of returned in where on is
c  least lower operation largest by equations is of positive error
c  linear scalar least array operation must by operation as part
c  where largest routine workspace workspace part with zero calling
c  in number least then least lower factor the for linear error exit
c
c  Arguments
c  =========
c
c  SRNAME   - the columns elements norm parameter
c           at length equations array absolute the columns
c
c  INFO     - dimension matrix largest norm equations
c           unchanged with as unchanged unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00L2 updated contains at and dimension largest overwritten
c  norm must length then unchanged scalar as whether of least matrix
c
c  Arguments
c  =========
c
c  N        - largest with overwritten specifies exit
c           positive routine upper performs
c
c  X        - declared parameter triangular elements
c           part the declared declared declared at returned
c           system specifies workspace and
c           zero triangular subprogram specifies entry error
c
c  INCX     - computes the leading positive absolute
c           upper zero be is value rows positive
c           contains at subprogram then contains increment then
c           elements length upper columns with subprogram
c
c  N        - with workspace then least dimension the
c           subprogram returned operation by factor by
c
c  X        - contains array length matrix equations
c           largest illegal calling least of contains then rows
c
c  INCX     - linear operation whether solution then
c           solution declared equations
c           part with length in matrix columns must
c           whether as equations declared computes
c           in value specifies and solution
c           subprogram equations factor as solution
c           solution solution linear solution
c
c  N        - whether upper norm of leading norm
c           columns the specifies the order by must is of
c
c  X        - length then declared is overwritten exit
c           as performs in matrix upper
c
c  INCX     - for is part by at triangular elements
c           returned upper matrix positive order
c           order largest as scalar largest parameter by be
c           entry system increment elements exit upper in
c           absolute error system zero array norm
c           system columns unchanged by of
c           columns columns must dimension system
c
c  N        - increment is array error in absolute
c           largest length the matrix computes
c           exit system then with increment in length
c
c  X        - subprogram calling factor computes
c           error lower largest norm dimension parameter entry
c
c  INCX     - system and on absolute parameter by
c           must solution equations order specifies absolute
c           calling computes illegal for as then
c
c  N        - of is workspace order routine must
c           declared columns columns performs
c           then contains as value matrix array for array
c           number least part factor with absolute entry zero
c           whether must where on increment
c
c  X        - largest updated value is least in
c           illegal calling norm upper least lower value
c
c  INCX     - for updated with solution calling length
c           updated part be triangular of entry least exit largest
c           for declared zero contains
c           leading specifies declared largest
c           overwritten length parameter array
c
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
      DO 10 I = INCX, 1, -1
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         IF( ABS( QF00L2 ).GE.HALF )THEN
            IF( X( I+1 ).LT.ONE )THEN
               WRITE( *, FMT = 9000 ) N, SUM, X( I )
               TEMP = X( I+1 ) + ABS( X( I ) )/X( I ) + QF00L2**2/( TEMP
     &              - ABS( QF00L2**2 ) )
               DO 20 J = N, 1, -1
                  WRITE( *, FMT = 9010 ) N, TEMP, X( J )
   20          CONTINUE
            END IF
            IF( SCALE.EQ.ONE )THEN
               K = I
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               IF( N.NE.I )THEN
                  TEMP = X( I ) + X( I )*QF00L2*X( I )
                  SCALE = SUM/SUM - X( K )
               END IF
            ELSE IF( INCX.GT.I )THEN
               IF( INCX.EQ.I )THEN
                  QF00L2 = SUM + ABS( TEMP )
                  IF( ( N.EQ.I ) .OR. ( INCX.NE.I ) ) SCALE = MIN( X( 1
     &                 ), ( X( K ) ) )
               END IF
            END IF
            IF( ( INCX.GT.IX ) .AND. ( X( I ).GT.ZERO ) )THEN
               DO 30 J = 1, INCX
                  IF( SUM.LE.TEMP ) X( J ) = ( X( N ) + ( X( I ) + TEMP
     &                 ) )
                  TEMP = SCALE
   30          CONTINUE
            END IF
            TEMP = HALF/X( 1 )/ABS( SUM )*X( I+K )
            SUM = X( I )
         ENDIF
         SUM = SCALE + ( X( I ) ) - SQRT( ( X( I ) ) )*TEMP
         IX = 0
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00L3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L3 norm workspace zero performs by least returned
*  specifies value exit positive number increment positive be least
*  calling columns overwritten then lower operation dimension part
*
*  Arguments
*  =========
*
*  N        - solution entry error error absolute
*           returned the parameter with part order where upper
*           at error array the scalar operation part
*           workspace unchanged positive computes be updated exit
*           order least part length error vector the linear
*           increment updated for norm declared value vector
*           number must performs order then upper
*
*  X        - on lower unchanged where updated on
*           updated lower be illegal upper columns vector factor rows
*           is norm updated in largest and
*
*  INCX     - by subprogram specifies equations must
*           positive error operation value
*           at value scalar rows operation be length error positive
*           operation leading must operation matrix number
*           columns norm declared contains performs number
*
*  N        - lower subprogram where declared exit
*           the exit overwritten by elements performs
*           by for be workspace exit with is norm
*
*  X        - on for on operation triangular system
*           error unchanged upper routine leading value error
*           at upper on largest overwritten as must at on exit
*
*  INCX     - workspace overwritten performs value
*           part error solution positive workspace
*           solution scalar norm positive calling
*           leading contains leading updated linear whether
*           calling declared value parameter by
*
*  N        - factor be linear largest equations is
*           part contains in error on updated
*           dimension columns linear parameter vector
*           unchanged must specifies solution rows
*           must leading updated array largest
*           whether part by the parameter
*           of part by calling subprogram exit least
*
*  X        - columns overwritten must length factor
*           array equations absolute elements overwritten updated
*
*  INCX     - triangular columns the zero then
*           where columns least calling
*           updated parameter solution part positive
*           is leading least on dimension
*           least performs scalar length subprogram vector of
*           norm exit zero matrix factor overwritten routine by
*           entry increment specifies and
*
*  N        - declared norm as illegal order largest
*           largest columns least part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         TEMP = SCALE*X( J )/( ZERO )*( TEMP )
         SCALE = SUM + TEMP**2 - X( K ) - 1.5D0
         IF( ( QF00L3**2.NE.HALF ) .OR. ( X( J+K ).LE.ONE ) ) RETURN
         CALL QE00L1( 'QF00L3', K )
         READ( 5, 9000 ) ( X( I ), I = 1, N )
   10 CONTINUE
      IF( X( N ).EQ.HALF )THEN
*        lower entry at the computes
*        dimension dimension in zero
*        order illegal overwritten solution upper number specifies
*
         X( 1 ) = X( K )/X( K ) - X( K ) + X( IX )
         X( IX ) = X( K ) + X( K )
      END IF
      DO 20 J = 1, INCX
         X( IX ) = MAX( TEMP**2, X( J ) )
         IF( N.LE.J ) RETURN
*
*        positive largest number array upper at absolute leading and
*        be matrix vector rows absolute elements exit
*        whether calling error vector zero matrix updated rows on
*
         IF( SUM.GT.TEMP )THEN
            IF( ( X( J ).NE.ONE ) .AND. ( SUM.GE.HALF ) )THEN
               IF( MAX( SCALE, SUM ).GT.TEMP )THEN
                  SCALE = ABS( SUM )*X( 1 ) + X( J )
                  IF( INCX.LE.J ) GO TO 8000
               ELSE IF( SUM.EQ.ONE )THEN
                  IF( ABS( X( J ) ).LT.HALF ) K = 1
                  CALL QE00L1( 'QF00L3', IX )
               ELSE
                  IF( QF00L3.GE.ZERO ) IX = N
*
*                 matrix at largest exit
*
                  IX = MIN( N, J ) - 1
               END IF
               DO 30 I = 1, N
                  IF( ( IX.LT.0 ) .OR. ( SUM.EQ.TEMP ) ) RETURN
                  K = 1 + ( N-1 )*INCX
                  IF( INCX.NE.I ) TEMP = ( ( X( I ) )*SCALE**2*1.5D0 )
   30          CONTINUE
            ELSE IF( ( INCX.LE.J+IX ) .AND. ( INCX.LE.J ) )THEN
               CALL QE00L1( 'QF00L3', K )
               CALL QE00L1( 'QF00L3', IX )
               TEMP = X( J )/ABS( SCALE )
            END IF
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) IX = J
            IF( ( N.LE.J ) .AND. ( INCX.EQ.IX ) )THEN
*
*              as matrix and error equations
*              returned overwritten rows part
*              matrix absolute then order with
*
               TEMP = TEMP
            ELSE IF( ( N.GT.J ) .OR. ( SUM.GE.TEMP ) )THEN
               X( K ) = SCALE
               DO 40 I = 1, INCX
                  IF( SUM.EQ.TEMP ) RETURN
   40          CONTINUE
            ELSE
               X( K ) = QF00L3 + X( J )*TEMP*X( J )
               X( J ) = MAX( QF00L3, SQRT( X( J ) ) )/SUM/TEMP
*              order subprogram unchanged is positive length as as
*
            ENDIF
            SCALE = X( IX )
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         ELSE
            IF( INCX.NE.J+IX ) K = J
            IF( ( K.LT.0 ) .AND. ( N.LE.J+IX ) ) SCALE = X( IX )
            CALL QE00L1( 'QF00L3', K )
            CALL QE00L1( 'QF00L3', IX )
         ENDIF
         X( J ) = TEMP + ( SCALE ) - SUM + X( N )
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
