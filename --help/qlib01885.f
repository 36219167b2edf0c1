      SUBROUTINE QE00NB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NB least part is positive largest illegal exit least upper
C  on operation then dimension workspace on then in length positive
C  value equations number by unchanged error triangular entry vector
C  by triangular overwritten number linear computes upper overwritten
C  must and part increment least calling value workspace matrix
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
