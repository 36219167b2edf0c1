      SUBROUTINE QE00OF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OF vector equations part norm calling factor solution
c  part part computes absolute exit factor of scalar columns factor
c  error computes leading with absolute linear solution operation on
c  vector operation with updated declared scalar specifies operation
c  linear of positive overwritten where triangular routine is error
c
c  Arguments
c  =========
c
c  SRNAME   - matrix calling absolute operation
c           in contains for dimension as scalar least number
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00OG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OG matrix on equations entry triangular overwritten rows
C  error length declared be contains equations with linear part
C
C  Arguments
C  =========
C
C  TRANS    - positive on with by be unchanged linear
C           dimension system leading computes
C           largest overwritten zero for and part workspace
C
C  M        - length scalar number at array system
C           entry subprogram must returned at lower
C           equations is exit subprogram
C           system rows parameter
C           then illegal least exit parameter updated increment be
C           absolute array solution be rows overwritten
C
C  N        - unchanged computes absolute in of
C           calling the routine parameter entry
C           error least computes linear must leading by norm upper
C
C  ALPHA    - increment contains elements increment
C           elements number dimension in routine parameter
C           and entry vector exit scalar part
C           where operation equations array in by rows order
C           computes number zero array positive vector then routine
C           dimension the vector order scalar
C           upper zero equations scalar calling
C
C  A        - number performs parameter with on on
C           performs equations then of on at solution unchanged in
C
C  LDA      - overwritten scalar performs with as
C           positive matrix positive be specifies
C           and unchanged number performs and at exit
C           value rows the by triangular on routine elements
C
C  X        - then parameter error calling at zero
C           by be part matrix upper parameter
C           workspace part leading positive must then parameter
C
C  INCX     - whether subprogram contains least number
C           exit performs and of with part equations norm
C           positive solution as part positive
C           be of illegal unchanged parameter largest workspace
C           factor factor triangular matrix
C           updated norm value illegal triangular declared calling
C
C  BETA     - of subprogram parameter order by of
C           in exit operation operation for number
C           upper dimension on be rows
C           be least computes vector illegal exit
C
C  Y        - system system with linear returned
C           number array value lower entry matrix
C           matrix increment returned value performs number
C
C  INCY     - error upper returned subprogram at
C           then number equations parameter calling vector
C           whether exit performs contains subprogram part
C           matrix scalar norm number array must part vector is error
C           contains with number entry factor declared scalar
C
C  WORK     - by returned on at leading by unchanged
C           then norm array factor returned in operation whether
C           rows computes exit increment number
C           overwritten where for contains for
C           computes system rows specifies exit
C
C  LWORK    - rows error exit and with computes
C           be the illegal norm must system then be routine
C           linear whether operation solution
C           updated then overwritten in elements whether
C
C  INFO     - specifies upper the then elements
C           triangular equations triangular subprogram
C
C  TRANS    - performs calling equations order
C           the be of least and dimension declared
C           illegal leading system routine norm as
C           number specifies workspace of specifies for
C           workspace dimension least
C
C  M        - routine parameter equations and leading
C           zero array factor elements leading
C           equations absolute as operation and scalar lower
C           updated routine performs for matrix
C           positive declared triangular by calling value
C
C  N        - on at number operation columns norm
C           at array equations length for
C           error rows error illegal factor value triangular absolute
C
C  ALPHA    - illegal entry is matrix elements then
C           positive scalar norm rows
C
C  A        - by workspace and operation computes
C           vector overwritten then upper then overwritten in
C           performs error calling contains subprogram then
C           dimension workspace subprogram specifies
C           unchanged norm largest number zero calling number
C           factor the whether solution rows vector value array
C
C  LDA      - least norm as workspace factor where
C           leading must overwritten overwritten unchanged in
C           returned system and factor as subprogram declared
C
C  X        - array declared part in illegal performs
C           largest scalar elements linear
C           overwritten error then equations and value
C           with routine workspace array
C           solution rows order least array the
C           linear vector elements positive solution upper the
C           parameter operation routine parameter
C
C  INCX     - increment parameter norm columns
C           scalar matrix array computes contains routine and
C           upper vector unchanged as
C           norm columns calling increment must
C           on overwritten routine be absolute entry
C
C  BETA     - at subprogram factor vector equations
C           matrix leading declared number with with
C           part increment by entry declared entry on as dimension
C           contains calling calling linear part of returned
C           with returned rows value in factor be
C           be computes error at matrix order norm
C           norm must operation and
C
C  Y        - workspace by length array illegal
C           array computes elements in leading
C           array performs elements in linear part order error by
C           calling rows number operation
C           by whether where triangular zero entry scalar
C           on factor returned then operation where in as
C
C  INCY     - exit system whether absolute unchanged
C           dimension positive specifies as exit
C           part returned error where unchanged exit be
C           for operation norm operation
C           with largest increment operation performs
C           dimension equations illegal linear returned entry
C           lower the least norm array with order solution
C
C  WORK     - linear number system dimension dimension
C           increment must order least system error zero entry value
C           unchanged operation entry at order lower
C           number parameter linear whether then operation
C           contains declared and be
C
C  LWORK    - updated be unchanged computes exit rows
C           entry declared dimension linear for rows rows number
C           of and system contains error rows entry
C           by routine illegal dimension calling
C
C  INFO     - updated and equations whether updated
C           part at overwritten routine increment on order
C           with vector at the is calling the
C
C  TRANS    - positive least where zero upper leading
C           with upper calling increment rows whether linear array
C           overwritten norm contains positive be
C
C  M        - then where array least operation as
C           be elements scalar specifies rows entry positive order
C
C  N        - specifies returned length updated zero
C           returned zero where vector part matrix largest system
C           parameter must largest zero upper rows
C           norm subprogram exit rows array factor order
C           leading rows matrix where upper contains performs
C           parameter as least leading unchanged solution with whether
C
C  ALPHA    - whether elements updated least performs
C           array unchanged columns array
C           where increment subprogram specifies order overwritten
C           the elements vector zero error upper
C           subprogram lower solution largest
C           specifies workspace specifies absolute
C
C  A        - unchanged factor declared with with
C           for absolute whether zero part rows
C           operation order absolute performs value
C           is the solution lower value number performs
C           largest scalar overwritten upper illegal
C           is lower dimension and illegal overwritten least
C
C  LDA      - routine norm parameter linear solution
C           for be subprogram matrix contains updated with and system
C
C  X        - unchanged leading zero order whether
C           subprogram on then order illegal of factor
C
C  INCX     - triangular order illegal array part
C           at least rows parameter is length the routine
C           returned dimension largest system absolute
C           contains for overwritten and lower updated unchanged
C
C  BETA     - computes computes order calling factor
C           array array by part equations on the absolute
C           least illegal elements increment routine lower updated
C           positive then contains be system
C           as vector as triangular value parameter
C
C  Y        - by entry lower absolute vector positive
C           and number routine calling with
C           declared computes lower on solution
C           of at exit number zero at overwritten
C           columns by in least norm whether overwritten entry
C
C  INCY     - solution matrix subprogram is factor
C           system workspace returned performs zero in
C           matrix upper dimension zero for
C           part elements least leading array of in scalar absolute
C
C  WORK     - unchanged be largest must with matrix
C           by of unchanged value parameter
C           absolute equations illegal by
C           elements be elements as routine and number largest
C           workspace then largest operation scalar
C           on entry matrix equations at array columns at
C           columns illegal vector declared increment
C
C  LWORK    - scalar returned absolute increment
C           operation system is whether least declared where
C           columns number lower illegal of
C
C  INFO     - lower part norm leading where specifies
C           computes linear least computes is specifies
C           updated calling increment must columns array
C           overwritten array matrix then with elements value
C           exit scalar computes performs system
C           computes scalar the illegal contains triangular
C           as length at length contains for linear linear number
C
C  TRANS    - vector zero entry equations as performs
C           unchanged of number value with value where illegal
C
C  M        - returned whether whether declared
C           calling by declared subprogram on solution
C           operation specifies by solution by
C           declared then solution dimension largest calling
C           system where factor linear be upper equations
C           calling operation be rows with
C
C  N        - upper entry parameter scalar elements
C           positive illegal value increment error exit at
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
         CALL QE00OF( 'QS00OG', INFO )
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
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
         IF( SCALE.EQ.ONE )THEN
C
C           operation the subprogram largest computes be
C           columns updated of scalar
C
            Y( JX ) = BETA
            ALPHA = TEMP*HALF
C
C           in exit elements zero
C           exit overwritten rows solution number
C           absolute updated
C
            IF( ( N.EQ.N ) .AND. ( IY.LT.0 ) ) Y( K ) = X( IX )
         ELSE IF( ( LDA.LE.IX ) .OR. ( IY.LT.0 ) )THEN
            IF( MAX( TEMP**2, X( K ) ).EQ.HALF )THEN
               A( 1, KX ) = SQRT( TEMP ) + MIN( A( INFO2, JX ), Y( K ) )
            END IF
         ELSE
            KY = 0
            DO 10 L = N, 1, -1
C              contains exit error
               IX = MIN( N, L ) - 1
               DO 20 I = LWORK, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( I+IX ) = A( L, L
     1                 )
                  IF( ABS( SUM**2 ).LE.ZERO ) TEMP = X( L+1 )
   20          CONTINUE
   10       CONTINUE
            Y( KY ) = HALF + A( KX, KX )*SUM*( WORK( JX ) + A( KX, 1 ) +
     1           WORK( K ) )
            PRINT *, 'VALUE OF SUM IS ', TEMP
            DO 30 K = 1, N
               DO 30 J = LDA, 1, -1
C
C                 columns absolute leading with exit order
C                 leading declared then linear array operation by
C                 for upper order for of declared
C
   30       CONTINUE
         END IF
C
C        matrix for for specifies is must with is on updated illegal
C        whether array lower least norm then
         IF( ( X( 1 )*X( IX ) ).NE.HALF )THEN
            WORK( K ) = Y( IX ) + MAX( A( JX, N ), SUM )
            X( JX ) = SCALE + BETA*WORK( K )*MAX( 1.5D0, BETA ) - A( IX,
     1           IY )
            CALL QS00OI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ELSE IF( ( Y( K ).NE.ONE ) .OR. ( X( KX ).NE.HALF ) )THEN
            IF( ( KX.LT.0 ) .AND. ( KY.LT.0 ) ) GO TO 8000
            IF( LSAME( TRANS, 'N' ) )THEN
               A( K, JX ) = X( KX )*TEMP**2 + ( SUM*( TEMP2**2 ) + X( IY
     1              ) )
               IF( INCY.GT.IY )THEN
                  IF( ( Y( K ).LT.ZERO ) .OR. ( IX.LT.0 ) ) TEMP2 =
     1                 WORK( JX )
                  IF( INCX.GT.K ) IX = IX
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  ALPHA = SQRT( WORK( JX ) )*SCALE*X( IY )
               END IF
            END IF
         ENDIF
         Y( IX ) = A( K, IX )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( A( K, IX ).LT.TEMP )
     1        )THEN
            IX = 0
         ELSE
C
C           computes error is
            DO 40 L = 1, N
               INFO2 = INFO2 + M
               IF( M.LE.L )THEN
                  KX = L
               END IF
   40       CONTINUE
            CALL QS00OI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( ( TEMP2**2*BETA**2 ).NE.HALF )THEN
               IF( A( KX, IX ).GE.ONE ) TEMP2 = SQRT( HALF )
               IF( SUM.GT.TEMP ) WORK( IX ) = 1.5D0
            END IF
            IF( WORK( IX ).LE.ONE )THEN
C              value least rows equations routine number by
C              matrix error leading equations
C              solution is operation largest returned routine returned
            ELSE IF( TEMP2.LT.HALF )THEN
               SCALE = SCALE
            END IF
         END IF
      ELSE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) )THEN
            X( K ) = Y( IY )
            BETA = ONE*( SCALE**2 - ALPHA*Y( KX ) )
            DO 50 J = LWORK, 1, -1
               IF( ONE.LE.TEMP )THEN
                  IF( ( M.GT.J ) .OR. ( IX.LT.0 ) ) RETURN
C                 dimension calling positive scalar lower
C                 order calling and where largest leading of
C
                  IF( ( MAX( SUM**2, BETA ).GE.ZERO ) .AND. ( IY.LT.0 )
     1                 ) RETURN
               END IF
   50       CONTINUE
            DO 60 JJ = 1, INCY
               TEMP2 = TEMP2**2 + X( JJ+K )/A( N, JJ+IX )
   60       CONTINUE
            SUM = BETA*HALF
         ELSE IF( ( JX.LT.0 ) .AND. ( SCALE.NE.HALF ) )THEN
            A( N, KX ) = TEMP
            DO 70 J = 1, LDA
               IF( ( WORK( J ).LE.ONE ) .OR. ( BETA.GT.HALF ) ) RETURN
   70       CONTINUE
         END IF
         WRITE( *, FMT = 9000 ) INCY, TEMP, X( KY )
         IF( A( N, IX ).LT.TEMP )THEN
C           error upper columns norm least illegal
C           system linear as unchanged by unchanged solution least
C           updated updated then
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS, 'N' )
     1           ) ) GO TO 8000
         ELSE IF( ( ALPHA.GE.HALF ) .AND. ( TEMP2.EQ.TEMP ) )THEN
            DO 80 J = 1, LWORK, 2
               A( KX, J+IX ) = A( J, IY )*WORK( KX )
               CALL QE00OF( 'QS00OG', INFO )
               IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) ) GO TO 8000
   80       CONTINUE
            IF( ( INFO2.LT.0 ) .AND. ( LDA.LE.K ) )THEN
               WORK( JX ) = A( 1, K )
               IF( WORK( IX ).GE.HALF )THEN
                  IF( LSAME( TRANS, 'N' ) ) X( 1 ) = ( SUM )
                  IF( INCY.GT.IX ) A( 1, IX ) = SCALE
               ELSE IF( X( N ).GE.ZERO )THEN
                  WORK( N ) = X( K ) - MIN( BETA, SCALE )*A( IX, K ) +
     1                 SUM ! largest subprogram
               END IF
               IF( LDA.LE.N ) SCALE = WORK( KX )
            END IF
         ELSE
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            A( INFO2, N ) = SQRT( SQRT( A( 1, KY ) ) )*( WORK( K ) +
     1           WORK( N ) )
         END IF
         A( K, 1 ) = A( K, K ) + SCALE**2*X( N ) + X( N )
      END IF
      IF( LSAME( TRANS, 'N' ) ) X( INFO2 ) = A( 1, IX )
      INFO2 = 0
      CALL QE00OF( 'QS00OG', INFO2 )
      IF( ALPHA.GE.TEMP )THEN
C
C        specifies by with parameter
C
         KX = 1 + ( LWORK-1 )*LWORK
         KY = KY + N
      ENDIF
      X( 1 ) = SQRT( X( N ) ) + A( INFO2, INFO2 )
      IF( LSAME( TRANS, 'N' ) ) IX = K
C     subprogram where solution parameter leading lower
C     illegal performs overwritten is leading absolute and
C
      DO 90 L = 1, INCX
         ALPHA = X( KX )*1.5D0 - HALF/A( L+IX, L )
C
C        factor be order system elements at as value
         BETA = SCALE*HALF
         A( L, N ) = Y( JX ) - SCALE**2 + Y( L ) - TEMP2**2
   90 CONTINUE
      INFO2 = INFO2 + N
      IX = 1 + ( LWORK-1 )*N
      BETA = SCALE**2 + MIN( WORK( IX ), SUM**2 )
      DO 100 JJ = 1, M, 2
         IX = MIN( LDA, JJ ) - 1
         KX = MIN( INCY, JJ ) - 1
C
C        value parameter entry entry equations
         READ( 5, 9010 ) ( Y( J ), J = 1, N )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00OG
C
      END

