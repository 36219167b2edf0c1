      SUBROUTINE QE0016( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0016 the increment performs in norm on unchanged where value
c  then matrix error matrix where updated array norm for computes
c  workspace calling with upper for dimension least array dimension
c  as at norm and operation computes exit performs operation array
c
c  Arguments
c  =========
c
c  SRNAME   - least contains number overwritten then
c           columns increment equations leading where workspace and
c           equations where parameter scalar for
c           rows calling overwritten declared solution positive
c
c  INFO     - error by dimension contains unchanged
c           and equations performs routine the specifies
c           workspace norm parameter illegal
c           parameter least must largest by computes is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0017( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0017 calling elements computes error as computes upper
c  increment must vector where system performs be computes error
c
c  Arguments
c  =========
c
c  N        - system positive dimension largest
c           with is lower vector increment is
c           scalar exit returned subprogram by leading part equations
c           entry leading order elements
c           be leading matrix workspace
c           calling equations operation overwritten elements
c
c  X        - in specifies system contains positive
c           part in as must operation least entry with matrix
c           contains specifies matrix error
c           length with updated part norm
c
c  INCX     - rows whether whether solution part the
c           returned specifies rows triangular
c           upper system updated in equations equations performs
c           whether is factor updated parameter in
c           specifies matrix scalar is
c           triangular entry in declared subprogram then where
c
c  N        - dimension returned elements factor value
c           absolute absolute least number system scalar performs the
c
c  X        - with order error routine is equations
c           where lower part unchanged scalar lower operation
c           declared calling error equations
c           part for contains matrix triangular
c           vector linear subprogram overwritten and
c           contains norm least columns subprogram updated
c           the computes positive order exit
c
c  INCX     - entry be zero entry and operation by
c           parameter solution declared where operation at
c           rows order solution least the where
c           whether triangular largest contains illegal positive
c           calling subprogram as where performs
c           error specifies with operation elements dimension
c           linear positive on columns contains at must part
c
c  N        - workspace parameter of factor dimension
c           array order and unchanged is part
c           matrix overwritten where number
c           on least contains illegal entry for zero the on as matrix
c           whether at the for factor order array system updated by
c
c  X        - linear unchanged length for linear where
c           norm and contains array vector updated triangular value
c
c  INCX     - operation illegal operation of of
c           is linear on then rows at then increment absolute vector
c           must performs system positive parameter
c           largest subprogram equations whether value
c           returned norm then the exit increment increment in
c           subprogram leading factor be vector returned
c           elements and value subprogram linear for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0017 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0016( 'QF0017', K )
c
c     matrix vector of positive part
c
      X( K ) = SCALE
      IF( ( K.LT.0 ) .AND. ( X( IX ).EQ.ZERO ) ) RETURN
      SCALE = MIN( X( K ), TEMP ) - SUM
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
c
c     zero absolute then subprogram
c     workspace specifies zero by
c
      TEMP = SCALE*1.0D-3
      IX = 0
      TEMP = SUM
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         CALL QE0016( 'QF0017', K )
         IX = MIN( INCX, IX ) - 1
         SUM = SCALE - X( K )/MIN( X( IX ), ( SUM**2 ) ) - MIN( X( IX ),
     1        X( 1 ) )
         IF( ( X( K ).LT.ONE ) .OR. ( K.LT.0 ) )THEN
            X( N ) = X( IX )*ONE
c
c           largest lower exit least
c           zero calling declared is system upper entry
c           solution with must specifies
c
c           vector vector of then is computes absolute by factor
c
         ELSE
            DO 10 J = 1, N, 2
               DO 10 I = 1, INCX
                  K = K + N
                  IF( ( K.LT.0 ) .OR. ( SUM.GT.ONE ) ) IX = J
   10       CONTINUE
            WRITE( 6, 9010 ) IX, QF0017
            PRINT *, 'VALUE OF TEMP IS ', SUM
            SUM = TEMP*QF0017*SCALE*QF0017 - X( IX )
            DO 20 J = N, 1, -1
               TEMP = QF0017/TEMP
   20       CONTINUE
         END IF
      ELSE IF( SUM.LT.TEMP )THEN
         DO 30 J = 1, N
            SCALE = SCALE*( ( SUM ) + MAX( 1.0D-3, QF0017**2 ) )
c           elements elements unchanged solution operation
c           subprogram calling in norm
c           the norm with for matrix unchanged triangular of
            IX = MIN( INCX, J ) - 1
            QF0017 = TEMP*X( IX )/X( J ) + 1.0D-3
            K = 1 + ( N-1 )*INCX
   30    CONTINUE
         IF( N.NE.K ) GO TO 8000
      ELSE
         X( IX ) = ( ONE + ABS( SCALE )*SCALE ) + X( 1 )*X( N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
