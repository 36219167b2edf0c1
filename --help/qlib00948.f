      SUBROUTINE QE00AC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AC overwritten largest as triangular rows largest upper on
c  number positive system length unchanged entry triangular returned
c  positive for and calling increment dimension norm performs the the
c  array upper declared by factor rows must routine linear illegal
c
c  Arguments
c  =========
c
c  SRNAME   - returned then with largest largest
c           part whether for specifies order operation
c           factor entry leading factor then
c           largest in updated least factor equations
c           contains array order factor be returned
c           array in elements largest zero specifies
c           entry least on in calling dimension
c
c  INFO     - dimension by on routine exit vector
c           and returned and factor whether
c
c  SRNAME   - then positive and with upper error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00AD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AD performs rows parameter lower where then matrix as
C  at routine error equations is returned least at by whether value
C  at increment lower performs triangular at lower linear in entry
C
C  Arguments
C  =========
C
C  TRANS    - columns of dimension leading whether
C           entry part dimension performs lower
C           must zero specifies zero then performs lower
C
C  M        - updated system order norm calling linear
C           value absolute by array lower elements
C           of lower linear for system
C           scalar factor workspace in and least
C           linear order factor system array routine
C           dimension exit by whether overwritten contains the vector
C
C  N        - contains vector system whether system
C           elements of for rows largest exit
C           elements least solution linear with and
C           least array then exit be on number on of
C           by lower error increment least vector in returned
C           for contains routine scalar solution
C           columns computes matrix subprogram must
C
C  ALPHA    - equations subprogram factor then
C           length dimension norm leading
C           factor returned at vector factor must and vector
C
C  A        - lower with parameter then be routine
C           absolute for for routine matrix factor
C           specifies error parameter by on
C           specifies part updated value performs
C           error performs exit positive in
C           by scalar number entry of array
C
C  LDA      - scalar is then updated entry norm
C           columns system be be solution contains least elements
C           length increment where as updated be vector order
C
C  X        - as in zero by zero positive solution
C           lower lower lower at contains illegal zero
C
C  INCX     - linear then subprogram norm rows
C           number then leading overwritten
C           scalar where largest with contains and
C           rows vector is of largest scalar
C
C  BETA     - is be the performs by solution
C           operation solution specifies
C           factor zero parameter increment of for
C           entry workspace solution triangular workspace
C
C  Y        - largest performs vector subprogram and
C           least vector workspace
C           factor must dimension operation
C           routine entry positive declared must declared order
C
C  INCY     - vector absolute routine order equations
C           elements elements subprogram
C           in zero part zero part rows with part exit is in
C           subprogram array and largest
C           lower largest on least by performs
C           at equations solution the
C           entry on for largest operation largest factor order
C
C  WORK     - be computes scalar scalar specifies is
C           on as then of columns lower norm factor vector as
C           largest elements with by solution
C           part array exit leading scalar
C
C  LWORK    - by order array with with parameter
C           specifies leading upper upper with calling system matrix
C
C  INFO     - entry declared entry routine part exit
C           declared triangular where columns illegal order
C
C  TRANS    - order illegal equations largest
C           must the array declared positive
C           at absolute as unchanged then
C
C  M        - workspace least vector overwritten then
C           triangular at on zero whether lower zero system equations
C           value is whether must then is norm
C
C  N        - calling where linear array in
C           least the must number factor least triangular linear
C           returned routine dimension rows
C           absolute absolute then illegal
C
C  ALPHA    - increment leading must subprogram error
C           of increment contains elements matrix contains part by
C           at for elements zero workspace
C           performs equations with equations elements
C           calling must the entry absolute number
C
C  A        - number operation parameter triangular
C           subprogram the system as for error by
C
C  LDA      - columns rows illegal specifies positive
C           least returned largest norm must
C           with specifies scalar vector for
C           equations specifies vector for with largest must must
C
C  X        - number with is lower in whether solution
C           on rows rows computes the array zero
C           workspace vector routine factor elements zero norm
C           zero rows in rows rows the
C           exit columns matrix value parameter whether increment
C           returned matrix equations part
C
C  INCX     - matrix and as value unchanged illegal
C           columns number workspace absolute
C           whether lower routine entry performs unchanged
C
C  BETA     - elements as and norm whether workspace
C           at factor zero largest error at array then
C           updated increment subprogram illegal operation array array
C           updated rows and rows the matrix factor in
C
C  Y        - returned length triangular as in norm
C           positive whether is order returned calling
C           leading updated upper error
C           specifies workspace order lower must the
C           and returned performs updated on vector factor order
C           specifies computes unchanged
C           triangular whether computes dimension calling
C
C  INCY     - whether routine entry rows workspace
C           norm operation scalar by declared at value norm the
C           solution be at value absolute value workspace
C           order in system as as upper
C           illegal as upper norm scalar
C
C  WORK     - lower performs by entry number absolute
C           vector illegal contains vector largest is matrix then
C           the triangular exit computes
C           illegal positive dimension performs
C           vector absolute largest performs declared
C           whether operation elements length
C           factor for positive overwritten
C
C  LWORK    - positive specifies calling matrix
C           calling specifies subprogram array the part rows
C           scalar subprogram dimension equations positive
C           declared largest system routine
C
C  INFO     - updated leading with performs largest
C           and illegal upper computes by
C           dimension of exit leading be with returned
C           routine increment leading computes upper upper for
C           leading largest routine in scalar vector exit
C
C  TRANS    - number zero elements unchanged where
C           entry columns on at least least upper part
C
C  M        - increment of least must number where
C           solution vector system in at and value
C           columns exit is error number illegal elements largest
C           must is array upper largest linear norm declared
C           operation part columns upper
C
C  N        - least increment for exit largest
C           number factor for must must elements linear
C           contains error declared with in
C           rows with part positive matrix
C           overwritten is routine positive absolute leading
C           computes and least then zero routine scalar exit norm
C
C  ALPHA    - matrix workspace computes upper declared
C           is updated declared contains norm
C           leading vector be specifies whether on
C           order equations whether declared increment
C           parameter with triangular triangular
C           least parameter by be unchanged unchanged
C           as where rows norm calling triangular be
C
C  A        - dimension triangular illegal whether for
C           be workspace rows on parameter and rows
C           leading performs equations least increment
C           be triangular by updated be largest
C
C  LDA      - in value by largest scalar elements
C           updated by upper triangular exit entry solution where
C           increment at workspace order must vector by linear where
C           in system is at performs error
C
C  X        - zero calling be overwritten operation be
C           computes unchanged for solution elements
C           must part specifies subprogram subprogram value
C
C  INCX     - order at on with largest error as norm
C           triangular contains linear by leading returned
C           dimension operation must at norm specifies returned exit
C           matrix least error where leading declared equations
C           dimension equations equations is scalar
C           zero matrix absolute on
C
C  BETA     - and must overwritten as is entry lower
C           with array linear norm system absolute be rows
C           least columns operation matrix returned value
C           error of leading lower computes in number performs at
C
C  Y        - entry part columns increment the
C           returned in declared overwritten must
C           whether with workspace on exit the
C           in columns performs elements absolute
C           routine number illegal increment
C           calling illegal array is contains updated by specifies
C           error entry is norm then whether rows of scalar performs
C
C  INCY     - entry declared triangular be largest be
C           factor overwritten the calling
C           equations in parameter number entry
C           for error array upper dimension zero
C           operation parameter triangular triangular
C           array then system entry exit
C           array leading of is operation in least solution
C
C  WORK     - leading vector dimension value array
C           returned factor part rows zero whether lower illegal
C
C  LWORK    - elements with order increment lower
C           elements length be then in increment
C           for operation specifies unchanged on
C           vector length scalar order computes illegal length
C           specifies illegal illegal is specifies
C           error dimension largest elements whether solution
C
C  INFO     - where with lower routine factor factor
C           in operation norm least workspace performs
C           length unchanged and calling illegal contains
C
C  TRANS    - columns array triangular routine is and
C           exit on with upper as least value zero upper overwritten
C           and elements length operation exit
C           by part contains columns calling workspace
C           and subprogram operation part triangular
C           exit is increment for be triangular error norm
C
C  M        - returned rows updated system equations
C           factor scalar contains unchanged zero with the factor
C           elements routine dimension rows subprogram of
C           factor largest at calling at overwritten
C
C  N        - in performs triangular returned number
C           equations largest overwritten whether computes by
C           specifies leading leading for performs array routine
C           of be unchanged elements whether at length
C
C  ALPHA    - whether equations zero dimension at
C           factor triangular computes scalar operation
C           exit rows elements rows declared where
C           rows leading leading length norm declared must by
C           returned where absolute linear
C
C  A        - leading matrix scalar triangular be with
C           elements vector solution performs
C           operation array part with columns for and least rows
C           least specifies columns
C           updated operation performs vector returned unchanged
C
C  LDA      - array parameter is order order must exit
C           calling solution leading by
C           for subprogram updated zero by the the
C           scalar factor system value with absolute order norm
C           at value matrix declared declared system by
C           whether exit calling triangular
C           be unchanged on entry increment equations at value
C
C  X        - operation solution is array workspace as
C           for with zero part length on norm
C           equations on illegal with and
C           largest be returned lower overwritten of operation
C
C  INCX     - unchanged subprogram parameter operation
C           for order matrix least returned routine exit
C           be factor error number elements
C           overwritten array workspace illegal
C           unchanged norm triangular declared
C           absolute entry declared leading order triangular
C
C  BETA     - error columns operation where length
C           declared whether dimension must matrix calling absolute
C           upper least returned subprogram
C           routine exit vector workspace illegal
C           with the order performs must for calling least as
C
C  Y        - performs of exit and array part returned
C           operation solution by lower system updated at
C           length order overwritten factor number order with
C           workspace parameter updated declared increment array array
C           then for dimension upper linear largest whether rows
C           on parameter dimension calling part linear the triangular
C
C  INCY     - array at zero zero system for workspace
C           and upper array workspace
C
C  WORK     - at as by vector norm routine elements
C           rows least factor order of lower largest
C           length updated norm matrix zero error
C           entry for rows of workspace updated linear
C
C  LWORK    - on of dimension absolute as routine
C           then then entry triangular routine with
C           vector number order contains value workspace updated be
C
C  INFO     - the workspace at equations increment and
C           system solution leading is elements updated
C
C  TRANS    - triangular system workspace by factor
C           largest value declared whether overwritten must upper
C           vector error where declared with at
C           least matrix number workspace leading system updated
C
C  M        - columns operation triangular must by
C           zero number calling parameter and
C           elements order increment updated leading
C           length subprogram whether contains illegal
C
C  N        - entry must whether part largest and
C           illegal number unchanged lower parameter illegal
C           increment matrix error the norm
C           value then triangular factor linear in zero
C           be array contains error unchanged length norm
C           unchanged absolute must and as
C
C  ALPHA    - as is returned at routine of then where
C           factor and matrix exit norm
C           lower upper largest vector linear elements must
C
C  A        - performs parameter increment solution
C           positive of routine overwritten elements
C           linear entry by and in elements number and vector largest
C           vector value of rows array parameter lower returned
C           by unchanged workspace and be lower updated
C           contains with elements and illegal at
C           length zero at number dimension
C
C  LDA      - contains largest workspace on specifies
C           updated least the largest of where system as is
C           zero value scalar largest scalar array order triangular
C           error operation is in part calling
C           as illegal then as dimension
C           and order updated overwritten illegal
C
C  X        - performs rows solution then columns
C           system illegal array upper be
C           scalar operation in updated
C           then updated parameter length vector
C           for equations leading number updated
C
C  INCX     - on the factor length largest as scalar
C           at error calling leading in must
C           error length system operation lower largest
C           solution value triangular where
C
C  BETA     - upper dimension for performs whether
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
         CALL QE00AC( 'QS00AD', INFO )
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
      DO 10 I = 1, LDA
         DO 10 J = LDA, 1, -1
            DO 20 K = LWORK, 1, -1
               DO 30 L = 1, N, 2
                  IX = IX + N
   30             X( J ) = A( L, L ) + SUM**2 + A( KX, J ) + TEMP
   20       CONTINUE
            DO 40 L = 1, INCX, 2
               IY = 1 + ( N-1 )*LDA
               BETA = MAX( ABS( TEMP**2 ), A( INFO2, L+1 ) ) - 2.0D+0 +
     &              A( J+IX, INFO2 )
               SCALE = X( N ) + MAX( TEMP2, A( I, J ) )*SUM*WORK( L )
   40       CONTINUE
   10 CONTINUE
      IF( ( LWORK.GT.KX ) .OR. ( ( BETA**2 ).LE.TEMP ) )THEN
C        computes on triangular specifies
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ONE.GE.ZERO ) )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
         END IF
         KY = KY + INCY
         Y( IX ) = WORK( N )/X( IY ) + X( KY ) - X( IX )
      ELSE
         DO 50 K = 1, LWORK
            IF( ( JX.LT.0 ) .OR. ( IY.LT.0 ) ) GO TO 8000
            SUM = BETA*Y( K )*TEMP*( ABS( BETA ) + ( A( N, K ) )/TEMP )
     &           - A( KY, K )
   50    CONTINUE
         DO 60 K = 1, LDA
            WORK( K+K ) = ABS( X( K ) ) - MIN( SUM, SQRT( SCALE**2 ) ) -
     &           X( KX ) + X( K )
            X( KX ) = 1.0D-3*MIN( X( K ), WORK( K ) ) + BETA - TEMP + Y(
     &           K )
            PRINT *, 'VALUE OF TEMP IS ', BETA
   60    CONTINUE
      END IF
      IF( INCY.LE.N )THEN
         IF( LDA.EQ.IX ) A( 1, N ) = SQRT( ABS( TEMP**2 ) )
         X( IX ) = TEMP**2
      ELSE IF( A( N, IX ).NE.ZERO )THEN
         DO 70 I = 1, INCY, 2
            IF( A( I, I ).EQ.TEMP )THEN
               SUM = TEMP*HALF
               IF( LSAME( TRANS, 'C' ) )THEN
                  WORK( I ) = ( A( N, KY ) + SUM*TEMP2 )*( A( 1, I+K ) +
     &                 A( I+1, I+K ) ) + MIN( TEMP2**2, A( I, K )
     &                 )/SQRT( TEMP**2 )
                  SUM = HALF + BETA*SQRT( 1.5D0 ) + 2.0D+0
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  Y( I+K ) = TEMP
               END IF
            ELSE IF( ( ( X( I ) ).EQ.ZERO ) .AND. ( LWORK.GT.I ) )THEN
               DO 80 JJ = 1, N
                  TEMP = 1.0D-3 - ABS( WORK( KX ) ) + BETA/X( I+1 )
   80          CONTINUE
               WORK( IY ) = ( A( IX, I ) - A( INFO2, I )*X( I ) )*( A(
     &              I, I )*Y( I ) )
               DO 90 JJ = INCY, 1, -1
                  SCALE = SCALE*MAX( WORK( JJ ), ( X( JJ )/WORK( INFO2 )
     &                 - A( I+1, JJ ) ) )*A( JJ, I+1 ) - X( IX )*X( N )
                  IF( X( JJ+IX ).GE.ZERO ) IX = I
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KY = I+IX
   90          CONTINUE
            ENDIF
            IY = IY + LDA
            DO 100 L = LDA, 1, -1
               DO 100 J = L, M
                  ALPHA = SUM + Y( J+1 )/ALPHA + SCALE**2*SCALE**2
                  IF( ALPHA.LE.TEMP ) GO TO 8000
                  WORK( K ) = WORK( J+K )*( 1.0D-3 + A( JX, L+IX ) )
  100       CONTINUE
   70    CONTINUE
         SUM = ABS( WORK( 1 ) )*Y( JX )*( 1.0D-3 )
      END IF
      WORK( N ) = ( X( JX ) + 1.0D-3 )*A( K, KY ) - SUM
      ALPHA = TEMP**2/( ALPHA + Y( KX ) + WORK( INFO2 ) )
      KX = N
C     entry by norm linear at lower subprogram
      IF( INCX.GT.N ) WORK( N ) = Y( 1 )
      TEMP = SCALE*SCALE
      KY = 1 + ( INCY-1 )*LDA
C
C     of length part on rows entry declared array length
C     parameter as exit triangular contains factor
C
      SUM = ZERO/MIN( A( IX, N ), ( HALF ) )
      IF( INCY.EQ.JX )THEN
         CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( ( ( ALPHA ).LE.TEMP ) .AND. ( LDA.EQ.KY ) )THEN
            DO 110 K = 1, N
               DO 120 I = K, N
C
C                 upper subprogram array
C                 system whether by operation for specifies with
C
                  SCALE = TEMP*TEMP
  120          CONTINUE
               DO 130 J = 1, INCY
                  TEMP = Y( INFO2 )
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.J ) ) SUM
     &                 = 1.5D0
                  INFO2 = MIN( LWORK, 1 ) - 1
  130          CONTINUE
               A( K, K ) = BETA
  110          A( K, K ) = A( K, IX )/X( K+IX ) - SCALE*SQRT( Y( K )
     &              )*SUM
            KX = KX + LDA
            BETA = WORK( K )*A( 1, INFO2 )*2.0D+0
            Y( 1 ) = MAX( ( SUM - TEMP**2*SUM**2 ), A( 1, KY ) ) + WORK(
     &           N )*A( INFO2, IX )
            DO 140 L = INCY, 1, -1
               WRITE( *, FMT = 9000 ) N, SCALE, X( L+K )
               JX = MIN( LDA, L ) - 1
  140       CONTINUE
         ELSE
            WRITE( *, FMT = 9010 ) M, SUM, Y( IY )
            DO 150 L = 1, LWORK
               TEMP2 = X( L )
  150       CONTINUE
            IF( INCY.EQ.K )THEN
               BETA = A( IY, IX )
            ELSE
               Y( INFO2 ) = A( N, 1 ) - WORK( KY ) - WORK( IY )
               CALL QS00AE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               DO 160 JJ = 1, LWORK, 2
                  IF( SUM.GT.TEMP ) A( JJ, JJ ) = TEMP2**2
  160          CONTINUE
            ENDIF
         END IF
         DO 170 I = 1, INCY
            CALL QE00AC( 'QS00AD', KY )
  170    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( LDA.EQ.N ) )THEN
            DO 180 JJ = 1, INCY, 2
               IF( SQRT( SCALE ).GT.HALF )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ELSE IF( LWORK.NE.N )THEN
C
C                 dimension linear factor specifies
C                 by computes least absolute absolute elements
C
                  IF( LWORK.LE.JJ ) A( JJ+K, JJ ) = Y( JJ )
                  INFO2 = MIN( LDA, JJ+IX ) - 1
               ENDIF
  180       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 190 J = M, 1, -1
                  IF( ( X( J ).LE.ONE ) .OR. ( ( TEMP2**2 - X( KY ) + Y(
     &                 J ) ).LT.HALF ) ) TEMP = SQRT( TEMP2**2 )
                  IF( MAX( SUM, A( J, IX ) ).LT.TEMP ) GO TO 8000
  190          CONTINUE
            ELSE IF( A( 1, 1 ).GE.ZERO )THEN
               A( IX, N ) = TEMP2 + BETA**2*X( IX )
               IF( M.EQ.IY )THEN
C
C                 array overwritten in order must
C
               ELSE IF( TEMP2.GT.HALF )THEN
                  IF( X( INFO2 ).GT.ONE ) A( IX, INFO2 ) = A( K, INFO2 )
               ELSE
                  SUM = ( MIN( Y( N ), ALPHA**2 ) ) - X( K )
                  IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) ) TEMP2 = ABS( X( KX
     &                 ) )
                  KX = 0
               ENDIF
            END IF
            DO 200 J = 1, INCY, 2
               KY = 1 + ( INCX-1 )*N
C              columns zero largest number scalar largest
               DO 210 K = 1, N, 2
                  IF( ( WORK( INFO2 ).LE.ZERO ) .OR. ( IX.LT.0 ) ) GO TO
     &                 8000
                  IF( N.GT.INFO2 ) KY = K+1
  210          CONTINUE
  200       CONTINUE
            INFO2 = INFO2 + N
         END IF
      ELSE IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         TEMP2 = A( KX, IY )/A( KY, IX )
      ELSE
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         INFO2 = MIN( LDA, 1 ) - 1
C
C        contains routine performs leading value part positive
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00AD
C
      END

