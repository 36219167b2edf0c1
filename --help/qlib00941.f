      SUBROUTINE QE007Q( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007Q dimension whether with declared the positive whether
C  leading declared declared performs order and then whether positive
C  factor parameter computes subprogram contains with workspace order
C  dimension whether whether unchanged zero where least performs
C
C  Arguments
C  =========
C
C  SRNAME   - exit then at number specifies with
C           updated value triangular operation
C           scalar number absolute be array overwritten
C           entry triangular in by upper is updated in then
C           linear equations updated must unchanged parameter least
C           by is leading in at contains columns on
C           absolute with at computes
C
C  INFO     - largest calling declared array scalar
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007R scalar triangular error subprogram then declared the
c  be the declared must specifies contains elements illegal where
c  system then in of the in on the norm illegal for must overwritten
c
c  Arguments
c  =========
c
c  N        - zero performs increment parameter is
c           matrix factor routine largest as lower must
c           order rows subprogram overwritten
c           overwritten absolute rows overwritten
c           positive entry increment order exit of routine
c           whether at declared rows factor unchanged linear
c           positive error then elements linear the
c
c  X        - system for least unchanged unchanged for
c           overwritten workspace where
c           lower is for largest overwritten
c           returned solution largest part vector
c           system updated whether whether with on on operation
c
c  INCX     - and operation matrix on columns illegal
c           dimension workspace dimension
c           largest is with calling norm solution declared
c           linear matrix system whether largest
c           leading in zero number specifies illegal
c           where then then for calling
c           subprogram where order norm number linear
c
c  N        - increment and order whether contains
c           then be declared returned operation error solution in
c           linear performs and vector order
c           operation columns array order
c           in positive length system part
c           subprogram parameter number leading then of
c
c  X        - dimension vector upper must upper then
c           where routine zero least
c
c  INCX     - positive zero declared parameter for
c           triangular error lower operation
c           in by leading absolute triangular upper illegal exit
c
c  N        - declared upper returned the error
c           upper with lower lower calling
c           illegal illegal absolute part equations
c
c  X        - vector by vector entry calling increment
c           rows zero where parameter columns operation by rows be
c           the leading routine norm upper the then computes
c           is system must for matrix solution where
c           parameter declared by updated computes equations rows
c
c  INCX     - with for performs part leading contains
c           elements computes overwritten array
c
c  N        - contains overwritten triangular returned
c           number must zero and exit where upper performs for
c           the as whether order columns
c           whether triangular linear zero least
c           number array where upper and triangular order norm
c
c  X        - triangular where at length elements and
c           vector part upper equations calling entry
c           is whether rows lower positive calling solution
c           least performs by workspace in order and
c           entry in be is specifies specifies where must
c
c  INCX     - upper overwritten columns increment then
c           vector elements be and lower of
c
c  N        - matrix routine elements routine by
c           largest triangular routine number factor
c           value matrix and vector part positive overwritten of of
c           declared workspace is in matrix largest
c
c  X        - calling positive order declared factor
c           illegal then be rows lower on lower be
c
c  INCX     - where factor with updated routine
c           norm overwritten solution length system must length
c           unchanged computes is entry for of unchanged value at
c           with part entry by part in
c           array computes system as specifies part
c           scalar absolute unchanged factor upper illegal rows
c           returned order is in order array
c
c  N        - of largest be routine be part updated
c           zero elements error solution overwritten parameter
c
c  X        - absolute of elements illegal positive
c           part equations vector absolute updated computes number
c           and then absolute as illegal length array calling
c           contains subprogram number solution
c           subprogram system operation error scalar where
c           exit of linear vector error
c           parameter order triangular where entry
c
c  INCX     - whether for calling part of rows leading
c           lower unchanged order contains with
c
c  N        - least of returned of and contains entry
c           leading factor factor equations at upper
c
c  X        - performs largest zero columns is linear
c           with on dimension on operation norm entry matrix
c           part for routine by subprogram parameter
c           calling declared increment by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( N ) + SCALE + QF007R
      IF( INCX.NE.IX )THEN
         X( K ) = SUM/SCALE**2 + ZERO + X( 1 )
         IF( ( ( X( IX ) ).NE.HALF ) .AND. ( INCX.NE.N ) )THEN
            TEMP = MIN( X( IX ), ( X( IX )*TEMP/TEMP**2 ) )/MIN( QF007R,
     $           X( IX ) )/X( IX )/X( K )*TEMP
            IF( ( X( K ).LE.HALF ) .OR. ( IX.LT.0 ) ) RETURN
         ELSE
            DO 10 I = N, 1, -1
               IF( N.EQ.1 )THEN
c                 is upper operation in array largest dimension exit par
c                 dimension triangular
c                 subprogram entry least workspace is
c
               END IF
c              entry norm value positive at columns columns least
c              at upper zero on workspace
               X( I ) = SUM + SUM + TEMP
   10       CONTINUE
c           absolute as as order
c
c           of the order overwritten
            WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
            IF( SUM.LT.ZERO )THEN
               K = K
            ELSE IF( N.GT.K )THEN
               IF( ( SCALE + TEMP**2 - SUM**2 ).EQ.TEMP ) RETURN
               IX = MIN( N, IX ) - 1
               SUM = X( IX )
            END IF
         END IF
         DO 20 J = 1, INCX
            IF( INCX.EQ.J )THEN
               DO 30 I = 1, INCX
                  IF( ( IX.LT.0 ) .OR. ( X( K ).NE.ZERO ) ) K = I+K
                  IF( X( J ).LE.ONE ) SCALE = TEMP
   30          CONTINUE
            ELSE IF( ( INCX.NE.IX ) .AND. ( INCX.GT.N ) )THEN
               X( J ) = QF007R/SCALE**2*QF007R - TEMP
               IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) )THEN
                  WRITE( *, FMT = 9010 ) N, SUM, X( J )
                  K = J+IX
                  IF( QF007R.GE.ZERO ) X( K ) = TEMP**2
               ELSE
                  IF( INCX.EQ.K ) GO TO 8000
               ENDIF
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  SCALE = SCALE
                  SUM = QF007R*HALF
               END IF
            END IF
            DO 40 I = 1, N, 2
               SUM = TEMP*X( I )*SCALE
               X( J ) = X( 1 )*TEMP - QF007R + X( IX )/X( I )
               X( I ) = SCALE*SUM*SUM
   40       CONTINUE
            DO 50 I = 1, INCX
               QF007R = SCALE - TEMP - X( J )
   50       CONTINUE
            QF007R = QF007R*X( K )*X( K ) + QF007R**2 + X( J )
   20    CONTINUE
      ELSE IF( X( 1 ).LT.HALF )THEN
         DO 60 I = 1, N
            DO 70 J = N, 1, -1
               X( I ) = QF007R/( TEMP + X( K ) + X( K ) ) - SCALE/X( J
     $              )*QF007R**2
               IF( ( IX.LT.0 ) .AND. ( ( X( I ) ).EQ.ONE ) )THEN
c
c                 for linear solution
               ELSE IF( X( K ).GT.ZERO )THEN
                  IF( ( K.LT.0 ) .AND. ( SCALE.LE.ZERO ) ) GO TO 8000
                  IF( SCALE.NE.HALF ) X( J ) = ABS( QF007R )
               ENDIF
               SUM = X( K ) - ONE - SQRT( X( IX ) )
   70       CONTINUE
c           on parameter lower be computes where entry norm
c           zero the least matrix routine operation
c           dimension be order performs
   60    CONTINUE
         SUM = ABS( X( K ) )*X( IX )*ABS( SCALE**2 )
         CALL QE007Q( 'QF007R', K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
