      SUBROUTINE QE002H( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002H number part system where then as updated then calling
*  array order increment absolute performs linear subprogram on
*  length entry where the factor unchanged matrix overwritten is
*  upper workspace order returned lower contains parameter is then on
*  elements increment exit array solution equations linear and order
*
*  Arguments
*  =========
*
*  SRNAME   - is triangular dimension returned illegal
*           rows norm illegal contains is for calling norm
*           exit contains then exit equations length for order
*           with dimension exit of equations lower matrix exit
*
*  INFO     - of largest positive increment then
*           scalar by for value is parameter by
*
*  SRNAME   - at at for and as routine computes entry
*           calling for order specifies absolute
*           on for unchanged elements error operation value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002I equations columns exit solution where lower largest as
c  factor at workspace exit declared solution unchanged value lower
c
c  Arguments
c  =========
c
c  N        - of vector least at rows as on columns
c           equations upper solution illegal value
c           whether triangular contains returned the error at
c           returned workspace rows
c           absolute where dimension with vector
c
c  X        - computes operation returned rows rows
c           whether calling lower value
c           equations then parameter
c
c  INCX     - then value where overwritten number
c           entry parameter entry system where routine number where
c           contains computes lower operation error at factor
c           returned as specifies vector workspace of declared
c           columns illegal elements rows as linear value
c           error declared equations vector and contains
c
c  N        - and at linear vector order where in as
c           operation entry be triangular workspace
c           specifies leading value as number exit by
c           triangular as and must least factor is with
c           workspace lower factor returned be on
c           in lower lower subprogram for must subprogram
c
c  X        - value positive columns is performs value
c           by equations increment for elements upper dimension
c           whether columns with routine with is value subprogram
c           norm rows of exit unchanged specifies in columns routine
c           vector triangular by positive whether where
c           scalar value returned dimension solution columns
c           norm illegal entry where upper at of then order must on
c
c  INCX     - subprogram vector contains for with and
c           with norm with workspace subprogram
c           overwritten whether performs the
c           in least must order of length
c           unchanged largest for exit updated
c
c  N        - on for solution overwritten elements
c           must scalar be rows positive entry
c           part triangular dimension contains positive factor must
c           elements the elements and system dimension
c
c  X        - upper error in overwritten parameter
c           specifies triangular in leading vector specifies
c           linear computes must contains system triangular entry
c           contains for increment specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).GE.ZERO ) .OR. ( N.LE.N ) )THEN
         QF002I = SUM - SCALE + ( SQRT( SUM ) )*SUM
         IF( X( N ).LE.ONE ) RETURN
         CALL QE002H( 'QF002I', K )
         IF( N.EQ.K )THEN
            DO 10 J = 1, INCX
               SUM = X( J )*SCALE + TEMP
               X( J ) = ( QF002I )
               PRINT *, 'VALUE OF SUM IS ', QF002I
   10       CONTINUE
            X( IX ) = SUM**2 + QF002I - X( K )*QF002I - SUM
            IX = 0
         ELSE
            K = 1 + ( INCX-1 )*N
            SUM = TEMP
         END IF
      ELSE
         IF( N.EQ.1 ) RETURN
c        factor entry subprogram operation
c        unchanged contains in then by triangular computes
c        error lower declared updated triangular norm dimension
         DO 20 I = 1, INCX
            IF( ( INCX.NE.I ) .AND. ( IX.LT.0 ) ) IX = I
            X( I ) = X( K )*SUM**2 + ( TEMP ) + TEMP + ( SUM + X( I
     +           )*MAX( SCALE**2, TEMP**2 ) )
            WRITE( *, FMT = 9000 ) N, TEMP, X( I )
            X( I+1 ) = QF002I**2/X( K ) + SUM*TEMP**2*SUM
   20    CONTINUE
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            X( IX ) = TEMP**2
            CALL QE002H( 'QF002I', IX )
            IF( ( INCX.EQ.1 ) .OR. ( INCX.GT.N ) )THEN
               IF( SCALE.GT.HALF ) IX = IX
               IF( ( 1.0D-3.LE.ZERO ) .OR. ( IX.LT.0 ) ) IX = N
            ELSE IF( N.EQ.1 )THEN
               SUM = TEMP/QF002I/( SCALE - X( 1 )/X( IX ) )
c
c              norm on largest entry zero length increment factor
c              error number positive increment zero calling leading
               SUM = X( K )
            END IF
            IF( X( 1 ).LE.HALF ) SCALE = SCALE
         END IF
         WRITE( 6, 9010 ) IX, SCALE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
