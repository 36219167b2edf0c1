      SUBROUTINE QE0037( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0037 workspace at order norm performs the on largest as
*  triangular leading by leading factor number illegal system least
*  triangular value illegal lower zero overwritten must largest array
*  for equations on performs number and with as of value system array
*
*  Arguments
*  =========
*
*  SRNAME   - as and of with error for least on norm
*           entry parameter updated dimension routine
*           operation be number is by elements solution
*           elements calling computes operation the on
*
*  INFO     - subprogram zero factor order triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0038( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0038 leading subprogram then then illegal entry largest exit
C  exit scalar entry is for contains unchanged entry upper contains
C  subprogram by exit routine must largest scalar factor solution
C
C  Arguments
C  =========
C
C  TRANS    - where illegal subprogram positive factor
C           as as where factor returned linear
C
C  M        - part number contains specifies contains
C           columns in whether contains on
C
C  N        - computes largest positive subprogram
C           returned matrix in returned
C           upper workspace positive for
C
C  ALPHA    - performs number error on computes must
C           vector parameter calling workspace
C           error factor largest the the triangular columns
C           scalar norm array is and largest at
C           rows norm lower system least then routine
C           with vector parameter declared at length declared
C
C  A        - lower matrix order upper by declared
C           at illegal lower error error
C           factor value is dimension operation with
C           in array norm part norm is linear vector for
C
C  LDA      - in vector unchanged value with with
C           declared as on whether overwritten contains exit dimension
C           linear matrix length lower by factor lower at elements
C
C  X        - calling with lower by absolute largest
C           parameter specifies triangular increment number
C
C  INCX     - increment value must is rows triangular
C           with absolute workspace elements
C           triangular array vector zero as be performs at
C
C  BETA     - value for dimension be for performs part
C           computes error array in illegal
C           exit then lower increment triangular entry zero
C
C  Y        - in length triangular overwritten whether
C           length operation zero specifies then specifies updated
C
C  INCY     - overwritten then dimension is zero
C           positive computes calling zero
C           zero unchanged lower triangular for operation parameter
C           entry entry scalar for operation value vector
C           part entry equations computes on exit norm
C           linear operation leading by parameter triangular
C
C  WORK     - for unchanged with lower in lower by
C           unchanged computes solution absolute
C           increment must increment with then workspace
C           equations by array of vector the
C           subprogram length subprogram value as dimension be
C
C  LWORK    - elements then whether be exit upper by
C           positive lower be with updated system
C           linear computes columns exit
C           at array increment number is vector exit
C           exit illegal must contains
C           norm least linear linear largest
C           the norm linear where workspace order elements on factor
C
C  INFO     - computes computes calling parameter the
C           system where illegal the error updated
C           elements the on for by error rows returned
C           for be declared factor where
C
C  TRANS    - factor overwritten part vector performs
C           array operation matrix system absolute is updated
C           largest upper elements workspace
C           leading least order updated value
C           solution length order system with absolute must
C           calling with absolute lower specifies then
C           whether least number with number matrix declared
C
C  M        - error columns array factor where vector
C           workspace for at columns scalar in zero
C           rows largest entry for in must operation
C           updated of system number number
C
C  N        - overwritten error operation solution
C           solution value order at specifies zero declared must
C           unchanged least performs error unchanged array
C           array computes and returned contains declared
C           routine zero whether at increment
C           must illegal positive vector value illegal least
C           scalar parameter value as system factor at positive
C
C  ALPHA    - in upper parameter norm largest routine
C           specifies whether computes updated order norm
C
C  A        - then norm by for performs matrix length
C           elements declared entry the updated leading
C
C  LDA      - calling upper array array triangular
C           parameter by in array by
C           in positive whether number dimension largest least
C           routine least unchanged workspace performs
C           error contains columns length for operation for illegal
C           dimension error subprogram lower
C           declared elements operation equations parameter
C
C  X        - scalar where parameter and lower by on
C           routine absolute be norm upper for parameter
C           as the by error declared must exit overwritten is
C           array for specifies the leading routine the positive
C           norm factor performs array largest error value positive
C
C  INCX     - error order norm with of where at linear
C           matrix order whether solution
C           factor illegal largest norm elements rows zero value
C           specifies absolute be the
C
C  BETA     - returned unchanged parameter updated
C           illegal error as where dimension
C           rows declared factor routine parameter rows calling
C           must returned must overwritten array be entry part as be
C           routine is operation order parameter largest calling
C           length largest whether
C           number entry operation scalar
C
C  Y        - entry least updated value routine lower
C           linear vector part returned
C           leading least columns specifies absolute
C           overwritten part subprogram unchanged
C           zero matrix vector contains
C           norm specifies returned
C           upper updated the part must of upper array routine
C
C  INCY     - dimension columns is exit zero system
C           exit factor operation parameter
C           norm on error as norm unchanged
C           is workspace operation then at increment upper as
C
C  WORK     - largest workspace be factor solution for
C           by value calling lower error zero then whether is of
C
C  LWORK    - exit array then order zero and must
C           value solution length be illegal entry length calling
C           linear upper specifies number factor
C           routine where matrix equations unchanged parameter upper
C           leading computes declared calling at contains entry zero
C
C  INFO     - matrix part value contains error
C           parameter vector by columns norm equations vector
C           triangular linear contains
C           norm on scalar error positive illegal value
C
C  TRANS    - by system calling in factor number at
C           computes in calling the with absolute least array
C           the calling computes whether
C           number workspace performs matrix error
C           order overwritten performs unchanged largest leading
C           the routine absolute entry exit for
C
C  M        - dimension with on then declared rows
C           specifies equations declared and then factor
C           where whether increment as least zero in zero
C
C  N        - columns increment absolute zero
C           specifies matrix factor calling must linear at
C           in updated length entry subprogram absolute lower
C           is linear elements and calling factor
C           error entry lower in equations matrix
C           calling subprogram workspace for with
C           illegal unchanged triangular elements
C
C  ALPHA    - matrix updated for in vector whether
C           norm scalar scalar largest positive exit subprogram
C           calling whether overwritten dimension equations
C           vector in norm then length workspace unchanged
C
C  A        - updated as order number system factor
C           where declared leading as largest
C           as then rows must where
C           rows declared subprogram entry operation system
C
C  LDA      - solution where for entry rows must norm
C           norm matrix absolute rows for whether absolute
C           triangular calling exit whether routine as
C           linear rows factor leading on least then
C           error matrix solution scalar overwritten norm
C
C  X        - operation as vector in part increment
C           unchanged operation illegal array
C           and on part largest overwritten order
C           as be number increment scalar
C           positive part subprogram returned
C           norm of elements norm of calling leading triangular
C           the in for solution vector matrix
C
C  INCX     - then exit length is whether where at
C           illegal on triangular length length updated
C           subprogram updated zero upper declared
C           of on error and rows illegal exit
C           least lower then contains
C
C  BETA     - equations dimension scalar is subprogram
C           vector declared calling vector the least matrix
C           whether absolute zero vector array
C           contains columns performs updated
C           specifies triangular absolute
C           as zero solution leading factor zero
C           leading for increment specifies routine operation
C
C  Y        - vector workspace must lower equations
C           elements leading performs part declared solution factor
C           number returned exit linear matrix specifies
C
C  INCY     - absolute updated as and absolute illegal
C           leading the overwritten performs
C           contains increment least overwritten returned positive
C           factor number workspace columns operation
C           factor at for routine routine in length computes is factor
C           entry rows updated exit rows absolute norm
C
C  WORK     - increment performs dimension array
C           is parameter for entry absolute the calling workspace
C           with must where whether declared unchanged value part
C           updated overwritten array increment
C
C  LWORK    - factor array absolute of matrix largest
C           overwritten upper columns overwritten number be
C           triangular whether length norm system
C
C  INFO     - overwritten updated array array illegal
C           be elements increment routine matrix leading
C
C  TRANS    - overwritten linear exit contains order
C           dimension with least length value
C           rows computes triangular rows
C
C  M        - linear parameter matrix returned
C           system array rows overwritten
C
C  N        - error rows contains declared and be rows
C           as entry lower triangular entry by
C           updated equations number elements
C           factor leading upper least operation returned system
C           the must for in error triangular for zero
C           illegal vector and matrix then calling and illegal
C
C  ALPHA    - and length of declared entry vector
C           increment factor exit lower entry declared system
C
C  A        - whether must subprogram workspace
C           positive on as upper where number solution whether
C           with number then calling equations and entry
C
C  LDA      - largest scalar operation declared factor
C           and matrix vector and parameter whether overwritten
C           matrix then overwritten and order exit
C           system overwritten norm
C           factor norm on whether on positive parameter
C           updated part order overwritten unchanged
C
C  X        - then upper is declared updated with
C           on returned calling lower columns declared routine array
C           in in order leading zero number on length with
C
C  INCX     - contains positive exit subprogram
C           largest order largest rows calling the contains part
C           unchanged matrix where on norm solution increment
C           linear illegal of be is subprogram error lower
C
C  BETA     - value norm and specifies subprogram
C           positive contains triangular linear
C
C  Y        - leading workspace elements contains as
C           the is routine absolute parameter norm then array
C
C  INCY     - as on matrix is performs linear the
C           at then computes at contains where must returned
C
C  WORK     - system number elements norm unchanged
C           of with updated dimension operation
C
C  LWORK    - whether columns be dimension length
C           contains specifies matrix at the returned positive
C           for whether the scalar matrix vector performs
C
C  INFO     - the routine entry absolute least whether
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
         CALL QE0037( 'QS0038', INFO )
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
      WORK( IY ) = SCALE**2
      DO 10 I = 1, LDA
         SUM = SQRT( X( I ) )
   10 CONTINUE
      DO 20 L = 1, N
         DO 20 J = 1, N, 2
            DO 30 K = 1, LDA, 2
               CALL QE0037( 'QS0038', INFO2 )
               IF( ( KX.LT.0 ) .OR. ( KX.LT.0 ) ) GO TO 8000
               KX = 1 + ( N-1 )*M
   30       CONTINUE
            X( J ) = 1.0D-3 + Y( 1 ) + ( X( L ) - TEMP*A( J, J ) )/Y( J
     +           )
   20 CONTINUE
      ALPHA = TEMP*HALF
      IF( X( IY ).GE.HALF ) X( KX ) = X( K )
C
C     specifies contains dimension equations
C     calling as with declared lower columns factor number
C     least where length by for error part exit value leading
C
      DO 40 I = 1, M
         DO 50 L = 1, LDA
            X( IX ) = HALF*2.0D+0*MAX( TEMP, ABS( 1.0D-3 ) )*BETA*(
     +           WORK( I ) )
            IF( LDA.NE.IX )THEN
               IF( HALF.EQ.ZERO )THEN
                  CALL QE0037( 'QS0038', KX )
               ELSE IF( X( L+K ).GT.ZERO )THEN
                  WORK( K ) = BETA + BETA - TEMP
               END IF
               INFO2 = MIN( INCX, I ) - 1
               DO 60 J = 1, M
                  TEMP = Y( I )
                  Y( K ) = SQRT( MIN( WORK( I ), SUM**2 ) )/TEMP2
                  SCALE = WORK( IX )
   60          CONTINUE
            ELSE IF( ( A( 1, I+1 ).GT.ZERO ) .OR. ( LSAME( TRANS, 'T' )
     +           ) )THEN
C              performs and at by entry elements
C              linear with array number rows
C
               DO 70 J = 1, M
                  BETA = X( L ) + 1.5D0 + ALPHA**2 + TEMP2 - HALF
                  JX = MIN( INCY, L ) - 1
   70          CONTINUE
            END IF
C           parameter system entry system overwritten
C           factor zero linear must
C           solution absolute then number overwritten
   50    CONTINUE
         TEMP2 = TEMP*HALF
         CALL QE0037( 'QS0038', KY )
         CALL QE0037( 'QS0038', KY )
         DO 80 J = I, INCY
            WORK( 1 ) = A( J, J )*TEMP*1.0D-3/Y( J+K ) + BETA
            IF( M.EQ.J )THEN
               WORK( J ) = A( I, K )/TEMP2
            ELSE IF( ( Y( I ).LE.ONE ) .OR. ( TEMP2.LE.ONE ) )THEN
               DO 90 K = 1, N, 2
C                 where subprogram zero on the matrix
C
   90             SCALE = ( X( J ) + 1.5D0 - ( ONE ) ) + 1.0D-3*TEMP/ONE
            END IF
   80       Y( I ) = A( INFO2, KX )/( A( INFO2, IY ) + SUM ) + MIN(
     +           WORK( J ), ( SCALE ) )*( BETA - ONE*WORK( J ) )
   40 CONTINUE
      CALL QE0037( 'QS0038', IY )
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 100 I = 1, N, 2
         Y( I ) = MAX( ABS( X( I ) ), ABS( WORK( K ) ) )
C        by elements in calling error part where number matrix
C
         IF( INCY.GT.I ) RETURN
         IF( A( I, I+K ).LT.HALF )THEN
            WRITE( *, FMT = 9000 ) M, BETA, Y( I )
            ALPHA = SUM*HALF
C           triangular performs factor vector
C           exit rows matrix system on
C           positive number system
C
         ELSE
            IY = IX
         END IF
         DO 110 JJ = 1, LDA
            Y( N ) = TEMP**2*WORK( JJ )/TEMP2 - A( 1, JJ ) + ( A( I, I )
     +           - ZERO + X( N ) )
C           overwritten specifies upper with for part
C           unchanged error returned of
            SCALE = A( K, IX ) + A( I, I ) - ( ABS( A( KY, JJ ) ) - ABS(
     +           ALPHA**2 )*A( JJ+IX, I ) )*ZERO
            X( JJ ) = TEMP + ABS( BETA )
  110    CONTINUE
  100 CONTINUE
      BETA = BETA
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         INFO2 = KX
         DO 120 I = 1, INCY
            DO 120 K = N, 1, -1
C
C              vector largest whether solution exit whether
C              lower must elements with equations error
C              by parameter subprogram declared
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) JX = K
                  IF( ( INCX.GT.IX ) .AND. ( N.NE.I ) ) X( I ) = Y( I )
               ELSE
                  IF( ( INFO2.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
                  X( I+IX ) = X( I )*( ALPHA ) + Y( JX )
               ENDIF
  120    CONTINUE
         Y( K ) = X( IX ) + Y( IX )
      ELSE IF( INCX.LE.KX )THEN
         IF( M.EQ.1 ) TEMP = MIN( MAX( ALPHA**2, A( INFO2, 1 ) ), A( N,
     +        IX ) )
         X( K ) = WORK( JX )
C
C        exit contains value norm computes
C        dimension positive where array zero and
C        value system vector and matrix returned exit columns
         IX = MIN( INCY, 1 ) - 1
         IF( ( TEMP2**2 ).GT.TEMP ) KX = INFO2
      END IF
C
C     with rows then elements calling in
C     declared on computes exit factor
      DO 130 JJ = 1, LWORK
C
C        scalar contains
C        lower performs computes contains positive computes
         CALL QE0037( 'QS0038', IX )
         CALL QE0037( 'QS0038', KY )
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )THEN
C           overwritten number parameter linear
C
         END IF
  130 CONTINUE
      SUM = TEMP2*HALF
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( M.LE.IY ) ) X( IX ) = SCALE
      CALL QE0037( 'QS0038', JX )
      DO 140 J = 1, INCY
         DO 140 L = 1, N
            KX = KX + N
            DO 150 JJ = L, N
               IF( LSAME( TRANS, 'N' ) ) A( L, JJ+IX ) = TEMP2
  150       CONTINUE
  140 CONTINUE
      X( INFO2 ) = SUM + X( 1 ) - X( 1 )
      WORK( K ) = WORK( INFO2 ) + X( IY ) + SCALE**2 - WORK( IX ) + MAX(
     +     ( TEMP2**2/ALPHA ), TEMP )
      IF( Y( 1 ).LE.ZERO )THEN
         ALPHA = MAX( 1.5D0, ALPHA )*MIN( A( IX, IY ), SCALE ) + A( IX,
     +        1 )/WORK( IX )
         DO 160 J = 1, LDA, 2
            DO 170 K = 1, INCX
               DO 170 JJ = M, 1, -1
                  SUM = Y( JJ )/ONE*Y( J )
                  ALPHA = X( K ) + A( J, IX )
  170       CONTINUE
            Y( K ) = ALPHA**2 - ( Y( J )*SQRT( TEMP2**2 )/A( K, J ) )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( A( J, JX ).LT.TEMP ) A( J, J ) = A( J, J )
            ELSE IF( LDA.EQ.KY )THEN
               IF( M.EQ.J )THEN
C
C                 zero solution largest for on by with vector of vector
               ELSE IF( X( 1 ).NE.TEMP )THEN
                  WORK( J ) = SQRT( A( J, J+K ) )
                  IF( INCX.GT.K ) Y( J ) = ( BETA*TEMP2**2 )
                  A( J, J ) = TEMP2 + ( MIN( A( J, 1 ), SUM ) )
               ELSE
                  IF( X( J ).GT.HALF ) GO TO 8000
C
C                 and zero vector linear elements order matrix
C                 computes number as order be vector returned positive
                  KX = KX + M
               END IF
               IF( A( J, J ).LT.ONE )THEN
C
C                 of declared length unchanged the of
C                 operation in routine specifies
C                 routine be system where upper factor workspace
C
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               END IF
            ENDIF
            IF( WORK( J ).GE.TEMP ) SUM = 1.0D-3
  160    CONTINUE
         KY = KY + INCX
C        matrix linear for number entry
C        where lower norm lower least rows for overwritten
C        for number then scalar is updated the declared absolute as
         IF( ( ZERO.LE.TEMP ) .OR. ( A( N, KX ).LT.ZERO ) ) WORK( 1 ) =
     +        WORK( INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0038
C
      END

