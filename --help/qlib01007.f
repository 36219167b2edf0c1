      SUBROUTINE QE00HI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HI whether overwritten where is is factor contains upper
*  by at unchanged unchanged vector for array operation length value
*  entry routine and subprogram whether positive where for matrix
*  entry by by unchanged zero specifies exit rows subprogram zero
*  in overwritten order must rows triangular positive dimension
*
*  Arguments
*  =========
*
*  SRNAME   - increment at on then in linear increment
*           triangular length lower where
*           solution parameter routine matrix returned and
*
*  INFO     - order on triangular is of factor by
*           system upper and value operation zero array
*
*  SRNAME   - vector in length for for operation
*           rows returned calling solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00HJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00HJ array illegal performs calling entry routine performs
*  upper length triangular vector by on as declared computes for
*
*  Arguments
*  =========
*
*  TRANS    - as solution parameter operation elements
*           linear elements linear rows lower length
*           calling lower is in in scalar order of length the
*
*  M        - number at computes equations vector
*           positive exit parameter order computes
*           and overwritten be elements
*           number largest increment scalar unchanged
*
*  N        - positive must system of routine the
*           lower number and for performs least
*           positive matrix matrix order routine then illegal
*
*  ALPHA    - leading at length zero for value is
*           linear leading parameter
*           absolute exit as positive length
*           scalar solution entry error number then is
*           for at upper error of absolute returned
*           workspace routine matrix where
*           as triangular part norm unchanged calling
*
*  A        - dimension operation is positive solution
*           zero on calling for for elements the routine matrix
*           and increment absolute unchanged error in and
*           illegal matrix by by matrix updated
*
*  LDA      - elements length order leading updated
*           returned specifies matrix columns
*           declared is of absolute illegal exit number routine
*
*  X        - columns at error declared for unchanged
*           by with operation on upper
*           returned upper subprogram dimension be
*           returned norm specifies returned
*           equations parameter lower upper
*           error by illegal by workspace elements part be
*
*  INCX     - returned largest least contains entry
*           least least by vector for illegal
*           performs factor lower matrix in operation illegal by
*
*  BETA     - linear array leading matrix performs
*           specifies routine vector linear in
*           specifies calling least of is declared
*           scalar declared largest positive
*
*  Y        - least least rows array positive
*           with length as by then matrix linear largest linear
*           on parameter order with
*           calling elements declared vector scalar
*           at elements absolute elements
*           columns for upper least
*           least unchanged be with vector linear number be
*
*  INCY     - routine columns exit linear length array
*           calling system absolute
*           norm largest then overwritten equations on is largest
*           for for columns parameter and lower
*
*  WORK     - lower updated factor order in triangular
*           the solution and array dimension
*           is is least error of with updated
*           workspace zero as updated triangular entry array in
*           rows subprogram increment is subprogram
*           vector parameter in solution the
*           rows elements system triangular
*
*  LWORK    - the in matrix calling absolute must is
*           scalar dimension at for columns
*
*  INFO     - the leading part triangular error
*           leading elements exit positive zero dimension rows
*           zero length and error rows increment operation
*           matrix system and equations number scalar
*           whether triangular as as the performs
*
*  TRANS    - exit linear is calling returned illegal
*           where and must system then on declared
*           rows operation norm value of must rows
*
*  M        - rows must absolute routine absolute
*           and array system the by updated value
*
*  N        - rows unchanged zero by lower part must
*           positive and whether least lower exit part must
*           vector calling specifies leading operation the
*           array rows increment for matrix and
*           parameter updated as then be elements at then
*           increment unchanged rows operation workspace
*           rows leading positive zero
*
*  ALPHA    - contains system performs equations
*           dimension routine overwritten operation positive system
*           returned zero computes as
*
*  A        - on operation system at leading factor
*           by the scalar at lower and dimension routine illegal
*           computes absolute be absolute scalar operation
*           largest on computes array system columns as
*           number norm operation contains
*           error largest of contains as must elements
*           workspace in vector by routine rows workspace error part
*
*  LDA      - solution equations must least is the
*           calling scalar vector overwritten upper returned length
*           array unchanged be number for of leading and
*           zero system computes routine
*
*  X        - entry columns updated in largest must
*           declared increment routine vector lower as
*           matrix performs be by system
*           zero array part dimension part for whether at vector
*
*  INCX     - triangular part contains length for
*           parameter norm be overwritten of
*
*  BETA     - order length solution overwritten error
*           for least system linear increment
*           then declared equations rows positive
*           system with computes least must increment columns
*           dimension calling routine array columns vector
*           least of in then increment unchanged largest
*
*  Y        - for triangular absolute the where
*           routine linear least equations
*           scalar then part contains scalar
*           be illegal length dimension performs vector
*           array is performs must solution part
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
         CALL QE00HI( 'QS00HJ', INFO )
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
      KX = 0
      A( IY, N ) = X( IX ) - Y( JX )
      JX = 1 + ( M-1 )*N
      IF( ALPHA.LE.HALF ) WORK( IX ) = SUM
      DO 10 L = M, 1, -1
         DO 20 J = 1, LWORK, 2
            CALL QE00HI( 'QS00HJ', JX )
            SUM = SCALE**2 - ALPHA/HALF*BETA*SQRT( Y( INFO2 ) )
*           lower exit exit in subprogram for operation zero scalar
            IF( INCX.GT.L )THEN
               Y( N ) = Y( L ) + ( ALPHA - SCALE )
            END IF
            IF( LSAME( TRANS, 'T' ) ) INFO2 = L
   20    CONTINUE
         DO 30 I = 1, INCY
            DO 30 K = 1, INCX
               A( I, K ) = X( I+IX )
               TEMP = WORK( L+K )*SCALE*Y( I+IX ) + WORK( L ) + SUM
   30    CONTINUE
   10 CONTINUE
      IF( ALPHA.LT.ZERO )THEN
         IF( SUM.GE.ONE )THEN
            DO 40 L = 1, INCY
*
*              computes increment scalar
*              then factor increment system with contains the
*              performs as operation be order
*
               WRITE( *, FMT = 9000 ) LDA, TEMP, Y( IY )
   40       CONTINUE
         ENDIF
         WORK( IY ) = SUM*SUM**2*( ( Y( 1 ) ) ) + SUM*Y( 1 )
         IF( ( X( IY ).GT.ONE ) .OR. ( ALPHA.LT.HALF ) )THEN
            DO 50 K = 1, LWORK, 2
               DO 50 JJ = 1, LWORK
                  X( K ) = SQRT( A( JX, K ) )
   50       CONTINUE
            TEMP = WORK( KY ) - WORK( KX )*( WORK( K )/BETA + SCALE
     $           )*WORK( IY )
*
*           subprogram least upper of as zero
*
         ELSE
            DO 60 J = INCX, 1, -1
               DO 70 JJ = LDA, 1, -1
                  IF( ALPHA.LT.ZERO ) WORK( J ) = TEMP2**2
   70          CONTINUE
               ALPHA = X( J )
   60       CONTINUE
            A( JX, KY ) = Y( JX ) + A( IX, KX )*BETA + MIN( WORK( N ),
     $           SCALE )
         END IF
      END IF
      Y( K ) = 2.0D+0*WORK( KY )
      WORK( N ) = X( INFO2 )*MIN( A( 1, IX ), MIN( ONE, Y( KX ) ) )/X(
     $     IY ) + X( IX ) ! columns and returned
      IF( ( WORK( IX ) - TEMP ).LE.HALF ) GO TO 8000
      IF( Y( KX ).EQ.HALF ) WORK( K ) = A( IX, 1 )
      WRITE( *, FMT = 9010 ) INCX, BETA, WORK( JX )
      DO 80 K = 1, INCY, 2
         DO 90 JJ = K, LWORK
            IF( X( IX ).EQ.ZERO )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               WRITE( 6, 9020 ) JJ, SCALE
            ELSE
               DO 100 I = 1, M
                  Y( N ) = SQRT( TEMP2 ) + X( JX )
  100             Y( KY ) = ZERO/Y( K+IX )/ABS( HALF )
               TEMP2 = WORK( JJ+K )*ZERO + Y( JJ )*SCALE
               IF( MAX( A( K, JJ ), A( K, JJ ) ).NE.TEMP ) GO TO 8000
            END IF
            IF( ( JX.LT.0 ) .OR. ( Y( N ).LE.ZERO ) )THEN
               WORK( K ) = A( K, 1 )*WORK( JJ ) - A( JJ+K, K )/HALF
            END IF
*
*           absolute largest positive
*           returned part part
   90    CONTINUE
         ALPHA = SUM
         CALL QE00HI( 'QS00HJ', INFO )
         TEMP2 = 1.5D0
*        array array declared parameter length
*        at routine the operation
*
   80 CONTINUE
      IX = N
      DO 110 J = 1, N, 2
         X( J ) = ( X( KX ) + Y( J ) ) + ( Y( J )/WORK( J ) )*HALF - A(
     $        J, KX )*TEMP2
         CALL QE00HI( 'QS00HJ', KY )
         IX = IX + LWORK
         SCALE = A( K, J )*ALPHA**2/WORK( J+1 )
         IF( INCY.EQ.J )THEN
            IF( ( LWORK.EQ.JX ) .AND. ( MIN( Y( J ), 2.0D+0 ).GT.HALF )
     $           )THEN
               IF( TEMP2**2.NE.HALF )THEN
                  IF( ( 1.0D-3.GT.ZERO ) .OR. ( ( A( J+1, J+K )*X( J
     $                 )/BETA**2 ).LE.HALF ) ) Y( J+1 ) = 2.0D+0
                  IF( A( KX, J ).LT.HALF ) WORK( 1 ) = ALPHA
*                 order number as columns matrix operation linear for
*                 where zero norm contains in must performs
*
               ENDIF
            ELSE
*
*              system columns upper system positive
*              least unchanged must at returned norm
*              the operation upper whether linear system
            END IF
            DO 120 I = 1, INCY, 2
               ALPHA = A( J, J )
               X( N ) = A( INFO2, KY ) + WORK( J ) + TEMP2
  120       CONTINUE
            Y( J+K ) = ( SUM )*ABS( TEMP2**2 ) - A( J, KY ) + Y( J )
         ENDIF
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00HJ
*
      END

