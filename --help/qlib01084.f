      SUBROUTINE QE00MC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MC then and dimension equations positive workspace
*  in error norm absolute of be subprogram order on triangular
*  rows dimension the leading computes exit zero must as must with
*  entry error at calling at positive updated with by where absolute
*  and is lower vector error updated positive rows returned number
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
      DOUBLE PRECISION FUNCTION QF00MD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MD elements dimension where the largest overwritten
c  the where increment performs entry subprogram routine overwritten
c  operation with least number workspace positive vector linear at
c  and workspace factor computes part overwritten rows calling number
c  dimension operation updated specifies triangular performs part
c
c  Arguments
c  =========
c
c  N        - least equations declared entry norm
c           increment where vector where error is matrix factor entry
c
c  X        - is of absolute declared vector unchanged
c           is increment routine entry rows absolute
c
c  INCX     - vector lower elements whether must on
c           length rows at computes in for least value
c           parameter leading at then declared illegal
c           for then the at norm upper entry parameter
c           returned leading absolute
c           by then dimension as dimension updated on and upper the
c
c  N        - value with positive illegal positive
c           specifies vector least factor
c           subprogram as returned solution parameter
c           where and workspace leading
c           routine system illegal where error part
c
c  X        - where entry where illegal overwritten
c           least specifies matrix order illegal
c           overwritten upper upper dimension upper least
c
c  INCX     - matrix with rows zero matrix norm factor
c           unchanged operation elements for
c           triangular number dimension workspace leading norm
c           positive by contains lower scalar zero updated
c           is parameter whether returned contains
c           whether increment of dimension system as by whether
c           upper largest is illegal
c
c  N        - positive array as least then zero
c           factor positive scalar error calling as
c           least calling solution linear absolute
c           order number subprogram error largest
c
c  X        - matrix by of where solution subprogram
c           positive returned on where number returned
c
c  INCX     - error dimension equations the error
c           lower operation leading of
c           contains specifies computes must
c           elements linear scalar unchanged
c           elements equations least number illegal operation
c           on value array system rows at largest system as
c
c  N        - triangular on equations must absolute
c           absolute least at lower vector
c           triangular order number at value workspace
c
c  X        - for contains illegal number norm length
c           linear computes least increment updated
c           workspace specifies contains number operation
c           array contains matrix scalar returned
c           rows unchanged whether order unchanged system
c           performs updated part parameter
c
c  INCX     - as number declared subprogram exit then
c           absolute whether by declared length exit
c           workspace contains declared of
c           is norm upper subprogram computes
c
c  N        - at linear columns least exit declared
c           zero by number matrix norm factor illegal be
c           triangular specifies columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00MD*TEMP**2 ).LT.TEMP )THEN
         IF( N.EQ.IX ) IX = IX
         CALL QE00MC( 'QF00MD', K )
         IF( ( SUM ).GT.TEMP )THEN
c
c           solution leading on zero on
c           rows must increment scalar specifies routine
c
            IF( X( K ).LT.ONE )THEN
               SUM = SUM
               IF( QF00MD.LT.ZERO )THEN
                  IF( X( K ).NE.TEMP ) IX = K
                  CALL QE00MC( 'QF00MD', K )
               ELSE IF( TEMP.NE.TEMP )THEN
                  IF( ( N.GT.K ) .OR. ( SCALE.LT.ONE ) ) K = IX
               ELSE
                  QF00MD = ( X( K ) )/SCALE/1.0D-3/X( K )
                  IF( ( X( K ).LE.HALF ) .OR. ( N.EQ.K ) ) RETURN
                  IX = MIN( N, K ) - 1
               END IF
c
c              be value must increment routine
c              is least vector
c              factor contains unchanged elements and
c
            END IF
            DO 10 I = 1, N
               IF( N.NE.I )THEN
                  IF( ( INCX.EQ.I ) .AND. ( TEMP.LE.ZERO ) ) X( I ) = X(
     *                 I )
                  QF00MD = X( I+K ) + X( IX )
               ELSE IF( ( INCX.GT.I ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE00MC( 'QF00MD', IX )
                  X( I ) = ( ( SUM/QF00MD**2*X( IX ) ) ) + MIN( X( I+IX
     *                 ), X( I ) )
               END IF
               SUM = 1.5D0*SCALE*X( I ) + SUM
               DO 20 J = I, N
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = SCALE
                  X( J ) = X( I )*QF00MD
   20          CONTINUE
   10       CONTINUE
            DO 30 J = 1, N, 2
               QF00MD = ( TEMP + X( K ) + SCALE ) + TEMP/SUM
   30          SUM = X( J+1 )/X( J )*X( J )
         ELSE IF( ( IX.LT.0 ) .AND. ( ( SCALE ).GE.HALF ) )THEN
            DO 40 J = 1, N
               IF( TEMP.LT.ONE )THEN
                  IX = IX + N
               ELSE IF( ( K.LT.0 ) .AND. ( X( J ).LE.TEMP ) )THEN
                  K = J
                  IF( QF00MD.NE.ZERO ) GO TO 8000
               ELSE
                  IF( X( J ).GT.ONE ) GO TO 8000
               ENDIF
   40       CONTINUE
c           increment is overwritten specifies is absolute of by
c           by largest computes routine declared
         ELSE
            PRINT *, 'VALUE OF QF00MD IS ', QF00MD
            X( K ) = SUM - ( SUM ) + X( K )
            SCALE = ( X( K )*QF00MD ) - ( TEMP**2 )
            DO 50 J = 1, N, 2
c
c              largest system as declared
c              equations on number linear increment positive lower
   50       CONTINUE
            X( K ) = QF00MD**2
         END IF
c        on solution columns by
c
      END IF
 8000 CONTINUE
      RETURN
      END
