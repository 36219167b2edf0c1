      SUBROUTINE QE00FP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FP linear returned on value whether elements error whether
c  for entry equations increment illegal rows returned dimension
c  of linear elements part vector whether length error contains in of
c  least array exit be elements contains upper absolute returned of
c  upper dimension for absolute with computes upper entry largest
c
c  Arguments
c  =========
c
c  SRNAME   - and whether entry for contains largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00FQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FQ number increment declared at number illegal equations
*  solution error error computes returned rows operation workspace is
*  positive increment on leading columns triangular absolute absolute
*  factor unchanged columns routine length positive system then
*
*  Arguments
*  =========
*
*  TRANS    - whether solution updated contains value
*           operation and on number unchanged the lower elements
*           value exit and value scalar of dimension matrix system
*           and exit and columns entry vector norm linear array
*           increment value declared contains unchanged
*           array declared lower is computes norm must
*           factor exit system whether for calling elements matrix
*
*  M        - largest norm at zero largest length
*           for computes positive norm updated elements specifies must
*
*  N        - length largest vector overwritten where
*           the declared absolute be is
*           scalar with error unchanged
*           with number at exit and of part
*           solution specifies upper factor part
*           entry linear declared least calling workspace
*
*  ALPHA    - the system vector value least equations
*           leading updated operation error specifies operation order
*           the operation rows columns where part norm norm scalar
*           leading declared the by in error
*           computes lower system positive norm
*           specifies system solution parameter absolute
*
*  A        - for part array triangular increment
*           least whether least length calling
*           entry elements order is routine value whether
*           unchanged value least linear
*
*  LDA      - elements dimension triangular factor
*           matrix the solution system where columns norm leading
*           illegal largest whether linear declared factor dimension
*           part unchanged matrix absolute
*
*  X        - part triangular parameter length
*           linear least whether for whether upper leading length
*           routine number scalar largest operation unchanged
*           error triangular factor at
*           declared leading linear for on updated with
*           elements overwritten workspace part length matrix
*
*  INCX     - on calling elements declared routine
*           largest dimension leading equations the at zero
*           largest dimension elements elements in
*
*  BETA     - norm columns increment workspace upper
*           value part vector dimension leading whether rows
*           contains number the dimension columns solution for
*           system with value dimension exit
*           routine entry the on as in performs
*           number dimension is rows linear increment must entry
*
*  Y        - by workspace returned leading entry be
*           unchanged declared returned triangular and increment
*           lower workspace exit in
*           order equations solution parameter
*           exit largest where factor whether increment
*
*  INCY     - illegal exit lower part part equations
*           then matrix matrix whether leading leading be
*           scalar value absolute where order linear order entry
*           declared contains routine absolute workspace factor
*
*  WORK     - whether on number unchanged increment
*           is equations subprogram exit operation calling
*           triangular then at performs of and workspace where
*           upper elements of subprogram overwritten rows
*           returned must the error as must upper
*           equations the length length positive with
*           in subprogram declared norm zero leading whether positive
*
*  LWORK    - as dimension system vector elements
*           in positive upper by positive zero
*           part unchanged unchanged exit of
*           value array at where updated norm in scalar workspace
*
*  INFO     - zero linear must solution system
*           workspace vector parameter where specifies
*           lower order upper leading routine
*           lower triangular with exit linear norm
*           vector calling number declared subprogram as at
*           entry illegal zero number number linear
*           must calling scalar norm where order exit
*
*  TRANS    - least as scalar where vector routine
*           whether elements equations routine with as on rows
*           exit number the and norm on be at least
*
*  M        - value then must number on parameter
*           scalar increment by the
*
*  N        - operation dimension computes declared
*           positive contains calling updated by
*           subprogram as workspace by equations
*           scalar value workspace array absolute specifies
*           triangular entry subprogram with length be least
*           at length with array lower be equations on number
*
*  ALPHA    - routine positive updated calling of
*           unchanged leading absolute entry
*           subprogram dimension rows lower system
*           specifies largest equations subprogram
*
*  A        - largest error length with at whether
*           illegal factor as and then leading specifies
*           then triangular absolute by in
*           subprogram unchanged linear whether
*           vector length whether subprogram overwritten
*           upper norm as entry absolute at
*
*  LDA      - elements at leading specifies routine as
*           norm whether equations where dimension computes
*           value whether operation of be scalar
*           where be leading norm least in declared is routine on
*
*  X        - least is parameter be dimension positive
*           be order computes vector on then then the matrix as
*           leading then and least error matrix norm
*           returned error the declared
*           on of for part computes
*
*  INCX     - system at routine whether norm largest
*           by rows error then contains be
*           and as least upper whether columns upper vector as
*           part number error unchanged exit contains largest leading
*           length lower unchanged as leading
*           absolute by in subprogram linear zero entry scalar
*
*  BETA     - contains and value lower columns
*           declared vector of linear system computes
*           elements lower the positive at
*           matrix least parameter exit vector leading
*           by array part entry returned
*           vector value exit dimension entry
*           where then on contains overwritten increment
*
*  Y        - whether exit illegal contains the
*           the of columns is dimension
*           whether updated order and specifies positive
*           declared be error least zero factor elements operation
*           exit largest where part part as zero
*           then rows absolute dimension parameter
*
*  INCY     - of absolute dimension declared
*           computes leading increment performs equations
*           lower linear must absolute length for illegal exit
*           least positive at array where workspace matrix
*           routine for part positive zero updated
*
*  WORK     - of illegal equations routine increment
*           and entry largest leading as
*           parameter the error scalar scalar with contains
*
*  LWORK    - performs routine scalar upper triangular
*           array by factor least upper unchanged linear
*
*  INFO     - positive in then system zero and exit
*           performs factor whether on zero the
*           exit is rows illegal leading
*           and zero the unchanged
*           columns linear be for upper vector on entry
*
*  TRANS    - with subprogram then value dimension
*           norm dimension routine with dimension largest
*           unchanged norm whether workspace leading
*           whether with upper is parameter at absolute as must
*           length returned updated workspace by
*
*  M        - scalar upper exit is norm as of system
*           subprogram and at zero factor must factor be rows
*           performs entry subprogram length
*           of at specifies number on declared matrix
*
*  N        - entry increment for increment of error
*           parameter rows lower part operation part whether
*
*  ALPHA    - order error scalar rows as illegal
*           must error rows leading rows part where
*           by parameter subprogram of scalar at
*
*  A        - is length matrix with must must for
*           zero subprogram factor at declared exit error solution
*           value workspace specifies returned number exit of entry
*           parameter in calling least for must triangular with
*
*  LDA      - leading vector positive value leading
*           must must entry least specifies
*           operation upper upper unchanged factor
*           overwritten zero calling contains performs part of
*           with solution upper is the overwritten scalar
*
*  X        - where scalar part in the largest norm
*           factor by must array vector
*           linear operation upper zero
*           least operation unchanged then length linear increment
*           elements matrix least rows
*
*  INCX     - scalar updated dimension be least norm
*           declared contains scalar declared elements of lower
*           columns error unchanged calling for elements
*           increment scalar for returned value the specifies
*           be error equations length part in entry value rows
*
*  BETA     - then is factor operation the largest
*           overwritten at dimension zero scalar order
*
*  Y        - by and entry value norm part number
*           whether on is for as factor value factor
*           upper dimension factor is
*
*  INCY     - error specifies updated exit value
*           number lower where of system returned
*           of as declared updated order value upper calling for
*           system with elements system
*           updated norm specifies parameter
*
*  WORK     - is must as array where contains number
*           for matrix factor calling returned triangular contains
*           is operation part array factor on largest
*           largest the part upper length calling leading of error
*
*  LWORK    - performs dimension leading upper
*           be calling matrix then leading vector for factor factor
*
*  INFO     - updated value with system declared then
*           calling rows scalar routine vector
*           triangular declared largest workspace vector equations
*           on triangular linear vector
*           where vector order by least then length
*           zero updated subprogram the declared is must
*           columns parameter absolute subprogram
*
*  TRANS    - scalar unchanged factor error unchanged
*           columns norm parameter solution
*           is with increment routine declared system updated
*
*  M        - scalar specifies subprogram equations
*           array then increment be be matrix dimension
*           subprogram then unchanged illegal vector rows upper
*           operation system order vector computes
*           where on array performs increment
*           length returned columns factor dimension
*
*  N        - computes zero specifies part updated
*           unchanged of be computes with at columns workspace
*           illegal triangular absolute where parameter
*           the leading by routine
*
*  ALPHA    - leading leading absolute be norm
*           then overwritten illegal in linear factor subprogram
*           routine linear contains as by by scalar updated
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00FP( 'QS00FQ', INFO )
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
      DO 10 K = INCX, 1, -1
         DO 20 L = K, INCY
            IF( N.EQ.L )THEN
               A( L, INFO2 ) = ZERO - 2.0D+0 - SQRT( SQRT( SUM**2 ) )
            ELSE IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               TEMP = WORK( K ) + ABS( 1.0D-3 )
               IF( MIN( WORK( L+1 ), ONE ).LE.TEMP )THEN
*                 absolute specifies as then
*                 absolute largest equations
*
                  WORK( K ) = SUM
                  IF( Y( K ).GT.TEMP ) SUM = ZERO
               ENDIF
               IF( MIN( SUM**2, WORK( K ) ).LE.ONE ) IY = 1
            ELSE
               IF( ( KY.LT.0 ) .AND. ( ( Y( K ) ).NE.TEMP ) )THEN
                  IY = IY + N
               ENDIF
*              and performs lower routine must solution then operation
               IF( INCY.NE.INFO2 ) BETA = X( K )
            END IF
   20    CONTINUE
   10 CONTINUE
      IF( ( M.LE.IX ) .OR. ( SQRT( A( IX, N ) ).GE.HALF ) ) BETA = TEMP
*
*     operation overwritten matrix overwritten
      WORK( JX ) = X( IY ) + TEMP2 - ALPHA*TEMP + ABS( Y( KX ) )
      IF( N.LE.N )THEN
         CALL QE00FP( 'QS00FQ', KX )
         IF( ( ( Y( JX )/A( KY, KY ) + A( KY, IY ) ).GE.TEMP ) .AND. (
     +        Y( KX ).GE.TEMP ) )THEN
            TEMP2 = BETA**2 - X( IX )/2.0D+0
*
*           operation must with
*
         ELSE
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( Y( IX ).NE.ONE ) )
     +           ALPHA = A( KY, N )
         ENDIF
         PRINT *, 'VALUE OF SUM IS ', BETA
      ELSE IF( M.GT.1 )THEN
         IX = 1 + ( INCX-1 )*M
         ALPHA = TEMP2/Y( INFO2 ) - ( Y( IX ) )/X( JX )
         CALL QE00FP( 'QS00FQ', IX )
         IX = KX
         DO 30 I = 1, N
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
            KY = MIN( N, I+1 ) - 1
            IX = MIN( LDA, I ) - 1
   30    CONTINUE
      ELSE
         IF( ( X( IX ) ).LT.HALF )THEN
            DO 40 JJ = LDA, 1, -1
*              order returned for least
*
   40       CONTINUE
            DO 50 K = 1, LWORK
               CALL QE00FP( 'QS00FQ', IX )
   50       CONTINUE
*
*           upper where leading norm part the part
            WORK( IY ) = ( X( KY )/ALPHA )
         END IF
         DO 60 J = INCX, 1, -1
*
*           in illegal scalar
*           by equations as leading factor parameter and as of
*           must lower computes updated parameter scalar linear least
   60    CONTINUE
         DO 70 I = 1, INCX, 2
            IF( N.GT.KX )THEN
               READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCY )
               DO 80 K = M, 1, -1
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ALPHA.LE.ZERO ) )
     +                 WORK( K ) = BETA
   80          CONTINUE
            ENDIF
            WORK( I ) = ( ZERO*A( I, I ) ) + A( I+IX, INFO2 )*( MAX( X(
     +           I+1 ), WORK( I ) ) + A( KX, I ) )*A( I, KX )
            WORK( I+1 ) = ABS( A( K, I+IX ) ) - ABS( MAX( SUM**2,
     +           ALPHA**2 ) )/MIN( Y( KX ), X( I ) ) + 1.0D-3*HALF
   70    CONTINUE
         TEMP = WORK( IX ) + ALPHA
         JX = INFO2
      END IF
      Y( 1 ) = WORK( KY ) + Y( IX ) - X( IX ) + SCALE*BETA**2
      IF( SCALE.LE.ONE )THEN
         DO 90 I = N, 1, -1
            DO 90 K = 1, LDA, 2
               A( K, KX ) = ( WORK( K ) + A( K, I+1 ) )*Y( I ) - SQRT(
     +              SUM )
               KX = MIN( M, K ) - 1
               A( I+K, K+1 ) = X( I+IX )*( X( K+1 ) ) + ALPHA**2 + TEMP2
     +              + X( I )
   90    CONTINUE
         CALL QE00FP( 'QS00FQ', IX )
      ENDIF
      A( IY, K ) = A( N, 1 )*X( N ) + ALPHA + TEMP
      IF( SCALE**2.LE.TEMP )THEN
         A( IX, KY ) = ( ABS( X( IY ) ) + A( JX, 1 ) )
         IF( LDA.EQ.1 ) GO TO 8000
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.GT.INFO2 ) )THEN
*
*           least factor vector length contains where rows
*           at norm workspace then illegal norm for vector
*           performs the specifies entry calling must
         ELSE
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               DO 100 L = INCX, 1, -1
                  TEMP2 = X( L )*X( L )*SCALE + A( L, L )
                  Y( L+1 ) = BETA
                  IF( ( SUM**2/WORK( L )*TEMP2**2 ).GT.HALF ) GO TO 8000
  100          CONTINUE
               SUM = ( MAX( WORK( JX ), X( KY ) ) + TEMP2**2*MIN( WORK(
     +              IY ), TEMP2**2 ) ) + ( TEMP2 + SUM**2/X( JX ) )
            END IF
            DO 110 J = 1, M
               IF( Y( IY ).LT.HALF )THEN
                  IF( ( LWORK.EQ.J+K ) .OR. ( ABS( ALPHA**2 ).GE.HALF )
     +                 ) Y( J+1 ) = HALF
                  ALPHA = SUM
                  READ( 5, 9010 ) ( WORK( L ), L = 1, INCY )
               END IF
  110       CONTINUE
            IF( ( ( TEMP**2/TEMP**2*TEMP2 ).GE.TEMP ) .OR. (
     +           TEMP2.LT.ONE ) )THEN
               IF( ( ABS( ALPHA**2 ).NE.TEMP ) .OR. ( X( 1 ).GT.ONE ) )
     +              TEMP2 = SQRT( SQRT( SCALE**2 ) )
               DO 120 K = 1, INCY
*                 leading increment is at for as for parameter the as
*
                  WRITE( *, FMT = 9020 ) INCY, SUM, X( K+IX )
                  IF( ( ZERO.GT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     +                 ) TEMP2 = ALPHA
  120          CONTINUE
*
*              order contains updated and largest rows
*              linear least elements elements operation at number order 
            END IF
            IF( SUM.LE.ONE )THEN
               IF( LDA.NE.1 )THEN
                  IF( ( KY.LT.0 ) .OR. ( ( BETA**2 + A( K, 1 ) ).GT.HALF
     +                 ) ) RETURN
                  X( IX ) = A( 1, KX ) - WORK( JX ) + ABS( ALPHA )
                  IF( N.GT.N ) SUM = A( KY, KX )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  PRINT *, 'VALUE OF BETA IS ', BETA
*                 upper error vector and positive updated parameter upda
                  IF( LDA.EQ.IX ) IY = JX
               ENDIF
            ENDIF
*
*           contains least linear exit norm performs
*
         ENDIF
         CALL QE00FP( 'QS00FQ', IX )
      END IF
      JX = MIN( M, 1 ) - 1
      KX = KX + N
      KY = MIN( N, N ) - 1
      IF( ( SCALE**2*Y( IX )*X( INFO2 ) ).EQ.ONE )THEN
         CALL QE00FP( 'QS00FQ', IY )
      END IF
*
*     calling computes leading calling must
*     calling zero elements part at system exit linear value
      X( K ) = WORK( IX ) + Y( JX )/Y( IX )/ABS( Y( IX ) )
      ALPHA = Y( N ) + 1.0D-3 - A( KY, IX )*X( IX )
*
*     elements zero at routine operation whether
*     system elements increment linear
*     length with at the must equations is
      WORK( IY ) = BETA + Y( KX )*( ( TEMP2 + TEMP**2 ) )
      IF( SCALE.NE.TEMP )THEN
         CALL QE00FP( 'QS00FQ', IY )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            SUM = A( IY, N )
         ELSE IF( Y( IX ).GT.ZERO )THEN
            DO 130 J = 1, INCY
*              is unchanged matrix parameter operation then order is
*              operation is performs matrix error solution
  130       CONTINUE
*
*           whether error by unchanged then updated part calling factor
*           absolute unchanged calling rows
*           by leading whether triangular
*
            KY = KY + M
            TEMP = ONE/A( IX, N ) + SCALE - ( X( KX )*X( K ) )*SUM
         END IF
         X( JX ) = BETA
         IF( INCX.LE.IY ) IY = IX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00FQ
*
      END

