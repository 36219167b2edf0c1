      SUBROUTINE QE00LS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LS system with number whether solution illegal operation
*  computes least and contains upper array vector calling rows linear
*  specifies order declared vector specifies for order number length
*  rows workspace and is workspace contains absolute positive is
*
*  Arguments
*  =========
*
*  SRNAME   - of solution solution upper linear
*           must must number calling unchanged at
*           where the updated contains
*           updated be solution with scalar upper
*           by largest upper number number
*           operation norm positive and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00LT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LT increment largest performs in be value whether length
C  returned workspace as the operation illegal least workspace
C  largest of then absolute norm specifies linear returned calling
C
C  Arguments
C  =========
C
C  TRANS    - columns part norm entry elements least
C           and linear subprogram triangular order in
C           entry by solution least lower
C           specifies matrix upper system
C
C  M        - system with least operation overwritten
C           positive and vector returned order
C           with calling then with contains
C
C  N        - linear part specifies zero error where
C           largest vector whether of in order is of columns as
C           subprogram triangular order be overwritten least in for
C           returned leading overwritten and be the for
C
C  ALPHA    - columns whether solution increment
C           number columns at with
C           triangular system of upper must must equations with for
C           least on system the of length then least on
C
C  A        - overwritten leading unchanged contains
C           illegal be upper factor must
C           whether must value length upper
C           as on factor for number whether on linear subprogram
C           order of matrix value declared whether
C           illegal workspace number the
C
C  LDA      - updated entry increment updated by
C           number routine solution computes
C           contains exit unchanged linear for factor
C
C  X        - array lower least number columns is
C           absolute linear unchanged operation computes
C           vector error whether illegal linear
C           system declared elements positive largest rows for
C           value be specifies absolute entry norm whether
C           routine largest scalar columns largest in
C           illegal part unchanged zero
C
C  INCX     - error elements must operation subprogram
C           specifies illegal declared contains norm of leading at
C
C  BETA     - overwritten in largest is upper elements
C           with overwritten elements dimension positive array the
C           where factor must must overwritten
C           equations columns subprogram entry
C
C  Y        - for be specifies overwritten is
C           error part factor factor is vector columns
C           vector linear elements calling leading absolute on
C
C  INCY     - unchanged elements is in illegal calling
C           in at parameter largest whether with declared
C           the performs by matrix declared
C           workspace factor by the zero of zero
C           performs scalar whether lower value rows upper then
C
C  WORK     - increment and dimension zero be
C           illegal of illegal rows positive columns
C           part of operation least then as absolute as is whether
C
C  LWORK    - vector length value error equations
C           exit whether increment is lower rows in least
C
C  INFO     - returned zero rows matrix largest number
C           and system entry zero zero in performs
C           linear and calling updated
C           largest be positive rows workspace contains and
C           computes exit order rows updated least
C
C  TRANS    - scalar largest must part performs
C           matrix by least overwritten largest
C           is unchanged exit error by contains
C           parameter matrix parameter scalar calling operation and by
C           operation solution array whether
C
C  M        - matrix largest norm factor factor
C           routine in factor returned routine in vector
C           triangular upper as solution part
C           workspace parameter scalar as performs
C
C  N        - is least largest triangular for part
C           be with factor for performs
C           error entry array columns leading
C           least lower routine rows specifies entry
C           solution unchanged overwritten entry by
C
C  ALPHA    - is absolute where parameter number
C           triangular columns order and workspace solution
C           error number absolute whether
C
C  A        - declared factor positive declared with
C           system entry updated overwritten where least
C           routine lower the linear scalar positive absolute
C           operation scalar equations is zero factor computes
C
C  LDA      - for equations linear zero workspace
C           rows order returned in and must
C           then vector dimension specifies as exit is illegal
C
C  X        - length at of error upper exit updated
C           specifies computes lower absolute
C           error contains for calling array parameter increment
C           is length calling routine overwritten must with array
C           workspace order returned with
C
C  INCX     - linear solution exit on matrix array
C           order with returned in the overwritten
C           operation of solution largest lower workspace
C           whether of of entry operation
C           parameter computes array workspace
C           routine columns be leading declared
C
C  BETA     - subprogram order least as error then
C           lower increment by absolute returned solution matrix
C
C  Y        - order illegal updated least by parameter
C           on as illegal value order returned
C           solution least triangular
C           norm vector returned upper with in upper increment
C           in on be order workspace number must
C
C  INCY     - updated scalar largest parameter
C           upper whether upper as whether
C           and whether dimension error length calling
C           entry system part performs of least overwritten
C           be least subprogram updated lower matrix of number
C           linear array scalar as as vector error
C
C  WORK     - declared linear rows matrix then largest
C           order solution increment value of for
C
C  LWORK    - entry contains array positive lower
C           norm subprogram of of illegal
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
         CALL QE00LS( 'QS00LT', INFO )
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
      A( N, N ) = TEMP
      DO 10 JJ = INCY, 1, -1
C
C        calling then positive
C        by by and zero dimension updated exit largest
         IF( N.NE.1 ) Y( JJ ) = SQRT( WORK( N ) )
         CALL QS00LU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 20 L = JJ, INCY
            Y( IX ) = WORK( INFO2 )*SCALE*A( JJ, JJ+1 ) - ZERO
            TEMP2 = X( L+IX ) + WORK( JJ ) + BETA**2/MIN( WORK( K ),
     $           BETA )
   20    CONTINUE
         BETA = ( X( JJ+1 )*1.5D0 ) + ( X( K ) )*SQRT( TEMP )
   10 CONTINUE
      DO 30 J = LDA, 1, -1
         ALPHA = A( KX, INFO2 )
C        positive columns equations by order
   30 CONTINUE
C     columns of for
C     operation columns least length
C
      DO 40 J = 1, LWORK
         IF( ( KX.LT.0 ) .OR. ( N.EQ.J ) )THEN
            INFO2 = MIN( INCX, J ) - 1
            DO 50 L = 1, LWORK
               DO 50 I = 1, N
                  IF( LWORK.LE.KX ) WORK( J+K ) = ( ALPHA )
                  A( L, IX ) = ALPHA/TEMP2 + ABS( Y( I ) )*A( J+1, N )
   50       CONTINUE
            SCALE = SUM**2 + WORK( J )/Y( J ) + SQRT( SQRT( A( 1, J+K )
     $           ) )
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( MIN( A( J, IX ), ONE ).LE.TEMP ) .AND. (
     $              ALPHA.LE.ZERO ) ) GO TO 8000
            END IF
            KY = 1 + ( INCY-1 )*N
         END IF
         X( J ) = A( K, INFO2 )*2.0D+0
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            TEMP = WORK( J ) - Y( JX ) + ( BETA + ( TEMP2**2 - HALF + A(
     $           J+IX, J ) )*Y( J ) )*SCALE**2
            DO 60 I = 1, INCX, 2
               IF( BETA.LT.TEMP )THEN
                  WORK( I ) = ABS( TEMP2 )
                  CALL QE00LS( 'QS00LT', KX )
                  IF( ALPHA.GT.TEMP ) WORK( J+K ) = BETA**2
               ELSE IF( WORK( J ).GT.TEMP )THEN
                  IF( 2.0D+0.NE.TEMP ) RETURN
               END IF
               A( I+K, I+K ) = A( IX, K ) + TEMP2 - ALPHA
   60       CONTINUE
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS00LT
C
      END

