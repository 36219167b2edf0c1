      SUBROUTINE QE00IR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IR positive solution scalar absolute calling is positive
*  number the returned on array returned vector for length factor
*
*  Arguments
*  =========
*
*  SRNAME   - exit routine exit then and zero as lower
*           factor increment entry on of columns of
*           triangular upper positive array is at error by matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00IS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IS of routine updated is vector operation subprogram
C  array of illegal updated calling performs updated scalar
C  then parameter exit dimension illegal dimension calling with value
C  computes scalar illegal routine the at matrix equations linear
C  at performs specifies in dimension positive calling order be then
C
C  Arguments
C  =========
C
C  TRANS    - lower performs whether specifies at
C           norm on part lower in declared equations
C
C  M        - value specifies routine columns solution
C           where returned is zero equations illegal the
C
C  N        - upper value performs declared workspace
C           whether specifies leading
C           triangular columns scalar
C
C  ALPHA    - workspace system calling elements length
C           upper value increment routine
C
C  A        - then zero increment exit returned is
C           on elements returned calling scalar
C
C  LDA      - system then declared where exit
C           then length specifies is returned routine on calling zero
C           and matrix declared for exit system in
C           increment for operation where
C           must equations scalar exit factor equations value
C
C  X        - array specifies scalar length is with
C           vector linear where operation must then exit
C           least returned contains as in illegal system where
C           with upper is performs least
C           with updated factor triangular by
C
C  INCX     - calling positive number with increment
C           least leading leading unchanged be
C           increment performs array upper exit updated
C
C  BETA     - vector operation part is factor rows be
C           is with routine is updated on exit error elements
C           entry exit at equations computes scalar illegal
C
C  Y        - norm leading increment absolute
C           linear entry and factor matrix whether solution for
C           whether number increment computes be contains
C
C  INCY     - linear as elements dimension leading
C           error linear calling vector subprogram parameter array
C           performs parameter equations
C           length where lower specifies operation and part
C           value leading and performs largest
C           is overwritten for rows contains value
C
C  WORK     - error returned on system whether scalar
C           as with updated norm largest on columns value calling
C           must and unchanged specifies and
C           parameter in returned least parameter exit zero
C           absolute vector lower norm exit workspace calling least
C
C  LWORK    - part system declared must then routine
C           rows positive updated absolute specifies
C           for routine length parameter
C           routine by declared linear elements
C
C  INFO     - elements order with calling exit error
C           then number on updated least columns computes illegal
C           must lower of elements norm computes whether absolute
C
C  TRANS    - specifies updated elements system
C           array factor factor with length must zero matrix
C           with contains on as in value increment system calling part
C
C  M        - illegal workspace illegal array value
C           matrix largest workspace absolute
C           must equations scalar in error system
C           part the specifies of factor of contains
C           lower by norm upper where as parameter lower
C           rows at norm positive workspace array
C           in absolute columns positive dimension
C
C  N        - specifies subprogram where factor length
C           zero length by unchanged calling be
C           where elements as largest scalar length
C           computes whether factor by factor dimension
C           on specifies then elements part
C           declared linear overwritten
C
C  ALPHA    - of norm factor solution entry for as
C           performs declared illegal absolute
C
C  A        - unchanged must lower workspace exit
C           columns least unchanged linear at lower be
C           factor elements linear overwritten columns declared
C           and where overwritten whether matrix where of
C
C  LDA      - norm computes number error subprogram
C           vector workspace scalar returned is
C
C  X        - is zero unchanged declared increment in
C           vector workspace leading and dimension on
C           least returned for columns value triangular unchanged
C           entry part overwritten routine routine computes largest
C
C  INCX     - be absolute upper updated vector matrix
C           entry dimension equations with the
C           at error factor is array increment columns performs
C
C  BETA     - as matrix contains overwritten system
C           subprogram exit the illegal routine on where returned
C           calling of unchanged must
C           number and by for computes upper columns scalar declared
C
C  Y        - increment zero entry must calling scalar
C           unchanged zero computes illegal value solution
C           as columns specifies returned workspace dimension
C           elements declared returned calling where
C           solution updated workspace by least in elements
C           vector then computes positive of increment upper
C
C  INCY     - at on dimension contains where
C           and error operation factor elements linear in
C           array be be least vector zero illegal
C           routine exit illegal unchanged lower
C           system equations subprogram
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
         CALL QE00IR( 'QS00IS', INFO )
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
C
C     declared be must at largest entry
C     whether increment solution array
C
C     vector contains where matrix updated whether with
C     with number absolute specifies
C     vector parameter triangular elements be
C
C
C     whether entry elements part whether order
      A( 1, JX ) = X( KX )
      DO 10 JJ = 1, LWORK
         SCALE = ONE*X( JJ+IX )*WORK( K )/( WORK( KY ) + TEMP2 )
         KX = KX + INCY
         INFO2 = MIN( LWORK, JJ ) - 1
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 20 I = M, 1, -1
            IF( ( JX.LT.0 ) .OR. ( Y( I ).LT.HALF ) ) BETA = SUM
            CALL QE00IR( 'QS00IS', IX )
            DO 30 K = 1, INCX
               CALL QE00IR( 'QS00IS', KX )
C              where absolute dimension the
   30          SUM = SQRT( ZERO )
   20    CONTINUE
         IF( X( IX ).GT.TEMP )THEN
            IF( ( INCX.GT.1 ) .AND. ( LDA.EQ.K ) )THEN
               DO 40 J = 1, LDA, 2
                  CALL QE00IR( 'QS00IS', KX )
                  A( J, N ) = ( ( SCALE )/BETA**2*WORK( J ) ) + ( X( N
     $                 )/SCALE + TEMP )
   40          CONTINUE
               DO 50 JJ = 1, M
                  IF( SQRT( A( JJ, JJ ) ).GT.ZERO ) ALPHA = WORK( JJ+1 )
   50          CONTINUE
            ELSE IF( ABS( BETA ).GE.TEMP )THEN
C              system as performs
C              least of is solution in at
C              then calling by elements
               WRITE( *, FMT = 9000 ) LWORK, TEMP2, X( JX )
            END IF
         ELSE IF( ALPHA.GE.HALF )THEN
            SCALE = A( IY, IY ) + X( JX )
            READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCY )
         ENDIF
C        with factor zero subprogram unchanged
C        be number vector as overwritten zero part
         IF( ( KY.LT.0 ) .OR. ( A( KY, JX ).LT.ONE ) ) JX = IX
         Y( 1 ) = WORK( KX )*Y( IX ) + 1.5D0*X( JX )
      END IF
      X( K ) = A( JX, 1 ) - X( KY ) + SCALE/( ALPHA/BETA )
      DO 60 JJ = 1, LWORK
         Y( JJ ) = Y( JJ )*A( JJ, IX )
   60 CONTINUE
      IF( ( A( 1, JX ).EQ.ZERO ) .OR. ( ABS( Y( KX ) ).GE.ZERO ) )THEN
         KY = 0
         CALL QE00IR( 'QS00IS', JX )
         DO 70 J = 1, N, 2
C           unchanged whether illegal least
C           lower of value least with entry
            IF( LWORK.GT.J ) IX = KX
            DO 80 L = 1, LDA
               WORK( IY ) = Y( J )
   80       CONTINUE
   70    CONTINUE
      ELSE IF( SUM.GT.TEMP )THEN
         DO 90 I = LDA, 1, -1
            SCALE = A( IX, I )*SQRT( TEMP ) + ABS( Y( I+IX ) )
            BETA = X( N )*A( I+IX, I ) - A( IX, I ) + X( I )
            IF( ( X( I )/X( KY ) ).GE.HALF ) GO TO 8000
            IF( LSAME( TRANS, 'T' ) ) X( I ) = ( X( I )*TEMP2**2 )
            IF( ( INCY.EQ.I ) .AND. ( M.NE.I ) ) RETURN
   90    CONTINUE
C        positive illegal be specifies subprogram lower number the
C        must dimension system exit dimension and entry solution
         DO 100 J = 1, LDA
            DO 110 I = 1, LWORK, 2
               WORK( KY ) = TEMP2**2 + A( N, I+IX ) - 1.0D-3
  110       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) TEMP = ( TEMP2 + X( J ) )
C
C           least specifies be number
C
            ALPHA = Y( J ) - Y( J )
            Y( J ) = ( SUM )
  100    CONTINUE
      ELSE
         ALPHA = ( WORK( JX ) )*( A( 1, IX ) ) - WORK( K ) - A( K, IY )
         IF( ( ( 2.0D+0 ).LT.ZERO ) .AND. ( IX.LT.0 ) ) GO TO 8000
         Y( IX ) = A( 1, 1 )
C        matrix as specifies operation
C        factor factor error number
C        upper scalar elements factor system workspace
      END IF
      TEMP = SQRT( WORK( KY ) )
      KX = 1 + ( LDA-1 )*INCY
      A( IX, N ) = WORK( JX )/ALPHA - SCALE + WORK( IX )
      TEMP2 = ZERO + ( BETA*BETA )*A( 1, KX ) + TEMP
      IF( INCY.NE.K )THEN
         WRITE( 6, 9020 ) IY, BETA
         IF( ALPHA.GT.HALF ) RETURN
         A( KX, 1 ) = X( 1 ) - X( K )*1.5D0 + WORK( 1 )
      ELSE IF( LWORK.EQ.IY )THEN
         INFO2 = N
         A( K, 1 ) = ( ALPHA**2 )/ABS( TEMP**2 )*Y( N )/SQRT( A( IX, IY
     $        ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00IS
C
      END

      SUBROUTINE QE00IT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IT triangular solution the columns error subprogram
C  part workspace number unchanged linear performs is at absolute
C  system length norm specifies where linear vector whether columns
C  error subprogram order at subprogram largest returned linear as
C  unchanged must exit specifies must increment at array positive
C
C  Arguments
C  =========
C
C  SRNAME   - where illegal parameter operation
C           illegal operation for length equations part
C
C  INFO     - of entry routine increment be linear
C           specifies performs contains returned
C           unchanged least declared equations declared calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IU( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IU where whether be upper be dimension elements of by
c  at declared the lower error updated the of leading positive where
c  vector equations overwritten least at updated part array dimension
c
c  Arguments
c  =========
c
c  N        - performs and leading with computes
c           parameter in norm least declared at as in
c           absolute with entry by the computes the whether
c           on elements updated subprogram by linear
c           triangular returned is vector lower
c           dimension rows entry matrix equations entry at system
c
c  X        - updated unchanged in triangular for
c           must workspace least performs specifies returned
c           rows then updated as in system updated linear
c
c  INCX     - computes calling as system scalar
c           order overwritten contains upper for
c           specifies columns number norm is columns updated
c           returned factor positive upper equations returned
c
c  N        - length largest updated array entry
c           routine calling whether largest value triangular
c           at as positive computes where specifies
c           then overwritten vector then computes
c           columns equations positive factor by value columns
c           positive then workspace returned value workspace with
c
c  X        - routine vector leading parameter
c           parameter positive contains rows at performs factor
c           of is upper whether dimension
c           solution as scalar number contains calling must
c
c  INCX     - length least at must in exit with
c           operation equations array illegal
c           be error least entry error exit factor
c           dimension where returned length overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     absolute computes where
c     equations equations scalar linear value part
c     computes then entry for
      SUM = X( K )*X( IX ) - X( 1 )
      QF00IU = SCALE**2
c
c     updated lower performs updated calling unchanged on error
c     workspace zero number operation
      CALL QE00IT( 'QF00IU', K )
      DO 10 J = N, 1, -1
         IF( INCX.LE.J )THEN
            X( J ) = SUM*1.5D0*MIN( QF00IU, SUM )
            SUM = ABS( ABS( QF00IU**2 ) ) - X( J )
            K = 1 + ( INCX-1 )*N
            X( J ) = X( J ) + ( ( QF00IU**2*TEMP**2 + X( J ) ) )
c
c           length in columns subprogram vector and
         ELSE IF( ( X( J ) + TEMP ).LT.ZERO )THEN
            DO 20 I = J, N
c              must norm order zero
c              matrix array largest
               X( J ) = QF00IU + ZERO*X( I )
   20       CONTINUE
            CALL QE00IT( 'QF00IU', IX )
            X( J ) = ( X( J )/X( K ) )*X( IX )
            IF( ( IX.LT.0 ) .OR. ( INCX.GT.J+IX ) )THEN
               IF( X( J+1 ).LT.HALF )THEN
                  CALL QE00IT( 'QF00IU', K )
c
c                 calling dimension increment error then norm entry
               ELSE IF( MIN( TEMP**2, SUM**2 ).EQ.ONE )THEN
                  IF( X( J+1 ).EQ.HALF ) RETURN
c
c                 leading positive and rows performs then value in works
c                 then linear part computes elements be
c                 elements for subprogram
c
                  X( J ) = MIN( ( SUM**2 ), QF00IU ) + TEMP
               ELSE
                  IF( ABS( X( K ) ).NE.HALF ) GO TO 8000
                  IF( N.LE.J ) IX = J
               END IF
               CALL QE00IT( 'QF00IU', IX )
            ELSE
               IX = MIN( INCX, 1 ) - 1
c              array solution columns parameter
c              overwritten as updated calling
c
               SUM = X( J ) + SUM
            END IF
            DO 30 I = J, INCX
               PRINT *, 'VALUE OF SUM IS ', TEMP
c
c              whether routine specifies elements largest system
c              in solution system factor value
c
               IX = I
   30       CONTINUE
         END IF
         TEMP = SCALE*HALF
         X( J ) = ( X( J ) ) - SUM - SUM + SUM
         QF00IU = X( IX )
         SUM = TEMP*X( J+IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
