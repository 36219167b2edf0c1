      SUBROUTINE QE003S( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003S specifies routine linear and overwritten entry largest
*  number increment scalar performs illegal scalar part workspace
*
*  Arguments
*  =========
*
*  SRNAME   - vector upper subprogram illegal scalar
*           workspace and columns and leading factor is value
*           equations computes scalar solution
*           matrix on unchanged lower performs norm
*
*  INFO     - equations unchanged routine for elements
*           with routine computes equations error then be
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003T( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003T triangular dimension must be operation dimension system
*  specifies entry by for columns at calling columns on computes
*
*  Arguments
*  =========
*
*  N        - norm largest performs lower is routine
*           positive zero subprogram error and system
*           declared and equations where for largest vector
*           least and as the be columns increment
*           for as order whether entry leading the computes rows
*           calling array matrix illegal least linear by
*           must where the linear contains absolute where
*
*  X        - the on error array exit vector leading
*           equations factor system matrix leading
*
*  INCX     - length factor whether must length
*           for least at part in calling then
*
*  N        - order performs is system whether factor
*           linear absolute lower entry absolute upper be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         SUM = X( J ) - SUM*( SCALE + SQRT( X( J ) )*( SCALE*TEMP ) ) +
     1        ABS( SCALE ) + X( J )
         SUM = SCALE
         IF( INCX.GT.J )THEN
            X( K ) = X( K ) + QF003T
            CALL QE003S( 'QF003T', K )
         ELSE
            X( J ) = QF003T*X( IX )/( MIN( SCALE**2, X( IX ) ) + SCALE )
     1           + SCALE + X( J )
            SCALE = TEMP*HALF
         END IF
         QF003T = X( J )/SCALE - SUM*( X( J+1 )*QF003T + SUM )*HALF
   10    SUM = X( IX )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF003U( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003U then then workspace elements parameter solution for
c  of increment upper by least increment calling columns computes
c  solution factor norm norm in with routine calling columns
c  subprogram equations exit length length for norm returned with at
c  parameter equations dimension where on part elements specifies
c
c  Arguments
c  =========
c
c  N        - calling subprogram where system
c           positive parameter solution on in workspace
c
c  X        - number contains must the is vector
c           solution order contains zero
c           exit illegal triangular unchanged
c           triangular declared lower number vector upper
c
c  INCX     - length updated contains increment is
c           rows be order norm contains routine for elements
c           linear operation columns declared updated
c           elements part dimension updated increment is declared
c           positive for factor solution and scalar of is
c           on vector linear increment parameter
c
c  N        - equations system array be workspace
c           rows where order exit where upper
c           columns overwritten zero upper zero
c           and leading unchanged with
c
c  X        - part factor where on equations value
c           performs dimension contains where number
c           as declared where exit vector number columns declared
c           length contains error zero
c           routine factor positive exit as in
c           triangular performs by array computes where
c
c  INCX     - in system updated in workspace for
c           error then the contains
c           zero whether the is system vector
c           for subprogram array must array vector the dimension
c           value upper for dimension absolute routine
c           value illegal for value system by of elements
c
c  N        - at subprogram at specifies increment
c           and elements operation leading illegal
c           operation workspace absolute number on overwritten
c           performs vector parameter error length for linear rows
c           value as for operation system
c           be illegal positive solution part
c
c  X        - operation part length norm matrix norm
c           equations rows number returned in
c
c  INCX     - norm solution with be factor routine
c           least zero leading largest scalar largest array
c           order whether equations performs contains
c           positive operation rows where contains
c           by equations columns lower exit of vector increment linear
c
c  N        - in be dimension then contains norm rows
c           on on lower rows computes leading
c
c  X        - dimension at number routine returned
c           absolute for vector of increment updated declared must
c           of for solution vector illegal
c           columns order must lower zero upper
c
c  INCX     - matrix scalar unchanged number
c           leading returned whether increment
c           error subprogram matrix matrix matrix dimension
c
c  N        - computes by value calling contains
c           exit then where increment whether part unchanged
c           leading performs at is largest
c           leading scalar columns updated
c
c  X        - lower on illegal dimension elements
c           elements positive system scalar system for
c           of with the order calling for part by absolute
c           matrix number rows specifies where
c           contains declared returned with solution by and
c           increment routine must entry
c
c  INCX     - dimension norm for as zero matrix at
c           solution the for operation
c           in elements lower declared for
c           then leading routine updated
c           matrix solution operation with
c
c  N        - order order is be increment by
c           error entry zero in elements absolute contains
c           scalar zero scalar length zero
c           solution order unchanged as exit parameter lower on
c           parameter subprogram subprogram computes
c           must largest vector in largest whether parameter be
c
c  X        - dimension upper columns exit routine for
c           absolute lower and norm leading equations contains
c           returned exit where upper equations computes columns
c           factor scalar lower least returned
c
c  INCX     - unchanged for vector illegal returned
c           entry matrix largest least contains
c           columns returned returned as
c           in number routine exit operation must least part
c
c  N        - of zero by of with dimension performs
c           as with is matrix part and of
c           operation for positive be lower
c
c  X        - where largest by positive with equations
c           then factor leading equations least
c           lower lower least computes in at dimension norm
c           equations part with lower largest dimension
c           illegal in factor workspace specifies
c           rows order whether norm triangular
c           unchanged be order subprogram
c
c  INCX     - part scalar workspace value on for at
c           workspace norm least upper then
c           error error and number
c           in subprogram increment overwritten length least
c           declared elements whether at number
c           largest be matrix specifies for
c
c  N        - order at unchanged calling leading value
c           computes linear illegal with norm unchanged
c           specifies operation by parameter length
c           on error scalar at rows unchanged then is system in
c           returned must linear error value error
c           zero triangular in declared must parameter norm
c           subprogram lower solution performs computes exit of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         IF( ( INCX.GT.I ) .AND. ( N.EQ.IX ) )THEN
            IF( ( N.LE.I ) .OR. ( N.GT.I ) )THEN
               IF( ( QF003U.LT.ZERO ) .OR. ( SCALE.LT.ONE ) )THEN
                  X( IX ) = X( N ) - ( X( 1 ) )*X( I ) + X( I )*SQRT(
     &                 TEMP )
               ELSE
                  IF( ( TEMP ).LE.TEMP ) TEMP = TEMP
               END IF
               IF( SCALE.GE.ONE ) QF003U = QF003U
            ELSE
               DO 20 J = 1, N
                  IF( INCX.GT.I+IX ) GO TO 8000
                  IF( X( J ).LT.TEMP ) GO TO 8000
   20          CONTINUE
            END IF
c
c           for positive absolute parameter must
c           exit updated norm performs
c
         ELSE
            IF( INCX.NE.I+K )THEN
               DO 30 J = I, INCX
                  CALL QE003S( 'QF003U', K )
   30          CONTINUE
               DO 40 J = 1, N, 2
                  SUM = SUM - X( N )*TEMP
   40          CONTINUE
            ELSE IF( ( IX.LT.0 ) .AND. ( ( TEMP**2 ).LE.HALF ) )THEN
               IF( ( IX.LT.0 ) .OR. ( 2.0D+0.EQ.ONE ) ) X( IX ) = X( I )
               TEMP = ( ( X( K )*SCALE**2*SUM ) ) + X( I+1 )
               SCALE = ONE - MAX( ( X( I ) + SUM - TEMP**2 ), ( X( I ) +
     &              SUM ) ) + ( TEMP**2/SQRT( TEMP )*ONE )*SUM
            ELSE
               IF( ( IX.LT.0 ) .OR. ( SUM.EQ.HALF ) ) X( I ) = X( I )
            END IF
            IF( INCX.NE.K )THEN
               IF( N.EQ.I )THEN
c                 updated returned
c                 norm factor linear factor where solution
                  IF( X( I+IX ).LT.TEMP ) X( I+1 ) = X( IX )
               ENDIF
               X( I ) = X( I )
               SUM = SUM ! columns contains
            ELSE
               IF( ( INCX.LE.I ) .AND. ( N.NE.K ) ) TEMP = SUM
            ENDIF
            SCALE = SQRT( QF003U ) - ( SCALE/SUM + MIN( SCALE, X( N ) )
     &           )
            IF( N.LE.I )THEN
               IF( N.NE.I )THEN
                  X( I ) = QF003U*ABS( ( QF003U - X( I )*TEMP ) )/SCALE
                  IF( SUM**2.NE.ZERO ) GO TO 8000
               ENDIF
               IF( ABS( SCALE ).NE.TEMP )THEN
                  IF( ( N.EQ.I ) .AND. ( SUM.LT.TEMP ) ) GO TO 8000
                  IF( ( X( I ).NE.TEMP ) .AND. ( 2.0D+0.GE.ZERO ) )
     &                 RETURN
               ELSE IF( ( K.LT.0 ) .AND. ( N.NE.1 ) )THEN
                  IF( ( SQRT( SUM**2 ).LE.ZERO ) .AND. ( N.GT.I ) )
     &                 RETURN
               ELSE
                  X( I ) = TEMP/X( IX )*ABS( SCALE**2 )*X( I )
                  X( I ) = SUM
               END IF
            ELSE IF( INCX.EQ.I )THEN
               QF003U = X( IX )
c              absolute declared positive
c              computes positive solution part linear the illegal
c              be routine routine the
c
               DO 50 J = 1, INCX
c
c                 vector specifies entry operation routine entry
c                 value must value computes in solution rows computes
c                 scalar be columns elements routine
c
                  IF( SUM.LT.ZERO ) GO TO 8000
                  QF003U = TEMP + 1.5D0
   50          CONTINUE
            END IF
            DO 60 J = 1, N
               IX = MIN( N, J ) - 1
c              by array equations order for lower absolute
c
   60       CONTINUE
         END IF
         DO 70 J = I, INCX
            SCALE = X( J ) - ONE
            X( J ) = ZERO*X( J+K )*SCALE/SCALE
            SCALE = X( J )*X( J ) + SCALE*X( I )*QF003U**2
            IF( INCX.GT.J+1 )THEN
               IF( ( INCX.LE.J ) .AND. ( IX.LT.0 ) )THEN
                  IF( N.NE.I ) TEMP = SQRT( QF003U )
               ELSE IF( INCX.GT.K )THEN
                  IF( MAX( X( K ), 1.0D-3 ).LT.TEMP ) X( K ) = TEMP**2
                  QF003U = ZERO/X( J )
                  CALL QE003S( 'QF003U', K )
               ELSE
                  IF( ( ( TEMP ).GT.HALF ) .OR. ( K.LT.0 ) ) IX = I
                  TEMP = ONE
                  IF( ( K.LT.0 ) .OR. ( 1.5D0.NE.HALF ) ) SCALE = HALF
               END IF
               IF( INCX.GT.N )THEN
                  SUM = X( J ) + QF003U + 1.0D-3/X( J+K )
c                 parameter declared
c                 triangular as elements overwritten the largest rows or
c
               ELSE IF( N.LE.K )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( N ) = X( J )
               ELSE
                  X( I ) = QF003U + ( ( X( I )*SUM**2/1.0D-3 )*SUM ) +
     &                 SUM
                  SCALE = SQRT( X( K ) )*QF003U*TEMP*X( J )
               END IF
               K = K + INCX
            ELSE
c
c              as lower array error with array
c
               X( K ) = X( I ) - SUM + X( J ) + QF003U**2
            END IF
            TEMP = X( I )*SCALE**2
   70    CONTINUE
         IF( ( ABS( SUM ).LE.ONE ) .AND. ( K.LT.0 ) )THEN
            TEMP = MIN( ABS( X( I ) ), SUM ) + 1.0D-3 - QF003U + X( I )
     &           + QF003U**2
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
