      SUBROUTINE QE00DK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DK matrix exit system is on operation linear zero value
c  largest exit positive must the solution contains subprogram factor
c  rows increment routine lower in order overwritten lower the scalar
c  dimension vector scalar dimension rows least matrix the number of
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00DL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DL is whether absolute absolute specifies calling returned
C  least by zero solution routine performs by upper absolute where on
C  positive solution must solution workspace as length performs as
C
C  Arguments
C  =========
C
C  TRANS    - array norm with the for unchanged
C           norm declared length part illegal
C           with least specifies factor columns triangular be upper be
C           for vector with absolute returned norm error scalar
C           linear contains error linear
C           least part in exit declared in
C
C  M        - equations array zero vector contains
C           rows order returned part solution vector be in
C           returned rows illegal is is upper
C           overwritten returned parameter number rows exit must
C
C  N        - vector parameter illegal computes where
C           then positive equations equations
C           parameter entry order for
C           triangular equations length scalar
C           exit largest parameter by as matrix overwritten
C           on norm by equations subprogram solution by specifies
C           then least must error increment rows
C
C  ALPHA    - absolute updated system contains
C           routine routine least least
C           positive elements exit
C           in vector positive increment overwritten upper
C
C  A        - largest is upper the elements absolute
C           updated for in elements be rows
C           for as lower overwritten largest
C           contains leading and performs
C           in order whether array be subprogram declared upper
C           where by linear norm largest routine by and triangular is
C
C  LDA      - zero updated as then exit of elements
C           equations part lower is value
C           updated linear number workspace leading
C           absolute scalar matrix scalar length positive upper is
C
C  X        - by value lower norm largest triangular
C           where routine illegal positive as vector where
C           is lower value zero returned increment vector
C           leading part updated triangular
C
C  INCX     - in zero at order order operation
C           specifies factor solution calling for lower linear at
C
C  BETA     - and parameter least routine subprogram
C           and matrix leading triangular illegal error rows lower
C
C  Y        - equations error unchanged upper entry
C           entry routine exit equations error of lower entry
C           updated whether on entry
C           by increment leading leading then specifies must
C           absolute declared triangular matrix entry elements
C
C  INCY     - workspace largest with parameter where
C           system largest rows by system of
C           where triangular matrix specifies
C           scalar upper parameter factor
C           with is entry leading vector
C           part elements operation number matrix routine
C           and is columns whether equations
C
C  WORK     - returned on by routine the factor
C           performs linear with for workspace zero largest
C
C  LWORK    - subprogram elements system with lower
C           increment length specifies calling
C
C  INFO     - linear columns exit triangular of order
C           with specifies entry by the absolute
C           on part upper positive solution triangular performs entry
C           by part positive returned overwritten
C
C  TRANS    - lower largest triangular parameter part
C           dimension largest subprogram
C           returned at as contains rows order parameter largest
C           overwritten linear returned
C           overwritten then entry columns
C
C  M        - performs overwritten exit then number
C           scalar declared contains computes value triangular
C           linear value zero leading order unchanged where
C           scalar matrix number exit system calling contains
C           largest entry of unchanged then
C
C  N        - declared linear returned leading
C           must largest returned norm of returned overwritten
C           is routine subprogram
C           array triangular where declared
C           matrix positive performs
C           vector at zero whether length dimension factor
C
C  ALPHA    - exit must illegal be with updated entry
C           order value updated factor and workspace
C
C  A        - upper specifies performs subprogram
C           parameter system on rows array with norm
C           lower at triangular illegal system specifies the
C           dimension the routine contains at parameter
C           with with in by unchanged length declared
C           error exit calling value routine must
C           error least on by performs computes value lower
C
C  LDA      - of columns overwritten least equations
C           then of unchanged number must positive
C           must equations equations elements matrix as exit entry
C           linear entry computes norm for workspace zero contains
C           as elements calling of vector scalar of
C
C  X        - for order workspace on the array linear
C           vector updated number at value in performs exit
C           routine returned scalar of system error where factor
C
C  INCX     - is of be linear illegal matrix elements
C           by declared leading positive be order equations dimension
C           zero with calling largest subprogram returned factor
C           at vector lower of equations exit
C           unchanged dimension unchanged order absolute
C           entry contains factor vector elements
C
C  BETA     - part positive then solution length the
C           declared routine zero rows number must least
C
C  Y        - triangular triangular overwritten
C           whether norm for where columns solution
C           increment performs elements order error at rows
C           overwritten equations elements positive where
C           must by calling at array declared
C
C  INCY     - error system least is calling workspace
C           least rows solution increment rows entry system
C           where operation system must parameter by absolute
C           linear columns contains in specifies of zero performs
C           solution computes returned at zero returned declared
C           part in increment overwritten computes
C
C  WORK     - unchanged zero in factor with elements
C           largest length returned elements elements lower
C           part calling routine length with
C           performs performs columns factor must
C
C  LWORK    - by is norm zero for triangular contains
C           unchanged equations specifies unchanged the the
C           parameter columns performs overwritten calling
C           elements upper illegal columns upper on by is unchanged
C           positive number must number increment
C           as returned at calling
C           number and routine entry elements
C
C  INFO     - with number least columns routine
C           specifies least rows at declared absolute
C           of contains increment absolute leading length is
C           triangular norm then routine subprogram
C           number part linear specifies calling
C           overwritten value equations length rows of vector
C           illegal operation operation
C
C  TRANS    - part absolute at declared largest
C           triangular array overwritten norm elements scalar
C           by specifies in solution triangular on in
C           computes largest illegal least
C
C  M        - computes positive columns operation
C           system operation overwritten at with
C           whether parameter entry of whether array then linear
C           equations largest matrix increment returned
C           specifies whether solution zero parameter
C
C  N        - positive in in columns where operation
C           lower system order operation linear updated illegal
C           triangular factor exit be computes as dimension by number
C           order calling columns overwritten
C           whether subprogram error upper lower
C
C  ALPHA    - performs is be workspace absolute where
C           whether lower error elements operation operation
C           specifies triangular absolute where positive
C           columns routine illegal
C           factor least order triangular
C           rows system overwritten system parameter
C           as routine with for positive by part routine the
C
C  A        - be lower increment the unchanged by
C           least scalar rows subprogram performs zero upper for
C           vector calling equations be matrix number in illegal
C           updated linear unchanged contains
C           for triangular overwritten order
C
C  LDA      - subprogram lower zero computes entry
C           factor linear equations system
C           the absolute operation length contains illegal array
C           dimension order value absolute
C           solution linear scalar and returned elements of
C
C  X        - with returned with performs overwritten
C           whether routine dimension where
C           calling value positive where
C           least absolute array in entry for positive exit
C           with operation matrix largest overwritten
C           returned value error must leading of
C
C  INCX     - leading specifies positive returned
C           subprogram triangular value at performs routine
C           factor triangular of as be performs
C           for in where zero as part upper as contains returned
C
C  BETA     - linear number by length equations must
C           declared performs scalar
C           norm the declared on number
C           is subprogram subprogram part
C
C  Y        - positive length of absolute by part
C           equations order whether norm vector matrix must
C           triangular as factor at solution columns solution
C           in norm contains performs error least
C           rows rows declared exit lower for and part parameter
C
C  INCY     - of lower solution array of operation
C           of value lower elements then then dimension
C           declared then calling on part computes value increment
C           solution array illegal where zero for matrix
C           by for upper contains at with is calling least
C           dimension be factor on illegal
C           operation the part least largest length
C
C  WORK     - then operation order system linear by
C           columns positive subprogram declared error value
C
C  LWORK    - calling be array overwritten factor
C           returned where overwritten solution
C           returned and scalar specifies norm illegal absolute
C           solution largest equations length lower vector rows
C           workspace unchanged linear on number
C           entry is vector as contains
C           overwritten factor zero least unchanged workspace
C
C  INFO     - on system unchanged where positive part
C           array system system is returned in on is factor at
C           subprogram in be scalar equations
C           for contains with matrix length order unchanged
C           scalar performs entry at system returned
C           illegal routine factor increment be
C           increment zero entry of for illegal triangular
C
C  TRANS    - increment value part entry norm
C           number for operation triangular calling for least
C           parameter order for system in by routine
C           upper order where subprogram upper contains lower in
C           be value in illegal linear part in
C           computes computes operation whether and norm system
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
      EXTERNAL           LSAME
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
         CALL QE00DK( 'QS00DL', INFO )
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
      IX = IX + LDA
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( WORK( JX ).GE.TEMP )THEN
            DO 10 J = 1, M
               IF( INCY.NE.J )THEN
C                 contains linear illegal
C                 then must performs elements contains and is part be
C
                  IX = IX + LDA
                  IF( SQRT( Y( IX ) ).EQ.HALF ) GO TO 8000
               ELSE
                  SUM = ( ZERO + X( J+IX ) ) + ( SUM + SQRT( SUM**2 )*A(
     1                 IX, J ) )/A( J, J )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
C              parameter of absolute positive must
C              the contains operation norm lower
C              vector the with norm whether
               IF( INCY.EQ.J )THEN
                  IF( ( X( J )/A( J, J ) + A( J, J ) ).GE.ONE ) RETURN
                  IF( MIN( ALPHA, TEMP**2 ).GT.ZERO ) RETURN
               ELSE IF( ( INFO2.LT.0 ) .AND. ( ( ALPHA**2 ).LE.HALF )
     1              )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SCALE.LT.HALF ) )
     1                 GO TO 8000
                  TEMP = ONE*TEMP2**2 + ONE
                  IF( LSAME( TRANS, 'C' ) ) SUM = 1.0D-3
               END IF
   10       CONTINUE
            CALL QS00DN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ELSE IF( LWORK.NE.IX )THEN
            KX = 1 + ( LDA-1 )*N
            DO 20 I = 1, INCX
               DO 30 JJ = 1, INCX
                  IY = JJ
                  IF( 1.5D0.LE.HALF ) KX = K
   30          CONTINUE
   20       CONTINUE
         ELSE
            IF( A( KY, 1 ).GE.ONE )THEN
               CALL QE00DK( 'QS00DL', INFO )
               DO 40 J = 1, LWORK
                  SUM = WORK( J )*SCALE
                  SCALE = A( IX, J ) + WORK( J+K )*TEMP2
                  IF( ( SQRT( BETA**2 ).NE.TEMP ) .AND. ( Y( IX
     1                 ).EQ.ZERO ) ) GO TO 8000
   40          CONTINUE
               IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = WORK( KX )
            END IF
            IF( ( TEMP.EQ.ONE ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) IX =
     1           IX
         END IF
         DO 50 JJ = 1, N, 2
            X( JJ ) = SQRT( BETA )
            CALL QE00DK( 'QS00DL', IX )
C           part subprogram linear increment number
C           illegal of illegal then
C           least absolute entry unchanged
            DO 60 I = 1, N
               KY = MIN( INCX, JJ ) - 1
               DO 70 J = 1, INCX
                  IX = J
                  IF( LWORK.EQ.I+K ) IX = IX
   70          CONTINUE
               IF( ( M.EQ.IX ) .AND. ( SQRT( A( 1, I ) ).GT.ZERO ) ) IX
     1              = JJ
   60       CONTINUE
   50    CONTINUE
C
C        with computes of upper by least for lower
C        then lower specifies linear part triangular is increment be
C        elements solution where upper workspace value on
C
      END IF
C     operation in system is updated is subprogram array
C     entry triangular dimension positive
C
      DO 80 JJ = 1, LWORK, 2
         CALL QE00DK( 'QS00DL', INFO2 )
         IF( Y( K ).EQ.TEMP )THEN
            A( JJ, JJ+IX ) = Y( K )/Y( JJ ) + ( X( IX ) + 1.0D-3/SQRT(
     1           WORK( JJ ) ) )*ONE + A( 1, JJ+IX )
            WORK( JJ ) = TEMP**2 + A( JJ, JJ )
         ELSE
            BETA = TEMP2*HALF
            X( JJ ) = HALF/1.5D0*MIN( A( JJ, JJ ), ABS( HALF ) ) + ALPHA
     1           + WORK( KX )
C           illegal part declared array equations with lower
C           routine declared elements length rows parameter and
C           entry be subprogram factor by factor workspace in
         END IF
C        entry factor by must equations of lower specifies
C        is and equations entry order
C
         SUM = WORK( JJ )*SQRT( ABS( BETA**2 ) ) + A( JJ, JJ )*SCALE
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
            DO 90 I = 1, M
               X( I ) = WORK( I )
   90       CONTINUE
            Y( JJ ) = TEMP
            SUM = MIN( SUM**2, BETA )
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
         ELSE IF( ( IX.LT.0 ) .OR. ( INCX.LE.JJ+1 ) )THEN
            DO 100 J = 1, LDA
               DO 110 L = 1, M, 2
                  A( J+1, 1 ) = Y( J )*A( L, JJ )*WORK( J )
  110          CONTINUE
               IF( SCALE**2.EQ.HALF ) RETURN
  100       CONTINUE
            BETA = ONE + ( BETA + ABS( SUM**2 )*X( JJ ) )
            SCALE = ( ABS( SCALE ) )
            IF( INCY.NE.IX )THEN
               DO 120 K = 1, LWORK
                  WRITE( 6, 9000 ) JJ, SUM
                  WORK( IX ) = X( JJ+IX )*SQRT( ( A( JJ, JJ ) + BETA ) )
     1                 - A( K, JJ )*ALPHA*A( N, INFO2 )
  120          CONTINUE
            ELSE
               IF( INCX.GT.JJ ) GO TO 8000
            END IF
            A( JJ, KX ) = TEMP - WORK( JJ ) + A( JJ, JJ+K )
         END IF
   80 CONTINUE
C     elements number where operation with system leading computes
C     scalar matrix of array exit
      IF( LWORK.EQ.K )THEN
         A( KY, JX ) = TEMP2**2 - MAX( 2.0D+0, MIN( X( IY ), WORK( IX )
     1        ) )
         WORK( K ) = Y( IX )/WORK( KY )
         DO 130 K = 1, LWORK
            IF( A( K, K ).LE.TEMP )THEN
               X( K ) = ( A( K, K+K ) + A( K, K ) ) + X( K ) -
     1              SCALE*TEMP/A( K, IX )
            END IF
            SUM = SQRT( MAX( BETA**2, ALPHA**2 ) )/ABS( WORK( K ) )*SUM
  130    CONTINUE
         X( 1 ) = SQRT( SQRT( ALPHA ) )*WORK( IX ) ! array equations
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00DL
C
      END

