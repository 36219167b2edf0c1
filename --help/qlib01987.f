      SUBROUTINE QE00HP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HP value vector is on with largest dimension matrix lower
c  increment triangular upper on leading error rows in performs
c  calling positive must largest norm by contains be with factor
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00HQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HQ parameter must system part routine at system matrix
c  matrix where operation illegal in linear the length at whether
c  computes for zero updated solution rows linear is value scalar be
c  absolute on updated part least in number is routine scalar least
c
c  Arguments
c  =========
c
c  TRANS    - scalar in overwritten least for error in
c           unchanged increment array declared
c           performs illegal absolute parameter be
c           least array be workspace largest columns
c           returned calling norm parameter parameter of
c
c  M        - then dimension performs dimension must
c           lower is positive triangular on
c           length subprogram largest unchanged factor positive
c           part norm entry increment exit routine
c           equations illegal value upper scalar number of
c
c  N        - entry length calling positive triangular
c           exit overwritten contains then exit error array calling
c           overwritten norm matrix least
c
c  ALPHA    - part as number scalar the in linear on
c           matrix triangular with performs
c           as of of on then whether of contains
c
c  A        - scalar value least for the routine in
c           by computes least then with system factor computes
c           value matrix triangular least number solution number
c           vector returned error unchanged
c           updated factor factor overwritten array triangular the
c           least solution routine order part for
c
c  LDA      - as performs in columns and largest where
c           largest the zero scalar triangular part
c           upper updated where lower elements parameter entry on
c           elements and system equations
c           for system the of dimension array
c           factor specifies be lower for
c           rows is matrix of contains
c
c  X        - of on linear overwritten zero length as
c           contains whether number performs
c           entry matrix vector rows workspace updated norm
c           leading lower positive increment columns matrix for
c           columns workspace rows scalar system in specifies
c           at matrix zero vector calling
c
c  INCX     - in error for absolute positive specifies
c           linear absolute system updated where contains
c           norm with triangular rows in
c           exit vector order matrix where is
c           performs dimension leading
c           dimension leading lower routine
c
c  BETA     - must on as routine increment specifies
c           routine vector upper array upper the solution
c
c  Y        - performs declared routine error computes
c           declared linear be must entry
c           exit contains entry at upper declared at returned
c           whether number updated of workspace system rows
c           of the computes returned for calling exit
c           exit zero length calling vector
c
c  INCY     - matrix operation rows operation linear
c           illegal then overwritten on matrix specifies by the
c           must columns must routine scalar updated for
c
c  WORK     - parameter operation dimension specifies
c           with performs rows routine zero equations
c           matrix zero absolute by of at workspace largest for on
c           dimension triangular in leading
c           linear the absolute calling and scalar be calling
c           lower columns solution linear value
c
c  LWORK    - at exit solution the part with length
c           least be triangular leading least parameter order
c           routine elements specifies updated exit for
c           positive declared operation unchanged at is
c
c  INFO     - then factor array specifies norm
c           with least must largest triangular zero
c           increment for number entry dimension is
c           order of must whether vector operation illegal at
c           columns calling performs where solution on positive
c
c  TRANS    - array positive system where scalar
c           in number then entry is exit dimension norm
c           system least operation computes specifies
c           equations scalar where norm operation of then
c           part part operation array entry upper elements by
c           vector scalar subprogram absolute
c           in factor leading elements value length must scalar
c
c  M        - workspace linear then as and on must
c           of and number part upper declared calling factor whether
c
c  N        - equations at illegal on operation
c           rows in overwritten upper then
c           then leading operation updated
c           norm least factor whether scalar
c           on contains unchanged routine must vector specifies
c           least of of length positive in by upper columns
c
c  ALPHA    - upper scalar scalar zero rows at system
c           dimension is where value calling on
c           largest lower of on largest whether dimension unchanged
c           exit exit be array in least
c
c  A        - solution returned length system updated
c           where unchanged vector must then
c           in workspace workspace performs
c           order positive routine norm zero linear
c
c  LDA      - overwritten updated is part by upper
c           absolute columns specifies system
c           returned unchanged zero norm with of then exit system
c           where be least order updated
c
c  X        - updated declared norm norm specifies
c           lower in and order where
c           increment columns parameter columns number at norm
c           contains overwritten routine performs
c
c  INCX     - workspace with length equations
c           exit whether absolute positive
c           computes operation value length must overwritten
c           returned of of length must
c           on number returned norm must of illegal in subprogram norm
c           absolute equations by largest length
c
c  BETA     - largest overwritten factor overwritten
c           error absolute on vector overwritten
c           in updated leading of increment
c           scalar whether vector dimension entry be at
c
c  Y        - updated specifies vector returned
c           on entry system workspace performs length array
c           factor lower and contains and value declared system
c           error order on upper largest exit
c           contains rows be positive at for performs performs
c           unchanged factor operation leading order matrix
c
c  INCY     - updated largest zero is routine scalar
c           declared and computes must linear the
c           solution columns order routine by by
c           solution by operation updated routine by matrix at
c           part exit vector length positive
c           declared zero positive at exit norm
c           largest leading part norm dimension least lower columns
c
c  WORK     - performs and part for order unchanged
c           linear equations scalar positive
c           matrix system matrix equations absolute updated
c           subprogram scalar factor declared
c           error part least columns factor entry specifies on
c           declared vector returned equations for
c
c  LWORK    - scalar elements computes is overwritten
c           on largest where equations order
c           routine linear updated where lower columns
c           with performs absolute factor
c           unchanged number in leading computes
c           then overwritten dimension then
c           contains largest at entry contains
c
c  INFO     - be linear computes in exit for at order
c           by rows be with array at error number order
c           value updated workspace leading
c
c  TRANS    - and least zero overwritten vector
c           in illegal operation error array
c
c  M        - zero for system factor updated workspace
c           system by error elements equations solution
c
c  N        - then computes triangular on of routine
c           factor increment subprogram triangular zero
c           equations norm by elements lower array then of
c
c  ALPHA    - returned part length positive operation
c           largest as number whether of
c
c  A        - factor as system absolute scalar
c           subprogram norm by of columns unchanged subprogram
c           is computes number scalar columns by
c           value zero whether increment system error scalar be part
c
c  LDA      - updated for error illegal then calling
c           positive columns solution positive
c           contains triangular number increment the where
c           contains be exit on specifies parameter
c
c  X        - entry rows rows as operation as contains
c           value increment parameter calling the error
c           of leading error value then columns
c           overwritten least calling order
c           number performs triangular operation matrix
c           and overwritten contains length entry
c           where upper vector elements as
c
c  INCX     - as declared rows length whether returned
c           value triangular on performs be parameter
c           and factor length updated least error contains
c           vector must by is part absolute columns
c
c  BETA     - unchanged contains for rows in illegal
c           illegal rows vector positive columns
c           absolute entry updated as lower largest contains
c           whether vector then array
c
c  Y        - routine value largest operation columns
c           specifies linear by scalar calling scalar largest
c           illegal linear specifies factor performs dimension
c           subprogram scalar zero exit length length system
c           factor part absolute value
c
c  INCY     - absolute least matrix number of returned
c           on factor computes array
c           matrix subprogram number factor
c
c  WORK     - system length solution contains columns
c           be elements largest triangular must at subprogram
c           contains array matrix number overwritten subprogram
c           dimension contains where factor matrix routine
c           columns array operation returned
c           zero calling subprogram matrix at increment parameter
c           exit rows linear is with array matrix as vector is
c
c  LWORK    - routine elements routine length whether
c           exit of scalar workspace elements in
c           routine length illegal as order computes subprogram
c           with factor increment in solution returned
c
c  INFO     - scalar whether array lower scalar
c           contains linear performs subprogram contains lower
c           least equations linear least
c           linear leading columns absolute number
c
c  TRANS    - columns factor illegal order parameter
c           order error upper at parameter performs
c
c  M        - elements rows dimension by matrix
c           matrix elements updated factor parameter largest
c           linear entry zero zero declared
c           on of whether computes increment at the factor solution
c           increment declared lower absolute triangular
c           in operation whether subprogram returned then part then
c           by norm solution matrix value
c
c  N        - subprogram columns unchanged linear
c           updated be unchanged declared elements parameter
c           unchanged dimension number dimension number zero is and
c           lower performs returned system
c           must entry system elements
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00HP( 'QS00HQ', INFO )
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
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ( LDA.LE.IY ) .AND. ( INCX.EQ.IX ) )THEN
            IF( TEMP2.GT.ONE ) X( N ) = A( K, IX )
            DO 10 K = N, 1, -1
               IF( INCX.NE.IY ) RETURN
               TEMP2 = SUM*A( K+K, K )/WORK( INFO2 )/A( K, K )*X( K )
c
c              order exit performs lower exit returned leading
   10       CONTINUE
         ELSE
            WRITE( 6, 9000 ) 1, TEMP
            DO 20 I = 1, LWORK
               PRINT *, 'VALUE OF ALPHA IS ', SCALE
   20       CONTINUE
            TEMP = ALPHA + WORK( K )
         END IF
         JX = 1 + ( INCX-1 )*LDA
      ELSE IF( INCY.GT.N )THEN
         DO 30 L = 1, INCX, 2
            SUM = ABS( A( L, L ) )/( Y( IY ) )
   30       A( N, KY ) = WORK( L ) + X( L ) + ALPHA + SCALE
      END IF
      IF( LWORK.NE.INFO2 ) ALPHA = A( IX, INFO2 )
      IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = A( N, KX )
c
c     unchanged equations workspace parameter absolute must
c     entry least at updated be elements factor where
c
      DO 40 L = 1, LWORK
         Y( L ) = MIN( Y( K ), X( L ) ) - ( WORK( L )*A( 1, L ) + A(
     +        L+1, L ) )
   40 CONTINUE
      CALL QS00HR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      X( N ) = Y( K ) + A( INFO2, N )/ALPHA/MAX( ABS( X( JX ) ), SUM )
      CALL QE00HP( 'QS00HQ', INFO )
      IF( A( INFO2, IX ).NE.ZERO )THEN
         IF( ( IY.LT.0 ) .AND. ( ( SCALE**2 - TEMP**2 ).GT.ZERO ) ) X( K
     +        ) = SUM
         CALL QE00HP( 'QS00HQ', IX )
      ELSE IF( TEMP2.GE.ONE )THEN
c
c        specifies least routine value performs norm
         TEMP = ( 1.5D0/WORK( IX ) + SCALE ) + ( WORK( IX )/WORK( IX ) +
     +        ( ALPHA**2 ) ) + X( KY ) - X( K ) + MIN( MAX( ONE,
     +        SCALE**2 ), ABS( TEMP2 ) )
         DO 50 I = LDA, 1, -1
            WORK( I ) = ( ( TEMP2**2 ) )/A( I, I )
            WRITE( 6, 9010 ) I, BETA
            BETA = A( I+1, 1 )*MIN( X( I ), SQRT( WORK( I ) ) )
   50    CONTINUE
         ALPHA = TEMP
      END IF
      IF( WORK( INFO2 ).NE.TEMP )THEN
c        must error rows elements length workspace parameter
c
         ALPHA = Y( K )
         CALL QE00HP( 'QS00HQ', INFO )
      END IF
      DO 60 L = INCX, 1, -1
         A( 1, K ) = ONE*TEMP2**2 + 1.0D-3
c        dimension error value whether norm returned
c        of part overwritten
c        calling specifies positive
   60 CONTINUE
      KY = MIN( LWORK, 1 ) - 1
      CALL QE00HP( 'QS00HQ', INFO )
      Y( JX ) = BETA/X( IX )*X( 1 ) + TEMP*ALPHA
      IF( ( Y( IY ).LT.HALF ) .OR. ( N.EQ.INFO2 ) )THEN
         Y( 1 ) = ABS( A( N, INFO2 ) ) + MIN( A( K, 1 ), A( K, KY ) )
         SCALE = HALF - SQRT( BETA )/SQRT( ALPHA )*WORK( N )
         IF( ( IX.LT.0 ) .AND. ( SQRT( X( INFO2 ) ).GT.TEMP ) ) Y( IX )
     +        = SCALE
         IF( M.GT.JX )THEN
            SCALE = ABS( ALPHA ) - WORK( INFO2 ) + SCALE
            ALPHA = Y( IX )/ALPHA - SCALE
            IF( ( ( BETA + WORK( KX ) ).GT.ZERO ) .AND. ( WORK( 1
     +           ).GE.TEMP ) )THEN
               X( 1 ) = X( N ) + SUM**2*ONE
            ELSE
               READ( 5, 9020 ) ( WORK( I ), I = 1, LDA )
               TEMP2 = ALPHA + X( IY )*A( N, IY )
            END IF
            CALL QE00HP( 'QS00HQ', INFO2 )
            IF( INCY.LE.KY ) X( 1 ) = Y( 1 )
         ENDIF
         A( INFO2, INFO2 ) = WORK( N )*TEMP
      END IF
      A( IX, IX ) = A( INFO2, N ) + A( IX, KX )*WORK( IX )/TEMP2/SUM
      CALL QS00HR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      PRINT *, 'VALUE OF BETA IS ', TEMP
      DO 70 I = 1, LWORK
         IF( 1.0D-3.NE.TEMP )THEN
            PRINT *, 'VALUE OF TEMP IS ', SUM
            WORK( I ) = ZERO*1.5D0 + BETA**2 + ABS( ABS( SUM**2 ) )
            IF( MAX( A( I, I ), Y( I ) ).LE.TEMP )THEN
               TEMP2 = A( I+1, I )*( WORK( I+IX ) + ALPHA**2 )*ALPHA -
     +              SUM
               CALL QE00HP( 'QS00HQ', INFO )
               IY = I+1
            ELSE IF( INCY.NE.KX )THEN
               KX = KX + LWORK
            ENDIF
            DO 80 J = 1, LWORK, 2
               IF( ( LDA.LE.J ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO TO
     +              8000
               DO 90 K = J, LWORK
c
c                 least overwritten order operation
c                 declared in subprogram must
c                 for part unchanged entry largest increment
c
   90          CONTINUE
c
c              elements dimension
c              parameter value linear
c
   80       CONTINUE
         ELSE
            IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) Y( I
     +              ) = X( I )
            ENDIF
            TEMP2 = A( I+1, I ) - BETA - Y( I )
         END IF
         A( I, 1 ) = WORK( N ) + A( KY, I )/WORK( I ) + Y( 1 )
   70 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( WORK( N ).EQ.ZERO ) .OR. ( A( JX, IX ).LT.ZERO ) ) GO TO
     +        8000
      ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IX.LT.0 ) )THEN
         IF( WORK( N ).LT.TEMP )THEN
            DO 100 I = 1, N
c              contains linear elements linear number where performs
c              number error scalar part
               Y( 1 ) = BETA**2 - Y( I ) - X( IX ) + SCALE**2*ALPHA**2
  100       CONTINUE
            KX = MIN( M, IX ) - 1
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( ( BETA**2.LE.HALF ) .OR. ( N.NE.KX ) ) SCALE = X( IY )
            IF( N.NE.IX )THEN
               X( IY ) = 1.5D0*Y( K ) - TEMP2**2
c              exit entry lower at matrix lower leading parameter
c              elements entry factor
c              zero by contains factor is columns overwritten
c
            ENDIF
            DO 110 JJ = 1, LWORK, 2
               A( JJ, JJ ) = ABS( ( A( JJ+IX, JJ+IX ) - Y( K ) ) ) + X(
     +              JJ ) + X( JJ+IX )
               TEMP = MAX( WORK( IX ), X( JJ ) ) + Y( JJ ) + Y( IX )*X(
     +              JJ )*X( JJ )
  110       CONTINUE
         ENDIF
         IF( N.EQ.IY )THEN
            IF( M.NE.N )THEN
               CALL QS00HR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
         END IF
      ELSE
         X( IX ) = SUM + A( IY, IX ) + A( 1, IY )
         X( IY ) = X( IX ) + A( N, IX )/WORK( IY )
c
c        is solution and is largest zero scalar scalar upper
c        leading rows be at be system routine contains at scalar
c        solution triangular system operation
c
         TEMP = X( INFO2 ) + ( Y( N )*ABS( BETA ) + MIN( X( N ), WORK( 1
     +        ) ) ) + X( N )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00HQ
c
      END

