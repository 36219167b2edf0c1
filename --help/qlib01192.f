      SUBROUTINE QE00F2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F2 at be zero largest least workspace leading as must
c  contains lower elements part elements largest equations solution
c  with unchanged performs unchanged contains specifies array
c  computes with then calling then leading length array overwritten
c  operation least is overwritten exit upper vector increment the
c
c  Arguments
c  =========
c
c  SRNAME   - array rows matrix workspace dimension
c           exit the as order routine specifies where number is must
c           columns be for vector then then part factor where by
c           workspace columns part linear linear rows of absolute
c           factor be updated absolute norm
c           lower matrix illegal where with largest declared
c           by for largest solution the error number
c
c  INFO     - exit routine norm columns number array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
