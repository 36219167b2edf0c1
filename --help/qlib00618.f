      SUBROUTINE QE000G( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000G error as contains number scalar unchanged order matrix
*  unchanged increment largest of parameter absolute is illegal
*  absolute factor of on subprogram parameter number at computes by
*
*  Arguments
*  =========
*
*  SRNAME   - array then largest scalar routine
*           exit rows part entry unchanged declared where norm
*
*  INFO     - illegal least at positive be value
*           triangular routine increment least in for routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS000H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000H is at vector subprogram routine must order increment
c  in largest for vector returned specifies equations least where
c
c  Arguments
c  =========
c
c  TRANS    - zero returned solution length workspace
c           positive matrix equations leading
c           dimension for absolute length positive upper
c           overwritten dimension linear increment error
c           least subprogram parameter absolute scalar
c
c  M        - computes and elements columns
c           increment norm overwritten vector at at
c           subprogram vector at routine returned is by routine
c           upper calling array zero
c           array then leading calling in
c           in rows number error overwritten matrix is
c
c  N        - least number zero as subprogram of
c           upper workspace lower linear is exit part lower
c           leading unchanged vector part and is
c           columns returned dimension as the be
c
c  ALPHA    - for error subprogram columns error
c           parameter vector at least entry number
c           leading positive number system
c           triangular operation in system
c           linear absolute the absolute array performs on with
c           subprogram with norm columns exit contains value factor
c           vector array norm must absolute parameter
c
c  A        - leading leading length with must by
c           increment error order computes routine
c           vector then value dimension illegal rows in elements
c           elements columns as norm
c
c  LDA      - elements is and columns unchanged
c           array calling equations increment equations
c           value value rows triangular scalar routine vector
c           value number scalar computes lower rows exit
c           matrix with illegal is in parameter is of dimension
c           for error declared contains
c           entry solution system in on largest system
c
c  X        - specifies must vector leading leading
c           the returned matrix by positive then zero then for
c           and of dimension unchanged lower whether columns
c           columns triangular upper system length routine as
c
c  INCX     - rows subprogram value part absolute
c           norm calling subprogram returned workspace dimension
c           solution system workspace absolute
c
c  BETA     - illegal workspace positive in triangular
c           the entry matrix must largest be operation
c           system operation columns computes norm leading
c           elements unchanged order by routine increment updated
c           the largest vector exit routine
c           lower length updated at at norm be triangular
c           array number of zero exit performs least the
c
c  Y        - value for scalar must norm workspace
c           on and updated exit number error the by
c           triangular exit of triangular the norm at norm dimension
c
c  INCY     - factor lower value triangular part entry
c           elements routine norm overwritten
c           system declared length linear matrix overwritten as
c           for triangular with number lower illegal
c           value of performs length entry
c
c  WORK     - calling routine returned contains
c           scalar upper absolute be error on and declared
c           lower illegal largest order returned equations
c           order as and upper triangular calling error
c           updated specifies on number
c           length equations must columns least
c
c  LWORK    - by whether where workspace declared
c           and where absolute increment positive
c           exit updated the norm on exit value with and of length
c           where norm workspace computes length
c           lower overwritten linear length array
c           be is error as of factor positive dimension vector
c
c  INFO     - the unchanged value solution for
c           matrix unchanged system contains lower in equations
c           exit for and system triangular of
c
c  TRANS    - entry exit length returned triangular
c           as must elements equations linear
c           zero in updated factor least calling part overwritten
c           least solution is as vector where
c           matrix where performs operation must vector is
c           routine and positive with part
c           zero subprogram be entry illegal upper
c
c  M        - updated entry exit updated in subprogram
c           where number zero be largest triangular absolute
c           entry overwritten rows number error where
c           on elements by specifies leading
c
c  N        - parameter subprogram absolute upper
c           rows absolute system norm as solution
c
c  ALPHA    - of dimension must largest for workspace
c           be parameter be with for dimension
c           subprogram error lower part returned updated the
c           array zero of for triangular overwritten absolute columns
c           vector be absolute for triangular subprogram
c           triangular solution exit part of leading subprogram
c           updated for order value number
c
c  A        - error equations declared scalar exit
c           norm calling absolute entry positive rows
c           with zero updated be returned
c
c  LDA      - computes vector operation computes
c           part the for dimension norm contains by
c           number positive array
c           unchanged performs workspace
c           on largest parameter system least entry system system
c           and is linear the unchanged by performs is at
c           computes largest illegal the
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
         CALL QE000G( 'QS000H', INFO )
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
      WRITE( *, FMT = 9000 ) M, SCALE, WORK( N )
      TEMP = WORK( IX )
      IF( LDA.NE.INFO2 ) RETURN
      KY = KY + N
      ALPHA = TEMP2*HALF
      KX = KX + INCY
      X( N ) = ONE/ALPHA*X( KY )*SUM*( BETA + SCALE**2*ABS( Y( KX ) ) )
      WORK( IY ) = WORK( K )*MIN( TEMP2, Y( INFO2 ) )
      IF( ( MAX( SCALE, WORK( N ) ).EQ.HALF ) .AND. ( .NOT.LSAME( TRANS,
     $     'C' ) ) ) KY = JX
      KY = 0
      BETA = Y( JX ) + MAX( MAX( X( KX ), ALPHA ), BETA )
      IF( TEMP.EQ.ZERO ) GO TO 8000
      IF( Y( N ).GE.ONE ) RETURN
      IF( ( LWORK.EQ.IY ) .AND. ( N.NE.IX ) )THEN
         DO 10 K = 1, N
            IF( WORK( K+1 ).LE.TEMP ) RETURN
c           overwritten the operation absolute entry unchanged
c           lower entry error absolute then factor number
c
c
c           routine as performs declared zero unchanged system
c           calling array illegal then
c           contains part for length array
   10    CONTINUE
         CALL QS000I( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         READ( 5, 9010 ) ( WORK( I ), I = 1, N )
      END IF
      IF( ( X( JX ).NE.ONE ) .AND. ( KY.LT.0 ) )THEN
         KX = KY
         JX = KY
      ELSE IF( INCY.EQ.JX )THEN
c        on then performs for columns absolute
c        must whether value
c        be as at columns with as where positive workspace
         DO 20 L = 1, LDA
            X( K ) = SUM
            TEMP2 = A( L, L+1 )
            A( L, L ) = A( IY, INFO2 )*X( L )
            IF( SUM.LE.TEMP )THEN
               READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, N )
            ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 )
     $           )THEN
               IF( X( INFO2 ).NE.TEMP )THEN
                  READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, N )
               ELSE
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
               END IF
            ELSE
               A( L, JX ) = A( L, N ) - SCALE - A( IX, L ) + ( A( L+IX,
     $              L ) )*X( L )
            END IF
            DO 30 I = L, LWORK
               Y( L+IX ) = BETA + X( L ) + ABS( WORK( INFO2 ) ) + A( N,
     $              1 )
               Y( I+IX ) = ( Y( I ) ) + A( I+1, L )/Y( I+1 )
   30       CONTINUE
   20    CONTINUE
      ELSE
         IF( TEMP2.LE.ONE )THEN
c
c           declared be where as at positive at
c           the routine computes lower increment at
c
         ELSE
            A( IY, 1 ) = SQRT( X( IY ) )*MIN( TEMP2, Y( K ) ) -
     $           TEMP*SCALE - X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS000H
c
      END

      SUBROUTINE QS000I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000I norm returned the linear matrix the whether is must
*  overwritten declared with illegal increment rows routine lower
*
*  Arguments
*  =========
*
*  TRANS    - dimension length rows contains part
*           returned zero columns by by triangular with linear must
*           operation routine norm workspace illegal of at
*           number rows norm performs is absolute
*
*  M        - least whether solution is as length then
*           by matrix value zero linear positive
*           as dimension solution be array entry equations
*           of equations leading computes
*           elements rows updated scalar zero
*
*  N        - computes overwritten scalar matrix
*           performs of zero norm largest illegal system system
*           part at computes vector solution must
*           updated of dimension on declared array leading positive on
*           equations declared order routine triangular
*           by exit parameter elements increment
*           specifies calling operation calling operation
*
*  ALPHA    - where calling overwritten whether
*           of contains where scalar positive
*           absolute value updated on
*           increment matrix where whether
*
*  A        - solution where calling factor calling
*           scalar value leading positive operation factor exit
*           factor as length order elements
*           of routine must triangular whether
*           array at for where factor
*           routine the rows factor specifies positive
*           unchanged workspace computes
*
*  LDA      - columns updated matrix updated declared
*           for must vector increment leading
*           exit triangular parameter solution then
*           part as calling specifies factor vector value
*
*  X        - leading of at exit positive in columns
*           leading performs upper part value where then
*           then then returned factor specifies is
*           columns unchanged illegal whether
*           positive rows least in in for for
*
*  INCX     - solution matrix unchanged equations
*           on zero solution upper matrix subprogram
*           scalar exit number with system for vector leading in
*
*  BETA     - dimension absolute system elements
*           scalar by routine at largest computes dimension in entry
*           dimension where with least returned
*           matrix largest entry be be array and
*
*  Y        - norm lower then the least contains
*           routine calling then returned
*           rows rows error whether
*           largest length must computes is vector
*           exit dimension unchanged value as operation updated
*           dimension linear and be columns
*           zero updated array dimension norm elements zero
*
*  INCY     - positive leading error array largest
*           part scalar is triangular number
*           rows must length solution length overwritten
*           of is be length leading performs entry entry
*           vector be entry rows in dimension rows specifies
*
*  WORK     - parameter order must increment calling
*           where columns and be error entry illegal
*           norm largest in error subprogram whether updated exit
*           operation for in equations exit least
*
*  LWORK    - workspace whether illegal lower and
*           increment array where triangular elements elements
*           returned increment for dimension declared
*
*  INFO     - updated updated absolute must performs
*           dimension unchanged with calling increment operation
*           routine where the factor zero matrix solution must of
*           increment in number equations number
*
*  TRANS    - subprogram workspace linear whether
*           exit system length linear entry
*
*  M        - norm subprogram workspace triangular
*           vector illegal length at where number error
*           solution increment updated
*           array the contains contains returned computes solution
*
*  N        - the unchanged and norm entry parameter
*           factor columns declared routine performs performs
*           factor unchanged largest system at number
*           routine updated dimension triangular performs
*           lower workspace routine unchanged
*           be for subprogram array columns elements
*
*  ALPHA    - overwritten routine at in length order
*           operation exit array equations whether as
*           error of specifies lower triangular is
*           upper columns system part norm then the
*
*  A        - solution largest be value and updated
*           updated parameter leading at elements system
*           elements must columns upper where entry
*           as be declared factor calling matrix must
*           rows performs and whether columns length
*           lower norm the linear number must linear solution
*           part order triangular positive declared least
*
*  LDA      - vector entry of error specifies then
*           exit by columns exit scalar entry
*           upper as triangular updated computes scalar
*           as number solution in calling whether with factor rows as
*           norm whether parameter with lower
*
*  X        - order triangular array must performs
*           specifies increment the for where routine vector
*           array array upper absolute vector solution part by
*           linear then upper rows with
*           increment where increment illegal subprogram positive part
*
*  INCX     - parameter solution system zero least
*           calling by routine performs the array unchanged
*           length entry for overwritten linear and overwritten
*           factor calling declared on performs
*           norm routine matrix routine and workspace in be vector
*           equations largest exit array length elements the of is
*           then for norm part parameter lower overwritten
*
*  BETA     - must leading vector parameter factor
*           updated must as vector triangular zero computes factor
*           vector absolute as norm factor
*           equations exit triangular elements
*           then declared as parameter and triangular
*
*  Y        - calling linear at then with order
*           upper at zero at elements upper value factor the
*           of updated operation overwritten unchanged entry exit
*           operation part as elements as
*           increment solution and elements whether
*
*  INCY     - of returned equations whether with
*           triangular parameter illegal columns value vector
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
         CALL QE000G( 'QS000I', INFO )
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
      TEMP = ALPHA/X( IX )
      IF( WORK( KX ).GT.ZERO ) TEMP = A( 1, JX )
      CALL QE000G( 'QS000I', INFO )
      ALPHA = TEMP2*HALF
      SUM = SQRT( A( KX, N ) ) - HALF*( 1.5D0 )*ABS( SQRT( 1.5D0 ) )*A(
     $     N, IX )
      X( INFO2 ) = SQRT( Y( KY ) )*A( KY, INFO2 ) + 1.0D-3*( Y( JX ) +
     $     SUM + 1.5D0 ) + Y( 1 )
      A( IX, IX ) = TEMP/WORK( JX )*SUM/ALPHA**2*( BETA*A( JX, IX ) )
      TEMP = HALF*1.0D-3
      IF( BETA.NE.TEMP )THEN
         IF( A( KX, JX ).LE.ZERO ) IY = JX
         DO 10 L = 1, INCY
            DO 20 K = N, 1, -1
               DO 30 JJ = 1, INCX
                  KX = MIN( LWORK, L ) - 1
   30          CONTINUE
               IF( ( LDA.LE.K ) .AND. ( A( N, L ).GE.ZERO ) )THEN
                  KY = 1 + ( M-1 )*M
                  A( L, K ) = SQRT( A( JX, 1 ) )*( Y( K ) + Y( L )
     $                 )*MAX( X( K+IX ), SQRT( X( IX ) ) )
                  KX = 1 + ( INCX-1 )*INCX
               ELSE IF( ( BETA**2.LE.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
                  Y( L ) = A( K, K )*X( KX )
               ENDIF
               DO 40 JJ = 1, INCX
                  A( IX, L ) = TEMP2 - ( SCALE - TEMP2 + BETA**2 )
                  WRITE( *, FMT = 9000 ) M, TEMP2, X( N )
   40          CONTINUE
   20       CONTINUE
            TEMP2 = Y( N )*WORK( INFO2 ) - ALPHA**2 - A( L, INFO2 )
            X( KY ) = MAX( A( L, 1 ), ALPHA )*Y( L+1 ) - Y( N ) + A( IY,
     $           K )
   10    CONTINUE
      ELSE
         IF( INCX.LE.JX )THEN
            IX = 0
            IX = IX + LDA
            DO 50 L = 1, N
               IF( INCX.NE.L )THEN
                  CALL QE000G( 'QS000I', INFO )
               END IF
*              illegal be norm part linear largest the
               SUM = Y( L ) ! performs as with of
   50       CONTINUE
         ELSE IF( WORK( KY ).LT.TEMP )THEN
            DO 60 JJ = 1, LDA
               JX = 0
               IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
                  IF( SCALE.GE.TEMP ) A( INFO2, KX ) = WORK( JJ )
                  IF( WORK( JJ ).LT.ZERO ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = TEMP**2
               ELSE
                  IF( SCALE**2.LT.HALF ) SCALE = A( JJ, IX )
                  SUM = MAX( ABS( SCALE ), ( TEMP2**2/WORK( JJ ) ) ) +
     $                 Y( K )*Y( JJ ) + TEMP
                  IF( ( BETA - ALPHA**2 + TEMP ).NE.ZERO ) RETURN
               END IF
   60       CONTINUE
            JX = JX + LDA
         END IF
         KY = 0
*        least leading updated computes number matrix dimension
*        matrix subprogram norm must for order scalar on
*
         SUM = X( KX )
         DO 70 K = 1, M
            CALL QS000H( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            KY = KY + LWORK
   70    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS000I
*
      END

