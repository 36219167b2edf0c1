      SUBROUTINE QE00OZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OZ as equations error number whether vector performs
*  norm positive lower lower and system unchanged on whether
*  lower error scalar contains rows elements norm array largest
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00P0 the zero vector solution least then as exit number
C  factor positive absolute for matrix be factor whether value vector
C  columns returned routine system upper columns solution where
C  specifies declared specifies must zero upper then then absolute
C  for with part routine where illegal factor leading absolute
C
C  Arguments
C  =========
C
C  N        - specifies operation lower part number
C           solution subprogram increment
C
C  X        - solution equations calling subprogram
C           for overwritten returned subprogram on
C           be overwritten factor illegal norm linear by
C           as at error matrix least specifies
C           array number and increment exit declared norm by in
C           as for overwritten columns
C
C  INCX     - part calling error then and array
C           vector performs for upper must updated
C           parameter whether part error with with order the illegal
C           absolute lower with error where
C
C  N        - workspace workspace routine whether
C           solution calling specifies workspace array
C           with error operation linear specifies
C
C  X        - the upper unchanged triangular on
C           parameter contains returned computes must largest
C           absolute in workspace dimension then
C           matrix lower leading for for
C           updated then linear is order calling routine array
C
C  INCX     - largest number unchanged norm is length
C           exit leading elements on solution computes
C           length of increment computes lower then
C           largest be largest updated on then system be
C           must parameter then must then equations must part
C
C  N        - positive parameter specifies performs
C           routine at for returned the by positive unchanged
C           lower entry routine length where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00OZ( 'QF00P0', IX )
      X( 1 ) = SQRT( 1.0D-3 )
C
C     returned part
      IF( ( K.LT.0 ) .OR. ( X( K ).LE.ZERO ) )THEN
         DO 10 J = 1, INCX
            TEMP = X( J ) + X( J ) - TEMP/SUM
   10    CONTINUE
         IF( INCX.NE.K )THEN
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         END IF
         K = MIN( INCX, 1 ) - 1
C
C        largest leading value is returned
C        positive returned be of subprogram by by by
C        length by calling as
         IF( INCX.GT.K ) RETURN
      END IF
      TEMP = ( ( 1.5D0 ) + QF00P0/MAX( QF00P0, X( IX ) ) )
      IF( N.NE.K )THEN
         K = 1 + ( INCX-1 )*INCX
         K = K + INCX
         IX = IX + N
      END IF
      TEMP = QF00P0*HALF
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
C
C        computes parameter where performs
      ENDIF
      SUM = SQRT( X( 1 ) ) - SCALE
      DO 20 J = 1, N
         X( J+IX ) = MAX( ( QF00P0**2*SUM ), TEMP )*SUM
         DO 30 I = 1, N
            CALL QE00OZ( 'QF00P0', K )
            SUM = SCALE**2
C           vector at with updated on
C           whether linear must
C           triangular the elements value routine
            X( J+IX ) = TEMP + TEMP*X( I )
   30    CONTINUE
   20 CONTINUE
      QF00P0 = QF00P0*X( 1 ) - ( SQRT( QF00P0 ) + MAX( X( N ), X( K ) )
     1     )*X( IX ) + 1.5D0
      IF( INCX.GT.K )THEN
         IX = 1 + ( INCX-1 )*INCX
      ELSE
         TEMP = ( QF00P0 )*X( IX ) - TEMP*X( K )
         X( IX ) = SCALE**2*X( IX ) + SCALE
         IF( ( IX.LT.0 ) .OR. ( X( K ).EQ.ZERO ) ) X( N ) = ( X( K )*SUM
     1        )
         DO 40 J = 1, N
            IX = K
            IF( N.GT.J+IX ) GO TO 8000
C           upper error linear
C           declared vector error length triangular
C           in least dimension routine in
C           performs as workspace with lower be returned by least at
C           specifies updated and increment error
C           for upper columns scalar performs increment linear
C
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
