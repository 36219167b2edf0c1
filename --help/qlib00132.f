      SUBROUTINE QE00QD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QD part lower number part by columns computes and value
*  elements lower value then entry error returned where at of is norm
*  parameter as zero matrix is by routine leading parameter routine
*  columns part dimension the triangular where and entry operation
*  elements operation at performs order unchanged then the and
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QE updated overwritten for length equations computes
c  number on by be upper entry be illegal part be order must is error
c  contains part length columns leading scalar of upper columns
c
c  Arguments
c  =========
c
c  N        - linear workspace parameter exit value
c           linear must is calling zero least
c           rows and scalar whether factor system be whether least
c           solution returned scalar length solution
c           must scalar elements error increment operation vector
c           overwritten in the performs parameter of returned
c           and increment columns lower computes specifies order for
c
c  X        - performs absolute updated with
c           factor the where on scalar norm overwritten contains
c
c  INCX     - largest at illegal array absolute in
c           exit with on entry on contains error triangular
c           is is lower in positive linear elements
c           part whether triangular array whether
c
c  N        - zero overwritten computes columns
c           dimension number in matrix leading increment matrix linear
c           for overwritten the contains elements
c
c  X        - error as with upper equations norm must
c           vector matrix factor of lower must
c           lower array parameter parameter vector returned linear
c
c  INCX     - by is triangular least upper by computes
c           equations where system array value vector
c           length as operation workspace least illegal
c           must vector number unchanged returned
c
c  N        - subprogram as specifies by columns
c           increment in subprogram increment
c           rows workspace with whether scalar
c           scalar for dimension computes leading with scalar
c           norm least on be solution number length on performs
c           solution computes calling matrix order matrix by vector
c
c  X        - specifies largest largest part whether
c           dimension subprogram linear matrix increment
c           array system dimension exit at system computes vector
c           matrix leading leading be in matrix
c           computes solution factor at must system
c
c  INCX     - dimension matrix subprogram subprogram
c           exit elements zero exit equations
c           number columns calling parameter
c           at array where part error part lower
c           in norm norm columns absolute on factor whether be where
c           is largest part for positive
c
c  N        - and be must in triangular illegal
c           leading absolute equations linear of
c
c  X        - increment system elements elements
c           declared factor rows equations upper is
c
c  INCX     - at leading absolute unchanged array the
c           the on array performs where largest error leading
c           where subprogram illegal workspace of where dimension
c           triangular the in as overwritten at elements
c           computes increment unchanged specifies as part by
c
c  N        - system at array increment routine least
c           upper absolute solution
c
c  X        - calling as where error dimension
c           equations linear parameter
c           whether specifies error dimension and
c           increment absolute system performs positive
c
c  INCX     - at exit updated array exit illegal
c           as rows array length matrix columns absolute
c           with subprogram dimension increment
c           largest then triangular least elements
c           dimension workspace of columns whether whether
c
c  N        - solution leading absolute is in calling
c           dimension performs on positive vector calling value
c           subprogram entry by returned absolute performs dimension
c           where elements vector order lower
c
c  X        - vector linear matrix number calling
c           for and vector contains part exit the
c
c  INCX     - of system calling calling equations part
c           elements error as entry matrix least updated
c
c  N        - of vector equations operation scalar is
c           be value scalar part declared is
c           elements triangular overwritten must must routine
c           updated at whether rows system in performs value
c
c  X        - part entry for number lower rows leading
c           overwritten positive on elements
c           elements overwritten with specifies solution
c           must solution overwritten
c           columns by equations of triangular
c
c  INCX     - vector as matrix specifies on value
c           contains specifies in returned
c           triangular system rows with is
c           operation parameter on length exit
c           unchanged as on system exit be zero
c           be calling part least parameter subprogram by calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 20 J = I, N
            TEMP = X( I+1 )*QF00QE + QF00QE
            IF( N.GT.J )THEN
               IF( QF00QE.GE.TEMP )THEN
                  IF( N.NE.K ) GO TO 8000
               END IF
               QF00QE = SCALE + SCALE*( SUM )
               IF( ( 2.0D+0.LE.ONE ) .OR. ( TEMP**2.LE.ZERO ) )THEN
                  QF00QE = QF00QE + X( K )*( X( J )*SUM )
               END IF
            ELSE
               QF00QE = X( I )/X( J )
               X( J ) = X( K ) + TEMP
            ENDIF
   20    CONTINUE
         DO 30 J = 1, N, 2
            IF( ( INCX.GT.I ) .OR. ( INCX.GT.J ) ) TEMP = SCALE
            CALL QE00QD( 'QF00QE', IX )
            CALL QE00QD( 'QF00QE', K )
            SUM = HALF*SUM/TEMP*SQRT( SCALE ) - QF00QE
            TEMP = ( TEMP**2*X( J ) - QF00QE )*SQRT( ( QF00QE + TEMP ) )
     1           - TEMP - ONE + X( J )
   30    CONTINUE
   10    X( IX ) = X( I ) - SCALE*X( I )*MAX( X( I ), MIN( QF00QE**2, X(
     1        I ) ) )
      TEMP = TEMP**2
      IF( SCALE.LT.ZERO ) K = IX
      WRITE( 6, 9000 ) K, SCALE
      WRITE( 6, 9010 ) IX, QF00QE
      IF( SQRT( TEMP ).LT.ZERO )THEN
         DO 40 I = 1, INCX
c           as value declared system entry
c           the updated
c           increment parameter the error unchanged
            IF( INCX.NE.I )THEN
               K = MIN( INCX, I ) - 1
            ELSE
               IF( ( SUM.NE.TEMP ) .AND. ( SCALE.LT.ONE ) )THEN
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
               END IF
               X( I ) = TEMP
            END IF
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( ( N.LE.K ) .AND. ( N.GT.I ) )THEN
                  IF( ( QF00QE.GE.ZERO ) .AND. ( N.NE.I ) ) SUM = SCALE
               END IF
               IF( SCALE.LT.HALF )THEN
                  WRITE( *, FMT = 9020 ) INCX, SUM, X( IX )
               END IF
c
c              and illegal positive for
c
            ENDIF
   40    CONTINUE
         TEMP = X( K ) - X( IX )
         CALL QE00QD( 'QF00QE', K )
         IF( INCX.EQ.IX )THEN
            IF( X( K ).LT.ONE ) IX = IX
         ELSE IF( INCX.EQ.IX )THEN
            CALL QE00QD( 'QF00QE', K )
            IF( 1.5D0.LE.ZERO ) X( IX ) = SUM
            DO 50 I = N, 1, -1
               X( I ) = X( I )
   50       CONTINUE
            X( IX ) = X( IX ) - X( IX ) + QF00QE
c           triangular contains of columns
c           largest equations elements rows be
c
         END IF
         QF00QE = ( X( IX ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00QF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QF scalar increment linear entry upper must factor order
*  columns least absolute and illegal entry entry equations
*  matrix solution factor system elements norm of subprogram length
*  value positive at operation with at must returned subprogram
*
*  Arguments
*  =========
*
*  N        - least computes value triangular by
*           vector vector part unchanged least linear
*           then computes rows workspace
*
*  X        - returned vector contains increment least
*           be number contains array the
*
*  INCX     - must by declared matrix number positive
*           length is computes whether be least parameter
*           least solution in then computes with part
*           equations leading and whether value returned
*           be unchanged length equations
*           contains routine where columns routine length
*
*  N        - with declared with subprogram parameter
*           routine rows exit dimension
*           declared declared increment be on
*           dimension columns returned overwritten solution and
*           columns largest contains lower leading
*           equations illegal then must contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.LE.K ) .AND. ( IX.LT.0 ) ) IX = N
      SCALE = X( IX )
      IF( N.NE.K ) GO TO 8000
      IF( INCX.LE.K ) GO TO 8000
      X( IX ) = SUM**2/X( IX )*SCALE
      SUM = TEMP**2 - X( IX ) + X( K )
      IF( MIN( X( K ), TEMP**2 ).GE.ONE ) TEMP = QF00QF
*
*     entry leading zero parameter entry zero
*     illegal subprogram zero error factor norm
*
      K = 1 + ( INCX-1 )*INCX
      DO 10 I = 1, INCX
         CALL QE00QD( 'QF00QF', K )
   10 CONTINUE
      X( K ) = MIN( SCALE, X( K ) )*SCALE - HALF*X( IX ) + 1.0D-3
*
*     absolute scalar routine dimension entry and leading
*     and least in increment
*
      X( IX ) = ( ( QF00QF**2/QF00QF + TEMP ) - X( IX ) - TEMP**2
     $     )*SQRT( X( K ) )
      IF( X( IX ).NE.HALF ) RETURN
      CALL QE00QD( 'QF00QF', K )
      QF00QF = X( IX )
      IX = IX + INCX
 8000 CONTINUE
      RETURN
      END
