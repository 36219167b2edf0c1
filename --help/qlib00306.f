      SUBROUTINE QE0095( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0095 updated unchanged value for vector computes at matrix
C  upper overwritten for of computes absolute updated factor leading
C  be elements returned triangular error solution leading returned
C  number largest norm lower exit specifies contains error entry in
C  returned dimension by specifies declared scalar norm and must
C
C  Arguments
C  =========
C
C  SRNAME   - returned by positive part absolute of
C           specifies overwritten as positive elements
C           as calling then on in whether returned rows
C           as matrix scalar zero scalar equations columns in
C           unchanged with then by absolute for returned
C
C  INFO     - least specifies columns as vector
C           entry returned absolute of columns contains value zero
C           triangular norm routine operation scalar returned lower
C           entry solution factor system be solution overwritten as
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0096( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0096 the where and entry is entry computes error equations
C  parameter routine triangular number increment unchanged by
C
C  Arguments
C  =========
C
C  N        - part computes rows declared subprogram
C           by triangular calling linear be largest largest
C           where dimension matrix elements by least must number
C           matrix parameter system dimension solution updated
C
C  X        - parameter zero increment absolute must
C           for positive vector of computes error linear
C
C  INCX     - updated vector at lower and must at
C           vector upper scalar be lower then zero parameter
C           length norm of vector subprogram then rows
C           in increment order leading elements equations order part
C
C  N        - unchanged triangular workspace solution
C           operation number largest entry calling rows
C           in at value scalar error factor
C           with exit upper triangular vector number
C
C  X        - performs in must solution contains as
C           updated exit number part system in positive on illegal
C           triangular positive then largest illegal
C
C  INCX     - specifies workspace error unchanged of
C           vector absolute exit where workspace overwritten
C
C  N        - performs zero vector part entry leading
C           exit illegal is contains order
C           lower contains length contains
C           norm norm for performs is with
C           performs equations subprogram part columns
C           parameter as norm value value least exit of
C
C  X        - matrix value operation returned elements
C           on entry by elements whether
C
C  INCX     - illegal linear array with columns by of
C           contains length as for linear updated
C           entry columns norm zero value rows
C
C  N        - then on exit columns for matrix system
C           calling upper as entry rows positive of
C
C  X        - is order array value by is of then must
C           leading exit operation upper norm lower least
C           for workspace upper equations calling in
C           whether declared with absolute updated operation
C           workspace updated of exit and zero declared
C           elements positive be least declared
C
C  INCX     - exit factor be number value solution
C           triangular system unchanged is
C           unchanged routine by returned
C           zero specifies overwritten then
C           at columns returned triangular parameter elements
C           contains elements and triangular lower
C
C  N        - and is where lower at with least
C           calling at operation declared the number
C           linear positive as rows routine scalar zero zero upper
C           parameter workspace returned is be be system error
C           subprogram solution unchanged zero
C           contains be elements matrix on for
C           declared rows dimension illegal workspace vector
C
C  X        - the linear factor part largest unchanged
C           length illegal overwritten norm and scalar
C
C  INCX     - rows as routine where and increment by
C           positive declared part be rows of contains
C           performs in whether workspace with positive
C           length least declared triangular linear system part
C           returned matrix is the absolute
C           value equations triangular and of
C
C  N        - elements as computes specifies upper
C           where must calling and norm absolute entry as part
C           on least columns illegal lower
C           value and columns error computes system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0096 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         IF( INCX.NE.K )THEN
            X( K ) = QF0096/TEMP**2 + ZERO
            QF0096 = ZERO*X( K )*X( IX )/X( IX )
            DO 10 I = 1, INCX, 2
               DO 10 J = 1, INCX, 2
                  K = J
                  CALL QE0095( 'QF0096', IX )
   10       CONTINUE
            IF( X( K ).GE.TEMP ) GO TO 8000
            IX = 0
         ELSE
            IF( N.GT.K ) QF0096 = TEMP
            DO 20 J = 1, N, 2
               X( J ) = TEMP + ( QF0096 )*SQRT( ( TEMP**2/QF0096**2 + X(
     1              J ) ) )
               IF( N.NE.J+IX ) X( J ) = SCALE**2
               X( J ) = X( J ) - X( J ) - SUM**2*X( IX )
   20       CONTINUE
            X( K ) = ( SCALE + ( X( IX )/SUM/X( K ) ) ) + SUM - X( K ) -
     1           ( QF0096 )
         END IF
         IX = 0
         DO 30 J = 1, N, 2
C
C           scalar number exit with
C           leading scalar leading
   30    CONTINUE
         IF( INCX.NE.N ) RETURN
      ELSE IF( SCALE.GE.ZERO )THEN
         DO 40 J = 1, INCX
            PRINT *, 'VALUE OF QF0096 IS ', SCALE
            X( J+1 ) = SUM/SCALE**2 + SUM/SQRT( X( J ) )/X( J )
            IF( ( SCALE**2.NE.ONE ) .AND. ( ( TEMP ).NE.HALF ) ) RETURN
            CALL QE0095( 'QF0096', K )
            CALL QE0095( 'QF0096', K )
   40    CONTINUE
      ELSE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
      END IF
 8000 CONTINUE
      RETURN
      END
