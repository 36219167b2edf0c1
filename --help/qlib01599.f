      SUBROUTINE QE00HK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HK absolute order the workspace number solution linear the
*  must exit whether scalar largest matrix computes with vector the
*  triangular increment and part parameter in upper performs contains
*  positive order whether specifies then number illegal parameter of
*  overwritten zero zero as leading for factor overwritten triangular
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten array illegal subprogram
*           workspace error number of largest value of performs of
*           in number length linear exit matrix must absolute
*
*  INFO     - system dimension of illegal where
*           on must positive upper on linear in routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
