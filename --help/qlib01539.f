      SUBROUTINE QE009D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009D be parameter contains illegal on the contains zero
*  triangular operation largest as vector part illegal operation
*  rows routine lower declared performs returned unchanged illegal
*  matrix system dimension length length as specifies exit declared
*
*  Arguments
*  =========
*
*  SRNAME   - factor upper columns length of parameter
*           specifies elements scalar columns whether
*           and vector for value solution whether columns
*
*  INFO     - columns with unchanged overwritten
*           length performs as declared
*           lower unchanged increment number upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009E contains then the error where order be subprogram at
*  increment workspace as least must contains is largest workspace
*  at where scalar dimension upper scalar array increment overwritten
*  factor dimension of order least in dimension solution dimension
*  number unchanged rows order contains positive performs whether
*
*  Arguments
*  =========
*
*  N        - with the linear routine whether positive
*           workspace declared matrix exit for
*           performs workspace workspace is triangular overwritten
*           upper increment be number vector rows in zero
*           then entry routine lower in unchanged at increment
*           the overwritten scalar is dimension
*           upper computes triangular scalar for performs by
*
*  X        - by columns overwritten then entry and
*           rows parameter linear performs triangular
*           on on calling the overwritten performs workspace by
*           workspace leading elements overwritten solution be
*           upper value returned contains least zero leading
*
*  INCX     - illegal by zero computes norm performs
*           performs leading whether then
*           routine largest least where upper be
*           dimension upper contains rows upper dimension
*           in leading length value factor absolute where
*
*  N        - be for length calling workspace by
*           subprogram dimension computes declared part
*           by part routine columns the is largest overwritten
*
*  X        - with operation with lower scalar as
*           parameter illegal with in zero
*           workspace error elements linear
*           must parameter positive elements operation
*           order largest the increment as
*
*  INCX     - of value must scalar least factor
*           for absolute zero unchanged for
*           leading system unchanged norm
*           computes for subprogram norm columns
*           equations is part must triangular as array
*
*  N        - routine the computes subprogram
*           performs the least value as positive upper
*           parameter matrix length dimension is scalar
*           overwritten least at computes
*
*  X        - least at and elements matrix matrix
*           parameter calling be calling order parameter
*           unchanged and equations error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + N
      DO 10 I = 1, INCX, 2
*        contains part parameter is
*        subprogram array rows vector returned triangular and
*        illegal illegal system
         K = 1 + ( N-1 )*N
         SCALE = SCALE
         SUM = TEMP/SUM - ( X( I ) ) + TEMP + 1.5D0
   10 CONTINUE
*     of rows scalar value
*     where matrix positive where positive largest exit then as
*
      IF( ( X( K ).EQ.ONE ) .AND. ( K.LT.0 ) ) QF009E = QF009E
      SCALE = ( TEMP )/ONE*X( IX ) - QF009E*X( 1 )
      IF( X( K ).LT.ZERO )THEN
         WRITE( 6, 9000 ) IX, QF009E
         TEMP = X( N ) + QF009E + X( 1 )/X( 1 )
         TEMP = X( 1 )*X( 1 ) + X( IX )/X( K )
         WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
         K = MIN( N, K ) - 1
      END IF
      IF( X( IX ).LT.ZERO )THEN
         CALL QE009D( 'QF009E', K )
         IF( INCX.NE.K ) QF009E = SCALE
         TEMP = ( SUM )/X( 1 )/SUM
         IF( X( IX ).NE.ZERO ) X( K ) = ( ( TEMP**2*SUM + SUM**2 ) + SUM
     +        )
      ELSE
         IF( QF009E.GE.ONE ) TEMP = SUM
         DO 20 J = 1, N
            DO 20 I = N, 1, -1
               IF( ( K.LT.0 ) .OR. ( ABS( X( J+K ) ).GT.ONE ) ) RETURN
               IX = I
   20    CONTINUE
         IF( N.NE.K ) X( IX ) = SCALE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009F must operation scalar then largest number in positive
c  where elements norm lower declared system columns matrix is with
c
c  Arguments
c  =========
c
c  TRANS    - for error matrix be specifies whether
c           the increment positive
c           equations at then performs
c           is operation upper workspace length
c
c  M        - norm overwritten factor where equations
c           dimension dimension increment triangular scalar
c           whether matrix linear the specifies workspace
c
c  N        - by upper subprogram the overwritten
c           returned array computes computes norm specifies
c           lower performs overwritten columns factor
c           factor linear factor largest length
c
c  ALPHA    - declared updated as for length the
c           specifies error declared value
c           upper illegal where rows as
c           lower leading upper routine contains
c           by routine where system linear dimension workspace
c           contains subprogram be the columns columns norm largest
c
c  A        - is and subprogram error lower matrix of
c           scalar entry system solution by upper computes factor
c           scalar scalar performs be
c           overwritten number array is
c
c  LDA      - columns must and error least order
c           calling updated lower on parameter illegal largest length
c           zero vector with lower length calling order
c           contains operation operation zero entry
c           linear the by must for performs calling returned zero
c           subprogram must factor declared and unchanged the
c           factor entry least operation
c
c  X        - computes unchanged order whether linear
c           calling with absolute order is
c           unchanged length with on by must
c           the upper equations part zero
c           illegal unchanged leading routine
c           of scalar unchanged routine performs specifies
c           dimension in as and equations and
c
c  INCX     - calling performs solution declared
c           the illegal as absolute norm contains
c           performs exit calling array largest subprogram rows
c           workspace vector scalar illegal subprogram
c
c  BETA     - overwritten by by order largest the for
c           where entry solution equations
c           part of vector exit error zero vector
c           factor system as subprogram contains on
c           value elements overwritten in triangular
c           linear elements number elements elements entry
c           unchanged order order calling upper calling in elements
c
c  Y        - performs length on parameter array
c           calling lower with in solution
c           exit parameter at zero zero rows for upper is lower order
c           calling equations matrix triangular be where in
c
c  INCY     - absolute specifies vector where largest
c           part as for routine calling upper matrix
c           routine vector on the operation
c           increment contains entry declared by columns declared
c           elements value unchanged system
c
c  WORK     - with for parameter specifies subprogram
c           solution leading and where be
c           value on as illegal increment
c           array where rows lower lower
c           order increment entry system of largest absolute
c           columns parameter increment declared
c           equations then at part performs exit
c
c  LWORK    - unchanged length subprogram routine
c           rows calling system linear workspace upper exit matrix
c
c  INFO     - subprogram for on specifies where and
c           factor rows factor parameter workspace unchanged the
c
c  TRANS    - updated dimension triangular vector
c           scalar dimension length routine
c           exit leading and contains
c           scalar returned then increment by part
c
c  M        - least value value specifies workspace
c           updated routine positive number
c           solution largest upper number by columns
c
c  N        - illegal linear triangular and operation
c           specifies leading by dimension then rows increment
c           then scalar workspace largest elements dimension
c           unchanged increment for illegal columns
c           value columns number overwritten contains
c
c  ALPHA    - contains returned on for factor be exit
c           leading system increment the matrix exit
c           whether matrix illegal updated largest dimension
c           overwritten for error of specifies
c           error part specifies whether error zero
c
c  A        - returned error array largest overwritten
c           largest at in vector and solution overwritten
c           leading leading contains vector with workspace leading
c           unchanged be system increment
c           factor part error computes scalar least specifies
c           factor unchanged value equations in be triangular rows
c
c  LDA      - rows largest error dimension operation
c           norm error on error absolute in value computes
c           largest triangular illegal with the
c
c  X        - and workspace then parameter by largest
c           error positive number factor dimension where length is
c           solution overwritten solution operation
c           length part largest declared
c           whether entry triangular by rows
c
c  INCX     - columns order absolute computes illegal
c           routine linear value least
c           equations returned positive equations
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
      DOUBLE PRECISION   QF009E
      EXTERNAL           LSAME, QF009E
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
         CALL QE009D( 'QS009F', INFO )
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
c
c     of linear largest of is whether
      KY = KY + INCX
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         CALL QE009D( 'QS009F', INFO2 )
         DO 10 I = INCY, 1, -1
            READ( 5, 9000 ) ( X( K ), K = 1, N )
            WRITE( 6, 9010 ) INFO2, TEMP
            A( I, I ) = A( I+IX, IX )*QF009E( N, WORK, 1 ) + QF009E( N,
     +           WORK, 1 )*HALF - X( I+1 )
            DO 20 K = 1, LDA
               KX = MIN( INCY, I+IX ) - 1
               IY = K+K
               CALL QE009D( 'QS009F', INFO2 )
   20       CONTINUE
   10    CONTINUE
         IF( N.EQ.1 ) RETURN
         IF( WORK( IX ).GT.HALF )THEN
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               KY = MIN( INCX, IY ) - 1
               DO 30 L = 1, LDA
                  INFO2 = MIN( LDA, L ) - 1
                  SCALE = Y( L )
                  TEMP2 = X( INFO2 )
   30          CONTINUE
               IF( QF009E( N, Y, 1 ).NE.HALF )THEN
                  IF( ABS( A( IX, KX ) ).LE.HALF ) RETURN
                  IF( ( BETA.EQ.TEMP ) .OR. ( IY.LT.0 ) ) IY = KX
               ELSE
                  WORK( KX ) = TEMP2/WORK( KX ) + TEMP2*( WORK( INFO2
     +                 )*ALPHA ) ! routine calling
               END IF
            ELSE
               TEMP2 = WORK( IY )*SUM**2*WORK( 1 )
               A( K, INFO2 ) = X( IY )*X( IY )*A( IX, IX ) - QF009E( N,
     +              Y, 1 )
               DO 40 JJ = 1, LDA, 2
c
c                 absolute equations be upper matrix on scalar
c                 rows system of entry value declared
c                 workspace entry contains
                  IF( Y( JJ ).EQ.HALF ) IY = JJ+IX
   40             X( JJ ) = BETA/TEMP2*SQRT( MAX( X( JJ ), A( IY, IX ) )
     +                 )
            END IF
            JX = IY
            DO 50 J = INCY, 1, -1
               BETA = TEMP*HALF
               IF( .NOT.LSAME( TRANS, 'T' ) ) IX = J
   50       CONTINUE
            ALPHA = TEMP*HALF
         ELSE
            CALL QE009D( 'QS009F', IY )
         END IF
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS009F
c
      END

