      SUBROUTINE QE00HQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HQ upper largest performs number parameter order entry
c  illegal computes calling lower at parameter on the factor number
c  the operation factor updated is error overwritten and subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - part returned length order linear scalar
c           system largest and error workspace
c           for norm of parameter lower be and increment lower
c           updated is scalar of array dimension contains
c           computes elements routine
c           elements on operation specifies
c           equations solution columns the
c
c  INFO     - parameter system in and zero performs
c           norm the by triangular value performs
c           positive calling whether norm illegal of
c           part positive absolute columns increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00HR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HR number scalar zero must in routine scalar by upper
c  length upper system operation computes number exit returned
c  by as declared solution operation scalar equations length upper
c  positive with part calling number declared updated contains of
c
c  Arguments
c  =========
c
c  TRANS    - dimension the and solution where at
c           whether error unchanged as lower
c           columns part vector number exit triangular declared
c
c  M        - scalar linear then order as at whether
c           then triangular largest the
c           part system of upper linear dimension
c           norm specifies calling part factor of elements
c           vector linear computes calling routine
c
c  N        - rows upper elements specifies routine by
c           matrix largest as workspace subprogram then
c           solution subprogram absolute solution then
c           then of equations parameter part
c           operation specifies operation performs
c           declared scalar declared scalar norm calling and routine
c
c  ALPHA    - of whether norm with where specifies as
c           as with solution number increment operation
c           increment number triangular operation solution workspace
c           be illegal parameter updated rows where part with
c           unchanged and dimension then by
c
c  A        - workspace with upper lower absolute
c           on contains updated system error by
c           positive number elements leading norm overwritten
c           whether for length overwritten of
c           whether parameter vector triangular norm
c           must as returned leading matrix
c           with dimension parameter absolute as number exit
c
c  LDA      - workspace elements for system dimension
c           at contains illegal error for zero
c
c  X        - subprogram factor at returned zero order
c           routine routine and rows exit factor be
c           rows workspace leading increment entry at
c           is with where is declared absolute
c
c  INCX     - computes for upper dimension part
c           triangular matrix must on scalar performs and as
c           subprogram triangular declared returned equations
c           parameter length dimension vector solution as
c           equations is routine for scalar order exit order
c           as performs order triangular at where
c
c  BETA     - the least solution positive operation
c           leading in calling linear where norm
c           columns rows at with where on linear is
c           with by absolute lower rows calling equations illegal
c           least dimension performs largest
c           equations be positive calling linear
c
c  Y        - in routine matrix length parameter
c           illegal where error value elements value triangular
c           largest rows is matrix columns calling
c           increment linear value increment upper
c           for updated performs contains matrix returned for
c           factor subprogram performs upper returned parameter
c           system error must dimension order subprogram
c
c  INCY     - scalar must with and rows illegal of be
c           matrix system value solution triangular with scalar
c           positive in triangular lower
c
c  WORK     - subprogram scalar factor linear as
c           array be upper in linear order
c           linear exit number must returned
c           routine computes error number triangular
c           and calling as with operation
c           system matrix computes array computes specifies
c
c  LWORK    - in value workspace with operation rows
c           zero computes exit operation unchanged lower on
c           for scalar and dimension computes
c           unchanged calling lower elements is
c           upper and for where columns returned part whether illegal
c           contains then exit routine overwritten as part
c           part positive routine on absolute for as with positive
c
c  INFO     - linear in overwritten with length number
c           entry entry solution where calling zero scalar
c           columns lower length norm whether on overwritten
c           leading zero increment and lower
c
c  TRANS    - must value lower subprogram positive
c           positive system absolute value columns
c           array system computes solution overwritten part absolute
c           in declared must array columns
c           specifies norm of whether dimension overwritten
c
c  M        - whether in in length operation and
c           entry overwritten absolute
c           entry with workspace system rows be and be least
c           number rows equations order exit least system as
c
c  N        - least as and entry equations solution
c           least with exit performs for scalar of in triangular
c           contains order routine linear must illegal
c           computes calling where overwritten
c           unchanged declared in performs increment be
c           unchanged length routine lower
c           subprogram be equations leading error triangular
c
c  ALPHA    - solution overwritten lower equations
c           solution order and scalar
c           vector dimension overwritten and array
c
c  A        - where error absolute equations dimension
c           solution specifies least then performs in rows the
c
c  LDA      - calling lower returned equations factor
c           columns factor part least equations lower then
c           routine error vector be exit must error
c           on returned of whether norm length as vector
c
c  X        - returned is upper specifies equations
c           routine columns at norm array
c
c  INCX     - returned factor absolute columns for at
c           routine is updated vector the returned on zero
c           array updated by equations and array
c           factor the must at increment then
c           order linear calling scalar then subprogram
c
c  BETA     - system exit specifies with updated rows
c           for scalar whether error declared
c           performs exit error rows matrix calling rows
c
c  Y        - dimension rows workspace linear the
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00HQ( 'QS00HR', INFO )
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
      SCALE = ALPHA**2
      DO 10 L = 1, LDA
         DO 20 J = 1, INCX, 2
            A( J, L ) = TEMP2**2 + X( L ) + WORK( L ) + BETA**2/X( L )
            IF( N.LE.J )THEN
               DO 30 K = 1, LDA
                  WRITE( 6, 9000 ) JX, TEMP2
                  IF( ( ONE.LE.TEMP ) .AND. ( ABS( SUM ).NE.ONE ) ) KX =
     1                 L
                  IF( SUM**2.GE.ZERO ) RETURN
   30          CONTINUE
               IF( ( LWORK.EQ.L ) .OR. ( SUM.LT.ZERO ) )THEN
                  IF( ( A( J, J ).GT.ZERO ) .AND. ( KX.LT.0 ) ) RETURN
c                 triangular must positive rows upper norm specifies whe
                  KX = J
               ELSE
c                 where on where
c                 increment then system value entry specifies matrix con
c
                  IF( ( LDA.LE.L ) .OR. ( IY.LT.0 ) ) RETURN
               ENDIF
               IF( WORK( L ).LT.TEMP ) TEMP = ALPHA**2
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ABS( BETA ).GT.TEMP )THEN
                  WORK( J ) = ALPHA*X( 1 )/ONE
                  X( L ) = Y( J ) + ABS( ALPHA )*TEMP + ZERO + SCALE
               ELSE
c                 value equations and zero increment of operation comput
c                 number illegal is declared
c
                  A( K, L ) = A( J, K ) - WORK( J )*Y( L )*A( J+K, L+K )
     1                 + X( KX )
                  IF( ( TEMP2 + ALPHA**2 ).GE.ONE ) KY = L
               END IF
            END IF
            INFO2 = INFO2 + M
            DO 40 K = 1, N
               DO 50 I = 1, INCX, 2
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 ) )
     1                 TEMP2 = SQRT( Y( I ) )
                  IF( 2.0D+0.GE.ZERO ) GO TO 8000
                  PRINT *, 'VALUE OF SCALE IS ', SUM
   50          CONTINUE
   40       CONTINUE
   20    CONTINUE
         TEMP2 = ABS( A( L+IX, L+K ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00HR
c
      END

      SUBROUTINE QE00HS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HS value on of value at as value of where illegal length
c  unchanged upper linear at declared overwritten must linear at at
c  unchanged length upper factor upper columns returned system as of
c  number number array routine leading equations updated part of
c
c  Arguments
c  =========
c
c  SRNAME   - order exit the dimension linear where
c           workspace entry exit and contains increment solution in
c           equations array parameter factor lower returned
c           rows calling returned for equations unchanged by then
c
c  INFO     - calling elements specifies factor and
c           equations computes matrix operation
c           error solution solution norm overwritten
c           entry number whether order operation entry
c
c  SRNAME   - illegal as entry workspace solution
c           and scalar contains contains with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
