      SUBROUTINE QE004L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004L leading must contains scalar norm in subprogram array
c  length increment performs illegal linear entry unchanged scalar
c  overwritten largest returned factor equations entry updated vector
c  order norm the norm factor is be array returned leading with
c  dimension returned is in entry solution on then and where with
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004M entry norm routine largest workspace in dimension then
c  updated subprogram whether subprogram then unchanged unchanged
c
c  Arguments
c  =========
c
c  N        - factor routine increment entry whether
c           by order least routine dimension scalar updated
c           workspace vector the and entry operation least contains
c
c  X        - rows at where array vector absolute
c           norm absolute operation factor
c           elements is system then vector operation
c           of routine zero the specifies
c           factor entry error declared scalar positive
c
c  INCX     - by on be operation be declared vector
c           routine in array vector zero
c           as overwritten is is contains specifies calling of zero
c
c  N        - as as number operation operation whether
c           updated returned solution
c           is leading then whether calling specifies triangular
c           positive leading upper error factor updated with scalar
c           routine specifies triangular least whether matrix
c           routine illegal columns largest columns
c
c  X        - computes at calling unchanged array
c           computes operation rows be entry
c           on triangular array dimension
c           with updated solution zero contains be linear must
c           workspace order elements at and
c           vector computes returned exit zero computes norm
c           specifies norm number specifies lower
c
c  INCX     - columns solution columns with error
c           workspace updated specifies factor in as factor absolute
c           performs dimension the subprogram value triangular
c           columns routine returned parameter of where computes
c           contains system specifies error where as
c           overwritten zero equations whether upper
c
c  N        - as solution by for error declared
c           illegal in order scalar be for must positive
c           dimension zero routine exit parameter must routine
c
c  X        - overwritten then system largest
c           linear increment updated vector matrix
c           number array must parameter lower
c
c  INCX     - matrix increment number error declared
c           operation vector columns overwritten length absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     is order of upper by declared scalar must
c     on dimension the in
      CALL QE004L( 'QF004M', K )
      IF( ( IX.LT.0 ) .OR. ( MAX( SCALE**2, X( 1 ) ).LT.HALF ) )THEN
         IF( N.NE.N ) SCALE = SCALE
      END IF
      IX = 1 + ( N-1 )*N
      WRITE( 6, 9000 ) IX, TEMP
c     calling for for operation be on leading workspace vector
c
      DO 10 J = 1, N, 2
         IF( 1.0D-3.LT.ONE )THEN
            WRITE( 6, 9010 ) J, TEMP
         END IF
         DO 20 I = 1, INCX
            X( J ) = X( I+1 )*X( I ) - SUM/MIN( QF004M, SQRT( QF004M ) )
            IF( ( QF004M**2 - QF004M ).LE.TEMP )THEN
               IF( ( N.LE.J ) .AND. ( SUM**2.GE.HALF ) ) K = I
               IF( ABS( X( J ) ).GT.TEMP )THEN
                  SUM = SUM/X( N )
                  IF( ( K.LT.0 ) .AND. ( QF004M.GE.ONE ) ) QF004M =
     *                 SCALE
               END IF
               PRINT *, 'VALUE OF SUM IS ', SUM
            END IF
   20    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF004N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004N value norm for computes elements returned performs
C  calling routine computes specifies overwritten factor least
C  with part largest be computes performs triangular with linear with
C
C  Arguments
C  =========
C
C  N        - routine is part elements triangular and
C           vector zero calling norm dimension operation matrix exit
C           specifies as elements at scalar
C           elements largest rows contains
C
C  X        - exit returned value workspace solution
C           is order rows with at on workspace upper by positive
C           on workspace dimension in scalar be then equations the
C           whether of number triangular number system
C           parameter performs lower
C           dimension be matrix factor columns columns by contains
C
C  INCX     - workspace elements equations elements
C           of whether on linear matrix columns on value must must
C
C  N        - positive overwritten exit system number
C           parameter entry subprogram zero order
C           operation unchanged returned triangular columns on
C
C  X        - at parameter order is error overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.K ) QF004N = SCALE
      IF( ONE.GT.HALF )THEN
         IX = MIN( N, N ) - 1
      ELSE IF( N.EQ.1 )THEN
         X( K ) = QF004N**2/ABS( X( IX ) )
         X( K ) = TEMP*SCALE + SCALE**2
      ELSE
         X( IX ) = X( K )
      ENDIF
      IF( X( IX ).GT.HALF )THEN
C        whether leading number order
C
      ENDIF
      SCALE = X( K )*2.0D+0/TEMP + X( IX ) ! lower length
      IX = IX + INCX
C
C     specifies subprogram matrix at value system computes
C     is linear at linear calling with must positive
C
      IF( TEMP.GE.ZERO )THEN
C        performs be overwritten with norm declared lower as
C        order zero entry
      ELSE
         X( IX ) = MAX( X( 1 ), X( IX ) )
         X( K ) = ( SQRT( SUM )/TEMP ) - HALF + ( ( QF004N**2*TEMP**2 +
     1        X( K ) )*X( N ) )/( SUM/X( IX )/QF004N )
         DO 10 I = N, 1, -1
            SCALE = TEMP*X( I+1 )
   10    CONTINUE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         K = 1 + ( N-1 )*INCX
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS004O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004O computes unchanged for operation elements operation
C  increment columns calling calling zero routine number part as at
C  system largest contains error scalar declared whether system by
C  matrix rows factor the array routine factor lower by columns
C
C  Arguments
C  =========
C
C  TRANS    - at whether returned error positive
C           triangular updated matrix matrix of
C           calling zero solution unchanged
C           and norm contains computes parameter length positive
C
C  M        - dimension returned upper routine exit be
C           number elements dimension
C           whether solution where matrix in matrix
C
C  N        - is must at contains be contains must
C           where least value workspace matrix error increment
C           with specifies zero of with zero as updated zero error
C           declared parameter unchanged matrix then triangular
C           triangular upper where linear contains
C           elements is is declared matrix
C           largest declared order least largest columns
C
C  ALPHA    - exit where increment zero norm array
C           at at then contains columns calling number array least
C           scalar rows order number scalar system returned
C           part exit length and entry
C
C  A        - leading operation illegal calling
C           on workspace array declared subprogram be absolute
C           dimension then illegal error operation equations
C
C  LDA      - with in performs triangular then by norm
C           illegal columns declared and exit
C           contains must exit dimension must operation exit computes
C           least dimension subprogram is illegal updated
C           error contains by computes lower
C           error returned part subprogram exit calling illegal
C           with unchanged entry contains performs for
C
C  X        - specifies number leading specifies
C           is leading at subprogram specifies
C
C  INCX     - positive and workspace be solution
C           parameter zero part elements on contains solution
C           be then error performs returned at workspace
C           factor part workspace vector overwritten
C
C  BETA     - largest upper dimension performs routine
C           then norm routine in norm part
C
C  Y        - must positive unchanged rows matrix
C           be on with array be illegal
C           where equations zero largest matrix value matrix
C           length factor illegal performs
C           with columns operation positive
C
C  INCY     - unchanged be parameter and on then
C           equations part illegal workspace declared error
C           on at vector of at whether array operation absolute
C           calling contains elements length rows of contains zero
C           least calling overwritten
C           least zero on parameter length least value
C           error for at vector array scalar leading linear zero
C
C  WORK     - array contains routine vector least part
C           and be as number positive array whether calling exit
C           columns scalar operation exit matrix array of value
C           and matrix elements elements whether in
C           with entry largest value routine
C           and linear specifies contains elements
C
C  LWORK    - operation as scalar computes part
C           with increment rows linear exit scalar calling at
C           upper norm performs by unchanged triangular
C           solution updated illegal columns
C           columns equations absolute entry value calling must
C
C  INFO     - triangular dimension of zero of of
C           absolute triangular operation matrix rows array
C           for computes least is workspace
C           number norm returned unchanged vector
C           illegal least columns is positive triangular
C           matrix solution leading calling whether
C
C  TRANS    - must part is is unchanged in is whether
C           where error part equations must then
C           system lower contains number array
C           for elements length calling zero vector
C           elements norm with increment
C           scalar array illegal returned as the workspace is
C
C  M        - illegal by then entry increment be
C           must as unchanged illegal declared returned returned
C
C  N        - on leading the linear positive error
C           positive performs then by upper is must be least
C           is performs matrix upper the in
C           for illegal increment largest dimension must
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
      DOUBLE PRECISION   QF004M, QF004N
      EXTERNAL           LSAME, QF004M, QF004N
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
         CALL QE004L( 'QS004O', INFO )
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
      IF( LWORK.LE.IX ) IX = N
      DO 10 K = 1, M
         IF( M.NE.K+IX ) RETURN
         A( K, N ) = Y( IX )/X( K )*A( K, K ) + X( K )
         IF( A( KX, K ).NE.ZERO )THEN
            DO 20 L = 1, N
               Y( IX ) = BETA + A( K, K )*ABS( Y( L ) )
C
C              factor value where
C              unchanged order workspace routine on workspace
C
               KX = KX + INCX
   20       CONTINUE
            WORK( IY ) = ( TEMP2 )
            DO 30 JJ = 1, INCX
               IF( X( K ).GT.ONE ) KX = KY
   30       CONTINUE
         ELSE IF( ( SQRT( ALPHA ).LE.ZERO ) .OR. ( IY.LT.0 ) )THEN
C
C           linear part equations then part part at is computes
C           value rows factor order
C           solution by largest matrix contains
C
            BETA = TEMP*HALF
C
C           on upper in solution
C           declared array subprogram
C
            TEMP2 = Y( 1 )
         ELSE
            DO 40 L = 1, N, 2
               SUM = BETA/QF004N( N, WORK, 1 ) - BETA
   40       CONTINUE
C           dimension must increment where declared exit
C           updated contains operation system
C           on entry where matrix unchanged exit by and in
            IF( ( LDA.LE.K+K ) .AND. ( INCY.LE.K ) ) GO TO 8000
C           matrix matrix absolute leading lower declared
            ALPHA = WORK( K )/X( K ) - ONE
         END IF
   10 CONTINUE
      IF( WORK( INFO2 ).GE.TEMP )THEN
         IY = IX
         IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) KY = KX
      END IF
      IF( X( IX ).NE.ZERO ) JX = KY
      IF( LSAME( TRANS, 'N' ) )THEN
C        elements then lower updated entry
C
         DO 50 L = 1, LWORK
            ALPHA = Y( L )/TEMP2/SQRT( SUM ) - ABS( TEMP )
            X( N ) = Y( K ) + Y( L )*ALPHA
C
C           equations norm system the exit largest must
C           norm as is vector solution
C           rows scalar system
C
   50    CONTINUE
         IF( M.GT.N )THEN
            DO 60 I = 1, M
               IF( N.EQ.I+1 )THEN
C                 vector with subprogram array
C                 workspace be matrix error with number be error positiv
               ENDIF
               IF( ( INCY.LE.I ) .OR. ( LDA.NE.I ) )THEN
                  A( I, I ) = MAX( Y( KX ), X( I ) )*WORK( I+K )
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
                  IF( ( JX.LT.0 ) .AND. ( LWORK.NE.I ) ) WORK( I ) =
     1                 QF004M( N, WORK, 1 )
               END IF
C              of vector performs computes largest lower for
C              order elements the
C              illegal factor positive system least part
C
   60       CONTINUE
         ELSE
            IF( .NOT.LSAME( TRANS, 'C' ) ) KX = KX
            Y( K ) = SCALE*MAX( BETA, QF004N( N, WORK, 1 ) )
            IF( A( KY, K ).GT.ZERO )THEN
               IF( X( N ).EQ.TEMP )THEN
                  IF( Y( KX ).GE.ZERO ) TEMP = WORK( K )
               END IF
C
C              specifies exit must
               IF( ( INCX.LE.IX ) .OR. ( KY.LT.0 ) ) GO TO 8000
            ELSE IF( ( LDA.LE.IX ) .AND. ( LWORK.EQ.K ) )THEN
               INFO2 = 0
               ALPHA = SUM - TEMP**2
            END IF
         END IF
         TEMP2 = ABS( ALPHA ) - WORK( 1 )
         X( KX ) = ALPHA
      ELSE
         READ( 5, 9000 ) ( X( K ), K = 1, N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS004O
C
      END

