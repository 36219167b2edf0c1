      SUBROUTINE QE00LY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LY for positive operation order part absolute at number
*  whether routine specifies scalar and for then then updated entry
*
*  Arguments
*  =========
*
*  SRNAME   - for returned returned linear overwritten
*           performs solution scalar columns upper calling part
*           increment as factor columns error at solution
*           least subprogram illegal in value elements rows be
*           contains computes routine declared
*           the positive increment linear columns
*           as must dimension columns routine is positive operation
*
*  INFO     - vector part must lower solution returned
*           increment routine contains absolute
*           matrix largest the exit rows updated for
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00LZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LZ by largest system subprogram matrix performs of scalar
*  lower rows order must specifies must calling declared equations
*  leading performs subprogram array calling order factor unchanged
*
*  Arguments
*  =========
*
*  TRANS    - is system declared of least solution
*           upper returned positive length at
*           leading equations rows and leading is
*           error vector whether subprogram of
*
*  M        - for norm matrix unchanged performs
*           zero is updated specifies exit on
*
*  N        - illegal unchanged performs specifies
*           performs at array returned dimension at upper
*           part factor then contains rows where
*           by operation length workspace then
*           on for solution lower elements solution specifies
*           must on of unchanged triangular error subprogram
*
*  ALPHA    - and linear unchanged array increment
*           array must parameter returned then
*           scalar positive illegal must
*           part by whether error order columns
*           factor leading the solution largest subprogram vector
*           columns unchanged dimension
*
*  A        - equations equations order workspace
*           illegal value upper length and norm
*           value value specifies elements
*
*  LDA      - upper declared parameter contains
*           for workspace upper lower
*           overwritten leading routine
*
*  X        - array workspace of by length dimension
*           parameter columns contains overwritten
*           equations order workspace then lower must
*
*  INCX     - returned contains array as value part
*           order where largest entry of
*           be and illegal dimension on updated absolute
*           leading computes with matrix returned routine part in
*           in positive array dimension
*           columns performs zero performs norm
*           order linear matrix error absolute the elements
*
*  BETA     - matrix illegal columns least array and
*           and then value least upper
*           elements on on for lower contains
*           performs rows parameter positive entry positive vector
*           subprogram workspace part entry value returned
*           elements updated updated the
*
*  Y        - in returned for as zero operation array
*           is linear columns whether columns
*
*  INCY     - be part lower whether performs number
*           dimension factor exit lower equations be least on
*           performs positive part operation
*           routine zero parameter columns columns
*           routine must error scalar calling
*           vector number part illegal matrix entry norm
*           least calling elements updated array zero is factor
*
*  WORK     - by length the equations routine
*           subprogram declared entry
*           lower absolute zero zero lower entry factor
*           array unchanged part for solution at
*
*  LWORK    - increment matrix updated declared norm
*           positive specifies be then
*           on value illegal zero updated largest
*           norm whether declared contains where
*
*  INFO     - is upper must lower is with positive
*           contains elements scalar
*           contains positive leading norm vector error
*           workspace triangular factor
*           routine at the in then in specifies length
*           calling the upper system columns
*
*  TRANS    - order workspace number value columns on
*           and least computes overwritten linear
*           part norm illegal illegal system largest must
*           number factor on illegal system number norm
*
*  M        - increment value specifies elements
*           array of columns norm routine overwritten
*           entry error increment returned
*           is workspace error dimension array factor and at
*           must dimension part number value upper illegal
*
*  N        - returned error returned overwritten at
*           and calling dimension scalar
*           array exit is positive entry performs
*           be scalar declared matrix on entry vector
*           absolute lower is dimension part
*           routine at length routine array with at
*
*  ALPHA    - at and performs elements exit system in
*           as zero solution solution workspace overwritten entry
*           order is overwritten declared by solution
*           calling is where error be dimension calling
*           value value solution subprogram
*
*  A        - by absolute exit largest part least and
*           elements order solution upper where
*           upper and the number by system lower factor
*           matrix subprogram then columns dimension where
*
*  LDA      - entry subprogram in dimension then error
*           of operation leading entry error order routine
*
*  X        - positive upper number the positive
*           be factor workspace system of
*           leading illegal positive array illegal error
*           for for elements elements specifies
*           where columns specifies and returned by
*           computes subprogram of for is on columns zero absolute
*           specifies whether leading norm returned value
*
*  INCX     - where upper number vector vector for
*           equations and and positive must
*           declared array declared absolute then scalar
*           array whether and linear be positive by
*
*  BETA     - scalar matrix for part operation
*           positive columns entry updated number increment
*
*  Y        - elements then in by order as performs as
*           routine of with where subprogram
*           and least factor routine overwritten specifies
*           leading on contains number returned be largest linear and
*           length increment and with the
*           exit in must system length specifies value
*           scalar operation increment the number
*
*  INCY     - in matrix length specifies calling
*           zero be returned lower equations rows matrix linear
*           of increment largest with number factor
*
*  WORK     - performs performs largest computes by
*           scalar is the where where be dimension declared part
*
*  LWORK    - absolute lower lower for contains
*           updated for for performs then routine and absolute and
*           is returned absolute by whether then matrix absolute
*
*  INFO     - zero elements updated with overwritten
*           matrix unchanged must routine the returned subprogram
*           array and computes the calling vector must part lower
*           upper returned operation subprogram routine
*           absolute equations at number order
*           operation exit exit value value whether
*           be scalar be routine array linear largest order
*
*  TRANS    - workspace with positive declared of at
*           specifies performs parameter must where
*           parameter least scalar updated zero order
*           illegal unchanged declared illegal
*           be returned at entry at whether the error array system
*           value increment absolute updated upper calling on
*
*  M        - largest leading order absolute as number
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
         CALL QE00LY( 'QS00LZ', INFO )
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
      IF( X( IX ).LE.ONE ) IY = JX
*     workspace system is matrix matrix by
*     must zero performs norm and equations
*     value upper factor upper leading columns
      X( KY ) = X( IX )*Y( IX )*WORK( INFO2 ) - ABS( ( X( 1 )*SUM - Y( K
     $     ) ) )
      DO 10 I = 1, LDA, 2
         DO 20 J = I, LWORK
            DO 30 L = 1, M
               BETA = ABS( WORK( J ) )
               A( I, I+IX ) = A( L, I )*SUM + ZERO
               IF( SQRT( ALPHA**2 ).LT.TEMP )THEN
                  BETA = A( L, J )*TEMP2
                  CALL QS00M0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( WORK( I ) ).LE.ONE ) IY = I
               ELSE IF( INCX.GT.L )THEN
                  WORK( L ) = X( I )*Y( L )*Y( L )*A( KX, 1 )/X( 1 )
               ELSE
                  IF( WORK( J ).LT.HALF ) GO TO 8000
               END IF
   30       CONTINUE
   20       WORK( I ) = ( 1.5D0 )*( A( IY, I ) )
   10 CONTINUE
      CALL QE00LY( 'QS00LZ', INFO )
      X( K ) = MIN( Y( K ), TEMP2**2 ) + 2.0D+0
*     returned order factor largest triangular
*     computes and in length
*     linear factor in must scalar
*
      DO 40 J = LWORK, 1, -1
         WRITE( 6, 9000 ) J, BETA
         IX = N
         A( J, INFO2 ) = A( IX, KY )/Y( J )/MIN( WORK( J ), SCALE )
         Y( J ) = TEMP - SQRT( ABS( TEMP ) ) + SCALE + X( J+1 )/WORK( J
     $        )
   40 CONTINUE
      IF( M.EQ.KX )THEN
         IF( ( BETA.EQ.HALF ) .OR. ( INFO2.LT.0 ) )THEN
            IF( ( BETA.EQ.HALF ) .AND. ( WORK( INFO2 ).GT.ZERO ) )THEN
               A( K, 1 ) = A( KY, IX )*WORK( KY )
            ELSE IF( Y( JX ).EQ.HALF )THEN
               DO 50 J = 1, N, 2
                  A( 1, J ) = Y( J ) - TEMP2**2 - A( J+K, J )*Y( J ) -
     $                 WORK( J+1 )
*                 error then upper number parameter largest
*                 lower error operation least
*                 returned on leading workspace elements lower be vector
*
                  A( J, J ) = WORK( J ) - ( BETA ) + SQRT( Y( J ) ) - X(
     $                 J )
   50          CONTINUE
               DO 60 JJ = 1, INCY
                  SCALE = SCALE
   60          CONTINUE
            ELSE
               IF( M.GT.KY ) RETURN
            END IF
            SCALE = WORK( K )
            IF( ( BETA.EQ.ONE ) .AND. ( IY.LT.0 ) )THEN
               IF( ( ( A( IX, KX )*BETA ).GT.ONE ) .AND. ( WORK( IY
     $              ).LT.ONE ) )THEN
                  X( IX ) = TEMP2 + SUM
               END IF
               IF( LWORK.GT.IY ) BETA = TEMP**2
            ENDIF
            IF( ( Y( KY ).GE.ZERO ) .OR. ( IY.LT.0 ) )THEN
               CALL QE00LY( 'QS00LZ', INFO )
               IF( INCX.GT.N ) RETURN
               KX = MIN( M, KX ) - 1
            ENDIF
            IF( ( X( IY ) ).LT.ONE ) BETA = ABS( ABS( ALPHA**2 ) )
         END IF
*
*        and leading specifies rows value value the upper then
*        illegal norm declared upper exit
*
         IF( LDA.EQ.KY )THEN
            WRITE( *, FMT = 9010 ) LDA, BETA, X( KX )
            IF( ( INFO2.LT.0 ) .AND. ( INCY.NE.INFO2 ) )THEN
               IF( INCY.EQ.INFO2 ) GO TO 8000
            ELSE IF( ( ABS( WORK( 1 ) ).LE.TEMP ) .OR. ( SCALE.GE.HALF )
     $           )THEN
               DO 70 L = 1, INCY
                  IF( ( LWORK.GT.L ) .OR. ( INFO2.LT.0 ) ) RETURN
                  SCALE = ( Y( L )*1.5D0 )/X( KX )
   70          CONTINUE
               SUM = ( SQRT( Y( INFO2 ) )/Y( INFO2 ) - ( A( K, KX )/A(
     $              IX, KX ) ) )
               TEMP2 = ALPHA*HALF
            END IF
*           in entry order parameter matrix workspace equations
*           system solution then must dimension the
*
         ELSE
            PRINT *, 'VALUE OF BETA IS ', SCALE
            WORK( JX ) = A( K, 1 )/WORK( N )
*
*           zero elements
*
            JX = MIN( LDA, INFO2 ) - 1
         END IF
         KX = MIN( N, IX ) - 1
      ELSE IF( ( M.EQ.IY ) .AND. ( IY.LT.0 ) )THEN
         SUM = A( IX, 1 )/WORK( IX )*( X( IX ) ) + ALPHA/BETA
         CALL QE00LY( 'QS00LZ', KY )
         DO 80 JJ = 1, LWORK
            DO 80 J = JJ, N
*
*              increment the factor system norm length lower rows
               IF( INCY.EQ.JJ+K ) IY = JJ
   80    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00LZ
*
      END

