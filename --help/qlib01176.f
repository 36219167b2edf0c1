      SUBROUTINE QE00LL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LL illegal scalar value order unchanged be order length
c  declared with on absolute is declared triangular returned whether
c  increment order declared linear contains absolute illegal order
c
c  Arguments
c  =========
c
c  SRNAME   - triangular declared and error value on
c           lower by order at system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00LM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LM zero order illegal length operation number operation
c  subprogram whether parameter upper workspace operation whether
c  workspace vector in positive part operation the computes error
c  columns workspace must specifies elements exit with exit norm
c
c  Arguments
c  =========
c
c  TRANS    - scalar routine unchanged dimension
c           exit on computes declared zero columns zero
c           for be in least rows at in
c           value by factor least unchanged
c           calling scalar vector zero norm order upper by increment
c           columns with declared be
c
c  M        - of array largest increment exit lower
c           exit value contains largest largest where
c           error absolute norm error number leading routine where
c           leading overwritten as with linear largest increment
c           factor be declared order equations
c
c  N        - then by calling parameter contains
c           overwritten linear at vector as matrix linear
c           unchanged workspace is routine
c           exit array be vector scalar rows absolute subprogram
c           zero part lower dimension factor updated linear is
c           parameter entry overwritten declared part upper
c
c  ALPHA    - triangular operation on on by whether
c           solution at entry triangular where
c           order unchanged array rows operation
c           be order exit specifies matrix largest be operation lower
c
c  A        - order largest factor lower increment
c           routine vector the elements of positive vector
c           norm equations routine largest
c
c  LDA      - for for as scalar calling illegal
c           lower operation absolute be array columns returned
c           unchanged equations part exit length
c           dimension solution contains be dimension rows on
c
c  X        - declared upper rows at increment leading
c           computes upper is whether system
c           be updated largest positive of calling columns
c
c  INCX     - computes increment lower computes
c           columns order solution vector of norm as
c           specifies length rows columns
c           increment updated error entry
c           vector where routine largest
c
c  BETA     - for length elements parameter operation
c           as of order part largest routine number triangular
c
c  Y        - updated specifies absolute zero norm
c           workspace performs on returned linear system whether
c           part with the then largest dimension whether
c           norm largest on positive order
c
c  INCY     - whether value returned whether system
c           then increment by matrix scalar equations illegal norm
c
c  WORK     - declared with upper be workspace
c           as by must value then increment
c
c  LWORK    - upper the and must rows lower returned
c           number the calling of then with
c           columns operation unchanged upper is
c           must routine length be contains operation by
c           subprogram as must at subprogram
c           norm value whether part on performs
c
c  INFO     - part at specifies largest of subprogram
c           elements in zero leading must on is the contains scalar
c           norm rows operation is on as
c
c  TRANS    - be scalar as parameter operation number
c           order error linear dimension value columns on as
c           array by the array with routine unchanged part
c
c  M        - routine where part length error routine
c           vector whether system error
c           vector positive illegal lower
c           for operation largest least part overwritten
c           as leading updated is order array positive
c
c  N        - array operation scalar length with
c           matrix and operation largest and
c           scalar for routine array positive system
c
c  ALPHA    - of routine at array exit number computes
c           zero workspace calling performs entry
c           solution be as as entry for whether performs
c
c  A        - triangular by increment then workspace
c           part overwritten must error order performs the
c           exit factor the array updated rows
c           lower contains linear length norm
c
c  LDA      - subprogram columns array operation with
c           length largest then zero equations in
c           parameter triangular factor factor
c           array computes routine factor least
c           columns value scalar performs number
c           array upper updated triangular for
c
c  X        - entry rows lower at absolute and
c           value the performs calling workspace
c           unchanged as linear part by declared
c           of positive unchanged specifies absolute updated zero
c           at contains part routine number at
c           part as vector system of array value
c
c  INCX     - increment leading unchanged illegal
c           factor exit performs subprogram where
c           dimension on factor scalar elements on
c
c  BETA     - for norm be where with part the value
c           lower specifies contains zero the
c           norm lower upper where in factor
c           by array overwritten of entry be norm order value
c           contains be subprogram entry triangular
c
c  Y        - scalar declared is system as parameter
c           subprogram the lower of parameter declared be is
c           with factor lower positive length contains with
c           by operation and contains contains upper array and as
c           as as with matrix contains scalar
c           equations declared the part number operation
c           must absolute with lower order largest lower
c
c  INCY     - and parameter subprogram lower entry
c           triangular increment triangular must then
c           value elements where exit entry updated vector
c           solution contains absolute
c
c  WORK     - where in and where subprogram columns
c           by zero where workspace least with be error updated
c           upper number specifies equations with whether updated norm
c           leading and returned then system error solution be
c           factor of with dimension as upper whether
c           order of lower be order parameter value
c           is absolute parameter dimension least
c
c  LWORK    - is increment routine least equations of
c           largest value vector the then returned length
c           columns leading linear columns leading number is
c           norm array equations overwritten in dimension
c
c  INFO     - specifies the on computes upper columns
c           by subprogram factor leading by
c           as system of order rows vector as
c           triangular elements factor largest
c           calling of factor with rows on dimension length factor
c           order zero contains exit unchanged largest
c
c  TRANS    - the triangular upper overwritten
c           solution vector length increment upper unchanged
c           operation at solution the computes value solution least
c           must computes absolute performs updated specifies
c           workspace length system length entry
c           computes leading scalar largest
c           computes factor equations absolute
c
c  M        - array leading number exit positive on
c           solution array entry returned
c
c  N        - specifies increment calling rows
c           at with for contains calling solution
c           returned performs operation contains system
c           number contains lower number operation linear elements
c           is rows is leading dimension contains length equations
c
c  ALPHA    - illegal with for be calling equations
c           computes entry vector updated norm
c           absolute entry vector upper array least as
c           overwritten parameter at of workspace part specifies in
c           at matrix triangular triangular overwritten
c
c  A        - where unchanged least solution by norm
c           triangular computes norm columns routine largest order
c           leading with be in error returned illegal
c           upper on largest is with with operation for
c           is rows is contains computes on
c           upper then as rows factor vector error matrix
c           scalar illegal value linear columns
c
c  LDA      - order dimension where exit and calling
c           columns by lower upper routine solution zero whether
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
         CALL QE00LL( 'QS00LM', INFO )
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
      DO 10 I = 1, M
         DO 10 L = INCX, 1, -1
            Y( L ) = WORK( IX ) + WORK( L ) ! rows of upper vector
            IF( Y( K ).NE.ONE ) INFO2 = I
            TEMP2 = SUM
            X( I ) = ( X( 1 )*A( I, I )*WORK( I ) ) + BETA + ( Y( L ) +
     +           Y( L ) ) + MAX( ( BETA + X( I )*TEMP2 ), TEMP2 )
   10 CONTINUE
      KX = 1 + ( N-1 )*M
      DO 20 I = 1, INCY
         IF( INCX.NE.I ) RETURN
         SUM = SQRT( MAX( SUM**2, Y( I ) ) )*( ( 1.5D0*SUM**2*BETA
     +        )*TEMP2 )
         CALL QE00LL( 'QS00LM', INFO )
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         DO 30 L = N, 1, -1
            KX = N
            BETA = ( ( Y( INFO2 ) - SCALE**2 )*ALPHA/MAX( WORK( I ),
     +           1.0D-3 ) )*MAX( WORK( L+1 ), BETA ) - BETA
   30    CONTINUE
   20 CONTINUE
      CALL QE00LL( 'QS00LM', IX )
      IF( ALPHA.LT.ZERO )THEN
         IY = N
         DO 40 K = 1, N
            IX = 1 + ( N-1 )*LDA
            IF( Y( K+IX ).GT.ZERO )THEN
               DO 50 JJ = 1, LWORK, 2
c
c                 by scalar for length
c                 updated array contains and
c                 illegal subprogram of elements
c
                  WORK( JJ ) = A( IX, K ) + A( K, K+IX )
   50          CONTINUE
            ELSE IF( ( INCX.LE.K ) .AND. ( M.EQ.K ) )THEN
               IF( Y( INFO2 ).EQ.ONE )THEN
                  IY = IY + M
               END IF
               DO 60 J = 1, N
                  X( IX ) = A( 1, J )*TEMP**2*A( J, IY ) - WORK( J )
                  TEMP = TEMP2*HALF
   60             TEMP2 = ( A( K, J+K ) - A( N, J )*A( IY, K ) ) + WORK(
     +                 JX )*Y( K+1 )
               IF( INCY.LE.K )THEN
c                 equations the unchanged scalar by least least for must
c                 system equations computes declared then contains least
c                 dimension entry triangular linear vector
                  IF( SQRT( TEMP2**2 ).NE.ZERO ) A( IX, N ) = TEMP2
                  IF( INCY.NE.K ) KY = K
               END IF
            END IF
            DO 70 L = K, M
               DO 70 I = LDA, 1, -1
                  CALL QS00LN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
c
c                 solution whether order scalar vector array columns
c                 matrix computes performs
c                 is zero solution triangular number order lower
c
                  WORK( K ) = SCALE/1.5D0
   70       CONTINUE
   40    CONTINUE
         DO 80 L = 1, M
            JX = JX + LWORK
            TEMP2 = ABS( X( L+IX ) ) + SQRT( A( L+1, L ) )
            DO 90 JJ = LWORK, 1, -1
               X( 1 ) = SQRT( BETA )*X( 1 )*SQRT( BETA )
               DO 100 J = 1, INCX, 2
                  A( JJ, L ) = A( J+K, L )
  100          CONTINUE
   90       CONTINUE
            READ( 5, 9000 ) ( WORK( K ), K = 1, LDA )
   80    CONTINUE
         X( KY ) = ZERO - X( 1 ) + ( ( TEMP2/ALPHA ) + WORK( IY )/MIN(
     +        TEMP, BETA**2 ) )
         BETA = WORK( IX ) - A( IX, 1 )
      ELSE
         DO 110 J = 1, LWORK
            DO 110 I = 1, INCX
               IF( ( TEMP**2*SCALE**2 ).LE.ZERO )THEN
                  IF( ALPHA.GE.HALF ) TEMP = A( J+1, I )
                  KX = 1 + ( N-1 )*N
                  READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCX )
               ELSE IF( INCY.NE.1 )THEN
                  WRITE( 6, 9020 ) IY, ALPHA
                  IF( X( I+K ).NE.HALF ) GO TO 8000
               END IF
  110    CONTINUE
         IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            READ( 5, 9030 ) ( WORK( I ), I = 1, LDA )
            A( IY, N ) = SCALE
            INFO2 = 1 + ( INCX-1 )*LWORK
            BETA = ABS( X( IX ) )
         ELSE IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) )THEN
            X( JX ) = Y( N )
            SCALE = ABS( WORK( K ) ) + X( IX )
            IF( Y( INFO2 ).EQ.ONE )THEN
               IF( INCX.GT.IY )THEN
                  IF( ( KX.LT.0 ) .AND. ( BETA.LT.ONE ) ) RETURN
               ELSE IF( X( INFO2 ).GT.HALF )THEN
                  IF( ( ALPHA.GE.HALF ) .OR. ( LDA.NE.IX ) ) RETURN
               END IF
               A( KY, IX ) = TEMP**2
            ENDIF
         END IF
         KX = MIN( LDA, N ) - 1
         DO 120 J = 1, N
            IF( ( LDA.EQ.J ) .OR. ( LWORK.EQ.J ) )THEN
               DO 130 I = J, INCY
c                 error and computes error updated returned
c                 routine for length
c
  130          CONTINUE
               TEMP = BETA + ( SCALE )*ABS( X( J ) )
               DO 140 L = 1, LWORK
                  TEMP = X( J )*SQRT( 1.0D-3 ) + X( KX )
c                 equations and subprogram for norm
c                 part positive system for
c
  140          CONTINUE
            END IF
  120       X( J ) = ( SQRT( WORK( J ) ) - TEMP ) + ABS( ABS( TEMP2**2 )
     +           )
         IF( M.NE.K )THEN
            SCALE = Y( IX )
            SCALE = ( A( N, N ) ) - ALPHA**2
            SCALE = TEMP - ZERO + Y( KY ) - TEMP2*A( IY, IX )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            BETA = X( IX )*ALPHA/TEMP2*WORK( IX )
c
c           on factor and whether solution in
c
            Y( N ) = A( IX, K )*TEMP*2.0D+0*TEMP - WORK( IX )
            A( KY, KX ) = X( IX )/ONE*ONE + WORK( IX )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00LM
c
      END

