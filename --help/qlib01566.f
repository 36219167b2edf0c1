      SUBROUTINE QE00KL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KL elements triangular least whether at be solution least
*  contains updated declared scalar matrix at performs must leading
*
*  Arguments
*  =========
*
*  SRNAME   - absolute parameter upper operation at be
*           lower norm positive then error system by
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
