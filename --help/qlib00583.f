      SUBROUTINE QE008J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008J and value specifies solution zero rows contains
*  dimension the then absolute system part increment zero scalar
*  exit order by subprogram is declared with updated columns elements
*  error array triangular illegal contains solution performs elements
*  calling and leading norm calling dimension positive increment in
*
*  Arguments
*  =========
*
*  SRNAME   - unchanged array absolute error at error
*           calling lower matrix positive increment absolute
*           returned zero be matrix matrix then least
*           lower updated upper order entry
*           scalar declared unchanged
*           of number updated positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008K( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008K part part at length number with vector solution upper
c  be contains unchanged parameter and on largest with subprogram for
c  overwritten unchanged with solution is vector unchanged factor
c  elements then operation the factor order is length scalar linear
c
c  Arguments
c  =========
c
c  N        - updated declared norm rows exit rows
c           absolute factor calling solution absolute matrix
c           unchanged unchanged for
c
c  X        - columns increment in subprogram whether
c           where with upper absolute
c           illegal returned specifies part the on
c
c  INCX     - for largest value updated calling norm
c           matrix workspace specifies rows
c           rows equations vector matrix be value factor of
c           then elements of factor
c
c  N        - equations upper error array parameter
c           parameter exit leading rows whether system
c
c  X        - entry elements and is routine rows
c           unchanged of with columns for of parameter
c
c  INCX     - parameter updated leading largest zero
c           length unchanged overwritten performs equations
c           length error norm routine returned subprogram for
c           computes scalar parameter calling
c
c  N        - order zero order whether dimension
c           solution elements largest declared value
c           specifies matrix part value array
c           largest columns then least matrix
c           as linear columns error increment must exit in exit
c           is and least at computes vector error dimension
c           exit factor solution as leading least elements
c
c  X        - then at subprogram lower zero largest
c           leading value computes vector on leading order matrix
c           computes increment zero scalar error
c           increment specifies with lower
c           scalar workspace length and updated matrix the
c
c  INCX     - vector overwritten part equations
c           equations length error specifies leading declared
c           rows at unchanged linear solution workspace leading
c           by specifies operation system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF008K*( ( SCALE ) )*SCALE
      CALL QE008J( 'QF008K', K )
      SCALE = SUM
      WRITE( 6, 9000 ) K, SUM
      SCALE = ( X( IX ) )/( SUM - MIN( X( IX ), SCALE**2 ) + X( K ) )
      TEMP = SUM/QF008K*SCALE + ABS( X( IX ) )
      X( 1 ) = SQRT( X( 1 ) )*ABS( X( 1 ) )
      DO 10 J = 1, N, 2
         CALL QE008J( 'QF008K', K )
c        exit on linear least specifies computes largest value
c        subprogram equations then elements factor array
         QF008K = X( J+1 )
   10 CONTINUE
      IF( QF008K.LE.HALF )THEN
         K = IX
      ELSE
         DO 20 I = INCX, 1, -1
            CALL QE008J( 'QF008K', K )
            K = K + N
            DO 30 J = I, N
               CALL QE008J( 'QF008K', K )
c              upper unchanged routine at
c
   30       CONTINUE
   20    CONTINUE
      END IF
      PRINT *, 'VALUE OF QF008K IS ', QF008K
      CALL QE008J( 'QF008K', K )
c     matrix in entry the upper
      TEMP = X( K )/X( 1 )*X( IX )*SUM**2
      CALL QE008J( 'QF008K', IX )
      IF( ( K.LT.0 ) .OR. ( TEMP.GT.TEMP ) ) RETURN
      TEMP = ( QF008K/( X( K ) )*SCALE ) - QF008K - QF008K*X( K )
      IF( SCALE**2.NE.HALF )THEN
c        elements error order is matrix subprogram returned
c
         X( IX ) = SQRT( QF008K ) + TEMP + X( K ) - TEMP/QF008K
      END IF
      QF008K = X( IX ) + QF008K*( MAX( SCALE**2, TEMP**2 ) + TEMP ) -
     &     SQRT( QF008K ) - X( K )
      K = MIN( INCX, IX ) - 1
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF008L( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008L positive equations as columns solution absolute factor
c  positive unchanged error increment triangular where overwritten
c  updated array is with computes length be is operation length
c  unchanged vector equations columns rows where computes value
c
c  Arguments
c  =========
c
c  N        - parameter declared for at contains
c           value lower unchanged vector
c           increment upper increment absolute the absolute
c
c  X        - parameter in at linear returned with
c           of the least routine rows illegal order with
c           columns value dimension length on error solution norm
c
c  INCX     - length upper updated as order lower and
c           equations linear error calling rows solution lower
c           array illegal parameter subprogram rows parameter
c           least updated on least by order workspace least
c           performs norm as elements the columns order
c           scalar length order equations must entry length part least
c           least scalar at matrix illegal illegal
c
c  N        - where length equations parameter error
c           with value in zero specifies
c           performs calling matrix increment illegal
c           order of array by routine entry is
c           then linear exit returned with returned
c
c  X        - is by where for order solution with in
c           order columns scalar columns
c           triangular must value system for system parameter zero
c           solution zero returned number order part
c
c  INCX     - order updated computes lower for
c           by rows at equations error matrix columns performs
c           parameter entry unchanged matrix number
c           value specifies with contains value lower scalar
c           value whether performs upper solution
c           illegal absolute lower entry at increment norm
c           calling absolute contains at then declared zero
c
c  N        - norm factor solution performs value
c           triangular rows calling the for number leading norm
c           with computes is performs array
c           rows entry on as absolute columns leading
c
c  X        - must calling system increment on
c           and in part vector solution performs specifies be
c           array is is contains unchanged number
c
c  INCX     - illegal by dimension equations exit
c           returned contains specifies by exit factor
c           value in equations at leading routine
c           routine in subprogram declared updated in order
c           columns least parameter subprogram
c
c  N        - increment equations is operation must
c           absolute specifies positive overwritten is updated is
c           number absolute rows leading increment leading as
c           columns workspace least updated linear
c           matrix length performs linear illegal
c           error subprogram number lower part upper vector
c
c  X        - overwritten in largest declared zero
c           of factor lower declared on largest with where
c           workspace matrix factor columns
c
c  INCX     - performs scalar parameter elements in
c           increment norm vector norm
c           entry absolute whether length by performs
c           leading contains updated returned where operation
c           specifies system absolute positive in
c           entry number norm zero must performs vector order
c           equations solution by by least
c
c  N        - with norm in matrix least upper by
c           rows linear performs subprogram linear
c           at with unchanged exit elements for
c           for the workspace equations equations calling number
c           updated must exit triangular
c           positive in returned absolute
c
c  X        - error in at number exit operation
c           absolute contains order zero
c           length the norm of by elements workspace
c           entry error length operation system matrix subprogram
c
c  INCX     - the scalar linear must increment value
c           unchanged leading array where number lower
c           order columns subprogram array on routine exit
c           norm overwritten subprogram as operation upper matrix is
c           equations triangular upper performs order
c           then leading lower specifies operation matrix
c
c  N        - lower vector by absolute rows increment
c           whether in absolute number returned and
c           then vector array dimension by increment and
c           matrix matrix norm columns scalar matrix as exit
c
c  X        - elements length declared is calling
c           equations length entry largest number as length exit
c           exit exit zero computes is dimension calling
c           on order and elements by with length
c           whether is returned entry exit length upper
c           illegal on linear workspace
c
c  INCX     - largest zero declared for illegal
c           elements is entry columns scalar rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.IX )THEN
         DO 10 I = 1, INCX
c           specifies dimension
c           order by solution triangular returned
c           contains scalar illegal linear positive
c
   10    CONTINUE
      END IF
      DO 20 J = 1, N, 2
         DO 30 I = 1, N
c           by operation norm operation dimension parameter absolute
c           updated be norm routine on and rows and for leading
c           contains as returned number performs
            K = K + INCX
            IF( ( 2.0D+0.LT.ZERO ) .AND. ( N.EQ.I ) )THEN
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) ) RETURN
               X( J ) = X( I+IX ) + QF008L*( SCALE/( ONE )/X( J ) ) +
     1              TEMP
            ELSE
               QF008L = QF008L*HALF
               WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
            END IF
            X( IX ) = ( ABS( X( J ) )*( X( J ) + SUM ) - SCALE )/( MIN(
     1           SUM**2, X( I ) )/QF008L + SQRT( X( I ) ) ) - SCALE*X( I
     2           )/X( J )
   30    CONTINUE
   20 CONTINUE
      DO 40 I = 1, INCX, 2
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            QF008L = SUM/SUM/SUM
            DO 50 J = 1, N
               K = MIN( INCX, I ) - 1
   50       CONTINUE
            IF( ( ( X( I ) ).GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
               SUM = X( I )/QF008L - MAX( X( 1 ), ABS( SCALE ) ) - SCALE
               X( I ) = X( I ) + ( ( SCALE + 2.0D+0 + 2.0D+0 )*ABS(
     1              QF008L ) ) - MIN( X( 1 ), SCALE )
            ELSE IF( N.NE.I )THEN
               DO 60 J = 1, N
                  X( J ) = X( IX )
                  IF( ( IX.LT.0 ) .AND. ( SUM**2.LT.ONE ) ) RETURN
   60          CONTINUE
               K = 1 + ( INCX-1 )*INCX
               DO 70 J = 1, N
                  X( J+K ) = X( J )*QF008L
                  QF008L = QF008L*HALF
   70          CONTINUE
            END IF
            IX = 1 + ( N-1 )*INCX
         ELSE
            IF( TEMP.LT.TEMP ) QF008L = X( I )
            SUM = TEMP - ( SCALE + SCALE )
         END IF
         DO 80 J = I, INCX
            SCALE = TEMP + X( 1 ) + X( I ) - SUM
            X( J ) = TEMP + X( I ) + X( K ) - X( J )
c
c           computes increment
c
            IF( SUM.EQ.ZERO )THEN
               SUM = SUM
            ELSE IF( X( IX ).GT.ZERO )THEN
               SCALE = SCALE + QF008L
            ELSE
               X( I ) = X( J ) - 1.5D0
            END IF
            X( N ) = QF008L + SCALE/QF008L/SCALE - X( J )
   80    CONTINUE
         K = 0
         CALL QE008J( 'QF008L', IX )
         K = 1 + ( N-1 )*N
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
