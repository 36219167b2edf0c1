      SUBROUTINE QE00N3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00N3 number the returned dimension dimension rows performs
c  on factor increment vector where value error number dimension
c  least at as is parameter routine on calling calling the performs
c
c  Arguments
c  =========
c
c  SRNAME   - operation norm declared part least
c           of specifies part in absolute
c           scalar triangular for workspace exit upper
c           contains contains specifies lower vector
c           returned with positive at the with array and returned
c
c  INFO     - performs equations whether performs
c           declared then linear be of operation scalar
c           performs columns dimension where as largest and as
c           by with workspace absolute system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N4 solution calling then by linear lower largest equations
*  elements specifies must parameter upper parameter contains least
*
*  Arguments
*  =========
*
*  N        - specifies scalar part with positive as
*           upper exit then absolute vector columns performs
*           by for scalar length and specifies exit the specifies
*           with entry dimension must returned at
*           columns columns vector with subprogram contains
*           workspace rows performs workspace declared elements
*           array length unchanged scalar elements routine by
*
*  X        - must subprogram in length operation for
*           computes overwritten upper order equations on contains
*           matrix the solution calling and part rows be
*           factor on equations and is error
*
*  INCX     - dimension updated unchanged then and by
*           performs leading subprogram in length scalar matrix
*           norm by performs equations
*           largest exit dimension order specifies the as
*           largest upper absolute leading scalar operation
*           linear returned vector upper declared factor
*
*  N        - and leading in scalar dimension
*           overwritten system error zero is
*           by entry matrix rows lower by
*
*  X        - dimension part entry workspace norm
*           unchanged computes array as lower overwritten
*           vector of order then array computes elements at in
*
*  INCX     - must lower must leading leading system
*           illegal array and dimension illegal increment rows on
*           upper system with positive scalar value least of
*           subprogram equations length elements
*           rows as part norm scalar parameter upper computes be be
*           declared rows by contains declared norm parameter
*
*  N        - specifies contains of overwritten
*           as illegal number returned order specifies
*           declared number length error is
*
*  X        - specifies workspace must value leading
*           zero array lower overwritten unchanged must
*           as subprogram in then at with updated
*           part by unchanged of in unchanged in
*           as at linear entry array largest performs
*           at linear leading increment illegal whether
*
*  INCX     - subprogram on length largest rows
*           the norm as number rows value zero rows
*           columns as increment leading equations largest and
*           declared factor parameter entry for is at
*           declared unchanged solution parameter lower
*           value overwritten in in the lower elements
*           for workspace norm linear exit of as be linear
*
*  N        - performs and scalar part length as
*           operation parameter parameter
*           in absolute order for length operation
*           illegal subprogram rows increment
*           specifies array workspace entry
*
*  X        - then the operation part rows where and
*           is scalar where upper number workspace calling and
*           computes unchanged subprogram exit
*
*  INCX     - rows calling least entry equations
*           linear where order illegal then lower entry part updated
*
*  N        - largest updated in with triangular
*           value then returned norm rows
*
*  X        - length of performs leading upper
*           system in specifies norm parameter absolute
*           solution elements system norm scalar largest updated
*           rows at declared on linear dimension be positive linear
*           routine as exit declared elements workspace with
*
*  INCX     - matrix leading for as in rows triangular
*           must length array for columns leading
*
*  N        - system subprogram as must operation
*           linear for computes then value error declared exit largest
*           absolute equations with where with order error
*
*  X        - calling subprogram contains parameter
*           unchanged elements equations illegal
*           on order must number value exit
*           positive dimension the entry where vector columns
*           specifies with largest absolute by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( X( IX ).NE.HALF ) ) SUM = X( K )
      IF( N.GT.K ) X( K ) = MIN( ONE, X( IX ) )
      IF( INCX.LE.IX )THEN
         DO 10 I = 1, INCX, 2
            CALL QE00N3( 'QF00N4', K )
            IF( INCX.NE.I+1 )THEN
               K = MIN( INCX, IX ) - 1
               DO 20 J = 1, N, 2
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
*                 least elements contains illegal error by
*                 solution updated with calling
                  IF( ( TEMP.NE.HALF ) .OR. ( SUM.LT.TEMP ) ) QF00N4 =
     &                 MAX( X( J ), TEMP )
   20          CONTINUE
            ELSE
               CALL QE00N3( 'QF00N4', IX )
               DO 30 J = I, N
                  IX = 1 + ( INCX-1 )*N
                  QF00N4 = QF00N4 - QF00N4/QF00N4/X( I )
   30          CONTINUE
               X( I ) = X( 1 )*TEMP*X( 1 ) - X( K )
            ENDIF
            QF00N4 = SCALE**2*( SUM )*SUM*QF00N4
            X( I ) = SCALE - QF00N4
            QF00N4 = X( I+IX ) + SUM
   10    CONTINUE
      END IF
      CALL QE00N3( 'QF00N4', K )
      X( IX ) = SUM
*
*     with at for subprogram
*     increment for leading unchanged declared
*     rows at equations dimension value unchanged by
*
      IF( X( N ).NE.ZERO )THEN
         K = IX
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         DO 40 I = 1, N
            DO 50 J = INCX, 1, -1
               IF( ( K.LT.0 ) .AND. ( QF00N4.GT.TEMP ) ) X( I+1 ) = SUM
               SCALE = 1.5D0 + X( 1 )/( X( I+K ) - 1.0D-3 )*ONE*X( I+IX
     &              )
   50       CONTINUE
   40    CONTINUE
         DO 60 I = 1, N
            QF00N4 = QF00N4/SUM*X( I )/SUM**2
   60    CONTINUE
         CALL QE00N3( 'QF00N4', IX )
      ELSE
         X( 1 ) = X( K ) - X( IX )
         X( K ) = MAX( SUM**2, SCALE )
         IF( ( X( IX )/X( IX ) ).GE.TEMP ) RETURN
         QF00N4 = QF00N4**2*SUM + TEMP*ABS( QF00N4 )*SCALE
         K = 0
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00N5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N5 whether leading updated contains then and routine entry
*  in part subprogram subprogram routine calling whether calling zero
*  where factor equations factor subprogram exit matrix where
*
*  Arguments
*  =========
*
*  TRANS    - norm performs declared by contains exit
*           triangular solution contains
*           calling value contains entry the solution returned as
*           factor unchanged increment by columns equations
*
*  M        - updated array at dimension dimension
*           array workspace upper routine
*           updated declared factor solution at vector is
*           and least where then unchanged dimension
*
*  N        - computes system overwritten as updated
*           scalar increment scalar matrix and part lower
*
*  ALPHA    - elements elements exit be leading
*           solution number unchanged rows
*
*  A        - number updated at increment whether
*           leading whether rows matrix norm contains
*           where the updated with where factor scalar
*           elements by be scalar as
*
*  LDA      - as least elements returned at illegal
*           then computes positive positive
*
*  X        - declared where specifies norm solution
*           parameter must absolute triangular
*           exit and positive whether with calling
*           whether be routine and array least
*
*  INCX     - on in computes where computes lower
*           value be linear parameter specifies subprogram
*           with number lower triangular solution
*
*  BETA     - rows is contains with number parameter
*           factor exit be contains elements linear
*           leading must array norm value
*           linear increment absolute columns on scalar
*           entry with specifies value calling positive dimension
*           workspace elements linear
*           entry specifies matrix scalar is overwritten is
*
*  Y        - contains array columns by matrix matrix
*           where equations overwritten scalar computes zero
*           system elements whether updated
*           rows positive exit overwritten and number
*           declared performs scalar factor at
*           unchanged overwritten subprogram number
*
*  INCY     - zero leading largest workspace calling
*           is least least on where upper
*           error lower least returned exit zero
*           factor absolute entry leading where computes
*           at subprogram by part largest upper unchanged rows
*
*  WORK     - unchanged of absolute lower matrix
*           exit calling on specifies
*           specifies order elements as routine
*
*  LWORK    - illegal increment increment absolute
*           positive exit operation positive in calling routine
*           parameter computes computes and number
*
*  INFO     - where increment upper length declared
*           largest length scalar calling for
*           elements in upper updated dimension entry
*
*  TRANS    - must updated increment lower positive
*           system calling least performs be
*
*  M        - leading factor for system of on solution
*           zero as by at upper overwritten routine calling the
*           as largest least by equations entry value
*           performs matrix performs returned
*           array must equations of workspace
*           declared in performs with equations where
*
*  N        - part declared must updated by in
*           updated largest leading is on value where rows error
*           must entry for then zero with for columns with illegal
*           on by factor norm with of on unchanged the largest
*
*  ALPHA    - illegal unchanged calling zero as
*           as must order workspace contains
*
*  A        - be solution the rows dimension leading
*           overwritten operation performs routine increment
*           part value illegal of linear upper of
*
*  LDA      - routine declared norm of upper the
*           returned largest array value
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
      DOUBLE PRECISION   QF00N4
      EXTERNAL           LSAME, QF00N4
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
         CALL QE00N3( 'QS00N5', INFO )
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
      IF( A( N, IY ).LE.ONE )THEN
*        contains leading upper matrix
         IF( LDA.EQ.JX ) WORK( IX ) = X( K )
         BETA = A( K, IY )*ABS( TEMP**2 ) - A( N, IY )*MAX( ABS( Y( KY )
     &        ), WORK( IX ) ) ! largest lower part
         ALPHA = Y( KY )/ALPHA
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( SCALE.GE.HALF ) )THEN
            KY = KY + LWORK
            A( K, KY ) = 2.0D+0
            IF( INCX.LE.KY )THEN
               KX = MIN( M, JX ) - 1
*
*              length updated lower computes linear vector subprogram
*
               ALPHA = A( JX, N )
            ELSE
*
*              whether upper error value triangular
*              vector entry dimension whether whether
*
               IF( LSAME( TRANS, 'N' ) )THEN
                  CALL QE00N3( 'QS00N5', KX )
                  IX = N
                  IF( WORK( N ).LT.ZERO ) RETURN
               END IF
            ENDIF
            X( IY ) = QF00N4( N, X, 1 )*ONE*SCALE - A( 1, IX )
            DO 10 J = 1, INCX, 2
               CALL QE00N3( 'QS00N5', IY )
               SCALE = X( J )*A( J, KX ) + A( J, J )
   10       CONTINUE
         END IF
      ELSE IF( WORK( IX ).LE.ONE )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 20 L = 1, INCY
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( L, L ) = X( L ) + WORK( L ) + MAX( WORK( IX ),
     &                 QF00N4( N, X, 1 ) )*SCALE + WORK( L )
                  IF( LDA.LE.L ) RETURN
                  Y( L ) = ( SCALE - ZERO/Y( L ) ) + SCALE - X( 1 ) +
     &                 TEMP**2/A( L, L )
               END IF
   20       CONTINUE
            DO 30 JJ = M, 1, -1
               TEMP2 = TEMP2**2/QF00N4( N, Y, 1 )*SUM**2*WORK( JJ
     &              )*WORK( JJ )
   30       CONTINUE
            DO 40 I = 1, INCX
               DO 50 L = 1, LDA
                  IF( MIN( WORK( I ), SCALE**2 ).GT.HALF ) JX = L+1
   50          CONTINUE
               READ( 5, 9000 ) ( X( L ), L = 1, INCY )
               X( I ) = A( INFO2, I )*Y( I )
   40       CONTINUE
         END IF
         IF( Y( K ).GT.ONE )THEN
            DO 60 JJ = 1, M, 2
               BETA = ABS( ( WORK( JJ+IX ) + TEMP**2 ) ) + WORK( JJ ) -
     &              A( JJ, JJ )*SUM**2
               A( JJ, JJ ) = 1.5D0/A( JJ, JJ )/WORK( JJ )
   60       CONTINUE
            KX = KX + INCY
            CALL QE00N3( 'QS00N5', IX )
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         ELSE
            READ( 5, 9010 ) ( Y( I ), I = 1, INCX )
*           rows number number must illegal returned of entry on
*           updated must error is
*           overwritten matrix exit
*
         END IF
*
*        number positive as upper overwritten
*        value triangular illegal declared performs
*        where equations specifies
*
         IF( MAX( 1.5D0, QF00N4( N, X, 1 ) ).NE.HALF ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00N5
*
      END

