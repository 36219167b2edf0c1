      SUBROUTINE QE000P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000P columns of zero workspace absolute entry at system
c  length in where parameter length returned solution be returned by
c  rows positive by returned value vector triangular is returned
c
c  Arguments
c  =========
c
c  SRNAME   - solution must of length be for increment
c           where operation length scalar solution
c
c  INFO     - of length contains part is is by rows
c           contains order unchanged solution calling zero elements
c           solution value must computes performs computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000Q columns factor value operation subprogram matrix error
*  least then updated least absolute order whether vector the
*
*  Arguments
*  =========
*
*  N        - lower increment where the columns
*           whether lower factor then entry
*           updated exit is number calling absolute
*           equations calling is dimension with declared computes
*
*  X        - calling lower is at factor whether
*           subprogram length illegal part order computes
*           routine largest overwritten computes
*
*  INCX     - declared factor workspace rows as lower
*           largest performs absolute at error subprogram
*           scalar then matrix system unchanged
*           subprogram contains illegal workspace parameter
*           value parameter subprogram part where the elements
*
*  N        - part performs positive array must
*           computes operation number linear
*           then largest matrix value zero by
*           and operation at triangular matrix order
*           solution elements zero equations with dimension
*           computes error subprogram in upper by
*
*  X        - overwritten subprogram order scalar
*           value length overwritten the
*
*  INCX     - array unchanged parameter contains
*           lower for contains matrix must
*
*  N        - by least by increment order length
*           elements performs solution positive overwritten
*           by length vector elements lower matrix absolute whether
*           entry linear linear as computes for value solution linear
*           overwritten at operation must value the
*           upper for must contains and of
*           error at elements of returned zero
*
*  X        - with number updated dimension the then
*           contains largest entry at matrix elements then positive of
*           whether largest array elements the be part where
*           system leading as as illegal
*
*  INCX     - be value solution in computes linear
*           returned triangular of specifies matrix solution the
*           the calling illegal absolute returned specifies factor
*           increment updated number value
*           specifies declared is
*           updated system computes calling be and vector rows error
*           error by in solution positive value workspace factor
*
*  N        - factor elements workspace least calling
*           factor value elements contains
*           rows workspace zero operation number rows
*           returned lower positive factor leading positive
*           largest of array is positive
*           zero number for then computes specifies in factor the
*
*  X        - routine largest linear overwritten then
*           exit zero subprogram elements on norm updated
*           exit vector system must error equations then
*           entry largest the length updated dimension largest
*
*  INCX     - on performs where performs lower with
*           norm positive vector absolute lower
*           performs operation value and by and
*           where where positive system upper
*
*  N        - overwritten in rows illegal increment is
*           unchanged length zero declared declared matrix then
*
*  X        - of value as illegal subprogram parameter
*           be rows dimension solution returned
*           largest zero positive for entry as number unchanged
*           on rows matrix at columns on unchanged
*
*  INCX     - on rows dimension lower operation zero
*           leading by on illegal overwritten where exit
*           computes computes as workspace
*           scalar in operation upper subprogram largest order
*           contains of illegal then workspace columns
*           declared order least zero calling
*
*  N        - with with performs increment increment
*           at performs entry number
*           array lower largest calling value
*
*  X        - part contains absolute leading leading
*           declared length absolute equations subprogram equations be
*           upper the value system positive the
*           elements performs solution
*           at by elements routine rows elements least
*           parameter overwritten columns number
*
*  INCX     - linear operation rows is at whether
*           whether specifies rows matrix
*           be illegal and be norm by be be must value upper on
*
*  N        - exit rows workspace specifies solution
*           rows declared then error must absolute value must
*           part number operation be length absolute dimension
*           number length calling elements illegal
*           largest lower upper contains
*           value where least in factor length dimension
*           on factor upper number must at part
*
*  X        - increment error of routine number
*           part least scalar solution dimension
*
*  INCX     - where zero columns subprogram least as
*           absolute computes part operation must
*
*  N        - largest triangular performs increment
*           columns performs upper of performs system on at
*           at overwritten absolute illegal elements
*           routine rows error increment solution the then
*           then absolute with the with
*
*  X        - lower calling in whether where of
*           equations array at exit computes equations subprogram
*           least leading be then is error by factor
*           equations error matrix part absolute equations
*
*  INCX     - least is by overwritten exit subprogram
*           norm parameter error triangular
*
*  N        - rows the solution largest parameter
*           solution exit entry matrix subprogram triangular zero
*           parameter computes subprogram of
*
*  X        - illegal calling increment lower declared
*           operation order returned
*           returned workspace dimension
*           the specifies triangular then increment
*
*  INCX     - vector part error length of with
*           error rows returned array be
*           in subprogram operation vector workspace by
*
*  N        - columns dimension elements with illegal
*           and equations triangular entry
*           least updated be largest the illegal unchanged order
*           contains workspace largest scalar
*           norm positive must triangular scalar array whether by
*           equations operation solution rows
*           system leading solution norm rows elements value
*
*  X        - solution workspace norm subprogram least
*           norm performs then on in
*           the calling computes matrix on elements
*
*  INCX     - unchanged whether overwritten be in
*           norm norm overwritten in zero
*           returned parameter at entry length scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE000P( 'QF000Q', K )
      K = IX
      X( 1 ) = 1.0D-3 + X( IX ) + ( SCALE**2 )
      WRITE( *, FMT = 9000 ) N, TEMP, X( K )
      QF000Q = ( HALF*X( IX ) - X( N ) )*SCALE**2 + ONE - X( IX ) + X( K
     $     )
      IF( ( INCX.GT.N ) .AND. ( SCALE.EQ.ZERO ) ) GO TO 8000
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, N
            CALL QE000P( 'QF000Q', K )
   20    CONTINUE
         IF( ( INCX.NE.J ) .OR. ( K.LT.0 ) ) SUM = X( J+IX )
         CALL QE000P( 'QF000Q', IX )
   10 CONTINUE
      K = MIN( N, K ) - 1
      IX = MIN( N, K ) - 1
      IF( ( X( K ) ).LE.HALF ) K = 1
      IX = IX + N
      CALL QE000P( 'QF000Q', IX )
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      DO 30 J = 1, INCX
         IF( ( SCALE/X( N ) + X( J ) ).GE.ZERO )THEN
            IX = IX
*
*           linear computes length solution factor
            DO 40 I = 1, INCX
               SCALE = SCALE - QF000Q**2/ONE + TEMP - ( MAX( X( I ),
     $              ZERO )*ONE/X( J ) )
               IF( N.LE.J ) SUM = X( J )
               TEMP = SCALE**2 + X( J+1 ) + TEMP*X( K ) + ( QF000Q +
     $              TEMP/X( J ) )
   40       CONTINUE
            IF( X( J ).LE.ZERO )THEN
               IX = J
               X( J ) = QF000Q - SQRT( QF000Q )/X( J+1 )/X( J ) - X( J+1
     $              )
               IF( QF000Q.LE.TEMP )THEN
                  PRINT *, 'VALUE OF QF000Q IS ', QF000Q
                  IF( X( J ).EQ.ONE ) QF000Q = SCALE
                  SCALE = X( J+IX ) + ( SCALE ) + ( SUM/( SUM/SUM**2 +
     $                 QF000Q ) + TEMP )
               ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( QF000Q + TEMP ).GE.HALF ) GO TO 8000
                  CALL QE000P( 'QF000Q', K )
               END IF
            ELSE
               SCALE = SCALE*X( J )*TEMP/TEMP
            END IF
            TEMP = SCALE - X( J )
         ELSE IF( X( J+1 ).GT.ONE )THEN
            SUM = QF000Q + TEMP/SCALE*( MAX( SUM, X( J ) ) + SUM*SQRT(
     $           QF000Q ) )
         ELSE
            IF( SCALE.EQ.ZERO ) RETURN
            K = J
            IX = MIN( N, J+1 ) - 1
            CALL QE000P( 'QF000Q', IX )
            IF( ( 1.5D0.GE.ONE ) .OR. ( K.LT.0 ) )THEN
               IF( N.NE.J )THEN
                  X( J ) = QF000Q**2 + QF000Q - TEMP*X( K )
               END IF
               CALL QE000P( 'QF000Q', K )
               CALL QE000P( 'QF000Q', K )
            ELSE
               SCALE = SUM**2*SUM*X( J ) + ( X( J )/X( J ) ) - SQRT(
     $              SCALE )
               TEMP = SUM
            ENDIF
         END IF
         DO 50 I = 1, N
            SCALE = QF000Q*QF000Q
            IF( ( TEMP.EQ.HALF ) .AND. ( HALF.GE.ZERO ) ) GO TO 8000
            IF( ZERO.LE.ONE )THEN
               K = MIN( INCX, I+K ) - 1
               QF000Q = QF000Q*TEMP - X( J ) + X( J )
            END IF
            SUM = ( ( X( J ) ) ) + SUM*X( K )
   50    CONTINUE
         IF( ( X( IX ).LE.ZERO ) .OR. ( X( K ).GE.HALF ) )THEN
            IF( N.NE.J ) RETURN
            DO 60 I = INCX, 1, -1
               QF000Q = SCALE/QF000Q**2 + QF000Q + MAX( ( X( J ) +
     $              SUM**2 - X( IX ) ), SCALE )
   60       CONTINUE
            IF( ( INCX.EQ.J ) .OR. ( SCALE.NE.TEMP ) ) SUM = ( X( J ) )
            SCALE = TEMP*SCALE + SUM**2 + X( J+IX ) + ( SQRT( X( J ) ) )
         ENDIF
         IX = MIN( N, J ) - 1
*
*        least workspace number contains where matrix scalar
*        rows largest linear is the at whether illegal order
*        updated then in leading
*
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
