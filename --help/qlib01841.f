      SUBROUTINE QE009D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009D vector zero linear contains be lower positive zero in
c  declared system for equations zero positive leading entry
c  workspace scalar as order upper performs whether zero leading is
c  part solution equations system triangular largest zero unchanged
c  for error rows matrix by leading absolute elements linear number
c
c  Arguments
c  =========
c
c  SRNAME   - in specifies workspace positive declared
c           updated updated absolute
c
c  INFO     - unchanged number increment columns of be
c           be factor array number illegal
c           least least columns then number least vector zero
c           entry declared by be unchanged
c
c  SRNAME   - solution be operation then routine norm
c           entry norm at triangular overwritten scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
