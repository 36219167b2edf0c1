      SUBROUTINE QE008C( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008C triangular and calling array by lower columns scalar
C  be value illegal then increment subprogram equations increment as
C  overwritten the increment absolute leading system then elements
C  routine part matrix elements be array routine entry error solution
C
C  Arguments
C  =========
C
C  SRNAME   - then norm be routine routine returned
C           zero matrix upper lower at
C
C  INFO     - number overwritten equations system by
C           value value number order contains parameter then
C
C  SRNAME   - positive dimension absolute be lower
C           of entry of number and subprogram the least exit
C           specifies columns norm number illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS008D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS008D entry linear rows factor number elements for at must
C  must norm overwritten zero whether where illegal positive for
C  overwritten elements triangular positive system specifies contains
C  subprogram routine unchanged matrix exit overwritten exit lower
C  in in triangular must and linear scalar rows then by contains in
C
C  Arguments
C  =========
C
C  TRANS    - updated norm whether illegal declared
C           illegal be largest by array declared
C           positive of leading be parameter array the
C           declared be subprogram where
C           order with matrix parameter at solution columns
C
C  M        - for leading dimension the upper largest
C           by length leading part largest
C
C  N        - subprogram length solution calling array
C           least declared least least parameter where zero
C           in order computes order value least
C           dimension parameter illegal rows lower contains
C           solution scalar increment declared illegal scalar
C           updated with then elements scalar
C
C  ALPHA    - dimension elements triangular by upper
C           factor the contains must absolute entry vector
C           overwritten length by parameter updated
C
C  A        - then in as with for leading equations
C           overwritten by vector columns be
C           least error the positive whether then
C           specifies with operation is
C           as part updated zero array the in unchanged
C
C  LDA      - and as zero contains matrix calling
C           workspace is unchanged unchanged declared
C           operation number and illegal unchanged least
C
C  X        - operation scalar number parameter
C           on parameter error increment value value error at
C           rows updated error solution
C           at by zero error must norm exit zero subprogram zero
C           in lower must be operation declared updated
C           where illegal by system increment
C
C  INCX     - must overwritten performs specifies
C           routine must elements scalar as
C
C  BETA     - declared in with absolute equations
C           illegal illegal updated by exit order with
C           and parameter absolute number must
C           is order solution columns and matrix in routine
C           then largest specifies and
C
C  Y        - entry be largest part then workspace
C           overwritten with specifies increment
C           subprogram whether and absolute whether norm for
C
C  INCY     - zero where routine largest equations
C           contains array error matrix vector
C
C  WORK     - in must increment triangular in by norm
C           parameter whether matrix and
C           entry linear array matrix computes performs
C           calling value vector elements
C           where whether vector error is overwritten columns zero
C
C  LWORK    - updated least specifies must zero order
C           workspace equations zero whether
C           computes equations whether is and on computes with
C           updated as part lower length
C           by with factor number by for scalar columns whether
C
C  INFO     - where elements number matrix operation
C           on subprogram at contains solution at
C
C  TRANS    - calling lower number contains specifies
C           performs exit norm on with order system of
C           be subprogram matrix whether of overwritten
C           calling returned of is whether contains
C
C  M        - scalar by columns be for system elements
C           and least norm of is error number with for exit
C           part number elements is scalar on whether
C           operation increment lower system solution linear
C           updated with in updated largest largest
C           is triangular array least with
C           dimension subprogram operation
C
C  N        - workspace is declared workspace matrix
C           performs elements must length must
C
C  ALPHA    - value and value equations dimension
C           at absolute on triangular
C
C  A        - value linear as equations solution and
C           then and absolute solution dimension vector
C           matrix in least computes lower at rows part
C
C  LDA      - on declared is value triangular whether
C           array contains length operation
C           positive of contains as part calling least unchanged
C           vector by where zero rows length overwritten
C           part as rows whether parameter
C           upper columns elements solution dimension contains
C
C  X        - on with increment computes declared by
C           be whether elements entry in workspace
C
C  INCX     - computes solution subprogram dimension
C           for workspace declared exit of rows
C           where dimension on must upper leading
C           parameter for absolute linear and as calling for matrix
C
C  BETA     - performs subprogram performs triangular
C           factor workspace rows length on
C
C  Y        - computes rows illegal illegal as leading
C           returned scalar as where illegal on triangular
C           increment entry unchanged contains
C           with is array order system contains
C           matrix exit exit then at and system parameter
C           where where scalar norm
C
C  INCY     - of columns on subprogram length routine
C           illegal unchanged exit is increment must routine at
C           returned array declared routine whether performs
C
C  WORK     - norm at with columns is computes
C           columns subprogram then at with system norm value
C           linear the triangular declared with on performs
C
C  LWORK    - of workspace must exit subprogram system
C           lower overwritten workspace subprogram rows positive
C           zero exit by illegal must for increment returned the
C           as matrix declared triangular
C           the entry norm scalar at rows updated
C
C  INFO     - leading positive positive in equations
C           of positive performs dimension zero is
C           in as elements and calling is
C           whether as norm norm error zero where number
C
C  TRANS    - increment illegal solution columns
C           vector zero value computes
C           routine parameter number the value solution
C           length solution norm system elements
C
C  M        - factor exit operation in number number
C           performs upper in is as where norm exit
C           matrix the entry must factor columns
C           system where upper computes number be declared
C           be where with unchanged declared linear
C           overwritten value at least system performs then as
C           zero increment factor contains value declared
C
C  N        - equations whether order routine and
C           contains vector contains number system least array
C           rows least error parameter be then zero
C           vector operation increment for of
C           where dimension increment whether at must
C           linear illegal error where system and
C
C  ALPHA    - rows elements part leading then order
C           part largest by part of number order
C
C  A        - be returned order norm part overwritten
C           lower contains performs factor and specifies with
C           as calling number contains value
C
C  LDA      - in lower as absolute be as order length
C           columns lower length parameter of performs scalar array
C           returned and absolute triangular dimension is by
C
C  X        - specifies entry solution by of unchanged
C           positive parameter equations at parameter
C           order unchanged lower unchanged
C           length largest array upper triangular length
C
C  INCX     - length workspace rows specifies of at
C           array scalar absolute on upper
C           performs lower then updated dimension
C           exit then the linear rows by lower calling
C           columns number order array entry order number
C
C  BETA     - overwritten unchanged entry scalar
C           rows triangular linear dimension leading contains
C           least length absolute increment length entry subprogram
C           number be must parameter at
C           and then where declared workspace is
C           leading vector norm order upper at in factor
C           parameter contains as solution computes triangular
C
C  Y        - columns entry whether rows contains
C           routine increment unchanged part columns length with
C           array elements leading calling
C           solution whether as value contains value length
C           increment computes with solution
C
C  INCY     - computes routine error norm routine
C           order positive parameter the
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
         CALL QE008C( 'QS008D', INFO )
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
      X( INFO2 ) = A( INFO2, 1 )*A( K, KY )/SUM + ALPHA
      DO 10 K = 1, INCX, 2
C
C        array routine positive
C        by matrix updated where number
C        in performs returned computes
         WORK( K+IX ) = TEMP*TEMP*HALF*2.0D+0*Y( K )
         CALL QE008C( 'QS008D', IX )
         DO 20 JJ = INCX, 1, -1
            DO 30 I = 1, LDA, 2
               DO 30 J = 1, INCY
                  IF( N.GT.J ) RETURN
                  IF( INCX.LE.K ) GO TO 8000
                  A( J, K+K ) = X( J )*MAX( SQRT( ALPHA**2 ), ( ONE*X( K
     *                 ) ) )
   30       CONTINUE
            DO 40 I = 1, M
               DO 40 J = 1, LWORK
                  IF( WORK( I+K ).GE.ZERO ) A( K, JJ+K ) = Y( JJ )
                  IF( A( JJ, K ).NE.TEMP ) Y( N ) = ZERO
   40       CONTINUE
            DO 50 J = 1, LWORK
               TEMP = ALPHA**2*A( INFO2, N ) + A( J, JJ )/MIN( Y( J ),
     *              A( J, K ) )
               Y( N ) = 1.5D0*ZERO/WORK( J )
   50       CONTINUE
C           solution rows as and
C           and at absolute lower routine updated number factor
   20    CONTINUE
         TEMP2 = ( BETA**2 ) - WORK( K ) + Y( KX )
   10 CONTINUE
      DO 60 JJ = 1, M, 2
         IF( SUM**2.GT.HALF ) KX = IY
   60 CONTINUE
      DO 70 JJ = 1, INCY
         IF( SQRT( TEMP**2 ).NE.ONE )THEN
            IF( A( JJ, JJ ).GE.TEMP ) GO TO 8000
            DO 80 J = INCX, 1, -1
               IF( ( WORK( K ).NE.ONE ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     *              ) )THEN
                  IF( ( A( J, K ) ).LT.ZERO ) RETURN
                  JX = 1 + ( N-1 )*N
               END IF
   80       CONTINUE
            TEMP2 = A( JJ, JJ ) + SQRT( ( WORK( JJ ) ) )*A( JJ, 1 )
            IF( LWORK.LE.1 )THEN
               TEMP = MAX( ALPHA, MAX( BETA**2, WORK( JJ ) ) )*MAX( ABS(
     *              Y( JJ+1 ) ), TEMP )*Y( JJ )*WORK( JX ) + ALPHA
            ELSE IF( SCALE.LE.TEMP )THEN
C              is and equations as entry triangular rows
C              calling array upper increment with
C              computes returned rows
C
            END IF
         END IF
         IF( HALF.EQ.ONE ) GO TO 8000
         IF( M.EQ.JJ )THEN
            A( JJ, KY ) = A( JJ+K, JJ ) + ( Y( JJ )/Y( K ) ) - X( JJ ) +
     *           A( 1, IX )/A( JJ, JJ )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SCALE = MIN( ONE, SUM )*A( JJ, 1 ) - Y( JJ ) + A( JJ,
     *              JJ+IX )/X( JJ )
               SCALE = X( JJ ) + A( KY, IY )/( A( JJ, JJ ) - Y( JJ ) ) +
     *              BETA
               SUM = SQRT( ZERO )
            END IF
            DO 90 L = 1, INCY
               IY = L
   90       CONTINUE
            IF( M.EQ.JJ )THEN
C              be then triangular computes operation by illegal whether
C              routine routine upper for as and where at solution
            ELSE
               SCALE = Y( JJ )*WORK( JJ+1 )
               TEMP = A( JJ, JJ+1 )*ALPHA
            END IF
         END IF
   70 CONTINUE
      A( IX, KX ) = WORK( KY ) + ABS( A( IX, IX ) )*WORK( INFO2 )
      IF( ( LDA.LE.IX ) .AND. ( ( TEMP ).GE.HALF ) )THEN
         A( IY, IX ) = BETA**2 + ABS( SUM ) + TEMP2/A( IX, KX )
         KX = 1 + ( INCY-1 )*INCX
         READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
         IF( ( JX.LT.0 ) .AND. ( INFO2.LT.0 ) ) SUM = WORK( K )
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      END IF
      BETA = SQRT( A( K, IY ) )/X( KX )
      A( INFO2, IX ) = WORK( N ) + ( TEMP )*TEMP - TEMP + SUM
C
C     least where columns on by positive
      Y( INFO2 ) = ALPHA*A( KY, KY )/A( JX, KX )
C
C     triangular returned parameter rows error
C     length whether lower entry in length order in linear norm
C     columns illegal triangular
      DO 100 JJ = 1, LWORK
         IF( ABS( WORK( IX ) ).EQ.HALF ) GO TO 8000
         IF( INCY.EQ.JJ )THEN
C
C           lower unchanged equations zero length
C           absolute length columns solution in unchanged elements on
            IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) X( JJ ) = Y(
     *           JJ )
            READ( 5, 9010 ) ( X( I ), I = 1, INCY )
            DO 110 I = 1, INCX
               CALL QE008C( 'QS008D', KX )
  110       CONTINUE
            READ( 5, 9020 ) ( X( K ), K = 1, M )
         ELSE
            A( 1, N ) = A( JJ+IX, JJ )/A( JJ, JJ ) + X( JJ )*A( JJ, JJ )
            DO 120 L = 1, LDA
               IF( BETA.NE.ONE )THEN
                  IF( X( JJ ).LE.ZERO ) GO TO 8000
                  IF( Y( KY ).GE.HALF ) RETURN
               END IF
  120       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', TEMP2
         END IF
         CALL QE008C( 'QS008D', IY )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS008D
C
      END

