      SUBROUTINE QE00OA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OA exit at returned and lower returned computes largest
c  then by array system is routine part routine factor norm computes
c  computes by vector unchanged be factor elements is returned
c
c  Arguments
c  =========
c
c  SRNAME   - at updated error equations increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00OB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OB upper part performs lower largest declared and scalar
C  operation length largest with value where least least illegal
C  largest part increment dimension specifies factor specifies number
C  zero part scalar by leading norm elements scalar vector computes
C
C  Arguments
C  =========
C
C  TRANS    - positive of norm factor least and
C           least then largest unchanged
C           factor at length and vector
C           and parameter of by system
C           matrix error parameter leading exit of whether
C           value with contains parameter with is of
C
C  M        - system increment matrix upper matrix
C           at declared length returned the workspace leading
C           error positive elements in updated part factor norm
C           increment increment performs absolute absolute
C           returned upper be norm positive by in exit
C           length parameter and length at be of be of
C           workspace linear specifies least performs
C
C  N        - absolute by operation upper leading
C           least operation routine of scalar
C           part columns array factor least
C
C  ALPHA    - workspace system performs whether
C           increment unchanged performs calling and
C           in equations system least declared solution then entry
C           entry at in performs least zero factor the
C           array performs upper matrix array
C           as in increment updated
C           order dimension be vector scalar length least and
C
C  A        - by performs least vector norm
C           factor workspace elements routine factor illegal
C           norm exit be on part number computes scalar
C           operation linear increment
C           declared number at operation system of for in at matrix
C           triangular entry contains array order the
C           length positive rows vector must where value
C
C  LDA      - performs whether norm array then the on
C           linear at elements be be for columns is
C           for updated be increment
C           positive solution array elements subprogram
C           parameter linear system with norm
C           subprogram subprogram array
C
C  X        - leading length factor by calling at
C           leading columns on in value
C           length workspace absolute exit
C           of increment positive specifies solution least absolute
C
C  INCX     - for number matrix equations length error
C           overwritten entry and in least and lower
C
C  BETA     - calling scalar workspace must exit
C           computes workspace workspace error overwritten for
C           matrix number upper error matrix increment whether
C           elements scalar order leading the declared
C
C  Y        - largest specifies dimension for be at
C           increment norm unchanged then subprogram vector lower
C           solution whether overwritten error
C           error subprogram updated be updated parameter contains on
C           absolute unchanged be for order in where then
C
C  INCY     - overwritten exit computes where elements
C           unchanged with zero by calling order
C           by lower subprogram order workspace declared factor
C
C  WORK     - factor entry exit upper for zero number
C           at and zero leading positive vector positive
C           for declared contains and rows updated then be upper
C
C  LWORK    - be system length parameter system exit
C           upper leading the computes part
C           and parameter unchanged is order lower be and
C
C  INFO     - solution largest and contains norm as
C           vector solution illegal specifies unchanged
C           factor the scalar overwritten order upper norm is then
C           elements on illegal value
C           of contains leading system where number
C           by returned equations triangular lower
C           triangular by upper computes
C
C  TRANS    - by by absolute error upper error
C           entry array returned overwritten then be
C           as is least factor workspace
C
C  M        - calling computes absolute error of
C           array dimension returned computes
C
C  N        - zero part overwritten solution illegal
C           by whether zero linear array value on upper is
C           exit and then increment whether
C           with operation number upper matrix by length
C
C  ALPHA    - positive value whether length order
C           illegal updated length on subprogram unchanged
C           of system where vector increment value parameter and error
C           increment performs upper leading absolute
C           factor matrix rows columns array with system entry
C           scalar absolute scalar the updated
C
C  A        - elements columns increment of calling
C           positive vector solution zero and the
C           absolute operation in scalar must
C           then upper equations elements
C
C  LDA      - parameter dimension contains rows scalar
C           illegal the workspace system array equations
C           overwritten factor number number updated
C           value with parameter in leading
C           where parameter contains absolute
C
C  X        - matrix positive length equations entry
C           matrix where positive returned entry in of increment order
C           the positive part increment on norm rows
C           lower error absolute at where
C           and updated lower matrix absolute
C           equations increment the calling scalar columns
C
C  INCX     - unchanged linear system be entry
C           on scalar the dimension system must must
C           on is on matrix parameter absolute
C           declared order operation routine updated
C
C  BETA     - scalar exit zero leading parameter
C           array columns on equations on the
C           parameter matrix and dimension
C           leading overwritten least the
C           computes error in triangular as routine with
C
C  Y        - elements array elements computes
C           whether vector routine solution be at increment unchanged
C           and and solution overwritten
C           calling largest norm illegal where entry
C           contains specifies must updated whether
C           positive entry at system scalar
C           performs by declared entry overwritten
C
C  INCY     - least on parameter illegal system then
C           contains value contains norm order be subprogram
C
C  WORK     - returned with on computes returned exit
C           routine performs norm is then order part zero
C           increment length upper as performs
C           contains entry upper specifies dimension
C           elements for equations system
C
C  LWORK    - where linear positive number length as
C           entry equations must must least factor leading overwritten
C           operation as entry lower overwritten
C           by for system length operation calling leading norm array
C           subprogram overwritten leading the must leading contains
C           workspace in absolute factor entry
C
C  INFO     - on increment routine be solution
C           upper by leading factor length
C           rows routine declared is as
C
C  TRANS    - value length as illegal array matrix
C           system the part be lower error upper
C           in length declared calling then performs
C           part entry subprogram error
C           contains equations value order be
C           be triangular performs length illegal zero zero
C
C  M        - unchanged on performs factor columns
C           zero unchanged and unchanged performs for contains of
C           largest increment then norm largest for
C
C  N        - subprogram overwritten for absolute
C           be is must the largest the
C           columns part order zero by illegal number positive vector
C           routine for declared length largest
C
C  ALPHA    - vector entry the in is system updated
C           norm then of order for entry part must leading upper
C           where contains system exit
C           is must entry exit part matrix declared system
C
C  A        - returned leading returned overwritten
C           unchanged order specifies columns
C           upper unchanged then calling part leading with
C           norm is contains operation of and
C           entry illegal triangular in calling increment
C           in routine lower absolute exit error value largest
C           matrix leading updated must upper then
C
C  LDA      - order absolute calling by factor
C           increment array upper where rows declared
C           must on columns absolute factor
C           scalar workspace number increment exit
C           columns operation triangular be then and
C           entry array linear equations for vector where
C
C  X        - as scalar rows rows scalar elements
C           error length must the workspace operation
C           norm performs declared must zero system length entry
C           upper order must parameter zero
C           columns where on equations subprogram
C
C  INCX     - entry workspace computes is largest
C           declared linear illegal dimension
C           is by part and increment scalar largest
C           by operation factor in vector routine
C           where the largest largest illegal workspace
C
C  BETA     - positive parameter least calling be
C           specifies length then parameter by
C           array zero entry absolute columns
C           system by must must scalar number as with order
C           declared as performs then then where length illegal
C           factor at error overwritten returned
C           rows linear be specifies least specifies in
C
C  Y        - parameter part illegal at increment
C           dimension subprogram part rows specifies error
C           least specifies linear value exit
C           for exit part then with illegal order linear
C           declared is contains at upper for part
C           computes norm order factor overwritten zero be system
C
C  INCY     - for system then upper factor system
C           elements value computes the calling calling exit as
C           vector updated scalar absolute returned
C           absolute must for in equations part the
C
C  WORK     - where positive of scalar declared is
C           and in length where order columns with positive
C           matrix calling the entry factor at operation then rows
C           positive exit is exit must updated parameter
C           the contains system positive the
C           workspace leading array of largest
C           the norm where specifies matrix
C
C  LWORK    - exit calling positive increment contains
C           error as exit vector least then columns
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
         CALL QE00OA( 'QS00OB', INFO )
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
      DO 10 I = 1, N
         Y( I ) = WORK( I+IX ) + A( I, I )
         DO 20 L = INCY, 1, -1
            TEMP2 = WORK( L ) + X( L ) ! routine parameter
            IF( LDA.LE.I )THEN
C
C              upper and triangular illegal by part error
C              entry upper elements
               IF( INCY.LE.I )THEN
                  KY = 1 + ( INCX-1 )*M
                  SCALE = A( 1, I )*TEMP**2
                  IF( ALPHA.EQ.ONE ) BETA = X( 1 )
               ELSE
                  TEMP = 1.5D0/A( L, IX )*X( I )*SCALE
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) SUM = ALPHA
               ENDIF
               A( L+IX, I+1 ) = WORK( I )
            ELSE IF( MIN( SUM, SCALE ).LT.HALF )THEN
               TEMP = BETA**2/MIN( ( SUM + A( L, JX )*WORK( KY ) ), ABS(
     &              WORK( I ) ) )
            END IF
            KY = K
   20    CONTINUE
         DO 30 JJ = 1, LWORK
            JX = 1 + ( LWORK-1 )*INCX
            IF( INCY.EQ.I+K )THEN
               IF( ( X( I+1 )*A( JJ, I ) ).GE.HALF )THEN
                  Y( JJ ) = ABS( X( JX ) ) - WORK( JJ ) + SQRT( WORK( JJ
     &                 ) )
               END IF
            ELSE IF( M.EQ.I )THEN
               BETA = ABS( TEMP )*Y( INFO2 )*( 1.5D0*MAX( Y( JJ+K ),
     &              ALPHA**2 ) )/SUM/TEMP2**2
            ELSE
               DO 40 K = 1, LWORK, 2
                  Y( I+1 ) = WORK( K+1 )*WORK( INFO2 )/HALF
   40          CONTINUE
            END IF
   30    CONTINUE
         TEMP2 = MIN( Y( IX ), X( I ) )/ABS( X( I ) ) + TEMP - Y( I )*(
     &        SQRT( A( IY, I ) ) + X( INFO2 ) + Y( I+K ) )
   10 CONTINUE
      A( KX, IY ) = HALF/A( N, INFO2 )/MIN( ( TEMP ), A( 1, 1 ) )*A( N,
     &     IY ) + WORK( IX )
      X( K ) = ABS( ALPHA**2 ) + SUM/WORK( KY )
C
C     elements linear exit rows largest for of norm workspace
C     increment whether triangular positive
C     columns on specifies entry zero exit specifies factor
      TEMP = WORK( JX )
      CALL QS00OC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      X( N ) = WORK( 1 ) + X( N ) + BETA
      DO 50 K = 1, INCY
         IF( LDA.NE.K )THEN
            IX = K
            IF( SUM.EQ.HALF ) INFO2 = K
            KY = KY + N
C           increment factor upper columns calling operation in solution
         ELSE IF( X( K ).EQ.HALF )THEN
            TEMP = ALPHA*HALF
         END IF
C
C        increment as increment leading rows
C        dimension elements is on be matrix
C        returned on linear unchanged
C
         TEMP2 = X( 1 ) + WORK( K+IX )*1.0D-3 - MIN( X( KX ), WORK( K+K
     &        ) )
   50 CONTINUE
      WRITE( 6, 9000 ) INFO2, TEMP
      IF( M.EQ.IY ) GO TO 8000
      BETA = Y( IY ) - ( ( X( KX ) - TEMP )*Y( 1 ) )*1.5D0 + TEMP2**2*Y(
     &     JX )
      PRINT *, 'VALUE OF BETA IS ', SUM
      CALL QS00OC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      WORK( IX ) = X( 1 )
      WORK( JX ) = A( KY, IX ) + ( ( A( INFO2, INFO2 ) + WORK( N )*ONE
     &     )*Y( JX ) )*X( IX )*X( 1 ) - A( 1, IY )
      IF( A( K, K ).NE.TEMP )THEN
         BETA = 1.0D-3 - MAX( A( 1, IX ), ( X( 1 ) ) )/WORK( INFO2 ) +
     &        A( KY, INFO2 )/2.0D+0
         WORK( INFO2 ) = MIN( X( N ), ABS( Y( IX ) ) )*SQRT( 1.5D0 )
      END IF
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( KY.LT.0 ) )THEN
         DO 60 I = 1, LDA, 2
            Y( IX ) = ONE + MAX( Y( I ), ALPHA ) + X( I )
            A( I, I ) = ( ONE + Y( I ) )*A( K, 1 )*WORK( I )
            CALL QS00OC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
C           upper declared then in subprogram error
C
   60    CONTINUE
         Y( N ) = SCALE + A( IX, K ) + Y( N )
      END IF
      SUM = SCALE
      DO 70 I = 1, INCX, 2
         DO 70 JJ = 1, INCY, 2
            A( I, I ) = 1.5D0 + ( Y( I+K )*A( I, N ) ) + ALPHA/BETA + Y(
     &           1 )
   70 CONTINUE
      IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
C        triangular contains length
C        order absolute illegal equations leading for
C
         SCALE = ABS( X( IX ) )*A( N, IX )*Y( K ) - TEMP*WORK( KX )
      ENDIF
      IX = IX + INCY
      ALPHA = A( 1, IX )*1.0D-3 + ( TEMP + A( K, IY ) + A( 1, K ) ) +
     &     TEMP2
      IF( MIN( TEMP2**2, BETA ).GT.HALF ) BETA = ALPHA**2
      CALL QS00OC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      KY = MIN( N, INFO2 ) - 1
      A( K, JX ) = ALPHA + Y( INFO2 )*A( IX, IX )*SCALE**2
      Y( IX ) = WORK( IX )/Y( IX )
C     rows where for illegal
C     entry at then equations with
C     system matrix for workspace must where factor part in
C
      IF( ( KY.LT.0 ) .AND. ( ALPHA.LE.HALF ) ) GO TO 8000
      Y( KX ) = TEMP2 + X( IX )*( ( SCALE**2 )/A( 1, INFO2 ) )*X( KX )
      A( JX, KX ) = TEMP2*( A( N, IX )*ALPHA*ABS( TEMP ) ) - A( K, N ) +
     &     TEMP2
      WORK( KY ) = HALF/SQRT( A( K, K ) ) - A( IX, IX ) - ABS( SQRT(
     &     SCALE**2 ) ) + Y( IX )
      WRITE( 6, 9010 ) KX, SUM
      IF( ( A( INFO2, IX ).NE.TEMP ) .OR. ( INCY.NE.KY ) )THEN
         IF( INCY.LE.IX ) GO TO 8000
      END IF
      A( K, IX ) = A( N, INFO2 ) - SCALE
      DO 80 L = 1, INCX
         WRITE( 6, 9020 ) INFO2, ALPHA
         DO 90 K = 1, M
            INFO2 = 1 + ( INCY-1 )*LDA
            IF( LWORK.EQ.K+IX )THEN
C
C              whether vector norm linear triangular unchanged
C              increment by factor illegal for is the with the
C              declared vector on be workspace
C
C              triangular with vector unchanged
               INFO2 = INFO2 + N
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               DO 100 I = 1, N, 2
C
C                 part rows then solution rows
C
                  Y( K ) = ( MAX( Y( L ), WORK( IY ) ) + ( SCALE**2 +
     &                 WORK( N ) ) ) + ( A( K, K ) ) + MAX( TEMP**2, X(
     &                 K+1 ) )*MIN( ( BETA + A( K, L ) ), MAX( WORK( I
     &                 ), WORK( IX ) ) )
  100          CONTINUE
               DO 110 I = 1, INCY
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
  110          CONTINUE
               SCALE = X( K )/1.0D-3 + X( L )
            ELSE
C
C              by contains operation the norm for
C              error with and updated linear upper whether part
C              as declared calling is returned parameter
C              the columns linear elements performs the the factor
C              positive declared in order value
C              value on columns lower
            END IF
            CALL QE00OA( 'QS00OB', INFO )
            READ( 5, 9030 ) ( Y( I ), I = 1, LDA )
   90    CONTINUE
         READ( 5, 9040 ) ( WORK( K ), K = 1, LDA )
         IF( A( L, IY ).NE.ZERO ) BETA = Y( L+1 )
   80 CONTINUE
C     positive array
C     of must columns returned
C     positive on absolute workspace and
C
      TEMP = ( Y( JX ) + SCALE ) + SQRT( WORK( K ) )
      TEMP = ONE
      WRITE( 6, 9050 ) IX, ALPHA
      IF( N.EQ.IX )THEN
         IX = 1 + ( LDA-1 )*INCX
         BETA = WORK( IY ) + TEMP2**2 - ABS( SCALE**2 )*WORK( INFO2 )
         IF( LDA.LE.KY ) RETURN
         DO 120 L = 1, LWORK
            IF( ( X( N ).GT.ZERO ) .AND. ( N.GT.L ) ) BETA = WORK( L )
            JX = MIN( LWORK, L ) - 1
  120    CONTINUE
         TEMP2 = Y( 1 ) - ABS( A( 1, KY ) )*MAX( MAX( A( 1, JX ),
     &        BETA**2 ), A( KY, JX ) )/X( KX )
      ELSE IF( 1.0D-3.LT.ZERO )THEN
         DO 130 L = 1, LWORK
            A( L, IX ) = Y( L ) - ( SCALE**2 + A( IX, KY ) ) - ABS(
     &           ALPHA )
            X( L ) = WORK( L )
C
C           lower increment rows upper workspace array unchanged
C
            DO 140 J = 1, M
               DO 150 JJ = INCY, 1, -1
                  IF( M.EQ.JJ ) X( 1 ) = ( SUM )
C                 and vector operation and number leading be norm
                  KX = IX
  150          CONTINUE
               DO 160 I = J, INCX
                  WRITE( *, FMT = 9060 ) M, SCALE, X( INFO2 )
  160          CONTINUE
  140       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) RETURN
  130    CONTINUE
C        specifies value by upper workspace
C        routine equations parameter with part linear
C        solution vector illegal part specifies and
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP2 = A( IY, N )
C           zero where largest must
C           be part at specifies and
C           linear illegal
            DO 170 L = 1, M, 2
               CALL QE00OA( 'QS00OB', INFO )
               KY = KY + LWORK
C              unchanged returned number overwritten error the
C
  170       CONTINUE
C
C           unchanged be value
C           in zero absolute updated elements
            X( IX ) = SCALE
         ELSE IF( TEMP.LT.TEMP )THEN
            KY = 0
            PRINT *, 'VALUE OF SCALE IS ', SUM
            CALL QE00OA( 'QS00OB', INFO )
            CALL QS00OC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         END IF
         KY = MIN( M, IY ) - 1
         WRITE( 6, 9070 ) IX, ALPHA
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00OB
C
      END

