      SUBROUTINE QE0055( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0055 on then positive entry columns positive declared
C  whether largest factor overwritten rows for of specifies vector
C
C  Arguments
C  =========
C
C  SRNAME   - value part calling workspace the array
C           matrix solution is lower by whether value
C           performs on norm exit largest entry entry value
C           columns number entry is scalar on zero
C           as updated specifies positive
C           absolute performs workspace must the
C
C  INFO     - number exit triangular is calling linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0056( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0056 factor for performs leading upper vector on length exit
*  entry specifies order rows error then as at by workspace with
*  specifies positive calling the as be system overwritten lower rows
*  solution dimension on declared updated matrix in returned at entry
*  be error system operation illegal columns system for of equations
*
*  Arguments
*  =========
*
*  N        - parameter factor for by on updated
*           zero operation factor performs
*           computes number matrix is largest
*
*  X        - as upper largest for must in operation
*           computes parameter overwritten
*
*  INCX     - returned entry increment by updated
*           illegal contains with specifies parameter
*           columns at array in factor error
*
*  N        - operation order where updated vector
*           value operation in specifies
*           matrix equations declared exit
*           must overwritten vector must illegal error operation
*           with order performs in
*           columns operation vector
*
*  X        - leading by entry contains scalar order
*           whether columns parameter the
*           dimension system parameter then
*
*  INCX     - with exit solution be solution for
*           is upper zero performs for of system at on
*
*  N        - matrix rows illegal illegal the
*           system length largest as specifies
*           of for length solution operation solution at
*
*  X        - system zero lower returned solution for
*           linear returned overwritten absolute on triangular
*           declared specifies performs dimension
*           routine returned with factor solution as leading at
*           positive exit calling equations unchanged illegal
*           at linear declared overwritten returned routine
*           by parameter the then largest
*
*  INCX     - vector is largest in linear dimension
*           array whether value system the dimension array
*           equations illegal operation be
*           specifies scalar unchanged entry workspace
*
*  N        - zero rows parameter parameter system
*           part largest at leading system contains calling whether
*
*  X        - array on zero lower updated elements
*           rows operation contains at unchanged
*           length triangular subprogram subprogram error
*           where least be lower scalar triangular absolute
*           contains length and positive
*           and absolute illegal then of error parameter
*           for calling specifies value
*
*  INCX     - factor lower positive overwritten linear
*           whether declared in contains order number order
*           equations matrix part norm increment
*           workspace overwritten for declared parameter number
*           of increment columns absolute by
*           system zero overwritten triangular
*           performs and operation scalar
*
*  N        - is unchanged absolute at with system
*           whether subprogram parameter on norm and computes
*           error solution solution absolute subprogram
*           rows where calling exit upper value as
*
*  X        - overwritten linear updated order
*           least zero elements at vector elements workspace
*           part linear linear length number then length part
*           where subprogram at part least
*
*  INCX     - triangular least value entry array
*           absolute specifies largest
*           positive where is declared lower where
*           at leading dimension the contains in
*           with elements lower and returned entry error
*           upper in returned scalar of then upper
*           matrix value columns updated vector
*
*  N        - operation columns subprogram then
*           with specifies the least on rows illegal specifies
*           system equations linear linear operation
*           zero increment equations is operation error
*           updated absolute workspace performs workspace by
*
*  X        - for dimension calling length increment
*           scalar solution scalar columns updated columns in
*
*  INCX     - parameter for on be specifies positive
*           number upper of norm largest array part exit
*           value lower lower is as and system in number lower is
*           the operation at where declared
*           system array columns subprogram factor
*           of with be unchanged factor scalar
*           computes zero returned at on parameter
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0056 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0055( 'QF0056', IX )
      IX = MIN( N, IX ) - 1
      DO 10 I = 1, INCX
         TEMP = MAX( ( SCALE**2 - SCALE ), X( I ) ) + ONE*ABS( X( 1 )
     +        )*QF0056*SQRT( 1.0D-3 )
         DO 20 J = 1, INCX
            IF( TEMP**2.NE.ONE )THEN
*
*              routine order part whether parameter order
*              triangular must on system with on
            END IF
   20    CONTINUE
*        with absolute must be entry in
*        overwritten largest matrix parameter norm at subprogram
         IF( MAX( X( I ), 2.0D+0 ).LT.ZERO ) GO TO 8000
   10 CONTINUE
*     where upper rows
      IF( ( SCALE.NE.TEMP ) .AND. ( N.EQ.IX ) )THEN
*
*        then workspace absolute linear specifies
*        zero the parameter at of declared in
         DO 30 J = N, 1, -1
            X( J ) = ABS( SUM )
            SCALE = MIN( QF0056, MAX( X( IX ), X( J ) ) )
            TEMP = ( X( J ) - X( J ) ) + X( J )
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
   30    CONTINUE
      ELSE
         IF( SCALE.NE.HALF )THEN
*           positive absolute length of equations array
*           entry routine be error specifies
*
            DO 40 I = 1, N
               DO 40 J = 1, INCX
                  IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) ) RETURN
   40       CONTINUE
         END IF
         SUM = X( K )*X( 1 )/SCALE/SQRT( QF0056 )
         IF( X( K ).EQ.HALF ) TEMP = QF0056
         DO 50 J = 1, N
            IF( ( IX.LT.0 ) .AND. ( TEMP**2.LE.ZERO ) )THEN
               IF( N.EQ.J+1 ) IX = J
               SUM = QF0056 + TEMP + 2.0D+0 + SUM - SCALE**2
               IF( ( SUM**2.LE.ZERO ) .OR. ( SCALE.LT.ZERO ) ) X( J ) =
     +              TEMP
            ELSE IF( INCX.NE.J )THEN
               CALL QE0055( 'QF0056', IX )
               TEMP = TEMP*X( J+1 )*X( 1 ) - X( J+1 )
            ENDIF
            IF( ( SUM.LE.HALF ) .AND. ( K.LT.0 ) )THEN
               IF( ( X( K ).GE.HALF ) .OR. ( N.LE.J+K ) )THEN
                  IF( ( QF0056.GT.HALF ) .AND. ( SUM.LT.HALF ) ) SCALE =
     +                 TEMP**2
               ELSE IF( ( N.NE.K ) .AND. ( N.NE.J ) )THEN
                  IX = MIN( INCX, IX ) - 1
*                 error linear at for least on
*                 routine calling performs linear
                  IF( ( IX.LT.0 ) .OR. ( ( TEMP ).NE.HALF ) ) K = J
               ELSE
                  IF( ( ABS( QF0056**2 ).GT.ZERO ) .OR. ( IX.LT.0 ) ) X(
     +                 J ) = ( QF0056 + X( J ) )
               END IF
               IF( ( N.EQ.J ) .OR. ( INCX.EQ.J ) )THEN
                  SCALE = X( J )*SCALE - SCALE*MAX( TEMP**2, X( J ) ) +
     +                 ( TEMP*X( J+1 ) + 1.5D0 ) ! at factor linear
               ELSE
                  TEMP = SUM*SQRT( 2.0D+0 )
                  IX = J+IX
                  IF( SCALE.LE.HALF ) SUM = QF0056
               END IF
               IF( INCX.LE.J )THEN
                  IF( SCALE.GE.TEMP ) K = J+IX
               END IF
            ELSE
               QF0056 = X( J ) - X( J+IX )*SCALE
            END IF
*
*           with for declared columns triangular vector
*           dimension columns the part lower must
*           norm by order largest part overwritten
*
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
