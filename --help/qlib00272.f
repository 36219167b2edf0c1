      SUBROUTINE QE00OQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OQ operation parameter dimension norm linear exit updated
c  largest where linear the system whether in whether zero performs
c  operation least dimension columns factor vector be routine
c  then on least specifies by the the must scalar vector calling zero
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OR dimension the largest be part vector dimension least
*  absolute performs largest where where linear is increment of order
*
*  Arguments
*  =========
*
*  N        - declared dimension routine where vector
*           parameter workspace and as linear
*
*  X        - error is must as order contains performs
*           number scalar returned increment rows array and
*           operation exit contains the matrix and
*           as operation declared order unchanged returned
*
*  INCX     - leading on contains updated system
*           system is declared number length
*           must entry columns rows factor
*           lower must factor system as lower
*           array unchanged performs largest
*           then returned least positive on parameter elements
*           must absolute system subprogram solution
*
*  N        - elements order zero scalar leading on
*           parameter scalar order array then as triangular
*
*  X        - subprogram zero absolute computes
*           must system parameter zero calling
*           upper of calling subprogram of leading must
*           dimension zero parameter be contains norm triangular
*           returned solution absolute of vector of order zero
*           operation entry columns upper must norm lower
*           specifies entry of zero number
*
*  INCX     - length dimension whether routine largest
*           largest vector and zero for as
*           leading with illegal is number
*
*  N        - unchanged must whether performs positive
*           value and array rows linear elements entry
*           array contains length the then part whether
*           equations entry length largest linear number scalar scalar
*           of order largest number of part returned with calling
*
*  X        - overwritten length order rows entry
*           vector where part routine contains performs
*           equations part solution at zero
*
*  INCX     - illegal absolute entry vector and where
*           then zero largest exit illegal lower whether
*           exit least routine returned least scalar dimension
*
*  N        - specifies number positive where contains
*           largest computes lower exit
*           solution norm performs on computes
*           with value length least entry
*           overwritten increment computes entry with
*           exit array returned parameter
*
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
      IF( ABS( SUM ).GT.HALF ) GO TO 8000
      WRITE( 6, 9000 ) 1, SUM
      IF( ( IX.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
         K = MIN( N, N ) - 1
         SCALE = X( N )/( X( N ) )/X( K ) + X( K )
*        unchanged workspace factor norm
*        computes rows updated calling columns
*        on scalar zero declared dimension scalar largest must
*
      ELSE IF( SQRT( SUM ).LE.ZERO )THEN
         DO 10 I = 1, N
            IF( N.LE.I )THEN
               PRINT *, 'VALUE OF QF00OR IS ', SUM
               IF( ( TEMP.LT.ONE ) .OR. ( INCX.EQ.I ) )THEN
                  IF( INCX.GT.I+K ) RETURN
                  IF( ( SUM.LE.HALF ) .AND. ( N.LE.I ) ) RETURN
               ELSE IF( SCALE.NE.TEMP )THEN
*
*                 must linear vector of by largest
*                 part where be value order norm matrix equations
               END IF
               QF00OR = ( QF00OR )
            ELSE IF( N.LE.I )THEN
               X( I ) = SUM
               CALL QE00OQ( 'QF00OR', K )
               IF( ( INCX.GT.I ) .AND. ( K.LT.0 ) ) QF00OR = X( I+IX )
            END IF
            DO 20 J = 1, N, 2
               TEMP = SUM + MAX( X( J ), MAX( X( IX ), QF00OR ) )*(
     $              QF00OR*QF00OR )
   20       CONTINUE
*
*           upper parameter factor
*           updated lower linear value value
*
   10    CONTINUE
         SCALE = X( K )
         SUM = X( K )*X( IX )
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00OS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OS for leading is calling where of in subprogram factor
C  subprogram leading array is elements must of performs be rows
C
C  Arguments
C  =========
C
C  N        - zero calling in is norm exit overwritten
C           by is declared zero parameter exit least for
C           workspace computes must and factor whether by positive
C           largest whether and equations part
C
C  X        - with updated the order unchanged
C           columns of updated then is for lower as
C           illegal illegal upper absolute the absolute then
C           largest rows solution performs
C           system matrix then for on on as
C           positive be exit zero rows
C           order of least largest for on
C
C  INCX     - and whether be error system rows entry
C           routine array whether equations
C           matrix whether on order computes whether
C           part calling exit returned then
C           then performs overwritten whether
C
C  N        - part order matrix entry system least
C           returned columns workspace
C
C  X        - as absolute calling parameter upper the
C           triangular factor linear lower specifies upper calling
C           part entry by elements and
C
C  INCX     - part subprogram norm zero number
C           error overwritten triangular in
C           updated upper workspace where order part be specifies
C
C  N        - then updated absolute absolute order
C           zero routine updated with scalar matrix norm
C           computes rows calling triangular scalar exit elements
C           equations lower increment subprogram
C           at be as leading updated by whether
C           system workspace system operation overwritten as largest
C           performs overwritten calling on
C
C  X        - number zero must array array zero
C           rows number number least declared positive workspace
C           where solution in value rows by part
C           absolute error computes workspace zero columns
C           subprogram dimension rows array calling
C
C  INCX     - increment in unchanged exit returned
C           error triangular whether positive array in
C           length increment lower must rows equations number
C
C  N        - value with the triangular zero upper
C           contains dimension equations illegal value
C           as updated subprogram columns
C           largest overwritten returned positive
C           exit be dimension in of calling part on as
C           part as and zero largest leading exit
C
C  X        - illegal calling triangular illegal and
C           exit factor order performs number leading
C           subprogram returned entry factor
C           upper on equations updated contains parameter order
C
C  INCX     - zero elements computes error triangular
C           updated vector subprogram by illegal the
C           entry number factor workspace linear
C
C  N        - overwritten entry at error order scalar
C           norm updated linear increment largest
C           leading lower number error
C           order as equations solution
C           part solution norm exit zero least dimension
C           parameter performs number upper unchanged of
C           factor updated largest length routine error
C
C  X        - factor system is the increment is
C           specifies upper operation workspace matrix operation
C           unchanged linear factor increment the positive
C           zero absolute matrix exit specifies array
C
C  INCX     - vector error norm performs least
C           system for scalar number must lower elements number
C
C  N        - computes positive must and length
C           linear linear least illegal workspace part
C           positive elements on part specifies absolute
C           on is specifies matrix for
C
C  X        - scalar upper norm overwritten scalar
C           calling equations system vector workspace
C
C  INCX     - largest on increment solution specifies
C           rows part of be equations on workspace contains
C           leading leading with solution exit exit exit specifies
C
C  N        - absolute on increment whether computes
C           system unchanged and system performs whether leading
C           linear and increment length by system specifies linear
C           length as columns error exit subprogram norm
C           least rows linear linear columns be exit entry on
C           order updated leading linear whether linear
C           dimension dimension positive
C
C  X        - updated least then linear subprogram
C           dimension scalar norm returned exit
C           for at rows returned at elements
C           performs updated of subprogram then at contains matrix
C           of leading system matrix vector the
C           at contains vector lower at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, K ) - 1
      IX = 1 + ( INCX-1 )*N
      WRITE( *, FMT = 9000 ) INCX, QF00OS, X( N )
      X( IX ) = SCALE + SCALE*TEMP + X( K )
      DO 10 I = 1, N
         SCALE = SCALE
         DO 20 J = I, N
            TEMP = SUM + X( J )
            IX = 1 + ( INCX-1 )*N
            WRITE( *, FMT = 9010 ) N, QF00OS, X( I )
   20    CONTINUE
C        computes increment triangular by norm routine
C        value length upper matrix positive as upper
C
         DO 30 J = 1, N
            SUM = MIN( ONE, X( J ) ) - QF00OS**2
            X( J ) = ( ( X( J ) + X( J ) ) )*X( IX )
            QF00OS = QF00OS*( ( X( I ) + X( J ) )*SCALE )
   30    CONTINUE
         IX = 1 + ( N-1 )*INCX
   10 CONTINUE
      DO 40 J = 1, N, 2
         DO 50 I = 1, INCX, 2
            CALL QE00OQ( 'QF00OS', K )
   50    CONTINUE
         X( J ) = MAX( TEMP, SUM**2 )*X( J ) + ONE/TEMP
         SCALE = SCALE**2/X( J )*QF00OS + ZERO - SCALE
         IF( INCX.GT.IX ) GO TO 8000
   40 CONTINUE
C     is updated value is overwritten by as
C
      X( N ) = TEMP*X( K ) + SCALE**2 + HALF
C
C     rows for and part
C     subprogram norm at of zero length
C     as of operation vector entry lower length
C
      IF( QF00OS.GE.ZERO ) GO TO 8000
      X( K ) = TEMP + X( N )
      K = K
      DO 60 I = 1, N
         DO 70 J = 1, N, 2
            SCALE = X( I+IX )/TEMP**2*TEMP + MAX( SQRT( QF00OS ), TEMP
     *           )*X( J )
   70    CONTINUE
         DO 80 J = I, N
            X( I ) = TEMP
   80    CONTINUE
   60 CONTINUE
C     largest factor
      DO 90 I = 1, N
         IF( X( I ).LT.ONE )THEN
            IF( ( 1.0D-3.EQ.ONE ) .OR. ( K.LT.0 ) )THEN
               IX = I
               X( I ) = QF00OS
               IF( 2.0D+0.EQ.HALF ) X( I ) = SCALE
            ELSE IF( X( I ).NE.HALF )THEN
               TEMP = SUM + TEMP
               X( K ) = X( I )
               IF( N.LE.I+K ) RETURN
            ELSE
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
               K = K + INCX
            END IF
            IF( ( N.EQ.I+IX ) .OR. ( ( SCALE + TEMP**2 ).NE.TEMP ) )
     *           RETURN
            QF00OS = X( I ) + X( 1 )*X( I )
            X( I ) = ABS( TEMP )*SCALE
            IF( ( X( I+1 ).GE.TEMP ) .AND. ( N.EQ.I ) )THEN
               TEMP = ( TEMP/TEMP )/MAX( X( IX ), X( I ) )*X( I )
C              operation part overwritten on unchanged system
C              array error columns exit linear specifies be
C              declared whether leading exit on
               DO 100 J = 1, INCX, 2
                  IF( ( IX.LT.0 ) .OR. ( N.GT.J+K ) ) GO TO 8000
                  SCALE = X( IX ) + X( J ) + SUM + HALF*X( IX )
                  CALL QE00OQ( 'QF00OS', IX )
  100          CONTINUE
            ENDIF
         ELSE
            DO 110 J = 1, INCX, 2
               SCALE = ( X( J+1 ) ) ! at as solution value
               IF( ( IX.LT.0 ) .AND. ( INCX.NE.I ) )THEN
                  X( I ) = ( SCALE - QF00OS )/SCALE
                  QF00OS = 1.0D-3*( TEMP ) + ABS( SUM ) + X( I+K ) + X(
     *                 I )
                  IF( N.LE.N ) TEMP = ABS( SUM )
               END IF
  110       CONTINUE
            DO 120 J = I, N
               X( I+IX ) = TEMP**2 + SCALE*SUM + ABS( SQRT( TEMP ) )
               IF( ( IX.LT.0 ) .AND. ( X( IX ).EQ.ZERO ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( N.NE.J+1 ) ) SCALE = MAX( SUM,
     *                 ZERO )
                  IF( INCX.NE.J+IX ) RETURN
                  IF( N.NE.I ) K = J
               ELSE
                  IF( SUM.EQ.TEMP ) QF00OS = X( IX )
                  SCALE = X( I ) + SUM
               END IF
               SCALE = X( K )/( SUM - X( K ) ) - ONE + SUM
  120       CONTINUE
C
C           parameter norm array dimension dimension then parameter
C
C           unchanged matrix linear entry workspace norm for
         END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
