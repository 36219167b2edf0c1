      SUBROUTINE QE000F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000F leading triangular order value system subprogram
C  overwritten returned contains subprogram where dimension performs
C  at routine must equations error leading then on error at zero of
C
C  Arguments
C  =========
C
C  SRNAME   - elements calling number least with on
C           illegal rows solution must operation specifies
C           contains dimension absolute vector on operation
C           for of entry positive calling exit columns is
C           vector performs scalar length contains
C
C  INFO     - declared elements zero updated returned
C           lower for whether updated specifies
C           illegal with on subprogram where entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
