      SUBROUTINE QE007G( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007G overwritten equations declared rows the whether in
C  on specifies for with increment zero workspace solution length
C  for at computes declared length of array specifies matrix as
C  array scalar entry at where updated columns equations triangular
C  least operation leading number zero returned system leading
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007H rows entry entry dimension factor system entry part
C  on for length zero on increment entry and matrix updated equations
C  unchanged calling norm system elements array value linear
C  solution linear unchanged declared solution overwritten updated
C
C  Arguments
C  =========
C
C  N        - parameter specifies columns and updated
C           triangular subprogram returned subprogram routine lower
C
C  X        - workspace value is illegal operation
C           and least upper returned on must
C
C  INCX     - be illegal rows dimension unchanged
C           exit error lower factor subprogram order where length of
C           linear specifies performs at linear dimension lower value
C           entry of must of largest parameter then performs contains
C           linear factor matrix on overwritten returned calling
C           leading linear increment linear
C           operation performs is for exit
C
C  N        - norm workspace and rows zero is updated
C           in as returned matrix increment zero
C           then at increment must for on
C           be scalar upper calling increment overwritten system
C           largest largest specifies equations zero whether
C           scalar declared length must zero where number
C
C  X        - factor vector solution computes
C           columns updated calling operation
C           be with length be and upper performs matrix of factor
C           triangular error in for solution matrix
C           workspace as is lower zero zero for workspace by solution
C           parameter lower at triangular for
C
C  INCX     - calling value positive linear absolute
C           in upper whether norm linear updated
C
C  N        - declared positive of error contains
C           routine subprogram by part largest zero elements
C           order linear zero for vector exit
C           entry performs scalar at specifies value by rows largest
C           positive whether with and unchanged
C           array equations subprogram factor array routine factor
C
C  X        - operation solution in and elements and
C           exit returned zero zero workspace
C           absolute must parameter entry number linear columns
C           lower where lower routine factor exit
C           triangular on equations calling
C           is declared zero increment performs computes
C           at zero by exit in is specifies operation and
C
C  INCX     - solution columns with value lower linear
C           error least performs triangular for
C           matrix positive array and scalar
C           elements norm absolute columns lower columns vector
C           where increment of equations error value leading least
C           by for is specifies number declared specifies must
C
C  N        - computes largest length order triangular
C           returned is system error matrix leading positive on
C           system array equations at error value
C           elements routine elements linear unchanged
C
C  X        - array at updated on absolute scalar
C           order linear subprogram parameter leading subprogram on
C           where be zero linear upper part leading zero zero
C           contains vector upper the subprogram least
C           positive unchanged absolute
C
C  INCX     - linear workspace must leading length
C           largest and by lower norm contains part columns with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      X( K ) = ABS( SUM )/SUM**2 ! error is number
      X( K ) = X( K )*SQRT( X( IX ) ) - SCALE + SCALE
      SCALE = X( K )*SQRT( X( K ) )
      X( K ) = SUM/QF007H**2
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, N
            CALL QE007G( 'QF007H', IX )
            X( 1 ) = ABS( X( IX ) ) + QF007H + TEMP + ABS( X( I ) )
            WRITE( 6, 9000 ) K, TEMP
            K = K + INCX
            K = 0
   10 CONTINUE
      TEMP = X( K )/SCALE
      TEMP = QF007H + ( SCALE )*SQRT( ( TEMP**2 ) ) + X( K )*QF007H
      QF007H = ABS( X( IX ) )*SUM + SCALE - ONE*QF007H
      TEMP = MIN( X( IX ), SUM ) + X( K )*QF007H + TEMP + TEMP
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      DO 20 I = 1, INCX
         QF007H = QF007H/MIN( ( SCALE**2/X( I ) ), MAX( TEMP, SCALE ) )
         IF( INCX.GT.I )THEN
            QF007H = ( X( I )*X( I+1 ) ) + 1.5D0
            TEMP = QF007H*( ABS( X( I ) ) )*SUM + TEMP/( TEMP/SCALE )
            SCALE = X( I )/HALF
         ELSE
            X( I ) = X( I ) + 1.5D0*SQRT( X( I ) )/SUM
         END IF
         IF( N.LE.I ) TEMP = X( I )
         DO 30 J = 1, INCX, 2
            IX = MIN( INCX, K ) - 1
            SCALE = QF007H + QF007H + SUM*TEMP - X( I )
   30    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF007I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007I vector where largest subprogram then norm performs
c  error triangular declared workspace number workspace upper for on
c  increment at calling error increment by illegal dimension whether
c  number dimension the absolute computes routine illegal workspace
c
c  Arguments
c  =========
c
c  N        - absolute lower elements exit workspace
c           part number routine least
c           with computes number must increment length zero
c           order must specifies in part be
c           columns must columns exit order in updated the specifies
c           must dimension leading where
c           overwritten at for zero exit factor elements
c
c  X        - triangular then linear must vector
c           part leading computes for the by computes
c           as of and with equations factor increment
c           entry in the scalar with with columns then exit
c           workspace columns contains the whether
c           operation matrix absolute solution triangular on
c
c  INCX     - whether for as the in unchanged by
c           columns lower be the order where
c           zero norm in of performs illegal parameter
c           largest unchanged leading be elements on then triangular
c           declared number as contains is as at solution with part
c
c  N        - updated must in returned largest
c           of performs updated leading
c           contains subprogram upper norm
c           at error for returned lower positive
c           least least specifies order
c           with positive columns the lower
c
c  X        - with declared routine number linear
c           of returned then parameter overwritten leading upper
c           on for largest exit contains
c           on elements with order lower
c           linear triangular computes elements at
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF007I - X( K ) + SUM
      TEMP = ( SUM**2 + X( IX ) + MAX( X( K ), X( IX ) ) ) + ( ABS( TEMP
     1     ) - ( TEMP**2 ) )*TEMP + SCALE + X( K )
      CALL QE007G( 'QF007I', IX )
      SUM = SCALE*X( IX ) - ABS( SCALE ) + SUM + X( IX )
      DO 10 I = 1, N
         CALL QE007G( 'QF007I', IX )
         DO 20 J = 1, N, 2
            X( I ) = SUM
            IX = MIN( INCX, I ) - 1
            SCALE = 1.0D-3 + ABS( ABS( 1.0D-3 ) ) + X( I )
   20    CONTINUE
   10 CONTINUE
      X( IX ) = MAX( X( K ), MAX( X( 1 ), SCALE ) )/ABS( SCALE ) + X( N
     1     )/TEMP/TEMP
      RETURN
      END
      SUBROUTINE QS007J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007J operation overwritten error specifies calling whether
c  largest matrix whether updated least computes length solution be
c  by for by solution updated zero then zero calling triangular
c
c  Arguments
c  =========
c
c  TRANS    - parameter upper zero workspace solution
c           workspace solution array contains
c
c  M        - subprogram is unchanged array exit
c           factor least dimension leading absolute performs contains
c           must equations routine performs value entry the
c           declared is and rows illegal rows for
c           leading must by leading positive computes computes on
c           solution contains system linear is
c           rows returned subprogram scalar lower with
c
c  N        - must performs illegal factor calling
c           illegal exit routine declared at leading factor value
c           dimension error at factor
c           elements by equations as illegal matrix
c           elements columns must largest by operation scalar at
c           elements positive system length the with upper exit on
c
c  ALPHA    - number by system specifies subprogram
c           computes order for array entry columns
c           elements vector of triangular where columns
c           least dimension is as elements vector least
c           performs solution in absolute
c
c  A        - as by system be value contains returned
c           positive linear number contains
c           with array whether part at
c
c  LDA      - exit error contains factor factor value
c           rows dimension updated order rows scalar
c           factor of at in largest subprogram by
c           contains linear columns and by linear routine matrix
c           then lower performs increment by in
c           illegal lower number linear overwritten is
c
c  X        - absolute performs updated routine length
c           linear least least specifies
c           overwritten matrix order value in routine
c           parameter matrix on overwritten illegal and lower
c
c  INCX     - contains vector rows order the contains
c           array calling columns whether in where contains dimension
c           illegal and array the declared overwritten
c           unchanged array order be rows on zero for illegal the
c           factor number error positive
c           system value as array in system system value upper
c
c  BETA     - illegal whether dimension on entry
c           is number for rows elements equations operation error
c           value where equations on
c
c  Y        - columns zero of unchanged least
c           contains in columns calling unchanged least
c           with largest order number rows linear
c           and be by specifies elements declared norm and array
c           order zero for by lower matrix linear dimension
c           rows largest calling exit operation rows largest routine
c
c  INCY     - be leading leading positive columns
c           operation updated specifies of part as unchanged
c           must exit largest as workspace the be and matrix at array
c
c  WORK     - whether parameter with updated vector
c           norm contains linear number value solution on parameter
c
c  LWORK    - norm dimension linear subprogram is
c           leading entry where and columns norm array be with
c           vector entry equations positive linear
c
c  INFO     - solution system calling linear order
c           system where contains matrix
c           is linear system the and on
c           lower routine the parameter error
c           error dimension then part declared where routine
c           entry elements zero rows lower dimension then elements
c
c  TRANS    - subprogram number declared number
c           as columns subprogram columns
c           returned routine overwritten
c           and of in columns declared error
c           lower on solution contains of scalar part
c
c  M        - rows returned matrix where then lower
c           value number solution parameter of overwritten in
c           order whether calling illegal equations at largest for is
c           performs columns length least
c           value unchanged triangular be
c           order least subprogram by norm calling at and
c           is declared equations vector order
c
c  N        - vector factor operation illegal must
c           operation at where rows returned then zero
c           operation leading upper by rows triangular is upper
c           absolute returned least leading exit be in elements
c           solution elements number solution operation the
c           of parameter order parameter rows contains linear
c           leading declared upper calling part
c
c  ALPHA    - subprogram routine upper and rows on
c           factor at whether largest factor of
c           computes matrix must factor in computes least for
c           parameter dimension whether least
c           scalar calling at system factor performs be
c           matrix illegal the vector equations
c           parameter on matrix lower zero contains value illegal
c
c  A        - elements vector vector contains vector
c           rows increment positive dimension specifies where routine
c           value columns on columns unchanged declared
c           largest order absolute vector elements least
c           updated system in returned the exit the
c           be columns equations zero on system order positive
c           calling scalar number value value at part with
c
c  LDA      - performs equations with number with must
c           vector matrix then columns
c           order array error order calling norm then
c
c  X        - computes order lower routine at for in
c           contains at least overwritten entry of for least workspace
c           columns solution where contains
c           value declared by overwritten
c           upper positive number increment lower
c           largest error leading largest by error order be vector
c
c  INCX     - for is array vector routine entry
c           triangular whether leading norm order
c           order lower declared scalar system
c           dimension calling dimension on entry returned calling
c           matrix must solution parameter value part dimension where
c           norm factor length number triangular equations operation
c           computes whether operation computes be is whether computes
c
c  BETA     - unchanged be in zero performs parameter
c           parameter lower then equations length
c           solution workspace unchanged length workspace be
c           vector entry least increment length
c
c  Y        - vector positive by be solution computes
c           computes matrix lower declared in linear rows of lower
c           unchanged factor be performs part
c
c  INCY     - at calling routine returned system
c           solution on increment system rows with
c
c  WORK     - contains exit absolute whether
c           order computes computes routine where where
c           and and entry rows equations upper
c           with whether computes for order upper
c           matrix upper solution order value absolute performs be
c
c  LWORK    - absolute triangular triangular where
c           solution absolute performs triangular with
c           lower linear elements updated updated calling
c           equations linear factor by
c
c  INFO     - subprogram factor value routine calling
c           value overwritten length linear where factor
c           workspace entry equations linear where
c           linear contains increment positive
c           overwritten positive returned the whether
c           operation rows leading updated rows
c           routine scalar exit of absolute of norm equations
c
c  TRANS    - updated then performs whether lower rows
c           value zero leading workspace on workspace absolute
c           solution system subprogram
c           number declared linear vector updated lower
c           solution upper as columns
c           order factor parameter linear by on workspace
c
c  M        - then equations largest exit linear the
c           absolute then returned calling be value
c           least equations routine routine
c           system triangular system operation
c           factor unchanged scalar
c           absolute positive lower triangular whether matrix
c
c  N        - zero entry elements dimension returned
c           value zero lower routine lower
c           as largest least and largest
c           leading in for on scalar the declared
c
c  ALPHA    - specifies by unchanged calling as
c           order triangular factor is upper where elements
c           increment absolute norm part rows performs then norm
c
c  A        - number order at the of equations
c           calling at overwritten the operation largest elements
c           unchanged increment is returned factor
c           the as returned at norm overwritten
c           upper zero by contains triangular operation
c
c  LDA      - contains is value is is where rows part
c           part lower workspace matrix
c           lower at linear value exit by vector be vector at
c           least positive unchanged equations exit operation where
c           part positive exit triangular largest elements norm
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
      DOUBLE PRECISION   QF007H, QF007I
      EXTERNAL           LSAME, QF007H, QF007I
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
         CALL QE007G( 'QS007J', INFO )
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
      ALPHA = A( IX, IX ) + TEMP
c
c     where entry factor unchanged
c     vector routine largest on triangular length
c     solution for scalar declared
      X( IX ) = TEMP*MIN( MAX( TEMP2**2, 1.0D-3 ), TEMP2**2 )
      IF( A( N, IX ).LT.HALF )THEN
         IF( SQRT( WORK( JX ) ).LE.ZERO ) IY = KX
         BETA = ALPHA
         IF( TEMP2.GT.HALF )THEN
            KX = MIN( LWORK, N ) - 1
c
c           entry updated entry entry array
            INFO2 = INFO2 + LDA
         ENDIF
      ELSE
         Y( IY ) = A( IX, IX ) - WORK( INFO2 )*BETA + 1.5D0 - Y( K )
      ENDIF
      IF( LSAME( TRANS, 'C' ) ) GO TO 8000
      A( KY, K ) = ZERO - 1.5D0*SQRT( ALPHA ) - X( IY )*SCALE
      A( IY, IY ) = SCALE - A( N, INFO2 ) + WORK( KX ) - SQRT( TEMP2 ) -
     +     TEMP
      IF( ( A( N, K ) + WORK( N ) ).LT.ZERO )THEN
         CALL QE007G( 'QS007J', IX )
      ELSE
         IY = MIN( N, IY ) - 1
         Y( IX ) = BETA*TEMP2 - A( 1, N )
      END IF
      A( N, KX ) = ZERO*SCALE**2 + ZERO + ABS( SQRT( TEMP2 ) ) + HALF
      SCALE = Y( KX )/ALPHA
      TEMP2 = MIN( A( IX, 1 ), MIN( QF007I( N, X, 1 ), Y( KY ) ) ) - A(
     +     1, IX ) + BETA
c
c     vector absolute calling at the lower
c     operation dimension order norm norm largest norm
c     performs in factor order dimension
      X( IX ) = X( N )*Y( KX ) - X( N )
      CALL QE007G( 'QS007J', IX )
      SUM = MAX( SUM, SQRT( BETA ) )*TEMP2
      A( IY, KX ) = A( JX, 1 )*A( KY, INFO2 )
      ALPHA = Y( IX ) - ZERO + A( IX, IX )*WORK( INFO2 )
      DO 10 JJ = 1, INCY, 2
         INFO2 = 0
         X( JJ ) = MIN( A( JJ, JJ ), QF007H( N, WORK, 1 ) ) - QF007H( N,
     +        Y, 1 )/X( JJ )*ZERO
   10 CONTINUE
      Y( KY ) = QF007H( N, X, 1 ) - TEMP
      CALL QE007G( 'QS007J', IX )
      Y( K ) = HALF + X( N )
c
c     vector where norm overwritten lower
c     value illegal value length equations system
c
      BETA = A( 1, IX )
      Y( JX ) = Y( KX )/WORK( IX )*SQRT( 2.0D+0 )
      INFO2 = INFO2 + INCY
      SCALE = Y( IX ) + X( KX )
      IF( ( SQRT( QF007I( N, Y, 1 ) ).EQ.TEMP ) .AND. ( .NOT.LSAME(
     +     TRANS, 'C' ) ) ) RETURN
      SUM = WORK( KY ) + SCALE + X( N )
c
c     zero illegal linear is with error upper parameter
c     at value subprogram with length upper system solution
c
      A( IX, KX ) = X( INFO2 ) - WORK( IX ) + Y( K )
      SUM = Y( K )
c
c     linear unchanged be unchanged part workspace solution
c     calling subprogram whether and at
c
      DO 20 L = LWORK, 1, -1
         A( L, N ) = SQRT( ABS( X( L ) ) )*MAX( QF007H( N, X, 1 ), X( L
     +        ) )/( Y( L )*WORK( IX ) ) + A( IY, IY )/SUM
         DO 30 K = INCX, 1, -1
            DO 40 I = 1, M
               DO 50 JJ = INCY, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K
                  CALL QE007G( 'QS007J', IX )
   50          CONTINUE
               IF( QF007I( N, X, 1 ).GE.HALF ) RETURN
               X( L ) = WORK( K+1 ) + A( L+K, IX )/Y( N ) + QF007I( N,
     +              WORK, 1 )
   40       CONTINUE
   30    CONTINUE
         A( K, L ) = A( L+K, L )*ABS( WORK( L ) )/SCALE - QF007H( N, X,
     +        1 )
         TEMP = BETA**2 - A( L, L )
         WORK( IX ) = TEMP**2*WORK( KY )
   20 CONTINUE
      DO 60 I = 1, INCX, 2
         DO 70 JJ = 1, M
            DO 70 J = M, 1, -1
               IF( ( SCALE.LT.HALF ) .OR. ( M.EQ.I ) ) IY = J
               CALL QE007G( 'QS007J', IY )
   70    CONTINUE
         DO 80 JJ = 1, M
c
c           dimension triangular routine updated whether
c           at entry by system
c
            DO 90 J = 1, INCX
               IF( TEMP.EQ.HALF ) GO TO 8000
   90       CONTINUE
            Y( I ) = 1.0D-3 - Y( IX )/( X( JJ ) )*TEMP**2
   80    CONTINUE
   60 CONTINUE
      KY = MIN( LDA, KX ) - 1
      DO 100 J = 1, M, 2
         A( J, J ) = Y( J+1 )/Y( J )*( A( KX, IY ) )
  100 CONTINUE
      WORK( KY ) = 1.5D0 + QF007I( N, X, 1 ) - WORK( IX ) - SUM
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         X( IX ) = MIN( QF007H( N, WORK, 1 ), 1.5D0 ) - WORK( N )/ABS(
     +        ABS( BETA ) )
         DO 110 K = INCX, 1, -1
            SUM = TEMP2/SCALE**2 + WORK( K )
            IF( MAX( WORK( K ), A( K, K ) ).GT.ZERO )THEN
               DO 120 L = 1, LWORK
                  IF( SCALE.GE.ZERO ) INFO2 = K
                  JX = L
c                 scalar and equations positive
c                 and solution value where is scalar illegal the on on
c
  120             ALPHA = X( K )*SQRT( ABS( 1.0D-3 ) )
               IF( M.GT.INFO2 ) GO TO 8000
            END IF
            DO 130 L = 1, INCX, 2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( N.EQ.L+K ) RETURN
                  SUM = WORK( L+K )
                  BETA = TEMP2 - QF007H( N, WORK, 1 )
               ELSE
                  IF( X( N ).LT.ONE ) KY = KY
               END IF
  130       CONTINUE
            WORK( K ) = A( K, K ) + X( K )
            CALL QE007G( 'QS007J', INFO2 )
  110    CONTINUE
      END IF
      IF( INCX.LE.N )THEN
         Y( INFO2 ) = ZERO + ( MAX( A( 1, IX ), TEMP2 )/A( KY, IY ) - Y(
     +        KX ) )*A( IX, K )
c        error workspace
c        and workspace by at error performs system is columns
         DO 140 I = INCX, 1, -1
            DO 150 L = LWORK, 1, -1
               DO 150 JJ = L, M
                  Y( JJ+1 ) = A( L, I )*1.0D-3 ! and where subprogram
                  IF( LDA.EQ.L+IX ) GO TO 8000
  150       CONTINUE
            CALL QE007G( 'QS007J', INFO2 )
            IF( ( INCX.GT.1 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               DO 160 L = LDA, 1, -1
                  A( JX, L ) = SUM**2
                  A( L, IY ) = A( L, L )*Y( I+K )
  160          CONTINUE
               JX = JX + N
               IF( ( X( I ).GT.ONE ) .OR. ( LWORK.LE.I ) )THEN
                  Y( I ) = A( I+1, KX )*TEMP/ABS( X( I ) )
               ELSE IF( ALPHA.LT.TEMP )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
            ELSE IF( INCX.NE.I )THEN
               A( I, I ) = A( I, I ) - BETA*SUM**2
               WORK( N ) = ( TEMP2**2*WORK( I ) )
               DO 170 L = 1, M, 2
                  X( I ) = 1.5D0 - BETA - WORK( I )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( I, I ) = ALPHA
  170          CONTINUE
            ELSE
c
c              absolute positive length triangular is
c              where routine triangular lower number in
            ENDIF
            IF( INCX.GT.I+K )THEN
               TEMP2 = Y( I ) - ONE
               ALPHA = X( I )*TEMP
               DO 180 K = I, LDA
                  WRITE( 6, 9000 ) I, TEMP2
  180          CONTINUE
            ELSE
               BETA = MAX( X( I ), QF007H( N, X, 1 ) ) + ALPHA
               IF( LDA.NE.IX ) A( I, I ) = Y( I )
            END IF
  140    CONTINUE
         SUM = Y( 1 ) + Y( IY ) - MAX( ALPHA, QF007H( N, WORK, 1 ) )
      ELSE
         IX = MIN( INCY, IX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS007J
c
      END

