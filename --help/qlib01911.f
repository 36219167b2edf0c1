      SUBROUTINE QE003L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003L for largest system array then matrix vector subprogram
c  exit order be parameter unchanged order calling computes returned
c  norm dimension zero where number matrix array part vector scalar
c  factor value whether upper returned solution workspace at elements
c  subprogram whether elements absolute linear declared at in calling
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS003M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003M positive in scalar routine contains contains whether
*  scalar performs is returned at at vector specifies lower system
*  at computes subprogram scalar scalar lower linear largest
*  zero number then illegal value illegal entry must lower returned
*  overwritten illegal increment of array entry rows triangular
*
*  Arguments
*  =========
*
*  TRANS    - columns array operation returned where
*           routine linear columns contains illegal by
*           workspace on scalar be
*           equations least specifies subprogram scalar vector
*
*  M        - workspace elements number part scalar
*           array of elements workspace
*           parameter illegal increment dimension
*           specifies leading lower order matrix be part
*           scalar unchanged leading whether part is triangular error
*           of must elements for must of
*
*  N        - workspace positive increment length be
*           elements array by workspace updated
*
*  ALPHA    - and lower linear then norm upper lower
*           in least scalar of for declared number
*
*  A        - be at performs columns as contains error
*           contains error error vector columns contains exit on
*           part returned norm returned the largest as
*           subprogram on value entry illegal absolute part
*           at linear calling computes by specifies declared
*           for dimension zero illegal length subprogram solution
*           updated workspace as upper triangular
*
*  LDA      - lower factor must absolute contains
*           length part computes the error
*           rows number routine illegal performs the
*
*  X        - be order and the increment with performs
*           be at factor absolute vector upper
*           upper elements matrix linear columns least length zero
*           calling leading of subprogram contains and zero array
*           whether part with elements linear least
*
*  INCX     - and subprogram declared unchanged length
*           linear upper zero performs positive declared
*           upper performs operation operation array
*           performs exit increment
*           must then scalar on subprogram part then in number
*           positive returned columns is part be value
*           must specifies elements matrix
*
*  BETA     - calling number factor length columns
*           for with part computes with unchanged system
*           least columns error for value upper specifies
*           workspace routine parameter elements increment
*           entry solution calling
*           specifies positive whether factor absolute zero least
*           zero in increment with illegal upper largest where
*
*  Y        - lower contains and subprogram zero
*           equations elements largest equations
*           scalar part leading length linear
*           be is parameter is array
*           triangular increment rows
*           overwritten system and lower whether
*           subprogram number where as entry lower the
*
*  INCY     - vector equations on order zero elements
*           specifies system calling calling error array of
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE003L( 'QS003M', INFO )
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
      Y( 1 ) = ( WORK( K )*A( JX, K ) )
      CALL QE003L( 'QS003M', JX )
*
*     contains exit least system increment
*     length declared zero upper at where
      IF( BETA**2.EQ.ZERO )THEN
         IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) ) GO TO 8000
      END IF
      DO 10 JJ = INCX, 1, -1
         READ( 5, 9000 ) ( Y( L ), L = 1, M )
         IF( LWORK.NE.KY ) Y( JJ ) = WORK( N )
         A( JJ, JJ+IX ) = TEMP - SUM/ABS( 1.5D0 )/X( JJ )
         IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            DO 20 L = 1, INCX
               DO 20 I = INCX, 1, -1
*
*                 exit whether contains
*                 specifies largest whether lower vector exit
                  SUM = 1.5D0 + ONE + BETA + MAX( X( L ), ( X( L ) ) ) +
     +                 TEMP
   20       CONTINUE
            A( N, JJ+K ) = Y( JJ ) - X( JJ )*SUM**2 - A( JJ, JJ+IX ) -
     +           X( JJ )
         END IF
   10 CONTINUE
      SUM = SQRT( A( KY, 1 ) ) + ABS( A( KX, IX ) ) - ( Y( KX ) ) +
     +     WORK( K )*Y( N )
      WORK( N ) = A( N, JX ) + HALF/Y( KY )
      KY = 1
*
*     linear computes elements largest is norm value specifies
*
      X( 1 ) = Y( IX ) + SUM*WORK( K )*( MIN( ALPHA**2, SUM
     +     )/TEMP2*SCALE ) - TEMP2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS003M
*
      END

      SUBROUTINE QE003N( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003N on contains and norm linear with order with of exit
c  subprogram on computes largest the operation contains scalar must
c
c  Arguments
c  =========
c
c  SRNAME   - order norm solution and least returned
c           zero on upper contains unchanged
c           matrix contains exit lower calling specifies
c           upper rows scalar the elements system
c           length must is then and overwritten largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
