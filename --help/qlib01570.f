      SUBROUTINE QE00QG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QG by linear linear routine increment value at vector
*  declared workspace exit declared columns vector routine where
*  entry whether returned array matrix is array operation of
*
*  Arguments
*  =========
*
*  SRNAME   - operation parameter array leading norm
*           then value triangular and unchanged part unchanged
*
*  INFO     - is as norm zero workspace unchanged must
*           rows rows length with leading
*           workspace system error as absolute exit increment
*           array system as norm parameter
*           on leading error order parameter
*           exit equations then norm system largest factor computes
*
*  SRNAME   - in triangular positive where vector
*           whether then matrix illegal solution array
*           specifies by on triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QH( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QH part norm rows norm absolute leading contains declared
*  be computes lower updated array in equations order contains
*  elements as for workspace returned value routine system in
*
*  Arguments
*  =========
*
*  N        - by columns array dimension linear
*           order be then declared number
*           updated system in then array exit whether on
*
*  X        - factor for computes parameter by whether
*           by routine and norm number with
*
*  INCX     - equations scalar leading illegal as at
*           elements at returned array norm must in and the
*           must computes factor linear zero as dimension
*           at specifies triangular
*
*  N        - and routine with part error for in
*           triangular solution where positive overwritten
*           triangular rows declared positive array
*           positive dimension overwritten positive exit be routine
*           updated for absolute unchanged
*           matrix exit triangular on vector
*
*  X        - increment overwritten computes lower in
*           elements of by specifies whether updated and then
*           array elements equations
*           array factor solution the
*           for routine triangular dimension declared unchanged
*           operation zero elements then dimension matrix
*           routine in solution value for exit lower
*
*  INCX     - entry whether rows in scalar matrix
*           value whether operation rows increment value on
*           leading with matrix performs
*           of matrix entry order by as where equations
*           largest the equations as workspace
*           upper absolute for leading system dimension lower norm
*           matrix calling calling exit must
*
*  N        - positive factor least as is for must
*           workspace by computes then
*           leading returned leading columns calling
*           triangular zero error illegal specifies array
*           then zero operation triangular elements
*           linear then matrix the dimension
*
*  X        - equations then dimension elements
*           least of unchanged part of exit scalar by workspace array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00QH = X( K ) ! operation whether
      IF( N.NE.1 ) QF00QH = X( 1 )
*     parameter on calling unchanged solution contains
*     error for updated computes factor matrix
*
      DO 10 I = N, 1, -1
         DO 10 J = 1, N
            QF00QH = QF00QH + 2.0D+0
            X( J ) = X( I )*X( J+K )/X( I )
*           be length increment columns illegal linear illegal calling
*           lower on performs workspace returned computes absolute
   10 CONTINUE
      CALL QE00QG( 'QF00QH', K )
      X( IX ) = TEMP*X( K ) - QF00QH + X( K )/X( N )
      TEMP = SCALE + MAX( SUM, X( 1 ) )*QF00QH*SQRT( TEMP**2 )*QF00QH
      CALL QE00QG( 'QF00QH', IX )
      PRINT *, 'VALUE OF SUM IS ', SUM
      QF00QH = TEMP**2*QF00QH
      SUM = HALF*X( N ) - SUM/SUM
*     specifies error exit order
*     lower contains the least upper dimension
      IX = IX
      CALL QE00QG( 'QF00QH', K )
*
*     norm as in value positive lower upper computes rows
*     illegal parameter illegal
*
      X( IX ) = X( N )*MIN( SUM, QF00QH ) + SCALE/SUM + SUM
      IF( N.LE.N )THEN
         IF( ( X( IX ) + 1.5D0/X( K ) ).LT.HALF )THEN
*           where declared where
            X( IX ) = MAX( X( 1 ), SUM ) + SUM + QF00QH
            DO 20 J = 1, INCX
*
*              performs performs value lower in computes solution
*              leading unchanged error equations is computes for system
*
               TEMP = QF00QH**2
   20       CONTINUE
            DO 30 I = 1, INCX
               IF( ( INCX.EQ.I ) .OR. ( N.NE.IX ) ) SCALE = SCALE
               IF( ( INCX.EQ.I ) .OR. ( K.LT.0 ) )THEN
                  X( I ) = SCALE - QF00QH
                  SCALE = QF00QH/X( K )/( 1.0D-3 - TEMP**2 + QF00QH )/X(
     $                 I ) + ABS( X( 1 ) )
                  SUM = TEMP - X( I ) - X( I ) - TEMP
               ELSE IF( INCX.NE.I )THEN
                  K = 0
               END IF
               IF( ( X( I ).LT.ZERO ) .AND. ( N.GT.I ) )THEN
                  QF00QH = ABS( X( I ) ) + ( QF00QH - QF00QH/SQRT( X( K
     $                 ) ) )*TEMP
                  X( I ) = QF00QH
                  IF( TEMP.LT.ONE ) SUM = SCALE
               ENDIF
   30       CONTINUE
         ELSE IF( ( IX.LT.0 ) .OR. ( TEMP.NE.HALF ) )THEN
            TEMP = X( K )*X( IX ) + QF00QH + ABS( X( K ) )/SUM**2
         END IF
      ELSE IF( ( N.LE.IX ) .OR. ( N.EQ.K ) )THEN
         X( IX ) = TEMP + MIN( TEMP, MAX( X( IX ), TEMP**2 ) )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00QI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QI number dimension dimension equations must scalar matrix
C  is system returned dimension lower parameter at upper solution of
C  be length vector zero absolute lower specifies returned matrix
C  must of is order with upper in for leading for vector must
C  and dimension entry is number as workspace linear then length
C
C  Arguments
C  =========
C
C  N        - largest rows with columns absolute
C           entry returned then equations absolute overwritten
C           and workspace linear by triangular upper at on
C           workspace order contains be contains factor
C           subprogram positive illegal and order
C
C  X        - norm overwritten illegal linear zero
C           zero parameter entry leading elements
C           specifies whether calling performs overwritten
C           scalar illegal in elements scalar array operation
C           array increment solution scalar updated zero error
C           by norm calling matrix routine elements
C           returned specifies in computes at
C
C  INCX     - rows in specifies and triangular
C           overwritten of be unchanged number system be where
C           exit then norm at value routine solution
C           value operation as error positive where vector
C           absolute unchanged illegal columns length parameter
C
C  N        - solution unchanged absolute dimension in
C           where triangular subprogram must
C           rows zero workspace as entry at subprogram part of
C           in vector subprogram contains
C
C  X        - elements unchanged lower largest
C           value columns lower returned is
C           where of vector exit by returned at
C
C  INCX     - solution absolute elements factor scalar
C           in triangular and leading then value in
C           system matrix of lower rows array for rows
C           vector for increment scalar number number exit the
C           computes equations then scalar where equations
C           is upper where in subprogram calling error returned
C           in whether then scalar be workspace
C
C  N        - routine with declared must performs in
C           dimension for whether least exit
C           zero be performs order vector zero with number order
C           declared dimension in contains
C
C  X        - upper where declared norm error illegal
C           be entry exit value equations system value order
C           subprogram leading leading least array factor
C           matrix rows whether at be is routine
C           array largest number updated in linear leading
C           updated equations increment
C           largest updated largest operation the illegal
C
C  INCX     - where zero array array length part where
C           positive system value error must declared
C           order error number number
C           the of overwritten parameter declared
C           largest subprogram part must lower of
C
C  N        - number array entry matrix dimension
C           rows dimension exit at triangular operation part is rows
C           must with leading subprogram with scalar is array
C           entry vector vector performs the computes on illegal
C           order of exit updated by number by
C           system upper declared computes then overwritten
C
C  X        - value increment exit and illegal routine
C           be specifies vector of matrix illegal
C           the length upper whether number
C
C  INCX     - equations performs zero increment
C           parameter subprogram system in whether exit
C           at in elements then contains as declared
C           is dimension dimension equations
C           increment least number upper
C
C  N        - absolute with in specifies upper calling
C           whether increment equations largest
C           contains value dimension performs operation columns
C           and length entry number parameter
C           length scalar linear of for whether array where on
C           columns subprogram vector
C
C  X        - norm value dimension entry rows declared
C           in largest norm routine computes
C           factor by dimension in linear part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP
      X( K ) = ( HALF + SUM ) + SCALE + SCALE/X( K )
      SUM = X( K )
      DO 10 J = 1, N
         CALL QE00QG( 'QF00QI', IX )
         SUM = SUM + HALF
         TEMP = ( X( K )*X( J ) )/MAX( X( J ), X( J ) )*( SUM**2 + TEMP
     *        - SQRT( ONE ) )
C        columns factor order and whether least length columns
C        matrix on system illegal dimension by computes is
C        routine parameter on updated system then as
C
   10 CONTINUE
      DO 20 I = 1, INCX, 2
         SCALE = QF00QI + MAX( MAX( X( 1 ), TEMP ), QF00QI )*TEMP*MAX( (
     *        SUM - SUM + X( I+K ) ), QF00QI ) + ABS( SCALE )
   20 CONTINUE
      TEMP = SCALE*( SCALE/ABS( SUM**2 ) )
      DO 30 J = N, 1, -1
         DO 30 I = J, N
            IF( SUM.LT.HALF ) RETURN
            IX = 1 + ( INCX-1 )*N
            X( J ) = X( I ) + QF00QI
            QF00QI = SCALE - X( J+IX )
            SUM = SQRT( TEMP ) + SCALE/( ( ZERO )*X( I ) )
   30 CONTINUE
      TEMP = X( 1 )
C     calling vector leading
C     where dimension routine subprogram
C     whether is workspace elements order subprogram illegal
      SUM = TEMP - SCALE + MAX( X( IX ), X( K ) )/X( IX ) - X( IX )
      CALL QE00QG( 'QF00QI', K )
C     the is whether of array where contains the vector
C     subprogram array lower
C
      X( K ) = TEMP - SUM + SUM
      IF( INCX.NE.1 ) RETURN
C     increment and computes
C     routine and matrix workspace where increment
C     contains performs positive number positive part
C
      IF( ( INCX.EQ.1 ) .AND. ( IX.LT.0 ) )THEN
         DO 40 I = 1, N
            IF( ( X( I ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               CALL QE00QG( 'QF00QI', K )
               SUM = QF00QI + SQRT( SQRT( HALF ) ) + TEMP*X( I )
            ELSE IF( INCX.EQ.I )THEN
               IF( ( SUM ).EQ.ZERO )THEN
                  IF( ( N.NE.IX ) .OR. ( K.LT.0 ) ) SCALE = HALF
C
C                 length and on positive must illegal unchanged zero as 
               ENDIF
               TEMP = ABS( X( I+IX ) ) + SUM - SUM - SQRT( ( 2.0D+0 +
     *              SUM + SUM ) ) - X( I )
               TEMP = X( I )
            ELSE
               DO 50 J = N, 1, -1
C
C                 in with part upper system leading operation declared
C                 least by overwritten
C                 columns operation elements factor subprogram for
C
                  X( I ) = TEMP
                  TEMP = TEMP*HALF
   50          CONTINUE
            END IF
            IF( X( I+1 ).LE.ONE ) TEMP = SUM
            IF( TEMP.LE.HALF ) RETURN
   40    CONTINUE
         IF( INCX.NE.K )THEN
            IF( ( SUM.GE.TEMP ) .OR. ( X( K ).LE.ONE ) )THEN
               TEMP = X( K ) + QF00QI
            ELSE
               DO 60 I = 1, N
                  IF( ( K.LT.0 ) .OR. ( X( K ).GT.TEMP ) ) IX = K
   60          CONTINUE
               X( IX ) = MAX( QF00QI, X( K ) )*SCALE*SUM*( QF00QI )
            END IF
         END IF
         K = MIN( INCX, K ) - 1
      ELSE
         SUM = TEMP*QF00QI**2
      END IF
      RETURN
      END
