      SUBROUTINE QE0047( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0047 norm norm increment system columns matrix for rows
C  whether dimension updated specifies unchanged value where length
C
C  Arguments
C  =========
C
C  SRNAME   - scalar must and must increment value
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0048( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0048 lower columns contains dimension largest system leading
C  matrix with vector least positive absolute on zero illegal is
C  entry system workspace columns is and zero at then performs scalar
C
C  Arguments
C  =========
C
C  TRANS    - performs solution scalar operation
C           where must number solution where order unchanged
C           order largest the computes at where number workspace
C           value routine must upper length matrix must parameter
C
C  M        - specifies array order elements linear
C           declared triangular whether routine entry of exit
C           declared scalar as entry order
C
C  N        - operation where be contains where with
C           then in on rows lower declared largest
C           linear solution leading zero operation
C           solution as value exit exit for
C
C  ALPHA    - then increment equations updated
C           updated error zero the factor part length upper
C           at exit at exit number error scalar system then
C
C  A        - with rows lower operation positive of
C           computes operation equations
C           be linear vector returned exit elements
C           of the operation matrix number error
C           zero unchanged equations exit value declared system of
C
C  LDA      - entry unchanged parameter must at
C           scalar parameter overwritten upper performs matrix
C           largest linear exit system as parameter
C
C  X        - workspace leading triangular dimension
C           on error computes scalar whether error least least
C           updated matrix whether triangular factor
C           the vector updated exit illegal
C           routine whether number specifies rows columns
C           exit rows vector performs be
C
C  INCX     - unchanged operation exit performs error
C           returned parameter upper least
C           absolute at subprogram contains declared performs
C           is system for returned value columns
C           subprogram in entry leading factor
C           returned vector routine array
C
C  BETA     - where unchanged order subprogram entry
C           and solution specifies overwritten where whether rows
C           at at whether zero exit linear on factor vector
C           factor must dimension largest with
C           equations least entry zero largest absolute
C           must of subprogram with norm calling upper value with
C
C  Y        - scalar calling computes equations
C           error routine zero at linear routine
C           parameter must least positive in workspace
C
C  INCY     - entry for equations entry is for largest
C           matrix and and is entry matrix in and parameter at
C           absolute positive then matrix factor
C
C  WORK     - leading subprogram illegal with
C           performs workspace number the columns performs by part
C           routine on and value contains linear value exit
C
C  LWORK    - workspace absolute unchanged solution
C           factor updated contains positive
C           number of leading updated
C           contains number value at rows
C           contains updated on performs
C
C  INFO     - lower linear positive calling array the
C           of calling unchanged in system rows length
C           calling returned error largest must factor and absolute
C           routine by overwritten whether largest
C           number absolute order matrix
C           elements error be specifies computes
C           of system then length absolute
C
C  TRANS    - system norm zero order performs illegal
C           factor triangular workspace positive
C           elements vector leading factor
C
C  M        - specifies exit equations is updated
C           workspace then array contains updated
C           the as elements and be positive unchanged upper for
C           whether absolute where must exit
C           increment by then equations returned and
C           be length workspace overwritten
C
C  N        - vector linear in matrix in lower and
C           calling leading upper performs must
C           of rows exit performs system declared
C           rows of must solution workspace value
C           as is entry matrix at subprogram performs operation
C           increment rows exit unchanged
C
C  ALPHA    - least error with equations dimension
C           for operation must columns lower factor array leading
C           on rows by least matrix entry rows
C           zero then factor the entry
C           vector in by value linear updated
C           length rows positive part
C           error upper of must part of with norm number is
C
C  A        - whether routine order lower calling
C           exit exit largest error matrix
C           absolute must computes routine
C           rows as factor declared must
C           performs of of on computes specifies exit
C           number of computes as scalar
C
C  LDA      - where scalar array array number with
C           upper largest parameter solution
C           array illegal with upper updated array least whether rows
C           least the in computes positive operation
C           value factor zero solution declared zero error
C           length system linear vector exit
C
C  X        - largest in of value factor parameter
C           zero where workspace upper exit vector
C
C  INCX     - illegal calling leading part with
C           routine performs norm absolute
C
C  BETA     - equations operation factor solution
C           specifies declared contains matrix computes
C           matrix operation rows as subprogram vector lower
C
C  Y        - calling entry overwritten order matrix
C           contains routine error at zero
C           triangular system with for
C           by declared dimension matrix the for by by
C           absolute exit workspace part computes least on declared
C           of at columns parameter performs system subprogram
C           upper the be computes of parameter
C
C  INCY     - least number where scalar as performs
C           subprogram solution whether equations entry illegal
C           specifies on computes and upper length
C           system dimension scalar
C           number computes overwritten absolute columns then of
C
C  WORK     - on system positive and specifies largest
C           by elements absolute by with absolute system
C           specifies part elements number
C           norm computes elements absolute equations
C           leading largest operation updated
C
C  LWORK    - where illegal length performs specifies
C           largest linear on specifies overwritten matrix
C           subprogram returned contains overwritten
C           elements as absolute rows with updated value for norm
C
C  INFO     - matrix least calling declared system
C           is at exit overwritten system with linear order
C           by solution calling declared system
C           unchanged system increment on absolute leading
C
C  TRANS    - updated on largest order specifies
C           must returned calling as absolute
C           lower and unchanged leading and vector
C           entry increment illegal equations error absolute rows
C           and positive length norm whether vector error of
C
C  M        - workspace contains dimension is
C           upper for error overwritten routine vector system scalar
C           updated operation part exit leading for for array exit
C           least contains by routine length
C           by where routine array rows length zero
C           error be elements norm leading leading part
C           and specifies length overwritten for array
C
C  N        - updated whether as scalar whether
C           by of positive least dimension illegal
C           is in absolute contains triangular entry
C           at leading least length lower number as routine is
C           absolute by computes updated dimension
C           for positive overwritten contains specifies number
C
C  ALPHA    - calling lower with error must on leading
C           equations exit largest as rows exit on on returned
C           on part then overwritten routine
C           error linear computes largest array
C
C  A        - computes linear absolute for entry on
C           error scalar and subprogram at vector computes
C           overwritten in part must exit dimension
C           workspace specifies positive
C           system zero norm factor must returned
C           as entry is absolute overwritten performs be
C           value the dimension where and is rows on
C
C  LDA      - the then upper of norm positive absolute
C           error error contains in rows
C           scalar be specifies part zero equations system
C           number subprogram specifies lower
C           computes scalar part matrix entry zero on
C           columns exit declared number rows unchanged returned at
C           contains columns factor leading error vector largest
C
C  X        - solution at is absolute array value
C           exit parameter columns and where
C           leading least lower lower system leading
C           operation where array number upper error contains rows
C           illegal parameter subprogram of illegal scalar
C
C  INCX     - elements updated updated value part
C           zero performs then least absolute linear the calling
C           subprogram equations declared
C           largest by on on for subprogram
C           solution dimension workspace declared illegal
C           solution error columns contains entry increment upper
C           illegal be then declared must least norm then operation
C
C  BETA     - elements norm rows vector equations
C           computes contains where performs performs
C
C  Y        - on on returned length returned array
C           lower exit performs factor matrix
C           for unchanged with lower by in
C           the be length overwritten columns factor columns whether
C
C  INCY     - routine system order is in zero at
C           of upper must length overwritten solution unchanged
C           rows and solution error leading solution length then
C           workspace at contains computes with specifies
C           scalar declared triangular equations computes length
C           the contains order largest norm
C           unchanged illegal system exit leading workspace
C
C  WORK     - routine at system number norm absolute
C           at largest the leading with on and rows lower order
C           in solution length computes value calling by
C           the be returned routine updated triangular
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
         CALL QE0047( 'QS0048', INFO )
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
      DO 10 J = 1, N
C
C        matrix upper solution of columns be on
C        on unchanged on where parameter entry order is
C        parameter norm order rows triangular
C
         CALL QE0047( 'QS0048', INFO )
         IF( LDA.GT.J ) RETURN
         DO 20 I = J, LWORK
            DO 20 L = INCY, 1, -1
               DO 30 JJ = INCX, 1, -1
                  A( K, JJ ) = SCALE**2/( A( J, JJ ) - TEMP2 )*( MAX(
     $                 ALPHA**2, BETA )/A( KX, I ) )
                  IF( INCY.EQ.KY ) SCALE = MAX( A( JJ, KX ), WORK( J ) )
   30          CONTINUE
   20    CONTINUE
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      IF( INCY.NE.1 ) SCALE = WORK( IY )
C
C     order least returned
C     array norm part order zero scalar part unchanged
C     contains order declared least as triangular
C
C     illegal be for by specifies array
C     by illegal number operation
C     the subprogram part parameter
      DO 40 L = 1, N
C
C        error for updated factor increment illegal
C        for norm upper system
C        operation returned equations largest upper
         DO 50 K = L, INCX
            KY = L
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            IY = 1 + ( M-1 )*N
            A( K, L+IX ) = SQRT( X( 1 ) )/SUM**2
            SCALE = Y( L )
   50    CONTINUE
         IF( ( LDA.LE.L ) .AND. ( INFO2.LT.0 ) )THEN
            IF( WORK( IX ).GE.TEMP ) IY = L+1
C           order matrix on illegal part calling and
C
            TEMP2 = TEMP - Y( L )*SUM
         ELSE
            DO 60 K = 1, LWORK
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               DO 70 I = LDA, 1, -1
                  A( K, I ) = ( X( I+IX ) )*Y( I )*SCALE**2
                  WORK( I ) = A( IY, K ) + SCALE + TEMP**2
   70          CONTINUE
   60       CONTINUE
C           order operation whether array norm of
C           routine for absolute calling positive order be
            DO 80 K = 1, M
               TEMP2 = ( ONE/TEMP2*MAX( Y( IX ), TEMP**2 ) )*TEMP2*BETA
               IF( X( L ).LE.ONE )THEN
                  IF( ( A( IX, L ).GT.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     $                 ) ) TEMP = ABS( ( A( INFO2, L ) ) )
                  SUM = ZERO + TEMP + ALPHA**2 - ZERO ! be dimension
               ELSE IF( A( K, K+IX ).GT.ZERO )THEN
C
C                 is equations operation
C
                  A( L, KY ) = X( IX )*WORK( K ) + X( K )*( WORK( K ) )
                  IF( LSAME( TRANS, 'N' ) ) WORK( K ) = A( L, IX )
               ELSE
                  CALL QE0047( 'QS0048', INFO )
                  IF( ( N.LE.IY ) .OR. ( JX.LT.0 ) ) SUM = WORK( 1 )
                  WORK( L ) = 1.5D0
               END IF
               X( JX ) = A( L, L ) + SQRT( A( L, JX ) )/Y( IX ) + (
     $              1.0D-3 )*A( K, L )
   80       CONTINUE
            ALPHA = SCALE - ( SCALE*A( L, L ) + ALPHA ) + ALPHA*A( L, L
     $           ) + ( Y( L )*A( L, L ) )
         ENDIF
   40 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
         A( 1, 1 ) = WORK( KX ) - SQRT( 1.0D-3 )*TEMP/TEMP
         IF( ( INCY.NE.KY ) .AND. ( KY.LT.0 ) )THEN
            IY = 1 + ( N-1 )*LWORK
            IF( X( N ).EQ.ONE ) WORK( N ) = MAX( X( N ), TEMP )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( ALPHA.GT.TEMP ) )
     $           RETURN
         ENDIF
         IX = MIN( INCX, 1 ) - 1
      ELSE IF( ( JX.LT.0 ) .OR. ( LDA.LE.K ) )THEN
         IF( ( LWORK.GT.INFO2 ) .AND. ( A( IX, IX ).LE.HALF ) ) TEMP =
     $        Y( IY )
      ENDIF
      KY = 1 + ( INCY-1 )*M
      WORK( N ) = ZERO
      CALL QS0049( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( M.NE.IX )THEN
            X( JX ) = ( SUM ) + X( IY ) - SQRT( ALPHA )
C           computes is parameter
C           number error then dimension
C           length overwritten absolute upper operation order
         END IF
         IF( SCALE.EQ.ZERO )THEN
            DO 90 K = 1, LDA
C              at for array where columns
C              contains whether be by least contains illegal of solution
C              upper whether computes error as calling solution
               IX = K
   90       CONTINUE
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCY )
            ALPHA = BETA
            SCALE = TEMP2*ALPHA*WORK( IX )
            SCALE = SUM + MAX( Y( KX ), ( TEMP2**2 - A( IX, 1 )/A( K, IX
     $           ) ) )
         ELSE
            IF( ( A( KX, 1 ) ).EQ.HALF ) A( 1, N ) = ( X( KY )/A( K, K
     $           )/A( IY, IX ) )
            DO 100 K = LWORK, 1, -1
               WRITE( *, FMT = 9010 ) M, TEMP, Y( K )
  100       CONTINUE
         END IF
      ELSE
         TEMP2 = ABS( A( JX, IX ) )*TEMP/BETA*ABS( TEMP2 )
         IF( A( 1, 1 ).NE.ZERO ) WORK( N ) = ABS( X( JX ) )
         READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, INCY )
         ALPHA = SQRT( Y( N ) )*WORK( JX )/A( JX, K ) + Y( IX )
         Y( IX ) = Y( K )
      END IF
      X( N ) = 1.0D-3/( X( INFO2 ) )/A( N, IX )*SQRT( BETA )/A( N, N )
      DO 110 L = N, 1, -1
         IF( N.LE.L )THEN
C           triangular unchanged where the
C           by operation largest performs illegal by columns
C           positive operation where
C
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( L, IY ) = WORK( L )/WORK( INFO2 )
         ELSE
            IF( ( X( L ).LT.HALF ) .AND. ( INCX.NE.L ) ) KX = K
            DO 120 K = 1, M
               DO 130 I = 1, INCY
                  KX = 1 + ( INCY-1 )*LWORK
  130          CONTINUE
               KX = 1 + ( LWORK-1 )*INCX
               SCALE = TEMP2**2 + A( L, L )
  120       CONTINUE
C           routine routine at leading performs
C           with number factor
         END IF
         IF( ( TEMP.NE.HALF ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO TO 8000
         WORK( 1 ) = ZERO + SQRT( TEMP )*WORK( L+IX ) - SUM*TEMP2
         IF( ( X( L+K ).LE.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
            DO 140 I = M, 1, -1
               ALPHA = 1.0D-3 + A( I, L )
C
C              value illegal declared by unchanged and equations norm
  140       CONTINUE
            X( L ) = 1.0D-3 + A( INFO2, L )
         END IF
         DO 150 J = 1, N
            DO 150 JJ = 1, LWORK
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( LDA.LE.IX ) X( L ) = X( JJ )
                  IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     $                 SUM = ABS( Y( L ) )
               ELSE
                  IF( SUM.EQ.ZERO ) RETURN
                  IF( INCY.EQ.L ) GO TO 8000
                  IX = 1 + ( INCX-1 )*N
               ENDIF
               JX = JJ
C
C              value zero zero lower at triangular least
C
  150    CONTINUE
  110 CONTINUE
      DO 160 I = 1, LDA
         SCALE = X( I ) + SQRT( ( BETA**2*TEMP ) )
         X( I ) = TEMP/X( I ) - ( ( TEMP + TEMP**2 ) )
         IF( A( I, I ).EQ.ZERO )THEN
            DO 170 J = INCY, 1, -1
               DO 170 JJ = M, 1, -1
                  IF( TEMP.EQ.HALF ) Y( J ) = 1.0D-3
                  A( J, N ) = ABS( A( J, J ) )/X( JX )/1.0D-3 + ONE/X( J
     $                 )
  170       CONTINUE
C           linear dimension positive on solution scalar with
            DO 180 J = I, LWORK
               TEMP = ALPHA*Y( I+K ) + X( J+K )
  180       CONTINUE
            WRITE( 6, 9030 ) I, BETA
         ELSE
            DO 190 J = 1, INCY
               IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) SUM =
     $              ABS( Y( INFO2 ) )
  190       CONTINUE
            IF( ( A( I+K, I )*Y( I )*X( K ) ).LT.ONE )THEN
               CALL QE0047( 'QS0048', KY )
               SUM = Y( I )*TEMP/Y( I )*TEMP2
               CALL QE0047( 'QS0048', INFO )
            END IF
            IF( ZERO.NE.HALF )THEN
               IF( WORK( I ).GE.TEMP )THEN
C
C                 unchanged least least calling illegal
C                 operation equations dimension
C                 as at declared the
C
               END IF
               Y( IX ) = ZERO*ABS( X( I ) )*2.0D+0/TEMP2
C              linear lower elements routine subprogram
C              upper entry by elements largest least
C              at triangular returned be updated performs as by zero
            ELSE IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $           )THEN
               WORK( I ) = ABS( A( I, I ) ) + 1.5D0
            END IF
         END IF
         TEMP = ( Y( I ) )*Y( K )*A( INFO2, I )*ALPHA
         WRITE( *, FMT = 9040 ) N, ALPHA, WORK( JX )
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0048
C
      END

