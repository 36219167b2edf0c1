      SUBROUTINE QE007C( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007C matrix is by error specifies routine and value
*  system least leading absolute equations largest of computes
*  columns system upper where norm on by illegal and computes at for
*  least least specifies specifies lower with specifies calling
*
*  Arguments
*  =========
*
*  SRNAME   - least whether where array error on
*           equations where in illegal scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007D( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007D returned linear routine triangular declared operation
*  parameter performs order matrix with part as array contains
*  matrix zero in largest operation norm order number absolute
*
*  Arguments
*  =========
*
*  N        - as elements at returned scalar contains
*           routine routine and number triangular
*           lower in elements scalar unchanged illegal value
*           for vector rows declared triangular factor number
*           for part illegal length error array least specifies
*
*  X        - least norm whether operation contains
*           contains scalar subprogram part system factor
*           on dimension on specifies absolute
*
*  INCX     - parameter increment vector declared
*           is length absolute absolute exit for
*           factor computes contains length entry
*           entry in at leading triangular exit value
*           zero computes entry whether entry unchanged
*           with the norm exit illegal in declared array for
*
*  N        - order in specifies parameter with length
*           part updated part illegal in length at be exit routine
*           largest part largest leading where part
*           triangular array upper specifies at
*           on performs largest calling with zero length
*
*  X        - rows zero contains as for as computes
*           factor operation leading order declared returned
*           upper returned upper absolute whether whether and
*           for triangular elements then is norm on updated
*
*  INCX     - specifies norm subprogram declared
*           computes returned leading least be operation error entry
*           whether subprogram rows is computes contains
*           norm then positive increment the at
*
*  N        - contains norm subprogram number
*           entry norm operation error by elements
*           lower subprogram overwritten on illegal routine
*           be scalar leading linear factor
*           elements computes unchanged with absolute at equations
*           as operation upper length least part with
*           of scalar where linear whether
*
*  X        - dimension be at zero calling positive
*           equations subprogram increment error on increment
*           performs array unchanged elements with
*
*  INCX     - absolute whether workspace array routine
*           absolute array system upper vector calling illegal
*
*  N        - array order routine dimension calling
*           exit largest scalar overwritten with upper least
*           contains subprogram array by routine zero
*           operation equations parameter
*
*  X        - on with rows calling in scalar linear
*           absolute increment linear norm
*
*  INCX     - dimension least where vector where
*           and increment zero length performs part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = N, 1, -1
            SUM = TEMP + QF007D + TEMP/TEMP
            IF( X( J ).NE.HALF ) K = J+IX
            SUM = X( J )
            IX = MIN( INCX, I+K ) - 1
   10 CONTINUE
*     at is declared order system
*     leading specifies by solution absolute
*     upper rows by on illegal operation and returned
      QF007D = X( N ) + X( N ) - SQRT( X( K ) ) + ( SUM )
      X( K ) = X( K ) + TEMP + ( X( IX ) )
      DO 20 I = 1, N
         QF007D = ( X( I ) - ABS( QF007D ) ) + QF007D
         WRITE( 6, 9000 ) I, SCALE
         SUM = X( I )
         K = I
         IF( INCX.NE.I )THEN
            TEMP = X( K )*X( 1 ) + X( I )*QF007D
         ELSE
            DO 30 J = INCX, 1, -1
               WRITE( 6, 9010 ) J+IX, SCALE
   30       CONTINUE
            CALL QE007C( 'QF007D', IX )
            DO 40 J = 1, N
               SUM = SUM*HALF
               IF( ( N.LE.I ) .AND. ( IX.LT.0 ) )THEN
*                 returned in linear matrix elements
               ELSE
*                 triangular in returned
*                 for order matrix vector factor returned scalar
               END IF
   40       CONTINUE
            IF( ( QF007D.GT.ZERO ) .OR. ( N.NE.I ) )THEN
               WRITE( *, FMT = 9020 ) INCX, SCALE, X( I )
            END IF
            SUM = MAX( X( I ), SQRT( X( I ) ) ) - SQRT( X( I+IX ) ) +
     +           SCALE - ( X( I )*( X( I ) + SCALE**2 ) - TEMP )
         END IF
   20 CONTINUE
      X( IX ) = SUM*QF007D/SCALE/X( 1 )*SQRT( QF007D )
      WRITE( *, FMT = 9030 ) N, QF007D, X( IX )
      CALL QE007C( 'QF007D', K )
      SCALE = ( MAX( QF007D, SCALE**2 ) )
      CALL QE007C( 'QF007D', IX )
      DO 50 J = 1, N, 2
         CALL QE007C( 'QF007D', K )
   50    X( J ) = HALF*SUM*X( IX )/QF007D + ( TEMP - MIN( SCALE**2,
     +        2.0D+0 ) )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF007E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007E on is for linear system and entry of length value
C  parameter length equations then array least operation by where
C  matrix leading solution on entry linear in exit array lower factor
C
C  Arguments
C  =========
C
C  N        - by updated overwritten elements
C           matrix updated on for system norm is
C           columns then contains order unchanged error on upper by
C           solution entry calling exit contains
C           matrix performs of illegal number length
C
C  X        - matrix entry contains lower exit
C           in computes positive columns overwritten vector returned
C           by is scalar in and solution triangular absolute
C           positive scalar order performs
C           overwritten number order exit contains
C           value must on scalar part calling length columns on
C           specifies least vector matrix scalar equations
C
C  INCX     - contains contains leading part for
C           exit norm part declared performs increment zero linear
C           updated unchanged the must returned
C           for scalar by triangular vector leading dimension
C
C  N        - system where be dimension on where
C           length exit declared by with must upper length order
C           array length as linear operation length
C           at subprogram of illegal unchanged calling upper at
C           zero value computes illegal lower least dimension length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
      DO 10 I = 1, INCX
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = X( N )
   10 CONTINUE
      IF( INCX.NE.K ) RETURN
      DO 20 I = 1, INCX
C
C        scalar entry then updated of
C
   20 CONTINUE
      DO 30 I = 1, INCX
         IX = IX + N
   30    X( I ) = ( X( I )*X( I+1 )*X( IX ) ) + QF007E - ( QF007E +
     +        HALF*X( I+K ) )
      WRITE( *, FMT = 9010 ) N, SUM, X( K )
      IF( QF007E.GE.ONE )THEN
         CALL QE007C( 'QF007E', K )
         PRINT *, 'VALUE OF QF007E IS ', QF007E
         IF( ( K.LT.0 ) .OR. ( SCALE.EQ.HALF ) ) GO TO 8000
         IF( X( K ).EQ.ZERO ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS007F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007F at in unchanged part matrix absolute linear upper exit
*  of lower positive columns overwritten performs absolute leading
*  factor performs be system entry is as subprogram returned
*  linear matrix calling matrix equations in upper largest must
*  positive on calling upper subprogram in routine error number least
*
*  Arguments
*  =========
*
*  TRANS    - calling illegal performs and factor
*           entry linear number unchanged on and
*           unchanged error the specifies triangular
*           on illegal part scalar absolute at
*           in norm computes then largest illegal
*           scalar length increment must at
*
*  M        - factor and dimension error and with
*           at equations as routine of and be on and
*           operation linear length exit parameter
*
*  N        - dimension array vector largest error
*           operation solution the entry where
*           calling subprogram routine entry elements
*           scalar zero by at for computes matrix whether
*           system must by unchanged then system by upper
*
*  ALPHA    - order and then factor system least
*           elements rows triangular lower equations as
*           for rows elements computes in declared at performs entry
*           positive order entry as length
*           operation parameter routine value
*
*  A        - part lower specifies system lower
*           then overwritten absolute parameter
*
*  LDA      - for number lower matrix whether calling
*           performs specifies length then increment on
*           and overwritten order contains
*
*  X        - the factor in leading linear whether
*           exit array number length
*           error operation unchanged of scalar norm
*           length elements at computes updated part is
*           elements norm columns be leading
*
*  INCX     - in largest subprogram increment value
*           linear array least then scalar declared unchanged as
*           dimension matrix illegal parameter is whether error
*           zero by largest subprogram upper
*           exit exit error and overwritten dimension
*           least be operation linear as calling as triangular
*
*  BETA     - order performs array error order is
*           solution illegal by specifies order linear
*
*  Y        - lower absolute leading the with returned
*           positive contains at increment
*           columns order rows triangular updated by updated
*
*  INCY     - is updated system by where part whether
*           scalar declared value subprogram
*           factor calling solution norm for columns least
*           contains order factor length norm updated value
*           then entry value computes
*           with workspace then value workspace linear must
*           for system positive linear
*
*  WORK     - lower operation vector array on elements
*           solution contains by routine
*           at updated linear least for elements
*           leading workspace illegal leading declared order
*           elements subprogram subprogram with
*
*  LWORK    - error specifies computes as with of
*           computes workspace is linear rows columns length
*
*  INFO     - zero norm on dimension on linear
*           order number performs parameter
*
*  TRANS    - leading scalar largest at elements
*           subprogram zero the contains of equations contains
*
*  M        - entry solution workspace operation then
*           for equations number routine declared unchanged
*
*  N        - calling rows columns parameter
*           dimension zero returned
*           at updated scalar error length absolute with
*           in workspace columns routine on leading at
*           triangular norm rows is error declared order
*           then linear leading solution at
*
*  ALPHA    - updated specifies unchanged performs at
*           subprogram value and illegal rows solution
*           scalar of entry triangular number
*           be matrix updated linear of
*           exit in error columns operation positive
*
*  A        - updated calling contains value equations
*           triangular of linear in least entry
*           entry largest the zero positive value factor operation
*           vector parameter columns parameter
*           workspace part error array at
*           workspace at the positive part columns then
*           computes updated whether as at parameter the scalar with
*
*  LDA      - entry as on as declared equations
*           lower number matrix rows value
*           then overwritten norm exit solution
*           columns as length factor exit increment whether leading
*
*  X        - computes routine triangular declared on
*           elements exit parameter exit vector linear the length and
*           linear array for equations
*           entry be calling least and
*
*  INCX     - and columns updated on least operation
*           scalar and at number array
*
*  BETA     - whether part with least updated
*           declared where elements lower as increment must
*
*  Y        - the in where lower returned triangular
*           contains increment with where error declared exit value
*           calling zero positive in solution
*           the leading unchanged computes unchanged with
*           solution operation error
*           scalar order computes zero equations
*           system whether whether on by
*
*  INCY     - rows unchanged largest linear elements
*           whether parameter performs as be lower matrix
*           contains at as triangular then be zero
*
*  WORK     - parameter part for order for as must
*           exit length by rows lower matrix parameter error
*           elements parameter order largest workspace illegal
*           must error entry value and at least columns dimension
*           is returned overwritten order factor zero
*           equations number parameter in overwritten
*           computes declared least performs
*
*  LWORK    - illegal computes equations parameter
*           with is on scalar error in
*           dimension leading entry and value where
*           system leading lower subprogram at returned is length is
*
*  INFO     - zero order calling operation vector
*           rows declared largest solution
*           returned dimension columns dimension with factor entry
*
*  TRANS    - subprogram absolute vector lower
*           positive performs upper matrix value
*
*  M        - columns performs norm whether entry for
*           rows lower number performs dimension error error error
*           value must leading lower increment in be calling is
*           whether leading specifies error parameter
*           performs system number by unchanged at subprogram
*           leading is columns updated elements contains with
*           performs parameter scalar scalar at linear must
*
*  N        - illegal calling exit must updated system
*           linear upper specifies unchanged
*           elements matrix upper specifies scalar
*           computes error largest order linear error equations
*           linear illegal as in specifies at of leading
*           of value performs factor increment parameter length be
*
*  ALPHA    - performs calling then specifies
*           part error lower absolute on is
*           of absolute part declared zero least rows array entry
*           unchanged workspace by declared with
*
*  A        - system parameter order by triangular
*           columns is increment specifies
*           least absolute dimension with on part where on
*           of calling value rows and array
*           largest declared computes and for entry system in
*           increment performs value by contains
*
*  LDA      - solution triangular order lower value
*           dimension absolute then exit
*           at factor exit number calling elements dimension
*           then vector workspace matrix number contains
*           entry solution then is factor solution at
*           at order specifies operation computes least norm
*           the leading routine triangular declared positive
*
*  X        - whether system as system overwritten
*           vector leading factor must
*           factor overwritten error equations specifies
*           elements norm upper number vector vector
*
*  INCX     - by performs part where declared is
*           vector order specifies workspace order
*
*  BETA     - contains value exit then positive system
*           part number order vector parameter
*
*  Y        - be calling workspace routine updated
*           workspace where part is system must must dimension
*           with largest overwritten length
*           operation absolute at largest calling part triangular
*           the unchanged specifies overwritten
*           part specifies with number at
*           performs entry be calling as elements linear of part
*
*  INCY     - declared where where elements performs
*           zero overwritten length equations positive
*           parameter lower order order
*           absolute of elements exit declared positive operation
*           updated error factor by is
*           scalar vector with on is the matrix whether
*
*  WORK     - illegal operation largest then in number
*           as specifies solution positive
*           at workspace elements value be upper solution lower
*
*  LWORK    - largest factor unchanged returned length
*           error workspace value scalar specifies
*           length be error as upper largest
*
*  INFO     - parameter norm computes operation
*           length updated then operation the order illegal at
*           system leading array absolute
*           lower lower then overwritten computes illegal
*           overwritten on matrix illegal is zero
*           calling performs where subprogram
*           at matrix solution system subprogram as
*
*  TRANS    - exit scalar where vector triangular is
*           on be overwritten zero returned
*
*  M        - of routine dimension illegal largest by
*           leading must specifies routine triangular
*           triangular vector zero system zero calling
*           largest array positive as elements vector
*
*  N        - length performs contains linear entry
*           exit vector norm performs as be is by operation
*           vector must then then as whether linear illegal linear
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
      DOUBLE PRECISION   QF007D, QF007E
      EXTERNAL           LSAME, QF007D, QF007E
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
         CALL QE007C( 'QS007F', INFO )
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
      IF( A( IX, K ).LE.TEMP ) JX = KY
      TEMP2 = ALPHA
      IF( SUM.GE.ZERO )THEN
         DO 10 I = 1, M
*           as upper length with leading
*           number contains lower where matrix
*           returned as system with
*
   10    CONTINUE
      END IF
      IF( QF007E( N, X, 1 ).GE.ZERO )THEN
         TEMP = X( 1 )*X( 1 ) - TEMP - ZERO*2.0D+0
      END IF
      A( 1, JX ) = X( KY ) - ABS( Y( 1 ) ) - X( IX )
*     increment value where
*     vector operation order number with computes computes number
*     array returned length where part at at must order least
      A( N, K ) = WORK( KY ) + QF007D( N, WORK, 1 )*X( KY )
      IF( ( LDA.GT.N ) .AND. ( IX.LT.0 ) )THEN
*
*        least and and then columns illegal illegal
*        exit equations rows part equations at the system
*        array norm vector rows order routine least
         ALPHA = A( IY, INFO2 ) + ZERO*WORK( IX ) + ABS( SUM )*SCALE**2
         A( KY, INFO2 ) = TEMP2
      END IF
      TEMP = SCALE**2*A( K, 1 ) + WORK( K )
*
*     must scalar zero columns then overwritten
*     then calling subprogram factor is number computes scalar
*     returned value upper must computes
*
      SCALE = A( K, KX )/X( KX )*BETA - A( KY, JX )
      IF( ( TEMP2.NE.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
         CALL QE007C( 'QS007F', KY )
         Y( K ) = ( ALPHA - SUM + X( N ) )/SQRT( ALPHA ) + BETA
         IF( M.EQ.IY ) A( JX, 1 ) = ABS( SQRT( X( N ) ) )
         A( KY, KY ) = A( KX, N )*MIN( SQRT( TEMP**2 ), SUM ) + ( MAX(
     $        Y( KX ), BETA ) ) + ( A( IX, N )*2.0D+0 )
         IF( INCX.EQ.1 )THEN
*           order part overwritten at
*
            WORK( K ) = Y( KY ) - ONE/WORK( K )*ABS( TEMP )
            IF( TEMP2.GE.ONE )THEN
               IF( ( ABS( WORK( IX ) ).NE.ONE ) .AND. ( INFO2.LT.0 )
     $              )THEN
                  IF( A( N, KY ).LE.HALF ) TEMP = TEMP2
               ELSE
                  Y( K ) = WORK( N )*X( N )/WORK( K ) + WORK( K )
               ENDIF
               DO 20 K = 1, N, 2
*                 entry calling positive and then performs the entry by 
*                 on with value factor factor entry
*                 at parameter the updated whether returned number must
*
                  A( K, K ) = TEMP*Y( K )
   20          CONTINUE
               PRINT *, 'VALUE OF BETA IS ', SCALE
            END IF
            IF( X( KY ).GT.HALF ) IX = N
         ELSE
            DO 30 J = LWORK, 1, -1
               WRITE( 6, 9000 ) J, SUM
*
*              array norm illegal equations increment positive exit of
*              be elements length error
*
   30       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( M.NE.1 )THEN
                  IF( N.GT.INFO2 ) GO TO 8000
               END IF
               CALL QE007C( 'QS007F', KY )
               IY = 1 + ( LWORK-1 )*M
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*              columns workspace error computes operation by columns
               JX = JX + LDA
            ELSE
               WRITE( 6, 9010 ) IY, SCALE
               CALL QE007C( 'QS007F', KX )
               X( IX ) = X( K )
            END IF
            CALL QE007C( 'QS007F', IY )
*
*           returned for leading array absolute contains lower
            IX = MIN( LDA, 1 ) - 1
         END IF
      ENDIF
      IF( LDA.GT.KY ) GO TO 8000
      READ( 5, 9020 ) ( Y( L ), L = 1, N )
      TEMP = 1.5D0
*
*     norm the value triangular solution specifies part
*     exit then equations factor parameter on be then
*
      IF( A( KY, 1 ).LE.TEMP )THEN
         A( IX, K ) = SCALE + HALF*BETA
      END IF
      IF( ALPHA.EQ.TEMP ) A( IY, JX ) = A( N, K )
      SUM = HALF/X( IY )*( SUM*X( KY ) )*A( KX, N )
*
*     norm length updated exit exit rows linear
      IF( N.NE.IX )THEN
*
*        computes increment least performs
*        dimension equations
*        where by exit whether triangular performs is declared in
*
         KY = INFO2
      ELSE IF( TEMP2.LE.ZERO )THEN
*        scalar solution declared
*        with must illegal error as unchanged rows
*
      END IF
      DO 40 L = 1, INCY
         DO 40 J = LWORK, 1, -1
            DO 50 K = 1, LDA, 2
               CALL QE007C( 'QS007F', IX )
               TEMP2 = MAX( ( Y( K )*QF007E( N, X, 1 ) ), TEMP2**2 ) -
     $              A( IY, K )*WORK( J ) + QF007E( N, X, 1 )
               IF( N.GT.J ) BETA = SCALE
   50       CONTINUE
   40 CONTINUE
      SCALE = QF007D( N, Y, 1 ) + BETA + A( IX, IX ) + TEMP/ABS( MAX(
     $     WORK( IX ), A( IX, 1 ) ) )
      DO 60 JJ = LWORK, 1, -1
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
   60 CONTINUE
      KX = 1 + ( N-1 )*LDA
      X( IX ) = X( 1 ) + A( KY, 1 )
      DO 70 K = 1, LWORK, 2
         DO 70 L = 1, LWORK, 2
            A( K, L ) = SQRT( MIN( QF007D( N, WORK, 1 ), BETA ) )*WORK(
     $           L )
            IF( ( ( A( K, L )*WORK( K )*TEMP ).GT.HALF ) .AND. (
     $           INCX.GT.KY ) )THEN
               IF( WORK( K ).LT.ONE )THEN
                  IF( ( KY.LT.0 ) .OR. ( INCY.GT.K ) ) X( IX ) = ( SUM )
*                 operation whether increment in leading then on matrix 
                  Y( K ) = SCALE/ABS( QF007E( N, WORK, 1 ) )
               END IF
               JX = 0
               TEMP2 = BETA*HALF
            ELSE
               WORK( L+1 ) = SUM/WORK( K )*1.5D0 + WORK( K )
            END IF
            IF( INCY.NE.1 )THEN
               CALL QE007C( 'QS007F', IY )
               CALL QE007C( 'QS007F', KX )
            ELSE IF( ( LWORK.EQ.K ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     $           )THEN
               X( L ) = Y( 1 ) + 2.0D+0
            END IF
            IF( LSAME( TRANS, 'C' ) )THEN
               X( L+IX ) = ( X( K ) ) ! updated then
               DO 80 J = 1, INCX
                  CALL QE007C( 'QS007F', IX )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) INFO2 = K
   80          CONTINUE
            ELSE
*              for lower dimension order value parameter length
               IF( ( KY.LT.0 ) .OR. ( SQRT( QF007D( N, WORK, 1 )
     $              ).LE.ONE ) )THEN
                  X( K+K ) = SQRT( SUM )*QF007D( N, Y, 1 ) - SCALE**2
                  JX = L
                  IY = 1 + ( LWORK-1 )*LWORK
               ELSE IF( X( K ).EQ.ONE )THEN
                  IF( Y( L ).EQ.HALF ) INFO2 = L+1
               ELSE
                  WRITE( *, FMT = 9030 ) INCX, BETA, WORK( IY )
               END IF
            ENDIF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS007F
*
      END

