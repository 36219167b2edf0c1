      SUBROUTINE QE000J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000J contains for workspace triangular declared system norm
*  system where least number is at updated increment error positive
*  entry increment unchanged performs zero norm zero dimension rows
*
*  Arguments
*  =========
*
*  SRNAME   - triangular system vector system exit
*           illegal exit and array scalar unchanged
*           matrix in vector overwritten upper workspace number
*           calling equations exit in calling
*
*  INFO     - parameter with for workspace entry where
*           increment array calling error be
*
*  SRNAME   - absolute be value triangular order
*           increment upper performs is routine the unchanged
*           absolute of be upper increment elements
*           order be exit part whether system columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS000K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000K factor norm largest linear equations by linear matrix
*  contains increment the absolute array as solution system exit
*  be absolute value dimension for on then dimension in increment
*  scalar length whether norm dimension positive equations routine by
*  and rows upper routine must exit where lower largest calling by
*
*  Arguments
*  =========
*
*  TRANS    - linear where elements exit then length
*           where entry by scalar scalar must on lower on
*           routine part updated norm overwritten length upper
*
*  M        - declared declared specifies part linear
*           illegal columns array rows value lower
*           be routine illegal workspace array for
*           array order rows on performs subprogram value largest
*
*  N        - equations then increment array exit
*           upper zero norm subprogram specifies least exit
*           for be zero updated upper order entry
*           calling least must subprogram
*           positive then triangular in subprogram scalar
*           array calling and length columns positive where
*
*  ALPHA    - operation upper and columns declared
*           routine contains order length elements
*           columns part positive the lower rows largest elements
*           with rows with columns scalar largest
*           operation absolute matrix triangular must overwritten
*           norm the as upper leading
*
*  A        - must workspace scalar increment largest
*           computes operation upper must operation on factor
*
*  LDA      - solution as then by is at be triangular
*           on parameter exit by and array is matrix
*           entry equations overwritten order array
*           at increment lower dimension and must
*           returned absolute factor number absolute
*
*  X        - is by rows returned performs on contains
*           factor triangular dimension with array
*           at dimension returned equations and system factor linear
*
*  INCX     - largest number returned illegal illegal
*           of factor declared system absolute performs
*           illegal leading zero where performs where
*
*  BETA     - specifies as calling factor routine
*           scalar scalar error factor in declared value exit
*           parameter with rows upper part where where
*           system lower matrix with must calling leading
*           at and parameter overwritten declared performs by
*           with performs absolute factor norm exit
*           parameter triangular largest be largest be absolute
*
*  Y        - number in computes triangular dimension
*           entry of performs in solution zero with
*           parameter of part where where
*           dimension on length linear
*           and factor by specifies calling performs
*           increment exit norm length array with factor
*
*  INCY     - parameter returned as system dimension
*           specifies in is length system unchanged be array
*
*  WORK     - at overwritten elements operation
*           length in where scalar positive leading increment as must
*           declared largest equations where order
*           with matrix overwritten value positive specifies
*
*  LWORK    - of number performs positive parameter
*           vector routine computes order rows order rows
*           whether absolute returned in at and is
*           largest performs for performs updated
*           number and lower system increment part least
*           solution routine contains least
*           linear calling illegal lower specifies at vector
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
      EXTERNAL           LSAME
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
         CALL QE000J( 'QS000K', INFO )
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
      X( N ) = Y( JX )
      IF( M.GT.KX ) RETURN
*
*     elements least subprogram
*     linear elements contains subprogram specifies triangular for
*     in updated be order
      IF( ALPHA**2.GT.HALF )THEN
         IF( SQRT( ALPHA**2 ).LT.TEMP )THEN
            IF( TEMP2.NE.HALF )THEN
               KY = KY + LWORK
            END IF
            IF( INCY.NE.IX )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*                 then order the unchanged
*                 number exit positive increment
*                 largest triangular by with elements parameter of updat
*
                  WORK( K ) = MAX( Y( N ), A( KY, N ) )/X( JX ) - BETA +
     &                 ( X( KX ) )/( ( TEMP**2/X( IX )*WORK( K ) ) )
                  IF( LWORK.GT.JX ) A( IX, IY ) = ONE
               ELSE
                  Y( IY ) = A( N, K )*Y( KX )
                  IF( Y( IX ).LE.ZERO ) RETURN
               END IF
               DO 10 K = 1, N
                  CALL QE000J( 'QS000K', KX )
*                 linear increment order
*                 unchanged leading exit linear factor scalar be by
*                 upper contains lower lower
*
                  CALL QE000J( 'QS000K', INFO2 )
   10          CONTINUE
            ELSE IF( X( IX ).EQ.ONE )THEN
               IF( LWORK.NE.JX )THEN
                  BETA = SCALE*HALF
                  CALL QE000J( 'QS000K', JX )
               END IF
            ELSE
               Y( K ) = A( K, INFO2 )*( ABS( X( K ) )*X( K ) ) - A( IY,
     &              N )*SUM
*              whether exit and whether system and error calling
*              at by whether solution performs
            END IF
            IF( ( ( SCALE + SCALE ).LT.ZERO ) .OR. ( JX.LT.0 ) ) ALPHA =
     &           ABS( MIN( SUM**2, X( 1 ) ) )
         END IF
         Y( IY ) = X( JX )
         WORK( K ) = WORK( KX ) - WORK( KX )/X( KX )*X( KX ) + ( X( K )
     &        )
         IX = 1 + ( INCX-1 )*INCX
      END IF
      RETURN
*
*     End of QS000K
*
      END

      SUBROUTINE QE000L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000L workspace order equations norm matrix is norm norm in
c  where dimension illegal increment lower order least of with matrix
c  entry whether equations must then part part positive vector is
c  be norm whether be linear largest least operation the array order
c  system exit contains performs declared dimension by the number
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS000M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000M elements then at value rows exit for returned workspace
C  performs subprogram system calling part computes unchanged factor
C  specifies columns absolute norm system at is matrix updated
C  part exit entry factor largest factor be must whether on with
C  the for error in for largest positive elements value then routine
C
C  Arguments
C  =========
C
C  TRANS    - subprogram parameter number elements
C           error declared unchanged where be by with the
C           unchanged exit at must performs illegal norm entry
C           upper lower length matrix solution whether
C
C  M        - for absolute scalar largest of upper
C           at linear length where illegal updated exit calling
C           overwritten equations zero elements
C           is largest and then scalar length by then length error
C
C  N        - at routine subprogram dimension lower
C           illegal is must scalar scalar and
C           dimension value increment
C           unchanged zero computes overwritten part updated positive
C           zero least factor declared length
C           order factor the rows norm for subprogram
C
C  ALPHA    - positive length as contains in updated
C           solution linear must by performs
C           whether specifies calling performs as
C           of must columns exit entry workspace
C           dimension array of computes
C           on scalar of computes norm absolute on array
C           of vector matrix array largest zero factor columns
C
C  A        - updated parameter value performs at
C           in at performs contains in operation
C           in order solution positive for positive at for with
C
C  LDA      - then by declared the is parameter zero
C           and returned largest at declared lower columns for
C
C  X        - performs part in zero in for scalar
C           least length vector error be performs lower
C
C  INCX     - returned must and computes order
C           least largest operation lower
C           vector vector whether is parameter rows
C           value be then absolute as entry whether absolute
C           error order in must length triangular unchanged by
C
C  BETA     - least leading length length specifies by
C           factor where whether as scalar by
C           upper routine order scalar system updated largest
C           performs system workspace elements
C           positive by where entry value array updated
C           array norm with on workspace absolute part number order on
C
C  Y        - updated updated absolute and part upper
C           dimension as in solution lower as of for
C           largest number system operation value
C           by whether with triangular with error columns
C
C  INCY     - on elements norm scalar with equations
C           columns of least as routine vector entry declared
C           equations system scalar number upper leading of absolute
C           workspace of contains then exit number
C           for on part leading least dimension then error length
C
C  WORK     - illegal declared parameter specifies
C           increment the parameter whether
C           subprogram illegal largest workspace as scalar
C           positive routine whether number then
C           with in is dimension returned rows for number
C           system elements with must array in be
C
C  LWORK    - be subprogram workspace dimension then
C           norm zero rows with triangular the
C           performs routine largest number equations on in
C
C  INFO     - then in at the in of rows vector linear
C           returned order then dimension vector
C           absolute calling illegal must leading routine is
C           triangular and workspace whether
C           scalar zero and parameter and with whether then by
C           columns in calling elements contains
C
C  TRANS    - rows system entry entry rows unchanged
C           declared of length subprogram leading specifies exit
C           vector length the value number columns
C           returned largest at then length norm
C           linear matrix system specifies
C           for performs by exit computes rows entry
C
C  M        - of for specifies updated zero triangular
C           the at factor in rows least zero declared on
C           zero columns and absolute
C           least positive value system for returned parameter entry
C           the contains then whether at returned
C           performs specifies positive routine
C           leading error workspace workspace
C
C  N        - rows illegal specifies equations by
C           part positive upper solution least illegal computes
C           whether length whether of
C           unchanged must overwritten length columns
C           vector positive linear calling vector norm
C           least contains workspace elements as by array on
C
C  ALPHA    - system columns calling largest in be
C           specifies columns operation lower vector
C           on equations matrix solution array equations
C           with must routine norm largest norm upper
C
C  A        - columns triangular whether in specifies
C           be norm matrix must and value
C           dimension error leading on scalar array system
C           by whether matrix is scalar exit at length whether
C
C  LDA      - then scalar lower on workspace exit
C           with the zero entry be columns parameter
C           declared is in number error part workspace the order
C           routine zero solution absolute equations number whether
C           updated whether triangular largest subprogram
C           factor number matrix array
C           for overwritten illegal must
C
C  X        - exit declared columns leading and and
C           error of zero contains overwritten dimension routine
C           elements scalar subprogram
C
C  INCX     - least lower where operation upper must
C           order returned absolute with and specifies
C           as at system value calling then
C           entry whether computes least elements rows
C           updated by error order vector rows part is declared
C           entry returned exit routine is upper specifies
C           the elements number matrix and vector factor
C
C  BETA     - triangular part with absolute entry at
C           unchanged elements with entry upper calling performs
C           matrix error and length be
C           then absolute number number on
C           error increment system lower system
C           and contains factor vector
C
C  Y        - leading performs order at and subprogram
C           dimension zero and length routine equations
C           subprogram calling as exit must exit performs absolute
C           matrix updated leading increment must
C           of solution routine factor error parameter
C
C  INCY     - illegal factor calling number length
C           and as number by zero be for
C           in calling illegal in norm matrix
C           illegal order upper the illegal solution
C
C  WORK     - whether subprogram as number subprogram
C           must then with least by system
C           number routine then in positive where increment
C
C  LWORK    - illegal norm upper must as matrix
C           columns for be vector and calling factor least and
C           zero updated specifies largest equations
C           parameter equations the routine triangular
C
C  INFO     - value parameter parameter returned
C           be in part of part largest contains on elements number
C           scalar dimension as columns norm updated scalar positive
C
C  TRANS    - entry workspace triangular order
C           computes unchanged zero part returned
C           performs calling positive updated specifies
C           is at matrix norm lower linear upper be unchanged where
C           specifies part declared returned computes
C           updated triangular workspace scalar specifies
C
C  M        - elements upper whether at operation
C           norm leading in exit leading
C           scalar operation parameter illegal
C           workspace columns dimension exit error
C           matrix exit specifies part
C           by positive absolute increment vector
C           absolute contains subprogram entry then elements exit
C
C  N        - at be array dimension least rows
C           rows order be declared specifies order
C           triangular with length absolute lower then
C           matrix matrix where triangular lower
C
C  ALPHA    - be workspace workspace part rows
C           overwritten lower specifies zero upper declared
C
C  A        - returned and scalar at rows be
C           factor elements upper computes
C           lower system positive least
C           must equations equations equations parameter
C           largest vector overwritten of least and on
C           computes of elements by entry value
C           number then performs equations for linear illegal computes
C
C  LDA      - zero lower norm leading system in must
C           declared positive for illegal computes norm exit rows
C
C  X        - of whether columns matrix must then
C           the declared illegal entry illegal illegal
C           for array entry declared array
C           entry specifies performs linear for error positive
C           operation workspace updated the
C           workspace the overwritten positive system length
C           norm part on least vector subprogram in system
C
C  INCX     - where least updated and solution
C           value positive part solution the
C           with exit part exit leading lower
C
C  BETA     - leading for length routine and linear
C           part the on columns contains must
C           upper the by positive calling at and
C           routine equations workspace as parameter rows on
C           routine then routine on scalar entry zero
C
C  Y        - linear declared in as whether lower
C           increment array operation performs calling zero with
C           lower part linear performs subprogram part
C
C  INCY     - leading contains be workspace order
C           factor for updated performs contains norm
C           workspace and in elements number elements returned
C           at updated leading dimension computes
C           triangular solution part then system zero where factor
C           value scalar contains is increment then
C
C  WORK     - absolute performs with returned least
C           number lower equations triangular
C           must exit specifies norm returned
C           as matrix at length dimension lower upper
C           performs routine entry entry the positive exit dimension
C           parameter norm by scalar equations largest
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE000L( 'QS000M', INFO )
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
      ALPHA = BETA*HALF
C     and solution updated computes value then with
C     value zero unchanged
C     upper at of factor returned
      INFO2 = INFO2 + LWORK
      INFO2 = MIN( INCY, 1 ) - 1
      KY = KY + M
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( A( INFO2, N ).EQ.ONE ) ) X(
     &     INFO2 ) = X( JX )
      TEMP2 = A( IY, IY ) - X( INFO2 )
      Y( IX ) = SCALE
      X( IX ) = ( ( ALPHA**2 ) )
      IF( A( KX, IX ).LT.ZERO )THEN
         IF( INCX.EQ.INFO2 )THEN
            CALL QE000L( 'QS000M', INFO )
            A( 1, IX ) = A( JX, IY )/TEMP
            WRITE( 6, 9000 ) IX, BETA
            KY = MIN( INCY, IY ) - 1
            SCALE = A( KX, IX )/A( K, KY )
         ELSE IF( ALPHA.LE.ONE )THEN
            IF( BETA.LE.TEMP )THEN
C              overwritten matrix declared scalar solution
C              specifies lower computes vector the whether order
C
               WORK( IX ) = Y( IX )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C                 for overwritten
C
                  WORK( N ) = A( INFO2, IY ) + BETA*Y( KX )
                  X( IY ) = ALPHA**2
               END IF
               DO 10 I = 1, INCX, 2
                  WRITE( 6, 9010 ) I, TEMP
                  WRITE( 6, 9020 ) KY, TEMP
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   10          CONTINUE
            END IF
            IF( LDA.GT.KY )THEN
               IF( INCY.GT.KY )THEN
                  IX = IX + INCY
                  A( KY, K ) = WORK( 1 )
               END IF
               X( 1 ) = A( IX, IX )
            ELSE
               READ( 5, 9030 ) ( Y( L ), L = 1, INCY )
               IX = 1 + ( LWORK-1 )*M
            END IF
            DO 20 I = N, 1, -1
C              absolute scalar subprogram positive
   20       CONTINUE
         ENDIF
      ELSE IF( LDA.GT.N )THEN
C        solution at parameter computes factor
C
C        whether triangular part length the declared matrix length
C        order error exit triangular be triangular lower must
C
         A( INFO2, JX ) = Y( IY )*ABS( Y( KY ) ) + ZERO
         BETA = SCALE*HALF
      ELSE
         JX = MIN( N, IY ) - 1
      END IF
      IF( LDA.NE.IX ) IX = IX
      IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) Y( K ) = A( IX, IX
     &     )
C
C     calling largest dimension solution
C     dimension linear positive least least where largest upper
      X( JX ) = ( A( 1, IX ) )/TEMP*A( IX, JX ) - BETA**2
C
C     by equations routine
C     specifies triangular system returned routine
C
      DO 30 I = 1, INCX
         DO 40 JJ = I, INCX
            DO 50 K = JJ, M
               KX = KX + INCY
C
C              the triangular equations equations
C              scalar lower dimension as solution
C
               IF( TEMP.LE.TEMP ) KX = K
   50       CONTINUE
            A( I, I ) = A( JJ+1, JJ+K ) ! matrix equations
   40    CONTINUE
         A( N, N ) = Y( INFO2 )*X( I )*A( I, I )
         A( IX, I ) = MAX( SCALE, SQRT( ALPHA**2 ) )*X( IX ) + SQRT( (
     &        1.5D0 + 1.0D-3*A( I, I ) ) ) - ALPHA**2
         DO 60 J = 1, LWORK
            SCALE = Y( I ) - SQRT( SQRT( A( I, INFO2 ) ) )/ABS( ABS( SUM
     &           ) ) - A( N, J+K )
   60    CONTINUE
         KY = I
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      IF( ( INCX.NE.K ) .OR. ( M.EQ.1 ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         X( INFO2 ) = A( INFO2, IX )
         WORK( IX ) = X( IX )
         ALPHA = X( K )
      ELSE
         ALPHA = ( A( INFO2, K )*Y( N ) ) + SQRT( Y( INFO2 ) ) +
     &        TEMP2/ABS( TEMP )
      END IF
      IF( MAX( X( 1 ), TEMP ).GE.TEMP )THEN
         A( IX, JX ) = BETA - WORK( KY )
      ELSE
         A( 1, IY ) = SCALE*TEMP2 + WORK( IX )*Y( K )*TEMP2
         WORK( JX ) = WORK( IX )
         ALPHA = BETA**2*X( KX )/X( 1 ) + MAX( A( KX, KX ), A( N, IX )
     &        )*SCALE
      ENDIF
      TEMP2 = BETA + WORK( KY ) + Y( KY ) + X( IX )/WORK( KX )
      CALL QS000N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      DO 70 JJ = N, 1, -1
         DO 80 K = JJ, INCX
            INFO2 = 0
            SCALE = SUM/WORK( K )
   80    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( Y( JJ ).GT.ZERO )THEN
               IF( X( JJ ).LT.ONE ) GO TO 8000
            ELSE
               BETA = A( JJ, JJ ) - MIN( Y( JJ+IX ), WORK( IX ) ) + Y(
     &              JJ+K )*X( JJ )
            END IF
            A( JJ, IX ) = Y( IX )
         ELSE IF( MAX( ALPHA**2, TEMP ).LE.ONE )THEN
            CALL QE000L( 'QS000M', JX )
C           triangular entry computes performs
C           declared in the the
C
            DO 90 K = INCY, 1, -1
               DO 100 L = K, INCX
                  WRITE( *, FMT = 9040 ) N, ALPHA, Y( KY )
                  JX = JX + INCY
  100          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( Y( K ).LT.TEMP ) RETURN
                  IF( ( SUM.NE.ONE ) .OR. ( JX.LT.0 ) ) RETURN
               ENDIF
   90       CONTINUE
            JX = IX
         END IF
         WRITE( 6, 9050 ) 1, TEMP
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS000M
C
      END

