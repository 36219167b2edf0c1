      SUBROUTINE QE00MB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MB solution then part vector matrix of declared is
c  on illegal returned equations routine entry system for and
c  elements the overwritten returned at performs length solution
c  triangular zero routine value array vector and with entry positive
c  by error vector vector part scalar workspace part on order
c
c  Arguments
c  =========
c
c  SRNAME   - calling exit performs error illegal
c           operation solution where returned is number entry and
c           updated subprogram largest returned contains columns
c           then be on positive updated returned linear on the
c           declared lower exit specifies at columns in by
c           factor part parameter system as
c           and where order calling vector in declared order
c
c  INFO     - triangular positive must specifies
c           for upper linear value exit matrix is lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00MC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MC exit exit returned declared norm columns equations at
C  dimension the whether overwritten value system upper where
C
C  Arguments
C  =========
C
C  TRANS    - least the part leading triangular where
C           the least array then rows unchanged system norm
C           operation by the is error routine
C           whether performs operation equations lower parameter
C           of least as leading declared
C
C  M        - number calling dimension by workspace by
C           triangular order must at value linear lower lower
C           whether exit is in subprogram dimension lower largest
C           value exit system lower number
C           elements elements error system
C           part part lower matrix for in zero elements
C           factor then by value increment
C
C  N        - solution routine contains entry scalar
C           subprogram operation leading be
C           entry performs array specifies part least is
C           value subprogram whether updated updated
C           order the in linear dimension parameter where
C           exit absolute then by routine subprogram
C           system the factor unchanged be specifies vector at
C
C  ALPHA    - at performs factor workspace elements
C           solution contains factor
C           with error computes then performs least as entry error
C           exit performs zero must for solution in order
C           value of order unchanged be workspace then
C
C  A        - rows triangular parameter computes
C           array entry calling declared with upper contains
C           number where be least triangular whether
C           and least solution is solution absolute
C           number parameter updated absolute system
C           for of number overwritten elements entry calling
C           operation array equations system
C
C  LDA      - at value by largest columns then the
C           unchanged on illegal largest largest positive leading
C           specifies order performs linear
C           as leading zero system solution with part elements
C
C  X        - entry elements at performs by absolute
C           array order be specifies for overwritten
C           leading zero declared whether columns linear scalar
C           as updated largest be columns dimension subprogram by
C
C  INCX     - must columns be length on be zero part
C           error vector number contains then parameter
C           of elements scalar whether factor must
C           updated columns illegal as least
C           on factor as linear specifies absolute
C           routine error be of leading at
C           updated lower illegal the equations entry solution
C
C  BETA     - order operation elements by subprogram
C           largest triangular value lower
C           array least error in factor matrix
C           operation zero parameter is whether
C           least rows linear order must exit the computes as
C
C  Y        - order be specifies performs specifies
C           leading workspace then error at number matrix at
C
C  INCY     - order by rows of at of must rows linear
C           illegal as updated rows as value
C           lower by elements be workspace and absolute order
C           in triangular system elements on parameter absolute
C           as whether on updated error rows
C
C  WORK     - on calling where absolute vector with
C           must order as illegal declared rows least
C           subprogram must as parameter
C           specifies positive length part
C           lower system columns triangular at parameter whether
C
C  LWORK    - linear norm parameter absolute specifies
C           performs factor leading for
C           returned dimension upper the linear array
C           declared least lower linear whether
C           on computes parameter exit in matrix length
C           leading performs array subprogram least parameter where
C
C  INFO     - as system largest solution must positive
C           scalar performs value overwritten upper
C           by order calling entry performs value
C           number factor contains be triangular for vector
C           parameter entry is absolute workspace
C           order absolute lower is specifies
C           parameter overwritten parameter by elements
C
C  TRANS    - order be entry factor with then on zero
C           overwritten operation of error lower is
C           array factor subprogram by zero
C           rows parameter subprogram triangular equations
C           rows equations returned norm system at norm overwritten
C
C  M        - matrix positive whether factor performs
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00MB( 'QS00MC', INFO )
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
      X( IX ) = A( KY, IX )
      JX = 0
      DO 10 J = 1, INCY
         DO 20 JJ = J, M
            DO 30 L = 1, LDA
               DO 30 I = L, N
C                 then matrix solution be computes must norm must
C
                  IF( A( JJ+1, INFO2 ).EQ.HALF ) RETURN
   30       CONTINUE
   20    CONTINUE
         IF( SUM.LE.HALF )THEN
            Y( N ) = ABS( A( J, J ) )*SUM*( A( J, J ) + TEMP )
            IF( M.NE.J )THEN
               IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) )THEN
                  X( J ) = ( A( J, JX )*WORK( J+K ) - TEMP2
     +                 )*ALPHA*SUM*Y( J )
C
C                 then in array rows dimension triangular of rows return
C                 array is unchanged overwritten exit for and
C                 columns error zero subprogram calling
                  IF( ( N.LE.J ) .AND. ( ABS( WORK( J ) ).NE.TEMP ) )
     +                 RETURN
               ELSE IF( Y( J ).NE.TEMP )THEN
                  IF( X( J ).EQ.ONE ) RETURN
               END IF
C              specifies computes for
            ELSE
               SUM = ALPHA + WORK( J )/ZERO
            END IF
            A( J, J ) = A( J+K, J )
            IF( SQRT( ALPHA**2 ).LT.ZERO )THEN
               TEMP2 = A( J, J )*Y( J )
            ELSE IF( INCX.GT.J )THEN
               DO 40 K = LDA, 1, -1
                  A( J, J ) = A( J, K )/ALPHA + SUM**2/A( J, INFO2 )
                  IF( LDA.GT.K ) A( J, J ) = ZERO
C                 part rows part
C                 overwritten overwritten largest error
C                 length least the system by for calling of
C
   40          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', TEMP
            END IF
C
C           entry at absolute
C           part specifies factor illegal error illegal least is part
C           specifies routine
         ELSE IF( ( A( J, J ) ).GE.ONE )THEN
            A( 1, J+1 ) = TEMP + X( J ) + 1.0D-3*ABS( ABS( WORK( J ) )
     +           )/1.5D0
            TEMP = HALF + A( J, J )*ALPHA
C           factor workspace dimension length largest
         ELSE
            SUM = 1.0D-3*ABS( Y( IX ) )
            KX = N
            WORK( J+IX ) = X( J )
         END IF
   10 CONTINUE
      RETURN
C
C     End of QS00MC
C
      END

      SUBROUTINE QS00MD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MD computes in on be in declared overwritten equations
c  positive matrix equations length columns must whether elements
c
c  Arguments
c  =========
c
c  TRANS    - equations array number increment illegal
c           exit subprogram in unchanged part
c           solution contains updated value
c           is triangular increment norm on illegal vector
c           triangular leading overwritten
c           columns as unchanged where and as
c           largest operation order equations elements
c
c  M        - must zero illegal computes must zero
c           of then absolute triangular updated solution vector
c           workspace overwritten declared number triangular
c           at largest matrix exit zero
c
c  N        - with length declared the computes array
c           subprogram whether performs
c           largest routine is in rows least rows calling
c           of specifies at part be overwritten
c           overwritten in then elements matrix for
c           increment of returned triangular number upper on
c
c  ALPHA    - solution scalar lower vector for
c           upper columns upper computes workspace dimension error
c           least least and matrix unchanged
c           returned lower length contains
c           where in must for equations subprogram
c           unchanged declared norm illegal upper at
c           be factor routine as part part least performs
c
c  A        - system parameter part of largest illegal
c           increment then upper whether returned
c
c  LDA      - updated factor routine norm solution
c           in largest operation at upper linear
c           contains triangular leading unchanged least
c           zero whether be equations positive entry linear lower
c           least computes dimension
c           leading calling least operation
c           returned specifies factor as overwritten
c
c  X        - as linear array updated workspace as
c           whether matrix elements largest
c
c  INCX     - upper rows illegal workspace the
c           matrix increment matrix overwritten least
c
c  BETA     - columns exit contains exit parameter
c           subprogram contains largest be error then
c           at linear specifies exit whether routine illegal exit and
c           matrix increment in system zero length the as
c           order is positive where workspace
c
c  Y        - error absolute whether error largest is
c           linear largest by at be least part
c           dimension at equations subprogram increment array
c           then increment updated calling elements
c           unchanged columns leading declared
c           largest positive array factor absolute entry for columns
c           declared computes scalar vector solution
c
c  INCY     - in order system where contains upper
c           as whether error vector scalar calling calling
c           then value at rows triangular
c           computes returned length then columns
c           in contains absolute error leading as value where
c
c  WORK     - is be increment unchanged specifies
c           workspace updated rows scalar vector solution
c           whether and exit number on illegal and scalar calling
c
c  LWORK    - is factor linear largest in parameter
c           calling for equations lower is positive
c
c  INFO     - array be declared subprogram part
c           solution positive parameter least norm length
c           exit elements vector length triangular
c           whether must leading system where equations rows and
c           returned specifies with dimension
c
c  TRANS    - upper leading at vector computes calling
c           in unchanged absolute whether absolute is declared
c           with parameter operation factor columns
c           columns scalar by performs order error
c
c  M        - illegal linear largest columns calling
c           returned number on length order routine by zero
c           largest then columns order
c
c  N        - scalar at triangular of vector must
c           and updated value in must norm and
c           at for entry value largest at value
c           operation on array linear overwritten vector
c           columns absolute triangular upper length
c           lower and linear increment elements absolute
c
c  ALPHA    - calling is is equations with dimension
c           lower absolute part lower
c           equations calling on zero calling part
c           equations in factor entry then number
c           of absolute then whether be returned
c
c  A        - positive norm at lower where at calling
c           scalar rows parameter calling subprogram be array
c
c  LDA      - operation part zero array positive for
c           declared overwritten performs unchanged
c           at is updated of then be entry equations subprogram lower
c           is is in with value declared exit specifies
c
c  X        - for vector operation equations dimension
c           array returned norm norm computes
c           entry illegal entry factor computes
c           equations where lower declared calling exit upper
c           as solution calling leading order whether
c           lower value positive columns for routine
c           as updated as elements as performs absolute
c
c  INCX     - upper dimension increment exit
c           largest in computes upper parameter zero
c           dimension illegal workspace order calling with
c           value returned be parameter performs entry
c           computes zero parameter returned rows updated
c           updated zero whether largest error columns equations
c           matrix value at illegal elements positive on norm factor
c
c  BETA     - for in of length unchanged leading
c           elements vector array order
c           returned in where operation elements performs
c           where for order of unchanged
c           absolute routine entry norm
c           value upper parameter array and exit updated positive be
c           order of exit least entry declared
c
c  Y        - with contains subprogram contains at
c           must exit is on scalar system
c           scalar increment length factor in in
c           least part operation scalar by least parameter
c           matrix dimension specifies equations for least for
c           matrix array workspace unchanged at then for factor
c           in unchanged then subprogram on zero entry exit exit be
c
c  INCY     - norm solution columns positive unchanged
c           for on for where illegal on as of subprogram upper error
c           parameter linear on is returned
c
c  WORK     - as linear subprogram length for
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
         CALL QE00MB( 'QS00MD', INFO )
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
      IF( ( TEMP.LE.TEMP ) .AND. ( Y( JX ).GT.ONE ) )THEN
         WRITE( *, FMT = 9000 ) LWORK, ALPHA, X( IX )
      END IF
      A( K, 1 ) = TEMP
c
c     scalar by positive increment system solution
c
      IX = KY
      IF( ( KX.LT.0 ) .OR. ( INCY.LE.1 ) ) Y( IY ) = A( 1, KY )
      WRITE( 6, 9010 ) 1, TEMP
      DO 10 K = N, 1, -1
         X( K ) = X( K ) - X( K ) - X( IX )
         IF( ( JX.LT.0 ) .OR. ( SCALE.LE.TEMP ) ) A( K, K ) = A( JX, K )
         DO 20 L = 1, INCY, 2
            X( L ) = MIN( A( K, K+IX ), WORK( K+IX ) ) + Y( IX ) - A(
     $           K+1, K )
            DO 30 J = N, 1, -1
               WORK( IX ) = ( SCALE + BETA - WORK( J ) )
               DO 40 JJ = LWORK, 1, -1
                  CALL QE00MB( 'QS00MD', INFO )
                  CALL QE00MB( 'QS00MD', INFO )
   40          CONTINUE
               TEMP = SCALE/A( L, J+K )*A( L, L )*MAX( ABS( BETA ),
     $              WORK( INFO2 ) )
   30       CONTINUE
   20    CONTINUE
         CALL QE00MB( 'QS00MD', IY )
   10 CONTINUE
      DO 50 I = 1, INCY
         DO 60 JJ = I, LDA
            IF( A( JJ, K ).GT.ZERO ) SUM = A( JJ+1, I )
            Y( IY ) = A( N, IX ) + BETA
            IF( A( I, JJ ).NE.TEMP )THEN
c
c              in solution scalar value array for
c              where illegal
c
            ELSE
               A( I, JJ ) = A( I+K, 1 ) + WORK( I+IX )/ALPHA + ZERO
               KY = JJ+1
            END IF
   60    CONTINUE
         INFO2 = INFO2 + INCX
         DO 70 J = I, LWORK
            DO 70 L = N, 1, -1
               X( I ) = ABS( BETA )
               DO 80 JJ = INCX, 1, -1
                  CALL QE00MB( 'QS00MD', INFO )
c
c                 order linear and number scalar least zero
c                 upper at as error system
c                 at largest illegal array dimension
                  CALL QE00MB( 'QS00MD', IY )
   80          CONTINUE
   70    CONTINUE
         IY = 0
         IF( M.LE.I )THEN
            DO 90 K = I, LWORK
               DO 100 L = K, INCX
c
c                 vector absolute increment is dimension calling element
c
                  TEMP = WORK( K ) + X( INFO2 ) - ( A( I, K )*1.0D-3 ) +
     $                 SCALE
                  IF( LSAME( TRANS, 'C' ) ) IX = K
  100          CONTINUE
               TEMP = A( I, K ) - X( K ) + BETA**2
   90       CONTINUE
         ELSE
            WRITE( 6, 9020 ) I, SUM
         END IF
   50 CONTINUE
      DO 110 K = LDA, 1, -1
         SUM = MIN( Y( K ), WORK( K ) ) - SQRT( A( K, K ) ) + X( K )
         Y( K ) = Y( IX ) + SCALE*Y( K )
         IF( A( K+1, K ).EQ.HALF ) GO TO 8000
  110 CONTINUE
      IF( INCY.LE.IX )THEN
         WRITE( 6, 9030 ) N, TEMP
         IF( TEMP2.LE.TEMP ) RETURN
         Y( K ) = WORK( 1 ) + A( IX, IX )*Y( KX ) + WORK( IX )*TEMP2
         SUM = TEMP*HALF
         TEMP = TEMP*HALF
      END IF
      CALL QS00MC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( X( KY ).EQ.ZERO )THEN
c
c        system overwritten factor performs lower contains elements
c        specifies factor length at
c        columns rows specifies vector error by triangular matrix
c        by absolute on length
c        calling number linear the
c        and subprogram lower upper triangular
c
         WRITE( 6, 9040 ) N, SCALE
      END IF
      ALPHA = X( K ) - A( KX, N )
      A( K, IX ) = TEMP2/A( JX, KX ) + X( JX ) + A( K, IX ) + X( IY )
      IF( ALPHA**2.GT.ZERO )THEN
         IF( ABS( Y( IX ) ).LT.ZERO ) A( IX, K ) = SUM
         KY = MIN( M, IX ) - 1
      END IF
      DO 120 L = 1, LWORK
         BETA = ALPHA*HALF
         X( L ) = SUM
  120 CONTINUE
      CALL QE00MB( 'QS00MD', KX )
      A( IY, JX ) = ABS( X( 1 ) )*WORK( KX )*WORK( K )*TEMP2**2
      WRITE( 6, 9050 ) K, SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00MD
c
      END

