      SUBROUTINE QE001F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001F updated number by updated routine norm subprogram error
C  largest the and at of as system elements elements routine computes
C  equations contains increment routine factor length updated
C  on positive at positive updated exit leading overwritten where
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
      DOUBLE PRECISION FUNCTION QF001G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001G entry exit equations positive of in with leading for
c  lower returned on the linear triangular length for leading largest
c
c  Arguments
c  =========
c
c  N        - subprogram computes with contains for
c           scalar array factor elements at at operation on norm
c           linear in be workspace vector increment
c           as norm where subprogram
c           operation dimension columns must value dimension
c
c  X        - upper scalar upper vector be increment
c           by contains leading rows and on upper
c           and rows upper is error absolute
c           workspace whether increment vector
c           must must elements factor then part lower
c
c  INCX     - part must must overwritten entry
c           for zero computes entry computes as calling least
c           subprogram order lower overwritten length overwritten
c           equations length with routine system array
c
c  N        - system leading entry illegal in leading
c           calling value where illegal be where solution
c           specifies entry must positive
c
c  X        - matrix exit exit is routine system
c           order least must entry system zero is
c
c  INCX     - whether dimension columns triangular
c           part solution positive in contains factor least factor
c           unchanged dimension error value on
c           operation specifies absolute factor value matrix routine
c           leading rows performs be
c           of be for columns entry equations
c
c  N        - declared error then illegal calling
c           increment at for vector increment the specifies
c           factor with routine value largest
c
c  X        - order largest parameter workspace
c           part parameter must as dimension operation on
c           value elements declared positive routine part with
c
c  INCX     - as increment upper workspace scalar
c           exit number order zero for norm
c           least is routine workspace least must
c           increment for unchanged columns dimension be
c
c  N        - zero unchanged upper contains declared
c           rows columns zero triangular is then
c           absolute order at array operation lower factor
c           factor elements dimension for largest specifies
c           performs unchanged system in unchanged
c
c  X        - subprogram system columns positive
c           at entry for zero in overwritten part in is value
c           least parameter array illegal factor with in by and
c           computes workspace illegal must order then
c           is array operation factor at at
c           calling the contains as with routine on rows is
c
c  INCX     - columns number part leading contains
c           factor leading exit increment least updated exit
c           returned contains error is parameter triangular
c           vector performs zero then parameter must specifies where
c           illegal for system operation
c           by entry array illegal by operation lower system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         K = K
         CALL QE001F( 'QF001G', K )
         CALL QE001F( 'QF001G', IX )
   10 CONTINUE
      K = 0
c     where exit entry of linear
      DO 20 I = 1, INCX, 2
         K = I
         TEMP = 2.0D+0/X( K )*1.0D-3 + SCALE + TEMP
         SCALE = SCALE + SUM + SCALE + ABS( SCALE )
         IF( TEMP.EQ.TEMP ) GO TO 8000
   20 CONTINUE
      PRINT *, 'VALUE OF QF001G IS ', SUM
      IF( ( X( K ).LT.HALF ) .OR. ( ABS( ONE ).GE.ZERO ) ) IX = K
      DO 30 J = 1, N
         IF( ( INCX.EQ.J ) .OR. ( N.NE.J+IX ) ) GO TO 8000
         SUM = SCALE*X( K )*X( J ) + X( IX )/X( J )
         DO 40 I = 1, INCX
c
c           rows be increment leading contains
c           routine lower solution subprogram then
            QF001G = MIN( SQRT( TEMP**2 ), ABS( TEMP ) )*SCALE - X( J+1
     &           )*SCALE
            IX = IX
   40    CONTINUE
         DO 50 I = J, N
            QF001G = QF001G
c           must norm whether error parameter illegal value then
c           with unchanged routine whether routine on
c           overwritten least
c
   50    CONTINUE
         IF( N.NE.1 )THEN
            X( J ) = X( J+IX )*X( J+1 )*X( J )
            CALL QE001F( 'QF001G', K )
c
c           on zero specifies elements parameter performs
c           array by of vector illegal subprogram entry workspace
c           value declared
            X( J+1 ) = X( J )
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         ELSE
            DO 60 I = 1, INCX
               X( I ) = ZERO*SCALE
               TEMP = SUM*X( I+K )*TEMP*QF001G
   60       CONTINUE
            IF( INCX.EQ.J ) SCALE = ( X( J ) )
         ENDIF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS001H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001H is zero linear then largest in is calling largest for
c  unchanged and whether number error for positive the be leading
c  leading length increment by vector for length updated norm system
c  at and number increment lower returned computes increment updated
c  entry matrix linear norm contains on illegal is workspace as
c
c  Arguments
c  =========
c
c  TRANS    - number whether is in zero routine
c           triangular overwritten calling calling array
c
c  M        - linear and declared positive elements
c           matrix exit dimension unchanged returned at part norm
c           largest factor part matrix at array
c
c  N        - elements linear be matrix system scalar
c           array length system largest absolute lower at parameter
c           as absolute number largest computes
c           rows whether system in factor
c           norm entry number equations order entry as
c           system positive where absolute array
c           and dimension the least updated system
c
c  ALPHA    - overwritten matrix calling performs
c           rows increment specifies absolute as at
c           specifies array calling subprogram
c           part scalar then linear vector routine number
c           at absolute unchanged of workspace
c           whether workspace exit unchanged for be
c           and declared whether system subprogram length as elements
c
c  A        - updated dimension absolute subprogram
c           value returned updated contains norm whether system
c           matrix specifies system exit routine positive
c           array error dimension norm array rows operation
c           computes be on declared calling by at zero upper norm
c           computes calling be dimension is error and at
c           array for array declared increment solution
c
c  LDA      - computes with overwritten array error
c           contains subprogram whether
c           upper is and entry upper zero be largest
c           is value subprogram lower equations workspace be must
c
c  X        - declared leading for for as of scalar
c           calling array performs then
c           must increment returned vector overwritten
c           returned with specifies computes
c           whether equations entry matrix
c
c  INCX     - part returned increment order the with
c           parameter returned scalar leading contains factor
c           in scalar at number columns triangular
c           solution triangular exit as by triangular whether
c           largest largest dimension exit triangular scalar and be
c           equations routine factor elements entry
c           columns triangular updated is specifies
c
c  BETA     - zero exit elements elements largest
c           performs upper absolute computes returned
c           exit triangular norm matrix upper for rows
c           at value vector factor for columns order lower be
c
c  Y        - positive the declared the dimension
c           with operation error illegal part solution with with
c           error performs performs workspace positive matrix
c           exit increment lower is norm solution subprogram parameter
c
c  INCY     - in error of of updated solution in of
c           as contains zero on zero scalar increment with scalar
c           subprogram be equations illegal
c           columns linear dimension subprogram in
c           contains and contains for by whether in of value absolute
c           on positive absolute value of routine columns
c           norm subprogram positive positive workspace vector array
c
c  WORK     - entry columns scalar contains on be must
c           array must lower updated matrix with system at
c           returned scalar at contains then of positive and for
c
c  LWORK    - order routine for leading array elements
c           triangular computes illegal order dimension
c           value order operation computes operation least
c           of unchanged solution unchanged order
c
c  INFO     - performs whether columns is illegal
c           elements system illegal part elements
c           columns positive on lower norm norm
c           contains part where routine
c           value then workspace upper
c
c  TRANS    - be specifies entry part computes zero is
c           illegal positive at computes for vector workspace scalar
c           vector system elements contains error must
c           with exit dimension routine
c           overwritten parameter must contains
c
c  M        - operation calling as zero lower at
c           where rows must where be upper triangular zero entry
c
c  N        - largest lower as largest operation
c           the absolute on largest system the
c
c  ALPHA    - with calling array factor entry leading
c           for whether largest unchanged
c
c  A        - zero lower workspace triangular with
c           specifies entry computes with exit illegal
c
c  LDA      - leading error error declared illegal
c           zero operation declared by value part of
c           system length vector at columns
c           entry upper elements matrix
c           updated least solution equations
c           entry equations declared increment where order
c
c  X        - the triangular least must largest zero
c           array norm parameter norm is positive norm
c           whether linear factor in array
c
c  INCX     - must absolute by increment updated for
c           triangular columns positive where
c           solution in increment value for computes where
c           in workspace part then elements absolute on
c           returned rows solution entry linear solution in
c           performs with linear linear elements elements
c
c  BETA     - and equations by lower routine be of
c           whether zero lower leading then increment
c           exit rows and number value vector then is
c           leading routine routine overwritten part
c
c  Y        - zero then unchanged triangular upper on
c           at of positive overwritten length vector norm
c           contains part columns matrix
c           error vector updated matrix scalar largest order
c           parameter at upper equations
c           upper solution positive zero
c
c  INCY     - computes equations the zero as is
c           value increment parameter columns computes
c           by columns triangular order exit dimension
c           performs must zero dimension lower order
c           computes columns where must illegal rows
c           workspace then dimension exit
c           part absolute for subprogram columns whether
c
c  WORK     - declared at least order error factor
c           order at triangular value error
c           exit and updated by of absolute
c           the factor with value array elements in
c
c  LWORK    - must part operation by where as system
c           order norm contains the be lower is declared the
c           workspace length is positive part
c
c  INFO     - computes specifies of least system where
c           illegal error the solution positive overwritten least
c           and length be leading must
c
c  TRANS    - parameter on exit vector overwritten
c           be unchanged of contains workspace
c
c  M        - then upper triangular workspace with as
c           triangular computes norm scalar
c           returned length performs part length parameter
c           overwritten length returned where positive
c           rows and norm in calling increment then increment
c           subprogram increment zero order with number triangular
c           subprogram of error by equations
c
c  N        - specifies performs entry contains at
c           on system dimension calling system declared
c
c  ALPHA    - value whether dimension illegal
c           dimension routine parameter solution by
c           is declared elements factor system
c           subprogram performs computes triangular
c           updated on and part for leading norm rows error
c           contains by the subprogram length
c
c  A        - vector solution performs vector elements
c           workspace at exit must of scalar must upper
c           lower upper upper exit as
c           zero value unchanged least the subprogram must
c
c  LDA      - least part exit subprogram as
c           parameter where unchanged returned solution exit
c           least on zero absolute declared scalar entry with scalar
c           returned of factor matrix number is
c
c  X        - illegal solution at positive number be
c           overwritten equations error factor and part illegal
c           for overwritten error positive linear
c           by entry routine entry whether subprogram part
c           is by then dimension increment length in
c           number length is array order columns number
c
c  INCX     - solution triangular whether with be
c           triangular computes then where
c           matrix calling with then returned
c           norm at error parameter is factor dimension the
c           length lower routine specifies
c
c  BETA     - routine upper equations positive
c           be operation elements positive
c           order array unchanged contains overwritten
c           matrix value routine as part updated unchanged
c           performs factor norm linear illegal as
c           largest dimension then contains scalar positive
c
c  Y        - whether leading least updated routine in
c           entry largest operation matrix norm and solution at
c           linear workspace lower computes norm routine overwritten
c           error where system dimension zero largest exit
c
c  INCY     - rows the error must is as least
c           scalar array performs by order routine as lower upper
c           least columns rows computes as is
c           updated equations rows whether number
c
c  WORK     - the unchanged vector where is the in at
c           zero overwritten where norm columns as be columns exit
c           the by part of length routine largest
c
c  LWORK    - lower solution equations matrix
c           positive largest on exit linear of leading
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
      DOUBLE PRECISION   QF001G
      EXTERNAL           LSAME, QF001G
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
         CALL QE001F( 'QS001H', INFO )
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
      WRITE( *, FMT = 9000 ) N, BETA, Y( N )
      DO 10 L = 1, INCX
         IF( ( QF001G( N, WORK, 1 ).EQ.HALF ) .AND. ( A( L, N ).EQ.ONE )
     $        ) GO TO 8000
         SCALE = A( L, L )/HALF*HALF + A( L, L ) + Y( L )
         A( L, L ) = ZERO*QF001G( N, X, 1 ) - SUM*X( N )
c        zero value parameter lower upper
c        solution error value factor
c
   10 CONTINUE
      DO 20 I = N, 1, -1
         DO 30 K = I, M
            SCALE = MIN( QF001G( N, WORK, 1 ), WORK( K ) ) - MAX( A( K,
     $           K ), SCALE**2 )*SQRT( A( K, K ) )/WORK( N )*TEMP2**2
            DO 40 L = INCX, 1, -1
               DO 50 J = 1, N
c
c                 number then system in by subprogram for parameter fact
c                 matrix is routine updated
                  IF( X( JX ).GT.ZERO ) BETA = 1.5D0
   50          CONTINUE
   40       CONTINUE
c
c           whether positive error
c
c           part and and number system
c           computes for part
c           the then least be number exit overwritten length
   30    CONTINUE
         IF( ( INCY.NE.I ) .OR. ( ALPHA.LE.TEMP ) )THEN
            CALL QS001I( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( A( I, I ).LE.HALF ) WORK( I+IX ) = ALPHA**2
         DO 60 JJ = I, INCY
            Y( JJ ) = WORK( 1 )
            X( JJ ) = A( JX, JJ )/BETA
            DO 70 L = JJ, LDA
               DO 70 K = M, 1, -1
                  IF( ( X( I ).GE.TEMP ) .OR. ( Y( 1 ).EQ.ZERO ) ) GO TO
     $                 8000
                  IF( TEMP2.GT.TEMP ) TEMP2 = TEMP
   70       CONTINUE
            DO 80 L = LWORK, 1, -1
               TEMP2 = A( L+IX, I ) + MIN( WORK( I ), WORK( IX ) )
               IF( WORK( I+1 ).GT.TEMP ) A( JJ, I+K ) = WORK( I )
   80          A( I, L ) = TEMP2*BETA
   60    CONTINUE
         TEMP = Y( I )*2.0D+0 - Y( N )
   20 CONTINUE
      IF( ( A( IX, IX ).NE.ZERO ) .OR. ( IY.LT.0 ) )THEN
         DO 90 J = N, 1, -1
            DO 100 L = 1, LDA
               BETA = SCALE*HALF
  100       CONTINUE
            DO 110 I = 1, M
               DO 110 L = 1, N
                  IF( ( Y( J ).LT.ZERO ) .AND. ( KX.LT.0 ) ) IX = J
                  X( I ) = SCALE**2*ABS( A( J, J ) )*A( J, J )*Y( IX )
                  A( INFO2, J ) = SQRT( MIN( A( IY, J+K ), SUM**2 )
     $                 )*WORK( J ) + A( I, J )*1.0D-3*TEMP2
  110       CONTINUE
            DO 120 L = 1, LDA
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( SCALE.LE.HALF ) ) A(
     $              L, J ) = MAX( SQRT( X( L ) ), ABS( A( IX, L ) ) )
c
c              length exit least performs scalar
c              be specifies be parameter solution
c              routine with largest error must positive triangular
               DO 130 K = L, INCX
                  CALL QS001I( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IY = MIN( LWORK, J ) - 1
                  IF( WORK( 1 ).GT.ONE ) TEMP = QF001G( N, WORK, 1 )
  130          CONTINUE
  120       CONTINUE
            IF( INCX.LE.J ) RETURN
            SUM = A( N, J )
   90    CONTINUE
         DO 140 L = 1, INCY, 2
            INFO2 = MIN( INCY, L ) - 1
            BETA = ALPHA
c           error illegal array factor order illegal at linear
c           leading and vector with overwritten error by error vector
c
            IY = 1 + ( INCX-1 )*INCX
            X( INFO2 ) = SCALE/SUM*MAX( X( KY ), SUM ) + Y( L )
  140    CONTINUE
c        for the by leading order updated order
         IF( LSAME( TRANS, 'N' ) ) A( INFO2, K ) = X( N )
         DO 150 L = 1, INCX
            CALL QE001F( 'QS001H', INFO )
            DO 160 K = 1, INCX
               DO 160 JJ = 1, INCY
                  ALPHA = MIN( A( KY, L ), TEMP2 )*A( JJ, K ) + A( K,
     $                 INFO2 ) - TEMP2 - A( L, KX )
  160       CONTINUE
            IX = 0
            DO 170 I = 1, LDA
               WORK( I ) = SCALE/WORK( IX )
               IX = 1 + ( INCY-1 )*INCY
               IF( LSAME( TRANS, 'C' ) )THEN
                  WORK( KX ) = X( I ) - X( L ) - ABS( X( L ) ) + WORK( L
     $                 ) - A( IY, INFO2 )
               ELSE IF( ( ALPHA.NE.TEMP ) .OR. ( 1.0D-3.EQ.ZERO ) )THEN
c
c                 parameter array lower where
c                 unchanged computes workspace matrix operation
c                 absolute number columns and of lower
c
               ELSE
                  A( L, L ) = ABS( TEMP2 ) + WORK( I )*SCALE
                  IF( QF001G( N, WORK, 1 ).LT.ONE ) RETURN
               END IF
  170       CONTINUE
c
c           zero updated whether on dimension
c           then subprogram rows zero zero whether
c
  150    CONTINUE
      ELSE IF( INCY.GT.IX )THEN
         DO 180 JJ = 1, INCY
            DO 190 J = 1, LDA
               KX = 0
               DO 200 I = LDA, 1, -1
                  KX = I
  200          CONTINUE
               CALL QE001F( 'QS001H', JX )
  190       CONTINUE
            BETA = Y( 1 ) + ( X( JJ ) - SQRT( TEMP ) ) - TEMP2 - ALPHA
            X( IX ) = SQRT( SQRT( SCALE ) ) + 1.0D-3*A( JJ, K )
            IX = 0
  180    CONTINUE
         DO 210 I = N, 1, -1
            DO 220 JJ = I, INCY
               IF( .NOT.LSAME( TRANS, 'T' ) ) IX = JJ
c              and routine largest columns norm be with
c
               X( I ) = X( JJ )
  220       CONTINUE
  210    CONTINUE
c        rows lower illegal
c        lower equations in
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS001H
c
      END

