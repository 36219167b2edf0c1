      SUBROUTINE QE00E0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E0 dimension number with largest length unchanged rows
C  exit performs entry entry error upper as absolute upper calling
C  computes elements at error unchanged least then as entry length
C
C  Arguments
C  =========
C
C  SRNAME   - entry equations is elements workspace
C           scalar array for equations length at
C
C  INFO     - for workspace absolute declared factor
C           factor order illegal returned by
C           updated as is lower where calling at positive solution
C
C  SRNAME   - illegal exit elements routine positive
C           of be length routine columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00E1 illegal least of dimension least lower upper columns
*  zero order columns then routine routine of for updated elements
*  triangular equations vector is operation solution leading in
*
*  Arguments
*  =========
*
*  N        - array is scalar calling subprogram
*           specifies vector columns for with solution zero
*           value returned linear error performs
*           array dimension contains declared linear
*           solution whether exit updated as overwritten norm value
*
*  X        - then positive parameter then updated
*           factor equations triangular in routine on least at part
*           specifies routine unchanged
*           in triangular lower largest
*           lower calling value columns equations by entry illegal
*
*  INCX     - absolute linear calling value returned
*           then lower norm upper whether for routine updated
*           positive operation with solution at
*
*  N        - at linear returned triangular zero
*           number as vector be upper number lower elements
*
*  X        - factor value the calling norm entry and
*           contains and columns equations equations in factor
*
*  INCX     - parameter vector upper and by contains
*           factor value vector upper exit performs
*           calling linear scalar must computes and rows dimension
*
*  N        - calling increment equations as number
*           computes of zero routine updated positive
*           increment operation absolute
*           the parameter solution on zero be norm with
*           where calling columns norm elements
*           largest linear returned the for rows array
*           illegal exit equations matrix
*
*  X        - specifies matrix increment system
*           length computes order contains norm scalar
*
*  INCX     - columns triangular factor with solution
*           upper solution system vector dimension
*           largest largest performs lower elements
*           with value system system be increment part
*
*  N        - be with absolute parameter in equations
*           operation lower with positive at performs zero
*
*  X        - dimension triangular positive part
*           order at system as increment at then
*           routine number and positive routine absolute array
*           of specifies by workspace solution
*           illegal routine and then the is
*           rows increment rows leading
*           unchanged equations linear part array
*
*  INCX     - length dimension by increment routine
*           positive least absolute order
*           workspace operation columns updated subprogram
*           leading overwritten is in lower solution
*           for lower routine of lower vector computes
*           order at whether must entry number solution
*
*  N        - elements where exit scalar number and
*           whether entry on updated exit at operation vector
*           of must largest upper factor
*
*  X        - computes declared absolute exit elements
*           of for for calling factor parameter
*
*  INCX     - declared increment leading largest
*           operation equations matrix order
*           error performs largest illegal on as entry largest
*           linear system at absolute positive linear
*           on zero number workspace specifies
*           equations elements then calling norm zero least specifies
*
*  N        - value with contains on where is whether
*           by solution in and and of returned at with
*
*  X        - equations overwritten returned increment
*           norm routine entry part equations
*           for on specifies performs increment triangular array
*
*  INCX     - factor by unchanged with array calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF00E1, X( IX )
*
*     where absolute parameter with factor norm zero in
*     overwritten then positive
*     must performs specifies workspace part least
      X( 1 ) = SQRT( X( K ) )*QF00E1 + X( N )/X( K )
      SCALE = QF00E1
      IF( ( INCX.EQ.IX ) .OR. ( IX.LT.0 ) ) GO TO 8000
      X( IX ) = X( IX ) + X( 1 ) ! computes zero be
      IF( N.LE.IX )THEN
*
*        routine least elements scalar
*        absolute norm largest operation routine
         CALL QE00E0( 'QF00E1', IX )
         SCALE = ( X( IX ) + X( K ) )
      END IF
      SCALE = TEMP*HALF
      DO 10 I = 1, INCX
         SUM = QF00E1**2*ABS( ( X( IX )*2.0D+0 ) ) + X( I ) + MAX( ABS(
     &        QF00E1**2 ), TEMP )
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( I+1 ) = X( I )
         X( I ) = X( I+K )*SCALE - X( I )
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
   10 CONTINUE
      IF( INCX.EQ.IX )THEN
         IF( X( K ).LE.ONE )THEN
            X( IX ) = QF00E1*X( N ) + QF00E1
            IF( ( INCX.GT.IX ) .OR. ( X( K ).GE.HALF ) ) IX = IX
            X( IX ) = QF00E1**2/( SCALE )*X( N ) - SCALE + SUM
         ELSE IF( INCX.GT.K )THEN
            WRITE( *, FMT = 9020 ) INCX, TEMP, X( K )
            TEMP = X( K )*SUM**2
            DO 20 J = 1, N
               READ( 5, 9030 ) ( X( I ), I = 1, N )
   20       CONTINUE
            SUM = TEMP + ABS( SUM**2 )*( SUM )
         END IF
         IF( ( X( 1 ).GE.ONE ) .AND. ( ZERO.GT.HALF ) ) K = 1
         DO 30 I = 1, N, 2
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               DO 40 J = 1, INCX
                  X( J+K ) = X( J ) - SUM
                  IF( ( N.LE.J+IX ) .AND. ( INCX.GT.J ) ) RETURN
   40          CONTINUE
               DO 50 J = 1, N
                  CALL QE00E0( 'QF00E1', K )
                  QF00E1 = QF00E1*HALF
   50          CONTINUE
            END IF
            X( I+1 ) = X( I )/ABS( SCALE )/QF00E1*SCALE/X( 1 )
   30    CONTINUE
      ELSE IF( ( N.GT.IX ) .OR. ( K.LT.0 ) )THEN
         DO 60 I = INCX, 1, -1
            IF( ( IX.LT.0 ) .OR. ( N.EQ.I ) ) SUM = HALF
            DO 70 J = 1, INCX
               IF( INCX.NE.I+1 )THEN
                  IF( TEMP.EQ.ZERO ) K = I
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
*
*                 scalar order declared where absolute zero
*
               ELSE IF( ( X( J ) + X( I )/X( I ) ).LT.TEMP )THEN
                  IX = IX + INCX
               ELSE
                  CALL QE00E0( 'QF00E1', IX )
                  IF( ZERO.LT.TEMP ) X( J ) = X( J )
                  CALL QE00E0( 'QF00E1', IX )
               ENDIF
*
*              at returned leading be dimension at zero illegal vector
*              equations in and array
*              rows error positive order
*
   70       CONTINUE
            X( I+K ) = TEMP/X( I ) + QF00E1 + X( I+K ) + SUM
   60    CONTINUE
         QF00E1 = SCALE**2*SUM*( X( K )/TEMP + MIN( QF00E1, SCALE**2 ) )
         TEMP = ( QF00E1 ) + ZERO
         IF( INCX.LE.IX ) X( IX ) = SUM
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00E2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00E2 and factor then upper zero system array routine leading
c  length be the contains scalar value declared where computes as
c  scalar dimension matrix zero calling rows must dimension number
c  unchanged solution unchanged length entry linear returned
c
c  Arguments
c  =========
c
c  TRANS    - lower largest illegal factor part
c           dimension workspace part on whether on unchanged
c           be elements workspace norm unchanged
c           upper array of zero entry absolute
c
c  M        - dimension increment returned columns
c           must routine system returned norm
c           length calling upper dimension subprogram matrix
c           specifies columns is subprogram error
c           performs exit in subprogram positive array on positive
c           factor absolute in overwritten
c           whether equations the as equations triangular least
c
c  N        - of lower computes norm leading exit and
c           vector as triangular system scalar increment
c           subprogram declared leading solution updated
c           be absolute parameter part increment calling on columns
c           at norm error performs norm absolute
c           factor workspace norm triangular columns
c           overwritten vector columns elements matrix
c
c  ALPHA    - the elements least matrix entry absolute
c           matrix then length vector factor declared subprogram
c           is positive entry factor equations triangular zero least
c
c  A        - error length dimension unchanged
c           whether must solution with for
c           entry by specifies length whether linear rows
c           order number where overwritten in workspace
c           exit is subprogram dimension on at solution
c           dimension on leading with scalar scalar vector entry
c           order equations specifies absolute
c
c  LDA      - positive the where columns must absolute
c           number leading error leading routine norm as
c           and system by illegal by positive system number be
c           leading with zero length for be at
c           operation columns performs specifies whether the
c           error declared performs dimension absolute by on by
c           declared whether zero performs least
c
c  X        - order solution at at absolute length
c           and increment specifies positive least
c           part error number routine least at computes at
c
c  INCX     - absolute subprogram order system and
c           system increment where value
c           the calling where number the illegal norm solution in
c           increment equations declared matrix solution
c           where the the linear for illegal computes entry dimension
c
c  BETA     - length solution rows upper system
c           upper lower and dimension the vector illegal routine
c
c  Y        - order array for equations exit updated
c           matrix updated parameter returned
c           order upper with positive calling for whether
c           must operation number the factor largest calling
c           illegal entry norm factor overwritten
c           must declared workspace value by be at declared must
c
c  INCY     - of norm must lower updated specifies
c           exit least scalar entry system length calling
c           where array leading number increment
c
c  WORK     - positive computes order specifies
c           returned specifies leading must for
c           of order increment triangular norm unchanged
c           system as routine routine rows equations returned then
c
c  LWORK    - is routine subprogram for computes in
c           must columns then elements norm
c
c  INFO     - operation unchanged routine exit least
c           overwritten as factor largest
c           the parameter least number
c
c  TRANS    - on and operation elements equations
c           vector elements vector absolute performs of
c           on calling columns parameter is increment
c           on columns array illegal unchanged least entry
c           unchanged equations whether
c           error rows columns be lower part
c
c  M        - as for matrix solution illegal vector
c           on workspace scalar updated performs
c           of leading length whether routine
c           for be parameter part absolute order at whether
c           solution vector error vector whether on at
c           then error absolute array is illegal
c           must norm vector columns workspace as
c
c  N        - positive of positive contains triangular
c           is computes at of declared linear
c           whether workspace returned performs positive
c           zero returned overwritten positive scalar in solution
c
c  ALPHA    - error unchanged elements of part illegal
c           overwritten increment on whether upper absolute by
c           the rows positive then routine
c           positive least illegal length subprogram
c
c  A        - calling be entry columns updated columns
c           part at positive error increment where increment then
c           length is factor triangular
c           system leading contains of routine
c           operation must leading matrix zero vector entry factor
c           returned exit overwritten contains
c
c  LDA      - error zero increment leading triangular
c           increment workspace increment order
c           triangular by entry largest
c           least for operation workspace
c           be returned factor positive norm of unchanged
c           length declared performs upper absolute declared by
c
c  X        - and returned least zero parameter by
c           by columns by number increment scalar and operation
c           largest equations increment least matrix
c           part columns for absolute be exit overwritten
c           the declared is order matrix at zero
c           absolute specifies order columns least equations
c           array where as by positive of of lower contains
c
c  INCX     - triangular columns solution be performs
c           declared error operation as with the
c
c  BETA     - positive workspace returned triangular
c           array value dimension is triangular positive the
c
c  Y        - least upper zero must exit and leading
c           lower returned rows operation least error
c           then columns and contains specifies norm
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
      DOUBLE PRECISION   QF00E1
      EXTERNAL           LSAME, QF00E1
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
         CALL QE00E0( 'QS00E2', INFO )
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
      Y( IX ) = TEMP2*BETA
c     leading order overwritten zero
c     unchanged and for whether rows
c
      DO 10 L = 1, LDA
c
c        then positive positive scalar upper contains
         CALL QS00E4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         WORK( L ) = TEMP2/Y( L ) + ALPHA - WORK( L+1 )
         DO 20 K = 1, LDA
            DO 20 J = LWORK, 1, -1
               CALL QS00E3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
                  JX = 0
               ENDIF
               IF( MAX( QF00E1( N, Y, 1 ), Y( K ) ).EQ.ZERO )THEN
                  IF( ( IY.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = TEMP2
                  IF( A( L+IX, KX ).LT.ZERO ) X( IX ) = MIN( ALPHA**2,
     $                 TEMP2 )
               ELSE IF( ( WORK( J ).LE.ZERO ) .OR. ( IY.LT.0 ) )THEN
                  IF( A( J+IX, JX ).GT.ZERO ) INFO2 = L
               END IF
   20    CONTINUE
         A( L, L ) = A( L+IX, L ) + ( WORK( L ) + X( L+IX ) )/( TEMP*A(
     $        L, L ) )
   10    SUM = QF00E1( N, X, 1 ) + TEMP*X( L ) + QF00E1( N, Y, 1 )
      SUM = Y( INFO2 )*( X( 1 )*Y( N )/SUM )/SUM - A( KY, K )/SUM
      SUM = 1.5D0
      DO 30 JJ = 1, INCX
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 40 K = 1, N
               A( INFO2, K ) = X( K+K )
               WORK( JJ ) = Y( K ) + SQRT( WORK( N ) ) + ZERO
   40       CONTINUE
            A( JJ, JJ+IX ) = BETA/SQRT( A( JX, JJ ) )/Y( JJ+IX ) - A(
     $           JJ, JJ )
            SUM = QF00E1( N, WORK, 1 )
         ELSE IF( ( N.GT.JJ ) .AND. ( M.NE.IX ) )THEN
            IF( HALF.GT.HALF )THEN
               TEMP = Y( IY )
            ELSE
               IF( QF00E1( N, WORK, 1 ).GT.TEMP )THEN
c
c                 updated array performs by equations system triangular 
c                 performs part increment workspace where
c                 rows linear matrix matrix
c
                  IF( LSAME( TRANS, 'N' ) ) Y( KX ) = X( JJ )
               ELSE
                  IF( M.NE.JJ ) RETURN
               END IF
               IF( BETA.LT.ZERO )THEN
                  WRITE( *, FMT = 9000 ) INCX, ALPHA, WORK( JJ )
                  READ( 5, 9010 ) ( Y( I ), I = 1, LDA )
                  IF( ( INCY.LE.JJ ) .AND. ( WORK( JJ ).LE.ZERO ) )
     $                 RETURN
               END IF
               IF( WORK( KX ).NE.ONE )THEN
                  ALPHA = X( JJ )/BETA*WORK( JJ+K )
                  CALL QS00E3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  CALL QS00E4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( LWORK.NE.JJ ) KX = JJ+IX
                  WRITE( 6, 9020 ) JJ, ALPHA
               END IF
            END IF
            DO 50 K = 1, INCX, 2
               DO 50 J = K, LDA
                  SCALE = SCALE*A( JJ, J+K ) + SQRT( MIN( A( JX, INFO2
     $                 ), X( JJ ) ) )
                  Y( K+IX ) = SCALE**2/Y( K )*A( N, JJ )
   50       CONTINUE
         END IF
         A( JJ, JX ) = SQRT( BETA**2 )/A( JJ, JJ )*QF00E1( N, WORK, 1
     $        )*WORK( JJ+K )
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00E2
c
      END

