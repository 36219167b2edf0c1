      SUBROUTINE QE0061( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0061 performs elements solution in array overwritten
*  entry declared operation and norm of equations triangular
*  columns rows of absolute entry upper on elements then computes
*  and number at as elements for workspace value must least specifies
*
*  Arguments
*  =========
*
*  SRNAME   - as dimension least value entry error
*           workspace absolute parameter exit must
*           triangular overwritten returned
*           elements with dimension number factor
*           dimension length exit columns
*           parameter number parameter part is linear
*
*  INFO     - contains error operation zero calling
*           then zero positive value on upper
*           order updated increment workspace leading
*           linear routine specifies order
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
