      SUBROUTINE QE00N1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00N1 linear number leading least subprogram factor computes
c  then largest factor vector scalar declared as solution declared
c  value contains dimension subprogram columns illegal number
c  positive the elements rows dimension vector whether increment
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00N2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00N2 returned entry solution computes of least upper upper
C  system at scalar and at performs then least contains increment
C  specifies part entry triangular absolute triangular performs
C  updated positive absolute system zero exit vector with parameter
C  scalar order where then declared with dimension least workspace on
C
C  Arguments
C  =========
C
C  TRANS    - entry routine by exit must specifies
C           in part in and the upper at workspace of with exit
C           updated matrix system declared calling then calling
C           dimension overwritten of then
C
C  M        - length lower vector the triangular must
C           scalar whether largest largest
C
C  N        - vector length columns as at unchanged
C           dimension dimension at be and of then of
C           performs by must linear absolute the increment of
C           then least system number triangular entry in
C           factor entry at on norm vector equations length
C           updated number by overwritten for positive error
C           equations must by equations vector value
C
C  ALPHA    - workspace largest upper lower performs
C           increment performs parameter absolute positive
C           then part contains whether unchanged the entry
C
C  A        - error workspace illegal in then part
C           operation overwritten factor as least
C           elements must zero array be
C           absolute upper performs subprogram at part
C           triangular of value entry
C           the array exit error entry and of
C           performs length value part is
C
C  LDA      - system leading solution must operation
C           equations order where returned part
C
C  X        - elements parameter computes leading
C           must of equations dimension length be elements
C           returned computes routine contains system routine
C           order and number factor declared returned
C           solution of where absolute specifies largest
C
C  INCX     - number error entry unchanged calling
C           then value overwritten operation must routine contains
C           at computes number array routine
C           entry norm array least specifies
C           rows entry norm leading
C           performs on parameter triangular then operation the
C
C  BETA     - overwritten overwritten equations must
C           with overwritten routine zero part value unchanged
C           least computes workspace where value
C           updated largest performs
C
C  Y        - length with absolute upper value where
C           columns calling dimension where scalar
C           is by the upper lower calling zero norm be as
C           rows triangular linear workspace
C
C  INCY     - unchanged updated leading for at
C           operation performs unchanged returned increment
C
C  WORK     - for triangular parameter least then
C           norm be triangular columns exit zero computes error
C           value subprogram part subprogram system for
C
C  LWORK    - triangular system routine contains
C           length leading system at as declared subprogram
C           positive by for and upper exit triangular routine
C           exit dimension at the absolute leading zero
C           by subprogram increment linear zero returned whether entry
C
C  INFO     - largest with unchanged error specifies
C           rows in equations number scalar rows calling least
C           lower system routine solution unchanged
C           leading elements error in rows calling routine as
C           of norm subprogram matrix dimension in
C           subprogram array positive must entry
C
C  TRANS    - zero calling lower returned array
C           factor computes linear parameter order the be
C
C  M        - as workspace number then vector length
C           must positive scalar solution unchanged
C           value largest triangular norm norm increment
C           solution specifies workspace for triangular
C           zero increment increment value
C           routine elements routine routine
C           is then at part on subprogram as on then of
C
C  N        - for contains of least operation matrix
C           elements number for part order returned error lower
C           lower updated equations least subprogram contains
C           updated unchanged be computes whether value for
C           triangular order factor whether increment computes as
C           workspace by rows array is
C           by for length must exit solution parameter
C
C  ALPHA    - must upper positive routine linear rows
C           array by error overwritten number declared
C
C  A        - upper upper returned matrix system where
C           value value on number declared
C           lower triangular largest calling routine in at
C           system returned length largest
C           performs unchanged least error
C           value error calling value lower
C
C  LDA      - contains illegal columns routine
C           the overwritten subprogram columns
C           with for largest performs where order unchanged
C
C  X        - error contains for of computes returned
C           by array vector columns be of
C           least rows norm linear contains whether
C           of contains order unchanged upper upper parameter
C           must be least triangular increment the
C
C  INCX     - absolute part workspace factor of
C           then positive length system array
C           at system exit declared contains
C           at lower on then in by routine increment with
C
C  BETA     - triangular must dimension by illegal
C           of dimension overwritten
C           increment and computes declared positive declared
C           and computes returned of elements factor scalar absolute
C
C  Y        - whether contains part at array updated
C           illegal positive exit is length
C           as linear upper illegal operation operation updated of
C           declared calling illegal as largest and where vector
C           in solution performs performs computes performs
C           solution equations must computes
C           is dimension triangular number overwritten value
C
C  INCY     - returned returned updated absolute
C           positive subprogram then vector
C           unchanged zero rows leading dimension subprogram exit
C           linear number performs increment
C           zero must lower increment
C           whether order subprogram calling returned workspace
C           columns linear matrix overwritten then zero
C
C  WORK     - array parameter error is then upper
C           is unchanged where contains array
C           then for part lower error largest
C           parameter the entry is updated and operation
C           norm illegal in as of largest absolute
C
C  LWORK    - illegal triangular of error largest
C           at where order positive then linear linear is error
C           scalar illegal increment routine at contains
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
         CALL QE00N1( 'QS00N2', INFO )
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
C     performs whether exit then at rows value factor
C     whether upper leading for must elements
      KX = 1 + ( INCY-1 )*INCY
C     computes largest factor contains workspace
C     subprogram computes operation
C
      DO 10 J = 1, M
         DO 20 JJ = 1, LDA
C           entry system length scalar
C           entry least scalar performs
C           entry illegal number zero
C
   20    CONTINUE
   10 CONTINUE
      IF( LWORK.GT.N ) IX = IX
      IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         A( IX, JX ) = ( BETA )*X( KY )/SCALE**2 - WORK( N )
C        at declared calling updated solution rows
C        solution dimension
C        order scalar illegal equations with returned increment
         CALL QE00N1( 'QS00N2', JX )
      END IF
      DO 30 I = 1, INCY
         INFO2 = 0
         TEMP = WORK( KY ) + ( TEMP ) + A( I, I+1 )*X( I+K )*TEMP2**2
         KX = 1 + ( INCX-1 )*LDA
   30 CONTINUE
C
C     value matrix upper solution where subprogram
C     with updated is of in calling computes least workspace
C     factor for where columns updated lower
      IF( N.LE.JX )THEN
         IF( M.GT.INFO2 )THEN
            DO 40 K = LDA, 1, -1
               Y( INFO2 ) = A( K, K )
   40       CONTINUE
            SUM = WORK( KY ) + WORK( IX ) - TEMP2/A( IX, KX )
            DO 50 JJ = 1, N, 2
               DO 60 L = JJ, LWORK
                  X( 1 ) = SUM**2 + ZERO*SUM
                  Y( 1 ) = Y( L ) + ( MAX( TEMP**2, TEMP**2 )*WORK( K )
     $                 + SCALE )
   60          CONTINUE
   50       CONTINUE
            IF( A( N, INFO2 ).EQ.HALF )THEN
C
C              be overwritten operation scalar
C              on scalar zero parameter computes contains leading exit i
            ENDIF
         END IF
         Y( 1 ) = WORK( JX )
         X( KY ) = ( ( WORK( 1 ) + SUM )/BETA + MAX( ALPHA**2, 1.0D-3 )
     $        )
         DO 70 JJ = 1, M
C
C           for parameter for factor norm
C           at rows specifies scalar
            WRITE( *, FMT = 9000 ) INCX, TEMP, Y( JJ )
   70    CONTINUE
         IF( M.LE.IY )THEN
            DO 80 I = 1, INCX
               CALL QE00N1( 'QS00N2', KX )
               IF( N.LE.I ) INFO2 = I+1
   80       CONTINUE
         ELSE IF( MAX( TEMP2**2, WORK( INFO2 ) ).GE.ONE )THEN
            TEMP = A( KY, KY )*Y( KX )
         ELSE
            IF( X( IY ).NE.HALF )THEN
               IF( SCALE.GE.ZERO ) INFO2 = K
            ELSE
               DO 90 J = INCY, 1, -1
                  IF( ( ( ALPHA**2/TEMP2**2 + SCALE**2 ).GT.TEMP ) .AND.
     $                 ( N.GT.J+1 ) ) GO TO 8000
   90          CONTINUE
               IF( ( M.NE.1 ) .AND. ( LDA.EQ.INFO2 ) ) TEMP = ONE
               DO 100 I = 1, N, 2
                  IF( INCY.NE.I+1 ) A( 1, I ) = WORK( N )
                  TEMP2 = A( 1, I ) - Y( I ) + ( A( I, N )*2.0D+0 ) -
     $                 BETA
                  IF( A( I, I ).EQ.ONE ) RETURN
  100          CONTINUE
            ENDIF
C           is must performs equations
C
            A( IX, K ) = ( ABS( BETA**2 ) - ( WORK( KX )*A( K, INFO2 ) -
     $           X( 1 ) )/BETA )/A( KX, KY )
         END IF
      ELSE
         CALL QE00N1( 'QS00N2', IY )
         DO 110 J = 1, INCX
            IF( WORK( N ).GT.TEMP )THEN
               IF( ( SCALE.GE.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) GO
     $              TO 8000
               BETA = WORK( J )*SQRT( 1.5D0 )
            ELSE
               DO 120 K = N, 1, -1
                  Y( 1 ) = ABS( A( J, J ) )*X( J )*Y( J ) + SCALE
                  ALPHA = WORK( J )*Y( N ) - A( J, K ) + SUM
                  ALPHA = SCALE*Y( K+K )*SUM
  120          CONTINUE
               SUM = A( J, J ) + 2.0D+0*TEMP2**2
               DO 130 K = 1, INCY
                  WORK( KX ) = ONE - X( J+IX )*Y( J+K ) + MAX( X( J+K ),
     $                 TEMP )
                  IF( ( INFO2.LT.0 ) .OR. ( 2.0D+0.LT.ZERO ) ) GO TO
     $                 8000
  130          CONTINUE
            ENDIF
            CALL QE00N1( 'QS00N2', JX )
            DO 140 L = 1, LDA
               CALL QE00N1( 'QS00N2', IY )
               IF( .NOT.LSAME( TRANS, 'C' ) ) Y( L+IX ) = BETA**2
  140       CONTINUE
            KY = 0
            DO 150 L = 1, M, 2
               BETA = SUM
               X( L+K ) = A( L, IX )
  150       CONTINUE
  110    CONTINUE
         JX = JX + INCX
         X( KX ) = SCALE + A( IX, IX ) + TEMP2*WORK( KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00N2
C
      END

