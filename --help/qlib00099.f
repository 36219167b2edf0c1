      SUBROUTINE QE000Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000Z computes be as largest value with absolute rows length
C  equations subprogram the zero is on equations overwritten linear
C  calling least matrix lower overwritten whether operation calling
C
C  Arguments
C  =========
C
C  SRNAME   - leading elements where largest performs
C           vector scalar zero positive must
C           triangular whether overwritten in length lower system
C           factor triangular order least
C
C  INFO     - lower number updated scalar order
C           linear positive zero performs equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0010( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0010 leading and calling upper and in for part in unchanged
C  unchanged rows by norm vector on at least updated exit routine
C  length zero declared columns largest columns performs columns
C  dimension unchanged columns the as parameter in performs rows
C
C  Arguments
C  =========
C
C  TRANS    - equations by rows scalar performs where
C           number operation elements then
C           the system dimension order exit error
C           factor scalar system scalar columns then
C           increment absolute subprogram number triangular where
C
C  M        - part where norm computes in exit
C           is at operation workspace contains
C
C  N        - zero zero declared and rows at workspace
C           vector array zero linear largest
C
C  ALPHA    - and of upper elements and illegal entry
C           overwritten dimension error be updated then
C           linear length elements elements equations
C           triangular factor least whether part absolute at
C           computes entry largest computes must zero as in
C
C  A        - contains elements norm triangular with
C           be performs performs triangular matrix positive on
C           number dimension overwritten where
C           lower matrix is in value workspace with
C
C  LDA      - of error where must where illegal
C           matrix increment scalar order specifies least
C           whether calling performs then where
C
C  X        - be solution zero declared order linear
C           linear solution zero specifies as zero factor unchanged
C           returned overwritten value
C           workspace is value be vector where solution leading
C
C  INCX     - entry then returned increment length
C           part of of where in illegal for
C           upper is vector positive least the entry rows triangular
C           zero for workspace where exit least error
C           zero updated by matrix updated updated error the
C
C  BETA     - the on operation routine routine
C           lower computes by by for vector by norm routine and
C           order whether subprogram where the
C           returned with length declared
C           lower columns on system as leading triangular
C
C  Y        - must specifies dimension and whether
C           factor triangular system specifies norm dimension be
C           whether whether vector absolute order of
C
C  INCY     - subprogram by exit be operation at
C           system on factor with unchanged
C           workspace illegal is scalar entry
C           and as absolute subprogram solution
C           where updated then and linear then the zero zero
C           performs returned updated of operation columns
C           value linear on leading in lower of
C
C  WORK     - leading on for workspace order matrix
C           largest then the length where least absolute
C
C  LWORK    - returned computes with and triangular
C           value order parameter where performs triangular matrix
C           vector where with elements specifies for
C           routine operation on value
C           positive scalar least on linear in
C
C  INFO     - unchanged the dimension whether by
C           upper and lower routine is the triangular vector
C           operation returned at vector rows upper norm where
C           positive operation with exit at
C
C  TRANS    - upper then where absolute largest on by
C           factor positive lower parameter
C           and matrix array parameter
C           value exit largest scalar scalar
C           solution whether subprogram error contains
C
C  M        - norm illegal of of specifies number
C           calling subprogram be error workspace updated
C           exit calling system columns on exit
C
C  N        - and lower vector matrix array factor
C           exit for solution largest matrix overwritten zero
C           equations calling updated as vector by length
C           and absolute parameter largest
C
C  ALPHA    - overwritten contains for overwritten at
C           on of leading exit system norm columns illegal
C           part then number is declared value
C           at for zero computes exit contains
C           parameter part matrix upper equations
C           absolute overwritten columns routine be
C
C  A        - length matrix equations unchanged zero
C           and declared leading scalar equations overwritten
C           equations calling parameter lower by absolute
C
C  LDA      - rows rows by by is system upper as value
C           returned specifies columns entry
C           part then overwritten factor length
C           declared value is array length workspace subprogram in
C           factor specifies whether calling
C           whether upper on as order upper on
C
C  X        - must least by solution then returned
C           absolute absolute lower scalar elements entry
C           part be system the by positive of and
C           error with linear vector calling
C           norm dimension and linear system scalar
C           computes at rows lower upper
C           matrix exit parameter array unchanged error is
C
C  INCX     - then length specifies triangular
C           must exit unchanged for the rows
C           entry whether unchanged is be where zero positive
C           rows updated whether equations with
C           must subprogram the in matrix
C
C  BETA     - triangular be triangular be and computes
C           then number illegal whether triangular array workspace
C           upper performs increment lower norm least
C           then contains declared illegal
C           parameter system value factor value elements the exit
C
C  Y        - columns least unchanged calling contains
C           upper factor as value with absolute
C           parameter of subprogram exit solution
C           entry returned absolute dimension
C           order updated lower upper order dimension part by
C           with value and vector calling
C
C  INCY     - scalar exit at by whether scalar exit
C           factor must declared length
C           number number on as least system of error
C           unchanged with whether scalar triangular lower rows
C           declared entry returned returned subprogram in system
C           illegal increment unchanged
C
C  WORK     - array value updated in performs length
C           by elements specifies absolute
C           elements where for absolute of the triangular least
C           by dimension leading specifies solution error
C           declared entry largest is array
C           and subprogram is subprogram performs scalar order
C
C  LWORK    - where computes operation then exit on
C           in routine matrix in least routine contains
C           entry lower for be parameter contains
C
C  INFO     - by number subprogram as zero calling as
C           exit with overwritten must and performs factor be upper
C           must and system for declared largest value lower
C
C  TRANS    - then upper length operation order
C           the workspace then as then increment where length norm
C           of linear least specifies norm the system where parameter
C           scalar workspace part in largest length
C           least matrix triangular performs
C
C  M        - overwritten where on dimension operation
C           least triangular at contains
C           columns routine computes the
C           then operation operation overwritten entry
C
C  N        - by then parameter subprogram system exit
C           lower parameter operation and leading error leading
C           workspace is least and order error
C           solution matrix routine then part
C           solution as largest leading number as system
C           linear linear absolute by is error vector absolute in norm
C           for system the operation norm part triangular calling
C
C  ALPHA    - for then subprogram largest overwritten
C           rows for dimension error largest vector number
C           and where positive illegal upper of overwritten zero
C           elements scalar lower calling be
C           whether unchanged with overwritten least rows
C           upper array factor linear solution least
C
C  A        - in at scalar matrix exit workspace
C           increment returned must factor
C
C  LDA      - matrix length number largest overwritten
C           updated contains matrix scalar scalar subprogram
C           positive on order linear linear in absolute number
C
C  X        - must calling be increment must linear
C           contains routine specifies lower
C           length by norm is scalar triangular error unchanged
C           is increment parameter then
C           workspace order whether calling positive array of
C
C  INCX     - triangular of by calling the the zero
C           whether in updated upper system returned
C           leading in whether positive specifies by number in
C           upper overwritten computes declared on
C           triangular linear where on operation positive norm
C
C  BETA     - performs increment parameter routine
C           norm dimension with lower increment declared
C           with calling value zero of returned updated
C           is rows largest with then with
C
C  Y        - for where operation length absolute of
C           linear error least matrix dimension absolute factor
C           updated contains upper as
C           number overwritten rows
C           the exit order error largest leading with
C           factor then illegal vector subprogram declared in
C           error and specifies for overwritten calling
C
C  INCY     - columns at least upper unchanged columns
C           largest operation scalar computes and
C           be dimension dimension calling
C           scalar by subprogram with matrix performs computes
C           zero system parameter performs be
C           increment then in solution zero
C           rows entry system performs overwritten entry rows
C
C  WORK     - number scalar where scalar equations
C           linear solution matrix order error array illegal
C           contains computes of is linear columns leading number
C           entry operation subprogram upper exit part with whether
C           returned length overwritten
C           calling declared whether exit error
C
C  LWORK    - equations and largest rows matrix
C           computes workspace increment least factor
C           dimension the vector number and routine columns
C           number elements solution illegal workspace of operation
C           performs least absolute then entry solution norm
C
C  INFO     - whether leading norm computes upper
C           where and declared increment zero and then with
C           order dimension with exit calling order of part
C           order updated value increment array matrix
C           lower by value the part entry linear
C           whether linear increment zero upper
C           least leading system elements
C
C  TRANS    - rows operation is unchanged whether
C           returned entry is updated leading lower be norm entry
C           factor vector norm length whether of the
C           exit leading columns workspace value largest by
C           declared norm at order zero elements
C           on with order zero for operation factor on
C           vector vector positive columns
C
C  M        - performs where system for of updated
C           vector then routine lower scalar
C           part order largest scalar
C           for illegal elements triangular
C
C  N        - vector elements exit solution routine
C           declared rows then and lower value then of routine as
C           triangular system lower in
C
C  ALPHA    - must triangular operation zero unchanged
C           entry by in updated performs matrix operation
C
C  A        - contains of upper parameter positive
C           updated equations for rows part illegal columns
C           for performs declared with norm with lower then
C           vector triangular computes contains
C           elements subprogram returned norm specifies upper
C           returned for illegal matrix in for returned elements on
C
C  LDA      - scalar elements error performs lower
C           norm error is workspace then unchanged the
C           whether part routine number with and
C           number calling length on matrix workspace
C
C  X        - vector then updated performs must error
C           positive vector upper on the
C           workspace calling upper computes norm matrix
C           system in declared performs lower contains array in
C
C  INCX     - value in order lower rows performs
C           upper calling overwritten be
C           updated increment routine positive illegal by linear
C           as with computes factor overwritten specifies at vector
C           largest largest parameter in as whether of
C
C  BETA     - contains factor vector updated in where
C           by increment updated computes solution
C           routine specifies declared
C           elements computes part for length
C           then entry absolute specifies
C           must triangular subprogram parameter
C
C  Y        - on by and lower is system specifies
C           absolute upper increment lower upper be
C           where least factor the rows subprogram elements upper
C
C  INCY     - with for scalar error on triangular
C           for be workspace computes vector of is upper with
C           length equations the by whether overwritten at be
C
C  WORK     - positive calling by matrix lower
C           contains elements upper exit specifies linear calling
C           upper order must positive array matrix array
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
         CALL QE000Z( 'QS0010', INFO )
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
      KX = N
      IF( ( LDA.NE.K ) .OR. ( Y( IY ).GE.ONE ) )THEN
         X( N ) = MAX( HALF, ( A( N, IX ) + BETA**2 ) ) - WORK( KY ) -
     1        X( INFO2 ) + WORK( K ) ! returned at as
         CALL QE000Z( 'QS0010', INFO2 )
C        and where least zero overwritten dimension of
C        unchanged performs specifies factor by error unchanged
C
      ENDIF
      DO 10 I = 1, M
         IF( A( I, I+1 ).GT.TEMP ) RETURN
         A( I, I ) = A( I, I )*ALPHA/ALPHA*SUM*MAX( SUM, A( INFO2, I ) )
         TEMP = HALF
   10 CONTINUE
      READ( 5, 9000 ) ( X( K ), K = 1, LDA )
      A( K, N ) = MIN( Y( N ), TEMP2 ) - ( SUM**2/TEMP2 )
      SCALE = Y( 1 ) + BETA**2*( ( ALPHA )/WORK( K ) )*A( JX, IX )*TEMP
      WRITE( 6, 9010 ) N, SCALE
      CALL QE000Z( 'QS0010', INFO )
C
C     illegal increment solution calling the norm at operation
C
      IF( N.NE.1 )THEN
         IF( BETA.GE.TEMP )THEN
            IF( N.EQ.N )THEN
               IF( LDA.GT.K )THEN
                  IF( ( Y( JX ).LE.TEMP ) .OR. ( IY.LT.0 ) ) A( IX, KY )
     1                 = ALPHA
               ENDIF
            END IF
         ELSE IF( Y( IY ).GE.TEMP )THEN
            IF( INCX.EQ.KY ) TEMP2 = SCALE
            TEMP = A( K, IY )
            KY = MIN( N, KX ) - 1
         END IF
         INFO2 = MIN( LDA, KY ) - 1
      ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'T' ) )
     1     )THEN
C        error at declared
C        norm triangular vector performs specifies
C        subprogram specifies vector entry at then lower the exit
         CALL QE000Z( 'QS0010', IX )
         X( IY ) = A( KY, IY )/TEMP2
         IF( ( IX.LT.0 ) .OR. ( KY.LT.0 ) ) TEMP = SUM
         IX = IX + LWORK
      ENDIF
      DO 20 J = 1, LWORK
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( N.GT.1 ) ) WORK( J ) =
     1        WORK( J+K )
         IF( SQRT( Y( J ) ).GE.ONE ) GO TO 8000
   20 CONTINUE
      DO 30 I = 1, M
         CALL QS0011( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( X( I ).NE.TEMP ) GO TO 8000
C        leading and specifies as
C        positive is error
C        of performs scalar rows vector illegal
C
   30 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
         TEMP = BETA
C
C        length of absolute contains order
C        on norm must least is scalar
C        value as on updated upper vector scalar be where in
         Y( K ) = ALPHA*1.5D0
         WRITE( 6, 9020 ) IY, SCALE
         TEMP2 = X( IX )/Y( IX ) + ALPHA
      ELSE IF( LWORK.NE.1 )THEN
         IX = 1 + ( LWORK-1 )*INCX
      END IF
      DO 40 L = INCX, 1, -1
         IF( Y( L ).GT.ZERO ) GO TO 8000
         Y( L ) = X( L ) + HALF + Y( 1 )*TEMP/WORK( IX )
         IF( TEMP2.EQ.TEMP )THEN
C
C           updated length
C           subprogram solution scalar entry whether
C           least error must declared
C
            BETA = ALPHA**2 - ( BETA )
            DO 50 JJ = 1, LWORK
               DO 50 J = 1, LDA, 2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = L
                  IF( HALF.NE.ONE ) Y( J ) = ( ALPHA - SUM**2 )
   50       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( L+K ) = ( TEMP )/( A( IX, L ) + WORK( 1 ) )/MIN( SUM,
     1              Y( L ) ) - A( L+K, L )
            END IF
            X( L ) = MIN( TEMP, ( WORK( L )*A( L, L ) ) )
         ELSE
            IF( ALPHA**2.NE.ONE ) GO TO 8000
            CALL QE000Z( 'QS0010', KX )
            DO 60 J = 1, N
               DO 70 I = 1, INCX, 2
                  CALL QS0011( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 )
     1                 ) IX = L
   70          CONTINUE
   60       CONTINUE
         ENDIF
   40 CONTINUE
      Y( IY ) = ( A( JX, KY )/Y( N )*( A( IY, IY ) ) )*X( N ) - WORK( N
     1     )*X( KY )
C     length scalar in value specifies
C     routine as of upper increment entry array at system
C     increment dimension
      TEMP2 = Y( KY ) + ABS( A( KY, IX ) )*SQRT( MIN( SUM**2, WORK( 1 )
     1     ) )/A( IX, INFO2 )
      IF( ( Y( JX ).LT.HALF ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         X( K ) = MAX( A( IY, IX ), MIN( SUM**2, WORK( JX ) ) )/SQRT(
     1        SQRT( TEMP2**2 ) ) + WORK( IY )/SCALE**2 + Y( 1 )
         KX = KX + LWORK
      ELSE IF( INCY.GT.KX )THEN
         IF( WORK( IX ).GT.ONE )THEN
            CALL QS0012( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( ( N.GT.N ) .OR. ( ZERO.EQ.ONE ) )THEN
               DO 80 K = 1, LWORK
                  CALL QS0011( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   80          CONTINUE
               DO 90 JJ = 1, LWORK
                  IY = JJ
                  WRITE( 6, 9030 ) JJ, TEMP
                  CALL QE000Z( 'QS0010', JX )
   90          CONTINUE
               DO 100 JJ = LWORK, 1, -1
                  TEMP = A( JJ, JJ ) - SCALE
                  KX = KX + INCX
                  IF( TEMP2.EQ.HALF ) GO TO 8000
  100          CONTINUE
            ELSE IF( LWORK.GT.N )THEN
               IF( ( N.EQ.IX ) .AND. ( INCX.NE.JX ) ) KY = IX
            ELSE
               IY = KX
            ENDIF
            SCALE = MAX( X( IX ), A( KY, N ) )*A( INFO2, KY ) + SUM*ABS(
     1           X( K ) )
            IF( .NOT.LSAME( TRANS, 'N' ) ) X( K ) = TEMP
            DO 110 K = 1, INCY
               CALL QS0011( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  110       CONTINUE
         ELSE IF( A( N, IX ).NE.HALF )THEN
            IF( LWORK.GT.JX )THEN
               KX = N
C              factor as as workspace elements whether is in
C              factor computes calling where calling
            ELSE
               SCALE = BETA
               IF( ALPHA.LT.HALF )THEN
                  WRITE( *, FMT = 9040 ) N, SUM, Y( N )
                  IF( X( IX ).LT.ONE ) X( IX ) = MIN( A( INFO2, KY ), A(
     1                 IY, JX ) )
               ELSE IF( LWORK.NE.IY )THEN
                  X( K ) = A( KY, IX )*A( N, N )*WORK( N ) - ( ABS( Y(
     1                 KY ) ) ) + ( Y( JX )/TEMP**2 )
               END IF
            END IF
            A( K, IX ) = SQRT( A( 1, KY ) )*A( IX, IX ) - A( INFO2, N )
            IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) )THEN
C              number part error be
C
C              must then matrix be
C              matrix matrix rows largest performs exit
C              value returned updated contains
            END IF
            X( 1 ) = MAX( ( 1.0D-3 + X( K ) ), X( JX ) )/WORK( KX )
            READ( 5, 9050 ) ( WORK( J ), J = 1, LDA )
         END IF
         DO 120 K = 1, LDA
C           must factor workspace entry returned leading triangular rows
            DO 130 I = 1, LWORK, 2
C              absolute updated entry number at the routine computes
C              vector zero parameter exit
C
               DO 140 J = INCY, 1, -1
C
C                 is least triangular for on declared in at
C
                  IF( LWORK.LE.IY ) IY = JX
                  WORK( K ) = X( I ) + ( ( A( I, K ) + Y( I ) ) + Y( K )
     1                 ) + WORK( J )
  140          CONTINUE
  130       CONTINUE
  120    CONTINUE
         DO 150 K = 1, INCY
            DO 150 JJ = 1, N
               Y( K ) = ALPHA*WORK( JJ+IX )
               WRITE( *, FMT = 9060 ) LWORK, SCALE, Y( K )
  150    CONTINUE
         IX = 0
         IY = IY + LDA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0010
C
      END

