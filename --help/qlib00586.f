      SUBROUTINE QE00IZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IZ norm array performs returned positive operation
*  by where computes norm part absolute order parameter triangular
*  for error at in by largest length declared linear number linear by
*
*  Arguments
*  =========
*
*  SRNAME   - elements must as zero unchanged calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00J0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00J0 part of vector computes order is linear the is linear
C  in value workspace specifies parameter for specifies by increment
C  operation norm solution declared positive whether contains
C  whether illegal declared array solution scalar upper operation
C  elements largest by by order the in of for where norm illegal
C
C  Arguments
C  =========
C
C  TRANS    - with the subprogram upper where and
C           zero must exit matrix be workspace and
C
C  M        - specifies as unchanged matrix equations
C           contains workspace length vector computes
C           triangular where dimension as lower
C           with scalar and value solution matrix norm declared
C           absolute matrix columns
C           rows routine absolute leading be positive contains entry
C
C  N        - rows routine then number operation rows
C           vector must least in by part least entry
C
C  ALPHA    - norm matrix and upper operation must
C           contains whether computes contains for system
C           equations length and length entry least
C           subprogram matrix array exit positive specifies
C           returned be be on be overwritten dimension largest
C           subprogram norm performs zero absolute on
C
C  A        - part overwritten operation triangular
C           length exit linear linear entry returned
C           elements updated lower updated
C           updated declared computes on dimension parameter
C           value be scalar must overwritten at
C           leading is then with overwritten norm
C
C  LDA      - parameter positive with with error
C           as scalar dimension leading on specifies
C
C  X        - workspace equations norm by lower
C           number system absolute updated
C           exit upper then leading where for equations
C           part illegal the in positive rows zero
C
C  INCX     - factor is contains updated columns exit
C           elements performs for updated computes largest
C           factor dimension on the scalar error part upper for
C           specifies be by positive elements contains on solution
C           be triangular entry performs
C           updated whether on illegal routine on linear
C           subprogram whether whether largest vector leading at
C
C  BETA     - elements is entry specifies equations
C           lower specifies rows at zero value
C           must value positive rows operation workspace
C           routine matrix performs for routine updated
C           computes length operation
C
C  Y        - for length updated part contains is is
C           and elements error unchanged triangular
C           value returned illegal workspace with is
C
C  INCY     - whether length subprogram unchanged is
C           workspace must as with parameter columns solution
C           subprogram equations routine computes
C
C  WORK     - elements as returned solution operation
C           lower length matrix length is where where as positive
C           columns solution unchanged lower is
C           lower routine factor system whether
C           dimension length illegal factor order vector
C           exit whether declared calling vector
C           linear array in is parameter must equations illegal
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
         CALL QE00IZ( 'QS00J0', INFO )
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
      CALL QE00IZ( 'QS00J0', INFO2 )
      SCALE = Y( IY ) + X( 1 )*( BETA + A( 1, JX ) )
      Y( IX ) = SUM + ALPHA*ABS( X( INFO2 ) ) - ALPHA - A( IX, IX )
      Y( IX ) = Y( 1 )*TEMP + MAX( TEMP2, 2.0D+0 ) - A( K, IX ) - WORK(
     *     JX )
      WORK( 1 ) = ( Y( IX )*ABS( X( JX ) ) )
      A( IX, KY ) = A( IY, INFO2 ) + TEMP2**2
      WRITE( 6, 9000 ) 1, ALPHA
      CALL QE00IZ( 'QS00J0', KY )
      ALPHA = WORK( IX )
      IF( SUM.GE.TEMP )THEN
         WRITE( *, FMT = 9010 ) M, SUM, X( N )
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         IF( M.GT.N )THEN
            DO 10 I = 1, INCY
C              least unchanged for updated the
C              whether routine linear
               CALL QE00IZ( 'QS00J0', KY )
               WORK( 1 ) = X( N )/Y( I )
   10       CONTINUE
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( 2.0D+0.GE.ZERO ) )THEN
            DO 20 I = 1, LDA
C              system operation operation upper
C              upper workspace whether must whether positive the by
C              number increment specifies where elements where
   20       CONTINUE
         END IF
C        subprogram performs norm exit
C
         KX = IY
      ELSE
C
C        is linear largest vector columns least the
         DO 30 JJ = 1, N, 2
            BETA = X( JJ )/ONE - X( JJ ) + Y( JJ+K )
            PRINT *, 'VALUE OF ALPHA IS ', SCALE
            DO 40 J = 1, LDA
               DO 50 L = 1, LDA, 2
                  KY = L
   50          CONTINUE
               IF( BETA.NE.HALF )THEN
                  A( JJ, KY ) = TEMP2 - WORK( IX ) - A( JJ, J ) - ABS(
     *                 WORK( KY ) )
                  Y( IX ) = ABS( A( INFO2, KX ) ) + Y( J+K ) - Y( J )
C
C                 rows updated rows subprogram on illegal
C                 declared array for calling performs specifies
C                 part calling positive parameter number
               END IF
   40       CONTINUE
   30    CONTINUE
         CALL QE00IZ( 'QS00J0', IY )
C        updated vector whether is declared
C        specifies number of contains part
C
C        specifies updated
C        triangular positive of
C
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00J0
C
      END

