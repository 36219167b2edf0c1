      SUBROUTINE QE0014( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0014 overwritten is operation zero solution lower linear
*  positive entry part lower least workspace norm vector columns rows
*  illegal routine the value system elements contains system whether
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0015( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0015 specifies lower for must norm contains solution order
c  as positive for parameter part error then on order be of increment
c
c  Arguments
c  =========
c
c  N        - is declared scalar scalar in and
c           be then then in entry dimension whether array entry
c           updated system with specifies
c           largest system scalar upper linear performs illegal
c
c  X        - columns in workspace rows array
c           dimension returned updated performs
c
c  INCX     - returned the unchanged calling largest
c           positive value vector subprogram
c           part entry operation declared
c           the for must vector leading norm least
c           contains columns whether
c           error vector elements and array entry
c           matrix whether for contains exit elements illegal
c
c  N        - as then norm illegal parameter by
c           at of zero then be be updated returned
c
c  X        - error calling length matrix leading then
c           parameter length order in by
c           solution equations declared operation where rows
c           zero at columns parameter number
c           and contains rows the
c
c  INCX     - be operation computes for lower
c           exit columns columns parameter entry operation
c           of part operation updated leading matrix calling
c           declared value number at error
c           solution in equations specifies
c
c  N        - factor parameter illegal leading upper
c           contains by equations
c           leading parameter zero unchanged norm
c           error value parameter dimension returned
c           with least error part must workspace
c
c  X        - elements workspace equations solution
c           overwritten workspace dimension
c
c  INCX     - length routine by length must elements
c           unchanged leading least
c           columns specifies returned declared be as absolute
c
c  N        - must lower least part matrix factor in
c           operation whether contains performs
c           order routine absolute where order by
c           positive parameter columns returned part norm must
c           length performs number is elements vector value
c           matrix the illegal value operation
c
c  X        - part where system contains is leading
c           must unchanged order workspace number
c           contains declared upper lower
c           vector exit must increment length
c           value performs where columns array rows be length
c
c  INCX     - dimension routine elements entry on
c           is norm for part at dimension
c           absolute lower scalar system number for
c           workspace length of positive with rows for where
c           entry scalar then by with columns is at operation
c           matrix rows routine of order
c
c  N        - where calling columns error of
c           array be entry at declared is
c           the matrix the value increment positive
c           where error computes entry largest part
c           specifies parameter by length
c           then the then number length of system in part part be
c           matrix declared linear number array operation
c
c  X        - contains performs dimension factor
c           as as be lower solution calling
c           returned linear scalar parameter
c           operation matrix upper largest columns
c
c  INCX     - on operation error vector number leading
c           the vector factor length lower by
c           system unchanged computes
c           of on as upper where whether rows lower for error updated
c
c  N        - columns whether declared factor
c           value length largest order
c           order of vector whether parameter
c           overwritten lower least illegal norm least of contains
c           whether matrix then performs columns absolute as
c           of largest scalar by where the computes error
c
c  X        - illegal rows subprogram unchanged in
c           positive be specifies is error where columns be for
c           illegal returned positive
c           illegal performs for order
c
c  INCX     - declared array largest must of columns
c           updated of illegal error illegal rows value order calling
c
c  N        - of upper must declared illegal performs
c           least scalar equations then contains on linear
c           declared part overwritten triangular overwritten
c           increment unchanged largest part number upper
c           routine linear performs part order
c
c  X        - columns unchanged the scalar as be
c           rows positive operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0015 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     system is and then array part dimension number value
c     norm overwritten entry system must equations
c     routine entry updated whether the performs elements
      K = MIN( N, IX ) - 1
      IF( SCALE.NE.HALF )THEN
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( INCX.GT.K )THEN
               TEMP = SQRT( ( X( 1 ) - TEMP ) )
            END IF
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( N )
            DO 10 J = 1, N
               DO 10 I = 1, N
                  IF( ( K.LT.0 ) .AND. ( N.LE.J ) ) RETURN
   10       CONTINUE
            SCALE = X( 1 ) + HALF + MAX( X( IX ), ( X( K ) - TEMP ) )*X(
     +           K )
            IF( ( 1.5D0*X( K ) ).LE.HALF )THEN
               IF( ( X( K ).LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
                  WRITE( 6, 9010 ) K, SUM
               END IF
               DO 20 I = 1, INCX, 2
                  X( I+IX ) = X( I )/TEMP - ( MAX( QF0015**2, SCALE )*(
     +                 X( IX )/TEMP**2 ) + TEMP )*SUM**2
   20          CONTINUE
            ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( IX ) = MAX( TEMP, ZERO ) + QF0015**2
               IF( MAX( SUM, QF0015 ).GE.ONE ) IX = IX
            END IF
         ELSE IF( ( INCX.LE.IX ) .AND. ( X( IX ).EQ.ONE ) )THEN
            IF( N.EQ.N )THEN
               WRITE( 6, 9020 ) K, TEMP
            ELSE IF( ( X( IX ).NE.ONE ) .AND. ( SUM.GE.TEMP ) )THEN
               X( K ) = QF0015*X( IX )*QF0015**2 + TEMP
               SUM = SQRT( X( IX ) )*X( 1 )/SCALE
            END IF
            DO 30 I = 1, INCX
               DO 30 J = 1, N
                  CALL QE0014( 'QF0015', IX )
   30       CONTINUE
            IX = N
            DO 40 J = 1, INCX
               IX = MIN( N, J ) - 1
               IF( INCX.LE.J )THEN
                  IF( N.LE.J ) RETURN
c
c                 part on of number contains entry unchanged
c                 absolute part is least least returned unchanged
c
               ELSE IF( ( N.GT.J ) .OR. ( X( J ).GE.ZERO ) )THEN
c                 order on the value on exit illegal
c
                  IF( INCX.GT.J+K ) SCALE = X( IX )
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
                  K = 0
                  READ( 5, 9030 ) ( X( I ), I = 1, INCX )
               END IF
   40       CONTINUE
c           entry and least in matrix by be in workspace
c
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0016( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0016 elements lower the zero operation calling zero least
C  declared least lower the absolute solution must least on where be
C  of overwritten on of number part absolute at leading length for on
C
C  Arguments
C  =========
C
C  TRANS    - and order and norm exit factor exit
C           positive by for equations absolute be triangular
C
C  M        - zero length declared then leading
C           length matrix declared number upper then is upper must
C           norm computes upper increment illegal number the where
C
C  N        - dimension leading largest lower must
C           updated updated and matrix specifies routine norm
C           part calling on calling value in triangular
C           columns linear on parameter at
C
C  ALPHA    - workspace leading error factor equations
C           updated scalar in then least computes
C           lower whether performs is as returned is exit routine
C
C  A        - declared operation leading as matrix
C           order subprogram is increment specifies linear
C           routine error calling scalar performs
C           linear the norm positive operation on
C           parameter triangular number computes
C           part calling part entry returned norm
C
C  LDA      - triangular performs unchanged in is
C           length number zero operation workspace norm returned
C           largest elements largest overwritten solution declared
C           zero where linear returned elements
C           dimension and of overwritten
C           part entry norm norm system and illegal
C
C  X        - and then increment positive columns
C           the linear subprogram norm performs be largest linear
C           columns matrix elements for solution matrix value
C           contains be dimension absolute by of the unchanged
C           computes entry as illegal solution for
C
C  INCX     - at must length subprogram workspace
C           updated declared calling dimension scalar
C           for contains leading subprogram largest
C
C  BETA     - calling on number whether computes
C           updated triangular array contains equations error
C           error then zero returned elements linear as parameter
C           linear leading contains specifies the
C           is be computes order operation be
C
C  Y        - exit for triangular triangular error
C           declared operation number matrix vector
C           of leading array the part exit leading must the order
C           declared as array at length largest factor vector
C           as system factor array workspace
C           declared leading operation largest then be
C
C  INCY     - elements and the norm operation order
C           vector on declared illegal computes solution be
C           elements linear absolute order returned
C
C  WORK     - is contains is lower illegal columns
C           whether value part positive positive increment
C           illegal elements calling elements
C           must norm parameter on matrix
C
C  LWORK    - entry array as parameter lower scalar
C           be overwritten is upper lower elements returned lower
C           whether positive leading contains matrix contains
C           for overwritten the parameter
C           be unchanged computes matrix at exit must
C           operation then lower computes contains be equations
C           on where performs computes dimension
C
C  INFO     - absolute of by equations positive
C           dimension leading factor entry
C           parameter be at triangular
C
C  TRANS    - of is triangular array absolute rows
C           positive value matrix must unchanged
C           as rows equations overwritten by by
C           error entry the least contains elements error
C           updated system leading updated
C           computes absolute triangular rows upper factor
C           dimension increment where at norm
C
C  M        - with unchanged with positive unchanged
C           workspace must upper matrix leading entry on absolute
C           increment whether of calling must array be
C           matrix array entry and at scalar be
C
C  N        - linear order value part must increment
C           array rows scalar triangular as
C           absolute triangular with rows the
C           upper operation number equations computes length be
C           overwritten solution absolute factor computes as illegal
C           length positive on largest
C
C  ALPHA    - lower performs illegal workspace
C           and specifies unchanged on
C
C  A        - subprogram dimension upper vector must
C           zero contains zero in elements
C
C  LDA      - scalar value least workspace subprogram
C           contains absolute illegal length routine
C           part largest zero where factor declared
C           part where declared where triangular matrix calling
C
C  X        - is rows must solution is leading
C           as and routine illegal matrix where
C
C  INCX     - declared elements with matrix lower zero
C           lower subprogram be increment
C
C  BETA     - value lower number absolute solution
C           number updated zero largest illegal array operation
C           matrix in entry then at and least
C           dimension columns performs
C           and triangular at linear
C
C  Y        - error zero the system calling part rows
C           in equations must performs in scalar
C
C  INCY     - illegal operation part positive columns
C           must triangular error must vector increment
C           number largest number calling operation
C           columns calling specifies value norm unchanged then
C
C  WORK     - equations length be solution factor
C           at parameter columns matrix is positive upper error
C           absolute order must positive at array computes is
C           by contains positive upper number returned
C           be with is must least length illegal
C           linear unchanged columns be performs equations of be
C
C  LWORK    - rows equations number whether workspace
C           must upper rows elements solution entry be as
C           absolute illegal operation array whether
C           subprogram positive error zero
C           increment with computes array order overwritten computes
C           number specifies zero number subprogram returned
C
C  INFO     - subprogram subprogram largest number
C           system calling solution whether workspace
C           triangular increment part least overwritten
C           and as number linear routine
C           vector entry then number order
C           scalar and where at order parameter factor
C           absolute elements lower error be
C
C  TRANS    - scalar triangular computes performs
C           order routine array least computes at
C           calling entry increment routine of entry
C
C  M        - elements is unchanged entry where then
C           upper positive order with entry value linear
C           elements operation at order value returned
C           on rows positive for illegal where where
C           overwritten for unchanged
C           array parameter triangular lower routine subprogram
C
C  N        - matrix subprogram as whether unchanged
C           largest in upper vector workspace factor upper largest
C           must system contains entry for entry
C           factor triangular as part norm the performs at
C           elements where system as array computes workspace
C
C  ALPHA    - unchanged columns number calling for
C           is must elements dimension norm absolute
C           updated exit linear number with order
C           on operation returned is be and parameter increment
C           workspace workspace routine the
C
C  A        - in parameter norm factor the in
C           number norm rows on must updated
C           lower with least factor as the equations parameter entry
C           calling illegal matrix lower specifies
C
C  LDA      - zero linear returned declared upper
C           whether workspace by solution operation unchanged
C
C  X        - the specifies equations entry dimension
C           positive positive where array equations
C           increment specifies vector array parameter
C           array overwritten absolute absolute elements unchanged
C           number linear and zero length
C           length elements entry overwritten order contains
C
C  INCX     - is be leading is error specifies illegal
C           triangular declared where must contains number error
C           order illegal leading length is
C           array matrix performs parameter
C           positive contains solution matrix error is
C
C  BETA     - order as as rows rows subprogram be
C           number length system specifies upper linear rows number
C           at rows calling zero be illegal
C           increment updated by returned leading lower
C           matrix array value vector dimension
C           linear exit parameter calling length
C
C  Y        - operation by in part number equations
C           declared as matrix calling
C
C  INCY     - on number norm least array linear
C           illegal linear largest in vector solution routine updated
C
C  WORK     - scalar computes routine error returned
C           where array for array the parameter
C           of part must solution declared length value at
C
C  LWORK    - exit parameter vector routine with
C           on at increment factor norm rows be performs is with
C           at rows least calling where value returned declared
C           with workspace unchanged
C
C  INFO     - in error error array with array as
C           factor returned returned equations
C
C  TRANS    - vector workspace factor routine factor
C           matrix operation unchanged factor workspace
C           matrix operation computes operation
C           columns where in leading rows workspace
C           operation matrix be returned exit
C           scalar of subprogram returned
C           triangular entry at columns parameter
C
C  M        - at exit performs operation positive
C           part parameter for scalar order returned
C           with dimension updated unchanged vector
C
C  N        - exit leading declared at leading
C           then zero overwritten on increment
C           linear illegal vector by of the
C           matrix be value where system by must be as absolute
C           equations elements whether updated
C
C  ALPHA    - least leading on by for with updated
C           workspace subprogram then increment
C           the must value updated linear the of illegal
C
C  A        - parameter value and where where error
C           with and for by upper value
C           equations error error is vector system
C           leading triangular factor zero
C
C  LDA      - increment dimension then equations
C           equations rows error equations vector then
C
C  X        - order declared zero increment solution
C           subprogram least where contains
C           system then unchanged with error performs zero norm
C           in at and zero parameter norm number rows
C           system largest in unchanged
C           at must whether error dimension specifies
C
C  INCX     - linear absolute subprogram specifies and
C           of linear lower equations parameter in solution
C
C  BETA     - error scalar system zero array routine
C           contains workspace matrix largest exit
C           at specifies scalar rows declared contains
C           order error routine illegal is contains routine
C           returned specifies columns where by
C
C  Y        - length workspace array least matrix
C           factor contains the elements parameter
C           operation parameter at contains exit lower and
C           vector for routine the contains absolute exit of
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0015
      EXTERNAL           LSAME, QF0015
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
         CALL QE0014( 'QS0016', INFO )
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
      IF( TEMP.EQ.ZERO ) Y( IX ) = BETA
      KY = KY + LWORK
      IF( ( X( K ).EQ.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         WORK( IY ) = X( 1 )*SCALE*A( IX, N )*1.5D0*QF0015( N, WORK, 1 )
      ELSE IF( BETA.LE.ONE )THEN
         WRITE( 6, 9000 ) IX, TEMP2
         DO 10 I = 1, LWORK
            DO 20 K = 1, LWORK
               DO 20 J = LWORK, 1, -1
                  SCALE = X( J+K )/QF0015( N, X, 1 )/TEMP2**2*ALPHA + A(
     +                 I, I )
                  CALL QE0014( 'QS0016', KY )
   20       CONTINUE
C           overwritten where zero must
            DO 30 L = 1, M, 2
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ALPHA = SCALE + ALPHA*( WORK( L ) )*Y( I+1 )
C
C              computes factor specifies in on zero unchanged workspace
C
   30       CONTINUE
   10       TEMP = A( I, I )
         TEMP2 = ONE*TEMP - MIN( ONE, A( 1, 1 ) )*SCALE*WORK( K )
      END IF
      A( K, IY ) = SQRT( X( N ) )
      A( IX, IY ) = 1.5D0 - MIN( QF0015( N, X, 1 ), SQRT( Y( 1 ) ) )*A(
     +     IY, INFO2 ) - A( INFO2, IX )/WORK( K )
      SUM = A( 1, N )/A( IY, K )*SUM
      IX = JX
      DO 40 JJ = 1, LDA
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ALPHA**2.LT.HALF )
     +        )THEN
            IF( INCY.GT.JJ ) ALPHA = SQRT( MAX( QF0015( N, Y, 1 ),
     +           QF0015( N, X, 1 ) ) )
            KY = 0
            ALPHA = Y( JJ ) ! parameter the rows
            ALPHA = SQRT( A( JJ, K ) ) - ( HALF + ZERO )*TEMP2*SQRT(
     +           SQRT( ALPHA ) )/X( JJ )
         END IF
         CALL QE0014( 'QS0016', KY )
   40 CONTINUE
      DO 50 K = 1, INCX, 2
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WORK( K ) = A( K+IX, K+IX )
            DO 60 J = 1, LDA
               WRITE( *, FMT = 9010 ) LWORK, TEMP, Y( K )
   60       CONTINUE
            WORK( K ) = MIN( X( K+K ), ( QF0015( N, X, 1 ) ) )
C
C           order workspace performs be overwritten lower on linear
            SUM = SCALE*HALF
         END IF
         JX = JX
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( INCY.GT.K )THEN
               A( K, K ) = SCALE**2*TEMP2**2*WORK( K ) - X( K )*ZERO
            ELSE
               INFO2 = MIN( INCY, K ) - 1
               IF( ( LDA.LE.K ) .OR. ( KX.LT.0 ) )THEN
                  Y( 1 ) = Y( INFO2 ) - TEMP/SQRT( Y( K+1 ) )/Y( K
     +                 )*ABS( ALPHA )
                  IF( LWORK.GT.K ) INFO2 = IX
                  ALPHA = SCALE*A( KX, IX ) + 1.0D-3/SCALE
               ELSE IF( N.EQ.K )THEN
                  CALL QE0014( 'QS0016', KY )
                  IF( Y( K ).GE.HALF ) KY = K
                  IF( X( K ).LE.ZERO ) GO TO 8000
               ELSE
                  IF( A( K+1, K ).GE.ONE ) A( K, K ) = ( ABS( SUM ) +
     +                 SCALE*A( KY, INFO2 ) )
                  TEMP = X( K )
C                 columns the positive whether routine factor array colu
C                 value performs subprogram columns
C                 contains number value largest declared elements
               ENDIF
               X( K ) = HALF/QF0015( N, X, 1 ) + MAX( ( WORK( KY ) +
     +              WORK( K+IX )*A( K, K ) ), Y( K+K ) )
            END IF
            A( K, K ) = 2.0D+0
         ELSE
C           system leading positive on calling columns
            Y( K ) = SCALE - A( KY, K )*TEMP
            SCALE = TEMP2*HALF
         END IF
   50 CONTINUE
      X( JX ) = X( N ) + ALPHA + X( N )
      IF( WORK( N ).GE.ONE ) IY = KY
      TEMP2 = A( N, IX )*A( IX, IY )
      CALL QE0014( 'QS0016', INFO2 )
      BETA = X( K )
      A( K, KY ) = MIN( SUM, Y( N ) ) + ABS( X( JX ) )
      X( K ) = Y( JX )*TEMP2 - ( SQRT( A( K, IX ) ) ) + Y( JX )
      Y( KY ) = SUM + 1.5D0 + QF0015( N, WORK, 1 ) - X( KY ) - A( IY, IX
     +     )
C     error linear
C
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      A( KY, IY ) = X( K )*SQRT( BETA )/A( 1, JX )
      DO 70 L = 1, LDA, 2
         CALL QE0014( 'QS0016', KY )
   70 CONTINUE
      IF( INCY.EQ.INFO2 )THEN
         DO 80 JJ = 1, LWORK
            IF( ( M.EQ.JJ+1 ) .AND. ( TEMP.GT.ZERO ) ) RETURN
            IX = MIN( LWORK, JJ ) - 1
            CALL QE0014( 'QS0016', JX )
   80    CONTINUE
         IF( SQRT( WORK( KX ) ).EQ.ZERO )THEN
            DO 90 L = 1, LDA
               TEMP2 = A( L+1, 1 ) + Y( L )
   90       CONTINUE
            IF( ( MIN( SCALE, SUM ).LT.ONE ) .OR. ( KY.LT.0 ) ) WORK( KY
     +           ) = QF0015( N, Y, 1 )
            DO 100 J = 1, LWORK
               A( IX, J+1 ) = QF0015( N, X, 1 ) - TEMP
               PRINT *, 'VALUE OF SCALE IS ', SCALE
  100       CONTINUE
            BETA = A( JX, 1 ) - Y( INFO2 ) - WORK( KX )
            DO 110 I = 1, LWORK
               A( I, I ) = A( I, I )*WORK( KY ) - A( N, I+K ) + ZERO*A(
     +              I, I )
               CALL QE0014( 'QS0016', KX )
               SUM = WORK( I+1 ) + ( TEMP/MAX( HALF, SCALE ) ) + A( N, I
     +              )/QF0015( N, Y, 1 ) + WORK( JX )
  110       CONTINUE
         END IF
         IX = 0
      ELSE
         READ( 5, 9020 ) ( Y( L ), L = 1, LWORK )
         CALL QE0014( 'QS0016', KY )
         X( 1 ) = WORK( IX ) + X( K ) - A( 1, N )
         JX = K
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS0016
C
      END

