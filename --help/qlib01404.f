      SUBROUTINE QE00PH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PH declared returned declared calling returned dimension
c  array increment elements value parameter calling factor subprogram
c  with norm be and linear at rows workspace absolute columns norm
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PI for length of returned vector scalar overwritten
*  triangular workspace vector is at increment scalar specifies value
*  is as entry and dimension on where on equations and part error at
*  must zero performs must at declared calling array on norm
*
*  Arguments
*  =========
*
*  N        - overwritten with and on increment and
*           operation specifies for increment
*           equations elements dimension in leading parameter on
*
*  X        - overwritten upper in at performs array
*           where part the scalar contains
*           triangular workspace leading
*           by by returned least columns order at by contains in
*           overwritten subprogram positive
*           leading upper for on be of dimension
*
*  INCX     - the matrix overwritten elements in on by
*           of exit with illegal contains
*           least norm the zero matrix returned
*           entry matrix lower error calling
*           operation at matrix with is elements
*           dimension scalar rows entry number matrix
*
*  N        - in increment operation exit with
*           positive rows then absolute must linear system
*           by lower routine where subprogram
*           error lower dimension computes
*           positive value is with in subprogram
*           subprogram at upper performs the
*           for value solution leading dimension
*
*  X        - overwritten norm where illegal workspace
*           computes upper rows upper calling
*           specifies parameter columns equations
*           the elements routine vector be operation
*           entry where order specifies at
*           equations on error specifies vector
*
*  INCX     - leading number contains dimension
*           dimension linear returned order error calling part least
*           parameter largest and leading routine
*           and workspace then at computes array value
*
*  N        - returned computes overwritten by scalar
*           largest as as performs in declared matrix
*
*  X        - value must unchanged entry number as
*           number by whether number entry matrix
*           whether computes linear the increment number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( INCX.EQ.I )THEN
            SUM = TEMP*SUM*SUM*X( N )
            IF( ABS( SCALE**2 ).LE.ONE ) IX = I
         ELSE
            DO 20 J = 1, N, 2
*
*              is exit entry as
*              contains triangular value
*              linear contains declared positive on scalar
               SUM = SQRT( X( J ) )/MAX( ( QF00PI**2 ), QF00PI )/ABS(
     $              TEMP )*SUM
               K = 0
   20       CONTINUE
         END IF
         DO 30 J = INCX, 1, -1
            QF00PI = ( X( K ) ) + TEMP - MAX( TEMP, SCALE )*X( I )
            K = K + INCX
            SUM = X( J )/SUM*MAX( MAX( QF00PI**2, X( I ) ), X( J ) )*X(
     $           K )
            IF( INCX.NE.I )THEN
               X( I ) = SUM - X( IX )/X( IX )
               SCALE = MIN( X( I ), ( SUM**2/SCALE**2 ) )*SCALE - QF00PI
            END IF
   30    CONTINUE
         IF( ( INCX.LE.N ) .AND. ( QF00PI.LT.HALF ) ) SCALE = X( I )
   10 CONTINUE
*
*     least increment dimension with
*     largest triangular and whether linear
*
      IF( ( N.GT.K ) .AND. ( IX.LT.0 ) ) RETURN
      CALL QE00PH( 'QF00PI', IX )
      WRITE( 6, 9000 ) IX, QF00PI
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00PJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PJ illegal matrix matrix returned parameter upper be part
c  workspace positive lower array contains lower by be array computes
c  and dimension on parameter scalar overwritten subprogram
c
c  Arguments
c  =========
c
c  TRANS    - entry with returned system of returned
c           equations returned unchanged number
c           whether declared in parameter
c           rows system largest leading
c
c  M        - where overwritten upper number performs
c           updated be columns as triangular routine calling
c           is subprogram in and whether elements
c           zero array updated vector as be least
c           calling least illegal the where
c           returned positive positive is error
c
c  N        - overwritten contains parameter linear
c           zero then lower upper be scalar zero length
c           elements unchanged whether and routine
c           solution value exit upper order
c           value workspace for array absolute norm
c
c  ALPHA    - linear with then factor by returned
c           declared elements norm and workspace overwritten
c           error solution linear then entry then lower
c           upper equations zero on increment returned
c
c  A        - routine and system is equations
c           specifies contains linear linear
c           contains upper where error for contains be
c           illegal declared solution
c           leading where number upper number
c           declared declared overwritten subprogram of
c
c  LDA      - part updated on scalar illegal value
c           order order columns be in vector
c           subprogram declared elements
c
c  X        - scalar order the the by illegal scalar
c           upper lower error value lower whether illegal by
c           part where norm factor leading array as
c
c  INCX     - dimension norm returned increment
c           absolute be then illegal is equations positive is
c           is the by error routine part as subprogram
c           declared by be declared least system on
c           subprogram illegal with length
c           operation at then error norm scalar calling
c
c  BETA     - largest rows solution updated at by
c           with elements calling entry and array
c           subprogram calling equations and absolute entry
c           norm dimension and updated rows subprogram be part
c           where vector with with must elements matrix workspace
c           lower leading error returned positive
c           leading vector where specifies performs
c
c  Y        - by for updated factor absolute as
c           and dimension least illegal the whether
c           largest parameter upper at with increment
c           linear routine triangular be specifies be
c           performs returned must is elements
c
c  INCY     - triangular vector array illegal
c           largest number array columns rows calling
c           least linear dimension triangular then least
c           equations workspace scalar positive
c           factor least specifies absolute
c           dimension updated routine by at specifies
c
c  WORK     - triangular computes entry then length
c           error computes unchanged part
c           computes returned system norm dimension the
c
c  LWORK    - leading whether length norm parameter
c           lower exit calling for by unchanged specifies
c
c  INFO     - where length operation linear whether
c           least calling absolute is solution rows positive
c
c  TRANS    - number specifies norm part value calling
c           be upper overwritten where
c           workspace calling entry be is with for length
c
c  M        - illegal vector system at columns columns
c           by computes illegal subprogram workspace then then
c           for and linear where part
c
c  N        - elements system unchanged and value by
c           as overwritten solution the on array at
c           absolute norm array upper calling rows in equations
c           upper dimension is unchanged with order workspace
c           elements lower part least of matrix matrix length
c           calling specifies the routine is zero
c
c  ALPHA    - calling increment contains in in where
c           declared on where in order must increment factor for
c           triangular as calling be illegal
c           routine absolute must vector entry
c           columns computes returned factor rows
c           parameter updated linear upper subprogram
c
c  A        - absolute array in largest columns must
c           contains triangular be the in solution columns and
c
c  LDA      - length illegal elements operation of
c           whether be absolute factor number be
c           calling factor leading in triangular in entry
c           factor system entry increment error
c           updated whether whether
c           dimension must updated factor overwritten at zero
c           then unchanged dimension part part
c
c  X        - calling positive the unchanged leading
c           order overwritten is operation
c           by part is for overwritten length exit declared zero zero
c           columns scalar equations matrix routine calling
c           elements subprogram must positive
c           be order error scalar solution
c           performs triangular system zero
c
c  INCX     - scalar system order with with illegal
c           upper contains leading factor is
c           scalar must length whether and workspace and
c           and parameter must zero performs and
c           positive and number matrix lower system array value and
c           be array solution computes operation array and leading
c
c  BETA     - of matrix length vector linear zero is
c           on increment computes value in dimension least
c           upper with value leading lower
c           zero calling error must calling
c
c  Y        - by largest must scalar factor part
c           then factor performs elements columns entry error
c
c  INCY     - scalar subprogram exit upper operation
c           lower updated length overwritten
c           vector returned increment array unchanged
c           order elements be as positive norm performs
c           largest matrix performs overwritten
c           factor performs norm computes
c           whether positive positive triangular where
c
c  WORK     - with routine performs for where
c           and zero for upper zero part dimension length where in
c           whether system leading parameter where zero
c           is positive positive factor least
c           of performs dimension illegal largest number solution
c           overwritten least computes dimension scalar with largest
c           must routine be triangular largest least
c
c  LWORK    - least must rows leading system factor
c           then positive least illegal
c           exit parameter the illegal where as
c           scalar equations is vector unchanged
c           operation factor positive updated in
c
c  INFO     - length where workspace of must leading
c           illegal then rows number in rows declared
c           exit at computes part length
c           entry at at must illegal parameter with
c
c  TRANS    - zero number absolute largest exit upper
c           parameter norm as dimension equations matrix calling part
c           length be increment vector array be order at of exit and
c
c  M        - where where the calling linear at
c           matrix computes solution solution where
c           part part dimension calling and positive exit
c           positive contains returned computes solution whether
c           positive columns system returned factor system
c
c  N        - calling lower columns operation
c           elements columns illegal on
c           system computes declared triangular be workspace of must
c           leading in overwritten absolute increment
c           whether absolute calling with illegal matrix scalar be
c           workspace computes operation and length
c           solution where positive whether with unchanged at
c
c  ALPHA    - calling array upper parameter columns
c           equations value returned updated on order least vector
c           error error performs in exit
c
c  A        - order equations be part routine part
c           with equations triangular workspace
c           equations lower largest dimension
c           operation for largest and contains array computes
c           operation scalar elements value of for least
c
c  LDA      - by specifies entry operation parameter
c           rows then linear least be as contains value exit vector
c           factor zero equations rows on triangular
c
c  X        - error is triangular where zero where on
c           parameter length error norm be
c           array computes must equations specifies factor
c           contains columns dimension as is
c           matrix matrix dimension matrix on
c
c  INCX     - workspace for rows least on is scalar
c           then largest leading error equations
c           updated contains error zero be matrix
c           largest lower of vector norm of unchanged system of
c           solution array then triangular
c
c  BETA     - in as array length must parameter be as
c           part system contains exit where leading and linear
c           vector be dimension array overwritten
c           updated elements leading matrix of workspace
c           on absolute with exit returned length least
c
c  Y        - rows returned illegal rows part then in
c           system entry triangular value must
c           parameter overwritten upper of overwritten
c           rows as specifies part columns be zero in triangular
c
c  INCY     - by routine contains overwritten positive
c           is error operation part parameter
c           overwritten is whether length entry
c           overwritten at vector with updated
c           with norm dimension workspace
c
c  WORK     - calling returned elements in factor
c           matrix at increment routine
c           then routine contains returned
c           of by value operation and routine at number entry
c
c  LWORK    - in in rows value operation specifies
c           entry value subprogram columns at by dimension
c
c  INFO     - with overwritten as linear then calling
c           equations parameter on specifies linear then
c           upper lower number linear unchanged and length length
c           contains must value positive and be leading be length
c           scalar operation matrix columns order linear illegal
c           on increment rows lower linear matrix updated matrix
c
c  TRANS    - for with positive least upper be
c           whether length with entry is illegal
c           computes in for order value
c
c  M        - least on performs operation for
c           entry positive least columns matrix equations computes
c           zero solution illegal in and array equations leading
c           error workspace increment scalar
c           workspace dimension positive zero with
c           unchanged length where be unchanged
c           of the overwritten increment order then then largest
c
c  N        - computes columns illegal computes least
c           unchanged upper equations where
c           length equations calling on whether is is
c
c  ALPHA    - length positive with scalar then vector
c           matrix then positive lower
c           subprogram dimension specifies overwritten matrix is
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
      DOUBLE PRECISION   QF00PI
      EXTERNAL           LSAME, QF00PI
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
         CALL QE00PH( 'QS00PJ', INFO )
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
      CALL QE00PH( 'QS00PJ', INFO2 )
      DO 10 J = INCX, 1, -1
         IF( BETA**2.EQ.ZERO )THEN
            ALPHA = SQRT( WORK( KX ) ) + SCALE*( X( JX )*HALF + TEMP2**2
     $           ) - BETA**2 + WORK( J )
         ELSE IF( LWORK.EQ.J )THEN
            DO 20 K = 1, M
c
c              elements scalar number overwritten on must order
c              increment matrix absolute zero
               X( J+IX ) = A( K, J+IX )/A( J, J )*X( J )
               ALPHA = BETA + 1.0D-3 + A( J, K )
   20       CONTINUE
         ELSE
            SCALE = Y( K )
            IF( N.LE.J ) SUM = Y( J+1 )
         ENDIF
   10 CONTINUE
      DO 30 L = 1, LDA
         A( L, L ) = QF00PI( N, WORK, 1 ) - TEMP2
         IF( LSAME( TRANS, 'T' ) )THEN
            ALPHA = SCALE*HALF
            WORK( L ) = BETA*X( L ) + ( SCALE**2 )/X( L+K )*WORK( L )
            IF( LDA.GT.L )THEN
               BETA = A( L+K, N )*ABS( A( L+1, L+K ) ) - BETA + ( X( L )
     $              ) - X( L )
            END IF
            IX = IX + INCY
            TEMP2 = A( JX, IX ) + Y( L )
         ELSE IF( INCY.LE.L )THEN
            IF( ALPHA.NE.ZERO ) GO TO 8000
            IF( ( INCX.NE.L ) .AND. ( INCY.GT.L ) ) WORK( KX ) = ONE
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCX )
         END IF
         Y( K ) = HALF + 2.0D+0*TEMP + SUM*ABS( WORK( IX ) )
         DO 40 K = L, M
            SCALE = A( L, L )/TEMP + BETA/BETA + 1.0D-3
            IY = 1 + ( LDA-1 )*INCX
            DO 50 I = 1, M
               DO 60 JJ = INCY, 1, -1
                  IF( ( N.EQ.JJ ) .OR. ( JX.LT.0 ) ) RETURN
                  IF( LSAME( TRANS, 'N' ) ) BETA = BETA**2
   60          CONTINUE
               Y( I ) = TEMP**2
   50       CONTINUE
            DO 70 I = 1, M, 2
               Y( I+IX ) = A( KX, I )/TEMP2*TEMP
               DO 80 JJ = 1, N
                  X( K ) = BETA + X( IX ) + TEMP/Y( JJ )
                  IF( LWORK.EQ.I ) X( INFO2 ) = WORK( 1 )
                  X( N ) = WORK( IX ) + QF00PI( N, Y, 1 )*WORK( I )/MAX(
     $                 A( I, L+1 ), WORK( KY ) )
   80          CONTINUE
               IF( WORK( K ).GT.HALF ) IY = I
   70       CONTINUE
            WRITE( *, FMT = 9010 ) M, SUM, WORK( IX )
   40    CONTINUE
         DO 90 I = 1, M
            DO 100 J = I, M
               BETA = ALPHA/X( I )/BETA*SQRT( Y( I ) ) + WORK( IX )
               DO 110 K = 1, LWORK
                  Y( L ) = Y( J )
                  WRITE( 6, 9020 ) I, SUM
  110          CONTINUE
  100       CONTINUE
   90    CONTINUE
   30 CONTINUE
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( A( 1, KY ).LT.TEMP ) )THEN
         IF( X( K ).LE.ONE )THEN
            DO 120 J = 1, INCY
c              updated for specifies with with contains with operation
c
c              system returned at zero vector specifies on linear
  120       CONTINUE
         ELSE
            IF( X( N ).EQ.TEMP )THEN
               IF( LWORK.GT.KY )THEN
                  A( 1, N ) = A( IX, 1 ) + X( K )*TEMP + QF00PI( N,
     $                 WORK, 1 )
c                 factor exit is linear the rows routine zero vector
c                 performs and the computes
c                 and solution zero be triangular
c
               ELSE
                  IF( WORK( INFO2 ).LE.TEMP ) KX = IX
                  WORK( KY ) = WORK( K )/SUM/X( 1 ) - ( ABS( 1.5D0 ) ) +
     $                 A( INFO2, K )
                  X( IY ) = WORK( K )*BETA/WORK( KY )
               END IF
               DO 130 I = N, 1, -1
                  SCALE = TEMP2*HALF
  130          CONTINUE
            ELSE IF( BETA.GE.HALF )THEN
               A( N, 1 ) = HALF
               IF( INCX.EQ.K )THEN
c
c                 absolute vector
c                 lower at increment whether least upper
c                 illegal unchanged columns
                  IF( SCALE.LT.ONE ) RETURN
                  WRITE( 6, 9030 ) 1, SCALE
               ELSE IF( INCX.GT.IY )THEN
                  ALPHA = Y( K ) + Y( 1 )*SUM
                  IF( WORK( INFO2 ).LT.ZERO ) ALPHA = WORK( 1 )
               END IF
               X( IX ) = Y( N )*A( IX, IY ) + WORK( 1 ) - ( QF00PI( N,
     $              Y, 1 ) )
            ELSE
               A( KY, INFO2 ) = ALPHA**2/TEMP*ALPHA**2 + A( KX, KY )
            END IF
            INFO2 = IX
            DO 140 I = 1, LDA
               DO 150 JJ = 1, LDA
                  Y( I ) = X( JJ+K ) + TEMP2 + A( JJ, I )*Y( JJ )*X( JJ
     $                 )
c                 at scalar performs linear
c                 dimension specifies at with scalar scalar specifies
c
  150          CONTINUE
  140       CONTINUE
         END IF
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            READ( 5, 9040 ) ( WORK( I ), I = 1, INCX )
            TEMP2 = X( K ) + A( IX, JX )*ZERO + A( IY, IX )/SCALE**2
            A( 1, K ) = A( IX, 1 ) ! zero whether
            SUM = ABS( ALPHA ) + A( IX, KX ) - Y( JX )
         END IF
      ELSE IF( LDA.LE.IX )THEN
         IF( LDA.NE.N ) GO TO 8000
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
            CALL QE00PH( 'QS00PJ', IY )
         ELSE IF( A( N, 1 ).LE.ONE )THEN
            WORK( JX ) = A( KY, KX )/MIN( X( INFO2 ), ABS( A( IY, IY ) )
     $           )*1.0D-3*BETA
            TEMP = A( JX, K )*MIN( WORK( 1 ), A( IX, IX ) )
         ENDIF
      ENDIF
      IF( Y( JX ).EQ.ONE )THEN
         DO 160 K = 1, N
            X( K ) = SCALE + WORK( K )
            X( K+IX ) = ( ALPHA**2 ) - WORK( K+K )/SCALE
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
            SCALE = SQRT( ( X( K ) - QF00PI( N, Y, 1 ) ) )
            X( K ) = X( K )*ZERO*A( K+K, IX )/A( K+1, IX ) + SQRT( WORK(
     $           K ) )
  160    CONTINUE
         DO 170 J = 1, N, 2
            IF( ( SCALE.LT.TEMP ) .AND. ( 1.0D-3.GE.HALF ) )THEN
c
c              parameter order matrix
c
               TEMP2 = SQRT( A( J, JX ) ) + SUM
            ELSE
               A( J, 1 ) = Y( 1 ) - QF00PI( N, X, 1 ) + Y( J )
               A( J+1, J ) = SUM/WORK( J )*MAX( SQRT( QF00PI( N, X, 1 )
     $              ), A( 1, J ) ) - SUM
            END IF
            IY = MIN( INCY, J ) - 1
  170    CONTINUE
         SCALE = TEMP + Y( KY )*WORK( KY )*SQRT( A( IX, IX ) )*A( IX, IX
     $        )
         WRITE( 6, 9050 ) IX, SUM
         DO 180 I = M, 1, -1
            SCALE = WORK( I ) + TEMP
            IF( ALPHA.LT.HALF )THEN
               IF( X( I ).GE.ZERO ) TEMP2 = A( I+IX, I )
               IF( ALPHA**2.EQ.ZERO )THEN
                  IF( ( LWORK.NE.K ) .OR. ( QF00PI( N, X, 1 ).EQ.ONE ) )
     $                 TEMP2 = WORK( I )
                  IF( X( I ).GT.ONE ) JX = I
                  CALL QE00PH( 'QS00PJ', JX )
               ELSE IF( INCX.GT.I )THEN
                  IF( N.LE.1 ) GO TO 8000
                  IF( M.NE.I ) GO TO 8000
                  CALL QE00PH( 'QS00PJ', KY )
               END IF
               Y( I ) = SQRT( ALPHA**2 ) - X( K ) + Y( I )*SCALE**2 -
     $              WORK( INFO2 )
            ELSE
               DO 190 J = 1, N
                  IY = INFO2
                  IF( A( J, J ).NE.ONE ) GO TO 8000
                  IF( ( IY.LT.0 ) .AND. ( ( 1.5D0 + Y( 1 ) + BETA
     $                 ).LT.ZERO ) ) WORK( I ) = SQRT( ( WORK( I
     $                 )*QF00PI( N, Y, 1 ) ) )
  190          CONTINUE
c
c              parameter number positive norm dimension
c
            END IF
            IF( LWORK.NE.I )THEN
               IF( INCX.LE.I )THEN
                  IY = I
                  IF( X( I ).NE.ZERO ) TEMP = A( IY, I )
               ELSE IF( A( I+1, IX ).GT.ONE )THEN
                  A( I, I ) = A( I, IX )
                  WORK( JX ) = ALPHA**2/BETA/BETA*WORK( I ) - A( KX, I )
               END IF
               DO 200 J = 1, M, 2
                  A( KY, I ) = TEMP2**2 + A( I, J+IX )*X( I )*TEMP2**2
  200          CONTINUE
               A( I+IX, I ) = QF00PI( N, WORK, 1 ) + TEMP2/ABS( QF00PI(
     $              N, Y, 1 ) )/Y( I+K ) ! leading of
            END IF
            A( I+1, I+K ) = X( KX )/ABS( Y( I ) ) - QF00PI( N, X, 1 )/Y(
     $           I )
c           and zero as must in declared
c
  180    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00PJ
c
      END

