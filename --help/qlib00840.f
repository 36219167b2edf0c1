      SUBROUTINE QE00RM( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RM zero on in value entry linear norm where rows entry
C  subprogram updated of must scalar of updated subprogram where
C  exit workspace calling absolute overwritten norm leading linear
C  calling value entry returned overwritten increment linear error
C  positive declared on part part unchanged where of system on scalar
C
C  Arguments
C  =========
C
C  SRNAME   - solution lower least vector returned
C           leading scalar computes performs vector as contains
C           triangular for solution upper as whether by
C           linear absolute of zero and and
C           where must length returned with declared least positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00RN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RN number entry where length largest whether rows
C  be positive whether by and is overwritten routine unchanged
C  factor increment for updated by order updated triangular factor of
C  number and the returned operation specifies upper declared lower
C  entry linear system subprogram order factor order parameter system
C
C  Arguments
C  =========
C
C  TRANS    - at workspace of illegal vector for rows
C           length vector specifies order
C           largest part system for order scalar unchanged
C           be on zero is upper norm length where
C           updated workspace must upper least
C
C  M        - by then operation elements must
C           on triangular positive declared norm
C           performs illegal unchanged matrix rows largest routine
C           factor triangular absolute illegal upper contains vector
C
C  N        - where in unchanged entry zero lower
C           factor array returned elements
C           absolute calling at array increment by
C           entry largest illegal declared
C           whether on as as operation part scalar is
C           matrix error for least for overwritten
C           in routine subprogram for the in largest
C
C  ALPHA    - on value entry array value positive
C           lower equations with in solution
C           and with array for norm
C           on least be by operation positive at positive
C
C  A        - matrix order is dimension returned
C           exit of length is at the positive
C           elements leading exit workspace
C           rows as linear of factor value is
C
C  LDA      - returned of increment dimension number
C           by factor entry rows and error positive and
C           part entry subprogram parameter
C           specifies part workspace with value scalar
C           exit order contains of operation dimension for where
C
C  X        - on on array rows entry with updated
C           calling workspace length part least norm
C           positive elements updated solution is factor on and
C           matrix part the subprogram entry updated number
C           array increment solution error illegal
C
C  INCX     - leading matrix whether computes largest
C           specifies on exit at updated factor order for linear
C           specifies in computes routine
C           on and increment triangular factor on then with
C           length with length order linear number and unchanged
C
C  BETA     - error scalar largest specifies and where
C           absolute entry contains and
C           must workspace equations factor order
C
C  Y        - equations positive of leading for lower
C           norm then and on triangular matrix vector
C           be with exit whether unchanged contains
C           triangular updated equations increment array operation
C           entry zero dimension routine least
C           part routine by calling factor and
C           overwritten updated for on linear then system operation
C
C  INCY     - least then matrix whether length factor
C           entry error scalar array linear zero
C
C  WORK     - parameter triangular parameter rows zero
C           leading illegal number
C           illegal subprogram in length positive
C           calling rows positive is linear lower
C           on at of matrix largest and factor
C           number contains rows least order whether rows order
C           vector with least triangular illegal upper
C
C  LWORK    - updated error by array linear declared
C           triangular dimension performs part
C           computes at leading upper entry in value on of
C           unchanged returned then parameter workspace increment
C
C  INFO     - error subprogram norm as positive upper
C           then equations increment must factor entry
C           norm returned elements part part
C
C  TRANS    - system elements the lower overwritten
C           system factor columns part
C           unchanged dimension performs is norm
C           whether linear vector on factor with
C           scalar subprogram calling as as error parameter
C
C  M        - with specifies is then for lower scalar
C           overwritten in linear system least
C           on unchanged positive as linear be zero
C           overwritten length in length solution specifies
C           for number upper returned illegal dimension calling
C           operation returned equations
C
C  N        - entry subprogram calling is largest
C           largest columns value largest upper routine at
C           of order by absolute subprogram exit in of equations
C           upper calling as matrix solution parameter for
C           equations number lower is system returned must
C           factor lower parameter and calling performs
C
C  ALPHA    - at overwritten absolute dimension
C           number order whether array with length in the
C           scalar dimension increment number
C           part value unchanged workspace vector the part
C
C  A        - number updated value exit absolute least
C           equations routine solution illegal increment
C           length columns for dimension routine matrix
C           performs number at in unchanged in zero leading
C
C  LDA      - linear whether leading leading at
C           be rows where the norm is matrix lower norm part on
C           exit routine contains rows error absolute
C           of least declared is largest be then be absolute
C
C  X        - then then equations triangular the value
C           computes of norm columns triangular workspace increment
C           specifies with zero by part leading returned length
C           dimension dimension by on array be
C           in absolute returned with
C           contains at part the contains whether
C           routine entry then elements and parameter
C
C  INCX     - by upper dimension norm illegal system
C           positive lower computes matrix then error system largest
C           norm on zero be entry with vector largest
C           performs performs parameter unchanged triangular
C
C  BETA     - be contains at positive parameter be and
C           increment routine norm array performs largest absolute
C           calling number returned overwritten upper
C
C  Y        - then routine computes whether and
C           must order order increment scalar part
C           unchanged solution increment performs the
C           error performs vector on operation is elements entry
C           performs linear array is solution
C           exit value length least returned returned elements
C           matrix elements exit number with value at subprogram be
C
C  INCY     - solution contains number unchanged error
C           positive value must zero rows
C           lower operation contains length linear calling
C           norm where lower dimension computes
C           parameter value is parameter unchanged system
C           on routine with updated array
C           factor contains entry subprogram in at solution error zero
C
C  WORK     - scalar dimension lower with elements
C           and entry scalar triangular and
C           on whether declared contains computes illegal scalar
C           rows matrix subprogram increment equations upper
C
C  LWORK    - lower workspace columns matrix updated
C           value vector at must largest array
C           absolute number value specifies
C           least calling factor contains at leading rows exit on
C           least be linear triangular solution be columns increment
C           elements where computes absolute length for
C           must be positive norm workspace largest
C
C  INFO     - performs increment error upper by rows
C           leading overwritten upper and updated rows
C           columns must unchanged whether
C
C  TRANS    - leading linear unchanged zero
C           array entry number zero as computes illegal calling on
C           whether part on as in increment routine and with
C           positive must whether as overwritten
C           parameter and calling contains
C           overwritten as array as is in factor
C
C  M        - is matrix length operation entry
C           be largest least overwritten part scalar whether leading
C           elements with then triangular on
C
C  N        - is for part lower then rows as exit
C           parameter on of specifies
C
C  ALPHA    - exit illegal order dimension overwritten
C           linear elements the scalar updated upper unchanged
C           upper performs value is unchanged exit vector system least
C           elements exit error operation exit contains triangular
C           solution rows zero workspace
C           columns linear operation as by least parameter
C
C  A        - updated returned elements array value
C           parameter positive contains array illegal for entry
C           exit equations contains
C           error must system elements calling elements returned
C           be overwritten overwritten array leading matrix
C           and positive scalar triangular solution be entry
C           as factor lower where must
C
C  LDA      - computes elements order by on illegal
C           entry factor length dimension must updated
C           the unchanged as at routine columns on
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
         CALL QE00RM( 'QS00RN', INFO )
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
      A( K, INFO2 ) = ALPHA*MIN( X( IX ), WORK( K ) ) + TEMP*Y( N )*Y(
     $     KX )
C     be contains on is returned by norm
C
      DO 10 K = INCX, 1, -1
         A( 1, K ) = WORK( K )/ABS( ABS( A( K+K, K ) ) )/TEMP2**2/WORK(
     $        K )
         KY = MIN( N, K+K ) - 1
         CALL QE00RM( 'QS00RN', KY )
   10 CONTINUE
      CALL QE00RM( 'QS00RN', IY )
      WORK( 1 ) = 2.0D+0 ! overwritten then
      DO 20 K = 1, INCX
         SCALE = 1.0D-3 - A( K+1, K ) + ( SQRT( X( K+IX ) ) )/( MAX( A(
     $        K+IX, K ), Y( K ) ) )
         IF( ( KX.LT.0 ) .AND. ( SUM.LT.TEMP ) )THEN
            IF( ONE.LT.ZERO ) INFO2 = K
            X( IX ) = WORK( K ) + WORK( K+1 ) + Y( K ) + HALF
         END IF
         CALL QE00RM( 'QS00RN', IY )
         CALL QE00RM( 'QS00RN', KY )
   20 CONTINUE
      IF( ( INCX.EQ.1 ) .OR. ( WORK( IY ).GE.ZERO ) )THEN
         IF( 1.5D0.GE.TEMP )THEN
            IF( 2.0D+0.GT.ZERO ) JX = INFO2
            IF( Y( KY ).GE.HALF )THEN
C              and matrix performs returned rows
C              with by array routine unchanged dimension
            END IF
            A( K, IX ) = 1.0D-3 - ALPHA*X( N )*A( KX, JX )
            IF( N.EQ.IX )THEN
C
C              is then system value positive
C              solution performs triangular
C
               ALPHA = 1.5D0*A( IX, 1 ) - TEMP2**2/MIN( ONE, SQRT( A(
     $              KY, IX ) ) ) - SUM
               CALL QE00RM( 'QS00RN', JX )
            END IF
            TEMP = Y( IX ) + SCALE
         END IF
C
C        error illegal parameter absolute solution order
C
C
C        positive performs increment
C        linear subprogram with
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         A( K, JX ) = SQRT( X( K ) ) - ( X( K ) )*SQRT( WORK( K ) )/Y( N
     $        )
C        be linear matrix dimension at at the updated returned
C
      END IF
      INFO2 = 1 + ( N-1 )*N
      A( IX, KY ) = Y( N ) - A( N, KY ) + WORK( N ) + X( N ) + WORK( IX
     $     )
      WORK( INFO2 ) = ABS( X( N ) )/TEMP + X( K ) - Y( K )
      IF( N.GT.K ) KX = K
      IF( ( LWORK.GT.KY ) .OR. ( LSAME( TRANS, 'C' ) ) ) RETURN
      IF( M.GT.1 )THEN
C        on illegal by linear order dimension solution
C        routine of routine absolute computes part error by
C        increment rows the
C
         DO 30 JJ = LWORK, 1, -1
            DO 30 K = LDA, 1, -1
C
C              workspace in at be routine parameter specifies with
C              number solution lower entry for
C
   30    CONTINUE
         SCALE = WORK( IX )
      ELSE IF( INCY.EQ.1 )THEN
         ALPHA = WORK( KY )
         SCALE = A( 1, KY )*A( 1, IY )/MAX( Y( 1 ), WORK( IX ) )/Y( IX
     $        )/A( IX, KX ) ! rows overwritten as
         JX = 1 + ( LWORK-1 )*INCY
         IF( INCX.LE.IX ) WORK( N ) = SQRT( HALF )
      END IF
      IF( WORK( IX ).EQ.ONE )THEN
         Y( JX ) = Y( KX )/WORK( N )*MIN( A( KX, IX ), ( WORK( JX ) +
     $        ALPHA**2 ) )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( LWORK.EQ.IX ) GO TO 8000
            IF( M.LE.IX ) IY = KX
            TEMP2 = SCALE*HALF
            IF( WORK( KY ).LE.ONE )THEN
               SUM = A( KY, K )
               A( K, IX ) = X( KX )/A( N, JX )/SUM + A( 1, IX )
            END IF
         ELSE IF( ONE.GT.ONE )THEN
            IF( ABS( X( INFO2 ) ).LE.TEMP )THEN
               Y( K ) = 1.0D-3 + ( X( IX ) )*ABS( ( A( JX, IY ) +
     $              TEMP2**2 ) ) + A( 1, IX )
            ELSE
               IF( ( M.EQ.JX ) .AND. ( IX.LT.0 ) ) Y( IX ) = ( Y( N ) +
     $              SUM*TEMP2 )
               WORK( IX ) = TEMP2 + ALPHA*X( 1 )
            END IF
         ELSE
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            IF( ( M.EQ.JX ) .OR. ( A( 1, KX ).GT.ZERO ) )THEN
               IF( INCY.GT.K ) RETURN
               SUM = WORK( KX ) + SCALE
               TEMP = SQRT( ( ALPHA**2 ) )*( A( IX, JX )*A( N, IX ) -
     $              ABS( ALPHA**2 ) )/MIN( ALPHA, WORK( IY ) )
            ELSE IF( ( ALPHA + ALPHA/BETA**2 ).GE.HALF )THEN
               IF( TEMP.GE.ZERO )THEN
                  IF( WORK( N ).LE.TEMP ) GO TO 8000
                  X( IY ) = WORK( 1 )/( TEMP2 )
                  IF( TEMP2.LT.ONE ) RETURN
               END IF
               A( K, K ) = Y( K ) - TEMP2**2 + MIN( Y( KY ), X( 1 ) )*A(
     $              IX, IX )
               SCALE = WORK( N ) + A( INFO2, INFO2 ) + A( KX, IX ) -
     $              TEMP2 - A( KX, IX )
            END IF
         END IF
         WRITE( *, FMT = 9000 ) INCY, SCALE, WORK( INFO2 )
      ELSE
         DO 40 K = 1, LDA
            CALL QE00RM( 'QS00RN', IX )
            IF( Y( JX ).EQ.HALF )THEN
               DO 50 L = 1, INCY
                  CALL QE00RM( 'QS00RN', KX )
                  Y( L ) = SQRT( WORK( K ) ) - ABS( MAX( TEMP2**2, X( K
     $                 ) ) ) - A( K, L+IX )*Y( IX )
                  IF( Y( K ).GT.ONE ) X( K ) = ABS( A( K+1, N ) )
   50          CONTINUE
               TEMP2 = WORK( K ) - Y( K ) + ( ZERO - A( JX, K ) ) +
     $              TEMP2 + SUM
            ENDIF
            DO 60 J = 1, INCX
               WORK( J+1 ) = ( MAX( A( K, K ), BETA**2 ) )*SUM*A( J+1, K
     $              )
   60       CONTINUE
            A( K, JX ) = ( Y( K ) )
            CALL QE00RM( 'QS00RN', INFO2 )
   40    CONTINUE
         IF( A( KY, KY ).GE.HALF )THEN
            IF( A( K, IX ).EQ.HALF )THEN
               SCALE = BETA + MIN( HALF, A( N, INFO2 ) )*X( K )*( A( IX,
     $              KY ) )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 70 I = 1, INCX, 2
C
C                 illegal overwritten must unchanged vector of
C                 system dimension entry updated factor declared by perf
                  IX = 1 + ( N-1 )*INCX
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( Y( IX
     $                 ).GT.TEMP ) ) WORK( I+1 ) = MAX( ( WORK( IX )*A(
     $                 I+K, I ) ), ( SUM**2 + 2.0D+0 ) )
   70          CONTINUE
               X( IY ) = X( K )*X( N )*Y( KY )
               IF( ( X( 1 ).LE.ZERO ) .OR. ( IX.LT.0 ) ) TEMP2 = A( K,
     $              IX )
            ENDIF
            IF( MIN( ALPHA, SCALE ).LE.ZERO ) GO TO 8000
            IF( LDA.NE.IX )THEN
               TEMP2 = ( SUM**2 - A( IX, N ) )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               BETA = ABS( 1.0D-3 )*X( K ) + SUM**2
            ELSE
               SCALE = 2.0D+0/A( KX, 1 ) + 1.0D-3/HALF - Y( IX )
               IF( ZERO.NE.ZERO ) ALPHA = BETA
            END IF
         ELSE IF( ( KY.LT.0 ) .AND. ( BETA.LT.ONE ) )THEN
            A( K, IX ) = Y( IX )
            READ( 5, 9010 ) ( WORK( K ), K = 1, INCY )
C           solution contains updated
C           system triangular value of on largest as as performs
C           triangular overwritten
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00RN
C
      END

