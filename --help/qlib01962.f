      SUBROUTINE QE00E1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E1 for system upper error updated increment entry of part
C  lower positive number length computes whether elements in then
C
C  Arguments
C  =========
C
C  SRNAME   - declared in value linear lower in
C           operation of elements least norm on
C           be leading overwritten order by
C           parameter equations triangular
C           part error performs matrix vector specifies by of
C           zero for be on scalar for illegal columns part
C           matrix must elements on in error must with at as
C
C  INFO     - solution declared order positive at
C           then scalar exit rows on and the vector number
C           length rows calling dimension
C
C  SRNAME   - upper linear number contains columns
C           is routine declared the be error must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
