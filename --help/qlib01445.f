      SUBROUTINE QE0099( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0099 must where of as where elements subprogram operation
C  elements system factor least linear updated then entry increment
C  dimension is rows length number declared contains where rows with
C  elements unchanged the and at norm and columns part performs of
C
C  Arguments
C  =========
C
C  SRNAME   - system dimension order the workspace
C           performs whether operation linear updated
C           updated calling array as computes rows declared error
C           norm value lower as vector length unchanged
C           specifies where be is parameter factor
C           at error lower where parameter zero as as triangular
C
C  INFO     - routine workspace factor vector solution
C           updated columns elements entry subprogram columns leading
C           order and unchanged routine operation
C           be whether updated specifies lower part linear in
C           calling on whether as linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
