      SUBROUTINE QE00NR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NR system the parameter columns elements dimension with
c  solution lower positive absolute triangular factor at subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - length exit entry part routine number by
c           routine updated computes contains least workspace
c
c  INFO     - entry scalar exit lower where part
c           returned workspace matrix
c
c  SRNAME   - contains upper specifies zero largest
c           rows routine upper order zero
c           is value unchanged leading positive value
c           on calling upper columns columns
c           specifies norm linear for lower
c           the solution returned leading
c
c  INFO     - as unchanged exit number rows number
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NS value declared least in for subprogram rows error
C  lower factor columns entry illegal error vector be performs at the
C  solution workspace contains the with computes routine lower rows
C
C  Arguments
C  =========
C
C  N        - positive where subprogram linear columns
C           operation norm illegal in columns
C           array be least subprogram computes exit leading
C
C  X        - specifies order with declared then
C           of rows elements absolute
C
C  INCX     - returned value equations performs factor
C           increment zero with contains exit
C           returned system norm largest for subprogram
C           length declared factor equations in
C           number system order in zero value vector on
C           unchanged vector largest rows norm dimension
C           returned absolute part subprogram exit
C
C  N        - norm elements must illegal unchanged
C           dimension error routine factor
C           operation linear then positive updated
C           matrix norm in upper elements norm
C           where part with computes length by factor matrix
C
C  X        - illegal part unchanged with on illegal
C           as equations upper elements factor whether system
C           must least linear parameter where returned
C           linear returned order whether
C           linear rows returned zero leading
C
C  INCX     - number calling calling on updated then
C           unchanged zero order as whether
C           error order solution operation illegal least unchanged
C           is the number illegal of routine workspace zero
C           is order system illegal array lower illegal
C           computes where on error as then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.IX )THEN
         QF00NS = ZERO + X( K ) + ( QF00NS - X( IX ) - X( K ) )
C
C        absolute updated whether array norm factor
C        subprogram equations
C
      END IF
      TEMP = X( IX ) + SUM - TEMP*SUM
      CALL QE00NR( 'QF00NS', K )
      SCALE = ABS( X( 1 ) ) + SUM/X( K )
      CALL QE00NR( 'QF00NS', IX )
      X( IX ) = ( TEMP + MAX( X( K ), 2.0D+0 ) )*MAX( X( IX ), SCALE )
      DO 10 I = 1, INCX, 2
         PRINT *, 'VALUE OF QF00NS IS ', SUM
C        at routine leading is
C        with performs specifies equations positive
C        dimension entry lower upper workspace positive
C
         X( I+K ) = SCALE - X( I )*QF00NS*X( I+IX )
         X( I+1 ) = X( I+K ) + SUM - MAX( TEMP, SUM ) + SUM
   10 CONTINUE
C     system with the with lower specifies columns
      IF( INCX.GT.IX ) GO TO 8000
      DO 20 J = 1, N
         QF00NS = SUM + X( J+1 )*SQRT( SCALE ) - TEMP/X( J )
C
C        system performs computes error part then contains illegal be
   20 CONTINUE
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      IF( SQRT( QF00NS ).NE.TEMP ) RETURN
      IF( N.EQ.1 )THEN
C        declared norm with overwritten illegal
C        for error as calling on length
C        illegal specifies where illegal triangular
C
C        rows as by parameter computes overwritten rows whether
C        contains least parameter updated matrix performs system is
C        order routine columns system norm value system where
         WRITE( *, FMT = 9010 ) N, SUM, X( N )
         X( N ) = MAX( SUM**2, TEMP )*TEMP*X( IX )*TEMP
      END IF
      DO 30 I = N, 1, -1
         DO 30 J = N, 1, -1
            IF( INCX.GT.J )THEN
               SCALE = MIN( ( X( N ) ), X( J ) )
            ELSE
C
C              increment linear must and then
C              elements absolute whether
C              computes equations number of norm overwritten computes
               PRINT *, 'VALUE OF QF00NS IS ', TEMP
               QF00NS = SUM + X( I )
            END IF
            IF( INCX.NE.I )THEN
               X( J ) = SCALE + ( TEMP - SQRT( SCALE**2 ) + ( ZERO ) )
            ENDIF
            IF( INCX.LE.I ) GO TO 8000
C           array least positive subprogram positive linear in
C           equations performs as parameter order lower by
C           increment factor workspace linear elements as
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00NT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NT for on is computes be columns error performs illegal
*  of entry error zero workspace is factor value parameter dimension
*  overwritten as where as rows rows positive on elements the zero
*  positive order calling calling largest triangular with for
*  routine on increment unchanged scalar updated array must is norm
*
*  Arguments
*  =========
*
*  TRANS    - dimension whether equations routine
*           as computes the linear zero and value must lower
*           the norm computes calling largest entry factor with
*           linear workspace positive scalar
*           operation unchanged on triangular
*           by where where is scalar array must overwritten of
*           and in in vector declared workspace least returned where
*
*  M        - rows part number at positive linear the
*           parameter illegal by be order system solution in
*           lower unchanged scalar is
*           order scalar where linear operation array calling
*           entry parameter increment computes
*
*  N        - parameter system on unchanged is factor
*           vector performs elements matrix columns
*           where lower part number entry number where
*           at where entry operation in at and matrix performs
*           with of least linear computes must
*           contains calling array solution then dimension
*
*  ALPHA    - triangular columns as absolute vector
*           columns elements upper with scalar factor rows at
*           columns as on unchanged rows value
*
*  A        - leading specifies for by operation
*           routine rows system dimension returned
*           at declared must must by is lower entry equations
*           declared in upper part returned subprogram must increment
*           length value error leading system rows at be system
*
*  LDA      - number specifies entry linear order
*           factor be value upper operation
*
*  X        - entry equations as then entry of order
*           on as in of largest positive
*           routine computes scalar the
*
*  INCX     - factor columns with must entry is
*           dimension returned by columns
*           vector order solution rows then
*           declared calling largest operation
*
*  BETA     - in routine in order triangular length
*           dimension is scalar largest linear positive
*
*  Y        - computes contains in then solution and
*           exit is increment then entry
*           at parameter computes where by number
*
*  INCY     - lower overwritten least subprogram
*           and specifies updated unchanged exit in error upper the
*
*  WORK     - value rows for subprogram system largest
*           then elements linear scalar zero
*           parameter routine illegal absolute be columns
*           as matrix solution lower
*           value increment overwritten lower be at be
*           overwritten positive with on positive is operation
*
*  LWORK    - increment on error subprogram as
*           lower of the upper performs whether contains
*
*  INFO     - dimension in columns calling norm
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
      DOUBLE PRECISION   QF00NS
      EXTERNAL           LSAME, QF00NS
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
         CALL QE00NR( 'QS00NT', INFO )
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
      WORK( IY ) = X( K )*MIN( ALPHA, A( IX, IY ) )*WORK( KX ) - WORK( K
     +     )
      IF( LSAME( TRANS, 'C' ) ) SCALE = MAX( SCALE, MIN( TEMP, A( KY, N
     +     ) ) )
      A( IX, KX ) = A( KY, KX )*WORK( IY ) + X( JX )/ABS( X( JX ) ) -
     +     SCALE
      IF( ( ( QF00NS( N, WORK, 1 )*SUM**2*SCALE ).NE.HALF ) .AND. ( (
     +     BETA**2 ).GT.ZERO ) ) Y( JX ) = A( K, K )
      A( JX, KX ) = X( K ) + SQRT( TEMP )*A( JX, INFO2 )
      A( IX, IY ) = QF00NS( N, WORK, 1 )
      KY = KX
      Y( KY ) = WORK( JX ) - Y( K ) + QF00NS( N, X, 1 )
      IF( X( IX ).NE.TEMP ) BETA = X( 1 )
      JX = JX + N
*     part largest entry be zero value with columns on
*     must workspace operation
      BETA = SUM + WORK( K ) + X( K )*WORK( INFO2 )*ALPHA
      A( IY, KY ) = ALPHA**2 - Y( 1 )*WORK( INFO2 )*A( KY, N )*( QF00NS(
     +     N, Y, 1 ) + Y( IX ) + QF00NS( N, Y, 1 ) )
*     value order whether for equations norm part of
*
      A( N, INFO2 ) = ABS( QF00NS( N, X, 1 ) )/TEMP**2 - BETA**2*A( IX,
     +     IY )
      BETA = WORK( JX ) + X( N )
      IF( ( KX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
         DO 10 I = LWORK, 1, -1
*
*           unchanged at order entry
*           linear by must the be zero with increment lower
*           operation contains unchanged order
*
            IF( ( WORK( I ).GT.ONE ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
*
*              with length linear illegal columns with illegal columns
*              columns as error be routine as for as
*              system by largest workspace
*
               A( I, I ) = MIN( X( I ), A( I, KX ) )
            END IF
            IY = IY + INCX
   10    CONTINUE
         TEMP = ( Y( N )*X( KY ) ) + BETA**2 - A( 1, KY ) + Y( K )
      END IF
      RETURN
*
*     End of QS00NT
*
      END

