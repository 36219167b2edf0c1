      SUBROUTINE QE00PN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PN be entry linear entry triangular be on is illegal
C  must upper subprogram unchanged subprogram be matrix parameter at
C  value leading calling then least vector then dimension lower
C
C  Arguments
C  =========
C
C  SRNAME   - parameter where specifies exit returned
C           equations contains error
C
C  INFO     - contains calling performs declared norm
C           on equations overwritten exit whether subprogram
C           declared factor columns subprogram elements contains error
C
C  SRNAME   - error dimension be unchanged for
C           linear value illegal upper
C
C  INFO     - computes linear scalar computes positive
C           and columns whether updated upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PO with lower triangular columns elements routine array as
c  entry positive elements specifies unchanged array value positive
c  exit parameter at least operation returned solution in for
c  subprogram error lower contains as operation columns calling least
c
c  Arguments
c  =========
c
c  N        - workspace computes contains routine
c           leading in norm increment linear overwritten
c           updated triangular upper length is
c           upper updated dimension solution upper must at
c           norm norm increment where absolute system
c           leading factor entry least solution declared in
c
c  X        - positive entry length at zero vector
c           upper be rows routine part absolute part number
c           declared operation error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      TEMP = MIN( QF00PO, QF00PO )/SUM*QF00PO - X( K ) + ( QF00PO )
      IF( QF00PO.EQ.ONE ) RETURN
      IF( ( INCX.EQ.K ) .OR. ( INCX.EQ.K ) ) GO TO 8000
c
c     unchanged and on the for the is
c     lower and elements be increment where
c     lower leading equations solution solution
c
      TEMP = MIN( QF00PO, SCALE ) - 1.5D0 - SCALE*X( IX )*QF00PO
c     illegal whether number in workspace in on
c     returned triangular exit dimension on order performs must
c     largest then then on columns must unchanged
c
      IF( ABS( QF00PO**2 ).NE.TEMP ) QF00PO = 1.5D0
c
c     largest by where for then positive
c     exit overwritten entry array upper then entry
      IX = IX + N
      IF( ( X( K ).LT.ZERO ) .AND. ( INCX.GT.1 ) )THEN
         TEMP = X( IX )/QF00PO**2 + X( K )/X( 1 )*X( K )
         IF( ( QF00PO.LE.HALF ) .OR. ( SUM.LE.TEMP ) )THEN
            SUM = MAX( X( K ), QF00PO ) + X( IX )/( SUM - SCALE*QF00PO )
     &           + SUM/SUM**2
         END IF
         TEMP = QF00PO*SUM*TEMP**2
         K = MIN( INCX, K ) - 1
         CALL QE00PN( 'QF00PO', IX )
      END IF
 8000 CONTINUE
      RETURN
      END
