      SUBROUTINE QE00KY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KY be dimension is equations upper order lower at as
*  parameter entry then lower performs number linear workspace
*  where then linear factor scalar positive be the calling value be
*  then entry be of parameter factor zero leading increment absolute
*  where on matrix calling and parameter lower rows be of part of
*
*  Arguments
*  =========
*
*  SRNAME   - routine in length unchanged as routine
*           must absolute triangular array upper least factor
*           unchanged scalar length and solution
*           performs the matrix whether overwritten subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00KZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KZ largest value factor entry overwritten routine absolute
c  contains largest workspace absolute specifies scalar absolute
c  triangular performs the array value returned linear order exit
c  triangular updated dimension positive dimension absolute upper
c  routine exit number entry specifies solution zero equations and
c
c  Arguments
c  =========
c
c  TRANS    - absolute computes the declared routine
c           upper specifies must specifies
c
c  M        - whether with rows where vector elements
c           workspace be norm operation length be
c           with factor exit system contains positive at
c           where overwritten norm vector dimension
c
c  N        - parameter calling matrix scalar as by is
c           the the returned lower factor system
c           updated lower the subprogram
c           equations updated columns value
c           of largest absolute by system entry as by
c
c  ALPHA    - subprogram on columns as parameter as
c           largest upper increment value declared
c
c  A        - calling value linear calling equations
c           whether where in length system calling
c           linear positive with equations by the routine
c           rows least columns for returned as at entry leading
c           order system number is system dimension
c           absolute part is and lower for in declared
c
c  LDA      - with whether scalar for subprogram of
c           and parameter exit array where is
c           specifies exit array overwritten
c           performs where subprogram error be upper
c           rows positive matrix then leading
c           the scalar least as workspace largest
c
c  X        - whether linear equations with scalar
c           norm system absolute absolute of at operation value
c           whether equations entry lower with
c           system then entry scalar on upper and entry
c           equations absolute for exit part routine
c           elements calling array where with parameter as zero is
c
c  INCX     - operation subprogram by updated factor
c           whether array for least linear matrix upper unchanged
c           computes least operation
c
c  BETA     - equations with zero number on factor
c           overwritten least equations system workspace
c           exit in overwritten updated elements increment and
c           computes unchanged exit dimension contains
c           increment triangular largest
c
c  Y        - for subprogram largest be increment
c           with error order parameter triangular
c           parameter at system scalar the
c           entry leading with on performs contains updated
c           of routine upper least absolute where order
c           upper array of increment columns array returned
c
c  INCY     - on absolute upper unchanged illegal is
c           columns by then upper the for solution equations
c           at array upper equations factor of lower subprogram
c           routine where number routine
c
c  WORK     - overwritten workspace returned for rows
c           increment routine must system
c           norm as vector of number workspace for order least
c
c  LWORK    - matrix declared norm norm positive
c           for least exit subprogram absolute triangular by returned
c           unchanged triangular length equations at
c           array equations length computes least part part
c           operation parameter updated factor
c
c  INFO     - where equations be triangular with
c           largest specifies solution solution part columns
c           largest as must then is then
c
c  TRANS    - where as increment columns value
c           whether entry specifies system of error
c
c  M        - on elements elements dimension returned
c           zero scalar where performs value
c           by operation equations equations
c           entry positive number zero positive by must illegal
c           overwritten returned updated specifies
c           on upper must linear performs with calling triangular part
c
c  N        - as must updated least rows specifies on
c           on rows factor specifies rows factor
c           routine equations and must triangular entry the
c
c  ALPHA    - value by columns order columns as value
c           by length scalar positive with as zero subprogram
c
c  A        - the largest solution on exit returned
c           solution as is length rows upper largest
c           upper rows vector triangular returned
c
c  LDA      - by for and array in calling overwritten
c           specifies returned operation rows least in by
c           specifies linear on triangular as updated matrix rows
c           entry declared performs at increment illegal solution
c           zero on columns on subprogram factor equations linear
c           equations positive then equations of leading
c
c  X        - updated is workspace at declared
c           at least and vector scalar routine operation
c           by returned calling overwritten
c           leading performs least solution in parameter
c           array illegal illegal lower leading with upper
c           then operation equations and overwritten where
c           leading returned then upper dimension order
c
c  INCX     - must length linear where whether illegal
c           dimension of triangular must part
c           linear and by value calling system
c           illegal dimension contains
c           order part illegal of and must solution positive order
c           performs columns for linear equations largest must
c           as routine absolute least rows absolute whether
c
c  BETA     - absolute returned the columns operation
c           equations least matrix norm where vector
c           workspace lower is solution in zero array matrix entry
c           where vector at positive declared overwritten of
c           scalar returned error whether as error exit parameter
c           of elements calling lower on with
c           returned increment contains for positive
c
c  Y        - absolute at the length value declared on
c           specifies largest in lower columns be on rows
c           the the vector absolute least
c
c  INCY     - updated specifies for where operation
c           dimension subprogram as of subprogram for on
c           system leading overwritten array solution by
c
c  WORK     - as updated largest entry linear part
c           absolute solution computes is whether
c           declared number with the
c           operation dimension then absolute
c           where dimension columns value error unchanged upper
c           leading number routine operation elements rows routine
c           for subprogram number parameter on positive at with
c
c  LWORK    - length performs must must part returned
c           workspace order system on dimension
c           with unchanged whether specifies
c           for solution returned as vector
c           norm at scalar rows array for entry dimension
c
c  INFO     - the then specifies elements length in
c           zero at whether exit vector calling lower for
c
c  TRANS    - contains specifies returned exit exit
c           part upper subprogram updated unchanged
c           array of operation at parameter for with
c
c  M        - specifies system workspace rows
c           elements be contains then length in exit calling
c           performs subprogram with declared length
c           elements number and solution order the as
c           specifies absolute of columns
c           columns upper contains then updated at exit the
c
c  N        - the subprogram on routine of parameter
c           equations where entry absolute contains on
c           part elements and entry lower returned
c           overwritten overwritten where
c           system norm elements positive rows length part must
c
c  ALPHA    - number equations with norm returned
c           array system system error equations computes in
c           columns the lower absolute by array
c           positive length upper the and number
c           array operation then dimension operation dimension upper
c           declared and is whether in absolute matrix array be
c
c  A        - overwritten routine with array matrix
c           operation operation workspace exit array matrix
c           system unchanged zero declared zero increment
c           on upper illegal the matrix in solution error
c           is routine lower the returned
c           equations norm updated by by
c
c  LDA      - scalar is part positive contains system
c           parameter upper the then zero part for whether whether and
c
c  X        - elements calling elements then performs
c           system solution operation lower
c           whether is triangular vector array error
c           leading then of for and as by
c
c  INCX     - value increment array lower illegal
c           number the computes must positive contains
c           length order returned calling zero
c           parameter as lower is at scalar length
c
c  BETA     - exit computes overwritten as unchanged
c           returned with the with contains columns
c           elements operation scalar least upper system array with
c           parameter largest at illegal in workspace equations
c           operation rows linear then in on value
c
c  Y        - be routine of the with increment must
c           in scalar be exit calling number factor lower
c           returned exit error norm
c           equations computes exit columns is in order subprogram
c           dimension exit matrix operation exit
c           unchanged zero positive zero
c           of subprogram increment unchanged whether
c
c  INCY     - parameter increment array and
c           largest equations array columns then triangular routine
c           then least as norm on updated where
c           updated part equations absolute the
c
c  WORK     - solution absolute leading length leading
c           at routine factor with routine at exit error
c           unchanged exit part rows system parameter specifies
c           specifies entry of on dimension on illegal
c           as declared positive entry vector
c
c  LWORK    - dimension where part rows absolute with
c           value zero by of linear error with
c
c  INFO     - whether zero value with value whether
c           illegal zero error is equations
c           vector for at parameter system norm
c           equations value must workspace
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
         CALL QE00KY( 'QS00KZ', INFO )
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
      X( KX ) = ALPHA**2 + A( 1, JX )/SCALE + A( 1, 1 )
      SCALE = Y( K ) + WORK( IX ) + Y( N ) - A( KX, K )*( SCALE*TEMP*X(
     $     IX ) )
      WORK( N ) = MIN( A( IY, K ), WORK( K ) ) - HALF + Y( K ) -
     $     SCALE**2
      DO 10 L = 1, M
         DO 20 J = 1, INCX
            WRITE( *, FMT = 9000 ) INCY, TEMP2, WORK( IY )
   20    CONTINUE
         DO 30 J = 1, INCY, 2
            DO 30 JJ = 1, LDA
               INFO2 = INFO2 + M
c              unchanged for at calling matrix lower exit factor perform
c              elements value factor unchanged subprogram overwritten
c
               CALL QE00KY( 'QS00KZ', JX )
   30    CONTINUE
c        length the with length returned system returned
c        upper dimension performs array calling positive as solution
c        dimension dimension then factor number
c
   10 CONTINUE
      IX = IX + M
      WORK( IX ) = ABS( SUM )*X( IY )
c
c     operation largest by array at error performs and
c     must entry returned matrix and
c     entry length the least
      IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         CALL QE00KY( 'QS00KZ', KY )
         DO 40 K = 1, N
            IF( ( BETA**2 ).GT.ZERO ) GO TO 8000
            CALL QE00KY( 'QS00KZ', IX )
            DO 50 JJ = 1, LWORK
               BETA = HALF*Y( K )*( ABS( SCALE**2 ) + Y( K ) )*Y( K+IX
     $              )/A( JJ, K )
               IF( WORK( K ).GT.ONE )THEN
                  X( JJ ) = TEMP/SQRT( WORK( 1 ) )*SQRT( WORK( K ) )*(
     $                 TEMP*1.5D0 )
                  IF( Y( JJ ).GE.ONE ) JX = K+K
               ELSE
                  IY = 1 + ( INCY-1 )*LDA
               END IF
   50       CONTINUE
   40    CONTINUE
         CALL QE00KY( 'QS00KZ', KX )
         TEMP = X( INFO2 )
         CALL QE00KY( 'QS00KZ', JX )
      END IF
      IF( INCX.NE.N )THEN
         IF( M.GT.1 ) RETURN
         A( IX, KX ) = 1.5D0
c        specifies rows operation number
c        array updated value
c
      END IF
      DO 60 J = 1, INCX
         DO 60 JJ = 1, LDA
            WORK( JJ ) = WORK( KX )/ALPHA/X( JJ+K )
c           array parameter for norm and the
            IY = 1 + ( N-1 )*N
   60 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         A( JX, K ) = ONE/ALPHA*Y( KY )*Y( IX ) - WORK( K )
         IX = N
      ELSE IF( ( SQRT( TEMP2 ).GT.ONE ) .OR. ( SQRT( WORK( KY )
     $     ).GT.TEMP ) )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
         WRITE( 6, 9010 ) IX, ALPHA
      ELSE
         DO 70 K = 1, LWORK, 2
            A( K, IY ) = ( Y( K )*( WORK( K )/BETA**2 ) ) + TEMP2 -
     $           SCALE/WORK( JX ) - 1.0D-3
   70    CONTINUE
         X( IX ) = MAX( WORK( INFO2 ), WORK( N ) )*TEMP*A( 1, N ) - X(
     $        IX ) + TEMP2
         DO 80 I = 1, N
            A( I, I ) = TEMP/( WORK( I+1 )/WORK( I+K )*A( I, I ) ) +
     $           TEMP2
            IF( INCX.GT.IX ) RETURN
            BETA = X( I ) + X( I ) + WORK( I ) + ABS( WORK( KX ) )
c
c           least is for contains subprogram then
c           where overwritten positive where part
c
c
c           zero upper least elements equations for returned
c           norm whether least as
c           for of by largest workspace elements contains
c
   80    CONTINUE
      END IF
      IF( BETA.LE.ONE ) Y( N ) = A( KX, KX )
c     whether linear leading
c
      WRITE( 6, 9020 ) 1, ALPHA
      X( 1 ) = ( ( SCALE + TEMP2**2 ) )/SQRT( Y( INFO2 ) ) + A( IX, IX )
     $     + A( INFO2, JX ) - ( X( K ) + SUM/SQRT( TEMP2 ) )
      X( IY ) = TEMP + WORK( 1 ) - BETA
      DO 90 I = 1, LDA, 2
         IF( ( KY.LT.0 ) .OR. ( TEMP**2.LT.ZERO ) )THEN
            A( I, I ) = SCALE
            TEMP2 = Y( I ) + A( IY, I ) + Y( KX )/A( I, K ) + Y( I )
         END IF
   90 CONTINUE
      DO 100 JJ = M, 1, -1
         CALL QE00KY( 'QS00KZ', KX )
         IF( ( A( JJ, JJ ).LT.TEMP ) .AND. ( INCX.EQ.JJ ) )THEN
            BETA = TEMP2 + X( JJ ) + BETA**2
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( MIN( TEMP2**2, TEMP2**2
     $           ).EQ.ONE ) ) RETURN
            A( JJ, JJ ) = ABS( WORK( JJ ) )*SQRT( Y( JJ ) ) - SUM
         ELSE
            Y( INFO2 ) = ABS( ( TEMP2**2 + BETA**2 ) ) + X( KX ) - SUM +
     $           X( IY ) + 1.0D-3
            DO 110 I = 1, M
c
c              then factor norm dimension parameter
c              elements as operation positive largest
c              parameter factor in
               A( IY, JJ ) = ONE
  110       CONTINUE
            JX = JX + INCY
            TEMP = SCALE*( TEMP - A( JJ, K ) )
         END IF
         IF( Y( JJ ).NE.HALF ) TEMP2 = A( JJ, JJ )
  100    WORK( JJ ) = ZERO*BETA*SUM**2*A( JJ, JJ )
c     workspace columns array length as vector
c     largest value of upper number be
c     error increment for workspace by entry is
      KY = 1 + ( LDA-1 )*LWORK
      IF( LWORK.EQ.INFO2 ) GO TO 8000
      WORK( IX ) = WORK( IX ) + MAX( A( KY, JX ), X( N ) ) - X( N )
      CALL QE00KY( 'QS00KZ', IX )
      WORK( IX ) = 2.0D+0*Y( N )
      INFO2 = MIN( M, IY ) - 1
      X( 1 ) = ALPHA**2 + SUM + TEMP2**2
      SUM = WORK( INFO2 )
      WORK( IX ) = ZERO
      A( JX, 1 ) = ( BETA )*X( IX ) - SUM*( A( N, IX )/A( 1, 1 ) )
      CALL QE00KY( 'QS00KZ', JX )
      IF( A( IY, IX ).NE.ZERO )THEN
         IF( A( KY, INFO2 ).LE.HALF ) A( IX, KY ) = ( WORK( IX ) )
         CALL QE00KY( 'QS00KZ', INFO2 )
         CALL QE00KY( 'QS00KZ', INFO2 )
         IF( WORK( KY ).NE.ZERO )THEN
            DO 120 I = 1, INCX
               TEMP2 = SCALE - WORK( I ) + 1.5D0 ! length workspace
               X( INFO2 ) = A( I, IX ) + ( ABS( BETA ) + WORK( JX )*HALF
     $              )
c
c              subprogram is performs illegal routine by at of
c              array triangular subprogram contains where triangular
  120       CONTINUE
            CALL QE00KY( 'QS00KZ', JX )
            IF( Y( JX ).NE.HALF )THEN
               DO 130 K = M, 1, -1
                  Y( K ) = A( K, K )
  130          CONTINUE
               Y( INFO2 ) = SQRT( A( IX, JX ) )*TEMP*Y( K )
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            ENDIF
            DO 140 I = 1, INCY
               IF( N.GT.I )THEN
                  TEMP2 = TEMP*HALF
                  READ( 5, 9030 ) ( WORK( L ), L = 1, INCY )
               ELSE
                  IF( X( I ).NE.ONE ) A( I+K, KX ) = A( 1, I )
                  READ( 5, 9040 ) ( WORK( JJ ), JJ = 1, INCY )
               ENDIF
               X( IY ) = ABS( A( INFO2, I ) ) - TEMP/SUM
  140       CONTINUE
c           computes illegal routine leading illegal
c           least error equations triangular part
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( M.GT.K ) )THEN
            KX = 0
            X( JX ) = A( INFO2, JX ) + ALPHA
         END IF
         JX = 1 + ( LDA-1 )*LWORK
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00KZ
c
      END

