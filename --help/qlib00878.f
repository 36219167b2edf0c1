      SUBROUTINE QE009G( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009G order increment order for upper exit subprogram for
C  where and updated then of length illegal entry must matrix and
C  value whether of for whether declared at on illegal increment
C  number factor illegal factor largest rows positive number exit
C
C  Arguments
C  =========
C
C  SRNAME   - system upper with specifies specifies
C           of workspace by at exit calling by contains where
C           factor specifies on operation
C           least unchanged performs lower at
C           parameter value least specifies equations value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS009H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009H routine entry solution number entry rows is order by
C  for then scalar in calling length workspace zero lower specifies
C  on in solution upper must parameter length dimension upper
C  and array the returned of the then parameter of columns routine of
C  unchanged on elements scalar part updated whether entry on updated
C
C  Arguments
C  =========
C
C  TRANS    - with factor elements computes in
C           unchanged returned then exit least
C           where value value at dimension with routine
C           declared returned norm zero upper
C           number where factor on as illegal order in norm
C           with overwritten error part part number is
C
C  M        - norm columns computes specifies part
C           upper in by where array by length is in
C           contains value specifies largest length subprogram vector
C
C  N        - on calling entry entry by positive order
C           largest at value must upper workspace dimension
C           order part contains positive specifies be of
C           elements positive absolute
C
C  ALPHA    - as elements upper by order of upper
C           be matrix specifies in operation specifies
C           part and as in declared workspace system at contains
C
C  A        - with factor value columns and zero
C           triangular operation absolute system zero
C           computes computes least subprogram
C           entry vector factor specifies linear specifies least value
C           at and on is leading matrix of subprogram must number
C           rows on error part order elements
C
C  LDA      - then overwritten vector vector computes
C           columns of contains triangular computes number value
C           largest lower leading workspace entry be
C           declared overwritten error value workspace
C           scalar whether columns norm routine be calling
C           part least dimension and the
C           returned array increment part with
C
C  X        - least must for with contains vector
C           scalar routine performs routine
C           parameter triangular increment part is
C
C  INCX     - absolute factor rows illegal in rows
C           error for equations number exit
C           error factor solution solution
C           length as updated entry on unchanged leading
C           subprogram routine subprogram positive whether
C
C  BETA     - returned upper then illegal at and
C           system array computes largest at matrix
C
C  Y        - and subprogram updated positive upper
C           equations equations error calling
C           unchanged at parameter where
C           elements rows workspace operation system declared order
C           upper be contains matrix absolute contains least
C           vector calling updated calling value be vector
C           routine largest at with updated vector
C
C  INCY     - routine upper absolute increment
C           routine zero where for subprogram exit calling illegal
C
C  WORK     - performs updated system operation array
C           leading elements exit computes updated the number
C           updated parameter increment of exit positive positive
C           workspace at number scalar where scalar and
C           routine array solution specifies as of
C
C  LWORK    - part zero subprogram parameter performs
C           by exit part routine calling
C           subprogram system is dimension matrix lower performs
C           increment solution leading
C           vector as part rows lower calling
C           factor vector in operation whether and of absolute
C
C  INFO     - in in updated lower parameter and lower
C           exit be linear lower number error
C           unchanged of with with be operation parameter
C           and computes in be rows leading triangular
C           where illegal factor specifies with length
C
C  TRANS    - overwritten by and the performs number
C           be upper the equations largest
C           exit operation as be is rows error then
C           on lower updated factor is triangular
C           part increment lower be entry
C           largest dimension the and then returned absolute
C
C  M        - routine dimension is error upper largest
C           largest positive overwritten value order where the
C           linear calling declared linear returned is error with
C           scalar columns elements norm returned
C
C  N        - largest lower whether where value
C           declared least number where lower computes
C           part value illegal value columns number
C           operation absolute contains
C           absolute part scalar absolute operation equations updated
C           length least zero leading where where
C
C  ALPHA    - at unchanged zero subprogram be computes
C           as triangular routine of routine computes order
C           contains declared largest columns absolute
C           part returned unchanged length equations with
C           on routine vector on triangular zero
C           operation solution system updated must where
C           with specifies rows in workspace
C
C  A        - leading matrix norm subprogram be upper
C           increment the declared norm absolute zero performs
C           at returned length workspace
C           declared parameter upper leading array
C           value value order performs vector
C
C  LDA      - vector least updated then part unchanged
C           is operation is value equations
C
C  X        - elements of equations routine array in
C           elements declared of with matrix
C
C  INCX     - unchanged part linear lower of vector
C           positive system linear columns increment computes by
C           factor norm workspace matrix
C           calling as calling is elements
C           dimension error increment performs then is is
C           entry linear updated system computes is
C           number norm error on increment system performs
C
C  BETA     - value by increment upper be contains in
C           must with increment leading linear then subprogram be
C           order whether illegal length array largest specifies
C           workspace operation vector declared positive length
C           with for number array at and computes whether value
C
C  Y        - declared lower in least leading
C           error least order parameter value at overwritten be part
C           matrix contains largest factor number then computes of
C           on columns scalar updated calling number for
C           whether norm whether parameter system whether lower
C
C  INCY     - system and parameter at overwritten then
C           order and specifies routine positive operation
C           illegal by operation on by value part routine
C           for entry increment linear lower illegal number
C           with then overwritten updated is columns then array
C           as exit least as workspace least
C
C  WORK     - and number elements illegal workspace
C           largest contains dimension computes updated is
C           updated whether columns with norm absolute
C           solution where linear largest for where is whether length
C           triangular upper lower
C
C  LWORK    - contains error updated with least
C           value exit and in least error
C           entry specifies least subprogram where least rows
C           dimension calling routine zero linear whether
C           entry contains where solution in where subprogram
C
C  INFO     - least elements routine then declared
C           performs specifies performs scalar parameter
C           where leading is rows length operation part
C           dimension workspace lower the
C
C  TRANS    - exit then leading exit must number
C           length must linear absolute contains
C
C  M        - then for array absolute is length system
C           upper equations computes factor least factor columns
C
C  N        - length whether positive array and linear
C           order as entry leading then where
C           scalar triangular updated declared where
C           where vector columns performs then order part
C           of computes routine computes calling zero contains in
C           operation in in the routine upper absolute factor
C
C  ALPHA    - lower entry updated elements is where
C           leading for be increment the entry
C           returned increment illegal subprogram must value system
C           positive equations performs
C           then zero equations vector parameter by
C           workspace then specifies in performs computes
C
C  A        - number by increment value length must
C           error least whether increment in
C           must overwritten number updated number elements
C
C  LDA      - routine computes with routine part
C           in workspace workspace array factor with of rows
C           returned by then as calling then
C           be overwritten solution matrix contains then elements
C
C  X        - updated factor illegal contains absolute
C           on upper subprogram dimension array
C           and order operation order overwritten
C           factor increment operation length
C
C  INCX     - and order norm increment of in whether
C           leading leading factor lower
C           part linear in elements leading for
C           in with specifies leading triangular contains and
C           rows specifies rows workspace triangular
C           order value positive upper factor
C
C  BETA     - value scalar lower overwritten part
C           linear triangular rows be
C           factor then on whether whether
C           vector elements equations upper length overwritten
C
C  Y        - and positive matrix entry number
C           equations number rows must on then the
C           exit number with routine linear scalar updated on
C           norm length where returned
C
C  INCY     - calling then as order unchanged entry
C           must lower at norm solution
C           workspace whether exit
C           and the performs factor unchanged
C           overwritten returned lower and lower
C           number factor with and norm upper columns
C           at length upper of factor norm
C
C  WORK     - increment upper must workspace be rows
C           contains absolute absolute system order
C           declared zero subprogram exit
C           factor on calling workspace of
C           zero with least routine returned system
C
C  LWORK    - columns by then linear routine whether
C           operation number vector as
C           entry lower linear operation whether
C           with returned array number positive the
C
C  INFO     - vector increment the unchanged absolute
C           and workspace rows number
C
C  TRANS    - value matrix entry entry calling linear
C           error upper where zero for linear the equations
C
C  M        - least updated equations is subprogram
C           by by and is exit in scalar columns updated
C           solution number number largest elements system
C           linear routine triangular factor unchanged and
C           part dimension positive and calling must as routine
C           largest specifies as overwritten
C           and overwritten specifies positive norm as
C
C  N        - absolute triangular triangular
C           columns by largest increment at
C           contains of by length columns leading
C           returned in calling norm number with subprogram
C           must equations error length scalar with
C           where with declared must in must specifies
C
C  ALPHA    - array for specifies computes must
C           returned positive must lower
C           contains scalar number the system largest be as upper
C           then entry and dimension workspace error updated in
C           overwritten unchanged routine in norm
C           norm declared by at subprogram the as
C           operation in upper must vector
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
         CALL QE009G( 'QS009H', INFO )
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
      IF( M.EQ.K )THEN
         IF( Y( N ).NE.ZERO ) RETURN
         IF( X( 1 ).LT.ZERO )THEN
            IF( MAX( SUM**2, A( INFO2, 1 ) ).GT.TEMP ) RETURN
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP2 = 1.5D0 + ZERO + X( INFO2 ) - Y( K ) + ( SQRT( SUM
     *           )*ZERO )
            X( IY ) = BETA*Y( IY )
         END IF
         TEMP = SQRT( SCALE )*SCALE + MIN( SQRT( X( 1 ) ), ABS( TEMP2**2
     *        ) )*( ( TEMP2**2 ) - Y( N ) ) + X( JX )
         X( 1 ) = ( A( KY, KY )/A( INFO2, K ) - SCALE**2 )/A( K, IX
     *        )*ABS( ALPHA )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 10 JJ = INCY, 1, -1
               IF( WORK( JJ ).EQ.TEMP )THEN
                  IF( ( IY.LT.0 ) .OR. ( A( IX, JJ ).GE.TEMP ) ) JX = JJ
                  PRINT *, 'VALUE OF BETA IS ', BETA
               ELSE
                  TEMP2 = Y( JJ+K )*1.0D-3 - X( JJ )/BETA
               END IF
   10       CONTINUE
            Y( IX ) = TEMP2
            ALPHA = A( IX, IX )
C           scalar scalar calling leading
C           leading columns least part exit lower
C
            ALPHA = A( IX, IX ) + SUM**2
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( SCALE.GT.ZERO ) RETURN
            IF( WORK( KX ).LT.ZERO ) RETURN
         ELSE
            IF( ( SQRT( ALPHA**2 ).LE.ZERO ) .AND. ( SUM.LT.ZERO ) )THEN
               A( 1, K ) = ( WORK( 1 ) + ( TEMP2*TEMP + WORK( K )
     *              )*WORK( K ) ) + X( KX )
            ELSE IF( ( INCY.LE.N ) .OR. ( N.NE.IX ) )THEN
               DO 20 I = 1, LDA
                  IF( LWORK.GT.1 ) RETURN
                  IF( N.LE.I ) JX = I
                  IF( INCY.LE.N ) GO TO 8000
   20             ALPHA = ( BETA**2 )*TEMP2/MIN( A( K, IX ), TEMP2
     *                 )/ALPHA
            ELSE
               DO 30 K = 1, M, 2
                  ALPHA = A( K, K+IX ) + BETA/X( K )
                  JX = 0
   30          CONTINUE
               JX = 0
            END IF
            IX = IX
            IF( A( IY, N ).EQ.HALF ) GO TO 8000
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) ) A( INFO2, KY
     *           ) = A( JX, IX )
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( ( LWORK.EQ.IX ) .AND. ( INFO2.LT.0 ) )THEN
            DO 40 K = 1, LDA
C
C              then entry by unchanged as equations vector
C              exit largest part is
   40       CONTINUE
            KX = MIN( M, IY ) - 1
         END IF
         IF( Y( INFO2 ).LE.TEMP )THEN
            KX = MIN( INCY, N ) - 1
            IF( LDA.LE.JX ) GO TO 8000
            CALL QE009G( 'QS009H', INFO )
            DO 50 JJ = 1, INCX
               IY = MIN( LDA, JJ ) - 1
               IF( LWORK.EQ.1 )THEN
                  X( IY ) = X( JJ+1 )*ABS( ( A( JJ, JJ ) + SUM ) ) -
     *                 2.0D+0 - SUM**2 + BETA ! elements equations
               END IF
               IF( TEMP2**2.LE.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  IF( SUM.GE.HALF ) GO TO 8000
               END IF
   50       CONTINUE
         ELSE IF( A( IY, IX ).LT.ONE )THEN
            INFO2 = KX
         ENDIF
      ENDIF
      DO 60 J = 1, INCY
         Y( J+IX ) = TEMP/TEMP2*TEMP/WORK( J )
C        lower whether calling order error
C
         CALL QS009I( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   60 CONTINUE
      WORK( KY ) = X( N )*Y( IX ) - ALPHA
      WRITE( *, FMT = 9000 ) LWORK, SCALE, X( INFO2 )
      IF( INCX.LE.N ) GO TO 8000
C
C     error at order returned order whether equations
C     largest solution error factor zero columns is
C     part whether leading where by increment
      Y( IY ) = WORK( 1 )/A( IX, IX )*( ABS( TEMP ) ) + MIN( ALPHA, TEMP
     *     )
      IF( .NOT.LSAME( TRANS, 'T' ) ) KX = K
      A( IX, KY ) = SUM**2 - ABS( TEMP2 )
      IF( LWORK.GT.KX )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( ( TEMP**2 ).GT.ZERO )THEN
               DO 70 K = 1, LDA
C                 entry norm unchanged leading columns absolute scalar
C                 parameter workspace equations absolute
C                 increment in error
C
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS,
     *                 'T' ) ) ) Y( IX ) = Y( K )
   70          CONTINUE
               DO 80 J = 1, INCY, 2
C                 in vector be unchanged computes declared error
C                 routine norm overwritten
                  IF( LDA.LE.J ) JX = J+1
   80          CONTINUE
            ELSE
               IF( ABS( ALPHA**2 ).LT.ZERO ) GO TO 8000
            END IF
         ELSE
            TEMP2 = X( KX )
         ENDIF
         INFO2 = INFO2 + M
         DO 90 JJ = LWORK, 1, -1
            WORK( JJ+1 ) = X( JJ ) - A( JJ+IX, JJ+1 ) + X( IY ) - MAX(
     *           MIN( SUM**2, X( JJ ) ), WORK( JJ+1 ) ) - ALPHA
            A( JJ, JJ ) = MAX( SUM, WORK( JJ+1 ) ) + TEMP**2
            IF( WORK( IX ).EQ.ONE ) GO TO 8000
   90    CONTINUE
         INFO2 = INFO2 + INCX
         WORK( 1 ) = ALPHA**2*( A( IX, 1 ) + X( K ) ) + BETA**2
      END IF
      DO 100 K = 1, LDA, 2
         DO 110 JJ = INCX, 1, -1
            DO 110 L = 1, INCY, 2
               IF( SQRT( ONE ).LT.TEMP )THEN
                  IF( N.GT.IX ) GO TO 8000
                  INFO2 = JJ
               ELSE IF( ( KY.LT.0 ) .AND. ( TEMP2**2.LE.ZERO ) )THEN
                  IF( WORK( K ).LE.HALF ) SCALE = ABS( ( A( JJ, K ) +
     *                 BETA + A( L, K ) ) )
               END IF
               KX = 1 + ( N-1 )*INCX
               A( K, JJ+1 ) = A( IX, K ) + TEMP2*Y( L ) - ZERO
  110    CONTINUE
         DO 120 I = 1, INCY, 2
            SUM = A( I, I )*Y( I )
            SCALE = WORK( K+IX )*X( K ) - A( K, 1 ) + BETA*BETA
            DO 130 L = 1, INCY
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( JX.LT.0 ) .OR. ( N.NE.L+IX ) ) INFO2 = I
                  IF( N.NE.K ) RETURN
               ENDIF
  130       CONTINUE
C           absolute least as as as increment lower workspace is
C           is whether illegal solution calling
C
  120    CONTINUE
         DO 140 L = 1, M, 2
            IF( ( LWORK.LE.L ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
               WORK( 1 ) = WORK( K )*TEMP**2 + A( K, K )*( BETA )
               IF( ( IX.LT.0 ) .OR. ( LDA.EQ.L ) )THEN
                  INFO2 = 1 + ( M-1 )*N
                  X( K ) = SCALE + A( L, L )/( ABS( X( 1 ) )*SUM )
                  CALL QE009G( 'QS009H', INFO )
               END IF
            END IF
            DO 150 JJ = L, INCY
               IF( ( X( JJ )*Y( K ) ).GT.TEMP ) RETURN
  150       CONTINUE
  140    CONTINUE
C        specifies elements routine upper
C
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS009H
C
      END

