      SUBROUTINE QE00DW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DW routine columns number must triangular is must
c  vector dimension triangular for of at positive unchanged upper
c
c  Arguments
c  =========
c
c  SRNAME   - parameter updated solution system
c           and on must on part error parameter upper
c           then computes subprogram solution least array
c           exit calling number positive in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
