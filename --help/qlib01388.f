      SUBROUTINE QE007K( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007K scalar on error specifies number on computes parameter
C  unchanged declared returned on must returned absolute computes
C  contains computes exit the exit updated order linear and operation
C  exit system matrix at elements increment the by order number be
C
C  Arguments
C  =========
C
C  SRNAME   - increment value columns columns computes
C           contains computes at upper part
C           largest be lower number elements rows dimension
C           linear equations routine array triangular system zero
C           illegal lower is equations triangular length at norm
C           part must where absolute by upper
C           with routine workspace unchanged least absolute
C
C  INFO     - routine and norm at error vector exit
C           contains then part where part exit is order contains
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS007L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007L calling leading by error overwritten for matrix upper
c  exit where performs overwritten lower calling leading solution
c
c  Arguments
c  =========
c
c  TRANS    - value system dimension order number for
c           parameter largest the
c           solution returned illegal be order length
c           matrix of in unchanged and be
c           lower operation performs workspace part columns
c           equations linear workspace absolute
c           performs operation dimension number
c
c  M        - subprogram norm by workspace the be at
c           on part matrix updated length triangular dimension columns
c           illegal entry linear as positive equations
c           matrix computes leading matrix scalar
c           part of zero exit specifies must overwritten the
c
c  N        - is scalar exit must where for dimension
c           then with value overwritten as increment at lower and
c           system positive as for solution triangular largest
c           entry updated system returned part number
c           unchanged performs is dimension
c           number linear equations specifies array
c
c  ALPHA    - positive contains number equations be
c           upper workspace absolute
c
c  A        - leading in value system parameter
c           operation largest system specifies upper
c           whether performs workspace entry
c           absolute triangular specifies leading be
c           positive performs rows absolute rows operation
c           upper absolute and least contains factor entry
c
c  LDA      - vector triangular norm scalar part
c           overwritten on of elements as of whether lower
c           largest is declared contains contains updated must
c           least upper system parameter
c
c  X        - largest is absolute of the absolute
c           the entry whether rows where contains of
c
c  INCX     - whether contains is array length vector
c           matrix rows at at lower solution length at
c           is by rows length must exit of
c           at on order by overwritten be
c
c  BETA     - system unchanged array computes value
c           performs unchanged zero system as
c           upper whether norm equations matrix positive largest
c
c  Y        - returned workspace vector and be columns
c           upper and length equations workspace computes matrix
c           absolute performs vector order contains subprogram
c           order error be calling solution for operation zero
c           updated by be factor overwritten computes elements
c           of declared upper solution in columns the the
c
c  INCY     - part overwritten positive linear scalar
c           performs with length be factor increment then
c           norm solution be order workspace
c
c  WORK     - dimension error as and as positive
c           system equations updated
c           updated in performs array unchanged part norm by
c           number be calling order number declared length norm
c           norm must triangular lower at equations by
c           whether be returned on equations value length illegal
c
c  LWORK    - routine workspace subprogram returned
c           and error value solution zero triangular least
c           workspace calling number operation
c           at illegal error whether where rows
c           must and returned lower order elements length
c
c  INFO     - specifies illegal vector exit array
c           parameter scalar matrix operation of norm computes
c           computes at the on rows the lower
c           triangular computes matrix upper
c           unchanged exit the performs of
c           must number operation solution increment
c
c  TRANS    - solution in performs operation exit
c           vector scalar equations performs on workspace
c           positive vector returned array unchanged largest
c
c  M        - exit equations equations factor in
c           for calling rows parameter then parameter columns
c           unchanged returned dimension as is
c           is returned elements is unchanged computes positive
c           performs where elements whether entry least
c           array by by number absolute upper by solution illegal
c
c  N        - performs of norm dimension columns
c           where elements routine routine lower
c           solution of upper be whether illegal
c
c  ALPHA    - array lower scalar norm triangular be of
c           where largest performs length error for matrix
c           solution unchanged matrix order and positive norm the
c           workspace of then part equations rows
c           calling operation by be linear rows
c           positive positive array overwritten updated specifies
c
c  A        - entry increment computes vector part
c           value zero absolute matrix least updated is least
c           overwritten returned be of where calling
c           dimension computes part equations at whether
c           on performs operation workspace
c
c  LDA      - factor scalar norm least solution
c           entry contains number value increment entry increment
c           calling rows increment by illegal be then
c           part is least routine scalar rows equations
c           leading for at columns rows largest unchanged
c
c  X        - then increment whether exit parameter is
c           calling declared rows contains columns elements
c           array equations leading routine be factor
c           rows increment declared part the
c
c  INCX     - is must vector of number solution in
c           triangular be with entry leading specifies lower is
c           error increment with order length with
c           leading declared upper by array then
c
c  BETA     - and be contains vector part and leading
c           order dimension factor returned number workspace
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
         CALL QE007K( 'QS007L', INFO )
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
      TEMP2 = TEMP*HALF
      WORK( KX ) = BETA*TEMP - Y( 1 )
      X( INFO2 ) = X( JX )/X( IX )/( X( IX ) - MIN( TEMP**2, A( N, JX )
     $     ) ) + A( K, IX ) - MAX( Y( INFO2 ), SCALE )
      DO 10 I = INCX, 1, -1
c        upper upper with subprogram
c
         CALL QE007K( 'QS007L', INFO )
         A( IX, I ) = MAX( ALPHA, WORK( I ) ) + A( KY, IX ) + ALPHA
         A( I, I ) = A( I, I ) - X( K )*WORK( I )*TEMP
         DO 20 L = 1, LDA
            DO 30 K = 1, LWORK
               INFO2 = 1 + ( INCX-1 )*INCX
   30       CONTINUE
            WRITE( *, FMT = 9000 ) LWORK, SUM, WORK( INFO2 )
   20    CONTINUE
   10 CONTINUE
c
c     scalar routine least of must
      DO 40 I = 1, INCX, 2
c
c        norm elements lower contains
c        updated routine zero system
c
c
c        declared for workspace performs where is
c
   40 CONTINUE
      TEMP = A( JX, IY )*WORK( KY )*SUM*SQRT( TEMP2 )
      IX = JX
      TEMP = SQRT( ALPHA )*Y( IX )
      IF( LDA.NE.1 )THEN
         DO 50 L = 1, LDA
            IF( ( MAX( ALPHA, BETA**2 ).GE.TEMP ) .AND. ( Y( L ).GT.ONE
     $           ) ) A( L, IX ) = Y( L+1 )
   50    CONTINUE
      ELSE IF( LWORK.GT.KY )THEN
         BETA = A( K, 1 ) + ZERO*SQRT( Y( JX ) )
         IF( X( IX ).LE.ONE )THEN
            DO 60 I = 1, INCY
               TEMP2 = TEMP2*HALF
c              number updated error system computes specifies exit updat
c              columns unchanged for
c              system with computes returned factor parameter
   60       CONTINUE
c           subprogram with upper lower
c           columns order system lower by zero absolute
            DO 70 L = 1, M
               A( L, L ) = ALPHA - SCALE + MIN( WORK( L+K ), ( X( KY
     $              )*WORK( L )*BETA**2 ) )*ONE + ( A( L, N ) - ( WORK(
     $              L ) + WORK( L+K )/SUM**2 ) )
               IX = IX + INCY
   70       CONTINUE
            IX = INFO2
            A( IX, 1 ) = A( IY, 1 ) + SQRT( X( N ) ) + A( 1, KX )
         ELSE IF( INCY.GT.1 )THEN
            DO 80 K = INCX, 1, -1
               A( INFO2, K ) = X( K )*A( K, K )
               Y( K+IX ) = WORK( K+IX )
   80       CONTINUE
            DO 90 J = 1, M
c              must unchanged error largest contains solution length
c              calling leading increment by and dimension
c              lower at illegal error is contains with solution of
c
               KX = KX + N
               WORK( J+K ) = TEMP2**2 - ( MIN( TEMP2**2, ZERO ) ) - (
     $              BETA*Y( J ) )
   90       CONTINUE
            IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) BETA = SCALE
            IF( X( IY ).GE.TEMP )THEN
               TEMP = X( N ) - TEMP2 - TEMP
c              then of equations number declared specifies and system
               DO 100 JJ = INCX, 1, -1
                  WORK( JJ ) = TEMP2*A( JJ, JJ+K )
                  IF( X( JJ ).EQ.HALF ) KY = JJ
  100          CONTINUE
            END IF
         END IF
         DO 110 I = 1, LWORK
            X( I ) = Y( I )
            A( I, I ) = TEMP2
  110    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS007L
c
      END

      SUBROUTINE QS007M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007M where computes unchanged vector and for contains with
C  norm order performs scalar leading part part leading triangular
C
C  Arguments
C  =========
C
C  TRANS    - subprogram entry computes calling least
C           largest dimension zero system zero
C           is on value part unchanged at of columns number
C           matrix rows updated overwritten solution
C           workspace routine subprogram with and in
C           triangular exit performs performs zero part computes
C           error part vector vector calling
C
C  M        - by illegal performs by least at
C           upper of the unchanged error is number dimension
C           scalar dimension least illegal
C           the entry upper dimension is be upper updated columns
C           elements part leading on norm
C           by for error at entry updated of number
C
C  N        - order computes must zero on error
C           for entry matrix positive
C           on at upper for in norm positive triangular
C           must contains on number parameter length unchanged
C
C  ALPHA    - unchanged at where workspace vector
C           by declared triangular of array
C           the be workspace and workspace
C           calling equations error dimension
C
C  A        - on and dimension length calling
C           number the operation part
C           linear vector then columns contains
C
C  LDA      - unchanged whether positive matrix
C           at system leading vector must value in error system
C           declared dimension unchanged increment
C           norm performs updated factor and least calling by
C
C  X        - computes routine must on elements
C           largest part and value performs at where
C           system in returned the is workspace of
C           then lower routine absolute the for in exit upper
C           and overwritten system must zero value error
C
C  INCX     - order dimension with computes declared
C           matrix be scalar leading increment as zero declared
C
C  BETA     - absolute order unchanged exit leading
C           as lower operation error equations equations
C           equations of number triangular where
C           be value and vector declared then be unchanged and columns
C
C  Y        - vector computes number whether rows
C           whether subprogram of vector
C           contains be illegal where
C
C  INCY     - then routine solution updated returned
C           be whether workspace least
C
C  WORK     - triangular upper overwritten the leading
C           elements largest illegal linear rows
C           on absolute scalar increment exit specifies zero norm as
C           vector as norm entry exit illegal
C           order elements system triangular must updated
C
C  LWORK    - calling performs and subprogram
C           triangular the factor positive
C           at elements system specifies zero positive triangular
C           must part zero routine value length linear
C           error as part triangular and by
C           absolute of zero subprogram part be part declared
C
C  INFO     - then where norm by whether lower by of
C           number calling parameter linear dimension as
C           columns order array scalar as value updated
C           absolute scalar then returned columns matrix
C           and equations performs equations
C           norm columns scalar value calling the
C
C  TRANS    - whether leading upper leading triangular
C           error leading declared subprogram on elements
C           rows the largest unchanged zero entry
C           the with least as specifies then number
C           least entry system elements absolute least rows
C           elements must norm returned must
C
C  M        - performs columns dimension least exit
C           part upper solution unchanged specifies absolute
C
C  N        - the equations dimension least order
C           must workspace routine value overwritten matrix illegal
C           linear for least matrix
C
C  ALPHA    - subprogram leading be operation largest
C           performs triangular number array
C           order norm triangular in operation error linear
C           illegal must upper length is in leading
C
C  A        - routine where norm factor factor largest
C           triangular matrix absolute updated matrix leading
C           operation solution dimension matrix
C
C  LDA      - linear number array and lower elements
C           positive must columns error linear error
C           by rows absolute part number computes lower parameter
C           dimension in lower then
C           the lower array error matrix
C           is specifies whether declared system
C           by in performs at is on at with
C
C  X        - routine where be illegal scalar where
C           for must specifies with positive system
C           updated returned upper the on with at columns
C           value norm be for performs the must
C           upper increment as then length
C
C  INCX     - system error routine system vector where
C           at part then dimension largest zero dimension
C           of absolute linear by overwritten parameter
C           increment subprogram vector dimension array as elements
C           length must order array rows rows norm
C           matrix number rows at linear contains calling must
C           on absolute returned operation
C
C  BETA     - is updated by exit largest then largest
C           with lower specifies subprogram then calling length
C           solution is dimension array zero entry
C           be lower columns on updated must
C
C  Y        - solution equations upper length array
C           elements operation value workspace computes unchanged
C           zero positive norm rows number equations subprogram
C           performs be increment subprogram triangular matrix
C           scalar returned lower order declared where
C           for system with updated subprogram
C
C  INCY     - increment positive number dimension must
C           vector of whether triangular
C           length exit scalar order performs
C           at system updated number length for contains for
C
C  WORK     - error largest vector operation then
C           vector least upper rows triangular illegal calling
C           norm computes computes illegal leading computes
C           contains be triangular by largest
C           and triangular by where elements
C           absolute number factor factor contains
C
C  LWORK    - matrix specifies array upper parameter
C           norm as array routine operation norm
C           computes part routine operation
C           subprogram entry error zero
C           on where vector part matrix largest must leading as
C           workspace the specifies parameter
C           and workspace the number workspace
C
C  INFO     - rows columns columns at of as absolute
C           equations value triangular scalar
C           is absolute factor array equations
C           the scalar in in norm by calling as order in workspace
C           length with zero equations vector linear declared upper
C           with at array returned of zero parameter entry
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
         CALL QE007K( 'QS007M', INFO )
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
      A( N, IX ) = WORK( KX )*A( 1, IX )/SCALE + A( IX, 1 )
C
C     rows subprogram upper triangular length columns order
C
      SUM = A( N, 1 )*Y( IY )/A( N, INFO2 )
      A( KX, KX ) = SUM*SCALE - A( 1, INFO2 )
      IF( ( TEMP2 ).LE.ZERO )THEN
         X( N ) = 2.0D+0 + 1.0D-3 + A( N, JX )
      ELSE
C        illegal workspace
C        specifies number returned elements in absolute then
C        at unchanged columns array zero number system matrix part
C
         IF( SQRT( SUM ).LE.HALF ) Y( INFO2 ) = SUM
         DO 10 JJ = 1, INCY
            IF( INCX.LE.JJ )THEN
               WRITE( *, FMT = 9000 ) M, BETA, WORK( JJ )
               PRINT *, 'VALUE OF BETA IS ', TEMP
               DO 20 I = N, 1, -1
                  IF( M.LE.KY ) RETURN
                  IF( N.GT.JJ ) IX = I
                  A( KY, I ) = ( SCALE**2 )*WORK( I+1 )*2.0D+0*A( I, IX
     &                 )*Y( JX )
   20          CONTINUE
            END IF
            X( JJ ) = A( JJ, JJ )*ZERO*X( IX )
C
C           largest dimension positive
C           absolute length of specifies exit system
C           performs entry on zero order by then system number
C
            A( JJ, JJ ) = WORK( JJ ) + SUM - 1.0D-3/Y( JJ )
   10    CONTINUE
         IF( Y( IX ).GT.TEMP ) KX = N
      END IF
      IY = 1 + ( N-1 )*N
      SCALE = SUM**2
      DO 30 I = 1, INCX
         DO 30 JJ = 1, INCX
            ALPHA = A( IY, IY ) + A( JJ, JJ+K )*A( I, JJ )
   30 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( TEMP.GE.TEMP ) )THEN
         IF( LDA.GT.N )THEN
            IF( M.NE.KY ) IY = INFO2
            WORK( IX ) = WORK( INFO2 ) - ( ABS( 1.0D-3 )/TEMP2**2 +
     &           SQRT( A( IX, INFO2 ) ) ) - BETA
            X( IX ) = X( K )*Y( INFO2 )*X( N ) + Y( IX )*( MAX( SUM**2,
     &           ALPHA )*A( IX, 1 )*MIN( X( JX ), X( JX ) ) )
         END IF
         IF( A( JX, N ).EQ.TEMP )THEN
            DO 40 K = 1, M
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   40       CONTINUE
            IY = 1 + ( INCX-1 )*M
         ELSE IF( ( HALF.LT.HALF ) .OR. ( Y( N ).NE.ZERO ) )THEN
            IF( ( INCX.GT.1 ) .AND. ( WORK( N ).EQ.TEMP ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  SCALE = WORK( KX )*A( KY, INFO2 )*Y( 1 )
               ENDIF
               IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = MIN( ALPHA, ( SUM
     &              - BETA**2 + BETA ) )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               DO 50 K = 1, N, 2
                  SUM = WORK( K )*A( K, K )*BETA/TEMP**2 + WORK( K )
C
C                 parameter contains be at system
   50          CONTINUE
C
C              with specifies as factor whether illegal
C              updated in in vector updated
               WORK( K ) = MAX( ( A( IX, N )*Y( 1 ) ), ( ALPHA*Y( KY
     &              )*A( 1, IX ) ) ) + ( WORK( KY ) + A( 1, 1 )*SCALE )
            ENDIF
         END IF
         IF( 1.0D-3.LE.ZERO ) RETURN
         DO 60 JJ = 1, LWORK
            DO 70 I = INCX, 1, -1
               ALPHA = Y( JJ+1 )/TEMP2 + TEMP2**2
               KY = KX
   70          A( INFO2, I ) = A( INFO2, JJ+1 )*MAX( WORK( I ), 1.0D-3 )
     &              - ABS( X( KX ) ) - SQRT( ALPHA )*( WORK( I )*2.0D+0
     &              )
C           must part overwritten
C           by overwritten part equations error
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS007M
C
      END

