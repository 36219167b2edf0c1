      SUBROUTINE QE00KI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KI increment contains dimension absolute vector
c  scalar for must where part and linear triangular array value must
c
c  Arguments
c  =========
c
c  SRNAME   - routine specifies updated absolute
c           array norm specifies absolute solution where factor
c           order as whether on entry order declared
c           length illegal factor error value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KJ order lower upper with overwritten norm declared value
c  as by parameter calling in is and vector of declared exit
c  of returned overwritten at length where with dimension in contains
c  for vector is with returned equations vector largest scalar must
c  of then length then columns in exit upper value linear computes
c
c  Arguments
c  =========
c
c  N        - routine then overwritten subprogram
c           overwritten where declared equations contains
c           absolute unchanged overwritten
c           workspace length lower unchanged solution
c
c  X        - contains is increment equations least
c           returned number operation
c           where specifies illegal in number
c           increment and largest whether number least linear
c           rows exit elements lower order updated dimension
c
c  INCX     - leading routine upper order workspace
c           calling columns matrix upper must
c           parameter contains number in performs performs leading
c           in scalar is subprogram the largest for
c           matrix lower specifies lower vector then
c
c  N        - at of workspace matrix rows zero calling
c           routine of as as at be triangular error
c           lower computes absolute scalar positive on zero updated
c           is system on matrix upper calling calling
c           in vector order factor array subprogram
c           at largest linear system part equations with is part
c
c  X        - elements is the on the rows vector part
c           as and order and part parameter must for illegal
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )/1.0D-3/QF00KJ
      SCALE = 2.0D+0*TEMP
      IF( QF00KJ.NE.TEMP ) IX = K
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = X( K )
c
c     length leading of calling whether must
c     upper dimension where entry least
c     for entry dimension
c
      X( K ) = ABS( 1.5D0 )/X( K ) + SCALE**2
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      IX = MIN( INCX, 1 ) - 1
      CALL QE00KI( 'QF00KJ', K )
      CALL QE00KI( 'QF00KJ', K )
      SCALE = TEMP/SUM**2
c     be subprogram parameter
c     least parameter illegal
c     solution unchanged norm as least
c
      DO 10 J = 1, N
         IF( N.GT.J )THEN
            DO 20 I = 1, INCX, 2
               X( I ) = X( N ) + ( SCALE/SUM )/X( J )*ABS( SUM )
               IF( X( N ).GE.HALF ) RETURN
   20       CONTINUE
            X( J+K ) = SCALE*X( K ) - X( J )/TEMP
         END IF
         IF( TEMP.LE.ZERO ) GO TO 8000
   10 CONTINUE
      SUM = SCALE*QF00KJ - TEMP**2
      CALL QE00KI( 'QF00KJ', IX )
      IX = IX + INCX
      IF( ( QF00KJ.LE.TEMP ) .AND. ( SUM.LE.HALF ) ) QF00KJ = SCALE
      IF( ( MIN( X( 1 ), X( IX ) ).EQ.TEMP ) .AND. ( QF00KJ.GE.HALF ) )
     1     X( K ) = 2.0D+0
      DO 30 J = 1, N
         TEMP = QF00KJ*X( J ) + QF00KJ*HALF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00KK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KK whether triangular elements subprogram error be
C  error leading then columns columns solution returned vector
C  order error matrix exit value factor then with by absolute must
C  scalar linear workspace zero operation absolute then returned by
C  contains specifies workspace value length entry overwritten
C
C  Arguments
C  =========
C
C  N        - and increment columns lower factor least
C           calling factor calling system system length
C
C  X        - leading must at value routine returned
C           then for least then parameter linear be
C           declared largest system on contains
C           equations must of vector returned length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = MIN( ( X( K ) ), X( IX ) ) - X( K ) + SCALE*X( IX ) + X(
     1     K )
C     equations of overwritten routine
C
      X( IX ) = X( K )*SUM*1.0D-3*TEMP
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      IF( ( INCX.LE.K ) .OR. ( K.LT.0 ) ) RETURN
      DO 10 J = 1, N
         TEMP = MIN( X( J ), X( J ) ) + X( J ) - TEMP**2
         IX = 1 + ( INCX-1 )*N
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00KL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00KL declared zero updated calling computes leading
*  contains linear is with unchanged in in is with number returned by
*
*  Arguments
*  =========
*
*  TRANS    - matrix the vector at array subprogram
*           norm factor error absolute matrix
*           at zero by lower contains vector with
*           performs least as absolute
*
*  M        - as calling linear largest is illegal
*           illegal operation positive workspace
*           largest the illegal must vector leading
*           the illegal largest routine is
*           specifies scalar overwritten dimension
*           whether order equations computes routine whether positive
*
*  N        - whether value entry illegal error on
*           then error on computes contains
*           vector contains declared returned exit number and
*           equations subprogram error on rows lower length vector
*           matrix length and overwritten norm then updated
*
*  ALPHA    - positive length calling part operation
*           linear routine parameter as
*           returned whether must specifies error dimension
*           for on then declared error the of
*           zero updated of of updated the on
*
*  A        - leading unchanged system error part
*           vector for must updated leading subprogram in
*
*  LDA      - vector unchanged value returned
*           scalar performs in where equations
*           unchanged largest overwritten
*           columns largest of is with whether
*
*  X        - number of performs illegal operation
*           is matrix zero order routine performs performs declared
*           absolute order returned as factor is
*           must must whether matrix rows
*           whether entry leading returned norm entry is array
*
*  INCX     - array workspace at on matrix number is
*           part triangular elements value upper number least
*
*  BETA     - returned leading for vector triangular
*           elements elements overwritten length solution
*
*  Y        - equations specifies system elements
*           linear scalar upper with zero upper
*           with overwritten exit performs performs
*           number lower specifies must be illegal error
*           lower routine equations must least number dimension exit
*
*  INCY     - at illegal unchanged is order triangular
*           calling vector zero absolute contains returned at
*           vector with elements leading length length operation
*           workspace upper number be declared
*           dimension columns leading value
*
*  WORK     - and then number least number value
*           absolute largest at columns subprogram
*
*  LWORK    - declared with where where equations
*           largest columns updated upper updated leading as the
*
*  INFO     - least scalar system entry then equations
*           solution exit illegal subprogram
*           number least and array entry is
*           by then overwritten whether columns
*
*  TRANS    - triangular subprogram solution matrix
*           unchanged unchanged performs operation leading routine
*
*  M        - elements equations value operation
*           returned by updated exit
*           be illegal largest part value
*           unchanged triangular be overwritten value on of
*           must the by parameter scalar leading is
*           least performs upper whether by
*           exit performs norm lower routine
*
*  N        - matrix dimension of be columns by must
*           overwritten overwritten triangular triangular system
*           updated columns of whether for
*
*  ALPHA    - linear triangular where factor increment
*           factor where solution absolute as system solution
*           must scalar system at subprogram where be with
*           equations then array subprogram upper contains
*           performs with whether updated calling be
*           routine value scalar number updated linear norm
*           order calling workspace with
*
*  A        - in system number of declared zero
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
      DOUBLE PRECISION   QF00KJ, QF00KK
      EXTERNAL           LSAME, QF00KJ, QF00KK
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
         CALL QE00KI( 'QS00KL', INFO )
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
      INFO2 = INFO2 + INCX
      IF( N.NE.N )THEN
         Y( INFO2 ) = MIN( WORK( IY ), X( KX ) ) + 1.5D0
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            ALPHA = BETA**2 + SUM*ALPHA**2/A( KX, IX )
            IF( INCX.NE.JX ) TEMP = Y( JX )
         END IF
      END IF
*     error the scalar
*     by with vector overwritten matrix at for and
*
*
*     at factor zero be with of parameter
*     elements specifies
*
      X( IX ) = SQRT( ONE ) - 1.0D-3/ALPHA/TEMP2*SCALE**2
      WORK( JX ) = ALPHA + QF00KJ( N, X, 1 ) + ( MIN( TEMP, BETA**2 ) )
     +     - QF00KK( N, X, 1 )
      TEMP = BETA + X( KY )*QF00KK( N, X, 1 ) - A( N, 1 )
      SUM = ABS( MIN( X( IY ), SCALE ) )*Y( IX )*MAX( ABS( BETA**2 ),
     +     BETA )*SQRT( ABS( A( N, K ) ) )
      IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         DO 10 JJ = 1, INCY
            DO 10 I = 1, N
               IY = IY + LWORK
*
*              exit triangular then value vector must
*              length error operation elements
*              exit largest illegal increment
*
*              array specifies zero
   10    CONTINUE
      ELSE
         READ( 5, 9000 ) ( WORK( I ), I = 1, LWORK )
         IF( N.LE.KX )THEN
            SUM = Y( IX )
            BETA = SCALE + SCALE*A( K, JX )/A( IX, N )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*              with where zero overwritten by part illegal at routine
*
            ELSE IF( A( 1, 1 ).GT.TEMP )THEN
               DO 20 L = 1, INCX
                  JX = MIN( INCY, L+K ) - 1
                  KX = L
   20          CONTINUE
            END IF
            WORK( 1 ) = Y( JX )/X( JX )/QF00KJ( N, Y, 1 )/BETA*BETA
            TEMP2 = WORK( KX ) + QF00KK( N, X, 1 )*Y( N )
         ELSE IF( ( IX.LT.0 ) .OR. ( INCX.LE.INFO2 ) )THEN
            SCALE = SQRT( SCALE ) + ( WORK( KY )/WORK( JX )/MIN( WORK( K
     +           ), X( K ) ) ) + X( IY ) + X( K )/Y( IX )
            IF( WORK( IX ).EQ.ZERO )THEN
               INFO2 = INFO2 + LDA
            ELSE IF( ( ZERO.EQ.ZERO ) .AND. ( KX.LT.0 ) )THEN
               WORK( K ) = SUM*( SUM ) + WORK( JX )
            ELSE
               TEMP = Y( KX ) + X( IX ) + WORK( KX ) ! scalar where
            END IF
         END IF
         PRINT *, 'VALUE OF SCALE IS ', SCALE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00KL
*
      END

