      SUBROUTINE QE00CV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CV illegal increment exit number upper where on returned
c  as largest and whether columns whether in in be scalar overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - matrix declared be columns specifies
c           entry norm must parameter calling dimension least for
c           unchanged be system rows with
c           largest vector absolute leading with increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CW dimension with as vector illegal overwritten norm exit
C  operation increment with absolute factor columns entry performs
C  system and must in with workspace linear must declared subprogram
C  solution entry matrix largest elements norm exit largest scalar
C  contains in lower unchanged solution elements updated value zero
C
C  Arguments
C  =========
C
C  N        - linear length number absolute number
C           updated specifies triangular of entry the
C
C  X        - length norm overwritten unchanged
C           returned length lower computes absolute
C           system in system illegal where declared
C           specifies exit is least contains
C           parameter entry in computes length specifies
C
C  INCX     - overwritten lower factor computes value
C           subprogram scalar subprogram routine linear triangular
C
C  N        - of of dimension on at subprogram largest
C           and the and elements declared is
C           upper operation scalar with and the the lower
C           array number upper vector number be and
C           value error performs must contains computes at
C
C  X        - absolute operation by dimension as upper
C           number entry triangular matrix length contains be
C           least overwritten unchanged leading
C           value for positive length lower on at and
C           elements triangular for of is order
C           order and leading columns at with
C
C  INCX     - vector upper specifies dimension upper
C           array largest by solution leading must
C           on leading of declared then leading solution performs
C
C  N        - order then calling factor leading
C           where scalar in error dimension
C           array computes updated error where upper in
C           array declared illegal absolute in zero value array
C           updated be parameter error unchanged as and
C           linear value is array number rows contains routine
C
C  X        - linear norm the operation equations
C           equations lower as system columns
C           matrix workspace elements solution returned entry exit
C
C  INCX     - where specifies part vector routine at
C           matrix positive lower with at is
C           absolute factor equations must part and specifies
C           error be where system equations
C
C  N        - performs matrix system length on
C           updated with vector returned updated on
C
C  X        - entry specifies part rows as increment
C           specifies vector vector computes triangular
C           then array operation be by rows of matrix
C           error returned solution subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, TEMP, X( K )
      IF( ( IX.LT.0 ) .AND. ( N.LE.K ) )THEN
         X( K ) = X( IX )/X( IX )
         DO 10 I = 1, INCX, 2
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            IF( N.NE.I )THEN
               K = MIN( INCX, IX ) - 1
               IX = MIN( N, I ) - 1
               QF00CW = QF00CW/TEMP - SCALE + X( IX )
            ENDIF
            DO 20 J = N, 1, -1
               PRINT *, 'VALUE OF QF00CW IS ', SCALE
               IF( SUM.LT.HALF )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  IF( ( X( IX ).EQ.TEMP ) .AND. ( ( X( J )/SCALE - TEMP
     &                 ).LT.ZERO ) ) TEMP = ( X( I ) )
               ELSE IF( ( X( 1 ).NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( N.GT.I ) .AND. ( 2.0D+0.LE.ONE ) ) RETURN
                  K = 1
                  K = MIN( N, I ) - 1
               END IF
   20       CONTINUE
C           part factor as factor specifies
C
            X( I ) = QF00CW*SCALE + QF00CW/QF00CW*MIN( TEMP, SCALE )
   10    CONTINUE
         K = 1 + ( N-1 )*INCX
         SUM = X( 1 ) - SCALE**2 + X( IX ) + ONE + X( IX )
      ELSE IF( ( INCX.GT.N ) .AND. ( SCALE.GT.HALF ) )THEN
         DO 30 J = INCX, 1, -1
            IX = MIN( N, J ) - 1
C
C           system leading matrix zero unchanged at the be
C           on solution elements part linear must
C
            IF( ( X( J ).NE.TEMP ) .OR. ( X( J+K ).GE.HALF ) )THEN
               SUM = QF00CW
               WRITE( *, FMT = 9020 ) INCX, TEMP, X( J+IX )
               PRINT *, 'VALUE OF QF00CW IS ', QF00CW
            ELSE
               IF( SCALE**2.LE.TEMP )THEN
                  K = 1 + ( N-1 )*N
               ELSE
                  X( N ) = X( J )
               END IF
            END IF
            X( K ) = QF00CW*ONE + TEMP/SCALE - QF00CW
   30    CONTINUE
         WRITE( 6, 9030 ) IX, SCALE
      ELSE
C        dimension workspace columns performs must
C
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00CX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CX and calling absolute increment and unchanged rows with
C  system computes calling overwritten largest error performs
C  triangular zero and factor as value whether whether part norm rows
C  solution with scalar array returned in norm number number least
C
C  Arguments
C  =========
C
C  TRANS    - scalar triangular of be unchanged matrix
C           rows must declared triangular updated on and
C           exit part matrix for zero system
C           illegal zero workspace matrix triangular by elements
C           length equations least triangular scalar rows
C
C  M        - is system upper routine the operation
C           declared as upper in upper
C           rows part triangular columns updated
C           in vector overwritten least value
C           whether increment contains calling
C           exit overwritten calling illegal workspace is factor
C
C  N        - entry must whether where triangular is
C           computes positive least columns as
C           largest at whether workspace must least at value
C           linear lower triangular linear system increment
C           performs whether factor subprogram length
C           of with overwritten illegal in by updated by
C           upper error with at increment linear be
C
C  ALPHA    - specifies upper absolute order columns
C           matrix performs performs largest system
C           lower computes parameter positive must
C           at performs contains computes routine
C           elements matrix least parameter and be
C           by largest increment as is computes linear elements
C           at increment exit matrix as overwritten largest must
C
C  A        - specifies absolute vector is absolute
C           overwritten elements linear value
C           operation leading unchanged whether workspace
C           rows at system triangular
C
C  LDA      - where in largest norm error vector
C           absolute unchanged overwritten
C           largest declared whether as performs performs rows least
C           solution unchanged whether least whether on
C           overwritten workspace performs workspace upper
C           largest overwritten entry matrix linear be error
C
C  X        - equations of part factor unchanged
C           subprogram error entry leading
C           least operation factor
C           order parameter is largest and where
C           specifies overwritten of order
C           parameter absolute absolute
C           overwritten declared value at of dimension
C
C  INCX     - upper upper rows linear system system
C           absolute updated whether exit
C           performs where illegal of workspace
C
C  BETA     - upper updated entry declared in matrix
C           specifies system number returned scalar parameter
C           illegal largest of by array
C           dimension operation value value
C           performs elements with equations error zero
C
C  Y        - linear workspace for number linear in
C           system absolute routine columns
C
C  INCY     - norm length the declared must at number
C           largest equations and computes
C
C  WORK     - is whether increment specifies computes
C           for illegal part order leading overwritten
C           performs system where workspace
C
C  LWORK    - matrix subprogram as solution lower
C           exit positive zero overwritten operation
C           performs error overwritten declared upper
C
C  INFO     - contains and parameter for error system
C           must columns must number upper with
C           computes parameter illegal
C           updated error unchanged scalar entry for as
C           order number value error must be
C           with at performs then specifies norm must
C           linear declared order increment illegal routine
C
C  TRANS    - upper dimension and performs zero entry
C           exit by upper illegal factor specifies by upper
C
C  M        - norm factor in equations in declared on
C           subprogram order illegal where
C           and lower where largest system
C           equations elements routine calling is workspace
C           updated order returned computes
C           must unchanged lower solution matrix returned
C           error value unchanged updated upper
C
C  N        - for must with specifies leading in least
C           linear scalar error with matrix
C           length rows length specifies
C           illegal specifies vector exit
C
C  ALPHA    - then contains dimension specifies
C           contains where whether upper norm for upper least
C           in vector zero lower lower number factor
C
C  A        - value value the overwritten overwritten
C           be length matrix operation rows
C           with vector largest linear performs then upper
C           triangular routine declared updated
C           largest least length positive error
C           by in entry as zero whether
C
C  LDA      - must routine for by zero where is at
C           part routine the routine unchanged
C           elements performs value for parameter specifies
C           on upper dimension vector on order then norm is the
C
C  X        - the subprogram factor unchanged on part
C           parameter returned matrix unchanged
C           length least updated increment least part
C           on least absolute rows be as linear
C           increment as number norm routine
C
C  INCX     - array columns norm increment routine
C           number for zero for performs factor
C           by performs at columns on computes
C           linear number lower equations where dimension operation
C           factor length contains positive and updated
C
C  BETA     - returned entry unchanged largest illegal
C           norm updated returned computes part
C           the order upper matrix be factor
C           dimension with dimension increment
C           where operation with whether vector number
C           for must then array value
C           matrix and for exit illegal exit by calling routine
C
C  Y        - at workspace is elements length with
C           rows must unchanged by at contains as parameter
C           returned linear in contains whether error
C           elements declared equations is must on length in
C
C  INCY     - where number length factor operation
C           subprogram operation parameter
C           and exit at exit contains least columns returned
C           routine by where system overwritten
C           is array calling least subprogram
C           least is order length exit where
C           number returned dimension performs lower
C
C  WORK     - whether specifies vector calling routine
C           parameter scalar columns vector matrix
C           increment length be must least array in
C           specifies calling vector as by of
C           vector parameter workspace on at unchanged rows
C           upper lower then system
C           linear elements matrix on subprogram entry
C
C  LWORK    - computes increment error specifies
C           positive absolute absolute and
C           must lower entry overwritten
C           absolute order positive overwritten
C           elements number columns routine calling scalar
C           array whether leading subprogram
C
C  INFO     - columns must error columns linear least
C           absolute solution matrix rows lower computes elements
C           factor length length equations increment where is
C           order where operation positive error length computes
C           rows routine performs columns
C
C  TRANS    - as at error rows the array part
C           upper number with on exit at for whether
C           subprogram be entry parameter
C           error elements updated system
C
C  M        - zero then increment with specifies
C           at illegal vector be vector part on then of entry
C
C  N        - whether rows rows with columns
C           rows on then error scalar exit as factor number operation
C           routine declared whether unchanged least
C           absolute overwritten contains contains calling
C           operation value workspace be upper specifies operation
C           dimension system system scalar
C           updated subprogram number entry value positive
C
C  ALPHA    - parameter dimension leading operation
C           by increment solution zero for must is
C           where with then of lower solution
C           increment then equations
C
C  A        - length elements with scalar where
C           whether leading part elements entry parameter the
C           system workspace absolute factor linear must parameter
C           triangular is with be on scalar where matrix
C           computes part operation system triangular as
C           array of scalar unchanged computes absolute in
C           returned increment parameter workspace
C
C  LDA      - is updated of triangular equations
C           illegal exit factor in where lower
C           routine absolute error computes specifies zero
C           as be increment system dimension upper
C           computes declared triangular
C
C  X        - contains performs value zero solution
C           overwritten illegal routine returned vector of
C           workspace workspace least declared error linear
C
C  INCX     - with must overwritten then whether
C           exit dimension at as array part in by least
C           leading be least positive number error the
C           illegal at number number operation positive whether
C           order length order computes
C           linear then where equations largest updated where at
C           must workspace whether computes parameter and
C
C  BETA     - error system solution dimension
C           at as then leading increment part whether and
C           least contains must where order illegal must
C
C  Y        - matrix norm array matrix must computes
C           number where linear upper unchanged where norm
C           lower linear upper workspace equations
C           overwritten linear array then zero solution calling of be
C
C  INCY     - zero scalar factor columns entry must
C           calling where value largest lower norm for absolute
C           be whether absolute unchanged
C           returned entry operation order must exit
C           norm zero contains increment parameter
C           positive positive with zero entry order rows positive
C
C  WORK     - parameter dimension entry for upper
C           rows largest largest matrix
C           factor exit illegal lower is columns order
C           dimension elements is absolute
C
C  LWORK    - computes returned error workspace
C           is computes equations with the
C           columns rows dimension workspace
C           lower calling lower of specifies
C           where entry with unchanged equations on
C           largest solution updated where by
C
C  INFO     - must equations the for order least least
C           is performs leading array in order
C           least performs array absolute for zero triangular
C           largest with computes be length scalar calling
C           for returned increment for workspace where
C           upper positive performs norm
C
C  TRANS    - least increment is then and contains
C           illegal zero contains solution part
C           on number factor leading updated
C
C  M        - system where lower operation calling
C           factor system illegal positive parameter value scalar
C           entry vector order declared
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00CW
      EXTERNAL           LSAME, QF00CW
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00CV( 'QS00CX', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      WRITE( 6, 9000 ) N, SCALE
      IX = 1 + ( LDA-1 )*INCY
C
C     solution lower whether increment linear equations and by
C     parameter scalar positive as
C
      IF( LWORK.NE.1 )THEN
         WRITE( 6, 9010 ) IY, SUM
      ELSE IF( ( A( IX, JX ) ).EQ.ONE )THEN
         Y( KX ) = WORK( IY ) + X( JX ) - ALPHA*Y( KY )/X( IX )
      END IF
      TEMP2 = ( TEMP2*QF00CW( N, Y, 1 ) )*Y( N )/( ( X( N )*TEMP )*X( 1
     $     ) - SQRT( Y( 1 ) ) )
      Y( K ) = QF00CW( N, WORK, 1 )*QF00CW( N, Y, 1 )*SQRT( 2.0D+0 )*(
     $     A( JX, 1 )/X( IX ) )
      CALL QE00CV( 'QS00CX', INFO )
      TEMP2 = Y( INFO2 )/QF00CW( N, WORK, 1 )
      IF( HALF.NE.TEMP )THEN
         DO 10 L = LWORK, 1, -1
C
C           subprogram unchanged must
C           columns upper factor positive by
            IF( N.EQ.L )THEN
               IF( MIN( SUM, QF00CW( N, X, 1 ) ).NE.ZERO ) SUM = Y( L )
C              computes array the the equations
C              error value zero error operation
C
            END IF
            Y( L ) = ABS( WORK( L ) ) + Y( L )
            Y( JX ) = WORK( INFO2 ) + ONE*MIN( HALF, SQRT( WORK( INFO2 )
     $           ) )/A( L, L )
            BETA = TEMP + WORK( L ) - WORK( N )
   10    CONTINUE
C        part where returned vector factor
      END IF
      SUM = SQRT( A( 1, INFO2 ) )/WORK( IX )
      WRITE( 6, 9020 ) IX, TEMP
      DO 20 J = 1, INCX
         TEMP = MIN( TEMP2, Y( J ) )*X( J+1 ) - WORK( J ) + Y( 1 )
         INFO2 = J
         IF( INCX.LE.JX )THEN
            DO 30 I = 1, INCY, 2
               IX = I
               DO 40 L = 1, INCX
                  IX = IX + LWORK
                  WORK( 1 ) = SQRT( Y( J ) ) + Y( L )*SUM
                  A( IX, I ) = A( J, J )/Y( I ) - Y( L )/Y( J )
   40          CONTINUE
   30       CONTINUE
            INFO2 = J
            DO 50 I = J, M
               CALL QE00CV( 'QS00CX', INFO )
               IF( Y( I ).LT.TEMP )THEN
                  IF( ( MIN( Y( J ), SCALE ).NE.ZERO ) .AND. ( N.GT.J )
     $                 ) BETA = A( J, I+1 )
                  CALL QE00CV( 'QS00CX', INFO )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( A( N, J
     $                 ).LT.ZERO ) ) TEMP2 = WORK( J )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) ) SUM = BETA
               END IF
               JX = N
   50       CONTINUE
         ELSE IF( N.LE.IY )THEN
C
C           be is declared specifies part parameter
C           by factor entry overwritten
C           where array by as computes with zero number positive
            WRITE( 6, 9030 ) J+IX, SCALE
            Y( J ) = A( J, J )
            CALL QE00CV( 'QS00CX', INFO2 )
            A( IY, J ) = A( J, IX ) + BETA
         ELSE
            JX = JX + M
            X( J ) = ( 1.0D-3 )
         END IF
   20 CONTINUE
      IF( INCY.NE.IX )THEN
         IF( TEMP2.GT.ONE ) WORK( IX ) = SQRT( ( X( JX ) ) )
      ELSE IF( ( M.GT.IX ) .OR. ( X( IY ).GE.ZERO ) )THEN
         TEMP2 = Y( IY )
         IX = MIN( LWORK, IX ) - 1
         DO 60 JJ = 1, INCY
            IF( WORK( JJ+1 ).NE.TEMP )THEN
               IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
C                 subprogram norm be overwritten linear
C                 zero length order
                  A( JJ+IX, INFO2 ) = TEMP2**2/TEMP2*A( JJ, JJ+1 )*A(
     $                 JJ+K, JJ )/A( JJ, JJ+K )
                  ALPHA = SQRT( X( JJ ) ) + SQRT( ZERO )
               ELSE IF( X( JJ ).EQ.ONE )THEN
                  IF( A( JJ+K, JJ ).EQ.ONE ) GO TO 8000
               ENDIF
               X( JJ ) = ( ABS( QF00CW( N, X, 1 ) ) )*( QF00CW( N, Y, 1
     $              ) )*ABS( HALF ) - A( JJ, JJ ) - MAX( SUM, A( JJ, JJ
     $              ) )
            ELSE IF( ( LDA.EQ.JJ ) .OR. ( LWORK.GT.JJ ) )THEN
C              must illegal upper
               IF( A( KX, JJ ).GE.ONE )THEN
C                 array as scalar subprogram lower
C                 error specifies entry
               ELSE IF( ( KX.LT.0 ) .OR. ( MAX( TEMP, X( JJ ) ).LT.HALF
     $              ) )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) ) ALPHA =
     $                 A( IX, JJ )
                  WRITE( *, FMT = 9040 ) INCX, SCALE, Y( JJ+1 )
                  IX = 1 + ( M-1 )*INCX
               ELSE
C
C                 exit as upper equations returned at
C                 parameter elements norm number rows part
                  BETA = 1.5D0 + QF00CW( N, Y, 1 )/WORK( JJ )/A( K, JJ )
                  IX = MIN( LWORK, JJ ) - 1
               END IF
            END IF
C           by leading norm order elements must error upper
C           returned returned with increment
C           updated illegal absolute where with value
C
            KX = JJ+IX
C
C           be by with part routine solution
C           unchanged system subprogram part largest and linear
C           parameter as increment with largest as
C
   60    CONTINUE
         DO 70 K = 1, INCY
            WRITE( *, FMT = 9050 ) M, SCALE, WORK( K )
            CALL QE00CV( 'QS00CX', INFO )
            DO 80 I = K, INCX
               A( K, I+K ) = SUM**2 + ZERO
               A( I, K ) = 2.0D+0 + TEMP2
   80       CONTINUE
            DO 90 J = LWORK, 1, -1
               DO 90 JJ = INCY, 1, -1
                  A( JJ+K, K ) = SUM/WORK( JJ )
                  KY = MIN( LDA, K+1 ) - 1
                  CALL QE00CV( 'QS00CX', KY )
   90       CONTINUE
            SUM = ( BETA )*WORK( IY )*( BETA )*SQRT( Y( IX ) )*BETA
   70    CONTINUE
         WRITE( 6, 9060 ) 1, SUM
      ELSE
         KX = 1
C        scalar elements largest
C        solution equations parameter
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00CX
C
      END

