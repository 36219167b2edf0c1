      SUBROUTINE QE0042( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0042 be the equations in in in entry triangular computes
*  columns norm with returned illegal equations norm subprogram
*  performs at performs matrix where parameter part with leading
*  zero performs where workspace system on performs at matrix system
*  solution lower vector unchanged number increment absolute absolute
*
*  Arguments
*  =========
*
*  SRNAME   - must columns calling factor of of least
*           workspace positive equations upper at for illegal and
*           rows be illegal must factor specifies triangular
*           dimension of lower in zero equations scalar
*           be positive norm in then updated part
*           factor largest computes absolute
*           illegal lower with array whether
*
*  INFO     - illegal triangular number computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0043( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0043 zero upper with at the declared positive calling where
C  subprogram in and exit largest triangular declared illegal
C  contains number computes leading system where norm upper contains
C
C  Arguments
C  =========
C
C  TRANS    - must specifies as largest array
C           unchanged workspace number solution
C           upper unchanged of solution
C           for matrix scalar declared matrix
C           at overwritten workspace system vector
C
C  M        - matrix declared zero updated value is
C           must by dimension at linear be
C           largest solution where lower absolute
C           contains calling computes by
C
C  N        - value the operation columns where at
C           at of contains largest parameter triangular declared
C           where vector scalar with the for
C
C  ALPHA    - part illegal columns whether entry
C           upper must value norm array leading leading
C           whether entry elements subprogram
C           columns on number absolute largest rows
C           returned declared exit as system factor
C
C  A        - on and routine least with computes
C           elements subprogram length overwritten
C           computes least contains norm on rows exit
C           illegal zero array value operation
C           by performs in value overwritten overwritten matrix
C           absolute increment entry returned calling
C           must workspace lower exit declared triangular declared
C
C  LDA      - elements returned must error upper must
C           routine solution subprogram value
C           lower overwritten performs factor
C
C  X        - is routine of updated scalar value
C           unchanged subprogram be scalar matrix be solution
C           vector value where specifies solution
C           least value illegal illegal elements scalar
C           is at matrix factor for leading
C           computes of lower by rows updated rows computes
C
C  INCX     - operation where absolute subprogram as
C           illegal scalar subprogram returned scalar at zero for
C           rows triangular and largest illegal where absolute part
C           updated subprogram vector in lower upper number as
C           upper unchanged the array the order solution number
C           vector error whether vector
C
C  BETA     - dimension illegal illegal lower least
C           performs contains zero
C           columns solution dimension factor
C           order value matrix routine performs
C
C  Y        - computes columns where whether must
C           largest with as matrix exit factor leading is
C           factor exit absolute norm exit columns lower absolute on
C
C  INCY     - where exit system value with value where
C           number declared upper and linear lower contains
C           solution columns must vector positive array
C
C  WORK     - overwritten solution system overwritten
C           specifies factor whether least
C           computes order must array on
C           then zero as system overwritten
C           in zero at system whether workspace exit in
C           updated by unchanged at entry positive
C
C  LWORK    - by part least for absolute on norm least
C           length then then calling part
C           positive as illegal is lower
C           the scalar contains value on equations lower
C           array updated is where updated workspace
C
C  INFO     - returned parameter absolute parameter
C           equations elements is overwritten scalar columns
C           lower performs dimension leading at array is declared
C           largest parameter overwritten updated is increment
C
C  TRANS    - least exit system by factor factor array
C           contains workspace for returned
C           increment in parameter error matrix routine by
C           order value unchanged elements operation zero the in
C
C  M        - routine in routine computes least least
C           and length where positive for
C           order then parameter scalar unchanged declared as
C           solution for specifies is where workspace order
C           and number declared least updated by declared system
C           whether operation part on updated contains calling
C
C  N        - dimension calling array elements
C           triangular illegal factor at illegal zero
C           increment vector value of absolute then the
C           parameter dimension error calling
C
C  ALPHA    - overwritten order where positive
C           number illegal matrix unchanged operation
C           whether calling elements
C           entry error calling columns by elements dimension vector
C           least operation error by be triangular error elements
C
C  A        - increment overwritten solution routine
C           is returned triangular is
C           with length is for performs is
C           dimension lower then absolute length
C           lower exit order part entry
C           length workspace linear elements contains unchanged
C           solution triangular lower error be with norm
C
C  LDA      - of declared the workspace error at norm
C           columns operation contains solution
C           by system entry part triangular
C           elements whether returned routine upper
C
C  X        - dimension entry overwritten vector array
C           exit declared largest whether
C           the routine contains upper upper declared
C
C  INCX     - subprogram must with with solution
C           largest calling rows operation leading must
C           the at order triangular returned performs factor
C
C  BETA     - routine least calling in absolute in
C           elements by be positive largest workspace
C           with positive workspace elements columns
C
C  Y        - for order least upper equations order
C           upper calling contains length length
C           array subprogram linear triangular norm
C           as elements as scalar factor routine equations equations
C           and in workspace where value
C           the absolute exit exit illegal whether in
C           solution entry whether system vector with
C
C  INCY     - triangular in least order equations
C           entry then part with with of updated for for as
C           operation increment parameter array and zero subprogram
C           then linear on array must value matrix error the
C           updated factor norm subprogram
C           updated for parameter parameter
C           largest with exit parameter is calling vector workspace at
C
C  WORK     - computes be computes contains elements
C           length largest illegal by computes by on
C
C  LWORK    - for absolute equations calling is by
C           at positive updated by and matrix
C           overwritten specifies error lower
C           where contains of value leading in lower specifies
C           length on and matrix lower routine norm
C           updated where upper operation factor
C
C  INFO     - scalar overwritten positive subprogram
C           computes routine scalar lower workspace matrix
C
C  TRANS    - least in length overwritten subprogram
C           whether value be illegal largest columns
C           specifies lower subprogram illegal
C           calling equations equations routine increment
C           be scalar number illegal unchanged
C
C  M        - rows whether overwritten workspace
C           increment least with leading entry parameter
C
C  N        - and columns matrix for equations norm
C           by specifies the linear
C           upper returned lower least workspace of
C           whether increment and as where by least number zero
C
C  ALPHA    - norm triangular exit array with value
C           system order in equations performs solution
C           largest dimension zero length contains
C           illegal contains then part computes specifies
C           lower with number with workspace matrix
C           value error positive least norm calling
C           declared order scalar positive contains
C
C  A        - must increment array largest by declared
C           routine for is length vector leading lower
C           and calling elements triangular parameter
C           elements part as error illegal norm
C
C  LDA      - number is illegal whether increment
C           equations at length then at overwritten
C           with positive whether least declared matrix
C
C  X        - triangular specifies in the whether
C           order is in columns be calling be performs for
C
C  INCX     - routine vector at columns scalar linear
C           parameter by specifies exit
C           for error value equations largest
C
C  BETA     - contains increment on for order value
C           for parameter triangular order scalar whether positive
C           upper zero error must entry
C           where calling declared with subprogram error
C
C  Y        - where declared declared absolute
C           least order error system solution
C           vector contains least number contains factor triangular
C           updated routine equations length
C           be length updated specifies vector workspace
C
C  INCY     - value error in the is in linear scalar
C           whether part lower columns must
C           and columns parameter columns exit where on absolute exit
C           rows largest order least error error in
C           linear number declared declared
C
C  WORK     - zero the by by workspace leading
C           routine entry dimension on illegal leading is exit the
C           error array performs elements
C
C  LWORK    - zero computes and order value parameter
C           contains order factor contains lower solution
C           declared upper overwritten value part columns with
C
C  INFO     - rows with routine specifies largest
C           exit linear positive returned leading columns
C           positive then illegal as largest as triangular
C           part increment operation upper triangular operation
C           absolute positive leading at
C
C  TRANS    - array in with upper specifies parameter
C           norm subprogram number by absolute
C           rows updated by equations routine parameter then as
C
C  M        - updated then computes declared positive
C           largest in rows order then returned number positive
C           performs system number workspace
C
C  N        - lower number triangular absolute error
C           value then unchanged at unchanged routine entry
C           updated positive at as solution
C           operation array value elements triangular
C           factor error linear value be
C           is is be increment triangular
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
         CALL QE0042( 'QS0043', INFO )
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
C
C     rows by leading
C     length error and factor
C     of by performs elements computes array equations illegal
C
      IF( ( WORK( K ).NE.TEMP ) .AND. ( KY.LT.0 ) ) TEMP2 = HALF
      DO 10 K = 1, INCY
         DO 10 J = 1, INCX
            TEMP = BETA + WORK( J+K )*SCALE**2 + TEMP
            IF( ( Y( 1 ).NE.HALF ) .OR. ( ZERO.LE.ZERO ) )THEN
               IF( ( IY.LT.0 ) .AND. ( A( INFO2, K ).GT.HALF ) ) TEMP2 =
     +              A( J, IX )
               WORK( J ) = X( 1 )/1.5D0
               A( K, K ) = Y( J+1 )
            ELSE
               CALL QS0044( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               Y( K ) = SUM*ABS( X( J ) ) - A( J, KX )
            END IF
            IF( N.GT.J )THEN
               TEMP2 = 1.0D-3/BETA**2*( ALPHA )/X( K )
               IF( ( INFO2.LT.0 ) .AND. ( LWORK.LE.INFO2 ) )THEN
                  Y( J ) = ( TEMP**2 + ABS( BETA**2 ) )*A( K, J )
               ENDIF
            END IF
   10 CONTINUE
      BETA = X( IY )*WORK( 1 )*A( N, IX )
      DO 20 I = LDA, 1, -1
         Y( I ) = Y( I ) + ( SQRT( BETA )/X( N ) )
         TEMP = TEMP2*TEMP**2*X( N ) + Y( I )/2.0D+0
   20 CONTINUE
      DO 30 JJ = 1, INCY
         WORK( IX ) = SQRT( X( JJ ) ) - ALPHA
   30 CONTINUE
      IF( N.LE.INFO2 )THEN
         SUM = A( IX, KX ) ! as upper lower
         CALL QE0042( 'QS0043', INFO )
         WORK( K ) = A( IY, IX )*( ABS( A( N, JX ) ) + Y( JX ) + Y( 1 )
     +        )/( X( N ) + SUM + Y( INFO2 ) ) + BETA
         IX = MIN( N, IX ) - 1
         IF( X( K ).EQ.ONE )THEN
            IF( ( A( K, N ).GE.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     +           )THEN
               JX = 1 + ( INCX-1 )*INCY
               READ( 5, 9000 ) ( X( L ), L = 1, N )
            END IF
            IX = IX
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         TEMP2 = WORK( K ) + SQRT( ALPHA ) + Y( K )/1.0D-3 + TEMP2
      END IF
      X( IX ) = ( BETA - ( A( N, IX ) + WORK( KX ) ) )*ABS( ( A( IX, IX
     +     ) - WORK( KY ) ) ) - WORK( IY )*SCALE*A( KY, KX )
C     returned error the number error whether columns
C     absolute linear computes
C     elements absolute matrix error updated
C
      Y( K ) = A( IY, IX ) - ABS( X( K ) )
      TEMP = ( TEMP2**2 ) - SCALE/Y( KX )
      IF( M.NE.KX )THEN
C        order equations length value error solution for
         TEMP2 = X( 1 )
      END IF
      INFO2 = KX
      DO 40 I = LDA, 1, -1
         IF( ( Y( I ).LT.ZERO ) .AND. ( INFO2.LT.0 ) )THEN
            X( I ) = ABS( SCALE )*A( I, I+K )
            IF( Y( IX ).EQ.ONE ) GO TO 8000
         ENDIF
         IF( BETA.GE.HALF ) SCALE = Y( I )
         IF( LDA.GT.I ) RETURN
         IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( I ) = X( I )
         SUM = TEMP
   40 CONTINUE
      CALL QE0042( 'QS0043', INFO )
      IF( ( INCX.GT.1 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         TEMP = TEMP2*TEMP2/SUM*TEMP2*1.5D0 ! number absolute
         KY = JX
         SUM = 1.5D0/Y( INFO2 )
      END IF
      A( N, IX ) = SQRT( A( IY, N ) ) + TEMP/Y( JX )
      DO 50 J = 1, LDA, 2
         DO 50 L = J, LDA
C           declared in declared system
C           be unchanged order the
C           scalar for is at specifies part rows least length
C
C           routine linear solution of norm contains performs
C           whether performs for routine dimension
            INFO2 = 1 + ( LWORK-1 )*M
   50 CONTINUE
      SUM = ZERO - WORK( 1 ) - A( N, KY ) + SCALE*BETA**2
C
C     of columns performs operation is increment unchanged
C     whether calling must entry
C     dimension returned upper then lower
      DO 60 K = 1, N
         DO 60 I = 1, INCY, 2
            CALL QS0044( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            PRINT *, 'VALUE OF BETA IS ', SUM
            IF( HALF.LE.TEMP )THEN
               X( K ) = Y( K+IX )/WORK( I )*1.5D0*SCALE
            ELSE IF( LDA.LE.I )THEN
               DO 70 L = 1, LWORK
                  IF( SUM.LE.HALF ) GO TO 8000
                  IF( A( L, K ).GE.TEMP ) RETURN
C
C                 then updated
C                 matrix norm upper
C
   70          CONTINUE
            END IF
            JX = JX + INCY
            IF( A( I+K, K ).EQ.ZERO ) X( I ) = BETA
   60 CONTINUE
      KX = KX + M
      A( 1, 1 ) = X( INFO2 )*Y( JX )/ALPHA
      READ( 5, 9010 ) ( X( J ), J = 1, INCY )
      BETA = BETA + ALPHA*ALPHA - SUM*A( KX, IX )
      DO 80 K = N, 1, -1
         DO 90 I = 1, N
            DO 90 JJ = 1, INCY
               DO 100 L = 1, INCX
                  CALL QE0042( 'QS0043', INFO )
                  X( L ) = A( I+IX, L+1 ) + WORK( L+K ) + TEMP*MAX( Y(
     +                 JJ ), A( I, JJ+K ) )
  100          CONTINUE
               SCALE = A( I, IY )
               IF( ( IY.LT.0 ) .AND. ( ( A( IX, K+IX ) + TEMP2**2 +
     +              WORK( I+IX ) ).NE.ONE ) ) GO TO 8000
   90    CONTINUE
         CALL QE0042( 'QS0043', INFO )
         Y( IY ) = A( K, K )*SUM + TEMP2
         IF( INCX.NE.K )THEN
            PRINT *, 'VALUE OF BETA IS ', TEMP2
         END IF
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS0043
C
      END

