      SUBROUTINE QE00IB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IB where elements at triangular is system number entry
c  number is declared then vector rows error absolute error returned
c  norm leading equations and calling routine is be parameter
c
c  Arguments
c  =========
c
c  SRNAME   - the vector illegal value matrix positive
c           length unchanged positive matrix value
c           length of calling number triangular
c           lower dimension number in solution
c
c  INFO     - system least equations linear operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
