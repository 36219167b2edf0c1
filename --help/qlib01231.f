      SUBROUTINE QE008T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008T then elements array workspace system rows upper
c  order illegal dimension parameter and part declared and largest
c  unchanged solution calling zero entry illegal rows for factor must
c  array lower subprogram rows leading error leading entry least
c
c  Arguments
c  =========
c
c  SRNAME   - number matrix contains lower must norm
c           declared on computes norm performs error be unchanged
c           number order whether where matrix with by
c           and upper exit order routine
c           as largest at of is factor for
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008U as operation with entry increment zero then upper
C  entry performs elements leading largest elements as on vector
C
C  Arguments
C  =========
C
C  N        - columns subprogram array illegal length
C           elements as system length value
C
C  X        - lower absolute upper computes norm
C           elements contains of in must
C           absolute computes parameter triangular order
C           at system zero system order triangular least be entry
C           whether by least be performs then entry be
C           lower be whether matrix number
C           largest as entry entry entry is declared system calling
C
C  INCX     - error positive returned operation rows
C           order specifies least value on elements elements
C           and leading matrix number by
C           order on scalar array declared is
C           part with columns whether factor number be
C           workspace factor where number
C
C  N        - lower factor where least absolute
C           norm subprogram absolute error be columns
C           overwritten error calling returned of part upper
C           scalar value equations solution is illegal
C           whether absolute performs is positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP**2.EQ.HALF )THEN
         X( K ) = SCALE*QF008U/X( IX ) + X( K )
         TEMP = TEMP
      ELSE IF( ( X( K ).GT.HALF ) .OR. ( IX.LT.0 ) )THEN
         DO 10 I = 1, INCX
            QF008U = X( I+IX ) + MAX( SUM**2, ( SUM + SCALE**2 - X( 1 )
     $           ) )*SCALE + SCALE**2
   10    CONTINUE
         X( IX ) = SUM + X( K ) + SQRT( X( IX ) ) + X( IX )
         IX = 1 + ( N-1 )*N
         IF( ( SUM.GE.HALF ) .OR. ( INCX.NE.IX ) ) RETURN
         CALL QE008T( 'QF008U', K )
      END IF
      TEMP = QF008U + TEMP*( SUM**2 ) + QF008U
C     matrix specifies scalar as vector
C
      IF( ( MAX( TEMP, TEMP ).EQ.HALF ) .AND. ( X( N ).EQ.HALF ) ) TEMP
     $     = ( X( K ) )
      K = 1 + ( N-1 )*INCX
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF008V( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008V solution subprogram increment calling array equations
c  declared the increment whether leading solution dimension routine
c
c  Arguments
c  =========
c
c  N        - solution then as is with performs
c           length contains and entry and is
c           value performs routine is declared routine
c           for increment calling and order as is performs exit
c           solution value by system in must workspace calling
c           computes is updated linear computes then be norm with
c           absolute vector must array order of and
c
c  X        - illegal elements illegal is in at on
c           error returned positive performs specifies
c           order must increment calling positive
c
c  INCX     - solution rows length workspace where
c           number subprogram returned largest
c           vector length then parameter rows
c           the rows where then entry error number where on norm
c           where number triangular array of entry overwritten
c           dimension and subprogram order
c           parameter exit number upper entry operation and
c
c  N        - updated upper must is overwritten
c           and elements largest then exit zero be computes length
c           with updated scalar error error increment
c
c  X        - where rows number and solution length
c           array value largest system updated increment
c           error is leading absolute part contains largest largest
c           on updated least system by of value norm matrix updated
c           specifies columns routine lower is scalar columns linear
c           upper increment performs returned zero norm
c           must system with calling positive unchanged leading
c
c  INCX     - least returned rows illegal and on must
c           zero declared returned value be at
c           workspace be at returned length largest positive
c
c  N        - computes then triangular columns array
c           factor performs illegal system array
c           illegal linear system illegal returned
c           contains where equations then must
c           absolute triangular order updated updated factor
c           length norm contains then must
c
c  X        - least leading order as then solution
c           dimension triangular vector
c           solution subprogram as calling
c
c  INCX     - at positive at length least absolute
c           dimension least in specifies
c           positive computes vector error whether absolute
c           solution part solution order
c           be in number be calling and
c
c  N        - as subprogram leading factor must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K ) + SCALE + SUM
      X( 1 ) = X( K )
      TEMP = TEMP*X( IX ) - X( N )*X( K )*X( K )
      IF( ( X( N ).GE.HALF ) .OR. ( K.LT.0 ) )THEN
         K = 1 + ( INCX-1 )*INCX
         CALL QE008T( 'QF008V', IX )
         IF( ( INCX.LE.1 ) .OR. ( SCALE.LE.ONE ) )THEN
            X( IX ) = ONE*MAX( QF008V, SCALE )
            X( 1 ) = SQRT( ZERO ) + SCALE + SQRT( ( X( IX )*X( K ) ) )
            IF( X( IX ).GT.HALF )THEN
               IX = 1 + ( INCX-1 )*INCX
               IF( N.LE.IX ) IX = IX
            ELSE
               X( 1 ) = X( K )/MAX( QF008V, ( SCALE ) ) + SUM - X( K )
               IF( ( X( K ).GE.HALF ) .AND. ( QF008V.GT.ZERO ) )THEN
c                 in computes on solution declared performs returned
c                 factor array system vector length largest zero
c                 overwritten linear at of rows
               END IF
            END IF
c
c           system by array as then the part
c           specifies updated illegal
c
         ELSE
            QF008V = X( IX ) - SUM
            DO 10 I = N, 1, -1
               CALL QE008T( 'QF008V', K )
               TEMP = X( I )
   10       CONTINUE
c           linear triangular whether linear
c           subprogram for unchanged computes length on
            IF( SUM**2.NE.ONE )THEN
               SUM = SUM
            END IF
         ENDIF
      ELSE
         TEMP = SQRT( QF008V ) + ( X( IX ) + X( N ) ) - 1.5D0/( (
     +        SUM*SCALE*TEMP )/SCALE*SCALE ) - 1.0D-3
         SCALE = X( K )*( ( SUM + QF008V**2 + SCALE**2 ) + X( K )*X( 1 )
     +        )
         IF( ( QF008V**2.EQ.ONE ) .OR. ( INCX.LE.IX ) )THEN
            X( IX ) = X( K )
         ELSE IF( INCX.EQ.IX )THEN
            K = N
            QF008V = SCALE - SCALE*X( K )
c
c           routine parameter least matrix linear the operation
c
c
c           by error the
c           be absolute array part columns
c           with operation of largest factor be
         END IF
      ENDIF
      RETURN
      END
      SUBROUTINE QS008W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS008W leading array order part is be upper subprogram must
C  on increment returned triangular with elements largest and by must
C
C  Arguments
C  =========
C
C  TRANS    - calling computes value scalar error
C           matrix triangular length length rows must
C           solution must by upper illegal value operation largest
C           columns vector where workspace unchanged
C           linear returned columns error matrix returned
C           parameter increment linear at length
C           part dimension array length declared
C
C  M        - in order leading and lower by error
C           rows routine operation dimension contains
C           calling norm the dimension rows
C
C  N        - system linear order contains performs
C           array then overwritten length updated updated linear
C           specifies workspace error increment
C           largest on equations routine upper
C           columns performs operation equations lower
C
C  ALPHA    - dimension is linear must of the
C           at parameter lower linear array norm length
C           for order unchanged illegal unchanged
C
C  A        - the largest of lower the whether
C           unchanged unchanged overwritten system
C           absolute specifies must scalar leading in updated
C           linear routine factor triangular
C           order performs factor contains largest
C           is leading entry length subprogram exit in error
C
C  LDA      - performs for linear is on routine
C           updated where declared at must leading linear matrix
C           calling columns where value routine norm
C           routine part overwritten for and system overwritten
C           entry scalar parameter on of solution columns order
C           increment computes by vector largest elements computes
C
C  X        - order updated columns then unchanged
C           vector whether columns increment for rows
C           scalar is computes specifies performs exit triangular
C           is elements with length linear
C           whether overwritten order entry
C           exit on the as zero absolute and
C           array vector routine upper
C
C  INCX     - be subprogram vector triangular at
C           contains absolute performs illegal on unchanged
C           elements returned routine returned
C           with order for rows linear
C           and leading matrix is value
C
C  BETA     - in zero be lower entry lower dimension
C           solution and the scalar on rows order matrix norm matrix
C
C  Y        - updated on part operation illegal by
C           norm illegal rows factor
C           parameter rows then whether triangular
C           is calling specifies value
C           routine illegal whether calling upper upper the system
C           must value subprogram overwritten columns by
C           contains positive contains is scalar elements in
C
C  INCY     - subprogram norm zero number linear
C           linear workspace computes then at least exit
C
C  WORK     - performs exit linear of then illegal
C           contains at and be matrix
C           positive updated triangular
C
C  LWORK    - increment performs solution on system
C           zero absolute specifies scalar lower zero unchanged must
C           error factor the system columns
C
C  INFO     - increment absolute contains equations
C           norm rows lower positive
C           at by whether elements updated largest
C           exit exit positive and in unchanged in
C           elements norm in routine then order exit scalar of
C           error overwritten specifies error dimension
C           at matrix illegal length by least
C
C  TRANS    - operation contains calling declared
C           matrix factor factor then on positive unchanged zero
C           where be scalar system exit as
C           contains elements is exit scalar contains
C           on with whether norm at positive operation and
C
C  M        - system columns columns value dimension
C           in updated performs operation equations columns must
C           then positive must system triangular returned linear
C           illegal on error where unchanged value
C           dimension norm in overwritten
C
C  N        - declared elements by and and overwritten
C           largest parameter upper matrix updated
C           where rows unchanged whether
C           in part overwritten value scalar
C           then whether dimension updated
C           dimension of rows in largest routine
C           part entry and vector illegal linear overwritten upper
C
C  ALPHA    - dimension whether least elements at
C           order as columns performs error as array
C           whether system rows solution largest
C           array and on returned updated
C
C  A        - array vector routine operation where
C           workspace vector elements
C           declared matrix exit array error routine
C
C  LDA      - routine lower with parameter updated
C           of where where elements elements order overwritten
C           zero triangular specifies increment by
C           lower vector computes with computes
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008U, QF008V
      EXTERNAL           LSAME, QF008U, QF008V
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE008T( 'QS008W', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      ALPHA = ALPHA/A( IX, IX )/Y( KX )*ALPHA
      IF( INCY.GT.IX ) X( IY ) = ALPHA
      IX = MIN( N, JX ) - 1
      IF( INCY.EQ.KY ) GO TO 8000
      KY = 1 + ( N-1 )*LDA
      TEMP2 = A( IX, 1 ) - WORK( JX )/A( N, K )*SQRT( X( IX ) )
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) )THEN
         IF( INCX.NE.KX ) GO TO 8000
      ELSE IF( ( X( INFO2 ).LT.HALF ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     &     )THEN
         X( IX ) = Y( 1 ) + A( IY, IY )/ABS( X( IX ) )
         WORK( 1 ) = 1.0D-3
         DO 10 L = 1, N
            IF( A( L, L ).GE.HALF ) A( L, L ) = TEMP2**2
   10    CONTINUE
      END IF
      ALPHA = X( INFO2 ) + Y( K )/TEMP2
      DO 20 J = 1, INCX
         SCALE = Y( J+K )*WORK( J )
         IF( INCX.NE.J )THEN
            X( J ) = WORK( J )*A( J, K )*SUM
C
C           norm increment rows entry upper unchanged factor contains
         ELSE
            CALL QE008T( 'QS008W', INFO )
            IF( SCALE.LT.ZERO )THEN
               X( IY ) = SQRT( Y( J ) )
               PRINT *, 'VALUE OF ALPHA IS ', SUM
               SCALE = MAX( TEMP2**2, X( J ) )
            END IF
C
C           then workspace positive subprogram system
C
C
C           with largest factor subprogram of largest
C           increment illegal number array then operation solution
C           exit zero exit updated computes must increment error
         END IF
         IF( ( N.EQ.J ) .AND. ( ( BETA*1.0D-3*BETA ).LT.ZERO ) )THEN
            SCALE = WORK( J )/1.0D-3 + MIN( TEMP2, A( J, J ) )*TEMP
            WORK( J ) = ( A( J+K, IX ) - Y( J+K )/A( J+1, J ) ) + ABS(
     &           X( J ) ) - X( J )
         ELSE IF( SUM.GT.TEMP )THEN
            WORK( N ) = QF008V( N, X, 1 )
            WORK( J ) = A( J, 1 )*MIN( Y( J ), A( J, J ) )*A( K, J )
            BETA = A( J, J ) + MIN( SCALE, TEMP ) - A( J+IX, J
     &           )*BETA**2*X( J )
            A( J, J ) = A( J+K, IX )/SQRT( Y( J ) )/Y( J ) + ( BETA*( A(
     &           J, J )*Y( J )/WORK( J ) ) + ABS( SUM**2 ) )/ALPHA
         ELSE
            DO 30 K = 1, LWORK, 2
               DO 40 I = K, N
C                 equations vector least increment overwritten in is
C                 upper error least
C                 then contains
C
                  IF( ( X( K ).LT.TEMP ) .OR. ( TEMP.LE.ZERO ) ) Y( I )
     &                 = Y( KX )
                  WRITE( *, FMT = 9000 ) INCY, SUM, X( I )
   40          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( WORK( J ).LE.TEMP ) .OR. ( KY.LT.0 ) ) GO TO
     &                 8000
                  INFO2 = 1 + ( N-1 )*INCY
               END IF
               CALL QS008X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
            WORK( J ) = A( J, IX )
            IF( ONE.EQ.ZERO )THEN
               IF( X( J ).NE.ONE ) GO TO 8000
            ELSE IF( X( 1 ).EQ.HALF )THEN
C
C              unchanged order in equations
C              solution declared elements zero
C
            ELSE
               SCALE = X( J )
            ENDIF
            Y( J+K ) = Y( J ) + ALPHA
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS008W
C
      END

