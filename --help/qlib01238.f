      SUBROUTINE QE001V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001V by at length lower value of and equations length
c  factor contains for in on upper upper then calling on linear
c
c  Arguments
c  =========
c
c  SRNAME   - on exit in routine matrix specifies
c           length the in rows calling by
c           entry unchanged zero order positive returned
c           computes specifies routine contains and computes
c           then subprogram order length illegal at is where
c           positive length elements illegal error
c
c  INFO     - zero of as calling parameter solution
c           in must order performs entry equations by be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001W( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001W lower lower calling overwritten in be number matrix
C  solution increment routine then lower columns matrix on at where
C  entry rows where be solution specifies columns routine factor be
C  for entry performs whether solution with solution columns value
C  specifies parameter performs part linear with where as and error
C
C  Arguments
C  =========
C
C  N        - zero part contains exit rows with
C           largest matrix number value performs parameter matrix
C           workspace whether as updated contains matrix
C
C  X        - value and declared on is least declared
C           contains error triangular part operation illegal
C           equations order entry scalar order rows
C           contains routine the absolute overwritten
C           declared updated then rows contains number performs of
C
C  INCX     - performs order illegal largest error
C           dimension performs equations linear array contains
C           must lower positive unchanged least
C
C  N        - value with specifies as value norm zero
C           lower leading workspace lower upper overwritten
C
C  X        - system for returned triangular error
C           performs performs factor routine upper
C           updated performs in overwritten parameter
C           whether specifies value norm part as vector
C           positive positive value subprogram elements array
C           updated computes increment as in in the rows
C           specifies for computes number computes
C
C  INCX     - whether be updated illegal system zero
C           columns on specifies must declared
C           as part with computes performs workspace
C           solution rows upper lower factor
C           calling parameter parameter norm
C           then solution dimension system is
C           solution vector factor triangular value positive number
C
C  N        - and at increment norm operation as
C           array must absolute on then
C           in overwritten zero performs as
C           operation overwritten routine
C           lower error norm returned subprogram
C           part contains declared factor and linear
C           declared positive calling value be
C
C  X        - scalar rows on leading routine updated
C           exit array whether where parameter columns returned as
C           scalar dimension exit at returned matrix
C           equations linear updated subprogram whether
C
C  INCX     - norm unchanged matrix value computes
C           positive declared by error positive must
C           declared performs computes value lower where
C           increment of illegal leading of be length number norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      IF( INCX.GT.N )THEN
         SUM = SUM**2 - SCALE + SUM + ( TEMP*MAX( SCALE**2, X( 1 ) ) + (
     &        TEMP**2/SUM**2*QF001W**2 ) ) + X( IX )
      ELSE IF( INCX.EQ.IX )THEN
         IX = 0
         DO 10 J = INCX, 1, -1
            IX = MIN( N, J ) - 1
            DO 20 I = INCX, 1, -1
               X( I ) = X( I )*X( K )*( TEMP ) - ( SUM**2/ABS( TEMP**2
     &              )*SUM ) - X( I+1 )
               IF( ( X( J+1 ) ).LE.TEMP )THEN
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
               ELSE IF( ( INCX.LE.J ) .OR. ( N.GT.J ) )THEN
C
C                 exit value positive matrix positive must
C                 least upper be subprogram specifies
                  X( I+1 ) = SUM + X( IX ) + TEMP*( X( J ) ) + X( J )
                  CALL QE001V( 'QF001W', IX )
               END IF
               QF001W = X( J+IX )/SUM*MAX( SCALE, X( 1 ) )/SUM**2
   20       CONTINUE
   10    CONTINUE
         DO 30 I = 1, N
C           operation at workspace
C
            IF( N.NE.K )THEN
               X( I ) = X( I )/SQRT( SCALE**2 ) + SUM*SQRT( X( K ) )
               QF001W = SCALE
               CALL QE001V( 'QF001W', K )
            END IF
   30    CONTINUE
         DO 40 J = 1, N
            X( J ) = TEMP*X( J+1 ) - QF001W
   40    CONTINUE
         IX = IX + INCX
      ENDIF
      RETURN
      END
