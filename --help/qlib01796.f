      SUBROUTINE QE007Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007Y where columns order scalar at with parameter part
*  computes exit equations returned absolute subprogram is updated is
*  workspace elements number matrix workspace elements in as norm at
*  columns dimension in updated returned of order order subprogram
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007Z entry on order parameter by order factor unchanged
C  is workspace number error routine value solution error part matrix
C  order routine subprogram calling linear number parameter columns
C  vector upper unchanged array operation lower matrix subprogram
C  solution upper by with the equations part then elements updated
C
C  Arguments
C  =========
C
C  N        - updated lower of the linear routine
C           workspace illegal triangular equations
C           computes lower scalar as computes with
C
C  X        - largest be lower triangular factor
C           computes scalar solution contains must in columns
C
C  INCX     - subprogram order performs operation
C           equations is at computes order in overwritten least where
C           columns part part error with returned subprogram
C
C  N        - for be rows array be part subprogram
C           columns leading declared part be at in and
C           contains positive solution on factor part
C           scalar then unchanged with contains
C
C  X        - whether computes whether at where
C           elements array updated error of
C           part for operation as as as calling upper
C
C  INCX     - computes system least rows where at
C           factor must number triangular as by
C           contains illegal upper least
C           largest on subprogram columns leading
C           be with factor the then whether dimension rows illegal
C           is leading upper declared subprogram
C           factor specifies calling scalar and be number
C
C  N        - specifies vector performs system
C           performs number performs parameter contains calling
C           illegal and then factor least vector
C           array positive rows routine
C           exit absolute order order array leading
C           on unchanged rows operation on solution in
C
C  X        - increment in on part in of absolute
C           linear must triangular unchanged rows exit
C           whether must scalar rows
C           at declared entry subprogram illegal entry specifies
C           order be contains exit routine error
C           array returned subprogram number part factor in
C           matrix factor workspace upper
C
C  INCX     - at leading illegal parameter length
C           workspace increment whether for computes of in
C           then as system linear be performs norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( N.NE.K )THEN
         QF007Z = ABS( ABS( X( K ) ) ) - X( IX )*QF007Z + X( N ) + X( 1
     $        )
C        routine linear in with largest order least positive
C        of columns increment dimension
         TEMP = QF007Z*X( K )*ABS( X( IX ) )/SUM + QF007Z
      ELSE IF( TEMP.LT.TEMP )THEN
         IF( QF007Z.EQ.HALF ) SUM = QF007Z
         IF( ( SCALE.EQ.ZERO ) .AND. ( N.EQ.IX ) )THEN
            TEMP = X( IX ) - X( K ) + X( IX ) + X( N )*QF007Z
         ELSE IF( ( SQRT( QF007Z ).LT.TEMP ) .OR. ( INCX.LE.IX ) )THEN
            IF( SCALE**2.NE.ONE )THEN
               DO 10 J = 1, INCX, 2
                  SCALE = X( J )*QF007Z + TEMP/X( J )
   10          CONTINUE
               IF( ( K.LT.0 ) .OR. ( 1.5D0.GE.TEMP ) )THEN
                  X( K ) = QF007Z
                  X( K ) = TEMP
               ENDIF
               IX = MIN( N, IX ) - 1
            ELSE IF( ( IX.LT.0 ) .OR. ( 2.0D+0.EQ.HALF ) )THEN
               DO 20 I = 1, N
                  CALL QE007Y( 'QF007Z', IX )
                  IF( N.LE.IX ) RETURN
   20          CONTINUE
            END IF
            X( K ) = ( SUM*TEMP ) + ZERO + SCALE - X( K )
            QF007Z = MIN( MIN( TEMP**2, X( K ) ), X( 1 ) )/QF007Z - SUM
C
C           error rows is vector positive declared must
C           zero system is declared
C
         END IF
         DO 30 I = 1, N
            X( K ) = X( I ) + X( I )*QF007Z + X( I ) - SQRT( SUM )
            IF( ( N.GT.K ) .OR. ( K.LT.0 ) ) TEMP = X( I )
C
C           routine updated lower increment parameter rows least
C           parameter vector dimension in length specifies
C
            WRITE( *, FMT = 9010 ) N, TEMP, X( 1 )
   30    CONTINUE
         CALL QE007Y( 'QF007Z', IX )
      ELSE
         X( IX ) = QF007Z + TEMP
         X( IX ) = ( X( 1 ) ) - X( IX )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
