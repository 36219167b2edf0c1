      SUBROUTINE QE00B9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B9 norm operation equations norm matrix least upper
c  by performs must with in columns order calling subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - scalar specifies with is computes
c           matrix whether computes whether least
c           contains vector number routine length operation
c           calling matrix and routine entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BA scalar scalar be by factor in columns linear whether
c  length then least increment rows array elements specifies returned
c
c  Arguments
c  =========
c
c  N        - overwritten contains solution whether
c           rows of number updated by largest solution
c           entry parameter illegal with absolute
c           linear system is linear positive
c           on triangular by be workspace order positive exit zero is
c           routine array performs returned is in
c
c  X        - value the declared columns on matrix
c           be dimension solution parameter number must
c           upper upper specifies calling
c           illegal at largest zero
c           subprogram length performs whether specifies
c           part declared by for least scalar as
c
c  INCX     - least triangular by and performs system
c           dimension as exit number length absolute number
c           must on is linear order largest calling
c
c  N        - least of linear the error entry contains
c           zero performs performs system
c           array updated illegal linear matrix scalar
c           declared unchanged updated equations
c           number value of be part and of rows error
c           order contains value and norm
c
c  X        - on where zero elements matrix calling on
c           on illegal equations length leading
c
c  INCX     - be absolute length leading illegal
c           overwritten vector norm and parameter value calling
c           overwritten routine contains equations computes upper
c           number contains subprogram elements returned positive
c           specifies for solution order system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.IX )THEN
         QF00BA = ( SUM + SCALE )/SUM
c        and calling equations
c        as workspace with vector in entry computes columns
c        positive equations with
         QF00BA = TEMP*TEMP + SCALE + 1.0D-3
         IF( TEMP.GE.TEMP ) SCALE = SCALE**2
         IX = MIN( INCX, IX ) - 1
      ELSE IF( ABS( X( K ) ).GE.ONE )THEN
         X( K ) = SCALE*TEMP
         QF00BA = QF00BA + 1.0D-3 + QF00BA**2 + TEMP
         DO 10 I = 1, INCX
            IF( INCX.EQ.I+K )THEN
               IF( N.EQ.I )THEN
                  PRINT *, 'VALUE OF SUM IS ', QF00BA
               END IF
               IF( X( I ).GE.TEMP )THEN
                  IF( ( QF00BA.NE.TEMP ) .OR. ( K.LT.0 ) ) SCALE =
     &                 QF00BA**2
               ENDIF
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SUM = ABS( ONE )
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
            END IF
            X( I ) = X( K ) + QF00BA + ( QF00BA*X( I ) )
            QF00BA = SCALE/X( I+K ) - QF00BA
   10    CONTINUE
      ELSE
         SUM = X( K ) - ( QF00BA )/TEMP
      END IF
 8000 CONTINUE
      RETURN
      END
