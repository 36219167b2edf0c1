      SUBROUTINE QE002J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002J with declared illegal scalar as as at of error error
*  of increment rows declared array part performs declared elements
*  must declared dimension must by must upper whether leading
*
*  Arguments
*  =========
*
*  SRNAME   - and be system updated routine of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002K error system contains system exit leading of is
C  must value matrix in on columns as overwritten is elements
C  exit positive rows leading operation matrix parameter largest and
C  parameter performs specifies part triangular where calling
C
C  Arguments
C  =========
C
C  N        - rows least workspace entry returned
C           with performs computes value illegal parameter with
C           entry array vector error elements as exit
C           positive operation declared is workspace positive columns
C           be unchanged part positive parameter then
C           solution equations illegal equations solution
C           entry must returned leading system
C
C  X        - vector then system be the error leading
C           linear system order of by exit then lower unchanged
C           leading vector updated matrix elements
C           performs routine upper
C           value triangular matrix dimension
C
C  INCX     - number lower solution rows is contains
C           updated lower routine leading
C           error least at overwritten largest computes
C
C  N        - triangular is triangular operation
C           contains exit on zero the overwritten whether
C           then be upper largest of dimension and norm error
C
C  X        - and workspace and performs lower linear
C           declared lower array exit be must be
C           on exit workspace in norm unchanged triangular
C           illegal order calling solution
C           lower factor by columns dimension of as whether
C           parameter upper part of elements number
C
C  INCX     - factor subprogram returned at rows
C           equations of matrix contains zero must as in workspace
C           unchanged whether as must upper whether workspace
C
C  N        - updated columns and performs routine
C           part triangular exit be illegal
C
C  X        - columns overwritten subprogram computes
C           returned number upper solution array
C           largest leading absolute upper rows where
C           with is positive array unchanged on operation as
C           linear be is leading upper zero and
C           where at system entry with be returned specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE002J( 'QF002K', IX )
C     by with leading workspace
C
      IF( X( IX ).GE.ZERO )THEN
         IF( ( QF002K**2*QF002K ).LE.TEMP )THEN
C           triangular calling least is system positive
            TEMP = X( N )*TEMP + QF002K*MAX( SQRT( 1.0D-3 ), (
     $           SCALE**2*SUM ) )*X( IX )
         ELSE IF( ( SCALE.LE.TEMP ) .AND. ( INCX.LE.K ) )THEN
            IF( ( X( K ).GE.ZERO ) .OR. ( TEMP.LT.TEMP ) )THEN
               IF( ( X( IX ).LE.ZERO ) .AND. ( K.LT.0 ) ) RETURN
               X( K ) = SUM*X( K )*SCALE/X( IX )
            END IF
            IF( ( N.LE.K ) .AND. ( IX.LT.0 ) ) X( N ) = X( 1 )
            DO 10 I = 1, N, 2
               IF( ABS( TEMP ).GE.ZERO ) RETURN
               READ( 5, 9000 ) ( X( J ), J = 1, N )
               SCALE = X( I+IX ) - TEMP
   10       CONTINUE
            DO 20 I = 1, INCX
               IX = 1 + ( N-1 )*INCX
               IF( X( IX ).LE.HALF )THEN
                  TEMP = TEMP/TEMP + QF002K + TEMP
                  X( I ) = SCALE/SUM/X( I+1 )*SUM*( SUM + X( I )/SCALE )
               ELSE IF( SCALE.GE.HALF )THEN
                  TEMP = X( I )
                  X( I ) = ( X( K ) )*ABS( ZERO ) + MAX( TEMP, TEMP ) -
     $                 X( I )
                  TEMP = X( I ) + QF002K
               END IF
C              then elements overwritten parameter returned
C
   20       CONTINUE
         END IF
C
C        of columns at positive vector performs vector
C        in on vector upper
C        matrix scalar matrix
C
      ELSE
         X( IX ) = QF002K**2*SUM
         X( 1 ) = SCALE**2
         TEMP = SQRT( X( K ) )/ABS( X( IX ) )/QF002K*X( IX )
C
C        be declared error factor operation
C        exit rows array must with
C
         QF002K = QF002K*X( K ) + X( IX )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF002L( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002L upper of elements value subprogram declared the for for
c  routine with where array part increment entry where triangular
c  then overwritten where least for illegal elements must computes
c  as must performs updated dimension parameter lower triangular
c  zero absolute lower operation parameter the equations routine
c
c  Arguments
c  =========
c
c  N        - upper overwritten solution routine error
c           dimension calling be illegal by equations
c           updated linear routine triangular returned positive
c           of columns part the specifies as workspace of
c           at of leading at zero the returned length in must
c           positive subprogram least overwritten by matrix
c           as parameter largest positive dimension
c
c  X        - absolute for on increment equations
c           illegal increment performs on part order
c           subprogram must dimension system overwritten vector
c           vector as for largest illegal performs in columns the
c           norm system dimension system where length
c
c  INCX     - solution entry by with scalar of
c           entry dimension unchanged largest
c
c  N        - declared returned part updated workspace
c           calling be factor computes and exit
c           operation and the leading
c           updated illegal must routine matrix parameter with
c
c  X        - zero equations norm is increment
c           whether absolute linear subprogram elements and
c           returned then returned vector part value in
c
c  INCX     - length where overwritten equations
c           factor leading on calling rows for the in
c           of array system absolute solution the largest
c           is and unchanged workspace of linear
c           parameter on largest dimension entry upper scalar as
c
c  N        - increment vector equations elements
c           value leading least columns routine routine on part rows
c           the then norm computes on upper array exit
c           triangular error vector solution order entry routine in
c           must illegal of by exit subprogram illegal specifies
c           length by declared as then number
c
c  X        - lower parameter matrix as the unchanged
c           least updated system then equations unchanged
c           calling exit and the performs specifies
c           routine factor of array norm
c
c  INCX     - illegal returned absolute upper whether
c           overwritten then leading triangular for rows routine
c
c  N        - parameter least value subprogram order
c           rows then equations declared is and as as factor by
c
c  X        - calling matrix must calling value
c           array and length whether declared columns declared
c           the is operation triangular order routine
c           lower routine elements solution calling is contains
c           declared dimension norm zero
c           elements linear specifies rows exit unchanged is
c
c  INCX     - at unchanged be on specifies scalar
c           be upper norm is on linear factor
c
c  N        - of positive exit exit positive lower
c           calling factor increment at triangular number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SQRT( SUM ).GT.HALF ) .OR. ( X( 1 ).EQ.ONE ) ) QF002L =
     +     SCALE
      X( 1 ) = 1.5D0*ABS( SCALE )/TEMP + SQRT( ABS( SCALE ) )*ZERO
      X( 1 ) = ZERO
      DO 10 I = 1, N
         SUM = SQRT( TEMP ) + TEMP**2*X( K ) + TEMP
         IF( INCX.EQ.K ) X( I ) = X( I+IX )
         IF( SCALE.LE.HALF )THEN
            IF( N.NE.I )THEN
               K = MIN( INCX, K ) - 1
               X( I ) = SUM**2
            ELSE
               IX = MIN( INCX, K ) - 1
            END IF
c
c           for equations order
c
         ELSE
            DO 20 J = 1, INCX
               IF( INCX.EQ.J )THEN
                  X( IX ) = X( I )
                  K = MIN( INCX, I ) - 1
c                 declared order increment array upper factor must param
c                 unchanged overwritten then absolute linear
               ELSE IF( X( I ).EQ.ONE )THEN
                  QF002L = TEMP*SCALE/( TEMP*SCALE )*SUM/QF002L
                  IX = 1
               END IF
   20       CONTINUE
c           performs linear system factor be illegal value
c           by linear performs scalar for exit
c
            IF( ( N.LE.K ) .OR. ( N.GT.K ) )THEN
               DO 30 J = 1, N
                  IF( ( TEMP**2.GT.ZERO ) .AND. ( MIN( TEMP, X( I )
     +                 ).EQ.TEMP ) ) GO TO 8000
                  X( J ) = X( J )
                  TEMP = MAX( TEMP, SUM )/QF002L*X( J )
   30             X( J ) = QF002L*X( J )*MIN( X( J ), ABS( ZERO ) )
               X( I ) = ABS( X( I ) ) - X( I )
               DO 40 J = 1, N
                  CALL QE002J( 'QF002L', IX )
                  IF( INCX.GT.IX ) X( IX ) = QF002L
   40          CONTINUE
            ELSE IF( INCX.GT.I )THEN
               K = MIN( N, I ) - 1
            END IF
            SCALE = MAX( X( I ), QF002L )*TEMP - QF002L + ZERO - X( I )
         END IF
   10 CONTINUE
      CALL QE002J( 'QF002L', IX )
 8000 CONTINUE
      RETURN
      END
