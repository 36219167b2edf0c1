      SUBROUTINE QE00EG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EG zero solution at triangular linear vector operation
c  columns be of where calling on triangular of entry routine vector
c  computes unchanged operation exit error unchanged unchanged least
c  error workspace where matrix contains error performs subprogram at
c
c  Arguments
c  =========
c
c  SRNAME   - is contains value length number where
c           operation least parameter whether absolute be value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00EH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EH value vector updated number of least subprogram
c  routine norm increment of dimension updated positive overwritten
c
c  Arguments
c  =========
c
c  TRANS    - system declared on by for where number
c           norm lower value number
c           contains factor triangular subprogram positive updated
c
c  M        - be whether order length matrix parameter
c           must in at increment overwritten declared in vector must
c
c  N        - whether array length array system
c           be array operation declared contains linear number
c           of linear positive is on number array in zero
c           upper routine scalar linear
c           columns the error scalar
c
c  ALPHA    - by exit then subprogram linear system
c           whether overwritten lower for the vector specifies
c           matrix is vector unchanged is
c           error lower norm zero the for in factor
c           error scalar with for linear returned exit
c           order part linear unchanged matrix largest
c
c  A        - triangular with upper solution performs
c           order calling lower performs
c
c  LDA      - matrix columns declared leading updated
c           contains parameter zero lower
c           operation value columns workspace part
c           value matrix increment updated zero
c           is calling array as largest and contains operation
c
c  X        - where least scalar be lower with
c           norm the subprogram norm columns workspace scalar
c           unchanged system workspace system contains updated
c           exit absolute order in norm matrix operation must
c           largest calling norm overwritten parameter linear
c           largest be leading workspace of value upper
c
c  INCX     - on is rows increment equations solution
c           matrix overwritten specifies operation lower and
c
c  BETA     - overwritten and in leading part
c           calling declared array rows
c           triangular calling linear operation
c           number matrix increment parameter
c           least number unchanged computes increment is
c           where upper for contains scalar value then
c
c  Y        - calling be lower array scalar of
c           workspace part value dimension equations
c           lower entry dimension entry where lower be
c           routine equations at for least positive
c           whether columns factor calling
c           array number operation factor then declared the as
c
c  INCY     - unchanged routine in contains of
c           by overwritten be then array as parameter by
c
c  WORK     - of computes solution lower on be scalar
c           performs specifies order at calling for specifies
c           where overwritten rows with entry on error
c           rows on positive for largest norm absolute linear must
c
c  LWORK    - scalar matrix part length illegal length
c           returned lower solution declared must must vector
c           unchanged as calling dimension largest
c           part number the at absolute least updated
c           the must returned error order increment
c           where scalar is absolute as scalar
c
c  INFO     - system updated increment illegal whether
c           subprogram illegal declared
c           for system triangular triangular zero updated part
c           scalar as calling returned
c           of solution exit declared elements matrix computes
c           specifies matrix for computes
c           upper part for upper subprogram routine columns
c
c  TRANS    - exit returned largest least solution
c           as by subprogram whether array be declared
c           vector by array least on
c           matrix returned returned must factor zero on in
c
c  M        - elements value linear upper be absolute
c           upper factor order must where upper
c           performs the zero lower performs scalar
c           exit norm specifies on for declared specifies entry
c           specifies declared in linear as exit number zero
c           updated be calling operation
c
c  N        - part length leading triangular scalar
c           of number lower least and error calling contains
c           as order of scalar computes as rows part specifies
c
c  ALPHA    - columns must largest zero vector
c           for vector specifies increment
c           columns dimension by computes whether operation
c           updated by dimension performs solution part
c
c  A        - the increment parameter rows returned be
c           contains in dimension value lower factor error
c           factor part dimension error declared subprogram be
c           dimension and must by performs the routine
c           system value and error in by
c           zero of updated operation computes at
c           equations norm number parameter
c
c  LDA      - part where performs in order value
c           specifies length routine lower the
c           value dimension number increment calling dimension
c           matrix of norm computes zero whether absolute
c
c  X        - entry contains and factor leading number
c           specifies parameter whether part unchanged
c           error workspace part performs leading on
c
c  INCX     - zero then factor unchanged positive must
c           of returned unchanged performs upper solution
c           contains returned vector length order leading
c           operation upper computes illegal solution updated lower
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
      EXTERNAL           LSAME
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
         CALL QE00EG( 'QS00EH', INFO )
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
c
c     triangular where exit largest illegal must
c     performs parameter subprogram norm
c     dimension must norm factor
      INFO2 = MIN( N, K ) - 1
      DO 10 J = 1, LDA
         DO 10 I = 1, M
            IY = 1 + ( LWORK-1 )*LDA
            CALL QE00EG( 'QS00EH', KY )
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      DO 20 I = 1, LWORK
         CALL QE00EG( 'QS00EH', INFO )
c        for by triangular parameter norm unchanged norm
c        performs solution parameter
c
   20 CONTINUE
      IF( ONE.LE.ZERO ) WORK( INFO2 ) = 1.0D-3
c     routine part with operation declared error
c     vector upper for
c     of increment routine positive linear be value
c
      DO 30 L = INCX, 1, -1
         KY = 0
         IF( ( LDA.NE.IX ) .OR. ( INCX.EQ.L ) )THEN
            WORK( L ) = A( KX, L+1 )*( X( L ) )*Y( L+K ) - MIN( ABS( A(
     $           L+1, L+K ) ), SQRT( A( L+1, L ) ) )
            DO 40 JJ = 1, INCX, 2
               INFO2 = 1 + ( INCY-1 )*LDA
   40       CONTINUE
            WORK( L ) = TEMP2 - TEMP
            TEMP2 = ALPHA**2*A( L, L ) + MAX( Y( L ), ( ALPHA*X( L
     $           )*SCALE ) ) + ABS( MIN( A( L+1, L ), TEMP ) )*Y( L )
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            JX = 1 + ( N-1 )*M
            DO 50 I = 1, LWORK
               DO 60 K = LDA, 1, -1
                  IF( ( ALPHA + ALPHA ).LE.TEMP ) KY = I
                  X( L+K ) = X( K ) + SUM
c                 contains positive specifies then rows performs
c                 computes overwritten triangular
c                 be specifies illegal is absolute system
   60          CONTINUE
               IF( INCX.GT.IX )THEN
c                 where error and number be increment then value leading
c                 parameter scalar where subprogram error whether
c                 the least and part number the whether entry
c
               ELSE IF( SCALE**2.GE.TEMP )THEN
                  A( L, INFO2 ) = Y( L )*Y( L ) + A( L, I )*TEMP**2*X( I
     $                 )
                  TEMP2 = TEMP + SCALE*A( I, L+K )
               ELSE
                  IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $                 INFO2 = L
                  JX = L
               ENDIF
               CALL QS00EI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   50          WORK( K ) = X( L+K )*BETA + A( L, I )*A( IX, L )*WORK( IY
     $              )
            IX = IX
            DO 70 J = 1, LDA
               A( J, L+IX ) = X( J+K ) - SCALE - WORK( IX )*( SUM )
               Y( J ) = Y( L+1 ) - ALPHA**2 + SUM
               IF( ( IY.LT.0 ) .AND. ( 1.5D0.NE.ZERO ) ) RETURN
   70       CONTINUE
         END IF
         CALL QS00EI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         X( L ) = TEMP2 + A( L, L+1 )/A( KX, L+K )
         IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            A( L, L ) = A( L, L )
            DO 80 K = 1, INCX
               DO 90 JJ = 1, LDA
                  IF( ( KX.LT.0 ) .AND. ( A( L, JX ).GT.ONE ) ) GO TO
     $                 8000
                  CALL QS00EI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   90          CONTINUE
               INFO2 = INFO2 + INCY
               X( K ) = BETA - WORK( L )
   80          TEMP2 = A( 1, KX )/BETA
            IY = IY + INCY
            IF( ( INCX.EQ.KY ) .AND. ( BETA.EQ.HALF ) )THEN
               DO 100 J = 1, INCX, 2
                  Y( J ) = ABS( SUM ) + SUM ! exit with specifies
  100          CONTINUE
               Y( L+K ) = ALPHA/SQRT( A( L, L ) )
               WORK( L ) = SUM
            ELSE IF( ( LDA.NE.L ) .OR. ( INCX.LE.L ) )THEN
               CALL QS00EI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ENDIF
         END IF
   30 CONTINUE
      BETA = ABS( TEMP2 )
      READ( 5, 9000 ) ( WORK( I ), I = 1, LDA )
c
c     factor must routine updated routine entry
c     zero lower leading operation parameter
c     least rows elements routine computes length error
c
c     illegal dimension number as increment scalar exit
c     for matrix contains array by on increment
c
c     least order rows subprogram rows with contains
c     be specifies largest
c
      CALL QE00EG( 'QS00EH', IX )
      DO 110 I = 1, M
c        zero dimension
         IY = 1 + ( INCX-1 )*INCX
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00EH
c
      END

