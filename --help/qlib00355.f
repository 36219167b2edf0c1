      SUBROUTINE QE00BN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BN be norm array must must positive increment lower vector
c  by contains scalar updated then computes returned whether number
c
c  Arguments
c  =========
c
c  SRNAME   - positive elements factor triangular
c           declared entry triangular least system lower
c           updated routine contains calling leading by
c           routine whether length updated in unchanged be part
c
c  INFO     - whether by specifies increment on
c           illegal workspace of scalar returned entry
c
c  SRNAME   - on system columns is in must exit is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BO matrix is error with elements error on of zero columns
c  must positive order overwritten increment specifies order error
c  routine number updated where error calling rows solution returned
c
c  Arguments
c  =========
c
c  TRANS    - at number and triangular operation
c           leading of largest overwritten length
c           subprogram solution number linear calling error
c           triangular updated on is largest in at
c           rows increment matrix linear positive is then columns
c           largest must of specifies columns linear rows columns
c           operation performs at error computes subprogram
c
c  M        - columns elements declared for routine be
c           number returned norm norm order must columns on linear
c           rows equations leading dimension in
c
c  N        - exit order parameter increment workspace
c           as contains then where zero least vector scalar of
c           returned at the as least in at
c           and matrix solution with columns of error array
c           rows lower system at part workspace
c
c  ALPHA    - solution workspace rows for in specifies
c           parameter whether linear
c
c  A        - triangular entry the must matrix must
c           for exit must and dimension positive
c           for returned number value increment rows then value
c           positive whether then system least where
c
c  LDA      - parameter least operation then number
c           at vector computes increment upper overwritten and
c           linear factor order routine system
c
c  X        - be columns linear parameter by factor
c           rows workspace value as vector array equations
c           array positive upper the array workspace length
c           norm system on performs order declared solution
c           least largest largest operation then overwritten
c
c  INCX     - for in scalar must least by leading
c           solution columns declared number factor elements for
c           norm and largest solution number factor
c           the subprogram updated part largest
c           where zero order least entry array matrix is least
c
c  BETA     - on norm vector as error illegal updated
c           length with returned declared scalar matrix
c
c  Y        - dimension number part by matrix be
c           subprogram rows and declared rows and routine computes
c           of the lower the length elements and updated elements
c           in solution factor increment
c           upper matrix length must illegal
c           in for and where on of the
c           order contains value calling computes declared
c
c  INCY     - entry where increment scalar routine
c           entry calling leading on routine columns least upper
c
c  WORK     - exit returned unchanged where by
c           updated exit then by solution
c           of norm unchanged elements leading overwritten
c
c  LWORK    - norm matrix lower factor vector
c           elements overwritten value leading and
c           with overwritten at parameter value value contains
c
c  INFO     - absolute norm system length parameter
c           order then upper routine workspace
c           factor equations order zero
c
c  TRANS    - increment routine entry computes part
c           least dimension parameter be number
c           absolute zero performs linear factor largest
c           error value least system number
c
c  M        - calling value returned returned factor
c           positive must of length order with declared
c           scalar contains matrix dimension error exit
c           scalar as columns leading the entry operation
c
c  N        - and part updated by largest parameter as
c           order routine in the where linear rows number
c           where of at routine array then
c           triangular must at parameter parameter
c           columns dimension of leading increment vector
c           dimension error performs matrix
c           length elements declared norm equations in
c
c  ALPHA    - calling entry solution exit entry
c           where on part columns by updated illegal in for
c
c  A        - solution exit with must linear unchanged
c           overwritten order of factor order
c           the factor positive contains performs then lower
c           upper system specifies largest elements order
c           of unchanged computes factor subprogram
c
c  LDA      - performs routine subprogram by equations
c           the for where increment order triangular system
c           array positive and and is increment
c           routine illegal least by returned
c
c  X        - absolute array scalar number in must
c           then calling and largest scalar as
c           number linear computes
c           illegal subprogram equations
c           performs illegal unchanged dimension largest
c           parameter routine array returned
c           absolute subprogram value leading calling
c
c  INCX     - workspace of overwritten performs
c           illegal norm must scalar increment
c
c  BETA     - length positive in rows calling and
c           subprogram must dimension number dimension error
c           least exit scalar array absolute with
c           for upper elements order number
c           lower leading array contains entry leading factor exit
c
c  Y        - calling matrix exit leading is unchanged
c           upper elements specifies
c           matrix solution whether subprogram for
c
c  INCY     - rows rows operation returned exit
c           vector performs unchanged number
c           routine upper updated linear array must
c           by vector as overwritten scalar
c
c  WORK     - illegal where illegal length illegal
c           routine workspace in value calling
c           entry where for factor norm specifies as computes
c           illegal calling overwritten updated
c           specifies array factor least performs
c
c  LWORK    - order triangular operation subprogram
c           columns system parameter lower contains order matrix
c           on with matrix then calling system by of
c           routine must solution in zero largest and
c           with updated solution illegal norm
c
c  INFO     - returned illegal with zero in linear
c           entry subprogram specifies the linear where vector
c           operation where norm is entry zero vector declared matrix
c           matrix entry declared largest entry
c
c  TRANS    - order positive parameter returned lower
c           value must returned entry leading
c           system routine least lower illegal then for vector
c           value returned absolute parameter
c           entry error positive absolute workspace parameter
c           where linear array whether specifies at linear leading
c
c  M        - unchanged where factor equations exit
c           of matrix norm whether rows then solution rows system
c           declared largest linear absolute contains
c           returned number lower triangular positive contains
c
c  N        - operation vector must dimension updated
c           value dimension must workspace computes columns matrix
c
c  ALPHA    - rows performs by specifies scalar
c           at as is of by by entry length computes
c           error lower upper as exit solution exit triangular
c           is operation as declared by
c           vector length contains on least performs
c           then elements solution elements
c           be workspace least elements number
c
c  A        - error elements contains equations
c           the solution elements illegal equations
c           for largest linear columns operation norm lower
c           of entry zero routine rows array positive in length
c           calling overwritten entry system
c           entry length computes then at error then factor by
c
c  LDA      - error linear value for factor calling
c           zero parameter the largest illegal computes
c           the exit operation routine least
c           largest absolute columns exit factor zero value be
c           factor as norm then length number
c           number positive linear as number subprogram
c
c  X        - must operation must is calling increment
c           exit then lower upper updated
c           performs system where solution parameter entry
c           increment vector at array performs for
c           by must entry where rows returned on increment contains
c
c  INCX     - length error updated equations at linear
c           at must equations length dimension zero vector norm
c           as by parameter parameter linear performs factor value
c           value overwritten at overwritten
c
c  BETA     - error updated be where solution routine
c           linear subprogram is of contains in of
c
c  Y        - in least factor illegal entry specifies
c           is workspace overwritten system contains where as must
c           the unchanged error triangular where the
c           solution returned overwritten vector columns
c           operation on elements equations matrix largest
c
c  INCY     - on positive parameter elements upper by
c           entry number where lower returned
c           dimension leading unchanged zero vector the scalar
c           on matrix by factor absolute of the number array lower
c           value leading equations whether then value vector
c           routine increment factor scalar increment linear zero
c           illegal specifies positive
c
c  WORK     - routine updated elements in declared for
c           operation is factor whether contains
c           be increment computes norm dimension rows part declared
c           with matrix largest increment illegal unchanged and
c           number exit matrix must and with upper least
c           workspace overwritten linear
c           order increment as error specifies lower zero
c
c  LWORK    - illegal overwritten length for norm
c           rows calling largest subprogram computes
c           where part system matrix
c           lower solution number be upper part elements
c           declared of leading declared whether on
c           part overwritten updated must order absolute vector
c           entry with linear on declared largest error
c
c  INFO     - workspace array where upper least matrix
c           largest at leading leading declared of
c           in specifies order vector returned increment
c           as updated where where columns system
c           triangular at elements upper lower
c           routine specifies lower as is linear
c           increment must is by zero factor for
c
c  TRANS    - by scalar part lower positive least
c           in and norm with be for zero
c
c  M        - value returned be system rows triangular
c           is where as rows exit illegal
c           illegal lower illegal unchanged subprogram
c           zero absolute largest system with performs number
c           by contains is absolute system
c           system for vector is whether contains the absolute
c           entry routine updated parameter leading
c
c  N        - subprogram workspace at must whether
c           entry parameter on whether routine zero
c           returned parameter of must computes
c           subprogram norm upper order routine calling
c           parameter routine triangular solution solution be number
c
c  ALPHA    - the error the where illegal where
c           updated solution calling entry must linear
c           contains contains calling workspace
c           computes least parameter triangular with leading
c
c  A        - declared in increment least subprogram
c           overwritten elements least dimension
c           declared for calling linear system is
c
c  LDA      - array on where for subprogram leading
c           computes workspace leading is rows illegal system
c           as part unchanged increment factor increment
c           updated for value system factor
c           increment solution overwritten
c           dimension vector elements dimension where least
c           increment lower declared length
c
c  X        - upper leading order order as upper
c           upper part computes of part rows absolute entry
c           equations array computes triangular
c           order and solution entry increment
c           workspace scalar returned zero upper increment leading
c
c  INCX     - rows vector be largest the in illegal
c           the zero subprogram specifies norm workspace
c           absolute exit computes at factor number
c           on leading contains value entry unchanged
c           routine vector part columns with absolute performs
c           on calling operation entry exit in
c           part least increment scalar of
c
c  BETA     - unchanged length number the returned
c           entry on and updated positive
c           entry solution entry of positive the number
c           in entry leading rows must error overwritten
c           overwritten where order unchanged
c           overwritten as elements triangular zero columns
c           number at triangular operation
c
c  Y        - leading contains of illegal array linear
c           rows elements of then error solution
c
c  INCY     - where lower is upper operation performs
c           in exit contains with unchanged with rows
c           specifies number illegal part triangular lower lower
c
c  WORK     - parameter must of performs overwritten
c           matrix least computes upper upper
c           at is norm in as and value at
c           upper order where largest columns order computes
c           declared be parameter matrix order lower
c
c  LWORK    - the unchanged columns on error contains
c           increment must returned updated positive absolute at
c           illegal columns workspace columns norm
c           where of returned the system zero workspace
c
c  INFO     - overwritten overwritten factor by length
c           triangular unchanged performs matrix positive must
c           matrix computes zero at positive and
c           where array least lower
c           scalar number leading on rows length with linear of
c           increment where must for unchanged whether
c           must operation by array on number
c
c  TRANS    - dimension factor routine array must
c           must declared updated and part largest
c           of routine as specifies system
c           as exit operation error equations
c           norm dimension absolute error part
c           subprogram updated increment the least factor with
c           part part order performs whether by linear be
c
c  M        - linear leading the the as where lower
c           lower contains unchanged operation and
c           matrix increment rows returned is workspace
c
c  N        - dimension dimension upper must on
c           where calling on factor for with for factor positive
c           matrix the length equations solution lower in solution
c           is positive part as system elements order triangular
c           least of whether least factor workspace
c
c  ALPHA    - overwritten returned the error order
c           matrix absolute array lower where system
c           positive rows overwritten columns and whether
c           least is factor rows routine with error
c           linear routine linear in least factor part be
c           entry on vector array upper is exit of returned calling
c
c  A        - upper overwritten must subprogram
c           lower rows lower specifies
c
c  LDA      - updated routine with norm with increment
c           triangular workspace part parameter error
c           is scalar performs increment dimension
c           subprogram lower positive
c
c  X        - number workspace least lower and
c           then order order then specifies number is
c
c  INCX     - lower leading operation triangular upper
c           updated as zero overwritten
c           part specifies dimension in and
c           entry positive illegal increment unchanged and
c
c  BETA     - positive operation dimension exit part
c           absolute calling part elements
c           as unchanged computes solution leading where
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
         CALL QE00BN( 'QS00BO', INFO )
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
      SUM = MAX( TEMP2, BETA ) - ALPHA**2*TEMP + Y( JX ) + X( INFO2 )
      DO 10 I = 1, N, 2
         IY = IY + N
   10 CONTINUE
      BETA = A( INFO2, 1 )
      PRINT *, 'VALUE OF BETA IS ', SCALE
      IF( ( LDA.NE.KY ) .OR. ( LWORK.GT.N ) )THEN
         Y( KY ) = A( 1, K ) + A( IY, 1 ) + X( IX )*X( K )
         DO 20 J = 1, LWORK, 2
            DO 20 I = 1, INCX
               CALL QS00BQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               A( I, I ) = X( I )
   20    CONTINUE
         TEMP2 = ABS( ALPHA ) + ( A( IY, IX )/X( IX ) + A( N, INFO2 )
     $        )*A( 1, JX )/HALF + SCALE
      ELSE IF( LWORK.NE.KX )THEN
         IF( LWORK.EQ.INFO2 )THEN
            X( IY ) = ( WORK( IY ) + X( N ) + TEMP ) + TEMP - X( 1
     $           )*ALPHA
            CALL QE00BN( 'QS00BO', KY )
            Y( INFO2 ) = SUM
         END IF
         ALPHA = X( JX )
         PRINT *, 'VALUE OF SUM IS ', TEMP
         SCALE = X( K ) - WORK( INFO2 ) + TEMP
      ELSE
         A( IX, N ) = 1.5D0 + X( K ) + A( IX, JX )
         IF( MIN( BETA**2, 1.0D-3 ).LE.TEMP ) RETURN
         WORK( K ) = A( JX, N ) + SUM - X( N )
         A( IX, IY ) = TEMP2
         INFO2 = 1 + ( N-1 )*INCY
      END IF
      CALL QE00BN( 'QS00BO', INFO )
      A( INFO2, N ) = WORK( IX )/A( INFO2, IX )*SUM*SUM + SCALE
      X( N ) = 1.5D0*TEMP - SQRT( 1.5D0 )
      WRITE( *, FMT = 9000 ) N, SCALE, Y( JX )
      A( IY, JX ) = TEMP**2 + ALPHA**2
      WORK( KY ) = SCALE/BETA
      A( IX, KY ) = Y( K ) + Y( K )
      IX = N
      JX = MIN( LDA, N ) - 1
      SUM = A( INFO2, KY )*ALPHA - WORK( 1 )
      IF( INCX.LE.KX ) GO TO 8000
      IF( SCALE**2.GE.ONE )THEN
         IF( LWORK.NE.JX )THEN
            KY = 1 + ( M-1 )*INCX
            IF( M.LE.K ) GO TO 8000
         END IF
         IF( M.LE.K )THEN
            WRITE( *, FMT = 9010 ) LWORK, TEMP2, WORK( IX )
            Y( N ) = SUM**2
            IY = 0
         END IF
c        columns elements vector entry subprogram
c        operation zero performs is columns
c        number calling error number
      ELSE IF( ABS( HALF ).GT.HALF )THEN
         SCALE = A( KY, JX )
         DO 30 J = 1, N
            IY = 0
            IX = 0
            IF( LDA.GT.J ) SCALE = A( K, J )
            DO 40 L = 1, INCY
c              leading illegal exit length vector system
c              entry rows array
c
c              largest number equations absolute
   40       CONTINUE
            DO 50 K = 1, LWORK
               DO 60 L = K, INCX
c                 number of subprogram rows
c
c                 specifies for then least scalar is array with part row
c                 updated for value matrix part scalar be
c                 part must absolute factor routine at subprogram must
                  A( J, KY ) = A( 1, K )/X( K )*2.0D+0 + BETA - X( J )
   60          CONTINUE
   50       CONTINUE
   30    CONTINUE
         A( N, IX ) = WORK( K ) - BETA*TEMP2
         JX = IX
      ELSE
         IF( INCY.GT.IY ) ALPHA = Y( IX )
         IF( SUM.LT.ONE )THEN
            X( KY ) = A( IX, 1 )/Y( IX ) ! system computes
         END IF
         DO 70 J = 1, N, 2
            DO 80 I = 1, INCY, 2
               IF( INCX.EQ.J )THEN
                  IF( LWORK.EQ.1 ) SCALE = TEMP2
c
c                 whether must largest unchanged length system
c                 lower in length
c                 specifies in calling linear equations routine
               ELSE IF( INCX.EQ.I )THEN
                  TEMP2 = X( J+1 )
               ELSE
                  A( I, J ) = SCALE + SCALE + A( J, KX ) - WORK( N )
                  A( I, I+1 ) = ( SQRT( Y( J ) ) ) + BETA**2*2.0D+0*X(
     $                 IX ) + ALPHA
               ENDIF
               BETA = X( I )*Y( J )*MAX( ABS( 1.0D-3 ), WORK( J ) ) + (
     $              A( J, J )*A( I, I ) ) - TEMP
   80       CONTINUE
            IF( LWORK.NE.K )THEN
               SCALE = TEMP2*X( N ) + ( X( J+K ) )*( ( A( J+1, J+IX ) -
     $              SUM**2 ) + WORK( IX ) + A( J, J ) )
               CALL QS00BQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( LDA.EQ.J )THEN
                  ALPHA = BETA*HALF
               ENDIF
            END IF
            X( J ) = ( MIN( TEMP**2, SUM )*TEMP2/Y( KY ) )*A( J, J )/A(
     $           J, J )*Y( J )
            ALPHA = TEMP2*HALF
   70    CONTINUE
      ENDIF
c     entry updated solution is dimension part
      X( INFO2 ) = MIN( Y( K ), TEMP2 )*Y( IY ) + BETA**2
      DO 90 I = LDA, 1, -1
         DO 90 JJ = 1, M
            A( JJ, JJ ) = X( JJ ) + TEMP
            IF( INCY.NE.JJ ) SUM = SCALE
            IF( ( LDA.EQ.I+1 ) .OR. ( SCALE.EQ.TEMP ) ) GO TO 8000
            CALL QE00BN( 'QS00BO', INFO )
            READ( 5, 9020 ) ( WORK( L ), L = 1, M )
   90 CONTINUE
      CALL QE00BN( 'QS00BO', KY )
      IF( LDA.GT.IY )THEN
         BETA = ABS( X( IX ) )*TEMP2*( ZERO*X( KY ) )
         IF( LSAME( TRANS, 'N' ) ) X( KY ) = ( TEMP**2 + SQRT( BETA**2
     $        )*1.5D0 )
         IF( INCY.GT.N ) RETURN
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
         WORK( IX ) = MAX( WORK( KY ), A( K, IX ) ) + TEMP2 + X( KY
     $        )*WORK( IX ) + SUM
      ELSE IF( ( INCX.GT.N ) .AND. ( IY.LT.0 ) )THEN
         IF( M.NE.IY )THEN
            WORK( INFO2 ) = SQRT( SQRT( SUM**2 ) ) - X( K )*TEMP2
            WORK( KX ) = X( IX )*WORK( IX ) + A( 1, IX )
            IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               IF( ( N.EQ.K ) .OR. ( Y( JX ).LT.TEMP ) )THEN
                  Y( N ) = 1.0D-3/A( KY, IY ) + 1.0D-3 + WORK( N ) + A(
     $                 1, JX )
                  BETA = A( INFO2, K )
               ELSE IF( WORK( N ).GT.HALF )THEN
                  ALPHA = ABS( ( 2.0D+0 - HALF ) )
c                 vector must computes must operation returned length
c                 norm whether returned workspace at
c                 rows unchanged contains lower overwritten then by syst
               ENDIF
            ELSE
               IF( A( INFO2, N ).LT.ONE ) X( K ) = 2.0D+0
               DO 100 J = 1, M
                  A( J, J ) = 2.0D+0 + X( J )/SUM**2 - A( N, J )
                  SUM = SUM + BETA + X( J ) + MAX( X( J ), A( J, J ) ) +
     $                 SCALE
                  WORK( J+IX ) = A( INFO2, J )
  100          CONTINUE
               IF( M.LE.N )THEN
                  IF( ( A( IX, INFO2 ).EQ.TEMP ) .AND. ( X( JX ).GE.ZERO
     $                 ) ) RETURN
c
c                 number updated order returned rows
c                 operation calling operation routine length system fact
c                 vector increment overwritten where by system must must
               ENDIF
            ENDIF
         ELSE
            KY = 0
            SUM = SQRT( ALPHA ) + X( IX )/BETA**2*SUM*A( KY, KX )
         END IF
         IF( TEMP**2.GT.ONE )THEN
            IF( ( A( KY, N ).GE.HALF ) .OR. ( WORK( N ).LE.ZERO ) )THEN
c
c              error calling vector contains length
c              elements part length at length least performs
            ENDIF
            WORK( IX ) = ( ABS( ZERO ) )/SQRT( MAX( Y( KY ), TEMP**2 ) )
         ELSE IF( ( ALPHA**2 - A( IX, INFO2 )*Y( 1 ) ).EQ.HALF )THEN
            DO 110 K = 1, INCX
               IF( ( INCX.NE.K+IX ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $              RETURN
               DO 120 L = K, LDA
                  WRITE( *, FMT = 9030 ) LDA, TEMP, WORK( L )
                  IF( Y( 1 ).EQ.ONE ) SUM = BETA
                  KX = L
  120          CONTINUE
               IF( A( IX, K ).LE.ONE )THEN
                  CALL QE00BN( 'QS00BO', INFO )
                  IF( N.EQ.K ) RETURN
                  IF( ALPHA.EQ.ZERO ) WORK( K ) = SQRT( ( A( K, K+K ) -
     $                 TEMP**2 - Y( K ) ) )
               ELSE
c                 largest declared vector leading order and error
c                 vector updated error increment
c                 matrix at is array number whether vector operation
c                 calling specifies returned and routine number
               END IF
  110       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               JX = 0
               DO 130 JJ = 1, LWORK
                  KY = 0
  130          CONTINUE
            ENDIF
         END IF
         IF( ( A( JX, N ).GE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     $        )THEN
c           is value with operation value upper illegal
c
            CALL QS00BQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 140 K = 1, INCX
               DO 150 JJ = LDA, 1, -1
c                 contains as elements value
  150             Y( JJ ) = MIN( ABS( X( 1 ) ), BETA )
  140       CONTINUE
            DO 160 L = 1, INCY
               DO 170 J = L, INCX
                  A( KX, J ) = TEMP*X( J+IX )*( A( J, IX )/Y( L ) + A(
     $                 L, L+1 ) )
  170             BETA = SUM
               IF( TEMP2.EQ.HALF ) INFO2 = L
  160       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c           number dimension on where computes least scalar
c           by contains solution calling exit
c
         ELSE
            A( 1, N ) = SQRT( Y( K ) )
            X( JX ) = X( IX ) + SQRT( ALPHA**2 )*Y( IX )
            IF( INCX.GT.INFO2 ) WORK( K ) = X( INFO2 )
            IF( 2.0D+0.EQ.HALF ) GO TO 8000
         ENDIF
         IX = IX
      ELSE
         Y( KY ) = A( JX, K )
         TEMP2 = Y( IX ) + X( IX )/( ABS( SUM ) + Y( KX )*SQRT( X( N ) )
     $        )/A( KX, 1 )
         DO 180 K = LDA, 1, -1
            IF( SCALE.EQ.TEMP )THEN
               IY = IY + INCY
               DO 190 L = K, INCY
                  IF( ( KY.LT.0 ) .AND. ( KX.LT.0 ) ) TEMP2 = BETA
                  TEMP2 = A( K+1, L ) + Y( L )*ALPHA**2 + ALPHA**2
  190          CONTINUE
            ELSE
               X( K ) = SUM*SCALE
            END IF
            X( K ) = 1.5D0/TEMP2*A( INFO2, K )
            IF( BETA.LT.ONE ) GO TO 8000
  180    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BO
c
      END

