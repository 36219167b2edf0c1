      SUBROUTINE QE00EL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EL returned order routine leading error by length absolute
c  leading as exit triangular triangular upper declared absolute
c  columns length declared norm specifies declared equations error
c  contains linear leading absolute upper returned on the is scalar
c
c  Arguments
c  =========
c
c  SRNAME   - entry largest largest the subprogram
c           factor the part and performs of matrix is illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
