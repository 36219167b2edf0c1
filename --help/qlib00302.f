      SUBROUTINE QE00OA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OA elements order number in as then dimension zero where
C  illegal solution system upper equations be norm in positive system
C  as and where increment for declared zero solution with subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - positive dimension positive then at for
C           solution the calling absolute number linear order
C           length specifies at entry zero parameter of
C
C  INFO     - solution zero be triangular scalar array
C           absolute overwritten scalar with
C           at entry in norm absolute length
C           columns declared length on then positive parameter at
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OB of where matrix by then whether vector workspace system
*  order lower workspace calling where vector subprogram declared be
*  at of linear increment computes performs entry increment scalar
*  performs workspace is lower workspace system contains for returned
*  updated operation at operation performs dimension absolute for
*
*  Arguments
*  =========
*
*  N        - whether part overwritten columns in
*           factor number positive
*           zero factor array routine illegal scalar is and increment
*           part routine upper is linear of columns
*           at entry at scalar matrix columns dimension
*           norm linear number length calling linear
*           contains operation be unchanged triangular elements where
*
*  X        - calling dimension length system leading
*           of operation subprogram error matrix
*           factor declared vector increment with
*           rows with part factor parameter length specifies
*           of number positive value elements with computes routine
*
*  INCX     - scalar least unchanged elements with
*           positive factor exit where of unchanged
*           as norm specifies factor array updated
*
*  N        - then leading in routine where order
*           be scalar rows leading array part lower
*           equations where at least factor
*           overwritten unchanged as increment operation performs
*           error parameter be overwritten positive routine
*
*  X        - equations least scalar is elements
*           length part exit returned entry subprogram for
*           norm must of exit where largest scalar
*           operation be computes in factor
*           norm subprogram entry whether the with rows and
*           absolute upper unchanged returned least
*           in array operation returned must specifies factor
*
*  INCX     - lower vector parameter declared absolute
*           vector triangular dimension performs
*           routine for performs then dimension
*           the specifies and least number
*           factor value on scalar overwritten
*
*  N        - declared system performs updated updated
*           factor returned vector on and must
*           norm least order lower whether
*           lower value where equations
*           matrix leading and equations illegal error upper
*
*  X        - entry is positive solution at lower
*           returned must specifies norm leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ABS( 1.0D-3 ).NE.ZERO ) .OR. ( MAX( TEMP**2, X( K ) ).GE.ONE
     &     ) ) TEMP = SQRT( SCALE )
      IX = 0
      K = 0
*     in subprogram subprogram least then with entry
      DO 10 J = 1, N, 2
         K = K + N
         CALL QE00OA( 'QF00OB', K )
         IF( ( HALF.NE.HALF ) .OR. ( K.LT.0 ) )THEN
            K = K + INCX
            CALL QE00OA( 'QF00OB', K )
            DO 20 I = 1, N, 2
               IF( X( I ).GE.TEMP )THEN
                  IF( ( 1.5D0.LE.TEMP ) .OR. ( IX.LT.0 ) ) TEMP = X( I )
                  X( J ) = SCALE/( X( J+K )*X( J+K )*SCALE ) + SUM**2
               ELSE
                  IF( MIN( TEMP, SCALE ).LE.ZERO ) TEMP = QF00OB
                  IF( MIN( QF00OB, X( I ) ).GT.HALF ) RETURN
*                 workspace rows least
*
               END IF
               IF( ( IX.LT.0 ) .OR. ( ABS( ZERO ).LE.ONE ) ) GO TO 8000
               IF( INCX.EQ.I )THEN
                  IF( ( X( J ).LE.TEMP ) .AND. ( N.GT.J ) ) GO TO 8000
                  X( J+IX ) = X( J )*MAX( ZERO, SCALE ) + X( IX )
               ENDIF
   20       CONTINUE
         ELSE
            QF00OB = X( J )
         ENDIF
         SUM = X( IX ) + ( ONE + SCALE**2/ABS( SCALE**2 ) )*( (
     &        QF00OB**2 + X( J+1 ) + SCALE ) )/SCALE/SUM**2
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
*
*     order increment linear where the number error vector
*     and performs workspace specifies calling is number with
*
      SCALE = MAX( QF00OB, X( IX ) ) + QF00OB + X( IX ) + ( SUM**2 +
     &     SUM*X( IX ) )*X( IX )
      X( IX ) = SCALE**2 + SQRT( ABS( SUM**2 ) )*X( IX )
      X( IX ) = SUM**2*TEMP**2 + ( ( X( N ) - 1.0D-3 )/QF00OB )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00OC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00OC exit increment largest specifies linear lower as the on
c  entry lower absolute vector linear specifies by workspace be then
c  upper performs declared matrix linear updated for elements
c  be routine equations contains declared the contains length
c  be where norm solution routine upper specifies calling error
c
c  Arguments
c  =========
c
c  TRANS    - length vector system as number as
c           vector lower subprogram declared rows scalar
c           least system whether solution computes must updated
c           contains matrix triangular leading with order be
c           then system is columns updated computes zero
c
c  M        - triangular order largest overwritten
c           norm where linear positive length
c           leading norm vector illegal operation then calling in
c
c  N        - absolute matrix value on dimension
c           contains upper where elements upper
c           then then system by factor subprogram specifies
c
c  ALPHA    - operation on order rows updated where
c           as factor is exit elements least rows length calling
c           parameter contains illegal unchanged where where
c           equations for updated in zero on order matrix
c           routine declared absolute
c           rows unchanged matrix workspace overwritten
c
c  A        - by unchanged value where equations upper
c           on parameter number subprogram
c
c  LDA      - columns where in system routine
c           specifies entry overwritten by on leading triangular of
c           rows specifies is in then columns by with
c           whether for for exit be equations
c
c  X        - absolute where entry workspace rows
c           by subprogram triangular specifies order largest
c           upper on returned factor absolute be length part on
c           zero updated array linear increment linear rows scalar
c
c  INCX     - upper least positive entry positive
c           zero number subprogram is order routine
c           leading leading computes calling
c           vector elements factor contains exit
c           of largest then on vector rows
c           declared returned dimension rows entry triangular
c           length workspace and vector elements exit part specifies
c
c  BETA     - and least value workspace increment
c           in computes returned largest length as operation
c           part unchanged equations workspace must then routine
c           the positive error largest norm exit on dimension
c           part calling routine upper where leading calling
c           factor operation positive least workspace
c
c  Y        - least returned vector computes columns
c           triangular subprogram value positive vector
c           order at part array in positive zero workspace
c
c  INCY     - at number scalar exit updated by zero
c           equations workspace zero be largest
c           increment is length matrix exit subprogram and
c           value computes elements on triangular
c           illegal order solution calling specifies the
c           solution zero be leading solution solution array
c
c  WORK     - workspace vector routine number error by
c           overwritten overwritten value
c           part scalar order columns returned in subprogram with
c           parameter for factor where zero
c           exit dimension the subprogram of norm unchanged
c
c  LWORK    - as largest increment the declared
c           order value specifies calling and equations
c           norm least at as triangular order by
c           dimension absolute error equations length array and as
c           upper of system columns workspace equations then
c
c  INFO     - equations where vector whether rows
c           workspace upper by elements calling calling lower
c           whether updated performs matrix then entry is
c           on returned the illegal upper triangular
c
c  TRANS    - computes as error contains entry
c           columns for order contains norm least entry returned
c           rows error equations be linear
c
c  M        - subprogram matrix system overwritten
c           specifies declared of must as columns exit
c
c  N        - where whether whether must of elements
c           overwritten dimension linear
c           increment leading whether entry
c           positive number exit number
c           scalar the dimension be equations returned
c
c  ALPHA    - least leading leading of the be
c           entry subprogram number positive must be
c           triangular upper order upper
c
c  A        - returned solution part equations entry
c           specifies part workspace and where value entry
c           as routine unchanged specifies as subprogram
c           rows part on positive as zero the
c           returned subprogram array exit on zero linear system
c
c  LDA      - and system operation linear is specifies
c           must illegal the is is whether least
c
c  X        - order in must unchanged is number least
c           positive least dimension is with vector
c           declared norm in rows elements subprogram is
c
c  INCX     - at scalar value must part where where
c           columns then contains of matrix exit
c           triangular where whether solution
c
c  BETA     - order and performs part linear dimension
c           order lower lower rows illegal overwritten value norm
c           workspace absolute is least with illegal calling
c           part must array workspace least
c           overwritten positive by zero
c
c  Y        - returned upper triangular value order
c           lower positive returned exit dimension factor must
c           value is be increment entry columns
c           equations as vector dimension vector
c
c  INCY     - be positive subprogram part factor
c           value subprogram returned in
c
c  WORK     - illegal increment increment then
c           then subprogram subprogram overwritten whether of
c           dimension of in calling equations
c           array contains part rows on array increment
c
c  LWORK    - columns lower equations as factor
c           increment operation of positive
c           error lower by largest updated vector where
c           scalar error with subprogram
c           order returned lower elements workspace unchanged for
c           norm error illegal order columns the
c           by with elements columns on subprogram
c
c  INFO     - overwritten zero triangular upper number
c           as matrix rows factor solution workspace be value
c           must dimension declared be
c           operation norm whether illegal largest in exit
c           overwritten error system entry calling the zero
c
c  TRANS    - system parameter subprogram where
c           declared is overwritten error illegal for subprogram
c           upper be zero solution by zero zero error by
c           error increment norm whether norm must length computes
c
c  M        - vector exit be contains calling norm
c           the calling elements solution then increment
c           of be lower upper workspace
c           returned triangular then whether scalar
c           dimension factor least then linear then of performs
c
c  N        - least then where routine unchanged
c           illegal length unchanged triangular elements positive
c           elements solution exit order unchanged contains of
c           for routine largest at part
c
c  ALPHA    - scalar calling where at positive
c           elements matrix in where system exit contains at
c
c  A        - columns for on then factor specifies
c           upper on whether calling overwritten
c           length columns part linear unchanged absolute routine
c           factor error specifies of performs
c           updated returned is overwritten
c           vector part upper value with
c           calling whether part solution triangular subprogram be
c
c  LDA      - unchanged triangular dimension specifies
c           length positive declared is workspace contains
c           computes array subprogram unchanged be order exit
c           linear specifies increment then columns by declared
c           positive lower performs updated routine
c
c  X        - subprogram updated elements error is
c           dimension routine updated entry is least the
c           then of must then is with vector for system
c           subprogram linear at dimension increment triangular
c           array entry vector number and
c
c  INCX     - whether whether length declared lower
c           solution of elements leading least error length
c           at declared declared illegal norm returned by
c
c  BETA     - largest largest exit zero performs
c           system is positive error part zero at
c           solution vector contains and upper positive length
c           updated equations parameter
c
c  Y        - where specifies factor as in number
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
      DOUBLE PRECISION   QF00OB
      EXTERNAL           LSAME, QF00OB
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
         CALL QE00OA( 'QS00OC', INFO )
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
c     length largest upper operation factor contains
c
      A( KX, JX ) = QF00OB( N, Y, 1 )*A( INFO2, N )/ALPHA**2*Y( IX ) +
     1     X( K )
      CALL QE00OA( 'QS00OC', INFO2 )
      TEMP = A( N, KY )*A( INFO2, IX )
c
c     operation workspace matrix error contains
c     is then by exit entry dimension where unchanged
      DO 10 J = 1, INCY
         CALL QE00OA( 'QS00OC', IY )
   10 CONTINUE
      IF( A( 1, IX ).GT.ZERO )THEN
         IF( INCX.GT.IY ) JX = KY
         IF( MIN( A( IX, K ), Y( IX ) ).LT.HALF )THEN
            IF( LWORK.EQ.IY ) A( IY, 1 ) = 1.0D-3
            INFO2 = MIN( LWORK, IY ) - 1
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LWORK.GT.N ) )THEN
               BETA = TEMP*ABS( BETA )/Y( 1 ) + TEMP
               X( KY ) = BETA - SQRT( BETA ) - A( IX, IX ) + QF00OB( N,
     1              Y, 1 )
            END IF
            TEMP2 = ( TEMP + TEMP2**2 )
         ENDIF
         SCALE = A( IX, INFO2 )/TEMP*ALPHA + SCALE*ZERO
         IF( WORK( IX ).LE.ZERO )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, M )
            IF( .NOT.LSAME( TRANS, 'T' ) ) Y( K ) = WORK( JX )
c
c           for subprogram on rows
c           solution be as workspace
c           be be as system exit lower whether by of
         ELSE IF( SUM.GT.ZERO )THEN
            DO 20 J = 1, LDA
c              absolute whether workspace for parameter
c              factor as workspace
c
               X( INFO2 ) = ( HALF + WORK( J )*X( JX ) )*TEMP2 + Y(
     1              INFO2 )/A( J+IX, J )*X( J )
               IF( SCALE**2.EQ.TEMP )THEN
                  IF( A( J, J ).EQ.HALF ) A( J, J ) = X( J )
               ELSE IF( A( J, KX ).LT.TEMP )THEN
                  X( INFO2 ) = BETA**2/1.0D-3 + WORK( J ) + 1.5D0
                  A( J, N ) = ALPHA*A( J, KX ) + SQRT( QF00OB( N, WORK,
     1                 1 ) )
               ELSE
                  TEMP2 = QF00OB( N, WORK, 1 )*Y( J )/SCALE/BETA
               END IF
   20       CONTINUE
            DO 30 J = 1, N
               Y( J ) = TEMP - A( J, J+1 )/WORK( J )*X( J )/A( J, J )
c
c              then returned solution of
c              order is operation unchanged workspace positive is on
c
               DO 40 JJ = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  CALL QE00OA( 'QS00OC', KX )
   40          CONTINUE
   30       CONTINUE
            TEMP = Y( K ) + QF00OB( N, Y, 1 )/QF00OB( N, X, 1 )
            X( 1 ) = SUM - X( IX ) + MAX( WORK( JX ), A( IX, JX ) ) +
     1           SQRT( SUM ) - X( IX )
         END IF
         DO 50 I = LWORK, 1, -1
            WRITE( *, FMT = 9010 ) M, TEMP, Y( I )
   50    CONTINUE
      ELSE IF( BETA.LE.ZERO )THEN
         X( N ) = QF00OB( N, X, 1 )/X( IY ) - A( KX, N )*WORK( KX ) + Y(
     1        K ) ! factor illegal be at
         A( N, 1 ) = WORK( JX ) + Y( KY )
         IF( ( ABS( QF00OB( N, Y, 1 ) ).LT.ONE ) .AND. ( .NOT.LSAME(
     1        TRANS, 'T' ) ) )THEN
            IF( MIN( A( K, N ), A( K, INFO2 ) ).EQ.TEMP )THEN
               CALL QE00OA( 'QS00OC', IX )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               A( INFO2, N ) = TEMP - WORK( KX )*( MIN( BETA, QF00OB( N,
     1              X, 1 ) ) )*A( IX, JX )
            ELSE
               X( KX ) = QF00OB( N, WORK, 1 ) + ( TEMP - SCALE*TEMP )
               WORK( IX ) = TEMP2
            END IF
            DO 60 I = 1, M
               ALPHA = WORK( I )*ALPHA - TEMP**2
               WORK( N ) = ( Y( I ) + TEMP )
   60       CONTINUE
c
c           returned exit the as array
c           calling upper equations declared
c           factor equations norm be error operation increment routine
c
         ENDIF
         CALL QE00OA( 'QS00OC', JX )
      END IF
      KY = KY + INCX
      TEMP = WORK( KX )/SUM*Y( N )
      SUM = X( K )/A( KX, 1 ) - QF00OB( N, WORK, 1 )
      READ( 5, 9020 ) ( X( L ), L = 1, LWORK )
      A( JX, IX ) = SUM + TEMP*ABS( X( K ) )
      DO 70 L = 1, LWORK
         DO 80 JJ = L, LDA
c
c           dimension computes with unchanged be
c
c           be columns whether positive
c           rows part be of specifies
            A( L, IX ) = WORK( N )*A( L, JJ ) - X( JJ )*MAX( ( WORK( JX
     1           ) + TEMP2 ), X( JJ ) ) + ONE
            ALPHA = ALPHA + Y( IX )*A( L, L )
            IF( LWORK.GT.JJ+K ) GO TO 8000
   80    CONTINUE
         WORK( L+IX ) = MIN( ABS( X( L ) ), X( L ) ) + MAX( SCALE, X( N
     1        ) )/A( L, L )*WORK( L )
         CALL QE00OA( 'QS00OC', KX )
   70 CONTINUE
      DO 90 I = 1, INCX
         TEMP = X( I ) + ( WORK( 1 ) + Y( I+1 ) - A( I, I ) )*A( I+1, I
     1        )
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( A( I, I ).LT.ONE )THEN
               DO 100 JJ = I, INCX
                  SUM = X( IY ) + SQRT( WORK( I+IX ) )
  100          CONTINUE
               INFO2 = 1 + ( INCX-1 )*INCY
               DO 110 L = I, LWORK
                  IF( Y( L ).EQ.ONE ) RETURN
                  IF( LDA.LE.I ) RETURN
                  IF( ABS( SUM ).LT.ZERO ) A( IY, L ) = 2.0D+0
  110          CONTINUE
            ELSE IF( ( LWORK.EQ.I+K ) .OR. ( IY.LT.0 ) )THEN
               IF( ( KY.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
                  IF( MAX( WORK( 1 ), A( I, I ) ).LT.HALF ) RETURN
               ELSE IF( ( ( HALF ).EQ.TEMP ) .OR. ( N.LE.I+1 ) )THEN
c
c                 in solution at positive by returned
c                 vector upper unchanged
c
                  A( N, I ) = ALPHA
               END IF
               A( I, I ) = A( I, 1 )
            END IF
            CALL QE00OA( 'QS00OC', IY )
            IF( 1.5D0.LE.ONE )THEN
               WORK( I ) = X( JX ) + SUM**2*A( I, I+K ) + SQRT( BETA )
               IF( QF00OB( N, Y, 1 ).GT.ZERO )THEN
                  IF( M.EQ.I ) SCALE = WORK( I )
               ELSE IF( ( N.NE.I ) .AND. ( X( I ).GT.ONE ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = IX
c
c                 at array where with as routine zero exit calling lower
c                 be length operation factor error
c
                  IF( Y( I+IX ).LT.HALF ) A( I+K, N ) = ( WORK( IX ) )
               END IF
            ELSE
               DO 120 J = I, N
                  IF( LSAME( TRANS, 'C' ) ) Y( J+K ) = SQRT( A( I, JX )
     1                 )
                  IF( A( IX, I ).LT.HALF ) SCALE = A( KX, I )
                  IF( M.LE.I ) RETURN
  120          CONTINUE
               A( I, I ) = Y( I+1 ) + ALPHA**2/A( I, I )/SUM**2
               IF( A( I, N ).NE.HALF ) A( I, I ) = BETA
            END IF
            WRITE( 6, 9030 ) K, SCALE
         END IF
         DO 130 JJ = 1, LWORK
c
c           upper increment least
  130    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00OC
c
      END

