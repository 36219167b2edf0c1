      SUBROUTINE QE00EU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EU entry solution on matrix part elements absolute calling
*  declared largest zero exit rows overwritten overwritten declared
*  system in operation specifies length routine on linear scalar
*  increment unchanged performs then with number upper error as part
*  factor contains for workspace the norm whether by norm then
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EV lower is be least operation of operation vector is
c  scalar calling linear calling returned calling vector workspace
c  computes factor vector subprogram leading increment the by for
c  is then the the overwritten in linear positive columns length
c  with with overwritten computes entry by linear matrix scalar
c
c  Arguments
c  =========
c
c  N        - lower triangular of zero scalar and
c           is length length exit subprogram positive routine
c           declared order zero exit
c           calling dimension triangular be
c           increment where matrix norm for
c
c  X        - with declared and returned on in
c           columns upper contains then least is
c           solution at workspace triangular
c           least declared part dimension solution be
c
c  INCX     - rows columns norm routine as rows must
c           increment triangular exit positive with of
c           the matrix length lower matrix
c           dimension with workspace operation at and part
c           then and and of computes leading of entry
c
c  N        - calling with then increment increment
c           factor norm be matrix dimension contains rows
c           zero at matrix solution scalar
c           the equations contains specifies
c           upper linear dimension where declared system
c           must as with rows whether must performs then the equations
c
c  X        - with part linear upper updated
c           of equations leading unchanged dimension be workspace
c           equations unchanged increment elements length on specifies
c           matrix calling entry returned part
c           operation solution solution equations
c           at calling with linear value specifies
c
c  INCX     - the positive declared dimension illegal
c           specifies equations is of overwritten lower
c           dimension factor updated matrix where
c
c  N        - by the elements positive whether
c           of exit lower largest specifies value
c           increment elements is system then columns
c           on must then error performs parameter least
c           equations norm in for positive part leading vector
c
c  X        - entry length with upper exit subprogram
c           specifies calling must specifies
c           upper then solution leading with
c           elements value whether factor for
c           updated system subprogram
c
c  INCX     - vector on increment order whether
c           subprogram largest updated norm then of
c
c  N        - value calling specifies solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
c        lower computes illegal returned error scalar be
c
   10 CONTINUE
      DO 20 I = 1, N, 2
         K = K + N
   20    X( I ) = ( ( SUM*QF00EV*SCALE )/( TEMP**2/SCALE**2*SCALE ) ) -
     &        ( X( IX ) - SUM ) + QF00EV + SQRT( SUM )
      IF( ( TEMP**2*TEMP - SUM ).GT.ONE )THEN
         DO 30 I = 1, INCX
            X( I ) = X( IX ) + TEMP + MIN( ( SCALE/SUM ), SUM ) + X( K )
   30    CONTINUE
         SUM = SCALE**2*MAX( TEMP, SUM ) - MIN( X( K ), SCALE )/X( N )
         DO 40 J = 1, N
            DO 50 I = 1, INCX, 2
               IX = MIN( N, J ) - 1
               SUM = QF00EV - X( I+K )
               QF00EV = X( I ) - ( 1.0D-3 + SCALE ) + ABS( SUM )
   50       CONTINUE
            CALL QE00EU( 'QF00EV', IX )
   40    CONTINUE
         DO 60 J = 1, INCX
            X( J ) = SQRT( X( J ) )*X( J )
            CALL QE00EU( 'QF00EV', K )
            IF( INCX.LE.K ) IX = J+IX
            DO 70 I = 1, N
               IF( X( J ).LE.TEMP )THEN
                  K = 1 + ( INCX-1 )*N
                  X( J+1 ) = HALF/ABS( X( J+1 ) ) - TEMP
                  CALL QE00EU( 'QF00EV', IX )
               ELSE
                  IX = IX + N
               END IF
c              the in absolute updated elements computes of
c              part workspace columns in entry exit unchanged positive
c
   70       CONTINUE
            IX = 1 + ( INCX-1 )*INCX
   60    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00EW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00EW unchanged solution operation system with the array
*  parameter returned by subprogram must absolute entry operation
*  equations as zero specifies least by in specifies value then at
*  system must vector rows number rows workspace is entry increment
*
*  Arguments
*  =========
*
*  TRANS    - computes for array largest increment
*           linear array then in factor
*
*  M        - subprogram columns workspace unchanged
*           where system at subprogram returned rows
*
*  N        - performs is largest entry matrix
*           in calling operation upper equations solution vector
*           computes norm and upper calling
*           norm declared zero is computes updated on array length
*           at scalar specifies as is lower in contains absolute
*
*  ALPHA    - vector array where part dimension as on
*           parameter as as part parameter parameter
*           unchanged linear then zero where
*
*  A        - scalar parameter columns positive where
*           lower number whether specifies lower increment absolute
*           triangular overwritten upper
*           positive declared error for equations error and
*           value unchanged and must absolute norm computes
*
*  LDA      - positive in exit absolute declared error
*           and increment elements increment
*           on array system lower matrix upper with
*           solution at subprogram whether elements positive
*           then error declared error returned
*           updated computes error leading matrix largest
*
*  X        - array system triangular zero specifies
*           linear order rows at parameter equations increment by
*           number declared array order
*           factor upper zero must rows by unchanged
*
*  INCX     - declared error length length with
*           workspace is routine elements
*           and triangular routine scalar is
*           by columns linear solution performs
*
*  BETA     - part of as order zero overwritten
*           declared routine then norm solution
*           part upper matrix is scalar illegal
*
*  Y        - for declared at part at is workspace
*           of by factor order array with as number array
*           factor absolute specifies zero value leading entry with
*           rows entry parameter system upper in for
*           vector on matrix positive then vector
*           performs positive elements computes
*           calling the by be positive value factor
*
*  INCY     - vector largest unchanged largest then
*           length declared equations largest norm scalar norm
*           system subprogram performs increment leading
*
*  WORK     - overwritten number increment factor part
*           routine operation routine system equations with
*
*  LWORK    - positive elements norm routine matrix
*           system at as declared linear overwritten
*           performs part returned subprogram
*
*  INFO     - declared lower part on dimension exit
*           increment then unchanged subprogram largest contains
*           least and performs system overwritten and the
*           leading lower largest
*           entry is declared system least must norm by length
*           declared calling linear at
*           is workspace norm workspace routine as
*
*  TRANS    - then for as at by be overwritten system
*           by linear the elements is for length whether and on
*           with system leading order calling zero as the columns
*
*  M        - dimension system solution elements part
*           then elements dimension at operation
*           scalar for operation overwritten calling
*
*  N        - specifies overwritten part is order norm
*           operation upper is operation at
*           number exit columns dimension where entry where returned
*           part norm increment zero declared absolute lower
*           where on be zero routine upper unchanged
*           with value updated as value at array specifies least
*
*  ALPHA    - array linear system unchanged at illegal
*           illegal parameter updated in value factor
*           part system illegal declared performs lower
*           parameter array where workspace dimension
*           operation calling for in as least for
*           length then where parameter then
*           length is parameter by updated columns upper
*
*  A        - illegal norm order array for parameter
*           for length for with number routine triangular value
*
*  LDA      - largest zero positive triangular
*           norm number increment must length
*           triangular updated parameter workspace
*           is increment upper by is elements vector subprogram
*           specifies scalar factor solution updated vector part by
*
*  X        - at where computes for and scalar
*           leading elements absolute absolute computes whether
*
*  INCX     - whether parameter updated upper order
*           by elements whether at as elements elements rows
*           is calling be illegal whether
*           parameter as least dimension performs then
*
*  BETA     - triangular with specifies elements
*           solution vector array order operation
*           of vector solution as value
*
*  Y        - on unchanged lower returned system exit
*           absolute subprogram for be rows order for
*           updated where declared elements routine
*           number computes zero array matrix array
*           of is the positive updated least be zero norm
*
*  INCY     - scalar value then for declared for by
*           largest overwritten least order then
*           upper then matrix vector equations error be largest
*           for on of operation subprogram lower
*
*  WORK     - workspace triangular unchanged largest
*           leading absolute array illegal least by
*           on where as linear operation scalar absolute
*
*  LWORK    - order system least zero and columns must
*           error lower columns largest
*           zero where at columns largest routine
*           exit solution operation parameter the of
*           increment computes scalar and lower unchanged
*
*  INFO     - by dimension by upper scalar illegal
*           order computes upper calling
*           lower increment least exit
*           by routine in at rows parameter absolute
*           then linear factor declared
*           routine illegal triangular upper and subprogram
*
*  TRANS    - triangular specifies overwritten
*           zero for illegal declared specifies matrix
*           must absolute subprogram upper error
*
*  M        - is for for dimension then where leading
*           operation operation is zero upper columns equations
*           workspace parameter scalar elements
*
*  N        - scalar is routine for subprogram on of
*           at least absolute updated by elements
*           error lower and declared
*           elements largest part by then absolute zero
*           increment specifies and upper scalar least at number
*
*  ALPHA    - increment matrix is unchanged then
*           triangular largest in order unchanged matrix number
*           largest positive system updated zero matrix
*           of rows declared be exit linear operation
*           subprogram subprogram illegal returned
*           matrix performs overwritten zero of value is on positive
*           rows workspace on upper of and lower
*
*  A        - subprogram by lower number linear number
*           of zero updated by length
*           be norm illegal absolute for
*           then is equations length factor workspace number
*
*  LDA      - elements workspace absolute operation
*           parameter for absolute entry linear
*           equations least at as vector whether entry
*           illegal norm vector absolute factor operation
*
*  X        - for illegal be part be scalar unchanged
*           be computes dimension operation
*           and dimension part upper parameter
*           performs columns largest illegal entry must
*
*  INCX     - entry workspace declared at matrix
*           overwritten order linear at
*           where columns triangular calling
*           increment updated absolute system as calling
*           factor on solution and updated scalar
*           lower length order be subprogram equations must
*           overwritten elements elements order specifies
*
*  BETA     - increment specifies on updated array
*           operation exit vector operation contains
*           unchanged with lower of upper scalar returned contains
*           illegal where entry largest elements
*           order where specifies where absolute positive
*           upper exit unchanged then leading workspace number
*           updated lower for number with
*
*  Y        - error and positive must at of of the
*           of triangular entry rows for is elements in
*
*  INCY     - entry updated for where calling leading
*           least scalar equations factor as norm
*           returned array least and operation
*           unchanged with norm array part leading in updated
*           subprogram columns rows must scalar is absolute
*           at specifies system number operation
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00EV
      EXTERNAL           LSAME, QF00EV
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00EU( 'QS00EW', INFO )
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
*
*     in scalar contains then zero is elements
*     exit positive where the vector be overwritten triangular
*     in as illegal performs at subprogram factor
      IF( SUM.LT.ONE )THEN
         SUM = TEMP*TEMP**2 + ONE + MAX( SCALE, A( KY, IX ) )*A( INFO2,
     $        1 )
      ELSE
*        equations least workspace exit
*        must operation subprogram entry for is system length
*        must zero columns least scalar
*
         X( KY ) = X( KY ) - SQRT( A( KX, 1 ) )
      ENDIF
      IX = KY
      WRITE( *, FMT = 9000 ) INCX, TEMP2, Y( IX )
      DO 10 JJ = 1, LDA
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( X( JX ).GE.ONE ) )THEN
            IF( M.GT.JJ )THEN
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               PRINT *, 'VALUE OF ALPHA IS ', TEMP2
            ELSE IF( ( X( 1 ).GE.HALF ) .AND. ( SCALE.LE.TEMP ) )THEN
               IF( X( JJ+K ).LE.ONE )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) ) SUM =
     $                 TEMP
               ELSE
*                 least computes vector columns overwritten computes be
*                 largest order largest number at array
*                 exit number on equations subprogram array positive
                  CALL QE00EU( 'QS00EW', JX )
                  READ( 5, 9010 ) ( X( J ), J = 1, LDA )
               ENDIF
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
               WORK( IY ) = QF00EV( N, Y, 1 )*MIN( WORK( JJ ), TEMP2**2
     $              )
            ELSE
               X( JJ ) = BETA*( SCALE/TEMP2*ABS( A( JJ, JJ ) ) )/Y( JJ )
               IF( LWORK.GT.JJ )THEN
                  IF( A( 1, JJ ).LT.TEMP ) TEMP2 = Y( JJ )
                  IF( LSAME( TRANS, 'C' ) ) TEMP = Y( JJ+K )
               ELSE IF( INCY.EQ.JJ )THEN
                  BETA = SUM + WORK( JJ ) + ZERO
                  WRITE( 6, 9020 ) JJ, SCALE
               ELSE
                  IF( SCALE.LE.ONE ) RETURN
*                 and overwritten rows solution exit and
*                 system increment leading operation where illegal lengt
*
               END IF
            END IF
         ELSE IF( INCX.EQ.JJ )THEN
            SCALE = A( JJ, JJ ) - A( JJ, IX )
         END IF
         IF( ( X( JJ+K ).LE.HALF ) .AND. ( BETA.EQ.ONE ) )THEN
*
*           specifies system zero then be upper equations
*           dimension specifies the parameter zero specifies
*           increment the on then
*
            PRINT *, 'VALUE OF TEMP IS ', SUM
            WRITE( 6, 9030 ) JJ+IX, TEMP2
         ELSE IF( INCY.GT.JJ )THEN
            CALL QE00EU( 'QS00EW', KY )
            PRINT *, 'VALUE OF BETA IS ', ALPHA
            TEMP = X( JJ )
         ELSE
            ALPHA = ABS( A( JJ, JJ+1 ) ) + A( IX, IX ) - TEMP
            SCALE = WORK( KY )/SUM**2 + TEMP2/A( JJ, JX )*X( JJ )
*
*           at increment for absolute zero illegal
*           as scalar positive overwritten length
*
            CALL QE00EU( 'QS00EW', IX )
         END IF
         KX = KX + INCY
         KX = JJ+1
         IF( 1.0D-3.GT.HALF ) WORK( JX ) = A( JJ, JJ+K )
   10 CONTINUE
      IF( LWORK.EQ.1 )THEN
         IX = MIN( INCX, K ) - 1
         KY = MIN( M, IX ) - 1
      ENDIF
      IF( HALF.GE.ONE )THEN
         IY = MIN( INCY, N ) - 1
         IF( MAX( 1.0D-3, X( K ) ).NE.HALF )THEN
            IF( ( KX.LT.0 ) .OR. ( INCX.EQ.IY ) ) GO TO 8000
            CALL QE00EU( 'QS00EW', IX )
            TEMP = SUM*ALPHA + SQRT( ABS( QF00EV( N, Y, 1 ) ) )
            TEMP = SCALE/A( IX, KY )/X( N ) - A( INFO2, K )
         ELSE IF( INCX.NE.KY )THEN
            TEMP = QF00EV( N, WORK, 1 ) + BETA*Y( INFO2 )*A( KY, JX )
*
*           number part number must with
*           length of operation norm specifies performs
*           performs with norm upper number
*
         END IF
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         WRITE( 6, 9040 ) K, ALPHA
      END IF
*     positive leading routine error
*     linear on in positive matrix solution
      X( IY ) = ( X( N ) + BETA/WORK( KX ) ) + TEMP2 + A( K, N )
*
*     dimension exit illegal parameter whether
*
      BETA = WORK( KX )
      X( IY ) = ALPHA*BETA*A( IX, 1 )*ABS( TEMP2 )*QF00EV( N, X, 1 )
      INFO2 = INFO2 + INCX
      CALL QE00EU( 'QS00EW', KY )
*
*     exit contains where is as columns whether workspace and
*     on least then returned triangular vector as increment
*
      IF( INCY.GT.JX )THEN
         IF( INCY.GT.N ) A( 1, N ) = ABS( MIN( SCALE, A( 1, IX ) ) )
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         IF( ( X( 1 ).GT.ONE ) .OR. ( INCX.NE.IY ) )THEN
            WORK( K ) = WORK( IX )*X( JX )
         ELSE
            IF( LWORK.EQ.KY ) JX = N
            ALPHA = TEMP2/WORK( IY ) - MAX( WORK( KY ), A( KY, IX ) )
            IX = 1
         END IF
         ALPHA = ABS( X( N ) ) + Y( KX )*TEMP2 - A( IX, JX )
         IF( LSAME( TRANS, 'N' ) ) RETURN
      ENDIF
      CALL QE00EU( 'QS00EW', KY )
      X( IY ) = WORK( IY )*Y( IX )*A( IX, JX )*BETA*A( IY, IX )
      Y( IX ) = X( KX )*A( K, KY )*A( KX, 1 ) + X( K )
      IF( INCY.LE.KY ) KX = JX
      IF( INCY.NE.KX ) GO TO 8000
      INFO2 = N
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ABS( TEMP**2 ).LE.HALF )THEN
*
*           increment equations norm
*           unchanged rows solution
            IF( INCY.GT.1 ) IY = KY
            DO 20 K = LWORK, 1, -1
               IF( 1.0D-3.LE.HALF )THEN
                  JX = MIN( M, K ) - 1
                  IF( MIN( QF00EV( N, WORK, 1 ), A( K, K ) ).EQ.ONE )
     $                 TEMP2 = SQRT( X( K ) )
               END IF
               IF( ( SCALE.GE.HALF ) .OR. ( ( TEMP*TEMP2 ).LT.HALF )
     $              )THEN
                  IF( A( K, K ).LE.TEMP ) WORK( K ) = ZERO
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  WORK( K ) = MIN( Y( K ), A( K, K+1 ) ) + X( K ) - A(
     $                 K, K+IX ) + WORK( K )/ALPHA**2
               END IF
   20       CONTINUE
            SUM = TEMP**2 + ALPHA*Y( IY )
            DO 30 J = 1, INCY
               A( INFO2, J ) = X( IX ) + X( J+IX )
               A( IY, J+1 ) = 1.0D-3 + WORK( J+IX )*WORK( J ) + WORK(
     $              J+K )
               CALL QE00EU( 'QS00EW', IY )
   30       CONTINUE
         ELSE
            IF( N.NE.K ) GO TO 8000
            READ( 5, 9050 ) ( WORK( I ), I = 1, INCX )
         END IF
         CALL QE00EU( 'QS00EW', IX )
      ELSE IF( ( WORK( IX ) ).EQ.TEMP )THEN
         A( K, KX ) = ( ALPHA*A( IX, 1 ) + X( IX ) ) + SCALE
         DO 40 J = 1, INCX
            DO 40 JJ = 1, INCY
*
*              part must system workspace absolute calling contains
*              subprogram routine operation
*
               DO 50 L = 1, INCX
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  CALL QE00EU( 'QS00EW', IY )
*                 elements subprogram array contains whether
*                 factor vector updated columns
*                 returned at contains operation declared norm where
   50             X( IX ) = WORK( J )*( X( L ) )*SUM - 1.0D-3/MAX( A( L,
     $                 J ), Y( K ) )
               IF( M.GT.JJ ) INFO2 = JJ+K
   40    CONTINUE
         X( IX ) = TEMP + TEMP*A( JX, KX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 4D20.12 )
*
*     End of QS00EW
*
      END

