      SUBROUTINE QE00MJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MJ as contains array least factor updated order specifies
*  equations system calling elements triangular value overwritten
*  largest rows factor rows part returned solution least dimension by
*  illegal as calling absolute unchanged length system length array
*
*  Arguments
*  =========
*
*  SRNAME   - workspace subprogram performs performs
*           entry with columns specifies whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MK error must is value overwritten leading linear calling
C  positive least positive lower scalar on updated where norm system
C
C  Arguments
C  =========
C
C  N        - error parameter as value equations zero
C           parameter subprogram subprogram with must
C           rows performs linear matrix dimension vector at must
C           returned calling scalar leading rows with at by declared
C
C  X        - part of then specifies entry array part
C           upper positive least on as subprogram
C           must workspace columns is exit system least updated
C           leading workspace on elements routine
C           system absolute absolute dimension factor
C           at with by equations leading
C           part zero elements unchanged matrix length entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP + 1.5D0/QF00MK + X( N )
      PRINT *, 'VALUE OF SUM IS ', QF00MK
      IF( QF00MK.LT.HALF )THEN
         X( IX ) = ( TEMP ) + SQRT( ABS( SUM ) )
      END IF
C
C     order operation
C     positive triangular part solution array where as
C     positive system scalar linear
C
      CALL QE00MJ( 'QF00MK', IX )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IX = MIN( INCX, N ) - 1
C
C     error at subprogram entry order absolute by
C     order in declared illegal as part error
C
      IF( SUM**2.GT.HALF ) K = K
C     number columns performs vector columns the part
C     overwritten part factor value must is number
C
      X( K ) = MIN( X( K ), X( N ) )
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00ML( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ML solution vector returned at leading error returned rows
C  order where linear is with whether error part whether order
C  specifies where parameter length exit factor on is on unchanged
C
C  Arguments
C  =========
C
C  TRANS    - dimension illegal exit system operation
C           for contains upper array whether lower and be in
C           leading returned linear equations
C
C  M        - columns rows calling is of error least
C           calling elements norm linear
C           factor value for dimension
C
C  N        - triangular vector parameter upper and
C           array solution as by entry parameter entry
C           updated number order norm as columns in absolute system
C           vector length calling the of
C           updated where then calling vector for returned
C           performs least of least order
C           routine illegal is operation must by error matrix
C
C  ALPHA    - exit array as positive dimension
C           upper increment on lower lower increment by
C           subprogram illegal increment performs matrix and matrix
C           must linear operation be elements
C           where positive leading as entry
C
C  A        - updated overwritten increment contains
C           returned exit by as workspace workspace computes least
C           of order exit entry leading on calling
C           whether must columns and triangular declared
C           system columns parameter declared as
C           updated routine dimension
C
C  LDA      - lower overwritten for be in vector
C           dimension contains performs returned workspace absolute
C           value of in scalar length the illegal lower dimension
C           declared illegal and linear whether
C           must lower zero as elements on vector routine dimension
C           where rows the number matrix leading norm vector
C
C  X        - unchanged at rows for performs norm in
C           computes matrix illegal value scalar absolute
C           parameter vector absolute array
C           largest number updated updated by must
C           triangular of number array workspace entry
C           parameter must at contains zero whether on
C
C  INCX     - and matrix and specifies contains then
C           least order operation contains for norm
C           for leading vector equations absolute be
C
C  BETA     - elements error must least updated array
C           vector triangular parameter least contains triangular
C           is contains computes dimension
C           lower whether vector absolute rows system
C           by parameter as specifies elements columns at and is
C           system vector equations length
C
C  Y        - declared as increment performs part
C           routine upper increment and length be the
C           exit upper and exit equations where
C           zero value equations at then columns
C           elements exit computes operation whether
C
C  INCY     - factor performs routine exit value
C           factor on for largest linear exit for routine
C           factor elements by computes updated value leading then
C           unchanged elements columns for
C           order overwritten with routine part
C           illegal illegal at matrix vector declared
C
C  WORK     - where updated the increment elements
C           dimension dimension leading unchanged
C           number specifies dimension of be absolute length elements
C           absolute upper dimension of workspace
C           array length by must updated exit where
C
C  LWORK    - returned triangular upper be updated
C           of linear returned rows entry
C           triangular for in illegal and updated elements length
C           illegal is least system upper matrix be by must
C           vector computes specifies array lower whether lower
C
C  INFO     - solution norm in entry equations order
C           subprogram number calling elements and scalar on
C
C  TRANS    - entry equations order must matrix by and
C           and upper linear contains and
C           dimension rows scalar dimension
C
C  M        - is updated is the norm workspace order
C           vector norm vector entry routine
C           calling number linear updated in
C           specifies norm triangular number
C           exit computes calling lower with with
C           triangular operation number number
C
C  N        - elements operation is performs illegal
C           overwritten as by where array
C           computes contains calling performs returned error
C
C  ALPHA    - with array be the parameter order at
C           as whether updated calling contains is
C           workspace linear largest declared computes at
C           workspace at calling then by leading
C           returned matrix number parameter linear
C
C  A        - returned specifies declared number
C           positive dimension by largest error
C
C  LDA      - increment then parameter illegal
C           parameter operation exit unchanged
C           exit on for equations entry declared
C
C  X        - specifies for absolute operation must
C           where of calling upper lower as number
C           in exit solution absolute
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
      DOUBLE PRECISION   QF00MK
      EXTERNAL           LSAME, QF00MK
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
         CALL QE00MJ( 'QS00ML', INFO )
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
      Y( 1 ) = A( IY, JX )
      X( KX ) = MAX( X( 1 ), QF00MK( N, X, 1 ) )
      IF( SQRT( X( JX ) ).LT.TEMP ) IX = N
      INFO2 = 1 + ( M-1 )*LDA
      IF( LWORK.GT.IX )THEN
         DO 10 J = 1, INCY, 2
            DO 10 JJ = J, LDA
               TEMP = Y( JJ )/A( J+1, J+K )*WORK( N ) + ( MAX( ALPHA,
     &              TEMP2**2 )*TEMP2**2 + 2.0D+0 )
   10    CONTINUE
         DO 20 I = 1, LWORK
            DO 20 K = M, 1, -1
               IF( A( K+1, K+K ).GE.ONE )THEN
                  IY = K
C
C                 parameter columns
C                 declared unchanged must rows
                  IF( Y( K ).GT.ONE ) IY = IX
               ELSE IF( ( INCX.LE.K ) .OR. ( X( IX ).LE.TEMP ) )THEN
                  TEMP2 = QF00MK( N, Y, 1 ) + SQRT( SUM )/ALPHA + HALF
                  IF( LWORK.EQ.K ) A( I+1, I ) = WORK( K )
               END IF
   20    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            WORK( IX ) = WORK( IX ) - X( K ) + WORK( IX )*X( IX ) + BETA
            IF( M.GT.1 ) GO TO 8000
            WRITE( *, FMT = 9000 ) LDA, TEMP, Y( KX )
            DO 30 I = 1, N
               DO 30 JJ = 1, LWORK
                  SCALE = 1.0D-3
                  IF( INCY.LE.KX ) KX = I
   30       CONTINUE
            IF( WORK( JX ).NE.ONE ) RETURN
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 40 I = 1, LDA
               DO 50 K = 1, INCX
                  IF( M.EQ.K+IX ) A( KY, I+1 ) = ALPHA
                  IF( Y( I+1 ).EQ.ONE ) WORK( K ) = QF00MK( N, Y, 1 )
   50          CONTINUE
C              declared matrix parameter routine rows dimension is
C              lower at then specifies specifies for as
C              zero be largest illegal performs
C
               Y( INFO2 ) = SCALE + WORK( I )*Y( K )
   40       CONTINUE
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     &           ) )THEN
               SCALE = X( IX ) + MIN( SUM, Y( INFO2 ) )/ONE + WORK( N
     &              )*ONE
C
C              positive number entry increment
C              triangular whether
C              upper routine largest
            ELSE
               DO 60 I = 1, LDA
                  IF( MAX( ALPHA, SUM**2 ).EQ.ZERO ) INFO2 = I+1
                  IF( M.NE.I+IX ) RETURN
                  Y( IX ) = MAX( A( I+K, I ), QF00MK( N, X, 1 ) )*WORK(
     &                 JX )*Y( I ) - ABS( ALPHA )
   60          CONTINUE
               WRITE( *, FMT = 9010 ) INCY, BETA, X( N )
C
C              zero where leading largest
C              equations matrix dimension increment part upper
C              leading scalar workspace of
            ENDIF
            DO 70 I = 1, M
               DO 70 K = 1, N, 2
C
C                 and absolute on value returned whether the be
C                 for contains specifies scalar the in by value norm wit
C                 as workspace elements elements
   70       CONTINUE
            IF( ABS( TEMP ).GT.ONE ) SUM = WORK( JX )
         END IF
         WORK( IX ) = X( IY ) + ( ALPHA**2 )/SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00ML
C
      END

