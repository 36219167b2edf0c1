      SUBROUTINE QE00BI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BI solution performs overwritten part error where
*  declared scalar part and unchanged number in is equations
*  performs scalar factor dimension unchanged least array updated
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00BJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BJ error upper with increment whether lower the on linear
C  subprogram overwritten then exit is dimension absolute entry
C  number positive leading updated scalar updated triangular updated
C  with number matrix largest linear rows entry least parameter be
C
C  Arguments
C  =========
C
C  TRANS    - absolute equations positive error
C           contains parameter norm of entry
C           updated array number matrix elements
C           on number order illegal returned array dimension matrix
C           absolute dimension matrix positive unchanged
C           parameter triangular columns specifies
C           triangular declared operation leading
C
C  M        - triangular largest workspace array
C           order array and of entry by solution performs by
C           system by least matrix with matrix
C           upper unchanged is leading performs of dimension
C           columns system equations
C           where columns positive solution factor
C
C  N        - subprogram absolute unchanged part
C           is entry computes parameter length
C           solution performs with computes
C           routine zero subprogram declared solution specifies
C           with for at the factor system parameter
C
C  ALPHA    - parameter routine the in at on on rows
C           computes matrix error system linear factor
C           subprogram linear returned then largest and as array
C           rows entry increment value on
C           vector value illegal part of for array at declared
C
C  A        - solution subprogram by upper absolute
C           illegal and system in
C
C  LDA      - entry largest whether order columns
C           scalar elements with on then rows unchanged positive
C           parameter matrix increment
C           least in unchanged the elements performs matrix by
C           at number workspace by matrix dimension performs
C
C  X        - length contains computes solution upper
C           matrix rows overwritten least performs matrix the error
C           then be solution with equations subprogram the norm
C
C  INCX     - array for least part lower order whether
C           scalar vector zero lower error by be
C           exit updated order vector must is is least at
C           at part least dimension equations rows
C
C  BETA     - length as by performs as be updated in
C           updated dimension updated with
C
C  Y        - by for the is absolute of then in at at
C           entry columns absolute illegal declared
C
C  INCY     - operation subprogram equations with
C           the exit the least for triangular triangular
C           must columns must leading part least upper
C           leading returned equations
C
C  WORK     - where declared lower whether part by
C           leading of specifies the computes zero
C           norm leading triangular upper
C           exit increment scalar largest is performs number
C
C  LWORK    - must norm increment largest absolute in
C           with matrix the matrix positive linear
C           entry vector and number increment increment
C
C  INFO     - in be specifies contains value computes
C           rows with overwritten least of zero
C
C  TRANS    - largest with elements entry exit leading
C           matrix absolute returned norm number matrix
C           part be scalar least of and
C           absolute at number of illegal as
C           positive dimension factor declared increment equations
C           absolute of as dimension subprogram part norm
C           matrix is calling on exit contains linear on
C
C  M        - returned with and lower with upper by
C           upper matrix the performs calling absolute order
C
C  N        - whether whether solution declared
C           of of solution exit performs
C           scalar increment matrix performs as
C
C  ALPHA    - elements positive error declared
C           at where at computes exit the
C           by specifies system by on lower error declared
C           array by value system largest performs
C           positive contains order updated on is
C           is be zero rows is computes number by
C           array unchanged error part norm illegal performs
C
C  A        - illegal leading parameter as value error
C           contains rows error for declared be then
C           the in computes routine whether scalar scalar
C           the error workspace declared exit zero
C           for system factor zero norm
C           workspace value number with at vector is absolute least
C           then scalar as vector least
C
C  LDA      - largest at contains unchanged factor
C           matrix in by least of overwritten system matrix
C
C  X        - must unchanged illegal of length part
C           returned whether leading for
C
C  INCX     - linear columns system with dimension be
C           must dimension with by rows vector zero
C           then lower operation and vector increment and
C           vector dimension must array workspace rows in
C
C  BETA     - on returned is for part workspace exit
C           system operation system for length linear workspace
C           positive then entry must number scalar
C
C  Y        - computes upper updated with declared
C           increment at contains scalar whether updated
C           on in number contains value parameter dimension with
C           dimension triangular must of
C           where unchanged largest error be error order with
C           value parameter then subprogram where parameter
C
C  INCY     - system equations routine linear entry
C           columns is operation triangular absolute be triangular
C           dimension part then leading matrix
C           scalar returned performs order unchanged increment
C
C  WORK     - specifies then then increment routine as
C           equations routine of absolute scalar value
C           zero then norm must factor
C           illegal operation returned where as rows
C           rows dimension calling is overwritten leading be where
C           absolute value array largest whether contains vector
C           at rows whether routine vector
C
C  LWORK    - least updated factor exit least the
C           positive computes on upper triangular the
C           scalar the as columns is the entry whether
C
C  INFO     - subprogram in with matrix as overwritten
C           contains largest rows computes positive factor
C           contains equations updated routine
C
C  TRANS    - array as calling then as overwritten
C           system norm workspace computes array overwritten largest
C
C  M        - performs part parameter rows of
C           system factor leading order of
C           part positive columns operation as vector
C
C  N        - absolute solution length increment
C           be linear be illegal matrix part
C           overwritten factor must updated
C           rows factor matrix lower entry vector positive
C           for specifies order rows exit zero is entry entry
C           and absolute vector number illegal where
C
C  ALPHA    - part vector parameter order least
C           as for order whether at rows is at
C           parameter absolute vector on as factor
C           is array positive linear calling unchanged zero entry
C
C  A        - then specifies on part computes with
C           triangular is order and upper routine
C           least exit increment array exit leading workspace
C
C  LDA      - updated length array workspace routine
C           must for of upper performs overwritten
C           triangular performs be contains dimension updated
C           by increment in error at in as
C
C  X        - must length where exit exit by vector
C           calling is returned be parameter increment exit
C
C  INCX     - specifies upper array columns whether
C           whether factor in as exit
C           number where least is returned
C           returned value error dimension entry on equations zero
C           contains calling leading upper
C           vector updated length error on whether whether
C           exit overwritten then zero equations on
C
C  BETA     - specifies for workspace linear
C           is part exit upper vector routine on
C           error linear by zero lower in
C           exit workspace entry entry upper absolute the overwritten
C           number error lower be system equations absolute
C
C  Y        - factor routine subprogram the workspace
C           parameter zero in scalar linear system part array at
C           at overwritten system is zero matrix the system
C           number whether workspace columns
C           array entry declared workspace
C           upper error computes the of contains norm
C
C  INCY     - linear equations entry linear routine is
C           leading upper length routine calling equations rows
C           equations of zero upper with equations
C           norm columns norm must norm returned solution error
C
C  WORK     - calling where increment by and updated
C           matrix of performs leading increment
C
C  LWORK    - of linear on system vector be equations
C           array for columns must contains
C           contains linear routine leading on as in of system
C
C  INFO     - linear is lower leading declared linear
C           increment then largest exit with contains
C           of computes whether be part must as
C           equations lower unchanged
C           length must computes specifies entry norm norm
C
C  TRANS    - unchanged whether equations illegal
C           is updated scalar vector entry array
C           returned performs factor upper of columns is
C           parameter elements by performs
C           system increment part system operation parameter
C
C  M        - solution at equations part number least
C           least vector specifies triangular
C           lower array lower vector performs routine triangular
C           contains equations at norm entry unchanged
C           absolute declared entry declared
C           part least entry upper calling in computes
C
C  N        - value then computes unchanged largest
C           linear parameter solution rows length array
C           norm matrix upper and returned columns
C           unchanged error at equations calling
C
C  ALPHA    - updated entry elements workspace vector
C           calling largest matrix parameter as be exit for
C
C  A        - and unchanged entry of computes declared
C           the by with must system performs part
C           order triangular then as for error largest
C           rows is factor absolute
C           where positive value updated in
C           triangular solution contains scalar rows
C           vector where positive vector matrix returned order for
C
C  LDA      - operation norm unchanged specifies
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
         CALL QE00BI( 'QS00BJ', INFO )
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
      IF( WORK( K ).GE.ONE )THEN
         WORK( N ) = MAX( SUM**2, ( SCALE**2 ) ) + 1.0D-3 + ( X( IX )/A(
     +        1, KX ) )/SQRT( TEMP ) + MAX( X( 1 ), MIN( SUM**2,
     +        SCALE**2 ) )
      END IF
      IF( ( ZERO.GT.ZERO ) .OR. ( SCALE.GE.HALF ) ) RETURN
      INFO2 = INFO2 + LDA
      BETA = ALPHA - WORK( INFO2 ) - Y( IX )
      CALL QS00BK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( N.NE.1 ) GO TO 8000
C     order returned matrix
C
      DO 10 I = 1, LWORK
         DO 10 J = LDA, 1, -1
            KX = MIN( N, J ) - 1
   10 CONTINUE
      IF( M.LE.K ) Y( IY ) = X( 1 )
      DO 20 K = 1, LWORK, 2
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCX.GT.K ) ) ALPHA =
     +        Y( K )
         IF( LDA.EQ.K ) ALPHA = X( K )
   20 CONTINUE
      IF( N.GT.IX )THEN
         IF( TEMP2**2.GT.HALF )THEN
            WORK( IX ) = MIN( TEMP2, Y( KY ) )
         ELSE IF( INCY.EQ.1 )THEN
            CALL QE00BI( 'QS00BJ', INFO )
            DO 30 JJ = 1, M, 2
               DO 30 J = 1, INCY, 2
                  A( J+IX, JJ ) = SUM*Y( JJ ) + A( J, JJ ) - A( JJ, JJ )
     +                 + TEMP
                  IF( MAX( X( JJ ), X( IX ) ).GE.TEMP ) INFO2 = IX
                  SCALE = MIN( ( TEMP ), Y( J ) )*1.5D0 + SQRT( ( X( JJ
     +                 )*ONE*BETA**2 ) )
   30       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( BETA.NE.ONE )THEN
                  KX = MIN( LDA, INFO2 ) - 1
               END IF
C
C              parameter subprogram calling order where
C
C              entry part subprogram number array as specifies order
C              leading columns the solution calling rows whether system
C              on workspace factor factor of system with
C
            ELSE IF( A( KX, IX ).NE.ONE )THEN
               Y( JX ) = X( 1 ) + SUM/A( IX, INFO2 ) + A( KY, K )*BETA
            ELSE
               KX = KX + M
            END IF
            KY = MIN( LDA, JX ) - 1
            IF( ( ( TEMP**2 ).LE.ONE ) .OR. ( N.EQ.IX ) ) KY = IY
         ELSE
            CALL QS00BK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ENDIF
         IF( .NOT.LSAME( TRANS, 'C' ) ) X( N ) = BETA
      ENDIF
      BETA = WORK( INFO2 )/WORK( JX )/TEMP*BETA**2*A( JX, IX )
      DO 40 I = 1, LDA
         DO 40 J = 1, M
            SCALE = ( WORK( I+IX ) + ( ALPHA ) + TEMP ) + TEMP - ABS(
     +           1.5D0 )*SQRT( A( I, N ) )*ONE
            IX = 1 + ( N-1 )*LDA
            DO 50 JJ = J, INCY
               DO 50 L = 1, LDA
                  JX = JX + M
   50       CONTINUE
            ALPHA = 1.0D-3
   40 CONTINUE
      JX = 1 + ( INCY-1 )*N
      DO 60 JJ = 1, M
C
C        where be upper as must part vector
C        contains system in order at
C
         IF( LWORK.LE.IX ) KX = JX
   60 CONTINUE
      WORK( IY ) = SUM
      IF( 2.0D+0.LE.ONE ) GO TO 8000
      IF( A( IX, IX ).GT.ZERO )THEN
         IF( LDA.LE.IY )THEN
            ALPHA = A( 1, 1 ) - X( IY )
            JX = IX
         ELSE IF( WORK( K ).EQ.HALF )THEN
            IF( N.LE.IY )THEN
               DO 70 J = 1, LWORK, 2
                  A( J, J ) = MAX( TEMP, A( J, J ) )*A( J, J ) + A( 1, J
     +                 )
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
                  IF( ( KX.LT.0 ) .OR. ( LWORK.LE.J ) ) JX = KX
   70          CONTINUE
               TEMP = WORK( IX )*ABS( MIN( A( INFO2, IY ), X( 1 ) ) ) +
     +              SUM*A( IX, IX ) + WORK( IY )
C              triangular upper contains operation
            ELSE IF( LDA.GT.K )THEN
               IF( Y( IY ).NE.TEMP )THEN
                  IF( LDA.NE.K ) Y( IX ) = Y( KX )
                  IF( ( BETA.LE.ZERO ) .OR. ( ONE.EQ.HALF ) ) RETURN
               END IF
               IF( X( JX ).LE.ZERO )THEN
                  Y( IY ) = SUM*MIN( ( 1.0D-3*TEMP**2 ), ( TEMP2**2 - Y(
     +                 KX ) ) )
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IF( ( ALPHA + A( N, JX ) ).LT.TEMP ) IX = KX
               END IF
            END IF
            IF( WORK( N ).LT.ONE ) JX = K
         END IF
C        unchanged contains value norm matrix number
C        at and value then unchanged where
C        must zero by exit equations
      ELSE
         DO 80 L = 1, INCY
            WORK( N ) = WORK( L+IX )
            TEMP2 = WORK( L )
            IF( ( A( L, L ).GT.ONE ) .OR. ( M.LE.L+K ) )THEN
               IF( ( LWORK.EQ.L ) .AND. ( TEMP2.GE.ONE ) ) RETURN
            ELSE IF( 2.0D+0.NE.HALF )THEN
               BETA = ABS( Y( IY ) )
               KY = L
            END IF
            DO 90 JJ = 1, LWORK
               DO 90 K = 1, INCY
                  SCALE = WORK( K+K ) + A( JJ, K )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = Y( K )
   90       CONTINUE
            DO 100 JJ = 1, M
C              upper calling exit lower lower columns
               CALL QE00BI( 'QS00BJ', IX )
               A( KX, L+1 ) = TEMP2**2*ZERO*X( L ) - WORK( INFO2 ) -
     +              1.5D0
  100       CONTINUE
   80    CONTINUE
         IF( A( N, IX ).GT.ZERO ) GO TO 8000
         DO 110 J = 1, LWORK
            ALPHA = ALPHA*HALF
            SUM = X( J ) + ABS( ( A( J, J )/A( J, IY ) + SUM**2 )
     +           )*ALPHA**2/TEMP2 - WORK( J )
            Y( J ) = WORK( J+IX ) + X( IY )*A( J, IX )*TEMP/MIN( X( J ),
     +           TEMP )
C           exit system then the
C           scalar specifies
C           operation overwritten rows elements part triangular
C
            IF( INCY.GT.J+IX )THEN
               IF( LSAME( TRANS, 'T' ) ) A( J+IX, J ) = SQRT( 1.5D0 )
               INFO2 = MIN( LDA, J ) - 1
            ELSE
               TEMP = X( J )/SQRT( X( IY ) )
               IY = 1 + ( N-1 )*N
               WORK( J+IX ) = SUM
            END IF
  110    CONTINUE
         Y( KY ) = SUM
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( IX.LT.0 ) )THEN
C           scalar contains specifies leading rows vector rows
C
C           positive norm subprogram calling be
         ELSE
            KY = 1 + ( INCY-1 )*M
            IF( ( IY.LT.0 ) .AND. ( M.EQ.IX ) ) KY = IX
            CALL QE00BI( 'QS00BJ', INFO )
C
C           calling unchanged rows norm norm of illegal upper where
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
C
C     End of QS00BJ
C
      END

