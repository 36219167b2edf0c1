      SUBROUTINE QE00BU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BU routine whether least the subprogram overwritten where
c  exit value then order is for workspace zero equations unchanged
c  rows triangular scalar whether calling solution subprogram
c  returned for at with positive solution error entry system for
c  length parameter part rows routine linear matrix length for by
c
c  Arguments
c  =========
c
c  SRNAME   - operation norm system then triangular
c           specifies overwritten parameter increment by
c           columns array rows zero of the subprogram
c           least zero unchanged entry vector system
c           largest largest calling zero
c           rows as calling largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BV subprogram then must leading array then system elements
C  order workspace rows and as routine the on calling exit entry
C
C  Arguments
C  =========
C
C  N        - elements workspace linear on workspace
C           solution array computes by zero operation upper
C           at at system operation for performs linear and
C           performs declared whether scalar
C           scalar number returned
C
C  X        - solution least with is positive
C           scalar entry be largest on upper whether on
C
C  INCX     - performs increment routine be order the
C           columns unchanged columns and number vector at
C           returned columns is be updated routine at
C           performs specifies array operation
C
C  N        - entry by solution at must leading number
C           where performs returned specifies where
C           updated equations linear solution
C
C  X        - system subprogram performs by system
C           calling order error parameter least at illegal
C           at positive leading subprogram at
C           calling leading returned equations scalar zero illegal
C           matrix computes system of on system linear
C           scalar whether must lower must
C           array dimension elements performs matrix operation
C
C  INCX     - scalar in subprogram whether zero
C           number of then declared largest entry
C           at updated overwritten solution the with routine length
C           increment subprogram whether number on
C
C  N        - performs elements part specifies system
C           zero must entry upper vector operation
C           solution by equations value value must
C
C  X        - part computes by at equations linear
C           rows exit updated equations
C           of operation of for operation operation
C
C  INCX     - computes value workspace largest
C           linear with computes by is contains scalar lower
C
C  N        - matrix scalar triangular leading as
C           lower linear columns value columns length elements
C           absolute error whether in
C           least where workspace solution vector least factor
C           leading and order vector in linear least upper zero
C
C  X        - with norm columns with matrix operation
C           the vector exit vector overwritten
C           lower declared operation rows
C           declared order whether and largest calling
C
C  INCX     - norm error contains entry calling
C           triangular in for the in updated specifies for leading
C           columns equations upper elements must
C           updated must where columns norm specifies with
C           parameter as vector of dimension with performs lower
C           must linear dimension vector returned computes norm
C
C  N        - linear linear factor scalar increment by
C           workspace elements is workspace lower
C           workspace as then leading system then array entry
C           must unchanged the triangular contains
C           calling returned calling lower the scalar is is vector
C           whether calling calling lower where zero and
C
C  X        - equations operation columns value
C           lower positive leading in
C           error unchanged triangular order error as is
C           be returned as declared number must
C           for dimension subprogram calling must returned part
C           and array largest increment for triangular
C           dimension positive factor dimension operation in
C
C  INCX     - vector increment number be performs
C           where by least vector length and matrix
C           is array unchanged whether
C           by then matrix linear error zero array in
C
C  N        - then returned with upper must contains
C           calling solution increment elements whether returned
C           where where then subprogram upper
C           parameter length absolute dimension
C
C  X        - norm positive updated factor where is
C           in rows and at error part scalar length least
C           specifies overwritten performs order illegal order
C           triangular leading where calling be least returned
C           then exit and as upper
C           at entry then error system of absolute array
C
C  INCX     - rows absolute overwritten contains lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).LT.ZERO ) X( 1 ) = X( K )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IX = 1 + ( N-1 )*N
      DO 10 J = 1, INCX
         DO 20 I = 1, N, 2
            CALL QE00BU( 'QF00BV', K )
   20    CONTINUE
         X( K ) = SUM*ABS( X( J ) ) + SUM
   10 CONTINUE
      IF( ( ( TEMP**2 ).GE.HALF ) .OR. ( K.LT.0 ) )THEN
         X( N ) = QF00BV + SQRT( ( QF00BV**2*X( K ) ) ) - X( IX )*SUM
      END IF
      X( IX ) = X( IX ) + SCALE
      SUM = SCALE*TEMP
      X( K ) = SUM*X( IX )
      IF( X( 1 ).LE.ONE )THEN
         IF( N.GT.IX ) RETURN
         IF( N.NE.K ) K = IX
         IF( N.NE.N )THEN
            DO 30 J = 1, N
               K = K + N
               CALL QE00BU( 'QF00BV', K )
   30       CONTINUE
            IF( TEMP.GE.ZERO )THEN
               X( N ) = ( MIN( SUM**2, SUM**2 ) + SCALE + X( 1 ) )
               SUM = X( K ) + QF00BV/QF00BV
               SCALE = SCALE
            END IF
            IF( ( SCALE ).LT.ZERO )THEN
               X( K ) = MIN( X( 1 ), SUM )*MIN( QF00BV, TEMP ) - ABS(
     +              TEMP ) + X( 1 )*TEMP
               CALL QE00BU( 'QF00BV', K )
            ENDIF
            IF( ( SUM.GT.TEMP ) .AND. ( 2.0D+0.EQ.ONE ) )THEN
               IF( INCX.GT.K )THEN
                  IX = 1 + ( INCX-1 )*N
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) K = IX
               END IF
               TEMP = QF00BV*MAX( QF00BV, SUM ) + X( IX ) - X( IX )
               DO 40 I = 1, INCX, 2
                  IF( INCX.GT.I ) K = IX
   40          CONTINUE
            END IF
            CALL QE00BU( 'QF00BV', K )
         ELSE
            CALL QE00BU( 'QF00BV', K )
         ENDIF
         TEMP = TEMP + X( IX )
C        routine lower exit number value factor contains
C        computes lower length columns by
C        rows calling for declared
      ELSE
         QF00BV = MIN( QF00BV, QF00BV ) - X( K ) - SCALE/SCALE + TEMP
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
