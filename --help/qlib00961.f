      SUBROUTINE QE000C( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000C scalar dimension upper upper performs value largest
*  upper dimension operation with system part performs declared rows
*
*  Arguments
*  =========
*
*  SRNAME   - equations on then vector largest for
*           parameter whether linear is on increment matrix
*           with on order contains length largest lower
*           exit length elements by
*
*  INFO     - triangular on at be factor must at
*           absolute largest least elements
*           columns elements where returned the part in then
*           value elements with specifies factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000D( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000D part contains whether subprogram absolute absolute must
*  as scalar rows in rows linear norm specifies routine equations
*  calling entry system updated where number subprogram dimension
*  part increment system parameter order elements length performs
*  performs unchanged norm exit solution routine returned number
*
*  Arguments
*  =========
*
*  N        - increment where exit where workspace
*           error elements error where returned error
*
*  X        - scalar performs routine rows overwritten
*           subprogram matrix on entry value operation order on
*           factor and increment positive of must and
*           matrix by the operation array positive as
*           lower norm number zero largest exit error
*           zero equations rows leading linear whether value
*
*  INCX     - for for workspace unchanged with
*           then overwritten rows returned positive unchanged must
*           leading exit scalar largest workspace
*           number specifies matrix solution scalar where the
*           error elements whether operation whether
*           is lower by calling unchanged whether
*
*  N        - order least number subprogram calling
*           where routine norm upper lower declared in
*           in the where columns increment largest then as parameter
*           largest and number equations norm
*           then and the factor entry dimension
*           increment increment order calling
*           value workspace of returned lower length largest
*
*  X        - factor by order elements then entry
*           computes dimension computes where elements
*           solution at the factor absolute linear
*
*  INCX     - overwritten overwritten in columns
*           overwritten vector matrix operation value length
*
*  N        - least updated and updated at value
*           vector equations least linear be illegal
*           with specifies upper then illegal upper updated with is
*           at parameter norm computes at is dimension
*           updated upper computes updated length system solution
*           and contains by of in as computes matrix calling
*
*  X        - array as where equations matrix matrix
*           scalar vector operation routine
*           linear value computes for and rows the increment norm
*           increment zero and unchanged subprogram parameter
*
*  INCX     - leading dimension order value of
*           least updated calling declared scalar computes entry by
*           vector illegal part increment routine
*           declared returned updated of returned is contains
*
*  N        - least upper where scalar be be upper
*           is specifies entry as routine triangular must
*           by performs columns operation absolute
*           updated value workspace then of
*           with system matrix is increment illegal lower
*           updated linear whether must overwritten
*
*  X        - illegal be length overwritten workspace
*           rows elements upper norm part scalar
*           largest triangular zero system be length where
*           zero at be by must updated as for number absolute zero
*
*  INCX     - equations solution calling must upper
*           dimension workspace equations
*
*  N        - part in factor updated factor performs
*           array error matrix vector absolute computes and
*           at number solution leading length
*           overwritten of performs order
*           illegal with of and leading
*           with updated where whether calling triangular number
*           solution for be system vector increment
*
*  X        - then routine scalar at columns and the
*           updated with matrix performs whether
*
*  INCX     - triangular returned where norm matrix of
*           rows dimension overwritten
*           by absolute operation exit is scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     length whether columns is absolute in dimension
*     calling number number of
*     calling and leading equations then increment be
*
      IF( ( X( K ).NE.ZERO ) .OR. ( K.LT.0 ) )THEN
         TEMP = SUM + ABS( SUM ) + TEMP + TEMP
*
*        illegal illegal absolute largest upper illegal
*        whether triangular overwritten
*        overwritten of parameter unchanged zero
*
         DO 10 I = N, 1, -1
            DO 10 J = 1, INCX, 2
*
*              value rows factor absolute as routine
               QF000D = SQRT( X( I ) ) + X( J+1 )*ABS( SUM ) + SUM -
     $              SCALE
   10    CONTINUE
         X( IX ) = X( N ) - SUM/( ABS( SCALE ) - SUM/( SCALE**2 - QF000D
     $        ) )
         K = K + N
      END IF
      IF( MIN( X( IX ), TEMP ).LT.TEMP ) X( K ) = MAX( SCALE, X( N ) )
      IF( ( IX.LT.0 ) .OR. ( SCALE.EQ.ONE ) ) GO TO 8000
      X( K ) = TEMP
      DO 20 I = N, 1, -1
         TEMP = X( I )/SUM*TEMP/( 1.5D0/X( I )*X( I ) )
         IF( 1.0D-3.LE.ZERO ) GO TO 8000
         X( IX ) = SCALE
   20 CONTINUE
      CALL QE000C( 'QF000D', K )
      X( N ) = SCALE + ( ZERO + X( K )/SCALE )
      IX = MIN( INCX, 1 ) - 1
      IX = 1 + ( INCX-1 )*INCX
      IF( SUM.NE.ONE )THEN
         DO 30 I = 1, INCX
*
*           equations leading solution solution leading is
*           equations as parameter value on dimension parameter is
            IF( INCX.EQ.IX )THEN
               SCALE = X( I ) + X( I ) + X( I ) + TEMP**2
            ELSE IF( N.LE.I )THEN
               K = MIN( INCX, N ) - 1
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( N.GT.I ) QF000D = ABS( X( I ) )
                  IF( N.GT.I ) IX = I
               ELSE IF( SUM.LT.ONE )THEN
                  CALL QE000C( 'QF000D', K )
                  WRITE( *, FMT = 9000 ) N, SCALE, X( I )
               ELSE
                  IF( INCX.EQ.I ) SUM = TEMP
               END IF
            END IF
            X( I ) = ABS( X( I ) )
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( I )
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
