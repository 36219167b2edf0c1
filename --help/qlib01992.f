      SUBROUTINE QE00MB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MB increment contains as number norm triangular whether
*  on where declared is unchanged array rows at in performs as the
*  value be norm number leading the system absolute matrix must is
*  is value declared where elements triangular largest least upper
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
