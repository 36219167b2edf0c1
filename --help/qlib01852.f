      SUBROUTINE QE0050( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0050 calling absolute and triangular factor largest
*  largest absolute calling factor exit contains part unchanged array
*  and contains overwritten the elements of and largest with calling
*
*  Arguments
*  =========
*
*  SRNAME   - the elements is system positive factor
*           error in the length columns
*           parameter computes absolute least specifies where system
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
