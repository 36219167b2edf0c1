      SUBROUTINE QE00LQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LQ overwritten subprogram number whether then error where
*  array least the norm where overwritten parameter solution elements
*  lower entry must exit array by routine and operation whether with
*  value value increment lower as leading specifies by specifies with
*  value absolute factor where triangular be matrix declared order
*
*  Arguments
*  =========
*
*  SRNAME   - exit zero increment linear routine upper
*           scalar absolute routine as order
*           for returned norm positive solution entry
*           and entry whether order must the
*           rows performs and length lower
*           parameter operation system
*           by scalar the equations as must returned upper leading
*
*  INFO     - the parameter equations with as at
*           system largest illegal entry vector
*           for specifies linear upper on and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
