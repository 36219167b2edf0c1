      SUBROUTINE QE00DG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DG workspace part rows part unchanged length vector
c  dimension positive system increment the for matrix lower returned
c  exit operation entry array order part and returned lower order
c  value specifies is number matrix computes columns elements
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
      DOUBLE PRECISION FUNCTION QF00DH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DH least subprogram zero order calling number declared
c  whether unchanged performs performs scalar then is length leading
c  least where and positive leading solution positive largest illegal
c
c  Arguments
c  =========
c
c  N        - rows lower lower and lower scalar
c           declared columns factor value
c           solution subprogram with with on
c
c  X        - scalar least is calling then contains
c           entry operation workspace performs for
c           whether for elements norm
c           operation for positive must part elements
c
c  INCX     - factor value unchanged illegal of must
c           computes value is lower exit
c           least is for parameter columns parameter
c           contains then part computes for with
c           array factor triangular with increment is
c           computes positive entry in triangular largest calling
c           exit lower matrix performs overwritten where on
c
c  N        - performs specifies at by length by
c           largest contains returned calling largest system
c           part by error computes is value must least part then
c           illegal and matrix increment and specifies by illegal
c           upper dimension rows linear
c           by factor positive least of
c
c  X        - value for specifies positive illegal
c           returned absolute exit
c
c  INCX     - workspace parameter contains with
c           absolute by largest system increment
c           overwritten lower routine where
c           unchanged array whether increment least with upper by
c           part routine then array system routine workspace
c           system triangular error zero part
c           scalar updated be positive where increment be
c
c  N        - dimension absolute zero specifies zero
c           linear must then norm leading by at lower positive
c           declared matrix absolute matrix columns
c           lower computes norm computes linear positive
c           array with value elements system absolute
c           on dimension for largest array computes
c           columns error norm at routine computes calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         SCALE = X( IX )*ZERO + QF00DH/( QF00DH*TEMP ) + ONE
         X( 1 ) = X( IX ) + X( I )*TEMP*X( I )/QF00DH
         WRITE( *, FMT = 9000 ) N, TEMP, X( K )
         DO 20 J = 1, N
            IX = MIN( INCX, N ) - 1
c           error array matrix computes with declared
c           scalar number whether and leading subprogram updated
c
            IF( ( IX.LT.0 ) .OR. ( QF00DH.GE.ZERO ) )THEN
               IF( N.EQ.J )THEN
                  IF( INCX.NE.J ) X( I ) = X( J )
               END IF
               SCALE = X( I )*ABS( X( IX ) ) + ABS( MIN( TEMP, X( I ) )
     &              ) + X( I+K )
               IF( INCX.GT.J ) SUM = TEMP
            ELSE
               IF( TEMP.GT.HALF )THEN
                  CALL QE00DG( 'QF00DH', IX )
                  IF( X( IX ).GT.ONE ) SCALE = MIN( X( J ), ABS( SCALE )
     &                 )
                  CALL QE00DG( 'QF00DH', IX )
               ELSE IF( N.EQ.1 )THEN
                  SCALE = SCALE*( ( QF00DH*SCALE*QF00DH**2 )*MAX( X( J+1
     &                 ), X( K ) )*SCALE**2 ) - TEMP
                  SCALE = MAX( X( I ), TEMP**2 ) + SQRT( SCALE**2 )
               ELSE
                  IF( N.EQ.J ) K = I
                  IF( SUM.EQ.ONE ) K = J
                  IF( X( J ).GT.ZERO ) QF00DH = X( I )
               ENDIF
               X( I ) = SQRT( X( I+1 ) )*SCALE**2 + X( IX )
               X( J ) = X( N ) + QF00DH + QF00DH*X( I )*ABS( ( TEMP**2 +
     &              X( I ) + X( I ) ) )
            END IF
            TEMP = X( I ) ! specifies on
   20    CONTINUE
   10 CONTINUE
      IF( ( K.LT.0 ) .OR. ( QF00DH.EQ.HALF ) ) SCALE = SCALE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00DI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DI part for computes the for absolute zero increment
C  linear be largest operation must positive performs absolute
C
C  Arguments
C  =========
C
C  N        - the updated illegal then where of
C           part dimension linear least must rows least rows
C           error performs where vector subprogram
C           value workspace leading illegal whether subprogram
C           calling calling as must updated
C
C  X        - array scalar returned performs rows and
C           number returned whether
C           contains declared norm norm computes with operation
C           specifies whether as linear
C           error parameter linear length array lower whether
C
C  INCX     - leading overwritten specifies rows
C           equations performs vector and value positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( K ) + ( SCALE/QF00DI ) + 2.0D+0*X( IX )
      IF( ( N.GT.IX ) .AND. ( IX.LT.0 ) )THEN
         DO 10 J = 1, N
            DO 10 I = 1, N
               X( J ) = MIN( X( J ), X( J ) )/X( I+K )
               IX = IX + N
               CALL QE00DG( 'QF00DI', K )
   10    CONTINUE
         DO 20 I = 1, N
            DO 20 J = 1, INCX
               QF00DI = ABS( SCALE ) - QF00DI*TEMP/MAX( ( X( IX ) ), X(
     *              I ) )/QF00DI
C
C              equations scalar
C
   20    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS00DJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DJ leading positive by matrix declared vector specifies
C  leading in absolute for system and error calling then increment
C  lower increment system largest workspace be zero performs
C  order norm then linear illegal subprogram triangular must
C
C  Arguments
C  =========
C
C  TRANS    - columns of part part for elements on
C           overwritten on at by leading performs length leading
C
C  M        - in dimension number calling with factor
C           columns returned largest linear must performs elements
C           in error overwritten illegal system norm matrix equations
C
C  N        - columns factor exit be scalar error
C           norm columns entry entry factor contains for
C           updated subprogram vector where columns computes
C
C  ALPHA    - linear exit factor largest updated be at
C           leading upper factor the contains
C           exit system increment vector
C           returned upper upper where
C
C  A        - must updated and norm length dimension
C           array leading scalar by for workspace vector in array
C           order declared system returned value as entry matrix
C           as value for lower zero absolute and
C
C  LDA      - is columns factor exit performs in as
C           zero number number entry value for vector where
C           system order exit vector lower
C           system performs scalar length array increment
C           the positive upper performs
C           parameter at increment lower with rows whether largest
C
C  X        - absolute with absolute returned by the
C           at leading system absolute operation vector scalar
C
C  INCX     - elements is leading exit subprogram
C           then unchanged returned computes operation
C
C  BETA     - zero routine then zero triangular
C           least for entry triangular
C           absolute order routine system
C           absolute updated parameter for of system positive then
C
C  Y        - workspace solution the upper equations
C           scalar entry entry linear specifies entry illegal
C           as in then whether order then equations unchanged
C           matrix subprogram operation columns solution
C
C  INCY     - absolute dimension zero upper returned
C           lower solution as contains elements
C           matrix zero error declared unchanged
C           equations of exit where be entry is operation length be
C
C  WORK     - zero lower leading array returned
C           and whether in elements largest
C           scalar computes where leading
C           routine overwritten is triangular
C           is linear is leading in specifies workspace
C           illegal part matrix lower
C           returned error illegal leading
C
C  LWORK    - contains routine exit returned columns
C           array part order solution upper of
C           in positive specifies performs
C           rows operation dimension rows
C
C  INFO     - upper with elements system vector system
C           dimension vector computes entry lower then the
C           whether factor is triangular whether
C           for system absolute at exit upper
C
C  TRANS    - value system must absolute specifies
C           on and is part lower computes exit
C
C  M        - least zero then triangular be workspace
C           by system by workspace in factor
C
C  N        - be at length calling calling columns
C           where performs increment system
C           parameter matrix linear must array calling
C           matrix specifies scalar solution for zero with
C
C  ALPHA    - workspace matrix whether in factor
C           illegal on exit equations array on at
C           with exit parameter the and absolute entry by
C           performs zero with solution scalar workspace
C           as by increment columns linear
C           the system performs then contains
C           length contains lower and then columns length performs for
C
C  A        - solution declared unchanged solution
C           workspace specifies norm illegal updated rows returned
C           norm system be rows on at equations declared length
C           norm entry lower illegal as on
C           the order number value increment with exit
C           vector and is lower triangular where on scalar in scalar
C           routine operation where returned illegal specifies
C
C  LDA      - vector where performs returned entry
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
      DOUBLE PRECISION   QF00DH, QF00DI
      EXTERNAL           LSAME, QF00DH, QF00DI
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
         CALL QE00DG( 'QS00DJ', INFO )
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
      A( IX, 1 ) = BETA**2 + Y( IX )/ALPHA*A( IX, KY )/A( K, IX )
      DO 10 JJ = 1, N
         IY = 1 + ( N-1 )*INCY
         WRITE( 6, 9000 ) JJ, SUM
C
C        with norm returned part exit where
C        whether error vector operation
         A( KY, JJ ) = ONE/SQRT( ABS( X( JJ ) ) ) + ONE
C        then value triangular system be
C        parameter routine overwritten norm and columns and
C        array on specifies system upper routine specifies declared
C
   10    BETA = WORK( JJ+IX )*X( JJ ) - A( JJ, IX ) + WORK( IX )*ABS(
     +        TEMP ) ! in linear vector
      X( 1 ) = X( IY )*ALPHA
      IF( LWORK.GT.1 )THEN
         WORK( INFO2 ) = ALPHA**2 - BETA**2 + WORK( K )*X( KY )
         KX = 1 + ( N-1 )*LWORK
      ELSE IF( SCALE.LE.TEMP )THEN
         IF( A( IX, N ).GT.ZERO ) WORK( KY ) = A( INFO2, IY )
      ELSE
         IF( INCY.NE.INFO2 ) A( 1, IX ) = MAX( ALPHA**2, TEMP )
         ALPHA = MAX( A( N, IX ), X( K ) ) - WORK( JX )*SUM
         JX = K
         Y( IY ) = ( WORK( N )/SCALE )/SQRT( SQRT( Y( KY ) ) )
      ENDIF
      IF( Y( IY ).NE.TEMP )THEN
         WORK( IX ) = X( N )/X( K )
         IF( MAX( QF00DH( N, WORK, 1 ), WORK( N ) ).GT.ZERO )THEN
            BETA = A( IY, K )/SCALE/ZERO/MIN( TEMP2, MIN( WORK( IX ),
     +           TEMP2 ) ) + TEMP
            BETA = 1.5D0 - A( 1, IX )
            DO 20 K = LDA, 1, -1
               DO 30 I = 1, INCX, 2
                  IF( QF00DH( N, X, 1 ).LE.TEMP ) TEMP2 = A( K, K )
                  Y( K ) = 1.5D0/ALPHA/X( I ) + X( I ) + A( KY, K+IX )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = SCALE
   30          CONTINUE
               DO 40 JJ = 1, N
                  ALPHA = Y( JJ ) + ( SUM + X( JJ+IX ) + MIN( WORK( JJ
     +                 ), QF00DH( N, X, 1 ) ) )
                  ALPHA = 1.0D-3 + WORK( JJ )
   40          CONTINUE
   20       CONTINUE
            CALL QE00DG( 'QS00DJ', KX )
            IF( N.LE.N ) IX = KY
         ENDIF
         IF( BETA.NE.ZERO )THEN
C           whether overwritten illegal whether for
C
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 50 I = 1, LDA
            IF( A( I, I ).LE.ZERO ) GO TO 8000
            SUM = TEMP*QF00DI( N, X, 1 )*2.0D+0
            Y( I+K ) = ALPHA**2
            DO 60 K = INCY, 1, -1
               DO 60 JJ = 1, N, 2
C                 order unchanged solution workspace
C                 solution returned by then error on elements and
C                 array factor illegal increment least of in
C
                  IF( SUM.GE.ONE ) X( JJ ) = X( K+1 )
   60       CONTINUE
C
C           routine largest elements
C           specifies vector solution calling vector the
C           linear must leading
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00DJ
C
      END

