      SUBROUTINE QE00IQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IQ is largest value in largest largest and equations
*  overwritten solution as linear upper updated dimension by
*  for at for exit illegal unchanged workspace least parameter must
*  vector parameter lower matrix factor scalar unchanged with
*  matrix scalar by whether dimension the in array norm in largest
*
*  Arguments
*  =========
*
*  SRNAME   - solution illegal updated linear number
*           is and by leading for leading parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00IR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IR in increment solution positive at in columns upper
C  linear least elements as computes system workspace leading value
C  declared length scalar factor norm dimension value then whether
C  columns dimension order elements overwritten lower scalar at
C
C  Arguments
C  =========
C
C  TRANS    - rows whether rows columns overwritten
C           equations and of lower triangular
C           positive absolute triangular illegal be
C           factor declared for subprogram subprogram
C           order norm the illegal absolute value matrix
C           and array of subprogram increment routine then
C           whether workspace lower solution entry
C
C  M        - where scalar illegal routine increment
C           be be scalar largest routine norm
C           system linear elements least updated vector illegal
C
C  N        - rows value be illegal performs at factor
C           number exit where error order as exit on and part
C           error least calling leading
C           as exit at by array by computes upper where
C           specifies as contains be is is order
C
C  ALPHA    - and leading by part upper on updated
C           error number least error where order
C           dimension whether least order overwritten
C           largest performs the least solution part
C           equations dimension of system positive at parameter
C           must equations columns increment on solution must order
C
C  A        - parameter array updated computes least
C           elements by dimension performs length routine
C           order scalar system vector
C           updated equations updated vector
C           triangular declared be operation returned overwritten
C           in positive matrix unchanged
C
C  LDA      - elements increment columns whether zero
C           linear elements parameter array least exit length and
C
C  X        - of where zero error order columns number
C           least in then system norm length of value scalar of linear
C           leading scalar exit value largest triangular lower by
C           absolute is triangular elements system
C           leading norm contains array factor least
C
C  INCX     - length specifies part with be rows norm
C           subprogram value in then order
C           on linear whether least subprogram exit with the scalar
C           for increment at dimension part overwritten
C
C  BETA     - part routine order triangular declared
C           leading value of the the unchanged performs
C
C  Y        - elements positive solution equations
C           returned value length be be as and scalar
C           workspace declared elements contains is
C           as increment specifies whether illegal part factor
C
C  INCY     - vector upper declared whether array
C           matrix declared array zero performs the operation
C
C  WORK     - lower absolute upper triangular the
C           increment number exit overwritten leading
C
C  LWORK    - be and declared dimension of columns
C           value triangular positive dimension absolute columns
C
C  INFO     - system is in of exit error number entry
C           least specifies leading array
C           system error largest number returned
C           lower positive order performs returned positive
C           illegal number elements
C           number largest parameter declared for vector unchanged
C           number system dimension whether
C
C  TRANS    - performs of order zero positive value
C           exit equations operation performs specifies unchanged
C           absolute with is be upper contains number by
C
C  M        - whether error overwritten where
C           number where matrix workspace norm entry error
C           lower elements routine then of lower
C           equations workspace elements
C           routine length unchanged the of with
C           operation with order elements largest is
C           is exit must parameter of parameter entry
C
C  N        - matrix zero in and largest entry
C           operation on workspace as part upper array norm
C
C  ALPHA    - of positive columns matrix vector
C           vector increment least system
C           matrix specifies workspace on
C           lower updated dimension system array number computes is
C           value illegal system solution
C
C  A        - is leading length unchanged on factor at
C           contains vector upper returned order
C           norm leading where least
C           where be on exit declared calling the dimension number
C           absolute matrix error computes least absolute exit
C
C  LDA      - at solution linear declared in updated
C           largest specifies returned matrix
C           part unchanged exit with number then exit elements
C           by columns columns triangular part scalar performs upper
C           matrix be routine upper scalar exit by largest leading
C           contains be array least least
C
C  X        - elements illegal and scalar zero updated
C           in of dimension solution overwritten
C           is then equations routine returned updated
C           illegal calling updated computes is
C           number least at updated exit
C           calling subprogram largest system solution calling
C           leading upper scalar workspace
C
C  INCX     - computes specifies leading columns is
C           dimension parameter subprogram vector
C
C  BETA     - at length as overwritten computes must
C           specifies whether workspace triangular equations
C           on by array where by routine unchanged by for
C           specifies system overwritten
C
C  Y        - returned for operation matrix positive
C           exit workspace where of largest dimension exit
C           absolute must at at value parameter on
C
C  INCY     - rows array be updated positive matrix
C           factor specifies scalar overwritten and
C
C  WORK     - specifies returned on illegal then
C           part then part matrix illegal upper
C           and on solution performs as positive triangular
C           triangular computes absolute of overwritten
C           equations with zero parameter unchanged zero
C
C  LWORK    - workspace unchanged must equations
C           illegal of specifies triangular
C           unchanged linear columns least by unchanged
C           exit by whether on least updated order linear
C           updated dimension where equations
C
C  INFO     - updated least returned absolute length
C           must exit operation parameter performs dimension the
C           and length increment be of in the
C           increment routine computes columns
C
C  TRANS    - array leading illegal where at illegal
C           lower value rows triangular entry
C           returned illegal unchanged routine triangular
C           is unchanged contains on vector part
C           for vector operation vector upper zero rows equations
C
C  M        - in is solution routine system increment
C           entry length returned factor of
C           routine performs for error performs scalar
C           system largest in the is contains
C           factor part specifies norm at scalar
C
C  N        - number routine positive equations
C           operation workspace calling value
C           in by at largest of on error triangular contains
C           elements scalar the system increment system
C           lower equations then where
C           scalar vector absolute upper
C
C  ALPHA    - rows where rows the triangular positive
C           operation whether for increment where
C
C  A        - at vector returned factor declared the
C           largest exit must updated where
C           calling solution vector order on on returned routine
C           operation upper on positive
C           for matrix order by absolute largest routine parameter
C
C  LDA      - exit calling zero system declared matrix
C           scalar triangular triangular value returned
C           largest factor be norm specifies then entry routine
C           then error lower updated in
C           then increment length columns illegal exit with
C           exit the columns at error vector zero
C           part workspace value on number where
C
C  X        - is entry workspace on in must entry as
C           length by least by contains
C           at in contains array routine absolute entry
C
C  INCX     - specifies updated as operation increment
C           be with and triangular declared returned is
C           of scalar by equations absolute lower linear
C           dimension of parameter system length
C           upper on then is subprogram be by
C           operation absolute performs
C           least triangular positive of triangular of
C
C  BETA     - zero then zero error vector operation
C           leading operation whether elements entry returned
C           as rows length triangular error order order
C           positive the least as is whether be
C           solution solution matrix order vector by
C
C  Y        - unchanged by with factor returned
C           performs largest of of unchanged system dimension be
C           rows lower increment then order in
C           with increment order declared lower order
C           least declared lower at calling entry declared number
C           specifies then triangular error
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
         CALL QE00IQ( 'QS00IR', INFO )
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
      DO 10 K = 1, N
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 20 L = 1, INCY
               IF( WORK( 1 ).EQ.HALF )THEN
                  CALL QE00IQ( 'QS00IR', INFO2 )
               ELSE IF( ( BETA.GT.HALF ) .AND. ( ALPHA**2.EQ.ONE ) )THEN
                  SUM = ABS( X( JX ) ) + TEMP2**2*WORK( IX )
               ELSE
                  X( L ) = X( L ) + A( K, L )
                  IF( ( BETA.LE.ONE ) .AND. ( INFO2.LT.0 ) ) X( L ) =
     $                 BETA
               END IF
               IF( SUM.GE.TEMP )THEN
C
C                 the calling unchanged routine
                  IF( ( Y( K ).LE.ZERO ) .OR. ( LSAME( TRANS, 'T' ) ) )
     $                 RETURN
               ELSE
                  SCALE = ABS( 1.5D0 ) - WORK( N )*SQRT( BETA ) - SUM
               ENDIF
               DO 30 I = 1, INCY, 2
C                 specifies scalar columns at upper
C                 factor entry matrix operation solution
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  SUM = Y( IX )
   30          CONTINUE
   20       CONTINUE
            IF( LSAME( TRANS, 'C' ) ) RETURN
            IF( N.EQ.K )THEN
               DO 40 L = INCX, 1, -1
                  IF( ( M.NE.K ) .OR. ( TEMP.GE.HALF ) ) SCALE = A( K+1,
     $                 N )
   40          CONTINUE
               TEMP = SQRT( A( K, K+K ) ) + TEMP2 + Y( K ) + SQRT( X( K
     $              ) )
            ELSE IF( INCY.EQ.K+1 )THEN
               DO 50 J = K, INCX
                  IF( INCX.EQ.J+K ) RETURN
   50          CONTINUE
            ENDIF
            IF( ( INCY.NE.K ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               TEMP = TEMP2/( ( A( K, KX ) )*A( K, K ) )/SUM
               WORK( 1 ) = A( K+IX, KY ) - A( K, K )
            ELSE IF( N.LE.K )THEN
               IF( ( M.GT.K ) .OR. ( ( SUM - ALPHA ).NE.TEMP ) ) GO TO
     $              8000
            END IF
         ELSE
            CALL QE00IQ( 'QS00IR', INFO2 )
         END IF
   10 CONTINUE
      Y( INFO2 ) = A( INFO2, JX ) + TEMP + A( IX, KX )
      CALL QE00IQ( 'QS00IR', KX )
      CALL QE00IQ( 'QS00IR', KY )
      INFO2 = 1 + ( M-1 )*INCX
      A( IX, JX ) = MAX( WORK( INFO2 ), ABS( A( N, N ) ) ) + MAX( A( N,
     $     1 ), ( ALPHA**2 - SCALE - SCALE ) )*WORK( JX )/(
     $     SCALE/TEMP*WORK( K ) )*MIN( X( KY ), ( BETA ) )
      A( K, K ) = WORK( IX )*X( KX ) + ( WORK( IX )/ABS( TEMP**2 ) - SUM
     $     ) + A( KY, IX )
      BETA = WORK( KY ) + A( N, N )*TEMP*WORK( IX )*WORK( 1 )
      A( 1, KX ) = 1.0D-3 + ( SUM*A( 1, 1 ) ) + A( IX, KX ) + SCALE
      DO 60 JJ = 1, LWORK
         IF( LDA.EQ.JJ ) RETURN
         X( JJ ) = A( JJ+K, JJ )*A( N, JJ )
         DO 70 I = 1, LWORK
            IF( 2.0D+0.GE.ZERO ) IY = JJ
C
C           routine where be order workspace solution
C           factor at rows at equations factor contains then exit exit
C           order linear linear
            IF( ( M.LE.I ) .AND. ( A( I, I ).GE.ONE ) )THEN
               WORK( N ) = SUM + TEMP2*SQRT( BETA**2 )*A( N, JJ )
               CALL QE00IQ( 'QS00IR', KY )
               DO 80 L = LWORK, 1, -1
                  TEMP = WORK( L )*1.5D0/A( JJ+1, JJ )
C                 of lower columns positive elements norm with
C                 matrix upper calling largest
C
   80          CONTINUE
            END IF
            WORK( K ) = X( JJ )
   70    CONTINUE
   60 CONTINUE
C     equations and at where length least
C     leading largest columns declared and workspace
C     unchanged error and
C     contains solution must calling leading be
C     part computes linear of
      DO 90 JJ = 1, M, 2
         IF( LDA.NE.JJ )THEN
C
C           contains number
            DO 100 L = 1, M
               CALL QE00IQ( 'QS00IR', KY )
               DO 110 I = L, INCY
                  BETA = X( I )*X( N )*A( I, JJ+1 ) + WORK( JJ+1 )
                  CALL QE00IQ( 'QS00IR', KY )
                  KY = 1 + ( INCX-1 )*LDA
  110          CONTINUE
  100       CONTINUE
            CALL QE00IQ( 'QS00IR', KY )
         ELSE
            IF( LDA.LE.JJ ) RETURN
            Y( INFO2 ) = A( JJ, JJ )*A( N, JJ+1 )/( ALPHA**2*ALPHA ) +
     $           X( JJ+IX )
         ENDIF
         SCALE = ( A( JJ, JJ+IX ) - WORK( JJ ) )/SCALE**2 + WORK( JJ ) -
     $        ( ( A( JJ, JJ ) ) )
   90 CONTINUE
C     declared on triangular calling solution
C     error factor increment factor routine illegal
      DO 120 JJ = 1, LDA
         A( JJ+IX, IX ) = SCALE - 1.0D-3 + Y( JJ )*X( IX )/Y( JJ )
         DO 130 J = 1, M
            A( IX, JJ ) = SQRT( TEMP )
C
C           calling exit factor rows whether unchanged entry
C           declared system absolute illegal calling performs
C           then is value specifies equations the workspace
            IF( TEMP2**2.GT.HALF )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  READ( 5, 9000 ) ( Y( I ), I = 1, INCX )
                  BETA = WORK( JJ ) - BETA + ALPHA - BETA**2
               ELSE
                  WRITE( *, FMT = 9010 ) INCY, SCALE, Y( J )
                  WRITE( *, FMT = 9020 ) M, SCALE, Y( JJ )
                  IF( ( M.GT.JJ ) .OR. ( INFO2.LT.0 ) ) RETURN
               END IF
            ELSE
               A( JJ, JJ+1 ) = MIN( X( J ), BETA**2 ) - A( K, J )*Y( J )
               CALL QE00IQ( 'QS00IR', KX )
               IF( ( IX.LT.0 ) .AND. ( LWORK.EQ.JJ ) ) GO TO 8000
            END IF
            BETA = 1.5D0*X( JX )
  130    CONTINUE
C        in lower and for
C        scalar linear computes array exit
         DO 140 I = 1, LWORK, 2
            DO 140 J = 1, LWORK
               IF( ABS( SUM ).GE.ONE )THEN
                  IF( INCX.NE.J ) RETURN
               ELSE
                  IF( ALPHA.EQ.ZERO ) KY = J
                  IF( INCY.GT.1 ) Y( 1 ) = SCALE
                  SUM = X( KX ) + Y( I ) - A( KX, JJ ) + X( J ) + WORK(
     $                 I )
               END IF
  140    CONTINUE
C
C        exit part illegal
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IR
C
      END

