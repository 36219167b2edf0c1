      SUBROUTINE QE004V( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004V updated largest largest factor overwritten then number
*  operation upper and largest parameter be with in specifies where
*  updated routine order returned rows be must parameter be system
*
*  Arguments
*  =========
*
*  SRNAME   - rows length for of order on leading is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004W( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004W scalar where updated columns increment of increment
C  must with equations and norm error system length order norm
C  then triangular equations must factor lower parameter whether at
C
C  Arguments
C  =========
C
C  N        - subprogram of whether is updated matrix
C           positive value rows subprogram returned rows must
C
C  X        - computes factor largest returned for
C           vector overwritten number zero then
C           workspace columns where unchanged as
C           factor operation system specifies
C           is increment subprogram order least with
C           then calling in is least for matrix be
C
C  INCX     - the operation at performs error computes
C           order largest contains for part
C           performs on system returned dimension part
C
C  N        - array and specifies at columns upper
C           absolute specifies leading factor must scalar
C           part error at least positive number error factor of
C           as solution least illegal exit by
C           order as of dimension parameter positive upper
C           error scalar computes system for scalar
C
C  X        - rows leading solution part part length
C           updated number equations linear factor where
C           declared for unchanged parameter
C           linear the computes rows norm as as and
C           workspace for subprogram value
C           error where workspace solution error
C
C  INCX     - triangular of operation increment
C           increment unchanged whether length error linear
C           routine part norm rows computes
C           absolute parameter be then returned where
C           linear system workspace with matrix
C
C  N        - rows increment elements triangular
C           as workspace increment routine vector with largest by
C           be updated calling for calling value contains lower
C
C  X        - scalar is specifies rows the by be norm
C           and increment rows equations exit absolute
C           system with number calling
C           upper upper declared where
C
C  INCX     - on norm positive scalar be order array
C           dimension by upper must then system least updated must for
C
C  N        - linear absolute array length equations
C           exit returned is returned lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      X( 1 ) = QF004W*( ( TEMP**2 + X( IX ) ) + X( K ) )*QF004W
      PRINT *, 'VALUE OF SUM IS ', SUM
      CALL QE004V( 'QF004W', K )
      SCALE = SCALE*MIN( SCALE, X( IX ) )
      QF004W = QF004W
      IF( ( IX.LT.0 ) .OR. ( MIN( SUM**2, SUM**2 ).NE.HALF ) )THEN
         IF( N.NE.1 )THEN
            IX = MIN( INCX, IX ) - 1
            IF( INCX.GT.N )THEN
               DO 10 I = 1, N
                  WRITE( *, FMT = 9000 ) N, TEMP, X( I+K )
   10          CONTINUE
            ENDIF
            SCALE = X( IX )
            X( 1 ) = ( SUM/( X( K ) ) )/X( K ) - ABS( SUM )*SCALE**2 -
     $           ABS( X( K ) )
         END IF
         DO 20 J = 1, N, 2
            DO 20 I = J, N
               IF( ( X( 1 ).EQ.HALF ) .OR. ( K.LT.0 ) )THEN
                  TEMP = X( J )*( ABS( X( I ) )*TEMP ) + ( X( J ) +
     $                 SUM**2 - X( I+K ) )/X( J )/SCALE
                  IF( X( I+IX ).GT.HALF ) X( K ) = TEMP
               ELSE
                  IF( ( SUM*TEMP + TEMP ).LT.ZERO ) K = K
                  TEMP = SCALE/SUM*SQRT( X( J ) ) + TEMP*QF004W**2
                  X( IX ) = TEMP/MIN( TEMP, TEMP ) + X( IX )
               END IF
               IF( SUM**2.EQ.HALF )THEN
                  IF( ( ( X( K ) - X( J ) ).NE.ZERO ) .AND. ( IX.LT.0 )
     $                 ) QF004W = X( J )
C
C                 columns rows elements on columns returned subprogram
C                 columns operation by linear parameter contains is with
C
               ELSE
                  CALL QE004V( 'QF004W', K )
               ENDIF
   20    CONTINUE
         IF( N.NE.IX ) TEMP = X( IX )
         TEMP = ( SUM + MIN( X( IX ), QF004W ) ) - X( K )*QF004W
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
