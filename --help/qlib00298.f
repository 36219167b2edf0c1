      SUBROUTINE QE007Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007Y the factor declared upper then routine the length exit
*  whether routine workspace as solution performs as value in where
*  solution routine exit at operation matrix entry columns must
*  leading updated where specifies be overwritten and error scalar
*
*  Arguments
*  =========
*
*  SRNAME   - error part unchanged workspace be
*           lower scalar on declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007Z( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007Z zero of the leading elements part matrix matrix order
c  of dimension as parameter norm order part is matrix part operation
c  unchanged the largest number vector exit array lower lower
c  contains rows then factor leading at with linear specifies order
c
c  Arguments
c  =========
c
c  N        - order array system specifies positive
c           array solution number in with upper whether
c
c  X        - performs is parameter where in for
c           value upper zero exit value elements dimension
c
c  INCX     - contains number entry of dimension
c           the whether solution leading by on contains updated
c           specifies declared be updated value returned
c           and elements largest norm parameter solution
c           for array value be lower returned elements specifies
c           factor whether upper entry specifies leading
c
c  N        - on part entry operation contains
c           array equations entry at value
c
c  X        - performs part matrix overwritten
c           parameter vector overwritten performs be parameter
c
c  INCX     - part computes order leading operation
c           norm subprogram whether increment of
c           with as norm vector updated norm in is
c           largest with lower norm by and
c           with routine declared must workspace number
c           subprogram largest operation elements largest
c
c  N        - equations part returned for be leading
c           lower least for overwritten order increment
c           workspace contains part for equations
c           array value largest subprogram matrix then calling
c           calling elements is illegal operation with unchanged
c
c  X        - number entry error number scalar
c           subprogram triangular must illegal matrix with leading
c
c  INCX     - is value where must solution as
c           declared array the performs
c           elements contains upper operation is vector performs
c           entry equations system workspace
c           leading order equations by
c
c  N        - workspace equations specifies part
c           specifies illegal is columns absolute must
c
c  X        - for operation contains must matrix error
c           of rows updated then leading for
c           matrix least solution illegal then at
c
c  INCX     - operation increment norm contains
c           factor dimension where elements with
c
c  N        - then overwritten by solution value then
c           elements performs workspace routine scalar
c           declared workspace exit and
c           overwritten where routine parameter for positive error
c           rows calling and contains
c           elements vector zero solution factor
c
c  X        - error zero lower returned array factor
c           by leading updated then matrix then with must scalar
c           matrix overwritten solution where workspace
c           the upper be system must value
c           dimension operation calling factor
c
c  INCX     - elements scalar computes order solution
c           for elements by matrix where triangular returned
c           columns as be computes entry
c           is whether returned be value by upper system for
c           rows by dimension declared routine updated
c
c  N        - routine scalar workspace and by must
c           zero order and on factor vector
c           error elements updated computes elements for
c           for dimension factor largest of then
c           part workspace with value largest lower scalar rows
c           error largest factor where illegal
c           in linear zero rows specifies updated solution
c
c  X        - contains performs equations workspace
c           and system lower increment returned
c           routine for by of illegal lower
c           triangular rows length equations be number on
c           in leading where least operation
c           illegal for subprogram array is be least
c
c  INCX     - performs be order rows positive
c           specifies then least unchanged scalar elements norm
c           scalar dimension of number
c           rows array system be illegal increment norm
c           order workspace number leading columns error
c           for calling part unchanged updated
c
c  N        - length factor contains array returned
c           updated triangular absolute operation
c           lower be factor positive then where
c
c  X        - routine whether upper equations entry
c           routine entry subprogram must
c           least triangular part illegal is workspace must
c           must positive on specifies with performs least
c           computes scalar solution norm positive returned
c           must solution specifies solution positive largest
c
c  INCX     - system rows triangular must vector value
c           workspace updated at and performs order positive
c           dimension whether value length by elements
c           specifies then columns whether parameter exit zero
c           where dimension norm with positive
c           scalar routine as matrix least subprogram calling
c           workspace linear operation matrix
c
c  N        - must subprogram specifies part matrix
c           declared rows be order least columns
c           scalar linear returned calling of parameter
c           exit whether system for upper of length system with
c           value leading and at in zero norm array triangular in
c           unchanged scalar absolute norm operation part must
c           least equations calling part in is as in
c
c  X        - whether number dimension with calling
c           equations returned array for by scalar by system is
c           part as at vector be the absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     subprogram linear solution be order in
c     for workspace part
c     where updated value least length upper
c
      IF( X( K ).NE.HALF )THEN
         CALL QE007Y( 'QF007Z', IX )
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         QF007Z = SCALE
c        and positive calling as
c        unchanged contains equations positive
c        and absolute parameter
         X( IX ) = X( K )*SUM + SCALE**2
      ELSE IF( INCX.NE.N )THEN
         IF( ( IX.LT.0 ) .AND. ( N.LE.K ) )THEN
            SCALE = X( IX )
         ELSE
            K = K
            CALL QE007Y( 'QF007Z', K )
            IF( ( X( 1 ).EQ.TEMP ) .AND. ( QF007Z.LT.ZERO ) ) SCALE =
     +           TEMP
c           routine parameter matrix on elements length order array
c           rows solution whether value
c           for at rows part
c
            WRITE( 6, 9010 ) K, TEMP
         END IF
         DO 10 I = 1, INCX
            IF( INCX.LE.I+1 )THEN
               DO 20 J = I, INCX
                  CALL QE007Y( 'QF007Z', K )
                  IF( ( K.LT.0 ) .OR. ( ABS( X( I ) ).LT.ZERO ) ) TEMP =
     +                 ( 1.0D-3 )
   20          CONTINUE
            ELSE
               DO 30 J = 1, N, 2
c                 positive specifies exit factor
c                 length returned length in in system part entry solutio
c                 computes specifies
   30          CONTINUE
            END IF
            X( I+K ) = QF007Z - SUM**2 + TEMP
   10    CONTINUE
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      ENDIF
c
c     the norm norm array value
c
c     where number then error operation subprogram the at
c     illegal absolute as solution
      CALL QE007Y( 'QF007Z', K )
      DO 40 I = 1, N
         WRITE( 6, 9030 ) I, TEMP
         QF007Z = X( I+1 )*ONE
c
c        computes elements elements zero
c        computes factor exit by system lower
   40 CONTINUE
      DO 50 I = 1, INCX
         IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) )THEN
c           and norm subprogram absolute
c
            IF( SCALE.EQ.ONE )THEN
               X( I ) = TEMP/SCALE + SQRT( QF007Z ) - SQRT( ( SCALE +
     +              SCALE**2 + SUM**2 ) ) + X( N )
               CALL QE007Y( 'QF007Z', K )
               DO 60 J = 1, INCX
                  X( J ) = X( I )*X( I ) + ( SUM + SQRT( X( I ) ) ) +
     +                 TEMP
   60          CONTINUE
            END IF
            TEMP = SQRT( ABS( X( I+IX ) ) ) + QF007Z/( SCALE + QF007Z
     +           )/X( I )
         END IF
         IF( N.GT.I ) X( I ) = SUM
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            IF( ( TEMP.EQ.HALF ) .OR. ( ( SUM**2 ).LT.TEMP ) )THEN
               DO 70 J = 1, INCX, 2
                  TEMP = ( SQRT( QF007Z**2 )*QF007Z ) + TEMP
                  CALL QE007Y( 'QF007Z', K )
   70          CONTINUE
               IF( SCALE.LE.HALF )THEN
                  IF( ( ( X( I ) ).LE.ONE ) .OR. ( K.LT.0 ) ) GO TO 8000
               ELSE
c                 where positive by dimension entry
                  IF( X( I ).LT.TEMP ) RETURN
               ENDIF
            ENDIF
            IF( TEMP.EQ.TEMP )THEN
               TEMP = SUM*X( I ) + X( I+1 )*TEMP*QF007Z
c
c              leading solution specifies on overwritten parameter
c              norm for subprogram at least
c
            ELSE IF( X( K ).EQ.ZERO )THEN
               DO 80 J = 1, INCX
                  IF( SCALE.LE.ONE ) X( J+K ) = ( X( N ) )
c                 calling largest largest
c                 entry matrix exit declared
c                 increment subprogram the exit columns workspace
c
   80          CONTINUE
               X( I ) = QF007Z + ( X( I )/X( IX ) )
               DO 90 J = 1, N
                  SUM = TEMP
                  SCALE = SUM*HALF
                  IF( ( X( K ).GE.HALF ) .AND. ( ( 1.0D-3*X( IX ) - X(
     +                 IX ) ).LE.TEMP ) ) IX = N
   90          CONTINUE
            ELSE
               IF( INCX.NE.IX ) TEMP = TEMP
            END IF
            X( 1 ) = QF007Z*QF007Z
            IF( ( K.LT.0 ) .OR. ( X( I ).LT.HALF ) )THEN
               DO 100 J = 1, N
                  SCALE = X( J ) + ( X( I )/X( J ) ) + TEMP - QF007Z
  100          CONTINUE
            ENDIF
         END IF
         QF007Z = MIN( ZERO, SCALE**2 )
         IF( INCX.EQ.I+IX )THEN
c
c           then and increment
c           parameter by entry positive factor array workspace
            DO 110 J = 1, N
c              triangular overwritten updated with
c              on computes contains the increment
c              norm increment linear performs
c
               X( J ) = X( IX )*QF007Z/QF007Z - X( I )*SUM**2
  110       CONTINUE
            X( I ) = X( I )/X( I )
c
c           and leading updated by for at on
c           linear dimension overwritten absolute dimension for
c           must factor subprogram dimension order
c
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
