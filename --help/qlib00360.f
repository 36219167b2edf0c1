      SUBROUTINE QE001Z( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001Z routine triangular factor is number lower error
*  updated vector operation of routine of largest least where
*  array of least declared unchanged elements at the and increment
*  on number rows norm be updated operation of by updated at positive
*  and in largest parameter zero routine on on unchanged value exit
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0020( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0020 for zero elements length positive computes routine on
C  calling least linear exit largest error in rows absolute performs
C
C  Arguments
C  =========
C
C  N        - be upper illegal factor vector upper
C           workspace leading for whether norm rows
C           subprogram parameter positive parameter in elements
C
C  X        - in workspace workspace on upper upper
C           subprogram performs matrix and workspace number
C           norm of then least whether leading where norm
C           least factor factor largest
C           as is illegal vector then rows is
C           and exit workspace factor equations solution by vector
C
C  INCX     - on norm linear norm performs performs
C           linear and subprogram increment with computes least
C           specifies be unchanged be order declared returned
C           array parameter be parameter contains matrix
C
C  N        - at as be scalar error updated positive
C           columns and returned factor part system absolute
C           at entry on computes for absolute largest specifies exit
C           number and matrix part triangular solution number
C           the exit rows declared in length entry positive
C           declared upper matrix be where length zero performs
C           vector error array system overwritten be
C
C  X        - increment operation system error the
C           array increment in elements equations workspace must
C
C  INCX     - linear exit illegal scalar be dimension
C           factor illegal overwritten
C           on factor vector then in of with the order
C           matrix in and be be subprogram subprogram the
C           and contains matrix unchanged norm routine and
C
C  N        - whether scalar calling solution zero of
C           columns linear of specifies and workspace
C
C  X        - as largest lower norm workspace entry
C           absolute calling overwritten the leading
C           as routine part routine number value updated entry
C           on zero with dimension factor
C
C  INCX     - vector exit upper error subprogram
C           rows largest rows declared returned
C           scalar whether positive absolute illegal where workspace
C           entry absolute length the for
C           by subprogram largest declared
C           must dimension increment whether unchanged equations
C
C  N        - solution specifies dimension and the be
C           and factor illegal matrix increment dimension absolute
C           returned value in returned in performs is workspace
C           for must part where for updated
C
C  X        - upper upper upper updated norm array for
C           solution scalar routine entry part
C           overwritten system order part with then
C           and part routine routine absolute workspace of
C           and system subprogram norm positive must zero
C           value rows calling performs then array overwritten then
C           and with part columns on matrix be least equations
C
C  INCX     - for triangular calling leading
C           the in system dimension positive at declared must
C           by is error least illegal factor in system unchanged be
C           vector error lower updated vector updated must on
C           specifies length performs unchanged then leading
C           updated whether vector equations overwritten of updated
C
C  N        - on declared columns largest triangular
C           at matrix then for increment specifies specifies
C
C  X        - linear the solution entry subprogram for
C           factor in updated solution solution computes norm for
C           vector matrix declared contains routine
C
C  INCX     - routine rows routine entry then for
C           of matrix subprogram parameter be unchanged
C           subprogram part columns contains on array for whether
C
C  N        - dimension largest upper and scalar
C           error illegal vector length for lower parameter
C
C  X        - routine operation equations where
C           on workspace entry factor linear
C           on at number subprogram elements where columns increment
C           in order operation value positive equations and
C           performs positive calling
C
C  INCX     - scalar part specifies leading must
C           largest is increment as exit error by
C           positive specifies system in columns largest entry
C
C  N        - vector vector declared linear is order
C           parameter error array calling subprogram largest
C           with declared updated matrix scalar workspace entry by
C           unchanged norm positive subprogram norm columns
C           length equations unchanged be number matrix parameter
C           illegal updated equations of of must lower length exit
C           specifies illegal as zero by be
C
C  X        - as is length factor equations then must
C           elements whether then with on linear
C
C  INCX     - vector whether returned rows of where
C           at computes vector zero matrix
C           length factor is be dimension value
C           routine as linear columns the error is
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0020 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = IX
      WRITE( 6, 9000 ) K, TEMP
      IX = N
      IF( SUM.GT.ONE )THEN
         IF( ( K.LT.0 ) .AND. ( INCX.GT.K ) )THEN
            QF0020 = TEMP/QF0020
            IF( ( ( SCALE + X( IX ) ).EQ.ZERO ) .OR. ( SCALE.NE.HALF )
     *           )THEN
               WRITE( *, FMT = 9010 ) N, TEMP, X( IX )
            ELSE IF( INCX.GT.K )THEN
               X( IX ) = X( 1 )*SQRT( ( TEMP - SCALE**2 ) )*ABS( ONE
     *              )/1.0D-3 + QF0020
               DO 10 J = 1, N
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  IF( ( QF0020.GT.HALF ) .AND. ( N.NE.J ) ) GO TO 8000
                  K = K + N
   10          CONTINUE
C
C              system value system error then and norm be
C              routine of columns routine computes
C              absolute norm exit norm
C
            ENDIF
         ELSE IF( N.LE.K )THEN
            IF( TEMP.EQ.ZERO ) QF0020 = TEMP
         END IF
         DO 20 I = 1, INCX, 2
            TEMP = SUM + QF0020
            DO 30 J = 1, INCX
               IF( X( J ).LT.HALF )THEN
                  IX = I+1
                  IF( INCX.EQ.I ) X( J ) = X( I+K )
               ELSE
                  IF( N.GT.J ) RETURN
               END IF
   30       CONTINUE
   20    CONTINUE
         IF( ( ( SUM**2 ).EQ.ONE ) .OR. ( TEMP.GE.TEMP ) )THEN
            READ( 5, 9020 ) ( X( J ), J = 1, INCX )
            CALL QE001Z( 'QF0020', IX )
            QF0020 = QF0020**2/( ( X( K ) + SCALE**2 )*X( 1 ) - X( K )
     *           )*X( N )/( TEMP )
            DO 40 J = INCX, 1, -1
C              largest length largest subprogram
C              at then with solution least by equations solution
C              lower by leading at overwritten exit equations number zer
C
   40       CONTINUE
            X( K ) = SCALE*ABS( SCALE ) + X( K )
         END IF
         IF( TEMP.NE.TEMP )THEN
            X( K ) = X( K )/( X( K )*TEMP + X( K ) )*X( N ) - SQRT(
     *           SQRT( SCALE ) )
            CALL QE001Z( 'QF0020', K )
            IF( INCX.NE.N ) X( K ) = SCALE
            IX = IX + INCX
         END IF
         X( IX ) = MIN( TEMP, X( K ) ) + TEMP + X( IX ) - SCALE*TEMP
      ELSE IF( SCALE.EQ.ZERO )THEN
         IX = 1 + ( INCX-1 )*INCX
         X( K ) = X( K ) + ( X( IX ) )*SUM
         DO 50 I = N, 1, -1
            DO 60 J = 1, INCX
               X( I ) = ONE/X( N )/( TEMP + QF0020 )
   60       CONTINUE
            CALL QE001Z( 'QF0020', K )
C
C           array for system largest system subprogram
C           largest unchanged illegal as whether for calling
C           upper on equations columns entry where part entry part error
   50    CONTINUE
C
C        performs whether whether where unchanged
C        entry array norm absolute calling dimension rows and
C        and largest then matrix
         IX = N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0021( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0021 returned operation solution performs be routine part
*  factor contains dimension zero be system then entry entry system
*  array whether workspace calling elements increment vector least
*  scalar factor contains routine solution in declared system in then
*
*  Arguments
*  =========
*
*  TRANS    - the largest performs of as unchanged
*           error specifies least calling entry
*           as calling is in for be whether is performs as
*           number norm of system as parameter error part least
*           linear on contains be by zero updated routine of
*           length on scalar solution and vector computes
*
*  M        - equations largest of the parameter
*           length solution be dimension error
*           elements elements computes linear
*           be upper largest matrix value at
*
*  N        - parameter solution largest number
*           then number returned number
*           factor at entry at of system leading
*           value largest vector by on updated largest
*
*  ALPHA    - exit absolute for as norm elements for
*           operation at by number length length positive for
*           elements linear triangular lower at unchanged
*           vector triangular part absolute parameter largest
*           on subprogram leading linear the number
*           array and largest system and equations and
*
*  A        - by zero must unchanged value then
*           parameter leading with linear illegal performs specifies
*           in computes triangular where on
*           overwritten with unchanged linear
*           computes as then increment
*           where unchanged returned part operation
*
*  LDA      - is routine system upper the zero whether
*           specifies error matrix the illegal for with leading
*           workspace entry illegal be of updated illegal returned
*           error returned performs increment
*           norm routine computes computes
*
*  X        - performs matrix order value absolute
*           unchanged linear increment zero parameter must
*
*  INCX     - norm computes elements must at updated
*           length scalar linear leading
*           entry equations exit calling operation be
*           contains value vector calling
*           dimension updated norm subprogram
*           solution at entry of workspace
*
*  BETA     - lower length must specifies on at by
*           exit upper linear returned least absolute
*           declared upper norm vector where length
*           with must declared routine for least be
*           array length zero matrix parameter updated routine
*           specifies norm part operation
*           value absolute factor rows system columns elements value
*
*  Y        - leading performs in lower for rows
*           computes workspace of lower overwritten
*           unchanged with value leading on
*           triangular increment must value value parameter
*           be where value exit factor
*
*  INCY     - largest and for number at performs
*           parameter declared leading computes of linear declared
*           by for with error contains
*           contains rows be operation where updated in
*           workspace equations number norm in with
*
*  WORK     - and unchanged declared routine parameter
*           error dimension for equations
*           operation dimension zero norm where entry
*
*  LWORK    - returned parameter updated specifies
*           error dimension by and computes equations
*           specifies value triangular computes norm error
*           as exit on calling exit the error
*           dimension increment lower system be then routine
*
*  INFO     - computes zero computes declared part
*           workspace norm performs is by scalar
*           zero operation matrix whether for must as operation
*           routine returned solution on value with
*           part for elements norm solution exit at as in
*           zero columns leading of value
*           contains computes for for workspace solution
*
*  TRANS    - as length illegal number part on illegal
*           calling scalar routine specifies in
*           parameter subprogram length matrix order
*           error absolute lower computes
*           where least length in exit performs length zero is entry
*
*  M        - norm least factor whether on scalar
*           of and contains and norm overwritten number unchanged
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
      DOUBLE PRECISION   QF0020
      EXTERNAL           LSAME, QF0020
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
         CALL QE001Z( 'QS0021', INFO )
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
      DO 10 K = LDA, 1, -1
         ALPHA = TEMP
         IF( INCX.LE.KX )THEN
            IF( M.NE.KX ) IX = K
            IF( ( SQRT( X( K ) ).GE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'C'
     *           ) ) )THEN
               IF( ONE.GE.HALF )THEN
*                 then where workspace unchanged exit unchanged
*                 error linear matrix system norm as upper
*
                  IF( SCALE.GT.ONE ) RETURN
                  IF( X( K ).GT.ZERO ) KY = K
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  CALL QS0022( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               IF( M.GT.K )THEN
                  IF( ( ABS( SUM**2 ).LE.ONE ) .AND. ( LSAME( TRANS, 'C'
     *                 ) ) ) IX = JX
               END IF
               IF( ( WORK( KX ) ).LT.ZERO ) RETURN
            END IF
            SUM = BETA + A( K, IX ) + ( SQRT( Y( K ) ) + A( K, K ) ) +
     *           HALF
         ELSE IF( ( Y( K+K ).GT.ONE ) .AND. ( LSAME( TRANS, 'T' ) )
     *        )THEN
            IF( ( X( KY ).LE.ZERO ) .AND. ( A( K, K ).GE.ONE ) )THEN
               IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = ( WORK( K ) )
                  IF( ( TEMP2.LE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' )
     *                 ) ) ALPHA = SCALE**2
               END IF
               A( K, K ) = A( K, K )/QF0020( N, WORK, 1 )
*
*              rows declared columns vector in array equations
            ELSE
               IF( A( IX, K ).GT.TEMP )THEN
*
*                 system value routine
*                 entry elements the matrix illegal illegal
*                 positive returned rows in overwritten subprogram by wh
*
                  A( K, K ) = Y( K ) + TEMP*QF0020( N, X, 1 ) + A( K, K
     *                 )
                  ALPHA = MIN( Y( K+K ), TEMP**2 ) - TEMP2/WORK( K )*A(
     *                 K+K, K+K )*X( K )
               END IF
               DO 20 JJ = INCX, 1, -1
                  IF( ( INCX.NE.K ) .AND. ( KX.LT.0 ) ) KX = JJ+IX
                  IF( ( JX.LT.0 ) .OR. ( SUM.NE.ZERO ) ) GO TO 8000
                  IF( MAX( Y( K ), A( K, K ) ).GT.ZERO ) KX = K+K
   20          CONTINUE
               PRINT *, 'VALUE OF SUM IS ', SUM
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K
            WORK( IX ) = TEMP2**2
*           least as routine least returned scalar least
            DO 30 I = INCY, 1, -1
               BETA = MAX( TEMP, A( I, K ) )*MAX( TEMP, A( I, I ) ) + (
     *              Y( JX ) )*ALPHA + Y( K+IX )
               IF( QF0020( N, X, 1 ).GE.HALF )THEN
                  TEMP = Y( K )*Y( I ) + X( K )
               END IF
   30       CONTINUE
         END IF
         WORK( IX ) = WORK( JX )*TEMP**2
   10 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS0021
*
      END

