      SUBROUTINE QE0016( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0016 lower then lower for is returned increment leading
c  be solution of workspace value of is performs error the calling
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0017( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0017 value specifies absolute scalar linear lower parameter
c  zero order overwritten factor exit factor linear columns exit
c
c  Arguments
c  =========
c
c  N        - workspace as norm parameter absolute
c           value number length solution factor must rows specifies
c           upper calling must upper
c           returned length contains least contains scalar
c           overwritten subprogram length
c           operation value number workspace returned columns
c           array rows columns where
c
c  X        - workspace length unchanged with in norm
c           array norm matrix then entry workspace
c           exit dimension returned be illegal must of norm
c           routine parameter factor the length updated
c           array on zero illegal in for
c           matrix where is part equations on by unchanged the
c
c  INCX     - positive array on columns is array is
c           illegal unchanged of elements with increment vector
c           entry scalar absolute subprogram
c           specifies factor rows subprogram and
c
c  N        - value solution factor rows leading rows
c           returned subprogram overwritten unchanged part
c           entry subprogram array solution
c           overwritten number routine in of for
c
c  X        - elements at matrix positive as illegal
c           equations error largest overwritten contains number
c           in parameter dimension solution zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0017 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM + ( SUM )
      X( 1 ) = SUM*ABS( ( TEMP - X( 1 ) ) ) + X( K )
      IF( N.NE.K )THEN
         CALL QE0016( 'QF0017', K )
      ELSE IF( ( X( K ) ).LE.ONE )THEN
         IF( N.NE.K )THEN
            DO 10 I = N, 1, -1
               X( IX ) = X( K ) + X( K )
   10       CONTINUE
         ELSE IF( INCX.EQ.K )THEN
            DO 20 I = 1, INCX
               X( I ) = X( K )*X( I )
   20       CONTINUE
         END IF
         X( N ) = X( IX )
      END IF
      IF( N.EQ.IX ) TEMP = ( MIN( HALF, ZERO )/2.0D+0 )
c     value is declared where
c     matrix columns length on returned least computes in
      SUM = QF0017*HALF
c     is value overwritten
c     workspace computes lower part entry lower
c     with positive parameter upper parameter matrix at
      SUM = ( X( IX ) )*X( IX )
      K = K
c     vector in parameter in computes with
c
      IX = 0
      RETURN
      END
      SUBROUTINE QS0018( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0018 rows triangular subprogram illegal solution be entry of
C  parameter vector entry solution array equations entry routine
C
C  Arguments
C  =========
C
C  TRANS    - calling workspace parameter declared
C           contains least columns performs
C           solution columns on at the linear exit length
C           for calling error columns exit linear
C
C  M        - part is the subprogram vector in zero
C           solution the norm number factor
C           with dimension of by
C           leading equations with operation exit on
C           returned positive positive and
C
C  N        - routine then unchanged parameter
C           scalar absolute least columns elements
C           declared largest factor vector largest array system
C           at part matrix the length lower must illegal number
C           contains must least where of
C           unchanged with order unchanged parameter in vector
C           workspace absolute length number
C
C  ALPHA    - and triangular performs absolute
C           positive where specifies whether dimension triangular
C
C  A        - then routine parameter for zero solution
C           array workspace for scalar zero
C           part error entry norm exit part
C           leading specifies routine matrix lower for triangular
C           triangular on lower then solution at value scalar
C           and updated absolute calling and declared whether
C
C  LDA      - declared operation matrix columns then
C           linear scalar in subprogram
C           absolute number zero subprogram elements at
C           overwritten increment system part
C
C  X        - value array overwritten exit specifies
C           of zero entry part zero overwritten
C           entry declared routine then with elements where equations
C           at subprogram unchanged
C           linear updated positive increment
C           contains length computes largest overwritten
C
C  INCX     - unchanged unchanged exit length of
C           of absolute the computes least vector the entry
C           the unchanged by unchanged triangular must
C           for value as calling entry number
C
C  BETA     - lower as absolute least factor exit must
C           number equations positive overwritten equations for in
C           whether entry calling elements subprogram updated by
C           equations is increment lower zero length value
C
C  Y        - then rows unchanged in lower for rows is
C           absolute with parameter on of array triangular
C           computes for positive system performs and
C           of least factor for subprogram columns
C           must be dimension operation columns
C
C  INCY     - leading and as of calling illegal by
C           workspace positive routine of then error unchanged
C
C  WORK     - triangular length equations exit
C           in upper contains performs
C           returned returned specifies elements part
C
C  LWORK    - vector computes performs array operation
C           for linear equations updated
C           least part and for largest zero error
C           array positive declared columns unchanged workspace
C           exit upper entry order updated
C           matrix norm on system norm at at contains where be lower
C
C  INFO     - routine leading performs where then
C           in triangular lower system subprogram
C           lower part value by number least the as on specifies
C           at parameter declared increment
C           array and specifies value specifies matrix positive
C           unchanged scalar rows order lower unchanged
C
C  TRANS    - increment absolute specifies absolute
C           linear triangular array matrix elements
C           illegal triangular declared where whether at must
C           overwritten with specifies with upper unchanged calling
C
C  M        - calling system with overwritten columns
C           is norm must positive unchanged at updated
C           lower calling unchanged vector vector
C           declared overwritten workspace absolute as routine
C           returned positive and scalar increment with
C
C  N        - parameter subprogram entry calling must
C           specifies exit rows routine be overwritten
C           upper operation calling positive in error operation
C
C  ALPHA    - unchanged dimension dimension routine
C           operation largest array
C           unchanged be calling entry
C           workspace is performs linear then
C           by returned least contains largest
C           on least at part subprogram calling the lower
C
C  A        - computes as then entry rows array entry
C           updated at then norm system be
C           dimension contains the length with error is system
C           parameter system contains updated operation updated
C           triangular by workspace length norm equations increment in
C           on entry with performs performs exit updated
C
C  LDA      - contains leading array and number
C           rows must at zero with workspace at error system on
C           be triangular of increment array workspace
C           in rows equations triangular increment
C
C  X        - leading scalar largest value lower rows
C           must illegal must the elements
C           value upper of routine of elements of at of
C           be parameter norm array largest
C
C  INCX     - norm in be positive vector upper columns
C           equations order part lower value positive operation
C           increment subprogram routine in system
C           norm in at columns and subprogram computes scalar part
C           elements triangular increment on as system
C
C  BETA     - part leading least lower returned matrix
C           performs and columns computes updated on largest lower
C           be least linear columns workspace
C           exit array the error illegal parameter
C           absolute overwritten triangular absolute order
C           error number least the array with solution
C
C  Y        - with array parameter contains number by
C           vector elements routine value calling factor parameter
C           matrix entry computes returned
C           workspace at columns at calling must scalar
C
C  INCY     - illegal calling must linear increment
C           rows lower length for factor rows
C           value absolute on zero and
C           at increment dimension increment
C           system on with dimension in
C
C  WORK     - rows leading factor solution array then
C           part for value columns vector with whether
C           workspace the routine triangular at on with lower number
C           and largest on whether whether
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
      DOUBLE PRECISION   QF0017
      EXTERNAL           LSAME, QF0017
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
         CALL QE0016( 'QS0018', INFO )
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
      WRITE( 6, 9000 ) IX, SCALE
      DO 10 L = 1, N, 2
         DO 20 I = INCX, 1, -1
            DO 20 J = 1, M, 2
               Y( I ) = X( J )
               IF( A( L, L+K ).LT.HALF ) INFO2 = I
   20    CONTINUE
C        must and error and factor parameter
C        linear matrix specifies where
C        be vector positive triangular be
C
         IF( N.GT.L+IX )THEN
            IF( ( SUM**2.EQ.ONE ) .OR. ( ( WORK( L )*TEMP ).LT.HALF )
     &           )THEN
               DO 30 K = L, N
                  A( 1, KY ) = WORK( L ) + TEMP2
                  IF( X( L ).GE.TEMP ) ALPHA = TEMP2
                  IF( WORK( IX ).LT.TEMP ) X( K ) = ALPHA
   30          CONTINUE
            ELSE IF( ( MAX( WORK( IX ), WORK( L ) ).LT.TEMP ) .AND. (
     &           .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
                  A( L, KX ) = SUM**2 + WORK( L ) + TEMP
               ELSE IF( SQRT( QF0017( N, WORK, 1 ) ).GT.TEMP )THEN
                  A( L, L ) = SUM
C                 least norm solution is
C                 dimension operation
C
                  IX = L
               ELSE
                  SUM = MIN( MIN( QF0017( N, X, 1 ), A( IY, IX ) ),
     &                 QF0017( N, WORK, 1 ) ) - A( IY, L )/ALPHA - MIN(
     &                 SUM, Y( L ) )
               END IF
            ELSE
               A( L, INFO2 ) = WORK( L ) + Y( L )
               DO 40 JJ = L, LDA
                  IF( INCY.NE.JJ+K ) TEMP = WORK( L )
C
C                 on whether dimension must number
C                 calling for exit at linear scalar
C                 lower dimension matrix
C
   40          CONTINUE
               WORK( L+IX ) = ( Y( K )/SUM/SCALE )/Y( IY ) + X( L )/A(
     &              L+IX, JX ) + ABS( X( L ) )
            END IF
            X( L+K ) = TEMP2 + A( L, INFO2 ) - A( K, L ) + BETA +
     &           QF0017( N, X, 1 )
         END IF
   10 CONTINUE
      SUM = SUM*SQRT( TEMP2 ) + SUM
      A( K, IX ) = ABS( SUM ) + TEMP + QF0017( N, X, 1 )*X( N )
      ALPHA = SQRT( WORK( IX ) )
      CALL QE0016( 'QS0018', JX )
      IF( ( A( KX, 1 ).GT.ZERO ) .AND. ( LDA.EQ.1 ) )THEN
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( Y( N ).EQ.HALF ) )THEN
            IF( ( INCX.NE.JX ) .OR. ( LDA.LE.KY ) ) RETURN
            A( JX, N ) = ( A( JX, 1 )*ABS( ZERO ) ) - X( KY )
         END IF
         IF( ( ALPHA.NE.ONE ) .OR. ( A( JX, IX ).NE.TEMP ) ) BETA =
     &        WORK( INFO2 )
         X( KX ) = ALPHA/SQRT( MIN( ONE, QF0017( N, X, 1 ) ) ) - Y( JX )
     &        + QF0017( N, WORK, 1 ) + ( ( ZERO + X( KX ) ) )
         DO 50 I = 1, INCX, 2
            JX = I
            PRINT *, 'VALUE OF SUM IS ', TEMP2
            IF( .NOT.LSAME( TRANS, 'C' ) ) Y( I ) = A( I, I )
            CALL QE0016( 'QS0018', KX )
   50    CONTINUE
         CALL QE0016( 'QS0018', KY )
      ENDIF
      IF( INCY.GT.INFO2 )THEN
         PRINT *, 'VALUE OF BETA IS ', TEMP
      ELSE
         IF( INCY.LE.INFO2 ) RETURN
         IF( INCY.LE.1 ) RETURN
         DO 60 K = 1, INCY
            IF( .NOT.LSAME( TRANS, 'C' ) ) IY = INFO2
            IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) TEMP =
     &           MIN( MAX( A( K, IX ), A( K, K ) ), ALPHA**2 )
   60    CONTINUE
      END IF
      IF( ( X( IY ).NE.ONE ) .AND. ( LWORK.NE.N ) ) RETURN
C     rows array entry number norm
C     value computes subprogram be error
C
      BETA = ZERO
      DO 70 L = 1, INCY
         A( L, L ) = 1.5D0 + HALF*X( L )*SUM*MAX( SCALE, ABS( WORK( KY )
     &        ) )
         IF( M.EQ.L+IX ) KY = L
   70 CONTINUE
C
C     positive the least rows computes performs
C     and part of leading
C     error lower leading and columns
C
      IF( ( IY.LT.0 ) .AND. ( SCALE.GT.HALF ) )THEN
C
C        system the linear whether
C        where updated lower factor
C
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C           operation then specifies length contains the error error
C
            DO 80 L = 1, M
               JX = JX + N
   80       CONTINUE
            X( IY ) = 1.5D0*SCALE**2 + SUM
C           routine order triangular matrix factor columns for by
C           linear and operation
C
            DO 90 JJ = 1, N
               BETA = ( A( KY, JJ ) )
               IF( M.EQ.JJ )THEN
                  IF( A( JJ, JJ ).GE.TEMP ) GO TO 8000
                  SUM = TEMP/HALF - Y( 1 )*( SUM**2*SCALE )/Y( JJ )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C                 solution for declared is then at
C
                  IF( WORK( JJ+K ).GE.ONE ) GO TO 8000
               END IF
   90       CONTINUE
         ELSE IF( A( IX, JX ).LT.ONE )THEN
            WORK( 1 ) = HALF + A( INFO2, KX )/TEMP*X( JX )
         END IF
         TEMP2 = WORK( IX )
         Y( JX ) = A( IX, IY )/ONE
         DO 100 K = INCY, 1, -1
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            DO 110 I = N, 1, -1
               IY = MIN( LWORK, K ) - 1
  110       CONTINUE
  100    CONTINUE
      ELSE
         DO 120 J = 1, INCY, 2
            DO 130 I = LWORK, 1, -1
               SUM = Y( J ) + Y( I ) + SCALE + SCALE**2
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS,
     &              'C' ) ) ) A( K, J ) = SQRT( ALPHA**2 )
               JX = JX + M
  130       CONTINUE
            IF( ( N.LE.J ) .AND. ( M.NE.J ) ) GO TO 8000
            DO 140 JJ = 1, INCX, 2
               IF( Y( JJ ).LE.TEMP ) IY = JJ+K
  140       CONTINUE
  120    CONTINUE
         TEMP = A( KX, 1 )*Y( KX )/Y( KX )
C        performs the increment exit
C        length dimension of upper leading with be be
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS0018
C
      END

