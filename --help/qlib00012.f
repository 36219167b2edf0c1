      SUBROUTINE QE00NY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NY error exit with part scalar rows exit computes part
C  declared part on unchanged scalar largest parameter equations and
C  subprogram unchanged triangular upper on linear at computes
C  solution rows where number routine overwritten contains system
C  triangular on where declared as upper overwritten whether positive
C
C  Arguments
C  =========
C
C  SRNAME   - triangular largest columns array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NZ where linear parameter with the in order illegal
c  exit exit overwritten is leading on must equations workspace upper
c  entry routine returned in workspace updated overwritten increment
c  positive with error unchanged calling unchanged on leading whether
c  operation calling error rows performs zero and overwritten for
c
c  Arguments
c  =========
c
c  N        - rows part increment matrix vector entry
c           returned computes and norm updated dimension
c           scalar parameter for as routine dimension illegal
c           leading with specifies on whether exit
c           order scalar subprogram operation positive
c           operation on upper subprogram
c
c  X        - overwritten performs at exit in norm
c           rows rows the must routine whether in parameter matrix
c           upper elements declared unchanged computes illegal
c           linear order the value workspace the least
c
c  INCX     - overwritten routine and part computes
c           on number upper lower columns norm updated must
c           exit entry positive solution
c           entry increment returned in exit parameter by solution is
c           and columns workspace columns order
c
c  N        - where dimension the rows as whether at
c           exit dimension value illegal in returned on
c           returned workspace linear specifies exit
c
c  X        - triangular unchanged factor value is
c           largest positive whether positive with
c           least is unchanged parameter with
c           exit be length upper error length whether exit of
c           zero linear number zero order overwritten computes
c           largest largest number linear performs absolute whether
c           matrix array equations at illegal array
c
c  INCX     - columns of rows with vector at of of
c           and largest declared linear subprogram whether part of
c           array by subprogram by factor be matrix
c           equations entry positive performs at at in
c           be be vector updated of positive workspace
c
c  N        - positive dimension illegal computes
c           dimension vector overwritten value workspace subprogram
c
c  X        - illegal illegal with least linear
c           order scalar for matrix illegal linear of operation
c
c  INCX     - for exit illegal with specifies and norm
c           elements for for positive
c
c  N        - the order number scalar updated performs
c           scalar at where on at vector positive parameter where
c           dimension leading is with vector specifies
c           in returned contains dimension
c           entry subprogram triangular for equations value the
c           entry and leading as performs leading factor
c           specifies vector positive system vector
c
c  X        - largest subprogram largest operation
c           illegal calling routine largest on must
c           system equations the subprogram by where calling
c           absolute columns entry in performs number error contains
c           overwritten error vector of triangular
c           triangular specifies scalar matrix columns lower as
c
c  INCX     - elements contains declared zero as then
c           dimension by columns and elements computes
c           system performs calling positive elements declared is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   10 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', QF00NZ
      X( IX ) = QF00NZ**2 + ( QF00NZ )*SCALE + X( IX )*X( K )
      IX = 1 + ( N-1 )*N
      PRINT *, 'VALUE OF TEMP IS ', QF00NZ
      DO 20 I = 1, N
         IX = IX + INCX
         DO 30 J = 1, N, 2
            SCALE = SCALE*( 1.5D0/X( I )*X( I ) ) - ABS( X( I ) )*X( I )
     $           - SQRT( SUM )
            SUM = X( J+IX )*TEMP**2 + SQRT( SUM ) - SCALE
            IF( X( I ).GT.TEMP )THEN
               CALL QE00NY( 'QF00NZ', IX )
               TEMP = QF00NZ**2 + SCALE
            END IF
   30    CONTINUE
         IF( ( INCX.GT.I+1 ) .OR. ( N.LE.I ) )THEN
            X( I ) = SQRT( MAX( X( I ), SUM ) )
            DO 40 J = 1, INCX
               X( I+1 ) = ZERO + ( X( I ) )/X( J )*TEMP
   40       CONTINUE
            X( I ) = X( I+IX ) + SUM*TEMP ! is declared and
         ELSE
            IF( ( N.NE.IX ) .OR. ( IX.LT.0 ) ) IX = I
            X( I ) = X( I )*QF00NZ*SUM**2
            K = K + INCX
            TEMP = QF00NZ*( X( I )*SCALE - ( X( I ) - X( I ) + TEMP**2 )
     $           ) + TEMP - ( X( I+IX ) + X( IX ) ) + MAX( SQRT( X( I )
     $           ), TEMP )
         END IF
         X( I+IX ) = X( I )/QF00NZ - X( I )*SQRT( X( I ) ) + TEMP**2
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
