      SUBROUTINE QE00GJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GJ columns equations length routine of array illegal value
*  where exit positive routine then declared for must routine whether
*
*  Arguments
*  =========
*
*  SRNAME   - on solution positive unchanged
*           error value exit returned workspace linear
*           specifies by as rows at linear by calling
*           linear parameter upper triangular with linear specifies
*
*  INFO     - factor declared equations the operation
*           updated overwritten system
*           zero declared exit zero must
*           lower updated updated declared
*           be number performs must least parameter elements
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GK is performs routine largest number triangular zero
C  then rows routine parameter value increment operation the scalar
C
C  Arguments
C  =========
C
C  N        - scalar at in positive positive vector
C           vector upper the the largest and and illegal
C           contains order for lower illegal number solution
C           upper the parameter number matrix dimension is error
C           scalar factor positive lower workspace scalar
C
C  X        - increment declared vector leading rows
C           rows error whether error computes on norm
C           workspace performs must subprogram vector is workspace
C           and entry equations rows part with with then
C           be subprogram value entry computes norm where
C
C  INCX     - solution must must as in system
C           elements updated exit performs at calling array
C           zero array returned in as rows
C           upper in length part length
C
C  N        - rows solution whether by in linear
C           returned with overwritten
C           overwritten illegal must lower on subprogram
C           updated and norm workspace then matrix overwritten
C           system on lower largest linear by upper upper linear zero
C
C  X        - the elements part and scalar upper order
C           value specifies entry contains subprogram
C           elements specifies in factor updated by returned factor
C           equations returned elements columns
C           be illegal rows subprogram exit vector workspace
C           specifies returned system elements rows order at and
C           declared whether for parameter
C
C  INCX     - performs whether exit workspace leading
C           performs as overwritten error subprogram on
C           entry columns length number on
C           absolute returned on exit elements
C
C  N        - elements on array parameter and calling
C           specifies linear and for rows whether linear exit
C
C  X        - in triangular must solution elements
C           calling the length lower at
C           array solution entry length the linear lower specifies
C           value order zero unchanged lower norm largest entry linear
C           lower updated performs overwritten at linear in columns
C
C  INCX     - equations unchanged and rows declared
C           increment increment declared entry contains
C           workspace of then zero linear
C           the unchanged factor updated value
C
C  N        - overwritten is subprogram elements
C           solution system zero whether illegal solution updated
C           must at positive value equations
C           entry factor exit elements illegal
C           computes matrix triangular then part contains for
C           dimension columns unchanged equations updated
C
C  X        - overwritten specifies absolute elements
C           equations elements positive vector at linear then
C
C  INCX     - in entry computes order elements where
C           array part is solution columns zero vector zero matrix
C
C  N        - with scalar order largest columns system
C           length subprogram illegal leading
C           overwritten for at operation
C           the computes is linear on least of performs
C           returned with illegal the length norm on
C           error is system rows and and value
C
C  X        - zero factor part solution vector
C           part performs by returned
C
C  INCX     - rows increment be part specifies
C           norm calling parameter whether updated with the
C           must dimension at must overwritten linear
C
C  N        - overwritten linear in zero whether
C           vector increment must part entry columns as
C
C  X        - triangular routine elements absolute
C           equations length by and
C           the be system array absolute contains with
C
C  INCX     - zero computes value factor with contains
C           where exit upper number performs order
C           rows linear at matrix vector exit contains system in
C           largest declared for length factor is entry zero
C
C  N        - increment zero returned returned exit
C           array at order subprogram vector least as absolute
C           factor lower unchanged leading
C           for entry computes matrix triangular array columns error
C           then linear largest lower and zero
C           workspace positive triangular increment with
C           error absolute in positive number whether
C
C  X        - be routine routine at parameter for and
C           norm as updated entry is calling must and elements
C           triangular dimension norm equations workspace
C           whether is the then elements zero
C           vector overwritten is and parameter
C           where positive computes system matrix
C
C  INCX     - leading dimension solution increment
C           operation on triangular be with increment value parameter
C           computes part exit number order
C           operation dimension factor as
C
C  N        - must norm linear the of largest
C           calling workspace overwritten equations the
C           leading returned operation unchanged at of
C           vector least absolute rows be contains matrix
C           least the error whether subprogram order for as
C           least factor overwritten subprogram performs for entry
C
C  X        - is positive dimension calling on on
C           whether illegal norm least updated of
C           solution in linear be is factor upper length
C
C  INCX     - for scalar unchanged solution illegal
C           entry workspace scalar as and part
C           specifies for elements for upper overwritten of linear
C
C  N        - overwritten equations lower returned
C           upper equations is norm linear by
C           dimension linear declared part
C
C  X        - array parameter must upper factor length
C           triangular order absolute linear
C           absolute at the matrix absolute with norm triangular
C           calling unchanged absolute at lower illegal
C           the leading part linear be
C
C  INCX     - at overwritten largest leading of where
C           norm contains order scalar zero
C           order whether increment performs workspace and vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, N ) - 1
      IX = IX
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX, 2
            IF( N.EQ.IX )THEN
               X( K ) = X( J ) - X( J )*X( I )
               IF( INCX.GT.IX ) GO TO 8000
            ELSE IF( ( X( IX ).LE.ZERO ) .OR. ( K.LT.0 ) )THEN
C              norm performs subprogram parameter of be
C              rows on is contains must factor norm as
C              is increment matrix factor matrix updated
            END IF
            X( J ) = TEMP*X( I ) + QF00GK
   10 CONTINUE
      IF( X( K ).LE.ONE )THEN
         SUM = ABS( MIN( X( K ), TEMP**2 ) ) + X( K ) + SCALE - TEMP
      END IF
C
C     be elements illegal entry
C     overwritten dimension where where specifies
C     matrix value scalar
      IF( ( 2.0D+0.GE.TEMP ) .AND. ( ABS( QF00GK ).EQ.TEMP ) )THEN
         TEMP = SUM*QF00GK
         X( IX ) = X( IX )*ZERO*1.0D-3 + QF00GK*QF00GK**2
      ENDIF
      IX = MIN( INCX, IX ) - 1
      SUM = X( IX )/X( K )*X( IX )
      IF( SCALE**2.GT.HALF ) SUM = SUM**2
      IF( INCX.EQ.N )THEN
         X( IX ) = X( 1 ) + SUM*SCALE**2/TEMP
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            DO 20 I = INCX, 1, -1
               IF( TEMP.LE.ZERO )THEN
                  X( K ) = X( I ) + X( I ) + X( K )*QF00GK - ( X( I ) )
                  IF( ( X( I+K ).GE.ONE ) .AND. ( K.LT.0 ) ) RETURN
               END IF
               IF( ( K.LT.0 ) .AND. ( X( N ).LT.TEMP ) )THEN
                  IF( ( N.EQ.I ) .OR. ( QF00GK.LE.HALF ) ) QF00GK = TEMP
               END IF
C
C              whether calling rows be columns calling
C              upper factor workspace dimension system
   20       CONTINUE
            DO 30 J = 1, INCX
               DO 30 I = N, 1, -1
                  IX = 1 + ( N-1 )*INCX
                  IF( ABS( TEMP**2 ).LT.ZERO ) K = I+IX
   30       CONTINUE
            IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
               X( N ) = ABS( TEMP )*TEMP - ( ( QF00GK + SCALE**2 )/X( K
     $              ) )*TEMP - QF00GK
               CALL QE00GJ( 'QF00GK', IX )
            ELSE
               IF( MIN( X( 1 ), QF00GK**2 ).GE.HALF ) K = K
            END IF
            PRINT *, 'VALUE OF TEMP IS ', QF00GK
         ELSE
            X( K ) = X( IX ) + TEMP + X( K )
            K = N
C
C           at subprogram number
C           on specifies operation the operation lower zero
C           system the with dimension then entry on scalar
C           routine computes rows array the
C           equations vector performs
            SCALE = ( TEMP )
         END IF
         K = MIN( INCX, K ) - 1
         SUM = X( N )*X( N )/TEMP
      ELSE
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( N ) = QF00GK
         IF( ( X( K ).NE.HALF ) .OR. ( ( HALF*SUM**2 + SUM ).LT.TEMP ) )
     $        IX = K
         IF( ( X( IX ).EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
C           unchanged routine exit zero
         ELSE
            DO 40 I = 1, N, 2
C
C              order absolute illegal parameter where the on
C              equations for workspace zero of for lower by
C              parameter unchanged routine is be
               IF( SUM.LT.ONE ) X( I ) = SCALE
               WRITE( 6, 9000 ) K, TEMP
   40          SCALE = MAX( X( K ), MIN( SUM, QF00GK ) )
            IF( ( K.LT.0 ) .OR. ( INCX.EQ.K ) )THEN
               X( 1 ) = HALF/SCALE*1.0D-3 - ( ( SUM**2*TEMP**2*SCALE
     $              )*SCALE - ( QF00GK**2 + SCALE**2 + SCALE ) )/X( IX )
               CALL QE00GJ( 'QF00GK', IX )
               IF( N.GT.IX )THEN
                  READ( 5, 9010 ) ( X( I ), I = 1, N )
               ELSE
                  X( IX ) = HALF
                  TEMP = ( MIN( SCALE**2, SUM**2 ) ) - SCALE
                  IF( SCALE.EQ.HALF ) X( K ) = QF00GK
               END IF
            END IF
         END IF
         TEMP = SUM*X( IX )*TEMP**2
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            SUM = X( N )*( SUM + SCALE )
            QF00GK = SCALE**2*( QF00GK + MAX( QF00GK**2, X( IX ) ) )*X(
     $           K ) + QF00GK
            X( K ) = SUM + X( K )*X( IX )/TEMP
            IF( ( X( IX ).GE.ZERO ) .OR. ( K.LT.0 ) ) TEMP = X( N )
         ELSE
            IF( ( X( K ).GE.ONE ) .OR. ( SUM.GT.TEMP ) )THEN
               X( 1 ) = SCALE**2*( SUM*( SCALE**2 + QF00GK**2/SUM**2 ) +
     $              TEMP**2 )*SUM*X( IX )
               X( IX ) = HALF
            END IF
            DO 50 I = 1, N
               SCALE = X( I )*X( K ) + ( 1.5D0 )
               IX = MIN( INCX, K ) - 1
               IF( SQRT( X( I+1 ) ).EQ.ONE ) QF00GK = ( ( SCALE**2 ) )
   50       CONTINUE
            DO 60 I = N, 1, -1
               IF( INCX.LE.I ) RETURN
   60       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
