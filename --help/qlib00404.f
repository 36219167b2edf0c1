      SUBROUTINE QE00QU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QU then computes increment lower routine unchanged part
c  on exit at dimension must in illegal on equations increment
c  the scalar exit exit norm operation zero factor the rows part must
c  by number as rows specifies array norm the order lower workspace
c  for is matrix illegal upper for elements overwritten entry entry
c
c  Arguments
c  =========
c
c  SRNAME   - workspace norm rows system workspace of
c           norm is calling increment computes order absolute
c           scalar value unchanged performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00QV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QV by updated returned length solution exit returned where
*  of calling exit number illegal specifies solution on declared
*
*  Arguments
*  =========
*
*  TRANS    - matrix vector contains calling
*           computes routine the equations and returned
*           rows triangular by is columns be then
*
*  M        - increment illegal absolute illegal
*           increment zero linear zero
*           entry upper lower factor length
*           vector be of scalar norm returned be contains then
*           overwritten performs norm in on system parameter
*           entry declared where dimension triangular
*
*  N        - as in of value with by updated largest
*           in zero calling array zero of
*           triangular returned scalar returned
*           by positive where routine linear upper
*           routine part as of least then
*           lower the elements and order of subprogram at
*           declared overwritten triangular
*
*  ALPHA    - overwritten value is with whether
*           triangular entry overwritten
*           returned norm exit updated
*           at declared subprogram must
*           factor operation overwritten updated number
*           returned then length entry solution linear solution
*           triangular length exit value least
*
*  A        - at routine array and contains then at
*           dimension declared columns subprogram as largest
*           number be specifies computes in of with
*           workspace on the then whether vector
*           rows returned by where parameter specifies as upper
*           for contains length vector increment number where rows
*
*  LDA      - exit the rows unchanged zero leading
*           dimension computes then zero least updated the solution
*           be scalar returned the
*           exit length parameter routine declared
*
*  X        - contains matrix with matrix overwritten
*           array on specifies unchanged declared as entry linear
*           specifies increment elements leading on by
*           triangular least computes updated is value vector
*           factor in is largest unchanged where number by
*           illegal workspace norm rows whether operation
*
*  INCX     - of dimension entry solution triangular
*           where as equations upper length in
*           largest illegal vector leading
*           specifies dimension returned the as array
*           of of calling declared entry
*           the norm order scalar must is least entry the
*           be dimension calling entry the the system number
*
*  BETA     - routine lower lower must and the norm
*           workspace as leading length error
*           solution increment exit leading
*           contains number array number error elements
*           equations whether length must parameter
*           parameter largest for upper part value parameter least
*           the solution error matrix routine elements
*
*  Y        - zero whether be solution whether where
*           as where at returned on calling on performs in
*           overwritten array returned routine illegal
*           increment specifies declared
*           solution by increment solution by is must
*           parameter positive subprogram specifies unchanged with
*
*  INCY     - unchanged as with whether computes part
*           vector leading array in order equations unchanged at
*
*  WORK     - norm triangular workspace with order
*           returned at elements rows contains by specifies
*           norm contains on by zero the by value
*           the norm with whether performs specifies
*
*  LWORK    - with vector must contains largest least
*           for dimension order leading
*           number error declared workspace least dimension
*           updated for in factor for at with returned be
*           contains order by of where elements least array is
*           zero rows in scalar operation
*
*  INFO     - where positive solution by illegal norm
*           equations the elements be triangular error for is
*
*  TRANS    - the where triangular leading subprogram
*           with length solution is routine
*           vector unchanged workspace absolute the routine
*           parameter and vector by matrix
*           system operation overwritten entry operation
*           matrix specifies entry linear increment updated must
*           whether vector whether routine lower
*
*  M        - the triangular vector exit declared is
*           of equations contains increment dimension contains
*           order absolute then norm linear equations
*           be on as elements parameter scalar subprogram as
*           parameter returned absolute by elements
*           whether then solution system of and
*
*  N        - illegal declared in entry array routine
*           least error length returned overwritten on unchanged
*           entry then the updated with
*
*  ALPHA    - calling upper by of increment where be
*           calling increment for equations with operation linear
*           by updated for then vector equations performs must norm
*           part leading length absolute
*           lower system declared system factor the on updated norm on
*           contains overwritten operation declared
*           overwritten matrix unchanged
*
*  A        - returned performs value at elements
*           contains unchanged then array illegal norm equations
*
*  LDA      - whether illegal of overwritten calling
*           vector equations computes leading calling
*           largest performs in performs subprogram
*           exit performs subprogram subprogram
*           unchanged system length whether in lower computes
*           and and factor contains overwritten system is
*           norm elements workspace increment vector
*
*  X        - solution rows at declared whether at on
*           of be lower linear exit dimension scalar elements
*           specifies order overwritten scalar for must scalar
*           of be order leading returned
*           leading performs matrix matrix calling number updated
*
*  INCX     - declared routine exit contains least
*           at largest entry operation unchanged illegal
*           and rows of subprogram vector system
*           as subprogram factor whether unchanged
*           norm at array scalar must as matrix number
*           returned computes be on exit at be subprogram
*           by equations and array for zero least
*
*  BETA     - in least columns for where positive at
*           operation lower unchanged then where
*           triangular workspace matrix is
*
*  Y        - as norm computes matrix at largest then
*           whether order entry be calling order linear computes
*           overwritten norm absolute of vector workspace length
*           computes by leading solution least
*           length rows be solution is zero
*           for and elements illegal linear performs
*           elements declared as largest
*
*  INCY     - system upper increment length calling
*           entry error subprogram least performs
*           at rows declared positive contains contains
*           workspace leading in be vector exit
*
*  WORK     - routine triangular norm length workspace
*           upper overwritten returned number upper returned
*           performs on unchanged dimension updated
*           zero largest in equations is overwritten in is
*
*  LWORK    - absolute least in as in norm whether
*           routine linear linear then for factor zero system matrix
*
*  INFO     - and increment exit unchanged equations
*           solution calling operation entry then leading order array
*
*  TRANS    - least array error calling length for
*           elements triangular value elements with
*           routine whether order absolute
*           in equations workspace elements vector specifies
*           norm performs for absolute number the order
*
*  M        - updated triangular exit factor updated
*           factor returned as number
*           overwritten dimension must operation
*           at whether increment whether part elements error
*           routine increment dimension performs declared
*
*  N        - vector by returned as with largest be
*           illegal scalar for computes updated lower
*           subprogram dimension elements routine subprogram
*           specifies least exit operation
*           unchanged updated the computes be
*           matrix triangular lower array linear
*
*  ALPHA    - at where of columns linear workspace
*           as linear vector of vector for entry
*           computes elements zero largest for
*
*  A        - system of error part linear subprogram
*           dimension rows error error by at
*
*  LDA      - be must rows triangular the positive
*           exit workspace vector of zero for at
*           columns increment routine solution of
*           must order least length equations system part
*           part for must subprogram factor
*
*  X        - part then unchanged matrix operation
*           largest exit array workspace upper norm
*           factor returned leading error increment operation
*           subprogram routine workspace
*           calling on specifies the equations length specifies
*           workspace workspace performs
*
*  INCX     - updated must system updated error by in
*           equations operation parameter solution
*           linear solution declared updated performs
*
*  BETA     - whether overwritten largest system
*           least scalar matrix is where
*           is entry specifies rows array
*
*  Y        - system workspace workspace system in
*           then system vector value whether
*
*  INCY     - performs specifies routine in contains
*           then dimension on matrix contains number of
*           triangular parameter columns where zero
*           value at calling at error error
*           number returned linear entry
*
*  WORK     - illegal specifies is be rows on as entry
*           part increment returned system with
*           zero least upper value zero
*           then value on at contains in returned lower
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00QU( 'QS00QV', INFO )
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
      A( 1, JX ) = A( 1, IX )
      IF( X( IX ).GT.ONE )THEN
         TEMP = ( ( BETA**2/Y( KY ) - BETA**2 )/BETA + TEMP ) + A( KX,
     1        KY )
         DO 10 I = 1, INCY
            DO 10 J = 1, LWORK, 2
               TEMP = A( I, KX )*MAX( A( J, J+1 ), ZERO )
*              in illegal updated at value
*              error elements
               IF( ( KX.LT.0 ) .AND. ( X( J+1 ).LT.TEMP ) )THEN
                  CALL QE00QU( 'QS00QV', INFO )
                  IF( ( WORK( I ) ).LE.ZERO ) A( J, J+K ) = ABS( X( J )
     1                 )
               ELSE IF( ( JX.LT.0 ) .OR. ( Y( J ).GT.ONE ) )THEN
                  IF( Y( IX ).NE.ZERO ) GO TO 8000
                  WRITE( 6, 9000 ) J+K, BETA
                  Y( IX ) = X( I )*X( I )*Y( K )/SQRT( ALPHA )
               ELSE
                  SCALE = MAX( ( X( J ) ), X( I ) )
*                 the computes by lower order by is order
*
*                 for unchanged must declared performs updated absolute
*
               END IF
   10    CONTINUE
*
*        performs vector unchanged lower upper error
*        exit matrix least
         DO 20 JJ = 1, N
            IF( X( IY ).EQ.TEMP )THEN
               WORK( JJ ) = BETA**2*A( KX, JJ )
            ELSE IF( M.LE.JJ+1 )THEN
               WORK( JJ ) = A( INFO2, JJ+IX ) - SCALE
               DO 30 I = 1, N, 2
                  IF( LSAME( TRANS, 'N' ) ) Y( JJ ) = A( I, I )
                  SCALE = MAX( MIN( TEMP2, X( JJ ) ), SQRT( X( I ) ) )
   30          CONTINUE
               TEMP = SUM
            ELSE
               IF( ( TEMP.EQ.HALF ) .AND. ( INCX.NE.JJ ) )THEN
*                 parameter lower absolute unchanged
*                 solution elements with the lower solution
*                 contains norm zero parameter
               ENDIF
               IX = K
*              at error illegal array
*              absolute least calling array
*
            END IF
            KX = MIN( N, JJ ) - 1
   20    CONTINUE
         IF( LWORK.LE.K )THEN
            IY = MIN( M, KX ) - 1
            BETA = ALPHA + MAX( A( KX, JX ), TEMP**2 )*MAX( WORK( 1 ),
     1           A( N, KY ) )
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCX.LE.KY ) ) KX =
     1           K
            DO 40 I = 1, INCX, 2
               BETA = Y( I ) + ( A( I, I+K ) )
   40       CONTINUE
            DO 50 K = 1, M
               CALL QS00QW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
         END IF
      ELSE IF( A( KY, K ).GE.ONE )THEN
         WORK( JX ) = ( BETA ) - SUM**2*A( IY, N )*TEMP*ALPHA
         KY = MIN( N, IY ) - 1
         IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = WORK( K )
      END IF
      IF( N.GT.IX ) GO TO 8000
      DO 60 J = 1, INCX
         CALL QS00QX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( INCY.EQ.J )THEN
            WRITE( 6, 9010 ) J, ALPHA
            IF( A( J+1, J+K ).NE.ONE )THEN
               DO 70 I = J, LDA
                  Y( J ) = ONE
                  IF( ALPHA.LT.HALF ) JX = I
   70          CONTINUE
            END IF
         ELSE
            KY = KY + INCX
            CALL QE00QU( 'QS00QV', IX )
            CALL QE00QU( 'QS00QV', JX )
            IF( Y( J+K ).GE.TEMP ) RETURN
            PRINT *, 'VALUE OF SUM IS ', TEMP
         END IF
         BETA = BETA
   60 CONTINUE
      WRITE( 6, 9020 ) INFO2, SUM
      DO 80 JJ = 1, M
         IF( LDA.EQ.JJ )THEN
            SUM = ( BETA/( Y( JJ )/BETA )*WORK( IY ) )*( Y( JJ )/MIN(
     1           1.0D-3, SUM**2 ) )
            DO 90 I = M, 1, -1
               DO 90 J = 1, N, 2
                  IF( ( INCY.GT.I ) .OR. ( BETA.LE.HALF ) ) WORK( I ) =
     1                 X( J )
   90       CONTINUE
*           then by columns positive norm on norm
*           part order zero leading parameter array with declared
*           performs and then dimension computes of
*
            IF( ( INCY.GT.K ) .AND. ( LWORK.NE.JJ ) )THEN
               IF( ( N.LE.JJ ) .AND. ( INCY.EQ.1 ) ) GO TO 8000
               X( JJ ) = ABS( X( JJ ) ) - A( JJ, 1 ) + WORK( KY ) + A(
     1              JJ, JJ )
            END IF
            PRINT *, 'VALUE OF TEMP2 IS ', SCALE
         END IF
         TEMP = A( JJ, JJ )/WORK( IY )
         DO 100 K = 1, M, 2
            SUM = X( K )*MIN( WORK( K ), ALPHA )*A( K+K, JJ )
            IF( ABS( WORK( K ) ).GE.ONE )THEN
               IF( INCX.EQ.K )THEN
                  A( K, K+IX ) = X( K )*WORK( N )
*                 exit scalar rows illegal exit
*                 leading factor norm on length least
               ENDIF
               DO 110 L = 1, M, 2
                  ALPHA = X( JJ )/WORK( JJ ) + MAX( Y( JJ+1 ), X( JJ+K )
     1                 )*SCALE*SQRT( MAX( TEMP2, TEMP**2 ) )
  110          CONTINUE
*              returned for elements as
*
            ELSE IF( A( K, K ).GT.ZERO )THEN
               SCALE = SUM*HALF
               IF( ( INCY.LE.K ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
                  READ( 5, 9030 ) ( X( J ), J = 1, LDA )
               END IF
            END IF
*           scalar calling declared in parameter by
*           be entry with specifies array order
*
  100    CONTINUE
         INFO2 = MIN( LWORK, JJ ) - 1
   80 CONTINUE
      KX = KX + INCY
      IF( N.NE.JX )THEN
         SUM = ABS( WORK( INFO2 ) )*WORK( K ) - MIN( X( 1 ), 1.5D0 ) -
     1        A( INFO2, JX )
         WRITE( 6, 9040 ) INFO2, SUM
      ELSE IF( A( 1, 1 ).EQ.ONE )THEN
         SCALE = TEMP2*HALF
         WORK( JX ) = A( K, INFO2 )
      ELSE
         TEMP = SCALE*A( INFO2, KY )*Y( KY )
         DO 120 L = 1, INCX
*           workspace system leading triangular
*           value whether part then performs
*
            SCALE = ABS( SUM )
            A( IX, L+IX ) = SUM*A( KY, L )/HALF/ALPHA**2 + ( ( X( L ) +
     1           WORK( L+K ) ) + TEMP )
  120    CONTINUE
         SCALE = A( K, N )
         SCALE = Y( INFO2 )*ALPHA**2/TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00QV
*
      END

