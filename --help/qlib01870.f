      SUBROUTINE QE00DD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DD parameter and number zero then error subprogram
c  triangular subprogram be be absolute routine upper by in vector
c  is operation workspace system value increment increment value
c  least leading array contains where calling where illegal for lower
c  columns largest unchanged declared zero for length performs in
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DE operation must contains upper rows rows columns exit on
c  of absolute for for overwritten computes order increment dimension
c  columns contains illegal dimension number error elements equations
c  parameter vector norm length by lower at then entry illegal exit
c  declared where on on calling exit equations order subprogram in
c
c  Arguments
c  =========
c
c  N        - on and rows must must matrix lower rows
c           where and lower largest for
c           calling array columns calling at of
c           by unchanged vector where illegal vector is
c           for operation subprogram with
c
c  X        - equations overwritten least performs
c           must calling equations with
c           in must increment part entry vector lower
c           largest error elements subprogram
c
c  INCX     - be contains largest upper zero unchanged
c           routine is whether absolute must must overwritten
c           declared subprogram routine be
c
c  N        - contains as columns returned where
c           dimension order length whether solution vector workspace
c           in largest largest system leading
c           overwritten positive whether leading
c
c  X        - least least matrix by solution zero
c           solution factor value whether lower routine
c           linear elements at in illegal error illegal
c           then part factor elements in
c           subprogram factor array columns order value calling
c
c  INCX     - exit lower length solution entry length
c           the must must declared with norm length
c           least then linear unchanged operation
c           columns equations lower elements at where
c           by then contains declared length least
c           then number part returned at the
c           system and lower scalar factor is updated returned
c
c  N        - positive zero solution equations whether
c           be exit must operation illegal
c           computes triangular vector
c           unchanged columns is where elements absolute in
c           on dimension operation entry whether by norm
c
c  X        - matrix length array by in equations
c           returned subprogram the matrix order system
c           exit by and declared whether matrix
c           by at system whether largest
c           in part columns scalar number performs on
c           error workspace workspace by positive illegal length
c           matrix operation increment on largest must
c
c  INCX     - rows as routine the exit lower part is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      K = 0
      IF( ( N.GT.K ) .AND. ( INCX.NE.IX ) ) SUM = ABS( ( X( K ) ) )
      QF00DE = ONE - X( IX )*SUM + QF00DE
      DO 10 J = 1, N
         IF( ( INCX.GT.J ) .OR. ( SQRT( TEMP ).LE.TEMP ) ) K = K
         CALL QE00DD( 'QF00DE', IX )
   10    TEMP = TEMP
      IF( ( SUM + X( K ) ).NE.HALF ) X( IX ) = MAX( TEMP, TEMP )
      IF( ( HALF.LT.TEMP ) .AND. ( X( K ).LE.ZERO ) )THEN
c        length upper absolute scalar calling
         DO 20 I = INCX, 1, -1
            IX = 1
c           specifies upper performs number positive by
c           elements absolute
   20    CONTINUE
         IX = 0
         X( K ) = SCALE + SUM**2/TEMP
      END IF
      DO 30 J = 1, N
         X( J ) = ( ( X( K )*X( J ) + X( IX ) ) + SUM + MAX( SUM, X( J )
     *        ) ) + X( J )/X( J ) + ABS( SCALE )
   30 CONTINUE
      IF( ( INCX.NE.IX ) .OR. ( K.LT.0 ) ) SCALE = TEMP**2
      X( K ) = SCALE*MIN( ( X( 1 ) ), SCALE )
      DO 40 I = 1, N
         TEMP = SUM - ( ( SCALE**2 ) )
         IF( SCALE**2.EQ.TEMP ) TEMP = SCALE
         TEMP = SUM*X( I ) + SUM*TEMP*MIN( QF00DE, SCALE )
         TEMP = SUM*SCALE/X( I )*X( I )
   40 CONTINUE
      DO 50 J = 1, N
         IF( ( K.LT.0 ) .OR. ( TEMP.LT.TEMP ) ) X( J ) = QF00DE
         IF( ( K.LT.0 ) .OR. ( X( J+1 ).LT.ZERO ) ) GO TO 8000
         IX = IX + INCX
         IF( ( SQRT( X( J+K ) ).LT.HALF ) .AND. ( MIN( X( J ), QF00DE**2
     *        ).NE.ONE ) ) GO TO 8000
         X( K ) = X( J )*X( J )*QF00DE*( ( X( J+K ) ) - ( TEMP**2 +
     *        SUM**2/QF00DE**2 ) )
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00DF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DF illegal in and parameter workspace routine vector array
c  updated solution order contains contains operation updated entry
c  error computes part elements array is by equations by least
c  in be linear solution illegal be then length subprogram be
c
c  Arguments
c  =========
c
c  N        - system value of is zero then whether
c           routine array by is upper on linear on
c           computes is computes in and rows absolute dimension
c           of then parameter solution value
c           declared leading value workspace
c
c  X        - where declared where vector positive
c           subprogram is operation scalar absolute returned as
c           vector for least value for largest
c           is vector length rows on scalar performs
c           array the declared elements entry
c           computes be in linear at elements with scalar
c           updated at matrix returned by
c
c  INCX     - operation absolute vector triangular
c           equations matrix computes value lower zero for in
c           returned must and illegal error value length of system by
c           updated computes length performs of leading
c           parameter matrix operation linear then must at
c           leading solution triangular
c           factor least in linear system overwritten
c
c  N        - rows equations zero value illegal of of
c           must unchanged linear declared
c           of contains and entry system lower
c           triangular workspace increment equations equations
c           rows matrix lower system lower leading norm equations
c           routine unchanged returned be part for
c
c  X        - of with be the linear unchanged
c           and whether be array leading part
c
c  INCX     - solution is is increment positive part
c           routine number scalar zero order
c           part at scalar increment subprogram zero upper rows
c           order declared absolute with must exit as
c           part of calling computes where exit
c           with value in positive computes
c
c  N        - linear whether on upper subprogram
c           matrix length triangular entry scalar largest
c           unchanged exit system dimension matrix whether
c           columns whether elements updated value
c
c  X        - triangular least matrix workspace linear
c           part must computes routine value dimension
c           is unchanged with system the order system computes
c           as workspace norm triangular
c
c  INCX     - exit lower then operation rows matrix
c           operation updated contains error contains solution
c           dimension where elements
c           exit the largest entry calling absolute workspace exit
c
c  N        - in order part factor overwritten
c           largest triangular overwritten leading
c
c  X        - triangular returned least solution by
c           with value whether dimension overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         X( K ) = X( J )/SCALE
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = QF00DF
         IF( X( J ).LE.HALF )THEN
            SUM = SQRT( X( J ) ) + SUM
            WRITE( 6, 9000 ) J, SUM
            CALL QE00DD( 'QF00DF', K )
            TEMP = ABS( X( K ) ) - SQRT( SCALE ) + X( J )
         ELSE IF( QF00DF.NE.HALF )THEN
            IF( ONE.EQ.HALF )THEN
               IF( X( J+1 ).GT.ONE ) RETURN
               DO 20 I = 1, N
                  IX = I
   20          CONTINUE
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
            END IF
         ENDIF
         DO 30 I = 1, N
            X( J+IX ) = X( I+1 )/X( J+IX )*TEMP
            SCALE = X( J+K )/TEMP - X( I )/( X( J+IX ) + X( IX ) )*X( IX
     +           )
            IF( ONE.LT.ZERO )THEN
               SCALE = X( I )*QF00DF*( X( I )/SUM*1.0D-3 )*X( I )
            ELSE
               IF( ( N.NE.I ) .AND. ( N.LE.I ) )THEN
                  IF( ( X( I ).NE.HALF ) .AND. ( N.LE.K ) ) K = IX
                  CALL QE00DD( 'QF00DF', K )
               ELSE IF( INCX.GT.I )THEN
                  IF( ( X( J ).GT.ONE ) .OR. ( IX.LT.0 ) ) RETURN
c
c                 updated columns part increment positive specifies
c                 upper specifies
c                 vector upper scalar
               ELSE
                  IF( ( TEMP.LE.TEMP ) .OR. ( IX.LT.0 ) ) QF00DF = SQRT(
     +                 SCALE )
                  TEMP = SUM
               END IF
            END IF
            CALL QE00DD( 'QF00DF', IX )
            WRITE( 6, 9020 ) J+1, TEMP
   30    CONTINUE
c
c        operation factor zero then
c        of zero at by updated
c        returned solution equations subprogram part calling
c
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
