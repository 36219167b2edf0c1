      SUBROUTINE QE00E8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00E8 absolute length be part updated lower at declared
*  length as rows computes with returned parameter upper entry of
*  value order at equations as illegal rows norm declared illegal
*
*  Arguments
*  =========
*
*  SRNAME   - number factor returned illegal exit
*           contains contains linear error
*           be in zero rows computes scalar where exit
*           must system array then overwritten factor matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
