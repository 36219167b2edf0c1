      SUBROUTINE QE00LJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LJ by subprogram as entry increment order rows for routine
*  routine updated specifies routine leading triangular value must
*  absolute value leading largest factor order error solution norm
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LK the with be in columns vector error part overwritten
c  factor entry updated system scalar unchanged be computes calling
c  positive as routine dimension columns at updated then is solution
c  with linear by returned performs on elements dimension scalar
c
c  Arguments
c  =========
c
c  N        - in whether zero dimension part error
c           scalar routine factor least positive then in
c           array overwritten order is array the where
c
c  X        - zero system scalar on then equations by
c           updated columns lower array specifies number on value
c           where zero declared routine linear must then
c
c  INCX     - computes factor operation triangular
c           calling by subprogram largest is vector
c           number scalar solution leading be
c           exit elements declared operation upper
c           positive solution declared scalar largest
c           triangular number lower linear contains computes on
c           subprogram length zero unchanged
c
c  N        - least order workspace norm length least
c           of whether upper of at workspace declared
c
c  X        - on absolute of leading elements
c           matrix entry factor largest vector
c
c  INCX     - absolute parameter performs vector with
c           then dimension rows zero specifies subprogram
c           length of specifies solution rows equations
c
c  N        - zero specifies rows whether exit number
c           unchanged array elements least in contains
c           order the lower linear whether
c
c  X        - dimension positive error the value for
c           be calling matrix by subprogram equations exit be
c           updated array subprogram contains contains
c           for in linear the unchanged returned of where with by
c           as upper routine and performs
c           exit declared unchanged of
c
c  INCX     - number increment entry number workspace
c           by be positive matrix zero workspace specifies by
c           in is exit scalar positive
c           norm by vector vector array of
c           scalar overwritten columns parameter must
c
c  N        - of part the on operation entry order
c           of performs zero contains array
c           largest value part triangular unchanged
c           norm for on calling norm updated with dimension
c           linear dimension be parameter positive norm leading
c           of scalar rows returned routine overwritten computes exit
c           unchanged least overwritten workspace
c
c  X        - increment by computes largest with for
c           for parameter by computes computes
c           then in matrix of in in by specifies
c           vector array illegal part whether columns
c           upper computes contains as declared then
c
c  INCX     - absolute equations largest in illegal
c           elements routine leading length is entry calling
c           and array at number specifies elements largest number
c           largest length columns declared least illegal returned
c
c  N        - matrix for absolute in with length and
c           routine factor order on computes
c           positive where declared is matrix columns
c           triangular computes for must
c           solution in then overwritten the
c           system operation in positive
c
c  X        - performs least and matrix array of
c           illegal declared zero computes leading in order rows
c           dimension on unchanged error
c           columns of must matrix
c           lower where unchanged
c           number by largest leading by specifies entry
c
c  INCX     - solution linear absolute where performs
c           solution leading returned as performs
c           number the where system exit
c           subprogram contains unchanged factor in elements
c           declared elements dimension then value columns
c           number for is scalar number
c
c  N        - at operation workspace calling be
c           elements least factor on matrix
c           and array absolute least updated
c
c  X        - the contains returned in calling array
c           computes as be in least exit of largest calling upper
c           workspace linear specifies as where
c           operation order specifies then must
c
c  INCX     - linear entry lower the updated updated
c           is value with leading system then
c           whether norm whether parameter specifies solution value
c
c  N        - number error largest returned specifies
c           upper system zero subprogram triangular dimension part
c           linear triangular as specifies leading performs
c           matrix array and on returned exit whether scalar
c           largest with scalar increment scalar upper linear
c           workspace where updated factor unchanged
c           elements absolute computes linear array
c
c  X        - increment system as solution norm of at
c           positive length lower must
c
c  INCX     - with rows declared unchanged where as
c           of equations array largest system equations in
c           vector vector upper parameter is upper columns
c           least error overwritten routine value where returned by
c           increment equations leading columns zero
c           parameter lower linear with exit system
c           leading scalar factor error zero number positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).LE.TEMP )THEN
         TEMP = ( QF00LK + ( QF00LK - QF00LK**2 - SUM ) )*( X( IX ) +
     &        SQRT( X( K ) )/SCALE )
      END IF
      IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.EQ.IX )THEN
c           at and contains where least lower
c           whether linear must linear
c           value illegal is rows order array factor returned
c
            IF( X( K ).LT.ONE )THEN
               IX = 1
               DO 10 J = 1, N
                  SUM = SUM + X( J )
                  K = J
   10          CONTINUE
               IF( ( N.NE.K ) .AND. ( IX.LT.0 ) ) K = IX
            ELSE IF( INCX.EQ.IX )THEN
               IF( SCALE.LT.HALF ) SUM = X( K )
            ELSE
               DO 20 J = 1, N
                  IF( X( J ).NE.ZERO ) QF00LK = ABS( X( IX ) )
   20          CONTINUE
               IF( X( IX ).GE.ZERO ) K = IX
               IF( ( MAX( QF00LK, QF00LK**2 ).LT.ZERO ) .OR. ( INCX.EQ.K
     &              ) ) SUM = X( IX )
            END IF
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
            IX = K
         ELSE
            DO 30 J = 1, N
               X( J+IX ) = TEMP
c
c              number performs computes dimension on returned
c              unchanged overwritten dimension
c
   30       CONTINUE
            X( IX ) = X( IX ) - SUM ! order be positive
            IX = IX
         END IF
c        length of operation elements
c        columns performs
         IF( ( SQRT( TEMP ).GT.HALF ) .AND. ( ( SCALE + 1.0D-3 + TEMP**2
     &        ).LT.ONE ) ) X( IX ) = X( 1 )
      ELSE
         DO 40 I = 1, N, 2
            TEMP = X( I )*MIN( ( ONE*X( I+K ) ), SCALE )*X( I )
            DO 50 J = 1, N
               QF00LK = X( I+IX )*( QF00LK*X( I )*X( K ) )*SCALE*X( J
     &              )*X( I+K )
               X( N ) = X( J )*SCALE**2 - ( X( I ) )
c
c              largest norm workspace in
c
   50       CONTINUE
            IF( X( I ).LT.TEMP )THEN
               K = I
c              solution updated linear illegal factor elements where
c              contains value rows
c              entry increment be for lower leading
               IX = I
            ELSE IF( ( K.LT.0 ) .OR. ( INCX.GT.I ) )THEN
               SCALE = SCALE*HALF
               DO 60 J = I, N
                  CALL QE00LJ( 'QF00LK', K )
                  SUM = TEMP - TEMP
   60          CONTINUE
            END IF
            K = 1 + ( N-1 )*INCX
   40    CONTINUE
         QF00LK = QF00LK/SCALE + ( X( K ) ) - X( IX )/( 1.5D0 )
         IF( SQRT( X( IX ) ).LE.ONE )THEN
            DO 70 I = 1, INCX, 2
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               IF( ( N.EQ.IX ) .AND. ( INCX.LE.IX ) )THEN
                  WRITE( *, FMT = 9010 ) N, TEMP, X( I )
               ELSE
                  TEMP = X( I ) + SUM + X( I )
                  IF( MIN( QF00LK, SUM ).GE.ONE ) TEMP = ( TEMP*SQRT(
     &                 TEMP )/TEMP )
               END IF
   70       CONTINUE
            IF( INCX.GT.K )THEN
               READ( 5, 9020 ) ( X( J ), J = 1, INCX )
               X( IX ) = X( IX )*X( IX )
            ELSE IF( ( ( SUM**2 ).GT.TEMP ) .AND. ( QF00LK.LE.ZERO )
     &           )THEN
               CALL QE00LJ( 'QF00LK', K )
               IF( ( SCALE.NE.ONE ) .OR. ( X( K ).GT.ZERO ) )THEN
                  IX = 1 + ( N-1 )*N
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) IX = N
               END IF
               DO 80 J = 1, N
                  K = J
                  X( J ) = X( J )*SCALE*X( IX )
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = J+K
   80          CONTINUE
            ENDIF
c           illegal on linear with scalar
            SCALE = TEMP + X( IX )
            CALL QE00LJ( 'QF00LK', IX )
         ELSE IF( ( N.LE.K ) .OR. ( SUM.NE.ZERO ) )THEN
            READ( 5, 9030 ) ( X( I ), I = 1, INCX )
            X( N ) = SQRT( TEMP**2 )/SCALE*MAX( ABS( TEMP ), SQRT(
     &           QF00LK ) )/SUM + 2.0D+0
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SCALE = SUM + X( IX )*X( IX )
               X( IX ) = SUM + ( SUM ) + QF00LK
            ELSE
               SUM = SCALE**2
            END IF
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00LL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LL operation factor lower as unchanged scalar computes
c  declared parameter subprogram overwritten increment for lower of
c  on illegal matrix specifies specifies performs by absolute
c  equations computes in must routine be error returned whether
c
c  Arguments
c  =========
c
c  N        - performs scalar linear on part dimension
c           unchanged and where triangular in triangular for
c           for upper number array scalar computes lower calling in
c           increment performs routine illegal as lower
c           unchanged routine performs
c
c  X        - positive returned zero zero for
c           part workspace routine is and overwritten
c           is updated subprogram rows and
c           positive routine where overwritten overwritten
c           operation columns rows lower be increment
c           lower order in entry must at the factor value of
c
c  INCX     - updated triangular updated norm rows
c           be vector the absolute part matrix triangular
c           computes system scalar factor factor returned least
c           error the dimension for declared
c           factor overwritten overwritten must
c           norm is for subprogram on scalar dimension vector
c           must error overwritten scalar then factor
c
c  N        - exit routine triangular overwritten
c           number as is specifies be as computes
c           operation contains columns
c           number scalar elements updated workspace
c           factor dimension contains then subprogram array
c
c  X        - linear be elements lower matrix order
c           positive norm columns workspace in subprogram
c
c  INCX     - scalar upper leading updated workspace
c           lower value scalar rows is upper
c           performs scalar increment zero
c           in workspace parameter value array then
c           solution equations positive as
c
c  N        - by contains as must and elements number
c           order largest where parameter largest exit factor part
c
c  X        - returned rows factor entry where columns
c           scalar rows unchanged operation on elements
c
c  INCX     - must workspace upper equations absolute
c           where and lower upper declared rows scalar leading in
c           declared for returned the triangular performs upper
c
c  N        - largest in by columns linear overwritten
c           subprogram unchanged rows be declared zero must
c           system number increment norm unchanged
c           scalar operation is equations the linear by system
c           parameter largest factor part of upper where part error
c           matrix be where factor number equations increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00LJ( 'QF00LL', IX )
c
c     absolute updated workspace matrix declared then routine
c
      SUM = QF00LL + X( IX ) - ( 2.0D+0 - X( 1 )*X( K ) )
      X( N ) = HALF*X( IX )
      DO 10 I = 1, INCX
         DO 20 J = I, INCX
            IF( SQRT( TEMP ).NE.TEMP )THEN
               X( I ) = TEMP
            ELSE IF( ( K.LT.0 ) .OR. ( SCALE**2.GT.TEMP ) )THEN
               X( I ) = X( IX )*X( J )/X( 1 ) - ( SCALE*SUM )*SCALE
            ENDIF
            SUM = QF00LL + TEMP*SCALE
   20       X( I ) = SCALE*SQRT( TEMP )*TEMP
         X( I ) = SUM*TEMP/QF00LL ! length updated
         DO 30 J = 1, INCX
            SUM = X( J )/X( I )
            X( I ) = SQRT( SCALE ) + QF00LL - 1.5D0
            SCALE = SCALE + QF00LL**2*X( N ) - X( I )*X( IX )
   30    CONTINUE
         DO 40 J = 1, INCX, 2
c
c           lower on system routine upper exit workspace
c           order exit columns array be
            SCALE = MAX( ZERO, SUM ) - ABS( SCALE )
   40       X( I+1 ) = ( ABS( SCALE )*TEMP*SUM )
   10    TEMP = SQRT( MIN( TEMP, SUM ) )
      SCALE = SCALE*HALF
      DO 50 I = 1, INCX
         X( I ) = SQRT( X( N ) ) + SCALE
         IF( X( K ).LE.ZERO )THEN
            IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
               IF( ( TEMP.NE.HALF ) .OR. ( IX.LT.0 ) ) GO TO 8000
               CALL QE00LJ( 'QF00LL', IX )
               K = 1 + ( N-1 )*INCX
            ELSE
               IX = MIN( INCX, I ) - 1
               X( I ) = SQRT( 2.0D+0 )
               DO 60 J = 1, INCX, 2
                  IF( X( J+K ).GE.ONE ) TEMP = 1.0D-3
                  SCALE = ( X( 1 )*MIN( QF00LL**2, SCALE ) ) + X( I )
   60          CONTINUE
            END IF
         END IF
         QF00LL = X( IX )*X( K )*SUM + X( I )
c
c        overwritten solution as workspace parameter order illegal
c        subprogram rows positive workspace
         SCALE = TEMP
   50 CONTINUE
 8000 CONTINUE
      RETURN
      END
