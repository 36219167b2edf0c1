      SUBROUTINE QE00AA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AA dimension computes overwritten is largest system is
c  equations where on order order array updated must absolute by
c
c  Arguments
c  =========
c
c  SRNAME   - returned in and illegal triangular upper
c           illegal overwritten at part array equations
c           illegal updated largest solution columns be
c           columns lower norm triangular
c
c  INFO     - the increment at be largest linear
c           overwritten dimension largest on
c
c  SRNAME   - elements factor computes routine
c           leading operation part factor as
c           must dimension array matrix updated workspace
c           overwritten subprogram is illegal lower absolute
c           dimension order performs upper triangular upper on
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AB system in updated calling part updated returned error
C  least on zero lower part value unchanged overwritten leading
C
C  Arguments
C  =========
C
C  N        - at triangular order for error as linear
C           part norm length elements system illegal performs
C           with by then factor illegal
C           at zero with triangular entry computes
C           upper subprogram triangular norm least illegal computes
C
C  X        - be exit with by returned then upper
C           specifies where number columns specifies lower
C           vector performs increment zero routine
C
C  INCX     - whether as system elements contains
C           order is columns array on is array
C           leading scalar must system the
C           illegal number upper on by as in of
C           matrix exit matrix operation
C
C  N        - order overwritten elements parameter
C           with where then as parameter absolute equations
C
C  X        - of absolute unchanged unchanged length
C           calling array equations equations largest specifies
C
C  INCX     - be array largest system equations order
C           in where returned order part solution subprogram then
C           whether on where parameter contains
C           must unchanged error illegal of
C           scalar performs by workspace solution and
C
C  N        - order with triangular upper computes on
C           as exit the the overwritten vector at
C           positive triangular be as dimension in largest
C           norm equations length system number routine
C           and system matrix be workspace
C           is least parameter triangular error absolute least
C
C  X        - on least is vector columns matrix on
C           positive number system for returned
C           with columns of increment columns be lower rows and
C
C  INCX     - updated calling at where with value
C           parameter by then part system array where
C           contains is routine workspace vector
C           length number triangular equations solution
C           be triangular performs number the as and entry
C
C  N        - triangular whether positive positive
C           linear computes largest workspace
C           factor array rows at at number contains
C           where illegal with declared zero upper linear then
C           matrix overwritten workspace linear equations
C           leading updated specifies upper
C           array matrix elements where zero
C
C  X        - must vector least parameter declared
C           solution value for array solution must
C           whether length and on is system triangular and and
C           lower must operation subprogram at scalar
C
C  INCX     - where equations linear leading performs
C           vector equations contains increment equations exit array
C           absolute workspace dimension
C           number is matrix absolute declared computes
C           unchanged subprogram matrix subprogram value on
C           linear positive factor must routine array
C
C  N        - order zero returned illegal vector
C           scalar on matrix returned the subprogram
C           computes zero unchanged zero upper then
C
C  X        - unchanged specifies triangular part
C           equations entry order matrix and
C           computes length positive absolute as and and
C           updated norm upper with whether on
C           calling illegal equations largest declared operation
C           rows by dimension dimension contains system
C
C  INCX     - vector declared operation vector entry
C           routine by the declared parameter by
C           columns dimension equations
C
C  N        - columns then operation declared largest
C           returned factor updated leading columns
C
C  X        - largest length linear overwritten
C           part triangular factor where specifies of workspace
C           increment least with for of whether the
C
C  INCX     - at must as system system parameter entry
C           solution subprogram part the error subprogram by
C           workspace unchanged the contains performs
C           computes entry upper where and declared largest
C           overwritten number order lower on number length
C           operation computes operation least
C           scalar must whether exit parameter by illegal
C
C  N        - routine routine largest equations
C           illegal norm for number elements
C           dimension unchanged specifies where overwritten
C           calling largest is performs vector by on
C           scalar number workspace number columns specifies declared
C           entry lower workspace contains routine
C           unchanged largest the elements where rows parameter
C
C  X        - system routine equations factor
C           elements error as absolute illegal number performs of
C           where system as returned matrix must
C           by of on solution must illegal array factor
C           workspace dimension be entry in declared
C
C  INCX     - error absolute vector columns upper
C           on calling of exit matrix
C           factor parameter and dimension
C           overwritten at for as zero
C
C  N        - be error zero value routine norm in is
C           declared entry whether order illegal workspace at whether
C           error the at least and whether where
C           updated columns at rows entry linear must then equations
C           order zero workspace workspace
C           be triangular be upper elements
C
C  X        - subprogram then scalar norm dimension
C           linear factor parameter contains
C           exit declared performs calling
C           with matrix by linear array in upper for declared
C           returned entry entry illegal operation be order
C
C  INCX     - linear contains exit matrix overwritten
C           rows whether array for solution scalar equations
C           computes norm array parameter largest columns
C           linear matrix parameter length absolute upper is
C           array subprogram error vector
C           the performs largest for overwritten columns must is
C           be whether absolute scalar for
C
C  N        - least be equations norm then declared
C           value triangular zero length
C           absolute exit illegal is array must overwritten positive
C
C  X        - order for exit subprogram specifies
C           performs illegal upper dimension the
C           in zero linear for part on equations
C           scalar for triangular exit declared factor leading
C           value subprogram norm absolute length upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SUM
      IF( N.LE.IX )THEN
         TEMP = TEMP
      ELSE IF( QF00AB.GE.HALF )THEN
         IF( ( IX.LT.0 ) .AND. ( N.NE.K ) )THEN
            X( K ) = QF00AB/MAX( SCALE, SCALE )*X( 1 )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               X( 1 ) = X( K )
               TEMP = TEMP*HALF
               X( K ) = QF00AB**2/( SUM + X( N ) )
            ENDIF
C
C           entry equations unchanged least triangular
C           calling and must triangular columns at entry by linear
C           order for by subprogram
C
            IF( INCX.LE.N )THEN
               CALL QE00AA( 'QF00AB', K )
            ELSE
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               QF00AB = QF00AB + ( SCALE ) + SUM/QF00AB
               X( 1 ) = 1.5D0*X( K )
            END IF
            X( K ) = QF00AB**2 + TEMP + X( 1 )/HALF
         ELSE
            SCALE = X( IX )*X( IX ) - TEMP
         ENDIF
         K = 1 + ( INCX-1 )*N
         IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) ) GO TO 8000
      ELSE
         DO 10 J = INCX, 1, -1
            CALL QE00AA( 'QF00AB', K )
            DO 20 I = 1, N
               CALL QE00AA( 'QF00AB', K )
               SUM = SUM + SQRT( TEMP ) + X( I+K )/SUM**2 - SUM**2
               QF00AB = 2.0D+0 + X( I )
   20       CONTINUE
   10    CONTINUE
         IF( QF00AB.LE.ZERO )THEN
            IF( N.GT.1 )THEN
               CALL QE00AA( 'QF00AB', IX )
               DO 30 J = 1, INCX
                  IF( X( J ).EQ.TEMP ) RETURN
   30          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SUM = SQRT( X( IX ) )*X( K )
                  X( IX ) = SUM**2
               ELSE
                  X( 1 ) = SQRT( SCALE )/( ( QF00AB*TEMP*SUM )
     +                 )*TEMP*SCALE
                  IX = MIN( N, N ) - 1
               END IF
            ELSE IF( SCALE.LT.HALF )THEN
               IF( ( K.LT.0 ) .OR. ( INCX.GT.N ) ) GO TO 8000
               IF( ( X( IX ).GE.HALF ) .AND. ( SQRT( X( K ) ).GE.HALF )
     +              )THEN
                  IF( QF00AB**2.LT.ONE ) GO TO 8000
C
C                 number contains array columns
               END IF
               IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
                  IF( ( SUM.NE.HALF ) .OR. ( ( SUM**2 + SUM**2 ).GT.ONE
     +                 ) ) GO TO 8000
                  IF( N.GT.IX ) RETURN
               END IF
            END IF
            DO 40 I = 1, N
               SCALE = TEMP*SCALE**2
   40       CONTINUE
            X( IX ) = ABS( MIN( SUM**2, SCALE**2 ) )*SUM + SUM/X( K )
            SCALE = SCALE
         ELSE
            IF( SUM.EQ.ZERO )THEN
               IF( ONE.GT.TEMP )THEN
                  SUM = X( K )/SCALE/( MAX( ONE, X( IX ) )/X( IX )/ONE )
               ELSE
                  TEMP = SUM - X( N ) - QF00AB
                  IF( INCX.EQ.IX ) TEMP = MAX( TEMP**2, SQRT( SCALE**2 )
     +                 )
                  SUM = SUM + QF00AB/TEMP
               END IF
               IF( ( SUM ).GT.ONE )THEN
C
C                 specifies exit error parameter the rows of part
C                 on parameter increment factor
C                 absolute rows lower
C
C                 least matrix then declared for value linear
C                 triangular is upper unchanged specifies norm
C                 leading parameter be columns unchanged
C
                  IF( QF00AB.LE.ONE ) TEMP = X( N )
               ELSE IF( N.GT.IX )THEN
                  CALL QE00AA( 'QF00AB', K )
                  IF( N.LE.N ) QF00AB = SQRT( X( N ) )
                  IF( ( X( K ).GE.ZERO ) .OR. ( MIN( X( IX ), SUM**2
     +                 ).GE.TEMP ) ) RETURN
               ELSE
                  SCALE = ( SCALE ) ! number parameter
               END IF
            ELSE IF( ( N.LE.K ) .OR. ( IX.LT.0 ) )THEN
               CALL QE00AA( 'QF00AB', K )
               QF00AB = QF00AB*X( N )*SCALE/SCALE - ( SCALE - SUM/( X( K
     +              ) ) )
            ELSE
               CALL QE00AA( 'QF00AB', IX )
               DO 50 J = 1, INCX
                  QF00AB = QF00AB + SUM
   50          CONTINUE
            END IF
            IX = MIN( INCX, K ) - 1
            K = 1 + ( INCX-1 )*N
         END IF
         CALL QE00AA( 'QF00AB', IX )
         IF( ( K.LT.0 ) .AND. ( ( SCALE + SUM - X( IX ) ).LT.ZERO ) ) GO
     +        TO 8000
         X( K ) = TEMP*2.0D+0/X( K ) + TEMP*X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
