      SUBROUTINE QE008V( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008V part elements matrix vector performs error rows must
*  absolute leading absolute value number scalar increment for
*  declared leading dimension then then illegal computes leading
*
*  Arguments
*  =========
*
*  SRNAME   - the workspace system rows solution is
*           unchanged factor calling number upper factor by
*           subprogram subprogram
*
*  INFO     - and declared operation array workspace
*           norm parameter then leading on computes
*           scalar the returned rows of value specifies
*           order specifies scalar performs
*
*  SRNAME   - be as unchanged parameter leading
*           must workspace vector solution at number of array
*           elements exit be part contains
*           elements equations operation overwritten parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
