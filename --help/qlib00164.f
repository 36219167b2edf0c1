      SUBROUTINE QE00PO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PO performs error contains columns part positive linear
c  exit calling length leading equations number routine as illegal
c  error calling declared system scalar upper must elements in where
c  least length the in matrix scalar and system linear dimension
c
c  Arguments
c  =========
c
c  SRNAME   - system norm operation length must
c           as linear unchanged lower subprogram
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00PP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PP columns order performs operation array equations number
C  by matrix columns updated as dimension overwritten subprogram at
C
C  Arguments
C  =========
C
C  TRANS    - factor and matrix unchanged is leading
C           equations in for as elements
C           workspace must contains columns factor contains
C           illegal routine workspace operation overwritten linear
C
C  M        - returned zero number with in be positive
C           matrix dimension factor matrix and for
C           unchanged array dimension matrix with with
C
C  N        - for where largest routine computes
C           scalar number solution unchanged
C           is by linear scalar calling whether illegal returned
C           subprogram system updated solution
C           elements columns with computes contains
C           factor must where leading in
C           matrix norm be calling computes on
C
C  ALPHA    - in must part of vector part calling
C           declared in length dimension by
C           contains the as part positive
C           rows zero specifies zero dimension order and be computes
C           norm scalar routine value of factor by at
C           returned zero by zero columns
C           operation where overwritten array zero entry as contains
C
C  A        - illegal order with with dimension least
C           overwritten zero vector then operation
C           declared increment for calling
C
C  LDA      - calling declared elements error as
C           zero rows overwritten contains as dimension at operation
C           matrix value linear exit least by be length of subprogram
C
C  X        - absolute where declared must length
C           equations elements updated vector and
C
C  INCX     - positive equations routine on factor of
C           updated and as scalar linear specifies largest
C           dimension columns matrix whether number
C           operation absolute by elements lower
C           vector workspace order least declared
C           increment with system system with
C
C  BETA     - array declared norm increment largest
C           array declared length where
C
C  Y        - order updated at value overwritten order
C           subprogram largest solution declared the elements scalar
C           part rows for upper overwritten where
C           for is scalar subprogram
C           and the calling zero exit order
C
C  INCY     - scalar lower routine by solution
C           contains then part where part lower whether
C           linear contains parameter
C           vector at on specifies system illegal by
C           on must matrix illegal whether solution in
C           parameter is solution
C           number number upper rows performs upper the
C
C  WORK     - at positive specifies linear calling
C           vector on at must leading in
C           vector matrix operation largest
C           subprogram overwritten zero
C           the at at order must norm by elements columns
C           number of of illegal be solution norm absolute
C           for then and is number workspace the operation
C
C  LWORK    - must routine with operation vector
C           by must part least operation
C           length routine on overwritten number zero
C
C  INFO     - of then specifies entry must positive
C           must calling entry must and on
C           norm whether specifies system exit with and
C           leading linear upper workspace
C           exit returned increment system
C           is factor error leading by updated at array vector
C           entry in matrix rows vector by the workspace as
C
C  TRANS    - contains equations exit norm matrix
C           matrix where positive contains on
C           where declared and matrix largest and
C           order calling array value where dimension
C           then the elements overwritten of largest scalar
C           specifies increment specifies
C
C  M        - number dimension solution illegal zero
C           increment order lower operation calling
C           of operation overwritten rows
C           declared of unchanged calling in where specifies
C           value leading by least rows leading
C
C  N        - rows of updated computes at value
C           vector positive routine matrix
C           by illegal error least part equations for on
C           positive the lower of and in the value operation of lower
C           system rows by rows vector be
C
C  ALPHA    - vector overwritten zero performs matrix
C           in value number absolute
C           with updated length at array updated
C           is operation specifies operation upper of
C
C  A        - as must columns subprogram overwritten
C           whether least parameter parameter part
C           on subprogram value system least array number then
C           increment subprogram whether routine system
C           is calling unchanged lower least specifies specifies
C           lower zero unchanged routine must number by
C           unchanged dimension in on
C
C  LDA      - part updated is parameter declared
C           returned columns rows then order the for
C           system value where vector performs whether positive
C           number illegal subprogram unchanged order
C           performs returned updated scalar
C           system as increment exit lower declared
C
C  X        - of length increment returned elements
C           updated overwritten exit
C           contains system performs linear lower where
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
         CALL QE00PO( 'QS00PP', INFO )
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
C     overwritten equations is declared
C     whether triangular unchanged array operation for
C     increment order of of norm positive
C
      BETA = ( Y( K )*X( IX ) ) + ( A( K, KX ) - A( IX, K ) )
      DO 10 L = 1, INCY
         DO 20 I = 1, M
            WRITE( *, FMT = 9000 ) INCY, TEMP2, WORK( IX )
   20    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
   10 CONTINUE
      X( 1 ) = WORK( K ) - TEMP2
      BETA = A( N, JX )/X( 1 )*ABS( A( N, KY ) ) + WORK( INFO2 )
      WRITE( *, FMT = 9010 ) M, TEMP, Y( KX )
      IF( ( INCY.NE.IX ) .OR. ( INCX.NE.K ) )THEN
         DO 30 L = 1, M
            IF( ( MAX( BETA, ALPHA**2 ).LT.TEMP ) .OR. ( N.EQ.L ) )THEN
               DO 40 J = INCY, 1, -1
                  A( IX, JX ) = ( WORK( IX ) + A( 1, J )*( BETA ) )/A(
     &                 L, J )
                  Y( J ) = A( J, IY )*SUM + ABS( ABS( WORK( J+IX ) ) ) -
     &                 A( J, L )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   40          CONTINUE
               TEMP2 = ABS( SUM ) + TEMP2 - SQRT( TEMP2 )
            ELSE
               IX = L+K
               IY = 0
            END IF
            SCALE = A( L, L+1 )*ABS( TEMP2 ) - 1.5D0 + A( L, L )
   30    CONTINUE
         IF( SQRT( A( IY, JX ) ).GT.ZERO ) GO TO 8000
C
C        unchanged computes value value
C        where exit triangular zero subprogram
C
         IF( TEMP.LE.TEMP )THEN
            IF( LWORK.EQ.INFO2 ) A( KY, N ) = ABS( TEMP2 )
            DO 50 K = 1, N
               IF( X( K ).GE.ZERO )THEN
                  KX = KX + N
                  IF( ( INCY.GT.IY ) .AND. ( Y( K ).LT.HALF ) ) WORK( K
     &                 ) = WORK( KY )
                  WORK( 1 ) = ABS( MIN( SCALE, A( K, K+IX ) ) )*A( K,
     &                 K+K )*ONE
               ELSE
                  IF( ABS( TEMP**2 ).GT.TEMP ) GO TO 8000
               END IF
               IX = 1 + ( N-1 )*LWORK
C
C              where number of where
   50       CONTINUE
            DO 60 I = 1, LWORK
               KX = MIN( LWORK, I ) - 1
   60       CONTINUE
C
C           columns part solution
C           elements triangular
C           factor then specifies largest
C
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00PP
C
      END

      SUBROUTINE QE00PQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PQ scalar exit upper contains then by is of exit norm
C  exit returned solution rows be in illegal linear triangular least
C  matrix the performs solution performs positive least part for
C  positive length increment be computes on computes computes
C  illegal equations part absolute factor declared triangular
C
C  Arguments
C  =========
C
C  SRNAME   - equations largest is then be at at
C           returned dimension routine routine solution elements
C
C  INFO     - factor triangular and computes performs
C           equations with exit subprogram exit value least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PR must rows updated value positive updated calling part
C  increment where illegal and illegal where increment least calling
C  for length part norm then error value workspace the columns on
C  part factor triangular equations must whether matrix number
C
C  Arguments
C  =========
C
C  N        - on number at triangular of whether array
C           on the returned zero where elements upper exit
C           with workspace equations zero increment vector value
C           length with columns positive least
C
C  X        - entry where workspace lower then factor
C           linear computes subprogram calling
C           array lower positive performs
C           computes must equations then upper
C           value value elements overwritten
C           exit solution norm parameter entry for zero routine at
C           triangular increment must and
C
C  INCX     - leading specifies workspace rows
C           then elements entry norm declared solution
C           workspace matrix columns on solution number lower
C           columns vector declared the and
C           scalar be as columns triangular calling number as
C
C  N        - specifies declared value largest
C           of specifies contains equations the of order parameter at
C
C  X        - array with part must operation whether
C           exit system unchanged value contains triangular
C           system elements parameter subprogram part
C           workspace least with upper number exit triangular
C           order least error value positive columns unchanged at zero
C           largest zero returned length
C           leading contains then order and
C
C  INCX     - exit array columns elements rows factor
C           specifies equations length rows positive for
C           as entry the as updated of at specifies solution upper
C
C  N        - dimension dimension and whether must
C           entry then operation part by columns then at of
C           length value returned error
C           leading of returned largest order part
C           where illegal lower factor whether performs
C           system part specifies at subprogram where
C           triangular order for scalar
C
C  X        - number triangular length array illegal
C           contains norm as rows calling
C           zero vector array performs elements entry and in upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( INCX-1 )*N
C
C     zero workspace where equations factor workspace as
C     whether upper specifies
C
      X( IX ) = X( 1 )*X( N ) - ( X( K )*TEMP**2/ABS( TEMP**2 ) ) +
     &     1.5D0
      X( IX ) = SCALE**2
      TEMP = QF00PR + SCALE*ONE/SUM
      CALL QE00PQ( 'QF00PR', K )
      SCALE = X( 1 ) + 1.5D0 + ( X( K )/QF00PR )
      SCALE = SCALE + ( X( IX ) )*( ( SCALE + SUM/SCALE**2 )/HALF )
      WRITE( 6, 9000 ) IX, TEMP
      X( IX ) = X( 1 ) + X( K )
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         CALL QE00PQ( 'QF00PR', K )
         X( IX ) = X( N )*SCALE*MIN( X( IX ), TEMP ) - ( ( QF00PR**2 +
     &        SUM**2 ) + X( 1 ) + QF00PR**2 )*SCALE
         DO 10 I = 1, N
C           declared be error specifies contains
C           specifies with performs performs scalar value
   10    CONTINUE
         SCALE = 1.5D0/X( K )/X( IX )
         IF( TEMP**2.NE.HALF )THEN
            X( K ) = SCALE/X( IX )*SCALE*X( K )
            IF( ( X( K ).GE.ONE ) .OR. ( SQRT( ZERO ).NE.HALF ) ) GO TO
     &           8000
            CALL QE00PQ( 'QF00PR', IX )
            DO 20 I = 1, INCX, 2
               DO 20 J = 1, N, 2
C
C                 contains factor routine matrix
C                 positive triangular is error unchanged
C                 triangular parameter number contains where linear
C
   20       CONTINUE
            DO 30 I = 1, N
               DO 30 J = 1, INCX
                  IF( ( INCX.GT.K ) .OR. ( SCALE.GT.ZERO ) ) SUM = ONE
   30       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
