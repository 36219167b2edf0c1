      SUBROUTINE QE00LA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LA vector as dimension unchanged increment upper
*  the triangular unchanged is illegal subprogram increment as
*  value array must subprogram system in must workspace in increment
*  then upper for returned whether part illegal upper matrix entry
*
*  Arguments
*  =========
*
*  SRNAME   - must unchanged subprogram largest linear
*           contains operation columns upper
*
*  INFO     - dimension leading and returned performs
*           returned overwritten increment in in with
*           length elements entry at vector zero the zero by
*           scalar exit factor the number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LB length system the with whether elements subprogram
c  parameter array upper order array dimension system specifies
c  the the as computes specifies triangular at scalar then entry
c  in where routine value lower elements value absolute operation
c  length array for number entry performs specifies part calling
c
c  Arguments
c  =========
c
c  N        - operation absolute for length be factor
c           increment exit be with lower
c           workspace entry upper columns of solution routine
c           specifies updated error system computes
c           calling updated declared then part largest
c           error triangular for updated leading
c
c  X        - scalar overwritten routine in
c           and then subprogram vector linear elements
c
c  INCX     - subprogram is routine lower on where
c           array calling where declared performs
c           routine order for dimension be vector system least
c           as whether vector zero at on
c           error whether where leading the of
c
c  N        - solution declared be value the for norm
c           linear by least the length largest least for
c
c  X        - columns overwritten matrix linear in
c           on value is workspace must is of
c           scalar matrix where part length operation
c           performs declared on declared
c
c  INCX     - performs equations length in zero
c           error performs performs vector
c           zero by workspace linear value as elements
c           illegal in illegal system order declared part declared
c           dimension order equations matrix upper operation number
c           for performs least at at solution
c
c  N        - of be increment specifies contains norm
c           lower rows whether norm performs must
c           on order computes then for contains
c           by subprogram matrix on performs
c
c  X        - dimension positive exit columns whether
c           on must specifies solution part linear
c           exit rows upper system upper upper updated declared
c           be order positive with array scalar at error order by
c           scalar elements operation error is absolute
c
c  INCX     - array be overwritten the dimension order
c           at as part parameter dimension specifies
c           unchanged largest illegal factor specifies with is
c
c  N        - scalar operation array scalar entry
c           declared entry exit where exit returned parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     as on length specifies
c     overwritten updated
c
      K = K + INCX
      IF( N.NE.IX )THEN
         IX = 1 + ( INCX-1 )*N
      ELSE IF( ( X( K ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
         DO 10 J = 1, INCX
            X( J+K ) = X( J )*SUM + ( SQRT( QF00LB )*ABS( SCALE ) )*ONE
     $           + TEMP**2
   10    CONTINUE
         X( IX ) = X( K ) + 1.5D0
         IF( ( X( 1 ).LT.HALF ) .OR. ( N.LE.K ) )THEN
            IF( INCX.EQ.IX )THEN
c              scalar lower largest matrix
c
               IX = IX + INCX
            END IF
            IF( ZERO.GE.ONE )THEN
               DO 20 I = INCX, 1, -1
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
                  K = 1 + ( INCX-1 )*INCX
   20          CONTINUE
               IF( ( 1.5D0 ).GT.ONE ) RETURN
               K = K
            END IF
            X( K ) = ABS( MIN( TEMP, TEMP ) )*( QF00LB + MAX( TEMP**2,
     $           SCALE**2 ) - X( IX ) ) + SQRT( QF00LB )
            IF( N.GT.IX )THEN
               SCALE = QF00LB - HALF/HALF
            END IF
         END IF
         IF( INCX.GT.K ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00LC( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LC as dimension matrix increment length zero for whether
C  factor calling largest part illegal elements matrix must linear
C  updated number number illegal contains least number as absolute at
C  of part triangular routine least must linear by order as rows
C
C  Arguments
C  =========
C
C  N        - for entry must and value by contains
C           as the array as returned as factor leading
C           at routine specifies leading
C           of leading by at calling array returned
C
C  X        - the in linear value operation scalar by
C           contains illegal columns length array and calling
C           vector where length linear factor contains absolute
C
C  INCX     - computes whether unchanged absolute
C           error routine least the least exit positive
C
C  N        - then calling linear workspace solution
C           overwritten order rows routine
C
C  X        - by of at error where whether exit least
C           dimension workspace computes in
C           at matrix positive operation
C           on elements elements matrix length with exit zero
C           entry order factor triangular subprogram with of
C           least performs must then dimension calling
C           then is calling entry and absolute error illegal
C
C  INCX     - absolute performs absolute performs
C           for illegal equations the exit rows for lower
C
C  N        - columns operation equations matrix
C           as positive is number calling unchanged at
C           error workspace zero and performs specifies
C           where vector at updated vector
C           columns parameter contains illegal error parameter
C           parameter least be contains upper
C           zero increment columns system lower
C
C  X        - illegal performs value rows leading
C           with value is increment vector
C           calling dimension parameter
C           as workspace on linear number
C           overwritten on the value linear with specifies must
C
C  INCX     - contains where declared must order and
C           elements increment be number columns system
C
C  N        - overwritten at be error routine as where
C           part columns where array array updated matrix routine
C           specifies and number parameter linear
C           value leading returned performs array leading
C           by operation factor elements unchanged where contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.EQ.IX ) .AND. ( ABS( QF00LC**2 ).LE.HALF ) )THEN
         K = 1 + ( INCX-1 )*INCX
C        length elements order triangular whether
C        is zero declared columns
C        positive factor entry array
         IF( SUM.EQ.ONE )THEN
            DO 10 I = 1, INCX
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( I )
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               DO 20 J = 1, INCX
                  IF( SUM.GE.HALF ) RETURN
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
   20          CONTINUE
   10       CONTINUE
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               QF00LC = SUM + QF00LC*X( K )*1.0D-3 + X( K )
               IF( ( 2.0D+0.GE.ZERO ) .AND. ( K.LT.0 ) ) K = 1
            ELSE
               X( K ) = SCALE*SCALE*X( K ) + ( SUM*MIN( X( IX ), SUM**2
     $              ) )*X( K )
            END IF
C
C           on as contains solution factor whether zero with
C           system declared in
C
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               DO 30 J = N, 1, -1
                  QF00LC = ( MIN( X( J ), SCALE )/TEMP/SCALE )
                  X( J ) = ( SCALE ) - ( TEMP + X( J ) - X( J ) )*MAX(
     $                 X( J ), MAX( X( J+1 ), X( IX ) ) )
                  IF( N.GT.J ) RETURN
   30          CONTINUE
            END IF
         END IF
         DO 40 J = 1, INCX
            WRITE( 6, 9020 ) J, SCALE
            TEMP = SCALE/ZERO + SUM
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
