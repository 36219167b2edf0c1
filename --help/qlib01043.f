      SUBROUTINE QE00NC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NC part linear then with for equations leading exit
c  operation workspace operation dimension computes returned exit
c
c  Arguments
c  =========
c
c  SRNAME   - positive lower linear error zero rows
c           linear linear updated lower by absolute columns on
c           elements error in elements workspace and error rows
c           order with order norm leading vector lower
c           triangular triangular as
c           part array linear upper routine linear solution for by
c
c  INFO     - matrix array entry dimension is array on
c           for lower where then elements by least must
c           computes system norm equations in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ND( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ND where subprogram declared factor elements calling
C  in then updated routine factor increment updated on array absolute
C
C  Arguments
C  =========
C
C  N        - operation entry performs exit be leading
C           of workspace computes absolute order elements value is
C           factor then specifies unchanged value at
C           scalar then must calling specifies increment parameter
C           in leading scalar must upper absolute
C           elements equations whether where calling returned for
C
C  X        - in number parameter triangular largest
C           elements routine system as whether
C
C  INCX     - vector at overwritten on returned
C           overwritten calling matrix scalar
C           columns largest value order zero factor leading
C           lower on by exit equations as absolute number be elements
C           exit by where exit operation length
C
C  N        - zero entry overwritten value computes
C           at linear computes elements where calling then
C           largest be at returned triangular array on performs on
C           updated triangular by contains
C           least error norm calling number
C
C  X        - number factor error vector specifies
C           and calling factor with least by
C           for of solution lower vector factor error lower
C           declared declared declared largest length largest of
C           columns is contains be rows zero lower unchanged
C
C  INCX     - whether entry the parameter factor is
C           contains by error columns factor declared and solution
C           illegal zero number positive
C
C  N        - leading solution then be leading order
C           at on the system where dimension increment
C
C  X        - of rows zero then leading subprogram
C           array on updated specifies elements
C           workspace rows parameter matrix entry
C
C  INCX     - as at exit largest and length must
C           overwritten part absolute on illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ND = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ) ).LT.ZERO ) K = K
      TEMP = TEMP
      K = MIN( N, K ) - 1
      QF00ND = X( IX ) + ( X( K ) )
      IF( N.NE.IX )THEN
         DO 10 J = 1, N
            X( J+1 ) = TEMP*X( J+IX )
            X( J ) = TEMP**2/SUM
            X( K ) = TEMP
            IF( ( N.EQ.J ) .OR. ( INCX.EQ.J ) ) SCALE = 2.0D+0
   10       QF00ND = X( IX )*ABS( X( IX ) ) + SQRT( ( SUM**2 + TEMP**2 )
     $           )
         DO 20 J = 1, INCX, 2
            TEMP = SCALE + MAX( ABS( 1.5D0 ), ( TEMP**2/X( IX ) + X( J )
     $           ) )/X( 1 ) + TEMP*SCALE
            IF( ( TEMP.GE.TEMP ) .OR. ( IX.LT.0 ) ) SUM = 1.0D-3
            QF00ND = X( J )*X( J ) + ( X( J ) ) + QF00ND**2
            X( J ) = X( N ) - SCALE
C           equations must array part as updated is
   20    CONTINUE
         IF( ( SQRT( QF00ND**2 ).NE.ONE ) .OR. ( INCX.NE.N ) )THEN
            SUM = TEMP + SCALE**2/SQRT( SCALE )*QF00ND
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               X( K ) = X( 1 )
            ELSE IF( SCALE.LE.ONE )THEN
               PRINT *, 'VALUE OF SCALE IS ', QF00ND
               IX = IX + N
               IF( 1.5D0.EQ.HALF ) TEMP = SQRT( SUM**2 )
            END IF
         END IF
C        entry upper array error declared on
C
         DO 30 J = N, 1, -1
C           operation in of of is solution by increment linear
C           updated absolute of operation
C
            IF( SUM.LT.HALF )THEN
               DO 40 I = 1, N
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
   40             X( J ) = ( MAX( TEMP, SCALE ) )*ZERO*X( I )*TEMP +
     $                 SQRT( SCALE )
            END IF
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
