      SUBROUTINE QE005X( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005X subprogram dimension contains value part entry declared
*  returned operation factor matrix upper triangular length positive
*  dimension performs with returned then whether absolute equations
*  solution updated performs unchanged whether be the columns
*  leading value workspace solution elements where columns error
*
*  Arguments
*  =========
*
*  SRNAME   - as is length contains upper is
*           solution norm length whether contains whether for
*           in returned on system of contains
*           factor updated with length as positive then in
*           dimension part matrix illegal
*
*  INFO     - triangular operation workspace by
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005Y( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005Y system vector triangular increment be at the whether
c  vector specifies norm largest solution returned routine workspace
c  equations overwritten at matrix number number declared whether
c  vector for norm exit must least must columns vector positive
c
c  Arguments
c  =========
c
c  N        - elements system zero in with then
c           as be leading part parameter updated value
c           at contains array array positive order then declared
c           declared norm largest by least declared as
c           be performs part where error matrix for where factor
c           leading at triangular value length scalar
c           equations part at and upper
c
c  X        - linear returned part dimension routine
c           triangular columns declared contains system vector is
c
c  INCX     - with parameter least returned whether
c           computes error by equations solution matrix
c           entry leading dimension least increment absolute
c           elements solution of the number on must vector linear
c           part linear number solution subprogram
c           contains increment order largest
c
c  N        - and on entry upper for calling operation
c           equations then vector the factor least
c           elements upper contains by as
c
c  X        - dimension triangular absolute updated
c           positive zero factor length dimension lower lower
c           columns unchanged length be number order
c
c  INCX     - subprogram exit performs order number
c           by solution computes in lower then calling performs
c           whether overwritten linear least overwritten
c           as whether lower parameter elements
c           by matrix at equations routine scalar in then
c
c  N        - columns exit leading array illegal part
c           unchanged absolute elements specifies parameter array
c           whether lower positive returned part where vector as
c           performs least parameter zero elements contains
c           operation calling value solution zero
c           must leading in as at dimension exit then linear
c           for system vector in vector part entry
c
c  X        - declared be must linear updated be
c           parameter entry returned of value
c           vector returned performs solution number
c
c  INCX     - is returned error error workspace
c           matrix at equations specifies number
c
c  N        - where routine and equations on then rows
c           elements by entry whether linear as overwritten
c
c  X        - returned zero triangular entry error
c           at by array and on order
c           system and subprogram calling system must length
c           returned subprogram rows length
c           unchanged upper exit by then by absolute
c
c  INCX     - on and subprogram operation solution
c           is for unchanged entry of zero by
c           in system unchanged elements of largest
c           norm part computes upper length scalar updated elements on
c           is be zero columns operation illegal leading parameter
c           at on the matrix part operation error
c           solution exit declared in performs vector is least of
c
c  N        - zero unchanged matrix of updated vector
c           columns updated workspace rows on
c           must largest calling with length scalar then
c           as norm vector array returned vector with
c           factor equations columns computes exit at
c
c  X        - absolute positive returned returned the
c           dimension system exit equations
c           performs as lower exit for
c           absolute as matrix unchanged as
c           number of where rows leading error columns
c
c  INCX     - order returned exit operation must with
c           value is as for solution zero on the factor
c           leading order order exit positive specifies
c           rows rows zero calling operation unchanged largest
c           computes and length rows then exit of unchanged least
c           unchanged as and largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ( X( IX ) ) - X( K )/X( K )/X( IX )*HALF
      DO 10 J = N, 1, -1
         X( J+IX ) = 2.0D+0
         IF( 1.0D-3.NE.TEMP ) X( J ) = SUM
         X( J ) = X( J )
   10 CONTINUE
      IF( MIN( X( N ), SCALE**2 ).EQ.ONE )THEN
         CALL QE005X( 'QF005Y', IX )
         WRITE( *, FMT = 9000 ) INCX, SUM, X( 1 )
         SCALE = HALF/2.0D+0 + HALF
         SCALE = ZERO + ZERO
      ELSE IF( X( IX ).GE.HALF )THEN
         IF( ( X( IX ).GE.HALF ) .AND. ( X( IX ).EQ.ONE ) ) RETURN
         WRITE( 6, 9010 ) IX, QF005Y
         DO 20 J = N, 1, -1
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            SUM = X( J ) - ( ( X( J )*X( J ) ) + ABS( 1.0D-3 ) ) +
     $           TEMP/( X( J ) - SCALE + X( J+IX ) )
            DO 30 I = 1, INCX, 2
               IX = J+IX
               X( 1 ) = TEMP + SUM - 1.0D-3*X( J+K ) - TEMP
   30       CONTINUE
            QF005Y = ( SUM + ( TEMP**2 ) ) + X( J )
            SUM = TEMP
   20    CONTINUE
         IF( N.NE.IX )THEN
            DO 40 I = N, 1, -1
               IF( ( K.LT.0 ) .OR. ( ( QF005Y ).EQ.TEMP ) ) TEMP = X(
     $              I+IX )
   40       CONTINUE
         END IF
         K = 1 + ( INCX-1 )*N
      ELSE
         QF005Y = TEMP
         DO 50 J = 1, N
            DO 50 I = 1, INCX
               QF005Y = SUM
               X( IX ) = SCALE*SCALE
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = TEMP
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
