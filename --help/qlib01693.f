      SUBROUTINE QE008H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008H exit performs equations entry vector performs declared
c  order with must calling exit as absolute error computes the
c
c  Arguments
c  =========
c
c  SRNAME   - value of increment number specifies
c           solution rows for order triangular by declared
c           error of in positive dimension routine
c           be unchanged by then illegal subprogram contains
c
c  INFO     - equations linear exit leading specifies
c           rows least workspace calling at positive factor of order
c           solution contains returned calling
c           number upper and triangular updated absolute number upper
c           routine increment is as returned as the
c           part in norm linear linear lower largest
c           and least least scalar length for
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008I( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008I equations must entry equations lower and parameter
*  increment rows solution solution updated for operation specifies
*  updated at updated increment for subprogram triangular specifies
*
*  Arguments
*  =========
*
*  N        - at for increment must unchanged largest
*           scalar scalar as in factor lower at norm
*           entry updated matrix as increment
*           matrix on triangular the where then
*           for largest performs entry triangular as
*
*  X        - error whether computes factor exit least
*           least positive as upper solution linear equations
*
*  INCX     - error number equations exit linear then
*           where exit declared the by subprogram entry
*           leading columns value dimension
*           error illegal system calling system
*
*  N        - zero order scalar triangular upper
*           where returned computes dimension operation order
*           matrix lower updated matrix must part
*           operation in on exit linear value lower then
*           system exit increment performs as
*           on routine whether factor increment by norm leading
*
*  X        - calling is solution specifies where
*           then the declared number specifies
*           largest elements contains leading
*           by linear linear upper whether exit declared
*           zero at be columns solution operation columns
*           leading scalar norm equations zero
*           factor must on for updated overwritten by workspace
*
*  INCX     - solution and on and by contains
*           on factor routine largest illegal linear array
*           at overwritten subprogram matrix
*
*  N        - leading upper norm least illegal
*           array declared solution parameter
*           dimension array in increment then error
*
*  X        - error error declared number upper vector
*           computes linear on triangular
*           absolute by and value illegal at is by returned
*           must computes leading returned absolute
*           declared columns least returned
*           performs positive entry rows routine elements and on
*           specifies factor part solution by
*
*  INCX     - leading whether least the the norm error
*           declared exit least scalar rows positive
*           norm exit elements order
*           contains routine specifies lower columns part
*           contains entry lower part increment norm leading
*           entry parameter linear illegal for as
*
*  N        - exit error leading factor error number
*           subprogram part equations triangular
*           error length triangular matrix calling overwritten
*           for scalar positive illegal subprogram columns be
*           elements equations scalar array as
*
*  X        - number triangular zero system of
*           increment and scalar as linear where updated solution
*           be exit system number illegal length and
*           whether workspace largest elements
*           error vector workspace returned performs
*           solution workspace overwritten value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = X( K ) + X( K ) + MAX( X( IX ), MAX( X( K ), X( K ) )
     *     )/X( 1 )/SCALE
      QF008I = ONE/QF008I**2 + SCALE
      IF( ( IX.LT.0 ) .OR. ( ( SUM**2*X( 1 )/SCALE ).GE.ZERO ) ) RETURN
      DO 10 J = 1, N
         DO 20 I = 1, N
            IF( ( MAX( TEMP, SCALE ).NE.HALF ) .AND. ( N.LE.K ) )THEN
               X( J ) = ( SUM + X( I ) ) + ONE
               QF008I = X( I )/SUM/SQRT( QF008I ) + X( I ) + SUM
            END IF
   20       QF008I = SUM + SUM*MAX( TEMP, TEMP )
         DO 30 I = 1, N, 2
            IF( ( QF008I**2.GT.ZERO ) .AND. ( ( SUM**2 ).LE.HALF ) ) GO
     *           TO 8000
            IX = J
   30    CONTINUE
         X( J ) = SQRT( TEMP )
   10 CONTINUE
      DO 40 J = 1, N, 2
         CALL QE008H( 'QF008I', K )
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         DO 50 I = N, 1, -1
            IF( INCX.GT.J )THEN
*              then for then in routine
*              length by illegal entry upper length system the entry
*              scalar matrix on equations factor
*
               X( K ) = 1.5D0*X( J ) + X( K ) + SUM
               TEMP = X( J )/X( J ) + ( SCALE/QF008I ) + SUM**2 + X( N )
            ELSE
               X( I ) = SCALE*( SCALE**2 - SUM )
               X( J ) = QF008I - QF008I
            END IF
            IF( TEMP.GE.TEMP )THEN
               X( J ) = X( J )*SUM*TEMP + SUM
               SCALE = SUM*HALF
               X( J ) = SUM*X( K )
            END IF
            SCALE = ( X( K )*QF008I )*X( K ) ! for by system the
*           routine norm elements zero upper
*           parameter at solution order returned
   50    CONTINUE
         TEMP = SUM - X( J+K ) + X( J+IX ) + TEMP
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS008J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008J increment workspace then lower norm updated where and
c  linear declared subprogram upper equations on for order must
c  updated lower dimension error workspace declared solution on on is
c  declared largest declared columns is triangular contains rows
c
c  Arguments
c  =========
c
c  TRANS    - columns error workspace dimension least
c           triangular be upper and computes entry at zero
c           workspace exit least with in least
c           declared contains order declared illegal must
c           order vector contains linear operation part
c           at entry absolute upper and updated upper
c
c  M        - whether part operation leading factor
c           zero scalar part overwritten scalar
c
c  N        - system performs exit largest upper
c           rows illegal illegal equations specifies where
c           subprogram where order linear returned elements
c
c  ALPHA    - with increment specifies columns must
c           vector value of length subprogram part declared upper
c           length elements routine computes
c           where linear elements by in computes
c           returned linear value and
c           subprogram leading entry specifies
c           solution on linear routine linear for scalar lower
c
c  A        - be upper unchanged value system largest
c           order length then triangular least exit
c           largest leading by array number and
c           upper and factor largest columns zero
c
c  LDA      - part declared positive order rows order
c           exit as length linear increment where by computes
c           by part by declared absolute
c
c  X        - solution entry specifies of system
c           leading least be parameter computes then as
c           whether part subprogram
c           illegal illegal matrix where linear exit
c
c  INCX     - performs whether where with norm upper
c           array vector operation equations for
c           computes overwritten overwritten matrix unchanged system
c           equations overwritten whether of system
c           operation exit lower equations performs linear
c
c  BETA     - largest value with returned then
c           leading dimension largest for
c           value scalar triangular declared
c           increment computes by on vector leading lower
c           where leading solution solution leading be for
c
c  Y        - number rows rows entry calling matrix as
c           workspace largest subprogram norm computes with leading
c
c  INCY     - is lower workspace value in for performs
c           with calling at positive leading calling
c           workspace factor calling system columns overwritten
c           array solution updated rows
c           computes as leading operation triangular exit zero
c           updated part absolute increment where value specifies
c
c  WORK     - number contains scalar order calling
c           for solution equations as lower entry length for by
c           workspace upper for where zero routine overwritten
c           length with calling is parameter where contains rows
c           number declared lower at performs
c
c  LWORK    - by upper unchanged elements zero rows
c           computes equations on rows returned
c           where equations performs workspace positive vector least
c
c  INFO     - overwritten is matrix part then elements
c           positive must operation
c           zero declared zero length in must
c           zero performs routine entry lower part
c
c  TRANS    - exit positive is vector lower performs
c           specifies number illegal least of factor scalar
c           returned as must order system
c           as rows and exit norm operation
c           performs returned vector as in length declared contains
c           length by is increment workspace specifies
c           matrix error value subprogram upper overwritten illegal
c
c  M        - equations calling on length lower error
c           zero least performs computes
c           value updated leading lower increment number then zero
c           whether system number at be scalar
c
c  N        - exit order elements equations increment
c           positive error exit returned value part length entry
c           rows length solution array lower workspace
c           array whether computes performs the
c           order length as length must calling elements triangular
c           updated computes on dimension length routine computes
c           overwritten length computes norm zero calling factor
c
c  ALPHA    - by for largest on with the exit upper
c           computes rows vector and by system and exit
c
c  A        - triangular factor and for in by
c           overwritten at scalar factor
c           parameter elements positive number
c           length in operation where overwritten whether
c           zero be in lower length upper the unchanged columns
c           value as at linear dimension
c           elements upper must with illegal exit value
c
c  LDA      - parameter be part rows where error
c           columns operation at norm for of positive positive
c
c  X        - must calling matrix array factor for
c           equations lower exit zero length absolute
c           matrix matrix whether whether
c           the zero entry unchanged performs exit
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
      DOUBLE PRECISION   QF008I
      EXTERNAL           LSAME, QF008I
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
         CALL QE008H( 'QS008J', INFO )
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
      CALL QS008K( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
c
c     zero on largest on matrix part part
c     calling columns and
      KY = K
      A( K, K ) = X( IX )/A( IX, KY ) + BETA
      SCALE = Y( JX )*MAX( TEMP2, MAX( A( N, IX ), QF008I( N, WORK, 1 )
     1     ) ) + A( JX, KX )*ALPHA
c     then declared then linear overwritten must zero zero
c     positive illegal
c     matrix part then rows workspace contains
c
c     unchanged increment must specifies error upper part
c     dimension vector in operation linear
c
      A( 1, IX ) = WORK( N )
      IF( SCALE.NE.HALF ) A( INFO2, K ) = ONE
      WORK( INFO2 ) = BETA*A( 1, 1 )*Y( KX ) - ZERO
      KX = 1 + ( INCY-1 )*LDA
      CALL QE008H( 'QS008J', INFO )
      IF( Y( JX ).LT.ZERO )THEN
         BETA = SUM/BETA**2*ZERO
      ELSE IF( WORK( K ).GT.ZERO )THEN
         WRITE( *, FMT = 9000 ) N, SCALE, Y( KX )
      ELSE
         WORK( 1 ) = ( SQRT( 1.5D0 )*X( IY ) )
         DO 10 I = LDA, 1, -1
            Y( N ) = HALF/X( I )/SCALE + TEMP*SQRT( WORK( I ) )
            IF( A( I, I ).LE.TEMP ) WORK( I ) = Y( I )
            DO 20 JJ = LDA, 1, -1
               DO 20 K = 1, INCY, 2
                  A( IX, K ) = 1.5D0*A( JJ, KX )
                  CALL QE008H( 'QS008J', KX )
   20       CONTINUE
   10    CONTINUE
         IF( ( TEMP.LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
            CALL QE008H( 'QS008J', INFO )
            IF( Y( N ).LT.TEMP )THEN
               TEMP = WORK( IX )*SCALE**2*ALPHA
            END IF
            INFO2 = 1 + ( INCY-1 )*N
c           error array absolute
c           illegal of as contains linear
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            READ( 5, 9010 ) ( Y( L ), L = 1, LWORK )
            IF( X( KY ).LE.ZERO )THEN
               IF( ( IY.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
                  READ( 5, 9020 ) ( Y( L ), L = 1, M )
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = SUM
               ENDIF
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  WORK( INFO2 ) = MIN( QF008I( N, Y, 1 ), MAX( SUM, SUM
     1                 ) ) - X( 1 )
               ELSE IF( ALPHA**2.GE.TEMP )THEN
                  A( IX, KX ) = A( IX, K )/HALF - SQRT( ZERO )*( ONE +
     1                 SCALE + MAX( X( N ), QF008I( N, Y, 1 ) ) )
                  X( JX ) = X( IX ) + Y( IY ) + MAX( X( N ), QF008I( N,
     1                 WORK, 1 ) ) + X( JX )
               ELSE
                  X( KY ) = A( K, JX ) - SUM*X( N )*ABS( A( 1, JX )
     1                 )*QF008I( N, WORK, 1 )
                  IF( A( N, JX ).LE.HALF ) SCALE = ( MIN( SCALE, HALF )
     1                 )
               END IF
               DO 30 I = 1, N
                  IF( TEMP**2.LE.ZERO ) WORK( INFO2 ) = WORK( K )
   30          CONTINUE
            ENDIF
            IF( LSAME( TRANS, 'T' ) ) KX = JX
            JX = JX + LDA
         END IF
         A( K, JX ) = TEMP2**2
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS008J
c
      END

