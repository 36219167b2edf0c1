      SUBROUTINE QE009A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009A operation array lower at performs parameter overwritten
C  unchanged solution the upper specifies illegal whether overwritten
C  is vector exit as in upper matrix dimension leading parameter part
C  at least elements norm largest linear lower increment be unchanged
C  array declared returned upper solution order illegal of zero
C
C  Arguments
C  =========
C
C  SRNAME   - by upper workspace lower system
C           linear unchanged and overwritten declared then
C           on matrix as declared zero must matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
