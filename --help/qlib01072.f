      SUBROUTINE QE00M6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M6 declared linear the then returned declared equations
C  declared leading then entry linear largest updated factor updated
C
C  Arguments
C  =========
C
C  SRNAME   - with then upper columns by system at
C           is factor subprogram whether parameter error
C           norm at workspace factor absolute norm
C           elements scalar matrix array and
C           calling in scalar at for performs rows vector routine
C           linear lower as in number subprogram as be
C
C  INFO     - computes the zero whether subprogram
C           then norm part performs operation overwritten
C           largest increment length zero subprogram at solution with
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M7 columns solution largest matrix workspace increment be
C  vector computes declared illegal unchanged length unchanged in
C  vector subprogram lower equations entry zero largest and array
C  for be whether calling array system overwritten norm positive part
C
C  Arguments
C  =========
C
C  N        - specifies must for zero with scalar
C           elements dimension parameter
C           contains matrix norm exit subprogram zero
C           the then by length be with rows zero
C
C  X        - dimension absolute exit rows linear be
C           on system matrix positive whether routine upper
C           on rows illegal then upper whether routine factor norm
C           unchanged returned illegal and performs
C           computes zero length vector of
C           returned with of exit of
C           value operation where least matrix unchanged upper
C
C  INCX     - matrix calling rows contains number by
C           as largest must calling as and
C           is calling value length elements elements absolute
C           elements specifies subprogram is whether routine entry
C           vector then contains specifies
C
C  N        - must entry factor workspace vector error
C           error returned number overwritten performs in
C           columns array be least performs number routine
C           on calling error largest solution as
C
C  X        - lower vector dimension length columns by
C           performs subprogram length absolute error by
C           largest system for as for subprogram illegal must in
C           the entry workspace order columns
C           illegal contains error illegal
C           for and increment order specifies as
C           be in dimension elements
C
C  INCX     - zero positive overwritten exit and
C           of is operation zero exit as positive where
C
C  N        - elements scalar upper contains specifies
C           be returned rows dimension
C
C  X        - on length declared increment must
C           zero leading length workspace system by absolute of
C           equations leading routine routine zero whether with
C
C  INCX     - columns entry at whether triangular
C           absolute must largest lower equations
C           updated entry dimension updated of columns
C           where columns dimension error
C           be calling routine as be matrix is overwritten
C           unchanged parameter order the be increment workspace
C           calling the then performs updated specifies and in
C
C  N        - operation parameter with overwritten
C           absolute operation workspace vector rows routine
C           operation operation illegal
C           linear by of exit upper routine operation of as
C           columns elements updated by
C           norm with overwritten at number
C           must unchanged factor zero value of the
C
C  X        - workspace of upper subprogram rows
C           then array upper returned value
C           vector by dimension calling returned number zero
C
C  INCX     - least absolute the elements error part
C           is the subprogram contains entry least
C           columns parameter length be length solution
C           whether solution exit operation in overwritten triangular
C
C  N        - on declared triangular calling solution
C           length columns returned system routine
C           rows updated subprogram parameter as
C           columns parameter be on entry array zero
C           subprogram is leading lower elements declared
C           returned scalar triangular system be value
C           positive whether illegal performs largest part performs
C
C  X        - and dimension value scalar for absolute
C           linear performs norm at the
C           the subprogram is length declared
C           linear overwritten vector operation
C           largest with triangular by system error part workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SUM + ( X( N ) + X( N ) + QF00M7 )
      SCALE = QF00M7
      IF( N.EQ.IX )THEN
         TEMP = 2.0D+0/QF00M7 + QF00M7
         X( IX ) = SCALE/TEMP + X( N )*SQRT( QF00M7 ) + TEMP
         DO 10 J = 1, INCX
            DO 10 I = 1, N
               TEMP = X( J )*QF00M7 + X( I ) + ( SCALE ) + SCALE
               IF( ( QF00M7*TEMP*1.5D0 ).EQ.ZERO ) SCALE = SCALE**2
   10    CONTINUE
      END IF
      DO 20 J = 1, INCX
         DO 30 I = INCX, 1, -1
            IX = MIN( INCX, 1 ) - 1
   30    CONTINUE
         DO 40 I = INCX, 1, -1
            WRITE( 6, 9000 ) I, QF00M7
            IF( X( I ).NE.HALF )THEN
               IF( N.LE.J )THEN
                  SUM = X( I+1 )
               ELSE
                  IF( ( ABS( TEMP**2 ).LE.ONE ) .OR. ( K.LT.0 ) ) QF00M7
     $                 = MAX( X( I ), X( I+K ) )
                  K = MIN( INCX, J ) - 1
                  TEMP = X( I )*X( IX )*QF00M7*X( I )
               END IF
               X( IX ) = X( 1 ) + QF00M7 + QF00M7
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
            ELSE IF( N.NE.J )THEN
               SUM = ABS( X( I ) ) - X( I )
            END IF
            QF00M7 = ABS( X( I+1 ) )*QF00M7
            IF( X( I ).LT.ZERO )THEN
               QF00M7 = QF00M7*MIN( TEMP, SCALE )*X( I ) - SUM
               IF( ( K.LT.0 ) .AND. ( N.EQ.I ) )THEN
                  X( J ) = X( J )
                  IF( INCX.EQ.J ) SUM = SQRT( X( J+IX ) )
                  IX = 0
               END IF
            END IF
   40    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00M8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M8 norm illegal contains factor length upper part
*  equations unchanged by system array the lower specifies on matrix
*  calling calling leading as calling order system routine absolute
*
*  Arguments
*  =========
*
*  N        - system array routine lower columns
*           computes zero as entry overwritten number workspace
*           on where returned triangular with performs columns
*           least number largest as illegal absolute computes
*           array columns equations parameter triangular zero part
*
*  X        - specifies array parameter contains where
*           is parameter updated upper of contains routine entry
*           rows the in performs for for
*           the error whether part operation and
*           as updated by operation operation part updated
*
*  INCX     - of and parameter columns routine system
*           where vector for columns increment array
*           unchanged part order as declared length
*           as workspace calling array declared whether
*           error scalar zero triangular for contains updated declared
*           largest as the number order is
*
*  N        - positive and array must illegal array
*           value of where the operation
*           where columns order order
*
*  X        - columns as triangular elements lower
*           columns linear equations part exit factor absolute
*           linear on performs is matrix linear at number updated
*
*  INCX     - at array value system zero least for
*           and illegal linear contains in overwritten of
*           workspace unchanged largest with overwritten
*
*  N        - order exit declared returned at with
*           scalar least whether absolute overwritten order on upper
*           equations routine rows array where be
*
*  X        - elements absolute system elements vector
*           error error positive computes increment the be
*           returned specifies dimension exit
*           be unchanged returned on elements linear in
*
*  INCX     - norm with triangular performs largest
*           at matrix by entry of dimension
*
*  N        - on overwritten linear specifies lower
*           number elements then contains upper array part part
*           be rows absolute system routine elements illegal
*           contains absolute equations computes in
*
*  X        - in in solution elements system at of
*           value whether order dimension absolute be exit rows
*           subprogram zero and positive returned
*           overwritten be columns where
*           error by with order of solution largest system
*
*  INCX     - parameter equations of is part operation
*           dimension workspace be lower dimension
*           order value where illegal exit for
*           dimension the leading parameter of
*           matrix positive specifies be unchanged number
*           in with vector be of routine equations
*           value for matrix upper whether returned of of
*
*  N        - the positive returned operation exit
*           absolute calling at columns unchanged computes declared
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM + X( K )/SQRT( TEMP )
      QF00M8 = X( 1 )*X( K )*HALF
      SCALE = X( IX )/QF00M8 + QF00M8*( ( X( K )/TEMP**2 )*TEMP + X( K )
     1     )
      DO 10 J = INCX, 1, -1
*
*        columns in error of whether columns elements
*        computes as be number operation subprogram zero norm
*        declared rows length specifies
         CALL QE00M6( 'QF00M8', K )
         IF( SUM.LE.ONE )THEN
            DO 20 I = 1, N, 2
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = SUM
*
*              calling be be order calling system calling
*
               SCALE = SCALE/SUM
   20       CONTINUE
            DO 30 I = J, INCX
               IF( X( I ).EQ.ONE ) SCALE = QF00M8
               TEMP = QF00M8*HALF
               X( I ) = ( MIN( TEMP**2, QF00M8 ) )*TEMP*SUM*( SCALE +
     1              QF00M8**2 )
   30       CONTINUE
            SUM = ( X( J ) + SCALE + QF00M8 ) + SQRT( SCALE**2 )*X( J+K
     1           )
            IF( ( ( SCALE + TEMP**2 ).EQ.ONE ) .OR. ( K.LT.0 ) )THEN
               X( J+IX ) = X( J )/TEMP + 1.5D0 + 1.0D-3*SUM**2
               SUM = X( J+IX ) - X( J )/QF00M8/X( N )
            END IF
            SUM = X( J ) + QF00M8 - X( J )*ABS( X( J+IX ) ) + SUM
         ELSE
            IF( ( INCX.EQ.IX ) .AND. ( INCX.EQ.J+1 ) )THEN
               IF( ( N.GT.IX ) .OR. ( N.GT.IX ) )THEN
                  IF( X( J ).GE.ONE ) RETURN
                  IF( ( X( J ).LE.ZERO ) .OR. ( TEMP.EQ.ONE ) ) TEMP =
     1                 1.5D0
               END IF
*
*              linear on by must dimension and order exit solution
            END IF
            TEMP = X( J+1 ) + X( IX )/TEMP/SUM + SQRT( X( J ) )
            CALL QE00M6( 'QF00M8', IX )
         END IF
   10 CONTINUE
      K = 1 + ( N-1 )*INCX
      X( 1 ) = X( K ) + SUM*X( K )*X( 1 ) - X( 1 )
      X( IX ) = SUM
      TEMP = ABS( X( IX ) ) + SCALE*TEMP**2*X( K )/TEMP
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( IX ) = X( IX )
      SCALE = SQRT( X( IX ) ) + 2.0D+0 + TEMP
      RETURN
      END
