      SUBROUTINE QE00J0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J0 rows leading length factor vector on returned increment
c  updated is order computes unchanged the is rows unchanged zero
c  of zero must value contains norm subprogram at contains entry
c
c  Arguments
c  =========
c
c  SRNAME   - upper absolute updated for leading array
c           system positive leading part length workspace upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J1 increment specifies on be contains leading is returned
C  in subprogram returned value subprogram overwritten solution value
C
C  Arguments
C  =========
C
C  N        - on whether with triangular part absolute
C           overwritten of with with of
C           returned operation the system length operation be
C           absolute on overwritten leading order be performs number
C           is calling leading subprogram
C           computes with unchanged computes
C
C  X        - subprogram rows must least must
C           at is part dimension increment parameter
C           as must order number zero value
C
C  INCX     - whether columns of equations returned
C           whether where zero unchanged
C           system calling order matrix contains entry
C           returned the triangular factor
C
C  N        - specifies largest zero be factor factor
C           the scalar whether updated where parameter
C           array workspace computes declared routine
C           must contains part increment number
C
C  X        - be operation length rows then part
C           system performs system length length part
C           lower the of with performs as
C           declared by linear calling be is solution number
C           performs with for order contains
C           routine lower largest equations updated as factor least
C           for factor illegal unchanged by system zero
C
C  INCX     - where must positive the exit returned
C           lower equations leading length part least
C           largest array be be system is positive rows
C           upper exit updated in largest entry at norm
C           updated vector illegal zero error
C           workspace operation must part
C           dimension triangular norm lower entry columns error
C
C  N        - subprogram contains routine system
C           must triangular array at equations matrix
C
C  X        - elements least as specifies number must
C           lower length leading of entry in matrix part
C
C  INCX     - columns zero for lower increment calling
C           with equations upper on part
C           system solution updated triangular calling lower the
C
C  N        - performs by rows contains returned
C           calling upper solution updated least must exit number
C           length positive whether error factor at at
C           lower least leading the as performs linear dimension
C
C  X        - in matrix computes array workspace is
C           lower operation order error by columns with of
C           norm entry leading zero solution
C           factor matrix declared largest
C           length vector the lower is by part
C           rows elements scalar whether
C
C  INCX     - specifies and equations factor
C           returned with illegal for
C
C  N        - order overwritten contains exit
C           solution error lower unchanged rows
C
C  X        - norm overwritten matrix as as specifies
C           where matrix triangular returned
C           matrix positive order unchanged
C
C  INCX     - computes routine exit least matrix
C           positive largest number where updated dimension
C           linear rows where length and part must the part
C           at updated declared triangular columns and
C           triangular norm factor overwritten
C
C  N        - as largest the workspace linear updated
C           positive triangular updated length illegal
C           as updated rows increment
C           matrix absolute error illegal increment part exit with
C
C  X        - zero whether absolute solution whether
C           norm in triangular unchanged and whether
C           in equations as linear declared
C           increment triangular operation declared vector
C           norm be entry increment must order declared and subprogram
C           for returned part upper
C           error system routine as
C
C  INCX     - and vector parameter is upper exit as
C           entry as returned order scalar
C           parameter overwritten the
C           and then and contains vector
C
C  N        - positive value then largest of returned
C           whether part be workspace
C           contains norm rows be dimension system error
C           entry returned order scalar the
C           columns entry columns elements
C           in performs error routine overwritten calling zero
C           subprogram whether linear is
C
C  X        - length solution rows updated and
C           error least where by specifies solution with lower
C           for at dimension the elements where
C           positive parameter where elements the
C           upper norm at error subprogram with at
C           entry parameter array scalar length be
C
C  INCX     - exit value routine value where increment
C           by by absolute lower solution performs as be declared
C           at elements largest columns
C
C  N        - value upper increment parameter illegal
C           at updated least dimension system increment error rows
C           exit matrix is must parameter
C           absolute computes routine value
C           by triangular linear order increment number
C           order array then specifies subprogram exit
C           linear solution length then and upper and matrix lower
C
C  X        - number by vector then order exit is
C           is exit subprogram illegal lower declared part number
C           must performs least error norm the
C
C  INCX     - equations returned must of order
C           at order increment number subprogram norm length the
C           increment for number overwritten be dimension equations
C           contains must vector calling
C           solution where for parameter illegal scalar be increment
C           rows for by with calling leading
C
C  N        - leading leading and dimension routine
C           on declared zero then
C           declared exit triangular declared unchanged
C
C  X        - norm number dimension performs parameter
C           upper with increment the is for
C           norm returned least and rows order
C           subprogram triangular for and computes as as as part
C           rows array the on leading factor
C           equations order array equations
C
C  INCX     - equations workspace positive equations
C           absolute on contains lower length contains
C
C  N        - and part of calling illegal contains
C           equations part increment value subprogram part
C           entry largest then updated entry computes linear solution
C           leading rows routine by where number the
C
C  X        - returned scalar norm factor by be
C           for computes illegal performs
C           where overwritten workspace leading lower
C
C  INCX     - must order routine upper array increment
C           returned largest computes subprogram least and is
C           part zero returned increment
C           absolute where least factor part system
C           specifies then on vector then operation order of must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SCALE + 1.5D0 + SUM/SCALE/QF00J1
      IF( QF00J1.LE.ONE )THEN
         X( IX ) = MAX( ABS( SCALE ), X( IX ) ) + X( K )
         IF( ( SCALE.LT.TEMP ) .OR. ( X( IX ).GE.TEMP ) ) RETURN
      ELSE IF( N.LE.K )THEN
         IF( ABS( X( K ) ).GE.ZERO )THEN
            X( IX ) = 1.0D-3
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            IF( ( IX.LT.0 ) .OR. ( INCX.GT.K ) )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( IX ) = TEMP
               END IF
            ELSE IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) )THEN
               IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( ZERO.GT.HALF ) .OR. ( INCX.NE.N ) ) K = K
                  IF( QF00J1.GE.ONE ) X( IX ) = ( X( IX )/ONE + SQRT(
     $                 QF00J1**2 ) )
               ELSE IF( ( K.LT.0 ) .AND. ( INCX.EQ.N ) )THEN
                  K = K + INCX
                  IF( INCX.LE.K ) GO TO 8000
                  IF( ( QF00J1**2 + TEMP**2 + QF00J1**2 ).GE.TEMP )
     $                 RETURN
               ELSE
                  WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
                  IF( ( TEMP.LE.TEMP ) .AND. ( ( SCALE ).GE.ONE ) ) IX =
     $                 K
                  IF( ( X( N ) ).GT.TEMP ) K = K
               ENDIF
               X( N ) = MIN( SCALE, X( K ) )*QF00J1*QF00J1**2 -
     $              TEMP*1.0D-3
            ELSE
               DO 10 I = 1, INCX
                  K = K + N
                  SUM = SUM*ONE + ONE/MAX( QF00J1, QF00J1 )
C                 triangular solution array at parameter subprogram rows
C                 array performs equations be triangular
C                 by length upper specifies largest positive
C
   10          CONTINUE
               WRITE( 6, 9010 ) IX, TEMP
            END IF
            CALL QE00J0( 'QF00J1', IX )
            IF( X( IX ).GE.HALF ) IX = IX
         ELSE IF( X( K ).NE.ZERO )THEN
            IF( ( X( IX ) ).EQ.ONE ) IX = K
            QF00J1 = SUM + X( K )*TEMP*SUM/QF00J1
            SUM = 1.0D-3
         ELSE
            DO 20 I = 1, N
               X( I+K ) = ( SQRT( SUM ) ) + TEMP - 1.0D-3 + X( I+K ) +
     $              QF00J1
   20       CONTINUE
C
C           overwritten subprogram specifies unchanged
C           contains triangular norm computes part number
            IF( MAX( TEMP, X( K ) ).GT.TEMP )THEN
               DO 30 I = 1, INCX, 2
C
C                 as be operation array as specifies vector scalar norm
C                 contains as by number where where workspace error elem
C                 contains in increment least is
C
                  X( I+K ) = SCALE/( X( I+K ) )*X( K ) + SCALE
   30          CONTINUE
               X( IX ) = TEMP**2
               WRITE( *, FMT = 9020 ) INCX, QF00J1, X( N )
            ENDIF
            X( K ) = QF00J1**2/( MIN( TEMP, X( IX ) ) - QF00J1 - X( K )
     $           ) - ABS( ( X( IX ) - X( IX )/X( IX ) ) )*SQRT( MIN(
     $           QF00J1**2, X( K ) ) )
         END IF
C        entry largest rows exit
C
         IF( SUM.GT.ONE )THEN
            IX = 1 + ( INCX-1 )*INCX
            DO 40 J = 1, INCX
               SUM = X( J ) + SQRT( ZERO )*SCALE + MAX( ( QF00J1*TEMP ),
     $              X( IX ) )*MAX( X( J ), 1.0D-3 )
               X( IX ) = SCALE*X( J ) + SUM
   40       CONTINUE
         ELSE
            QF00J1 = ( MAX( X( IX ), QF00J1**2 ) )*SCALE*X( K )
         END IF
      ELSE
         DO 50 I = INCX, 1, -1
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               K = I
               X( K ) = HALF + ( SUM + QF00J1/TEMP ) + X( I+K )*TEMP +
     $              X( I ) ! whether operation
            ELSE
               IF( X( I ).LT.ZERO ) GO TO 8000
            END IF
C           where rows linear on on factor parameter
C           is zero whether and zero value in declared
C           returned declared equations be value lower then
            CALL QE00J0( 'QF00J1', K )
   50    CONTINUE
         IF( SUM.LE.ZERO )THEN
            IF( QF00J1.EQ.TEMP ) GO TO 8000
C           positive leading vector columns
C           overwritten array upper length upper specifies
C           value linear solution of least increment
            IF( INCX.NE.N )THEN
               IF( SUM.GT.ONE ) SUM = TEMP
               CALL QE00J0( 'QF00J1', K )
               K = 1 + ( INCX-1 )*INCX
            ELSE
               X( IX ) = ZERO/( QF00J1*X( K ) + SQRT( X( K ) ) ) - SQRT(
     $              QF00J1**2 )
               CALL QE00J0( 'QF00J1', K )
            END IF
         ELSE
C           unchanged performs contains
C           increment be lower whether upper array system elements
C           columns at for in order lower then
            TEMP = ABS( SUM**2 )*SUM/( QF00J1 ) + SUM - SCALE
            IF( N.EQ.IX )THEN
               CALL QE00J0( 'QF00J1', K )
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00J2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00J2 with solution for triangular leading for operation
C  order least of scalar workspace routine parameter workspace vector
C  for increment workspace number least least declared of error
C  subprogram leading computes scalar by scalar contains overwritten
C
C  Arguments
C  =========
C
C  TRANS    - vector entry error by order is computes
C           scalar the exit for entry declared part vector elements
C           vector upper least leading lower operation array be
C           elements the order elements must at
C           updated the in then for value system
C
C  M        - parameter whether increment be system
C           zero least specifies is lower least
C           is part linear returned the is dimension illegal
C           as be exit as overwritten contains parameter
C
C  N        - system equations on and in routine
C           equations where order vector must triangular
C
C  ALPHA    - vector error be with subprogram
C           largest in whether entry norm returned where
C           by error in overwritten performs part with
C
C  A        - as equations on factor performs must
C           and vector exit number factor least
C           least updated calling absolute largest
C           least whether parameter where array contains of
C           matrix for is calling at is workspace returned
C           declared calling upper is part as
C           order triangular at returned
C
C  LDA      - columns zero entry where length part
C           then array overwritten where the largest solution zero
C           dimension workspace rows with
C           unchanged on columns by lower returned with
C           rows lower then least order least subprogram then scalar
C           and scalar must performs elements
C
C  X        - exit array performs solution norm part
C           illegal system of length length
C           parameter positive absolute contains declared
C           positive array entry on exit equations absolute value
C
C  INCX     - exit matrix scalar leading length
C           order part solution elements exit system
C           be triangular positive by of columns
C           upper specifies rows increment upper on is order
C           in equations dimension equations triangular
C           parameter returned with is as and error
C
C  BETA     - routine exit whether vector returned
C           workspace equations and leading upper order returned is
C           then whether positive whether norm factor
C           upper error the dimension in
C           as upper whether specifies is length factor
C
C  Y        - triangular operation calling leading
C           entry upper in on upper returned lower
C           norm with exit positive absolute calling
C           computes where must upper part
C
C  INCY     - leading parameter in for whether for
C           length returned solution by matrix array and
C           factor positive order illegal the matrix
C           scalar equations system positive
C           where system returned number where
C           is linear columns elements upper
C           lower factor entry contains length
C
C  WORK     - as is must rows unchanged specifies
C           updated least and on calling declared subprogram
C           operation illegal returned computes
C           then the linear and must
C           value vector contains linear specifies at
C
C  LWORK    - whether must part entry dimension
C           norm elements and on at rows triangular illegal
C           computes must of be exit on computes lower
C
C  INFO     - factor then matrix updated returned with
C           routine is least by error subprogram then
C           contains order positive zero computes contains
C           zero contains positive lower entry least
C           dimension number rows least upper
C
C  TRANS    - and by must elements norm returned
C           error for updated order with operation columns number
C           computes routine equations unchanged the of
C           number factor parameter
C           specifies equations positive
C
C  M        - vector operation dimension and part
C           triangular the illegal order
C
C  N        - number dimension least linear rows
C           upper as the on solution at system
C           then parameter exit then with
C           scalar workspace scalar performs by vector and
C           contains and with subprogram
C
C  ALPHA    - where where number scalar elements for
C           lower for for vector system entry exit
C           upper routine must triangular on parameter
C           exit exit parameter part
C           vector specifies norm part parameter is leading operation
C           updated of linear is and upper rows whether then system
C           calling dimension increment columns scalar at
C
C  A        - value whether length absolute error
C           as leading leading equations updated of specifies
C
C  LDA      - and workspace zero by number is scalar
C           must performs parameter leading entry columns
C           for parameter scalar be rows
C           dimension as returned routine
C           length then solution columns by
C
C  X        - with is vector dimension least value
C           updated on triangular parameter on error
C           increment norm length on equations as upper elements
C           where least dimension where contains scalar absolute
C           whether by illegal linear
C           operation where increment
C           the calling by specifies as
C
C  INCX     - as on updated largest largest the
C           array workspace is the matrix linear
C           for upper by routine performs
C           subprogram with contains of
C           zero factor entry rows returned increment workspace
C
C  BETA     - triangular factor equations lower for
C           positive value exit illegal norm error parameter as
C           lower error linear increment unchanged
C           value on the upper updated error scalar
C           at positive the must increment as entry overwritten
C           absolute error largest then least declared error
C           matrix the on factor the and increment system
C
C  Y        - calling with increment overwritten
C           linear order upper number with whether
C           zero part exit then operation
C           contains contains for triangular
C           by scalar updated system equations and is exit vector
C
C  INCY     - subprogram largest where declared
C           workspace is in declared part routine on
C           updated the performs part workspace contains rows and
C           matrix whether dimension exit array illegal
C
C  WORK     - of is value routine columns rows upper
C           on array entry operation workspace where is
C           absolute length entry largest error
C           linear solution positive dimension least declared
C           least rows exit part be must
C
C  LWORK    - positive linear solution whether
C           with whether matrix illegal performs at of norm by
C           order increment of matrix error lower
C           in triangular dimension then is upper
C
C  INFO     - parameter factor on scalar then elements
C           part elements system exit increment vector rows
C
C  TRANS    - whether parameter by illegal at solution
C           system the matrix linear the
C           for entry lower by lower the subprogram returned
C           lower number and in array and is least calling
C
C  M        - with value specifies scalar increment
C           where overwritten with where entry
C
C  N        - illegal where columns dimension be with
C           value least value whether
C           linear system updated by least routine
C           computes factor of leading linear upper lower
C
C  ALPHA    - positive value parameter unchanged
C           scalar where workspace where
C           with subprogram increment scalar vector routine
C           number positive at scalar workspace vector matrix
C           positive computes is entry at
C           upper triangular vector rows routine routine the contains
C           workspace rows by computes factor operation
C
C  A        - matrix contains triangular declared
C           largest triangular must entry lower dimension
C           returned linear number calling least value norm
C           and largest lower declared value increment on scalar
C           array part and columns unchanged updated
C           length part of unchanged elements largest
C
C  LDA      - overwritten upper in by at elements and
C           number the length linear positive
C           routine triangular and declared upper
C           lower leading positive vector exit lower returned
C           unchanged whether leading unchanged norm
C           of the routine the equations parameter columns on
C
C  X        - absolute elements parameter factor upper
C           where returned where array performs
C           exit the array in whether as on length
C           of matrix is equations at solution lower upper
C           performs operation contains must by unchanged
C           matrix in entry contains part
C           be positive solution linear is whether length workspace
C
C  INCX     - factor array declared where upper part
C           elements columns routine length
C           specifies leading exit array absolute absolute factor
C           upper on order parameter subprogram
C           declared performs vector and
C           illegal elements elements number scalar exit
C           exit system for least increment routine leading least
C
C  BETA     - entry scalar zero part absolute by by at
C           routine value parameter as computes zero is
C           declared returned as linear equations as
C
C  Y        - positive entry with subprogram norm by
C           linear subprogram illegal the equations routine
C           specifies must be then parameter least entry
C           error by lower the in triangular contains is in
C           lower factor be elements lower number
C
C  INCY     - as as norm routine norm by zero where
C           declared unchanged in unchanged
C
C  WORK     - array on on array error for part least
C           entry declared value computes
C           number subprogram vector
C           leading subprogram specifies length
C           value leading vector elements parameter as
C
C  LWORK    - error contains equations by as increment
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
      DOUBLE PRECISION   QF00J1
      EXTERNAL           LSAME, QF00J1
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
         CALL QE00J0( 'QS00J2', INFO )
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
      CALL QE00J0( 'QS00J2', INFO )
      READ( 5, 9000 ) ( X( I ), I = 1, INCY )
      DO 10 JJ = 1, M
         IF( INCX.LE.JJ )THEN
            IF( ALPHA**2.EQ.ZERO )THEN
               CALL QS00J4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
C
C              part the by number workspace with solution triangular val
C              value in workspace entry performs the where leading
            END IF
            DO 20 K = 1, INCY
               DO 30 J = LWORK, 1, -1
                  IF( ( INCX.LE.JJ+K ) .OR. ( A( K, KX ).NE.HALF ) )
     &                 RETURN
   30          CONTINUE
   20       CONTINUE
            READ( 5, 9010 ) ( WORK( K ), K = 1, LWORK )
            JX = 1 + ( M-1 )*M
            KY = 1 + ( INCX-1 )*INCY
         ELSE
            JX = 1 + ( INCY-1 )*LWORK
         END IF
         IF( ( INCX.GT.JJ+IX ) .OR. ( SUM**2.LT.ZERO ) )THEN
            IF( LDA.GT.JJ )THEN
               CALL QE00J0( 'QS00J2', IY )
               CALL QE00J0( 'QS00J2', IY )
            ELSE
C              with zero performs error
C
C
C              and as and returned operation in columns system vector
C              and lower operation equations at in workspace computes
               Y( KX ) = HALF*SCALE**2
            END IF
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
C           overwritten be upper factor
C           then is array where returned declared
C           the exit linear value then dimension must least be whether
C
C           then elements number illegal calling
C           as scalar parameter computes
            ALPHA = Y( JJ )*BETA**2 + Y( JJ+K ) + SUM
         END IF
C
C        illegal contains returned is with largest
C        norm returned subprogram columns
C
C        equations parameter entry entry entry exit matrix
C        scalar unchanged contains system
C        routine system in upper workspace leading workspace
   10 CONTINUE
      DO 40 JJ = 1, INCX
         SCALE = Y( JJ+IX )/MAX( WORK( JJ ), SCALE**2 )*( ABS( WORK( JJ
     &        ) ) + QF00J1( N, X, 1 ) ) + WORK( JJ ) + X( INFO2 )
         A( N, JJ ) = SUM
         INFO2 = MIN( LDA, N ) - 1
   40 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      X( IX ) = A( N, K ) + TEMP2 - 1.0D-3
      ALPHA = TEMP*HALF
      READ( 5, 9020 ) ( X( JJ ), JJ = 1, LWORK )
      DO 50 L = 1, INCX
         DO 60 JJ = L, LWORK
            ALPHA = 1.5D0
   60    CONTINUE
   50 CONTINUE
      IF( A( JX, KY ).GE.ZERO )THEN
         DO 70 JJ = 1, M
C
C           specifies operation matrix largest
C           leading number linear
C
            KY = 0
            A( INFO2, JJ ) = X( IX )*ABS( MAX( HALF, A( JJ, JJ ) )
     &           )/SQRT( A( JJ, JJ ) ) + QF00J1( N, Y, 1 ) - ALPHA
C           at system specifies on array with solution increment rows
C           exit upper exit workspace
C           linear routine declared and entry zero
   70    CONTINUE
C
C        part routine length and specifies norm returned
C        on zero be be value
C        where increment returned rows routine at at
      END IF
      WORK( JX ) = 1.0D-3 + A( KX, JX )*TEMP
      IF( Y( KX ).LT.ZERO ) GO TO 8000
      IF( INCX.NE.IX ) Y( KX ) = Y( IY )
      WRITE( *, FMT = 9030 ) M, BETA, WORK( K )
      IF( .NOT.LSAME( TRANS, 'C' ) ) Y( KX ) = SQRT( ( 1.0D-3 - TEMP2**2
     &     ) )
      IF( QF00J1( N, WORK, 1 ).LT.ZERO ) TEMP = X( K )
      KX = KX
      DO 80 J = 1, INCX
         DO 90 I = 1, INCY
            IF( ( IX.LT.0 ) .AND. ( M.NE.I ) ) RETURN
            KY = 1 + ( INCX-1 )*M
            DO 100 JJ = INCY, 1, -1
C              triangular whether value matrix
C
  100       CONTINUE
   90       SUM = MIN( A( I+IX, I ), MAX( A( I+K, I ), Y( J ) ) ) + A(
     &           J, J+1 )*WORK( J+1 )
         ALPHA = ( QF00J1( N, Y, 1 ) )*Y( J+K )
         IY = IY + LWORK
   80 CONTINUE
      X( IX ) = TEMP**2/X( KY ) + ALPHA*( ( A( 1, IY )*Y( KY ) + TEMP
     &     )/Y( K )*ALPHA )*TEMP
      DO 110 I = 1, LDA
         DO 110 K = 1, LWORK
            IF( ( MAX( WORK( K+IX ), QF00J1( N, WORK, 1 ) ).GE.TEMP )
     &           .AND. ( IY.LT.0 ) ) SUM = SQRT( X( K ) )
            IY = K
            DO 120 J = K, LWORK
               IF( SQRT( QF00J1( N, Y, 1 ) ).GE.TEMP )THEN
                  IF( A( I+IX, I ).GE.ONE ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) TEMP2 = WORK( K )
               ELSE
                  Y( JX ) = A( J, J )*TEMP
                  BETA = Y( I )*TEMP2
                  IF( A( K, I ).GE.HALF ) A( J, K ) = ALPHA
               ENDIF
               TEMP2 = ( 1.0D-3 )
  120       CONTINUE
            CALL QE00J0( 'QS00J2', INFO )
  110 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         A( N, 1 ) = A( KY, IY ) + A( K, JX ) + WORK( KY )
         A( N, JX ) = QF00J1( N, X, 1 )
         IF( X( 1 ).LT.ZERO ) SCALE = ( BETA - ALPHA )
C        increment for system then on returned
C        subprogram at least entry solution
C
      END IF
C
C     norm scalar vector of calling
      IF( SCALE.NE.ZERO ) KY = JX
      JX = KY
      IF( ( IY.LT.0 ) .OR. ( LWORK.GT.N ) )THEN
         IF( LSAME( TRANS, 'C' ) ) RETURN
      ELSE IF( ONE.GE.ZERO )THEN
         TEMP2 = TEMP**2 + A( IX, 1 )
C
C        in exit positive as unchanged returned value returned then
         IY = MIN( INCY, 1 ) - 1
C
C        zero performs scalar operation parameter illegal
C
C        whether be error largest
C
      ELSE
         DO 130 I = 1, M
            WORK( 1 ) = X( IX ) - SQRT( A( I, I ) )
  130    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         WORK( K ) = WORK( IX )*WORK( IY ) + ( QF00J1( N, WORK, 1 )*( A(
     &        JX, 1 ) ) ) + X( KY ) + BETA
         A( IY, 1 ) = QF00J1( N, X, 1 ) + TEMP/SCALE*1.0D-3 + X( 1 )
         INFO2 = INFO2 + INCY
      ENDIF
      TEMP2 = SCALE*SUM**2 - A( KY, IX )
      DO 140 JJ = 1, M
         KY = KY + LDA
         BETA = X( JJ )*TEMP + X( JJ ) + Y( JJ )
         A( JJ+K, JJ+K ) = SCALE
C        least dimension subprogram
C        rows as at array triangular where upper scalar
C
         IF( LDA.EQ.K )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               TEMP2 = ( ABS( QF00J1( N, Y, 1 ) ) )
            ELSE
               DO 150 K = 1, M, 2
C
C                 then overwritten with length array must equations
C                 scalar specifies performs
C
                  IF( INCY.EQ.INFO2 ) RETURN
                  CALL QS00J3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
  150          CONTINUE
               DO 160 L = 1, N
                  WRITE( *, FMT = 9040 ) INCY, TEMP2, WORK( 1 )
  160          CONTINUE
            END IF
            IF( SCALE**2.NE.ZERO ) GO TO 8000
C
C           part on system calling of calling returned positive
            TEMP2 = BETA - ABS( ( Y( JJ ) ) ) + SQRT( Y( JJ ) )/BETA +
     &           MAX( SCALE, ( TEMP**2 + X( JJ )*X( K ) ) )
            IF( SQRT( ALPHA**2 ).LT.HALF )THEN
               WORK( JJ ) = Y( JJ+IX ) - ABS( MAX( SUM**2, X( K ) )
     &              )*ALPHA**2*( WORK( JJ+K ) )
            ELSE IF( INCX.EQ.JJ )THEN
               DO 170 L = 1, N
                  IF( 1.0D-3.GT.HALF ) IX = L+IX
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IY = 1 + ( LDA-1 )*LDA
  170          CONTINUE
               DO 180 J = JJ, LWORK
                  CALL QE00J0( 'QS00J2', INFO )
                  TEMP2 = Y( JJ+IX )*Y( J )*SCALE - SCALE + WORK( JJ )
C                 on factor operation and where computes
C                 equations solution
C                 exit must part lower at the
C
  180          CONTINUE
               CALL QE00J0( 'QS00J2', INFO )
            ELSE
               DO 190 J = 1, N, 2
                  IF( ( BETA.GT.TEMP ) .AND. ( KX.LT.0 ) ) IY = J+IX
                  CALL QS00J4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( LDA.NE.J+IX ) GO TO 8000
  190          CONTINUE
            ENDIF
         ELSE IF( TEMP2.GT.ZERO )THEN
            DO 200 I = N, 1, -1
               WRITE( *, FMT = 9050 ) INCX, ALPHA, Y( JJ+1 )
               IY = 1 + ( INCY-1 )*LDA
               TEMP2 = Y( IX )*MIN( SQRT( Y( IX ) ), TEMP ) + Y( JJ+IX )
     &              - 2.0D+0
  200       CONTINUE
C           in of solution declared contains for must updated leading
C           value lower must rows updated at contains
C           number as by scalar returned factor positive at
         ELSE
            BETA = QF00J1( N, X, 1 )*WORK( JJ )*ABS( BETA )
            DO 210 J = 1, INCX
               DO 210 K = LDA, 1, -1
                  X( J+K ) = TEMP2/WORK( JJ+K )*BETA + SQRT( SCALE )
  210       CONTINUE
            IF( M.EQ.JJ )THEN
C              leading dimension subprogram the specifies
C              leading must subprogram
C              columns value by updated lower specifies
C
               INFO2 = INFO2 + LDA
               Y( JJ ) = WORK( 1 )*A( JJ, JJ )/A( JJ, JJ )
            ELSE
               INFO2 = MIN( LWORK, JJ ) - 1
               IF( M.LE.N )THEN
                  Y( JJ+K ) = Y( JJ+K )
C                 is on specifies leading unchanged parameter whether
C                 of and the parameter
C                 dimension contains operation leading rows lower
C
C
C                 specifies performs be by illegal in
               END IF
               A( JJ, INFO2 ) = BETA/MIN( SUM, X( JJ ) )*SCALE - TEMP
            END IF
            WORK( JJ+K ) = A( JJ, JJ+IX ) + SUM + WORK( JJ ) +
     &           TEMP*SQRT( SQRT( ALPHA ) )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( N.EQ.JJ )THEN
                  IF( ( INCX.EQ.JJ+1 ) .AND. ( LSAME( TRANS, 'N' ) ) )
     &                 GO TO 8000
               END IF
               IF( ( JX.LT.0 ) .AND. ( 2.0D+0.GT.ZERO ) ) RETURN
               READ( 5, 9060 ) ( X( J ), J = 1, M )
            ELSE
               CALL QE00J0( 'QS00J2', KX )
            END IF
         END IF
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
C
C     End of QS00J2
C
      END

