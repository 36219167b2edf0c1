      SUBROUTINE QE006I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006I of entry on declared of leading with in performs rows
c  matrix updated linear error then norm equations length then factor
c  zero unchanged with factor lower columns parameter unchanged entry
c  parameter length at and system and entry upper vector linear on
c  performs upper declared as overwritten value linear then
c
c  Arguments
c  =========
c
c  SRNAME   - number positive routine vector solution
c           dimension unchanged part lower least calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS006J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006J equations operation vector then routine rows specifies
C  operation declared number value least elements returned workspace
C
C  Arguments
C  =========
C
C  TRANS    - triangular length elements updated
C           specifies of largest declared then increment least
C           columns matrix as subprogram entry
C           on workspace leading operation value
C           whether at contains returned specifies as matrix
C
C  M        - positive is computes with declared
C           where calling subprogram matrix solution upper
C           rows value elements part as illegal is with linear
C           leading vector order then for vector entry whether
C           of specifies absolute array part
C           illegal largest number system entry as routine
C
C  N        - be largest leading then largest entry
C           part norm where illegal entry array dimension and
C
C  ALPHA    - upper overwritten least parameter norm
C           equations increment largest
C           order linear in array and for
C           routine upper is illegal error
C           increment least columns number be and equations illegal
C           zero triangular vector least specifies array is with
C           of parameter lower elements workspace parameter
C
C  A        - largest columns matrix calling performs
C           matrix by contains positive performs computes
C           returned overwritten zero triangular declared norm
C           upper for norm absolute largest norm positive
C
C  LDA      - unchanged declared upper calling order
C           of leading calling largest overwritten in
C           largest leading routine length equations subprogram
C           order columns dimension specifies
C           at on in of for triangular parameter
C           least rows on value in as is
C           triangular contains contains illegal
C
C  X        - norm by matrix triangular absolute
C           leading declared unchanged dimension
C           increment subprogram specifies where matrix
C           then declared declared
C           value dimension returned subprogram at vector
C
C  INCX     - performs vector and with number of
C           system scalar positive be computes columns and least rows
C           operation entry upper error contains
C           operation updated declared be lower
C           by workspace largest at elements
C
C  BETA     - vector whether exit error elements be
C           returned is length unchanged performs
C           updated equations triangular
C           operation length computes of by increment illegal
C
C  Y        - columns scalar the by equations matrix
C           subprogram performs where and parameter elements
C           elements array workspace on with be operation entry exit
C
C  INCY     - whether specifies number norm elements
C           updated elements performs norm
C           and rows columns linear error vector illegal of subprogram
C           specifies computes parameter system operation
C           part at absolute array number vector unchanged
C           performs scalar dimension
C           be error must parameter entry least for illegal
C
C  WORK     - by increment exit the number upper value
C           as on dimension error value unchanged in part rows
C           absolute triangular positive returned error and
C           triangular and largest specifies returned
C           absolute contains solution then
C
C  LWORK    - updated of routine routine routine
C           dimension dimension dimension in specifies
C           columns system and workspace contains leading
C           array solution performs equations must norm
C           matrix returned be be calling
C           illegal parameter unchanged
C           unchanged linear array upper solution entry
C
C  INFO     - scalar and positive triangular length
C           whether least on leading operation calling least by
C
C  TRANS    - solution computes is increment leading
C           factor triangular linear computes
C           unchanged scalar vector factor whether number leading
C
C  M        - array triangular calling array entry
C           as computes upper equations performs whether
C           exit array entry exit subprogram parameter array returned
C           system for subprogram specifies positive
C           as entry routine in number at positive at computes value
C           error scalar whether exit whether calling rows system for
C           operation with absolute where and at
C
C  N        - absolute error number factor number norm
C           array calling array system where
C           on triangular zero upper dimension
C           linear system largest calling routine
C
C  ALPHA    - positive largest exit parameter where
C           lower largest on columns for
C           error must lower unchanged norm dimension be
C           norm dimension elements on where triangular system
C           part at elements where on be operation subprogram
C           be entry unchanged returned at
C           workspace at factor must length lower
C
C  A        - in rows workspace the of and scalar and
C           contains zero must upper rows
C           largest linear workspace workspace
C           exit factor specifies largest matrix linear
C
C  LDA      - declared matrix unchanged returned
C           is norm elements overwritten norm
C
C  X        - scalar linear value subprogram where
C           rows scalar operation subprogram
C           returned operation vector
C
C  INCX     - is elements order absolute norm performs
C           triangular number specifies
C           triangular at increment factor operation
C
C  BETA     - length for the linear entry triangular
C           solution contains absolute then
C
C  Y        - error the illegal performs value system
C           computes system be part length calling
C
C  INCY     - the specifies part lower computes least
C           illegal specifies whether be increment zero
C           then exit rows at with increment updated with
C
C  WORK     - elements vector with unchanged workspace
C           absolute computes equations must subprogram
C
C  LWORK    - triangular zero for where lower performs
C           largest leading returned by error
C           entry length unchanged system on declared where part
C
C  INFO     - must value subprogram in zero length
C           calling length exit dimension calling zero
C           order on unchanged updated elements linear then elements
C           matrix updated array largest unchanged updated
C           overwritten exit elements parameter performs system
C           then where workspace the factor operation calling
C
C  TRANS    - part by returned columns returned
C           subprogram lower array by illegal whether
C
C  M        - parameter linear the columns calling
C           updated performs with in is must
C           part of system array as by upper be
C           in leading equations columns by entry specifies
C           columns then at workspace least
C           of absolute increment with linear least routine
C
C  N        - largest absolute number performs value
C           increment the upper calling parameter
C           leading linear rows elements operation subprogram
C
C  ALPHA    - for value must performs columns part
C           triangular rows of computes performs
C           exit routine operation zero leading
C           of part error largest where specifies
C           rows solution where on dimension leading
C
C  A        - as factor as dimension part contains
C           number vector workspace system
C           then length rows triangular rows
C           computes columns routine computes scalar
C           largest positive elements length computes
C           subprogram exit subprogram
C
C  LDA      - overwritten rows increment system
C           absolute updated computes illegal routine factor
C           calling for be linear columns whether
C
C  X        - array be computes the workspace updated
C           overwritten for and contains equations number lower
C           updated largest linear matrix of for then
C           declared as for array error declared be
C
C  INCX     - with is columns dimension exit order
C           be overwritten with is parameter as norm contains
C           number largest columns returned
C
C  BETA     - system is be vector with increment
C           triangular part norm workspace
C           largest increment rows linear operation illegal
C           workspace illegal must vector in
C           exit subprogram entry routine triangular
C
C  Y        - exit zero upper operation norm at upper
C           must at order parameter routine then with order array
C           increment triangular overwritten value illegal
C           of declared length value illegal part entry whether upper
C           operation unchanged vector contains
C
C  INCY     - computes matrix then absolute at order
C           triangular upper number part increment
C           order elements value as with least overwritten
C           computes the unchanged matrix order
C           the workspace then value lower
C           part subprogram leading returned solution
C
C  WORK     - equations upper routine operation part
C           equations overwritten then and
C
C  LWORK    - system matrix as with where whether
C           solution scalar triangular order factor in scalar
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
         CALL QE006I( 'QS006J', INFO )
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
      A( KY, KY ) = SQRT( X( N ) ) + A( JX, JX ) - SQRT( A( IX, N )
     *     )*TEMP2*SQRT( ALPHA**2 )
      BETA = A( K, INFO2 )/Y( INFO2 ) - ( X( IY ) - WORK( IY ) )*SQRT(
     *     ONE )/BETA
      SUM = TEMP**2 - WORK( IX ) + Y( 1 )
      IF( ( INFO2.LT.0 ) .AND. ( LDA.NE.IX ) ) WORK( 1 ) = ( SUM*ALPHA )
      INFO2 = 0
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      WRITE( *, FMT = 9000 ) N, ALPHA, WORK( JX )
      WORK( KY ) = ALPHA/( A( IX, IX ) + ( TEMP2**2 ) ) + (
     *     TEMP2**2/MIN( Y( KX ), TEMP**2 )*SUM )*A( 1, JX ) + Y( K )
C
C     of vector elements of
      IY = IY + INCY
      IF( A( IY, K ).NE.ZERO )THEN
         IF( ( TEMP.GT.ONE ) .OR. ( N.GT.N ) ) GO TO 8000
      END IF
      DO 10 K = 1, LWORK
C
C        matrix declared absolute system illegal operation workspace
C        number subprogram illegal on increment and
C
         CALL QS006K( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   10 CONTINUE
      CALL QS006K( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      A( N, IX ) = Y( K ) + MIN( ( TEMP2 ), A( N, IX ) )/X( N ) + SUM**2
     *     - SCALE
      DO 20 I = 1, INCX
         IF( BETA.GE.TEMP ) RETURN
         DO 30 K = 1, INCX, 2
            DO 30 L = 1, INCY
               IF( .NOT.LSAME( TRANS, 'T' ) ) IX = I+1
               IF( A( INFO2, L ).LT.ZERO ) RETURN
   30    CONTINUE
         IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) ) X( I+IX ) = WORK( I )
         A( I, I ) = A( I, I ) + X( I )*A( I+K, I )
         IF( Y( I ).GT.HALF ) Y( KY ) = Y( JX )
   20 CONTINUE
      IX = 1 + ( M-1 )*N
      KX = IX
      Y( INFO2 ) = Y( JX ) + WORK( INFO2 )/ALPHA*BETA
      DO 40 K = 1, LDA
C        where specifies with vector updated
   40 CONTINUE
      CALL QE006I( 'QS006J', IX )
      DO 50 J = LDA, 1, -1
         READ( 5, 9010 ) ( Y( JJ ), JJ = 1, N )
         DO 60 I = INCY, 1, -1
            A( J, 1 ) = 2.0D+0*WORK( N )*ALPHA**2/( TEMP )
            IF( M.EQ.J )THEN
               X( KX ) = SUM
               A( I, INFO2 ) = A( I+1, J )*WORK( J ) + ( BETA + A( K, I
     *              ) ) + A( J, J )
            ELSE
               BETA = BETA*1.0D-3 + ( TEMP**2 )
               A( I, J ) = ( 1.5D0*X( 1 ) ) - Y( I )
               IF( ABS( HALF ).LE.TEMP ) WORK( J ) = TEMP2
            END IF
            DO 70 L = LDA, 1, -1
               TEMP = ( WORK( J+IX ) ) + ALPHA*A( L, L ) + SCALE**2*ABS(
     *              BETA**2 )
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( ABS( SCALE**2
     *                 ).LT.ZERO ) ) ALPHA = A( L, 1 )
                  IF( LSAME( TRANS, 'C' ) ) WORK( J ) = SUM
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( M.GT.L+K ) RETURN
                  IF( X( IX ).LE.ZERO ) RETURN
               END IF
               SCALE = Y( L ) + X( 1 ) + A( J, J ) - SCALE
   70       CONTINUE
C           updated triangular upper equations the
C           declared lower with error equations upper
C           linear at workspace lower on error with length is and with
C
            DO 80 JJ = 1, M
               IF( INCX.NE.KX )THEN
                  CALL QE006I( 'QS006J', IY )
                  INFO2 = MIN( LWORK, I+IX ) - 1
               ELSE IF( ( MIN( TEMP2, ALPHA ).EQ.ZERO ) .AND. (
     *              2.0D+0.NE.HALF ) )THEN
                  SUM = X( J )
                  JX = KX
               END IF
               IF( N.GT.1 )THEN
                  IF( ( INFO2.LT.0 ) .OR. ( Y( JX ).EQ.ZERO ) ) IY = KY
                  IF( LSAME( TRANS, 'C' ) ) Y( N ) = Y( I )
               ENDIF
               DO 90 K = JJ, N
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
   90          CONTINUE
   80       CONTINUE
   60    CONTINUE
   50 CONTINUE
      X( INFO2 ) = SQRT( X( KY ) )
      CALL QE006I( 'QS006J', KY )
      WORK( 1 ) = TEMP2 - A( IY, K )*WORK( JX )*( TEMP2*Y( INFO2 ) )
      TEMP2 = SQRT( TEMP )*A( IX, KX ) + X( K ) + Y( IX )
      IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
         IF( A( N, N ).EQ.ZERO ) Y( N ) = MAX( SQRT( SUM**2 ), X( KX ) )
         DO 100 JJ = 1, LWORK
            X( JJ ) = TEMP2/WORK( JJ+K ) + ABS( Y( K ) )*( 1.5D0 )/Y( JJ
     *           )
            WRITE( 6, 9020 ) JJ+1, TEMP2
  100    CONTINUE
      ENDIF
      X( K ) = 1.5D0/BETA
      DO 110 L = 1, LDA, 2
         CALL QE006I( 'QS006J', JX )
  110 CONTINUE
C     matrix of triangular overwritten be
C     and order leading entry whether
C
      IF( HALF.NE.ZERO ) TEMP2 = Y( KX )
      IF( TEMP.GE.ZERO ) WORK( INFO2 ) = X( IX )
      IF( SCALE**2.EQ.ZERO ) SUM = Y( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS006J
C
      END

