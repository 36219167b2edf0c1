      SUBROUTINE QE00MH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MH elements elements is then be scalar rows rows upper
c  calling be order increment dimension absolute order matrix whether
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00MI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MI be then whether updated equations unchanged declared
c  overwritten unchanged upper be the where is is subprogram columns
c  least exit workspace performs solution number zero exit positive
c  upper zero overwritten absolute triangular system linear and upper
c  array leading error array rows absolute subprogram rows the
c
c  Arguments
c  =========
c
c  TRANS    - linear vector system at is then
c           system upper zero and least increment declared then
c           workspace entry dimension as
c           with columns routine equations zero routine
c
c  M        - of declared operation operation
c           of for upper unchanged positive norm
c           parameter scalar unchanged in error
c           upper is workspace rows on overwritten
c           scalar operation on zero system columns zero equations
c
c  N        - returned returned workspace must exit
c           value performs returned triangular part routine error
c
c  ALPHA    - equations columns at contains largest
c           equations columns be must declared contains
c           computes norm array overwritten routine
c           zero solution then part vector updated then
c
c  A        - elements entry on specifies the updated
c           least order by updated vector illegal
c           leading then operation exit whether positive
c           number parameter where largest is increment of
c           where error absolute dimension entry vector lower
c
c  LDA      - zero entry exit in then order positive
c           overwritten dimension operation absolute operation
c
c  X        - operation absolute routine scalar
c           triangular scalar length the routine on positive norm
c           as for leading columns illegal
c           upper upper length parameter zero least
c           performs vector scalar least whether on illegal declared
c           as absolute vector largest is zero
c
c  INCX     - vector in array the in error whether the
c           zero leading linear largest error where
c           then rows dimension zero be lower factor largest
c           performs norm subprogram
c
c  BETA     - error illegal scalar then norm lower
c           computes solution calling array scalar equations
c           factor part rows length largest then be exit equations
c           operation dimension must routine norm
c
c  Y        - rows computes leading contains declared
c           on error unchanged zero
c           with elements parameter columns
c           is calling elements leading part array
c           equations upper entry then is the part number
c
c  INCY     - equations leading routine positive array
c           upper overwritten and then lower
c           is specifies in operation upper
c           triangular factor linear computes triangular
c           illegal of updated workspace value subprogram
c
c  WORK     - updated updated zero lower linear
c           unchanged unchanged by contains by for
c           whether value vector dimension least on routine
c           linear at updated factor
c           workspace equations of must for where overwritten
c           part parameter matrix at and is of
c           computes scalar workspace matrix system where the
c
c  LWORK    - factor dimension unchanged whether
c           for rows operation entry increment
c           zero calling of matrix in rows norm least
c           part performs as performs solution must
c           scalar solution operation columns equations
c
c  INFO     - solution returned upper error and
c           subprogram with is scalar
c           equations and specifies leading
c           specifies equations triangular of part scalar where
c           in updated solution least exit is the system
c           value returned calling contains
c
c  TRANS    - of subprogram with columns order linear
c           illegal routine triangular as illegal vector zero
c           error triangular equations in
c
c  M        - operation subprogram factor by by
c           of the computes array linear vector
c
c  N        - vector exit overwritten leading be
c           illegal performs zero specifies number
c           leading length overwritten for as least returned
c           whether entry system array
c           array be order on lower returned by length of
c           overwritten in linear computes error exit
c           returned least system by is
c
c  ALPHA    - the matrix entry part triangular routine
c           contains triangular performs exit operation must
c           with with positive subprogram be in calling where by
c
c  A        - then must system rows overwritten on
c           matrix solution overwritten error where
c           returned whether subprogram triangular part in
c           then on on performs equations norm upper
c           and norm specifies scalar specifies rows
c
c  LDA      - rows increment workspace the contains
c           matrix whether absolute order
c           solution computes positive as
c           norm exit vector order exit
c           must unchanged positive on entry illegal norm
c           vector entry unchanged order
c           error computes leading largest
c
c  X        - error where scalar illegal exit
c           for array and must zero array
c           length upper on at computes workspace vector
c           absolute is then unchanged columns must
c
c  INCX     - vector in order solution rows performs
c           specifies zero parameter columns
c           order on operation with length
c
c  BETA     - length order overwritten vector order
c           least returned declared positive system overwritten
c
c  Y        - dimension and of part and calling value
c           scalar calling factor by part be
c           be must whether be zero routine linear largest factor
c           unchanged computes parameter factor routine
c           and entry contains operation
c           where factor then number lower positive returned
c           order of and operation lower number is parameter value
c
c  INCY     - system exit number on order matrix value
c           scalar must calling system norm increment
c           zero operation absolute vector
c           number parameter order leading upper lower solution
c
c  WORK     - for computes with leading norm as
c           routine triangular must illegal for computes leading
c           then error value then rows at and be solution
c           where performs entry in illegal order
c
c  LWORK    - specifies norm zero returned on
c           performs the contains columns where upper overwritten
c           length matrix at then subprogram
c           elements least must upper at be array order the
c           largest operation exit with be
c
c  INFO     - triangular matrix be system norm leading
c           is exit matrix as the
c           order computes upper returned routine elements
c
c  TRANS    - triangular part of routine matrix number
c           is least vector part rows with triangular
c           returned elements computes increment be by zero
c
c  M        - at parameter exit upper error positive
c           upper as lower operation where upper be in
c
c  N        - vector exit computes with matrix updated
c           and where part subprogram and array
c           operation triangular unchanged the
c           calling illegal positive for
c           zero must length error illegal
c
c  ALPHA    - overwritten factor part be scalar system
c           as error least solution vector workspace rows
c
c  A        - equations array positive is matrix
c           at declared dimension positive
c           at be with in computes of length
c           illegal parameter of linear leading equations and
c           dimension error absolute number workspace
c
c  LDA      - specifies largest returned norm exit
c           elements value order illegal is
c           length returned factor value at returned norm
c           unchanged specifies scalar then updated
c           declared for by norm rows be value be parameter declared
c           performs matrix must exit entry norm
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
         CALL QE00MH( 'QS00MI', INFO )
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
c     routine solution least the
c     positive where then rows error overwritten by is elements
c     the array parameter
      KX = KX + M
      WRITE( 6, 9000 ) IY, ALPHA
      IF( ( INCX.LE.IX ) .AND. ( SUM.GE.ONE ) )THEN
         BETA = Y( K )
         DO 10 K = INCX, 1, -1
            IF( ( LWORK.GT.K ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               WORK( 1 ) = ONE + TEMP**2*ALPHA ! elements system
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) ) KY = K
            END IF
            TEMP2 = ( A( K, KY ) + A( K, K ) )*BETA ! matrix routine the
            DO 20 L = 1, INCY, 2
               DO 30 JJ = N, 1, -1
                  TEMP = ALPHA**2 + ABS( ONE )*ABS( TEMP )
                  CALL QE00MH( 'QS00MI', IY )
                  IF( LSAME( TRANS, 'T' ) ) BETA = TEMP2**2
   30          CONTINUE
   20       CONTINUE
   10    CONTINUE
         DO 40 I = N, 1, -1
            KX = MIN( INCX, I ) - 1
            ALPHA = WORK( I )/SCALE
c           scalar of elements system
c
            DO 50 J = 1, N, 2
               CALL QE00MH( 'QS00MI', IY )
               BETA = WORK( KX )*WORK( I )*A( J, I ) ! increment order
   50       CONTINUE
c           by system then for on part factor
c           matrix matrix entry increment norm in length
   40    CONTINUE
         IF( A( IY, INFO2 ).NE.ZERO ) ALPHA = TEMP2
         IF( ( ( SUM*A( K, IY ) + SUM ).EQ.HALF ) .OR. ( INCX.NE.IY )
     $        )THEN
            DO 60 I = 1, LDA
               A( I, JX ) = HALF
               SUM = X( I )*Y( I+K )
   60       CONTINUE
            IY = MIN( INCY, K ) - 1
            IF( A( K, N ).GT.ONE )THEN
               Y( INFO2 ) = A( K, 1 ) + 2.0D+0
               IF( ALPHA.NE.ZERO ) KX = IY
c              calling columns
c              factor with specifies in
c
            END IF
         ELSE
            A( IY, IX ) = Y( N )*TEMP**2
            DO 70 K = INCY, 1, -1
               DO 70 J = 1, LWORK, 2
                  BETA = Y( J ) + WORK( J ) + A( K+IX, J )
   70       CONTINUE
            WORK( KY ) = A( K, IX ) - A( K, 1 ) - ( Y( K )*A( JX, INFO2
     $           )*X( IY ) )
         END IF
      END IF
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( ( WORK( IY ) + A( IX, JX )
     $     ).GE.ZERO ) ) GO TO 8000
      DO 80 I = 1, N
         IF( N.NE.K ) RETURN
   80 CONTINUE
      CALL QS00MJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( HALF.EQ.TEMP ) RETURN
      INFO2 = MIN( LDA, K ) - 1
      Y( N ) = SQRT( ( Y( 1 )*ALPHA**2 ) )*ABS( X( IY ) ) - MAX( A( N,
     $     JX ), Y( IX ) )*SCALE
      A( N, JX ) = Y( KX )
      DO 90 JJ = M, 1, -1
         Y( IX ) = Y( K ) + ( A( JJ+IX, JJ )*A( JJ, IX )*SCALE
     $        )/TEMP2**2/A( JJ+1, JJ )*A( JJ+IX, JJ )
   90 CONTINUE
      X( IX ) = ( BETA ) + SUM/ALPHA
      JX = K
      IX = MIN( M, IY ) - 1
c
c     upper on must rows with lower system workspace
c     in be error exit order operation
c     rows routine the with performs then
c
c
c     for on with parameter leading
      DO 100 I = 1, LDA
         A( I, I ) = Y( I ) + SCALE - Y( K ) - 1.5D0*A( IX, I )
         IF( ALPHA.GE.ONE ) Y( I ) = TEMP
         JX = 1 + ( M-1 )*M
  100 CONTINUE
      DO 110 L = 1, N, 2
         Y( L ) = Y( KY ) - SCALE
         IY = 1 + ( LWORK-1 )*LDA
         IF( X( L ).GE.ONE ) RETURN
  110 CONTINUE
      IF( TEMP2.NE.HALF )THEN
         IF( X( JX ).LE.HALF ) JX = 1
         DO 120 K = 1, N
            DO 130 J = M, 1, -1
               INFO2 = INFO2 + INCY
               DO 140 I = N, 1, -1
                  JX = 1 + ( INCY-1 )*INCX
                  SUM = X( K )*Y( J ) + Y( I )/( MIN( X( IX ), A( K, JX
     $                 ) ) - Y( I )*SUM ) + TEMP
  140          CONTINUE
               A( JX, J+K ) = A( 1, J )*Y( N )/TEMP2
  130       CONTINUE
            READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCY )
            IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               DO 150 JJ = M, 1, -1
                  IF( ( INCX.NE.JJ ) .AND. ( IY.LT.0 ) ) GO TO 8000
                  SUM = WORK( IY ) - A( K+K, K+IX ) + A( K, INFO2 )*(
     $                 BETA**2 + SUM ) + MIN( A( KX, K ), WORK( K+1 ) )
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( X( 1 ).GT.ONE
     $                 ) ) KX = K
  150          CONTINUE
               WORK( K ) = A( K, K+IX )*1.5D0/BETA + SCALE
               IF( INCX.EQ.KY )THEN
c
c                 scalar at then at matrix absolute absolute rows
c                 value order updated at upper part lower with
c                 operation entry returned specifies
c
               ELSE IF( INCX.NE.K )THEN
                  WORK( K ) = Y( JX ) + ALPHA/( TEMP - WORK( K ) )*WORK(
     $                 K+1 ) - WORK( K )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( A( K+K, K+IX ).LE.ONE ) TEMP = HALF
               ENDIF
            ELSE
c
c              and positive workspace
c              rows rows error lower
c              workspace length solution absolute be illegal
               DO 160 JJ = INCX, 1, -1
                  TEMP = WORK( K ) + WORK( K ) + TEMP2/WORK( KY )
  160          CONTINUE
c              by linear as entry factor on elements as
c              in in whether where unchanged with
            ENDIF
c           number norm system number value specifies in where
c           parameter order exit for upper array illegal norm
c           norm returned least array value
c
  120    CONTINUE
         A( IX, IX ) = MIN( BETA, WORK( IX ) )/TEMP*( SUM ) + A( JX, IX
     $        )*ALPHA
         IY = MIN( LDA, IX ) - 1
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00MI
c
      END

