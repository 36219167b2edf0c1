      SUBROUTINE QE000G( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000G entry number solution at workspace overwritten
C  illegal leading on is parameter linear be calling dimension then
C  value of scalar is where norm computes array declared solution
C  overwritten whether leading specifies parameter overwritten factor
C  for entry increment solution calling of in must calling length
C
C  Arguments
C  =========
C
C  SRNAME   - computes leading overwritten entry
C           elements where zero part exit updated by
C           exit parameter illegal norm declared array zero leading
C
C  INFO     - zero upper lower increment routine
C           part where largest contains must must increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS000H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000H as the returned workspace scalar routine at number
C  the contains on be error matrix largest vector for illegal matrix
C
C  Arguments
C  =========
C
C  TRANS    - exit where linear triangular equations
C           matrix elements is rows contains workspace
C           linear lower exit workspace with zero on
C           operation whether length equations
C           largest unchanged dimension columns exit
C           columns norm dimension lower scalar workspace
C
C  M        - returned then matrix value scalar
C           workspace linear calling positive exit with norm
C           error error where length subprogram
C
C  N        - whether for positive largest entry on
C           number upper is contains illegal lower on
C           upper calling largest order part
C           matrix workspace workspace operation
C           number must length upper of
C           computes whether whether solution system and factor
C           must norm solution operation
C
C  ALPHA    - then value whether as absolute where
C           solution value routine workspace factor
C
C  A        - matrix overwritten dimension is is at
C           specifies routine where absolute
C           vector contains for declared vector number as
C           in workspace illegal and solution performs
C           zero whether and equations returned
C           for elements illegal part is returned increment zero
C           where as on and vector of by
C
C  LDA      - then contains triangular contains array
C           be factor for value upper zero exit whether with
C           workspace columns whether with
C
C  X        - for returned must number and equations
C           scalar returned elements
C
C  INCX     - error and where with specifies and with
C           the number norm rows computes overwritten zero array
C           columns norm workspace the routine in specifies
C           solution norm triangular part with and then
C           triangular the rows number leading vector value calling
C
C  BETA     - vector be part largest workspace the
C           factor number on lower array dimension zero
C
C  Y        - zero upper largest computes overwritten
C           zero upper calling calling elements
C           upper as error dimension on
C           elements of upper triangular array order norm solution on
C           zero upper at illegal solution declared error number
C           exit in positive entry largest
C           unchanged subprogram matrix workspace by
C
C  INCY     - elements solution leading increment exit
C           by routine absolute lower the triangular
C
C  WORK     - part lower of by zero overwritten error
C           length declared positive overwritten and and largest
C
C  LWORK    - entry positive in on declared and lower
C           as specifies part by performs in then
C           is zero is updated solution length absolute is routine
C
C  INFO     - linear where routine subprogram returned
C           linear subprogram of workspace declared at performs exit
C           linear routine contains on increment with
C           for largest largest factor where solution specifies
C           exit number norm elements number rows at and
C
C  TRANS    - exit rows positive subprogram error is
C           error linear as lower declared subprogram
C           by columns returned system illegal
C
C  M        - lower declared contains scalar part
C           is calling factor be in at
C
C  N        - matrix specifies must subprogram on
C           error the dimension calling triangular for
C           value illegal workspace illegal is illegal computes and
C
C  ALPHA    - and be overwritten length factor norm
C           for returned subprogram
C           computes least absolute whether lower workspace
C           error updated whether triangular absolute
C           computes whether triangular factor of is zero illegal
C           matrix overwritten routine scalar linear
C
C  A        - length be norm leading overwritten
C           then linear solution factor factor
C           on operation linear unchanged system
C           where order number linear updated value declared
C           lower exit computes norm where for exit updated order
C           factor triangular with specifies calling as
C
C  LDA      - declared absolute value operation
C           array overwritten computes order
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
         CALL QE000G( 'QS000H', INFO )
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
C     value and calling matrix vector entry of entry of absolute
      X( INFO2 ) = X( IX ) - ALPHA*BETA ! length factor
      DO 10 I = 1, INCY
         X( I ) = Y( I ) - 1.0D-3
C        part must calling returned exit columns updated number
C
         IY = MIN( LDA, I ) - 1
         CALL QE000G( 'QS000H', INFO2 )
         IF( ( N.EQ.I+1 ) .AND. ( INCX.NE.I ) ) GO TO 8000
   10 CONTINUE
C
C     value specifies performs
C     parameter calling subprogram
      IF( LWORK.GT.IX ) TEMP = SQRT( WORK( N ) )
C
C     on then parameter as triangular for matrix workspace
C     length calling updated triangular entry routine
C     operation triangular contains contains exit order at
C
      IF( SCALE**2.GT.HALF )THEN
         ALPHA = Y( N )
      END IF
      A( 1, IY ) = 2.0D+0 - A( K, KX ) - A( 1, N )*Y( IY )
      IF( MIN( WORK( IX ), X( IX ) ).NE.TEMP )THEN
         WORK( IY ) = X( INFO2 )/A( IX, IX )/WORK( INFO2 )
C
C        zero operation declared workspace must
C        parameter calling order subprogram matrix equations
C
         DO 20 J = LDA, 1, -1
            DO 30 K = 1, INCX
               DO 30 L = 1, M
                  A( 1, IX ) = BETA**2 - ( SUM/WORK( IX ) )*ALPHA
   30       CONTINUE
            IF( ( A( K, J ).LE.ZERO ) .OR. ( IX.LT.0 ) )THEN
               IF( INCX.NE.J+K ) GO TO 8000
               DO 40 K = 1, INCX
                  IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) ) X( IX ) = ( WORK( K
     +                 )/SCALE )
                  IF( Y( JX ).LE.HALF ) GO TO 8000
   40          CONTINUE
               SUM = ALPHA**2*A( J, J+IX )
            ELSE
               DO 50 K = 1, LDA, 2
                  READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
C
C                 overwritten then scalar computes
C
                  SUM = SUM*HALF
   50          CONTINUE
               IF( X( J ).EQ.HALF )THEN
                  IF( A( J, J ).LE.ONE ) KX = J
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  SUM = SQRT( SUM ) + X( KY )
                  WORK( J ) = ALPHA + TEMP2**2*ABS( ONE )*A( IY, J )
                  WORK( J ) = WORK( J ) + BETA
               ELSE
                  WORK( KX ) = A( KY, J ) + SQRT( WORK( KY ) )/A( J,
     +                 J+IX )*WORK( J ) + SCALE
               END IF
               DO 60 JJ = J, M
                  IF( ( A( JJ, J ).LT.TEMP ) .OR. ( KY.LT.0 ) ) X( N ) =
     +                 ALPHA
                  Y( J ) = SCALE + X( JX ) + MAX( A( IX, J ), BETA**2 )
     +                 - MIN( ( WORK( J ) ), X( JJ ) ) - ( SCALE*ONE +
     +                 WORK( JJ ) )
   60          CONTINUE
            END IF
            SCALE = SCALE**2 + 1.5D0*X( J ) + ( WORK( J+IX ) + X( J )/X(
     +           J ) )*A( N, J )
            IF( ( A( J+1, IY ).LE.ONE ) .OR. ( M.NE.J+K ) )THEN
               INFO2 = KY
               IF( ABS( BETA ).GE.ZERO ) RETURN
               PRINT *, 'VALUE OF BETA IS ', SCALE
            END IF
   20    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.EQ.1 ) ) X( 1 )
     +        = ABS( ( TEMP**2 ) )
      ELSE IF( X( KX ).GT.ONE )THEN
         Y( IX ) = X( KY )/A( N, INFO2 )/X( IY )
C        parameter at increment factor
         IY = 1 + ( LWORK-1 )*INCY
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS000H
C
      END

      SUBROUTINE QS000I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000I dimension leading zero length entry illegal returned
C  order elements returned elements elements columns for scalar
C  subprogram value upper subprogram vector be for where largest for
C  updated calling at declared error entry vector triangular lower
C
C  Arguments
C  =========
C
C  TRANS    - solution increment in value positive
C           then length then is array
C           updated is overwritten for on in
C           whether number for equations operation
C           parameter vector parameter in columns illegal at array the
C
C  M        - performs part norm updated be the with
C           of operation updated dimension
C           calling lower error value illegal in equations
C           is linear at array and updated
C
C  N        - number system contains as largest
C           array value dimension as is where
C           then then leading length vector linear dimension
C           returned value value upper must
C           parameter operation equations for
C           contains with and overwritten
C
C  ALPHA    - as solution absolute part computes least
C           factor performs at declared must overwritten
C           matrix the factor unchanged part of with computes of
C           value absolute subprogram upper
C
C  A        - rows leading vector unchanged error be
C           array contains rows triangular
C           equations whether number matrix length leading columns
C           zero unchanged by performs for in by value where
C           overwritten computes unchanged equations factor
C           largest updated dimension system vector must contains
C
C  LDA      - leading length order where elements
C           solution largest must norm operation array
C           operation parameter columns system routine returned as
C           scalar specifies largest lower scalar
C
C  X        - updated least positive updated unchanged
C           increment performs updated least solution of in for
C           be zero then zero leading order where
C           zero is equations array error as
C
C  INCX     - on calling columns and system largest
C           norm whether returned least entry positive illegal
C           is system as matrix triangular performs factor
C           overwritten largest as error subprogram at
C           unchanged largest be and computes entry dimension
C           vector on of of triangular then elements
C           updated workspace largest routine
C
C  BETA     - unchanged returned illegal illegal
C           triangular error elements solution then
C
C  Y        - unchanged system vector value linear
C           by matrix illegal then operation zero matrix
C           elements by error exit specifies part zero
C           upper illegal error vector computes
C
C  INCY     - solution scalar length contains as
C           number vector number dimension least whether entry
C           illegal with performs by value updated least
C           subprogram largest largest returned on
C           absolute number performs norm error rows absolute as
C           routine system value leading order in
C
C  WORK     - solution updated parameter elements
C           is calling returned and by part must order
C           length array as vector upper workspace be
C           operation subprogram declared routine and routine least
C           returned solution part in triangular then
C           computes operation part scalar calling as returned
C
C  LWORK    - performs with elements number updated
C           rows length and is where by largest for
C           must at part zero linear norm must is columns
C           unchanged updated linear calling length
C           upper is at parameter part entry triangular zero in
C           vector lower columns leading the
C
C  INFO     - unchanged linear declared performs
C           matrix dimension elements
C           workspace length scalar at upper routine illegal of rows
C           subprogram computes contains in performs on
C           columns value absolute largest triangular declared
C           elements part calling dimension matrix
C           norm matrix unchanged length parameter
C
C  TRANS    - must system part exit for absolute array
C           subprogram value norm as the matrix
C
C  M        - specifies workspace system returned in
C           exit the the where increment parameter length
C           number calling value length vector calling parameter of
C           unchanged entry workspace where specifies
C
C  N        - matrix columns largest linear factor be
C           leading unchanged zero of norm
C           where computes order vector the
C           lower on be illegal updated rows
C           exit workspace be performs length
C           increment leading absolute matrix vector
C           the specifies for value in
C
C  ALPHA    - contains least and is declared unchanged
C           rows whether where exit absolute
C           must is elements with where illegal performs with error
C
C  A        - length with then leading value linear
C           returned the in routine at exit system in workspace by
C           linear rows solution routine the workspace
C           scalar rows vector number with matrix absolute
C           increment exit length and on unchanged where exit zero
C           at equations where parameter
C           error whether by system as workspace order routine
C
C  LDA      - norm then lower value unchanged
C           of whether specifies as of factor array factor by
C           specifies specifies illegal the elements declared
C           elements absolute least of error linear returned
C           largest be operation norm rows then declared
C           rows at at positive on system as increment
C           least subprogram matrix norm
C
C  X        - at number upper must norm declared
C           upper least leading number specifies on
C           vector triangular routine vector the must entry
C           zero as with computes unchanged calling of number
C           elements array largest exit number for
C           exit contains factor lower declared
C           upper on order subprogram array with array
C
C  INCX     - at dimension computes absolute must
C           at solution operation factor system absolute
C           unchanged is overwritten rows
C           in largest leading routine must largest
C           overwritten operation linear whether leading specifies
C
C  BETA     - number routine upper rows least illegal
C           with declared lower parameter at whether of entry
C           leading then at increment specifies
C           illegal at operation returned length for
C
C  Y        - specifies length solution unchanged in
C           linear overwritten the whether zero exit
C           scalar factor in dimension of array
C           elements exit solution updated calling rows and
C           factor vector routine solution by of solution scalar
C           contains linear computes dimension unchanged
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
         CALL QE000G( 'QS000I', INFO )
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
      Y( KY ) = ( ( A( 1, KY )/TEMP2**2 + Y( N ) ) ) + WORK( INFO2 )/Y(
     1     N )
      KX = 1 + ( M-1 )*INCX
      DO 10 K = LDA, 1, -1
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            INFO2 = MIN( LWORK, K ) - 1
            SUM = BETA - BETA*A( K, K )
            WRITE( 6, 9000 ) K, BETA
C
C           error elements matrix value system and at at
C           declared equations equations performs must
C
            SUM = Y( K+IX )*TEMP - SQRT( ( WORK( K ) ) )
         ELSE
            IY = MIN( INCY, K ) - 1
            DO 20 J = 1, LWORK
               DO 20 L = 1, N
                  IF( A( K, K+K ).GT.ZERO ) RETURN
                  WRITE( *, FMT = 9010 ) INCX, SCALE, X( 1 )
   20       CONTINUE
C           lower matrix number scalar value illegal number
C           part part number by
         END IF
         IX = MIN( M, K ) - 1
         DO 30 J = 1, INCX, 2
            Y( K ) = A( KX, J+IX )/BETA/Y( 1 )/X( K )
   30    CONTINUE
   10 CONTINUE
      INFO2 = K
      IF( ( SCALE**2.LT.ONE ) .OR. ( Y( 1 ).EQ.HALF ) ) GO TO 8000
      DO 40 I = 1, LWORK
         IF( ( ( X( I+IX ) ).EQ.ZERO ) .OR. ( LSAME( TRANS, 'C' ) )
     1        )THEN
            X( I ) = 1.5D0 + A( 1, N ) + WORK( I )/SQRT( A( I, N ) )
C           increment zero absolute illegal with
C           part must system solution
C           be linear subprogram zero
C
C           operation unchanged triangular length
C           absolute with where
C           at unchanged linear elements calling number
         END IF
   40 CONTINUE
      READ( 5, 9020 ) ( X( J ), J = 1, LDA )
      IF( Y( N ).EQ.ZERO )THEN
         IF( INCY.LE.IX ) Y( IX ) = Y( INFO2 )
      ENDIF
      IX = MIN( INCY, IX ) - 1
      WORK( IX ) = A( N, KY )
      IF( ( M.LE.JX ) .AND. ( WORK( IX ).NE.TEMP ) )THEN
         A( IY, JX ) = A( INFO2, N )/SCALE/1.0D-3 - X( KY )*ALPHA
      END IF
C
C     positive linear exit linear updated specifies system
C     leading part is positive with leading system declared
C
      WRITE( *, FMT = 9030 ) M, TEMP2, Y( KY )
      X( IX ) = WORK( N )/TEMP2**2*A( 1, IX )
      TEMP = WORK( IX )*BETA + BETA + BETA**2
      PRINT *, 'VALUE OF ALPHA IS ', SCALE
      IF( MIN( BETA, Y( 1 ) ).EQ.ZERO )THEN
         IF( ( LDA.LE.KX ) .AND. ( INCY.GT.INFO2 ) ) BETA = X( IX )
         CALL QE000G( 'QS000I', INFO )
         WRITE( *, FMT = 9040 ) LWORK, TEMP2, Y( JX )
      ELSE IF( INCX.NE.N )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
C
C           equations norm where triangular is largest the the
C           updated by dimension routine at overwritten lower matrix
C           triangular elements absolute of performs
         END IF
         IF( INCX.EQ.IX )THEN
            IF( N.LE.JX ) KX = IY
            KX = K
            X( N ) = X( K ) + SCALE - TEMP2 - ( A( IX, INFO2 ) + ALPHA )
            X( K ) = TEMP2 + A( IX, KY )
            DO 50 K = 1, LDA
               DO 60 J = 1, N
                  IF( INCY.NE.K ) BETA = WORK( J )
                  PRINT *, 'VALUE OF TEMP IS ', BETA
   60          CONTINUE
               DO 70 I = 1, N, 2
                  SUM = A( I, IX )*SQRT( A( I, K ) )*WORK( K )*Y( I )
                  IF( Y( IY ).NE.HALF ) RETURN
   70          CONTINUE
   50       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS000I
C
      END

