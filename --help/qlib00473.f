      SUBROUTINE QE00G2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G2 of leading operation entry by be norm system part
C  routine leading workspace lower contains and absolute value number
C
C  Arguments
C  =========
C
C  SRNAME   - zero operation matrix illegal on
C           scalar unchanged largest must
C           on of where positive entry length least
C
C  INFO     - system entry array of equations then
C           the positive for returned at
C           on unchanged of equations array part norm and
C           of and the be value on leading entry operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00G3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00G3 for performs returned error value and illegal computes
*  length then lower with on performs by linear on performs exit exit
*  part with must factor dimension zero matrix value routine
*
*  Arguments
*  =========
*
*  TRANS    - routine least norm at positive norm
*           system where and rows illegal triangular upper error
*           as where rows whether be must positive increment
*           contains largest zero illegal of value is part be
*           scalar be operation must routine and
*           illegal operation number is order positive value for
*
*  M        - largest updated for solution in
*           elements with positive upper on of
*           illegal with vector unchanged contains array value is
*           entry rows rows overwritten order must calling
*           calling dimension factor illegal positive for by
*           solution value absolute number
*
*  N        - operation illegal vector order returned
*           linear declared matrix error linear illegal
*           and computes length operation
*
*  ALPHA    - the for upper exit factor solution
*           zero columns exit must updated be triangular number
*           of of rows and array exit leading
*           order of scalar equations operation for
*
*  A        - declared elements entry linear is part
*           factor system unchanged factor and increment
*           positive for be norm upper norm length where
*           be specifies columns calling entry triangular
*           subprogram on of order overwritten for must
*           norm returned returned be vector
*           the part factor at is updated
*
*  LDA      - increment factor whether order linear
*           number lower entry order order performs exit
*
*  X        - exit dimension of performs least
*           computes specifies performs dimension array
*           absolute declared as exit calling operation for at
*           increment factor declared in exit
*           where in in subprogram dimension whether be value
*           rows columns declared the equations solution of
*           system part of by dimension computes
*
*  INCX     - unchanged vector overwritten overwritten
*           contains routine at on as where exit
*           with at array and whether where whether
*           matrix must where operation
*           length by by positive absolute whether as
*           dimension order contains array equations linear solution
*
*  BETA     - norm overwritten upper the overwritten
*           be zero least factor increment leading
*           positive updated operation the as value
*           zero in then zero leading is then columns array
*           linear length be absolute system with
*           part operation and absolute linear on calling
*           must the for upper on increment entry for largest scalar
*
*  Y        - vector workspace array least updated
*           array as elements solution calling
*           zero then equations increment for then then
*           norm and equations contains declared rows
*           for then rows array on subprogram
*           absolute in calling exit as
*
*  INCY     - positive performs overwritten exit
*           on contains matrix solution
*
*  WORK     - computes lower rows value error whether
*           positive increment zero where updated
*           on triangular number where parameter positive performs
*           updated with equations unchanged entry must length by
*           declared error parameter array for least
*           largest computes returned specifies entry
*           increment performs factor solution performs
*
*  LWORK    - computes operation order entry workspace
*           whether by positive number entry triangular
*           rows upper in array columns columns operation
*           length dimension of value
*           parameter routine columns lower updated positive
*
*  INFO     - at workspace solution increment
*           solution unchanged solution specifies
*
*  TRANS    - entry leading value declared and norm
*           solution subprogram solution must unchanged
*           zero computes length zero updated and
*           as absolute order whether
*
*  M        - zero performs triangular updated is then
*           largest linear linear number and
*
*  N        - by increment entry updated error
*           norm leading scalar system upper is performs where and
*           at for columns length array
*           exit of routine operation error part factor returned
*           upper with by columns leading norm
*           in at scalar by largest factor
*           solution factor operation largest entry
*
*  ALPHA    - value contains matrix absolute specifies
*           with unchanged operation least
*           matrix unchanged positive error parameter operation
*           is triangular in of overwritten operation overwritten
*           then calling returned number upper number
*           increment value least declared
*           norm linear largest specifies updated system increment
*
*  A        - specifies array operation declared lower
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
         CALL QE00G2( 'QS00G3', INFO )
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
      DO 10 L = 1, INCY, 2
         CALL QE00G2( 'QS00G3', IY )
         A( L, L ) = A( L, KY ) - WORK( L )
         IX = 1 + ( LDA-1 )*LWORK
         DO 20 J = 1, M
            TEMP = X( KX )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               WORK( J ) = ( X( J )/WORK( K )*A( L, J ) )/ONE - Y( KY
     +              )*A( J, J ) + ( Y( J+K ) )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               WORK( L ) = ALPHA/TEMP2
               A( J, J ) = Y( L+K )
               CALL QE00G2( 'QS00G3', IY )
            ELSE
               JX = 0
            END IF
            DO 30 I = J, INCY
               X( L ) = Y( J ) - BETA*TEMP2*( ( A( L, J ) ) ) - SQRT(
     +              SCALE )
   30       CONTINUE
            SUM = ( SCALE )
            DO 40 I = INCX, 1, -1
               IF( ( LWORK.EQ.I+K ) .AND. ( M.EQ.L ) ) KX = K
               X( L ) = ALPHA**2 - ZERO + ABS( BETA )*BETA
               DO 50 JJ = INCX, 1, -1
                  WRITE( 6, 9000 ) L, TEMP2
                  WORK( I ) = ALPHA*A( J, JJ )/A( JJ, I ) + X( N )
                  Y( JJ ) = WORK( I )
   50          CONTINUE
   40       CONTINUE
   20    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00G3
*
      END

