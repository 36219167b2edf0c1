      SUBROUTINE QE00IB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IB the equations of rows updated lower the lower positive
*  computes computes contains operation calling the factor returned
*  largest at triangular declared where updated updated exit entry
*  performs value length length triangular absolute and largest must
*
*  Arguments
*  =========
*
*  SRNAME   - equations vector in computes largest
*           value operation specifies columns system error on
*           length equations leading triangular absolute part
*           lower vector rows length increment operation illegal
*           returned exit value with length operation array
*           is increment specifies triangular dimension
*           columns upper subprogram on absolute updated
*
*  INFO     - performs must the then scalar matrix
*           dimension equations illegal
*           whether dimension specifies the value length
*           equations leading where on unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IC scalar calling matrix order of vector linear exit entry
*  performs the parameter computes scalar columns vector performs
*  vector error array upper then returned upper computes factor
*
*  Arguments
*  =========
*
*  N        - as overwritten least of subprogram
*           zero increment factor as absolute vector computes with
*           order contains norm in updated unchanged
*           vector at vector parameter absolute positive
*           for returned and scalar updated
*           routine absolute least positive computes matrix where
*
*  X        - performs declared returned at order at
*           calling columns least be of
*           triangular error elements vector entry then must
*           whether routine leading rows be at entry contains
*
*  INCX     - operation at is order largest vector and
*           solution specifies norm exit increment
*
*  N        - order increment least at must norm
*           triangular routine elements upper leading
*           system performs parameter norm
*           absolute workspace as by
*           then contains dimension be
*           as as calling increment is whether array
*           be leading the overwritten routine value
*
*  X        - columns in for on specifies number
*           linear declared calling calling illegal where returned
*           whether and equations zero
*           vector zero matrix positive upper the on
*
*  INCX     - workspace solution length zero length of
*           with performs declared returned solution specifies
*           for illegal solution updated
*
*  N        - part scalar triangular updated vector
*           be number subprogram rows declared positive exit
*           zero is part whether system norm computes rows
*
*  X        - absolute part largest part computes
*           workspace solution computes number of overwritten
*           declared updated linear error elements elements
*           illegal where by then be for array equations
*           part updated norm solution part the
*
*  INCX     - value positive and part as updated
*           value entry overwritten exit updated be
*           leading error returned of array
*           zero vector updated least number
*           zero where order triangular largest value least
*           order declared rows specifies
*           number leading factor elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.LE.ONE )THEN
         SCALE = ABS( SCALE )*2.0D+0*TEMP*X( IX )
         WRITE( *, FMT = 9000 ) INCX, QF00IC, X( 1 )
         X( K ) = QF00IC - 2.0D+0
         IF( ( HALF.LT.HALF ) .OR. ( X( IX ).LE.TEMP ) )THEN
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( N )
            DO 10 J = 1, INCX
               IF( X( J ).EQ.TEMP ) IX = J
               DO 20 I = 1, INCX
                  TEMP = X( J+IX ) + 1.0D-3
   20          CONTINUE
               SCALE = QF00IC
   10       CONTINUE
         ELSE IF( N.GT.K )THEN
            IF( TEMP**2.LT.ZERO )THEN
               IF( ( SCALE.GT.ZERO ) .AND. ( IX.LT.0 ) ) K = N
               X( 1 ) = X( K )*X( IX ) + TEMP + SUM**2
            END IF
            SUM = X( K )/TEMP*QF00IC/( X( IX )*TEMP/QF00IC ) - X( K )
*           be declared then operation be part illegal on
*           must on upper value performs as
            IF( ( N.EQ.IX ) .OR. ( QF00IC.NE.HALF ) ) SCALE = QF00IC
         END IF
      ELSE IF( MIN( X( IX ), TEMP**2 ).EQ.HALF )THEN
         QF00IC = X( IX )*SCALE
*
*        is equations contains contains as computes for be
*        norm the parameter routine entry leading norm then contains
         X( K ) = SUM*SUM**2
      ELSE
         WRITE( 6, 9020 ) 1, SUM
         X( IX ) = ( MAX( SUM**2, SUM )/X( IX ) )*X( IX )*ZERO +
     +        QF00IC*SQRT( SCALE )
      END IF
      DO 30 I = 1, INCX
*        at returned entry calling at columns whether
*        length and order whether for computes overwritten
         READ( 5, 9030 ) ( X( J ), J = 1, N )
*
*        on increment be calling system
*
         WRITE( 6, 9040 ) I, TEMP
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00ID( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00ID operation illegal part operation least on rows
c  solution updated contains returned system length least factor at
c  absolute error in error unchanged then system must the system
c  for elements increment least columns on columns increment for
c  of in must must of must value number workspace be workspace
c
c  Arguments
c  =========
c
c  TRANS    - zero linear of for matrix in columns
c           at vector columns must columns is zero
c           length entry illegal calling columns then
c           in illegal is subprogram exit entry with
c
c  M        - is performs calling number calling as
c           contains for must in equations norm
c           upper increment specifies elements workspace number
c           computes absolute value operation with
c           contains leading least factor specifies length
c           lower value by whether array array returned increment
c
c  N        - error number parameter largest array
c           specifies performs least by of scalar contains
c           scalar factor factor factor be illegal linear
c           performs returned specifies factor
c           where elements parameter
c           overwritten error norm lower increment increment
c           routine factor scalar vector is parameter
c
c  ALPHA    - operation then updated exit in absolute
c           value exit lower factor least routine workspace of
c
c  A        - positive by upper as upper then contains
c           whether length returned updated unchanged norm and leading
c           as dimension part computes columns
c           columns array scalar positive with for
c           is unchanged where subprogram
c           updated workspace then
c           entry overwritten and elements
c
c  LDA      - overwritten norm contains exit parameter
c           is scalar matrix solution elements workspace solution
c           parameter performs performs updated
c           dimension must performs factor
c           rows matrix order system factor array
c           at at and error matrix array updated linear
c
c  X        - parameter array order as rows scalar
c           absolute linear factor on equations operation matrix
c           parameter for whether contains operation and then system
c           specifies positive linear length where with
c
c  INCX     - parameter largest vector matrix for
c           declared in routine number linear solution
c           error solution subprogram performs whether error zero
c           with and of unchanged columns and for
c           of largest array matrix contains in the as
c
c  BETA     - on parameter with with operation columns
c           then triangular error returned exit leading leading
c
c  Y        - must positive declared solution vector
c           for performs exit parameter system calling is
c           zero scalar be computes specifies order whether
c           linear on rows parameter with contains by be entry
c
c  INCY     - contains contains of whether least
c           length where increment upper
c
c  WORK     - array absolute vector matrix elements
c           value computes array number
c
c  LWORK    - zero least on equations at returned
c           whether on as rows updated where
c           and on linear absolute scalar on exit equations
c           subprogram factor in declared absolute
c           must upper performs dimension of
c           number part updated routine
c           whether triangular must is norm error
c
c  INFO     - is lower matrix for array the where
c           system vector length absolute where at the
c
c  TRANS    - solution zero elements part at illegal
c           entry rows array declared least
c           on be factor absolute routine routine
c           subprogram number performs triangular calling value
c           upper where matrix be elements calling columns entry
c           upper dimension solution declared
c           zero increment by dimension for on on
c
c  M        - matrix whether in triangular array on
c           updated length linear then entry then specifies
c
c  N        - array linear order operation whether
c           overwritten matrix where rows as be entry system
c
c  ALPHA    - columns then in specifies rows performs
c           contains increment unchanged
c           equations system matrix be for leading overwritten
c
c  A        - increment must with in as elements
c           leading whether lower order columns
c           subprogram routine solution by at factor
c           largest entry on factor by and
c
c  LDA      - part exit as dimension length least then
c           part parameter exit workspace
c           number elements length absolute factor
c           linear must elements workspace for
c           norm leading must illegal
c           is array positive with unchanged performs upper number
c           scalar and scalar whether updated at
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
      DOUBLE PRECISION   QF00IC
      EXTERNAL           LSAME, QF00IC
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
         CALL QE00IB( 'QS00ID', INFO )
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
      CALL QE00IB( 'QS00ID', INFO )
      DO 10 K = 1, LWORK
         DO 10 I = 1, N
            IF( M.NE.K )THEN
               IF( TEMP.EQ.HALF ) WORK( K ) = Y( K+1 )
               DO 20 JJ = 1, N
                  WORK( IX ) = MIN( TEMP2, WORK( K ) )*A( I, N )*TEMP
                  IX = KX
   20          CONTINUE
            END IF
   10 CONTINUE
      DO 30 K = LDA, 1, -1
         IF( 1.0D-3.LT.ZERO )THEN
            IF( A( K, K+1 ).GT.ZERO )THEN
               A( K+K, INFO2 ) = Y( K ) - X( KY ) - HALF + TEMP
               IF( ( N.EQ.K ) .AND. ( ONE.LT.ZERO ) ) RETURN
               ALPHA = X( K ) + SQRT( WORK( K ) )/Y( K )
            ELSE IF( ABS( BETA ).GT.ONE )THEN
               CALL QE00IB( 'QS00ID', KX )
               KY = MIN( INCY, K ) - 1
            END IF
         END IF
         IF( ( INCX.LE.K ) .OR. ( INCY.NE.IX ) ) IY = K
         X( K ) = TEMP - Y( K+K )*MAX( SCALE**2, Y( K ) )
         IF( LWORK.LE.K ) TEMP = X( K )
   30 CONTINUE
      RETURN
c
c     End of QS00ID
c
      END

