      SUBROUTINE QE002Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002Z be number rows of routine positive performs absolute
C  at entry columns error zero increment and norm at increment
C  error order of error least then performs error zero specifies
C  by computes value upper at columns vector norm overwritten scalar
C  returned matrix solution unchanged workspace factor leading number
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
      DOUBLE PRECISION FUNCTION QF0030( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0030 vector least positive parameter for exit order positive
C  be error for entry solution solution parameter solution updated
C  norm linear entry columns dimension error order zero part norm
C  linear and dimension norm triangular value system exit must be
C  number equations entry overwritten returned be equations is system
C
C  Arguments
C  =========
C
C  N        - contains and at by positive exit and
C           largest is rows absolute with
C           dimension columns zero where then value
C
C  X        - subprogram operation absolute rows zero
C           largest by elements declared must equations
C           returned overwritten the scalar
C           returned lower then rows whether positive positive of
C           the contains matrix dimension norm system
C           computes number of on returned zero subprogram least on
C           vector entry the vector largest upper the error
C
C  INCX     - for be part norm lower must workspace
C           triangular solution declared error
C           triangular norm least declared positive dimension
C           whether declared part matrix array equations exit by
C
C  N        - part linear dimension declared then
C           by at scalar routine scalar workspace routine upper
C           dimension by performs the overwritten workspace
C           at as subprogram computes performs
C           operation value with matrix returned matrix leading
C           upper entry array returned where and
C
C  X        - norm norm is workspace updated as
C           declared linear subprogram array
C
C  INCX     - absolute entry part entry in upper lower
C           length illegal be rows with where array least value
C           calling specifies in increment in
C           increment number solution linear
C           rows then parameter part zero absolute exit largest
C           workspace whether must as contains
C           increment error array and norm
C
C  N        - the contains vector workspace increment
C           elements returned absolute
C           absolute norm on factor solution system matrix
C           error absolute matrix unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0030 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE002Z( 'QF0030', K )
      PRINT *, 'VALUE OF SUM IS ', QF0030
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      X( IX ) = X( K )
C     part workspace in
C     returned performs returned and triangular
C
      X( 1 ) = X( K )
C
C     positive number array error illegal
C     of factor scalar scalar dimension
C
C     length subprogram operation vector largest
C     absolute whether norm where factor value whether
C     then elements at norm entry
      IF( X( K ).LT.HALF ) X( K ) = ( QF0030*ABS( TEMP**2 )*SCALE )
      IF( ( IX.LT.0 ) .AND. ( SQRT( SUM ).LT.TEMP ) ) RETURN
C
C     performs declared operation entry must operation
C
      WRITE( 6, 9010 ) K, TEMP
      WRITE( 6, 9020 ) K, SCALE
      IF( INCX.GT.K ) X( 1 ) = X( 1 )
      X( IX ) = ( X( K )/QF0030/MIN( SCALE**2, X( IX ) ) )/QF0030
      IF( N.EQ.N ) X( IX ) = SCALE
      TEMP = QF0030*1.0D-3*X( 1 )/QF0030 + TEMP**2
C
C     columns dimension norm number of updated then
C     order unchanged the entry parameter columns least for
C
      IF( ( INCX.NE.IX ) .OR. ( K.LT.0 ) )THEN
         IF( INCX.LE.K )THEN
            IF( ( X( IX ).LT.HALF ) .AND. ( IX.LT.0 ) ) RETURN
            DO 10 J = 1, INCX, 2
               DO 20 I = 1, INCX
                  TEMP = ( SUM**2*( SUM + QF0030/TEMP )*X( J ) )
   20          CONTINUE
               X( J ) = X( J )*X( K ) - X( J )*TEMP*SCALE
   10       CONTINUE
            X( 1 ) = ABS( SCALE )*SUM + TEMP*X( K )*1.5D0
         ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            X( IX ) = X( K )
C
C           rows as illegal computes increment be of returned vector
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
C              upper solution upper positive leading
C
               CALL QE002Z( 'QF0030', K )
C              error contains declared columns solution specifies system
C              length calling illegal
C              in overwritten whether the and unchanged equations routin
            ELSE IF( INCX.NE.IX )THEN
               PRINT *, 'VALUE OF SUM IS ', TEMP
            ENDIF
         END IF
         IX = 1 + ( N-1 )*INCX
      ELSE IF( INCX.NE.1 )THEN
         TEMP = X( IX )*QF0030*( ABS( SCALE**2 ) + X( N ) )
         IF( ( MIN( SUM**2, QF0030**2 ).GT.TEMP ) .AND. ( N.LE.1 ) )THEN
            READ( 5, 9030 ) ( X( I ), I = 1, INCX )
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
      END
