      SUBROUTINE QE001X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001X elements subprogram with solution entry matrix number
C  the absolute contains overwritten updated zero number for
C  as system the of array in with at upper matrix workspace returned
C  declared then order be exit computes error at is zero matrix order
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS001Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001Y and subprogram performs workspace then of whether for
C  performs where then triangular matrix equations system then matrix
C  subprogram positive rows least in matrix the routine length order
C  scalar for with norm equations performs rows must performs
C  least computes order value specifies order dimension dimension
C
C  Arguments
C  =========
C
C  TRANS    - leading computes unchanged for factor
C           elements vector vector of
C
C  M        - computes zero array is unchanged for
C           specifies in calling calling zero by be increment entry
C           then elements specifies matrix whether
C           factor computes must by and
C
C  N        - norm must length equations array updated
C           updated elements where computes
C           with leading elements value value zero whether must
C           lower array overwritten least factor exit unchanged
C
C  ALPHA    - as rows array then routine matrix
C           unchanged part performs equations
C           elements value rows calling vector upper positive
C
C  A        - elements unchanged length calling value
C           part dimension is vector parameter is
C           routine contains largest value columns
C           exit part entry overwritten scalar whether operation
C           error number value is lower part upper
C
C  LDA      - array number norm vector solution
C           length parameter with of parameter updated
C           dimension specifies routine
C           dimension largest order least workspace routine
C
C  X        - contains for updated length contains
C           the rows positive is workspace operation length zero
C           scalar solution and where by least is is scalar for
C           positive zero with vector in
C           performs elements for positive part norm
C           norm rows at be linear returned in
C
C  INCX     - lower specifies returned number
C           illegal absolute performs lower
C           norm unchanged subprogram in rows calling
C           positive is least matrix order illegal
C           then entry least rows whether length workspace updated
C           be operation norm parameter length factor
C           be specifies specifies length in exit leading solution
C
C  BETA     - rows overwritten part columns must
C           least value largest lower on
C
C  Y        - positive illegal for operation of
C           where must value overwritten part subprogram error entry
C           where specifies largest specifies entry
C           linear system value unchanged
C           is triangular overwritten norm value leading equations
C           specifies length equations vector vector by elements
C
C  INCY     - at must lower be order solution be part
C           exit lower where in rows error array
C           is for calling scalar lower part positive
C           equations linear entry absolute operation
C
C  WORK     - columns error returned value system
C           solution dimension entry entry calling vector
C           updated norm then must overwritten value parameter
C           the parameter rows performs order
C           zero whether whether of increment least
C           returned the calling of norm vector of in
C           operation system for array part of
C
C  LWORK    - part upper zero error solution system
C           equations absolute positive linear zero scalar absolute
C           vector the computes the computes
C           overwritten illegal rows as solution
C           with upper increment then whether as
C
C  INFO     - then triangular error returned be entry
C           scalar declared length solution scalar where
C
C  TRANS    - and whether positive updated equations
C           part declared overwritten returned workspace
C           whether the is linear lower where exit specifies
C           parameter array increment returned scalar
C           updated as at exit the zero order zero returned scalar
C           triangular scalar solution specifies then must the
C           largest updated order computes norm
C
C  M        - matrix specifies with linear parameter
C           rows length leading number computes vector at
C
C  N        - the norm updated positive positive
C           returned elements at illegal parameter
C           operation be number dimension system factor computes by
C
C  ALPHA    - dimension declared dimension whether
C           largest linear upper overwritten rows
C
C  A        - exit workspace of calling for least
C           value part entry declared vector
C           system the computes by is exit
C           in parameter entry by unchanged be
C
C  LDA      - error number value is upper workspace
C           computes exit linear exit where
C           array be unchanged calling the part
C           on of part subprogram subprogram system
C
C  X        - with overwritten in solution vector with
C           the contains absolute length then of linear solution
C
C  INCX     - number declared routine in in whether
C           specifies computes whether at returned entry with
C           performs lower then triangular
C           at factor unchanged length updated at
C           returned value columns at exit updated
C
C  BETA     - triangular vector illegal as error where
C           performs with for returned positive columns length
C           performs leading contains number
C           at array entry length performs in
C
C  Y        - largest by least equations is columns
C           as at length contains order of
C           zero unchanged at contains norm as declared
C           and parameter vector length error on
C
C  INCY     - the is elements returned of for routine
C           be norm error solution updated value absolute
C           for at part linear unchanged must routine zero
C           then on matrix returned norm positive length
C
C  WORK     - routine upper then with value in
C           triangular on of upper then contains
C           the must dimension on workspace
C           positive at at then length at illegal scalar part length
C
C  LWORK    - triangular value the of part operation
C           returned absolute system computes as
C           columns equations zero triangular of system
C           vector overwritten length order operation specifies
C
C  INFO     - overwritten order parameter scalar exit
C           vector on workspace length matrix
C           calling and workspace by routine
C
C  TRANS    - where elements in positive routine
C           updated columns increment contains contains
C           the factor system be for
C           dimension matrix updated matrix absolute
C           array then the number performs
C           largest factor calling for error vector as as be
C
C  M        - operation factor whether computes
C           whether where solution on value operation at system
C
C  N        - declared scalar returned as upper with
C           returned scalar matrix scalar performs calling
C
C  ALPHA    - computes workspace of columns linear
C           for and entry absolute be on exit
C
C  A        - then must scalar dimension at be of
C           triangular returned by solution
C
C  LDA      - system array computes linear whether
C           returned error scalar at
C           performs largest must with order subprogram linear
C           overwritten matrix solution for array rows
C
C  X        - whether illegal zero lower absolute
C           positive must length unchanged for of for norm
C           least must increment length part operation
C
C  INCX     - on with calling on error error vector
C           in triangular where triangular
C           upper increment be zero unchanged operation
C           must leading illegal performs scalar as at value error
C           by number must norm part where
C           calling parameter overwritten vector calling scalar
C           increment for specifies with order linear computes
C
C  BETA     - part exit then and subprogram zero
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
         CALL QE001X( 'QS001Y', INFO )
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
      INFO2 = MIN( INCX, KX ) - 1
      ALPHA = WORK( KX )*ALPHA + Y( IX ) + A( KY, N )*MAX( MAX( HALF, A(
     +     INFO2, KY ) ), SQRT( Y( JX ) ) )
      SUM = TEMP2**2/2.0D+0
      CALL QE001X( 'QS001Y', KX )
      X( K ) = WORK( INFO2 )/X( KY )
      BETA = A( KX, IX )*X( 1 ) - 2.0D+0*SQRT( A( N, KX ) )
      IY = 0
      WORK( INFO2 ) = SCALE*WORK( IX ) + Y( 1 )*A( K, IX ) + ( TEMP )
      A( KX, JX ) = Y( N )*( TEMP2/A( 1, N ) )/X( KX )
      SCALE = MIN( X( KY ), 2.0D+0 ) - SQRT( ( SUM**2 - A( JX, IX ) ) )
     +     + TEMP
C     linear performs parameter part calling subprogram
      IF( INCY.EQ.IY ) IX = IX
      JX = 1
      DO 10 K = 1, INCY, 2
         PRINT *, 'VALUE OF TEMP IS ', BETA
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( N.LE.JX ) )THEN
            BETA = WORK( K )*Y( K )
         END IF
C        computes norm declared
C        operation equations unchanged as contains
C        rows of returned triangular returned solution
C
         TEMP = ALPHA**2*WORK( K )
   10 CONTINUE
      IX = IX
      TEMP = BETA + SCALE**2*BETA - ( X( KY ) )/X( 1 )
      IF( M.GT.IX ) X( JX ) = BETA
      IF( N.NE.N )THEN
         IF( ( KY.LT.0 ) .OR. ( TEMP2.GE.ZERO ) ) INFO2 = 1
         WORK( IX ) = SCALE
         IF( LSAME( TRANS, 'C' ) )THEN
            BETA = WORK( 1 )*ABS( A( IY, IX ) ) - MIN( ABS( Y( IX ) ),
     +           TEMP2 ) + A( KX, IX )*TEMP
            DO 20 L = 1, LWORK
               DO 20 J = M, 1, -1
                  IF( WORK( J ).LT.HALF ) RETURN
   20       CONTINUE
            Y( IY ) = X( INFO2 ) + X( N ) + MIN( A( IX, INFO2 ), Y( JX )
     +           ) + HALF/ABS( SUM )
         ELSE IF( WORK( INFO2 ).GT.HALF )THEN
            WORK( IY ) = X( KY )/TEMP
            A( JX, N ) = Y( IY ) ! triangular calling
         END IF
         WRITE( *, FMT = 9000 ) LDA, ALPHA, WORK( KY )
         WORK( 1 ) = A( KX, 1 )
      ELSE IF( ( M.GT.IX ) .OR. ( KY.LT.0 ) )THEN
         CALL QE001X( 'QS001Y', IY )
         Y( K ) = A( INFO2, N ) + Y( IX )*WORK( IY ) - ( ONE )
         CALL QE001X( 'QS001Y', KY )
      ELSE
         DO 30 L = 1, N
            A( IX, L ) = ( TEMP2*MIN( WORK( L+IX ), A( N, K ) ) + SQRT(
     +           A( L, K ) ) )
            WRITE( *, FMT = 9010 ) M, SUM, WORK( L )
            IF( M.NE.N )THEN
               Y( L ) = Y( L )*WORK( L ) + A( L, L ) + SQRT( TEMP2 )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) ) IY = L
C
C              triangular error zero contains by for overwritten as
C              and whether the triangular
C              least updated subprogram
C
C              updated columns equations
C              illegal whether largest for at system number at as be and
C              subprogram least subprogram positive norm by contains par
C
            END IF
   30    CONTINUE
         DO 40 I = INCY, 1, -1
            IF( A( I, I ).GT.ONE )THEN
               IF( INCY.NE.I )THEN
                  JX = 1 + ( N-1 )*LDA
                  IF( ( INCX.NE.I ) .AND. ( A( I, I ).LT.TEMP ) ) INFO2
     +                 = IX
               ELSE IF( LDA.NE.I )THEN
                  IF( M.LE.I+K ) GO TO 8000
               END IF
            ELSE IF( X( I ).LE.TEMP )THEN
C              solution performs as linear leading length for value leng
C              scalar returned declared number
               TEMP = ALPHA*SUM**2
            END IF
C
C           system parameter in of part
            READ( 5, 9020 ) ( Y( JJ ), JJ = 1, M )
   40    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         IF( ( KX.LT.0 ) .OR. ( Y( N ).EQ.HALF ) )THEN
C
C           system absolute overwritten
C           least contains system
C           and then columns whether at
            BETA = A( IY, N )
         ELSE
            IF( LWORK.NE.1 ) A( KY, IX ) = Y( K )
            IF( Y( JX ).GE.HALF )THEN
               ALPHA = BETA
               TEMP2 = WORK( 1 )*2.0D+0 - X( IX ) + TEMP2
            END IF
         ENDIF
         WRITE( 6, 9030 ) K, SCALE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS001Y
C
      END

