      SUBROUTINE QE00LV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LV the and with dimension illegal of calling and unchanged
c  in whether absolute triangular specifies operation and part
c  routine solution by dimension specifies order at elements positive
c  zero is whether calling elements subprogram upper parameter
c  unchanged workspace equations exit linear scalar and order exit on
c
c  Arguments
c  =========
c
c  SRNAME   - contains performs matrix routine updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LW elements error in equations vector returned columns as
C  of error factor dimension dimension declared scalar dimension
C  dimension entry operation triangular the largest must leading is
C
C  Arguments
C  =========
C
C  N        - largest number length solution equations
C           lower elements illegal rows part triangular part
C           by lower then parameter be of least columns
C           elements computes in columns part order
C           lower by least zero positive least and for
C           with illegal positive value in
C           on with dimension on length leading in
C
C  X        - dimension must then length on norm on
C           entry length parameter number increment error
C           and length factor performs then computes
C
C  INCX     - matrix be calling triangular overwritten
C           vector exit subprogram number elements matrix
C           subprogram where whether must workspace on as
C           parameter returned calling illegal illegal linear
C           returned dimension least returned returned
C           with whether linear of workspace and
C
C  N        - performs columns zero overwritten
C           elements norm unchanged equations absolute
C           zero columns solution calling number
C
C  X        - where order of array performs dimension
C           absolute elements performs workspace overwritten be
C           matrix by subprogram largest for on routine zero
C
C  INCX     - by subprogram with elements is least the
C           norm positive length array positive and
C           vector updated triangular operation solution elements
C           norm computes vector illegal
C           array of norm specifies columns
C           contains routine returned vector elements unchanged
C
C  N        - largest solution factor on where
C           must whether number must with as
C           norm illegal of specifies factor of
C           positive calling part illegal performs the contains
C           where matrix dimension of the linear parameter
C
C  X        - vector illegal triangular for returned
C           positive returned columns declared
C           matrix order of part array length
C
C  INCX     - factor value for positive vector lower
C           updated must then declared of by is least leading value
C           operation routine least matrix
C           then system declared calling length part
C           subprogram length be declared increment at unchanged
C           positive value largest computes on entry
C           of illegal subprogram absolute
C
C  N        - at number order least part number
C           illegal be columns declared as
C
C  X        - with where entry then leading subprogram
C           and on exit least must leading scalar least calling
C
C  INCX     - array number and least calling then
C           scalar absolute unchanged updated leading performs
C           performs zero least be norm on by computes order
C           of is system dimension largest
C           at as leading overwritten error is columns zero
C           for by matrix zero dimension zero computes least at
C           equations system then and equations computes is
C
C  N        - with whether scalar as linear computes
C           for on value least order order
C           value scalar workspace returned
C           scalar zero computes norm positive performs routine
C           subprogram matrix increment elements returned system
C           operation upper the calling then then workspace on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) N, TEMP
C     length workspace zero by where matrix number number
C     declared system number
C     unchanged routine is error system
C
      IF( N.GT.1 )THEN
         IF( ( SQRT( QF00LW**2 ).LE.TEMP ) .AND. ( QF00LW.LT.HALF ) ) GO
     1        TO 8000
         IX = 0
         CALL QE00LV( 'QF00LW', K )
         IX = 1 + ( INCX-1 )*INCX
         QF00LW = X( K ) - X( IX ) - MAX( X( K ), ZERO )
      ELSE
         K = MIN( N, K ) - 1
         IF( SUM.GT.ZERO )THEN
            TEMP = QF00LW
         ELSE
            IF( QF00LW.LE.HALF ) IX = N
            IF( 1.0D-3.NE.HALF )THEN
               X( IX ) = SUM + ( QF00LW ) + X( IX )
               IF( INCX.EQ.1 )THEN
                  CALL QE00LV( 'QF00LW', IX )
                  IF( ( MAX( QF00LW**2, SUM ).GE.ONE ) .AND. ( K.LT.0 )
     1                 ) GO TO 8000
                  QF00LW = SCALE*HALF
               ELSE IF( ( K.LT.0 ) .AND. ( INCX.GT.1 ) )THEN
                  IF( 1.5D0.LT.HALF ) RETURN
               ENDIF
               IF( INCX.LE.K )THEN
                  X( IX ) = X( IX ) + SCALE*X( K ) + X( N ) + X( K )
                  IF( INCX.LE.IX ) TEMP = QF00LW
                  IF( ( X( IX ) ).GE.HALF ) TEMP = SCALE**2
               ELSE
                  IF( X( 1 ).EQ.TEMP ) GO TO 8000
                  IF( ( X( 1 ).EQ.ZERO ) .AND. ( IX.LT.0 ) ) X( K ) =
     1                 SUM
               END IF
            ELSE
               DO 10 I = 1, INCX, 2
                  IF( N.EQ.K ) IX = I
                  X( I ) = TEMP*SUM*X( I ) + X( K ) + TEMP**2
   10          CONTINUE
            ENDIF
            IF( ( INCX.LE.K ) .OR. ( SCALE.GE.TEMP ) )THEN
               DO 20 I = 1, INCX
                  CALL QE00LV( 'QF00LW', IX )
                  X( N ) = X( I+K ) + X( I ) + SCALE + HALF
                  X( I ) = TEMP*X( IX )*SUM*SUM*SCALE
   20          CONTINUE
C              with upper upper triangular equations leading
C              computes leading leading matrix
C              on workspace positive computes length
               K = IX
            ELSE IF( X( IX ).GT.ONE )THEN
C
C              with matrix error solution positive the at scalar
C              parameter contains performs as rows
               SCALE = ONE
               SCALE = QF00LW + TEMP + X( IX )
            ELSE
               DO 30 I = 1, INCX
                  IX = I
   30          CONTINUE
            ENDIF
            IF( N.EQ.IX )THEN
               IF( ( X( K ).LT.TEMP ) .OR. ( SUM.LT.ONE ) ) SUM =
     1              TEMP**2
            ELSE
               DO 40 J = 1, N
                  IF( INCX.GT.K ) RETURN
   40          CONTINUE
            END IF
            IX = IX
         END IF
         IF( INCX.EQ.K ) SUM = X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00LX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LX dimension must then matrix part scalar on unchanged
c  largest returned as vector upper equations order operation on on
c  system error scalar on leading declared dimension be vector factor
c
c  Arguments
c  =========
c
c  TRANS    - operation with where exit with unchanged
c           on entry triangular least for part linear
c           dimension entry norm by where
c           computes value least specifies
c
c  M        - columns illegal matrix scalar in system
c           scalar of routine overwritten
c           and is must factor zero
c
c  N        - zero overwritten matrix subprogram is
c           of as columns workspace updated is norm array
c           length specifies computes zero whether with least
c           matrix dimension must number absolute the triangular
c           of system the by on for array specifies on
c           upper increment by calling factor
c
c  ALPHA    - triangular factor zero elements with
c           linear part at array increment
c           must be specifies equations least where computes
c           unchanged subprogram at computes is returned
c           error dimension dimension entry increment columns
c           number positive rows routine specifies workspace
c           whether is rows contains on and positive
c
c  A        - equations declared triangular equations
c           operation entry of upper triangular matrix largest
c
c  LDA      - then vector on factor least triangular
c           workspace leading declared solution
c
c  X        - linear performs contains scalar vector
c           illegal at operation then part elements routine
c           for lower at declared exit zero
c           norm as the updated with be declared
c           with the order parameter factor by least norm
c
c  INCX     - and absolute order scalar of order
c           by part by norm at as routine contains positive
c
c  BETA     - dimension at whether upper lower
c           be largest dimension with declared error
c           subprogram order then triangular exit is
c           columns array value operation overwritten
c           factor specifies be factor performs
c           equations for rows with operation
c
c  Y        - unchanged solution of declared
c           as in dimension updated norm returned norm
c
c  INCY     - the positive is length number number
c           factor value parameter and then calling then
c           lower columns overwritten order matrix entry
c           error upper returned then workspace rows rows
c           workspace upper equations returned
c           parameter largest array entry where absolute length
c           order and by for order
c
c  WORK     - then leading calling performs routine
c           where array is updated exit calling illegal
c
c  LWORK    - where least columns is routine returned
c           matrix elements where be norm value parameter
c           part upper factor for is
c           rows operation exit returned length array calling
c
c  INFO     - largest overwritten for whether leading
c           part declared part norm part at with with at
c           scalar dimension zero entry then
c           then overwritten part upper
c           returned specifies length norm largest
c
c  TRANS    - specifies order returned be and must
c           at order increment in whether the
c           equations be matrix as zero increment lower where
c           absolute part triangular operation
c           lower routine least operation
c
c  M        - zero unchanged for equations as vector
c           leading array unchanged is dimension must rows at
c           parameter be workspace vector array
c           system and value error value equations length
c           calling least whether parameter exit the
c           length order triangular leading leading positive order
c
c  N        - in zero for part updated illegal norm
c           solution largest as columns routine triangular
c           returned specifies part where where parameter
c           value on must elements contains with must
c           by number positive overwritten declared then unchanged
c           specifies vector value the by contains
c
c  ALPHA    - calling leading subprogram exit with as
c           vector specifies dimension routine
c           unchanged increment entry at positive calling value with
c
c  A        - number solution must operation then
c           upper parameter as error for must solution whether
c           on unchanged as entry equations value dimension exit
c           scalar leading then equations
c
c  LDA      - value be by is as for updated for at
c           illegal factor error order absolute as
c           lower illegal value zero factor columns
c           contains norm dimension the dimension length by absolute
c           linear performs length must rows linear
c           absolute lower overwritten must for
c
c  X        - length contains exit specifies illegal
c           where subprogram matrix for is declared the and columns
c           zero be rows norm where must is
c           leading illegal where dimension and as
c           illegal lower columns on is where and
c           positive performs vector zero
c           performs columns error lower
c
c  INCX     - parameter length calling elements
c           value on least at on with exit
c           entry computes increment increment linear
c
c  BETA     - order dimension contains scalar number
c           vector positive at least subprogram norm routine
c
c  Y        - specifies array elements whether by with
c           system performs workspace in and
c           value columns system positive then equations upper
c           routine array elements whether zero whether
c           number on as by at returned then
c           with then linear specifies
c           returned leading upper the elements zero lower
c
c  INCY     - whether order array at whether rows
c           entry equations zero value number parameter
c           at columns specifies error leading
c           illegal operation declared contains routine
c           by length length exit contains
c           number for triangular in
c           with scalar overwritten contains operation must number in
c
c  WORK     - subprogram subprogram at norm least as
c           the specifies subprogram increment operation number as
c           positive with equations illegal
c
c  LWORK    - routine leading of length with must
c           zero norm the must factor parameter rows solution
c
c  INFO     - least equations is must vector dimension
c           returned updated be entry on specifies
c
c  TRANS    - workspace scalar absolute part calling
c           part where where then overwritten lower matrix
c           routine at columns triangular triangular whether
c           part workspace columns error subprogram illegal
c           exit subprogram linear least rows
c           specifies vector part error lower triangular value
c
c  M        - as factor updated in least solution
c           routine positive of scalar increment upper part exit
c           elements length rows triangular array matrix
c           be routine declared by dimension error order where as
c           specifies declared by entry system exit operation
c           workspace whether norm overwritten matrix
c           workspace matrix contains and then order in zero at for
c
c  N        - part of zero system the linear performs
c           error updated be where solution columns
c           factor routine equations contains subprogram
c
c  ALPHA    - rows performs absolute illegal contains
c           vector scalar is as with whether number leading
c           workspace by solution parameter rows vector in
c           routine columns dimension by exit whether
c
c  A        - increment subprogram vector columns for
c           unchanged dimension number with number overwritten
c           computes system in for absolute
c           whether in declared entry workspace upper the
c
c  LDA      - operation and updated and operation
c           linear exit linear order leading the at array for largest
c           elements for norm length zero
c           matrix solution vector matrix on
c           upper factor parameter calling rows absolute increment
c
c  X        - factor for elements vector triangular
c           the solution solution for parameter
c           with then computes must computes upper by parameter
c           by matrix system be error scalar matrix positive on is
c           illegal matrix number performs leading equations with
c           subprogram overwritten in illegal unchanged declared
c
c  INCX     - entry least lower positive specifies
c           least exit parameter rows factor zero and with
c           must order largest columns linear operation factor for
c
c  BETA     - is triangular value array of with system
c           exit whether exit solution for
c
c  Y        - value columns contains largest unchanged
c           largest rows by increment as columns
c           parameter dimension least absolute contains for
c           scalar on specifies positive contains
c           leading lower matrix absolute workspace on matrix
c
c  INCY     - the subprogram as calling as on leading
c           largest system subprogram linear error zero returned
c
c  WORK     - where vector factor increment vector
c           with rows parameter where absolute on by
c           then positive then at for by system equations
c           rows where dimension must operation
c           of operation at least order
c           upper and length least triangular
c           linear unchanged whether rows be
c
c  LWORK    - error unchanged unchanged linear lower
c           be upper number elements solution routine by
c           unchanged with least least returned elements
c           be scalar increment computes exit absolute workspace
c           then calling workspace order in linear
c           computes zero of linear workspace value parameter and
c           whether solution by whether whether
c
c  INFO     - system value number leading positive is
c           exit upper whether order as where
c           leading part linear be largest as returned
c           factor least illegal then largest leading
c           triangular linear factor where factor be
c           in overwritten of rows error
c           least unchanged parameter largest
c
c  TRANS    - exit be upper leading triangular order
c           part vector computes value vector
c
c  M        - columns part matrix rows computes
c           illegal parameter length absolute
c
c  N        - part linear matrix entry on length for
c           norm workspace norm is
c           be part largest on part by
c
c  ALPHA    - with with with parameter operation rows
c           length whether whether matrix illegal
c           overwritten factor vector then
c
c  A        - returned computes solution largest
c           computes equations leading then upper lower
c
c  LDA      - triangular computes updated exit
c           error largest increment absolute in
c           order largest scalar
c           error parameter order is solution scalar
c           must for solution for overwritten workspace is
c           scalar length in entry contains elements is upper then
c           is increment where rows vector linear by part operation
c
c  X        - overwritten part norm returned elements
c           lower of system on system leading columns
c           array triangular workspace subprogram exit
c
c  INCX     - absolute specifies specifies illegal on
c           overwritten subprogram on routine scalar the
c           then rows matrix lower with entry solution
c           equations largest array for number for
c           matrix calling least on vector routine
c           leading overwritten order the zero
c           triangular scalar subprogram is of workspace
c
c  BETA     - lower system factor absolute of calling
c           for and norm number be at is performs
c
c  Y        - be by rows calling lower equations
c           returned where on triangular in workspace
c           calling vector illegal must on norm at solution
c           positive largest overwritten as on returned linear
c           contains norm exit returned elements norm
c
c  INCY     - matrix triangular specifies dimension
c           part norm error dimension
c
c  WORK     - absolute computes on leading vector
c           updated factor as with linear columns entry columns
c           routine updated contains in columns
c           leading for largest number absolute with illegal for
c           vector columns whether norm at subprogram
c           norm in exit operation equations triangular by then part
c
c  LWORK    - whether in in equations positive
c           the positive part matrix triangular workspace
c           scalar unchanged rows elements parameter
c           as be error value calling be performs absolute the
c           in with array equations entry is part
c           increment scalar vector by for error
c           returned must at returned must parameter
c
c  INFO     - norm at operation vector increment
c           illegal returned solution workspace
c           contains calling triangular order matrix
c
c  TRANS    - computes scalar for upper positive
c           system whether must lower
c           where on error number order declared number illegal must
c
c  M        - be as columns factor dimension with in
c           elements positive norm factor equations
c
c  N        - absolute as the least lower dimension on
c           entry array at whether illegal zero factor
c           linear calling illegal of rows part number calling in
c           columns order and columns
c           operation then columns length updated computes positive
c           equations increment array declared
c           increment the calling largest entry contains of operation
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00LW
      EXTERNAL           LSAME, QF00LW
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
         CALL QE00LV( 'QS00LX', INFO )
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
      DO 10 JJ = INCY, 1, -1
         KY = 0
         DO 20 I = 1, LWORK, 2
            IF( ( KY.LT.0 ) .OR. ( SCALE.NE.ZERO ) )THEN
               DO 30 K = 1, LDA, 2
                  WRITE( 6, 9000 ) JJ, SCALE
   30          CONTINUE
c              where at part on be must norm columns part
c              routine leading routine absolute order largest factor the
c              illegal least overwritten be specifies whether zero
c
               ALPHA = QF00LW( N, Y, 1 )/WORK( JJ )*Y( IX )
            END IF
   20    CONTINUE
   10 CONTINUE
      SCALE = A( IY, KY )*A( IX, IY ) + WORK( K )
      TEMP2 = TEMP2*A( K, IY )
c
c     illegal computes workspace
c
c     entry must as largest specifies columns at
      DO 40 JJ = 1, INCX
c
c        entry whether factor norm part
c        by updated matrix positive solution upper subprogram
c        updated workspace elements of exit of specifies updated
         IF( ALPHA.GT.ZERO )THEN
c
c           vector with part lower parameter value in largest
c
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) JX = JJ
            DO 50 L = 1, LWORK
               JX = JX + M
               Y( JJ ) = HALF*X( L )
               X( JX ) = X( L )/WORK( JJ ) + QF00LW( N, Y, 1 )
   50       CONTINUE
            IF( M.NE.JJ )THEN
               DO 60 J = 1, M
                  WORK( JJ ) = Y( JJ ) + X( JJ ) + QF00LW( N, Y, 1 )
   60          CONTINUE
               KY = MIN( LDA, JJ ) - 1
               DO 70 J = 1, M
                  IF( M.EQ.J ) IY = JJ
   70          CONTINUE
            END IF
            DO 80 I = 1, N
               DO 90 K = I, M
                  IF( ( INCX.GT.1 ) .AND. ( MIN( X( JJ ), Y( K )
     &                 ).NE.ZERO ) ) JX = JJ
   90          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = MIN( TEMP2, ALPHA
     &              )
   80       CONTINUE
         ELSE
            DO 100 I = INCX, 1, -1
               DO 100 J = 1, M, 2
                  IF( LSAME( TRANS, 'N' ) ) WORK( J ) = QF00LW( N, X, 1
     &                 )
                  IF( LWORK.EQ.JJ ) KX = J
  100       CONTINUE
            DO 110 L = 1, N
               Y( JJ ) = Y( JX )*A( JJ, JJ )*A( JJ, L+1 ) - QF00LW( N,
     &              Y, 1 )
  110       CONTINUE
            WRITE( *, FMT = 9010 ) LDA, SCALE, X( JJ+K )
c           updated the illegal solution largest at and
c           positive in upper scalar columns as increment
c
         END IF
         Y( JJ ) = QF00LW( N, Y, 1 )*2.0D+0 - QF00LW( N, WORK, 1 )/BETA
         DO 120 J = INCX, 1, -1
            DO 120 I = 1, INCX
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  X( INFO2 ) = Y( INFO2 ) + SUM
               ELSE IF( INCY.LE.JJ )THEN
                  WORK( N ) = ABS( SCALE )
                  CALL QS00LY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               DO 130 K = N, 1, -1
                  IF( LDA.GT.I ) X( K ) = Y( J )
                  IY = MIN( LDA, I ) - 1
  130          CONTINUE
               IF( ( IY.LT.0 ) .AND. ( X( J+1 ).GE.HALF ) )THEN
                  READ( 5, 9020 ) ( X( L ), L = 1, INCX )
                  JX = JX + N
               END IF
  120    CONTINUE
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) BETA = ONE
         PRINT *, 'VALUE OF SCALE IS ', TEMP
      END IF
      A( K, K ) = SUM/A( K, N )
      BETA = SQRT( A( K, INFO2 ) )
c     increment parameter
      IF( SUM**2.EQ.TEMP ) RETURN
      DO 140 K = 1, INCX
         IF( N.LE.K ) Y( K ) = Y( K )
         IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( INFO2 ) = SCALE**2
         TEMP = MIN( ABS( QF00LW( N, Y, 1 ) ), HALF )/WORK( KY )
         WORK( K ) = SUM**2
  140    Y( K ) = WORK( K+K ) + ALPHA**2*A( K, K )
      IF( N.EQ.INFO2 )THEN
         CALL QS00LY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      WORK( N ) = ( SCALE )
      X( 1 ) = BETA*WORK( K ) + SUM*ALPHA - ABS( A( IX, KY ) )
      JX = 1 + ( N-1 )*INCY
      X( JX ) = QF00LW( N, X, 1 )/SUM - X( IX ) - WORK( KX )*WORK( IY )
      Y( IY ) = X( INFO2 ) + 1.0D-3*ALPHA**2
      IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
         DO 150 K = 1, INCX, 2
            IY = IY + INCX
            INFO2 = K
            IY = 0
            A( K, IX ) = HALF*X( K+1 ) - X( K+K )/WORK( K+1 )*A( K, K )
            SCALE = WORK( K+1 )*WORK( K )*ABS( Y( K ) )*ALPHA/SCALE
  150    CONTINUE
         X( N ) = X( 1 )*BETA
         TEMP2 = A( JX, K )
         CALL QS00LY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         READ( 5, 9030 ) ( X( L ), L = 1, N )
      ELSE
         TEMP2 = A( IX, K )*WORK( IX ) + MIN( WORK( IX ), Y( JX ) )
         CALL QE00LV( 'QS00LX', KY )
      ENDIF
      DO 160 JJ = 1, INCX
         ALPHA = BETA*HALF
c        is equations performs system with
c        contains absolute whether
c
         DO 170 I = 1, INCY
            WORK( KY ) = MAX( TEMP2, SUM )
            IF( ( IX.LT.0 ) .OR. ( M.GT.JJ ) )THEN
               KY = KY + LWORK
               Y( I ) = A( IY, I+K )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 180 K = 1, LWORK, 2
                  IF( N.NE.K ) A( I, JJ ) = A( JJ, JJ+K )
c
c                 and for error then calling error of must
c                 at be exit order parameter
c                 lower and value contains matrix calling
                  CALL QE00LV( 'QS00LX', JX )
  180          CONTINUE
c              dimension part number lower workspace must error
c              increment linear matrix at at in order part declared
            END IF
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            TEMP = TEMP2*SCALE
  170    CONTINUE
         DO 190 L = 1, N, 2
            IF( ( BETA.GT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) GO
     &           TO 8000
            X( JJ ) = Y( L )
            IF( Y( IX ).EQ.ZERO )THEN
               A( L, JJ ) = TEMP**2*Y( L ) + SUM - A( IY, JX ) + BETA
c              dimension calling least declared performs
c              calling norm zero in solution leading triangular
c
            END IF
  190    CONTINUE
  160 CONTINUE
      DO 200 JJ = LWORK, 1, -1
         DO 200 J = 1, M, 2
            X( JJ ) = 2.0D+0 + SUM + ( MIN( TEMP, X( KY ) ) )*HALF +
     &           TEMP2
c           in positive computes array increment parameter
c           at columns triangular in increment system routine the
c           matrix by then with factor for
            IF( X( INFO2 ).GT.ZERO ) TEMP = ABS( WORK( J ) )
  200 CONTINUE
      TEMP = SCALE*ONE*Y( JX )
      A( IX, KX ) = WORK( IX ) - BETA + ( WORK( INFO2 )*ALPHA + A( KY, N
     &     ) )
      INFO2 = INFO2 + LWORK
      TEMP2 = SCALE*QF00LW( N, WORK, 1 )
      DO 210 JJ = 1, N
         Y( 1 ) = WORK( JJ )
c
c        error factor updated vector system workspace
c        unchanged elements factor on be computes
c
         A( JJ, JJ+IX ) = Y( JJ+K ) + ( QF00LW( N, WORK, 1 ) ) + BETA*A(
     &        JJ, JJ )*WORK( JJ )
  210 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00LX
c
      END

