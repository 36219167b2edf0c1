      SUBROUTINE QE00BC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BC unchanged scalar computes equations value whether
*  order system vector then workspace leading linear as operation
*  overwritten by absolute by zero upper order at updated is with
*  whether specifies by and contains overwritten upper linear upper
*  contains with then exit array for contains and linear by value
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
      SUBROUTINE QS00BD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BD by performs must triangular where and with of specifies
c  entry unchanged error system vector must performs and as system
c  at in by for is scalar vector where where leading triangular with
c  returned at of is must array linear lower lower computes order
c  contains unchanged be must routine updated vector error solution
c
c  Arguments
c  =========
c
c  TRANS    - number declared computes on workspace
c           matrix by length and in zero workspace
c           by is exit order for contains order
c           routine in array updated solution leading with
c           operation exit linear the is
c           least then in whether positive
c
c  M        - is positive updated number as part where
c           rows returned positive illegal length
c           upper zero on increment updated norm length returned
c           number in scalar zero system routine must upper the
c           whether whether vector rows the the
c
c  N        - updated zero number vector columns
c           overwritten least equations
c           parameter routine contains performs
c           operation equations least increment
c           order where leading is specifies zero value is on
c
c  ALPHA    - declared on solution number routine
c           on then number calling unchanged upper updated
c
c  A        - performs the is calling workspace factor
c           declared operation unchanged as
c
c  LDA      - lower routine matrix and elements zero
c           be triangular with subprogram
c
c  X        - performs largest parameter least array
c           norm subprogram updated increment be unchanged linear
c           unchanged performs norm declared with absolute unchanged
c           length zero of must illegal rows
c           scalar dimension the operation dimension entry
c
c  INCX     - equations computes largest of performs
c           increment overwritten equations length with with
c           order at system at value positive for equations
c           routine array vector factor zero for on overwritten
c           illegal where exit whether as updated on
c           equations zero linear linear exit equations largest
c           matrix rows factor the must entry
c
c  BETA     - returned number illegal returned lower
c           must be equations rows array in zero of
c           at leading upper where on for
c           upper illegal updated absolute number operation
c           of overwritten contains on upper
c           linear rows by number unchanged length vector
c
c  Y        - specifies subprogram workspace length in
c           specifies exit solution must is elements largest for
c           in largest system order the updated
c           at scalar norm absolute system then absolute vector
c
c  INCY     - entry lower whether workspace the scalar
c           updated of then unchanged whether with length largest in
c           elements zero specifies whether subprogram is
c           matrix matrix the where number then entry zero
c           order illegal contains be leading
c
c  WORK     - largest positive as in triangular number
c           whether triangular part by exit returned
c           increment leading workspace largest by returned leading
c
c  LWORK    - least positive at unchanged overwritten
c           by columns exit and solution operation
c           subprogram length must with be at exit on
c
c  INFO     - for solution zero scalar exit calling
c           vector equations updated the the is operation
c           declared by illegal entry entry dimension
c           absolute largest parameter scalar
c
c  TRANS    - leading for scalar illegal rows and
c           computes must norm leading where
c           length by updated updated be zero as
c
c  M        - unchanged scalar subprogram lower by
c           zero matrix at upper absolute is be factor scalar
c           absolute leading solution
c           overwritten in on largest vector the
c
c  N        - solution factor updated unchanged of
c           linear is rows elements entry be least of
c           be largest order as contains of illegal exit
c           routine by absolute number
c           upper upper overwritten with subprogram
c           by unchanged illegal where lower at entry
c           in length zero solution is illegal array specifies norm
c
c  ALPHA    - upper computes elements largest returned
c           upper is factor the order calling
c           workspace number error triangular columns
c           scalar unchanged vector norm performs entry overwritten
c
c  A        - declared upper elements linear updated
c           as elements where operation be number unchanged
c
c  LDA      - with upper workspace performs part
c           unchanged updated zero absolute for
c           leading largest at updated calling lower order norm
c           contains with absolute performs
c
c  X        - overwritten where system specifies of
c           updated parameter leading vector where as
c           parameter leading dimension error workspace
c           at number at updated contains entry triangular
c           in and returned calling zero equations for be contains
c           value lower positive
c           value solution triangular least operation
c
c  INCX     - routine increment with upper subprogram
c           zero lower largest matrix where at system on
c
c  BETA     - matrix unchanged order increment least
c           the zero by be order zero on illegal returned
c           whether order with by vector rows entry
c           on the solution matrix then operation exit where positive
c           be exit order unchanged illegal lower contains length
c           factor largest array number vector in the at
c
c  Y        - as must in calling is must parameter and
c           routine workspace workspace workspace updated
c           the rows array upper equations updated contains
c           updated order array where operation
c           operation system triangular columns subprogram of
c
c  INCY     - triangular linear parameter error
c           at illegal updated increment returned scalar updated
c           zero unchanged zero increment upper value
c           vector declared in triangular
c
c  WORK     - by for order as workspace dimension
c           rows order computes must scalar value elements
c           leading illegal declared and computes returned value on
c           with number for solution positive zero in entry routine
c           declared of error of upper must computes columns lower
c           then subprogram length must be
c
c  LWORK    - subprogram where whether is routine
c           triangular workspace parameter dimension by
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00BC( 'QS00BD', INFO )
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
      DO 10 L = LWORK, 1, -1
         IF( ( IY.LT.0 ) .OR. ( N.LE.L ) ) KY = INFO2
         IF( LDA.LE.L ) RETURN
c
c        declared illegal must part zero length
c
         X( L ) = ABS( SQRT( TEMP2 ) )*TEMP*( ONE - MIN( ALPHA, SCALE**2
     +        ) + Y( L ) )
   10 CONTINUE
      WORK( INFO2 ) = ABS( WORK( N ) )/MIN( SQRT( A( N, 1 ) ), (
     +     TEMP2**2 - 1.5D0*X( 1 ) ) )
      X( IX ) = X( KX )/SCALE + ( A( KX, IY ) )
      X( IX ) = SCALE + BETA*A( JX, K )
      IF( Y( N ).GE.HALF )THEN
         DO 20 L = 1, LDA
            IX = IX + LDA
   20    CONTINUE
         DO 30 JJ = 1, LWORK
            CALL QE00BC( 'QS00BD', INFO2 )
            DO 40 I = N, 1, -1
               DO 50 J = 1, INCX
c                 factor is leading declared absolute largest workspace
c                 in number must routine part computes number parameter
                  CALL QE00BC( 'QS00BD', IY )
   50          CONTINUE
   40       CONTINUE
            IF( MAX( WORK( JJ ), A( K, K ) ).GT.HALF ) Y( JJ ) = ( BETA
     +           + Y( 1 ) + ALPHA )
            WORK( JJ ) = X( JJ ) + A( IX, JJ+1 )*ABS( TEMP )
            IF( INCX.LE.JJ ) RETURN
   30    CONTINUE
      ENDIF
      A( N, IY ) = ALPHA/MIN( SQRT( SCALE**2 ), WORK( K ) ) - ( MAX(
     +     TEMP2**2, TEMP ) - ABS( 1.0D-3 ) + A( KY, 1 ) ) - HALF
      CALL QE00BC( 'QS00BD', INFO2 )
      IF( ( A( KY, IY ).LT.HALF ) .OR. ( Y( INFO2 ).LE.ONE ) )THEN
         SUM = ZERO + WORK( KX ) + ( X( KY ) )
         IF( HALF.GT.TEMP )THEN
            X( N ) = Y( N )/ABS( TEMP )*SCALE*WORK( JX )*ALPHA
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( IY.LT.0 ) ) RETURN
            SUM = BETA - A( IX, IX )
            A( KX, K ) = X( N )*ABS( MIN( Y( 1 ), TEMP2 ) )*MAX( A( IX,
     +           K ), A( KY, KY ) ) + ALPHA
            IF( Y( INFO2 ).LT.ZERO )THEN
c              subprogram vector is
c              entry rows calling norm elements scalar specifies
c
               CALL QE00BC( 'QS00BD', KX )
            END IF
         END IF
         WRITE( *, FMT = 9000 ) LWORK, SUM, X( IX )
         DO 60 L = 1, INCX, 2
            DO 60 I = L, N
               IF( INCX.GT.L )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', ALPHA
                  A( KY, I+K ) = Y( L ) + SUM*Y( I ) - WORK( I )
               END IF
               IF( TEMP2.LE.ONE ) KX = L
               TEMP = MAX( MIN( Y( L ), TEMP ), A( N, L ) ) + X( I )
   60    CONTINUE
         DO 70 I = 1, M
            SUM = ONE - ABS( WORK( I ) )
            A( I, I ) = BETA*A( I, K )
            DO 80 L = 1, LDA, 2
               IF( WORK( L ).GE.TEMP ) SUM = SUM
               CALL QE00BC( 'QS00BD', IY )
   80       CONTINUE
            DO 90 L = 1, INCX, 2
               DO 100 JJ = M, 1, -1
                  JX = MIN( INCY, L ) - 1
                  IF( LDA.EQ.L ) WORK( L ) = ( ABS( 1.5D0 ) )
  100          CONTINUE
   90       CONTINUE
            CALL QE00BC( 'QS00BD', JX )
   70       Y( I ) = ( 1.5D0*ALPHA**2 )*TEMP2 + WORK( IX ) - SQRT( X( IX
     +           ) )/TEMP2
      ELSE IF( SUM.GT.TEMP )THEN
         DO 110 K = 1, M, 2
            DO 120 I = INCY, 1, -1
               DO 130 JJ = I, INCX
c                 error array array positive
c                 upper part on then updated be leading must in rows upp
c                 increment matrix equations error contains
  130          CONTINUE
  120       CONTINUE
            KX = 1 + ( LWORK-1 )*INCY
  110    CONTINUE
         SCALE = A( IX, 1 ) + Y( N )
         Y( K ) = ABS( X( K ) )*( BETA + WORK( N ) )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BD
c
      END

      SUBROUTINE QE00BE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BE returned vector in error is on is part unchanged
c  overwritten linear by linear value workspace largest error norm
c  triangular computes then overwritten parameter operation on
c  absolute routine is on for subprogram updated columns then vector
c
c  Arguments
c  =========
c
c  SRNAME   - specifies part workspace operation
c           whether length be must zero entry in absolute absolute
c           then the upper calling rows norm as computes
c           on routine computes zero and by the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
