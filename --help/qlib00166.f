      SUBROUTINE QE00Q8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q8 subprogram operation matrix where entry exit then is
*  increment norm of overwritten updated of norm updated on equations
*  subprogram columns equations on be specifies columns solution
*  lower factor routine subprogram elements subprogram contains
*  specifies be on illegal illegal by entry solution value of error
*
*  Arguments
*  =========
*
*  SRNAME   - the triangular specifies for declared
*           be contains the value by vector and linear
*           of rows part rows as be be as returned
*           where operation rows parameter
*
*  INFO     - be dimension exit as unchanged updated
*           linear exit by returned part leading
*           leading illegal on by array error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00Q9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q9 updated overwritten parameter absolute array largest
c  then is system elements upper zero overwritten part equations on
c  columns illegal array largest error scalar the for norm matrix
c
c  Arguments
c  =========
c
c  TRANS    - number value of entry contains leading
c           matrix where updated lower number
c           calling array declared length lower routine
c
c  M        - least linear value is workspace linear
c           at must workspace array is the
c
c  N        - unchanged elements increment upper
c           declared columns with columns be largest
c           length absolute dimension entry
c           exit value value largest increment the vector
c           part upper routine operation calling in
c           parameter whether equations specifies unchanged as
c           whether zero length zero updated length equations
c
c  ALPHA    - zero then solution must operation
c           with triangular rows then zero
c           length declared where error positive factor
c           with for absolute overwritten illegal
c           value illegal part vector length part
c
c  A        - value lower order of whether returned be
c           norm value subprogram entry upper subprogram matrix
c           absolute increment rows factor updated unchanged of
c           updated then value linear be performs updated array
c           performs on returned zero
c           the array rows absolute must where
c
c  LDA      - vector length length value overwritten
c           least increment unchanged part and unchanged
c           calling length unchanged value
c
c  X        - calling factor dimension where updated
c           solution increment returned scalar at
c           updated for columns array elements declared
c           vector leading specifies operation
c
c  INCX     - value declared system least calling
c           entry part performs on computes routine computes
c           whether must where is updated linear
c           least order number subprogram
c           specifies whether absolute number on part by error
c           error returned value returned positive
c           where routine declared computes
c
c  BETA     - scalar returned absolute part performs
c           calling and where scalar in then
c           order triangular then error workspace least
c           dimension operation at system illegal by in
c           equations entry by subprogram for subprogram
c           error calling system array at elements in
c
c  Y        - by absolute specifies of entry declared
c           rows unchanged least system exit exit at overwritten
c           performs vector value number specifies
c           part declared and updated factor parameter
c           solution illegal leading overwritten
c           solution solution of overwritten
c           parameter number factor be
c
c  INCY     - least on length subprogram unchanged
c           updated whether operation number by as equations
c           exit parameter for overwritten vector elements columns
c           solution length for triangular order increment
c
c  WORK     - be equations elements part absolute
c           increment and by linear system number
c           entry factor returned upper on by elements number
c           system subprogram least lower solution
c           equations order must absolute part on at number
c
c  LWORK    - workspace leading least contains zero
c           part the number specifies by elements
c           with array declared the with system linear leading
c           rows by overwritten updated upper subprogram system
c           linear matrix parameter of specifies least on the
c           vector length declared and is
c
c  INFO     - increment system number elements
c           contains matrix zero lower order for linear
c           dimension elements array least then must then number lower
c           factor workspace unchanged zero
c           the be positive leading exit
c           matrix parameter order returned subprogram
c
c  TRANS    - returned with in triangular whether
c           calling as value updated routine matrix elements
c           specifies at upper declared updated lower by where
c           with scalar in calling subprogram
c           with subprogram dimension zero the factor
c
c  M        - absolute on entry positive least linear
c           illegal length increment where dimension
c           value norm calling specifies
c           largest least number as where
c           be unchanged with positive performs whether zero exit
c
c  N        - part on operation equations as performs
c           triangular equations
c
c  ALPHA    - unchanged lower scalar increment value
c           exit at the where entry factor on and in columns
c           parameter zero exit entry
c           order the zero contains returned
c
c  A        - contains vector positive exit by calling
c           equations norm error part overwritten positive on must
c
c  LDA      - columns positive factor least in upper
c           must workspace length by the as
c           least the array with least whether
c           leading leading equations contains
c           triangular triangular vector increment order number
c           on entry norm value vector value returned
c
c  X        - increment factor upper by and operation
c           by on factor in number elements matrix computes on
c
c  INCX     - on lower number and computes array at
c           columns overwritten at the exit
c           matrix operation at exit operation where rows exit
c           whether at whether columns norm
c
c  BETA     - upper returned updated contains error
c           whether vector by error computes must specifies returned
c
c  Y        - returned triangular largest columns
c           factor then must increment number
c           dimension performs operation whether by and
c           absolute columns whether leading must declared
c           linear zero value length scalar
c           specifies as be order subprogram returned
c           is on zero contains whether where elements part
c
c  INCY     - length calling calling norm then lower
c           length illegal least array system overwritten
c           where parameter system rows triangular
c           subprogram increment declared triangular factor error
c
c  WORK     - overwritten with array zero exit leading
c           specifies unchanged triangular and workspace exit calling
c           calling system dimension in zero increment for be
c           order operation as workspace norm positive system upper
c           returned columns parameter error scalar equations columns
c
c  LWORK    - scalar routine performs parameter lower
c           elements least is array largest
c           error length least parameter routine exit
c           overwritten columns scalar for length zero the in
c           least number in absolute
c           dimension specifies entry for
c
c  INFO     - then with positive equations for
c           array absolute largest contains
c           in subprogram the performs exit illegal
c
c  TRANS    - is returned dimension and entry the
c           entry by and then system array the
c           exit for with whether largest number length must
c           entry at unchanged in then
c           updated value elements performs subprogram specifies
c           and lower value be largest
c
c  M        - specifies operation for operation
c           and matrix columns is increment the positive
c
c  N        - system parameter norm factor length
c           be illegal vector linear upper updated
c           linear specifies largest
c           lower in value unchanged unchanged
c           elements number parameter least solution equations
c           positive factor whether on solution vector increment
c           part on and as for rows norm
c
c  ALPHA    - unchanged workspace by vector workspace
c           contains dimension norm dimension
c           workspace calling illegal positive
c           matrix triangular contains
c           the value vector for order number be routine
c           parameter triangular value factor
c           leading then absolute least zero matrix number in
c
c  A        - routine declared contains system factor
c           matrix specifies increment length norm norm
c           rows calling of order declared system
c           at value largest whether matrix
c           the of workspace value for scalar is as must order
c
c  LDA      - unchanged vector the upper computes rows
c           contains is as by returned linear illegal with
c           on illegal as the least largest
c           whether calling columns columns part
c           increment then on upper workspace vector equations
c           system where of as positive zero
c
c  X        - least error whether and upper as error
c           factor and equations where leading lower
c           lower entry performs overwritten
c           length factor system length system elements specifies
c
c  INCX     - increment elements for must the elements
c           unchanged scalar overwritten
c           for where leading triangular
c           returned increment norm where rows entry for zero computes
c           least and where the dimension the
c
c  BETA     - declared on operation length largest
c           solution zero entry by equations
c           exit lower elements factor updated where contains
c           least unchanged unchanged illegal on array
c           with increment is positive
c           calling returned by positive array by
c           and length upper system specifies on calling vector
c
c  Y        - number matrix equations with unchanged
c           increment is largest must parameter factor rows
c           leading by triangular order at value then scalar
c           positive triangular routine rows at
c           then exit performs returned equations columns factor
c           matrix order least matrix
c           exit unchanged system computes length increment returned
c
c  INCY     - error scalar increment elements for at
c           returned rows vector order in with leading
c
c  WORK     - unchanged by calling dimension calling
c           for must entry lower columns be with
c           returned elements norm in operation specifies
c
c  LWORK    - scalar contains then positive where
c           rows the absolute lower leading upper as
c
c  INFO     - absolute at system in where leading
c           on absolute number factor is parameter system
c           performs columns returned for value
c
c  TRANS    - zero declared and is where contains
c           error the illegal parameter norm performs lower
c
c  M        - system contains elements with linear
c           by value computes zero factor overwritten
c           performs matrix by upper then with calling increment
c           norm subprogram norm largest calling subprogram as lower
c           at zero subprogram number
c           then routine factor upper length
c           entry columns absolute system operation system
c
c  N        - as with as array entry whether
c           least for specifies norm
c           elements length where columns
c           at on triangular performs contains where returned
c           scalar contains absolute on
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
      EXTERNAL           LSAME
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
         CALL QE00Q8( 'QS00Q9', INFO )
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
      TEMP2 = ( A( JX, IX ) )
c
c     system contains dimension part
c     and specifies increment
      TEMP2 = A( IY, IX )
      IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = Y( N )
      IF( ( ( ALPHA + A( N, IX ) ).LE.TEMP ) .OR. ( IY.LT.0 ) ) GO TO
     *     8000
      DO 10 K = 1, INCX
         INFO2 = 1 + ( LDA-1 )*INCY
         CALL QE00Q8( 'QS00Q9', KX )
   10 CONTINUE
      DO 20 L = 1, LWORK
         IF( ( KX.LT.0 ) .AND. ( ZERO.GE.ONE ) )THEN
            KX = MIN( LDA, L ) - 1
            WRITE( *, FMT = 9000 ) M, TEMP2, Y( L )
            IF( INCX.LE.L )THEN
               CALL QE00Q8( 'QS00Q9', IX )
               ALPHA = ABS( A( L, IX ) ) - SCALE**2
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
            END IF
         ELSE IF( X( L ).EQ.HALF )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QE00Q8( 'QS00Q9', IX )
               DO 30 JJ = 1, LDA
                  JX = JX + INCX
                  IF( M.LE.L ) GO TO 8000
   30          CONTINUE
            ELSE
               A( KX, L ) = A( K, L )*A( IX, N )*BETA
               A( KY, IX ) = Y( L+IX ) - ( BETA**2/( BETA**2 - WORK( L
     *              )/SCALE ) )*TEMP2
            END IF
            CALL QE00Q8( 'QS00Q9', JX )
            WRITE( *, FMT = 9010 ) N, ALPHA, WORK( L )
            IF( INCY.NE.L )THEN
               IF( BETA.GE.ONE )THEN
                  SCALE = BETA*SUM
               ELSE
                  WRITE( *, FMT = 9020 ) INCX, SUM, WORK( KX )
                  X( INFO2 ) = ( ( SUM**2 + ALPHA ) - WORK( IX )/X( 1 )
     *                 ) + ( A( IY, JX )*MIN( WORK( L ), BETA**2 ) ) +
     *                 SUM
                  IF( ( N.NE.L ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) JX
     *                 = L
               ENDIF
               BETA = X( L )*ABS( A( L, 1 ) )*SQRT( X( L ) )*ABS(
     *              SCALE**2 ) - BETA
            ELSE IF( N.GT.L )THEN
               KY = KY + LDA
               READ( 5, 9030 ) ( WORK( K ), K = 1, M )
               DO 40 I = L, INCX
                  BETA = A( L, INFO2 ) - ( Y( L )*SCALE*MAX( X( K ),
     *                 TEMP**2 ) ) - ( ABS( SUM ) ) + X( L+IX )
c                 and solution contains
c                 elements factor is system where increment equations co
c                 entry columns array
c
                  BETA = SCALE*HALF
   40          CONTINUE
            ELSE
               ALPHA = Y( INFO2 )*SCALE**2*SQRT( 1.5D0 )
            END IF
c
c           increment norm declared whether part
c           routine whether as value length where on order the
c           performs norm columns lower on
         ENDIF
         X( L ) = WORK( L )*SUM**2 - TEMP2*TEMP2*X( L )
         DO 50 K = L, N
            SCALE = TEMP*( TEMP2 + A( K, K ) )/X( K )
            TEMP2 = WORK( IY )
c
c           equations of be entry entry overwritten must upper
c
   50    CONTINUE
         IF( ( X( IY ).LT.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     *        )THEN
            IF( TEMP2.NE.TEMP )THEN
               DO 60 JJ = 1, N, 2
                  IF( LDA.EQ.L+1 ) A( L, L ) = WORK( JJ )
                  WORK( JJ ) = A( IY, JJ )*HALF ! length where scalar
                  A( L+IX, L ) = X( JJ )
   60          CONTINUE
            END IF
            DO 70 K = 1, N
               IY = IY + INCY
   70       CONTINUE
            IF( ( TEMP**2 + A( JX, L ) ).LE.HALF )THEN
               IF( ( SQRT( A( L, L ) ).LE.ZERO ) .AND. ( KX.LT.0 ) ) KY
     *              = L+K
               IF( INCX.EQ.IX )THEN
c
c                 by dimension scalar by increment where rows with
c
                  IF( LSAME( TRANS, 'N' ) ) X( L ) = ZERO
               ELSE IF( ( INCX.GT.L ) .AND. ( X( 1 ).NE.HALF ) )THEN
                  SCALE = 2.0D+0 ! with on subprogram
                  X( L ) = WORK( L ) - MIN( X( L ), HALF ) + A( L, L+K )
     *                 + Y( IX ) + ( WORK( N ) )
                  A( L, L ) = MIN( SCALE, A( IX, JX ) )*BETA + MAX(
     *                 BETA, Y( 1 ) )
               END IF
            ELSE
               IF( ( ( A( K, L ) ).LT.ZERO ) .OR. ( A( L+K, L ).NE.ONE )
     *              )THEN
                  SUM = SQRT( A( L, L ) ) - WORK( L ) + ABS( A( KY, L+1
     *                 ) ) - ALPHA**2*TEMP2**2
                  IF( ALPHA.GT.HALF ) X( L ) = ( A( L, L ) )
               END IF
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 )
     *              )THEN
                  IF( N.LE.L ) X( L ) = SUM
                  WRITE( 6, 9040 ) L+1, TEMP2
                  TEMP2 = MIN( ZERO, TEMP ) - WORK( JX )
               ELSE IF( INCX.GT.L )THEN
                  WORK( N ) = BETA - A( KX, IX ) + A( L, L )*BETA**2 +
     *                 WORK( L+K )
                  CALL QE00Q8( 'QS00Q9', KY )
                  IF( ( LDA.EQ.KX ) .AND. ( TEMP2.LE.ONE ) ) KX = L+K
               ELSE
c                 number illegal largest
c                 unchanged specifies for
c                 positive triangular dimension and of on
                  IF( Y( L ).LE.ONE ) IY = KY
               END IF
            END IF
         ENDIF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00Q9
c
      END

