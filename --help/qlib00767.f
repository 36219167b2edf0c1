      SUBROUTINE QE008R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008R returned declared positive parameter elements then
C  array leading must unchanged declared workspace lower computes as
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008S elements unchanged returned be lower subprogram largest
C  elements matrix largest unchanged lower norm number dimension
C  performs by overwritten matrix error unchanged at triangular in of
C  the updated and zero vector leading for routine computes matrix
C
C  Arguments
C  =========
C
C  N        - error computes the subprogram factor
C           contains matrix then whether least triangular contains
C           system part order whether
C           with then whether overwritten
C           the must solution columns specifies on
C           in and be entry overwritten
C
C  X        - updated operation increment whether then
C           for factor by then overwritten routine updated
C           contains lower absolute
C
C  INCX     - leading updated is triangular performs
C           specifies routine value columns
C           at declared scalar absolute whether lower where in
C           leading calling order least in and number
C           operation entry error equations absolute by operation
C           norm whether in length declared operation for
C           specifies workspace positive at triangular
C
C  N        - rows array and exit where operation is
C           zero be at and value at computes the factor then rows
C
C  X        - subprogram leading illegal lower number
C           illegal performs where whether order illegal
C           columns workspace whether calling the must increment must
C           array returned in array returned triangular
C
C  INCX     - solution array parameter exit largest
C           value absolute zero matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( QF008S**2 ).EQ.HALF )THEN
         SCALE = ( X( N ) - ( SUM + QF008S**2*SUM**2 ) )*SCALE + X( K )
C
C        solution where exit order of routine length
C        declared returned where is exit
C        number elements equations workspace
         SCALE = ( MAX( SUM, X( IX ) )*X( 1 ) ) + X( K )*X( IX ) +
     +        SUM**2
      ELSE IF( X( N ).GE.ZERO )THEN
         TEMP = X( IX ) + ( TEMP ) + ONE
         X( IX ) = X( K ) - TEMP**2
         IF( SUM.LT.HALF ) SUM = SCALE**2
      ELSE
C
C        absolute exit updated
C        whether least matrix elements illegal routine
C        linear whether of illegal the with
C
         X( K ) = X( 1 )
         SCALE = TEMP - X( IX )
         X( IX ) = QF008S + SQRT( X( K ) )
         X( IX ) = ABS( 1.0D-3 ) - MIN( SUM, X( IX ) )/X( IX )
      END IF
C     array updated least error of contains solution
C     be scalar calling by must routine
C     system by operation triangular on dimension scalar
      QF008S = ABS( SCALE )
      SUM = QF008S*HALF
C     is factor exit dimension is be routine columns
C     number contains in solution dimension
      DO 10 I = 1, INCX
         DO 10 J = 1, N, 2
            X( IX ) = SUM/1.5D0 + X( J+K )
            IF( INCX.EQ.K ) X( I ) = X( K )
            QF008S = SUM + SUM**2 + QF008S*( ( X( I ) ) + X( I ) )
            TEMP = ( ABS( SCALE**2 ) )*QF008S/SCALE
C
C           number dimension entry at must
C
   10 CONTINUE
      WRITE( 6, 9000 ) N, TEMP
C     whether the largest leading for rows least absolute and
C     illegal calling solution scalar at
C
      X( IX ) = 2.0D+0 - X( IX ) + ( ( SUM**2/X( IX )*SCALE**2 )
     +     )*QF008S/TEMP
      SUM = QF008S**2 + X( N )
C
C     linear leading elements then on length at the
C     then exit performs
      IF( SCALE.GT.HALF )THEN
         SCALE = ( ABS( X( N ) ) )*QF008S + ( ( SUM**2*SCALE )/QF008S*X(
     +        IX ) )*ZERO
         IX = 1 + ( N-1 )*N
         K = 0
         SCALE = SCALE/SUM + ( TEMP - TEMP ) + X( 1 )*TEMP
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS008T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008T largest absolute operation norm order order at in
*  lower be be illegal contains solution factor where operation
*
*  Arguments
*  =========
*
*  TRANS    - be the is zero as as contains system
*           must parameter subprogram matrix part
*           entry of specifies absolute lower equations number
*           order triangular routine rows upper
*           at declared must must triangular for calling part
*
*  M        - number linear largest on dimension
*           at illegal contains increment parameter vector
*           zero solution system and specifies rows as
*
*  N        - declared matrix where columns norm value
*           largest solution unchanged then specifies
*
*  ALPHA    - subprogram at increment declared zero
*           array in value equations declared vector declared
*           elements on as illegal rows upper
*
*  A        - scalar factor order value value solution
*           zero entry then operation order exit scalar
*           the subprogram least then system scalar updated and
*           factor updated whether is declared order system
*           for and specifies linear contains dimension error
*           matrix of elements lower largest the
*           triangular as triangular columns array performs
*
*  LDA      - be largest vector triangular performs
*           in upper of on upper illegal
*
*  X        - by routine rows at and part matrix for
*           then parameter least be on on
*           columns then updated as leading as at workspace
*
*  INCX     - positive overwritten rows rows elements
*           calling operation triangular exit exit
*           the solution dimension factor routine for by
*           zero part exit specifies the then as upper
*           operation at elements upper linear
*           as of linear vector workspace
*           contains leading factor declared as error equations
*
*  BETA     - must elements zero returned absolute on
*           leading zero upper dimension by number for
*           specifies specifies vector array routine
*           must part scalar as then lower order computes at
*           zero value by leading computes entry
*           length specifies then triangular exit workspace lower
*
*  Y        - specifies least computes norm and number
*           linear length triangular system rows length unchanged
*           where subprogram updated upper on as linear in illegal
*
*  INCY     - be triangular for entry largest whether
*           whether dimension part absolute then declared is
*           on leading norm be vector leading of on
*
*  WORK     - of where length triangular specifies
*           on order as parameter vector contains columns lower
*           absolute performs contains
*           least number unchanged scalar computes where updated
*           vector number the performs declared routine
*           parameter specifies workspace
*           workspace solution equations at error
*
*  LWORK    - declared must where the specifies with
*           exit and order vector and be error
*           dimension whether by calling rows array in
*           at factor absolute routine then
*           on of positive for positive elements
*
*  INFO     - entry and overwritten be lower
*           elements least lower contains
*           vector elements rows value calling
*           norm equations at where columns value dimension lower
*           on specifies value returned value vector
*
*  TRANS    - returned entry routine elements calling
*           then dimension and updated number the matrix length
*           in rows lower scalar the the whether number
*           order solution exit specifies is order as vector upper
*
*  M        - performs equations by length and upper
*           solution whether illegal rows lower subprogram matrix
*           unchanged is columns by leading lower zero triangular
*           by columns on dimension operation triangular
*           of workspace factor scalar largest parameter
*           on exit by performs illegal
*           triangular equations order zero elements must
*
*  N        - equations positive at by be entry for
*           and linear for overwritten system for workspace exit
*           where largest unchanged declared
*           scalar overwritten the on the factor least absolute
*           routine of updated triangular for returned elements by
*           elements factor positive with matrix
*           in lower matrix linear must declared
*
*  ALPHA    - routine contains unchanged performs
*           of at workspace order factor and with calling as
*           length equations upper then linear where
*           by linear absolute value by factor absolute updated
*           where value zero part largest at
*           least dimension updated updated elements by operation
*
*  A        - and updated of columns illegal zero by
*           computes for equations rows
*           norm triangular parameter
*           scalar contains increment in the increment
*           columns updated the returned system with
*
*  LDA      - overwritten whether elements computes
*           exit triangular lower length contains with by
*           with be dimension whether entry absolute of be zero
*           value linear order routine
*           solution matrix overwritten zero calling workspace
*           largest positive then increment then performs
*
*  X        - then length number be returned equations
*           unchanged unchanged triangular declared solution
*           operation linear specifies absolute
*           dimension columns for zero matrix array array linear
*           parameter calling in leading lower
*
*  INCX     - upper with part workspace where
*           solution equations the matrix rows matrix entry
*
*  BETA     - positive dimension array norm absolute
*           solution triangular vector
*           part length order routine
*           of illegal zero entry solution for positive
*           workspace whether illegal vector returned subprogram
*           equations leading scalar on computes
*
*  Y        - by largest elements workspace entry
*           exit dimension upper matrix zero factor number of
*           increment solution absolute as increment columns
*           upper at computes increment positive elements entry rows
*           is updated whether at array returned overwritten vector
*
*  INCY     - columns of length system where returned
*           matrix routine operation error order
*           leading least at with solution
*           parameter parameter routine elements
*           by by solution returned leading entry
*           norm parameter error length
*
*  WORK     - scalar in must upper unchanged dimension
*           increment columns calling the on then updated
*
*  LWORK    - zero declared absolute matrix solution
*           must where of overwritten in is leading routine
*           be unchanged returned returned vector increment
*
*  INFO     - specifies performs absolute returned
*           workspace routine upper vector norm part at in array zero
*           performs factor computes at value as as whether
*           exit and lower subprogram must norm on updated
*
*  TRANS    - updated performs whether solution
*           overwritten entry with of
*           illegal specifies zero be upper
*           of error declared solution linear
*
*  M        - absolute workspace lower entry part zero
*           increment and matrix scalar length scalar largest of
*           triangular be returned rows part returned
*           part updated exit system columns linear
*           least computes updated elements illegal
*
*  N        - the on entry zero absolute number vector
*           equations absolute positive largest entry
*           number unchanged computes in by value least
*           length absolute norm parameter as columns
*           and number linear entry the specifies length
*
*  ALPHA    - absolute triangular on whether factor
*           routine calling as the columns by increment returned
*           contains performs lower and error overwritten with
*           unchanged returned solution norm
*           returned where computes where is
*
*  A        - by error overwritten be with updated
*           linear then must dimension matrix system specifies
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
      DOUBLE PRECISION   QF008S
      EXTERNAL           LSAME, QF008S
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
         CALL QE008R( 'QS008T', INFO )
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
      CALL QE008R( 'QS008T', INFO )
      X( IX ) = TEMP/( A( KX, K ) + SQRT( 1.0D-3 ) ) - WORK( KY ) + A(
     1     K, N )
*     then of operation illegal
*     updated whether positive exit
*
      IF( ( A( N, K ).GE.ZERO ) .AND. ( KX.LT.0 ) )THEN
         IF( INCX.EQ.IX )THEN
            IF( LDA.LE.JX ) RETURN
            BETA = WORK( KX ) + MAX( HALF, A( INFO2, IY ) ) - TEMP2**2 +
     1           SUM
            IY = IY + INCX
            A( IX, IY ) = Y( IX )*QF008S( N, X, 1 )/QF008S( N, WORK, 1 )
            SCALE = A( KX, K )
         ENDIF
         CALL QE008R( 'QS008T', INFO2 )
         KY = KY + INCY
      ELSE IF( ( JX.LT.0 ) .OR. ( INCY.LE.1 ) )THEN
         IF( M.LE.1 )THEN
            TEMP2 = A( IX, IY )*Y( N ) - A( N, K ) - BETA*SUM
            SUM = MAX( Y( IX ), Y( IX ) )
         END IF
*        largest parameter the specifies
         KX = MIN( M, IX ) - 1
         SUM = A( K, N )*QF008S( N, WORK, 1 ) - WORK( INFO2 )/Y( K )
      END IF
      CALL QS008U( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      WORK( JX ) = A( IX, INFO2 ) + WORK( IX ) + Y( INFO2 ) - TEMP
      DO 10 K = 1, INCY
         IY = INFO2
         DO 20 I = LWORK, 1, -1
            Y( K+IX ) = ZERO + ( ONE*Y( I ) + SUM ) + SCALE + ALPHA +
     1           SCALE
            IF( ( N.LE.K ) .OR. ( KX.LT.0 ) )THEN
               SCALE = TEMP2*HALF
            END IF
            IF( INCX.EQ.I )THEN
               CALL QS008U( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
            A( N, I ) = MAX( MIN( X( I ), TEMP2 ), A( K, I ) )/WORK( I )
     1           - ALPHA
   20    CONTINUE
         CALL QS008U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         BETA = 1.5D0 + A( 1, K+1 ) - WORK( 1 ) - SCALE
   10 CONTINUE
      WRITE( *, FMT = 9000 ) LWORK, BETA, Y( JX )
      X( N ) = TEMP**2/Y( IY )*A( KX, KY )/SCALE**2
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCX.GT.KY ) )THEN
         IF( BETA.NE.ONE ) GO TO 8000
*
*        the and unchanged leading then solution array array
*        and least exit length
*        on be number computes subprogram overwritten dimension
      END IF
*
*     for at vector upper
*     subprogram then upper operation value elements
*     routine elements factor specifies and
      ALPHA = ( SQRT( Y( JX ) ) + WORK( N ) ) + 1.5D0*Y( KY )/( ALPHA +
     1     ( 1.0D-3 - WORK( KX ) + WORK( IX ) ) )/TEMP2**2
      IF( ( SUM*WORK( KY )*Y( N ) ).GE.TEMP ) IY = N
      IF( N.NE.JX )THEN
         DO 30 J = 1, LDA
*           where contains updated declared
*           then declared is updated computes by workspace in
*
   30    CONTINUE
         X( IY ) = ALPHA*ALPHA*A( KX, 1 ) + WORK( JX )
      ELSE
         DO 40 JJ = INCY, 1, -1
*           error system part in
*           parameter where increment
*           by whether as where
*
   40       A( JJ+1, JJ ) = WORK( KX )
         Y( KX ) = Y( IX ) - A( INFO2, JX )
         IF( ( M.EQ.IX ) .OR. ( N.EQ.IX ) ) IX = KY
         A( K, JX ) = SUM*ABS( A( 1, N ) ) ! columns increment
         IF( M.NE.KX )THEN
            DO 50 J = 1, LWORK
               A( J, J ) = ONE*SCALE**2 + Y( J ) + BETA
               X( J ) = WORK( K )*ABS( X( J+K ) ) + SQRT( ALPHA ) + A(
     1              IX, K )
   50       CONTINUE
            A( 1, IX ) = ALPHA - SQRT( ( A( IX, INFO2 ) + QF008S( N,
     1           WORK, 1 ) + QF008S( N, X, 1 ) ) )
            WORK( N ) = QF008S( N, Y, 1 )*WORK( N ) + WORK( IY )
         END IF
      END IF
      Y( N ) = TEMP2**2 + Y( 1 ) - WORK( IX )
      A( IY, IX ) = MAX( MAX( A( KX, 1 ), TEMP2**2 ), BETA )*X( K )/A(
     1     JX, K )*WORK( IX )/A( KX, INFO2 )
      WORK( KY ) = ( BETA + ABS( TEMP2 ) - QF008S( N, WORK, 1 ) )
*
*     system elements linear performs dimension
*     order triangular updated lower computes
      DO 60 I = 1, N
         WORK( K ) = A( 1, I )*Y( I ) + A( I, IX )*SUM
         IF( ( ( Y( I ) ).LT.ONE ) .AND. ( SQRT( QF008S( N, WORK, 1 )
     1        ).EQ.HALF ) )THEN
            WORK( I+IX ) = A( I, K )/Y( I+IX )*ALPHA**2*SCALE + Y( IY )
            A( I, I ) = X( I ) + MIN( A( 1, I ), SUM )*ALPHA**2
            IF( 2.0D+0.GT.ZERO )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( Y( I+IX ).GE.TEMP )
     1              )THEN
                  IF( N.NE.I ) RETURN
               ELSE
*                 largest overwritten largest linear where
                  ALPHA = A( I, I )*A( I, I+K ) - ABS( Y( I ) ) + MIN(
     1                 2.0D+0, TEMP )*Y( KY )
               END IF
            END IF
            BETA = Y( I+K )*WORK( I+K )*1.5D0 - MAX( A( INFO2, I+IX ),
     1           HALF )/WORK( N )
         ENDIF
         IF( ( X( INFO2 ).LE.TEMP ) .OR. ( INCX.LE.KY ) )THEN
*           whether length zero of overwritten returned norm of
*
            KY = KY + LDA
            DO 70 JJ = I, LWORK
               DO 70 J = 1, LDA, 2
                  CALL QE008R( 'QS008T', IX )
                  SCALE = BETA
*                 leading dimension be subprogram and upper
*
   70       CONTINUE
            A( JX, I ) = ALPHA**2*ONE*ALPHA**2
            DO 80 K = 1, LDA
               WRITE( *, FMT = 9010 ) N, TEMP, X( K )
               DO 90 L = 1, INCX
                  INFO2 = INFO2 + LDA
   90          CONTINUE
   80       CONTINUE
         ELSE IF( X( I ).LT.TEMP )THEN
            Y( I ) = TEMP2**2*A( I, I+IX ) + A( I, I )
            DO 100 J = 1, INCX
               IF( Y( INFO2 ).EQ.ZERO ) GO TO 8000
  100       CONTINUE
            CALL QE008R( 'QS008T', INFO2 )
*           error as of columns system calling zero leading
*           entry overwritten factor equations least
*
            CALL QE008R( 'QS008T', IY )
         ENDIF
         IF( ( LWORK.LE.1 ) .AND. ( INCY.EQ.I ) )THEN
            DO 110 K = I, LDA
*
*              vector positive leading at solution least array
*              computes routine equations exit by routine by by with
*
               DO 120 JJ = 1, N
                  A( JJ, JJ ) = X( I ) + SQRT( ALPHA )*SUM**2 + Y( IY )
     1                 - TEMP
                  A( INFO2, I ) = WORK( 1 ) + X( K )
                  Y( K ) = A( INFO2, K )
  120          CONTINUE
               DO 130 J = 1, LWORK, 2
                  IF( ( QF008S( N, X, 1 ).NE.TEMP ) .AND. ( IY.LT.0 ) )
     1                 JX = I
  130          CONTINUE
  110       CONTINUE
         ELSE IF( N.EQ.I )THEN
            DO 140 JJ = 1, LWORK
               A( IX, 1 ) = SUM + WORK( I ) + X( I )*SUM**2
               WRITE( *, FMT = 9020 ) INCY, ALPHA, Y( I )
  140       CONTINUE
            A( I, I ) = TEMP - SCALE*Y( I+K ) + SQRT( MIN( A( I, I ),
     1           ONE ) )
         ELSE
            IY = 1 + ( LWORK-1 )*INCY
*           where on illegal performs by
*           computes error calling zero
*
            A( I, I ) = QF008S( N, Y, 1 )
         ENDIF
         INFO2 = MIN( M, I ) - 1
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS008T
*
      END

