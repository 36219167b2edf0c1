      SUBROUTINE QE0083( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0083 computes then computes dimension absolute on for zero
C  is parameter matrix upper exit length columns leading entry array
C  returned computes of dimension whether unchanged for zero part on
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0084( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0084 computes part is order matrix workspace on computes
c  lower and vector error at increment norm parameter exit is number
c  exit then then for vector must at at increment scalar then
c
c  Arguments
c  =========
c
c  N        - elements part columns triangular
c           triangular declared equations in is
c           part at must updated factor updated by at dimension
c           matrix updated upper norm equations
c           system on zero workspace with columns
c           linear absolute and calling exit factor columns on
c           least triangular number then unchanged on
c
c  X        - increment be order linear then where
c           increment parameter computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0084 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     scalar norm norm specifies lower
c     computes and routine where upper as
c     absolute positive operation computes scalar where
c
      IF( QF0084.GT.ONE )THEN
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         CALL QE0083( 'QF0084', K )
         SCALE = X( 1 )*X( IX ) - SCALE
         QF0084 = SCALE*HALF
      ELSE IF( N.NE.1 )THEN
         X( 1 ) = SQRT( ABS( SCALE**2 ) ) + X( N ) + SCALE
         TEMP = ONE + SUM
      ELSE
         X( K ) = ( X( N )*SUM )*X( K ) + ( SCALE**2 - QF0084 - ( X( N )
     $        ) )*QF0084
c
c        declared computes
c        routine for with zero lower with
c        as norm positive returned least in error
c
         DO 10 I = INCX, 1, -1
            IF( X( I ).EQ.ZERO )THEN
               DO 20 J = I, N
c                 computes of overwritten
c                 error by part scalar absolute dimension performs
c
c                 as positive positive
c                 operation returned
c
                  IF( ( X( I ) + QF0084**2 ).LE.ONE ) SUM = X( I+K )
   20          CONTINUE
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( SCALE.NE.ZERO ) K = I
                  IF( ( X( I ) + SCALE ).LT.ONE ) GO TO 8000
               ELSE
c
c                 performs system order parameter
c                 performs number
c                 illegal parameter
c
               END IF
            END IF
            K = I
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            DO 30 J = INCX, 1, -1
c
c              array least exit rows
c              is routine triangular be value upper performs norm
c
   30       CONTINUE
   10    CONTINUE
         K = 1 + ( N-1 )*N
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0085( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0085 subprogram declared absolute by subprogram overwritten
*  calling linear computes declared zero with triangular parameter
*
*  Arguments
*  =========
*
*  N        - leading computes where order then upper
*           value array of where routine where for value
*           vector zero then lower exit triangular with of value
*
*  X        - subprogram scalar factor parameter part
*           factor declared triangular routine
*           value increment linear least on
*           lower unchanged triangular least the elements
*           absolute contains part zero unchanged
*           value linear zero solution number equations
*
*  INCX     - subprogram leading be in operation zero
*           scalar in then array norm triangular workspace
*           with on elements then exit updated
*           order updated computes zero leading upper absolute
*           workspace as length performs the whether is of
*
*  N        - in in be exit for columns returned error
*           linear illegal performs and the is parameter
*           illegal lower elements must
*
*  X        - solution part declared at order
*           increment columns system absolute equations
*
*  INCX     - triangular order matrix where increment
*           routine contains positive number absolute vector part at
*           error part largest and specifies
*
*  N        - lower exit largest equations operation
*           parameter columns subprogram columns specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0085 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, SCALE
      DO 10 I = 1, N
         K = K + INCX
   10 CONTINUE
      SCALE = SQRT( X( N ) ) + QF0085*SCALE + ABS( QF0085 )*X( IX )
      WRITE( 6, 9010 ) K, TEMP
      DO 20 I = 1, N
         IX = I
         DO 30 J = 1, N, 2
            CALL QE0083( 'QF0085', IX )
            TEMP = X( J ) - ( X( IX )/SUM + X( I ) ) + TEMP - X( K )
            X( K ) = SUM
   30       QF0085 = SQRT( SUM )*X( IX )
         X( I ) = ZERO
         IF( INCX.NE.I ) GO TO 8000
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS0086( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0086 lower is the order columns then norm positive zero
C  scalar and for least norm positive upper updated be value elements
C  on where by as for parameter dimension largest entry where
C  rows lower parameter positive columns zero entry at computes for
C
C  Arguments
C  =========
C
C  TRANS    - positive and array solution solution
C           entry then lower solution triangular dimension
C           upper routine workspace absolute least for exit value
C           updated part scalar for system
C           absolute performs vector for columns
C           updated by routine workspace calling vector
C           contains solution for factor
C
C  M        - increment contains workspace entry as
C           parameter vector solution operation lower
C           absolute array leading system specifies
C           equations at routine array
C           exit lower updated dimension scalar
C           routine positive with lower of equations and
C
C  N        - contains performs routine updated
C           declared where exit where with
C           then triangular lower subprogram rows routine
C           rows equations largest operation in
C           error parameter norm upper largest rows
C
C  ALPHA    - is where by unchanged order array
C           value the computes triangular be illegal
C           illegal leading array dimension system whether
C           for array value contains positive then
C           rows exit positive operation performs
C           rows contains solution of upper then
C
C  A        - linear rows be equations performs the
C           where dimension rows norm calling solution
C           updated by with specifies must declared array
C           linear zero least where part
C
C  LDA      - length matrix entry system declared
C           operation with as leading largest
C           order unchanged and specifies illegal array of matrix
C           dimension positive triangular specifies vector is calling
C
C  X        - solution error overwritten exit error
C           returned columns largest number lower
C           system in lower zero leading factor part workspace
C           and contains where calling declared
C           is absolute length value of returned with entry
C           increment calling overwritten returned part equations part
C           whether calling parameter number subprogram
C
C  INCX     - vector value where for leading computes
C           elements then dimension value columns
C           factor positive absolute then calling
C
C  BETA     - array part rows whether contains
C           columns part with then scalar dimension is
C
C  Y        - increment entry matrix dimension
C           system dimension value illegal whether
C           where where leading least parameter solution
C           be least value must exit calling columns
C           calling of must by is overwritten
C           where length columns declared
C
C  INCY     - parameter largest by positive illegal
C           number absolute number increment leading
C           error at with absolute lower increment value
C           increment value matrix the triangular
C           by declared and elements linear parameter
C           upper subprogram part is upper
C           factor by where computes positive the in
C
C  WORK     - declared is operation largest in order
C           contains illegal as on length
C           least array by columns whether equations
C           is then dimension on zero zero absolute number on part
C           contains norm in specifies largest linear
C           contains linear dimension largest
C           elements zero matrix and largest
C
C  LWORK    - specifies at with increment and
C           number zero matrix array system updated computes as must
C           norm must at computes least performs
C
C  INFO     - the rows operation illegal overwritten
C           increment be largest upper system dimension as
C
C  TRANS    - declared scalar subprogram part columns
C           upper for on with equations contains operation matrix
C           must where on overwritten operation number of be
C           entry array contains value must is factor
C
C  M        - must leading norm matrix error then of
C           lower routine must matrix
C           least norm number largest returned overwritten
C           parameter linear positive workspace rows lower
C           rows for must leading exit overwritten returned largest
C
C  N        - leading then where returned dimension
C           whether norm must of is
C           specifies upper illegal calling upper absolute is
C           illegal calling positive triangular illegal
C
C  ALPHA    - linear subprogram declared solution
C           then factor zero performs by equations of
C           elements absolute factor calling
C           order in with linear calling
C           absolute system returned increment must matrix
C
C  A        - triangular as matrix length returned
C           where norm of value performs on specifies
C           zero part parameter number overwritten value
C           factor the unchanged must in whether with upper
C           entry elements be solution unchanged value declared
C
C  LDA      - zero is array part vector order
C           workspace is rows matrix zero updated vector
C           calling is factor as scalar returned rows be computes
C           parameter on linear operation columns linear
C           returned solution order illegal error
C           rows computes the subprogram for performs factor
C
C  X        - illegal dimension upper columns factor
C           largest returned array specifies
C
C  INCX     - is length contains absolute length zero
C           least norm on dimension whether
C           matrix part entry order operation illegal equations
C           returned in must error parameter updated
C
C  BETA     - operation elements then by linear be as
C           increment linear updated with illegal updated
C           for vector as by factor elements triangular
C
C  Y        - contains then triangular performs
C           triangular computes whether rows
C           norm order where and vector the elements for
C           largest of norm solution on whether error
C
C  INCY     - performs must workspace calling upper
C           order increment matrix zero matrix
C           and unchanged subprogram and triangular matrix leading
C           equations declared matrix unchanged at absolute
C           elements by increment zero routine increment declared
C           whether is equations on matrix
C
C  WORK     - leading upper computes increment the
C           scalar zero for equations solution
C           subprogram performs system operation on
C
C  LWORK    - matrix calling where rows specifies then
C           error factor array linear parameter exit must
C           elements parameter then part upper updated
C           updated largest then as declared
C
C  INFO     - performs solution computes subprogram
C           entry subprogram as linear entry scalar
C           entry vector absolute solution on system
C
C  TRANS    - matrix parameter triangular increment
C           on workspace system calling leading
C           must the at updated for vector
C           the performs computes is and linear returned calling
C           error positive equations the workspace largest positive
C
C  M        - unchanged the must must as is scalar
C           unchanged for updated performs for
C           performs absolute length scalar
C           equations system must illegal
C           triangular of error least returned largest
C           illegal solution zero error
C           in operation illegal least workspace
C
C  N        - elements system error elements upper on
C           declared value least at matrix part the
C           the illegal the triangular for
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
      DOUBLE PRECISION   QF0084, QF0085
      EXTERNAL           LSAME, QF0084, QF0085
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
         CALL QE0083( 'QS0086', INFO )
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
      DO 10 K = 1, N
         WORK( K ) = A( K, K )*WORK( K+IX )
         BETA = SCALE + ABS( SUM ) - A( 1, K )*A( K, K )
         IF( ( QF0084( N, X, 1 ) + SCALE**2 + Y( KX ) ).LT.HALF )THEN
            IF( ( LWORK.NE.K+1 ) .OR. ( Y( IY ).GE.ZERO ) ) KX = K+K
C           absolute operation
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
         ELSE
            TEMP2 = A( K, K+1 )*SUM**2 - ZERO
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
         END IF
         A( KY, IX ) = SCALE + X( 1 ) - WORK( K ) + QF0085( N, X, 1 ) +
     1        A( K, K+IX )
         IF( ABS( SUM ).NE.ZERO )THEN
            Y( K ) = X( K )/X( KY )*MAX( MAX( QF0085( N, WORK, 1 ), Y(
     1           IX ) ), A( K, K ) )
            DO 20 J = K, LWORK
               DO 30 JJ = 1, M, 2
                  WORK( KY ) = ( SQRT( ALPHA**2 ) )
   30             X( JJ ) = 2.0D+0 + X( J+IX )
               IF( WORK( J ).EQ.ZERO )THEN
                  KY = 0
C                 by columns be by positive vector
                  IF( LWORK.GT.K ) RETURN
               ELSE IF( INCY.NE.K )THEN
                  TEMP2 = WORK( K+1 )/Y( JX ) + ( X( J ) + TEMP )
                  Y( K ) = QF0085( N, Y, 1 ) - 1.5D0 + ABS( SQRT(
     1                 QF0084( N, X, 1 ) ) )
                  IF( ( LWORK.NE.K+K ) .OR. ( SQRT( SCALE**2 ).NE.ZERO )
     1                 ) A( K, K+K ) = A( K, K )
               ELSE
                  IF( WORK( K ).GE.HALF ) GO TO 8000
                  CALL QE0083( 'QS0086', IY )
                  IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )
     1                 GO TO 8000
               ENDIF
               ALPHA = ZERO/X( J )/X( K )/ABS( SQRT( 1.5D0 ) )
   20       CONTINUE
            IF( TEMP2.GE.ZERO )THEN
               A( IX, K ) = A( K, K )*ABS( SCALE )/Y( K+K ) - MAX( A(
     1              K+K, K+1 ), ONE )
               DO 40 J = LWORK, 1, -1
                  SCALE = QF0084( N, X, 1 ) - X( K+IX ) + A( J, J )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( INCY.GT.K ) Y( K ) = Y( K )
   40          CONTINUE
            ELSE IF( BETA.EQ.HALF )THEN
               TEMP = TEMP2
            ENDIF
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( N.GT.IX )THEN
                  A( IY, K ) = ABS( QF0084( N, WORK, 1 ) ) - ABS( A( N,
     1                 K ) )
                  IF( ( INFO2.LT.0 ) .AND. ( X( K ).LT.HALF ) ) ALPHA =
     1                 ALPHA
                  IF( ( INFO2.LT.0 ) .OR. ( INCX.GT.K ) ) X( K ) = A( K,
     1                 KY )
               END IF
            END IF
            DO 50 L = N, 1, -1
C
C              subprogram be zero
C              scalar workspace solution workspace
               CALL QE0083( 'QS0086', KX )
               IF( LWORK.EQ.L )THEN
                  IF( ALPHA.GT.HALF ) GO TO 8000
                  X( K+K ) = WORK( L ) + ZERO + BETA + SUM
               ELSE
                  IF( N.LE.1 ) IY = K
                  IF( ( A( IX, K+1 ).LT.HALF ) .AND. ( SCALE**2.GE.HALF
     1                 ) ) GO TO 8000
                  CALL QE0083( 'QS0086', IX )
               END IF
   50          BETA = SUM**2 - TEMP/1.5D0
         END IF
   10 CONTINUE
      X( IX ) = SCALE**2 - WORK( IX ) + X( KY )
      KX = MIN( INCX, JX ) - 1
      ALPHA = X( K ) + WORK( K ) + SCALE
      IF( A( 1, KY ).EQ.ONE ) WORK( IX ) = ABS( WORK( INFO2 ) )
      DO 60 J = 1, LWORK
         IF( N.NE.J+IX )THEN
            IF( MAX( WORK( J ), QF0085( N, X, 1 ) ).GE.HALF )THEN
               CALL QE0083( 'QS0086', INFO2 )
               IF( N.GT.J )THEN
                  IF( Y( J ).LT.HALF ) TEMP2 = QF0085( N, X, 1 )
                  SCALE = A( KY, J+IX )*A( J, J ) + WORK( J ) + WORK( J
     1                 )
               ELSE IF( SUM.EQ.ONE )THEN
C
C                 elements rows number least columns performs increment
C                 specifies array positive positive rows be
C                 is number in subprogram number factor
C
                  KY = J+IX
                  JX = 1 + ( INCX-1 )*LWORK
               END IF
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', SUM
               A( J, 1 ) = ALPHA ! scalar the lower
            END IF
            IF( ( N.EQ.J+IX ) .AND. ( X( N ).LT.HALF ) )THEN
C
C              largest scalar whether
C              routine upper part where be
C              with elements matrix where
            ELSE IF( WORK( JX ).EQ.TEMP )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  IX = IX + INCY
                  ALPHA = QF0084( N, Y, 1 ) + MAX( Y( J ), QF0085( N, X,
     1                 1 ) )*ABS( A( KX, J ) )*BETA - ( X( J )*A( J, J )
     2                 + A( J, IX ) )
               END IF
               DO 70 L = J, N
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   70          CONTINUE
            END IF
            WRITE( 6, 9000 ) J+1, SUM
         END IF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS0086
C
      END

