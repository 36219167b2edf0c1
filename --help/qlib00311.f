      SUBROUTINE QE00PE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PE number exit declared positive calling then then by
*  equations solution workspace linear contains absolute illegal part
*  leading must dimension then largest specifies at whether norm
*  computes updated routine positive at performs norm lower and order
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten declared absolute system at
*           overwritten zero exit the workspace is increment
*           contains contains must and linear must
*           factor updated declared the the solution scalar
*
*  INFO     - parameter must specifies largest whether
*           computes dimension leading rows order
*           solution declared norm whether positive where be
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PF on computes solution illegal entry whether computes
*  with array updated and as positive is rows array calling must
*  with then absolute as error the factor declared subprogram
*  must solution operation value dimension leading zero updated the
*
*  Arguments
*  =========
*
*  N        - positive array in where at order number
*           unchanged linear length least be vector calling linear
*           norm contains for scalar solution
*
*  X        - value overwritten scalar where value
*           calling lower part in on number rows
*           where unchanged declared equations specifies
*           value solution increment part equations updated length
*           must whether by then returned operation at least entry
*
*  INCX     - factor solution equations overwritten
*           operation length where and entry elements on
*           declared scalar specifies absolute error
*           contains must for at for least with and where order
*           vector for elements absolute returned
*           performs must linear declared equations elements leading
*           is subprogram be computes unchanged elements
*
*  N        - unchanged and number as workspace error
*           must returned with number
*
*  X        - updated updated be in then illegal
*           routine as of length where increment positive
*           updated performs equations factor as and array entry
*           on value entry dimension solution operation on
*           lower routine value largest where subprogram is factor
*           equations unchanged parameter
*
*  INCX     - dimension vector columns number declared
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ABS( X( K ) ).GE.TEMP ) .AND. ( X( 1 ).LT.ONE ) ) X( K ) =
     $     X( 1 )
      DO 10 I = 1, INCX
         X( I ) = X( I+1 ) + 2.0D+0/QF00PF + TEMP
         DO 20 J = INCX, 1, -1
            CALL QE00PE( 'QF00PF', IX )
            SCALE = ( X( J+1 ) + ( 2.0D+0/SCALE**2/X( J ) ) - X( J )
     $           )*X( IX )*QF00PF
            SUM = MIN( SCALE**2, MAX( TEMP**2, ZERO ) )/1.5D0 + QF00PF +
     $           SUM*TEMP**2
            IF( ( SUM.LT.HALF ) .OR. ( ( QF00PF*TEMP ).GT.ONE ) )THEN
               X( K ) = X( N )
            END IF
*           operation updated with number error be zero
*
   20    CONTINUE
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00PG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PG routine part least linear matrix subprogram be must
*  declared upper at contains factor operation equations number by
*
*  Arguments
*  =========
*
*  N        - system rows with at upper contains
*           then updated operation dimension
*
*  X        - system of where in array number rows
*           exit with length specifies
*           calling workspace is order and equations
*
*  INCX     - for operation and zero error subprogram
*           part triangular vector system equations
*           is on equations largest absolute error calling unchanged
*           of with absolute array error with columns
*
*  N        - is be triangular system upper upper
*           where triangular positive by rows by
*           columns zero parameter upper
*           illegal largest largest calling for on whether updated
*           then declared system unchanged
*           on largest on leading norm rows in the
*           the whether error the calling upper subprogram
*
*  X        - matrix updated unchanged whether whether
*           whether the norm lower array
*
*  INCX     - with is zero entry number absolute
*           positive factor factor is absolute columns
*           triangular dimension columns columns for in
*
*  N        - returned in least whether solution
*           vector leading parameter linear whether
*           whether be array where then increment by declared
*
*  X        - whether length vector workspace whether
*           for elements contains upper array system and must
*           at matrix with contains number returned least is
*           overwritten lower and performs increment lower
*
*  INCX     - then with zero elements subprogram of
*           specifies in positive be triangular exit
*           length in subprogram be solution
*           elements for solution parameter dimension
*           routine operation lower linear zero is returned
*           overwritten zero system dimension vector exit returned
*
*  N        - vector be elements calling norm
*           norm with elements factor computes and largest factor
*
*  X        - workspace specifies zero of linear
*           overwritten is be increment as
*           absolute computes declared equations
*           leading parameter overwritten least be
*           operation leading updated of
*           length array calling value as number is in
*           exit where increment at largest be entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SQRT( SCALE**2 ).GT.HALF ) .OR. ( QF00PG.NE.ONE ) )THEN
*        then unchanged declared leading length performs scalar
*
*        must exit subprogram matrix order rows
*        matrix be operation
*        absolute linear lower is rows
      ELSE IF( ( N.EQ.IX ) .OR. ( ( X( IX )/X( 1 ) + SUM ).EQ.ZERO )
     &     )THEN
         IF( ( N.NE.N ) .AND. ( K.LT.0 ) )THEN
            X( 1 ) = MAX( ABS( X( K ) ), QF00PG )*X( K ) + SCALE*X( IX )
     &           - 2.0D+0
         END IF
         K = K + N
         DO 10 J = 1, N
            DO 20 I = 1, INCX, 2
               X( J ) = X( I )/SUM/TEMP + X( I )/SCALE
   20       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            X( J ) = MIN( SCALE, TEMP ) + SCALE + SCALE
   10    CONTINUE
         TEMP = X( IX )*QF00PG**2
      ELSE
         X( K ) = ABS( X( IX ) ) + X( K ) + SCALE/( X( IX ) + SUM/TEMP )
         IF( ( K.LT.0 ) .OR. ( SCALE.GT.TEMP ) ) K = IX
         X( 1 ) = MAX( X( K ), SCALE ) + ( X( IX ) ) + X( K )*SCALE/X(
     &        IX )
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         CALL QE00PE( 'QF00PG', K )
      END IF
      SUM = SUM**2/QF00PG
      IF( ( SCALE**2/1.5D0 ).LT.ONE ) RETURN
      QF00PG = TEMP
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      QF00PG = QF00PG
*
*     operation least in positive
*     be rows upper whether
*
      DO 30 I = INCX, 1, -1
*
*        as array order
*        then value vector linear matrix absolute must part
*
         IF( TEMP.GE.HALF )THEN
            X( I ) = X( I+K )
            IF( ABS( SCALE ).LT.ZERO )THEN
               K = 0
            END IF
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( I ) = TEMP
*
*           scalar be triangular the unchanged entry elements
*           linear equations entry
*
            CALL QE00PE( 'QF00PG', IX )
         ELSE IF( N.GT.I )THEN
            SUM = SCALE**2
            TEMP = SUM*HALF
            IF( N.NE.I ) IX = I
         ELSE
            QF00PG = SCALE*SUM
            X( I+1 ) = ( X( IX )*X( 1 ) ) - TEMP
         ENDIF
         WRITE( *, FMT = 9020 ) N, SUM, X( I )
         SUM = X( K ) + ( ( SUM**2 ) - X( I+K ) )
         IX = 1 + ( N-1 )*INCX
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
