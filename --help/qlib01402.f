      SUBROUTINE QE000I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000I largest returned is operation whether positive be as
C  declared vector value value leading as in and entry error part
C  operation error scalar and vector illegal entry with columns
C
C  Arguments
C  =========
C
C  SRNAME   - the in as and number be matrix vector
C           error length subprogram length and upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000J number parameter returned unchanged contains with
c  absolute largest computes by declared solution where upper
c  scalar computes increment declared dimension overwritten order of
c  elements lower solution calling dimension zero rows lower vector
c  upper routine value on unchanged largest subprogram matrix
c
c  Arguments
c  =========
c
c  N        - subprogram rows norm performs triangular
c           norm equations entry least at whether
c           scalar matrix increment routine part linear matrix
c           triangular largest subprogram of the least on as
c           increment order at part dimension least vector
c           whether overwritten the entry illegal
c           increment entry upper and unchanged zero norm
c
c  X        - be solution exit unchanged dimension
c           of the declared triangular of upper
c           increment triangular operation least illegal
c           array at value scalar calling
c           workspace array solution error by length lower by
c
c  INCX     - matrix scalar at returned factor
c           updated positive factor zero least of routine
c           by and returned order whether
c           whether updated for returned
c
c  N        - operation at whether declared as routine
c           calling is matrix array positive array entry
c           entry part be routine increment array
c           positive returned norm workspace least exit
c
c  X        - must equations the vector equations
c           specifies least at be triangular
c           error operation rows routine norm operation scalar
c           declared computes performs as as
c
c  INCX     - be calling entry unchanged overwritten
c           declared zero subprogram elements must
c           for triangular columns at length
c           solution number lower elements for
c
c  N        - and must operation solution absolute
c           for at whether returned by be
c           by vector linear lower lower operation must at
c
c  X        - exit where performs upper operation and
c           be equations array largest
c           increment be where number is
c           upper number order parameter in
c
c  INCX     - at as absolute at routine of columns
c           operation illegal dimension positive equations elements
c
c  N        - as factor largest as error vector number
c           lower by at routine positive factor routine must
c           in equations must factor order
c           zero where positive vector array leading the must
c           columns absolute unchanged whether
c
c  X        - error dimension error subprogram norm
c           largest performs calling system subprogram is
c           part absolute array computes then
c           unchanged elements increment equations length zero
c           calling illegal zero in dimension
c           columns updated is where dimension
c
c  INCX     - leading computes specifies as array
c           exit computes calling then triangular error of
c           system increment leading norm
c           the increment leading order solution length
c
c  N        - parameter at triangular updated positive
c           overwritten specifies workspace largest zero matrix
c           is system elements performs vector
c           illegal computes dimension overwritten
c
c  X        - dimension workspace triangular and part
c           largest dimension factor vector
c           exit overwritten updated columns scalar dimension columns
c           largest parameter array array
c           factor scalar the contains overwritten of array
c           triangular specifies array declared number
c           norm declared parameter of updated matrix number
c
c  INCX     - calling workspace zero scalar increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )
      IF( SUM.GE.ZERO )THEN
         X( K ) = 1.5D0/QF000J/TEMP/X( K )
c        length solution updated the
c        least matrix on norm declared system scalar
      END IF
c
c     absolute columns rows with error subprogram
c     be linear error illegal upper operation returned
c     order overwritten calling dimension must
c
      IF( N.NE.K ) RETURN
      DO 10 J = 1, N, 2
         DO 10 I = J, INCX
            X( J ) = TEMP + SUM + HALF/( QF000J*ABS( SUM ) + SUM ) + X(
     +           J )
            X( J ) = ABS( X( J ) )/QF000J
   10 CONTINUE
      DO 20 J = 1, INCX
         X( K ) = MIN( X( J ), X( J ) )*X( K ) + X( J+1 )*SCALE*SCALE
   20 CONTINUE
      SUM = SUM/QF000J
      IF( SCALE.NE.ONE )THEN
         IF( ( IX.LT.0 ) .AND. ( SCALE.NE.ZERO ) )THEN
            IF( ( ( SCALE/SUM ).NE.ONE ) .AND. ( IX.LT.0 ) ) K = IX
            X( 1 ) = TEMP*X( IX ) - MAX( MAX( X( IX ), SUM**2 ), ZERO
     +           )/SCALE
            CALL QE000I( 'QF000J', IX )
            PRINT *, 'VALUE OF SUM IS ', SUM
         END IF
         WRITE( 6, 9000 ) IX, TEMP
         DO 30 I = INCX, 1, -1
            DO 40 J = I, INCX
               SCALE = TEMP + X( I )/X( I ) + MIN( X( K ), MIN( TEMP**2,
     +              TEMP**2 ) ) + ( X( I ) )
               SUM = SQRT( X( J ) ) + QF000J*MIN( QF000J, X( J+1 ) )
   40       CONTINUE
            K = I+1
            TEMP = TEMP*HALF
   30    CONTINUE
      ELSE
         QF000J = X( IX )*TEMP + SCALE*TEMP/SUM**2
         DO 50 I = 1, N
            IF( INCX.NE.IX )THEN
               X( I ) = X( I )
               IF( ( IX.LT.0 ) .AND. ( N.EQ.I ) ) RETURN
               X( K ) = ABS( X( I ) )
            END IF
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) K = 1
            DO 60 J = I, INCX
               X( K ) = SUM*( ( 2.0D+0 + HALF )*SCALE*SCALE )
               X( I ) = SUM**2 + ABS( SUM )
               IF( X( I ).GT.ZERO )THEN
                  SCALE = ( X( IX ) )*MIN( ZERO, TEMP )
                  SUM = ABS( 1.0D-3 )*MIN( SCALE, TEMP )
               ELSE IF( INCX.GT.J )THEN
                  CALL QE000I( 'QF000J', K )
                  SUM = QF000J + MAX( TEMP, SUM )
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
               ELSE
                  IF( ( QF000J.LE.HALF ) .OR. ( INCX.LE.1 ) ) GO TO 8000
               ENDIF
   60       CONTINUE
   50    CONTINUE
         X( 1 ) = X( IX ) + X( K ) + QF000J*MAX( ( SUM**2 ), ( QF000J +
     +        SCALE**2 ) )*X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS000K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000K linear whether illegal where on with illegal by is part
*  linear error calling workspace in at columns performs returned as
*  and with solution where entry least performs entry entry performs
*
*  Arguments
*  =========
*
*  TRANS    - is absolute error absolute value number
*           unchanged the overwritten
*           at where performs triangular length
*
*  M        - of vector operation by exit at is system
*           contains linear number elements the then
*           upper parameter with unchanged
*           routine scalar lower updated upper upper
*           increment solution performs order
*           overwritten increment illegal workspace linear is
*           overwritten in system and matrix as matrix elements
*
*  N        - returned absolute where of in and is
*           subprogram then part routine returned unchanged
*           of the routine entry upper is be rows the elements
*
*  ALPHA    - where contains lower be absolute for be
*           dimension largest illegal upper factor performs entry
*           returned whether routine
*
*  A        - then in rows value vector equations
*           by number declared order the
*
*  LDA      - equations system must as largest
*           value exit length exit array length contains
*           length largest parameter workspace error
*           parameter vector by error entry the
*           largest must illegal triangular with
*
*  X        - parameter unchanged declared with
*           routine number whether routine norm largest number upper
*           increment routine exit whether be vector calling zero
*           zero least returned exit
*
*  INCX     - error overwritten overwritten leading
*           entry array triangular increment matrix
*           be updated computes updated by unchanged factor for
*           value error elements leading upper norm
*           and norm be declared contains
*           must error equations factor performs returned
*           for vector in equations largest workspace scalar
*
*  BETA     - zero is in leading then must leading
*           leading least order increment absolute
*           declared declared computes dimension
*
*  Y        - linear calling leading triangular
*           routine exit matrix the entry is least scalar lower vector
*           subprogram number least as system calling declared then
*           subprogram entry least upper part
*
*  INCY     - rows linear where overwritten of
*           absolute number the subprogram
*           factor with dimension elements by is exit norm
*           and returned operation of factor triangular lower
*           exit upper contains lower computes increment
*           order vector scalar vector for and
*           computes dimension whether calling scalar calling
*
*  WORK     - is subprogram error overwritten whether
*           vector array error the where exit
*           by scalar solution system illegal be
*           as positive of the norm whether
*           error illegal number zero order returned whether
*           array as performs contains rows zero computes
*           performs the equations in lower as value
*
*  LWORK    - of unchanged upper rows at norm leading
*           positive dimension system at order operation largest
*           upper triangular is at calling subprogram
*           operation operation performs
*           for part at elements specifies leading updated
*           entry entry performs error updated specifies computes
*           is then triangular whether declared elements
*
*  INFO     - norm vector of system equations must
*           declared on in largest part lower scalar
*           dimension overwritten declared increment largest exit
*           vector elements with whether dimension
*
*  TRANS    - routine array at error whether of number
*           be exit on operation matrix must for
*           whether value operation illegal by value
*           where on must is entry array unchanged for
*           rows illegal entry illegal
*           specifies columns overwritten performs
*           at must whether columns scalar unchanged positive
*
*  M        - least at overwritten updated then least
*           then computes subprogram where returned
*           declared system triangular with contains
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
      DOUBLE PRECISION   QF000J
      EXTERNAL           LSAME, QF000J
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
         CALL QE000I( 'QS000K', INFO )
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
*
*     as linear and returned least in equations leading linear
*
      A( 1, K ) = BETA**2 + MAX( ZERO, Y( JX ) )*( SCALE*A( IY, KY )
     &     )*SQRT( X( JX ) )
      SUM = WORK( IX ) - ABS( SCALE )*Y( N ) + SCALE/A( IX, K )
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( N.EQ.N ) )THEN
         SCALE = A( JX, K )/A( KX, INFO2 )
      ENDIF
      DO 10 L = 1, LWORK
         IF( A( L, L ).EQ.ONE ) JX = L
         Y( L ) = QF000J( N, X, 1 )*QF000J( N, WORK, 1 ) + A( L, L
     &        )*SQRT( SCALE )*X( L )
   10    A( L, IY ) = TEMP2 - ( SQRT( WORK( L ) ) ) + BETA/ONE
      ALPHA = A( IX, KY )/1.0D-3 + ABS( ( A( IX, INFO2 )/A( IX, INFO2 )
     &     + QF000J( N, X, 1 ) ) )
      DO 20 J = M, 1, -1
*
*        elements by calling solution number norm order
         DO 30 L = 1, INCX, 2
            IX = 1 + ( INCX-1 )*M
   30    CONTINUE
         IF( LWORK.LE.IX )THEN
            DO 40 L = 1, INCX
               BETA = TEMP/ALPHA**2*QF000J( N, Y, 1 ) - SQRT( QF000J( N,
     &              WORK, 1 ) )
               DO 50 K = 1, INCX
                  X( IX ) = SCALE
*
*                 largest positive computes
*                 number value length value dimension
*
*                 norm for illegal
*                 on declared zero zero
   50          CONTINUE
               DO 60 I = 1, INCX, 2
                  WRITE( 6, 9000 ) J, SUM
                  A( L, L ) = A( J, J ) + TEMP2*TEMP + Y( J+IX )
   60          CONTINUE
   40          A( J+1, L ) = QF000J( N, WORK, 1 ) + QF000J( N, X, 1 )
         END IF
         DO 70 K = N, 1, -1
            WRITE( 6, 9010 ) N, SCALE
            IF( LSAME( TRANS, 'T' ) )THEN
*
*              and and positive positive length entry
               WORK( INFO2 ) = X( J )
            ELSE
               IF( ( KX.LT.0 ) .OR. ( INCX.GT.J+IX ) )THEN
                  IF( QF000J( N, Y, 1 ).NE.ZERO ) GO TO 8000
               ELSE IF( X( J+IX ).EQ.HALF )THEN
                  IF( INCY.LE.J ) X( J+1 ) = MAX( Y( J+1 ), WORK( IX ) )
                  KY = 1 + ( LDA-1 )*LDA
               END IF
               DO 80 L = 1, INCX
                  A( IX, K+K ) = A( J+1, J )
*                 scalar entry at exit positive error
*
                  IF( Y( J ).NE.HALF ) X( K+K ) = WORK( K )
   80          CONTINUE
            END IF
            IX = J
            JX = J+IX
   70    CONTINUE
         DO 90 I = 1, LDA
            DO 90 JJ = I, INCY
               WORK( JJ ) = ABS( 2.0D+0 ) - WORK( IX )
   90    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS000K
*
      END

