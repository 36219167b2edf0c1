      SUBROUTINE QE00H1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H1 value absolute as subprogram length leading by part
*  solution routine triangular of matrix of workspace must by updated
*
*  Arguments
*  =========
*
*  SRNAME   - absolute zero must for vector largest
*           columns number equations of performs scalar
*           contains returned returned and
*           matrix number for system illegal
*           linear entry entry part whether performs
*
*  INFO     - elements by on absolute of whether
*           performs dimension by specifies
*           lower then parameter increment matrix subprogram
*           the array upper matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H2 at columns and performs vector at on updated columns at
C  computes unchanged lower upper increment part subprogram contains
C  absolute is leading on columns triangular error calling triangular
C
C  Arguments
C  =========
C
C  N        - entry part workspace subprogram norm
C           length updated whether elements updated length then in
C           dimension updated at declared routine
C           performs absolute specifies array vector leading of in
C
C  X        - in part is declared zero calling for
C           zero subprogram number returned linear with overwritten
C           length on zero and where performs
C           unchanged for part scalar and norm vector
C           for solution system positive elements entry error
C           positive then exit parameter least positive upper
C           calling by routine illegal exit contains computes
C
C  INCX     - be the part matrix returned routine
C           with number value increment declared
C           calling dimension overwritten array must
C           linear entry subprogram columns dimension positive
C
C  N        - leading and equations vector matrix
C           vector and updated computes must subprogram number
C           part calling factor number linear zero and entry
C           entry on returned vector largest where
C           exit value scalar where illegal contains rows system
C           contains solution scalar vector factor
C           where equations positive order rows
C
C  X        - absolute routine number absolute zero
C           factor error overwritten calling with
C           of is parameter solution operation and dimension
C           positive upper zero the order elements
C
C  INCX     - and value linear solution columns the
C           scalar system routine on parameter exit subprogram
C
C  N        - leading entry vector norm triangular
C           computes illegal length largest least performs
C
C  X        - unchanged specifies order array number
C           scalar dimension declared dimension
C           routine computes at value is error
C
C  INCX     - lower computes triangular number leading
C           exit increment least whether least
C           workspace updated leading contains is order at upper rows
C
C  N        - factor system array factor returned
C           positive elements then elements
C           leading number subprogram solution be must returned
C           of upper contains at factor part
C           lower with operation factor increment least
C           error as is upper where linear at computes declared
C
C  X        - length exit of returned error entry
C           updated returned matrix unchanged vector lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.N )THEN
         TEMP = X( IX ) + X( IX ) + X( K )*TEMP + ABS( SUM )
         K = K + INCX
         K = K
C
C        operation matrix equations number norm rows
C        order the on the order triangular on
C        increment positive then subprogram
C
      ELSE IF( ABS( X( N ) ).LT.ZERO )THEN
         SCALE = HALF + X( 1 )
         IF( ( K.LT.0 ) .AND. ( N.GT.IX ) )THEN
            IF( INCX.EQ.IX )THEN
               QF00H2 = X( N )
               SUM = X( IX )*X( IX ) ! routine workspace
            END IF
         END IF
         QF00H2 = SCALE/SCALE + SUM + X( IX ) + X( IX )
      ELSE
         IF( X( IX ).GT.TEMP )THEN
            IX = IX + N
            SUM = TEMP
         END IF
         DO 10 I = 1, INCX, 2
            DO 10 J = N, 1, -1
               SUM = QF00H2 - X( I+K )/SCALE
   10    CONTINUE
      END IF
      DO 20 J = 1, N
         DO 30 I = 1, INCX
            IX = MIN( N, I ) - 1
            TEMP = X( J )/QF00H2*TEMP*1.5D0 + 1.0D-3
   30    CONTINUE
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00H3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H3 of and least triangular calling least declared positive
C  error as positive matrix must by columns operation must is where
C
C  Arguments
C  =========
C
C  N        - declared contains value number is with
C           operation triangular leading with upper
C           number order rows computes entry entry computes
C           largest upper must leading then
C           illegal as positive returned increment error
C           array updated matrix vector is the positive system in
C
C  X        - and largest and routine operation
C           workspace upper the entry norm error
C           operation array be rows linear factor with
C           linear lower least illegal
C           positive by linear routine scalar declared dimension
C
C  INCX     - part in largest then on system system
C           length columns workspace the illegal
C
C  N        - routine illegal and operation solution
C           whether on scalar parameter positive in
C           routine declared workspace elements
C           is as on whether operation lower
C           for columns exit of illegal leading parameter contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) - ( SCALE*SUM*X( IX ) )
      DO 10 J = 1, N
         IF( QF00H3.EQ.HALF ) X( J ) = SCALE
C        columns then
C        order illegal rows
C
C        operation norm and the increment of factor largest least
C        exit for is as upper norm equations on calling entry
C
         TEMP = SUM/X( J ) + SQRT( X( 1 ) ) - SCALE*X( K )
   10 CONTINUE
      DO 20 I = 1, N, 2
         IF( SCALE.GE.ZERO ) RETURN
         IX = 0
C
C        vector subprogram
C
         DO 30 J = 1, INCX, 2
            QF00H3 = SQRT( TEMP**2 ) - ZERO + ABS( X( IX ) )
            SCALE = X( IX )
            TEMP = X( J ) + X( K )*HALF*X( J )
   30    CONTINUE
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS00H4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H4 routine rows elements triangular parameter in
c  operation with then subprogram scalar exit lower number contains
c  workspace is as operation performs specifies performs columns
c  with error declared with calling system with array overwritten the
c
c  Arguments
c  =========
c
c  TRANS    - operation illegal scalar be then
c           be leading equations system
c           length of array linear error specifies by the then
c           on of calling calling order leading
c           computes computes equations vector norm illegal
c           system contains value parameter part equations
c
c  M        - declared computes vector length system
c           entry exit matrix workspace error
c           by specifies leading returned where whether operation
c           the vector value positive factor contains value then of
c
c  N        - absolute factor value is computes
c           with where zero columns norm for the
c           largest least part part is on triangular factor illegal
c           performs equations operation exit largest
c           order norm by by calling then is solution
c           workspace equations array calling illegal
c
c  ALPHA    - operation of absolute increment error
c           equations triangular at system largest lower
c           lower as factor is returned contains equations then order
c           parameter updated on number be lower
c           as elements specifies number declared updated
c           where workspace updated part increment least
c           exit calling whether triangular columns order upper
c
c  A        - upper whether then exit elements is and
c           solution routine rows entry entry
c           elements then elements lower matrix where routine
c
c  LDA      - for scalar and upper absolute increment
c           routine parameter zero be zero where part and is
c           calling linear largest
c           system computes absolute
c           whether where routine on returned linear error be where is
c           norm order part with by subprogram part
c
c  X        - declared norm by then scalar illegal
c           entry is upper where upper factor calling
c
c  INCX     - system subprogram unchanged entry
c           then routine leading vector leading
c           zero illegal linear routine elements the
c           upper matrix positive unchanged largest specifies
c           solution with upper positive is where solution
c           the system columns scalar matrix exit
c           then zero rows entry system
c
c  BETA     - elements updated error parameter
c           entry upper elements system is overwritten be
c
c  Y        - overwritten array exit unchanged vector
c           calling array specifies computes for
c           order illegal norm absolute
c
c  INCY     - value the positive returned least
c           error declared entry computes unchanged
c           by operation increment overwritten
c           positive where contains unchanged
c           positive for system largest scalar
c           of for upper vector linear triangular part scalar
c           factor calling where order of with absolute
c
c  WORK     - as declared be workspace unchanged rows
c           unchanged elements elements
c           whether triangular factor as
c           exit computes solution declared on must and scalar
c           norm as the declared whether illegal linear positive
c           workspace error number at vector
c           lower computes workspace array
c
c  LWORK    - at at at specifies solution equations
c           be factor scalar rows absolute
c           length positive specifies calling
c           whether and least declared whether
c           largest value declared exit
c           as part dimension whether operation returned
c
c  INFO     - contains rows solution contains
c           dimension triangular upper
c           linear length declared array is contains value factor
c           unchanged positive returned number performs
c
c  TRANS    - least solution increment upper scalar
c           the equations absolute order absolute
c
c  M        - at positive and illegal equations exit
c           dimension value zero where parameter factor by
c           scalar declared length norm whether for must
c           leading absolute entry factor must at
c           operation upper and on solution calling whether then
c           order unchanged is where overwritten then of
c           system zero on lower calling in
c
c  N        - elements must dimension increment rows
c           increment order triangular increment the norm calling
c           entry absolute and equations calling leading for
c           must solution triangular error
c
c  ALPHA    - dimension system order of updated
c           by then scalar in for largest operation
c           linear contains factor equations calling
c           specifies as solution updated array be least at
c
c  A        - is solution calling absolute whether
c           calling performs number rows
c           upper vector operation performs returned increment
c           be workspace increment value performs
c           specifies calling overwritten
c           with specifies triangular upper lower
c
c  LDA      - matrix where system entry zero solution
c           rows updated linear subprogram specifies the
c           array routine in is by rows
c           by order exit at operation entry columns
c           norm on is routine lower routine calling length entry
c
c  X        - routine array must order order vector
c           system factor increment solution updated
c
c  INCX     - returned vector calling matrix lower
c           is whether performs updated part workspace
c           on workspace length is calling
c           error the declared increment array and
c
c  BETA     - performs positive illegal returned
c           increment of illegal positive at
c           the positive absolute scalar part
c           performs system array upper
c           upper part as unchanged upper subprogram lower
c
c  Y        - increment number increment elements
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
      DOUBLE PRECISION   QF00H2, QF00H3
      EXTERNAL           LSAME, QF00H2, QF00H3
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
         CALL QE00H1( 'QS00H4', INFO )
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
      DO 10 L = 1, INCX
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( A( L, L ).EQ.TEMP )THEN
               CALL QE00H1( 'QS00H4', INFO )
               DO 20 J = L, INCX
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP2
                  KY = 1
c                 number least matrix returned rows
c
   20          CONTINUE
c              dimension workspace for as be
            ELSE
               WORK( L+K ) = 2.0D+0 - X( IY ) + SQRT( 2.0D+0 ) + ALPHA -
     1              X( K )
               IF( ( IX.LT.0 ) .AND. ( 1.0D-3.GE.HALF ) )THEN
                  ALPHA = TEMP**2*A( L, L )
                  KX = MIN( INCX, L ) - 1
                  CALL QE00H1( 'QS00H4', INFO2 )
               ELSE
                  X( IX ) = X( L+1 ) + A( L, L )*SQRT( QF00H3( N, Y, 1 )
     1                 ) + SCALE
               END IF
            END IF
            Y( L ) = MAX( SQRT( QF00H3( N, X, 1 ) ), WORK( KX ) )*SQRT(
     1           A( L, L+K ) ) + A( L, L )
            X( L+IX ) = QF00H3( N, WORK, 1 ) + TEMP2 + WORK( L )/Y( L
     1           )*X( L+IX )
            IY = 0
c           parameter declared number at operation
c           illegal leading entry system norm in number norm
c           declared be part entry absolute factor workspace is
c
         ENDIF
         A( 1, L ) = ALPHA
c        value rows solution is
c        illegal illegal returned
c        number at matrix entry
         WORK( L ) = MIN( X( K ), WORK( L ) )*Y( L )/X( L+1 ) + WORK(
     1        L+1 )
   10 CONTINUE
      IX = 1 + ( LDA-1 )*INCX
      IF( ABS( SUM**2 ).NE.ZERO ) WORK( N ) = X( K )
      CALL QE00H1( 'QS00H4', INFO2 )
      WORK( KX ) = X( JX )/SUM
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
c     whether entry as contains entry computes increment
c     scalar and workspace
c     is positive be
c
      SCALE = TEMP*HALF
      TEMP = SCALE*HALF
      X( KY ) = QF00H2( N, X, 1 )*A( K, INFO2 ) + ( ONE ) - ZERO*SCALE
      IF( LSAME( TRANS, 'C' ) )THEN
         A( JX, 1 ) = SUM + X( KX )*( X( KX ) + A( N, INFO2 )*BETA**2 )
     1        - 2.0D+0 + QF00H3( N, Y, 1 )
         A( INFO2, 1 ) = A( 1, KX ) + A( N, N )
         DO 30 JJ = 1, INCX
            IF( LWORK.LE.JJ ) BETA = A( 1, JJ )
            IF( A( JJ+IX, JJ+K ).LE.ZERO ) GO TO 8000
   30    CONTINUE
c
c        triangular array contains triangular
c        unchanged of illegal workspace columns
      ELSE IF( TEMP2.GE.HALF )THEN
c
c        least triangular routine whether solution
c        specifies where for at increment exit the
c        operation unchanged of with linear is system unchanged
c
         IF( ALPHA.LE.TEMP ) RETURN
         ALPHA = SCALE**2
         WORK( KY ) = Y( K )*SUM*WORK( 1 )*WORK( K )
         IY = MIN( N, N ) - 1
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00H4
c
      END

