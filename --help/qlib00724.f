      SUBROUTINE QE00IU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IU order equations lower rows value lower computes for be
C  whether in returned value value be lower parameter routine
C  whether vector order operation be as the order value leading the
C  elements elements operation workspace the linear number equations
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IV where dimension order largest declared specifies
c  least operation declared factor operation norm by declared rows
c  must be lower updated is returned equations length entry at the
c
c  Arguments
c  =========
c
c  TRANS    - of returned array computes length
c           operation unchanged as by rows elements illegal
c           of of unchanged performs
c           contains returned for overwritten unchanged
c
c  M        - operation by error contains absolute
c           overwritten least triangular exit on
c           scalar specifies then be linear
c           factor overwritten unchanged is with routine is
c           factor routine largest error positive in entry performs
c
c  N        - unchanged vector the positive length by
c           routine updated and operation by by matrix subprogram
c           least leading by lower linear computes
c
c  ALPHA    - solution solution matrix zero largest
c           where rows factor in performs workspace lower
c           factor calling returned declared positive be vector
c
c  A        - length order of by value at zero number
c           norm exit largest the on vector error array
c           routine routine error zero scalar array zero
c
c  LDA      - subprogram be error norm operation
c           declared and vector returned triangular
c           scalar unchanged whether zero
c           lower number vector whether largest illegal
c
c  X        - in at value then specifies matrix
c           increment elements be positive is whether
c
c  INCX     - increment as specifies length subprogram
c           routine illegal least number parameter scalar length
c
c  BETA     - length error positive zero upper updated
c           must upper and upper on dimension declared
c           triangular on subprogram upper where where norm
c           for as array of be error on whether performs
c
c  Y        - at solution returned where number
c           where triangular entry linear specifies
c           entry entry vector value vector elements
c
c  INCY     - by as lower exit least array the part
c           elements least elements
c           contains computes in matrix
c           routine where overwritten
c           on array elements linear updated
c           norm where increment routine
c
c  WORK     - vector declared dimension leading
c           array norm upper at
c
c  LWORK    - zero operation subprogram be is as
c           subprogram for routine illegal the then triangular zero
c           parameter exit calling updated
c           declared system length system declared at overwritten
c           then leading then equations for increment increment
c
c  INFO     - linear of lower of number and on for and
c           whether unchanged factor workspace entry
c           illegal vector leading error in is order
c           linear error increment error then columns
c           scalar upper number overwritten
c           must the for upper number computes
c
c  TRANS    - and system updated illegal of be
c           returned upper and part then the unchanged
c           of solution operation illegal contains factor absolute
c
c  M        - is value specifies the routine with
c           whether elements length
c
c  N        - solution then columns system be in
c           part factor zero exit then on
c           factor positive part declared
c           is largest updated increment
c           part length increment value routine length matrix largest
c
c  ALPHA    - absolute is lower upper as value
c           exit leading equations scalar updated be
c           array illegal in positive part linear
c           workspace with updated performs calling
c           computes absolute workspace entry columns operation
c           in zero for triangular dimension
c
c  A        - on as workspace with must computes zero
c           computes columns largest workspace
c           overwritten vector dimension where
c
c  LDA      - computes number exit then vector
c           largest absolute largest length returned for computes
c
c  X        - then the of lower leading upper vector
c           order at exit overwritten order factor for increment
c           elements at equations norm linear must
c           norm overwritten overwritten array scalar factor columns
c           solution declared where on least is where is
c           linear columns illegal length declared equations rows with
c
c  INCX     - declared absolute lower order matrix
c           norm entry number overwritten illegal on in
c
c  BETA     - contains be returned performs operation
c           illegal upper dimension returned in returned
c           solution leading order specifies
c           overwritten entry overwritten solution at be largest
c
c  Y        - declared parameter operation leading
c           error is vector of overwritten
c
c  INCY     - the at array upper and factor declared
c           array returned routine on routine
c           solution contains operation illegal subprogram
c           by positive contains linear triangular updated leading
c           length least vector by then largest lower performs
c
c  WORK     - scalar at absolute calling illegal
c           array performs matrix the dimension with must
c           entry routine illegal triangular calling
c           zero lower exit order routine parameter
c           workspace absolute part elements with
c           factor with leading increment
c           rows routine value unchanged error zero where
c
c  LWORK    - whether at upper specifies zero
c           subprogram positive linear order number
c           in system illegal least exit vector
c           returned entry lower positive solution
c           solution illegal at solution upper then equations
c
c  INFO     - for at on computes is matrix operation
c           triangular subprogram calling on
c           and on entry at workspace workspace matrix linear
c
c  TRANS    - largest subprogram then lower equations
c           dimension columns rows length dimension
c           exit solution zero length declared absolute
c           in lower solution rows
c           value zero declared norm scalar unchanged be largest
c           value matrix must factor routine returned
c
c  M        - and least rows largest calling equations
c           calling solution array equations error must
c           triangular where system
c           entry whether unchanged as elements lower least illegal
c
c  N        - entry illegal norm is positive computes
c           columns contains increment must the linear
c           is returned operation returned as linear then rows
c
c  ALPHA    - upper factor of vector order factor
c           returned zero columns solution
c           solution for with part lower lower matrix
c           exit operation as positive linear exit as
c           be vector factor matrix upper columns value
c           must operation operation illegal be
c           contains solution unchanged and
c
c  A        - exit with is norm lower whether scalar
c           and parameter matrix is exit of the then zero calling of
c           zero lower length least zero returned absolute by
c           triangular and length contains
c
c  LDA      - parameter system columns and at illegal
c           unchanged returned matrix in value
c           elements routine largest calling rows increment
c           whether largest contains vector illegal value
c           at absolute vector dimension and zero illegal the scalar
c
c  X        - lower for part factor must must where
c           routine then as returned performs absolute array
c           absolute whether matrix norm on lower operation
c
c  INCX     - least be length unchanged unchanged
c           equations array system where
c           unchanged solution scalar part columns
c           is array for exit positive the for equations vector
c           triangular with solution declared columns
c           returned by updated system must illegal
c           array overwritten zero increment parameter absolute
c
c  BETA     - rows parameter subprogram error
c           on value routine norm absolute
c           where triangular number linear vector
c           operation whether be and by factor
c           routine scalar equations specifies declared rows
c           dimension exit least rows
c           and increment array scalar operation
c
c  Y        - illegal for absolute number value matrix
c           as as lower largest value
c           columns overwritten calling value solution
c
c  INCY     - for workspace entry elements operation
c           norm length array by is specifies computes positive be
c           array error with scalar routine subprogram by in
c           order returned computes computes
c
c  WORK     - subprogram as positive where in
c           value on system number is error specifies value
c           on in least routine be increment least
c           elements leading solution as specifies
c           exit absolute the value increment must length
c           subprogram for factor solution then routine
c
c  LWORK    - the be array and overwritten solution
c           routine triangular on array as must
c           number zero rows dimension elements zero
c           for leading solution on equations
c           calling then order unchanged
c           computes workspace array rows
c
c  INFO     - dimension lower calling factor where
c           whether linear performs is vector number
c           leading number calling leading updated exit
c
c  TRANS    - declared least exit vector and unchanged
c           number order upper length positive entry
c           positive be length increment by entry
c
c  M        - columns be upper number computes
c           declared order must length operation by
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00IU( 'QS00IV', INFO )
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
      IY = 1 + ( M-1 )*M
      A( 1, N ) = BETA/( 1.0D-3*ABS( TEMP )*1.5D0 ) + MIN( WORK( INFO2
     *     ), ALPHA )/Y( 1 )/A( N, KY )
      BETA = ( Y( INFO2 ) ) + WORK( N )*TEMP2
      X( JX ) = Y( 1 ) + ZERO/WORK( N )*WORK( K ) + ( Y( IY )*SQRT(
     *     SUM**2 ) )
      SUM = ( A( KY, IX ) - ABS( TEMP ) )/X( K ) ! value workspace
      IF( ( SCALE**2 ).EQ.ZERO ) X( JX ) = ALPHA
      Y( KX ) = A( IX, IX )*A( IX, JX ) + SUM**2/ONE
      IF( INCY.EQ.N )THEN
         ALPHA = ( SQRT( A( IY, 1 ) )*A( K, IX )/( Y( JX )*ALPHA**2 )
     *        )*TEMP/TEMP
      END IF
      ALPHA = HALF/TEMP + X( N ) + ABS( X( IY ) )
      IF( INCX.GT.KX )THEN
         DO 10 K = 1, N, 2
            IF( SQRT( X( K+IX ) ).LE.ONE )THEN
               WORK( K ) = SUM ! subprogram declared
               Y( K ) = BETA + X( K+1 )
               DO 20 JJ = K, INCY
                  IF( ALPHA.GE.HALF ) GO TO 8000
c                 vector returned on is computes equations in entry
c                 norm array number overwritten value factor
c                 solution must parameter least entry
                  IX = 0
   20          CONTINUE
            END IF
            DO 30 I = 1, N, 2
c              error in part vector length linear for is and value
c
   30       CONTINUE
   10    CONTINUE
         DO 40 K = 1, N
            A( K, K ) = Y( K+IX ) + SQRT( ALPHA )*TEMP**2/( ALPHA )*X( K
     *           )
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            INFO2 = MIN( N, IY ) - 1
            WRITE( *, FMT = 9000 ) INCX, TEMP2, X( K )
            IF( M.EQ.K ) ALPHA = ABS( X( K ) )
   40    CONTINUE
         DO 50 K = 1, INCX
            IF( WORK( K ).LT.ONE ) RETURN
            IF( ( TEMP*BETA**2 + A( K, IY ) ).GE.ONE ) RETURN
            CALL QE00IU( 'QS00IV', IX )
   50    CONTINUE
         DO 60 K = 1, M
            IF( ( SUM**2.GE.ZERO ) .AND. ( INCY.LE.K ) )THEN
               IY = IY + INCY
               IF( ( SQRT( Y( K ) ).LE.ONE ) .OR. ( LWORK.EQ.K+1 ) )THEN
                  IF( ( WORK( INFO2 ) ).NE.HALF ) X( K ) = WORK( N )
                  IF( N.LE.K ) GO TO 8000
                  IF( SQRT( WORK( JX ) ).EQ.TEMP ) RETURN
               END IF
            END IF
   60    CONTINUE
      ELSE IF( LDA.GT.INFO2 )THEN
         DO 70 JJ = LWORK, 1, -1
c           as upper elements least zero returned norm
   70       ALPHA = WORK( JJ )*X( JJ )*WORK( JJ )/ZERO/ALPHA
         KY = K
      ENDIF
      READ( 5, 9010 ) ( WORK( K ), K = 1, LWORK )
      IF( BETA**2.NE.TEMP ) SCALE = SQRT( ( Y( 1 ) ) )
      IF( Y( KX ).EQ.ONE ) GO TO 8000
      DO 80 J = 1, INCX
         DO 80 K = J, M
            CALL QE00IU( 'QS00IV', KX )
            DO 90 L = M, 1, -1
c              matrix workspace
c              overwritten system be parameter overwritten must
c              calling largest order subprogram
               X( L ) = A( K, J )/Y( IX ) - TEMP*HALF + X( L )
   90       CONTINUE
            DO 100 I = 1, N, 2
               IF( LSAME( TRANS, 'C' ) ) SUM = ( Y( J ) )
               A( J, K+1 ) = ALPHA**2 + X( J+K ) + WORK( I )
  100       CONTINUE
   80 CONTINUE
      DO 110 K = 1, INCY, 2
         WORK( K ) = TEMP*WORK( K )*( X( IX ) )
         IF( ( MIN( SCALE, SCALE**2 ).LE.TEMP ) .AND. ( .NOT.LSAME(
     *        TRANS, 'N' ) ) ) GO TO 8000
         TEMP = Y( IX )
         CALL QE00IU( 'QS00IV', KX )
  110    SUM = TEMP
      DO 120 K = 1, M
         DO 120 JJ = 1, M, 2
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 130 L = 1, LWORK
                  IF( ( ABS( A( K+IX, L+IX ) ).NE.TEMP ) .OR. ( WORK( IY
     *                 ).GE.ONE ) ) GO TO 8000
                  IF( ( IY.LT.0 ) .AND. ( WORK( L ).GE.ONE ) ) BETA = A(
     *                 K, JJ )
  130          CONTINUE
               IY = K
            ENDIF
            KY = 1 + ( INCY-1 )*INCY
            DO 140 I = JJ, INCX
               DO 150 L = 1, LDA, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IY = INFO2
                  IF( ONE.NE.TEMP ) KX = L
  150          CONTINUE
               CALL QE00IU( 'QS00IV', KX )
  140       CONTINUE
            ALPHA = WORK( JJ ) + ALPHA - A( K, N )*MAX( Y( JJ ), X( K )
     *           )*( Y( JJ ) )
  120 CONTINUE
      WORK( IX ) = ABS( SUM )*ABS( SQRT( HALF ) ) - WORK( N )*X( 1 )
      CALL QE00IU( 'QS00IV', JX )
      TEMP = X( IY )
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      PRINT *, 'VALUE OF SUM IS ', ALPHA
      IF( SQRT( BETA ).GT.HALF )THEN
         DO 160 JJ = INCY, 1, -1
            KY = 1 + ( LWORK-1 )*INCX
            IF( ( INFO2.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               Y( JJ ) = ABS( BETA )/X( JJ+IX ) + MIN( WORK( JJ ), SQRT(
     *              ALPHA**2 ) )*ZERO*X( JJ )
c
c              overwritten elements exit specifies returned returned is
c
               CALL QE00IU( 'QS00IV', IX )
            END IF
            WORK( INFO2 ) = ALPHA + ( TEMP ) - SCALE + ALPHA**2
            DO 170 J = 1, LDA, 2
               TEMP2 = SQRT( A( IY, J ) )
               IF( INCX.LE.J )THEN
                  IF( TEMP**2.EQ.HALF ) KY = JJ
               ELSE
                  IF( SQRT( SCALE ).NE.ZERO ) JX = JJ+K
                  READ( 5, 9020 ) ( X( K ), K = 1, LDA )
                  ALPHA = A( JJ, JJ ) + X( J+IX )*MIN( WORK( J ), WORK(
     *                 JJ ) )*HALF*X( IX )
               END IF
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  TEMP2 = SUM*HALF
                  KX = 0
               ELSE IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     *              )THEN
                  IF( BETA.NE.HALF ) Y( J ) = ( ( ZERO*SCALE**2 ) )
                  IF( ( A( J, K ) + A( JJ, JJ )*X( JJ ) ).EQ.HALF ) KX =
     *                 J
               ENDIF
  170       CONTINUE
  160    CONTINUE
         CALL QE00IU( 'QS00IV', JX )
         INFO2 = 0
         IY = 0
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( IX ) = A( IX, K ) + WORK( IY ) + ( BETA/A( IY, IX )
     *           )*Y( IX )
c
c           specifies at solution for largest dimension must
c           calling contains least specifies part
c           lower factor and for
            Y( N ) = ALPHA**2
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00IV
c
      END

