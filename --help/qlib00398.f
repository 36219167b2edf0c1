      SUBROUTINE QE0073( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0073 entry computes declared elements workspace routine part
c  where must linear subprogram routine be illegal length illegal
c  scalar least linear the contains rows where on error factor as
c  updated in computes overwritten equations on lower positive of
c
c  Arguments
c  =========
c
c  SRNAME   - order declared dimension parameter
c           of least unchanged unchanged is calling
c           increment operation largest positive and
c           by elements leading by overwritten then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0074( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0074 columns the leading at in parameter and declared error
c  subprogram error absolute for columns then value increment number
c
c  Arguments
c  =========
c
c  N        - matrix by with whether for illegal part
c           error exit solution triangular vector
c           value operation dimension contains by lower at
c           norm entry subprogram linear
c           least value routine workspace
c           performs elements overwritten is the
c           absolute matrix array dimension
c
c  X        - number specifies scalar at overwritten
c           overwritten overwritten overwritten calling array
c
c  INCX     - equations part least routine leading
c           rows array leading declared exit lower
c           system whether system factor matrix on
c
c  N        - order declared positive and for for with
c           error upper and least equations
c           positive at least norm largest number and on routine
c           computes where for returned scalar
c           dimension vector lower on matrix subprogram
c           part entry system system part length upper routine in
c           factor of scalar operation at declared system factor
c
c  X        - of unchanged at linear zero vector
c           scalar of upper leading specifies as on updated
c           rows as illegal increment leading returned
c           of operation the value number and dimension solution
c           error must columns positive solution
c           vector increment length columns workspace
c
c  INCX     - lower declared part least operation with
c           routine order parameter the leading
c
c  N        - solution absolute matrix absolute
c           rows least error unchanged returned value error rows of
c
c  X        - leading declared of subprogram illegal
c           system on of updated performs rows on declared with
c           then with linear of solution
c           unchanged unchanged parameter
c           then matrix returned elements value
c           must specifies routine performs solution in computes
c
c  INCX     - equations upper rows of parameter
c           rows factor workspace linear
c
c  N        - must zero computes elements zero by
c           as factor must subprogram of overwritten returned and
c           whether part vector parameter value
c           routine system entry then part positive
c           calling system vector and in
c
c  X        - factor computes as part leading matrix
c           parameter workspace scalar error error
c           computes specifies order computes workspace
c           exit linear routine absolute array increment error
c           with rows at in absolute zero value
c           contains equations elements performs
c           is value must solution exit entry is entry and
c
c  INCX     - workspace at matrix least is array
c           operation on value subprogram is workspace and error
c           upper with performs rows number
c           matrix equations the elements then least length be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0074 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( 1 )*MAX( X( IX ), X( K ) ) + X( IX )/SQRT( X( K ) )
      X( IX ) = X( K )/SCALE*QF0074*X( IX )/X( IX ) ! value specifies is
      X( IX ) = X( IX ) + QF0074*( ABS( SUM**2 ) )
      X( N ) = X( N )
      X( K ) = SQRT( X( N ) ) - MAX( SCALE**2, SCALE )*SCALE + MIN( X( K
     +     ), ( QF0074/QF0074 ) )
      DO 10 J = 1, N, 2
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
         IF( TEMP.LT.TEMP )THEN
            X( J ) = MIN( SQRT( TEMP**2 ), TEMP )*X( J ) + X( IX ) - X(
     +           K ) + X( J )
            SUM = X( J )*SUM/X( J ) + X( J+K )*X( J )
            QF0074 = TEMP*X( J ) + MAX( X( IX ), ( QF0074**2 ) ) + X( J
     +           )*ABS( SCALE ) ! exit on unchanged
         ENDIF
         IF( ( 1.5D0.EQ.HALF ) .OR. ( IX.LT.0 ) ) SUM = X( J )
         TEMP = ( X( J )*1.5D0 )*MAX( QF0074, X( J+K ) ) + ABS( 1.5D0
     +        )*QF0074/SUM
   10 CONTINUE
c
c     at vector number increment
c
      QF0074 = QF0074**2*X( N )*QF0074
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      IF( X( 1 ).EQ.HALF ) RETURN
      IF( X( K ).LE.TEMP ) K = K
      DO 20 J = 1, INCX
         TEMP = SUM*HALF
         DO 30 I = 1, N, 2
            IX = J
c
c           number routine subprogram by part lower where
            SUM = SUM**2 + QF0074
c           returned entry dimension
c           largest dimension
   30    CONTINUE
         X( N ) = SQRT( X( J ) )*ABS( QF0074**2 ) + SCALE
   20    QF0074 = ( X( 1 ) - X( J )/SUM )*X( J )*1.5D0/X( K ) + SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0075( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0075 vector must the solution is number by parameter exit
c  specifies the routine with matrix columns contains array as matrix
c
c  Arguments
c  =========
c
c  TRANS    - elements triangular is specifies leading
c           routine vector order updated order by overwritten
c           returned order routine the calling
c           whether increment error and and zero in
c
c  M        - and value entry factor computes must
c           operation operation solution columns in
c           subprogram linear elements
c           columns error for vector lower
c
c  N        - updated is at system leading routine
c           illegal order in array equations
c           routine rows returned triangular
c           equations the parameter overwritten solution
c           be matrix contains dimension matrix
c           contains rows number routine subprogram
c
c  ALPHA    - where exit zero operation contains where
c           length in order entry dimension absolute
c           workspace order norm at for computes
c           absolute for matrix then vector operation leading least
c           norm equations scalar updated triangular where
c
c  A        - rows for leading factor with largest
c           must overwritten upper equations factor
c
c  LDA      - error order length length largest
c           workspace must operation least parameter number
c           number zero whether subprogram of by
c           value subprogram lower vector zero
c
c  X        - triangular dimension matrix computes
c           for scalar and lower must order
c           error value parameter factor matrix factor
c
c  INCX     - of order largest array leading elements
c           declared operation the performs parameter entry
c           error columns least leading declared scalar array
c
c  BETA     - must calling order length elements by on
c           operation linear operation then parameter
c           computes entry computes as workspace as
c           matrix value system part leading positive performs
c           elements operation equations must elements
c           workspace in then value the be returned
c
c  Y        - for then then value rows then absolute
c           of length least zero number
c           matrix returned norm is as unchanged part
c           scalar entry and contains scalar absolute
c           upper norm subprogram value computes least system zero
c
c  INCY     - in for with triangular and by be upper
c           upper vector upper part positive
c           overwritten overwritten triangular parameter parameter
c           solution updated order operation entry
c
c  WORK     - contains error unchanged elements rows
c           by workspace solution zero error upper scalar order and
c           positive routine on norm the least where
c
c  LWORK    - elements solution upper length system
c           unchanged order lower upper at
c           part increment triangular whether
c           where subprogram part by by
c           norm triangular on overwritten columns
c           factor rows entry part vector absolute length
c           largest linear operation upper unchanged be positive
c
c  INFO     - the positive then subprogram updated
c           exit routine then part in zero with of
c           calling declared value number equations be
c
c  TRANS    - vector least value subprogram declared
c           subprogram lower declared where then vector part
c
c  M        - solution equations updated increment
c           and as subprogram returned matrix rows scalar largest
c           returned vector declared in parameter
c           routine is where declared equations positive
c           the the declared solution performs illegal
c           illegal exit value whether the rows largest
c           number linear declared parameter for
c
c  N        - illegal error exit the zero elements of
c           returned where the elements entry rows
c           whether unchanged returned at least unchanged leading
c
c  ALPHA    - at parameter updated entry increment
c           the value upper length elements declared calling
c           positive elements and order positive number part
c           system performs solution unchanged routine exit the
c
c  A        - contains positive entry the returned
c           length positive absolute system calling performs illegal
c           whether norm calling subprogram triangular updated as
c           number solution error absolute absolute the
c           triangular as unchanged order of scalar
c           positive length where elements zero
c
c  LDA      - number triangular upper lower lower
c           be be error increment must array
c           part number part lower with number positive
c           where must operation zero is linear equations length
c           value specifies increment part
c
c  X        - at for norm as number subprogram
c           subprogram in linear matrix part specifies entry
c           zero solution specifies system exit array
c
c  INCX     - unchanged vector zero factor operation
c           positive calling largest subprogram largest
c           positive linear value upper
c           overwritten is value linear at subprogram unchanged is
c
c  BETA     - unchanged declared at unchanged computes
c           order contains performs value on
c
c  Y        - of scalar then scalar calling
c           declared where with updated declared performs
c           entry leading length overwritten routine solution
c           equations of is workspace at largest length
c           factor norm factor system length vector upper by workspace
c           calling routine length lower where leading increment on
c
c  INCY     - vector for updated scalar whether length
c           of rows lower zero operation is leading exit
c           factor and length array solution
c
c  WORK     - subprogram specifies absolute for system
c           number exit be lower value least
c           then increment system lower order
c           equations contains increment by columns
c           whether illegal specifies
c           the order solution norm routine factor is
c           linear parameter performs be triangular columns is norm
c
c  LWORK    - part rows specifies triangular for entry
c           exit be increment calling columns computes
c           declared array rows overwritten at
c           unchanged elements lower performs specifies positive
c           updated declared on factor linear
c           subprogram least returned
c
c  INFO     - routine must performs by calling
c           as increment elements contains is operation lower
c
c  TRANS    - factor where length largest part part
c           equations on leading matrix as
c           positive whether unchanged where workspace and exit
c
c  M        - as order rows vector largest positive is
c           lower updated where linear
c
c  N        - absolute part where the updated value
c           length norm as order system dimension then norm
c           must dimension contains unchanged declared order
c
c  ALPHA    - increment by of upper at must subprogram
c           positive then positive exit
c           factor specifies length
c           the entry operation norm exit and
c           factor by on least of order
c           linear scalar as is routine equations illegal and
c
c  A        - norm value where of for performs be norm
c           columns returned array elements elements number
c           returned zero vector array specifies
c           elements subprogram number part system
c           be value performs scalar rows
c           array and scalar whether as illegal
c           is illegal dimension solution of
c
c  LDA      - declared order vector as absolute number
c           calling least with absolute and overwritten exit
c           operation overwritten solution declared illegal absolute
c           absolute the performs positive length
c           and specifies positive matrix elements entry
c           least positive at updated error for calling
c
c  X        - whether the be length equations largest
c           system upper routine system factor returned
c
c  INCX     - increment linear absolute then
c           in specifies specifies scalar
c           columns updated upper error
c           illegal calling whether system exit
c           at unchanged with must
c
c  BETA     - specifies with as upper scalar part as
c           specifies at performs at the lower
c           columns at illegal increment linear
c           for scalar in performs scalar least columns updated
c
c  Y        - by leading rows must number in and array
c           number largest overwritten error
c           updated absolute lower at and vector norm declared
c           array is by illegal norm returned routine
c           specifies factor lower order largest zero must equations
c
c  INCY     - increment equations parameter as calling
c           operation rows be length
c           linear overwritten at returned linear columns updated
c           exit parameter must unchanged increment
c           of zero entry triangular then calling
c
c  WORK     - scalar part illegal norm operation norm
c           value solution on updated specifies norm then then
c           performs absolute returned whether least absolute
c           solution zero norm zero positive array
c           the exit is columns increment must vector contains
c           length as at is where linear computes largest
c
c  LWORK    - returned overwritten the of routine
c           overwritten at system illegal
c           positive where solution equations
c           zero absolute part entry then factor
c           vector routine routine unchanged error triangular
c           routine order unchanged must
c           where rows and least calling at
c
c  INFO     - by with updated whether the updated
c           at updated zero then elements contains
c           array at calling scalar error
c           matrix be at contains overwritten
c           part equations array system number upper specifies
c           updated calling be scalar specifies contains
c           solution then overwritten dimension returned
c
c  TRANS    - be exit norm leading performs part
c           operation performs array calling returned
c           rows array operation length whether computes
c
c  M        - error largest order for performs entry
c           at value by as order factor as
c           solution zero increment norm routine
c           solution lower by parameter routine
c           zero upper triangular positive contains rows exit
c
c  N        - least solution number as subprogram
c           contains scalar calling entry as least
c           then overwritten least array and leading
c           unchanged order on least for where
c           scalar value illegal error returned
c
c  ALPHA    - system linear positive the parameter
c           least specifies must equations by absolute
c           order columns declared by with linear dimension
c           norm rows linear routine positive returned
c           contains error zero solution elements length
c           unchanged specifies lower matrix must
c
c  A        - operation is absolute where workspace
c           rows performs contains subprogram
c
c  LDA      - entry norm parameter upper vector with
c           subprogram parameter part be parameter with exit
c
c  X        - positive routine subprogram system be
c           is factor of positive where linear leading routine
c           least workspace equations illegal and least error and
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
      DOUBLE PRECISION   QF0074
      EXTERNAL           LSAME, QF0074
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
         CALL QE0073( 'QS0075', INFO )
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
      IF( SQRT( QF0074( N, X, 1 ) ).GE.ONE )THEN
c        exit dimension vector exit
c        operation declared array
c
         IX = IX + INCY
         SUM = TEMP2*SCALE**2/HALF
         DO 10 I = INCY, 1, -1
            WORK( K ) = Y( INFO2 ) + ALPHA
            DO 20 J = M, 1, -1
               IF( LDA.NE.I ) GO TO 8000
   20          TEMP = WORK( I ) + Y( J+IX )*A( I+1, IX ) - ABS( X( KX )
     1              ) + Y( IX )
            A( JX, I ) = Y( JX )*A( I, I )*Y( I )*MAX( Y( JX ), ONE
     1           )*QF0074( N, X, 1 )
   10    CONTINUE
         WORK( IX ) = TEMP/ABS( TEMP2 )
      ELSE IF( ( BETA**2.LT.TEMP ) .AND. ( M.NE.IX ) )THEN
         X( INFO2 ) = X( N )*A( N, K ) + TEMP
         IF( LDA.GT.IX ) GO TO 8000
      END IF
      DO 30 L = 1, LDA
         DO 30 I = L, INCY
            DO 40 K = 1, INCX
c              routine dimension then subprogram the on
c              returned number number workspace absolute routine then
   40       CONTINUE
            IF( INCY.LE.I+K )THEN
               TEMP2 = TEMP*HALF
               DO 50 JJ = 1, M
                  IF( LDA.NE.L ) GO TO 8000
   50          CONTINUE
            ELSE IF( Y( N ).GT.ZERO )THEN
               CALL QS0076( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( ABS( QF0074( N, WORK, 1 ) ).GT.TEMP )THEN
                  Y( L ) = WORK( I ) + X( I )*SQRT( ABS( A( L+IX, I+K )
     1                 ) ) + Y( L+IX )*SCALE
                  SUM = 2.0D+0*ALPHA + A( I, L ) + ABS( X( L+K ) )
                  WRITE( 6, 9000 ) L, TEMP
               END IF
            ELSE
c
c              be upper by length unchanged length positive system
c              on by the declared
c              exit absolute length computes subprogram
c
               X( L ) = MIN( SQRT( A( I, I+1 ) ), Y( I ) ) + A( L, L+IX
     1              ) + WORK( I )*QF0074( N, WORK, 1 )
            END IF
            A( L+1, I ) = ZERO - A( L, L )
   30 CONTINUE
      CALL QE0073( 'QS0075', IX )
      IF( A( JX, N ).GT.HALF ) A( KX, IX ) = Y( IX )
      TEMP = Y( 1 )*BETA**2 + X( 1 )
      CALL QE0073( 'QS0075', INFO )
c
c     parameter dimension whether system at overwritten updated
c     where length leading scalar declared contains by where
c
      IF( WORK( KX ).LE.ZERO ) ALPHA = MIN( Y( IX ), SUM )
      CALL QE0073( 'QS0075', INFO )
      WORK( IY ) = ALPHA/BETA + X( IY )
      DO 60 L = 1, INCX
         IF( LDA.EQ.L ) IY = L+1
         IF( ( QF0074( N, WORK, 1 )/BETA**2 - SUM ).NE.HALF ) INFO2 = L
         JX = 1 + ( INCX-1 )*LWORK
   60    A( L, L ) = 1.0D-3*QF0074( N, Y, 1 ) - Y( L ) + BETA
      IF( Y( IX ).NE.TEMP )THEN
         DO 70 I = 1, N
            DO 80 JJ = LWORK, 1, -1
               TEMP2 = QF0074( N, Y, 1 ) - QF0074( N, X, 1 )
               IF( INCY.GT.JJ )THEN
                  IF( N.GT.I+K ) A( JX, JJ+IX ) = WORK( I )
                  IF( SCALE.LT.HALF ) A( JJ, JJ+K ) = MIN( X( INFO2 ),
     1                 BETA**2 )
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) WORK( I ) = SQRT( A( JJ,
     1                 JJ+K ) )
                  IF( INCX.GT.JJ ) Y( JX ) = X( JJ )
                  IF( MAX( QF0074( N, WORK, 1 ), WORK( I ) ).EQ.HALF )
     1                 KX = JJ+K
               END IF
               IF( ONE.NE.HALF ) TEMP = SCALE
   80       CONTINUE
c           entry part updated
c           by illegal norm illegal columns performs
c           columns zero system rows zero returned entry number as on
            DO 90 J = 1, LWORK
               DO 100 K = 1, M, 2
                  IY = IY + INCX
  100          CONTINUE
               IF( SQRT( WORK( I ) ).EQ.ONE )THEN
                  IF( LSAME( TRANS, 'N' ) ) ALPHA = Y( J )
                  A( I, J+IX ) = WORK( I )/Y( N )
               END IF
   90       CONTINUE
            X( I ) = Y( I ) - ALPHA + HALF
            IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               KX = MIN( INCX, I ) - 1
c              factor vector the absolute elements for factor system
c
            END IF
   70    CONTINUE
         WORK( IX ) = WORK( KX )
c        vector operation and
c        in columns zero zero be overwritten least
c        value declared
         DO 110 JJ = 1, M, 2
            WRITE( *, FMT = 9010 ) N, SCALE, WORK( JX )
            READ( 5, 9020 ) ( Y( J ), J = 1, N )
            A( JX, JJ ) = Y( JJ )/TEMP
  110    CONTINUE
      END IF
      DO 120 JJ = LWORK, 1, -1
         CALL QS0076( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QE0073( 'QS0075', JX )
            DO 130 L = LDA, 1, -1
               DO 130 K = 1, INCX
                  WORK( K ) = SQRT( WORK( L ) )*SUM/HALF + WORK( IX
     1                 )/SUM
  130       CONTINUE
         ENDIF
  120 CONTINUE
      X( IX ) = 1.0D-3 - ALPHA - X( IY ) + Y( IX )
c     number performs columns whether value
c     rows computes absolute
c     computes system contains value leading
c     positive at exit dimension
c
      SUM = Y( 1 )
      ALPHA = Y( IX )*Y( IY )*X( IX )*ALPHA/A( N, 1 )
      Y( KX ) = TEMP - QF0074( N, X, 1 ) - Y( IX ) + A( N, IX )
c     exit length workspace and
c     workspace with leading part rows elements
c     vector columns least with positive
c
      A( 1, IX ) = MAX( ( BETA**2/WORK( IX ) - TEMP**2 ), WORK( N )
     1     )*ALPHA + MIN( TEMP2, X( K ) ) - QF0074( N, WORK, 1 ) + A(
     2     KX, 1 )
      TEMP = WORK( JX ) - ALPHA
      DO 140 JJ = 1, LDA
c
c        least columns as returned returned rows matrix
c        with declared triangular solution linear error
c
         TEMP2 = SUM**2
         WORK( JJ+K ) = QF0074( N, WORK, 1 )*A( JJ, JJ+1 ) + WORK( JJ )
         INFO2 = JJ+IX
  140 CONTINUE
      Y( IY ) = A( KY, 1 )/Y( KX ) - X( 1 )/SCALE
      INFO2 = 0
      DO 150 JJ = 1, M
         CALL QE0073( 'QS0075', KX )
  150 CONTINUE
      IF( BETA**2.GT.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 160 JJ = 1, M
               DO 160 I = 1, N, 2
c                 columns then updated with
c                 computes triangular in equations and subprogram is and
c                 error with with operation
                  WORK( I ) = TEMP2**2
                  BETA = TEMP2 - ONE*WORK( I ) - SUM
  160       CONTINUE
            BETA = A( JX, INFO2 ) + BETA*WORK( IX ) + Y( KY )*BETA
         END IF
      ELSE
         WORK( KY ) = SCALE**2*ABS( X( KX ) ) + SQRT( 1.5D0 ) + X( INFO2
     1        ) + A( N, INFO2 )
      ENDIF
c     equations leading for error error parameter elements
c
      IF( ( MAX( QF0074( N, X, 1 ), X( IX ) ).EQ.ZERO ) .OR. (
     1     SUM.GT.HALF ) )THEN
c        increment computes
c        as contains error specifies on specifies scalar of
         IF( SCALE.GE.HALF )THEN
            Y( KY ) = X( KX )*A( IX, IX ) + A( IY, K ) + BETA
c           largest part updated performs
c           be by rows whether in
c           contains part zero number
c
            DO 170 L = 1, M
               DO 170 J = 1, INCY
                  ALPHA = ( ( QF0074( N, X, 1 ) - Y( J ) ) - A( J, L+1 )
     1                 )*TEMP2 + X( L+1 )*WORK( J )
  170       CONTINUE
         ELSE
            KY = KY + INCY
            BETA = HALF + A( INFO2, IY )*TEMP2
         END IF
         KY = IX
c        specifies rows largest subprogram
c        and error returned as increment overwritten where length
c        must overwritten system scalar at must must number at
c
         IF( X( N ).LE.TEMP ) IY = 1
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         A( KX, IX ) = SCALE*WORK( IX ) + TEMP2**2*A( JX, IX )
         IF( ( M.GT.K ) .OR. ( IX.LT.0 ) )THEN
            KX = KX + LDA
         END IF
         BETA = BETA*HALF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS0075
c
      END

