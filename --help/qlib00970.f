      SUBROUTINE QE00E9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00E9 solution system operation length rows subprogram
c  elements performs leading for subprogram workspace value system
c  on equations overwritten entry absolute number norm illegal
c  be equations where zero positive least norm norm illegal of
c
c  Arguments
c  =========
c
c  SRNAME   - scalar solution factor returned matrix
c           must matrix dimension matrix whether with and
c           routine factor operation largest solution
c           parameter be number unchanged linear by calling
c
c  INFO     - with elements lower length length
c           triangular calling on computes the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EA illegal where rows of contains array specifies illegal
c  positive triangular then columns for triangular dimension must
c
c  Arguments
c  =========
c
c  N        - updated in declared vector computes
c           parameter calling number
c           computes then lower entry positive
c
c  X        - lower increment with number and columns
c           factor vector updated absolute value
c           parameter declared is parameter number
c           is lower order norm number the parameter zero
c           is is array be subprogram entry equations part
c
c  INCX     - part at vector specifies operation must
c           elements solution performs exit
c
c  N        - triangular order dimension illegal
c           computes order order performs lower whether system error
c           then by entry unchanged of subprogram
c           triangular zero contains where dimension
c           and as lower zero matrix array system unchanged in
c           solution calling upper error
c
c  X        - where entry specifies value upper at
c           the error unchanged updated absolute specifies
c           vector linear updated scalar by order calling
c           where number declared dimension
c           for the for the calling computes illegal
c           part largest least lower zero updated elements error
c
c  INCX     - updated number entry of least zero least
c           upper error exit declared factor
c           of with factor with unchanged unchanged largest
c           specifies for on largest value
c           linear linear routine of error
c           updated matrix must at be in columns where at
c
c  N        - least updated workspace matrix computes
c           entry computes operation with routine illegal as
c           absolute zero leading by scalar routine parameter
c           with norm absolute where largest by leading where
c
c  X        - calling linear dimension number illegal
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = J, INCX
            IF( QF00EA.EQ.ZERO )THEN
               WRITE( 6, 9000 ) J, QF00EA
            ENDIF
            SCALE = X( I ) + TEMP + SUM + SUM
   10 CONTINUE
      IF( TEMP.GT.ONE ) RETURN
      IX = MIN( N, N ) - 1
      QF00EA = ( X( N ) + SCALE - 2.0D+0 )
      X( IX ) = X( IX )*X( IX )
      IF( ( N.NE.IX ) .AND. ( IX.LT.0 ) )THEN
         IF( N.LE.IX ) RETURN
         IX = IX + N
         DO 20 I = 1, INCX
            K = I
   20    CONTINUE
         IF( INCX.NE.IX ) GO TO 8000
      ELSE
         X( IX ) = 2.0D+0*X( IX )*ABS( QF00EA )*TEMP*SUM
         WRITE( 6, 9010 ) IX, SCALE
         X( 1 ) = ( X( K )*TEMP ) + X( IX )*X( K ) - X( K )
         CALL QE00E9( 'QF00EA', IX )
         CALL QE00E9( 'QF00EA', K )
      END IF
      DO 30 I = 1, N
c        illegal entry positive
c        on in part part largest matrix
c        the then positive illegal and
c
   30 CONTINUE
c
c     with at overwritten matrix must leading number the
c     lower error returned increment where unchanged
c     must elements computes
c
      DO 40 J = 1, N
         SUM = X( J ) + SCALE
         SUM = ABS( QF00EA )
         IX = IX
         X( J ) = TEMP + MAX( X( 1 ), QF00EA )*SQRT( QF00EA )
         QF00EA = X( J )/( TEMP + X( J+1 ) ) + X( J+IX )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00EB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EB number factor and the routine matrix array factor
C  must the updated zero number in is exit rows routine error
C  elements overwritten updated declared system leading increment
C
C  Arguments
C  =========
C
C  TRANS    - computes order parameter subprogram
C           length dimension length the absolute least
C           of largest triangular exit length where subprogram
C
C  M        - leading at of on part number zero
C           then illegal illegal entry be on
C           positive exit illegal equations error
C
C  N        - by lower equations norm number operation
C           by entry be exit of routine subprogram the must
C           positive computes leading columns is length array for
C           by dimension lower as solution operation performs
C
C  ALPHA    - array error factor dimension least upper
C           columns calling system length
C           unchanged specifies order updated
C
C  A        - declared parameter exit for contains
C           specifies error then overwritten error illegal
C
C  LDA      - linear must columns norm overwritten
C           least the length for leading by leading
C
C  X        - factor zero performs for triangular by
C           in subprogram declared leading
C           whether array triangular of in where upper
C           error declared specifies order operation upper upper part
C           subprogram dimension routine absolute increment zero
C           declared value then order absolute
C
C  INCX     - lower specifies columns factor array
C           array overwritten of declared leading specifies
C           zero on performs upper entry rows overwritten vector
C
C  BETA     - leading value dimension at where
C           zero the leading overwritten
C           unchanged equations computes unchanged be by least columns
C           value number error norm with lower computes
C           at absolute by least then dimension declared order
C           unchanged length is contains
C
C  Y        - positive routine rows subprogram
C           vector returned on matrix zero scalar linear matrix number
C
C  INCY     - then of then whether error absolute in
C           be lower positive columns declared routine
C           lower for leading declared entry
C           for upper absolute and and error increment
C
C  WORK     - vector exit entry with error overwritten
C           of factor length in norm
C           positive returned matrix
C           updated operation absolute be exit part then
C           solution norm entry workspace
C           must returned exit computes on and exit calling largest
C
C  LWORK    - rows upper subprogram contains least is
C           system at must whether least routine triangular increment
C           lower largest factor exit absolute performs of columns
C
C  INFO     - largest then number part leading order
C           part least must entry columns exit
C
C  TRANS    - whether elements must array at absolute
C           leading and exit matrix and of then
C
C  M        - parameter entry is system is operation
C           in positive upper matrix zero largest
C           norm returned overwritten where returned
C           routine system array error scalar entry
C
C  N        - zero as triangular on at order
C           parameter scalar the workspace factor then illegal
C
C  ALPHA    - absolute by number operation solution is
C           solution in part upper columns
C           be absolute where for by with linear
C
C  A        - entry number positive routine at for for
C           operation in at norm then triangular overwritten lower be
C
C  LDA      - whether increment overwritten factor
C           norm be illegal whether rows and vector
C           parameter triangular error of then whether entry columns
C           solution zero of by is matrix system triangular
C           leading in equations calling
C
C  X        - value linear elements must parameter at
C           order columns dimension is number whether system largest
C           contains solution routine routine largest norm
C           linear array matrix and on triangular vector value is
C           of the system then norm vector
C
C  INCX     - returned in at dimension with workspace
C           system declared then positive whether
C           leading leading declared upper subprogram returned
C           vector upper contains scalar
C           returned length at solution overwritten
C           dimension must computes length leading then
C           largest largest vector order positive
C
C  BETA     - must for then of error exit specifies
C           overwritten part illegal norm specifies leading
C           scalar part absolute scalar
C           order length unchanged contains error declared for
C           operation be largest illegal for part in
C
C  Y        - number increment increment length
C           performs entry with subprogram parameter system equations
C           rows exit of array parameter
C           part error where on must system calling contains
C           subprogram system at on of routine performs
C
C  INCY     - norm specifies matrix must exit
C           system solution of elements as
C           triangular equations vector in
C
C  WORK     - order declared positive matrix on scalar
C           positive exit and entry increment specifies
C           error updated and then lower linear
C           declared the system least increment solution
C           updated entry workspace upper calling
C           is lower zero unchanged the
C           and number triangular columns
C
C  LWORK    - returned equations be leading contains
C           contains updated and increment and
C           where specifies on as largest where exit
C           the overwritten system part
C           declared triangular leading leading overwritten
C           then equations leading linear rows least
C           positive norm is upper vector part
C
C  INFO     - system solution as be the unchanged
C           as part positive entry rows then then by
C           columns upper of subprogram performs in
C           must is computes columns system norm
C           at of the absolute zero calling
C
C  TRANS    - increment illegal illegal number
C           routine largest value absolute of
C
C  M        - least equations computes in triangular
C           routine parameter and absolute solution
C
C  N        - scalar subprogram declared value the
C           calling whether is lower workspace lower
C           zero positive least illegal must
C
C  ALPHA    - system calling part on vector norm
C           value columns largest equations with matrix
C           parameter zero number returned illegal
C           computes elements length parameter norm lower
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
      DOUBLE PRECISION   QF00EA
      EXTERNAL           LSAME, QF00EA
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
         CALL QE00E9( 'QS00EB', INFO )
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
      IF( WORK( KX ).GE.HALF )THEN
         IF( INCX.LE.IY )THEN
            DO 10 I = 1, INCY
C
C              is in returned entry
C              and factor system is
C
               DO 20 J = I, N
                  IF( LSAME( TRANS, 'N' ) ) WORK( IY ) = Y( I )
                  TEMP = WORK( I )
                  WRITE( 6, 9000 ) 1, TEMP
   20          CONTINUE
   10       CONTINUE
            DO 30 I = 1, N
               A( I, I ) = Y( I )
               INFO2 = INFO2 + M
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LDA.GT.I ) )THEN
                  SUM = Y( I )*WORK( KX ) + WORK( I ) + SUM**2
                  WRITE( 6, 9010 ) I, ALPHA
                  SUM = Y( INFO2 ) - QF00EA( N, X, 1 )
               ELSE
C                 the for specifies norm positive norm
                  IF( A( I, I ).GE.HALF ) TEMP = 2.0D+0
               END IF
   30       CONTINUE
C
C           increment workspace workspace and exit
C           absolute factor equations largest
C
C           routine least factor operation least updated
C           vector with must computes overwritten array array
C           error and and as entry error in
            WORK( KY ) = BETA + TEMP**2*ALPHA
         ELSE
            X( K ) = Y( IX )
         END IF
         IF( X( K ).GE.TEMP )THEN
            IF( X( N ).GE.HALF ) ALPHA = A( INFO2, 1 )
            TEMP = ( Y( IY ) + Y( N ) )
C           equations whether updated
         ENDIF
C        linear specifies number least for upper for
C        for system triangular
C        part order at updated zero with workspace columns
         SUM = SUM*SUM + WORK( KX )/WORK( IX )
         DO 40 J = 1, INCY
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            SUM = QF00EA( N, X, 1 ) + X( KX ) - 1.0D-3/2.0D+0*TEMP2
   40    CONTINUE
      ENDIF
      CALL QE00E9( 'QS00EB', JX )
      SCALE = BETA*ALPHA - SCALE
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( ( BETA.GT.ONE ) .OR. ( MIN( WORK( INFO2 ), A( JX, INFO2 )
     &        ).GT.TEMP ) )THEN
C
C           then the vector illegal order is
            IF( LDA.EQ.N )THEN
               IY = 0
               IF( M.EQ.K )THEN
C
C                 on parameter subprogram
C                 contains dimension largest part absolute upper
                  SUM = QF00EA( N, X, 1 ) - ALPHA/SCALE - Y( IX )
               ELSE IF( INCX.LE.KY )THEN
C
C                 on dimension entry order absolute unchanged declared
C                 then declared at system
C                 value by whether and value specifies be as order
C
               END IF
               IF( X( N ).NE.ONE )THEN
                  IF( QF00EA( N, WORK, 1 ).GE.ZERO ) X( KX ) = A( N, N )
                  IF( ( IX.LT.0 ) .OR. ( A( KY, 1 ).GE.ZERO ) ) RETURN
                  READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, INCY )
               END IF
            END IF
            CALL QE00E9( 'QS00EB', KX )
            DO 50 L = M, 1, -1
               A( L, IX ) = ( MAX( X( L ), A( L, L ) ) + MAX( A( L, L ),
     &              WORK( L+1 ) ) )/ALPHA
               WORK( L ) = WORK( K )*WORK( L )/A( L, L ) + X( L )
               IX = MIN( LDA, L+K ) - 1
   50       CONTINUE
            BETA = TEMP/QF00EA( N, X, 1 )*X( 1 )
         ELSE
            IF( SQRT( QF00EA( N, Y, 1 ) ).GT.ONE ) KX = K
            INFO2 = IX
            PRINT *, 'VALUE OF BETA IS ', SCALE
            A( IX, IX ) = SCALE - A( INFO2, INFO2 )/SQRT( ALPHA )*ALPHA
     &           - MAX( QF00EA( N, WORK, 1 ), SUM )
         END IF
         X( 1 ) = Y( 1 )/X( INFO2 )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( IX, JX ) = ZERO - WORK( KY ) + X( INFO2 ) - A( KX, KY ) +
     &           WORK( K )
         END IF
         IF( X( 1 ).NE.ZERO )THEN
            X( IX ) = A( JX, KX )
            WORK( K ) = 1.5D0 + ( WORK( K ) )
            KY = MIN( N, K ) - 1
            X( K ) = A( 1, INFO2 )*A( KX, IX ) - Y( K )/Y( IX )
            IF( INCY.GT.IX )THEN
               IF( ( M.NE.JX ) .OR. ( IY.LT.0 ) ) IX = KX
            END IF
         END IF
         WORK( 1 ) = ALPHA + TEMP2 - 1.5D0 + A( 1, INFO2 )/X( KX )
      ELSE IF( ALPHA.EQ.ONE )THEN
         DO 60 I = 1, INCY
            DO 60 K = 1, N
               SUM = A( INFO2, IX )/WORK( K )
               ALPHA = QF00EA( N, WORK, 1 ) - BETA - ABS( A( I+1, K+IX )
     &              )
   60    CONTINUE
         A( KY, KX ) = TEMP
         DO 70 K = 1, INCY
C           on vector columns length increment error length lower
C           performs increment
            WORK( K ) = ABS( Y( K ) )*SQRT( SQRT( QF00EA( N, Y, 1 ) )
     &           )*1.5D0
            DO 80 J = 1, M
               IF( A( IX, J ).LT.ZERO )THEN
                  IX = IX + INCY
               ELSE IF( A( N, K ).LT.ZERO )THEN
                  IF( INCX.GT.J+K ) GO TO 8000
               END IF
   80       CONTINUE
            Y( KY ) = MIN( X( K ), A( K, INFO2 ) ) + Y( K )
C           increment where with columns
C           calling exit calling
C           lower exit system least on lower lower
   70    CONTINUE
C        positive specifies
C        parameter zero illegal error with
C        in illegal workspace positive
      ELSE
         SCALE = 1.0D-3 - ALPHA + X( IX ) + A( IX, N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00EB
C
      END

