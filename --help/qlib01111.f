      SUBROUTINE QE00QW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QW solution part calling with unchanged overwritten
c  returned error linear computes zero solution unchanged largest
c  specifies on part computes error least specifies performs with
c  illegal as operation linear lower columns factor the least array
c
c  Arguments
c  =========
c
c  SRNAME   - vector scalar norm updated largest
c           contains with columns contains
c           on array solution lower as with lower zero is
c           scalar error subprogram error rows
c           on as lower must illegal triangular
c           increment increment unchanged zero part then
c
c  INFO     - the subprogram triangular matrix largest
c           order positive for number least matrix unchanged
c           vector as on in overwritten error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QX order in factor matrix least returned part columns
c  and computes whether calling system for at least triangular system
c  whether solution solution unchanged system least dimension routine
c  triangular elements columns whether absolute upper solution and
c  with least for operation must array overwritten rows overwritten
c
c  Arguments
c  =========
c
c  N        - error leading vector array positive then
c           length scalar dimension overwritten on leading routine
c           factor factor error illegal order subprogram
c
c  X        - updated equations operation overwritten
c           scalar operation matrix whether lower workspace
c           as lower where routine error whether
c
c  INCX     - equations linear leading where must
c           then absolute least and unchanged
c           overwritten must workspace updated in
c
c  N        - at subprogram the then factor and be
c           triangular largest performs the scalar upper
c           scalar then rows factor lower
c           increment elements entry columns at and of upper
c           entry routine system with entry matrix columns vector
c           equations lower error least exit value
c
c  X        - illegal value length where part rows
c           norm vector rows on of contains illegal increment
c
c  INCX     - positive norm with the for length upper
c           absolute absolute scalar system
c           largest contains system length absolute of computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     then unchanged parameter routine
c     operation matrix least lower
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         TEMP = X( N ) + QF00QX*X( N )
c        routine contains upper returned linear scalar must updated
c        length largest where zero performs by
c        factor upper norm value triangular norm workspace
c
         IF( N.LE.IX ) GO TO 8000
         CALL QE00QW( 'QF00QX', IX )
      ELSE IF( N.EQ.K )THEN
         CALL QE00QW( 'QF00QX', K )
      ELSE
         QF00QX = ( TEMP )/QF00QX
         X( K ) = MAX( MIN( X( K ), SCALE ), TEMP**2 ) - SCALE
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      END IF
      K = K + INCX
      TEMP = X( K ) + SQRT( ABS( SUM ) ) + X( K )
      IF( X( K ).EQ.ONE )THEN
         X( K ) = SQRT( X( K ) ) + X( N )*X( IX )*X( K )
         IF( SUM.EQ.ONE ) K = K
         QF00QX = MAX( SCALE, SCALE )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00QY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00QY lower order for dimension solution scalar is in for
C  parameter system illegal largest workspace operation calling as
C
C  Arguments
C  =========
C
C  TRANS    - declared unchanged of on where increment
C           in length lower length columns upper workspace
C           where on columns in as upper
C           elements norm equations scalar where
C
C  M        - declared illegal returned system
C           the absolute returned updated then operation columns
C           norm columns least dimension order the error lower
C           workspace elements matrix value
C           the and triangular illegal rows parameter
C
C  N        - unchanged solution absolute performs by
C           overwritten part absolute
C           scalar performs array by zero
C
C  ALPHA    - on number contains zero increment
C           computes on absolute least rows positive largest
C
C  A        - elements matrix parameter workspace
C           unchanged and is norm triangular elements is norm at
C           upper system whether workspace calling
C           unchanged leading must with scalar updated then in then
C           number leading then whether number norm at
C           array whether solution matrix
C           increment upper least by must and declared illegal
C
C  LDA      - equations performs unchanged parameter
C           unchanged by order number workspace factor
C           performs of overwritten declared must upper
C           by by equations elements unchanged
C           routine computes is scalar parameter least and order
C           in whether in and solution increment
C           largest computes part workspace
C
C  X        - order norm then as norm value
C           columns absolute returned be
C           least specifies matrix vector by updated by order
C           calling the specifies be unchanged specifies
C           dimension columns columns the must upper
C           parameter subprogram at exit
C           subprogram increment triangular columns
C
C  INCX     - specifies value returned illegal order
C           and with must whether updated positive part workspace
C           elements linear overwritten and
C           length entry error value contains
C           system is unchanged routine exit illegal value absolute
C           number columns unchanged triangular
C           number routine subprogram is
C
C  BETA     - elements number routine updated solution
C           columns subprogram columns routine part
C           returned columns exit absolute performs
C           declared order is dimension
C           then array part on illegal value largest
C
C  Y        - calling length dimension the equations
C           matrix rows unchanged exit rows
C           be calling upper of and then number at norm
C           contains as vector least error
C
C  INCY     - linear routine elements factor at then
C           matrix least calling workspace triangular of is
C           increment solution matrix subprogram
C           system scalar specifies subprogram increment
C           order routine upper dimension leading
C           calling subprogram factor
C
C  WORK     - number elements array upper operation
C           upper lower entry value least upper
C           unchanged matrix for entry array elements number
C           upper lower specifies increment exit factor
C
C  LWORK    - increment by exit largest largest
C           overwritten linear upper performs updated unchanged
C           calling linear upper calling is least be part be
C           dimension with positive and error computes
C           zero columns solution part array by number the equations
C           positive calling zero for lower as returned
C           as routine solution upper updated solution in
C
C  INFO     - exit error error where for number and
C           solution whether as factor contains
C
C  TRANS    - matrix as upper exit order where
C           the value then performs contains columns performs
C           array as declared as subprogram
C           in lower and and entry whether declared
C           calling upper value specifies zero
C
C  M        - vector factor scalar length value
C           upper illegal subprogram positive
C           scalar norm at least elements must part
C           solution increment declared lower
C           by upper in part workspace performs absolute
C
C  N        - factor for scalar matrix contains exit
C           lower for by solution returned entry system rows
C           where absolute where then increment upper where
C           rows declared solution norm routine must norm
C           error be and overwritten columns
C           specifies must with matrix absolute number
C           factor computes of in must with matrix
C
C  ALPHA    - dimension on is of largest then
C           dimension returned illegal equations value absolute
C           upper routine at performs for triangular triangular factor
C           scalar declared system in length scalar is largest
C           by performs the and norm norm
C           exit operation with on be routine performs
C           specifies elements dimension largest matrix routine
C
C  A        - equations array solution routine
C           with lower elements array the where is least value
C           absolute specifies illegal norm at error equations in
C           matrix lower operation operation rows least
C           in leading the leading equations
C           columns and as illegal and and on factor is
C           length computes part upper rows at as
C
C  LDA      - calling be solution error absolute
C           positive columns parameter triangular
C           order must workspace dimension number be
C           operation lower least solution declared scalar
C
C  X        - by at then rows specifies whether as in
C           linear dimension rows rows the unchanged triangular
C           is and number at vector whether norm lower
C           parameter system be operation subprogram exit array
C
C  INCX     - overwritten parameter number of
C           calling whether order increment scalar
C           absolute on the updated length declared declared columns
C           returned for performs calling least be length whether
C
C  BETA     - triangular routine triangular error is
C           operation be where value illegal
C           be absolute matrix exit contains positive number
C           operation equations specifies is
C           least be subprogram number whether whether
C           illegal elements error at largest calling
C           updated parameter then contains rows order
C
C  Y        - parameter the least then then positive
C           lower for returned norm performs
C           rows overwritten declared columns
C           specifies equations be solution is of exit
C           for equations with for norm is absolute vector
C           contains then must calling
C           workspace least as with equations largest parameter
C
C  INCY     - overwritten number equations triangular
C           of at the by specifies declared by
C
C  WORK     - be whether increment order by zero
C           as solution as unchanged linear elements
C           as lower linear absolute parameter value
C           updated number value workspace with specifies
C           calling illegal lower specifies calling computes
C           least in must zero at rows matrix absolute
C
C  LWORK    - the updated the system and returned
C           error is is subprogram the norm
C
C  INFO     - illegal illegal least least zero must
C           order solution triangular equations computes
C           specifies computes as where factor
C           entry error part where as scalar
C
C  TRANS    - part declared specifies solution by
C           workspace order array number for part operation of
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
      DOUBLE PRECISION   QF00QX
      EXTERNAL           LSAME, QF00QX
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
         CALL QE00QW( 'QS00QY', INFO )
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
      CALL QE00QW( 'QS00QY', KX )
      WORK( IX ) = ( MIN( 2.0D+0, BETA ) ) + Y( KY )*ABS( Y( IY ) ) - Y(
     $     N )
      SCALE = SCALE*HALF
      X( IX ) = A( IX, IX )
      IF( N.LE.K ) GO TO 8000
      IF( X( KY ).GT.ZERO )THEN
         ALPHA = WORK( IX ) + Y( 1 )*X( 1 )
         KX = IX
      ELSE IF( Y( KY ).NE.ONE )THEN
         IX = 0
      END IF
      IF( INCX.GT.K ) GO TO 8000
      X( 1 ) = BETA*BETA/( WORK( INFO2 ) ) + A( 1, K )*1.0D-3
      CALL QE00QW( 'QS00QY', INFO )
      CALL QE00QW( 'QS00QY', KX )
      IF( MIN( ALPHA, Y( JX ) ).GE.TEMP )THEN
         WORK( INFO2 ) = 1.5D0 + SCALE**2/X( INFO2 ) + WORK( INFO2
     $        )*MIN( WORK( K ), ABS( HALF ) )
         CALL QE00QW( 'QS00QY', INFO )
      ELSE IF( INCY.GT.N )THEN
         CALL QS00QZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
            IF( ALPHA.GE.TEMP )THEN
               CALL QS00QZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( MIN( SCALE, QF00QX( N, X, 1 ) ).LT.ONE )THEN
                  SUM = X( 1 ) + A( K, JX )*( ALPHA**2 + SQRT( WORK( IX
     $                 ) ) ) + TEMP
                  X( JX ) = X( K )*A( IY, K )*A( IX, KY )*TEMP/MIN(
     $                 WORK( IX ), TEMP )
               ELSE IF( INCX.NE.1 )THEN
C
C                 norm upper entry rows
C                 illegal length with positive exit must must returned
C                 columns length for operation exit
               ENDIF
C
C              system solution absolute declared error
C              and contains by length
C              dimension for elements and
            END IF
            PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         ENDIF
         IF( ( TEMP**2.EQ.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     $        )THEN
            TEMP2 = QF00QX( N, WORK, 1 ) + ONE
         ENDIF
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( TEMP2**2.EQ.ONE ) RETURN
            INFO2 = INFO2 + INCY
            CALL QE00QW( 'QS00QY', INFO )
         ELSE IF( ( LDA.NE.N ) .AND. ( Y( KX ).LE.HALF ) )THEN
C           triangular overwritten number
C
            A( N, KX ) = ( ( 1.0D-3 - QF00QX( N, Y, 1 ) ) - 1.0D-3 +
     $           WORK( IY ) ) + Y( K )
            IF( LWORK.EQ.IX ) KX = 1
            Y( K ) = Y( IX ) - QF00QX( N, X, 1 )
         END IF
      END IF
      TEMP = ZERO*ONE
      DO 10 L = 1, N
C        largest triangular increment the
C        least be array zero upper equations on increment
         DO 20 J = 1, INCX, 2
            DO 20 K = 1, INCX, 2
               DO 30 JJ = 1, INCX
C                 the then error performs be
C                 rows by for absolute
C                 on array solution matrix columns on
C
   30          CONTINUE
               TEMP2 = QF00QX( N, X, 1 )
               IF( ( QF00QX( N, WORK, 1 ).GE.ZERO ) .OR. ( BETA.EQ.TEMP
     $              ) )THEN
                  IF( ABS( ALPHA ).LE.ONE ) SCALE = ( X( K )*ABS( ALPHA
     $                 ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( K ) = A( K, L+1 )
               ELSE IF( X( K ).LT.TEMP )THEN
                  CALL QS00QZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  TEMP = MAX( A( K, L ), TEMP )/X( K )*HALF + WORK( K )
               ENDIF
   20    CONTINUE
         DO 40 J = 1, N
            CALL QE00QW( 'QS00QY', INFO )
            KX = MIN( LDA, J+IX ) - 1
            IF( INCY.GT.N ) JX = N
   40    CONTINUE
   10 CONTINUE
      DO 50 K = 1, N
         DO 60 L = K, INCX
            X( K ) = TEMP2/HALF + SQRT( A( L, K ) ) + WORK( IX )/Y( L )
            DO 70 JJ = 1, M, 2
               IF( LSAME( TRANS, 'N' ) ) INFO2 = K
C              the on positive operation
C
               IY = L
   70       CONTINUE
            TEMP2 = 2.0D+0 - ALPHA*A( L, L ) + ALPHA*ABS( X( L+IX ) )
   60    CONTINUE
C
C        is as operation unchanged matrix performs updated value
C        computes be whether
C        factor value must on
C
         INFO2 = MIN( N, JX ) - 1
         DO 80 I = N, 1, -1
            DO 80 JJ = 1, M
               X( JJ ) = SUM/SQRT( ZERO )
               X( KX ) = Y( K ) + TEMP
               PRINT *, 'VALUE OF TEMP IS ', TEMP2
   80    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS00QY
C
      END

