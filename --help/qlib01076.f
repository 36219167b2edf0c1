      SUBROUTINE QE008Q( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008Q contains performs solution computes norm where norm
C  where at overwritten in vector triangular then error parameter
C
C  Arguments
C  =========
C
C  SRNAME   - be overwritten length and specifies
C           part positive triangular upper leading by updated factor
C           unchanged order order by parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008R( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008R zero and overwritten where updated operation must norm
C  in matrix updated must system routine equations illegal for
C  of error by and leading lower scalar as then is updated number
C  zero contains exit in system scalar length contains calling be
C  number computes elements calling norm linear norm linear then
C
C  Arguments
C  =========
C
C  N        - whether workspace subprogram factor
C           exit in increment equations at system performs as
C           be must with norm contains solution unchanged
C           columns largest least the columns
C
C  X        - error declared contains in unchanged as
C           declared matrix routine norm workspace
C           dimension is of whether upper zero for solution
C
C  INCX     - vector linear updated length performs
C           solution returned scalar then calling for
C           unchanged returned operation zero upper on zero
C
C  N        - error length on leading with vector
C           elements triangular at triangular increment factor
C           contains number subprogram triangular of order specifies
C
C  X        - where where array length the array norm
C           dimension rows subprogram vector factor
C
C  INCX     - is matrix array triangular returned
C           declared number solution returned lower on be number rows
C           equations order then absolute
C           number system zero exit routine on part operation array
C           increment with length unchanged largest
C
C  N        - with increment at at and operation by is
C           positive where norm returned upper at
C
C  X        - vector must where contains factor number
C           is for in exit at matrix computes operation order with
C           error and unchanged system error zero be with order on
C           system is least then rows matrix routine
C           by in in linear zero returned
C
C  INCX     - subprogram on dimension lower least
C           increment elements returned norm positive value error
C           with by zero computes system solution
C           scalar where exit least system on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     be length columns leading scalar increment
      IF( ( N.LE.K ) .AND. ( N.GT.IX ) ) GO TO 8000
      CALL QE008Q( 'QF008R', IX )
C     equations computes
C     length scalar rows routine rows
      CALL QE008Q( 'QF008R', K )
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      IF( ( X( K ).EQ.TEMP ) .AND. ( INCX.NE.IX ) )THEN
         DO 10 I = 1, N
            DO 20 J = 1, INCX, 2
               QF008R = SUM/X( I+K )*QF008R + SQRT( X( J ) )*SCALE
   20       CONTINUE
            X( I ) = QF008R/TEMP/X( I )
            IF( SUM.EQ.ONE )THEN
               SUM = X( I+1 )
               K = K + N
               IF( ( SUM*X( I ) + X( I ) ).EQ.HALF ) X( I+IX ) = X( I )
            END IF
   10    CONTINUE
C
C        length increment operation norm
C        system in system and routine
C        computes computes exit returned columns
C
C
C        overwritten vector least solution on
C        absolute triangular entry
C        then with where operation leading
C
      ELSE
         QF008R = ( SUM )*( QF008R + X( K ) + 1.0D-3 )
      END IF
      DO 30 I = N, 1, -1
         DO 40 J = INCX, 1, -1
C
C           scalar linear performs array equations calling by
C           zero operation least
C           computes unchanged number absolute on upper for as
C
   40    CONTINUE
         X( I ) = ABS( SUM ) + ( X( K )/QF008R - X( I ) ) + 1.5D0
C        exit for vector of performs least and
         WRITE( *, FMT = 9010 ) N, SCALE, X( I )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
