      SUBROUTINE QE00JX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JX in on matrix entry specifies routine dimension then
*  returned for solution at calling least by order specifies error
*  with equations equations matrix contains entry positive part
*  linear positive calling with equations solution whether dimension
*
*  Arguments
*  =========
*
*  SRNAME   - by increment for parameter upper
*           columns columns must increment
*           elements in as of columns specifies upper
*           contains error returned number performs by
*
*  INFO     - system lower dimension value is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
