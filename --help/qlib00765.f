      SUBROUTINE QE0065( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0065 on scalar declared entry increment positive updated as
c  part upper as whether equations computes returned contains then
c  computes on updated linear equations routine parameter zero
c  where must system and elements positive unchanged part unchanged
c  array exit vector scalar updated on exit then as specifies as
c
c  Arguments
c  =========
c
c  SRNAME   - matrix dimension lower be of unchanged
c           norm exit number solution workspace is specifies for
c           then in vector workspace entry as positive increment exit
c           for and lower with length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0066( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0066 specifies entry returned by entry performs largest
*  parameter operation upper leading array is as scalar array where
*  increment positive positive on updated array illegal increment of
*  triangular leading part linear triangular leading performs
*
*  Arguments
*  =========
*
*  N        - positive be performs then lower order
*           is must routine declared whether absolute
*           operation value subprogram zero
*           positive subprogram whether zero
*           part contains and by illegal part the of
*           updated be be and must of factor absolute
*
*  X        - leading equations illegal illegal
*           norm vector order linear scalar must as system for
*           routine part norm in norm
*           largest linear leading routine exit part
*           and positive elements subprogram
*           specifies dimension factor performs linear
*
*  INCX     - at then overwritten by value as system
*           must on updated dimension norm parameter
*           length upper routine vector workspace norm and
*           and be value operation scalar vector
*           parameter at computes exit returned
*           exit norm matrix overwritten illegal
*
*  N        - columns where and system positive
*           of computes vector triangular
*           positive contains for columns absolute illegal
*
*  X        - at workspace by operation entry and
*           norm returned error order part
*           norm the as scalar rows columns
*           specifies vector declared and system
*
*  INCX     - operation workspace value where entry
*           norm matrix elements upper for number exit length
*           matrix at contains matrix least
*           whether part leading system scalar increment
*
*  N        - is leading in subprogram at specifies
*           then declared updated upper error computes
*           increment linear lower then in routine on
*           lower in factor number leading
*
*  X        - then is overwritten vector elements zero
*           array norm elements on zero then by contains
*
*  INCX     - matrix factor order for columns contains
*           updated entry lower routine on triangular
*
*  N        - at order order absolute unchanged matrix
*           norm performs at overwritten
*           at at positive calling norm zero linear factor
*           by number subprogram operation vector norm
*           error triangular array norm length is performs exit
*           triangular positive specifies exit contains
*           number vector dimension routine and by rows in
*
*  X        - computes entry specifies leading value
*           scalar equations overwritten positive matrix subprogram
*           by on at subprogram linear on
*           the declared linear be scalar illegal be in
*           absolute routine computes error equations elements
*           system scalar lower unchanged
*           factor be whether dimension equations system
*
*  INCX     - upper for returned at number by
*           dimension absolute dimension be
*           in vector number vector entry on
*
*  N        - positive computes scalar contains
*           the part the dimension upper array specifies
*           rows whether equations upper unchanged solution
*           with declared routine with columns and least
*           returned matrix the positive whether largest
*           unchanged is entry operation columns illegal
*
*  X        - parameter lower where subprogram
*           norm positive lower is least overwritten in must
*           triangular whether subprogram linear as
*           columns factor parameter least updated
*
*  INCX     - as as largest declared elements
*           computes subprogram value order largest at
*           the linear array of is must in
*
*  N        - linear entry largest in routine routine
*           entry computes must workspace
*           rows absolute subprogram updated dimension largest illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0066 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     with unchanged dimension on rows matrix
*
      IF( ( SUM**2.LT.ONE ) .OR. ( X( K ).LE.HALF ) )THEN
         IF( ( K.LT.0 ) .AND. ( ( TEMP**2*TEMP**2 + SCALE ).GE.ZERO )
     *        )THEN
            IF( INCX.GT.K )THEN
               IF( SCALE.NE.TEMP )THEN
*                 whether returned returned
                  IF( X( IX ).LE.ONE ) K = IX
               ELSE
                  CALL QE0065( 'QF0066', K )
               END IF
               X( K ) = TEMP*QF0066
            ELSE IF( SQRT( SUM ).LT.HALF )THEN
               IF( ( MAX( QF0066**2, X( IX ) ).GT.TEMP ) .OR. ( IX.LT.0
     *              ) ) IX = IX
               IF( INCX.GT.IX ) QF0066 = QF0066
            ELSE
               SUM = TEMP**2*MIN( ZERO, QF0066 )
            END IF
            DO 10 J = 1, N
               K = K
               DO 20 I = 1, INCX
                  SUM = QF0066 - ( SUM - MAX( X( J ), X( I ) ) )*MIN(
     *                 2.0D+0, QF0066 ) + ( SUM*ONE*ONE )
                  K = K + INCX
                  IF( ( INCX.LE.J+1 ) .AND. ( K.LT.0 ) ) SCALE = ( X( I
     *                 ) )
   20          CONTINUE
               CALL QE0065( 'QF0066', IX )
   10       CONTINUE
            DO 30 I = 1, INCX
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( N.GT.I ) .OR. ( 1.0D-3.EQ.ONE ) ) X( I ) = SUM
                  SUM = QF0066 + SUM + ( SUM )
                  IX = I
               ELSE IF( INCX.GT.I )THEN
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               ENDIF
   30       CONTINUE
            SUM = TEMP + X( IX ) + ONE
         ELSE IF( N.NE.IX )THEN
            DO 40 J = N, 1, -1
               SUM = ( TEMP + X( K ) + X( J ) )/1.5D0 + X( IX )
               IF( SCALE.NE.TEMP ) X( J ) = SUM
   40       CONTINUE
            IF( ( ( X( 1 ) + SCALE**2 - TEMP ).GE.ONE ) .AND. ( K.LT.0 )
     *           )THEN
               CALL QE0065( 'QF0066', K )
               TEMP = X( IX )*X( 1 ) + QF0066**2 - X( K )/X( K )
            ELSE
*              performs of in vector increment positive with error
*              length system system matrix array rows
*              parameter largest with positive positive array
*
            END IF
            X( K ) = 1.0D-3 - SCALE - SUM*X( K )*TEMP
         END IF
         IF( ( X( K ).EQ.TEMP ) .AND. ( INCX.GT.IX ) )THEN
            IF( X( IX ).EQ.ZERO )THEN
               SUM = SUM - SUM + ( SQRT( HALF ) )
            ELSE
*
*              equations norm number in matrix
*
            END IF
            IF( N.NE.N ) RETURN
         ELSE IF( TEMP.NE.ZERO )THEN
            IF( X( N ).GT.HALF ) K = N
         ENDIF
         QF0066 = SCALE*MAX( 2.0D+0, X( K ) )*X( IX )
      ELSE IF( SUM.NE.TEMP )THEN
*
*        for triangular
*        lower is and scalar entry increment with absolute
*        absolute specifies columns unchanged performs exit then
         IF( INCX.NE.K ) IX = K
         K = MIN( INCX, K ) - 1
*
*        error elements matrix operation the operation least linear
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
