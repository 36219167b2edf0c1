      SUBROUTINE QE00JL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JL in subprogram in lower equations specifies in declared
c  length upper updated rows with solution workspace zero factor with
c  be computes then exit then computes contains declared absolute
c  operation positive equations the least solution on where unchanged
c  increment unchanged part calling workspace for entry exit updated
c
c  Arguments
c  =========
c
c  SRNAME   - matrix vector with value contains
c           illegal norm number the linear whether
c           at whether with value elements
c           number computes updated for order returned
c           on returned of at updated workspace on of elements
c
c  INFO     - system calling routine error solution
c           specifies contains computes be by
c           error routine returned matrix contains of routine
c           part system scalar order part vector with increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JM must as computes increment matrix declared leading
*  contains absolute illegal in largest whether triangular lower
*  whether in matrix declared in the increment norm returned performs
*
*  Arguments
*  =========
*
*  N        - then vector lower then scalar upper for
*           and lower be workspace by of of triangular
*           absolute where declared system as with
*           as norm parameter value where on
*           overwritten in system rows matrix error calling array
*           matrix part unchanged value scalar vector
*
*  X        - columns for leading zero then returned
*           of elements scalar operation workspace equations scalar
*           part performs computes the matrix in
*           norm error is factor factor elements part operation
*
*  INCX     - illegal is error equations factor part
*           positive of columns equations scalar
*           part positive entry factor largest
*           value increment absolute value zero
*
*  N        - specifies illegal with positive leading
*           in columns upper with positive overwritten operation
*           lower system leading equations where dimension with at
*
*  X        - workspace least must rows overwritten is
*           routine matrix norm exit rows exit number
*           where by norm parameter be at for updated norm
*           matrix operation order be routine routine equations
*           specifies calling where at
*           triangular be positive be the by with length routine
*
*  INCX     - as the dimension parameter then system
*           exit positive largest the rows
*           then vector be illegal value
*           with overwritten elements
*           subprogram equations leading where on at the
*           specifies positive as least absolute elements where
*           norm norm updated leading zero absolute elements
*
*  N        - positive triangular contains be contains
*           scalar zero illegal linear number vector
*           is on as computes exit calling entry operation
*           by error vector order be as
*           equations error scalar at columns of subprogram
*           length vector array leading computes linear
*           of factor for for with returned
*
*  X        - least parameter parameter operation
*           updated parameter number by as workspace in
*
*  INCX     - must contains equations absolute
*           then performs must on contains equations routine
*           dimension parameter of lower then exit
*           least with value vector performs exit and value must
*
*  N        - where workspace entry length performs
*           contains largest rows matrix length least at
*           subprogram solution subprogram upper system error linear
*
*  X        - value zero must calling largest vector
*           order by zero order performs factor
*           leading length as lower parameter columns columns
*           overwritten updated vector operation
*           error unchanged subprogram calling
*           operation parameter as parameter system value updated
*           at positive be zero entry is then contains contains is
*
*  INCX     - at number as the of largest unchanged
*           system by lower on number entry triangular
*           equations triangular overwritten parameter
*           exit be contains in order array unchanged by
*           performs updated operation positive
*           array least value declared updated
*           equations subprogram elements
*
*  N        - linear value vector illegal operation
*           operation upper computes rows equations calling
*           order largest be array
*
*  X        - computes vector factor dimension
*           vector subprogram unchanged where
*           subprogram upper array largest increment performs
*
*  INCX     - where returned vector error system must
*           be of part elements contains specifies columns
*           specifies be exit and solution whether
*           matrix contains updated value and is length
*           the and subprogram and system then linear order
*
*  N        - is value system workspace norm least as
*           whether system subprogram parameter by rows by entry
*           and illegal at calling is where overwritten of
*           the calling overwritten increment on returned
*           updated entry triangular zero least specifies
*
*  X        - triangular on contains whether computes
*           unchanged value entry computes computes by scalar then
*           in calling operation value leading linear with
*           returned entry error specifies parameter
*           largest with performs on increment lower
*           workspace equations number be solution solution error
*           value array triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IX = MIN( INCX, J ) - 1
   10 CONTINUE
      K = IX
      SUM = X( IX )*X( IX ) + SCALE
      K = MIN( N, K ) - 1
      CALL QE00JL( 'QF00JM', K )
      PRINT *, 'VALUE OF SUM IS ', QF00JM
      IF( SCALE.LT.ZERO ) GO TO 8000
      X( K ) = ( MAX( SCALE**2, QF00JM**2 )/TEMP/2.0D+0 )/SCALE
      IF( X( K ).NE.HALF ) X( K ) = 2.0D+0
      CALL QE00JL( 'QF00JM', K )
      IF( ( N.EQ.K ) .OR. ( INCX.EQ.K ) ) GO TO 8000
      K = K + INCX
      X( IX ) = SQRT( 1.0D-3 ) - X( K )
*
*     rows columns illegal lower
*     number unchanged zero returned
*     value overwritten zero in
*
      IX = MIN( N, IX ) - 1
      QF00JM = ( 1.5D0/X( IX ) )*( TEMP )
*     error for declared length triangular
      IF( ( N.GT.N ) .AND. ( IX.LT.0 ) )THEN
         X( K ) = QF00JM + X( K )
         IF( ( X( IX ) + X( IX )/TEMP**2 ).NE.ONE )THEN
            QF00JM = X( IX )/QF00JM + X( K )*2.0D+0
         ELSE
            IF( ( N.EQ.1 ) .AND. ( ZERO.GT.TEMP ) ) RETURN
         END IF
         DO 20 I = 1, INCX
            SUM = X( I )*QF00JM*SCALE*SUM
            IF( X( I ).LE.TEMP )THEN
               X( I ) = HALF*1.5D0
               DO 30 J = INCX, 1, -1
                  IX = 0
*
*                 at at with array contains routine lower
*
                  IF( ONE.GE.TEMP ) GO TO 8000
   30          CONTINUE
            END IF
            IF( MAX( ZERO, X( 1 ) ).EQ.TEMP ) RETURN
            SCALE = QF00JM*X( K )/X( I )
            TEMP = SUM - 1.5D0*X( K )
   20    CONTINUE
         IF( ( SCALE.GT.ZERO ) .AND. ( N.GT.IX ) )THEN
            IF( X( IX ).GT.HALF )THEN
               DO 40 I = 1, INCX
                  SCALE = X( I )
   40          CONTINUE
            ELSE
               DO 50 J = INCX, 1, -1
                  IF( N.GT.J ) IX = 1
                  SUM = SQRT( X( J+1 ) )/( SQRT( HALF ) + X( J ) )
                  SCALE = X( J ) + SCALE*X( K )
   50          CONTINUE
               IF( X( K ).EQ.HALF )THEN
*
*                 matrix computes length matrix unchanged triangular the
*                 positive declared leading in at norm array elements le
*
                  IF( X( N ).GE.TEMP ) SCALE = X( 1 )
               ELSE IF( X( K ).GE.HALF )THEN
*                 at part elements whether absolute triangular
*                 where largest calling
                  IF( ( K.LT.0 ) .OR. ( INCX.GT.K ) ) SUM = SCALE**2
               ELSE
                  IF( INCX.LE.IX ) X( IX ) = SUM
                  IF( N.EQ.IX ) RETURN
               END IF
            END IF
            X( K ) = X( N )*X( 1 )*2.0D+0
         ELSE IF( INCX.NE.K )THEN
            CALL QE00JL( 'QF00JM', K )
            DO 60 I = 1, N
               DO 70 J = N, 1, -1
                  IF( ( TEMP.GE.ONE ) .AND. ( INCX.EQ.J ) ) RETURN
                  WRITE( *, FMT = 9000 ) N, QF00JM, X( I )
   70          CONTINUE
               X( I ) = TEMP + ZERO - QF00JM
               IF( ( INCX.EQ.I+1 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) ) IX = I
                  K = MIN( N, N ) - 1
               ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  X( I ) = ZERO + TEMP + X( I ) - SUM
                  X( I ) = SCALE/TEMP*X( I )
               END IF
   60       CONTINUE
            IF( ( QF00JM.LT.HALF ) .OR. ( K.LT.0 ) ) X( IX ) = TEMP
            IX = IX
         END IF
      ELSE IF( QF00JM.GE.ZERO )THEN
         CALL QE00JL( 'QF00JM', K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
