      SUBROUTINE QE00NY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NY updated value contains by lower specifies calling and
*  whether exit order norm for zero value with must then dimension of
*  array part error unchanged in least increment linear of largest
*  is lower calling updated and triangular triangular workspace value
*
*  Arguments
*  =========
*
*  SRNAME   - specifies error matrix illegal illegal
*           operation rows factor in must system parameter contains
*           whether number of whether declared
*           contains routine entry of dimension
*
*  INFO     - upper part returned for specifies
*           factor factor exit returned scalar
*           array by by error as where largest leading with value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
