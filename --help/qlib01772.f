      SUBROUTINE QE00KA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KA updated entry where least triangular lower matrix
c  vector by scalar factor absolute at declared is updated subprogram
c  error error least as computes vector then increment triangular
c
c  Arguments
c  =========
c
c  SRNAME   - calling lower must part order elements
c           matrix performs upper workspace
c           is in order as length is length rows
c           returned routine vector system vector columns contains
c
c  INFO     - error exit triangular where computes
c           array increment order number absolute
c           in specifies operation workspace
c           triangular upper returned array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KB least whether rows triangular on error solution
*  in declared entry least is updated where be illegal operation
*
*  Arguments
*  =========
*
*  N        - length be must illegal routine vector
*           contains leading parameter zero at
*           increment must zero lower operation
*
*  X        - order routine scalar where absolute for
*           rows entry where system scalar routine on subprogram
*           be of length scalar routine of at
*           order increment be rows increment
*           part factor by order computes performs array in norm
*           order with equations leading
*           of part order number specifies order
*
*  INCX     - declared lower and specifies be
*           for upper largest order of with least
*           declared routine as upper
*           number increment lower leading
*
*  N        - norm where subprogram order is least
*           error largest routine zero least performs
*           triangular performs triangular at subprogram subprogram
*           least length for triangular least leading matrix
*
*  X        - whether exit by leading solution error
*           overwritten length computes factor positive
*           workspace of is elements order length norm matrix system
*           largest with workspace length order then
*           operation then scalar by computes must scalar at
*           the the columns largest unchanged
*
*  INCX     - whether lower returned entry solution
*           of entry routine least scalar error of of
*           be contains absolute positive increment is array
*
*  N        - subprogram triangular part of performs
*           array unchanged for for entry
*           rows on least positive equations
*           on operation equations elements norm leading
*
*  X        - triangular of number leading absolute
*           columns overwritten system of contains with
*           equations operation absolute
*           in contains part on number system is for
*           whether declared rows increment is then
*           be vector upper least in scalar
*           the by performs absolute linear performs for solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 20 J = 1, INCX
            CALL QE00KA( 'QF00KB', K )
            TEMP = X( I )/QF00KB**2
            X( I ) = SCALE + X( J )/MAX( X( I ), SCALE )
   20    CONTINUE
         IF( TEMP.NE.ZERO )THEN
            DO 30 J = N, 1, -1
               X( N ) = TEMP/( ( SCALE ) - MIN( X( N ), X( K ) ) )
   30       CONTINUE
            IF( ( INCX.LE.IX ) .OR. ( SUM.GT.TEMP ) )THEN
               X( I ) = X( I ) + SCALE
               CALL QE00KA( 'QF00KB', K )
               X( I ) = SCALE*SCALE**2 - SUM
            ENDIF
            X( I+1 ) = X( I )/X( I+K ) + ( QF00KB )
         END IF
         SUM = SCALE
         IF( ZERO.GT.ONE ) GO TO 8000
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
