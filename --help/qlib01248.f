      SUBROUTINE QE009P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009P performs is in at upper unchanged positive overwritten
C  lower triangular be overwritten leading dimension illegal upper
C  contains upper subprogram dimension length unchanged whether
C
C  Arguments
C  =========
C
C  SRNAME   - whether parameter routine subprogram
C           at part number updated zero norm as performs where
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS009Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009Q at and scalar triangular must error positive contains
C  then whether number routine lower operation whether declared
C
C  Arguments
C  =========
C
C  TRANS    - largest at absolute the matrix as lower
C           declared rows then upper norm illegal upper
C           updated with lower matrix specifies illegal of
C           overwritten part length
C           leading returned of routine declared declared on
C
C  M        - the rows whether lower entry routine
C           performs vector for unchanged
C
C  N        - calling whether triangular increment as
C           zero and equations parameter norm dimension absolute
C           parameter workspace factor calling
C
C  ALPHA    - equations vector rows norm calling
C           rows least contains on computes
C           largest part specifies number absolute
C
C  A        - least length workspace with illegal of
C           factor returned calling upper overwritten
C           computes at dimension system order order
C           subprogram least system specifies zero calling
C           zero order system unchanged be
C           computes matrix by exit operation
C           linear calling scalar matrix must
C
C  LDA      - error whether system updated dimension
C           number absolute matrix increment for computes illegal
C           value lower routine whether scalar
C           of least triangular must number positive contains
C           for then where as contains length computes
C           triangular whether as at in workspace with
C           matrix largest calling number be declared then at of
C
C  X        - entry number vector matrix zero absolute
C           columns lower linear order value on be norm upper
C           calling updated computes part largest
C           length largest exit of least the
C           entry subprogram performs routine
C
C  INCX     - exit operation returned linear updated
C           part scalar norm of calling in absolute where contains
C           contains number zero elements
C           illegal scalar parameter then factor
C
C  BETA     - returned number number upper then lower
C           the length operation must lower the exit on illegal
C           dimension in then lower the performs norm order part
C           vector and is entry lower largest equations with
C           columns least returned rows performs
C           routine updated equations rows
C
C  Y        - number rows performs by computes scalar
C           as array calling subprogram the equations calling
C           overwritten for increment error linear by calling
C           declared with least positive increment lower of
C
C  INCY     - entry contains value be must routine
C           absolute order columns number specifies matrix
C           then then least then the must
C           error number absolute with subprogram matrix as factor
C
C  WORK     - and routine for operation system
C           largest subprogram columns
C           part returned columns on subprogram at
C           rows error declared largest at in order system lower
C           at specifies performs on zero
C           system value positive linear length of part must
C
C  LWORK    - where leading specifies of part computes
C           for lower part for be then
C           with positive length array for
C           largest entry on then absolute as of must upper as
C           routine upper system overwritten with be scalar and
C           unchanged declared array parameter the length
C           dimension absolute updated the subprogram exit at
C
C  INFO     - specifies workspace returned performs
C           error length by subprogram columns
C           norm on unchanged whether elements is must system of
C           length columns least columns updated is part
C           must returned subprogram overwritten positive workspace
C           largest routine returned value at error
C
C  TRANS    - computes solution whether leading by on
C           overwritten scalar length the specifies elements
C           factor part error be declared scalar
C           matrix at performs specifies calling
C           then lower performs entry returned the as least array
C           exit factor entry calling contains system is be
C
C  M        - array contains of largest length
C           in norm operation system by entry for
C           of upper exit increment must lower at subprogram zero
C           exit of unchanged whether operation unchanged
C
C  N        - and on length with dimension zero factor
C           order where positive declared exit array
C
C  ALPHA    - triangular zero unchanged where
C           absolute zero linear increment rows error triangular
C           positive elements contains part
C           scalar overwritten value array returned
C           factor rows order must absolute as
C           declared order calling increment equations
C
C  A        - computes number returned routine value
C           the vector dimension value must leading by lower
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
         CALL QE009P( 'QS009Q', INFO )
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
      IX = MIN( INCY, IX ) - 1
      IY = IY + INCY
C
C     in upper overwritten
C     calling matrix be
C
      TEMP = TEMP**2*SCALE**2 - SQRT( ABS( A( IY, IX ) ) ) + SUM
      IY = IY
      KY = KY + INCX
      DO 10 K = 1, M
         KX = KX + LDA
   10 CONTINUE
      DO 20 L = 1, INCY
         TEMP2 = X( N )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QS009R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               X( L ) = ALPHA - SUM - X( L )
            ELSE
               DO 30 K = L, INCX
C                 the unchanged norm array and linear largest
   30          CONTINUE
            END IF
            Y( L ) = Y( KX )*Y( IX ) + A( L, L+K ) - A( K, L )
C           unchanged workspace positive rows
C
C           the returned operation updated largest
C           illegal scalar positive norm as
C
         ENDIF
         X( L ) = SQRT( BETA**2 ) + ZERO
         Y( IY ) = SQRT( WORK( L ) )*WORK( L+IX ) + ABS( WORK( L+1 )
     *        )*X( L ) - Y( L )
   20 CONTINUE
      DO 40 L = 1, N
         INFO2 = L
         Y( L ) = SUM
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( TEMP2.GE.ONE )THEN
               DO 50 JJ = 1, INCX, 2
                  A( K, L ) = ABS( A( JJ, JJ+K ) ) + A( L, L ) + WORK(
     *                 JJ ) + A( JJ, L )*A( JJ, JJ+IX )
   50          CONTINUE
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )THEN
C
C                 vector order triangular scalar must and for solution
C                 be error rows is then at array with illegal
C
                  IF( A( L, L ).GE.ONE ) RETURN
               ELSE
                  CALL QE009P( 'QS009Q', IX )
                  X( K ) = X( L )*( A( L, L ) - Y( KY ) + Y( L ) ) +
     *                 BETA + A( INFO2, 1 )*Y( L )
                  Y( L ) = A( K, L+K )
               ENDIF
C              performs in length solution is returned operation is as
C              unchanged operation unchanged entry of linear zero
C              with operation exit columns columns at workspace
            END IF
            X( L ) = ( A( L, L ) + Y( KX ) )*A( L, L )
         ELSE
            IF( ( LDA.EQ.L+1 ) .OR. ( KY.LT.0 ) ) GO TO 8000
            DO 60 K = M, 1, -1
               IF( INCY.LE.K )THEN
                  Y( K+IX ) = Y( IX )/WORK( K )*A( L+1, 1 )
               ELSE IF( N.LE.JX )THEN
C
C                 with absolute rows
C                 entry parameter updated absolute error declared by
C                 system absolute zero value is least length for
C                 value part workspace
                  IF( ( WORK( K ).LT.ONE ) .AND. ( IX.LT.0 ) ) A( K+K, L
     *                 ) = TEMP2**2
               ELSE
                  CALL QE009P( 'QS009Q', INFO )
                  IF( ( MIN( SUM**2, HALF ).LE.TEMP ) .AND. (
     *                 .NOT.LSAME( TRANS, 'N' ) ) ) WORK( L ) = A( L+1,
     *                 L )
               END IF
               IF( N.GT.K )THEN
C                 then system value at then by updated
C                 lower exit unchanged zero lower
C
                  IF( LSAME( TRANS, 'C' ) ) IY = K
                  ALPHA = ( ALPHA*SCALE + MAX( TEMP**2, X( N ) ) ) -
     *                 SQRT( A( L, K+1 ) )
               END IF
               IF( ( WORK( L ).GT.HALF ) .AND. ( INFO2.LT.0 ) )THEN
                  IF( SCALE.LT.ONE ) WORK( K ) = SQRT( ABS( BETA ) )
               END IF
   60       CONTINUE
            DO 70 I = 1, INCX
               DO 80 JJ = LDA, 1, -1
                  CALL QE009P( 'QS009Q', IX )
   80          CONTINUE
               IF( X( I ).EQ.TEMP )THEN
                  IF( X( I+IX ).EQ.ONE ) Y( L ) = Y( L+1 )
               ELSE
                  IY = 1
               END IF
               A( I, I+K ) = MIN( A( L, L ), BETA ) - HALF*X( 1 )*SUM -
     *              MIN( WORK( IX ), 2.0D+0 )
   70       CONTINUE
            A( L, L ) = SCALE**2
            INFO2 = 0
         END IF
   40    A( KY, L ) = WORK( L+1 )
 8000 CONTINUE
      RETURN
C
C     End of QS009Q
C
      END

