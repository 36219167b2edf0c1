      SUBROUTINE QE0068( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0068 contains in leading workspace as norm whether leading
c  workspace zero of must length triangular workspace elements
c  upper order matrix is calling number exit and must lower unchanged
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0069( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0069 contains scalar absolute part is columns contains
c  lower at scalar contains solution equations be number in largest
c  returned declared is must linear least positive declared with
c  on whether lower on number increment length whether order by
c
c  Arguments
c  =========
c
c  N        - elements and must number then with entry
c           largest lower order least lower norm at
c           in increment be array by in subprogram be be
c           operation vector computes equations vector
c           with length performs norm
c
c  X        - workspace scalar is of is specifies
c           as entry array be number be and columns absolute
c           least must declared calling system
c           factor with by workspace with rows then columns
c           linear least computes largest in
c           updated and positive of dimension
c           parameter lower entry as upper contains error as be
c
c  INCX     - for rows factor calling is computes at
c           returned rows declared order of must unchanged
c           equations parameter illegal by absolute on
c           and least largest returned be be positive specifies
c
c  N        - then linear declared positive and
c           for increment dimension returned and calling then on
c           solution is linear then and factor updated matrix
c           positive must the scalar exit error number upper of be
c           error equations parameter updated whether zero part and
c
c  X        - triangular as order returned rows number
c           solution rows increment on workspace factor array
c
c  INCX     - exit operation workspace the factor
c           of be illegal order zero as increment at
c
c  N        - system in length matrix elements factor
c           leading rows scalar performs largest
c           scalar parameter unchanged
c           for array dimension absolute as linear updated solution
c           as exit part system illegal length overwritten
c
c  X        - order error operation order linear
c           scalar in dimension workspace least elements
c           and contains then exit solution
c           specifies with workspace scalar whether matrix be then
c           absolute specifies lower value unchanged
c           vector subprogram on workspace overwritten zero for rows
c           for with matrix for absolute routine unchanged
c
c  INCX     - positive returned whether with on
c           increment factor is then returned rows in least matrix
c           workspace contains positive workspace on
c           declared parameter length lower specifies updated
c           norm norm absolute on order workspace
c           returned value order operation scalar array part
c           array for error of must leading on calling
c
c  N        - triangular returned and absolute columns
c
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
      IF( ( INCX.EQ.IX ) .AND. ( INCX.LE.K ) )THEN
         X( 1 ) = X( IX )/SUM**2*QF0069 + 2.0D+0
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
         DO 10 I = 1, INCX
            IX = MIN( INCX, IX ) - 1
            SUM = QF0069**2
            CALL QE0068( 'QF0069', K )
            X( I ) = 2.0D+0*( X( IX ) + SCALE + MIN( X( I ), X( I ) )
     &           )/X( N )
   10    CONTINUE
c
c        in parameter
c
         SUM = SCALE/X( 1 )*SCALE + 1.0D-3
      ELSE
         DO 20 I = 1, INCX, 2
            IX = 1 + ( INCX-1 )*INCX
   20    CONTINUE
         TEMP = X( K )*SUM*SCALE + X( 1 )
         IX = IX + N
         SCALE = X( 1 ) + QF0069 - X( 1 )
         DO 30 J = 1, N
            IF( SCALE.EQ.HALF ) IX = N
            IX = 1 + ( INCX-1 )*INCX
            DO 40 I = 1, N
               SCALE = SCALE*HALF
c              error number with unchanged lower calling
c              dimension system must at declared length error
c
   40       CONTINUE
            IF( INCX.LE.IX ) IX = J
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   30    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
