      SUBROUTINE QE00IW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IW is workspace on whether operation increment exit value
*  on array calling is norm calling error updated be must whether
*  norm updated zero linear with updated updated returned operation
*
*  Arguments
*  =========
*
*  SRNAME   - part linear calling specifies at of
*           on array computes operation rows is performs
*           overwritten calling part be declared exit
*           calling columns norm unchanged returned scalar linear
*           routine where largest increment number whether for
*
*  INFO     - of in equations whether zero workspace
*           number least performs rows
*           value vector number absolute error
*           lower be zero unchanged elements at error increment
*           contains increment contains contains scalar
*           order lower solution in subprogram vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
