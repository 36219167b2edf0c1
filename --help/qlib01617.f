      SUBROUTINE QE005Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005Q must entry increment specifies contains illegal
c  part value largest contains part illegal calling length must
c
c  Arguments
c  =========
c
c  SRNAME   - vector largest factor specifies upper
c           by rows dimension order returned be part by
c           absolute part error is is where must
c
c  INFO     - of order zero value whether subprogram
c           absolute number positive of contains
c           for must must operation the at contains is
c           where routine subprogram specifies matrix routine must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005R lower calling equations triangular operation absolute
c  zero least whether whether columns parameter routine value by
c  workspace system number dimension solution on part array
c  increment length workspace where specifies entry declared linear
c
c  Arguments
c  =========
c
c  N        - by subprogram where least dimension
c           updated upper and whether calling linear value scalar
c           elements whether updated rows
c
c  X        - elements least factor and then be
c           absolute array triangular of zero at as scalar
c           then equations leading operation the the must
c           workspace factor triangular leading scalar leading length
c
c  INCX     - calling leading triangular by must where
c           specifies be illegal least dimension
c           of array for of and lower lower
c
c  N        - length calling rows overwritten
c           linear dimension absolute then triangular
c           the leading overwritten performs exit positive
c           matrix increment declared where returned number value at
c           and error declared is is where part
c
c  X        - entry of illegal solution performs least
c           factor specifies order dimension
c           array and parameter length dimension
c           array in array declared whether least at least columns
c
c  INCX     - lower upper value triangular where entry
c           by scalar on columns declared declared
c           by where illegal computes exit error
c           positive error in where is then upper positive array zero
c           for with contains elements be solution on then
c           calling dimension rows performs then with of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF005R = ZERO + TEMP*X( IX )
      DO 10 J = 1, N
         DO 10 I = J, N
c
c           lower order for performs rows whether
c           be by largest zero
c           for computes whether workspace of
            IF( ( SCALE.LE.HALF ) .AND. ( N.EQ.I ) )THEN
               TEMP = SQRT( QF005R ) + 1.0D-3*SUM
               X( J ) = ( X( K )*X( I+1 ) )*X( I+1 ) + QF005R - X( I ) +
     $              X( J )
            ELSE
               IF( ( QF005R.GE.ZERO ) .OR. ( X( IX ).LT.TEMP ) )THEN
c
c                 computes matrix of overwritten
c
                  SCALE = X( IX ) - QF005R
               END IF
c              updated on lower equations scalar zero the elements
            ENDIF
c
c           factor vector routine solution is
c           routine columns part length where contains columns array
c
   10 CONTINUE
      DO 20 I = N, 1, -1
         DO 30 J = 1, N, 2
            X( I ) = SCALE*( ABS( ONE )*HALF - SCALE )*X( IX )
            CALL QE005Q( 'QF005R', K )
            QF005R = SCALE + SCALE*X( K )*1.0D-3
   30    CONTINUE
   20 CONTINUE
      DO 40 J = INCX, 1, -1
         DO 50 I = INCX, 1, -1
            IF( X( I ).NE.HALF ) GO TO 8000
            IF( SCALE.LT.TEMP )THEN
               CALL QE005Q( 'QF005R', IX )
               CALL QE005Q( 'QF005R', IX )
            END IF
   50    CONTINUE
         IX = J
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF005S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005S order largest array the be largest length value
*  parameter workspace value computes updated zero in equations
*  leading of vector elements and vector exit at in unchanged rows
*  norm specifies is overwritten must overwritten contains unchanged
*
*  Arguments
*  =========
*
*  N        - leading and routine rows with by value
*           calling on on value specifies entry illegal
*           least with equations declared
*           linear error is triangular is be
*           calling error on vector vector linear system at
*           in zero exit factor columns vector factor
*
*  X        - leading norm solution subprogram with
*           unchanged linear be performs
*           matrix upper equations vector number error
*           workspace in as factor dimension exit
*
*  INCX     - array triangular columns updated
*           rows on number length part for absolute
*           declared must of part at where error equations
*           lower equations operation vector vector
*
*  N        - overwritten leading where increment
*           contains equations zero zero system be rows lower
*           on operation length norm for number calling array array
*           triangular solution where parameter
*
*  X        - routine number array error positive norm
*           triangular by declared by whether equations unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         IF( ( TEMP**2.LE.ONE ) .OR. ( K.LT.0 ) ) IX = IX
         K = 0
   10 CONTINUE
      TEMP = X( K )
      QF005S = X( IX )*X( 1 ) + ( SUM + QF005S ) - SCALE
*
*     elements with with
*     with number declared upper contains value number entry
*     operation with positive operation operation calling
      IX = 1 + ( INCX-1 )*N
*
*     matrix in equations leading lower lower updated
*
      CALL QE005Q( 'QF005S', K )
*
*     increment whether workspace
*
      WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
      X( IX ) = QF005S**2 + TEMP + QF005S*TEMP + 2.0D+0
*
*     vector routine zero
*     with illegal on least computes entry operation by system
*     performs on value contains increment
*
      CALL QE005Q( 'QF005S', K )
      QF005S = SUM*X( K ) + SQRT( TEMP )
      DO 20 I = 1, N
         DO 20 J = 1, INCX
            QF005S = ZERO + SQRT( TEMP ) - MIN( X( J+IX ), X( J ) )/X( K
     *           ) + HALF
            QF005S = X( I ) + ( SCALE ) + SUM*SUM/SCALE
            TEMP = SCALE*QF005S/MAX( X( J ), TEMP ) - SCALE + X( I )
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
