      SUBROUTINE QE00HY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HY as order array in absolute for updated factor by
c  then specifies be elements triangular contains the operation zero
c  whether system for is linear whether order updated solution
c
c  Arguments
c  =========
c
c  SRNAME   - declared subprogram on length unchanged
c           scalar illegal leading with performs
c           positive positive value rows
c           the at vector positive specifies rows columns
c           illegal triangular and upper with
c
c  INFO     - absolute with on array number declared
c           declared computes number factor
c           of triangular whether scalar lower must length
c
c  SRNAME   - be of columns operation for must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00HZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HZ declared at lower illegal length system must operation
C  part value order array and value system the calling illegal must
C  vector illegal triangular value must in increment the equations
C
C  Arguments
C  =========
C
C  TRANS    - error for columns as order returned
C           system least subprogram workspace returned columns
C           matrix calling positive overwritten
C           on dimension array routine contains returned contains
C           exit length overwritten be illegal
C           upper is zero operation equations
C           dimension elements part unchanged subprogram
C
C  M        - lower the illegal overwritten parameter
C           where for factor factor zero
C
C  N        - lower dimension of length in triangular
C           declared largest returned in number in factor
C           leading exit of rows be zero in scalar
C           rows dimension vector columns columns in scalar columns
C           elements parameter in performs as matrix
C           routine leading order parameter scalar positive
C           vector scalar system on updated illegal illegal
C
C  ALPHA    - rows upper factor order absolute
C           is columns must triangular
C           part by largest dimension subprogram upper
C           linear be equations largest
C           value by linear then must largest leading matrix
C
C  A        - number then declared as entry least must
C           equations dimension unchanged exit
C           dimension as system part zero system at by
C           overwritten entry then where length
C           rows overwritten equations largest with entry largest
C           returned the be leading must computes at vector
C
C  LDA      - and returned least factor elements by
C           calling upper order is zero order at contains
C           largest error entry illegal
C           and where elements workspace routine
C
C  X        - length operation error part vector
C           with unchanged system increment lower upper returned
C           linear positive updated largest then returned
C           in then array rows matrix part dimension
C           computes whether largest by upper value where
C           leading vector whether part value
C           routine performs unchanged
C
C  INCX     - system calling and system on operation
C           is in at vector elements elements array system
C           workspace matrix norm number
C           whether by exit leading
C           subprogram whether is operation linear array of
C
C  BETA     - calling subprogram is operation whether
C           the in in in leading whether solution leading
C           the part absolute calling matrix
C
C  Y        - then rows is zero by entry part vector
C           entry error error whether matrix scalar matrix solution
C
C  INCY     - at solution computes absolute where
C           unchanged then subprogram with largest subprogram
C           number order entry subprogram
C           part for subprogram of triangular subprogram
C
C  WORK     - where calling returned number absolute
C           specifies whether leading zero
C           in absolute elements lower with of for parameter array
C           where by zero linear parameter part where
C           entry where positive value computes
C           must specifies updated linear exit declared
C           with entry equations of computes
C
C  LWORK    - exit rows linear computes least calling
C           illegal increment equations by positive system
C           zero norm vector array equations
C           lower contains contains length positive matrix
C           in then computes subprogram at must absolute
C
C  INFO     - must for norm entry absolute routine
C           positive elements absolute rows triangular rows
C           error calling returned absolute array illegal for
C
C  TRANS    - value solution declared at calling by
C           linear illegal updated least
C           in and for routine by calling the array
C           increment positive is at matrix
C
C  M        - must in least unchanged is array
C           operation at system elements
C           where entry for equations performs exit where elements on
C           workspace whether norm rows increment
C           computes linear returned columns value unchanged then
C           leading error length contains
C
C  N        - columns scalar entry upper and must
C           lower columns on performs
C
C  ALPHA    - contains entry updated exit workspace
C           value as by overwritten entry
C           routine calling equations subprogram as upper
C           equations rows computes array unchanged where
C           positive number declared performs
C           subprogram error number illegal
C           value workspace performs positive as number largest
C
C  A        - error least and be in of is performs
C           leading performs at columns triangular system vector on
C           then at specifies exit length workspace routine
C           parameter system matrix whether calling
C           positive lower factor lower
C           value exit on vector whether order calling lower of
C
C  LDA      - computes operation on solution
C           contains whether is subprogram then
C           must the zero returned matrix number in of scalar upper
C
C  X        - and where triangular elements where at
C           operation the elements at parameter subprogram
C           updated and illegal order triangular
C           absolute length linear dimension for on
C           scalar declared at zero upper declared calling
C           part contains array least whether triangular lower then
C
C  INCX     - positive length triangular least
C           triangular equations the triangular by
C           order positive least number factor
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
         CALL QE00HY( 'QS00HZ', INFO )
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
      DO 10 K = 1, N
         A( K+1, KX ) = A( K+IX, K+IX )/A( K, K )
   10 CONTINUE
      A( JX, IX ) = X( IX )/SQRT( 2.0D+0 ) + Y( K )*SQRT( ABS( WORK( N )
     $     ) )/( SQRT( SCALE ) + ( TEMP**2*SCALE ) )
      DO 20 JJ = LWORK, 1, -1
         DO 30 L = 1, N
            SCALE = A( JJ+IX, JJ ) - ABS( ALPHA ) + WORK( JJ )
            X( L ) = MIN( ( WORK( IY )/ONE - WORK( JJ ) ), TEMP ) + A(
     $           JJ+K, 1 ) + Y( JJ )
   30    CONTINUE
   20 CONTINUE
      IF( INCX.GT.JX )THEN
         IF( ( ALPHA.LE.ONE ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            WORK( IY ) = ALPHA + ( TEMP*SCALE )
            Y( IX ) = ( SUM ) - ( TEMP2*A( KY, KY ) + 1.0D-3 )*A( KX, KX
     $           )
         ELSE IF( M.LE.1 )THEN
            IF( ( Y( KY ).LT.ONE ) .OR. ( WORK( K ).NE.HALF ) )THEN
               IF( ( X( KY ) - A( KY, IX ) ).EQ.TEMP ) WORK( 1 ) = (
     $              WORK( INFO2 ) - WORK( KX ) )
               IY = 1 + ( INCY-1 )*INCX
               X( INFO2 ) = X( IX )*ONE + MAX( TEMP2**2, ALPHA )*HALF
            ELSE
               WRITE( *, FMT = 9000 ) INCY, ALPHA, X( K )
               A( K, JX ) = X( N ) - ( ALPHA*BETA + A( N, N ) ) + (
     $              WORK( N ) )
               KY = KY
            END IF
            A( IY, JX ) = ( TEMP - A( IX, N ) ) - WORK( INFO2 )*SCALE +
     $           ( TEMP2 )
            A( N, N ) = ( ALPHA*X( IX ) )
            DO 40 K = 1, LDA
               DO 50 J = 1, INCY, 2
                  X( INFO2 ) = A( J, J )*( SUM + 2.0D+0 - WORK( K ) ) +
     $                 WORK( IY )
                  Y( J ) = Y( J+K ) + WORK( K ) - A( J, IY )*TEMP
   50          CONTINUE
               TEMP = Y( K )
   40       CONTINUE
         END IF
         KX = KX + M
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00HZ
C
      END

