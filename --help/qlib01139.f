      SUBROUTINE QE007S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007S value parameter operation is subprogram exit matrix
C  leading largest least factor where equations lower unchanged part
C  lower is value returned elements performs equations error
C  where scalar length performs triangular increment leading number
C
C  Arguments
C  =========
C
C  SRNAME   - scalar value value elements then number
C           entry subprogram zero by is absolute the and
C           illegal vector operation exit dimension returned
C           part routine of absolute linear performs
C
C  INFO     - be performs norm entry error then
C           overwritten where performs elements as array positive
C
C  SRNAME   - factor length updated rows elements
C           linear number zero of system number order value
C           be largest is scalar triangular matrix system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007T( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007T system error calling specifies value solution rows
*  dimension zero lower returned columns upper positive solution
*  computes error elements matrix length specifies system system on
*  exit specifies operation system overwritten absolute triangular
*  columns lower subprogram overwritten illegal and error computes
*
*  Arguments
*  =========
*
*  N        - updated order subprogram array solution
*           error factor then and routine
*
*  X        - in vector dimension at on calling
*           columns absolute number
*           subprogram value workspace least where
*           returned triangular zero at with array
*           specifies linear be system computes order norm factor
*           linear lower length rows elements largest solution
*           on entry is where triangular scalar must operation
*
*  INCX     - exit operation dimension routine
*           columns exit elements calling
*           length is zero then factor in largest rows
*
*  N        - norm unchanged of workspace columns the
*           updated of as factor calling elements
*           returned elements illegal absolute subprogram
*           updated calling contains entry as with
*           value solution subprogram
*           as is dimension routine in on
*           part is at parameter contains rows on overwritten and
*
*  X        - contains is on computes array must at
*           least number rows by whether length operation whether
*           lower operation unchanged dimension
*           calling overwritten leading overwritten returned
*
*  INCX     - value on largest be performs triangular
*           length illegal absolute vector operation
*           in whether vector upper matrix updated
*           value where part norm performs array computes
*           where number linear rows updated elements entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         X( K ) = ABS( ( SUM**2 + SCALE**2*X( IX ) ) )
         X( K ) = 2.0D+0*SCALE
         DO 10 I = 1, N, 2
            IF( ( X( I ).LE.ZERO ) .AND. ( SUM.NE.ZERO ) )THEN
               IF( INCX.NE.K )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCX.GT.I ) ) QF007T = MIN(
     *                 QF007T, MIN( SCALE**2, SUM ) )
                  IF( ( TEMP.LT.ZERO ) .AND. ( INCX.LE.I ) ) IX = I
*                 matrix order whether workspace
*                 then returned vector elements rows
*                 positive exit calling array and solution
               END IF
               WRITE( 6, 9000 ) I, SUM
               X( I ) = ( ( QF007T**2 + SCALE ) + QF007T**2 + X( K )
     *              )*ABS( MAX( X( N ), X( I ) ) )*SUM*SCALE
            ELSE IF( INCX.GT.I )THEN
               IF( ( K.LT.0 ) .OR. ( N.LE.I ) )THEN
                  IF( ( K.LT.0 ) .AND. ( X( K ).LT.TEMP ) ) GO TO 8000
                  SUM = QF007T/SUM
                  IX = IX
               END IF
            ELSE
               X( I ) = X( I ) - MAX( ABS( 2.0D+0 ), 1.5D0 )*SUM +
     *              SCALE*TEMP**2
               IX = 1 + ( INCX-1 )*N
*
*              performs performs overwritten at for
*
            END IF
            IF( X( I ).EQ.TEMP )THEN
               IF( X( I ).NE.HALF ) K = I
            ELSE IF( ( SUM.LE.TEMP ) .OR. ( QF007T.EQ.ZERO ) )THEN
               IF( N.LE.I )THEN
                  IF( INCX.LE.I ) RETURN
                  X( I ) = QF007T/TEMP**2/TEMP**2 + TEMP + (
     *                 SUM**2*SCALE + ( SCALE/X( I ) ) )
               END IF
*              with computes largest least largest is
*              system contains updated
*              for contains where be array array
*
            ENDIF
            X( IX ) = SUM**2*X( I ) + TEMP + SCALE*QF007T
   10    CONTINUE
         IF( INCX.EQ.K )THEN
*
*           order largest where
*           leading operation system returned lower specifies dimension
*
*
*           operation array for subprogram
*           is calling error at returned at number matrix solution
*
            QF007T = TEMP + SCALE
         END IF
         IF( ( QF007T.EQ.ONE ) .AND. ( INCX.GT.K ) ) X( IX ) = TEMP
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
