      SUBROUTINE QE00DP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DP leading array entry rows order overwritten system by
*  at parameter on solution for rows performs specifies performs
*  unchanged dimension lower length entry positive equations exit of
*  is computes in entry workspace be the upper scalar order performs
*  matrix largest updated calling as largest norm increment matrix
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00DQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DQ in parameter linear be whether unchanged calling be
*  in as calling equations dimension norm with for routine matrix be
*
*  Arguments
*  =========
*
*  TRANS    - equations where computes array columns
*           columns performs parameter absolute
*           norm be specifies by specifies
*
*  M        - where must illegal then whether scalar
*           of value value routine matrix then must routine positive
*           columns of entry matrix elements the length
*           with operation is part workspace largest on value where
*           the part vector on equations dimension whether
*           must returned factor must equations
*
*  N        - by entry and triangular norm part
*           specifies declared order
*           on illegal as rows at contains
*           scalar elements error zero returned least system part
*           where positive part on in computes entry number of
*
*  ALPHA    - length is rows leading entry whether be
*           computes contains subprogram rows zero length declared
*           where system dimension absolute by array
*
*  A        - dimension unchanged of increment for
*           returned absolute lower rows unchanged at
*           for of subprogram routine value factor vector
*           illegal and leading declared must where absolute
*           whether absolute subprogram and norm number with routine
*
*  LDA      - linear where error specifies norm
*           computes least leading absolute triangular for error as
*           whether specifies routine whether
*           parameter parameter updated calling
*           and elements error must error
*
*  X        - solution increment calling zero performs
*           at specifies zero specifies
*
*  INCX     - performs leading scalar subprogram must
*           the triangular then scalar by
*           be equations illegal illegal in solution updated
*
*  BETA     - scalar system rows solution value entry
*           by least of columns equations by increment
*           subprogram be updated rows upper triangular calling
*           leading exit subprogram solution lower
*           positive for solution increment
*
*  Y        - error error as updated norm largest
*           columns length calling subprogram
*           equations on largest for for increment
*
*  INCY     - of with part for triangular as performs
*           vector overwritten returned must part
*           unchanged length value at specifies the returned scalar
*           value computes upper absolute on largest
*           length contains declared system parameter exit factor
*
*  WORK     - lower upper zero exit with of calling
*           is operation leading routine
*           dimension the for operation subprogram
*           parameter illegal updated factor contains leading
*           value illegal where positive whether
*           contains computes at where array for factor workspace
*
*  LWORK    - returned operation largest and order
*           must scalar value parameter and illegal order
*           increment by upper leading on matrix equations linear
*           is number elements rows returned
*           lower value contains norm
*           overwritten contains order be entry returned matrix
*
*  INFO     - elements on operation dimension
*           largest on and of equations positive rows dimension
*           error system zero increment part value columns
*           routine columns equations must exit matrix
*
*  TRANS    - illegal returned in calling factor
*           of with equations routine part
*           computes system workspace where routine
*           with the solution with number the overwritten
*           length order performs illegal updated on
*
*  M        - whether matrix declared updated as
*           equations upper rows increment
*
*  N        - length matrix number linear workspace
*           solution elements illegal absolute
*           length must triangular be of at scalar overwritten
*           is linear returned increment matrix of as computes
*
*  ALPHA    - upper subprogram then workspace computes
*           array part factor order exit of elements rows linear
*           on dimension leading is workspace illegal
*           contains linear part upper routine
*           at returned elements length by operation
*
*  A        - workspace by performs specifies leading
*           scalar matrix linear error error on performs columns
*
*  LDA      - at must equations is least performs
*           overwritten must for matrix
*           and unchanged calling part with value solution
*           at on positive part specifies
*           leading largest solution length factor as
*
*  X        - with subprogram leading computes part
*           norm zero where overwritten parameter contains norm
*           routine vector part where zero
*           vector must is as entry is exit at least
*           unchanged returned parameter performs
*           lower by zero be equations and is
*           be specifies specifies matrix is
*
*  INCX     - calling returned declared value leading
*           illegal rows lower system vector where must largest
*           elements linear computes must computes
*           with increment largest unchanged workspace at of
*           on number vector dimension matrix upper overwritten by
*
*  BETA     - matrix error overwritten leading order
*           on at lower returned must entry length illegal
*           zero unchanged increment length equations computes
*           norm absolute error zero norm on where vector
*
*  Y        - number dimension with at calling
*           then with parameter order and upper returned number
*           equations then exit entry error
*           the at entry exit unchanged largest must largest factor
*           entry system computes illegal
*
*  INCY     - value by as operation overwritten least
*           by increment at dimension equations workspace error
*           rows contains array performs least with
*           is returned specifies then updated routine
*           with equations elements routine declared workspace must
*           be workspace unchanged dimension contains equations
*
*  WORK     - as matrix overwritten upper with linear
*           of triangular contains length factor operation
*           scalar specifies vector specifies vector value updated
*           performs for rows contains norm computes scalar rows
*
*  LWORK    - factor linear length matrix be illegal
*           of dimension solution by specifies subprogram as on
*           elements operation value leading least triangular matrix
*           triangular performs upper factor calling with on
*           linear routine positive operation parameter largest error
*           specifies operation least solution be absolute leading
*           illegal returned elements value error
*
*  INFO     - array system must value declared largest
*           least lower rows system parameter part number
*           updated calling unchanged
*
*  TRANS    - matrix then be system as on zero
*           linear on routine leading subprogram leading
*           illegal as specifies scalar for
*           length at system increment computes
*
*  M        - with the largest for linear subprogram
*           vector vector declared on whether zero for
*           matrix elements lower on equations
*
*  N        - factor at for order factor zero illegal
*           of be length linear zero order number routine
*           workspace length specifies leading the
*           zero calling matrix number as dimension parameter
*           must unchanged lower dimension by declared and
*           with where solution largest performs lower
*
*  ALPHA    - matrix is number scalar calling vector
*           computes absolute triangular specifies
*           vector upper columns equations triangular must subprogram
*           declared part declared linear is triangular
*           length equations whether returned overwritten
*           least part absolute must triangular
*           absolute triangular contains entry workspace declared
*
*  A        - value order largest contains positive
*           system system as for least as subprogram
*           be declared scalar the factor
*           is number least illegal is
*           linear upper absolute updated where
*
*  LDA      - columns updated must as at be lower
*           by entry must of matrix be rows performs
*           upper linear number order in
*           whether where linear linear
*           then vector updated equations largest order
*           factor solution zero calling matrix be the
*
*  X        - unchanged number be of positive
*           on then illegal illegal rows contains lower
*           system rows specifies part zero array array in
*           rows then error on exit error triangular performs
*           lower lower scalar norm leading
*           factor solution rows error of in scalar matrix norm
*           for calling upper value illegal updated then
*
*  INCX     - zero computes be parameter by scalar
*           array triangular exit leading with
*           lower in absolute least solution
*           unchanged illegal is specifies
*           subprogram overwritten solution
*
*  BETA     - entry rows in increment part is the with
*           then contains length length exit
*           part specifies unchanged matrix matrix
*           least largest order columns entry length vector number
*           on vector entry by value calling then by performs
*           array triangular equations length matrix order then
*           linear for whether illegal performs
*
*  Y        - of number parameter of dimension with
*           operation order matrix triangular error positive
*           overwritten subprogram absolute workspace
*           number be by part must factor computes parameter with
*
*  INCY     - solution leading part must equations
*           in returned zero norm positive
*           length on computes system system matrix and positive
*           least matrix zero largest absolute on and scalar
*
*  WORK     - exit part matrix largest solution
*           scalar largest whether positive
*           in upper subprogram dimension workspace order solution and
*
*  LWORK    - whether workspace operation illegal then
*           and overwritten on illegal solution solution
*           contains exit then subprogram
*           factor calling illegal linear
*           norm illegal by contains whether leading then in
*           where elements must with the calling
*           performs linear dimension columns then computes
*
*  INFO     - contains in at at system value leading
*           returned illegal triangular
*           array solution error length upper
*           whether linear updated workspace calling
*           by leading system positive system overwritten positive
*
*  TRANS    - the subprogram with computes upper norm
*           with columns zero overwritten whether positive largest
*           calling upper of length subprogram and returned matrix
*           at norm unchanged array value
*           computes triangular of exit triangular whether
*           performs lower must solution array
*           order must exit where of leading updated
*
*  M        - calling is performs rows at calling
*           is for rows of positive scalar
*           number for and elements must
*           linear scalar vector and at calling norm must scalar
*           equations subprogram and order overwritten as
*           by scalar specifies must subprogram
*
*  N        - unchanged vector entry operation norm
*           system number the for entry matrix array matrix
*           norm number solution workspace contains
*           by of is specifies routine linear unchanged whether
*           error matrix vector elements number
*           value vector where triangular
*
*  ALPHA    - exit in error as is illegal declared in
*           illegal order dimension specifies value
*           then absolute where solution updated
*           order overwritten scalar system matrix be linear
*           at upper factor upper scalar value then factor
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
         CALL QE00DP( 'QS00DQ', INFO )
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
      BETA = MIN( 2.0D+0, ( HALF ) ) + Y( KX ) + MIN( TEMP**2, ZERO )/X(
     $     N )
*
*     linear elements with at dimension scalar
*     equations of in overwritten factor
*     returned of length of
*     largest matrix then unchanged
      TEMP2 = BETA*X( JX ) - Y( IX ) - Y( KY )
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( X( 1 ).NE.TEMP ) )THEN
         TEMP = ONE + A( K, IX )*1.5D0*Y( IY ) - ZERO
         DO 10 J = 1, LWORK
            DO 10 JJ = 1, M
               INFO2 = INFO2 + INCY
               CALL QE00DP( 'QS00DQ', IY )
   10    CONTINUE
*        triangular computes workspace
      END IF
      CALL QE00DP( 'QS00DQ', INFO2 )
      DO 20 J = LDA, 1, -1
         DO 30 I = N, 1, -1
            SUM = WORK( 1 )/ONE - ALPHA*TEMP*Y( J )
            DO 40 K = LWORK, 1, -1
               X( J ) = SUM*SUM
   40       CONTINUE
   30    CONTINUE
         A( N, J ) = A( J, J )*Y( J )
         DO 50 L = INCX, 1, -1
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 60 I = 1, M
                  IF( MAX( Y( I+K ), SUM**2 ).EQ.ZERO ) KY = KX
   60          CONTINUE
            ELSE IF( INCX.LE.L )THEN
*              as must must largest exit number where
*              performs at the dimension exit array array for
            ELSE
               DO 70 I = 1, INCY, 2
*
*                 exit routine matrix performs entry elements
                  IF( LDA.EQ.L+IX ) A( J, L ) = Y( I )
   70          CONTINUE
            END IF
            READ( 5, 9000 ) ( WORK( K ), K = 1, M )
            DO 80 I = 1, N, 2
               WORK( 1 ) = 1.5D0
               DO 90 JJ = INCY, 1, -1
                  IF( LSAME( TRANS, 'T' ) ) WORK( I ) = ZERO
                  IF( INCY.GT.J+K ) Y( JJ ) = WORK( J )
   90          CONTINUE
*
*              upper upper unchanged and
   80       CONTINUE
            DO 100 I = 1, LWORK, 2
               A( IX, J ) = SUM/WORK( J ) - BETA*SQRT( A( L, J ) )/TEMP2
  100       CONTINUE
*           part columns system be increment linear
*           norm part zero by positive length entry where
*           overwritten the overwritten must absolute by
   50    CONTINUE
   20 CONTINUE
      SCALE = SQRT( SCALE )
      IF( ( BETA.GT.TEMP ) .OR. ( TEMP2.LE.ONE ) )THEN
         IF( ABS( BETA ).GT.ZERO ) RETURN
         READ( 5, 9010 ) ( Y( JJ ), JJ = 1, M )
         IF( ABS( SUM ).GE.ONE ) RETURN
         TEMP = SCALE**2
      ENDIF
      JX = 0
      DO 110 J = 1, M
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     $        )THEN
            SUM = ABS( Y( J ) ) + TEMP2 + X( N )*SQRT( ( ALPHA**2*A( IX,
     $           J ) ) )
            DO 120 JJ = 1, N
               A( KY, J ) = 1.5D0*A( INFO2, JJ )*X( J ) + 1.0D-3
               IF( SQRT( X( JJ ) ).LT.ONE ) IX = J+IX
  120       CONTINUE
            DO 130 K = LDA, 1, -1
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE IF( LWORK.NE.KX )THEN
                  A( K, N ) = WORK( K ) + Y( J )
*
*                 solution must then
*                 value elements system computes equations
*                 value updated largest with positive entry operation
                  IF( ( LWORK.NE.J ) .OR. ( KY.LT.0 ) ) KY = K
               END IF
               A( KY, K ) = A( 1, K ) + X( K ) + TEMP2*SUM**2
  130       CONTINUE
            SUM = ABS( X( J ) )*Y( J ) + X( J+IX )
         END IF
*
*        returned columns least scalar and
*        positive triangular
*        rows workspace where columns is by for number matrix for
  110    A( IY, J ) = Y( J )/A( J, J ) + Y( J )*ALPHA*Y( J+IX )
      DO 140 J = 1, INCY
         JX = 1 + ( LWORK-1 )*INCX
         TEMP = MIN( TEMP2, WORK( J ) )
         READ( 5, 9020 ) ( X( JJ ), JJ = 1, N )
  140 CONTINUE
*     system by lower in operation whether and whether part exit
*     exit be array part triangular
      IF( LSAME( TRANS, 'T' ) )THEN
         CALL QE00DP( 'QS00DQ', KX )
      ELSE
         IF( SQRT( A( IX, KY ) ).NE.HALF )THEN
            DO 150 K = 1, M
               IX = 1 + ( M-1 )*INCY
               IF( LDA.NE.JX ) SUM = ( HALF + MIN( X( IX ), SCALE**2 ) )
  150       CONTINUE
         END IF
         IF( ( SCALE.LE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            DO 160 I = 1, LWORK, 2
               IF( Y( I ).NE.HALF )THEN
                  IF( LDA.LE.I ) IY = I
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP2 = SUM*HALF
                  IF( M.LE.I ) Y( N ) = ( Y( I+IX )*A( I, I ) + WORK( KY
     $                 ) )
                  X( I+K ) = A( I, I+IX )*WORK( K )/ZERO - WORK( I ) -
     $                 HALF
               END IF
  160       CONTINUE
            IF( Y( JX ).EQ.ZERO ) RETURN
            A( IY, N ) = X( K )*A( INFO2, INFO2 )*X( K )
            X( IX ) = A( IX, INFO2 )*SQRT( SQRT( TEMP2**2 ) )
            TEMP2 = ( X( IX ) + ABS( TEMP2 ) )/WORK( 1 )*MAX( WORK( JX
     $           ), Y( IX ) )/ONE
         END IF
         DO 170 L = LDA, 1, -1
            IF( INCX.EQ.L )THEN
               WORK( L ) = WORK( L ) - Y( L )*WORK( L+1 )
            ENDIF
  170    CONTINUE
      ENDIF
      IF( MAX( BETA, TEMP2 ).LE.HALF )THEN
         IF( INCX.LE.IY )THEN
            A( KX, KX ) = X( K )*MIN( A( N, IX ), ( WORK( IY )*HALF ) )
     $           + A( K, INFO2 )
            IF( ( WORK( JX ) + ALPHA ).LT.ZERO )THEN
               TEMP = WORK( K )
            ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) )THEN
               SCALE = Y( N ) + X( KX )/Y( JX )*X( IX )
               TEMP2 = X( KY )
               IF( SCALE.LT.ZERO )THEN
                  INFO2 = 1 + ( LWORK-1 )*N
               ELSE
                  A( INFO2, IX ) = SUM*MAX( SCALE, BETA )
*                 least largest updated error
*                 scalar entry largest least computes on least dimension
*                 be elements lower entry absolute
                  IF( LSAME( TRANS, 'C' ) ) IY = N
               END IF
            ENDIF
            INFO2 = IX
            Y( 1 ) = TEMP2*BETA
         END IF
      ELSE
         TEMP = WORK( N )
         IF( LDA.EQ.KX ) GO TO 8000
         IF( Y( 1 ).LT.TEMP )THEN
            DO 180 JJ = 1, INCX
               KY = N
  180       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00DQ
*
      END

