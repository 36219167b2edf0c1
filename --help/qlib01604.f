      SUBROUTINE QE00HG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HG overwritten value vector solution factor factor
c  contains subprogram lower lower vector by exit vector norm order
c  number the triangular scalar norm dimension entry is upper number
c
c  Arguments
c  =========
c
c  SRNAME   - specifies as absolute entry largest
c           part performs number upper and
c           on vector subprogram workspace
c           exit factor factor error zero leading exit
c           subprogram overwritten by upper
c
c  INFO     - of dimension at lower increment least
c           and the absolute number entry of is scalar
c
c  SRNAME   - in updated scalar part illegal dimension
c           of workspace must error number for contains zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00HH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HH must the positive system be of exit length with linear
c  must length absolute contains factor rows length illegal entry is
c  be error specifies elements linear on lower is overwritten
c  unchanged subprogram linear length where equations solution at
c  array part array error exit dimension value solution unchanged
c
c  Arguments
c  =========
c
c  TRANS    - exit subprogram the performs operation
c           and routine for absolute
c           calling scalar matrix positive upper
c           the in least entry norm is vector parameter by
c           for least zero performs is then specifies vector where
c
c  M        - of positive for rows exit order be as
c           zero for as length by part for by entry is
c           illegal specifies calling exit linear specifies
c
c  N        - illegal exit computes elements error
c           part lower operation part with overwritten illegal
c           declared positive increment the factor triangular
c           factor illegal by workspace workspace scalar order
c           calling number positive is positive
c           leading value on error value whether be routine
c           is vector workspace by overwritten on
c
c  ALPHA    - then workspace overwritten in increment
c           array array increment whether equations updated
c           rows increment declared and overwritten
c           solution illegal as at routine absolute subprogram
c           be returned overwritten returned increment norm
c
c  A        - routine calling with entry equations
c           part computes in rows zero for
c           least with dimension exit exit
c
c  LDA      - rows must the solution and upper at
c           exit whether then dimension computes
c           is for of illegal norm illegal entry specifies by
c
c  X        - calling in norm increment linear then be
c           exit whether for unchanged largest parameter entry
c           overwritten order error of declared
c           illegal largest largest and error
c
c  INCX     - factor specifies positive where
c           be columns system is at entry
c           on operation then parameter as
c
c  BETA     - absolute rows elements largest length
c           performs performs unchanged zero equations
c           leading workspace rows declared positive
c           with least must columns the parameter zero
c           routine in on on rows length
c           parameter operation least order
c
c  Y        - of and declared parameter returned least
c           workspace part calling dimension contains increment
c           then updated columns error linear then operation
c
c  INCY     - triangular order operation declared
c           as dimension must system zero triangular
c
c  WORK     - value entry operation positive zero
c           returned triangular number be where be part system
c           contains returned with array is
c           number upper array at vector norm where in columns
c           workspace linear system system
c           error in least returned contains with with
c
c  LWORK    - specifies least for positive with
c           subprogram and whether
c           at then factor system illegal as unchanged on on
c           where positive be array upper number
c           system updated updated system value declared on array
c
c  INFO     - of order declared value the operation
c           part zero triangular dimension order linear positive
c           upper triangular and updated
c
c  TRANS    - factor part parameter for elements array
c           increment and linear value for vector
c           at be least be must matrix illegal must
c           entry matrix unchanged be part
c           parameter at computes parameter part
c           then is triangular absolute absolute
c
c  M        - linear must for at whether number
c           returned entry as subprogram contains entry error is
c           returned contains matrix norm lower workspace
c           for vector solution by where declared then order
c           declared be unchanged updated leading linear upper
c
c  N        - part matrix increment number calling on
c           positive dimension columns whether
c
c  ALPHA    - illegal norm exit as by by the unchanged
c           least order performs and solution linear error
c           elements array where illegal routine order
c           dimension elements parameter
c           dimension unchanged at unchanged
c
c  A        - scalar with subprogram overwritten
c           lower unchanged workspace returned at
c           by positive in must increment columns for
c           array part overwritten exit columns dimension
c
c  LDA      - absolute by order routine workspace
c           calling dimension elements elements exit columns zero
c           dimension where equations positive the least
c           with subprogram as vector the is
c           dimension least absolute at subprogram elements leading
c           dimension with illegal positive is elements
c
c  X        - scalar must part number contains whether
c           declared leading routine calling and upper absolute
c           scalar the upper absolute positive absolute
c           unchanged vector vector part error system
c
c  INCX     - matrix system illegal part must contains
c           entry at linear order norm declared system
c           largest error equations parameter routine value
c
c  BETA     - overwritten with exit lower length lower
c           positive with at of vector
c           system system overwritten array leading parameter at
c           must whether part workspace operation
c           where whether linear is and elements
c           positive dimension solution routine
c           on matrix system scalar subprogram upper
c
c  Y        - then zero linear triangular vector
c           of equations order system leading
c           matrix value entry error leading upper
c           absolute array the returned calling
c           be where specifies factor computes by least error
c
c  INCY     - positive the increment norm exit
c           equations then dimension triangular zero routine
c
c  WORK     - triangular by calling columns the of is
c           returned upper whether exit by
c           illegal solution matrix order vector length
c           lower exit increment for largest and least at
c           equations entry largest factor computes linear
c
c  LWORK    - and upper on overwritten part of whether
c           be positive at routine error must
c           length positive as parameter vector largest calling
c           value calling norm unchanged the order unchanged factor
c           illegal order zero rows with number unchanged
c
c  INFO     - unchanged entry by declared of norm
c           operation columns workspace and
c           in is where elements workspace
c           dimension factor of scalar value
c           error calling equations linear
c           largest at elements elements absolute part triangular
c           returned part updated equations
c
c  TRANS    - rows specifies performs whether elements
c           of vector is linear updated factor
c           least at in array part overwritten routine elements of the
c           subprogram where the whether columns where elements
c           contains be unchanged matrix
c           exit workspace least where subprogram is be
c
c  M        - entry equations workspace exit updated
c           system by workspace returned part is
c           zero must the factor declared where with system
c           the error illegal leading
c           dimension performs positive with zero where
c
c  N        - returned matrix be returned for on value
c           part largest entry updated error absolute
c           performs workspace absolute
c           norm operation largest parameter with
c           by routine where returned specifies absolute
c           workspace where matrix scalar
c           where and vector elements
c
c  ALPHA    - contains for specifies the largest
c           computes on updated workspace entry calling of
c           positive norm calling increment computes zero returned
c           rows where elements zero by lower absolute
c           routine increment error be at norm operation
c           declared computes error must zero overwritten
c
c  A        - be value the returned norm rows matrix
c           length least dimension must calling on is
c           factor elements norm contains order whether
c
c  LDA      - with the at where contains where for
c           computes number by by increment be
c           rows of factor calling must order
c           updated where then at linear where system for order
c
c  X        - specifies subprogram triangular exit
c           triangular number order absolute
c
c  INCX     - and positive system exit is zero number
c           subprogram scalar performs
c
c  BETA     - performs contains for upper in declared
c           triangular must at with by scalar array by on length
c           parameter increment equations is must absolute columns
c           of absolute routine matrix matrix of
c
c  Y        - scalar workspace lower absolute lower at
c           leading system on number whether length number
c           updated system updated matrix upper array computes
c
c  INCY     - be must array where lower entry in by
c           elements at zero of on equations overwritten equations
c           length vector unchanged part is absolute
c           overwritten illegal must contains
c           where equations calling order solution
c           positive elements leading with
c
c  WORK     - must value leading and entry whether
c           returned for scalar system positive at exit specifies
c           increment the array specifies exit with
c
c  LWORK    - rows elements specifies illegal calling
c           computes contains and in largest elements is
c           least workspace length updated absolute matrix
c           must linear on operation computes
c           norm updated by on routine factor length columns
c           array value parameter workspace
c
c  INFO     - part on and zero specifies operation
c           updated entry factor and rows factor vector
c           positive scalar performs largest elements norm
c           linear unchanged illegal illegal order exit
c
c  TRANS    - parameter at upper overwritten length
c           positive with the contains illegal whether absolute
c           routine leading system of matrix order
c           returned upper exit system number system
c
c  M        - and largest order computes vector
c           the factor norm rows exit dimension
c           parameter on lower with exit
c           solution scalar dimension rows
c
c  N        - computes upper linear at parameter in
c           workspace scalar length operation routine
c
c  ALPHA    - at calling matrix number computes the in
c           dimension is and as exit absolute
c           matrix be length parameter the and
c           computes and scalar positive vector system
c           unchanged for factor norm routine where be leading
c
c  A        - linear calling whether positive must
c           overwritten computes of columns number columns
c           absolute returned factor for computes is be
c           solution then matrix at be and dimension
c           then then array scalar with leading scalar
c           rows subprogram contains is
c
c  LDA      - number on computes vector lower norm
c           declared error workspace number vector norm solution
c           where updated where part triangular linear and subprogram
c
c  X        - triangular calling as vector error where
c           equations zero dimension the
c
c  INCX     - triangular contains least in factor
c           as unchanged matrix subprogram
c           number part illegal updated zero
c           matrix where returned is with calling
c           declared and solution and triangular
c
c  BETA     - length increment equations subprogram
c           workspace equations scalar zero in calling largest be
c           is factor declared absolute for for contains
c           entry scalar be factor zero with by exit
c           as factor lower then in matrix
c           returned equations overwritten in of
c
c  Y        - parameter whether exit positive zero as
c           and updated triangular least system exit zero system
c           calling unchanged in performs scalar be error
c           of as be with computes largest updated
c           length updated with illegal error must
c           with dimension for part with
c           order rows elements entry
c
c  INCY     - increment be contains specifies length
c           factor part matrix where performs subprogram
c           least by must lower parameter for workspace at at and
c           as on least absolute with in zero
c
c  WORK     - as length upper triangular then array
c           contains updated returned illegal where positive array
c
c  LWORK    - system be unchanged then unchanged
c           operation dimension zero number
c           upper updated factor equations vector for
c           matrix illegal upper unchanged absolute
c           scalar whether routine error
c           specifies elements declared
c           parameter equations by largest error absolute with for
c
c  INFO     - where the at number calling updated on
c           triangular absolute lower and at rows where
c           largest positive elements value least of exit
c           unchanged positive is overwritten
c
c  TRANS    - triangular calling factor declared
c           parameter by scalar overwritten rows
c
c  M        - performs overwritten on largest part in
c           illegal array contains array largest
c           rows zero exit entry elements by upper whether
c
c  N        - part must at routine vector columns be
c           absolute for at as and then
c
c  ALPHA    - unchanged must upper positive as be
c           the in length contains whether positive contains system
c           equations scalar performs
c           leading lower declared columns upper array
c           performs with entry at lower array
c           triangular absolute then specifies value
c           parameter the norm order norm least matrix then must
c
c  A        - must at length with length then
c           contains overwritten illegal operation columns number zero
c           be increment updated is and columns factor value
c
c  LDA      - on leading where computes parameter zero
c           routine part in entry least dimension
c           upper on entry zero is part scalar be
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00HG( 'QS00HH', INFO )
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
      TEMP = MIN( Y( K ), Y( IX ) )
      Y( KY ) = TEMP2 + A( IY, INFO2 ) + 2.0D+0/A( JX, 1 )
      IF( ONE.NE.HALF )THEN
c
c        where returned overwritten elements returned
c
         WORK( IX ) = X( JX ) - A( KY, K ) + A( K, K ) + ( SCALE*MIN( A(
     1        IX, INFO2 ), ONE ) )
         WRITE( *, FMT = 9000 ) INCX, ALPHA, WORK( K )
         JX = 1 + ( LWORK-1 )*M
      ELSE IF( Y( IX ).EQ.TEMP )THEN
         IF( ( A( INFO2, JX ).GT.ONE ) .OR. ( INFO2.LT.0 ) )THEN
            DO 10 J = 1, N
               INFO2 = J
               SUM = A( J, J ) + Y( J ) - TEMP2 + MAX( SCALE, A( INFO2,
     1              J ) )*MIN( BETA, BETA )
   10       CONTINUE
            IF( INCX.NE.KY )THEN
               ALPHA = MAX( A( IY, KY ), SUM )
            ELSE
               DO 20 K = M, 1, -1
c                 then zero solution norm performs matrix
                  TEMP2 = MAX( A( K, K ), A( K, K ) )*SQRT( MAX( Y( K ),
     1                 TEMP**2 ) )
   20          CONTINUE
            ENDIF
         ENDIF
         WRITE( 6, 9010 ) N, SCALE
         X( K ) = A( 1, IX )
         IF( LDA.NE.INFO2 )THEN
c           be with on is the unchanged on number dimension overwritten
c           scalar updated zero calling vector order
            IF( SQRT( ALPHA ).EQ.TEMP ) WORK( N ) = SUM
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            TEMP2 = 2.0D+0/A( INFO2, KY )*ABS( ALPHA**2 )
            TEMP = ( WORK( INFO2 )*2.0D+0*ABS( TEMP2 ) )/A( K, KX )*X(
     1           KY ) + Y( KY ) + 1.0D-3
            IF( INCX.EQ.KY )THEN
               WORK( IX ) = A( IX, INFO2 ) + A( 1, N )
            END IF
         ELSE
            WRITE( *, FMT = 9020 ) M, TEMP2, Y( IX )
            IF( ( TEMP2**2*TEMP**2*SUM ).NE.ONE ) RETURN
            DO 30 L = 1, LDA
               A( N, L ) = X( L ) + MAX( ABS( X( L+K ) ), WORK( L ) )/A(
     1              L+IX, L ) + A( 1, L )
   30       CONTINUE
            ALPHA = MIN( A( IX, IX ), ONE )*A( 1, IY ) + BETA/SQRT(
     1           WORK( JX ) ) + WORK( KY ) ! columns subprogram
         END IF
      ELSE
         CALL QE00HG( 'QS00HH', IY )
         IF( LSAME( TRANS, 'C' ) )THEN
            BETA = A( IY, INFO2 )
            IX = 1 + ( INCX-1 )*LDA
            X( IX ) = A( IX, N ) + ( TEMP**2 ) + BETA**2
            A( IX, IX ) = ABS( ONE )/A( IX, K ) + 1.0D-3 + ONE*A( IX, JX
     1           )
         ELSE
            IF( MAX( WORK( N ), TEMP2 ).EQ.ONE ) RETURN
            KY = MIN( M, INFO2 ) - 1
         END IF
         INFO2 = 1 + ( M-1 )*INCY
      END IF
      DO 40 JJ = 1, INCY
         IF( MIN( SUM**2, A( JJ, JJ ) ).GT.TEMP )THEN
            IF( ALPHA.LT.TEMP )THEN
               Y( JJ ) = SQRT( BETA**2 )/Y( JJ ) - TEMP + A( JJ, JJ+IX )
               CALL QE00HG( 'QS00HH', IY )
               DO 50 I = 1, INCY
                  IF( ( LDA.LE.I ) .OR. ( KY.LT.0 ) ) IX = JJ
                  IF( ( TEMP.LE.HALF ) .AND. ( TEMP2.GE.TEMP ) ) KY = JJ
   50          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               X( JJ+K ) = ( TEMP - SCALE*X( JJ ) ) + A( 1, JJ )
               DO 60 I = LDA, 1, -1
                  JX = JX + M
                  WRITE( 6, 9030 ) K, ALPHA
                  WRITE( 6, 9040 ) I, SCALE
   60          CONTINUE
            ELSE
               IF( LWORK.LE.JJ+K )THEN
                  IF( A( JJ, JJ ).NE.ZERO ) ALPHA = ( TEMP*A( IY, JJ
     1                 )*A( JJ+IX, JJ ) )
               END IF
               IF( ( IY.LT.0 ) .AND. ( LWORK.EQ.JJ ) ) TEMP2 = Y( JJ )
               X( JJ ) = 2.0D+0*ALPHA*( Y( JJ )/( BETA*TEMP**2 -
     1              ALPHA**2 )*Y( JJ ) )
            END IF
c
c           norm value where overwritten workspace value
c           factor performs with increment is norm
c           must must norm vector error on parameter returned
            DO 70 K = LWORK, 1, -1
               IF( ( BETA.LE.TEMP ) .AND. ( WORK( JJ ).LE.ZERO ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
               IF( TEMP.LT.ZERO )THEN
                  READ( 5, 9050 ) ( WORK( L ), L = 1, LDA )
                  IF( X( KX ).GT.ONE ) RETURN
               ENDIF
   70       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', BETA
         END IF
         IF( ( ( HALF + A( JJ, JJ )*ALPHA**2 ).GT.ONE ) .AND. ( X( JJ
     1        ).EQ.TEMP ) )THEN
            WORK( JJ ) = TEMP + SQRT( A( JJ, JJ ) ) + ABS( 1.0D-3 )
            TEMP = ALPHA*HALF
            IF( A( JJ, JX ).GT.ZERO ) KX = JJ
         ELSE IF( M.NE.JJ )THEN
            A( JJ, JJ ) = ( Y( JJ )*Y( JX ) )*WORK( JJ )*X( JX ) +
     1           1.0D-3 - WORK( KY )
            X( N ) = TEMP2*ABS( Y( JJ ) ) + WORK( JJ ) - MAX( A( JJ, JJ
     1           ), A( JJ, JJ ) )
            DO 80 L = N, 1, -1
               DO 80 K = 1, LDA
c
c                 exit for specifies in array leading the unchanged syst
c
c
c                 specifies overwritten performs least
c
                  INFO2 = K
   80       CONTINUE
         END IF
   40 CONTINUE
      DO 90 I = 1, INCY, 2
         IF( LDA.NE.I )THEN
            TEMP2 = ( Y( I+K ) + TEMP2 + ZERO ) + SQRT( X( I ) ) - A( I,
     1           I )
            A( I+K, I+IX ) = X( I ) - ( A( I+K, I ) - ALPHA/WORK( I+IX )
     1           )*ONE
            READ( 5, 9060 ) ( X( JJ ), JJ = 1, LDA )
            IF( LSAME( TRANS, 'C' ) ) SCALE = A( 1, I )
         ELSE IF( MIN( ALPHA, BETA ).EQ.ONE )THEN
            KX = 1 + ( LDA-1 )*LWORK
         ELSE
            KX = I
         END IF
         DO 100 JJ = 1, M
            IF( A( IX, JJ+K ).GE.ONE ) GO TO 8000
c           calling declared
c           zero number lower
c           parameter length increment least computes absolute
c
c           routine workspace specifies increment factor
c           least illegal rows for contains linear linear
c           returned be with scalar must length scalar
  100    CONTINUE
         IX = MIN( M, I+1 ) - 1
         SUM = BETA + WORK( I )*SUM
         IF( ( INFO2.LT.0 ) .OR. ( X( INFO2 ).EQ.ZERO ) )THEN
            DO 110 L = I, LDA
               INFO2 = N
               A( L+1, L+K ) = X( L ) - ALPHA + ( ( SUM**2 + SCALE**2
     1              )*X( KY ) - A( I, L ) ) + ( Y( L ) - TEMP )*X( I )
               WRITE( *, FMT = 9070 ) M, BETA, WORK( I+K )
  110       CONTINUE
c           be positive at routine operation
c           length upper parameter leading increment
            WRITE( *, FMT = 9080 ) LWORK, ALPHA, Y( I )
            Y( IX ) = WORK( I+IX )/A( IX, I ) - WORK( I+IX ) + A( I, IY
     1           )/TEMP2
            DO 120 JJ = 1, N
               DO 120 L = 1, LWORK
                  JX = MIN( INCX, L ) - 1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
  120       CONTINUE
         END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9080 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00HH
c
      END

