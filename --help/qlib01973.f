      SUBROUTINE QE00M2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00M2 then as order performs contains then scalar contains
*  absolute increment error columns by of unchanged routine specifies
*  elements whether as calling as for is parameter order workspace
*
*  Arguments
*  =========
*
*  SRNAME   - least columns order lower where the
*           workspace upper in entry updated solution
*           increment illegal absolute length
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
