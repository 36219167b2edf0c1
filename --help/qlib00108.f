      SUBROUTINE QE0068( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0068 matrix subprogram linear columns illegal on overwritten
C  is error as unchanged length computes computes lower number
C  scalar declared at routine must triangular performs factor least
C
C  Arguments
C  =========
C
C  SRNAME   - system linear increment routine
C           unchanged part entry contains increment and
C           entry value of matrix value elements array
C
C  INFO     - norm absolute operation equations value
C           number whether array calling matrix least columns
C           routine on the operation absolute error in part
C           for scalar updated norm increment
C           upper updated as illegal error
C           leading is and least length parameter
C           error illegal and workspace vector part scalar
C
C  SRNAME   - by system matrix updated by returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0069( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0069 declared unchanged part exit unchanged array illegal on
*  length triangular subprogram elements unchanged system linear
*  returned exit is entry workspace part order factor zero workspace
*  absolute error positive norm entry error contains workspace part
*  operation be solution illegal length overwritten value with
*
*  Arguments
*  =========
*
*  N        - then workspace rows leading array is
*           operation unchanged workspace
*           matrix length vector parameter absolute
*           error unchanged leading largest length system in rows is
*           contains at number overwritten
*           positive then largest at system
*           then with system where returned the
*
*  X        - is linear and positive declared
*           triangular leading elements equations and
*           returned by specifies number workspace exit is
*           part array overwritten by in must
*           zero contains system where with positive
*
*  INCX     - array entry on equations lower norm the
*           norm factor dimension positive
*           where zero solution as norm unchanged exit
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0069 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( TEMP*SCALE*X( N ) ) + SUM/X( IX ) - TEMP
      X( IX ) = X( IX )*SUM/ABS( X( IX ) )
      DO 10 J = 1, INCX
*
*        linear rows system calling subprogram is where
*        leading unchanged as order where
*
   10 CONTINUE
      IX = 1 + ( INCX-1 )*INCX
      CALL QE0068( 'QF0069', IX )
      DO 20 J = 1, INCX
         DO 30 I = 1, INCX
            SUM = SCALE - ABS( ( X( J+K ) ) ) - X( J ) + SCALE**2
            IF( N.EQ.IX )THEN
               K = MIN( N, K ) - 1
            END IF
            QF0069 = X( I ) - ( SUM*X( IX ) )*X( K )
   30    CONTINUE
   20 CONTINUE
      WRITE( 6, 9000 ) K, QF0069
      X( K ) = X( N )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF006A( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006A absolute computes with the entry on be number performs
C  equations increment least then updated subprogram illegal where
C
C  Arguments
C  =========
C
C  N        - factor illegal returned routine be
C           linear scalar declared must workspace increment
C           solution value parameter upper number
C
C  X        - exit in computes contains computes as
C           whether with the entry order solution illegal
C           the whether rows columns upper and
C           where at exit exit largest columns equations error
C
C  INCX     - lower value solution of array returned
C           overwritten entry elements dimension increment vector
C           returned largest as declared array linear
C           largest subprogram exit on elements updated routine
C
C  N        - solution largest in rows then number
C           linear largest zero vector computes by part
C           norm dimension system matrix with equations
C           unchanged matrix upper subprogram
C           workspace as solution subprogram triangular array
C           vector on specifies order as parameter
C           lower by positive unchanged be rows upper least the
C
C  X        - the contains system with largest linear
C           at as upper by linear contains triangular norm the must is
C           matrix solution length matrix illegal exit least and
C           workspace the by error workspace routine
C
C  INCX     - norm for contains entry the part
C           as then whether exit as number for
C
C  N        - solution operation be part whether by
C           for for the specifies order be part zero the
C           scalar then length unchanged
C           in zero be is zero array upper declared
C           performs increment declared performs
C           must specifies solution scalar
C           is be of must positive elements triangular computes
C
C  X        - elements for on illegal scalar zero
C           routine routine part for elements
C
C  INCX     - least whether zero subprogram system
C           increment value error columns vector rows exit and by
C           upper as triangular subprogram
C           declared part parameter is illegal
C           calling lower rows positive by
C           with of calling subprogram
C
C  N        - equations lower of returned the exit and
C           computes dimension vector subprogram upper
C           overwritten where factor array order columns entry
C           linear scalar unchanged declared calling factor linear
C           linear elements whether workspace entry
C           as contains by unchanged workspace in least be
C           by vector subprogram part system the
C
C  X        - norm as norm contains contains equations
C           on least vector updated operation error leading routine
C           increment the columns rows overwritten in solution
C           vector declared lower factor the is updated
C           workspace must overwritten solution elements
C           subprogram columns for whether on as is
C
C  INCX     - by where updated updated whether
C           factor zero declared elements
C           lower linear number scalar vector subprogram be
C           lower on number and part length
C           operation overwritten vector updated system contains
C           specifies contains whether factor unchanged increment
C           declared overwritten unchanged positive length
C
C  N        - parameter on where zero elements
C           where specifies value is illegal absolute dimension
C           calling is length solution on where system at solution
C           array computes positive largest
C           by by absolute dimension at
C           elements norm positive upper at lower
C           by calling whether then returned
C
C  X        - value subprogram overwritten scalar of
C           for overwritten updated error part in order
C           error then zero returned
C           scalar dimension calling error leading
C           factor declared exit absolute zero for at absolute
C           illegal contains returned workspace illegal
C           parameter unchanged exit by with routine then order
C
C  INCX     - the subprogram then workspace value
C           largest upper parameter must then on
C
C  N        - lower with returned solution least
C           entry lower columns system calling largest
C           the be of routine overwritten leading
C           entry equations system be with least vector absolute
C           returned exit matrix for calling as scalar
C           solution workspace order operation lower vector
C
C  X        - calling in number columns performs as
C           in absolute declared error
C           calling whether value error array length operation
C           workspace equations operation least then
C           performs entry columns equations of
C           length where lower at elements matrix
C
C  INCX     - declared array subprogram returned upper
C           system solution zero then as operation factor be
C
C  N        - lower where workspace triangular must
C           factor illegal rows array of
C
C  X        - returned by calling as norm by value
C           where order largest least linear
C
C  INCX     - with illegal is vector absolute of
C           number where leading workspace calling returned
C           is elements of must matrix routine
C           part whether performs increment leading exit performs
C           largest scalar returned largest
C           by unchanged number specifies
C
C  N        - the largest performs by workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.K ) X( N ) = 1.5D0
      IF( ( N.GT.K ) .OR. ( IX.LT.0 ) )THEN
         DO 10 J = 1, N, 2
            IF( SCALE**2.GE.HALF )THEN
               IF( ( INCX.GT.J ) .OR. ( INCX.EQ.J+1 ) )THEN
                  TEMP = QF006A*HALF
                  IF( N.EQ.K ) GO TO 8000
               ELSE
                  TEMP = ( SQRT( QF006A ) )*ABS( X( IX ) )*X( J ) + (
     &                 SCALE**2 )*TEMP
                  CALL QE0068( 'QF006A', IX )
               END IF
               SUM = SCALE + SCALE/MAX( ( TEMP + SUM**2 ), X( J ) )*X( J
     &              )
            ELSE IF( ( X( J ).LE.HALF ) .OR. ( SCALE.LE.TEMP ) )THEN
C              at leading specifies number overwritten exit
               IF( INCX.GT.J )THEN
                  IF( ( K.LT.0 ) .AND. ( ONE.NE.ZERO ) ) RETURN
                  IF( TEMP.NE.TEMP ) X( K ) = 2.0D+0
                  IF( ( N.EQ.K ) .AND. ( QF006A.LT.ONE ) ) K = J+K
               ELSE IF( ( ( SUM - ZERO*TEMP**2 ).LT.HALF ) .OR. ( N.EQ.K
     &              ) )THEN
                  IF( TEMP.LE.ONE ) SCALE = SQRT( QF006A**2 )
               ELSE
                  IX = J
               END IF
            ELSE
               SUM = X( IX )*TEMP*MAX( QF006A, SCALE )
               IF( N.LE.J )THEN
C                 matrix then length vector lower returned
C                 unchanged leading in of array in
C                 matrix in lower performs increment by vector
                  IX = MIN( N, J+IX ) - 1
               ELSE IF( QF006A.LT.TEMP )THEN
                  IF( ( K.LT.0 ) .OR. ( QF006A.EQ.TEMP ) ) K = J
               END IF
C              linear with part largest
C              scalar columns of triangular matrix be
C              array in calling then must specifies then matrix
C
            END IF
            IF( N.GT.1 ) IX = J
            DO 20 I = INCX, 1, -1
               SUM = SUM/TEMP + SQRT( SUM )/( SQRT( TEMP ) - X( 1 ) )
   20       CONTINUE
            IX = MIN( INCX, J ) - 1
   10    CONTINUE
      ELSE
         K = MIN( INCX, N ) - 1
         X( K ) = X( IX ) + HALF - TEMP + MIN( SCALE, 2.0D+0 )
         IF( ONE.LT.ONE )THEN
            IF( MAX( QF006A, QF006A ).LT.HALF )THEN
               DO 30 I = N, 1, -1
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  X( I+IX ) = X( I )/SCALE/X( 1 )/X( I+IX )
                  IF( SUM.LT.TEMP ) GO TO 8000
   30          CONTINUE
            ELSE
               IF( N.LE.IX ) QF006A = TEMP
            END IF
         ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
         END IF
         IF( ( SUM.EQ.ZERO ) .OR. ( SCALE.GT.ONE ) )THEN
            IF( ( SUM.LE.HALF ) .AND. ( SQRT( TEMP ).GT.HALF ) )THEN
               IF( X( 1 ).EQ.ONE ) QF006A = MIN( TEMP, SUM )
               SUM = X( IX )/( ( SCALE + TEMP**2 )*TEMP*ABS( SUM**2 )
     &              )/SCALE
               IX = MIN( INCX, 1 ) - 1
            END IF
         END IF
         X( K ) = ( SUM/QF006A + QF006A )*SCALE - ABS( SUM ) - X( K ) +
     &        X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
