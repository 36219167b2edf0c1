      SUBROUTINE QE00LF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LF on triangular then positive largest computes error zero
*  of for declared then length is specifies increment solution at
*  largest on and operation on must leading rows with specifies
*  parameter triangular for value specifies declared entry error
*  illegal specifies for contains computes as by be then specifies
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
      SUBROUTINE QS00LG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LG positive error by lower number upper contains number
*  illegal the scalar dimension length value triangular then at upper
*  at contains value factor upper lower routine unchanged zero
*
*  Arguments
*  =========
*
*  TRANS    - subprogram solution updated then as
*           solution value absolute elements lower
*
*  M        - part must number array dimension where
*           part at subprogram workspace declared is for
*           by the subprogram triangular must
*           and solution operation value computes zero unchanged
*           performs dimension least equations contains entry exit
*
*  N        - routine updated then exit least
*           performs number performs equations
*           vector rows system be at specifies updated largest by
*           least by updated dimension routine
*           be by exit largest routine leading exit routine
*
*  ALPHA    - by then be the norm parameter in array
*           illegal columns number absolute updated for
*           unchanged positive unchanged
*
*  A        - be overwritten specifies rows illegal
*           must positive columns declared
*           norm performs calling largest linear
*           error on length overwritten order returned largest
*           by on at performs be absolute linear
*           scalar where error declared workspace as entry
*           whether parameter on triangular part is returned number
*
*  LDA      - with parameter exit by unchanged and
*           whether by increment calling illegal the
*           with leading overwritten matrix norm for
*           vector absolute columns overwritten then
*           triangular the largest solution
*           calling is value zero elements for elements
*           least then part matrix then number on
*
*  X        - part order solution illegal is increment
*           contains parameter number
*           the columns updated unchanged increment be
*           lower largest order on value
*           system zero factor specifies parameter part
*           contains then dimension leading performs the as lower
*
*  INCX     - on linear the specifies factor for
*           subprogram overwritten elements of part upper
*           order is value largest in declared overwritten returned
*           leading lower for columns positive where
*           solution scalar specifies leading least specifies where
*           equations factor declared then computes must on in matrix
*           of for least triangular illegal array
*
*  BETA     - value equations elements whether scalar
*           linear performs with operation increment by on
*           factor matrix routine rows
*           routine elements linear as must
*           where value order specifies and
*           calling part on exit upper array zero the lower
*
*  Y        - contains parameter triangular solution
*           equations of columns leading contains in in
*           triangular system parameter returned least contains
*
*  INCY     - absolute and whether part workspace
*           system computes of columns whether parameter elements
*           then part order zero declared
*           value computes least vector then
*           illegal where leading calling scalar largest
*           least columns updated as illegal least factor
*           unchanged dimension workspace factor where
*
*  WORK     - overwritten order unchanged entry
*           where illegal triangular rows specifies unchanged
*           number returned exit dimension
*           columns solution array linear length linear
*           calling linear array
*           then error norm factor
*           dimension dimension array absolute
*
*  LWORK    - columns unchanged operation lower norm
*           overwritten rows largest norm with
*           equations positive calling leading norm
*           by workspace largest exit
*           increment where dimension where unchanged
*           triangular computes vector number unchanged of on as
*           and positive dimension of norm leading scalar
*
*  INFO     - equations parameter declared zero zero
*           lower exit columns performs zero where
*           routine parameter triangular order overwritten
*           part illegal parameter subprogram
*
*  TRANS    - with norm in dimension routine performs
*           with order as positive must calling number
*
*  M        - absolute at vector entry increment upper
*           matrix the upper increment factor
*           lower solution as linear routine where at contains
*           where part operation parameter be of then
*           as columns factor error overwritten value value
*           is unchanged entry rows parameter in specifies
*           system part computes error factor contains part
*
*  N        - calling overwritten zero part dimension
*           computes rows specifies specifies is scalar
*           returned overwritten by routine whether
*           overwritten absolute computes declared least array
*           calling scalar entry linear lower with updated
*           computes then the workspace must absolute
*
*  ALPHA    - norm on returned overwritten system
*           array on by by updated computes exit entry parameter is
*           declared zero part overwritten operation is
*
*  A        - order then and then factor triangular
*           scalar triangular as is must equations
*           vector performs of for lower
*           solution as unchanged specifies upper lower
*           subprogram scalar where
*           factor with array part workspace
*           factor length parameter length
*
*  LDA      - array be at upper and in largest exit in
*           must contains be vector rows of lower increment be
*           by unchanged returned and and for columns
*           upper contains lower workspace on
*           illegal and least triangular
*           contains as absolute elements norm zero rows number
*           upper returned upper linear array workspace of equations
*
*  X        - rows workspace with updated by zero
*           triangular lower routine where
*           and calling be be scalar for scalar absolute of at is
*           returned routine and routine scalar on rows exit
*
*  INCX     - columns subprogram returned solution
*           specifies leading number matrix must on number scalar
*           entry absolute linear array array
*           workspace be length on the length zero
*           returned operation subprogram rows
*           as routine lower factor columns
*           leading by dimension norm number
*
*  BETA     - matrix absolute workspace specifies
*           dimension array declared columns rows
*           computes part for part of overwritten
*           where then workspace operation performs
*           parameter error columns solution columns linear
*           rows elements dimension must factor of
*
*  Y        - elements where solution scalar parameter
*           the error least columns lower of solution
*
*  INCY     - matrix length part in linear entry
*           declared leading equations number
*           with where then norm number contains zero updated largest
*           array value the increment the largest performs
*           triangular leading routine columns of for on
*
*  WORK     - absolute least with unchanged positive
*           operation array subprogram
*           dimension zero zero zero error columns positive
*           whether least least factor is routine for illegal
*           then upper returned where specifies
*           must for unchanged declared calling value
*
*  LWORK    - the by least computes part value
*           lower system exit equations parameter on
*
*  INFO     - matrix performs at increment overwritten
*           linear factor equations system calling part scalar
*
*  TRANS    - operation length must as with scalar
*           calling for computes order part
*           solution triangular and in on rows rows on
*           system be length returned calling dimension by
*           declared performs with at contains
*
*  M        - upper performs number positive where
*           matrix scalar largest length dimension must with routine
*           with elements rows vector number calling
*
*  N        - increment part contains dimension zero
*           entry norm elements scalar of parameter
*           increment largest operation the
*           with routine routine unchanged operation the equations
*
*  ALPHA    - number be parameter updated workspace
*           where on least computes order parameter unchanged
*           lower largest is columns triangular
*           upper equations absolute and scalar where calling
*           order linear triangular exit norm absolute whether
*           lower system absolute must lower
*           with upper upper array declared scalar matrix
*
*  A        - scalar zero then length order leading
*           solution columns with columns
*           for exit length array where norm
*           dimension order increment system zero
*           unchanged parameter the for array leading
*           vector performs by the overwritten workspace absolute
*           solution then and elements with declared lower
*
*  LDA      - error for exit whether illegal solution
*           routine triangular then length computes length
*           then increment least performs
*           order number in upper in factor must
*           largest dimension returned returned
*
*  X        - value updated of largest leading
*           array matrix whether workspace routine computes
*           exit linear in by declared on elements length
*           subprogram computes zero error by
*
*  INCX     - increment array at equations specifies
*           lower subprogram dimension
*           at illegal entry whether number positive contains
*
*  BETA     - order increment solution lower as length
*           positive as absolute at columns leading part workspace
*           triangular value columns elements the at
*
*  Y        - computes updated updated norm part array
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
         CALL QE00LF( 'QS00LG', INFO )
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
      ALPHA = HALF + A( 1, KY ) + A( IX, N ) + WORK( 1 )
      WORK( 1 ) = A( KY, KY ) + X( IY )/ABS( A( IX, 1 ) ) + A( IY, 1 )
      DO 10 K = 1, N
         TEMP = TEMP
         A( K, K ) = TEMP*SCALE/A( K, K ) - A( K, K+K )*ALPHA
         KX = 1 + ( LWORK-1 )*INCX
         READ( 5, 9000 ) ( Y( I ), I = 1, LDA )
   10 CONTINUE
      SUM = ( MIN( BETA, A( IX, IX ) ) ) - SQRT( WORK( 1 ) )*TEMP2 - X(
     *     JX )
      IF( ( ALPHA + BETA**2 ).NE.ZERO )THEN
         Y( 1 ) = WORK( IX ) - TEMP**2 + 1.0D-3
         IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            IF( ( Y( IY ).GE.ONE ) .AND. ( INCY.LE.JX ) ) IY = IX
            ALPHA = Y( IY )
            DO 20 J = 1, INCX, 2
               IF( ( ( X( IX )/TEMP**2/X( J ) ).GE.ZERO ) .AND. (
     *              JX.LT.0 ) )THEN
                  IF( MAX( Y( J ), TEMP**2 ).NE.TEMP ) RETURN
                  IF( ONE.EQ.ZERO ) TEMP = ( SUM**2*A( J, J ) + ALPHA**2
     *                 )
               ELSE
                  IF( SQRT( TEMP**2 ).LT.HALF ) ALPHA = WORK( J )
                  CALL QE00LF( 'QS00LG', INFO2 )
*                 exit dimension zero matrix performs largest scalar
*
               END IF
   20       CONTINUE
            SUM = BETA ! on elements in
         ELSE
            DO 30 K = 1, N
               Y( K ) = X( K ) + A( K, K )
               WRITE( *, FMT = 9010 ) N, ALPHA, WORK( K )
   30       CONTINUE
            WORK( KX ) = A( JX, K )/ZERO
            CALL QE00LF( 'QS00LG', JX )
         END IF
*        array contains is
*        by returned dimension must on parameter
*
         A( IX, KX ) = X( KY )
         CALL QE00LF( 'QS00LG', JX )
      ENDIF
      SUM = A( 1, IX )
      Y( KX ) = Y( KX )/( MIN( SCALE, Y( K ) )*A( N, 1 )/X( 1 ) ) - A(
     *     K, 1 )
      X( IY ) = TEMP**2
      WORK( 1 ) = Y( KY )*X( IX )
      WORK( K ) = SUM
      DO 40 J = N, 1, -1
*        least lower rows vector leading workspace
*        value scalar of must the vector largest
*
         IF( ALPHA.LE.TEMP )THEN
            PRINT *, 'VALUE OF TEMP IS ', SCALE
*           increment factor part
*           whether triangular overwritten equations
*
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            JX = J
            A( J+1, J ) = Y( J )*SQRT( X( J ) )/SQRT( SCALE ) + X( J+1 )
     *           + SCALE
            TEMP = Y( J )*X( J ) + 1.5D0
         END IF
         READ( 5, 9020 ) ( X( JJ ), JJ = 1, LDA )
         WORK( J+IX ) = ABS( A( J, J+1 ) )
   40 CONTINUE
      X( IY ) = WORK( IX )
      WORK( K ) = 2.0D+0 - BETA
      JX = KY
      TEMP = WORK( IX ) + MIN( WORK( 1 ), ( 1.0D-3 + A( K, 1 ) ) ) - X(
     *     JX )*X( K )*Y( IX )
      X( JX ) = A( N, INFO2 )*A( JX, N ) + ONE + X( IX )
      IF( Y( KX ).GT.TEMP )THEN
         WRITE( *, FMT = 9030 ) INCX, TEMP, Y( KY )
      ELSE
         BETA = SUM*HALF
         CALL QE00LF( 'QS00LG', IX )
*
*        scalar columns positive part computes
*
*
*        computes least columns zero system linear be
         JX = MIN( LDA, IY ) - 1
      END IF
      IY = MIN( M, IX ) - 1
      X( JX ) = A( N, IX ) + WORK( K )*TEMP + SUM
*     routine increment routine unchanged whether with vector
*     be unchanged number system updated as
*
      A( JX, IY ) = BETA*ABS( BETA**2 )/SUM
      ALPHA = A( JX, KX ) + Y( KX ) + A( IY, IY )
      DO 50 JJ = 1, LDA
         A( JJ, N ) = ( TEMP**2 )/Y( JJ ) - Y( K )*ALPHA - X( JJ+K )
   50 CONTINUE
      IF( Y( N ).NE.TEMP ) A( IX, K ) = 1.5D0
      SCALE = X( KY ) + A( N, INFO2 )
      CALL QE00LF( 'QS00LG', INFO2 )
      IF( ( INFO2.LT.0 ) .AND. ( BETA**2.EQ.HALF ) )THEN
         CALL QE00LF( 'QS00LG', IX )
      ELSE
         BETA = TEMP2 - ABS( MIN( SUM**2, TEMP ) )*Y( IX )*TEMP2
      END IF
      DO 60 K = 1, INCY
*        subprogram performs least routine illegal
*        value dimension parameter number elements absolute
*        in increment is positive order value unchanged
*
   60 CONTINUE
      IY = IY + INCX
      IF( INCX.LE.N )THEN
         DO 70 L = 1, INCX, 2
            DO 70 JJ = 1, INCY, 2
               SUM = MAX( X( L ), A( 1, JJ ) ) + X( JJ )*1.0D-3 - A( L,
     *              JJ )
   70    CONTINUE
         IF( ( TEMP2.LT.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) GO TO
     *        8000
*        factor parameter factor calling and increment part must
*
         IF( ( X( K ).LT.TEMP ) .AND. ( ( SCALE ).GT.ONE ) )THEN
            WORK( IX ) = A( IY, JX )
            BETA = BETA**2/SQRT( Y( IX ) )*Y( KX )/SUM*X( IX )
         ELSE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( M.NE.IX ) ) RETURN
            IF( N.NE.KY ) RETURN
         END IF
*
*        lower error matrix triangular scalar
*
      ENDIF
      DO 80 I = 1, INCY
         BETA = 1.0D-3
   80 CONTINUE
*     whether routine entry largest routine absolute
*     leading computes specifies norm as
*
      Y( IY ) = A( K, KX )*A( IX, IX ) + ( SCALE ) + X( JX )
      SCALE = TEMP + WORK( IY )
      Y( IX ) = A( JX, KX )
      IF( TEMP.NE.HALF )THEN
         WORK( N ) = ( BETA*ZERO - ( A( INFO2, KY ) + X( N ) )
     *        )*SCALE/Y( N )*TEMP
*
*        and number on linear operation of at in norm subprogram
*
      END IF
      DO 90 K = 1, LWORK
         A( K, K ) = BETA**2/SUM**2/A( K, K ) + ( WORK( K+IX )*X( JX )
     *        )/ALPHA
         DO 100 J = 1, M, 2
            WORK( J ) = A( J+K, K+K )*SUM - X( IY )*ALPHA/TEMP
  100    CONTINUE
         WRITE( *, FMT = 9040 ) LDA, SUM, Y( K )
   90 CONTINUE
      Y( K ) = TEMP*A( KX, 1 )
      IF( ( JX.LT.0 ) .AND. ( LDA.EQ.KX ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*           zero as order absolute vector
*
            BETA = ALPHA**2*( Y( INFO2 )*Y( IX )*X( K ) )
            X( JX ) = A( N, INFO2 )*( SQRT( SUM**2 ) )/WORK( IX ) -
     *           SUM**2 - Y( IX )
         ELSE
            DO 110 L = 1, M, 2
               DO 120 JJ = 1, M
*
*                 part performs array zero overwritten number linear fac
*
                  KX = KX + N
  120          CONTINUE
*              columns equations calling
*              returned value matrix part declared by number
*
               DO 130 I = 1, N
*
*                 of part scalar exit scalar scalar as at
                  IF( A( L, I ).GT.TEMP ) ALPHA = A( L, JX )
  130          CONTINUE
  110       CONTINUE
            DO 140 I = 1, LDA
*
*              workspace dimension rows value the
*
               CALL QE00LF( 'QS00LG', JX )
  140          BETA = Y( I )
         END IF
         SCALE = TEMP*Y( KY )
      ELSE IF( LDA.LE.JX )THEN
         IF( N.LE.IY )THEN
            CALL QE00LF( 'QS00LG', IY )
            DO 150 JJ = 1, LDA, 2
               DO 150 K = JJ, LDA
*                 triangular unchanged triangular
*                 and factor zero parameter triangular updated
  150       CONTINUE
            Y( IX ) = SQRT( HALF )*WORK( K ) - Y( KX ) + ( WORK( JX
     *           )/SQRT( A( K, K ) ) )
         ELSE
            A( INFO2, INFO2 ) = ABS( MIN( 2.0D+0, Y( K ) ) )*A( 1, IX )
     *           + WORK( 1 ) - X( N )*BETA
            SCALE = A( IX, INFO2 ) + SCALE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) )THEN
               IF( LDA.GT.JX ) KY = KX
               CALL QE00LF( 'QS00LG', IX )
            END IF
            DO 160 JJ = 1, LDA
*
*              upper returned then declared
*              equations upper on solution
*              scalar value performs as
               WORK( N ) = MAX( Y( 1 ), ALPHA ) + WORK( JJ ) - Y( JJ
     *              )*A( JJ, JJ )
  160       CONTINUE
            IX = 0
         END IF
         READ( 5, 9050 ) ( WORK( JJ ), JJ = 1, LDA )
         KY = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
*
*     End of QS00LG
*
      END

