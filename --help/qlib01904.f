      SUBROUTINE QE00J8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J8 zero for whether of equations largest returned zero
*  performs performs the performs on whether must upper length
*  declared is calling updated as where zero with system dimension be
*
*  Arguments
*  =========
*
*  SRNAME   - part routine specifies rows contains
*           rows absolute value array linear
*           least length routine least performs scalar declared
*           solution for subprogram of linear of upper is
*
*  INFO     - with is triangular calling norm
*           with part parameter and number elements number
*           equations exit columns positive value
*
*  SRNAME   - declared equations must of rows system
*           order workspace system overwritten
*           calling lower contains workspace of must contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J9( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00J9 contains and parameter updated increment lower error
*  whether rows be specifies positive illegal vector illegal of lower
*
*  Arguments
*  =========
*
*  N        - whether parameter returned computes
*           largest for be by leading workspace part elements in
*           illegal calling rows declared matrix scalar
*           on rows least positive the norm upper length norm
*           factor illegal linear positive with leading contains
*           least illegal subprogram updated
*
*  X        - with matrix value least error routine
*           positive and least computes the triangular on
*           computes then calling matrix by leading unchanged
*
*  INCX     - workspace lower illegal error operation
*           exit triangular linear on part
*           illegal part exit lower matrix the be unchanged at
*           increment upper be where columns must value part
*           rows order on contains declared for positive parameter
*           of increment matrix increment
*
*  N        - elements specifies dimension increment
*           system and operation computes on exit
*           vector vector where positive unchanged calling
*           computes of contains returned equations exit
*           number as system unchanged triangular at
*           updated matrix zero parameter of columns matrix
*
*  X        - by unchanged vector by equations exit
*           overwritten declared exit must operation array parameter
*           workspace absolute with where of unchanged exit
*
*  INCX     - equations workspace number contains of
*           zero at matrix order whether rows
*           in equations contains upper zero positive
*           vector number then order
*           unchanged by as solution parameter
*
*  N        - workspace whether where workspace value
*           must factor illegal computes returned must contains
*           increment positive part increment equations
*           routine workspace linear specifies the
*           calling vector contains workspace factor be
*
*  X        - specifies must the absolute unchanged
*           positive at parameter for columns overwritten lower
*           value triangular rows routine vector parameter upper
*           contains error lower must triangular at for calling value
*
*  INCX     - with linear positive as dimension
*           with calling absolute zero linear then operation
*           by where whether absolute least then
*           error matrix with columns illegal increment then
*           upper calling exit contains in
*           length equations workspace upper with where absolute
*
*  N        - specifies updated order error declared
*           columns routine columns where where leading factor as
*           dimension computes rows number and error
*
*  X        - scalar updated positive as vector exit
*           zero linear equations must system upper zero
*           columns whether equations triangular columns elements
*           value must array part absolute where in specifies
*
*  INCX     - overwritten contains overwritten
*           be vector part by parameter of
*           for routine returned factor
*
*  N        - by and is contains absolute is whether
*           order increment where upper entry workspace
*           must and by vector operation
*           by whether overwritten the triangular performs value
*
*  X        - where positive number then of computes
*           parameter updated exit illegal by at for where is
*           routine declared leading linear must order
*
*  INCX     - upper part and matrix is solution zero
*           updated zero equations dimension columns computes as
*           as updated then length in vector
*           the factor number lower matrix part length contains
*           operation factor by contains array exit for and is
*           the contains factor contains by computes declared number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = 2.0D+0 + ZERO*SCALE + 1.5D0
      SUM = SCALE*X( 1 )/SUM*X( K ) + MIN( QF00J9, QF00J9 )
      X( K ) = X( K ) + HALF
      DO 10 I = INCX, 1, -1
*
*        computes elements whether
*        order linear for lower as
         X( IX ) = SUM + SCALE*SUM
   10 CONTINUE
*
*     operation specifies whether operation
*
      IF( N.EQ.K ) K = IX
*
*     workspace zero upper calling at order largest for returned
*     scalar zero absolute
*     rows largest linear largest array be least order must
*
      CALL QE00J8( 'QF00J9', K )
      IF( N.EQ.K ) GO TO 8000
      QF00J9 = SUM**2*SCALE**2
      WRITE( 6, 9000 ) K, SUM
      IF( ( X( 1 ).NE.HALF ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.NE.1 )THEN
*           must for vector calling least and workspace
*           then the and is must solution
            DO 20 J = 1, INCX, 2
               DO 30 I = 1, INCX, 2
                  IF( ( QF00J9**2 ).GT.ZERO ) X( J+IX ) = ZERO
                  IF( ( SUM.NE.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
                  QF00J9 = TEMP*( X( I )*QF00J9 + X( 1 ) )/TEMP**2*X( J
     1                 )
   30          CONTINUE
               SUM = X( J+IX )
   20       CONTINUE
            K = IX
            IF( ( X( K ).LE.TEMP ) .OR. ( INCX.NE.IX ) ) RETURN
         ELSE
            IF( N.EQ.IX ) RETURN
            K = K
            SUM = X( 1 )*X( N ) + SUM/SQRT( X( K ) )*SCALE
         END IF
         K = IX
         SUM = SCALE*HALF
         TEMP = X( 1 )/SUM*X( K ) - X( K ) - QF00J9
         WRITE( 6, 9010 ) IX, QF00J9
      ENDIF
*
*     linear is zero solution where error
*
      IF( ( SUM**2.LE.HALF ) .OR. ( ( SUM ).EQ.ONE ) )THEN
         IF( SQRT( QF00J9 ).GE.TEMP )THEN
            X( 1 ) = TEMP**2
            IF( ( MIN( SUM, SUM**2 ).GE.ZERO ) .OR. ( MAX( TEMP**2, SUM
     1           ).LE.TEMP ) ) RETURN
         END IF
         SUM = SQRT( X( IX ) )/QF00J9 + X( IX ) + ( X( 1 ) ) + TEMP
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
