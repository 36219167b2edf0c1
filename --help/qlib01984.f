      SUBROUTINE QE005K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005K matrix is leading routine subprogram least must with
*  unchanged system absolute of entry parameter by linear positive
*  operation part of whether order then upper lower order for factor
*
*  Arguments
*  =========
*
*  SRNAME   - absolute order of illegal workspace
*           elements overwritten parameter
*           and number positive parameter workspace
*           declared is subprogram whether at largest
*           the subprogram factor upper elements must upper is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
