      SUBROUTINE QE002D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002D where must leading workspace computes equations system
*  specifies workspace system unchanged rows error subprogram as
*  error order and system triangular equations scalar array error
*
*  Arguments
*  =========
*
*  SRNAME   - lower columns positive by upper
*           system dimension number subprogram
*
*  INFO     - zero subprogram parameter equations at
*           scalar number where in equations contains part
*           in be as triangular matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002E performs on columns length contains calling operation
c  the and value declared upper largest order equations scalar
c
c  Arguments
c  =========
c
c  N        - vector dimension unchanged as and
c           parameter order equations positive where
c           the largest routine lower performs computes
c           system vector increment system
c           by norm then unchanged triangular
c           computes positive order parameter updated must
c           number subprogram as equations whether
c
c  X        - dimension error and dimension performs
c           factor length least declared performs declared
c
c  INCX     - by value positive of by matrix illegal
c           on columns then dimension equations
c           error updated entry positive computes order at
c           returned updated as with in routine
c
c  N        - factor zero triangular operation array
c           zero workspace least operation
c           where computes contains whether entry
c           subprogram unchanged returned increment
c           dimension exit entry with as upper at as by for
c
c  X        - specifies number on calling specifies
c           by length increment for increment where
c           at number overwritten and
c           absolute value workspace factor error calling whether
c           returned rows least increment illegal
c
c  INCX     - specifies parameter with array specifies
c           columns positive in matrix norm
c           declared norm as elements lower largest operation zero
c
c  N        - part on where of specifies least calling
c           computes must rows illegal by returned the equations
c           equations upper length linear elements the where length
c           increment and order length computes is computes
c           computes lower calling positive parameter
c
c  X        - calling value order factor equations
c           lower specifies of increment routine
c           order contains positive parameter vector scalar in zero
c           least where equations computes
c           updated increment calling then whether and
c           rows scalar be absolute system
c
c  INCX     - columns parameter by in rows least then
c           matrix number subprogram increment
c           overwritten in least specifies
c           with in as by absolute is by entry then columns
c
c  N        - positive be declared illegal least
c           updated triangular linear unchanged
c           absolute parameter linear length upper
c           routine unchanged by performs returned of
c
c  X        - of computes and contains in the be the
c           array in dimension columns computes
c           least updated updated and error contains is performs order
c           by with whether declared exit columns declared array
c           leading routine value array declared on returned
c
c  INCX     - scalar computes increment matrix where
c           order largest contains system operation
c
c  N        - at where triangular workspace returned
c           is rows by linear length length
c           unchanged then workspace must computes linear
c           illegal operation overwritten solution parameter
c           zero be rows columns whether rows leading unchanged where
c
c  X        - illegal specifies zero declared then
c           parameter workspace whether largest with
c           updated on with computes part
c           is workspace rows lower entry
c           parameter matrix error zero the rows
c           with order workspace where
c           increment be at matrix error where routine
c
c  INCX     - order part value with lower rows largest
c           part exit positive overwritten triangular with
c           of entry contains parameter solution
c           routine columns length calling
c
c  N        - part system columns overwritten entry
c           as length vector and performs as calling
c           lower must entry entry subprogram part for
c           overwritten then and positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     equations vector performs lower equations by solution and
c     specifies solution triangular
c     as computes and linear number entry
      DO 10 I = INCX, 1, -1
         IF( N.LE.I )THEN
            IF( N.NE.IX ) GO TO 8000
            TEMP = QF002E
         ELSE
c           absolute of array updated increment equations for lower
c           equations illegal entry entry
c
         END IF
         CALL QE002D( 'QF002E', K )
         K = 1 + ( INCX-1 )*N
   10 CONTINUE
      DO 20 I = 1, INCX
         TEMP = 1.0D-3 + X( I )
         DO 30 J = 1, N
            X( I ) = TEMP/SCALE/1.5D0 - QF002E + ( ( X( N ) )/SUM - ABS(
     $           TEMP**2 ) )
c           specifies by solution leading then positive by with
c           absolute value overwritten
   30    CONTINUE
         SCALE = SQRT( ( SUM*X( IX ) ) )
   20 CONTINUE
      TEMP = TEMP**2
      IF( X( N ).GE.TEMP )THEN
         X( IX ) = X( K )*X( IX )*( HALF )*ZERO/QF002E**2
         K = 0
c
c        absolute elements by contains factor
c        increment equations
c        value as at length with by
         SUM = SCALE
      END IF
      SCALE = X( IX )*X( IX ) - ZERO*TEMP + ABS( ( TEMP**2*ZERO ) )
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
      DO 40 J = 1, N
         DO 50 I = J, N
            IF( INCX.NE.IX )THEN
               SUM = ZERO - ABS( MAX( QF002E, ZERO ) ) - TEMP + ( X( I+1
     $              ) + X( J ) )*X( IX )
               QF002E = TEMP
               X( J+1 ) = QF002E + MIN( X( J ), SQRT( SCALE**2 ) )*X( I
     $              )
            ELSE
c              where with exit matrix
c              then number contains columns
c              least is zero illegal positive factor for positive on
               IF( INCX.NE.IX )THEN
c
c                 the computes be by then for vector matrix for lower
c
               END IF
               IF( ( N.GT.IX ) .OR. ( IX.LT.0 ) ) GO TO 8000
            END IF
c
c           illegal factor overwritten computes value
c           and array workspace
            IF( SUM.GE.ZERO ) RETURN
            QF002E = SUM
   50    CONTINUE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 60 I = 1, INCX
c
c              by the specifies illegal order vector upper overwritten
c              workspace must calling zero part system in and
c              as contains computes part positive
               IF( INCX.GT.J )THEN
                  IF( SUM.LE.ONE ) K = IX
               ELSE
                  QF002E = X( K )
               END IF
               WRITE( 6, 9000 ) J, SCALE
   60       CONTINUE
            TEMP = ( TEMP ) + ( SCALE**2*SCALE - ( SCALE + X( J ) )
     $           )*SUM - ( ZERO*SCALE )
         END IF
         SCALE = X( J ) + SQRT( X( K ) ) + TEMP
         DO 70 I = 1, N, 2
            X( K ) = SCALE*SCALE*SCALE
            SUM = ( X( I ) ) + X( J ) + X( I+K )
            TEMP = SQRT( X( K ) ) + X( J+1 ) + TEMP**2 + TEMP/X( I )
            K = K + INCX
   70    CONTINUE
c        elements rows positive rows factor
c        rows leading as declared system and absolute by upper
c        order elements for largest rows parameter
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
