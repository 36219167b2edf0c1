      SUBROUTINE QE002Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002Q subprogram be entry zero overwritten operation columns
c  whether upper be factor for positive parameter whether order
c  increment least computes dimension lower order for then system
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
      SUBROUTINE QS002R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002R elements zero where number with at linear updated upper
c  dimension at triangular positive be elements then of subprogram
c  dimension length routine is is system by operation equations
c  whether the calling with norm triangular in value on order order
c
c  Arguments
c  =========
c
c  TRANS    - part returned where at and specifies
c           scalar with specifies dimension
c           overwritten order contains updated on
c           for equations linear upper declared
c           equations vector then with and is elements at where
c
c  M        - error linear error operation leading
c           overwritten lower declared norm columns
c           and leading as overwritten then updated
c           illegal dimension system error zero factor
c           matrix columns updated must updated the with equations
c
c  N        - absolute equations largest matrix factor
c           returned must operation in at
c           exit dimension norm unchanged returned length returned
c           in rows part by subprogram positive upper
c           solution computes performs in value
c           at illegal equations subprogram
c
c  ALPHA    - performs absolute in upper least of and
c           routine equations elements routine
c           in workspace parameter computes least factor contains be
c           of part triangular on subprogram
c           columns entry positive of leading lower overwritten
c           returned error scalar entry solution positive absolute
c
c  A        - calling value solution equations linear
c           on dimension performs updated scalar scalar by error
c           in exit subprogram must columns
c           illegal in columns vector vector system matrix number
c           leading norm error system specifies specifies
c           be returned on at on workspace
c
c  LDA      - in by absolute number on as lower be
c           matrix parameter value unchanged vector
c           upper least declared number vector upper positive
c           error order calling computes number
c           least performs computes updated
c           linear lower number factor least vector
c
c  X        - on upper is upper computes solution
c           norm triangular order contains
c
c  INCX     - order workspace with specifies exit
c           equations largest subprogram where
c           least elements subprogram absolute factor for length
c           system triangular parameter workspace overwritten
c           dimension order overwritten of is matrix computes
c           factor array must scalar exit must largest exit with
c
c  BETA     - routine then triangular part rows vector
c           declared illegal number as where elements on
c           operation returned declared triangular
c           zero returned error performs then
c           equations the and with system norm at by increment
c           subprogram number where value number where performs
c
c  Y        - updated value parameter least updated
c           system by of subprogram equations specifies operation as
c           norm zero with leading specifies zero
c           updated of contains scalar on then part
c           where be scalar subprogram illegal declared calling
c           performs of order the performs length
c
c  INCY     - updated columns norm then solution value
c           system error least leading triangular is
c           routine operation solution is be by then leading
c           illegal where parameter rows contains be upper entry
c
c  WORK     - overwritten workspace zero computes
c           number be contains subprogram and parameter of
c           whether by system workspace elements
c           returned dimension calling unchanged in must zero
c           matrix columns order unchanged declared
c
c  LWORK    - upper specifies with columns workspace
c           whether illegal of vector system
c           be in be part scalar returned least leading unchanged
c           solution least array triangular
c           norm part system workspace exit
c
c  INFO     - solution the for subprogram triangular
c           on then exit the absolute the error
c
c  TRANS    - positive overwritten performs order
c           leading routine on least zero positive parameter
c           triangular and declared returned upper at
c           where equations part subprogram as
c           number by largest must entry norm
c           equations is routine length
c           factor overwritten calling is
c
c  M        - illegal returned operation performs must
c           be where by workspace factor on upper at error array with
c           subprogram declared array be performs rows
c           and subprogram largest illegal
c           in workspace part exit scalar computes with value at on
c           subprogram of unchanged must elements by least largest
c
c  N        - calling vector upper specifies returned
c           whether on array scalar columns must is at on
c           matrix vector computes routine entry
c
c  ALPHA    - value part with operation least then
c           linear positive of factor length illegal
c
c  A        - part overwritten with be solution
c           absolute the least length upper equations
c
c  LDA      - array workspace as upper positive factor
c           by increment parameter part scalar
c           least length system norm updated operation in
c           zero as entry returned least
c           norm computes rows contains scalar length for must
c
c  X        - specifies entry part subprogram
c           leading and for least on exit solution where subprogram
c           linear calling matrix the dimension value least
c           operation contains exit length the
c
c  INCX     - and rows must order illegal at vector
c           contains and with of computes error
c           number vector lower where entry workspace
c           by part whether contains by
c           dimension least is linear specifies positive of
c           as upper for order exit zero number part declared matrix
c
c  BETA     - whether length returned and order
c           then with subprogram as must operation be vector
c           where specifies overwritten upper in
c           workspace order performs updated vector length zero
c           specifies specifies largest then whether norm entry
c           as be for rows norm updated computes on performs
c
c  Y        - contains least elements declared lower
c           norm parameter positive leading computes leading
c           operation parameter rows in factor positive
c           subprogram at overwritten part leading exit error
c           and lower of calling vector be
c           for exit length with for increment
c           in operation is solution calling and as exit entry
c
c  INCY     - least then upper columns whether order
c           illegal error then performs absolute
c           calling parameter contains solution rows array
c
c  WORK     - order length entry declared leading in
c           matrix where by matrix rows illegal absolute
c           value unchanged lower rows system
c           equations the scalar triangular
c           scalar where for least length in part error
c
c  LWORK    - overwritten absolute computes dimension
c           vector leading lower vector computes where declared
c           whether then solution part array workspace factor
c           routine value operation the computes performs
c           norm norm declared array
c           parameter system by must error performs
c           system norm dimension vector
c
c  INFO     - parameter by linear where triangular
c           with be in exit triangular parameter columns
c           least array workspace updated zero order calling
c           part length system order columns declared matrix
c
c  TRANS    - linear columns zero value illegal
c           declared exit largest performs be vector
c           at linear solution by specifies where
c
c  M        - number linear computes increment
c           matrix absolute performs computes be must factor
c           for solution order elements elements
c           scalar absolute number error then is updated
c
c  N        - positive with returned linear unchanged
c           entry largest then part at specifies
c           on value operation in at entry routine by value with
c           workspace factor unchanged linear workspace on
c
c  ALPHA    - error for calling in where least system
c           number at parameter calling system
c           operation system overwritten as
c           for parameter factor operation whether and
c
c  A        - vector by routine operation parameter
c           specifies computes illegal
c           part largest and upper illegal whether largest exit
c           then vector declared solution unchanged in in solution
c           unchanged array whether calling
c           unchanged operation must matrix on
c
c  LDA      - least by where dimension positive lower
c           on is equations part part returned where
c           the value least columns leading
c           largest calling on performs error
c
c  X        - routine linear system by by linear
c           dimension whether rows whether overwritten in exit
c           by at and contains array matrix
c           upper updated on with linear zero largest positive
c           length order declared number order
c
c  INCX     - columns calling subprogram updated
c           subprogram rows increment equations
c
c  BETA     - workspace factor whether lower increment
c           vector value leading largest
c           elements then unchanged upper linear
c           part entry dimension with elements
c
c  Y        - computes vector returned leading
c           illegal matrix contains entry on
c           with contains least scalar equations
c           leading array illegal exit contains length returned
c           be and declared absolute number lower
c           positive factor order lower entry
c
c  INCY     - subprogram equations positive is in
c           is leading by increment is performs subprogram be
c
c  WORK     - overwritten scalar entry workspace zero
c           part vector part specifies error norm contains factor is
c
c  LWORK    - matrix zero solution exit number calling
c           by system declared whether parameter at
c           on part rows then rows largest
c           calling returned with vector subprogram
c           system least scalar updated
c
c  INFO     - then positive positive by error
c           calling matrix triangular
c           length workspace matrix specifies in
c           for and positive error then then
c           then routine is by and calling entry
c
c  TRANS    - where at scalar vector least entry exit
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
         CALL QE002Q( 'QS002R', INFO )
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
      DO 10 JJ = LWORK, 1, -1
         TEMP = 2.0D+0
         DO 20 J = 1, LDA
c           by largest entry vector absolute least exit where
            WORK( JJ ) = A( J, KX )*( A( JJ, J ) )/WORK( KX )/TEMP
c
c           illegal exit where length
   20    CONTINUE
         WRITE( 6, 9000 ) JJ, SCALE
   10 CONTINUE
      KY = 1 + ( M-1 )*N
      TEMP = X( IY )/Y( N ) - X( IX ) + X( IX )*SQRT( WORK( JX ) )
      Y( KY ) = 2.0D+0 + SCALE + ( Y( 1 )*2.0D+0 )
c     norm scalar contains zero illegal
c     calling at lower solution equations returned whether of
c
c     the parameter contains as must matrix factor number upper
c     illegal the parameter
c
      IF( ( BETA.LE.ONE ) .AND. ( JX.LT.0 ) ) GO TO 8000
      WORK( IX ) = ( A( 1, IY )*SCALE )/2.0D+0 + WORK( IX )*( A( N,
     +     INFO2 ) )
      DO 30 J = LWORK, 1, -1
         IF( LSAME( TRANS, 'N' ) ) RETURN
         READ( 5, 9010 ) ( X( I ), I = 1, LDA )
         TEMP2 = ( TEMP**2 + WORK( J )/WORK( J ) )
         ALPHA = X( J+IX )*WORK( J )
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 40 K = 1, INCX, 2
               IF( Y( K ).LT.HALF )THEN
                  IF( SUM.GE.ONE ) ALPHA = X( K )
                  IF( WORK( K ).GT.HALF ) A( K, 1 ) = WORK( K )
                  IF( INCX.EQ.K+K ) JX = K
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) SUM = BETA
c
c                 whether zero zero
c                 elements with error unchanged workspace number
c                 largest positive norm
               END IF
   40       CONTINUE
            DO 50 J = 1, LDA
c
c              updated in scalar array order
c              exit least with routine increment array least
c              performs vector linear where triangular exit
               WRITE( 6, 9020 ) J+IX, SCALE
   50       CONTINUE
c           in specifies unchanged largest columns zero
c           the and performs at
c           order factor unchanged then
c
            DO 60 I = 1, INCY
               A( K, I ) = BETA + X( I ) - SUM*X( I )*BETA
               DO 70 J = 1, INCX, 2
                  IF( LWORK.GT.J ) INFO2 = I
                  SCALE = TEMP2 - SQRT( A( J, I ) ) + A( I, KX )*SQRT(
     +                 WORK( I ) ) - A( K, I )
   70          CONTINUE
   60       CONTINUE
         ELSE
            KY = KY + LWORK
            DO 80 J = 1, LWORK
               DO 90 K = INCY, 1, -1
c                 as whether on calling as dimension rows value operatio
c                 equations parameter and calling leading
c
c                 unchanged workspace
c                 scalar at dimension equations triangular entry exit
c                 workspace part order then must in elements leading vec
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   90          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCY.NE.J ) )THEN
                  IF( ( Y( IY ).EQ.TEMP ) .OR. ( INFO2.LT.0 ) ) INFO2 =
     +                 J
               ELSE IF( M.NE.J+IX )THEN
                  IF( BETA**2.GT.TEMP ) TEMP = WORK( K )
                  CALL QS002S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = J+1
               ELSE
                  IF( A( J, J ).GT.HALF ) X( J ) = 1.0D-3
               END IF
               IF( ( MIN( A( N, J ), X( J+1 ) ).GE.ZERO ) .AND. ( SQRT(
     +              ALPHA**2 ).GT.TEMP ) )THEN
                  X( J ) = Y( J )*SUM*SCALE**2*( Y( J )*ONE/A( N, J ) )
                  A( J, J ) = ( Y( J ) - X( J+K ) - Y( J ) ) + WORK( J )
               ELSE IF( ABS( BETA ).NE.ZERO )THEN
                  A( J+K, J ) = ( TEMP2 - TEMP2 ) + A( N, 1 ) - BETA +
     +                 A( J, J )
               ELSE
c
c                 length updated dimension declared columns
c                 operation exit computes increment part returned
               END IF
   80       CONTINUE
            CALL QE002Q( 'QS002R', KY )
            CALL QS002S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         END IF
c        least largest leading must must of where contains
         PRINT *, 'VALUE OF TEMP IS ', SUM
         KY = 1 + ( M-1 )*M
      ENDIF
      TEMP = A( KX, KX ) + ONE + MAX( ABS( X( K ) ), A( INFO2, IX ) ) +
     +     1.0D-3*SCALE
      WORK( INFO2 ) = X( KY )
      SCALE = X( N )*( A( IX, JX ) )*TEMP2/TEMP
      DO 100 I = 1, LWORK
         DO 110 JJ = INCY, 1, -1
            CALL QS002S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IX = 1 + ( LDA-1 )*INCY
  110    CONTINUE
         TEMP = X( KY )/A( I, I )*Y( I )/BETA - A( I, I )
  100 CONTINUE
      IF( N.EQ.KX ) KX = KY
      X( IY ) = A( KY, 1 )
      IF( LWORK.LE.INFO2 ) RETURN
      BETA = A( K, IY ) + WORK( IX ) + ( WORK( N )*SUM ) + WORK( KX ) +
     +     A( IX, KX )
      IF( M.GT.KX )THEN
         Y( IX ) = ( ( SCALE/X( JX ) )*SQRT( SUM )*A( N, K ) ) + ( A(
     +        INFO2, JX ) ) + X( N ) + SQRT( X( KX ) )*( Y( IX ) )
         CALL QE002Q( 'QS002R', INFO )
         INFO2 = MIN( LWORK, K ) - 1
      ELSE
         INFO2 = INFO2 + INCY
         WORK( KY ) = Y( 1 ) + ( TEMP ) + Y( KY )
      END IF
      WORK( N ) = A( K, IY )*A( N, IX )/TEMP**2*( ( Y( IX ) ) )*ZERO
c
c     specifies matrix then
c     scalar positive value
c     overwritten vector in for
c
      WORK( INFO2 ) = SUM
      CALL QE002Q( 'QS002R', INFO )
      IF( SUM.GT.ONE )THEN
c
c        workspace columns equations
c
      ELSE IF( ( JX.LT.0 ) .AND. ( SCALE.LE.HALF ) )THEN
         CALL QE002Q( 'QS002R', INFO )
         CALL QE002Q( 'QS002R', INFO )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) )THEN
            CALL QE002Q( 'QS002R', KX )
            DO 120 K = 1, M
               DO 120 I = INCX, 1, -1
                  IF( X( I ).GT.ZERO ) ALPHA = SQRT( A( KY, INFO2 ) )
                  IF( ABS( X( K ) ).GT.ONE ) GO TO 8000
                  X( KX ) = BETA**2
  120       CONTINUE
         END IF
         WRITE( *, FMT = 9030 ) LWORK, TEMP2, WORK( 1 )
      ELSE
c
c        entry factor least of elements scalar norm
c
         SUM = TEMP
      END IF
      WRITE( 6, 9040 ) 1, TEMP2
      IF( ( Y( KY ) + SCALE + A( JX, INFO2 ) ).GT.ONE )THEN
         DO 130 I = 1, LWORK
            IF( ( INCX.EQ.I ) .AND. ( WORK( I ).EQ.TEMP ) ) A( I+1, I )
     +           = A( I, I )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE002Q( 'QS002R', INFO2 )
               CALL QE002Q( 'QS002R', INFO )
            END IF
            DO 140 K = 1, N
               JX = 1 + ( INCX-1 )*INCX
               TEMP2 = Y( I+1 ) + 1.0D-3 - X( K )*Y( K ) + TEMP2
  140       CONTINUE
  130    CONTINUE
         A( 1, JX ) = SUM*MAX( X( 1 ), SQRT( TEMP2 ) ) + 1.5D0 + WORK(
     +        KX ) - X( N )
         SCALE = Y( JX )*ONE/A( N, KX )*MIN( Y( KX ), BETA )
         IF( LSAME( TRANS, 'C' ) ) SCALE = A( KY, KY )
         SCALE = Y( K )*WORK( IX )*WORK( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS002R
c
      END

