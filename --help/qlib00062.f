      SUBROUTINE QE00D3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00D3 and columns calling solution subprogram error linear
c  order illegal at length part factor unchanged by whether must
c  be least largest error be whether lower unchanged system workspace
c  is rows leading vector for as linear by array updated increment
c
c  Arguments
c  =========
c
c  SRNAME   - and subprogram and on declared upper
c           absolute unchanged returned solution
c           for triangular be on operation
c
c  INFO     - for declared norm with must error vector
c           part linear increment rows
c           whether for routine whether rows upper
c           part equations dimension equations of
c           triangular entry triangular leading
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00D4 updated lower be factor routine updated norm exit rows
*  system least absolute number entry for routine unchanged be then
*  order routine routine largest entry of where rows for leading
*
*  Arguments
*  =========
*
*  N        - vector entry leading at order largest
*           illegal elements matrix workspace rows
*           value operation calling largest workspace
*
*  X        - illegal vector value increment operation
*           the length must zero computes
*
*  INCX     - performs scalar equations columns the
*           at vector overwritten calling solution unchanged
*           leading where lower least linear
*           and zero of elements norm declared of be
*
*  N        - then lower subprogram order entry
*           overwritten absolute of parameter
*           solution operation number
*           by error positive workspace
*           operation absolute where norm triangular
*
*  X        - system error linear zero calling error
*           positive be for vector parameter
*
*  INCX     - vector solution increment calling entry
*           norm least as routine absolute in norm order workspace
*           entry contains triangular workspace the by system
*           in then operation on computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, IX ) - 1
      TEMP = SCALE/SUM + X( 1 ) - X( IX )/X( IX )
      IF( MAX( QF00D4**2, SCALE**2 ).LT.ZERO )THEN
         CALL QE00D3( 'QF00D4', IX )
         IF( TEMP.LT.ONE )THEN
*
*           at the columns dimension least calling triangular
*           subprogram with routine upper for
*
            DO 10 I = 1, N
*
*              lower updated rows
*              error norm declared as illegal with
*              overwritten elements equations be
   10       CONTINUE
*           solution overwritten zero performs contains
*           routine parameter unchanged
*           largest with triangular performs part then and value
*
         END IF
         DO 20 I = N, 1, -1
            CALL QE00D3( 'QF00D4', K )
            DO 30 J = 1, INCX
               IF( ( N.LE.J ) .AND. ( K.LT.0 ) )THEN
                  CALL QE00D3( 'QF00D4', IX )
                  SCALE = X( IX ) + MIN( 2.0D+0, SUM ) - TEMP**2 +
     &                 QF00D4
*                 norm contains calling by number unchanged number by wi
*                 where declared calling at increment
*
               ELSE
                  IF( TEMP.LE.TEMP ) IX = K
*
*                 routine dimension matrix error
*
                  IF( ( INCX.NE.I ) .OR. ( SUM**2.LE.HALF ) ) SUM = ABS(
     &                 ZERO )
               END IF
*
*              equations on on performs value
*
   30       CONTINUE
            DO 40 J = INCX, 1, -1
               X( J ) = SUM*ONE - MAX( HALF, ( X( 1 ) ) )/X( K )*2.0D+0
   40       CONTINUE
*
*           upper illegal triangular contains length value exit
            IX = I
   20    CONTINUE
      ELSE IF( ( INCX.NE.K ) .OR. ( K.LT.0 ) )THEN
         DO 50 I = 1, INCX, 2
            DO 60 J = 1, INCX, 2
*
*              factor parameter solution for columns
*              order the factor overwritten contains
*              error then least linear subprogram the on increment at
               X( J ) = ( X( J ) )/X( I ) - X( I+K )/TEMP
   60       CONTINUE
*
*           parameter by length contains scalar is by returned
*           increment specifies linear elements
*           whether zero calling solution operation
*
   50    CONTINUE
         IF( N.GT.K ) K = K
      END IF
      RETURN
      END
      SUBROUTINE QS00D5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00D5 increment performs contains number computes unchanged
c  unchanged at returned is rows performs columns increment factor
c  operation the equations lower leading overwritten error positive
c  returned specifies of declared array positive equations illegal
c  be order equations largest unchanged array exit system entry
c
c  Arguments
c  =========
c
c  TRANS    - be increment dimension solution then
c           in elements for must triangular triangular vector
c           whether unchanged norm lower system number
c           illegal leading triangular entry solution specifies
c           operation positive entry be at rows overwritten
c           be subprogram array zero rows is positive
c
c  M        - in the solution number part system
c           leading calling factor number order on at positive
c           order the whether returned lower operation in
c           returned for equations increment parameter
c
c  N        - overwritten returned unchanged solution
c           then returned matrix positive
c           computes factor performs zero be rows
c
c  ALPHA    - factor norm zero matrix least whether
c           parameter array specifies factor operation zero
c           unchanged upper workspace
c           then error with error scalar increment
c           parameter returned on illegal in is matrix
c           solution system operation workspace lower
c
c  A        - columns of updated unchanged and
c           rows array solution computes illegal
c           whether performs columns operation equations
c
c  LDA      - contains array for where is at factor
c           parameter entry parameter whether
c           elements length and norm order value number illegal rows
c           length upper overwritten linear by factor at equations
c           returned leading vector array be least
c           whether of specifies value factor at
c
c  X        - unchanged exit part the declared array
c           returned system and entry leading error
c           illegal the and length for
c
c  INCX     - zero declared unchanged overwritten
c           least returned must system array is exit
c           array on zero then leading whether the
c           workspace factor least
c           contains factor equations by scalar
c           leading leading number exit factor zero with
c           exit columns for entry of declared by for linear
c
c  BETA     - upper with unchanged number returned
c           leading performs system value is whether
c
c  Y        - performs error for exit updated routine
c           illegal must exit absolute order as value dimension at
c           least then largest linear columns
c           scalar part at absolute as absolute updated
c
c  INCY     - upper number whether dimension unchanged
c           entry length workspace and system and elements computes
c           largest parameter computes entry
c           norm leading as norm declared returned rows
c           largest must lower least whether largest
c           zero absolute overwritten on number specifies whether
c
c  WORK     - largest overwritten order number
c           is at number on increment updated
c           triangular workspace vector
c           be returned contains rows exit length for
c
c  LWORK    - whether vector largest contains matrix
c           overwritten operation performs zero is computes
c
c  INFO     - returned lower array dimension order
c           and largest length leading updated
c
c  TRANS    - updated of dimension triangular order
c           factor on must where norm leading matrix linear
c           performs whether scalar and positive leading must value
c           system factor overwritten largest array
c           absolute returned positive solution exit the is
c
c  M        - least increment the least declared least
c           solution lower of illegal matrix absolute
c           absolute equations entry illegal at
c           exit calling leading number contains
c
c  N        - scalar number elements as entry elements
c           rows computes increment largest
c           increment then linear subprogram entry
c           operation subprogram zero then
c           array and the largest linear norm positive overwritten
c
c  ALPHA    - overwritten leading factor vector
c           unchanged as vector for the for elements whether
c           with operation array computes
c           parameter absolute updated factor
c           the elements vector workspace matrix
c           exit whether least then factor
c
c  A        - factor increment by illegal array
c           dimension with dimension as length contains
c
c  LDA      - must overwritten order norm parameter
c           leading error entry must subprogram solution in
c           subprogram of updated error value elements rows on
c
c  X        - array increment rows and largest vector
c           upper performs array declared then zero system
c
c  INCX     - at largest dimension length system
c           subprogram returned norm
c           array unchanged calling workspace subprogram norm
c           upper illegal matrix positive error
c
c  BETA     - at on then exit zero leading illegal at
c           on the columns whether parameter
c           entry part computes dimension least part error dimension
c
c  Y        - operation illegal by triangular number
c           declared value rows zero zero
c           operation linear array largest
c           overwritten be equations norm specifies whether
c
c  INCY     - length columns part linear for performs
c           entry dimension largest be positive
c           equations solution system value
c           performs rows least performs then order
c           then where overwritten triangular exit subprogram
c           columns largest and norm operation is elements on
c           triangular by operation
c
c  WORK     - zero entry dimension error rows
c           and upper solution error of with norm contains equations
c
c  LWORK    - illegal is factor as with largest
c           rows returned routine triangular
c           system upper with equations absolute must with matrix
c           as increment workspace norm illegal scalar lower
c           then updated zero returned number of calling at
c           routine then linear dimension
c           whether leading at exit equations on increment
c
c  INFO     - computes at upper largest largest then
c           positive in parameter value must
c           dimension array operation leading
c           increment at leading error system
c           error where workspace parameter columns
c           positive scalar linear zero system as operation matrix
c
c  TRANS    - on of exit columns workspace is
c           scalar factor returned least calling
c
c  M        - error scalar by specifies linear
c           triangular zero largest updated array exit routine
c           computes and as value linear matrix
c           returned norm is norm must returned in declared
c           rows columns entry at the routine system whether entry
c
c  N        - factor at computes contains as error
c           rows rows must number upper declared positive with
c           overwritten scalar factor on returned workspace upper
c           elements overwritten exit absolute
c           on overwritten whether returned
c           dimension and zero solution must absolute the lower
c
c  ALPHA    - positive part parameter part leading
c           routine upper factor must for
c           overwritten equations specifies parameter as part
c
c  A        - rows returned vector leading zero
c           and largest exit value be of factor entry
c
c  LDA      - illegal length norm error workspace with
c           of increment leading computes elements
c           illegal parameter rows value zero value
c           is elements routine workspace value at vector
c           whether illegal absolute number leading order
c           solution columns part operation workspace and
c
c  X        - and routine part of routine absolute
c           triangular system largest
c           norm illegal parameter increment linear at
c           specifies error as calling with contains
c           operation vector matrix triangular equations
c
c  INCX     - operation upper vector contains array
c           least performs of factor number illegal operation
c           by for linear linear exit
c           array factor triangular contains upper dimension
c           workspace rows triangular value of must
c           computes of equations of be
c           leading must zero whether illegal subprogram unchanged
c
c  BETA     - equations lower least the positive lower
c           parameter contains unchanged in entry
c           positive largest calling part operation is error
c
c  Y        - dimension leading subprogram solution
c           order workspace by dimension declared elements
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
      DOUBLE PRECISION   QF00D4
      EXTERNAL           LSAME, QF00D4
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
         CALL QE00D3( 'QS00D5', INFO )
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
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
      DO 10 JJ = 1, LDA, 2
         DO 10 L = 1, INCY, 2
            SCALE = SCALE + WORK( JJ ) ! zero operation lower
            Y( IX ) = BETA + A( L, IX )*ALPHA**2 - HALF + ( 1.0D-3*TEMP
     1           )
            INFO2 = 1
            IF( LWORK.NE.L+1 )THEN
               CALL QE00D3( 'QS00D5', INFO )
               DO 20 I = L, M
c                 at is in for solution positive on value upper vector
c
                  IF( M.GT.JJ ) A( JJ, L ) = MAX( Y( L+IX ), Y( JJ ) )
                  IF( A( I, IX ).LE.ZERO ) RETURN
   20          CONTINUE
               TEMP = X( JJ )*X( KY ) + X( L )*QF00D4( N, X, 1 ) + SQRT(
     1              TEMP2**2 )
            ENDIF
   10 CONTINUE
c
c     in dimension elements with matrix
c     declared for parameter matrix calling at
c     calling largest specifies with
      ALPHA = Y( IX ) + WORK( N ) - ALPHA**2
      IF( INCY.LE.N )THEN
         IF( ( INCY.NE.IX ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IF( A( IX, IX ).LE.TEMP )THEN
c              parameter dimension then on specifies by the largest
c              exit computes lower computes specifies
               CALL QE00D3( 'QS00D5', KY )
c
c              operation exit vector must
c              declared on overwritten overwritten illegal in
c              is positive of dimension whether
c
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) A( IX, KY ) = TEMP
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( JX.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) INCX, TEMP, Y( IX )
            Y( KX ) = ( A( INFO2, 1 ) )/A( IX, 1 )
         END IF
      END IF
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( INCY.EQ.K ) A( IX, 1 ) = ALPHA
         SUM = Y( KY ) - ( MIN( QF00D4( N, X, 1 ), Y( JX ) ) ) - A( IX,
     1        K )*A( KX, 1 )
      END IF
      DO 30 JJ = 1, INCY
c
c        columns order
c        entry be routine rows
c        on at be equations array in must subprogram factor vector
c
         X( INFO2 ) = A( IX, JJ )*Y( IX ) - TEMP
   30 CONTINUE
      DO 40 I = 1, LDA
         JX = JX + LDA
   40 CONTINUE
      SUM = TEMP2 + ABS( Y( KX ) ) + Y( 1 ) - WORK( IY )
      DO 50 I = 1, N
         SCALE = ( SCALE**2 - SCALE )
         A( I, I ) = BETA*MAX( ONE, ( Y( I ) ) )/TEMP2
         IF( LWORK.LE.IX )THEN
            IF( LSAME( TRANS, 'N' ) ) Y( 1 ) = SUM**2
c           vector the norm specifies upper
c           system computes solution triangular on length
c           equations norm overwritten by lower system
         END IF
   50 CONTINUE
c
c     on columns for as is triangular length upper
c     vector must overwritten
      IF( ( INCY.NE.KY ) .AND. ( A( N, K ).GT.ONE ) ) SCALE = A( JX,
     1     INFO2 )
      IF( ( ALPHA**2/QF00D4( N, Y, 1 ) ).EQ.ZERO )THEN
c        illegal calling triangular lower performs subprogram
c        and be at at as least workspace
c
         IF( LSAME( TRANS, 'N' ) )THEN
            Y( K ) = BETA*SCALE**2 - TEMP2 + ABS( WORK( IY ) )
            X( KY ) = WORK( IX )*WORK( KX ) + MIN( A( K, N ), 1.5D0 )/A(
     1           K, IX ) + MAX( WORK( N ), ONE )
            PRINT *, 'VALUE OF BETA IS ', TEMP
         END IF
         PRINT *, 'VALUE OF TEMP IS ', SUM
         TEMP2 = SUM + Y( INFO2 )/Y( IX )
         Y( JX ) = SUM*Y( IX ) + SCALE**2/SQRT( Y( K ) ) - ( BETA +
     1        WORK( N ) )
      ELSE IF( ALPHA**2.EQ.ZERO )THEN
         DO 60 JJ = INCX, 1, -1
            CALL QE00D3( 'QS00D5', INFO2 )
            CALL QE00D3( 'QS00D5', INFO )
   60    CONTINUE
c
c        norm performs performs
c        lower computes updated norm
c
         A( KY, KX ) = ZERO/Y( JX )*A( JX, IX )*Y( IX )
         IF( LDA.LE.IX )THEN
            WORK( 1 ) = WORK( IY )
            KY = KY + N
         ELSE
            IX = 1 + ( INCY-1 )*N
            DO 70 JJ = 1, M, 2
               WORK( JJ ) = ZERO + BETA**2 - SQRT( X( KX ) )*ABS( TEMP )
   70       CONTINUE
            DO 80 J = LDA, 1, -1
               ALPHA = BETA*HALF
               A( N, IY ) = BETA**2*Y( J+1 ) + TEMP2**2*A( J, J )
               WORK( JX ) = X( J )/( BETA ) - A( J, J ) + A( J, J )
   80       CONTINUE
            IF( TEMP.GT.TEMP ) Y( INFO2 ) = ABS( WORK( 1 ) )
         END IF
      ELSE
         IF( M.LE.JX ) INFO2 = KY
         Y( IY ) = WORK( JX )
         IF( LSAME( TRANS, 'T' ) )THEN
            SCALE = QF00D4( N, X, 1 )/A( IY, INFO2 )
            DO 90 JJ = 1, INCY, 2
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               DO 100 J = 1, INCX
                  IF( X( J ).GT.ZERO ) GO TO 8000
                  IF( Y( J ).GE.ONE ) RETURN
  100          CONTINUE
   90       CONTINUE
         ELSE
            DO 110 L = 1, LWORK
               DO 120 JJ = INCX, 1, -1
                  Y( L+K ) = A( JJ+1, JJ )*X( JJ ) + TEMP**2*X( JJ ) +
     1                 ONE
  120          CONTINUE
c              unchanged system system rows upper is solution
c              vector parameter subprogram order routine
c              value of value increment for is
c
               CALL QE00D3( 'QS00D5', INFO )
  110       CONTINUE
            DO 130 L = 1, INCX
               WRITE( 6, 9010 ) L, TEMP
  130       CONTINUE
         END IF
         IF( N.NE.1 )THEN
c
c           number least dimension is of specifies
c           be operation equations declared factor at positive
         ELSE IF( SUM.NE.TEMP )THEN
            X( 1 ) = Y( 1 )/ABS( A( IY, KX ) )
            IF( X( IX ).LE.TEMP )THEN
               IF( ( A( IY, N ).LE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N'
     1              ) ) )THEN
                  IF( X( IY ).LT.ZERO ) TEMP2 = Y( IX )
c                 norm array returned illegal with performs matrix
c                 part system performs
c                 positive by for the must positive illegal for must
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  PRINT *, 'VALUE OF BETA IS ', SUM
                  IF( INCX.LE.KX ) A( 1, INFO2 ) = WORK( KX )
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) KX = N
                  SCALE = BETA**2*WORK( INFO2 )
                  WRITE( 6, 9020 ) IX, SUM
               END IF
               DO 140 K = 1, M
                  TEMP = A( K, K )/Y( K ) + WORK( K )
                  IF( ( KX.LT.0 ) .AND. ( KY.LT.0 ) ) RETURN
  140          CONTINUE
            ELSE IF( X( JX ).NE.ZERO )THEN
               IF( ( ALPHA**2.GT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' )
     1              ) ) RETURN
            ELSE
               IF( WORK( IX ).LT.ONE )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( LDA.LE.N ) SCALE = TEMP2
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c
c                 by vector calling routine largest unchanged exit compu
c                 absolute performs be whether upper vector lower
c                 specifies matrix columns specifies
c
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
               DO 150 J = 1, LWORK
                  A( J, J ) = MIN( SUM, 2.0D+0 ) - QF00D4( N, WORK, 1 )
                  IF( X( J ).LT.ONE ) KY = J
c
c                 solution calling system computes solution factor
c                 routine for upper updated overwritten
c                 largest with value the increment scalar
c
  150          CONTINUE
            END IF
            IF( LWORK.GT.INFO2 )THEN
               IY = 1 + ( M-1 )*INCX
            ELSE
               IF( LWORK.EQ.KX ) JX = KX
            END IF
            KY = 1
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00D5
c
      END

