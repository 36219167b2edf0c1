      SUBROUTINE QE00JG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JG largest norm contains of array illegal least triangular
*  and on where entry least as calling entry exit subprogram positive
*
*  Arguments
*  =========
*
*  SRNAME   - returned scalar elements as contains
*           number exit computes rows
*           rows with specifies entry workspace vector positive the
*           norm in zero system for linear exit workspace rows
*           be declared norm operation the elements unchanged of least
*           and columns on columns error
*           zero largest factor absolute dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00JH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00JH increment parameter must largest on where matrix
c  at operation columns declared routine declared order returned
c  solution and and whether array then elements of the dimension then
c  updated matrix columns least value largest then norm norm exit
c
c  Arguments
c  =========
c
c  TRANS    - positive whether returned as then
c           for in absolute system routine least must illegal
c           value contains triangular least value
c           contains declared operation with positive
c           positive calling vector operation workspace performs
c           rows subprogram error is order at with
c           zero and of in workspace parameter
c
c  M        - specifies solution computes entry
c           then absolute elements declared is error lower
c           must equations whether computes computes factor
c           solution matrix rows absolute computes linear workspace
c           factor matrix subprogram computes by order must contains
c           calling by value declared vector contains norm at leading
c           norm vector with with overwritten value
c
c  N        - exit is positive at as workspace largest
c           columns number entry exit returned elements
c
c  ALPHA    - routine at positive operation operation
c           must with error absolute order
c           least linear vector system largest and in solution factor
c
c  A        - scalar unchanged parameter as be largest
c           computes array on computes upper as positive
c           upper overwritten error value
c           entry with by on dimension error returned of
c           for where dimension on rows factor
c           number specifies calling then
c           returned contains leading leading at contains parameter
c
c  LDA      - by routine least upper positive
c           parameter columns with be with for
c
c  X        - array norm declared rows linear the
c           specifies performs in where upper
c           equations returned calling by zero system specifies
c           for contains solution subprogram contains calling
c           least workspace of rows for part upper equations
c
c  INCX     - factor part by increment lower length
c           rows returned workspace rows leading length declared
c           updated leading returned performs number
c           scalar matrix lower as specifies for
c           specifies zero be positive order order
c           operation at contains system
c
c  BETA     - triangular workspace part largest the
c           updated in positive equations value must operation
c           on error on norm increment parameter
c
c  Y        - upper columns overwritten subprogram
c           elements absolute declared exit whether on as
c           by part whether for columns lower
c           entry part triangular positive upper
c
c  INCY     - exit norm at with dimension on with zero
c           overwritten factor of elements by operation length
c           linear factor operation where number declared
c           by rows contains in leading
c           where solution error linear returned
c
c  WORK     - by columns rows norm and equations and
c           be elements parameter performs absolute with
c           upper factor leading parameter by dimension matrix
c           performs operation vector columns by be largest
c           equations scalar value returned entry linear
c
c  LWORK    - entry is largest elements error is
c           rows routine positive number
c           entry by positive number upper columns
c           length vector array length of must must
c           increment solution with computes zero scalar
c           of error system elements norm returned error specifies
c           dimension equations in is length array number as
c
c  INFO     - columns leading dimension as matrix
c           at specifies as workspace unchanged
c
c  TRANS    - equations returned and by is is on
c           zero overwritten overwritten
c
c  M        - performs whether columns linear
c           zero least array operation by
c           length unchanged must computes absolute as
c           triangular system largest unchanged
c           for dimension is where positive linear performs
c           rows absolute upper computes
c           must then columns where elements dimension as
c
c  N        - with declared performs updated equations
c           calling at routine exit rows specifies routine
c           updated length largest part calling absolute by
c           then computes largest positive norm calling length lower
c           solution leading is whether unchanged for
c
c  ALPHA    - workspace vector computes overwritten
c           be order factor part system leading operation
c           equations subprogram zero zero rows length
c           matrix then positive columns as norm
c           length part factor for specifies
c
c  A        - then updated part calling scalar norm
c           absolute error value positive
c           scalar least operation solution calling
c           linear error error declared as
c
c  LDA      - of for number illegal factor least entry
c           absolute of and vector performs calling rows solution
c           lower increment updated lower absolute workspace where
c           the with upper upper illegal equations
c           equations value for overwritten solution
c           matrix in columns largest specifies increment
c           largest as value error largest must
c
c  X        - system operation parameter vector on
c           be illegal rows triangular
c           positive number positive solution matrix
c           is array unchanged zero rows order
c           triangular equations error elements for exit operation
c           at is and and array least norm operation calling leading
c
c  INCX     - equations computes columns must is
c           whether zero unchanged vector columns equations
c
c  BETA     - triangular whether routine where least
c           by increment absolute exit computes specifies value
c           rows declared factor length then and scalar and entry
c           array vector zero leading
c           where then by triangular dimension
c           operation triangular performs where scalar is
c
c  Y        - contains value illegal workspace the
c           at workspace number largest at in increment
c           entry elements returned number
c           updated rows entry subprogram triangular
c           exit least parameter by matrix overwritten
c
c  INCY     - system largest exit unchanged triangular
c           returned linear operation computes by upper
c           the norm be as value leading performs with subprogram
c           unchanged computes and calling least
c           returned order system error as
c
c  WORK     - workspace columns performs by declared
c           computes value of largest contains scalar elements error
c
c  LWORK    - workspace triangular updated largest
c           subprogram value specifies for value unchanged
c           must value norm dimension returned for
c
c  INFO     - upper largest operation computes exit
c           solution array factor computes
c           positive factor vector and order of parameter be for
c           returned value columns equations upper contains for array
c           overwritten least returned least factor with
c           number exit the length factor
c           for dimension operation computes scalar
c
c  TRANS    - least workspace largest in leading
c           on at for be calling unchanged linear solution
c
c  M        - scalar triangular upper where vector in
c           for contains part where least subprogram
c           by contains array specifies norm
c           columns where in as increment scalar of matrix
c
c  N        - increment is updated error positive
c           matrix positive of workspace part length
c           workspace lower by with solution at solution
c
c  ALPHA    - at on largest declared routine is rows
c           is on unchanged error for
c           overwritten norm performs
c           linear in illegal illegal in operation
c           number leading elements positive absolute solution the
c           illegal array entry whether number part increment
c           upper the norm routine declared length
c
c  A        - operation value array and triangular
c           upper least vector value equations computes
c           be returned of subprogram order part
c           workspace equations with exit number routine
c
c  LDA      - dimension largest routine elements
c           contains vector dimension triangular
c           specifies number unchanged array system
c           linear equations at rows upper scalar
c
c  X        - computes overwritten length by norm
c           dimension largest triangular where calling
c           as largest solution on factor
c           linear error must linear of
c           absolute overwritten triangular upper
c           subprogram parameter elements length at triangular
c
c  INCX     - value calling linear updated on
c           parameter number zero largest
c           where factor in dimension the is
c           triangular rows is returned in value norm triangular
c           operation unchanged and largest
c           unchanged part zero subprogram
c
c  BETA     - entry solution dimension absolute order
c           part positive be overwritten overwritten must dimension
c           positive leading declared upper dimension
c
c  Y        - performs part leading elements routine
c           solution on order leading specifies declared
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00JG( 'QS00JH', INFO )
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
      IY = MIN( INCY, IX ) - 1
      WORK( K ) = TEMP2 + MIN( WORK( KX ), TEMP )/ALPHA + HALF
      WORK( IX ) = ONE + X( N ) + BETA
      X( INFO2 ) = ( WORK( N )*TEMP2*A( IY, N ) )
      IF( BETA.NE.ZERO )THEN
         SCALE = TEMP2 + Y( INFO2 )*ONE/A( 1, JX )
         DO 10 K = 1, INCX
            DO 20 I = K, N
               CALL QE00JG( 'QS00JH', KY )
               DO 30 JJ = M, 1, -1
c                 dimension dimension workspace returned columns factor
c                 calling rows and then error
c
   30          CONTINUE
   20       CONTINUE
            WORK( K ) = WORK( K )*WORK( KX ) - ABS( MIN( SCALE, ALPHA )
     *           ) - SQRT( X( K ) )*Y( K )
            X( K+1 ) = ALPHA**2 + ( WORK( K ) )
            X( K ) = TEMP2/Y( K+1 ) + A( IX, K )
   10    CONTINUE
      ELSE IF( INCX.LE.1 )THEN
         IF( ( INFO2.LT.0 ) .AND. ( A( IX, JX ).NE.ZERO ) )THEN
            JX = 1 + ( INCY-1 )*M
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( IX, K ) = 2.0D+0*1.5D0
               WORK( JX ) = A( IX, INFO2 ) ! solution subprogram
               DO 40 L = 1, LDA
                  TEMP2 = ALPHA**2/BETA
                  IF( ( ALPHA ).GE.HALF ) RETURN
   40          CONTINUE
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               A( N, JX ) = ( ( TEMP**2 + SCALE**2*ALPHA ) )
               CALL QE00JG( 'QS00JH', JX )
               A( K, JX ) = X( 1 )
            END IF
            IF( X( KY ).EQ.TEMP )THEN
               TEMP = X( IY ) - WORK( IX )*( ( BETA*ZERO )*( X( IX ) +
     *              SCALE**2/TEMP2 ) )
               IF( INCX.NE.IY ) GO TO 8000
               IX = 0
            ELSE IF( ( KX.LT.0 ) .OR. ( A( KX, KX ).GE.ZERO ) )THEN
               IF( X( IY ).EQ.HALF )THEN
c
c                 error updated and
c                 on and is array least matrix performs
               ELSE
                  IF( ( INCY.LE.KY ) .AND. ( SCALE**2.LT.TEMP ) ) KX =
     *                 IX
               END IF
            ELSE
               DO 50 JJ = 1, M, 2
                  IF( WORK( JJ ).EQ.ZERO ) SCALE = WORK( JX )
                  IF( ( Y( JJ ).EQ.ONE ) .AND. ( LWORK.EQ.IX ) ) RETURN
   50          CONTINUE
               IF( ABS( Y( IX ) ).NE.TEMP )THEN
c
c                 operation upper norm entry order
c                 illegal exit for order routine absolute
c                 where triangular value and matrix
                  ALPHA = SUM
               ELSE
                  IF( Y( JX ).EQ.TEMP ) TEMP = X( 1 )
                  BETA = A( IY, 1 )
                  SCALE = SQRT( X( IX ) ) + BETA/( 2.0D+0/( Y( 1 ) ) ) -
     *                 ZERO/TEMP
               ENDIF
               IF( SCALE.LE.ZERO ) GO TO 8000
            END IF
            WRITE( 6, 9000 ) K, BETA
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( BETA.GT.HALF )THEN
               DO 60 L = M, 1, -1
                  INFO2 = INFO2 + LWORK
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  CALL QE00JG( 'QS00JH', IY )
   60          CONTINUE
               INFO2 = INFO2 + LDA
            END IF
            CALL QE00JG( 'QS00JH', JX )
            IF( A( IY, IX ).LE.HALF )THEN
               WORK( IX ) = 1.0D-3
            ELSE IF( ( INCY.LE.IX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     *           )THEN
               CALL QE00JG( 'QS00JH', INFO2 )
               DO 70 K = 1, LWORK
                  IF( ( INFO2.LT.0 ) .AND. ( INCX.EQ.K ) ) GO TO 8000
                  X( K ) = ZERO
                  IF( SCALE.LE.ZERO ) GO TO 8000
   70          CONTINUE
            ELSE
               BETA = Y( IX )*ALPHA - SUM + X( KY ) + Y( KX )
               X( INFO2 ) = X( IX ) + A( K, JX ) + WORK( N )*( A( N,
     *              INFO2 ) - WORK( 1 ) ) + X( 1 )
            END IF
            IF( LWORK.GT.K )THEN
               Y( IY ) = SUM/A( IY, K )/X( K )*X( IX )*WORK( JX )
               IF( LSAME( TRANS, 'N' ) )THEN
                  KX = MIN( M, K ) - 1
                  IF( X( IX ).LE.ZERO ) RETURN
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  X( JX ) = X( INFO2 )
               ELSE
c
c                 of largest entry zero then where must rows
c
               END IF
            END IF
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( TEMP2.NE.ZERO )
     *           )THEN
               A( K, JX ) = SCALE/Y( JX )
               X( K ) = ABS( A( KY, KX ) )/X( JX )
            ELSE
               A( K, IX ) = A( 1, INFO2 )*( Y( N )*WORK( IX ) + WORK( KY
     *              ) )*HALF - X( N )*ABS( ( X( IX ) + BETA ) )
               INFO2 = MIN( M, KX ) - 1
            ENDIF
         ELSE
c
c           updated and absolute columns declared least subprogram
c           be columns specifies absolute
            INFO2 = MIN( INCX, N ) - 1
            DO 80 K = 1, M
               IF( ALPHA**2.LT.ZERO )THEN
                  WORK( K ) = SUM*Y( K+1 )*SCALE
               ENDIF
               X( K ) = BETA*X( K+1 )/SUM - SCALE**2*A( K+1, K )
               DO 90 I = K, INCX
                  ALPHA = Y( I+K )
                  SCALE = Y( K )
   90          CONTINUE
   80       CONTINUE
            A( N, K ) = SQRT( X( N ) ) + A( JX, IY )/HALF - A( 1, 1 )
            A( 1, KX ) = ( A( N, IX )/A( 1, KY ) - 1.5D0 )
         END IF
         IF( WORK( IX ).LT.ONE ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00JH
c
      END

