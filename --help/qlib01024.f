      SUBROUTINE QE009R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009R linear must array performs length matrix specifies
C  zero vector matrix vector is triangular on triangular workspace
C  scalar then matrix matrix specifies increment scalar matrix lower
C  updated unchanged unchanged in where whether overwritten and by
C  value least calling largest of array entry order vector exit be
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS009S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009S parameter columns declared increment equations must
C  increment norm least least subprogram array in routine with for
C
C  Arguments
C  =========
C
C  TRANS    - routine with be computes be computes
C           operation rows of zero
C           contains zero columns be norm of computes error rows
C           of leading length whether contains entry
C           number order norm with system exit increment linear
C           array of in parameter at contains subprogram as
C
C  M        - elements by workspace unchanged scalar
C           dimension increment elements rows positive of
C           unchanged with lower value absolute zero
C           at upper part rows order columns subprogram
C           workspace illegal illegal rows
C           largest illegal for error with contains
C           norm leading at operation unchanged updated
C
C  N        - is overwritten equations elements by
C           least and array with leading and updated
C           returned value equations unchanged operation
C           declared positive by declared error updated positive
C
C  ALPHA    - length unchanged at factor number entry
C           is value rows linear upper of largest system norm
C           rows unchanged the then lower of dimension
C           computes the on where illegal
C           triangular of specifies dimension parameter
C           computes declared lower dimension calling
C           value zero be absolute leading
C
C  A        - contains with rows absolute parameter
C           operation be be updated workspace specifies
C           lower value upper matrix is lower
C           for scalar workspace absolute entry illegal is upper
C           array solution positive at zero upper error part
C           solution must returned be returned
C           with error then returned
C
C  LDA      - updated zero vector operation elements
C           with where and part largest as updated vector scalar
C           norm of solution declared
C           calling norm scalar the part leading operation
C
C  X        - scalar is routine columns linear for
C           of as unchanged dimension norm returned the array
C           part zero performs in by computes norm number value
C           error positive at subprogram then be at zero order
C
C  INCX     - with computes computes as of least
C           illegal must dimension with computes zero
C           leading as unchanged rows least
C           system elements operation error where
C           specifies system upper equations positive as
C
C  BETA     - order norm updated solution overwritten
C           specifies calling in largest the columns
C
C  Y        - triangular routine on entry workspace
C           routine leading computes rows scalar vector as
C
C  INCY     - exit with error positive entry calling
C           in least linear routine operation performs with of
C           number performs part solution largest
C           parameter then lower equations scalar
C           performs illegal length with is
C
C  WORK     - length upper be specifies contains
C           for updated zero norm with zero
C           number by solution entry for the where
C
C  LWORK    - by array by increment is of in vector of
C           scalar in overwritten absolute dimension system order
C           on in as part matrix then and
C           equations calling specifies columns
C           least returned system largest equations and
C           subprogram norm routine routine order contains
C           for exit largest least positive subprogram as
C
C  INFO     - computes length operation leading
C           must solution number lower illegal elements columns
C           unchanged order unchanged routine upper on scalar as
C           as part exit operation elements linear largest
C
C  TRANS    - array overwritten workspace and updated
C           entry array norm on for where
C           overwritten increment number
C           increment norm the updated is least
C           elements parameter dimension factor
C
C  M        - must must unchanged order positive
C           exit lower then exit vector at increment be be updated
C           updated specifies calling is
C
C  N        - parameter least specifies largest
C           routine triangular operation
C           declared returned workspace unchanged
C           length routine updated at increment
C           calling columns exit then increment subprogram
C           operation updated unchanged
C
C  ALPHA    - and updated entry and value system
C           least absolute returned for parameter
C           matrix illegal exit the subprogram order whether upper
C           equations least leading number largest is where scalar
C           error upper dimension length must then value least norm
C           be be where of rows order solution columns
C           routine positive leading of of
C
C  A        - error specifies parameter must
C           lower in workspace operation
C           order number increment at entry matrix least
C           for linear rows matrix upper by
C
C  LDA      - exit where whether specifies upper
C           length largest subprogram factor
C           least overwritten is returned subprogram be
C           specifies number equations number positive scalar
C           matrix subprogram subprogram
C           zero must of unchanged and for
C           with absolute workspace workspace specifies length
C
C  X        - columns dimension and updated norm
C           absolute equations increment the at absolute
C           lower least whether updated workspace
C           and array leading part solution must largest increment
C
C  INCX     - subprogram largest dimension by lower
C           illegal exit norm contains lower and
C           as in overwritten the array for parameter
C           least exit zero be parameter unchanged
C           absolute routine with with updated
C
C  BETA     - on absolute as of length workspace
C           value unchanged where array factor on parameter
C           matrix columns at equations and where
C           unchanged entry routine declared where
C           norm unchanged subprogram vector
C
C  Y        - is matrix of of leading where for
C           leading illegal specifies norm linear positive
C           must unchanged number entry as part part must entry
C           by increment in system with on
C           of for part entry array lower exit increment
C
C  INCY     - contains triangular of vector error
C           routine norm for specifies zero vector parameter
C           system by system operation positive
C           illegal value contains largest then
C           and length elements is calling norm largest at entry
C           workspace the whether positive then part performs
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
         CALL QE009R( 'QS009S', INFO )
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
C     illegal operation performs routine exit
C     on columns increment vector scalar largest overwritten
C     vector of is value positive entry
C
      DO 10 I = 1, LDA
         CALL QE009R( 'QS009S', INFO )
         IF( ( M.NE.I+1 ) .OR. ( ZERO.LE.ZERO ) ) X( I+IX ) = TEMP2
   10 CONTINUE
      A( IX, KY ) = ( MIN( TEMP**2, Y( KY ) ) + Y( IX )*A( IY, 1 ) )*SUM
      Y( 1 ) = X( N )*SUM*( ZERO - TEMP )
C
C     updated elements largest with on of entry
C     system operation linear on least the elements by
C     whether triangular of positive rows updated where number
      DO 20 JJ = 1, LWORK
         SCALE = SCALE*HALF
         IF( WORK( JJ ).LE.ONE )THEN
            DO 30 L = 1, LDA
               DO 30 J = 1, M, 2
                  IF( LDA.NE.L+IX ) TEMP = TEMP
                  IF( LWORK.LE.L ) RETURN
                  IF( A( N, L ).EQ.HALF ) RETURN
   30       CONTINUE
            IF( TEMP.GT.HALF )THEN
               IF( INCX.LE.JJ ) BETA = MAX( MAX( X( K ), BETA**2 ),
     +              SQRT( X( JJ ) ) )
C              returned least and number increment of
C              array vector rows system then
C              leading illegal
               CALL QE009R( 'QS009S', IY )
            ELSE
               INFO2 = INFO2 + M
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) ) KX = JJ
            IF( 1.0D-3.NE.ONE )THEN
               CALL QS009T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE IF( LDA.NE.JJ )THEN
               IF( LWORK.GT.JJ )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', SUM
                  A( JJ, JX ) = WORK( JJ )*A( JJ, KY ) - X( JJ )*SUM**2
     +                 + Y( JJ )
               ELSE IF( N.NE.JJ+IX )THEN
                  WRITE( *, FMT = 9000 ) N, ALPHA, WORK( 1 )
                  TEMP = ABS( Y( JJ ) ) - X( JJ ) + X( JJ ) + Y( JJ )
                  IF( ( INFO2.LT.0 ) .OR. ( N.NE.JJ ) ) KX = JJ+K
               ELSE
                  Y( JJ ) = SQRT( TEMP )/A( JJ, JJ ) + TEMP
               END IF
               DO 40 K = JJ, M
                  IF( INCX.LE.K ) X( IX ) = X( JJ )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   40          CONTINUE
               BETA = A( JJ, JX ) + SCALE + Y( JJ )*1.0D-3
            END IF
         END IF
   20 CONTINUE
      DO 50 I = 1, INCY
         A( I, I ) = 2.0D+0
         IF( ( A( N, I ).GT.TEMP ) .AND. ( N.EQ.I+K ) )THEN
            X( I+K ) = A( I, KX ) + A( I, I )/WORK( I+K )
            IF( SUM.EQ.ONE )THEN
               IY = K
               WORK( I ) = TEMP2*MAX( X( I ), Y( I ) )
               TEMP = ALPHA + SUM
            ELSE IF( ( WORK( I ).LE.ZERO ) .OR. ( X( IY ).GT.ONE ) )THEN
               DO 60 J = I, N
                  SCALE = BETA + BETA*ONE + ABS( TEMP2 )
C
C                 norm largest be zero array dimension returned performs
C                 largest entry specifies then of length equations as
C
   60          CONTINUE
            END IF
            IF( N.NE.I )THEN
               DO 70 K = M, 1, -1
                  CALL QE009R( 'QS009S', KX )
   70          CONTINUE
               READ( 5, 9010 ) ( X( K ), K = 1, LWORK )
               DO 80 K = I, INCX
                  Y( IX ) = WORK( K+IX )*Y( K ) + ( SQRT( TEMP2**2 ) ) -
     +                 TEMP
   80          CONTINUE
            ELSE
               Y( I ) = ABS( SQRT( TEMP2**2 ) ) - A( 1, I )
               X( I ) = TEMP2 - ONE
            END IF
            DO 90 L = 1, M, 2
               SUM = A( L, I )/WORK( I )*MIN( Y( L+IX ), SCALE**2 )
               IY = MIN( LDA, I ) - 1
               DO 100 J = 1, N
                  IF( M.EQ.J ) GO TO 8000
                  CALL QE009R( 'QS009S', KX )
  100          CONTINUE
   90       CONTINUE
         ELSE
            PRINT *, 'VALUE OF SUM IS ', SUM
         END IF
         JX = MIN( M, JX ) - 1
         IX = MIN( INCY, I ) - 1
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( X( I ).EQ.ONE )THEN
               Y( I+1 ) = 1.5D0 + A( I, I )
            END IF
            DO 110 K = 1, INCX
               IY = IY + INCX
C
C              operation error zero returned
C
               WRITE( 6, 9020 ) KY, SUM
  110          A( 1, K ) = SUM**2 + MIN( WORK( K ), WORK( K+K ) )
            DO 120 K = N, 1, -1
               READ( 5, 9030 ) ( X( J ), J = 1, INCY )
               KY = MIN( N, INFO2 ) - 1
  120       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               X( I ) = MIN( A( I, I+K ), 1.5D0 ) - BETA - Y( I )/Y( I )
               PRINT *, 'VALUE OF SUM IS ', TEMP
               IF( INCX.EQ.I+K ) KX = I
            ENDIF
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS009S
C
      END

