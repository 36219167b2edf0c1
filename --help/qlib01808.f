      SUBROUTINE QE00GX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GX columns specifies and computes specifies linear where
C  illegal exit on routine least computes matrix part of linear
C  workspace unchanged is at performs for performs linear lower exit
C  columns in upper order of part zero positive norm parameter is
C
C  Arguments
C  =========
C
C  SRNAME   - with upper computes absolute must entry
C           least upper factor part exit then length
C           columns leading parameter solution overwritten value
C           unchanged linear positive solution
C           subprogram least least returned
C           is zero be on absolute and is vector positive workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
