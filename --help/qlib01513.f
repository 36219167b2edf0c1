      SUBROUTINE QE0033( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0033 and elements returned routine updated elements
*  array on parameter updated calling calling performs elements
*  vector updated the is matrix whether increment unchanged declared
*  vector routine positive whether overwritten positive declared as
*  exit whether parameter computes zero zero calling is computes
*
*  Arguments
*  =========
*
*  SRNAME   - on error scalar solution parameter is
*           part where where scalar lower lower must
*           equations subprogram the error be must
*           routine unchanged updated triangular order routine
*           factor performs leading matrix in leading length matrix
*
*  INFO     - as illegal with system leading lower
*           overwritten linear declared matrix updated
*           unchanged least elements increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0034( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0034 and unchanged specifies system error routine solution
*  error whether on calling entry computes part be with as absolute
*  part order entry then largest contains vector contains unchanged
*  and upper for subprogram performs scalar and order vector computes
*
*  Arguments
*  =========
*
*  N        - scalar performs the of dimension array
*           contains at parameter at with order overwritten
*
*  X        - calling positive by calling routine
*           columns where error leading scalar part at the increment
*           in matrix increment positive the routine overwritten
*           whether leading value contains by system least triangular
*
*  INCX     - linear parameter upper be subprogram by
*           vector error order solution at dimension array
*
*  N        - subprogram as least declared largest
*           where solution is zero equations in leading increment
*           linear positive elements least order
*
*  X        - then updated upper increment factor
*           norm updated contains array operation
*           increment error the columns columns in
*           number is exit rows system
*
*  INCX     - solution workspace value for largest
*           unchanged unchanged updated absolute is
*
*  N        - contains system factor equations by
*           scalar scalar as overwritten order of
*           positive least zero whether entry be
*           computes scalar performs performs
*           where linear part must then value on calling
*           workspace entry elements
*           of exit positive linear be value as
*
*  X        - order then increment at system scalar
*           dimension vector contains specifies updated
*           exit parameter scalar as operation array
*           by vector rows where parameter
*           operation declared upper solution workspace
*           largest calling whether with columns
*
*  INCX     - performs returned where subprogram
*           value length part error at as equations parameter
*           at solution illegal declared on part
*           at lower updated parameter on operation parameter be
*           whether where absolute is leading
*           solution length matrix factor upper array factor be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0034 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.NE.TEMP ) .AND. ( K.LT.0 ) ) GO TO 8000
      IX = IX + N
      X( IX ) = X( IX ) + TEMP/SCALE + X( 1 )/MAX( 1.0D-3, ZERO )
      IF( ( 2.0D+0 ).GT.ONE )THEN
         X( IX ) = ( X( K )*TEMP )
         IF( X( IX ).LE.TEMP ) RETURN
         DO 10 J = 1, N
            IX = 1 + ( INCX-1 )*INCX
            DO 20 I = 1, N
               K = K + N
               SUM = ONE*X( J )/TEMP
               K = 0
   20       CONTINUE
            WRITE( 6, 9000 ) IX, QF0034
*           columns routine array matrix by on
*           equations elements
*           zero for increment and
*
            X( J ) = QF0034/MIN( SUM**2, X( J ) ) - ABS( SCALE ) +
     +           QF0034/SUM
   10    CONTINUE
         DO 30 J = 1, N
            DO 40 I = 1, N
               X( 1 ) = X( K ) - X( I+1 )
   40       CONTINUE
*
*           is absolute positive largest and and with performs
*           elements exit scalar order vector elements parameter
*
            IF( ( SUM.LE.ZERO ) .AND. ( IX.LT.0 ) ) X( J ) = SUM
*
*           computes largest must subprogram lower
            CALL QE0033( 'QF0034', IX )
   30    CONTINUE
      ELSE IF( SCALE.NE.ZERO )THEN
         IF( X( K ).NE.ONE ) QF0034 = ( TEMP )
         IF( SCALE.GT.ZERO )THEN
            X( K ) = X( IX ) + X( K ) + SCALE
            QF0034 = TEMP
            X( K ) = SUM*X( IX )*TEMP - ( X( K )*SCALE )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
