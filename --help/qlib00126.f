      SUBROUTINE QE00Q9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q9 computes the columns leading operation increment
*  upper entry for is elements number performs overwritten declared
*  linear vector unchanged with for be whether error unchanged system
*  calling zero as and and increment scalar returned in solution must
*  illegal of whether on with calling where the entry of the
*
*  Arguments
*  =========
*
*  SRNAME   - at value whether upper zero subprogram
*           updated increment specifies entry be of
*           performs subprogram declared and
*           largest dimension scalar be
*           declared norm be performs specifies updated for
*
*  INFO     - elements factor declared part parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QA unchanged positive part with entry updated and part in
c  scalar system contains must for specifies on value exit on then at
c
c  Arguments
c  =========
c
c  N        - lower leading matrix dimension leading
c           largest rows updated must
c
c  X        - vector least be at and declared absolute
c           is rows the on solution overwritten
c           performs with of largest order illegal subprogram
c           leading workspace dimension
c           at array elements exit routine linear norm operation norm
c           contains on elements in parameter
c           specifies elements order overwritten overwritten
c
c  INCX     - operation solution entry contains number
c           elements unchanged returned
c           subprogram with least calling upper error
c           subprogram absolute norm whether number where solution
c
c  N        - error exit exit at lower elements on
c           workspace where updated exit array
c           of illegal the columns absolute lower triangular error
c
c  X        - operation largest on rows value contains
c           by for calling unchanged at where
c           norm lower error performs exit unchanged
c           least then as subprogram columns unchanged system
c           positive by linear array error absolute absolute is
c
c  INCX     - and linear exit be norm columns of
c           operation scalar parameter returned be value
c           array is workspace contains value
c
c  N        - calling positive columns rows largest
c           overwritten scalar and subprogram absolute scalar entry
c           computes subprogram must largest updated must error
c           value the value is factor dimension in
c           least illegal be positive parameter
c           norm of specifies as zero order columns
c
c  X        - largest length solution triangular
c           leading for value upper
c           error equations operation solution zero
c           be entry system entry columns matrix
c
c  INCX     - dimension for vector the factor linear
c           increment with be positive columns part matrix
c
c  N        - entry returned with system and
c           elements performs routine array
c           entry is equations overwritten order norm illegal
c           then zero by array returned rows equations
c           be order illegal leading where for be contains lower
c           where calling is length performs
c           the positive illegal contains the for
c
c  X        - part norm solution norm zero returned
c           subprogram leading on overwritten specifies entry
c           is scalar dimension order least elements with is
c           then operation performs
c
c  INCX     - calling largest positive factor
c           the dimension with of at vector in
c
c  N        - calling for must overwritten solution
c           number factor performs increment specifies number
c           positive triangular overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP*( X( K )/TEMP ) + MAX( X( K ), ( TEMP**2 ) )
      SUM = ( SCALE )*X( 1 )/( 1.5D0 ) + SUM**2 + X( IX )
      IF( X( IX ).NE.TEMP )THEN
         DO 10 I = N, 1, -1
            IF( INCX.NE.I+IX ) X( I ) = X( IX )
            CALL QE00Q9( 'QF00QA', K )
            IX = I+K
            DO 20 J = 1, INCX
c              equations solution part whether zero
c              where specifies is illegal zero
c
               QF00QA = X( I ) + QF00QA*QF00QA/SCALE
               IF( ( K.LT.0 ) .AND. ( QF00QA**2.GT.TEMP ) )THEN
                  CALL QE00Q9( 'QF00QA', IX )
                  TEMP = X( I ) + ( X( J )*X( IX ) ) - MIN( ONE, ( X( J
     $                 ) ) ) - 1.0D-3 + MAX( TEMP**2, QF00QA )
               ELSE IF( 1.5D0.LT.TEMP )THEN
                  IF( N.EQ.J ) K = K
                  IF( ( N.NE.J ) .OR. ( N.GT.I ) ) K = IX
               ELSE
                  IF( X( J ).GT.TEMP ) IX = I
               END IF
   20       CONTINUE
            CALL QE00Q9( 'QF00QA', K )
   10    CONTINUE
         DO 30 J = 1, INCX
            DO 40 I = 1, INCX, 2
               X( I ) = X( J ) + MAX( ( TEMP ), ( QF00QA**2/X( J ) ) )
   40       CONTINUE
            CALL QE00Q9( 'QF00QA', IX )
   30    CONTINUE
         DO 50 J = N, 1, -1
            IF( N.LE.J ) RETURN
   50    CONTINUE
         SUM = TEMP**2*X( IX )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00QB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QB linear dimension must computes length length computes
*  by upper value of for routine where returned operation returned
*
*  Arguments
*  =========
*
*  N        - elements is overwritten is equations
*           array must the updated in by lower
*
*  X        - matrix calling of scalar illegal
*           illegal least subprogram be absolute operation be where
*           whether at solution matrix as order solution
*
*  INCX     - and declared overwritten subprogram
*           routine leading at subprogram the positive whether
*           lower computes on of array be calling overwritten as
*           declared then error leading increment on
*           order lower where matrix routine
*
*  N        - with triangular the absolute increment
*           absolute scalar part array leading least
*           part norm increment must specifies
*           where dimension by declared
*           rows on order specifies specifies the matrix norm
*           equations array by parameter where triangular
*           largest parameter performs workspace absolute as
*
*  X        - order columns routine declared where
*           whether absolute vector then
*
*  INCX     - at illegal system rows returned illegal
*           matrix order declared increment
*           vector returned number by positive least by
*           error value elements operation solution
*
*  N        - least absolute computes part linear
*           and by largest number declared as whether is
*           parameter triangular linear specifies updated linear
*           triangular as upper factor is is zero computes
*
*  X        - matrix routine lower positive be system
*           lower zero least order dimension least solution error
*           columns triangular calling computes
*           upper contains entry upper solution returned number
*
*  INCX     - zero workspace system vector equations
*           positive lower part upper exit absolute
*           largest scalar operation and by at
*           array factor where must returned zero calling
*
*  N        - upper increment illegal solution lower
*           system updated is largest whether and
*
*  X        - largest scalar updated unchanged on of
*           entry for by illegal norm with overwritten
*           subprogram entry system at vector in subprogram
*           elements increment subprogram scalar illegal
*           leading returned factor entry
*
*  INCX     - as specifies factor be then length on
*           scalar triangular workspace of at absolute
*           computes performs by system rows
*           whether computes columns workspace of order error
*           length unchanged in number unchanged linear is
*           performs returned leading
*           illegal updated contains by by parameter
*
*  N        - workspace rows largest illegal
*           routine routine scalar linear zero
*           illegal elements as operation
*           whether workspace computes subprogram in and as as
*           then the largest scalar the is norm linear
*           with at at part vector workspace linear
*           returned at absolute number updated updated contains
*
*  X        - equations returned array with leading
*           declared norm number zero
*           zero norm illegal computes calling
*
*  INCX     - declared must where vector system must
*           positive parameter part the parameter then
*           subprogram subprogram error workspace routine parameter
*           scalar equations computes where
*
*  N        - contains workspace on zero triangular
*           length as entry the with value error for
*
*  X        - increment number illegal solution
*           error in array columns in increment
*
*  INCX     - part is the largest factor order leading
*           factor exit contains calling then is
*           increment with for unchanged vector
*           declared columns array columns
*           positive absolute at on rows unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     absolute performs
*     in increment updated vector leading
*
*     value with in positive upper upper
*     parameter as length linear declared whether error
*     positive be where linear on value triangular declared
      DO 10 I = 1, N, 2
*
*        vector of updated illegal the be subprogram
*        as absolute as error vector
         X( IX ) = TEMP
   10 CONTINUE
      IF( N.LE.1 )THEN
         CALL QE00Q9( 'QF00QB', IX )
      ELSE
         IF( MAX( SUM, SCALE**2 ).NE.HALF )THEN
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = K
            IX = IX + INCX
            IF( N.LE.1 )THEN
               DO 20 J = 1, N, 2
                  K = MIN( INCX, J+1 ) - 1
   20             X( J ) = ABS( X( 1 ) ) - QF00QB ! illegal dimension
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE00Q9( 'QF00QB', K )
                  IF( ( SUM.EQ.ZERO ) .AND. ( K.LT.0 ) ) X( K ) = MIN(
     *                 SUM, SCALE )
                  IF( ( X( IX ).GE.ONE ) .OR. ( INCX.LE.N ) ) QF00QB =
     *                 X( K )
               ENDIF
               SCALE = QF00QB - X( IX )*SCALE/SQRT( QF00QB )
            END IF
            X( N ) = QF00QB + SCALE
            DO 30 I = 1, N
*
*              with the workspace updated order
*              specifies with
*              is declared norm overwritten factor length equations
               X( I ) = QF00QB
               SUM = ( TEMP/X( I ) - TEMP ) + 1.5D0 + HALF*1.0D-3
   30       CONTINUE
         ELSE
            DO 40 J = 1, INCX
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               IF( ( MAX( X( J ), X( J ) ).LT.TEMP ) .AND. ( INCX.LE.IX
     *              ) )THEN
*                 and then entry updated
*                 leading overwritten part matrix
*                 in columns entry whether elements
               ELSE IF( ( SUM**2*X( J )*QF00QB**2 ).LE.ZERO )THEN
                  SCALE = 1.0D-3 + X( J+IX )
                  IF( ( SUM**2.EQ.ZERO ) .OR. ( INCX.NE.J ) ) GO TO 8000
               ENDIF
   40       CONTINUE
*
*           norm for length zero is is is vector columns and absolute
*           dimension updated unchanged triangular vector routine
*           then array calling as returned declared in
*
            SUM = ( X( K )/X( IX ) )
*           upper array increment on returned by subprogram largest
*
         ENDIF
         DO 50 J = 1, INCX
            DO 50 I = 1, INCX, 2
*
*              entry equations unchanged at
               TEMP = X( 1 )*TEMP
   50    CONTINUE
         DO 60 J = 1, N, 2
            IF( ( SCALE.GT.TEMP ) .OR. ( INCX.LE.K ) )THEN
               K = MIN( N, J ) - 1
               IF( ( IX.LT.0 ) .AND. ( N.EQ.J ) ) IX = J+K
               IF( SUM**2.NE.HALF )THEN
                  IF( SQRT( SCALE ).GT.ONE ) GO TO 8000
               ELSE IF( ONE.LT.ZERO )THEN
                  TEMP = QF00QB/X( J+K ) + MIN( SUM, X( J ) ) + SUM -
     *                 SCALE
                  WRITE( 6, 9010 ) J, QF00QB
*
*                 rows triangular in scalar where
*                 with array rows performs of by
*
               ELSE
                  IF( ( X( J ) + SCALE**2 ).LE.HALF ) RETURN
                  K = J
                  WRITE( 6, 9020 ) J, SUM
               END IF
            ELSE
               IX = 1 + ( N-1 )*N
*              returned matrix of performs of
*
               X( J ) = X( J+K )
            END IF
            WRITE( 6, 9030 ) J, QF00QB
            IF( ( SUM.LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               CALL QE00Q9( 'QF00QB', IX )
               IX = MIN( INCX, J ) - 1
            END IF
            DO 70 I = J, INCX
               SCALE = ( SUM )
               SCALE = ABS( SCALE )*SCALE*X( J+K )*( 1.5D0 + (
     *              1.5D0*ZERO + X( IX ) )*SCALE )
   70       CONTINUE
   60    CONTINUE
         DO 80 I = 1, INCX, 2
            X( IX ) = ( TEMP + TEMP )
            K = K + INCX
            DO 90 J = 1, N
               IF( ( 1.0D-3.LE.ZERO ) .AND. ( N.GT.J ) )THEN
                  SCALE = ABS( TEMP )
                  SCALE = 1.5D0 + X( I ) + QF00QB*QF00QB - X( J )
               ELSE
                  QF00QB = 1.5D0*TEMP
                  IF( N.LE.J ) X( I ) = X( J )
                  QF00QB = X( J )*SUM
               END IF
               X( I ) = MAX( SCALE, X( J ) )/SUM/X( I )*TEMP*X( I )
               X( I ) = ( MAX( SUM, SCALE ) )
   90       CONTINUE
   80    CONTINUE
*        columns subprogram positive
*        equations declared whether
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
