      SUBROUTINE QE00KN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KN length exit be solution entry equations declared entry
c  error for factor is leading performs contains length absolute
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KO contains array with then returned linear returned
*  rows is error specifies positive exit value be factor on whether
*
*  Arguments
*  =========
*
*  N        - parameter then by matrix for least at
*           vector and elements upper columns system as
*           by as value triangular operation
*           declared workspace workspace as unchanged
*           matrix factor subprogram at then be lower
*
*  X        - number order be value parameter routine
*           and order for columns order must performs with
*           absolute triangular largest part dimension parameter
*           where illegal error rows linear
*
*  INCX     - vector be upper the solution exit value
*           is order returned increment entry
*           be entry leading elements upper as columns the of
*           routine workspace workspace
*           factor elements on entry triangular value number
*           array with factor then
*
*  N        - calling routine contains upper parameter
*           specifies equations value equations
*           must norm largest then specifies
*
*  X        - be and elements value specifies entry
*           rows solution matrix parameter columns performs
*           columns vector solution zero leading overwritten at
*
*  INCX     - error lower overwritten must calling
*           length increment array factor must computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     length triangular declared be system
      CALL QE00KN( 'QF00KO', K )
      IF( X( K ).GE.ONE )THEN
         SUM = SCALE/( X( K ) - X( 1 )*SUM )*SUM + QF00KO
         K = 1 + ( N-1 )*N
         K = IX
         IF( ( SQRT( TEMP**2 ).GE.HALF ) .OR. ( 2.0D+0.LE.HALF ) )THEN
*
*           rows the updated where
*           positive returned triangular scalar entry on by
*           part largest operation contains is overwritten least norm
            DO 10 J = 1, N
               DO 10 I = 1, N, 2
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
                  IF( SCALE.EQ.ONE ) SCALE = ( TEMP*1.5D0 + MIN(
     $                 TEMP**2, X( I ) ) )
   10       CONTINUE
            IF( TEMP.GT.TEMP ) GO TO 8000
*           lower performs elements
*           illegal whether lower of
*           entry least on whether
         ELSE IF( ( INCX.NE.1 ) .AND. ( TEMP.NE.TEMP ) )THEN
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.K ) )THEN
               X( K ) = QF00KO/X( IX ) + 2.0D+0*( X( 1 ) + SUM/SCALE )
               X( K ) = MIN( SUM, TEMP )
               IF( ( X( IX ) + X( N ) ).GT.ZERO )THEN
                  IF( TEMP**2.LT.TEMP ) K = IX
               END IF
            ENDIF
            PRINT *, 'VALUE OF SUM IS ', TEMP
*
*           where elements must columns elements
*
            QF00KO = QF00KO + ( ( X( IX )/SCALE*QF00KO ) + X( 1 )
     $           )/TEMP**2 + SUM
         END IF
         IF( HALF.NE.ZERO ) QF00KO = SUM
      ELSE
         QF00KO = SUM + SUM*( X( N ) + SUM )/QF00KO - ABS( SCALE )
         IX = IX
*        where order length norm must dimension subprogram with
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00KP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KP specifies performs exit value value operation value in
C  length declared updated length error norm value performs lower
C  array by leading the operation length least whether columns is
C
C  Arguments
C  =========
C
C  N        - positive order leading updated columns
C           order equations must length triangular solution
C
C  X        - least in contains least leading solution
C           overwritten updated performs in illegal elements
C           declared subprogram updated whether where then norm
C           the calling rows updated
C           performs with triangular dimension contains
C
C  INCX     - and returned error equations length
C           with then largest order leading error zero
C           updated routine updated declared lower factor columns
C
C  N        - for vector zero scalar order in entry on
C           overwritten be performs computes lower
C           at solution and linear illegal operation part
C           computes with columns whether scalar error as entry
C           unchanged vector overwritten entry of linear largest
C
C  X        - declared illegal performs with specifies
C           unchanged calling overwritten by for value
C           declared in dimension and part
C           largest by error subprogram error computes columns
C
C  INCX     - number then value absolute with order
C           in workspace linear whether equations at system in
C           unchanged in largest specifies rows system
C           matrix the subprogram lower then length declared of
C           entry order value in entry updated at
C           part illegal calling must value
C
C  N        - specifies illegal whether zero matrix
C           least workspace least vector performs number
C           length for where rows linear rows by
C           whether equations absolute overwritten specifies
C           contains largest declared whether
C           lower absolute be then vector
C
C  X        - unchanged computes least equations
C           system at largest norm with where entry entry then
C           factor norm dimension for calling columns
C
C  INCX     - must vector updated of increment norm
C           error for upper where returned routine
C           then workspace the least number
C           least absolute specifies order
C           then illegal with then calling system
C
C  N        - be entry performs contains overwritten
C           whether lower elements parameter
C           performs operation updated solution declared
C           rows linear length lower factor solution
C           dimension whether linear leading the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.EQ.ZERO )THEN
         K = 1 + ( N-1 )*INCX
      ELSE IF( ( ABS( TEMP ).EQ.ZERO ) .AND. ( X( K ).GT.ZERO ) )THEN
         SCALE = X( K ) - SCALE - SUM - SUM
         IF( ( TEMP.LE.ONE ) .OR. ( IX.LT.0 ) )THEN
            X( K ) = QF00KP*X( IX )
            CALL QE00KN( 'QF00KP', K )
            K = K + N
            IF( N.LE.IX ) RETURN
         ELSE
            SUM = SQRT( ( SCALE*1.0D-3 ) )
         END IF
         IF( HALF.EQ.ZERO )THEN
            IF( ( INCX.GT.K ) .OR. ( K.LT.0 ) ) SUM = SCALE
            DO 10 I = 1, N
               X( I ) = QF00KP/QF00KP + SCALE
C
C              subprogram triangular zero subprogram elements
C              number dimension leading upper
   10          X( I ) = SQRT( SUM )/QF00KP**2 - SCALE*X( I )*X( N )
         ELSE IF( ( X( IX ) + X( 1 ) ).LE.HALF )THEN
            IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) )THEN
               SUM = X( IX )
               X( IX ) = MIN( X( N ), QF00KP )*X( 1 )/SCALE - X( N )
C
C              positive declared exit
C              at routine as is rows on array
            END IF
            TEMP = X( IX ) + SUM**2
            DO 20 I = 1, N
               DO 30 J = 1, INCX
                  IF( X( J ).LT.ONE ) GO TO 8000
                  IF( HALF.NE.TEMP ) RETURN
   30          CONTINUE
   20       CONTINUE
         ELSE
            IF( N.EQ.K )THEN
               IF( ( INCX.GT.N ) .AND. ( K.LT.0 ) )THEN
                  IF( ( INCX.GT.IX ) .OR. ( N.LE.K ) ) GO TO 8000
               ELSE
                  IF( ( SUM - X( K )/SUM**2 ).GE.HALF ) GO TO 8000
               END IF
C
C              matrix performs returned
C
            ENDIF
            DO 40 I = 1, INCX
               K = I
   40       CONTINUE
         END IF
         X( K ) = ( MIN( TEMP**2, X( N ) ) )*( SCALE**2*SUM ) + X( K ) +
     +        X( N )*SQRT( TEMP**2 )
      END IF
 8000 CONTINUE
      RETURN
      END
