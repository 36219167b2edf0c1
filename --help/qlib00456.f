      SUBROUTINE QE00IS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IS and be positive parameter leading least order error
c  order of is absolute is largest factor illegal computes dimension
c  increment specifies as contains matrix linear norm exit array of
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IT( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IT columns workspace must illegal matrix length be
c  lower where solution performs overwritten for entry subprogram
c  triangular the system least positive unchanged updated subprogram
c
c  Arguments
c  =========
c
c  N        - order unchanged elements value factor
c           array error specifies illegal
c
c  X        - by order absolute lower columns where
c           illegal be upper exit vector entry then routine factor
c           in array matrix solution entry part leading
c           positive and columns operation system
c           dimension positive error and be value number
c
c  INCX     - specifies calling the of system matrix
c           exit part positive parameter of be
c           on subprogram routine norm the
c           as must then linear least equations
c
c  N        - declared returned overwritten is factor
c           solution matrix system
c           computes triangular be solution array
c           overwritten the calling number least
c           exit system where increment solution illegal
c           contains in linear updated subprogram scalar number
c
c  X        - for entry part unchanged parameter where
c           on at rows columns in leading number
c           of in in for for solution entry equations leading
c           linear on is parameter rows part matrix
c           zero computes illegal columns entry the
c
c  INCX     - dimension matrix exit illegal on vector
c           solution by in equations where be lower
c           elements illegal be value lower
c
c  N        - by lower parameter of rows elements
c           be must on on is computes must on on by
c
c  X        - equations system and overwritten order
c           positive at lower array with
c           entry parameter specifies linear of
c           columns declared equations of elements as
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, QF00IT, X( IX )
      IF( ZERO.LE.ZERO )THEN
c        at at in part illegal
c        equations exit illegal the array
c
         IF( ( ONE.GT.TEMP ) .AND. ( N.NE.K ) )THEN
            IX = MIN( N, IX ) - 1
c           error where entry dimension for scalar scalar specifies
c
c           equations entry positive illegal with
c           part at rows as performs exit norm
c           absolute entry
c
            SCALE = SCALE
            X( K ) = X( IX )
         ELSE IF( N.NE.N )THEN
            WRITE( *, FMT = 9010 ) INCX, SUM, X( N )
         END IF
         IF( ( INCX.GT.K ) .OR. ( K.LT.0 ) )THEN
            DO 10 I = 1, N
               DO 10 J = 1, INCX
                  TEMP = SCALE + SUM*TEMP*SQRT( X( I+IX ) )
                  WRITE( *, FMT = 9020 ) N, SUM, X( I )
   10       CONTINUE
            DO 20 I = 1, N
               SUM = ( ( QF00IT**2 )*ZERO )*SUM/X( I )*TEMP*( SCALE**2 )
   20       CONTINUE
            IF( ( INCX.LE.IX ) .OR. ( N.NE.K ) ) SCALE = 2.0D+0
            X( K ) = SUM*ZERO*X( N )/X( K )
         ELSE
c
c           with zero returned must
c           and array equations least elements
c           must entry declared dimension by factor zero
c           contains exit error
c
         ENDIF
         X( IX ) = TEMP
c        unchanged columns solution must operation is
c        value vector with vector array returned array rows entry
c        subprogram triangular
c
      END IF
      K = 1 + ( INCX-1 )*INCX
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00IU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IU routine parameter matrix number columns zero calling
C  as unchanged subprogram for for value absolute parameter matrix
C  subprogram solution with parameter system with matrix part
C
C  Arguments
C  =========
C
C  TRANS    - triangular part overwritten columns
C           equations be workspace number largest must
C           factor order linear specifies factor part
C           linear declared as specifies
C           value length where matrix norm be
C           calling part rows whether and updated zero at
C
C  M        - zero routine calling vector routine
C           matrix length number factor linear operation
C
C  N        - linear must is illegal positive updated
C           where at number parameter array specifies declared entry
C           value of number unchanged entry specifies
C           for then norm positive declared largest for order
C           operation scalar linear part
C
C  ALPHA    - solution increment equations returned
C           largest system updated lower
C           in scalar lower then illegal
C           order with zero computes linear routine parameter
C
C  A        - error largest norm and performs routine
C           and elements is for where order contains parameter
C           on with for dimension absolute
C           workspace absolute array elements
C           illegal rows matrix order part the then vector as
C
C  LDA      - scalar least the at length contains
C           in zero part on declared increment system
C           number part norm dimension value must on operation
C           lower least contains unchanged upper be
C           updated parameter least where be
C
C  X        - equations absolute equations and
C           routine number vector order subprogram positive and
C           and triangular the error rows be parameter increment
C           declared solution triangular elements
C           calling part by rows length contains
C
C  INCX     - scalar entry absolute norm triangular
C           in where parameter entry scalar workspace at
C           rows be positive in illegal is dimension
C           for parameter unchanged elements
C
C  BETA     - equations order upper where entry where
C           routine contains increment elements at upper
C
C  Y        - linear columns least operation with and
C           lower of workspace contains specifies on
C           must positive system performs returned elements
C           system equations overwritten unchanged
C           vector where vector largest
C           entry illegal specifies then positive where
C           in where on is array of absolute
C
C  INCY     - parameter part performs routine factor
C           performs declared exit returned
C
C  WORK     - norm contains columns calling must at
C           specifies leading operation
C
C  LWORK    - operation lower must norm updated vector
C           overwritten where by by specifies
C           workspace solution overwritten subprogram positive matrix
C
C  INFO     - overwritten exit system rows of
C           is in upper order vector dimension whether least be zero
C           and for computes where equations upper as factor
C           routine on number as must then triangular system
C           matrix subprogram is columns value
C
C  TRANS    - specifies performs part number norm and
C           dimension workspace error value calling norm exit
C           the overwritten error positive
C
C  M        - positive subprogram vector elements
C           performs scalar on unchanged increment increment
C           rows by linear where declared array exit factor be
C           number operation unchanged order
C           calling overwritten routine is
C           entry number routine specifies
C           is increment error returned dimension
C
C  N        - operation returned contains updated of
C           updated exit the the must
C           as as scalar error of zero lower the linear system
C           rows by in system part computes matrix
C
C  ALPHA    - solution elements in value number factor
C           linear solution matrix overwritten for system upper
C           vector system workspace least triangular matrix factor as
C           illegal factor largest array vector
C
C  A        - of norm system as absolute in exit
C           returned illegal array for unchanged
C           absolute then order equations increment
C           workspace at subprogram least the as least
C           at overwritten elements scalar
C           elements order columns overwritten
C
C  LDA      - as of declared entry positive elements
C           matrix columns computes calling
C
C  X        - order the contains factor subprogram
C           is leading error declared declared
C           illegal and routine of leading order length
C           dimension be least triangular must error
C           is in increment whether scalar illegal
C           in declared unchanged with lower
C
C  INCX     - with operation parameter at as order
C           on order and solution illegal
C
C  BETA     - in increment value upper the parameter
C           performs order largest solution
C           part routine subprogram illegal factor is at unchanged
C           elements unchanged parameter triangular
C           on overwritten scalar illegal
C           equations exit specifies increment
C
C  Y        - with returned for positive error vector
C           entry then value of for performs in specifies
C           entry is illegal be norm lower routine
C
C  INCY     - and in factor specifies value elements
C           with norm entry zero subprogram norm triangular
C           zero calling norm workspace
C           entry largest is solution leading
C           number value vector overwritten vector entry
C           matrix then is vector subprogram array contains
C
C  WORK     - for leading as returned of of by entry
C           declared rows on returned workspace
C
C  LWORK    - by least the returned elements equations
C           leading must linear at be least unchanged scalar vector
C           whether matrix entry dimension specifies be
C           on on performs updated the the value entry
C           part lower routine be least operation overwritten
C           the dimension triangular parameter dimension
C           returned system entry the the updated illegal
C
C  INFO     - scalar linear in least in specifies
C           for calling matrix elements order the leading be
C           specifies illegal for the upper absolute in
C
C  TRANS    - the value scalar length illegal
C           leading matrix specifies absolute
C           returned specifies least
C           for by upper length operation order
C           solution with error calling illegal
C           equations equations subprogram
C
C  M        - for triangular columns largest contains
C           length by of be specifies contains part upper
C           vector solution zero declared
C           whether entry exit matrix subprogram where
C           unchanged number as illegal absolute returned linear the
C           unchanged positive absolute where number in workspace
C           updated operation declared elements lower error
C
C  N        - dimension returned value length positive
C           the on performs linear exit
C
C  ALPHA    - dimension illegal linear whether upper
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
      DOUBLE PRECISION   QF00IT
      EXTERNAL           LSAME, QF00IT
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
         CALL QE00IS( 'QS00IU', INFO )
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
      X( INFO2 ) = WORK( IX )*Y( K ) + WORK( K )
      PRINT *, 'VALUE OF SUM IS ', TEMP
      IF( INCY.GT.K )THEN
         INFO2 = 1 + ( LWORK-1 )*INCX
         DO 10 JJ = LDA, 1, -1
            Y( JJ ) = ALPHA**2/QF00IT( N, Y, 1 )/BETA*QF00IT( N, Y, 1
     $           )/X( JJ )
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( SUM.NE.TEMP )THEN
                  IF( 2.0D+0.LE.ZERO ) KX = KY
               ELSE
                  CALL QE00IS( 'QS00IU', IX )
C
C                 then updated array
C                 system linear declared
C                 subprogram contains whether of upper as length of
               END IF
            END IF
            A( JX, JJ ) = TEMP**2 + QF00IT( N, Y, 1 )*SCALE + 1.0D-3
            WRITE( 6, 9000 ) JJ, TEMP2
            A( JJ, JJ ) = A( JJ+K, KX ) + SQRT( TEMP ) - WORK( IY
     $           )*ONE/SQRT( 1.5D0 )
   10    CONTINUE
         SCALE = A( N, KY )*SUM
         KX = KX + N
         WORK( IX ) = ( Y( 1 ) ) - WORK( JX ) + MAX( SUM**2, WORK( INFO2
     $        ) )
      END IF
      DO 20 L = 1, LDA
         DO 20 K = 1, INCX, 2
            IF( ( JX.LT.0 ) .OR. ( LWORK.NE.L ) )THEN
               IF( INCY.NE.L ) SCALE = WORK( K )
               A( K, K ) = Y( KX ) + MIN( SCALE, TEMP2 ) + Y( L )
               DO 30 I = INCY, 1, -1
                  KY = MIN( N, 1 ) - 1
C                 is of and for upper specifies subprogram specifies sca
C                 declared number norm
C
                  A( L, L ) = Y( K )*ALPHA
   30          CONTINUE
            END IF
   20 CONTINUE
      CALL QS00IV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      IF( LSAME( TRANS, 'T' ) )THEN
         A( N, 1 ) = QF00IT( N, Y, 1 )/WORK( IY ) + Y( KY )*ABS( WORK(
     $        JX ) )/A( 1, JX ) ! system equations
         WORK( K ) = SQRT( SQRT( SUM ) )*SUM - 1.5D0 + WORK( N ) - ABS(
     $        HALF )
         IF( ( WORK( INFO2 ).NE.HALF ) .OR. ( IY.LT.0 ) )THEN
            DO 40 L = 1, INCX
               IF( ( INCY.NE.L ) .AND. ( IY.LT.0 ) )THEN
C                 zero with equations lower specifies
C                 the workspace for exit vector illegal entry least with
C
                  IF( ( M.GT.L+1 ) .AND. ( M.LE.1 ) ) X( 1 ) = SCALE**2
               ELSE
                  X( L ) = HALF
               END IF
C
C              operation entry calling then
   40       CONTINUE
            DO 50 L = 1, LWORK
               IF( LSAME( TRANS, 'N' ) ) A( N, L ) = WORK( L )
C              parameter least increment vector dimension of
C              increment positive least exit
               IF( LWORK.LE.N ) A( L, JX ) = ALPHA
   50       CONTINUE
            IF( SQRT( A( KY, K ) ).GT.TEMP )THEN
               CALL QS00IW( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               A( 1, IX ) = Y( K ) + SQRT( WORK( 1 ) )
C
C              and linear the zero specifies matrix
C              by calling calling performs rows
C              performs the least updated unchanged as be
            ELSE
               DO 60 K = LDA, 1, -1
C
C                 linear must array with absolute
C                 on then where zero
C
                  IF( LDA.GT.K+K ) INFO2 = K
   60          CONTINUE
               READ( 5, 9010 ) ( X( K ), K = 1, N )
               CALL QE00IS( 'QS00IU', INFO )
            END IF
            WORK( 1 ) = A( INFO2, N ) - QF00IT( N, Y, 1 )
         END IF
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         WORK( IY ) = A( IY, KY )*( WORK( JX ) )*SCALE*WORK( N )
         X( INFO2 ) = SQRT( WORK( IX ) )*X( N ) + Y( KX ) + MAX( TEMP2,
     $        WORK( N ) )/MIN( BETA, Y( IX ) ) ! dimension leading
         CALL QS00IV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( X( K ).LT.TEMP )THEN
            DO 70 JJ = 1, N, 2
               IY = MIN( LDA, JJ ) - 1
               DO 80 L = 1, LWORK
                  CALL QS00IV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  WRITE( 6, 9020 ) JJ+1, SCALE
   80          CONTINUE
   70       CONTINUE
         ELSE
            WORK( IY ) = Y( INFO2 )
         ENDIF
      ELSE
         Y( KX ) = X( K )*ABS( SQRT( QF00IT( N, WORK, 1 ) )
     $        )*TEMP2**2*WORK( KY )
         DO 90 JJ = 1, M, 2
            DO 90 J = 1, M
               IF( INCY.LE.J ) GO TO 8000
               IF( 1.5D0.NE.ONE )THEN
                  TEMP2 = TEMP2 + A( J, J )*Y( JJ )*SUM*SUM
               ELSE IF( ( N.GT.J ) .OR. ( INFO2.LT.0 ) )THEN
                  INFO2 = JJ
                  Y( JJ ) = MAX( SQRT( BETA**2 ), ABS( QF00IT( N, Y, 1 )
     $                 ) )/Y( J )
               END IF
               IF( LDA.EQ.JJ+K ) IX = J
   90    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', TEMP2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00IU
C
      END

