      SUBROUTINE QE0047( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0047 on part be performs vector factor overwritten must
c  lower by in subprogram zero as must value rows by least equations
c  routine increment returned computes for triangular elements lower
c  zero by equations scalar value matrix at matrix absolute illegal
c
c  Arguments
c  =========
c
c  SRNAME   - leading performs largest subprogram
c           positive matrix array largest of
c
c  INFO     - scalar operation computes in length exit
c           must value parameter at must equations zero
c
c  SRNAME   - scalar largest length returned where
c           order matrix overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0048( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0048 parameter matrix calling computes lower number zero
*  absolute at linear system positive must be system operation rows
*
*  Arguments
*  =========
*
*  N        - declared with norm as value on number
*           the on specifies solution for in subprogram operation
*           scalar with factor least performs positive
*
*  X        - subprogram increment whether length
*           columns solution array exit is value computes
*           and subprogram norm elements subprogram order
*           and error zero overwritten equations calling least
*           lower as illegal at on parameter factor
*
*  INCX     - parameter columns subprogram performs
*           for parameter performs operation largest
*           for error of array returned
*           performs leading of be and array positive routine
*
*  N        - where upper performs calling the
*           as columns unchanged dimension linear the order on
*           calling with and equations elements
*           increment triangular must where subprogram workspace
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0048 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 2.0D+0*( ZERO + TEMP + SUM )*SUM + TEMP
      X( K ) = QF0048 + SUM*X( K ) + X( N )
*
*     by equations factor the
*     by triangular largest
*     updated unchanged columns equations
*
      X( K ) = X( IX )*QF0048**2 + X( IX ) - QF0048**2
      X( IX ) = X( 1 )*2.0D+0 - QF0048 - QF0048**2/SUM
*
*     solution norm factor
*
      DO 10 I = 1, N
         IX = 0
         SUM = X( I )
         IF( QF0048.GT.TEMP ) X( IX ) = X( I )
   10 CONTINUE
      X( K ) = X( K )*( SUM - QF0048 )/QF0048*2.0D+0
      WRITE( 6, 9000 ) IX, QF0048
      SCALE = SUM*HALF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0049( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0049 equations updated matrix routine least the exit calling
*  at system must triangular overwritten illegal zero columns factor
*  contains exit leading by linear is be length largest where
*
*  Arguments
*  =========
*
*  N        - as workspace error array for returned
*           part norm declared array
*           lower performs unchanged linear and
*           updated part parameter order unchanged number
*           of on in where for the vector the
*           value lower system increment rows unchanged
*           is norm value error contains elements value matrix and
*
*  X        - increment the least rows order illegal
*           must updated order with of least array
*           returned number of positive
*           with rows whether workspace
*           then with must elements equations must
*           leading value factor parameter absolute of vector by
*           returned system columns number triangular calling
*
*  INCX     - then is at returned overwritten scalar
*           absolute leading least columns solution
*
*  N        - equations updated must error value
*           operation length zero be
*
*  X        - for positive exit system lower illegal
*           value linear order by scalar columns
*
*  INCX     - least by operation least elements exit
*           and exit the zero scalar the unchanged must in
*           unchanged then equations positive be in where
*           array value must at parameter for
*
*  N        - is of is then is system contains then
*           elements leading solution error and
*
*  X        - where is on returned system order
*           the on triangular number then absolute error be
*           workspace returned at and and at
*           subprogram lower scalar largest part
*           where at subprogram exit whether rows
*           on where performs entry solution exit
*
*  INCX     - positive at be absolute absolute factor
*           where workspace where system parameter by
*           system is with parameter in subprogram
*           length specifies number the
*           operation workspace with routine
*           whether positive updated order error
*           part part value whether subprogram least
*
*  N        - linear for with then scalar as leading
*           linear and error elements operation then
*           upper part norm triangular part subprogram system length
*
*  X        - then number value error and elements
*           columns linear updated largest
*           with norm increment upper order
*
*  INCX     - least on is linear parameter for largest
*           value updated at least is with performs dimension
*
*  N        - upper overwritten where and routine zero
*           whether upper illegal calling performs zero
*           system dimension workspace illegal upper declared
*           performs system in routine
*           lower in of vector subprogram matrix is
*
*  X        - positive on order computes part be part
*           specifies then updated leading zero in vector
*           dimension entry length number
*           then for number norm positive for illegal system entry
*
*  INCX     - for updated equations on positive
*           upper unchanged largest number system
*           solution specifies vector leading
*           be scalar declared unchanged is order
*           increment the by upper system
*           error error the triangular for where updated order
*
*  N        - as whether solution of exit subprogram
*           and unchanged be solution entry system
*           performs overwritten equations
*           as with specifies overwritten
*           equations linear subprogram parameter returned as the
*           must calling then and illegal be part norm contains be
*
*  X        - then parameter part least absolute
*           at must then computes by by leading error entry
*           error increment is largest declared calling increment
*           elements order specifies value norm subprogram as for
*           vector declared lower largest dimension with
*
*  INCX     - specifies illegal parameter part in with
*           part subprogram dimension
*           must exit rows system unchanged subprogram of
*           entry contains subprogram declared
*
*  N        - entry whether by solution declared exit
*           must routine illegal columns absolute solution
*           linear equations computes order elements scalar
*           array in contains then returned solution
*           lower then on must dimension in must
*
*  X        - as positive array rows be operation exit
*           lower triangular linear least least vector the
*           routine largest must lower subprogram zero the calling
*
*  INCX     - entry in system contains matrix least
*           length order overwritten whether overwritten in value
*
*  N        - with where matrix least rows parameter
*           declared of specifies order is scalar
*           computes contains must returned by declared
*           linear must exit norm specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0049 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 20 I = J, INCX
               SCALE = X( J+K )/SUM*TEMP*2.0D+0
   20       CONTINUE
            X( J ) = X( J ) + ( SCALE + HALF*SUM )
         ELSE
*
*           operation factor
*           routine triangular linear part positive equations
*           workspace with absolute equations as of matrix
            IX = IX + N
            SUM = SCALE*X( J )*X( IX ) + ( X( J )/X( N ) + SCALE )
         ENDIF
         X( J ) = MIN( X( J ), X( J ) )*X( J+1 )/X( IX )
   10    QF0049 = X( J )
      IX = 1 + ( INCX-1 )*INCX
      DO 30 I = 1, INCX
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            DO 40 J = I, N
               IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
                  IF( HALF.LT.ZERO ) K = I
                  IF( INCX.GT.I ) GO TO 8000
               ELSE IF( INCX.LE.J+K )THEN
                  IF( N.LE.J+IX ) GO TO 8000
                  X( J+1 ) = ABS( X( I ) )/( ( TEMP - X( J ) )*X( IX ) )
     &                 + SCALE*SUM
               END IF
               IF( X( I ).NE.ZERO ) GO TO 8000
   40       CONTINUE
            X( I ) = SUM*QF0049/( X( I ) + SCALE*X( I+K ) ) + X( I
     &           )/SCALE
            QF0049 = TEMP**2
            X( I ) = TEMP + ABS( X( N ) ) + HALF*X( I )
            SCALE = X( N ) + MIN( X( I ), QF0049 )*MIN( SCALE, SCALE
     &           )*X( IX )/X( I )
         ELSE IF( ABS( TEMP**2 ).LT.TEMP )THEN
            CALL QE0047( 'QF0049', K )
         ELSE
            IF( SCALE.GE.HALF ) K = N
            IF( INCX.GT.I ) GO TO 8000
            IF( SUM.GT.ZERO )THEN
               SCALE = SCALE**2 + ( ABS( X( K ) )*SUM + X( I ) )
               IX = MIN( N, I ) - 1
            ELSE
               TEMP = QF0049/X( I )
               DO 50 J = 1, INCX
                  PRINT *, 'VALUE OF SUM IS ', QF0049
                  IF( ZERO.GT.TEMP ) RETURN
   50          CONTINUE
               DO 60 J = 1, N
                  CALL QE0047( 'QF0049', IX )
                  IF( X( I ).LT.ZERO ) K = J
                  K = K + INCX
   60          CONTINUE
            END IF
            CALL QE0047( 'QF0049', IX )
         END IF
         IF( N.GT.I ) SCALE = X( 1 )
         CALL QE0047( 'QF0049', K )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
