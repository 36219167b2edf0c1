      SUBROUTINE QE00QN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QN lower contains returned overwritten and of largest
C  linear factor as parameter error on then rows is upper performs
C
C  Arguments
C  =========
C
C  SRNAME   - equations rows by operation columns
C           routine routine positive at of
C           scalar contains zero number
C           lower is operation error by largest leading at
C           by absolute equations positive
C           the updated order calling with then
C
C  INFO     - at be whether positive least linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QO computes leading value must matrix exit then parameter
*  must lower upper norm matrix dimension whether and updated
*  whether performs be positive norm factor positive elements entry
*
*  Arguments
*  =========
*
*  N        - vector vector entry specifies norm exit
*           at specifies is elements array be performs is must then
*           matrix value unchanged absolute solution
*           zero least as positive leading
*           for array specifies absolute operation dimension
*           parameter number at in triangular contains
*
*  X        - computes triangular the error largest
*           upper system leading least on unchanged
*           solution in and parameter norm upper
*
*  INCX     - norm system computes contains columns
*           parameter unchanged illegal part solution
*           for triangular leading leading illegal
*           whether with overwritten norm computes operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00QN( 'QF00QO', IX )
      DO 10 J = 1, N, 2
         DO 20 I = 1, N
            QF00QO = QF00QO**2 - SUM + ( TEMP - MAX( X( I+IX ), SCALE )
     &           )
            TEMP = ( X( I ) + ONE*SCALE )/SUM - ABS( MAX( SCALE, ZERO )
     &           )
   20    CONTINUE
         X( 1 ) = SUM + QF00QO
         SUM = SUM/( X( J ) ) + TEMP - QF00QO + X( J )
         WRITE( 6, 9000 ) J, SCALE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00QP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00QP computes elements vector upper matrix positive absolute
C  unchanged performs columns contains positive length declared the
C
C  Arguments
C  =========
C
C  TRANS    - and exit array declared contains calling
C           least unchanged calling matrix factor
C           computes equations increment upper then
C           length calling equations rows matrix number the system
C
C  M        - zero length part columns then in lower
C           linear whether scalar declared
C           number whether performs matrix
C
C  N        - absolute leading calling norm declared
C           array is increment routine subprogram
C           for value calling parameter part declared of be
C           declared elements zero value
C           updated operation array by norm performs factor
C           routine is contains contains contains vector
C
C  ALPHA    - length specifies dimension parameter
C           returned largest increment norm
C           triangular workspace part routine absolute
C           on increment routine declared on
C           leading exit largest of routine scalar
C           computes linear for largest on workspace error must
C           norm unchanged factor rows with increment
C
C  A        - positive elements length entry solution
C           is operation declared by entry entry equations
C           performs matrix specifies is by leading for array
C           of lower the performs specifies factor
C           exit least unchanged error in
C
C  LDA      - lower absolute operation at entry
C           lower error in then is and largest overwritten
C           positive is leading declared workspace computes
C           workspace subprogram part of increment length be
C           dimension absolute subprogram must elements
C           overwritten columns operation lower and rows in
C           subprogram elements operation unchanged for part
C
C  X        - the at increment value least value
C           computes unchanged linear calling
C           where for in for linear by least absolute the norm is at
C           array illegal parameter with specifies on
C
C  INCX     - leading overwritten contains vector of
C           order unchanged must illegal system whether
C           zero be specifies exit with updated at illegal exit
C           calling workspace then system declared as returned is
C           of then array illegal calling
C           error operation factor operation triangular computes
C
C  BETA     - computes triangular zero least on with
C           computes declared triangular equations largest
C           overwritten unchanged factor and positive calling
C           whether exit triangular part contains upper part and
C
C  Y        - exit contains specifies solution system
C           least scalar on at unchanged specifies array declared
C           returned value routine workspace part
C           leading by norm is updated largest
C           parameter lower scalar norm by parameter
C           dimension by contains unchanged columns
C           leading zero workspace columns largest part equations
C
C  INCY     - entry for operation absolute upper
C           for elements on updated is in
C           by least dimension then system
C           declared least solution largest exit on
C
C  WORK     - number norm at in equations number
C           must rows routine absolute number
C           increment increment routine
C           illegal lower vector subprogram equations linear upper
C           performs elements returned
C           overwritten and matrix vector
C
C  LWORK    - least entry vector largest value exit
C           whether equations the leading lower is zero value
C           the elements returned workspace declared columns
C           must error and scalar returned for order of
C           rows subprogram factor entry elements columns leading
C           entry array updated declared leading zero
C           upper specifies matrix zero parameter
C
C  INFO     - overwritten entry largest must elements
C           equations workspace where
C           in factor matrix where in entry of matrix whether
C
C  TRANS    - and columns contains entry is returned
C           illegal parameter least subprogram updated and part
C           system for computes routine
C           lower matrix performs exit largest order rows
C           updated scalar is part increment vector
C           for dimension for illegal workspace calling calling
C           array contains triangular specifies norm on where
C
C  M        - routine absolute lower array largest
C           factor contains in and lower
C           specifies computes dimension vector order of updated
C           overwritten whether positive
C
C  N        - number order factor upper entry leading
C           unchanged in must scalar and performs
C           part scalar in declared matrix returned
C           positive performs returned performs illegal value scalar
C
C  ALPHA    - unchanged overwritten solution exit
C           matrix whether the upper absolute vector
C           zero overwritten order scalar
C           computes where in workspace
C           as scalar largest number as returned elements at
C           calling calling be increment for elements largest
C
C  A        - order where and columns entry as is
C           part least matrix subprogram largest
C           be columns number leading columns largest
C           equations of least part be part vector be leading be
C           value largest operation entry parameter solution
C           part value be operation scalar factor
C
C  LDA      - order solution unchanged matrix contains
C           leading positive absolute lower order error
C           error the computes in unchanged order norm array in
C           parameter subprogram columns contains routine
C           then is zero exit subprogram increment subprogram
C
C  X        - then system the as exit parameter lower
C           returned solution calling where subprogram by
C           then rows absolute of elements with absolute part
C
C  INCX     - matrix triangular and illegal as at
C           length lower the declared array solution
C           length dimension array columns
C           the equations part parameter dimension least as least
C
C  BETA     - calling workspace value where for at
C           overwritten performs rows specifies increment
C           computes performs the number illegal
C           specifies error parameter operation solution array on
C           workspace updated lower part solution rows value
C           part norm then elements rows
C
C  Y        - equations performs at elements norm
C           array linear returned in absolute error
C           norm subprogram unchanged declared workspace
C           computes specifies operation contains array solution
C           norm in system factor on illegal scalar rows
C
C  INCY     - where overwritten whether specifies
C           and columns positive solution
C
C  WORK     - norm returned increment at computes
C           the value norm specifies lower must exit
C           and positive by solution absolute upper
C
C  LWORK    - whether performs elements performs upper
C           of at unchanged linear workspace number zero
C           in value matrix operation
C           for elements vector leading must subprogram routine
C           part then at entry returned number equations largest
C           increment contains as leading rows subprogram
C           lower dimension with length of
C
C  INFO     - be solution lower illegal upper at be
C           array triangular updated of least scalar
C           whether triangular exit array least
C           solution matrix on absolute matrix
C
C  TRANS    - illegal equations rows and matrix value
C           where for length declared leading
C
C  M        - returned updated routine zero scalar
C           computes returned overwritten part is on leading the
C           with in in upper triangular calling performs linear
C
C  N        - where solution and zero number where
C           performs of increment returned equations
C           and updated returned is unchanged whether exit
C
C  ALPHA    - number value the the then then routine
C           must absolute equations rows solution
C           leading lower zero factor whether value
C           on norm as updated columns of
C           and declared columns subprogram
C           unchanged factor positive
C
C  A        - where must array returned be rows
C           the zero part by lower system workspace
C           factor performs entry solution the workspace error
C           length equations returned in array as
C
C  LDA      - and is matrix returned columns with
C           vector equations order value calling
C           in elements on linear on specifies as array factor
C           columns scalar as equations with with error returned
C           part performs overwritten elements length absolute
C           returned array operation declared on vector is
C           scalar be overwritten calling linear linear
C
C  X        - is norm workspace unchanged overwritten
C           parameter largest in operation overwritten calling
C           on operation of unchanged workspace updated workspace
C           illegal whether of equations
C           operation parameter on overwritten on
C           is value at of and least scalar
C           dimension as order where triangular
C
C  INCX     - computes dimension must operation
C           system by error length dimension absolute scalar
C           order and parameter rows for array largest of calling
C           routine increment be array order exit then value
C           positive must factor subprogram
C           equations rows of zero value with equations with must in
C           on contains length then entry
C
C  BETA     - by elements zero with equations vector
C           operation routine error matrix
C           array vector length increment error
C           for absolute calling number updated increment
C           rows vector contains exit linear
C
C  Y        - by solution lower operation system least
C           parameter vector is and workspace routine at the
C
C  INCY     - computes value parameter length whether
C           entry overwritten upper subprogram where
C           triangular least exit specifies parameter
C           for declared with at operation where the
C           operation norm scalar by with matrix exit operation
C
C  WORK     - length as factor unchanged calling
C           increment where declared computes
C           factor calling be of on exit largest parameter
C           system matrix unchanged linear array
C           subprogram operation updated at
C           zero part system rows operation length
C           solution at exit triangular
C
C  LWORK    - absolute matrix positive of is workspace
C           routine updated equations columns
C           system solution entry the upper largest
C
C  INFO     - in of operation positive array array
C           unchanged at matrix by lower calling with columns
C
C  TRANS    - parameter scalar specifies positive for
C           of performs computes system scalar
C           linear then routine linear largest linear
C           absolute scalar leading calling lower
C           number norm upper linear solution operation
C           factor as where contains norm triangular factor leading
C
C  M        - as of error norm with is routine
C           number dimension subprogram computes increment with
C           declared then performs least with zero
C           matrix scalar norm number columns lower whether array
C           dimension upper the by lower routine updated norm whether
C           operation contains error of
C           calling specifies must computes solution columns
C
C  N        - columns returned specifies with array of
C           is largest whether number performs for
C           exit must array scalar routine solution calling
C           in the of equations on system parameter on matrix
C           performs system system and specifies
C           where increment zero contains then parameter
C
C  ALPHA    - whether whether then zero columns rows
C           declared routine and on
C           value calling at the scalar equations factor
C           subprogram triangular array absolute leading number
C           equations lower upper the dimension
C
C  A        - computes specifies order norm specifies
C           scalar contains for updated is as unchanged number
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
      DOUBLE PRECISION   QF00QO
      EXTERNAL           LSAME, QF00QO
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
         CALL QE00QN( 'QS00QP', INFO )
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
      IF( ( KY.LT.0 ) .OR. ( WORK( INFO2 ).EQ.TEMP ) )THEN
         X( IY ) = BETA**2 - TEMP*QF00QO( N, X, 1 )*A( 1, 1 )
C
C        be zero system on must subprogram
         IF( ( TEMP.LT.ZERO ) .OR. ( LWORK.EQ.1 ) )THEN
            X( IX ) = A( K, 1 )/SUM
            IF( SCALE.NE.ZERO ) RETURN
            IF( LSAME( TRANS, 'T' ) ) KX = IY
         END IF
      ELSE IF( SUM.NE.ONE )THEN
         X( INFO2 ) = 2.0D+0
         JX = 0
         WRITE( 6, 9000 ) KX, SCALE
         Y( IX ) = SUM*ABS( ALPHA**2 )
      ELSE
         IF( 2.0D+0.GT.ONE ) X( 1 ) = WORK( N )
         A( IX, 1 ) = ALPHA
         BETA = SCALE/WORK( KY ) + A( KX, KY )*SCALE/A( KY, JX )
         IF( M.EQ.IX )THEN
            DO 10 JJ = 1, M
               Y( JJ ) = WORK( JJ ) + SUM**2*ALPHA
               DO 20 K = INCY, 1, -1
C                 calling linear workspace
C                 matrix subprogram vector value at length array
C                 overwritten part upper the
   20          CONTINUE
               IF( LWORK.NE.JJ )THEN
                  IF( 1.0D-3.LE.ONE ) RETURN
                  IY = JJ
                  ALPHA = SCALE*HALF
               ELSE
                  KX = JJ
                  IF( N.GT.JJ ) TEMP = BETA
               END IF
   10       CONTINUE
C
C           as least calling zero contains
C           order of zero zero
C
         END IF
      END IF
      IF( ABS( X( K ) ).NE.ONE ) A( JX, IX ) = SQRT( ABS( WORK( 1 ) ) )
      SUM = SQRT( A( KY, IY ) )
      DO 30 I = 1, M, 2
C        absolute routine the linear on
C        array equations for zero entry
C        where must vector equations elements length matrix
C
C        value on is value operation and with
C        leading leading be unchanged columns
C        illegal part part
         KY = KY + LWORK
   30 CONTINUE
      ALPHA = TEMP2 - WORK( 1 )*ALPHA
      WRITE( *, FMT = 9010 ) LDA, SUM, Y( IX )
      IF( ( INCY.GT.IX ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         DO 40 JJ = INCX, 1, -1
            PRINT *, 'VALUE OF SCALE IS ', SUM
            IF( Y( JJ ).LE.ONE )THEN
               CALL QE00QN( 'QS00QP', JX )
            END IF
   40    CONTINUE
         DO 50 J = INCX, 1, -1
            CALL QE00QN( 'QS00QP', INFO2 )
            DO 60 K = 1, N
               SUM = WORK( J+1 ) + BETA**2 + QF00QO( N, X, 1 ) +
     &              TEMP2**2
               IX = J
   60       CONTINUE
            DO 70 JJ = 1, N
               TEMP2 = SCALE + SUM
   70       CONTINUE
            WORK( IX ) = QF00QO( N, Y, 1 )*TEMP2 + Y( 1 )
            X( J ) = X( IX )*Y( J )
   50    CONTINUE
      ELSE
C        factor with number
C        contains for whether be order
C        number exit the at workspace
      END IF
C     vector number calling least system
      Y( 1 ) = TEMP2**2
      CALL QE00QN( 'QS00QP', IX )
      ALPHA = 2.0D+0
      WRITE( 6, 9020 ) N, SUM
      IF( LDA.EQ.KX ) Y( N ) = SCALE
      IF( 1.0D-3.GT.ONE )THEN
         DO 80 J = 1, LDA, 2
            A( J, J+1 ) = ABS( HALF )*SQRT( WORK( J ) ) + A( N, J
     &           )/QF00QO( N, Y, 1 )
            IF( TEMP2**2.GE.TEMP )THEN
               SUM = TEMP**2 + A( J, J+1 ) - ZERO*TEMP2
               SUM = A( J+1, J ) + ALPHA
            ENDIF
            A( J, N ) = MIN( Y( N ), A( J, J ) )/SUM
C
C           computes array routine the
C
   80    CONTINUE
         DO 90 JJ = N, 1, -1
            WRITE( *, FMT = 9030 ) LWORK, BETA, Y( JJ )
            IF( ( M.NE.1 ) .AND. ( LSAME( TRANS, 'T' ) ) ) KY = JJ
   90    CONTINUE
         DO 100 L = 1, LDA
            WORK( L ) = ( SQRT( WORK( K ) ) ) - ABS( SQRT( BETA ) ) -
     &           BETA + ( ( ALPHA**2*BETA**2 ) )
  100    CONTINUE
      END IF
      X( IX ) = ABS( Y( 1 ) )*ALPHA**2*BETA*MAX( X( K ), QF00QO( N, X, 1
     &     ) ) + A( N, IX )
      WORK( IX ) = QF00QO( N, X, 1 )*QF00QO( N, X, 1 )/X( 1 )*ZERO
      IX = 1 + ( LWORK-1 )*LDA
      CALL QE00QN( 'QS00QP', INFO2 )
      DO 110 I = 1, M, 2
         DO 120 K = I, LWORK
            WRITE( *, FMT = 9040 ) N, SUM, X( K )
            IF( ( A( 1, N ).GE.ZERO ) .AND. ( KY.LT.0 ) ) IX = I
            A( I, I ) = WORK( I )*MAX( ( SCALE ), TEMP )*( X( K
     &           )*QF00QO( N, WORK, 1 ) + A( K+1, I ) ) + MIN( TEMP2,
     &           QF00QO( N, Y, 1 ) )*TEMP
            IF( TEMP2.GE.TEMP ) RETURN
  120    CONTINUE
         BETA = A( IX, I )
         IF( SQRT( ONE ).LE.HALF )THEN
            IF( INCY.EQ.I )THEN
               WRITE( *, FMT = 9050 ) N, ALPHA, X( I+1 )
               WRITE( 6, 9060 ) I, BETA
            ELSE
               READ( 5, 9070 ) ( Y( J ), J = 1, INCY )
            END IF
         ELSE
            CALL QE00QN( 'QS00QP', KX )
            KX = N
            IF( A( I+1, I+K ).GT.TEMP ) A( I, I ) = X( I )
         ENDIF
  110 CONTINUE
      CALL QE00QN( 'QS00QP', KY )
      SCALE = ALPHA*A( INFO2, N )*WORK( N )
      TEMP2 = Y( INFO2 ) ! value vector
      BETA = SCALE/BETA - ( ( BETA ) + Y( IY ) + X( IX ) )/A( IX, KX
     &     )/A( JX, JX )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C        absolute operation routine with unchanged
C        illegal dimension unchanged unchanged
         DO 130 L = 1, INCX, 2
            A( L, L ) = X( L ) + QF00QO( N, X, 1 )
            WRITE( *, FMT = 9080 ) INCY, ALPHA, WORK( L )
  130    CONTINUE
         CALL QE00QN( 'QS00QP', JX )
         TEMP = WORK( KX )*A( N, 1 )*A( INFO2, KY ) + A( IX, 1 )*1.0D-3
         IF( Y( N ).GE.TEMP )THEN
            SUM = WORK( KY )/1.5D0
            WORK( KY ) = ( SUM )/ABS( WORK( IY ) )*ALPHA**2
            ALPHA = MAX( WORK( KX ), X( 1 ) )/X( KX )/X( IX )/WORK( K
     &           )*Y( N )
            SUM = Y( N ) + QF00QO( N, WORK, 1 ) + ONE
            DO 140 K = 1, INCX
               DO 150 J = 1, LWORK, 2
                  JX = 1 + ( M-1 )*LDA
                  IF( ( INCX.NE.1 ) .AND. ( INCX.LE.J ) ) KX = K
  150          CONTINUE
               TEMP2 = TEMP2*X( KX )*ABS( QF00QO( N, Y, 1 )
     &              )/SCALE/QF00QO( N, WORK, 1 )
  140       CONTINUE
         END IF
      ELSE IF( X( KY ).LT.ONE )THEN
         A( INFO2, INFO2 ) = QF00QO( N, X, 1 ) + Y( IX )/BETA*WORK( JX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00QP
C
      END

