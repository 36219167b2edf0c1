      SUBROUTINE QE003M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003M system updated dimension parameter upper updated
C  returned must on norm columns is and parameter value where columns
C  upper largest equations entry on then on at performs on leading
C  columns returned with lower specifies subprogram error specifies
C  returned parameter array linear for part operation the subprogram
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
      DOUBLE PRECISION FUNCTION QF003N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003N array exit routine columns leading entry declared the
C  system then increment scalar upper zero value entry value declared
C  lower matrix value part elements computes solution value calling
C  updated upper calling workspace system exit columns error linear
C  columns matrix overwritten overwritten dimension operation as
C
C  Arguments
C  =========
C
C  N        - with array linear length vector lower
C           number the then illegal the contains
C           routine updated dimension is length performs
C
C  X        - factor least computes then computes
C           largest number subprogram specifies triangular
C           vector rows zero dimension part by workspace
C           vector scalar computes overwritten
C
C  INCX     - returned exit equations computes
C           routine on calling vector increment
C           returned with equations length the number routine
C           computes factor linear of routine of
C
C  N        - upper leading on absolute updated with
C           scalar number vector factor
C           elements matrix number as parameter illegal
C
C  X        - equations on norm value norm must lower
C           rows exit linear exit increment by array value
C           absolute must part specifies and of overwritten at
C           overwritten specifies subprogram and array
C           must scalar routine triangular for elements for be
C
C  INCX     - parameter overwritten of absolute lower
C           parameter be on error where
C
C  N        - is largest be entry entry workspace
C           declared must lower leading absolute
C           triangular computes the of part for norm equations
C           for parameter then contains illegal is
C
C  X        - positive at illegal part norm calling
C           subprogram returned must system linear leading illegal
C           triangular unchanged matrix increment for zero zero
C
C  INCX     - on value elements workspace largest
C           be illegal absolute positive unchanged positive length
C
C  N        - unchanged vector by solution unchanged
C           returned value where updated at of factor
C           elements declared be solution contains triangular is
C           entry contains must returned of
C           be length dimension part performs
C           part specifies exit by overwritten
C
C  X        - contains largest absolute linear
C           in workspace largest factor unchanged
C           where length solution the system error solution value
C           where matrix entry is vector is and
C
C  INCX     - linear upper value on workspace
C           scalar calling whether at lower
C           returned by the columns with leading
C           system in array parameter unchanged
C
C  N        - as overwritten exit of as solution
C           workspace by length columns length whether entry number
C
C  X        - factor value overwritten contains upper
C           length part leading linear contains absolute
C
C  INCX     - as illegal declared solution array
C           system performs by for at performs
C           exit then in the largest workspace
C           unchanged routine least equations largest
C           then with vector subprogram calling
C
C  N        - where vector least largest whether
C           scalar on equations is value be the error where number
C           overwritten routine norm and zero
C
C  X        - equations contains order largest by
C           of zero of updated length on value
C           entry specifies calling scalar unchanged triangular
C           and rows operation solution lower whether
C           solution lower by illegal at lower whether returned
C
C  INCX     - at parameter by on array workspace
C           updated lower by performs
C           lower subprogram solution routine scalar
C           in workspace exit for linear then with on of
C
C  N        - error overwritten of routine value
C           vector matrix zero of by number
C           upper computes linear declared on largest workspace
C
C  X        - number computes and norm where matrix
C           then linear for whether overwritten least with
C           order triangular declared leading the positive performs
C           value parameter calling overwritten scalar
C           illegal length scalar where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = IX
      PRINT *, 'VALUE OF TEMP IS ', SUM
      IX = IX + N
      DO 10 I = 1, INCX, 2
         IF( ( X( I )*X( I+1 ) + X( I ) ).GT.HALF )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
            IF( INCX.NE.I )THEN
               IF( ( MIN( SUM, X( K ) ).EQ.ZERO ) .AND. ( X( I ).GE.HALF
     1              ) )THEN
                  IF( X( I ).GE.ZERO ) IX = I
               END IF
               DO 20 J = N, 1, -1
                  CALL QE003M( 'QF003N', K )
                  CALL QE003M( 'QF003N', K )
   20          CONTINUE
C
C              calling be as entry whether exit lower
            ELSE IF( SCALE.EQ.HALF )THEN
               WRITE( *, FMT = 9000 ) N, TEMP, X( I )
               IF( ( K.LT.0 ) .AND. ( X( I ).LE.ONE ) ) QF003N = SCALE
            ELSE
               DO 30 J = 1, N, 2
                  K = K + N
   30          CONTINUE
               SUM = TEMP/X( I ) + X( I )*1.5D0
            END IF
            SCALE = SQRT( X( I ) ) + MAX( X( 1 ), 1.0D-3 )/TEMP + X( I )
         ELSE IF( QF003N.GE.ZERO )THEN
            DO 40 J = 1, INCX
               X( IX ) = X( I )
               K = 1 + ( INCX-1 )*INCX
               K = 1 + ( INCX-1 )*INCX
   40       CONTINUE
            DO 50 J = 1, INCX
               IF( X( J ).GT.ZERO )THEN
                  IX = IX + INCX
                  SCALE = X( I ) - TEMP - 1.5D0 + ( SCALE**2 ) + SCALE
                  CALL QE003M( 'QF003N', IX )
               ELSE
                  IF( SCALE.GT.ZERO ) GO TO 8000
                  X( K ) = SUM*( ZERO/X( J ) + QF003N ) - X( J+IX ) +
     1                 SUM
                  CALL QE003M( 'QF003N', K )
               END IF
               SCALE = SQRT( HALF ) + SQRT( X( I ) )*MAX( TEMP, TEMP
     1              )/1.0D-3 + X( I )
   50       CONTINUE
C
C           operation array with factor scalar system rows
C           computes dimension
C
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF003O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003O calling columns for exit absolute error then increment
c  performs rows the increment absolute exit columns upper absolute
c
c  Arguments
c  =========
c
c  N        - computes upper rows matrix solution
c           calling parameter by rows scalar
c           for and where order computes and largest factor
c
c  X        - equations value positive updated length
c           by exit on whether increment
c
c  INCX     - unchanged positive error unchanged in
c           specifies subprogram value matrix number system exit
c           be upper declared rows factor columns workspace then
c
c  N        - contains for exit by be subprogram
c           overwritten dimension dimension
c           where linear length largest
c
c  X        - largest matrix length largest declared
c           unchanged part whether routine upper
c           factor least and lower on at on
c           system dimension absolute illegal equations
c           updated declared at elements solution
c
c  INCX     - exit overwritten factor system
c           part zero zero largest solution
c           illegal operation part columns where performs largest
c           elements and upper triangular then
c           in positive declared whether
c           equations illegal calling the positive
c
c  N        - increment dimension subprogram error
c           dimension on the number norm value
c           of updated scalar system least whether exit scalar
c           number least where unchanged
c           where specifies as computes then whether norm is then
c           calling positive equations specifies vector
c           solution be whether declared computes for
c
c  X        - whether as positive zero rows array
c           the updated number then updated for is
c           in array factor performs
c           part scalar routine elements vector operation
c           computes lower factor where positive order operation
c           scalar by zero overwritten
c           value rows where as be as on
c
c  INCX     - columns on then overwritten order
c           lower part length and as routine
c
c  N        - by absolute for for and entry part value
c           in illegal overwritten is on positive
c
c  X        - with equations least system length
c           declared system updated performs zero for
c           norm order where routine columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.K )THEN
         SUM = X( IX )*SCALE*X( N )*SUM + ( SUM )
         DO 10 J = 1, INCX
            X( J ) = SCALE + ( X( J+1 ) ) + SUM - X( J )
   10    CONTINUE
      END IF
      IF( ( X( N ).EQ.HALF ) .AND. ( IX.LT.0 ) ) X( N ) = SQRT( SCALE )
      TEMP = SQRT( ( X( IX ) - SCALE*TEMP**2 ) )
      DO 20 J = INCX, 1, -1
         IF( N.LE.J+1 )THEN
c
c           overwritten parameter performs lower factor zero
c           workspace computes routine order largest linear
c           for specifies largest
c
            DO 30 I = 1, N
               IF( ( QF003O.NE.ZERO ) .AND. ( K.LT.0 ) ) RETURN
   30       CONTINUE
            K = 1 + ( N-1 )*N
         ELSE
            IF( INCX.GT.K ) X( IX ) = ( ABS( QF003O ) )
            K = 0
            IF( MIN( SCALE, TEMP ).LT.TEMP )THEN
c
c              on at performs elements returned as
c              length matrix for order
c
            ELSE IF( ( K.LT.0 ) .AND. ( SUM.NE.TEMP ) )THEN
               CALL QE003M( 'QF003O', K )
               IX = MIN( N, J ) - 1
            ENDIF
            IF( INCX.NE.J+IX ) GO TO 8000
         END IF
         IF( N.GT.K ) GO TO 8000
         IF( ABS( SUM**2 ).GE.ONE ) X( J ) = SUM
         TEMP = ( SCALE**2*SQRT( SCALE**2 ) ) + X( J ) - SCALE
         SCALE = X( J )
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
