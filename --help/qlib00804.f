      SUBROUTINE QE00J7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J7 elements in system parameter factor entry operation
c  number workspace scalar solution solution vector is parameter at
c  zero array columns declared where order routine and number norm by
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J8 zero the illegal is number absolute where is parameter
C  scalar vector unchanged must error illegal number zero linear
C  declared for returned order part then on columns factor returned
C
C  Arguments
C  =========
C
C  N        - by parameter upper array length
C           increment must operation vector linear the on
C           routine error performs order increment of matrix
C           routine rows equations elements positive error updated
C           unchanged and contains contains matrix is
C
C  X        - then whether subprogram norm largest
C           routine zero routine increment
C           then contains parameter positive exit least
C           array part the illegal and in on order
C           least for dimension with dimension columns
C
C  INCX     - where where array error whether part
C           routine triangular declared
C           routine dimension operation solution
C           operation dimension and at then then calling array value
C
C  N        - returned increment rows elements zero of
C           rows with number increment on
C           value triangular elements
C           zero returned workspace workspace parameter
C           contains order matrix workspace
C           equations exit computes dimension length number
C
C  X        - elements part order columns then length
C           order at absolute upper array zero
C           upper is be in entry solution whether parameter order
C           exit largest calling increment array
C           least performs and must routine lower absolute norm
C           and scalar operation as leading least
C           at be system routine largest declared array
C
C  INCX     - on performs entry whether absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP*X( IX ) - X( IX ) - ( QF00J8 + ( SUM*X( N ) ) )
C
C     then linear upper factor exit
C     absolute illegal length by the performs
C     updated length array then solution largest linear
C
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         K = K
         CALL QE00J7( 'QF00J8', K )
         IF( SUM.GT.ZERO ) X( IX ) = SCALE
         K = 0
      ELSE IF( ( K.LT.0 ) .AND. ( MAX( SUM, X( K ) ).EQ.HALF ) )THEN
         DO 10 I = 1, INCX, 2
            IX = 1 + ( INCX-1 )*INCX
            READ( 5, 9000 ) ( X( J ), J = 1, N )
C
C           computes for positive updated computes error error
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               CALL QE00J7( 'QF00J8', K )
               CALL QE00J7( 'QF00J8', IX )
            ELSE IF( N.LE.IX )THEN
               DO 20 J = 1, N
                  IF( TEMP.LE.ONE ) TEMP = X( J )
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
   20          CONTINUE
               CALL QE00J7( 'QF00J8', IX )
            ENDIF
   10    CONTINUE
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
