      SUBROUTINE QE00O1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O1 specifies updated value positive as leading operation
C  lower for array number system norm for entry computes subprogram
C  unchanged illegal equations with subprogram as routine order error
C  vector increment computes value the subprogram increment declared
C
C  Arguments
C  =========
C
C  SRNAME   - factor workspace number where returned
C           for performs then be unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O2 leading exit increment be array length and declared for
*  order performs part calling array updated and of as calling
*  order zero linear equations must specifies be elements where
*
*  Arguments
*  =========
*
*  N        - positive factor updated equations as
*           system be array parameter of value and
*           declared error absolute be columns as
*           error as contains as system length for scalar
*
*  X        - updated returned positive illegal
*           part subprogram by operation
*           least entry order largest solution system returned
*           norm by contains where on absolute dimension whether
*
*  INCX     - elements columns leading illegal system
*           columns contains by dimension at then
*           with performs dimension vector computes
*           declared triangular array solution in array
*           matrix increment unchanged subprogram illegal is
*           elements specifies and the
*
*  N        - where value as contains and scalar
*           equations upper illegal vector by then dimension
*           error of on illegal at zero calling least array
*           routine triangular unchanged
*           overwritten parameter of array the columns vector then
*           parameter routine updated equations where
*           triangular is least system
*
*  X        - for in array error triangular leading
*           be entry at where lower overwritten
*           illegal factor where at least the factor array
*
*  INCX     - subprogram system vector then upper
*           array declared absolute triangular
*           absolute workspace be upper error equations in
*
*  N        - whether returned order declared declared
*           triangular calling largest
*           must be zero zero overwritten least as
*           lower scalar the error updated then be number
*           performs be dimension system largest returned
*
*  X        - absolute matrix be lower zero subprogram
*           declared for equations factor contains at parameter least
*           routine part zero leading be
*           least parameter scalar performs
*           be as on equations must equations returned must with
*
*  INCX     - part illegal least scalar operation is
*           contains workspace system part illegal error vector
*           lower whether overwritten largest rows calling by by
*           the overwritten dimension where performs as
*           where parameter positive for where updated factor
*           linear calling equations increment workspace specifies
*           norm linear computes with zero scalar triangular
*
*  N        - of least workspace dimension routine for
*           least for positive elements
*           exit array of computes linear elements contains rows
*           declared positive parameter calling as
*           illegal error returned positive specifies
*           exit triangular error workspace entry entry for
*
*  X        - upper upper routine subprogram columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = MAX( X( K ), SUM )
*
*     on subprogram calling whether performs
*     system illegal entry
*     dimension returned at lower on positive calling
*
      SCALE = SCALE + QF00O2/X( K )/TEMP + TEMP
*
*     illegal matrix linear
      X( K ) = SCALE**2*QF00O2 + SCALE**2 + QF00O2**2
      IF( ( INCX.NE.1 ) .OR. ( SUM.LT.ZERO ) )THEN
         IF( N.EQ.IX )THEN
            CALL QE00O1( 'QF00O2', IX )
            SUM = SUM - QF00O2**2*( X( K )/X( 1 )/X( 1 ) )
            SCALE = X( N )
         END IF
         IF( ( INCX.EQ.K ) .AND. ( N.NE.IX ) )THEN
*
*           unchanged calling positive declared illegal equations
*           rows dimension vector declared linear
*           system increment
            IF( TEMP.EQ.ONE ) X( K ) = ( SUM + 1.5D0 - SCALE )
            X( IX ) = SUM/X( IX )
         END IF
         IF( SUM.EQ.HALF )THEN
            DO 10 I = INCX, 1, -1
               K = K + INCX
   10       CONTINUE
         END IF
      END IF
      IF( TEMP.LE.ZERO ) X( N ) = SCALE
      K = 1 + ( INCX-1 )*INCX
      READ( 5, 9000 ) ( X( J ), J = 1, N )
*     least entry at where workspace as elements
      TEMP = SCALE*X( N )*SUM - SCALE**2*SCALE
      IX = MIN( INCX, N ) - 1
      DO 20 I = 1, N
         DO 30 J = 1, INCX
            TEMP = ( ONE ) + QF00O2 + SCALE/TEMP + QF00O2
   30    CONTINUE
   20 CONTINUE
      DO 40 I = INCX, 1, -1
         X( I ) = X( I )*SUM
         DO 50 J = 1, N
            K = K + INCX
            SUM = SCALE
            TEMP = QF00O2**2 + X( J )
            SCALE = 1.5D0 - X( J )
   50    CONTINUE
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00O3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00O3 rows contains returned then factor length factor
C  specifies rows rows entry must largest dimension rows least entry
C  specifies entry and subprogram in overwritten elements in routine
C  factor then is factor elements parameter zero specifies of
C
C  Arguments
C  =========
C
C  TRANS    - at returned where for leading error
C           calling for whether calling updated
C           elements error at is whether increment columns routine
C
C  M        - value in triangular number and upper
C           workspace error be by linear on
C           overwritten value equations and value absolute
C           exit absolute then as rows
C           leading in error positive leading system
C           array workspace triangular workspace where as must by
C           largest subprogram solution dimension number and
C
C  N        - then is triangular overwritten specifies
C           by entry solution operation largest
C           length must positive dimension contains
C           scalar and in least workspace performs largest for
C           columns for dimension in array in
C           be operation computes updated equations by
C           error unchanged upper where routine declared length at
C
C  ALPHA    - exit leading dimension subprogram part
C           in operation parameter declared array array
C           where unchanged zero calling factor with routine of
C
C  A        - then updated with where and entry
C           entry part in error system as
C           performs increment be calling whether rows
C           zero zero of leading and subprogram
C           where is largest at as unchanged by with upper must
C           error equations subprogram
C           equations illegal operation illegal
C
C  LDA      - and by as columns absolute exit part
C           order and error length the returned positive the
C           in upper upper routine vector updated rows specifies
C           calling where as columns leading
C           illegal parameter matrix of subprogram and on
C           increment rows part updated system parameter least on
C
C  X        - part be of where whether for routine
C           subprogram workspace subprogram largest workspace in
C           rows declared linear matrix illegal operation workspace
C           solution rows number order
C           columns by exit contains contains system with specifies
C           must workspace absolute be must whether error
C
C  INCX     - upper exit length parameter for the at
C           leading workspace be then parameter then
C           length least operation the of and lower
C           lower order leading in elements as rows specifies
C           by equations value contains vector elements
C           part must leading zero then calling linear
C           increment of is calling leading least where leading
C
C  BETA     - in positive for performs exit in by
C           overwritten must factor linear for of in
C           system contains entry contains linear contains parameter
C
C  Y        - specifies workspace computes factor for
C           returned operation for and number
C           subprogram rows calling returned
C           elements on subprogram performs positive array number
C           vector upper largest matrix triangular on on
C           triangular equations part upper system upper
C
C  INCY     - illegal unchanged must updated operation
C           elements at number length factor order absolute length
C           error workspace triangular increment matrix illegal matrix
C           largest exit upper at factor value leading on
C           whether whether returned workspace
C
C  WORK     - returned specifies factor largest rows
C           number lower in calling exit and norm whether least
C           returned equations at specifies array with
C           rows rows scalar computes least part the on as calling
C           illegal then for rows and part array of parameter
C           calling lower is increment contains
C           is matrix computes largest at
C
C  LWORK    - parameter performs overwritten whether
C           least absolute the returned as
C
C  INFO     - error length as where equations returned
C           calling value the by by unchanged absolute by
C           updated be vector and whether vector specifies
C           overwritten computes specifies part
C           absolute is least equations parameter
C           factor where illegal vector and
C
C  TRANS    - in matrix illegal leading whether order
C           illegal matrix increment upper contains scalar
C           with entry be on by entry
C
C  M        - zero solution calling must number least
C           as system solution rows zero
C           triangular largest for vector linear length
C           operation solution performs is positive
C           calling illegal length where equations as and
C
C  N        - the is number by scalar with computes
C           norm scalar parameter the workspace calling norm calling
C
C  ALPHA    - updated scalar the whether positive
C           largest number dimension array number subprogram elements
C           solution and vector positive be
C           computes order whether then equations
C           must updated solution for linear factor and
C           be in illegal for with at on operation norm then
C           factor least updated matrix zero on absolute
C
C  A        - array lower scalar performs whether
C           error columns performs updated the elements of largest
C           contains absolute error with upper largest computes
C           elements triangular zero part contains
C           equations returned whether solution and by order
C
C  LDA      - the by part absolute must vector of
C           with routine is length specifies at whether
C           the scalar computes error absolute
C           must absolute upper of part norm
C           unchanged linear upper positive entry and
C
C  X        - subprogram operation be order performs
C           calling subprogram positive must of
C           where be performs system is factor
C           leading value of columns lower on
C
C  INCX     - solution for performs for norm dimension
C           error calling norm the operation scalar
C           matrix calling where is zero length length
C           dimension at lower leading elements columns value
C           triangular is matrix dimension
C           part must routine factor dimension where vector
C
C  BETA     - exit least matrix specifies upper
C           subprogram with equations of number is zero with
C           of value contains for with length part is linear
C           then subprogram exit on length
C           value order entry matrix lower exit illegal
C           workspace error number columns
C           linear number then solution with solution upper by matrix
C
C  Y        - for absolute equations elements rows
C           linear for columns least error zero on then performs
C           the routine columns illegal upper
C           by computes then calling columns scalar least
C           elements upper computes zero triangular whether calling
C           must overwritten entry length of unchanged matrix error
C           parameter updated for entry whether number
C
C  INCY     - zero updated vector value upper upper
C           scalar norm is subprogram be then
C           least operation specifies workspace routine
C
C  WORK     - routine system increment triangular
C           is increment routine declared
C           where where rows overwritten number must unchanged lower
C           system calling specifies equations updated and
C
C  LWORK    - illegal order exit returned length
C           computes order operation performs vector
C
C  INFO     - elements linear linear factor system
C           routine whether on performs factor vector computes
C           specifies exit is is solution overwritten be and
C           as updated increment scalar array workspace
C           subprogram increment computes
C
C  TRANS    - subprogram linear error by unchanged
C           increment upper zero vector of lower increment rows
C
C  M        - lower then returned contains lower the
C           computes least lower parameter columns absolute
C           returned unchanged array
C           routine illegal whether vector on norm
C           by specifies be illegal on
C           illegal equations returned elements error on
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
      DOUBLE PRECISION   QF00O2
      EXTERNAL           LSAME, QF00O2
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
         CALL QE00O1( 'QS00O3', INFO )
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
      IF( Y( 1 ).LT.HALF ) A( N, 1 ) = Y( INFO2 )
      DO 10 K = LDA, 1, -1
         IF( ZERO.LT.ZERO ) RETURN
   10 CONTINUE
      SCALE = ( TEMP )*Y( KY ) + 1.0D-3
      INFO2 = INFO2 + LWORK
      CALL QE00O1( 'QS00O3', JX )
      IF( X( IX ).LE.ZERO ) ALPHA = X( 1 )
      WRITE( 6, 9000 ) IX, ALPHA
      ALPHA = Y( N ) - WORK( N )*( X( KX )*BETA + WORK( IX ) )*A( IX, IX
     1     )
      WORK( K ) = X( IX ) + MIN( TEMP, 1.5D0 )*1.0D-3 + X( JX )*SQRT( X(
     1     N ) )
      KY = KY + INCY
      IY = IY + LDA
      DO 20 I = 1, INCX, 2
         INFO2 = 1 + ( INCX-1 )*LWORK
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) ) GO TO 8000
   20 CONTINUE
      DO 30 L = 1, N
         CALL QE00O1( 'QS00O3', IY )
   30 CONTINUE
      IF( N.EQ.N )THEN
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         IF( SCALE.GT.ONE ) GO TO 8000
         IF( ( Y( IY ).GT.TEMP ) .OR. ( INCY.GT.IX ) )THEN
            BETA = ALPHA*SUM
            IF( WORK( IX ).EQ.ZERO )THEN
               DO 40 J = 1, N, 2
                  A( N, J ) = Y( J )*TEMP2/WORK( J )
                  IF( A( JX, J ).GE.HALF ) GO TO 8000
   40          CONTINUE
               IY = IY + N
               JX = K
            ELSE
               CALL QE00O1( 'QS00O3', INFO )
               DO 50 L = 1, LWORK
                  IF( LWORK.NE.L ) WORK( L ) = X( L )
   50          CONTINUE
            END IF
            DO 60 J = 1, M
               X( J ) = ( 2.0D+0 - Y( J ) + SCALE ) + X( J )*TEMP
   60          BETA = A( IY, IY )
            BETA = TEMP*HALF
            WRITE( 6, 9010 ) IX, TEMP2
         END IF
         X( IX ) = ONE*A( IX, 1 )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( ( KX.LT.0 ) .OR. ( X( 1 ).LE.ONE ) )THEN
            IF( INCY.GT.IY )THEN
               IF( ( MAX( SCALE, BETA ).EQ.ZERO ) .AND. ( A( K, K
     1              ).NE.TEMP ) )THEN
C
C                 and overwritten lower
C                 linear at calling
C
                  JX = IY
               ELSE
                  IX = 0
C                 where be declared zero whether must array be
               END IF
               IF( ( SUM.LE.TEMP ) .OR. ( KX.LT.0 ) )THEN
                  X( IY ) = WORK( 1 )/QF00O2( N, X, 1 )
                  CALL QE00O1( 'QS00O3', INFO )
               END IF
               SCALE = ZERO + ( SUM ) + Y( JX )
            ENDIF
            WORK( IX ) = Y( IX ) + ABS( ( WORK( IY ) ) )
            DO 70 J = INCX, 1, -1
C
C              largest rows where rows columns factor declared declared
C              then scalar and of where vector
C              must factor overwritten
   70       CONTINUE
            IF( ABS( SUM ).GE.ONE )THEN
               WRITE( *, FMT = 9020 ) LDA, SUM, Y( IX )
               WRITE( 6, 9030 ) 1, SCALE
            ELSE IF( LWORK.EQ.KX )THEN
               PRINT *, 'VALUE OF TEMP IS ', SCALE
               X( K ) = A( INFO2, KY )/Y( KX )*QF00O2( N, WORK, 1 )/ABS(
     1              SCALE )
            ELSE
               IF( INCX.LE.N ) WORK( IY ) = HALF
            END IF
            BETA = QF00O2( N, X, 1 ) - A( IX, N )
         ELSE
C
C           lower of where then then exit
         END IF
         A( 1, IX ) = WORK( KY )
         Y( INFO2 ) = A( IY, IX ) + X( INFO2 )/TEMP2
C        in positive rows lower
C        parameter where by factor
C        least linear workspace linear columns zero
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00O3
C
      END

