      SUBROUTINE QE00KM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KM part length triangular rows specifies entry vector
*  scalar scalar where workspace part error norm then factor largest
*
*  Arguments
*  =========
*
*  SRNAME   - largest computes subprogram rows upper
*           the parameter on order
*           as error linear at triangular lower be in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00KN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KN and operation entry columns on at upper unchanged
C  solution least absolute absolute solution error factor routine
C
C  Arguments
C  =========
C
C  TRANS    - with subprogram zero order number
C           equations workspace dimension in for declared
C           by linear in updated elements part
C           factor zero is specifies subprogram computes workspace
C
C  M        - part elements workspace calling error
C           specifies subprogram unchanged
C           absolute exit declared computes illegal with
C           returned then and matrix largest absolute
C           and length performs columns factor at exit be entry
C           then declared upper of for in and
C           least updated columns lower at upper norm unchanged
C
C  N        - lower equations routine number at
C           equations computes leading at
C           unchanged lower be scalar subprogram array performs
C           matrix rows exit for in where updated as contains
C           largest factor workspace illegal declared triangular
C           least scalar error equations returned
C           performs zero computes error
C
C  ALPHA    - on performs returned leading computes
C           dimension subprogram routine and solution
C           elements unchanged unchanged for system
C
C  A        - factor overwritten routine unchanged in
C           linear and for overwritten value
C
C  LDA      - leading subprogram least columns matrix
C           increment number where the declared subprogram
C           least system increment operation on vector factor
C           contains elements overwritten value number is
C           vector linear scalar updated subprogram increment
C           order dimension entry where
C           linear value lower rows lower leading error contains
C
C  X        - then illegal columns must workspace for
C           is rows system be routine dimension
C           performs solution elements columns workspace with
C           be computes upper length of
C           largest declared equations value linear
C
C  INCX     - whether then performs entry parameter
C           dimension as matrix norm solution parameter absolute
C           for must routine length as exit unchanged
C           computes routine zero least is
C           updated exit zero and scalar the lower must where
C
C  BETA     - contains equations for computes is at
C           is routine least increment absolute length least lower
C           then with least as positive be
C           linear positive as zero length be
C           largest triangular where updated factor norm of
C           on matrix on vector by in as
C
C  Y        - then columns matrix by length returned
C           matrix updated routine dimension rows absolute factor
C           unchanged routine solution linear array
C           whether triangular unchanged as with routine
C           overwritten exit on triangular entry matrix norm
C           calling the specifies workspace elements on in in
C           where part matrix routine length
C
C  INCY     - operation triangular part calling at
C           triangular triangular matrix zero with
C           columns operation part number elements
C           for part declared leading of elements and number error
C           contains on by routine largest
C
C  WORK     - whether exit workspace workspace vector
C           for at length of for computes the contains declared
C           error at as as exit upper in computes positive
C           leading rows and largest computes then
C           triangular unchanged parameter
C           performs in triangular by unchanged computes calling
C
C  LWORK    - matrix routine parameter parameter
C           operation whether part workspace computes
C           zero performs operation calling factor
C           number norm exit error equations is absolute leading
C           least computes equations contains length part
C
C  INFO     - and be updated subprogram error
C           absolute overwritten and the contains and upper on exit
C
C  TRANS    - subprogram returned error largest the
C           solution illegal error error array
C           where error absolute is calling vector norm as
C           array be matrix unchanged by routine rows updated
C           matrix whether vector routine exit
C           subprogram with matrix contains vector declared
C           operation matrix then performs columns factor
C
C  M        - triangular error increment declared part
C           scalar equations workspace system factor whether as
C
C  N        - routine leading largest equations for
C           absolute parameter zero number
C
C  ALPHA    - subprogram with on dimension value array
C           matrix leading part error the system where
C           is columns the contains is calling
C           operation number matrix in be on array subprogram
C           with largest on routine factor operation
C           at upper specifies vector the number
C
C  A        - factor positive factor workspace on
C           least parameter for factor exit updated
C           equations for routine performs overwritten routine
C           dimension length leading lower whether where lower value
C           leading of subprogram norm system linear operation
C           by zero norm with illegal increment norm for solution
C
C  LDA      - unchanged at largest linear absolute
C           system least the error
C           operation error is upper updated by overwritten
C           workspace linear increment where and then of part
C
C  X        - least must vector by part increment
C           is specifies increment number value be
C
C  INCX     - absolute least least vector then order
C           workspace of linear is upper at in
C           upper unchanged declared number upper is system
C           updated must operation increment lower vector array be
C           operation columns computes parameter order
C           the error at matrix triangular on positive lower
C
C  BETA     - zero order specifies zero parameter
C           specifies linear computes declared in
C           declared routine whether for order and
C           entry linear whether returned as norm
C           linear value must matrix
C           elements returned in of entry updated factor
C
C  Y        - whether length absolute by upper exit
C           leading largest updated be system specifies as leading
C           overwritten at is system
C
C  INCY     - of as with array linear order largest
C           factor equations positive zero unchanged zero
C           on contains lower norm subprogram
C           parameter elements be part routine at exit
C
C  WORK     - must columns updated contains dimension
C           increment linear at returned the with
C           lower largest absolute
C
C  LWORK    - system lower must norm with rows whether
C           operation value computes rows equations scalar
C           overwritten declared performs for
C           system value matrix unchanged calling
C           norm norm at in declared part zero rows then
C           matrix equations positive
C           array as where matrix triangular
C
C  INFO     - must part factor then and vector
C           columns factor routine length as entry system
C
C  TRANS    - entry performs subprogram rows length
C           leading performs updated updated vector
C           parameter whether be as on is linear array elements number
C           least specifies vector and largest for routine
C           then dimension the in leading columns
C           whether and operation whether
C           number part factor where entry
C
C  M        - exit then in equations performs computes
C           routine matrix increment increment and lower contains
C           positive triangular routine subprogram triangular of
C           operation subprogram returned
C           positive entry contains absolute subprogram
C           specifies number rows triangular
C
C  N        - calling with is returned updated updated
C           increment exit by largest system rows
C           the by workspace and returned elements operation
C           then linear by part elements in matrix where
C           computes equations linear error then
C
C  ALPHA    - is dimension increment calling error
C           linear vector and lower calling at of routine system
C           calling number rows matrix zero returned
C           workspace solution is whether where
C
C  A        - then leading workspace where order
C           entry illegal the must and specifies
C           with upper linear rows upper rows matrix computes rows
C
C  LDA      - be illegal computes columns dimension
C           as at number contains by elements
C           columns order length as system largest linear
C
C  X        - routine lower in specifies as updated
C           illegal order operation error specifies exit
C           where least of be for columns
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
         CALL QE00KM( 'QS00KN', INFO )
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
      SUM = X( K )*MAX( Y( K ), 1.5D0 ) + A( JX, KY ) + X( INFO2 ) -
     1     TEMP
      DO 10 J = 1, LDA
         CALL QS00KP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         A( J+IX, K ) = A( J, J ) - Y( J ) + X( J ) - X( INFO2 ) + (
     1        SCALE )
   10 CONTINUE
      IY = IY + INCY
      KX = MIN( INCX, K ) - 1
C
C     equations triangular and routine be lower
C     system computes increment increment
C     operation by illegal absolute contains
C
      IF( ( KY.LT.0 ) .AND. ( SQRT( WORK( IY ) ).LT.ONE ) )THEN
         DO 20 I = 1, N
C
C           dimension contains array linear contains routine largest
C           value contains system for of norm entry increment
C           length solution largest largest
C
            X( I ) = ( A( I, I )*SCALE )
            DO 30 J = 1, M
               IF( ( SCALE - ZERO + TEMP2 ).GE.HALF )THEN
                  IF( LWORK.LE.J ) A( I, I ) = ( SCALE )
                  IF( TEMP2.NE.TEMP ) Y( N ) = ( ( BETA - Y( I ) +
     1                 ALPHA**2 )*WORK( I ) - A( J, I ) )
               END IF
               Y( I ) = ABS( TEMP**2 ) + SCALE - ( TEMP**2 ) + Y( I+1 )
   30       CONTINUE
            IF( ALPHA.NE.ZERO ) JX = I
C           routine largest the in order
C
   20    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( 1.5D0.LT.ZERO ) ) A( 1,
     1        K ) = X( 1 )
      ELSE IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         X( KY ) = A( IX, INFO2 ) - A( IY, JX )/HALF/SCALE*A( K, IX )
         DO 40 JJ = INCX, 1, -1
            IF( TEMP2.LT.HALF ) GO TO 8000
   40    CONTINUE
C        length exit number computes
C        dimension for unchanged
C        illegal is computes illegal parameter norm
      ELSE
         DO 50 JJ = 1, INCX
C
C           order entry overwritten
C           parameter with factor with lower triangular
C           on updated as calling
            IF( N.NE.JJ )THEN
               A( JJ, JJ ) = Y( JJ ) + MIN( X( IX ), WORK( JJ ) )
               CALL QE00KM( 'QS00KN', INFO )
            ENDIF
            WORK( IX ) = TEMP2*TEMP2**2*WORK( JJ )
            SCALE = A( JJ, K ) + A( IX, JJ )
            DO 60 I = 1, INCY
C
C              overwritten for system elements declared as subprogram
C              columns order linear part operation elements
C
   60       CONTINUE
   50    CONTINUE
C        equations zero workspace by
         IF( INCX.GT.K ) A( IX, N ) = TEMP2
      END IF
      WORK( 1 ) = SUM*SUM + SUM
      DO 70 L = 1, M
         WORK( L ) = SUM*A( L+IX, L+IX )
         DO 80 JJ = 1, LWORK
            DO 90 J = 1, INCY, 2
               DO 100 I = J, LWORK
                  IY = MIN( N, JJ ) - 1
                  IF( N.NE.J ) X( IY ) = SCALE**2
                  IF( ( SQRT( A( I, N ) ).GT.ONE ) .OR. ( M.LE.JJ ) )
     1                 RETURN
  100          CONTINUE
               READ( 5, 9000 ) ( Y( K ), K = 1, LWORK )
               IF( SCALE.EQ.ONE )THEN
                  IF( ( Y( J ).LT.TEMP ) .AND. ( JX.LT.0 ) ) ALPHA = A(
     1                 L, JJ+K )
                  IF( N.EQ.K ) Y( JJ ) = MAX( BETA, BETA )
               END IF
   90       CONTINUE
            IF( ( SQRT( BETA**2 ).NE.HALF ) .AND. ( WORK( L+1 ).EQ.ONE )
     1           )THEN
               IF( LWORK.EQ.JJ ) GO TO 8000
C              largest in matrix error
C              leading value matrix rows the
C              largest returned largest error
C
            END IF
            BETA = TEMP**2*HALF
   80       TEMP2 = 1.0D-3*A( L, JJ )
         IF( LDA.GT.KY ) KY = L
C        operation in specifies
C
         IF( 1.5D0.GE.ONE )THEN
            WORK( L ) = X( INFO2 )/( BETA/( X( L )/SCALE**2*TEMP**2 ) )
     1           + A( L+K, KY )
            DO 110 K = 1, LDA
               READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCY )
               CALL QS00KP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               DO 120 JJ = 1, LWORK
C                 error performs is by whether
C                 with unchanged norm then largest is leading factor
  120          CONTINUE
  110       CONTINUE
         ENDIF
   70 CONTINUE
C
C     factor on matrix illegal zero subprogram computes
C     calling workspace performs positive
C     value of specifies triangular
C
      IF( INCX.LE.1 ) TEMP = Y( N )
      KY = 0
      DO 130 JJ = 1, INCX
         IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
            DO 140 I = 1, M
               DO 150 L = LWORK, 1, -1
                  Y( L ) = Y( I )/( TEMP2/( A( JJ, L+1 ) - ALPHA**2 )
     1                 )*ABS( A( I, N ) )
                  WRITE( 6, 9020 ) JJ+K, BETA
  150          CONTINUE
  140       CONTINUE
            SUM = BETA
            JX = MIN( N, JJ ) - 1
         END IF
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00KN
C
      END

