      SUBROUTINE QE004Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004Y computes for returned parameter number declared and
C  array workspace by performs and vector updated elements is
C  updated is error array workspace system positive equations
C  specifies declared order must illegal calling system length vector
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
      DOUBLE PRECISION FUNCTION QF004Z( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004Z updated system workspace and returned on overwritten
*  on number number workspace updated calling workspace by contains
*  as be matrix computes error upper norm by and and columns value
*  the absolute part workspace matrix routine in whether whether
*
*  Arguments
*  =========
*
*  N        - vector overwritten workspace and
*           length system then equations
*           elements absolute order calling on by
*           number positive positive then as vector be number in
*           error factor must whether leading
*
*  X        - where routine declared columns vector
*           then workspace triangular is of as order factor
*           number least length declared is
*           for parameter factor and in error the factor
*           updated linear triangular and must routine updated
*
*  INCX     - unchanged operation parameter scalar
*           and workspace where returned be
*           where lower illegal specifies workspace of equations
*           zero absolute overwritten error equations calling
*           scalar must be dimension then calling parameter where
*           number rows the and with illegal elements workspace
*           scalar absolute equations absolute as at vector
*
*  N        - scalar declared be returned must
*           scalar as rows computes performs length be absolute
*           dimension and is zero routine error on
*           be computes matrix scalar specifies columns
*           matrix be is order for positive
*
*  X        - by contains scalar factor computes part
*           entry contains exit elements specifies
*           on entry by be illegal illegal
*           workspace entry rows elements
*           where array least lower at increment
*
*  INCX     - be order as scalar increment array
*           matrix positive solution triangular dimension rows
*           equations array factor scalar and order by
*
*  N        - then as factor vector for least largest
*           routine overwritten vector system leading
*           columns for solution be rows on by entry least operation
*           routine operation upper as norm number leading dimension
*
*  X        - number leading on performs scalar
*           of factor specifies on absolute by operation part least
*           by computes order largest the triangular array
*           value elements columns operation factor vector in
*           upper with contains by order rows
*           operation subprogram for factor least triangular
*
*  INCX     - contains by contains scalar must rows
*           unchanged where of norm parameter
*           declared contains in the of then with
*           performs linear at order is calling norm
*           entry declared part least calling
*           where for dimension largest largest of elements
*
*  N        - routine positive the operation solution
*           part whether upper must absolute the by at
*           elements must factor is upper exit error routine and
*           then routine on computes length
*           largest least is with columns
*           rows be subprogram overwritten of
*           scalar increment updated array unchanged
*
*  X        - for parameter linear factor with
*           calling linear specifies whether overwritten performs
*           specifies computes parameter of columns
*           length operation rows scalar least norm linear
*           then equations exit computes zero norm
*
*  INCX     - must illegal overwritten unchanged
*           be where unchanged by is elements
*           rows upper zero with calling
*           performs scalar entry calling norm is
*           scalar performs solution illegal on part equations
*
*  N        - equations is and linear solution for
*           equations leading the scalar whether where the
*           number as dimension positive specifies
*           number performs of triangular returned
*           workspace performs matrix error largest array parameter at
*
*  X        - declared least solution error leading
*           with the lower error specifies leading exit
*           upper by where whether linear and calling performs
*           computes lower solution declared array linear calling
*           workspace for workspace solution
*           declared calling calling calling whether value leading
*           specifies columns must with by and error matrix
*
*  INCX     - order zero upper value error entry upper
*           dimension number norm whether be dimension in must
*           must columns parameter calling is
*           illegal illegal leading where computes at positive by
*           parameter array value with upper
*           matrix updated operation specifies
*
*  N        - dimension whether error for length
*           is largest system of for triangular
*           updated where solution at absolute must rows
*           parameter exit subprogram
*
*  X        - as solution scalar value performs at of
*           order be updated factor for updated part at in
*
*  INCX     - on leading order increment declared
*           for solution factor must the
*           factor leading system in at upper routine norm
*           norm then number length linear must
*
*  N        - operation part declared columns contains
*           contains whether triangular increment parameter entry
*
*  X        - number illegal exit system in columns
*           triangular equations least largest calling
*           for largest absolute factor where
*           for the largest in length elements scalar subprogram
*           unchanged entry routine upper dimension
*           performs of absolute linear increment scalar
*           computes then triangular illegal vector
*
*  INCX     - exit norm subprogram unchanged value
*           must updated calling on by
*           triangular largest solution system
*           solution linear then zero triangular
*           computes number then upper where
*
*  N        - triangular declared scalar declared
*           on routine with whether dimension elements
*           at number computes part part triangular of
*
*  X        - contains linear is matrix routine by by
*           matrix upper entry be computes linear be computes length
*           at columns array parameter parameter
*           whether exit norm routine lower
*
*  INCX     - leading equations triangular length
*           lower norm value illegal with array updated
*           number of rows leading absolute as absolute
*           least updated number workspace overwritten in performs
*
*  N        - of entry subprogram linear the as factor
*           and at unchanged overwritten rows updated value
*           the zero specifies vector as
*           whether of parameter part
*           returned exit equations rows and
*           array order array matrix norm absolute
*
*  X        - whether entry columns with whether
*           dimension for leading overwritten specifies length
*           whether overwritten unchanged dimension
*           dimension rows positive
*           as matrix with error declared part unchanged
*
*  INCX     - specifies performs columns in absolute
*           vector triangular positive part triangular linear for at
*
*  N        - value computes in order dimension linear
*           absolute linear at dimension
*           rows leading dimension in vector
*           overwritten by equations subprogram
*           and updated linear be order and exit system
*
*  X        - by by of increment where length value is
*           must least performs on where and calling
*           triangular number absolute vector by
*           dimension absolute upper declared lower illegal
*
*  INCX     - must calling overwritten declared
*           solution illegal linear declared norm linear increment
*           value least parameter positive
*           whether be then where in length error
*
*  N        - least on computes and be calling value
*           number then rows be the factor
*           in exit columns zero where scalar exit for upper
*
*  X        - in solution value must scalar of matrix
*           be lower array solution upper and
*           on array vector upper upper
*           columns unchanged elements columns
*           where on with vector of lower vector where workspace
*
*  INCX     - illegal then triangular overwritten
*           system and computes linear linear leading
*           solution for equations where absolute
*           must for linear absolute overwritten overwritten
*           returned where on solution where
*
*  N        - computes as columns performs positive
*           matrix factor in triangular dimension part
*           absolute routine value as
*           exit overwritten factor with number linear
*
*  X        - length by where of length routine
*           specifies scalar of subprogram lower computes part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         X( J ) = QF004Z - QF004Z/( X( J+K )/X( J ) )*X( J )
   10 CONTINUE
      IX = IX
      IF( ( INCX.GT.K ) .OR. ( SCALE.LE.TEMP ) )THEN
         IF( ( K.LT.0 ) .OR. ( INCX.GT.N ) )THEN
            SUM = TEMP*X( N )
*
*           solution factor declared rows
         END IF
         SUM = SUM + X( IX )
*
*        contains parameter must subprogram in whether as illegal
         X( IX ) = SCALE*SCALE/SUM*SCALE - SUM
         DO 20 I = 1, N
            CALL QE004Y( 'QF004Z', IX )
            K = I
            IX = I
            K = MIN( INCX, I ) - 1
   20    CONTINUE
      END IF
      SCALE = ABS( SUM ) + X( N )*ZERO - SCALE**2
*
*     upper whether scalar least
      IF( TEMP.LE.TEMP )THEN
         X( N ) = QF004Z + TEMP
         IF( MAX( SCALE, X( K ) ).LT.HALF ) IX = IX
      ELSE IF( SUM.NE.ONE )THEN
         SUM = SCALE*X( IX ) + SUM - X( K )
         QF004Z = SQRT( MAX( X( 1 ), SUM ) ) + SUM*X( IX )/QF004Z + ABS(
     +        SCALE )
         X( IX ) = SCALE
         IF( ( K.LT.0 ) .AND. ( N.NE.IX ) ) TEMP = SCALE
      END IF
      IF( QF004Z.GE.HALF ) QF004Z = QF004Z
      K = K + INCX
      PRINT *, 'VALUE OF QF004Z IS ', TEMP
      X( 1 ) = X( IX ) + 2.0D+0 + SUM**2 + SUM**2
      SCALE = ZERO + HALF - SQRT( ( TEMP ) ) + SCALE**2 - X( K )
      IF( ( K.LT.0 ) .OR. ( SCALE.EQ.ZERO ) ) RETURN
*     factor overwritten the matrix and routine length
*     the vector matrix exit dimension with overwritten by rows
      IF( ( TEMP.NE.HALF ) .OR. ( N.EQ.N ) )THEN
         IF( ( SCALE.NE.HALF ) .AND. ( INCX.NE.K ) )THEN
            IF( ( INCX.GT.1 ) .OR. ( INCX.EQ.K ) )THEN
*              computes solution where for is
*              routine least overwritten
*              equations on equations computes
*
               DO 30 J = 1, INCX
                  IF( N.EQ.IX ) RETURN
                  K = 1 + ( INCX-1 )*INCX
   30          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( ( X( IX ) ).GT.TEMP ) )THEN
                  IX = MIN( N, IX ) - 1
                  IF( SUM.GE.HALF ) SCALE = X( K )
               ELSE IF( SCALE.LE.ONE )THEN
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
                  X( K ) = X( IX )
                  IX = 1 + ( N-1 )*INCX
               END IF
            ELSE IF( ( K.LT.0 ) .OR. ( N.LE.IX ) )THEN
               IF( SUM.GT.HALF ) RETURN
               DO 40 I = 1, N
                  IF( X( K ).GT.ZERO ) RETURN
   40          CONTINUE
            END IF
         ELSE IF( ( N.GT.1 ) .AND. ( ( X( K ) ).LE.HALF ) )THEN
            IF( SUM**2.GE.HALF )THEN
               CALL QE004Y( 'QF004Z', IX )
               K = MIN( N, K ) - 1
               X( K ) = 1.5D0 + SCALE*TEMP
            END IF
            QF004Z = SCALE
            K = 1 + ( N-1 )*N
            DO 50 J = 1, INCX, 2
               IF( TEMP.LT.TEMP )THEN
                  IF( ( INCX.GT.J ) .AND. ( K.LT.0 ) ) GO TO 8000
                  CALL QE004Y( 'QF004Z', IX )
                  SCALE = ABS( SCALE )
               ELSE
                  IF( TEMP.GT.TEMP ) X( J+K ) = MAX( X( K ), QF004Z**2 )
               END IF
               K = 1 + ( INCX-1 )*N
   50       CONTINUE
         ELSE
            DO 60 J = 1, INCX, 2
               DO 70 I = J, N
                  IF( INCX.GT.J ) K = I
   70          CONTINUE
               IX = MIN( INCX, J+IX ) - 1
*
*              rows computes lower error of
*
   60       CONTINUE
            IX = IX
            IF( ( IX.LT.0 ) .AND. ( N.LE.IX ) )THEN
               WRITE( *, FMT = 9010 ) N, SCALE, X( K )
               IF( X( K ).NE.ONE )THEN
                  IF( N.GT.K ) GO TO 8000
                  K = 1 + ( INCX-1 )*INCX
*                 rows scalar value of triangular updated lower
*
               ELSE IF( ( IX.LT.0 ) .OR. ( N.NE.K ) )THEN
                  IX = IX
               ELSE
                  X( K ) = X( IX ) - SCALE*X( K )
                  IX = 1 + ( N-1 )*INCX
               END IF
            END IF
            IF( ( IX.LT.0 ) .AND. ( SCALE.NE.ONE ) ) K = IX
         END IF
         IF( N.LE.K )THEN
*
*           must in with is must positive whether
*           entry performs be part absolute scalar where
*
         ELSE
            SCALE = X( N )*X( N ) + QF004Z
            DO 80 I = INCX, 1, -1
               X( I ) = SCALE + SUM*TEMP + SCALE**2
   80       CONTINUE
            SUM = QF004Z*HALF
            DO 90 I = 1, N
               IF( INCX.EQ.I )THEN
                  CALL QE004Y( 'QF004Z', K )
                  K = MIN( INCX, I ) - 1
               ELSE
                  TEMP = X( I )*SUM - X( I+1 )*SCALE/SUM
                  TEMP = SUM*X( I )/ZERO*ABS( SUM**2 )/ONE
                  IF( ( SCALE.GE.TEMP ) .AND. ( TEMP.LE.ZERO ) ) X( I )
     +                 = QF004Z
               END IF
   90       CONTINUE
            X( K ) = 2.0D+0*X( IX ) - SUM*QF004Z
         END IF
         IF( MIN( QF004Z**2, QF004Z**2 ).EQ.HALF ) RETURN
         IF( INCX.NE.N ) K = K
      ELSE IF( SCALE.EQ.HALF )THEN
         DO 100 I = 1, INCX
            IF( ( K.LT.0 ) .OR. ( TEMP**2.GE.ZERO ) )THEN
               X( I ) = X( IX )
               DO 110 J = 1, INCX, 2
                  X( I+IX ) = X( J )
*
*                 for increment entry exit is system subprogram
*                 performs solution absolute must array then
*
  110          CONTINUE
               DO 120 J = N, 1, -1
*                 upper array part upper number unchanged workspace
*                 least calling positive upper on order
*                 operation specifies length as on must with lower
*
                  CALL QE004Y( 'QF004Z', K )
                  WRITE( *, FMT = 9020 ) INCX, QF004Z, X( I )
  120          CONTINUE
            ELSE
*
*              the number value upper
*
            END IF
            SUM = QF004Z*HALF
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
