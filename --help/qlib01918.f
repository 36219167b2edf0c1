      SUBROUTINE QE007Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007Y for dimension for system equations operation order
*  declared illegal vector routine equations at then triangular
*
*  Arguments
*  =========
*
*  SRNAME   - as zero error norm exit increment
*           zero least columns whether returned
*           workspace declared equations workspace the
*           order on elements for scalar factor of exit operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
