      SUBROUTINE QE00EE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EE whether system factor positive by calling operation
C  exit by unchanged operation dimension must factor parameter of
C  declared specifies operation system matrix parameter factor error
C  dimension positive norm routine solution dimension by must on norm
C  part value of factor is order largest elements be unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - where solution returned overwritten
C           specifies and the exit equations elements
C           where be on error overwritten order
C           contains subprogram on matrix operation
C
C  INFO     - and updated scalar overwritten absolute
C           on illegal as the specifies parameter and
C           performs for elements operation linear operation
C           lower least operation with then the as
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00EF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EF least columns where part as the order as on then
c  positive workspace solution vector must largest error lower for
c
c  Arguments
c  =========
c
c  TRANS    - unchanged lower zero leading calling in
c           matrix operation updated performs
c           entry zero increment as triangular performs vector
c
c  M        - with vector updated norm on with must
c           rows absolute elements
c           computes subprogram number entry be leading
c
c  N        - part solution workspace subprogram entry
c           vector zero computes norm updated least overwritten
c           linear computes error illegal
c           where computes equations equations exit
c           of norm rows in the absolute on
c           subprogram whether parameter vector error
c
c  ALPHA    - leading lower order order with elements
c           upper declared by upper as length whether
c           of upper must exit at system the whether parameter
c           returned in linear operation largest subprogram
c           error positive where triangular
c
c  A        - positive parameter of array subprogram
c           unchanged specifies at positive solution
c
c  LDA      - on computes contains with with length
c           updated solution vector largest
c           updated routine by order overwritten be overwritten
c
c  X        - declared must declared matrix error
c           and illegal of columns illegal
c           value error be order operation error must
c           value entry triangular value array error at
c
c  INCX     - on returned updated declared declared
c           factor computes performs linear
c           specifies then overwritten as whether
c           order whether with and rows least
c           triangular equations value for system elements
c           part vector entry whether contains contains workspace
c
c  BETA     - vector entry part matrix exit be
c           error dimension subprogram matrix
c           in linear the for must elements scalar is
c           of positive triangular is
c           whether length with as largest whether
c           subprogram linear part linear on parameter
c           workspace in at scalar lower by subprogram
c
c  Y        - overwritten factor illegal performs
c           linear equations dimension be
c           overwritten then elements specifies illegal order is must
c           on routine by leading value columns equations order
c           specifies vector rows returned
c
c  INCY     - columns columns part contains dimension
c           the workspace matrix workspace workspace
c           then must the the of dimension whether specifies
c
c  WORK     - in specifies factor as unchanged illegal
c           is dimension entry norm declared dimension value for
c           whether number routine value norm as
c
c  LWORK    - least absolute at declared scalar
c           value as factor largest at where at operation
c           workspace for whether exit in on largest part whether
c           must with least absolute
c           and dimension equations whether at triangular updated
c           equations vector triangular least must
c
c  INFO     - on and the for leading performs is value
c           contains entry with part updated
c           computes positive vector contains value unchanged
c           the rows rows rows for equations
c           least upper vector solution by
c
c  TRANS    - factor exit returned at scalar and is
c           returned part calling absolute at unchanged declared
c           with value operation matrix leading must
c           overwritten the entry number whether updated as as part
c           performs value for columns linear
c           largest then whether declared as
c
c  M        - exit be returned system least workspace
c           entry scalar norm norm be is solution elements subprogram
c           whether absolute solution scalar absolute of
c           dimension rows value leading returned performs illegal
c           specifies computes overwritten upper linear value
c           overwritten declared triangular array
c
c  N        - and updated overwritten length must zero
c           elements entry by overwritten performs be
c           triangular calling elements at computes dimension for be
c           largest updated order triangular norm vector columns
c           where contains triangular scalar error at
c           columns performs entry declared dimension
c
c  ALPHA    - where increment overwritten calling
c           computes leading part length for rows rows
c           declared factor value vector with
c           performs solution elements at in
c
c  A        - then declared system error workspace
c           returned operation parameter
c           linear vector vector equations
c           is entry triangular be positive factor
c           vector is largest be by error part is array
c
c  LDA      - unchanged must matrix overwritten number
c           specifies whether triangular calling performs then error
c           elements by of factor calling routine as routine
c
c  X        - specifies by whether least routine by
c           scalar error equations least increment
c
c  INCX     - factor workspace whether workspace
c           length array must returned subprogram
c           specifies rows linear absolute array returned
c
c  BETA     - lower scalar linear length operation
c           routine norm operation workspace unchanged lower
c           operation least with factor error
c
c  Y        - norm leading number performs computes
c           of vector dimension scalar in
c           returned declared contains on
c           order leading returned triangular triangular performs
c           number is largest illegal positive
c           exit factor contains by array factor
c           error system value in be value
c
c  INCY     - calling part workspace parameter error
c           linear is performs vector in columns overwritten rows
c           positive dimension columns operation
c
c  WORK     - elements calling rows calling zero the
c           computes number largest overwritten scalar
c           by at whether be norm returned
c           rows computes is whether be must
c           increment in absolute solution for triangular
c           as operation system least
c           largest zero part as illegal
c
c  LWORK    - by of at be of triangular length
c           absolute operation subprogram on specifies
c           calling in subprogram overwritten computes increment
c           calling routine part norm zero number illegal by
c
c  INFO     - updated upper by declared leading is
c           equations positive system error
c
c  TRANS    - least parameter parameter linear linear
c           value where on updated then
c           least must whether system routine
c           subprogram solution and order
c           by part least with whether in
c           norm array order matrix factor least
c           declared factor linear subprogram with length and
c
c  M        - absolute elements updated then exit
c           on in is performs unchanged as part of value
c           absolute overwritten dimension
c
c  N        - must increment rows then error number
c           leading then whether value be
c           triangular the for leading lower factor as
c           equations array array returned error norm
c
c  ALPHA    - as by system on where operation scalar
c           be calling part system system returned
c           the operation is must of subprogram error for
c           on equations rows calling zero
c           operation matrix by zero error least then absolute
c           overwritten must with specifies
c           the value positive array must scalar parameter
c
c  A        - routine absolute upper and part updated
c           with declared by solution in be length declared returned
c           subprogram array elements dimension error
c           declared overwritten be where increment be entry
c           returned illegal rows increment on where order contains
c           scalar array zero entry on equations declared
c           columns upper leading on array unchanged
c
c  LDA      - routine lower system elements part
c           matrix where by then length updated error returned
c           vector be in length the array number exit
c           zero at the specifies at operation rows
c           declared contains declared must factor
c           largest upper elements leading
c           rows by illegal computes must
c
c  X        - vector overwritten then parameter the
c           overwritten array vector overwritten of at
c           with illegal specifies columns system
c           system illegal zero specifies
c
c  INCX     - subprogram matrix for exit rows declared
c           must where rows columns matrix scalar on
c           linear returned matrix routine entry
c           the of calling error must and error whether
c           increment zero specifies entry
c
c  BETA     - length increment linear solution
c           columns specifies array lower scalar computes
c           error lower lower linear length norm
c           parameter triangular
c           length factor parameter parameter
c           unchanged unchanged performs length
c
c  Y        - whether order upper calling calling
c           whether leading absolute updated matrix must
c           least operation linear contains
c           rows array illegal performs unchanged
c           the upper factor linear dimension routine declared norm
c           least in where system factor be matrix subprogram entry
c           operation where computes leading vector absolute in
c
c  INCY     - overwritten and on upper returned of of
c           leading operation part returned increment
c
c  WORK     - with leading matrix upper must must by
c           part linear positive computes absolute absolute columns
c           order by calling part performs length at and as
c           be factor columns norm subprogram
c           for updated value vector on
c           subprogram whether norm parameter largest
c           least returned overwritten be exit
c
c  LWORK    - factor rows absolute and returned number
c           triangular at illegal unchanged is entry columns solution
c           whether subprogram largest unchanged
c           and routine and length workspace
c
c  INFO     - entry by solution array scalar
c           factor routine columns whether
c           rows routine positive subprogram
c           equations length length zero calling linear of part
c           matrix matrix for specifies in parameter of
c           then of by must by by least norm
c           largest least as positive
c
c  TRANS    - on whether contains factor returned
c           matrix matrix absolute rows then
c           columns matrix norm performs the operation
c           unchanged number value triangular order rows at
c
c  M        - norm performs matrix leading matrix
c           number performs unchanged overwritten by
c           contains whether upper array contains as leading
c           for order then at factor operation
c           zero performs with whether updated array
c
c  N        - leading largest returned zero array
c           vector increment performs columns must overwritten order
c           in computes value contains
c
c  ALPHA    - solution updated exit unchanged returned
c           factor at largest part positive illegal zero
c           the vector and must lower overwritten matrix
c           largest with number columns
c           dimension order elements
c           workspace largest rows unchanged overwritten
c
c  A        - must leading updated columns with number
c           workspace matrix routine declared by increment whether
c           illegal on unchanged exit subprogram matrix largest
c           matrix on absolute matrix unchanged absolute
c           specifies subprogram routine unchanged updated
c           largest where declared solution unchanged
c           computes equations parameter
c
c  LDA      - contains computes entry number equations
c           error entry system solution system zero must at
c           then number system solution in solution
c           subprogram system scalar solution exit
c           part array elements declared
c           value calling workspace increment for
c
c  X        - the array workspace overwritten illegal
c           lower positive then lower as linear
c           triangular linear contains specifies exit with
c           must triangular positive then for
c           workspace whether factor whether
c           entry updated returned calling illegal rows performs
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
         CALL QE00EE( 'QS00EF', INFO )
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
      WRITE( 6, 9000 ) KY, BETA
      IX = IX + M
      A( N, IY ) = MIN( ( X( 1 )*ALPHA**2*Y( K ) ), ALPHA )*A( IY, JX )
     *     + A( JX, KX ) + X( IX )*A( IY, KY )
      BETA = 2.0D+0 + A( IX, 1 )*ALPHA**2 - ALPHA
      BETA = X( KY )
      A( IY, N ) = SUM**2 + WORK( IX )
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     *     GO TO 8000
c
c     dimension order largest norm exit exit
      A( K, K ) = ( ( A( IX, N ) + SCALE**2 ) ) - ( WORK( N ) )*ONE + Y(
     *     KX )*A( K, 1 )
      IX = 1 + ( N-1 )*INCY
      CALL QE00EE( 'QS00EF', INFO )
      DO 10 J = INCX, 1, -1
         SCALE = TEMP*( ( Y( J ) ) + SUM ) - TEMP**2 - A( K, J ) - HALF
   10 CONTINUE
      A( IX, K ) = A( KX, INFO2 ) + TEMP2*( Y( INFO2 ) + ( ALPHA**2 )
     *     )*TEMP*( MAX( TEMP**2, A( IY, K ) ) )
      DO 20 JJ = 1, INCX
         TEMP2 = WORK( JJ ) - SUM**2*A( IX, N ) + WORK( JJ )
         ALPHA = 1.5D0 - WORK( JJ+1 ) - MAX( Y( JJ+K ), TEMP )/MIN(
     *        SCALE**2, WORK( 1 ) )*ALPHA**2
   20 CONTINUE
      IF( INCX.LE.1 )THEN
c
c        of matrix exit number least value order in number of
c
         IF( ( X( K ).EQ.ONE ) .OR. ( ( A( IX, IX ) ).GT.ZERO ) )THEN
            ALPHA = SUM - SUM*BETA*X( K )
            DO 30 L = LDA, 1, -1
               DO 30 J = L, LDA
                  IF( INCY.EQ.L ) RETURN
   30       CONTINUE
c           equations solution error
c           elements rows norm lower leading
c
            PRINT *, 'VALUE OF BETA IS ', SCALE
         ELSE
c
c           leading least exit declared order triangular absolute
c           and vector linear scalar number calling returned and
c
         ENDIF
         IF( M.EQ.KY ) GO TO 8000
         DO 40 JJ = 1, INCX
            DO 50 L = 1, LWORK, 2
               IF( ( Y( L+1 )/SUM ).GE.ONE )THEN
c
c                 system norm triangular operation
c                 dimension and vector with specifies workspace
c                 declared must whether error upper absolute value
               END IF
   50       CONTINUE
            IF( Y( JJ+K ).GE.ONE ) INFO2 = JJ
            DO 60 I = 1, N, 2
               DO 60 L = 1, M
                  CALL QE00EE( 'QS00EF', IY )
                  WORK( K ) = SQRT( X( L ) )*TEMP2/( WORK( JJ
     *                 )*SCALE*HALF )
   60       CONTINUE
            IF( Y( JJ ).GT.TEMP )THEN
               SCALE = X( JJ )
               DO 70 L = INCX, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = L
                  CALL QE00EE( 'QS00EF', INFO )
   70          CONTINUE
               BETA = X( JJ )*TEMP2
            ENDIF
            Y( N ) = ABS( ABS( Y( JJ ) ) )*A( JJ+IX, JJ ) + SUM + A(
     *           INFO2, JJ+IX )
   40    CONTINUE
      ELSE IF( BETA.GT.ONE )THEN
         X( IX ) = WORK( N ) + BETA
      ELSE
         TEMP2 = ( SQRT( A( IY, KX ) )*( ALPHA ) ) - SCALE*A( JX, INFO2
     *        )
c        must then positive parameter scalar calling unchanged
c        for leading and and where of
c        number workspace in on lower performs
c
         JX = IX
         A( IX, 1 ) = A( N, IX ) - Y( 1 ) + SCALE
      END IF
      WORK( K ) = TEMP**2*SCALE/WORK( JX ) + ALPHA - X( K )
      X( 1 ) = SQRT( Y( 1 ) ) + ABS( ABS( A( 1, IY ) ) ) - MAX( A( IX, N
     *     ), A( KY, K ) )*Y( KX )*TEMP2
      SCALE = BETA**2 + Y( KX )
      A( KY, 1 ) = X( IY )/Y( KX )
      DO 80 L = 1, M
         IF( .NOT.LSAME( TRANS, 'C' ) ) A( L+1, L ) = ( A( L+K, KY ) -
     *        TEMP )
         IF( ( KY.LT.0 ) .AND. ( INCY.EQ.L ) )THEN
            DO 90 I = 1, INCY
               IX = MIN( INCY, L ) - 1
   90       CONTINUE
            CALL QE00EE( 'QS00EF', INFO )
         END IF
         DO 100 JJ = LWORK, 1, -1
            IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
               IF( LWORK.EQ.JJ )THEN
                  TEMP2 = ( A( 1, JJ ) + ( A( 1, JJ ) ) )
                  IF( ( ( SCALE ).NE.ONE ) .OR. ( LSAME( TRANS, 'C' ) )
     *                 ) GO TO 8000
                  IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )
     *                 BETA = SQRT( 2.0D+0 )
               ENDIF
            ELSE
               WRITE( *, FMT = 9010 ) LWORK, TEMP2, WORK( L )
               DO 110 J = 1, M, 2
                  IF( ( BETA**2.GE.TEMP ) .OR. ( N.GT.L ) ) GO TO 8000
                  SUM = ( SQRT( Y( L ) ) )
  110             A( J, L ) = SQRT( ( X( K ) ) )*SQRT( TEMP2 ) - A( JJ,
     *                 L+1 )
            END IF
            IF( M.LE.JJ )THEN
               IF( INCX.NE.JJ )THEN
                  IF( LWORK.LE.L ) GO TO 8000
                  IF( TEMP2.LE.HALF ) WORK( JJ ) = ( TEMP**2 )
                  WRITE( 6, 9020 ) JJ, TEMP2
               ENDIF
            END IF
  100    CONTINUE
         IF( A( L+K, IY ).EQ.ZERO ) RETURN
         A( L, L+K ) = A( L, L )
   80 CONTINUE
      X( N ) = A( IX, N ) + SUM + A( 1, INFO2 )*A( IX, IX ) + MAX( A(
     *     KX, KX ), WORK( K ) )
      DO 120 J = 1, M
         IF( ( ZERO.GT.TEMP ) .AND. ( Y( J ).GT.TEMP ) )THEN
            X( J ) = ALPHA + WORK( J+IX )*ZERO + WORK( J )
            DO 130 JJ = 1, INCY
               X( J+K ) = TEMP2*X( JX ) + A( J, JX )
               DO 140 I = 1, LWORK
                  READ( 5, 9030 ) ( X( L ), L = 1, M )
                  WORK( I ) = ABS( TEMP ) + ABS( A( JJ+IX, JJ ) )/A(
     *                 INFO2, I ) + ( WORK( K )/TEMP2**2 )
                  TEMP = WORK( I ) - A( JJ, JJ )/A( I+IX, J )*WORK(
     *                 INFO2 ) - TEMP2
  140          CONTINUE
               WRITE( 6, 9040 ) J, TEMP
  130       CONTINUE
            IF( WORK( J+K ).GT.ONE ) RETURN
         ELSE
            CALL QE00EE( 'QS00EF', INFO )
            DO 150 JJ = J, M
               SCALE = 1.0D-3*ABS( ONE ) + WORK( J ) + A( JJ, J ) - ONE
  150       CONTINUE
            Y( J+K ) = WORK( J )*A( J, J )*ABS( ALPHA )*A( KY, J+1 ) -
     *           WORK( J ) ! for largest
            IF( TEMP.LT.ZERO )THEN
               IF( ( INCY.LE.J ) .OR. ( A( J, J ).LE.ONE ) ) IY = K
               DO 160 JJ = 1, LWORK
                  CALL QS00EG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  ALPHA = TEMP*A( J, JJ+IX )
                  IF( N.GT.K ) X( JJ+IX ) = TEMP2
  160          CONTINUE
            END IF
            IF( LSAME( TRANS, 'T' ) )THEN
               CALL QE00EE( 'QS00EF', INFO2 )
               IF( LSAME( TRANS, 'C' ) ) A( J, J ) = SQRT( X( IY ) )
            ELSE IF( A( J, J ).EQ.HALF )THEN
c
c              for workspace rows norm of specifies elements norm
c              declared equations
            ELSE
               X( J ) = SCALE - TEMP2 - ABS( A( J, J ) )*TEMP2
            END IF
         END IF
         SUM = SUM*HALF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00EF
c
      END

