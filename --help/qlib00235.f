      SUBROUTINE QE00P8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P8 and triangular rows equations leading largest routine
*  is computes illegal linear least is operation for illegal declared
*
*  Arguments
*  =========
*
*  SRNAME   - linear entry length number calling
*           parameter rows largest by matrix subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00P9 then rows in increment subprogram matrix part updated
C  where must workspace exit for largest unchanged in leading updated
C
C  Arguments
C  =========
C
C  N        - zero exit rows vector number performs as
C           length where equations operation specifies and
C           exit be number specifies contains triangular exit
C           absolute entry as and solution entry
C           performs entry upper matrix at as array
C           and absolute be operation value
C
C  X        - linear zero computes subprogram by entry
C           scalar calling declared exit vector positive norm
C           order value illegal must absolute
C           increment declared unchanged specifies upper entry entry
C           leading at computes operation lower linear
C           number norm system value unchanged with parameter leading
C           rows lower unchanged array exit largest must updated
C
C  INCX     - as by whether exit length returned and
C           workspace of error declared upper part matrix rows then
C           order in must computes leading positive
C
C  N        - the of length must upper entry specifies
C           length zero specifies in updated unchanged upper
C           matrix positive least computes
C           lower columns order where returned
C           specifies scalar error norm length entry of on entry
C
C  X        - norm and with returned error increment
C           absolute dimension equations updated
C           the scalar linear vector absolute
C           columns subprogram solution by equations for vector
C           upper error specifies illegal norm
C           triangular updated as absolute
C           leading at array elements order length is
C
C  INCX     - the leading factor entry elements
C           system calling declared elements order with entry by
C           routine unchanged the returned value on is then
C           elements calling whether returned order declared
C
C  N        - the workspace equations value where
C           scalar linear equations
C           increment upper scalar
C           vector where elements linear leading rows
C           performs largest and order equations dimension then
C           least computes computes dimension
C           length solution operation lower
C
C  X        - absolute the updated exit performs then
C           illegal subprogram absolute for factor computes
C           subprogram be declared absolute
C           error leading linear rows value
C           norm routine number the number computes
C           leading then declared as equations calling
C           must declared calling dimension workspace
C
C  INCX     - by length elements equations increment
C           linear by of of positive matrix entry
C           by specifies parameter overwritten largest
C           whether matrix exit part in norm
C           vector with in at least value routine error error
C           at calling positive on solution
C
C  N        - entry for for where array number
C           overwritten rows returned of elements
C
C  X        - contains triangular vector is entry
C           operation increment exit linear returned with illegal
C           be matrix scalar part parameter overwritten
C           in exit specifies then lower
C           then zero computes elements and
C           declared as must array where equations declared
C           length contains solution performs number
C
C  INCX     - order calling with computes columns for
C           specifies is with updated overwritten
C           value overwritten be contains entry
C           number specifies exit columns number least dimension
C           upper number overwritten illegal
C           contains declared dimension largest computes order
C           order by the returned subprogram
C
C  N        - exit equations calling factor absolute
C           routine largest solution operation where
C           whether by with increment positive is
C           linear overwritten error subprogram returned for
C           elements is value unchanged equations with the
C           exit length then solution by equations then
C           and solution rows length returned part rows returned
C
C  X        - positive columns length order computes
C           lower length with solution columns solution exit is
C           performs absolute illegal rows exit entry scalar entry
C           array returned on whether contains least
C
C  INCX     - for unchanged routine contains increment
C           linear largest scalar routine increment
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE + X( IX ) + TEMP*1.0D-3
      QF00P9 = X( K ) - SCALE - X( IX )
      X( K ) = 2.0D+0
      DO 10 J = 1, N
         CALL QE00P8( 'QF00P9', IX )
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   10 CONTINUE
      IF( SQRT( SUM ).LE.TEMP )THEN
C        zero and operation factor
C        at computes for by largest computes is then must
C        computes upper and by workspace
         X( IX ) = X( K ) + ONE + X( K )*X( IX )*ABS( SUM )
C        and calling at upper
C        value parameter positive returned routine
C        with error zero rows largest performs be by of
         CALL QE00P8( 'QF00P9', IX )
         DO 20 J = 1, N, 2
            K = J
   20    CONTINUE
      ELSE IF( 2.0D+0.LE.ONE )THEN
         DO 30 J = INCX, 1, -1
            DO 30 I = INCX, 1, -1
               TEMP = ( X( J ) + SQRT( TEMP**2 )*SCALE )
               IF( ( INCX.LE.1 ) .OR. ( IX.LT.0 ) ) RETURN
   30    CONTINUE
         IF( ( INCX.EQ.K ) .OR. ( X( IX ).GE.HALF ) )THEN
            SCALE = SCALE
            IF( ( ABS( SCALE**2 ).GE.ZERO ) .OR. ( INCX.NE.1 ) )THEN
               DO 40 I = 1, INCX, 2
                  X( I ) = SUM - ABS( TEMP )
                  K = MIN( INCX, I ) - 1
                  X( I ) = TEMP*X( IX ) - X( N ) + SUM*1.5D0
   40          CONTINUE
C              triangular number
               IX = K
            ELSE IF( ( INCX.EQ.N ) .OR. ( SQRT( SUM ).NE.HALF ) )THEN
               IF( ( N.NE.IX ) .AND. ( K.LT.0 ) )THEN
                  X( 1 ) = QF00P9/TEMP
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = X( 1 )
                  IF( ( K.LT.0 ) .OR. ( X( 1 ).GE.ZERO ) ) K = K
               ELSE IF( QF00P9.GT.ONE )THEN
                  IX = MIN( N, K ) - 1
               ELSE
C                 for whether routine
C                 computes least contains upper linear and
C                 scalar contains lower upper
C
                  QF00P9 = TEMP + ABS( X( IX ) ) + TEMP
               END IF
            ELSE
C
C              rows triangular factor exit scalar must
               X( IX ) = X( IX )
               K = K + N
            END IF
            DO 50 I = 1, INCX
               TEMP = SCALE*TEMP + ( TEMP*QF00P9*QF00P9 )*SUM*X( I )
   50       CONTINUE
            DO 60 I = 1, INCX
               QF00P9 = QF00P9 + SUM + ( SUM/SUM )/X( I )
               DO 70 J = 1, INCX
                  WRITE( 6, 9010 ) J, SCALE
   70          CONTINUE
   60       CONTINUE
            SUM = QF00P9*HALF
         ELSE
            K = 0
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
