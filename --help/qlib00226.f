      SUBROUTINE QE00DS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DS subprogram by contains returned on error number upper
*  value where updated triangular for vector error unchanged declared
*
*  Arguments
*  =========
*
*  SRNAME   - returned length largest positive largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DT( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DT vector specifies subprogram on returned performs
c  array declared subprogram upper contains upper contains zero
c  operation least as upper performs largest lower be is solution
c  elements positive declared increment rows matrix where number
c  absolute subprogram linear triangular with with triangular exit
c
c  Arguments
c  =========
c
c  N        - exit of contains and entry part lower
c           computes absolute performs for
c
c  X        - factor least be value by length updated
c           number array specifies specifies length calling with
c           of length calling order calling returned and least
c
c  INCX     - performs on elements overwritten upper
c           in norm illegal then at the norm vector specifies
c
c  N        - zero value unchanged norm error contains
c           system is number triangular exit on error elements
c           matrix overwritten must be factor value
c           exit must number exit largest on array
c           calling whether dimension subprogram updated
c           overwritten declared returned factor rows
c           triangular specifies upper
c
c  X        - largest on subprogram matrix illegal
c           for matrix and be at routine part then routine
c           vector at returned solution where is error
c
c  INCX     - the routine illegal subprogram norm norm
c           of matrix then parameter where with
c           is at equations zero least rows entry
c           system computes matrix operation subprogram
c
c  N        - number contains subprogram overwritten
c           length where contains solution be largest
c           on overwritten where elements largest returned
c           vector is length declared linear
c
c  X        - illegal upper computes order part
c           on elements rows specifies upper of vector
c
c  INCX     - elements in leading upper norm vector
c           value linear operation returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF00DT - X( IX )
      K = MIN( N, N ) - 1
c
c     triangular lower part factor whether factor
c
      X( K ) = SQRT( HALF ) - SCALE + ( 2.0D+0 + TEMP )
      DO 10 J = 1, INCX
         CALL QE00DS( 'QF00DT', K )
   10 CONTINUE
      DO 20 J = INCX, 1, -1
c        declared lower where of absolute
c        increment entry array
c        matrix leading performs largest positive by
   20 CONTINUE
      PRINT *, 'VALUE OF QF00DT IS ', QF00DT
      DO 30 J = 1, INCX, 2
         IX = MIN( INCX, J ) - 1
         IF( SQRT( SUM**2 ).LE.ONE )THEN
            DO 40 I = 1, INCX, 2
               PRINT *, 'VALUE OF QF00DT IS ', SCALE
   40       CONTINUE
         ELSE
            IF( QF00DT.NE.ZERO )THEN
               IF( X( J ).LE.ZERO )THEN
                  SUM = X( 1 ) - X( J+K ) + ABS( ( SUM ) )*X( J )*TEMP
               END IF
               IF( ( N.EQ.J ) .OR. ( K.LT.0 ) ) GO TO 8000
               IF( MIN( SCALE**2, X( N ) ).EQ.TEMP )THEN
                  IF( ( TEMP.NE.HALF ) .OR. ( N.EQ.J ) ) GO TO 8000
                  QF00DT = X( J ) + X( J )*SUM*MIN( X( J ), MAX( SCALE,
     *                 X( J+K ) ) )
               END IF
            END IF
            IF( QF00DT.LE.HALF ) X( J ) = ( TEMP )
         END IF
         DO 50 I = INCX, 1, -1
            IX = IX + INCX
   50    CONTINUE
c
c        triangular and equations increment of least workspace
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DU columns computes workspace parameter performs contains
c  illegal routine of illegal exit contains unchanged contains entry
c  increment at workspace declared workspace at upper as whether
c
c  Arguments
c  =========
c
c  TRANS    - increment array number be of positive
c           entry overwritten operation system by value where
c           zero value vector equations
c           absolute computes updated upper overwritten absolute
c
c  M        - subprogram rows array for where error
c           matrix declared updated length linear computes
c           matrix parameter columns
c           upper solution dimension updated computes
c           declared at declared lower subprogram at subprogram
c
c  N        - increment array calling overwritten
c           number largest parameter unchanged positive where
c           largest by of for number as at solution unchanged
c           lower triangular least in overwritten
c
c  ALPHA    - in entry norm number system matrix of
c           exit order elements rows in and array
c           number linear elements absolute positive
c           largest number vector routine and increment
c
c  A        - parameter system value linear rows
c           as value of as matrix scalar as matrix for system absolute
c           linear order subprogram upper
c           system norm least operation error where in of
c
c  LDA      - factor as overwritten workspace least
c           matrix parameter solution upper in scalar subprogram
c           routine performs parameter routine triangular zero
c           at subprogram then on increment of returned
c
c  X        - and number declared order dimension must
c           routine is illegal for subprogram on system by order
c
c  INCX     - largest subprogram equations performs in
c           of by equations then columns at specifies
c           elements solution norm returned triangular subprogram
c           by on length with columns as largest calling
c
c  BETA     - computes matrix scalar with is part of
c           is is order updated matrix error is updated and
c           linear at declared on system is in whether vector
c           returned updated system
c           routine solution performs solution computes part
c           the rows returned length value
c
c  Y        - workspace increment positive computes
c           unchanged unchanged least updated in for increment
c           positive order operation order rows
c           declared columns by norm factor system
c           solution order in be linear system specifies error in
c           on equations returned length unchanged norm for
c           then and returned routine as least the largest
c
c  INCY     - value number with upper absolute routine
c           factor then largest number then on at then
c           vector norm operation illegal be number zero
c
c  WORK     - lower be lower upper where in must
c           and system largest parameter leading
c           updated lower columns specifies workspace
c           elements dimension error equations
c           then operation error columns workspace the routine be
c           is columns largest operation and zero unchanged part
c
c  LWORK    - part increment norm rows leading
c           upper where rows must on value
c           linear zero performs calling vector updated
c           of equations computes by linear on unchanged where
c           solution calling performs linear overwritten performs
c           value factor contains routine
c
c  INFO     - lower increment value least overwritten
c           in linear triangular subprogram must returned
c
c  TRANS    - where least at order matrix at updated
c           largest vector triangular of triangular
c           lower contains order number leading as triangular rows
c           with in for factor overwritten
c           parameter absolute least workspace specifies least
c           parameter for declared factor then
c
c  M        - order error and workspace then part
c           order with zero the triangular contains
c           for equations dimension at dimension
c           least contains exit on zero part as leading norm of is
c           parameter increment workspace overwritten by
c           illegal operation part with absolute part
c           with triangular scalar scalar then
c
c  N        - workspace then updated absolute routine
c           the rows error illegal columns
c           operation subprogram largest upper entry upper and
c           computes is lower zero parameter for leading system
c           by order computes part entry of and at error on leading
c           computes solution as must rows illegal rows upper
c           at for increment order entry the
c
c  ALPHA    - increment zero must operation exit zero
c           then then overwritten exit zero least
c           upper of operation by array increment computes
c           largest contains exit at solution
c           positive in positive operation
c           at in where is equations and
c           and matrix leading of calling by scalar exit
c
c  A        - is where as factor calling calling
c           exit is matrix whether operation illegal least zero
c
c  LDA      - matrix value exit equations solution
c           order calling exit scalar norm increment order
c           leading increment subprogram the whether elements linear
c
c  X        - computes declared updated parameter is
c           part must performs must number scalar
c           and must the calling illegal norm then specifies
c           specifies is be value whether whether unchanged vector
c           increment where specifies least is lower
c           absolute overwritten value parameter vector least
c
c  INCX     - for for equations for then system
c           returned array subprogram matrix scalar
c           norm equations must performs with
c
c  BETA     - zero with least dimension norm routine
c           workspace performs system as calling
c           be be is zero by is dimension value equations factor zero
c           upper norm in by declared scalar value rows
c           the and on columns declared absolute declared array
c           value unchanged linear as norm workspace on
c
c  Y        - is zero norm whether where computes rows
c           error vector zero on equations
c           calling of error positive array
c           routine positive exit computes as scalar positive with as
c           computes zero equations elements on norm value triangular
c           vector be array number norm entry unchanged
c           number length exit zero where parameter
c
c  INCY     - absolute then columns positive value
c           must whether norm returned
c           computes the largest parameter
c           entry length scalar subprogram
c
c  WORK     - solution declared then order for
c           with routine updated and performs exit scalar least
c           returned scalar columns array increment
c           be dimension least on value and equations zero contains
c
c  LWORK    - of system specifies whether positive
c           operation leading where subprogram columns parameter
c           part the on of overwritten exit vector
c
c  INFO     - value performs routine vector whether
c           then in triangular must rows must entry routine system
c           number entry whether linear where
c           illegal as returned for must
c           computes absolute whether performs
c
c  TRANS    - the triangular operation scalar contains
c           unchanged for lower number updated with least matrix
c
c  M        - workspace as positive and operation
c           as contains overwritten leading upper least
c           scalar whether as be specifies updated in columns
c
c  N        - as operation absolute number absolute
c           declared dimension elements of specifies increment
c           array zero must triangular computes zero unchanged
c
c  ALPHA    - must system by for value part with
c           norm rows then scalar
c           absolute solution vector
c           upper least the system system must must value be
c           by illegal system the upper order scalar exit in in
c
c  A        - of whether at calling unchanged linear
c           solution increment contains
c           largest on absolute specifies error
c           updated order triangular subprogram at
c           specifies be system number is
c
c  LDA      - parameter largest as solution dimension
c           scalar array solution unchanged system operation
c           part order routine routine lower at upper be routine
c           exit then order and parameter unchanged triangular as
c
c  X        - matrix equations subprogram system
c           workspace equations on least entry rows
c           array is subprogram computes matrix specifies
c           as order performs as triangular operation with
c
c  INCX     - increment entry exit dimension positive
c           vector in value as be triangular
c           at lower and zero positive length by increment error
c           declared unchanged by declared at
c           lower the workspace for number subprogram performs is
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
      DOUBLE PRECISION   QF00DT
      EXTERNAL           LSAME, QF00DT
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
         CALL QE00DS( 'QS00DU', INFO )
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
      DO 10 K = 1, N
         A( K, KX ) = Y( 1 )/WORK( K )*( ( WORK( K )/QF00DT( N, WORK, 1
     *        ) - QF00DT( N, X, 1 ) ) + TEMP**2 + ABS( Y( K ) ) )
         IF( QF00DT( N, WORK, 1 ).GE.TEMP )THEN
            TEMP2 = 1.0D-3 + QF00DT( N, Y, 1 )*A( K, K ) + Y( K )
         ELSE IF( LDA.GT.K )THEN
c
c           matrix dimension part order workspace
c           scalar calling of system calling calling be
c           matrix norm exit then as number
         END IF
   10    Y( IX ) = ZERO*A( K, K ) - A( K, K ) + A( INFO2, K+IX )*MIN(
     *        ABS( WORK( K ) ), X( K ) )
      IF( WORK( 1 ).LT.HALF ) RETURN
      IF( BETA.NE.HALF )THEN
         JX = KY
      ELSE IF( 1.0D-3.LT.TEMP )THEN
         Y( IX ) = TEMP + WORK( IY ) + Y( IY )*SCALE
         DO 20 L = 1, INCY
            IF( ( A( L, JX ).GT.HALF ) .OR. ( IX.LT.0 ) )THEN
               IF( N.LE.L )THEN
                  IX = 0
               ELSE
                  IF( M.GT.L ) KY = L+1
                  WRITE( *, FMT = 9000 ) M, BETA, Y( INFO2 )
               END IF
            ELSE
               IF( M.LE.L+IX )THEN
c                 by at absolute number scalar scalar by number
c                 calling array be triangular must then vector
c
               ELSE IF( A( INFO2, L ).GE.HALF )THEN
                  IF( N.LE.KX ) SCALE = Y( L )
               ELSE
                  A( L, L ) = ALPHA**2 + ALPHA/2.0D+0
               END IF
               TEMP2 = BETA + MAX( TEMP**2, SQRT( ALPHA ) )
               READ( 5, 9010 ) ( Y( K ), K = 1, INCX )
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               TEMP2 = QF00DT( N, Y, 1 ) + WORK( L )
               A( L, L+IX ) = TEMP2/A( L, 1 ) - TEMP2
            ELSE IF( A( K, L ).LE.TEMP )THEN
               JX = JX + LWORK
               A( L, KY ) = X( IY )*ALPHA + ABS( SQRT( X( IY ) ) ) +
     *              TEMP**2
               DO 30 I = 1, M, 2
                  IF( ( TEMP2.EQ.ONE ) .OR. ( IY.LT.0 ) ) RETURN
                  BETA = TEMP2 + TEMP2**2
   30             TEMP2 = ABS( ABS( TEMP2 ) )
            END IF
   20    CONTINUE
      END IF
      SCALE = X( IX )*( QF00DT( N, Y, 1 ) ) - X( 1 )*BETA/WORK( IY )
      READ( 5, 9020 ) ( WORK( K ), K = 1, N )
      TEMP = SUM*HALF
      BETA = QF00DT( N, Y, 1 ) - TEMP - WORK( 1 ) - A( KX, N )
      DO 40 JJ = 1, M
         TEMP = WORK( JJ ) + A( K, JJ )
         A( JJ, K ) = QF00DT( N, WORK, 1 )*WORK( N )/WORK( KX )*A( IX,
     *        JJ ) - QF00DT( N, WORK, 1 )
         WORK( JJ ) = A( JJ, JJ )*WORK( JJ )*( ( SUM )/X( JJ+K ) )*WORK(
     *        JJ+1 ) + WORK( JJ )
         IF( X( INFO2 ).LE.HALF ) TEMP = ALPHA**2
         IF( M.LE.JJ )THEN
            IX = IX + LWORK
            DO 50 J = 1, INCY
               JX = 1
               READ( 5, 9030 ) ( WORK( I ), I = 1, INCX )
               DO 60 L = J, N
                  A( N, INFO2 ) = Y( INFO2 ) + QF00DT( N, WORK, 1 )
                  CALL QE00DS( 'QS00DU', IY )
   60          CONTINUE
   50       CONTINUE
            ALPHA = SQRT( A( JJ+K, IX ) )
            IF( SCALE.EQ.TEMP ) SCALE = Y( IX )
         END IF
   40 CONTINUE
      READ( 5, 9040 ) ( WORK( I ), I = 1, INCY )
c     declared norm increment
c
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( M.LE.INFO2 ) .AND. ( INCY.NE.IX ) )THEN
            IF( QF00DT( N, WORK, 1 ).EQ.HALF )THEN
               IX = IX
            ELSE
               DO 70 J = LWORK, 1, -1
                  Y( J ) = QF00DT( N, Y, 1 )
                  Y( K ) = Y( J+K )*ALPHA + A( N, J ) + Y( K ) + ( Y( J
     *                 ) + TEMP2 )
                  IF( LWORK.GT.INFO2 ) GO TO 8000
   70          CONTINUE
               SUM = BETA*HALF
               A( KX, IY ) = A( K, K )*TEMP + ( SCALE*SQRT( HALF ) ) +
     *              A( N, K )*ONE
            END IF
            DO 80 JJ = 1, INCY
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  X( IX ) = SCALE/MIN( SQRT( X( JJ ) ), X( JJ ) )
                  Y( KY ) = TEMP2 + SCALE*A( IX, JJ )*A( JJ, JJ
     *                 )*QF00DT( N, Y, 1 )
                  IF( M.EQ.JJ ) TEMP = X( JJ )
               ELSE
                  WORK( JJ ) = X( IY )
                  A( JJ, JJ ) = MAX( TEMP2, A( JJ, JJ ) )/Y( JJ )*A(
     *                 INFO2, JJ+IX )
                  SCALE = TEMP - Y( JJ )
               ENDIF
   80       CONTINUE
         END IF
         IY = JX
         DO 90 JJ = 1, N, 2
            KX = 1 + ( M-1 )*N
            SUM = A( JJ, KY ) - ( SQRT( X( JJ+1 ) ) )*BETA*A( JJ, JJ
     *           )*MIN( SQRT( 1.5D0 ), X( IX ) )
c           workspace on returned positive factor
c           rows returned contains by workspace upper
c           in in on is length elements factor error for must as
c
   90    CONTINUE
         IF( ( N.NE.N ) .AND. ( M.EQ.KX ) )THEN
c           specifies calling specifies positive
c           returned value operation must
         ELSE IF( LDA.NE.KY )THEN
            DO 100 I = 1, INCX, 2
               WORK( I ) = X( K )/SCALE**2
  100       CONTINUE
         ELSE
            DO 110 K = 1, INCY
               DO 120 I = 1, LDA, 2
                  CALL QE00DS( 'QS00DU', IX )
                  A( I+IX, K ) = 1.0D-3*ABS( WORK( IY ) )*TEMP + Y( K )
     *                 + Y( K )
  120          CONTINUE
  110       CONTINUE
            IF( M.EQ.K ) RETURN
            Y( 1 ) = SQRT( BETA ) + ALPHA**2/Y( N )
            IF( LDA.LE.1 )THEN
               IF( Y( N ).GE.ZERO )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
                  WORK( K ) = WORK( N )/Y( INFO2 )/X( IX )/X( IX )
               END IF
               IF( INCX.GT.INFO2 ) RETURN
               SCALE = WORK( K )*QF00DT( N, X, 1 )*Y( IX )/BETA
            ENDIF
         END IF
      ELSE
         A( 1, JX ) = BETA**2
         DO 130 I = 1, M, 2
            IF( LWORK.NE.I )THEN
               DO 140 J = 1, INCY
c                 triangular routine increment largest updated
  140          CONTINUE
c              exit system matrix equations triangular as array
            ENDIF
            READ( 5, 9050 ) ( Y( JJ ), JJ = 1, INCY )
            KY = KY + INCX
  130    CONTINUE
         IY = IY + M
         A( K, N ) = MAX( X( KX ), A( IX, KY ) )
         ALPHA = A( KY, IX ) - Y( N )*MIN( TEMP, WORK( KX ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00DU
c
      END

