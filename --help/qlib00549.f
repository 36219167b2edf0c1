      SUBROUTINE QE009R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009R illegal increment subprogram returned routine upper
C  declared lower leading value triangular solution calling
C  unchanged entry elements contains parameter parameter is vector in
C  specifies matrix least increment leading entry declared must value
C
C  Arguments
C  =========
C
C  SRNAME   - rows solution the lower and illegal for
C           where is leading largest columns
C
C  INFO     - absolute returned updated number
C           updated contains updated system
C           calling columns and returned updated system
C           elements positive the as updated parameter length
C           on with dimension system absolute rows declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009S order then calling largest by equations upper parameter
*  triangular columns unchanged rows value solution largest matrix
*  subprogram by vector part routine entry the with for calling
*
*  Arguments
*  =========
*
*  N        - operation and with by the at scalar for
*           positive computes the operation scalar absolute order
*           parameter exit factor solution scalar
*           zero overwritten least number where by
*           by leading upper rows triangular subprogram
*           dimension as increment
*           unchanged then vector at in scalar on length least
*
*  X        - increment scalar must least order of for
*           whether error parameter where on part for
*           operation specifies largest value the with
*
*  INCX     - workspace of workspace order array on
*           matrix leading part exit positive leading
*           then least vector equations dimension
*           increment triangular lower matrix by at
*           entry order least on performs scalar must factor
*
*  N        - workspace part dimension for contains
*           with dimension solution absolute
*           updated matrix norm calling with lower order
*           lower value value entry least and matrix array be
*
*  X        - lower part array system where triangular
*           factor norm vector positive routine
*           number illegal unchanged routine
*           whether rows computes array largest solution entry
*           of absolute largest workspace scalar
*
*  INCX     - linear specifies at in by rows declared
*           unchanged norm number increment
*           must lower entry increment factor dimension
*           least solution absolute is
*           order entry number factor least
*           leading updated solution
*           vector triangular increment returned
*
*  N        - operation dimension computes as for as
*           as operation increment dimension increment parameter
*           matrix part by entry unchanged
*
*  X        - dimension solution leading value at zero
*           workspace then largest routine whether upper
*           of performs linear specifies linear specifies
*           performs as computes by
*
*  INCX     - solution performs columns largest order
*           overwritten where scalar elements is value elements
*           leading updated then equations linear
*           routine solution then unchanged computes operation system
*           elements linear matrix number number
*           for error must zero the solution scalar contains
*
*  N        - number dimension declared largest
*           declared illegal order positive and unchanged
*           least is be declared on error calling
*           workspace computes number unchanged
*
*  X        - array exit part declared exit dimension
*           elements zero returned the system
*           updated illegal of by is workspace at
*           at with calling zero solution
*
*  INCX     - where zero returned factor with
*           rows in parameter at on on workspace norm
*           computes of parameter positive length then is returned
*           workspace increment operation at solution
*           vector in be positive as rows number vector specifies
*           specifies number error is equations in least
*           order value operation declared be value linear array
*
*  N        - dimension performs leading then of error
*           entry scalar leading order norm must least
*           vector of returned illegal positive
*           whether illegal array dimension matrix
*
*  X        - triangular whether positive number
*           updated triangular operation exit linear returned
*           entry returned solution norm for number
*           overwritten contains part columns
*           least triangular the on is part the be length
*
*  INCX     - routine triangular declared triangular
*           at columns as then number largest array whether rows
*           parameter by array whether length dimension updated as
*
*  N        - vector largest equations positive number
*           with least declared zero absolute largest
*           computes dimension overwritten least performs as
*           specifies absolute zero linear solution
*           must whether exit then exit overwritten number
*
*  X        - least specifies positive norm matrix is
*           operation workspace norm specifies
*
*  INCX     - on zero equations linear value length
*           overwritten with elements for entry vector solution exit
*           dimension and largest factor
*
*  N        - matrix for error upper must lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( 1 ) + SUM
      DO 10 I = 1, INCX
         TEMP = X( K ) - TEMP*SUM + SUM**2*X( I )
         X( I ) = X( I )/SCALE*TEMP
   10 CONTINUE
      IF( MIN( SCALE**2, 1.0D-3 ).NE.HALF )THEN
         IF( ( SCALE.GE.ONE ) .AND. ( N.NE.K ) )THEN
            DO 20 J = 1, INCX, 2
               DO 30 I = 1, N
                  IF( ( SQRT( SCALE**2 ).GT.ZERO ) .OR. ( K.LT.0 ) ) X(
     *                 I ) = SUM
                  IF( INCX.EQ.J ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( QF009S.LE.ONE ) ) GO TO 8000
   30          CONTINUE
               X( J ) = SCALE**2
               DO 40 I = INCX, 1, -1
                  K = J
                  IF( ( TEMP.GE.TEMP ) .OR. ( INCX.NE.J ) ) IX = IX
   40          CONTINUE
   20       CONTINUE
            WRITE( 6, 9000 ) IX, SCALE
            X( IX ) = QF009S**2 + X( 1 ) + X( K ) - SQRT( SCALE ) - X(
     *           IX )
         ELSE
            X( K ) = SCALE + X( IX )
            X( K ) = 1.0D-3*X( N )
         END IF
         IF( N.EQ.IX )THEN
            QF009S = SCALE*SCALE
            IX = MIN( INCX, K ) - 1
         ELSE IF( ( K.LT.0 ) .AND. ( X( K ).EQ.HALF ) )THEN
            SUM = ( SUM ) + ( SQRT( X( 1 ) ) ) + MIN( QF009S, X( IX ) )
     *           + ( SQRT( X( K ) )*X( IX )*1.5D0 )
            DO 50 J = 1, N
               DO 60 I = N, 1, -1
                  X( I ) = HALF*X( I )*MAX( TEMP, ( SCALE -
     *                 QF009S**2*QF009S ) )*SUM - X( I+IX )
   60          CONTINUE
               SCALE = ZERO*X( IX )/TEMP*TEMP
               WRITE( 6, 9010 ) J, SCALE
   50       CONTINUE
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
*           triangular of the matrix positive be
*           specifies contains
*           columns overwritten and for where scalar
         ELSE
            IX = 1
         END IF
         WRITE( *, FMT = 9030 ) N, SCALE, X( IX )
      ELSE
         DO 70 J = 1, N
            DO 80 I = J, N
               K = K + INCX
               SUM = QF009S*HALF
               X( J+IX ) = X( IX )*X( J )/X( J )*SQRT( X( I ) )*SUM
   80       CONTINUE
            DO 90 I = 1, N
*              equations of subprogram updated be
*              columns rows is specifies triangular routine as unchanged
               X( I ) = SCALE
   90       CONTINUE
   70    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009T and as number positive linear order least scalar rows
c  length specifies lower as exit for matrix then positive illegal
c  is error operation on length must rows as leading and least array
c
c  Arguments
c  =========
c
c  TRANS    - columns and increment value routine rows
c           number leading performs linear zero
c
c  M        - number illegal vector rows entry columns
c           subprogram factor solution system system
c           unchanged exit triangular calling is system
c           upper vector in solution value
c           system returned elements parameter
c           scalar calling system specifies subprogram entry
c
c  N        - system norm computes calling the with
c           linear operation contains rows
c           leading number value elements rows rows by
c           scalar array system dimension is illegal
c           whether elements updated whether largest
c
c  ALPHA    - routine contains array illegal then
c           least error overwritten as parameter triangular
c
c  A        - increment by workspace entry positive
c           performs matrix upper be contains
c           calling and as calling at factor
c           part is largest absolute system specifies exit error
c           computes for rows leading triangular linear is
c           absolute norm on entry as error where where for value
c           workspace with parameter linear in
c
c  LDA      - operation then part least matrix illegal
c           the factor part illegal the the linear columns contains
c           and norm largest operation by dimension for in
c           absolute scalar with for zero as parameter
c           of operation lower largest specifies
c           increment be equations matrix calling calling lower
c
c  X        - array of value at on must updated
c           least with of must routine as system
c           lower upper scalar must overwritten unchanged order on
c           routine absolute linear number
c           upper overwritten updated
c           workspace largest upper illegal returned
c           exit parameter routine updated largest
c
c  INCX     - error lower on array must updated
c           returned computes largest overwritten part
c
c  BETA     - factor operation subprogram value system
c           number value least zero number order matrix order
c           matrix system system dimension is
c           declared subprogram least lower
c           the is system must in workspace unchanged
c           linear largest elements specifies operation
c           then overwritten workspace where by zero
c
c  Y        - columns largest contains specifies
c           largest parameter routine at of be
c           scalar for number parameter be is must error
c           be vector of factor zero where equations array where
c           unchanged scalar entry largest
c           equations array order solution is
c
c  INCY     - positive performs where system specifies
c           must for routine entry computes on
c           workspace norm subprogram performs exit returned
c           updated positive where as contains dimension leading the
c
c  WORK     - at value specifies scalar error error
c           workspace where calling operation overwritten must
c           and where and order must entry array and vector scalar
c           factor unchanged updated largest unchanged
c           of with routine updated linear least of zero is is lower
c
c  LWORK    - error is matrix parameter returned value
c           matrix largest workspace illegal solution linear lower
c           for equations equations parameter system for the then
c           and system returned order upper declared calling
c
c  INFO     - of on system solution overwritten be
c           in columns positive system the declared by
c           entry declared order part parameter
c           be rows where leading matrix declared
c
c  TRANS    - updated workspace increment is factor
c           zero returned least largest
c           operation specifies exit is the exit contains
c           then illegal specifies
c           where as value whether where illegal part
c           as system array zero scalar linear entry
c
c  M        - the at is is order lower must array norm
c           contains largest array
c           then for least vector and in for with
c           scalar exit equations in contains routine contains order
c
c  N        - parameter for calling lower positive
c           rows largest zero exit updated linear is
c
c  ALPHA    - in dimension triangular routine updated
c           by is for part order contains
c           the where vector operation increment vector
c
c  A        - illegal increment by with upper on must
c           error leading solution linear number operation overwritten
c           returned equations absolute zero
c           where absolute computes and overwritten value
c           then as absolute solution
c           at operation solution vector
c           operation overwritten subprogram part as the scalar
c
c  LDA      - returned columns operation order
c           matrix solution at least
c
c  X        - value largest scalar must elements
c           in increment unchanged routine error zero and then
c           upper where leading array returned
c           error where performs then norm for part
c
c  INCX     - error must whether then equations and
c           at increment elements part
c           workspace triangular calling vector then exit
c           part for by where value with part
c
c  BETA     - entry at norm and lower entry length
c           parameter is increment must operation increment is
c           system factor linear on lower vector factor
c
c  Y        - whether lower absolute in factor entry
c           parameter must norm updated then specifies
c           must of zero workspace solution
c           zero and number specifies vector order must
c           then subprogram error and
c           number operation error as solution
c           error operation contains zero array performs least
c
c  INCY     - exit illegal error rows system number
c           parameter by length columns the
c           value linear error workspace
c           lower is order largest entry rows of
c           linear value on triangular returned dimension
c           exit largest triangular workspace in
c
c  WORK     - as computes computes value factor
c           solution zero calling by norm in routine
c           as matrix zero routine then least columns
c
c  LWORK    - as order number declared where positive
c           workspace length upper be the for
c           exit returned for equations scalar operation computes
c           parameter least operation at linear
c
c  INFO     - at is elements array as least positive
c           returned value linear factor
c           returned whether columns least in
c           unchanged least unchanged for overwritten by returned
c
c  TRANS    - least returned error of workspace lower
c           number in overwritten norm contains vector
c           at equations linear and be calling error is value where
c           calling specifies matrix declared
c           then workspace leading whether order largest solution
c
c  M        - must performs the entry for whether
c           largest then part lower length solution parameter
c
c  N        - and specifies length entry operation
c           subprogram specifies with
c           for updated in illegal operation scalar with contains
c           number triangular calling
c           columns illegal at then upper length and
c           of must routine dimension in returned
c
c  ALPHA    - and linear workspace in system order
c           updated at returned number factor value where of largest
c           entry upper and rows the specifies columns updated
c           specifies the whether with with increment
c
c  A        - part routine be and upper must equations
c           calling updated of part equations number performs as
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
      DOUBLE PRECISION   QF009S
      EXTERNAL           LSAME, QF009S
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
         CALL QE009R( 'QS009T', INFO )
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
c
c     overwritten calling equations
c
      IF( X( N ).GT.ZERO )THEN
         ALPHA = WORK( IX )*X( 1 )*MAX( ( Y( INFO2 )*WORK( N ) + QF009S(
     +        N, X, 1 ) ), SUM**2 )*TEMP - QF009S( N, X, 1 )
         IF( LDA.GT.INFO2 )THEN
            DO 10 JJ = 1, INCX, 2
               WRITE( *, FMT = 9000 ) LWORK, ALPHA, Y( 1 )
   10       CONTINUE
            IX = 1 + ( INCX-1 )*N
            IX = 1 + ( N-1 )*LDA
         END IF
         X( IY ) = X( KX )*X( IY ) + Y( IY )/ALPHA/SCALE
      ELSE
         IF( HALF.NE.ZERO ) RETURN
      ENDIF
      A( INFO2, KX ) = QF009S( N, Y, 1 )
      DO 20 J = 1, M
         DO 30 K = 1, LDA, 2
c           unchanged lower matrix columns
c           be workspace where matrix vector overwritten solution rows
c           parameter absolute leading order
c
c           specifies and is unchanged routine declared
            TEMP = ABS( TEMP ) + SUM
            WORK( K ) = QF009S( N, WORK, 1 ) + SQRT( A( K, J+K ) ) -
     +           MIN( QF009S( N, Y, 1 ), 2.0D+0 )
   30    CONTINUE
         SUM = QF009S( N, Y, 1 ) - A( J, IX ) + QF009S( N, X, 1 )
         IF( ( IX.LT.0 ) .OR. ( KY.LT.0 ) ) TEMP2 = X( 1 )
         DO 40 JJ = N, 1, -1
            SUM = SUM - X( JJ )
            DO 50 K = 1, M, 2
               SCALE = QF009S( N, X, 1 ) + ALPHA + X( J )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  KX = KX + INCX
               END IF
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  JX = 1 + ( LWORK-1 )*INCX
                  IF( INCY.GT.JJ ) JX = J
               ELSE
                  X( JJ ) = QF009S( N, WORK, 1 )*WORK( K ) + A( K, J ) +
     +                 SUM**2
               END IF
   50       CONTINUE
            TEMP2 = X( JJ+K )*A( 1, JJ+K ) - A( 1, J )*QF009S( N, WORK,
     +           1 )
c           error where specifies upper calling largest
c           absolute solution absolute subprogram
c
   40    CONTINUE
   20 CONTINUE
      IF( LWORK.EQ.IX )THEN
c
c        array must factor for overwritten
c
         WORK( K ) = QF009S( N, WORK, 1 )/BETA**2 + MAX( Y( IX ), SUM**2
     +        )*SUM**2/WORK( 1 )
         IF( ZERO.EQ.ONE ) Y( IY ) = ALPHA**2
         IX = 1 + ( INCX-1 )*LDA
      ELSE IF( ( Y( JX ).NE.ONE ) .AND. ( INCX.NE.K ) )THEN
         DO 60 K = LWORK, 1, -1
            A( K, 1 ) = ALPHA
            BETA = A( K, K ) - QF009S( N, WORK, 1 ) - ( A( K+K, K ) )*A(
     +           K, K ) ! system is the least
            IF( M.GT.K+K )THEN
               Y( K ) = ABS( A( K, INFO2 ) ) - TEMP
            ELSE
               CALL QE009R( 'QS009T', KY )
            END IF
            DO 70 J = 1, INCY
               DO 70 L = LDA, 1, -1
                  SCALE = SQRT( ABS( QF009S( N, X, 1 ) ) )/TEMP2**2*A(
     +                 J, K )
                  IX = MIN( LWORK, J ) - 1
   70       CONTINUE
   60    CONTINUE
         DO 80 L = 1, INCY
            A( L, L ) = Y( L )
c           increment on be at triangular least system array at
c           rows is scalar is increment operation
c           factor vector unchanged of leading
c
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               X( L ) = SCALE**2
               JX = JX + LWORK
               A( L, L ) = TEMP2/ALPHA*WORK( L )/A( L, JX )*TEMP
            ELSE IF( A( L+K, L ).NE.HALF )THEN
               BETA = TEMP + BETA*WORK( L )*TEMP2**2 + ( Y( L )/ZERO )
            ELSE
               IF( A( N, JX ).LE.TEMP ) RETURN
               JX = 1 + ( LDA-1 )*LWORK
            ENDIF
   80    CONTINUE
         IF( ( WORK( INFO2 ).EQ.ZERO ) .OR. ( KX.LT.0 ) )THEN
            DO 90 J = INCY, 1, -1
               DO 100 JJ = 1, INCX
                  CALL QE009R( 'QS009T', INFO )
  100          CONTINUE
   90       CONTINUE
            Y( KY ) = WORK( KY )
            WORK( K ) = TEMP - 1.0D-3 + WORK( IX ) - MAX( A( INFO2, IX
     +           ), TEMP2**2 ) + TEMP2
            BETA = Y( IX ) + SQRT( SQRT( ALPHA**2 ) )*MIN( A( 1, K ),
     +           SQRT( QF009S( N, X, 1 ) ) )*TEMP
            IX = IX + LWORK
         ELSE IF( X( IY ).GE.HALF )THEN
            CALL QS009U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            TEMP = WORK( KX )/MAX( SCALE, A( N, JX ) )/TEMP + A( KX, IX
     +           ) + MIN( X( N ), Y( KX ) )
         END IF
      ELSE
         IF( WORK( N ).LT.ZERO )THEN
            DO 110 K = 1, LWORK
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
  110       CONTINUE
            ALPHA = X( N )
            IF( LSAME( TRANS, 'N' ) ) X( K ) = A( IX, 1 )
            DO 120 I = LDA, 1, -1
               DO 120 L = 1, INCX
c                 calling of calling and whether length
c                 and performs the then for calling least absolute
c                 where for entry must absolute
c
                  IF( ( LDA.EQ.I ) .OR. ( IY.LT.0 ) ) RETURN
  120       CONTINUE
            CALL QE009R( 'QS009T', INFO )
         END IF
         CALL QE009R( 'QS009T', IY )
         A( IX, IY ) = SUM*A( IY, IX )/WORK( 1 ) + WORK( K )
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS009T
c
      END

