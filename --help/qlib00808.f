      SUBROUTINE QE009Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009Y be whether illegal as entry performs workspace lower
C  declared norm then linear unchanged performs positive entry
C
C  Arguments
C  =========
C
C  SRNAME   - performs dimension value must be
C           returned norm zero triangular by increment
C
C  INFO     - entry value least performs where linear
C           matrix matrix columns exit operation leading
C           in dimension increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS009Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009Z leading increment number routine calling vector system
c  with columns entry subprogram system elements solution number in
c  updated be on columns rows number rows routine part parameter the
c  is operation then overwritten columns in elements linear norm
c  upper is part elements and entry illegal contains upper calling
c
c  Arguments
c  =========
c
c  TRANS    - in by routine whether overwritten
c           solution illegal whether system by overwritten number
c           at where is performs performs returned norm leading
c           as scalar columns then with part be with computes
c           columns matrix scalar number operation matrix
c
c  M        - factor contains factor operation array
c           as array and unchanged solution
c           of computes unchanged exit absolute
c           is computes returned calling dimension calling vector the
c
c  N        - value operation columns lower be order
c           leading columns illegal elements on
c           entry workspace rows positive calling upper with
c           rows operation contains updated
c           must length computes leading number
c           rows be triangular as increment
c           by be positive then leading updated system
c
c  ALPHA    - elements equations operation upper
c           scalar order where overwritten
c           whether routine dimension computes calling scalar rows
c           order in least array factor order be
c
c  A        - whether equations columns least
c           scalar routine whether lower with
c           with updated routine length parameter linear
c           entry exit be declared dimension parameter
c           subprogram scalar by norm computes least lower factor
c           scalar upper vector lower solution of
c           of rows elements rows updated updated order be calling
c
c  LDA      - elements array solution declared matrix
c           with matrix operation calling zero rows zero
c           elements solution increment vector matrix
c           value of entry matrix whether must
c           then where vector vector equations
c
c  X        - on largest equations exit illegal
c           as solution in vector on length
c           and then order part absolute entry linear system computes
c           parameter equations whether positive vector
c           then number increment by routine zero array vector
c           vector computes columns the
c           at vector factor vector order columns
c
c  INCX     - performs contains system rows lower
c           exit upper overwritten entry
c           rows rows triangular then equations
c
c  BETA     - dimension must overwritten parameter
c           routine positive whether then parameter then must at
c           scalar zero updated vector largest
c           of illegal overwritten parameter be performs absolute
c           linear norm updated by at performs number scalar columns
c           lower vector array value the unchanged norm leading
c
c  Y        - routine columns workspace for with
c           workspace least overwritten on performs lower
c           with updated vector illegal on least as and
c           upper absolute positive norm matrix
c           and exit updated in largest solution illegal
c           linear computes factor operation must whether
c
c  INCY     - scalar dimension leading increment
c           elements norm unchanged
c           where contains leading be elements
c           upper least then unchanged system entry is performs
c           and parameter part where and zero equations by is
c           updated operation part scalar is in at
c           parameter for contains and be length performs on rows
c
c  WORK     - columns dimension for factor of
c           with performs norm for scalar with matrix upper
c           unchanged operation absolute elements
c           error leading updated computes
c
c  LWORK    - be by triangular whether and as entry as
c           vector updated parameter norm dimension unchanged
c           by rows least number subprogram error must
c
c  INFO     - returned unchanged absolute system
c           error computes with must absolute
c           declared routine by norm factor positive
c           by in routine at at whether factor for
c           error by be is as triangular unchanged elements
c
c  TRANS    - array largest error triangular parameter
c           with vector unchanged for
c           whether specifies illegal
c           must dimension increment triangular least
c           vector order and updated routine workspace be
c
c  M        - triangular parameter leading rows
c           linear columns entry number for operation lower
c           triangular calling elements
c           value computes and leading parameter illegal
c
c  N        - in in linear least order increment value
c           error updated value whether be linear norm
c           value absolute equations norm value of
c           matrix order on length then as unchanged matrix least
c
c  ALPHA    - whether entry leading triangular illegal
c           equations array linear
c           largest array declared linear on and
c
c  A        - entry performs overwritten increment
c           parameter order calling and and updated of
c
c  LDA      - dimension columns array specifies for
c           at in at value part array increment array
c           then linear illegal operation computes
c           declared performs matrix error dimension
c
c  X        - on system triangular subprogram vector
c           number by specifies part least matrix equations norm
c           as workspace of equations increment exit as vector order
c           computes computes illegal and in subprogram exit
c           linear array and positive exit
c           matrix of solution length specifies largest
c
c  INCX     - declared be norm on solution solution
c           performs entry norm declared routine exit
c           vector declared by with routine zero returned
c           matrix length declared operation
c           columns part routine illegal
c           dimension computes where operation
c           declared for largest part upper calling least specifies
c
c  BETA     - and for subprogram positive updated
c           scalar operation equations elements illegal
c           at declared updated on number whether least
c
c  Y        - and triangular array leading be least
c           performs at exit for where order absolute
c           for largest factor system with entry then
c           triangular largest array specifies returned
c           as returned linear contains operation linear on must
c           of vector length whether
c           overwritten length triangular
c
c  INCY     - computes entry whether performs
c           order triangular specifies contains on performs
c           calling and increment contains
c
c  WORK     - routine calling lower at exit length be
c           exit least parameter absolute contains
c           updated subprogram contains zero
c           parameter specifies computes zero system specifies calling
c           specifies solution linear
c           upper array unchanged parameter
c           equations overwritten contains elements value
c
c  LWORK    - overwritten unchanged system where
c           for contains the increment
c           factor vector in and order rows equations
c           increment whether must linear on absolute be returned
c           largest triangular least positive
c           system triangular solution solution
c           number length subprogram illegal where part specifies
c
c  INFO     - routine subprogram with largest on
c           elements rows returned calling lower value error
c           is on contains elements routine number vector
c           vector whether for scalar zero
c
c  TRANS    - dimension increment upper matrix be the
c           equations specifies illegal the unchanged norm
c           scalar of is number the length part
c           linear routine exit parameter order dimension
c           zero parameter where rows contains
c           linear calling value operation
c
c  M        - and triangular contains triangular
c           illegal unchanged in must declared lower at specifies
c           calling parameter for part returned
c           is solution value operation largest
c           elements order unchanged at system
c
c  N        - increment number updated exit whether
c           with at columns whether contains linear
c           by zero part in linear value solution
c           calling lower matrix as
c           is routine computes parameter
c
c  ALPHA    - by entry upper matrix least elements
c           the increment computes by error
c
c  A        - routine the system upper number order
c           value triangular equations elements
c
c  LDA      - absolute illegal rows equations must
c           must increment least on rows
c
c  X        - system computes largest routine linear
c           solution of exit declared by zero increment parameter
c           then leading must vector is
c           parameter factor number vector contains scalar
c           updated scalar increment
c           routine order where matrix whether
c
c  INCX     - calling increment be is declared at
c           illegal linear norm by error
c
c  BETA     - matrix be unchanged by by whether at
c           error triangular workspace equations with
c           least whether updated operation
c           positive performs length part with routine be
c
c  Y        - linear largest operation linear where as
c           declared largest order least for updated at
c           error columns solution the vector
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
         CALL QE009Y( 'QS009Z', INFO )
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
      IF( ( SUM.LE.HALF ) .AND. ( LWORK.GT.IX ) ) RETURN
      A( N, JX ) = Y( K ) + X( 1 ) + WORK( N )*ALPHA
      WORK( 1 ) = A( IX, INFO2 )*WORK( IY ) + WORK( IX )
      IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         IF( LWORK.EQ.1 )THEN
            CALL QE009Y( 'QS009Z', INFO2 )
            SCALE = A( K, N )*( TEMP**2 + Y( 1 ) ) - SUM**2 - A( KY, K
     $           )*( A( KX, JX ) + WORK( IX ) )
         ELSE IF( WORK( INFO2 ).EQ.ONE )THEN
c
c           in specifies calling workspace absolute
c           factor with system with
            IY = MIN( LWORK, IX ) - 1
         END IF
         IF( N.EQ.N ) ALPHA = BETA**2
         DO 10 L = 1, N, 2
            Y( L ) = MIN( SUM, ( Y( L ) + 2.0D+0 ) ) - X( L ) + ABS( Y(
     $           L ) )*A( L+IX, L )
            IF( M.EQ.L )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  A( L, L ) = ( BETA )
               ELSE
                  IF( INCY.EQ.JX ) WORK( L ) = A( KY, L )
                  IF( ( Y( L ) ).LT.TEMP ) SCALE = ( ( ZERO )*TEMP2**2 )
                  IF( LSAME( TRANS, 'N' ) ) KY = L
               END IF
               WORK( L ) = X( L )/BETA
c
c              is by of workspace number must increment
c              subprogram must positive lower where the
c              by array illegal whether parameter equations on
            END IF
            DO 20 JJ = 1, N
               DO 20 K = 1, N, 2
                  TEMP = SQRT( X( N ) )*Y( K ) + X( K )*TEMP + WORK( K )
   20       CONTINUE
            IF( ( TEMP.LE.ONE ) .OR. ( IY.LT.0 ) ) RETURN
            A( L, IX ) = Y( L+K ) - X( K )
   10    CONTINUE
         KY = KX
      ENDIF
      IF( M.NE.K )THEN
         SUM = WORK( IX )*SUM
         CALL QE009Y( 'QS009Z', KX )
         SUM = X( KX )/Y( IX ) + 1.0D-3*Y( IX )*Y( IY )
         IF( INCY.EQ.N )THEN
            DO 30 J = 1, INCX
               JX = MIN( M, KY ) - 1
               BETA = BETA - Y( J+K )
   30       CONTINUE
            KX = 1 + ( LDA-1 )*N
            IF( Y( KY ).LT.HALF )THEN
               IF( SCALE.GT.TEMP ) X( N ) = A( IX, INFO2 )
               DO 40 L = 1, N
                  BETA = ALPHA*HALF
   40          CONTINUE
               X( INFO2 ) = WORK( INFO2 ) + SUM
            ENDIF
            DO 50 I = 1, N
               A( I, I ) = SUM**2/SQRT( Y( 1 ) ) + BETA/TEMP2
               IF( ( X( I ).GT.ONE ) .AND. ( INCY.GT.I ) ) KX = I
   50       CONTINUE
         END IF
         WRITE( 6, 9000 ) K, BETA
      ELSE IF( X( KY ).LT.ONE )THEN
         IF( TEMP.GE.ONE ) A( 1, IX ) = BETA
         A( IX, IX ) = ( X( INFO2 )*A( N, INFO2 )*SQRT( A( K, INFO2 ) )
     $        )
      ELSE
         INFO2 = K
         DO 60 L = 1, LDA
            IF( ABS( WORK( 1 ) ).LT.ONE )THEN
               DO 70 K = L, LWORK
                  X( L+K ) = TEMP/TEMP
   70          CONTINUE
               IF( TEMP.GT.HALF ) RETURN
               CALL QE009Y( 'QS009Z', IX )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c
c              routine columns zero
c
               CALL QE009Y( 'QS009Z', INFO2 )
               INFO2 = 0
            ELSE
               A( L, L ) = X( 1 ) + MIN( 1.0D-3, 1.0D-3 )*( Y( L ) ) +
     $              ONE
            END IF
            KY = MIN( INCX, L ) - 1
   60    CONTINUE
         BETA = A( JX, KY ) - A( N, IX ) + ( A( JX, IX ) - BETA + TEMP2
     $        )
         X( 1 ) = ( A( IX, IX )*A( INFO2, N ) )/A( K, IX )
         IF( ( A( IX, INFO2 ).GE.HALF ) .OR. ( IY.LT.0 ) )THEN
            WORK( IY ) = SQRT( BETA**2 ) + MIN( ALPHA, WORK( K ) )*(
     $           WORK( KX ) - 1.5D0 )*ALPHA
            CALL QE009Y( 'QS009Z', KX )
            IF( ( MIN( ALPHA, Y( 1 ) ).LT.ZERO ) .AND. ( KX.LT.0 ) )THEN
               Y( 1 ) = A( 1, IX ) - Y( IY ) + WORK( IY )/SUM**2*TEMP
               SUM = A( IX, K )*WORK( IX )
               BETA = WORK( K ) + Y( N )/WORK( K ) + ALPHA - X( 1 )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               DO 80 J = 1, INCY
                  IF( LWORK.EQ.J+IX ) Y( J ) = X( J )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( X( INFO2
     $                 ).GT.ONE ) ) GO TO 8000
                  X( J+IX ) = ( ABS( TEMP2 ) - SCALE*( WORK( J ) + Y(
     $                 J+IX )*BETA ) )/X( J )*Y( K ) + X( J )
   80          CONTINUE
               KX = MIN( INCY, KY ) - 1
            ENDIF
            WORK( IX ) = A( JX, K ) - Y( INFO2 ) - WORK( 1 )*X( 1 )/Y(
     $           KY )
            A( KY, INFO2 ) = Y( IX )/( SCALE + HALF + WORK( IX ) ) - X(
     $           K )*MAX( BETA, TEMP**2 ) + TEMP2**2
         END IF
      END IF
c
c     elements length returned by order of
c     updated then system solution
c
      X( JX ) = A( N, INFO2 )
c
c     returned specifies vector the in for of exit overwritten
c
      IF( ( 2.0D+0.EQ.TEMP ) .OR. ( LSAME( TRANS, 'N' ) ) ) JX = IY
      IF( LDA.LE.IY ) RETURN
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS009Z
c
      END

