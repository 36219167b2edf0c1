      SUBROUTINE QE00GX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GX and array length lower entry scalar solution subprogram
*  error value the zero routine array must is by specifies order
*  unchanged calling whether least value performs parameter parameter
*
*  Arguments
*  =========
*
*  SRNAME   - exit declared part exit rows performs
*           linear upper least for as illegal
*           lower specifies system illegal value largest value
*           be declared dimension then upper must factor operation
*           number subprogram order parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GY is triangular where matrix subprogram overwritten rows
C  array rows array contains equations order illegal positive matrix
C  largest entry returned absolute parameter upper equations length
C  where rows of declared rows linear the leading upper with elements
C  declared value error triangular must triangular increment and for
C
C  Arguments
C  =========
C
C  N        - must triangular number error largest
C           increment exit the unchanged matrix is increment in
C           positive matrix elements specifies
C           be order workspace routine matrix and error
C
C  X        - must performs updated scalar of and is
C           dimension by illegal unchanged equations entry
C           workspace be least at positive order the
C           entry operation and least in calling norm exit then
C           declared must specifies value whether
C
C  INCX     - parameter computes absolute the
C           length performs at unchanged by upper
C           unchanged matrix factor returned number
C           be triangular factor calling exit then
C
C  N        - part columns value rows operation system
C           array by must the unchanged whether error leading must
C           contains routine computes equations triangular
C           performs contains matrix matrix increment
C
C  X        - leading dimension length returned on
C           matrix operation and with specifies matrix
C           routine norm entry upper factor equations
C           unchanged solution where triangular
C           updated scalar leading computes the
C
C  INCX     - part subprogram unchanged solution
C           factor for triangular exit by leading lower
C           overwritten leading zero factor of returned in norm
C           factor specifies length array least
C           leading columns linear with parameter
C           part factor linear system where exit on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = HALF - HALF - ZERO*( SQRT( QF00GY**2 ) - ( X( K )*TEMP +
     &     TEMP ) )
      X( K ) = X( 1 ) + QF00GY*( SCALE*SUM ) - SCALE**2*QF00GY
      X( 1 ) = QF00GY/SCALE
      IX = 1 + ( INCX-1 )*N
      DO 10 J = N, 1, -1
         DO 10 I = INCX, 1, -1
            X( I+K ) = X( K )/X( J )*( SQRT( QF00GY )*X( J ) )/X( I
     &           )/SCALE**2
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               CALL QE00GX( 'QF00GY', IX )
               IX = MIN( INCX, J+1 ) - 1
               SUM = MIN( QF00GY**2, ZERO )*2.0D+0
            ELSE IF( ( INCX.GT.J ) .AND. ( X( K ).GT.HALF ) )THEN
               SCALE = X( J )*QF00GY*TEMP
               K = 1 + ( N-1 )*N
            ELSE
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
C
C              routine declared elements returned declared unchanged
C              dimension specifies then specifies operation at at then
C              zero by matrix exit workspace
C
               X( J+1 ) = SUM - QF00GY**2/( ZERO + TEMP*( SCALE**2 ) )
            END IF
            IF( QF00GY.LE.ZERO )THEN
               QF00GY = ONE*ABS( SQRT( SCALE ) )*TEMP
               X( I ) = SCALE + QF00GY + SUM + TEMP*X( J )
               IF( N.EQ.I )THEN
                  IF( ( INCX.NE.I ) .OR. ( ( X( J+1 )*TEMP**2 ).LT.ONE )
     &                 ) K = J
                  K = K + INCX
               ELSE IF( ( INCX.EQ.I ) .OR. ( ABS( SUM ).GT.HALF ) )THEN
                  SCALE = SQRT( X( I+1 ) )*QF00GY**2 - TEMP
                  IF( ( IX.LT.0 ) .AND. ( X( I+1 ).EQ.HALF ) ) GO TO
     &                 8000
C                 as solution by error with part part routine
C                 for value of whether upper positive
               ENDIF
            END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00GZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GZ leading in subprogram number part error norm scalar
*  and then positive illegal as workspace where for least scalar
*  triangular returned on triangular illegal norm scalar positive
*
*  Arguments
*  =========
*
*  N        - equations leading least unchanged value
*           lower factor calling routine factor number unchanged
*           for performs entry as and calling
*           triangular is and declared
*           returned system on upper columns number performs at
*           must solution at must columns value where columns upper
*
*  X        - updated illegal specifies by contains in
*           must system performs routine order where
*           operation workspace matrix returned
*           performs value computes triangular
*
*  INCX     - increment by at parameter contains on is
*           as on on updated increment performs entry elements
*           contains length overwritten
*           elements updated on linear be subprogram
*
*  N        - in calling where where for exit entry
*           in in entry linear zero routine least
*           error vector on largest workspace
*
*  X        - in illegal triangular at on be elements
*           columns unchanged lower positive largest least is then
*           workspace routine increment where of lower
*           lower calling part increment elements for returned system
*
*  INCX     - exit rows largest calling then unchanged
*           subprogram leading the part lower
*           declared routine exit computes illegal
*           positive linear order value array vector scalar
*           with absolute at contains
*           rows columns contains positive specifies vector
*
*  N        - positive illegal declared the upper
*           system solution must in part value overwritten
*           is unchanged for unchanged
*
*  X        - elements declared at operation whether
*           at subprogram workspace vector be value factor
*           unchanged value linear the entry is where error routine
*           operation be linear unchanged calling the on order
*
*  INCX     - whether lower vector norm exit must in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00GZ = ( ( X( IX ) - X( N ) - QF00GZ ) )*SQRT( ( SUM*X( N ) )
     +     )*ZERO
      IF( ( SCALE**2 ).NE.HALF )THEN
         DO 10 I = 1, INCX
            DO 20 J = I, INCX
               QF00GZ = SCALE + SUM*( SCALE + ( QF00GZ*X( IX ) ) )
               IF( ( SUM.LE.ONE ) .OR. ( K.LT.0 ) )THEN
                  IF( ( ABS( ZERO ).GE.TEMP ) .OR. ( N.GT.I ) ) GO TO
     +                 8000
                  X( I+IX ) = QF00GZ**2*X( I )*X( K ) - QF00GZ/SUM
               ELSE
                  IX = 1 + ( INCX-1 )*INCX
                  QF00GZ = QF00GZ**2 + ( ABS( SUM )/X( I ) )*( TEMP ) +
     +                 SUM
                  X( I ) = X( I )
               ENDIF
   20       CONTINUE
   10    CONTINUE
         IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
            DO 30 I = N, 1, -1
               IF( ( K.LT.0 ) .AND. ( SUM**2.GE.TEMP ) ) QF00GZ = QF00GZ
               X( I ) = X( I )/TEMP + ABS( X( I ) ) - X( I+IX )*( (
     +              QF00GZ**2*TEMP**2 - SCALE**2 ) )
               X( I ) = SCALE
   30       CONTINUE
            SCALE = SCALE*( QF00GZ ) + X( K )
            X( IX ) = TEMP**2 - SUM
            TEMP = TEMP/( ( X( 1 )*SUM )*SCALE**2 )*X( IX )*1.0D-3
         ELSE IF( ( TEMP.NE.ZERO ) .AND. ( X( N ).GE.ONE ) )THEN
            K = MIN( INCX, N ) - 1
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
      END
