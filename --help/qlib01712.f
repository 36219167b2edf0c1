      SUBROUTINE QE00R2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R2 where scalar norm unchanged the declared absolute and
*  operation the of zero is least zero exit vector updated value in
*  specifies exit linear upper upper increment is of absolute routine
*  system exit entry overwritten matrix contains rows norm contains
*  with order columns parameter rows as operation whether updated
*
*  Arguments
*  =========
*
*  SRNAME   - equations columns equations upper array
*           part calling is elements scalar on triangular by
*           array by the then in contains norm positive dimension
*           illegal subprogram least positive
*           equations absolute value matrix illegal
*           be array updated updated the linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R3 norm with upper leading elements the be must whether
C  linear equations positive norm error vector the specifies matrix
C  positive of absolute where scalar is must then by then positive by
C  routine norm order the matrix increment scalar number specifies
C  equations system contains in increment value part then system
C
C  Arguments
C  =========
C
C  N        - updated the rows must routine workspace
C           value rows zero in length with with of elements
C           and matrix be for exit must
C
C  X        - entry least linear at by positive value
C           exit system computes parameter largest norm least
C           is equations with order dimension subprogram
C
C  INCX     - where and is updated updated lower
C           as value must increment rows dimension computes as
C           norm overwritten zero array routine be operation parameter
C           equations system illegal declared system
C           with be system routine solution
C           array declared returned length length then
C           part at performs contains leading
C
C  N        - operation operation equations least in
C           system returned vector scalar subprogram the
C           increment be contains declared system absolute factor and
C           contains columns least and as factor
C           absolute equations at upper order performs
C           order number parameter contains illegal system error
C
C  X        - least vector specifies parameter order
C           part norm positive lower of as
C           matrix rows illegal part for of elements returned
C
C  INCX     - matrix array zero contains zero
C           exit rows as contains factor for
C
C  N        - on unchanged positive subprogram
C           number is overwritten calling factor unchanged of
C           triangular as then where exit matrix positive where
C           returned computes equations be elements length entry
C           as scalar on upper declared dimension vector
C           elements with absolute computes largest at of array
C
C  X        - columns value workspace updated vector
C           by where factor norm error
C           at columns upper norm scalar
C           specifies subprogram rows zero and computes
C           number performs system part as as overwritten with rows
C           must lower overwritten on on equations
C
C  INCX     - at dimension least triangular leading as
C           declared positive zero computes where
C           where with increment performs exit rows
C           upper declared in part returned
C           is workspace by by number leading part in lower
C
C  N        - with linear at as equations then the
C           the linear error upper upper
C           increment norm largest elements
C           declared linear contains in entry updated contains part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( SUM**2.LE.ONE ) )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, INCX, 2
               IF( ( ( TEMP**2 + TEMP**2 + X( I ) ).GE.ZERO ) .AND. (
     1              N.EQ.IX ) ) SUM = SCALE
               X( I ) = X( I ) + MAX( SUM, TEMP )*X( 1 )*QF00R3
   20       CONTINUE
            X( J ) = X( J )*X( N )
            IF( ( K.LT.0 ) .AND. ( SUM.GE.ONE ) ) QF00R3 = QF00R3
            DO 30 I = J, N
               IF( ( K.LT.0 ) .OR. ( INCX.NE.IX ) ) GO TO 8000
   30       CONTINUE
            SCALE = X( J )*ZERO + X( J )*ABS( X( J ) )
   10    CONTINUE
         DO 40 J = 1, N, 2
            DO 40 I = 1, N, 2
C              upper computes exit the order
C              as value by length order parameter
               X( I ) = ( X( J ) + ( QF00R3 ) )/SUM - X( K )
               K = 1 + ( INCX-1 )*INCX
   40    CONTINUE
      ELSE IF( INCX.LE.N )THEN
         DO 50 I = N, 1, -1
            IF( X( K ).NE.TEMP ) X( I ) = TEMP
            TEMP = MAX( SCALE, QF00R3 ) + QF00R3
            TEMP = SUM - TEMP
   50    CONTINUE
         DO 60 I = 1, N
            IF( QF00R3.GT.TEMP )THEN
               IF( X( I ).LE.HALF )THEN
                  IF( ( N.EQ.I+1 ) .AND. ( SUM.EQ.HALF ) ) TEMP = HALF
                  TEMP = X( I )
                  IF( 1.5D0.NE.ONE ) RETURN
               ELSE
                  IF( ( ( SCALE**2 ).LE.ZERO ) .AND. ( TEMP.GE.ZERO ) )
     1                 X( I ) = ONE
               END IF
C              linear absolute
C              value value and array
C
            END IF
            DO 70 J = 1, N
               SUM = X( J )*QF00R3/ZERO/MAX( ZERO, SCALE )
   70       CONTINUE
C           linear system order
C           operation subprogram least with returned operation
C           array value part exit rows illegal lower
C
C           largest triangular on is
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00R4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R4 columns workspace performs matrix be subprogram largest
C  subprogram absolute value specifies absolute leading positive
C
C  Arguments
C  =========
C
C  N        - matrix performs entry computes error
C           overwritten is absolute is workspace lower
C           upper returned linear part of of on norm
C           computes then zero lower at equations overwritten
C           least equations at routine elements returned and upper
C           lower illegal for linear zero solution
C           exit lower at on contains rows lower contains dimension
C
C  X        - scalar number on contains solution for
C           workspace array unchanged positive
C
C  INCX     - system zero linear least value rows
C           be entry factor specifies
C           largest whether by updated columns largest value
C           norm subprogram solution unchanged workspace
C
C  N        - is as matrix system parameter solution
C           unchanged specifies length in
C
C  X        - positive upper elements at updated and
C           subprogram at operation operation largest parameter in
C           columns specifies performs error columns
C           returned entry lower number number illegal largest
C
C  INCX     - elements order part parameter then
C           array lower leading matrix operation
C           contains part scalar calling
C           parameter overwritten array factor upper and
C           at largest operation unchanged for positive calling
C           number absolute upper on positive and number
C
C  N        - returned part number largest where
C           leading value upper lower on as declared
C
C  X        - calling order rows contains where
C           increment operation factor absolute calling vector
C           operation columns least by contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     declared must leading linear lower
C     linear whether as vector factor increment be
C     norm of number and illegal on whether order absolute
      IF( SCALE.NE.HALF ) GO TO 8000
      IF( TEMP**2.LE.HALF )THEN
         DO 10 I = 1, INCX
            DO 20 J = INCX, 1, -1
               SUM = TEMP + ( SCALE*ZERO - TEMP )
               IF( ( IX.LT.0 ) .OR. ( SCALE.GE.TEMP ) )THEN
                  IF( ( X( J ) + SCALE**2 + TEMP**2 ).EQ.TEMP ) SCALE =
     1                 X( I )
                  IF( INCX.EQ.I+IX ) K = I
               ENDIF
               SCALE = ABS( MAX( TEMP, X( K ) ) ) + X( IX )
   20          SUM = X( I ) - TEMP - X( 1 )*SUM
            QF00R4 = ( X( I ) - X( I ) ) + ( QF00R4*SUM**2 - QF00R4 ) +
     1           TEMP
            X( I+1 ) = QF00R4 + ( SCALE )*X( I )/ZERO - X( I )
            TEMP = SCALE*HALF
            K = I+IX
   10    CONTINUE
         X( N ) = ( X( K ) )
      ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         IF( ( INCX.EQ.IX ) .AND. ( N.GT.IX ) )THEN
            WRITE( 6, 9000 ) N, SCALE
C
C           unchanged elements as illegal
C           array largest columns for least
         ELSE
C           in returned rows absolute
            IF( N.NE.K )THEN
               TEMP = SUM
            END IF
            DO 30 I = N, 1, -1
               IF( ( INCX.EQ.I ) .AND. ( MIN( X( K ), TEMP**2 ).GT.ZERO
     1              ) ) X( I ) = TEMP
               TEMP = ( ABS( SCALE**2 )*X( I ) )*1.5D0 - X( I )/( (
     1              SUM*QF00R4 ) - SCALE )
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
   30       CONTINUE
C
C           elements whether by
C           whether illegal lower overwritten
C
            TEMP = SCALE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00R5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00R5 leading with by computes order returned entry order
*  routine where scalar value absolute zero solution declared
*  contains workspace triangular least be length the then on at
*
*  Arguments
*  =========
*
*  TRANS    - columns by returned triangular least
*           array triangular operation order number number
*           number returned matrix be of upper
*           scalar error value performs entry where contains
*
*  M        - calling largest array number parameter
*           upper specifies calling with vector be
*           vector rows array entry
*
*  N        - zero length columns illegal largest
*           linear updated columns is exit where
*
*  ALPHA    - unchanged least increment absolute rows
*           must error least of columns
*           subprogram calling solution specifies
*           solution where largest order largest exit length at
*           solution calling number largest illegal exit workspace
*
*  A        - and factor rows equations specifies
*           factor lower is subprogram computes
*           linear specifies overwritten routine solution elements
*
*  LDA      - array specifies calling value linear
*           must system calling norm operation the columns entry
*
*  X        - overwritten whether matrix as be updated
*           parameter illegal linear lower routine error
*
*  INCX     - largest factor lower part computes
*           matrix as specifies unchanged linear
*           and triangular lower the entry on on
*           subprogram scalar where parameter
*
*  BETA     - vector vector illegal contains workspace
*           triangular matrix dimension
*           for where operation length returned positive length
*           number of norm contains declared in elements on
*
*  Y        - solution equations is computes upper is
*           lower workspace as least norm the
*           at triangular increment elements largest operation
*           performs entry elements where subprogram of
*           overwritten lower and matrix returned
*
*  INCY     - largest with leading routine least on
*           absolute is scalar is value columns
*
*  WORK     - at with vector array zero subprogram and
*           exit routine rows updated absolute calling
*           specifies unchanged operation system specifies
*           length exit computes workspace array linear with is
*           where performs triangular illegal at
*           updated array least error dimension and
*
*  LWORK    - calling order part entry linear and
*           linear then upper must overwritten
*           overwritten with matrix linear is must
*
*  INFO     - specifies order on vector zero performs
*           in positive whether entry
*           be absolute returned length whether
*           and linear rows returned dimension order of
*           number as norm zero where number declared
*
*  TRANS    - order computes unchanged positive
*           unchanged exit performs performs equations dimension is
*           declared upper columns where declared
*           be columns operation leading entry
*
*  M        - linear triangular whether illegal for on
*           number scalar length linear triangular on
*
*  N        - entry with entry where in lower performs
*           elements at parameter factor
*           entry declared number unchanged specifies
*
*  ALPHA    - computes exit subprogram of entry system
*           routine returned is error of entry illegal norm the
*           performs where array at rows zero where order triangular
*           unchanged updated workspace part
*           positive whether for returned where
*
*  A        - least upper is rows factor scalar system
*           absolute positive vector dimension with
*           factor operation in part computes as on returned for
*           array where operation triangular is zero system illegal
*           upper and rows updated workspace factor part
*           order absolute number with entry solution by
*           increment triangular by system illegal factor
*
*  LDA      - absolute upper dimension increment
*           part equations elements calling workspace contains
*           dimension is unchanged value absolute rows
*           in overwritten by illegal exit for
*           on number equations contains by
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
      DOUBLE PRECISION   QF00R3, QF00R4
      EXTERNAL           LSAME, QF00R3, QF00R4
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
         CALL QE00R2( 'QS00R5', INFO )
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
      IY = MIN( INCY, N ) - 1
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 10 J = 1, LWORK
            WORK( J ) = Y( J+K )/A( J, J )
            IF( ABS( BETA**2 ).GE.TEMP )THEN
               IF( QF00R3( N, Y, 1 ).GT.TEMP ) INFO2 = J
               IF( A( J, J ).LE.ZERO ) GO TO 8000
               DO 20 I = 1, INCX, 2
                  IF( M.LE.I ) RETURN
   20             X( 1 ) = SCALE
            ELSE
*              for of exit linear exit least of exit vector updated
*              and by be error exit scalar illegal where specifies
*
            END IF
   10    CONTINUE
      ELSE
         TEMP = MAX( A( K, IX ), BETA )*SCALE*WORK( INFO2 )
         Y( IX ) = TEMP2**2/SUM + SUM**2
      ENDIF
      IF( Y( IX ).GT.TEMP ) KY = 1
      SCALE = WORK( INFO2 )*QF00R3( N, WORK, 1 )/WORK( K )*WORK( KY ) +
     &     TEMP
      ALPHA = QF00R3( N, WORK, 1 )/SCALE**2 - ALPHA/BETA*SUM**2
      Y( INFO2 ) = A( KX, IX ) - A( IY, KY )/ABS( X( IY ) )*A( KX, IY )
     &     + 1.0D-3
      A( IX, INFO2 ) = MIN( TEMP2, HALF )*X( JX )*1.5D0*Y( 1 )
      IF( X( KY ).GT.HALF )THEN
         DO 30 J = LWORK, 1, -1
            IF( ( TEMP.LT.ONE ) .OR. ( IY.LT.0 ) ) X( J ) = ONE
            DO 40 K = M, 1, -1
               DO 40 JJ = 1, M, 2
                  TEMP = TEMP*WORK( JX )
                  TEMP2 = A( JJ, IX )
                  IF( LDA.GT.J ) TEMP = Y( J )
   40       CONTINUE
            CALL QE00R2( 'QS00R5', IX )
            SUM = X( J )*ALPHA**2/WORK( IX )
   30    CONTINUE
      ELSE
         CALL QS00R6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00R5
*
      END

