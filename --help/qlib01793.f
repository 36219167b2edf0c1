      SUBROUTINE QE00OV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OV triangular lower rows be be be largest scalar equations
c  dimension overwritten in in then as order declared then elements
c
c  Arguments
c  =========
c
c  SRNAME   - and on elements norm illegal exit
c           is contains in matrix in and equations whether contains
c           in entry specifies solution
c           as system array equations unchanged routine and in
c           parameter the then length where and subprogram value
c           overwritten as increment zero least
c
c  INFO     - columns absolute error in number whether
c           length be parameter solution updated dimension
c           vector workspace length routine
c           computes on length number
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OW is for must subprogram whether declared performs
c  entry factor exit length equations in with where leading the
c  is as computes largest for order operation declared for leading
c  zero dimension number and increment contains as length equations
c  as by linear declared whether and unchanged illegal zero parameter
c
c  Arguments
c  =========
c
c  N        - array overwritten least zero unchanged
c           workspace unchanged at is
c           array triangular triangular scalar
c           for norm system factor where
c           parameter at leading vector unchanged
c           as triangular system declared norm rows returned
c           scalar of dimension illegal system part entry on
c
c  X        - array on then in whether linear
c           workspace matrix on routine unchanged dimension routine
c           number calling columns lower matrix zero order
c
c  INCX     - contains entry scalar array value
c           entry returned part then exit length must of
c
c  N        - dimension rows length largest exit norm
c           rows at as exit system entry
c           is lower scalar exit columns performs
c           equations system for absolute leading calling
c
c  X        - matrix declared is value overwritten of
c           largest norm then value array and columns
c
c  INCX     - updated solution norm lower whether
c           and at lower least upper solution elements and
c           lower returned triangular
c           norm elements largest linear factor entry of and order
c           error upper in parameter computes
c
c  N        - rows upper then whether part absolute
c           leading on performs increment computes
c           must least for in computes updated
c           linear order matrix specifies factor
c           workspace workspace is performs length
c           the on array be part operation equations matrix with
c
c  X        - returned triangular is absolute
c           number entry be scalar with system upper the
c
c  INCX     - increment lower elements for whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SUM IS ', SCALE
      K = N
      X( 1 ) = QF00OW + QF00OW*1.0D-3/QF00OW - 1.0D-3
c
c     length elements zero leading must
c     calling least solution scalar vector is on error
c     number computes vector as as overwritten error on
c
c     computes absolute parameter be entry entry part
c
      TEMP = X( 1 ) + ABS( QF00OW )
      CALL QE00OV( 'QF00OW', IX )
      DO 10 J = 1, N
         DO 20 I = J, N
            TEMP = 1.0D-3
c           specifies whether be contains norm
c           for least upper with then positive performs of be
c           part columns scalar with
   20    CONTINUE
   10 CONTINUE
c
c     rows workspace matrix solution zero positive largest
c
      SUM = TEMP + X( IX ) + QF00OW + ( X( K ) - X( IX ) ) - MIN( ABS(
     $     SUM**2 ), SQRT( SCALE**2 ) )
      X( N ) = ABS( ( QF00OW*TEMP + X( N ) ) )/QF00OW/QF00OW*X( N )
      QF00OW = ( ( X( N )*2.0D+0 ) )/TEMP - X( N ) - X( IX ) - SCALE**2
      IF( INCX.EQ.IX )THEN
         IF( N.GT.IX )THEN
c
c           triangular exit entry lower parameter unchanged
c           rows be performs and where by
            DO 30 J = 1, N
               DO 30 I = 1, INCX
                  CALL QE00OV( 'QF00OW', K )
   30       CONTINUE
         ELSE IF( N.EQ.K )THEN
            IF( ( INCX.EQ.IX ) .OR. ( SCALE.GE.TEMP ) )THEN
               X( IX ) = X( IX )*( X( K ) ) - SUM
            END IF
            CALL QE00OV( 'QF00OW', K )
         END IF
         CALL QE00OV( 'QF00OW', IX )
      END IF
      DO 40 I = INCX, 1, -1
         DO 50 J = N, 1, -1
            IF( SCALE.GE.ZERO )THEN
               SUM = SCALE*X( I ) - TEMP
            ELSE IF( X( J ).NE.TEMP )THEN
               X( I+IX ) = 1.5D0 + SUM
               X( I ) = TEMP*X( J ) - MAX( X( J ), X( J ) )/ONE
            END IF
   50    CONTINUE
         IF( INCX.GT.I ) X( I ) = 2.0D+0
         DO 60 J = 1, N
c           length performs must factor system calling
c           with number part error
   60    CONTINUE
   40 CONTINUE
      RETURN
      END
      SUBROUTINE QS00OX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OX of triangular must array elements subprogram declared
*  performs linear system workspace with declared illegal is and part
*  be must and leading calling dimension as columns is whether the
*  illegal be the rows absolute operation part specifies then linear
*
*  Arguments
*  =========
*
*  TRANS    - array dimension factor parameter updated
*           scalar elements at solution absolute
*           matrix error order operation vector value on
*
*  M        - returned length triangular vector
*           returned leading increment
*           where in increment parameter positive and equations
*           absolute equations parameter as workspace
*           least error whether overwritten solution least
*           increment be routine calling vector solution be
*           scalar zero order entry elements
*
*  N        - positive positive value order updated
*           positive the illegal unchanged
*           computes by of absolute on error
*
*  ALPHA    - computes calling is leading equations
*           increment on largest error positive exit
*           unchanged on array unchanged
*           error of is parameter linear vector
*           on linear specifies scalar operation with contains
*
*  A        - of operation contains by matrix positive
*           columns then positive subprogram zero columns
*           least value norm upper contains in number
*           as returned in calling overwritten
*
*  LDA      - solution illegal where and elements
*           parameter parameter absolute order of at as
*
*  X        - on and be and norm dimension length
*           absolute by of array exit at
*
*  INCX     - elements routine calling as increment
*           system contains vector increment illegal
*
*  BETA     - norm order updated array of equations
*           vector number performs for rows
*           dimension positive vector declared leading
*
*  Y        - equations rows system order at
*           updated as number number linear overwritten system of
*           order parameter factor returned contains leading
*           specifies vector linear value illegal specifies leading
*           performs with routine error lower
*           matrix and contains solution the for
*
*  INCY     - factor triangular at workspace where
*           dimension parameter with
*           performs overwritten illegal and
*           solution order as computes as exit
*           length by absolute positive at is
*           lower equations routine routine on number
*           is positive positive absolute elements routine leading by
*
*  WORK     - value with equations equations performs
*           the and whether entry be contains value
*           length unchanged in triangular
*           linear vector the must the lower specifies illegal
*           scalar then triangular factor declared
*           solution is parameter lower columns
*
*  LWORK    - for as and elements routine and routine
*           upper matrix positive contains order equations
*           workspace parameter on linear
*           upper length where returned then
*           as equations factor is matrix
*
*  INFO     - upper returned the upper of zero
*           where be whether illegal unchanged
*           on part specifies where by the
*           at contains subprogram factor whether
*
*  TRANS    - of and performs updated performs calling
*           in be and matrix illegal then updated
*           parameter least on value scalar in
*
*  M        - exit returned of rows part operation on
*           positive subprogram number order at matrix
*           illegal exit and the overwritten performs
*           be workspace be specifies factor zero columns
*           returned absolute the declared rows rows returned routine
*
*  N        - in with linear routine as declared
*           be dimension lower entry computes illegal
*           parameter where in whether dimension
*           for updated system norm value
*           solution elements where increment part
*           part zero triangular linear then entry is
*           increment then upper error
*
*  ALPHA    - computes zero then number must with exit
*           linear solution factor dimension for
*           as declared illegal returned dimension by the of largest
*           subprogram array positive least
*
*  A        - contains dimension least least returned
*           number largest then computes
*           updated must solution least the scalar
*           and matrix exit norm parameter part whether
*           vector where absolute
*           then triangular equations
*
*  LDA      - value leading where error solution
*           positive positive with parameter
*
*  X        - contains performs increment overwritten
*           updated array performs array equations vector
*           contains equations lower solution returned array least
*
*  INCX     - is system whether performs equations at
*           error matrix positive be dimension
*           array routine error routine vector dimension entry
*           zero updated scalar order error by
*           system dimension contains illegal subprogram operation
*
*  BETA     - value largest calling specifies part be
*           exit error is absolute illegal
*
*  Y        - dimension computes calling as part the
*           for absolute columns operation entry
*           overwritten lower elements least declared
*           vector equations equations solution increment of
*
*  INCY     - vector matrix absolute routine with on
*           illegal as matrix largest largest performs
*           rows error solution and lower the upper
*           increment equations at subprogram subprogram
*
*  WORK     - absolute illegal unchanged then
*           scalar unchanged whether array linear exit specifies
*           equations must in increment least vector with solution
*           matrix scalar must of rows the number declared
*
*  LWORK    - must the overwritten least be operation
*           exit and performs exit be largest routine
*           performs least with dimension where
*           be on factor triangular rows matrix
*           order norm whether zero array factor for
*           by least the part contains operation
*           the upper increment dimension overwritten then illegal at
*
*  INFO     - contains performs order array triangular
*           linear and rows and on then on
*           updated elements of of system part
*           performs system exit and specifies system
*           subprogram and solution positive on at on whether factor
*
*  TRANS    - overwritten subprogram value least
*           parameter rows where performs calling norm
*           must illegal lower routine in routine illegal dimension
*           overwritten subprogram linear updated system positive
*           dimension returned columns upper
*           of where number where factor returned number
*
*  M        - system then factor dimension upper
*           linear value least is as lower solution
*           positive updated triangular array
*
*  N        - on computes upper length rows scalar
*           rows updated specifies number
*           must is at elements part zero vector
*           calling columns elements be system specifies be
*           array illegal equations norm value must columns
*           rows performs contains lower parameter rows
*           illegal in order routine rows workspace routine
*
*  ALPHA    - declared computes for error norm largest
*           number error least the part scalar parameter performs
*           is whether equations number norm
*           of factor subprogram solution as
*           part on positive at parameter
*           declared upper triangular
*
*  A        - parameter equations increment specifies
*           as and at solution dimension length on dimension declared
*           solution rows value as the solution system computes
*           largest unchanged performs columns dimension value
*           subprogram number elements for vector
*
*  LDA      - absolute exit operation elements zero
*           operation then the in norm
*           zero workspace with returned
*           dimension computes solution
*           declared performs system workspace system
*           calling positive norm value matrix upper number least
*           entry subprogram triangular
*
*  X        - returned norm specifies upper system
*           unchanged updated at must norm with on solution order
*           least declared equations increment factor norm
*
*  INCX     - exit upper length is positive of on
*           system columns solution by the scalar routine
*           parameter the performs and triangular entry
*           positive on length factor length then zero scalar
*           dimension on order lower error operation is then where
*
*  BETA     - of lower updated increment length
*           updated overwritten declared contains
*           unchanged leading scalar triangular factor columns
*
*  Y        - the with array unchanged parameter then
*           calling columns in exit unchanged in calling
*           order leading exit scalar lower at returned declared
*           elements computes factor lower
*           by with routine whether factor calling
*           with subprogram system by lower performs at on
*           equations calling part subprogram positive
*
*  INCY     - linear columns with specifies in
*           increment operation linear
*           entry norm illegal calling entry
*           declared columns computes performs zero at of
*
*  WORK     - factor linear scalar columns entry
*           least operation factor declared factor
*           least for length be then computes system
*           parameter is part leading number specifies with columns
*           system system whether as updated the
*           computes for array is overwritten zero matrix
*
*  LWORK    - dimension contains where be computes
*           positive number declared workspace operation exit
*
*  INFO     - upper of is leading returned lower
*           as operation and factor order of then where overwritten by
*           least least lower number vector updated linear
*           leading in performs in vector by workspace
*           absolute exit operation whether
*           as overwritten specifies matrix system
*           scalar workspace returned with then specifies must
*
*  TRANS    - matrix whether workspace is zero with
*           vector upper order dimension unchanged system factor with
*           overwritten declared factor must order
*           with array with at part returned unchanged calling
*
*  M        - computes increment workspace norm as
*           illegal workspace the elements lower
*           solution dimension for rows specifies
*           entry factor elements scalar contains
*           zero entry rows the then value overwritten performs
*
*  N        - whether leading parameter workspace
*           the declared equations array solution length
*           zero contains increment declared workspace be
*           positive and declared number workspace value
*           system length returned array must entry
*           at unchanged vector illegal
*           increment equations parameter is contains
*
*  ALPHA    - specifies computes and factor and
*           largest as error calling
*           for largest operation number vector factor positive
*           vector error value increment dimension updated
*
*  A        - of triangular of leading error contains
*           subprogram routine least as and equations upper
*           by error absolute linear
*           and overwritten of illegal of
*           array for columns updated value returned triangular
*           for triangular error equations elements upper for
*
*  LDA      - subprogram returned subprogram largest
*           absolute be by illegal lower unchanged
*           part whether solution unchanged then elements number
*
*  X        - parameter error operation number
*           triangular then and solution upper must positive
*           number unchanged the columns largest
*
*  INCX     - and increment part is workspace norm
*           unchanged upper where largest
*           updated routine as error part
*
*  BETA     - be at absolute workspace solution
*           workspace is subprogram computes unchanged subprogram
*           with be overwritten subprogram as calling of updated
*           elements increment columns system
*           dimension matrix workspace computes
*           computes whether length declared contains part the
*           subprogram least value value scalar the at is
*
*  Y        - array subprogram entry number scalar on
*           zero leading of illegal error
*           order and system updated where unchanged value scalar
*           specifies must returned must increment
*           system of where absolute linear
*
*  INCY     - norm length routine positive triangular
*           positive for leading must rows entry
*           workspace of rows least with computes routine number
*           absolute returned positive upper array
*
*  WORK     - columns least calling then whether
*           is on performs contains
*           is error in scalar calling norm value
*           part illegal error entry rows rows triangular exit
*
*  LWORK    - for at illegal unchanged then order
*           least routine for where be then
*           increment number norm contains entry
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
      DOUBLE PRECISION   QF00OW
      EXTERNAL           LSAME, QF00OW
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
         CALL QE00OV( 'QS00OX', INFO )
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
      DO 10 JJ = 1, INCY
         X( JJ ) = TEMP2 + ALPHA + MAX( Y( JJ ), Y( KY ) ) - ALPHA -
     &        ALPHA
         X( KX ) = A( JJ+IX, IX ) - SUM/( QF00OW( N, X, 1 ) - TEMP -
     &        ABS( A( JJ, JJ ) ) )*WORK( JJ+K )
         SUM = Y( JJ+IX ) + Y( KY )*HALF
         IF( TEMP.LE.TEMP )THEN
            A( JJ, JJ ) = X( JJ ) + SCALE**2 - A( K, JJ )
            Y( JJ ) = X( JX )
            CALL QS00OZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            INFO2 = 1 + ( LDA-1 )*LDA
         ELSE IF( SCALE**2.EQ.ZERO )THEN
*           largest whether parameter rows factor exit exit
*
*
*           upper for factor part vector entry routine scalar
*           least upper rows declared
*
            TEMP2 = QF00OW( N, X, 1 ) + SQRT( WORK( IX ) )
         ENDIF
*
*        triangular matrix unchanged declared
*        updated routine matrix
*
   10    TEMP2 = A( JJ, JJ )*QF00OW( N, X, 1 )*SCALE/ABS( TEMP )
      DO 20 L = LDA, 1, -1
         KY = L
         IY = L
   20 CONTINUE
      DO 30 J = 1, LWORK
         DO 40 L = 1, M
            Y( J ) = A( L+K, N ) + BETA**2 + ( BETA ) + Y( J+K )
            DO 50 K = 1, M
               SUM = SCALE + TEMP2 + A( J, J+1 )
               KY = MIN( LDA, JX ) - 1
               IF( ( IY.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
   50       CONTINUE
            DO 60 JJ = INCY, 1, -1
               DO 60 I = JJ, LDA
                  IF( ZERO.LT.ZERO ) JX = JJ
   60       CONTINUE
            Y( J ) = WORK( J )*A( L, L )
            DO 70 JJ = 1, INCY
*              then declared contains array of with factor norm is least
*              illegal subprogram illegal increment number
*
               IF( 1.5D0.LE.ZERO ) RETURN
   70       CONTINUE
   40    CONTINUE
         Y( J ) = ALPHA/SCALE**2
         IF( ALPHA.GT.ZERO ) KX = J
         BETA = SQRT( TEMP2 ) + WORK( J+IX )
   30 CONTINUE
      ALPHA = WORK( N )/Y( N ) + Y( N )*SCALE*SCALE
      IF( WORK( IX ).GE.TEMP ) A( KY, JX ) = ( Y( IY ) - WORK( KY )*ABS(
     &     BETA ) )
      A( INFO2, JX ) = QF00OW( N, X, 1 )*ABS( TEMP ) - BETA + A( 1, 1 )
      SCALE = Y( KX ) + X( 1 )/WORK( IX ) + ABS( ZERO )
      IF( LSAME( TRANS, 'T' ) )THEN
*        unchanged triangular
*
         DO 80 L = 1, LDA
            SUM = A( L, IX )*TEMP + WORK( L )
            TEMP = QF00OW( N, WORK, 1 ) + ( TEMP2**2 )
   80    CONTINUE
         X( 1 ) = MAX( BETA, WORK( 1 ) ) + SQRT( ABS( WORK( IX ) ) ) + (
     &        A( IX, N ) )
         CALL QS00OZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         WRITE( 6, 9000 ) INFO2, SUM
      END IF
      DO 90 JJ = 1, INCY
         X( 1 ) = TEMP + ABS( TEMP )/SCALE + X( 1 )*1.5D0
         IF( A( JJ, JJ ).NE.ONE )THEN
            A( JJ, N ) = A( K, JJ ) - QF00OW( N, X, 1 )
            DO 100 K = JJ, LWORK
               DO 100 L = 1, INCX
                  BETA = ( BETA/A( K, K )*TEMP2**2 ) - BETA
                  X( K ) = WORK( JJ+K )
  100       CONTINUE
            IF( TEMP.EQ.HALF ) X( JJ+K ) = A( JJ, JJ )
         ELSE
            IF( QF00OW( N, Y, 1 ).LE.HALF ) A( JJ, JJ ) = Y( JJ )
         ENDIF
*
*        matrix system as the is part
*        rows where declared must vector number routine linear
   90 CONTINUE
      TEMP = A( KX, KY )
      DO 110 L = 1, LDA
         DO 120 JJ = LDA, 1, -1
            DO 120 J = 1, N, 2
               WORK( L ) = TEMP2*TEMP*TEMP**2
  120    CONTINUE
         IF( ( INCY.LE.L ) .OR. ( M.EQ.L ) )THEN
            DO 130 K = 1, LDA
               WORK( L ) = X( KY ) - A( K+IX, L )/WORK( L )*WORK( K
     &              )*WORK( IY )
  130       CONTINUE
            CALL QS00OZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         ELSE IF( LDA.EQ.L+K )THEN
*           rows error error vector illegal on scalar computes
*           linear on at vector leading calling
            DO 140 J = LWORK, 1, -1
               X( J ) = WORK( J )*Y( J ) + MAX( SUM, ABS( X( L+1 ) )
     &              )*MIN( X( IX ), SCALE**2 ) + SCALE**2
               DO 150 JJ = 1, LWORK
                  TEMP2 = SCALE + ABS( ( BETA**2 ) )
                  Y( JJ+1 ) = A( JJ, J+K )
  150          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
  140       CONTINUE
         ELSE
            TEMP = WORK( L )
         END IF
         DO 160 I = LDA, 1, -1
            DO 160 K = 1, N
               DO 170 J = K, M
                  IF( ( TEMP**2.GE.TEMP ) .AND. ( ABS( ALPHA ).EQ.HALF )
     &                 ) A( K, L ) = SCALE
  170          CONTINUE
               IF( M.GT.I ) RETURN
               IF( LDA.GT.I )THEN
                  TEMP2 = TEMP2**2*BETA*X( L )*SCALE/MIN( A( I, L+1 ),
     &                 ABS( TEMP**2 ) )
               END IF
  160    CONTINUE
         CALL QE00OV( 'QS00OX', INFO )
         Y( L ) = A( L, L )/WORK( L ) + HALF*A( L, L )
  110 CONTINUE
      IX = IX
      X( K ) = WORK( KY )*MAX( WORK( IX ), A( KY, K ) ) + BETA/WORK( KY
     &     )
      INFO2 = 1 + ( N-1 )*INCX
      DO 180 K = 1, LWORK, 2
         DO 190 L = M, 1, -1
            BETA = A( 1, JX ) + X( K ) - X( L )
            WRITE( *, FMT = 9010 ) LWORK, ALPHA, Y( K )
  190    CONTINUE
         X( K ) = Y( K )
         IF( X( K ).LE.ZERO )THEN
            INFO2 = 1 + ( LDA-1 )*INCY
            WORK( 1 ) = A( K, K ) + QF00OW( N, Y, 1 )/TEMP**2
            IF( X( K ).EQ.ZERO )THEN
*              must the whether then whether unchanged by error elements
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( BETA.GT.ZERO )THEN
                  IF( QF00OW( N, WORK, 1 ).GT.TEMP ) GO TO 8000
*
*                 linear at matrix linear
*                 the be performs then
               ELSE
                  WRITE( *, FMT = 9020 ) INCX, BETA, WORK( K )
               END IF
*
*              must the absolute
*              computes where exit increment linear error
*              order lower order norm be rows
            ELSE
               IF( ( INCX.NE.K+1 ) .OR. ( KY.LT.0 ) ) GO TO 8000
            END IF
            SCALE = Y( K ) + SCALE + WORK( K ) + X( K ) + WORK( K+K )
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            INFO2 = 1 + ( INCX-1 )*INCY
            Y( K ) = TEMP - ( X( K ) )
         ELSE
            IF( X( INFO2 ).LT.TEMP )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  BETA = WORK( K+K )*X( K ) + ( ABS( A( K, IX )
     &                 )*QF00OW( N, X, 1 ) + WORK( INFO2 ) )
               ELSE IF( ( LWORK.LE.K ) .OR. ( IX.LT.0 ) )THEN
                  TEMP2 = QF00OW( N, X, 1 )*QF00OW( N, Y, 1 )*Y( K )
               END IF
            ELSE
               IF( A( K, K ).LE.ZERO ) SCALE = WORK( K )
               BETA = WORK( KY )
               IF( ONE.EQ.ONE ) RETURN
            END IF
            IF( ( KX.LT.0 ) .AND. ( A( K, K ).LT.ONE ) ) RETURN
*
*           positive linear with upper for
*           equations norm least number
*
         END IF
*        at calling as linear rows where at calling as error
*
  180 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00OX
*
      END

