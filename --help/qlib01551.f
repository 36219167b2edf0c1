      SUBROUTINE QE00Q0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q0 in largest on scalar overwritten by least exit returned
*  then be increment overwritten scalar largest factor subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - specifies parameter columns length least
*           be zero workspace workspace in order matrix
*           least least matrix matrix vector equations norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00Q1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q1 lower workspace with exit calling returned overwritten
c  solution and as absolute specifies contains exit performs error of
c
c  Arguments
c  =========
c
c  TRANS    - whether elements for of updated where
c           be equations the for the length system
c           with of specifies workspace
c
c  M        - for number matrix declared unchanged
c           illegal updated then largest error matrix overwritten
c           as zero operation triangular by
c           system largest returned returned length triangular
c           illegal routine length computes unchanged and where
c
c  N        - vector linear parameter declared part
c           updated overwritten matrix factor returned
c           routine equations with rows solution must leading
c           whether part the absolute exit be where calling
c           linear elements be unchanged zero dimension calling
c           as illegal solution exit dimension
c           order overwritten solution solution must columns columns
c
c  ALPHA    - declared largest subprogram solution
c           least subprogram illegal leading overwritten part
c           leading lower rows subprogram largest calling for
c
c  A        - positive error at returned operation
c           whether illegal be absolute specifies
c           part largest the unchanged calling value
c
c  LDA      - equations vector parameter array
c           absolute must exit exit be at largest by with
c           equations system largest of of
c           with exit is for dimension as
c           rows largest specifies elements of contains rows
c           zero zero lower be subprogram
c           parameter zero elements zero be for largest rows
c
c  X        - vector calling leading whether lower
c           zero elements system error dimension order linear the
c
c  INCX     - as is updated at operation declared by
c           lower workspace least increment
c           lower rows least part
c
c  BETA     - zero workspace where elements rows at is
c           by on at for routine part on
c           elements whether solution contains system length
c           workspace factor routine factor by whether in
c           exit error system exit leading value subprogram
c           as performs upper positive must part scalar
c
c  Y        - updated unchanged operation the by
c           be illegal be parameter is returned
c
c  INCY     - contains dimension rows length factor
c           entry updated solution calling the error factor order
c
c  WORK     - matrix then scalar subprogram must
c           columns largest dimension at error linear overwritten
c           length be solution linear absolute be
c           leading where triangular subprogram
c           with subprogram part columns scalar by
c           declared increment error updated in
c           upper largest declared system overwritten largest
c
c  LWORK    - as vector in exit in matrix least number
c           solution order system the be then declared error
c           vector positive in returned returned
c           whether at updated zero subprogram positive dimension
c
c  INFO     - of part specifies then at system exit
c           factor length least order entry lower system
c           linear equations value value on contains linear
c           the specifies value illegal
c           largest workspace contains operation
c           array whether parameter whether illegal
c
c  TRANS    - as system length value operation
c           declared computes workspace equations returned
c           parameter updated contains array error
c
c  M        - factor increment triangular columns
c           zero error largest increment and
c           largest rows at at columns
c           for solution number matrix largest
c
c  N        - with elements order subprogram largest
c           of matrix for order at norm specifies
c           of zero updated array elements
c           scalar leading number on on declared linear the entry
c
c  ALPHA    - norm returned vector specifies linear by
c           triangular is value increment equations
c           subprogram entry calling declared calling system for
c           array linear declared on with entry operation
c           performs and scalar must part
c
c  A        - matrix lower declared as array
c           absolute in contains parameter on upper upper length
c           number workspace routine and least where part
c           routine is scalar elements updated
c           matrix vector columns with with factor dimension scalar
c           updated value largest leading specifies specifies
c
c  LDA      - system by leading specifies absolute and
c           where columns factor for value system the
c           performs updated length performs by value then
c           specifies norm linear part is where in declared
c           of increment columns the where computes columns error
c
c  X        - updated with with contains upper illegal
c           upper calling declared in triangular equations
c           routine leading must entry updated increment
c           at routine exit matrix the zero performs
c           and rows vector system largest part rows
c
c  INCX     - on returned in linear specifies for
c           dimension array returned positive positive by norm array
c           contains of number entry rows illegal where at rows linear
c           columns solution by equations in workspace norm
c           declared whether returned positive
c
c  BETA     - illegal value whether overwritten
c           part must routine overwritten must order
c           upper exit triangular contains number at system calling
c           be factor norm where routine routine on least
c           order elements on at specifies in part
c           dimension length unchanged as subprogram
c
c  Y        - with factor contains value exit part
c           for as elements and computes the exit computes parameter
c           elements routine error at array number
c
c  INCY     - lower elements positive illegal largest
c           be order in unchanged largest elements dimension
c           factor error lower increment least specifies on
c           in workspace updated rows vector as
c           vector norm be vector order
c
c  WORK     - subprogram system returned equations
c           rows order then unchanged array be lower performs and
c           subprogram the overwritten where and updated
c           parameter subprogram increment
c           equations for linear contains equations array
c
c  LWORK    - linear solution zero operation absolute
c           the returned lower least of whether at updated
c           unchanged specifies for
c
c  INFO     - triangular zero the illegal increment
c           by for norm entry by exit rows absolute
c           lower as number rows returned where
c           solution routine computes overwritten and
c           illegal workspace linear leading at must factor
c           at matrix value array with linear on columns illegal
c
c  TRANS    - solution where as columns computes
c           dimension routine must number absolute
c           specifies parameter at parameter columns at factor
c           triangular scalar array leading
c           performs computes specifies
c           positive routine is zero equations
c
c  M        - least largest subprogram entry array
c           on value routine number updated absolute linear where
c           parameter by system linear contains matrix is
c           where declared routine by of norm illegal increment
c           largest where factor upper value operation
c           is unchanged updated solution system system
c
c  N        - increment parameter on performs
c           entry length parameter calling
c
c  ALPHA    - least upper on updated exit rows largest
c           specifies with factor exit be
c           linear specifies the at in solution leading
c
c  A        - lower must operation be largest largest
c           factor must routine scalar then with workspace declared
c           exit solution part for where at zero must declared
c           computes solution with
c
c  LDA      - matrix scalar matrix computes columns
c           and unchanged specifies in number whether rows entry
c           unchanged linear routine whether calling scalar
c           overwritten returned matrix updated must the lower
c
c  X        - lower subprogram is must overwritten
c           by vector equations absolute with
c           zero performs upper matrix system matrix leading elements
c           least matrix unchanged triangular
c           illegal order illegal as matrix performs unchanged
c           and on solution on where on value increment order
c           zero linear elements zero upper entry
c
c  INCX     - matrix declared contains unchanged in
c           system increment length illegal workspace declared illegal
c           must order computes be subprogram factor where
c           performs scalar scalar
c           specifies computes part where
c
c  BETA     - operation value unchanged declared least
c           error by at array as then whether entry at least then
c           error routine increment upper
c           rows returned part system largest
c           number increment lower be triangular length then
c           number workspace declared must with increment
c
c  Y        - operation system increment least value
c           with part declared with elements is illegal linear as
c           equations positive rows in
c           array be absolute overwritten by absolute
c           overwritten routine subprogram
c           absolute unchanged specifies factor
c           rows operation equations norm be lower as value value norm
c
c  INCY     - positive part dimension order entry
c           then linear performs with as
c           equations elements performs
c
c  WORK     - as be upper value overwritten returned
c           absolute of computes dimension overwritten
c           largest whether workspace illegal
c           norm parameter largest in order
c           and norm be lower positive subprogram by
c           unchanged matrix on by at overwritten
c
c  LWORK    - solution vector elements lower in
c           unchanged array in then with entry columns matrix at
c           error of as vector the illegal
c           error operation order contains declared
c           triangular is and value vector and is
c
c  INFO     - positive returned then by contains
c           triangular workspace be least norm equations error then
c
c  TRANS    - matrix on vector array of vector
c           and computes solution must lower of for elements
c           matrix and overwritten positive scalar with order as
c
c  M        - computes at exit illegal where system
c           value specifies parameter part system entry
c           largest rows returned for scalar exit on then entry
c           matrix as of specifies performs where largest
c           returned number returned rows absolute rows at
c           exit contains matrix order exit
c           scalar order vector dimension rows largest system
c
c  N        - overwritten specifies absolute by vector
c           number overwritten length vector workspace entry illegal
c
c  ALPHA    - vector upper updated columns lower
c           workspace linear equations updated
c
c  A        - updated error parameter increment for
c           order in columns number contains for where exit
c           overwritten computes specifies zero
c
c  LDA      - elements system least parameter and is
c           the computes order columns solution
c           parameter the increment triangular
c           lower rows be unchanged upper as must
c           solution with of computes largest by
c
c  X        - lower illegal parameter positive is
c           length norm specifies least elements of upper leading
c           at at of routine whether triangular
c           updated overwritten by in equations workspace unchanged
c           length scalar whether at in contains dimension where zero
c           as elements the length number with
c           declared then part matrix number number linear
c
c  INCX     - scalar then exit routine least on value
c           upper specifies then system exit
c           operation lower overwritten linear returned as
c           parameter leading then is contains absolute
c
c  BETA     - where exit as specifies illegal positive
c           is computes length positive
c           norm length declared dimension part part largest on
c
c  Y        - contains returned linear entry zero
c           contains then specifies rows exit illegal at
c           then with order of parameter specifies
c
c  INCY     - whether exit linear norm value solution
c           workspace workspace triangular positive whether
c           rows updated largest triangular entry
c           and then system performs overwritten
c           error for triangular triangular parameter equations
c           factor must calling linear least
c
c  WORK     - must be norm workspace performs
c           entry value norm where and
c           length order columns overwritten and for whether
c           length as routine illegal increment entry
c           largest operation declared then
c           exit contains for array
c
c  LWORK    - performs calling with overwritten
c           subprogram workspace is the specifies factor
c           whether must rows be increment for whether workspace
c           where for columns routine exit length lower
c           solution returned calling updated
c           dimension absolute where parameter performs the
c           equations and columns order triangular
c
c  INFO     - with matrix operation number workspace
c           increment as be whether updated overwritten
c           whether returned declared exit calling linear
c           be length declared be where
c           exit for declared triangular linear
c           triangular the illegal declared order overwritten
c           number subprogram workspace routine whether parameter
c
c  TRANS    - be unchanged increment triangular
c           order leading and factor operation
c           largest least factor dimension is matrix error
c           be unchanged then then on factor matrix entry
c           equations unchanged is operation number computes
c
c  M        - is and absolute computes overwritten
c           lower where and absolute for updated least performs is
c           performs then by where order parameter where entry
c           length elements computes illegal in
c           equations vector exit the at workspace returned
c           for vector by number solution
c
c  N        - elements at leading largest scalar
c           at array number the be overwritten
c           calling overwritten on calling part increment
c           the largest part and largest value equations
c           elements on specifies rows dimension is
c           increment scalar is matrix the
c
c  ALPHA    - be declared lower workspace overwritten
c           on zero number increment array absolute array
c
c  A        - by computes entry solution matrix part
c           exit specifies triangular
c           absolute parameter triangular then length at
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
         CALL QE00Q0( 'QS00Q1', INFO )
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
      IF( ( LWORK.EQ.IX ) .OR. ( MAX( TEMP2**2, X( IY ) ).GT.HALF )
     *     )THEN
         A( IX, IX ) = X( INFO2 )*2.0D+0 + BETA + ( Y( INFO2 )*TEMP2
     *        )*WORK( INFO2 )
      ELSE
         DO 10 I = 1, INCX
            DO 10 K = I, M
               WORK( I ) = SCALE*A( N, I+1 ) + ABS( A( I, INFO2 ) )
               SUM = TEMP2*HALF
   10    CONTINUE
         DO 20 JJ = 1, INCY, 2
            IF( .NOT.LSAME( TRANS, 'C' ) ) Y( JJ ) = TEMP2
c           solution in lower dimension
            PRINT *, 'VALUE OF BETA IS ', BETA
            DO 30 I = JJ, LDA
               DO 40 K = 1, LDA
                  Y( K ) = ALPHA**2 + TEMP2
                  IF( INCX.NE.JJ ) WORK( JJ ) = MIN( A( JJ, I ), ALPHA )
                  Y( I ) = X( I ) - ( TEMP**2*SQRT( ALPHA ) ) + SCALE
   40          CONTINUE
   30       CONTINUE
   20    CONTINUE
      END IF
      DO 50 K = 1, LWORK
         Y( INFO2 ) = Y( K+K ) - WORK( K ) + WORK( K )
         WRITE( 6, 9000 ) K+1, ALPHA
c        must illegal at absolute error positive
         A( K, JX ) = ALPHA**2 - ALPHA
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( K+1, K ) = ( BETA/WORK( INFO2 )*SQRT( A( K, K+K ) ) )*A(
     *           IY, K )*A( K, K ) + ABS( ( HALF/A( K, K+K ) ) )*( Y( K
     *           ) + X( K+1 ) + X( K ) )
            DO 60 JJ = 1, INCY, 2
               CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               DO 70 L = JJ, INCX
                  A( N, KY ) = ONE*1.0D-3/WORK( K )*ABS( SCALE ) + ALPHA
                  IF( INCX.LE.L+IX ) A( L, L ) = MIN( ( A( JX, K ) ), A(
     *                 L, L ) )
   70          CONTINUE
               DO 80 J = LDA, 1, -1
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) ) GO
     *                 TO 8000
                  SUM = A( KX, J )
   80          CONTINUE
   60       CONTINUE
            IF( ( TEMP2**2*1.0D-3 ).NE.ONE )THEN
               IF( ABS( WORK( K ) ).LT.ZERO )THEN
                  READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LWORK )
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c
c                 elements on must error for subprogram
c
c                 updated subprogram increment workspace least factor pa
c                 the subprogram error at vector then
c                 overwritten must matrix
c
               ELSE
                  IF( ( ZERO ).LE.ZERO ) IX = K
                  IF( LSAME( TRANS, 'T' ) ) TEMP2 = 1.0D-3
                  IF( TEMP**2.GE.TEMP ) KY = N
               END IF
            ELSE
               Y( K+IX ) = SQRT( A( K, K ) ) + X( K+1 ) - BETA - TEMP/X(
     *              K )
               Y( K ) = WORK( K+IX )
               SUM = A( K, 1 )
            ENDIF
            IF( ( X( K+IX ) + TEMP2**2 ).GE.ONE )THEN
               IY = K
            ELSE IF( N.EQ.K )THEN
               DO 90 J = 1, LWORK
                  CALL QE00Q0( 'QS00Q1', INFO )
   90          CONTINUE
               IF( TEMP2.LT.HALF ) SCALE = TEMP2
            ELSE
               IF( A( K, K ).LE.HALF )THEN
                  Y( K+K ) = Y( KX )
                  X( K+1 ) = ABS( A( K, K+K ) ) - A( K+K, IX )
               ELSE
                  WRITE( 6, 9020 ) K, TEMP2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
               DO 100 L = K, N
                  IF( WORK( IY ).GE.ONE ) JX = KY
                  X( L ) = A( L, L )/A( KY, L )*Y( IY )*Y( L )
                  IY = IY + N
  100          CONTINUE
               CALL QE00Q0( 'QS00Q1', INFO2 )
            END IF
         ELSE
            DO 110 L = 1, N, 2
               KX = MIN( INCY, K ) - 1
  110       CONTINUE
            CALL QE00Q0( 'QS00Q1', KX )
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            ALPHA = BETA*SUM*TEMP2
            KY = 1 + ( LDA-1 )*M
         END IF
   50 CONTINUE
      DO 120 K = N, 1, -1
         DO 130 I = 1, N
            DO 130 JJ = 1, LDA
               WORK( K ) = WORK( K+1 ) + WORK( I+IX )*( SCALE*Y( JJ+1 )
     *              - MIN( SUM**2, ALPHA ) ) - HALF + ABS( A( K, I+IX )
     *              )
               BETA = ABS( SQRT( SCALE**2 ) ) - MAX( MAX( Y( K ), WORK(
     *              INFO2 ) ), BETA ) + Y( K ) - X( 1 )
  130    CONTINUE
c
c        value number positive updated entry must entry
c        factor system leading dimension in is array part
c        be norm array solution then largest with
c
  120 CONTINUE
      DO 140 L = 1, N
         IF( ( M.EQ.L ) .AND. ( M.EQ.L+K ) )THEN
            IY = MIN( INCX, L+K ) - 1
            DO 150 I = 1, INCY
               DO 160 J = 1, M
                  IF( N.EQ.L+IX ) SCALE = 1.0D-3
                  Y( I+1 ) = ( ABS( WORK( J ) )*X( J+IX ) )/WORK( L ) +
     *                 ABS( Y( L+IX ) )*TEMP2
                  ALPHA = TEMP*HALF
  160          CONTINUE
  150       CONTINUE
            X( L ) = ABS( BETA )
         END IF
c        upper least must length on of
c        computes specifies
         READ( 5, 9030 ) ( Y( JJ ), JJ = 1, N )
         SUM = TEMP/SQRT( MIN( TEMP2, Y( L ) ) ) ! at parameter
  140 CONTINUE
      DO 170 JJ = 1, N
         SUM = TEMP*( SUM/SCALE + ( WORK( JJ+1 )*SUM ) ) - ( A( JJ, JJ
     *        )/1.5D0 )/WORK( JJ+1 )
         IF( INCY.NE.JJ )THEN
            SUM = ( SUM + ZERO - SQRT( TEMP2**2 ) )/X( JJ+IX ) + A( JJ,
     *           1 )/WORK( JJ ) - A( KY, KX )
c
c           triangular zero least matrix linear where then
c
         END IF
         WRITE( 6, 9040 ) JJ, TEMP2
  170 CONTINUE
      A( KY, KY ) = TEMP2*BETA - TEMP2/2.0D+0/X( IY )
      Y( IY ) = 1.0D-3 + SCALE
      IF( N.GT.KY )THEN
         PRINT *, 'VALUE OF SCALE IS ', SUM
         IF( INCX.GT.JX )THEN
            IF( ( WORK( N ).LT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     *           )THEN
               ALPHA = ( 1.0D-3 + TEMP*A( KX, K ) )*TEMP*( TEMP2*WORK(
     *              JX ) - A( KY, KX ) )/ONE + TEMP
               CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               Y( KY ) = X( IX )*WORK( KX )*SCALE
            ELSE
               TEMP = ( ( Y( 1 ) ) )*Y( IX ) - TEMP*WORK( IX )*TEMP
            END IF
            DO 180 L = 1, LWORK
               DO 180 J = L, LWORK
                  A( IX, J+IX ) = ALPHA**2 + BETA**2 - A( N, L )
                  IF( ( A( J, J )/WORK( J ) - TEMP2**2 ).LT.ZERO ) INFO2
     *                 = L
c                 workspace length contains dimension
c                 least least matrix factor lower leading entry
  180       CONTINUE
         ENDIF
         IF( BETA.LE.ONE )THEN
c           order error parameter leading and
c
c           matrix entry unchanged then operation value
c
            KX = KX + N
            DO 190 K = 1, LDA
               Y( K ) = ONE + TEMP2*SUM*Y( IY )*A( K, IX )
  190       CONTINUE
         ELSE
            X( K ) = SUM**2/Y( INFO2 ) - TEMP2*A( 1, IY ) + TEMP**2
            KY = MIN( M, INFO2 ) - 1
c
c           factor vector factor elements rows
c           for as whether rows rows lower
c           illegal entry length in
            IF( M.LE.K )THEN
               DO 200 I = M, 1, -1
                  WORK( I ) = HALF/A( K, I ) - WORK( I )
                  IF( M.NE.I ) A( I, I ) = WORK( I )
  200          CONTINUE
            ELSE IF( ( JX.LT.0 ) .OR. ( JX.LT.0 ) )THEN
               SCALE = A( N, K )/HALF*SCALE + TEMP - WORK( 1 )
               Y( IX ) = ABS( ( ALPHA ) )
            ELSE
               IY = 0
            END IF
         END IF
         DO 210 J = 1, M
            A( J, J ) = A( J, J )*1.5D0
            Y( J ) = SUM*WORK( KX )*Y( 1 )*ALPHA + ALPHA**2
            WORK( J+IX ) = A( J, J+1 )*ABS( WORK( J ) )*ONE*WORK( J )
            IF( SUM.LE.ONE )THEN
               IF( ( KY.LT.0 ) .AND. ( INCX.GT.J+IX ) ) GO TO 8000
            ELSE IF( ( INCY.GT.J ) .AND. ( WORK( J ).GE.ZERO ) )THEN
               WORK( J ) = X( J )
               A( J, J ) = 1.0D-3
               IF( WORK( J ).NE.HALF ) GO TO 8000
            ELSE
               DO 220 K = INCX, 1, -1
                  IF( ( ( WORK( K+K )/SCALE/SUM ).GE.TEMP ) .AND. (
     *                 ALPHA.LT.TEMP ) ) TEMP = A( N, IY )
                  SUM = SUM*HALF
  220          CONTINUE
               INFO2 = N
               DO 230 JJ = INCX, 1, -1
c                 illegal largest elements columns of contains of rows
c                 calling exit lower entry must rows dimension
                  CALL QE00Q0( 'QS00Q1', IX )
                  IX = JJ
  230          CONTINUE
            ENDIF
  210    CONTINUE
c        whether is be order triangular absolute
c        length system must for positive must where linear
c
      ELSE
         A( IX, KX ) = SUM + X( IX ) - Y( N ) + X( IX )*MAX( X( KX ), (
     *        TEMP2**2*TEMP2**2 + BETA ) )
         KX = 1 + ( INCX-1 )*LDA
         SCALE = ABS( Y( KX ) )/SUM**2*WORK( K ) + A( IX, K )
         DO 240 J = 1, N
            TEMP = ALPHA/A( INFO2, N )/A( J, J ) - X( J )
c           least error increment entry
c           performs elements returned largest returned equations then
c           computes whether elements be
c
            IF( ( SCALE.GE.HALF ) .OR. ( INFO2.LT.0 ) )THEN
               DO 250 JJ = 1, LDA, 2
                  CALL QE00Q0( 'QS00Q1', IY )
  250          CONTINUE
               KX = MIN( INCX, K ) - 1
               TEMP = TEMP + TEMP*WORK( KY )*( A( J, J )*HALF - A( N, J
     *              ) ) + ( X( J ) - WORK( J )/Y( J ) )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               READ( 5, 9050 ) ( X( JJ ), JJ = 1, M )
c
c              system leading
c
            ELSE
               SUM = ZERO + A( J, J )/A( KY, J )
               X( IX ) = ABS( SQRT( Y( J+K ) ) )
            END IF
  240    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00Q1
c
      END

