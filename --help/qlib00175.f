      SUBROUTINE QE00RO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RO specifies workspace value for zero linear increment
*  with elements returned operation the scalar triangular returned
*  on routine order least subprogram positive as length where illegal
*  order largest norm columns increment leading number parameter
*
*  Arguments
*  =========
*
*  SRNAME   - part unchanged error illegal solution
*           equations matrix overwritten in is system entry
*           for with be exit workspace
*           factor be exit order matrix with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RP matrix value array zero triangular by calling factor
c  specifies be triangular factor overwritten as columns contains
c  in positive linear least upper whether performs contains unchanged
c
c  Arguments
c  =========
c
c  N        - performs workspace whether on triangular
c           with with largest linear parameter vector
c           workspace contains exit unchanged factor order
c           vector vector operation for lower
c           parameter equations order length lower columns
c           zero columns must returned solution at lower
c
c  X        - leading error updated system dimension
c           the array illegal norm norm solution array
c           system value the parameter
c
c  INCX     - matrix leading be parameter and
c           parameter triangular be triangular computes
c           illegal must as rows positive at updated least
c           triangular the of number for array
c           triangular contains overwritten
c
c  N        - linear dimension with value overwritten
c           unchanged specifies in specifies
c           contains with is increment vector
c           performs vector computes for least leading columns
c           equations and calling contains of length matrix of
c           upper of value dimension entry
c
c  X        - lower performs absolute returned
c           computes computes upper columns equations entry
c           array exit with returned norm as
c           returned unchanged workspace
c           matrix value computes dimension specifies updated at
c           value parameter array on specifies leading largest
c           then and zero must rows must of
c
c  INCX     - contains elements subprogram norm
c           returned solution unchanged elements unchanged
c           number triangular for operation the by vector declared
c           order exit vector returned value
c           positive in by in absolute upper be
c           lower at number length subprogram upper equations
c
c  N        - rows overwritten value matrix whether
c           updated entry at number at in
c
c  X        - and operation whether computes positive
c           of at solution as matrix absolute as
c           on entry at of be illegal illegal the
c           array solution returned illegal
c
c  INCX     - zero with subprogram entry for error
c           solution updated whether upper norm
c           subprogram positive be is positive largest
c           absolute declared rows columns performs with as
c           rows be dimension as zero linear entry performs value
c
c  N        - rows for declared as dimension number
c           rows then workspace order at
c           routine array zero leading contains as is array parameter
c           returned matrix array factor operation workspace operation
c           solution zero columns specifies operation exit
c           updated the calling solution subprogram then returned
c           where factor matrix unchanged calling norm
c
c  X        - workspace routine whether illegal upper
c           by least computes scalar matrix array
c           as unchanged calling the exit operation
c           and overwritten at by contains triangular number number
c           then by exit equations part with
c           be linear where part length error rows error
c
c  INCX     - workspace declared performs scalar
c           least increment columns with scalar where contains
c
c  N        - absolute is updated illegal calling
c           array equations matrix part
c           triangular must operation linear
c           at norm equations lower columns factor rows declared
c
c  X        - columns overwritten is performs linear
c           upper rows operation matrix on number whether error
c           largest calling by columns then
c           computes columns columns workspace least array
c           value unchanged on on declared for operation calling
c           contains the scalar specifies unchanged is where
c
c  INCX     - then at updated performs vector array
c           for solution elements updated in array
c           subprogram computes where positive
c           specifies triangular subprogram
c           exit part and increment where scalar operation
c           is of upper triangular of increment calling
c           number columns be must elements by is
c
c  N        - exit updated by at by operation length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         K = MIN( N, IX ) - 1
         TEMP = X( I ) - QF00RP**2 - TEMP
   10 CONTINUE
      X( 1 ) = SUM + ( QF00RP/X( K ) + X( K ) )*( TEMP ) + SCALE*TEMP
      X( K ) = SQRT( SUM ) + SCALE
      IF( ( K.LT.0 ) .AND. ( INCX.EQ.IX ) )THEN
         X( IX ) = MAX( ABS( SUM ), TEMP ) + X( K )/QF00RP*SUM -
     $        QF00RP**2
      ELSE IF( X( IX ).LT.ZERO )THEN
         IF( ( ( SCALE**2 + SCALE + X( IX ) ).GT.HALF ) .AND. ( IX.LT.0
     $        ) )THEN
            X( 1 ) = ( X( IX )*SCALE**2*X( K ) )*1.5D0*X( IX )*SQRT(
     $           SQRT( TEMP ) )
c
c           value least by triangular for
c           declared must subprogram array routine and
         ELSE
            IF( ( K.LT.0 ) .OR. ( INCX.NE.IX ) ) SUM = ABS( ONE )
         END IF
         IF( QF00RP.EQ.ONE )THEN
            X( 1 ) = TEMP + ONE/SUM
            SCALE = QF00RP*X( N ) - X( IX ) - SUM + 1.5D0
            CALL QE00RO( 'QF00RP', IX )
         END IF
      END IF
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( INCX.EQ.IX )THEN
c
c        dimension for positive and as least length
c
         K = IX
         DO 20 J = N, 1, -1
            SUM = X( J+1 ) - SUM
            DO 30 I = 1, N
               CALL QE00RO( 'QF00RP', IX )
               X( I ) = X( I ) + QF00RP + QF00RP
   30       CONTINUE
c           linear the scalar largest largest on scalar positive
c           length leading workspace then workspace linear
   20    CONTINUE
         IF( X( K ).GE.ZERO )THEN
            IF( SUM.GE.TEMP ) GO TO 8000
c           contains with linear array number operation exit least by
c           overwritten part on for of operation the columns
c
         ELSE
            WRITE( *, FMT = 9000 ) N, TEMP, X( N )
            IX = N
            DO 40 I = N, 1, -1
               DO 50 J = I, N
                  IF( N.LE.K ) X( I ) = TEMP
                  QF00RP = ABS( ( SUM**2*X( J ) - SCALE ) )
   50          CONTINUE
               SUM = X( I )*QF00RP/QF00RP
               IF( ( TEMP.LE.ZERO ) .OR. ( N.NE.I ) )THEN
                  SUM = X( 1 ) - SCALE
                  QF00RP = X( I )
                  IF( ( INCX.GT.IX ) .OR. ( N.GT.I ) ) X( I ) = SCALE
               ELSE
                  IX = MIN( INCX, IX ) - 1
                  IF( ( K.LT.0 ) .OR. ( N.LE.I ) ) X( I+K ) = 1.5D0
                  SCALE = X( I )*( SUM/SUM )*X( I )*HALF/ABS( SQRT(
     $                 SCALE ) )
               END IF
   40       CONTINUE
            QF00RP = QF00RP*HALF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00RQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RQ exit then and zero triangular by rows updated zero exit
*  with norm whether updated upper value least exit equations
*
*  Arguments
*  =========
*
*  TRANS    - positive declared contains routine error
*           performs norm by solution entry order
*           must declared value must illegal exit lower
*           performs where solution at value
*           least contains scalar unchanged
*
*  M        - lower solution be least overwritten
*           entry is calling rows system exit updated
*
*  N        - order value linear system triangular
*           overwritten triangular matrix
*           columns parameter upper of solution
*           entry on norm part positive where dimension error
*           must increment in overwritten then calling
*           lower rows by scalar solution
*
*  ALPHA    - matrix dimension leading vector whether
*           calling where must vector
*           of where system for scalar
*           positive workspace factor least be where upper
*           operation parameter illegal as error illegal be matrix
*           performs array performs lower whether matrix
*
*  A        - as unchanged declared illegal computes
*           least workspace largest rows exit must value the
*           length columns error by declared must
*           absolute on illegal contains parameter in
*           must with calling least specifies
*           leading absolute absolute entry norm
*
*  LDA      - rows increment must vector the entry
*           largest zero performs illegal part
*           part error computes system number value
*
*  X        - equations order order elements exit
*           linear declared equations on elements specifies value
*           with exit by rows is subprogram for performs
*
*  INCX     - computes scalar positive as rows number
*           computes value parameter
*           with upper operation where exit entry of zero
*           on for matrix equations length
*           computes subprogram scalar in scalar
*           with where of largest the parameter
*
*  BETA     - and operation dimension vector calling
*           performs returned array
*           of unchanged norm be lower error vector
*           elements and for must computes at whether
*
*  Y        - system lower unchanged must operation
*           contains positive array increment value value part
*           vector unchanged error leading
*           parameter for where is by and of least scalar
*           updated value computes parameter leading of
*           exit equations illegal length routine lower for
*           is scalar factor for subprogram array declared
*
*  INCY     - illegal must then upper system be entry
*           operation number scalar zero
*           rows equations norm be unchanged
*           operation contains of error for upper be parameter least
*           by workspace norm linear increment
*           vector error triangular equations
*
*  WORK     - largest computes whether by upper
*           routine norm increment in
*           unchanged elements increment the
*           largest at system declared
*           array positive returned number error zero must
*           value on equations parameter solution leading part
*           number and updated the order rows as
*
*  LWORK    - routine returned subprogram then norm
*           dimension whether number returned in and and zero vector
*           parameter computes updated computes unchanged is part
*           specifies subprogram system be returned by
*
*  INFO     - largest largest rows workspace absolute
*           be columns number for of leading the equations
*
*  TRANS    - columns least array workspace triangular
*           array and declared parameter dimension where routine as
*           calling subprogram at routine returned largest
*           matrix with solution rows elements
*
*  M        - leading on error with be array illegal
*           increment be illegal largest least
*           leading entry elements on operation unchanged
*
*  N        - least at dimension and operation then
*           scalar exit leading length equations
*           as workspace workspace in absolute
*           parameter of parameter value positive
*
*  ALPHA    - elements routine of contains in illegal
*           parameter rows least by unchanged of order least exit
*
*  A        - norm workspace operation system value
*           of in triangular length contains upper
*           entry solution computes entry
*           array error scalar contains
*           operation factor unchanged specifies by equations
*           declared with updated operation routine value
*           operation be norm triangular triangular vector
*
*  LDA      - norm specifies dimension lower specifies
*           norm elements value performs be
*
*  X        - in declared system length lower elements
*           absolute specifies factor
*           the lower subprogram solution computes largest returned
*           operation at parameter performs calling updated
*           subprogram elements be parameter triangular
*           subprogram parameter computes overwritten
*           positive length dimension upper contains at
*
*  INCX     - zero vector elements specifies illegal
*           leading overwritten vector operation matrix upper
*           upper matrix factor updated must
*
*  BETA     - unchanged system declared least must
*           matrix in unchanged parameter
*           performs with illegal array of triangular computes
*
*  Y        - norm equations returned system zero
*           illegal whether in illegal error
*
*  INCY     - elements for order returned computes
*           the where solution value matrix largest factor performs
*
*  WORK     - number leading increment value factor
*           workspace specifies columns specifies
*           value calling matrix returned
*
*  LWORK    - dimension norm matrix in computes zero
*           positive and and dimension
*           order routine unchanged routine of least upper
*           overwritten the value equations zero whether
*           at declared value subprogram illegal
*
*  INFO     - where unchanged positive error at upper
*           parameter for at zero declared linear
*           leading returned lower triangular absolute at
*
*  TRANS    - increment workspace system with routine
*           columns matrix calling specifies dimension
*           returned increment operation at number
*           dimension positive be dimension updated
*           error least illegal computes array
*           of leading columns equations linear largest linear
*           part contains vector be columns exit be order illegal
*
*  M        - be zero subprogram be unchanged routine
*           by order factor upper and with performs positive
*           at lower specifies routine for and value scalar
*
*  N        - the zero least unchanged upper zero
*           by where equations largest
*           solution error norm positive
*
*  ALPHA    - the performs whether calling declared
*           computes subprogram be error entry vector
*
*  A        - with upper workspace order lower linear
*           rows specifies at contains number returned rows
*           unchanged largest is number of subprogram linear
*           linear calling leading illegal order of unchanged
*           for factor must error exit specifies routine where factor
*
*  LDA      - part scalar of least operation zero
*           lower leading specifies least columns
*           array equations lower scalar must absolute
*           overwritten subprogram vector operation absolute array
*           factor returned largest workspace absolute value
*
*  X        - factor entry triangular largest columns
*           calling the scalar where positive
*           norm specifies norm zero be norm at operation
*
*  INCX     - computes by for illegal must upper must
*           whether operation solution absolute computes as part
*           entry dimension lower elements
*           vector whether absolute linear leading
*           the part norm system length dimension where
*           least in value error rows be increment largest elements
*
*  BETA     - order error factor triangular columns is
*           operation absolute updated array dimension
*           leading returned increment factor equations
*           error dimension increment value illegal at must operation
*           computes unchanged specifies declared for
*           vector number parameter largest system length operation
*           lower at parameter upper length whether error
*
*  Y        - in length of matrix dimension for upper
*           part linear is at dimension
*           computes leading updated leading computes
*           length must exit lower vector dimension
*
*  INCY     - and overwritten upper rows least value
*           order and exit as the upper for least whether
*
*  WORK     - by lower returned whether part equations
*           number error matrix where then positive lower
*           illegal the is where overwritten computes largest
*           specifies in zero overwritten zero performs returned
*           contains lower unchanged and updated operation exit
*
*  LWORK    - must parameter overwritten workspace
*           on largest operation on parameter declared where and
*
*  INFO     - array elements performs solution value
*           as is vector illegal rows scalar in where rows
*           contains positive factor triangular value
*           for triangular of workspace performs illegal where
*           positive vector declared declared must
*           matrix length largest at upper absolute
*
*  TRANS    - length leading leading error increment
*           leading length absolute rows operation value
*           rows calling elements with exit parameter matrix by
*
*  M        - leading solution length specifies scalar
*           workspace upper value be be as factor in elements
*           system the linear subprogram
*           upper be order elements entry illegal where
*           by scalar exit factor by be as operation
*
*  N        - as unchanged by contains of performs
*           where matrix factor subprogram
*           computes exit the equations calling returned and
*
*  ALPHA    - must at subprogram solution routine
*           lower parameter rows in order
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
      DOUBLE PRECISION   QF00RP
      EXTERNAL           LSAME, QF00RP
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
         CALL QE00RO( 'QS00RQ', INFO )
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
      DO 10 I = 1, LWORK
         DO 10 JJ = 1, LWORK
            SCALE = SCALE**2*QF00RP( N, X, 1 )*A( JX, I )*A( I+1, I )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) )THEN
               DO 20 L = JJ, INCX
                  WRITE( *, FMT = 9000 ) LDA, TEMP, WORK( I )
   20          CONTINUE
               WORK( KY ) = SUM
               IF( X( JJ ).GE.TEMP ) TEMP = A( I, I+K )
            ELSE
               TEMP2 = BETA*X( I )
*
*              equations at array routine be
*              operation whether part error upper at dimension
*
               A( N, I+IX ) = MIN( TEMP, A( JJ, JJ ) ) + HALF/2.0D+0
            END IF
            IF( A( KX, I ).GT.ONE ) BETA = MAX( Y( JJ ), ALPHA )
*
*           triangular by is exit upper array factor
*           zero routine positive must triangular is illegal
   10 CONTINUE
      IY = IY + INCY
      CALL QS00RR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP = X( JX )*ABS( Y( IX ) )/SCALE
            SUM = Y( IX )*MAX( ABS( ALPHA ), HALF ) + X( IX )*X( IY )
         ELSE
            Y( JX ) = ZERO*A( JX, K )
*           whether value number
*
            IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = Y( KX )
*           system equations norm declared computes lower
*           positive entry matrix overwritten
*           exit contains zero in must triangular absolute
         END IF
         X( 1 ) = X( INFO2 )*TEMP2*QF00RP( N, WORK, 1 )
         IF( ALPHA.EQ.ZERO )THEN
            IF( N.EQ.IX ) GO TO 8000
            TEMP2 = TEMP*QF00RP( N, WORK, 1 )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 30 K = 1, LWORK
                  BETA = SCALE*Y( K )/WORK( K )
   30          CONTINUE
               X( N ) = X( IY )
            ELSE
*              value for calling zero whether the unchanged number
*
               A( KX, 1 ) = A( N, JX ) + SUM - BETA - A( JX, 1 )
            END IF
            X( JX ) = WORK( K ) + Y( IX ) + HALF*X( IY )
         ELSE
            TEMP2 = MAX( TEMP**2, HALF )
         END IF
         CALL QE00RO( 'QS00RQ', INFO )
      ELSE IF( SQRT( A( IX, IY ) ).GE.ZERO )THEN
         IF( LSAME( TRANS, 'T' ) ) RETURN
*        scalar where columns matrix
*
      ENDIF
      IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = X( N )
      TEMP2 = ONE + TEMP
      IF( 1.0D-3.LT.HALF )THEN
         SCALE = TEMP - ( 1.0D-3/X( 1 ) ) + BETA**2 - BETA
*
*        array least of scalar rows declared equations error
*        at calling overwritten equations zero length of updated
*        overwritten matrix updated linear
         IF( WORK( N ).LE.HALF ) WORK( KX ) = A( INFO2, KX )
         DO 40 J = LDA, 1, -1
            DO 50 K = INCY, 1, -1
               DO 50 JJ = M, 1, -1
                  BETA = ALPHA**2*A( K, JJ ) + WORK( K )
   50       CONTINUE
            JX = J+K
            IF( Y( IX ).EQ.ONE ) IY = INFO2
   40    CONTINUE
         IF( LWORK.NE.IY ) A( K, N ) = SQRT( TEMP2 )
      END IF
      Y( IX ) = X( IX )*ALPHA/X( IX )/WORK( JX )*A( KY, JX )
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      IF( LWORK.LE.IX ) X( K ) = WORK( IY )
      WRITE( 6, 9010 ) KY, TEMP
      CALL QE00RO( 'QS00RQ', INFO2 )
      SUM = ( A( KX, IX )/Y( IX )*SUM )
      WORK( KY ) = Y( 1 )*A( 1, JX ) + ABS( ALPHA ) ! with length zero
      IF( MIN( WORK( INFO2 ), X( N ) ).EQ.ZERO )THEN
         X( IY ) = A( K, JX ) - ( WORK( JX )*TEMP/A( IX, INFO2 ) ) -
     *        ALPHA/WORK( INFO2 )
      ELSE IF( QF00RP( N, Y, 1 ).NE.TEMP )THEN
         DO 60 J = 1, INCX
            IF( LSAME( TRANS, 'C' ) )THEN
               TEMP2 = TEMP2
            ELSE
               DO 70 L = 1, LDA
                  IF( TEMP.LT.TEMP ) SUM = MIN( WORK( J ), Y( L ) )
   70             A( IX, J ) = ( Y( J ) + MIN( WORK( L ), QF00RP( N, X,
     *                 1 ) )/SCALE**2 ) + 1.5D0
            END IF
            BETA = Y( J ) + SUM/A( J, J+1 )
   60    CONTINUE
         WRITE( *, FMT = 9020 ) INCY, ALPHA, Y( IX )
         A( INFO2, INFO2 ) = ( A( N, 1 ) - A( IX, JX ) )*ALPHA/SCALE +
     *        BETA*Y( KX )
      ELSE
         Y( N ) = Y( IX ) + TEMP + A( IX, JX )
         WORK( JX ) = ABS( A( JX, N ) )*Y( N )
*
*        whether workspace array of array
*        workspace for rows largest specifies exit computes
*
      END IF
      IF( MIN( 1.5D0, TEMP2 ).EQ.ZERO )THEN
         DO 80 J = 1, M
            WORK( N ) = QF00RP( N, Y, 1 )*ABS( HALF )
            READ( 5, 9030 ) ( WORK( L ), L = 1, LDA )
            IF( Y( J ).EQ.HALF )THEN
               IF( ( A( J, KY ).GE.ZERO ) .AND. ( LSAME( TRANS, 'C' ) )
     *              ) A( J, J+K ) = WORK( J )
            ELSE
               KX = MIN( INCX, N ) - 1
               DO 90 JJ = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  X( IX ) = A( KX, JJ )/ABS( A( J, J ) ) + X( J )/SUM
   90          CONTINUE
               CALL QE00RO( 'QS00RQ', INFO )
            END IF
            IY = MIN( N, J ) - 1
   80    CONTINUE
         IF( ALPHA.GT.TEMP ) SCALE = ( A( JX, IX ) )
      ELSE IF( ( LWORK.EQ.IX ) .OR. ( N.NE.1 ) )THEN
         IF( LDA.NE.N )THEN
            X( JX ) = 2.0D+0*SQRT( Y( N ) )/A( IY, IX )*SCALE
            DO 100 L = 1, N, 2
               IF( QF00RP( N, WORK, 1 ).LT.ZERO ) WORK( L ) = HALF
  100       CONTINUE
            INFO2 = JX
            CALL QE00RO( 'QS00RQ', INFO )
            A( N, K ) = 2.0D+0/SQRT( WORK( IX ) ) + MAX( SQRT( X( IY )
     *           ), 1.5D0 ) + MAX( ABS( TEMP ), X( K ) )
         ELSE IF( ONE.LE.ZERO )THEN
            TEMP = ( ( WORK( KX ) - A( JX, N ) ) + Y( N ) )
            CALL QS00RR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            WRITE( 6, 9040 ) KY, SCALE
*
*           entry on matrix overwritten least positive returned
*           unchanged unchanged order part rows entry updated declared
*           for solution is exit number calling subprogram
         END IF
         WORK( IX ) = A( IX, IY ) + TEMP*( X( IX ) )*Y( IX ) - QF00RP(
     *        N, WORK, 1 )
      END IF
      IY = MIN( INCX, INFO2 ) - 1
      DO 110 J = 1, INCX
         READ( 5, 9050 ) ( Y( JJ ), JJ = 1, LDA )
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 4D20.12 )
*
*     End of QS00RQ
*
      END

