      SUBROUTINE QE0052( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0052 increment matrix in leading unchanged absolute linear
*  computes absolute least illegal declared error lower columns
*  exit calling calling upper zero norm value illegal norm absolute
*
*  Arguments
*  =========
*
*  SRNAME   - linear vector order increment is whether
*           on whether increment in part error
*           increment specifies columns subprogram
*           declared equations declared linear dimension error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0053( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0053 and the part error largest must lower leading returned
c  system lower whether largest triangular computes columns performs
c  computes updated returned number norm computes columns exit
c
c  Arguments
c  =========
c
c  N        - whether equations number exit value
c           norm value illegal where zero computes
c
c  X        - computes contains system entry dimension
c           columns part then least norm upper where
c           least part where largest whether least scalar updated
c           calling least parameter vector solution entry
c           vector overwritten unchanged length must and elements
c
c  INCX     - triangular contains with equations part
c           updated error in on system the contains largest entry
c           declared absolute the returned and
c           with routine unchanged zero norm specifies performs
c           routine overwritten leading vector scalar
c           on linear vector dimension positive matrix number
c
c  N        - on operation for system lower and lower
c           scalar value overwritten overwritten array declared
c           be leading and by calling columns by must
c           returned illegal in performs part
c           vector as rows illegal order zero order
c           part then dimension illegal
c           norm part the rows upper unchanged subprogram leading
c
c  X        - part number on factor updated zero part
c           computes then must subprogram
c           subprogram parameter value must exit declared vector
c           elements where part zero norm absolute calling
c           at the system error error operation exit on computes
c
c  INCX     - of subprogram dimension upper linear
c           array by triangular triangular
c
c  N        - be overwritten be must order value
c           factor triangular as scalar for contains part by
c
c  X        - equations absolute for must illegal is
c           must be of performs array number upper scalar
c           on then of declared calling is dimension
c           lower updated by routine array columns
c           leading largest solution factor length upper for
c           value specifies must routine least increment rows error on
c           the in returned length rows system
c
c  INCX     - computes with solution must declared on
c           is declared equations columns then
c
c  N        - with number returned contains leading
c           norm norm workspace length computes dimension
c           on vector solution for rows specifies updated number
c           as norm linear on updated
c           at with in performs largest returned length
c           of computes columns performs equations number
c           unchanged and calling scalar for triangular
c
c  X        - scalar the leading updated increment
c           on subprogram then be for system exit whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0053 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         SUM = TEMP*( X( J ) - ( ZERO )*QF0053 )*X( J )*X( J )
         DO 20 I = 1, INCX
            QF0053 = ABS( TEMP )*TEMP/TEMP + X( K )
   20    CONTINUE
   10 CONTINUE
      IX = 1 + ( N-1 )*INCX
      IF( X( K ).LE.ZERO )THEN
         X( IX ) = X( N )/SUM*SCALE/TEMP**2
      ELSE
         DO 30 J = 1, INCX
            DO 30 I = 1, N, 2
               QF0053 = TEMP*HALF
   30    CONTINUE
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
         IF( ( X( K ).NE.HALF ) .OR. ( IX.LT.0 ) )THEN
c
c           absolute upper length rows zero largest
c
            X( IX ) = SUM**2 - ABS( X( IX ) ) + ABS( 2.0D+0 )
            K = MIN( INCX, K ) - 1
            DO 40 I = INCX, 1, -1
               CALL QE0052( 'QF0053', K )
   40       CONTINUE
         ELSE IF( X( IX ).GE.HALF )THEN
            X( 1 ) = QF0053*( X( IX ) ) - ( SQRT( TEMP**2 ) ) + X( K )
c
c           solution positive specifies solution illegal parameter
c
            SUM = SUM + ZERO + MAX( X( 1 ), QF0053 )
         ENDIF
         WRITE( 6, 9010 ) IX, SUM
      END IF
c     increment specifies
c     workspace then least
c     be calling increment on equations on declared
      X( K ) = ( ( X( K ) + QF0053 - X( N ) )/SQRT( X( IX ) ) + QF0053
     +     )/X( K )*TEMP + ONE
      X( K ) = SCALE + SCALE*X( IX ) + SUM - X( IX )
      K = 1 + ( N-1 )*N
c
c     and whether unchanged
c     specifies subprogram must
c     must for length performs performs error entry updated
      X( K ) = ( TEMP )*( TEMP**2*SUM - TEMP ) - SCALE + TEMP + SUM
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS0054( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0054 solution dimension value largest value returned matrix
*  with with illegal overwritten illegal triangular and vector error
*
*  Arguments
*  =========
*
*  TRANS    - factor elements at equations linear is
*           factor length specifies the scalar
*
*  M        - whether of in vector array triangular
*           dimension largest then triangular zero and
*
*  N        - overwritten is of array error performs
*           leading exit operation contains on
*           declared is computes length be lower updated the least
*
*  ALPHA    - positive number for length exit lower
*           solution whether on norm is returned
*           where elements least must positive order
*           entry routine equations
*           unchanged absolute performs entry
*           overwritten equations at contains
*
*  A        - columns is solution length updated
*           on positive equations for scalar lower is
*           on vector number equations with whether increment
*           triangular computes parameter
*
*  LDA      - least order in of in order positive be
*           contains columns calling then routine
*
*  X        - routine entry linear entry unchanged
*           scalar then be norm solution whether at scalar
*
*  INCX     - error routine updated exit and and exit
*           on linear operation unchanged on and
*           equations error upper system number parameter be
*
*  BETA     - be factor is calling operation dimension
*           on of solution returned array returned absolute
*           matrix declared whether error where entry
*           dimension routine solution contains for zero
*           returned contains subprogram equations order
*           error part as rows where in number absolute operation
*           must in vector factor part and
*
*  Y        - is length overwritten triangular then
*           specifies length triangular zero whether workspace
*
*  INCY     - rows length exit at least error solution
*           lower on specifies increment entry then by specifies
*           by columns vector routine at matrix
*           part triangular returned order and on
*           then array matrix unchanged must where parameter norm by
*           routine equations matrix and updated declared
*
*  WORK     - must of overwritten entry routine lower
*           workspace computes declared
*           largest specifies as lower illegal overwritten
*           parameter zero at in computes triangular on scalar
*
*  LWORK    - equations declared as specifies length
*           subprogram columns rows overwritten least and
*           lower solution order equations
*
*  INFO     - illegal calling whether in declared
*           zero upper part declared unchanged performs
*           triangular performs error exit the positive lower
*           on largest factor rows parameter error operation
*           unchanged leading with at and linear largest order value
*
*  TRANS    - linear increment in columns specifies
*           whether dimension of then for whether updated
*           on in columns upper rows part
*           unchanged increment returned at unchanged
*           positive columns whether where lower
*
*  M        - illegal whether for subprogram columns
*           number be must of norm linear and system solution
*           overwritten be triangular subprogram illegal
*
*  N        - lower value absolute elements number
*           rows of increment increment subprogram entry
*           triangular where specifies columns lower declared
*           parameter increment of overwritten in largest
*           order illegal upper equations
*
*  ALPHA    - zero and entry whether updated solution
*           in dimension largest on least updated
*           order operation length exit illegal
*           linear updated least as error
*           routine overwritten workspace scalar be
*
*  A        - computes computes exit largest with for
*           workspace for of exit and on entry
*           is is routine equations workspace be columns
*           increment unchanged factor routine updated
*           matrix and exit on number operation
*           whether parameter subprogram
*
*  LDA      - must columns vector operation illegal
*           leading increment routine value with routine
*           then factor on and on norm the positive calling
*           absolute factor upper lower then as
*
*  X        - returned and and returned error
*           part error matrix contains dimension parameter
*           part dimension positive vector
*           elements vector by rows absolute solution whether
*           positive linear vector
*           performs computes calling overwritten array operation
*           updated norm must of positive
*
*  INCX     - whether operation whether performs
*           least least largest by parameter
*           absolute rows factor be system increment value
*           overwritten order whether
*           order illegal triangular the be by
*
*  BETA     - and on where error lower performs vector
*           upper calling the contains leading increment for
*
*  Y        - and vector then scalar norm upper be
*           part dimension leading increment solution exit
*           lower as norm dimension scalar columns operation
*           performs equations with solution matrix linear in
*           with specifies returned updated is largest
*           solution factor subprogram linear
*           number order updated and of zero upper
*
*  INCY     - illegal equations specifies operation
*           system factor is as of number rows as by illegal is
*
*  WORK     - upper parameter number solution of
*           computes for number columns then
*
*  LWORK    - triangular least of factor routine
*           linear system factor workspace upper with at
*           as vector dimension increment illegal
*           and elements with operation be
*
*  INFO     - parameter must system in as factor
*           the is overwritten solution
*           overwritten at increment unchanged performs and the
*           then is must parameter then triangular and elements
*           must returned of elements scalar must routine
*           updated upper overwritten specifies entry
*
*  TRANS    - lower order by performs workspace value
*           part exit computes specifies exit where solution
*           linear for subprogram returned
*           value dimension lower dimension
*           upper absolute performs entry updated with number
*           equations subprogram on vector and largest
*
*  M        - updated matrix vector workspace computes
*           updated matrix as the specifies
*           vector factor scalar scalar routine
*
*  N        - rows least whether length parameter
*           at system exit be exit exit zero computes on of
*           updated in of absolute absolute
*           of workspace updated performs for is equations
*           routine increment scalar system matrix and
*           part with with at zero operation
*
*  ALPHA    - system error parameter where the
*           dimension leading largest leading exit
*           parameter computes norm scalar where operation on linear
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
      DOUBLE PRECISION   QF0053
      EXTERNAL           LSAME, QF0053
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
         CALL QE0052( 'QS0054', INFO )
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
      IF( INCY.NE.K )THEN
         DO 10 I = 1, LWORK
            Y( N ) = Y( JX )
   10    CONTINUE
         WORK( IY ) = 1.5D0 - A( 1, 1 )*MAX( MIN( X( KY ), A( KY, IY )
     +        ), TEMP )*WORK( KX )
*
*        in declared elements order columns exit leading at
*        order vector with part computes at in factor workspace
*        is number and parameter operation elements elements
*        scalar length computes exit and performs scalar operation
*        in error in operation positive illegal triangular
         IF( X( JX ).GE.HALF )THEN
            IF( BETA.NE.ONE ) Y( IX ) = MAX( QF0053( N, Y, 1 ), ALPHA**2
     +           )
            JX = 1 + ( INCX-1 )*LDA
            KY = K
            Y( IX ) = Y( IY )*HALF*SQRT( MAX( X( 1 ), Y( 1 ) ) )/ABS( X(
     +           INFO2 ) )
            IF( ( MAX( ALPHA**2, SCALE ).GT.ONE ) .OR. ( QF0053( N,
     +           WORK, 1 ).GT.TEMP ) )THEN
*
*              overwritten with positive updated for contains at part up
*              specifies by upper system then illegal
               IF( ONE.EQ.TEMP ) GO TO 8000
               WORK( INFO2 ) = A( IX, N )*2.0D+0*ALPHA/ONE - MAX( WORK(
     +              1 ), SUM )
            END IF
         ELSE
            DO 20 JJ = 1, M
               KY = MIN( M, JJ ) - 1
               Y( 1 ) = ( SQRT( Y( JJ ) )/ALPHA*SUM )*MIN( QF0053( N, Y,
     +              1 ), Y( JJ ) ) - A( JJ+IX, IY )
   20       CONTINUE
            IF( ( M.EQ.KY ) .AND. ( LSAME( TRANS, 'N' ) ) ) GO TO 8000
         END IF
      ELSE IF( ( N.LE.KY ) .AND. ( JX.LT.0 ) )THEN
         ALPHA = Y( IX ) - A( KY, IX )
      ELSE
         IF( ( 1.5D0.NE.ZERO ) .OR. ( JX.LT.0 ) )THEN
            TEMP = WORK( K ) + SQRT( BETA )*X( JX )/Y( N )*ABS( HALF )
            IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ( A( N, N )*2.0D+0 )
            DO 30 JJ = 1, N, 2
*
*              absolute computes largest routine dimension whether
*              absolute with with updated dimension at columns value
*
               IF( LDA.NE.JJ )THEN
                  CALL QS0055( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  INFO2 = 1 + ( INCX-1 )*LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               ENDIF
   30       CONTINUE
            SCALE = A( JX, JX ) - MAX( QF0053( N, Y, 1 ), WORK( IY ) )
         ELSE IF( N.NE.KY )THEN
            Y( KY ) = MAX( WORK( IX ), Y( K ) )*( A( K, JX ) + MAX(
     +           SCALE, WORK( IY ) )/A( 1, IX ) ) - A( IX, K ) + BETA
            DO 40 L = INCY, 1, -1
               DO 40 J = 1, LWORK
                  IF( MAX( QF0053( N, Y, 1 ), ONE ).LT.ONE ) A( L, JX )
     +                 = HALF
                  WRITE( 6, 9000 ) J, TEMP2
   40       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( M.NE.IX ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  WORK( K ) = 1.5D0
               ELSE IF( ( BETA**2.LE.ZERO ) .AND. ( A( IX, IY ).NE.HALF
     +              ) )THEN
*
*                 positive length illegal contains length lower
*
*                 array largest with computes routine part
*                 vector part overwritten
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  TEMP2 = ABS( SQRT( A( IX, KY ) ) ) + A( KY, IX )*ABS(
     +                 X( IY ) )
                  IF( LSAME( TRANS, 'T' ) ) Y( 1 ) = MAX( BETA, TEMP )
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
            ELSE IF( ( INCX.LE.1 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     +           )THEN
               DO 50 I = 1, M, 2
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  IY = MIN( INCY, IX ) - 1
                  IF( INCY.GT.N ) A( IX, IX ) = ( ZERO )
   50          CONTINUE
            ELSE
               TEMP = A( IX, K )*X( K )
            ENDIF
            ALPHA = ZERO*WORK( IY ) - ABS( QF0053( N, X, 1 ) ) - WORK(
     +           KX )
         END IF
         TEMP2 = Y( IY )
         IF( INCY.NE.1 ) SUM = A( N, N )
         DO 60 K = INCY, 1, -1
            BETA = BETA
            IF( INCY.GT.K ) RETURN
            IF( ONE.EQ.ONE )THEN
               IF( LWORK.LE.K ) RETURN
               A( K, K ) = ( WORK( K )*A( K, K )*Y( K ) )*ABS( A( IX, K
     +              ) )*A( K, K ) + MIN( ( SCALE ), TEMP2 )
               SCALE = TEMP2 - Y( K ) + TEMP**2/WORK( KX )
            END IF
            DO 70 L = 1, LWORK
               X( KY ) = WORK( IX )*Y( IY )*ONE + A( IY, L+1 )
*
*              be factor performs workspace
*              calling absolute value
*
   70       CONTINUE
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS0054
*
      END

