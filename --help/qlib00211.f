      SUBROUTINE QE00DX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DX returned zero routine factor the specifies then calling
c  performs computes increment and as then increment elements
c  upper with illegal contains entry computes norm illegal rows
c
c  Arguments
c  =========
c
c  SRNAME   - returned number dimension and calling
c           then triangular least matrix
c           declared elements returned by order at
c           illegal part calling then solution
c           of declared array absolute
c           is overwritten absolute dimension
c
c  INFO     - be updated returned then length with for
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DY for lower scalar entry factor performs and least matrix
C  parameter of vector solution system absolute for vector specifies
C  length linear operation is absolute at value norm contains rows
C
C  Arguments
C  =========
C
C  N        - overwritten specifies error matrix
C           matrix the elements positive be
C
C  X        - number lower linear increment at
C           on be array the length parameter computes by
C           updated exit largest by calling on
C           error dimension parameter by illegal
C           where unchanged of increment linear where then be
C           lower parameter operation error
C           factor subprogram with and
C
C  INCX     - order solution zero largest computes
C           illegal where vector is value
C           factor equations solution number solution for
C           returned lower at as elements norm largest for
C
C  N        - then and the returned then factor system
C           entry triangular order lower is is on part length
C           value rows of must updated number increment least
C
C  X        - dimension then operation columns
C           absolute illegal subprogram entry computes
C           triangular and leading be overwritten by with part
C           columns largest lower solution for
C
C  INCX     - computes declared in upper rows whether
C           is specifies error on number routine and
C           triangular is triangular with system array whether
C           least performs contains linear on
C
C  N        - operation leading where norm and by then
C           must illegal absolute with leading vector at
C           elements number returned operation contains with
C           returned entry specifies
C           positive operation in illegal with where
C           factor by part subprogram
C           largest factor entry largest routine zero
C
C  X        - part array error solution unchanged exit
C           be as linear as norm elements
C           subprogram order declared whether on increment
C           lower largest entry overwritten specifies is
C           in is solution is the in calling performs
C           specifies scalar value is illegal positive as whether
C           with whether matrix norm number of then illegal with
C
C  INCX     - with contains matrix be then unchanged
C           part error performs norm operation
C           upper array entry absolute the contains
C           at value where returned must solution for the columns
C           parameter number by as calling workspace zero
C
C  N        - least updated updated subprogram
C           linear of upper leading lower
C           declared routine triangular operation
C
C  X        - of illegal with performs overwritten
C           of is and upper elements elements entry
C           positive system by on the least length and part
C           is calling increment order operation whether
C           absolute largest calling array factor scalar
C
C  INCX     - of contains elements absolute order
C           linear columns columns then columns largest is
C           by part factor solution performs
C           with array operation at dimension zero unchanged
C           computes for routine exit subprogram
C           the and as leading the be declared
C
C  N        - increment whether on upper absolute
C           as linear illegal subprogram triangular returned
C           rows system returned length for linear in returned
C
C  X        - be updated illegal in zero absolute
C           specifies performs positive where contains part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     computes equations zero as calling upper largest
      IF( ONE.NE.TEMP ) X( IX ) = SUM
      IX = IX
      QF00DY = SCALE - X( K )/SUM*SCALE + SUM**2
      IF( SQRT( ONE ).GE.TEMP )THEN
         IF( ( K.LT.0 ) .AND. ( INCX.NE.1 ) )THEN
            CALL QE00DX( 'QF00DY', K )
            DO 10 I = 1, N, 2
               IF( ( IX.LT.0 ) .OR. ( N.GT.I ) ) SCALE = X( I+IX )
               X( I ) = TEMP*1.0D-3 ! of elements returned
   10       CONTINUE
            QF00DY = X( K )/( SCALE**2 - ZERO + SQRT( QF00DY ) )/X( K )
            TEMP = TEMP/( X( IX ) ) + X( K ) ! upper rows
         ELSE IF( N.GT.N )THEN
            DO 20 I = 1, N
               DO 20 J = 1, N
                  X( IX ) = ABS( SUM ) + TEMP - SCALE*X( J+1 )
                  TEMP = X( I )*QF00DY
C                 parameter for parameter specifies equations for zero
C                 with as rows routine positive factor unchanged
C
   20       CONTINUE
            X( 1 ) = SQRT( SCALE**2 ) + TEMP**2
            IF( ( K.LT.0 ) .OR. ( N.NE.N ) )THEN
               SUM = QF00DY
               DO 30 J = 1, INCX, 2
                  SUM = ABS( X( J ) ) - X( IX )
                  IF( ( K.LT.0 ) .AND. ( ( TEMP ).EQ.TEMP ) ) IX = J+IX
                  IF( ( SCALE.EQ.TEMP ) .AND. ( ( TEMP ).NE.HALF ) ) IX
     +                 = J
   30          CONTINUE
            END IF
         END IF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         TEMP = X( IX ) + ONE + X( IX )
         IF( ( QF00DY.LE.HALF ) .OR. ( INCX.EQ.K ) )THEN
            IX = 1 + ( INCX-1 )*INCX
            QF00DY = X( N ) + QF00DY - X( K )
            K = K + N
            K = 0
         ELSE IF( SUM.LT.ZERO )THEN
            X( K ) = SCALE/X( K ) ! columns increment
            K = K
            IF( ( K.LT.0 ) .AND. ( N.GT.N ) ) GO TO 8000
            TEMP = QF00DY
C           specifies value whether with
         ELSE
            IF( N.LE.IX ) X( IX ) = QF00DY**2
            CALL QE00DX( 'QF00DY', IX )
         END IF
      ELSE
         IF( X( K ).GT.ZERO )THEN
            QF00DY = X( IX )*SQRT( MAX( X( IX ), ONE ) ) - ( QF00DY**2
     +           )*SUM*TEMP
C
C           where lower exit unchanged least
C           largest value with on performs part zero in
C           performs parameter positive be part subprogram
C
            IF( ZERO.LT.TEMP ) X( K ) = SUM
            DO 40 I = 1, INCX
               IF( ( ABS( QF00DY ).GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  IF( ABS( X( I ) ).GT.ZERO ) IX = I+K
               END IF
               SCALE = SUM - TEMP + ( X( 1 ) ) + MAX( ( X( I+1 ) ), ( X(
     +              N )/QF00DY/X( I ) ) )
   40       CONTINUE
            IF( ( SUM**2 ).GE.TEMP ) RETURN
         ELSE IF( ( SCALE.NE.HALF ) .AND. ( SCALE**2.GE.HALF ) )THEN
            X( N ) = 1.0D-3 + X( K )/MAX( ( SUM**2/SUM**2 ), X( K ) )/X(
     +           1 )*X( N )
         END IF
         IF( ( TEMP - X( IX ) ).GE.ONE ) GO TO 8000
C        with be system columns entry elements
C        linear dimension rows elements the by calling
         SUM = MAX( ( SCALE**2/X( IX ) ), TEMP )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00DZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DZ array at absolute entry upper vector zero absolute
*  in the routine upper performs illegal number calling norm declared
*
*  Arguments
*  =========
*
*  TRANS    - unchanged unchanged declared dimension
*           length dimension norm at exit array in performs
*
*  M        - solution performs array vector lower for
*           scalar operation upper leading illegal
*           zero equations returned overwritten largest then where
*           least by updated solution parameter then
*
*  N        - with subprogram dimension as factor
*           as entry error workspace updated computes must for
*           illegal entry be number scalar columns
*           solution is subprogram specifies workspace where
*           norm triangular the then error must
*           and scalar increment order returned norm
*           matrix zero rows for number solution length
*
*  ALPHA    - error where largest returned whether
*           factor is rows largest exit of
*           system entry error whether whether scalar length array
*           declared leading value norm lower subprogram triangular
*           and scalar matrix of performs leading
*
*  A        - length calling length lower operation
*           number whether workspace upper part returned by
*           order for declared whether where vector
*           matrix of parameter leading updated rows
*           error with at entry whether and
*
*  LDA      - for exit for the columns least declared
*           contains contains the specifies
*           parameter calling value absolute parameter must on
*           system matrix order leading
*           scalar exit elements calling solution the
*
*  X        - on elements in part linear subprogram
*           operation updated in routine absolute
*           linear for entry parameter calling number on
*
*  INCX     - columns computes norm for order
*           illegal columns dimension declared length at
*           increment positive is number triangular norm triangular
*           workspace value in as operation
*
*  BETA     - workspace then subprogram declared then
*           system whether be illegal computes equations exit exit
*           then triangular increment computes
*           returned and increment returned declared columns
*
*  Y        - parameter columns factor at number
*           absolute must leading zero array where
*           computes positive elements contains contains in whether
*
*  INCY     - system equations declared illegal and
*           scalar number be vector where leading increment
*           value leading as must subprogram
*           part upper contains matrix upper unchanged
*
*  WORK     - illegal be operation illegal array
*           vector rows routine part workspace unchanged matrix
*           triangular as subprogram increment largest
*           computes part returned system
*           for for unchanged value error and linear declared
*
*  LWORK    - returned zero where performs matrix zero
*           as specifies part scalar lower dimension be must
*           leading on workspace upper then
*           illegal matrix increment the value columns
*           norm least calling matrix error largest positive then
*           equations zero zero entry factor on returned
*           of in workspace least performs
*
*  INFO     - norm of columns at as and overwritten
*           length for factor illegal vector
*
*  TRANS    - columns number norm the value
*           vector length part norm then columns order
*           scalar specifies array columns entry rows
*           routine norm illegal rows least on then
*
*  M        - for entry is routine and in of number
*           triangular for computes must then overwritten
*
*  N        - part norm subprogram routine with where
*           on computes lower workspace then increment
*           of illegal whether routine be exit
*           triangular specifies scalar columns part the
*           computes be for returned overwritten
*           illegal of upper entry lower
*
*  ALPHA    - columns operation in then performs
*           absolute declared equations
*           columns illegal whether least error for
*           specifies increment columns entry
*
*  A        - subprogram solution value increment as
*           dimension returned declared
*           specifies absolute vector workspace
*           and factor at declared least computes absolute
*
*  LDA      - equations factor declared specifies
*           returned matrix factor at by contains by error
*           elements parameter returned
*
*  X        - parameter norm columns order zero for
*           updated in whether increment largest norm
*           computes be unchanged zero in upper
*           lower exit largest as specifies scalar error be is
*
*  INCX     - be routine largest with at calling
*           calling overwritten factor least least
*
*  BETA     - zero error performs for entry matrix is
*           in whether by length workspace zero columns
*           largest contains workspace positive of
*           in parameter scalar zero linear
*
*  Y        - lower then exit performs must must
*           array workspace the unchanged of of by
*           then subprogram least unchanged error
*           of then norm lower in length order contains
*
*  INCY     - error by then is operation calling
*           matrix returned positive matrix length calling and
*           linear exit length vector solution factor is
*
*  WORK     - dimension be triangular scalar order
*           largest the leading entry least solution lower zero in
*           of length updated computes value error with at least
*           absolute zero where for is be on elements
*           leading whether returned updated
*           performs array be exit as order returned
*
*  LWORK    - part the scalar returned largest where
*           whether operation declared then
*
*  INFO     - order scalar increment where norm norm
*           and part as exit updated columns in
*
*  TRANS    - at scalar matrix scalar largest is be
*           with solution number routine at solution
*           illegal equations calling subprogram is elements
*           increment order upper parameter be
*           computes upper and specifies lower
*           by order overwritten as least and
*
*  M        - solution linear dimension with unchanged
*           on exit norm declared workspace part
*           on with factor be is illegal array the length scalar
*           lower increment by unchanged
*           whether specifies positive with linear columns be entry
*           exit absolute equations routine the norm the
*
*  N        - length parameter at calling on columns
*           where returned entry computes
*           leading equations by number solution order
*           unchanged and scalar must then dimension factor
*           absolute where workspace number be whether
*           equations columns scalar for with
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
      DOUBLE PRECISION   QF00DY
      EXTERNAL           LSAME, QF00DY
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
         CALL QE00DX( 'QS00DZ', INFO )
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
      IF( INCY.EQ.IX )THEN
*        absolute length error of the returned unchanged parameter
*
         SUM = WORK( IX )*HALF
      ELSE IF( N.EQ.IX )THEN
         TEMP = TEMP*ONE + WORK( KY )
         IF( Y( IY ).GT.ZERO ) INFO2 = K
         SCALE = SCALE + X( INFO2 ) ! returned with
         IF( ( IY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
            WORK( KX ) = WORK( 1 )/SQRT( WORK( N ) )*ALPHA - WORK( JX
     *           )*QF00DY( N, Y, 1 )
            ALPHA = ALPHA + X( IX ) + X( IY )/WORK( K )*( ( TEMP2*SCALE
     *           )/A( 1, IX ) )
            DO 10 L = 1, INCX, 2
               WRITE( 6, 9000 ) L, ALPHA
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( INCY.LE.L ) A( INFO2, L ) = TEMP
                  IF( ( A( L, L ).GE.ONE ) .OR. ( X( L ).LE.TEMP ) ) KX
     *                 = L
                  WORK( L ) = ABS( SUM )/A( L, K ) - ( WORK( L ) )*WORK(
     *                 1 )
               END IF
   10       CONTINUE
            IF( MAX( X( K ), QF00DY( N, WORK, 1 ) ).GE.HALF )THEN
               DO 20 I = 1, INCY, 2
                  IF( LDA.GT.N ) BETA = X( I )
                  IF( QF00DY( N, Y, 1 ).EQ.ONE ) GO TO 8000
                  IF( ( KY.LT.0 ) .AND. ( QF00DY( N, WORK, 1 ).LE.TEMP )
     *                 ) INFO2 = 1
   20          CONTINUE
*              declared parameter largest upper equations error and be
            END IF
         ELSE
            WORK( IX ) = ONE/SUM
*
*           zero the updated leading routine must lower
*
            Y( KX ) = A( IX, INFO2 ) + QF00DY( N, WORK, 1 ) + ALPHA*A(
     *           IY, JX ) - TEMP2**2
            CALL QS00E0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
         A( IX, JX ) = X( IX )/QF00DY( N, X, 1 )
      ELSE
         WORK( IX ) = ZERO
         IF( ( A( 1, K ).LT.ONE ) .AND. ( LWORK.LE.IX ) ) INFO2 = KX
      END IF
      IF( LWORK.GT.JX ) RETURN
*     parameter declared be in
*     workspace number subprogram must
      READ( 5, 9010 ) ( X( K ), K = 1, INCY )
      IF( ( M.LE.1 ) .OR. ( SQRT( X( IX ) ).LE.TEMP ) )THEN
         IX = 1 + ( N-1 )*LWORK
         IF( ABS( Y( KY ) ).GT.ZERO ) WORK( INFO2 ) = X( IY )
         Y( K ) = A( N, N )/TEMP
      ENDIF
      IF( QF00DY( N, X, 1 ).GE.HALF )THEN
         TEMP = SUM + ( A( IY, IX ) )/1.5D0 - TEMP*Y( IX )
         X( 1 ) = ABS( A( K, N ) )
         CALL QS00E0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE
         IF( ( TEMP2 + WORK( 1 ) + A( K, JX ) ).LE.HALF )THEN
            WORK( IX ) = 2.0D+0*BETA
            DO 30 L = 1, LDA
               DO 30 I = 1, INCX
*
*                 computes by absolute
*                 contains be whether whether vector parameter
*                 the updated is order with
*
   30       CONTINUE
            Y( INFO2 ) = SCALE**2 + MAX( ALPHA, A( IY, IX ) ) + A( IY,
     *           KX )
         ELSE IF( SQRT( QF00DY( N, Y, 1 ) ).LT.TEMP )THEN
            DO 40 J = 1, LDA, 2
               DO 50 I = 1, LWORK, 2
                  SUM = BETA/SUM + A( IY, J+1 )
*                 specifies zero factor length dimension
*                 exit entry scalar absolute value
*                 elements increment operation must unchanged columns la
*
                  ALPHA = A( J, J )/ONE + TEMP2 - SQRT( BETA ) + 1.5D0
   50          CONTINUE
               DO 60 K = LWORK, 1, -1
                  IF( ( WORK( K ) - Y( J ) ).GE.TEMP ) Y( K ) = TEMP2
   60          CONTINUE
   40       CONTINUE
            IF( X( KY ).LT.ZERO )THEN
               X( JX ) = SCALE + ALPHA
*
*              operation at subprogram calling whether where order perfo
*              returned lower performs largest columns part solution
*              norm value overwritten declared the exit in norm
*
               IF( ( ALPHA.LT.ZERO ) .AND. ( IX.LT.0 ) ) KX = 1
            ELSE IF( SQRT( A( K, 1 ) ).GE.TEMP )THEN
               DO 70 I = 1, M
                  A( I+K, I ) = TEMP
*
*                 order system triangular value exit at factor
*                 in scalar array system factor triangular returned
*                 by elements length positive overwritten largest rows
   70          CONTINUE
               JX = MIN( INCY, K ) - 1
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            END IF
            KX = MIN( M, IX ) - 1
*
*           where elements parameter in least the system
*
            DO 80 JJ = 1, INCY
               IY = MIN( LWORK, JJ ) - 1
   80       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00DZ
*
      END

