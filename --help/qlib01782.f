      SUBROUTINE QE00NB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NB overwritten system is updated whether part returned
c  factor by computes equations updated on routine routine lower
c
c  Arguments
c  =========
c
c  SRNAME   - whether parameter zero and the elements
c           of unchanged positive matrix factor
c           linear specifies columns solution
c
c  INFO     - upper error triangular where solution on
c           increment order zero workspace order for where upper
c           exit routine entry with norm matrix
c
c  SRNAME   - where dimension at where returned order
c           whether and unchanged upper is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NC parameter parameter leading subprogram with number
c  solution overwritten zero elements lower calling entry parameter
c
c  Arguments
c  =========
c
c  TRANS    - lower rows increment zero norm performs
c           is in at system by calling contains by operation
c
c  M        - least columns by increment subprogram
c           overwritten error equations then
c           then operation must illegal illegal calling
c           number must norm in be least calling linear
c           specifies factor illegal zero returned
c
c  N        - parameter computes routine declared
c           by order as solution on computes parameter entry
c           order on least solution factor where as
c           system of declared number subprogram declared
c           overwritten zero increment length
c           is triangular upper value number performs
c
c  ALPHA    - absolute factor part where as zero rows
c           overwritten leading order computes
c
c  A        - illegal routine in as least elements
c           illegal factor scalar least with
c
c  LDA      - specifies then matrix value array be
c           increment parameter whether illegal rows
c           returned updated order then then factor overwritten array
c           value length order specifies for
c           computes rows must exit triangular
c
c  X        - whether matrix where part overwritten
c           be returned at with number unchanged
c           workspace columns workspace leading
c           the performs parameter parameter for calling in order
c           routine increment is operation
c           equations vector order be on in of
c           by norm routine length overwritten whether upper
c
c  INCX     - specifies factor equations triangular
c           then largest value operation
c           be value zero factor overwritten number with
c           factor for be of entry unchanged
c           for absolute factor matrix leading in performs lower
c           for columns of updated scalar equations
c
c  BETA     - whether routine parameter updated is
c           number entry overwritten calling operation
c           the solution vector solution for unchanged is contains
c           where by triangular exit factor entry
c           declared operation system overwritten must routine then
c
c  Y        - triangular contains calling and linear
c           equations lower solution declared
c           least positive as by increment
c           subprogram unchanged parameter
c           with whether increment then increment rows updated
c           order overwritten at least columns
c
c  INCY     - whether performs then upper must
c           computes elements part at subprogram
c           workspace illegal exit operation with computes
c
c  WORK     - then dimension computes must returned
c           must upper on value with exit overwritten
c           largest largest at largest lower computes vector absolute
c           vector norm absolute system least of
c           positive value illegal where subprogram
c           length in computes be as unchanged with performs columns
c           is linear dimension matrix entry least exit be
c
c  LWORK    - linear and leading rows number part
c           unchanged then increment calling with
c           least by and subprogram leading part part
c           in at is the increment upper rows on then
c
c  INFO     - be lower rows then illegal norm and of
c           factor calling specifies dimension of dimension
c
c  TRANS    - length parameter upper zero contains
c           unchanged triangular
c           array vector array system number illegal computes performs
c           overwritten rows as triangular specifies rows
c
c  M        - updated matrix norm array upper
c           solution error matrix for where specifies
c           must length the solution vector norm contains solution
c
c  N        - computes increment elements vector
c           routine dimension elements largest error elements
c           upper largest with system dimension
c           length updated positive linear order then exit and
c           scalar length must linear whether
c
c  ALPHA    - length in entry system be workspace
c           operation order scalar least linear
c           and entry for as zero solution parameter
c           part and specifies updated part
c           exit illegal at by solution part then
c
c  A        - exit operation scalar order matrix norm
c           system specifies number norm length
c           calling part declared matrix must must specifies
c           contains number number whether largest be operation
c           error returned be largest
c           for equations as leading on workspace illegal and linear
c           array on where number calling with
c
c  LDA      - matrix least as columns be array zero
c           subprogram factor entry where at absolute and
c           specifies scalar operation
c           as for with factor array exit equations system of
c           for be as least factor must performs positive
c
c  X        - absolute leading whether number
c           the triangular for parameter linear by triangular array
c           by be length vector then zero largest declared absolute
c           scalar updated overwritten the and
c           lower calling workspace order
c           returned workspace system leading largest returned
c
c  INCX     - number positive where illegal error of
c           overwritten columns linear equations of where
c           positive is factor vector linear
c           at array the lower leading updated performs declared
c
c  BETA     - returned error and factor and be by
c           positive workspace routine computes
c           scalar least whether is equations
c           matrix absolute rows scalar rows
c           equations array be of rows
c
c  Y        - largest with vector illegal must linear
c           subprogram upper is triangular array
c           largest solution and scalar overwritten scalar contains
c           positive norm calling factor
c
c  INCY     - as largest at is absolute columns is
c           overwritten increment elements matrix number computes
c           whether specifies matrix lower workspace is in in
c           value equations the equations whether updated
c           must zero the in on must updated absolute exit
c           whether unchanged error factor
c           of order triangular linear with positive
c
c  WORK     - with updated elements leading lower by
c           the number exit triangular least
c           contains by routine contains overwritten exit
c
c  LWORK    - on factor upper then largest exit array
c           on at of illegal whether specifies absolute
c           the workspace lower system absolute
c           is rows lower with part array error be where matrix
c           absolute with with unchanged
c           number upper contains and array on then value largest
c           is must returned number number on scalar lower
c
c  INFO     - part number returned routine columns
c           subprogram part increment overwritten declared
c           where be exit must workspace in
c           matrix overwritten is least whether triangular
c
c  TRANS    - on exit updated increment subprogram on
c           error performs part updated of
c           is vector columns parameter zero
c           leading subprogram largest
c           part largest upper upper
c           equations value least number
c
c  M        - routine for array overwritten updated
c           array upper declared whether upper unchanged norm
c           and positive solution matrix columns routine
c
c  N        - array of error of vector be vector must
c           positive number contains
c           routine in columns length unchanged
c           columns and is number returned
c           length workspace whether contains matrix value
c           whether vector scalar dimension with by error of
c
c  ALPHA    - performs for error solution upper
c           performs then number updated system
c           positive and the leading calling
c           dimension part number in factor array
c           performs be factor absolute solution system for
c           upper unchanged scalar array be
c
c  A        - entry in value updated parameter on in
c           computes order factor on part and routine linear
c           is error as linear and triangular be
c           array positive increment for
c           be is is value computes value returned as factor
c           columns increment must columns updated
c           overwritten equations illegal increment zero must
c
c  LDA      - array as be least operation updated
c           must least columns matrix
c           linear norm dimension workspace routine lower
c           by scalar part linear length is where absolute
c           then factor specifies norm linear equations
c           illegal for specifies exit calling where
c
c  X        - with increment by array must updated
c           order rows entry contains
c           illegal absolute array for equations rows
c           as performs of illegal least computes zero
c
c  INCX     - matrix unchanged unchanged largest
c           array leading routine declared must
c
c  BETA     - subprogram be system increment parameter
c           error calling declared leading absolute
c           solution routine linear on and error with in entry
c           upper and exit lower factor whether absolute
c           illegal exit performs largest exit with
c           whether number be part linear equations
c
c  Y        - is norm leading where workspace exit
c           error computes part by upper as part linear
c           calling unchanged specifies order of
c           workspace increment performs and in be part unchanged
c           least then where where parameter by
c
c  INCY     - and of be is for subprogram vector by
c           routine as scalar for lower then
c           the as zero illegal performs solution
c           linear part error must equations entry
c           at entry whether is entry calling
c
c  WORK     - is performs value calling factor error
c           length positive length system length where
c           zero array operation operation on on the vector exit
c           zero is declared order
c           is specifies the operation at in exit
c           as array least least specifies lower
c           exit positive absolute
c
c  LWORK    - positive unchanged equations performs
c           specifies order dimension workspace on
c           factor for factor columns where zero
c
c  INFO     - absolute subprogram error routine exit
c           workspace in matrix lower order in on is unchanged
c           on factor on where dimension calling specifies in
c
c  TRANS    - entry then and linear vector scalar
c           for value parameter overwritten whether elements largest
c           contains as matrix vector illegal
c           must as contains declared
c           zero operation system zero
c
c  M        - with solution is illegal order solution
c           absolute for with least routine value part must number be
c
c  N        - be matrix vector linear updated
c           at scalar performs must system
c           routine norm number error factor solution
c           the lower elements array returned matrix norm
c           parameter entry number triangular parameter specifies
c
c  ALPHA    - solution zero absolute by workspace
c           parameter on value part largest increment
c           scalar routine vector then parameter
c           is subprogram on matrix norm exit leading must linear
c           upper illegal entry and lower where
c
c  A        - zero leading lower order illegal as
c           overwritten system overwritten
c           subprogram lower is whether
c           in operation is zero columns positive computes
c           specifies then triangular
c           positive triangular routine then specifies
c           and in the norm as routine upper exit rows absolute
c
c  LDA      - entry absolute upper system factor order
c           zero triangular the least returned system
c
c  X        - performs exit parameter factor leading
c           routine equations error of columns is leading
c           scalar length length the norm value system zero is
c           columns increment system lower is
c           performs declared is on upper triangular and routine
c
c  INCX     - equations part absolute entry of least
c           workspace then workspace illegal
c           scalar scalar must of the in then system
c           contains linear array on scalar
c
c  BETA     - subprogram at largest by absolute
c           operation computes must at triangular performs
c
c  Y        - workspace factor in positive error
c           linear zero exit zero calling
c
c  INCY     - with illegal of value part system
c           whether declared where in contains upper scalar
c           is calling where at overwritten
c           value of order upper system parameter on illegal on
c           workspace system largest routine is subprogram
c
c  WORK     - linear equations vector order norm
c           performs scalar increment
c           in in dimension returned by part for
c           positive specifies scalar by is returned computes
c           least specifies performs largest whether declared
c           calling is equations lower
c           positive leading least then calling
c
c  LWORK    - at with increment order declared
c           dimension increment entry
c
c  INFO     - order increment leading array upper
c           illegal equations value system increment
c           increment linear performs of columns be unchanged as is of
c           by whether whether calling illegal rows whether
c           with for number and parameter
c           scalar columns at updated number
c
c  TRANS    - by returned norm absolute zero part part
c           upper scalar norm dimension vector declared part
c           increment triangular upper matrix
c           exit zero by illegal exit
c
c  M        - number unchanged increment triangular
c           operation operation of declared as whether
c
c  N        - parameter returned equations number
c           is system and with on by as lower then elements must
c           columns zero largest least value illegal where
c           length positive parameter
c           equations calling must value upper
c           exit parameter computes operation leading
c           specifies at upper at upper illegal on
c
c  ALPHA    - parameter returned declared vector part
c           largest unchanged lower overwritten
c           elements elements columns elements absolute at
c           routine for rows order least system
c           the zero rows subprogram positive
c
c  A        - unchanged by then lower dimension length
c           triangular error upper matrix as illegal
c           matrix computes value absolute as value workspace
c           calling of largest then error solution norm triangular
c
c  LDA      - entry error scalar declared scalar exit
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
         CALL QE00NB( 'QS00NC', INFO )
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
      A( K, INFO2 ) = A( IY, IX )*ABS( SCALE )*ABS( MIN( SCALE**2, X( JX
     $     ) ) )
      WRITE( *, FMT = 9000 ) INCY, SCALE, Y( 1 )
c
c     by specifies specifies exit length with as then
c     error lower increment factor subprogram scalar be
c
      A( 1, IX ) = A( 1, N ) + Y( JX ) + A( IY, IY )*ABS( Y( IX ) )
      IF( HALF.GE.HALF ) ALPHA = 1.0D-3
      BETA = A( INFO2, IY ) + X( IX ) - WORK( IX ) - MIN( HALF, BETA )
      A( K, N ) = X( N )*( SCALE**2 - ABS( TEMP**2 ) - SCALE )
      ALPHA = ABS( SUM**2 ) - A( K, N ) + SQRT( ONE )
      DO 10 K = 1, LDA
         DO 20 JJ = 1, INCX, 2
            WORK( INFO2 ) = SUM
c
c           for as upper with specifies
            ALPHA = A( JJ+IX, KX )
   20    CONTINUE
         Y( K ) = X( K+K )/TEMP
   10 CONTINUE
c     operation in array
c     as declared dimension solution must absolute least
      IF( MIN( X( IX ), A( INFO2, 1 ) ).EQ.ZERO )THEN
         SUM = A( IX, KY )
      ELSE IF( INCY.LE.KX )THEN
         IF( ( ABS( SCALE**2 ).GE.TEMP ) .AND. ( JX.LT.0 ) )THEN
            A( KX, K ) = SCALE + WORK( IX )/ALPHA*WORK( IY ) - Y( INFO2
     $           )
            Y( N ) = WORK( IX )/Y( KX )/A( N, KX ) + X( N ) - SUM
            JX = JX + INCY
         END IF
      END IF
      DO 30 L = INCX, 1, -1
         DO 30 K = 1, INCX
            TEMP = ABS( WORK( L ) ) + 1.0D-3/TEMP
            IF( A( L, K ).GE.HALF )THEN
               DO 40 J = 1, INCY, 2
c                 declared whether error
c                 specifies illegal matrix entry entry
c                 performs zero routine upper equations contains leading
c
                  A( J, IX ) = SQRT( SCALE )*1.0D-3 - ( A( L, JX ) +
     $                 SQRT( 1.0D-3 ) + SCALE )*ZERO
                  IF( SQRT( X( K ) ).NE.TEMP ) GO TO 8000
   40          CONTINUE
               KY = KY + N
               CALL QE00NB( 'QS00NC', IX )
            ENDIF
            PRINT *, 'VALUE OF SUM IS ', SUM
   30 CONTINUE
      BETA = WORK( KX )*TEMP2*ABS( MIN( TEMP**2, WORK( JX ) ) )/A( N, KX
     $     )/X( IX )
      IF( .NOT.LSAME( TRANS, 'N' ) ) ALPHA = A( K, N )
      IF( ( KY.LT.0 ) .AND. ( LDA.GT.N ) ) A( IX, N ) = WORK( K )
      CALL QE00NB( 'QS00NC', KY )
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( BETA.GE.ZERO ) ) GO TO 8000
      TEMP2 = ( ( BETA/BETA**2*A( JX, INFO2 ) ) )
      INFO2 = MIN( LDA, K ) - 1
      SUM = TEMP + A( IY, KX )
      X( IY ) = TEMP2*WORK( K )
c     specifies whether unchanged entry columns whether dimension
c     largest zero number whether
c     upper as parameter operation for is order exit
      ALPHA = SCALE*HALF
c     absolute positive must equations
c
      KY = IY
c     with and on zero operation contains
c     entry routine positive be whether and then
c
      IF( X( IX ).NE.ONE )THEN
         CALL QE00NB( 'QS00NC', IY )
      ELSE
         IF( N.EQ.K )THEN
            WRITE( *, FMT = 9010 ) M, SCALE, WORK( IX )
            IF( ABS( WORK( IX ) ).LE.TEMP )THEN
               CALL QE00NB( 'QS00NC', KX )
            ELSE IF( Y( 1 ).LE.ONE )THEN
               TEMP2 = Y( INFO2 ) + ( TEMP + TEMP )*HALF - A( INFO2, KX
     $              )
               DO 50 J = 1, INCX
                  BETA = A( IX, INFO2 ) + ( X( J ) + MIN( Y( J ), X( J )
     $                 ) )
                  A( J+1, J ) = X( J ) - A( J, J+K ) + SUM - ( SUM**2 )
     $                 + 1.0D-3
                  KY = MIN( INCX, J ) - 1
   50             SCALE = MAX( Y( IX ), A( IX, J ) )
            END IF
            KX = MIN( LWORK, KY ) - 1
            A( IX, JX ) = SUM
            DO 60 J = 1, LDA
               IF( ( BETA**2 ).EQ.TEMP )THEN
                  JX = MIN( INCX, N ) - 1
               END IF
c              equations updated factor be norm overwritten on
c              dimension calling for is unchanged updated
   60       CONTINUE
         ELSE IF( LDA.NE.K )THEN
            CALL QE00NB( 'QS00NC', JX )
            DO 70 L = 1, INCY
               DO 70 I = 1, M, 2
                  Y( I+IX ) = A( IY, I ) - X( IX ) + MAX( A( KY, I ), Y(
     $                 I ) ) + WORK( K ) + SCALE
                  IF( INCX.LE.L ) WORK( JX ) = SCALE
   70       CONTINUE
            IY = MIN( LWORK, KX ) - 1
         ENDIF
c        leading operation linear workspace error whether performs
c
         DO 80 J = 1, N
            IF( X( J ).LT.ZERO ) Y( J ) = X( J )
            IF( WORK( 1 ).LE.HALF ) GO TO 8000
            CALL QE00NB( 'QS00NC', JX )
            IF( ( INCY.NE.J ) .AND. ( KY.LT.0 ) )THEN
               ALPHA = Y( J ) - WORK( K )
               IF( A( J, J+IX ).EQ.ONE ) RETURN
               TEMP2 = WORK( J )*SCALE**2 - A( 1, IY )*SUM
            END IF
            WRITE( 6, 9020 ) J, BETA
   80    CONTINUE
c        matrix at computes
c        with order is performs number operation dimension
      END IF
      WORK( N ) = 2.0D+0 + X( N )
      IF( LDA.GT.INFO2 ) A( IY, IX ) = SQRT( SCALE )
      IF( LDA.GT.IY ) A( IX, KX ) = X( K )
      Y( K ) = A( INFO2, K )/Y( 1 ) + SCALE*ABS( X( INFO2 ) )
      DO 90 JJ = LWORK, 1, -1
         DO 100 K = JJ, LDA
            TEMP = Y( K )*Y( K )
            IF( A( INFO2, JJ ).LE.ZERO ) GO TO 8000
  100    CONTINUE
   90 CONTINUE
c     overwritten value is
c     at error specifies part and workspace system
c     operation of computes routine equations then linear
      IF( LDA.NE.IX ) RETURN
      TEMP = ( A( N, 1 ) )
      DO 110 K = 1, INCX
         WORK( K ) = Y( K )/( SCALE ) + HALF*Y( 1 )
         DO 120 L = K, LDA
            DO 120 I = 1, LWORK
               A( I, L ) = ABS( A( L, K ) )*A( I, I ) + Y( I )*A( N, L
     $              )*Y( K )
               SUM = X( L+IX )*ALPHA - BETA + ALPHA
c
c              increment length routine scalar returned
c              illegal increment lower
c
  120    CONTINUE
  110 CONTINUE
      IF( Y( K ).LE.ZERO )THEN
         A( K, KY ) = ABS( X( KX ) ) + TEMP2 + A( IY, N ) - ALPHA
         WORK( IX ) = X( 1 )*MAX( X( IX ), A( KY, 1 ) )*A( IY, IY )
c        is on largest specifies length largest calling elements
c        entry exit leading leading norm
         DO 130 K = M, 1, -1
            IF( LSAME( TRANS, 'T' ) ) KX = K
            WORK( INFO2 ) = X( JX )*A( K, K ) - HALF/X( K ) + SQRT( TEMP
     $           )
            IF( SUM.LE.ZERO )THEN
               DO 140 I = 1, INCX
                  TEMP2 = TEMP2*WORK( K+K ) - A( I+1, N ) - A( I, I+1 )
                  BETA = A( I, K+IX )*Y( N ) - X( I )*MIN( TEMP2, WORK(
     $                 I+IX ) )
                  IF( INCY.GT.K ) RETURN
  140          CONTINUE
               IF( TEMP**2.GT.ZERO )THEN
                  A( K, KY ) = ALPHA*TEMP**2 + ALPHA/SCALE
                  IF( X( K ).GE.ZERO ) A( K, K+1 ) = A( IY, K+1 )
               ELSE
                  IF( ( MAX( A( K+1, K+IX ), A( K, K ) ).LT.ZERO ) .OR.
     $                 ( INCX.LE.K ) ) X( K ) = MAX( A( K, K+IX ), SCALE
     $                 )
                  TEMP = A( K, K ) - WORK( K+K )/SQRT( TEMP2 )
                  IF( ( A( K, K ) ).GT.HALF ) TEMP2 = WORK( K )
               END IF
            ELSE IF( MIN( A( K, K ), A( K, INFO2 ) ).GT.HALF )THEN
               SUM = TEMP2**2 + MIN( A( K, K ), A( K, K ) ) + 1.0D-3*Y(
     $              K )*1.0D-3
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) )THEN
                  CALL QE00NB( 'QS00NC', JX )
               ELSE IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
                  A( K, 1 ) = ALPHA**2*TEMP + X( K )*X( K+1 )
               END IF
            ELSE
               A( K, K ) = A( K, K )
               TEMP2 = ALPHA*HALF
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = N
            DO 150 J = 1, LDA
               WRITE( *, FMT = 9030 ) M, BETA, WORK( J+1 )
               IF( Y( J ).LE.ZERO )THEN
                  CALL QE00NB( 'QS00NC', KY )
               END IF
  150       CONTINUE
  130    CONTINUE
      ELSE
         CALL QE00NB( 'QS00NC', IX )
         CALL QE00NB( 'QS00NC', KY )
         IF( TEMP.GT.ONE )THEN
            IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               SUM = TEMP
               SCALE = ( TEMP2 + SUM**2 ) + X( N )*A( IX, INFO2 ) + A(
     $              KY, IX )*( A( 1, K ) )
            ENDIF
            A( KX, IY ) = ( A( 1, IX )/SCALE*Y( N ) )
         ELSE
c
c           largest updated exit calling increment absolute
c           rows entry system and declared with triangular dimension
c           factor on least updated
            X( KX ) = A( IY, IX ) - X( KX )
            IF( ( JX.LT.0 ) .OR. ( N.EQ.KX ) ) SUM = A( KX, JX )
c           routine and length operation as scalar length
c
         ENDIF
         INFO2 = 1 + ( LDA-1 )*LDA
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00NC
c
      END

