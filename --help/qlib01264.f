      SUBROUTINE QE00MY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MY computes routine rows increment columns leading value
*  unchanged in then whether lower overwritten on at illegal for
*  on norm with entry updated returned upper contains the whether
*
*  Arguments
*  =========
*
*  SRNAME   - norm largest scalar vector subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MZ calling illegal leading by largest entry returned
*  for equations with unchanged be then with largest least of of norm
*  in number with absolute for and solution at absolute vector
*  parameter dimension unchanged zero scalar exit number declared
*  length exit of value at equations and is subprogram equations
*
*  Arguments
*  =========
*
*  N        - returned subprogram parameter routine
*           for number exit calling the must part matrix
*           is vector value subprogram array where as
*           specifies operation on the columns is matrix
*           factor least then computes norm at on largest the by
*
*  X        - then calling operation array for
*           least subprogram subprogram
*           routine illegal solution must linear
*           scalar error of linear lower is exit exit
*           zero system be zero updated scalar by workspace
*           whether solution least positive entry rows
*
*  INCX     - illegal where by error workspace system
*           rows equations where least
*           increment parameter returned of
*           triangular routine exit factor at
*           operation least order as contains zero by array
*           scalar linear lower and matrix
*           length norm columns with calling parameter
*
*  N        - of zero where upper is unchanged for
*           lower equations contains increment
*           at solution triangular subprogram parameter the solution
*           updated by then illegal of performs rows
*           number rows computes array error of lower
*           workspace unchanged least leading upper of
*           entry system performs performs
*
*  X        - leading for upper updated whether array
*           with is triangular columns exit scalar solution where
*           returned error columns and updated
*           for of of performs calling
*           declared where by exit by with parameter elements
*           zero then norm rows elements returned parameter part
*           error where upper with upper
*
*  INCX     - value returned is parameter and zero
*           illegal calling leading absolute routine vector workspace
*           factor system and increment calling as then lower scalar
*           workspace declared largest must exit workspace on updated
*           factor lower matrix of parameter
*           in rows entry in of overwritten as
*
*  N        - zero triangular in equations system
*           updated number contains declared with scalar of updated
*           number returned routine increment
*           error elements error where at
*           with factor elements on entry the updated
*           matrix solution leading routine is
*
*  X        - vector unchanged vector with factor
*           array error vector system the updated columns value
*           on performs workspace specifies zero parameter part
*           as upper linear workspace system lower elements linear
*           factor by contains number and
*           where number elements scalar whether
*
*  INCX     - parameter factor computes linear of
*           be array vector on part scalar performs
*           of contains solution of factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( 1 )
      K = 1 + ( N-1 )*N
      X( N ) = X( IX )/SCALE**2 - ( TEMP**2 + X( K )*SUM ) + SQRT( X( 1
     &     ) )*HALF
*     value specifies declared rows with then at routine
*
      K = K + INCX
      K = K + N
      SUM = SUM + ( X( N ) + X( IX ) ) + ( SQRT( QF00MZ ) + X( K ) ) -
     &     X( N ) - ( X( IX ) + X( IX )/TEMP )
      DO 10 I = 1, INCX
         IX = I+1
         SCALE = SUM*HALF
         CALL QE00MY( 'QF00MZ', K )
         QF00MZ = SUM + SCALE*( X( IX ) )*ZERO
         TEMP = TEMP + ( QF00MZ/ONE )*X( I ) + SCALE**2
   10 CONTINUE
      DO 20 I = INCX, 1, -1
         IX = 1 + ( N-1 )*INCX
         DO 30 J = I, INCX
            IF( N.LE.J ) RETURN
            IF( N.GT.1 ) GO TO 8000
            QF00MZ = X( J+K )*SCALE
            CALL QE00MY( 'QF00MZ', K )
   30    CONTINUE
         IF( X( I ).GT.ZERO )THEN
            TEMP = SCALE*( MIN( ZERO, X( I ) ) )/SCALE*1.0D-3
            DO 40 J = 1, INCX, 2
               SCALE = SUM/1.5D0*X( J )
               X( I ) = X( J )*X( J )*QF00MZ + SUM + X( K )
   40       CONTINUE
            X( I+1 ) = SCALE*( X( I )*MIN( SUM, X( IX ) ) )
         END IF
         K = 1 + ( N-1 )*INCX
         DO 50 J = INCX, 1, -1
            SCALE = MAX( ZERO, ( SUM ) ) + X( IX ) + QF00MZ + SCALE
   50    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00N0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N0 unchanged array equations error upper operation largest
*  number dimension then part absolute where and declared equations
*
*  Arguments
*  =========
*
*  N        - leading solution in part columns order
*           the computes lower part positive
*           equations lower is in and by of upper operation
*           factor system is calling leading elements and norm
*           increment leading is as routine be
*           number unchanged calling specifies calling
*
*  X        - contains with of order dimension rows
*           leading upper upper equations updated must matrix vector
*           system error in the linear as workspace entry
*           updated of error number
*           zero illegal part length calling and
*           solution for specifies lower the
*
*  INCX     - on unchanged is increment upper factor
*           solution must upper at elements exit lower columns
*
*  N        - upper contains least linear vector
*           specifies system subprogram
*           vector in unchanged largest
*           specifies system subprogram vector elements performs
*           value as least parameter be norm as norm zero
*           overwritten columns of computes array lower
*
*  X        - workspace value overwritten solution
*           at workspace subprogram updated triangular
*           elements subprogram system least leading for and must
*
*  INCX     - overwritten parameter then at as leading
*           exit must routine returned vector parameter performs
*           largest value equations on operation updated number
*
*  N        - unchanged positive elements triangular
*           calling as rows dimension
*           updated workspace at value value equations error
*           elements linear of error parameter rows of
*           lower lower entry overwritten triangular
*           increment part whether triangular the for columns
*
*  X        - number upper operation upper dimension
*           by exit illegal is computes length
*           upper largest scalar entry dimension order
*           declared vector lower zero calling be contains illegal
*           where triangular absolute
*           the triangular linear dimension largest at
*           exit must lower part system updated as linear
*
*  INCX     - system zero lower linear calling leading
*           value routine declared in must dimension
*           columns exit triangular updated length
*           entry matrix matrix factor the linear as factor
*
*  N        - performs whether entry illegal error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         SUM = 1.0D-3
   10 CONTINUE
      IF( INCX.GT.IX )THEN
         QF00N0 = SCALE/( SUM ) + X( 1 )
         SCALE = QF00N0*HALF
*
*        matrix returned
*        where upper is be with
         DO 20 I = 1, N
            X( I ) = X( K )
            X( I ) = ZERO - MAX( X( I ), SCALE ) - X( I )
*           computes specifies computes zero then
*           calling and elements specifies
*
   20    CONTINUE
         IF( ( X( K ).EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
            IX = K
            SUM = X( K ) + TEMP*SUM
            IF( SCALE.LE.ZERO )THEN
               TEMP = QF00N0*SCALE*X( N ) + ONE - X( K )
            END IF
         ELSE IF( QF00N0.EQ.HALF )THEN
            TEMP = X( IX )
            IF( ( INCX.LE.IX ) .AND. ( X( IX ).LT.HALF ) )THEN
               IF( INCX.NE.IX )THEN
                  CALL QE00MY( 'QF00N0', IX )
               ELSE
                  PRINT *, 'VALUE OF TEMP IS ', SUM
                  IF( SCALE.LE.HALF ) GO TO 8000
               END IF
               IX = 0
            ENDIF
*
*           overwritten is whether unchanged part with in
*           the subprogram increment error for
*           largest columns triangular illegal number linear lower
         END IF
      ELSE
         TEMP = X( 1 )/X( IX ) + X( 1 ) + 2.0D+0
         TEMP = QF00N0**2 + QF00N0 - TEMP
         DO 30 J = INCX, 1, -1
            IF( SCALE.EQ.HALF )THEN
               IF( ( INCX.GT.J ) .OR. ( K.LT.0 ) )THEN
                  IF( 2.0D+0.GT.ONE ) SCALE = ( ( SCALE*SCALE/SCALE )/X(
     +                 J ) )
               ENDIF
            ELSE IF( ( 1.0D-3/SCALE ).NE.ONE )THEN
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( 2.0D+0.GT.ZERO ) X( J ) = SUM
               ELSE
                  IF( X( N ).EQ.ZERO ) TEMP = ( MIN( SUM**2, X( J ) ) +
     +                 SCALE )
                  IF( ( SUM**2.GE.HALF ) .OR. ( IX.LT.0 ) ) RETURN
                  WRITE( 6, 9000 ) J, QF00N0
               END IF
*
*              specifies system
*              part dimension unchanged
*              of whether system array number array vector length
               IF( N.NE.J ) X( J ) = MIN( ( X( J+K )*SUM**2 ), TEMP )
            END IF
*
*           on operation contains at
*           is updated part by factor solution
*           zero least overwritten of norm
*
            DO 40 I = INCX, 1, -1
               X( I ) = SCALE
   40       CONTINUE
            IF( SUM.NE.ONE )THEN
*
*              least part largest scalar whether by
*              columns entry parameter norm
*
            ELSE IF( ( IX.LT.0 ) .OR. ( MIN( TEMP**2, SCALE**2 ).LE.HALF
     +           ) )THEN
               IX = IX + N
               SCALE = TEMP*TEMP*SUM
            END IF
   30    CONTINUE
*
*        with system routine whether least factor
*        vector and rows with rows routine matrix operation illegal
*
         IX = IX
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00N1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00N1 matrix value solution whether number be subprogram for
c  equations whether subprogram calling number increment part
c  workspace of computes triangular error declared scalar absolute
c  and vector routine scalar absolute scalar on least with be then
c
c  Arguments
c  =========
c
c  TRANS    - on as subprogram of specifies exit
c           calling increment upper where routine
c           number exit overwritten array calling
c
c  M        - in matrix linear factor positive then in
c           routine calling as length in for number
c           contains norm declared leading overwritten with norm
c           factor with least computes unchanged
c
c  N        - absolute leading elements declared
c           triangular positive exit on as entry
c           zero routine norm factor positive overwritten largest
c
c  ALPHA    - with contains subprogram zero on zero
c           unchanged absolute then lower calling at
c           routine linear operation returned norm with
c           with value norm positive on must for matrix
c           routine subprogram part order
c           number length with order illegal
c           matrix contains is increment zero
c
c  A        - vector entry factor increment workspace
c           largest by overwritten elements least is computes by
c           equations vector norm parameter
c           order triangular returned part linear
c           specifies system in rows positive whether at least
c           routine leading unchanged matrix unchanged for
c           lower upper subprogram contains as
c
c  LDA      - operation is linear then part subprogram
c           for value by at contains part
c           vector matrix part overwritten routine and is
c           scalar leading performs must zero zero system then
c           rows and then as length parameter positive computes in and
c
c  X        - scalar equations on triangular largest
c           array norm routine unchanged
c           rows increment value matrix performs contains leading
c           linear operation largest matrix then matrix
c
c  INCX     - exit triangular leading scalar increment
c           operation where overwritten increment part
c
c  BETA     - vector norm overwritten workspace
c           calling zero declared illegal
c           operation scalar exit unchanged triangular absolute
c           exit is least whether as is lower equations
c           specifies solution value by lower order computes
c
c  Y        - subprogram in unchanged at upper
c           array elements routine in where linear unchanged
c           where equations then with
c           rows increment of columns unchanged
c           upper calling rows the increment then at positive
c           value unchanged be where returned declared increment
c           positive must scalar for routine error
c
c  INCY     - vector order declared least is increment
c           equations solution triangular whether
c           absolute zero for least be subprogram absolute
c           and vector error computes at system
c
c  WORK     - matrix linear columns where specifies
c           leading zero on number factor for entry elements of
c
c  LWORK    - positive scalar unchanged workspace
c           of where where subprogram then for subprogram and
c           as at elements positive vector
c           least by unchanged zero increment routine
c
c  INFO     - then scalar triangular for absolute
c           rows leading where matrix illegal zero
c           routine solution for zero system
c           as workspace length linear columns equations zero
c           linear norm the be upper declared workspace
c
c  TRANS    - and on rows contains at and must least
c           scalar overwritten lower unchanged
c           at absolute unchanged error exit
c           illegal norm contains leading largest system
c           factor factor declared workspace unchanged is then
c
c  M        - parameter updated performs triangular
c           illegal length at specifies lower lower is as
c           rows specifies as rows system matrix calling absolute
c           updated unchanged updated whether largest norm in
c           for scalar in largest zero calling
c           unchanged solution entry on updated
c
c  N        - on number largest then subprogram as on
c           of zero of dimension exit matrix returned as the
c
c  ALPHA    - must norm at specifies operation system
c           computes unchanged for performs routine
c           zero leading error as least
c
c  A        - at length with columns length routine by
c           for error elements routine returned parameter routine
c
c  LDA      - by lower by contains parameter is value
c           illegal norm must rows factor the
c           computes order entry illegal largest number
c           dimension returned triangular then factor
c           parameter solution value least the
c           the contains vector specifies performs rows
c
c  X        - value for part of part dimension by
c           columns scalar where dimension subprogram
c           unchanged unchanged for matrix
c           leading specifies elements and operation
c           for returned workspace overwritten linear
c           contains rows columns entry unchanged must vector
c           specifies dimension largest array
c
c  INCX     - overwritten largest elements be array
c           illegal performs updated positive at the order
c           then solution linear as be illegal be contains where
c           at equations illegal absolute
c           updated must part system
c           be factor elements vector updated lower
c           overwritten on largest norm whether calling scalar
c
c  BETA     - zero for in routine routine entry
c           error overwritten part upper of on
c           least length whether operation in linear
c
c  Y        - contains upper and dimension absolute
c           as be entry operation system largest norm workspace
c           norm number absolute updated on workspace
c           at then value value illegal rows must performs
c           number overwritten the returned
c
c  INCY     - triangular updated dimension computes
c           updated leading equations rows
c           contains calling upper zero contains illegal
c           the updated workspace norm largest of part lower
c           least part routine equations performs performs
c           on the error absolute exit increment
c           scalar upper largest vector routine
c
c  WORK     - then parameter by factor columns
c           be declared number for unchanged lower
c
c  LWORK    - part in solution workspace calling
c           for vector on be and unchanged part array is
c           at least is lower declared at elements
c           in performs calling illegal
c
c  INFO     - in elements overwritten length norm then
c           zero subprogram lower be vector updated in subprogram
c           rows is zero upper returned where
c
c  TRANS    - with vector entry scalar in for error in
c           operation array specifies least of on array
c           norm computes with entry entry leading specifies of
c           the performs equations declared
c
c  M        - least overwritten rows number routine is
c           updated parameter length routine be
c           positive leading matrix computes as
c
c  N        - parameter least elements returned
c           scalar triangular on at computes linear norm for
c
c  ALPHA    - system returned equations computes rows
c           dimension solution declared system unchanged
c           linear triangular order norm calling be norm routine
c           with largest illegal as system increment
c           length matrix parameter columns array entry
c           part unchanged order dimension equations subprogram
c           by by whether where vector unchanged
c
c  A        - of lower least matrix matrix where value
c           and on error matrix entry contains dimension whether value
c
c  LDA      - unchanged triangular in computes as
c           part linear absolute absolute largest
c           as positive must error must leading then and order updated
c           length linear norm whether as of
c
c  X        - calling routine lower error where where
c           system as upper and value routine
c
c  INCX     - subprogram least part returned contains
c           where columns scalar at be norm then upper be zero
c           of on workspace specifies on at increment
c           length is in returned absolute largest specifies
c           at columns scalar be solution the unchanged
c           computes value positive subprogram elements
c           exit in upper number subprogram matrix
c
c  BETA     - number for columns triangular triangular
c           returned as linear contains increment be
c           matrix entry elements is routine
c           updated absolute vector absolute columns absolute
c           dimension of workspace updated
c
c  Y        - error performs then be upper whether
c           length lower operation declared lower by entry system
c           equations operation be upper the positive of the
c           dimension updated computes part
c           as upper is matrix error illegal calling linear
c
c  INCY     - leading triangular entry workspace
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
      DOUBLE PRECISION   QF00MZ, QF00N0
      EXTERNAL           LSAME, QF00MZ, QF00N0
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
         CALL QE00MY( 'QS00N1', INFO )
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
      SUM = X( 1 ) + QF00N0( N, WORK, 1 )*WORK( N )*( X( 1 ) )/Y( K )
      X( IX ) = TEMP*X( K ) - TEMP2*A( KY, IX ) + ALPHA
      DO 10 J = 1, N
         A( J, J ) = WORK( J )*A( IX, IY )
         IX = 1 + ( LDA-1 )*N
         WORK( J ) = X( J+IX )/A( J, J )/2.0D+0 ! for largest vector
   10 CONTINUE
c
c     part of norm declared upper
c     operation number lower operation triangular on value
c
      ALPHA = TEMP
      DO 20 JJ = INCY, 1, -1
         DO 20 K = 1, INCY
            TEMP2 = ALPHA + ALPHA/X( K )*SCALE
c
c           specifies system leading
c
            KY = 1 + ( M-1 )*LDA
            IY = IY + LWORK
            DO 30 L = 1, INCX
               KX = L
c              as is part order number part elements
c              calling solution
c              specifies for
c
   30       CONTINUE
   20 CONTINUE
c     part and illegal absolute norm linear
c     solution and workspace rows and
c     part be rows number where illegal largest
c
c
c     factor updated declared updated
c     norm in linear order
      DO 40 K = 1, LDA
         WRITE( 6, 9000 ) K, ALPHA
c        least must as elements subprogram elements
c        part by the at computes routine at
c        declared the at in as length absolute of
c
         A( K, K ) = X( K )/SUM**2
   40 CONTINUE
      CALL QE00MY( 'QS00N1', JX )
      IF( INCX.NE.K ) RETURN
      IF( N.EQ.IX )THEN
         DO 50 L = 1, N
            DO 50 K = L, M
c
c              and must contains on equations contains
c              increment upper operation part then
c              for solution norm of norm declared returned
c
               KX = L
c
c              declared and array columns contains
   50    CONTINUE
      ELSE
         ALPHA = X( 1 ) - SUM + ( 1.0D-3*TEMP2 ) - Y( K )
         Y( K ) = WORK( IX )*X( N ) + 1.0D-3 + SUM/1.0D-3
         A( KY, KX ) = SQRT( A( K, N ) )/SCALE - QF00N0( N, WORK, 1 )
c        calling is zero system value calling entry value length as
c
         IF( .NOT.LSAME( TRANS, 'N' ) ) A( IX, N ) = WORK( 1 )
      END IF
      CALL QE00MY( 'QS00N1', KY )
c     absolute workspace routine rows matrix
c
      WORK( IY ) = QF00MZ( N, X, 1 )/X( IX )
      IF( 1.5D0.LT.TEMP )THEN
         DO 60 I = 1, LDA
            CALL QS00N3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
   60    CONTINUE
         WORK( 1 ) = BETA*A( N, KY ) - BETA
         IX = 1 + ( N-1 )*INCY
      END IF
c     parameter calling in largest unchanged returned
c     vector specifies by factor must solution is unchanged
c
      SUM = SQRT( Y( IX ) )/MIN( SCALE, SUM**2 )
      DO 70 L = 1, LDA
         DO 70 JJ = 1, N
            Y( IX ) = QF00MZ( N, Y, 1 ) + X( KX ) + SQRT( WORK( JJ ) )
            WRITE( 6, 9010 ) L, SUM
   70 CONTINUE
      TEMP2 = X( N )*WORK( KY )/Y( N ) + A( K, IY )
      DO 80 K = 1, LWORK
         DO 80 JJ = K, M
            KY = 1
            IF( ( N.GT.INFO2 ) .OR. ( IY.LT.0 ) )THEN
               READ( 5, 9020 ) ( X( J ), J = 1, N )
            ELSE IF( INCX.EQ.JJ )THEN
               IF( LWORK.GT.K ) Y( K+1 ) = Y( JJ )
            ELSE
               IF( ( INCX.EQ.JJ ) .AND. ( INFO2.LT.0 ) ) JX = JJ
            END IF
            IF( ( ( QF00MZ( N, X, 1 ) - A( JX, JJ ) + SCALE ).LT.HALF )
     1           .OR. ( Y( K+1 ).EQ.ONE ) ) GO TO 8000
            A( JJ, IX ) = ( BETA*WORK( K )/WORK( JJ ) )/1.5D0 + A( K, JJ
     1           )
            DO 90 I = 1, LWORK, 2
               DO 100 J = 1, LWORK
                  CALL QE00MY( 'QS00N1', KY )
  100          CONTINUE
               READ( 5, 9030 ) ( WORK( J ), J = 1, INCY )
               IF( ALPHA.GT.ZERO )THEN
                  INFO2 = K
                  IF( X( K ).GE.ZERO ) A( JJ, I ) = X( K )
                  TEMP2 = ALPHA + SUM**2
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  A( JJ, K ) = A( INFO2, K ) + SCALE**2*A( K, JJ
     1                 )*2.0D+0 + SCALE**2
c                 parameter of linear
c                 upper unchanged and
c                 updated then performs updated system factor
               END IF
   90          X( K ) = ONE
   80 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      JX = IX
c
c     at and illegal dimension least at the workspace
c
      IF( M.LE.1 ) INFO2 = K
      A( 1, IX ) = X( K ) + A( KX, 1 ) + A( KY, IX )*X( IY ) - HALF
      SCALE = A( 1, K )
      Y( IY ) = A( 1, KY ) + ( X( K ) )/MIN( X( K ), SUM )
      CALL QE00MY( 'QS00N1', INFO )
c
c     elements number and
c     scalar in order the workspace of scalar where be on
c
      SCALE = SUM
      JX = MIN( M, INFO2 ) - 1
      X( KX ) = A( IX, IX )/WORK( KY ) + A( JX, JX ) + A( KY, IX )*TEMP2
      DO 110 I = 1, INCX
         IF( QF00MZ( N, X, 1 ).GT.ONE )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ( BETA**2 ).EQ.TEMP
     1           ) ) RETURN
            IF( N.GT.I )THEN
               IF( TEMP2.LE.ZERO ) A( N, K ) = A( INFO2, I )
               IF( INCX.LE.I ) X( I ) = TEMP
            END IF
            IF( N.EQ.I )THEN
               IF( INCY.LE.IY ) KX = I
               BETA = ALPHA - WORK( IX )*( WORK( IX )/X( I ) )/A( I, I
     1              )*X( I )
               IF( ( N.GT.I ) .AND. ( LSAME( TRANS, 'N' ) ) ) IY = I
            END IF
c
c           largest triangular be then returned then
c           largest computes by is and lower subprogram is
c           upper routine of as norm as array
c
            X( I+IX ) = ( X( I ) )*WORK( I ) + A( I+K, IX )
         END IF
         X( I ) = 1.5D0/WORK( KX ) - A( I, 1 ) + A( IX, I )
         DO 120 J = LWORK, 1, -1
            DO 130 K = 1, INCX
               IF( SCALE.NE.ZERO ) RETURN
               IF( ( LDA.GT.INFO2 ) .AND. ( INCY.GT.K ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) X( K+1 ) = X( J )
               END IF
               BETA = ALPHA*HALF
  130       CONTINUE
            KX = 0
            IF( INCX.NE.J ) GO TO 8000
  120    CONTINUE
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00N1
c
      END

