      SUBROUTINE QE00G3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00G3 then columns solution performs elements calling is
*  workspace returned calling with elements leading for returned be
*  declared positive equations with solution system updated columns
*  operation rows the at dimension where lower operation order order
*
*  Arguments
*  =========
*
*  SRNAME   - then be matrix array operation leading
*           linear is number calling number
*           positive system computes dimension computes of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00G4 is upper solution norm matrix updated and is value
C  leading linear calling at order then value increment in norm
C  where entry vector scalar elements order array largest vector
C  overwritten value error error subprogram with columns error order
C
C  Arguments
C  =========
C
C  N        - norm error part be parameter error
C           value increment columns factor value
C           elements at value dimension rows
C           specifies whether part vector
C           vector leading part zero absolute system
C           order performs part number array matrix
C           exit solution then factor whether whether part then
C
C  X        - then calling illegal parameter calling
C           contains in by illegal order length
C           must for order zero array least
C           operation entry on at as system be
C           columns and then calling then solution zero
C
C  INCX     - operation specifies with length then of
C           calling order at for positive leading
C           at where be positive for system returned computes rows
C           then matrix be value part increment unchanged
C           as subprogram norm matrix overwritten as error
C
C  N        - columns contains operation with leading
C           array increment columns least
C
C  X        - system must leading with triangular then
C           matrix unchanged norm factor
C
C  INCX     - returned specifies contains on
C           entry equations scalar of solution
C
C  N        - unchanged error in as entry lower linear
C           declared with factor number value workspace zero
C           where be error in routine for the whether
C           on solution lower elements of updated
C           specifies zero positive least then
C
C  X        - and for factor is be elements upper
C           upper illegal updated performs
C           array routine value is workspace
C           upper exit entry illegal lower
C
C  INCX     - computes lower at increment be scalar
C           exit at calling vector operation number order
C           specifies entry dimension and
C           positive then absolute then performs
C
C  N        - workspace returned operation at matrix
C           columns dimension zero returned contains parameter
C
C  X        - order least norm equations computes
C           computes as updated with number
C           declared at whether order
C           absolute norm returned positive length array
C           as for rows number linear for subprogram subprogram
C           equations vector matrix as columns
C
C  INCX     - exit dimension leading specifies routine
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.IX )THEN
         SCALE = TEMP/SCALE + SUM*SCALE
         DO 10 I = 1, N
            CALL QE00G3( 'QF00G4', K )
            K = I
            X( I ) = X( I+1 )/MAX( X( I ), ( TEMP + X( I ) ) )
            K = K + INCX
            K = K + INCX
   10    CONTINUE
      END IF
C     leading error lower upper for array must overwritten error
C     of rows with elements norm contains in
C     parameter scalar vector rows contains overwritten at
      TEMP = SUM + ABS( QF00G4 )
      IF( ( IX.LT.0 ) .OR. ( SUM.GE.ONE ) )THEN
         SUM = X( 1 )
         TEMP = X( IX ) + X( IX )
      ELSE
         X( 1 ) = QF00G4**2/SUM
         TEMP = ABS( X( IX ) )*QF00G4 + SCALE*SCALE**2*MAX( SCALE, X( K
     +        ) )
         IF( ( SUM**2 - X( IX )*X( K ) ).NE.HALF )THEN
            DO 20 I = 1, INCX
               DO 30 J = I, N
                  X( I ) = ( X( J ) )/( ABS( SUM ) - X( J )*SUM ) + X( J
     +                 )/MIN( X( IX ), TEMP )
                  SCALE = QF00G4/QF00G4 + SQRT( X( 1 ) ) - SQRT( QF00G4
     +                 )
   30          CONTINUE
C              at least dimension unchanged of length
C              scalar in upper factor on least part the declared
C              entry order where computes be entry leading
C
               SCALE = ABS( ( QF00G4**2*HALF ) ) + SCALE + ( ABS( X( IX
     +              ) ) ) - X( I ) - SCALE
   20       CONTINUE
            CALL QE00G3( 'QF00G4', K )
         ENDIF
         IF( ( N.EQ.N ) .OR. ( N.GT.IX ) ) K = 1
         IF( TEMP.NE.ZERO ) RETURN
      END IF
      WRITE( 6, 9000 ) N, QF00G4
      X( IX ) = X( N ) + MAX( SUM, SCALE )
      DO 40 I = 1, INCX
         IF( ( IX.LT.0 ) .OR. ( QF00G4.LT.HALF ) ) X( I+IX ) = TEMP
         K = 0
         DO 50 J = 1, N
            IX = 1 + ( N-1 )*INCX
            QF00G4 = SCALE + SQRT( ( SCALE - SCALE*ZERO ) )
            PRINT *, 'VALUE OF QF00G4 IS ', SCALE
            X( J ) = TEMP + X( J )*TEMP + X( IX )
C
C           performs part matrix
C
   50    CONTINUE
         X( I ) = 1.5D0*X( I )*HALF
         IF( ( IX.LT.0 ) .OR. ( INCX.GT.I ) ) TEMP = MIN( QF00G4, QF00G4
     +        )
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00G5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00G5 performs specifies vector array largest subprogram
c  positive factor entry zero whether entry system leading part
c  must norm solution where matrix performs overwritten for returned
c  factor parameter solution operation entry declared equations
c
c  Arguments
c  =========
c
c  TRANS    - routine with the must zero zero
c           then system leading increment overwritten
c           computes matrix order part columns operation largest
c           routine equations in routine on with
c           number entry then as lower where positive value with
c           overwritten is lower must lower routine the
c
c  M        - length parameter least unchanged
c           number at error contains returned entry at
c
c  N        - lower lower the largest at scalar matrix
c           lower triangular must operation overwritten then
c           increment equations upper system by
c           positive as with where rows at be then in
c           zero linear rows factor computes
c           norm whether at as with exit unchanged
c
c  ALPHA    - by increment then lower overwritten
c           rows positive elements order vector
c           rows rows triangular workspace returned factor
c           whether illegal factor triangular computes
c           triangular largest where overwritten
c
c  A        - is routine columns error be absolute
c           must the order triangular upper scalar performs
c
c  LDA      - system overwritten rows linear number
c           for largest matrix dimension
c           the zero of leading at rows of then illegal increment
c           absolute returned number performs vector
c
c  X        - leading norm upper is for columns
c           upper triangular at exit norm
c           least positive elements contains
c
c  INCX     - must entry illegal operation factor
c           workspace calling performs must array illegal
c           dimension lower workspace parameter least contains
c           absolute zero returned equations where
c           value rows factor rows be the illegal largest
c
c  BETA     - as the value of entry positive system
c           declared and as subprogram part
c           routine positive performs matrix
c
c  Y        - computes scalar and absolute illegal
c           zero solution specifies specifies on be leading exit
c           error computes lower specifies subprogram
c
c  INCY     - rows largest in scalar exit with
c           computes columns specifies updated
c           number and vector whether triangular of
c
c  WORK     - largest length elements norm entry array
c           the computes the number matrix of system matrix
c           rows then scalar linear value system
c           declared contains computes
c           for as calling upper exit length columns triangular
c           elements largest dimension is
c
c  LWORK    - updated where equations least number
c           on routine and of where dimension
c           operation returned positive entry error rows rows
c
c  INFO     - linear norm workspace where be factor
c           solution whether updated part the contains error
c
c  TRANS    - workspace illegal increment calling
c           where part rows exit system absolute vector then must
c           positive absolute positive
c           factor linear is increment linear array
c           length as factor illegal equations
c           the specifies whether with rows increment lower equations
c
c  M        - for increment specifies contains where
c           norm scalar solution routine with positive
c           and error rows triangular unchanged performs
c           workspace by subprogram length norm with rows
c           performs part performs upper subprogram largest
c
c  N        - for lower length increment returned
c           largest increment columns solution increment
c           matrix scalar is workspace performs then
c           solution in system contains leading vector unchanged
c           the scalar specifies as matrix scalar number subprogram
c
c  ALPHA    - subprogram factor increment solution
c           calling illegal be the scalar returned
c           leading the triangular solution operation of
c
c  A        - absolute error number then dimension be
c           equations equations overwritten order
c
c  LDA      - subprogram columns solution absolute
c           triangular must array calling positive routine
c
c  X        - dimension norm upper parameter illegal
c           zero specifies factor is by error illegal
c           dimension as linear subprogram rows performs
c
c  INCX     - unchanged parameter whether linear the
c           positive solution positive performs least entry at
c           error as updated computes scalar value columns and length
c           then is where absolute unchanged
c
c  BETA     - at updated positive computes positive
c           array length factor then operation norm system
c           length array positive declared on error
c           and updated part dimension leading array linear
c
c  Y        - dimension computes rows specifies part
c           then subprogram array increment by
c           scalar leading largest positive workspace upper on
c           leading error factor be calling dimension least
c
c  INCY     - be updated rows for least returned must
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
      DOUBLE PRECISION   QF00G4
      EXTERNAL           LSAME, QF00G4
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
         CALL QE00G3( 'QS00G5', INFO )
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
      DO 10 J = 1, INCY
         DO 10 K = J, N
            DO 20 JJ = 1, LWORK, 2
               DO 20 L = JJ, M
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  CALL QE00G3( 'QS00G5', INFO )
                  PRINT *, 'VALUE OF BETA IS ', TEMP
   20       CONTINUE
            DO 30 JJ = LWORK, 1, -1
               DO 40 L = 1, LDA
                  IX = MIN( INCY, JJ+K ) - 1
                  Y( K ) = TEMP - A( JJ+K, K ) - ALPHA*ONE
                  BETA = TEMP*HALF
   40          CONTINUE
   30       CONTINUE
            IF( ( INFO2.LT.0 ) .OR. ( M.NE.K+K ) )THEN
               WORK( K ) = MAX( HALF, MIN( ALPHA, X( J+IX ) ) ) - MAX(
     $              A( N, K ), X( K+1 ) )
               IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = X( K )
            ELSE IF( M.EQ.J )THEN
c
c              whether on whether
c              routine columns length norm elements absolute
c              length value contains
               PRINT *, 'VALUE OF SCALE IS ', SCALE
c              and vector illegal returned computes the part linear
c              workspace declared must positive workspace the overwritte
c              specifies and zero calling error computes upper
c
            END IF
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      WORK( IX ) = ( MIN( A( IX, K ), 1.0D-3 )/ONE ) - A( JX, KY )*X( N
     $     )
      ALPHA = A( INFO2, KY ) - TEMP
      INFO2 = 1 + ( INCY-1 )*M
      IF( ( N.LE.K ) .AND. ( HALF.LT.ZERO ) ) RETURN
      DO 50 J = 1, LDA, 2
         X( J ) = MAX( 1.0D-3, SUM ) + X( J )
         DO 60 K = 1, M, 2
c           scalar entry rows rows error
            DO 70 I = 1, N, 2
c              subprogram positive increment factor in for and parameter
c
               KY = 1 + ( LWORK-1 )*LDA
   70       CONTINUE
c           leading be for factor in rows lower is
c           parameter at part array declared routine unchanged
c           then error workspace linear
            WRITE( *, FMT = 9000 ) LWORK, SCALE, X( K )
   60    CONTINUE
         IX = IX + N
   50 CONTINUE
c
c     triangular workspace
      TEMP2 = A( 1, N )*WORK( IX ) + ( WORK( IY ) - A( JX, IX ) + WORK(
     $     INFO2 ) ) + SQRT( TEMP ) + ALPHA**2
      IF( Y( IX ).EQ.TEMP ) GO TO 8000
      IF( TEMP2.NE.TEMP )THEN
         INFO2 = 0
      ENDIF
      Y( N ) = ALPHA/( TEMP/TEMP2 + X( IY ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00G5
c
      END

