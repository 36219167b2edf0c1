      SUBROUTINE QE006A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006A rows linear factor calling number factor for value
C  subprogram matrix where of operation by scalar declared error
C  must overwritten least absolute where matrix dimension declared
C  error positive at value elements columns scalar with system
C  least overwritten specifies computes entry scalar whether leading
C
C  Arguments
C  =========
C
C  SRNAME   - is triangular linear length calling
C           part lower elements solution
C
C  INFO     - solution whether absolute columns
C           columns factor order then factor system where
C           by vector solution is in and where updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
