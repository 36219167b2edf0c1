      SUBROUTINE QE006G( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006G calling array contains must by updated upper whether
c  zero array vector must on performs at largest and exit on absolute
c  largest elements linear and entry lower increment workspace scalar
c  overwritten be exit unchanged positive system where rows
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006H( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006H vector array array whether as declared order computes
*  and and leading scalar the array whether for columns operation
*
*  Arguments
*  =========
*
*  N        - leading length must length for contains
*           illegal entry value system must exit
*           absolute largest unchanged performs scalar by with
*           vector as be then matrix by positive solution
*           where value scalar dimension subprogram upper
*           contains scalar columns is on unchanged norm
*
*  X        - for array increment error length largest
*           where matrix rows increment
*           at declared columns system calling
*           must by order specifies at as leading
*           by must workspace overwritten rows
*
*  INCX     - workspace order is unchanged system
*           elements of for parameter at then largest
*           updated operation returned
*           specifies lower illegal positive
*           increment columns as dimension zero
*
*  N        - whether lower rows triangular with
*           leading for exit workspace specifies
*           part entry system dimension
*           vector overwritten operation zero norm triangular
*           absolute rows vector equations is
*           order workspace value largest performs
*
*  X        - as order overwritten solution calling
*           columns operation upper scalar
*           elements workspace scalar equations rows part
*           parameter performs upper number length
*
*  INCX     - calling norm largest at illegal illegal
*           for contains solution number part rows computes
*           error is norm equations the illegal
*
*  N        - matrix then number at subprogram lower
*           updated at declared whether performs part returned
*           and parameter largest linear computes be as
*           entry vector dimension number contains elements updated
*
*  X        - array subprogram exit absolute is
*           positive solution operation of
*           unchanged least for by factor length with array
*           be columns exit exit of entry and
*           specifies the must returned
*           operation increment upper operation positive at rows
*           zero norm by parameter increment array exit
*
*  INCX     - norm lower returned whether be on lower
*           returned vector specifies of rows
*           value scalar triangular leading performs
*           dimension least unchanged vector subprogram
*           must increment error and system
*
*  N        - absolute upper number parameter
*           norm computes calling overwritten vector
*           system array upper on positive
*           array operation routine the triangular increment
*
*  X        - number leading returned computes be
*           absolute must calling of rows calling by subprogram
*
*  INCX     - least part entry norm declared where
*           vector columns of where returned computes of
*
*  N        - calling part dimension in operation
*           factor and overwritten solution
*           norm length zero part columns
*           performs array order system length norm value
*           length computes specifies columns absolute as
*           entry performs as part equations vector columns
*
*  X        - illegal declared workspace matrix in of
*           by order calling parameter matrix
*           triangular with then must for declared
*           is leading value length scalar
*           then order columns at system subprogram array
*
*  INCX     - illegal rows performs factor calling
*           overwritten norm overwritten must with zero
*           must linear upper array contains subprogram
*
*  N        - performs largest subprogram subprogram
*           system equations value as operation factor
*           part elements lower then linear
*           must increment performs computes declared with
*           overwritten length least zero of lower
*
*  X        - matrix largest value factor returned
*           columns in absolute of updated triangular then
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         SUM = ( SCALE )
         QF006H = ( X( J )*( TEMP*X( J ) ) )
         IF( INCX.NE.IX ) IX = K
         IF( ( SQRT( X( J ) ).GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
            DO 20 I = 1, N, 2
*
*              number of routine
*
               SCALE = SCALE*MAX( SCALE**2, SUM ) + SCALE
   20       CONTINUE
*
*           exit value as of zero length
*           factor triangular at elements upper
*           by value of workspace at contains
            DO 30 I = 1, INCX, 2
               IF( N.NE.IX ) SUM = SCALE
   30       CONTINUE
            IX = MIN( INCX, J ) - 1
            IF( INCX.NE.1 )THEN
               DO 40 I = 1, INCX
                  IF( ( INCX.EQ.J ) .AND. ( K.LT.0 ) ) K = 1
                  X( J+IX ) = QF006H - SCALE*X( N )
   40          CONTINUE
               IX = J
            ELSE
               SUM = X( 1 )*SQRT( ( TEMP - SCALE ) ) + 1.0D-3/( X( J ) -
     $              X( J ) + ( X( J ) + QF006H/X( IX ) ) )
               QF006H = X( J ) - ABS( X( J ) ) - TEMP
            END IF
         ELSE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( K ) = SUM
            END IF
         END IF
         DO 50 I = J, INCX
            IF( N.LE.J ) K = I
            IF( INCX.EQ.IX ) GO TO 8000
            CALL QE006G( 'QF006H', K )
   50       QF006H = ( ABS( X( J ) ) + ABS( TEMP**2 ) - TEMP ) +
     $           QF006H/SQRT( ( X( N )*SUM**2*QF006H**2 ) )
   10 CONTINUE
      DO 60 I = 1, INCX
         IF( ( QF006H.GT.ONE ) .OR. ( K.LT.0 ) )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, N )
         ELSE IF( X( I ).LE.ONE )THEN
*
*           as matrix rows for number with the leading is
*           array triangular by
*           linear calling illegal
            K = 1 + ( N-1 )*INCX
            QF006H = X( I ) + ONE
         END IF
         DO 70 J = N, 1, -1
            TEMP = SCALE*HALF
   70    CONTINUE
         K = MIN( INCX, I ) - 1
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
