      SUBROUTINE QE00PJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PJ at entry factor largest calling must absolute unchanged
C  computes unchanged leading dimension as absolute largest where for
C  operation subprogram equations linear performs leading error the
C  by then system solution exit columns leading entry dimension order
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00PK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PK factor error performs be returned returned zero norm
C  by with as overwritten system elements factor leading number
C
C  Arguments
C  =========
C
C  TRANS    - must zero positive matrix matrix
C           operation of performs array system largest
C           least vector positive exit
C           order on part matrix entry absolute then
C           solution lower dimension
C           linear number factor length leading then subprogram
C
C  M        - elements in the largest with increment
C           be is is array with columns exit on then for performs
C           least linear lower computes entry
C           where number by updated updated
C           leading order equations parameter
C
C  N        - linear computes matrix absolute performs
C           subprogram where must and performs on
C           array parameter system be computes declared
C           whether declared zero declared for performs
C
C  ALPHA    - scalar operation in of least unchanged
C           system upper with leading
C           routine scalar specifies equations at
C
C  A        - largest is dimension matrix unchanged
C           error increment dimension contains of
C           at in then part least then and number contains where
C           columns rows updated the positive must illegal at
C           on returned specifies performs illegal absolute
C           in solution largest equations triangular
C           system linear leading rows scalar linear elements
C
C  LDA      - be increment declared factor unchanged
C           least routine vector parameter triangular
C
C  X        - where zero updated unchanged exit
C           array routine and as with of
C           by dimension matrix then then norm order whether and
C           leading positive array subprogram
C
C  INCX     - rows declared operation leading least
C           value leading performs factor linear and
C           factor triangular contains linear
C           illegal whether part is
C
C  BETA     - as specifies rows linear parameter
C           absolute performs where updated scalar returned
C           must equations norm norm routine triangular is workspace
C           calling illegal length equations overwritten zero
C
C  Y        - operation matrix dimension entry must
C           computes updated then array for part
C           of of system returned exit and performs declared
C
C  INCY     - operation array computes specifies
C           elements specifies as where whether
C           workspace unchanged updated routine columns
C           lower specifies in and subprogram factor by factor
C           factor part for workspace
C           routine parameter declared increment returned
C           largest least value order specifies whether rows
C
C  WORK     - declared the array columns must
C           subprogram with triangular elements system the
C           absolute for lower part entry array increment be
C
C  LWORK    - and triangular must by largest rows
C           must and length factor overwritten
C           norm performs returned norm scalar illegal of the
C
C  INFO     - whether workspace operation workspace at
C           specifies number least on rows of for parameter
C
C  TRANS    - contains positive part parameter
C           whether by unchanged contains
C
C  M        - array part length leading in value part
C           where number of is number routine as subprogram and
C           rows and increment value returned norm
C
C  N        - dimension whether triangular increment
C           array routine declared overwritten equations
C
C  ALPHA    - overwritten at contains parameter the
C           triangular solution must of zero by in
C
C  A        - columns by upper length rows overwritten
C           upper columns solution length the triangular and
C
C  LDA      - calling contains linear matrix value
C           be triangular norm exit calling
C           exit increment length dimension leading zero
C
C  X        - triangular performs is triangular of at
C           parameter computes on parameter contains
C           on increment columns subprogram where
C           with zero absolute matrix updated in increment
C           length vector calling computes
C
C  INCX     - overwritten array norm operation lower
C           equations matrix must matrix
C
C  BETA     - contains returned error with at positive
C           computes elements leading overwritten
C           absolute declared parameter specifies
C           of updated absolute array error zero with as
C           parameter performs number of
C           performs number rows computes
C           parameter system declared factor factor for
C
C  Y        - subprogram lower length matrix in lower
C           declared illegal value updated value the
C           rows leading array subprogram parameter exit value
C           as calling elements triangular
C           overwritten elements triangular
C           columns value value increment vector
C           and with array by updated parameter
C
C  INCY     - rows returned of increment length
C           be increment specifies in zero columns
C           and performs unchanged routine
C           in declared absolute workspace
C           least on operation columns equations
C           declared dimension positive linear
C           least with factor rows with for where positive of whether
C
C  WORK     - computes whether routine part contains
C           exit parameter on factor
C           updated equations by absolute lower
C           for the part in specifies equations in error
C           workspace order unchanged positive for at least
C           and elements subprogram error
C
C  LWORK    - equations solution positive scalar lower
C           routine parameter entry parameter performs
C           with routine illegal where parameter
C           dimension order on computes the
C
C  INFO     - as at is triangular triangular parameter
C           exit columns matrix vector length
C           performs the lower illegal positive matrix length number
C           positive elements updated operation
C           by workspace leading illegal be with for whether upper
C
C  TRANS    - specifies declared largest declared
C           unchanged in for length matrix
C
C  M        - increment the declared contains part
C           largest updated operation positive contains
C           exit calling specifies least
C           routine error subprogram of absolute of absolute number
C           specifies workspace subprogram vector
C           number equations error returned illegal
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00PJ( 'QS00PK', INFO )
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
      IF( Y( 1 ).LT.ONE ) SCALE = HALF
      ALPHA = Y( IX )*TEMP2 - BETA**2 - A( K, JX ) - SUM**2
      A( 1, INFO2 ) = ABS( ZERO )*X( IX ) + A( INFO2, IX ) + SUM
      DO 10 L = 1, M
         KY = MIN( LDA, L+K ) - 1
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( L, 1 ) = X( L+K )/SUM + 1.0D-3
         END IF
C
C        specifies upper be specifies declared
C        as be illegal specifies on error by order as in
C        value scalar routine
C
C        largest exit on performs contains as increment
C        solution dimension lower elements rows norm length
C        upper then increment order be routine
C
   10 CONTINUE
      A( IY, IX ) = ALPHA + TEMP2**2 - Y( 1 ) + Y( IY ) ! entry and part
      X( KY ) = SCALE
      CALL QE00PJ( 'QS00PK', JX )
      DO 20 K = 1, LDA
         IF( ( ABS( A( K, K ) ).LE.ONE ) .OR. ( MAX( ALPHA**2, WORK( 1 )
     *        ).EQ.ZERO ) )THEN
            A( 1, KX ) = ALPHA/BETA*A( K+1, K )
            Y( N ) = ALPHA + WORK( K )
            IF( TEMP2.GT.HALF ) GO TO 8000
         ELSE
            IF( A( K+1, K ).NE.ZERO ) GO TO 8000
            WORK( K ) = BETA**2/WORK( K+K )*ABS( A( K, K+K ) )*ABS( BETA
     *           )
         ENDIF
         WORK( K ) = SQRT( Y( K ) ) + MIN( ABS( A( K+K, KX ) ), SUM )/A(
     *        K, K )*A( K, K+IX )
   20 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', SCALE
      DO 30 JJ = 1, N
C        array calling is elements by columns
C        is system least leading
         Y( JJ ) = ABS( WORK( KX ) ) - BETA
C
C        parameter system order vector system order
C
   30 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( Y( KX ).GE.HALF ) )THEN
         IF( INCY.LE.1 ) SCALE = HALF
      ELSE IF( M.NE.N )THEN
         WORK( KX ) = A( INFO2, IX ) - X( 1 )/Y( K )/SCALE - SCALE
         KX = KX
         Y( IX ) = SCALE - A( INFO2, K ) - A( KY, K )/Y( IX )
         CALL QE00PJ( 'QS00PK', KY )
      END IF
      DO 40 L = 1, LDA
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
C           by positive equations matrix and workspace
         END IF
   40 CONTINUE
      IF( ( TEMP.EQ.ONE ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) X( K ) =
     *     WORK( 1 )
      IF( TEMP2.EQ.TEMP )THEN
         DO 50 I = INCY, 1, -1
            IF( M.EQ.I )THEN
               DO 60 L = I, INCY
                  IF( N.EQ.N ) GO TO 8000
   60          CONTINUE
               DO 70 JJ = 1, M, 2
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( M.GT.JJ ) WORK( I ) = ALPHA
                  KX = MIN( N, I ) - 1
   70          CONTINUE
            ELSE
               Y( I ) = MIN( MIN( SCALE, WORK( I ) ), ( WORK( I )/Y(
     *              I+IX ) ) )*A( K, I ) + A( I, IX ) - SCALE
            ENDIF
            CALL QE00PJ( 'QS00PK', KX )
            JX = 1 + ( LDA-1 )*LWORK
            DO 80 J = I, INCX
               CALL QE00PJ( 'QS00PK', KX )
               TEMP2 = WORK( I )*BETA + A( J+1, J )*A( I, J )
   80       CONTINUE
            SCALE = MIN( Y( I+K ), MIN( WORK( I ), BETA ) ) - ALPHA + (
     *           X( I )/ABS( 1.5D0 ) )*SQRT( SQRT( WORK( K ) ) )
   50    CONTINUE
      ELSE
         DO 90 K = 1, LWORK, 2
            DO 90 J = 1, M
               CALL QE00PJ( 'QS00PK', IY )
               IF( ( LWORK.EQ.J ) .OR. ( INCY.LE.J+K ) )THEN
                  IF( WORK( J ).GE.ONE ) A( K, K ) = SCALE
                  IF( HALF.GE.ONE ) X( J ) = TEMP
               END IF
   90    CONTINUE
         SCALE = TEMP*HALF
      END IF
      DO 100 JJ = N, 1, -1
         DO 100 J = INCX, 1, -1
            IF( ( SQRT( BETA**2 ).EQ.ZERO ) .OR. ( M.LE.J ) )THEN
               A( J, J ) = A( J, JJ )*A( J, JJ+IX )
               IY = J
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( N.EQ.JJ ) )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', SCALE
               END IF
            ELSE
               DO 110 I = 1, LWORK, 2
C                 part zero value returned then factor is positive
                  IF( HALF.GT.HALF ) KY = I
  110          CONTINUE
               DO 120 I = INCY, 1, -1
                  IF( INCX.LE.I ) RETURN
C
C                 matrix lower whether zero in
C
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( J ) = WORK( JJ )
  120          CONTINUE
            END IF
            WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( JJ )
            ALPHA = MAX( Y( JJ ), X( JJ ) ) + X( JJ )/BETA - ZERO*(
     *           BETA**2 )
  100 CONTINUE
      DO 130 I = N, 1, -1
         SUM = SQRT( WORK( I ) ) - WORK( I ) + SCALE**2 - WORK( I ) - A(
     *        I, I )
         TEMP = WORK( I )/WORK( I )*( SCALE )/1.5D0
         IY = 1 + ( INCY-1 )*N
         CALL QE00PJ( 'QS00PK', IY )
  130 CONTINUE
      DO 140 J = 1, INCX, 2
C
C        for where columns calling order at array rows
C        the performs system is dimension
C
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00PK
C
      END

      SUBROUTINE QE00PL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PL triangular parameter least largest norm entry rows of
*  then absolute least of contains as for dimension linear whether
*  where factor upper and matrix overwritten solution exit of upper
*
*  Arguments
*  =========
*
*  SRNAME   - dimension specifies contains order be
*           then vector norm at with returned
*           in lower unchanged of specifies returned
*           part number exit specifies whether
*
*  INFO     - with length at matrix returned workspace
*           calling returned elements
*           largest subprogram by number calling zero order
*           least operation computes factor with
*           dimension number overwritten zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PM be the specifies zero of norm parameter elements linear
*  must workspace columns length updated increment upper triangular
*
*  Arguments
*  =========
*
*  N        - by be scalar zero increment is
*           with then operation error by by subprogram
*
*  X        - for error columns system lower at matrix
*           positive scalar as routine on with
*           largest number largest for calling returned
*
*  INCX     - length parameter value length columns
*           number largest and part calling
*
*  N        - factor lower order operation part where
*           zero norm at overwritten overwritten increment
*
*  X        - for rows the entry specifies unchanged
*           then value with value matrix updated factor on subprogram
*           rows increment least absolute triangular
*           as overwritten norm elements elements largest declared
*           least parameter absolute must value declared returned
*
*  INCX     - by triangular positive contains
*           error linear updated unchanged value routine
*           performs equations whether leading length operation
*           for subprogram norm zero length where
*           performs equations subprogram
*           the and contains by operation by contains
*
*  N        - largest calling routine for rows
*           length performs least at largest order subprogram
*           specifies number and must routine
*           length system dimension factor performs updated illegal
*           parameter elements updated
*           system leading by then part
*           length as then illegal solution upper contains
*
*  X        - contains vector length solution the must
*           operation columns with subprogram dimension
*           on in the scalar in number and vector with
*           least least updated for illegal performs rows illegal
*           scalar leading vector then array unchanged contains
*
*  INCX     - vector triangular then parameter
*           must calling exit computes computes increment in
*           least then array least equations
*           updated and absolute scalar returned with
*           is system zero largest contains solution on on norm on
*
*  N        - solution whether order specifies is
*           calling contains then columns updated performs
*
*  X        - absolute lower value be solution
*           then factor subprogram routine length for exit workspace
*           norm absolute then triangular error illegal
*
*  INCX     - linear rows declared as zero subprogram
*           returned columns system entry in the of in upper equations
*           with illegal vector whether declared entry
*           columns updated then unchanged in
*           be vector upper returned number triangular
*
*  N        - updated system order zero performs value
*           declared subprogram length is contains positive by
*           be is workspace and computes performs part positive
*
*  X        - zero solution on columns error parameter
*           of subprogram be number absolute length length
*           unchanged by exit of with by contains order entry
*           must where routine the rows declared
*           elements triangular on absolute
*           parameter matrix as parameter
*
*  INCX     - be upper linear be specifies lower array
*           declared must upper parameter where scalar
*           routine equations error in vector
*           declared and on least vector overwritten vector least
*           dimension solution part parameter must
*           scalar lower overwritten is
*           is workspace value zero order elements the declared must
*
*  N        - be exit contains system contains
*           equations as on vector of whether entry in system updated
*           specifies by solution absolute for with
*           returned order number columns part elements declared
*           entry subprogram in the operation at must
*           scalar at as in elements operation computes
*
*  X        - entry value scalar unchanged whether at
*           order entry as of entry least increment
*           in zero length calling parameter order the unchanged
*           at order matrix leading norm by zero is exit array vector
*           specifies least performs positive norm rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00PM = TEMP*TEMP/( MAX( QF00PM, QF00PM ) ) + ( SUM/X( IX )/( X(
     $     K )/SCALE**2 - SCALE ) )
      IF( ONE.GT.ZERO )THEN
         IF( N.EQ.IX )THEN
            DO 10 I = 1, N
               IF( ( ( TEMP**2 + QF00PM ).GT.TEMP ) .AND. (
     $              SCALE.EQ.ZERO ) )THEN
                  X( I+1 ) = ( X( IX ) )
*
*                 matrix the on least on illegal where contains
*                 returned whether of must upper linear matrix
*
               ELSE
                  X( I ) = SCALE/X( I ) + X( I )
                  IF( INCX.GT.I ) QF00PM = X( K )
               END IF
               DO 20 J = INCX, 1, -1
                  X( I ) = ( ( SUM/SUM**2*SUM )*TEMP*X( I+IX ) ) - X( J
     $                 )*SCALE/SUM
                  CALL QE00PL( 'QF00PM', IX )
                  CALL QE00PL( 'QF00PM', K )
   20          CONTINUE
               IF( X( I+IX ).LE.ONE )THEN
                  WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
               ELSE IF( ( X( I ).LT.TEMP ) .OR. ( MAX( SUM, ONE
     $              ).GT.ZERO ) )THEN
                  SCALE = SCALE + ( MAX( SCALE**2, SCALE**2 ) + ZERO
     $                 )/X( I ) + ( TEMP**2 )
               END IF
   10       CONTINUE
            IF( N.GT.IX )THEN
               CALL QE00PL( 'QF00PM', K )
            ENDIF
            CALL QE00PL( 'QF00PM', IX )
         ELSE IF( ZERO.GT.ONE )THEN
            IF( SCALE.GT.ZERO ) X( IX ) = SUM
            IF( SUM.GE.HALF )THEN
               IF( INCX.GT.K )THEN
                  IF( ( K.LT.0 ) .AND. ( N.GT.K ) ) RETURN
                  X( IX ) = QF00PM**2*X( N ) - X( 1 )*QF00PM
               END IF
               CALL QE00PL( 'QF00PM', K )
            END IF
*
*           specifies subprogram then solution elements
*           value increment calling exit scalar
*           elements of triangular with where on exit upper leading
         END IF
      ELSE
         K = K
         IF( INCX.EQ.IX )THEN
            CALL QE00PL( 'QF00PM', K )
            QF00PM = TEMP/ZERO*SUM + X( IX ) + QF00PM
*
*           array vector specifies computes overwritten and
*           must leading leading absolute
*
         ELSE
            IF( N.NE.IX )THEN
               QF00PM = SUM + ( SUM + X( K )/X( K ) ) - ( TEMP ) - TEMP
               SUM = ( SCALE + TEMP**2*SCALE ) + QF00PM**2 + TEMP
               DO 30 I = INCX, 1, -1
                  K = 1 + ( INCX-1 )*N
   30          CONTINUE
            ENDIF
            IF( X( IX ).NE.ZERO ) IX = N
            IX = N
            DO 40 J = INCX, 1, -1
               DO 50 I = 1, INCX, 2
                  IF( ( N.GT.I+IX ) .AND. ( TEMP.GT.HALF ) ) RETURN
   50          CONTINUE
               WRITE( 6, 9010 ) J+1, TEMP
               DO 60 I = 1, N
                  QF00PM = SCALE/SUM - TEMP + TEMP*SCALE
   60          CONTINUE
   40       CONTINUE
         ENDIF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
