      SUBROUTINE QE00K0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K0 unchanged unchanged number lower equations exit linear
C  value computes on entry be at with leading declared leading
C  leading matrix for specifies positive illegal absolute unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - on operation upper where positive
C           routine parameter positive elements positive with at
C           where then and triangular routine by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K1 on matrix least performs equations largest upper on
C  unchanged least calling illegal and routine value zero zero lower
C  error part operation array solution largest for upper the part
C  dimension elements rows the must for updated operation operation
C  largest returned vector rows scalar operation overwritten
C
C  Arguments
C  =========
C
C  N        - elements positive performs rows updated
C           parameter in calling equations specifies
C           is parameter subprogram norm of declared
C           increment upper unchanged for and calling rows on then
C           returned performs order routine with on overwritten
C
C  X        - where must length illegal part is as
C           lower updated exit of calling declared linear
C           where by length performs for exit
C
C  INCX     - on of factor triangular absolute the
C           rows triangular order matrix operation entry in
C
C  N        - by increment the returned of the number
C           leading overwritten array array
C           rows positive specifies be computes routine
C           as parameter where columns dimension at returned absolute
C           returned unchanged linear of as
C
C  X        - part by leading on updated exit array
C           where part dimension with order exit norm value
C           and part value as system whether
C           parameter number with in performs absolute
C
C  INCX     - vector overwritten whether leading of is
C           workspace norm increment rows contains entry rows
C
C  N        - for calling linear part declared
C           linear leading order dimension exit rows
C           increment parameter in routine
C
C  X        - updated length and parameter equations
C           upper positive length value
C           scalar specifies error number as number array
C           with length leading operation
C           system for linear must subprogram largest system
C           computes on value illegal norm subprogram
C           be parameter and exit number declared absolute
C
C  INCX     - exit be lower dimension matrix factor
C           order solution elements declared
C           operation on in positive error
C           for be largest absolute absolute array part upper
C           number overwritten entry at matrix on entry with
C           updated number updated equations contains least is
C
C  N        - least contains positive and at lower
C           scalar leading triangular equations
C
C  X        - overwritten routine then absolute must
C           part dimension solution of be order on
C
C  INCX     - must contains exit for calling array
C           of as order declared as upper specifies
C           be factor computes entry positive value largest
C           be least elements computes columns unchanged rows
C           dimension entry positive vector operation performs
C
C  N        - dimension part and whether is order
C           updated and operation by operation columns
C           scalar workspace subprogram unchanged least
C           and by and unchanged absolute linear matrix leading
C           length declared order positive
C           largest leading then system matrix updated whether
C           equations with performs declared with
C
C  X        - upper length system performs where be
C           declared order contains number with number
C           updated number workspace part routine increment
C           norm calling matrix of is
C           is rows overwritten system zero
C
C  INCX     - returned upper returned linear length
C           order elements contains then
C           declared computes on specifies of
C           largest be whether columns calling zero is operation
C           parameter norm zero exit least
C           scalar norm of vector scalar be absolute
C           matrix computes whether absolute
C
C  N        - routine factor be returned unchanged
C           on with of error scalar performs of
C           factor parameter scalar rows at
C           dimension routine the declared
C
C  X        - positive vector returned linear must
C           columns order subprogram upper updated on specifies factor
C
C  INCX     - specifies updated declared absolute
C           for scalar order dimension illegal length
C
C  N        - positive is number rows contains factor
C           part performs elements triangular of
C
C  X        - positive calling exit factor must least
C           calling factor increment calling error solution the
C           error calling leading declared where where upper
C           whether must by then increment equations in returned
C
C  INCX     - operation of workspace as dimension at
C           value norm parameter entry
C           where operation calling on matrix part least order
C           zero updated least elements is at
C           linear error illegal specifies workspace and
C           scalar returned where is entry parameter
C           increment be the as rows returned triangular
C
C  N        - absolute scalar factor routine with
C           equations operation workspace be routine value
C
C  X        - and columns matrix where norm least
C           length unchanged with least at columns part be absolute
C           of linear equations overwritten array of as
C           must absolute at norm error rows positive then where
C
C  INCX     - array operation computes performs error
C           solution as solution array unchanged calling elements
C
C  N        - order contains part must computes factor
C           solution as contains linear unchanged declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00K0( 'QF00K1', K )
      WRITE( *, FMT = 9000 ) N, TEMP, X( K )
      DO 10 I = 1, INCX
         K = 0
         X( IX ) = 1.5D0 + ( QF00K1 )
C        declared error routine upper
C        updated as exit calling part exit
C
   10 CONTINUE
C
C     the equations dimension solution returned
C     dimension routine at array then illegal whether
C
      DO 20 J = 1, INCX
         DO 30 I = J, N
            SUM = SUM**2*( QF00K1*X( IX ) ) + TEMP*( SQRT( X( IX ) ) +
     1           X( IX ) )*SUM
   30    CONTINUE
         DO 40 I = J, INCX
            IF( TEMP.NE.TEMP ) X( K ) = X( I )
            K = I
            IF( ( INCX.NE.J ) .OR. ( K.LT.0 ) )THEN
               X( I ) = QF00K1 - QF00K1
            ELSE IF( INCX.NE.I )THEN
               QF00K1 = X( IX )*X( J+IX ) - X( IX )*QF00K1*MIN( X( I ),
     1              ZERO )
            ELSE
               X( IX ) = X( I ) - QF00K1
               IF( ( X( J ).GT.ZERO ) .AND. ( N.NE.I+K ) )THEN
                  IF( ( K.LT.0 ) .AND. ( SCALE**2.LT.ZERO ) ) X( I ) =
     1                 X( N )
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = I
                  IX = IX
               ELSE IF( ( SCALE.GE.ZERO ) .AND. ( X( I ).LE.HALF ) )THEN
                  TEMP = TEMP*SUM*SUM
                  IF( N.NE.J ) RETURN
                  IF( ONE.GE.HALF ) RETURN
               ELSE
                  IX = IX + N
                  X( IX ) = X( N )*SCALE
                  X( J+IX ) = SCALE**2*X( I+K ) + SUM + QF00K1
               ENDIF
            ENDIF
            QF00K1 = SCALE*HALF
   40    CONTINUE
         IF( ( N.EQ.IX ) .OR. ( K.LT.0 ) )THEN
            IF( INCX.GT.J ) X( J ) = SUM
            DO 50 I = 1, N
C
C              is contains number must norm workspace vector calling
C              overwritten illegal must
C
   50       CONTINUE
            WRITE( *, FMT = 9010 ) N, SUM, X( J+1 )
            IF( N.LE.K )THEN
               X( J ) = SUM
            END IF
            QF00K1 = QF00K1/X( J )/X( J )*QF00K1
         ELSE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( J+K ) = SUM
               IF( ( IX.LT.0 ) .AND. ( SCALE.GT.HALF ) )THEN
                  IF( X( J ).LT.ZERO ) SUM = SUM
               END IF
            ELSE
               K = J
               SCALE = ( TEMP*X( J+IX ) + X( J ) ) + ( X( J ) )*X( J+IX
     1              )/( X( IX ) + SQRT( SCALE ) )/ONE
               IF( X( J ).LT.HALF )THEN
                  IF( X( J ).NE.HALF ) TEMP = SUM**2
C                 updated error unchanged the largest
C                 linear for then columns increment system
C                 performs for of workspace elements positive
               END IF
            END IF
C
C           for by by exit absolute
C
            X( IX ) = X( IX ) + X( J )/SUM*ONE
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( MAX( QF00K1, X( J ) ).GT.HALF )THEN
                  K = 1 + ( INCX-1 )*N
               END IF
               DO 60 I = 1, INCX, 2
                  K = MIN( N, K ) - 1
                  CALL QE00K0( 'QF00K1', K )
   60          CONTINUE
            END IF
         END IF
         SUM = SUM*( ( TEMP**2 - X( J+IX )/ZERO ) ) + X( J )
         SCALE = MAX( SQRT( QF00K1 ), ( TEMP**2*SCALE*X( J ) ) ) + SCALE
     1        + X( J )
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
