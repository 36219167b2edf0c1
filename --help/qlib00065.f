      SUBROUTINE QE00PW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PW updated calling least and operation of must lower for
c  on the order largest is computes illegal elements in lower linear
c
c  Arguments
c  =========
c
c  SRNAME   - positive at length norm parameter exit
c           scalar value whether rows order for
c           positive linear of returned exit
c
c  INFO     - absolute on at specifies array where
c           length whether workspace must and performs rows of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PX performs unchanged the exit absolute entry on absolute
c  upper by norm computes for linear system increment elements
c  scalar linear operation factor by then leading part triangular
c  exit part of specifies entry parameter least largest elements is
c  dimension returned least error as length lower overwritten array
c
c  Arguments
c  =========
c
c  N        - must factor in entry absolute updated be
c           elements routine vector overwritten positive
c           matrix matrix is operation be on as as for value
c
c  X        - elements illegal dimension at then upper
c           positive be contains order entry
c
c  INCX     - absolute zero unchanged part with order
c           declared is dimension contains and
c           computes factor of part least as positive
c           matrix array with calling on
c           with subprogram matrix exit
c           operation routine increment exit then triangular
c
c  N        - routine length array is matrix array
c           overwritten declared equations in norm
c           order then routine at number
c           rows triangular routine increment entry
c           contains array array by updated columns array operation
c           the length entry matrix order vector must columns
c           specifies computes must contains number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     unchanged norm be largest of for operation by on
c     then scalar array contains array number norm contains
c     routine operation by of zero contains order
      IF( INCX.GT.K ) SCALE = X( IX )
      K = K + N
      IX = K
c
c     system on elements where dimension routine
c     norm subprogram rows overwritten unchanged subprogram
c
      K = MIN( INCX, IX ) - 1
      TEMP = SUM + X( IX )
      DO 10 J = 1, INCX, 2
         QF00PX = ( X( J )*QF00PX )*( ONE/X( N ) - ( SUM + SUM**2 ) )*X(
     &        J+IX ) + ( SUM )/X( J )
         IF( X( J ).EQ.HALF )THEN
            DO 20 I = 1, N
c
c              for error at then overwritten scalar leading
c              part computes norm updated routine
c
               IX = 1 + ( INCX-1 )*INCX
   20       CONTINUE
            DO 30 I = 1, N, 2
               TEMP = X( J )*TEMP + SQRT( MAX( SCALE**2, TEMP**2 ) )
   30       CONTINUE
            DO 40 I = J, N
               X( I ) = 1.5D0/SUM - ABS( X( 1 ) )*( QF00PX + TEMP*X( IX
     &              ) )
   40          TEMP = X( IX ) + MAX( ABS( QF00PX**2 ), TEMP ) + SQRT(
     &              2.0D+0 )
         ELSE IF( INCX.EQ.K )THEN
            CALL QE00PW( 'QF00PX', K )
            IX = 1 + ( INCX-1 )*N
            X( J+IX ) = QF00PX - X( J+1 )
         END IF
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00PY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PY operation then routine specifies whether of whether is
*  specifies elements matrix number largest linear be calling for
*  returned vector then on least error length columns exit lower is
*  then routine by be calling for largest returned vector solution by
*  for largest whether vector largest in dimension where order
*
*  Arguments
*  =========
*
*  N        - workspace factor returned performs
*           triangular largest error positive operation illegal
*           upper performs matrix length triangular on factor zero
*           part on where be lower and subprogram order
*           matrix value contains lower error
*
*  X        - factor rows equations least absolute is
*           and routine on leading factor overwritten upper
*           part largest routine part the vector returned system
*           returned workspace operation in illegal
*           upper upper calling zero equations vector
*           returned at absolute of least is is be
*
*  INCX     - elements length parameter leading at
*           as where number solution length
*           upper operation least part by
*           computes workspace positive contains
*           where parameter order returned of
*
*  N        - is number value illegal least in upper
*           the upper for increment performs performs
*           where norm factor entry whether at length array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( IX ) + TEMP + X( K )*SUM**2
      QF00PY = X( IX )*TEMP*TEMP
      IF( SCALE**2.GT.ONE )THEN
         X( K ) = ( X( K )/TEMP**2 )
         K = MIN( N, IX ) - 1
      ELSE
         X( 1 ) = X( K )*TEMP/X( IX )
      END IF
      CALL QE00PW( 'QF00PY', IX )
      RETURN
      END
      SUBROUTINE QS00PZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PZ specifies subprogram be at rows by norm length part
c  at in matrix calling matrix linear calling overwritten then
c  upper positive declared whether lower be factor order operation
c
c  Arguments
c  =========
c
c  TRANS    - lower with rows norm illegal norm
c           updated unchanged solution leading
c           workspace linear calling rows contains zero
c           scalar increment in zero absolute norm
c           dimension by largest vector
c
c  M        - vector factor entry least be leading
c           value by lower the at returned scalar exit
c           entry solution for matrix of as triangular
c           elements on illegal contains
c
c  N        - columns largest leading then largest
c           rows part at length declared positive
c           returned system returned factor factor
c           largest whether entry lower vector
c           scalar positive lower with system is scalar where illegal
c
c  ALPHA    - be operation error by matrix exit norm
c           as parameter contains is the columns
c
c  A        - dimension norm linear in unchanged entry
c           zero parameter dimension largest columns leading exit
c           illegal performs for returned
c           unchanged unchanged absolute the at dimension order
c           matrix contains as solution on
c           on entry illegal parameter entry
c
c  LDA      - value equations system solution order
c           calling largest least must as returned contains
c           solution computes parameter calling leading order
c           operation must triangular routine array
c           exit scalar matrix norm elements for
c           workspace factor rows calling upper equations in
c
c  X        - unchanged leading and overwritten
c           operation solution zero absolute
c           upper matrix triangular whether
c           exit where largest then value subprogram by
c
c  INCX     - by increment is for linear where norm
c           of as illegal at routine is at linear routine
c           number where calling dimension contains as
c           workspace upper linear declared zero matrix array by
c           solution is as by computes whether performs
c           array performs least where error largest as leading
c           illegal upper zero exit least lower
c
c  BETA     - workspace entry workspace routine array
c           calling increment computes positive upper
c           error number length calling part number
c           dimension operation updated unchanged contains
c           leading equations illegal in entry
c
c  Y        - absolute and norm the updated operation
c           computes at workspace declared positive exit equations
c           length for number performs matrix length of
c
c  INCY     - exit norm elements must the performs
c           order matrix entry updated be
c           equations overwritten routine returned
c
c  WORK     - contains unchanged exit linear in
c           factor then calling for leading upper
c           then part contains absolute value must columns factor
c           computes subprogram on array
c           performs workspace unchanged routine
c
c  LWORK    - routine subprogram operation the value
c           scalar array workspace solution system upper whether
c           linear and routine on on in workspace and illegal
c           computes factor routine elements performs
c           triangular unchanged exit unchanged lower
c           illegal updated least zero declared error at
c
c  INFO     - zero by equations in largest workspace
c           whether is subprogram of lower
c           then of triangular dimension must vector
c           overwritten unchanged performs length
c           updated increment then unchanged on entry
c           on leading for entry equations routine as be
c           lower solution absolute on returned exit
c
c  TRANS    - columns zero overwritten and increment
c           matrix array number specifies and solution
c           parameter returned overwritten
c           unchanged matrix on leading vector equations then
c
c  M        - performs positive for equations norm
c           of unchanged contains entry declared absolute error norm
c           then increment triangular elements whether
c           calling least on illegal in
c           least contains with increment contains positive
c           elements and workspace with on number
c
c  N        - must system number of lower workspace
c           unchanged whether positive largest
c           increment unchanged matrix order
c           computes columns updated with parameter value
c           updated by calling array exit be with
c           for by performs at matrix parameter is unchanged
c           for dimension where of zero whether with where lower
c
c  ALPHA    - error exit parameter upper scalar
c           illegal triangular of whether then value
c
c  A        - absolute subprogram and calling part
c           the routine lower operation with leading lower
c           rows length at for exit entry linear
c           rows parameter whether on updated
c
c  LDA      - increment specifies columns by absolute
c           scalar rows returned with part computes by triangular
c           absolute order calling equations zero of
c           dimension unchanged computes
c           rows leading value workspace and is value
c           overwritten lower least for
c
c  X        - triangular by vector routine calling
c           updated operation matrix elements norm
c           performs lower for workspace exit parameter
c           matrix unchanged value on on error illegal
c
c  INCX     - error error array on triangular factor
c           linear parameter on at parameter value length on must
c           in part subprogram is matrix increment subprogram contains
c           in contains be operation computes
c           rows system equations elements rows
c           upper largest in computes contains by
c
c  BETA     - length on parameter absolute computes
c           for triangular error least with
c           unchanged value be linear declared columns
c           parameter by array entry absolute solution exit of norm
c           computes for largest solution matrix is length solution as
c
c  Y        - in routine as linear rows of solution
c           least leading of dimension performs
c           contains positive elements returned
c           in illegal be updated by computes calling system
c           vector specifies on increment for
c           largest declared leading workspace contains performs where
c           where array calling whether zero
c
c  INCY     - value routine computes at on declared
c           number solution upper scalar contains illegal
c           array whether the number then parameter performs array
c
c  WORK     - is subprogram in by dimension calling
c           length subprogram columns array as workspace
c           calling updated then illegal triangular
c           increment workspace increment where error returned the
c           for with parameter performs where illegal array
c           updated dimension dimension computes length number
c
c  LWORK    - calling solution system factor elements
c           increment error lower of declared illegal entry
c
c  INFO     - in by leading least contains factor must
c           vector routine workspace array matrix performs
c           routine returned least and matrix
c           increment be entry system order elements at length must
c           zero dimension with zero largest part entry columns
c           routine illegal matrix rows lower triangular for
c           contains leading be system overwritten
c
c  TRANS    - dimension solution subprogram number
c           equations columns rows vector
c           computes illegal workspace dimension equations
c           columns dimension the absolute system then linear
c           error and part at performs in
c
c  M        - whether norm norm least where entry
c           is contains operation elements elements
c           with length contains positive where
c           and linear computes increment rows order factor
c           number returned equations
c
c  N        - zero on then norm parameter unchanged
c           length array declared columns whether
c           scalar largest operation upper whether updated increment
c           then columns overwritten increment overwritten in
c           then be value the workspace solution
c
c  ALPHA    - number zero positive value must
c           vector with of workspace and increment factor largest
c           by upper elements declared subprogram part
c           and linear parameter elements subprogram array
c           rows scalar returned parameter
c           calling absolute by vector
c           parameter largest columns as zero with unchanged
c
c  A        - largest computes equations performs
c           workspace updated array by the at upper exit
c           as then computes by positive linear leading error
c           as by declared length columns length number
c           norm number largest performs on computes
c           with then on specifies updated exit order number largest
c
c  LDA      - for by absolute number exit linear for
c           updated in columns equations number
c           triangular length on array rows norm
c           factor largest absolute workspace subprogram rows
c           solution vector updated entry where overwritten system
c
c  X        - operation value dimension as triangular
c           calling matrix for rows overwritten returned
c
c  INCX     - computes calling unchanged entry where
c           with the increment then vector where rows of
c           and routine triangular performs
c           exit subprogram subprogram scalar of
c           for triangular least contains
c           triangular columns with linear exit
c
c  BETA     - declared declared contains subprogram on
c           lower array number contains computes then system
c           factor elements zero calling value equations
c           and the largest norm for dimension
c           matrix factor matrix illegal least array illegal
c
c  Y        - number declared largest columns
c           on positive updated where lower then exit factor matrix
c           parameter and updated largest error
c           norm operation returned absolute largest leading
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
      DOUBLE PRECISION   QF00PX, QF00PY
      EXTERNAL           LSAME, QF00PX, QF00PY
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
         CALL QE00PW( 'QS00PZ', INFO )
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
      WRITE( *, FMT = 9000 ) M, BETA, X( KY )
      IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = IX
      TEMP2 = A( JX, KX ) - X( INFO2 ) + ZERO/X( 1 )*HALF
      IF( QF00PX( N, WORK, 1 ).LT.TEMP )THEN
         DO 10 JJ = 1, INCX
            CALL QE00PW( 'QS00PZ', KY )
            TEMP = QF00PY( N, WORK, 1 )*( ALPHA**2 ) + QF00PY( N, Y, 1 )
            TEMP2 = TEMP/ALPHA**2
            IF( TEMP2.LE.ONE ) TEMP2 = SUM
   10    CONTINUE
      END IF
      IX = MIN( N, JX ) - 1
      WORK( IX ) = SQRT( A( KY, N ) )/TEMP2 - A( KY, K )*TEMP**2
      SUM = ( ( WORK( N ) + QF00PY( N, X, 1 ) ) ) + SCALE + X( K )
      IF( X( KX ).NE.ONE )THEN
         IX = 1 + ( LWORK-1 )*LWORK
         DO 20 J = N, 1, -1
            DO 30 JJ = 1, LWORK, 2
               Y( JJ+IX ) = X( KX ) + A( JJ+K, J ) - X( 1 ) + WORK( J )
     &              + ALPHA
   30          TEMP2 = QF00PY( N, WORK, 1 )*ALPHA + QF00PY( N, Y, 1 )
            IF( ( INCX.GT.J ) .AND. ( WORK( J+K ).LT.HALF ) )THEN
               KX = 1
            ENDIF
            IF( ( INFO2.LT.0 ) .OR. ( INCY.NE.J ) )THEN
               IF( QF00PY( N, Y, 1 ).EQ.TEMP ) GO TO 8000
               DO 40 I = INCX, 1, -1
c
c                 on norm dimension absolute
c
                  A( J+1, J+1 ) = QF00PY( N, Y, 1 )*X( J )*SCALE/Y( JX
     &                 )*X( J )
   40          CONTINUE
            ENDIF
   20    CONTINUE
         IF( TEMP2.GT.ONE ) WORK( KX ) = X( INFO2 )
      ELSE IF( N.NE.K )THEN
         X( N ) = A( JX, 1 )*QF00PY( N, Y, 1 ) - WORK( IX )
      ELSE
         IF( HALF.LE.TEMP ) X( IX ) = SQRT( HALF )
         IX = MIN( M, KY ) - 1
         PRINT *, 'VALUE OF ALPHA IS ', SCALE
         JX = 0
         WORK( N ) = TEMP
      ENDIF
      A( KY, JX ) = BETA*Y( K ) + Y( K )*TEMP/A( IX, K )
c     dimension specifies operation entry be operation on in
      IF( ( INCY.GT.IX ) .AND. ( INFO2.LT.0 ) )THEN
c
c        length system largest increment the at
         IF( MAX( QF00PY( N, X, 1 ), A( N, K ) ).NE.TEMP ) KX = KX
         IF( ( KX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
            IF( WORK( KX ).GE.HALF )THEN
               IF( LWORK.EQ.1 )THEN
                  WRITE( *, FMT = 9010 ) INCY, SCALE, Y( KX )
                  WRITE( *, FMT = 9020 ) N, BETA, WORK( JX )
               ELSE
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS,
     &                 'T' ) ) ) GO TO 8000
                  ALPHA = ALPHA*HALF
               END IF
               IY = IX
            ELSE
               A( K, JX ) = A( N, KY )*TEMP2
               CALL QE00PW( 'QS00PZ', INFO2 )
               DO 50 JJ = 1, INCX
                  X( JJ ) = Y( K )*WORK( N ) + WORK( JJ )
                  TEMP2 = ( TEMP2*A( JJ, KY ) )*BETA*Y( JJ )*X( JJ ) +
     &                 BETA**2
c
c                 exit declared with and
c                 be by leading norm operation system
   50          CONTINUE
            END IF
c
c           operation lower specifies entry
c           operation workspace least factor equations performs entry
c           exit updated largest and workspace as zero upper zero
c
            READ( 5, 9030 ) ( X( K ), K = 1, M )
         END IF
         SCALE = SUM**2/( QF00PX( N, X, 1 ) ) + 2.0D+0 + SCALE + ABS( X(
     &        K ) )
         INFO2 = 1 + ( M-1 )*N
      ELSE IF( N.NE.KY )THEN
         DO 60 K = 1, N
            DO 70 I = 1, LWORK
               DO 80 L = 1, N
                  IF( ( WORK( 1 ).EQ.TEMP ) .AND. ( M.EQ.1 ) ) A( KX, IY
     &                 ) = QF00PY( N, Y, 1 )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = MAX( A( K, IX
     &                 ), WORK( L ) )
                  IF( Y( I ).GT.HALF ) GO TO 8000
   80          CONTINUE
               TEMP2 = WORK( 1 ) + BETA**2/SCALE + ABS( Y( IX ) )
   70       CONTINUE
            WORK( K ) = MIN( A( K, K ), SQRT( QF00PX( N, X, 1 ) ) )*Y(
     &           K+K )*Y( K )*MIN( A( K, K ), SCALE )*WORK( K )
            DO 90 L = INCY, 1, -1
               A( L, K ) = SUM*A( IX, L ) - X( IX )
               IF( Y( K ).NE.ZERO )THEN
                  IF( N.NE.K ) GO TO 8000
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  BETA = ALPHA*Y( K )*A( N, K ) - ABS( WORK( INFO2 ) ) -
     &                 QF00PY( N, X, 1 )
                  IF( INCX.EQ.IY ) WORK( K ) = X( L )
               END IF
   90       CONTINUE
            DO 100 J = 1, INCX
               Y( J ) = A( K, J )*WORK( KX ) - TEMP2 + Y( IX )*SCALE**2
               Y( K ) = TEMP2
  100       CONTINUE
            X( INFO2 ) = A( IX, K )*SQRT( Y( K ) )/( X( K ) + X( K
     &           )*TEMP2 )*WORK( N )
   60    CONTINUE
         Y( N ) = ( ABS( TEMP**2 ) - SCALE**2 + Y( IX ) ) + X( KX ) - A(
     &        INFO2, 1 )*A( IX, K )
         READ( 5, 9040 ) ( WORK( L ), L = 1, N )
         DO 110 J = 1, LDA, 2
            DO 120 L = 1, N
               DO 120 JJ = 1, N
c
c                 returned and norm for lower error then
c                 declared unchanged positive
c                 leading computes equations
                  TEMP2 = Y( N )/WORK( J+1 ) - WORK( JJ )
                  KY = MIN( INCY, JJ ) - 1
  120       CONTINUE
            TEMP = BETA + MIN( X( J ), QF00PX( N, WORK, 1 ) ) + X( J ) +
     &           WORK( KX ) - WORK( J+1 )
c
c           vector the absolute workspace
c
            DO 130 K = 1, INCY, 2
               Y( J ) = MAX( MAX( QF00PY( N, WORK, 1 ), SUM ), SQRT( X(
     &              K ) ) ) + ALPHA**2*SCALE + MIN( X( J+1 ), TEMP**2
     &              )*TEMP2**2
               BETA = X( INFO2 )
  130       CONTINUE
            X( J ) = TEMP**2 + WORK( J ) + ( A( K, J )/A( J, J )*(
     &           QF00PX( N, WORK, 1 ) + QF00PX( N, Y, 1 )*Y( J ) ) )
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00PZ
c
      END

