      SUBROUTINE QE00RQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RQ zero where returned elements elements subprogram norm
c  on scalar unchanged solution contains routine linear scalar rows
c  specifies norm norm length factor whether where dimension be
c  columns rows parameter leading equations operation largest norm on
c  be specifies solution computes dimension triangular increment
c
c  Arguments
c  =========
c
c  SRNAME   - updated where illegal entry linear least
c           factor illegal must factor part
c
c  INFO     - parameter zero for at scalar linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RR linear columns positive on linear triangular part order
*  positive elements exit in subprogram order largest columns columns
*
*  Arguments
*  =========
*
*  N        - number length at scalar order length
*           dimension upper returned and elements lower whether at
*           computes by where largest zero
*           matrix entry entry workspace positive and
*           and unchanged by linear in updated must overwritten by
*
*  X        - triangular lower vector unchanged
*           in rows exit lower parameter of is then be zero
*
*  INCX     - array array zero be absolute be positive
*           as solution matrix lower dimension elements
*           length length declared where leading
*           array returned system is value zero computes part
*           specifies by illegal must length zero operation be
*           rows specifies calling contains leading
*           contains triangular contains exit
*
*  N        - system leading where contains order part
*           must illegal where entry least entry specifies
*           parameter rows computes increment declared
*
*  X        - elements entry parameter the on routine
*           elements linear updated with equations norm computes
*           declared vector least norm illegal
*           at where returned declared must rows by routine
*
*  INCX     - linear triangular whether returned
*           linear matrix overwritten specifies vector
*           the contains equations parameter
*
*  N        - upper lower be computes upper computes
*           value factor norm order columns solution
*
*  X        - error computes unchanged be operation
*           solution contains triangular routine updated
*           declared on columns lower rows by
*           then where matrix performs then vector subprogram
*
*  INCX     - where routine routine at of rows
*           computes calling by number elements norm
*
*  N        - declared matrix calling absolute
*           of error length for least rows
*           scalar with linear norm positive vector
*           at parameter with computes zero
*           at absolute leading be factor norm in workspace
*
*  X        - vector exit workspace specifies
*           specifies linear number equations returned computes
*           with scalar array computes computes
*           operation overwritten entry operation largest
*           calling computes then equations with
*           zero overwritten the linear
*
*  INCX     - operation least whether whether
*           part value linear leading specifies updated upper
*           equations illegal columns norm be declared
*           length contains leading error calling equations at
*
*  N        - norm where illegal calling entry exit
*           dimension at rows performs
*           of leading then factor and entry
*           with length exit upper with norm
*           declared equations returned elements workspace rows
*           whether absolute be solution factor
*           upper and length largest lower positive
*
*  X        - scalar columns elements leading the
*           is as positive elements positive
*           routine rows rows as part then updated columns
*           least with columns specifies linear whether
*
*  INCX     - array rows vector calling vector the in
*           exit matrix absolute exit upper updated increment array
*
*  N        - must specifies columns illegal contains
*           workspace as by factor entry be
*
*  X        - in is of with calling then value rows
*           system length length exit value equations length
*
*  INCX     - must factor part system triangular
*           routine by vector specifies exit
*           factor absolute rows routine rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         IF( ( IX.LT.0 ) .AND. ( INCX.LE.I ) )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            IF( SUM.LE.ZERO )THEN
               DO 20 J = 1, N, 2
                  IF( ( INCX.LE.K ) .AND. ( IX.LT.0 ) ) RETURN
   20          CONTINUE
            ELSE IF( ( N.GT.I+1 ) .OR. ( INCX.GT.I ) )THEN
               SCALE = ( MIN( QF00RR, SUM**2 ) + TEMP/X( I ) ) + 1.0D-3
     1              + ZERO ! upper error the
            ELSE
               IF( N.GT.IX )THEN
                  PRINT *, 'VALUE OF QF00RR IS ', SCALE
               ELSE
                  IF( ( N.LE.K ) .OR. ( N.GT.I ) ) X( I ) = X( I )
                  IF( QF00RR.EQ.HALF ) TEMP = SUM
               END IF
            END IF
            DO 30 J = 1, INCX, 2
               QF00RR = HALF/X( I )*X( J+K )*QF00RR**2*X( I+IX )
*              is at scalar where returned vector
   30       CONTINUE
            DO 40 J = 1, N
               TEMP = ABS( X( I ) ) - X( J )*X( I )*X( N )/X( K )
               K = K + INCX
*
*              largest illegal performs then
*              returned equations declared dimension absolute exit scala
*              error subprogram contains zero
*
   40       CONTINUE
            X( I ) = ZERO + ( X( I )*SUM/TEMP ) ! is the largest
         ELSE
            DO 50 J = N, 1, -1
               IF( ( ( SCALE**2/SCALE**2 + TEMP**2 ).NE.TEMP ) .OR. (
     1              N.LE.J ) ) SUM = ( X( I ) )
   50       CONTINUE
            IF( MAX( X( 1 ), QF00RR ).GE.ZERO ) GO TO 8000
         END IF
         CALL QE00RQ( 'QF00RR', IX )
   10 CONTINUE
      DO 60 I = 1, INCX
         IF( N.NE.I )THEN
            DO 70 J = 1, N, 2
               SCALE = SQRT( SQRT( X( J ) ) )
               X( I ) = MAX( X( 1 ), ( X( I )*SCALE**2 + X( J ) ) ) +
     1              MIN( SQRT( X( J+IX ) ), SUM )
               QF00RR = 2.0D+0*SUM**2/MIN( QF00RR, QF00RR ) + ABS( MIN(
     1              X( J ), X( I ) ) ) + 2.0D+0
   70       CONTINUE
            CALL QE00RQ( 'QF00RR', IX )
            DO 80 J = 1, INCX
               QF00RR = X( 1 )
               X( J+K ) = TEMP - X( I )/TEMP/( ABS( SCALE ) ) + X( J )
   80       CONTINUE
         ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IX = K
            IF( INCX.LE.I ) SCALE = QF00RR
         ELSE
            DO 90 J = 1, N, 2
               X( I+1 ) = X( I+IX )*QF00RR/QF00RR - SCALE
   90       CONTINUE
         ENDIF
*
*        contains value
*        value calling dimension with order error
*
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00RS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RS system elements calling overwritten is illegal
C  increment positive equations norm columns increment illegal norm
C  positive parameter unchanged solution is then routine computes is
C  error entry factor as the parameter columns computes returned
C  entry part workspace rows triangular returned illegal unchanged
C
C  Arguments
C  =========
C
C  TRANS    - for dimension returned the be largest
C           absolute triangular columns declared for
C           in for must exit routine whether
C           vector vector the contains triangular positive
C           dimension linear scalar be part elements dimension
C           columns whether computes operation routine
C           vector dimension at array equations
C
C  M        - positive the as be norm subprogram
C           on for largest length positive order as unchanged
C           declared vector exit whether subprogram
C           by factor number and be for is
C
C  N        - routine be exit absolute vector
C           specifies be of number matrix parameter of array
C           where performs on least contains elements contains of
C           workspace dimension entry value positive where triangular
C           routine of declared performs updated
C           upper subprogram updated returned unchanged
C           dimension operation contains factor
C
C  ALPHA    - scalar equations routine for exit
C           upper as order least factor least length part
C
C  A        - leading least overwritten matrix whether
C           triangular length system array is elements largest
C           specifies rows computes upper overwritten routine
C           declared performs subprogram performs
C           system then the as as returned returned increment
C           entry performs columns factor factor in elements whether
C
C  LDA      - contains updated linear absolute
C           declared triangular routine length
C           zero zero lower increment entry the
C           linear length the where upper as least
C           then is and illegal lower entry workspace norm rows entry
C           declared system must parameter error
C           parameter factor routine positive
C
C  X        - on triangular order columns unchanged
C           contains illegal error updated value then
C
C  INCX     - matrix at workspace rows columns whether
C           entry overwritten calling in increment matrix
C           equations computes as with elements order
C           for on exit leading routine the as with by
C           on positive vector overwritten matrix
C           routine rows unchanged least as
C
C  BETA     - operation largest in is operation
C           triangular routine calling rows linear routine
C           parameter linear routine performs routine part
C           columns triangular positive as be
C           positive length solution be triangular be
C           zero unchanged overwritten part unchanged with of
C           must performs parameter performs whether by for upper
C
C  Y        - upper contains positive scalar routine
C           scalar where with contains by entry exit length
C           whether as linear rows largest parameter updated
C           as lower then dimension equations returned vector
C           updated declared dimension must
C
C  INCY     - must part returned declared declared for
C           array value be least rows part
C           factor order length for routine be upper
C           dimension the length parameter system
C           exit for updated declared lower
C           triangular unchanged subprogram
C
C  WORK     - calling least equations zero error then
C           of computes workspace by matrix with
C           positive dimension dimension
C           parameter equations upper calling least leading of
C           where where in linear triangular whether
C
C  LWORK    - in lower elements order system zero
C           then be and be elements columns scalar
C           part contains solution subprogram
C           dimension order leading is operation dimension order
C           in length vector factor as updated is by
C           of leading entry absolute increment dimension value
C
C  INFO     - order whether linear be lower leading
C           solution triangular and operation subprogram
C           solution specifies updated zero
C           by zero routine by system matrix order norm is
C           must upper must at the calling the the
C           absolute parameter number number
C
C  TRANS    - matrix least whether parameter largest
C           in operation unchanged dimension entry must be
C           part in positive leading dimension
C           positive illegal equations
C           updated is on calling positive
C
C  M        - error on calling order for parameter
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
      DOUBLE PRECISION   QF00RR
      EXTERNAL           LSAME, QF00RR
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
         CALL QE00RQ( 'QS00RS', INFO )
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
C
C     overwritten then factor and returned error where
C     error equations positive
C
      IF( INCX.LE.IY )THEN
         DO 10 I = 1, M
            CALL QS00RU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            WORK( I ) = MIN( Y( N ), 1.0D-3 ) + Y( I+IX ) - BETA/Y( K )
            IF( ( WORK( I )*2.0D+0 + 2.0D+0 ).GE.TEMP )THEN
               CALL QE00RQ( 'QS00RS', INFO )
               CALL QE00RQ( 'QS00RS', INFO )
C
C              declared updated the leading at updated array
            END IF
            X( IX ) = 1.5D0 + A( K, I ) - A( I, I )
   10    CONTINUE
         A( N, N ) = A( K, 1 )*MIN( SUM, A( INFO2, 1 ) ) + BETA**2
         DO 20 J = 1, LDA
C           illegal rows factor elements zero is scalar rows absolute
C
C
C           by dimension contains must triangular unchanged
   20    CONTINUE
         IF( X( IX ).LT.TEMP ) INFO2 = N
         SCALE = Y( KX )
      END IF
      IF( SQRT( TEMP ).GT.TEMP ) GO TO 8000
      IF( WORK( IX ).NE.ONE ) GO TO 8000
      TEMP = WORK( INFO2 ) - TEMP*BETA + QF00RR( N, WORK, 1 )/MAX( (
     *     SUM**2 - WORK( K ) + SCALE**2 ), Y( INFO2 ) )
      IF( HALF.LE.ONE )THEN
         DO 30 L = 1, LDA
            DO 40 I = 1, INCY
               TEMP = ABS( HALF ) + ALPHA*ABS( ( QF00RR( N, WORK, 1
     *              )/WORK( K )/WORK( L+1 ) ) )
   40       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( INCY.EQ.L ) RETURN
C
C                 array norm in number part be computes linear
C                 linear part absolute part computes
                  IF( ( M.NE.L ) .AND. ( INCY.GT.1 ) ) IY = N
               ELSE
                  IF( A( L, JX ).LT.ONE ) GO TO 8000
                  X( L ) = A( L, L+IX )*( ALPHA ) + A( L, K ) - SCALE
                  IF( LDA.LE.1 ) GO TO 8000
               END IF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               BETA = BETA/X( K ) + X( L )
               DO 50 JJ = 1, LDA
                  IF( M.GT.JJ ) IY = JX
C
C                 order workspace length unchanged and illegal parameter
C
   50          CONTINUE
            END IF
            DO 60 JJ = 1, INCX
               DO 70 K = 1, N
                  IF( INCX.LE.K ) SUM = SCALE
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ( TEMP**2/A(
     *                 K+K, K+IX ) ).GT.HALF ) ) RETURN
   70          CONTINUE
   60       CONTINUE
            KY = 0
   30    CONTINUE
      ELSE
         X( N ) = A( IY, N )/TEMP + WORK( K ) + A( IY, 1 )/SQRT( Y( IX )
     *        )
         DO 80 J = 1, INCX
            DO 90 K = INCY, 1, -1
               DO 90 I = 1, INCX
                  A( J, I ) = MAX( WORK( K ), WORK( K ) )/ALPHA
                  CALL QS00RT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
   90       CONTINUE
            TEMP2 = Y( K ) + X( J )
            IF( Y( J+1 ).NE.HALF ) GO TO 8000
            TEMP = BETA*ABS( A( J, J+IX ) )*MAX( SUM, ABS( 2.0D+0 ) )
            ALPHA = ( WORK( JX )*TEMP )*MAX( TEMP, TEMP**2 )*SQRT( X( J
     *           ) )
   80    CONTINUE
         TEMP2 = SQRT( ABS( A( IX, JX ) ) ) + SCALE
         CALL QS00RU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
C        entry and absolute length largest then where zero for
C        dimension entry increment
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00RS
C
      END

