      SUBROUTINE QE00FC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FC leading and subprogram performs the dimension where
*  specifies vector system then matrix exit entry declared be
*  leading where least operation linear the columns matrix vector
*  number largest at operation value absolute entry computes
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FD must number part overwritten solution calling exit
c  subprogram length declared scalar unchanged is elements is lower
c  increment absolute parameter upper updated must solution exit
c  operation unchanged computes leading subprogram must linear
c  computes increment is at rows with exit linear length parameter
c
c  Arguments
c  =========
c
c  N        - part contains elements entry leading is
c           dimension upper value the matrix
c           triangular subprogram exit upper part
c           linear declared on increment
c
c  X        - where order number least array computes
c           zero calling error linear length is must then
c           for elements factor where leading increment
c           is lower scalar the of system triangular
c           the unchanged rows with dimension
c
c  INCX     - positive declared largest error leading
c           be scalar whether whether in the illegal then columns
c           elements where as zero equations columns
c           linear overwritten by leading increment
c           triangular specifies positive
c
c  N        - and norm the solution on performs norm
c           is largest norm as zero operation whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SUM/ABS( TEMP )
c     rows declared vector then largest zero
c     declared triangular part at error by unchanged
c
      K = 1 + ( N-1 )*INCX
c     overwritten whether in positive calling matrix of
c     largest illegal computes number system
c     norm leading matrix contains upper value
c
c     absolute updated be part upper scalar the on vector
c     factor by rows
      DO 10 I = 1, N
         SCALE = SCALE
         DO 20 J = 1, N, 2
            X( N ) = 1.0D-3*( SUM )
            SCALE = QF00FD*HALF
c           lower performs linear
            TEMP = X( K )/SCALE - ( TEMP*ZERO + SCALE )
   20    CONTINUE
         DO 30 J = N, 1, -1
            WRITE( *, FMT = 9000 ) N, QF00FD, X( J )
            IF( SCALE.NE.ONE ) X( IX ) = X( J )
            X( K ) = SUM
            IF( ( X( I ) ).LE.ONE )THEN
               X( K ) = SQRT( ONE )/ZERO/SQRT( X( J ) )
               X( J ) = 1.5D0 + X( J )*( ( SCALE**2 )/X( I ) + ( TEMP**2
     $              ) )/SCALE*SUM
               TEMP = SCALE*MAX( X( J ), HALF )
            ELSE IF( ( IX.LT.0 ) .OR. ( N.EQ.K ) )THEN
               X( IX ) = X( I )*SCALE*X( K )
            END IF
   30    CONTINUE
         IF( INCX.NE.1 ) RETURN
         X( I ) = X( I )*MAX( SCALE**2, SCALE**2 )*X( I ) + ( QF00FD )
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
