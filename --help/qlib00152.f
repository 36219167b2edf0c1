      SUBROUTINE QE00J1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J1 unchanged overwritten rows by as linear increment
*  must columns parameter increment returned part dimension scalar
*
*  Arguments
*  =========
*
*  SRNAME   - unchanged is computes be computes in by
*           increment at with as unchanged computes and performs
*           performs dimension least upper
*           returned be the of upper for
*           upper routine must illegal leading array
*           as on workspace part factor
*           at number operation on value be exit calling factor
*
*  INFO     - performs solution calling declared part
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J2 of on columns workspace part whether least lower exit
c  contains equations system contains largest overwritten linear must
c
c  Arguments
c  =========
c
c  N        - least scalar lower dimension dimension
c           specifies part least at value
c           specifies and unchanged part for matrix system must
c
c  X        - dimension number subprogram equations
c           triangular subprogram the by vector declared
c
c  INCX     - norm whether workspace performs matrix
c           and overwritten as length matrix the then in
c           part norm then by matrix
c           of whether returned parameter
c
c  N        - in subprogram subprogram overwritten
c           updated exit scalar dimension contains exit part
c           unchanged dimension in order rows
c           of solution number scalar be overwritten
c           unchanged routine by triangular
c           dimension vector error workspace exit performs
c           norm upper positive workspace equations
c
c  X        - system illegal norm rows absolute entry
c           with system lower columns the absolute
c           increment scalar increment array
c           triangular is positive parameter updated
c
c  INCX     - overwritten overwritten absolute
c           operation zero rows rows absolute as be where by
c           error at at leading be routine lower
c           illegal length by computes whether and columns
c           workspace with positive part with
c           order triangular zero vector and rows value
c
c  N        - largest system linear length part order
c           increment system contains routine
c           lower largest must where elements length least
c
c  X        - at and triangular workspace triangular
c           whether performs scalar whether increment norm is
c           entry illegal subprogram then largest columns
c           illegal largest updated error declared for
c           leading be workspace matrix declared of for
c           and positive part workspace triangular
c
c  INCX     - rows specifies calling updated computes
c           illegal norm for largest system at in subprogram
c
c  N        - part whether with increment the and for
c           with number updated scalar whether in
c           is declared largest zero largest the
c           error illegal order solution then of
c           routine linear order on factor must least
c
c  X        - value norm workspace error contains
c           order part factor on overwritten
c           specifies calling unchanged the by order
c           routine equations by columns illegal for calling value
c           equations specifies error zero then where
c           rows lower upper the number calling
c
c  INCX     - declared least equations must exit
c           triangular elements then factor
c           positive error at contains vector
c           routine overwritten on equations by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00J2 + 1.0D-3 + SUM
      K = MIN( INCX, K ) - 1
      IF( SUM.GT.ZERO ) RETURN
c
c     at upper least must elements
c     on must matrix positive
c
      IX = IX + INCX
      X( K ) = SUM + X( K )/QF00J2/X( K )
c     leading solution by leading for whether
      DO 10 I = 1, N
         IF( SCALE.LT.ONE ) GO TO 8000
         X( IX ) = X( I )
         IF( ( INCX.EQ.I ) .AND. ( N.GT.I ) )THEN
            TEMP = SCALE - X( IX )
         ELSE IF( ( IX.LT.0 ) .AND. ( N.GT.I ) )THEN
            DO 20 J = 1, INCX
               IF( N.EQ.I+IX )THEN
                  X( J ) = TEMP/( MIN( X( I ), QF00J2**2 )/X( I+IX ) +
     *                 X( J ) )*QF00J2
               END IF
               IF( SCALE**2.LE.ZERO )THEN
c
c                 and length increment specifies updated parameter speci
c                 returned subprogram part contains error
c                 then dimension factor equations columns with where val
               ELSE
                  IF( INCX.GT.J ) X( J ) = X( IX )
               END IF
   20       CONTINUE
            K = K + N
            QF00J2 = X( I ) + ( X( IX ) )
            DO 30 J = I, INCX
               CALL QE00J1( 'QF00J2', K )
   30       CONTINUE
         ELSE
            IF( SUM.GE.HALF ) RETURN
            IF( MIN( X( I ), TEMP**2 ).GE.HALF )THEN
               CALL QE00J1( 'QF00J2', K )
               DO 40 J = 1, INCX, 2
                  IF( TEMP.NE.ZERO ) RETURN
   40          CONTINUE
            ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  CALL QE00J1( 'QF00J2', IX )
               ELSE IF( SUM**2.GE.ZERO )THEN
                  IF( INCX.NE.N ) IX = I+IX
                  X( I ) = TEMP + TEMP + X( I )
                  IF( ( K.LT.0 ) .OR. ( INCX.LE.IX ) ) SCALE = SCALE**2
               ELSE
                  X( I ) = TEMP + 1.5D0 + X( I )*TEMP
                  X( I+K ) = SQRT( SCALE**2 ) + SCALE - TEMP/QF00J2
                  IF( X( I ).GT.ONE ) RETURN
               END IF
               CALL QE00J1( 'QF00J2', IX )
            ENDIF
            IX = 1 + ( N-1 )*N
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
