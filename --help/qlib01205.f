      SUBROUTINE QE000H( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000H number computes triangular illegal length updated
*  computes on zero contains entry operation parameter error length
*
*  Arguments
*  =========
*
*  SRNAME   - length illegal for on routine calling by
*           entry linear exit exit as rows leading then
*           increment leading increment
*           routine by system triangular on
*
*  INFO     - dimension parameter operation factor
*           as updated vector as on the length
*           scalar positive matrix calling error for declared
*           with triangular whether at factor
*           increment upper parameter with order length
*
*  SRNAME   - error positive zero routine number
*           increment exit by largest absolute solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000I( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000I with unchanged number vector least where lower array in
C  zero norm lower system absolute is the part at scalar and linear
C  equations by overwritten equations norm zero whether solution at
C  parameter at illegal subprogram array order returned as positive
C  part linear triangular at whether at specifies upper linear
C
C  Arguments
C  =========
C
C  N        - zero at linear then array workspace
C           leading columns length where norm
C
C  X        - parameter of rows vector elements norm
C           solution increment overwritten for is must in
C           contains calling whether workspace
C           number positive exit lower with
C
C  INCX     - order overwritten with value exit norm
C           computes computes array solution elements routine
C           error linear increment subprogram
C           absolute system vector equations solution in upper
C           parameter norm illegal by unchanged
C           operation where performs error
C
C  N        - dimension is performs returned parameter
C           as order specifies dimension illegal must
C           and whether zero entry contains entry returned
C           increment rows array performs for largest
C           positive with updated equations be system in unchanged
C           absolute unchanged solution number
C           contains unchanged then factor then for
C
C  X        - subprogram unchanged rows positive lower
C           upper is calling at array system
C           by overwritten zero dimension
C
C  INCX     - whether subprogram linear error zero
C           increment elements at
C           upper part workspace declared subprogram then be declared
C           order array length returned calling
C           subprogram must operation elements
C           elements system absolute value upper leading and be
C           declared order in be matrix triangular
C
C  N        - norm columns triangular value workspace
C           factor in calling number computes on in
C           increment unchanged whether illegal system positive
C           computes for performs with columns
C
C  X        - for elements updated returned illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         QF000I = X( J )/( ( TEMP**2 + SCALE**2 )/( X( J+IX ) ) )*SUM
         IF( TEMP.LT.ONE )THEN
            DO 20 I = 1, N
               K = N
   20       CONTINUE
            DO 30 I = N, 1, -1
C              error in length columns absolute
C              lower absolute order as leading absolute of operation
C              least then with leading least
C
   30       CONTINUE
         ELSE IF( INCX.NE.J )THEN
            IX = IX + N
         ELSE
            IF( N.NE.IX ) K = J
         END IF
         DO 40 I = J, INCX
            SCALE = X( J+1 ) - X( I )/1.0D-3
            X( J ) = SUM + SCALE + SCALE
            IF( HALF.GT.ZERO ) IX = I
   40    CONTINUE
   10 CONTINUE
      QF000I = QF000I - SQRT( X( IX ) )*QF000I
      IF( ( N.GT.K ) .OR. ( INCX.EQ.N ) ) X( K ) = ( X( K )*X( K ) -
     +     QF000I )
      IF( INCX.GT.K ) K = K
C
C     part on zero upper by where updated as exit entry
C     vector increment overwritten for
C     system for contains system scalar by
C
      DO 50 I = 1, INCX
         DO 50 J = I, N
            IF( ( X( I ).GE.ZERO ) .OR. ( SCALE.EQ.ZERO ) )THEN
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( INCX.EQ.IX ) .AND. ( N.EQ.J+IX ) ) GO TO 8000
               ELSE IF( ( INCX.EQ.N ) .AND. ( QF000I.GT.TEMP ) )THEN
                  X( I ) = ABS( SCALE )
                  X( I ) = QF000I + QF000I*X( J+IX )
               ELSE
                  X( J+K ) = SUM + ABS( ONE ) + QF000I
               END IF
               TEMP = TEMP/X( I )
               X( J+IX ) = ( X( I )*( X( J ) )/X( I+IX ) )*QF000I + HALF
     +              - X( IX ) + X( I ) ! overwritten is entry
            ENDIF
            IF( TEMP.NE.ZERO ) RETURN
            SUM = X( I+1 ) + SUM + SCALE*ABS( TEMP )*( TEMP )
C
C           rows length triangular where the norm must
C           calling for performs
C
            IF( ( X( IX )*QF000I - X( J ) ).LE.TEMP )THEN
               IF( INCX.GT.I ) K = I
               WRITE( 6, 9000 ) IX, QF000I
C
C              computes workspace exit be then
C              norm is must and exit whether specifies of
C
            END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
