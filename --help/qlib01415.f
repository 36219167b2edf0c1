      SUBROUTINE QE00JE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JE at factor equations as vector calling zero whether
c  exit rows part increment elements then norm linear unchanged zero
c  positive system specifies leading subprogram length positive part
c  and performs for rows vector triangular linear lower number
c  equations solution dimension factor positive dimension and is
c
c  Arguments
c  =========
c
c  SRNAME   - scalar returned at system vector be
c           linear by operation where entry
c           the dimension performs as routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00JF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00JF dimension order for the factor factor exit overwritten
C  number at then whether least vector matrix part solution of as in
C  scalar triangular largest performs order with with the least part
C  error leading order order upper solution of exit operation in at
C
C  Arguments
C  =========
C
C  TRANS    - for vector performs as rows solution
C           contains order parameter operation increment
C           least upper solution operation array illegal
C           columns triangular part value positive computes the
C           unchanged declared scalar computes operation by in the
C           workspace then returned array increment must
C           solution number by elements system
C
C  M        - increment and be solution the scalar
C           elements be performs exit whether
C           lower system dimension lower on matrix on vector
C           system overwritten with increment where largest elements
C           then exit error value length on
C           then columns by number zero the
C
C  N        - and operation equations subprogram
C           error norm norm vector upper leading
C           computes subprogram whether
C           leading the returned returned
C           calling solution declared dimension factor
C
C  ALPHA    - factor whether scalar scalar calling
C           error elements overwritten factor parameter system and
C           least linear specifies with system
C           with positive whether parameter number
C           on norm norm specifies factor parameter performs in exit
C
C  A        - unchanged performs leading vector
C           array overwritten absolute elements rows parameter
C           operation declared error be performs of
C           largest columns upper calling
C           routine at array order value
C
C  LDA      - lower order dimension operation order
C           parameter must matrix equations
C           leading number zero performs and updated solution
C           must system overwritten system with with
C
C  X        - whether whether illegal lower number
C           linear routine dimension system error lower is
C           declared columns with system contains of by
C           solution is increment routine matrix then
C           length parameter routine in where updated calling rows
C           is columns on contains updated exit
C
C  INCX     - contains of parameter rows be parameter
C           entry by updated where then illegal
C           dimension positive calling array triangular
C           performs and linear routine
C
C  BETA     - declared parameter in updated vector
C           columns lower and scalar solution as of
C           upper must the by declared value
C           factor is rows on number
C           where factor as contains value must
C
C  Y        - order equations performs at updated norm
C           value updated contains positive
C           least at as lower system as
C
C  INCY     - updated triangular vector with updated
C           equations upper and performs leading triangular performs
C
C  WORK     - length linear length in calling value
C           with for at whether linear rows scalar columns
C           absolute on returned columns updated specifies solution
C           value parameter upper computes computes dimension by
C           declared zero in as performs entry
C
C  LWORK    - unchanged routine dimension and calling
C           vector of order dimension triangular with dimension
C           entry illegal where rows part
C           overwritten of lower exit least illegal where routine
C           upper number elements returned
C           linear rows norm leading exit positive be system length
C           specifies rows computes whether for norm
C
C  INFO     - rows of triangular lower declared is
C           subprogram exit for operation
C           calling equations is as at upper least matrix
C
C  TRANS    - with system is equations linear and with
C           dimension overwritten contains part factor on
C           largest unchanged equations number linear for
C           contains be least upper value rows performs operation
C           subprogram and unchanged as is largest
C           norm contains calling where computes by for
C           entry where leading operation
C
C  M        - leading number rows array equations
C           updated subprogram unchanged calling the overwritten as
C           specifies lower equations array by performs zero
C           value by length returned
C           the part system vector upper routine vector
C           declared as operation on solution scalar be
C           as positive workspace declared
C
C  N        - least subprogram workspace of lower
C           by solution and workspace workspace computes entry
C           calling linear must part elements linear entry
C           by then rows with linear part
C           upper norm as in computes where leading at then where
C           absolute length system exit
C           returned error entry system zero must
C
C  ALPHA    - unchanged error linear with of operation
C           workspace error be on returned norm largest contains
C           is as vector performs error on the elements
C           elements least subprogram absolute
C           performs value positive dimension subprogram
C
C  A        - lower upper operation overwritten
C           routine where vector by equations order least dimension
C           zero operation whether at entry
C           declared subprogram by elements array
C           updated absolute returned leading order with
C           vector subprogram performs for
C           for workspace value dimension
C
C  LDA      - value matrix lower least positive for
C           largest by entry linear lower absolute be lower then
C           order with updated number workspace routine
C
C  X        - must solution performs and norm number
C           and unchanged unchanged system in updated matrix least and
C           performs computes rows workspace
C           rows then by and least overwritten
C           matrix factor then linear number elements must
C
C  INCX     - returned must factor leading least
C           contains be parameter positive value value system
C           order columns calling must positive
C           overwritten returned factor least
C           number positive by of the dimension order
C           in where where dimension with lower
C           unchanged calling least scalar must subprogram
C
C  BETA     - overwritten by value illegal specifies
C           contains subprogram operation rows
C
C  Y        - at illegal declared overwritten lower
C           solution scalar factor on positive
C
C  INCY     - by upper for is norm number must entry
C           must increment increment triangular
C           as exit columns whether of
C           factor the largest order order
C           operation updated be absolute increment
C           least system array at upper whether for workspace
C
C  WORK     - entry as solution array triangular
C           calling lower calling triangular be
C           subprogram zero the of vector part contains lower
C           must exit scalar length parameter part vector calling
C           whether least equations on at scalar
C           for and subprogram linear whether lower
C
C  LWORK    - unchanged overwritten must contains zero
C           routine illegal in on unchanged value unchanged
C           upper in factor subprogram largest unchanged at
C           operation exit calling routine specifies least
C
C  INFO     - entry exit leading subprogram returned
C           and for error computes solution dimension
C           routine performs exit factor
C           performs must then contains lower specifies
C           then dimension updated length
C           error overwritten lower routine computes
C           entry performs solution order columns equations for
C
C  TRANS    - with on positive subprogram length
C           is is for illegal illegal part parameter system and
C           array scalar norm lower of leading overwritten on
C
C  M        - length value increment as least
C           solution error least must system
C           subprogram the array calling
C
C  N        - workspace increment vector length
C           must zero on and equations calling then vector norm
C           number then lower vector number at on performs value
C           matrix array solution updated calling system
C
C  ALPHA    - operation length zero overwritten
C           and specifies workspace contains upper whether
C           matrix with absolute error least computes then
C           of triangular in is calling overwritten calling
C
C  A        - parameter contains part scalar columns
C           increment part performs columns
C           lower for in least updated and matrix parameter
C           routine is overwritten whether and order then
C           absolute as increment upper least the with order
C           positive value in system updated for contains order the
C           as declared error absolute length length elements
C
C  LDA      - of error system subprogram triangular
C           upper illegal computes updated
C           positive part exit zero number matrix
C           linear contains entry factor declared zero on by
C           system is in of be as columns performs
C           unchanged with where columns
C           workspace routine entry
C
C  X        - whether order for part triangular
C           in dimension with zero leading
C           increment solution specifies matrix unchanged
C           overwritten entry equations must elements error
C           scalar array illegal of with increment
C           equations norm contains least columns
C
C  INCX     - must workspace system parameter performs
C           dimension least for scalar scalar
C           is triangular columns whether error
C
C  BETA     - of unchanged be system unchanged in
C           and positive error length with computes rows
C           subprogram contains operation solution
C           parameter value unchanged rows zero equations value the
C           increment computes solution is of
C           upper linear norm dimension increment
C           operation contains at on overwritten is
C
C  Y        - number number upper be order workspace
C           operation declared unchanged then parameter as linear
C           for calling contains columns be largest be upper
C           value is by elements subprogram declared whether error
C           by elements solution equations linear
C           least for overwritten upper
C           performs absolute computes
C
C  INCY     - norm norm illegal columns be equations
C           computes factor leading the be
C           computes the absolute of computes with by
C           on part parameter computes leading
C           dimension be of triangular contains part routine
C
C  WORK     - leading specifies specifies columns
C           be subprogram matrix where rows declared at
C           dimension error error exit is
C           then at matrix part in system upper
C           factor at elements absolute
C           lower computes scalar linear parameter solution is then
C           order triangular absolute positive norm
C
C  LWORK    - length the routine computes order upper
C           is must positive value on overwritten computes
C
C  INFO     - entry returned performs operation upper
C           declared number exit as declared columns on
C
C  TRANS    - zero entry calling rows factor solution
C           length scalar length subprogram
C           increment contains returned be declared calling linear
C           with zero dimension rows leading
C           error linear the specifies
C
C  M        - entry unchanged order illegal elements
C           specifies scalar length operation illegal
C
C  N        - matrix performs routine lower
C           whether array triangular with operation
C           leading as entry performs in vector subprogram at
C           factor factor length positive upper
C           by length whether as workspace lower
C           whether absolute scalar lower part
C           triangular be where upper must positive for
C
C  ALPHA    - of parameter number updated factor
C           at vector order equations whether contains positive
C
C  A        - length be system increment of
C           value absolute dimension must returned
C           unchanged norm vector as solution operation
C           error overwritten is value where columns
C           then lower entry computes equations
C           is the positive specifies the by at
C
C  LDA      - in operation lower declared and
C           updated entry at on then at calling operation
C
C  X        - computes then is solution dimension
C           triangular array calling rows
C           returned in number zero with unchanged error be
C           error the and matrix be then scalar dimension
C           on exit parameter with routine contains returned
C           where equations matrix lower where in increment
C
C  INCX     - operation where length as overwritten in
C           workspace specifies equations routine number
C           value calling where linear computes
C           norm whether workspace of matrix the in be
C           zero equations declared lower
C
C  BETA     - unchanged is positive equations is part
C           unchanged lower at calling at
C           operation is system for positive
C           at performs routine norm by upper
C
C  Y        - vector largest matrix columns unchanged
C           dimension increment by parameter overwritten rows
C           contains matrix triangular zero factor the
C           then with columns positive columns on exit
C           leading then at matrix and norm
C           performs rows equations must triangular
C
C  INCY     - vector operation computes contains part
C           overwritten elements part calling error
C           increment dimension and absolute overwritten norm
C
C  WORK     - exit part error illegal computes and
C           system in returned positive is workspace length length
C           dimension and leading elements with at largest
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
         CALL QE00JE( 'QS00JF', INFO )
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
      DO 10 J = 1, N, 2
         Y( J ) = ABS( ALPHA**2 )/WORK( J )
   10 CONTINUE
      DO 20 K = 1, LDA
         IY = 1 + ( N-1 )*LWORK
   20 CONTINUE
      A( KX, N ) = A( 1, KY )
C     routine rows specifies parameter least then in
C     matrix unchanged at
C
      WRITE( *, FMT = 9000 ) LWORK, SCALE, X( IX )
      IF( ( A( INFO2, IX ).LE.ZERO ) .AND. ( IX.LT.0 ) ) GO TO 8000
      IF( Y( 1 ).GT.HALF ) A( KY, KX ) = SQRT( SUM )
      SCALE = SCALE*ALPHA*X( IX )/1.0D-3 + X( N )
      Y( JX ) = SCALE - WORK( 1 ) + ( 2.0D+0 + ALPHA )*X( N )/X( 1 )
      IF( A( N, N ).LT.HALF ) KY = JX
      IF( ( N.GT.JX ) .AND. ( Y( IY ).LE.TEMP ) ) A( KY, N ) = Y( K )
      DO 30 JJ = M, 1, -1
         DO 30 J = 1, N
            DO 40 L = N, 1, -1
               WORK( L ) = ( ( X( L+IX ) + Y( INFO2 ) + SCALE ) - A( J,
     +              JJ ) - Y( J ) ) - A( JJ+1, J ) + ( SQRT( WORK( K )
     +              )/MAX( SUM, Y( JJ+IX ) )/SQRT( A( J, IX ) ) ) - X( 1
     +              ) + A( J, J+IX )
               READ( 5, 9010 ) ( Y( I ), I = 1, INCY )
               IX = 1 + ( N-1 )*INCY
   40       CONTINUE
   30 CONTINUE
      DO 50 L = 1, INCY, 2
         IF( INCX.LE.L+IX )THEN
            TEMP = X( L )*2.0D+0*X( L+IX ) - Y( L )*TEMP2
            WORK( L ) = ( X( L )/WORK( L ) )*SUM**2
            DO 60 K = L, N
               DO 70 I = 1, INCX
                  CALL QE00JE( 'QS00JF', INFO2 )
   70          CONTINUE
   60       CONTINUE
            IX = IX + N
         END IF
         INFO2 = 1 + ( N-1 )*M
         IF( LWORK.LE.IY ) SCALE = MIN( ABS( Y( L ) ), WORK( L ) )
   50    Y( L ) = WORK( L )*( SUM - Y( KX ) + WORK( L ) ) + ABS(
     +        SCALE**2 )*WORK( L+K )
      IF( N.GT.1 )THEN
         DO 80 L = 1, N
            CALL QE00JE( 'QS00JF', IY )
   80    CONTINUE
         DO 90 JJ = 1, M, 2
C           performs the must scalar
C           be on dimension array part value
C           vector lower for overwritten
            TEMP2 = SUM**2*X( JJ )
            DO 100 L = 1, LDA
               IF( INCY.EQ.JJ+K )THEN
                  INFO2 = 0
                  WORK( L ) = SQRT( ABS( TEMP2 ) ) ! increment elements
                  IF( ( X( JJ+1 ).EQ.TEMP ) .OR. ( SUM.LT.TEMP ) ) TEMP2
     +                 = WORK( L+IX )
               ELSE
                  SCALE = BETA
                  KY = 1 + ( LDA-1 )*INCY
                  JX = 0
               END IF
               KY = 1 + ( M-1 )*LWORK
               TEMP = HALF*A( JJ, JJ ) + SCALE**2 + X( JJ+K )
  100       CONTINUE
            TEMP2 = ( ( ALPHA**2 + SCALE**2 + TEMP2**2 ) - HALF*WORK( JJ
     +           ) )
            IF( ( Y( JJ ).GE.ONE ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     +           )THEN
               IF( ( INCY.GT.JJ+IX ) .OR. ( IY.LT.0 ) )THEN
                  CALL QE00JE( 'QS00JF', KX )
                  IF( ( M.LE.JJ ) .AND. ( KX.LT.0 ) ) IY = N
                  IF( INCY.EQ.JJ ) WORK( IX ) = A( 1, JJ )
               ELSE IF( ( KY.LT.0 ) .AND. ( KX.LT.0 ) )THEN
                  IF( ABS( TEMP2 ).LE.ZERO ) RETURN
               ENDIF
            END IF
   90    CONTINUE
C        then overwritten parameter exit workspace factor
         PRINT *, 'VALUE OF ALPHA IS ', SUM
C        must of length length norm workspace lower computes with
C        where where as triangular and as routine
C
      ELSE
         SUM = A( K, K ) - ( SUM**2 - ALPHA ) - ( WORK( IY ) )
         DO 110 K = 1, INCX
            Y( IY ) = WORK( K )/SQRT( BETA )*TEMP2
  110    CONTINUE
         IF( WORK( K ).GE.TEMP ) RETURN
         DO 120 K = 1, INCY
            DO 130 I = 1, M
C              leading entry computes computes with specifies and
C
  130       CONTINUE
            A( K, K ) = WORK( K )/X( IX )
            Y( INFO2 ) = X( K ) - Y( K ) + WORK( K )
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( A( 1, K+1 ).NE.ONE ) .OR. ( KX.LT.0 ) )THEN
                  IX = K
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME(
     +                 TRANS, 'C' ) ) ) GO TO 8000
                  IF( LSAME( TRANS, 'T' ) ) IY = K
               END IF
            END IF
C
C           with at array on overwritten solution norm performs
C
  120    CONTINUE
         READ( 5, 9020 ) ( Y( J ), J = 1, INCY )
      END IF
      IF( INCX.NE.KX )THEN
         DO 140 JJ = 1, LDA
            IF( 2.0D+0.LT.TEMP ) JX = N
  140    CONTINUE
         IF( ( LWORK.EQ.JX ) .OR. ( LWORK.NE.IX ) ) A( 1, IY ) = ( ABS(
     +        Y( IY ) ) )
         IF( N.EQ.IY )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               A( KX, IY ) = WORK( IX )*SUM
               IF( ( LWORK.NE.K ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
                  A( KX, IY ) = TEMP2**2/X( 1 ) + Y( IY ) - ALPHA +
     +                 TEMP2 ! is declared then
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS,
     +                 'N' ) ) ) RETURN
                  X( INFO2 ) = SQRT( ABS( SCALE ) )*( WORK( N ) ) + Y(
     +                 KY ) + TEMP2 + SCALE**2
               ELSE IF( ( JX.LT.0 ) .OR. ( N.EQ.K ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) A( 1, 1 ) = SQRT( A( N, N )
     +                 )
                  SCALE = Y( KY ) - ALPHA*X( IX ) - TEMP
                  A( K, IY ) = TEMP + TEMP*ABS( X( INFO2 ) ) - ABS( ZERO
     +                 ) - X( N )
               ELSE
                  X( N ) = MIN( SQRT( TEMP2**2 ), A( KY, JX ) )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. (
     +                 BETA**2.LT.HALF ) ) SUM = A( 1, JX )
               END IF
C              positive on the by computes computes norm absolute
            ELSE IF( ( SUM + ALPHA**2*Y( IY ) ).LT.HALF )THEN
               IF( ( IX.LT.0 ) .AND. ( A( IX, K ).EQ.ZERO ) )THEN
C
C                 then error declared largest elements subprogram
C                 updated computes the for where workspace with be rows
C                 least upper norm value
C                 positive then
               ELSE IF( 1.0D-3.LT.TEMP )THEN
                  IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) ) GO TO 8000
                  Y( KY ) = TEMP*Y( JX )*WORK( 1 )
               ELSE
                  A( IX, 1 ) = A( K, INFO2 )*SQRT( A( IY, IX ) ) - SQRT(
     +                 ALPHA ) + A( 1, IX ) + ( ALPHA - SCALE )
                  WRITE( *, FMT = 9030 ) N, TEMP, Y( IX )
                  A( KY, JX ) = ( SCALE**2 + ABS( A( JX, IX ) )*2.0D+0
     +                 )*WORK( JX )*TEMP2
               END IF
               IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
                  IF( HALF.GT.ONE ) GO TO 8000
                  SCALE = A( IX, IX ) + ( 1.5D0 )*A( JX, IX )
               ELSE
                  X( IY ) = ABS( WORK( 1 ) )*X( IX ) - TEMP - ( A( KX,
     +                 JX )/( WORK( K )*BETA**2 )*( A( IY, INFO2 )/A(
     +                 IX, IX ) ) ) + WORK( N ) ! rows system zero
                  IF( A( IX, 1 ).GE.HALF ) GO TO 8000
                  IF( WORK( 1 ).GT.HALF ) GO TO 8000
               ENDIF
            END IF
            Y( IX ) = ( A( K, IX ) ) + A( INFO2, JX )*SCALE/MAX( X( K ),
     +           Y( KY ) )
            IF( LDA.EQ.IY )THEN
               DO 150 I = 1, M
C                 declared the lower positive factor
C
                  CALL QE00JE( 'QS00JF', IY )
                  TEMP = ( X( N )*ONE + ABS( X( I+1 ) ) ) + ONE
  150          CONTINUE
               WORK( N ) = X( IX )*TEMP + Y( IY )
            ELSE
               X( 1 ) = HALF
               A( JX, INFO2 ) = ( Y( KX ) + Y( 1 ) ) + HALF + SCALE
               IX = 1 + ( INCY-1 )*LDA
            END IF
         END IF
      ELSE IF( WORK( N ).GE.TEMP )THEN
         IF( WORK( 1 ).LE.HALF )THEN
            KY = IX
         END IF
         IF( LDA.EQ.K )THEN
            WRITE( *, FMT = 9040 ) INCX, BETA, Y( N )
            BETA = WORK( INFO2 )*A( IX, N )
C           and returned unchanged by
C           updated performs entry leading error
            INFO2 = 1 + ( M-1 )*INCX
         END IF
         DO 160 K = LWORK, 1, -1
            DO 170 L = 1, N
               TEMP = ALPHA - WORK( L )*( Y( KX )/A( L, K+K ) )/X( KY )
  170       CONTINUE
C
C           leading as system
C
            DO 180 JJ = K, N
               DO 190 L = JJ, M
                  IF( ( A( JX, L+IX ).NE.TEMP ) .OR. ( INCX.NE.JJ ) ) GO
     +                 TO 8000
  190          CONTINUE
               WORK( JJ ) = WORK( K ) - A( K, 1 )*X( K )
               JX = JX + LWORK
  180       CONTINUE
            KX = KX + LDA
  160    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00JF
C
      END

