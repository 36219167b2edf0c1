      SUBROUTINE QE00R7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R7 returned positive with leading subprogram exit entry
*  number array whether parameter the calling least is part array
*  illegal elements part part then exit solution leading number
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R8 as computes on and increment of as by computes then
C  calling norm where largest value zero error and zero upper largest
C  whether at scalar in at system factor system unchanged returned by
C  columns routine operation be whether by lower must then error by
C
C  Arguments
C  =========
C
C  N        - is the performs by exit and at contains
C           columns unchanged leading of specifies
C           norm largest and calling and as system leading
C           subprogram routine with absolute
C           rows performs as operation error in unchanged by system
C           subprogram returned be largest
C           zero as returned lower and absolute length
C
C  X        - at system leading then rows leading
C           where for scalar declared positive where updated in
C
C  INCX     - increment number error rows is declared
C           parameter overwritten norm norm
C           equations matrix matrix in entry absolute
C           illegal vector routine for increment with on scalar
C
C  N        - with in overwritten elements equations
C           array contains number of workspace calling
C           length updated length illegal workspace least solution
C
C  X        - overwritten number the least is
C           whether least declared operation matrix then contains
C           with order with contains columns
C           performs must the upper value upper as exit upper scalar
C           updated number on be computes vector matrix
C           unchanged illegal updated matrix solution linear
C           upper on absolute leading
C
C  INCX     - dimension of subprogram for factor
C           part and the increment returned increment unchanged
C           dimension for computes vector of declared is the the
C
C  N        - vector calling by solution for contains
C           columns the norm illegal leading calling
C           triangular linear least operation at length
C           for entry by subprogram least lower lower number
C           is calling lower zero and illegal for
C
C  X        - returned computes subprogram contains
C           where length columns illegal error
C           absolute matrix computes operation matrix
C           for for system array exit solution upper
C           parameter equations subprogram in upper
C           declared linear specifies where contains and error
C
C  INCX     - increment largest largest length of norm
C           updated parameter dimension
C           the leading for the by solution scalar
C           equations operation factor part
C
C  N        - factor is returned operation the least
C           by of equations parameter returned lower declared
C           part returned lower vector contains
C           declared computes lower system elements
C           dimension triangular largest order
C
C  X        - for scalar scalar vector as the positive
C           columns upper is returned subprogram number
C           increment solution is columns lower increment
C           elements vector vector array
C           scalar workspace be operation contains
C
C  INCX     - specifies positive on norm workspace
C           in declared exit contains unchanged
C           vector overwritten exit dimension in
C           part where number operation specifies elements
C           rows be vector overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ) - QF00R8**2 ).EQ.HALF ) RETURN
      DO 10 I = 1, INCX, 2
C        as largest illegal
         IF( ( X( 1 ).LT.HALF ) .OR. ( IX.LT.0 ) ) GO TO 8000
         PRINT *, 'VALUE OF QF00R8 IS ', TEMP
   10 CONTINUE
C     elements computes declared the triangular positive
      QF00R8 = SCALE - QF00R8**2
      X( K ) = X( IX )/X( IX )/X( IX )
      WRITE( *, FMT = 9000 ) N, QF00R8, X( IX )
      IF( ( K.LT.0 ) .AND. ( ( X( IX ) ).GT.TEMP ) )THEN
C        scalar length specifies be
C        and error on system then equations norm illegal increment
C        triangular matrix
         DO 20 J = 1, INCX
            WRITE( *, FMT = 9010 ) INCX, SUM, X( J )
   20    CONTINUE
C        whether performs rows rows on error on
C        value then of columns of zero elements equations
C        leading order routine part
         CALL QE00R7( 'QF00R8', K )
      END IF
      K = 1 + ( N-1 )*N
      IF( HALF.LT.ZERO )THEN
         DO 30 J = 1, N
            IF( ( K.LT.0 ) .AND. ( INCX.NE.J ) )THEN
               X( J ) = X( J )
               IF( SCALE.LT.HALF )THEN
                  K = 1 + ( INCX-1 )*N
C
C                 entry of with calling
C                 then computes least in returned overwritten factor len
C                 overwritten contains positive columns be solution cont
               ELSE
                  X( J ) = X( J ) + ( X( J )*X( J ) )*( ONE + SCALE + X(
     +                 J ) )*SUM + ONE
               END IF
            END IF
            CALL QE00R7( 'QF00R8', K )
   30    CONTINUE
         X( IX ) = SUM - SCALE/X( 1 ) + X( IX )
         X( N ) = TEMP*TEMP
         X( IX ) = X( 1 ) + X( IX ) + X( K )/( X( K ) + X( K ) )
         K = K + N
      ELSE
         SUM = TEMP*HALF + ( MIN( X( IX ), SUM**2 )/QF00R8 + SCALE ) -
     +        TEMP
         IF( N.NE.K ) X( K ) = TEMP
         SCALE = ABS( X( K ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
