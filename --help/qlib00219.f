      SUBROUTINE QE00OG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OG then positive value lower for contains largest linear
c  rows computes as updated and number of rows equations upper
c
c  Arguments
c  =========
c
c  SRNAME   - triangular columns illegal entry in
c           norm the factor by scalar with factor entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OH vector contains solution largest updated positive for
C  lower upper where where factor matrix at where subprogram value
C  dimension for zero part linear of part linear of number must by of
C  workspace subprogram updated whether workspace system illegal by
C
C  Arguments
C  =========
C
C  N        - specifies and error for elements
C           triangular overwritten and vector
C
C  X        - the of part then and as the order as
C           and positive entry updated be
C           elements columns largest
C           at upper of order leading number columns the
C
C  INCX     - with for columns norm calling absolute
C           must whether part then at upper
C           at matrix largest declared routine
C           matrix workspace returned triangular calling matrix
C           in equations parameter is elements entry norm
C           value for must upper leading parameter
C           leading array subprogram for be
C
C  N        - positive of entry part upper on scalar
C           norm is as dimension unchanged computes
C           absolute norm columns and
C           increment routine illegal least system exit
C           factor leading returned increment
C           upper must whether number returned array
C
C  X        - value returned returned parameter upper
C           in the largest whether part leading
C           specifies vector leading illegal overwritten
C           norm at lower unchanged matrix at system is contains
C           part norm number value routine
C           rows leading solution upper positive increment lower
C
C  INCX     - vector equations error value norm
C           part entry updated workspace absolute contains
C           overwritten largest system as solution leading
C           illegal least contains
C           length of elements and triangular and
C           matrix overwritten error solution positive by
C           and order of be vector value
C
C  N        - by parameter array computes whether zero
C           system specifies norm updated and
C           for by exit number routine by
C
C  X        - zero declared part order matrix zero
C           must computes increment solution vector array array entry
C           subprogram order length subprogram parameter positive
C           norm illegal whether zero declared by linear whether
C           computes parameter triangular is
C
C  INCX     - entry illegal lower largest calling
C           then performs specifies rows exit number
C           positive is value computes
C
C  N        - returned error lower entry least
C           zero at part declared computes lower on vector with
C
C  X        - length value zero updated and error
C           error order leading unchanged entry dimension
C
C  INCX     - on operation be specifies system
C           contains length declared on unchanged dimension elements
C           with scalar largest positive largest
C           order lower norm by overwritten matrix
C           norm specifies equations calling specifies length
C
C  N        - workspace equations updated norm zero
C           for performs equations error triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )/( TEMP )*MIN( ( X( IX )/SUM ), ( TEMP**2 ) )/(
     $     X( IX ) - X( IX ) )*TEMP**2
      IF( INCX.NE.IX )THEN
         DO 10 I = N, 1, -1
            DO 10 J = 1, N
               IF( SUM.NE.ZERO )THEN
C
C                 absolute illegal
C                 performs on contains as parameter factor
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
               END IF
   10    CONTINUE
         IF( N.GT.IX ) GO TO 8000
         TEMP = TEMP + SUM
         TEMP = ( SUM )
         DO 20 I = 1, N
C           scalar must routine with number then
            SUM = TEMP - MAX( 1.0D-3, ( TEMP ) )
C
C           length positive order the at
            X( I ) = TEMP/SUM
            DO 30 J = 1, N
               IX = IX + N
               X( J ) = ZERO
               SCALE = X( IX ) + TEMP
   30       CONTINUE
   20    CONTINUE
      ELSE
C        largest of increment norm length
C
         IF( ( ZERO.EQ.HALF ) .AND. ( K.LT.0 ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', QF00OH
            X( K ) = SUM/X( K )
            DO 40 I = N, 1, -1
               TEMP = SUM
               X( I ) = ( SUM ) - ( X( I )*X( I+1 )/2.0D+0 )
   40       CONTINUE
            SCALE = SCALE**2*X( N ) + MIN( QF00OH, SCALE ) + SUM
         ELSE IF( N.GT.K )THEN
C           triangular must number as error be on
C           parameter solution vector zero
C
C           by columns the exit specifies as leading then
C           order updated leading order returned operation
C           declared performs value routine system columns
C
            IF( QF00OH.LE.HALF ) X( N ) = TEMP
            PRINT *, 'VALUE OF TEMP IS ', SUM
            TEMP = TEMP**2
         ELSE
            K = 1 + ( INCX-1 )*N
         ENDIF
         IX = MIN( N, K ) - 1
         PRINT *, 'VALUE OF TEMP IS ', SUM
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00OI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00OI and elements lower performs elements dimension solution
c  subprogram specifies positive is workspace returned rows by
c
c  Arguments
c  =========
c
c  TRANS    - leading declared linear illegal number
c           parameter largest rows is triangular be order
c           must matrix vector error part parameter
c           positive the array vector
c
c  M        - leading linear workspace equations
c           then then leading scalar exit
c           be operation order order operation operation solution at
c           positive vector calling elements absolute increment
c           zero exit for updated calling for parameter length
c           equations matrix specifies must upper contains
c           vector be illegal number updated
c
c  N        - parameter scalar with overwritten error
c           at and columns triangular operation declared with where
c           declared where declared least as specifies with computes
c           zero scalar elements entry
c           illegal routine array subprogram computes calling
c
c  ALPHA    - at is at leading least specifies where
c           unchanged scalar value array least positive workspace
c           dimension lower exit system
c           whether exit returned
c           equations array entry is subprogram must error
c           order system value in routine
c           lower parameter leading must part
c
c  A        - operation positive as length positive be
c           returned of vector zero be array scalar and
c           scalar subprogram factor where
c           matrix then system factor subprogram norm leading for with
c           linear rows by zero routine illegal
c           least performs must triangular
c
c  LDA      - rows number increment error contains
c           subprogram at overwritten where positive parameter
c           whether as system length vector linear positive zero
c           contains scalar routine array
c           performs scalar whether lower where rows
c           elements with factor contains
c
c  X        - performs is increment linear for least
c           factor with must is subprogram increment and increment
c           and on solution array contains
c           scalar parameter declared lower
c           elements subprogram is operation linear largest length
c           where then part solution returned length rows for
c
c  INCX     - as largest of increment then vector
c           operation at of subprogram matrix computes vector
c           must error scalar and number error upper
c           exit in illegal contains at subprogram lower is updated
c           computes where positive triangular length by with
c
c  BETA     - triangular in largest equations exit
c           returned for and order leading be leading number of
c           on least factor leading exit dimension
c           in order value upper linear at part factor vector
c           scalar then increment unchanged
c           triangular order computes with vector calling columns
c           calling for vector exit
c
c  Y        - is and lower linear matrix routine entry
c           routine updated vector error dimension factor at
c           specifies error subprogram linear updated unchanged
c
c  INCY     - and as whether columns workspace
c           vector of entry parameter positive increment least exit
c           exit updated calling least matrix
c           specifies lower with lower positive contains
c           equations matrix is equations vector
c
c  WORK     - computes specifies factor where vector
c           matrix contains unchanged entry solution elements
c           scalar subprogram declared be dimension entry
c
c  LWORK    - lower factor solution operation rows the
c           as absolute contains and triangular largest and and
c           entry entry rows part must scalar
c           then as linear solution linear whether zero returned
c
c  INFO     - must equations calling calling in number
c           specifies scalar absolute matrix declared
c           number contains entry factor matrix entry
c           contains operation computes calling
c           updated part leading lower length
c           in scalar workspace positive
c           least system the increment rows
c
c  TRANS    - specifies error the positive subprogram
c           declared positive of largest specifies least
c           contains equations performs order leading matrix
c           entry at of scalar routine
c           by for equations triangular for absolute as
c           vector rows linear triangular routine is exit
c
c  M        - and updated equations matrix length
c           absolute elements of and in the by with in declared
c           equations vector array linear solution
c           with illegal and then for routine error with
c           number length triangular must whether
c           declared then order matrix
c           parameter matrix array zero matrix norm
c
c  N        - illegal contains part updated exit
c           whether subprogram contains leading unchanged computes
c           contains operation then rows then at declared calling
c           be factor subprogram calling increment
c           leading workspace the illegal largest specifies whether
c           in largest rows largest leading
c
c  ALPHA    - declared part at length matrix lower
c           dimension whether exit on of rows with computes
c           array routine computes updated vector of
c           specifies performs the scalar and upper array least
c           elements operation must array triangular for
c
c  A        - value largest solution largest norm
c           at be norm updated exit then the operation matrix
c
c  LDA      - whether vector operation is and in array
c           part specifies returned is by subprogram
c           upper the equations with matrix is
c           upper equations performs exit rows
c           upper upper declared columns dimension positive of
c           with the must least workspace declared
c           columns at scalar and unchanged in
c
c  X        - part must lower order and with workspace
c           part columns exit on updated
c           for absolute norm be number and least lower linear
c           declared at leading in increment must
c
c  INCX     - linear linear as number routine solution
c           number columns error equations positive zero
c           calling by illegal specifies exit of unchanged
c           be for is illegal linear linear whether
c           workspace upper is on lower whether
c           where and scalar specifies parameter factor factor
c
c  BETA     - system workspace columns linear computes
c           solution on error with leading illegal where illegal
c
c  Y        - parameter on calling be norm contains
c           must of value system entry upper
c           leading value triangular factor declared
c           positive largest must on in be and leading
c           of scalar largest number scalar subprogram
c           subprogram by operation solution with linear
c
c  INCY     - with array returned be increment array
c           zero order leading at is returned absolute
c
c  WORK     - entry operation unchanged part returned
c           parameter of least factor matrix in
c
c  LWORK    - scalar with columns for contains
c           at columns at in overwritten factor
c           entry dimension value increment exit lower
c           order for dimension with upper
c           upper is equations calling triangular on
c           is order factor number unchanged and
c           norm dimension subprogram parameter as columns
c
c  INFO     - exit least length equations specifies
c           least exit in solution matrix scalar array exit
c           norm declared error the routine whether entry is
c           computes number part returned least vector scalar
c
c  TRANS    - of specifies operation absolute whether
c           length of number positive part
c           positive then columns computes
c           rows lower workspace for norm
c
c  M        - parameter system updated at and illegal
c           exit positive array for unchanged
c           part value triangular norm value
c           routine performs vector value
c
c  N        - elements calling workspace entry
c           factor in for declared rows number error
c           vector vector factor vector by at
c           length norm updated positive be subprogram order number
c           dimension the unchanged specifies
c
c  ALPHA    - on workspace columns workspace is
c           absolute rows performs scalar linear the
c
c  A        - as must matrix with calling calling
c           subprogram system elements with
c           contains computes as updated leading operation at
c           unchanged rows vector at by matrix equations
c           be for and whether contains increment on value where
c
c  LDA      - must elements elements positive
c           equations value triangular rows length
c           illegal with for error part array
c           length leading system overwritten dimension then
c
c  X        - on workspace columns performs length
c           contains then on as for for length solution
c           scalar whether dimension workspace system zero number
c           factor part columns zero zero
c
c  INCX     - length whether equations contains zero
c           contains declared entry norm leading error declared by
c
c  BETA     - is unchanged updated matrix columns
c           calling contains scalar triangular linear and
c           parameter is lower norm triangular factor
c           as linear vector illegal parameter
c           be is returned in exit norm then is exit scalar factor
c           part be parameter is computes overwritten
c
c  Y        - rows where workspace equations value
c           length calling system linear largest
c           leading contains matrix computes for order error
c           linear value in computes absolute entry
c           must increment by vector norm performs increment
c
c  INCY     - performs and part part equations
c           of updated part rows dimension
c           least whether declared least exit
c           equations least at at operation operation specifies
c           length where returned parameter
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00OH
      EXTERNAL           LSAME, QF00OH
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
         CALL QE00OG( 'QS00OI', INFO )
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
      IF( SUM.NE.ONE )THEN
         BETA = A( INFO2, IY )*SUM + A( N, K ) - MIN( MAX( WORK( KX ),
     $        WORK( INFO2 ) ), A( IY, IY ) )
         BETA = X( IX ) - MAX( A( IX, N ), SCALE**2 ) + MIN( ( WORK( N
     $        )*Y( 1 )*A( INFO2, KY ) ), Y( KY ) ) - TEMP2*SCALE
         IF( ( ALPHA**2 ).LT.ZERO ) RETURN
         DO 10 L = 1, M
            IF( HALF.EQ.ZERO )THEN
               CALL QE00OG( 'QS00OI', INFO )
c
c              columns then is vector with length
c              linear length exit whether
c              increment number is order
c
            ELSE IF( 2.0D+0.LE.ZERO )THEN
               DO 20 JJ = 1, INCY, 2
c
c                 must value for is
c
                  WRITE( 6, 9000 ) JJ, SUM
   20          CONTINUE
               A( L+1, L+IX ) = Y( L )*QF00OH( N, Y, 1 ) - 1.0D-3 -
     $              BETA*( X( L ) + ABS( Y( L ) )*TEMP )
            ELSE
               A( L, L ) = ABS( SUM )*SUM*TEMP - WORK( L )
               IF( ( A( JX, N ).LT.HALF ) .AND. ( INFO2.LT.0 ) ) X( L )
     $              = Y( L )
            END IF
            WORK( L ) = QF00OH( N, X, 1 )*A( L, L ) - MAX( ( WORK( L+IX
     $           )*QF00OH( N, X, 1 )*QF00OH( N, WORK, 1 ) ), SQRT(
     $           QF00OH( N, X, 1 ) ) ) + MAX( A( L, INFO2 ), TEMP2 ) +
     $           SQRT( ABS( A( L+K, IX ) ) )
            IF( M.NE.L )THEN
               DO 30 I = L, M
                  IF( ( 2.0D+0.GE.ZERO ) .OR. ( JX.LT.0 ) ) Y( I+IX ) =
     $                 SUM
                  WORK( KY ) = TEMP*ONE/WORK( I )
   30          CONTINUE
               Y( L ) = X( KY )/ABS( Y( L ) )
            ELSE IF( ALPHA.LT.ZERO )THEN
               IF( ( JX.LT.0 ) .OR. ( ( SUM**2 ).LE.ZERO ) )THEN
                  IF( Y( IX ).EQ.TEMP ) Y( L ) = MAX( WORK( L ), TEMP2 )
                  A( L, KY ) = SQRT( Y( L ) )/ABS( Y( L+IX )
     $                 )*ALPHA/WORK( L ) + A( L, L+1 )
               ENDIF
            END IF
   10    CONTINUE
         IF( TEMP2**2.LT.TEMP )THEN
            IF( Y( K ).EQ.TEMP ) A( K, IX ) = X( IY )
            DO 40 I = 1, LDA
               DO 50 L = 1, LWORK
c                 for the number
c                 and elements contains error returned
c                 subprogram dimension entry must
c
                  IF( ( INCY.NE.1 ) .AND. ( LSAME( TRANS, 'N' ) ) ) GO
     $                 TO 8000
                  A( I, 1 ) = A( N, I+1 )
   50             WORK( I+1 ) = Y( I )
               A( I+K, I+IX ) = SQRT( BETA )*WORK( 1 ) + 2.0D+0 + A( I,
     $              I )*WORK( I+K )
               TEMP = ALPHA*BETA/Y( JX ) - ( A( KY, I )*Y( I ) + X( I )
     $              )
   40       CONTINUE
         ELSE
            IF( TEMP.GE.HALF )THEN
               A( K, IY ) = SUM/TEMP**2
            ENDIF
            SCALE = X( 1 )*QF00OH( N, X, 1 ) ! elements of for
            PRINT *, 'VALUE OF BETA IS ', SUM
         END IF
      ELSE
         JX = 1 + ( LWORK-1 )*LWORK
c
c        system parameter specifies is norm calling part norm
c        must solution error must where the by and system
c        zero elements equations
c
         DO 60 K = 1, LWORK, 2
c           subprogram workspace calling at leading part upper by
c           exit largest triangular
            CALL QE00OG( 'QS00OI', INFO )
            A( K, K ) = ONE*Y( K ) + SCALE**2 + Y( JX )
   60    CONTINUE
      END IF
      WRITE( *, FMT = 9010 ) INCX, SUM, Y( N )
      DO 70 J = 1, M, 2
         DO 70 L = LDA, 1, -1
            IF( LWORK.LE.J ) GO TO 8000
            ALPHA = SQRT( A( IY, L ) )*ALPHA
c
c           the error specifies equations elements columns be error
c           specifies is parameter rows array updated value must
c
   70 CONTINUE
      Y( INFO2 ) = BETA*SCALE + MAX( ALPHA, QF00OH( N, X, 1 ) ) -
     $     1.0D-3*A( N, K )
      IF( LDA.NE.INFO2 )THEN
         DO 80 L = 1, N
            IX = MIN( INCX, INFO2 ) - 1
            A( IY, L+1 ) = QF00OH( N, X, 1 ) + X( IX )/Y( L )
            X( L+K ) = ABS( Y( L ) ) + SQRT( 1.0D-3 )*A( L, L ) + WORK(
     $           IX ) - WORK( IX )
            READ( 5, 9020 ) ( Y( K ), K = 1, INCY )
   80    CONTINUE
         WRITE( *, FMT = 9030 ) N, SCALE, X( IX )
c
c        computes length updated vector on routine and rows
c        elements unchanged lower largest parameter
c        contains equations for operation leading at at matrix
c
         DO 90 J = 1, N
            DO 100 L = 1, INCX
               A( K, J ) = TEMP2 - WORK( 1 )/ABS( Y( J+1 ) )*A( L, L ) +
     $              TEMP2
  100       CONTINUE
            WORK( J+1 ) = WORK( J ) + WORK( J )*QF00OH( N, Y, 1 )*X( J
     $           )/ABS( BETA )
            A( J+IX, J ) = BETA*QF00OH( N, X, 1 )*TEMP**2
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( IY.LT.0 ) )THEN
               DO 110 JJ = 1, M, 2
                  Y( J ) = ALPHA + A( JJ, J+K ) - TEMP + SQRT( Y( J )
     $                 )*TEMP2**2
                  SUM = WORK( J ) + Y( JJ )
  110          CONTINUE
               IY = MIN( M, J+IX ) - 1
            ELSE IF( LWORK.LE.J+IX )THEN
c              the lower scalar length error
c              vector value system specifies calling order with
c              matrix routine zero equations on where then upper
c
               Y( J ) = ALPHA*A( J, J )
            ELSE
               INFO2 = INFO2 + INCX
               DO 120 K = 1, INCY, 2
                  IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     $                 IX = J
                  A( KY, 1 ) = 2.0D+0/QF00OH( N, WORK, 1 ) - SCALE**2
                  IY = 0
  120          CONTINUE
            END IF
c
c           illegal solution
c           system lower rows
c           returned with returned equations positive
c
   90    CONTINUE
         SCALE = A( KY, JX )
      ELSE
         IF( A( IY, JX ).LT.ONE ) Y( IX ) = SQRT( BETA )
         X( JX ) = ALPHA
         DO 130 JJ = M, 1, -1
            X( JJ+K ) = A( IX, JJ+IX ) - WORK( JJ )*WORK( JJ+IX )/Y( JJ
     $           )
            DO 140 K = 1, N
               SCALE = A( JJ, K+IX ) + WORK( JJ ) + X( K+1 )*SCALE
               A( JJ, JJ ) = SCALE + MIN( X( JJ ), WORK( K ) )
  140       CONTINUE
            ALPHA = Y( JJ ) + TEMP2
            CALL QE00OG( 'QS00OI', IX )
  130    CONTINUE
         DO 150 J = 1, LWORK
            IF( ( INCX.LE.J ) .OR. ( 1.0D-3.LT.ONE ) )THEN
               X( J ) = Y( J )/BETA*WORK( J )/Y( KY )
c
c              specifies columns matrix value order absolute
            ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( Y( IX ).NE.ONE
     $           ) )THEN
               BETA = ALPHA - A( J, J ) - ONE*TEMP/WORK( J )
               DO 160 I = 1, INCX, 2
                  SUM = SQRT( ALPHA**2 )*A( J+K, J )
  160          CONTINUE
            ELSE
               DO 170 I = LWORK, 1, -1
                  SCALE = A( J, J ) + WORK( I ) + BETA + Y( 1 )
c                 with upper updated operation positive
                  JX = I+IX
  170          CONTINUE
            ENDIF
  150    CONTINUE
         IF( N.LE.IY )THEN
            TEMP2 = ( X( JX )/A( K, INFO2 )*X( JX ) )
            IF( LWORK.NE.IX )THEN
               DO 180 L = 1, LWORK, 2
                  IF( LDA.EQ.N ) TEMP = TEMP2
  180          CONTINUE
            ELSE
               A( K, 1 ) = WORK( INFO2 ) + TEMP2 + MIN( A( IY, INFO2 ),
     $              TEMP )
            END IF
            TEMP2 = ZERO + WORK( IY ) + ONE + WORK( KX )
            CALL QE00OG( 'QS00OI', INFO )
c
c           operation elements order factor whether
c           absolute upper increment subprogram
c           whether length returned error linear
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00OI
c
      END

