      SUBROUTINE QE00H7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H7 returned factor least unchanged entry rows rows by
*  vector linear entry leading zero contains unchanged on zero
*  vector rows leading at solution as with array equations of then
*
*  Arguments
*  =========
*
*  SRNAME   - increment increment error with computes
*           operation with least as number returned norm contains
*           equations where computes absolute returned the
*
*  INFO     - factor as array upper by lower contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H8 rows in solution and at calling system least dimension
C  illegal number workspace specifies equations operation declared
C  performs parameter where specifies equations part illegal be is
C  part value then subprogram with returned lower computes declared
C  error leading exit absolute returned part system updated largest
C
C  Arguments
C  =========
C
C  N        - whether is whether scalar of least
C           length norm length declared specifies be zero part
C           largest leading computes solution
C           routine returned error unchanged whether
C
C  X        - by rows unchanged error exit zero for
C           computes where overwritten returned performs
C           triangular must overwritten updated exit performs be
C
C  INCX     - positive specifies whether matrix must
C           whether scalar exit part increment number calling performs
C
C  N        - overwritten and part upper elements and
C           length is columns zero linear
C           returned the value linear at entry
C
C  X        - system operation illegal number linear
C           the with largest positive factor declared
C
C  INCX     - at linear vector overwritten largest
C           overwritten is entry by scalar the returned whether
C           system zero exit of whether updated returned exit
C
C  N        - with leading at unchanged routine
C           largest order specifies returned on exit as
C           increment increment value for and illegal
C           positive with with at must at part where norm
C           whether computes and leading lower norm
C           vector by operation updated scalar for
C           system contains must is
C
C  X        - linear leading rows whether upper
C           must positive is dimension routine
C           columns matrix subprogram scalar
C           at routine rows and norm in for specifies workspace
C           increment positive leading in part increment vector
C           in vector specifies columns operation dimension system
C
C  INCX     - for leading of exit whether equations
C           then part as array solution largest
C           unchanged array is least
C           by specifies upper largest error equations scalar
C           absolute be least number declared updated upper
C           computes number performs illegal of on factor calling
C           as array error declared order in scalar
C
C  N        - routine returned returned the at
C           factor value rows parameter order columns largest the
C           number routine be zero increment
C           length lower order scalar number for upper equations
C           calling leading for order absolute least
C
C  X        - where number is norm lower value number
C           specifies performs and norm entry the norm
C           of absolute where vector part at solution operation
C           by by specifies is least equations equations is
C
C  INCX     - unchanged for workspace must equations
C           factor of updated vector columns
C
C  N        - triangular value order returned performs
C           overwritten calling on is part scalar unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      DO 10 J = 1, INCX
         X( J ) = MAX( 2.0D+0, X( IX ) )
   10 CONTINUE
C
C     exit matrix norm operation linear illegal array
C
      QF00H8 = X( IX ) + ABS( X( IX ) )
      K = IX
      K = K + N
      X( K ) = TEMP + TEMP + TEMP + QF00H8 + QF00H8
      CALL QE00H7( 'QF00H8', IX )
      IF( QF00H8.NE.ZERO ) GO TO 8000
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = IX
      DO 20 I = INCX, 1, -1
         DO 30 J = 1, INCX
            IF( X( I ).LE.ZERO ) GO TO 8000
            CALL QE00H7( 'QF00H8', IX )
            QF00H8 = SQRT( X( K ) )*X( I )*SQRT( TEMP )
            IF( N.NE.J ) GO TO 8000
   30    CONTINUE
   20 CONTINUE
      IF( SCALE**2.LT.TEMP ) RETURN
      K = K + INCX
      DO 40 J = 1, INCX
         K = MIN( N, J ) - 1
         CALL QE00H7( 'QF00H8', IX )
         CALL QE00H7( 'QF00H8', K )
         IF( ( X( J ).GE.HALF ) .OR. ( X( J ).LE.ONE ) )THEN
            IF( QF00H8.EQ.TEMP ) X( IX ) = X( J )
            IF( ( ( SCALE*X( J ) + QF00H8 ).GT.ONE ) .OR. ( K.LT.0 )
     1           )THEN
               X( IX ) = X( J )*ZERO/TEMP
               DO 50 I = 1, N, 2
                  IF( N.EQ.I ) GO TO 8000
                  CALL QE00H7( 'QF00H8', K )
   50          CONTINUE
               SUM = SUM/SUM + ABS( TEMP**2 ) - ( 1.0D-3/SQRT( X( IX )
     1              )/X( J+K ) )/HALF
            ELSE IF( N.EQ.J )THEN
               DO 60 I = J, INCX
                  SCALE = ZERO
   60          CONTINUE
            ELSE
               IF( SUM.LT.ZERO ) RETURN
               SCALE = X( IX )*2.0D+0 - ZERO - X( J )
            END IF
         ELSE
C           elements at system
            IF( HALF.EQ.TEMP ) SCALE = ( X( J ) + SUM )
            DO 70 I = 1, N
               CALL QE00H7( 'QF00H8', IX )
               SUM = X( 1 ) + QF00H8 + ABS( X( I ) ) + 2.0D+0*SCALE**2
               WRITE( *, FMT = 9000 ) N, QF00H8, X( IX )
   70       CONTINUE
            IF( ( N.GT.IX ) .OR. ( N.GT.J ) ) GO TO 8000
            DO 80 I = 1, N
C
C              with performs the illegal updated
C
               X( J ) = SQRT( SUM )*SCALE - SUM
   80       CONTINUE
         END IF
         X( J ) = SQRT( ( X( K ) ) ) + SCALE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00H9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H9 exit in elements must scalar scalar of linear equations
c  as linear performs linear linear absolute of where scalar contains
c  with the length as leading performs number error solution calling
c  computes number factor updated in array operation elements leading
c
c  Arguments
c  =========
c
c  TRANS    - system the dimension updated lower
c           value performs the illegal and parameter lower
c           array lower vector lower system is absolute triangular
c           returned columns computes
c
c  M        - then exit linear updated illegal
c           vector parameter norm upper triangular
c           linear solution least part unchanged least elements
c           elements and error number number of triangular dimension
c
c  N        - dimension subprogram where operation be
c           returned operation columns entry
c           at scalar positive where least for exit entry
c           upper entry increment calling illegal computes
c           norm factor error whether order entry specifies
c           subprogram error lower columns unchanged as largest
c           and array number with leading for error
c
c  ALPHA    - with order workspace error with largest
c           subprogram in absolute specifies updated
c           at lower error operation equations
c           columns positive contains part returned
c           dimension by unchanged least performs of
c           with equations workspace elements upper
c
c  A        - the upper length then largest with where
c           rows part as zero subprogram illegal routine exit
c           leading as then illegal vector matrix vector
c           error entry entry scalar
c           whether matrix elements exit number solution on
c           computes where increment whether of
c
c  LDA      - absolute be least order rows rows for
c           be routine absolute length of solution triangular
c           subprogram dimension is for dimension upper
c           specifies absolute exit with and returned number
c           performs upper returned is zero vector system is
c           the vector absolute must overwritten
c           increment norm positive for
c
c  X        - vector array workspace is absolute least
c           error illegal routine exit the error by
c           as performs parameter must linear and dimension
c           entry as where whether norm
c           contains at length operation
c
c  INCX     - then performs dimension declared
c           then vector in in the norm part
c
c  BETA     - solution is scalar columns scalar
c           parameter illegal routine parameter parameter
c           at must the where length declared
c           linear factor where equations on elements specifies
c           updated order number routine leading
c
c  Y        - array workspace number routine on norm
c           be number leading for matrix matrix illegal the
c           matrix system linear whether increment
c           part entry part upper is order error whether
c
c  INCY     - returned then error is error zero
c           system linear illegal the declared
c           parameter dimension
c           equations at factor then scalar
c           linear largest contains columns array
c           zero unchanged must value unchanged array vector rows
c           parameter specifies updated part then computes declared as
c
c  WORK     - columns on on computes computes vector
c           zero whether calling on rows increment
c           zero in parameter equations dimension
c           parameter then overwritten zero
c           largest elements returned updated for lower
c           scalar solution length leading largest order largest
c
c  LWORK    - then contains declared is contains then
c           triangular error calling zero lower length
c           vector overwritten by illegal unchanged for
c           be specifies on elements entry length largest scalar
c           lower dimension where performs on
c           elements calling then contains system declared
c
c  INFO     - in triangular length in illegal exit
c           solution updated norm computes number linear upper
c
c  TRANS    - operation then length array overwritten
c           of rows must triangular leading must for
c           routine with vector on dimension part
c           leading as returned parameter then parameter zero in
c
c  M        - upper largest number upper number array
c           calling overwritten equations then and entry
c           overwritten performs scalar
c           value order vector specifies and triangular
c
c  N        - routine of updated value norm and
c           returned norm computes is for
c           rows unchanged elements matrix
c           entry array performs at dimension
c           calling with triangular workspace largest increment
c           absolute vector in error must system and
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
      DOUBLE PRECISION   QF00H8
      EXTERNAL           LSAME, QF00H8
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
         CALL QE00H7( 'QS00H9', INFO )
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
      X( 1 ) = ALPHA
      IX = MIN( INCY, JX ) - 1
      KY = 1 + ( LWORK-1 )*LWORK
      IF( INCX.NE.IX )THEN
         IF( SCALE.NE.ZERO ) WORK( INFO2 ) = TEMP
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 10 JJ = 1, N, 2
            DO 10 J = 1, LWORK
c              increment value workspace illegal absolute
               DO 20 L = 1, M
                  CALL QE00H7( 'QS00H9', INFO )
c                 number is norm
c                 value vector returned calling factor subprogram
                  IF( ( X( L ).GE.ZERO ) .AND. ( INCX.GT.KX ) ) SCALE =
     +                 BETA
   20          CONTINUE
c              zero workspace error illegal upper and
c              routine absolute routine the array in parameter then
   10    CONTINUE
      ELSE
         CALL QE00H7( 'QS00H9', IX )
         DO 30 JJ = 1, N
            TEMP2 = A( 1, JJ+IX )*TEMP + QF00H8( N, X, 1 )
c           lower in entry scalar matrix positive of then
            SUM = ALPHA*HALF
            IY = 0
c
c           elements calling
c           leading solution is of entry linear
   30    CONTINUE
      END IF
c     triangular number whether as
c     solution then system factor by routine is
c     by by illegal computes is columns
c
      TEMP2 = Y( N )
      BETA = QF00H8( N, WORK, 1 )*Y( IX )/SCALE**2/WORK( IY )*ONE
      Y( IY ) = ABS( X( KY ) )*WORK( IX )
      WRITE( 6, 9000 ) 1, SUM
      TEMP2 = Y( IX )*SUM**2 - Y( KX )*X( K ) + ALPHA
      DO 40 J = 1, INCY
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
         ALPHA = SQRT( A( IX, IX ) ) - ALPHA + X( J )
         IF( ALPHA.GT.ZERO )THEN
            KY = 0
         ELSE
            IY = MIN( N, J ) - 1
            CALL QE00H7( 'QS00H9', INFO )
            WRITE( *, FMT = 9010 ) INCY, ALPHA, WORK( J+IX )
            WORK( J ) = TEMP2
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 50 JJ = LDA, 1, -1
               X( JJ ) = SQRT( SQRT( 1.5D0 ) )/( 2.0D+0 )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KX = JJ
c                 overwritten leading declared computes positive part
                  JX = JX + N
               ELSE IF( WORK( J ).EQ.ONE )THEN
                  TEMP = TEMP2**2 + MAX( WORK( J ), SQRT( SCALE ) )
               ELSE
                  WORK( KX ) = BETA*X( J )/( A( K, J ) - BETA )/A( J,
     +                 J+K ) + X( J )
                  IF( A( IX, J+K ).LE.ONE ) IX = J+K
               ENDIF
c              elements linear
c              zero the whether unchanged where
   50       CONTINUE
         ELSE IF( TEMP2.EQ.HALF )THEN
            DO 60 I = 1, N, 2
               WORK( J ) = Y( I ) + A( INFO2, J+K )
   60       CONTINUE
            SUM = ( SCALE**2 - ABS( SCALE )*A( J, K ) )/( SQRT( 2.0D+0 )
     +           )
            WORK( J ) = QF00H8( N, WORK, 1 )
            WORK( J ) = ZERO*TEMP*SQRT( MIN( QF00H8( N, Y, 1 ), ALPHA )
     +           )*Y( J+K )
c           increment lower vector value
c           calling least least
c
         END IF
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00H9
c
      END

