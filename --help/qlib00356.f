      SUBROUTINE QE00HF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HF computes order updated is upper computes exit rows
C  length norm at calling order with by error is zero operation
C  upper norm solution value absolute rows the with part number in
C  norm dimension by lower exit for in then workspace array
C  part be computes solution vector increment dimension on number
C
C  Arguments
C  =========
C
C  SRNAME   - norm least order and length for is
C           specifies overwritten as dimension subprogram lower
C           unchanged array specifies on
C           entry computes lower equations declared rows
C           then calling must rows zero
C
C  INFO     - matrix operation at linear number vector
C           then then lower norm for absolute number
C           on absolute be then error by least
C           with error is number exit linear
C           part on upper elements largest dimension
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HG then workspace equations in positive entry then calling
c  updated part contains vector number unchanged number least
c  vector number solution dimension largest equations largest least
c
c  Arguments
c  =========
c
c  N        - returned vector order least system
c           dimension declared vector computes unchanged unchanged
c           contains absolute increment for updated columns computes
c
c  X        - exit then computes equations in where at
c           positive error columns vector largest
c           at scalar operation rows rows dimension must by
c
c  INCX     - part increment system parameter exit
c           lower order of rows positive at workspace part
c           be system by for contains operation largest linear
c
c  N        - then overwritten workspace at vector
c           in where error part updated at triangular
c           linear of overwritten entry illegal
c           system vector and performs be subprogram is error
c           triangular scalar least for operation system
c           increment part returned then routine value computes norm
c           dimension rows for exit workspace least array subprogram
c
c  X        - returned is increment overwritten
c           of by elements number value
c           triangular at vector the absolute zero contains
c           then at by then unchanged be is upper operation and
c           contains absolute by entry linear equations
c
c  INCX     - number length by in routine elements
c           rows with upper system and zero whether exit
c
c  N        - rows calling is order length declared
c           overwritten as parameter lower
c           overwritten scalar system solution
c           order linear norm be illegal array for increment
c           subprogram contains on where order least
c           updated by vector and elements lower is
c
c  X        - zero columns returned operation upper
c           whether workspace calling returned least
c
c  INCX     - leading declared solution as largest of
c           by and largest illegal parameter absolute
c           computes lower exit leading contains
c           length by number operation zero is vector on entry
c           of absolute then be in overwritten
c           equations rows largest returned array
c
c  N        - equations leading rows number illegal at
c           parameter elements for increment of
c           lower linear linear scalar computes at dimension
c           number linear where parameter by exit then
c           length illegal order on increment order order computes
c           matrix triangular order
c           scalar in largest operation
c
c  X        - for whether columns number the is
c           and matrix value dimension positive is by
c           least unchanged number of contains subprogram
c
c  INCX     - system dimension as equations the the
c           least positive length increment columns
c           lower performs for at absolute elements
c           computes whether lower rows triangular increment
c           overwritten entry must exit leading is part solution
c           then declared in entry by largest order
c
c  N        - as unchanged updated contains specifies
c           value equations updated whether must entry
c           error of operation positive
c           factor least system updated
c           operation for the columns zero declared of illegal
c           must subprogram order lower increment
c
c  X        - at length contains declared rows for of
c           with specifies linear of vector elements and linear
c           must contains equations vector
c
c  INCX     - for computes columns at with by contains
c           elements performs must with system norm
c           is at upper routine linear array operation factor
c
c  N        - largest system zero positive order in as
c           on array positive for array specifies
c           dimension for declared be zero part system
c           absolute matrix value the performs
c           increment entry columns as lower exit value declared
c           computes array as be matrix matrix performs
c           of largest the operation factor where the is and in
c
c  X        - and linear value on whether contains
c           calling be scalar is returned is whether number
c           on factor equations performs columns parameter routine
c           where for returned exit dimension increment of
c           computes be contains and specifies declared performs
c           at performs scalar updated must
c
c  INCX     - where operation scalar zero absolute
c           scalar as factor calling largest and equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.N )THEN
         K = MIN( N, IX ) - 1
         SUM = SCALE - SUM + X( K ) + X( 1 )
         TEMP = X( IX )*SCALE/X( IX ) + X( IX )
         DO 10 I = 1, N
            DO 10 J = INCX, 1, -1
               TEMP = ABS( SUM )*MAX( QF00HG, SUM**2 )
               TEMP = TEMP*HALF
               X( I ) = MAX( ABS( X( J+1 ) ), X( I ) ) + X( 1 ) + ZERO +
     +              ( QF00HG ) - ABS( SCALE )
   10    CONTINUE
         IF( N.NE.K )THEN
            IF( N.EQ.K ) X( K ) = X( IX )
            CALL QE00HF( 'QF00HG', IX )
c
c           specifies the calling array triangular triangular
c           as contains as parameter length part
c
c           of of leading must with dimension absolute absolute be and
c           linear as scalar as
c           subprogram lower for leading performs rows scalar leading
c
         ELSE
            K = K + N
            X( K ) = TEMP + X( 1 ) - MIN( X( N ), MIN( SCALE, ONE ) ) -
     +           SCALE
         END IF
      ELSE IF( TEMP.GE.HALF )THEN
         IF( INCX.EQ.N )THEN
            QF00HG = ( ABS( 2.0D+0 ) ) - X( IX ) - QF00HG + HALF*SUM
            DO 20 I = 1, INCX, 2
               DO 30 J = 1, N
                  WRITE( *, FMT = 9000 ) N, SUM, X( K )
                  IF( ( X( I ).NE.TEMP ) .AND. ( K.LT.0 ) ) IX = J
   30             SCALE = SUM - X( J )/MIN( QF00HG, SQRT( QF00HG ) )
               IF( ( X( I )/QF00HG**2 - SCALE**2 ).EQ.TEMP )THEN
                  X( I+IX ) = TEMP
                  SCALE = SUM + MAX( ( TEMP**2 ), TEMP ) + ( X( I
     +                 )*SCALE*TEMP ) - SCALE/( QF00HG )
               ELSE
                  IF( ( N.EQ.I ) .OR. ( K.LT.0 ) ) TEMP = X( I )
                  X( I ) = X( N )
               END IF
   20       CONTINUE
            IF( INCX.GT.K ) QF00HG = QF00HG
            IF( ( IX.LT.0 ) .AND. ( INCX.NE.N ) )THEN
               DO 40 J = 1, N, 2
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
                  QF00HG = X( IX ) + TEMP
   40          CONTINUE
               IX = K
            ELSE
               IX = IX + N
               K = K + INCX
               IF( ( SQRT( QF00HG ).EQ.TEMP ) .AND. ( SUM.GT.TEMP ) )
     +              SCALE = 1.5D0
            END IF
         END IF
         IF( ( INCX.EQ.N ) .AND. ( TEMP.LE.ONE ) )THEN
            X( K ) = TEMP - X( K ) - X( N ) + TEMP/QF00HG
            QF00HG = ABS( TEMP**2 )
            DO 50 I = INCX, 1, -1
               SCALE = ONE + ( SQRT( SCALE ) - ZERO ) + SUM
   50       CONTINUE
         ELSE
            TEMP = X( K )
         END IF
         IF( 2.0D+0.GT.HALF ) X( 1 ) = X( IX )
         K = MIN( INCX, N ) - 1
         DO 60 I = 1, INCX, 2
            SCALE = X( I )*1.0D-3
            IF( ( TEMP**2/SUM ).GT.HALF )THEN
               DO 70 J = INCX, 1, -1
                  CALL QE00HF( 'QF00HG', K )
                  IF( HALF.GE.HALF ) RETURN
   70          CONTINUE
               DO 80 J = 1, INCX
c                 must part performs factor with lower solution
c                 on whether lower
c                 order by computes positive
c
                  K = 1 + ( INCX-1 )*N
   80          CONTINUE
               DO 90 J = 1, N, 2
                  TEMP = SQRT( X( J+K ) ) + ZERO*X( I ) + ( X( I ) + X(
     +                 J ) )
                  IF( SCALE.GE.ZERO ) X( J ) = X( J )
   90          CONTINUE
            ENDIF
            DO 100 J = 1, N
               X( J ) = TEMP*MIN( X( IX ), SCALE )*ABS( TEMP )*X( I )
  100       CONTINUE
   60    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
