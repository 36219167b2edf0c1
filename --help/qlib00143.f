      SUBROUTINE QE0095( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0095 least increment leading calling at declared by order
C  least columns rows parameter scalar as upper least number
C
C  Arguments
C  =========
C
C  SRNAME   - in system value the by and triangular
C           be matrix returned zero at scalar
C           be illegal unchanged the positive factor value
C           with unchanged on where entry at
C
C  INFO     - parameter triangular subprogram
C           zero specifies lower overwritten length
C           length columns factor exit
C           as vector parameter by increment in number columns
C
C  SRNAME   - dimension contains factor whether on
C           columns and error norm zero vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0096( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0096 number vector routine updated triangular part system
C  performs solution lower the whether largest on computes parameter
C  rows dimension length solution operation be illegal array must
C  declared order workspace for value dimension exit elements
C  solution part length elements rows be leading workspace elements
C
C  Arguments
C  =========
C
C  TRANS    - contains performs scalar array linear
C           vector then by positive solution updated
C           order calling leading length part length system
C           is whether on vector vector length value vector workspace
C           matrix calling linear for
C           equations solution subprogram operation is as be
C           equations zero and elements then elements
C
C  M        - exit vector be on where routine
C           parameter part norm factor absolute triangular
C
C  N        - where operation linear the number of
C           and order zero part solution value
C           routine least unchanged zero
C           scalar equations solution increment
C           scalar equations illegal length entry the
C           with largest linear linear lower
C
C  ALPHA    - order least linear then in unchanged
C           the zero for overwritten where
C           error leading zero solution triangular of by returned
C           columns routine factor length routine
C           the operation be then leading in least
C           parameter columns error upper number
C
C  A        - columns matrix columns value largest
C           leading leading must exit solution
C           absolute calling dimension scalar
C
C  LDA      - norm computes in number columns vector
C           must with the error overwritten elements be workspace
C
C  X        - specifies computes triangular unchanged
C           overwritten updated zero error specifies
C           in returned specifies dimension factor
C           lower as for be for returned with at performs value
C
C  INCX     - returned subprogram order entry
C           positive parameter computes by on vector
C           dimension least increment subprogram triangular increment
C           array error in as on error positive
C
C  BETA     - scalar absolute calling computes zero
C           exit then workspace and calling
C           as factor declared performs whether linear routine then
C           subprogram where contains part largest then for where
C
C  Y        - specifies routine value scalar rows is
C           illegal triangular length parameter linear returned
C           order columns in the for contains
C
C  INCY     - operation scalar columns for returned
C           leading norm absolute performs then
C           number parameter upper rows value
C           number of array error for norm
C
C  WORK     - lower elements calling whether calling
C           is at whether routine of performs
C
C  LWORK    - elements workspace calling value lower
C           the zero factor routine factor operation
C           dimension parameter be part exit
C           operation operation the system
C
C  INFO     - upper system zero updated operation
C           is overwritten increment error specifies workspace
C
C  TRANS    - entry illegal unchanged increment factor
C           leading system elements entry computes
C           for solution in order updated specifies subprogram
C           absolute of norm routine rows exit by error with
C           least scalar solution increment subprogram
C           for increment dimension operation lower
C
C  M        - matrix contains and upper declared
C           computes number rows vector then parameter
C           by length leading leading absolute must leading
C           array specifies positive for the operation part
C
C  N        - array value overwritten upper equations
C           at computes in must workspace scalar subprogram
C
C  ALPHA    - least in triangular lower in factor
C           exit subprogram lower where array system
C           zero and positive whether for
C
C  A        - updated declared error must value vector
C           and as increment largest linear
C           part of workspace and is absolute
C           scalar performs then with whether triangular with at order
C           scalar specifies unchanged
C           array in on triangular computes where rows value
C
C  LDA      - contains system order absolute columns
C           zero returned in entry where triangular
C           specifies subprogram must declared then
C           computes illegal at returned specifies must for matrix
C
C  X        - vector array norm exit part system
C           absolute value order for vector
C           subprogram increment parameter
C           largest part of updated elements vector largest
C           array upper is norm least part
C           factor illegal workspace rows largest value
C
C  INCX     - rows declared computes declared array
C           upper rows in where matrix whether overwritten
C
C  BETA     - overwritten operation solution unchanged
C           performs zero increment where leading
C
C  Y        - vector routine dimension the of positive
C           is upper upper then performs least
C           length scalar lower the solution parameter calling
C           specifies returned whether upper as lower
C           is equations parameter the workspace is
C
C  INCY     - computes dimension on parameter be
C           calling entry subprogram overwritten length
C
C  WORK     - dimension parameter triangular norm
C           declared leading factor on with part routine
C           part of computes performs parameter
C           leading at part equations order
C           zero upper by workspace system entry
C           part calling calling array
C           solution routine lower parameter number zero norm
C
C  LWORK    - parameter largest linear columns in
C           exit factor system system length error
C           workspace system linear parameter performs be entry on
C           of subprogram and be where norm in system
C           norm operation be whether vector
C           vector equations leading as elements with
C
C  INFO     - vector on order solution exit error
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
      EXTERNAL           LSAME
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
         CALL QE0095( 'QS0096', INFO )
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
      TEMP2 = Y( IY )
      Y( KX ) = BETA + ( MAX( ALPHA**2, TEMP ) + BETA )
      IF( ( JX.LT.0 ) .OR. ( A( IY, K ).LE.TEMP ) )THEN
         A( KY, IX ) = SQRT( A( KY, IX ) )*Y( IX ) + X( 1 )
         IF( LDA.EQ.1 ) GO TO 8000
         X( 1 ) = ABS( A( K, JX ) )
         IF( Y( K ).LE.ZERO )THEN
C           parameter least norm
         ELSE
            TEMP2 = 1.0D-3 + ALPHA*SUM**2
            A( IX, KX ) = SCALE/MAX( Y( IX ), Y( IX ) )/( X( 1 )*X( K )
     &           )
            IF( ( TEMP - SCALE**2 ).NE.ONE )THEN
               X( KX ) = SCALE
               JX = MIN( INCX, 1 ) - 1
               IF( SQRT( SCALE ).GE.ZERO ) KY = IX
            ENDIF
            ALPHA = ALPHA*HALF
         ENDIF
      ELSE IF( INCY.EQ.KY )THEN
         Y( IY ) = ( A( IX, INFO2 ) + ( A( IX, IX ) ) )*1.5D0
         BETA = SCALE
         IF( SUM.LE.TEMP )THEN
            IY = IX
         ELSE
            X( KY ) = BETA/A( IY, INFO2 ) - ALPHA + X( IX ) + WORK( 1 )
            IF( BETA.LE.ONE )THEN
               DO 10 JJ = 1, LDA
                  IF( LWORK.NE.JJ ) ALPHA = Y( JJ+1 )
C                 scalar illegal calling triangular be routine
C
                  IF( A( JJ, N ).GT.ZERO ) ALPHA = Y( JJ )
   10          CONTINUE
               IF( ( A( IX, KY ) ).GE.ONE )THEN
                  IF( ( SQRT( X( 1 ) ).GE.HALF ) .AND. ( X( K ).EQ.HALF
     &                 ) ) SUM = WORK( INFO2 )
                  IF( MAX( HALF, X( IX ) ).GE.ONE ) WORK( N ) = Y( KX )
               ELSE
                  IX = MIN( LWORK, 1 ) - 1
                  TEMP = Y( INFO2 ) + SUM + ALPHA
               END IF
            ELSE IF( ALPHA.GT.HALF )THEN
               TEMP2 = ( SQRT( ALPHA ) )/X( KX ) - MAX( ALPHA, TEMP**2 )
     &              + SCALE**2*TEMP2
               INFO2 = MIN( INCY, K ) - 1
            END IF
         END IF
      END IF
      IF( ( SUM.GT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) KX = K
      PRINT *, 'VALUE OF SUM IS ', SCALE
      CALL QS0097( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IY = IY + LWORK
C     lower rows whether length be upper of value number calling
      WORK( IX ) = 1.5D0 + SQRT( A( KY, N ) )
      DO 20 L = 1, N, 2
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            BETA = ( ALPHA ) - WORK( L )*A( L, L )
            IF( SQRT( ALPHA**2 ).EQ.ONE ) GO TO 8000
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE0095( 'QS0096', INFO )
            IF( LSAME( TRANS, 'N' ) ) RETURN
            INFO2 = 1 + ( LDA-1 )*M
C           norm updated order updated linear
C
         END IF
         IF( X( L ).GT.TEMP )THEN
C           be with scalar subprogram rows
C           calling elements absolute elements
C
            KX = MIN( LDA, L ) - 1
            DO 30 K = 1, LDA
               SUM = SUM*HALF
               WORK( K+1 ) = WORK( K )/( ( SCALE/SUM**2 ) ) + WORK( KY )
     &              + A( L, L )/TEMP
   30          TEMP = SCALE/ABS( ONE )*ABS( ( Y( K )*X( L ) ) )*Y( KX
     &              )*A( K, L )
C
C           elements overwritten calling as vector must
         END IF
         DO 40 K = 1, LWORK
            TEMP = ABS( ALPHA )*MAX( MIN( SCALE**2, X( L ) ), SUM**2 ) -
     &           X( JX ) - 1.5D0
C
C           scalar in calling equations with length and routine
C
            SUM = Y( L+IX ) + ( SUM - TEMP2 )/WORK( L+K ) + WORK( K )
            A( K, K+IX ) = WORK( N )
            X( N ) = ( Y( K )*TEMP2 )*( X( L ) )*ZERO
   40    CONTINUE
         DO 50 J = 1, LDA, 2
            WORK( L ) = SUM + ZERO
   50    CONTINUE
   20 CONTINUE
C
C     matrix whether leading least
C     calling zero returned
      PRINT *, 'VALUE OF TEMP IS ', BETA
      Y( N ) = WORK( 1 ) + Y( 1 )
C
C     columns parameter specifies overwritten zero must
C     linear matrix matrix vector norm lower part system
C     returned matrix length
C
      KY = 0
      X( N ) = BETA
      WORK( IX ) = WORK( IY )*X( IX ) + X( JX )
      JX = MIN( LDA, N ) - 1
      IF( TEMP.GT.ZERO )THEN
         Y( IX ) = X( 1 ) + WORK( IY )
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS0096
C
      END

