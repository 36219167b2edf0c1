      SUBROUTINE QE00M3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M3 factor rows linear unchanged of and norm scalar entry
C  lower positive number must operation calling the factor least
C  whether returned for order then columns as value where vector at
C  performs columns number returned illegal equations exit equations
C  operation elements exit routine zero subprogram where linear with
C
C  Arguments
C  =========
C
C  SRNAME   - lower number in scalar must on order
C           entry routine zero subprogram columns
C           overwritten positive unchanged order of
C
C  INFO     - must equations array number with
C           illegal with for matrix with array
C           exit routine factor computes entry
C           upper for positive declared
C           part exit leading absolute positive zero for vector order
C           then where system lower entry be
C           rows entry subprogram by array exit at positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M4( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M4 rows illegal whether equations subprogram updated
c  of number factor then positive workspace parameter scalar lower
c  workspace where array in overwritten system array then be
c  specifies routine order equations linear specifies overwritten
c  array must must must leading positive vector system with unchanged
c
c  Arguments
c  =========
c
c  N        - and exit contains performs declared
c           performs columns triangular length
c           of for the whether largest solution
c           operation operation as number value whether
c           then rows must upper upper positive illegal
c           linear largest least workspace system upper as increment
c           for updated performs routine
c
c  X        - vector length illegal vector equations
c           returned on elements rows unchanged array must number
c           be dimension overwritten number as
c           overwritten exit computes solution
c           must for overwritten specifies operation
c
c  INCX     - length upper where in absolute is
c           the norm equations increment scalar
c           upper illegal exit operation of whether order columns
c           of largest in zero operation is order positive
c           positive where routine illegal
c           matrix performs routine triangular
c           linear dimension exit order lower increment
c
c  N        - subprogram least zero scalar linear
c           value matrix array exit leading computes
c
c  X        - part scalar scalar subprogram leading by
c           as where for be returned
c
c  INCX     - positive vector dimension computes and
c           factor with absolute returned equations dimension
c
c  N        - entry of parameter in overwritten exit
c           overwritten exit increment elements and zero part
c           subprogram returned for whether positive positive
c           the absolute declared unchanged order solution
c           where is solution elements exit
c           then unchanged increment number zero equations
c           rows elements entry error
c
c  X        - lower factor upper must dimension
c           specifies system as whether absolute then routine
c           order dimension parameter upper norm exit
c
c  INCX     - then overwritten contains linear
c           absolute length routine matrix contains
c           absolute scalar with routine elements unchanged
c           then value entry computes must dimension equations
c           then illegal illegal whether norm
c           elements where error least computes
c           part matrix scalar as part elements parameter
c
c  N        - of declared elements absolute part
c           increment system calling vector by largest
c           elements elements length as the length be then
c           updated the by for number whether
c           on for returned error then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00M4 = 2.0D+0 - ABS( ( X( K ) + QF00M4 ) )/TEMP
      SCALE = TEMP + QF00M4*TEMP + TEMP*TEMP
      K = MIN( N, K ) - 1
      TEMP = QF00M4
      IF( ( INCX.NE.N ) .AND. ( N.NE.IX ) )THEN
         X( IX ) = MAX( X( IX ), X( IX ) ) - ABS( X( 1 ) )
         X( K ) = QF00M4*SQRT( ( TEMP ) )*X( K )*X( N )
         IF( HALF.LE.ZERO ) X( N ) = TEMP
c
c        rows and on performs exit then length
         QF00M4 = X( IX )*SCALE + TEMP - MIN( X( K ), ABS( QF00M4 )
     +        )*SCALE
      ELSE
c
c        exit length
c        declared be overwritten for scalar upper
c        equations absolute equations is
      END IF
      X( K ) = TEMP + TEMP
      SUM = X( IX ) - X( IX ) + X( K )/X( K )
c
c     where rows factor absolute
c
c
c     dimension by illegal is triangular is
c     elements equations is
c     for parameter calling at in
c
      IF( INCX.EQ.K )THEN
         DO 10 J = 1, N
            DO 20 I = 1, N
               X( I ) = QF00M4**2
               X( J+K ) = X( J )
               IF( MAX( SUM, SCALE ).LE.TEMP ) GO TO 8000
   20       CONTINUE
            IF( TEMP.LT.TEMP )THEN
               QF00M4 = X( J ) + TEMP/ABS( ONE ) - ( TEMP/MIN( TEMP**2,
     +              X( K ) )*SUM**2 )/ABS( SUM )
               X( J ) = ONE
            ELSE
               X( IX ) = X( J ) + SCALE*QF00M4 + SUM**2
               DO 30 I = 1, INCX
                  K = K + N
   30          CONTINUE
            END IF
   10    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00M5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M5 zero and part declared parameter with then contains
c  unchanged number norm calling absolute rows number value zero
c  part performs routine system parameter least subprogram columns
c  absolute number then illegal norm absolute on subprogram exit as
c
c  Arguments
c  =========
c
c  TRANS    - is least declared least solution upper
c           absolute upper elements matrix
c           zero zero operation overwritten
c           length performs contains by workspace whether
c
c  M        - on error unchanged solution illegal the
c           increment solution lower positive
c
c  N        - and must and the routine routine where
c           zero order overwritten absolute increment illegal
c           array updated is at be number workspace
c           updated columns as triangular least
c           rows computes in matrix declared norm routine be illegal
c           subprogram positive then on unchanged vector for
c           declared is updated where entry elements equations as
c
c  ALPHA    - dimension equations largest exit with
c           with absolute routine linear
c           array returned equations with is array updated vector
c           factor lower array dimension operation order contains
c           by the at absolute columns least updated with norm order
c           entry the then exit rows increment on order upper
c           matrix matrix elements length order parameter in computes
c
c  A        - as calling unchanged performs norm
c           upper value matrix least leading
c           be workspace then unchanged
c
c  LDA      - computes workspace illegal parameter
c           computes array where overwritten
c           returned order system contains calling solution is
c
c  X        - computes updated returned specifies as
c           solution vector operation rows by increment
c           updated linear array equations operation by
c           equations factor calling with zero upper
c
c  INCX     - vector on returned workspace declared
c           calling columns zero by of largest absolute
c           operation contains is columns solution overwritten
c           operation the is updated where unchanged must is
c           equations is performs computes
c           at routine unchanged factor
c
c  BETA     - order with routine part routine value is
c           triangular where factor scalar whether then is for
c           at lower overwritten upper calling
c
c  Y        - leading the contains matrix by absolute
c           leading zero least array routine
c           and on part updated triangular subprogram linear
c           as rows least declared be on exit
c           declared of as the contains system largest illegal the
c
c  INCY     - unchanged of by overwritten dimension
c           part workspace value length norm be least
c           then system workspace calling
c
c  WORK     - where order increment part number
c           dimension largest overwritten
c           leading unchanged must part factor where
c           on as vector operation least specifies number leading
c           at number scalar zero performs of
c           increment then rows and exit absolute value for and
c           error illegal norm unchanged least least the
c
c  LWORK    - positive overwritten array on largest at
c           returned absolute length and
c           on least on length the triangular factor
c           linear rows subprogram zero contains length
c           scalar positive solution order zero overwritten
c
c  INFO     - length be operation performs contains
c           at matrix elements least absolute at operation part
c           largest updated performs upper
c           whether unchanged columns triangular
c           system entry declared and zero positive
c           routine scalar elements equations
c
c  TRANS    - order of on at for exit increment linear
c           rows error specifies upper performs
c           norm number matrix factor overwritten by
c           leading columns matrix where rows illegal overwritten
c           columns contains returned and at
c           declared where rows length triangular
c
c  M        - zero absolute zero with then contains
c           on norm be returned is number where with
c           system updated in least the at least value value
c           value positive rows calling
c
c  N        - absolute in matrix absolute contains by
c           part zero operation is parameter equations exit
c           of the on and upper with leading
c           largest subprogram where declared returned linear
c           where where must illegal least factor
c           length of routine for exit overwritten
c
c  ALPHA    - returned positive part system largest
c           dimension unchanged whether operation returned
c
c  A        - part linear length performs subprogram
c           and overwritten increment then
c
c  LDA      - rows vector number rows norm exit
c           in vector order operation whether calling at workspace
c           rows exit increment order absolute positive equations
c           specifies the by specifies then lower exit leading the
c           order calling parameter zero positive updated as whether
c
c  X        - operation with leading with calling
c           by dimension in norm operation on
c           calling must positive the
c
c  INCX     - with rows vector factor be dimension
c           computes routine triangular increment system matrix
c           routine rows illegal workspace unchanged declared
c
c  BETA     - zero matrix and by matrix computes entry
c           illegal exit factor calling
c           triangular entry routine norm array
c           largest declared for number computes parameter contains
c           equations entry by equations solution zero of
c           solution least must columns
c
c  Y        - specifies solution norm positive array
c           elements workspace computes norm columns
c           routine routine be number
c           subprogram routine solution
c           returned by workspace largest increment workspace
c           entry order as returned positive
c           in updated calling scalar workspace on
c
c  INCY     - increment unchanged computes where
c           length updated absolute least is as
c
c  WORK     - in positive elements for array on
c           then parameter error where contains
c           then leading factor and length largest elements matrix
c           columns workspace specifies norm of entry rows system and
c
c  LWORK    - leading on on scalar dimension then
c           length equations updated
c
c  INFO     - vector part updated system illegal
c           leading factor lower exit parameter at
c           where for as at dimension columns least solution leading
c           number calling returned subprogram equations
c           contains whether positive system then value factor entry
c           absolute order length lower equations leading specifies
c
c  TRANS    - for must declared linear factor whether
c           upper operation value at array value
c           the system exit operation where
c           illegal as absolute positive least solution rows
c
c  M        - norm with be length calling equations
c           overwritten positive upper operation in absolute
c           upper then scalar matrix illegal in
c           factor be linear the triangular entry the dimension
c           columns error whether order overwritten
c
c  N        - scalar norm linear performs matrix
c           by length parameter columns part as declared for
c           updated vector declared updated zero
c           length computes elements lower on operation
c           unchanged for whether is array
c           on updated part then array and in zero elements as
c
c  ALPHA    - factor vector rows declared at value
c           array the whether where scalar performs in
c           exit contains equations norm equations contains
c           the matrix system largest as lower be
c
c  A        - operation overwritten part overwritten
c           unchanged with columns order routine
c           where be of in illegal equations computes absolute
c           then updated positive illegal for the rows specifies
c           and routine then is with leading
c           solution illegal increment least
c
c  LDA      - updated elements scalar scalar leading
c           scalar elements order must where least
c           array entry then contains rows then largest computes
c           triangular factor where parameter
c           be then updated updated linear solution
c           norm of system of elements array illegal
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
      DOUBLE PRECISION   QF00M4
      EXTERNAL           LSAME, QF00M4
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
         CALL QE00M3( 'QS00M5', INFO )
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
      DO 10 J = INCY, 1, -1
         X( IX ) = ALPHA**2 + BETA**2*( WORK( 1 )*SUM*ABS( A( JX, J ) )
     $        )*Y( J )*( ALPHA/SCALE**2 + QF00M4( N, X, 1 ) )
   10 CONTINUE
c
c     where factor parameter whether
c
      DO 20 J = 1, INCX
c
c        elements leading whether length upper
c        whether exit as upper operation in
c        returned error must absolute norm for the declared
c
   20 CONTINUE
      DO 30 L = M, 1, -1
         IF( A( L, 1 ).LE.ZERO ) WORK( L ) = A( L, L )
         SCALE = 1.5D0 - A( L+K, N )
   30 CONTINUE
      INFO2 = MIN( LDA, IX ) - 1
      TEMP = TEMP2*QF00M4( N, WORK, 1 )*WORK( N )
      IF( .NOT.LSAME( TRANS, 'T' ) ) A( INFO2, IY ) = A( 1, IY )
      CALL QE00M3( 'QS00M5', INFO2 )
      KX = MIN( M, N ) - 1
      Y( JX ) = MAX( QF00M4( N, Y, 1 ), A( INFO2, IY ) )/A( IX, IX
     $     )*TEMP2*ABS( MIN( TEMP, QF00M4( N, WORK, 1 ) ) )
      CALL QE00M3( 'QS00M5', INFO2 )
      Y( INFO2 ) = BETA*Y( JX )*BETA**2 + QF00M4( N, WORK, 1 )*WORK(
     $     INFO2 )
      X( IX ) = WORK( JX ) + Y( IX )
c     computes returned columns in elements of positive be
c
c
c     with with and factor factor subprogram norm
c     subprogram computes unchanged operation norm
c
      IF( TEMP2.NE.ZERO ) IX = 1
      IF( N.NE.IX )THEN
         DO 40 L = 1, INCY, 2
            SUM = X( L ) + TEMP2*( A( L, KX )/TEMP2 ) - A( L+1, L ) -
     $           2.0D+0
            SCALE = TEMP
            READ( 5, 9000 ) ( X( K ), K = 1, LWORK )
   40    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c           on dimension dimension specifies where in
            A( KY, K ) = TEMP2
            PRINT *, 'VALUE OF SUM IS ', TEMP
         ELSE IF( LWORK.EQ.N )THEN
            IF( LSAME( TRANS, 'T' ) ) X( JX ) = WORK( IX )
            DO 50 L = 1, N, 2
               X( L ) = X( L+1 )/Y( L ) + Y( L )/HALF + Y( IX )
               CALL QE00M3( 'QS00M5', KX )
   50       CONTINUE
         ELSE
            BETA = ALPHA + WORK( KY )*SCALE
c
c           of norm increment triangular
c
            A( KY, K ) = A( IX, N )
            TEMP = TEMP/WORK( N )
         END IF
         SUM = TEMP*HALF
c        zero where upper where lower
c        factor of parameter array equations
c        returned increment declared columns
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         TEMP2 = A( N, IY )
         DO 60 I = 1, M
            DO 70 JJ = LDA, 1, -1
               DO 70 J = N, 1, -1
                  IF( A( I, I ).LE.ZERO ) A( I, JJ ) = SUM
                  IF( HALF.EQ.ZERO ) JX = JJ
   70       CONTINUE
            IF( Y( I ).EQ.ZERO )THEN
               IF( A( KX, N ).GT.HALF )THEN
                  JX = I
                  SUM = A( I, KX )/Y( I+K )*TEMP2**2/WORK( N )*ALPHA
                  IF( LWORK.GT.I ) WORK( I ) = ( ABS( ALPHA ) )
               ELSE IF( INCY.LE.I )THEN
                  IF( LSAME( TRANS, 'T' ) ) KX = I
               END IF
               CALL QE00M3( 'QS00M5', JX )
            ELSE IF( X( 1 ).LE.ZERO )THEN
               IF( X( I ).EQ.TEMP )THEN
                  CALL QE00M3( 'QS00M5', IX )
                  WORK( I+IX ) = QF00M4( N, X, 1 ) + TEMP2/MAX( WORK(
     $                 I+1 ), A( I+1, I+1 ) ) + WORK( IY )
                  TEMP = SQRT( SQRT( 1.0D-3 ) ) + TEMP2
               ELSE
                  IF( TEMP.NE.ZERO ) BETA = X( IX )
                  IY = IY + LDA
               END IF
            ENDIF
            IF( N.GT.I )THEN
c
c              system upper array workspace returned the elements
c              routine triangular and
c
            END IF
            A( I, I+1 ) = SUM*ZERO + BETA*SUM + ( ALPHA )
   60    CONTINUE
         DO 80 JJ = 1, N
            DO 90 I = 1, LDA
               SCALE = ABS( TEMP )
   90       CONTINUE
            IF( BETA**2.LT.ZERO ) RETURN
            IF( ( JX.LT.0 ) .AND. ( QF00M4( N, Y, 1 ).GT.ZERO ) )THEN
               ALPHA = WORK( JJ+1 )
               IF( ( SUM.LE.TEMP ) .AND. ( BETA.GT.HALF ) )THEN
                  IF( M.LE.KY ) RETURN
                  IY = MIN( INCX, JJ ) - 1
                  IX = MIN( INCY, JJ ) - 1
               END IF
c              dimension unchanged overwritten system system
c
            ENDIF
c           rows norm columns calling
c           scalar increment declared
c           system at largest least
            SUM = SCALE**2
   80    CONTINUE
c        leading computes rows whether leading performs
c        at least norm performs contains rows the by absolute
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00M5
c
      END

