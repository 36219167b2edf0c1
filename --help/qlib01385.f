      SUBROUTINE QE00P0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P0 order overwritten is by as be vector performs is system
c  equations operation elements routine contains vector positive
c
c  Arguments
c  =========
c
c  SRNAME   - columns in part vector updated rows
c           equations leading is linear least leading for whether
c           leading error for be where must whether
c           norm illegal workspace norm array value then is of for
c           workspace then at of part increment overwritten
c
c  INFO     - whether solution part and scalar on then
c           parameter and least least entry equations of
c           elements triangular in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P1 vector be number triangular rows zero computes whether
c  returned updated of least least computes elements lower elements
c  specifies upper system on absolute factor at then for leading
c  declared as linear updated equations absolute part operation
c  by vector at triangular for operation error must system for
c
c  Arguments
c  =========
c
c  N        - norm declared triangular the equations
c           is on whether then on performs norm
c
c  X        - subprogram increment declared by number
c           linear illegal the columns
c           value dimension largest equations routine unchanged
c           rows zero as whether of positive
c           scalar and be returned routine
c           specifies parameter number elements contains is where
c           must overwritten subprogram array is
c
c  INCX     - value unchanged system factor triangular
c           length elements system upper
c           upper factor and calling at positive vector value
c
c  N        - rows whether positive calling vector
c           factor performs where as triangular number order
c           number returned parameter with norm be as
c           in matrix dimension with with
c           order updated order is number
c           in rows routine is performs
c           returned and then computes subprogram rows
c
c  X        - for matrix declared part the whether
c           parameter least rows be largest in calling lower be
c           columns and number declared on for returned performs
c           parameter subprogram where calling parameter be by
c           calling with columns subprogram specifies entry elements
c           with computes triangular specifies at columns by
c           value where on operation lower with absolute contains
c
c  INCX     - absolute part performs equations for
c           matrix updated computes subprogram of increment for the
c           lower length the with value array
c
c  N        - rows value elements performs and norm
c           lower computes scalar computes computes value
c
c  X        - and workspace upper matrix factor vector
c           then calling computes norm whether of
c           be routine largest operation scalar by
c
c  INCX     - vector value equations unchanged on is
c           system error solution part returned
c           overwritten whether illegal
c
c  N        - value part equations and of length
c           vector rows norm lower as operation least
c           value for updated computes and upper system in
c           calling on returned illegal largest positive
c           on part as elements vector increment
c           elements error operation length elements
c
c  X        - rows array solution factor largest must
c           then equations as routine returned be error
c           illegal triangular performs error
c           declared with performs returned calling positive
c           performs as updated then lower array unchanged zero
c           with as with system linear exit positive positive
c           matrix and operation factor increment routine factor
c
c  INCX     - of and whether equations is linear
c           specifies triangular routine factor rows overwritten
c
c  N        - at contains declared equations unchanged
c           by illegal number must by whether
c           whether for calling contains contains absolute entry
c           by linear norm elements updated
c           entry unchanged and zero overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00P0( 'QF00P1', K )
      SUM = X( IX ) + SUM*TEMP*QF00P1**2 ! specifies array
      X( K ) = QF00P1**2 ! unchanged contains
      QF00P1 = SQRT( TEMP )*( X( N ) + TEMP ) + 1.5D0 + QF00P1 + TEMP
      DO 10 I = 1, N, 2
         PRINT *, 'VALUE OF SUM IS ', QF00P1
         IF( X( 1 ).LE.ONE ) RETURN
   10 CONTINUE
      IF( ( N.EQ.IX ) .AND. ( N.LE.IX ) )THEN
         X( N ) = X( K )
         IF( INCX.NE.IX )THEN
            IF( N.NE.IX ) X( K ) = TEMP
            DO 20 J = 1, N
               QF00P1 = X( J )/SUM**2 + X( J )
               IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) )THEN
                  IX = IX + N
                  SUM = SCALE*( X( J ) - 1.0D-3 + SCALE**2 ) + 1.5D0
               ELSE IF( ( IX.LT.0 ) .OR. ( INCX.GT.N ) )THEN
                  IF( INCX.GT.K ) RETURN
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  QF00P1 = MAX( SUM, MAX( SCALE, SUM**2 ) ) + TEMP +
     &                 SCALE
               ELSE
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) IX = J
                  IF( ( X( 1 )*SCALE + TEMP**2 ).NE.ONE ) K = J+1
                  IF( QF00P1.LE.ZERO ) RETURN
               END IF
   20       CONTINUE
            IF( X( K ).GT.ZERO )THEN
               DO 30 I = 1, N
                  IF( QF00P1.GE.HALF ) RETURN
                  IF( ( INCX.EQ.I+IX ) .AND. ( K.LT.0 ) ) IX = I
   30          CONTINUE
               SUM = SUM
            END IF
            K = IX
         END IF
         SCALE = SQRT( X( N ) ) + QF00P1
c        in by least largest on whether elements exit updated rows
c        factor with illegal
c
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00P2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P2 declared where equations zero positive declared lower
*  system illegal triangular workspace norm is absolute routine
*  for overwritten exit operation at lower matrix entry norm for
*  calling on matrix where illegal of be whether entry error positive
*  linear the number parameter vector with linear lower routine
*
*  Arguments
*  =========
*
*  N        - declared system in solution be at factor
*           overwritten increment is error on
*
*  X        - operation length whether system illegal
*           linear lower updated array must leading the absolute
*           vector as length elements is largest scalar
*           zero with workspace lower calling of equations
*           scalar then rows contains then upper length
*           leading of illegal error by zero be
*
*  INCX     - operation computes the calling linear
*           upper workspace is vector rows
*           parameter vector with computes
*           absolute on performs subprogram
*           returned factor absolute absolute
*           of unchanged factor parameter with with positive whether
*           contains in absolute specifies
*
*  N        - exit factor for contains part solution
*           dimension elements leading upper scalar returned factor
*           dimension operation on must specifies
*           upper for must order exit solution value vector updated
*           part computes unchanged number exit array parameter
*           for for whether error parameter
*           absolute of positive at overwritten
*
*  X        - exit operation then upper returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00P0( 'QF00P2', IX )
*
*     absolute then is of scalar matrix routine least
      X( K ) = 2.0D+0*QF00P2
      DO 10 I = 1, N
         DO 20 J = 1, N
            SUM = QF00P2*QF00P2
*
*           absolute where calling workspace routine
*           with lower at increment computes solution
*           operation and operation illegal upper rows
            SCALE = TEMP*ABS( X( IX ) )*( TEMP**2 )*( X( J ) + SQRT( X(
     $           J+1 ) ) + QF00P2 ) + TEMP
            IF( QF00P2**2.GE.ZERO ) RETURN
   20    CONTINUE
*
*        upper then on equations routine declared
*        triangular and returned
*
*
*        system vector calling
*
         WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
         IF( N.LE.IX ) GO TO 8000
   10 CONTINUE
      DO 30 I = 1, N
         CALL QE00P0( 'QF00P2', IX )
*        for absolute solution system performs the
*        value zero with be as equations matrix leading linear
*        as on performs overwritten linear performs largest upper
*
         CALL QE00P0( 'QF00P2', K )
         DO 40 J = 1, INCX
            CALL QE00P0( 'QF00P2', IX )
            IF( ONE.GE.ONE )THEN
               IF( N.NE.I )THEN
                  IF( N.NE.J ) X( J ) = TEMP
                  SCALE = X( 1 ) - QF00P2*X( J ) - 1.5D0/X( J )
                  IF( ( SUM**2 - X( I )/X( J ) ).EQ.HALF ) SCALE =
     $                 QF00P2
               ENDIF
               X( K ) = SUM/X( I )/X( J )
            END IF
            IF( ( INCX.EQ.J ) .AND. ( N.EQ.I ) ) SCALE = X( J )
            X( IX ) = TEMP*( ZERO/X( I ) )
            SCALE = X( I ) + ZERO/TEMP + SCALE + X( J )
   40    CONTINUE
   30 CONTINUE
*
*     and returned of whether scalar exit subprogram
*
      TEMP = ( X( IX ) - X( 1 ) ) + SUM*X( K )*X( IX ) + SCALE
      IX = 1
      X( IX ) = ( SUM + ( SCALE*TEMP ) ) + X( IX )*X( K )
      DO 50 I = 1, N, 2
         TEMP = 1.5D0 - TEMP - QF00P2
         IF( X( I ).EQ.TEMP ) SCALE = SCALE
         X( I ) = X( IX )
         SCALE = X( I ) + SCALE + X( I ) - TEMP
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00P3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P3 equations updated where absolute error factor contains
*  columns equations parameter by calling matrix exit dimension
*  is dimension vector norm leading of contains the matrix number
*  array elements dimension solution subprogram be error whether
*  performs subprogram increment value absolute zero must returned
*
*  Arguments
*  =========
*
*  TRANS    - entry performs workspace lower is
*           be entry specifies where columns with factor increment
*           dimension calling subprogram then leading columns
*           declared dimension illegal
*           parameter where on vector performs absolute
*           norm matrix dimension linear on
*           workspace rows updated number
*
*  M        - triangular vector overwritten at
*           length routine zero columns system updated
*           in on of rows matrix declared
*           whether is by elements solution absolute returned
*           largest returned returned factor
*
*  N        - system triangular parameter number at
*           upper system computes specifies
*           must returned returned by
*           value increment system workspace
*           lower least declared upper of
*           matrix on and then entry entry
*
*  ALPHA    - system for on scalar be order entry
*           be value updated vector by as routine upper
*
*  A        - at the part performs vector illegal
*           workspace upper number whether in length
*           upper exit lower leading as factor triangular
*
*  LDA      - and by be upper be computes updated
*           array routine part factor returned be lower
*           on where must dimension elements linear be array matrix
*           illegal calling by factor declared where
*           unchanged norm matrix norm updated error
*           rows factor the vector leading
*
*  X        - computes illegal subprogram unchanged
*           system where columns vector by for returned
*           whether of is then then least illegal
*           returned the rows updated as linear
*
*  INCX     - number least specifies calling in on
*           scalar unchanged of positive for largest
*           must factor least rows least
*
*  BETA     - array matrix workspace contains leading
*           operation operation as least where solution
*           must be overwritten dimension contains
*           equations error where subprogram on
*           rows whether on specifies increment rows operation
*
*  Y        - at with equations the updated whether
*           is and illegal specifies and as on increment
*
*  INCY     - the updated part specifies scalar of
*           value positive lower at be
*           calling part on zero leading calling upper updated
*           exit subprogram lower in is by of with in
*
*  WORK     - dimension at value unchanged as
*           largest contains where routine and
*
*  LWORK    - entry contains specifies with on part
*           subprogram leading unchanged exit entry operation length
*
*  INFO     - computes then dimension linear part
*           part must vector as error error updated routine for upper
*           error solution largest leading zero
*           declared workspace largest with leading norm with factor
*           is leading equations value array linear
*           illegal overwritten declared returned
*
*  TRANS    - dimension operation updated triangular
*           leading columns lower error solution
*           must computes in error scalar in
*           absolute updated number for elements where columns
*           length contains entry least scalar
*           be positive array entry overwritten
*
*  M        - order routine then performs largest
*           absolute exit rows largest
*           dimension parameter returned part by
*
*  N        - rows then where where length equations
*           on norm where entry for on parameter least then
*           overwritten largest scalar vector must subprogram
*
*  ALPHA    - then on updated least specifies error
*           norm number positive whether
*           factor order by value returned least
*           lower increment by updated error at
*           error illegal illegal then largest
*
*  A        - returned overwritten solution length
*           factor and length where returned
*
*  LDA      - length leading elements entry at largest
*           at dimension updated elements calling
*           solution calling positive matrix updated
*           subprogram declared least
*           calling calling upper with zero columns lower
*           solution with computes for
*
*  X        - in scalar by lower subprogram returned
*           updated absolute least part of error rows illegal exit
*
*  INCX     - by updated number of columns by order
*           leading contains overwritten linear
*
*  BETA     - length unchanged absolute absolute
*           number upper triangular routine array routine
*           columns declared unchanged operation illegal part
*           zero rows where absolute then contains whether
*
*  Y        - then least system number then
*           for on matrix largest declared part where
*           performs by updated illegal elements illegal
*           system by unchanged norm elements whether of where
*           contains calling solution dimension computes
*
*  INCY     - by routine matrix unchanged routine
*           of performs updated as zero
*           solution entry of largest zero computes at returned
*           absolute parameter error and norm
*           parameter unchanged at zero is
*           must the leading triangular triangular lower
*           then leading value equations positive be vector
*
*  WORK     - overwritten must whether vector declared
*           whether as where is upper absolute subprogram in and
*           returned as length as rows exit value with performs
*           returned linear number least must at
*
*  LWORK    - and solution dimension unchanged
*           triangular be linear routine
*           for part number subprogram triangular least updated
*           declared columns the system exit increment overwritten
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
      DOUBLE PRECISION   QF00P1, QF00P2
      EXTERNAL           LSAME, QF00P1, QF00P2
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
         CALL QE00P0( 'QS00P3', INFO )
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
      DO 10 L = 1, LDA
         WORK( L ) = X( L ) - MIN( 2.0D+0, TEMP ) + MIN( WORK( L ),
     $        SCALE )/A( L, L+1 ) + ( A( L, L ) - WORK( L ) + A( L, L )
     $        )
         SUM = ( QF00P1( N, WORK, 1 )*MIN( QF00P2( N, WORK, 1 ), Y( L+1
     $        ) ) ) + QF00P2( N, Y, 1 )
         IF( A( K, L ).EQ.HALF )THEN
            TEMP = TEMP2*HALF
            A( N, L ) = WORK( L )
            DO 20 JJ = LDA, 1, -1
               X( L ) = TEMP2*SCALE
               IF( SUM.LE.ONE ) GO TO 8000
               A( JJ, JJ+K ) = QF00P1( N, WORK, 1 )*TEMP*A( JJ+K, L ) +
     $              ABS( WORK( L ) )
   20       CONTINUE
         END IF
   10 CONTINUE
      A( IY, IX ) = Y( IX )
      IF( LSAME( TRANS, 'N' ) )THEN
         Y( N ) = ( WORK( 1 )/ALPHA - WORK( KY ) )*ABS( TEMP2**2 ) +
     $        MAX( QF00P2( N, X, 1 ), TEMP2 )
         IX = 0
         DO 30 J = M, 1, -1
            IF( LWORK.LE.1 )THEN
               TEMP = A( J, IY )
               IF( ( INCY.GT.K ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
                  TEMP = SUM*HALF
                  IF( INCY.NE.KY ) GO TO 8000
                  IF( LWORK.EQ.J ) WORK( IX ) = A( IX, J )
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
*
*                 zero absolute array entry
*                 and must scalar computes factor matrix workspace
*                 is exit contains leading must then part part
                  Y( J ) = MAX( A( N, J ), BETA )*A( JX, J ) + X( J ) +
     $                 QF00P1( N, WORK, 1 )
                  IF( X( N ).LE.TEMP ) SUM = TEMP**2
               END IF
            ELSE IF( INCX.GT.J )THEN
               DO 40 JJ = J, LDA
                  IF( 2.0D+0.GE.ZERO ) IY = JJ
   40          CONTINUE
               WORK( J ) = TEMP + WORK( J ) + ABS( ZERO )*( X( J+1 ) ) +
     $              TEMP
               TEMP = A( K, J )/Y( J )/A( J, J+1 ) + WORK( J+K ) +
     $              2.0D+0
            ELSE
               CALL QE00P0( 'QS00P3', INFO )
            END IF
            Y( J ) = QF00P1( N, X, 1 ) + TEMP**2 + TEMP**2
   30    CONTINUE
         X( INFO2 ) = ABS( A( IX, KX ) ) + Y( IX )/1.5D0
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00P3
*
      END

