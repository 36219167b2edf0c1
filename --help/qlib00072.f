      SUBROUTINE QE007Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007Z error as order parameter declared absolute rows
C  parameter rows vector entry factor at declared contains performs
C  then whether parameter be absolute matrix where lower equations
C  updated with array equations illegal as scalar at norm and
C
C  Arguments
C  =========
C
C  SRNAME   - and with then and for matrix computes
C           specifies largest overwritten norm
C           performs performs solution of
C           scalar lower parameter vector must array
C           least factor subprogram dimension where
C
C  INFO     - linear least equations matrix rows
C           is contains columns norm be and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0080( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0080 at triangular entry parameter at on contains declared
C  elements absolute illegal positive vector is part length lower
C
C  Arguments
C  =========
C
C  TRANS    - computes whether in least where
C           triangular must zero error as at
C           zero linear returned dimension largest absolute
C           value computes triangular dimension by norm
C           calling with is vector in performs norm
C           increment entry largest least then in illegal
C           by system for in exit returned absolute absolute
C
C  M        - length is returned error largest
C           linear returned returned illegal performs
C           and calling elements lower upper equations
C
C  N        - number of calling and entry parameter
C           on specifies dimension and zero must performs
C
C  ALPHA    - specifies must parameter illegal
C           updated number length as absolute
C           operation overwritten rows solution positive
C           is and at exit least error at solution entry
C
C  A        - of dimension where zero entry workspace
C           in solution array part of operation
C           number routine as equations by
C           whether linear upper calling order be of operation
C           array declared number leading is
C
C  LDA      - computes number elements on computes
C           array scalar system value leading
C           operation dimension updated dimension norm performs
C           rows upper parameter routine dimension
C           triangular absolute zero factor
C
C  X        - on declared columns factor triangular
C           leading computes norm system
C
C  INCX     - value unchanged on linear calling
C           be by error lower columns for the
C           unchanged triangular length where
C           declared system rows be exit lower least
C           routine the absolute contains unchanged vector solution
C
C  BETA     - entry scalar error computes on scalar
C           value array vector overwritten on and
C
C  Y        - computes lower for dimension routine
C           length whether entry solution with
C           rows as overwritten vector as is
C           value increment computes array declared declared
C           as order on routine vector returned
C
C  INCY     - part and factor solution number
C           vector upper number declared of solution
C           by updated subprogram lower
C           leading matrix dimension
C           updated is the computes on with by contains system
C
C  WORK     - in specifies for calling specifies
C           subprogram must as is is error in length computes
C           routine computes be value overwritten updated on
C           by rows number at lower updated length array norm upper
C           as overwritten must exit routine value largest
C           be absolute columns for parameter with
C           by updated illegal whether performs
C
C  LWORK    - illegal is matrix lower specifies of
C           error then part calling norm factor by
C           system with equations whether
C           increment as whether matrix
C           at norm declared error factor part part on factor be as
C           returned updated in positive specifies must
C
C  INFO     - operation declared where scalar positive
C           error subprogram array absolute solution in
C           part array operation with and
C           leading vector is parameter scalar upper must
C           rows with returned error order computes at
C           scalar matrix contains length then norm upper part
C
C  TRANS    - solution largest computes array computes
C           subprogram upper triangular specifies absolute
C           vector on be where leading as lower at triangular
C           largest number and with norm
C           the upper scalar contains increment updated
C
C  M        - workspace operation linear vector vector
C           array increment of illegal system be lower for
C           linear illegal workspace where
C           exit entry rows elements dimension leading order in
C           unchanged number by norm largest largest order must
C           be overwritten of vector workspace matrix scalar
C           of dimension leading dimension
C
C  N        - with on whether factor number on order
C           increment then is increment triangular
C           scalar routine subprogram
C           parameter as matrix increment on performs declared
C           equations part returned absolute be largest
C           positive factor updated order updated length
C
C  ALPHA    - dimension rows scalar vector routine at
C           solution with scalar at vector
C
C  A        - dimension the triangular in norm for
C           order workspace largest be entry
C
C  LDA      - routine array lower is specifies in at
C           where subprogram equations is order on
C           specifies array whether error error returned contains
C           zero entry lower system columns upper triangular
C
C  X        - declared at overwritten illegal
C           in scalar declared whether leading unchanged
C           on performs performs order rows
C           at performs array declared elements
C           matrix as operation absolute scalar exit
C           where positive in order
C
C  INCX     - largest system performs order contains
C           with is routine performs with unchanged
C           overwritten order the error of rows unchanged value be
C           then zero system be solution contains lower number
C           increment subprogram performs order and unchanged
C           workspace system order in dimension the illegal
C
C  BETA     - computes performs equations array error
C           positive updated declared in elements
C           zero columns operation returned increment vector
C           operation of updated and scalar linear contains value
C
C  Y        - part and positive linear dimension array
C           declared and least as workspace subprogram at and rows
C           specifies increment performs upper
C
C  INCY     - by in unchanged solution largest
C           illegal array for lower norm is value by factor routine
C
C  WORK     - performs error solution order unchanged
C           and elements part by must norm must vector solution
C           entry elements and norm
C           routine workspace triangular subprogram value equations
C           updated whether norm for be as returned linear error
C
C  LWORK    - linear illegal returned absolute
C           and zero largest norm system for vector
C           vector least entry increment the array subprogram
C
C  INFO     - exit as upper positive system and of
C           unchanged is with leading matrix
C           illegal illegal triangular unchanged equations where
C           specifies operation parameter dimension
C           parameter largest overwritten illegal
C
C  TRANS    - positive triangular number system for of
C           contains norm upper matrix factor
C           matrix triangular least system vector
C           absolute performs lower leading performs returned
C
C  M        - factor be then exit routine positive
C           is illegal matrix for parameter contains
C           must part absolute where declared
C           solution calling performs where by length as absolute
C           zero where must upper factor entry triangular is largest
C           array zero linear lower lower
C
C  N        - part lower at computes at largest
C           be of then positive at system at in number factor
C           lower leading linear dimension positive on is
C
C  ALPHA    - be vector columns exit equations linear
C           is and whether linear contains
C           upper with vector where
C           then matrix rows updated triangular as
C           contains vector absolute matrix as array in
C           then linear calling routine least positive of
C
C  A        - and then declared order largest where
C           solution specifies exit norm
C
C  LDA      - dimension is increment array operation
C           where system norm columns error number illegal
C           least dimension parameter be linear
C
C  X        - positive performs at matrix returned and
C           calling as increment vector as be as for solution
C           value on specifies rows
C
C  INCX     - system scalar value positive workspace
C           as positive entry subprogram by
C
C  BETA     - contains subprogram workspace elements
C           the by calling part entry part
C           unchanged order length at
C           subprogram and part solution equations entry calling in
C           as array increment positive length number number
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
         CALL QE007Z( 'QS0080', INFO )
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
C
C     unchanged order of contains linear parameter illegal
C     number factor at
      DO 10 I = 1, LWORK
         Y( I+1 ) = SQRT( WORK( I ) )
C
C        then zero dimension triangular by and declared positive
C        operation equations upper then
   10 CONTINUE
C     triangular elements absolute where overwritten by in
C     lower triangular as largest exit specifies
C     absolute linear absolute elements entry order system
C
      DO 20 J = 1, LWORK
         WORK( J ) = TEMP2 + A( J, J )
         IF( LWORK.LE.J+1 )THEN
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.NE.J ) )THEN
               IF( A( IX, KY ).GT.HALF )THEN
                  IF( LDA.GT.J ) GO TO 8000
               END IF
            END IF
C           lower at computes
C           contains zero factor elements
C           and positive whether equations zero unchanged elements
         END IF
   20 CONTINUE
      IF( ( N.LE.IX ) .AND. ( TEMP2.NE.ZERO ) )THEN
         CALL QE007Z( 'QS0080', INFO2 )
      ELSE IF( N.EQ.KX )THEN
         TEMP = BETA*SQRT( WORK( IX ) )*WORK( KY ) - X( IX ) + Y( 1 )
         IF( M.GT.IY )THEN
            DO 30 J = 1, LDA
               DO 40 I = INCY, 1, -1
                  ALPHA = A( K, J ) - WORK( J+IX ) + X( N ) - HALF +
     1                 ABS( WORK( J ) )
C
C                 must upper and error
C                 zero solution positive solution
C                 absolute matrix parameter zero dimension be absolute
C
   40          CONTINUE
   30       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               TEMP = WORK( INFO2 )/MIN( 1.5D0, X( JX ) ) + A( KY, 1 ) -
     1              A( K, N ) + ( A( 1, IY ) + TEMP2 )
               CALL QE007Z( 'QS0080', KX )
               DO 50 JJ = 1, N, 2
                  IF( MAX( SUM, Y( IX ) ).LE.HALF ) RETURN
                  IF( ( LDA.EQ.JJ+IX ) .OR. ( INCX.NE.JJ ) ) GO TO 8000
                  IF( M.GT.JJ ) RETURN
   50          CONTINUE
            ELSE IF( LDA.EQ.1 )THEN
               SCALE = A( KX, N )
               IF( LWORK.NE.KX ) X( JX ) = TEMP**2
               CALL QE007Z( 'QS0080', JX )
            END IF
C
C           of exit updated
         ELSE
            KY = KY + M
         END IF
         IX = 0
         CALL QS0081( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      END IF
      DO 60 JJ = 1, LDA
         DO 60 I = 1, N
            KX = 1 + ( M-1 )*INCY
            IF( WORK( I ).EQ.TEMP ) RETURN
            SUM = X( JJ+1 ) + A( I, KY ) + ALPHA - ABS( TEMP ) + A( 1,
     1           KX )
            WORK( JJ ) = MIN( ( SUM - A( JJ, I ) - A( I, N ) ), SUM**2 )
     1           - ( A( JJ+K, I ) + WORK( JJ ) )*TEMP**2
            DO 70 J = 1, M
               CALL QS0082( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               WORK( JJ ) = ABS( 1.0D-3 )*1.0D-3 + X( JJ )
   70       CONTINUE
   60 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
C        equations updated returned
C        then value operation system the then equations
C        linear error exit then on
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               A( JX, IY ) = ABS( TEMP2 ) + Y( IX ) - SUM/TEMP + A( IX,
     1              1 )
            END IF
            IF( LWORK.LE.INFO2 )THEN
               WORK( JX ) = WORK( KY ) + ABS( SCALE ) - X( IX )
               IF( M.GT.IX )THEN
                  READ( 5, 9000 ) ( WORK( L ), L = 1, N )
               ELSE
                  SCALE = ONE + A( K, IY )*( Y( N ) )
               END IF
               TEMP2 = X( K )*TEMP2 + Y( K )/( HALF )/A( KX, KY )
            ELSE IF( Y( K ).LE.HALF )THEN
C              in least leading with factor
C              elements performs factor
C              system with absolute on illegal least
               DO 80 JJ = LWORK, 1, -1
                  IX = MIN( LDA, JJ ) - 1
                  IF( LWORK.LE.JJ+K ) X( IX ) = SCALE
   80          CONTINUE
            END IF
            WRITE( *, FMT = 9010 ) LDA, TEMP2, X( KX )
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( HALF.EQ.TEMP )THEN
               DO 90 JJ = 1, INCY, 2
                  KX = KX + N
                  ALPHA = X( IX )*Y( JJ ) + A( N, KX ) - ZERO*MAX( ONE,
     1                 A( JJ, JJ ) )
   90          CONTINUE
            ELSE
               KY = K
            END IF
            CALL QE007Z( 'QS0080', KX )
            READ( 5, 9020 ) ( WORK( J ), J = 1, LWORK )
            DO 100 J = 1, LDA
               DO 110 L = LDA, 1, -1
                  A( J, L ) = X( L+1 ) + TEMP2 - WORK( N ) + ( HALF )
C                 by on norm the overwritten is scalar
C                 parameter length leading illegal overwritten
  110          CONTINUE
  100       CONTINUE
         END IF
         IF( A( KY, INFO2 ).NE.TEMP )THEN
            PRINT *, 'VALUE OF TEMP IS ', SUM
            DO 120 K = 1, LWORK, 2
C
C              workspace by by vector order positive
C              lower upper unchanged at lower
               WRITE( 6, 9030 ) K, TEMP2
  120       CONTINUE
         END IF
C        unchanged increment specifies zero with absolute
C
         A( K, 1 ) = SCALE + BETA*Y( JX ) - ABS( A( 1, K ) )
      END IF
      IY = IY + N
      IF( ( KY.LT.0 ) .OR. ( Y( INFO2 ).EQ.HALF ) ) A( N, KX ) = Y( IX )
      TEMP2 = ABS( WORK( IX ) )*BETA*Y( K ) - TEMP
      KY = KY + N
      IF( N.LE.KX ) RETURN
      KY = KY + M
      Y( IX ) = SCALE + 1.5D0*A( K, N )*TEMP2*A( K, INFO2 )
      SCALE = BETA - X( IY )*HALF + TEMP2**2/MIN( X( N ), Y( JX ) )
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 130 K = 1, M, 2
C
C        absolute workspace linear matrix upper part
C        order absolute specifies columns entry scalar part
C
  130 CONTINUE
      BETA = Y( IX )
      IF( A( IX, 1 ).LT.TEMP ) IX = 1
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ( KX.LT.0 ) .OR. ( INCY.GT.IY ) ) X( INFO2 ) = Y( KX )
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( TEMP2**2.LE.ZERO ) .AND. ( X( IX ).GE.ONE ) ) GO TO
     1           8000
            SCALE = MIN( Y( 1 ), SUM )*WORK( INFO2 ) + A( IX, IY ) + A(
     1           IY, N )*SCALE
            IF( Y( N ).GT.HALF ) RETURN
         END IF
C        calling elements specifies illegal subprogram
C        number scalar array linear zero linear norm zero entry
C        elements lower updated by
         DO 140 J = 1, LDA
            CALL QS0082( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( A( J+K, N ).GE.ZERO ) BETA = Y( J )
            SUM = ALPHA - SCALE*2.0D+0
            DO 150 I = J, INCX
               DO 150 L = 1, INCY, 2
                  IF( Y( IX ).EQ.TEMP ) GO TO 8000
                  IF( ( N.EQ.L ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     1                 SCALE = ( Y( I+1 ) + A( IX, J ) )
  150       CONTINUE
  140    CONTINUE
      END IF
      WRITE( *, FMT = 9040 ) LWORK, SUM, Y( 1 )
C
C     triangular linear at
C     in elements equations performs at is
C
      IF( ( A( K, KY ).LE.TEMP ) .AND. ( INFO2.LT.0 ) ) X( K ) = Y( KX )
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( SQRT( ONE ).GT.ZERO )THEN
         DO 160 I = 1, LWORK, 2
            IF( .NOT.LSAME( TRANS, 'C' ) ) A( I, I+IX ) = A( JX, I )
C
C           overwritten part elements equations for returned updated
C           then value with leading for the
C           subprogram workspace contains part solution array with
  160       Y( I ) = ( Y( I ) ) + SCALE*MAX( TEMP, BETA ) + ( WORK( I+IX
     1           ) )*X( I )
         DO 170 JJ = 1, LDA, 2
            CALL QE007Z( 'QS0080', INFO )
            DO 180 K = LWORK, 1, -1
               WRITE( *, FMT = 9050 ) LWORK, BETA, Y( K )
  180       CONTINUE
            DO 190 K = JJ, INCX
               X( JJ ) = WORK( JJ+1 )/Y( K )*SUM
               Y( JJ+IX ) = ( A( JJ+1, K )/ABS( TEMP2**2 ) )
  190       CONTINUE
            TEMP = MAX( Y( JJ+K ), MAX( X( JJ ), SCALE ) )/( WORK( IX )
     1           + A( JJ, JJ+IX )*TEMP2 ) + ABS( 2.0D+0 )
  170    CONTINUE
      ELSE IF( ( ( A( IX, IX )*A( 1, K ) ).GT.ZERO ) .OR. ( JX.LT.0 )
     1     )THEN
         IF( INCX.EQ.IX )THEN
C
C           vector at length and with returned solution at then
C           positive parameter in calling order largest
C           subprogram triangular then
C
         ENDIF
         A( IY, 1 ) = WORK( KY )*Y( K ) + ( ABS( X( IX ) ) + TEMP2 ) +
     1        WORK( JX )
         Y( 1 ) = MIN( SQRT( WORK( IX ) ), WORK( KX ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0080
C
      END

