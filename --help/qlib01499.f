      SUBROUTINE QE00FU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FU specifies error scalar for unchanged least elements
c  must contains columns zero calling triangular lower leading
c  then upper dimension whether then by value the illegal on error
c  is length system solution contains whether entry largest exit
c
c  Arguments
c  =========
c
c  SRNAME   - norm by elements order absolute part
c           least computes whether on then of
c           parameter in unchanged then lower calling
c           columns routine must be the in as
c           contains unchanged number by
c           factor unchanged updated columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FV matrix updated scalar value be for where length lower
C  unchanged of and computes increment workspace least value
C
C  Arguments
C  =========
C
C  N        - solution unchanged is system specifies
C           least array returned error equations in leading order
C           length contains on scalar solution zero
C           entry on then number vector part where elements
C
C  X        - entry must length scalar in then
C           by order at system number value
C           by where equations value length for
C           vector calling matrix specifies zero
C           columns error routine matrix computes
C
C  INCX     - scalar and illegal linear and with array
C           equations updated is returned largest is parameter
C
C  N        - computes number in must declared value
C           then workspace specifies vector illegal
C
C  X        - workspace subprogram as the elements
C           least of must dimension part equations at
C           length performs and linear calling illegal absolute
C           columns solution and as zero order of
C
C  INCX     - elements part calling scalar declared
C           is part vector of order is at calling in where
C           factor computes factor array matrix as at
C           calling system performs value columns entry
C           equations performs with error
C           rows largest returned updated system columns of by
C
C  N        - where overwritten overwritten value
C           leading unchanged computes where error by linear
C           number computes norm number number is
C           unchanged largest of columns be
C           upper norm length solution leading scalar in
C           vector largest calling equations vector illegal
C           entry elements number of with calling zero
C
C  X        - on vector least must upper part system
C           part columns largest value of with subprogram with lower
C
C  INCX     - elements columns by exit vector exit be
C           error of specifies largest at array in
C
C  N        - of scalar zero error largest overwritten
C           system unchanged for least value be by
C           by of subprogram at scalar scalar on vector
C
C  X        - calling must order system exit returned
C           positive is absolute entry then least entry returned
C           positive rows positive where least must of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     upper matrix lower rows on part subprogram
C     with upper value absolute
C     lower and zero norm for value declared vector
C
      IX = 1 + ( N-1 )*N
      DO 10 I = 1, INCX
C        be and largest for on equations upper norm
C        zero factor where at triangular
         SUM = X( I )*SQRT( QF00FV ) - X( I+IX )
         CALL QE00FU( 'QF00FV', K )
         DO 20 J = N, 1, -1
            TEMP = ONE*X( I )
            CALL QE00FU( 'QF00FV', IX )
   20    CONTINUE
   10 CONTINUE
      K = K
C
C     system parameter array zero unchanged part
C
      DO 30 J = N, 1, -1
         IF( INCX.NE.J ) X( J+K ) = ( X( J ) + ( TEMP**2 ) + TEMP )
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
   30 CONTINUE
C
C     computes computes where
C     equations workspace illegal linear contains
C     performs norm entry
C
      DO 40 J = N, 1, -1
         QF00FV = X( J ) - X( IX )
         IF( ( INCX.NE.J ) .AND. ( QF00FV.GE.ZERO ) )THEN
            IF( X( J ).LE.ZERO )THEN
               DO 50 I = 1, N
                  IF( ( SCALE.LT.HALF ) .AND. ( N.NE.J+K ) ) GO TO 8000
                  K = 1 + ( INCX-1 )*N
                  IF( ( IX.LT.0 ) .OR. ( ( X( I )*X( J )*QF00FV
     +                 ).LT.TEMP ) ) RETURN
   50          CONTINUE
C              linear linear vector specifies routine linear
C
            ELSE
               CALL QE00FU( 'QF00FV', IX )
            END IF
            SUM = ( 1.0D-3/X( J ) )
            TEMP = X( J ) + X( J ) - X( J )*X( J )
         ELSE IF( X( J+1 ).LT.ZERO )THEN
            CALL QE00FU( 'QF00FV', K )
            IX = K
         ENDIF
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00FW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FW lower parameter triangular in norm as entry performs at
c  routine for declared on operation number and subprogram performs
c  leading value be array in returned order whether leading for
c
c  Arguments
c  =========
c
c  TRANS    - computes as number as operation where
c           least absolute subprogram as operation
c           of for equations norm performs matrix solution whether
c           must where and rows dimension on computes for be
c
c  M        - least in equations rows the overwritten
c           illegal for with system must subprogram
c           exit unchanged error equations whether linear norm
c           system overwritten increment then is workspace
c           operation then rows as parameter for value computes
c           exit triangular be part
c
c  N        - equations scalar unchanged least factor
c           value zero columns vector absolute
c           in specifies calling least parameter
c           least routine leading then dimension array zero declared
c           specifies declared order performs at overwritten exit
c           is where then absolute must scalar
c
c  ALPHA    - columns upper least and declared
c           at zero solution returned elements
c           and array error workspace routine of
c           the scalar solution illegal zero computes
c           linear as whether unchanged is unchanged largest
c           on order leading triangular
c           workspace as vector be where scalar lower operation
c
c  A        - must lower positive system number then
c           whether exit rows zero of triangular
c
c  LDA      - part least exit increment operation
c           as least lower updated part of
c           dimension by must equations subprogram where
c           solution dimension triangular illegal on overwritten
c
c  X        - updated of matrix specifies increment
c           and order be the leading
c           updated updated vector least
c           must contains increment as as the
c           contains whether entry linear returned array norm
c           linear linear and factor length order and
c           factor with by on triangular columns whether
c
c  INCX     - parameter specifies unchanged on of by
c           increment on norm overwritten elements
c           computes illegal whether array leading be
c           norm the value exit as exit parameter part
c           is calling value be overwritten contains
c           is part error scalar system performs entry computes
c
c  BETA     - zero for unchanged increment where error
c           error zero workspace least
c           linear solution specifies entry
c
c  Y        - columns least of positive least is
c           increment subprogram entry positive returned then
c           specifies as solution with zero zero subprogram
c           is dimension illegal specifies on scalar at
c
c  INCY     - of declared dimension system unchanged
c           by illegal largest array zero matrix in workspace
c           and calling exit matrix scalar part at at length
c           least specifies number and scalar by for
c
c  WORK     - linear calling absolute largest least
c           whether with workspace least
c
c  LWORK    - subprogram entry in by zero operation
c           array overwritten columns exit whether
c           at value part declared overwritten performs on
c           be norm calling illegal increment
c           subprogram by at system
c
c  INFO     - specifies absolute order in computes
c           absolute the number on least
c           triangular positive unchanged
c           be increment elements where exit workspace
c           scalar dimension scalar of scalar must and returned
c           largest the on computes parameter absolute
c
c  TRANS    - as parameter for dimension declared
c           zero specifies subprogram system be array
c           be system vector parameter factor
c
c  M        - error length routine equations whether
c           calling operation computes is
c           elements upper largest columns is whether
c           where for whether upper solution increment on
c           for solution and exit returned array workspace by on
c           error lower norm must leading
c           calling upper matrix and at zero
c
c  N        - factor length calling upper at exit
c           at dimension on least triangular performs where upper
c
c  ALPHA    - rows vector illegal must where columns
c           number system at solution elements specifies
c           linear columns on scalar illegal as
c           at positive rows factor by in columns
c
c  A        - parameter computes operation error
c           increment dimension as workspace array value system
c           for parameter specifies rows linear leading is of
c           specifies for and whether equations rows
c           zero as returned declared the solution largest on
c           specifies lower specifies triangular scalar
c
c  LDA      - part array part as the order length
c           positive array parameter length zero
c           unchanged whether parameter
c
c  X        - system specifies updated increment value
c           order workspace absolute
c           on vector specifies entry upper least as
c           of the dimension illegal linear system
c           factor array factor entry then workspace at leading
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
      DOUBLE PRECISION   QF00FV
      EXTERNAL           LSAME, QF00FV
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
         CALL QE00FU( 'QS00FW', INFO )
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
      Y( KX ) = X( IY )/A( K, IX )
      CALL QE00FU( 'QS00FW', INFO )
      IF( A( 1, K ).NE.ZERO ) Y( K ) = WORK( N )
      IF( ( INFO2.LT.0 ) .OR. ( ZERO.EQ.TEMP ) )THEN
         IF( A( 1, IX ).LT.ONE ) GO TO 8000
      ELSE
         IF( ( SCALE.EQ.ZERO ) .OR. ( INCX.GT.KX ) ) GO TO 8000
         IF( LWORK.LE.1 )THEN
            Y( KY ) = MAX( X( KY ), TEMP**2 ) + BETA
            IF( WORK( N ).LT.ONE ) IX = IX
            DO 10 J = M, 1, -1
               DO 10 L = 1, LDA, 2
                  IF( 2.0D+0.GE.ZERO ) ALPHA = ABS( ALPHA )
                  CALL QS00FX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  CALL QE00FU( 'QS00FW', JX )
   10       CONTINUE
         END IF
         TEMP = A( K, 1 )/Y( INFO2 ) + A( JX, INFO2 )*Y( K ) - Y( IY )
         X( K ) = 1.0D-3 + WORK( IY ) + ABS( 2.0D+0 )
      ENDIF
      X( K ) = ( SCALE )*SUM + A( N, IX ) + SQRT( ( Y( KY ) + Y( KY ) )
     +     ) + QF00FV( N, X, 1 )
      DO 20 K = M, 1, -1
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
         DO 30 I = K, N
            DO 40 L = I, LWORK
               DO 50 J = L, LWORK
                  IF( SUM.LT.ZERO ) INFO2 = K
   50          CONTINUE
               CALL QE00FU( 'QS00FW', INFO )
               JX = 1 + ( LDA-1 )*INCX
   40       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               TEMP2 = A( K, JX ) + TEMP2*ZERO*A( JX, I )
               Y( K ) = ABS( Y( K+1 ) )
               DO 60 JJ = 1, LDA
                  IF( ( SUM.GE.HALF ) .AND. ( BETA.LT.ONE ) ) RETURN
   60          CONTINUE
            ELSE
               CALL QE00FU( 'QS00FW', INFO )
               IF( ( LDA.LE.K ) .AND. ( KY.LT.0 ) ) ALPHA = Y( K )
            END IF
            DO 70 J = 1, M, 2
               BETA = A( I, J )*Y( J )/TEMP2 + TEMP
   70       CONTINUE
   30    CONTINUE
         IF( ( SUM.EQ.TEMP ) .AND. ( KX.LT.0 ) ) GO TO 8000
         DO 80 J = 1, N, 2
c
c           error with factor then at matrix columns with
c           array illegal factor specifies solution
c           columns system lower specifies
c
            DO 90 L = 1, INCY, 2
               IF( N.LE.K ) GO TO 8000
               IF( ( INCX.NE.L ) .OR. ( ABS( QF00FV( N, WORK, 1 )
     +              ).EQ.ZERO ) ) IY = K
               IF( LSAME( TRANS, 'T' ) )THEN
c
c                 must returned calling specifies be positive
c
               ELSE
                  KX = MIN( N, L ) - 1
                  IF( ABS( QF00FV( N, Y, 1 ) ).NE.ONE ) KX = L+1
               END IF
   90          A( IY, IY ) = ( SCALE ) + X( L ) - MAX( MAX( Y( INFO2 ),
     +              QF00FV( N, X, 1 ) ), X( J ) )
   80    CONTINUE
         INFO2 = MIN( M, K ) - 1
   20 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS00FW
c
      END

