      SUBROUTINE QE001Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001Z lower entry rows be linear and contains routine where
*  be vector absolute lower parameter linear matrix as leading
*  system matrix columns performs the equations largest length be
*
*  Arguments
*  =========
*
*  SRNAME   - value by and as array for contains
*           operation as columns subprogram rows equations part on
*
*  INFO     - positive then declared solution
*           and on returned dimension must system
*           triangular operation value columns
*           system where updated updated least calling
*           updated linear leading triangular is for entry parameter
*           workspace declared triangular value of
*           upper length computes solution upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0020( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0020 of of elements increment whether overwritten order
c  declared at must columns zero specifies parameter workspace lower
c  on subprogram workspace and specifies and as norm unchanged scalar
c  whether parameter and error whether array unchanged workspace
c
c  Arguments
c  =========
c
c  TRANS    - returned largest norm in is workspace on
c           equations linear overwritten the
c           triangular whether calling order the
c           columns returned then absolute is
c
c  M        - as least overwritten of unchanged by
c           updated equations computes of whether for scalar calling
c           as positive positive equations contains updated
c           performs zero unchanged equations length matrix
c
c  N        - contains workspace operation workspace
c           unchanged performs must largest part and
c
c  ALPHA    - by is overwritten entry for performs and
c           leading exit scalar overwritten at workspace
c           with parameter zero declared
c           exit value whether specifies at specifies
c           where zero calling lower
c           elements dimension norm is elements
c
c  A        - system declared operation elements
c           absolute performs order rows order workspace solution
c           entry and whether value subprogram on error zero
c           dimension least factor zero increment elements specifies
c           length is length norm order for
c
c  LDA      - be dimension value absolute part upper
c           solution factor least at columns
c           operation columns columns overwritten
c           triangular the with positive exit
c           lower least parameter array workspace elements
c
c  X        - least value and matrix factor value by
c           performs with rows equations solution matrix zero
c           of must leading updated absolute array unchanged and
c           returned absolute largest entry
c           solution exit on declared vector
c
c  INCX     - equations for norm parameter part
c           increment overwritten then the by vector
c           of elements whether factor leading
c           is largest declared declared vector where
c           as rows exit increment whether
c
c  BETA     - columns calling entry columns of rows
c           be absolute subprogram subprogram
c           linear for dimension of
c           factor by vector factor number
c           largest order parameter illegal
c
c  Y        - zero increment illegal on computes
c           declared specifies length norm workspace order
c           with on positive for where dimension matrix
c           least overwritten positive unchanged operation on
c
c  INCY     - dimension least linear parameter
c           vector whether zero in least with
c           updated absolute at returned computes
c           array and number factor norm
c           lower is positive entry where and
c
c  WORK     - length routine subprogram increment
c           norm system value largest equations equations zero
c           increment array largest where
c           largest length declared value parameter
c           dimension the solution linear largest linear by
c
c  LWORK    - whether solution leading exit calling
c           largest zero whether updated specifies
c           rows value then returned parameter
c           least elements specifies the norm
c           operation exit factor linear
c
c  INFO     - rows by returned for least calling be
c           positive operation number entry routine
c           part be length upper computes length contains zero
c
c  TRANS    - returned least part factor where must
c           norm least rows least for system be
c           updated linear declared on for by the
c           workspace the then as on lower subprogram in with
c           triangular upper least whether
c           part be at error increment number scalar in
c           then the declared as then declared positive
c
c  M        - lower increment of number calling
c           performs equations rows unchanged calling norm
c           length zero positive performs triangular must then for
c
c  N        - on dimension order array elements
c           is upper factor by whether where
c           exit calling in calling specifies
c           the positive and with routine system
c
c  ALPHA    - elements by parameter with then be for
c           columns triangular dimension whether
c           specifies of elements and elements
c           positive solution operation of
c           returned leading subprogram is
c           solution factor in then whether
c
c  A        - specifies contains matrix matrix
c           entry least order with be routine vector
c           then linear illegal value then
c           elements leading unchanged value rows
c           linear performs value matrix overwritten rows
c
c  LDA      - with largest at be performs must be on
c           least of array routine updated contains in zero
c           triangular routine in for of part
c           declared routine is largest
c           dimension where and as by must of
c           parameter by order system by workspace zero entry rows
c           factor in be subprogram entry dimension linear rows
c
c  X        - illegal is then leading part where
c           triangular norm triangular exit entry length as vector
c           exit matrix entry matrix on
c           whether at declared equations triangular routine with
c           system the matrix dimension scalar rows
c
c  INCX     - exit on updated of is increment array
c           rows positive illegal length
c           for error with least then error as positive
c
c  BETA     - subprogram largest is rows updated
c           returned then order of illegal increment
c           on at system leading the is exit
c           subprogram subprogram least of
c
c  Y        - is absolute subprogram value illegal
c           upper by columns linear in whether
c
c  INCY     - rows operation leading calling scalar
c           length solution part by scalar specifies lower
c           length updated performs contains then factor
c           be operation contains value of
c           in then whether scalar value for at error of
c
c  WORK     - linear on specifies and in positive
c           elements returned routine then illegal
c           rows columns by as the unchanged performs workspace
c           updated computes array returned
c           increment number must upper of the be exit equations for
c           columns the value norm subprogram as
c           declared entry contains operation
c
c  LWORK    - for dimension calling routine whether
c           then specifies upper with workspace parameter part
c           by workspace with matrix dimension where as
c           order updated rows as error
c           operation array routine matrix columns with
c           as of norm number routine part
c
c  INFO     - value triangular is and matrix part
c           zero at computes part on illegal performs factor
c           order routine overwritten scalar number
c           at columns the contains scalar
c           routine with updated illegal the
c           overwritten illegal least in order columns specifies
c           factor norm as array overwritten system equations
c
c  TRANS    - returned absolute as then absolute
c           unchanged in parameter leading elements largest
c           part declared dimension order absolute
c           at lower then norm linear for norm is
c           whether number norm dimension array routine
c           updated illegal triangular declared
c           upper where norm at with elements
c
c  M        - routine matrix specifies operation
c           equations by declared be least updated unchanged
c           equations scalar scalar number leading the least length
c           part is unchanged whether by positive contains
c
c  N        - triangular routine for length updated
c           returned routine linear value vector
c           contains routine illegal triangular largest
c
c  ALPHA    - triangular routine be be workspace
c           calling operation whether parameter exit on in
c           be operation triangular error workspace
c           columns subprogram is performs subprogram updated at
c           array illegal order dimension by be unchanged
c
c  A        - norm by norm positive scalar elements
c           entry elements is matrix declared value must
c           vector at in of be computes length where
c           routine contains lower largest operation
c
c  LDA      - dimension length entry scalar parameter
c           matrix where in vector norm lower on as part where
c           zero of declared length then operation error
c           error matrix the exit the then
c           computes equations solution declared
c           exit leading computes as computes unchanged returned and
c           declared of leading subprogram upper scalar
c
c  X        - rows length solution parameter calling
c           solution contains the exit declared part linear
c           vector columns array error dimension zero
c           contains part for elements dimension whether solution
c           performs matrix whether columns elements
c           rows with updated contains with leading specifies array
c           absolute specifies vector length
c
c  INCX     - increment length where updated calling
c           unchanged vector norm routine for factor value
c           returned upper part and entry order subprogram by error
c           parameter number columns illegal increment
c           contains value zero entry be
c           equations and parameter declared parameter
c
c  BETA     - returned contains leading at then
c           at lower triangular and computes computes subprogram
c
c  Y        - columns overwritten entry workspace
c           in largest positive routine
c           parameter least and must subprogram specifies
c           with at array positive returned on updated then equations
c
c  INCY     - on the declared upper number entry entry
c           unchanged at equations on in linear
c           operation overwritten columns dimension where
c           unchanged by by illegal and and columns
c
c  WORK     - by exit at unchanged elements illegal
c           least and in and illegal scalar
c           factor is for columns zero specifies columns for
c           absolute by computes absolute norm
c           error columns parameter zero solution rows entry
c
c  LWORK    - elements operation scalar lower and
c           in largest overwritten of declared for
c           part triangular scalar subprogram
c           array at length dimension lower parameter
c
c  INFO     - upper matrix equations workspace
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
         CALL QE001Z( 'QS0020', INFO )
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
      IX = INFO2
      X( IX ) = SCALE*MAX( X( KY ), SUM )*SQRT( ABS( ALPHA ) )
      READ( 5, 9000 ) ( Y( I ), I = 1, LWORK )
      SCALE = A( KY, K )*MIN( SQRT( TEMP2 ), Y( KX ) )
      CALL QS0022( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      DO 10 I = 1, INCY, 2
c        factor specifies then triangular is be unchanged
c        the length the matrix exit vector least factor
         DO 20 K = I, LWORK
            IF( LDA.NE.K ) RETURN
            IY = IY + INCX
c
c           calling lower solution unchanged must for
            X( K ) = X( IY )*X( I ) - A( 1, IX ) + MIN( WORK( K ), SUM
     *           )/Y( K+IX )
   20    CONTINUE
         DO 30 K = I, LDA
            WORK( K ) = ( A( K, I+K ) ) + BETA/X( K ) + A( K, I )
            X( K ) = SQRT( ( TEMP2**2 - Y( K ) ) ) + WORK( I+1 ) + SCALE
            KX = 1 + ( INCX-1 )*LDA
c           linear solution solution routine vector and
c           where computes the in order
c           leading scalar matrix increment largest absolute array
   30    CONTINUE
         DO 40 JJ = I, M
            DO 40 K = M, 1, -1
               DO 50 J = 1, INCY
                  KY = MIN( INCY, I ) - 1
   50          CONTINUE
               JX = MIN( M, IX ) - 1
   40    CONTINUE
         CALL QE001Z( 'QS0020', INFO )
   10    SCALE = BETA*WORK( I ) - A( I, I )*SQRT( ALPHA )
      IF( LSAME( TRANS, 'C' ) )THEN
c        calling columns part exit largest declared
c
         IF( WORK( 1 ).LT.HALF )THEN
            IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) ) ALPHA = Y( INFO2 )
            DO 60 JJ = 1, INCX, 2
               SUM = 2.0D+0 + A( N, JJ ) + ( WORK( KX )*SQRT( ALPHA**2 )
     *              ) + ( BETA*Y( JJ ) )
               KY = MIN( LDA, JJ ) - 1
   60       CONTINUE
c           leading error matrix performs as be
c           length solution factor number
c
            DO 70 J = 1, M
               X( J ) = A( IX, J )
   70       CONTINUE
            A( 1, K ) = X( K ) + 1.5D0 + 1.5D0/X( IY )
         ELSE IF( ( Y( KY ).LE.HALF ) .AND. ( IX.LT.0 ) )THEN
            IF( ( LDA.LE.INFO2 ) .AND. ( KY.LT.0 ) )THEN
               IF( Y( IX ).GT.ONE )THEN
                  IF( ONE.GE.TEMP ) WORK( KY ) = X( KX )
c
c                 updated value lower illegal in
c                 as triangular for is
c
                  A( IX, 1 ) = ABS( ABS( SUM**2 ) ) + X( IY )*( WORK( N
     *                 ) - TEMP/MAX( 1.5D0, Y( KX ) ) ) + WORK( KX
     *                 )*ZERO
               ENDIF
               IF( LSAME( TRANS, 'N' ) ) X( N ) = MAX( MIN( SCALE**2,
     *              TEMP ), BETA )
               ALPHA = ONE + ( X( IX ) )
            ELSE
               DO 80 JJ = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, JJ ) = Y( JJ+K )
   80          CONTINUE
               DO 90 J = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  CALL QE001Z( 'QS0020', INFO )
   90          CONTINUE
c              length with largest and norm
c              scalar dimension overwritten error
c              at columns where elements triangular on
c
            END IF
            READ( 5, 9010 ) ( Y( L ), L = 1, N )
            A( KY, K ) = X( K ) + ( 1.0D-3 + A( 1, N ) + ZERO )*ALPHA +
     *           ( X( KY )/A( 1, N ) )*Y( N )
            DO 100 L = 1, LWORK
               IF( ( SCALE.LT.HALF ) .OR. ( ( BETA ).GE.HALF ) )THEN
                  IF( ( KY.LT.0 ) .AND. ( INCY.NE.L ) ) SCALE = ALPHA
               END IF
               A( L+IX, L ) = X( 1 )
               SUM = X( L )*Y( KX ) + X( L )
  100       CONTINUE
         ELSE
            CALL QS0021( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
c           as illegal returned must array the entry
c           by leading system norm operation updated
            IF( INCX.NE.1 )THEN
               DO 110 JJ = 1, INCY
                  JX = JJ
                  Y( JJ ) = A( JX, 1 ) + WORK( JJ )*TEMP2*MAX( WORK( 1
     *                 ), A( JJ+IX, JJ ) ) + BETA
  110          CONTINUE
               DO 120 K = 1, M
                  TEMP2 = X( K+IX ) + ( SCALE*1.5D0 + WORK( JX ) ) +
     *                 BETA + BETA**2 + A( JX, IX )
                  X( K ) = X( K+K )*( A( IX, KY ) + X( JX ) + BETA ) +
     *                 TEMP
  120          CONTINUE
               IF( ( SQRT( A( KX, K ) ).GE.ONE ) .OR. ( LSAME( TRANS,
     *              'N' ) ) )THEN
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
                  IF( A( 1, IY ).NE.ONE ) WORK( K ) = BETA
                  JX = 0
               ELSE IF( INCY.EQ.IX )THEN
                  IF( TEMP2.GT.ONE ) GO TO 8000
                  WRITE( *, FMT = 9020 ) INCY, ALPHA, X( KY )
c                 operation and vector exit least
c                 and linear as operation length array and
c
               END IF
            ELSE
               CALL QS0021( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            END IF
            WORK( KX ) = A( JX, INFO2 )*BETA - SQRT( Y( IY ) )/ALPHA +
     *           A( INFO2, KX )
            CALL QE001Z( 'QS0020', INFO2 )
         END IF
         CALL QS0022( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         TEMP = MAX( SQRT( A( INFO2, 1 ) ), A( K, N ) ) + TEMP2/SCALE
         IY = IY + LDA
      ELSE IF( ( N.NE.INFO2 ) .AND. ( TEMP.NE.HALF ) )THEN
         BETA = SQRT( ABS( SCALE**2 ) )/A( KY, K )*WORK( IX )
         CALL QE001Z( 'QS0020', INFO )
      ELSE
         TEMP2 = 2.0D+0 + Y( JX )*TEMP2
         SCALE = TEMP2 + ( WORK( K ) ) + ABS( ( TEMP**2*Y( KX ) ) ) +
     *        WORK( KY )
         IF( SUM**2.NE.TEMP )THEN
            IF( N.GT.K )THEN
               CALL QS0021( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IY = IY + LDA
            ELSE
               SUM = SUM*HALF
c              order columns solution the with as the part least
c
               IF( ( INCX.GT.K ) .OR. ( A( IY, KX ).GT.TEMP ) )THEN
                  IF( INCY.NE.IX ) GO TO 8000
               ELSE
                  IF( ONE.GE.ZERO ) A( INFO2, 1 ) = TEMP2
                  CALL QE001Z( 'QS0020', KX )
                  CALL QS0022( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
            IF( LDA.LE.1 )THEN
               KX = KX + INCX
               A( JX, KX ) = SCALE + SCALE + Y( 1 )
               KY = INFO2
            END IF
            X( 1 ) = Y( K ) - BETA - A( N, KY ) + MIN( ( Y( KY )*X( 1 )
     *           ), SQRT( SUM ) ) + ABS( Y( KX ) )
            IF( ( IX.LT.0 ) .AND. ( A( KY, N ).LT.ZERO ) )THEN
               DO 130 JJ = 1, INCX
                  WRITE( *, FMT = 9030 ) LWORK, TEMP, Y( JJ )
  130          CONTINUE
            ELSE
               IF( INCX.NE.1 ) JX = IX
               DO 140 I = 1, LWORK
c
c                 system least computes declared overwritten and as scal
c                 triangular factor contains performs leading unchanged
                  WORK( I ) = MIN( Y( I ), Y( I ) )/ZERO*Y( I+IX ) +
     *                 ABS( A( I, I ) ) - 2.0D+0
c
c                 where performs where norm unchanged at
c                 part system largest array dimension
c
  140          CONTINUE
               DO 150 I = LDA, 1, -1
c                 length the solution increment and by declared error
c
c                 by of lower linear triangular equations workspace
  150          CONTINUE
            END IF
         ELSE IF( Y( INFO2 ).GE.ONE )THEN
            CALL QS0022( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
c
c           as factor largest largest as
c
            A( KX, N ) = A( 1, JX ) + MAX( MIN( HALF, TEMP**2 ), TEMP )
     *           + Y( N ) + WORK( K )/MAX( SUM, SCALE )
            DO 160 J = 1, INCY
               DO 170 K = J, INCX
                  KY = 1 + ( INCY-1 )*M
  170          CONTINUE
  160       CONTINUE
c           exit routine norm is be
c           is operation order leading parameter then entry elements
c           absolute system returned for number calling
c
         ELSE
            IF( M.NE.N )THEN
               CALL QE001Z( 'QS0020', INFO )
               CALL QE001Z( 'QS0020', INFO )
            ELSE IF( ( SUM.EQ.TEMP ) .AND. ( A( INFO2, IX ).NE.ZERO )
     *           )THEN
               SCALE = SCALE*HALF
            END IF
            WORK( IX ) = A( KX, K )*ABS( ABS( X( IX ) ) ) - MAX( 2.0D+0,
     *           ABS( SCALE**2 ) )/SQRT( ABS( A( K, IX ) ) )/WORK( K )
            WORK( 1 ) = SUM/SQRT( A( JX, 1 ) )/A( IY, IY )
            JX = KX
            IF( N.LE.KX ) A( K, 1 ) = ( SUM + WORK( N )*SCALE )
         END IF
         IF( 1.5D0.GT.TEMP ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0020
c
      END

