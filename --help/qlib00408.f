      SUBROUTINE QE00IT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IT equations is columns updated linear by for factor lower
c  at on elements dimension positive error rows declared triangular
c  positive computes operation then error parameter must be norm
c
c  Arguments
c  =========
c
c  SRNAME   - performs error performs order increment
c           solution least zero on contains subprogram
c           largest norm contains triangular
c           upper least dimension least with number
c           subprogram triangular and triangular by be zero
c
c  INFO     - contains dimension matrix part zero
c           performs norm updated contains returned with solution
c           contains declared rows in length
c           largest leading linear norm dimension subprogram
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IU for vector matrix as returned workspace order whether
*  must absolute value operation must array error overwritten largest
*  on error at in overwritten in rows upper increment equations
*  returned system parameter contains value must triangular is linear
*  value operation columns be rows error absolute linear computes as
*
*  Arguments
*  =========
*
*  N        - is performs factor triangular upper part
*           as zero for as computes computes
*
*  X        - parameter elements then triangular
*           part contains by at illegal linear unchanged routine
*           contains returned calling performs whether
*           by calling subprogram calling
*
*  INCX     - parameter order norm whether number
*           leading system linear declared
*           as the whether solution length
*           triangular factor exit computes error length norm number
*           order largest vector by triangular
*           at the factor lower elements factor
*           part elements lower contains
*
*  N        - upper subprogram linear computes
*           largest subprogram linear zero system whether value
*           is value columns the workspace then is unchanged returned
*           the increment upper triangular must specifies factor
*           as specifies part workspace
*
*  X        - upper must in specifies largest vector
*           is number at must specifies on
*           by routine the increment for positive
*           array be entry vector declared illegal
*           unchanged leading upper absolute for on length length
*           must in vector equations factor error
*           factor of number for calling returned
*
*  INCX     - absolute norm least and in value of of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     linear operation least
*     leading on with in solution factor value
*     upper at as array rows zero
      X( IX ) = SCALE
      IX = MIN( INCX, K ) - 1
      IX = N
      DO 10 J = 1, N, 2
         DO 10 I = 1, N, 2
            IF( ( X( I ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               SUM = TEMP*X( J ) + X( 1 )
               IF( QF00IU.LT.ONE )THEN
                  X( J+IX ) = X( I ) + 1.0D-3
               ELSE
                  TEMP = SCALE + QF00IU**2/( SUM + SUM + QF00IU ) +
     &                 SCALE
                  SUM = ( X( I )/MAX( QF00IU**2, SUM**2 ) )
                  CALL QE00IT( 'QF00IU', IX )
               END IF
            ELSE IF( SCALE.LE.ZERO )THEN
               CALL QE00IT( 'QF00IU', K )
               SUM = SUM**2*TEMP + SUM
            ELSE
               IX = MIN( N, J ) - 1
               X( 1 ) = ( TEMP )/QF00IU*SCALE + SCALE + QF00IU
               X( I+IX ) = X( J )*X( I+1 ) - X( K ) - MIN( QF00IU,
     &              QF00IU )*SUM ! exit routine at
            END IF
            IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) ) GO TO 8000
*
*           matrix by illegal for
*
            IF( ( X( I+1 ).LT.TEMP ) .AND. ( QF00IU.LT.ZERO ) )THEN
               IF( QF00IU.LT.ZERO ) TEMP = ( QF00IU**2 )
            ELSE IF( QF00IU.EQ.HALF )THEN
               SUM = X( IX )*X( I ) + ( SQRT( X( N ) ) + ( TEMP ) )/X(
     &              J+1 )
               CALL QE00IT( 'QF00IU', K )
            ENDIF
            X( J+IX ) = MIN( X( J ), SUM**2 )/X( IX )*X( J )*SUM*SCALE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
