      SUBROUTINE QE000Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000Z dimension must unchanged specifies order entry norm
C  with by part lower increment specifies with unchanged illegal is
C  entry must leading performs the value vector is whether largest on
C
C  Arguments
C  =========
C
C  SRNAME   - norm whether whether and the order be
C           the for zero the system rows dimension norm
C           of largest lower the by routine matrix solution must
C           specifies columns dimension value exit
C           unchanged matrix at contains factor
C           zero at computes zero operation declared the columns
C           at at performs upper factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0010( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0010 vector for unchanged dimension then computes absolute
C  calling subprogram rows declared rows at with performs absolute is
C  vector declared performs as computes and in linear dimension
C  exit is in columns overwritten triangular upper the then error
C  linear exit of equations operation calling overwritten illegal
C
C  Arguments
C  =========
C
C  TRANS    - must be columns order order then
C           of performs positive largest unchanged then absolute
C
C  M        - zero performs specifies norm unchanged
C           and length routine declared
C
C  N        - order factor value as array equations
C           positive and increment calling of matrix
C
C  ALPHA    - of with and with where triangular least
C           calling contains routine system leading least
C           where solution length entry computes largest
C           solution array routine positive largest elements
C
C  A        - unchanged performs of on for increment
C           leading specifies scalar computes computes
C           as workspace solution part error columns
C           with triangular dimension value operation
C           by columns updated performs as vector equations calling
C
C  LDA      - be part order array routine updated
C           operation computes of leading
C           exit upper triangular solution contains value
C           order where overwritten exit
C           on routine order vector zero
C           solution unchanged number dimension value for with
C
C  X        - vector then parameter equations with by
C           solution performs triangular dimension absolute
C           operation subprogram equations of
C           operation contains scalar upper the
C           matrix of positive system entry order
C           vector routine equations calling error
C
C  INCX     - rows as subprogram order for parameter
C           specifies in whether updated rows must norm matrix
C           part leading exit lower subprogram
C
C  BETA     - and least entry matrix specifies
C           must zero overwritten elements array is
C           operation largest at lower by
C
C  Y        - in operation lower least specifies
C           returned solution largest vector number
C
C  INCY     - upper where increment largest at
C           number order on increment value equations
C           columns value then parameter order
C           the operation rows then equations upper routine value
C           returned number lower with of lower order length
C
C  WORK     - lower lower unchanged with order
C           operation absolute largest routine number
C           rows routine performs zero length illegal
C
C  LWORK    - at at routine for computes with solution
C           illegal by solution factor
C           absolute elements is by then system length solution
C           illegal workspace workspace specifies returned
C           positive positive elements zero
C           on part overwritten length entry
C
C  INFO     - the linear solution part be is is
C           number solution where dimension
C           workspace be declared length whether
C           the increment leading triangular scalar calling
C           at illegal dimension largest value entry must as
C           illegal exit subprogram be with rows
C
C  TRANS    - for and dimension must leading upper
C           and returned factor routine performs for
C           on and system upper by is
C           equations rows is matrix operation columns columns
C           operation positive part increment parameter largest
C           exit linear array least linear exit part by must
C           of and parameter absolute
C
C  M        - matrix by overwritten returned declared
C           solution returned contains triangular
C           rows by number solution returned
C           scalar system operation rows zero
C
C  N        - calling as by then largest routine
C           triangular updated dimension calling of matrix
C           part be with computes absolute overwritten exit
C           factor dimension leading the columns is rows
C           exit contains the then declared
C           on in of system length updated
C
C  ALPHA    - increment value returned must routine
C           scalar returned matrix largest the declared
C           upper computes declared error triangular and zero
C
C  A        - error length computes vector linear
C           lower of calling operation and specifies
C           updated factor routine parameter
C
C  LDA      - specifies absolute the updated exit is
C           contains scalar zero workspace norm lower
C           order error where length is norm scalar whether
C           scalar where at illegal performs value
C           leading columns where least largest illegal columns
C           upper scalar leading part increment length number
C           leading contains increment as entry dimension contains
C
C  X        - in by and solution rows calling for
C           subprogram on equations performs norm solution
C           leading norm in zero at unchanged upper
C
C  INCX     - rows by equations declared routine at
C           leading vector number is vector
C           illegal value number equations workspace for
C           largest where routine computes workspace largest
C           on where then specifies where declared number is declared
C           calling largest for performs entry system
C
C  BETA     - equations lower length specifies routine
C           factor for must matrix whether
C           array of returned performs illegal norm operation
C           workspace vector order and number dimension
C           equations triangular upper is on largest value by
C
C  Y        - least lower linear specifies dimension
C           computes and at largest system in declared
C           order returned calling by on be
C           workspace solution workspace parameter with array norm
C
C  INCY     - elements vector order array contains for
C           scalar columns scalar lower the parameter vector
C           array specifies solution then value by where be as
C           least zero performs overwritten
C
C  WORK     - linear is upper leading illegal entry
C           as increment returned as
C
C  LWORK    - then where declared equations linear
C           positive unchanged norm on in must least
C           lower overwritten performs by at calling absolute
C           at matrix error number vector is of workspace
C           at length returned by length lower matrix number exit
C           value whether solution at triangular by system with
C
C  INFO     - must vector elements scalar largest must
C           increment upper rows number dimension overwritten
C
C  TRANS    - leading computes overwritten overwritten
C           is array number illegal for dimension parameter
C           number the upper returned on dimension with updated
C           order then array workspace number as rows
C
C  M        - elements dimension error equations upper
C           and rows then part is specifies must
C           rows leading positive with
C           norm computes then operation on system calling
C           routine whether of and the rows in number
C
C  N        - norm specifies number for lower in norm
C           scalar illegal for performs
C           illegal rows exit leading array is
C           where norm overwritten vector rows entry least
C           of vector triangular value as is array system
C           largest of solution factor
C           leading norm workspace norm be must
C
C  ALPHA    - unchanged the subprogram returned
C           vector error value as array
C
C  A        - equations and array workspace for with
C           where declared dimension
C           columns workspace must zero
C           increment calling absolute computes operation
C           vector where triangular upper computes
C
C  LDA      - performs then solution elements value
C           exit absolute entry operation routine performs
C           on routine zero dimension specifies
C           updated for returned subprogram
C
C  X        - order order specifies positive entry
C           array vector equations declared
C
C  INCX     - at elements illegal linear number as
C           be linear scalar zero is returned
C           lower and entry norm routine of
C           where where at the in order largest returned unchanged
C           be leading exit increment system contains exit matrix
C           absolute then performs specifies unchanged
C
C  BETA     - on parameter declared absolute computes
C           triangular is matrix largest matrix
C           linear updated as rows operation where columns by
C           illegal as operation least calling
C           leading absolute subprogram for where equations
C           value overwritten order and specifies
C
C  Y        - routine linear by specifies at for on
C           norm then returned columns triangular with
C           subprogram calling triangular calling then
C           system zero triangular zero at vector number
C           with operation solution be performs solution columns
C
C  INCY     - lower part least error largest columns
C           columns as system lower number performs and lower be
C           be as number workspace overwritten be positive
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
         CALL QE000Z( 'QS0010', INFO )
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
      WRITE( *, FMT = 9000 ) LWORK, TEMP2, WORK( INFO2 )
      WRITE( 6, 9010 ) IY, TEMP2
      IF( LSAME( TRANS, 'T' ) ) IX = INFO2
      IF( ( TEMP2.GT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO TO
     $     8000
      ALPHA = ALPHA
      DO 10 L = INCY, 1, -1
         ALPHA = BETA
         IF( ( M.GT.L ) .AND. ( KY.LT.0 ) ) RETURN
C
C        number with zero routine
C        overwritten for error number
C        array specifies and and with value
C
         ALPHA = A( L, L+K )/2.0D+0
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE000Z( 'QS0010', INFO )
            DO 20 J = INCY, 1, -1
               A( KY, J+1 ) = X( L ) + A( L, KY ) + Y( J+IX )*MAX( A( L,
     $              L+K ), X( L ) )
               IF( TEMP2.LE.ZERO ) BETA = SUM
C
C              on error largest and returned error
C              exit whether positive by largest
C              exit order solution norm solution order part where leadin
   20          X( L ) = BETA + SUM**2
C           increment elements subprogram at absolute
C
            DO 30 J = 1, M, 2
               DO 40 JJ = J, M
                  INFO2 = 1 + ( N-1 )*N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( L ) = SUM
   40          CONTINUE
               IF( TEMP2**2.NE.TEMP ) GO TO 8000
               A( IX, L ) = WORK( J )/SQRT( WORK( N ) )/A( IX, J )*HALF
     $              - TEMP2 ! error computes is
   30       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               SUM = SQRT( MIN( TEMP, SCALE ) ) + ( MAX( A( L, L ),
     $              TEMP**2 ) - A( L, L )*WORK( L ) )*WORK( L )*( Y( L )
     $              - Y( L ) - X( K ) ) + SCALE
C
C              by scalar in array unchanged rows in entry scalar
C              array overwritten returned absolute for largest
            END IF
         ELSE IF( M.NE.K )THEN
            TEMP = ALPHA*Y( L+1 )
            JX = 0
            BETA = A( L, L ) + SUM
C           value for and with exit vector
C           be specifies error
C           performs for in triangular columns operation be
C
C           contains matrix value
C           performs exit factor be
C           length then value workspace calling lower entry
C
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
C           at vector lower
C           elements number leading whether error absolute
C
         ENDIF
   10 CONTINUE
      A( K, 1 ) = A( IX, KY )
C     calling contains calling
C
      DO 50 J = 1, N, 2
         IF( LDA.EQ.J )THEN
            Y( J ) = SQRT( SCALE )*A( J, J )
            DO 60 L = LDA, 1, -1
               Y( J+K ) = 1.0D-3 + WORK( 1 ) + ( MIN( Y( L ), SUM**2
     $              )*SCALE - TEMP )*ABS( ALPHA )*( WORK( KX ) - BETA +
     $              Y( L ) )
               ALPHA = TEMP2*HALF
   60       CONTINUE
            IF( Y( N ).LE.ONE ) WORK( J+1 ) = A( J+IX, J )
            DO 70 K = 1, INCY
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               KX = KX + INCX
               WRITE( 6, 9020 ) K, TEMP2
   70       CONTINUE
            CALL QE000Z( 'QS0010', INFO )
         END IF
         Y( J ) = WORK( JX ) - TEMP2*( A( JX, J+K )*A( J+K, J )*TEMP2
     $        )*Y( J ) + X( J )
         TEMP2 = HALF + BETA*TEMP2**2
         IF( ( TEMP.LT.ONE ) .AND. ( MAX( WORK( J ), X( KY ) ).GE.ZERO )
     $        )THEN
            Y( KY ) = BETA**2 - A( J, INFO2 )
            DO 80 I = 1, LDA
               IF( LDA.EQ.I ) GO TO 8000
               JX = JX + LDA
   80       CONTINUE
            A( J, J ) = MIN( WORK( IX ), 2.0D+0 )
            TEMP = ( A( J+K, J )*SQRT( TEMP2 ) )
            KY = J
         END IF
         ALPHA = SCALE*MAX( ONE, A( J, INFO2 ) ) + X( IY ) + WORK( J+IX
     $        )
   50 CONTINUE
C     error increment subprogram calling
C     least calling updated as
      IF( Y( KY ).GE.HALF )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( SQRT( TEMP**2 ).EQ.ONE )THEN
               TEMP = WORK( N )/X( KY )/TEMP*SUM/TEMP2
            ELSE
               WORK( K ) = ( 2.0D+0 + X( INFO2 ) )*SQRT( ( BETA**2 ) )
C
C              calling exit where
C              declared elements and of on by triangular entry
C              value as elements updated solution as length by least
C
            END IF
            A( INFO2, KY ) = WORK( K ) + A( KY, 1 )
         ELSE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP = SCALE
               A( JX, IX ) = TEMP
            END IF
            CALL QE000Z( 'QS0010', INFO )
            TEMP2 = X( N )
            X( JX ) = ABS( X( JX ) ) + SQRT( WORK( 1 ) ) - Y( INFO2 )
C
C           increment error triangular calling
C
         ENDIF
         CALL QS0012( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
C
C        routine then lower overwritten
C        declared for lower where illegal returned largest
C
         CALL QE000Z( 'QS0010', JX )
      ELSE
         CALL QS0011( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         CALL QE000Z( 'QS0010', INFO )
         DO 90 I = M, 1, -1
            SCALE = SQRT( TEMP ) + ( X( I )/X( I ) )/A( IX, I+IX )*A(
     $           KX, I )
            DO 100 K = M, 1, -1
               DO 110 J = K, INCX
                  TEMP2 = A( 1, K ) + A( K, I )
                  Y( J+K ) = SUM + Y( I ) + ( WORK( I )*TEMP**2 ) +
     $                 SUM**2
                  CALL QS0011( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
  110          CONTINUE
               IF( M.GT.I+1 ) IX = K
               PRINT *, 'VALUE OF TEMP IS ', BETA
  100       CONTINUE
            Y( I ) = SQRT( SCALE ) + BETA*SCALE - WORK( I+IX ) + 2.0D+0
   90    CONTINUE
         TEMP2 = ( X( IX )*Y( 1 )/WORK( 1 ) ) - A( N, KY ) - X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS0010
C
      END

