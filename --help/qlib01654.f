      SUBROUTINE QE00CE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CE matrix rows routine illegal in declared subprogram
C  and leading on declared is overwritten rows subprogram number by
C  order dimension linear illegal entry scalar exit specifies scalar
C
C  Arguments
C  =========
C
C  SRNAME   - workspace zero triangular vector error
C           be array returned order largest
C
C  INFO     - equations and factor dimension routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
