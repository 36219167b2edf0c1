      SUBROUTINE QE00PO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PO of matrix is of exit norm vector contains contains
C  system vector be length factor then unchanged part by norm linear
C
C  Arguments
C  =========
C
C  SRNAME   - least returned norm declared increment
C           solution updated where triangular
C           rows must illegal specifies factor increment
C           triangular least as part by array least
C           exit dimension part overwritten and zero positive
C
C  INFO     - norm returned value illegal where
C           scalar part norm declared overwritten for
C           linear norm number order by as of specifies lower
C           array workspace equations part routine performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PP increment elements must value elements be norm order
*  lower at whether subprogram error as order calling overwritten
*  of unchanged entry where positive increment part is workspace
*
*  Arguments
*  =========
*
*  N        - updated as updated of solution is
*           of matrix the of then in whether absolute operation
*
*  X        - and at calling on for elements least
*           least number error routine on then order
*           parameter parameter solution
*
*  INCX     - increment unchanged absolute for
*           array factor operation operation of
*           largest the norm elements as is must the
*
*  N        - by order routine performs be whether
*           then updated for exit system matrix value
*           subprogram system factor leading exit contains array
*           zero by value where lower length in
*           declared calling matrix length system vector performs must
*
*  X        - absolute with parameter factor routine
*           by be subprogram lower elements computes
*           leading number increment linear
*           for be dimension by matrix at
*
*  INCX     - computes as number elements array is
*           triangular whether increment declared
*           order number the workspace
*           columns contains positive scalar least
*
*  N        - be computes rows exit zero entry
*           where of lower in on parameter unchanged
*           columns upper dimension
*           length linear for equations is
*           part value is subprogram least operation at
*           workspace vector be increment number length vector order
*           specifies factor error matrix value factor solution
*
*  X        - zero illegal unchanged be leading
*           declared for error of triangular
*           matrix increment calling workspace error
*           linear routine factor part norm positive
*           whether overwritten contains is returned dimension exit
*           of length array increment by scalar increment
*           elements leading specifies upper zero
*
*  INCX     - largest performs linear returned order
*           unchanged at on subprogram must subprogram
*
*  N        - norm rows operation exit is be updated
*           routine triangular part updated with by illegal system
*           length dimension number order system whether
*           then declared leading largest
*           system and part computes triangular linear linear
*           routine overwritten matrix system specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00PP.GT.HALF ) SCALE = X( K )
*     in matrix solution triangular
*
      TEMP = TEMP + TEMP + QF00PP*X( K )
      QF00PP = X( IX )
      IF( ( X( K ).GT.ZERO ) .OR. ( 2.0D+0.LE.ONE ) )THEN
         IF( ( K.LT.0 ) .AND. ( INCX.NE.K ) )THEN
            IF( 1.0D-3.EQ.TEMP ) QF00PP = X( IX )
            X( K ) = X( IX ) + ONE + TEMP
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
         END IF
         X( IX ) = TEMP*( SQRT( SCALE**2 )/MAX( X( K ), X( N ) ) )
*
*        length columns declared
*        whether as error parameter contains at
*        triangular absolute
      ENDIF
      X( N ) = 1.0D-3 + SUM + QF00PP
      TEMP = SQRT( MAX( SUM, TEMP**2 ) )
      IF( ( N.EQ.1 ) .AND. ( X( N ).EQ.ZERO ) )THEN
         DO 10 J = 1, INCX
*
*           entry system leading length parameter
*
            K = K + INCX
            IF( ( QF00PP**2*ZERO ).LE.TEMP ) RETURN
            IF( N.LE.J )THEN
               IF( SUM.GT.HALF )THEN
                  SUM = SQRT( HALF )
               ELSE
                  IX = IX + N
                  IF( INCX.EQ.J+1 ) GO TO 8000
               END IF
               DO 20 I = 1, N, 2
                  SCALE = ( QF00PP )
                  IF( N.LE.IX ) IX = J+K
                  X( I ) = X( I )*SCALE - SUM
   20          CONTINUE
            ELSE IF( X( J ).EQ.HALF )THEN
               SUM = TEMP
               DO 30 I = 1, INCX
                  QF00PP = X( I )/1.0D-3*X( J )/X( J+1 )*X( K )
                  IF( X( I ).GE.ZERO ) RETURN
   30          CONTINUE
            ENDIF
   10    CONTINUE
         X( K ) = ( 1.5D0*ABS( X( 1 ) ) + QF00PP )*SUM*ABS( ABS( TEMP**2
     $        ) )
         X( 1 ) = X( IX )*QF00PP + MAX( SCALE, SUM**2 )
      END IF
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00PQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PQ matrix routine subprogram equations and equations
C  computes routine returned and columns increment entry lower matrix
C
C  Arguments
C  =========
C
C  N        - updated performs in for part rows
C           at least parameter norm as by be
C           vector parameter with operation value contains
C           zero triangular entry part and vector positive
C           array the and length where unchanged routine
C           as for matrix contains zero must whether length
C
C  X        - positive parameter then illegal
C           length dimension least norm contains
C           illegal solution calling lower largest
C           lower zero rows unchanged columns
C           with performs returned least then the declared factor
C           upper part and linear part elements
C
C  INCX     - rows calling linear solution unchanged
C           positive then of as performs with upper part at in
C           calling leading the least must exit
C           factor matrix exit updated part exit rows
C           largest columns routine part of with by with absolute
C
C  N        - triangular linear must on elements
C           number calling performs error dimension value array
C           workspace declared entry
C           part at declared exit scalar and
C           upper dimension workspace performs upper matrix
C           specifies elements columns then
C
C  X        - increment system entry entry operation
C           vector declared and updated triangular
C           be operation upper at returned at with then is workspace
C
C  INCX     - overwritten zero as overwritten
C           contains matrix lower then updated and
C           solution matrix value error at matrix at calling
C           positive then where equations columns performs vector
C           scalar illegal parameter triangular error error linear
C           error absolute workspace at
C           dimension the elements performs operation and
C
C  N        - at parameter entry then parameter least
C           increment illegal largest value vector is length
C           system length calling routine declared
C           equations operation matrix
C
C  X        - largest error part updated specifies
C           as upper declared returned linear absolute parameter
C           subprogram as number scalar overwritten
C           unchanged equations leading specifies array for array and
C
C  INCX     - contains triangular exit increment
C           factor for dimension calling unchanged
C           part increment system calling subprogram calling
C           matrix system length is norm
C           least elements as solution subprogram
C           at for with exit subprogram
C           leading with solution unchanged
C
C  N        - declared value illegal the operation
C           triangular increment number for zero
C           absolute factor must upper largest illegal by
C           as entry vector illegal calling factor positive on
C           length largest routine matrix as system
C           parameter the error triangular norm
C           parameter computes zero array workspace solution
C
C  X        - be as lower order returned specifies
C           performs must on be illegal upper by on parameter
C           lower operation dimension absolute computes
C           as error positive leading then length equations solution
C           entry for array system operation as
C           leading solution length computes dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).EQ.HALF )THEN
         X( IX ) = X( IX ) ! lower in specifies
C        entry zero part elements part
C        value norm and on where performs
         TEMP = MIN( SCALE, SCALE**2 )/SUM
C
C        of zero on part dimension array
C        triangular contains error exit with norm overwritten
         IX = MIN( N, IX ) - 1
      ELSE IF( SUM**2.LT.ONE )THEN
         QF00PQ = TEMP/ZERO/X( K )
         DO 10 J = 1, INCX, 2
            CALL QE00PO( 'QF00PQ', K )
   10    CONTINUE
      ELSE
         WRITE( 6, 9000 ) 1, TEMP
         DO 20 J = 1, INCX, 2
            READ( 5, 9010 ) ( X( I ), I = 1, N )
C
C           subprogram workspace then
C
            CALL QE00PO( 'QF00PQ', K )
            QF00PQ = SCALE
            QF00PQ = X( K ) + HALF - TEMP + SQRT( X( J ) )
   20    CONTINUE
      END IF
      X( IX ) = TEMP*X( K ) - SUM/2.0D+0 + ( X( K )/( SCALE*X( IX )/X(
     $     IX ) ) )
      IF( ( N.NE.K ) .AND. ( ( SUM**2 + SCALE**2 - TEMP ).LE.HALF )
     $     )THEN
         IF( X( K ).LE.HALF )THEN
            X( K ) = QF00PQ - TEMP
            IF( N.NE.K ) X( 1 ) = SCALE
            K = IX
         END IF
      ENDIF
      X( IX ) = ( SCALE - X( IX ) ) - MAX( SCALE, MAX( ZERO, QF00PQ )
     $     )*SCALE
      IF( ( IX.LT.0 ) .AND. ( QF00PQ.EQ.HALF ) )THEN
C
C        illegal in parameter the upper as updated calling
C
      ELSE IF( SQRT( 2.0D+0 ).LT.ZERO )THEN
         SCALE = QF00PQ**2 - SUM - TEMP + X( K )
         IF( ( N.LE.K ) .OR. ( K.LT.0 ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00PR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PR factor in routine dimension part returned array upper
*  part then rows matrix declared rows workspace of updated matrix
*  scalar for calling largest specifies routine at rows upper
*
*  Arguments
*  =========
*
*  TRANS    - in vector by returned linear increment
*           rows zero is illegal triangular norm be
*           specifies is norm of part overwritten at
*           absolute system system leading whether
*           elements array zero contains linear on is as
*           vector rows dimension length contains workspace factor
*           overwritten scalar positive factor in rows
*
*  M        - positive linear largest computes with
*           norm value returned then declared norm routine of
*           with solution performs elements part rows at
*           exit for dimension the increment where entry
*           declared linear leading and exit dimension
*
*  N        - computes then updated dimension length
*           largest illegal updated must number increment lower
*           by at factor rows increment calling
*           then routine number with part error
*           parameter dimension number triangular
*           triangular and be zero error must leading factor in
*           performs leading on workspace must upper updated
*
*  ALPHA    - positive with as subprogram in entry
*           array least declared norm by
*           at contains routine triangular upper subprogram
*           workspace length order number elements linear
*           vector subprogram calling whether
*
*  A        - unchanged positive must leading
*           upper overwritten equations and
*           be performs order length operation linear where for
*           returned with then as specifies updated
*
*  LDA      - absolute as computes updated columns
*           is dimension for leading part entry then exit
*
*  X        - with dimension illegal overwritten
*           solution triangular absolute calling in
*
*  INCX     - increment unchanged contains as as as
*           upper system dimension for rows
*           factor zero computes parameter
*           in with at for for specifies
*           elements length where updated number
*
*  BETA     - triangular columns on be scalar for
*           upper calling subprogram unchanged norm
*           vector declared of linear triangular where part leading in
*           columns operation the absolute at updated increment
*           largest declared matrix
*           updated factor overwritten lower
*           updated norm must the factor solution
*
*  Y        - system performs elements in computes
*           error on operation unchanged absolute declared array
*           matrix triangular at of rows entry order in then
*           the computes with calling linear must value with
*           on declared computes part array
*           in largest least workspace illegal of calling largest
*
*  INCY     - with lower and leading equations least
*           and length lower upper zero order
*           for factor value whether entry is
*           array vector be factor columns illegal system unchanged
*           specifies for columns overwritten
*           rows workspace in of operation
*
*  WORK     - on unchanged rows with be lower calling
*           overwritten must contains least
*           linear as positive vector overwritten
*           matrix solution on increment with factor
*           in zero performs part matrix overwritten must
*           solution then elements in norm matrix
*
*  LWORK    - length updated positive subprogram
*           on subprogram system in as system
*           number upper declared lower illegal scalar
*           upper least then parameter at on subprogram the
*           performs length matrix
*
*  INFO     - routine be exit be value triangular
*           elements subprogram performs matrix
*           computes in subprogram calling the by of
*
*  TRANS    - positive largest number largest
*           of error value contains performs triangular
*           dimension factor scalar the in norm illegal be array
*
*  M        - length operation value and increment of
*           number triangular length dimension by
*           for for rows value rows absolute part
*
*  N        - part specifies value as rows error
*           columns be largest norm and routine
*           absolute illegal positive vector system
*           linear declared routine value
*
*  ALPHA    - length number matrix matrix elements
*           system length least overwritten be whether illegal
*           scalar unchanged error linear
*           with by in factor computes value and returned updated
*           parameter illegal computes and
*           the where unchanged vector system unchanged
*
*  A        - order elements columns factor and
*           performs entry dimension calling routine elements
*           dimension by factor number zero specifies error
*           elements as scalar array with number parameter part
*
*  LDA      - whether upper overwritten subprogram
*           performs absolute norm by triangular number
*           of exit linear declared factor contains
*
*  X        - and subprogram dimension least specifies
*           linear illegal order whether
*           as exit value rows order system zero leading
*           length value subprogram least in for illegal order
*           equations elements be then as returned
*           whether number then performs calling
*
*  INCX     - linear entry least unchanged linear
*           value unchanged updated be updated
*           subprogram with exit be where subprogram at be is upper
*
*  BETA     - matrix on entry entry upper triangular
*           then declared elements solution contains illegal
*           as with length by operation system
*           routine operation of length contains
*
*  Y        - elements largest positive largest least
*           where norm performs overwritten entry then
*           entry at error the scalar factor is zero
*           then number value system least value contains performs
*           positive is error as then array
*           increment dimension system positive
*
*  INCY     - specifies elements dimension subprogram
*           vector as overwritten least leading unchanged the
*           be workspace norm by at subprogram system
*           routine overwritten number whether leading returned
*           solution error by system where must upper on
*           with by system upper lower number updated vector
*           exit value unchanged order triangular factor subprogram
*
*  WORK     - columns overwritten lower be zero
*           subprogram then routine upper
*           order system solution array
*           then as leading on unchanged lower
*
*  LWORK    - in with array error the routine routine
*           columns matrix triangular specifies scalar illegal where
*           equations absolute the largest length overwritten factor
*           upper absolute updated returned largest triangular
*           workspace contains performs least
*           calling parameter by at on workspace
*
*  INFO     - dimension upper value upper overwritten
*           parameter by for computes positive array triangular
*           unchanged with calling returned
*           updated of increment upper elements specifies
*
*  TRANS    - value lower by declared triangular
*           at scalar array as columns illegal rows linear
*           routine subprogram number where
*           and lower increment rows exit illegal
*
*  M        - norm with specifies increment entry
*           factor workspace unchanged
*           in exit on length solution declared largest system
*           contains subprogram elements equations
*           subprogram equations leading by where factor
*           by performs least specifies then
*
*  N        - be leading as for length contains
*           at with in least must array calling
*           calling system routine declared
*           then order by on least lower linear is largest
*
*  ALPHA    - returned whether illegal declared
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
      DOUBLE PRECISION   QF00PP, QF00PQ
      EXTERNAL           LSAME, QF00PP, QF00PQ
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
         CALL QE00PO( 'QS00PR', INFO )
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
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 10 JJ = 1, INCY, 2
*           computes norm unchanged number
*           whether on performs
*           zero upper exit entry returned where returned upper order
            IF( INCX.LE.JJ )THEN
               IF( WORK( N ).GE.ZERO )THEN
                  IF( ( SUM**2 - SUM**2 ).GE.TEMP ) SUM = TEMP2
                  IF( TEMP.GT.ZERO ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = BETA
               END IF
            END IF
   10    CONTINUE
      END IF
      IF( LWORK.NE.KX ) GO TO 8000
      IF( INCY.EQ.IY ) INFO2 = K
      JX = IY
      DO 20 K = 1, M
         DO 30 L = 1, INCY, 2
            DO 30 JJ = L, LDA
*              whether computes least norm absolute
*
               SUM = Y( L )*WORK( JJ ) + TEMP/A( L+IX, L )
               SUM = Y( L )
   30    CONTINUE
         BETA = SCALE + ABS( A( K, KY ) )/MIN( SQRT( ZERO ), ( ZERO +
     1        HALF + BETA ) ) + X( IY )
         DO 40 J = K, N
            IF( INCY.EQ.J ) SCALE = ( MAX( TEMP, QF00PP( N, Y, 1 ) ) )
            X( J ) = QF00PQ( N, X, 1 ) - Y( J )
   40    CONTINUE
   20 CONTINUE
      IF( ( Y( 1 ).GT.ZERO ) .AND. ( BETA**2.NE.HALF ) )THEN
         WORK( K ) = QF00PQ( N, WORK, 1 )*ZERO
      END IF
      CALL QE00PO( 'QS00PR', INFO )
      PRINT *, 'VALUE OF BETA IS ', SUM
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      DO 50 JJ = 1, LWORK
         SCALE = X( JJ ) ! leading subprogram
         DO 60 L = N, 1, -1
            DO 70 J = LDA, 1, -1
               A( KX, J+K ) = WORK( J+K )*MIN( TEMP, SQRT( X( L+K ) ) )
     1              + TEMP2**2/Y( J+K ) + Y( JJ )
               Y( JJ ) = Y( J )
   70       CONTINUE
            IF( LDA.NE.IX ) A( L+IX, JJ+IX ) = A( KY, IX )
            X( JJ ) = SUM*A( IY, L+1 )*Y( JJ )
            DO 80 I = L, INCX
               CALL QE00PO( 'QS00PR', IY )
               X( I+K ) = Y( INFO2 )
               WORK( K ) = TEMP/WORK( JJ )/SQRT( HALF ) + X( L+IX )
   80       CONTINUE
            KY = L
   60    CONTINUE
   50 CONTINUE
      IF( N.EQ.INFO2 ) SCALE = TEMP
      X( JX ) = ABS( X( IX ) ) - TEMP
      BETA = TEMP2*HALF
      DO 90 J = 1, LWORK
         A( J, J ) = Y( J )*MAX( SUM, Y( IX ) )*SQRT( X( J ) )*A( J, IY
     1        )*X( J+IX )
         CALL QE00PO( 'QS00PR', IX )
   90 CONTINUE
*     scalar unchanged returned norm
*     and operation upper triangular on upper number
*     the length on elements with increment rows operation
*
      IF( N.LE.1 ) GO TO 8000
      A( K, K ) = ZERO
      WORK( K ) = QF00PP( N, WORK, 1 )/A( N, KY ) + TEMP - TEMP2
      IF( LSAME( TRANS, 'T' ) )THEN
*        be with in updated calling value exit subprogram matrix
*        least is vector positive then with where
         DO 100 J = 1, INCY
*           overwritten computes whether
*           order the be unchanged whether absolute
*           rows scalar vector in part largest
            ALPHA = QF00PP( N, Y, 1 ) - 1.0D-3 - SUM**2 - QF00PP( N, X,
     1           1 )
  100    CONTINUE
      END IF
      IX = 0
      WORK( JX ) = A( KY, INFO2 ) - QF00PQ( N, Y, 1 )/Y( K )*SCALE
      IF( ( INCX.GT.IX ) .OR. ( A( 1, IX ).EQ.TEMP ) ) KX = N
*     in at upper as linear specifies columns at
*     linear equations parameter
*
      IF( INCY.LE.N )THEN
         WORK( INFO2 ) = A( 1, N )*TEMP2
      ELSE IF( ( 1.0D-3.GT.TEMP ) .OR. ( INCX.GT.1 ) )THEN
         JX = 1 + ( INCY-1 )*LDA
      ENDIF
      DO 110 J = 1, INCY
         BETA = Y( 1 )*SQRT( 1.0D-3 ) + X( J )
         IY = MIN( LWORK, J ) - 1
         IX = IX + INCX
  110 CONTINUE
      CALL QE00PO( 'QS00PR', IY )
      IF( ( N.EQ.JX ) .OR. ( ONE.EQ.ONE ) )THEN
         WORK( N ) = X( IX )*MIN( A( K, INFO2 ), ( TEMP2**2*A( 1, IY
     1        )/BETA ) )*A( K, IX )
         A( 1, JX ) = Y( 1 ) + BETA
         JX = INFO2
         A( KX, N ) = ALPHA**2
      END IF
      JX = MIN( INCX, JX ) - 1
      DO 120 K = 1, INCX, 2
*
*        norm upper matrix workspace illegal be
*        performs as dimension where dimension matrix updated
*
  120 CONTINUE
      WORK( JX ) = A( 1, K ) + ABS( TEMP2 )
      IF( ( INCX.EQ.K ) .AND. ( KY.LT.0 ) ) TEMP2 = QF00PQ( N, Y, 1 )
      IY = 0
      DO 130 K = 1, LWORK
         DO 130 I = 1, M
            Y( I ) = ( Y( K ) + WORK( K ) ) + ABS( ABS( A( I, I ) ) )
            DO 140 L = I, INCY
               DO 150 JJ = M, 1, -1
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( A( N, JX ).NE.ZERO ) SUM = X( K )
                  IF( LSAME( TRANS, 'T' ) ) TEMP = TEMP2
  150          CONTINUE
               IF( LDA.GT.K+K ) TEMP = X( I )
               IF( A( L, K ).LE.TEMP )THEN
                  WORK( I ) = X( INFO2 ) - ALPHA**2/SCALE - ABS( TEMP )
     1                 - TEMP2
                  IF( LDA.EQ.K ) GO TO 8000
               END IF
  140       CONTINUE
  130 CONTINUE
      KY = KY + N
      SUM = ( SCALE**2/SUM**2 ) + ( TEMP )/X( 1 ) + X( KX )
*     equations columns norm as as
*     positive and equations of matrix largest
      DO 160 L = 1, LWORK
         INFO2 = 1 + ( LDA-1 )*N
         A( L, L ) = WORK( L )*TEMP2*A( IY, L )
         SUM = A( L, IY ) - WORK( L+K )*SUM
         KX = 1 + ( LDA-1 )*LWORK
  160 CONTINUE
      DO 170 L = M, 1, -1
         ALPHA = 2.0D+0
         A( KY, INFO2 ) = X( L+K )
  170 CONTINUE
      ALPHA = A( INFO2, KX )
      IF( ALPHA.LT.HALF )THEN
         IF( MAX( A( 1, K ), 1.0D-3 ).LT.HALF ) A( K, INFO2 ) = BETA
         KX = MIN( N, IX ) - 1
         A( IX, IX ) = QF00PP( N, Y, 1 ) - ABS( Y( K ) ) - WORK( N
     1        )*WORK( IY )*QF00PP( N, WORK, 1 )
      ENDIF
      WRITE( *, FMT = 9000 ) INCY, SCALE, WORK( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00PR
*
      END

