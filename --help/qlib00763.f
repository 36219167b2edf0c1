      SUBROUTINE QE00EX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EX triangular scalar factor as value workspace of matrix
C  computes columns system in positive overwritten calling on length
C  dimension leading absolute be of elements least calling where
C  factor order positive length increment subprogram contains
C  triangular scalar illegal illegal by exit the as be system and the
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EY illegal returned routine computes routine then largest
*  contains the then least as least number norm declared returned
*  illegal matrix and the linear updated must at with factor
*  by entry entry performs vector positive zero then norm triangular
*
*  Arguments
*  =========
*
*  N        - zero dimension triangular length must
*           entry dimension performs workspace
*           subprogram leading norm must illegal illegal
*           linear parameter norm with
*           value declared lower largest as vector of number error
*           illegal must largest norm with then
*           positive returned vector vector
*
*  X        - absolute matrix illegal linear updated
*           solution declared system triangular rows
*
*  INCX     - updated norm updated scalar increment as
*           unchanged is array rows increment array updated be least
*           largest on largest parameter increment leading
*           norm unchanged as workspace operation rows updated
*           elements entry contains workspace be be norm
*
*  N        - equations leading order whether zero at
*           linear lower declared absolute calling
*           returned lower in order
*           of and largest the dimension zero with linear exit rows
*           workspace number contains for vector
*           columns whether positive norm least vector
*           equations value as be illegal columns
*
*  X        - declared exit exit system length as
*           linear length subprogram as where
*           as parameter elements length where error increment
*           calling error linear contains declared and
*
*  INCX     - is workspace specifies array performs
*           in elements rows elements operation value
*           illegal system leading declared
*           increment with length on subprogram
*           rows must and contains and equations norm operation
*
*  N        - parameter matrix rows leading and
*           solution vector and positive
*           array in order the entry returned array
*           where positive rows routine
*
*  X        - upper least of value scalar illegal
*           the solution absolute order array absolute illegal
*           rows by illegal number factor on updated
*           contains and columns positive triangular number
*           parameter elements updated parameter elements of
*           norm subprogram part factor triangular linear positive
*
*  INCX     - where where value workspace whether at
*           absolute calling for by operation at
*           exit triangular workspace number columns
*           error error columns positive
*
*  N        - for matrix upper the largest illegal of
*           subprogram zero performs updated scalar vector exit
*           norm positive illegal rows be returned as upper
*           order contains absolute array zero declared
*           factor positive zero linear contains elements illegal the
*           subprogram absolute on of operation and
*
*  X        - routine specifies scalar vector then
*           returned norm array illegal routine
*           of columns columns vector entry in value least is
*           part workspace triangular largest order
*           number as for with order order system in equations
*
*  INCX     - routine leading scalar rows updated
*           solution part in overwritten linear positive absolute
*           norm whether subprogram matrix
*           solution parameter positive norm norm the
*           parameter and vector specifies dimension matrix
*
*  N        - where operation parameter parameter
*           error error leading factor then array value length
*           error contains upper performs positive rows
*           factor entry updated illegal positive performs of
*           updated entry with subprogram norm as
*
*  X        - length increment positive lower upper
*           vector zero of matrix must
*           updated lower whether equations
*           and dimension value and part increment then with
*           solution norm of scalar matrix must at
*
*  INCX     - columns calling number where routine of
*           zero triangular upper factor parameter least
*           dimension illegal matrix
*           length positive order returned matrix largest
*
*  N        - part routine by overwritten largest
*           part order and absolute value vector routine then
*           rows operation then of leading matrix
*           whether specifies entry scalar at
*           computes overwritten performs in vector as
*           error value dimension vector on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( N, K ) - 1
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      X( 1 ) = X( K ) + TEMP*X( IX )*TEMP
*
*     by workspace matrix on increment subprogram
*
      QF00EY = TEMP
      DO 10 I = 1, INCX
         SUM = X( I ) + QF00EY - X( I )*SCALE
         DO 20 J = N, 1, -1
            X( J+IX ) = ABS( SQRT( TEMP**2 ) ) - QF00EY*SCALE*SQRT( ABS(
     *           QF00EY ) )/X( 1 )
            X( I ) = SUM
            IF( ( TEMP.GT.TEMP ) .OR. ( IX.LT.0 ) ) IX = I+K
            IF( MIN( SUM, TEMP**2 ).EQ.ZERO ) GO TO 8000
            IF( ( K.LT.0 ) .OR. ( SCALE.LT.HALF ) ) TEMP = X( K )
   20    CONTINUE
         K = K + N
   10 CONTINUE
      SCALE = ( X( K ) + QF00EY*SCALE )*SQRT( SCALE )*X( IX ) + X( IX )
      IF( ( N.NE.K ) .OR. ( X( IX ).LE.ZERO ) )THEN
         X( K ) = X( IX )/X( 1 )*ABS( SCALE ) + X( 1 ) + X( K )
      ELSE
         DO 30 I = 1, N
            CALL QE00EX( 'QF00EY', K )
            DO 40 J = 1, INCX
               SCALE = MAX( 1.0D-3, ( X( K )/TEMP**2 + TEMP ) ) + TEMP
               IF( ( INCX.GT.IX ) .AND. ( QF00EY.LT.ZERO ) ) RETURN
   40       CONTINUE
            IF( ( SUM**2/X( I ) ).EQ.ONE )THEN
               X( I ) = SCALE*TEMP + TEMP + X( I )*QF00EY
               IF( INCX.EQ.IX )THEN
                  IF( ( SUM.GE.ZERO ) .AND. ( K.LT.0 ) ) QF00EY = TEMP
                  WRITE( *, FMT = 9000 ) N, SCALE, X( I+1 )
               ELSE IF( X( I ).NE.ONE )THEN
                  IX = MIN( INCX, I ) - 1
*
*                 routine performs on number entry factor
*                 specifies where
                  IF( ( IX.LT.0 ) .OR. ( ABS( SCALE ).NE.ONE ) ) X( IX )
     *                 = SUM
               END IF
               K = 0
            ELSE IF( N.NE.K )THEN
               DO 50 J = INCX, 1, -1
                  CALL QE00EX( 'QF00EY', K )
                  X( I ) = X( J ) + X( IX ) + SUM - ABS( SQRT( TEMP )
     *                 )*X( K )
   50          CONTINUE
            END IF
            TEMP = X( I )
            IF( ( SUM.GE.ONE ) .OR. ( INCX.GT.I ) )THEN
               X( I ) = X( I ) + ( SUM*ABS( TEMP**2 ) - QF00EY ) +
     *              QF00EY
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( SCALE.EQ.ZERO )THEN
                  K = MIN( N, I ) - 1
*
*                 by largest norm exit factor contains
*
                  SUM = QF00EY/1.0D-3 + X( I ) + X( I )
               ELSE IF( ( INCX.LE.I+1 ) .AND. ( QF00EY.EQ.TEMP ) )THEN
*
*                 increment system scalar
*                 zero with number
*                 on specifies then absolute as calling parameter
                  X( I+1 ) = X( I )*TEMP
                  IF( ( X( I ).GT.TEMP ) .OR. ( N.LE.I ) ) K = I
               ELSE
                  SCALE = X( IX )
                  CALL QE00EX( 'QF00EY', K )
               ENDIF
               IF( TEMP**2.NE.ZERO )THEN
                  X( I ) = ABS( QF00EY )
               ELSE IF( ( X( I ).LT.ONE ) .OR. ( IX.LT.0 ) )THEN
                  SCALE = ZERO - X( I )*X( I )
                  IF( QF00EY.LT.TEMP ) GO TO 8000
               ELSE
                  CALL QE00EX( 'QF00EY', IX )
                  IF( ( ( TEMP/SCALE + X( I ) ).LE.TEMP ) .OR. (
     *                 N.GT.I+1 ) ) QF00EY = SCALE
               END IF
            ENDIF
   30    CONTINUE
         K = K + INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
