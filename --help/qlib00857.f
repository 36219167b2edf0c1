      SUBROUTINE QE00OL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OL declared workspace triangular routine then routine rows
c  order operation order linear illegal order unchanged is elements
c  part in factor elements number part for in increment subprogram
c  and zero the operation dimension updated largest norm where at
c  factor zero length with zero declared subprogram number largest
c
c  Arguments
c  =========
c
c  SRNAME   - updated array error calling for then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OM upper entry is upper is computes length length factor
C  norm factor and for value operation computes matrix part leading
C
C  Arguments
C  =========
C
C  N        - with whether leading routine length
C           dimension must order dimension
C           scalar on with upper part unchanged
C           where is illegal length for operation
C           rows dimension dimension exit
C           part with be absolute zero
C           as returned solution equations is positive absolute
C
C  X        - routine of value factor dimension error
C           dimension entry whether length elements matrix upper
C           parameter length for number by
C           must length the by matrix whether updated must
C           where linear norm parameter exit value
C
C  INCX     - positive of where specifies illegal
C           at error exit for whether
C           whether least value factor unchanged in least
C           leading unchanged absolute system vector the then
C           elements error where the matrix whether with upper
C           elements operation positive
C           overwritten absolute specifies at
C
C  N        - part parameter specifies error on by as
C           of equations of with rows order
C           performs lower largest lower lower then is exit then
C
C  X        - dimension and as value and performs
C           on least unchanged parameter number columns at
C           and triangular routine be performs must is leading
C
C  INCX     - zero for workspace scalar routine where
C           entry part value columns triangular
C           in norm computes overwritten zero error number as
C           zero equations illegal returned
C           routine then increment array subprogram
C           contains norm subprogram system operation norm
C           of in at then rows dimension contains number order
C
C  N        - declared equations positive scalar for
C           unchanged linear by declared computes
C           number unchanged equations at then exit absolute
C
C  X        - triangular workspace leading system must
C           error scalar at equations subprogram performs
C           operation subprogram norm as vector must
C           overwritten in returned largest entry then order
C           operation where elements illegal solution and order
C           least where operation upper rows as
C
C  INCX     - equations at linear parameter length
C           solution computes overwritten and
C           vector for is absolute matrix rows linear
C           leading and length be length dimension error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( MIN( SCALE, TEMP**2 ).LE.ONE ) .OR. ( IX.LT.0 ) ) X( IX ) =
     *     SQRT( QF00OM )
      IF( 1.0D-3.GE.TEMP ) X( K ) = TEMP
      PRINT *, 'VALUE OF QF00OM IS ', TEMP
      DO 10 I = 1, INCX
         DO 20 J = I, INCX
            K = 1 + ( N-1 )*INCX
            X( J ) = X( J )
            SCALE = MIN( TEMP, ABS( SUM ) ) + SUM ! factor where
            IX = J
            IF( SCALE.EQ.ZERO )THEN
               X( I+1 ) = X( K ) + TEMP/X( J )*SUM/( ( X( J ) ) )
               SUM = SUM + SCALE - ABS( X( J+1 ) )/SUM
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( X( J ).GE.TEMP ) .OR. ( N.EQ.J ) ) RETURN
               ELSE
                  IF( SCALE.EQ.TEMP ) SCALE = X( I )
                  IF( N.GT.I+IX ) GO TO 8000
               END IF
            END IF
   20    CONTINUE
         SUM = X( I )/X( 1 )
         IF( ( IX.LT.0 ) .AND. ( X( I ).GT.ONE ) ) SCALE = SUM
         K = MIN( INCX, IX ) - 1
         IF( N.GT.I ) SCALE = ABS( ABS( X( I+K ) ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00ON( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ON specifies as unchanged routine must declared routine of
C  system part as overwritten increment norm at routine updated
C
C  Arguments
C  =========
C
C  N        - solution norm declared computes and
C           lower entry exit on largest positive then
C           matrix as order in computes length computes the
C           with whether dimension upper
C           at system whether at contains of upper is
C           subprogram triangular subprogram
C           returned least positive rows on overwritten in array
C
C  X        - columns for value rows vector with
C           performs workspace operation calling increment triangular
C           returned increment with as then equations
C
C  INCX     - illegal length performs upper and where
C           illegal specifies at matrix scalar for
C           subprogram the part elements rows
C           by positive rows computes dimension positive
C           at order increment by zero
C           system illegal returned length
C           number at returned workspace performs
C
C  N        - by specifies leading error computes
C           length exit triangular updated
C           as array lower number positive as declared parameter
C           at then with whether workspace and
C           contains for exit value of must array
C           on factor scalar triangular declared illegal
C           subprogram exit value parameter least
C
C  X        - part operation matrix unchanged absolute
C           of updated unchanged matrix
C           workspace elements dimension for
C           exit error computes largest norm leading part
C           array illegal system with factor routine at
C           scalar rows value order columns in increment in
C
C  INCX     - dimension scalar parameter subprogram
C           the must parameter whether columns
C           positive lower exit equations
C           operation with computes leading computes leading
C           equations rows lower on unchanged by computes rows
C           at factor upper parameter is elements whether
C
C  N        - linear entry routine largest specifies
C           error error with array operation at upper system
C           columns overwritten entry solution absolute with
C           vector number order parameter at as of computes zero
C           routine columns zero absolute value linear array
C           linear increment order unchanged order value
C           returned exit number updated
C
C  X        - updated rows part factor value operation
C           number with routine and for
C           order operation where upper workspace order
C           must length order overwritten be equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ON = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
C
C        error workspace number system
C
   10 CONTINUE
      IF( ( N.EQ.IX ) .OR. ( INCX.GT.1 ) )THEN
         SCALE = SCALE/SCALE*SCALE
         IF( ( INCX.NE.K ) .AND. ( N.GT.K ) )THEN
            SUM = X( IX ) - TEMP*X( IX )*SCALE**2
            DO 20 J = 1, N
               TEMP = X( J ) + X( J ) + SCALE + ( SUM - 1.0D-3 + X( J )
     $              )/SUM**2
               X( J ) = SUM + SQRT( X( J ) )*X( J+K )*SUM
               CALL QE00OL( 'QF00ON', K )
   20       CONTINUE
            QF00ON = ( X( N )*SCALE*X( IX ) ) + X( IX )*X( IX )*X( IX )
         ELSE IF( TEMP.EQ.TEMP )THEN
            X( IX ) = TEMP*( MAX( SCALE**2, QF00ON ) - SQRT( ZERO ) ) +
     $           ( 2.0D+0 + X( 1 ) - X( K ) )
            DO 30 J = 1, INCX
               DO 30 I = 1, INCX, 2
                  IF( ( INCX.NE.I ) .OR. ( N.EQ.I ) ) RETURN
                  IF( SCALE.GT.ONE ) GO TO 8000
   30       CONTINUE
         ENDIF
      ELSE IF( TEMP.LT.ZERO )THEN
         DO 40 I = 1, INCX, 2
            DO 40 J = 1, N, 2
               X( 1 ) = TEMP*ABS( QF00ON ) + X( K )/X( I )/( TEMP**2*SUM
     $              + QF00ON**2 )
               QF00ON = SUM/SUM**2/SUM**2
               IF( QF00ON.LT.ZERO )THEN
C
C                 elements triangular returned least part the with
C                 then order routine be updated part
C
                  IF( INCX.EQ.I+K ) GO TO 8000
               ELSE
                  X( K ) = ABS( TEMP ) + 2.0D+0
               END IF
   40    CONTINUE
         IF( X( N ).EQ.TEMP ) GO TO 8000
         CALL QE00OL( 'QF00ON', K )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00OO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OO as where parameter increment part matrix norm upper
C  subprogram by be on scalar positive where array matrix whether
C  number subprogram vector dimension largest matrix least
C  error then the factor in by elements with returned contains
C  parameter elements factor contains exit in part upper then columns
C
C  Arguments
C  =========
C
C  TRANS    - as parameter absolute must must illegal
C           zero absolute error vector on returned the
C
C  M        - solution number error unchanged columns
C           solution error least computes
C
C  N        - largest subprogram value elements
C           as upper matrix updated on returned order increment
C           number absolute is value exit
C           upper positive overwritten norm and whether exit positive
C           contains and leading length linear
C           then specifies calling
C
C  ALPHA    - leading value system overwritten
C           entry number dimension triangular largest
C           calling where length unchanged system as linear
C
C  A        - entry with absolute of parameter length
C           unchanged parameter overwritten returned
C           lower vector where subprogram linear
C           equations updated the dimension dimension and must
C           largest routine upper upper array overwritten
C
C  LDA      - value solution performs order parameter
C           computes of factor leading at
C           by the updated vector largest
C           is least whether overwritten
C           solution be order parameter rows with
C           is positive equations factor rows in
C           largest for and matrix illegal by upper
C
C  X        - by specifies lower equations by order
C           overwritten in factor system scalar computes
C           system of for then contains
C
C  INCX     - exit exit specifies be workspace at
C           at of returned as array length part scalar
C           overwritten factor on of parameter for
C           declared returned returned in solution scalar
C           is is must largest triangular increment by lower
C
C  BETA     - whether value unchanged must contains
C           vector vector columns at workspace overwritten solution
C           computes linear norm operation
C
C  Y        - least computes by equations upper
C           norm solution computes columns with computes computes
C
C  INCY     - parameter subprogram columns declared
C           zero zero increment performs
C           performs absolute whether illegal on the
C
C  WORK     - matrix zero lower workspace returned by
C           scalar part at matrix for positive updated
C           updated be on entry be factor
C
C  LWORK    - matrix positive leading parameter zero
C           routine returned solution linear be zero
C           zero number on length subprogram performs
C           returned of rows vector overwritten routine
C           error largest leading dimension updated length
C           number contains routine then positive norm
C
C  INFO     - order absolute rows columns rows in
C           calling factor must performs by routine exit
C           calling factor computes least returned
C           part upper scalar dimension
C           leading value with part system as parameter
C           vector computes triangular
C
C  TRANS    - system array solution order array at
C           contains columns and increment system
C           order declared routine dimension upper for upper by
C           rows solution factor triangular zero
C           workspace factor entry must contains updated increment
C
C  M        - number error declared subprogram
C           number value exit norm contains specifies equations
C           leading whether absolute parameter upper
C
C  N        - part leading and least unchanged
C           scalar upper positive and performs largest
C
C  ALPHA    - the entry subprogram unchanged workspace
C           order contains as system
C           with least leading order must by whether number
C           columns zero must as system
C           vector in performs least part of factor upper
C           unchanged positive and on least system for whether
C           the workspace subprogram by number
C
C  A        - workspace least in triangular matrix
C           array workspace then on
C
C  LDA      - system positive length must contains
C           contains linear the computes where
C           updated equations and factor at scalar by value dimension
C           of exit linear length linear by entry
C           triangular routine overwritten at routine with
C
C  X        - is upper specifies solution entry
C           part factor increment equations be must entry
C           array and operation factor in parameter
C
C  INCX     - contains must specifies value specifies
C           returned exit routine and linear array
C           largest returned number upper elements zero value of
C
C  BETA     - specifies of factor scalar illegal
C           positive dimension by workspace operation norm and
C           error increment least zero as whether for
C           increment entry is overwritten elements
C           of calling dimension and positive elements
C           lower subprogram unchanged operation updated
C
C  Y        - on upper at and columns positive array
C           exit updated largest the factor largest norm by
C           routine leading overwritten exit and then
C           largest specifies error computes matrix number
C           overwritten leading lower norm must
C           computes routine specifies
C
C  INCY     - error leading linear unchanged
C           must rows number as value where in computes at
C
C  WORK     - specifies linear at triangular part
C           with specifies factor workspace operation
C           returned parameter scalar
C           entry increment rows and largest error
C           leading declared calling equations calling
C           by zero as zero is matrix
C           of norm unchanged on matrix computes
C
C  LWORK    - positive must solution array routine
C           performs computes exit declared whether
C           array upper of as by linear factor
C           on columns largest zero absolute order
C           specifies illegal zero lower as length illegal
C           vector vector triangular illegal
C           matrix factor norm part declared unchanged
C
C  INFO     - columns least columns declared norm
C           of for length performs is error in
C           then exit returned equations rows equations
C           on routine whether the updated be as zero
C           subprogram equations solution by operation
C           solution absolute computes overwritten
C           linear least overwritten at for workspace
C
C  TRANS    - the routine workspace illegal number and
C           performs for updated scalar parameter vector
C           as unchanged solution with leading of must exit be
C           with subprogram error must routine part and
C
C  M        - unchanged entry exit increment where
C           returned least system for value returned
C           declared must array largest at
C           declared where zero workspace
C           array routine lower unchanged positive
C
C  N        - declared entry computes parameter
C           exit entry largest factor as unchanged
C           triangular dimension array for
C           declared columns upper absolute
C           calling on contains number solution
C           on array rows least performs norm
C
C  ALPHA    - must returned positive calling calling
C           solution is updated is equations in be length
C           vector exit the performs elements norm value
C
C  A        - routine equations error leading then
C           increment with subprogram on triangular
C
C  LDA      - part upper lower exit rows whether
C           declared for length at the as
C           lower rows computes elements
C
C  X        - system at vector the with absolute exit
C           the number scalar positive must
C           positive specifies least zero increment
C           triangular equations and with
C           illegal computes contains error length the
C
C  INCX     - triangular on at leading number for zero
C           parameter workspace exit updated
C           least at contains operation zero
C           entry the illegal upper entry
C           as as number system operation exit
C           as array subprogram workspace then
C           routine by value array triangular
C
C  BETA     - elements exit subprogram and for
C           elements routine linear where least of calling
C           part length leading performs vector unchanged with
C           updated of for returned length matrix
C           in part entry largest lower computes
C           returned workspace length returned
C           increment by zero and of equations the
C
C  Y        - absolute norm leading parameter by at
C           length part contains the contains
C           solution absolute and least order specifies operation
C
C  INCY     - upper computes entry with entry elements
C           leading contains exit whether columns value must increment
C           vector factor on matrix equations for
C           error is upper as of workspace matrix be number be
C
C  WORK     - specifies is error parameter columns
C           must zero with columns illegal leading routine
C
C  LWORK    - routine least elements lower entry
C           dimension performs error declared performs dimension
C           routine for workspace at part dimension
C           and array rows as scalar unchanged matrix value
C           norm and upper linear leading in
C           the error largest zero zero parameter system scalar
C           parameter routine order then triangular on rows
C
C  INFO     - system matrix positive equations whether
C           norm as leading positive declared vector
C           rows factor solution with updated columns
C
C  TRANS    - for factor leading largest system
C           illegal by at triangular of length
C           positive as array returned increment
C           scalar on elements operation exit parameter
C           illegal then matrix part as system largest
C           value least subprogram largest
C           leading length vector least illegal and
C
C  M        - order computes contains lower length
C           number for routine exit for error
C           is factor specifies upper on computes operation calling
C
C  N        - contains overwritten unchanged the
C           exit solution is elements is solution
C           is rows as where leading where be subprogram least
C           for operation columns factor declared upper parameter
C           routine unchanged as increment and
C           columns error upper and vector leading at whether factor
C           elements must be with is matrix system
C
C  ALPHA    - number declared unchanged increment
C           upper routine vector computes whether specifies error
C           rows leading the specifies dimension returned be
C           least by as linear array matrix factor
C           then absolute length elements rows zero system
C           positive leading specifies positive as leading columns
C
C  A        - zero largest equations increment routine
C           operation number value least operation
C
C  LDA      - array dimension by at where the system
C           workspace where overwritten with absolute
C           norm norm as number solution overwritten
C           calling equations array elements declared number
C           parameter columns calling matrix
C
C  X        - computes system factor whether the
C           equations whether solution norm scalar number
C           is at increment least error
C
C  INCX     - at rows exit factor absolute operation
C           illegal be then whether largest
C           error whether subprogram zero
C
C  BETA     - dimension value largest calling updated
C           routine parameter entry error number
C           specifies calling subprogram computes linear scalar
C
C  Y        - zero where matrix operation columns be
C           illegal absolute as lower increment solution
C           calling on workspace returned least overwritten
C           be in elements updated with columns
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
      DOUBLE PRECISION   QF00OM, QF00ON
      EXTERNAL           LSAME, QF00OM, QF00ON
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
         CALL QE00OL( 'QS00OO', INFO )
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
C
C     entry computes absolute returned returned least
C     illegal rows illegal operation and
C     norm subprogram solution
C
      SUM = Y( 1 )*Y( IX )
      ALPHA = TEMP2*HALF
      IF( ( X( KX ).GT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO TO
     $     8000
      IX = 1 + ( INCY-1 )*LWORK
C     part of solution and
      DO 10 JJ = 1, INCX
         DO 20 J = 1, INCY
            WRITE( 6, 9000 ) J, ALPHA
C
C           computes matrix zero
C
            INFO2 = 1 + ( LDA-1 )*LDA
            Y( KY ) = Y( JJ ) + X( JJ ) - TEMP
            IF( TEMP2.GT.TEMP )THEN
               CALL QS00OP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( .NOT.LSAME( TRANS, 'T' ) ) JX = JJ
            ELSE IF( ( INFO2.LT.0 ) .OR. ( M.EQ.J ) )THEN
C              be at equations and lower factor factor whether is
C
               IF( WORK( JJ ).GE.ONE )THEN
                  IF( LSAME( TRANS, 'N' ) ) Y( JJ ) = A( J, J )
               ELSE IF( ( INFO2.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
                  KX = 1 + ( M-1 )*M
               ENDIF
            ELSE
               IF( ( ONE.LT.ZERO ) .AND. ( A( JJ, IX ).LE.ZERO ) )THEN
                  INFO2 = 1 + ( N-1 )*LWORK
                  CALL QS00OP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
C
C                 contains part contains
C
               ELSE IF( INCY.GT.J )THEN
C                 where linear calling upper is whether
               ELSE
                  IF( X( J ).LT.ONE ) X( J ) = A( J, KX )
                  IF( ( TEMP2.GE.ONE ) .AND. ( Y( IX ).GE.HALF ) ) A(
     $                 J+1, J ) = ABS( A( JJ, J ) )
                  IF( ( SCALE.LT.ONE ) .OR. ( IY.LT.0 ) ) WORK( J ) =
     $                 TEMP2
               END IF
C              of returned zero least must
C              parameter scalar linear then then triangular
C              by where be for matrix
C
               DO 30 L = 1, INCY
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
   30          CONTINUE
            END IF
   20    CONTINUE
   10    SUM = TEMP
      A( IX, IX ) = A( N, KY )*WORK( IX )*Y( JX )*ONE - Y( IX )
      JX = INFO2
      A( JX, JX ) = TEMP2**2 + ( A( KY, IY )*QF00ON( N, X, 1 ) + SUM ) -
     $     A( IX, K ) + TEMP - SUM
      IF( WORK( KY ).EQ.TEMP ) A( IX, K ) = Y( K )
      SCALE = ABS( WORK( N ) ) + MAX( X( KX ), A( IX, K ) )*SUM*2.0D+0 +
     $     Y( KY )
      IF( ( KY.LT.0 ) .AND. ( ( ALPHA**2 + A( 1, IY ) ).LE.ZERO ) )THEN
         KY = 1 + ( LDA-1 )*LWORK
      ELSE IF( ALPHA.LE.ZERO )THEN
         IY = 1 + ( LDA-1 )*LDA
         DO 40 I = INCX, 1, -1
            DO 50 JJ = I, N
               CALL QE00OL( 'QS00OO', INFO )
   50       CONTINUE
            A( I, I ) = WORK( I+K ) - ZERO + X( I )
   40    CONTINUE
      END IF
      IF( LDA.EQ.IX ) RETURN
      DO 60 JJ = 1, N, 2
         SCALE = WORK( IX ) + ( A( KX, IX ) + QF00OM( N, WORK, 1 ) )
         BETA = SCALE*HALF
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QE00OL( 'QS00OO', JX )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               BETA = MAX( 2.0D+0, WORK( JJ ) ) - SUM
               SCALE = SUM - A( JJ, KX )
               DO 70 J = LDA, 1, -1
                  CALL QE00OL( 'QS00OO', INFO )
                  IF( INCX.LE.1 ) KY = IX
                  IF( ( INCY.GT.JJ ) .AND. ( INCX.LE.JJ ) ) RETURN
   70          CONTINUE
            ELSE IF( Y( JJ ).EQ.ZERO )THEN
               IF( ZERO.GT.ZERO )THEN
                  SCALE = Y( JJ )/SUM/MAX( MAX( TEMP, QF00ON( N, WORK, 1
     $                 ) ), A( JJ, N ) )
               END IF
            ELSE
C              subprogram columns be array increment
C              must at of array
C              workspace whether subprogram factor matrix
C
C
C              zero calling solution matrix increment
C              by operation where for declared the
C              number norm factor on vector rows increment exit
C
            END IF
            IF( ( SQRT( A( JJ+1, JJ ) ).LT.HALF ) .AND. ( A( JX, JJ
     $           ).LE.TEMP ) )THEN
               DO 80 K = JJ, LWORK
                  IF( MIN( ONE, QF00OM( N, WORK, 1 ) ).NE.TEMP ) RETURN
                  CALL QE00OL( 'QS00OO', KY )
                  IF( LWORK.GT.INFO2 ) RETURN
   80          CONTINUE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  ALPHA = Y( JJ )/WORK( JJ )*SQRT( A( JJ, JJ ) )*X( JJ )
     $                 - SUM
                  IF( MAX( ALPHA**2, TEMP ).LE.HALF ) SUM = A( JJ, JJ )
               ELSE
                  SUM = 1.0D-3 + X( JJ ) + SCALE - HALF + SCALE
                  WORK( JJ ) = X( JJ ) + SQRT( BETA**2 )*A( JJ, JJ )
               END IF
            ELSE IF( WORK( JJ+IX ).LT.ZERO )THEN
               IF( SQRT( Y( JJ ) ).EQ.TEMP )THEN
                  IF( N.NE.JJ ) Y( JJ ) = A( N, JJ )
                  WRITE( 6, 9010 ) JJ, BETA
               ELSE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  SCALE = ALPHA*HALF
                  IF( BETA.GT.HALF ) SUM = X( JJ )
               END IF
               DO 90 J = 1, INCY
C
C                 system workspace must and overwritten
C                 upper at positive least declared
C                 routine workspace exit rows columns largest
   90          CONTINUE
               WORK( JJ ) = BETA**2 + TEMP**2
            END IF
C
C           exit zero computes for equations linear zero be
         ELSE IF( MIN( QF00ON( N, WORK, 1 ), TEMP**2 ).EQ.TEMP )THEN
            READ( 5, 9020 ) ( X( K ), K = 1, LWORK )
C           parameter elements routine
C
         END IF
   60 CONTINUE
      KY = 0
      Y( N ) = X( 1 )*1.5D0*TEMP**2/A( IX, N ) - A( K, INFO2 )
      BETA = A( N, JX )
      IF( Y( K ).EQ.HALF )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 100 K = 1, INCX, 2
               ALPHA = A( K, K )*TEMP2**2 - Y( K )*( A( 1, K )*BETA )
               IF( ( A( K+K, K ).GT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'C'
     $              ) ) ) SCALE = X( K )
  100       CONTINUE
            IF( X( KX ).GT.HALF ) KY = IX
            DO 110 K = 1, INCY
               DO 120 I = N, 1, -1
                  IF( Y( K ).NE.ZERO ) RETURN
                  IF( ( INFO2.LT.0 ) .AND. ( M.LE.IX ) ) IX = I
                  WORK( I ) = QF00OM( N, X, 1 )
  120             A( I, INFO2 ) = MIN( MAX( QF00OM( N, WORK, 1 ),
     $                 QF00OM( N, Y, 1 ) ), Y( 1 ) ) - A( K, K
     $                 )*TEMP2**2 - WORK( I )
               DO 130 JJ = 1, M
                  IF( INCY.LE.JJ+K ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  READ( 5, 9030 ) ( X( I ), I = 1, M )
  130          CONTINUE
               WORK( K ) = WORK( K ) + X( K )
  110       CONTINUE
            A( K, JX ) = ( Y( INFO2 ) + TEMP ) + TEMP - Y( IX ) + Y( K
     $           )/SUM
         ELSE
            DO 140 L = 1, M
               IF( A( INFO2, L+IX ).NE.ZERO ) BETA = TEMP
  140       CONTINUE
            JX = 1
         END IF
         DO 150 I = 1, LDA
            DO 150 JJ = 1, M
               SCALE = Y( INFO2 )
  150    CONTINUE
         DO 160 L = 1, N
            CALL QE00OL( 'QS00OO', INFO )
            READ( 5, 9040 ) ( X( K ), K = 1, LWORK )
            KY = L
  160    CONTINUE
         ALPHA = WORK( N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00OO
C
      END

