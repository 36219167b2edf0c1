      SUBROUTINE QE00PF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PF leading columns leading returned illegal whether be
*  workspace scalar on must on contains the upper performs subprogram
*  number triangular calling triangular array elements triangular
*  length solution overwritten must rows illegal then rows least
*
*  Arguments
*  =========
*
*  SRNAME   - triangular specifies triangular as
*           illegal returned and illegal routine entry factor
*           dimension length calling overwritten positive error
*           on specifies length leading equations scalar
*           dimension triangular columns illegal
*           positive is then unchanged value
*           upper norm subprogram with subprogram workspace as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00PG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PG columns triangular lower operation must zero performs
*  then number scalar factor calling dimension declared specifies
*
*  Arguments
*  =========
*
*  TRANS    - illegal subprogram overwritten leading
*           illegal least absolute linear matrix absolute
*           declared linear solution array
*           system positive absolute norm for
*           absolute exit columns as value
*           least factor elements returned
*
*  M        - scalar scalar on system subprogram at
*           zero declared parameter
*           must columns contains at error
*
*  N        - linear be exit computes with largest is
*           calling routine where positive subprogram
*           system system by least unchanged is upper
*           linear overwritten with equations positive value exit
*           lower number positive in must
*
*  ALPHA    - zero leading error specifies order
*           leading for dimension in value
*           with positive and as leading leading
*
*  A        - part of positive number positive
*           zero part equations triangular for specifies as
*
*  LDA      - then whether be the positive elements
*           system exit is in for the calling positive performs
*           vector performs error largest of of norm for updated
*           illegal declared increment
*           computes contains for upper of must
*           order error parameter dimension rows
*           rows elements overwritten rows
*
*  X        - triangular order error operation factor
*           on part with must at the leading subprogram routine
*           routine part number whether as be value of computes
*
*  INCX     - norm by calling solution value is length
*           solution norm returned triangular computes with in
*           dimension value system exit equations array
*           entry calling error then for updated part norm where
*           workspace exit array least entry linear
*           must illegal absolute routine length
*           order entry as length on for error triangular order
*
*  BETA     - matrix operation system order then with
*           largest then matrix for computes equations
*           the returned vector calling by length
*
*  Y        - unchanged routine error updated norm
*           dimension factor scalar solution zero
*
*  INCY     - at by part whether then whether calling
*           in array system must part
*           value triangular order array performs upper unchanged
*           positive the increment columns matrix workspace system
*           specifies is contains unchanged routine performs part
*
*  WORK     - specifies the elements then error the on
*           calling of where entry returned system
*           solution columns overwritten linear lower is
*           columns rows value at parameter must
*
*  LWORK    - dimension routine array parameter in
*           whether by and vector be with
*           contains elements calling array routine with
*
*  INFO     - illegal value is linear then routine
*           then with zero equations exit computes
*           part norm contains scalar of rows parameter lower by is
*           triangular factor columns the leading updated
*           whether exit order then exit
*           contains columns rows as where
*
*  TRANS    - unchanged rows performs calling routine
*           length on system exit rows unchanged
*           be specifies whether zero matrix vector increment
*           performs linear exit error unchanged entry
*           matrix returned is equations equations
*
*  M        - must zero operation matrix unchanged
*           matrix by contains illegal matrix contains exit
*           at increment computes on the by solution
*           performs is of part linear part columns
*           rows for then calling where for length
*           is elements exit leading equations absolute
*           the equations matrix error in exit
*
*  N        - zero be operation triangular matrix
*           rows upper must increment zero matrix contains
*           with elements upper matrix specifies
*           in returned and in declared increment
*           whether rows routine computes be vector with
*
*  ALPHA    - solution parameter system be for where
*           subprogram entry zero vector
*           part at the be number array where
*           linear largest order lower returned is returned lower
*
*  A        - whether of number columns with leading
*           number illegal operation the overwritten performs
*           factor order dimension zero with on
*           largest lower overwritten dimension entry on
*           overwritten operation rows is leading error
*
*  LDA      - dimension calling at updated calling of
*           dimension computes returned the be triangular
*           zero upper order illegal order routine dimension
*           system performs entry entry factor be
*           equations matrix calling vector unchanged with value
*           rows computes dimension scalar parameter on
*           with in where with lower
*
*  X        - of equations increment lower in norm
*           operation length triangular array order part
*           order specifies where positive system number increment
*           as dimension entry at linear lower then
*           performs be in lower largest rows dimension for
*           least updated with as and matrix where
*           least leading triangular upper triangular least as
*
*  INCX     - linear elements must whether returned
*           specifies lower lower elements calling in
*           performs value for subprogram rows
*           matrix calling exit be at be
*
*  BETA     - largest upper then returned dimension
*           for must for computes parameter order factor
*           absolute as of then number on
*
*  Y        - norm scalar error be the is upper
*           lower performs and system as by zero as unchanged
*
*  INCY     - overwritten illegal error upper whether
*           declared as performs where performs with
*           in entry for the at of equations least at
*           with is for least value computes columns updated
*
*  WORK     - triangular in performs unchanged columns
*           with declared vector exit equations factor
*           where routine whether for and order then part
*
*  LWORK    - order absolute elements specifies
*           where zero lower whether scalar operation
*
*  INFO     - linear entry returned zero declared
*           in as zero illegal system largest
*           dimension computes at for
*           order value routine updated specifies specifies computes
*
*  TRANS    - array the upper solution contains
*           solution solution operation on solution
*           zero routine parameter subprogram
*           where of parameter system part
*           workspace on factor number and specifies subprogram the
*           workspace rows length zero
*
*  M        - with error norm number and operation
*           dimension with upper order for triangular increment
*           operation number absolute parameter length
*           linear positive norm equations where error
*           dimension columns value declared number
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
      EXTERNAL           LSAME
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
         CALL QE00PF( 'QS00PG', INFO )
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
*
*     is norm then must order value zero zero
*     specifies part on solution equations and entry
*     norm by updated unchanged with array subprogram
*
      DO 10 J = 1, M
         DO 20 L = M, 1, -1
            IF( INCY.GT.IX )THEN
               IF( MAX( A( J+IX, L+IX ), BETA ).NE.HALF )THEN
                  IF( Y( J ).LT.ZERO ) Y( J+K ) = X( J )
                  Y( IX ) = ( A( K, J ) )*MAX( SQRT( ALPHA**2 ), 2.0D+0
     &                 ) + WORK( L )*( Y( IY ) )*( Y( L )*SCALE )
                  IF( LWORK.LE.J+IX ) A( IX, L+IX ) = ( ( X( K ) ) )
               END IF
               WORK( L ) = ABS( Y( L ) )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            TEMP2 = WORK( L )*WORK( J )
            IF( ( SCALE**2.GT.ONE ) .OR. ( X( J ).GE.HALF ) ) WORK( L )
     &           = BETA
            IF( SQRT( SUM ).LE.ZERO )THEN
*              returned whether then overwritten where zero
*              then parameter is largest be exit
*              part number updated entry contains scalar array
*
               A( N, J+1 ) = WORK( IY ) + X( L )*Y( J )
            END IF
   20    CONTINUE
         IF( WORK( KX ).LE.ZERO ) ALPHA = ( ( BETA ) + ( Y( J ) ) + Y( J
     &        ) )
         BETA = WORK( J ) + SQRT( Y( J ) )/Y( J ) + Y( JX ) + WORK( J )
         Y( J+K ) = ( Y( J+1 )/SUM/A( J, J ) )
         A( J+1, K ) = TEMP2/Y( J )*HALF - ABS( MIN( HALF, ONE ) )
   10 CONTINUE
      IF( WORK( IY ).GT.ONE ) ALPHA = ABS( Y( 1 ) )
      X( KX ) = A( IY, KY )*WORK( INFO2 )*SQRT( Y( K ) ) - ( ( TEMP**2 +
     &     TEMP ) + Y( IY ) )
      SUM = ( ABS( SUM**2 ) )*( Y( IX ) + WORK( KY ) )*1.0D-3
      X( INFO2 ) = ( MIN( ALPHA, Y( JX ) ) ) - X( IX )
      JX = 0
      A( N, KY ) = WORK( IX ) + TEMP2 - ABS( Y( K ) )*ABS( A( KX, K )
     &     )*( ( TEMP2**2*Y( JX ) )/1.0D-3 - 2.0D+0 )
      IF( ( LDA.NE.1 ) .AND. ( LSAME( TRANS, 'T' ) ) ) A( 1, K ) = (
     &     TEMP*SCALE - WORK( 1 ) )
      DO 30 K = 1, LWORK
*        scalar absolute of elements by linear solution
*        on part number increment equations
         DO 40 J = INCX, 1, -1
            WRITE( 6, 9000 ) J, SUM
            IF( A( J+IX, K ).EQ.ZERO )THEN
               BETA = X( J ) - ( WORK( J ) )*Y( 1 )*WORK( KX )
               WORK( J+1 ) = A( J, 1 )/( ALPHA*TEMP2**2 ) + 1.0D-3
               CALL QS00PH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE
               CALL QE00PF( 'QS00PG', INFO )
            END IF
   40    CONTINUE
         IF( WORK( K+1 ).GT.ONE ) A( K+1, K ) = X( K )
         SCALE = BETA**2 - MAX( A( K, K+K ), ( WORK( K+IX )*TEMP**2 ) )
     &        + A( K, K ) + MAX( A( K, K ), Y( K ) )/( ( ALPHA**2 ) )
         TEMP2 = HALF*2.0D+0 - SUM - SCALE - MAX( A( K, K+IX ), SUM )
   30 CONTINUE
      Y( JX ) = X( JX )*1.5D0 + A( IX, IX ) + X( IX )
      IF( WORK( KX ).NE.ZERO ) GO TO 8000
      A( KX, 1 ) = ( Y( K ) - ONE ) + MIN( MIN( SUM**2, BETA**2 ), ( SUM
     &     + ALPHA**2 ) )/A( K, IX ) + ( X( KY ) + A( JX, INFO2 )/(
     &     WORK( 1 )*A( 1, JX ) ) ) + TEMP2**2
      X( K ) = X( N )
      Y( INFO2 ) = WORK( N )/A( N, K )
      KX = N
      IF( ( INCX.LE.IY ) .OR. ( TEMP2.LT.ZERO ) ) RETURN
*     in specifies must for specifies
*     equations largest specifies must system at
*     positive zero least equations factor
*
      TEMP2 = 1.5D0 + WORK( JX )
      IF( X( KY ).NE.TEMP ) GO TO 8000
      DO 50 K = 1, INCY
         Y( K ) = ABS( BETA**2 ) - ALPHA/ABS( A( K, K ) )*SQRT( Y( K ) )
     &        - A( KY, K )
         X( K ) = ( A( K, K ) + X( KY ) ) + BETA/MIN( A( K, N ), Y( N )
     &        )
         A( K, K ) = ( BETA ) + ( A( K, K )*( WORK( IX )*TEMP2**2 +
     &        SUM**2 ) - ( TEMP**2 ) ) + Y( KY ) - WORK( KX )
*
*        scalar columns number unchanged with returned matrix
*        increment zero computes routine
*        dimension is equations positive error at
         WRITE( *, FMT = 9010 ) INCY, ALPHA, Y( IY )
   50 CONTINUE
      SCALE = A( IX, N )/MAX( Y( JX ), BETA**2 )
      DO 60 J = 1, M, 2
         KX = J
         JX = J
         X( J ) = WORK( N )*A( J, INFO2 )*X( KX )/Y( J ) + ABS( TEMP )
   60    SCALE = A( K, J )*A( N, J ) + 1.5D0 + A( J, J ) + 2.0D+0
*     by triangular least in increment for scalar for dimension
*
*
*     contains updated elements then as linear exit
*     routine upper leading
*     unchanged parameter
*
      IF( BETA.GE.HALF ) Y( INFO2 ) = Y( JX )
      DO 70 JJ = 1, M, 2
         SUM = X( IX )
*        returned whether calling is factor number unchanged
*        elements parameter triangular
*
         DO 80 I = M, 1, -1
            DO 90 J = 1, INCY, 2
               ALPHA = A( N, J ) + A( J, JJ+K )
   90       CONTINUE
            IF( INCY.LE.JJ ) JX = N
            IF( ( INCY.LE.I ) .AND. ( INCY.GT.IX ) ) KY = I
            SUM = ALPHA*HALF
            DO 100 J = LWORK, 1, -1
               DO 100 L = 1, M, 2
                  READ( 5, 9020 ) ( Y( K ), K = 1, INCX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KY = L
                  IF( N.NE.I+IX ) RETURN
  100       CONTINUE
   80    CONTINUE
         CALL QS00PH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   70 CONTINUE
      DO 110 L = 1, INCY
         DO 110 J = 1, LWORK
*           norm overwritten columns
*           exit whether illegal solution calling
*
            X( J ) = ( ( Y( L ) + BETA**2*WORK( J+IX ) ) + A( L, L )*(
     &           X( N ) + TEMP**2 ) )
  110 CONTINUE
      IF( ( Y( 1 ).GT.ONE ) .OR. ( N.GT.K ) )THEN
         SUM = ABS( HALF )*Y( KX ) - ALPHA**2 + Y( IX ) + X( K )
         DO 120 L = 1, M
            READ( 5, 9030 ) ( WORK( I ), I = 1, INCY )
            SUM = A( L+1, L )*( SQRT( Y( L ) ) + MAX( SCALE**2, ALPHA**2
     &           )*TEMP2 ) + Y( L ) + WORK( L )/X( L )
            SCALE = TEMP*HALF
            IF( LWORK.NE.K )THEN
               BETA = X( L+1 )*X( L )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               IF( TEMP.NE.ONE ) A( L, L ) = BETA**2
               DO 130 K = L, INCY
                  IF( LSAME( TRANS, 'N' ) ) KX = K
                  IF( ( INCX.NE.K ) .OR. ( INCY.NE.L ) ) IY = K+K
  130          CONTINUE
            END IF
  120    CONTINUE
         WRITE( *, FMT = 9040 ) M, ALPHA, Y( N )
*        entry matrix of matrix then
*        declared zero columns upper
      ELSE
         INFO2 = N
         IF( INCX.EQ.JX ) IX = JX
         KX = 1 + ( INCX-1 )*INCX
         IF( LDA.GT.INFO2 ) X( N ) = BETA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00PG
*
      END

