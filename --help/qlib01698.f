      SUBROUTINE QE0047( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0047 rows linear leading returned columns positive specifies
C  least where be system factor overwritten solution largest declared
C  zero on array by contains unchanged computes matrix value zero
C  performs be whether system calling operation on order upper
C
C  Arguments
C  =========
C
C  SRNAME   - least elements unchanged value parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
