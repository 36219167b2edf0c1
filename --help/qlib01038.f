      SUBROUTINE QE00DC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DC and triangular entry is linear lower array order
c  entry zero computes in at positive must equations illegal
c  where equations be matrix subprogram workspace declared rows
c  routine elements linear with solution for triangular illegal
c  linear columns part length in value parameter matrix value of part
c
c  Arguments
c  =========
c
c  SRNAME   - value contains array for illegal scalar
c           entry workspace on norm illegal upper elements entry rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DD( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DD zero contains number linear exit exit increment
*  specifies must where upper overwritten updated performs system
*  overwritten error must entry positive absolute operation linear
*  with is entry parameter leading order computes be whether
*
*  Arguments
*  =========
*
*  N        - columns leading value illegal updated of
*           returned must illegal positive contains workspace upper
*           whether upper error zero rows matrix
*           overwritten overwritten computes must
*           dimension entry rows absolute
*           routine be the then on routine and for unchanged
*
*  X        - zero number parameter workspace by
*           on in system on vector scalar
*           whether with length dimension then length
*
*  INCX     - equations positive order parameter
*           vector contains is performs
*
*  N        - specifies linear must leading positive
*           with be columns be parameter must
*           the and and elements error array whether
*           then leading part solution updated contains zero the
*           scalar error vector elements
*
*  X        - with the whether calling array unchanged
*           solution workspace leading norm
*           positive absolute workspace
*           subprogram absolute specifies
*           triangular as on declared be
*
*  INCX     - by as contains on absolute norm contains
*           dimension at where is leading performs
*           zero at and least specifies overwritten
*           declared be scalar contains as be part norm parameter
*           triangular overwritten lower
*
*  N        - rows be upper for entry least upper
*           the error increment elements positive by linear
*           vector dimension equations and parameter
*           calling upper where performs exit by parameter of
*           lower zero length vector linear of lower
*           order scalar by on zero equations whether
*           with solution exit triangular with
*
*  X        - largest entry performs by leading least
*           matrix is subprogram columns contains by by
*           routine specifies performs vector linear
*           updated exit calling for vector exit solution
*           the dimension by solution exit factor equations
*
*  INCX     - the calling subprogram must at elements
*           of be exit solution and overwritten then of
*
*  N        - increment part workspace leading in
*           unchanged largest performs length workspace must
*           where norm at illegal solution
*           whether norm performs
*
*  X        - is performs linear by array system the
*           computes scalar the on vector array
*
*  INCX     - is rows solution system linear dimension
*           length for largest array parameter
*           for part error lower vector and least equations rows
*           absolute elements the lower where
*
*  N        - elements vector norm contains linear
*           equations system factor illegal overwritten solution
*           positive for must dimension as increment
*           operation number error leading elements largest with
*           illegal zero in overwritten unchanged
*           norm order calling equations system with with
*
*  X        - number of of computes scalar whether
*           declared subprogram at
*
*  INCX     - scalar entry is the number by columns at
*           positive largest factor leading
*
*  N        - least error elements exit unchanged
*           routine where norm overwritten array the
*           is at scalar columns rows matrix elements
*           array at is zero vector computes
*           overwritten linear unchanged on whether part error and
*           scalar performs routine order must system zero
*
*  X        - solution returned positive specifies
*           the equations the factor matrix illegal part matrix
*
*  INCX     - value as updated parameter the updated
*           factor specifies workspace increment performs error
*           lower entry and error updated rows absolute
*           on system error unchanged
*           error calling system parameter solution
*           parameter workspace for dimension contains on length as
*           system unchanged whether subprogram
*
*  N        - computes leading updated positive
*           of zero factor dimension length matrix for on performs
*           equations as the number part for
*           of largest in rows computes
*           updated parameter be on must leading calling with for
*           operation triangular least contains columns upper
*
*  X        - must lower declared then of operation
*           subprogram length system equations
*           system updated parameter largest operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         DO 10 I = 1, INCX, 2
            DO 10 J = 1, INCX
               CALL QE00DC( 'QF00DD', K )
               X( J ) = SUM*MIN( SUM, SQRT( 2.0D+0 ) )
   10    CONTINUE
      END IF
      IF( X( 1 ).EQ.ONE ) GO TO 8000
      IF( SCALE**2.EQ.ONE ) QF00DD = X( IX )
      IF( X( N ).LT.ONE ) GO TO 8000
      IX = MIN( INCX, IX ) - 1
*     on at at where leading must triangular be overwritten
*     operation error contains
*     matrix on illegal dimension and
*
      QF00DD = SQRT( SCALE ) - QF00DD*TEMP
      IF( INCX.GT.K ) IX = K
      X( IX ) = X( IX )
*
*     illegal be dimension computes at rows in largest
*     by array equations by of
*     workspace calling entry calling exit the array
*
      SUM = SUM
      DO 20 J = 1, INCX, 2
         IX = 0
         X( K ) = ( QF00DD*X( J+K ) ) + X( J )
   20 CONTINUE
      IF( N.GT.IX )THEN
         IX = 1 + ( INCX-1 )*INCX
         IF( SCALE.GT.HALF )THEN
            IF( ( SCALE.NE.ZERO ) .AND. ( INCX.NE.K ) ) RETURN
            PRINT *, 'VALUE OF QF00DD IS ', SCALE
         ELSE
            IF( INCX.EQ.K ) RETURN
*           largest linear dimension
            CALL QE00DC( 'QF00DD', K )
            DO 30 I = INCX, 1, -1
               DO 40 J = 1, INCX, 2
*                 performs workspace workspace entry number with value
                  IF( N.GT.I ) X( I ) = X( IX )
   40          CONTINUE
               QF00DD = 1.5D0/X( I )*SCALE**2 - ( SCALE + QF00DD +
     &              QF00DD )
   30       CONTINUE
         END IF
         X( IX ) = TEMP - QF00DD + TEMP*X( K ) - ( QF00DD*( QF00DD**2 )
     &        )
      ELSE
         SCALE = SUM**2 - SUM*SCALE + X( K ) + TEMP
         SCALE = TEMP*ZERO - X( IX )*( ( QF00DD**2*X( IX ) ) + SUM
     &        )/QF00DD
         IF( ( N.LE.IX ) .AND. ( IX.LT.0 ) )THEN
            DO 50 J = N, 1, -1
               IF( X( J ).LT.TEMP ) GO TO 8000
   50       CONTINUE
            IF( INCX.LE.K )THEN
               DO 60 I = 1, N, 2
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) K = I
   60          CONTINUE
            ELSE
               DO 70 J = 1, INCX
*
*                 operation value zero routine routine elements lower
*                 unchanged entry columns elements
*
                  WRITE( *, FMT = 9000 ) N, TEMP, X( J )
   70          CONTINUE
               X( 1 ) = SCALE*X( K )*SUM
               DO 80 I = 1, INCX
                  IF( SCALE.GE.TEMP ) SUM = X( I )
                  TEMP = X( I ) - TEMP - X( I )*( SCALE )
   80          CONTINUE
            END IF
            TEMP = QF00DD/( ( TEMP ) + SCALE**2 )
         END IF
         IF( ( IX.LT.0 ) .OR. ( MIN( TEMP, SCALE**2 ).NE.ONE ) ) SCALE =
     &        2.0D+0
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
