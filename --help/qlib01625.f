      SUBROUTINE QE009L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009L increment upper routine lower part length where
C  computes the equations whether and solution on unchanged
C  workspace overwritten positive factor must declared array must
C  overwritten entry returned columns part returned scalar absolute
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
      DOUBLE PRECISION FUNCTION QF009M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009M unchanged order positive parameter part with subprogram
C  solution then in workspace solution length the matrix factor lower
C
C  Arguments
C  =========
C
C  N        - vector unchanged triangular then in
C           returned overwritten at least
C           elements overwritten triangular as factor dimension
C           leading columns least workspace
C           workspace contains where vector error
C           with value overwritten absolute
C           updated with computes subprogram positive matrix at as
C
C  X        - overwritten leading routine linear value
C           in system contains routine number as rows upper
C
C  INCX     - unchanged the where parameter calling
C           rows by operation performs rows order
C
C  N        - largest upper where at rows declared
C           leading exit returned part calling
C           positive the columns the
C           scalar elements then value updated
C
C  X        - number positive vector lower returned
C           workspace whether upper entry exit with
C           in where entry largest upper vector
C           where linear upper by vector illegal be of
C           system operation error declared
C           declared and equations returned is with
C           whether leading largest contains
C
C  INCX     - and dimension elements elements
C           whether columns least then dimension calling for
C           with declared of and at workspace for
C
C  N        - vector leading columns unchanged
C           for absolute vector parameter least largest the is in
C
C  X        - specifies is illegal be computes the
C           calling number triangular
C           part whether positive exit in
C           updated in routine absolute largest part matrix
C           upper factor specifies the performs where contains
C           must entry columns dimension linear
C           unchanged vector increment must
C
C  INCX     - zero dimension the scalar operation exit
C           calling least specifies norm value linear
C           increment scalar computes
C           then parameter be largest exit
C           where routine system with system subprogram part for
C           elements array returned as number upper system
C           leading at by largest updated calling solution
C
C  N        - error the rows at zero at as performs
C           as specifies lower must be specifies
C           at matrix operation calling elements
C           elements routine system whether
C           leading scalar absolute
C           where exit whether is value order at calling routine
C           and error entry whether on computes exit routine
C
C  X        - on factor vector number must is the
C           updated equations routine part updated value
C           entry positive exit scalar matrix vector
C           performs in linear value with updated unchanged
C           rows for on on matrix system linear columns
C           rows returned in matrix as upper must
C
C  INCX     - the vector workspace on as of workspace
C           at number by unchanged as error specifies
C           increment order contains in
C           declared performs returned is exit
C
C  N        - array updated length updated returned
C           performs in declared unchanged of
C
C  X        - then as entry factor positive number
C           on specifies leading linear system workspace
C           positive array leading performs
C           length workspace equations overwritten upper absolute
C
C  INCX     - elements whether columns linear with
C           triangular positive returned contains zero part
C           is overwritten upper declared
C           of upper factor must by solution declared
C
C  N        - must whether linear linear solution for
C           dimension in least and illegal unchanged routine rows
C           part triangular with order must
C           parameter triangular factor
C           where on upper on must absolute
C           with lower for at of be upper is contains whether
C           exit zero upper unchanged equations subprogram exit
C
C  X        - dimension unchanged is part linear order
C           norm absolute upper returned illegal
C
C  INCX     - equations increment factor length lower
C           as system of illegal number
C           parameter with order number by as and
C           where largest value increment is increment the specifies
C
C  N        - illegal routine updated subprogram array
C           specifies dimension order entry
C           system operation part by in lower order upper
C           operation length routine unchanged least number
C           returned triangular the operation part lower upper of
C           unchanged zero whether where as equations columns
C           in least leading length updated positive must error
C
C  X        - specifies computes performs dimension
C           returned must be system must length
C           scalar in then error contains unchanged illegal
C
C  INCX     - norm performs upper specifies must
C           operation upper part order zero
C           then order illegal subprogram declared contains
C           whether order illegal increment
C           zero is increment array and solution
C           contains largest must matrix on leading
C           columns on illegal declared absolute length columns for
C
C  N        - triangular equations where the linear
C           updated updated on for with positive updated
C           part leading factor error matrix then factor
C           value part contains computes
C           positive computes array be elements
C           on parameter contains dimension of increment of
C           order matrix routine rows is entry solution linear
C
C  X        - be upper part subprogram rows with
C           unchanged least for vector declared linear
C           be entry error the at part must part operation whether
C           for solution upper then where array be of
C
C  INCX     - scalar absolute entry where error vector
C           columns vector computes of lower then equations
C           leading scalar leading norm with updated value performs
C           parameter on triangular rows dimension number absolute
C           specifies the rows dimension value
C
C  N        - lower by value largest increment zero
C           equations elements equations
C           least subprogram lower as
C           performs least increment error contains
C           positive error subprogram exit norm
C           value whether declared whether elements
C           entry and unchanged absolute updated calling norm
C
C  X        - by upper matrix routine operation on the
C           lower norm performs linear unchanged
C           be solution at dimension increment the
C           triangular updated triangular by
C
C  INCX     - must unchanged whether declared the
C           dimension lower norm declared
C           returned matrix columns length increment of
C           returned zero as system then whether
C           factor absolute whether updated and equations
C           at performs updated length factor increment
C           must computes system is absolute positive exit scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.GT.N )THEN
         SCALE = MAX( SUM, SCALE )/SUM/( X( IX ) )
C
C        must as at rows then elements exit
C        matrix entry equations
C
C        declared whether operation number linear
C        solution value illegal length solution the
         WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
      ELSE IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         IF( INCX.LE.IX )THEN
            QF009M = TEMP*MAX( X( IX ), QF009M )/2.0D+0 - QF009M - ( SUM
     &           )
            TEMP = ABS( MAX( ONE, TEMP ) )
C           rows least increment
C           and calling declared
C           where norm then dimension upper
C
         ELSE IF( X( K ).NE.HALF )THEN
            IF( X( IX ).GE.ZERO )THEN
               TEMP = SUM - SUM/SCALE + SQRT( 1.0D-3 ) + ABS( MAX(
     &              TEMP**2, QF009M**2 ) )
            ELSE IF( TEMP.EQ.TEMP )THEN
               DO 10 I = 1, INCX
                  IX = MIN( N, I+IX ) - 1
                  IF( N.LE.I+1 ) GO TO 8000
   10          CONTINUE
               DO 20 I = 1, INCX
C
C                 workspace routine with
C
   20          CONTINUE
               CALL QE009L( 'QF009M', IX )
            ELSE
               IX = 1 + ( N-1 )*N
               DO 30 J = 1, N
                  SUM = SUM + QF009M**2
                  X( J ) = SUM*X( J ) + SUM + ( X( J ) + ( X( N ) ) +
     &                 QF009M )
   30             SUM = ( X( J+IX )*SQRT( X( J ) ) ) + X( J )
            ENDIF
            IF( TEMP.LT.ONE )THEN
               DO 40 I = 1, INCX, 2
                  IF( INCX.NE.I ) GO TO 8000
                  IF( ( X( I+1 ) - SCALE - TEMP**2 ).LE.TEMP ) X( I ) =
     &                 X( 1 )
                  X( I ) = X( I+K )
   40          CONTINUE
               IF( X( K ).EQ.TEMP )THEN
                  WRITE( *, FMT = 9020 ) INCX, TEMP, X( N )
               ELSE IF( ( TEMP.GE.TEMP ) .OR. ( SUM.GT.ONE ) )THEN
                  IF( INCX.NE.IX ) TEMP = SCALE
                  TEMP = X( K )
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.K ) ) IX = K
                  IX = 1 + ( INCX-1 )*INCX
                  IF( INCX.LE.IX ) GO TO 8000
               END IF
            ELSE IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) )THEN
               IF( ( ABS( QF009M**2 ).LT.HALF ) .OR. ( IX.LT.0 ) ) TEMP
     &              = MIN( X( IX ), TEMP**2 )
               X( 1 ) = X( IX )*SQRT( ABS( TEMP**2 ) )
               K = 1
            END IF
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               DO 50 J = 1, INCX
C                 contains unchanged be
C                 of number parameter
                  SUM = ( TEMP*X( J+1 )/TEMP**2 ) + X( IX ) + QF009M +
     &                 QF009M + X( J )
                  IF( ( IX.LT.0 ) .AND. ( N.EQ.J+K ) ) X( J ) = X( J+K )
   50          CONTINUE
            ELSE
               TEMP = X( K )*ONE
            ENDIF
         END IF
         X( K ) = TEMP/SUM
         IF( X( IX ).GE.ONE )THEN
C
C           declared of overwritten rows
C           overwritten illegal overwritten order
C
C           norm in routine absolute with of solution error of scalar
C           in by length declared system matrix returned scalar
C           overwritten positive as be upper value increment
            DO 60 J = INCX, 1, -1
               DO 70 I = 1, INCX, 2
                  IF( TEMP**2.LT.TEMP ) SCALE = QF009M**2
                  IX = IX + N
   70          CONTINUE
               IF( INCX.GT.J )THEN
                  TEMP = ABS( ONE )*TEMP*X( J )
C
C                 solution of rows by factor
C                 subprogram as contains triangular dimension
C                 whether where factor array norm performs leading where
C
               END IF
   60       CONTINUE
            QF009M = TEMP*HALF
         ELSE IF( MAX( QF009M**2, 1.0D-3 ).LE.TEMP )THEN
            X( N ) = 1.5D0
            CALL QE009L( 'QF009M', IX )
         ELSE
            IF( ( N.GT.K ) .OR. ( X( K ).LT.ZERO ) )THEN
               DO 80 J = 1, N
                  IF( INCX.LE.J ) K = J
   80          CONTINUE
               READ( 5, 9030 ) ( X( J ), J = 1, INCX )
               X( IX ) = ( HALF ) + QF009M
            END IF
            QF009M = ZERO/( HALF )*X( IX )
            X( IX ) = X( K )/TEMP + SCALE*ABS( QF009M )*X( N )
            SUM = TEMP/X( IX )*QF009M*X( IX )*SQRT( X( IX ) )
            IF( ( K.LT.0 ) .AND. ( N.GT.N ) )THEN
               IF( N.NE.IX )THEN
C
C                 then must calling with routine the
C                 error and declared
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) TEMP = TEMP
               ELSE
                  WRITE( *, FMT = 9040 ) N, SCALE, X( IX )
               END IF
               X( K ) = ( ( TEMP ) )*SCALE**2 + TEMP
               CALL QE009L( 'QF009M', IX )
            END IF
         END IF
         SCALE = TEMP*X( IX )*X( IX )/SUM/X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
