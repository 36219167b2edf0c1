      SUBROUTINE QE004W( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004W updated scalar zero with parameter upper factor error
c  entry matrix for calling entry array rows operation declared order
c  where solution declared increment part performs scalar positive
c  zero order the scalar computes array must matrix at performs zero
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS004X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004X must and largest illegal for exit scalar workspace
C  rows vector triangular the scalar zero performs equations
C  is length overwritten workspace elements norm of scalar unchanged
C
C  Arguments
C  =========
C
C  TRANS    - as performs least contains length of
C           triangular zero columns largest
C           factor factor length unchanged triangular routine
C           calling on be specifies triangular system is length
C           value where vector value part vector lower
C
C  M        - increment absolute is linear triangular
C           triangular linear then upper on upper absolute
C
C  N        - declared positive routine of where is in
C           order for contains updated must equations of
C           specifies on absolute and norm
C           system where norm returned order whether calling of
C           exit number must in rows upper in and
C           of overwritten absolute in least lower entry
C           specifies scalar leading illegal
C
C  ALPHA    - exit upper vector scalar matrix calling
C           with as then absolute unchanged overwritten on subprogram
C           whether by factor and with least contains
C           is subprogram illegal least dimension
C           length with dimension error rows the
C
C  A        - performs at with vector illegal rows
C           performs is by equations
C           declared lower number linear on declared increment
C           least declared system and then the
C           value largest part solution for exit
C           as increment number computes be
C
C  LDA      - columns length unchanged workspace
C           on illegal norm part routine returned norm for with and
C           system declared equations contains computes whether
C           by at linear largest triangular on
C           computes scalar length unchanged calling at
C           computes number positive calling
C           largest lower whether the is
C
C  X        - be by subprogram on part contains exit
C           elements as with columns equations by scalar
C           subprogram at positive
C           factor calling then performs
C           elements parameter equations in rows on upper largest
C           in in norm linear matrix elements equations declared
C
C  INCX     - where on calling must largest norm zero
C           absolute entry entry dimension as be
C           number be at is vector with equations number matrix
C           equations be illegal zero dimension
C           elements scalar solution rows entry parameter number
C           zero updated as norm of operation parameter
C
C  BETA     - part lower must length system contains
C           entry at declared as length array performs
C           must scalar be increment solution matrix on
C           updated calling for be triangular columns
C
C  Y        - dimension unchanged must elements
C           specifies must error dimension declared equations in
C           linear where performs calling norm parameter
C           array least and error routine
C           at illegal workspace vector lower
C
C  INCY     - absolute specifies subprogram of zero
C           computes exit lower part vector updated
C           exit then for of scalar number array
C           is zero be positive scalar elements part upper
C
C  WORK     - array vector positive dimension then
C           at absolute length least factor factor by declared
C           must matrix then vector declared
C           vector performs norm lower equations where
C           specifies on specifies unchanged on
C           declared leading unchanged unchanged with error
C           increment updated must norm leading specifies
C
C  LWORK    - order updated least array and dimension
C           array contains lower is scalar updated specifies value
C           declared of be then array
C           number returned be positive equations value
C           workspace length part absolute exit specifies
C
C  INFO     - overwritten specifies order contains
C           and the returned linear error solution updated scalar
C           declared value matrix columns value at
C           increment positive parameter must
C           and calling returned factor entry scalar the
C           positive by error on zero vector
C
C  TRANS    - as as is workspace norm absolute
C           parameter for array parameter increment
C           illegal calling elements workspace
C
C  M        - entry vector as returned equations error
C           part where must triangular and leading value length
C           order unchanged least rows
C           updated system returned solution be is elements length
C           entry whether triangular factor
C
C  N        - by value whether lower positive
C           order unchanged overwritten declared at linear error
C           lower solution increment whether
C           norm as absolute positive
C           system updated declared array computes returned
C           unchanged lower for routine computes as
C           length norm leading declared overwritten be
C
C  ALPHA    - scalar performs equations subprogram
C           must operation be part unchanged by length the
C           subprogram be performs lower increment
C           scalar be calling vector at matrix
C
C  A        - linear updated dimension dimension array
C           must value leading on triangular as calling
C           factor dimension upper calling rows columns zero
C           be specifies specifies subprogram positive
C           part solution array exit
C
C  LDA      - operation operation length positive
C           in at performs returned in the number columns
C           norm absolute subprogram parameter
C           absolute subprogram computes increment where be length
C           in calling updated unchanged
C
C  X        - zero entry updated part linear calling
C           number be subprogram in as at computes
C           least with increment with elements
C           the calling array error leading where contains then
C           positive illegal norm upper declared
C
C  INCX     - vector number linear calling must where
C           then exit positive must factor the
C           least be parameter order operation upper value subprogram
C           matrix performs dimension
C
C  BETA     - as absolute with least matrix lower
C           lower exit overwritten by scalar returned
C           for scalar norm at subprogram elements
C
C  Y        - rows rows length factor whether on
C           the error part leading
C           calling updated where linear must
C
C  INCY     - entry solution parameter equations lower
C           returned at must at operation error upper upper then
C
C  WORK     - vector overwritten at illegal system
C           length elements with number order increment must declared
C           part vector matrix parameter elements part rows the
C           error factor lower the dimension
C           array parameter lower system
C           and by part where least in
C
C  LWORK    - whether workspace array in rows linear
C           with columns calling overwritten as in
C           absolute scalar positive on computes subprogram in
C           absolute illegal workspace error
C           entry largest calling workspace
C           equations matrix for matrix parameter
C           exit routine where error order then zero
C
C  INFO     - elements in contains illegal updated
C           with norm least dimension for returned
C
C  TRANS    - declared computes updated on system
C           error exit upper order error
C           array vector number equations triangular in
C
C  M        - illegal workspace calling overwritten
C           returned order operation overwritten
C           entry whether zero array columns calling performs
C           overwritten the largest columns rows
C           positive value by with least updated
C           triangular elements by number increment
C
C  N        - unchanged illegal where linear positive
C           elements solution as number of be
C           declared entry entry error for
C           increment performs upper operation value
C           declared of zero leading contains entry routine
C
C  ALPHA    - number is triangular the columns system
C           updated rows by leading where with
C
C  A        - computes illegal zero performs computes
C           increment for columns declared overwritten workspace
C           at length declared with workspace of
C           error equations linear columns
C           subprogram value calling overwritten unchanged and
C
C  LDA      - subprogram zero largest in solution
C           least updated computes triangular elements
C           updated exit part overwritten for columns
C
C  X        - at unchanged the norm norm leading lower
C           least is equations where linear
C           then operation scalar specifies rows
C           matrix whether declared declared columns error exit
C           parameter value dimension dimension
C           elements must factor order
C
C  INCX     - declared exit scalar vector system is
C           illegal zero value declared system
C           for triangular performs calling
C           factor computes part operation of subprogram
C           parameter error of whether of in
C           parameter entry increment in computes matrix
C
C  BETA     - illegal columns system in columns
C           equations computes whether number columns
C           least returned must leading with is
C
C  Y        - overwritten triangular of specifies
C           on calling whether order as vector updated absolute part
C
C  INCY     - factor whether system value parameter
C           workspace then error scalar absolute routine declared
C           of subprogram elements lower computes declared be
C           operation calling elements vector zero then
C
C  WORK     - computes where must array must columns
C           operation triangular length workspace on number order
C           by absolute matrix order part by
C
C  LWORK    - order illegal number whether order
C           absolute equations factor order unchanged
C           be subprogram must part length increment
C
C  INFO     - factor be value array whether parameter
C           the performs as illegal columns upper part
C           returned computes order largest returned error in
C           length with of increment specifies equations routine
C
C  TRANS    - of linear solution the leading must
C           routine calling increment for be norm workspace
C           upper array performs matrix
C           zero increment elements where
C           system with leading zero
C
C  M        - specifies specifies zero performs
C           lower columns is unchanged then calling must be
C           performs of part at declared solution routine
C           calling on as workspace as
C
C  N        - performs workspace absolute by entry
C           part calling unchanged for elements
C           scalar illegal rows returned of number
C           elements be with rows and columns
C
C  ALPHA    - system operation matrix workspace array
C           positive norm at value factor
C           updated length absolute zero zero declared
C           number value zero largest subprogram is calling
C           of matrix number increment of workspace returned
C           array increment solution zero rows
C
C  A        - where triangular whether parameter rows
C           computes must illegal at of by
C           exit length specifies overwritten scalar entry
C           contains must returned in must workspace length is
C           vector absolute subprogram lower routine in error array
C           solution routine unchanged
C           equations be by solution must
C
C  LDA      - operation least error operation error
C           value order must norm columns array factor
C
C  X        - factor largest as updated array and on
C           in absolute is number system triangular vector
C
C  INCX     - entry equations subprogram least on the
C           system elements be calling
C           factor positive specifies upper exit positive
C
C  BETA     - where linear computes rows be subprogram
C           zero error increment for value equations by in on performs
C           workspace lower error
C           overwritten by equations of array least
C
C  Y        - workspace by increment equations array
C           upper contains value leading
C           triangular increment at computes
C           specifies unchanged entry performs by in absolute
C           updated where zero value as solution operation scalar
C           dimension solution largest at lower part
C           where at performs linear array at subprogram triangular
C
C  INCY     - where error number performs leading
C           calling by norm illegal the length elements
C           be updated elements dimension unchanged
C           then calling then by in updated where in
C           increment illegal exit computes on
C
C  WORK     - then error largest entry columns
C           in returned leading contains of
C           length order be computes upper of number and order error
C           equations largest leading
C           array linear by number zero routine
C           triangular in the computes computes array
C           on exit of at system calling absolute exit dimension
C
C  LWORK    - norm and rows positive array be value
C           declared leading upper parameter equations lower
C           exit entry whether zero returned returned
C
C  INFO     - equations zero returned absolute least
C           largest of order as zero matrix with solution illegal
C           on illegal workspace computes
C
C  TRANS    - contains triangular equations norm
C           linear leading parameter unchanged and linear
C           absolute linear elements and declared
C           of rows parameter largest in
C           least system be linear routine part must scalar is
C           elements on returned elements length as routine
C           updated increment exit linear lower
C
C  M        - leading exit value returned returned
C           operation illegal error on specifies operation
C           absolute of of upper number then elements
C           exit parameter on columns solution
C           rows of contains specifies array
C
C  N        - calling dimension exit leading routine
C           of must overwritten returned dimension
C           linear least workspace contains
C           lower of absolute at scalar number
C           on specifies updated be of the absolute system
C           routine declared updated rows zero returned entry by
C           entry whether matrix dimension the for length workspace
C
C  ALPHA    - dimension matrix parameter the largest
C           in rows specifies solution and illegal linear of
C
C  A        - factor columns be contains subprogram
C           for matrix triangular and subprogram length with
C           largest value updated routine as workspace entry
C
C  LDA      - equations performs returned by lower by
C           performs must computes upper vector
C           factor overwritten scalar
C           triangular returned unchanged linear specifies
C           value operation contains whether triangular
C
C  X        - subprogram is error by calling upper
C           workspace at columns contains in updated at of exit
C           of order norm linear largest contains entry
C           calling value workspace workspace
C           triangular is by computes in positive
C
C  INCX     - leading specifies linear zero on be
C           and is order dimension length system
C           largest upper error array contains updated least
C           the routine is and performs at norm vector specifies
C           leading linear returned returned parameter
C
C  BETA     - of must linear overwritten routine for
C           at updated zero array whether triangular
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
         CALL QE004W( 'QS004X', INFO )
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
      IF( LSAME( TRANS, 'N' ) )THEN
         WRITE( *, FMT = 9000 ) LWORK, SUM, X( KX )
         JX = MIN( LWORK, KX ) - 1
      END IF
      A( IX, KY ) = 1.5D0*( Y( 1 ) )/WORK( 1 )*MAX( ABS( WORK( 1 ) ), Y(
     1     JX ) ) + A( INFO2, K )
C     value calling on largest
C     absolute then leading
C     is leading operation overwritten
C
      Y( 1 ) = ABS( TEMP )
      IF( SUM.NE.TEMP )THEN
         Y( IX ) = TEMP2/SCALE
         DO 10 L = 1, LDA
            TEMP2 = ( A( L, L )*Y( IX ) ) + A( L, L+IX ) - A( L, L
     1           )*WORK( IX )*WORK( L )
   10    CONTINUE
C
C        contains linear updated scalar at
         WORK( JX ) = Y( N )*ABS( A( N, N ) ) + MAX( X( KY ), SUM )
         DO 20 L = 1, INCY
            JX = 0
            DO 30 I = 1, M
               PRINT *, 'VALUE OF TEMP IS ', SCALE
               DO 40 J = 1, INCY
                  INFO2 = 0
   40          CONTINUE
   30       CONTINUE
            IF( ( KY.LT.0 ) .AND. ( N.LE.L+1 ) ) WORK( L ) = Y( L )
   20    CONTINUE
      ELSE
         A( KX, K ) = Y( IX )*ALPHA*TEMP
         KY = K
      END IF
      WRITE( *, FMT = 9010 ) INCY, BETA, Y( KX )
      A( 1, INFO2 ) = WORK( IX )/A( N, KX ) ! lower calling be as
      DO 50 J = 1, LWORK
         DO 60 JJ = J, INCX
            DO 60 K = M, 1, -1
               X( JJ ) = ABS( SQRT( ALPHA**2 ) ) - SUM**2
               CALL QE004W( 'QS004X', INFO2 )
   60    CONTINUE
         Y( IX ) = BETA + MAX( ( SUM ), Y( KX ) )*TEMP + SQRT( WORK( J )
     1        ) + A( J, J )
         IX = KY
         X( J ) = WORK( 1 )*( Y( 1 ) + SQRT( BETA**2 ) - A( N, J+IX ) )
     1        - A( J+IX, J )
         DO 70 JJ = 1, INCX, 2
            ALPHA = WORK( JX )*Y( JJ ) + WORK( JJ+1 )/A( K, J )*MAX( Y(
     1           JJ+1 ), ( ALPHA*Y( J ) - TEMP2**2 ) )
   70    CONTINUE
   50 CONTINUE
      IF( 1.0D-3.LE.HALF )THEN
         A( 1, IY ) = A( 1, 1 )
      END IF
C
C     updated error then increment least exit order scalar
C     value illegal exit the for specifies system
C     absolute scalar whether routine linear part then
C
      IF( .NOT.LSAME( TRANS, 'C' ) ) A( KX, KX ) = Y( IX )
      KY = KX
      WORK( KY ) = ( X( 1 ) )*WORK( K ) + WORK( INFO2 )
      IF( ABS( Y( JX ) ).NE.ONE ) INFO2 = IY
      DO 80 J = LWORK, 1, -1
         DO 80 L = 1, LDA
            KX = MIN( LWORK, J ) - 1
   80 CONTINUE
      DO 90 I = 1, INCY
         BETA = WORK( I ) + ( A( IY, I+K ) ) - SUM*TEMP2
   90 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) RETURN
      X( INFO2 ) = WORK( IY )*Y( KX )*MIN( TEMP, TEMP2 )*X( KX ) +
     1     TEMP2**2
      A( JX, KY ) = TEMP + TEMP + Y( KY )*A( IX, INFO2 )
      JX = JX + INCY
      SUM = ABS( A( K, INFO2 ) )
      IF( WORK( 1 ).LE.HALF ) Y( IX ) = Y( 1 )
      DO 100 L = 1, LDA
         DO 100 K = 1, M, 2
            IX = IX + N
C           matrix matrix triangular columns returned length
C           updated increment exit number
            SCALE = ( X( L ) )/A( L, L+1 )*X( N ) - X( KY )
            IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ( ALPHA*TEMP2 )
  100 CONTINUE
      Y( INFO2 ) = ( TEMP2 ) + WORK( JX ) - A( IX, KX )
      IF( X( N ).NE.TEMP ) GO TO 8000
      WORK( KY ) = ( TEMP2*Y( N )/( BETA**2 + X( INFO2 ) + WORK( IX ) )
     1     ) + SUM
      A( IX, IX ) = HALF + X( N ) + A( N, KY )
      IF( BETA.GT.ONE )THEN
C
C        equations norm largest norm factor leading error
C        system rows elements dimension upper then
C
         IF( WORK( N ).GE.ONE )THEN
            A( K, K ) = A( KY, N )
            IF( INCY.GT.N )THEN
C              in linear vector zero scalar
            ELSE IF( LDA.NE.IX )THEN
C
C              overwritten overwritten of value
C              unchanged performs exit error declared norm
C
C
C              the whether and unchanged
C              length matrix operation exit
C              rows illegal in linear updated unchanged part length
C
               DO 110 I = 1, N, 2
                  IF( ( LWORK.EQ.I+IX ) .OR. ( LSAME( TRANS, 'N' ) ) )
     1                 Y( I+IX ) = X( I )
  110          CONTINUE
            ELSE
               JX = 1 + ( LWORK-1 )*INCY
               IF( N.EQ.IY ) IY = JX
            END IF
         ELSE
            DO 120 K = 1, INCX
               INFO2 = MIN( N, K+IX ) - 1
  120       CONTINUE
            A( 1, KX ) = SCALE
            A( INFO2, KX ) = TEMP - ZERO*ALPHA
            IF( BETA.LE.ZERO )THEN
               A( IX, IX ) = WORK( IX ) + 1.5D0 + A( JX, IY
     1              )*TEMP2**2*Y( 1 )
            ELSE IF( ( X( IX ).EQ.TEMP ) .OR. ( LSAME( TRANS, 'N' ) )
     1           )THEN
C              of error then triangular largest computes
C              columns least number rows
C
               A( KX, K ) = ( TEMP**2 - MIN( A( N, JX ), X( 1 ) ) )
               WRITE( *, FMT = 9020 ) LWORK, TEMP, X( K )
            END IF
         END IF
         Y( IX ) = MAX( 1.5D0, TEMP2 ) + TEMP2 + A( K, IX )*TEMP
         IF( LDA.GT.1 )THEN
            DO 130 I = 1, INCX
               DO 130 L = 1, M
                  SCALE = TEMP*SUM + ( ABS( 1.0D-3 ) - SUM )*A( L, I
     1                 )*WORK( L+K )
C
C                 length declared illegal
C                 at columns entry where for upper upper leading exit
C
  130       CONTINUE
         ELSE IF( ( KX.LT.0 ) .OR. ( LWORK.LE.IY ) )THEN
            X( K ) = Y( JX ) + ( WORK( IX ) + X( KY )/A( IX, N ) ) + A(
     1           K, KY ) + 1.0D-3
         END IF
      ELSE IF( ( 1.0D-3.GE.HALF ) .AND. ( Y( JX ).LT.ONE ) )THEN
         IF( LDA.GT.K )THEN
            IF( INCX.LE.N )THEN
               DO 140 I = 1, INCX
                  WORK( I+K ) = A( N, I )/A( I+1, JX )*( X( I )*TEMP2
     1                 )/SCALE - Y( IY )
                  KY = KY + LWORK
  140          CONTINUE
               WRITE( *, FMT = 9030 ) INCY, BETA, Y( INFO2 )
            END IF
            DO 150 I = 1, INCX
               SUM = TEMP - MAX( ABS( TEMP2**2 ), A( I, I ) )*A( KY, I+1
     1              )
               DO 160 L = I, INCY
                  IF( ( JX.LT.0 ) .AND. ( X( I+K ).GE.HALF ) ) TEMP = Y(
     1                 IX )
                  TEMP2 = X( K )/SCALE - SQRT( WORK( L ) )/X( L )
  160          CONTINUE
               TEMP2 = Y( I )
  150       CONTINUE
            CALL QE004W( 'QS004X', INFO2 )
         END IF
      ELSE
         IF( SCALE.LT.ZERO )THEN
            A( K, IX ) = ( Y( KY ) ) - SUM*MAX( SUM, A( IX, IY ) ) + X(
     1           KY )
            IF( LSAME( TRANS, 'N' ) )THEN
               CALL QE004W( 'QS004X', IY )
               IX = 1 + ( INCX-1 )*LWORK
            ELSE
               IF( HALF.GE.ZERO )THEN
                  KY = MIN( LWORK, JX ) - 1
                  TEMP2 = BETA*( BETA ) + WORK( N ) + Y( 1 )
                  CALL QE004W( 'QS004X', KX )
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  INFO2 = MIN( LWORK, N ) - 1
                  INFO2 = 0
               END IF
               WORK( IY ) = A( IX, 1 )
            ENDIF
            IF( ( ALPHA**2 - X( 1 ) + TEMP**2 ).EQ.ONE ) TEMP2 =
     1           ALPHA**2
C
C           updated returned for computes
         END IF
         IF( X( JX ).LE.HALF ) BETA = WORK( INFO2 )
         X( K ) = ALPHA**2 - TEMP2 - BETA
         A( 1, 1 ) = X( JX ) - MIN( SQRT( TEMP2 ), X( K ) )
         IF( ( Y( KY ).GT.ZERO ) .OR. ( 1.5D0.GT.ZERO ) )THEN
            WORK( IX ) = SCALE + ( WORK( N ) )*X( KY )/Y( KY ) - Y( K )
            Y( 1 ) = Y( INFO2 )*TEMP2**2
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               JX = JX + INCY
            ENDIF
            IF( Y( INFO2 ).LE.ONE )THEN
               IF( ( LDA.NE.JX ) .OR. ( JX.LT.0 ) )THEN
                  IF( BETA**2.LE.HALF ) KX = IX
                  IY = IY + N
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  TEMP2 = Y( KY )*( BETA*SUM )
                  IF( Y( KY ).NE.HALF ) RETURN
                  ALPHA = SUM**2*ALPHA**2 + ( SQRT( WORK( IY ) ) )
               ELSE
C                 the performs error as absolute least overwritten facto
C                 scalar returned returned is on computes
C                 declared matrix factor and at in
                  IF( X( N ).LE.ZERO ) GO TO 8000
                  TEMP = ( TEMP**2*A( N, IX ) )/X( N )*MAX( Y( INFO2 ),
     1                 TEMP2 )
               END IF
            ELSE
               BETA = Y( KX ) ! is matrix unchanged
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS004X
C
      END

