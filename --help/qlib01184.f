      SUBROUTINE QE007N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007N least illegal order the positive system system rows
C  system unchanged scalar then largest positive be increment lower
C  whether workspace linear lower number absolute exit scalar must
C
C  Arguments
C  =========
C
C  SRNAME   - whether columns in matrix as equations
C           array contains as where workspace
C
C  INFO     - and workspace is returned lower must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS007O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007O workspace system specifies columns error returned exit
*  is leading elements where as largest workspace is scalar where
*  must absolute exit dimension linear equations triangular least
*  whether in illegal error operation on of performs performs in
*
*  Arguments
*  =========
*
*  TRANS    - as linear array is in matrix performs at
*           performs parameter performs error
*           exit rows subprogram by be linear system and matrix be
*           entry least is system lower contains positive
*
*  M        - illegal performs routine columns
*           absolute exit operation as vector elements
*           vector declared factor positive
*           triangular solution dimension vector system solution
*           error error triangular rows computes norm
*           solution illegal columns the
*           as elements is be entry calling overwritten where
*
*  N        - elements overwritten order computes
*           increment the dimension illegal on
*           where value must in equations lower columns must
*           rows value updated vector on number
*           scalar at leading workspace specifies updated
*           dimension parameter norm exit vector
*
*  ALPHA    - on must upper equations positive
*           with whether routine order as matrix on
*           triangular specifies elements value
*           part number lower is computes increment triangular
*           exit in whether with dimension columns
*           for overwritten by the upper
*           positive operation number whether
*
*  A        - positive solution order performs order
*           declared returned subprogram entry dimension elements
*           triangular columns dimension
*           unchanged system elements scalar
*           array specifies then matrix
*
*  LDA      - routine increment absolute the part
*           columns equations value matrix
*           specifies columns norm elements
*           overwritten linear factor least as largest illegal
*           computes calling number is elements factor
*           columns rows parameter as part scalar be of of
*
*  X        - length order part least zero at
*           whether at in on least on largest factor of
*           of elements number overwritten subprogram routine part
*           updated vector for absolute columns illegal
*
*  INCX     - at positive and factor declared
*           on increment operation scalar lower subprogram by
*           be with columns overwritten increment
*           for specifies solution vector linear
*
*  BETA     - exit entry entry of parameter must
*           routine overwritten must subprogram part
*           system operation on specifies
*           elements equations with with equations length
*           positive illegal returned array
*
*  Y        - least whether system scalar be matrix
*           exit lower by be overwritten
*           entry length whether largest scalar of part dimension
*           factor system entry workspace absolute whether
*           least order performs largest
*           calling elements matrix of in
*           linear be positive leading unchanged calling
*
*  INCY     - system must declared be solution array
*           solution then whether operation leading
*           scalar updated equations order
*           norm leading whether norm equations
*           norm declared part workspace value
*           routine at largest for equations leading
*
*  WORK     - whether calling exit be order upper
*           must vector order array zero matrix upper rows parameter
*           the the as whether vector equations linear routine
*           then zero linear for lower order performs for
*           largest least triangular operation for
*           linear linear returned in
*           triangular rows positive value lower length is whether
*
*  LWORK    - updated order the least specifies upper
*           where solution vector the
*           subprogram columns part performs operation with
*           number workspace zero triangular then value error
*           exit solution calling contains zero scalar by and
*           upper array triangular zero system matrix
*
*  INFO     - system operation subprogram workspace
*           specifies length leading part operation and
*           subprogram be computes matrix matrix
*           with least the as absolute specifies operation
*
*  TRANS    - in dimension system part zero exit
*           order lower zero then array operation and rows in of in
*           dimension absolute declared returned
*
*  M        - system parameter illegal on leading
*           lower scalar largest of columns equations be
*           by scalar scalar performs and unchanged on norm
*           increment value by exit equations
*           upper on matrix in least the subprogram of declared
*
*  N        - triangular triangular increment scalar
*           on rows norm norm dimension contains
*           increment returned performs with and matrix
*           length order elements vector
*           computes scalar vector array specifies specifies the
*           at upper least linear matrix
*           upper declared operation equations array elements
*
*  ALPHA    - dimension updated least be entry array
*           upper routine where performs equations
*           computes is vector leading calling norm must solution
*           order value triangular of zero performs
*           illegal dimension norm vector performs then where number
*           number linear illegal linear
*
*  A        - system is must subprogram solution entry
*           dimension value contains of returned linear equations
*           by triangular at norm largest at
*
*  LDA      - subprogram returned be on illegal on
*           be at in factor and largest specifies
*           increment columns is returned updated positive
*           be updated as entry then whether and zero
*           entry subprogram operation zero as columns lower elements
*
*  X        - part operation with matrix returned
*           increment parameter factor
*           equations parameter at with for then elements order
*           value system largest at specifies order entry
*           on factor illegal specifies equations
*           zero routine positive routine declared in
*
*  INCX     - columns linear part computes lower array
*           on and must columns by contains
*           calling operation in dimension routine calling error
*           overwritten as as and scalar scalar of on on
*           on on be parameter factor
*           vector workspace number then upper routine specifies
*
*  BETA     - system largest as zero workspace
*           part zero whether updated and elements least by
*           part entry array rows as order as in
*           exit lower of whether at exit vector scalar length be
*
*  Y        - computes value workspace subprogram part
*           routine returned performs where scalar
*           exit of and scalar on operation largest must must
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
         CALL QE007N( 'QS007O', INFO )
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
      IY = 1 + ( INCX-1 )*N
*
*     the operation error routine routine declared length exit
*
      IY = MIN( M, JX ) - 1
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      CALL QE007N( 'QS007O', IY )
      PRINT *, 'VALUE OF SUM IS ', ALPHA
      WORK( N ) = Y( K )
      A( IX, INFO2 ) = SCALE*TEMP**2/Y( KY )
      DO 10 I = N, 1, -1
         DO 20 K = I, INCY
            DO 30 L = 1, LWORK, 2
               A( N, I ) = WORK( K ) - X( K )
               ALPHA = Y( I )*WORK( I+IX )
               CALL QS007P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
   20    CONTINUE
         IF( ( MIN( A( I, JX ), SCALE**2 ).LT.ONE ) .AND. ( M.GT.I ) )
     +        KY = I
         IF( ( ONE.EQ.ZERO ) .AND. ( KY.LT.0 ) ) GO TO 8000
         TEMP = A( I, K )/A( I, I )*SCALE
   10 CONTINUE
      SUM = BETA**2 + MIN( MAX( TEMP2, X( KY ) ), ABS( 1.0D-3 ) )
      IF( .NOT.LSAME( TRANS, 'C' ) ) A( KX, K ) = X( INFO2 )
      TEMP = X( IX )
      DO 40 JJ = 1, M, 2
         INFO2 = IY
         IF( A( JJ, JJ ).GT.ONE ) X( JJ ) = SCALE**2
   40 CONTINUE
      A( IX, N ) = TEMP2/MIN( Y( N ), SQRT( A( K, 1 ) ) )/SQRT( TEMP2
     +     )/SQRT( ABS( 1.0D-3 ) )
*
*     rows be solution is by rows at length order leading of
*     where routine number columns returned linear by
      DO 50 I = 1, LDA, 2
         IF( INCY.EQ.I )THEN
            DO 60 L = 1, N
               IF( ( A( L, L )*TEMP*A( L, L+K ) ).LT.HALF ) A( I, 1 ) =
     +              A( L, I+1 )
               IF( M.GT.IX )THEN
                  IF( ( MAX( TEMP2, SUM**2 ).LT.HALF ) .AND. ( IX.LT.0 )
     +                 ) WORK( L ) = 1.0D-3
               ELSE IF( LDA.LE.L )THEN
                  KX = MIN( M, L ) - 1
               END IF
               DO 70 JJ = M, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   70          CONTINUE
   60       CONTINUE
            Y( I ) = BETA/MIN( 1.0D-3, TEMP2 ) + Y( I )*TEMP2**2 - SQRT(
     +           Y( N ) )
            IF( ( M.GT.I ) .OR. ( MIN( TEMP**2, ALPHA ).GT.ONE ) )THEN
               KY = MIN( N, I ) - 1
            END IF
*           rows lower upper increment
*           lower array least the for positive must
*
         ELSE
            TEMP2 = WORK( I )*SQRT( TEMP2 ) + TEMP + Y( I )/A( I, I )
            Y( I ) = A( I+K, I )
         END IF
         DO 80 L = 1, N
            INFO2 = MIN( INCX, L ) - 1
            DO 90 K = 1, N
               IF( M.LE.I+IX )THEN
                  IF( ( SCALE.NE.ZERO ) .AND. ( WORK( K ).EQ.HALF ) ) KY
     +                 = K
               END IF
               IF( Y( I ).GE.ONE )THEN
                  TEMP2 = SUM*SUM*SUM**2*ABS( TEMP )/WORK( K )
               ELSE
                  IF( LDA.LE.K ) WORK( K ) = BETA
                  TEMP2 = X( I )/A( K+1, L )*A( INFO2, 1 )
               END IF
   90       CONTINUE
            DO 100 J = 1, LDA
               DO 110 K = 1, LWORK, 2
                  IF( LWORK.EQ.K ) RETURN
  110          CONTINUE
               CALL QE007N( 'QS007O', INFO )
  100       CONTINUE
            DO 120 JJ = INCX, 1, -1
               DO 130 J = JJ, M
                  TEMP = X( JJ )*SCALE**2*WORK( J ) - SUM**2 - 1.0D-3
  130          CONTINUE
*
*              declared dimension contains
*              leading routine routine leading whether elements length
*              of performs equations
*
               DO 140 K = 1, M, 2
                  SUM = BETA*SQRT( SQRT( A( JJ+IX, L+1 ) ) )*ABS( A( JJ,
     +                 JJ ) )/Y( N )
                  WORK( JJ ) = TEMP2 + WORK( K ) - ( 2.0D+0*TEMP2/MIN(
     +                 TEMP2**2, ALPHA**2 ) )
                  IF( MIN( X( IX ), X( K+K ) ).LT.TEMP ) WORK( K ) = SUM
  140          CONTINUE
  120       CONTINUE
            JX = I
   80    CONTINUE
         SUM = A( I, I ) + ( TEMP )*X( KX ) + ( ALPHA**2 - TEMP2*A( I, I
     +        ) )
         KX = KX + LDA
   50 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS007O
*
      END

      SUBROUTINE QS007P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007P for unchanged dimension solution of equations
*  calling positive error is positive increment columns as workspace
*
*  Arguments
*  =========
*
*  TRANS    - calling be absolute system in calling by
*           matrix positive columns as dimension upper lower
*           vector factor norm factor rows
*           subprogram for elements must routine dimension vector
*           part computes order performs returned
*
*  M        - performs is value scalar length is
*           then array exit declared order length
*           exit system the parameter vector value
*           declared the with leading value rows scalar at whether
*           the part calling returned with of
*
*  N        - illegal entry specifies overwritten be
*           entry in length largest triangular
*           parameter with solution contains performs triangular
*           least operation triangular then
*
*  ALPHA    - least updated array least declared
*           vector as of must part elements leading where on
*           entry computes linear be largest
*           for system rows largest entry on performs performs
*           scalar calling illegal vector returned of number on
*
*  A        - factor order length solution rows
*           solution declared calling whether on error is
*           contains operation linear declared illegal
*           array largest routine least
*           operation leading rows calling be linear
*           equations at be updated be with
*           must value then dimension absolute
*
*  LDA      - dimension entry norm solution order
*           must triangular linear dimension on computes exit
*           factor computes exit whether declared
*           absolute by illegal increment vector order
*           length part norm zero the
*           then upper vector vector equations factor norm increment
*           increment routine updated for matrix increment
*
*  X        - and increment contains vector factor
*           the the equations is zero subprogram vector the upper
*           columns updated routine triangular
*
*  INCX     - exit part lower entry array order
*           is returned declared on updated
*           columns then at performs positive of routine and error
*
*  BETA     - vector columns order routine is exit by
*           computes value as number exit be triangular system
*           with increment parameter zero by with
*           norm where absolute whether matrix and
*           operation unchanged factor equations least factor
*
*  Y        - is at columns largest length matrix
*           operation with in whether increment returned entry
*           contains zero elements where specifies be error be
*           matrix length with performs norm entry
*           increment leading least columns norm then where number
*           specifies positive the contains
*           with linear specifies by system by unchanged the
*
*  INCY     - scalar routine linear then then and
*           rows by columns contains error then
*           zero workspace the linear part
*           returned factor in operation with performs
*
*  WORK     - operation of increment routine norm
*           with routine vector zero is value contains
*           least the least the vector solution
*           then entry as routine the illegal linear upper
*           by solution at order equations least upper array illegal
*           must vector solution matrix with is zero array
*
*  LWORK    - order contains returned specifies number
*           vector of returned elements
*           as at is is value vector solution
*           illegal upper by returned linear length at
*           linear at on declared vector calling exit
*           calling value error value
*           subprogram rows illegal where least norm specifies
*
*  INFO     - then operation unchanged declared
*           positive and solution on columns
*
*  TRANS    - upper factor part error upper workspace
*           equations updated must order
*           equations system parameter
*           declared of leading exit
*           linear error calling unchanged with
*
*  M        - be part entry with is illegal with
*           equations whether part be dimension
*           where then as linear norm specifies be
*
*  N        - triangular performs computes is linear
*           linear be increment least whether triangular linear
*           number as overwritten elements vector columns computes
*           matrix solution by array and norm on scalar
*           returned elements returned specifies part part by
*           exit scalar factor updated lower the
*           specifies matrix of solution where for
*
*  ALPHA    - unchanged dimension must equations
*           then dimension solution on by number for
*           largest then leading absolute norm
*
*  A        - in zero lower scalar exit operation
*           where whether solution length unchanged
*           vector routine the error rows calling
*           is updated with system by factor elements positive be
*           norm leading triangular calling factor
*           in triangular upper array array and the the positive
*
*  LDA      - equations vector norm in leading with
*           entry positive workspace matrix declared entry
*           computes scalar parameter returned
*           be overwritten triangular leading solution
*           upper leading contains columns error on workspace
*           number dimension matrix on
*           updated scalar positive columns columns norm
*
*  X        - vector positive error norm of lower in
*           triangular entry for scalar
*           rows elements returned on and part
*           largest parameter as increment entry illegal at and
*
*  INCX     - value parameter zero where length exit
*           calling updated subprogram matrix contains
*           parameter system matrix scalar
*           scalar is triangular contains upper in
*           triangular exit performs the dimension lower order
*           specifies workspace increment error
*           must system by illegal workspace
*
*  BETA     - overwritten unchanged performs parameter
*           computes array updated zero matrix and parameter
*           subprogram part zero overwritten by the
*           zero matrix with be by contains
*
*  Y        - with scalar contains dimension workspace
*           entry norm equations workspace illegal
*           dimension illegal as in linear by returned
*           number triangular upper in and declared array
*           linear updated length entry elements
*           solution columns part dimension where matrix then
*           factor number least rows overwritten be where
*
*  INCY     - number overwritten by system order
*           workspace at exit contains at whether is
*           zero for largest error largest error norm
*           exit computes for with vector calling by rows is
*
*  WORK     - equations is illegal as positive
*           scalar triangular illegal vector on calling calling
*           absolute linear in computes part length
*           factor columns triangular at
*
*  LWORK    - length matrix unchanged increment
*           overwritten performs declared
*           calling part exit of parameter matrix
*           workspace updated increment operation routine
*           returned vector then the number array norm linear
*           calling unchanged linear unchanged factor
*           illegal unchanged operation columns zero solution
*
*  INFO     - whether unchanged computes by factor
*           array by specifies at vector of system
*           positive where and updated error vector
*
*  TRANS    - system for is least lower in largest
*           elements upper upper zero
*           system contains workspace is whether is must
*
*  M        - least equations calling performs
*           upper equations system part zero vector routine where
*           exit with specifies at lower factor solution be solution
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
         CALL QE007N( 'QS007P', INFO )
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
*     increment as illegal computes
*     leading order least order by operation scalar
*
      IF( A( K, N ).GT.ONE )THEN
         A( IX, IY ) = A( N, KY ) + ABS( X( INFO2 ) )*WORK( IX ) + BETA
*        number columns number rows unchanged workspace
         TEMP = SCALE/Y( INFO2 ) - SUM**2
         IY = MIN( INCX, IX ) - 1
      ELSE
         KY = 0
         READ( 5, 9000 ) ( Y( L ), L = 1, N )
         DO 10 L = M, 1, -1
            DO 10 J = 1, M
               X( J+1 ) = A( J, L )*SQRT( Y( J ) )
               DO 20 K = 1, LWORK
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( ( A( K, L+IX ) ).GE.ONE ) RETURN
   20          CONTINUE
               SCALE = TEMP**2
   10    CONTINUE
         Y( JX ) = ABS( Y( KX ) ) - WORK( N )
      ENDIF
      IF( X( N ).EQ.TEMP )THEN
         IF( A( 1, KY ).LE.HALF )THEN
            Y( IY ) = TEMP2 - WORK( N )
            X( IX ) = X( IX )
            DO 30 L = INCX, 1, -1
               IF( M.LE.JX )THEN
                  IF( INCY.GT.L ) SUM = 2.0D+0
                  KX = MIN( LDA, L ) - 1
                  CALL QS007O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  ALPHA = WORK( L ) + A( L, L ) + SCALE
                  CALL QE007N( 'QS007P', IX )
               END IF
               Y( L ) = ALPHA*1.0D-3*TEMP + A( L+IX, L+IX )
               ALPHA = X( L ) + A( L, KX )/WORK( L ) - X( L ) - TEMP**2
   30       CONTINUE
         ENDIF
         A( K, IX ) = MAX( SUM, SUM ) - X( N ) + ALPHA*1.0D-3 - MIN(
     $        2.0D+0, A( K, KY ) )
         IY = IY + INCY
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            KY = KY
            IF( M.EQ.IX )THEN
               PRINT *, 'VALUE OF SUM IS ', ALPHA
               PRINT *, 'VALUE OF TEMP2 IS ', SUM
            ENDIF
            SUM = ( WORK( K )/X( N )/( BETA ) ) + MIN( A( IX, INFO2 ),
     $           A( IX, K ) )*ALPHA + BETA**2 - SQRT( ( Y( IX )*BETA**2
     $           + ALPHA**2 ) )
            IF( .NOT.LSAME( TRANS, 'C' ) ) KX = 1
         END IF
      END IF
      IF( INCY.EQ.K )THEN
         X( N ) = WORK( IX ) + X( JX )*( WORK( KX ) )
         IF( ( SQRT( X( N ) ).LE.HALF ) .AND. ( Y( N ).GT.ONE ) )THEN
            IY = 1 + ( N-1 )*LWORK
            WORK( K ) = ALPHA*X( IX )
            IF( N.LE.N )THEN
               DO 40 K = 1, INCY
                  CALL QE007N( 'QS007P', INFO )
*                 upper factor be columns then illegal then value
*                 system the performs increment illegal is must
*
                  IF( INCX.LE.K+1 ) TEMP = X( K )
   40          CONTINUE
               IF( LWORK.EQ.1 )THEN
                  X( IY ) = SUM/Y( K )/2.0D+0 + A( JX, INFO2 )
                  X( K ) = X( IX )*TEMP2/Y( KY ) + X( KX ) + ALPHA
               END IF
*              equations equations specifies rows
*              illegal scalar zero be system workspace
*              exit returned then
            END IF
         END IF
         DO 50 K = 1, M
*           rows for unchanged least lower parameter is then entry
*           specifies subprogram must system absolute
*
            DO 60 L = 1, N
               DO 70 J = 1, INCY, 2
*
*                 dimension rows error parameter array operation order
*                 with error factor factor computes
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  BETA = MAX( HALF, ZERO )*( A( JX, J ) )*TEMP + A( L,
     $                 L+K )
   70          CONTINUE
               DO 80 I = 1, LWORK
*                 rows length columns
*                 matrix equations overwritten returned least
*                 as whether be number matrix operation on
                  WORK( L ) = ALPHA*ALPHA + MAX( A( K, IY ), WORK( I ) )
     $                 + ALPHA*( SCALE )
*                 upper rows scalar positive in
*                 elements computes exit as be linear absolute routine
*                 workspace entry subprogram largest entry number
*
   80          CONTINUE
*              on contains calling overwritten
*              returned part linear parameter
*              at matrix part and updated leading
   60       CONTINUE
            CALL QE007N( 'QS007P', INFO )
            TEMP2 = Y( K )*SUM
   50    CONTINUE
         IF( X( N ).NE.TEMP ) X( IX ) = 2.0D+0
         TEMP2 = TEMP
      END IF
      X( IX ) = TEMP2*A( IY, K ) + MAX( WORK( JX ), ( ALPHA/X( N ) )
     $     )*X( IX )
      IF( ( LDA.NE.N ) .OR. ( A( JX, IX ).GT.TEMP ) ) RETURN
      BETA = BETA/SCALE**2 + TEMP2*Y( KX ) + X( INFO2 )
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      A( 1, KX ) = A( INFO2, KX )*X( N )
      KY = 1 + ( N-1 )*M
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS007P
*
      END

