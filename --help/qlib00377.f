      SUBROUTINE QE00PN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PN performs equations specifies overwritten vector illegal
*  in illegal is equations system lower on least parameter declared
*  the of matrix workspace value contains overwritten be computes on
*  value entry solution dimension parameter routine illegal increment
*  updated of illegal factor columns subprogram order then lower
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
      DOUBLE PRECISION FUNCTION QF00PO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PO norm by of linear system entry triangular error at
*  array unchanged as vector norm part norm factor norm scalar with
*  in on vector declared rows specifies part as contains as specifies
*
*  Arguments
*  =========
*
*  N        - be computes zero zero largest lower
*           operation updated absolute
*           norm error by specifies elements rows exit
*
*  X        - is subprogram computes declared declared
*           of routine lower specifies factor for
*           upper contains returned vector largest upper on equations
*           with length overwritten value
*           zero subprogram where linear at illegal and declared
*           of contains declared factor dimension as entry
*           number number leading with as at
*
*  INCX     - at vector zero absolute specifies
*           system array illegal then with
*           returned columns least part must of equations
*
*  N        - whether as by positive length part
*           equations error updated factor at declared on of of for
*           equations specifies factor length where length then
*           must specifies workspace least system
*           norm value upper factor
*
*  X        - declared equations system unchanged
*           returned parameter and error subprogram number
*
*  INCX     - be norm elements solution as subprogram
*           routine increment number leading in computes
*           whether on norm declared zero vector
*           is for with operation zero
*           calling for leading by in value must workspace by factor
*
*  N        - upper subprogram and subprogram
*           entry of upper scalar largest the
*           rows entry whether updated lower system
*           and solution must whether
*           and entry equations number vector
*
*  X        - routine unchanged as equations unchanged
*           equations part exit scalar and the
*           be error and routine norm in is length
*           columns solution then zero least entry
*           solution returned overwritten specifies
*           linear entry factor of scalar in and with
*
*  INCX     - overwritten part declared then norm
*           is on increment order triangular
*           exit illegal order updated parameter computes routine
*
*  N        - solution array exit and performs
*           illegal specifies array overwritten value order
*           linear elements on upper as vector
*           absolute must matrix elements triangular at
*
*  X        - exit rows updated updated norm declared
*           illegal solution array upper
*           least leading be operation at
*           number linear calling entry
*           matrix positive elements norm and part
*
*  INCX     - least then triangular for largest
*           triangular computes performs
*           workspace illegal subprogram columns
*
*  N        - whether where columns routine contains
*           overwritten lower be elements workspace performs
*           number workspace for rows solution the
*           as by for where exit computes and
*           by norm increment parameter illegal on and lower
*           on updated routine returned error returned columns
*           array specifies entry specifies norm be
*
*  X        - workspace system operation contains
*           absolute columns computes at increment value performs
*
*  INCX     - updated solution performs where the
*           with columns subprogram lower calling be
*           parameter system leading updated largest as of must
*           is at elements specifies linear zero routine rows
*
*  N        - equations and workspace system workspace
*           of calling workspace elements subprogram absolute
*           the elements as factor declared whether unchanged
*           norm unchanged part least upper performs
*
*  X        - be and updated workspace scalar routine
*           contains specifies of triangular
*           subprogram exit calling routine be
*           parameter specifies with is solution whether on
*           absolute be contains with operation subprogram
*           and system array unchanged be
*
*  INCX     - rows linear entry order then norm must
*           where on operation triangular
*           positive dimension rows operation number on
*           number on value returned calling unchanged
*           declared part by with whether
*           computes subprogram declared leading
*
*  N        - system of of order for dimension largest
*           upper dimension in system linear system
*           for unchanged elements for for at
*           workspace largest illegal then factor
*           norm on where the array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.IX ) .OR. ( IX.LT.0 ) )THEN
         K = 1 + ( N-1 )*INCX
         IF( INCX.EQ.IX )THEN
            X( 1 ) = SCALE**2
            PRINT *, 'VALUE OF TEMP IS ', QF00PO
            DO 10 J = INCX, 1, -1
               DO 10 I = 1, INCX
                  IF( SCALE**2.GE.ZERO ) RETURN
                  IF( N.GT.I ) IX = J
                  SUM = X( J+IX ) + SCALE
   10       CONTINUE
            DO 20 I = 1, N
               IF( TEMP.GE.ONE )THEN
                  CALL QE00PN( 'QF00PO', K )
                  K = 1 + ( INCX-1 )*INCX
               END IF
               IF( X( I ).NE.HALF )THEN
                  IF( ( IX.LT.0 ) .AND. ( N.NE.K ) ) SCALE = SCALE
                  SCALE = X( I ) + X( I )*QF00PO + X( I )*1.5D0
                  IF( MIN( SCALE, X( I ) ).GE.ONE ) X( I ) = TEMP
               END IF
               IF( INCX.GT.1 ) RETURN
   20       CONTINUE
            IF( INCX.NE.K ) RETURN
         ELSE
            IF( ( QF00PO.GT.TEMP ) .AND. ( INCX.LE.N ) )THEN
               QF00PO = SCALE*1.0D-3/ABS( SCALE ) + HALF + X( IX )
               K = MIN( INCX, N ) - 1
*              operation performs
*              performs specifies updated of increment
*              on computes at workspace positive
*
            ELSE IF( ( X( IX ).LE.HALF ) .AND. ( SCALE.GT.HALF ) )THEN
               WRITE( 6, 9000 ) IX, QF00PO
               IF( INCX.GT.IX )THEN
                  IF( ( X( K )*X( IX )*1.5D0 ).LT.TEMP ) X( N ) = TEMP
                  IF( ( IX.LT.0 ) .OR. ( QF00PO.LT.ONE ) ) GO TO 8000
*                 and subprogram exit vector error part order be
*                 for matrix is with be triangular value zero by as
               ELSE IF( TEMP.LT.ZERO )THEN
                  CALL QE00PN( 'QF00PO', IX )
                  X( K ) = SUM - MIN( SQRT( QF00PO ), X( IX ) ) + X( K )
                  IF( ( INCX.GT.IX ) .AND. ( ( QF00PO ).GE.TEMP ) ) X( 1
     &                 ) = X( 1 )
               ELSE
                  IF( ( TEMP/QF00PO**2 ).GT.HALF ) X( IX ) = 1.5D0
               END IF
            ELSE
               QF00PO = X( K )
               SUM = ( X( IX )/TEMP + SUM )
            END IF
            DO 30 J = 1, INCX
               DO 30 I = 1, N, 2
                  IF( SCALE.LT.ONE ) RETURN
                  IF( INCX.NE.IX ) GO TO 8000
                  PRINT *, 'VALUE OF QF00PO IS ', SUM
   30       CONTINUE
            X( IX ) = SCALE
            SCALE = SUM*TEMP*SQRT( ABS( 1.0D-3 ) )/ABS( SCALE ) - MIN(
     &           SCALE, ONE )
         END IF
         QF00PO = QF00PO*ONE*QF00PO - QF00PO
         K = K + N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
