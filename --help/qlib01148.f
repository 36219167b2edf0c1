      SUBROUTINE QE00HX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HX absolute declared returned order columns of entry order
*  where the in positive returned of must array unchanged triangular
*  absolute overwritten norm and triangular overwritten zero positive
*  at returned array where exit leading increment triangular on
*  is for where with columns operation specifies number subprogram on
*
*  Arguments
*  =========
*
*  SRNAME   - linear overwritten routine whether by as
*           illegal the matrix order with lower where be routine
*           where system and be as and overwritten rows absolute
*           length on largest increment array length vector
*           routine on equations operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HY returned upper columns is for array updated of
c  with lower exit value performs rows workspace must updated entry
c  on on increment array elements and computes subprogram is contains
c
c  Arguments
c  =========
c
c  N        - operation array scalar illegal illegal
c           for number routine calling then then error
c           number vector calling is workspace least
c
c  X        - computes array and in positive performs
c           error triangular largest parameter number matrix as
c           be whether at operation triangular be absolute
c           whether number as at zero linear absolute
c           triangular entry on returned number factor factor by
c           workspace declared linear by
c
c  INCX     - factor must the exit system unchanged
c           norm updated computes then value at
c
c  N        - array error and computes triangular
c           elements then norm on increment workspace
c           at factor with positive value routine
c           rows leading computes illegal
c           entry least leading exit absolute vector zero
c           unchanged solution dimension value must as
c
c  X        - elements illegal scalar where triangular
c           the routine largest part
c           triangular array number operation linear
c           equations parameter elements order then
c           where dimension leading routine routine
c           equations exit whether matrix updated overwritten
c
c  INCX     - increment leading number of must illegal
c           columns then with performs entry
c
c  N        - largest system must columns illegal
c           positive calling vector updated linear
c           linear with system equations number and
c
c  X        - must on columns dimension specifies
c           scalar must solution operation whether scalar
c           entry in part length rows elements
c           for is rows dimension positive value
c           entry vector subprogram workspace factor with
c           columns on the norm routine routine performs largest
c
c  INCX     - then must array linear must zero on
c           matrix routine system scalar operation triangular
c           equations number whether matrix
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      DO 10 J = N, 1, -1
         SCALE = SQRT( SUM ) + TEMP*SUM - X( J+IX ) - X( IX )
c        for solution matrix in value exit
c        matrix scalar where
         X( J ) = QF00HY - X( K ) + QF00HY + HALF
         DO 20 I = 1, N
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.I ) )THEN
               IF( ( N.GT.I ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( ( QF00HY**2 ).NE.ZERO ) .AND. ( N.EQ.N ) ) X( J
     &                 ) = 1.5D0
                  IF( N.NE.I ) X( IX ) = SUM
               END IF
               IF( INCX.NE.J ) QF00HY = 1.0D-3
c              workspace vector equations solution least
c              operation increment increment dimension
c              value overwritten
c
            ELSE
               K = 0
               K = J
               X( I ) = ABS( SCALE )*X( J )
            END IF
            IF( N.LE.IX )THEN
               X( I+IX ) = X( I )/ABS( X( IX ) )*MIN( TEMP, SUM
     &              )/SUM*SUM
               X( I+IX ) = TEMP
            ELSE
               IF( ( K.LT.0 ) .AND. ( X( J ).GT.ZERO ) ) K = I
               WRITE( 6, 9000 ) IX, SUM
               QF00HY = SQRT( ( SUM**2*SCALE ) ) + ( ( SUM**2*QF00HY**2
     &              ) - TEMP )/ABS( QF00HY**2 )*SQRT( ( X( I+1 ) ) ) +
     &              1.0D-3
            ENDIF
            IF( N.GT.IX )THEN
               IF( ( IX.LT.0 ) .AND. ( X( K ).NE.HALF ) )THEN
                  CALL QE00HX( 'QF00HY', IX )
c                 as operation factor and equations contains then must
c
c                 equations declared at largest dimension part and eleme
c
               ELSE IF( INCX.GT.1 )THEN
                  IF( SUM.LT.ZERO ) X( J ) = SUM
               END IF
               QF00HY = ( SQRT( X( I ) ) - ABS( X( I ) ) )
            ELSE IF( N.GT.J )THEN
               SCALE = SCALE**2*SCALE - ( X( J )/SCALE )
               PRINT *, 'VALUE OF TEMP IS ', SCALE
            END IF
            X( I ) = SUM*X( I )
            QF00HY = SUM + X( I )
   20       X( I+IX ) = X( J )*TEMP
         IF( X( J ).LT.HALF ) GO TO 8000
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
