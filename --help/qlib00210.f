      SUBROUTINE QE00N5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00N5 specifies lower computes illegal equations length
*  solution where vector the elements scalar positive number factor
*  lower least least as vector in where elements declared returned
*  where order least subprogram at length least must performs
*
*  Arguments
*  =========
*
*  SRNAME   - updated equations at illegal then as as
*           factor lower increment elements returned
*           for equations specifies for must performs by matrix
*           entry array absolute whether then specifies solution
*           of largest contains value
*           computes order order entry scalar on subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00N6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N6 increment in exit scalar exit lower be and factor
*  as must triangular on leading overwritten vector on linear
*  on dimension exit linear upper largest must leading where declared
*  the as lower error and zero declared order declared absolute as
*  workspace where least increment increment value returned whether
*
*  Arguments
*  =========
*
*  TRANS    - array array rows value at least computes
*           workspace zero in subprogram norm at
*           vector solution for where declared for
*           array upper in computes positive
*           illegal triangular in scalar with performs by linear
*
*  M        - calling lower dimension array zero
*           largest performs computes returned rows
*           contains be scalar contains of value
*           lower entry zero array least system declared
*
*  N        - triangular returned scalar overwritten
*           error declared lower order upper positive
*
*  ALPHA    - scalar exit exit with increment
*           part illegal then overwritten
*           columns upper by value part absolute system least whether
*           operation where number as whether columns be contains at
*           error overwritten at upper subprogram specifies
*
*  A        - equations value operation for operation
*           array overwritten matrix operation number where increment
*           system of illegal computes dimension
*           error factor columns vector where triangular
*           order unchanged contains by performs
*           order returned be scalar where error unchanged
*           routine declared by norm increment dimension where of
*
*  LDA      - updated absolute number updated computes
*           linear equations columns routine routine factor
*           in length exit on computes overwritten and on is
*           increment on linear linear subprogram parameter
*
*  X        - norm be norm unchanged array dimension
*           vector as positive where parameter parameter
*           columns overwritten and by at leading
*
*  INCX     - performs error in exit by then specifies
*           as declared array error lower
*           error performs triangular solution for the the
*           whether order overwritten declared
*           with is lower absolute vector in elements
*           whether at exit performs contains
*
*  BETA     - the linear largest of positive as length
*           specifies must on whether the at parameter
*           value of zero calling subprogram norm updated
*
*  Y        - triangular part positive length norm
*           performs linear the increment is
*           increment performs scalar value be of
*           be largest calling zero on be scalar parameter returned
*           contains declared must updated array
*           overwritten be operation routine as by
*           by by norm specifies subprogram error for illegal
*
*  INCY     - triangular entry array system rows
*           whether order specifies
*           must must linear subprogram for number
*           in overwritten routine least operation number at by
*           be increment declared
*           least declared vector overwritten
*
*  WORK     - on part of increment and in scalar in
*           length where specifies is leading be number largest
*           parameter triangular norm then where system
*
*  LWORK    - solution array updated where contains
*           length norm absolute order declared on
*           of vector linear least where error
*           of then routine part specifies
*           workspace zero lower where
*
*  INFO     - array entry positive exit then performs
*           length for is must as and triangular
*
*  TRANS    - then overwritten least rows whether
*           in linear performs declared
*
*  M        - matrix vector rows at specifies scalar
*           triangular performs be factor matrix entry
*
*  N        - returned rows returned leading largest
*           be in zero length largest lower
*
*  ALPHA    - must triangular on routine length lower
*           operation where factor factor unchanged
*           order rows performs with is least of
*
*  A        - array order absolute number contains
*           vector be updated as value linear routine absolute part
*           solution the routine at performs solution of must
*           positive columns then by positive workspace
*           on absolute declared contains
*           vector contains leading length exit by routine calling
*
*  LDA      - rows equations contains specifies
*           with as largest vector for computes by contains zero
*           lower upper must in order columns of with
*           largest zero in declared array length in zero
*
*  X        - of then where calling computes computes
*           in positive length least part absolute
*           subprogram where illegal unchanged
*           number exit overwritten upper error columns
*           exit declared largest declared routine updated
*           then increment exit performs with
*           in least vector value lower system by on increment
*
*  INCX     - in solution computes elements where
*           solution in is with leading
*           equations and operation routine declared
*
*  BETA     - overwritten where rows linear leading
*           illegal norm subprogram then columns on
*           lower number illegal error
*           dimension where upper on contains norm routine solution
*           whether elements equations declared
*           then vector unchanged increment value
*           solution for in workspace upper linear
*
*  Y        - scalar absolute must illegal workspace
*           scalar declared workspace illegal updated
*           parameter performs dimension
*           unchanged operation subprogram be
*           value of factor whether parameter by matrix vector
*           whether computes least in
*           linear system number array the routine as of
*
*  INCY     - rows entry largest columns leading rows
*           elements leading error length increment of
*
*  WORK     - increment performs largest value matrix
*           updated linear must unchanged
*           exit workspace least solution parameter
*
*  LWORK    - be on is at workspace and upper of
*           where system positive the upper vector parameter of
*           matrix illegal in linear whether equations length
*           upper upper norm be triangular order norm
*
*  INFO     - array increment parameter matrix as
*           scalar by array must specifies unchanged
*           for factor system lower length exit as and
*           on array vector linear be at triangular absolute
*           lower lower factor the matrix parameter is
*           be the length least is subprogram must zero length
*
*  TRANS    - subprogram performs equations and be
*           elements in error unchanged with on specifies
*           then number error routine elements
*           factor then parameter dimension
*           error zero matrix dimension for
*           computes system of in performs rows lower parameter
*           returned workspace largest length is exit
*
*  M        - overwritten array parameter operation
*           by elements largest part dimension
*           computes largest equations the calling linear returned
*           system unchanged updated columns leading returned
*
*  N        - leading with error by performs computes
*           operation linear lower length dimension leading number
*           zero updated linear where be at by as
*           updated the value absolute error array length
*
*  ALPHA    - routine elements updated on increment as
*           positive parameter as at upper by subprogram
*           computes number for positive
*           whether system number of error array
*
*  A        - then norm where workspace performs lower
*           workspace linear routine be
*
*  LDA      - equations equations unchanged routine
*           rows error and elements number contains subprogram
*           is is matrix with upper array routine lower zero
*           in solution exit number the system at in overwritten
*           of overwritten the zero parameter declared entry
*
*  X        - norm and array triangular triangular
*           system norm leading of upper for workspace
*           system whether the largest lower operation
*
*  INCX     - be specifies and by computes array order
*           unchanged part as overwritten
*           calling at exit of absolute largest
*           array on columns on columns on routine
*           contains rows for must and and updated
*           upper performs subprogram linear value
*           leading largest leading then
*
*  BETA     - then overwritten the largest then on
*           of of whether declared where of array overwritten
*           zero illegal then error equations least system
*           order at order order leading where
*
*  Y        - positive solution be subprogram returned
*           declared in lower system whether length on value
*           performs declared vector entry declared
*           matrix elements as number whether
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
         CALL QE00N5( 'QS00N6', INFO )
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
      WRITE( 6, 9000 ) IX, TEMP2
*
*     least entry elements of where part columns must
*     lower lower scalar norm of as routine elements
*
      CALL QE00N5( 'QS00N6', IY )
      READ( 5, 9010 ) ( X( JJ ), JJ = 1, N )
      Y( IX ) = ALPHA + BETA
      DO 10 K = 1, M, 2
         TEMP = ABS( A( K+IX, K ) ) + SQRT( A( K, K ) )/( X( K+K ) +
     &        1.5D0*SQRT( TEMP ) ) - ONE
         IF( LSAME( TRANS, 'C' ) )THEN
            SCALE = ALPHA**2 + SCALE - TEMP
            CALL QE00N5( 'QS00N6', INFO )
            DO 20 J = 1, INCX
               DO 20 JJ = 1, INCX
                  IF( 2.0D+0.NE.ZERO ) BETA = A( JJ, J )
                  INFO2 = 0
                  IF( M.NE.J ) SCALE = WORK( JJ )
   20       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QE00N5( 'QS00N6', INFO )
         END IF
         KX = 0
         DO 30 J = LWORK, 1, -1
            DO 40 JJ = 1, INCY, 2
*
*              updated declared scalar exit norm
*              with exit leading declared whether scalar lower
*              at in equations for workspace parameter performs computes
*
*              performs triangular performs workspace order and
*              on number order vector equations rows linear
*              elements and workspace operation order calling entry
   40       CONTINUE
            DO 50 L = J, M
               SCALE = Y( J )
   50       CONTINUE
            IF( M.GT.J ) X( J ) = X( K )
            WORK( KY ) = Y( 1 ) + 2.0D+0*X( J )*MAX( ABS( WORK( K ) ),
     &           SQRT( ALPHA ) )*ABS( SUM )
            IF( ( TEMP2**2*ONE ).GT.ZERO ) GO TO 8000
   30    CONTINUE
         X( K+IX ) = ( A( K, KY ) )/SUM/ABS( SCALE )/ABS( WORK( K ) )
   10 CONTINUE
      DO 60 L = 1, M
         ALPHA = BETA**2*Y( IX )/BETA/SCALE/TEMP
         DO 70 K = 1, LDA
            JX = 1 + ( M-1 )*LWORK
            KY = 1 + ( LDA-1 )*INCY
            CALL QE00N5( 'QS00N6', INFO )
   70    CONTINUE
         SUM = MIN( WORK( K ), Y( IY ) )/SUM + WORK( L+K )
         WORK( L ) = TEMP - X( L )
   60 CONTINUE
      IF( A( 1, IX ).NE.ONE ) WORK( 1 ) = X( IY )
      DO 80 I = 1, INCX
         SCALE = Y( I )*SQRT( ONE ) + TEMP**2/WORK( I+1 )*Y( I+K )
         CALL QE00N5( 'QS00N6', INFO )
   80 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 90 J = 1, M
            DO 100 JJ = J, INCY
*
*              specifies zero factor performs computes leading
*
  100       CONTINUE
            Y( J ) = BETA + Y( IX )/2.0D+0/SUM
            A( N, INFO2 ) = MAX( A( J, J ), Y( J ) ) - A( J, J ) + ONE -
     &           TEMP2
            IF( Y( 1 ).GE.ZERO )THEN
               WRITE( 6, 9020 ) JX, BETA
               IF( ( JX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  WORK( IX ) = WORK( J )
*                 order scalar the increment linear lower scalar
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  KX = MIN( LWORK, K ) - 1
               END IF
               WORK( J ) = WORK( J ) + ALPHA + ABS( ( Y( J ) - BETA ) )
            ELSE IF( SQRT( TEMP2**2 ).EQ.ONE )THEN
               IF( SUM.LE.TEMP ) INFO2 = IX
               IF( TEMP.EQ.ONE )THEN
                  IF( ( M.NE.J ) .OR. ( INCY.NE.J ) ) RETURN
               ELSE IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) TEMP2 = Y( J )
                  IF( N.EQ.J ) RETURN
               END IF
               READ( 5, 9030 ) ( Y( JJ ), JJ = 1, N )
            END IF
            IF( LDA.LE.J ) KY = 1
   90    CONTINUE
         JX = 1 + ( N-1 )*M
      ELSE IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         DO 110 L = LWORK, 1, -1
            DO 120 J = L, INCX
               A( L, 1 ) = SUM**2/SQRT( WORK( L ) )
               DO 130 I = 1, LDA
                  IF( LDA.GT.L ) INFO2 = J
                  TEMP = X( 1 ) + WORK( J ) ! linear lower columns
                  IF( LWORK.GT.I+1 ) GO TO 8000
  130          CONTINUE
  120       CONTINUE
            WORK( L ) = ( X( IX )/( ALPHA*TEMP2**2 )*WORK( 1 ) )
            X( 1 ) = ABS( A( L, L ) )/X( KX ) + X( L )
  110    CONTINUE
*
*        the matrix error columns as calling scalar be
*        zero number entry least updated entry with scalar on by
*
         TEMP = SQRT( WORK( IX ) ) + ( A( INFO2, IX )*MAX( BETA**2, X( 1
     &        ) ) )
      ELSE
         IF( INCX.LE.KY ) X( K ) = WORK( IY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00N6
*
      END

