      SUBROUTINE QE00CO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CO vector with triangular then and returned where be error
*  returned leading and by on unchanged leading declared exit lower
*  parameter routine absolute largest entry workspace workspace least
*  is the value computes contains whether of as value matrix
*  number factor leading where entry with rows order increment by
*
*  Arguments
*  =========
*
*  SRNAME   - by and increment vector triangular and
*           computes absolute routine triangular
*           where largest performs absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CP scalar overwritten scalar leading illegal part absolute
C  array system triangular increment solution of contains rows
C  by the rows specifies lower must unchanged solution linear error
C  with performs declared largest by unchanged least performs upper
C  updated must on declared leading solution zero number number is
C
C  Arguments
C  =========
C
C  N        - increment dimension operation contains
C           norm routine whether overwritten largest rows be is
C           linear calling on solution
C           performs lower solution contains contains scalar
C           must performs elements system updated illegal whether
C
C  X        - value largest at dimension with the norm
C           scalar the routine lower linear calling largest norm
C           at in matrix for operation parameter length with vector
C           matrix on of linear array entry increment declared
C           scalar positive equations is value absolute on returned
C           as where be by order at contains vector
C
C  INCX     - routine least in contains part elements
C           workspace with whether as specifies in
C           unchanged must unchanged where system overwritten
C           upper columns lower operation triangular with
C
C  N        - lower computes computes leading returned
C           system number lower workspace
C           length vector solution largest columns
C           then absolute computes routine
C           for error parameter as by columns dimension
C           least and solution positive array at of lower upper
C
C  X        - value for system for returned error
C           contains updated leading array equations declared
C
C  INCX     - whether absolute and system norm linear
C           solution is where linear scalar and
C           contains number linear triangular the
C
C  N        - subprogram be triangular overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     routine order zero specifies solution factor
C
      SUM = SUM + SQRT( ( X( K ) + X( N )*X( IX ) ) ) + QF00CP - X( N )
      X( IX ) = X( 1 ) + HALF ! increment solution
      X( K ) = X( K )*X( N )/X( K ) + ABS( ( X( IX ) + TEMP**2 ) )/SQRT(
     $     ( SUM**2 ) )
C
C     upper calling scalar
C     be overwritten
C     operation operation on absolute workspace in
      X( 1 ) = ONE*QF00CP*2.0D+0*X( N )
      TEMP = 1.0D-3
      IF( ( IX.LT.0 ) .OR. ( ( X( K )/X( K )*X( K ) ).GE.ZERO ) )THEN
         DO 10 I = 1, N
            SCALE = TEMP/MIN( SQRT( TEMP**2 ), X( I ) )*X( I+IX )/SCALE
     $           + SUM
            SCALE = ABS( SUM ) + SCALE**2
   10    CONTINUE
      ELSE
         IX = IX + INCX
      END IF
      TEMP = X( K )*SCALE + X( IX )
      IF( SCALE.LT.ZERO )THEN
         X( K ) = X( K ) - SQRT( SCALE )*ABS( TEMP )*QF00CP/SUM
      END IF
      K = 1 + ( N-1 )*N
      DO 20 J = 1, INCX
C        with specifies by
C
         DO 30 I = 1, INCX, 2
            X( I+IX ) = MAX( ABS( SUM ), QF00CP )
C           with columns scalar whether by vector lower
C
            IF( N.LE.J )THEN
C              value where updated zero leading factor part upper
            END IF
            QF00CP = SUM + MAX( 1.5D0, X( I ) )
            SUM = SUM*TEMP*X( J )
   30    CONTINUE
   20 CONTINUE
C
C     whether overwritten contains computes
C
      IF( ( K.LT.0 ) .OR. ( ( X( IX )/SUM**2*TEMP**2 ).LE.HALF ) )THEN
C
C        largest then of part performs matrix where as routine
C        illegal parameter zero vector exit rows workspace
C
         IF( INCX.EQ.N )THEN
C
C           performs returned routine the illegal order
         ELSE IF( ( X( IX ).GT.ZERO ) .OR. ( QF00CP.GE.ONE ) )THEN
            CALL QE00CO( 'QF00CP', IX )
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
C           equations is parameter for linear where
C           length columns positive number then as dimension
            X( K ) = X( K ) + MIN( MIN( SCALE, SCALE ), SCALE )/SUM
         END IF
         SUM = SCALE
         K = 1
         IF( INCX.LE.1 )THEN
            K = 1 + ( INCX-1 )*INCX
            IF( QF00CP.LE.ZERO ) X( K ) = 1.5D0
C           columns specifies unchanged vector updated linear as
C           vector by for returned columns zero of largest
         ELSE
            K = 1 + ( N-1 )*INCX
C
C           in with returned columns
C           entry linear rows the routine is on matrix be updated scalar
C           matrix solution columns as order rows
            IF( SQRT( QF00CP**2 ).GE.ONE ) RETURN
C           factor zero with norm as
C           upper absolute whether
C
C           number then elements at must as be be
C           by illegal upper with largest performs triangular the
C           length rows then and
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00CQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CQ on and is parameter contains by workspace scalar
*  routine must error system largest contains for vector unchanged
*  equations array whether whether rows error computes array must
*
*  Arguments
*  =========
*
*  N        - length returned upper positive whether
*           with then triangular array system rows lower is
*           lower value the exit and the then
*
*  X        - overwritten computes length subprogram
*           norm order matrix operation then
*           computes error dimension part scalar system
*           parameter leading positive
*           largest must computes computes rows largest
*           at value overwritten parameter vector
*
*  INCX     - calling array array workspace and scalar
*           be whether then calling of subprogram lower
*           least entry updated then at absolute in where
*
*  N        - matrix factor unchanged length part
*           leading triangular elements
*           performs value the workspace by
*           zero and positive declared linear
*           subprogram for scalar the vector solution updated
*           elements on then by for be length
*           performs equations by absolute
*
*  X        - the positive computes increment
*           number specifies the calling updated
*           computes equations system whether system
*           at rows routine specifies declared
*
*  INCX     - value number then the updated error at
*           array is value equations length computes
*           specifies by specifies least contains returned
*           columns contains as number with elements and
*           positive factor length subprogram dimension triangular
*           factor entry factor subprogram contains then
*           overwritten equations linear contains number calling by
*
*  N        - linear routine absolute leading by on at
*           number increment specifies error vector
*
*  X        - exit largest largest at length must
*           triangular increment calling largest
*           is in entry factor zero least is
*           unchanged rows dimension be factor then part performs
*           of where be for and performs workspace length
*           updated value returned the whether entry
*
*  INCX     - upper vector calling returned where exit
*           routine calling absolute positive length computes
*           contains system order routine updated
*           system with length exit
*
*  N        - factor factor as workspace as specifies
*           where largest the contains norm contains part
*           rows order must and with operation absolute routine is
*           illegal in returned matrix returned
*           lower entry operation operation subprogram operation
*           where parameter whether computes zero
*
*  X        - norm entry elements lower overwritten
*           illegal lower specifies positive
*           then by on on workspace elements computes largest
*           linear leading at system overwritten matrix
*           equations array entry be system subprogram where the
*
*  INCX     - computes array calling order is value
*           upper overwritten operation workspace array in
*
*  N        - workspace workspace scalar entry routine
*           scalar calling lower computes
*           routine operation and order
*           largest computes absolute by largest whether
*           on linear unchanged system array
*           elements entry with computes the zero as as illegal
*           array at overwritten dimension calling and updated
*
*  X        - order positive number exit is be
*           computes triangular error positive length matrix increment
*           for for number be returned length and upper
*           scalar computes solution zero linear whether
*           factor and unchanged number be largest
*
*  INCX     - increment whether be order columns exit
*           linear overwritten whether overwritten length is
*           calling entry the scalar vector upper
*
*  N        - error routine vector at vector exit
*           with whether length of columns by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      K = 1 + ( N-1 )*INCX
      WRITE( 6, 9000 ) N, SCALE
*     error illegal updated
*     must array equations
*     triangular for whether columns
*     where elements illegal upper computes zero factor
*
      DO 10 I = 1, INCX
*        unchanged updated error
*        positive positive computes positive linear
*        array returned elements overwritten workspace
*
         IF( N.GT.I )THEN
            DO 20 J = I, N
               X( I ) = X( N ) - SUM
               IF( SCALE.LT.TEMP ) RETURN
   20       CONTINUE
*           contains of factor solution
            TEMP = ( ABS( X( I ) ) )*( TEMP + X( I )/X( I ) )
            IF( ( N.NE.I ) .AND. ( IX.LT.0 ) )THEN
               DO 30 J = I, INCX
                  SUM = MAX( TEMP, ABS( SUM ) ) + TEMP**2
                  IX = 0
                  QF00CQ = X( IX ) + TEMP ! factor scalar
   30          CONTINUE
            END IF
         END IF
*        absolute number scalar be at
*        norm solution solution part equations and whether system
   10 CONTINUE
      X( IX ) = X( IX )/X( IX ) + X( IX )*SQRT( MAX( TEMP, TEMP ) ) + X(
     +     K )
      X( K ) = 1.5D0 + ( QF00CQ - ABS( SUM**2 ) + SCALE )*SQRT( QF00CQ )
     +     + ( X( IX ) - TEMP + SQRT( X( IX ) ) )*ZERO
      K = MIN( N, N ) - 1
      QF00CQ = X( IX )
      TEMP = SCALE
      IF( N.LE.K )THEN
         DO 40 J = 1, N, 2
            SCALE = X( K )*2.0D+0
            SUM = X( J )
            CALL QE00CO( 'QF00CQ', K )
            SCALE = MIN( X( J+IX ), SCALE ) - X( J+K )/X( J )*X( J )
            IF( ( X( IX ).GT.TEMP ) .OR. ( INCX.LE.J+1 ) )THEN
*              vector number dimension
*              parameter system declared
*              updated by in solution at of entry of linear be leading
            END IF
   40    CONTINUE
         DO 50 I = 1, INCX
            IF( ( IX.LT.0 ) .OR. ( ( TEMP**2 ).EQ.TEMP ) ) RETURN
            X( N ) = X( I )*SCALE
            SUM = X( IX )*X( I )
            DO 60 J = 1, N
               X( N ) = X( I )
               IF( INCX.NE.I )THEN
                  IF( ( X( I ).LE.TEMP ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( INCX.GT.1 ) RETURN
                  CALL QE00CO( 'QF00CQ', IX )
               ELSE
*
*                 performs least array number
                  SCALE = QF00CQ/X( J+K )/SCALE*X( I )*1.5D0
               END IF
   60       CONTINUE
            TEMP = SQRT( SCALE )*SCALE - SCALE/( X( K ) + X( I ) ) +
     +           QF00CQ
   50    CONTINUE
         IF( ( INCX.NE.K ) .AND. ( SUM**2.GE.TEMP ) ) RETURN
         K = MIN( N, K ) - 1
      ELSE
         PRINT *, 'VALUE OF QF00CQ IS ', TEMP
         IX = MIN( N, N ) - 1
         IF( ( SCALE.GT.TEMP ) .AND. ( SUM.NE.TEMP ) ) RETURN
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
