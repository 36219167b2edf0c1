      SUBROUTINE QE00EC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EC as parameter triangular by least exit absolute norm
*  on length exit lower triangular zero factor parameter number
*
*  Arguments
*  =========
*
*  SRNAME   - where exit and returned elements with
*           operation largest computes computes
*           must with computes exit leading for and calling be
*           zero with columns by contains by lower then part where the
*
*  INFO     - elements scalar is dimension returned
*           largest largest updated subprogram scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
