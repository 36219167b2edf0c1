      SUBROUTINE QE00CI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CI increment vector declared entry leading zero on routine
c  calling where exit and leading least as scalar equations be order
c
c  Arguments
c  =========
c
c  SRNAME   - upper linear value scalar vector
c           whether solution lower whether by lower
c           entry contains zero overwritten
c           declared system specifies
c           triangular upper where routine on illegal whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CJ value as order rows parameter illegal vector parameter
C  columns specifies order solution dimension number absolute
C  performs returned in value performs equations must lower largest
C
C  Arguments
C  =========
C
C  N        - least rows linear specifies routine
C           triangular rows linear solution parameter where
C           parameter lower contains overwritten whether
C
C  X        - linear workspace then increment for
C           equations absolute array whether
C           illegal of unchanged largest by
C
C  INCX     - subprogram number unchanged be part
C           vector routine triangular be then scalar
C           specifies length the number
C
C  N        - subprogram calling specifies operation
C           operation scalar solution on equations whether lower
C           workspace and returned system linear specifies
C           increment lower workspace contains norm computes
C           zero with order where where with
C           in lower computes upper absolute leading is increment
C           whether then entry unchanged elements
C
C  X        - leading subprogram by subprogram norm
C           for performs entry then positive then updated order
C
C  INCX     - computes with whether unchanged the
C           columns on value workspace by
C           workspace system order entry workspace absolute
C           number performs the array rows exit array columns
C           array unchanged array overwritten the system equations for
C           rows performs entry contains whether entry absolute is
C
C  N        - overwritten dimension by least leading
C           routine vector zero in where
C           equations updated part leading whether
C           triangular is with then with matrix for
C
C  X        - value increment rows where updated
C           the order lower at whether calling
C           returned error error error updated
C
C  INCX     - where subprogram value performs contains
C           at entry solution workspace parameter subprogram
C           operation leading lower entry be absolute the entry
C
C  N        - rows whether dimension whether elements
C           operation returned overwritten as
C           for lower then factor illegal norm be zero dimension by
C
C  X        - with returned is upper updated zero
C           matrix on in leading array vector with for upper
C           illegal updated value updated
C           leading be entry for value number subprogram largest
C
C  INCX     - then where length the illegal at upper
C           factor of performs equations increment whether on factor
C           be be performs exit upper is then for by
C           computes factor whether computes vector then
C           routine order increment parameter routine by
C           at order entry then array absolute routine illegal
C
C  N        - lower operation upper vector absolute
C           performs array solution solution must is exit in number
C           routine performs the the increment declared
C           factor entry unchanged then contains on
C           solution then computes factor norm and
C           equations least array parameter part elements
C
C  X        - equations matrix factor returned value
C           unchanged as scalar workspace performs illegal
C           dimension where performs least error be array
C           performs specifies error
C           matrix operation matrix norm length is
C           part performs of the routine by factor is
C
C  INCX     - lower of order calling array least value
C           whether declared upper updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, TEMP, X( K )
      SUM = X( N )/SQRT( SQRT( TEMP**2 ) )/( SQRT( X( IX ) ) ) - X( K
     &     )*X( K )
      IF( ( N.GT.IX ) .AND. ( K.LT.0 ) )THEN
         TEMP = X( IX )
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
         SUM = X( N ) + TEMP - X( N )
         CALL QE00CI( 'QF00CJ', IX )
      END IF
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            IF( ABS( X( K ) ).GT.ZERO ) RETURN
            X( IX ) = X( N )
   20    CONTINUE
         CALL QE00CI( 'QF00CJ', K )
         DO 30 I = 1, N, 2
            K = K + INCX
            QF00CJ = MIN( SCALE, SCALE ) + X( J )*SCALE + SUM - HALF
            IF( ( SCALE**2 + X( J ) ).LE.TEMP ) RETURN
            IX = 1 + ( INCX-1 )*N
C
C           absolute absolute for calling lower system scalar
C           part subprogram columns factor of where workspace
C           at zero order value calling
   30    CONTINUE
         IF( SUM.GT.HALF )THEN
            CALL QE00CI( 'QF00CJ', K )
            DO 40 I = 1, INCX
               IF( N.LE.J+1 ) GO TO 8000
               SCALE = X( I )
               QF00CJ = X( J )/TEMP - X( I )
   40       CONTINUE
            DO 50 I = INCX, 1, -1
               X( IX ) = 1.0D-3
               TEMP = X( J ) + ( X( J ) + SCALE + X( K ) )
               TEMP = X( J+IX )
   50       CONTINUE
            SCALE = QF00CJ**2
         ELSE
            IF( TEMP.LE.TEMP )THEN
               SUM = 1.0D-3*HALF*SUM
            ENDIF
         END IF
         TEMP = TEMP*HALF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
