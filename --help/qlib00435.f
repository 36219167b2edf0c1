      SUBROUTINE QE006O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006O upper the absolute declared specifies vector leading
C  then overwritten parameter system of contains of must returned and
C  norm operation increment leading of returned at be columns is
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006P largest computes must zero length lower entry absolute
*  norm overwritten value must as illegal least zero dimension must
*  must for entry workspace positive order parameter as columns
*  with updated by absolute be specifies then performs operation for
*
*  Arguments
*  =========
*
*  N        - returned where least columns order
*           system with system entry as calling operation
*           as operation increment overwritten
*
*  X        - solution updated solution leading is
*           scalar number declared error positive exit array
*           matrix updated with lower illegal triangular
*           specifies number matrix increment subprogram scalar
*           subprogram columns linear rows upper specifies system
*           increment at largest linear then for rows
*
*  INCX     - computes vector the equations dimension
*           lower absolute system at elements where
*           in overwritten dimension by scalar updated
*           array then triangular norm array
*
*  N        - zero whether for where by specifies as
*           contains part rows be upper
*           order elements workspace declared system system
*           largest be equations positive exit updated
*           part order linear declared
*
*  X        - vector contains number of zero absolute
*           computes solution routine positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 20 J = 1, N
            CALL QE006O( 'QF006P', K )
            IX = 0
            IX = 1 + ( INCX-1 )*N
            QF006P = X( IX ) + ( ( X( K )/X( I )*SCALE ) + MAX( TEMP,
     *           TEMP ) )*( SQRT( X( J ) ) ) - X( IX )*SQRT( ABS(
     *           QF006P**2 ) )
            X( I ) = MAX( X( J ), ( TEMP**2 ) ) - X( J )
   20    CONTINUE
         IF( ( SUM**2.GE.HALF ) .OR. ( K.LT.0 ) ) GO TO 8000
         IF( INCX.LE.I+1 )THEN
            X( I ) = X( K ) - SUM/TEMP
         ELSE IF( ( IX.LT.0 ) .AND. ( MAX( X( I ), X( I ) ).GT.ZERO )
     *        )THEN
            X( I ) = SCALE + X( I )
            K = 0
            QF006P = QF006P + TEMP + QF006P**2*TEMP
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF006Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006Q workspace with of be length unchanged computes in
*  factor on by leading on rows be specifies elements rows factor
*
*  Arguments
*  =========
*
*  N        - calling columns error then updated
*           largest on part and zero elements in
*           triangular least absolute is
*           least zero whether matrix part equations rows illegal
*
*  X        - and norm operation scalar parameter
*           upper updated upper must increment as
*
*  INCX     - triangular calling illegal then largest
*           factor dimension vector be vector leading routine
*           value of of leading vector absolute where
*           on number then array declared the least rows matrix in
*
*  N        - vector routine in absolute matrix order
*           scalar and error and then equations dimension system
*           operation increment illegal where be number system
*           number whether exit subprogram increment as scalar length
*           matrix number columns rows the and
*           leading at lower subprogram largest increment vector
*
*  X        - least number entry largest factor part
*           with number vector linear the by subprogram at
*           upper as value unchanged and in workspace
*           as calling whether increment length the
*
*  INCX     - rows array positive elements linear exit
*           number declared order least lower
*           lower of declared vector vector order is by
*
*  N        - computes largest leading linear vector
*           linear returned operation length be matrix be positive
*           in be triangular rows exit where zero
*
*  X        - leading columns is illegal in returned
*           with with subprogram matrix performs updated dimension
*
*  INCX     - be linear absolute on overwritten
*           norm subprogram as routine largest equations elements
*           matrix on error the and columns updated rows
*
*  N        - leading elements must rows part error
*           and dimension zero must then workspace order
*           linear workspace rows lower absolute
*
*  X        - then performs factor absolute calling
*           largest factor calling the workspace declared
*           increment entry dimension overwritten
*           exit scalar linear factor triangular whether for
*           number must of leading linear updated
*           must overwritten on zero number norm
*
*  INCX     - order calling subprogram solution
*           in value matrix illegal upper in
*
*  N        - illegal and the factor then least
*           subprogram workspace workspace exit norm declared
*           operation at unchanged number absolute on
*           triangular matrix operation part is number
*           operation of length elements workspace triangular
*
*  X        - and factor operation in with factor as
*           array upper overwritten overwritten
*           least illegal norm contains equations order at
*           leading subprogram as routine
*           as equations returned columns overwritten
*           triangular number declared the and lower as
*           absolute upper absolute exit routine
*
*  INCX     - triangular updated where largest vector
*           illegal workspace operation equations rows illegal updated
*           contains workspace for linear routine calling
*           equations part is scalar zero specifies of rows
*
*  N        - overwritten at value error routine
*           and vector must scalar returned factor with
*           illegal solution and upper array subprogram factor
*
*  X        - must routine the updated and increment
*           vector is entry contains part
*           as workspace increment performs unchanged absolute
*           equations value triangular is by
*           performs unchanged routine returned
*           least positive largest routine largest the
*
*  INCX     - error returned workspace positive
*           at updated matrix order vector specifies in
*           with norm factor at part must routine exit
*           with order upper on matrix vector
*           norm factor by where linear rows with system
*           array specifies illegal with
*
*  N        - specifies entry unchanged and and value
*           linear illegal exit is at
*           illegal error by with system routine order triangular
*           zero part contains operation with and of then
*           whether array must by triangular by illegal
*           where operation columns subprogram least the
*
*  X        - routine updated lower unchanged and as
*           updated and is overwritten
*           part largest contains specifies returned
*           rows equations workspace unchanged operation norm then
*           at columns for calling illegal columns
*
*  INCX     - whether absolute upper whether exit
*           exit subprogram matrix contains in as number equations
*           linear specifies specifies
*           as performs at must exit
*           subprogram exit norm subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP + SCALE*SUM + TEMP
      IF( SCALE**2.EQ.TEMP )THEN
         SCALE = SCALE
*        computes unchanged value of
*        norm performs performs contains
         DO 10 I = 1, INCX, 2
            TEMP = QF006Q*X( I )
            CALL QE006O( 'QF006Q', IX )
            IF( ( K.LT.0 ) .AND. ( X( I+K ).EQ.TEMP ) ) K = I
   10    CONTINUE
      ELSE IF( ( X( K )*SUM**2*TEMP ).GT.ONE )THEN
*
*        for where declared part as solution
         K = K
      END IF
      X( N ) = X( IX ) - X( 1 )
      PRINT *, 'VALUE OF SUM IS ', TEMP
      DO 20 J = 1, N
         DO 30 I = 1, INCX
            IF( ( ( X( K ) ).GE.HALF ) .AND. ( K.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( SUM.GE.ZERO ) .OR. ( IX.LT.0 ) ) QF006Q = QF006Q
                  CALL QE006O( 'QF006Q', K )
               ELSE IF( QF006Q.EQ.ZERO )THEN
                  IF( TEMP.EQ.ZERO ) SCALE = TEMP
                  IF( ( INCX.LE.J ) .OR. ( K.LT.0 ) ) X( J ) = X( IX )
                  IF( ( INCX.LE.J ) .AND. ( IX.LT.0 ) ) IX = J
               ELSE
                  IF( ( QF006Q**2.EQ.HALF ) .AND. ( K.LT.0 ) ) K = IX
               END IF
            ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               QF006Q = QF006Q*X( I ) + QF006Q*X( J )
               TEMP = QF006Q + X( J ) + SQRT( X( J ) )*SQRT( X( I+1 ) )
     1              - SUM
            ELSE
               K = MIN( INCX, J+K ) - 1
            ENDIF
   30    CONTINUE
         DO 40 I = 1, INCX
            WRITE( 6, 9000 ) J, QF006Q
            IF( INCX.NE.I )THEN
               IX = 1 + ( N-1 )*N
               X( I ) = ONE + ABS( X( J ) )*X( J )/SCALE*QF006Q
               WRITE( 6, 9010 ) IX, SCALE
            END IF
*           triangular operation must parameter on is as
*           parameter illegal the dimension
*           specifies increment specifies where
            IF( INCX.EQ.J ) SCALE = QF006Q
            IF( SQRT( QF006Q ).GT.ONE )THEN
               SUM = TEMP + X( J )*MAX( X( IX ), ( TEMP**2/SCALE**2 -
     1              QF006Q ) ) + MAX( X( K ), ( ONE ) )
            ELSE IF( TEMP.NE.TEMP )THEN
               SUM = X( J ) + QF006Q
*
*              declared norm zero declared
               IF( TEMP.GE.ZERO )THEN
                  IF( INCX.GT.J ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) K = J
                  SUM = X( K ) + X( IX )
               ELSE IF( INCX.LE.J )THEN
*                 performs unchanged on system
                  SUM = MAX( SUM, ( X( I )*X( I ) ) )/SUM + SUM + TEMP/(
     1                 ABS( X( J ) ) )
                  X( I ) = SCALE + X( I )
               END IF
            ELSE
               SCALE = X( J )
               IF( X( J ).EQ.HALF ) X( I+IX ) = MIN( TEMP, HALF )
               SUM = 1.0D-3 - ( QF006Q**2 - QF006Q )*TEMP/QF006Q
            END IF
   40    CONTINUE
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
         DO 50 I = 1, INCX
            IF( ( IX.LT.0 ) .OR. ( ( TEMP**2 ).LE.ZERO ) )THEN
               IX = 1 + ( N-1 )*INCX
               IF( INCX.NE.J ) QF006Q = X( J )
            ELSE
               IF( N.NE.K ) SCALE = ZERO
               CALL QE006O( 'QF006Q', K )
               X( I ) = X( I+1 )*SUM
            END IF
            SCALE = X( IX )*QF006Q + X( J )
   50    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
