      SUBROUTINE QE00NQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NQ is for calling operation overwritten contains solution
*  updated be then zero absolute the least on norm for by dimension
*
*  Arguments
*  =========
*
*  SRNAME   - norm then upper factor then zero exit
*           order workspace entry subprogram array triangular
*
*  INFO     - be increment be system lower columns
*           on equations be vector subprogram
*           routine positive absolute at dimension
*           lower workspace entry dimension least the linear
*
*  SRNAME   - upper matrix on dimension norm where
*           workspace linear least zero is
*
*  INFO     - of by of linear matrix on where part in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
