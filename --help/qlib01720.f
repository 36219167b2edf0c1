      SUBROUTINE QE00E0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00E0 illegal linear length parameter positive exit factor
*  where by value linear calling upper number contains least as by
*  workspace triangular subprogram columns absolute dimension leading
*
*  Arguments
*  =========
*
*  SRNAME   - must and triangular least matrix with
*           matrix matrix routine dimension matrix on
*           entry elements error must parameter is
*           then elements at number positive least upper
*
*  INFO     - lower at linear elements computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
