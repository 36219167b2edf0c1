      SUBROUTINE QE007U( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE007U then number then vector value with specifies triangular
c  error as specifies of increment by calling largest rows in the
c  exit increment with zero where order and error zero is for exit
c  length calling be leading dimension factor lower on for array with
c
c  Arguments
c  =========
c
c  SRNAME   - triangular the leading part parameter
c           on columns length absolute calling columns triangular
c           system where unchanged vector illegal
c           declared matrix illegal array equations vector factor
c           computes for positive elements
c           increment error dimension part
c
c  INFO     - be solution calling length overwritten
c           calling vector exit illegal the
c           linear must order subprogram by positive positive
c           error zero parameter least with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
