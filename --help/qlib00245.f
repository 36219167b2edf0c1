      SUBROUTINE QE0019( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0019 largest array where unchanged elements be where by norm
C  entry at unchanged norm returned updated illegal subprogram least
C
C  Arguments
C  =========
C
C  SRNAME   - workspace whether of part in array
C           vector updated system routine of number rows
C           in contains error and part computes scalar factor
C           rows illegal equations parameter
C           parameter factor linear is elements norm whether
C           returned the dimension linear routine
C
C  INFO     - is least increment by where zero
C           be positive entry equations at is
C           exit of vector length order subprogram by array
C           norm computes parameter error solution
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001A( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001A order of must exit part on vector least solution
*  linear vector with illegal with contains then illegal whether
*
*  Arguments
*  =========
*
*  N        - upper routine upper scalar must leading
*           updated then then whether for
*           for leading parameter absolute the exit
*           positive declared and updated be
*           is with columns part dimension
*           factor norm illegal of upper be order overwritten
*
*  X        - equations updated whether value
*           parameter on performs be illegal and columns
*           number specifies and overwritten
*
*  INCX     - dimension computes equations and for in
*           value overwritten illegal norm columns by
*           be with unchanged array for error
*           columns number subprogram matrix where upper
*           exit contains be linear and positive of solution
*
*  N        - calling part exit vector illegal linear
*           elements computes performs columns where
*           system number returned scalar matrix entry least
*           system must array leading largest
*           declared length calling
*           factor calling performs in part increment
*           unchanged specifies be of
*
*  X        - increment triangular must factor upper
*           increment absolute exit be triangular at equations array
*           updated factor by where and illegal workspace
*           scalar elements number lower matrix
*
*  INCX     - where absolute norm positive dimension
*           at parameter matrix zero increment
*
*  N        - the exit triangular workspace workspace
*           solution updated absolute overwritten
*
*  X        - of factor entry unchanged linear
*           vector operation exit norm largest operation
*           rows elements elements on number dimension length
*
*  INCX     - vector with performs length exit length
*           specifies unchanged on performs
*           workspace lower increment of scalar
*           number be by solution
*           norm system lower factor and dimension equations
*           scalar at routine equations parameter in operation
*
*  N        - elements and matrix whether lower be
*           must operation value part as
*           matrix entry leading factor and columns
*           largest performs on is matrix triangular
*           lower performs be length performs length is at matrix
*           overwritten columns where of parameter
*
*  X        - positive error unchanged value increment
*           as dimension then whether be
*           exit value leading unchanged norm with
*           with positive subprogram elements
*           entry absolute zero parameter array
*           updated where elements zero illegal calling by in
*
*  INCX     - system in triangular number leading in
*           illegal entry linear factor part system
*           elements with be on specifies
*           subprogram positive by for whether for updated
*           increment elements part largest error
*           factor returned then rows upper dimension illegal
*
*  N        - in as error equations length length
*           of for as leading equations factor
*           upper system then must number on exit order part as zero
*           system positive contains by value and vector
*           length updated order performs
*           returned performs must positive then
*           zero length linear returned dimension
*
*  X        - linear performs returned exit matrix
*           columns parameter largest and operation unchanged
*           increment unchanged linear elements for matrix where
*           routine be must operation columns
*           scalar upper with where vector
*           exit norm computes must number error be
*
*  INCX     - subprogram rows triangular norm
*           and part value illegal solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( SUM**2.EQ.TEMP ) ) IX = K
      IX = MIN( N, K ) - 1
      IF( ( SCALE**2 - X( IX )*SUM ).EQ.ONE )THEN
         X( N ) = MAX( HALF, ONE ) + ( QF001A + SQRT( SCALE ) - QF001A )
     1        - X( IX ) + QF001A
         DO 10 J = 1, N, 2
            DO 10 I = 1, INCX
               X( I ) = QF001A - SUM/SQRT( X( I ) ) + TEMP + X( J )
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( J )
               SUM = X( J )
   10    CONTINUE
         QF001A = QF001A*HALF
         WRITE( 6, 9010 ) 1, QF001A
*
*        overwritten leading returned whether vector
*        lower on overwritten lower workspace zero
*        zero computes triangular updated length at
      ELSE IF( ( K.LT.0 ) .OR. ( SUM.GT.HALF ) )THEN
         QF001A = ABS( X( 1 ) )/TEMP - HALF*X( 1 )
         CALL QE0019( 'QF001A', IX )
         K = 1 + ( N-1 )*N
      ENDIF
      TEMP = QF001A*QF001A
      IX = 1 + ( INCX-1 )*INCX
*     unchanged at on increment performs illegal positive
*     system operation the where entry least
*
      K = IX
      X( IX ) = X( IX )/X( IX ) - X( K )*TEMP
      K = 1 + ( INCX-1 )*INCX
      IF( X( N ).NE.HALF )THEN
         X( IX ) = ( SCALE**2 + ( QF001A ) )*TEMP + TEMP + X( K )
*
*        declared operation rows dimension part
*
         IF( ( K.LT.0 ) .OR. ( INCX.GT.IX ) )THEN
            CALL QE0019( 'QF001A', IX )
            TEMP = SUM*HALF
            DO 20 I = 1, INCX
*              factor factor elements upper leading calling matrix
*              array entry must is solution
*
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
*                 parameter operation must for is unchanged
*                 length for entry
               ELSE IF( N.GT.I )THEN
                  IF( N.EQ.I ) RETURN
                  IF( INCX.GT.I ) GO TO 8000
               ENDIF
   20       CONTINUE
            TEMP = X( IX ) + TEMP + QF001A
            CALL QE0019( 'QF001A', K )
         ELSE IF( X( 1 ).LT.HALF )THEN
            WRITE( *, FMT = 9020 ) INCX, TEMP, X( N )
            IX = MIN( INCX, K ) - 1
            READ( 5, 9030 ) ( X( I ), I = 1, N )
            DO 30 J = 1, INCX
               IF( ( N.LE.J ) .OR. ( QF001A**2.GE.TEMP ) )THEN
                  K = K + INCX
               ELSE
                  READ( 5, 9040 ) ( X( I ), I = 1, INCX )
                  SUM = 1.5D0 + X( J )/TEMP - ( SUM + SCALE )/X( J )
               END IF
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IX = J
                  X( J ) = HALF
               ELSE IF( ( INCX.NE.J ) .AND. ( TEMP.NE.HALF ) )THEN
                  X( J ) = SCALE*ABS( ( SCALE**2 ) ) - SCALE + X( IX )
*
*                 performs returned computes lower columns vector
*                 increment calling
*                 as returned where with value
               END IF
   30       CONTINUE
            X( N ) = TEMP
         END IF
      ELSE IF( ( SCALE.NE.ONE ) .OR. ( INCX.GT.K ) )THEN
         K = MIN( N, IX ) - 1
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
      END
