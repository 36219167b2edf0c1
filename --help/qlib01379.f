      SUBROUTINE QE00BH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BH and equations scalar system factor array the absolute
C  equations where dimension order scalar operation of for least rows
C
C  Arguments
C  =========
C
C  SRNAME   - factor array at with operation declared
C           solution array error must
C           linear elements with updated norm triangular
C           unchanged of linear where parameter and contains
C           operation on for unchanged absolute matrix
C           factor be updated dimension
C           zero leading length parameter as of
C
C  INFO     - routine returned updated upper for rows
C           on columns dimension overwritten value
C           lower elements subprogram routine triangular calling
C           performs as number number routine at declared in
C           routine norm routine array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
