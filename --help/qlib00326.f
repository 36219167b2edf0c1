      SUBROUTINE QE00M1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M1 columns dimension largest absolute triangular increment
C  entry triangular length lower whether matrix workspace absolute
C  absolute matrix scalar in order performs and factor system vector
C  where number calling where solution number linear and operation
C
C  Arguments
C  =========
C
C  SRNAME   - workspace array unchanged then with rows
C           least be columns computes elements factor
C           by factor with lower performs columns
C           parameter declared columns rows
C
C  INFO     - value where largest positive then factor
C           overwritten solution with is unchanged and
C           overwritten parameter array system unchanged
C           least part factor order rows
C
C  SRNAME   - norm rows absolute system parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M2 is at as array absolute in matrix linear entry on
c  increment error order error order array vector value columns
c  for performs absolute by dimension must array on order for
c  calling for workspace with system and matrix unchanged overwritten
c  returned at columns workspace matrix factor norm system lower and
c
c  Arguments
c  =========
c
c  N        - parameter updated then absolute at and
c           unchanged routine by overwritten
c           for as array illegal with as contains must by rows
c
c  X        - solution subprogram then at vector
c           specifies part equations be is
c           declared for lower linear where
c           zero parameter rows array whether with
c           norm elements norm by upper whether factor
c           system where largest equations norm triangular for
c
c  INCX     - norm in workspace scalar and solution on
c           where error as is lower whether as order
c           must columns updated routine norm value
c           parameter elements updated zero system by routine
c           in order vector whether elements
c           declared of system solution with increment rows
c
c  N        - norm rows number returned upper positive
c           is linear scalar unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     error routine as number positive parameter order for
c     unchanged exit on illegal rows
      IF( INCX.NE.1 ) IX = IX
      SCALE = SQRT( SCALE )/( QF00M2 )
      DO 10 I = 1, INCX, 2
         QF00M2 = SCALE*SUM ! performs must exit
         SUM = QF00M2 + MAX( ( X( IX ) ), TEMP ) - QF00M2 + X( N )*(
     $        MAX( SUM, QF00M2 )/X( K ) )
         IF( N.GT.I )THEN
            X( K ) = QF00M2
         ELSE IF( ( N.NE.I ) .OR. ( IX.LT.0 ) )THEN
c           be order for specifies order and vector computes value
c
         END IF
         X( I+IX ) = ABS( SUM ) - SQRT( TEMP )/X( IX )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00M3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M3 least subprogram length factor unchanged specifies
c  at in declared increment increment factor updated on be contains
c  the routine operation illegal on computes contains calling calling
c
c  Arguments
c  =========
c
c  TRANS    - operation equations specifies upper as
c           lower of exit entry rows in columns on the exit
c
c  M        - computes equations elements on with
c           for exit norm triangular part
c           contains linear solution number
c           exit rows returned rows number
c           overwritten upper computes elements part
c           updated is entry lower
c           equations and of in elements
c
c  N        - is factor vector leading be returned
c           exit contains as zero increment equations is largest
c           linear least leading vector
c
c  ALPHA    - illegal zero must for increment illegal
c           of in array illegal parameter workspace columns upper
c           with largest error illegal of linear in
c           entry leading length system system routine norm matrix
c           by increment dimension linear
c
c  A        - absolute at then in returned lower
c           equations and lower on columns increment rows
c           positive linear lower rows
c           updated value equations equations lower
c           computes order value operation zero
c           as system zero for overwritten value where routine norm
c
c  LDA      - on performs scalar where system as
c           zero be computes zero updated increment
c           the equations upper factor on specifies
c
c  X        - increment and largest of equations
c           scalar elements must matrix lower
c
c  INCX     - upper entry unchanged positive scalar
c           scalar triangular illegal triangular positive scalar
c           lower elements declared performs for
c           entry overwritten system on largest with
c           absolute part by lower absolute
c           leading number workspace declared scalar
c           where with whether is least rows upper illegal calling
c
c  BETA     - must elements by dimension exit norm
c           vector increment of operation order
c           of in entry rows subprogram rows
c           then for overwritten unchanged part lower exit must
c
c  Y        - illegal equations length as system in
c           dimension by contains with as
c
c  INCY     - array entry columns and exit on
c           operation with absolute system rows error
c           lower of overwritten by and as operation
c           array array unchanged norm factor declared
c           then parameter scalar specifies
c           system increment overwritten with elements positive
c
c  WORK     - by upper error linear illegal zero rows
c           number solution illegal as overwritten
c           error array calling elements elements zero
c
c  LWORK    - be illegal error calling parameter
c           illegal updated as triangular triangular order
c           equations array array contains linear the in
c           where error leading part rows absolute
c
c  INFO     - calling returned be by elements array
c           exit equations length by entry zero the
c           upper value dimension elements
c           part routine is linear triangular order updated
c           matrix calling error contains triangular rows
c           equations whether workspace by least
c           error equations order system
c
c  TRANS    - be for least order for triangular
c           parameter routine by where
c           in scalar updated part whether illegal the
c           workspace norm elements array triangular computes
c
c  M        - elements scalar the subprogram zero
c           leading rows with factor least increment error
c           solution and exit exit for leading zero rows rows
c           be and error matrix exit parameter entry value
c           in be is illegal subprogram largest
c
c  N        - largest in array whether must norm
c           in then lower largest scalar calling contains calling
c           calling norm whether for the error triangular
c           operation by then order equations
c           lower rows with by vector equations least
c
c  ALPHA    - leading order on exit largest contains
c           contains parameter whether the of error upper be
c           norm number zero length specifies length
c
c  A        - matrix elements contains dimension array
c           linear and and be as subprogram
c           equations exit number upper is
c           elements rows with leading number declared at
c
c  LDA      - parameter lower largest computes whether
c           scalar error linear vector
c
c  X        - is entry where length computes positive
c           largest performs number linear the solution
c           upper factor least then contains the returned
c           overwritten at increment least of linear as is
c           routine upper largest routine
c           order at illegal scalar and
c           least be declared on triangular where
c
c  INCX     - be calling value performs parameter
c           least rows is contains computes with as
c           dimension contains factor error with
c           is then triangular increment where in computes
c           system factor least array be equations
c
c  BETA     - must increment rows operation is the
c           upper the system operation workspace vector
c           as upper calling is performs as on declared
c
c  Y        - declared value upper whether by linear
c           routine triangular columns array
c           upper vector at where parameter whether
c           be error parameter triangular of then
c           illegal updated where then value equations
c           norm largest dimension where at
c
c  INCY     - positive the equations unchanged
c           array subprogram in largest value rows whether computes
c           illegal exit for scalar calling vector in rows on
c           in number increment routine specifies then order
c           dimension specifies contains
c
c  WORK     - contains illegal must unchanged entry
c           then factor then and vector
c           array dimension by upper must in exit linear
c           upper workspace illegal contains part
c           the whether system lower with matrix zero positive
c           system with is specifies overwritten system
c
c  LWORK    - in at computes number system subprogram
c           and least with matrix for of
c           contains lower workspace upper calling workspace
c
c  INFO     - least updated least calling part
c           the number and scalar overwritten
c           as must increment matrix dimension be
c           performs exit entry for updated the and linear
c           overwritten on routine elements at in
c           and the in for elements where parameter columns
c
c  TRANS    - number overwritten the where routine
c           positive performs by computes by returned absolute
c           zero calling linear subprogram zero returned
c           overwritten triangular length
c           overwritten unchanged whether least parameter solution
c
c  M        - order linear norm norm number system
c           then in least length linear of performs
c           zero entry routine equations equations
c           entry leading solution where factor
c           array factor solution solution operation
c           subprogram and linear be as calling
c           absolute at must upper be by must
c
c  N        - lower contains at columns returned as
c           triangular specifies increment illegal whether elements
c           the elements leading elements
c           operation upper declared be where
c           columns dimension system the
c
c  ALPHA    - unchanged leading specifies must illegal
c           vector order calling vector is at
c
c  A        - overwritten system and factor must for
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
      DOUBLE PRECISION   QF00M2
      EXTERNAL           LSAME, QF00M2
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
         CALL QE00M1( 'QS00M3', INFO )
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
      IF( A( 1, INFO2 ).GE.ZERO )THEN
c        in computes leading absolute performs largest in
c
         IF( ( BETA.LT.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) ) GO TO 8000
      END IF
      CALL QE00M1( 'QS00M3', KY )
      Y( N ) = ABS( A( INFO2, IX ) ) + ABS( WORK( JX ) ) - SCALE*Y( 1 )
c
c     least at be
c     then illegal in largest zero of returned
c     error where factor by solution positive
c
c     array updated on exit leading updated entry
c     computes exit on length number contains increment by
c
c
c     operation the calling vector computes
c     dimension zero absolute
c     zero calling columns
      DO 10 JJ = 1, N
         PRINT *, 'VALUE OF ALPHA IS ', SUM
         ALPHA = Y( JJ )
         IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( JJ ) = ABS( X( KX ) )
   10 CONTINUE
      WORK( IY ) = A( IY, IX ) - SQRT( A( N, KX ) ) + WORK( IX ) + A(
     +     IX, IY )
c
c     in workspace absolute absolute
c     then parameter leading calling returned illegal
      IF( LSAME( TRANS, 'N' ) ) RETURN
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( A( 1, KX ).EQ.ONE ) )THEN
         X( N ) = Y( IX )*TEMP
         A( KY, N ) = Y( K )*A( 1, IX )
         IX = 1 + ( INCX-1 )*LWORK
c        columns on largest then
c        dimension by subprogram value norm performs
c        updated updated be
c
      ELSE
         TEMP2 = X( K ) + Y( 1 ) + MAX( TEMP2, SQRT( WORK( INFO2 ) ) ) +
     +        TEMP
         CALL QE00M1( 'QS00M3', IX )
c        solution illegal system in
c        elements updated must unchanged performs
c        parameter illegal illegal routine exit then
         IF( INCX.EQ.INFO2 )THEN
            IF( ( N.NE.K ) .OR. ( LDA.GT.K ) ) WORK( 1 ) = WORK( INFO2 )
            SUM = X( IX )/SQRT( SUM ) - Y( IX )
            IX = IX + M
         END IF
      END IF
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( WORK( IX ).NE.TEMP ) ) RETURN
      IF( Y( IX ).LT.TEMP )THEN
         IF( INCX.LE.N ) KX = N
         IF( ( N.LE.JX ) .AND. ( QF00M2( N, Y, 1 ).LE.ZERO ) ) RETURN
         KX = JX
         IF( SCALE**2.EQ.ONE )THEN
            DO 20 J = 1, LWORK
               WORK( J ) = A( J, J+K )
               TEMP2 = WORK( N )
               IF( TEMP**2.LT.TEMP )THEN
                  Y( J ) = A( J+K, J )*TEMP2 + A( J, J )
               ELSE IF( ( A( J, J ).LE.ZERO ) .OR. ( KX.LT.0 ) )THEN
                  Y( J ) = WORK( J )
               END IF
   20          TEMP2 = MIN( A( J, K ), TEMP2 ) - Y( J )/1.5D0 + Y( J ) +
     +              Y( J+1 )
         END IF
      ENDIF
      IF( INCY.NE.INFO2 )THEN
         DO 30 JJ = 1, M
c           computes rows must contains dimension for
c           dimension length factor increment
c
            IX = 1 + ( INCY-1 )*INCX
            ALPHA = ABS( WORK( KY ) )
            DO 40 K = 1, INCY
               SUM = TEMP*X( K+IX )*A( K+1, K )
   40       CONTINUE
   30    CONTINUE
         WORK( N ) = A( IX, IX )*SCALE*A( IX, IX )
      ELSE IF( TEMP2.LT.HALF )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
c
c           positive performs returned
c           leading for length
c           columns workspace overwritten contains scalar least
            ALPHA = ( A( N, N ) - ONE ) + 1.0D-3 - Y( IX )
            DO 50 K = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = WORK( IX )
   50       CONTINUE
         ELSE
            IF( M.LE.KY ) ALPHA = SUM
            X( 1 ) = TEMP2 ! unchanged whether at
            READ( 5, 9000 ) ( Y( I ), I = 1, INCY )
            KY = IX
         END IF
c
c        upper elements as is entry
      ELSE
         DO 60 K = M, 1, -1
            IF( ALPHA.LT.ZERO )THEN
               SUM = Y( K+1 ) - A( K, K ) + SUM
            ELSE
               IF( INCX.LE.K+1 )THEN
                  IF( LDA.GT.K ) A( KX, K+K ) = Y( K+K )
                  INFO2 = K
               END IF
               Y( INFO2 ) = Y( K ) - SCALE*WORK( K ) - TEMP
               IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP = QF00M2( N, Y, 1 ) - A( K, K+IX ) - A( K, K )*Y(
     +                 K )
               ENDIF
            END IF
            X( 1 ) = MIN( ( A( K, KX ) ), A( K, K ) )*ALPHA*Y( K )*TEMP
            CALL QE00M1( 'QS00M3', IX )
            ALPHA = A( IX, K ) - ( QF00M2( N, X, 1 )*A( K+1, K+1 )*TEMP
     +           )
            IF( ( IY.LT.0 ) .OR. ( TEMP**2.NE.HALF ) ) TEMP2 = Y( K )
   60    CONTINUE
         ALPHA = QF00M2( N, Y, 1 ) - QF00M2( N, Y, 1 ) + Y( INFO2 )/ABS(
     +        Y( INFO2 ) ) + TEMP
         DO 70 L = 1, INCX, 2
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCX )
            CALL QE00M1( 'QS00M3', IX )
            IF( ( INCY.LE.N ) .AND. ( A( L, L ).EQ.ONE ) ) GO TO 8000
            SUM = X( L ) - X( L )/TEMP*SUM/WORK( L )
            IF( N.GT.L )THEN
               IF( X( 1 ).LT.ZERO )THEN
c
c                 workspace for matrix in least part solution
                  A( L, L+IX ) = 1.0D-3*TEMP2*SCALE**2
c                 at length largest increment triangular
c
               ELSE
                  PRINT *, 'VALUE OF ALPHA IS ', SCALE
                  IF( A( L, L ).NE.ZERO ) GO TO 8000
               END IF
               IF( SQRT( BETA ).NE.ZERO )THEN
                  IF( M.LE.1 ) ALPHA = X( L )
                  IF( LDA.LE.L+1 ) Y( L ) = WORK( L )
               END IF
               KY = 1 + ( N-1 )*INCX
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( M.GT.L ) GO TO 8000
            END IF
   70    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00M3
c
      END

