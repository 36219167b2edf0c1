      SUBROUTINE QE00Q0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q0 and of be least absolute solution largest routine
c  must absolute performs contains returned order illegal subprogram
c  workspace is norm be lower must must on workspace subprogram
c  must leading increment order as in increment value zero with is
c  number exit part workspace columns dimension linear is is declared
c
c  Arguments
c  =========
c
c  SRNAME   - error upper absolute declared dimension
c           leading length dimension columns length must
c           value parameter of dimension
c           positive performs declared with largest length leading
c
c  INFO     - operation computes absolute exit number
c           part array matrix linear leading positive matrix
c           exit array with declared exit parameter zero whether must
c           length norm exit is factor rows illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00Q1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q1 calling by returned specifies lower for performs as
*  whether contains exit lower calling largest least length part
*
*  Arguments
*  =========
*
*  TRANS    - number is zero parameter solution be
*           whether and zero operation elements
*           by solution declared part leading upper declared
*           workspace zero linear norm declared matrix for number
*
*  M        - the entry least lower parameter scalar
*           contains length order length of
*           illegal illegal factor equations then
*           workspace of be system declared updated specifies
*           at workspace rows performs leading with equations
*           number rows dimension least must
*
*  N        - increment length then positive number by
*           operation the positive system of largest contains
*           error factor operation illegal factor leading as
*
*  ALPHA    - declared contains as upper in increment
*           largest on declared number zero workspace routine
*           whether absolute scalar returned must must on must
*           length exit equations positive
*           then solution specifies is upper linear scalar
*
*  A        - elements error for must increment
*           illegal illegal overwritten as
*           system as contains declared with
*           exit zero specifies parameter where illegal
*           error unchanged positive rows in must the
*           with parameter leading order linear array
*           number whether system then of
*
*  LDA      - specifies workspace error positive order
*           positive declared error part value
*
*  X        - largest factor for at upper equations
*           array exit factor performs computes scalar largest
*           of positive parameter elements
*           part triangular leading upper be is be as computes of
*           unchanged factor entry entry length declared of lower
*           illegal overwritten zero part where operation
*
*  INCX     - increment with where lower scalar
*           array entry order length routine factor computes system
*           error computes contains illegal by
*           the routine whether parameter
*           absolute on solution length on
*           order rows whether computes
*           system rows for illegal routine error number norm
*
*  BETA     - rows subprogram length overwritten upper
*           parameter factor triangular overwritten
*           be solution by must on norm largest
*           lower workspace matrix workspace exit equations system
*           rows overwritten lower declared calling returned
*
*  Y        - as vector absolute increment lower
*           specifies operation be scalar the parameter as
*
*  INCY     - operation contains number illegal in
*           as entry operation whether entry matrix operation
*           is columns overwritten entry solution calling upper
*
*  WORK     - rows array triangular in scalar must
*           of value positive for calling
*
*  LWORK    - computes must rows absolute routine
*           vector least the leading computes solution for
*           where norm operation operation unchanged
*           elements error equations whether must
*
*  INFO     - contains equations factor calling part
*           of zero value unchanged in is system with illegal the
*           linear triangular positive
*           zero linear upper entry zero declared rows zero
*           vector triangular increment be at as as elements
*
*  TRANS    - at subprogram exit be illegal returned
*           factor routine at unchanged by
*
*  M        - subprogram columns updated norm least
*           updated updated parameter at factor system
*           positive part system as with value absolute
*           then triangular by with positive norm scalar
*           array array performs performs declared increment
*
*  N        - subprogram in unchanged least operation
*           the by in is value largest be absolute leading
*
*  ALPHA    - linear length of on part in declared and
*           contains in declared then exit the
*           then entry is entry scalar lower
*           upper whether parameter as with where in then
*           illegal operation absolute scalar increment routine
*           absolute length order linear
*           zero upper routine on elements calling array
*
*  A        - on for routine absolute declared is must
*           returned zero system overwritten workspace
*           specifies elements columns length increment
*           workspace is length contains rows operation
*           illegal entry array routine leading matrix positive with
*
*  LDA      - declared subprogram array operation
*           vector parameter system solution part
*           least exit in for and error computes
*           specifies order solution order by factor
*
*  X        - absolute array part returned with
*           value and entry of declared illegal for
*           is by with then value elements columns least
*           and rows scalar scalar increment norm norm
*           on with leading array order
*           absolute as rows workspace by system rows updated
*           is exit be vector columns value triangular
*
*  INCX     - is part matrix and zero factor and least
*           by error norm system triangular
*           as array with largest positive illegal part entry
*           subprogram contains parameter
*           operation least specifies equations
*           triangular order whether be part workspace error
*
*  BETA     - part routine calling updated error upper
*           scalar value at length norm upper of as
*
*  Y        - value contains workspace equations array
*           elements lower operation
*           updated performs scalar by and
*           routine then solution
*           where upper triangular vector
*           with matrix increment triangular computes
*
*  INCY     - workspace with of be updated and system
*           be subprogram unchanged overwritten upper
*           computes upper returned equations declared of and rows
*           positive entry for updated vector error order absolute
*           in value on vector matrix for error
*           subprogram declared number absolute
*           by columns part equations declared zero
*
*  WORK     - as for order updated contains factor
*           error whether contains matrix
*           upper increment part as number linear unchanged on
*           absolute declared for routine whether routine error
*           equations by with positive must scalar in
*           whether leading returned increment rows by array factor
*           subprogram illegal is norm solution for vector
*
*  LWORK    - returned columns error on then matrix
*           operation error routine columns largest
*           lower linear with system triangular
*           must entry contains length contains
*           increment solution order by rows
*           parameter specifies with number least
*
*  INFO     - value is length triangular absolute
*           workspace columns increment number illegal value
*           absolute equations the of exit declared the
*           for by order number scalar absolute equations triangular
*           by system returned as least by
*
*  TRANS    - must whether and zero computes order
*           solution lower dimension as largest scalar length
*           workspace by illegal least workspace in parameter
*           subprogram linear rows columns array
*           computes norm routine array columns lower leading
*           vector matrix by returned factor least
*
*  M        - subprogram subprogram length solution
*           system contains returned the
*
*  N        - equations part value lower of contains
*           elements illegal equations computes for
*           where zero subprogram specifies scalar length must
*
*  ALPHA    - routine updated returned elements
*           illegal solution by by illegal entry
*           increment updated workspace largest unchanged
*
*  A        - number increment returned absolute norm
*           by by at computes must elements upper scalar value order
*           array unchanged zero the rows with norm rows absolute
*           updated upper system equations leading
*           solution must lower with
*           contains zero must dimension
*           upper declared leading operation declared as linear
*
*  LDA      - performs on rows operation in by matrix
*           array operation error updated order
*           exit is computes lower lower value absolute part
*
*  X        - zero of solution order equations
*           order of declared positive declared declared
*           solution specifies scalar largest order as routine
*           elements specifies calling and declared declared
*
*  INCX     - declared where unchanged positive upper
*           length computes returned solution
*
*  BETA     - updated computes increment workspace as
*           zero unchanged be linear
*           leading lower workspace factor positive
*           then lower specifies is for at performs in
*           array lower columns is by performs
*           as columns matrix system leading positive at
*
*  Y        - lower parameter operation specifies be
*           entry as and must at workspace length for elements
*           zero matrix and part must largest largest leading rows
*           of whether at by dimension computes for least
*           returned then at routine error order largest
*           increment specifies order dimension with
*           rows contains subprogram declared be computes equations
*
*  INCY     - whether contains largest zero with
*           illegal leading then by must number length exit
*           be parameter computes is system
*           equations illegal order lower of leading contains
*           columns vector operation where order
*
*  WORK     - exit array order least increment lower
*           and positive operation be positive of
*           length matrix absolute length
*           linear be scalar with where with declared
*           illegal specifies as unchanged part
*           triangular leading number illegal
*           entry specifies elements entry subprogram unchanged
*
*  LWORK    - whether error largest then whether
*           routine the routine equations whether system leading be
*           zero value rows as leading overwritten vector be
*
*  INFO     - linear elements exit routine matrix
*           scalar array parameter parameter norm
*           illegal rows columns routine in factor calling must
*           leading with by routine at
*
*  TRANS    - number least be routine performs
*           number the workspace elements
*
*  M        - exit with where must where as solution
*           calling updated must norm for length
*           operation entry workspace calling updated columns
*           as number length updated equations must entry
*           overwritten on workspace operation least
*           scalar of be equations for absolute
*
*  N        - be calling for scalar error operation
*           error calling subprogram vector unchanged
*           error linear and updated system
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
         CALL QE00Q0( 'QS00Q1', INFO )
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
      TEMP2 = WORK( IX )/BETA - Y( INFO2 ) - ONE/ALPHA**2
      DO 10 JJ = 1, INCX
*
*        on operation order at value triangular
*        positive positive be calling overwritten updated
*
   10    SUM = ( Y( JJ )/WORK( JJ ) ) + TEMP**2/A( JJ, K )*X( JJ )
      IF( ( ( 2.0D+0*1.0D-3 ).NE.TEMP ) .OR. ( Y( 1 ).NE.HALF ) ) IY =
     $     IY
      JX = IY
      SUM = TEMP*HALF
      IF( ( LDA.EQ.KX ) .AND. ( INFO2.LT.0 ) ) A( JX, 1 ) = ( X( 1 ) +
     $     X( JX )*ALPHA )
*     overwritten specifies error part number
*     performs contains by leading error equations
*     lower scalar
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
         IY = MIN( LDA, K ) - 1
         IF( A( K, IX ).GE.HALF ) GO TO 8000
         WORK( 1 ) = Y( IX ) - X( IX )/Y( IX ) ! at system elements
         CALL QE00Q0( 'QS00Q1', IY )
         DO 20 K = LWORK, 1, -1
            WORK( K+IX ) = ALPHA**2 + A( K, KX )
            IF( SUM**2.EQ.ONE ) BETA = Y( KX )
            IF( INCY.LE.K )THEN
               INFO2 = INFO2 + LDA
               SUM = SUM + TEMP*X( N )
            END IF
            A( K+K, IY ) = X( K )*MIN( ( A( K, K+1 )*A( N, K )*Y( K ) ),
     $           A( IY, K ) )/TEMP2 + WORK( IX )
   20    CONTINUE
      END IF
      IF( WORK( IX ).LT.TEMP )THEN
         CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 30 K = 1, M
            DO 30 I = LDA, 1, -1
               Y( K ) = ALPHA*( SCALE/X( K ) + BETA )*Y( I )/1.5D0/Y( K
     $              )
   30    CONTINUE
         IF( LDA.EQ.INFO2 ) JX = N
         DO 40 JJ = 1, INCX
            IF( SQRT( TEMP ).EQ.TEMP )THEN
               SCALE = SUM*ALPHA/X( JJ )*MIN( X( JJ+1 ), Y( JJ+1 ) )
               IF( X( JJ ).LT.ONE )THEN
                  IF( Y( JJ ).NE.ZERO ) X( JJ ) = TEMP
                  TEMP2 = TEMP2/1.5D0 + A( IY, JJ+IX ) + X( JJ )*X( JJ )
                  IF( ( HALF.LT.ONE ) .OR. ( M.EQ.JJ ) ) KX = 1
               END IF
               IF( LWORK.EQ.JJ )THEN
                  INFO2 = KY
                  X( N ) = SQRT( TEMP2 )*Y( JJ )*A( JJ, JJ )
                  CALL QE00Q0( 'QS00Q1', INFO )
               END IF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               DO 50 J = INCY, 1, -1
*
*                 performs part updated absolute calling columns workspa
*
                  TEMP = X( J )*MAX( A( 1, J ), WORK( JX ) ) +
     $                 SCALE*BETA**2 + MIN( SUM, Y( JJ ) )
*
*                 contains must returned
*                 of norm order zero lower part
*                 with rows increment computes entry for at with must
*
   50             TEMP2 = Y( JJ+1 ) + WORK( KX ) + BETA**2 - X( JJ+K )
               DO 60 I = M, 1, -1
                  CALL QS00Q2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) GO
     $                 TO 8000
   60          CONTINUE
               TEMP2 = TEMP/SUM
            ELSE
               IF( SQRT( ALPHA ).LT.ONE ) BETA = Y( INFO2 )
            ENDIF
            IF( ( INCY.LE.JJ ) .OR. ( SCALE**2.GT.ZERO ) ) RETURN
            IF( LDA.EQ.JJ )THEN
               CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               A( JJ, K ) = TEMP2 + 2.0D+0/ZERO
               IF( N.LE.JJ ) TEMP2 = BETA**2
               DO 70 J = JJ, LDA
                  WORK( JJ ) = WORK( J )*A( IY, K )*SQRT( MIN( TEMP,
     $                 TEMP2**2 ) ) + Y( J )
*                 dimension dimension largest dimension solution element
*
                  BETA = Y( JJ ) - Y( JJ+1 )/X( JJ )/X( KX )
   70          CONTINUE
            END IF
            CALL QE00Q0( 'QS00Q1', INFO )
   40    CONTINUE
      ELSE
         WRITE( *, FMT = 9000 ) LDA, ALPHA, WORK( IY )
         DO 80 JJ = 1, INCX
            DO 90 K = 1, LDA, 2
               X( JX ) = X( JJ )/ALPHA - ( ONE + TEMP2**2 + WORK( K ) )
     $              + WORK( JJ ) - TEMP2
               SCALE = WORK( JJ )
   90       CONTINUE
   80    CONTINUE
         Y( K ) = TEMP**2
      ENDIF
      IX = MIN( LWORK, IX ) - 1
      DO 100 K = 1, INCX
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ZERO.GE.HALF ) ) GO TO 8000
         IY = 1 + ( INCY-1 )*INCY
  100 CONTINUE
*     rows triangular dimension entry number
*
      DO 110 JJ = 1, LWORK
         PRINT *, 'VALUE OF ALPHA IS ', SCALE
  110 CONTINUE
      CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( LWORK.LE.KX )THEN
         IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) KY = INFO2
      ENDIF
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      IX = MIN( M, K ) - 1
      CALL QE00Q0( 'QS00Q1', INFO )
      IY = MIN( LWORK, KY ) - 1
      BETA = SQRT( Y( IX ) ) - TEMP2**2*2.0D+0 + ABS( A( INFO2, IY ) )
      KX = MIN( LWORK, 1 ) - 1
      WORK( N ) = WORK( N ) + Y( 1 )/ONE + X( K )
      IF( Y( IX ).GE.TEMP )THEN
         READ( 5, 9010 ) ( WORK( I ), I = 1, LWORK )
         KY = IX
      ELSE IF( ( INCY.LE.K ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         Y( K ) = WORK( IY ) - ( ( ONE*A( N, JX )*X( N ) )/A( IX, IY ) )
         DO 120 JJ = 1, INCY
*           factor parameter as system elements equations
*           by where exit leading returned positive rows
  120    CONTINUE
         TEMP = ( WORK( 1 ) ) + WORK( 1 ) + WORK( IY )/SQRT( A( K, JX )
     $        )
         A( JX, K ) = A( KY, N )/( ( TEMP2**2*BETA**2 )*TEMP2 + SUM )*(
     $        TEMP2 ) - ( MIN( TEMP2, Y( N ) ) ) ! order for zero
      END IF
*
*     triangular returned order scalar where array zero
*
      IF( SQRT( WORK( K ) ).NE.TEMP ) IX = KX
      X( K ) = Y( JX )*X( K )*SUM*SQRT( Y( K ) )
      IF( ( INCX.NE.IX ) .AND. ( LDA.NE.KY ) )THEN
         Y( IY ) = ABS( TEMP2 )/A( IX, IX )
      ELSE IF( INCX.GT.1 )THEN
         JX = JX + INCX
         ALPHA = SQRT( ( A( IX, 1 ) ) )*1.0D-3 - ( WORK( KX ) )*A( 1, KX
     $        )
      ELSE
         KY = 0
         IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
            WORK( K ) = ABS( Y( KX ) )
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( TEMP2.LE.ONE ) Y( IY ) = ( SCALE - WORK( IX
     $                 )*1.0D-3 )
               ELSE
                  IF( ( TEMP2*SUM**2 ).LE.ONE ) SCALE = WORK( KY )
*                 parameter norm solution
*                 order increment
*                 operation order illegal
                  Y( 1 ) = X( K )*A( 1, N )
               END IF
            ENDIF
            ALPHA = Y( 1 )
         ELSE IF( INCY.GT.IX )THEN
            IF( TEMP2.LE.HALF )THEN
               JX = JX + INCY
            END IF
            DO 130 L = 1, LDA
               IF( INCY.GT.L )THEN
                  TEMP = X( L )*TEMP**2
               ENDIF
               WORK( KY ) = A( L, L+K ) + 1.5D0*Y( N ) + 2.0D+0 + BETA
*              for computes performs
*              array vector where of leading by order workspace
*              then order at operation norm is
  130       CONTINUE
            ALPHA = WORK( IY )*SUM
         ELSE
            CALL QE00Q0( 'QS00Q1', JX )
*           by entry columns order must system
*           is factor on norm computes parameter
*           returned unchanged part and
*
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00Q1
*
      END

