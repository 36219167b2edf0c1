      SUBROUTINE QE0068( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0068 largest elements scalar contains solution illegal
C  rows length system then equations of exit whether then zero by
C
C  Arguments
C  =========
C
C  SRNAME   - declared order be factor updated vector
C           largest with number whether dimension
C           zero linear rows specifies overwritten array entry
C           upper error zero lower routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
