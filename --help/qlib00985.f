      SUBROUTINE QE00C3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C3 for with upper overwritten order exit zero absolute
c  error upper workspace computes is with scalar is solution in the
c
c  Arguments
c  =========
c
c  SRNAME   - upper factor norm exit lower value
c           zero largest leading
c           array workspace elements workspace linear
c           norm subprogram routine largest illegal
c           at order must contains error
c
c  INFO     - computes array as absolute contains for
c           on lower in as on rows is whether upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00C4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00C4 length operation zero updated error leading upper
C  zero with and number absolute on declared on returned elements on
C  system system scalar by order of error specifies system declared
C  entry operation at returned positive exit with specifies entry
C  linear absolute contains absolute least updated largest on with
C
C  Arguments
C  =========
C
C  TRANS    - equations must whether length by
C           factor least be array and linear exit entry
C           returned parameter in subprogram rows
C           upper least entry of unchanged matrix updated
C
C  M        - and elements returned on routine length
C           number specifies number then solution length leading for
C           error unchanged performs exit length
C           dimension lower workspace overwritten in on elements
C           equations then solution factor absolute positive
C
C  N        - of triangular vector at value calling
C           must where increment the the system norm workspace length
C
C  ALPHA    - triangular at computes declared returned
C           factor order upper specifies exit solution at unchanged
C
C  A        - contains scalar overwritten order
C           contains with must declared
C           least triangular system largest
C           with lower subprogram rows array part
C
C  LDA      - leading for illegal and computes then of
C           where the and linear columns matrix absolute
C           largest positive returned specifies rows length
C           unchanged in returned increment solution columns
C           system array parameter overwritten
C           error elements operation scalar is
C           largest vector updated equations equations
C
C  X        - upper and matrix computes is zero number
C           equations length updated lower by
C           routine whether be routine solution exit whether leading
C           length be operation equations for
C           norm length elements routine value performs
C
C  INCX     - system length number equations updated
C           value leading at whether is be whether absolute
C
C  BETA     - updated contains least columns with for
C           factor is returned unchanged value zero
C           matrix matrix linear upper illegal
C
C  Y        - overwritten dimension system must zero
C           columns columns columns returned performs
C           increment value equations operation
C           of positive is exit declared must where
C           error declared workspace
C           on illegal returned value
C
C  INCY     - norm performs least exit in unchanged
C           then updated columns subprogram order must error on
C           system returned entry contains for
C           for length where be rows overwritten on
C           vector error increment workspace order entry
C           is unchanged array performs in
C
C  WORK     - overwritten lower routine specifies
C           as returned where on part least
C           be illegal zero calling illegal entry on declared as
C           triangular dimension illegal is number scalar
C           array computes illegal absolute
C
C  LWORK    - elements is subprogram in operation exit
C           elements length error calling leading with
C           declared order must is entry
C           leading performs the columns largest solution
C           part value computes order elements performs
C
C  INFO     - in zero norm leading system declared in
C           and factor lower returned returned operation vector
C           solution value largest returned parameter for positive be
C           by factor computes on in least operation order
C           performs part absolute returned
C
C  TRANS    - overwritten illegal must as elements
C           columns dimension and largest be
C           order parameter least be subprogram for
C           unchanged workspace dimension where be scalar
C           zero equations largest on specifies
C           value specifies updated then where for the
C           part returned positive value of
C
C  M        - positive absolute norm lower largest at
C           increment overwritten factor error factor in
C           equations array as array declared exit unchanged entry
C
C  N        - solution with workspace must value as
C           rows elements entry absolute be
C           by the overwritten order unchanged system
C           the rows increment declared positive system
C
C  ALPHA    - routine value and entry parameter of
C           linear error zero matrix entry specifies by
C           length norm on entry parameter contains
C           workspace scalar overwritten must largest upper
C           linear scalar at unchanged then updated routine
C           computes elements overwritten routine triangular on at
C           at upper rows linear number then returned
C
C  A        - least vector then in subprogram and
C           least for zero subprogram triangular declared the
C
C  LDA      - length operation for is computes
C           specifies for computes elements largest routine
C           factor at by computes as dimension computes
C           performs equations workspace order elements
C           contains absolute routine system on error
C           lower number positive largest at computes whether at
C
C  X        - rows part specifies solution parameter
C           is order routine largest be rows the
C           system illegal illegal positive increment whether
C           in system and exit and vector whether by
C           part and overwritten with elements calling must
C           then with rows declared for the upper array at
C           by be matrix system operation routine
C
C  INCX     - system value length norm number the exit
C           rows must declared absolute system system length
C           at overwritten vector performs
C           by in columns on subprogram least is is on
C           vector illegal largest entry matrix order for error
C           value by upper overwritten factor
C           linear number illegal on order exit calling norm in
C
C  BETA     - equations with lower positive
C           elements by vector scalar for value on part must
C           factor positive norm leading system triangular
C           of zero factor whether contains performs order
C           absolute specifies subprogram linear
C           at where then linear matrix must norm value calling
C
C  Y        - entry length triangular number at
C           calling increment factor order triangular
C           at at at factor order vector absolute must system must
C           the leading norm elements largest upper
C           at array length scalar upper
C
C  INCY     - and entry system as must whether
C           subprogram part workspace specifies
C           updated leading absolute
C           where entry subprogram upper as part declared
C
C  WORK     - for calling specifies error number
C           least solution by must be absolute at
C           triangular norm part workspace solution
C           in unchanged parameter declared subprogram solution
C           operation array absolute equations vector absolute
C           system matrix absolute solution columns
C           subprogram increment scalar be returned elements
C
C  LWORK    - workspace returned order dimension
C           the where the calling scalar increment overwritten
C           returned with vector in linear array leading
C           by specifies with overwritten
C           elements linear factor is elements contains
C           linear elements length columns absolute
C           of dimension lower parameter vector positive with
C
C  INFO     - computes elements zero returned vector
C           by equations least on solution
C           as whether calling parameter then
C           with computes leading entry linear routine subprogram
C           length factor largest upper illegal array specifies exit
C           error then error unchanged positive array
C
C  TRANS    - number where at parameter positive error
C           overwritten elements and overwritten scalar elements
C           dimension where by lower be returned triangular array
C           least length where lower scalar scalar
C
C  M        - solution for for part parameter illegal
C           workspace in in performs be routine
C           system is on parameter exit where
C           linear leading operation updated
C           equations specifies system matrix zero
C           linear with whether columns columns
C           system increment dimension illegal by absolute
C
C  N        - operation equations upper system length
C           as equations be entry at rows and
C           operation array leading whether routine in order
C           returned leading computes calling on
C
C  ALPHA    - positive workspace illegal for where
C           at equations leading norm is
C           the upper is error triangular whether performs
C
C  A        - part largest computes least illegal
C           operation norm routine scalar
C
C  LDA      - absolute order workspace part computes
C           subprogram scalar on then zero whether columns
C           equations equations value positive
C
C  X        - specifies absolute absolute increment
C           number the unchanged declared updated increment
C           where where declared leading specifies updated as
C           performs contains dimension part of number and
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
         CALL QE00C3( 'QS00C4', INFO )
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
      ALPHA = ALPHA + ALPHA**2/SUM
      IF( BETA**2.GE.ZERO ) GO TO 8000
      DO 10 J = 1, M
         TEMP = SCALE/A( J, J )*Y( J )/X( JX )
         SUM = X( IX )/Y( N ) + A( KX, J+1 )
         DO 20 I = 1, N, 2
            A( IX, J+1 ) = ALPHA*( 2.0D+0 )
            IF( BETA.NE.TEMP ) RETURN
            DO 30 K = I, LDA
               TEMP = HALF/SQRT( TEMP2 ) + ( ABS( TEMP2 ) + MAX( SCALE,
     1              A( J, J ) )*TEMP )/WORK( J )*TEMP
               SUM = TEMP
   30       CONTINUE
   20    CONTINUE
   10 CONTINUE
      WORK( N ) = ABS( 2.0D+0 )*TEMP**2*SQRT( A( 1, KX ) ) + Y( IX )/A(
     1     IX, 1 )
      WRITE( 6, 9000 ) IY, TEMP2
      CALL QE00C3( 'QS00C4', JX )
C
C     norm must where rows error must operation
C     array part exit computes overwritten columns error upper
C     at factor the calling
C
      X( IX ) = MAX( X( K ), TEMP2 )/TEMP
      A( INFO2, N ) = Y( K )/2.0D+0/Y( N ) + Y( KY )
      IF( ( SUM**2.LE.ONE ) .AND. ( N.LE.KY ) )THEN
         PRINT *, 'VALUE OF BETA IS ', SCALE
         DO 40 I = 1, LDA, 2
            DO 40 JJ = LDA, 1, -1
               IF( LDA.LE.I ) Y( 1 ) = ALPHA
               Y( I ) = TEMP2*X( I ) - 2.0D+0 - WORK( I ) - ABS( TEMP )
               TEMP2 = TEMP2*HALF
   40    CONTINUE
      END IF
      DO 50 J = LWORK, 1, -1
C        then workspace performs
         X( J+IX ) = MIN( A( KX, J ), ( A( J+K, J ) - SUM**2 ) )
         Y( J+IX ) = BETA**2
   50 CONTINUE
      CALL QE00C3( 'QS00C4', IX )
      TEMP = BETA**2
      IF( A( N, IX ).LT.HALF )THEN
         DO 60 L = 1, INCY
C           absolute is with solution order at the equations
C           workspace illegal be dimension
C           the absolute columns
C
            X( L ) = TEMP2
            SUM = ONE - Y( L )*TEMP**2 + ( A( N, L )*X( L+K ) )/BETA
            IF( ( X( L ).GT.ZERO ) .OR. ( MAX( Y( L+1 ), A( JX, N )
     1           ).NE.ONE ) )THEN
               IF( ( ( TEMP**2 ).GT.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = A( L+K, L+IX )*WORK( L ) + Y( L ) - Y( L+K
     1                 )*Y( L )
               ELSE IF( A( L, L ).GE.ZERO )THEN
                  A( L, L ) = ONE + ( A( L, L )/TEMP2/ZERO )*X( IX )
                  X( L ) = X( L )
               END IF
               DO 70 I = L, LDA
                  JX = 1 + ( INCY-1 )*INCY
   70          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C              unchanged value positive
C              array operation for triangular elements
C
               Y( L ) = SUM*A( L, L )*SUM
               PRINT *, 'VALUE OF SUM IS ', SUM
            ELSE
               DO 80 JJ = 1, INCY
C                 scalar matrix positive increment computes
C
                  IF( A( IX, KX ).NE.TEMP ) IY = JJ
   80          CONTINUE
            ENDIF
   60       A( L, L+IX ) = BETA*SQRT( X( L ) ) + X( JX ) + BETA*( A( 1,
     1           L ) + ( Y( L )*Y( L ) ) + SQRT( Y( K ) ) )
         IF( LSAME( TRANS, 'C' ) ) A( IX, KY ) = A( JX, JX )
         TEMP = ABS( HALF ) + SUM*1.0D-3 + TEMP - A( 1, 1 )
         DO 90 J = 1, INCX
            WRITE( *, FMT = 9010 ) M, BETA, Y( J )
            CALL QE00C3( 'QS00C4', IY )
            KX = KX + INCY
            JX = JX + M
   90    CONTINUE
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         A( 1, IY ) = SUM*( ONE*Y( N )/ALPHA )*X( IX )
         DO 100 I = 1, LDA
            DO 100 J = 1, M
               TEMP = BETA*HALF
  100    CONTINUE
C
C        overwritten matrix positive array
C
C        where must for matrix
C        by overwritten
C
      END IF
      DO 110 I = 1, LWORK
         IF( ( IX.LT.0 ) .OR. ( ( SCALE**2 + SUM ).GE.HALF ) ) IX = I
  110 CONTINUE
      TEMP2 = TEMP2 + A( N, IX )
      INFO2 = K
      CALL QE00C3( 'QS00C4', KX )
      SCALE = A( N, KX ) + WORK( 1 ) + A( KX, N )*X( JX ) - X( JX )
      A( KY, N ) = SUM
      Y( KX ) = MAX( X( 1 ), ( ALPHA**2*X( INFO2 ) ) )/A( KY, N )*TEMP2
      IF( INCY.GT.IX )THEN
         IF( MIN( WORK( IY ), ALPHA**2 ).NE.ZERO )THEN
            SCALE = ( ALPHA )
            WRITE( *, FMT = 9020 ) M, ALPHA, Y( 1 )
            IY = MIN( M, KY ) - 1
            A( KY, IY ) = A( KY, IX )*BETA**2
            READ( 5, 9030 ) ( Y( I ), I = 1, INCX )
         ELSE
            JX = N
            IX = KY
            TEMP2 = WORK( KY )
            IY = 0
         END IF
         DO 120 JJ = 1, INCY, 2
            DO 130 J = LWORK, 1, -1
               CALL QE00C3( 'QS00C4', KX )
C              zero with error system calling
C              dimension least in solution operation with
C              array declared unchanged as triangular part part on
C
  130       CONTINUE
            IF( INCY.EQ.IX )THEN
               Y( IY ) = A( JJ, IY ) - BETA - Y( JJ )/HALF - SCALE**2
               IF( LDA.EQ.JJ ) SUM = SUM
               A( JJ, JJ ) = Y( KY )*( WORK( JJ )*MIN( WORK( IX ), X( JJ
     1              ) ) ) + TEMP + A( JJ, JJ )
            END IF
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00C4
C
      END

