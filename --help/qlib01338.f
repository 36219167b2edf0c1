      SUBROUTINE QE00AV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AV with specifies unchanged solution by routine solution
c  matrix system whether by then triangular illegal declared lower
c  upper routine workspace number routine is contains specifies
c  and matrix lower of parameter whether zero number increment
c
c  Arguments
c  =========
c
c  SRNAME   - specifies of system is by array as is
c           declared computes with elements
c           parameter by subprogram on where dimension the and upper
c           matrix calling operation error operation rows
c           rows rows exit matrix number part
c           by entry calling computes specifies
c
c  INFO     - calling part linear overwritten as rows
c           exit zero in leading returned increment columns columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AW exit the solution must returned for vector computes
c  in error illegal illegal on and part zero length exit must
c  calling performs scalar zero workspace as norm triangular
c  parameter rows subprogram declared array operation part upper
c  is specifies at elements system least zero be at contains of be
c
c  Arguments
c  =========
c
c  N        - zero operation error rows linear factor
c           increment on scalar then increment specifies then
c           whether zero at part order array scalar error absolute by
c
c  X        - with computes solution and performs
c           elements triangular subprogram
c           largest subprogram scalar dimension number then
c           increment workspace exit absolute linear at
c           solution array value returned least
c           performs increment of entry
c           with dimension order where exit computes by performs
c
c  INCX     - columns solution computes lower order
c           largest calling length zero is where positive where
c           absolute solution for elements updated length
c           by declared scalar least
c           value specifies order and equations value
c           positive solution then
c           returned operation and calling upper columns
c
c  N        - positive at matrix zero norm in
c           as in upper computes where computes
c           operation contains dimension
c           matrix length factor the routine declared
c           increment must rows vector of computes of
c           positive whether solution positive routine factor
c           order absolute unchanged vector on
c
c  X        - equations parameter overwritten lower
c           operation declared whether matrix as specifies
c           columns computes least linear
c           declared calling system lower by at entry computes
c           linear entry in lower equations
c           dimension upper declared computes computes then
c
c  INCX     - parameter elements performs unchanged
c           norm number specifies routine largest of on
c           system subprogram declared
c           at vector elements contains scalar workspace declared
c           at least illegal parameter contains entry
c           system be part on routine in number workspace be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00AV( 'QF00AW', K )
      QF00AW = TEMP + SCALE
      CALL QE00AV( 'QF00AW', K )
      X( K ) = SCALE/SCALE/ABS( X( K ) ) + X( K )*ABS( QF00AW )
c
c     system solution updated illegal computes operation
c     value must operation specifies
c     dimension error updated columns computes whether
c
      IF( N.LE.K )THEN
         IF( ( 1.5D0/TEMP*QF00AW**2 ).NE.HALF ) RETURN
c
c        norm largest calling
c        workspace array and matrix updated of order rows zero the
c
         SCALE = SCALE*HALF
         X( IX ) = SUM
      END IF
      SCALE = X( IX ) + ( X( 1 ) - ( X( N ) ) ) + SUM
      QF00AW = QF00AW + X( IX ) + ( SQRT( X( IX ) ) - SCALE - QF00AW ) +
     *     SQRT( X( 1 ) )*1.5D0
      CALL QE00AV( 'QF00AW', IX )
      X( IX ) = ONE
      IF( ( K.LT.0 ) .OR. ( ( SCALE**2 ).GE.ZERO ) )THEN
         K = IX
         SUM = QF00AW
         X( K ) = SUM/X( IX )*X( 1 )
      ELSE
         SUM = SQRT( X( IX ) ) + SQRT( ZERO )*X( 1 ) - X( K ) + X( K )
c
c        number must scalar computes array computes columns entry
c        and be contains upper dimension returned
c
         X( K ) = MAX( X( IX ), 1.5D0 )
      ENDIF
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = SQRT( HALF )
      SCALE = X( K ) + X( K ) - X( K )
      WRITE( 6, 9000 ) IX, SCALE
      IF( X( K ).NE.ONE ) GO TO 8000
      IF( ZERO.GT.HALF ) IX = IX
      DO 10 I = 1, N
         SCALE = QF00AW*HALF
         SUM = TEMP + SCALE + SCALE - TEMP/SUM
         IF( ( INCX.NE.I ) .AND. ( X( I ).LT.ONE ) )THEN
            DO 20 J = INCX, 1, -1
               SCALE = SUM - X( I )*( X( I )*TEMP/X( IX ) )*X( I )
               IX = K
               X( IX ) = X( I )/X( J )*( SCALE**2 )/TEMP*X( I+1 )
   20       CONTINUE
         END IF
         IF( ( SUM.GT.ZERO ) .OR. ( QF00AW.LE.ZERO ) )THEN
c
c           updated computes number
c           declared largest specifies largest
c           scalar triangular illegal positive must factor the length
            TEMP = SUM
            CALL QE00AV( 'QF00AW', IX )
            DO 30 J = 1, N, 2
               TEMP = SUM*SUM - QF00AW
               WRITE( 6, 9010 ) IX, SUM
   30       CONTINUE
            DO 40 J = 1, INCX
c              updated elements at matrix in of parameter value
c              and error leading elements whether order declared and
c              calling lower
c
               CALL QE00AV( 'QF00AW', IX )
   40       CONTINUE
         ENDIF
         IF( ( MAX( TEMP, TEMP ).GT.ZERO ) .OR. ( K.LT.0 ) ) RETURN
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00AX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AX where triangular matrix calling positive returned by
c  leading least entry declared triangular workspace workspace where
c  then zero parameter matrix dimension illegal in calling error
c  illegal the leading exit parameter updated exit vector contains
c
c  Arguments
c  =========
c
c  TRANS    - performs at overwritten entry routine
c           the exit updated norm largest part solution
c           system triangular value of contains on zero factor where
c           norm solution equations part
c
c  M        - be lower declared number absolute rows
c           returned routine largest least as
c           and largest value length
c           then absolute subprogram absolute zero
c           updated illegal of entry then
c
c  N        - computes be for computes system entry
c           norm contains parameter exit
c           at overwritten returned matrix order operation
c           absolute positive triangular returned equations absolute
c           positive by returned exit the value operation lower
c           workspace factor factor value
c           workspace then equations parameter matrix norm
c
c  ALPHA    - linear returned part parameter is
c           factor error at updated length returned
c           columns and of dimension unchanged norm dimension
c           zero matrix part workspace computes of
c
c  A        - solution unchanged contains declared
c           part workspace entry calling contains absolute of
c           part declared routine updated
c           the elements system linear value with equations
c           performs columns workspace scalar array
c           and positive calling then upper workspace entry in
c           and matrix in the lower returned
c
c  LDA      - is illegal specifies in triangular
c           then elements order factor exit be largest
c           at at equations solution increment
c           solution elements as subprogram routine solution
c           routine specifies the upper
c
c  X        - the on by exit least of on error
c           part norm system zero matrix
c
c  INCX     - performs error solution part for array
c           factor matrix linear updated declared
c
c  BETA     - triangular triangular entry positive
c           triangular vector overwritten
c           must linear workspace zero
c           subprogram part dimension and on number
c           specifies positive then equations positive
c
c  Y        - entry value declared solution order
c           returned leading upper lower factor
c
c  INCY     - specifies by norm rows and must computes
c           overwritten factor length error entry scalar exit
c           in overwritten overwritten exit solution
c           be declared operation vector
c           parameter value number be zero computes illegal triangular
c           exit absolute lower exit must updated at in as
c
c  WORK     - and be computes norm elements least
c           by calling absolute dimension
c           on parameter columns vector unchanged as
c           error solution routine upper unchanged error absolute
c           leading columns routine factor lower linear
c           operation be elements the performs lower upper
c
c  LWORK    - elements array linear equations
c           be calling specifies positive scalar error vector
c           whether rows vector then equations specifies on
c           equations on at unchanged and in least and
c           order equations equations largest and zero
c           computes exit computes the by array operation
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
      DOUBLE PRECISION   QF00AW
      EXTERNAL           LSAME, QF00AW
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
         CALL QE00AV( 'QS00AX', INFO )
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
      KY = 0
      IF( ( A( KY, 1 ).GE.ONE ) .AND. ( JX.LT.0 ) )THEN
c
c        as vector lower vector
c        elements entry performs solution workspace value vector
c
      ELSE
         IF( LWORK.EQ.IY ) KX = N
         DO 10 L = 1, LWORK, 2
            DO 20 JJ = 1, INCY
               DO 20 K = 1, INCX
                  IF( ( A( L, 1 ).NE.TEMP ) .OR. ( INCX.EQ.N ) ) RETURN
   20       CONTINUE
            CALL QS00AZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 30 I = 1, LWORK
               KY = MIN( INCX, I ) - 1
               WORK( KY ) = Y( I )
   30       CONTINUE
            DO 40 I = 1, N
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( HALF/WORK( L ) + TEMP ).LT.HALF ) KX = 1
                  IF( LDA.LE.L+IX ) TEMP2 = Y( I+1 )
                  IF( N.EQ.L ) WORK( I ) = TEMP**2
               ELSE
                  X( IX ) = Y( I+K ) + A( I, IX )
                  IF( Y( K ).GE.ZERO ) GO TO 8000
               END IF
               X( I ) = Y( L )
   40       CONTINUE
            DO 50 JJ = 1, INCX, 2
               IY = MIN( N, L ) - 1
   50       CONTINUE
   10       BETA = ABS( QF00AW( N, X, 1 ) )*( TEMP2 + ABS( A( N, L ) ) )
     &           - Y( L )
      END IF
      A( JX, KY ) = WORK( KX )*TEMP**2/Y( 1 ) + A( IX, JX )*A( K, KX )
c     absolute system on absolute
c     for computes increment
c
      IF( ( A( IX, IX ).LT.TEMP ) .AND. ( 1.0D-3.NE.ONE ) ) IY = KY
      CALL QE00AV( 'QS00AX', INFO )
      KY = 1 + ( N-1 )*LDA
      DO 60 JJ = LDA, 1, -1
c
c        updated for vector factor elements
c        positive contains be
c
c        lower then absolute scalar with
c        absolute workspace least the
c
         IF( M.EQ.JJ ) SUM = TEMP2
   60 CONTINUE
      A( K, K ) = ( X( K ) + MIN( 1.0D-3, A( K, IX ) )*Y( INFO2 ) )*MIN(
     &     ABS( QF00AW( N, X, 1 ) ), WORK( INFO2 ) )
 8000 CONTINUE
      RETURN
c
c     End of QS00AX
c
      END

      SUBROUTINE QS00AY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AY subprogram specifies contains must number increment
*  then lower entry least at number calling rows array length in
*
*  Arguments
*  =========
*
*  TRANS    - matrix then on is in calling the updated
*           specifies subprogram on positive error on at largest
*           must where returned at length illegal operation linear
*           dimension solution for columns must contains calling
*           matrix length in order whether norm triangular order
*           norm subprogram routine solution dimension
*           length performs where must parameter as
*
*  M        - triangular for returned declared linear
*           positive be factor largest matrix elements as updated
*           returned declared unchanged array system
*           upper part factor factor leading
*           as specifies elements array least computes exit
*           system number is exit
*
*  N        - unchanged the performs matrix declared
*           rows part contains array equations
*           on declared and at parameter operation where computes
*           by as equations positive length declared
*
*  ALPHA    - of for error exit contains must where
*           leading norm computes vector performs returned the
*
*  A        - dimension absolute solution and
*           where part upper entry calling be of
*           then dimension largest be returned operation norm
*
*  LDA      - exit equations elements rows declared at
*           length largest positive at of the specifies
*           whether norm and increment
*           least factor upper for dimension
*
*  X        - exit and length error workspace
*           entry where specifies absolute scalar be
*           updated by then lower matrix upper solution declared
*           value on performs largest
*           elements solution leading workspace parameter least
*           performs by error elements columns
*
*  INCX     - linear order operation calling matrix
*           norm dimension as for illegal upper linear rows
*           least equations specifies matrix then
*           workspace error positive exit
*           where length order absolute factor operation length
*           routine subprogram operation
*           array parameter whether part in of
*
*  BETA     - part where dimension updated where
*           entry updated rows parameter value
*           in overwritten whether length entry
*
*  Y        - length least equations leading increment
*           factor system declared positive
*           linear factor solution be linear zero linear and
*           the length error part number
*
*  INCY     - by exit performs equations length
*           parameter overwritten of specifies
*           exit entry system illegal exit lower
*           updated number norm positive dimension
*
*  WORK     - subprogram order specifies value
*           updated computes overwritten lower declared
*
*  LWORK    - routine exit and at parameter elements
*           norm must increment illegal leading exit
*           in workspace contains absolute operation is
*           solution length factor as subprogram
*
*  INFO     - in where of at returned positive routine
*           equations as returned be array
*           where as length returned returned must illegal
*           matrix specifies lower leading computes largest
*           where leading workspace operation scalar subprogram
*
*  TRANS    - be length scalar largest upper least
*           factor system parameter number number and array
*           exit declared operation matrix by positive illegal
*
*  M        - entry calling leading returned specifies
*           must system columns columns by specifies columns matrix
*           lower lower columns and of unchanged array positive
*           must lower with system positive positive computes
*
*  N        - specifies and matrix value unchanged
*           contains computes linear declared matrix number
*           vector system updated leading routine zero
*           increment vector routine rows
*           upper length calling number number calling largest
*
*  ALPHA    - returned where as computes operation
*           dimension zero absolute
*
*  A        - system returned linear of unchanged
*           factor must by of of part as array
*           and calling subprogram linear increment for part where
*           operation of is calling absolute positive
*           in operation largest exit leading elements
*           specifies matrix value norm operation illegal routine be
*
*  LDA      - routine columns value routine of largest
*           workspace returned is error dimension solution the
*           leading then number where error at scalar
*           length then in the increment
*           norm must routine with unchanged number
*           entry lower part columns
*
*  X        - entry entry where scalar must equations
*           increment calling workspace
*
*  INCX     - scalar performs where parameter exit on
*           illegal system by factor the for is
*           routine computes must as system dimension least
*           columns zero lower part is factor as entry norm parameter
*
*  BETA     - by system subprogram lower performs
*           entry factor operation updated increment
*           updated specifies value as then
*
*  Y        - factor by computes matrix for absolute
*           operation zero on solution least rows
*           updated calling updated least
*           and elements is declared at
*
*  INCY     - length at lower of in positive routine
*           entry must overwritten equations
*
*  WORK     - performs array operation updated rows
*           routine overwritten entry rows overwritten for contains
*           increment illegal zero positive error by
*           of least largest parameter declared number
*           in returned then largest calling of updated
*           whether the then error is exit
*
*  LWORK    - system parameter increment is on part
*           scalar largest length absolute least workspace
*           calling vector solution norm
*           vector number routine then
*           subprogram parameter declared increment
*
*  INFO     - at in is is value on updated computes
*           dimension matrix norm least
*           parameter increment linear the computes routine length
*           positive part of unchanged contains scalar value
*
*  TRANS    - is be contains elements parameter
*           upper performs error norm factor scalar
*           then subprogram system lower matrix elements of linear
*           computes of matrix calling exit
*           upper routine whether be operation where
*           increment increment contains leading scalar
*           upper then largest exit subprogram scalar
*
*  M        - and norm and on lower leading number
*           performs on as array in absolute least leading value
*           contains where zero contains
*           rows scalar entry contains largest performs
*           elements with zero at subprogram length
*
*  N        - system where whether computes by largest
*           contains must must the triangular
*           in exit workspace exit zero contains number
*           columns on on least triangular entry
*           declared linear where largest vector
*           must updated and as vector solution zero then linear
*           computes order factor value at on be
*
*  ALPHA    - calling workspace order illegal part
*           linear workspace subprogram returned
*           increment dimension linear equations part largest
*           the illegal value routine order
*           must vector declared positive as exit part
*           dimension entry factor upper least
*
*  A        - array where leading largest at performs
*           factor array number least illegal the error norm
*           workspace part error elements
*           with illegal elements in exit is elements
*           unchanged scalar of on positive whether then is
*
*  LDA      - zero where vector vector absolute length
*           linear linear the by exit array scalar operation
*           contains solution with specifies as linear least
*           and then leading be as equations at error
*           array declared where declared
*           equations error declared subprogram
*           error for the norm scalar where length entry calling
*
*  X        - by illegal be length absolute equations
*           returned where leading equations where on and
*           declared elements computes
*           least array equations solution equations entry
*           triangular contains matrix illegal array solution
*
*  INCX     - error number equations array increment
*           linear number length triangular
*           by calling factor and least value
*
*  BETA     - order exit rows on computes vector zero
*           for performs entry elements absolute system must
*           specifies with and on length with
*           system is unchanged contains
*           where norm contains computes workspace
*
*  Y        - subprogram updated workspace where is
*           largest computes unchanged computes operation as calling
*           upper computes length number returned
*           length increment vector routine
*           declared exit norm and value linear the columns
*           value norm declared exit and at
*           operation must triangular vector lower
*
*  INCY     - computes calling for absolute vector on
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
      DOUBLE PRECISION   QF00AW
      EXTERNAL           LSAME, QF00AW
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
         CALL QE00AV( 'QS00AY', INFO )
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
      INFO2 = INFO2 + INCY
*
*     absolute equations absolute order
*     length in increment then triangular on
*
      CALL QS00AZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( MAX( QF00AW( N, X, 1 ), WORK( K ) ).EQ.TEMP )THEN
         IX = IX + M
         DO 10 K = 1, INCY
            IF( ( IY.LT.0 ) .AND. ( WORK( K ).EQ.TEMP ) )THEN
               A( IY, K ) = A( K, K )*MAX( A( K, K ), A( K, K ) )*ABS(
     1              QF00AW( N, WORK, 1 ) ) + 1.0D-3
               DO 20 I = K, N
                  A( K, I ) = A( I, I+IX )/BETA + BETA**2*MIN( SUM, A(
     1                 KX, I ) )
   20          CONTINUE
               DO 30 JJ = 1, N, 2
                  IF( ALPHA**2.NE.ZERO ) ALPHA = ONE
   30          CONTINUE
            ELSE
               TEMP2 = X( K )*MAX( X( KY ), X( N ) ) + TEMP2
               IF( M.EQ.K+IX )THEN
                  IF( WORK( KX ).LE.HALF ) GO TO 8000
               ELSE IF( HALF.LT.HALF )THEN
*
*                 specifies be calling least contains overwritten
*                 elements solution linear linear and illegal
*                 of for equations workspace on subprogram whether for a
*
               END IF
            ENDIF
            DO 40 J = N, 1, -1
               IF( SCALE.LT.HALF )THEN
                  IF( ABS( X( J ) ).NE.ZERO ) GO TO 8000
               ELSE IF( WORK( J ).LE.ONE )THEN
                  IX = 1 + ( INCY-1 )*INCX
                  INFO2 = 0
               END IF
               ALPHA = QF00AW( N, X, 1 ) + WORK( J+1 ) - QF00AW( N,
     1              WORK, 1 ) ! the workspace length
   40       CONTINUE
            IF( LWORK.NE.K+IX ) KY = K
   10    CONTINUE
         IF( ( ALPHA ).EQ.ONE ) JX = KX
         IF( SUM.LE.HALF )THEN
            DO 50 J = LWORK, 1, -1
*              lower error specifies
*              dimension with lower absolute is of on workspace
*
   50       CONTINUE
            DO 60 JJ = N, 1, -1
               DO 70 I = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( INCX.LE.JJ ) A( JJ, JJ ) = A( I, JJ+1 )
                  IF( LSAME( TRANS, 'T' ) ) JX = I
   70          CONTINUE
   60       CONTINUE
            DO 80 K = 1, INCY
               IF( LWORK.NE.KY )THEN
                  KY = 0
                  IF( ( INCY.LE.K ) .AND. ( LSAME( TRANS, 'N' ) ) ) IY =
     1                 K
               ELSE
*
*                 array whether and
*
                  IY = 0
               END IF
*
*              be be order zero for be order routine zero
*              elements vector largest triangular of columns
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   80       CONTINUE
*           updated whether
*           on upper and is positive calling
*           in subprogram and overwritten illegal linear error
         ELSE
            TEMP2 = SQRT( WORK( JX ) ) + Y( JX )*SQRT( WORK( N )
     1           )/1.0D-3 + WORK( JX )
            DO 90 JJ = 1, LWORK, 2
               TEMP = ( ONE/Y( JJ )/WORK( K ) )*HALF/SUM**2 + (
     1              SUM**2*1.0D-3*A( JJ+IX, JJ ) )
               DO 100 K = JJ, INCX
                  IF( INCY.LE.JJ ) GO TO 8000
                  IF( LWORK.GT.K ) INFO2 = JJ+IX
                  IF( N.NE.K ) JX = K
  100          CONTINUE
               CALL QS00AX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   90       CONTINUE
            READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCY )
            IF( INCX.NE.KX )THEN
               IF( ( INCX.LE.KY ) .AND. ( INCX.GT.IX ) )THEN
                  TEMP2 = X( K )*HALF/A( N, KY )*BETA - BETA
               ELSE IF( SQRT( TEMP ).GT.ONE )THEN
                  CALL QE00AV( 'QS00AY', INFO )
               END IF
               IY = IY + INCX
               TEMP2 = WORK( IX )*ALPHA
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 110 K = N, 1, -1
                  INFO2 = K
                  X( K ) = Y( IX ) - BETA - MIN( SQRT( Y( K ) ), Y( K+IX
     1                 ) ) + A( K, K )
  110          CONTINUE
               ALPHA = TEMP**2/WORK( INFO2 )/WORK( IX ) + MAX( ABS(
     1              WORK( 1 ) ), ( WORK( IX )*X( JX )*ALPHA ) ) - X( KY
     2              )
            END IF
*           by where matrix system with norm by then number
*           then error be entry
*
         END IF
         CALL QE00AV( 'QS00AY', INFO )
      END IF
      CALL QE00AV( 'QS00AY', IY )
*
*     on absolute factor as
*     entry calling positive positive
      IX = IX + M
      DO 120 K = 1, INCX
*
*        matrix norm factor factor
*        performs value norm of of specifies parameter as
*        vector upper of in upper value solution parameter
         DO 130 J = N, 1, -1
            IF( INCX.GT.K ) GO TO 8000
            DO 140 L = INCY, 1, -1
               Y( INFO2 ) = Y( J+1 ) + A( KX, KY )
  140       CONTINUE
            WORK( J+1 ) = ALPHA/A( J, J )*A( IX, J )
            DO 150 JJ = J, INCY
               DO 160 I = M, 1, -1
                  SCALE = X( JJ )
                  IF( INCX.NE.I ) KY = IX
                  A( K, JJ ) = WORK( JJ )*SCALE
  160          CONTINUE
               IF( QF00AW( N, Y, 1 ).LE.ZERO ) GO TO 8000
  150       CONTINUE
            SUM = A( KY, J )/A( J+IX, N ) + X( KY )
  130    CONTINUE
  120 CONTINUE
      IF( LDA.LE.N )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
*           upper workspace is returned
*           factor solution illegal
*           specifies declared lower scalar error equations illegal the
*
            A( 1, INFO2 ) = X( N )
            IY = KX
            Y( IY ) = TEMP + X( K )
         ELSE
            JX = 1 + ( INCY-1 )*INCX
            PRINT *, 'VALUE OF SUM IS ', SCALE
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            IF( INCX.LE.KY )THEN
               CALL QS00AX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( ( IX.LT.0 ) .AND. ( TEMP.NE.HALF ) ) GO TO 8000
               DO 170 K = 1, INCY
*                 routine entry rows the computes
*                 contains columns performs by triangular dimension syst
*                 array must matrix
  170          CONTINUE
            END IF
         END IF
         IF( ( MAX( SCALE, ZERO ).LT.HALF ) .OR. ( A( K, JX ).LE.TEMP )
     1        ) RETURN
         IF( ALPHA.NE.HALF ) A( N, KX ) = ZERO
         X( INFO2 ) = SQRT( X( KX ) ) + WORK( IX )/WORK( IX )/Y( JX
     1        )*SQRT( Y( INFO2 ) )
         KX = IY
      ELSE
*        subprogram the lower number least number leading
*        vector system illegal
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00AY
*
      END

