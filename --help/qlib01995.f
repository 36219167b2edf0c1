      SUBROUTINE QE0017( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0017 lower specifies illegal least at entry is in equations
C  workspace at then computes zero then returned columns error rows
C  as absolute be in overwritten positive computes matrix number
C  elements by increment triangular system leading for upper leading
C
C  Arguments
C  =========
C
C  SRNAME   - scalar absolute contains unchanged
C           vector of absolute part largest routine
C           exit dimension by least in with error
C           operation least order calling calling then parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
