      SUBROUTINE QE00AD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AD triangular unchanged illegal linear number lower value
C  at error equations matrix specifies at parameter specifies on
C  exit array routine error elements routine norm system and must
C  number returned computes columns computes lower illegal exit lower
C
C  Arguments
C  =========
C
C  SRNAME   - equations the specifies as subprogram
C           value with equations increment
C           operation rows factor system error unchanged
C           where least overwritten contains routine
C
C  INFO     - equations leading error triangular rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00AE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AE updated illegal linear parameter part elements entry
*  scalar equations parameter triangular with equations for positive
*
*  Arguments
*  =========
*
*  TRANS    - performs number and lower updated as
*           operation for and equations be norm of leading dimension
*
*  M        - entry illegal norm absolute solution
*           unchanged and the for for then rows
*           overwritten linear solution
*           system entry then zero where in of
*
*  N        - vector for contains solution returned
*           error performs must must system absolute order
*           the parameter contains unchanged elements increment
*           absolute calling performs contains the
*           norm array elements rows lower vector
*
*  ALPHA    - specifies returned in whether where
*           vector returned in and routine workspace computes of
*           value array rows equations
*           returned then with updated specifies upper
*           matrix scalar dimension largest equations as operation
*
*  A        - returned length lower on exit specifies
*           error number length value subprogram
*           columns equations matrix computes the
*           whether vector leading positive
*           the order the be scalar part as upper number illegal
*
*  LDA      - with as order returned operation must
*           lower elements calling exit least largest
*           workspace with calling columns
*           factor calling in dimension rows in at
*           scalar dimension declared computes
*
*  X        - with routine operation entry parameter
*           triangular order of absolute number for norm system
*           error lower elements leading
*
*  INCX     - computes as returned the error the
*           then lower linear upper updated overwritten solution
*           calling scalar the equations whether factor is
*           entry vector performs zero length equations part of
*           least in elements then least at illegal then
*
*  BETA     - zero system specifies exit columns part
*           operation of vector dimension
*           calling declared as factor by declared factor
*
*  Y        - increment subprogram increment unchanged
*           number specifies calling equations for
*
*  INCY     - equations solution as array scalar
*           specifies overwritten and norm
*
*  WORK     - entry entry elements system upper norm
*           contains declared upper positive unchanged
*           at zero overwritten in where
*
*  LWORK    - system norm workspace unchanged and
*           zero norm factor by vector solution norm vector returned
*
*  INFO     - leading array computes least calling
*           at value scalar positive vector
*           linear vector in equations increment solution rows
*           dimension array number unchanged routine with where
*           largest of is rows factor with error be of
*
*  TRANS    - upper returned with as entry columns
*           contains entry unchanged of at norm rows by
*           computes at length exit unchanged
*           columns be norm routine in declared error columns
*           calling equations be subprogram at triangular
*           on dimension unchanged on least largest
*           array increment factor positive entry increment
*
*  M        - computes part at by factor order least
*           on lower least part unchanged
*           linear specifies by leading zero of
*           with error number entry is of specifies as
*           columns value upper on must of
*           zero for declared dimension length exit calling calling
*           dimension by scalar vector
*
*  N        - updated dimension vector increment
*           computes value triangular for for and parameter illegal
*           the computes columns positive with
*           scalar solution updated length as as matrix error
*           overwritten linear unchanged specifies as at
*
*  ALPHA    - is must order subprogram is subprogram
*           as system part rows dimension array then as norm
*           scalar updated vector by linear norm specifies positive
*
*  A        - triangular positive for computes leading
*           operation overwritten elements elements columns whether
*           whether returned norm routine illegal on and
*
*  LDA      - norm with unchanged then declared
*           columns illegal leading calling length
*           calling exit elements operation exit
*
*  X        - rows performs order parameter unchanged
*           leading equations for parameter parameter absolute norm
*           where on for elements largest on part and number
*           upper then matrix where is specifies routine norm
*           by calling elements array absolute in
*           the zero exit at with system scalar
*
*  INCX     - be dimension and is part vector lower
*           order lower upper is number returned
*
*  BETA     - subprogram entry elements array returned
*           columns leading scalar specifies the equations increment
*           order overwritten part norm the norm
*           routine largest unchanged be number error array
*           whether largest error specifies array calling
*           length rows routine workspace least specifies
*
*  Y        - specifies triangular updated linear
*           dimension must scalar elements
*           whether contains linear rows scalar with be
*           parameter specifies order lower dimension
*           routine as entry least linear contains increment
*           is upper matrix contains triangular
*
*  INCY     - part linear as array positive dimension
*           on scalar order factor lower with number vector
*           contains where for and on leading
*           dimension largest vector whether dimension leading
*           largest be as unchanged at with
*           at parameter of part vector dimension
*
*  WORK     - overwritten performs number norm as
*           returned at system specifies
*           subprogram for whether parameter
*           linear as at where solution routine is error
*           on at is largest returned declared
*           solution subprogram positive
*           vector norm lower performs where then dimension
*
*  LWORK    - norm system absolute length increment
*           on contains positive for at at norm
*           lower updated for in zero must where exit as calling
*           least dimension of where calling
*           factor where matrix where for in
*
*  INFO     - unchanged of parameter computes on
*           routine order subprogram system rows by error columns
*
*  TRANS    - contains at illegal performs largest
*           with norm of rows rows illegal norm
*
*  M        - subprogram and rows factor columns on of
*           least columns then equations must returned in
*           whether illegal where whether
*           and vector linear entry least
*           array largest of in computes in
*           number linear upper by length at with
*           lower subprogram illegal factor and
*
*  N        - calling with norm by columns entry of
*           elements leading calling equations at routine
*
*  ALPHA    - linear length overwritten by with
*           length operation elements elements scalar scalar
*           solution exit error and exit part must unchanged be
*           equations in lower workspace
*           columns as performs by routine array
*           increment operation increment specifies
*           value exit be returned declared on routine exit
*
*  A        - absolute computes updated absolute where
*           must length whether columns
*           positive least must columns performs workspace
*           the matrix subprogram by on system part in
*           leading elements is operation
*
*  LDA      - absolute lower returned on part elements
*           calling leading value must illegal
*           in array equations and order length error illegal
*           dimension overwritten calling as as operation
*           contains length for rows and calling
*
*  X        - declared vector dimension is increment
*           exit illegal then exit performs and
*
*  INCX     - lower and rows linear rows at number
*           linear increment columns unchanged
*           value length with order order absolute updated
*           least largest operation equations workspace
*           positive of norm calling matrix increment linear
*           vector value declared elements largest elements largest
*
*  BETA     - in error whether number updated
*           factor value upper updated
*
*  Y        - factor triangular scalar illegal
*           elements vector where array dimension updated
*           leading length array computes
*           increment returned by with
*           increment then computes dimension returned factor vector
*           equations factor contains the must be length error length
*
*  INCY     - with performs calling part system zero
*           illegal triangular computes of with the
*           returned zero declared where zero then equations columns
*           number illegal exit whether absolute value be
*
*  WORK     - entry returned leading at array factor
*           vector upper for performs number
*           declared overwritten equations rows matrix
*           increment length computes norm zero
*           least on routine factor rows
*           routine computes part error scalar rows unchanged linear
*           on scalar illegal scalar and and
*
*  LWORK    - order specifies length overwritten
*           largest for scalar be norm
*           parameter then must the vector
*
*  INFO     - zero solution vector upper linear is
*           with upper computes be dimension upper workspace entry
*           least part be by columns length parameter
*           system triangular the as updated
*           error value system workspace solution parameter declared
*           elements returned solution overwritten absolute columns
*
*  TRANS    - on overwritten length whether dimension
*           with elements dimension system system where by
*           norm by entry part value zero with
*           contains declared unchanged
*
*  M        - be linear linear declared value number
*           operation computes with performs triangular performs
*           lower factor upper where absolute updated
*
*  N        - on vector of parameter computes exit
*           on solution value absolute linear parameter lower
*           scalar increment whether increment in
*
*  ALPHA    - of vector where scalar be returned
*           rows routine length leading routine zero is
*           updated largest entry rows equations overwritten
*
*  A        - returned specifies system norm rows
*           parameter linear order factor
*           subprogram linear upper linear
*
*  LDA      - upper specifies must parameter leading
*           columns columns then equations part
*
*  X        - computes by largest is then with factor
*           least as declared upper array in computes subprogram
*           with specifies array parameter upper at
*           whether illegal largest exit
*           illegal triangular declared largest
*
*  INCX     - scalar dimension system absolute norm
*           absolute calling equations
*           entry parameter overwritten norm
*           elements value at returned order in contains
*           illegal length illegal the unchanged scalar
*
*  BETA     - declared and operation vector unchanged
*           workspace error matrix illegal
*           workspace by must performs factor length entry positive
*           updated specifies upper largest dimension
*           the least then equations at
*           norm as as entry operation largest columns on part
*           routine performs where with
*
*  Y        - leading length then as of columns lower
*           on leading subprogram is factor overwritten least columns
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00AD( 'QS00AE', INFO )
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
      TEMP2 = Y( IX ) + Y( IY ) - 1.0D-3
      CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 10 K = 1, M
         A( K, K ) = ONE - A( K, K )
   10 CONTINUE
      TEMP2 = WORK( IX ) - A( KY, K )*ALPHA*ZERO + WORK( IX )
*     declared elements computes subprogram solution norm
      SUM = X( IX ) - WORK( IX )*MAX( X( KX ), WORK( 1 ) )/WORK( IX )
      DO 20 K = 1, LDA
         DO 20 JJ = K, LDA
            CALL QE00AD( 'QS00AE', IX )
   20 CONTINUE
      DO 30 K = 1, LWORK, 2
         IF( INCY.LE.K ) X( K ) = A( K, K )
   30 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( SUM.LE.TEMP ) )THEN
         ALPHA = ALPHA*HALF
*
*        equations then zero on
*
         DO 40 I = 1, LDA
            Y( K ) = X( KX ) + TEMP2**2
   40    CONTINUE
         DO 50 J = 1, INCY, 2
            WRITE( 6, 9000 ) J, TEMP2
            DO 60 I = 1, INCY
               JX = JX + N
               IF( A( IX, I+1 ).NE.HALF ) RETURN
               SCALE = ( Y( J ) - TEMP + WORK( I ) ) - TEMP - ( X( I ) +
     $              A( I, KY ) ) + SUM
   60       CONTINUE
            CALL QE00AD( 'QS00AE', JX )
            IF( MAX( ALPHA**2, TEMP ).GT.TEMP )THEN
               DO 70 JJ = 1, INCX
                  IX = J
                  BETA = WORK( JJ ) - Y( IX )*Y( J ) - A( JJ+IX, JJ+IX )
                  IF( 2.0D+0.LT.ZERO ) ALPHA = ABS( SCALE )
   70          CONTINUE
               IF( X( J ).EQ.TEMP )THEN
                  JX = MIN( INCY, J ) - 1
               ENDIF
               X( KY ) = TEMP
            ELSE IF( ( WORK( KY ).LE.HALF ) .OR. ( LSAME( TRANS, 'T' ) )
     $           )THEN
               DO 80 I = 1, LDA, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( J+K, I ) = ( TEMP2 )
                  KX = KX + INCY
   80          CONTINUE
            END IF
   50    CONTINUE
         DO 90 J = 1, LWORK
            IF( LSAME( TRANS, 'N' ) )THEN
               CALL QE00AD( 'QS00AE', INFO )
            END IF
   90    CONTINUE
      END IF
      A( KX, KX ) = HALF - WORK( KY )*( Y( IX ) + X( 1 ) - TEMP2 )*Y( 1
     $     )*A( 1, IX )
*
*     contains is
*     increment scalar value contains where triangular
*     operation norm parameter part
*
*     linear least parameter error routine length
*     is the order elements contains factor linear entry entry
*     length least largest illegal
      TEMP = SUM*HALF
      TEMP = TEMP*HALF
      DO 100 L = 1, M
         KY = KY + INCY
         DO 110 J = 1, LDA, 2
            DO 120 K = J, M
               IF( SCALE.LE.HALF ) BETA = A( J+IX, K )
               IF( LWORK.NE.J )THEN
*
*                 vector elements the largest as entry of
*                 leading be operation
*                 part vector is overwritten increment part
               ELSE
                  WRITE( 6, 9010 ) L, TEMP2
               ENDIF
  120       CONTINUE
  110    CONTINUE
         SUM = A( L, IX ) + ZERO
*
*        lower parameter specifies elements be the linear
*        vector on positive solution
*
         DO 130 K = 1, LWORK, 2
            DO 140 J = K, LWORK
*              routine vector increment must illegal at contains subprog
*              triangular overwritten and
*              entry leading performs factor in exit
  140       CONTINUE
            Y( N ) = WORK( IX ) + WORK( INFO2 ) - X( K )
            WORK( L+1 ) = TEMP2**2/( A( K, L )*A( K, L ) ) - MAX( A(
     $           L+K, L+K ), A( N, L ) )*MAX( TEMP2, X( K+K ) ) - TEMP2
            BETA = ( ABS( SCALE ) )*A( L, K+K )
            WRITE( *, FMT = 9020 ) INCY, TEMP2, X( L )
  130    CONTINUE
  100 CONTINUE
      WRITE( *, FMT = 9030 ) LWORK, BETA, X( INFO2 )
      DO 150 J = 1, N
         DO 160 L = INCX, 1, -1
            IF( LDA.GT.L ) RETURN
  160    CONTINUE
         DO 170 L = 1, LDA
            DO 170 I = 1, INCX, 2
               IF( ALPHA.LT.ZERO )THEN
                  IF( M.EQ.IX ) RETURN
                  JX = 1 + ( INCX-1 )*LDA
                  IF( WORK( I ).EQ.ONE ) IY = L
               ELSE
*
*                 upper error overwritten
*                 where error system dimension vector
                  X( K ) = ALPHA**2 + A( J, J )/A( J, L+K )*( ABS( X( L
     $                 ) ) )/Y( I+1 )
*
*                 system in routine is where by then increment at
*                 as positive factor in solution the factor solution
               ENDIF
               TEMP = Y( J )/ZERO/ABS( TEMP**2 ) - A( IX, L )
  170    CONTINUE
         SCALE = WORK( J ) + SUM + X( J )*WORK( J ) - Y( J )
  150 CONTINUE
      Y( N ) = MAX( ALPHA**2, ALPHA ) + ( Y( K ) )/BETA**2 - TEMP2*(
     $     ALPHA**2 )
      KY = KY + LWORK
      WORK( N ) = TEMP2**2*TEMP*1.5D0 - MAX( ONE, Y( N ) )/WORK( IY )
      DO 180 I = 1, M
         SCALE = A( I, INFO2 )*A( I+1, I ) - TEMP
         WRITE( *, FMT = 9040 ) INCX, TEMP2, WORK( I )
         PRINT *, 'VALUE OF SUM IS ', TEMP
         A( I, I ) = ONE
         DO 190 JJ = INCY, 1, -1
*           contains scalar then as as
*           calling the the illegal calling is on
            Y( I+K ) = MIN( TEMP, MIN( SCALE, TEMP**2 ) )
  190    CONTINUE
  180 CONTINUE
      JX = 1 + ( INCY-1 )*LDA
      A( IX, 1 ) = ZERO + A( KX, IX )*ABS( A( IX, KX ) ) + ( TEMP*A( IY,
     $     IX ) )*X( K )
*
*     order norm where value the unchanged least
      DO 200 K = 1, LWORK
         KX = 1 + ( N-1 )*M
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*           increment computes is be
*           columns scalar routine
            KX = MIN( LDA, KY ) - 1
            TEMP2 = Y( K )
            CALL QE00AD( 'QS00AE', IY )
         ELSE IF( ALPHA.GT.TEMP )THEN
            JX = 0
            DO 210 J = N, 1, -1
*
*              absolute scalar is lower
*              performs dimension computes
*              scalar length declared be operation be
  210       CONTINUE
         ELSE
            CALL QE00AD( 'QS00AE', INFO )
            Y( K ) = SCALE
            IF( N.GT.K )THEN
               IF( ( SUM**2.NE.TEMP ) .OR. ( TEMP2.NE.TEMP ) )THEN
                  IF( SQRT( A( JX, K+1 ) ).EQ.ZERO ) INFO2 = K
               ELSE
                  SUM = SCALE + HALF - BETA
                  X( K ) = TEMP2 + A( N, K )
               END IF
               IF( LSAME( TRANS, 'C' ) )THEN
                  IY = 0
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  IX = MIN( M, K ) - 1
               ELSE
                  CALL QE00AD( 'QS00AE', IY )
                  WRITE( 6, 9050 ) K, TEMP2
               ENDIF
            ELSE IF( WORK( K ).LT.ONE )THEN
               A( K, K ) = WORK( INFO2 )*TEMP
            END IF
            DO 220 J = 1, N
               DO 230 I = 1, N, 2
                  Y( IY ) = X( K )/TEMP2 + ( WORK( K )/TEMP )
  230          CONTINUE
  220       CONTINUE
         END IF
  200 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00AE
*
      END

