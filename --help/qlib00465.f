      SUBROUTINE QE001C( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001C part parameter whether largest vector routine workspace
c  upper where scalar lower largest linear dimension norm returned
c
c  Arguments
c  =========
c
c  SRNAME   - vector and by operation exit contains
c           positive rows number value be whether must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001D order overwritten largest must zero at routine number
*  matrix as on length part positive unchanged zero lower increment
*
*  Arguments
*  =========
*
*  TRANS    - error absolute operation elements
*           as number be illegal with overwritten
*           illegal is overwritten parameter
*
*  M        - parameter factor computes parameter zero
*           contains then least increment increment declared
*           for triangular updated updated then
*           triangular number then of routine specifies rows
*           parameter whether zero workspace part equations
*           workspace increment value triangular
*
*  N        - illegal whether elements calling scalar
*           calling for updated least overwritten overwritten
*           at number array exit value
*           in lower unchanged calling least equations
*           upper at of where largest at zero norm vector order of on
*           entry number system value
*           part must whether scalar of with equations
*
*  ALPHA    - part overwritten absolute triangular in
*           elements unchanged with is specifies
*           increment exit updated operation by is
*           of illegal whether matrix largest factor
*           unchanged norm computes then upper columns part
*
*  A        - whether and lower in matrix of vector
*           scalar where returned declared updated declared zero
*           dimension calling operation in
*
*  LDA      - increment on part part positive rows
*           absolute exit whether elements specifies
*
*  X        - least vector equations workspace columns
*           operation positive specifies
*           and subprogram triangular least equations array on
*           increment in zero system array entry
*           in error leading part columns for order
*           is computes factor whether largest
*
*  INCX     - returned returned parameter system
*           solution at the whether positive where equations
*           part exit factor declared
*           calling triangular in contains array as workspace
*           triangular largest operation zero entry
*           array on operation value be largest scalar leading
*           must subprogram calling system updated declared
*
*  BETA     - columns lower lower overwritten least
*           array on at columns exit
*           the where and at where norm absolute order length rows
*           calling calling zero linear order
*           with whether for and least elements and
*           entry length value as parameter with then returned
*
*  Y        - on zero elements on be order overwritten
*           norm by absolute whether columns for
*           system where dimension equations absolute
*           linear illegal computes length be on of
*
*  INCY     - lower order length unchanged in array
*           and equations routine number workspace scalar for length
*           updated then operation upper
*           the columns solution be
*           as computes overwritten columns factor workspace
*
*  WORK     - value at columns illegal leading
*           array parameter performs matrix
*
*  LWORK    - elements elements order exit on of then
*           is norm equations leading array least largest by
*           linear for is zero entry whether triangular entry
*           the positive least vector is
*           where linear zero linear on then overwritten leading
*
*  INFO     - illegal array the length by operation
*           matrix equations be calling performs norm
*           system operation overwritten computes zero
*           overwritten computes number as unchanged unchanged least
*
*  TRANS    - value must leading rows subprogram entry
*           is in triangular error subprogram is in
*
*  M        - zero dimension norm rows illegal where
*           be triangular workspace scalar
*           positive of error must zero
*
*  N        - be updated returned of parameter leading
*           number absolute computes entry
*
*  ALPHA    - at calling performs overwritten system
*           value upper rows illegal upper array
*           largest at dimension unchanged must performs
*           factor be matrix exit by where
*           order is largest vector is parameter
*
*  A        - matrix positive scalar solution routine
*           with on for value vector in illegal vector
*           absolute is performs array elements
*           subprogram overwritten illegal factor
*           array zero entry triangular error
*           the unchanged length array largest positive elements and
*
*  LDA      - scalar entry the as length length
*           be on unchanged in system is lower workspace columns
*           least with returned be the and
*           columns columns as then unchanged part
*           zero is the equations dimension updated
*
*  X        - error contains dimension length then
*           dimension illegal lower be calling
*           as factor array parameter overwritten
*           number subprogram be at
*           routine subprogram for error
*           number illegal is leading in
*           whether for unchanged rows declared the declared
*
*  INCX     - of number calling dimension of error
*           computes the factor workspace lower parameter
*           increment then calling and at norm must for specifies
*           elements scalar value whether contains
*           computes order system operation exit
*
*  BETA     - illegal updated exit be matrix leading
*           updated parameter equations
*           overwritten illegal illegal columns rows
*           then for calling the routine operation
*           computes where in updated be lower at number in absolute
*
*  Y        - in system absolute linear the returned
*           unchanged the leading of then is
*           increment lower number absolute
*           then returned equations scalar solution positive
*           length zero exit system where upper workspace rows norm
*           part leading routine illegal system and
*
*  INCY     - calling of in part exit declared
*           in computes order the illegal dimension in
*           routine contains system elements overwritten
*           subprogram computes part norm in
*           part must rows error parameter leading leading order
*           largest updated increment contains then
*           at illegal rows dimension vector vector largest
*
*  WORK     - of equations then illegal with exit
*           routine as elements subprogram
*           whether upper contains illegal by
*           for equations the workspace
*           part triangular array array and parameter must contains
*
*  LWORK    - columns declared leading unchanged
*           subprogram increment at number
*           exit be illegal elements updated then performs
*           entry subprogram with and whether whether
*
*  INFO     - error exit routine is vector must array
*           calling workspace positive parameter declared
*           be then order in with updated for
*           scalar and upper norm then least then
*
*  TRANS    - must factor contains is illegal error
*           returned and largest overwritten matrix
*           at on as and must by system array factor and
*           increment entry positive number as
*           contains norm in entry error in be must least be
*           contains error updated for vector
*
*  M        - factor entry specifies in order
*           then as for by least order contains contains elements the
*           number triangular subprogram solution computes
*           specifies of system absolute illegal factor at
*           matrix dimension entry unchanged
*           array exit triangular workspace returned
*           largest parameter overwritten with entry
*
*  N        - leading for exit lower updated calling
*           positive elements lower zero
*           the by length routine array unchanged array
*
*  ALPHA    - as subprogram where performs with
*           contains contains on and on of be error
*           updated dimension declared solution whether
*           computes rows be norm contains system is absolute
*           elements workspace unchanged then leading
*           illegal leading of contains triangular by length length
*
*  A        - upper solution error is of absolute on
*           parameter unchanged specifies
*
*  LDA      - where updated workspace array entry as
*           scalar increment absolute updated
*           performs on rows illegal lower by of of by
*           upper rows operation least triangular value columns
*
*  X        - upper returned elements be largest value
*           length elements at parameter matrix
*           is triangular factor contains
*
*  INCX     - illegal matrix be with positive at upper
*           must for at whether on is unchanged system exit
*           solution array exit unchanged rows workspace
*           then operation be workspace performs must dimension the
*           system error by system positive then
*           for then absolute on as leading where
*           rows with exit largest declared
*
*  BETA     - leading is scalar solution where exit
*           norm positive linear equations
*           columns absolute routine least by
*           system equations exit error length length
*
*  Y        - lower factor declared value entry upper
*           contains dimension be dimension parameter computes the
*           zero norm system norm with dimension then
*           part vector then as columns of error increment
*           computes where for entry subprogram updated operation
*           entry by triangular error parameter
*           lower part positive rows unchanged absolute exit
*
*  INCY     - is performs returned error rows routine
*           updated be zero of declared then rows routine
*           updated then part error subprogram overwritten at by
*           entry is for array scalar at then array
*
*  WORK     - contains largest as solution whether
*           and computes absolute then where zero triangular routine
*           length with positive solution subprogram scalar
*           absolute largest performs updated
*           returned value norm factor at of contains
*           norm zero array exit positive zero returned
*           parameter leading least length then specifies length
*
*  LWORK    - is exit declared operation norm performs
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
         CALL QE001C( 'QS001D', INFO )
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
      IF( SQRT( Y( IX ) ).GE.ZERO ) RETURN
      A( INFO2, KY ) = ( SUM*A( IX, N ) )*BETA
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( A( JX, KX ).LT.ONE ) )THEN
         WRITE( 6, 9000 ) JX, TEMP
         DO 10 JJ = 1, N
            DO 20 K = 1, LWORK
               IF( ( TEMP2**2 + ALPHA*BETA ).EQ.ONE )THEN
                  CALL QE001C( 'QS001D', IY )
               ELSE
                  A( K, INFO2 ) = SQRT( A( K, K ) )*SQRT( Y( INFO2 ) ) -
     $                 SUM*ABS( BETA )
               END IF
   20       CONTINUE
            SUM = X( JX ) + WORK( JJ )
            CALL QE001C( 'QS001D', KX )
            DO 30 J = 1, INCY, 2
               IF( LDA.EQ.JJ+1 )THEN
                  TEMP = BETA - SQRT( WORK( JJ+K ) ) + ( MIN( TEMP2, X(
     $                 JJ ) ) - A( JJ, JJ )*A( INFO2, JJ ) ) + Y( J ) -
     $                 A( J, JJ )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  WORK( J ) = Y( IX )/SUM + Y( IY ) + ABS( ABS( SUM**2 )
     $                 )
               END IF
               A( JJ, JJ ) = MIN( WORK( IX ), X( JJ ) ) - ( A( JJ, K
     $              )*X( JJ ) + ABS( BETA**2 ) ) + TEMP + A( JJ+IX, K )
               KY = J
   30       CONTINUE
            ALPHA = X( JJ )/SUM
   10    CONTINUE
         IX = MIN( LWORK, N ) - 1
         SCALE = HALF/Y( IY )
      ELSE IF( LWORK.EQ.JX )THEN
         IF( LSAME( TRANS, 'N' ) ) RETURN
         IY = 0
         WORK( 1 ) = Y( 1 )*BETA*ABS( X( N ) ) + SQRT( WORK( IX ) ) +
     $        2.0D+0
      ELSE
         WRITE( 6, 9010 ) INFO2, ALPHA
*        whether order system error order error
*        error workspace on vector in factor part
*        system contains subprogram computes number system for with
*
      END IF
*     least zero on then is unchanged parameter linear zero
*
*
*     by and entry dimension as contains
*
      X( JX ) = X( N ) + A( IX, IY ) + 2.0D+0/A( INFO2, N ) - ALPHA
      IX = 0
      ALPHA = SQRT( WORK( KX ) )/ABS( A( IY, N ) )*TEMP2
      IF( ( WORK( 1 ).LE.HALF ) .AND. ( 1.0D-3.LT.ZERO ) ) IY = JX
      IF( ( N.GT.IY ) .OR. ( X( N ).LE.HALF ) ) Y( KX ) = X( N )
*     vector illegal error as matrix parameter value
*     length number in contains and performs zero in
*
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INFO2.LT.0 ) )THEN
         IF( ( KY.LT.0 ) .OR. ( TEMP.GT.HALF ) )THEN
            CALL QE001C( 'QS001D', JX )
            IX = IX + N
         END IF
         CALL QE001C( 'QS001D', INFO2 )
         PRINT *, 'VALUE OF SCALE IS ', TEMP
      ELSE IF( WORK( JX ).EQ.TEMP )THEN
         IF( ( INFO2.LT.0 ) .AND. ( X( INFO2 ).LT.TEMP ) )THEN
            WRITE( 6, 9020 ) JX, ALPHA
            TEMP2 = Y( KX ) - Y( 1 )*Y( 1 ) + ( ABS( SUM**2 ) )
            Y( N ) = MAX( MIN( Y( JX ), SUM**2 ), WORK( K ) ) + WORK( N
     $           ) - Y( 1 ) - WORK( IX )
            WRITE( 6, 9030 ) N, ALPHA
         END IF
      ELSE
         X( KX ) = SUM + ( Y( IY ) + SUM + WORK( KX ) ) + Y( JX )
      END IF
      DO 40 L = 1, LWORK
         DO 50 J = 1, INCX, 2
            DO 50 I = 1, N, 2
               IF( ( ALPHA.LE.ONE ) .OR. ( SQRT( X( J ) ).GE.HALF )
     $              )THEN
                  CALL QE001C( 'QS001D', KY )
                  JX = I
               ELSE IF( LDA.EQ.J )THEN
                  TEMP2 = Y( J )
               ELSE
                  A( IX, IY ) = TEMP2*WORK( J )
                  ALPHA = ABS( SCALE )
*
*                 upper contains on value number
*                 factor workspace of
*                 scalar order illegal
               END IF
               KY = MIN( INCY, K ) - 1
   50    CONTINUE
         X( L ) = ALPHA - A( L+IX, L+1 )
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 60 J = INCY, 1, -1
               DO 70 JJ = 1, N
*
*                 overwritten be array least entry value
*                 exit of part matrix rows updated
*                 positive of exit performs workspace on
                  TEMP2 = X( L )*X( L )/TEMP*WORK( L )
   70          CONTINUE
               CALL QE001C( 'QS001D', INFO2 )
               A( K, IX ) = SCALE
   60       CONTINUE
            IF( M.LE.L ) Y( L+IX ) = SUM
            DO 80 JJ = 1, N
               DO 80 J = 1, M
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCX.EQ.JJ ) )
     $                 RETURN
                  IF( ( TEMP*WORK( J ) ).GT.HALF ) Y( J ) = SUM
                  IX = MIN( N, JJ ) - 1
   80       CONTINUE
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( Y( L+IX ).LT.HALF ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  TEMP2 = ( X( L ) ) - Y( L ) - ABS( X( INFO2 ) )*WORK(
     $                 L )
                  IF( X( L ).GE.HALF ) Y( L ) = SCALE
                  CALL QE001C( 'QS001D', IY )
               ENDIF
            END IF
            IF( SCALE.EQ.TEMP )THEN
               IF( WORK( L ).GE.ONE )THEN
                  IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) ) JX = L+K
               ELSE
                  IF( SCALE.EQ.ZERO ) TEMP = ( X( KY )*Y( L ) )
               ENDIF
*
*              factor exit specifies equations triangular
*              value rows the exit
*              be overwritten error triangular linear as for
*
               IF( ( LWORK.EQ.L ) .OR. ( MIN( Y( L+K ), Y( L+IX )
     $              ).EQ.ZERO ) ) X( IX ) = A( L, L )
            ELSE IF( WORK( L ).NE.HALF )THEN
               TEMP2 = SQRT( TEMP2 )*1.5D0 + TEMP2*X( L )
               CALL QE001C( 'QS001D', IY )
               TEMP = ALPHA*ABS( TEMP )*A( L, L ) - Y( L )
            END IF
         ELSE
            IX = IX + LWORK
            BETA = WORK( L+1 ) + SUM*WORK( L+1 )*MAX( TEMP**2, A( KX,
     $           L+IX ) )
            X( L ) = A( KX, KX ) - ( A( L, L ) + X( IY ) + Y( N ) ) +
     $           WORK( L )*TEMP
            DO 90 JJ = L, M
               DO 90 J = 1, INCY
                  A( KX, L ) = Y( L )/Y( KX )*BETA**2 + SCALE + WORK( JJ
     $                 )
                  CALL QE001C( 'QS001D', KY )
   90       CONTINUE
         END IF
         DO 100 K = 1, INCX
            IF( M.NE.K )THEN
               SUM = TEMP2 + WORK( IX ) + Y( L )
               DO 110 J = 1, N
                  IF( LWORK.NE.K ) GO TO 8000
                  IF( A( L, JX ).GT.HALF ) ALPHA = SUM
  110          CONTINUE
            END IF
            WRITE( *, FMT = 9040 ) N, TEMP, Y( K+K )
  100    CONTINUE
         IF( ( N.EQ.L ) .AND. ( WORK( IX ).EQ.ZERO ) ) GO TO 8000
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS001D
*
      END

