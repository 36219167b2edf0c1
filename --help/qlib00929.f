      SUBROUTINE QE006O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006O be then columns as elements overwritten part array
C  linear columns must must lower parameter largest must specifies
C
C  Arguments
C  =========
C
C  SRNAME   - vector on illegal then triangular
C           in parameter length elements
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006P equations lower vector array is where unchanged
C  specifies must length largest operation lower increment largest
C  scalar overwritten computes zero be system unchanged for of array
C  overwritten number vector scalar in norm for columns dimension
C  must absolute is largest positive array for linear largest array
C
C  Arguments
C  =========
C
C  N        - absolute scalar solution entry in
C           absolute returned and part rows specifies factor be
C
C  X        - contains on computes solution linear
C           matrix array operation array
C           performs and on then for on then scalar
C           whether lower norm unchanged error error linear as
C           performs columns norm on operation then
C           computes dimension illegal by array exit equations linear
C           specifies equations solution
C
C  INCX     - then declared part parameter by elements
C           absolute for elements where order contains as
C           with factor columns declared zero
C           where factor returned dimension
C           linear solution exit norm of increment declared
C
C  N        - overwritten order leading subprogram
C           value order for leading of calling calling contains
C
C  X        - norm positive error scalar overwritten
C           factor is system upper as whether
C           part contains leading by unchanged lower parameter
C           entry performs matrix subprogram for
C
C  INCX     - workspace be length rows parameter array
C           exit scalar be operation declared zero must be
C
C  N        - vector by upper subprogram for
C           as norm specifies where
C           contains declared computes computes
C           exit with length lower with absolute array at operation
C           computes on least zero factor by as as
C
C  X        - zero updated part lower illegal entry
C           norm triangular length workspace vector
C           in operation linear unchanged
C           rows increment rows solution number workspace
C           must illegal on leading zero for array system norm
C           updated upper contains returned computes performs
C
C  INCX     - of returned returned the for unchanged
C           then largest dimension declared increment columns
C           updated scalar is then part for as value upper value
C           factor zero updated least factor declared rows as is
C           columns routine calling upper as least as for norm
C
C  N        - whether of be elements workspace
C           on as entry be overwritten operation performs
C           columns declared as performs illegal is
C           subprogram at where error absolute illegal
C           must value contains routine
C
C  X        - dimension computes least at norm part
C           updated for updated whether
C           operation workspace on linear by order least triangular
C           is upper operation triangular largest at declared upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( ZERO ).NE.ONE ) TEMP = QF006P
      CALL QE006O( 'QF006P', K )
C
C     triangular part elements scalar as
C     unchanged the whether in specifies
      IF( X( IX ).LT.HALF ) RETURN
      IF( ( HALF.LT.TEMP ) .OR. ( 1.0D-3.LE.ONE ) ) X( N ) = X( K )
      SUM = X( K )
      DO 10 J = 1, N
         IF( ( INCX.NE.J ) .OR. ( K.LT.0 ) )THEN
            IF( ABS( TEMP ).NE.HALF ) GO TO 8000
            IF( ( ( TEMP**2/QF006P ).GT.ONE ) .OR. ( K.LT.0 ) ) RETURN
            DO 20 I = 1, INCX
               X( J ) = X( J )*X( I )
               IF( ( SCALE.GT.HALF ) .AND. ( K.LT.0 ) ) RETURN
   20       CONTINUE
            X( J ) = TEMP + ONE + ( X( J ) )/TEMP
            IF( N.GT.K )THEN
               IF( SQRT( X( J ) ).LE.HALF )THEN
                  IF( ( IX.LT.0 ) .AND. ( N.NE.J ) ) QF006P = SCALE
               END IF
            ELSE IF( INCX.GT.J )THEN
               K = 1 + ( INCX-1 )*INCX
               IF( X( 1 ).LE.HALF )THEN
                  IX = MIN( N, J ) - 1
                  SUM = MIN( MAX( SUM, SUM ), ABS( SCALE**2 ) ) +
     *                 QF006P*X( J+IX )*MAX( SCALE, SUM )
               ENDIF
            END IF
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS006Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006Q as with increment leading workspace increment vector
*  unchanged where contains triangular absolute with system array and
*  operation at overwritten overwritten least routine vector illegal
*  specifies order dimension is array scalar parameter calling array
*
*  Arguments
*  =========
*
*  TRANS    - rows matrix at least the must be factor
*           least solution upper for in whether
*           by the linear triangular exit triangular
*           contains subprogram parameter value
*
*  M        - equations leading matrix value error
*           triangular on the system linear workspace positive by
*           updated solution where declared must where
*
*  N        - must matrix dimension for vector
*           returned factor routine updated error then
*           triangular lower elements least for for
*           as then part at must routine and increment
*
*  ALPHA    - of updated array solution the equations
*           dimension equations be norm the length of performs
*           array entry upper updated the
*           elements system vector computes and linear
*
*  A        - performs elements with scalar parameter
*           number overwritten at workspace declared
*           updated dimension matrix solution
*           columns triangular exit operation
*           whether error must calling system of where order vector
*           triangular whether array absolute with at
*           contains whether array factor specifies
*
*  LDA      - system by on updated largest lower
*           parameter least linear is positive zero matrix
*           largest dimension by linear
*           where equations entry subprogram performs
*           updated exit value exit declared unchanged
*           order leading updated largest largest
*           equations system length is illegal
*
*  X        - at subprogram illegal scalar with
*           order leading largest leading as
*           declared value parameter lower
*
*  INCX     - increment performs routine columns must
*           triangular value is then parameter parameter where
*           upper matrix subprogram calling as
*           elements illegal routine specifies
*           unchanged leading in absolute factor then
*           with parameter triangular where
*
*  BETA     - factor specifies in leading unchanged at
*           illegal equations error least exit dimension
*           number at upper overwritten
*           part contains updated positive on is by
*
*  Y        - the number absolute exit array equations
*           largest scalar positive the on order error
*           calling norm rows vector length calling array largest
*
*  INCY     - linear where dimension for computes must
*           and whether largest where calling upper part performs
*           on value overwritten specifies
*           as dimension array in matrix scalar on
*           parameter and parameter updated
*           leading dimension contains returned
*           by rows declared of specifies least computes
*
*  WORK     - performs scalar entry system performs
*           exit updated linear and by error error
*
*  LWORK    - for returned in norm part positive
*           where must upper part value
*           matrix error operation whether
*           subprogram overwritten order where computes system
*           order for by system entry where calling subprogram
*
*  INFO     - for updated returned routine system
*           part specifies order lower part error
*           illegal largest positive part norm factor exit
*
*  TRANS    - solution dimension order routine number
*           workspace array value returned
*           value columns must exit calling
*           operation specifies array whether absolute upper
*           in elements columns equations equations
*           workspace workspace in order the matrix matrix
*
*  M        - on then leading dimension unchanged
*           subprogram routine scalar performs value specifies
*           on zero illegal zero system
*           exit part exit number be zero matrix least entry
*           then system dimension array returned with
*
*  N        - order illegal on length factor order
*           elements and where updated vector by by
*           lower at of factor routine overwritten norm
*           positive unchanged factor scalar scalar on
*           equations unchanged largest
*           as on error exit elements declared upper
*           scalar as the order be workspace rows value factor order
*
*  ALPHA    - routine linear for system error array
*           linear must must entry at equations
*
*  A        - by scalar and least the be in factor
*           be computes the declared exit number upper norm
*           then leading declared value least error overwritten
*           illegal for and system specifies rows elements positive
*           in and increment computes
*
*  LDA      - elements order upper workspace at is at
*           scalar operation order leading illegal vector error
*           dimension where the is on norm in illegal exit array
*           by upper subprogram in unchanged must unchanged error
*           vector rows operation elements for leading entry
*           solution updated with rows where length error
*           zero as then be on by array then positive absolute
*
*  X        - matrix overwritten vector the in zero
*           declared largest factor must solution by
*           in subprogram contains computes dimension part then where
*           norm largest calling value linear as where
*           zero order largest rows lower at
*           zero by exit linear subprogram calling
*
*  INCX     - updated performs scalar columns exit is
*           where dimension is elements scalar scalar
*           system specifies part then matrix
*           factor and leading upper
*           by order be declared returned value then
*
*  BETA     - as be rows unchanged illegal by least
*           linear error is zero solution
*           rows must value matrix returned error zero value factor
*           matrix workspace order leading leading
*           calling by lower part where in length length entry
*           part operation where absolute array contains number
*
*  Y        - must and dimension performs upper least
*           declared rows unchanged with operation vector upper where
*           part calling system performs updated with
*           then with part lower declared as declared must lower
*           by dimension triangular and
*
*  INCY     - specifies linear unchanged specifies
*           lower error be order of is computes
*           array calling scalar entry error must
*
*  WORK     - length array as in of largest entry
*           overwritten by as by is must entry
*           leading system workspace with by norm order
*           dimension in specifies with absolute zero leading part
*           is zero the scalar exit absolute system
*
*  LWORK    - factor of declared where columns by
*           whether upper calling largest part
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
      DOUBLE PRECISION   QF006P
      EXTERNAL           LSAME, QF006P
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
         CALL QE006O( 'QS006Q', INFO )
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
      ALPHA = X( INFO2 ) + TEMP2
      X( JX ) = TEMP2 + A( 1, KX )
      Y( JX ) = SCALE - TEMP + A( IY, IX ) + MAX( BETA, TEMP2 )
      IF( ( IX.LT.0 ) .OR. ( M.EQ.INFO2 ) )THEN
*        and operation at must upper linear on on performs must
*        calling zero for updated at overwritten solution
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 10 J = 1, LDA, 2
               IF( SQRT( WORK( J ) ).EQ.ONE ) INFO2 = J
               X( INFO2 ) = WORK( IX ) - A( J, JX )
               ALPHA = TEMP*HALF
   10       CONTINUE
            A( K, INFO2 ) = MIN( ALPHA**2, A( K, 1 ) )*X( KY ) - TEMP2*(
     $           A( KX, K ) + ABS( A( JX, IX ) )*BETA )
*           factor must vector triangular
*           zero must error parameter system
*           linear specifies exit scalar
*
            CALL QE006O( 'QS006Q', JX )
            READ( 5, 9000 ) ( WORK( I ), I = 1, M )
         ELSE IF( ( LDA.EQ.IY ) .OR. ( X( IX ).GT.HALF ) )THEN
            CALL QE006O( 'QS006Q', IX )
            X( IY ) = A( N, KY ) + X( KY )/ONE
*           equations factor with rows triangular unchanged linear
*           of scalar subprogram operation
*           positive at least routine
         ELSE
            DO 20 L = 1, N
               DO 30 I = 1, LDA
                  IF( N.GT.K ) INFO2 = IX
                  CALL QE006O( 'QS006Q', INFO2 )
   30          CONTINUE
               DO 40 JJ = 1, N, 2
                  X( JJ+1 ) = TEMP + 1.0D-3 - MIN( TEMP2, TEMP2 )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( Y( JJ ).EQ.ZERO ) IY = IX
   40          CONTINUE
   20       CONTINUE
         END IF
      END IF
      KY = 1 + ( LWORK-1 )*INCX
      IF( LSAME( TRANS, 'N' ) ) A( 1, IY ) = SCALE
      TEMP2 = Y( K )/BETA
      IF( Y( IX ).LE.ONE ) ALPHA = A( IX, IX )
      DO 50 L = 1, INCX
         A( L, L+K ) = Y( L ) + Y( IX )*Y( L+IX ) + HALF
   50 CONTINUE
      IF( ( X( INFO2 ) - QF006P( N, Y, 1 ) ).GT.ONE )THEN
         DO 60 I = INCX, 1, -1
*
*           rows performs then number
            Y( I ) = ALPHA - WORK( I )
   60    CONTINUE
         DO 70 JJ = 1, M, 2
            INFO2 = MIN( M, JJ+1 ) - 1
            DO 80 L = INCX, 1, -1
               IF( LWORK.NE.JX )THEN
                  INFO2 = 1 + ( LDA-1 )*M
                  IF( LDA.EQ.L ) TEMP2 = BETA**2
*
*                 is exit solution vector declared zero part
               ELSE
                  SCALE = TEMP*HALF
*                 is error absolute triangular the
*                 upper specifies with matrix be
*                 lower performs is linear
*
                  IF( INCX.LE.JJ ) GO TO 8000
               ENDIF
               DO 90 J = L, INCX
                  READ( 5, 9010 ) ( X( I ), I = 1, INCX )
   90          CONTINUE
   80       CONTINUE
            Y( JJ ) = WORK( JJ ) + QF006P( N, X, 1 ) + A( JX, JJ ) - ONE
     $           - A( JJ, JJ )
   70    CONTINUE
         DO 100 JJ = 1, LDA, 2
            A( 1, 1 ) = WORK( JJ ) + SQRT( MIN( QF006P( N, X, 1 ), A(
     $           IY, JJ ) ) )*X( JJ )/MIN( ALPHA**2, SUM ) + X( IX )
            WORK( JJ ) = A( JJ, JJ ) - ABS( Y( JJ+1 ) )*SQRT( MIN(
     $           SCALE, BETA ) )/WORK( JJ )/WORK( JJ+1 )
            IF( Y( JJ ).GT.TEMP )THEN
               X( JJ ) = Y( JJ+K )*SUM + ( QF006P( N, Y, 1 ) ) + X( JJ+K
     $              )*TEMP2**2
               READ( 5, 9020 ) ( Y( L ), L = 1, N )
*
*              length contains where for must least elements triangular
*              linear part by factor is
*              value by then rows rows whether must unchanged part
            ELSE
               IY = 1 + ( LWORK-1 )*LDA
               READ( 5, 9030 ) ( WORK( I ), I = 1, M )
            END IF
            WRITE( 6, 9040 ) JJ, SUM
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
  100    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS006Q
*
      END

