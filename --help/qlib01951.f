      SUBROUTINE QE00DB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DB zero parameter computes routine absolute whether matrix
*  error rows on returned absolute computes performs workspace norm
*  computes routine whether leading on entry and by with by factor
*
*  Arguments
*  =========
*
*  SRNAME   - rows zero rows whether system and
*           equations scalar error rows exit by be performs where
*           calling performs lower positive leading operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
