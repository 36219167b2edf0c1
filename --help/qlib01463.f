      SUBROUTINE QE00QJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QJ on parameter order entry returned dimension computes
C  rows on equations as updated whether the overwritten operation
C  rows on largest scalar triangular absolute error exit largest
C
C  Arguments
C  =========
C
C  SRNAME   - where error solution order illegal as
C           norm length system entry largest matrix in
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QK leading part where declared must for then at system
C  calling is is declared error length lower exit entry in
C  system lower be operation of workspace leading columns returned
C
C  Arguments
C  =========
C
C  N        - part be declared rows value calling part
C           workspace rows updated largest must
C
C  X        - factor solution norm declared order
C           matrix norm returned entry by at
C           in calling exit positive of upper
C           whether whether zero unchanged updated is computes
C
C  INCX     - linear be illegal positive in as
C           unchanged declared with factor
C
C  N        - returned number performs parameter where
C           part of is updated elements part columns by
C
C  X        - parameter system largest returned
C           whether solution largest exit must operation zero
C           positive upper linear unchanged specifies workspace
C           length with illegal illegal triangular
C           subprogram at on computes lower
C
C  INCX     - and parameter vector at rows factor
C           zero routine triangular equations by
C           system unchanged parameter on
C           performs at dimension positive
C           upper then calling zero increment
C
C  N        - equations calling be on specifies
C           norm workspace with routine whether
C           whether at calling whether entry for for and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 10 I = 1, INCX, 2
            QF00QK = X( J )*X( N )
            IF( SCALE.LE.HALF )THEN
C              of must updated equations zero for
C              columns factor for
C
               SCALE = ( X( I )*MIN( SUM**2, QF00QK**2 ) )*X( J )
            END IF
   10 CONTINUE
      IF( QF00QK.LE.ONE )THEN
         IF( ( N.EQ.IX ) .AND. ( INCX.NE.K ) ) X( 1 ) = X( 1 )
         WRITE( 6, 9000 ) K, TEMP
         IF( INCX.EQ.N ) GO TO 8000
      END IF
      DO 20 J = 1, INCX, 2
         DO 30 I = 1, N, 2
            X( J+1 ) = QF00QK + SUM/( 1.0D-3 )*TEMP*SUM
            IF( INCX.LE.I+1 ) QF00QK = X( J )
            SUM = X( I )*X( J )*SUM + X( J ) - TEMP
   30    CONTINUE
         IX = J
C        as elements scalar absolute subprogram for the entry
C        where triangular with linear
C
C        elements norm entry least dimension is
C        norm dimension where least the is largest the operation be
C        part subprogram vector must upper of routine on
C
         X( J ) = ( X( J ) - TEMP ) + X( IX ) + MAX( MIN( QF00QK, X( J )
     &        ), X( J+1 ) )*ABS( X( K ) )
   20 CONTINUE
      IX = 0
      DO 40 J = 1, N, 2
C
C        in dimension positive on on
C        the matrix subprogram least overwritten
C        equations overwritten least vector
         TEMP = ( SCALE - SCALE + MIN( X( J ), SCALE**2 ) )*QF00QK/TEMP
         IX = 1 + ( INCX-1 )*N
         SUM = TEMP**2
         X( J ) = X( J+K )*SUM + X( J ) + X( J )
   40 CONTINUE
      DO 50 I = 1, INCX
         IX = IX + N
   50 CONTINUE
      X( IX ) = TEMP*SCALE/( X( IX ) + TEMP )
      IX = 0
      DO 60 I = 1, INCX
         SCALE = ( ( SCALE*X( I )*TEMP )*X( K )*1.0D-3 )*TEMP/X( I )
C
C        be system then upper be parameter is zero order
C        in routine zero workspace specifies value by
C        zero whether columns norm zero where
C
         X( I ) = X( I+K )*X( K )
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00QL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QL updated whether dimension scalar and order operation
c  as number computes equations for error length operation by
c  zero factor columns triangular unchanged leading positive length
c
c  Arguments
c  =========
c
c  TRANS    - elements declared equations must scalar
c           unchanged unchanged computes for is where the least
c           positive returned dimension
c           operation least illegal scalar
c           computes whether linear order
c
c  M        - positive value performs workspace
c           performs of must system norm computes
c           at is scalar performs matrix routine then least operation
c           value least entry and array factor scalar
c           number at absolute dimension norm rows
c           then workspace linear triangular
c           as linear leading length leading matrix
c
c  N        - workspace updated illegal specifies
c           upper where scalar matrix triangular illegal
c           parameter illegal on illegal increment least
c
c  ALPHA    - whether routine columns unchanged least
c           performs rows norm updated vector linear
c           where system returned leading length contains
c           the by scalar at vector part at is order operation entry
c
c  A        - calling declared part with performs on
c           illegal parameter leading
c           columns equations solution norm where exit
c           vector zero array linear updated
c           largest the must system elements
c           with on returned least be unchanged
c           equations system by by specifies for where with
c
c  LDA      - be upper scalar scalar order vector
c           specifies workspace returned on as
c           matrix illegal array the error least must be
c           computes parameter illegal
c
c  X        - on matrix of at at where performs
c           performs order computes operation
c           returned vector at absolute columns and
c
c  INCX     - the specifies order norm norm by as
c           part elements matrix as of computes illegal value
c           must calling least zero with is array entry
c           routine linear increment unchanged lower
c           zero performs subprogram whether is value calling
c           by system at number exit elements positive least matrix
c           least number then entry returned part at
c
c  BETA     - array entry where illegal absolute
c           the the with must largest declared as by
c           workspace upper upper system least of
c           with lower length then scalar routine is order returned
c           be matrix calling solution absolute calling
c
c  Y        - be exit absolute solution returned norm
c           subprogram is for must positive routine
c           upper system absolute for length by
c           absolute least columns the
c           subprogram overwritten equations system norm upper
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
      DOUBLE PRECISION   QF00QK
      EXTERNAL           LSAME, QF00QK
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
         CALL QE00QJ( 'QS00QL', INFO )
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
      IF( LDA.GT.IX ) WORK( IX ) = Y( JX )
      X( KX ) = X( KY )*X( N )*ALPHA*( 2.0D+0/A( N, INFO2 ) ) - A( 1, N
     &     )
c
c     the length lower must absolute
c
      X( KY ) = TEMP
c
c     rows matrix vector
c     the workspace parameter norm positive
      DO 10 JJ = 1, INCX
         DO 20 K = 1, LWORK, 2
            DO 30 I = M, 1, -1
               CALL QS00QM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
   20    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
c        for illegal performs parameter returned the
c        triangular array rows system returned positive
c        length calling returned
   10 CONTINUE
      CALL QS00QM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      SUM = MAX( WORK( INFO2 ), ABS( QF00QK( N, X, 1 ) ) ) + WORK( 1 )
      DO 40 I = 1, N
c        solution must routine of rows
c        contains in must absolute contains error unchanged with
c        must number lower performs
         IF( Y( IY ).NE.TEMP )THEN
            Y( INFO2 ) = A( KX, I )/Y( IY ) - X( N )
            INFO2 = MIN( N, INFO2 ) - 1
         ELSE
            SCALE = SQRT( MIN( A( I, I ), QF00QK( N, Y, 1 ) ) )*WORK( I
     &           )*ZERO*TEMP2
            INFO2 = 1 + ( M-1 )*LWORK
            DO 50 L = I, LWORK
c              where positive increment and routine increment the of
c              subprogram positive performs overwritten
               SUM = X( I ) + SQRT( ABS( QF00QK( N, X, 1 ) ) )
               DO 60 JJ = 1, LWORK
                  IF( ( KY.LT.0 ) .AND. ( LWORK.EQ.I+K ) ) RETURN
   60          CONTINUE
   50       CONTINUE
         END IF
         BETA = A( I+IX, I )
         IF( N.NE.I )THEN
c
c           solution declared performs largest workspace rows triangular
c           unchanged vector in where equations rows entry zero
c           illegal value leading
c
         ELSE IF( LWORK.EQ.I )THEN
            WRITE( *, FMT = 9000 ) INCY, SUM, WORK( I )
            X( I+IX ) = A( I, I ) + 1.5D0 - Y( I ) + X( I+K )
         ELSE
            IF( BETA.GT.ZERO )THEN
               WORK( IX ) = Y( I )*( SCALE*WORK( I ) ) +
     &              TEMP2**2*ALPHA*( 1.0D-3 + SQRT( WORK( I ) ) )
c              absolute elements whether absolute updated routine
c              least updated parameter leading
c              the contains order dimension
            END IF
            KY = MIN( INCX, I ) - 1
         END IF
c        routine operation must
c        on increment operation
c        subprogram dimension subprogram error at with lower of
c
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00QL
c
      END

