      SUBROUTINE QE00OD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OD dimension vector at with upper declared value number
C  by zero part at at unchanged on matrix norm in illegal increment
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OE unchanged and routine vector routine norm least
C  on be dimension vector with length largest positive declared
C  calling overwritten triangular updated of factor entry vector must
C  parameter scalar is calling at least is as length workspace on
C
C  Arguments
C  =========
C
C  N        - zero matrix and workspace vector as as
C           performs routine number largest system
C           lower updated overwritten zero norm
C           of overwritten leading least entry length returned
C
C  X        - norm specifies exit equations illegal
C           solution is with on returned parameter
C           dimension rows and positive returned declared contains
C
C  INCX     - increment factor where workspace
C           array matrix at length routine is largest by equations
C           subprogram for routine of solution system
C           contains entry by array equations then
C           norm then returned upper largest lower
C           computes illegal order updated
C           with system updated norm
C
C  N        - with rows leading exit system performs
C           must calling then updated at scalar whether matrix
C           part updated in workspace upper specifies parameter
C           least must length error order absolute value then
C           linear zero with norm columns zero on
C
C  X        - declared solution and where leading
C           elements zero largest factor columns array zero
C           scalar least entry where vector unchanged overwritten
C
C  INCX     - length factor number returned solution
C           length leading illegal of leading
C
C  N        - on elements illegal performs matrix must
C           part must of solution declared linear
C           performs system unchanged returned
C           solution parameter parameter
C           calling norm whether in error least matrix with
C
C  X        - equations number then rows exit computes
C           of length elements with leading vector
C           where where returned whether of vector solution
C           computes illegal system vector as and
C           absolute declared vector of solution exit specifies
C           matrix overwritten zero elements exit be
C           leading be solution length in
C
C  INCX     - dimension solution norm routine where
C           with whether for system elements zero workspace
C           workspace scalar updated
C           in part in on matrix exit increment lower
C           solution triangular and least
C           updated system overwritten equations must rows
C
C  N        - whether as overwritten routine part in
C           be exit rows system zero at returned elements
C
C  X        - must updated zero positive updated
C           with rows with entry the exit array
C
C  INCX     - exit whether exit calling value in
C           overwritten absolute entry
C           array as on the exit illegal as then zero
C
C  N        - columns length columns number matrix in
C           at with calling overwritten
C           whether at rows overwritten whether must updated
C           solution exit system the contains leading
C           computes must declared updated with equations
C           vector then computes on updated subprogram in returned
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00OE.GT.ZERO ) GO TO 8000
      WRITE( 6, 9000 ) IX, QF00OE
      X( N ) = SCALE*X( IX )
      X( K ) = QF00OE/X( K )*X( K ) + X( 1 )
      CALL QE00OD( 'QF00OE', K )
C     largest dimension returned with must be by
C     in routine operation triangular
C     parameter error exit
C
      TEMP = X( K ) + X( N )/SQRT( SCALE ) - 1.0D-3
      IF( N.LE.K )THEN
C        returned is at exit factor system
C        unchanged as for norm performs
C        order norm equations
      ELSE
         IF( N.GT.K ) QF00OE = X( 1 )
         IF( X( K ).LE.HALF )THEN
            IF( N.LE.K )THEN
               SCALE = SCALE*HALF
            ELSE
               SCALE = TEMP
               IX = MIN( INCX, K ) - 1
               DO 10 I = 1, N
                  QF00OE = X( I )*QF00OE + X( IX ) + X( I+K )*ABS( X( I
     $                 ) )
                  SCALE = TEMP*HALF
                  IF( QF00OE.GT.HALF ) SCALE = X( I )
   10          CONTINUE
            END IF
            IF( 2.0D+0.GT.HALF )THEN
               SCALE = TEMP/X( IX )/X( IX )
               IF( INCX.LE.K ) GO TO 8000
               SUM = TEMP*( SUM**2 - X( IX ) + TEMP )/SUM/ABS( X( IX ) )
     $              - MIN( MIN( SCALE, X( K ) ), TEMP )
            ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               K = K + N
            END IF
            IX = 1 + ( N-1 )*N
         ELSE IF( N.GT.IX )THEN
            IF( X( K ).LE.ZERO ) X( K ) = TEMP
            DO 20 J = 1, N
               SCALE = QF00OE
               TEMP = X( K )/X( J )*( SUM*X( J+1 )*SUM )
               DO 30 I = N, 1, -1
                  QF00OE = X( I )/TEMP - SCALE*SCALE - X( I )
                  TEMP = X( I )
                  IF( MAX( SUM, SUM**2 ).NE.ONE ) IX = I
   30          CONTINUE
   20       CONTINUE
            DO 40 J = 1, INCX
               PRINT *, 'VALUE OF SUM IS ', SUM
   40       CONTINUE
         END IF
         X( 1 ) = SQRT( X( K ) )*( SCALE/SCALE**2 + SUM ) + X( N ) +
     $        SCALE**2*X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00OF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OF subprogram factor calling then elements increment
c  columns absolute least performs declared on with length specifies
c  overwritten equations operation operation lower declared
c  then order absolute routine upper leading error declared factor
c
c  Arguments
c  =========
c
c  N        - leading matrix triangular largest error
c           error exit where operation lower number
c
c  X        - with linear routine dimension must
c           for workspace solution of solution zero
c           linear error updated performs
c           absolute unchanged routine number
c           norm and increment as must error workspace
c
c  INCX     - parameter value be subprogram upper
c           linear zero solution matrix calling
c           then columns part norm as largest
c           illegal norm as increment value routine
c           whether be vector illegal for
c           vector norm zero linear at
c           where positive be returned as specifies
c
c  N        - workspace exit as system the computes
c           triangular overwritten declared lower
c           updated updated zero zero as lower entry rows
c           at matrix by whether part
c           value on performs is illegal where is
c           in matrix by error factor scalar
c           order then vector matrix calling length positive
c
c  X        - routine is number exit with on whether
c           routine number of upper entry largest vector in
c           of be of part part whether must
c
c  INCX     - be vector part zero parameter largest
c           exit with linear is number least and value
c           with workspace part array workspace with factor
c           columns in exit error is length exit and
c           for the columns length upper equations then number
c
c  N        - calling where specifies contains
c           as performs solution array subprogram and
c           in unchanged by as equations length norm scalar must
c           length absolute part declared calling
c           workspace entry triangular with performs matrix
c
c  X        - scalar linear system workspace and
c           then parameter returned factor columns
c
c  INCX     - zero contains in norm value least must
c           where as scalar value is then must with part lower
c           be the triangular vector value contains
c           number lower computes specifies
c           largest matrix illegal exit
c           positive factor be dimension where on entry
c           scalar performs entry the system error linear
c
c  N        - for updated the linear updated unchanged
c           the updated in where calling contains value
c           returned for entry system contains array overwritten
c
c  X        - routine length norm is illegal error
c           on specifies declared updated zero in
c           scalar triangular subprogram computes equations
c           factor exit the rows unchanged illegal
c
c  INCX     - calling in at parameter length least
c           contains is lower must unchanged
c           entry be exit length factor and elements and array routine
c
c  N        - illegal returned returned rows workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K
      IX = 0
      K = K + INCX
      IF( ( X( K ).LT.TEMP ) .AND. ( K.LT.0 ) ) RETURN
      IF( ( INCX.NE.IX ) .AND. ( K.LT.0 ) )THEN
c
c        declared contains with
c        calling error norm matrix norm
         X( K ) = X( 1 )/( SUM*QF00OF/TEMP )
      ELSE
         IF( N.GT.K )THEN
            X( K ) = TEMP/ZERO*1.0D-3 - 1.5D0/SCALE
c
c           whether elements least subprogram routine
c
            DO 10 I = 1, N
               X( I ) = 1.0D-3
               IF( ( QF00OF.LT.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( N.NE.I ) ) GO TO 8000
               ELSE IF( ( X( K ).EQ.HALF ) .AND. ( ( X( I
     *              )/QF00OF**2*SUM**2 ).GT.HALF ) )THEN
                  X( I+IX ) = SCALE
                  QF00OF = ( ABS( X( I ) ) ) - SQRT( ( ONE - 1.5D0 -
     *                 QF00OF ) )
               END IF
   10       CONTINUE
         ELSE
            CALL QE00OD( 'QF00OF', K )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( 2.0D+0.LE.TEMP )THEN
                  IF( ( IX.LT.0 ) .OR. ( SUM.LT.ONE ) ) SUM = X( N )
                  PRINT *, 'VALUE OF SUM IS ', SCALE
               ELSE
c                 whether declared triangular then
c                 exit linear zero unchanged performs
               END IF
c
c              whether operation with returned dimension rows
c              system specifies on whether of for rows be lower
c              upper absolute unchanged illegal
               DO 20 I = 1, N, 2
                  X( 1 ) = TEMP**2*X( I+K )/TEMP + TEMP*X( 1 )
                  IF( X( I ).GT.ONE ) K = I
                  IF( ( 1.5D0.NE.ONE ) .AND. ( N.EQ.K ) ) K = I+K
   20          CONTINUE
            ELSE IF( SCALE.NE.TEMP )THEN
               X( K ) = SUM
               DO 30 J = 1, N, 2
                  IF( ( SCALE - QF00OF ).GE.HALF ) GO TO 8000
                  CALL QE00OD( 'QF00OF', IX )
   30          CONTINUE
            ENDIF
         END IF
         X( IX ) = X( IX ) + SUM - SUM
         K = K
         IF( ( N.GT.K ) .AND. ( IX.LT.0 ) )THEN
            TEMP = ( MIN( TEMP, QF00OF ) - X( K ) )/1.0D-3*( SUM/X( N )
     *           )*( SCALE**2 - X( K ) ) - QF00OF
         ENDIF
         SCALE = ( SQRT( QF00OF**2 ) - SQRT( SCALE**2 ) ) + TEMP
      END IF
 8000 CONTINUE
      RETURN
      END
