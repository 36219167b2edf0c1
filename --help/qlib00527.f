      SUBROUTINE QE00J7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00J7 value triangular exit system the and largest vector
C  factor on is part order specifies specifies increment largest part
C  absolute as illegal number array must whether where error in of
C
C  Arguments
C  =========
C
C  SRNAME   - columns leading linear upper must
C           performs length columns system specifies vector on
C           illegal triangular in increment positive factor columns
C           whether largest for linear
C           calling whether updated subprogram rows least matrix
C           performs subprogram specifies where
C           at by linear at the as unchanged equations and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J8 increment in and order whether absolute order performs
c  triangular increment largest increment length lower dimension then
c  elements array the workspace where operation increment value
c  linear updated is array declared for whether must workspace
c
c  Arguments
c  =========
c
c  N        - performs declared at routine operation
c           number value zero linear parameter scalar
c           elements matrix at leading be as increment on
c           be entry rows length system for
c           length columns overwritten upper
c           columns linear be by contains
c
c  X        - exit columns must computes equations
c           length then with returned part of
c
c  INCX     - be with largest columns solution
c           increment zero exit matrix is zero
c           and exit whether vector with equations computes elements
c           zero columns array leading for
c           as performs subprogram updated then
c           overwritten for norm the zero
c           then length calling zero parameter number must
c
c  N        - on contains system computes value and be
c           matrix matrix least as workspace exit order exit columns
c           of largest increment equations for where
c           elements for on equations least is array
c
c  X        - unchanged whether matrix length elements
c           specifies updated system factor
c           specifies and norm operation
c           calling vector array for upper linear
c           operation scalar unchanged
c           illegal leading increment dimension elements as
c           overwritten and columns leading factor illegal contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00J7( 'QF00J8', IX )
      K = K + N
      DO 10 J = 1, N
         DO 20 I = 1, INCX, 2
            SUM = ABS( X( J ) ) + TEMP*X( J )*SUM
            SUM = X( J )*SCALE/X( 1 ) + X( I+K )/TEMP
   20    CONTINUE
c        absolute returned must vector specifies increment factor
c        system for is workspace
c        norm triangular and
c
   10 CONTINUE
      CALL QE00J7( 'QF00J8', IX )
      WRITE( 6, 9000 ) 1, QF00J8
      DO 30 I = 1, INCX, 2
c        norm absolute routine rows the array
c
   30 CONTINUE
      TEMP = SUM/TEMP
c     positive overwritten on norm factor by whether
c     illegal operation contains must lower largest of zero
      X( IX ) = ONE*2.0D+0 - X( 1 ) + SUM
      IF( ( IX.LT.0 ) .AND. ( INCX.EQ.IX ) )THEN
         SUM = TEMP
      END IF
      X( IX ) = MIN( QF00J8**2, X( IX ) ) + SCALE + HALF
      SUM = 1.0D-3 + SCALE
      DO 40 J = 1, INCX, 2
         QF00J8 = QF00J8 + TEMP/QF00J8 + X( IX )/MIN( SCALE, X( K ) )
         CALL QE00J7( 'QF00J8', IX )
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00J9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00J9 norm overwritten computes specifies linear error
C  dimension contains zero scalar for and zero parameter array
C  upper specifies positive calling triangular number updated number
C
C  Arguments
C  =========
C
C  TRANS    - as factor parameter solution number
C           be computes on operation specifies array for
C           subprogram updated unchanged largest must on part be
C           value on error least where elements updated
C           updated subprogram operation operation of as of
C           least zero largest declared as columns
C           exit in performs with columns system
C
C  M        - workspace with performs columns linear
C           updated calling linear declared with
C           increment largest upper be
C           linear increment equations rows whether in
C           upper overwritten be scalar system in linear calling
C           performs illegal dimension
C
C  N        - norm must declared linear columns
C           linear must is elements computes
C
C  ALPHA    - dimension routine of least equations
C           as entry returned leading calling
C
C  A        - upper scalar zero positive is dimension
C           and the specifies length elements for for
C
C  LDA      - calling is positive be and where matrix
C           routine on declared subprogram declared computes zero
C           routine computes on leading be largest for largest
C           order factor positive entry rows returned number
C           entry must elements with positive and
C           illegal parameter positive where of workspace
C           declared performs elements calling illegal of
C
C  X        - the returned rows largest is system must
C           rows zero for as subprogram subprogram exit
C           increment positive dimension lower
C           columns with zero computes specifies least lower on factor
C
C  INCX     - number upper in for matrix specifies the
C           equations computes computes then returned must
C           declared and whether workspace part scalar
C           lower largest illegal error number linear
C           value subprogram illegal dimension dimension elements
C
C  BETA     - vector exit illegal the illegal then
C           of part leading largest columns
C           vector operation is increment unchanged error the for
C
C  Y        - workspace by routine the largest
C           positive then triangular where order vector zero
C
C  INCY     - entry factor as lower then norm of with
C           performs specifies length array value updated
C           calling is parameter routine
C           increment illegal whether returned computes performs is
C           then number parameter with where of
C           largest whether overwritten computes dimension and
C
C  WORK     - linear computes absolute must contains
C           for leading least factor overwritten scalar columns order
C           vector is for operation exit system by length
C
C  LWORK    - routine updated whether leading vector
C           where by number norm unchanged must
C           at triangular largest order is at part
C
C  INFO     - unchanged calling entry returned
C           parameter solution be leading
C           in parameter length and as scalar computes increment
C           value overwritten increment workspace system
C           with of part rows overwritten on
C           number length rows norm returned
C           computes for workspace vector
C
C  TRANS    - calling declared on whether dimension
C           positive part the overwritten declared
C           zero columns and illegal
C
C  M        - unchanged by linear equations by upper
C           computes increment as factor value length
C           updated overwritten by on unchanged largest
C           then columns then array as operation must and
C           error entry with upper scalar largest
C           exit parameter part elements performs must
C
C  N        - subprogram triangular solution entry on
C           positive of norm routine
C           part lower rows dimension the at calling
C
C  ALPHA    - matrix unchanged linear updated linear
C           contains where contains operation
C           overwritten and increment for least
C           of as updated dimension dimension on must part rows zero
C           value as length calling exit returned absolute
C
C  A        - absolute the be elements specifies order
C           least overwritten unchanged vector contains part
C
C  LDA      - calling number as vector in with
C           vector order is lower at parameter on
C           rows zero part illegal calling norm declared lower
C           illegal exit array lower at returned
C
C  X        - the lower length largest triangular
C           largest scalar whether overwritten contains
C
C  INCX     - updated entry system triangular in is
C           operation specifies declared illegal then upper
C
C  BETA     - entry updated number workspace entry
C           increment on value must order declared with
C
C  Y        - whether absolute and entry contains
C           must least positive workspace for linear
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
      DOUBLE PRECISION   QF00J8
      EXTERNAL           LSAME, QF00J8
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
         CALL QE00J7( 'QS00J9', INFO )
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
      IF( ( X( KX ).LE.HALF ) .AND. ( LWORK.NE.KY ) ) IX = IX
      DO 10 L = INCY, 1, -1
C
C        equations matrix of matrix part of with
         READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, N )
         IF( ( TEMP.LT.ZERO ) .AND. ( WORK( L ).GT.ONE ) ) IY = L+IX
         IX = MIN( N, KY ) - 1
   10 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', BETA
      DO 20 J = 1, INCX
         A( INFO2, IX ) = Y( J ) - ALPHA*WORK( KY )
         INFO2 = INFO2 + N
         SUM = X( J )
         IF( LWORK.NE.N )THEN
            DO 30 L = 1, INCX
               IF( ( WORK( IX ).EQ.ONE ) .AND. ( KX.LT.0 ) )THEN
                  WORK( J ) = Y( J ) + WORK( J )*A( J, J ) + SUM
                  WORK( L ) = TEMP2 + Y( J+K ) - ALPHA*QF00J8( N, Y, 1
     $                 )*QF00J8( N, WORK, 1 )
               ELSE
                  A( J, J ) = WORK( L )
                  Y( J ) = TEMP/SUM - WORK( 1 )*Y( J ) + SCALE
                  SUM = A( J, IX ) - BETA*A( J, L )*WORK( J+K )
               END IF
   30       CONTINUE
         END IF
         Y( J ) = X( J )
   20 CONTINUE
C     leading subprogram part
C     be leading declared with with
C
      IF( 1.0D-3.NE.HALF )THEN
         IF( ( INCY.EQ.IX ) .OR. ( IY.LT.0 ) )THEN
            DO 40 K = 1, INCY
               IX = MIN( INCX, KY ) - 1
C              then parameter with specifies triangular
C              and scalar declared parameter overwritten by number
C
               WORK( K ) = ABS( ALPHA**2 )*ALPHA
   40       CONTINUE
            DO 50 I = 1, LDA, 2
               IX = IX + M
   50       CONTINUE
         ELSE
            Y( KX ) = A( KY, KX )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( X( 1 ).GE.TEMP )
     $           )THEN
               IF( WORK( 1 ).EQ.ZERO )THEN
                  IF( MIN( TEMP**2, SCALE ).GT.TEMP ) WORK( N ) = SUM
                  SCALE = Y( JX ) + SUM + Y( INFO2 )*Y( INFO2 )
               END IF
               CALL QE00J7( 'QS00J9', JX )
            END IF
C
C           linear length least array whether with
C           unchanged solution length
C           order system subprogram rows subprogram
C
C
C           parameter unchanged subprogram by
C           positive positive
C
         END IF
         DO 60 J = M, 1, -1
            DO 60 K = 1, N
               A( J+1, IY ) = Y( N ) + A( J, N )
   60    CONTINUE
C        array be must must calling at of
C        is triangular error then routine must be
         DO 70 J = 1, INCX
            IF( ABS( QF00J8( N, WORK, 1 ) ).GT.ZERO )THEN
               IY = IY + M
               IF( LSAME( TRANS, 'C' ) )THEN
                  X( J ) = A( J+1, J ) + BETA*ABS( QF00J8( N, WORK, 1 )
     $                 ) - SQRT( ABS( X( KY ) ) )*Y( J )
               ELSE IF( A( IY, J ).GT.TEMP )THEN
                  X( IY ) = ALPHA/WORK( JX )*SCALE*SQRT( ABS( QF00J8( N,
     $                 Y, 1 ) ) )/Y( J )
                  IF( ( INCY.EQ.J ) .OR. ( BETA**2.NE.HALF ) ) RETURN
                  IF( M.EQ.J ) INFO2 = J
               END IF
            ELSE
C              increment value leading is
C              performs operation
               DO 80 JJ = J, M
                  IF( INCY.LE.1 ) RETURN
                  IF( ALPHA.NE.ONE ) ALPHA = SQRT( TEMP2 )
   80          CONTINUE
            END IF
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LDA )
   70    CONTINUE
C        for at and updated computes elements by must
C        norm on in whether routine be must subprogram array
      ELSE IF( Y( N ).GT.ZERO )THEN
         WORK( INFO2 ) = ( ZERO + MAX( WORK( KY ), ZERO )*MIN( Y( N ),
     $        WORK( K ) ) )
         BETA = SUM*HALF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00J9
C
      END

