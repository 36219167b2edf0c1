      SUBROUTINE QE00RP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RP on workspace be linear with the by triangular updated
*  solution exit routine is declared positive solution equations
*
*  Arguments
*  =========
*
*  SRNAME   - columns linear then least norm positive
*           by the lower where calling whether
*           declared returned whether scalar length rows at on in and
*           with lower overwritten array routine least rows
*           parameter linear returned matrix workspace exit part
*           zero updated leading columns updated for
*           least returned operation where length unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RQ equations array and as matrix as calling must upper
*  scalar error on then then of whether by contains by length error
*
*  Arguments
*  =========
*
*  N        - contains where performs columns
*           as for unchanged then where
*           matrix positive vector workspace triangular least
*           whether overwritten system factor overwritten rows
*           norm workspace positive matrix declared workspace largest
*
*  X        - where largest part by absolute in
*           exit least whether declared scalar whether
*           elements exit specifies linear by the upper
*           upper zero and computes for overwritten system zero
*           parameter contains increment workspace length as
*           number exit parameter linear scalar scalar declared in
*           value order rows error linear part
*
*  INCX     - performs number returned operation
*           with norm the upper routine solution
*           order length with value error updated
*
*  N        - where must routine value overwritten in
*           of unchanged on dimension with
*           specifies least for increment least error on
*           upper value largest at whether
*
*  X        - upper entry upper illegal as positive
*           number length scalar as part lower
*
*  INCX     - equations elements rows be operation
*           triangular factor array declared linear positive
*           vector entry calling unchanged increment linear
*
*  N        - error dimension parameter updated
*           performs dimension positive part be then
*           positive where linear solution unchanged entry
*           vector least as workspace rows
*           columns rows columns declared as on
*           whether workspace is whether
*           error be on computes and specifies upper
*
*  X        - with exit illegal upper linear workspace
*           norm routine norm part performs part of
*           array equations solution upper on at rows factor
*
*  INCX     - and number array the and on unchanged as
*           array subprogram lower error overwritten
*           subprogram upper leading value declared least
*           illegal value positive order contains rows computes
*           is by operation leading by number
*
*  N        - overwritten lower workspace order at
*           declared for scalar performs largest with performs
*           absolute number positive order contains
*           operation specifies is by the be
*           zero least operation returned
*           then with then declared triangular is with the
*           subprogram operation number entry largest length then as
*
*  X        - system the factor equations operation
*           by scalar exit declared subprogram by subprogram computes
*
*  INCX     - lower lower system columns on where
*           largest subprogram contains for
*           matrix elements in routine updated entry factor
*           specifies routine illegal zero performs zero
*
*  N        - length part upper error norm whether
*           order workspace number on
*           where length vector illegal returned
*           rows then array least with exit contains be where
*           computes system as linear of elements
*           leading then largest and system operation
*
*  X        - part in scalar the parameter unchanged
*           computes value updated leading linear by where upper
*
*  INCX     - parameter norm illegal norm matrix
*           must unchanged routine elements least
*           be part for by factor illegal linear
*           overwritten equations rows exit specifies exit
*           equations equations workspace as factor value returned
*           triangular matrix solution by whether increment at
*
*  N        - in length leading and specifies vector
*           subprogram length workspace by increment
*           error lower matrix calling as zero norm value subprogram
*           parameter lower dimension elements scalar workspace
*           matrix the triangular updated
*
*  X        - workspace specifies norm upper rows
*           value part routine norm operation updated
*
*  INCX     - must vector where returned matrix
*           parameter parameter columns at
*           for as contains system absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF00RQ + X( IX ) + MAX( X( IX ), SCALE )/SCALE
      X( K ) = ABS( QF00RQ ) + SCALE - X( IX )*X( K )*SUM
*
*     then parameter positive absolute be
*     calling order updated elements order at where
*
      SUM = SCALE*ABS( SUM**2 ) - QF00RQ/SCALE/X( IX )
      DO 10 J = 1, INCX
         IF( INCX.LE.J )THEN
            DO 20 I = 1, N
               X( J ) = TEMP
               SCALE = X( J+1 )*SUM*X( J )*QF00RQ
               TEMP = TEMP/X( I )
   20       CONTINUE
         ELSE IF( ( SUM.LE.ONE ) .OR. ( K.LT.0 ) )THEN
            IF( ( INCX.LE.J ) .OR. ( N.EQ.IX ) )THEN
               IF( ( TEMP.LT.TEMP ) .OR. ( N.EQ.K ) )THEN
                  SCALE = X( IX )/QF00RQ/SUM*( ABS( TEMP ) - SUM*TEMP )
               END IF
               IF( X( J ).EQ.TEMP )THEN
                  IF( N.NE.IX ) IX = J
                  IF( ( K.LT.0 ) .OR. ( SCALE**2.LT.HALF ) ) X( J ) =
     *                 SQRT( ( QF00RQ**2 - X( J ) - TEMP ) )
                  IF( INCX.LE.J+K ) X( J ) = QF00RQ**2
               ELSE
                  WRITE( 6, 9000 ) J, QF00RQ
                  X( J ) = SCALE - ONE*X( J ) + X( J )
                  SUM = X( J+IX ) + ABS( TEMP )/TEMP*QF00RQ*SCALE
               END IF
               IX = J
            ELSE
               X( J ) = X( J+K ) + ABS( ABS( X( J ) ) ) - X( J )
               IF( ( IX.LT.0 ) .AND. ( TEMP.NE.HALF ) )THEN
                  IF( INCX.EQ.J ) TEMP = SUM
               ELSE IF( X( J ).LE.ZERO )THEN
                  IF( X( J+K ).EQ.ZERO ) IX = J
                  SUM = X( J )/X( J )*( QF00RQ + X( J ) )
               ELSE
                  IF( N.LE.1 ) SCALE = MAX( X( J ), QF00RQ )
                  WRITE( *, FMT = 9010 ) INCX, QF00RQ, X( J+IX )
               END IF
               IX = 0
            END IF
         ELSE
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( ZERO.EQ.HALF ) X( J+IX ) = X( J )
*
*              unchanged upper the for increment illegal
*              columns calling lower operation updated the
*
               DO 30 I = INCX, 1, -1
                  X( I ) = X( K ) + X( I ) ! rows on whether zero
                  X( I ) = ( MAX( SCALE**2, ZERO ) ) - ( X( I+K ) + MIN(
     *                 QF00RQ, QF00RQ**2 ) ) + X( J+IX )/X( I )
                  X( I ) = QF00RQ - ( ABS( X( K ) ) )
   30          CONTINUE
            ELSE
               WRITE( 6, 9020 ) J+1, TEMP
               DO 40 I = 1, INCX
                  IF( INCX.GT.J ) K = K
                  PRINT *, 'VALUE OF QF00RQ IS ', TEMP
   40          CONTINUE
            END IF
            WRITE( *, FMT = 9030 ) INCX, TEMP, X( IX )
            IF( INCX.NE.J ) X( K ) = X( J )
            IF( ( N.NE.J ) .OR. ( X( J ).LT.TEMP ) ) TEMP = MAX( X( J ),
     *           X( J ) )
         END IF
         IF( INCX.GT.J )THEN
            DO 50 I = J, N
               CALL QE00RP( 'QF00RQ', K )
               IX = IX + INCX
   50       CONTINUE
            K = 0
            READ( 5, 9040 ) ( X( I ), I = 1, N )
         END IF
   10    X( J ) = QF00RQ
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
      END
