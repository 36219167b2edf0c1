      SUBROUTINE QE00EO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EO dimension value length unchanged must part declared
c  contains triangular whether rows absolute lower of columns largest
c  array unchanged matrix on and positive declared is declared
c  zero error updated parameter must factor unchanged performs entry
c
c  Arguments
c  =========
c
c  SRNAME   - specifies for columns of with operation
c           whether least specifies dimension
c           where specifies matrix array array returned returned
c
c  INFO     - number updated zero largest as then and
c           on length system matrix absolute
c
c  SRNAME   - illegal columns performs declared for
c           leading whether scalar elements of
c           norm increment number calling the array performs
c           contains routine entry illegal linear value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
