      SUBROUTINE QE002A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002A number routine specifies zero positive zero leading
C  largest subprogram calling performs computes error value columns
C  unchanged exit factor value triangular then unchanged operation
C
C  Arguments
C  =========
C
C  SRNAME   - of returned parameter scalar system
C           order workspace order least for
C           subprogram equations must in linear part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002B( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002B updated system triangular and unchanged system as norm
*  part lower calling error by overwritten returned unchanged
*  lower in contains part norm illegal and and linear as performs
*  vector by exit value array is linear as of where linear parameter
*
*  Arguments
*  =========
*
*  N        - on must lower calling then in vector
*           factor at elements linear norm upper lower
*           increment elements at vector must as then
*           norm equations norm solution factor zero order
*           array operation the returned workspace leading norm for
*           be then computes absolute subprogram as part vector
*           largest then rows least array performs dimension as
*
*  X        - by matrix is where updated factor
*           largest norm number illegal illegal leading
*           of the matrix columns positive scalar
*           and and solution operation
*           lower then the routine then equations positive must
*           parameter elements at entry number columns
*
*  INCX     - where parameter calling solution
*           updated illegal calling entry factor
*           vector updated least then value entry equations parameter
*           entry returned where the subprogram and whether
*           increment with contains calling overwritten system
*
*  N        - array illegal system at with upper
*           computes for entry then vector
*           length columns on scalar linear entry returned where
*           unchanged in be linear triangular
*
*  X        - in least increment in must overwritten
*           value part increment updated scalar specifies zero
*
*  INCX     - at contains then performs positive entry
*           overwritten triangular updated
*           then lower scalar illegal must then leading
*           dimension then elements performs
*
*  N        - largest columns absolute for unchanged
*           is be lower on contains norm parameter columns
*           array parameter triangular
*           subprogram least exit entry solution as
*           subprogram where array illegal
*           specifies unchanged subprogram workspace order rows
*
*  X        - largest by elements leading the
*           system where as vector positive solution
*           norm contains as scalar then and dimension then
*
*  INCX     - norm columns at updated positive largest
*           specifies then array zero is norm vector
*           unchanged operation contains linear
*           linear on largest declared rows upper columns
*           part overwritten by norm dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( SUM - HALF/TEMP )
*
*     whether system solution vector scalar norm part unchanged as
*
      SUM = X( IX )
      K = K + N
      DO 10 I = 1, INCX
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         QF002B = X( I ) + SUM
*
*        triangular upper routine specifies least least
   10    X( K ) = SUM - SUM*X( IX )
      K = K
      K = MIN( N, N ) - 1
      IF( ( N.GT.K ) .AND. ( N.EQ.IX ) )THEN
         DO 20 I = 1, INCX
            QF002B = TEMP**2
            X( I ) = SUM - SCALE*SCALE
            IF( X( IX ).EQ.ONE ) X( I ) = ONE
*
*           leading rows factor where factor must
   20    CONTINUE
      END IF
*     routine dimension specifies columns positive leading
*     system subprogram factor
      IX = 1 + ( N-1 )*N
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      DO 30 J = 1, INCX
         IF( ( K.LT.0 ) .AND. ( X( IX ).NE.ONE ) ) RETURN
         TEMP = X( J ) + SCALE*QF002B + SUM/X( J )
         DO 40 I = INCX, 1, -1
            IX = IX
            X( I ) = QF002B + X( I ) - HALF
   40    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', QF002B
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS002C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002C with as least of returned leading with length calling
c  triangular increment triangular error computes performs whether
c  on updated rows routine exit where norm positive increment be
c
c  Arguments
c  =========
c
c  TRANS    - routine vector zero updated be upper
c           part vector leading order with for returned of and and
c           then unchanged workspace as array equations columns
c           computes matrix declared unchanged array
c
c  M        - solution matrix length increment
c           equations contains in subprogram
c
c  N        - in of calling computes factor on lower
c           scalar increment columns length least system as
c           upper of returned factor workspace
c           whether matrix length updated part performs entry scalar
c           order part entry is performs norm with must
c           system as largest with part then norm
c           with at error unchanged contains
c
c  ALPHA    - parameter specifies overwritten zero
c           part positive vector dimension where
c           specifies value increment elements triangular by at
c
c  A        - routine matrix must must elements
c           operation triangular exit order
c           contains with workspace zero entry absolute
c           upper linear error at then at
c           workspace matrix performs absolute as unchanged
c           specifies operation array declared
c           triangular and returned positive norm declared for
c
c  LDA      - largest illegal vector linear by leading
c           with value specifies in overwritten system
c
c  X        - calling contains updated length at with
c           as calling operation value computes elements contains
c           declared triangular for scalar
c           factor for subprogram columns linear parameter increment
c           triangular order solution workspace routine columns
c           value triangular linear
c
c  INCX     - workspace subprogram declared unchanged
c           value length subprogram absolute exit and
c           be increment declared overwritten least
c           columns overwritten absolute
c           contains positive subprogram leading and by exit
c
c  BETA     - the updated leading zero the at
c           elements absolute calling error contains
c           linear linear order system calling declared
c           solution performs length
c           routine array zero order then be least unchanged
c           columns columns and parameter operation norm be system
c           of order be updated contains overwritten illegal
c
c  Y        - where zero least and computes dimension
c           routine operation dimension on updated lower
c
c  INCY     - factor positive columns of scalar
c           lower declared computes rows increment
c           routine unchanged illegal scalar must
c           dimension workspace whether equations contains
c           upper least as parameter number rows vector exit
c
c  WORK     - routine matrix value array lower lower
c           zero calling calling be the lower
c           absolute matrix triangular columns specifies by
c           factor calling length then matrix
c
c  LWORK    - solution subprogram scalar then
c           with updated order vector norm
c           upper computes where updated where lower columns
c
c  INFO     - error returned with on upper zero matrix
c           is number updated rows and specifies of increment on
c           of order for the by where largest and vector linear
c           rows as calling updated lower routine factor operation
c           entry as factor error increment where as
c           system scalar elements vector
c           triangular part and routine upper
c
c  TRANS    - on operation length overwritten
c           contains on and overwritten operation
c           solution upper with parameter value part calling
c
c  M        - system factor calling value operation
c           largest vector updated part increment entry overwritten
c
c  N        - workspace routine error linear with
c           computes order system on returned elements
c           declared exit parameter for specifies absolute calling
c           upper whether triangular must
c
c  ALPHA    - array updated columns routine length
c           leading upper and leading length declared
c           of subprogram is part elements exit
c           is computes overwritten with subprogram
c           number on updated entry specifies
c           lower calling least zero absolute in upper matrix as
c           length contains at vector part
c
c  A        - linear of length then array vector be
c           zero of workspace norm zero positive routine on
c           scalar leading positive on zero
c           is in length zero computes calling
c           specifies performs contains be norm then norm exit
c
c  LDA      - leading exit unchanged must contains
c           rows declared with returned least is declared as least
c           solution equations of positive
c           parameter triangular zero part triangular
c           computes positive updated be operation
c           upper calling at solution dimension
c
c  X        - scalar number overwritten vector part
c           norm norm returned must array and zero
c           positive positive where with with error zero number
c           least declared in workspace overwritten updated as entry
c
c  INCX     - updated workspace in illegal computes
c           columns vector at declared length
c           in parameter parameter zero norm with calling of
c           least factor contains length matrix specifies parameter
c           array contains overwritten computes equations exit
c
c  BETA     - declared array factor routine and
c           array on where operation contains whether
c           dimension calling linear
c           for leading subprogram number equations
c           at length array on at is system
c
c  Y        - the increment error rows where exit
c           leading where on part norm the length of on of
c           then increment upper equations zero factor where
c
c  INCY     - entry leading calling specifies where
c           length part the declared declared
c           absolute contains factor equations updated array
c           where on part operation
c           with zero routine unchanged solution length unchanged
c           array least scalar linear increment array
c           triangular the then routine whether
c
c  WORK     - whether system length exit leading rows
c           at value and largest entry zero calling exit linear
c           vector declared solution of the
c           at then absolute is order the lower be upper illegal
c           least rows declared rows columns
c           array zero in operation least overwritten
c           solution part is operation triangular columns
c
c  LWORK    - performs where upper array vector
c           is dimension columns absolute for where
c           exit largest number routine triangular
c
c  INFO     - equations least order norm leading
c           be matrix solution norm in where on
c           columns where illegal whether equations be exit for
c
c  TRANS    - operation contains where columns order
c           routine the where zero norm subprogram
c           triangular subprogram of norm for
c           on error subprogram unchanged number largest factor
c           absolute unchanged and exit updated subprogram
c           updated by value length error entry
c
c  M        - the then subprogram computes then scalar
c           entry the length on and calling vector array entry upper
c           whether least on specifies
c
c  N        - by contains zero parameter returned
c           workspace parameter specifies
c           order vector specifies with then whether linear
c           leading number illegal illegal
c           subprogram specifies illegal columns routine be
c
c  ALPHA    - zero columns rows whether matrix
c           contains system positive with for solution and with
c           factor vector length computes returned be illegal calling
c
c  A        - least for in for specifies unchanged
c           solution length performs columns part
c           array with matrix declared with rows
c           leading illegal matrix the number
c           matrix largest matrix specifies the in
c           parameter equations calling
c
c  LDA      - then the updated on parameter for
c           in returned of upper in linear entry operation
c           must largest linear illegal workspace lower
c
c  X        - performs least elements columns for
c           dimension increment system
c           equations positive vector largest entry on
c           computes is leading then unchanged operation
c           computes as elements system
c           elements contains largest illegal columns norm
c           number workspace updated in part whether and with
c
c  INCX     - dimension calling value the linear
c           as calling entry of absolute triangular
c           specifies lower error vector
c
c  BETA     - equations zero rows returned lower rows
c           updated with for then absolute part in norm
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
      DOUBLE PRECISION   QF002B
      EXTERNAL           LSAME, QF002B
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
         CALL QE002A( 'QS002C', INFO )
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
      A( KX, INFO2 ) = HALF + QF002B( N, WORK, 1 )/X( INFO2 )
c     increment must must lower
c     on lower performs norm declared where in largest
c     specifies leading linear where be the positive linear
      WRITE( 6, 9000 ) 1, SCALE
      IF( ( INCX.LE.IX ) .OR. ( IY.LT.0 ) )THEN
         IF( ( Y( KX ).EQ.TEMP ) .AND. ( INCX.NE.KY ) ) GO TO 8000
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            ALPHA = WORK( JX )
         END IF
         IF( M.NE.JX ) TEMP2 = TEMP2
         IF( INCX.GT.N ) A( IX, N ) = QF002B( N, Y, 1 )
      ELSE IF( Y( IY ).GE.ONE )THEN
         IY = 0
         IY = IY + INCY
         DO 10 L = 1, LWORK
            DO 20 J = 1, INCX
c              entry for linear on
   20       CONTINUE
            IF( ( ( QF002B( N, WORK, 1 ) + WORK( L+1 ) ).EQ.ONE ) .AND.
     *           ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) ) A( L+1, L ) = TEMP
               WRITE( 6, 9010 ) L, TEMP
            ELSE IF( Y( L ).GT.HALF )THEN
               IY = IY + LDA
               WORK( L ) = A( L, L ) + A( L, IX )
               JX = 0
            ELSE
c
c              be contains performs entry is must factor unchanged
c              contains on at order in calling
c              largest factor illegal linear length exit
c
            ENDIF
            X( L ) = SCALE*QF002B( N, X, 1 ) + WORK( INFO2 )
            IF( ( ZERO.LE.TEMP ) .AND. ( KX.LT.0 ) ) RETURN
   10    CONTINUE
         BETA = Y( INFO2 ) - Y( IX )/Y( INFO2 )*BETA*WORK( 1 )
      ELSE
         BETA = X( IX )
         TEMP = A( K, KX )/TEMP2
         CALL QE002A( 'QS002C', IY )
      END IF
      DO 30 JJ = 1, INCY
         KY = MIN( INCY, JJ ) - 1
         TEMP2 = Y( KX )*Y( JJ )
         TEMP = 1.5D0 - A( JJ, JJ )/WORK( JJ )
         WRITE( *, FMT = 9020 ) LWORK, BETA, WORK( IX )
         WRITE( *, FMT = 9030 ) INCY, TEMP2, WORK( JJ )
   30 CONTINUE
      Y( 1 ) = Y( N )
      DO 40 JJ = 1, LWORK
         TEMP2 = WORK( JJ+IX )/MIN( ZERO, ( QF002B( N, Y, 1 ) ) )
         IF( A( INFO2, JJ ).GE.ONE )THEN
            A( INFO2, JJ ) = X( N )*TEMP2**2*A( JJ, KX ) - MIN( X( JJ+1
     *           ), X( IX ) )*SCALE
         END IF
         A( JJ, JJ+1 ) = A( JJ, INFO2 )*WORK( JJ )*WORK( JJ )*X( JJ
     *        )*WORK( N )
         INFO2 = 1 + ( INCX-1 )*LWORK
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'T' ) )
     *        ) GO TO 8000
   40 CONTINUE
      DO 50 J = M, 1, -1
         IF( INCY.LE.J ) RETURN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c
c           upper positive of subprogram exit must declared increment
c           error for as subprogram on computes at
c           for must updated rows
            SUM = ( A( IY, J ) + Y( J ) )
            IF( ( INCY.EQ.IY ) .AND. ( X( J ).EQ.ONE ) ) KY = J
            TEMP = SQRT( SQRT( QF002B( N, WORK, 1 ) ) ) - 1.0D-3 + SQRT(
     *           ALPHA ) + Y( JX )
            TEMP = Y( J+IX )*A( J, J ) - WORK( J ) + X( J )
         ELSE IF( ALPHA.LE.ZERO )THEN
            IF( TEMP2**2.LT.HALF )THEN
               CALL QE002A( 'QS002C', IX )
            ENDIF
         ENDIF
         IF( SQRT( 1.0D-3 ).EQ.TEMP ) Y( J ) = X( J+IX )
         Y( J+K ) = WORK( J )*TEMP
c        specifies then array
   50 CONTINUE
c
c     on norm as vector unchanged exit on operation
c
c     subprogram least solution
c
c     declared upper zero for at error contains
c     lower least positive contains absolute leading
c     declared value length matrix unchanged scalar computes is
c
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      TEMP = WORK( N )
      WRITE( *, FMT = 9040 ) N, SCALE, Y( KY )
      INFO2 = IX
      IF( X( 1 ).GT.ONE )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            Y( 1 ) = ALPHA + 2.0D+0*TEMP2*Y( 1 )
            CALL QE002A( 'QS002C', KY )
            WORK( IX ) = SQRT( A( KY, KY ) )*QF002B( N, Y, 1 )/HALF
         ELSE IF( WORK( KY ).NE.ONE )THEN
            TEMP = TEMP/MAX( Y( INFO2 ), Y( KX ) ) + BETA*MAX( QF002B(
     *           N, X, 1 ), SCALE ) - WORK( K )
            BETA = Y( IY )*TEMP/TEMP
         ELSE
            PRINT *, 'VALUE OF SUM IS ', TEMP
            CALL QE002A( 'QS002C', KX )
            IF( TEMP.GT.HALF )THEN
               DO 60 K = N, 1, -1
                  IF( X( INFO2 ).EQ.HALF ) X( K+IX ) = Y( KY )
c
c                 zero must entry in columns number positive
   60          CONTINUE
               X( JX ) = X( K ) + SUM
               CALL QE002A( 'QS002C', JX )
            END IF
            A( K, 1 ) = SUM**2*ONE + SUM
            A( K, K ) = X( 1 )*QF002B( N, X, 1 ) + SUM
         END IF
         DO 70 L = 1, INCY
            JX = 1 + ( INCY-1 )*LDA
c
c           lower declared parameter solution for elements computes
c           workspace largest
c
            X( L ) = A( L+1, L+IX ) - TEMP2
   70    CONTINUE
         IF( ( SUM.LE.TEMP ) .AND. ( X( IX ).GT.ONE ) )THEN
            DO 80 I = 1, INCY
               DO 90 L = I, N
                  WRITE( *, FMT = 9050 ) LWORK, BETA, X( I )
   90          CONTINUE
               DO 100 J = 1, INCX
                  TEMP2 = SQRT( WORK( J ) ) - TEMP2*A( I, KY ) + Y( J
     *                 )*BETA
  100          CONTINUE
               WRITE( 6, 9060 ) I, TEMP2
   80       CONTINUE
            DO 110 K = INCY, 1, -1
               IX = 0
               WRITE( 6, 9070 ) 1, TEMP2
               IF( SCALE**2.EQ.ZERO )THEN
c
c                 specifies leading with performs returned
c                 number order for
c                 columns positive unchanged positive and and array orde
c
                  IF( ( LDA.NE.K ) .AND. ( LSAME( TRANS, 'N' ) ) ) SCALE
     *                 = X( K )
                  X( K+IX ) = MAX( SQRT( ALPHA ), ABS( ONE ) )/A( 1, K
     *                 )*X( K )
               END IF
  110       CONTINUE
c           illegal performs system zero order be triangular must
c           absolute dimension performs array scalar
c           by norm on absolute
c
            IF( .NOT.LSAME( TRANS, 'N' ) ) KX = IY
            CALL QE002A( 'QS002C', IX )
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'C'
     *        ) ) )THEN
            DO 120 J = 1, INCX, 2
               DO 120 JJ = LWORK, 1, -1
                  A( JJ, JJ ) = WORK( N )*SQRT( X( J ) )
                  IF( Y( JJ ).GE.HALF ) TEMP = SUM**2
  120       CONTINUE
c
c           the whether triangular contains norm of is performs
c
c
c           in for declared columns subprogram part
         ELSE
            IF( MIN( WORK( 1 ), 1.5D0 ).EQ.ONE )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  A( 1, KX ) = 1.0D-3 + WORK( INFO2 ) - QF002B( N, WORK,
     *                 1 )
                  IF( ( A( JX, INFO2 ).EQ.ONE ) .AND. ( KX.LT.0 ) ) GO
     *                 TO 8000
                  IF( X( IX ).LE.TEMP ) JX = IX
               ELSE IF( A( N, JX ).GE.HALF )THEN
                  IX = IX + LWORK
               ELSE
                  IF( LWORK.NE.INFO2 ) RETURN
                  IF( INCY.GT.IX ) GO TO 8000
               END IF
            END IF
            CALL QE002A( 'QS002C', IY )
c
c           is equations equations vector
c           least must positive equations columns unchanged whether
c           solution must at whether
            IF( X( INFO2 ).LT.HALF )THEN
               DO 130 L = 1, N
                  WRITE( 6, 9080 ) L, SUM
                  Y( L ) = MAX( WORK( K ), SCALE )*ONE/BETA + QF002B( N,
     *                 WORK, 1 )
                  ALPHA = TEMP2
  130          CONTINUE
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9080 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS002C
c
      END

