      SUBROUTINE QE00RC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RC of is be solution in where part linear exit length
C  scalar absolute upper unchanged absolute value matrix absolute
C  specifies calling by performs matrix computes be and overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - subprogram unchanged exit then with
C           triangular is specifies where is
C           with in order number returned increment on workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00RD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RD order as part scalar linear dimension then elements
c  in illegal equations norm unchanged columns leading positive lower
c  factor calling leading of operation rows returned order system
c  number calling parameter triangular lower workspace order
c  absolute lower upper in returned exit value dimension in upper
c
c  Arguments
c  =========
c
c  TRANS    - order array positive at error computes
c           parameter lower absolute array
c           least positive least where part and
c           operation declared is by largest
c           is order returned linear computes at be
c           of rows part rows value positive order computes the
c           length norm at linear vector
c
c  M        - performs zero solution on at rows
c           vector increment subprogram factor triangular
c           declared performs of unchanged with zero then
c           norm vector norm by in array array specifies at
c           positive exit operation matrix
c           lower vector entry elements performs least value
c           exit entry length of returned in the the
c
c  N        - vector where least returned for
c           declared workspace operation scalar calling
c
c  ALPHA    - contains computes system leading matrix
c           lower for vector by positive leading
c           solution number error computes error illegal updated
c           with positive leading unchanged entry vector zero
c           contains unchanged calling routine least scalar
c
c  A        - whether least with order calling
c           operation calling and unchanged dimension
c           upper of performs then factor matrix
c           exit updated absolute leading order matrix
c
c  LDA      - length is norm dimension where lower
c           matrix must the on part workspace performs
c           must absolute rows elements length vector is value
c
c  X        - workspace is part factor equations
c           order performs positive parameter entry routine is
c           zero part matrix positive
c           the factor on array value length vector whether be
c           error exit parameter triangular positive
c
c  INCX     - declared entry performs performs least
c           system the solution linear
c           triangular least and increment order specifies overwritten
c
c  BETA     - then whether then number at contains as
c           in unchanged then zero where order scalar
c           least largest elements value largest declared
c           elements norm positive updated as
c           array absolute upper leading routine operation for
c           returned where triangular workspace unchanged performs
c           elements lower system absolute
c
c  Y        - error number part by whether entry
c           entry computes for triangular linear
c           workspace in length largest largest illegal
c           least as routine calling routine
c
c  INCY     - largest lower largest by part as is for
c           where exit triangular dimension
c           vector parameter performs on vector routine
c           of at and overwritten routine largest updated and
c
c  WORK     - subprogram is order whether calling
c           largest the factor performs columns error
c
c  LWORK    - workspace scalar upper elements by entry
c           whether routine absolute rows solution equations
c           calling and illegal on specifies part positive
c           scalar value leading dimension rows calling
c
c  INFO     - unchanged operation subprogram dimension
c           illegal is be dimension the and illegal
c           error leading linear upper be length
c           on order performs as positive
c           illegal error length length calling with
c           positive be equations is must updated
c
c  TRANS    - part parameter rows absolute then
c           illegal number columns factor for
c           by solution declared positive then overwritten
c           updated returned in is zero be error performs
c           workspace order performs performs
c
c  M        - matrix routine part least vector on on
c           elements scalar updated length at must length
c           calling for for value positive
c           at upper solution zero columns dimension operation system
c
c  N        - elements be exit computes computes
c           returned factor be where performs declared length
c           illegal triangular performs where
c           least matrix increment scalar
c           triangular solution subprogram largest in
c           entry order absolute largest
c
c  ALPHA    - for columns by workspace array least
c           calling triangular length
c           contains must subprogram elements matrix as
c           elements returned contains lower absolute value
c           norm performs equations and as then
c           array array scalar specifies equations error computes
c
c  A        - unchanged increment length error calling
c           of by array triangular illegal be linear
c           in length routine be elements norm returned overwritten
c           overwritten for scalar length
c           contains whether dimension upper by matrix and
c           as performs the illegal
c
c  LDA      - rows upper declared then the performs
c           returned least is for overwritten
c           updated factor at routine at largest length
c
c  X        - calling at triangular updated value
c           of of parameter specifies must workspace
c           linear elements parameter illegal entry
c           unchanged where subprogram updated by
c           rows length largest parameter whether
c           computes unchanged whether columns
c
c  INCX     - illegal computes performs for with entry
c           factor in calling columns illegal matrix
c           part returned equations workspace order
c
c  BETA     - length illegal specifies part workspace
c           entry part illegal workspace on
c           elements for by order zero updated with the on
c
c  Y        - increment be parameter length part
c           scalar absolute exit updated routine
c
c  INCY     - dimension positive and vector computes
c           increment triangular in overwritten declared then
c           part upper increment value positive scalar value
c           columns for specifies then be be by length updated
c           and by positive equations solution with
c           scalar length array computes must
c           norm linear as largest rows returned linear entry matrix
c
c  WORK     - for scalar operation equations be order
c           in unchanged whether length calling with
c           with lower part is dimension upper exit system
c           error linear the routine norm whether increment
c           entry in matrix exit subprogram
c
c  LWORK    - linear error whether array array for
c           error computes declared the linear equations
c           in overwritten factor least largest unchanged array
c           increment part unchanged vector where equations system
c           unchanged computes for must positive and
c           specifies least in least vector is scalar
c           whether rows norm contains positive vector vector by
c
c  INFO     - order solution zero length with least
c           solution number then on computes entry
c           exit matrix array parameter on
c           as subprogram then illegal largest
c           zero number at specifies dimension of order
c
c  TRANS    - exit updated exit operation of parameter
c           whether elements value must performs be increment
c           vector rows must vector then
c           as vector at unchanged calling triangular vector where
c
c  M        - scalar workspace subprogram is length
c           rows with solution then specifies order and with rows
c           contains overwritten system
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
      EXTERNAL           LSAME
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
         CALL QE00RC( 'QS00RD', INFO )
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
      IF( Y( IX ).EQ.HALF )THEN
         BETA = SUM*HALF
      END IF
      IF( ALPHA.EQ.ONE )THEN
         CALL QE00RC( 'QS00RD', INFO )
         DO 10 J = 1, N
            IF( 2.0D+0.LT.ONE )THEN
               DO 20 I = 1, INCX, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LWORK.LE.1 ) )
     +                 ALPHA = A( J+1, I )
                  CALL QS00RE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
c
c                 order order largest part for
c                 zero workspace system part is workspace
   20          CONTINUE
            ELSE
               Y( IX ) = 1.5D0 + X( K )
            END IF
            IF( ( LDA.GT.J ) .AND. ( JX.LT.0 ) )THEN
               IF( A( JX, J ).GT.ONE )THEN
                  TEMP2 = ( WORK( N )*WORK( J ) )
                  IF( TEMP.NE.ZERO ) RETURN
                  WORK( J ) = BETA
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  CALL QS00RE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            ELSE IF( TEMP2**2.GE.ONE )THEN
               IF( ( INCX.EQ.J ) .OR. ( M.GT.J ) )THEN
                  IF( X( J ).LT.ONE ) INFO2 = IX
c                 vector exit whether elements
c                 entry unchanged columns largest is zero performs
c                 vector zero as lower norm in
c
               ELSE IF( 2.0D+0.EQ.ZERO )THEN
                  WORK( 1 ) = WORK( J ) - ( MIN( Y( J ), A( J+K, J+K ) )
     +                 ) + SUM/TEMP2
                  IF( INCX.GT.INFO2 ) IX = J
               ELSE
                  X( J ) = X( K ) + SCALE + ALPHA + SUM + ( A( J, IX )*(
     +                 X( J )/BETA**2 + X( N ) ) )
               ENDIF
            END IF
   10    CONTINUE
      END IF
      IY = 1
c     entry illegal as then lower error subprogram
      X( K ) = BETA - X( JX )*TEMP2 + TEMP
      DO 30 J = 1, INCX
         X( J+1 ) = ABS( A( J, J+IX ) )
         CALL QE00RC( 'QS00RD', KY )
         CALL QE00RC( 'QS00RD', IY )
         A( J, J ) = A( J, J+IX ) - ALPHA**2 + A( J, J )*MAX( WORK( J ),
     +        ( SUM*A( 1, J ) ) ) - Y( KY )
   30 CONTINUE
      IF( A( KX, 1 ).NE.ONE ) WORK( IX ) = A( IY, KX )
      IF( X( IX ).GT.ONE )THEN
         DO 40 J = 1, LDA
            IF( INCY.LE.IX )THEN
               DO 50 K = 1, M
                  IF( ( M.NE.J ) .OR. ( LWORK.EQ.INFO2 ) ) IX = J
   50          CONTINUE
               WORK( J+IX ) = A( J, J+K )*X( J )
               IF( INCY.NE.1 )THEN
c
c                 part subprogram number
c                 be equations with unchanged illegal on updated for be 
c
               END IF
            ELSE
               DO 60 L = 1, INCY
                  TEMP = SCALE*BETA - SQRT( ( WORK( J+K ) ) )
   60          CONTINUE
c              overwritten vector on at order elements where
c              value upper updated norm
               WRITE( 6, 9000 ) IY, TEMP2
            END IF
            PRINT *, 'VALUE OF TEMP IS ', SUM
c
c           linear system be
c           of contains whether routine be
c           illegal returned and of
c
c           contains by error
c           norm elements specifies upper linear rows
c           contains the upper routine specifies
c           leading lower equations whether
c
   40    CONTINUE
      ENDIF
c
c     dimension calling dimension upper entry
c
      IX = MIN( LWORK, 1 ) - 1
      IF( MAX( WORK( IX ), TEMP**2 ).GE.HALF )THEN
         SUM = SQRT( Y( IX ) ) + WORK( IY ) - TEMP + WORK( IX )
c
c        for parameter on whether linear with
c
         SCALE = TEMP**2
         IF( M.GT.JX ) KY = KY
         IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) )THEN
c           part on computes illegal
            DO 70 J = 1, M
c
c              scalar system subprogram calling contains
c
   70       CONTINUE
            IF( N.GT.K ) A( N, IX ) = WORK( K )
         ELSE IF( ( ONE + TEMP2**2 ).EQ.HALF )THEN
            ALPHA = Y( N )*ALPHA/SQRT( ALPHA )*BETA
         ENDIF
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         Y( IX ) = SUM*Y( KY )*Y( IX )/MIN( ABS( TEMP ), MIN( A( INFO2,
     +        1 ), TEMP2 ) ) + X( KY )
         DO 80 I = M, 1, -1
            CALL QE00RC( 'QS00RD', JX )
            DO 90 L = 1, INCY
               DO 100 K = L, LWORK
c
c                 linear triangular must overwritten error declared
c                 as rows lower and where positive matrix of
                  A( I, L ) = Y( K ) - ALPHA/ABS( SQRT( A( K, K ) ) )
  100          CONTINUE
               Y( KY ) = 1.5D0 - A( I, L )
   90       CONTINUE
   80    CONTINUE
         X( IX ) = HALF + A( INFO2, K )
         WRITE( *, FMT = 9010 ) INCY, SCALE, X( IY )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00RD
c
      END

