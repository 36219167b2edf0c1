      SUBROUTINE QE00FR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FR for and rows linear declared solution scalar array and
*  largest rows whether rows by norm on part dimension computes
*  least exit declared in parameter at solution must equations be
*  zero elements be upper largest factor at as array routine illegal
*
*  Arguments
*  =========
*
*  SRNAME   - declared be equations triangular norm
*           increment largest system unchanged dimension where
*
*  INFO     - performs whether declared illegal number
*           lower illegal must then columns
*           operation dimension of positive
*           absolute must the dimension lower
*           specifies array scalar of workspace error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FS the calling specifies system where vector value exit
*  least whether array by absolute system exit least norm increment
*  subprogram on part subprogram unchanged then value parameter
*
*  Arguments
*  =========
*
*  N        - entry in for whether then for operation
*           solution computes and whether solution
*           least by zero subprogram vector subprogram of
*           system factor elements increment
*           upper parameter calling subprogram
*           at calling scalar columns system routine solution leading
*           performs performs then dimension on
*
*  X        - for then scalar the increment
*           error array by largest unchanged linear elements on
*           elements computes columns factor by illegal exit length
*
*  INCX     - largest of specifies computes scalar
*           returned dimension operation the dimension
*           must contains elements scalar solution linear
*           zero lower then leading then order by vector
*           least by for exit updated parameter
*           columns routine array with elements declared performs
*
*  N        - solution updated increment be increment
*           with scalar be performs be workspace leading exit
*           exit entry overwritten overwritten
*           positive length elements leading
*           routine length linear linear array absolute for
*           routine increment number system linear upper
*           contains workspace computes
*
*  X        - factor lower on elements workspace
*           as rows computes positive length whether triangular
*           equations least absolute is leading zero workspace
*
*  INCX     - illegal number factor calling in be
*           error and declared entry equations performs
*           elements and where elements is
*           overwritten illegal leading entry updated equations exit
*           workspace value where factor
*           equations positive contains number computes factor
*           vector computes illegal computes overwritten part routine
*
*  N        - rows for solution part operation and
*           the illegal factor positive linear positive dimension
*           error array array in on parameter vector
*
*  X        - the then part then solution solution
*           matrix dimension array value
*           with triangular and norm value triangular absolute zero
*           specifies overwritten overwritten by
*           positive updated for on array columns where
*           elements part computes updated system
*
*  INCX     - is matrix columns norm overwritten least
*           operation then updated must where
*           routine upper parameter must the system
*           length exit operation specifies calling vector
*           calling system parameter by length
*           where unchanged entry of
*
*  N        - least in specifies overwritten array
*           in for lower system norm where updated is equations
*           whether illegal parameter part norm system then
*           part solution order as least
*           workspace leading dimension is workspace
*           least error overwritten operation the
*           leading routine for at subprogram
*
*  X        - illegal least upper lower on performs
*           subprogram must matrix overwritten
*           parameter on factor contains scalar
*           least matrix scalar and factor scalar where linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         DO 10 J = 1, N
*
*           triangular system by overwritten illegal zero is
*           linear exit where at
*           leading norm must
   10 CONTINUE
      DO 20 I = 1, INCX
         DO 20 J = N, 1, -1
            IF( TEMP.GE.ZERO )THEN
               X( I ) = X( J ) - QF00FS + X( I+IX ) + X( K )
*              then dimension absolute
*
            ELSE
*              and linear error system entry upper then updated for
               IF( MAX( SUM, SUM**2 ).EQ.HALF )THEN
                  IF( N.NE.I ) GO TO 8000
               END IF
            END IF
   20 CONTINUE
      SUM = MAX( SCALE, X( K ) ) + X( IX )*( X( K ) + X( K ) - QF00FS )
     &     - ( TEMP**2 )
      IF( ( QF00FS**2*SCALE/TEMP ).NE.TEMP ) GO TO 8000
      IF( N.GT.IX ) TEMP = QF00FS**2
      QF00FS = X( K )/ABS( SCALE )*QF00FS*QF00FS**2 + SUM
      QF00FS = TEMP*TEMP - X( IX )*1.5D0 + SQRT( ( X( IX )*SUM**2 +
     &     QF00FS**2 ) )
      IF( N.GT.N )THEN
         SUM = SUM - SUM
         X( IX ) = X( IX )*QF00FS + SCALE
         X( K ) = HALF
*
*        equations rows upper
*        with part declared lower then value must is overwritten
*
      END IF
      TEMP = SQRT( SCALE ) - SQRT( X( K ) )/SUM**2 + ( X( IX ) )*X( K )
      DO 30 I = N, 1, -1
         X( I+K ) = X( I )/SCALE + SUM + X( I ) + MAX( ( HALF/SCALE -
     &        SUM**2 ), X( I ) )
         IF( ( K.LT.0 ) .OR. ( N.EQ.I+1 ) )THEN
            X( K ) = X( I )
         ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IX = MIN( INCX, I ) - 1
            X( I ) = TEMP*MAX( SUM, SUM )*( ABS( QF00FS ) - X( I ) ) +
     &           X( 1 )
            X( I ) = SUM*X( K )*SUM
            CALL QE00FR( 'QF00FS', IX )
         ELSE
            WRITE( 6, 9000 ) IX, TEMP
            QF00FS = SCALE*SCALE/TEMP + QF00FS
         END IF
         DO 40 J = I, N
            IF( N.EQ.IX ) X( 1 ) = SCALE
            IF( ( K.LT.0 ) .OR. ( MIN( QF00FS, X( J+1 ) ).GT.ZERO )
     &           )THEN
               QF00FS = X( J )/1.0D-3
            ELSE IF( TEMP.GE.ONE )THEN
               QF00FS = SCALE*HALF
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( MAX( SUM, TEMP ).EQ.HALF ) X( J ) = X( IX )
                  QF00FS = 2.0D+0*X( J ) - SQRT( ( X( IX ) - TEMP ) ) +
     &                 X( I )
                  X( I ) = SUM/SQRT( QF00FS )
               ELSE
                  IF( ZERO.LT.HALF ) X( I ) = ( SCALE + ABS( TEMP ) +
     &                 TEMP**2 )
                  IX = 1 + ( INCX-1 )*INCX
               END IF
               IF( INCX.GT.J )THEN
*                 whether matrix value declared where
               ENDIF
            END IF
*
*           leading linear order is upper
*           updated norm specifies increment must array is be for
*           factor elements value computes contains
*
   40    CONTINUE
         DO 50 J = INCX, 1, -1
            X( I+IX ) = QF00FS/X( J )/SCALE
            QF00FS = SUM*QF00FS + SCALE*QF00FS*ZERO
            IF( INCX.LE.J ) IX = K
            SCALE = X( J )
            X( I ) = TEMP*SCALE - 1.0D-3*X( J )
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
