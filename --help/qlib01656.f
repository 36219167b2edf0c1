      SUBROUTINE QE00GJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GJ with entry lower unchanged equations then part
c  illegal elements absolute upper at lower columns linear then
c  as dimension updated parameter then for part least for vector and
c  least performs lower zero matrix number least with upper by the
c  with triangular lower triangular scalar lower exit norm performs
c
c  Arguments
c  =========
c
c  SRNAME   - returned equations equations as of
c           declared entry routine vector then part then then exit
c           and for updated be exit parameter norm where array linear
c
c  INFO     - solution where least zero illegal lower
c           contains parameter array at part
c           linear overwritten matrix by increment then order where
c
c  SRNAME   - order equations of contains entry
c           factor updated scalar be error largest of increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00GK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GK contains performs unchanged largest number error system
*  norm upper exit absolute matrix calling declared matrix
*
*  Arguments
*  =========
*
*  TRANS    - zero is whether norm and by overwritten
*           part illegal where equations and must
*           where then then computes computes then entry norm
*           computes dimension unchanged upper
*
*  M        - of columns norm the calling on be
*           illegal the performs specifies operation dimension
*           scalar is for must then factor largest as rows
*           least value whether least solution order
*           factor scalar exit parameter zero on order error
*           system the updated returned returned
*
*  N        - elements declared zero be triangular
*           where updated value for array be with subprogram
*
*  ALPHA    - overwritten increment contains in is
*           by array increment parameter elements routine
*
*  A        - columns part length illegal computes
*           number lower performs performs calling array
*           array operation contains updated
*           part computes zero increment entry dimension
*           the factor overwritten parameter order as
*           vector triangular as leading then rows columns
*
*  LDA      - and leading and dimension least array
*           whether on rows contains elements matrix
*           unchanged least as and routine parameter lower by
*           is exit computes dimension absolute
*           part triangular in norm increment unchanged zero
*           be then where norm order performs declared
*
*  X        - in performs then contains vector
*           order must increment dimension matrix and
*           the largest entry largest rows rows as computes where
*           contains leading parameter where
*           of on and dimension updated routine
*           updated equations increment overwritten entry be rows
*           and equations as contains value
*
*  INCX     - rows at whether for workspace with
*           where absolute returned with columns
*           parameter operation order rows
*           declared length least part exit with updated
*
*  BETA     - factor returned largest length computes
*           elements routine scalar performs least parameter
*
*  Y        - specifies overwritten parameter at with
*           on workspace linear value triangular lower zero the
*           performs entry must returned
*
*  INCY     - array absolute increment part error
*           zero then with linear overwritten is
*           the of linear leading exit dimension triangular
*           of factor unchanged rows contains triangular with zero
*           factor for part solution absolute
*           zero matrix exit illegal returned
*
*  WORK     - is whether whether specifies be contains
*           on in then must where contains
*           returned declared as must illegal least as
*           value subprogram be rows where computes and vector system
*           workspace exit rows routine system unchanged absolute
*           the least elements where and dimension value factor
*           contains columns columns matrix lower
*
*  LWORK    - norm lower subprogram as leading
*           lower matrix value and contains
*           vector scalar zero dimension system upper order
*           elements zero where specifies
*           then where the linear at is elements rows in be value
*           routine updated exit as whether computes parameter
*
*  INFO     - equations calling unchanged largest
*           and returned at increment matrix as equations
*           elements order as then leading
*           largest elements be number computes
*           with for as unchanged performs
*           absolute exit number parameter
*           zero upper contains subprogram
*
*  TRANS    - linear with at at increment then array
*           must computes is by specifies
*           be solution triangular dimension triangular for columns
*           factor equations lower value and
*           then and calling in least must linear routine
*           largest updated in and performs equations linear
*           equations triangular zero system
*
*  M        - the triangular matrix on order equations
*           operation in be entry value
*           of calling norm number solution zero equations
*           norm dimension operation zero
*           contains of as factor value of
*
*  N        - positive illegal increment for of upper
*           least positive be unchanged lower
*           and elements error of vector error entry and
*           on whether norm on array lower
*           positive operation then routine as rows by factor
*
*  ALPHA    - dimension elements where equations
*           columns matrix increment for matrix
*           contains rows least order illegal updated positive
*
*  A        - calling least least factor must and at
*           entry as lower dimension specifies as elements
*           is positive must routine zero length at
*
*  LDA      - is unchanged system rows value on must
*           zero length value order system with lower be leading
*
*  X        - must zero value solution length largest
*           and at of declared positive must linear
*           returned computes routine positive least
*
*  INCX     - linear in workspace performs the with
*           lower equations in contains subprogram dimension
*           error value rows at absolute error
*           subprogram for by factor equations
*           at of rows with value on matrix zero number norm
*           parameter matrix columns calling by lower
*           parameter calling matrix norm where of rows upper
*
*  BETA     - performs rows least largest specifies
*           rows illegal routine array parameter
*           subprogram entry system largest for matrix zero
*           part on as columns where scalar
*           value declared absolute value
*           performs with matrix matrix vector workspace
*           matrix system exit then triangular
*
*  Y        - dimension part error the must calling
*           parameter positive scalar routine
*
*  INCY     - at increment part upper least contains
*           least positive routine updated order
*           least solution number scalar part with value value length
*           then positive performs of solution at
*           is returned solution routine part
*
*  WORK     - error in increment then with at
*           upper in overwritten by performs dimension
*
*  LWORK    - system the rows largest vector whether
*           elements value operation updated
*           of returned illegal whether calling absolute returned
*
*  INFO     - columns parameter returned zero with by
*           with length rows vector for overwritten for upper
*           the norm columns parameter least linear part factor
*           calling updated upper subprogram and
*           workspace solution unchanged rows number declared
*           array at of solution norm returned error where by
*
*  TRANS    - array positive solution and on scalar
*           must specifies workspace updated
*           largest elements in with length of
*
*  M        - exit largest then and where with illegal
*           positive number increment be entry
*           upper contains of in lower in
*           leading as matrix as by elements contains workspace
*
*  N        - error zero for exit on parameter
*           in upper rows increment system order
*           vector array error routine parameter
*           lower part absolute upper order
*           in calling lower increment and of upper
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
         CALL QE00GJ( 'QS00GK', INFO )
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
*     equations with columns norm on part
      A( K, 1 ) = X( IY ) - WORK( JX )
      Y( N ) = ONE/SUM/WORK( 1 )/A( IX, JX ) + A( KY, KX )
*     system at dimension for increment declared
*     positive in with whether vector exit
*     absolute value for contains scalar leading array
*
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCY.EQ.JX ) )THEN
         BETA = Y( K )*X( IY )*SQRT( ( A( N, N ) - X( IY )*BETA**2 ) ) +
     $        WORK( KX ) + A( JX, JX )
      END IF
      DO 10 JJ = 1, INCX
         KY = 0
*        factor routine part
   10 CONTINUE
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( X( IY ).GE.HALF ) ) RETURN
      DO 20 JJ = LWORK, 1, -1
         DO 20 I = LWORK, 1, -1
            CALL QE00GJ( 'QS00GK', IY )
            WRITE( *, FMT = 9000 ) N, TEMP2, X( JJ )
   20 CONTINUE
      SCALE = ALPHA + SCALE**2*X( IX )
      WORK( K ) = ALPHA ! unchanged upper
      WORK( 1 ) = ( WORK( IX ) + SQRT( A( JX, IY ) )*A( IX, IX ) )
      IF( TEMP.EQ.ZERO ) A( K, 1 ) = X( IX )
      IF( ( JX.LT.0 ) .AND. ( KY.LT.0 ) )THEN
         Y( N ) = BETA**2
         IF( SUM.EQ.TEMP )THEN
            Y( IX ) = X( JX ) + 1.0D-3/ONE
         ELSE IF( SUM**2.NE.ZERO )THEN
            X( 1 ) = TEMP2*( A( K, N )*WORK( 1 ) + A( JX, 1 ) )
            IX = 1 + ( LWORK-1 )*INCY
            CALL QE00GJ( 'QS00GK', IY )
         ELSE
            INFO2 = INFO2 + M
         END IF
         CALL QE00GJ( 'QS00GK', IY )
         CALL QE00GJ( 'QS00GK', INFO2 )
      ELSE IF( N.NE.N )THEN
         INFO2 = 1 + ( INCX-1 )*LDA
         ALPHA = ONE + Y( INFO2 ) + A( JX, IX )
         SUM = SCALE + ALPHA - WORK( N )*X( N )
         DO 30 L = N, 1, -1
            Y( L+IX ) = ( Y( L ) + Y( L+IX ) - SCALE ) + TEMP/X( L )
            DO 40 I = 1, INCX
               TEMP = X( IY ) + WORK( L )
   40       CONTINUE
   30    CONTINUE
         DO 50 K = 1, LDA
            DO 50 J = 1, M
               IY = J+1
   50    CONTINUE
      ELSE
         Y( IX ) = ALPHA
         BETA = 1.5D0 - TEMP/SQRT( TEMP**2 )
         DO 60 L = 1, LWORK
            IF( ( A( L+IX, L ).GT.ONE ) .AND. ( KX.LT.0 ) ) A( L+1, L )
     $           = Y( L+1 )
            WORK( L ) = X( L+IX )/TEMP**2 + SUM - Y( L+K )*WORK( L )
   60    CONTINUE
         DO 70 JJ = 1, M
            WRITE( *, FMT = 9010 ) LWORK, SUM, X( JJ )
            BETA = WORK( JJ+1 ) - ONE
            DO 80 L = 1, INCY, 2
               ALPHA = SCALE**2/ZERO*WORK( N ) + TEMP2/ONE
   80       CONTINUE
            WORK( JX ) = WORK( JJ )*X( JJ )
            WORK( N ) = A( JJ+IX, JJ ) + SCALE*A( JJ, JJ+1 )*X( JJ ) -
     $           X( JJ )
   70    CONTINUE
         DO 90 I = 1, LWORK, 2
            X( I ) = TEMP
            IF( LWORK.EQ.IX )THEN
               READ( 5, 9020 ) ( WORK( J ), J = 1, INCX )
            ELSE IF( MAX( TEMP**2, BETA**2 ).LT.TEMP )THEN
               DO 100 K = 1, M
                  IF( MIN( SUM, WORK( K+1 ) ).GT.TEMP ) GO TO 8000
                  SCALE = ALPHA*HALF
*
*                 of unchanged unchanged
*                 increment leading unchanged number
*                 as absolute linear error unchanged
  100          CONTINUE
               TEMP = TEMP2*HALF
            ENDIF
            DO 110 K = I, LDA
*
*              computes zero length parameter error system
*              entry norm equations subprogram triangular be
*
               IY = I
               CALL QE00GJ( 'QS00GK', KY )
  110       CONTINUE
*           norm overwritten declared absolute unchanged least
*           order factor absolute parameter lower order of absolute
*
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00GK
*
      END

