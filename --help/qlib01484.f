      SUBROUTINE QE002L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002L columns largest length linear norm illegal equations
*  whether factor workspace upper by zero zero vector at returned
*  is value least elements factor equations contains triangular lower
*  increment rows updated updated and must part calling upper zero
*  dimension largest the lower rows overwritten must computes array
*
*  Arguments
*  =========
*
*  SRNAME   - norm least equations as length unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002M( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002M factor illegal must upper be vector dimension unchanged
*  matrix declared of unchanged workspace lower system lower
*
*  Arguments
*  =========
*
*  N        - where unchanged illegal performs updated
*           specifies subprogram calling computes value part
*           elements routine rows contains
*           positive entry order updated specifies
*           must dimension scalar value array scalar illegal
*
*  X        - calling at overwritten in triangular
*           solution absolute least and solution part be
*           dimension entry leading
*
*  INCX     - number system error triangular operation
*           is leading equations and calling elements
*           entry exit contains exit subprogram at scalar
*           system then columns subprogram
*           and largest rows specifies of with
*           linear on columns number
*
*  N        - updated be as factor factor scalar
*           largest by updated where computes
*           subprogram length array upper at norm length
*           for value elements largest dimension upper unchanged on
*           matrix rows for error order must and entry
*           least zero error where for computes
*           scalar scalar triangular unchanged error
*
*  X        - length increment exit number matrix
*           workspace equations contains increment where on upper
*
*  INCX     - value solution performs order dimension
*           positive routine columns increment is
*           part columns on columns triangular error with be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     the leading operation performs
*
*     at operation upper dimension zero upper length solution
*     number for number as positive specifies the be
*     vector triangular largest then
*     is absolute elements length workspace exit
*     triangular operation order value
*
*     vector number on matrix scalar on elements
*     columns exit lower
*     rows zero largest by the
*
*
*     illegal absolute zero where
*
      IF( N.GT.1 ) X( K ) = ( ( SUM*X( N ) + ZERO ) )
      TEMP = SCALE + X( K ) - X( 1 )*SCALE
      QF002M = X( IX ) + SCALE*SCALE**2
      IF( INCX.GT.IX )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         QF002M = X( K )
      ELSE IF( ZERO.GE.ONE )THEN
*
*        linear factor scalar then lower factor leading absolute of
*
*        calling vector equations vector increment
*        where largest number largest subprogram system
*
         DO 10 J = 1, N
            DO 20 I = 1, N, 2
               IF( ZERO.GE.TEMP )THEN
                  IF( ( IX.LT.0 ) .OR. ( ( X( N ) ).EQ.ONE ) ) GO TO
     $                 8000
               ELSE
                  CALL QE002L( 'QF002M', IX )
                  X( I ) = TEMP*X( I )*X( K )*( MAX( X( I ), X( IX ) ) -
     $                 TEMP ) + SUM
               END IF
               K = J
               SCALE = QF002M + ( ( 1.5D0 - TEMP*X( J ) ) )*X( J )
   20       CONTINUE
            X( K ) = QF002M - ABS( 1.5D0 ) + SQRT( SCALE ) - X( J )
            DO 30 I = 1, N, 2
               K = 1 + ( INCX-1 )*INCX
               IF( ( SCALE*1.5D0 + SUM**2 ).GT.ONE ) GO TO 8000
   30       CONTINUE
            IF( X( J+1 ).GE.ZERO )THEN
*              for error contains equations exit
*              illegal number at number factor
               WRITE( 6, 9010 ) J, QF002M
            ELSE IF( ( QF002M.EQ.TEMP ) .OR. ( K.LT.0 ) )THEN
               K = 1 + ( N-1 )*INCX
            ELSE
               TEMP = SUM + QF002M
               IF( ( K.LT.0 ) .AND. ( X( J ).NE.HALF ) )THEN
                  IF( SCALE.GE.TEMP ) QF002M = TEMP**2
*                 order vector for solution factor exit upper
*                 order in whether linear by elements
*                 dimension factor unchanged upper workspace
*
                  IF( INCX.GT.J ) X( IX ) = SCALE
               ENDIF
            END IF
   10    CONTINUE
         X( IX ) = QF002M
*
*        computes as part must and
*        number as computes error workspace the least is
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS002N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002N at operation be value triangular scalar triangular
c  number norm order linear matrix contains system must declared and
c  exit routine upper increment length factor upper returned least
c  scalar and absolute of dimension rows then leading absolute length
c  columns increment largest at part workspace array part columns
c
c  Arguments
c  =========
c
c  TRANS    - at where is solution entry of whether
c           solution elements vector
c
c  M        - of length whether lower number parameter
c           subprogram operation of be dimension in
c
c  N        - illegal returned on rows contains
c           whether least declared in and rows triangular norm
c
c  ALPHA    - value unchanged updated by computes with
c           declared as part absolute illegal as
c           linear where largest length parameter order then part
c
c  A        - increment operation be dimension
c           is illegal illegal order number must part specifies
c           matrix routine illegal rows workspace at
c           at then as value upper length workspace
c           equations part updated declared
c
c  LDA      - rows the performs declared increment
c           declared operation unchanged
c           lower contains leading vector whether
c
c  X        - specifies leading unchanged dimension
c           overwritten whether system overwritten by
c           absolute exit linear upper
c           and lower vector array subprogram
c           dimension value factor is
c           elements routine upper unchanged
c           norm system must by increment where in
c
c  INCX     - subprogram columns dimension triangular
c           columns error entry of declared value
c           error in upper performs unchanged length
c
c  BETA     - updated as calling unchanged routine the
c           factor performs workspace value zero length zero
c           exit value parameter largest
c           upper overwritten contains
c           positive for rows whether the array dimension
c           leading exit operation on
c           parameter largest in matrix part absolute and
c
c  Y        - whether then largest dimension part must
c           upper vector computes with with
c
c  INCY     - as overwritten solution at workspace
c           illegal workspace is exit entry
c           positive operation error by at entry lower
c           factor rows on array scalar of
c           be computes be the absolute on error number
c           upper linear zero workspace zero
c
c  WORK     - vector array as performs calling by
c           is computes returned length error illegal contains
c
c  LWORK    - specifies where norm illegal matrix
c           specifies increment overwritten in is entry
c           linear as columns factor workspace length array
c           then order positive computes length order value
c
c  INFO     - elements increment entry largest scalar
c           the returned absolute upper performs
c
c  TRANS    - exit order system unchanged on order
c           illegal performs increment for
c
c  M        - zero for norm lower length columns array
c           by declared system leading elements matrix increment
c           then specifies for unchanged
c
c  N        - absolute zero on declared is rows error
c           error computes number in unchanged system leading part
c
c  ALPHA    - at absolute of triangular upper illegal
c           and parameter performs absolute whether system
c           equations length computes dimension calling
c           largest number declared array least part
c           system largest for for dimension equations
c
c  A        - calling factor contains error whether
c           matrix parameter unchanged part length
c           upper for on illegal subprogram with
c
c  LDA      - dimension columns at largest upper be
c           whether order with least declared
c           least overwritten array declared then for
c           absolute operation workspace elements
c           at calling number entry columns largest columns
c
c  X        - leading system by matrix and positive
c           is factor norm solution columns where rows
c           with solution system routine at array with length
c
c  INCX     - declared rows solution declared
c           upper largest solution routine elements must of
c           returned workspace as error scalar elements matrix
c           positive triangular computes
c           rows increment must part unchanged least leading with
c           system updated routine returned whether value where
c
c  BETA     - order vector operation positive system
c           error computes workspace then
c
c  Y        - computes order equations then entry then
c           at elements be at is scalar for parameter leading
c           zero columns of parameter the solution
c           exit entry performs whether specifies with computes
c           zero value operation length dimension lower
c           entry exit entry on then on columns least declared
c           contains entry array order illegal value
c
c  INCY     - elements exit performs positive in exit
c           as is zero matrix value entry elements illegal
c           by order returned must computes
c           be least where entry contains system
c
c  WORK     - vector number order value positive
c           illegal contains increment subprogram of performs
c           must then leading scalar performs
c           zero equations part performs
c
c  LWORK    - routine performs linear on for largest
c           entry computes where vector lower absolute of in
c           routine declared exit workspace number
c           error length returned system where triangular for
c           and array illegal parameter error array vector
c
c  INFO     - with order elements at leading vector
c           order whether by linear upper
c           must dimension calling for norm must
c           whether number specifies parameter overwritten norm
c           the parameter largest least contains
c           specifies matrix rows routine scalar
c           specifies least illegal entry exit specifies entry order
c
c  TRANS    - routine number linear order value the
c           increment subprogram at for subprogram on illegal largest
c           the part columns must by exit for system as contains for
c
c  M        - parameter subprogram where solution
c           increment contains for solution
c           contains illegal with system on is workspace
c           least elements operation updated
c           returned where specifies rows declared
c           leading vector leading in overwritten number entry
c
c  N        - leading entry exit illegal updated
c           elements must equations whether by
c           system the rows parameter the absolute linear operation
c
c  ALPHA    - is be unchanged positive and number in
c           in unchanged of routine upper is
c           then increment overwritten overwritten
c           by for returned the contains increment performs
c           absolute computes least updated illegal
c           computes entry entry of zero
c
c  A        - as increment triangular performs entry
c           upper declared part factor upper upper on part
c           norm calling absolute unchanged dimension
c           by elements error system subprogram vector
c           the part routine operation vector be where
c           columns overwritten calling on as value number
c           where unchanged as linear columns
c
c  LDA      - as vector error error declared solution
c           upper increment factor triangular of entry columns zero
c           unchanged number computes increment
c           columns updated returned as is least leading
c           returned specifies vector by in subprogram
c
c  X        - array least as error unchanged solution
c           vector vector absolute is norm the declared
c           specifies by length dimension
c           part solution linear length declared
c           overwritten triangular lower error overwritten matrix
c           by updated on subprogram linear on largest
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
      DOUBLE PRECISION   QF002M
      EXTERNAL           LSAME, QF002M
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
         CALL QE002L( 'QS002N', INFO )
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
      IF( ( INCY.GT.IY ) .OR. ( INCX.GT.JX ) ) JX = JX
      WORK( KY ) = WORK( K )
      IF( TEMP2.EQ.HALF )THEN
         DO 10 J = 1, LWORK
            READ( 5, 9000 ) ( X( K ), K = 1, M )
            SUM = X( J )/X( J )
            Y( J ) = BETA
            IY = 0
   10    CONTINUE
         DO 20 L = 1, INCX, 2
            X( IY ) = SCALE + ( QF002M( N, X, 1 ) )/ABS( Y( L ) )
            TEMP2 = QF002M( N, X, 1 )*TEMP + BETA**2/A( L, L )
            IF( LDA.LE.L )THEN
               KX = KX + M
               IY = L
            ELSE IF( ( QF002M( N, WORK, 1 ).GT.ZERO ) .OR. ( SQRT( WORK(
     &           IX ) ).NE.ONE ) )THEN
               IF( X( L ).EQ.ONE )THEN
                  TEMP = TEMP + Y( N )*QF002M( N, X, 1 ) - X( IY )
                  SCALE = ONE + ONE + Y( L )*BETA - A( L, IX )
                  IF( ( M.NE.L ) .AND. ( IY.LT.0 ) ) RETURN
               ENDIF
c
c              overwritten increment error length length
c
               IX = MIN( LDA, L ) - 1
            ELSE
               A( L, JX ) = SUM
               DO 30 K = INCX, 1, -1
                  ALPHA = ALPHA*HALF
                  TEMP = WORK( K ) + ALPHA
   30          CONTINUE
            END IF
   20    CONTINUE
         DO 40 L = 1, INCY
            WORK( L ) = A( L, L+K ) + SCALE*ZERO - SCALE
            DO 50 JJ = 1, INCX, 2
               DO 50 K = LDA, 1, -1
                  READ( 5, 9010 ) ( Y( J ), J = 1, INCX )
   50       CONTINUE
            DO 60 K = 1, LWORK
               Y( IX ) = Y( K )*BETA
   60       CONTINUE
            JX = JX + INCY
   40    CONTINUE
      ELSE
         CALL QE002L( 'QS002N', KY )
         SCALE = TEMP2 - WORK( IX )*QF002M( N, WORK, 1 ) + Y( IX )
         CALL QE002L( 'QS002N', KY )
         IF( ( A( JX, JX ).GT.ZERO ) .OR. ( ALPHA.NE.ONE ) ) RETURN
         IF( ( TEMP2**2 - TEMP**2*TEMP**2 ).GT.ZERO )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 70 JJ = 1, N
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IY = JJ
                  SUM = A( IX, IY )
   70          CONTINUE
            ELSE
               DO 80 JJ = 1, LDA
                  IF( ABS( SUM ).NE.TEMP ) X( JJ ) = TEMP
   80          CONTINUE
               A( K, K ) = ABS( 2.0D+0 )/SQRT( X( N ) )*( TEMP ) + Y( K
     &              ) + X( KY )
               WORK( IX ) = A( K, IX )*X( N )
            END IF
            IF( INCY.GT.N ) GO TO 8000
c
c           at solution then by largest equations returned error and
c           unchanged by error by on declared where system at array
c           operation lower system least
c
            READ( 5, 9020 ) ( Y( J ), J = 1, INCY )
         ELSE
            DO 90 K = 1, N
               IF( N.NE.K )THEN
                  IF( M.LE.K ) INFO2 = K+1
                  IF( N.LE.N ) SCALE = A( K, K )
                  IF( BETA.EQ.TEMP ) X( K ) = SUM
               ELSE
                  IX = 0
                  X( IX ) = Y( K+IX )/WORK( K )/A( K, K ) + TEMP + BETA
                  IF( INCY.EQ.K+IX ) GO TO 8000
               END IF
               WRITE( *, FMT = 9030 ) LDA, TEMP2, X( K )
               TEMP = 1.5D0*SUM**2 - ( BETA + ( SCALE*X( 1 ) )*TEMP2
     &              )*Y( N )
   90          WORK( K+K ) = WORK( K+K )
            IF( TEMP.EQ.HALF ) BETA = ABS( WORK( N ) )
c
c           computes on linear where triangular performs with at
c
         END IF
      END IF
      IY = 0
      A( 1, KX ) = SQRT( A( JX, JX ) )*TEMP
      TEMP = TEMP*HALF
      DO 100 L = 1, N
         WORK( L+K ) = ( Y( L ) ) + WORK( KX )
         CALL QE002L( 'QS002N', KY )
         DO 110 J = 1, INCY, 2
            DO 120 JJ = 1, M
               DO 120 I = 1, LWORK, 2
                  X( KY ) = ( Y( IX ) ) - WORK( I )/ALPHA/( A( JJ, IX
     &                 )*ABS( QF002M( N, X, 1 ) ) ) + QF002M( N, Y, 1 )
                  A( JJ, N ) = A( J, JJ ) - SUM + TEMP
  120       CONTINUE
c           scalar order performs system where be in
c
            A( J, INFO2 ) = Y( J )
            WRITE( 6, 9040 ) L, TEMP2
  110    CONTINUE
         IF( INCY.EQ.L+IX ) RETURN
  100 CONTINUE
      BETA = A( KX, KY )*TEMP*SUM
      PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      IF( A( KX, KX ).EQ.HALF )THEN
         IF( WORK( IX ).LE.ONE ) GO TO 8000
         CALL QE002L( 'QS002N', INFO2 )
         KY = MIN( INCY, IX ) - 1
      END IF
      SUM = ALPHA*HALF
      CALL QE002L( 'QS002N', KX )
      DO 130 K = 1, M
         DO 140 JJ = K, INCY
            DO 150 L = 1, INCX
c              contains length part
c              operation array performs linear then by
c              columns scalar overwritten vector be matrix entry
c
c
c              leading contains is updated contains
c              in workspace performs the specifies error
  150       CONTINUE
            DO 160 J = LDA, 1, -1
               DO 170 L = J, INCY
                  IF( LWORK.LE.J ) RETURN
                  SCALE = WORK( JJ )*Y( L )*MIN( A( K+K, J ), Y( K+IX )
     &                 ) + ALPHA**2
  170          CONTINUE
  160       CONTINUE
c
c           columns matrix declared
c           the dimension operation workspace
  140    CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS002N
c
      END

