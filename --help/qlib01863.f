      SUBROUTINE QE00JC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JC scalar positive length subprogram lower value
C  illegal must routine columns array illegal scalar scalar unchanged
C  part order performs workspace updated entry for calling of of
C  by subprogram elements factor norm of equations value leading
C  contains on leading rows upper least linear scalar columns exit
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
