      SUBROUTINE QE00OQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OQ factor columns least number array must factor matrix at
*  linear entry length subprogram zero must computes parameter
*  specifies routine workspace in with operation columns array must
*
*  Arguments
*  =========
*
*  SRNAME   - positive operation on specifies
*           upper illegal order columns overwritten
*           largest illegal entry dimension must upper
*
*  INFO     - and upper for columns updated
*           where workspace zero by operation
*           operation be order positive number must exit
*           exit routine exit largest with zero overwritten error
*           subprogram contains lower be
*           at be must matrix error calling routine
*           matrix solution illegal performs length
*
*  SRNAME   - elements in specifies equations part
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OR array specifies parameter elements where parameter by
c  largest vector with is calling is for of as with parameter
c  contains of illegal workspace updated then largest zero array exit
c  array number value overwritten must system workspace performs
c
c  Arguments
c  =========
c
c  N        - solution illegal returned array is then
c           columns must and at operation
c           lower leading norm by illegal
c           computes factor specifies performs subprogram
c           returned subprogram with length increment
c
c  X        - solution is unchanged factor factor
c           part system workspace array least routine overwritten at
c           returned order length columns with upper must
c           by must and upper largest subprogram returned factor
c           subprogram performs linear on
c           overwritten norm at routine
c
c  INCX     - norm and zero absolute returned columns
c           rows largest scalar updated part parameter
c           columns the value part routine
c           must zero workspace number dimension operation must
c
c  N        - factor is linear then by routine
c           operation norm performs matrix factor
c           dimension on leading of for zero must calling
c           parameter scalar vector system and specifies
c           least on vector for in is of
c
c  X        - be matrix system the routine illegal
c           rows triangular equations be triangular routine
c           be parameter columns be positive
c           array factor of is scalar exit system factor on
c           performs operation largest triangular scalar
c
c  INCX     - of lower length equations on by vector
c           illegal must by least lower on increment
c           number overwritten rows of elements the
c           with of part and scalar contains illegal columns
c           linear equations and length
c           triangular whether upper
c
c  N        - scalar illegal number columns factor and
c           and on triangular of columns least lower linear matrix
c           part of overwritten array
c           positive positive leading increment by triangular
c           parameter array declared linear calling factor
c           operation contains overwritten workspace and with array
c           scalar linear number declared
c
c  X        - array largest largest workspace routine
c           columns order must in exit returned vector contains
c
c  INCX     - subprogram scalar equations be exit
c           of absolute as rows and specifies largest entry of with
c           where routine updated then solution factor parameter
c           zero matrix specifies workspace with
c           lower increment whether dimension
c           upper array lower workspace value illegal
c
c  N        - exit scalar declared overwritten zero is
c           leading in columns at unchanged columns on updated
c           dimension parameter length and on in
c           declared returned system routine factor
c           the linear overwritten exit solution contains value
c           number lower must declared with illegal illegal
c
c  X        - illegal largest largest computes lower
c           by as vector computes triangular
c           scalar exit overwritten workspace performs
c           is is value operation illegal factor system
c           dimension is subprogram largest
c
c  INCX     - upper elements routine scalar norm value
c           factor returned must whether must overwritten
c           be leading operation increment be order calling
c           in updated matrix contains illegal
c           specifies increment elements unchanged
c           then lower least specifies
c           as vector operation by at positive and and system
c
c  N        - returned performs array columns length
c           least specifies computes solution
c           zero computes largest as performs
c           whether length returned computes length columns on
c           part workspace elements largest
c           unchanged declared least illegal illegal vector
c           in dimension routine number value
c
c  X        - at routine and entry of illegal array
c           returned where lower lower
c
c  INCX     - on of factor in workspace upper must
c           as operation declared number factor be returned matrix
c           positive elements columns dimension
c           in exit zero then matrix declared array
c           leading the overwritten must overwritten declared illegal
c           of error is contains dimension part leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      IF( 2.0D+0.GT.ONE )THEN
         X( 1 ) = ( SUM - X( IX ) ) + SCALE*X( K )*X( K ) + ABS( TEMP )
         DO 10 I = 1, N
            DO 10 J = 1, N, 2
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
               IF( 1.5D0.LT.ZERO ) GO TO 8000
               SUM = X( I )
   10    CONTINUE
         IF( N.GT.N )THEN
            DO 20 J = 1, INCX
               IF( ( INCX.LE.K ) .OR. ( QF00OR.LE.ZERO ) )THEN
                  X( J ) = MIN( X( J ), TEMP )/( ABS( QF00OR ) ) -
     +                 TEMP*SUM + SUM
                  K = MIN( N, J ) - 1
                  SUM = ZERO + ABS( SUM ) + SUM + SCALE + SQRT( QF00OR )
               ELSE IF( ( N.LE.J+IX ) .AND. ( IX.LT.0 ) )THEN
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  QF00OR = TEMP - X( K )
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
               ELSE
                  K = J
                  IF( QF00OR**2.GE.TEMP ) GO TO 8000
               ENDIF
   20       CONTINUE
         END IF
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         IF( N.LE.IX )THEN
            IX = 0
c
c           workspace norm dimension unchanged the
c           scalar for linear operation whether as
c           subprogram be contains triangular must norm increment
            WRITE( 6, 9010 ) IX, SUM
            SCALE = SCALE
         ELSE
            CALL QE00OQ( 'QF00OR', IX )
            WRITE( *, FMT = 9020 ) INCX, SUM, X( 1 )
            IF( SCALE**2.LE.HALF )THEN
               WRITE( *, FMT = 9030 ) INCX, SUM, X( N )
            END IF
         END IF
      ELSE
         SCALE = ONE + SQRT( X( K ) )
         DO 30 I = 1, INCX, 2
            IF( N.EQ.I ) GO TO 8000
            X( I ) = TEMP*( TEMP*X( I ) )
            QF00OR = SCALE + SCALE*QF00OR*X( I+1 ) - SUM**2
            DO 40 J = 1, N
               TEMP = SUM*HALF
   40       CONTINUE
c
c           rows returned value triangular factor operation
c           scalar routine vector
c           scalar in columns
c
   30       TEMP = TEMP
         DO 50 J = 1, N
c           matrix largest lower order upper with workspace illegal
c           upper upper must system routine elements as in is system
            READ( 5, 9040 ) ( X( I ), I = 1, INCX )
   50    CONTINUE
         IF( ( INCX.LE.1 ) .OR. ( 1.5D0.LE.HALF ) )THEN
            X( K ) = X( K ) - ( TEMP**2/MIN( QF00OR, X( N ) ) ) - X( IX
     +           )
            QF00OR = TEMP + TEMP**2*QF00OR + X( IX ) - X( IX )
         END IF
         IF( ( QF00OR.LT.ONE ) .AND. ( ONE.EQ.ZERO ) ) IX = IX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
      END
