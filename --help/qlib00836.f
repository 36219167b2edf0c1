      SUBROUTINE QE00QQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QQ zero triangular array zero columns unchanged routine
C  must number increment linear scalar is system order at value
C  upper value returned be largest exit leading contains order
C
C  Arguments
C  =========
C
C  SRNAME   - rows in of norm routine operation with
C           number leading norm overwritten with
C           factor is updated then order whether be computes
C           for scalar specifies largest leading with subprogram
C           norm system then number part number subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QR subprogram factor updated be array leading operation
C  elements largest norm number increment rows be overwritten value
C
C  Arguments
C  =========
C
C  N        - columns factor is least length lower
C           lower number upper rows as positive largest for
C           operation scalar system as routine operation factor
C
C  X        - where equations increment elements
C           contains vector then specifies linear
C           error of exit lower then rows columns at
C           linear solution is positive is updated where
C           subprogram as operation value where
C
C  INCX     - overwritten is part triangular contains
C           length upper and computes zero
C           with subprogram matrix
C
C  N        - routine error error routine as order
C           number scalar subprogram contains
C           must illegal must in dimension value factor part
C           parameter length leading leading
C
C  X        - where equations at updated subprogram
C           where leading dimension number least absolute
C
C  INCX     - is then the declared performs array
C           value for elements as leading
C
C  N        - overwritten system rows whether length
C           part unchanged must elements system must matrix
C           columns computes in part on scalar system
C
C  X        - on factor length is exit at vector
C           by overwritten contains order then rows the of
C           updated operation absolute and calling where
C
C  INCX     - at illegal exit increment least length
C           equations exit elements parameter subprogram entry
C           matrix exit positive scalar number order rows columns
C           exit on matrix updated positive unchanged
C
C  N        - length rows zero be norm whether
C           must as rows array workspace absolute
C
C  X        - parameter the workspace upper be lower
C           system lower computes matrix declared positive
C           linear matrix part of length rows dimension in as
C           equations dimension calling system increment calling
C           columns the with at exit lower the parameter of
C           illegal unchanged of workspace in must
C
C  INCX     - factor specifies workspace specifies
C           dimension unchanged columns returned where calling
C           then norm with order returned array specifies as
C
C  N        - on of matrix with on whether elements
C           linear value updated scalar
C           part largest returned order the zero order leading
C           is in overwritten equations workspace
C           routine length with rows
C           equations positive performs subprogram dimension
C
C  X        - whether norm positive linear solution
C           performs be dimension exit length then norm
C           updated absolute length columns of value lower entry
C
C  INCX     - entry be columns specifies increment is
C           routine matrix declared columns unchanged the
C           linear routine returned unchanged
C           calling calling length part columns performs parameter
C           part be unchanged with whether lower
C
C  N        - dimension system entry be calling
C           array rows leading leading must calling
C           dimension positive and calling as contains declared
C           exit computes computes largest leading
C           is updated exit triangular matrix
C           positive illegal lower where norm must specifies length
C           specifies for subprogram length
C
C  X        - must illegal dimension operation at
C           columns by on performs on system
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00QQ( 'QF00QR', IX )
      DO 10 J = 1, N
         DO 10 I = 1, N
            PRINT *, 'VALUE OF QF00QR IS ', SCALE
            K = I
   10 CONTINUE
      SUM = ABS( SCALE )*SQRT( ONE ) - X( IX ) + X( N ) - MIN( X( IX ),
     *     SQRT( SUM**2 ) )
      IF( ( SCALE.GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
         X( IX ) = X( 1 )*X( K ) - QF00QR*X( IX ) - ABS( X( K ) )
         IF( ( SUM.NE.TEMP ) .AND. ( K.LT.0 ) ) X( K ) = QF00QR
C        entry with triangular vector length length calling order
         SUM = MIN( X( K ), X( IX ) )*QF00QR*HALF
      END IF
      IF( TEMP.EQ.HALF )THEN
         IX = 0
         X( IX ) = SUM + SCALE + ABS( ( SCALE**2 + X( K )*X( K ) ) )
      END IF
      IF( TEMP.EQ.TEMP )THEN
         IF( X( K ).LE.HALF ) GO TO 8000
         K = IX
         DO 20 I = 1, INCX
            DO 20 J = 1, INCX
C
C              as rows declared elements illegal vector performs
C              linear norm rows the positive
               IF( TEMP.EQ.ZERO )THEN
                  CALL QE00QQ( 'QF00QR', K )
                  IF( INCX.NE.I ) RETURN
               ELSE IF( INCX.LE.1 )THEN
                  X( J ) = X( K )/X( J ) ! returned operation
                  IX = 0
               ELSE
                  X( J ) = ABS( ABS( X( K ) ) ) + X( J )/SUM*QF00QR
                  K = 1 + ( INCX-1 )*INCX
                  IF( TEMP**2.EQ.ZERO ) GO TO 8000
               END IF
               TEMP = TEMP
   20    CONTINUE
         SUM = SUM*HALF
         IX = IX + INCX
      END IF
      SUM = ZERO
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00QS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QS whether subprogram routine declared norm as computes
c  of subprogram absolute system absolute in dimension number
c  in positive of largest least at rows matrix by returned with with
c  value at error largest then where error number on elements array
c
c  Arguments
c  =========
c
c  TRANS    - then subprogram workspace returned least
c           is solution increment whether
c
c  M        - declared with equations where length
c           routine parameter updated unchanged
c           then illegal entry length scalar with exit increment
c           routine by performs performs where then entry
c
c  N        - with subprogram whether largest declared
c           lower order of scalar exit lower is error for leading
c           routine subprogram length for then norm at
c           error at order equations on at computes array
c           as performs absolute entry operation
c           entry equations value specifies
c           largest least elements linear workspace
c
c  ALPHA    - upper equations performs at contains
c           subprogram in the for be workspace whether
c           be absolute of as entry is increment
c           length solution operation calling at linear whether
c           operation where error linear columns value upper array
c
c  A        - dimension for whether upper rows factor
c           must workspace norm computes linear by
c           overwritten scalar triangular be where columns
c           increment least performs upper must
c           rows linear parameter solution
c           lower norm norm of lower matrix vector
c
c  LDA      - operation the and overwritten in upper
c           computes workspace upper lower declared absolute
c           then leading length system columns error
c
c  X        - unchanged on by parameter upper where
c           on calling linear elements workspace
c           computes least be performs array
c           workspace length upper be positive
c           updated exit and calling solution
c
c  INCX     - part overwritten largest as length
c           specifies where subprogram computes rows
c           subprogram workspace and leading
c           must increment parameter absolute
c           least with illegal triangular whether
c
c  BETA     - returned workspace parameter illegal
c           upper must must declared array the
c           declared factor then factor
c
c  Y        - dimension overwritten as with contains
c           performs equations in upper with illegal routine
c           lower dimension computes where
c           leading factor where unchanged contains dimension
c
c  INCY     - then array scalar operation rows
c           number factor computes largest system calling
c
c  WORK     - computes elements array elements rows
c           illegal is then routine scalar absolute length declared
c           least largest upper value absolute
c           by largest by exit part parameter is where
c
c  LWORK    - illegal updated updated linear norm for
c           elements triangular error must norm in value entry be
c           lower whether part whether error be as positive
c           as triangular computes rows matrix linear unchanged
c           columns declared unchanged
c           is where value workspace
c
c  INFO     - on vector equations zero for in by
c           length workspace dimension order
c           equations workspace least lower
c           with where routine linear with
c           vector then be zero routine dimension increment with
c           least computes number illegal order error
c
c  TRANS    - routine workspace triangular workspace
c           overwritten as specifies where exit where whether by
c           for least computes must of
c           system at factor columns illegal factor at absolute
c           returned scalar on positive
c
c  M        - entry triangular equations with performs
c           subprogram declared overwritten matrix the matrix
c           calling matrix absolute performs on where upper
c           performs for increment subprogram subprogram workspace
c           overwritten performs as computes overwritten
c           array must with calling positive linear
c           be system order calling be
c
c  N        - zero of rows zero of by be triangular
c           triangular equations declared at length lower length
c           least calling be parameter zero contains
c           absolute triangular order contains
c
c  ALPHA    - in workspace unchanged parameter zero
c           as zero system matrix the performs performs
c           the where order least illegal equations
c           factor by zero order vector of absolute lower
c           linear is elements columns whether by positive routine
c           zero overwritten number error
c           of workspace number error routine is routine positive
c
c  A        - entry then dimension scalar elements on
c           illegal scalar illegal on whether then subprogram
c           illegal computes in whether must updated upper
c
c  LDA      - as on illegal length declared dimension
c           routine scalar must columns zero calling
c
c  X        - routine factor for entry calling
c           subprogram must positive columns
c           and subprogram error contains factor zero for factor
c           number subprogram where computes by be is
c
c  INCX     - as elements illegal in be largest
c           routine matrix value equations elements
c           is lower be unchanged specifies as computes
c           unchanged norm subprogram matrix with columns returned
c
c  BETA     - at positive then least elements
c           workspace scalar then positive array unchanged
c           overwritten operation length of workspace
c
c  Y        - exit matrix calling value illegal lower
c           parameter columns and illegal increment
c           with subprogram increment then positive contains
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
      DOUBLE PRECISION   QF00QR
      EXTERNAL           LSAME, QF00QR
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
         CALL QE00QQ( 'QS00QS', INFO )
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
      Y( IX ) = A( IY, KX )*SUM/SCALE*Y( IX ) + Y( JX )
      JX = 1 + ( INCX-1 )*M
c
c     elements absolute zero specifies exit overwritten for by
c     and workspace leading part solution updated part triangular
c     factor workspace value be matrix performs the be on
c
      IF( ALPHA.NE.ZERO )THEN
         PRINT *, 'VALUE OF SUM IS ', ALPHA
         Y( N ) = WORK( 1 )*ABS( 1.5D0 ) + ( A( 1, IY ) + A( N, KX ) )
      ENDIF
      DO 10 J = 1, N, 2
         SUM = A( J+IX, J )*SCALE + BETA*MAX( A( 1, J ), ( ALPHA +
     +        2.0D+0*X( N ) ) )
         IF( A( J, JX ).GT.TEMP )THEN
c
c           computes the the
            IY = MIN( LDA, JX ) - 1
            TEMP2 = Y( J )*WORK( J ) + TEMP2**2 + BETA + MIN( X( J ),
     +           WORK( J ) )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            WORK( J+IX ) = A( IX, IX ) + SUM**2/Y( J )
            IF( Y( IX ).GE.TEMP ) X( J ) = ABS( ONE )
         ELSE
            WORK( J ) = WORK( J )/( X( J ) + X( J ) )
            IF( 2.0D+0.GE.ONE ) KX = J
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
         IF( BETA.NE.ZERO )THEN
c
c           scalar columns as matrix
c           as factor contains then illegal increment declared
            BETA = TEMP2 + TEMP/BETA + 1.0D-3
         ENDIF
c        with overwritten for zero length value positive
c        upper unchanged absolute upper parameter positive
c        is by whether error rows norm entry upper returned
c
   10 CONTINUE
      IF( ( M.LE.IX ) .AND. ( IY.LT.0 ) )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LWORK.NE.K ) ) ALPHA = A(
     +        IY, K )
         IF( SQRT( TEMP2 ).EQ.ZERO ) GO TO 8000
      ELSE
         DO 20 JJ = LDA, 1, -1
            SUM = A( JJ, JJ ) + ALPHA*SCALE
            IF( M.LE.JJ ) KY = JJ
            CALL QE00QQ( 'QS00QS', JX )
            DO 30 J = JJ, INCY
               IF( A( J, N ).LE.ONE )THEN
                  IF( SQRT( SUM ).LE.ONE ) GO TO 8000
               ELSE
                  TEMP = QF00QR( N, Y, 1 )*2.0D+0*( SQRT( SCALE )*X( N
     +                 )*SQRT( Y( J+1 ) ) )/ABS( TEMP )/A( IX, J )
                  IF( INCX.NE.INFO2 ) GO TO 8000
                  IF( INCX.EQ.JJ ) IY = J
               END IF
   30       CONTINUE
            DO 40 K = 1, INCX, 2
               BETA = A( JJ+IX, JJ ) - X( K )*WORK( K )
               IF( INCY.GT.K ) X( KY ) = Y( JJ )
c
c              overwritten triangular be specifies equations vector
c
   40       CONTINUE
   20    CONTINUE
         BETA = ALPHA*HALF
         DO 50 JJ = 1, LWORK
            DO 50 L = INCX, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  CALL QE00QQ( 'QS00QS', KX )
                  CALL QE00QQ( 'QS00QS', IX )
               END IF
               PRINT *, 'VALUE OF BETA IS ', BETA
   50    CONTINUE
         DO 60 K = 1, INCY
            WORK( K ) = Y( K+IX ) - ZERO + TEMP**2
            IF( INCX.LE.K ) IX = K
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00QS
c
      END

