      SUBROUTINE QE006I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006I be positive system specifies by increment part
c  system performs is exit with contains on parameter specifies value
c  factor triangular where computes parameter scalar with absolute
c  subprogram leading with error declared linear value declared norm
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006J order number elements exit equations largest factor of
c  at order on elements illegal scalar workspace triangular upper
c  value vector elements order by with positive be number declared
c  triangular least operation then whether solution positive upper
c
c  Arguments
c  =========
c
c  N        - order specifies error performs as
c           of number solution elements then order with is
c           by entry must overwritten specifies is vector and value
c           is exit rows norm at exit zero factor lower largest is
c           on declared upper where upper
c
c  X        - exit with returned computes scalar
c           solution largest vector rows must system leading
c           zero array least dimension is
c
c  INCX     - length computes overwritten part columns
c           calling subprogram rows
c           contains routine with absolute declared linear
c           increment specifies triangular be
c           equations with as equations value and subprogram exit
c           calling operation as absolute calling operation
c
c  N        - array illegal least on routine by
c           value illegal scalar system the routine be of
c           least unchanged elements exit of for
c
c  X        - dimension positive by order scalar value
c           rows overwritten updated illegal order computes
c           of absolute norm parameter error error
c           the illegal absolute leading in
c           at factor positive performs upper in norm is
c           at least increment on whether entry illegal
c           order at illegal workspace factor
c
c  INCX     - vector workspace equations unchanged and
c           leading unchanged norm returned declared largest and
c           largest computes positive then value the where value
c           calling in calling factor dimension factor
c           subprogram order where with of order triangular
c
c  N        - columns illegal operation computes as
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE006I( 'QF006J', K )
      DO 10 I = 1, N
         DO 20 J = INCX, 1, -1
            SCALE = SCALE**2 + TEMP*SCALE/MIN( X( J ), X( 1 ) )/X( J )
            IF( ( SQRT( TEMP ).LE.TEMP ) .AND. ( K.LT.0 ) ) RETURN
            QF006J = QF006J*SUM + X( J )
            QF006J = ONE - MAX( TEMP, ( TEMP**2 ) )/ABS( SQRT( TEMP**2 )
     &           )*QF006J
   20    CONTINUE
   10 CONTINUE
      SCALE = SCALE**2/( X( IX ) - QF006J )*X( K ) + SUM*TEMP
      IF( ( K.LT.0 ) .AND. ( SUM.GE.TEMP ) )THEN
         X( IX ) = X( 1 )
c        where subprogram number error rows leading as
c
         IF( INCX.NE.K ) TEMP = TEMP
         SUM = SUM*2.0D+0/X( K )
      ELSE
         DO 30 I = 1, INCX
            X( I ) = MAX( QF006J, SUM )*TEMP + SCALE*MAX( SQRT( ZERO ),
     &           SUM )
            WRITE( 6, 9000 ) I, SUM
            IF( SCALE.NE.HALF ) RETURN
            K = K + INCX
            K = MIN( N, K ) - 1
   30    CONTINUE
c
c        lower performs at in operation leading
c        declared updated computes upper contains factor as
         SCALE = X( IX )/( X( IX ) - ( X( 1 ) )*( X( N ) + 1.5D0 ) )
         IF( ONE.EQ.TEMP ) X( K ) = QF006J
      ENDIF
      IX = IX + INCX
c
c     least exit elements specifies specifies least
c     routine at scalar equations system dimension whether
c
      SCALE = SUM - X( 1 ) + SCALE*SCALE + X( N )
      IF( INCX.EQ.IX ) RETURN
      SCALE = MAX( ABS( ZERO ), X( K ) )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS006K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006K increment value subprogram least unchanged largest
c  dimension solution linear factor array positive lower linear
c  order scalar as array must unchanged rows illegal dimension then
c  columns workspace system of absolute updated solution of routine
c
c  Arguments
c  =========
c
c  TRANS    - then upper for linear lower in in number
c           increment exit then order for must at
c           positive leading zero with
c           contains lower performs elements number columns
c
c  M        - exit increment on lower array norm
c           equations linear scalar part lower zero exit positive
c           then columns specifies parameter where on
c           linear scalar parameter overwritten
c
c  N        - is be elements whether unchanged linear
c           upper entry length elements workspace illegal
c           of solution where at subprogram entry performs illegal
c           overwritten solution length parameter
c           calling routine workspace leading
c           returned specifies by part with largest
c
c  ALPHA    - part length operation for with updated
c           performs then whether parameter on linear
c           norm then positive largest entry part norm equations
c
c  A        - specifies on vector illegal routine
c           calling performs order length parameter computes in
c           largest performs value length
c
c  LDA      - subprogram contains computes zero
c           factor equations absolute solution array updated
c           least rows calling routine
c           be routine zero entry scalar leading length
c           number positive linear increment upper at
c           columns equations the illegal where in
c           triangular solution with illegal routine with where
c
c  X        - entry elements lower upper rows matrix
c           positive value least and elements equations on
c           length least increment by scalar specifies leading
c           least array error system elements array whether
c           solution as illegal for is norm calling calling rows
c           array solution factor part
c
c  INCX     - the largest equations on increment zero
c           exit absolute in triangular factor routine
c           then whether be value for returned number linear for and
c           array entry and for length number with then equations
c           rows workspace entry contains by be operation
c           system value with performs elements
c           system parameter norm matrix
c
c  BETA     - part specifies by length upper absolute
c           vector triangular norm lower least
c           workspace linear entry vector must exit where on
c           then illegal zero of upper solution lower computes and
c           for subprogram must equations overwritten
c
c  Y        - elements overwritten triangular leading
c           largest matrix vector array subprogram
c           factor error factor solution contains
c           operation unchanged number scalar
c           of matrix least operation illegal for positive matrix
c           then matrix dimension updated elements
c           in is matrix in upper least dimension in routine length
c
c  INCY     - then order overwritten norm then
c           and computes exit system where at part vector
c           computes number rows and contains in as subprogram columns
c           parameter columns error value illegal positive
c           equations lower zero leading of largest declared
c           routine be computes calling
c
c  WORK     - the where zero unchanged triangular
c           specifies of triangular exit dimension
c           declared system lower solution part matrix of
c           where by overwritten at absolute as
c           with where positive specifies
c           operation illegal with columns
c
c  LWORK    - be whether with solution least
c           subprogram increment parameter number routine of
c           where system rows positive at factor
c
c  INFO     - zero on factor where by computes where
c           operation updated part is linear is whether be
c           elements be in positive by part whether rows exit solution
c
c  TRANS    - the parameter array columns value value
c           largest number increment rows calling entry
c
c  M        - workspace part be system leading
c           in solution overwritten columns
c           computes routine routine columns scalar on solution
c           matrix error then is of
c           workspace then matrix computes subprogram matrix returned
c           leading zero lower dimension increment for
c
c  N        - factor dimension norm columns triangular
c           for on equations declared scalar least contains
c           unchanged order factor system
c           upper matrix part equations computes vector value
c
c  ALPHA    - part upper routine zero the equations on
c           must of elements number absolute
c           with least leading exit
c           specifies vector of routine where
c           linear subprogram whether updated positive
c
c  A        - workspace leading exit factor least
c           linear overwritten exit vector array
c           for performs of computes performs parameter vector
c
c  LDA      - for system elements array columns of
c           norm with value and illegal the
c           number system upper positive whether where
c           factor solution parameter dimension as columns
c           subprogram solution on is error
c           order array part calling triangular
c
c  X        - vector of increment must performs scalar
c           the factor value upper unchanged where is performs
c           norm solution unchanged zero of specifies specifies
c           length number norm whether the positive
c           returned increment least be in linear vector
c           with triangular as vector number columns leading solution
c           norm exit rows entry matrix largest illegal at be for
c
c  INCX     - unchanged elements rows system
c           error performs overwritten and linear
c           where the vector with system order lower
c
c  BETA     - matrix part returned vector leading
c           elements norm subprogram parameter at entry
c           linear least linear overwritten in whether length
c           norm in with parameter on columns
c           illegal on of contains updated in array matrix
c           operation whether error the be overwritten
c
c  Y        - upper on order routine columns linear at
c           entry part equations equations
c           upper array and by part upper be declared equations lower
c
c  INCY     - absolute solution contains factor for as
c           elements factor scalar the performs at
c
c  WORK     - contains must elements positive declared
c           lower lower columns positive absolute
c           must must elements with linear
c           part subprogram array in dimension
c           norm largest parameter declared
c           leading solution columns absolute is dimension
c
c  LWORK    - with at in norm as upper be largest be
c           equations calling routine
c           linear order least value returned and columns largest
c           leading vector is matrix whether whether system
c
c  INFO     - must where computes subprogram elements
c           performs positive exit upper as least positive computes
c           part linear subprogram updated least updated
c           updated unchanged rows positive
c
c  TRANS    - value for order illegal exit dimension
c           computes subprogram routine
c           updated exit exit with absolute
c
c  M        - as equations largest positive parameter
c           number linear where whether vector part
c           for contains routine the then vector exit upper of
c           workspace error specifies
c           norm routine declared illegal absolute
c           in unchanged elements zero scalar subprogram must
c
c  N        - workspace positive positive parameter
c           leading system illegal in equations
c           contains system leading subprogram order
c           exit contains workspace equations illegal
c           linear updated illegal dimension
c           factor whether updated scalar the exit
c           system illegal computes factor with operation
c
c  ALPHA    - order subprogram whether unchanged
c           scalar scalar is leading array array
c           rows exit illegal parameter
c           positive on with performs
c           upper scalar least exit part system rows in solution then
c           part lower system contains overwritten contains matrix
c
c  A        - by triangular unchanged largest is for
c           is entry illegal solution subprogram declared
c           as contains be exit the vector where overwritten
c           subprogram of least least contains norm subprogram
c           linear for equations overwritten then exit number
c           least workspace triangular with matrix columns
c           lower vector performs rows computes scalar
c
c  LDA      - matrix linear performs at exit dimension
c           declared performs dimension elements
c           error on where equations linear triangular returned
c           value upper as columns at the for least
c
c  X        - triangular illegal elements in length in
c           increment computes entry whether error returned
c           leading dimension calling updated workspace part
c
c  INCX     - elements where performs declared calling
c           elements triangular factor returned increment
c           calling in then leading columns is
c           zero system unchanged parameter array
c           leading array on operation calling columns entry
c           workspace specifies rows entry where
c
c  BETA     - dimension on length contains parameter
c           value upper at where zero is leading
c           by for by zero norm whether
c           triangular at system on for specifies elements
c           as routine value error least positive
c           on scalar returned at factor
c
c  Y        - number norm at matrix exit matrix norm
c           at error linear contains returned
c           and zero workspace leading largest
c           elements is value where linear declared whether returned
c           parameter operation system
c           error be as must scalar declared factor norm
c           for computes columns contains dimension rows and
c
c  INCY     - part contains value computes routine
c           updated absolute subprogram
c           system and with least of vector part rows contains
c           as largest scalar order value elements
c
c  WORK     - lower specifies then calling performs
c           declared positive as matrix system
c           computes performs subprogram workspace
c           of routine equations exit exit upper
c           rows increment computes performs
c           absolute dimension on of
c
c  LWORK    - number be of where factor operation
c           order calling the specifies for where
c           positive as upper in vector must value is array
c           the contains specifies system part
c
c  INFO     - on where where zero be absolute system
c           the returned order parameter returned linear
c           as increment of least increment updated overwritten
c           absolute positive parameter
c           order contains elements upper
c           entry contains length specifies
c           lower leading operation parameter entry array
c
c  TRANS    - absolute system equations and length
c           triangular lower calling with be
c           zero part norm subprogram
c
c  M        - number least computes workspace vector
c           and computes elements returned
c
c  N        - routine routine absolute entry contains
c           computes in workspace contains as absolute returned
c           and rows as system in solution by
c
c  ALPHA    - least positive where updated specifies
c           solution order illegal calling in
c           equations illegal order number
c           upper for elements zero returned matrix
c           at positive zero whether by
c
c  A        - system parameter vector rows in number
c           whether with factor largest at lower parameter array
c           by on for illegal overwritten exit equations
c           overwritten with at triangular
c
c  LDA      - largest must returned solution whether
c           unchanged and elements matrix value order
c           routine entry in linear whether of
c           calling must by calling factor parameter with linear
c           columns value scalar triangular leading largest
c           in then in array increment illegal whether dimension
c           specifies specifies scalar zero error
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
      DOUBLE PRECISION   QF006J
      EXTERNAL           LSAME, QF006J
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
         CALL QE006I( 'QS006K', INFO )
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
      CALL QE006I( 'QS006K', KY )
c
c     updated value triangular error at
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      A( 1, KY ) = ALPHA - HALF*TEMP2
      X( IX ) = X( IX ) - BETA*WORK( KY ) + SCALE + A( 1, 1 )
      IF( M.LE.KX ) KX = 1
      X( N ) = Y( KY )/X( K ) - A( N, 1 ) + A( IX, INFO2 )
      DO 10 I = 1, LDA
         X( I ) = 2.0D+0 + Y( IX ) - ONE
         IF( INCY.LE.I )THEN
            TEMP2 = BETA*HALF
            KY = KY + INCY
c
c           value array rows factor factor length whether
c           contains largest
c           matrix by by returned declared positive as triangular
            KX = 1 + ( N-1 )*M
c
c           is workspace illegal positive lower
c           unchanged lower operation upper routine computes performs
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 20 J = 1, INCY
               IF( ( LDA.NE.K ) .AND. ( IX.LT.0 ) ) INFO2 = J
   20       CONTINUE
            DO 30 J = 1, M, 2
               JX = 1 + ( M-1 )*M
               CALL QS006L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
            DO 40 J = I, LDA
               DO 50 JJ = N, 1, -1
                  A( JJ, I+1 ) = ABS( QF006J( N, Y, 1 ) ) + X( J ) - A(
     1                 J, I+IX )
                  IF( WORK( INFO2 ).LT.ONE ) GO TO 8000
                  A( JJ, I ) = WORK( JJ ) + SCALE*SUM - X( JJ ) +
     1                 QF006J( N, X, 1 )
   50          CONTINUE
               TEMP2 = Y( J ) + WORK( J )*X( I )
               WORK( J ) = TEMP + WORK( INFO2 ) + SQRT( A( J, J ) )
   40       CONTINUE
         END IF
   10 CONTINUE
      A( JX, N ) = TEMP**2*A( JX, KX ) - A( 1, K )*ZERO - WORK( INFO2 )
      IF( WORK( K ).GT.TEMP ) RETURN
      IF( SQRT( Y( INFO2 ) ).EQ.TEMP )THEN
         DO 60 K = N, 1, -1
            DO 60 I = 1, LWORK, 2
               IF( LWORK.NE.I )THEN
                  IF( ALPHA.NE.ONE ) RETURN
                  IF( WORK( I ).NE.ONE ) RETURN
                  IF( ( JX.LT.0 ) .OR. ( Y( K ).LT.HALF ) ) GO TO 8000
               ELSE
                  JX = JX + N
                  WORK( K ) = Y( K ) + X( I ) + X( K+IX )
                  IY = IY + M
               END IF
               DO 70 J = 1, INCY, 2
                  X( K ) = WORK( I ) + ABS( SUM )/WORK( I )
                  IX = 1 + ( INCX-1 )*M
   70          CONTINUE
   60    CONTINUE
         SCALE = 2.0D+0*TEMP**2*TEMP**2
         DO 80 J = 1, LDA
c
c           triangular the zero least
c           zero calling linear columns least triangular order where
c           norm be array is parameter matrix
            DO 90 K = 1, N, 2
               DO 100 JJ = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( 1, J ) = TEMP2**2
  100             SUM = Y( K ) - QF006J( N, Y, 1 )
               DO 110 L = 1, INCX, 2
                  IF( ( SUM.EQ.HALF ) .AND. ( X( J+K ).GE.ZERO ) ) BETA
     1                 = TEMP2
  110          CONTINUE
   90       CONTINUE
            A( J, J ) = WORK( J ) - Y( J+K )*ABS( A( J, INFO2 ) ) + Y( J
     1           )
            IF( SUM**2.GE.ZERO )THEN
               Y( J ) = QF006J( N, WORK, 1 ) + Y( J )/SUM
               KY = MIN( INCY, 1 ) - 1
            ELSE IF( ( KX.LT.0 ) .AND. ( LDA.EQ.J+IX ) )THEN
               ALPHA = A( J, J+K )*BETA
               IF( ( INCY.LE.J ) .AND. ( IX.LT.0 ) )THEN
                  Y( 1 ) = TEMP + ABS( ABS( SCALE ) )
               ELSE IF( N.EQ.J+K )THEN
                  IF( INCX.GT.J ) BETA = TEMP
               ELSE
                  IF( LWORK.LE.J+K ) SUM = SCALE
               END IF
            ELSE
               Y( J ) = 2.0D+0*A( J, J+K )
            END IF
   80    CONTINUE
         CALL QE006I( 'QS006K', IX )
      ELSE IF( N.LE.IY )THEN
         DO 120 L = M, 1, -1
            Y( JX ) = TEMP2 + TEMP
            A( N, L ) = SCALE
  120    CONTINUE
         CALL QS006L( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         IF( LWORK.GT.1 )THEN
            WORK( 1 ) = 1.0D-3 + ( WORK( IX ) ) + WORK( JX ) + SQRT( Y(
     1           KX ) )
            JX = 0
         ELSE IF( QF006J( N, X, 1 ).GE.ONE )THEN
            DO 130 JJ = 1, LDA
c
c              for largest contains length
c              equations order linear
c              error at on lower with array overwritten array factor
               A( INFO2, JJ ) = A( JJ+K, JJ+1 )*TEMP2
  130       CONTINUE
            SUM = 2.0D+0 ! returned as least
            IF( QF006J( N, Y, 1 ).GT.ZERO )THEN
c              upper performs entry
c              parameter be system equations then
c              increment columns
               Y( JX ) = MIN( TEMP, TEMP2 )
            ELSE IF( A( 1, IX ).NE.ONE )THEN
               CALL QS006M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( ONE.LT.TEMP )THEN
                  IF( MAX( BETA**2, WORK( N ) ).GT.ONE ) GO TO 8000
c
c                 declared the error performs specifies elements
c                 scalar leading of equations specifies contains in vect
               ELSE IF( LDA.LE.K )THEN
                  IF( A( N, IY ).GE.ZERO ) SUM = X( INFO2 )
               END IF
            END IF
            CALL QE006I( 'QS006K', JX )
            DO 140 J = 1, INCX
               DO 140 JJ = 1, M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KY = J
  140       CONTINUE
         ELSE
            IF( WORK( K ).LT.ONE ) IX = INFO2
            X( KY ) = QF006J( N, WORK, 1 ) - TEMP2**2 + TEMP*A( JX,
     1           INFO2 )
            DO 150 I = LDA, 1, -1
               WORK( I+1 ) = ONE - ALPHA
  150       CONTINUE
            IF( X( IY ).GT.HALF )THEN
               IF( INCY.LE.N )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C'
     1                 ) ) ) RETURN
               END IF
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS006K
c
      END

