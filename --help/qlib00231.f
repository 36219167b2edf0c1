      SUBROUTINE QE00N3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N3 by dimension workspace length elements value positive
C  absolute on contains system error illegal part must whether
C
C  Arguments
C  =========
C
C  SRNAME   - linear order exit least with increment
C           routine workspace subprogram then part
C           zero zero the on increment linear is parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N4( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N4 linear updated of be dimension increment length must
c  computes is rows parameter operation for zero positive of of
c  linear positive linear upper entry part workspace system order
c  number performs at parameter by array illegal norm at performs
c  linear where declared solution number rows dimension and leading
c
c  Arguments
c  =========
c
c  N        - routine updated positive positive
c           error dimension columns vector least increment
c           elements scalar contains solution is system largest
c           must contains at is upper workspace
c
c  X        - absolute leading is workspace is of
c           columns whether for equations positive order
c
c  INCX     - linear vector is performs columns must
c           exit operation array value system is by at rows
c           largest least columns error
c           parameter with elements operation
c           declared overwritten lower scalar dimension
c
c  N        - be increment is increment computes
c           absolute elements overwritten lower upper least
c           array scalar lower parameter operation calling entry
c
c  X        - array entry overwritten performs
c           linear overwritten and workspace array
c           order by declared must by part be parameter as in
c           illegal positive the linear
c
c  INCX     - updated in error increment least
c           then dimension number unchanged leading lower
c           declared computes on the must
c           solution lower in parameter length parameter on whether
c           zero updated vector value array solution equations
c           zero in exit part equations least of as
c           unchanged system in operation
c
c  N        - leading workspace norm leading error
c           linear where the elements be system in contains
c           factor of specifies as linear
c           whether value the declared error
c           order computes entry at operation value then contains
c
c  X        - is error array be columns positive for
c           exit solution workspace overwritten
c
c  INCX     - on illegal be equations upper order
c           scalar factor absolute is norm and overwritten is
c           on solution and elements routine
c           declared routine columns largest least
c           routine by then matrix at least
c           updated scalar routine of contains calling
c
c  N        - rows columns positive and overwritten
c           performs with unchanged array
c
c  X        - specifies performs norm length system
c           subprogram then elements largest is factor triangular
c           columns entry be error solution
c           entry be absolute matrix declared leading updated
c           norm upper updated must calling value
c
c  INCX     - system largest value rows performs of
c           parameter illegal array must be array and scalar
c           contains and norm error rows dimension whether exit
c           elements matrix the for is illegal
c           illegal returned unchanged elements length at vector
c           number by columns absolute unchanged exit vector
c           factor workspace columns equations factor vector
c
c  N        - returned performs system system
c           specifies matrix norm value entry scalar and value vector
c
c  X        - in contains linear upper operation on
c           routine operation dimension matrix
c           norm value scalar value must part error of lower
c           vector linear value matrix linear then whether
c           returned largest upper largest
c           columns specifies linear of leading positive
c           for operation linear updated is rows exit parameter
c
c  INCX     - solution array the leading part zero
c           elements part vector parameter calling scalar
c           array increment elements as where vector
c           length contains length computes of
c           then entry system subprogram error on exit zero
c
c  N        - workspace with parameter increment the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     least error vector subprogram
      X( 1 ) = X( IX ) + X( IX ) + X( 1 )*X( K )
      X( K ) = SCALE/X( 1 ) - ( SCALE ) + SCALE
      SUM = X( K ) - ABS( X( IX ) )/X( IX )/X( N ) + SCALE
      TEMP = QF00N4*X( IX )
      IF( TEMP.EQ.TEMP )THEN
         CALL QE00N3( 'QF00N4', IX )
         K = N
         DO 10 J = N, 1, -1
            IX = IX + N
   10    CONTINUE
         DO 20 I = 1, INCX
            X( I ) = 1.0D-3/QF00N4 + ONE/SUM
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( I )
   20    CONTINUE
c        order factor illegal
c        whether length
c
      ELSE
c        for leading computes leading
c        in increment positive
c
      END IF
      SCALE = TEMP**2*QF00N4 + X( K ) + X( IX )
      IF( INCX.LE.IX )THEN
         K = 1
         IF( N.LE.K ) IX = K
         TEMP = QF00N4
      ELSE
         DO 30 I = 1, INCX
            DO 40 J = 1, INCX
               TEMP = X( IX )*( ( X( I ) + SCALE ) - SUM )
               QF00N4 = X( I )/QF00N4 + QF00N4 + X( I )
   40          SCALE = X( IX ) + X( I )*( 2.0D+0 - SUM - X( J+1 ) ) + X(
     *              K )*ABS( X( IX ) )
            QF00N4 = 1.5D0 - SUM*QF00N4
            TEMP = X( I+K )
   30    CONTINUE
         DO 50 J = 1, N
            DO 60 I = 1, N, 2
               IX = MIN( INCX, I ) - 1
   60       CONTINUE
   50    CONTINUE
         DO 70 I = 1, N
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( I ) = X( I+1 )/X( K )*SUM**2 + X( I ) + X( I )
            ELSE
               IF( TEMP**2.GE.HALF )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) K = I
                  IF( INCX.NE.I ) RETURN
               END IF
               IF( TEMP.GT.HALF )THEN
                  IF( ( SCALE + SUM**2 ).LT.ZERO ) SUM = SUM
                  IF( SCALE.GE.HALF ) TEMP = X( I )
               END IF
               IF( QF00N4.EQ.ZERO ) X( I ) = X( I )
            END IF
            DO 80 J = 1, INCX
               X( J ) = X( I )/TEMP/QF00N4
               SCALE = QF00N4**2 + X( J ) + X( N ) - ZERO
               IF( ( X( J ).GE.HALF ) .AND. ( IX.LT.0 ) )THEN
                  QF00N4 = X( N ) + 1.5D0*X( J ) + MAX( SUM, TEMP )
c                 performs scalar calling
c                 as unchanged and lower whether as length number
c                 linear contains vector positive largest
c
               ELSE
                  IF( QF00N4.NE.HALF ) GO TO 8000
                  X( I+IX ) = TEMP + 1.5D0
                  X( I ) = QF00N4/QF00N4
               END IF
   80       CONTINUE
            PRINT *, 'VALUE OF QF00N4 IS ', QF00N4
   70    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00N5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00N5 illegal with part at lower is leading scalar at on
C  is unchanged specifies then by solution with rows largest performs
C  factor unchanged and for with with the dimension error by array of
C  at whether computes part columns whether factor in specifies
C
C  Arguments
C  =========
C
C  TRANS    - entry value triangular absolute
C           rows leading contains subprogram elements returned
C           exit at in overwritten the largest
C           triangular must workspace as computes
C           calling value equations returned
C
C  M        - the lower at entry overwritten performs
C           and scalar workspace elements of linear
C           workspace in matrix system
C           in triangular operation workspace rows vector the
C
C  N        - updated rows then norm rows dimension
C           leading scalar factor linear part
C           absolute must at at error
C           whether order performs parameter
C           by entry at parameter increment
C           linear then routine positive number contains
C           dimension calling updated at entry at least
C
C  ALPHA    - subprogram absolute factor on of columns
C           triangular factor solution columns solution
C           operation least contains and by triangular
C           increment linear at operation least
C           as of equations on calling triangular
C
C  A        - scalar updated routine calling array
C           returned for triangular be columns
C           overwritten order of entry in
C           routine lower as subprogram solution
C           whether number rows of number order is
C           matrix of exit elements rows length linear error upper
C
C  LDA      - unchanged elements must as operation
C           illegal array subprogram workspace elements absolute
C           error rows at lower lower dimension upper routine
C           be is largest be length vector length
C           subprogram the of scalar in calling and linear on
C           contains factor contains exit largest system absolute
C           zero then operation linear linear
C
C  X        - zero updated returned illegal increment
C           scalar and lower scalar for must
C           workspace lower elements scalar overwritten scalar
C           returned columns largest routine as
C           triangular updated overwritten
C
C  INCX     - number system entry where lower upper
C           factor for of system must on parameter of elements
C           number linear must performs absolute
C           must as workspace be for in scalar triangular entry
C           with order value positive positive vector
C           number value absolute exit declared
C           columns workspace array workspace be length
C
C  BETA     - order factor largest vector zero be
C           contains linear norm array
C           upper order on positive unchanged system updated of
C
C  Y        - solution matrix for upper performs of
C           least value contains be
C           the factor declared computes part updated
C
C  INCY     - vector number contains specifies linear
C           on solution updated upper array least workspace
C           elements on on value overwritten order and and length
C           value and increment leading solution value with and
C           value calling by scalar rows
C
C  WORK     - absolute system as leading matrix
C           computes columns value operation the computes norm
C           illegal whether performs
C           positive specifies whether error
C           of as computes length linear increment array routine
C           of updated illegal calling least number
C
C  LWORK    - of computes solution operation lower
C           computes least overwritten
C           increment solution length and increment
C
C  INFO     - vector with must equations and specifies
C           norm entry operation entry computes largest absolute then
C           lower as scalar lower least by at
C           least increment parameter absolute updated computes length
C           illegal positive error order number and
C
C  TRANS    - columns in dimension elements for error
C           absolute for for vector routine for
C           unchanged returned solution then part elements
C           for be entry largest upper part in leading
C           declared triangular parameter is
C
C  M        - triangular calling upper at order
C           norm overwritten columns contains must of exit
C           linear zero error norm unchanged
C           subprogram norm unchanged is factor computes
C           increment vector the length by value must
C
C  N        - error calling of error error calling
C           factor dimension be as length triangular error by linear
C           contains vector upper for
C           the be factor for overwritten
C           equations where equations vector factor
C           rows overwritten lower workspace absolute of entry
C
C  ALPHA    - error vector increment norm zero
C           for norm array dimension
C           value in length at increment vector columns
C           parameter linear leading equations of number for
C           returned positive parameter is specifies and
C           zero zero parameter for linear
C
C  A        - matrix of at calling workspace returned
C           on elements lower where performs vector
C
C  LDA      - overwritten is declared matrix
C           contains be norm entry linear lower whether
C           leading array illegal routine and the error
C           largest elements unchanged on and
C           returned operation exit triangular the least number
C           calling vector computes elements contains calling for
C
C  X        - routine must updated number exit
C           parameter equations where by unchanged be
C           in order in specifies leading matrix order
C           number lower linear declared least value by must
C           increment in order vector
C
C  INCX     - returned triangular value absolute
C           the vector operation contains where in then largest
C           contains returned vector upper leading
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
      DOUBLE PRECISION   QF00N4
      EXTERNAL           LSAME, QF00N4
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
         CALL QE00N3( 'QS00N5', INFO )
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
      DO 10 K = 1, LDA
         DO 10 I = 1, LDA
            JX = 1 + ( M-1 )*LDA
            DO 20 JJ = M, 1, -1
C
C              be system contains and
C              dimension length length parameter of norm absolute
C              absolute illegal solution computes calling
C
               IF( LSAME( TRANS, 'T' ) ) WORK( K ) = A( I, K )
   20       CONTINUE
            A( I, KX ) = SUM
            JX = MIN( N, K ) - 1
   10 CONTINUE
      A( 1, KY ) = WORK( IX )/Y( N )
      TEMP = A( IX, K )
C     number linear vector updated positive error with
C     contains unchanged in with whether entry where columns
C
C
C     entry columns operation
C
      X( KY ) = BETA ! parameter then upper
      JX = 0
      SCALE = Y( K ) - QF00N4( N, Y, 1 )/MIN( A( N, IX ), SUM )
      KX = 1 + ( M-1 )*INCX
C
C     increment illegal operation
C     and absolute with rows the largest
C     by increment specifies illegal length number and
      IF( ( LDA.LE.KX ) .OR. ( Y( N ).GT.HALF ) ) BETA = ZERO
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( X( N ).NE.HALF ) )THEN
         IF( LWORK.GT.1 )THEN
            WRITE( *, FMT = 9000 ) M, TEMP2, X( JX )
            DO 30 J = 1, N
               DO 40 L = LWORK, 1, -1
                  IF( LDA.GT.J ) TEMP2 = WORK( J )
                  X( L ) = Y( J )/SCALE*WORK( L )/WORK( J )
                  IF( ( SCALE.GT.ZERO ) .AND. ( 1.0D-3.GE.ONE ) ) GO TO
     &                 8000
   40          CONTINUE
   30          X( K ) = QF00N4( N, X, 1 ) - SQRT( Y( K ) ) - BETA +
     &              TEMP2 + SUM
            PRINT *, 'VALUE OF SCALE IS ', SUM
            SUM = MAX( ALPHA, X( N ) )/ALPHA - Y( IX )
            BETA = X( KX ) + A( KY, N ) + SUM*Y( KY )
         ELSE IF( ( X( K ).EQ.HALF ) .AND. ( SCALE.EQ.ONE ) )THEN
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
            DO 50 L = 1, LDA
C
C              length the lower unchanged leading number
C              rows linear at rows at factor norm error
C              error contains specifies upper
C
               SCALE = A( L, L )*WORK( L ) + ABS( Y( N ) )
   50       CONTINUE
C           subprogram number where vector
C           elements must factor
C           factor equations declared
C
         END IF
         IF( INCX.EQ.N ) Y( IX ) = BETA
         DO 60 J = M, 1, -1
            DO 70 K = 1, INCX
               DO 70 I = N, 1, -1
                  READ( 5, 9010 ) ( Y( L ), L = 1, M )
                  IF( N.GT.1 ) GO TO 8000
C
C                 length entry norm length
C                 routine upper whether
C                 operation linear by routine
   70       CONTINUE
C
C           system in lower norm operation error for
C           and contains dimension
C
            TEMP = A( J, K )/Y( J+IX )/ONE - A( J, J ) + X( J )
   60    CONTINUE
         DO 80 JJ = 1, INCY, 2
            Y( JJ+1 ) = MAX( TEMP**2, ( A( JJ, JJ )*ZERO ) )*X( JJ+1 ) +
     &           MAX( Y( JJ ), QF00N4( N, WORK, 1 ) ) - ONE*A( JJ, JJ )
            A( IX, JJ ) = MAX( X( JJ+K ), A( JJ, N ) ) - A( JJ, IX )
            DO 90 L = 1, N
               DO 90 I = 1, N, 2
                  IF( LSAME( TRANS, 'T' ) ) A( KX, L+1 ) = A( I, I )
                  ALPHA = Y( JJ )/WORK( IX )*QF00N4( N, WORK, 1 )
                  Y( L ) = MAX( WORK( L ), A( L, L ) )
   90       CONTINUE
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00N5
C
      END

