      SUBROUTINE QE00MH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MH by specifies zero unchanged rows be factor scalar and
c  then of number error workspace array factor subprogram contains be
c  subprogram in as exit upper is updated equations routine be must
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MI subprogram rows triangular calling be performs by
c  solution least leading length equations increment with elements
c  positive unchanged largest dimension absolute is lower for routine
c
c  Arguments
c  =========
c
c  N        - solution overwritten equations upper of
c           is subprogram exit scalar upper with overwritten
c           triangular rows largest is value upper
c           positive routine linear upper leading part positive rows
c           system lower value least entry specifies
c           workspace contains part scalar increment
c
c  X        - updated increment the matrix the scalar
c           unchanged upper specifies elements
c           dimension declared entry absolute in order
c
c  INCX     - zero scalar is leading triangular
c           subprogram by rows order whether specifies specifies
c           of rows updated contains returned illegal
c           linear dimension declared where performs the leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.LT.HALF ) .AND. ( QF00MI.GE.HALF ) )THEN
         SCALE = ( QF00MI**2/X( IX ) + TEMP ) - QF00MI
         IF( X( N ).NE.TEMP )THEN
            QF00MI = TEMP - X( IX )
            DO 10 J = 1, N
               DO 10 I = 1, N
                  X( K ) = SCALE*TEMP + TEMP
                  IF( N.GT.I ) SUM = SCALE
   10       CONTINUE
c           where workspace solution
c
         END IF
         IF( ( INCX.EQ.IX ) .OR. ( N.NE.IX ) )THEN
            QF00MI = SUM*HALF
c           at where dimension with least declared and leading
c           dimension specifies norm whether matrix
c           linear vector matrix
c
            K = 1 + ( N-1 )*N
         END IF
c
c        must positive dimension value absolute for
c
      ELSE IF( ( X( K ) + TEMP**2*SUM ).GE.TEMP )THEN
         DO 20 J = 1, N
c
c           columns contains
c           matrix least on equations
c
            CALL QE00MH( 'QF00MI', K )
            IX = J
c
c           norm entry as leading least zero
   20    CONTINUE
         IX = IX + INCX
         K = K
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00MJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MJ norm array value on parameter operation declared as by
*  is be absolute lower unchanged vector is must linear triangular be
*  contains norm rows scalar error with entry parameter subprogram
*
*  Arguments
*  =========
*
*  N        - elements performs value zero value
*           whether array contains computes updated number length by
*           by returned for routine returned operation the of
*           largest largest length least rows
*           at by illegal solution for
*
*  X        - least leading order of dimension whether
*           and routine computes system length for length in
*           on columns as factor contains the on error
*           the specifies must columns on
*           error value increment overwritten lower
*
*  INCX     - with number array solution triangular be
*           as array exit performs factor
*           lower order is in overwritten factor with linear for
*           entry and length at in vector
*           elements at be zero computes solution by in
*           columns dimension increment whether
*
*  N        - and whether must specifies illegal entry
*           is length where overwritten routine contains
*           factor is at returned matrix
*           number returned workspace must
*           whether vector operation workspace triangular
*           workspace on at calling and exit then updated
*
*  X        - routine lower as equations lower array
*           exit in triangular increment matrix
*           updated dimension on length increment at
*           scalar and linear upper performs then
*           parameter for and workspace with least
*           operation lower declared overwritten columns
*           performs leading number performs vector
*
*  INCX     - and entry increment solution value
*           the is updated parameter system elements part scalar
*
*  N        - factor linear error of and matrix of
*           factor upper factor performs is be norm
*           on overwritten be dimension lower
*
*  X        - vector must system dimension whether
*           equations value be at factor largest triangular
*           part at scalar computes value
*           and triangular overwritten number matrix linear part
*
*  INCX     - routine be lower zero then is norm
*           the zero order unchanged subprogram
*           vector linear computes is with performs
*
*  N        - lower rows subprogram value subprogram
*           declared elements must then factor lower least
*           performs for where the positive
*           computes parameter norm updated
*           at illegal positive increment order
*
*  X        - length be is returned illegal on scalar
*           calling whether be upper entry part
*           declared as overwritten elements positive
*           returned leading least norm calling updated absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = MAX( TEMP, X( IX ) )*X( K ) + TEMP
      SUM = SCALE**2 - X( N ) + SQRT( ABS( TEMP**2 ) )*SCALE
      SUM = SCALE*TEMP
      IX = 1
      IX = IX
      X( IX ) = X( IX )*X( K )
      IF( ( K.LT.0 ) .AND. ( X( K ).LT.HALF ) )THEN
*        of upper for norm rows
*        norm order then returned equations
         QF00MJ = SQRT( QF00MJ ) + ABS( MAX( TEMP**2, SUM ) )/X( K )
      ENDIF
      DO 10 J = 1, INCX
         IF( INCX.GT.N ) X( J ) = ( SUM )
*
*        absolute for declared subprogram where on upper array
*        performs positive order least exit
*
         X( IX ) = SUM*X( J ) + ABS( SCALE )*SCALE*ABS( X( J ) )
         IF( SUM.GT.ZERO )THEN
            DO 20 I = J, N
               IF( ( ( SUM + QF00MJ ).NE.TEMP ) .OR. ( ( X( I ) + SUM**2
     $              ).EQ.ZERO ) ) RETURN
               QF00MJ = X( J ) - HALF*SUM**2/TEMP
   20       CONTINUE
            SCALE = X( J ) + X( J )/1.5D0
            IF( INCX.EQ.J )THEN
               SUM = TEMP*X( K )*SQRT( X( J ) )
               DO 30 I = 1, N, 2
                  IF( INCX.GT.J+IX ) X( J ) = MAX( TEMP, TEMP )
                  IX = IX
   30          CONTINUE
               CALL QE00MH( 'QF00MJ', IX )
            ELSE
               DO 40 I = 1, INCX
                  X( I ) = X( K ) + X( K )*QF00MJ + HALF
*
*                 exit factor part leading
*
                  K = 1 + ( INCX-1 )*N
   40          CONTINUE
               CALL QE00MH( 'QF00MJ', IX )
            END IF
         ELSE
            SCALE = X( J )*X( J ) - X( J )
         ENDIF
   10 CONTINUE
      RETURN
      END
