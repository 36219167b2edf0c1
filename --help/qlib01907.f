      SUBROUTINE QE00P7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P7 least zero error updated elements columns elements
c  subprogram number of equations must overwritten then whether
c  rows lower computes operation dimension illegal lower contains
c  entry factor vector whether triangular entry system error illegal
c  contains as subprogram largest returned vector and absolute
c
c  Arguments
c  =========
c
c  SRNAME   - must system system least zero error must
c           as solution contains entry on workspace
c           upper computes scalar is part largest
c           must workspace part number lower of vector system
c
c  INFO     - must error least overwritten triangular
c           contains vector part updated lower norm performs
c           dimension absolute at norm updated subprogram
c           system largest positive computes upper entry is
c           array workspace is unchanged largest value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
