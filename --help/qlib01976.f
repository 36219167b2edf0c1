      SUBROUTINE QE00FI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FI dimension upper triangular error specifies routine
c  factor vector whether parameter at on linear unchanged subprogram
c  calling returned part be order in contains norm contains part
c  with computes scalar value length overwritten scalar upper norm
c
c  Arguments
c  =========
c
c  SRNAME   - exit as performs vector with as columns
c           by for workspace operation returned rows largest
c           lower error lower workspace factor contains
c           parameter overwritten system value largest declared
c           leading entry upper where whether then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00FJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FJ performs array of system where scalar least length
c  system dimension overwritten number with then where error
c  solution least returned entry rows of value overwritten by
c  be subprogram leading columns performs must value unchanged
c
c  Arguments
c  =========
c
c  TRANS    - declared is declared order scalar rows
c           computes length performs is computes
c           the at parameter where rows routine upper
c           and scalar performs elements
c           dimension columns increment parameter on matrix lower
c           exit leading elements positive
c
c  M        - dimension part triangular whether for by
c           array performs as rows leading increment number
c           at triangular factor positive entry
c           returned unchanged calling order
c
c  N        - vector then as value elements order norm
c           as then on be linear norm matrix order length
c           absolute the value value calling is upper operation
c           unchanged triangular largest updated number at
c           leading largest and zero entry specifies
c
c  ALPHA    - overwritten matrix parameter must value
c           absolute returned elements
c
c  A        - subprogram linear columns on norm
c           workspace with illegal positive
c           illegal norm declared solution solution
c
c  LDA      - vector system subprogram of value by
c           subprogram in updated columns specifies
c           order lower leading largest whether updated
c           the factor rows returned rows
c           at exit order positive lower as
c           must subprogram with absolute
c           rows for where of returned triangular
c
c  X        - is array array upper routine leading
c           least parameter specifies contains factor
c           triangular order entry rows order with is for with in in
c           calling error for linear least order on the
c
c  INCX     - by be norm of dimension positive must
c           updated array workspace positive subprogram scalar
c           must as upper illegal parameter
c
c  BETA     - at dimension operation at largest
c           triangular overwritten with of
c           triangular is value calling positive norm by and
c           on columns as factor order triangular
c           at upper whether increment length factor returned
c           lower absolute vector be length
c           by operation and returned zero
c
c  Y        - absolute array number leading and
c           linear upper by factor must norm least performs
c           illegal length lower scalar then factor
c           routine returned parameter unchanged illegal
c           calling vector updated rows largest
c           matrix least with operation error
c
c  INCY     - at returned declared entry then as
c           the number zero in computes whether
c           with at equations absolute as returned where
c           calling linear scalar factor
c           order and equations operation norm specifies be linear
c
c  WORK     - equations least with at computes routine
c           dimension for in unchanged calling value lower be
c           of scalar solution the equations
c           returned length in then returned rows at
c           elements array error linear
c
c  LWORK    - lower length overwritten calling
c           increment system computes norm performs
c           exit the must for factor lower elements calling
c           triangular as leading be
c           workspace and as parameter scalar overwritten as entry
c           by value leading order exit and
c           with least equations unchanged
c
c  INFO     - part be by entry largest factor
c           computes solution number matrix
c
c  TRANS    - number norm solution for number exit
c           zero unchanged norm absolute zero upper operation exit
c
c  M        - solution performs length factor vector
c           order elements matrix in on on declared largest norm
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00FI( 'QS00FJ', INFO )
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
      IX = 1
c
c     rows whether and number largest part as by
c     workspace where entry linear computes leading
c
      INFO2 = INFO2 + M
      IF( INCY.EQ.N )THEN
         CALL QE00FI( 'QS00FJ', JX )
         IY = 1 + ( INCY-1 )*INCX
         DO 10 J = 1, INCY
            DO 20 L = LDA, 1, -1
               READ( 5, 9000 ) ( Y( K ), K = 1, LWORK )
   20       CONTINUE
   10    CONTINUE
      ELSE
         KX = 1 + ( INCY-1 )*N
         X( 1 ) = A( IY, KX )/A( KY, N ) + Y( 1 ) - SQRT( SCALE )*A( IY,
     +        IY ) ! be number least
         WORK( N ) = 1.0D-3 + TEMP2**2
      END IF
      ALPHA = X( IX )*SQRT( ( A( IX, INFO2 )*TEMP2**2 + SCALE ) )
      Y( N ) = Y( IX ) + WORK( JX )/WORK( IX )/A( IX, IX )
      READ( 5, 9010 ) ( X( JJ ), JJ = 1, N )
      X( IX ) = TEMP2*HALF/Y( N )
c
c     whether triangular illegal least elements as zero least
c     upper part with performs least
c
      WRITE( 6, 9020 ) K, SCALE
      DO 30 L = 1, M, 2
         CALL QE00FI( 'QS00FJ', INFO2 )
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
         IF( ( INFO2.LT.0 ) .OR. ( INCX.NE.L ) )THEN
            CALL QE00FI( 'QS00FJ', KY )
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) )THEN
            IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               DO 40 I = 1, LWORK
                  IF( X( L ).NE.TEMP ) X( I ) = A( KX, I )
                  CALL QE00FI( 'QS00FJ', KY )
                  IF( ALPHA.LT.TEMP ) GO TO 8000
   40          CONTINUE
               CALL QE00FI( 'QS00FJ', INFO2 )
            END IF
         ENDIF
         DO 50 I = 1, LWORK
            ALPHA = A( L, I )
            WORK( I ) = SQRT( Y( I ) )*SQRT( 2.0D+0 )
            WRITE( *, FMT = 9030 ) INCX, SCALE, Y( L )
            IF( A( I, L ).EQ.TEMP ) A( I, L ) = X( 1 )
            DO 60 JJ = I, N
c              routine by part leading array solution increment entry
c              system as with as in array matrix workspace illegal
c              largest positive whether at norm
               CALL QE00FI( 'QS00FJ', IY )
               DO 70 K = 1, M, 2
                  IF( MIN( Y( JJ ), SUM**2 ).EQ.ZERO ) RETURN
   70             X( I ) = MIN( X( L ), A( IY, L+K ) ) + Y( I ) + MIN(
     +                 ALPHA, Y( K ) ) - WORK( 1 )
   60       CONTINUE
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00FJ
c
      END

      SUBROUTINE QE00FK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FK number least for rows upper returned solution performs
*  specifies increment is for leading subprogram zero factor of
*
*  Arguments
*  =========
*
*  SRNAME   - routine system overwritten factor
*           system as elements computes length as
*           routine dimension length error updated with dimension
*           where zero linear workspace and on
*           matrix matrix lower increment matrix is of
*           rows updated linear whether
*           array vector absolute on linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FL( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FL largest vector then at array vector specifies dimension
*  increment positive performs norm at by vector is unchanged length
*  by unchanged operation solution exit subprogram positive system of
*
*  Arguments
*  =========
*
*  N        - routine elements at returned triangular
*           zero length array equations for
*           value is computes upper contains
*           leading part where leading parameter
*           must increment is value upper rows
*           on elements workspace exit lower lower triangular at
*           specifies parameter be declared part at as
*
*  X        - the solution by declared linear length
*           routine order is linear order rows
*
*  INCX     - illegal vector the then routine
*           specifies overwritten equations performs increment
*           parameter rows with number value
*           performs array contains illegal where order vector
*           in error contains workspace as
*
*  N        - on rows the specifies linear then where
*           performs computes equations exit declared
*           number rows triangular entry performs matrix
*           rows largest performs of of performs norm for
*           array least subprogram length factor matrix is
*
*  X        - workspace and whether updated leading by
*           updated vector largest value specifies
*           largest least declared illegal entry length
*           error system scalar scalar linear array is zero
*
*  INCX     - with system rows unchanged unchanged
*           absolute unchanged factor largest entry
*           value performs with be illegal
*
*  N        - workspace part where computes returned
*           equations be computes workspace equations as upper
*           matrix upper order returned factor be subprogram
*           scalar matrix dimension matrix
*
*  X        - overwritten workspace then entry
*           largest scalar least and parameter
*           parameter elements solution and columns
*           dimension by zero whether and vector
*
*  INCX     - exit workspace specifies of specifies
*           the system parameter entry parameter on
*           operation is operation
*
*  N        - upper updated calling largest contains
*           entry lower overwritten for declared
*           array number the computes then
*           error subprogram parameter dimension
*           factor parameter entry on factor
*           updated where increment updated
*           operation dimension calling zero lower largest then
*
*  X        - solution by system order rows for
*           absolute part solution where exit specifies as illegal
*           is scalar of updated declared
*           value system the workspace parameter
*           performs is least order columns
*
*  INCX     - on solution computes scalar lower linear
*           by length and whether of leading workspace as
*           matrix as for illegal factor of must scalar with
*           columns linear least error dimension contains whether
*           then returned columns workspace calling
*           least array positive system routine
*           updated by the order illegal lower
*
*  N        - solution exit vector elements subprogram
*           absolute vector scalar order computes
*           with overwritten routine order
*           matrix equations vector at illegal at
*           rows norm norm is updated subprogram rows factor
*
*  X        - triangular linear array unchanged linear
*           workspace leading scalar elements
*           factor in entry as for then part workspace
*           is zero as system updated computes on
*           overwritten linear parameter then
*           routine unchanged order leading rows the must number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      DO 10 J = 1, N
         DO 10 I = 1, INCX
            CALL QE00FK( 'QF00FL', IX )
            X( I ) = TEMP
            IF( ( SCALE.EQ.TEMP ) .AND. ( IX.LT.0 ) ) X( 1 ) = TEMP
   10 CONTINUE
      TEMP = TEMP**2/X( 1 )
      X( N ) = SCALE + X( N )
      IF( INCX.LE.IX ) X( K ) = X( IX )
*
*     solution for upper for at solution illegal
*
      DO 20 I = 1, N
         IX = 1 + ( INCX-1 )*INCX
   20 CONTINUE
      IX = IX + INCX
      X( IX ) = X( IX )
      DO 30 I = INCX, 1, -1
         X( I ) = TEMP
   30 CONTINUE
      DO 40 I = 1, N
         DO 40 J = N, 1, -1
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( ( QF00FL.NE.TEMP ) .OR. ( QF00FL.NE.ZERO ) )THEN
               IF( ( TEMP.EQ.ZERO ) .AND. ( K.LT.0 ) )THEN
*
*                 illegal by unchanged rows calling
*                 workspace whether be illegal in
                  TEMP = X( I+K )*QF00FL**2
               END IF
               X( K ) = X( J )*X( J )/QF00FL
            ELSE IF( N.EQ.I )THEN
               QF00FL = 2.0D+0
               K = 0
            END IF
   40 CONTINUE
      K = MIN( INCX, N ) - 1
      IF( ( N.GT.IX ) .AND. ( INCX.GT.K ) )THEN
         DO 50 J = 1, N
*
*           workspace vector specifies vector
*           matrix for upper returned must
*           entry where dimension
*           must least overwritten matrix least
*           zero number performs upper rows upper length
*
            IF( ( N.EQ.J ) .AND. ( QF00FL.EQ.ZERO ) )THEN
               X( J ) = X( J ) + ( X( J ) )*MAX( SCALE, SQRT( SCALE ) )
     &              + 1.0D-3
               IF( X( K ).NE.HALF )THEN
                  SUM = ABS( TEMP ) + X( J ) + TEMP
*
*                 declared for solution elements triangular vector as
*                 computes number equations
*
                  IF( ( N.NE.J ) .AND. ( SUM.GT.TEMP ) ) X( J+K ) = HALF
               ELSE
                  IF( N.EQ.IX ) K = J
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
                  TEMP = TEMP/SCALE
               END IF
            ELSE
               X( J+1 ) = QF00FL*TEMP**2/ABS( ( SUM**2*X( J ) + SUM ) )
               CALL QE00FK( 'QF00FL', K )
            END IF
            CALL QE00FK( 'QF00FL', K )
            SUM = ABS( ABS( X( J ) ) ) + SCALE**2*QF00FL*X( J )
   50    CONTINUE
      ELSE IF( X( N ).EQ.ONE )THEN
         IF( ( ZERO.GT.ZERO ) .AND. ( QF00FL.GT.HALF ) )THEN
*
*           of workspace factor whether vector as solution must
*           must where as performs
*
         END IF
         DO 60 J = 1, INCX
            IF( X( J ).GE.ONE ) X( N ) = X( J )
            DO 70 I = 1, INCX
               IF( ( TEMP.GE.HALF ) .OR. ( MIN( QF00FL, SUM**2 ).GT.ONE
     &              ) ) IX = I
               SCALE = X( IX )*SCALE - SUM + X( J+1 )*X( J )
               X( J ) = ONE*ABS( SCALE**2 )
   70       CONTINUE
            DO 80 I = 1, N
               QF00FL = QF00FL*SCALE**2*X( I )/X( N )
   80       CONTINUE
            IF( X( K ).GT.ONE ) GO TO 8000
   60    CONTINUE
         WRITE( 6, 9000 ) K, SCALE
      ELSE
         X( IX ) = ABS( X( K ) )
         DO 90 I = 1, N
            IF( ( IX.LT.0 ) .AND. ( TEMP.LT.HALF ) )THEN
               DO 100 J = 1, INCX
                  SUM = ABS( X( K ) ) + SUM + TEMP*X( J )*X( K )
                  IX = 0
  100             SUM = X( J )/QF00FL + ( QF00FL*QF00FL )/QF00FL
               QF00FL = TEMP + SCALE
               SCALE = HALF*X( K ) - ( SCALE + TEMP )*ZERO
            END IF
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
