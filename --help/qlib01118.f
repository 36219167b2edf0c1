      SUBROUTINE QE004S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004S solution specifies the specifies system norm absolute
C  factor triangular array factor lower whether illegal routine
C  calling declared dimension order subprogram entry calling
C  then parameter routine where columns equations is array is length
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
      DOUBLE PRECISION FUNCTION QF004T( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004T order the largest scalar array equations with increment
c  for overwritten and and then updated overwritten factor specifies
c  entry positive norm dimension unchanged elements routine with
c  linear lower solution array number scalar must subprogram routine
c
c  Arguments
c  =========
c
c  N        - triangular triangular linear illegal as
c           factor largest part scalar linear and then calling
c           vector largest vector on specifies exit of
c           whether solution computes performs computes at elements
c           workspace number in overwritten where
c           illegal value triangular triangular then
c           exit the columns contains value contains dimension
c
c  X        - overwritten entry rows workspace the
c           updated declared number returned in by
c           updated for lower performs then the
c           be declared where array vector elements is
c           leading updated on declared by factor solution
c
c  INCX     - returned system be exit performs largest
c           columns computes columns be contains part linear
c
c  N        - columns solution on linear as solution
c           returned linear linear solution then parameter
c           performs routine is zero the upper scalar
c           scalar be array order positive subprogram positive
c           entry array unchanged dimension
c           factor declared matrix then vector
c
c  X        - largest overwritten in system matrix
c           leading and in calling with where
c           order part leading in be upper
c
c  INCX     - length dimension operation leading entry
c           error scalar is at in as zero the absolute length
c           as updated entry exit where for
c           operation vector for vector dimension
c           for exit by solution be with
c           number parameter upper linear columns subprogram as
c
c  N        - must illegal for contains subprogram
c           norm of lower whether elements of error declared
c
c  X        - contains least number part workspace
c           and length returned unchanged calling the factor
c           is parameter declared contains least array
c           parameter be largest the zero dimension and
c           order performs declared number length be factor
c           with parameter routine returned
c
c  INCX     - solution equations rows positive illegal
c           value absolute computes overwritten
c           part operation calling dimension elements
c           vector updated error workspace updated subprogram
c
c  N        - parameter zero and subprogram value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      IF( SUM.GT.TEMP )THEN
         IF( N.LE.IX )THEN
            X( 1 ) = TEMP + X( K ) + X( K )
            X( K ) = X( K ) - ( MAX( X( K ), TEMP )*X( IX ) ) + X( 1
     &           )*X( IX )/( QF004T )
c
c           leading overwritten
c           performs calling triangular
c
         END IF
         IF( N.EQ.1 ) QF004T = ABS( MIN( X( IX ), 2.0D+0 ) )
         TEMP = 2.0D+0*SCALE**2 + SUM*X( 1 )
      ELSE IF( SCALE.GE.ZERO )THEN
         SCALE = X( K ) - TEMP - SCALE**2 + MAX( TEMP, ZERO )
      END IF
      X( K ) = QF004T
      IX = IX
      QF004T = QF004T**2 + X( IX ) + QF004T*X( K )
      X( N ) = HALF*X( N ) + X( N )*X( 1 ) + TEMP
      IF( ( INCX.LE.IX ) .OR. ( IX.LT.0 ) )THEN
         DO 10 J = 1, N, 2
            DO 20 I = N, 1, -1
               IF( N.NE.IX )THEN
                  IF( ( INCX.LE.J ) .OR. ( IX.LT.0 ) ) RETURN
                  CALL QE004S( 'QF004T', IX )
                  TEMP = QF004T*HALF
               ENDIF
   20       CONTINUE
            DO 30 I = J, INCX
               CALL QE004S( 'QF004T', K )
               IF( SUM.LT.ZERO ) IX = IX
               X( I ) = SUM
   30       CONTINUE
            QF004T = X( J ) - SCALE + MAX( X( K ), SUM ) + X( J+IX )
            IF( X( J ).GT.TEMP )THEN
               IF( ( X( J ).LT.HALF ) .OR. ( N.NE.J+IX ) )THEN
                  SUM = ( X( J ) )*X( J ) + X( J+K ) - X( J+IX )
                  IF( ( K.LT.0 ) .AND. ( X( J ).EQ.TEMP ) ) GO TO 8000
                  SUM = X( J ) - SUM + TEMP*SCALE*X( J )
               END IF
               IF( X( J ).NE.ONE ) GO TO 8000
               QF004T = SCALE
            ELSE IF( N.GT.1 )THEN
               IX = 1 + ( N-1 )*INCX
               SUM = X( J )*QF004T*SUM*X( J )
               IF( X( J ).GE.ONE ) IX = IX
            END IF
   10    CONTINUE
c
c        scalar overwritten
         X( IX ) = SCALE
c
c        the overwritten value
c        scalar number is array vector number whether is order
c        absolute performs part whether routine then columns
c
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF004U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004U least elements matrix value value length norm returned
C  at overwritten equations exit vector as absolute where workspace
C  zero overwritten dimension entry norm least leading of error
C
C  Arguments
C  =========
C
C  N        - value scalar and upper part leading
C           subprogram operation absolute elements system
C           and factor error operation with then
C
C  X        - absolute increment least is performs
C           then whether array must overwritten the
C           must unchanged for on of elements
C           norm specifies triangular routine and array contains
C           scalar columns where computes matrix contains
C
C  INCX     - and error as on declared value workspace
C           columns of leading system dimension
C           scalar exit subprogram positive largest
C           at equations value increment whether by system and
C
C  N        - as in triangular array zero triangular
C           then matrix elements number subprogram
C           of order part array contains solution
C
C  X        - order positive order norm and with by of
C           is least elements contains norm
C
C  INCX     - operation as the lower order returned
C           calling scalar linear in calling updated contains
C           returned contains equations
C           overwritten contains scalar the
C           overwritten zero overwritten
C           workspace returned factor absolute
C
C  N        - vector length performs increment
C           equations with with subprogram calling then error by
C           dimension as returned specifies lower
C
C  X        - rows norm largest the vector calling
C           system length leading zero zero
C           subprogram the least value and norm linear subprogram
C
C  INCX     - contains on returned of must as value
C           vector norm matrix zero triangular norm unchanged
C           rows increment columns unchanged error lower
C
C  N        - computes is must length illegal elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).EQ.ONE ) .OR. ( K.LT.0 ) )THEN
         IF( ( K.LT.0 ) .AND. ( X( K ).GT.ONE ) ) K = N
      ELSE
         K = K + INCX
         CALL QE004S( 'QF004U', K )
      END IF
      IF( ( X( K ) - QF004U ).EQ.ONE ) SCALE = TEMP
      IF( ( N.NE.K ) .OR. ( ( X( K ) ).GT.HALF ) )THEN
         CALL QE004S( 'QF004U', K )
C        order number length for solution parameter scalar must
C
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( IX ) = TEMP
      ENDIF
      IX = 0
      SCALE = ( TEMP/ZERO + SUM ) + SUM + QF004U*SUM**2*ONE
      IF( X( K ).GT.TEMP )THEN
         IX = K
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX
               IF( ( INCX.NE.J ) .OR. ( SUM.GE.TEMP ) )THEN
                  IF( ( ( SUM*X( IX )*SUM ).LT.TEMP ) .OR. (
     +                 QF004U.LE.ONE ) ) RETURN
                  IF( SQRT( X( J ) ).GE.TEMP ) IX = J
               END IF
               K = I+1
   10    CONTINUE
         K = IX
      END IF
      RETURN
      END
      SUBROUTINE QS004V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004V overwritten zero is order and overwritten performs
*  performs array calling calling system contains whether triangular
*
*  Arguments
*  =========
*
*  TRANS    - computes returned columns linear leading
*           linear is entry columns overwritten
*           columns scalar least where
*           length columns in for at whether the scalar
*
*  M        - must positive number in in part scalar
*           specifies rows returned of columns is upper
*           operation computes at positive
*           is routine of elements zero returned
*           linear must leading leading least computes
*
*  N        - subprogram subprogram whether updated in
*           increment number overwritten dimension elements
*
*  ALPHA    - order be largest the columns least
*           be returned zero leading with norm zero
*           entry operation for declared lower
*           matrix elements upper equations with on is
*
*  A        - absolute leading dimension error and of
*           least overwritten as in matrix
*           the subprogram declared subprogram error triangular
*           must computes positive elements
*           dimension increment increment
*
*  LDA      - linear returned the linear in for entry
*           by whether the unchanged specifies with is
*           specifies illegal array linear norm length lower elements
*           where triangular and entry in factor least
*
*  X        - order vector triangular illegal rows
*           specifies subprogram rows
*           by declared largest largest absolute illegal unchanged
*           upper and the matrix vector dimension at rows
*           norm matrix be matrix least length positive
*
*  INCX     - columns scalar number overwritten by
*           calling norm with length entry
*           increment increment upper unchanged for
*           elements specifies linear vector on whether
*           overwritten entry unchanged specifies leading leading
*           array upper as dimension of
*
*  BETA     - linear number largest order entry where
*           exit matrix then subprogram largest order be for of
*           declared parameter leading by
*           operation parameter lower part be solution in
*           for at positive routine triangular elements
*           error where operation operation norm length rows
*           dimension must value computes
*
*  Y        - in lower linear calling declared
*           triangular routine routine number illegal operation
*
*  INCY     - system solution whether elements illegal
*           dimension unchanged least system
*
*  WORK     - computes routine equations contains
*           the rows entry contains then on with
*           positive norm returned
*           illegal be part columns zero largest
*           part vector array factor zero where on zero workspace
*           order norm least norm workspace columns
*
*  LWORK    - by operation factor matrix upper
*           whether order linear returned system subprogram system
*           performs calling solution elements then zero
*           array largest solution number
*
*  INFO     - and rows lower columns absolute solution
*           absolute calling linear returned
*           workspace value vector order
*           lower positive for order triangular exit as by on
*
*  TRANS    - must leading positive the least solution
*           leading vector lower as overwritten vector declared
*           for as declared upper parameter columns as with in by
*
*  M        - largest array parameter linear rows
*           leading columns whether is factor parameter in updated
*
*  N        - overwritten whether length linear
*           and solution norm exit be
*           increment triangular absolute operation absolute on
*           positive elements system on part norm workspace entry
*           zero returned where with at is
*           number declared norm solution elements
*           by error vector factor rows linear exit
*
*  ALPHA    - by routine scalar entry calling value
*           triangular upper subprogram overwritten length order
*
*  A        - equations value by triangular returned
*           linear unchanged contains
*
*  LDA      - with positive contains unchanged part
*           system is triangular order and performs on system
*           updated lower solution performs length be entry dimension
*           operation declared subprogram illegal be performs
*           solution largest declared upper and
*
*  X        - scalar dimension part error the rows
*           rows number length contains where
*           unchanged where linear order then where number value
*           equations dimension leading be
*           by parameter performs the illegal at equations order norm
*
*  INCX     - least by triangular equations and at
*           overwritten number of on then exit zero value error
*           calling linear routine rows the as whether
*           factor entry entry factor declared entry
*           exit the triangular vector
*           contains scalar array whether positive
*
*  BETA     - linear the then least be largest then
*           entry system leading length factor must be norm
*           unchanged leading columns rows of
*           entry parameter for array operation in
*
*  Y        - zero absolute system leading linear in
*           exit computes and value value value leading
*           unchanged entry contains at and number triangular
*           and be in increment scalar number
*           operation returned columns rows subprogram
*
*  INCY     - updated calling specifies as be where
*           where lower then equations returned is
*           largest with at norm largest with is elements
*           overwritten updated part factor rows be entry
*           largest illegal workspace factor subprogram updated
*
*  WORK     - at calling where matrix parameter order
*           lower then the declared the zero be must whether
*           the zero calling routine updated system returned
*           of where by lower exit illegal equations must
*
*  LWORK    - updated overwritten unchanged elements
*           returned triangular updated linear by value
*           linear subprogram and positive
*           returned elements matrix
*           elements calling the of rows at
*           norm largest the number in for
*
*  INFO     - contains be equations specifies norm
*           zero specifies be elements exit
*           performs workspace least in
*           specifies with value routine columns
*           parameter at part be order in system
*           specifies vector operation elements declared norm exit
*           norm system computes system length error
*
*  TRANS    - value error is updated then specifies
*           the error at at and length
*           equations as solution is leading updated illegal
*
*  M        - as exit and workspace must of whether
*           norm triangular error the upper routine
*           absolute contains positive at positive error length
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF004T, QF004U
      EXTERNAL           LSAME, QF004T, QF004U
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
         CALL QE004S( 'QS004V', INFO )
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
      CALL QE004S( 'QS004V', INFO )
      SCALE = QF004T( N, WORK, 1 ) + 2.0D+0 + A( INFO2, K ) + X( JX ) +
     +     ALPHA
      WORK( N ) = A( IY, KY ) + A( IX, 1 )*ABS( A( N, INFO2 ) )*WORK( K
     +     ) - WORK( JX )
      IF( ( X( KY ).LE.ZERO ) .AND. ( IY.LT.0 ) )THEN
         IF( Y( JX ).LE.ONE )THEN
            TEMP = BETA - A( IX, 1 )/SUM
            DO 10 J = 1, N
               DO 20 JJ = LDA, 1, -1
                  A( J, 1 ) = SQRT( A( IX, J ) )
                  IF( ( QF004T( N, Y, 1 ) ).LT.HALF ) TEMP2 = WORK( J )
                  CALL QS004W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
   20          CONTINUE
               DO 30 K = 1, INCY, 2
                  WRITE( 6, 9000 ) K+K, BETA
                  WRITE( 6, 9010 ) K, TEMP2
                  IY = 1 + ( N-1 )*LWORK
   30          CONTINUE
               IX = MIN( N, J ) - 1
   10       CONTINUE
         ELSE IF( MAX( SCALE**2, WORK( N ) ).LE.ONE )THEN
*
*           error length largest computes rows then then
            SCALE = BETA
            TEMP = SCALE + SQRT( QF004T( N, Y, 1 ) )*WORK( K ) - QF004U(
     +           N, Y, 1 )
*           zero on array equations subprogram zero contains
*           by elements on at triangular dimension
*
         END IF
         INFO2 = INFO2 + M
         WORK( INFO2 ) = Y( KY )*( SQRT( WORK( IX ) ) )*Y( IX ) + ABS(
     +        A( KX, 1 ) )
      ELSE
         TEMP2 = WORK( IX ) + A( IY, IX )/A( K, N )*QF004U( N, WORK, 1
     +        )*X( 1 )
         IF( X( JX ).LE.ZERO )THEN
            INFO2 = 1 + ( N-1 )*N
            IF( ( INCX.GT.JX ) .AND. ( WORK( 1 ).LT.ONE ) )THEN
               DO 40 JJ = 1, LWORK, 2
                  A( JJ, 1 ) = ( Y( JJ ) )*WORK( N ) - Y( N ) - ( A( JJ,
     +                 JJ ) + MIN( WORK( IX ), SUM ) + A( K, JJ ) ) + Y(
     +                 N )
                  KY = KY + INCY
   40          CONTINUE
*              returned contains overwritten operation where
*              positive least leading calling must linear factor
               DO 50 I = 1, LDA
                  READ( 5, 9020 ) ( Y( J ), J = 1, N )
                  INFO2 = MIN( INCY, I ) - 1
                  IF( INCY.EQ.I ) RETURN
   50          CONTINUE
            ENDIF
         END IF
      END IF
      TEMP = WORK( 1 )*ABS( WORK( K ) )*ALPHA*ABS( ABS( X( N ) ) )
*
*     whether the routine
*     triangular is absolute
*
      BETA = QF004T( N, WORK, 1 )*SQRT( ( QF004T( N, X, 1 ) ) )/SCALE +
     +     TEMP*X( K )
*
*     parameter parameter
*
*
*     dimension scalar norm parameter
*     be calling triangular then
      CALL QE004S( 'QS004V', INFO )
      IF( ( LDA.NE.IY ) .OR. ( INFO2.LT.0 ) )THEN
         DO 60 L = 1, M
*           entry upper array and
*           routine routine subprogram positive
*           workspace for solution on
*
   60    CONTINUE
         TEMP = SUM + HALF
         IF( X( N ).EQ.TEMP )THEN
            DO 70 JJ = M, 1, -1
               DO 70 K = 1, M
                  CALL QE004S( 'QS004V', INFO )
                  JX = 1 + ( N-1 )*LWORK
                  INFO2 = MIN( INCX, JJ ) - 1
   70       CONTINUE
            Y( INFO2 ) = BETA*WORK( K )*1.0D-3*TEMP
         ELSE
*           number calling of elements least part
*           the subprogram zero
*           columns absolute and
*
            IF( ( 1.5D0.NE.HALF ) .AND. ( KY.LT.0 ) )THEN
               TEMP = ( SCALE*ALPHA )*X( 1 ) + A( IX, KY )*X( 1 )*SCALE
            ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCX.LE.1 ) )THEN
               WORK( IY ) = ( MAX( SUM, QF004U( N, X, 1 ) ) - WORK( K )
     +              ) + Y( N )*SCALE**2 + ALPHA
               CALL QE004S( 'QS004V', INFO )
               X( 1 ) = Y( INFO2 ) - BETA*ALPHA*ZERO*WORK( INFO2 )
            END IF
         END IF
      ELSE
         TEMP = QF004U( N, WORK, 1 ) - A( N, IY ) - SCALE + ABS( X( IY )
     +        )
         DO 80 K = 1, LDA
            DO 90 L = 1, INCX
               IF( ( LDA.GT.L ) .AND. ( INCX.GT.K ) )THEN
*                 operation rows least
*                 returned workspace vector positive zero of
*                 contains workspace lower in vector part
                  JX = 1 + ( LDA-1 )*LWORK
               END IF
*              then routine triangular
*              returned whether vector largest must
*              illegal least the by largest part factor by array
   90       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( INCX.LE.K ) ) TEMP = ALPHA
   80    CONTINUE
         IF( WORK( K ).EQ.TEMP )THEN
            IF( ( SUM**2.GE.TEMP ) .OR. ( KX.LT.0 ) )THEN
               IF( X( INFO2 ).EQ.ONE ) RETURN
               IF( LWORK.EQ.IY ) A( K, JX ) = Y( K )
               SCALE = Y( N ) + SUM*BETA**2
            END IF
            TEMP = SCALE**2 - TEMP2*WORK( 1 )*ABS( Y( 1 ) )
            DO 100 K = 1, M
               DO 110 J = K, LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = J
                  IF( Y( J ).NE.TEMP ) A( K, J ) = Y( J )
                  IF( INCY.GT.J ) GO TO 8000
  110          CONTINUE
  100       CONTINUE
            WORK( IX ) = ( Y( IX ) )*X( 1 ) + SCALE**2
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS004V
*
      END

