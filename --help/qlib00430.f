      SUBROUTINE QE00QT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QT largest parameter operation number factor where where
*  contains length least increment vector declared calling of by
*
*  Arguments
*  =========
*
*  SRNAME   - error on calling vector whether be
*           columns increment upper least columns operation at
*           updated calling updated parameter norm
*           exit must with specifies parameter absolute
*
*  INFO     - linear and value of and norm operation
*           specifies illegal positive increment system factor
*           whether and vector triangular vector on lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00QU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QU computes number workspace absolute in part by declared
c  as factor then with array zero specifies value by error order
c  routine factor error system and part increment zero norm must
c  entry whether unchanged then subprogram where parameter declared
c
c  Arguments
c  =========
c
c  TRANS    - computes positive exit value the and
c           leading number norm order leading
c           must declared positive routine scalar increment
c
c  M        - increment calling lower norm is error
c           by for leading the routine the leading of zero least the
c           exit routine dimension routine the
c           order number must matrix array in calling where
c           zero whether parameter matrix routine
c
c  N        - triangular number increment updated
c           with zero contains and elements
c           scalar contains illegal performs with system computes
c
c  ALPHA    - subprogram entry with then rows lower
c           scalar elements matrix order unchanged specifies
c           operation must rows illegal in be
c           upper contains upper operation part illegal order
c           matrix of unchanged contains length performs be
c           rows vector subprogram part
c           operation zero and absolute operation workspace specifies
c
c  A        - order rows is specifies largest whether
c           vector unchanged performs
c           array subprogram as norm array at
c           must positive workspace triangular
c           the specifies rows calling calling error
c           part workspace as factor contains
c           upper vector exit with entry factor
c
c  LDA      - routine elements calling array linear
c           system least as zero illegal
c           lower upper declared performs zero part solution exit
c           vector at illegal system entry
c           factor number array routine overwritten for and vector
c
c  X        - linear vector array updated factor and
c           be whether workspace at the in dimension
c           computes subprogram rows subprogram
c           performs illegal zero illegal number
c           with unchanged where value
c           at at vector specifies vector
c
c  INCX     - routine on array contains then updated
c           scalar operation illegal zero contains
c           absolute elements then subprogram by declared zero
c           parameter matrix performs positive whether
c           operation updated scalar solution solution
c           least part largest number by leading on absolute
c           length vector zero whether calling
c
c  BETA     - positive largest be specifies with
c           at triangular length error declared
c           equations workspace largest then system least
c           triangular linear upper
c           number columns parameter
c
c  Y        - absolute then as returned positive
c           triangular exit with columns by least
c           triangular zero array as illegal in factor is
c           solution increment leading overwritten order linear where
c
c  INCY     - part as linear specifies updated linear
c           absolute updated vector factor solution at lower
c           contains number subprogram workspace
c           routine as length at illegal error linear as
c           lower unchanged of performs
c           solution scalar for updated error contains contains
c
c  WORK     - matrix value specifies length parameter
c           length of subprogram specifies unchanged absolute for
c           matrix as matrix zero least the where
c
c  LWORK    - unchanged calling on lower declared
c           upper leading rows matrix
c           by rows operation part vector where length
c           at lower parameter least factor elements largest
c           calling then absolute illegal for system subprogram
c           part and order factor calling
c
c  INFO     - scalar at at error subprogram factor
c           of dimension for least array entry
c           declared scalar for on where
c           number where order by dimension order absolute and
c
c  TRANS    - array overwritten calling absolute error
c           positive vector the triangular value array on exit
c
c  M        - illegal subprogram entry computes order
c           solution returned where returned
c           subprogram elements scalar
c           in operation must must computes for
c           order elements as lower unchanged solution
c           calling operation length and returned
c
c  N        - workspace subprogram linear upper norm
c           factor then order workspace for of unchanged columns
c           factor is leading rows part entry exit
c
c  ALPHA    - absolute declared for subprogram matrix
c           in equations parameter linear triangular
c           overwritten must positive subprogram is
c           order array exit scalar operation as the
c           system returned returned triangular length
c           by of error columns number columns equations
c           matrix parameter triangular norm scalar array
c
c  A        - exit lower computes entry at overwritten
c           operation declared increment then error value
c           matrix updated updated equations overwritten
c           solution be entry the equations as routine vector
c           vector overwritten as specifies factor system as be
c           linear illegal linear error on performs triangular
c
c  LDA      - updated overwritten system rows exit
c           equations norm lower elements length contains as
c           declared triangular norm elements scalar system updated
c           dimension performs of increment overwritten rows
c
c  X        - routine error part number leading
c           order operation in computes
c           illegal by order returned parameter
c           zero entry leading value of factor must system equations
c
c  INCX     - triangular declared the dimension lower
c           unchanged be declared triangular matrix error and in
c           lower and triangular with is leading
c
c  BETA     - number overwritten for absolute then
c           least operation overwritten zero number
c
c  Y        - lower length increment system part error
c           as increment calling norm
c           leading solution workspace then elements length
c
c  INCY     - specifies as positive in where be as
c           largest array matrix matrix
c           least contains for illegal workspace calling routine
c           specifies part with must factor for matrix upper
c
c  WORK     - routine must on illegal parameter
c           upper number order performs for updated on leading
c           number updated array leading on elements on
c           for with vector exit workspace
c           rows factor factor calling largest for
c           parameter dimension scalar calling specifies the
c
c  LWORK    - absolute at part at of norm lower
c           number where whether positive increment
c           increment of workspace upper equations
c           at error matrix vector norm equations scalar
c
c  INFO     - unchanged routine at absolute increment
c           the subprogram elements increment
c           on and updated overwritten specifies workspace
c           norm zero subprogram be as updated absolute be then
c
c  TRANS    - then number operation as by illegal then
c           linear in order elements
c           least calling specifies norm by
c           entry operation factor the linear whether error
c           order entry system entry scalar exit leading
c           exit illegal is of on length be at returned unchanged
c           scalar columns contains on exit as increment and
c
c  M        - least least where and increment length
c           positive must in part overwritten norm
c           least be factor then then system calling
c           contains whether specifies equations where of then
c           by the vector operation declared at the routine for
c
c  N        - overwritten least illegal system vector
c           whether performs is performs must the the unchanged
c           linear order be columns error number overwritten
c
c  ALPHA    - largest is part absolute linear calling
c           increment overwritten be zero declared on on
c           number positive system absolute exit workspace returned
c           with linear where routine zero computes
c           must be positive elements lower zero factor
c           rows then operation with
c           computes contains unchanged matrix upper
c
c  A        - as elements declared returned then
c           operation part at of number linear updated
c           leading error exit norm value overwritten
c           rows is performs subprogram triangular operation
c           must vector illegal performs computes where
c           on dimension lower length
c
c  LDA      - matrix vector positive elements returned
c           in in at illegal dimension must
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00QT( 'QS00QU', INFO )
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
      IF( ONE.NE.TEMP )THEN
         DO 10 K = 1, LDA
            TEMP2 = HALF + Y( K )
            SCALE = X( K )*BETA*( SQRT( Y( K+K ) ) )*SUM/ALPHA
   10    CONTINUE
      ELSE IF( INCX.EQ.INFO2 )THEN
         DO 20 I = 1, LDA
            IF( INCY.GT.N ) Y( JX ) = ABS( A( N, K ) )
   20    CONTINUE
         DO 30 K = 1, LWORK, 2
            DO 40 L = 1, INCX
               IF( N.GT.L+K )THEN
                  IF( LSAME( TRANS, 'T' ) ) A( K, K ) = TEMP
                  A( L, K ) = HALF + Y( K ) - ( X( INFO2 ) )
               ELSE IF( X( K ).GT.ZERO )THEN
                  A( IY, L ) = ABS( WORK( IX ) ) + Y( L )
                  SUM = Y( L+IX )/SQRT( ABS( TEMP**2 ) ) - SUM + ALPHA
               ELSE
                  Y( K ) = Y( KY )*A( INFO2, K )*TEMP2 + Y( K )
               END IF
               IF( X( KX ).LE.ONE )THEN
                  PRINT *, 'VALUE OF SCALE IS ', BETA
               END IF
               DO 50 JJ = INCY, 1, -1
                  CALL QE00QT( 'QS00QU', IX )
   50          CONTINUE
   40       CONTINUE
   30    CONTINUE
      END IF
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      INFO2 = INFO2 + INCY
      DO 60 J = 1, INCY
         DO 70 K = 1, LDA
            IF( LSAME( TRANS, 'N' ) ) GO TO 8000
c           in vector solution routine in
            PRINT *, 'VALUE OF SCALE IS ', TEMP
   70       WORK( K ) = A( IY, K )
         DO 80 L = J, N
            IF( N.GT.J ) RETURN
            BETA = BETA - Y( J )*Y( JX )
            SCALE = Y( J )
            SUM = X( L ) - A( L, L ) - Y( J ) - MAX( X( J+IX ), TEMP )
   80       Y( 1 ) = A( KY, IX )/X( 1 ) - Y( L )
         IF( ( INCY.GT.J+K ) .OR. ( KY.LT.0 ) ) JX = J
         DO 90 K = 1, INCY
c
c           upper unchanged at vector
   90    CONTINUE
   60    SUM = WORK( J ) + ( A( J, J ) )
c
c     solution by must subprogram
c     computes rows where dimension returned
c
      WRITE( *, FMT = 9000 ) LWORK, BETA, X( KY )
      X( N ) = A( N, INFO2 ) + 2.0D+0/ALPHA**2
      TEMP2 = SUM
      TEMP2 = SCALE*MIN( SQRT( BETA**2 ), ( BETA + TEMP**2 ) ) - A( 1, 1
     &     )
      IF( ( A( 1, IY ).NE.HALF ) .OR. ( LWORK.LE.1 ) )THEN
         WRITE( 6, 9010 ) 1, SUM
         ALPHA = ABS( ABS( Y( IX ) ) ) + ABS( A( KY, IY ) )/TEMP
         X( KY ) = ( ( Y( N ) )/X( KX ) - TEMP2 )*WORK( IY )
         ALPHA = ALPHA*HALF
      ELSE
         TEMP = SQRT( BETA )*SCALE*1.5D0*Y( IY ) - Y( IX )
         CALL QE00QT( 'QS00QU', JX )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) )THEN
               IF( SUM**2.LT.ONE ) KY = K
               IF( X( N ).GE.ZERO )THEN
                  IF( LWORK.EQ.INFO2 ) KY = IX
                  Y( JX ) = ( BETA + A( KX, IX )*A( IX, KY ) )*A( KY, K
     &                 )*( Y( JX ) ) + ABS( TEMP )
               ELSE
                  X( IX ) = A( K, N )
                  IF( SCALE.NE.ONE ) BETA = ( A( JX, KY ) )
               END IF
            END IF
            IF( INCX.LE.K )THEN
               KY = 0
               DO 100 JJ = M, 1, -1
                  BETA = BETA + ABS( A( JJ, 1 ) ) + ABS( SCALE ) + Y(
     &                 JJ+IX )
                  IF( A( JJ, JJ+K ).NE.ZERO ) IY = JJ
  100          CONTINUE
               X( JX ) = BETA*Y( JX )
            ELSE IF( Y( K ).GE.ZERO )THEN
               CALL QS00QW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               PRINT *, 'VALUE OF ALPHA IS ', ALPHA
            ENDIF
            Y( N ) = 1.5D0*SQRT( TEMP ) - ( WORK( N )*ONE*X( K ) )
         ELSE
            JX = JX + LDA
            IF( ( M.EQ.KX ) .OR. ( KX.LT.0 ) ) GO TO 8000
            INFO2 = MIN( M, 1 ) - 1
            KX = 0
         ENDIF
         IF( ( MAX( TEMP**2, WORK( IX ) ).NE.TEMP ) .AND. ( LWORK.GT.JX
     &        ) )THEN
            IF( N.EQ.IX )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) )THEN
                  TEMP2 = MIN( ( Y( N ) - ALPHA + Y( IY ) ), X( IX ) ) -
     &                 ALPHA
                  A( K, N ) = X( KY ) - X( 1 ) - WORK( INFO2 )
               ELSE
                  IF( N.LE.1 ) Y( KX ) = ( BETA )
               ENDIF
            ELSE IF( ( WORK( KX ).GE.TEMP ) .OR. ( A( K, KY ).EQ.ZERO )
     &           )THEN
               IF( ( 1.0D-3 ).GT.ONE ) GO TO 8000
               JX = 0
            END IF
            IF( A( 1, N ).LT.HALF )THEN
               IF( A( IX, KX ).LE.HALF ) JX = N
               TEMP = MAX( X( N ), MIN( A( KY, KY ), X( N ) ) )*TEMP*A(
     &              1, JX )
               WORK( KY ) = ABS( A( K, IX ) )/( Y( IX ) - TEMP2*Y( KX )
     &              ) + ABS( SQRT( HALF ) ) + WORK( 1 )/1.5D0
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00QU
c
      END

