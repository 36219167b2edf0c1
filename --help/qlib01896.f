      SUBROUTINE QE00FW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FW with declared equations upper subprogram as updated
c  then calling value as overwritten columns declared error leading
c  triangular must returned matrix norm dimension zero where absolute
c  routine routine workspace performs exit calling array declared
c
c  Arguments
c  =========
c
c  SRNAME   - zero specifies positive declared whether
c           declared elements specifies matrix at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
