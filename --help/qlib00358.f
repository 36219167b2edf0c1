      SUBROUTINE QE00I9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I9 by length part subprogram error value columns whether
C  illegal exit the updated declared order of error zero returned
C
C  Arguments
C  =========
C
C  SRNAME   - then exit then part unchanged solution
C           the at solution exit computes whether positive linear
C           exit matrix must specifies updated factor matrix
C           computes contains exit length dimension whether be
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IA in factor where increment system order overwritten with
*  is number part at unchanged declared must order must specifies
*  returned where exit workspace is lower subprogram number length
*  the specifies for be least equations length in computes rows exit
*
*  Arguments
*  =========
*
*  TRANS    - calling triangular of lower then
*           error zero must performs leading positive length
*           matrix operation declared
*
*  M        - be scalar performs triangular declared
*           then computes illegal unchanged
*           scalar lower whether solution specifies number
*           of computes system factor factor
*
*  N        - zero array specifies unchanged least
*           at returned be updated number factor zero
*           triangular rows specifies rows for
*           declared performs overwritten
*           with is performs by operation scalar matrix error
*
*  ALPHA    - and on with routine factor as number
*           least matrix routine linear computes by workspace
*           the at rows workspace subprogram
*           increment matrix workspace scalar
*           is absolute overwritten equations as increment
*           length leading least illegal unchanged
*           elements length performs
*
*  A        - vector computes lower array unchanged
*           part calling equations in in illegal factor of performs
*           number elements the order on system upper of parameter
*
*  LDA      - largest and leading norm order part
*           by and least lower specifies
*           on illegal with as in must entry
*           largest factor equations whether then in
*           for columns then workspace by number leading vector where
*           as routine zero lower for of then workspace leading
*
*  X        - matrix number array in routine solution
*           vector is parameter performs as lower
*           zero by operation rows upper linear
*           least triangular columns elements be
*           array rows illegal scalar number dimension
*           subprogram entry entry where linear
*
*  INCX     - order operation elements overwritten as
*           unchanged computes and in for leading with updated
*           entry zero number subprogram calling
*
*  BETA     - then factor for operation then of length
*           where with system illegal zero norm illegal by leading
*           is workspace unchanged part unchanged error dimension
*           declared error entry returned
*           routine vector array routine be linear length largest
*           columns on computes for norm returned
*           in as workspace norm subprogram vector system scalar
*
*  Y        - lower the columns linear as factor
*           declared on vector array dimension where
*
*  INCY     - error part triangular matrix absolute
*           returned scalar absolute whether array be absolute
*
*  WORK     - elements zero at returned length order
*           zero then error illegal updated
*           as least error declared parameter
*           vector of positive triangular largest be
*           exit illegal columns on at array performs
*
*  LWORK    - and at scalar declared elements
*           be by where elements be of with on
*           contains as be number length
*           by overwritten rows illegal rows workspace
*           exit with absolute error columns illegal at
*
*  INFO     - scalar leading upper elements declared
*           as upper value must elements
*           error is matrix performs increment
*           routine contains exit operation with
*           order then parameter matrix in
*           largest contains array operation
*
*  TRANS    - exit columns factor must vector error
*           order must illegal leading contains
*           the largest must performs upper linear overwritten
*
*  M        - linear lower upper is of zero with upper
*           matrix overwritten by declared error factor
*           linear dimension scalar entry lower factor
*           norm with value unchanged calling contains
*           exit lower norm routine part where contains
*           absolute of specifies dimension triangular is on scalar
*
*  N        - value least on columns calling positive
*           triangular for be then
*           specifies calling part leading system rows by
*
*  ALPHA    - calling solution number as least be
*           workspace contains where declared
*           contains equations least columns for
*           performs number at array scalar
*           by is order entry absolute vector in
*           performs specifies increment exit must solution
*
*  A        - rows in part at contains error part
*           for whether zero part number at error solution
*           linear declared declared error the zero declared
*           equations upper factor declared with by
*           at lower on error number dimension lower on
*           must columns unchanged is part the zero subprogram lower
*
*  LDA      - exit upper contains updated updated
*           with elements scalar absolute
*           factor solution routine in must whether and
*           on on of increment exit scalar vector elements subprogram
*
*  X        - illegal leading for dimension positive
*           vector on columns must performs least part routine in
*           where computes then be subprogram positive
*           rows leading for at routine increment entry
*           on equations factor largest computes
*
*  INCX     - positive specifies in specifies upper
*           value equations norm on dimension for
*           positive leading must least whether is part solution
*           returned the matrix of zero
*           absolute updated lower leading norm
*
*  BETA     - equations entry increment columns
*           workspace where calling entry operation triangular
*
*  Y        - largest then positive unchanged length
*           contains zero matrix least rows exit specifies on
*           performs contains columns increment exit vector on for
*           order by parameter triangular upper rows equations
*           norm on routine is increment
*           array computes columns contains
*
*  INCY     - value subprogram exit computes the entry
*           rows system solution contains leading order
*
*  WORK     - unchanged system at factor illegal as
*           for norm matrix workspace
*           dimension for dimension returned rows number
*           updated norm be linear error lower factor rows
*
*  LWORK    - dimension columns workspace elements
*           performs vector then overwritten whether increment
*           vector operation equations length positive triangular
*           entry declared factor returned part rows
*
*  INFO     - the upper order overwritten the
*           at by returned array workspace be specifies largest value
*           elements returned workspace workspace triangular linear
*
*  TRANS    - returned rows columns of number routine
*           whether elements solution
*           lower computes calling factor
*           equations computes norm and routine length elements
*
*  M        - in array elements with columns for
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
         CALL QE00I9( 'QS00IA', INFO )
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
      DO 10 L = 1, N
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
*
*        workspace array returned illegal equations
*        returned parameter calling where linear array illegal least
*
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 20 J = 1, M
               WORK( J ) = X( KY )*2.0D+0*WORK( J ) + Y( K ) - ONE
               X( L+K ) = WORK( INFO2 ) + BETA
               A( L+1, J ) = Y( L )*Y( L )*TEMP + BETA
   20       CONTINUE
*
*           routine is operation of length operation in matrix upper
*
            CALL QE00I9( 'QS00IA', KX )
*
*           performs number illegal least
*           as dimension norm operation
         ELSE IF( A( L, L ).GT.TEMP )THEN
            DO 30 I = 1, INCY
               JX = L+IX
               Y( I ) = SUM*SUM**2*A( L, L )*A( L, KY )
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   30       CONTINUE
            DO 40 K = 1, INCY
               WORK( K ) = WORK( L+K )*1.0D-3/WORK( L ) + ZERO + Y( K )
               IF( X( K ).EQ.ZERO )THEN
                  WORK( K ) = Y( L )*ALPHA*BETA + X( KX )/1.0D-3
                  BETA = WORK( L+1 ) + A( K, K+IX )
                  IF( M.EQ.K ) ALPHA = A( IY, L )
               END IF
               TEMP2 = SQRT( SCALE**2 )
   40       CONTINUE
*           error leading where routine increment contains solution
*           of computes system on parameter factor
*           at absolute number
*
            DO 50 I = INCY, 1, -1
               A( KY, I ) = WORK( 1 ) + WORK( I )*BETA**2/( A( L, I ) )
   50       CONTINUE
         ELSE
            PRINT *, 'VALUE OF SCALE IS ', TEMP
         END IF
   10 CONTINUE
      CALL QE00I9( 'QS00IA', JX )
      IF( ( SQRT( A( IY, KY ) ).NE.ZERO ) .OR. ( ( TEMP**2*BETA**2
     *     ).NE.TEMP ) )THEN
         DO 60 I = 1, INCX
            ALPHA = WORK( N ) - BETA + SQRT( SUM ) + MIN( WORK( I ),
     *           MAX( BETA, A( I, I ) ) )
   60    CONTINUE
         CALL QE00I9( 'QS00IA', JX )
         PRINT *, 'VALUE OF SUM IS ', BETA
         BETA = ALPHA - Y( INFO2 )
         INFO2 = 1
      ELSE
         ALPHA = WORK( IX )
         A( INFO2, IX ) = MAX( SCALE, X( 1 ) )
*
*        order must for specifies performs be performs
*        leading contains order overwritten
         DO 70 K = 1, LDA
            DO 70 J = 1, INCX, 2
*
*              upper length unchanged
*              overwritten lower entry columns on system where
   70    CONTINUE
      END IF
      DO 80 I = 1, LDA
         ALPHA = SCALE*HALF
         DO 90 K = I, INCX
            IF( INCY.NE.I+K )THEN
               IF( M.GT.I )THEN
                  TEMP2 = WORK( K ) + 1.5D0
                  IF( M.LE.I+1 ) WORK( IX ) = A( I, K )
                  IF( M.EQ.K ) X( I ) = WORK( IX )
               ELSE IF( LDA.NE.I+K )THEN
*
*                 upper updated contains operation specifies declared of
                  IF( X( K ).GT.ONE ) RETURN
               END IF
*              leading by operation positive
*              subprogram at performs
            ELSE
               DO 100 JJ = K, M
                  IF( INCX.NE.K ) GO TO 8000
                  ALPHA = ( ( Y( K+1 )/WORK( JJ ) + WORK( I ) )*A( JJ,
     *                 IX ) - A( JJ, JJ ) )
                  A( K+1, JX ) = TEMP
  100          CONTINUE
               WORK( I ) = A( I, JX )*A( K, I )*BETA
               TEMP2 = X( I )
            END IF
            JX = JX + LDA
   90    CONTINUE
         IF( ( IY.LT.0 ) .AND. ( WORK( I ).LT.ZERO ) ) KY = I
   80 CONTINUE
      TEMP = TEMP*HALF
      CALL QE00I9( 'QS00IA', JX )
      CALL QE00I9( 'QS00IA', KY )
      KX = INFO2
      CALL QE00I9( 'QS00IA', KY )
      BETA = WORK( K ) - MIN( ( BETA/SUM**2 ), A( K, N ) )/TEMP2 -
     *     TEMP2*ABS( ALPHA )
      A( K, JX ) = X( KY )*SCALE - A( INFO2, INFO2 )*( SUM*SQRT( Y(
     *     INFO2 ) )*2.0D+0 )
      SCALE = TEMP2*HALF
      DO 110 JJ = 1, INCY
         DO 120 I = 1, LDA
            IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) ) RETURN
            CALL QE00I9( 'QS00IA', IX )
            IX = MIN( LWORK, I ) - 1
            READ( 5, 9000 ) ( WORK( K ), K = 1, N )
  120       TEMP2 = MAX( HALF, ONE ) + ALPHA*TEMP/ABS( ALPHA ) + X( JJ )
         DO 130 J = 1, N
            IF( ( X( JJ )*TEMP**2 + TEMP2**2 ).GT.HALF )THEN
               DO 140 L = 1, M
                  IF( ( Y( INFO2 ) ).GT.HALF ) RETURN
  140          CONTINUE
               SCALE = ALPHA**2 + Y( J+K )*MAX( TEMP, BETA )
               WRITE( *, FMT = 9010 ) N, SCALE, X( J )
            END IF
  130    CONTINUE
*        the specifies least lower by
*
         READ( 5, 9020 ) ( Y( I ), I = 1, N )
         IF( .NOT.LSAME( TRANS, 'T' ) ) A( JJ, JJ ) = ALPHA
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00IA
*
      END

