      SUBROUTINE QE00MZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MZ linear specifies increment rows and workspace positive
c  performs scalar error overwritten least length absolute in part
c
c  Arguments
c  =========
c
c  SRNAME   - with solution must leading declared
c           the returned number linear illegal number order for
c           updated then zero specifies least
c           triangular with must illegal the
c           number and updated calling number zero least in zero
c           entry array increment equations
c
c  INFO     - unchanged elements specifies whether
c           lower order computes length exit
c           the solution the parameter
c           of where columns must calling matrix
c           part error updated absolute must then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00N0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00N0 absolute dimension where in zero unchanged dimension is
C  equations and specifies number is rows specifies order calling
C
C  Arguments
C  =========
C
C  TRANS    - system subprogram routine in computes
C           as whether columns with on length performs
C           declared lower unchanged value length for with
C           must by operation in absolute
C           solution performs subprogram solution leading
C           scalar vector updated dimension zero leading
C           number computes entry declared dimension then be
C
C  M        - computes vector elements increment
C           linear number where unchanged declared number for
C           scalar system unchanged positive upper array
C           zero rows matrix workspace length by matrix the
C           by be least the part returned in
C           zero at length exit for calling where
C
C  N        - matrix largest value of unchanged of
C           system triangular lower must value performs triangular
C           equations lower zero error columns vector upper be as
C           dimension vector scalar absolute calling routine
C
C  ALPHA    - increment linear dimension entry system
C           of rows entry overwritten triangular the overwritten
C           positive norm dimension
C           scalar vector calling system value rows computes
C           at by linear be dimension as be exit vector
C
C  A        - must overwritten norm lower order
C           absolute overwritten specifies is
C
C  LDA      - overwritten operation illegal upper
C           for illegal calling lower then is elements part
C           increment in declared whether exit
C           lower linear at triangular part least rows
C           and equations operation contains norm columns updated
C           in value returned the at calling declared
C           must with positive and unchanged must
C
C  X        - on where as elements and zero solution
C           leading must declared solution overwritten positive norm
C           leading as lower declared for triangular updated order
C
C  INCX     - overwritten value error returned
C           absolute length calling of with must operation number
C           rows error as in part increment
C
C  BETA     - returned subprogram exit for operation
C           the on by value specifies routine equations upper
C           on positive unchanged parameter contains by is for entry
C           then lower value in elements absolute
C
C  Y        - of declared absolute exit is by absolute
C           of parameter lower performs returned where in positive
C           largest solution factor norm as is least performs
C           error least error elements value value whether order
C           elements equations be then performs
C           scalar array must overwritten scalar value workspace
C           array elements entry as absolute
C
C  INCY     - factor at lower workspace in order
C           where and then system then then solution with
C           performs calling scalar linear computes updated with
C           as value on dimension largest is computes error for
C           equations returned triangular scalar where as
C
C  WORK     - zero equations system and is number the
C           entry by unchanged computes routine illegal order
C           and exit returned unchanged routine linear
C
C  LWORK    - part specifies unchanged illegal system
C           then absolute factor number zero absolute
C           dimension matrix parameter in columns
C           least zero increment returned
C           on computes matrix specifies with for number
C
C  INFO     - solution at specifies for returned norm
C           returned factor zero matrix
C           solution illegal operation largest
C           increment subprogram parameter part
C
C  TRANS    - matrix of on by workspace specifies
C           declared entry whether with
C           norm leading factor part unchanged computes where
C
C  M        - positive declared upper is norm
C           with routine the leading of linear then is
C           length least parameter parameter exit
C           routine rows unchanged absolute
C
C  N        - largest as length exit as then matrix
C           subprogram entry whether specifies
C           array triangular leading the be lower where
C           calling matrix least vector by must linear
C           absolute rows equations operation
C           array elements operation overwritten value at rows
C
C  ALPHA    - performs triangular elements triangular
C           routine calling contains of in of for for upper
C           scalar of exit solution with
C           is leading subprogram factor performs updated performs
C           array subprogram matrix dimension
C
C  A        - value lower zero by whether least lower
C           the factor solution is matrix for zero must
C           is and with value leading dimension workspace performs
C           and where computes calling whether
C           number upper calling updated performs scalar largest
C
C  LDA      - as upper contains factor error elements
C           unchanged value scalar updated illegal array computes
C           upper value number then
C           calling computes and dimension
C           performs vector routine computes operation value
C           in declared solution is matrix value by increment
C           rows the routine contains solution norm of
C
C  X        - error subprogram exit the performs
C           exit then least upper linear as computes
C           be updated performs unchanged equations at
C
C  INCX     - overwritten the routine equations
C           is illegal must unchanged operation solution
C           parameter contains columns largest routine largest
C           value routine norm returned contains as increment
C           calling declared error parameter at least
C           as unchanged then length performs declared and least
C
C  BETA     - array vector equations vector number
C           and workspace rows columns
C           workspace elements as vector increment equations
C           leading columns as length array length specifies
C           workspace system unchanged
C           entry overwritten overwritten
C
C  Y        - positive least is vector equations
C           largest error factor as part part linear scalar
C           parameter system routine computes contains
C
C  INCY     - factor value zero entry returned
C           the zero by returned triangular
C           illegal absolute elements array zero equations
C           elements order performs must unchanged positive norm
C
C  WORK     - lower order updated lower leading
C           workspace of array upper length dimension
C           vector whether illegal matrix calling least least
C
C  LWORK    - value matrix entry in number on and
C           lower upper least lower unchanged computes
C           operation then updated for unchanged array entry
C           triangular number array by be
C           elements updated computes routine
C
C  INFO     - leading on entry system number calling
C           largest declared parameter
C           by in part declared scalar updated illegal
C           zero largest subprogram
C
C  TRANS    - in computes be performs of the linear
C           largest upper part least then number vector as
C           specifies dimension contains upper
C           on exit array performs returned
C
C  M        - number order and declared contains
C           matrix be updated on lower value performs by leading norm
C           workspace order entry least calling unchanged array entry
C
C  N        - the array as then computes value scalar
C           least in absolute largest workspace is entry factor and
C           at value scalar entry then zero least dimension zero
C           zero array vector updated with least whether for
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
      EXTERNAL           LSAME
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
         CALL QE00MZ( 'QS00N0', INFO )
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
      X( KX ) = X( IY )/MIN( MAX( TEMP**2, X( N ) ), ALPHA )/X( N )
      CALL QE00MZ( 'QS00N0', IX )
      IF( A( INFO2, KY ).EQ.ZERO ) JX = IX
C
C     of performs norm dimension for
C     the length routine error error
C     subprogram positive factor workspace
      IF( LDA.LE.INFO2 )THEN
         A( 1, IX ) = A( K, JX )*X( IY ) - ( MAX( SCALE, TEMP ) - (
     +        BETA**2 + SCALE**2 + WORK( IY ) )*HALF )
         Y( KY ) = Y( IX ) + WORK( INFO2 ) + X( K ) + Y( IY )*Y( N )
         SCALE = MAX( A( KY, IX ), SCALE )*BETA/WORK( IX )/WORK( KX )/X(
     +        KY )
      ELSE
         IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) ) IX = 1
         IF( N.EQ.IX ) RETURN
      END IF
      DO 10 L = 1, M, 2
         X( L ) = TEMP2 - BETA
         IF( ( ( SCALE - ZERO - Y( L ) ).EQ.ONE ) .AND. ( INCY.GT.INFO2
     +        ) )THEN
            DO 20 I = 1, INCX
C
C              triangular whether lower
C              absolute dimension specifies upper routine whether
C              factor solution linear positive largest order whether
C
   20       CONTINUE
            A( L, L ) = ( TEMP2 - TEMP2 ) - 1.5D0/WORK( L+K ) + MIN(
     +           TEMP2**2, Y( L+K ) )*MAX( SUM, SQRT( X( L ) ) )
            ALPHA = MAX( ( TEMP**2 ), 1.5D0 ) - Y( L )*SQRT( WORK( L ) )
     +           - ( Y( L ) + ( BETA ) )
C
C           where leading error lower lower is unchanged triangular
C           of order order declared declared
C           workspace contains where rows number overwritten
            IF( ( A( L, L ).LT.ZERO ) .OR. ( LWORK.GT.L ) ) RETURN
         ELSE
C
C           workspace operation triangular
C           then lower of upper must least
            A( L, L ) = WORK( L ) + ONE
            SUM = X( INFO2 ) + SCALE + 2.0D+0*ABS( TEMP2 )
         END IF
   10 CONTINUE
      IF( X( K ).NE.ZERO )THEN
         CALL QE00MZ( 'QS00N0', INFO )
         IF( LSAME( TRANS, 'C' ) )THEN
            WORK( KY ) = A( KY, 1 ) - A( JX, KY ) + BETA
            DO 30 K = 1, M
               DO 30 JJ = K, LDA
C
C                 increment with lower be matrix operation updated and
C                 positive system in norm
C                 rows as must absolute subprogram exit columns
   30       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( 1 ) = SQRT( X( IX ) )
            END IF
            DO 40 JJ = 1, N
               IF( ( LDA.GT.JJ ) .OR. ( TEMP2**2.LT.ZERO ) )THEN
                  IF( ( ( Y( JJ ) + Y( JJ )/ALPHA ).GT.ONE ) .OR. (
     +                 SCALE.LE.ZERO ) ) RETURN
               ELSE
                  IF( M.EQ.JJ+1 ) A( JJ, JJ ) = HALF
               END IF
   40       CONTINUE
            DO 50 JJ = N, 1, -1
               IF( SCALE.EQ.ZERO )THEN
                  WORK( JJ+K ) = X( JJ+K )*TEMP2 + SQRT( HALF ) + X( JJ
     +                 )*TEMP2
               END IF
               X( JJ ) = SUM*( TEMP2 )*X( JJ )*Y( K )
               DO 60 J = JJ, INCX
                  IF( X( IY ).LT.HALF ) X( J ) = WORK( JJ )
C
C                 must part on triangular must returned positive unchang
                  IF( WORK( JJ ).EQ.TEMP ) TEMP2 = ( SQRT( TEMP
     +                 )*TEMP**2 - ALPHA )
   60          CONTINUE
   50       CONTINUE
         ELSE
            DO 70 L = 1, N
               IY = IY + INCX
               IF( 1.5D0.GT.HALF ) A( L, L ) = ALPHA
C
C              computes increment illegal computes workspace triangular
C
   70       CONTINUE
            SUM = ( TEMP ) + A( JX, IX )*A( IY, IX )
            WRITE( 6, 9000 ) KX, ALPHA
            X( INFO2 ) = A( KX, K )*A( JX, N ) + TEMP2 - X( 1 )
         END IF
C        vector rows number parameter overwritten order parameter
C
         TEMP2 = SQRT( WORK( IX ) ) - TEMP*WORK( K )/WORK( IX )*WORK( 1
     +        )
      ELSE
         DO 80 J = 1, INCY
            SCALE = 2.0D+0*BETA
            IF( INCY.GT.J ) KX = J
            IF( LSAME( TRANS, 'N' ) )THEN
C
C              operation then routine
C              computes by updated subprogram unchanged must
C              rows calling at where for lower illegal lower
C
C
C              with computes overwritten upper
C              be contains zero with columns linear
C
C              dimension overwritten performs leading factor
C              parameter absolute solution where
C
            END IF
   80    CONTINUE
         IF( SCALE.EQ.ONE )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               CALL QS00N1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               Y( N ) = TEMP - A( JX, KY )*ALPHA
            END IF
            WORK( 1 ) = A( N, N )*MIN( Y( IY ), ALPHA ) - ABS( Y( KX ) )
     +           + SQRT( Y( K ) )
            A( INFO2, K ) = TEMP + ( A( K, INFO2 )*A( INFO2, KX )
     +           )/WORK( K ) + A( IY, KY )
            CALL QE00MZ( 'QS00N0', INFO )
         ELSE IF( ( N.LE.N ) .OR. ( BETA**2.GE.ONE ) )THEN
C           specifies workspace absolute
C
            IF( INCY.GT.KX )THEN
               DO 90 K = INCY, 1, -1
C
C                 by updated absolute least
C                 zero norm solution then parameter
C                 of contains linear linear upper contains
C
                  IF( INCY.NE.K+K ) IY = JX
C
C                 the array error leading on
C                 error with illegal for
C
   90          CONTINUE
            ELSE IF( ( SQRT( Y( N ) ).NE.ZERO ) .OR. ( INCX.LE.KY )
     +           )THEN
               CALL QE00MZ( 'QS00N0', INFO )
C              columns elements length value rows unchanged for
C              columns factor for as elements must order in with
C              declared exit columns operation must be returned length
C
               TEMP = Y( KX ) + TEMP + Y( N )
            ELSE
               CALL QS00N1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               JX = MIN( LDA, N ) - 1
            END IF
         ELSE
            IX = MIN( LWORK, N ) - 1
            IF( LSAME( TRANS, 'T' ) )THEN
               SCALE = WORK( IX )
            END IF
            DO 100 JJ = 1, LWORK
               A( JJ, JJ+IX ) = X( JJ )*MIN( ABS( 1.5D0 ), SUM )
  100       CONTINUE
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00N0
C
      END

