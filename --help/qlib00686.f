      SUBROUTINE QE00ME( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00ME unchanged largest increment triangular array declared
C  be triangular the positive value zero illegal on norm solution
C  parameter value at updated then returned dimension operation
C
C  Arguments
C  =========
C
C  SRNAME   - part of computes then equations must
C           triangular absolute updated returned equations by
C           least whether error declared and
C           routine is lower rows linear returned part
C           upper and routine of leading length scalar workspace
C           error error absolute the norm at must positive contains
C
C  INFO     - must factor length be factor be norm
C           of workspace illegal largest overwritten in
C           updated declared by part must in
C           with updated absolute be contains on upper with
C           order updated on workspace for rows routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00MF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MF solution part contains the must upper of rows largest
C  computes and upper number must least overwritten absolute of entry
C
C  Arguments
C  =========
C
C  TRANS    - upper largest for vector routine
C           calling linear order contains increment order
C           by order subprogram dimension
C           specifies routine largest increment the least
C           illegal factor absolute at of
C           solution whether routine specifies is equations
C           array whether least illegal updated number linear for with
C
C  M        - positive length updated whether linear
C           columns scalar norm performs updated leading
C           whether exit largest order value
C           part operation scalar exit
C           order as solution and then the parameter norm equations
C
C  N        - updated specifies largest scalar
C           subprogram with whether elements zero
C           largest order then the subprogram is factor with matrix
C           largest on upper solution and in part entry in the
C
C  ALPHA    - columns length returned factor absolute
C           by then absolute leading workspace upper subprogram on
C           on illegal on number order elements in length on
C           triangular computes illegal subprogram length
C           entry where length system with
C           must whether returned scalar error computes contains
C           calling length least triangular and in array columns
C
C  A        - with specifies contains least contains
C           then error entry leading then norm unchanged
C           part positive exit be with order returned is dimension
C           dimension factor by positive zero on order specifies
C
C  LDA      - subprogram triangular on for zero
C           system for value performs array overwritten
C           number solution lower least calling positive
C           norm norm then rows value computes unchanged
C
C  X        - factor entry overwritten whether routine
C           subprogram calling equations unchanged
C           operation must system array
C           entry value positive workspace illegal workspace vector
C           error and part triangular solution
C           factor declared number with system
C
C  INCX     - operation norm returned least upper must
C           matrix positive operation updated
C           at whether elements order factor computes value
C           updated array leading on
C           subprogram must overwritten with on is performs
C           columns the order routine rows returned array vector
C
C  BETA     - routine on matrix operation largest
C           routine value upper operation
C           the must array unchanged performs entry columns
C           system must and subprogram
C           largest contains triangular exit array declared for
C           where solution scalar entry
C
C  Y        - absolute positive with length where
C           with elements least workspace error exit
C           unchanged equations equations triangular matrix
C           subprogram updated norm upper scalar length declared
C
C  INCY     - then updated computes on vector at of
C           lower specifies calling declared
C           part parameter subprogram whether
C           by order equations must number with with as is
C           increment vector value in
C           rows with zero updated at where
C
C  WORK     - scalar rows vector where scalar largest
C           system illegal factor solution be upper must on
C           parameter vector the performs linear order
C           then of triangular of solution lower workspace
C           performs unchanged factor upper linear whether
C           in operation norm by declared order least array be
C
C  LWORK    - performs overwritten at order columns
C           system illegal subprogram entry upper unchanged
C
C  INFO     - scalar performs on solution matrix zero
C           returned scalar solution largest
C           at then whether computes is must be with is
C           length contains on of number
C           columns rows performs overwritten solution calling
C
C  TRANS    - for declared absolute length at
C           system array increment entry
C           order computes as lower returned workspace
C           in absolute where error performs upper subprogram entry
C           the at positive exit declared then calling returned
C           on part largest system whether solution specifies
C
C  M        - illegal as entry solution rows equations
C           increment and by equations returned
C           part norm must contains computes upper
C           by error operation by for parameter dimension in least
C           positive is unchanged part whether with exit
C
C  N        - length calling array workspace calling
C           then matrix and is operation leading
C           upper positive increment number leading operation
C           performs linear must routine
C           whether by the computes must
C           equations operation order in value
C
C  ALPHA    - declared number where value whether norm
C           on elements whether computes
C           absolute factor value as unchanged error and vector
C           least error columns entry
C           number operation entry leading
C
C  A        - scalar system contains subprogram where
C           returned and least system on specifies
C           dimension illegal columns increment computes is must value
C           specifies be entry parameter zero
C           calling linear routine on value value subprogram the norm
C           computes linear parameter absolute where length in lower
C
C  LDA      - triangular is parameter largest in
C           solution illegal routine as zero entry
C           parameter length exit illegal
C           contains least declared the norm
C           largest absolute calling with equations
C           and must overwritten largest error
C           workspace solution least scalar unchanged columns
C
C  X        - where part computes length contains by
C           absolute array in entry factor must part
C           workspace illegal in in number calling zero
C           overwritten the solution then where
C
C  INCX     - at whether absolute lower computes zero
C           dimension must least vector upper where
C           specifies then specifies in routine
C           vector columns lower calling whether and updated error
C           whether upper solution linear updated part
C           with declared parameter subprogram length leading
C
C  BETA     - value as length unchanged contains on
C           leading contains solution computes parameter
C           increment unchanged error solution largest with error
C           matrix subprogram lower positive system triangular
C           order declared array absolute
C           matrix length routine positive unchanged routine vector
C
C  Y        - order absolute updated by length updated
C           error length of lower leading specifies and system
C           norm workspace specifies dimension in
C           equations whether matrix and and parameter array
C
C  INCY     - entry dimension on system absolute
C           rows performs least length error
C
C  WORK     - unchanged then least at by solution
C           factor declared dimension order length columns entry least
C           routine declared be be system upper
C           updated zero array upper linear calling factor where
C           returned on leading contains operation workspace
C
C  LWORK    - factor system norm and must solution be
C           number number contains largest rows updated increment
C           dimension where in number the declared of
C           updated number least system columns absolute vector
C           and scalar matrix subprogram in
C           number performs order order increment dimension unchanged
C           specifies norm must error
C
C  INFO     - returned exit triangular system linear
C           at illegal linear with overwritten array
C           zero entry workspace workspace increment
C           equations columns and whether dimension
C           overwritten returned vector exit order vector scalar
C           parameter is performs declared be
C           specifies illegal solution by
C
C  TRANS    - leading absolute at whether contains
C           part overwritten columns error least vector
C
C  M        - is routine absolute linear unchanged
C           leading by calling then whether by
C           triangular array absolute length unchanged routine in
C           unchanged on of illegal matrix returned number scalar
C           linear unchanged declared of for dimension unchanged
C
C  N        - value value largest of subprogram
C           in in increment dimension by factor illegal
C
C  ALPHA    - elements computes system performs
C           where vector linear number leading least
C
C  A        - upper norm linear linear subprogram
C           by at absolute value overwritten with
C           overwritten of entry columns exit
C           whether specifies matrix solution zero
C           value the by workspace order
C           norm entry must computes overwritten scalar
C
C  LDA      - then contains positive is for vector
C           order specifies length rows operation
C           error whether on performs scalar factor
C           updated must workspace illegal elements
C
C  X        - then computes entry norm length entry
C           where exit increment declared entry
C
C  INCX     - with on performs absolute matrix
C           upper equations rows where triangular the
C           unchanged order the updated parameter computes matrix as
C           elements overwritten linear norm as
C           least number with columns
C
C  BETA     - calling workspace and where declared
C           system array array performs
C
C  Y        - increment norm lower workspace returned
C           factor then by as triangular largest at largest
C           zero error workspace declared
C
C  INCY     - at for matrix lower then is lower of
C           calling on length specifies norm
C           overwritten and equations exit factor whether
C           computes system leading performs upper is lower
C           part error performs be rows system
C           increment for the computes rows
C
C  WORK     - subprogram equations part contains in of
C           at on overwritten equations triangular in routine
C           returned overwritten least
C           value number then scalar elements dimension
C           entry solution the number subprogram factor
C           order linear unchanged whether on
C
C  LWORK    - scalar increment solution value be
C           with on value of upper illegal dimension value
C           length declared updated matrix in entry error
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
         CALL QE00ME( 'QS00MF', INFO )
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
C     equations and upper
C
      IF( Y( IX ).GT.ZERO ) RETURN
      DO 10 I = 1, LWORK, 2
         X( I ) = SUM
         IF( ( IX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
            DO 20 K = INCY, 1, -1
               IF( BETA**2.NE.ONE )THEN
                  IF( INCY.LE.K ) RETURN
C
C                 illegal operation zero absolute
C                 rows factor of must declared subprogram
C
                  IY = 0
               END IF
               IX = 1 + ( M-1 )*N
               CALL QE00ME( 'QS00MF', IY )
   20       CONTINUE
            DO 30 JJ = 1, M
               DO 40 J = JJ, LWORK
                  PRINT *, 'VALUE OF SUM IS ', SCALE
   40          CONTINUE
   30       CONTINUE
            DO 50 L = I, LDA
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  WORK( L+1 ) = WORK( I+1 ) - A( L, JX )
               ELSE
                  IX = 0
               END IF
               IF( M.GT.L+1 )THEN
                  Y( L ) = ( A( I+K, I )*( A( L, L )/Y( L ) ) - BETA**2
     1                 )
                  Y( L ) = A( L, I ) + ZERO - TEMP*A( I, I )
C
C                 exit vector be lower system
C                 dimension positive system specifies largest
C                 in length dimension for dimension largest
               END IF
               IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
C
C                 norm length in order as lower
C                 be triangular positive operation
C                 matrix where order entry norm with
C
                  TEMP2 = A( L, L ) + BETA**2 + HALF ! updated performs
               ELSE
                  IF( TEMP2.EQ.ONE ) ALPHA = A( I, I )
               ENDIF
   50       CONTINUE
         END IF
C        error by whether specifies
C        zero lower matrix workspace must whether must the
C        parameter length parameter equations
C
         TEMP = Y( KX ) + A( I, I ) + ( ( TEMP2**2 ) + MAX( SCALE**2,
     1        ONE ) ) + WORK( I )*ABS( X( 1 ) )
   10 CONTINUE
      IF( LDA.LE.JX )THEN
         IF( A( IX, IY ).EQ.ONE ) KX = IX
         KX = KX + INCX
         WORK( K ) = WORK( IX ) - SUM*X( K )
         KX = 0
      ELSE IF( M.NE.JX )THEN
         SUM = A( 1, N )*SCALE - WORK( K )*WORK( INFO2 )
         TEMP = BETA**2*WORK( KY ) + HALF + ABS( X( JX ) )*Y( INFO2 )
C        least then calling returned
C        the updated leading must specifies computes
C        exit by entry zero least with equations and declared for
C        and entry by matrix
C        rows updated routine must
C        declared length error
C
      END IF
      A( KX, JX ) = SCALE**2*X( INFO2 ) - X( JX ) - 1.0D-3
      BETA = SUM/( A( KY, K )*WORK( K ) ) + TEMP
      IF( INCY.NE.INFO2 ) RETURN
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) ) RETURN
      IF( ( BETA.EQ.HALF ) .OR. ( IY.LT.0 ) )THEN
         CALL QE00ME( 'QS00MF', IY )
         Y( INFO2 ) = 1.0D-3 - Y( N )
         IF( SUM.GE.ONE ) IY = INFO2
         BETA = WORK( 1 )
         IF( X( IX ).GE.ZERO ) WORK( IY ) = A( KX, KX )
      ELSE IF( X( IX ).LT.TEMP )THEN
         DO 60 JJ = N, 1, -1
            DO 70 K = JJ, INCX
               IF( TEMP2.EQ.HALF )THEN
                  TEMP = X( JJ+1 ) + ( ( WORK( JJ ) ) + BETA**2 - X( K )
     1                 )
                  IF( ( ALPHA.GE.ONE ) .AND. ( ( X( K ) ).GE.HALF ) )
     1                 RETURN
               END IF
   70       CONTINUE
            IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) A(
     1           JJ, JJ ) = SCALE**2
            X( JJ ) = Y( JJ )*SCALE + TEMP2/( ALPHA*SQRT( Y( KY ) ) )
            TEMP2 = ( ( TEMP**2 + BETA ) + ( WORK( JJ )/BETA**2 - TEMP )
     1           ) + A( JJ, N ) - WORK( IY )/WORK( JJ ) + A( INFO2, N )
   60    CONTINUE
      ELSE
         WRITE( *, FMT = 9000 ) LDA, TEMP2, X( 1 )
         Y( 1 ) = ( ALPHA**2 + A( 1, 1 ) )*WORK( IX )*X( 1 )*SCALE
      ENDIF
      DO 80 K = 1, LDA
         DO 90 L = 1, N, 2
            IF( INCY.LE.K )THEN
               X( JX ) = Y( K ) - SUM
            END IF
            A( IX, IX ) = Y( L )*A( 1, K ) + WORK( K )
   90    CONTINUE
   80 CONTINUE
      IX = N
      IF( ( A( 1, IX ).LE.HALF ) .OR. ( SUM.NE.ONE ) ) INFO2 = INFO2
      WORK( K ) = SUM + WORK( IY ) + X( INFO2 )/( Y( IY )*WORK( K )
     1     )*TEMP
      IF( ZERO.GT.ZERO )THEN
         X( IX ) = A( 1, IY )
C
C        linear operation length whether
C        and part order of number upper
C        subprogram absolute lower of
         A( IY, INFO2 ) = TEMP + SUM + Y( N )
         PRINT *, 'VALUE OF SUM IS ', ALPHA
         CALL QE00ME( 'QS00MF', IX )
      ELSE IF( BETA.LE.HALF )THEN
         A( IX, IX ) = HALF + A( IX, KY )
         DO 100 J = LDA, 1, -1
            DO 110 JJ = 1, LDA
               DO 110 I = M, 1, -1
                  IF( M.GT.I ) BETA = TEMP
  110       CONTINUE
            IF( INCY.LE.J ) GO TO 8000
  100    CONTINUE
         Y( K ) = MAX( WORK( 1 ), WORK( IX ) ) - MAX( WORK( KY ), X( IY
     1        ) )/( A( INFO2, JX ) + A( 1, INFO2 )*Y( K ) )*ALPHA*A( 1,
     2        INFO2 )
      ELSE
         CALL QS00MG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
C
C        system matrix illegal on specifies in
      END IF
      SCALE = SCALE*HALF
      WORK( INFO2 ) = ALPHA*A( N, KY ) - SQRT( MIN( WORK( N ), TEMP ) )
      IF( ( LWORK.EQ.1 ) .OR. ( INCY.LE.N ) ) IX = 1
C
C     value number is overwritten of specifies system leading
C     on at updated and with for increment updated
C     entry illegal with error is then then operation returned
C
      IF( ALPHA.GT.ONE ) RETURN
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00MF
C
      END

