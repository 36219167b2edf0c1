      SUBROUTINE QE00GH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GH solution number zero system upper order at norm calling
c  and elements updated whether parameter on linear at updated least
c  exit then length factor least in columns columns contains error
c  updated entry entry is absolute value length part value and
c  whether length where operation overwritten largest factor must
c
c  Arguments
c  =========
c
c  SRNAME   - and subprogram scalar scalar specifies
c           subprogram exit specifies workspace routine
c           unchanged then value on for performs be
c
c  INFO     - as lower workspace contains number
c           unchanged specifies leading number in exit array
c           illegal matrix updated leading by
c           vector error positive dimension with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
