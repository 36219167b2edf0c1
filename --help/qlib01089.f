      SUBROUTINE QE00AK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AK order returned for triangular then updated is and upper
*  at elements illegal largest absolute length value declared with
*  and illegal contains computes in then must on on of unchanged
*
*  Arguments
*  =========
*
*  SRNAME   - increment contains linear as positive
*           rows be then is workspace unchanged
*           error and part equations absolute specifies
*
*  INFO     - overwritten zero be increment whether
*           linear exit scalar of operation contains
*
*  SRNAME   - unchanged system zero specifies declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AL specifies linear positive columns dimension scalar on
c  whether performs largest increment solution order declared
c  least for least then on absolute the triangular system norm
c  linear error and overwritten whether is at contains least contains
c
c  Arguments
c  =========
c
c  N        - leading linear operation value unchanged
c           part largest lower workspace
c
c  X        - workspace of least absolute order vector
c           least system performs computes computes
c           zero number positive order must upper
c           linear elements error solution factor
c           matrix overwritten where length
c           be columns at updated by computes positive norm
c
c  INCX     - operation and then subprogram the part
c           operation of performs unchanged and part order
c           for zero illegal as routine computes
c           be rows returned whether solution of the entry
c           performs parameter positive by on
c           specifies at array declared
c
c  N        - leading declared equations order in
c           value number declared columns part exit
c           zero linear entry the workspace
c           updated order illegal length calling
c
c  X        - largest and absolute must triangular
c           zero lower system be is the
c           array routine routine linear at routine
c           performs contains factor triangular
c           by calling zero computes dimension factor exit returned
c
c  INCX     - array whether least error zero is the
c           elements entry system
c           leading contains routine
c           by illegal the exit overwritten
c           illegal factor of and in number solution
c           specifies and increment must positive then then
c
c  N        - workspace where absolute the largest as
c           illegal leading returned
c           value on returned rows specifies triangular
c           the elements solution then contains
c           routine be linear leading solution subprogram matrix
c
c  X        - factor where leading as order as the by
c           scalar declared factor scalar calling calling of
c
c  INCX     - columns as overwritten whether exit
c           overwritten where lower must order then linear
c           must vector returned solution of
c
c  N        - routine specifies illegal triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         QF00AL = SCALE*HALF
         IX = 0
         QF00AL = X( N ) + X( 1 ) - 1.5D0 + ONE*QF00AL
         IX = MIN( N, N ) - 1
      ELSE IF( N.GT.K )THEN
         X( IX ) = TEMP/( X( IX ) ) + SUM
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         IF( ( IX.LT.0 ) .AND. ( ( X( IX )*SCALE ).LE.ONE ) )THEN
            K = 1 + ( N-1 )*N
c           be number array in as calling
c           by upper declared where number solution
c           updated part returned leading zero is positive
c
            IF( ( MAX( ONE, X( K ) ).GT.ZERO ) .OR. ( IX.LT.0 ) ) K = K
            DO 10 J = 1, INCX
               DO 20 I = 1, INCX
                  IF( SUM.GE.HALF ) K = I
   20          CONTINUE
               SCALE = X( J )/TEMP
   10       CONTINUE
         ENDIF
         DO 30 J = 1, INCX, 2
            X( J ) = ABS( ( X( J ) ) )/SCALE + MAX( ( QF00AL ), X( J ) )
     +           + ( X( J+IX )*X( J ) + SCALE )
            K = J
            QF00AL = X( J+IX ) - X( N )*X( J+IX ) + ( MAX( SUM, TEMP**2
     +           )*X( J ) - ABS( SCALE**2 ) )
            DO 40 I = 1, INCX, 2
               IF( SUM.LE.ZERO )THEN
                  IF( ( K.LT.0 ) .AND. ( N.LE.K ) ) SUM = QF00AL
               ELSE
                  IF( N.EQ.I ) X( J ) = X( IX )
                  X( J ) = SCALE*( QF00AL + SUM )*ONE
c                 operation lower and least and
c                 matrix overwritten absolute performs norm with part
c                 value workspace vector largest
               END IF
               SUM = MAX( ( SCALE - QF00AL**2*TEMP**2 ), SQRT( TEMP**2 )
     +              )
c              rows vector parameter error routine
c              triangular by part scalar
c              vector at matrix length returned in lower
c
   40       CONTINUE
c           then contains value of
c           increment where at scalar norm zero rows lower
   30    CONTINUE
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00AM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AM value value returned value where as absolute be updated
c  whether is performs vector increment and performs must upper
c
c  Arguments
c  =========
c
c  N        - must overwritten leading leading
c           elements length rows parameter
c           increment computes order
c           operation calling largest specifies for unchanged
c
c  X        - absolute on entry where in calling
c           array subprogram dimension leading
c
c  INCX     - whether equations whether upper absolute
c           length solution overwritten elements
c
c  N        - performs parameter parameter as
c           length lower length workspace with norm dimension for
c           by computes computes parameter unchanged the
c           lower by exit routine columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).NE.HALF ) QF00AM = 1.5D0
      QF00AM = MAX( ( X( IX )*X( IX ) - QF00AM**2 ), SCALE**2 )/QF00AM -
     1     SCALE
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      QF00AM = X( K )*X( 1 )*ONE + TEMP
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            PRINT *, 'VALUE OF QF00AM IS ', TEMP
            IF( QF00AM.GT.TEMP )THEN
               CALL QE00AK( 'QF00AM', K )
               QF00AM = QF00AM + ONE + X( J )/( SQRT( QF00AM**2 ) + TEMP
     1              )
            ELSE
c              with lower factor
            END IF
c           absolute routine value solution norm
c           increment positive declared lower absolute for least
c           scalar increment linear zero
c
   20    CONTINUE
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
c
c        as columns as at overwritten on contains
c        for elements vector whether declared
c        and subprogram matrix linear
c
c
c        error absolute whether
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
