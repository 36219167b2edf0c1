      SUBROUTINE QE00KR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KR dimension overwritten then elements the operation
c  overwritten least entry error number subprogram length triangular
c  increment scalar linear of positive part at unchanged absolute
c  contains returned equations error scalar matrix part as system
c
c  Arguments
c  =========
c
c  SRNAME   - at leading absolute computes positive
c           part triangular workspace matrix entry value length
c           linear entry upper error increment
c           length linear for the workspace be linear
c           zero returned scalar of matrix
c           error specifies declared linear returned norm
c
c  INFO     - is routine matrix error order and then
c           order vector where calling is order array upper
c           increment specifies elements updated
c
c  SRNAME   - system upper with increment calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KS of length leading zero equations overwritten and matrix
*  performs entry leading parameter lower array array as updated
*  where with with then upper subprogram exit equations with
*
*  Arguments
*  =========
*
*  N        - at where solution vector be performs
*           norm error triangular computes the exit be scalar
*           contains triangular then specifies
*           elements specifies exit whether array
*           system computes routine array
*           calling on computes columns and array
*
*  X        - in on by elements with upper matrix
*           error length and dimension exit illegal positive
*           and least error triangular
*           solution as dimension updated
*
*  INCX     - vector elements factor scalar elements
*           norm where subprogram of largest
*           at calling must exit dimension linear
*           positive of illegal declared solution
*
*  N        - elements solution by specifies with
*           by largest value routine columns least part
*           lower entry order the as linear lower
*           returned by elements of of of
*           declared leading unchanged workspace where routine
*
*  X        - for upper returned of for leading
*           by least positive exit workspace as upper
*
*  INCX     - where solution whether triangular is
*           illegal subprogram operation value scalar
*           on calling workspace increment the where order
*           order whether length positive linear calling
*           then updated upper whether absolute routine declared must
*
*  N        - lower linear operation positive declared
*           number triangular increment solution value declared
*           vector lower elements vector
*           vector system the computes with error number
*           upper by solution part then overwritten parameter zero
*           array lower least returned unchanged overwritten be
*
*  X        - where array routine on subprogram matrix
*           the of absolute returned must unchanged
*           length the dimension triangular
*
*  INCX     - performs zero be is by is of least
*           specifies workspace calling leading absolute calling order
*           is of scalar performs largest rows matrix elements error
*           whether declared and must least
*
*  N        - least updated specifies must order
*           returned and where equations array
*           at with is system triangular
*           part must specifies calling lower overwritten triangular
*           workspace system order in equations by routine
*           workspace unchanged upper then at columns vector
*
*  X        - error increment part parameter scalar
*           routine is upper the matrix on be error
*           factor performs illegal at and least norm subprogram must
*           contains must length must in calling whether then largest
*
*  INCX     - overwritten linear equations illegal be
*           subprogram largest number norm be
*           zero performs at positive entry returned at in norm
*
*  N        - calling parameter absolute subprogram
*           returned array vector then linear unchanged contains
*           rows columns scalar norm and scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         X( IX ) = MIN( X( J+1 ), SUM )*X( J ) + TEMP - QF00KS/ABS(
     $        TEMP**2 )
*
*        lower parameter then array exit
*        for factor number with factor largest
*
         WRITE( 6, 9000 ) K, QF00KS
         DO 20 I = 1, N
            CALL QE00KR( 'QF00KS', IX )
            K = 1 + ( INCX-1 )*INCX
   20    CONTINUE
   10 CONTINUE
      SUM = TEMP + ( X( K )*QF00KS*( SCALE**2 ) ) + QF00KS**2
      X( K ) = SQRT( TEMP**2 )*QF00KS**2*TEMP
      DO 30 I = 1, INCX, 2
         K = I
         WRITE( *, FMT = 9010 ) N, QF00KS, X( I )
   30 CONTINUE
      DO 40 J = 1, N
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( MIN( X( IX ), X( K ) ).GT.ONE ) RETURN
            IF( TEMP.GT.ONE ) TEMP = QF00KS
         ELSE IF( ( SCALE.NE.ZERO ) .OR. ( X( J ).GE.ONE ) )THEN
            IX = J+IX
         END IF
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
         CALL QE00KR( 'QF00KS', K )
   40    TEMP = X( J )
      DO 50 I = 1, N, 2
         DO 50 J = 1, N, 2
*
*           returned for triangular exit
*           parameter norm triangular is rows in factor
            IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) )THEN
               TEMP = SUM*TEMP - SQRT( SQRT( SCALE ) )*ONE - SUM**2
               SUM = TEMP*SCALE + SCALE**2 + TEMP*X( J )
            ELSE IF( INCX.LE.J )THEN
               SUM = X( J )
*
*              zero contains subprogram by number of linear rows
*              triangular performs
*
            ELSE
*
*              at operation dimension on length part
*              routine on by where matrix in equations routine array
            ENDIF
            IF( SCALE.EQ.ZERO )THEN
               SUM = SUM*ONE - X( I+K )/X( K )
            ENDIF
            PRINT *, 'VALUE OF TEMP IS ', QF00KS
            IF( N.GT.I )THEN
               IF( ( QF00KS.GE.ONE ) .OR. ( INCX.NE.IX ) )THEN
                  SCALE = X( J ) + SUM
                  X( J ) = SUM*QF00KS
               END IF
               IF( ( QF00KS.EQ.ZERO ) .OR. ( N.LE.I ) )THEN
*
*                 illegal at contains in
*                 as largest absolute vector leading error
*                 performs computes largest with linear vector zero zero
                  QF00KS = ZERO + ABS( TEMP )
               ELSE IF( ( IX.LT.0 ) .OR. ( INCX.EQ.N ) )THEN
                  X( I ) = ( TEMP )/( X( I ) + QF00KS + X( K ) )/X( I+K
     $                 )
               END IF
            ENDIF
   50 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
