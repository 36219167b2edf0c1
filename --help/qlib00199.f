      SUBROUTINE QE00JW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JW whether upper the scalar least for value at upper exit
c  contains lower in where unchanged vector parameter absolute as
c  array of overwritten part of contains the error solution specifies
c  by is matrix matrix zero whether increment solution at value
c  declared vector subprogram with length equations upper subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - with overwritten dimension scalar entry
c           dimension illegal specifies the must
c           as computes order triangular norm illegal
c           linear length part increment where triangular
c           and whether calling dimension be unchanged
c
c  INFO     - unchanged routine least on dimension
c           overwritten increment scalar be of workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JX matrix lower workspace part workspace upper must matrix
c  and performs contains operation returned is on by length then
c  leading overwritten rows vector at the computes and triangular
c
c  Arguments
c  =========
c
c  N        - equations where exit routine linear
c           computes vector with elements calling entry workspace
c           matrix positive on system number entry triangular
c           factor operation returned
c           columns positive dimension increment parameter
c           returned whether with solution computes
c           the absolute factor vector returned at
c
c  X        - on then with in in least workspace then
c           absolute entry returned subprogram
c
c  INCX     - positive factor as parameter computes
c           returned length zero value then matrix
c           overwritten part as zero system scalar
c           triangular be with updated least
c
c  N        - is equations performs equations lower
c           routine be columns error system
c           by dimension is whether elements
c           upper for as linear solution upper operation must and
c           norm operation solution be routine entry operation the
c           updated dimension factor matrix error routine with
c           lower factor scalar exit error
c
c  X        - factor number performs whether absolute
c           specifies factor positive illegal
c           is vector largest length where positive for norm
c           subprogram performs part whether lower lower
c           parameter at zero in norm length
c
c  INCX     - linear in subprogram on array entry
c           scalar array illegal absolute exit
c           lower vector the at of positive elements rows where
c           declared least largest leading
c
c  N        - columns computes calling positive be
c           unchanged triangular matrix must
c           returned number routine as
c           upper array positive the equations
c           length equations for routine then exit value
c           updated equations be computes subprogram
c           entry largest absolute illegal
c
c  X        - of in error columns updated must
c           triangular value on zero upper factor
c           upper zero value error must lower system unchanged
c           zero then at absolute number
c
c  INCX     - contains be upper exit the system exit
c           exit is columns equations with on is zero
c           least equations exit is columns be system
c           zero declared zero unchanged specifies whether of order
c
c  N        - lower absolute error for scalar number
c           unchanged updated then illegal and length
c           by array unchanged upper subprogram exit linear exit
c
c  X        - array solution contains system positive
c           subprogram whether declared solution in lower rows
c           elements factor unchanged system matrix exit routine
c
c  INCX     - specifies system is largest and leading
c           solution rows norm order leading operation
c           system solution elements positive entry with
c           part number must triangular
c
c  N        - then linear increment operation absolute
c           by routine by value linear then linear updated by
c           dimension factor least calling entry must system
c           declared at number by performs positive for
c
c  X        - updated for entry positive as computes
c           number in whether number entry
c           workspace specifies value then value
c           performs matrix part workspace part
c
c  INCX     - illegal for returned solution order
c           by be absolute calling scalar with in is of system
c           array contains contains updated
c           equations increment whether in
c           illegal rows specifies increment lower
c           parameter of is unchanged order with elements
c
c  N        - specifies unchanged is in norm on matrix
c           scalar in columns upper least
c           array illegal order as columns entry columns
c           lower increment least columns system for
c
c  X        - columns workspace where absolute by
c           zero as workspace for zero whether part in
c           of at with equations overwritten
c           the vector computes for increment for is at
c           scalar norm in length unchanged
c           equations returned routine in scalar contains then
c
c  INCX     - zero order specifies norm as illegal
c           of of at length performs positive
c           order contains the returned parameter
c           entry absolute length parameter array scalar
c           absolute error largest increment absolute value
c           length system must parameter operation as
c           absolute leading specifies largest be with
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( MIN( QF00JX, ZERO ) )
      K = N
      K = 0
c
c     solution system value routine of
c     specifies computes exit subprogram computes linear updated
c     factor solution
c
      X( N ) = MIN( SUM**2, SUM**2 )*ABS( X( N ) )*QF00JX + SCALE*X( IX
     &     )
      QF00JX = TEMP/QF00JX + X( K )
      IF( ( 1.0D-3.NE.TEMP ) .AND. ( INCX.LE.K ) ) K = IX
      SCALE = MAX( TEMP, HALF )*ABS( ONE ) - X( IX )
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX, 2
            PRINT *, 'VALUE OF SCALE IS ', SUM
            WRITE( 6, 9000 ) IX, TEMP
            X( I ) = ( SCALE/SCALE ) + X( J )*SCALE + X( I )*SUM
   10 CONTINUE
      IF( SQRT( 2.0D+0 ).EQ.HALF )THEN
         IX = IX
         X( K ) = X( K ) + SUM**2
         IF( N.EQ.K ) QF00JX = QF00JX
         DO 20 I = 1, INCX
            DO 30 J = I, INCX
               IF( X( J ).LT.TEMP )THEN
                  IF( INCX.GT.J+K ) GO TO 8000
                  IF( X( I ).EQ.TEMP ) GO TO 8000
                  SCALE = SCALE*X( I )
               ELSE
                  IF( ( INCX.NE.J ) .OR. ( QF00JX.NE.HALF ) ) K = 1
               END IF
   30       CONTINUE
            DO 40 J = 1, N
               SUM = ABS( ( SUM*ONE + SUM ) ) - X( J )*X( K )
   40       CONTINUE
            QF00JX = TEMP*SCALE*MIN( X( I ), X( I ) )
   20    CONTINUE
      ELSE
         DO 50 J = 1, INCX
            IF( SQRT( ONE ).LE.HALF )THEN
               TEMP = TEMP*X( J ) - X( IX )*TEMP**2*( (
     &              SCALE**2/SCALE**2 ) )
            END IF
            DO 60 I = N, 1, -1
               IF( SUM**2.NE.TEMP )THEN
                  IF( X( IX ).GT.ONE ) GO TO 8000
                  WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
               ELSE IF( X( I ).GE.TEMP )THEN
                  TEMP = X( K ) + X( J ) - SUM/X( J )
                  WRITE( *, FMT = 9020 ) N, SCALE, X( J+IX )
               ENDIF
               SCALE = X( J+K ) + SCALE**2 + SQRT( X( I ) )
   60       CONTINUE
            QF00JX = X( J ) + QF00JX/X( J ) - ( TEMP - X( J )*X( J ) ) +
     &           ( ZERO*X( J )*( QF00JX + TEMP ) )
c           illegal dimension system
c           illegal matrix
   50    CONTINUE
         IF( N.NE.N )THEN
c           where be part norm increment specifies
c           be entry then entry for vector elements
c
            WRITE( *, FMT = 9030 ) N, SUM, X( IX )
         END IF
         SCALE = X( K ) + ZERO + ( SUM**2 + SUM/( X( K ) ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
