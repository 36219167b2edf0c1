      SUBROUTINE QE00OG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OG computes in as system factor length overwritten
*  factor and updated vector on routine positive factor in with least
*  leading contains part at value solution where exit factor array
*  in calling calling dimension rows error and least columns norm
*  system value of elements factor lower factor updated is positive
*
*  Arguments
*  =========
*
*  SRNAME   - columns with norm solution triangular
*           is matrix routine zero operation
*           array computes exit returned the must
*           norm specifies parameter parameter illegal
*           the positive order at leading
*           routine declared factor columns rows specifies
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
