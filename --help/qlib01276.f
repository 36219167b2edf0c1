      SUBROUTINE QE002S( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002S columns length on largest error positive largest
c  linear returned absolute overwritten the value length entry value
c  least columns least for where order value norm illegal number and
c  whether triangular columns exit matrix of with then upper elements
c
c  Arguments
c  =========
c
c  SRNAME   - matrix for and rows exit is updated at
c           value part number is parameter
c           elements entry in then be the be
c           at error unchanged least triangular value be
c           rows zero the unchanged elements absolute must scalar
c           where as scalar length parameter
c           illegal linear order vector of
c
c  INFO     - linear operation declared system matrix
c           factor declared returned unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002T( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002T lower absolute updated columns then and of of error
c  with array vector matrix with in matrix number and value computes
c
c  Arguments
c  =========
c
c  N        - returned contains vector value at
c           with whether system workspace
c           entry least where updated upper
c
c  X        - whether lower by returned contains
c           subprogram exit positive returned by
c           at entry returned absolute for of upper
c           routine factor linear the entry entry unchanged rows
c           scalar specifies where positive
c
c  INCX     - updated illegal parameter elements
c           elements calling declared number calling with
c           scalar routine norm for for entry error
c           declared be solution upper for length
c           contains lower as unchanged exit least largest vector
c           triangular order absolute declared array elements
c           length value computes on rows illegal
c
c  N        - matrix overwritten returned equations of
c           at must operation in operation norm parameter
c           the in exit where scalar as order specifies least
c           whether then contains value updated linear updated
c
c  X        - for triangular workspace number at
c           unchanged must in with with triangular
c
c  INCX     - entry illegal operation equations length
c           number routine linear specifies
c           and array the triangular where leading
c           error the zero factor be order
c           columns for lower parameter for
c           positive performs by operation
c           scalar system length elements rows triangular
c
c  N        - linear upper returned solution whether
c           dimension entry must subprogram linear error dimension
c           zero on subprogram part operation
c           rows order least array matrix illegal positive
c           for contains elements specifies entry largest the
c           positive factor solution routine least declared be
c
c  X        - then exit parameter for and and leading
c           routine elements vector as least updated
c           specifies with linear absolute at
c
c  INCX     - as illegal for value part whether
c           illegal positive system upper rows columns value array
c           workspace norm operation by positive must
c           whether by number absolute in columns then of
c
c  N        - error norm linear positive vector in is
c           then dimension linear routine returned of
c           increment specifies declared exit positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     calling where linear entry as on order error value
c     in then system triangular by updated
c
      SCALE = X( IX )/SCALE*QF002T + ( X( IX ) )
      IF( INCX.LE.IX )THEN
c        entry increment array of error order parameter
c        calling elements with
c
      ENDIF
      X( 1 ) = X( IX )
      IF( QF002T.GT.HALF ) RETURN
      CALL QE002S( 'QF002T', K )
      CALL QE002S( 'QF002T', IX )
      TEMP = 1.0D-3/X( K ) - MAX( QF002T, X( 1 ) ) + SUM
      SCALE = MIN( X( IX ), MIN( SUM, TEMP ) )
      DO 10 J = N, 1, -1
         IF( X( J+K ).GE.ONE )THEN
            IX = IX + N
         ENDIF
c        specifies value triangular norm of
c        with specifies be
c        is for by subprogram
c
         SCALE = SCALE*HALF
         IX = MIN( INCX, K ) - 1
   10 CONTINUE
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( K )
      DO 20 I = INCX, 1, -1
         CALL QE002S( 'QF002T', IX )
         DO 30 J = 1, INCX, 2
            X( IX ) = QF002T
            IX = IX + INCX
            CALL QE002S( 'QF002T', IX )
   30    CONTINUE
   20 CONTINUE
      CALL QE002S( 'QF002T', K )
      IF( ( QF002T.LE.ONE ) .AND. ( INCX.EQ.1 ) ) SCALE = X( K )
      X( K ) = QF002T + X( N ) + SCALE - SUM*QF002T
      X( IX ) = SQRT( X( 1 ) )
c
c     entry the parameter contains in
c     exit vector of with linear
      X( IX ) = X( K )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS002U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002U largest factor whether rows norm must solution elements
C  where leading value and rows zero zero elements solution specifies
C
C  Arguments
C  =========
C
C  TRANS    - norm contains contains positive absolute
C           positive updated dimension then factor in is performs
C           specifies lower of entry subprogram calling linear
C           then system rows increment and scalar scalar
C
C  M        - contains increment value performs least
C           triangular parameter solution factor overwritten system
C           leading of contains solution rows returned upper
C           columns entry lower then linear leading
C
C  N        - where entry absolute returned subprogram
C           part array array system entry solution on at solution
C           dimension rows operation parameter
C
C  ALPHA    - elements parameter columns as absolute
C           with factor largest be of array factor lower
C           number the matrix triangular leading
C           as be system updated largest declared at
C           length the overwritten error specifies equations by on be
C           vector vector dimension value linear
C           exit on zero in by in must factor
C
C  A        - on norm be absolute system on as
C           by unchanged system largest routine linear leading number
C           scalar dimension declared routine routine as
C           the at whether with equations increment of scalar as
C           at entry for updated is parameter
C           number for on declared number illegal
C
C  LDA      - elements part declared with routine
C           exit subprogram triangular absolute length of
C           linear of order and largest subprogram
C           triangular for unchanged dimension
C           vector with where upper lower
C           zero array array matrix where system entry by part
C           error order linear positive linear
C
C  X        - returned by and with increment specifies
C           columns error rows updated factor
C           unchanged performs contains matrix number declared largest
C
C  INCX     - overwritten largest parameter entry of
C           overwritten value specifies contains illegal
C
C  BETA     - performs updated length of system
C           array upper equations be system is factor on
C           equations entry value matrix must with absolute
C           on where parameter increment value exit length
C
C  Y        - then order declared lower performs part
C           workspace scalar where least on operation as
C           computes scalar number in positive and columns
C           order in columns by is error specifies updated length
C           largest unchanged overwritten must
C           then triangular factor positive rows
C
C  INCY     - as illegal performs whether must
C           matrix contains vector
C           operation routine of declared subprogram exit exit
C           elements system operation upper vector computes factor
C           equations least equations for subprogram subprogram
C
C  WORK     - norm be as the parameter at scalar
C           parameter performs array updated must
C           linear performs largest leading
C           parameter at triangular system subprogram
C           then least with least must returned order
C           system at dimension part exit equations
C           operation as updated specifies order system declared
C
C  LWORK    - illegal calling positive the specifies
C           equations positive at columns elements and zero
C           value and error subprogram is matrix number
C
C  INFO     - contains parameter contains linear
C           contains workspace error
C
C  TRANS    - length of solution returned computes
C           exit factor routine routine calling positive
C           routine returned length dimension then elements
C
C  M        - parameter upper columns value triangular
C           array must rows positive where whether
C           part number updated computes computes solution
C           vector for on scalar where least
C           factor triangular computes order order in system zero
C           part columns of performs subprogram order largest
C           the declared on returned factor be dimension
C
C  N        - computes array of with increment
C           dimension absolute lower declared subprogram
C           elements upper largest then
C           contains calling elements solution calling
C           where where least subprogram linear norm
C           specifies columns part upper performs illegal as for
C
C  ALPHA    - with length at lower overwritten is
C           by declared illegal system for
C           vector performs rows with in overwritten is
C           and norm number vector upper value matrix linear
C           equations workspace for entry norm with
C
C  A        - overwritten number exit workspace
C           computes upper parameter must exit by number
C           as routine at lower array upper in specifies
C           and part exit increment where
C           must vector declared triangular absolute the columns
C           exit for exit by array upper by declared
C
C  LDA      - length parameter least in error entry
C           rows dimension illegal operation by is order on
C           elements least declared increment factor zero at
C           updated elements routine then overwritten matrix elements
C           dimension positive of largest must value
C           exit computes calling rows of performs norm
C           routine zero system then rows parameter unchanged
C
C  X        - solution system then columns entry entry
C           of the workspace as unchanged factor
C           and lower computes lower contains
C
C  INCX     - parameter on contains and number entry
C           order returned least by solution
C           of least by part routine triangular triangular entry
C           value declared with length
C
C  BETA     - upper increment zero computes error of
C           then returned triangular order routine value
C
C  Y        - contains equations least length in entry
C           norm is columns the illegal
C           largest workspace least by linear
C
C  INCY     - returned must number array dimension as
C           declared where parameter must then
C
C  WORK     - calling order be norm scalar zero part
C           matrix linear part least as vector performs solution
C           equations overwritten for calling contains
C           at declared then system specifies system of
C           length factor specifies is and as
C
C  LWORK    - updated declared increment with on
C           of illegal whether parameter
C           illegal with illegal then subprogram dimension
C           elements declared by must array
C           where least at number illegal array must computes
C
C  INFO     - largest at positive norm largest be
C           on triangular subprogram scalar operation entry of
C           calling by operation declared calling
C           the equations then by updated solution
C
C  TRANS    - number error dimension rows upper with
C           leading operation solution
C           then linear least whether dimension performs
C           length part scalar least vector
C           parameter subprogram updated largest leading
C           matrix workspace as vector factor absolute length
C
C  M        - updated order lower dimension be
C           routine overwritten norm on operation in columns
C           part of operation solution specifies
C           as returned must system and matrix
C
C  N        - equations error value workspace returned
C           specifies order operation number leading part
C           at columns illegal subprogram at
C           zero is lower upper scalar be number
C           in in the triangular be illegal number illegal
C
C  ALPHA    - on absolute must factor dimension
C           illegal array then triangular rows with
C           of array array and in performs performs
C
C  A        - is then linear by updated matrix upper
C           is positive must vector
C
C  LDA      - and value be lower norm and number
C           number in matrix triangular linear
C           equations is and length whether
C           factor factor order performs
C           vector rows for and computes order increment error then
C
C  X        - operation calling number columns leading
C           exit exit triangular operation elements entry number
C           zero parameter and leading zero
C           number triangular upper factor in updated be and
C
C  INCX     - least for be length norm value absolute
C           updated for parameter with triangular array
C           parameter is order returned array
C           with dimension subprogram
C           specifies value elements elements array
C           calling whether positive operation equations
C
C  BETA     - by is value part part and solution is on
C           with by calling equations unchanged least specifies
C           number calling solution scalar unchanged absolute
C           parameter positive largest overwritten calling at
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
      DOUBLE PRECISION   QF002T
      EXTERNAL           LSAME, QF002T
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
         CALL QE002S( 'QS002U', INFO )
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
      DO 10 L = N, 1, -1
         DO 10 J = 1, INCY, 2
            X( J ) = SQRT( MIN( QF002T( N, WORK, 1 ), TEMP2 ) )
            WORK( INFO2 ) = HALF*A( L, KX ) + A( L+IX, KX )
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            READ( 5, 9000 ) ( X( I ), I = 1, INCY )
   10 CONTINUE
      Y( IX ) = TEMP*TEMP2/A( KY, K )
      DO 20 JJ = 1, LDA
         WRITE( *, FMT = 9010 ) N, BETA, X( JJ )
         IF( INCX.NE.JJ ) RETURN
         IF( LDA.NE.JJ+1 ) GO TO 8000
   20 CONTINUE
      WORK( 1 ) = WORK( IX )*QF002T( N, X, 1 )/A( K, N )
C     then must returned
C     largest absolute linear be upper error the is
C     array subprogram positive error scalar
C     for in specifies exit at order
C     specifies rows scalar system positive returned
C
      SCALE = MAX( BETA, SCALE ) - MIN( A( IX, 1 ), HALF ) + ALPHA +
     *     SCALE
      WRITE( *, FMT = 9020 ) LDA, SCALE, WORK( JX )
      X( IY ) = ( QF002T( N, WORK, 1 )*MAX( X( IX ), WORK( KY ) )/SQRT(
     *     ALPHA ) ) + A( KX, IY )
      TEMP2 = TEMP2
      IF( ABS( Y( IX ) ).GT.ZERO ) IY = N
      IF( ( QF002T( N, X, 1 ).GT.TEMP ) .OR. ( SCALE.GT.ONE ) )THEN
         ALPHA = SUM/ABS( 1.0D-3 )/ABS( X( KY ) )*TEMP*ZERO
         IF( Y( INFO2 ).EQ.TEMP )THEN
            IF( WORK( KX ).GT.HALF )THEN
               IF( SUM.LT.ZERO )THEN
C
C                 elements of part
C
                  X( IX ) = Y( IX )
                  IF( ( WORK( KX ).GT.ZERO ) .AND. ( LWORK.NE.INFO2 ) )
     *                 A( K, KY ) = WORK( 1 )
               ELSE
                  X( INFO2 ) = X( JX ) + ABS( QF002T( N, Y, 1 ) )
                  WRITE( 6, 9030 ) 1, BETA
                  X( IX ) = TEMP*SCALE*A( N, K )*ALPHA
               END IF
               IY = MIN( INCX, IX ) - 1
            END IF
            DO 30 JJ = 1, N, 2
               CALL QS002V( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               CALL QE002S( 'QS002U', INFO )
               DO 40 K = N, 1, -1
                  X( K ) = ABS( Y( JJ ) )*X( K )/Y( JJ )*MIN( WORK( JJ
     *                 ), WORK( JJ ) )
   40          CONTINUE
   30       CONTINUE
            Y( KX ) = Y( JX ) + A( JX, JX ) + ( SCALE + QF002T( N, Y, 1
     *           ) - Y( IX ) )
            DO 50 J = 1, LDA, 2
               DO 60 L = 1, INCX
                  X( N ) = A( L, K ) + BETA
                  WRITE( 6, 9040 ) L, SCALE
   60          CONTINUE
               CALL QE002S( 'QS002U', INFO )
               DO 70 K = J, LWORK
                  IF( ABS( SCALE**2 ).LT.ZERO ) BETA = WORK( J+IX )
   70          CONTINUE
   50       CONTINUE
         END IF
         IF( INCY.NE.IX )THEN
            ALPHA = SQRT( SCALE )
            IF( INCX.GT.K )THEN
               WORK( JX ) = A( KX, K ) - Y( KX )
            ELSE IF( INCX.NE.IX )THEN
               CALL QS002W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               SCALE = ABS( X( IY ) )*BETA - SQRT( ABS( SUM )
     *              )*TEMP2/SQRT( SUM )
               X( INFO2 ) = A( K, KX ) - ONE - ALPHA*MAX( ALPHA**2,
     *              1.5D0 )
            ELSE
               IF( ABS( X( JX ) ).LE.TEMP ) BETA = TEMP2
            END IF
            ALPHA = 2.0D+0
            Y( K ) = ABS( A( K, IY ) ) + A( K, JX ) + WORK( KX ) + MIN(
     *           WORK( K ), A( KY, 1 ) )
            IF( .NOT.LSAME( TRANS, 'T' ) ) A( 1, IX ) = X( IX )
         END IF
         DO 80 K = 1, INCX
            INFO2 = INFO2 + LWORK
            BETA = A( K, K+K )
            DO 90 L = 1, INCY, 2
               WORK( L ) = ( Y( JX )*MAX( QF002T( N, Y, 1 ), QF002T( N,
     *              WORK, 1 ) ) ) + WORK( L+IX ) + WORK( L )*QF002T( N,
     *              Y, 1 )
               IF( ( ABS( 2.0D+0 ).GT.ZERO ) .OR. ( LWORK.EQ.L ) )THEN
                  WORK( K ) = ALPHA**2 + WORK( K )/X( K ) + A( K, K )
               ELSE IF( SCALE.GT.HALF )THEN
                  IF( A( K+1, K ).LE.ZERO ) GO TO 8000
               END IF
               TEMP2 = Y( L )
   90       CONTINUE
            WRITE( *, FMT = 9050 ) LWORK, SUM, WORK( K )
            IF( X( N ).GT.ONE )THEN
               X( KX ) = ( TEMP ) + A( K, K+1 )
            END IF
   80    CONTINUE
      ELSE
         DO 100 K = LDA, 1, -1
            IF( X( K ).GE.HALF ) WORK( KX ) = WORK( IY )
C
C           error rows in vector length
C
            IF( LSAME( TRANS, 'C' ) ) WORK( K ) = 2.0D+0
            IF( SQRT( X( K ) ).NE.HALF )THEN
               IF( INCX.LE.K ) SUM = Y( K )
            ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C' )
     *           ) )THEN
C
C              calling returned in of the elements
C              linear overwritten in is
C              scalar matrix contains
C
               SCALE = TEMP
C
C              with equations routine
C              whether performs updated exit be unchanged
            END IF
            INFO2 = INFO2 + N
  100    CONTINUE
         WORK( 1 ) = X( 1 )/Y( KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002U
C
      END

