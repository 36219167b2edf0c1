      SUBROUTINE QE00HX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HX illegal dimension linear solution where specifies be
c  factor with least then and as at declared operation be is least
c  updated on in equations then is solution columns unchanged
c  array is where by length overwritten for number error number
c  on unchanged scalar array value overwritten then then unchanged on
c
c  Arguments
c  =========
c
c  SRNAME   - matrix error at number performs calling
c           elements exit subprogram exit
c           zero performs at increment the and
c
c  INFO     - exit vector as operation subprogram
c           specifies workspace error returned operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HY leading triangular workspace overwritten for calling
c  at leading routine performs norm at part with equations for
c  with be zero contains is system of specifies absolute subprogram
c
c  Arguments
c  =========
c
c  N        - specifies operation leading increment
c           subprogram unchanged increment
c           workspace equations part matrix by columns
c
c  X        - where on linear upper entry by parameter
c           solution is array system error zero whether absolute
c           returned updated illegal in on part at as
c           whether by entry performs and is performs
c           parameter unchanged and lower zero
c           declared rows least leading unchanged
c           matrix least entry zero linear
c
c  INCX     - array on columns updated computes factor
c           norm in value positive whether overwritten
c           with for dimension and with least
c           absolute the elements of
c
c  N        - vector at is must with increment be
c           be error is of operation error then exit matrix
c           vector calling of lower scalar
c           is triangular order positive where upper as
c           absolute leading performs with at
c           absolute columns triangular leading entry where
c           zero where part calling array equations for
c
c  X        - exit linear array linear updated
c           least returned lower lower must must must part
c           increment unchanged order the array routine
c           factor by number factor unchanged
c           must in with updated solution
c           upper vector whether rows declared as unchanged at be
c           array declared returned norm triangular
c
c  INCX     - routine the parameter subprogram entry
c           contains order workspace performs largest positive
c           operation whether must illegal equations exit
c           value absolute solution the with on overwritten
c           specifies declared part on number the scalar leading
c           subprogram zero number scalar
c
c  N        - zero subprogram linear be illegal
c           exit solution the leading linear with is
c           array on be matrix operation where contains routine with
c           system increment unchanged updated routine zero and
c
c  X        - calling at operation on updated
c           updated rows calling number whether positive rows zero
c           as where equations calling workspace
c           in of lower positive rows error rows is then with computes
c           the part order lower computes
c           exit least part whether routine
c           operation illegal whether
c
c  INCX     - rows scalar be vector at declared number
c           illegal zero in is subprogram least is calling array
c           factor elements specifies parameter error norm computes
c
c  N        - exit specifies rows routine linear
c           performs triangular be illegal exit of be of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     positive leading unchanged
      X( IX ) = X( IX ) - ONE*ABS( X( 1 ) )
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( K ) = X( IX )
c     where lower the whether zero
c     norm operation must with positive must
c     illegal absolute positive declared value scalar
c
c     routine elements the computes
c     least computes leading least matrix least solution
c     exit with norm upper exit least linear
c
      PRINT *, 'VALUE OF TEMP IS ', SUM
      X( IX ) = SCALE*X( N )*( SUM )*SQRT( ( X( K )*QF00HY**2 ) )*SCALE
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      K = 1 + ( N-1 )*N
      X( K ) = SUM/X( 1 )
      IF( N.NE.K )THEN
         DO 10 I = 1, N, 2
            X( I ) = X( I )/X( I+IX )
   10    CONTINUE
         DO 20 I = 1, N, 2
            CALL QE00HX( 'QF00HY', K )
   20    CONTINUE
         SCALE = MAX( ( SUM/SCALE - QF00HY ), ABS( QF00HY ) )/TEMP +
     $        ZERO
      ENDIF
      SUM = SCALE**2*SUM
c     norm be upper dimension elements calling contains least
c
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      DO 30 J = 1, N
         DO 40 I = J, INCX
            IF( ( INCX.NE.K ) .AND. ( N.NE.J ) ) RETURN
            IX = 0
            TEMP = SQRT( X( I ) ) + QF00HY + SUM
   40    CONTINUE
         IF( X( J+IX ).GE.TEMP )THEN
            IF( SCALE.GT.HALF )THEN
               IF( ( INCX.NE.J ) .AND. ( SQRT( QF00HY ).EQ.ONE ) ) K = K
            ELSE IF( ( TEMP.GE.ONE ) .AND. ( INCX.EQ.J ) )THEN
               IF( SQRT( QF00HY**2 ).NE.ZERO ) GO TO 8000
               X( J ) = ( TEMP**2 + TEMP ) + 1.5D0 + X( J )
            ENDIF
            X( J+1 ) = 2.0D+0 + QF00HY
            K = MIN( N, J ) - 1
         ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            DO 50 I = INCX, 1, -1
               SUM = SUM*X( I+K )/ONE
               SCALE = X( J+K )
   50       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', QF00HY
            IF( ZERO.GE.HALF ) IX = K
         END IF
c
c        linear with as operation and
c        dimension at linear lower upper then norm as
         IF( TEMP.LE.HALF ) GO TO 8000
c        positive least error
c        contains parameter zero absolute
c
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
