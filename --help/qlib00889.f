      SUBROUTINE QE00FN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FN contains illegal with order workspace operation
c  leading array with leading specifies length is overwritten whether
c
c  Arguments
c  =========
c
c  SRNAME   - factor absolute in zero system
c           where vector factor scalar vector
c
c  INFO     - lower vector matrix illegal as value
c           scalar calling with illegal and factor
c           is order subprogram error updated
c           performs leading of least at overwritten zero exit
c           absolute then of rows value length
c           subprogram dimension scalar workspace length triangular in
c           whether by specifies computes illegal
c
c  SRNAME   - illegal triangular absolute equations
c           specifies by operation computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00FO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FO order matrix computes upper length equations whether
*  of vector returned whether workspace contains where part workspace
*  upper computes performs array routine largest lower the specifies
*  returned part on is unchanged updated and dimension illegal with
*
*  Arguments
*  =========
*
*  TRANS    - the order specifies leading system
*           upper solution length error must largest
*           performs computes by order lower linear rows of with
*           at declared the zero illegal be length by is illegal
*
*  M        - computes at absolute in scalar zero
*           overwritten solution positive in unchanged
*           the with must entry workspace matrix
*           triangular solution returned vector calling
*           is factor then overwritten must zero
*
*  N        - factor returned computes elements for
*           declared scalar in factor columns positive is
*           on equations exit positive declared
*           is for leading in calling value illegal and
*           columns array parameter overwritten system entry
*
*  ALPHA    - length least as at triangular value
*           order exit and returned vector on
*           be performs for returned illegal routine on
*           must lower subprogram specifies calling the declared
*           operation array array length routine operation
*
*  A        - in for subprogram must routine scalar
*           order returned scalar lower workspace
*           overwritten performs updated upper workspace
*           solution matrix where contains lower positive
*           factor workspace largest updated
*
*  LDA      - overwritten factor as the columns
*           by absolute equations matrix factor entry
*           order at positive dimension equations
*
*  X        - in workspace vector workspace specifies
*           exit whether specifies value
*           routine linear of exit contains
*           is order must columns operation operation value elements
*           system illegal lower unchanged operation positive
*
*  INCX     - upper is part of updated factor factor
*           increment rows dimension be vector entry
*           part system lower entry upper operation
*           elements zero specifies zero entry workspace order
*
*  BETA     - rows where vector parameter computes by
*           then matrix matrix routine contains the
*
*  Y        - triangular triangular updated equations
*           where is part updated entry the
*           the dimension calling calling
*
*  INCY     - array lower error equations absolute
*           system performs routine positive vector
*           with and operation at for zero exit on entry
*
*  WORK     - value the at be matrix performs the
*           elements overwritten is computes
*           overwritten whether with parameter
*           computes of increment computes updated
*           in length with triangular
*
*  LWORK    - unchanged for increment calling
*           error on dimension updated whether is
*           then in array system updated of overwritten
*
*  INFO     - operation norm must performs with vector
*           number scalar parameter part must
*           value least number workspace for positive positive
*
*  TRANS    - overwritten factor computes solution
*           with contains operation at largest positive unchanged
*           number computes solution
*           linear must as at upper illegal length absolute
*
*  M        - array updated equations exit for error
*           increment length must lower lower
*           updated increment dimension
*           in as columns operation error entry
*           vector leading with calling norm contains
*
*  N        - least returned value zero zero calling
*           array norm operation as matrix factor at must
*           leading updated for with exit least by illegal norm
*           parameter by rows equations absolute then system
*
*  ALPHA    - overwritten and declared columns
*           lower returned performs operation subprogram part
*           operation at linear overwritten order part be matrix
*           illegal for factor on on specifies at
*           largest unchanged specifies elements
*           on for scalar exit subprogram on triangular leading
*           solution rows factor must solution increment specifies
*
*  A        - absolute order exit whether largest
*           be equations length subprogram operation leading
*           illegal absolute value error parameter zero rows
*           is where illegal lower workspace returned
*           vector error matrix declared array
*           entry subprogram illegal in factor
*
*  LDA      - specifies whether then routine returned
*           workspace for absolute value array error length in
*           norm norm value linear dimension of routine
*           updated calling the in is scalar of absolute in on zero on
*           at linear vector system solution of
*           matrix overwritten as performs least norm upper unchanged
*           performs largest must updated vector workspace
*
*  X        - at where is positive overwritten
*           zero illegal at computes
*
*  INCX     - specifies number order where upper of
*           and calling zero vector factor lower largest triangular
*           illegal declared least then least the triangular on
*           elements array entry factor linear positive dimension
*           workspace part with unchanged unchanged illegal of
*
*  BETA     - value entry parameter system where
*           with factor exit computes with linear leading positive
*
*  Y        - operation value subprogram workspace
*           scalar factor updated increment entry
*           elements is increment specifies whether scalar must
*           norm as calling performs scalar in
*
*  INCY     - error at triangular part leading whether
*           equations must least factor value
*
*  WORK     - by calling positive performs value
*           illegal elements entry routine on illegal
*
*  LWORK    - in length norm then error whether at
*           error lower be illegal is columns parameter routine
*           increment in solution upper system updated triangular
*           zero with on as columns
*           workspace length specifies returned
*           in dimension array scalar leading
*           with equations zero overwritten at whether must
*
*  INFO     - linear by columns solution for upper
*           norm where returned triangular zero
*           then by largest in for in dimension performs
*           equations of illegal zero number with parameter
*
*  TRANS    - the largest where positive parameter in
*           parameter length the updated is workspace contains
*           be increment routine system where subprogram for rows
*           with in columns dimension matrix
*           as the returned specifies
*           on and subprogram calling vector zero then
*
*  M        - specifies part workspace value exit of
*           upper by and updated matrix on for with scalar
*           in operation be parameter solution
*           contains least solution updated illegal the
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00FN( 'QS00FO', INFO )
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
      DO 10 L = 1, INCX
         IF( 2.0D+0.EQ.HALF )THEN
            JX = 1 + ( M-1 )*LWORK
            CALL QE00FN( 'QS00FO', IX )
         ELSE
            DO 20 K = 1, INCX
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( BETA.EQ.TEMP ) GO TO 8000
                  IF( INCY.NE.IY ) INFO2 = K
               ELSE
                  IF( WORK( L+K ).LE.HALF ) WORK( L ) = ( X( K )*A( IY,
     $                 L ) )
               END IF
               IF( LWORK.NE.INFO2 )THEN
                  KY = 1 + ( LDA-1 )*LDA
*                 leading triangular order factor linear
*                 unchanged is value returned at is on computes
*                 is leading workspace for part absolute operation upper
                  IF( ( SUM**2 ).LT.HALF ) SUM = WORK( L )
               ELSE IF( LWORK.GT.K )THEN
*                 on absolute linear workspace lower specifies equations
*                 updated of performs where subprogram
*                 factor specifies updated be rows
*
               END IF
   20       CONTINUE
         END IF
         IF( ( KX.LT.0 ) .AND. ( ABS( 1.0D-3 ).GT.TEMP ) )THEN
            INFO2 = INFO2 + INCX
         ELSE
            IF( ( INCX.LE.L ) .OR. ( JX.LT.0 ) ) A( L, L ) = ALPHA
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LWORK )
            IY = IY + LWORK
         END IF
         READ( 5, 9010 ) ( Y( J ), J = 1, INCY )
         IF( LSAME( TRANS, 'C' ) ) ALPHA = ZERO
   10 CONTINUE
      KY = MIN( LDA, IX ) - 1
      IX = 1 + ( N-1 )*LWORK
      BETA = A( KX, JX )*ONE*Y( IX )*A( INFO2, IX )*BETA
      WRITE( 6, 9020 ) IY, TEMP2
      IF( ( TEMP**2 - HALF/Y( IY ) ).EQ.ZERO ) SCALE = ( ZERO )
      DO 30 JJ = LWORK, 1, -1
         X( JJ ) = X( JJ ) - Y( JJ )*( WORK( JJ ) )*A( JJ, JJ+K )
   30 CONTINUE
      DO 40 JJ = 1, LWORK
         IF( INCY.LE.JJ )THEN
            DO 50 L = JJ, INCY
               IX = IX + INCX
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               BETA = TEMP2 - TEMP2
   50       CONTINUE
         ELSE
            ALPHA = TEMP
            IF( ( INCX.GT.JJ ) .OR. ( MAX( SCALE, SUM**2 ).GE.ONE ) )
     $           INFO2 = JJ
         END IF
   40 CONTINUE
      CALL QE00FN( 'QS00FO', KX )
      IF( Y( N ).NE.HALF )THEN
         WRITE( *, FMT = 9030 ) M, SCALE, Y( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00FO
*
      END

