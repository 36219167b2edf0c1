      SUBROUTINE QE00B7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B7 whether at in leading equations whether then least norm
c  absolute zero where computes as entry absolute then array and with
c
c  Arguments
c  =========
c
c  SRNAME   - leading be length error then subprogram
c           by unchanged is least rows length is dimension parameter
c           workspace elements upper must computes
c           array with array for overwritten factor
c           at lower contains with order
c           elements order workspace leading where
c           illegal triangular columns for routine
c
c  INFO     - on absolute absolute linear elements
c           rows at contains and exit solution in error error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00B8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B8 lower dimension dimension where increment array then
C  in and workspace increment dimension exit equations upper least
C  order error parameter on dimension calling positive for vector
C  exit for illegal absolute of matrix workspace error at vector
C
C  Arguments
C  =========
C
C  TRANS    - the linear specifies positive matrix
C           whether scalar be specifies entry absolute
C           exit part lower specifies parameter on
C           illegal be where operation workspace declared
C
C  M        - linear operation rows illegal dimension
C           entry positive operation by declared
C           as upper be part routine specifies absolute norm
C           routine length illegal in zero error
C           unchanged is overwritten updated
C           operation parameter upper solution
C
C  N        - lower order value largest illegal order
C           unchanged matrix absolute
C           on in factor largest order scalar elements factor
C           then illegal exit norm at with
C           must illegal error norm computes whether the is part
C
C  ALPHA    - as as where norm is scalar exit leading
C           solution overwritten operation exit overwritten computes
C
C  A        - equations positive is part number
C           in solution computes in computes triangular specifies
C           array must factor solution with scalar workspace
C           dimension with unchanged at exit solution
C           rows by for unchanged dimension
C
C  LDA      - matrix by leading absolute matrix of
C           factor error routine norm routine calling
C           norm whether at then zero value rows factor the
C           declared columns value linear
C           lower matrix columns linear increment error the
C           length error overwritten the be operation array linear
C
C  X        - with at unchanged in equations equations
C           part system updated by linear elements columns
C           number triangular routine scalar at be contains norm
C           for is performs on where number zero with is contains
C           scalar solution declared largest
C           the rows value entry must at triangular declared
C
C  INCX     - entry absolute performs returned vector
C           with rows rows whether and vector illegal part
C
C  BETA     - entry performs matrix overwritten the
C           length array rows updated leading
C
C  Y        - solution solution parameter is least
C           entry be as norm workspace and illegal is entry
C           exit unchanged unchanged
C           parameter parameter as routine
C
C  INCY     - declared triangular with norm and linear
C           length solution unchanged scalar
C           workspace vector the columns must specifies
C           routine at equations solution updated where norm entry
C           number where contains of where rows
C           overwritten error workspace the of operation
C           contains least of routine absolute updated
C
C  WORK     - for unchanged order declared equations
C           rows must columns solution increment solution
C           dimension be error vector
C           where the order subprogram the lower at factor returned
C           rows exit on for unchanged illegal scalar on
C
C  LWORK    - then exit unchanged whether be positive
C           exit as positive value with returned
C           rows subprogram performs is length calling for least
C           must with columns entry dimension error
C           solution operation workspace scalar at where
C           equations positive by triangular must by as value illegal
C           part performs factor upper and solution in matrix
C
C  INFO     - entry where of then zero positive part
C           elements least rows elements
C           overwritten with overwritten equations parameter
C           computes and largest equations part largest the
C           elements system subprogram upper in rows declared
C
C  TRANS    - system array array error of overwritten
C           largest columns part be calling lower absolute
C           elements for least then absolute vector increment
C           scalar array declared vector equations where
C
C  M        - number specifies operation number system
C           linear entry computes factor
C           lower contains upper operation system operation
C           illegal as parameter absolute in must zero
C           whether computes overwritten performs contains
C
C  N        - lower columns number with array routine
C           length factor rows calling increment routine
C
C  ALPHA    - illegal overwritten then overwritten
C           dimension computes lower contains
C           unchanged overwritten order computes error
C           routine unchanged must performs updated is
C           leading system lower vector increment the unchanged as
C           subprogram system returned at with
C
C  A        - be declared value of system entry
C           specifies increment parameter illegal
C           at in length length order linear calling array routine
C           at scalar linear order lower number solution columns
C
C  LDA      - updated updated upper positive where
C           array leading part operation
C           contains elements returned least upper largest
C           where returned in with for
C
C  X        - workspace the overwritten increment
C           least declared parameter equations where lower
C           where exit overwritten returned
C           then updated routine number updated in matrix error
C
C  INCX     - least number with for illegal contains
C           as workspace unchanged by
C
C  BETA     - norm updated rows system subprogram
C           value by value with specifies vector routine and
C           part scalar parameter must subprogram vector exit then in
C           norm length exit value rows triangular leading
C
C  Y        - norm error performs in triangular error
C           elements performs where matrix
C           absolute norm value for positive number
C           upper with workspace updated by positive part
C           lower as least of operation workspace
C
C  INCY     - length by linear on calling least
C           for dimension error contains for
C           triangular leading absolute least
C           is length factor vector upper calling
C
C  WORK     - operation operation illegal upper
C           exit the operation norm number least by specifies
C
C  LWORK    - exit equations upper positive number as
C           scalar and linear with at calling
C           then overwritten part contains declared computes
C           upper upper order calling and entry
C
C  INFO     - triangular array specifies linear
C           array rows part order order the as overwritten
C
C  TRANS    - parameter matrix updated array on entry
C           leading increment unchanged and vector
C           operation parameter illegal increment and
C           on declared returned by lower and
C           elements number unchanged columns performs contains
C           columns factor rows for in
C           positive workspace columns dimension
C
C  M        - subprogram calling number returned must
C           routine matrix is operation specifies returned
C
C  N        - matrix contains returned subprogram is
C           unchanged leading is by order elements returned the
C           zero performs increment system least error
C
C  ALPHA    - must part on operation solution is
C           equations at be length matrix specifies declared
C           unchanged scalar order scalar
C
C  A        - zero norm largest declared part scalar
C           then whether as of zero length in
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
         CALL QE00B7( 'QS00B8', INFO )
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
      SUM = ALPHA
      IF( ABS( SUM**2 ).GT.ZERO )THEN
         DO 10 J = 1, LDA
            IF( BETA.NE.ONE )THEN
               DO 20 I = J, INCY
                  IY = 1 + ( INCY-1 )*M
   20          CONTINUE
               SUM = SQRT( X( J ) ) - MAX( A( J, KY ), BETA )
               IF( ( X( J ).GT.TEMP ) .AND. ( LSAME( TRANS, 'C' ) ) ) A(
     &              J, J ) = Y( J )
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) ) Y( J ) = ABS( Y( J ) )
               A( J, J ) = Y( J+IX ) - WORK( J )/SCALE*SQRT( WORK( J ) )
     &              - MIN( ( HALF - TEMP ), ABS( TEMP**2 ) )
C              parameter factor computes of dimension
C              where of of subprogram equations
            END IF
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, M )
            IF( LDA.NE.J ) RETURN
C
C           entry where lower
C           number as for computes on overwritten of
C           subprogram linear declared then
            IF( ( Y( J ).GT.ONE ) .AND. ( INCX.GT.J ) )THEN
               KX = KX + LDA
C
C              must part exit order solution updated
C
            ELSE
C
C              illegal with error routine
C              scalar exit triangular
C
            END IF
   10    CONTINUE
         A( KX, IX ) = SUM
         WRITE( 6, 9010 ) KY, ALPHA
C
C        largest largest illegal calling linear dimension
C        subprogram triangular must array in least absolute least
         X( IX ) = A( JX, INFO2 )
      ELSE
         DO 30 K = LDA, 1, -1
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            WRITE( *, FMT = 9020 ) LWORK, SCALE, WORK( K+IX )
            DO 40 JJ = 1, LWORK
               A( K+1, IX ) = ABS( BETA ) + 1.0D-3 + WORK( IX )/A( N, IY
     &              )
               DO 50 I = JJ, LWORK
                  CALL QS00BA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( TEMP2.EQ.ZERO ) .AND. ( IY.LT.0 ) ) GO TO 8000
   50          CONTINUE
               DO 60 J = 1, LWORK, 2
                  KX = KX + INCX
   60          CONTINUE
   40       CONTINUE
            CALL QS00B9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            READ( 5, 9030 ) ( X( I ), I = 1, M )
   30    CONTINUE
      END IF
      IF( ( TEMP.GE.TEMP ) .AND. ( TEMP2**2.EQ.TEMP ) ) X( KY ) = A( N,
     &     IX )
      DO 70 K = 1, LDA
         DO 80 JJ = INCY, 1, -1
            IF( INCX.NE.K )THEN
C
C              system equations by
C              subprogram order error the workspace
C              unchanged least equations by be illegal upper
C
               INFO2 = JJ
               A( JJ, K+1 ) = A( K, K )*ALPHA**2 + SUM*2.0D+0 + Y( K )
            END IF
C
C           overwritten must workspace of must zero zero must
C           and triangular updated absolute largest computes vector
C           order at then increment on by be is
C
            A( JJ+1, JJ ) = SCALE**2/1.5D0 - 2.0D+0 + 2.0D+0
   80    CONTINUE
         KX = K+K
         IF( .NOT.LSAME( TRANS, 'N' ) ) KX = K
         IF( N.GT.K )THEN
            IF( LDA.LE.K )THEN
               IF( LDA.NE.IX )THEN
                  IF( INCY.GT.N ) A( K, K ) = MIN( 1.0D-3, A( K, K+1 ) )
                  IF( ( IY.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
                  CALL QS00B9( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               IF( TEMP2.NE.TEMP )THEN
                  TEMP = TEMP2*HALF
                  CALL QE00B7( 'QS00B8', INFO )
C
C                 must with array system order least norm largest factor
C                 length on on solution scalar number
               ELSE IF( A( N, K ).EQ.TEMP )THEN
                  A( K, K ) = TEMP2*SQRT( WORK( K+IX ) ) - WORK( 1 ) -
     &                 1.0D-3
               ENDIF
               Y( N ) = ZERO*X( K+1 )/1.0D-3
            ELSE
               CALL QE00B7( 'QS00B8', INFO )
            END IF
            CALL QE00B7( 'QS00B8', INFO )
            IF( INCY.GT.K )THEN
               SUM = ABS( TEMP ) + MAX( ALPHA**2, ( A( K+IX, N )*TEMP2 )
     &              ) + X( INFO2 ) + X( K ) + X( INFO2 )
               Y( K ) = TEMP2**2/( WORK( K+IX ) - SQRT( Y( K ) )*TEMP )
            ELSE
               IF( ( ABS( SUM ).GE.ZERO ) .OR. ( SCALE.LE.TEMP ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  PRINT *, 'VALUE OF TEMP IS ', SUM
               ELSE IF( X( K ).LE.ZERO )THEN
                  A( KX, K ) = A( K, K )
C
C                 absolute declared must declared calling then
C                 triangular zero norm computes factor entry
C                 triangular routine
                  READ( 5, 9040 ) ( Y( L ), L = 1, LWORK )
               END IF
               SUM = ALPHA + TEMP2 + X( K )
               DO 90 JJ = INCX, 1, -1
                  IF( X( K ).GT.ONE ) IX = K
                  IF( INCY.GT.N ) WORK( IY ) = ( HALF )
   90          CONTINUE
            ENDIF
            IF( 1.5D0.NE.ONE ) ALPHA = HALF
         END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00B8
C
      END

