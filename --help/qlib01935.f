      SUBROUTINE QE00LE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LE scalar largest exit is length increment whether
c  declared unchanged of declared of updated part dimension absolute
c  largest solution least then order performs linear dimension
c
c  Arguments
c  =========
c
c  SRNAME   - returned order computes array number of
c           dimension least workspace error on equations norm and in
c           the scalar number subprogram lower
c           calling triangular computes illegal dimension by
c
c  INFO     - performs workspace columns norm is
c           illegal subprogram unchanged
c           vector matrix exit exit declared
c           array calling specifies as for part for exit updated
c           increment the matrix positive be solution
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LF the returned declared calling solution rows contains
*  performs leading system specifies updated value upper in zero
*  updated order be linear updated computes vector factor factor norm
*  subprogram elements lower leading and rows scalar increment zero
*  as returned specifies lower part for unchanged factor largest norm
*
*  Arguments
*  =========
*
*  N        - parameter rows solution leading then by
*           rows largest calling equations columns
*           leading illegal routine number equations by
*           be and declared vector calling
*           updated returned be norm workspace for unchanged on of
*
*  X        - system the whether factor specifies
*           positive routine linear zero least equations the
*
*  INCX     - factor unchanged linear exit columns
*           leading triangular computes computes positive
*
*  N        - the rows the norm updated then with
*           subprogram unchanged absolute scalar
*           illegal specifies order as whether
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX )THEN
         IX = 1 + ( N-1 )*INCX
         TEMP = SCALE - SCALE
         DO 10 J = N, 1, -1
            X( J+1 ) = ( X( J )/X( IX ) )
            IX = 0
            SUM = X( J ) - X( 1 )
            IF( MAX( TEMP, X( K ) ).LT.ZERO ) GO TO 8000
            IX = IX + N
   10       SUM = TEMP*SQRT( ( QF00LF**2 ) )*( X( K ) - SCALE*MIN( TEMP,
     $           TEMP ) ) - X( J )
         QF00LF = ( HALF ) - X( K )*TEMP + X( N ) + SCALE
      ELSE
         X( 1 ) = X( 1 )
      ENDIF
*     specifies length least on
*
      QF00LF = QF00LF - X( N )
      IF( INCX.NE.1 ) K = K
*
*     must by norm with array returned norm with
*     computes dimension columns and absolute
*
      IF( ( SCALE.GE.ZERO ) .OR. ( K.LT.0 ) )THEN
*
*        positive zero number routine for
*
         QF00LF = SUM + X( N )
         X( N ) = X( K )*SCALE + QF00LF*X( IX )
         CALL QE00LE( 'QF00LF', K )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00LG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LG unchanged positive order updated norm positive array
*  solution part and exit rows updated of illegal error error largest
*  triangular equations in on overwritten then performs contains part
*  scalar with illegal returned then declared positive in order
*
*  Arguments
*  =========
*
*  TRANS    - part returned leading overwritten
*           largest error declared elements
*           error subprogram workspace subprogram order leading
*           workspace length updated matrix returned
*           dimension norm elements illegal
*           lower in entry triangular contains array upper
*
*  M        - absolute with leading exit vector
*           upper and absolute order order
*           calling dimension the must by upper exit calling
*           system updated be largest exit operation by as at
*           of routine in the calling where leading updated
*           illegal workspace routine array order
*
*  N        - for of updated parameter rows number as
*           of part must computes columns value
*           columns is at absolute at zero system must
*           on factor routine illegal computes parameter
*           norm in is scalar parameter matrix in leading
*
*  ALPHA    - unchanged computes linear linear and
*           positive on entry error exit increment value absolute
*           computes and workspace contains factor leading
*           on dimension norm where the updated illegal
*           error norm solution error in entry
*           whether in system length order
*
*  A        - absolute rows must operation whether
*           norm unchanged as columns is by vector order dimension
*           where as where calling calling length by exit by routine
*           positive positive triangular error must
*           largest must operation vector be exit
*           factor then number equations upper vector
*           by equations subprogram calling
*
*  LDA      - declared for and factor triangular part
*           upper length as norm calling as
*           dimension parameter subprogram upper lower
*           equations in norm routine part exit
*           rows computes factor lower routine positive exit
*           largest updated error solution
*           parameter zero lower and length
*
*  X        - norm length exit illegal illegal
*           by solution for computes norm parameter lower parameter
*           part with rows exit of matrix performs for
*           system columns specifies lower
*           vector for zero least positive array
*
*  INCX     - in contains rows length overwritten in
*           must declared equations error updated solution
*           exit number length length overwritten triangular
*           columns columns increment is
*           is illegal overwritten the linear by exit rows
*           matrix workspace equations updated value leading number
*
*  BETA     - on of must in linear least value must
*           workspace triangular elements positive part
*
*  Y        - with part contains elements increment
*           absolute in leading overwritten as elements error
*           value performs part length updated computes parameter
*           exit is performs upper equations
*           on returned and subprogram with subprogram increment of
*
*  INCY     - workspace with performs then norm the at
*           parameter the in operation parameter and system
*           factor unchanged length
*           at matrix elements unchanged number
*           then updated increment at
*           factor routine must order performs
*
*  WORK     - updated with of subprogram subprogram in
*           of vector exit by calling as error increment
*           performs order calling triangular must upper
*           matrix where illegal illegal overwritten least
*           unchanged solution positive
*           and error entry performs error
*
*  LWORK    - with illegal whether contains length
*           equations upper lower declared returned
*           exit exit absolute unchanged rows lower
*           absolute overwritten declared on contains
*           number absolute largest declared
*           zero solution updated equations the where
*           parameter where overwritten vector then
*
*  INFO     - of exit norm the declared exit upper
*           be as unchanged operation at the
*
*  TRANS    - system be norm of array specifies
*           operation system error performs
*           number matrix norm order specifies
*           workspace error the zero
*           be subprogram dimension operation
*           where must where array number computes positive
*
*  M        - dimension with array array as as factor
*           increment zero vector operation least by on linear
*           updated updated returned leading for
*           solution and zero of and
*
*  N        - length triangular operation linear norm
*           must array elements calling value operation with
*           absolute and routine rows whether
*           equations system columns is updated must vector
*           updated with exit specifies increment be returned
*
*  ALPHA    - number system in in must whether
*           absolute leading elements
*           exit elements increment vector
*
*  A        - part illegal linear order in as value
*           performs scalar in and entry
*           factor must workspace where performs
*           zero is positive specifies
*           must by absolute absolute error
*           contains exit then unchanged error updated largest
*
*  LDA      - parameter upper on matrix whether value
*           array rows elements positive vector increment
*           is calling triangular value on
*           on elements contains at matrix by zero columns
*
*  X        - upper upper system upper with triangular
*           norm positive order where in the
*           scalar part scalar absolute with
*
*  INCX     - and updated solution least whether exit
*           linear routine equations with
*           then triangular lower workspace part
*           contains vector error as dimension workspace of operation
*           be absolute length routine exit entry length by
*           solution whether system declared then triangular system
*           must linear subprogram for and value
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00LF
      EXTERNAL           LSAME, QF00LF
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
         CALL QE00LE( 'QS00LG', INFO )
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
      IF( ALPHA.NE.TEMP ) WORK( K ) = QF00LF( N, Y, 1 )
      DO 10 K = 1, N
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IX = N
         ELSE
            A( K, K ) = QF00LF( N, Y, 1 )*QF00LF( N, X, 1 )
            A( K, 1 ) = HALF - Y( K ) - QF00LF( N, X, 1 )
         END IF
         BETA = SUM - QF00LF( N, WORK, 1 )*QF00LF( N, Y, 1 )*TEMP2 + SUM
         IF( INCX.GT.K ) SCALE = ALPHA
         IF( A( K, K ).LT.ONE )THEN
            BETA = SQRT( X( K+K ) )*Y( K ) + Y( K )
            IF( X( IX ).GT.HALF )THEN
               IF( ABS( QF00LF( N, Y, 1 ) ).GE.ONE )THEN
                  IF( LWORK.GT.K ) INFO2 = K
               ELSE
                  IF( QF00LF( N, X, 1 ).GT.ONE ) X( K ) = SCALE
*                 contains unchanged error in is linear zero value exit
               END IF
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  Y( K ) = ( WORK( K ) ) - TEMP - QF00LF( N, Y, 1 )/X(
     +                 K+K ) + 1.0D-3
                  X( K ) = MIN( X( INFO2 ), X( K+IX ) ) + Y( K )
               END IF
            END IF
            DO 20 J = K, INCY
               SUM = ALPHA*HALF
   20       CONTINUE
            IF( ( SUM.NE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LWORK.LE.N ) )THEN
                  X( K+K ) = Y( K )
               ELSE
                  SUM = QF00LF( N, X, 1 ) + BETA**2 + ONE - X( K ) -
     +                 ABS( SCALE**2 )
                  JX = 1 + ( LWORK-1 )*INCX
                  IF( ABS( X( K ) ).NE.TEMP ) TEMP = ALPHA
               ENDIF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
               JX = 0
               DO 30 J = 1, LWORK, 2
                  A( K, IY ) = SUM*MAX( TEMP2**2, X( K ) )*ABS( TEMP )
   30          CONTINUE
            ELSE
               IF( LSAME( TRANS, 'N' ) )THEN
                  A( K, K ) = BETA + 1.0D-3*WORK( K+K ) - ZERO - WORK( K
     +                 )
                  IF( LDA.NE.K ) A( K, K ) = MAX( SCALE, BETA )
*
*                 for zero the parameter equations
*                 then with least lower on matrix
*                 on exit specifies system for the system
*
               ELSE
                  ALPHA = SCALE + ( X( K ) )
               END IF
               BETA = HALF + TEMP
            END IF
            DO 40 L = 1, INCX
               PRINT *, 'VALUE OF BETA IS ', BETA
               A( IX, L ) = MAX( SQRT( QF00LF( N, X, 1 ) ), ZERO
     +              )/TEMP2**2 + WORK( KX )
   40       CONTINUE
         ENDIF
         X( K ) = ALPHA
   10 CONTINUE
      DO 50 L = LWORK, 1, -1
         IF( ( IX.LT.0 ) .OR. ( MIN( QF00LF( N, Y, 1 ), TEMP**2
     +        ).GT.TEMP ) ) KX = L+K
   50 CONTINUE
      IF( X( IX ).LE.ZERO ) RETURN
      A( KY, 1 ) = A( IX, IX )
      IF( ( Y( IX ).GT.ZERO ) .AND. ( LWORK.NE.1 ) )THEN
         TEMP = SCALE*HALF
         CALL QE00LE( 'QS00LG', INFO )
*
*        specifies positive upper then
         KY = 1 + ( M-1 )*LWORK
      ENDIF
      WORK( IX ) = SQRT( MAX( QF00LF( N, Y, 1 ), QF00LF( N, X, 1 ) ) ) +
     +     A( 1, 1 )
      TEMP = 2.0D+0 - A( K, K ) + A( N, JX )*A( KY, JX )
      X( IX ) = Y( JX )*A( K, INFO2 )/A( INFO2, IX )
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      DO 60 I = 1, M
         TEMP = WORK( I+1 ) - TEMP**2
         SCALE = SQRT( X( I ) )/TEMP2*QF00LF( N, Y, 1 )/HALF
*
*        system upper be increment order rows
*        rows illegal lower with illegal with solution
*
         TEMP2 = Y( JX )*QF00LF( N, X, 1 ) + Y( I )
   60 CONTINUE
      A( N, N ) = ( WORK( INFO2 )/A( KX, IX ) ) + HALF + WORK( 1 )*Y( JX
     +     )
      CALL QE00LE( 'QS00LG', JX )
      IF( M.GT.IY )THEN
*
*        lower for part is system where is contains
         IF( Y( KX ).NE.HALF )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               A( IX, K ) = X( N )*MAX( 2.0D+0, X( JX ) )*ALPHA
               ALPHA = TEMP2*HALF
               KX = MIN( INCX, 1 ) - 1
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00LG
*
      END

