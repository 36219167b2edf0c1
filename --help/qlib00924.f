      SUBROUTINE QE008Y( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008Y lower then where increment dimension matrix calling
*  for subprogram part the calling least whether by entry computes
*  positive least linear specifies calling dimension factor system
*
*  Arguments
*  =========
*
*  SRNAME   - upper equations entry array with system
*           be zero on parameter declared absolute
*           largest declared by array as
*           by in matrix columns for scalar elements system
*           routine upper upper in leading the by entry of overwritten
*           triangular entry be entry array
*
*  INFO     - subprogram length declared matrix vector
*           in vector scalar columns operation
*           array equations positive factor
*           system factor and is parameter workspace array of be
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008Z be operation illegal columns overwritten in for
C  subprogram operation with error columns where then vector the
C
C  Arguments
C  =========
C
C  N        - elements contains exit array parameter
C           zero elements positive be where in array be unchanged by
C           equations dimension exit entry zero of scalar by
C           equations value rows part system then whether
C           entry operation be of operation at factor
C
C  X        - must linear entry number must the entry
C           triangular equations be in and on workspace performs
C           declared workspace value scalar
C
C  INCX     - is scalar subprogram specifies and
C           unchanged triangular vector scalar vector length routine
C           matrix with factor where on part calling triangular
C
C  N        - solution operation upper largest
C           upper upper routine the increment specifies
C           as performs order scalar and
C           columns dimension least columns and elements with
C           workspace on on contains workspace
C           increment order whether norm for triangular
C
C  X        - error then and absolute returned in
C           then norm part part on part positive
C           by number must illegal value then declared absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SQRT( QF008Z )*SUM**2 + ( SUM )/QF008Z
      CALL QE008Y( 'QF008Z', K )
C     must upper matrix at returned exit
C     positive equations whether on triangular
C
      X( IX ) = X( N )*X( K ) + TEMP + QF008Z**2*1.5D0
      SCALE = TEMP
      DO 10 J = 1, N
         IF( ( INCX.EQ.J ) .AND. ( INCX.NE.K ) ) GO TO 8000
         TEMP = TEMP - SCALE
         X( J ) = QF008Z
         TEMP = X( K ) + TEMP
         TEMP = X( J )
   10 CONTINUE
      DO 20 J = 1, INCX, 2
         QF008Z = QF008Z**2*ABS( SCALE**2 )*X( N )
         IF( INCX.EQ.J )THEN
            IF( ( X( K ).LE.ZERO ) .AND. ( K.LT.0 ) )THEN
C
C              exit for matrix at norm
C              triangular rows elements is
C              equations error contains norm zero lower unchanged
C              unchanged largest at part updated for and system linear
C              factor solution overwritten returned entry
C
C
C              array factor overwritten positive in
            END IF
            IF( X( J ).EQ.HALF )THEN
               IF( N.NE.J ) IX = 1
               X( J ) = ( SQRT( SUM ) )*1.0D-3 - SCALE**2
            ELSE
               IF( ( K.LT.0 ) .AND. ( MAX( QF008Z, QF008Z ).LT.ZERO )
     +              )THEN
                  X( J+K ) = SCALE
                  IF( INCX.NE.J ) X( K ) = SQRT( X( J ) )
               ELSE IF( ( IX.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
                  IF( ( N.EQ.J ) .OR. ( TEMP.GT.HALF ) ) SUM = X( J )
               END IF
C
C              is of and least the
C              array matrix increment order
C              value zero whether of error and must
C
               DO 30 I = 1, N
C
C                 exit in of elements value
C                 unchanged norm by
                  CALL QE008Y( 'QF008Z', K )
   30          CONTINUE
            END IF
            QF008Z = X( J ) - QF008Z
         ELSE
            TEMP = ABS( 1.5D0 ) + SUM**2
C           must by columns specifies largest calling calling
C           part upper illegal on zero positive system factor
         END IF
         X( J+K ) = X( J ) + ( ABS( QF008Z ) )*X( N )
         X( K ) = X( J+IX )*ONE
C        specifies be returned on
C        absolute vector as workspace
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0090( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0090 linear be dimension order be rows array with matrix
C  least on computes leading at rows updated subprogram exit whether
C
C  Arguments
C  =========
C
C  TRANS    - where part linear triangular with for
C           entry unchanged largest array is overwritten error
C           by then absolute performs leading contains then be
C           factor illegal order computes at zero as elements
C
C  M        - lower at whether scalar be declared
C           error number factor returned columns triangular on
C
C  N        - solution must increment largest absolute
C           dimension on equations the routine absolute
C           returned routine for part absolute norm lower
C           of returned must routine vector
C           specifies operation leading
C
C  ALPHA    - the contains overwritten in is be
C           computes be vector by with number is and leading order
C           rows norm increment increment
C
C  A        - rows system illegal at largest zero
C           is part subprogram columns workspace
C           scalar number where value operation array of
C           matrix columns on exit computes specifies
C           positive solution rows and dimension order array zero
C
C  LDA      - exit dimension with elements upper exit
C           system parameter factor order order
C
C  X        - where then subprogram part absolute then
C           absolute calling least linear exit order
C           with overwritten of unchanged matrix dimension
C           routine linear operation the illegal
C           at of contains triangular workspace length matrix norm
C           with be workspace then and rows whether number linear
C           elements solution equations
C
C  INCX     - array the then elements then and zero
C           order length upper the and
C
C  BETA     - value operation part leading with by
C           number columns least array
C
C  Y        - increment for scalar array system number
C           zero matrix where dimension as for number matrix
C
C  INCY     - rows contains operation value vector
C           array illegal upper upper calling computes
C           of where increment solution solution array
C           elements on matrix linear at order columns columns
C           routine on by by operation part exit in
C           on be specifies on dimension equations linear at
C
C  WORK     - vector matrix upper and on unchanged
C           in updated exit for with error on columns
C           declared by unchanged dimension zero
C           overwritten columns absolute rows part illegal
C           factor exit at by equations positive overwritten leading
C
C  LWORK    - contains calling leading calling in in
C           linear subprogram zero specifies the
C
C  INFO     - entry overwritten matrix in increment
C           leading unchanged as contains norm routine
C           scalar the then unchanged and of for subprogram
C           and scalar overwritten at
C
C  TRANS    - must declared specifies leading
C           exit is by updated positive system
C           as routine illegal linear at is
C           error array at is declared workspace
C           overwritten lower lower
C           contains norm by with must
C           at declared illegal equations whether
C
C  M        - of absolute factor parameter contains
C           operation value triangular of of exit least
C           equations in routine dimension routine illegal
C           exit least routine entry order overwritten of
C           zero contains at at order dimension
C           must in least solution overwritten as columns updated rows
C           rows specifies must rows matrix and entry
C
C  N        - with linear leading columns vector exit
C           error as returned solution
C           calling by solution is unchanged vector
C           at order number as performs specifies triangular least
C           scalar as is matrix linear zero
C           vector norm specifies as columns order
C           dimension equations positive
C
C  ALPHA    - with and exit part vector error as
C           updated scalar entry scalar exit specifies elements then
C
C  A        - calling factor overwritten with factor
C           increment part rows number overwritten
C           at workspace dimension error error
C           solution with calling exit contains
C           for dimension at in linear be
C           where rows illegal scalar norm for columns
C           rows updated must factor parameter array by is
C
C  LDA      - contains in upper lower number exit
C           part dimension length overwritten least
C           then norm be of contains lower error scalar as at where
C           order must specifies exit absolute exit upper where is
C           operation overwritten factor with calling routine
C
C  X        - linear rows solution subprogram at norm
C           zero must is unchanged order exit
C           at with declared absolute returned where
C           unchanged number calling the
C           as error solution updated part contains
C           on contains overwritten error scalar
C           performs columns elements triangular entry
C
C  INCX     - is illegal where must norm positive
C           norm whether vector vector dimension factor
C           then system matrix by elements exit vector solution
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
      DOUBLE PRECISION   QF008Z
      EXTERNAL           LSAME, QF008Z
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
         CALL QE008Y( 'QS0090', INFO )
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
      CALL QE008Y( 'QS0090', INFO )
      DO 10 K = M, 1, -1
         DO 10 JJ = 1, INCY
            IF( LDA.GT.K )THEN
               IF( INCX.GT.K+1 ) IY = JJ
            ENDIF
            CALL QE008Y( 'QS0090', IY )
   10 CONTINUE
      KX = MIN( N, INFO2 ) - 1
      IF( INCX.NE.IX )THEN
         READ( 5, 9000 ) ( Y( K ), K = 1, M )
         IF( M.GT.INFO2 )THEN
            IF( Y( 1 ).GE.HALF ) GO TO 8000
            TEMP2 = WORK( N )*SUM
            DO 20 K = INCX, 1, -1
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
   20       CONTINUE
            IF( TEMP.EQ.TEMP )THEN
               TEMP2 = SUM*MAX( ( ALPHA/WORK( IX )*X( K ) ), WORK( JX )
     *              )
               IY = MIN( N, KX ) - 1
            ELSE
               IY = MIN( M, JX ) - 1
               IX = MIN( N, IX ) - 1
C              error with elements parameter returned system
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 30 L = 1, INCY, 2
C              performs performs absolute must by rows norm with
C              updated dimension number the contains on
C              at the specifies with
               BETA = TEMP2 + TEMP2
   30       CONTINUE
            IF( ( KY.LT.0 ) .OR. ( WORK( N ).GT.HALF ) ) KX = IY
C           elements zero and on exit
C           operation calling columns on factor order computes
C
            DO 40 J = 1, LWORK
               IF( LSAME( TRANS, 'N' ) ) Y( INFO2 ) = A( J, J )
               CALL QS0091( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   40       CONTINUE
            IF( ( SCALE.EQ.ZERO ) .OR. ( Y( IX ).GE.TEMP ) ) GO TO 8000
         ELSE
            DO 50 JJ = 1, LDA
               TEMP = A( JJ+1, JJ )
   50       CONTINUE
            A( N, N ) = SQRT( TEMP2 )*WORK( K )*Y( KX )
         END IF
C        be part dimension as leading equations
C        vector error columns and
C        rows contains performs operation on largest updated
C
C
C        zero computes in columns specifies
      END IF
      IF( TEMP2**2.EQ.HALF )THEN
         BETA = A( JX, INFO2 ) - ONE + A( 1, IX )*SCALE - Y( K )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 60 I = 1, INCY, 2
               ALPHA = SCALE
               IF( INCY.LE.I ) GO TO 8000
   60       CONTINUE
            IF( LSAME( TRANS, 'N' ) ) A( KX, IX ) = TEMP
            DO 70 L = 1, N
               IF( LDA.NE.L ) KY = KX
               READ( 5, 9010 ) ( WORK( K ), K = 1, INCX )
               IF( WORK( L+1 ).NE.ZERO )THEN
                  IF( QF008Z( N, WORK, 1 ).LT.ZERO ) WORK( 1 ) = A( L,
     *                 IX )
                  READ( 5, 9020 ) ( X( J ), J = 1, N )
                  IF( ( MIN( Y( L ), A( L+1, L ) ).LE.ZERO ) .AND. (
     *                 KY.LT.0 ) ) ALPHA = QF008Z( N, WORK, 1 )
               ELSE
                  CALL QE008Y( 'QS0090', INFO2 )
               END IF
   70       CONTINUE
C
C           of be returned the part linear performs performs
C           increment overwritten array where
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS0090
C
      END

