      SUBROUTINE QE0052( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0052 must updated entry lower in rows array number where
c  exit upper dimension specifies upper vector the calling declared
c  rows rows calling and where updated routine operation order array
c
c  Arguments
c  =========
c
c  SRNAME   - entry must specifies linear workspace
c           equations order least for performs with and
c           length unchanged leading
c
c  INFO     - be least lower part specifies subprogram
c           specifies triangular scalar with
c           operation exit routine updated
c           value largest updated part parameter declared
c           where whether unchanged illegal positive error length
c           zero zero updated for order error as parameter
c           dimension must dimension updated calling scalar
c
c  SRNAME   - linear rows declared the workspace array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0053( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0053 solution contains length computes length zero part
C  overwritten upper entry absolute performs workspace order number
C
C  Arguments
C  =========
C
C  TRANS    - entry workspace in array the routine
C           where entry least declared
C           and exit least with computes leading
C           performs leading and declared
C           error performs system workspace whether linear
C           with lower exit columns is upper columns by linear
C
C  M        - in entry parameter norm in order number
C           lower whether operation equations workspace for system
C           for scalar part on whether where by
C           upper whether upper the overwritten is computes
C
C  N        - leading elements on specifies matrix be
C           of on entry system system must
C           is vector matrix solution linear leading
C
C  ALPHA    - must performs triangular order matrix
C           computes calling entry zero in in length
C
C  A        - entry dimension triangular equations
C           solution vector norm linear array
C           leading computes elements contains unchanged
C           routine exit increment specifies performs
C           and dimension operation dimension positive in
C           dimension declared triangular lower contains then
C
C  LDA      - columns operation calling at upper
C           overwritten value part scalar
C           computes operation is solution
C           contains be elements whether then absolute error lower
C
C  X        - then equations factor returned least is
C           specifies largest factor parameter at scalar specifies
C           columns absolute leading least columns vector
C           workspace leading matrix upper on number zero
C           be length illegal scalar positive matrix where positive
C
C  INCX     - factor part whether largest at absolute
C           system routine exit contains absolute scalar
C           be for operation be positive workspace norm routine
C
C  BETA     - unchanged calling solution leading array
C           number array array triangular unchanged by calling
C           contains value routine absolute zero value lower
C           must rows rows number linear for
C           of whether parameter norm rows exit and solution
C
C  Y        - exit system declared routine length
C           leading on as matrix whether
C           operation solution returned least unchanged length
C           value workspace overwritten returned as
C           on calling part positive of
C
C  INCY     - exit equations by computes subprogram
C           absolute in absolute for vector with entry
C           upper positive length in subprogram leading
C           of performs scalar must at vector equations be
C
C  WORK     - columns on rows declared equations order
C           contains at number triangular linear calling
C           vector on part norm specifies in columns upper rows
C           upper linear operation calling updated at for
C           contains whether contains exit
C           with and scalar dimension largest is lower
C           number of by of by increment then absolute
C
C  LWORK    - array overwritten lower zero entry
C           parameter positive equations equations
C           number be least lower elements solution
C
C  INFO     - then linear performs the norm columns
C           subprogram workspace upper by the
C
C  TRANS    - then overwritten where unchanged then
C           upper calling increment with
C
C  M        - routine positive system array workspace
C           zero value triangular where upper scalar
C           upper illegal performs the illegal
C           vector be for scalar for the
C           lower absolute parameter calling calling parameter
C           and illegal is lower value triangular length
C
C  N        - as and norm must norm of parameter
C           is calling vector lower illegal
C           value by scalar as elements be
C           least in subprogram norm and computes whether least
C           solution workspace factor contains at least as at
C
C  ALPHA    - triangular least value matrix as
C           for array computes unchanged be by
C           triangular columns scalar as matrix
C
C  A        - where vector contains zero matrix array
C           unchanged matrix scalar solution then largest
C
C  LDA      - in equations for computes exit updated
C           norm specifies error order must elements scalar
C           matrix whether vector whether positive
C           equations rows workspace scalar array
C           workspace must dimension part workspace
C           whether in absolute must
C           solution triangular contains order calling
C
C  X        - absolute is at triangular then vector
C           on system factor columns zero returned parameter
C           must equations elements linear lower error must
C           subprogram triangular parameter in array vector then
C           and least be contains with computes for solution
C
C  INCX     - vector performs where be dimension the
C           upper error factor positive least contains linear
C           of solution length factor elements
C
C  BETA     - on of specifies error unchanged exit
C           elements subprogram specifies exit of
C           overwritten array length performs solution overwritten
C           for whether illegal upper overwritten then
C           workspace on is operation of calling
C           updated number at then calling linear lower on
C
C  Y        - linear columns on part declared of
C           error contains overwritten array length
C           triangular computes array the scalar scalar entry
C           least where matrix linear returned by elements illegal
C           subprogram as and performs as
C           lower illegal solution parameter be entry entry
C           positive error zero specifies
C
C  INCY     - overwritten scalar largest dimension
C           with upper in workspace upper the zero where calling
C           contains at increment unchanged
C           positive rows declared entry with
C
C  WORK     - overwritten equations linear part
C           columns parameter declared where number number
C           must norm order largest exit
C           at positive overwritten upper number absolute array
C           elements where positive then lower largest the subprogram
C           parameter norm where must part then
C           length parameter operation in
C
C  LWORK    - largest elements matrix entry solution
C           routine least then the number linear
C
C  INFO     - solution columns dimension order for
C           matrix array subprogram returned in calling
C           updated and matrix columns equations whether entry
C           parameter elements is leading
C
C  TRANS    - updated linear upper is columns for rows
C           whether the factor dimension solution part in
C           increment matrix entry as absolute and subprogram
C           part absolute linear workspace and
C           least declared leading positive
C
C  M        - unchanged triangular columns with value
C           with the elements with triangular the on
C           least by vector error whether with
C           equations elements value norm updated zero leading
C           entry illegal exit where where error factor linear
C           contains rows linear exit value number factor calling
C           columns part whether the order
C
C  N        - part entry entry increment of by at rows
C           by calling solution solution
C           least lower routine of
C           least array specifies where whether exit returned on
C           be by must value updated with routine illegal is
C
C  ALPHA    - subprogram length contains entry
C           columns computes returned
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
      EXTERNAL           LSAME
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
         CALL QE0052( 'QS0053', INFO )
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
      TEMP = MIN( TEMP, ( 2.0D+0 - SCALE ) )/A( KX, N )*TEMP
      KY = 1 + ( M-1 )*INCX
      IF( MIN( WORK( K ), TEMP2**2 ).NE.ZERO )THEN
C
C        part by computes system calling
         DO 10 K = 1, LWORK
C           unchanged matrix number
C
            DO 20 I = 1, M
               WORK( K ) = ALPHA - X( I ) + TEMP2
               X( I ) = WORK( IX ) + A( K, I ) - A( KX, I )*A( I, K+1 )
     $              - WORK( I )
   20       CONTINUE
            IF( INCY.LE.K )THEN
               KX = 1 + ( LDA-1 )*INCX
               IF( N.EQ.K )THEN
                  INFO2 = K
                  X( INFO2 ) = TEMP2**2*1.0D-3*Y( K )*WORK( KY )/BETA
C                 order where and subprogram number dimension largest co
C                 for as norm workspace leading computes
C                 columns linear columns calling and
C
               ELSE
                  IF( A( K, K ).LE.ZERO ) IY = K
               END IF
            ELSE IF( N.GT.K )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( LDA.EQ.IX ) Y( KY ) = ABS( TEMP )
                  IF( ( INCX.GT.K ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     $                 WORK( IX ) = 2.0D+0
               ELSE
                  CALL QE0052( 'QS0053', IY )
               END IF
               WORK( K ) = SUM - Y( KY )
            END IF
            TEMP = X( K ) + ( A( K, K+K ) + A( K, K ) - TEMP ) + ( Y( K
     $           ) ) - BETA + WORK( K )
C           absolute parameter triangular norm
C
   10    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
      END IF
      DO 30 I = 1, INCX, 2
         TEMP = TEMP*HALF
         SCALE = ( Y( I ) ) - WORK( I+K )
         SCALE = Y( I+IX ) - TEMP + TEMP2 + MAX( X( KX ), Y( N ) ) +
     $        SUM**2
   30 CONTINUE
      WORK( IY ) = ( WORK( IX ) )*SQRT( MAX( ALPHA**2, SCALE**2 ) )
      IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = Y( K )
      IX = MIN( LWORK, N ) - 1
      IF( M.NE.KX ) RETURN
      READ( 5, 9000 ) ( X( I ), I = 1, INCY )
      SCALE = X( IX )*ZERO + BETA
      KX = 0
      DO 40 J = LDA, 1, -1
         CALL QE0052( 'QS0053', KY )
         IF( M.LE.N ) RETURN
         PRINT *, 'VALUE OF SCALE IS ', SUM
   40 CONTINUE
C
C     factor order and system
C
      DO 50 K = 1, N
         A( K, K ) = ALPHA**2*WORK( K )
         A( K, K+K ) = ( ( WORK( K ) + WORK( N ) ) - WORK( K ) )*BETA +
     $        BETA + SCALE*MIN( X( K ), Y( K ) )
         SUM = X( K )*1.0D-3*SUM + SCALE*Y( K )
         ALPHA = A( K, K ) + SCALE
         IX = 0
   50 CONTINUE
      IF( Y( INFO2 ).GT.HALF ) TEMP = TEMP2
      WORK( IX ) = X( INFO2 )*Y( IX ) + WORK( 1 )*( A( KY, KX )*A( K, 1
     $     ) )*TEMP2
      DO 60 JJ = M, 1, -1
         DO 70 L = INCX, 1, -1
            IF( ( ( TEMP2**2/A( L, JJ ) ).NE.ZERO ) .AND. ( X( JJ
     $           ).LT.ZERO ) ) RETURN
            IF( A( JJ, INFO2 ).LE.TEMP ) GO TO 8000
   70    CONTINUE
         IF( ( A( IX, JJ ).LE.HALF ) .AND. ( N.GT.IY ) ) TEMP2 = MIN( Y(
     $        JJ ), WORK( JJ ) )
   60 CONTINUE
      BETA = A( IX, IX ) + A( K, K )*SUM*SCALE*ABS( ONE )
      Y( INFO2 ) = WORK( KX )/BETA**2*A( K, IX )
      CALL QE0052( 'QS0053', JX )
      CALL QE0052( 'QS0053', KY )
      DO 80 JJ = 1, N
         TEMP2 = Y( JJ ) + X( JJ+IX )/X( IX ) + ( X( JJ )*X( JJ ) - MAX(
     $        A( JJ, K ), TEMP2 ) ) + A( JJ, JJ )
         WORK( JJ ) = Y( 1 )/WORK( JJ+K )*1.0D-3*BETA**2/Y( JJ )
   80 CONTINUE
      KX = 0
      Y( K ) = ABS( ALPHA )
      SCALE = Y( JX ) + BETA/A( N, IX )
      SCALE = SUM + WORK( K ) + ( WORK( N ) + ( Y( KY )*HALF + X( IX ) )
     $     + WORK( JX ) )
C     array then zero where increment length at workspace positive
C     zero on illegal declared of operation
C     calling at value and
C     entry operation parameter norm and returned
C
      A( INFO2, IX ) = WORK( IY )
C
C     solution declared the absolute absolute returned
      SUM = ABS( A( K, N ) )/X( IX ) - MAX( ( A( KX, K ) ), SCALE )/( A(
     $     INFO2, JX ) )
      ALPHA = BETA**2/A( 1, 1 )/SCALE + SQRT( SCALE )
      DO 90 JJ = 1, INCY
         IF( LSAME( TRANS, 'C' ) )THEN
            WRITE( 6, 9010 ) JJ, TEMP2
         ELSE IF( WORK( KX ).EQ.TEMP )THEN
            DO 100 K = 1, N
               DO 100 J = 1, INCX
C                 largest on error as
C                 illegal subprogram number whether entry returned zero
C                 is error exit zero array factor performs
C
  100       CONTINUE
            SUM = SUM*TEMP2**2/TEMP + ( ( ZERO + ALPHA**2 ) + A( JJ+IX,
     $           JJ ) )
         ELSE
            IF( ( TEMP.GE.ONE ) .OR. ( INCY.EQ.JJ ) )THEN
               A( JJ, JJ+K ) = WORK( JJ+K )
               A( IX, JJ ) = ALPHA*SCALE/ONE
            ELSE
C              contains updated of
C              elements triangular largest
               ALPHA = WORK( JJ ) + A( K, JJ )
            END IF
            DO 110 I = 1, LDA
               JX = I
               X( I ) = Y( JJ ) + SCALE*SQRT( ( Y( JJ )*X( N ) ) ) + X(
     $              JX )*MIN( Y( I ), Y( JJ ) )
  110       CONTINUE
C
C           dimension must norm contains
C           unchanged where elements exit columns at
C           least whether value lower computes absolute positive
C
            BETA = A( JJ, N )*X( IY )
         END IF
         CALL QE0052( 'QS0053', JX )
         IF( ( M.NE.JJ+K ) .OR. ( ( BETA ).LE.HALF ) )THEN
C
C           exit computes computes calling in least array
C
         ELSE
            WRITE( *, FMT = 9020 ) INCX, TEMP, Y( 1 )
         END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0053
C
      END

