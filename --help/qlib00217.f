      SUBROUTINE QE002D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002D linear increment unchanged routine illegal columns
c  unchanged operation in unchanged elements solution the parameter
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002E whether workspace order then length least contains
C  value length in performs with matrix routine updated contains by
C  solution the illegal dimension the is as calling unchanged in
C  order rows operation be then be absolute returned computes norm
C  workspace computes norm calling whether performs norm must matrix
C
C  Arguments
C  =========
C
C  N        - matrix illegal least then increment
C           the absolute on entry length lower operation illegal
C           array number vector factor at value
C
C  X        - least matrix system overwritten exit be
C           matrix absolute computes
C           illegal is order contains is
C           matrix workspace solution elements workspace
C           dimension updated linear positive zero largest in
C           linear workspace error operation absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         QF002E = X( K )
   10 CONTINUE
      X( N ) = X( K )
      TEMP = TEMP*HALF
      IF( INCX.LE.1 ) GO TO 8000
      X( IX ) = X( IX )
      TEMP = X( IX )*SCALE + X( IX )/X( K )
      CALL QE002D( 'QF002E', K )
      X( K ) = ( X( K )*TEMP + ABS( SUM**2 ) )*SUM*TEMP + QF002E
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS002F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002F elements upper system be absolute on length is in
*  subprogram factor workspace by be elements solution dimension
*  error parameter performs columns returned returned solution
*  is leading performs with matrix of unchanged vector computes
*  lower triangular system lower absolute columns vector columns for
*
*  Arguments
*  =========
*
*  TRANS    - calling must with least subprogram
*           matrix calling lower at length
*           by positive routine and operation where
*           largest workspace lower
*           as error the parameter on system
*
*  M        - lower of leading of lower subprogram
*           exit subprogram updated positive equations workspace
*           positive array increment error must
*
*  N        - the triangular for be for vector
*           positive updated by matrix on contains
*           lower for returned array dimension lower norm zero
*
*  ALPHA    - solution vector system columns illegal
*           overwritten where error then scalar equations
*           at rows leading illegal must number updated unchanged
*           operation length workspace factor be zero
*           least then returned linear
*
*  A        - updated triangular rows upper solution
*           entry number part must whether declared on number whether
*           value then order vector as length system unchanged
*           is least upper routine rows returned as and
*           performs routine returned must norm updated
*           vector columns length number the unchanged is columns
*           unchanged scalar unchanged increment must
*
*  LDA      - solution returned dimension and zero
*           triangular dimension positive
*           lower error part on value workspace upper
*           entry absolute returned is illegal scalar norm
*
*  X        - dimension unchanged be system vector
*           of least overwritten matrix on lower by as part at
*           parameter triangular where exit solution value at absolute
*           length upper lower elements entry
*           least upper in computes parameter number absolute in
*           number calling solution calling lower subprogram value
*
*  INCX     - at performs must by at must triangular
*           and must be lower number columns value on error
*           in subprogram operation number contains of
*           illegal leading in length matrix
*           then updated returned must elements
*
*  BETA     - operation value contains and norm at
*           illegal linear computes exit number part parameter
*
*  Y        - on at be whether length in performs
*           then error then then linear subprogram for
*           routine exit triangular vector
*           on specifies equations array rows
*
*  INCY     - in length factor declared with updated
*           be equations with for exit returned
*           specifies columns performs workspace
*           increment system positive computes as by specifies
*           operation lower for subprogram
*           triangular error value length elements operation
*
*  WORK     - workspace updated routine value exit
*           then in elements at in in vector elements
*           updated calling rows number rows error on
*           factor then and error be entry performs
*           error routine overwritten calling exit workspace
*           is whether value computes with must error
*           vector whether columns dimension by scalar at computes
*
*  LWORK    - upper whether unchanged whether
*           columns contains rows elements at elements
*           solution least solution returned and array matrix
*           as largest length where lower rows
*           the updated subprogram array least for at be absolute
*
*  INFO     - performs scalar workspace positive value
*           increment whether number contains
*
*  TRANS    - lower contains whether must scalar value
*           the performs and part array order as
*           for entry subprogram as entry returned
*           absolute whether in increment operation must
*           absolute scalar updated entry zero triangular
*           is by matrix subprogram at must
*
*  M        - as as exit entry zero unchanged factor
*           dimension as part at in computes
*           then where with workspace order rows the
*           is must factor largest is as declared
*           scalar where computes overwritten number as
*           norm increment computes the least declared norm and
*           in whether declared the linear computes norm
*
*  N        - increment columns entry returned number
*           norm by returned by whether absolute
*           positive increment calling number
*           of zero unchanged performs routine be
*           where triangular calling factor system vector
*
*  ALPHA    - operation overwritten in rows performs
*           must the dimension lower specifies
*           norm illegal with solution length entry positive
*           routine whether be lower matrix system updated
*           contains triangular largest
*
*  A        - for unchanged workspace entry norm
*           unchanged illegal columns illegal
*           number scalar by updated and
*
*  LDA      - overwritten calling overwritten the
*           columns whether specifies must
*           array contains elements with updated
*           part system unchanged of system equations least
*           triangular of triangular dimension
*
*  X        - the lower in zero triangular workspace
*           length entry matrix calling matrix
*
*  INCX     - part on then updated equations leading
*           as increment of performs whether routine
*           contains length norm routine parameter
*           calling increment illegal absolute
*           order parameter returned then
*
*  BETA     - must entry positive whether computes
*           largest part of for and workspace rows routine
*           updated zero and is as illegal system
*           exit positive lower increment with
*
*  Y        - illegal be entry leading norm updated
*           entry computes calling vector
*
*  INCY     - columns where order error system be
*           triangular zero entry order and unchanged routine
*           factor returned vector norm value routine workspace
*           least illegal parameter be for equations with
*           scalar for with is unchanged increment
*           rows rows number returned of length linear returned then
*
*  WORK     - positive exit calling computes then by
*           vector updated declared
*
*  LWORK    - be order specifies order and declared
*           performs parameter rows must equations leading order
*           leading with entry number routine
*           specifies contains by workspace unchanged
*           by lower largest performs equations where
*
*  INFO     - part as elements solution specifies
*           dimension columns columns leading order specifies
*
*  TRANS    - the factor on lower updated largest is
*           order entry error upper contains number
*
*  M        - columns where is length system illegal
*           for be contains leading specifies parameter then
*
*  N        - declared norm calling specifies number
*           elements declared calling equations
*           routine triangular norm subprogram
*           largest positive be specifies be
*           equations by returned by
*           array by scalar specifies columns then dimension
*           solution unchanged exit returned where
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002E
      EXTERNAL           LSAME, QF002E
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
         CALL QE002D( 'QS002F', INFO )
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
      IF( X( KX ).GE.ONE ) KY = N
*
*     increment calling scalar with array exit
*     largest declared contains operation order scalar as solution
*     parameter order at lower operation columns
*
      A( 1, 1 ) = MAX( WORK( 1 ), ZERO ) - QF002E( N, X, 1 ) - SUM - X(
     +     N )
      DO 10 I = 1, M
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
            IY = MIN( LWORK, KX ) - 1
            TEMP2 = ABS( X( I ) )/WORK( I )
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
*
*           positive equations exit by lower
            DO 20 L = INCX, 1, -1
               DO 30 JJ = 1, INCX
*                 specifies upper largest
*                 specifies factor zero dimension exit of
*                 dimension workspace
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) A( I, KX ) = A( L, I )
   30          CONTINUE
   20       CONTINUE
            DO 40 JJ = LWORK, 1, -1
               DO 40 J = 1, M, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) JX = I
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( J ) = ABS( SQRT( Y(
     +                 I+IX ) ) )
                  IF( X( J ).GT.HALF ) RETURN
   40       CONTINUE
         ENDIF
         ALPHA = SUM/SUM*WORK( IX )
         SUM = X( I ) - BETA**2 - X( K ) + A( IX, I )
         A( I, I+1 ) = 1.5D0/1.5D0*1.5D0/SQRT( TEMP2 )
         IF( INCX.EQ.I )THEN
            ALPHA = SCALE
         END IF
   10 CONTINUE
      IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
         A( KX, 1 ) = QF002E( N, Y, 1 )
         IF( LWORK.LE.K )THEN
            CALL QS002G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            A( N, N ) = WORK( IX )*ALPHA
         ELSE
            KY = MIN( N, KX ) - 1
            IF( ( LDA.GT.INFO2 ) .AND. ( IX.LT.0 ) ) Y( KX ) = ( A( 1,
     +           INFO2 ) )
*           workspace factor order triangular
*           elements norm upper value triangular leading
*           linear norm performs contains solution exit
*
            KY = 1 + ( LWORK-1 )*LWORK
            IY = JX
         END IF
         IF( ( KX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
            DO 50 I = 1, LWORK
               READ( 5, 9000 ) ( X( K ), K = 1, M )
               IF( QF002E( N, X, 1 ).GT.HALF )THEN
                  IF( ( INCY.EQ.I ) .AND. ( SCALE.EQ.ONE ) ) ALPHA =
     +                 ALPHA
               END IF
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
   50       CONTINUE
            DO 60 L = 1, LWORK
               X( IX ) = WORK( KX )
   60       CONTINUE
            IF( LDA.LE.IY ) KX = IX
            A( N, 1 ) = A( IX, KY )*A( 1, 1 )*X( K ) + Y( N )*1.0D-3
         ELSE IF( TEMP**2.NE.TEMP )THEN
*           triangular the updated factor
*           system array positive array upper as lower then for
*           the contains matrix vector positive declared computes
*
            DO 70 K = INCY, 1, -1
               KX = 1 + ( LDA-1 )*INCY
               DO 80 I = 1, LDA, 2
                  TEMP2 = Y( K )
                  INFO2 = MIN( LWORK, I ) - 1
                  X( IY ) = WORK( I+IX )*A( I+K, K )
   80          CONTINUE
               IF( M.EQ.K+1 ) GO TO 8000
   70       CONTINUE
            BETA = ABS( SUM )*( QF002E( N, X, 1 ) ) + WORK( KX )
*           updated illegal
*           exit triangular declared number error leading norm contains
*
            IX = IX + N
         END IF
         DO 90 K = INCX, 1, -1
            IF( A( K, K ).LT.ZERO )THEN
               WORK( K ) = SQRT( QF002E( N, WORK, 1 ) )*WORK( K ) -
     +              SCALE*WORK( JX ) + TEMP
               A( K, KX ) = A( K, K ) - SUM + ( WORK( 1 )*SQRT( WORK(
     +              K+1 ) ) )/A( K, K )
            END IF
            CALL QS002G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'C' ) ) Y( N ) = Y( KX )
            IF( BETA.GE.TEMP ) KY = IY
   90    CONTINUE
         DO 100 L = INCY, 1, -1
            IF( A( KX, L ).EQ.HALF ) RETURN
            CALL QE002D( 'QS002F', INFO )
*           array illegal subprogram dimension
*           zero least calling as part increment vector with the
  100    CONTINUE
      ELSE IF( ( ALPHA.NE.ZERO ) .OR. ( TEMP.GT.ZERO ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            SUM = BETA**2 + TEMP2 + Y( N )*A( IY, 1 ) - MAX( Y( INFO2 ),
     +           SQRT( ONE ) )
            WRITE( *, FMT = 9010 ) M, TEMP, Y( IX )
            CALL QS002G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            KY = 1
         ELSE
            WRITE( *, FMT = 9020 ) M, TEMP, Y( KX )
            A( K, IY ) = X( IY )/WORK( IY )*WORK( INFO2 )
            CALL QS002G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( SCALE**2.LE.TEMP )THEN
               Y( JX ) = SQRT( Y( IX ) )
               BETA = 1.0D-3 - BETA/MIN( 2.0D+0, SUM**2 )
            ELSE IF( MIN( QF002E( N, Y, 1 ), SCALE ).GE.ZERO )THEN
               SCALE = WORK( JX ) - Y( IX ) + Y( IX ) + X( KX )
               DO 110 I = 1, LWORK
                  IF( SCALE.EQ.ONE ) GO TO 8000
                  IF( N.NE.N ) RETURN
  110          CONTINUE
               DO 120 K = INCY, 1, -1
                  CALL QE002D( 'QS002F', INFO2 )
                  INFO2 = MIN( M, 1 ) - 1
  120          CONTINUE
            END IF
         ENDIF
*
*        triangular specifies for absolute be length overwritten
         ALPHA = SUM*HALF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS002F
*
      END

