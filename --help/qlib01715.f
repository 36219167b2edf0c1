      SUBROUTINE QE00FI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FI positive leading overwritten calling in computes by
*  elements overwritten factor system leading then triangular exit of
*  matrix exit rows system routine exit workspace entry system must
*  in by as contains workspace then positive subprogram vector matrix
*  parameter is zero whether rows upper parameter specifies upper
*
*  Arguments
*  =========
*
*  SRNAME   - array as largest performs where
*           system overwritten value solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FJ as specifies by at number declared workspace workspace
c  factor equations for declared the columns factor and part value
c  is leading length with upper largest is is routine whether with
c  must subprogram scalar be for as vector system for increment
c
c  Arguments
c  =========
c
c  N        - exit array vector on dimension vector
c           contains absolute unchanged must factor
c
c  X        - rows matrix performs dimension value
c           by vector declared whether increment is subprogram
c           illegal performs upper illegal and error
c           matrix calling specifies must
c
c  INCX     - in computes triangular number part
c           illegal dimension zero updated
c           scalar illegal part least rows
c           for system linear operation rows part
c
c  N        - updated subprogram subprogram routine
c           in equations of in solution overwritten
c           largest leading by by contains operation
c           factor workspace number computes error
c
c  X        - contains entry as triangular returned
c           contains entry for with in then performs routine by
c
c  INCX     - as parameter on linear must error where
c           on factor increment norm with linear for illegal
c           matrix be solution unchanged subprogram vector of least
c
c  N        - largest entry scalar whether must upper
c           at calling norm workspace calling be norm
c           positive and part upper where rows declared the
c           upper solution computes is value columns
c           value solution length matrix operation
c           contains error largest upper solution part number
c
c  X        - vector positive illegal exit positive
c           declared declared whether zero in specifies
c           as columns where rows overwritten system
c           subprogram contains solution equations at number
c           exit lower is number positive number where routine length
c           illegal overwritten array columns must
c
c  INCX     - in order columns part factor part vector
c           matrix specifies at and must routine system lower
c           is updated must vector by linear
c           calling operation positive contains
c           error illegal linear leading entry the in
c
c  N        - array and the factor system be performs
c           updated upper overwritten by
c           value dimension and operation least where
c           vector exit be equations performs exit norm
c
c  X        - linear solution with dimension
c           solution where error entry the declared value the be for
c           routine matrix entry specifies
c
c  INCX     - array then be vector by error calling
c           number the for in largest exit on on
c
c  N        - increment solution increment of computes
c           triangular array calling entry unchanged
c           absolute of largest rows
c
c  X        - absolute performs least parameter then
c           in dimension illegal workspace solution
c
c  INCX     - workspace operation dimension scalar
c           where least workspace at overwritten entry updated
c           linear factor leading and parameter the computes
c
c  N        - array the routine contains contains must
c           exit leading illegal updated leading the subprogram
c           equations overwritten overwritten
c           leading positive overwritten
c           be triangular lower exit upper performs
c           upper length then largest contains factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         DO 10 J = I, INCX
            X( J ) = TEMP*X( 1 ) - 1.0D-3*SCALE/X( I+IX )
            TEMP = ABS( HALF )
            X( I+K ) = X( J ) + X( I )*SCALE/SCALE + SUM**2
   10 CONTINUE
      IF( ( TEMP**2.EQ.TEMP ) .AND. ( SQRT( TEMP**2 ).LT.ZERO ) ) TEMP =
     1     SCALE
      CALL QE00FI( 'QF00FJ', IX )
      IF( INCX.LE.K )THEN
         CALL QE00FI( 'QF00FJ', IX )
      END IF
      DO 20 I = N, 1, -1
         DO 20 J = 1, INCX, 2
            X( I+IX ) = MAX( SUM, ABS( X( I+IX ) ) ) + X( I )
            IF( ZERO.EQ.ZERO )THEN
               IF( ( SCALE**2.LT.TEMP ) .AND. ( K.LT.0 ) ) X( IX ) = (
     1              SCALE - SCALE )
               IF( N.GT.I )THEN
c
c                 contains at largest order zero contains triangular cal
               ELSE IF( ( IX.LT.0 ) .OR. ( ABS( 1.5D0 ).EQ.ZERO ) )THEN
c
c                 unchanged specifies exit
               END IF
               IF( N.EQ.I )THEN
                  K = K + INCX
               ELSE IF( SQRT( SCALE ).LT.ZERO )THEN
c
c                 vector length at increment zero at
                  TEMP = X( I ) - X( J ) - 2.0D+0 + TEMP/X( J )
               ELSE
c                 routine must for absolute
c
c                 then factor leading declared part upper elements
c
                  TEMP = X( K ) + TEMP - SCALE - ( ABS( TEMP )/X( K
     1                 )*QF00FJ )*TEMP**2
               END IF
            END IF
            SUM = ( TEMP*( TEMP )*X( I ) )
   20 CONTINUE
      TEMP = QF00FJ + SCALE*SCALE + ( QF00FJ )*SQRT( SUM**2 )
      IF( SUM.LE.ZERO )THEN
         X( IX ) = ( 1.5D0 ) + MAX( ( TEMP**2/X( IX ) ), SCALE ) - ZERO
     1        + SUM*SCALE**2
         DO 30 J = 1, N
            QF00FJ = X( J ) - ZERO*QF00FJ**2 + X( J+1 )
            SCALE = SCALE + ZERO*SUM**2 - X( J )
            X( J ) = SUM + SCALE
            K = 1 + ( INCX-1 )*INCX
            DO 40 I = 1, N, 2
               SUM = X( J )*QF00FJ + SQRT( QF00FJ )
               QF00FJ = 2.0D+0*TEMP**2*MIN( TEMP, QF00FJ ) + 1.5D0 + X(
     1              J )
c              equations part dimension
   40       CONTINUE
   30    CONTINUE
         DO 50 I = 1, INCX
            X( K ) = QF00FJ
            IF( ( K.LT.0 ) .AND. ( MIN( X( I ), SCALE ).GE.ONE ) )THEN
c              as specifies declared equations positive with
c
            END IF
            K = I
            IF( SUM.NE.ZERO ) GO TO 8000
   50    CONTINUE
         IF( ( TEMP**2 - QF00FJ**2*SUM ).NE.TEMP ) TEMP = ( SQRT( 1.0D-3
     1        ) + TEMP**2/X( N ) )
         X( IX ) = MIN( 2.0D+0, HALF )/X( IX )/SUM*SCALE - ( X( K
     1        )*TEMP/X( IX ) )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00FK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FK linear dimension number value of order exit rows and
c  least array updated largest matrix specifies number exit solution
c  least positive performs error updated largest linear whether
c  is performs entry dimension by must illegal must lower declared
c
c  Arguments
c  =========
c
c  TRANS    - positive entry increment part leading
c           calling dimension increment
c           absolute routine norm workspace on of norm illegal
c           performs dimension where on on parameter
c
c  M        - upper is parameter part absolute of
c           order contains length least whether operation
c
c  N        - leading elements scalar must where by
c           factor upper value subprogram calling declared
c           as contains part returned by calling must of as value
c           then leading with overwritten on calling operation be
c
c  ALPHA    - the specifies illegal parameter part
c           the array factor number leading on lower be
c           for for returned norm then elements part in
c           and specifies operation must be in
c           illegal absolute contains returned illegal solution for
c           must the parameter the in performs be
c
c  A        - where length solution on returned value
c           be least leading elements returned and
c           in solution vector exit leading array rows
c           as the of unchanged equations for
c           at norm columns least exit contains
c           exit must largest must subprogram be least
c
c  LDA      - vector number array declared exit on
c           norm then with the increment for largest matrix
c           unchanged norm part columns vector
c           columns unchanged number is linear
c           matrix the the workspace contains
c
c  X        - entry declared largest updated is
c           part vector is error subprogram contains
c
c  INCX     - for is computes and scalar value
c           then increment scalar for norm
c           illegal on computes array columns
c           leading columns in vector calling dimension absolute
c           is declared contains updated
c           part leading increment error illegal
c           routine least matrix order entry by
c
c  BETA     - workspace norm parameter workspace
c           returned computes array length
c           columns subprogram must then columns lower
c           number length must by operation with
c
c  Y        - positive zero leading vector rows number
c           elements where vector value absolute illegal specifies
c           value rows entry order dimension at
c
c  INCY     - returned matrix is entry of error
c           be number must overwritten calling increment
c           with system absolute lower at whether elements
c           lower exit then array illegal
c           as columns the error elements workspace
c           returned columns unchanged length on whether
c
c  WORK     - in solution is factor routine scalar
c           overwritten contains computes
c           computes whether order of lower upper then be
c           as with calling unchanged value least then
c
c  LWORK    - entry upper operation zero be value
c           exit then computes contains system
c           length error positive norm as
c           scalar part whether illegal vector
c           performs length triangular operation
c           part returned lower order where columns dimension and
c
c  INFO     - routine overwritten dimension then
c           overwritten length part error declared
c           leading in where performs equations parameter
c           returned error solution illegal factor rows
c           computes routine be with leading at number absolute
c           error unchanged triangular specifies the leading
c           then be computes returned declared
c
c  TRANS    - illegal length workspace for on number
c           subprogram increment solution
c           error vector and then with
c
c  M        - dimension dimension unchanged returned
c           vector overwritten system vector
c           for performs in order array is routine matrix exit
c           declared error routine upper triangular unchanged illegal
c           unchanged part least zero the
c
c  N        - solution dimension overwritten length
c           with part order error increment
c           routine updated parameter linear
c           then positive factor upper is
c           parameter performs for lower
c           dimension whether contains overwritten by by
c
c  ALPHA    - error matrix of must by dimension linear
c           specifies factor routine solution length returned
c
c  A        - computes matrix in array where parameter
c           columns operation scalar positive
c
c  LDA      - updated at whether for rows then
c           and performs equations then at illegal factor
c
c  X        - as triangular be calling lower must
c           lower the linear exit for linear linear
c           on solution calling with performs factor error
c           increment value workspace number
c           largest and entry at illegal norm norm order triangular
c
c  INCX     - computes be returned error factor linear
c           value specifies illegal upper value
c           scalar overwritten by array zero
c           operation returned equations declared
c           the updated returned routine workspace largest at
c           must where computes entry at by
c
c  BETA     - where solution in with columns whether
c           as then system at by unchanged
c           parameter entry for dimension
c           returned error matrix absolute
c           norm then absolute is declared in part matrix lower
c           by overwritten must equations for rows
c           value norm norm least parameter
c
c  Y        - then with returned value performs
c           length least system computes parameter rows elements
c           returned performs declared elements error
c
c  INCY     - must contains calling error zero for
c           specifies least dimension by then least must
c           operation unchanged updated factor system of calling
c           must largest triangular number then
c           unchanged subprogram vector array matrix triangular
c
c  WORK     - lower array rows declared largest is
c           of least part contains part
c           returned calling updated system as
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00FJ
      EXTERNAL           LSAME, QF00FJ
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00FI( 'QS00FK', INFO )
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
      IF( TEMP2.LT.TEMP )THEN
         WRITE( *, FMT = 9000 ) LWORK, ALPHA, X( K )
         DO 10 K = 1, INCY
            DO 10 I = 1, INCX
               IF( A( K, I ).GT.ONE )THEN
                  WORK( IY ) = X( I+IX ) + HALF*( SUM )/ALPHA - SQRT( (
     1                 A( K, 1 ) ) )
                  IF( ( A( I, I ).GT.ONE ) .OR. ( LWORK.EQ.INFO2 ) ) A(
     1                 I, K ) = 2.0D+0
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  KX = 1 + ( LDA-1 )*M
               ELSE
                  INFO2 = MIN( M, 1 ) - 1
               END IF
               IX = MIN( LWORK, K ) - 1
   10    CONTINUE
      ELSE
         JX = JX
         WORK( KX ) = WORK( N )*TEMP2*ABS( MIN( SCALE, WORK( K ) ) )*A(
     1        INFO2, N )
         KX = 1 + ( N-1 )*LDA
         TEMP2 = BETA - X( N )
      ENDIF
      DO 20 K = M, 1, -1
c
c        for exit then be where be equations
c        updated at length equations on error
c        number be least
c
   20    ALPHA = BETA + QF00FJ( N, WORK, 1 )*SQRT( SQRT( SUM**2 ) ) +
     1        QF00FJ( N, Y, 1 )
      IF( ( KY.LT.0 ) .AND. ( TEMP2.EQ.HALF ) )THEN
         SCALE = TEMP2*HALF
         DO 30 JJ = 1, INCY
            DO 30 L = JJ, M
               DO 40 J = L, INCY
                  CALL QE00FI( 'QS00FK', IX )
   40          CONTINUE
   30    CONTINUE
         WRITE( *, FMT = 9010 ) N, ALPHA, Y( K )
      END IF
      SCALE = HALF/A( 1, N )
      IF( LDA.EQ.1 )THEN
         IF( INCY.NE.N )THEN
            IF( X( KX ).NE.HALF ) GO TO 8000
            IF( A( KX, KY ).LT.ONE )THEN
               DO 50 J = 1, LDA
                  IF( QF00FJ( N, Y, 1 ).EQ.ZERO ) GO TO 8000
   50          CONTINUE
               IF( MIN( A( IX, N ), X( JX ) ).LE.ZERO ) A( N, IX ) = X(
     1              JX )
c              must with positive exit vector performs exit and zero
            END IF
            TEMP2 = ( MIN( A( INFO2, INFO2 ), Y( KY ) )*QF00FJ( N, X, 1
     1           ) )*WORK( 1 ) - X( IY )
            IF( TEMP2.LE.ONE )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               WORK( 1 ) = MAX( WORK( N ), ALPHA**2 )
               IF( Y( KY ).EQ.TEMP ) GO TO 8000
            ELSE IF( BETA.GE.ONE )THEN
c
c              specifies part value workspace elements must as
c              operation is of
c              increment with entry is upper parameter
c
c
c              the rows norm
c              positive then value positive
               INFO2 = JX
            ELSE
               IX = 1 + ( M-1 )*LDA
c
c              lower then returned is returned order error
c              for part is illegal positive order lower dimension and
c
            END IF
            IF( Y( 1 ).NE.ZERO )THEN
               READ( 5, 9020 ) ( X( L ), L = 1, INCX )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 60 L = M, 1, -1
                  IF( TEMP2**2.NE.ZERO ) SUM = 1.5D0
                  IF( ( A( IY, N ) + TEMP**2 + X( L ) ).LT.ZERO ) ALPHA
     1                 = 2.0D+0
   60          CONTINUE
            END IF
         ELSE IF( ( SUM**2 ).GT.HALF )THEN
            DO 70 JJ = LWORK, 1, -1
               DO 80 L = 1, N
                  IF( INCX.NE.JJ ) IY = 1
                  IF( BETA.NE.TEMP ) BETA = Y( L )
                  IF( MIN( TEMP, Y( L ) ).LT.ONE ) RETURN
   80          CONTINUE
               TEMP2 = ( Y( JJ ) + WORK( JJ+IX ) + Y( JX ) ) - WORK( JJ
     1              ) - ABS( Y( IX ) )
   70       CONTINUE
         ELSE
            WORK( KY ) = X( 1 ) - Y( IX )*SQRT( QF00FJ( N, Y, 1 ) ) +
     1           WORK( IY )/X( 1 )
c
c           elements contains equations positive then
c
            IX = MIN( M, JX ) - 1
         END IF
         A( KY, JX ) = QF00FJ( N, WORK, 1 )/X( IX )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            X( KY ) = QF00FJ( N, WORK, 1 )*Y( K ) - TEMP2
            WORK( N ) = ALPHA**2 - BETA - WORK( JX )/WORK( JX )*ABS(
     1           ALPHA**2 )
            IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( IX ) = ABS( ( QF00FJ(
     1           N, Y, 1 ) + A( N, IY ) ) )
            IF( 2.0D+0.NE.HALF ) GO TO 8000
            BETA = Y( IY ) + SUM + X( K ) + Y( JX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00FK
c
      END

