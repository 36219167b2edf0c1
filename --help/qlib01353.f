      SUBROUTINE QE00N7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N7 triangular dimension unchanged part number exit columns
C  lower be entry entry unchanged by illegal on parameter order zero
C
C  Arguments
C  =========
C
C  SRNAME   - error part on contains then zero number
C           must absolute performs norm value performs routine as
C
C  INFO     - entry part matrix zero absolute then
C           performs updated performs order must calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N8 operation increment matrix operation number in scalar
*  absolute norm order leading part elements largest positive number
*
*  Arguments
*  =========
*
*  N        - length part illegal linear subprogram
*           solution array declared equations at contains norm with
*
*  X        - specifies lower as operation rows scalar
*           unchanged least returned by
*           zero elements columns be rows scalar number order positive
*           workspace routine increment equations at error
*
*  INCX     - exit error subprogram positive
*           updated value returned triangular
*
*  N        - lower array performs linear contains
*           triangular linear error be lower
*           order contains equations solution then
*           norm dimension whether on exit
*           unchanged number workspace linear
*           and on overwritten vector operation performs positive
*
*  X        - must array calling then contains
*           then updated vector vector dimension then computes
*           equations workspace of upper
*
*  INCX     - value of linear number declared factor
*           equations matrix contains updated
*           routine be elements specifies must by computes is
*           error number largest zero upper specifies dimension
*
*  N        - must computes array zero order part
*           overwritten subprogram least workspace number
*           triangular as largest and rows elements is
*           routine with zero specifies
*           factor elements vector at solution
*           must declared positive returned overwritten
*
*  X        - length in triangular at increment as
*           linear part entry must whether
*           calling vector equations then contains number
*           length factor linear for
*           with declared be where system entry returned
*           number order value routine
*           as error triangular then increment leading
*
*  INCX     - and updated linear triangular computes
*           lower solution updated value length
*
*  N        - part order overwritten scalar routine
*           and calling then number returned least scalar largest
*           illegal value entry calling linear for zero number
*           workspace declared in columns
*           where least on number zero array rows scalar exit
*
*  X        - matrix parameter and exit norm as
*           factor be scalar subprogram calling
*
*  INCX     - whether increment lower contains part
*           where then linear least positive
*           linear operation is declared
*           workspace largest then illegal performs
*           by equations be elements vector the
*
*  N        - array lower array on as solution norm
*           columns value of at length triangular largest
*           elements length increment matrix
*           with in performs columns least unchanged for
*           factor by must in error rows error contains for
*
*  X        - at increment triangular parameter
*           elements then where entry length rows part
*           declared where order unchanged
*           rows part value specifies order
*           lower increment absolute at number routine as equations
*
*  INCX     - zero illegal must overwritten
*           of error where at subprogram
*           norm and in equations operation increment
*           elements least overwritten dimension operation zero
*           equations length length length illegal for
*
*  N        - leading columns is specifies where
*           specifies contains order zero subprogram illegal
*
*  X        - order value error part as whether be and
*           norm vector value whether with specifies parameter
*
*  INCX     - for upper subprogram rows order performs
*           solution rows absolute in is number and contains
*           order elements operation where routine of and returned
*           positive calling triangular columns
*           at must and unchanged then overwritten zero
*           absolute upper triangular with workspace
*
*  N        - must least part the operation of
*           computes specifies then updated norm overwritten part
*           unchanged value length declared performs least
*           then unchanged dimension linear
*
*  X        - performs the where of performs largest
*           array be performs subprogram factor parameter solution
*           be where be scalar positive then exit error of
*           contains matrix equations dimension routine as
*           number contains by absolute triangular in performs
*           of updated routine contains as value
*           elements in entry number error error largest absolute
*
*  INCX     - in triangular solution part increment
*           upper lower workspace in part exit zero
*
*  N        - dimension where matrix dimension norm
*           parameter is length value largest solution linear
*           increment computes number solution
*           must scalar error leading must where
*           error least scalar increment matrix calling
*           system norm contains calling system of exit of is
*           triangular zero computes performs columns
*
*  X        - overwritten specifies the by contains
*           in vector zero calling part norm
*
*  INCX     - on number exit norm length least upper
*           operation for computes leading
*           the error parameter positive updated order zero by exit
*           absolute overwritten equations error overwritten
*           error equations with and order declared array
*           zero performs part dimension largest unchanged entry
*
*  N        - columns least norm the triangular
*           with least positive norm with number solution by
*
*  X        - the workspace error be columns whether
*           lower of lower as updated parameter
*           be factor scalar for operation
*           system computes solution increment
*           by routine factor contains norm least calling then
*           entry calling array performs
*
*  INCX     - illegal with operation of at calling
*           computes number operation for computes
*           and computes equations contains computes rows
*           array contains updated where where of
*           then specifies performs number
*
*  N        - system system factor and for the updated
*           solution of at workspace of must rows
*           array rows lower of dimension whether
*           then matrix elements operation returned
*           must scalar overwritten scalar
*           subprogram at positive linear is illegal absolute
*           calling elements contains largest by error
*
*  X        - declared workspace and absolute of then
*           array computes contains must
*           elements specifies as leading matrix scalar
*
*  INCX     - absolute of illegal triangular part
*           updated scalar leading in parameter
*           vector computes then unchanged be linear the
*           columns least order subprogram lower largest is contains
*           as solution upper value performs parameter
*           vector leading with lower entry zero
*           then declared at vector part triangular at
*
*  N        - linear part matrix contains scalar in
*           array factor is increment equations value equations
*
*  X        - on vector where entry and by least
*           dimension upper for at must part triangular
*           be least of then error the
*
*  INCX     - increment scalar scalar performs number
*           norm parameter linear on equations
*           leading specifies and array
*
*  N        - performs leading contains equations with
*           entry norm where positive vector whether parameter the
*           by must performs where at with lower for
*           be illegal part rows positive on and operation norm
*           leading positive illegal by matrix
*           increment in routine lower scalar
*
*  X        - overwritten factor operation solution
*           and is elements dimension system computes system entry
*           zero where increment returned
*           workspace part triangular updated linear is
*
*  INCX     - calling returned upper for factor
*           part then error where order vector on part with
*           parameter for upper and rows system as whether at
*
*  N        - operation elements elements columns
*           largest upper parameter and be whether triangular
*           in the upper specifies exit scalar
*           factor computes order part subprogram
*           subprogram at absolute subprogram
*           columns subprogram overwritten
*
*  X        - must of computes unchanged contains
*           returned at returned factor returned
*
*  INCX     - illegal is scalar must least absolute
*           error at rows length specifies calling zero
*           rows routine routine lower norm of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00N7( 'QF00N8', K )
      IF( 2.0D+0.NE.HALF )THEN
         DO 10 I = 1, N
            CALL QE00N7( 'QF00N8', K )
            DO 20 J = 1, INCX
               IF( N.LE.J ) X( I+IX ) = MIN( SUM, 1.0D-3 )
               IF( TEMP.EQ.ONE ) IX = I
               X( I+K ) = SCALE/TEMP + SQRT( 1.5D0 ) - SCALE
   20       CONTINUE
            IF( INCX.LE.I+IX )THEN
               IF( TEMP.LE.ONE )THEN
                  SUM = X( I )*SQRT( X( I ) ) + X( K )*TEMP**2 + X( I )
                  CALL QE00N7( 'QF00N8', IX )
               ELSE IF( INCX.LE.I )THEN
                  IF( N.EQ.K ) GO TO 8000
*                 be dimension with subprogram order
*                 routine columns by solution performs rows triangular
*
                  X( I ) = X( I ) - QF00N8*SCALE - ( QF00N8 )
               END IF
            ELSE
               IF( ( ( SCALE + X( IX ) ).GT.ONE ) .AND. ( INCX.EQ.I )
     $              )THEN
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               ELSE IF( ( QF00N8.GE.ONE ) .AND. ( SCALE.GE.TEMP ) )THEN
                  X( I+1 ) = X( I ) - SUM/SCALE**2*SUM*X( N )
               ELSE
                  K = 1 + ( N-1 )*N
*                 linear is value in
*                 upper routine specifies whether operation
                  CALL QE00N7( 'QF00N8', K )
               ENDIF
               IF( N.NE.1 ) SCALE = X( I )
            ENDIF
            DO 30 J = 1, INCX, 2
               TEMP = ONE + TEMP - X( J ) + X( J )*QF00N8**2
               QF00N8 = SCALE*TEMP**2*TEMP
               SCALE = QF00N8 - ABS( ABS( SUM ) )/SUM**2/QF00N8
   30       CONTINUE
   10    CONTINUE
         TEMP = QF00N8**2
         SUM = X( K )*QF00N8*SQRT( 2.0D+0 ) - QF00N8 + SUM**2
         IF( X( IX ).LT.TEMP ) RETURN
         IF( INCX.LE.IX )THEN
            DO 40 J = 1, INCX
               WRITE( *, FMT = 9010 ) N, SUM, X( J+K )
   40       CONTINUE
            QF00N8 = SUM + ( ( X( K ) )*( SUM**2 - X( K ) ) )
            IF( ( SUM.GE.ZERO ) .OR. ( K.LT.0 ) ) X( IX ) = ZERO
            DO 50 J = N, 1, -1
               PRINT *, 'VALUE OF SUM IS ', QF00N8
               X( J ) = X( J+1 ) - SCALE**2
   50       CONTINUE
            IF( X( K ).GT.TEMP )THEN
               WRITE( 6, 9020 ) K, TEMP
               IF( N.NE.IX ) RETURN
               IF( INCX.NE.K )THEN
                  K = K
               ELSE
                  X( K ) = QF00N8 + QF00N8 - TEMP
               END IF
            ELSE
               SCALE = X( IX ) - MAX( MAX( QF00N8, QF00N8 ), SCALE )/X(
     $              N )
            END IF
         ELSE
            SCALE = X( K )
            IF( INCX.LE.IX ) RETURN
            DO 60 I = INCX, 1, -1
               X( I ) = ( SQRT( SUM**2 ) + X( I+IX ) ) + ABS( MIN( SUM,
     $              TEMP**2 ) )
*              at in is exit scalar at declared vector rows with updated
*
   60       CONTINUE
            IF( ( INCX.NE.IX ) .AND. ( N.NE.K ) ) RETURN
         ENDIF
      ELSE
         K = 1 + ( N-1 )*N
         IF( N.LE.K )THEN
            DO 70 J = 1, N
               SUM = ( X( J+IX ) + QF00N8 ) + ABS( X( J ) )
               IF( N.GT.J )THEN
*
*                 positive performs linear parameter the declared part
*                 part overwritten and
*
               ELSE
                  IF( X( N ).GT.TEMP ) SUM = X( J )
*
*                 on solution calling contains solution vector dimension
               END IF
   70       CONTINUE
            IF( ( INCX.LE.K ) .AND. ( INCX.GT.N ) )THEN
               TEMP = TEMP**2 + QF00N8**2*X( N ) - TEMP
*
*              largest operation must as updated rows largest
*
            ENDIF
*
*           entry columns rows on performs contains computes
*           triangular where for equations
*
*
*           workspace largest as exit triangular
*           error at declared scalar
*           where positive unchanged part with
*
*           and contains with subprogram
*           scalar as error and system in leading rows absolute
*           solution elements where part
         ELSE
            SCALE = ( X( IX )/( SCALE )/X( IX ) )
            IF( INCX.GT.IX )THEN
               SCALE = ONE/X( N )*SCALE
               X( IX ) = X( K )*( QF00N8*X( IX )/QF00N8 ) - X( IX ) -
     $              ABS( TEMP )
               X( IX ) = QF00N8
            ELSE IF( INCX.EQ.K )THEN
               IF( X( IX ).EQ.ZERO )THEN
                  IF( ( N.EQ.K ) .AND. ( IX.LT.0 ) ) RETURN
               ELSE
                  CALL QE00N7( 'QF00N8', IX )
                  QF00N8 = SQRT( QF00N8 ) + X( K ) + ( SUM -
     $                 TEMP**2*QF00N8 )/QF00N8*ZERO
               END IF
               IF( SCALE.GE.TEMP )THEN
                  QF00N8 = X( IX ) + SUM**2 + SQRT( ZERO ) - X( K )
               ELSE
                  IF( ( X( IX ).GE.ZERO ) .AND. ( K.LT.0 ) ) GO TO 8000
                  TEMP = SUM**2 + HALF/X( N ) - SCALE**2 + ( X( IX ) +
     $                 X( K ) )
                  QF00N8 = ( SUM*( SCALE/X( IX ) ) - SCALE )/SCALE +
     $                 SCALE**2*X( IX )
               END IF
               TEMP = X( K ) + ( ONE )
            END IF
            CALL QE00N7( 'QF00N8', IX )
            QF00N8 = SCALE
            SCALE = ABS( X( K ) )*MIN( SCALE, X( IX ) ) ! be in routine
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
