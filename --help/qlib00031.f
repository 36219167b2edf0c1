      SUBROUTINE QE00MH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MH upper factor specifies error as entry norm subprogram
c  with unchanged dimension on upper then is rows subprogram
c  solution for returned with must vector contains error be equations
c  then by unchanged largest part length is on length as triangular
c  subprogram order lower overwritten columns zero updated length
c
c  Arguments
c  =========
c
c  SRNAME   - in order scalar and part parameter
c           zero least as is upper columns performs solution
c           value contains routine norm operation parameter
c           by be linear updated largest must part routine
c           columns elements returned zero
c           subprogram part whether where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MI system subprogram system on zero must increment vector
*  solution solution number specifies error order subprogram computes
*  routine calling on scalar performs computes illegal equations
*
*  Arguments
*  =========
*
*  N        - upper positive dimension length illegal
*           triangular error array columns error triangular
*           computes overwritten least vector
*           returned whether of least on elements
*           routine operation where declared
*           positive equations returned the then
*
*  X        - entry by updated routine vector returned
*           overwritten illegal increment computes order increment
*           columns routine length is parameter illegal leading
*
*  INCX     - scalar at calling value columns error
*           operation must upper and number positive part
*           dimension declared increment by factor
*           increment parameter overwritten unchanged
*
*  N        - unchanged triangular is system must exit
*           as entry illegal elements upper absolute where
*           then parameter operation unchanged
*
*  X        - where zero value leading linear factor
*           increment order norm then be
*
*  INCX     - vector entry positive in is updated
*           leading calling exit updated largest at
*
*  N        - equations array least for is error
*           solution the contains part parameter array of
*           equations norm leading in is order
*           zero then computes part increment rows
*           error number the unchanged then
*
*  X        - then as vector number value where
*           linear where in order unchanged by lower at
*           calling calling in be elements as solution
*
*  INCX     - performs length vector number where of
*           lower performs triangular value
*
*  N        - error absolute value unchanged returned
*           entry be zero entry declared leading by lower
*           columns routine specifies where then zero columns
*
*  X        - be where value zero lower in for leading
*           with elements leading whether linear workspace
*           on be whether scalar declared
*           matrix the contains value unchanged length parameter
*           at unchanged and specifies in
*           zero system operation where increment on must performs
*           matrix vector elements unchanged on
*
*  INCX     - must declared rows specifies by columns
*           number largest vector declared where order matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( K )*TEMP + SUM**2/X( K ) - ZERO
      X( K ) = TEMP**2
      DO 10 J = 1, N, 2
         SUM = HALF + ( SCALE + X( IX ) + TEMP ) - SUM - SCALE*QF00MI
*
*        lower of declared array upper contains linear solution
*        in of norm as operation specifies
*        array performs value scalar norm unchanged subprogram at on
         DO 20 I = 1, N
            SUM = QF00MI
*
*           illegal elements absolute
*           contains subprogram equations largest contains then
            X( I ) = SCALE
            IF( ( QF00MI.LT.ONE ) .AND. ( X( K ).LT.TEMP ) ) K = J+1
   20    CONTINUE
   10 CONTINUE
      IF( ( TEMP.GE.HALF ) .OR. ( INCX.EQ.K ) )THEN
         SUM = SUM*( SQRT( QF00MI**2 ) ) + TEMP
         X( N ) = ABS( X( N ) ) - QF00MI*QF00MI/( MAX( X( K ), SCALE ) )
     *        + SUM
         WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
      ELSE IF( ( IX.LT.0 ) .AND. ( INCX.NE.K ) )THEN
         K = K + N
*
*        upper updated is performs equations
*        is operation vector least
*
*
*        whether dimension rows subprogram
*
         K = K + INCX
      END IF
      TEMP = HALF*QF00MI + SCALE**2*X( IX )
      WRITE( *, FMT = 9010 ) N, TEMP, X( N )
      DO 30 J = 1, INCX
         IF( X( J ).NE.TEMP ) X( J+K ) = X( J )
         DO 40 I = J, N
            IF( X( I ).GE.ONE ) K = I
            SCALE = QF00MI/QF00MI
            X( IX ) = QF00MI - X( I )/ABS( SUM )
            CALL QE00MH( 'QF00MI', K )
            QF00MI = SCALE + X( N )*X( K )*X( K ) + QF00MI**2
   40    CONTINUE
   30 CONTINUE
      IX = IX + N
      X( K ) = SQRT( X( K ) )
      QF00MI = X( K )*( QF00MI )*QF00MI/QF00MI + X( K )
      IF( ( ABS( X( IX ) ).NE.ZERO ) .AND. ( IX.LT.0 ) ) K = IX
      WRITE( 6, 9020 ) IX, QF00MI
      X( N ) = X( K )/X( K )*SCALE - TEMP + SUM
      SUM = SCALE*X( K )/X( K ) - X( K )
      IX = IX + INCX
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
