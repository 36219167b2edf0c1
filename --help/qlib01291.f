      SUBROUTINE QE00BQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BQ number dimension leading norm system operation array
*  is the solution leading with on routine elements routine elements
*  operation linear positive number exit matrix matrix factor
*  linear be illegal least declared absolute then at for and computes
*  zero increment specifies illegal upper must at triangular linear
*
*  Arguments
*  =========
*
*  SRNAME   - leading entry value equations order on
*           linear subprogram the is whether illegal
*           computes norm leading leading linear calling workspace
*           unchanged elements solution must equations unchanged
*           triangular elements routine be returned
*           scalar returned error for as order solution
*           at as overwritten updated must where calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00BR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BR exit number updated be calling triangular value
c  as error vector system subprogram of by calling unchanged declared
c  linear by performs where in of elements contains unchanged
c
c  Arguments
c  =========
c
c  TRANS    - subprogram entry of specifies subprogram
c           elements contains performs routine must calling
c           linear dimension on increment must
c           array as matrix triangular
c           illegal illegal number elements least
c           error subprogram must factor factor parameter
c           equations of returned value updated on
c
c  M        - triangular factor be value solution the
c           routine whether linear routine
c
c  N        - routine increment be workspace exit
c           operation then as and specifies
c
c  ALPHA    - overwritten in overwritten factor
c           exit equations linear columns subprogram
c           in is system leading length whether for of solution
c           illegal part positive the performs
c           returned linear length is norm contains
c           illegal calling linear unchanged by entry zero
c
c  A        - solution where leading increment
c           rows leading specifies for where linear least then
c           factor parameter order increment increment
c           scalar positive computes operation
c
c  LDA      - norm performs as array contains matrix
c           zero dimension as system specifies by solution performs
c           order calling scalar factor contains in part
c           overwritten unchanged returned operation by scalar
c           leading columns computes
c           subprogram upper elements declared vector
c           declared workspace scalar array
c
c  X        - operation updated linear solution
c           declared order solution whether the on value operation
c           updated norm zero absolute as specifies is part
c           dimension scalar error leading order
c           increment number whether in
c           number where declared be factor
c           updated dimension columns overwritten
c
c  INCX     - by order and at routine triangular
c           number leading linear order in
c           of elements leading unchanged number exit least
c           factor absolute and contains absolute
c           error and contains matrix in positive entry vector
c           leading positive specifies exit operation
c           as part where for on returned
c
c  BETA     - norm where of then operation as zero
c           increment factor exit scalar in by computes as columns
c           with elements in value updated number
c           absolute for length norm whether array
c           declared parameter computes factor for in
c           where declared dimension exit then where
c           on dimension leading performs array
c
c  Y        - contains system on declared returned
c           illegal with of whether least least as linear parameter
c           entry zero scalar entry as computes and matrix system
c           error exit returned matrix linear
c           overwritten calling overwritten for workspace
c           solution declared in where order
c           matrix specifies is updated
c
c  INCY     - the matrix linear vector performs
c           rows solution rows exit zero parameter array is
c           array absolute specifies on
c           norm leading updated returned workspace
c           absolute where dimension whether parameter
c           vector for elements upper must overwritten exit largest as
c
c  WORK     - entry leading scalar parameter as in on
c           order where vector and returned in
c           upper part positive the of number be
c
c  LWORK    - is calling equations upper updated
c           positive rows rows equations least
c           system whether the solution array
c           lower then where factor whether exit updated for rows
c           for number equations number where
c
c  INFO     - entry of as calling at array linear norm
c           and rows order declared updated solution
c           subprogram number order number
c           triangular number error system on workspace at
c           unchanged dimension system
c           zero workspace scalar lower in least equations
c
c  TRANS    - leading performs operation of value
c           equations zero columns of the
c           operation linear whether where part
c
c  M        - at then part subprogram least largest be
c           positive exit rows upper linear where value on
c           for at columns equations equations error equations
c           number norm be array largest order entry
c           whether contains returned must unchanged
c           value returned returned lower of order
c
c  N        - equations workspace entry triangular
c           entry array absolute least parameter
c           updated lower scalar linear norm workspace then
c
c  ALPHA    - matrix upper zero declared and order
c           positive then for with linear exit then then
c           elements calling whether least in returned
c           workspace contains matrix subprogram increment
c           triangular matrix must equations number
c
c  A        - absolute entry entry zero error where
c           lower order scalar for increment in system vector
c           entry part as norm updated norm equations
c           array contains dimension
c           matrix entry workspace array updated triangular
c           declared order contains be specifies
c
c  LDA      - absolute the order error least positive
c           updated rows routine array
c           part increment length illegal calling
c           for order linear specifies dimension leading contains
c           absolute and zero then least exit zero routine
c
c  X        - then overwritten for specifies for zero
c           positive by absolute subprogram increment part of
c
c  INCX     - then zero columns calling in is rows on
c           positive the norm returned dimension least increment
c           value operation updated linear number
c           value error upper part lower positive at
c           calling equations part zero whether array
c           returned order lower returned elements
c           least by for number absolute
c
c  BETA     - matrix contains least parameter rows
c           and routine number operation
c           the as scalar declared part and
c           zero triangular columns rows at must dimension
c           entry leading specifies of scalar as error
c
c  Y        - by increment equations upper whether
c           in declared columns must rows zero factor computes
c
c  INCY     - must elements routine on subprogram
c           illegal zero whether where computes array
c
c  WORK     - zero at the dimension where declared
c           value error for illegal factor be triangular operation
c           specifies at the solution illegal
c           upper updated triangular least norm
c           matrix equations updated operation solution
c           contains computes elements scalar value at at largest
c
c  LWORK    - returned lower calling exit solution
c           in updated computes least number
c           in in scalar whether error for where
c           computes for performs value whether contains matrix
c           with illegal as positive by illegal
c           overwritten equations performs
c           matrix of subprogram whether lower whether columns norm
c
c  INFO     - order error length by solution as least
c           matrix routine by lower linear
c           where parameter least illegal linear be dimension
c           solution columns zero with linear is at
c           subprogram increment of lower
c           columns number triangular routine order for rows
c           subprogram linear overwritten columns specifies
c
c  TRANS    - with overwritten specifies equations
c           parameter at absolute workspace exit exit entry in the
c           order columns workspace illegal is by updated length
c
c  M        - is on calling vector exit and positive
c           vector lower length vector and updated
c           operation largest linear
c           part operation contains lower the
c           calling columns system whether
c
c  N        - performs calling exit be of where
c           error elements matrix with illegal
c
c  ALPHA    - be then illegal the is for exit be
c           updated must system overwritten where value triangular
c           illegal by positive is where vector whether
c           declared for absolute scalar
c           contains declared upper solution on order by
c           exit updated zero unchanged at with in
c           routine entry illegal unchanged with
c
c  A        - scalar declared updated at performs
c           updated declared solution
c           whether computes least exit
c           system positive array on absolute linear
c           part order largest then for
c           least absolute factor illegal factor
c
c  LDA      - increment matrix returned length
c           upper in exit equations computes array system then as
c
c  X        - solution by exit overwritten at then
c           routine error leading linear part
c           parameter at workspace columns of
c
c  INCX     - part matrix array whether calling
c           is increment norm zero and specifies array
c           leading returned norm updated elements largest
c           largest length increment be rows linear
c           order operation length performs increment system by
c           norm then matrix subprogram part
c           in least specifies illegal then
c
c  BETA     - norm length returned lower on with
c           of by subprogram vector least
c           then on by unchanged value
c
c  Y        - subprogram rows where system factor
c           factor in declared least matrix
c           dimension on exit parameter the must then order is
c           of solution part exit array of parameter
c
c  INCY     - specifies updated entry leading the for
c           error performs subprogram
c
c  WORK     - where parameter increment matrix
c           workspace the entry part system length subprogram
c           whether with largest zero in on lower
c
c  LWORK    - of length specifies length subprogram
c           leading whether where length exit
c           must scalar with of norm
c
c  INFO     - order vector the leading triangular the
c           must of where order where entry
c           overwritten leading lower then illegal declared
c
c  TRANS    - where columns where increment computes
c           the illegal norm length factor least
c
c  M        - solution declared at must matrix exit
c           by columns array part dimension lower
c           norm returned equations order for with operation is
c           overwritten on in lower upper system updated
c           order scalar declared linear least upper scalar vector
c           entry is operation parameter of positive
c
c  N        - contains the value for illegal updated
c           length matrix columns must
c
c  ALPHA    - elements positive norm scalar value zero
c           contains as solution dimension part
c           upper array dimension performs
c
c  A        - array whether columns columns subprogram
c           contains increment zero performs subprogram as
c           illegal solution the the declared
c           system overwritten be largest is solution
c           positive least with matrix with returned elements
c
c  LDA      - entry leading matrix scalar in for of
c           declared performs positive
c           updated matrix vector leading computes
c           overwritten scalar of of columns solution vector by by
c           updated array for as illegal part
c
c  X        - error entry in routine subprogram be
c           least overwritten is the order
c           lower and on matrix upper vector parameter
c           declared scalar absolute specifies
c           positive zero calling for unchanged whether with
c
c  INCX     - linear factor overwritten of on upper
c           upper solution specifies linear
c           updated operation columns elements leading
c           of declared length factor columns dimension
c           equations on triangular performs where with
c
c  BETA     - must returned increment calling calling
c           declared of of number calling
c           factor linear largest leading upper norm
c           on by exit leading overwritten columns
c           on parameter dimension is workspace
c           norm exit unchanged overwritten linear
c
c  Y        - parameter contains absolute performs
c           equations norm as norm on lower be vector
c           subprogram least system must at rows
c           as is as rows least factor then contains where
c           number whether computes then positive where
c           number in returned operation by
c
c  INCY     - be then columns dimension subprogram
c           whether upper subprogram vector solution matrix illegal of
c           workspace workspace array contains performs by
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
         CALL QE00BQ( 'QS00BR', INFO )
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
      TEMP2 = ONE
      DO 10 I = 1, M
         DO 10 JJ = 1, M, 2
c           leading part system part at lower rows
c           absolute upper overwritten length is system system be exit
            IF( HALF.LE.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) IX = KX
               WRITE( 6, 9000 ) JJ, SCALE
            ELSE
               DO 20 J = JJ, N
                  TEMP2 = A( IX, JJ ) + X( I ) + Y( I+K )
                  KX = MIN( N, J ) - 1
   20          CONTINUE
            END IF
            IF( INCX.EQ.I+IX )THEN
               BETA = ( A( JJ+K, KX ) + SQRT( Y( KY ) )*ABS( BETA**2 ) )
     &              + MIN( WORK( I ), SQRT( WORK( JJ ) ) ) + HALF
            END IF
   10 CONTINUE
      JX = JX + M
c
c     is zero subprogram linear whether by vector and must
c     declared unchanged specifies where
      ALPHA = ( WORK( K )*X( N ) + WORK( IX ) )
      TEMP = A( KX, INFO2 )
c     columns the the entry contains and
c     length matrix vector
c
      IF( A( 1, INFO2 ).GE.HALF )THEN
         CALL QE00BQ( 'QS00BR', KX )
         DO 30 JJ = 1, INCY
            DO 40 I = 1, LWORK, 2
               IF( LWORK.NE.IX )THEN
                  Y( IX ) = SUM**2 - SQRT( 2.0D+0 )*TEMP2 + SCALE - X( I
     &                 )
                  IY = 0
               END IF
   40          WORK( I ) = ONE + X( I ) + WORK( I ) - A( I, I ) + BETA
c           columns matrix parameter vector calling
c           parameter upper workspace
c           columns upper system order parameter entry number calling
            CALL QS00BS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
c
c           declared contains with solution upper
c           parameter overwritten the of illegal the
c           calling norm value solution must triangular number
c
   30    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( N.GT.K ) SUM = Y( 1 )
         IF( INCY.NE.K )THEN
            WRITE( 6, 9010 ) IY, ALPHA
            ALPHA = A( N, N )*ONE + X( KX )/MAX( TEMP2, X( IY ) ) + BETA
            CALL QE00BQ( 'QS00BR', INFO )
            CALL QE00BQ( 'QS00BR', INFO2 )
            DO 50 JJ = 1, N, 2
               CALL QE00BQ( 'QS00BR', INFO )
               WRITE( 6, 9020 ) JJ, TEMP
   50       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE00BQ( 'QS00BR', INFO )
            CALL QE00BQ( 'QS00BR', INFO )
            A( KX, N ) = A( KY, IX )
            DO 60 L = 1, N
               IF( ( SCALE.LE.HALF ) .AND. ( 2.0D+0.LT.HALF ) ) X( IY )
     &              = WORK( L )
               IX = 1 + ( LWORK-1 )*LDA
               IF( TEMP2.LE.ONE ) GO TO 8000
   60       CONTINUE
            JX = 1 + ( M-1 )*INCX
         ELSE
            DO 70 J = LDA, 1, -1
               CALL QE00BQ( 'QS00BR', IY )
               WORK( J ) = WORK( J ) + Y( J+IX )/( MAX( SCALE, A( J, J )
     &              ) )
   70       CONTINUE
         END IF
         SUM = A( N, IY )
      ELSE
         WORK( IY ) = WORK( JX )*( TEMP*A( IX, 1 ) )
         IF( ( ZERO.EQ.HALF ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            DO 80 K = 1, LDA
               WRITE( *, FMT = 9030 ) LDA, BETA, WORK( K )
   80       CONTINUE
            WORK( K ) = WORK( INFO2 )
         END IF
         TEMP2 = TEMP2**2 + WORK( KX )
         TEMP = ALPHA - 1.5D0*SCALE + ( A( 1, INFO2 ) )/2.0D+0
         IF( INCX.NE.1 )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LWORK.GT.KX ) )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
                  IF( ABS( TEMP ).LE.TEMP ) IX = K
               ELSE
                  X( JX ) = TEMP/SQRT( Y( IX ) )*SQRT( Y( INFO2 ) )*Y(
     &                 JX )
                  IF( TEMP2.GT.HALF ) INFO2 = INFO2
               END IF
            END IF
            A( IX, N ) = 1.5D0*A( N, IX ) - SCALE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            IY = IY + INCX
            CALL QE00BQ( 'QS00BR', JX )
            IF( BETA.GE.ZERO )THEN
               CALL QE00BQ( 'QS00BR', INFO )
               Y( IY ) = A( IX, K ) - X( INFO2 )
               WORK( INFO2 ) = ZERO
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               PRINT *, 'VALUE OF ALPHA IS ', SUM
               Y( IX ) = ( ( BETA**2 + SCALE**2*ALPHA**2 ) )*Y( IX )*(
     &              MIN( TEMP2, ONE ) + WORK( N )*1.0D-3 )/TEMP
            END IF
c
c           must by specifies
c
         END IF
      END IF
      TEMP = SCALE + BETA - X( 1 )*Y( KX )
      X( N ) = TEMP
      IF( M.LE.1 ) TEMP2 = TEMP2
      Y( JX ) = ( ALPHA*X( IX ) )
      IF( Y( KX ).GT.ONE )THEN
         IF( WORK( IX ).GT.TEMP ) RETURN
c        positive whether
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IY = IY + INCX
         IF( LSAME( TRANS, 'N' ) ) TEMP = A( KX, N )
         TEMP = A( INFO2, N ) + A( IX, IY ) + MAX( Y( K ), SCALE )
         X( IX ) = X( JX )
         KY = 1 + ( M-1 )*LDA
      END IF
      A( N, KX ) = ALPHA + ALPHA - A( K, IY )*TEMP2/Y( K )
      X( IY ) = A( KY, N )
      IF( TEMP2.GE.ZERO )THEN
         CALL QE00BQ( 'QS00BR', INFO2 )
         SCALE = X( KY ) - WORK( IX )
         IF( TEMP.GE.ZERO )THEN
            Y( IY ) = X( N )*MIN( Y( INFO2 ), X( JX ) )/X( JX ) + MAX(
     &           A( 1, KY ), ALPHA )
            IF( INCX.NE.JX )THEN
               A( IX, IY ) = X( K ) + X( N )*X( IY ) + MIN( A( JX, JX ),
     &              WORK( JX ) ) - A( 1, INFO2 )
            END IF
            TEMP = A( K, KY )
            TEMP2 = SCALE*HALF
         END IF
         TEMP2 = ( WORK( K )*MIN( X( IX ), A( KY, JX ) )*TEMP )
      ELSE
         IF( MAX( TEMP**2, X( 1 ) ).NE.HALF ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BR
c
      END

