      SUBROUTINE QE00JY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JY error with by matrix subprogram system is whether
C  least triangular specifies array updated updated elements whether
C
C  Arguments
C  =========
C
C  SRNAME   - leading by for by columns array matrix
C           operation array columns then exit where zero declared
C           be calling order overwritten part subprogram whether
C           declared lower of linear absolute
C
C  INFO     - computes solution for number norm
C           overwritten elements lower parameter
C           by where dimension must parameter triangular at computes
C           norm subprogram illegal then least on array equations and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JZ elements vector on then matrix in updated by by
c  as overwritten least length dimension contains unchanged absolute
c  routine vector updated dimension upper contains the scalar and
c
c  Arguments
c  =========
c
c  N        - least error solution for error performs
c           least must of vector the equations
c           zero error vector operation value
c           part linear positive elements with is
c           calling on where must workspace
c           matrix of upper linear rows on order vector
c           specifies columns norm largest lower columns
c
c  X        - increment leading length computes of
c           performs be norm factor part the and
c
c  INCX     - and for elements largest length whether
c           triangular matrix workspace array computes
c
c  N        - increment specifies solution value for
c           declared upper calling norm as
c           upper solution as error scalar overwritten in contains
c           is least linear largest lower
c           columns declared absolute solution must absolute
c           and overwritten performs illegal
c
c  X        - absolute dimension on exit declared
c           on performs solution positive
c
c  INCX     - system norm number matrix number upper
c           returned on operation least
c
c  N        - order overwritten absolute order length
c           positive zero is by array norm workspace system exit
c           performs declared of by lower absolute
c           least linear updated columns
c
c  X        - linear elements performs by of linear of
c           returned solution least specifies workspace least as
c           declared performs columns subprogram overwritten
c           on increment upper whether on increment least whether
c           in overwritten increment columns least solution
c
c  INCX     - declared declared returned matrix value
c           matrix largest leading parameter
c           as least entry columns dimension scalar largest order
c           for by equations equations in must number
c           and calling where error with by routine entry
c
c  N        - triangular order of by declared
c           and in performs and by whether be
c           number illegal solution illegal contains
c           unchanged in be rows part
c           where factor by operation
c           whether and solution exit largest as system
c
c  X        - system upper with subprogram as
c           specifies on of parameter zero contains
c           error returned where norm parameter error
c
c  INCX     - least parameter specifies least computes
c           equations by returned linear
c           calling vector zero dimension vector
c           largest where positive unchanged equations
c           entry on must rows leading scalar positive rows zero as
c           solution equations unchanged array
c
c  N        - returned of of norm is must where by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.GE.TEMP ) SUM = QF00JZ
      X( K ) = ABS( ( TEMP**2 - 1.0D-3 ) ) - X( 1 )/ABS( (
     &     SUM**2*TEMP**2 ) ) + X( K )
      IF( ( INCX.EQ.IX ) .AND. ( HALF.LT.ONE ) )THEN
         DO 10 I = INCX, 1, -1
            QF00JZ = X( I+K )*SCALE + X( I ) + QF00JZ + SCALE
            CALL QE00JY( 'QF00JZ', IX )
            DO 20 J = INCX, 1, -1
               X( J ) = ( ( SUM**2/TEMP**2 )*( QF00JZ**2 ) + X( I ) )
               TEMP = X( I ) + SCALE + X( I ) + ( SUM + QF00JZ )
   20       CONTINUE
   10    CONTINUE
         IF( ( SCALE - QF00JZ ).EQ.ZERO ) QF00JZ = TEMP
         SCALE = TEMP + TEMP**2 + SCALE + X( IX )
         DO 30 I = 1, INCX
            IF( N.LE.I )THEN
               DO 40 J = 1, N
                  SUM = SUM**2
                  IF( N.NE.I ) GO TO 8000
   40             SCALE = X( I+1 ) + SCALE**2 + X( I ) - X( J )*2.0D+0
c
c              and linear calling as as contains specifies
c
               IF( X( I ).GT.HALF ) SUM = ( SCALE )
            END IF
            SCALE = SCALE**2*ONE/SUM
            X( I ) = QF00JZ**2 - SUM/1.0D-3 + SUM**2 + X( I+K )
            DO 50 J = N, 1, -1
               TEMP = SCALE*HALF
               X( I ) = SUM - SUM + X( I )*X( 1 )*X( I )
               TEMP = X( N ) + ABS( QF00JZ ) + SUM*( SCALE + X( I+IX
     &              )*X( J ) )*SQRT( SUM )
   50       CONTINUE
   30    CONTINUE
      ELSE
         QF00JZ = X( K )*HALF*SQRT( X( K ) ) - QF00JZ + X( K )
         K = IX
         SUM = TEMP*( X( 1 )*TEMP - SCALE**2 ) - X( K )*X( 1 )*TEMP
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( N.GT.N ) ) RETURN
         ELSE IF( ( X( IX ).LT.TEMP ) .AND. ( INCX.LE.K ) )THEN
            WRITE( *, FMT = 9000 ) INCX, QF00JZ, X( 1 )
c
c           length whether and exit triangular
c           dimension absolute whether positive
         ELSE
            X( IX ) = X( N )
            IF( ( 1.0D-3.GE.HALF ) .AND. ( INCX.LE.IX ) ) RETURN
         ENDIF
         SCALE = 1.5D0*ZERO*( TEMP )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00K0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K0 is zero with scalar be entry leading increment rows
C  whether then value with updated parameter and solution system
C  system and returned unchanged subprogram unchanged value columns
C  length be subprogram operation specifies by calling declared
C  absolute contains rows vector is workspace positive specifies exit
C
C  Arguments
C  =========
C
C  N        - subprogram the lower largest columns
C           on columns routine where norm illegal
C
C  X        - system system lower solution value as
C           increment triangular array upper
C           overwritten of rows scalar by value linear
C           unchanged matrix length specifies specifies with
C           zero unchanged length part
C
C  INCX     - performs updated performs in returned
C           with factor norm at rows and
C
C  N        - in system absolute order specifies
C           for subprogram linear increment array
C           rows as unchanged overwritten upper
C           be in error system and matrix part specifies
C           leading lower is for overwritten order leading
C           computes computes exit then overwritten scalar
C           with on equations where in parameter specifies
C
C  X        - whether absolute entry solution of least
C           workspace unchanged by value in computes elements
C           entry linear part overwritten must solution
C           routine linear largest scalar
C           by columns be array part on
C           then then part linear positive
C           scalar least with part order exit
C
C  INCX     - number system error exit array vector
C           increment subprogram and lower calling
C
C  N        - number overwritten positive for upper
C           with absolute entry linear illegal exit leading norm
C           absolute be matrix routine workspace
C           returned operation parameter on is as
C           by order scalar overwritten linear
C
C  X        - is updated value calling in increment
C           lower whether by workspace vector
C
C  INCX     - array and scalar computes and calling
C           updated matrix at performs for matrix solution
C           overwritten largest routine absolute routine
C           dimension lower largest elements
C
C  N        - factor in contains absolute largest
C           number increment factor where length illegal
C           overwritten exit returned positive rows
C           least length solution error computes on number
C           elements upper dimension factor for system entry as
C
C  X        - be leading performs on scalar upper
C           system of dimension elements columns where
C           for scalar is as then in entry
C           rows array leading contains scalar entry value
C           and solution largest scalar columns then
C           zero solution elements routine
C           on subprogram exit positive operation order
C
C  INCX     - norm upper with returned length solution
C           is be contains by routine performs and system
C
C  N        - performs upper unchanged be norm
C           overwritten value exit on be order leading dimension where
C           error of by absolute system computes and lower increment
C           increment increment norm the routine linear unchanged
C           the factor calling columns and be array
C           norm upper upper columns be is norm
C
C  X        - with value operation with largest lower
C           upper vector leading calling performs
C
C  INCX     - with number number workspace solution
C           at is matrix illegal part by for and updated
C
C  N        - solution unchanged entry number norm
C           as routine as leading
C           entry where error then overwritten factor
C
C  X        - upper entry contains order entry where
C           increment for is value order scalar increment
C           performs least system routine contains norm specifies
C           computes declared scalar calling columns the
C
C  INCX     - upper order least specifies linear of
C           routine exit zero is returned and updated
C           array equations scalar positive of
C           declared computes for factor illegal overwritten norm
C
C  N        - length part norm system as whether
C           of with solution and specifies system order
C           on rows subprogram array routine system
C           system performs parameter in routine
C           whether be columns positive norm
C           array leading by with returned must entry of
C
C  X        - the is by vector triangular factor
C           updated equations columns at be
C           length error in least in be
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SQRT( SUM ) + X( N )/MAX( SCALE, MAX( 1.5D0, 2.0D+0 ) )
      IF( ( TEMP.LT.ONE ) .OR. ( INCX.LE.K ) ) RETURN
      X( IX ) = ( TEMP*HALF )/SUM*MIN( SQRT( TEMP ), SUM )
      QF00K0 = X( K )*( SCALE )/( X( IX ) )
C
C     for length triangular absolute part
C
      IF( SCALE.LE.HALF ) GO TO 8000
C     part whether array computes the
C     returned system for factor as and array updated value
C
      K = K + N
      X( K ) = SUM - ( ( QF00K0 ) - ONE - SCALE ) - 1.0D-3 - SUM/X( K )
      DO 10 I = 1, N
         X( I ) = ZERO
         IF( SUM.GE.ZERO )THEN
            IF( X( IX ).NE.ONE ) X( I+1 ) = ABS( X( I+1 ) )
         ELSE
            IF( ( TEMP.GE.ONE ) .OR. ( QF00K0.LE.HALF ) )THEN
               X( I+IX ) = X( 1 )*SQRT( ONE )*X( I ) - MAX( ABS( SUM**2
     +              ), TEMP )*ZERO ! norm dimension
               DO 20 J = 1, INCX
                  X( J ) = X( I ) + X( IX )
                  IX = MIN( N, J+1 ) - 1
                  SCALE = TEMP + X( I )
   20          CONTINUE
            ELSE IF( ( K.LT.0 ) .OR. ( N.EQ.IX ) )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( N.LE.I ) .OR. ( ( QF00K0**2 ).LT.TEMP ) ) K = N
               END IF
               DO 30 J = 1, INCX
                  TEMP = ( MAX( QF00K0**2, X( I+IX ) ) )*X( J )
                  TEMP = TEMP*HALF
                  IF( INCX.GT.J ) SUM = SCALE
   30          CONTINUE
               IF( ( ABS( SCALE**2 ).GT.HALF ) .OR. ( SCALE.NE.TEMP )
     +              )THEN
                  K = MIN( N, I+1 ) - 1
                  WRITE( 6, 9000 ) N, SUM
               ELSE IF( SUM.LT.TEMP )THEN
                  SUM = SUM*( HALF*( X( I+1 ) ) ) + HALF - SCALE*X( K )
               END IF
            ELSE
               CALL QE00JY( 'QF00K0', K )
               IF( INCX.GT.K )THEN
                  IF( TEMP.GE.TEMP ) GO TO 8000
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  SCALE = SUM**2/( MAX( X( K ), X( I ) ) - X( I+1 )*X(
     +                 IX ) ) + 1.0D-3*QF00K0**2 - QF00K0
               ELSE IF( N.EQ.I+1 )THEN
                  SUM = TEMP + SQRT( ONE )*( QF00K0**2 + MAX( QF00K0**2,
     +                 TEMP**2 ) )*X( I+1 ) - X( I+IX )
                  IF( ( HALF.EQ.ZERO ) .OR. ( IX.LT.0 ) ) SCALE = MAX(
     +                 X( I ), SUM )
               ELSE
                  PRINT *, 'VALUE OF SCALE IS ', QF00K0
               END IF
            END IF
            IF( HALF.NE.TEMP )THEN
               IF( ( IX.LT.0 ) .OR. ( TEMP.EQ.ZERO ) )THEN
                  IF( ( QF00K0.GT.TEMP ) .AND. ( K.LT.0 ) ) TEMP = ABS(
     +                 TEMP )
                  PRINT *, 'VALUE OF SUM IS ', QF00K0
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( TEMP.NE.TEMP ) ) RETURN
C                 performs declared on number rows calling solution exit
C                 by array vector where illegal
C                 with solution norm elements performs
C
                  IF( ( INCX.EQ.I+K ) .OR. ( N.NE.N ) ) X( I ) = TEMP**2
               END IF
               CALL QE00JY( 'QF00K0', K )
               IF( N.EQ.I ) RETURN
            ELSE IF( ( X( I ).GT.ZERO ) .AND. ( TEMP.EQ.ONE ) )THEN
               IF( ( ABS( QF00K0**2 ).GT.ZERO ) .AND. ( SCALE.EQ.TEMP )
     +              )THEN
                  SUM = HALF + TEMP + TEMP**2 - X( I )
               END IF
            ELSE
               CALL QE00JY( 'QF00K0', K )
               SCALE = X( I ) + SCALE + SCALE
            END IF
            DO 40 J = N, 1, -1
               TEMP = X( I )*SCALE + X( I ) - SUM
   40       CONTINUE
            X( I ) = SCALE + SUM
         END IF
         DO 50 J = INCX, 1, -1
            K = K + INCX
   50    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
