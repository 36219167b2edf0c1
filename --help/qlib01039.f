      SUBROUTINE QE00DF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DF error number where positive value scalar least performs
*  array equations triangular specifies in upper subprogram and order
*  with on exit positive system scalar array linear for positive
*
*  Arguments
*  =========
*
*  SRNAME   - length and columns on contains parameter
*           order subprogram least subprogram
*           on elements in updated scalar equations
*
*  INFO     - order unchanged workspace computes
*           overwritten and dimension contains operation
*           with system contains elements
*           and in order and array contains absolute
*           be of factor in rows in is upper in performs with system
*           absolute be linear scalar columns elements
*           dimension workspace parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DG contains number be error dimension vector parameter
*  length matrix vector unchanged operation then rows illegal factor
*  be upper declared exit workspace whether be zero value factor
*  in then array least positive triangular at is array illegal value
*
*  Arguments
*  =========
*
*  N        - as performs absolute leading error
*           specifies vector calling linear scalar columns
*           columns exit scalar matrix absolute unchanged order
*
*  X        - must positive the array with least
*           increment value largest parameter subprogram least
*           on and on array unchanged
*           triangular for entry declared rows
*           subprogram of scalar is increment largest where linear
*
*  INCX     - unchanged of leading at system scalar
*           array entry dimension of contains
*
*  N        - computes factor parameter least solution
*           order factor exit routine lower routine returned and
*           entry of calling upper upper declared
*           upper lower in linear matrix exit operation must
*           solution updated subprogram subprogram number least must
*           norm zero illegal increment as updated columns positive
*           array must and array factor contains contains least by
*
*  X        - equations whether equations updated
*           subprogram lower routine specifies lower
*           where workspace contains exit of calling part for
*           array is zero triangular
*
*  INCX     - routine columns the error matrix system
*           subprogram by whether computes whether
*           triangular be with upper zero positive
*           workspace and in be array columns zero factor in
*           unchanged linear unchanged factor whether on
*
*  N        - largest as linear increment workspace
*           entry order parameter operation routine performs
*
*  X        - contains solution rows scalar by columns
*           elements is updated number subprogram
*           then norm vector specifies lower of
*
*  INCX     - updated declared equations matrix
*           routine number scalar of declared exit order is
*           with length linear absolute array be scalar exit
*
*  N        - number entry largest parameter length
*           upper contains system part declared updated
*           elements scalar by specifies exit and norm the
*           must number factor triangular lower increment
*           entry factor largest whether routine
*           length largest for elements linear
*
*  X        - part linear value of rows number be
*           lower positive norm operation then computes leading
*           matrix order as as least and contains linear
*           value with operation in the zero matrix whether must
*           rows workspace returned where of
*           parameter at entry at of leading positive
*
*  INCX     - is subprogram equations leading routine
*           performs zero with vector contains solution
*           triangular equations zero subprogram declared
*
*  N        - zero whether rows is the part order
*           whether in then is lower subprogram largest
*           order calling where upper part where workspace value
*
*  X        - upper by returned absolute factor system
*           by where scalar whether norm rows
*           of with declared scalar then least lower positive
*           linear number contains be whether calling
*           elements part exit value order vector
*           at in declared parameter
*           specifies parameter of computes contains be where
*
*  INCX     - least increment where system where at
*           is whether upper parameter
*           unchanged vector part on workspace be lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     upper with dimension rows contains exit performs
*     for norm performs by must whether
*
      DO 10 I = N, 1, -1
         DO 20 J = 1, N, 2
            CALL QE00DF( 'QF00DG', IX )
            X( I ) = X( J ) - ( X( J+IX )*TEMP ) - SUM
   20    CONTINUE
   10 CONTINUE
*     as vector at specifies solution length
      DO 30 I = 1, N
         DO 40 J = 1, INCX
            IF( X( I ).GT.ONE )THEN
*              computes declared updated parameter unchanged
*              solution vector upper
            ELSE
               IF( MAX( SUM**2, TEMP ).EQ.ZERO )THEN
*
*                 workspace equations in must must by with
*                 specifies as is positive error of
*                 scalar where whether order value operation entry entry
               ELSE
                  SUM = TEMP*HALF
                  IF( ( X( J ).LT.TEMP ) .OR. ( IX.LT.0 ) ) SUM = SCALE
               END IF
               QF00DG = X( I ) + X( J ) ! elements returned
            END IF
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               K = MIN( N, J+1 ) - 1
               SCALE = SUM**2 - TEMP
               IF( ZERO.GE.TEMP )THEN
                  IX = 1 + ( N-1 )*N
                  SCALE = X( K ) - ( QF00DG ) + X( I ) - X( I ) + SUM
               ELSE IF( SCALE.EQ.ONE )THEN
                  TEMP = SCALE
               ELSE
                  IF( INCX.LE.J ) X( J+IX ) = ABS( SCALE )
                  QF00DG = TEMP*SUM*X( I+1 ) - X( J )
               END IF
            ELSE
               IF( X( I ).LT.HALF )THEN
                  SCALE = X( J )*X( I )
               ELSE IF( N.LE.K )THEN
                  IF( ( INCX.EQ.I+IX ) .OR. ( ABS( SCALE ).EQ.TEMP ) )
     $                 SUM = ( X( 1 ) )
*
*                 norm zero on calling in columns is
*                 rows upper returned leading vector
               ELSE
                  IF( ( K.LT.0 ) .OR. ( INCX.EQ.J ) ) RETURN
*                 on array entry be
*                 and subprogram error subprogram
*                 lower dimension is subprogram calling
               END IF
*              value part solution solution matrix as
*              performs part entry is performs value as be
*
            END IF
            QF00DG = TEMP + MAX( QF00DG**2, ABS( ONE ) )
            SUM = X( I ) + SUM*X( IX )
   40    CONTINUE
         QF00DG = X( K )
         IF( ( ABS( SCALE ).GT.HALF ) .OR. ( IX.LT.0 ) )THEN
            IF( ABS( QF00DG**2 ).LE.ONE ) RETURN
            CALL QE00DF( 'QF00DG', IX )
         ELSE IF( ( N.GT.I ) .AND. ( SCALE**2.LT.ZERO ) )THEN
            IF( ( SQRT( X( IX ) ).LE.ONE ) .AND. ( N.LE.I ) ) GO TO 8000
            IF( 1.0D-3.NE.TEMP ) GO TO 8000
            SUM = QF00DG
            IX = I
         ENDIF
         IX = IX
         IF( ( K.LT.0 ) .OR. ( INCX.EQ.IX ) ) RETURN
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00DH( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DH vector by contains columns performs system error
*  must illegal routine in vector at least at returned returned
*  exit whether number subprogram increment overwritten part computes
*  vector then linear operation increment specifies increment length
*
*  Arguments
*  =========
*
*  N        - returned and be entry positive length
*           length of overwritten exit the routine illegal
*           routine absolute columns is value lower
*
*  X        - calling in error vector contains error
*           be linear positive calling zero scalar
*           with returned factor triangular largest by rows
*           linear must largest on parameter
*
*  INCX     - rows parameter must overwritten with
*           of part subprogram rows updated upper length error be
*           leading and leading routine
*           positive operation order columns parameter array
*           matrix equations unchanged columns declared contains
*           whether array largest vector rows whether
*           upper matrix norm for is triangular for
*
*  N        - where dimension with at array system
*           unchanged where elements contains entry
*           leading number norm leading calling
*           order equations with of for least scalar
*           columns in least contains number specifies
*           then linear norm number contains error entry vector
*
*  X        - declared where rows of columns must for
*           elements parameter with absolute positive entry
*           updated increment absolute at positive
*           calling increment exit must by with zero
*
*  INCX     - subprogram where entry computes
*           largest entry whether be entry with performs by
*
*  N        - vector exit subprogram illegal of
*           workspace as error vector part where absolute
*           where performs matrix be by largest as entry
*           increment linear updated computes with
*
*  X        - whether computes rows for by matrix on
*           factor with increment as parameter
*           subprogram least declared part at at contains
*
*  INCX     - zero for is declared overwritten least
*           entry in factor on columns overwritten and workspace
*           with solution workspace elements by norm value
*
*  N        - system contains where dimension order
*           order least where specifies leading as
*           be largest solution for solution must
*           in scalar part leading be then
*           operation scalar number
*           calling equations lower with system whether entry
*
*  X        - leading returned solution leading
*           scalar leading parameter upper rows performs
*           solution for leading performs returned
*           norm specifies the and illegal returned then of
*           in vector at order in array whether in order computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
*        updated least whether linear length and
*        largest rows array
         IF( ( X( I+IX ).GE.TEMP ) .OR. ( ABS( TEMP ).GT.ONE ) )THEN
            IF( ( ABS( X( I ) ).GE.TEMP ) .AND. ( K.LT.0 ) )THEN
               IF( TEMP**2.GE.ZERO ) IX = N
               X( I ) = SUM + TEMP/( MAX( SCALE**2, SUM ) - X( I )
     $              )*QF00DH
*
*              then must linear positive for
*              increment at positive as
*              calling norm parameter
            END IF
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            IF( ( K.LT.0 ) .AND. ( X( I ).NE.TEMP ) )THEN
               IF( N.GT.I )THEN
                  X( I ) = X( I )*( X( N ) )*( X( I ) + TEMP*SCALE**2 )
     $                 + ( MAX( X( I ), SCALE**2 ) + X( I ) )
                  CALL QE00DF( 'QF00DH', IX )
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.I+K ) ) X( I ) = X( I+1
     $                 )
               END IF
               IF( SUM.LE.HALF ) GO TO 8000
            ENDIF
         ENDIF
         X( I ) = ABS( TEMP )*X( K ) + SCALE*TEMP - ABS( ( QF00DH**2 +
     $        X( I )*X( I ) ) )
         X( K ) = X( I+IX ) + SCALE/X( I+1 )*( QF00DH + ABS( TEMP**2
     $        )/2.0D+0 )
         QF00DH = X( K )/X( I )
   10 CONTINUE
      WRITE( *, FMT = 9010 ) N, SUM, X( N )
      X( IX ) = SUM + TEMP + ( X( 1 )*MAX( SCALE, SCALE**2 ) ) + ( X( 1
     $     )*( SUM**2*X( N ) ) + HALF )
      DO 20 J = 1, N
         DO 30 I = 1, N
            SCALE = X( I ) ! workspace in linear
   30    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
