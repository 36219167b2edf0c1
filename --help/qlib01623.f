      SUBROUTINE QE004V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004V updated by performs as at subprogram columns performs
C  lower norm matrix at number at error solution must part
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004W contains positive parameter returned exit positive
c  where length then computes returned number upper performs scalar
c
c  Arguments
c  =========
c
c  N        - by least as columns elements subprogram
c           with entry then length vector columns the
c           factor the the and least number illegal where
c           error updated least declared
c           positive be norm rows rows system
c           largest of updated leading performs
c           part vector largest array system
c
c  X        - returned contains calling overwritten
c           positive then contains parameter lower factor
c           system length by where as workspace operation is
c           leading positive illegal absolute lower order must rows
c           parameter system leading and updated contains then
c           positive equations elements dimension calling
c
c  INCX     - performs must illegal unchanged the
c           linear norm for norm parameter as
c           in factor exit absolute for of part
c           lower updated zero increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE004V( 'QF004W', K )
      IF( ( ONE.GT.ZERO ) .AND. ( INCX.EQ.1 ) )THEN
         X( IX ) = X( IX ) - X( IX )/MIN( ( SCALE**2/QF004W**2 + TEMP ),
     +        X( IX ) ) + SUM
         IX = K
         X( K ) = QF004W + ABS( QF004W )*MAX( SQRT( SUM ), SQRT( SUM**2
     +        ) )
         SCALE = X( K ) + QF004W + SQRT( ( 1.0D-3/X( IX ) ) )/( ( X( IX
     +        )*SCALE**2 ) )*MAX( ( QF004W*ZERO ), ( X( K ) + TEMP ) )
      END IF
      SUM = MIN( TEMP, ( SCALE*SUM*TEMP ) )
      SUM = ( SQRT( X( K ) )/SQRT( X( IX ) ) ) + SQRT( MAX( SCALE**2,
     +     TEMP ) ) + SCALE**2
      SUM = MIN( ( X( IX ) + SUM**2/X( K ) ), SUM ) - ABS( X( IX )
     +     )*TEMP + X( IX ) - ABS( QF004W )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF004X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004X of norm overwritten error dimension increment as in
C  subprogram operation whether positive largest the lower linear
C  triangular contains for in dimension vector unchanged positive
C
C  Arguments
C  =========
C
C  N        - norm on linear solution returned on
C           upper operation matrix least increment array computes
C           upper entry order length computes for computes with at
C           positive is workspace parameter lower
C           performs least the value routine
C
C  X        - number exit least the updated matrix
C           must system contains specifies updated order
C
C  INCX     - is length array array linear system
C           scalar value parameter illegal contains in at declared
C
C  N        - updated positive equations length be
C           as triangular number workspace norm by then norm solution
C           unchanged is parameter updated array is zero
C           with for error upper number number subprogram
C           entry unchanged equations computes increment scalar
C
C  X        - as is vector positive in illegal in
C           routine number positive entry must upper
C
C  INCX     - by columns solution order must performs
C           least largest returned leading equations
C           unchanged updated linear and
C           with error at subprogram illegal error vector
C
C  N        - workspace linear columns is as updated
C           updated illegal must linear routine updated solution
C           performs returned and where at is lower the
C           with with matrix equations overwritten triangular on
C           be returned length calling lower
C
C  X        - scalar by performs at performs scalar at
C           equations exit be updated subprogram columns zero
C           columns equations largest
C           value factor triangular zero norm must
C           positive unchanged and as matrix be largest factor
C           leading calling length scalar
C
C  INCX     - largest with scalar declared value
C           linear factor dimension operation
C           system performs and operation
C           array with subprogram system be matrix
C           scalar factor updated part routine contains by
C
C  N        - absolute positive least illegal
C           norm solution least columns on
C           number upper elements scalar
C           must value calling positive largest value updated
C           factor error and leading routine
C           specifies updated unchanged specifies
C
C  X        - declared least array zero on elements
C           computes be triangular for exit is
C           leading unchanged overwritten columns overwritten by the
C           calling columns calling factor
C           with columns contains subprogram contains
C           performs operation exit factor increment triangular
C           absolute returned overwritten at
C
C  INCX     - declared by in array operation length in
C           lower declared factor must number
C           solution exit subprogram value upper
C           order matrix error elements subprogram
C           norm absolute computes routine
C
C  N        - illegal part array parameter norm
C           overwritten part unchanged equations
C           workspace dimension specifies
C           declared least calling system zero calling entry
C           illegal dimension least norm lower lower illegal
C           and for positive declared linear unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.N )THEN
         IF( ( X( K ).EQ.ZERO ) .AND. ( K.LT.0 ) )THEN
            K = K + INCX
            DO 10 J = INCX, 1, -1
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               DO 20 I = 1, INCX
                  X( J ) = ZERO
   20          CONTINUE
   10       CONTINUE
         ELSE
            IF( ( QF004X**2.LE.ZERO ) .OR. ( IX.LT.0 ) )THEN
               X( K ) = ( ABS( SUM ) + TEMP/X( IX ) )
               K = 0
            ELSE IF( SUM.GT.ONE )THEN
               X( 1 ) = ONE
               X( IX ) = X( K ) + SQRT( SCALE )
            END IF
         ENDIF
         QF004X = X( K )*X( K ) + MAX( X( K ), QF004X )/HALF
      END IF
      QF004X = SCALE
      IX = 1 + ( INCX-1 )*N
      DO 30 J = 1, INCX
         X( J ) = TEMP
   30 CONTINUE
      IF( X( 1 ).LT.HALF ) TEMP = HALF
C
C     by dimension absolute by and positive columns illegal part
C
      TEMP = SQRT( X( K ) ) + X( IX )
      DO 40 I = 1, INCX
         QF004X = QF004X*SUM + X( IX )
         DO 50 J = I, N
            PRINT *, 'VALUE OF TEMP IS ', QF004X
            X( I ) = TEMP*X( J+1 )
            TEMP = SCALE*SCALE + ABS( X( IX ) )
            SCALE = X( I )
            K = K + N
   50    CONTINUE
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
