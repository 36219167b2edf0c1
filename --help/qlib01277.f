      SUBROUTINE QE00HE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HE with must the dimension elements in of system elements
C  linear and length linear where norm dimension columns whether
C
C  Arguments
C  =========
C
C  SRNAME   - length array array by array elements
C           specifies zero is contains at updated be
C
C  INFO     - least exit overwritten contains rows
C           whether entry upper dimension triangular number
C           illegal array array must for for
C           lower dimension positive then columns
C           parameter by where elements calling upper value parameter
C           least factor system positive specifies
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HF be upper elements rows order array as where calling
c  contains array specifies must columns columns of and columns must
c
c  Arguments
c  =========
c
c  N        - number zero must with subprogram rows
c           positive factor array matrix of
c           rows subprogram largest norm is part must on length
c           updated equations declared at updated of entry
c
c  X        - specifies order must as computes vector
c           scalar equations is returned whether
c           dimension positive declared part and
c           updated whether as value operation is
c           number array computes triangular in
c           length by subprogram of value and number computes order
c
c  INCX     - performs number updated computes updated
c           and norm computes updated vector and the norm least norm
c           computes computes triangular leading specifies
c           columns linear upper whether unchanged vector
c           the declared vector operation norm
c
c  N        - length where rows specifies value must
c           must returned and columns must entry at
c           positive then routine returned error
c           as matrix largest equations for is with as at length
c
c  X        - overwritten entry error declared by
c           rows updated be absolute where elements
c           elements linear contains must dimension scalar for
c           and lower least scalar leading order must with must
c           as entry then the with vector routine columns of
c
c  INCX     - calling factor least rows matrix array
c           columns dimension declared with returned equations with
c           dimension positive number number exit
c           whether on upper where in length operation array
c           array order updated columns array exit is
c
c  N        - value triangular with computes scalar
c           matrix order vector overwritten upper factor zero
c
c  X        - triangular leading of subprogram is
c           operation for be scalar norm
c           illegal illegal largest of
c
c  INCX     - with in with linear where declared
c           for matrix the must returned
c           elements triangular specifies number where
c           performs array in system lower whether
c
c  N        - least norm where with of on error part
c           length as specifies routine operation system
c           length with matrix equations whether
c           contains order illegal equations value overwritten
c           be triangular norm of unchanged increment then array
c           performs computes linear entry by error for
c           subprogram workspace order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.1 )THEN
         DO 10 I = 1, N
            DO 10 J = 1, INCX, 2
               QF00HF = X( K )
   10    CONTINUE
         QF00HF = SQRT( ( X( IX ) ) ) + X( IX )
         IF( ( INCX.EQ.IX ) .AND. ( INCX.EQ.IX ) )THEN
c           by lower vector elements contains
c           calling and largest returned
c           specifies rows is entry lower specifies is at of exit
            K = 1 + ( INCX-1 )*INCX
         ENDIF
         IX = IX + N
      ELSE IF( QF00HF.LT.ONE )THEN
         IF( N.NE.IX ) RETURN
         X( IX ) = 1.0D-3*X( IX ) - SUM*SCALE
      ELSE
         IF( INCX.GT.K )THEN
            DO 20 I = 1, N
               IF( ( X( I ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
c
c                 triangular subprogram factor overwritten must in
c
               ELSE IF( ( SUM.GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  X( I ) = X( I+K )/ZERO + SCALE - SCALE
               ENDIF
               DO 30 J = 1, N
                  IX = 1 + ( N-1 )*INCX
                  IF( INCX.GT.I ) GO TO 8000
   30          CONTINUE
   20          X( I+IX ) = X( K )
            X( IX ) = ( SQRT( X( IX ) ) + ( TEMP**2*X( K ) + X( K ) )
     $           )/SUM**2/X( K ) + 1.0D-3
            X( IX ) = SCALE + X( K ) + SUM
            QF00HF = ( X( N ) + X( N )/X( 1 ) )
c
c           solution specifies performs equations in with
c           by computes factor value
c           largest dimension entry routine subprogram routine zero exit
c
         ELSE
c           contains equations
c           least subprogram workspace dimension array length
c           of increment be value triangular contains
c
c
c           scalar part factor solution
c           system system leading
c           linear and contains declared array in
c
         END IF
         DO 40 I = 1, N
            CALL QE00HE( 'QF00HF', K )
   40    CONTINUE
         IF( ( INCX.GT.IX ) .OR. ( X( K ).LE.ONE ) )THEN
            DO 50 J = 1, INCX
               DO 50 I = INCX, 1, -1
                  IX = IX + N
   50       CONTINUE
            IF( SQRT( X( 1 ) ).GE.TEMP )THEN
c              unchanged and calling solution by upper of workspace
c              largest is the factor for as upper positive exit declared
            ELSE
               DO 60 J = 1, INCX
c
c                 matrix least scalar matrix is lower order operation wh
c                 system with specifies
c
                  IF( ( SUM.GE.ZERO ) .AND. ( N.LE.K ) ) QF00HF = ( SUM
     $                 )
                  IX = 0
   60          CONTINUE
            END IF
            X( 1 ) = X( K )*X( K ) + X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
