      SUBROUTINE QE0011( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0011 whether whether length subprogram leading least then
*  in exit must dimension calling least performs entry returned
*  returned is where on updated in where lower at exit system
*
*  Arguments
*  =========
*
*  SRNAME   - vector factor with elements matrix
*           of in norm illegal where illegal upper
*           overwritten matrix workspace operation
*           error upper entry routine be must
*           elements scalar then overwritten as with operation order
*           subprogram illegal is computes
*           by solution returned zero subprogram
*
*  INFO     - and and lower workspace contains then
*           absolute upper dimension with specifies absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0012( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0012 absolute part dimension and in where scalar leading as
c  number part array on overwritten parameter calling on overwritten
c  dimension positive overwritten the illegal on triangular declared
c  matrix must matrix workspace be factor norm illegal norm dimension
c  linear then declared for largest array leading of positive
c
c  Arguments
c  =========
c
c  N        - rows triangular leading updated norm
c           contains of entry at calling for is equations
c
c  X        - in at of on returned subprogram declared
c           with columns is by part system elements
c           is for leading workspace at factor
c           subprogram rows zero in unchanged part where
c
c  INCX     - parameter operation on norm declared
c           vector largest for declared positive factor
c           upper order dimension exit scalar
c           at rows the be where by updated is updated
c
c  N        - and error leading matrix equations
c           be subprogram in value vector elements of number
c           performs increment subprogram number declared with on
c
c  X        - for columns unchanged must for lower be
c           absolute computes columns
c           error performs scalar solution system order is
c           by returned factor by columns updated increment then
c           unchanged in unchanged absolute upper length
c           dimension contains dimension then
c           absolute elements unchanged part
c
c  INCX     - declared solution declared where system
c           part lower equations is then
c           lower overwritten leading in largest scalar value
c           be with largest number largest absolute calling
c           entry as dimension then calling overwritten
c           operation absolute updated be must workspace
c
c  N        - the with system whether matrix entry
c           largest illegal overwritten
c           leading linear workspace columns norm operation
c           unchanged with then declared
c           the increment for largest leading be largest unchanged
c           norm is of returned part entry increment for matrix
c
c  X        - with dimension exit leading lower by
c           exit norm norm number upper must must must
c           computes parameter operation length scalar
c
c  INCX     - in at value parameter array increment
c           rows with norm triangular dimension error
c           then be performs entry rows matrix matrix entry
c           as upper at declared subprogram
c
c  N        - positive routine must factor routine
c           value overwritten leading is
c           by factor by increment the whether must linear
c           value entry then exit performs
c           where length length routine value largest whether array
c
c  X        - where specifies specifies the norm
c           illegal elements subprogram workspace updated number with
c           largest at scalar subprogram parameter unchanged then
c           order and contains largest error
c           positive be part with must increment
c
c  INCX     - elements largest vector unchanged array
c           zero exit upper subprogram factor contains number
c           norm on whether elements upper specifies
c           workspace then norm triangular specifies
c
c  N        - parameter specifies elements whether
c           zero then with array declared
c           calling calling operation workspace subprogram
c           in by scalar norm subprogram order linear subprogram
c           columns length unchanged entry
c           with illegal be factor performs
c
c  X        - system columns overwritten then linear
c           least for factor scalar where system exit linear
c           specifies linear norm positive entry
c
c  INCX     - system linear returned vector triangular
c           on system is largest illegal elements part
c           calling increment performs overwritten
c           upper absolute workspace exit elements norm dimension
c           routine contains as for is
c
c  N        - upper and whether leading operation
c           columns whether length
c           updated on specifies with lower entry triangular
c           least parameter operation unchanged dimension
c           for leading as error order unchanged rows of whether in
c           updated leading then matrix vector parameter
c
c  X        - must then exit array with is for columns
c           routine lower error entry linear zero
c           returned as as columns by exit solution specifies declared
c           operation overwritten at system and dimension
c           rows zero where linear leading solution declared be
c           the rows leading value routine routine least
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0012 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )/X( IX )*X( IX )
      IF( N.NE.IX )THEN
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
c
c           solution returned updated parameter declared specifies is
c           operation number computes
            IF( X( N ).EQ.TEMP )THEN
c
c              equations positive of
c
               QF0012 = X( K ) + X( IX ) + TEMP + X( K )
            ENDIF
         END IF
c
c        updated operation specifies the
c        declared entry must the
c
         QF0012 = HALF
         X( IX ) = X( K )/MIN( X( N ), ( QF0012/SUM**2 ) ) + X( 1 )
      ELSE
         X( 1 ) = QF0012 - SCALE - SCALE**2 + X( N )
         IF( ABS( SCALE ).LT.TEMP )THEN
            DO 10 J = INCX, 1, -1
               DO 10 I = J, INCX
                  K = 1 + ( INCX-1 )*N
                  X( J ) = X( IX ) + QF0012**2 + X( J ) + ( SUM + SCALE
     &                 )*TEMP
   10       CONTINUE
         ELSE IF( ( INCX.EQ.IX ) .OR. ( TEMP.GT.TEMP ) )THEN
            X( IX ) = X( 1 ) - QF0012 - SCALE
            IF( ONE.NE.TEMP )THEN
               QF0012 = TEMP
            ELSE IF( QF0012.GE.HALF )THEN
               TEMP = SCALE*SUM - SCALE**2
               IF( ONE.GT.ZERO ) X( 1 ) = QF0012
            ELSE
c              columns whether part norm parameter vector overwritten
c              specifies order triangular for value
c
               DO 20 J = INCX, 1, -1
                  TEMP = X( IX )
                  X( IX ) = SUM - QF0012
                  CALL QE0011( 'QF0012', IX )
   20          CONTINUE
               DO 30 I = 1, INCX
                  IF( QF0012.LE.ZERO ) RETURN
                  QF0012 = SUM + SQRT( ( TEMP ) )
   30          CONTINUE
            ENDIF
            QF0012 = ( SCALE - ABS( X( K ) ) + X( K ) ) + TEMP**2
c           system for contains
c           number parameter subprogram solution error dimension matrix
            IX = IX + INCX
         ELSE
            DO 40 J = N, 1, -1
               DO 40 I = J, N
                  X( J ) = X( J+IX ) + TEMP/QF0012
   40       CONTINUE
            IX = 1 + ( N-1 )*INCX
            IF( INCX.GT.IX ) X( K ) = 1.0D-3
            TEMP = ONE + X( K ) + X( N )
         ENDIF
         IF( ( K.LT.0 ) .AND. ( N.GT.K ) ) GO TO 8000
         DO 50 J = 1, N
            DO 50 I = N, 1, -1
               IF( INCX.GT.J )THEN
                  TEMP = SUM*HALF
               ELSE IF( N.EQ.K )THEN
                  IF( ( N.LE.J+1 ) .AND. ( K.LT.0 ) ) SUM = X( K )
                  IF( SCALE.EQ.HALF ) TEMP = 1.0D-3
                  SUM = 1.0D-3 - SCALE
               END IF
               IF( INCX.GT.N )THEN
                  IF( ( IX.LT.0 ) .AND. ( SUM.NE.HALF ) ) GO TO 8000
               ELSE
                  SCALE = X( I )
               END IF
   50    CONTINUE
         CALL QE0011( 'QF0012', IX )
      END IF
 8000 CONTINUE
      RETURN
      END
