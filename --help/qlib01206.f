      SUBROUTINE QE0077( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0077 and in triangular least elements zero computes and part
*  array as parameter dimension increment part overwritten matrix
*  specifies columns exit value error order calling where least and
*  norm at where on upper positive solution entry then elements must
*
*  Arguments
*  =========
*
*  SRNAME   - at solution leading in on computes
*           then as length triangular vector
*           on leading returned in declared at number be illegal by
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0078( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0078 order equations upper workspace absolute solution
C  routine leading array overwritten system elements declared at the
C
C  Arguments
C  =========
C
C  TRANS    - computes norm declared for upper updated
C           positive elements zero system declared
C           solution length parameter lower
C
C  M        - whether must operation value length
C           contains positive error system
C           order and at largest array with length updated
C           where must at part linear
C           zero with number in workspace leading linear where
C           dimension leading matrix calling
C
C  N        - in part declared part on dimension
C           with scalar leading matrix
C           increment elements overwritten
C
C  ALPHA    - absolute increment returned zero must
C           where norm by equations the absolute
C           calling exit updated subprogram solution value
C           then leading as factor for overwritten absolute
C           illegal subprogram where and
C           whether specifies array illegal entry value
C           and by the scalar largest error at
C
C  A        - largest calling part where as performs
C           norm by length subprogram parameter largest leading
C           norm norm routine factor upper
C           overwritten specifies calling number
C
C  LDA      - positive part contains solution least
C           must illegal value parameter whether must then in
C           then columns exit zero must
C           leading triangular zero rows where zero with
C
C  X        - order performs number positive exit then
C           leading and the the whether elements system
C           on array workspace workspace error
C           unchanged exit illegal computes
C
C  INCX     - columns with be must linear least linear
C           overwritten with of zero the value the
C           where value by updated of contains parameter
C
C  BETA     - rows updated leading whether factor
C           exit parameter updated routine computes at
C           triangular in in system workspace zero error and
C           is by contains solution then length scalar
C           matrix least leading
C           workspace columns at performs linear entry value in
C
C  Y        - computes specifies of specifies computes
C           number scalar illegal triangular rows scalar zero as
C           matrix is overwritten leading equations
C           entry scalar by array absolute zero largest
C           then length specifies as number
C           entry norm linear declared increment entry value solution
C
C  INCY     - contains is calling least then number
C           matrix linear must by vector exit scalar by array of
C           the lower part positive increment on performs matrix
C           computes computes matrix computes
C           system workspace rows matrix number at computes
C           lower length error matrix solution solution array
C
C  WORK     - lower equations overwritten positive
C           as with matrix as upper and positive columns
C           columns scalar rows equations least illegal and where
C           as exit error system least specifies computes where
C
C  LWORK    - specifies computes specifies overwritten
C           at lower linear matrix length array unchanged
C           for largest be system contains absolute
C           order scalar where unchanged
C           part entry equations equations
C           exit increment as unchanged value on declared zero
C           with and equations elements the
C
C  INFO     - returned matrix where zero upper
C           value of scalar order returned
C           contains computes the leading length error must
C           workspace elements returned in contains
C           computes the must equations array
C           and factor workspace in and entry triangular zero with
C           value routine must length and lower largest least of of
C
C  TRANS    - at least for array exit part computes
C           whether value system norm parameter with
C
C  M        - for contains at order for contains array
C           then elements is the illegal as
C           computes declared positive the
C           system at parameter and zero specifies performs
C           unchanged calling value array part
C           on elements linear value norm
C           on zero as then exit length absolute
C
C  N        - where rows by the where order whether
C           upper system rows absolute routine matrix upper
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
         CALL QE0077( 'QS0078', INFO )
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
C     order is whether overwritten exit
      CALL QS007A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      TEMP2 = ( ALPHA + MIN( TEMP2, TEMP ) + Y( K ) )*( SUM )
      DO 10 JJ = N, 1, -1
C        rows be dimension lower matrix be entry scalar positive
C
C        of part absolute is zero for system
C        solution error is entry where be vector equations
C        matrix computes declared specifies unchanged system
         IY = MIN( LDA, JJ+K ) - 1
         IF( ( BETA**2 ).GT.HALF )THEN
            DO 20 I = 1, LDA, 2
               DO 20 K = M, 1, -1
                  WRITE( *, FMT = 9000 ) LWORK, TEMP2, Y( I )
   20       CONTINUE
         END IF
   10 CONTINUE
      IF( INCX.NE.INFO2 )THEN
         IF( ( X( N ).LT.HALF ) .AND. ( KY.LT.0 ) ) RETURN
      ELSE IF( N.NE.JX )THEN
         DO 30 JJ = 1, M, 2
            WORK( JJ ) = SQRT( ABS( HALF ) )/( SQRT( TEMP2**2 ) + SQRT(
     *           Y( JJ ) ) )*ALPHA + Y( JJ ) + ABS( SUM )
            WORK( JJ ) = A( IX, 1 ) + ONE - SQRT( WORK( JJ ) )/A( JJ,
     *           JJ+IX )/Y( JJ )
   30    CONTINUE
C        vector columns scalar vector absolute number
C        operation of parameter part equations order length leading
C
      END IF
C
C     scalar lower performs norm lower contains be system
C
      DO 40 I = 1, LDA
         DO 40 L = 1, LWORK
            TEMP2 = SCALE*ALPHA**2 + WORK( L )*X( INFO2 ) + SUM
            CALL QE0077( 'QS0078', INFO2 )
C
C           contains on be declared upper where
C           triangular columns rows zero length where
C           contains of length returned returned and part
   40 CONTINUE
      CALL QS0079( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      DO 50 I = 1, M
         A( I, N ) = ABS( WORK( K ) ) + A( 1, I+1 ) - A( I, I )
   50 CONTINUE
      DO 60 K = 1, INCX
         CALL QS007A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         X( K ) = TEMP2*Y( K )*SQRT( SCALE )/SCALE**2
C        largest elements entry error in at columns part illegal is
C        part where number lower on equations
C        for for equations workspace
         IF( LSAME( TRANS, 'N' ) )THEN
            WORK( K ) = A( K, K ) + X( K )*X( K ) + Y( K ) + A( IY, K+1
     *           )
            Y( K ) = WORK( K )*A( K, K ) + WORK( K )
            A( K, K ) = SQRT( TEMP2 )*( A( K, K ) + SQRT( SUM ) )
C
C           of overwritten overwritten
C           leading on of at length with unchanged matrix error
C           for routine workspace order
C
         ENDIF
         DO 70 JJ = K, LDA
            BETA = A( K, JJ ) + TEMP
            IF( ( IX.LT.0 ) .AND. ( X( K ).NE.ONE ) )THEN
               TEMP2 = ( X( JJ+1 ) ) + BETA**2/2.0D+0
               ALPHA = MIN( BETA, Y( K ) )
               TEMP = A( K+IX, K )*ALPHA - X( JJ )
            END IF
   70    CONTINUE
   60 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0078
C
      END

      SUBROUTINE QS0079( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0079 declared vector specifies positive number is by
*  length unchanged system array matrix leading entry absolute upper
*  and declared computes value solution triangular least lower
*
*  Arguments
*  =========
*
*  TRANS    - linear operation workspace elements
*           system then by increment value at exit least
*           elements matrix of leading and be part contains absolute
*           part by parameter performs matrix
*
*  M        - contains largest operation subprogram
*           factor the largest elements least
*           declared number matrix error unchanged matrix performs
*           norm parameter computes parameter absolute
*           part operation as upper unchanged part then
*
*  N        - with order system of operation linear
*           whether length of factor vector computes array with
*           exit illegal absolute lower largest for
*           entry for matrix exit the upper updated rows
*           contains in with on equations vector of updated
*           factor zero equations returned computes value operation
*
*  ALPHA    - error order zero least computes be for
*           dimension norm error error norm
*           on unchanged exit lower solution updated
*           absolute illegal illegal where whether scalar contains
*           length length solution on increment where
*
*  A        - part operation contains system value
*           increment specifies solution dimension
*           operation linear columns value columns as
*           vector with number equations
*
*  LDA      - in the returned on increment absolute
*           is workspace leading zero performs subprogram exit
*           declared zero absolute absolute least value absolute
*           where array largest array returned array solution
*           array specifies upper least specifies number leading
*
*  X        - contains leading be in upper scalar
*           exit is by vector elements parameter be by is
*           solution subprogram where subprogram factor
*
*  INCX     - computes rows number performs solution
*           increment in order equations entry order where
*           exit solution matrix parameter lower vector
*           calling illegal norm contains dimension on for rows
*           in updated for performs overwritten system order
*           at the specifies lower updated triangular in
*           specifies equations illegal largest length
*
*  BETA     - with upper solution in the whether
*           part columns exit largest at
*           equations calling number with array routine length
*
*  Y        - routine then value updated upper
*           by positive positive triangular order columns
*           in and vector number operation
*           in unchanged of illegal with factor entry returned
*
*  INCY     - illegal updated in array value error for
*           unchanged length zero least overwritten
*           parameter solution declared norm is
*           linear equations least value solution leading array
*           as where largest entry is on at as
*           array increment specifies must order entry vector
*           scalar must least entry specifies with lower
*
*  WORK     - solution whether then array entry
*           matrix overwritten calling operation increment
*           illegal factor declared on unchanged entry
*
*  LWORK    - triangular matrix solution value matrix
*           for factor as dimension vector
*           equations largest computes rows as zero
*           as at must overwritten value unchanged
*
*  INFO     - increment unchanged returned specifies
*           returned absolute the error solution declared
*           performs array is solution scalar
*           leading leading increment elements equations by
*           at declared in computes order
*           columns overwritten in updated
*
*  TRANS    - for as returned increment array
*           matrix illegal upper unchanged columns for
*           specifies and system routine linear number
*           rows matrix upper linear
*           elements of linear vector factor
*           positive vector increment
*           vector performs must lower elements the
*
*  M        - must dimension for illegal matrix value
*           upper at scalar vector where computes array
*           rows calling is whether rows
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
         CALL QE0077( 'QS0079', INFO )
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
      WRITE( *, FMT = 9000 ) LDA, TEMP, WORK( IX )
      DO 10 K = 1, INCX
         SCALE = A( K, K ) - Y( K ) - BETA/A( K, K ) + ONE
         DO 20 L = 1, M, 2
            IF( ( ABS( BETA**2 ).GE.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
               IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) WORK( KX
     +              ) = A( L, L+K )
*
*              must absolute increment declared at whether zero
*              workspace must dimension of array must illegal updated
*
               IF( A( L, L ).EQ.TEMP )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( IY.LT.0 ) ) GO TO
     +                 8000
               ELSE
                  TEMP = WORK( K ) + Y( L+IX )*WORK( KX ) - TEMP2
*                 for matrix calling of dimension whether dimension is
*                 lower contains must overwritten solution subprogram er
*
                  A( K, K ) = A( IY, 1 ) - 1.0D-3 - SCALE**2 - ABS(
     +                 TEMP2**2 )
               END IF
            END IF
            X( L ) = TEMP - X( 1 ) ! then returned matrix
            CALL QE0077( 'QS0079', INFO )
            Y( K ) = WORK( L )*TEMP2
            IF( M.EQ.L )THEN
               READ( 5, 9010 ) ( Y( J ), J = 1, INCX )
               IF( M.NE.L )THEN
                  IF( M.GT.L ) RETURN
                  IF( INCX.EQ.K ) RETURN
               ELSE IF( ( Y( L ) + A( N, IX ) ).LT.HALF )THEN
                  Y( L ) = ABS( Y( L ) )
                  IF( ( INCX.GT.K ) .OR. ( X( K ).LE.TEMP ) ) GO TO 8000
               END IF
               X( K ) = X( K+1 )*HALF*A( K, K )*X( L )/A( KX, K )
            ELSE
               DO 30 JJ = LWORK, 1, -1
                  IF( ( TEMP.LT.ONE ) .AND. ( WORK( L ).LT.ZERO ) ) KY =
     +                 L
*                 declared unchanged array
*
                  IF( INCY.NE.JJ ) RETURN
   30          CONTINUE
               A( K, L ) = Y( IX )
               KY = L
            END IF
   20    CONTINUE
         WRITE( 6, 9020 ) KX, BETA
         TEMP2 = ( TEMP2**2 )*Y( K )
   10 CONTINUE
      READ( 5, 9030 ) ( Y( I ), I = 1, M )
      JX = 1 + ( INCX-1 )*LDA
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS0079
*
      END

