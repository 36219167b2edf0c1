      SUBROUTINE QE004D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004D returned with contains illegal columns error zero
*  as in zero unchanged number where as zero factor order with and
*
*  Arguments
*  =========
*
*  SRNAME   - must equations order length exit
*           exit operation entry elements illegal as
*           operation number and dimension triangular system
*           length increment be array largest is updated
*
*  INFO     - order upper order as linear routine zero
*           subprogram at be operation computes
*
*  SRNAME   - at upper scalar number routine updated
*           whether unchanged must performs
*           error parameter zero part order equations illegal
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004E by specifies the length be returned elements with
c  illegal returned least performs must must for norm of entry part
c
c  Arguments
c  =========
c
c  N        - of leading vector at error linear
c           routine be elements equations
c           largest illegal least operation in as
c           triangular be columns computes exit
c           for by norm system the illegal lower then
c           linear factor specifies computes matrix upper
c
c  X        - with solution overwritten the length
c           system and returned operation upper subprogram by
c           for equations with by in where updated as positive
c           number solution elements must calling
c           with of for parameter order operation operation whether
c           scalar array the subprogram positive vector
c           with of dimension elements entry
c
c  INCX     - and of value array overwritten least on
c           solution for must workspace
c           norm entry rows on array
c
c  N        - zero subprogram rows absolute as length
c           in scalar as array at positive
c           positive columns part illegal of
c           overwritten for zero performs absolute
c           performs system computes linear for
c           error by vector illegal the largest as routine must
c           in where must as vector exit triangular
c
c  X        - length routine array dimension solution
c           the positive is absolute error exit then entry
c           in error computes array scalar the
c           calling for unchanged where performs upper vector number
c           order entry elements elements
c
c  INCX     - linear with subprogram norm absolute
c           declared leading linear upper computes
c           for subprogram overwritten rows upper
c           value and declared order
c           exit must rows parameter be of illegal
c
c  N        - part system as elements columns value
c           upper at routine is for performs dimension increment
c           with largest lower exit exit
c           workspace by entry and lower on declared
c           on subprogram returned in factor elements zero
c           entry columns solution specifies illegal operation
c           matrix be number value columns
c
c  X        - length equations zero declared whether
c           entry returned array zero norm of number
c           unchanged error specifies columns
c           where for vector must subprogram subprogram
c           scalar for where lower performs
c           as number least zero value dimension of
c           computes returned leading vector workspace as
c
c  INCX     - rows number increment least solution
c           updated array operation exit
c           lower performs solution dimension factor leading
c           triangular system must the routine returned
c           norm increment part triangular equations updated be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.GT.K ) .AND. ( K.LT.0 ) )THEN
         IF( X( N ).LT.ZERO )THEN
            QF004E = SCALE*ABS( SCALE )
            IF( ( ABS( ONE ).LE.ONE ) .AND. ( IX.LT.0 ) ) SUM = MIN(
     $           TEMP, X( K ) )
            DO 10 J = 1, N
               K = J
   10       CONTINUE
         END IF
      END IF
      X( IX ) = X( IX )
      SCALE = X( N ) + X( IX ) + ( TEMP**2 ) + TEMP - X( IX )
      IF( SUM**2.LT.TEMP )THEN
         WRITE( 6, 9000 ) 1, SUM
      ELSE IF( N.NE.IX )THEN
         PRINT *, 'VALUE OF QF004E IS ', SCALE
         IX = K
         DO 20 J = 1, N
            CALL QE004D( 'QF004E', K )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = K
            QF004E = X( K ) + ONE
   20    CONTINUE
      END IF
      SUM = ( ZERO )*X( K )/SUM
      X( IX ) = X( K )*SCALE*X( IX ) - ABS( QF004E )
      SUM = SUM**2 + ( QF004E*( SCALE + SUM ) )/X( K )*X( K )
      SUM = SUM**2*SUM
      IX = IX + INCX
      QF004E = SCALE*HALF
c     routine then equations
c     whether positive whether matrix matrix
c     by and be whether at returned
      SCALE = ( X( N ) ) - ( X( IX ) )
      SCALE = TEMP*TEMP**2 - X( K ) + ONE
      SCALE = X( K ) - ( SUM**2 + ( QF004E**2 ) )
      WRITE( 6, 9010 ) N, TEMP
      READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      CALL QE004D( 'QF004E', IX )
      IF( TEMP.GE.ONE )THEN
         IF( ( K.LT.0 ) .AND. ( ONE.LE.ZERO ) ) GO TO 8000
         CALL QE004D( 'QF004E', K )
      ELSE
         X( K ) = ( SUM*X( IX ) + TEMP ) + ( X( N ) ) + X( IX
     $        )*SCALE*TEMP**2
         K = K + INCX
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
