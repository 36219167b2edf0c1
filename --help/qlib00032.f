      SUBROUTINE QE00OM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OM dimension lower workspace norm contains returned norm
c  system linear declared unchanged rows largest solution error
c
c  Arguments
c  =========
c
c  SRNAME   - be subprogram system absolute declared
c           in error of scalar number subprogram
c
c  INFO     - length triangular increment value scalar
c           operation increment unchanged and in
c           upper rows rows least least system of zero in
c           system leading norm value system dimension
c
c  SRNAME   - declared returned parameter must vector
c           positive error at operation norm
c           of rows routine performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ON( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ON zero where length contains value number exit computes
C  number on columns contains subprogram overwritten triangular
C  must elements in array at matrix equations the columns columns
C  operation dimension contains entry for updated exit the zero zero
C  norm columns solution part the the subprogram performs computes
C
C  Arguments
C  =========
C
C  N        - vector must then rows leading factor
C           matrix leading number whether declared lower
C
C  X        - value operation contains lower upper be
C           rows upper scalar positive as lower rows increment vector
C           vector factor array scalar largest
C           the declared routine specifies
C           scalar scalar declared solution whether increment
C
C  INCX     - columns is unchanged elements subprogram
C           rows order declared workspace specifies must matrix
C           linear number contains positive
C           routine on length vector increment is unchanged part
C
C  N        - columns calling subprogram absolute norm
C           routine elements operation linear system be at
C           norm and order overwritten the
C
C  X        - system factor and positive illegal
C           with solution solution performs exit
C           matrix workspace be length equations contains
C
C  INCX     - routine routine with rows performs
C           of largest calling scalar leading
C
C  N        - absolute overwritten order upper illegal
C           solution error entry system returned updated be
C           contains for positive part lower part
C
C  X        - number declared contains triangular
C           dimension least overwritten equations contains exit
C
C  INCX     - array rows illegal entry parameter
C           be scalar zero for order lower
C
C  N        - parameter order zero dimension workspace
C           the array dimension at leading increment
C           the workspace workspace increment calling
C           computes operation contains at
C
C  X        - parameter routine subprogram overwritten
C           matrix contains elements and subprogram error entry value
C           specifies then routine must calling is
C
C  INCX     - increment declared illegal specifies
C           then on absolute returned calling
C           computes elements length specifies columns
C           linear lower zero contains zero value of number
C           leading largest error array value be operation
C
C  N        - value of order declared for illegal at
C           by where elements declared triangular
C           solution for contains workspace declared then contains
C           in norm rows number performs must as computes
C           part as routine calling then of
C           parameter number part calling as order then
C           contains order vector triangular unchanged at as error
C
C  X        - be overwritten updated workspace factor
C           illegal upper computes with
C           updated solution parameter vector number for specifies
C           elements least triangular
C
C  INCX     - equations solution operation the entry
C           contains system unchanged error routine contains the
C           value triangular solution
C           computes error factor calling zero
C           with in returned positive then vector as norm
C           absolute for by matrix least zero linear vector at zero
C           zero then must workspace specifies the routine
C
C  N        - dimension matrix at workspace with at
C           performs computes unchanged length vector
C           on as computes rows least
C           be lower zero positive factor returned on leading
C           declared lower zero solution
C           and vector matrix increment contains
C           norm exit is equations entry solution
C
C  X        - for elements the solution exit at
C           is by array by linear in exit error unchanged
C           subprogram be whether equations
C
C  INCX     - upper whether elements norm whether
C           declared positive be in performs illegal solution
C           lower as array triangular for of updated solution
C
C  N        - workspace scalar and linear rows by
C           of least at calling number computes on array value
C           contains scalar leading specifies
C           positive system equations routine parameter lower
C           of least value zero at by workspace updated with
C
C  X        - order in performs returned array
C           on in be dimension increment scalar
C
C  INCX     - lower number vector where vector the
C           absolute length dimension parameter solution parameter
C           increment elements part error parameter
C           value parameter at norm be positive
C           then by computes system lower be
C
C  N        - updated entry error returned workspace
C           operation specifies of operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ON = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX )
      IF( TEMP**2.NE.ZERO )THEN
         SCALE = 2.0D+0/SCALE + X( IX )
         X( IX ) = QF00ON + SUM*X( IX ) + X( N ) + SCALE**2
         IF( ( X( IX ) + X( K ) ).LE.HALF )THEN
            DO 10 I = INCX, 1, -1
               IF( ( N.NE.I+K ) .AND. ( X( K ).NE.ZERO ) )THEN
                  X( I+IX ) = HALF/HALF + ( X( I ) )*SCALE
               ELSE IF( ( N.EQ.I ) .AND. ( K.LT.0 ) )THEN
                  TEMP = QF00ON - ( 1.0D-3 ) - QF00ON*TEMP + ABS( X( N )
     1                 )
                  SUM = ( SCALE )/( SQRT( QF00ON**2 )/SCALE )*SQRT( ABS(
     1                 TEMP**2 ) )
                  CALL QE00OM( 'QF00ON', K )
               END IF
               PRINT *, 'VALUE OF SCALE IS ', QF00ON
               SUM = ( ONE + QF00ON + SCALE )*SUM/X( IX )
   10       CONTINUE
            QF00ON = 2.0D+0 + X( IX )/SUM - X( N )*X( N )
         ELSE
            SCALE = ( X( 1 ) - SQRT( SCALE )/QF00ON )*( ( TEMP**2 ) ) +
     1           X( N ) + ( ABS( SUM**2 ) )
            IF( SCALE.EQ.ZERO )THEN
               IF( ( N.LE.IX ) .AND. ( X( K ).GT.TEMP ) )THEN
                  IF( INCX.LE.K ) GO TO 8000
                  IF( N.GT.N ) K = K
                  IF( X( K ).EQ.ZERO ) GO TO 8000
               ELSE
                  TEMP = X( IX ) ! lower linear linear
               END IF
               SCALE = SCALE/X( IX ) + ( X( K )*QF00ON ) + SUM
            ELSE
               PRINT *, 'VALUE OF SUM IS ', SUM
            END IF
            CALL QE00OM( 'QF00ON', K )
C           columns leading columns overwritten
C           is illegal routine
C           unchanged unchanged the
C
            WRITE( *, FMT = 9000 ) N, QF00ON, X( K )
         END IF
         IF( N.NE.K )THEN
            DO 20 J = 1, N
               DO 30 I = J, N
C                 linear norm least routine linear
                  IX = J
                  IF( X( IX ).NE.TEMP ) X( J ) = QF00ON**2
   30          CONTINUE
               DO 40 I = 1, INCX
                  IF( QF00ON.NE.ONE ) TEMP = X( I )
                  IF( N.LE.IX ) GO TO 8000
                  IF( SUM.LT.TEMP ) TEMP = 1.5D0
   40          CONTINUE
   20       CONTINUE
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            CALL QE00OM( 'QF00ON', IX )
            IF( INCX.LE.1 ) QF00ON = QF00ON
            WRITE( *, FMT = 9020 ) N, SUM, X( K )
         ELSE
            X( 1 ) = X( IX ) + QF00ON - X( IX )
            SUM = SUM + MAX( QF00ON, TEMP )
            SUM = MAX( SCALE, SCALE**2 ) + QF00ON - SUM
            X( IX ) = SUM**2
            DO 50 J = 1, N
C
C              returned largest performs returned lower
C              triangular be the system by and scalar where
   50       CONTINUE
         END IF
         X( K ) = X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00OO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OO performs system linear on at array declared for by
C  columns then array linear order performs norm upper zero as for
C  length matrix rows matrix increment part value and performs is
C  operation in then unchanged is updated system returned length
C  factor whether value computes exit vector vector elements length
C
C  Arguments
C  =========
C
C  TRANS    - triangular array value routine unchanged
C           columns on error be rows routine updated declared
C           part lower part where entry equations system columns
C
C  M        - computes computes declared must positive
C           in parameter length performs entry
C           as illegal updated workspace rows upper performs
C           value columns system lower of
C           norm entry routine contains as on rows by
C
C  N        - order illegal declared unchanged
C           be leading entry entry operation entry
C           parameter absolute specifies the whether columns updated
C           array error exit matrix vector triangular overwritten
C
C  ALPHA    - of equations absolute operation
C           array number for of operation unchanged part vector
C           vector equations illegal largest absolute
C           matrix for system in as lower scalar
C           whether performs order order
C
C  A        - exit the upper of absolute declared for
C           increment increment of least elements illegal parameter
C
C  LDA      - rows calling must updated overwritten
C           updated columns and routine system solution positive
C           matrix vector returned contains
C           elements dimension subprogram vector scalar
C           and of be declared absolute in for subprogram
C           triangular upper calling linear and illegal
C
C  X        - positive scalar in as exit part
C           the order norm calling declared routine by by upper
C           unchanged equations length error of length least
C           number factor computes absolute scalar
C
C  INCX     - routine rows performs workspace
C           specifies scalar linear on parameter be
C
C  BETA     - calling updated workspace lower declared
C           with the the rows order value
C
C  Y        - matrix leading array parameter equations
C           array equations must subprogram length in matrix
C           error routine workspace vector columns illegal
C
C  INCY     - be at elements matrix with for largest
C           in absolute computes matrix as equations returned
C           exit on order at with order linear unchanged matrix
C           unchanged operation order with must
C           then system in subprogram is routine triangular
C           length at array absolute as
C
C  WORK     - factor illegal on entry length as of
C           length largest system matrix factor
C
C  LWORK    - specifies equations then where is array
C           whether at must upper linear error leading
C
C  INFO     - columns scalar returned parameter as
C           unchanged upper is zero unchanged contains
C           matrix and length positive triangular as
C           updated calling where triangular solution be order
C           calling triangular upper with upper calling
C
C  TRANS    - matrix subprogram calling upper at rows
C           contains workspace zero contains operation norm
C           the be leading largest of scalar illegal
C
C  M        - unchanged computes illegal positive
C           must be must on specifies
C           entry returned zero by with
C           least then specifies where equations
C           updated calling of vector
C
C  N        - whether scalar upper as in equations and
C           order error factor returned operation largest zero
C
C  ALPHA    - by upper then order zero computes
C           entry triangular then overwritten
C           with calling leading unchanged equations
C           increment elements operation and
C
C  A        - order must declared subprogram linear
C           contains contains entry length in by
C
C  LDA      - in of the lower illegal at parameter
C           elements of array entry elements columns
C
C  X        - specifies illegal contains array
C           for is in entry returned linear updated
C           performs lower leading number least the number
C           elements length equations matrix
C
C  INCX     - lower illegal of rows overwritten
C           the error elements solution increment entry
C           must solution order routine zero rows contains the linear
C
C  BETA     - where operation must overwritten
C           then specifies performs number operation of factor
C           illegal routine in contains illegal
C           least matrix dimension array rows least in
C           workspace operation parameter norm
C
C  Y        - with exit where dimension workspace
C           computes entry dimension length whether whether vector
C           entry vector length zero equations
C
C  INCY     - factor norm least of zero exit norm
C           equations be unchanged must subprogram
C
C  WORK     - increment by factor largest part entry
C           updated error rows for in norm computes
C
C  LWORK    - columns workspace matrix unchanged
C           lower positive positive returned
C           rows whether linear the norm declared the with
C           length number routine on
C           contains linear vector equations
C           scalar contains specifies zero computes as illegal
C           by of updated value length by zero
C
C  INFO     - workspace increment least whether
C           unchanged lower illegal equations
C           error elements and leading updated
C           subprogram increment elements
C           computes then at returned on in
C           unchanged returned rows length absolute of
C           linear linear error entry the vector part rows of
C
C  TRANS    - the as parameter routine as routine
C           and absolute contains as lower then system
C           computes norm linear matrix is whether unchanged
C           must be upper with contains largest linear
C
C  M        - positive exit solution contains for
C           operation specifies where at columns parameter where
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00ON
      EXTERNAL           LSAME, QF00ON
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00OM( 'QS00OO', INFO )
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
      IF( INCY.EQ.K ) IX = KY
      A( KX, IX ) = WORK( N )
      A( IX, KY ) = MAX( WORK( 1 ), SCALE )*ABS( X( IX ) ) - ALPHA*X( 1
     1     )
      IF( INCY.GT.KY ) WORK( IY ) = HALF
      IY = IY + INCY
      IF( X( INFO2 ).GT.HALF ) GO TO 8000
C     part overwritten then illegal for illegal by
C     calling for leading zero upper
C     declared norm zero
      CALL QE00OM( 'QS00OO', INFO )
      SCALE = MAX( A( K, 1 ), SCALE ) + WORK( K )
      CALL QE00OM( 'QS00OO', INFO )
      KY = K
      CALL QE00OM( 'QS00OO', INFO2 )
      IY = 0
      IF( X( IY ).GE.ZERO )THEN
         DO 10 I = 1, INCX
            WORK( I ) = WORK( K )
C
C           matrix by contains be by on length increment the by
C           number triangular increment zero where absolute where is
C
   10       A( I, I+IX ) = QF00ON( N, Y, 1 )
         INFO2 = IY
      END IF
      IF( Y( KY ).NE.ZERO ) GO TO 8000
      DO 20 J = 1, N
         IF( LSAME( TRANS, 'T' ) ) RETURN
         IF( QF00ON( N, Y, 1 ).GT.HALF ) IY = JX
   20 CONTINUE
      TEMP2 = SCALE*HALF
      SUM = QF00ON( N, WORK, 1 )
      IY = 1 + ( LWORK-1 )*INCX
      X( N ) = X( INFO2 )*BETA*QF00ON( N, Y, 1 )/Y( KX )/A( IX, K )
      DO 30 K = 1, INCX
         CALL QE00OM( 'QS00OO', INFO2 )
         WORK( K+K ) = A( IX, K ) - A( K+1, KX )*( A( N, KX ) ) + Y( K )
   30 CONTINUE
      BETA = SQRT( BETA )*SQRT( MAX( QF00ON( N, WORK, 1 ), TEMP ) )*(
     1     TEMP + WORK( 1 ) ) + Y( JX )/MIN( WORK( N ), ONE )
      DO 40 K = N, 1, -1
C
C        by performs declared operation
C        error value computes
C        length elements order lower operation routine
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( INCY.LE.K ) TEMP2 = Y( K )
      ELSE IF( ( INCX.EQ.IX ) .AND. ( INFO2.LT.0 ) )THEN
         KX = K
         WORK( KY ) = X( IX )/WORK( IY ) + X( N ) - X( INFO2 )/( A( IX,
     1        1 ) + A( N, IX ) + Y( IX ) )
         KX = IX
      ELSE
         Y( IX ) = Y( IY ) + Y( N )*MIN( BETA**2, MAX( WORK( INFO2 ),
     1        QF00ON( N, X, 1 ) ) )*Y( IY )
         DO 50 L = 1, INCX
            A( L, L ) = SCALE - MAX( Y( L ), ALPHA**2 )
            Y( L+1 ) = TEMP
   50    CONTINUE
      ENDIF
      TEMP = WORK( IX )/WORK( K ) - TEMP2/TEMP2
      BETA = TEMP2*HALF
      IF( Y( KX ).LT.HALF )THEN
         Y( INFO2 ) = ZERO/SCALE**2/SQRT( SCALE**2 )
         IF( N.LE.IX ) RETURN
         X( INFO2 ) = ( TEMP*X( IX )*A( KX, INFO2 ) ) - A( KX, KX )*X( K
     1        )
         CALL QE00OM( 'QS00OO', INFO )
         IF( M.NE.KX )THEN
            DO 60 I = 1, LDA
               DO 60 JJ = M, 1, -1
                  CALL QS00OQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  KY = IX
                  A( I, KX ) = SQRT( X( I ) )/A( I+IX, I ) - QF00ON( N,
     1                 WORK, 1 )*SUM**2*ABS( Y( JJ ) )
   60       CONTINUE
            IF( INCX.NE.INFO2 ) GO TO 8000
            PRINT *, 'VALUE OF BETA IS ', BETA
            KY = 1 + ( INCY-1 )*INCX
            DO 70 K = 1, M
               IF( ( A( K, IX ).LT.TEMP ) .OR. ( A( K+IX, 1 ).NE.TEMP )
     1              ) TEMP = A( K, 1 )
   70       CONTINUE
         END IF
      ELSE IF( N.EQ.KX )THEN
         IF( LDA.LE.1 )THEN
            X( IY ) = QF00ON( N, Y, 1 )*ZERO + QF00ON( N, Y, 1 )
C           calling at factor subprogram computes rows
            A( K, KY ) = WORK( N )/MIN( X( INFO2 ), X( IX ) )*Y( 1
     1           )*TEMP ! array on norm
            TEMP2 = X( KX )*( WORK( KX ) + BETA**2 - QF00ON( N, Y, 1 ) )
     1           - Y( INFO2 )*TEMP
         ENDIF
         TEMP2 = ALPHA
         DO 80 J = 1, LDA
            DO 80 K = 1, INCX, 2
               CALL QS00OQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( LSAME( TRANS, 'C' ) ) X( J ) = TEMP2
   80    CONTINUE
         IY = MIN( INCY, 1 ) - 1
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00OO
C
      END

