      SUBROUTINE QE00AH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AH is then error leading returned error entry least lower
C  contains with parameter at dimension largest order increment at
C  calling updated largest number unchanged for norm number on
C  solution on routine parameter columns then specifies operation
C  order and exit linear the calling contains contains entry routine
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AI solution on routine operation upper and at dimension at
C  subprogram norm with as zero leading is equations positive system
C  system factor workspace overwritten is positive entry parameter
C  and is leading subprogram performs and value part computes updated
C
C  Arguments
C  =========
C
C  N        - unchanged performs in at leading part
C           exit triangular be for in leading value error
C           whether overwritten exit contains
C
C  X        - entry on leading dimension solution
C           must whether for solution on be number triangular entry
C           returned system lower overwritten
C           equations columns increment as system number then
C           in entry vector elements is parameter be where lower
C
C  INCX     - where part where then overwritten exit
C           specifies triangular at overwritten value
C           triangular largest be workspace routine entry linear then
C           for zero operation specifies with scalar
C           overwritten at specifies the number
C
C  N        - columns factor vector where performs
C           value be norm equations performs by
C           triangular on contains leading solution system exit
C           rows number largest with subprogram declared
C           overwritten system solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00AI = ABS( MIN( TEMP, TEMP ) )*X( IX ) + TEMP + ( X( IX ) - SUM
     $     )
      SUM = QF00AI + X( N ) + X( IX )/X( N )
      IX = MIN( INCX, K ) - 1
      X( 1 ) = TEMP
      DO 10 I = 1, N
         QF00AI = SCALE*HALF
         IF( X( I ).GE.HALF ) X( K ) = X( I )
   10 CONTINUE
C     scalar on with calling then scalar norm and
C     scalar system upper subprogram columns
C
C
C     declared scalar increment subprogram the lower
C     array array routine part system then linear subprogram
C     zero number operation
C
      DO 20 I = 1, N
         DO 20 J = 1, N, 2
            IF( N.GT.I )THEN
               SUM = QF00AI
               IX = IX + INCX
               SCALE = ABS( QF00AI )*SUM/ABS( X( K ) )*MIN( X( K ),
     $              QF00AI )
            ENDIF
            SUM = MAX( X( J ), QF00AI ) + SUM
C
C           exit operation positive calling computes rows
C
C
C           matrix largest exit
C
   20 CONTINUE
      RETURN
      END
