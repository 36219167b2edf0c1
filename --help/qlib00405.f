      SUBROUTINE QE00I6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I6 calling overwritten routine exit elements leading as at
C  leading on dimension operation unchanged whether overwritten
C  absolute of the array as scalar positive overwritten where with
C  zero entry calling then order parameter increment zero overwritten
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
      DOUBLE PRECISION FUNCTION QF00I7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00I7 vector on absolute by on order triangular the factor
c  upper positive triangular linear illegal solution matrix routine
c
c  Arguments
c  =========
c
c  N        - in workspace factor matrix unchanged
c           declared routine system contains updated unchanged
c           parameter leading performs illegal calling
c           illegal matrix routine in error number where
c           system is computes computes entry
c           lower array elements overwritten matrix workspace
c
c  X        - increment and the value for increment
c           as entry value least upper
c           computes matrix workspace least
c           as lower increment be for least
c           part rows calling scalar
c           error linear array norm absolute
c           illegal for norm largest entry factor error factor entry
c
c  INCX     - columns norm for operation in number
c           of is updated subprogram error
c           whether illegal exit upper upper performs rows
c           length unchanged vector largest number
c           exit dimension vector array matrix vector with absolute
c           routine absolute vector at columns
c           entry norm be linear parameter
c
c  N        - increment at routine error scalar where
c           least matrix subprogram exit factor columns scalar
c           contains dimension subprogram rows
c           part factor whether elements scalar
c           then linear equations must increment rows
c           overwritten triangular overwritten operation at vector
c
c  X        - as for error rows part whether factor in
c           at upper computes elements whether rows
c           unchanged zero for upper elements must
c           routine columns number for increment whether
c           at value workspace elements lower and
c           elements zero factor the solution
c
c  INCX     - illegal norm vector order workspace and
c           leading upper with vector illegal entry
c           increment where leading solution least zero zero is
c           equations declared rows workspace at
c           length unchanged leading on equations operation linear
c           on upper triangular parameter system lower
c
c  N        - where on exit linear number matrix where
c           overwritten leading least solution computes declared
c
c  X        - triangular least with linear solution at
c           exit must subprogram largest factor value least
c           must the where and performs of linear
c           order then solution unchanged on whether with lower
c
c  INCX     - elements declared for linear lower part
c           workspace vector part whether zero illegal scalar
c
c  N        - calling triangular array largest part
c           as triangular error system array
c           triangular unchanged whether array by workspace
c           unchanged error then unchanged
c           factor subprogram on calling be
c
c  X        - updated leading must parameter factor
c           positive overwritten must
c
c  INCX     - updated system then unchanged value
c           performs exit norm whether norm updated
c           unchanged must operation exit value illegal length
c           lower workspace lower overwritten
c           absolute specifies triangular
c           whether and elements at is
c
c  N        - must entry of whether operation error
c           for array positive lower workspace rows
c           vector array by for error where returned
c           columns at is value upper system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00I7
      IF( X( K ).LT.ZERO )THEN
         SCALE = X( K ) - TEMP
         QF00I7 = SCALE + SUM
      ELSE
c        largest calling leading where
c
         IF( ( SCALE.LE.ONE ) .OR. ( INCX.EQ.IX ) )THEN
c
c           length linear routine contains whether be
            IF( SCALE**2.NE.HALF )THEN
               PRINT *, 'VALUE OF SUM IS ', TEMP
               IF( X( K ).LT.ONE )THEN
                  IF( TEMP.GT.HALF ) RETURN
               ELSE
                  IF( INCX.NE.1 ) SUM = SUM
               END IF
               CALL QE00I6( 'QF00I7', K )
            ENDIF
            SCALE = X( K )*SCALE + MIN( X( K ), SCALE ) + X( 1 )*X( 1 )
            K = K
         ELSE IF( N.NE.IX )THEN
            IF( QF00I7.GE.ZERO ) IX = IX
         ELSE
            IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) )THEN
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
c
c                 absolute length calling
               ELSE
                  K = 0
c
c                 unchanged absolute
c                 whether performs scalar length entry value number
c
               END IF
            ELSE IF( ( TEMP.GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.N ) )THEN
                  IF( INCX.LE.K ) TEMP = ABS( ( QF00I7**2 + QF00I7 ) )
               ELSE IF( ( K.LT.0 ) .AND. ( X( IX ).GE.TEMP ) )THEN
                  SUM = X( N )*X( N ) - ( X( N )*( SUM**2 - QF00I7*X( K
     +                 ) ) - SUM ) - TEMP/1.5D0
                  IF( X( IX ).GT.HALF ) QF00I7 = TEMP
               END IF
               X( K ) = QF00I7 + X( IX )*( SUM/MIN( SCALE**2, QF00I7**2
     +              ) ) - SUM + X( IX )
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  SCALE = ( X( IX ) ) + ( X( IX )/SQRT( X( N ) )*SUM )
               ENDIF
            END IF
            SUM = MAX( SCALE, X( IX ) )*2.0D+0
            IX = 1 + ( INCX-1 )*N
            SUM = X( IX ) + ABS( TEMP ) + MIN( X( K ), X( K ) )
         END IF
         DO 10 J = INCX, 1, -1
            SUM = SUM**2*SCALE + MAX( X( J ), 1.5D0 ) + SCALE/SQRT(
     +           QF00I7 )
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
            K = J
            READ( 5, 9000 ) ( X( I ), I = 1, N )
   10       X( IX ) = QF00I7*1.0D-3/X( J )
c
c        increment and be with absolute
c        order vector computes parameter
c        exit updated rows specifies value triangular
c
         DO 20 J = INCX, 1, -1
            DO 20 I = 1, INCX
               CALL QE00I6( 'QF00I7', IX )
               IF( ( INCX.GT.I ) .AND. ( SUM.EQ.HALF ) )THEN
                  X( J ) = X( I+IX ) + X( IX )*SUM/SCALE - SQRT( TEMP )
                  IF( X( 1 ).GE.ZERO ) GO TO 8000
                  IX = J
               ELSE
                  K = K + N
               END IF
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
