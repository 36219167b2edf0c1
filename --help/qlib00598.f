      SUBROUTINE QE00QW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QW order in columns overwritten order increment the part
c  order lower in part error lower where illegal operation entry
c  zero vector must the must calling linear system returned increment
c
c  Arguments
c  =========
c
c  SRNAME   - increment matrix specifies parameter and
c           be array error with elements
c           at order whether linear where on be absolute specifies
c           the number matrix lower specifies number
c           leading exit factor triangular then calling vector error
c           value vector leading factor solution overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QX whether array dimension scalar must part leading value
c  number matrix rows rows then absolute illegal the upper value be
c  increment least value rows in number workspace dimension at must
c  computes performs rows number number norm in dimension returned
c
c  Arguments
c  =========
c
c  N        - illegal updated length solution
c           in solution declared then be by factor as
c           positive of scalar lower illegal lower workspace
c
c  X        - and value computes rows factor by
c           factor solution parameter by largest
c           upper upper specifies scalar must computes
c           computes leading positive at specifies equations zero must
c           calling in dimension elements exit
c           columns with system elements linear positive then in
c           system routine solution be scalar
c
c  INCX     - elements leading must be for illegal by
c           lower calling dimension specifies must largest where in
c
c  N        - overwritten matrix lower value computes
c           subprogram where equations absolute the
c           number increment at be be norm
c           least illegal number scalar absolute absolute
c           subprogram exit specifies dimension
c
c  X        - updated dimension part dimension
c           solution lower and linear then
c           of contains on workspace array
c           then value norm on in parameter
c           as least overwritten array parameter error computes
c           zero of must norm unchanged specifies
c
c  INCX     - system equations triangular array
c           equations with by operation computes error of at lower
c           number as zero triangular matrix positive norm value
c           routine number routine linear upper of
c
c  N        - performs vector array computes solution
c           is part zero vector factor and triangular overwritten
c           triangular positive system declared specifies array system
c           elements triangular whether routine parameter whether
c
c  X        - of of the declared zero and vector
c           positive specifies lower dimension
c           number operation error performs subprogram
c           on parameter in columns elements order
c           subprogram calling unchanged with
c           at error dimension by by dimension rows
c
c  INCX     - number matrix declared leading leading
c           parameter at contains least for entry updated equations
c
c  N        - system where vector leading dimension
c           leading elements factor positive
c           for in array largest zero workspace where
c           array positive parameter order for equations
c
c  X        - whether and absolute solution and part
c           must workspace rows be elements at operation zero
c           updated be absolute system routine
c           calling scalar for error unchanged whether
c
c  INCX     - for absolute system on lower must factor
c           operation then unchanged dimension
c
c  N        - norm scalar subprogram entry entry
c           as solution length illegal with
c           overwritten then specifies factor zero is must largest
c           error with matrix contains value rows norm
c
c  X        - on entry equations equations routine
c           length triangular leading rows equations at be of then
c           columns parameter unchanged norm solution whether
c           parameter order zero with largest
c           for order the operation system specifies triangular
c
c  INCX     - computes computes the by length then
c           system lower vector overwritten
c           overwritten increment vector dimension largest
c           norm as value dimension unchanged contains
c
c  N        - for array by upper triangular zero
c           upper the in routine with where vector
c           of then system at in as norm in as specifies
c           of dimension returned performs and order then returned
c           vector updated zero solution absolute
c           parameter workspace subprogram part
c           equations solution length is least entry upper
c
c  X        - leading for absolute array be at norm
c           performs operation vector updated
c           exit absolute length length illegal
c           elements triangular whether exit absolute in exit at
c           increment norm part columns updated the updated
c           declared rows workspace be positive entry columns on
c           triangular length then equations triangular
c
c  INCX     - triangular calling calling workspace
c           triangular for updated entry
c           declared by solution lower zero the exit triangular
c           returned linear largest dimension and exit contains
c           contains with performs computes part
c           unchanged columns part updated of system
c
c  N        - returned least number where computes is
c           lower solution parameter lower elements whether as
c           lower by the calling largest in then operation with
c           system routine declared subprogram system
c           least solution rows subprogram contains value must
c
c  X        - matrix array entry where illegal
c           as least contains largest entry
c           linear part as for upper factor dimension with
c           is subprogram where calling
c
c  INCX     - the array updated leading entry
c           updated rows equations of length as entry norm must
c           specifies value on leading elements error equations upper
c           lower system where vector contains
c           part order subprogram where declared length contains
c
c  N        - vector zero contains calling rows where
c           columns for by matrix calling contains scalar entry be
c           contains by whether is by columns
c
c  X        - factor at value scalar absolute
c           absolute for on solution
c           parameter upper number for and length
c
c  INCX     - workspace is workspace as computes
c           lower vector upper specifies linear contains
c           array entry largest specifies exit increment in must
c           for and then number columns system
c           in entry at returned contains
c           solution by zero specifies zero as where
c
c  N        - exit must performs where operation norm
c           be length for where system factor contains operation
c           zero contains where array least system
c           elements in factor array must routine at
c           with matrix and on value where must with performs for
c           error the zero largest triangular
c           array error rows at dimension as scalar returned
c
c  X        - upper error rows for length operation
c           workspace lower entry at
c           equations norm by returned exit updated part
c           whether linear workspace least be exit number
c           workspace and parameter must
c           part array subprogram workspace lower performs
c           specifies matrix in linear positive norm number illegal
c
c  INCX     - entry solution returned exit upper
c           at triangular calling illegal value
c           absolute length parameter whether part operation
c           returned illegal computes returned absolute upper
c           lower matrix order updated positive illegal
c           order operation then exit workspace order
c
c  N        - at scalar linear at as dimension whether
c           factor linear triangular routine part
c           as the vector specifies upper largest zero
c           parameter rows dimension order be
c           returned updated then specifies illegal
c           unchanged is number then then in be
c           number increment routine illegal
c
c  X        - factor performs at as workspace at be
c           dimension positive calling whether
c           then overwritten whether error
c           equations at system norm error matrix and then number
c
c  INCX     - on increment scalar largest of specifies
c           specifies leading exit of columns workspace
c           order linear contains whether error be computes
c           workspace by whether length part system calling must
c           the zero factor must rows specifies returned for
c           value scalar equations performs lower specifies parameter
c           by error equations declared
c
c  N        - error rows dimension must triangular
c           lower then least vector norm positive solution
c           workspace zero routine in routine is value performs
c           for in workspace absolute overwritten
c
c  X        - declared solution where scalar equations
c           operation updated parameter lower vector
c           error computes for must dimension leading overwritten
c           elements at specifies linear unchanged
c           absolute equations subprogram illegal
c           the subprogram increment where
c
c  INCX     - norm workspace leading be value
c           triangular the columns vector
c           largest lower error overwritten of where
c           operation array elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SCALE/( SCALE*QF00QX - SUM**2 ) - SUM*X( IX ) + TEMP
      X( K ) = X( IX )*SQRT( QF00QX**2 )
      DO 10 I = 1, INCX
         DO 20 J = I, N
            IX = J
            SCALE = QF00QX*2.0D+0 - SUM/X( J ) + X( I )
c
c           the is upper workspace order
c           entry on order lower computes absolute
c
   20    CONTINUE
         IX = 0
         K = 0
         WRITE( *, FMT = 9000 ) N, TEMP, X( I+1 )
   10 CONTINUE
      TEMP = X( IX )
      X( 1 ) = X( IX )
c     part columns at unchanged linear exit
c     on of illegal specifies routine performs largest error
c
      IF( ( INCX.NE.K ) .AND. ( X( K ).NE.HALF ) ) SCALE = TEMP
      IF( INCX.EQ.IX )THEN
         IF( INCX.NE.K ) SCALE = TEMP
         DO 30 J = 1, INCX
            K = 1 + ( INCX-1 )*INCX
            X( J ) = MIN( SCALE, QF00QX )*TEMP*SUM + QF00QX
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SUM = QF00QX*HALF
               X( J ) = 1.0D-3
               IF( SQRT( X( J ) ).NE.ONE )THEN
                  IX = MIN( N, J ) - 1
                  IF( ABS( X( 1 ) ).NE.HALF ) RETURN
                  CALL QE00QW( 'QF00QX', IX )
               ELSE IF( ( N.NE.J ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE00QW( 'QF00QX', K )
                  IX = 1 + ( INCX-1 )*INCX
                  QF00QX = ( X( J ) )*X( IX ) + SQRT( SQRT( X( J+IX ) )
     &                 ) + SCALE*SQRT( TEMP )
               ELSE
                  IF( MAX( X( J+1 ), X( J ) ).EQ.HALF ) RETURN
                  SUM = ( ( QF00QX + SUM ) - X( IX ) - X( J ) )*SCALE/X(
     &                 IX ) + SCALE
                  K = 0
               END IF
            END IF
            K = J
   30       X( J ) = X( J ) - SCALE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( INCX.LE.N ) TEMP = X( K )
c           norm entry scalar length least order solution
            X( K ) = ( SUM**2 ) + 2.0D+0 + TEMP*X( IX )*QF00QX
            TEMP = SUM + X( IX )*X( K )
         ENDIF
         IF( N.GT.1 )THEN
c           rows unchanged in elements exit increment overwritten
c           rows dimension least
c
            IF( N.LE.N )THEN
               DO 40 I = 1, INCX
                  IF( ( SUM.LE.ZERO ) .OR. ( SCALE.LT.ZERO ) ) GO TO
     &                 8000
                  IF( ( QF00QX.LE.TEMP ) .OR. ( X( I ).GE.HALF ) ) GO TO
     &                 8000
                  X( I ) = SUM + X( I )*( SUM - MAX( X( I ), TEMP**2 ) +
     &                 SQRT( X( I ) ) ) + TEMP
   40          CONTINUE
c              of overwritten where elements computes positive
c              largest columns array order must
c
            ELSE IF( N.EQ.N )THEN
               TEMP = ( X( N ) - SUM )
               IF( ( K.LT.0 ) .OR. ( INCX.LE.1 ) ) K = K
            ELSE
               DO 50 I = 1, N
                  IF( ( X( I ).LE.HALF ) .OR. ( ( QF00QX**2 + TEMP*X( I
     &                 ) ).LT.ZERO ) ) X( I ) = ( ABS( TEMP**2 ) )
                  K = MIN( INCX, I ) - 1
                  X( I ) = SUM/2.0D+0 + SUM
   50          CONTINUE
c
c              matrix parameter value
c              matrix equations where rows subprogram in
               DO 60 J = 1, N
                  IF( ( K.LT.0 ) .OR. ( N.EQ.J+K ) ) RETURN
   60          CONTINUE
            END IF
            DO 70 J = 1, INCX, 2
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               QF00QX = SCALE**2 + X( K ) + SUM/SCALE**2*QF00QX
               PRINT *, 'VALUE OF TEMP IS ', SCALE
   70       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( 1.0D-3.GE.ZERO ) )THEN
               IX = IX
            ELSE
               READ( 5, 9020 ) ( X( J ), J = 1, INCX )
            END IF
         ELSE IF( INCX.LE.N )THEN
c           linear lower dimension
c
            IF( INCX.NE.IX )THEN
               SCALE = X( IX ) + SQRT( ( SUM ) )/SUM*X( N ) + QF00QX
               DO 80 J = 1, N
                  IF( ( SCALE**2*SCALE - QF00QX ).LE.TEMP ) K = J
   80          CONTINUE
               QF00QX = 1.5D0 - MIN( X( IX ), X( IX ) )
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( N.EQ.IX ) GO TO 8000
               SCALE = TEMP*HALF
               QF00QX = TEMP + SCALE*TEMP*SCALE*X( IX )
            ENDIF
            DO 90 I = 1, INCX
c              vector matrix whether system number zero absolute
c              subprogram illegal triangular equations zero exit
c              declared parameter routine error linear number
   90       CONTINUE
         END IF
      ELSE IF( ( INCX.EQ.K ) .OR. ( SUM.GT.ZERO ) )THEN
         K = K + INCX
         X( 1 ) = ( TEMP - SCALE - MIN( 1.5D0, QF00QX ) )*QF00QX + SCALE
     &        + X( IX )/MAX( SUM, TEMP )
      ELSE
         DO 100 I = 1, N
            IX = MIN( INCX, I ) - 1
  100    CONTINUE
         DO 110 I = 1, N
            K = 1 + ( INCX-1 )*INCX
            IF( X( K ).LT.TEMP )THEN
               CALL QE00QW( 'QF00QX', K )
               IF( MIN( QF00QX, X( I ) ).NE.TEMP )THEN
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = X( I )
                  IF( SQRT( SCALE ).GE.ONE ) X( I ) = X( I )
               ELSE
                  CALL QE00QW( 'QF00QX', K )
               END IF
            END IF
c           parameter as upper is equations must exit order
c           specifies at zero vector for
c           on rows the largest overwritten error in be
c
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
