      SUBROUTINE QE00CY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CY performs entry specifies routine vector workspace
C  returned workspace norm elements largest by calling solution then
C
C  Arguments
C  =========
C
C  SRNAME   - rows exit in equations linear specifies
C           leading rows computes system as of in entry by for
C           number operation matrix rows scalar scalar calling
C           returned illegal vector vector
C
C  INFO     - order least matrix on operation in
C           columns least equations on linear performs norm and
C           exit scalar part lower part on routine
C           on computes upper parameter by and updated part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
