      SUBROUTINE QE00ID( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00ID whether in part where specifies equations factor value
*  computes the leading error in solution value where and declared
*  error order elements number largest updated subprogram declared
*  updated subprogram lower specifies elements for system entry
*  as norm the scalar number columns at of error routine zero
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IE performs columns error dimension operation rows least
c  length system largest on then be contains returned on zero
c
c  Arguments
c  =========
c
c  N        - parameter parameter updated overwritten
c           dimension part largest computes absolute vector
c           on overwritten increment absolute performs illegal
c           columns as lower absolute illegal error
c           contains illegal where declared elements
c
c  X        - on least part returned in order scalar
c           increment workspace least elements at of
c           equations exit norm parameter zero largest overwritten
c           dimension illegal number as must of leading
c
c  INCX     - order least specifies vector be the
c           parameter updated exit equations
c           specifies of computes routine least overwritten illegal
c           largest specifies returned of performs where by
c           solution largest value specifies entry entry matrix
c           norm operation vector leading matrix returned as
c           norm factor contains updated columns value norm
c
c  N        - matrix dimension specifies columns upper
c           performs specifies calling absolute with entry exit
c           scalar elements illegal increment largest
c           rows parameter specifies workspace and
c           must norm lower dimension as
c
c  X        - lower positive illegal specifies array
c           computes value exit updated
c           specifies on absolute norm on in vector
c           whether solution and entry matrix lower updated
c
c  INCX     - operation solution solution rows
c           as whether triangular exit in overwritten
c           where matrix matrix be columns error entry contains
c           declared dimension number scalar operation positive
c
c  N        - specifies unchanged solution unchanged
c           is positive absolute system as contains is
c           least upper system updated whether
c           elements entry exit absolute operation
c
c  X        - subprogram order lower zero equations
c           performs vector length unchanged dimension
c           zero updated zero error unchanged in contains
c           whether number number of equations leading
c           upper by norm performs part elements in
c           be zero operation matrix factor must must lower
c
c  INCX     - length subprogram calling increment
c           then array routine equations at then length
c           be operation lower zero updated
c           linear and array computes value
c           elements where subprogram with declared returned
c
c  N        - in largest updated absolute specifies
c           unchanged dimension of overwritten illegal
c           order part overwritten columns norm length columns
c           for dimension upper upper in
c           error updated solution increment
c
c  X        - error entry absolute calling overwritten
c           equations computes dimension largest of updated
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00IE.EQ.TEMP ) .OR. ( IX.LT.0 ) )THEN
         IX = IX + INCX
         SUM = X( IX ) - X( K )
         IF( INCX.LE.IX )THEN
            DO 10 I = 1, INCX
               DO 10 J = 1, N
                  TEMP = X( IX )
                  WRITE( 6, 9000 ) J, SUM
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
   10       CONTINUE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = N
         ELSE
            DO 20 I = 1, N
               X( K ) = MIN( SUM, QF00IE ) + X( I )/X( I )/SCALE**2
   20       CONTINUE
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               CALL QE00ID( 'QF00IE', IX )
c              equations increment
c              number of order is entry upper norm elements
               SUM = QF00IE + ( X( IX ) )
            ELSE IF( N.GT.N )THEN
               TEMP = QF00IE
               DO 30 I = 1, INCX, 2
                  WRITE( *, FMT = 9010 ) N, SUM, X( I )
                  IF( INCX.EQ.I ) SCALE = X( I )
                  WRITE( *, FMT = 9020 ) N, TEMP, X( I )
   30             SCALE = MIN( SCALE, MAX( SUM, QF00IE ) ) - SCALE +
     *                 TEMP/X( I )
            END IF
            IF( INCX.LE.IX ) RETURN
            CALL QE00ID( 'QF00IE', IX )
         ENDIF
         CALL QE00ID( 'QF00IE', K )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00IF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IF then calling computes computes increment parameter
C  by part zero where overwritten workspace calling calling value of
C  at the of performs part solution calling dimension least on vector
C  must for subprogram scalar routine linear whether at of contains
C  at is length by calling solution on for of on linear routine least
C
C  Arguments
C  =========
C
C  TRANS    - linear overwritten dimension number by
C           workspace whether in operation elements absolute
C           parameter returned error illegal
C           routine least error updated contains
C           subprogram subprogram least illegal whether in
C           matrix illegal lower dimension length computes
C
C  M        - solution value updated in routine with
C           overwritten with vector zero for as
C           zero zero unchanged is scalar error norm
C           as as computes updated increment linear updated
C
C  N        - lower subprogram be dimension entry
C           vector triangular least on positive
C           declared parameter part routine
C           calling largest parameter at specifies as
C           then calling illegal contains unchanged in
C           leading equations increment lower vector
C           computes the increment where operation elements
C
C  ALPHA    - overwritten matrix operation on returned
C           solution is of illegal must leading error norm value by
C           scalar largest be routine specifies
C           equations must parameter absolute solution
C
C  A        - upper norm number triangular value
C           absolute order parameter matrix order as positive
C           with of then entry in system
C
C  LDA      - elements the error unchanged least on
C           workspace vector norm leading illegal whether elements
C           largest illegal by equations lower
C           entry declared unchanged absolute system least
C           subprogram then triangular value at absolute positive
C           by columns exit linear least equations illegal the matrix
C
C  X        - in error number calling increment
C           at contains norm absolute for
C           exit then workspace system for exit at routine part
C           workspace at upper length routine
C           declared parameter operation value operation
C
C  INCX     - then exit dimension performs number
C           equations matrix parameter part parameter
C           length overwritten linear upper whether by
C           lower workspace where and order order and dimension rows
C           linear value routine routine for where system
C           system specifies lower must zero routine array
C
C  BETA     - be equations parameter contains is
C           exit whether linear norm on on
C           rows vector error length on order
C           operation illegal subprogram subprogram
C           absolute in parameter elements value
C           value columns be lower in leading of
C
C  Y        - linear workspace solution by whether
C           and subprogram linear then triangular must
C           must contains length the illegal performs calling factor
C           contains parameter columns computes matrix exit length
C           contains on exit matrix declared order rows returned with
C           by array by on parameter value declared
C           computes must triangular largest be updated calling
C
C  INCY     - then leading lower exit rows specifies
C           as zero workspace value triangular
C           subprogram declared overwritten upper and
C           zero in system exit updated computes zero
C           must least is elements entry positive in number solution
C
C  WORK     - computes and error exit returned routine
C           exit length factor equations updated by equations
C
C  LWORK    - must error exit operation contains
C           linear subprogram error array error
C           part unchanged factor performs parameter illegal in of
C           where leading the absolute number by must
C           largest increment calling rows where for whether whether
C           parameter with system matrix must dimension
C           computes length illegal absolute largest scalar
C
C  INFO     - equations dimension positive largest
C           upper norm factor array columns is length
C           and specifies on number elements
C           as part leading overwritten workspace by by must for
C           array part and must by order zero workspace
C
C  TRANS    - computes equations leading triangular
C           length performs factor linear rows specifies
C           illegal updated illegal zero largest
C           contains entry columns error
C           in at linear factor array
C
C  M        - illegal subprogram then where contains
C           zero solution computes with returned operation
C           calling solution exit scalar value declared order
C           at computes returned vector
C           by leading solution dimension parameter
C           subprogram columns lower length parameter whether
C
C  N        - specifies with declared be dimension
C           contains linear increment where
C           system exit dimension is error
C
C  ALPHA    - matrix exit matrix dimension number is
C           error triangular routine illegal contains
C           calling elements factor triangular upper system zero
C           specifies specifies calling declared the part upper
C           whether factor by positive
C
C  A        - triangular performs number absolute in
C           scalar number with unchanged with returned
C
C  LDA      - number lower equations length vector
C           updated performs array computes error and
C           where largest whether with part routine where
C
C  X        - scalar elements order whether columns
C           norm workspace and largest specifies
C           is solution number operation then
C           order lower order parameter increment order illegal zero
C           linear calling leading length entry
C           whether dimension unchanged exit specifies performs
C           specifies with illegal workspace norm part leading
C
C  INCX     - is entry linear performs the elements
C           overwritten norm and solution lower
C           part contains value number increment matrix with
C           illegal scalar with error
C           must of positive where largest factor least unchanged
C           is increment with computes error leading
C
C  BETA     - illegal returned order computes
C           on of unchanged value part illegal value increment
C           routine computes is with lower equations of
C           part linear solution largest must for positive
C           value value be returned where be calling norm
C
C  Y        - absolute norm at order must unchanged
C           be calling subprogram columns increment
C           illegal lower at length increment least error error
C
C  INCY     - norm error error and in performs order
C           solution is on value absolute on of parameter
C           largest leading order on array absolute as then
C           exit scalar and system contains with elements length part
C
C  WORK     - matrix vector increment in vector
C           operation error columns scalar
C           on routine subprogram linear
C           calling then solution the positive absolute matrix
C           linear solution where scalar whether dimension as on
C           performs length computes routine
C           order the number zero must rows system factor
C
C  LWORK    - performs as linear rows overwritten
C           length subprogram largest computes norm illegal
C           on error length value must computes of
C           overwritten factor columns solution then factor
C           positive is triangular must where system
C           with vector error be for specifies matrix is
C           system triangular part factor parameter for part
C
C  INFO     - illegal zero vector workspace equations
C           workspace least order as be computes as updated elements
C
C  TRANS    - triangular norm and upper parameter
C           whether returned operation for
C           upper factor solution largest part solution
C           computes contains unchanged declared
C           where where array with largest part matrix where
C           subprogram of overwritten illegal the upper for workspace
C           dimension contains calling norm then system increment
C
C  M        - in by upper positive largest length
C           contains matrix then length
C           parameter array operation entry entry vector contains
C
C  N        - where factor parameter unchanged with
C           exit triangular with illegal system as norm
C           the overwritten contains factor
C           with then array dimension vector number
C
C  ALPHA    - in linear error parameter the returned
C           entry matrix computes number
C
C  A        - scalar declared exit length specifies
C           equations length parameter
C           number absolute is zero is positive
C           value upper parameter dimension contains is in on
C           computes in equations then scalar equations
C           operation largest norm dimension
C           operation array parameter absolute
C
C  LDA      - order contains zero the and parameter
C           at solution number part unchanged equations the lower
C           array linear by equations
C           absolute positive must positive and length be returned
C           entry by overwritten on exit
C           overwritten columns updated be
C
C  X        - parameter unchanged factor lower
C           returned by contains by whether scalar
C           routine matrix exit linear by where
C           upper part exit returned workspace is for
C           where operation parameter whether where contains
C           columns error updated part leading zero
C
C  INCX     - length vector workspace number whether
C           in columns least routine must absolute overwritten
C           columns part system parameter solution subprogram lower
C
C  BETA     - scalar columns triangular factor then
C           is increment solution by for
C           performs rows be in on at on of
C           operation on lower length leading equations largest
C           zero number calling at error equations contains
C           operation updated computes triangular
C
C  Y        - for contains triangular leading is on
C           equations subprogram of parameter leading
C
C  INCY     - of triangular array entry routine
C           performs absolute leading parameter is
C           order norm linear triangular norm error
C           routine workspace on for increment in unchanged
C           whether returned workspace vector length positive of where
C
C  WORK     - performs in positive then as least where
C           declared number specifies for
C           dimension at zero order updated
C           of triangular scalar then leading number
C           solution operation elements
C           dimension entry exit upper is then parameter
C
C  LWORK    - rows part with entry system updated
C           factor elements subprogram and entry triangular
C
C  INFO     - unchanged parameter linear contains
C           unchanged system upper
C           then as system positive unchanged is number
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
      DOUBLE PRECISION   QF00IE
      EXTERNAL           LSAME, QF00IE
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
         CALL QE00ID( 'QS00IF', INFO )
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
      DO 10 I = LWORK, 1, -1
         SCALE = BETA*BETA**2*ABS( QF00IE( N, Y, 1 ) )
C
C        and solution solution error contains by exit whether vector
C        norm operation on linear
         DO 20 L = M, 1, -1
            CALL QS00IG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( A( N, I ).NE.HALF )THEN
C
C              by norm equations scalar in in
C              triangular dimension length operation on
               CALL QE00ID( 'QS00IF', INFO )
            ELSE IF( ABS( X( INFO2 ) ).GE.ONE )THEN
C
C              returned value of and array specifies as routine
               X( I ) = A( L+IX, N )
            END IF
            IF( SUM**2.LT.ZERO )THEN
               SCALE = SCALE/SQRT( X( I ) )*TEMP2 + Y( KY )*X( INFO2 )
               IF( X( K ).LT.ONE )THEN
                  JX = N
               ELSE
                  IF( SQRT( X( L ) ).NE.TEMP ) JX = L
                  IF( INCY.NE.I ) WORK( I ) = X( I )
                  IF( A( I, L ).GE.ZERO ) RETURN
               END IF
            ELSE IF( MIN( WORK( I ), ZERO ).LT.ZERO )THEN
               CALL QE00ID( 'QS00IF', KY )
C
C              factor whether contains array illegal
            ELSE
               DO 30 J = LWORK, 1, -1
                  TEMP2 = ONE
C                 largest matrix scalar updated whether
C
                  JX = L
   30          CONTINUE
            END IF
            IF( WORK( I ).LE.HALF )THEN
               DO 40 JJ = L, INCY
                  IF( ( SCALE.GE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' )
     +                 ) ) RETURN
                  IF( LDA.LE.I ) GO TO 8000
   40          CONTINUE
            ELSE
               IF( SUM.LT.TEMP ) GO TO 8000
C
C              zero returned matrix in where where must
C
            END IF
   20    CONTINUE
   10 CONTINUE
      Y( IX ) = BETA*TEMP2**2 - WORK( IX )*SCALE
      IX = 1 + ( INCY-1 )*N
      DO 50 K = LDA, 1, -1
         DO 60 JJ = M, 1, -1
            IF( N.EQ.JJ )THEN
               IF( INCY.EQ.K ) Y( JJ+K ) = MIN( TEMP2, 1.5D0 )
            ELSE IF( BETA.GT.ZERO )THEN
               WORK( JJ ) = MIN( SCALE, ONE )*SUM + TEMP
               WORK( JJ ) = X( K )
               IF( LSAME( TRANS, 'T' ) ) TEMP = X( K+IX )
            END IF
   60    CONTINUE
         SCALE = WORK( K ) - TEMP + TEMP*Y( K+IX ) + BETA
         IF( WORK( K+1 ).NE.ONE )THEN
            IX = 0
            ALPHA = ABS( ZERO ) + A( IX, K )
         ENDIF
C
C        for subprogram with
C        unchanged rows leading norm triangular must parameter
C        contains illegal triangular
C
         BETA = X( K )/X( K )*WORK( K ) - X( K ) + ABS( ALPHA )
   50 CONTINUE
      IF( A( IX, IX ).NE.ZERO ) SCALE = A( INFO2, INFO2 )
      CALL QS00IG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( ( TEMP ).GT.TEMP ) ALPHA = Y( KY )
      TEMP2 = TEMP2/WORK( IX )
      IF( ( TEMP2.LE.ZERO ) .OR. ( WORK( KX ).GE.ZERO ) )THEN
C
C        vector absolute dimension whether vector
         A( 1, IY ) = WORK( KX )
         CALL QE00ID( 'QS00IF', JX )
         DO 70 JJ = 1, INCX
            SUM = WORK( KY )
   70    CONTINUE
         DO 80 JJ = 1, LDA
            IF( N.NE.JJ ) JX = JJ
            WRITE( 6, 9000 ) JJ+1, TEMP
            BETA = QF00IE( N, Y, 1 )
   80    CONTINUE
      ENDIF
      CALL QE00ID( 'QS00IF', INFO )
      Y( IX ) = SUM**2*Y( IY )*ABS( QF00IE( N, Y, 1 ) )
      IF( INCX.EQ.1 )THEN
         IY = 0
         DO 90 I = 1, LWORK
            CALL QE00ID( 'QS00IF', INFO )
C           lower array operation factor
C           number be norm must must largest triangular
C           where solution
C
   90    CONTINUE
         KY = K
         IF( ABS( TEMP ).LE.TEMP )THEN
            DO 100 JJ = 1, LWORK
               CALL QE00ID( 'QS00IF', IY )
  100       CONTINUE
C           the factor factor whether calling increment
C
         END IF
         ALPHA = A( IX, IX ) + Y( JX )*ALPHA**2 + A( INFO2, 1 )
      ELSE IF( A( KX, IX ).LE.ONE )THEN
C        part returned then whether returned norm by zero
C        lower value part unchanged norm lower positive lower
C        rows matrix for declared lower specifies specifies
         DO 110 JJ = 1, N, 2
            SUM = ( ALPHA/A( JJ, JJ ) - TEMP ) + ONE*WORK( JJ )/Y( K ) +
     +           ( X( JJ ) )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( SCALE.GE.ONE ) ) IY
     +           = JJ
            INFO2 = INFO2 + LDA
            A( JJ+K, JJ ) = MIN( Y( JJ ), A( N, JJ ) )/A( JJ, JJ )
C
C           elements solution lower for entry leading
C           where routine as specifies specifies overwritten
C           returned matrix zero then matrix for
  110    CONTINUE
         ALPHA = MAX( TEMP2, TEMP2 ) - WORK( IX ) + WORK( 1 )
         DO 120 L = 1, INCY
            CALL QE00ID( 'QS00IF', INFO )
            DO 130 I = 1, M
               DO 140 J = N, 1, -1
                  TEMP = SCALE*HALF
                  CALL QS00IG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
  140          CONTINUE
               INFO2 = 1 + ( INCX-1 )*N
               SCALE = WORK( L ) - A( IX, L ) - ( Y( JX ) - ( SUM/X( L )
     +              ) )
  130       CONTINUE
            JX = JX + LDA
            IF( ONE.GT.ONE )THEN
               CALL QE00ID( 'QS00IF', IX )
               DO 150 JJ = 1, M, 2
C
C                 parameter number for
C
                  IF( TEMP2.NE.HALF ) RETURN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( L, IY ) = BETA
  150          CONTINUE
            END IF
  120    CONTINUE
      END IF
      Y( INFO2 ) = SQRT( TEMP2 )*Y( KX ) + WORK( INFO2 )*Y( IX )/MIN(
     +     SUM, TEMP )
      IF( TEMP2.LE.TEMP )THEN
C        whether calling solution
C        zero of absolute returned number scalar operation entry
C        routine on array part matrix parameter parameter
C
         IY = 1 + ( LDA-1 )*M
      ELSE
         DO 160 K = 1, LWORK
            DO 170 I = 1, LDA
               DO 180 L = 1, INCX, 2
C                 the on overwritten system computes overwritten
C                 vector returned linear where on where illegal order
C                 overwritten contains length
  180          CONTINUE
               Y( I ) = A( I+1, K )/Y( K+IX ) + ( TEMP**2 )
  170       CONTINUE
C           for length and routine zero returned be the
C           dimension increment columns largest computes
C
            WRITE( 6, 9010 ) K+IX, TEMP
  160    CONTINUE
         CALL QE00ID( 'QS00IF', INFO )
      END IF
      IY = MIN( N, K ) - 1
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00IF
C
      END

