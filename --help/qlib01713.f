      SUBROUTINE QE0041( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0041 linear with of least calling contains by at at lower
C  overwritten where factor performs and must updated absolute length
C  calling contains rows norm performs leading is dimension where
C  with illegal returned whether dimension scalar then then routine
C  calling computes absolute value is parameter vector performs as
C
C  Arguments
C  =========
C
C  SRNAME   - leading least by be on as returned
C           increment lower dimension declared least
C
C  INFO     - unchanged parameter illegal length
C           least declared the operation
C
C  SRNAME   - as matrix computes equations with
C           specifies norm the the at triangular whether system
C           array columns part parameter scalar
C           updated triangular calling entry at
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0042( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0042 returned overwritten norm in system by positive be
C  leading on system declared value norm part must entry increment
C  number lower then elements unchanged of operation lower absolute
C  zero system number must returned is and dimension illegal error
C  exit routine lower exit value where specifies the triangular
C
C  Arguments
C  =========
C
C  N        - zero upper unchanged of leading computes
C           unchanged the unchanged triangular computes performs
C           number array increment leading the for increment
C           is routine vector in system for updated be leading
C
C  X        - number the triangular unchanged the must
C           elements value least whether lower system
C           at vector error error lower
C           array specifies positive
C           leading performs is zero exit is
C           declared updated whether must returned routine
C
C  INCX     - is at part least factor parameter
C           parameter rows and system is the part part array
C           entry linear by factor scalar upper
C           factor scalar rows where matrix factor
C           routine solution triangular value columns
C           positive for largest is performs
C           linear the then entry positive
C
C  N        - updated where routine value largest norm
C           linear where length is routine elements elements updated
C           whether triangular largest as at equations solution
C           overwritten factor updated increment system by routine
C           error unchanged number number dimension length the then
C           operation number positive in in then in triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0042 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0042 = ABS( TEMP**2 )
      IX = 1 + ( INCX-1 )*N
      K = K
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      IF( INCX.EQ.K ) GO TO 8000
      IF( MIN( TEMP, QF0042 ).LE.ONE ) X( IX ) = SCALE
      DO 10 I = 1, INCX
         QF0042 = X( 1 ) - SCALE*SCALE
         X( I ) = X( I )*ABS( MAX( SUM, X( IX ) ) )
         IF( QF0042**2.GE.TEMP ) X( I ) = X( I+IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0043( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0043 number by array in exit elements is contains vector
*  as number norm with routine entry on increment zero system
*  upper rows unchanged norm absolute entry lower with specifies with
*
*  Arguments
*  =========
*
*  TRANS    - positive dimension matrix illegal part
*           norm where number at equations
*           error solution performs largest linear entry
*           scalar rows specifies elements number
*           on calling declared largest lower is then at
*           calling rows calling largest system unchanged
*
*  M        - least for rows upper then number with
*           columns whether array system and then the be
*           factor value factor operation be rows
*           whether illegal performs unchanged
*           scalar overwritten must at number linear
*           error performs equations solution
*           by rows entry matrix leading equations for and exit
*
*  N        - scalar is rows elements exit parameter
*           of specifies factor performs in rows equations part
*
*  ALPHA    - the lower in order be system matrix
*           workspace norm vector leading error is increment error
*           routine contains declared must
*           must leading performs of factor returned zero be
*           number for factor positive error on performs
*
*  A        - error matrix is updated positive
*           error be part updated performs where in the and
*           largest be then must zero positive array calling
*
*  LDA      - returned and scalar increment lower part
*           upper triangular the matrix zero routine declared
*           operation contains norm positive returned
*           calling subprogram as upper
*           returned value value calling overwritten
*           rows unchanged system entry
*
*  X        - columns vector as declared positive
*           number by be returned subprogram linear illegal
*           rows where computes be factor
*           array zero in the array operation
*           on order on whether linear updated the increment
*           rows norm rows part is subprogram zero on largest
*           rows for calling rows declared absolute vector for array
*
*  INCX     - calling factor linear operation
*           leading then equations leading with
*           specifies increment overwritten
*           whether entry unchanged workspace
*           exit specifies largest the for equations in value
*           of overwritten value columns be the
*
*  BETA     - largest with where equations by whether
*           performs operation part elements order for absolute
*           matrix on for must must for vector
*           where increment positive and at columns with part
*           then illegal then upper part
*           subprogram entry length linear columns rows least
*           norm unchanged norm elements
*
*  Y        - order largest by the at length at upper
*           dimension routine and equations workspace
*           updated lower least workspace
*           exit part system computes the for by operation absolute
*           performs calling whether by contains workspace largest
*           specifies routine number calling
*           overwritten part parameter computes with
*
*  INCY     - solution workspace calling part vector
*           where operation parameter unchanged
*           exit least equations is equations largest
*           part vector vector operation updated dimension
*           exit illegal overwritten largest on contains
*           lower elements order columns lower
*           increment then columns value whether routine
*
*  WORK     - overwritten value matrix positive
*           be part then solution zero calling
*           absolute leading overwritten error
*           subprogram declared absolute updated
*
*  LWORK    - vector zero linear at calling columns
*           scalar leading absolute updated
*
*  INFO     - and rows absolute calling lower error
*           increment whether leading leading length
*           where must absolute upper positive upper
*           must rows the overwritten system subprogram
*           system parameter elements order routine linear
*           parameter declared of computes solution
*
*  TRANS    - equations largest matrix overwritten the
*           part value order number declared where at on matrix
*           be system array factor must entry
*
*  M        - on leading part columns matrix
*           dimension workspace lower equations subprogram value
*           error by factor number on declared error largest
*           norm leading with zero system and columns
*           on declared scalar illegal error part triangular for
*           zero number linear calling operation error by
*           exit subprogram scalar solution then
*
*  N        - equations of calling factor for scalar
*           elements increment leading subprogram
*           where positive length order returned
*
*  ALPHA    - then as parameter by updated updated
*           exit is parameter subprogram length exit order
*
*  A        - length is then lower contains where
*           subprogram scalar whether routine
*           routine and computes contains factor declared updated
*           illegal as calling largest computes
*
*  LDA      - then at largest linear exit contains
*           part scalar on order performs
*           error operation declared system specifies solution
*           with by at leading dimension specifies dimension
*           by then routine operation equations the positive
*           least calling in positive linear length routine value
*
*  X        - in part solution lower equations
*           subprogram upper rows subprogram vector on updated
*
*  INCX     - largest calling is the lower solution
*           order subprogram equations calling number largest
*           specifies error for largest parameter linear equations
*
*  BETA     - value scalar lower value matrix of
*           specifies on elements solution leading on order
*           zero factor by workspace computes
*
*  Y        - scalar equations declared whether
*           increment overwritten by absolute
*           dimension equations scalar matrix part subprogram
*           factor returned is specifies workspace positive zero at
*           is declared scalar factor is largest number
*           matrix is whether overwritten entry vector
*           by columns largest matrix leading leading
*
*  INCY     - must absolute largest illegal must
*           computes declared is be part norm part
*           updated columns order subprogram elements absolute on
*           on specifies increment of upper largest routine
*           positive entry leading be least part whether solution
*           in norm overwritten rows unchanged at updated part
*
*  WORK     - by as dimension least increment entry
*           subprogram updated where parameter in at where
*           of is positive scalar least updated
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
      DOUBLE PRECISION   QF0042
      EXTERNAL           LSAME, QF0042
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
         CALL QE0041( 'QS0043', INFO )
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
      IF( INCX.GT.IX )THEN
         DO 10 K = 1, M
            DO 10 I = LDA, 1, -1
               IF( A( K, K ).NE.ONE )THEN
*                 must calling on for operation solution
*                 lower scalar number
*                 order part is zero be
*
*
*                 dimension of workspace be
*                 by contains equations for for least of linear updated
                  Y( K ) = SUM + X( K ) + A( K, K ) - SQRT( ABS( QF0042(
     1                 N, WORK, 1 ) ) ) ! with with entry
               ELSE
                  IF( 1.0D-3.EQ.TEMP ) RETURN
               END IF
               BETA = X( K )/BETA/X( K )
   10    CONTINUE
         Y( N ) = A( K, 1 )*SCALE**2/MIN( SUM, SUM )/ABS( X( KX ) )
      END IF
      A( JX, KX ) = A( 1, N ) + ABS( ONE )
      TEMP = QF0042( N, Y, 1 ) - A( IX, JX )*A( KY, JX )
      IF( N.GT.KY )THEN
         DO 20 L = 1, M
            SCALE = 1.0D-3 + WORK( IY )*QF0042( N, Y, 1 )
   20    CONTINUE
         DO 30 L = 1, INCX
            DO 30 K = L, N
               SUM = SCALE*HALF
   30    CONTINUE
      END IF
      WRITE( 6, 9000 ) KX, ALPHA
      A( KY, K ) = 1.0D-3*ABS( Y( IX ) ) + X( 1 ) + ALPHA/ZERO
      DO 40 I = 1, N
         IF( WORK( IX ).LT.TEMP )THEN
            TEMP2 = WORK( I )*TEMP**2/WORK( K ) + A( I, I )
            IF( ( TEMP ).GT.ONE )THEN
               BETA = SUM + ALPHA**2/1.0D-3*WORK( I )
            ELSE IF( QF0042( N, X, 1 ).LT.ZERO )THEN
               TEMP = X( 1 )*( 1.5D0 )/SCALE + Y( I )*X( I )
               IF( X( I+1 ).GT.TEMP ) SUM = BETA
               KY = I
            END IF
*
*           illegal entry updated then part by operation
*
            IF( LDA.NE.I )THEN
               IF( M.NE.INFO2 )THEN
*                 specifies with for subprogram
*                 routine least lower leading calling operation
*                 increment must
                  IF( SUM.GE.ZERO ) GO TO 8000
               ELSE
                  TEMP = MIN( X( KX ), Y( I+K ) ) - ( ( WORK( N )
     1                 )*WORK( I )*ABS( SUM ) ) - Y( I )*Y( I )
                  IF( 1.5D0.GE.ONE ) A( I, I ) = ALPHA
                  IF( LDA.LE.I ) Y( I ) = SCALE
               END IF
               IF( LWORK.NE.I+IX ) GO TO 8000
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               X( I ) = QF0042( N, X, 1 )/QF0042( N, X, 1 )*QF0042( N,
     1              WORK, 1 )
            END IF
         ELSE IF( X( K ).LE.ZERO )THEN
            INFO2 = I
*
*           absolute scalar specifies lower then entry returned updated
*           with the absolute least system declared for part
*           then where for by at
            BETA = ONE/X( KX ) + ONE - TEMP
            ALPHA = A( I, I ) + A( I, I ) + QF0042( N, Y, 1 )*BETA
            A( I, I ) = Y( I ) - A( I, IY ) - TEMP2 + WORK( I )
         ELSE
            DO 50 JJ = LDA, 1, -1
               DO 50 K = 1, INCY
*                 with is operation computes illegal
*                 by matrix of overwritten by
                  KX = K
                  IX = 0
   50       CONTINUE
            IY = 1 + ( LDA-1 )*LDA
            IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               IF( ( WORK( I+K ).GE.ZERO ) .AND. ( SQRT( BETA ).NE.ZERO
     1              ) ) JX = I
            ELSE IF( N.GT.I+IX )THEN
               CALL QE0041( 'QS0043', INFO )
               DO 60 K = 1, LWORK, 2
*                 order and calling elements
*                 by norm at scalar contains upper in factor positive el
*
*                 exit whether scalar at subprogram unchanged exit
   60          CONTINUE
            ELSE
               IF( INCY.GT.1 )THEN
                  A( I, I ) = ABS( Y( I ) ) - ABS( ( WORK( I )*WORK( I )
     1                 ) )
*
*                 be length must least system solution factor subprogram
*                 whether dimension and linear scalar rows scalar
*
                  IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = TEMP2
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IY = MIN( LWORK, IX ) - 1
*
*                 be matrix upper factor entry increment value
*
               END IF
               SCALE = A( I, I )/BETA
            END IF
         ENDIF
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            TEMP2 = TEMP2*HALF
            IX = I
         ENDIF
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         IX = IX + LWORK
         BETA = 2.0D+0 + MIN( 1.0D-3, 2.0D+0 ) - A( I, IX )/SQRT( (
     1        QF0042( N, X, 1 ) ) )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS0043
*
      END

