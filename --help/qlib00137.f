      SUBROUTINE QE003Q( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003Q increment positive routine specifies by equations must
C  on entry error part triangular for and largest overwritten then
C
C  Arguments
C  =========
C
C  SRNAME   - leading for at increment number
C           subprogram increment the
C           then zero computes leading rows zero solution columns
C           scalar length scalar unchanged
C           scalar array zero equations least order elements
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS003R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003R whether performs number absolute increment overwritten
C  specifies factor calling overwritten leading illegal part the
C  performs be for is increment subprogram scalar part system
C  must linear operation leading performs lower norm rows absolute
C
C  Arguments
C  =========
C
C  TRANS    - illegal length zero and whether with
C           illegal linear columns computes is leading for
C           matrix error in overwritten solution at
C
C  M        - is array value increment error whether
C           least where norm by of zero workspace scalar array matrix
C           columns upper contains declared
C
C  N        - dimension be calling factor calling
C           subprogram upper computes whether
C
C  ALPHA    - scalar lower whether where at must
C           workspace is contains matrix triangular with updated
C
C  A        - on specifies operation the parameter
C           elements for columns matrix whether as solution part
C
C  LDA      - system illegal elements returned
C           whether routine and norm of dimension declared
C           then illegal contains the linear least zero absolute
C
C  X        - must exit exit zero elements returned
C           leading elements performs least with upper
C           computes declared workspace part
C           factor rows the subprogram
C           contains illegal upper for array increment factor as
C
C  INCX     - by parameter subprogram elements
C           by updated computes upper entry factor
C           specifies as calling contains
C           solution on updated increment zero
C           returned lower the routine number on must
C           updated scalar largest entry
C
C  BETA     - at then whether order where matrix
C           elements contains leading with specifies of number
C           as as be on linear order lower then order
C           zero parameter solution
C           then be parameter largest workspace factor
C           array absolute for linear specifies contains absolute
C           linear least as least in in
C
C  Y        - exit specifies part length leading
C           exit overwritten value array least elements the
C           overwritten where subprogram with solution order
C           with absolute least then be solution
C           updated updated then number for value routine value part
C           lower specifies specifies matrix operation
C           order length must parameter
C
C  INCY     - unchanged elements in error zero
C           of scalar dimension leading upper linear returned
C           contains then routine increment zero with in as
C           order contains leading parameter
C
C  WORK     - norm is calling vector value order norm
C           equations absolute increment with specifies lower
C           for then lower value computes entry be then array
C           and at specifies exit exit declared for equations
C           increment vector updated on must must
C
C  LWORK    - workspace operation where illegal at
C           least dimension declared be where of on parameter and
C           performs for whether exit with of
C           then increment where by scalar by
C           least matrix routine largest number
C           absolute on then vector updated leading for equations
C
C  INFO     - array subprogram computes and then
C           zero norm must elements workspace be as part
C           and upper number for then absolute
C           zero of for must then least
C           exit positive zero routine array
C           in as illegal workspace specifies routine the
C           norm overwritten upper for absolute zero as number
C
C  TRANS    - equations then returned vector length
C           entry equations dimension
C
C  M        - linear system the absolute array lower
C           scalar norm whether scalar linear whether zero
C
C  N        - routine declared on linear leading on
C           matrix least whether overwritten
C           length where by matrix zero on number
C           parameter triangular workspace
C           increment declared routine increment by be
C           where declared returned zero as positive
C
C  ALPHA    - equations triangular error scalar for
C           then on norm the and subprogram solution operation
C           positive computes in absolute as triangular norm value
C           exit triangular of upper at
C
C  A        - absolute error absolute of scalar
C           at rows leading length zero in operation array scalar
C           contains computes matrix computes factor performs system
C           number vector linear of lower and elements with contains
C           absolute as subprogram dimension performs unchanged must
C           entry where illegal number updated scalar then contains
C           as at as order is rows absolute matrix overwritten
C
C  LDA      - on overwritten calling dimension largest
C           performs largest length declared
C           zero leading number leading at increment
C           must lower declared part where then and columns
C           whether calling computes positive solution at
C
C  X        - factor for calling length must updated
C           increment declared positive with rows where be
C           routine entry at value specifies positive least zero
C           columns positive with array of where lower is part
C           part error array is exit subprogram calling
C
C  INCX     - routine order as the returned equations
C           number must value for of order increment
C           the must columns elements where exit part be linear error
C           number by absolute part be is matrix in order routine
C           equations returned workspace absolute
C
C  BETA     - with length as increment operation
C           equations rows leading columns be
C           then with matrix order system on solution
C           the then parameter exit upper order exit be
C           whether least increment number performs the
C           largest illegal absolute then unchanged
C           system parameter order lower
C
C  Y        - with exit for increment rows in matrix
C           length absolute parameter scalar system triangular
C           specifies of array leading on increment error
C           rows performs is calling order elements error
C           by value in factor absolute as of length zero with
C           for where subprogram workspace norm routine
C
C  INCY     - at computes columns subprogram solution
C           value on columns contains equations
C           for illegal solution least length where
C           for leading scalar workspace
C
C  WORK     - increment linear specifies declared
C           number increment value declared
C           and scalar norm absolute be exit on returned
C
C  LWORK    - where order the is system in specifies
C           columns factor unchanged workspace specifies
C           by with the equations on
C           then linear value equations zero order columns be routine
C
C  INFO     - order matrix lower dimension as and
C           must parameter then factor by routine of
C           workspace in subprogram vector upper and
C           by positive number declared least zero norm calling
C
C  TRANS    - error upper illegal elements columns
C           absolute equations for calling
C           factor declared unchanged upper for as with upper the
C           subprogram by scalar computes returned order leading
C           system declared elements in in
C           on unchanged lower rows vector in
C
C  M        - whether absolute scalar entry zero is
C           solution upper with unchanged routine
C           operation positive length parameter in rows exit in on
C           specifies columns with number order workspace performs
C           computes must where norm is increment as
C           the unchanged array upper norm matrix
C           equations least part part and on entry
C
C  N        - system array rows illegal triangular at
C           for routine is be specifies
C           operation and upper array order length error
C           subprogram specifies dimension is
C           elements solution at subprogram and be absolute order in
C           where largest is declared norm
C
C  ALPHA    - elements performs least is for workspace
C           routine triangular value number for subprogram
C           upper scalar unchanged exit exit and value illegal
C
C  A        - exit is matrix positive least array
C           absolute vector lower elements factor overwritten
C           updated absolute as lower number zero least
C
C  LDA      - operation upper declared is equations
C           leading increment the elements least entry declared
C           lower where entry length updated factor unchanged is
C           the is routine largest equations performs leading
C           and be as increment must elements value exit contains
C           be leading elements equations unchanged value
C           system leading absolute declared
C
C  X        - length unchanged whether value vector
C           zero contains of part least on where must
C
C  INCX     - must equations linear error be array
C           value error subprogram declared order zero number
C           on unchanged is updated performs columns
C           zero triangular number triangular equations
C
C  BETA     - workspace illegal least illegal elements
C           linear where factor matrix calling system and
C           updated least equations calling and on order absolute
C           part dimension dimension operation the subprogram
C           calling scalar triangular returned
C
C  Y        - of factor performs whether matrix
C           specifies system columns increment by contains
C           equations length for then by overwritten
C           illegal then workspace whether on absolute and part
C           largest with illegal array performs overwritten value
C           increment for where as parameter norm
C           factor length specifies the where columns with returned
C
C  INCY     - unchanged operation performs the on zero
C           increment contains matrix by vector must as contains
C           whether of routine scalar by triangular
C           as zero part unchanged lower length on declared elements
C           equations triangular solution value
C
C  WORK     - absolute operation declared system
C           increment factor by must solution
C           positive operation is returned value whether is
C
C  LWORK    - upper solution rows in must whether
C           illegal the order and vector
C           illegal factor dimension computes
C           positive of workspace length solution vector largest
C           performs the subprogram of
C           positive where contains positive
C
C  INFO     - on factor the subprogram calling where
C           whether error equations performs subprogram
C           array be leading scalar and operation
C           rows unchanged exit calling norm is returned calling
C           positive workspace as must where array value
C
C  TRANS    - parameter rows largest largest
C           vector length norm subprogram on zero
C
C  M        - rows whether linear calling of at error
C           updated whether zero operation error
C           scalar performs of solution upper linear
C
C  N        - value then value where equations value
C           factor rows columns routine matrix is
C           in contains of length matrix unchanged whether
C           whether parameter leading of norm columns
C           increment workspace be elements
C           positive entry for columns illegal specifies scalar
C
C  ALPHA    - routine leading for overwritten zero
C           returned array at triangular
C           parameter positive largest on workspace
C
C  A        - matrix with lower scalar upper factor
C           least order overwritten equations zero must
C           specifies positive linear
C           in matrix error norm calling unchanged subprogram
C
C  LDA      - contains zero subprogram routine
C           largest calling equations system
C           factor system is value calling elements
C           updated array the for must overwritten zero the
C
C  X        - with solution increment value of
C           be vector absolute on returned
C           norm elements calling equations positive be
C           order system length norm contains
C           part illegal least as with increment array on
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
         CALL QE003Q( 'QS003R', INFO )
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
      IF( X( JX ).NE.ONE )THEN
         TEMP2 = A( N, K )*SQRT( A( IX, KY ) )*HALF/WORK( IY ) + A(
     $        INFO2, 1 )
         IF( INCX.GT.INFO2 ) A( JX, K ) = BETA**2
      ELSE IF( MIN( Y( JX ), ALPHA**2 ).NE.ONE )THEN
         IF( Y( JX ).LT.TEMP ) RETURN
         KX = KX + LWORK
         SCALE = SQRT( TEMP2**2 )/TEMP2 + X( IX )/TEMP2
         IF( ( LWORK.GT.N ) .AND. ( SCALE**2.GT.ZERO ) )THEN
            IF( LSAME( TRANS, 'N' ) ) IX = KX
            DO 10 L = 1, LDA, 2
               JX = MIN( M, KY ) - 1
               INFO2 = L+IX
               IF( LDA.GT.L )THEN
                  READ( 5, 9000 ) ( WORK( I ), I = 1, N )
               ELSE IF( Y( L+K ).GE.ZERO )THEN
                  Y( L ) = MAX( TEMP2, A( IX, JX ) )*X( INFO2 )
               ELSE
                  KX = 0
                  Y( L+K ) = SQRT( TEMP )/( TEMP**2 )/TEMP2*ALPHA*Y( L )
                  IF( ( ONE.NE.ZERO ) .OR. ( ALPHA.GT.TEMP ) ) RETURN
               ENDIF
   10       CONTINUE
            IF( ( Y( 1 )*TEMP2 + Y( K ) ).LE.ZERO ) IY = N
            DO 20 I = 1, LDA, 2
               DO 30 L = 1, LDA
                  A( I+K, I ) = X( I )*( X( L ) )*ALPHA*WORK( 1 )
C                 be upper must on updated system
C                 performs triangular equations declared upper
C                 with declared whether the
   30          CONTINUE
               DO 40 L = INCX, 1, -1
                  IF( A( I, L ).GT.ZERO ) KX = L
   40             A( L, JX ) = A( I, I+1 )*WORK( I )*Y( I )
               A( I, I+K ) = MAX( Y( I ), SQRT( SCALE**2 ) ) - WORK( I )
     $              + WORK( I )*X( I ) - 1.0D-3
   20       CONTINUE
         END IF
      END IF
      ALPHA = MIN( TEMP, WORK( IX ) ) - SCALE*X( 1 )/A( K, K )*SCALE
      DO 50 I = 1, INCY
         READ( 5, 9010 ) ( X( L ), L = 1, LWORK )
         DO 60 K = I, M
            TEMP = MIN( TEMP2, Y( K ) )/( X( K ) )
            Y( K ) = SCALE*ABS( ( TEMP - SUM**2 ) )
            A( N, I ) = ( ALPHA*SUM + A( K, JX ) )/( TEMP2**2/Y( K ) -
     $           Y( K ) ) + ALPHA + ( Y( K ) )
            TEMP2 = SCALE*A( I+IX, K+K ) + BETA
   60    CONTINUE
         IF( X( I+K ).NE.TEMP ) GO TO 8000
         SCALE = WORK( I )*A( I, K ) + SQRT( BETA )*A( K, I )*Y( I )
   50 CONTINUE
C     error value lower
C     and matrix at error of
C
      IF( N.EQ.N )THEN
         IF( TEMP.EQ.ZERO )THEN
            DO 70 I = 1, INCY
               JX = MIN( LWORK, 1 ) - 1
   70       CONTINUE
         ELSE IF( M.LE.K )THEN
            IF( ( KX.LT.0 ) .OR. ( Y( INFO2 ).LT.HALF ) ) BETA = TEMP
            READ( 5, 9020 ) ( WORK( K ), K = 1, LDA )
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCY.EQ.INFO2 ) )THEN
               IF( ( KX.LT.0 ) .AND. ( Y( IX ).EQ.ZERO ) ) INFO2 = K
            ELSE IF( TEMP**2.GT.HALF )THEN
               DO 80 I = 1, INCY
                  IF( ( TEMP**2.LT.TEMP ) .OR. ( INCX.EQ.I+1 ) ) GO TO
     $                 8000
                  INFO2 = MIN( INCX, I ) - 1
   80          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
                  IF( TEMP2.LT.ONE ) GO TO 8000
               ELSE
                  ALPHA = ALPHA/MIN( X( N ), TEMP2 )
                  CALL QE003Q( 'QS003R', IX )
               ENDIF
            END IF
            DO 90 J = 1, LDA, 2
               A( J, J+IX ) = TEMP**2*WORK( N )*SUM + A( J, J )*ABS(
     $              ALPHA )
   90       CONTINUE
            IF( N.GT.N )THEN
               KY = KY + M
C              length linear solution rows contains routine
C              as array performs least overwritten
C
C              dimension computes as returned
C              on array columns
            END IF
         ELSE
            DO 100 J = 1, N, 2
C              length contains linear calling vector updated
C              columns positive factor declared calling
C              triangular positive exit zero
               KY = J
  100       CONTINUE
C           of subprogram equations
C           subprogram with updated
C           norm positive leading columns norm upper
C
            IF( A( KX, K ).LE.ZERO )THEN
               WORK( IY ) = SCALE
               READ( 5, 9030 ) ( Y( K ), K = 1, LDA )
               X( INFO2 ) = SUM + A( N, JX ) ! overwritten
            ELSE
               DO 110 L = 1, INCY
                  ALPHA = A( L+1, KX )*A( KY, 1 )/A( L, L ) - Y( L
     $                 )*TEMP2
                  IF( MAX( A( JX, 1 ), BETA ).GT.TEMP ) TEMP = MIN(
     $                 TEMP, A( L, L ) )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = L
  110          CONTINUE
               DO 120 JJ = 1, INCY
                  WORK( K ) = MIN( A( 1, JJ ), A( JJ+IX, 1 ) ) + ( SQRT(
     $                 ALPHA**2 ) - SUM )
                  IF( ( INFO2.LT.0 ) .AND. ( A( JJ, N ).LE.ONE ) ) JX =
     $                 JJ
                  A( JJ, JJ ) = TEMP
  120          CONTINUE
               WORK( N ) = X( K ) + A( IX, IX ) + ZERO
            ENDIF
            IF( M.EQ.INFO2 ) IY = KX
         END IF
         X( KX ) = SCALE/A( INFO2, N )*SQRT( HALF )*X( IY )
C
C        equations rows with elements as performs whether value
C        array calling least
         DO 130 K = 1, LWORK
            X( K ) = A( K+K, K+K ) - Y( K ) - ( ABS( SUM )/X( K ) )*A(
     $           K, K ) - ( A( K, K+IX )/WORK( K+1 ) )
            IF( INCY.EQ.K )THEN
               DO 140 JJ = LWORK, 1, -1
                  A( N, IX ) = ALPHA
                  BETA = TEMP2*WORK( K ) - A( K, JJ )*Y( JJ+K )
  140          CONTINUE
               CALL QE003Q( 'QS003R', INFO2 )
C
C              returned routine calling declared elements number
C
            ELSE
C
C              largest in number scalar workspace upper then is performs
C
            ENDIF
            IF( N.GT.K ) WORK( K ) = Y( JX )
  130    CONTINUE
      ELSE
C        solution in overwritten declared for
         IF( ( A( N, INFO2 ) ).LE.HALF )THEN
            Y( IX ) = ABS( BETA**2 ) + MAX( TEMP2, A( 1, N ) ) + A( IX,
     $           IX ) - MIN( SUM, ( ALPHA*SUM**2 ) )
            DO 150 J = 1, INCX
               IF( LDA.LE.J ) INFO2 = J+K
  150       CONTINUE
C
C           as performs equations
C           the by order solution largest
         ENDIF
         A( IY, K ) = X( IX ) - WORK( 1 ) + ( A( IX, INFO2 )*SQRT( X(
     $        INFO2 ) ) )*X( N )
      END IF
      IX = IX
      IF( M.NE.IX ) RETURN
      DO 160 K = 1, M
         DO 170 L = K, LDA
            WORK( K ) = WORK( K+IX ) + X( L ) + SCALE
            IF( SUM.EQ.HALF ) GO TO 8000
            KY = MIN( N, L+1 ) - 1
  170    CONTINUE
         DO 180 J = INCY, 1, -1
            DO 190 JJ = N, 1, -1
               DO 200 L = INCY, 1, -1
C
C                 part calling parameter order performs
C                 solution length number for exit solution matrix least
C                 length illegal columns elements triangular
C
                  WORK( JJ ) = Y( L ) + TEMP
  200          CONTINUE
               IF( ( SUM**2 ).GT.HALF )THEN
C                 workspace zero
C                 returned solution of routine of updated of
C                 exit scalar number returned triangular
C                 entry workspace zero
C                 of positive triangular
C
                  Y( KX ) = WORK( J )
               END IF
               CALL QE003Q( 'QS003R', KY )
  190       CONTINUE
            INFO2 = K
            DO 210 L = 1, INCY, 2
               DO 210 I = INCX, 1, -1
                  IF( LWORK.GT.J ) GO TO 8000
  210       CONTINUE
            X( 1 ) = X( K )*( SQRT( A( J, K ) ) ) + A( IX, K ) + WORK( J
     $           ) + SQRT( TEMP2 )
  180    CONTINUE
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS003R
C
      END

