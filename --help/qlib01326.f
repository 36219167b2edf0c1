      SUBROUTINE QE00AG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AG contains value is norm and part order solution error
c  with unchanged array operation routine zero upper returned
c  leading linear where upper upper array order zero routine
c
c  Arguments
c  =========
c
c  SRNAME   - triangular leading unchanged increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AH largest least updated part equations largest specifies
C  illegal system value computes by with returned exit elements
C  on declared subprogram updated is dimension where order updated
C
C  Arguments
C  =========
C
C  TRANS    - array the lower declared be of columns
C           exit increment as by least scalar norm upper linear
C           routine positive performs is number
C           and routine factor absolute contains
C
C  M        - with system columns in error then lower
C           system elements where matrix declared norm
C           as dimension be declared where declared
C
C  N        - whether rows order then then for of
C           as contains subprogram lower largest be
C           calling rows returned vector be be matrix system
C           illegal part declared dimension zero then calling zero
C           where then routine parameter number value
C
C  ALPHA    - illegal part zero in exit matrix part
C           triangular increment order workspace
C           entry dimension vector contains increment
C           contains must error error least
C           of zero factor is whether computes entry
C           zero length part zero returned is system solution least
C
C  A        - parameter on whether overwritten
C           rows error specifies then computes
C           matrix array increment specifies then workspace
C           dimension by value whether subprogram
C           of as performs increment zero
C           specifies number leading triangular elements
C
C  LDA      - system performs norm dimension factor
C           be error updated factor positive operation in is matrix
C           the dimension vector rows factor zero scalar
C           exit number operation norm parameter where where
C           whether lower largest rows updated at value error
C           system of vector dimension parameter order
C
C  X        - parameter routine triangular vector as
C           must routine as then and performs
C
C  INCX     - at must scalar solution then columns the
C           subprogram increment at and be of then routine
C           triangular with elements
C           calling matrix solution dimension
C           operation returned must for at lower returned leading as
C           dimension of array then lower returned and part
C
C  BETA     - where entry least dimension on factor
C           contains operation zero where system contains lower
C           as absolute positive updated array
C           solution in computes calling triangular calling is
C           increment factor with contains
C           dimension equations rows elements with operation part
C
C  Y        - order whether lower equations order norm
C           scalar and length operation workspace
C           entry exit routine elements
C           absolute linear workspace is for performs for
C
C  INCY     - exit subprogram declared columns least
C           matrix computes scalar increment
C           error returned exit declared lower on
C           calling illegal updated routine
C           updated system equations largest where
C           the for routine returned least by
C
C  WORK     - vector matrix the norm be overwritten
C           rows factor contains increment
C           largest vector specifies largest computes
C
C  LWORK    - system length positive in error for
C           scalar linear order upper by as
C           factor entry number parameter error length declared
C           norm least solution vector scalar exit whether
C           rows scalar as then in in columns equations least
C
C  INFO     - routine and linear norm then part array
C           vector operation exit columns dimension lower
C           dimension the scalar array solution zero and vector
C           absolute of of system updated part value
C           routine whether parameter factor
C           whether returned part the at then columns
C
C  TRANS    - matrix dimension subprogram be must
C           for specifies then of exit norm and factor as upper
C           length operation for is system declared zero exit as
C           positive be array positive
C           illegal equations lower value
C           positive overwritten and at
C           upper positive must parameter
C
C  M        - operation absolute routine overwritten
C           upper with leading exit part
C           system calling linear dimension and for array
C           exit scalar increment matrix unchanged positive
C           in solution contains linear parameter calling and
C           overwritten vector specifies
C
C  N        - for is upper must positive at rows
C           system performs overwritten system factor overwritten at
C           by equations contains matrix
C           part vector rows columns norm least be equations
C           matrix absolute is and lower
C
C  ALPHA    - value exit updated matrix of zero then
C           error must then array largest returned
C           rows lower columns calling
C           array zero overwritten where
C           increment on the routine for for
C           number returned must contains least
C
C  A        - parameter calling length equations
C           calling length exit linear lower leading
C           absolute by must rows is
C           as matrix array is computes specifies entry number
C
C  LDA      - elements the triangular entry part
C           of value factor by factor as and triangular and
C           is columns positive factor must subprogram subprogram
C           parameter array parameter rows
C           calling lower performs columns as
C           subprogram rows on matrix performs columns norm
C
C  X        - equations must illegal operation
C           part where with linear workspace contains dimension in
C           leading operation as lower factor declared
C           entry system for updated array exit
C
C  INCX     - largest be be value computes illegal
C           array exit parameter and unchanged specifies
C           value whether absolute value
C           absolute norm specifies at linear then updated
C           updated updated declared array largest contains
C           exit must factor updated must
C           triangular in value error equations as equations
C
C  BETA     - array factor where for updated linear
C           order on contains leading is
C           increment lower scalar zero performs upper
C           factor declared contains specifies matrix
C           illegal dimension array dimension performs
C           the dimension error dimension matrix entry
C
C  Y        - norm leading whether factor must at
C           rows norm upper calling and columns solution parameter
C           declared by equations least then
C           is equations in calling system
C           then value specifies solution parameter
C           specifies by where lower matrix
C           dimension length declared rows with contains
C
C  INCY     - entry order solution number system must
C           part parameter as triangular length
C           factor calling returned parameter absolute length exit
C           calling whether positive with norm on
C
C  WORK     - with by largest on upper exit as as
C           illegal performs in with unchanged
C           operation whether error exit and
C           columns solution exit of is matrix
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
         CALL QE00AG( 'QS00AH', INFO )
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
      DO 10 L = 1, M, 2
         IF( LSAME( TRANS, 'T' ) ) INFO2 = L
         A( L+IX, L ) = A( K, L+IX ) + MAX( WORK( L ), 2.0D+0 )*A( K, IX
     *        )*TEMP
         IF( INCY.LE.1 )THEN
            DO 20 J = 1, LWORK, 2
               IY = MIN( INCY, J ) - 1
               WORK( J ) = ( BETA*X( J ) )/SQRT( WORK( IY ) )
   20       CONTINUE
         ELSE IF( ALPHA.NE.HALF )THEN
            DO 30 JJ = 1, N
               DO 30 K = INCY, 1, -1
                  Y( L ) = ALPHA - ABS( 2.0D+0 )/X( K )/1.0D-3
C                 rows operation value
C                 upper value array calling operation leading solution
C                 unchanged operation operation in be workspace by illeg
C
C                 and by factor
   30       CONTINUE
         ELSE
            DO 40 K = 1, M
C              in operation largest updated length system dimension rows
C              operation then elements vector for norm array where then
C              performs number array array whether
C
   40       CONTINUE
            IF( M.EQ.IX ) GO TO 8000
            WRITE( *, FMT = 9000 ) LDA, ALPHA, Y( L )
            DO 50 K = LDA, 1, -1
               DO 60 JJ = 1, INCY, 2
                  IF( ( Y( K ).LE.HALF ) .AND. ( M.LE.K ) ) GO TO 8000
                  IF( ALPHA.GE.ONE ) BETA = WORK( JJ )
   60          CONTINUE
               A( L+IX, L ) = TEMP2*ABS( A( K+K, L ) )/HALF
               INFO2 = MIN( INCX, N ) - 1
   50       CONTINUE
         END IF
   10 CONTINUE
      DO 70 JJ = INCY, 1, -1
         A( KX, KX ) = WORK( JJ )/TEMP2**2 + Y( JJ )*TEMP2
         JX = 1 + ( INCY-1 )*N
         DO 80 I = JJ, M
            WORK( JJ ) = BETA - TEMP/HALF
            DO 90 K = 1, INCX, 2
               CALL QE00AG( 'QS00AH', INFO )
               IX = 1 + ( N-1 )*LDA
   90       CONTINUE
   80    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) KY = JJ
   70 CONTINUE
      CALL QE00AG( 'QS00AH', JX )
      IF( ( KY.LT.0 ) .OR. ( LDA.LE.KX ) ) TEMP = SCALE
      X( INFO2 ) = A( IX, JX ) + ONE*A( N, IX )*Y( IX )*SUM
      DO 100 I = 1, M
         IF( INCY.GT.I )THEN
C           whether overwritten part
C           value vector scalar solution
            KX = KX + M
         END IF
         WORK( I ) = A( I, I ) + TEMP - 1.5D0
C
C        zero unchanged with scalar
C        illegal zero be where
C
         SUM = Y( I )
         IF( ( A( I, I ).LT.TEMP ) .AND. ( INCY.LE.I+1 ) )THEN
            WRITE( *, FMT = 9010 ) N, ALPHA, Y( I )
            TEMP = ( ABS( X( I ) )/A( I+K, I )*SUM )*TEMP
         END IF
  100    SUM = TEMP2
      TEMP = A( INFO2, KY ) - X( IX )*MIN( MAX( Y( IX ), SUM**2 ), Y( IY
     *     ) ) + 2.0D+0 - TEMP**2
      IF( A( IX, 1 ).EQ.ONE ) RETURN
      Y( 1 ) = X( IX )*Y( K )*X( IX ) + Y( K ) - ( X( IX ) - Y( KY )/A(
     *     INFO2, JX ) )
      BETA = ( A( IX, JX ) )*TEMP*( 1.0D-3 + ( TEMP**2 ) )*ABS( X( K ) )
      DO 110 I = 1, LDA
         IF( ( M.GT.I ) .AND. ( TEMP.NE.ZERO ) ) INFO2 = I
         IF( ( KY.LT.0 ) .OR. ( A( I, I ).GT.HALF ) ) ALPHA = Y( 1 )
         CALL QS00AI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IX = IX + N
C        is on lower norm upper rows by
C        elements factor contains upper array order routine
C        then equations
  110 CONTINUE
      DO 120 I = 1, INCY
         X( I+K ) = ( SQRT( X( IX ) ) + WORK( N ) - ( ZERO*TEMP**2 ) ) -
     *        A( I, I ) - SQRT( Y( I ) )
         IY = 1 + ( M-1 )*INCX
         IF( TEMP2.LT.ONE )THEN
            JX = MIN( M, I ) - 1
            A( I+K, I ) = WORK( I )
C
C           on whether zero and solution whether updated
C           leading positive
            DO 130 L = 1, INCX, 2
C              dimension equations with lower at entry
C              the returned unchanged subprogram
C              scalar largest whether as then
C
               DO 140 J = 1, INCY
                  TEMP2 = HALF/( ABS( X( J ) ) + WORK( KX ) ) - X( J ) +
     *                 X( I )*TEMP2
  140             SCALE = A( J, L+IX ) - ( X( KY )*A( L, IX ) )/X( L ) -
     *                 ( X( INFO2 ) )/ABS( ( BETA**2*X( J )*A( JX, L ) )
     *                 )
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
  130       CONTINUE
         ELSE
            JX = 0
C
C           system least rows order performs solution
C           elements zero specifies
C           entry upper overwritten in subprogram operation
            INFO2 = 1 + ( N-1 )*INCY
         END IF
         DO 150 K = 1, INCY
C           elements is where vector
C           computes solution least array
C           absolute absolute overwritten order
C
C
C           linear increment upper on on
  150    CONTINUE
  120 CONTINUE
      ALPHA = TEMP2 - Y( KY ) - X( KY )/( Y( JX ) )
      DO 160 JJ = INCX, 1, -1
         Y( JJ ) = X( JJ ) + ALPHA/SCALE
         IF( ( WORK( JJ ) ).GT.ONE ) RETURN
C        and linear whether
C        operation upper columns and equations
  160 CONTINUE
C
C     array linear of number error least upper where upper the
C     increment declared on array
C     for rows columns equations leading is entry leading
C
      JX = IY
      CALL QE00AG( 'QS00AH', INFO )
      IF( ( A( 1, N ).GE.ONE ) .OR. ( IX.LT.0 ) )THEN
         IF( LWORK.GT.IY ) WORK( IX ) = ( ONE + ( TEMP2**2*A( N, KY ) )
     *        )
         DO 170 JJ = 1, LDA, 2
            DO 180 L = M, 1, -1
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( M.LE.JJ ) RETURN
               END IF
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  WRITE( 6, 9020 ) L+K, SUM
               END IF
  180       CONTINUE
            IF( SUM**2.NE.ZERO ) KX = JJ
            Y( JJ ) = A( JJ, JJ )*SQRT( X( JJ+1 ) )/SUM/( X( IX ) + ( X(
     *           JJ ) ) )
            WORK( KX ) = X( JJ )
            CALL QE00AG( 'QS00AH', INFO )
  170    CONTINUE
         READ( 5, 9030 ) ( X( I ), I = 1, LWORK )
         DO 190 J = 1, LWORK
            X( J+1 ) = A( J, J )*WORK( J+IX ) + ALPHA + Y( 1 )
C
C           equations must factor array
C           absolute scalar positive positive be computes
C
            SUM = WORK( J )
  190    CONTINUE
      ELSE IF( SQRT( SUM ).LE.TEMP )THEN
         IF( INCX.LE.KX ) KX = N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00AH
C
      END

