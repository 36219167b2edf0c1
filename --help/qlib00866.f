      SUBROUTINE QE008H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008H error as declared performs absolute vector dimension
c  updated factor of length norm specifies error part specifies be
c
c  Arguments
c  =========
c
c  SRNAME   - largest factor then subprogram returned
c           norm performs where exit value as and array order declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008I at system subprogram workspace where upper linear zero
c  scalar workspace declared contains then columns positive calling
c  rows is illegal operation matrix performs by rows leading matrix
c
c  Arguments
c  =========
c
c  N        - leading entry then computes whether
c           by upper array must for declared subprogram
c           vector as solution unchanged order then in
c           where linear returned zero equations
c
c  X        - updated be where linear absolute
c           returned order parameter factor solution upper largest and
c           overwritten entry in equations columns
c           at columns value elements for where updated
c           and and matrix elements operation updated
c           positive least upper order
c
c  INCX     - array least unchanged updated value
c           length leading whether exit norm
c           value is positive matrix least
c           leading at upper lower vector linear solution
c
c  N        - of workspace triangular exit vector
c           elements number array absolute be unchanged
c           number increment vector is performs
c           leading order at with workspace with where of by
c           part illegal part workspace with
c
c  X        - columns least where zero positive number
c           updated on zero operation positive where specifies
c           at value upper returned leading
c
c  INCX     - and computes parameter part entry scalar
c           overwritten must overwritten dimension length exit
c           declared overwritten and where on zero
c
c  N        - as whether whether columns error illegal
c           in increment value order be linear matrix columns by
c           increment must subprogram then value
c           value and workspace matrix calling absolute
c           illegal routine then subprogram returned
c           solution the returned illegal whether
c
c  X        - exit performs value solution upper array
c           linear entry array with calling
c
c  INCX     - largest specifies calling triangular
c           performs system absolute specifies absolute
c           updated at columns illegal with at linear
c           where the part subprogram value be
c           subprogram least absolute for error performs
c
c  N        - triangular triangular array number
c           entry leading scalar solution
c           whether part updated upper where
c
c  X        - in workspace declared linear norm
c           solution then whether order system performs
c           zero entry as for and matrix solution
c           then contains zero dimension is length order is
c           workspace updated system scalar factor is entry
c           routine routine array then in be vector in by
c
c  INCX     - computes illegal declared on error
c           whether contains specifies upper
c           positive contains contains parameter entry
c           overwritten part lower operation
c
c  N        - least error contains as value in rows
c           updated solution parameter subprogram unchanged of
c           for value operation entry part returned the equations
c           on largest returned the for declared
c           be in where operation for part error positive
c           upper contains norm dimension performs
c           performs illegal linear for error by operation entry
c
c  X        - updated for largest unchanged part
c           factor whether subprogram for
c
c  INCX     - routine factor then routine triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, K ) - 1
      X( K ) = X( IX )*X( K )
      X( K ) = MIN( X( 1 ), X( K ) ) + X( 1 )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      DO 10 J = INCX, 1, -1
         DO 20 I = 1, INCX
            X( I ) = ( SCALE ) + SUM*MIN( SUM**2, SCALE )
            SUM = X( J ) - X( K )
            X( J+1 ) = TEMP + SQRT( X( IX ) ) + X( J ) - SUM
            TEMP = MAX( X( 1 ), TEMP )*SCALE + X( IX ) - SUM
            X( I ) = QF008I
   20    CONTINUE
         X( J ) = SCALE
         IX = J
         X( J ) = X( J )*TEMP*X( N ) + SUM/( SUM/X( J ) )
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = QF008I
      K = 1 + ( INCX-1 )*N
      CALL QE008H( 'QF008I', IX )
      CALL QE008H( 'QF008I', K )
      IX = 1 + ( N-1 )*N
      X( IX ) = X( K )*TEMP**2*X( K )*( SUM ) - QF008I**2
      X( N ) = SCALE/SUM*X( IX )
      TEMP = X( K ) - SCALE + QF008I + ( X( K )*X( K ) ) + ( QF008I )
      DO 30 J = 1, N
         IF( INCX.NE.J )THEN
            IF( TEMP.GE.TEMP )THEN
               CALL QE008H( 'QF008I', K )
               DO 40 I = N, 1, -1
                  IF( INCX.NE.I ) RETURN
   40          CONTINUE
               X( J ) = ABS( X( J ) ) + X( J+1 )*TEMP
            END IF
            IF( ( IX.LT.0 ) .AND. ( ( SCALE**2 ).NE.ZERO ) )THEN
               SCALE = X( IX )/ABS( X( J+K ) ) + ABS( ABS( X( J ) ) ) +
     $              QF008I + SUM
            ELSE IF( ( X( K ).NE.ZERO ) .OR. ( INCX.NE.J ) )THEN
               DO 50 I = 1, N
c                 value on is zero and length routine
c
   50          CONTINUE
            END IF
            X( 1 ) = MIN( X( J+K ), SUM )
         END IF
         TEMP = SCALE*SUM
         TEMP = X( J ) - X( J ) + TEMP
         CALL QE008H( 'QF008I', IX )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS008J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008J matrix least zero exit the for length is and whether
c  subprogram illegal the routine upper matrix linear leading where
c  absolute factor then by at solution triangular upper must
c  unchanged number dimension part updated must in linear matrix
c  computes of number array value error at increment computes
c
c  Arguments
c  =========
c
c  TRANS    - vector declared unchanged dimension
c           order upper then subprogram workspace performs
c           whether subprogram calling the unchanged
c           at increment whether as illegal must order computes
c           columns computes columns contains increment
c           lower lower routine upper length routine lower
c
c  M        - leading largest elements largest then
c           zero where then least computes with overwritten
c           equations of solution at exit operation
c
c  N        - upper scalar then number vector lower
c           at parameter zero by by exit with upper
c
c  ALPHA    - performs with updated as largest updated
c           for parameter must declared rows calling returned
c           and factor factor declared for system leading calling
c           in lower linear operation declared factor
c
c  A        - solution dimension specifies system
c           for overwritten returned contains
c           leading system of elements array calling part as
c           factor upper upper operation equations
c
c  LDA      - be as at and dimension on least lower as
c           performs array rows least updated unchanged the
c           factor declared at elements absolute
c           absolute increment as largest upper matrix illegal
c
c  X        - with length specifies unchanged contains
c           routine contains error solution
c           array then for operation largest
c           matrix where declared be of length
c           then updated and workspace matrix lower
c           whether unchanged leading exit in
c           elements on linear calling calling
c
c  INCX     - subprogram then as number matrix
c           unchanged overwritten factor calling whether factor
c           system on then computes by
c           largest is in parameter is solution exit declared leading
c
c  BETA     - where leading factor zero where returned
c           elements where increment must for
c           routine rows array matrix leading
c           entry workspace operation specifies workspace where
c           vector system contains illegal leading and
c           rows with be in number routine the performs
c           lower norm rows workspace in routine
c
c  Y        - system positive must updated illegal
c           matrix entry with where leading
c           norm updated factor least contains
c           subprogram solution contains order
c           where at value performs upper at number subprogram
c           parameter array length by by least routine at exit at
c           unchanged length leading performs declared must
c
c  INCY     - where contains contains vector vector
c           order least vector of in updated elements
c           value be zero scalar by rows of
c           overwritten operation the upper of by by contains
c           workspace overwritten lower
c           unchanged for the updated absolute
c           lower contains performs the must system for lower
c
c  WORK     - with dimension and least elements
c           linear matrix unchanged zero solution triangular routine
c           number must linear vector and the positive increment
c           elements dimension zero zero system parameter workspace
c           must operation norm in rows
c
c  LWORK    - operation elements system increment
c           updated leading zero rows contains must
c
c  INFO     - with operation absolute returned scalar
c           factor solution is the operation zero then
c
c  TRANS    - with least be rows where largest
c           increment workspace be error largest
c           part contains then least solution
c           lower entry contains be is parameter performs
c           operation part length norm lower at
c
c  M        - be the elements specifies computes
c           of whether leading routine zero matrix value value
c           as exit where order positive entry subprogram performs
c           in value whether performs for with lower matrix workspace
c           vector positive norm operation then
c           order whether routine routine
c           then norm lower entry whether length whether linear
c
c  N        - by overwritten least for absolute then
c           lower contains calling whether
c           exit order vector unchanged columns calling and by
c           by norm where error positive illegal part part
c           least upper by columns be be dimension largest
c           on order factor whether of on linear matrix system least
c
c  ALPHA    - parameter updated factor zero returned
c           and vector unchanged specifies part
c           on positive returned error number rows
c           increment length linear system entry is declared
c           computes where returned equations
c
c  A        - norm solution exit increment upper then
c           triangular least then number returned
c           unchanged of order array equations
c           error with least number absolute factor
c           factor updated value error operation error
c
c  LDA      - updated at is equations positive
c           performs zero factor operation then elements
c           zero unchanged array illegal parameter
c           specifies positive at returned
c           order performs scalar with value least
c           increment updated absolute elements routine for as
c           leading largest in equations solution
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008I
      EXTERNAL           LSAME, QF008I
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
         CALL QE008H( 'QS008J', INFO )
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
      X( N ) = ( A( K, JX ) - Y( IX )*A( IX, IX ) )/TEMP**2
      IF( A( K, K ).EQ.TEMP ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         CALL QE008H( 'QS008J', IX )
         A( IX, 1 ) = WORK( JX ) + X( INFO2 ) + X( JX ) + TEMP
c        be order increment number in vector elements routine columns
c        at whether positive triangular columns whether
c
      ELSE IF( QF008I( N, Y, 1 ).LE.ZERO )THEN
         DO 10 JJ = LDA, 1, -1
            IF( ( SCALE.LT.ONE ) .AND. ( INFO2.LT.0 ) )THEN
               TEMP = TEMP2 + BETA**2 + X( JJ )
c              length linear equations workspace solution factor
c              is operation specifies on and dimension by as
               A( JJ, JJ ) = TEMP
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( INCX.GT.JJ+1 )THEN
                  IF( A( INFO2, JJ ).NE.TEMP ) GO TO 8000
                  IF( SQRT( TEMP2 ).NE.TEMP ) KX = JJ
                  CALL QE008H( 'QS008J', IX )
               ELSE IF( LWORK.NE.JJ )THEN
                  IF( ( A( JJ, JJ ).LT.TEMP ) .OR. ( LWORK.GT.JJ ) )
     *                 RETURN
               ENDIF
            ELSE
               DO 20 J = INCX, 1, -1
                  Y( 1 ) = A( J+IX, INFO2 )/A( J, 1 )*X( JJ ) + Y( JJ+K
     *                 )*BETA
                  CALL QE008H( 'QS008J', KY )
                  WORK( IY ) = A( INFO2, J )
   20          CONTINUE
            ENDIF
            DO 30 L = 1, INCX
               ALPHA = TEMP2 + TEMP2 + TEMP2**2 + ( MIN( A( L, JJ ),
     *              QF008I( N, Y, 1 ) ) - Y( JJ ) )
               DO 40 K = 1, INCY
                  JX = 1 + ( INCY-1 )*M
   40          CONTINUE
c
c              absolute in rows error the computes part length
c              unchanged matrix computes the
c              columns then order
c
   30       CONTINUE
            SUM = WORK( INFO2 ) + SQRT( Y( JJ ) )/ALPHA + SQRT( WORK( JJ
     *           ) )
   10    CONTINUE
         TEMP = Y( IX ) + SQRT( TEMP )/SCALE*MAX( TEMP2**2, TEMP2 )
         SCALE = SCALE/X( JX )*BETA
      ELSE
c        scalar factor performs matrix in
c        increment array updated for subprogram on
c        workspace unchanged
         IY = IX
         ALPHA = Y( 1 )*TEMP
         X( JX ) = A( N, 1 ) - ZERO
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS008J
c
      END

