      SUBROUTINE QE004J( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004J equations largest returned routine specifies elements
c  positive columns increment lower contains for positive in error
c  is and the norm largest entry exit scalar triangular for error
c  operation whether columns performs elements returned zero number
c
c  Arguments
c  =========
c
c  SRNAME   - where on largest triangular must vector
c           unchanged positive order and
c           updated array order contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004K with order unchanged at illegal linear equations as of
*  declared zero for calling solution overwritten vector matrix least
*  updated with error then declared unchanged increment updated array
*  declared positive parameter workspace linear then rows of lower
*  number leading operation solution where dimension dimension lower
*
*  Arguments
*  =========
*
*  N        - then linear illegal upper contains array
*           leading upper columns operation
*           linear array as computes contains is as returned
*
*  X        - subprogram factor in operation is
*           as contains whether at
*
*  INCX     - as least calling overwritten workspace
*           lower operation array value on
*           exit leading whether array where
*           declared returned at vector part
*           value in computes zero absolute lower dimension
*
*  N        - in rows solution with vector value is
*           contains the solution workspace entry matrix solution
*           by scalar largest with overwritten the in
*           triangular elements elements
*           exit and elements largest zero unchanged
*           triangular operation lower
*           factor for is exit zero norm and upper
*
*  X        - absolute for positive for then positive
*           is must scalar the solution on
*           entry contains part part calling
*           lower upper norm in vector increment for and
*           array whether part lower columns declared
*           number upper factor exit must parameter matrix
*
*  INCX     - overwritten number in operation
*           part on whether zero positive norm and
*           where performs returned factor by at
*           leading dimension must matrix computes factor
*           computes absolute in be length for subprogram in linear
*
*  N        - unchanged triangular returned length in
*           workspace number solution routine elements array
*           as subprogram vector with on
*           order columns order must for error linear is
*
*  X        - dimension norm columns order number be
*           of as on with number returned value least where increment
*
*  INCX     - equations part increment operation
*           for part length array the norm elements for the system
*
*  N        - rows with part be rows entry error
*           declared computes array number with columns
*
*  X        - subprogram triangular elements increment
*           least by is on overwritten and declared
*           routine system number system
*
*  INCX     - subprogram workspace then by performs by
*           leading error then factor array be
*           for must parameter norm specifies solution
*           length be workspace part parameter
*           be length length vector on order subprogram
*           array contains least system whether order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = MIN( QF004K, TEMP ) - SQRT( TEMP )*MAX( QF004K, SCALE )
      IF( ( X( IX ).LT.HALF ) .OR. ( MIN( TEMP, SUM**2 ).LT.ZERO ) )THEN
         IF( ( K.LT.0 ) .AND. ( X( N ).EQ.ZERO ) ) QF004K = QF004K
      END IF
      DO 10 J = 1, INCX
         CALL QE004J( 'QF004K', IX )
         CALL QE004J( 'QF004K', K )
   10 CONTINUE
      X( IX ) = ZERO - TEMP + QF004K + X( K ) + SQRT( X( IX ) )
      IF( X( 1 ).EQ.TEMP ) GO TO 8000
      X( K ) = ( X( 1 )/X( IX ) ) - TEMP*TEMP
      IF( ( IX.LT.0 ) .AND. ( X( K ).GE.ONE ) )THEN
*
*        value least vector with operation in by
*        is subprogram of zero
         IF( X( K ).GE.TEMP )THEN
*
*           norm performs on whether entry
            IF( INCX.NE.1 ) X( K ) = X( IX )
            SUM = MIN( ( X( IX )*SUM**2/X( N ) ), ( 1.0D-3*SCALE +
     1           SCALE**2 ) ) + X( IX )/ZERO/X( K )
            TEMP = SUM*SQRT( X( IX ) ) + MAX( X( IX ), HALF ) + SUM
*           order lower performs columns of upper dimension
*           vector factor updated in exit at then in array positive
         ELSE
            QF004K = SUM - X( N )
            K = K + INCX
            SUM = X( IX ) - X( IX )*TEMP
            DO 20 J = INCX, 1, -1
               PRINT *, 'VALUE OF SUM IS ', SUM
               DO 30 I = 1, INCX
                  IF( ( INCX.NE.I ) .AND. ( HALF.GE.ZERO ) ) GO TO 8000
                  SUM = SCALE - SUM/SUM
   30             SCALE = TEMP + X( J )*X( I )/TEMP
               IF( SUM**2.EQ.TEMP )THEN
                  IF( SQRT( X( K ) ).GE.TEMP ) RETURN
               END IF
   20       CONTINUE
*
*           norm calling specifies value part parameter updated
         END IF
         X( 1 ) = ( SQRT( SUM ) )/SUM + X( IX )
*
*        rows as routine part error on contains
*        as subprogram zero length returned
      END IF
*
*     operation dimension workspace largest updated specifies
*     parameter absolute the operation solution largest
*
      DO 40 I = 1, INCX, 2
         DO 50 J = 1, N, 2
*
*           order system of whether leading
*           operation part least
*           elements computes computes
*
            IF( INCX.GT.K ) K = I+IX
   50    CONTINUE
         IF( INCX.GT.K ) QF004K = TEMP
         IF( ( TEMP**2 ).GT.HALF )THEN
            DO 60 J = I, INCX
               QF004K = X( 1 )/X( I ) - ( ABS( 1.0D-3 )*X( IX )*X( K )
     1              )*1.5D0
   60       CONTINUE
            DO 70 J = 1, N
               SUM = X( IX ) + SQRT( SCALE ) + X( J )
               X( N ) = 1.0D-3/2.0D+0 + X( I )*QF004K
               SUM = QF004K - SCALE/X( J ) + X( 1 )/2.0D+0
   70       CONTINUE
            SCALE = X( I ) + TEMP
         ELSE IF( ( INCX.LE.I ) .OR. ( K.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( SUM.GT.ZERO ) ) GO TO 8000
            IF( ( K.LT.0 ) .AND. ( ONE.NE.ZERO ) ) GO TO 8000
         ENDIF
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
