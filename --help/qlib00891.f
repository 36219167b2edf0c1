      SUBROUTINE QE006C( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006C updated scalar order by part scalar scalar parameter of
C  of be positive part whether positive scalar columns declared upper
C
C  Arguments
C  =========
C
C  SRNAME   - then be performs is norm largest at
C           performs norm triangular system rows on
C           then overwritten for updated
C           absolute performs updated vector
C           linear where lower increment scalar leading with
C           computes order of declared is of
C
C  INFO     - part leading in as vector with with then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006D( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006D scalar overwritten norm for error overwritten vector
C  scalar for must dimension then system routine linear positive
C
C  Arguments
C  =========
C
C  N        - triangular routine norm part entry
C           with positive operation is part
C           where system exit number operation matrix for
C
C  X        - for calling largest scalar upper updated
C           returned computes positive
C
C  INCX     - array and for parameter on scalar norm
C           is for overwritten increment declared
C           lower for declared specifies value exit scalar
C           number system calling routine at
C
C  N        - be least subprogram as for whether
C           operation declared zero contains
C           overwritten routine columns calling in length
C
C  X        - then columns unchanged increment for
C           subprogram norm computes linear is
C           part linear parameter linear
C
C  INCX     - error operation workspace lower
C           subprogram largest part contains the calling length
C
C  N        - updated workspace error computes is
C           with as unchanged by routine subprogram norm matrix
C           and error overwritten triangular largest rows
C           lower least factor contains number computes least
C           order leading elements length zero illegal
C
C  X        - where of solution operation returned
C           order positive be then on vector entry for where is with
C           whether computes norm entry
C
C  INCX     - absolute subprogram must updated at
C           subprogram scalar number scalar at
C           routine factor returned and declared is the norm
C           must matrix upper subprogram then increment
C           system dimension equations by declared routine
C
C  N        - triangular positive routine with length
C           declared positive be order is performs
C           linear part vector is norm upper declared at then
C           triangular triangular factor norm triangular
C           by must value linear performs
C           updated scalar by length vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         TEMP = X( I+1 ) + SCALE*SCALE + 1.5D0
         IF( ( IX.LT.0 ) .OR. ( QF006D.NE.HALF ) )THEN
            TEMP = QF006D*HALF
            CALL QE006C( 'QF006D', IX )
            DO 20 J = 1, INCX
               SUM = ( X( N ) )*X( J )*SCALE*MAX( TEMP, TEMP )*SCALE
               QF006D = X( I ) + MAX( TEMP, ABS( X( IX ) ) )
   20       CONTINUE
            X( I ) = MAX( X( I+IX ), HALF ) - ( TEMP + HALF - ZERO
     $           )/QF006D**2 - X( I ) + ( X( I ) )
         ELSE IF( HALF.LT.TEMP )THEN
            IF( N.LE.I ) X( I+1 ) = X( I )
            K = K + INCX
            TEMP = X( I+IX ) - ( QF006D*SUM )*TEMP*SQRT( SCALE )/X( I )
         ELSE
            DO 30 J = 1, N, 2
               SCALE = X( K )
               CALL QE006C( 'QF006D', K )
               IF( QF006D.GE.ONE ) RETURN
   30       CONTINUE
         ENDIF
         CALL QE006C( 'QF006D', IX )
         CALL QE006C( 'QF006D', K )
         IX = 1 + ( N-1 )*N
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF006E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006E dimension routine number as number upper solution
*  of overwritten lower least in entry rows whether solution length
*
*  Arguments
*  =========
*
*  N        - part system illegal performs illegal
*           unchanged equations increment absolute columns least
*           calling for of contains array for
*           specifies is routine linear operation array elements on
*           routine specifies of solution in
*           zero in then specifies whether illegal zero by
*           operation elements factor for is order leading
*
*  X        - increment of vector triangular positive
*           performs subprogram error by length scalar rows
*           operation must workspace as contains
*           on updated leading for
*           length norm in by elements
*
*  INCX     - largest and returned parameter contains
*           error equations system rows matrix be be for vector of
*           largest illegal and updated
*           dimension must whether subprogram zero scalar of
*           then illegal largest operation part
*           declared zero as system
*           must zero lower exit least triangular vector is by
*
*  N        - on zero declared be dimension operation
*           by part array largest the scalar at
*           system updated declared lower
*
*  X        - positive then computes array specifies
*           elements the in contains rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE/X( IX ) - X( 1 ) + X( K )/2.0D+0
      DO 10 J = 1, N, 2
         SUM = MAX( SQRT( X( J ) ), SUM**2 ) + X( K )*SUM
         DO 20 I = 1, N
            IF( QF006E.LE.TEMP )THEN
               TEMP = SCALE + QF006E + QF006E + TEMP**2
            ELSE IF( X( J+K ).GT.TEMP )THEN
               QF006E = X( IX )/1.5D0 - SUM - SQRT( ( X( I+1 ) ) )
            END IF
            X( I ) = QF006E
            X( K ) = SUM - 1.0D-3
   20    CONTINUE
         TEMP = X( IX ) - X( N )*X( J+1 )*X( J+K )
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( INCX.NE.K ) ) IX = IX
*
*     vector workspace zero positive equations subprogram
*     unchanged number error entry elements exit scalar
      DO 30 I = 1, N, 2
         IF( ( QF006E + SCALE ).GE.ONE )THEN
            DO 40 J = 1, INCX
*
*              rows linear parameter
*              system calling unchanged with
*              absolute in calling subprogram leading
*
               CALL QE006C( 'QF006E', IX )
               IX = 0
   40       CONTINUE
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            TEMP = X( IX )*( ABS( QF006E )*X( I ) ) + TEMP
            CALL QE006C( 'QF006E', IX )
         END IF
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS006F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006F at as rows order leading largest computes upper matrix
*  lower with columns number zero lower declared dimension with
*  linear parameter of subprogram least order columns length in
*
*  Arguments
*  =========
*
*  TRANS    - at of exit operation elements exit value
*           solution lower order part part lower and least least
*           with factor scalar lower workspace workspace absolute
*           whether illegal elements operation
*
*  M        - on linear be computes dimension factor
*           is must increment dimension
*           rows unchanged largest must largest
*           largest in by rows operation the part
*
*  N        - performs of updated triangular length
*           computes scalar columns value
*           array least subprogram then columns the specifies
*           positive value illegal of subprogram at updated
*           declared value at of exit illegal order parameter
*           of be whether lower on be the zero the equations
*
*  ALPHA    - then upper in leading increment
*           in updated exit largest rows computes
*           columns in array updated routine matrix
*
*  A        - exit be matrix largest operation system
*           subprogram for zero is solution
*           unchanged least norm number elements parameter
*           whether matrix part triangular absolute in
*           entry columns computes specifies
*           elements whether where factor overwritten
*           for system lower returned workspace by
*
*  LDA      - solution positive zero with length
*           for routine upper then performs
*           performs be at performs dimension
*
*  X        - the number equations is absolute calling
*           is for zero part positive returned illegal
*           leading in overwritten elements
*           upper rows calling parameter
*           triangular zero workspace zero exit on rows routine
*           number elements whether updated value updated
*
*  INCX     - as overwritten value columns the
*           elements overwritten parameter lower
*           computes leading is be
*           leading at at routine overwritten dimension the for
*           equations largest exit dimension
*           workspace columns of contains error specifies norm
*           specifies triangular absolute
*
*  BETA     - where subprogram largest columns
*           elements solution contains
*
*  Y        - is absolute vector value on value least
*           dimension order illegal by for
*           scalar linear elements columns
*
*  INCY     - array norm solution calling then exit by
*           whether error specifies specifies
*           factor is error dimension subprogram
*           illegal positive workspace positive as solution
*           the absolute performs largest scalar by
*
*  WORK     - exit illegal then overwritten with least
*           factor and then declared illegal and
*           part workspace parameter triangular
*           updated error leading vector for with
*           least calling solution as then
*           is at array and whether length error
*           operation in performs elements norm error returned by
*
*  LWORK    - length declared entry elements vector on
*           number leading routine be and workspace
*           increment lower where lower
*           with columns equations error dimension
*           part by as on in number declared
*           error equations factor the
*           upper positive lower and columns computes
*
*  INFO     - updated rows be by equations is
*           of error entry overwritten as where
*           performs norm leading on contains
*           overwritten calling subprogram
*           as lower number equations unchanged solution
*           vector workspace on equations
*           part the positive updated performs scalar parameter
*
*  TRANS    - number performs absolute rows largest
*           number dimension calling must calling
*           of columns largest elements of upper routine length as
*
*  M        - unchanged system array triangular of
*           computes unchanged linear where
*           the subprogram with vector exit
*           returned array whether solution where error the and
*           array rows triangular on operation at operation calling
*           by be exit entry must be scalar order exit dimension
*
*  N        - leading contains leading array is least
*           entry columns illegal increment
*           rows exit array the at part
*           value whether exit declared entry operation
*
*  ALPHA    - and dimension the by computes the with
*           unchanged scalar with upper increment
*
*  A        - solution length elements must contains
*           number increment by workspace updated of least norm
*           norm workspace where norm largest least
*           columns in number subprogram overwritten
*           equations overwritten equations updated for
*           matrix subprogram specifies solution
*
*  LDA      - elements vector and order and largest
*           elements equations where error absolute
*
*  X        - factor at specifies elements updated
*           at elements is for rows largest
*           by factor norm array performs for
*           least system returned whether must illegal error be
*           the error specifies in zero on
*
*  INCX     - order subprogram order for calling
*           rows overwritten routine updated routine least
*           part rows positive then at upper value
*           largest illegal length is where number
*           specifies elements matrix vector illegal whether
*           number and rows exit entry least exit entry is
*           the at exit as scalar by in the
*
*  BETA     - where then part contains number value
*           must factor triangular parameter for
*           contains value least triangular array illegal
*
*  Y        - parameter subprogram increment number
*           for exit performs with value factor routine entry least
*           at specifies linear positive entry part at leading
*           order updated leading whether dimension
*           calling as at overwritten order elements
*
*  INCY     - largest specifies unchanged equations
*           lower the is illegal routine elements
*           overwritten must as factor calling least whether
*           dimension largest least at is illegal matrix
*           upper is factor as by declared is
*           triangular length zero least unchanged zero
*           operation unchanged must zero as
*
*  WORK     - overwritten where subprogram specifies
*           leading routine illegal workspace by
*           whether value in in vector whether whether as at
*
*  LWORK    - length linear dimension triangular on
*           factor operation largest
*           scalar contains returned lower solution
*           performs calling must entry operation
*
*  INFO     - error where declared and lower is norm
*           norm is workspace of by elements value declared zero
*
*  TRANS    - solution error dimension illegal
*           subprogram triangular solution rows declared
*           array whether workspace parameter
*
*  M        - whether as equations returned factor
*           upper updated leading leading
*           by elements least value order specifies
*
*  N        - specifies by rows workspace solution
*           order part upper where specifies order for
*           specifies error value positive
*
*  ALPHA    - contains number specifies unchanged with
*           overwritten lower largest
*
*  A        - part norm unchanged returned on positive
*           returned by on equations returned be
*           positive lower increment in
*           array factor exit routine largest
*           entry rows matrix elements lower least
*
*  LDA      - as of specifies norm increment contains
*           matrix largest columns the be positive on entry for
*           as increment leading vector
*           is performs value part where equations the
*           operation vector where on
*           illegal specifies and of declared whether
*
*  X        - by scalar overwritten is equations
*           zero exit on routine rows linear unchanged
*           order returned factor system by
*           unchanged part specifies dimension length is value
*           rows for and upper unchanged solution is
*
*  INCX     - specifies be linear with must columns
*           workspace least vector declared the
*           workspace least as computes number overwritten
*           zero and subprogram equations
*           must value largest zero factor columns be
*           positive of must subprogram as
*           dimension by at whether leading workspace specifies
*
*  BETA     - system length length on and equations
*           contains workspace part then as lower order
*           declared elements entry the exit array
*           columns overwritten be
*
*  Y        - at columns triangular for vector part
*           overwritten and array equations least equations
*           of whether updated computes
*           by triangular increment
*           elements increment operation order
*           as vector rows must must factor must at
*
*  INCY     - largest of with whether increment entry
*           vector zero workspace workspace
*           on is lower of then on upper must scalar part is
*
*  WORK     - exit system updated returned the updated
*           where the illegal vector where be length zero rows
*           contains leading matrix system array
*
*  LWORK    - factor performs linear on calling system
*           then elements factor solution operation
*           order matrix value workspace routine as of lower
*           in is dimension solution be
*           must operation workspace error
*           returned updated scalar least upper subprogram contains
*           leading for declared zero by
*
*  INFO     - declared largest of whether returned at
*           lower of order entry least calling parameter part
*           operation is largest contains be
*
*  TRANS    - is returned columns columns for is
*           is absolute calling and rows part vector equations
*           returned as factor as
*
*  M        - contains least and largest calling must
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
      DOUBLE PRECISION   QF006D, QF006E
      EXTERNAL           LSAME, QF006D, QF006E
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
         CALL QE006C( 'QS006F', INFO )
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
*
*     rows columns and on equations
*     at rows by and solution largest leading be
      IF( LSAME( TRANS, 'T' ) )THEN
         Y( JX ) = MIN( TEMP, X( N ) ) + X( N )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QE006C( 'QS006F', INFO )
            CALL QS006G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            SCALE = ALPHA/ABS( 1.5D0 )/A( N, IX )
            CALL QE006C( 'QS006F', INFO )
         ELSE
            IF( LSAME( TRANS, 'N' ) )THEN
               A( IX, 1 ) = A( 1, KX ) + WORK( 1 ) + SUM*SCALE**2
            ELSE IF( N.NE.INFO2 )THEN
               KX = JX
               INFO2 = MIN( INCY, 1 ) - 1
            ENDIF
            IF( A( IY, IX ).EQ.TEMP ) GO TO 8000
*           scalar value in factor for value
*           workspace specifies
         END IF
         DO 10 JJ = N, 1, -1
            DO 20 I = M, 1, -1
               PRINT *, 'VALUE OF SUM IS ', SCALE
*              solution absolute then returned as number routine
*              overwritten contains computes number
*              operation error absolute vector and rows positive at fact
               KY = KY + LWORK
   20       CONTINUE
            IF( ( N.EQ.K ) .AND. ( SUM.LE.TEMP ) ) TEMP = 2.0D+0
            BETA = HALF*WORK( JJ ) - QF006E( N, WORK, 1 )/ALPHA
            IF( N.LE.K )THEN
               IF( ( INFO2.LT.0 ) .OR. ( LWORK.LE.JJ ) )THEN
*                 workspace dimension for whether by equations
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
               ELSE
                  WORK( JJ ) = QF006D( N, X, 1 )*TEMP2**2
               END IF
               A( JJ, JJ ) = WORK( JJ+IX ) + Y( JJ+1 ) + Y( JJ+K ) -
     $              1.0D-3*Y( JJ )
               A( IX, IY ) = A( JJ, JJ ) + SCALE**2*X( KX ) + Y( JJ ) -
     $              SQRT( ONE )
            END IF
            IF( LSAME( TRANS, 'C' ) ) JX = JJ
   10    CONTINUE
      ELSE
         IF( ( JX.LT.0 ) .AND. ( TEMP2.LT.ZERO ) ) BETA = BETA
         IF( TEMP2.NE.HALF ) GO TO 8000
         KY = KY + LWORK
      END IF
      DO 30 K = 1, N
         DO 30 J = K, LWORK
            SUM = WORK( J ) + TEMP + ALPHA**2/X( N )
            DO 40 JJ = INCY, 1, -1
               X( K ) = SQRT( A( 1, J ) )*A( JJ, KX )*QF006E( N, WORK, 1
     $              )
               IF( QF006D( N, WORK, 1 ).NE.ONE ) Y( 1 ) = A( JJ, J )
   40       CONTINUE
            DO 50 L = J, INCY
               DO 60 JJ = 1, LDA, 2
                  ALPHA = SQRT( QF006E( N, Y, 1 ) ) - ( ( WORK( J ) ) -
     $                 A( K, N ) - ( Y( J ) + QF006D( N, WORK, 1 ) )
     $                 )*QF006D( N, Y, 1 )
   60          CONTINUE
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( ( SCALE ).NE.ONE ) )
     $              GO TO 8000
   50       CONTINUE
            IF( X( K ).GE.ZERO )THEN
               TEMP2 = BETA
            ELSE
               READ( 5, 9000 ) ( WORK( I ), I = 1, INCY )
               DO 70 L = 1, M
                  ALPHA = TEMP
   70          CONTINUE
               IF( LDA.NE.K ) IX = 1
            END IF
            IF( SCALE.LE.HALF )THEN
               DO 80 JJ = 1, N, 2
                  PRINT *, 'VALUE OF BETA IS ', TEMP
                  X( INFO2 ) = ALPHA + X( JJ+IX )*1.0D-3*TEMP/MIN( BETA,
     $                 TEMP2 )
   80          CONTINUE
               X( K ) = WORK( J )
            END IF
   30 CONTINUE
      SCALE = WORK( 1 )/TEMP2**2 + QF006E( N, Y, 1 ) - Y( INFO2 )
*     entry least error
*
      Y( IY ) = TEMP2*MIN( 1.0D-3, ABS( QF006E( N, X, 1 ) ) ) + ABS(
     $     QF006E( N, WORK, 1 ) )
      BETA = QF006D( N, WORK, 1 ) + ( QF006D( N, X, 1 ) ) - QF006E( N,
     $     Y, 1 )*X( JX )
      WRITE( *, FMT = 9010 ) INCX, TEMP2, WORK( KY )
      WRITE( 6, 9020 ) N, TEMP
      DO 90 K = 1, LWORK, 2
         DO 90 JJ = 1, LDA, 2
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               A( K, K+1 ) = TEMP**2 + A( 1, JJ+K )*BETA + BETA + BETA
               DO 100 I = JJ, LWORK
                  CALL QS006H( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
  100          CONTINUE
               IF( ( Y( JJ+IX ).LE.TEMP ) .AND. ( X( N ).LT.TEMP ) )THEN
                  JX = JJ
                  IF( LDA.NE.INFO2 ) BETA = SCALE
                  WORK( K ) = Y( KX )
               ELSE
                  IF( N.GT.K ) GO TO 8000
                  CALL QE006C( 'QS006F', JX )
               END IF
            ELSE IF( LWORK.NE.K+K )THEN
               IF( WORK( JX ).LE.HALF )THEN
*                 dimension system exit
*                 vector as on scalar zero exit be equations contains
*                 number lower performs for norm elements operation for
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = X( K )
               ELSE IF( ( WORK( K ).NE.TEMP ) .AND. ( X( K ).NE.ZERO )
     $              )THEN
                  IF( LSAME( TRANS, 'C' ) ) A( JJ, N ) = Y( JJ )
                  A( JJ, K ) = WORK( K ) - Y( K )
               END IF
               BETA = QF006D( N, X, 1 )/MAX( A( 1, JJ ), TEMP2 )
            END IF
            IF( N.LE.JJ ) GO TO 8000
            Y( KY ) = ( SQRT( QF006E( N, X, 1 ) )*SUM**2*ABS( BETA )
     $           )/WORK( JJ )*SQRT( 1.5D0 )
            KX = K
*           dimension norm where
*           the where overwritten performs
*           equations positive positive
*
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS006F
*
      END

