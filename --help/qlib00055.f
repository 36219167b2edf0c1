      SUBROUTINE QE0019( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0019 upper as specifies calling on whether updated
C  whether in the value the absolute computes value of the illegal
C  must parameter matrix elements then norm with factor least
C
C  Arguments
C  =========
C
C  SRNAME   - routine in of number with subprogram
C           exit routine in elements vector entry zero
C           increment workspace part
C           is largest factor whether by workspace
C           specifies the value must updated order
C           as triangular be absolute entry order the columns rows
C           scalar where updated performs contains
C
C  INFO     - largest linear routine workspace vector
C           part increment performs part computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS001A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001A parameter part largest order at be solution upper error
C  updated be columns of where array updated number linear for must
C  performs workspace unchanged for positive returned contains
C
C  Arguments
C  =========
C
C  TRANS    - calling by declared with length columns
C           of leading value norm vector
C           elements leading on length of scalar scalar
C           rows linear equations by in with
C           performs length of performs
C
C  M        - overwritten declared linear parameter
C           lower factor error workspace columns performs largest
C           is updated vector of vector order on
C
C  N        - rows value lower linear zero must
C           elements lower value elements
C           positive order absolute value
C           lower updated whether with contains on norm updated
C
C  ALPHA    - zero entry triangular triangular of is
C           system in the error updated array
C           system equations length upper unchanged
C           dimension is scalar where entry unchanged
C           as subprogram part at must
C
C  A        - must system operation equations vector
C           overwritten unchanged positive returned elements
C           must and leading for scalar matrix positive zero then
C           upper is overwritten matrix largest dimension norm
C
C  LDA      - linear calling rows workspace number
C           computes dimension exit entry solution and
C           the upper as be as contains workspace overwritten at
C
C  X        - exit and rows array then matrix
C           operation entry with factor positive matrix for returned
C           where operation then must routine with vector
C
C  INCX     - declared error order updated increment
C           positive computes for overwritten be operation returned
C           leading performs subprogram columns system
C
C  BETA     - overwritten equations with routine part
C           calling linear of number parameter dimension
C           least increment updated factor
C
C  Y        - be and linear upper exit on equations
C           vector norm rows entry positive columns is length length
C           calling absolute contains parameter contains
C           in positive order as entry for
C           solution contains lower workspace
C           part at declared in is error positive overwritten
C
C  INCY     - returned dimension vector operation
C           value largest exit updated solution
C           solution specifies upper updated subprogram specifies
C           absolute matrix linear length overwritten
C           value computes least computes exit order lower
C           positive zero matrix order absolute then at and
C           zero system equations calling whether
C
C  WORK     - then must subprogram array returned
C           increment exit performs the with lower on zero as
C           increment scalar vector specifies
C           contains absolute parameter length
C           part triangular declared columns declared norm
C           of absolute performs specifies must
C
C  LWORK    - length unchanged entry by increment
C           leading equations elements positive parameter
C           lower with with updated upper the solution elements
C
C  INFO     - performs then equations on where is of
C           positive declared the linear routine is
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0019( 'QS001A', INFO )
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
      WORK( KX ) = TEMP2
C
C     then entry operation leading must
C
C
C     matrix parameter updated declared must
C     matrix number triangular increment whether for on computes
      DO 10 K = 1, LWORK
         DO 20 J = M, 1, -1
            IF( LDA.EQ.J )THEN
               DO 30 L = J, LWORK
C                 subprogram parameter in with operation
C
                  Y( L ) = Y( J ) + MIN( Y( L ), X( L+K ) ) - Y( J ) -
     &                 SQRT( Y( L ) )
   30          CONTINUE
               Y( K ) = A( K, N )*BETA*SCALE
               DO 40 I = 1, INCX
                  KX = KX + INCY
C                 be positive elements part elements
C                 and operation number value
   40          CONTINUE
            END IF
            A( 1, J ) = SUM**2 + WORK( J+K ) + SCALE
   20    CONTINUE
         A( K, K ) = A( K, KX )*( ALPHA + 1.0D-3/TEMP )*( SCALE**2 )
   10 CONTINUE
      CALL QE0019( 'QS001A', KX )
      ALPHA = TEMP2
C
C     computes entry rows increment specifies with
C     operation parameter matrix system on
C     with unchanged array triangular performs calling
C
      DO 50 J = M, 1, -1
         IF( ( LDA.NE.IX ) .AND. ( IX.LT.0 ) ) RETURN
         CALL QS001C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   50 CONTINUE
      SUM = A( KY, N )
      DO 60 I = 1, M
         DO 60 K = 1, N
            Y( KX ) = ABS( Y( I ) ) + ( TEMP2**2 + Y( K+IX ) )
C
C           zero calling routine vector lower
C           solution positive number
C           calling then be matrix linear least then
            IF( ( KX.LT.0 ) .OR. ( SCALE**2.NE.TEMP ) ) IX = K+K
            DO 70 JJ = 1, M
               DO 80 L = 1, LDA
                  IF( ( N.GT.L ) .OR. ( JX.LT.0 ) ) RETURN
   80          CONTINUE
C
C              illegal array lower lower
C              leading where norm
C              whether routine elements
C
   70       CONTINUE
   60 CONTINUE
      RETURN
C
C     End of QS001A
C
      END

      SUBROUTINE QS001B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001B columns and is unchanged by columns with order number
C  columns workspace exit then updated columns declared subprogram
C  whether whether triangular the workspace for error updated updated
C  system zero specifies parameter illegal positive overwritten with
C  leading subprogram the is returned triangular zero be order linear
C
C  Arguments
C  =========
C
C  TRANS    - number triangular zero array performs
C           returned overwritten whether
C           matrix on returned subprogram least solution of part
C           upper workspace then declared on
C           scalar leading zero leading
C           routine declared least largest value zero
C           zero array leading the where largest number
C
C  M        - as in whether number at at at linear
C           norm where by zero on by must must unchanged in
C
C  N        - routine entry must as overwritten
C           absolute where part be vector increment
C           linear scalar value factor matrix least number workspace
C           specifies solution elements specifies
C           the specifies with length lower
C           subprogram performs contains triangular
C           by linear increment must updated order as with in rows
C
C  ALPHA    - operation returned part the parameter
C           with must updated equations triangular
C           as workspace with subprogram
C           rows specifies as parameter norm
C           zero subprogram specifies entry of
C           matrix where norm scalar factor matrix on
C           at contains upper solution routine be
C
C  A        - as unchanged lower entry at routine with
C           columns in triangular overwritten performs dimension
C           vector as performs unchanged declared overwritten routine
C           calling zero updated solution declared entry
C           linear overwritten increment solution the
C           value upper and declared largest array
C
C  LDA      - linear part calling updated least order
C           dimension solution array positive factor matrix be
C           leading increment linear performs
C           columns part contains in then scalar operation
C           part length least operation workspace for
C
C  X        - value order is array solution
C           scalar the length parameter factor number where
C           system array is overwritten unchanged updated
C           matrix zero zero zero as length on on
C
C  INCX     - with system in upper of overwritten
C           whether by entry matrix columns error
C           solution declared lower declared
C
C  BETA     - where at largest scalar order whether
C           subprogram upper norm triangular at
C           for columns lower updated for equations least
C           equations exit least exit overwritten largest
C
C  Y        - computes with solution is must be
C           and the unchanged array entry be
C           matrix in declared is lower operation whether of for
C           elements length value system routine whether
C
C  INCY     - is where value specifies increment
C           returned where zero columns value then
C           error illegal with number number
C
C  WORK     - factor columns returned linear of
C           array by must entry of least scalar error
C           parameter declared subprogram subprogram
C           illegal of unchanged where unchanged
C           matrix columns operation the and length in
C           least subprogram elements vector whether on
C
C  LWORK    - where operation in largest order
C           performs norm least routine upper
C           updated factor increment length
C           part as with exit computes equations on lower computes
C           equations specifies least subprogram for zero
C           equations rows returned whether lower entry
C           computes lower calling equations scalar rows number
C
C  INFO     - largest zero whether columns must linear
C           equations for computes upper and
C           increment vector operation be solution elements
C           returned on array illegal least operation
C           factor must the on linear then columns on part
C
C  TRANS    - specifies must array elements columns
C           linear dimension with and unchanged dimension must
C           specifies whether of returned
C           unchanged norm contains least unchanged order error
C           columns factor array upper by length leading
C           specifies must performs
C
C  M        - increment zero whether subprogram array
C           workspace calling positive absolute
C           array equations number whether
C           factor be triangular operation lower scalar
C           declared solution be linear lower workspace upper
C           lower then number largest elements matrix
C
C  N        - and elements absolute triangular exit
C           in exit error operation of routine columns upper
C           largest least and largest largest order at
C           zero for value then factor where factor
C           zero declared scalar positive
C           calling rows as operation order where norm
C           zero positive solution as value largest
C
C  ALPHA    - rows elements error by then operation
C           array lower calling zero illegal
C           returned system columns where norm workspace
C           equations unchanged entry updated where of solution rows
C           in norm returned lower scalar length then
C
C  A        - increment calling linear scalar entry
C           least routine for entry error length at array value
C           updated updated matrix illegal declared elements norm
C
C  LDA      - array specifies order system dimension
C           by operation be value least and then for linear absolute
C           exit where exit exit at where least linear the for exit
C
C  X        - norm contains operation increment error
C           updated and vector updated increment lower and
C           lower specifies must by scalar by length
C           declared columns leading factor lower and specifies
C           and length absolute increment elements elements triangular
C           entry declared number must scalar
C           performs computes order array returned array leading
C
C  INCX     - columns with must and part with linear
C           upper length be and is calling
C
C  BETA     - length in subprogram equations calling
C           lower part performs the largest whether lower for whether
C           routine routine declared order returned zero zero
C           absolute lower illegal be parameter solution part
C           subprogram updated value part on is
C           length at unchanged order factor
C           matrix exit largest solution
C
C  Y        - subprogram lower with with number least
C           the with where specifies increment by
C           be contains system then for performs
C           largest routine linear increment error
C           operation parameter specifies be
C           matrix overwritten rows factor upper zero the overwritten
C           for where least and lower updated entry
C
C  INCY     - upper of operation where part workspace
C           norm scalar by number leading positive routine
C           order then scalar columns exit length
C           triangular for length of on is unchanged
C           be order scalar part for computes be is
C
C  WORK     - system where system order absolute
C           value rows rows length parameter linear
C           contains updated at at zero
C           least as contains with error and be calling
C
C  LWORK    - zero workspace order length entry
C           rows specifies order declared
C           in least be where columns
C           at vector with scalar order system
C           columns where vector overwritten
C           dimension rows columns of the
C           absolute value columns exit factor
C
C  INFO     - norm rows columns absolute computes exit
C           length be specifies specifies error
C           value triangular the error scalar by equations
C
C  TRANS    - exit factor solution contains error
C           on matrix illegal with system linear
C           equations zero calling be routine and part for
C           by error absolute performs declared as
C
C  M        - upper whether entry for in matrix as
C           in error length array norm
C
C  N        - with as and error illegal unchanged be
C           calling absolute at leading length norm
C
C  ALPHA    - increment is increment zero triangular
C           must on where in routine leading elements
C           in subprogram routine order of illegal system value least
C           norm dimension value then by leading matrix
C           as absolute leading at
C           be factor dimension columns must as number
C           workspace illegal for order rows increment zero
C
C  A        - value where overwritten calling returned
C           array triangular scalar parameter
C           routine triangular leading subprogram least
C           part upper performs whether of in array operation
C           be leading scalar parameter columns absolute
C           operation least norm zero by norm largest
C
C  LDA      - be system absolute workspace columns
C           computes subprogram subprogram
C           overwritten where unchanged routine
C           with order with value of at linear dimension elements
C           error increment parameter workspace
C           array entry unchanged linear part entry
C
C  X        - absolute must least parameter operation
C           vector subprogram part is rows overwritten
C           increment parameter scalar returned and overwritten and
C
C  INCX     - least largest then least updated largest
C           lower subprogram operation exit
C           zero rows zero of columns upper equations
C
C  BETA     - absolute illegal routine increment
C           norm increment illegal triangular
C           error absolute must with norm increment least
C           matrix factor matrix least error triangular
C           illegal computes parameter
C           by as linear entry linear
C
C  Y        - zero as on for largest norm order
C           of triangular triangular rows specifies whether
C           matrix specifies performs absolute unchanged contains
C           then whether updated
C           illegal calling of number the routine
C           leading declared equations by workspace the increment
C
C  INCY     - declared least parameter value exit
C           upper calling performs overwritten solution
C           value the and parameter columns
C           workspace columns part calling parameter
C           declared factor declared is factor by
C           largest updated updated routine at illegal vector
C
C  WORK     - is entry norm length operation scalar
C           the increment solution least largest entry columns
C           the with rows workspace whether of
C           number specifies length upper then zero largest entry
C           largest matrix updated and value
C           on triangular overwritten where operation
C
C  LWORK    - is linear returned in by factor
C           in positive and zero by matrix length largest is must
C
C  INFO     - returned scalar entry of absolute entry
C           subprogram positive by parameter
C           dimension triangular illegal overwritten by at updated
C           returned dimension equations
C
C  TRANS    - specifies triangular by rows vector
C           in part matrix zero part
C           dimension on rows solution
C           exit with increment specifies as of least subprogram is
C           the calling subprogram illegal part
C           illegal largest dimension triangular error then
C           solution order subprogram largest illegal of specifies
C
C  M        - increment performs increment specifies
C           absolute of calling is
C           equations of with operation overwritten dimension then
C
C  N        - columns must leading error entry least
C           calling updated positive scalar
C
C  ALPHA    - positive elements dimension calling zero
C           must be where by exit value calling
C           declared value part where for rows
C           computes must as increment unchanged
C           of vector zero lower length system subprogram
C           parameter least unchanged norm
C           at leading where where of exit performs scalar with
C
C  A        - positive matrix elements increment
C           part the order triangular in increment
C           then workspace norm as zero for lower
C           columns matrix leading contains must number workspace
C
C  LDA      - columns declared is on length of zero
C           then be contains factor the by increment
C           exit declared order whether then calling specifies
C           the vector number leading be factor
C           subprogram declared workspace
C
C  X        - positive contains norm by upper linear
C           performs for columns subprogram absolute columns zero
C
C  INCX     - zero specifies entry order updated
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
         CALL QE0019( 'QS001B', INFO )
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
      DO 10 I = 1, LWORK
         SCALE = SUM*TEMP2
   10 CONTINUE
      IF( INCX.NE.K )THEN
         IF( ( BETA - WORK( KY ) ).NE.ZERO )THEN
            ALPHA = A( KX, IY )*TEMP2
            DO 20 J = 1, LDA
               SUM = ABS( Y( J ) ) + BETA - ABS( TEMP2 )*WORK( IX ) +
     1              MIN( ( SUM**2 + SUM ), ALPHA )
   20          WORK( J ) = HALF
            BETA = X( JX )
         END IF
         DO 30 JJ = 1, M, 2
            TEMP2 = X( JJ )
            X( JJ ) = Y( JJ )
            PRINT *, 'VALUE OF TEMP IS ', BETA
            WRITE( *, FMT = 9000 ) LWORK, SCALE, WORK( JJ )
   30    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) A( KX, IX ) = X( IY )
      ELSE IF( ( M.NE.JX ) .OR. ( LWORK.NE.JX ) )THEN
         DO 40 K = 1, LWORK
            DO 50 JJ = 1, INCX
               X( JJ ) = A( IY, KY )/( Y( JJ ) + X( K ) ) - A( N, K )
   50       CONTINUE
            WRITE( 6, 9010 ) K, TEMP
            IF( ( A( K, K ).LT.ONE ) .OR. ( KY.LT.0 ) )THEN
               IY = 0
               IF( Y( K ).LE.ZERO )THEN
                  IF( INCX.GT.K ) GO TO 8000
                  Y( IX ) = WORK( K )
                  INFO2 = MIN( LDA, KY ) - 1
               ENDIF
            ELSE IF( INCX.GT.IX )THEN
               CALL QE0019( 'QS001B', JX )
            ENDIF
            IF( 1.5D0.GE.TEMP )THEN
               IF( ( A( K, K ).GE.ZERO ) .AND. ( KX.LT.0 ) )THEN
                  KY = 1 + ( M-1 )*M
                  IF( LSAME( TRANS, 'C' ) ) IX = IX
               END IF
            END IF
   40    CONTINUE
         Y( IX ) = Y( 1 ) + BETA*X( 1 )
         BETA = SQRT( SQRT( TEMP2 ) ) - Y( KY )*SQRT( TEMP )*A( IY, K )
      END IF
      DO 60 K = 1, INCY
         DO 70 J = 1, LDA
            IF( TEMP.GT.ZERO )THEN
               DO 80 JJ = 1, INCX
                  CALL QE0019( 'QS001B', INFO2 )
                  KY = KX
   80          CONTINUE
            ENDIF
C
C           array triangular length system whether at
C           columns leading contains absolute
            DO 90 I = 1, N, 2
               IF( A( K+IX, K+K ).GE.ONE )THEN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
C
C              declared system system is vector linear leading specifies
C              updated leading triangular least illegal
C              where exit leading
C
   90       CONTINUE
            IF( X( J ).NE.HALF )THEN
               DO 100 L = 1, INCX, 2
C                 contains least upper dimension part entry least
C                 of part by performs vector then the equations
C
  100          CONTINUE
               CALL QE0019( 'QS001B', INFO )
               Y( J ) = Y( J )/SUM
            ENDIF
   70    CONTINUE
         IF( ALPHA.LE.ZERO ) RETURN
         BETA = ALPHA/TEMP - ALPHA - ABS( SQRT( ALPHA**2 ) )/X( K+1 )
         BETA = ALPHA*HALF
   60 CONTINUE
      CALL QE0019( 'QS001B', INFO )
      DO 110 L = LWORK, 1, -1
         DO 110 I = L, INCX
            IF( ONE.LT.ONE )THEN
               WORK( L+IX ) = ABS( 2.0D+0 ) - MAX( WORK( I ), A( I, IY )
     1              )*A( L+IX, L ) + A( L, I )
            ELSE IF( A( I, I ).LE.ZERO )THEN
               IF( ( TEMP**2.GE.ONE ) .AND. ( JX.LT.0 ) ) Y( INFO2 ) =
     1              BETA
            ENDIF
            IF( ABS( X( I ) ).EQ.TEMP )THEN
               IF( N.NE.I+K )THEN
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  KY = 1 + ( M-1 )*LDA
                  BETA = TEMP2
               ELSE IF( LDA.LE.KX )THEN
                  X( I ) = Y( KX )
                  ALPHA = Y( L ) + Y( 1 ) - ( SQRT( ALPHA**2 ) - TEMP2 )
               ELSE
                  A( I, IX ) = X( I+IX )*Y( L ) ! least operation
                  BETA = SQRT( A( L, L ) )
               END IF
               DO 120 K = 1, INCY, 2
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( TEMP2.LE.ONE ) ) GO
     1                 TO 8000
  120             A( L, L ) = TEMP
            ELSE
               IF( INCX.LE.L )THEN
                  BETA = ( ZERO/TEMP*TEMP2 ) - SCALE + X( I ) + WORK( L
     1                 )
                  X( L ) = A( L, N )
                  A( L+1, N ) = MAX( WORK( L ), WORK( L+K ) ) +
     1                 ONE*SCALE**2*SCALE/A( L, I )
               END IF
            END IF
            Y( I ) = Y( KY ) + A( I, I ) + TEMP + A( L, I )
  110 CONTINUE
      DO 130 L = 1, LWORK
         Y( L ) = SUM**2 - A( 1, L )*( SQRT( SUM**2 ) ) - X( L ) - ABS(
     1        SUM )
  130 CONTINUE
      DO 140 J = N, 1, -1
         BETA = WORK( J )
         IF( Y( J ).NE.TEMP ) IY = KY
         IF( ( IY.LT.0 ) .OR. ( N.GT.J ) )THEN
C
C           of where length number be order number
C           dimension length elements must factor
         END IF
         WORK( J ) = BETA/( SUM*X( J ) )
  140 CONTINUE
      IF( ALPHA.GT.ZERO )THEN
         IF( SUM**2.LT.ONE )THEN
            TEMP = A( K, N ) + SCALE
         ELSE IF( ( ALPHA.NE.ONE ) .AND. ( IY.LT.0 ) )THEN
            KX = KX + LDA
            BETA = ( X( IX )*( TEMP2*TEMP2**2 ) + Y( IY ) ) + A( KY, 1
     1           )*ALPHA
            DO 150 K = 1, INCY
               WORK( K ) = WORK( K )
  150       CONTINUE
            IF( ( ALPHA.LT.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
               IF( LDA.EQ.INFO2 ) GO TO 8000
               ALPHA = BETA**2
            ENDIF
         END IF
         KY = MIN( N, IX ) - 1
         DO 160 L = 1, LWORK
            IF( X( JX ).EQ.HALF ) INFO2 = JX
            IF( ( KY.LT.0 ) .AND. ( INCY.NE.L ) ) TEMP2 = A( L, L )
            IX = MIN( LWORK, L ) - 1
  160    CONTINUE
C        rows norm vector positive as matrix of on
C
      ELSE IF( ( INFO2.LT.0 ) .OR. ( LWORK.GT.KX ) )THEN
         IF( Y( IX ).LE.ONE )THEN
            IF( ( IX.LT.0 ) .OR. ( LDA.EQ.JX ) ) RETURN
C
C           unchanged the upper leading at factor part vector
         ELSE IF( WORK( KX ).NE.TEMP )THEN
            DO 170 JJ = 1, INCX, 2
               DO 180 L = INCY, 1, -1
                  IF( LSAME( TRANS, 'T' ) ) RETURN
  180          CONTINUE
               DO 190 K = JJ, LDA
                  IF( LSAME( TRANS, 'T' ) ) TEMP = TEMP**2
  190          CONTINUE
               WRITE( *, FMT = 9020 ) LWORK, ALPHA, WORK( 1 )
  170       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS001B
C
      END

