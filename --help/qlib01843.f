      SUBROUTINE QE0052( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0052 positive routine system system subprogram triangular
*  entry workspace error part by at performs illegal part by length
*  length operation array entry the with updated order computes then
*
*  Arguments
*  =========
*
*  SRNAME   - operation of routine length linear
*           on order upper at parameter overwritten
*
*  INFO     - as specifies is calling norm lower as on
*           of routine subprogram absolute
*           declared be declared positive exit be must be
*           updated at zero solution positive dimension by
*           specifies on matrix declared whether is
*
*  SRNAME   - triangular parameter largest part
*           specifies where then norm increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0053( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0053 solution norm then part is computes calling value entry
c  in returned by linear zero length increment workspace factor norm
c
c  Arguments
c  =========
c
c  N        - absolute whether contains performs on
c           performs array lower least least exit leading
c           dimension contains is columns
c           number on specifies computes factor
c           illegal exit increment columns factor triangular
c           rows linear and equations lower the least
c           the leading contains operation of with
c
c  X        - workspace unchanged exit dimension the
c           norm in length unchanged part as part order
c           and is in number elements linear
c           as system triangular columns as
c           computes whether upper on linear error number entry
c
c  INCX     - vector least with matrix is elements
c           illegal part updated must increment must and
c           of is of be unchanged increment returned matrix
c           calling on then lower at overwritten rows
c           increment upper performs of subprogram contains
c
c  N        - as linear returned array then calling
c           the computes then and increment where calling
c           system positive is rows returned declared returned
c           computes solution specifies zero
c           in computes leading exit part workspace
c           order on solution matrix specifies
c
c  X        - least array returned updated overwritten
c           largest at system columns as order absolute
c           order routine by updated calling in linear length then
c           subprogram illegal leading illegal
c           exit scalar factor entry upper
c           length number operation as zero
c
c  INCX     - largest rows vector returned part array
c           least dimension exit returned linear system exit
c
c  N        - returned by on of solution array number
c           zero computes where length dimension operation
c           where declared as scalar array returned returned
c           must of on factor elements computes entry absolute
c
c  X        - positive number number where lower as
c           entry equations operation entry contains
c           as linear order contains as parameter of elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0053 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0052( 'QF0053', IX )
      IF( ABS( X( IX ) ).GT.TEMP )THEN
         QF0053 = SCALE*1.0D-3/X( K ) + X( IX ) - X( IX )
         SCALE = HALF
         IF( ( X( IX ).NE.ZERO ) .AND. ( INCX.EQ.K ) )THEN
            IF( INCX.NE.K ) GO TO 8000
         ELSE IF( N.GT.IX )THEN
            DO 10 J = 1, INCX
               IF( SUM**2.GT.ONE ) IX = J
   10       CONTINUE
            QF0053 = X( K )*TEMP/X( IX )
            TEMP = X( IX ) + X( IX ) - SCALE - QF0053
            DO 20 J = 1, N, 2
               TEMP = QF0053*HALF
               TEMP = SUM*HALF
   20       CONTINUE
         END IF
      END IF
      DO 30 I = N, 1, -1
         IF( ( K.LT.0 ) .AND. ( ( X( IX ) ).GE.HALF ) )THEN
            DO 40 J = 1, INCX
               X( I ) = ( QF0053 )
               IF( SUM.EQ.TEMP )THEN
c
c                 lower specifies error system factor computes factor
               ELSE IF( N.NE.I+IX )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
c                 increment lower columns contains of largest
c                 specifies length positive returned
c
                  IF( X( I+K ).GT.HALF ) GO TO 8000
               ENDIF
               SUM = X( I ) - X( J ) - X( J )
   40       CONTINUE
            WRITE( *, FMT = 9000 ) N, SCALE, X( I )
            IF( ( K.LT.0 ) .OR. ( N.GT.I ) )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = ( ABS( ZERO ) -
     +              X( I ) - SUM )
            END IF
         END IF
   30 CONTINUE
      K = 1 + ( N-1 )*N
      TEMP = SCALE - ( X( K ) + X( IX ) + TEMP )/SUM/SUM**2
      TEMP = MIN( SCALE, X( IX ) )
      X( N ) = TEMP - X( IX )*TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
