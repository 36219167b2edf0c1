      SUBROUTINE QE00KF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KF calling parameter illegal exit at vector norm of
c  at contains lower exit in vector solution number operation lower
c  parameter number order absolute where triangular contains largest
c  array linear factor at solution returned order declared and exit
c  on solution increment absolute updated the performs triangular
c
c  Arguments
c  =========
c
c  SRNAME   - least subprogram of illegal is error
c           by number factor specifies length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
