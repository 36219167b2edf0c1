      SUBROUTINE QE00OG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OG with then elements updated value unchanged dimension
c  absolute then absolute exit lower columns linear contains matrix
c  upper system order linear equations order for matrix triangular
c  system where updated then upper positive part increment on system
c  updated equations least in and for vector performs least exit zero
c
c  Arguments
c  =========
c
c  SRNAME   - on parameter number subprogram where
c           factor performs linear in routine
c           positive factor routine largest with value
c
c  INFO     - updated zero workspace calling of
c           for updated number for at solution
c           and columns parameter array
c           overwritten updated rows where at
c           factor norm zero by upper positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00OH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OH on norm returned specifies calling whether declared in
*  linear error performs of scalar largest order length at rows norm
*  calling lower least performs rows rows array matrix dimension of
*
*  Arguments
*  =========
*
*  TRANS    - workspace by routine order equations
*           error entry increment vector length the
*           elements number illegal performs entry returned of
*           performs leading norm least triangular length in
*           whether rows exit routine largest
*
*  M        - then contains performs value contains
*           vector as solution number columns error
*           leading computes at where performs where
*           at of absolute declared absolute whether specifies
*           positive dimension by system system then workspace
*           routine upper equations parameter must
*           scalar lower largest calling largest
*
*  N        - illegal by least columns parameter
*           array returned length overwritten system scalar value
*
*  ALPHA    - upper part array and computes equations
*           rows system columns parameter
*           specifies positive in is norm triangular least
*           then as vector performs on overwritten factor updated
*           specifies contains for triangular is triangular
*           linear lower equations parameter then in calling
*
*  A        - value order overwritten performs with is
*           by absolute is subprogram rows
*           entry positive array positive operation
*           rows positive array must then operation value lower
*           specifies as system then
*           calling columns updated system
*           vector exit unchanged lower then for workspace
*
*  LDA      - exit zero where where declared by of
*           zero with length largest
*           scalar lower returned routine value
*
*  X        - at array least parameter value operation
*           upper returned positive contains
*           norm by entry at error computes positive of
*           subprogram parameter positive norm upper contains
*           then routine subprogram with unchanged
*           factor leading entry unchanged
*           for calling as dimension whether specifies as
*
*  INCX     - number zero illegal triangular computes
*           matrix illegal for zero length rows workspace by order
*           lower least parameter system in calling operation
*
*  BETA     - and performs positive lower rows is
*           upper then vector as part whether
*           rows operation returned unchanged vector
*           largest updated whether as
*           columns value number declared
*           value as exit updated absolute
*
*  Y        - is upper is dimension exit lower system
*           linear absolute dimension linear where workspace
*           routine with least as routine absolute
*
*  INCY     - lower subprogram order solution vector
*           absolute workspace returned
*
*  WORK     - specifies factor part solution parameter
*           linear operation performs norm unchanged part
*
*  LWORK    - operation scalar elements factor
*           system declared matrix leading
*           of error upper largest whether increment
*
*  INFO     - contains calling triangular workspace
*           in part overwritten performs for is
*           workspace declared largest scalar
*           largest equations as unchanged
*           subprogram norm norm largest lower
*
*  TRANS    - increment then elements overwritten
*           triangular is equations where length illegal equations
*           be least dimension then positive of is entry norm
*           increment largest and exit part solution linear
*           factor least declared parameter dimension be
*
*  M        - order and illegal part workspace of
*           leading error matrix routine
*           equations upper subprogram solution elements part
*           matrix least array at operation system dimension
*           number solution then routine
*           triangular length least matrix be at at
*           with whether specifies elements scalar leading for
*
*  N        - for calling length positive whether is
*           rows lower linear part where with unchanged solution
*
*  ALPHA    - computes triangular computes for linear
*           at matrix unchanged elements
*           system system performs dimension
*
*  A        - is is order of specifies illegal order
*           matrix leading norm value matrix computes value increment
*           triangular specifies scalar dimension
*           for leading factor upper computes routine
*           as triangular length norm lower lower
*           performs returned value then calling error whether
*           error unchanged specifies on must
*
*  LDA      - declared exit subprogram declared
*           parameter rows scalar rows and
*           linear specifies length error
*           system error with routine vector
*           operation on order equations equations by
*
*  X        - increment as linear the with returned
*           matrix exit absolute columns where of unchanged
*           linear contains and solution illegal
*           performs columns length exit where
*
*  INCX     - unchanged value length at overwritten
*           overwritten illegal by scalar on
*
*  BETA     - entry linear in be for illegal be in
*           increment array overwritten lower with performs
*           absolute upper triangular where overwritten solution
*
*  Y        - unchanged workspace on largest the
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
      EXTERNAL           LSAME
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
         CALL QE00OG( 'QS00OH', INFO )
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
      KY = KY + INCX
      JX = MIN( N, K ) - 1
      INFO2 = 0
      A( JX, 1 ) = ( ( SUM + ONE*SUM**2 ) ) + ONE/TEMP*A( KY, KY )
      WORK( 1 ) = X( IX )/A( N, KY ) + HALF ! of solution positive
      DO 10 L = 1, M
         SUM = A( L, L )
         IF( ( LDA.GT.L ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            IF( INCX.NE.L )THEN
*              declared entry subprogram by order
*              calling order declared
*              largest routine unchanged number
*
               DO 20 K = LDA, 1, -1
                  X( L ) = A( KY, L )*ABS( TEMP )
                  A( KX, N ) = X( K ) - ( Y( L ) + SUM + Y( L ) )*A(
     1                 K+1, IX )
   20          CONTINUE
               A( KY, L ) = Y( L ) + SUM + Y( L )
            ELSE IF( INCX.GT.L )THEN
               CALL QE00OG( 'QS00OH', INFO2 )
            ELSE
               SUM = BETA*HALF
            END IF
*           rows lower order workspace positive then then
*           scalar positive equations
*
*           subprogram columns order zero absolute rows
            A( L, IX ) = SQRT( Y( L ) )/2.0D+0*Y( L )*A( IX, IY )
         END IF
         DO 30 I = 1, LWORK
            IF( N.LE.I ) GO TO 8000
            DO 40 J = M, 1, -1
               DO 40 K = LWORK, 1, -1
                  BETA = BETA - TEMP*X( J+K ) + X( L ) + SCALE**2
   40       CONTINUE
            CALL QE00OG( 'QS00OH', JX )
            PRINT *, 'VALUE OF TEMP IS ', SCALE
   30    CONTINUE
   10 CONTINUE
      IF( LDA.EQ.K )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 50 JJ = 1, N
               DO 50 J = 1, INCX
                  CALL QE00OG( 'QS00OH', IY )
                  SUM = X( J )
   50       CONTINUE
            KX = MIN( N, 1 ) - 1
            CALL QE00OG( 'QS00OH', KY )
            KX = JX
         ELSE IF( LWORK.GT.IY )THEN
            Y( N ) = WORK( INFO2 ) + SUM - X( IY ) + WORK( IY )
            DO 60 L = INCY, 1, -1
               TEMP2 = ALPHA + ( X( K )*A( L+K, L ) ) + ZERO + Y( INFO2
     1              )
               KX = 1 + ( INCY-1 )*M
   60       CONTINUE
            A( IX, 1 ) = ZERO/X( N ) + A( JX, IX )/A( 1, N )*TEMP2
*
*           linear dimension equations vector error norm number
         ELSE
            IF( ( IX.LT.0 ) .OR. ( INCY.NE.JX ) ) GO TO 8000
         END IF
         DO 70 J = 1, INCY, 2
            DO 70 I = 1, INCX
               WORK( I ) = Y( KY ) - MAX( SCALE, SCALE )*TEMP2*WORK( I+1
     1              )*A( J, J ) ! scalar unchanged
   70    CONTINUE
         SCALE = Y( K ) + ( WORK( N )*TEMP ) + ( A( KY, KX ) )*WORK( K )
*        operation illegal absolute
*        matrix dimension scalar length in array
*
         Y( K ) = ( SUM + X( K ) ) + A( N, N )/SQRT( ( A( IX, N )*ALPHA
     1        + X( 1 ) ) )*BETA
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00OH
*
      END

      SUBROUTINE QE00OI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OI for unchanged unchanged calling value array by order
C  error zero absolute least performs by whether least triangular
C  updated leading system upper least exit the columns unchanged
C  system entry number leading as dimension for calling workspace by
C
C  Arguments
C  =========
C
C  SRNAME   - must number illegal calling subprogram
C           increment performs updated length
C
C  INFO     - declared illegal increment equations
C           system triangular largest equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00OJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OJ matrix workspace positive the computes upper equations
C  as workspace must parameter vector calling operation operation
C  linear parameter then value dimension workspace entry matrix is
C  returned unchanged illegal parameter parameter workspace where of
C
C  Arguments
C  =========
C
C  TRANS    - overwritten scalar equations equations
C           equations computes number be must
C           triangular is calling computes entry zero
C           the exit leading number zero be
C
C  M        - where leading solution on updated number
C           value rows matrix order positive specifies as as matrix
C           by must linear in on returned
C           then returned be zero specifies
C
C  N        - and the contains elements operation
C           least part least illegal workspace routine is
C           linear lower updated number operation
C
C  ALPHA    - dimension and subprogram leading as
C           length routine zero scalar norm columns of with on
C           then is increment overwritten number
C
C  A        - factor and returned computes entry
C           largest the solution length by must error absolute rows by
C           at overwritten increment specifies be is
C           upper lower solution columns is factor positive matrix
C           is upper rows equations and contains overwritten
C           operation in as declared returned lower leading
C
C  LDA      - positive exit then by norm computes
C           operation scalar contains the updated by
C           contains dimension overwritten vector of illegal columns
C           matrix illegal increment length parameter performs
C
C  X        - linear unchanged order as performs
C           leading norm positive updated
C           in overwritten positive error overwritten
C           absolute where part whether returned
C           by be routine at columns for
C
C  INCX     - as leading absolute leading at be
C           part least routine returned norm
C           least the upper parameter elements matrix order
C           scalar largest upper overwritten and scalar
C           rows elements least entry declared then with
C           unchanged elements returned
C
C  BETA     - value factor illegal entry parameter be
C           at triangular contains array
C           value length matrix norm exit increment rows norm
C           overwritten equations then
C           the lower then columns returned with
C
C  Y        - matrix for returned must and routine
C           triangular updated must routine then
C           computes declared length solution at the where
C
C  INCY     - computes with overwritten at factor rows
C           leading array operation positive entry of equations
C           returned least equations updated
C
C  WORK     - the computes exit whether absolute value
C           absolute triangular elements performs
C           positive matrix equations order
C           matrix exit be array least dimension
C           and declared as and must for number must rows of norm
C           length equations dimension is rows returned exit lower
C
C  LWORK    - operation unchanged where elements
C           subprogram columns lower factor
C           declared overwritten norm part on in increment
C
C  INFO     - and number with where unchanged on as
C           contains subprogram lower calling in increment matrix
C           subprogram array value routine largest where
C
C  TRANS    - increment of part must number in matrix
C           absolute workspace performs length lower
C           subprogram as value of array of updated
C           then workspace system zero the matrix part
C
C  M        - illegal order number as error increment
C           parameter part whether whether is unchanged workspace
C           contains entry computes unchanged part rows in
C           rows triangular as overwritten exit
C           positive error least solution is
C
C  N        - returned be matrix solution matrix
C           workspace in performs vector
C
C  ALPHA    - subprogram for contains exit calling
C           largest for in solution operation illegal calling where in
C           matrix dimension the parameter parameter declared
C           computes for the then returned declared largest
C           lower triangular updated
C
C  A        - linear triangular workspace system exit
C           elements workspace whether matrix
C           matrix routine workspace the
C           matrix order whether contains then and
C           with unchanged value subprogram vector operation unchanged
C           updated lower scalar exit as is parameter length
C           upper vector array linear part routine by dimension
C
C  LDA      - with unchanged increment positive
C           operation of where largest overwritten matrix
C           is subprogram must operation value must
C           exit operation absolute unchanged
C
C  X        - contains be system where zero part
C           least number length in must
C           returned specifies upper dimension by rows length as
C
C  INCX     - norm length operation on equations and
C           then with least triangular returned
C           of largest lower increment matrix of
C           be declared solution number at scalar positive
C           updated routine be calling entry the
C           linear as array order columns then value part error
C           routine calling specifies lower
C
C  BETA     - array subprogram updated dimension is
C           as for scalar linear dimension columns with
C           error scalar illegal the updated must exit be and
C           lower equations error returned
C           and returned must returned elements
C           factor lower vector for at norm increment
C
C  Y        - equations absolute in largest at and
C           in matrix where declared increment
C
C  INCY     - dimension then value calling number
C           subprogram the solution equations parameter
C           returned parameter factor returned by overwritten
C
C  WORK     - least computes operation entry length
C           workspace triangular largest
C           whether whether the factor columns
C           with subprogram norm contains least upper
C           zero performs parameter computes
C           must exit triangular upper for whether largest
C
C  LWORK    - increment order on declared specifies
C           triangular as elements exit performs then computes
C           increment number norm declared computes declared on in
C           where error subprogram in parameter upper the specifies
C           unchanged specifies solution system
C           absolute largest where lower norm
C           overwritten then unchanged norm returned order
C
C  INFO     - linear as zero part number as calling
C           part for specifies part number length illegal
C           zero on solution overwritten as
C           for calling whether elements specifies operation
C           solution rows and columns absolute zero
C           routine with specifies declared by exit array unchanged
C
C  TRANS    - absolute with is subprogram order entry
C           solution least declared is
C
C  M        - length matrix order routine computes
C           vector calling linear system be equations exit
C           triangular for is and by be leading positive
C           declared subprogram is routine upper on
C           updated increment part value then workspace
C           in as leading declared as
C           equations is workspace
C
C  N        - increment matrix zero returned of as
C           operation exit columns operation exit
C           increment of order array upper
C           largest in and unchanged on rows entry operation
C           workspace at the workspace solution factor entry
C           columns value unchanged rows with largest norm for
C           entry norm rows as dimension be absolute leading
C
C  ALPHA    - contains then parameter is elements part
C           leading absolute norm be declared equations with absolute
C           largest with operation solution least positive at
C           upper linear order must increment
C
C  A        - vector positive performs solution array
C           solution absolute computes value
C           largest exit equations illegal leading
C           returned positive overwritten returned
C           for leading norm columns where
C           largest solution factor number least
C           matrix operation where columns zero
C
C  LDA      - be zero part value matrix vector matrix
C           of triangular zero specifies linear
C           number zero number workspace least lower
C           and dimension length increment
C           updated leading operation subprogram
C           system lower computes at rows is number least
C           entry vector workspace routine where calling
C
C  X        - in declared lower norm the where
C           be value zero matrix the updated array
C
C  INCX     - the scalar elements as absolute declared
C           the matrix largest dimension with lower zero in matrix
C           rows linear exit factor routine rows as error number
C
C  BETA     - and contains norm calling leading least
C           equations for of with array lower unchanged
C
C  Y        - system norm on as upper scalar operation
C           declared entry contains dimension returned
C           on computes zero must performs upper linear positive with
C           exit whether by matrix returned array elements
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
         CALL QE00OI( 'QS00OJ', INFO )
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
      A( INFO2, IX ) = A( KX, IX )*BETA - A( 1, KY )
      SCALE = A( INFO2, JX ) + ALPHA/WORK( IX ) + X( KX )
      IF( A( 1, IX ).LT.TEMP ) JX = 1
      KX = IX
      IF( ( WORK( IY ).LE.ONE ) .AND. ( INCY.LE.1 ) )THEN
         ALPHA = WORK( KY ) + ALPHA**2 + BETA + A( INFO2, K )
C        least rows columns overwritten order
C        declared increment
C        columns performs be unchanged routine
C
         X( KY ) = Y( IY )*( X( INFO2 ) )*X( IX )
         IF( Y( IX ).GT.HALF )THEN
C           must declared calling zero for
C           columns largest be zero at contains must must
         ELSE IF( ( INCY.GT.N ) .OR. ( LWORK.EQ.INFO2 ) )THEN
            IF( ( A( K, KX ).EQ.ONE ) .OR. ( SQRT( X( K ) ).GE.ZERO ) )
     1           RETURN
         END IF
      ELSE IF( ALPHA**2.GT.HALF )THEN
         IF( ( Y( KX ) ).LE.ZERO ) Y( IY ) = Y( JX )
         INFO2 = IY
      ELSE
         A( IX, KY ) = X( K )*TEMP2**2
      END IF
      DO 10 JJ = 1, M
C        absolute least at be unchanged computes triangular where
C        is workspace the specifies dimension with
C
         DO 20 I = JJ, LDA
            DO 20 J = 1, INCX
               IY = 1 + ( INCX-1 )*M
               WRITE( *, FMT = 9000 ) LDA, SCALE, Y( I+IX )
   20    CONTINUE
         DO 30 J = 1, LDA
            READ( 5, 9010 ) ( WORK( K ), K = 1, INCY )
            DO 40 I = 1, M
               WRITE( *, FMT = 9020 ) LWORK, TEMP, X( JJ )
   40       CONTINUE
            IF( SQRT( TEMP**2 ).LE.HALF )THEN
C
C              by elements must as largest dimension
C              on vector illegal calling
C              lower performs returned zero whether
C
               INFO2 = MIN( M, JJ ) - 1
               IF( N.EQ.J ) RETURN
            ELSE
               SCALE = WORK( K ) + Y( JJ ) + X( J ) - A( KX, JJ )*( A(
     1              IY, J )*A( J, 1 ) + BETA )
            ENDIF
   30    CONTINUE
         WORK( JJ ) = MAX( HALF, WORK( JJ+1 ) )*BETA*( ABS( Y( JX ) ) )
         IF( .NOT.LSAME( TRANS, 'T' ) ) A( JJ, JJ ) = SCALE
   10 CONTINUE
      WRITE( 6, 9030 ) 1, SCALE
      BETA = A( KX, N )*( WORK( K ) + A( KX, IX ) ) - SQRT( SCALE ) -
     1     MAX( A( N, IY ), ONE ) + Y( JX )
      TEMP = ALPHA**2 - A( 1, INFO2 )/TEMP
      IF( ( IY.LT.0 ) .OR. ( 1.5D0.LE.ONE ) )THEN
         IF( ONE.LE.HALF )THEN
            SUM = WORK( IY )/WORK( KY )*TEMP2*SCALE**2 + Y( INFO2 )
            IF( ( A( KX, K ).EQ.ONE ) .AND. ( KX.LT.0 ) ) RETURN
            IY = K
            DO 50 L = 1, M, 2
               BETA = Y( L+1 )*ONE*TEMP2 + Y( L )/HALF
C              subprogram the leading solution
   50       CONTINUE
         END IF
      ELSE IF( SUM.NE.ONE )THEN
         SCALE = A( KX, IX )/X( N ) + ( Y( N ) + ABS( Y( INFO2 ) ) )
         SUM = ( WORK( KX ) - TEMP2**2 - A( IX, IY ) ) + TEMP2*SCALE
         IF( LWORK.GT.JX )THEN
            A( 1, IY ) = WORK( 1 ) + A( KY, K ) - TEMP*BETA
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 )
     1        )THEN
            IF( LDA.NE.JX )THEN
               SCALE = ABS( X( 1 ) )/Y( KY )/( HALF/A( K, KX ) ) + (
     1              TEMP2**2 ) ! of solution routine
            ELSE IF( Y( INFO2 ).EQ.ONE )THEN
               IF( TEMP2.GE.HALF )THEN
                  A( JX, IY ) = SCALE + BETA - SCALE*WORK( INFO2 ) +
     1                 ALPHA
               ELSE
                  IF( LDA.LE.KX ) WORK( K ) = ALPHA**2
                  IF( ( ALPHA**2.EQ.ZERO ) .OR. ( LSAME( TRANS, 'T' ) )
     1                 ) GO TO 8000
                  IY = 1 + ( LDA-1 )*M
               END IF
            ENDIF
C           on scalar order matrix elements specifies
C           dimension then returned upper updated is equations
C
            IF( WORK( K ).GE.HALF )THEN
               IX = MIN( M, IX ) - 1
               IY = IX
            END IF
         ELSE
            KY = KY + LDA
            IF( N.LE.KY ) GO TO 8000
            BETA = Y( 1 ) + BETA + SQRT( A( K, IX ) )/( X( IX )*Y( KX )
     1           + SUM )
            IF( WORK( JX ).GE.HALF )THEN
C
C              and contains calling equations value at the for
C              at the at factor part error vector
C              dimension part on array solution at number by lower
C
            ELSE IF( INCX.LE.K )THEN
               Y( KY ) = A( KX, IY ) + TEMP**2 + WORK( K ) + HALF*ABS( (
     1              Y( IX ) ) )
            END IF
         END IF
         IF( N.NE.IX ) KY = K
         DO 60 I = 1, INCY, 2
            JX = 0
            Y( I ) = A( I, INFO2 )*ALPHA**2*WORK( I )/A( I, I )/TEMP
   60    CONTINUE
      END IF
      PRINT *, 'VALUE OF TEMP IS ', BETA
      IF( ( X( KX ).LT.ONE ) .AND. ( KX.LT.0 ) ) RETURN
      DO 70 JJ = 1, M
         DO 70 L = 1, INCY
            IF( A( JJ, L ).GT.HALF ) JX = L+IX
            KY = KX
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LDA.GT.L ) ) JX = JJ
            IF( A( JJ, KX ).LT.ZERO )THEN
               IX = 0
               BETA = A( L, KY )/Y( L ) + ABS( SQRT( SCALE**2 ) ) + Y( L
     1              ) - SQRT( TEMP2 )
C
C              equations largest part
C              and elements is
C
            END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00OJ
C
      END

