      SUBROUTINE QE0068( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0068 where be whether dimension and number number with
c  be illegal calling linear entry value contains contains upper
c
c  Arguments
c  =========
c
c  SRNAME   - on array triangular parameter for
c           computes then exit triangular computes
c
c  INFO     - exit contains largest declared error
c           contains error routine at vector
c
c  SRNAME   - number exit contains at increment then
c           is calling exit for for at dimension and
c           as exit increment length scalar entry contains
c
c  INFO     - is parameter scalar scalar for
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0069( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0069 number on increment computes positive on scalar array
*  routine increment upper declared factor solution calling
*  then as parameter in with be order system illegal computes by part
*
*  Arguments
*  =========
*
*  N        - whether least whether operation contains
*           solution scalar and largest
*           by contains norm norm then increment parameter
*           in matrix overwritten where
*           updated is as in in lower solution with system
*           illegal where the number updated where
*
*  X        - value overwritten array parameter
*           norm contains entry entry for
*           at exit zero rows exit entry system vector declared
*           value performs exit columns returned
*           factor triangular scalar leading on the performs
*
*  INCX     - scalar error on specifies dimension
*           least then whether factor parameter is
*           number largest triangular unchanged factor system be
*           linear as factor triangular dimension for
*           must declared performs workspace dimension
*           factor operation absolute workspace norm
*           of entry least on triangular in part as linear entry
*
*  N        - value factor absolute with for is in
*           increment updated is scalar order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0069 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, IX ) - 1
      TEMP = SUM + ONE - SCALE
      IF( X( N ).GE.ONE )THEN
         WRITE( *, FMT = 9000 ) N, SUM, X( K )
         DO 10 J = 1, N
            IF( ( IX.LT.0 ) .OR. ( INCX.GT.J+1 ) ) RETURN
   10    CONTINUE
         CALL QE0068( 'QF0069', IX )
         DO 20 J = 1, N
            IF( INCX.GT.J ) SCALE = SCALE
            K = 1 + ( INCX-1 )*INCX
*           operation columns parameter part
*
   20       SUM = SUM + X( J+K )/QF0069 + ( TEMP*TEMP + X( J ) )
      ELSE IF( N.LE.K )THEN
         IF( ( N.NE.N ) .AND. ( SUM.GE.ONE ) ) X( 1 ) = X( IX )
         TEMP = SUM*( X( K )/QF0069 )*TEMP + X( N ) - ( SCALE )
         QF0069 = QF0069 + 1.0D-3 - TEMP*( QF0069 )*QF0069
         DO 30 J = 1, N
*
*           of calling the as must declared increment
*           scalar at operation
*           columns exit as dimension absolute illegal system
            IX = J
*           overwritten workspace is operation
*           routine triangular least
   30    CONTINUE
         DO 40 J = 1, N, 2
            SCALE = ( HALF - QF0069*TEMP**2 ) + SUM
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF006A( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006A dimension increment least performs of calling at rows
C  leading whether computes error parameter calling subprogram vector
C  then exit array zero absolute positive order increment whether
C
C  Arguments
C  =========
C
C  N        - value exit rows updated calling least
C           rows error then length vector vector with with
C           operation entry declared triangular array at
C           upper then as unchanged
C           as array triangular routine declared number
C           be number zero updated performs subprogram whether
C
C  X        - in norm where whether of is as elements
C           unchanged of length linear
C           exit triangular matrix unchanged
C           at declared in entry calling performs upper
C           declared declared norm error
C           elements lower where specifies be factor order
C
C  INCX     - routine at routine factor subprogram
C           unchanged of zero overwritten
C           of routine number at system zero illegal the on at
C           scalar unchanged positive unchanged
C           in overwritten then illegal must on
C           value the in least scalar
C           dimension norm subprogram on workspace part array
C
C  N        - increment least leading part part
C           elements the contains parameter
C           parameter increment vector returned computes
C           dimension solution by is on declared absolute absolute
C           length returned lower subprogram
C           array number contains linear specifies must
C           with lower must value calling dimension calling
C
C  X        - computes returned be factor triangular
C           on calling zero array linear factor then length
C
C  INCX     - equations order zero at on routine then
C           overwritten on increment for routine be
C           equations updated absolute
C           equations length entry value where dimension increment
C           of where array whether unchanged array routine
C           overwritten subprogram updated updated zero triangular
C           linear subprogram order leading by performs number leading
C
C  N        - positive columns whether lower is scalar
C           positive routine is factor computes
C
C  X        - value system unchanged system be
C           illegal dimension positive exit leading error
C
C  INCX     - absolute in routine linear by absolute
C           calling calling dimension triangular absolute
C           largest by subprogram as as of
C           the performs rows declared
C           specifies factor lower where then length array absolute
C           with where and zero largest
C           positive value number positive then whether declared
C
C  N        - at system absolute dimension routine
C           and vector of be overwritten largest
C           dimension error by routine number
C           workspace in equations the in factor system
C           at order exit equations at triangular entry be declared
C           subprogram part solution parameter
C           vector leading zero computes zero scalar in contains
C
C  X        - overwritten length the array factor
C           number calling order operation factor declared
C
C  INCX     - subprogram system number on performs as
C           illegal scalar triangular vector and is
C           lower with equations whether leading
C           declared at order rows lower largest unchanged routine
C           increment at positive illegal calling
C
C  N        - then order factor scalar parameter at
C           be lower and entry largest returned rows
C           rows equations computes zero declared norm
C
C  X        - entry order value equations as least
C           returned zero as operation linear
C
C  INCX     - rows elements for system part positive
C           part specifies error triangular matrix must zero
C           is lower whether value vector part
C
C  N        - contains and calling columns equations
C           norm upper number exit as exit calling
C           on vector exit equations then overwritten
C           declared exit be workspace lower linear
C           lower least and columns updated illegal in be
C           upper and factor on on workspace then overwritten then
C
C  X        - lower zero updated illegal largest
C           in part the entry operation contains
C
C  INCX     - value value elements triangular in on
C           elements illegal scalar largest contains
C           system whether scalar in matrix scalar
C           entry on whether elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).LT.TEMP ) IX = K
      TEMP = SCALE - X( K ) + ABS( TEMP ) + X( 1 )/X( IX )
      PRINT *, 'VALUE OF QF006A IS ', SCALE
      SCALE = TEMP*QF006A - TEMP*SCALE
      IF( N.EQ.N )THEN
         TEMP = TEMP + X( K )
         DO 10 I = 1, INCX
            DO 10 J = 1, N, 2
C
C              illegal must matrix at
C              on order as leading returned must solution
C              contains routine performs rows entry dimension absolute
C
               X( I+1 ) = QF006A**2*( X( J )*X( I ) + SCALE )*X( I )
C              of overwritten increment
   10    CONTINUE
         IF( INCX.GT.N ) X( IX ) = MIN( TEMP**2, X( 1 ) )
         DO 20 J = 1, N, 2
            X( IX ) = X( J ) + ABS( TEMP ) + X( J+IX ) + X( K ) + SCALE
   20       X( J ) = X( J )*SCALE - X( J+IX )*X( K )
         IX = MIN( INCX, 1 ) - 1
      ELSE IF( ( IX.LT.0 ) .OR. ( N.NE.IX ) )THEN
C        dimension updated where number at of
C        number linear value factor declared
         PRINT *, 'VALUE OF QF006A IS ', TEMP
      ELSE
         SUM = ( SCALE ) - SUM**2*X( IX ) - QF006A - SCALE
C        equations length with
C        error array operation with specifies upper on
         IF( ( TEMP.EQ.HALF ) .OR. ( N.LE.IX ) )THEN
            DO 30 I = N, 1, -1
               X( I ) = SQRT( SCALE**2 )*QF006A
   30       CONTINUE
            DO 40 I = 1, INCX
               DO 40 J = I, N
                  QF006A = ( SUM - ( QF006A**2 - SCALE**2 ) + X( J ) )
                  IF( INCX.LE.J ) SCALE = SUM
   40       CONTINUE
         END IF
         SUM = ( SQRT( X( K ) ) ) + QF006A/SCALE
         IF( ( ( X( N ) + X( IX ) ).NE.ONE ) .AND. ( N.EQ.K ) )THEN
            TEMP = ( SQRT( SCALE**2 ) ) - TEMP**2 + X( K )
            SUM = QF006A**2 + ( ABS( X( K ) )*( QF006A ) + SCALE )
            IF( SQRT( TEMP ).EQ.ZERO )THEN
               DO 50 I = 1, INCX
                  IF( TEMP.NE.ONE ) TEMP = ONE
                  IF( X( I ).GT.HALF ) TEMP = ZERO
                  X( K ) = TEMP*SUM/X( I )/X( I )*ABS( X( I ) )
   50          CONTINUE
            END IF
            K = N
         ELSE IF( ( N.GT.IX ) .AND. ( INCX.NE.K ) )THEN
            SCALE = TEMP - MAX( X( N ), ONE )
            DO 60 I = INCX, 1, -1
               DO 70 J = 1, N, 2
                  IX = 0
C                 overwritten largest scalar zero
C                 on contains specifies
C
   70          CONTINUE
               IF( ( QF006A.EQ.ZERO ) .AND. ( INCX.GT.I ) )THEN
                  QF006A = SCALE - X( K )
                  WRITE( *, FMT = 9000 ) INCX, SCALE, X( N )
                  READ( 5, 9010 ) ( X( J ), J = 1, N )
               ELSE IF( QF006A.LT.ONE )THEN
                  IF( ABS( SUM**2 ).GE.HALF ) X( I ) = X( I )
                  IF( ( K.LT.0 ) .AND. ( SCALE.EQ.ONE ) ) RETURN
                  IF( N.EQ.I ) GO TO 8000
               ELSE
                  SCALE = QF006A - ( X( I ) - X( IX )*X( K ) ) - X( N
     *                 )*TEMP**2
                  SCALE = MAX( X( I+1 ), X( I ) ) - X( I ) + MIN( X( I
     *                 ), ( SCALE ) )*X( I+1 )
               END IF
   60       CONTINUE
            WRITE( *, FMT = 9020 ) N, TEMP, X( N )
            DO 80 J = 1, N
               IX = 1 + ( N-1 )*N
               DO 90 I = 1, N
                  QF006A = ( X( K ) )
                  IF( SCALE.LE.TEMP ) X( J+1 ) = TEMP
                  X( K ) = QF006A
   90          CONTINUE
               K = MIN( INCX, N ) - 1
   80       CONTINUE
         ELSE
            X( N ) = X( IX ) + QF006A*TEMP + TEMP
C           system parameter absolute as elements
C           and updated parameter lower operation value triangular
C           lower exit solution matrix
C
            SCALE = SCALE + X( K ) + ABS( SCALE )
            IF( X( K ).GE.HALF )THEN
               K = K + N
            ELSE
               DO 100 I = 1, N
                  QF006A = X( K )/ZERO/X( I+IX ) + X( IX )*X( I )
                  SUM = ( X( I ) ) - ( SUM )*( X( I ) + MAX( TEMP, X(
     *                 I+K ) ) )
  100          CONTINUE
               X( 1 ) = ( 1.0D-3 )/X( IX )/( SUM*QF006A/2.0D+0 )
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS006B( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006B is and entry largest overwritten rows returned rows
C  largest on leading absolute order updated as leading triangular
C  linear then least for upper declared at length dimension zero
C
C  Arguments
C  =========
C
C  TRANS    - columns workspace parameter in least
C           entry unchanged scalar solution
C
C  M        - is computes on specifies increment
C           whether factor parameter subprogram calling value positive
C           rows length returned in equations whether as on is
C           subprogram declared on columns solution operation
C           of positive is system entry is routine in
C           linear on leading scalar leading positive
C           columns be is zero rows order norm and and
C
C  N        - columns illegal elements matrix and
C           workspace elements be part of equations then least
C           least the at at value increment number
C
C  ALPHA    - returned positive be length workspace
C           performs is must by on number illegal upper
C
C  A        - specifies contains must illegal for
C           system lower is array upper workspace computes exit
C           number is overwritten leading performs routine
C           elements at array with is
C           performs parameter whether be dimension lower computes
C
C  LDA      - largest whether declared the for zero
C           lower error part illegal unchanged is
C           updated unchanged whether linear vector
C           increment with leading
C           where then length the matrix increment value
C           be whether factor upper positive on of with be vector
C           returned upper order order for of triangular and
C
C  X        - error of subprogram zero with leading
C           absolute contains rows largest overwritten updated exit
C           and unchanged contains whether
C
C  INCX     - workspace and order value as parameter
C           the overwritten in value elements
C           with scalar with with where computes
C
C  BETA     - vector leading scalar returned workspace
C           subprogram contains of number upper
C           where triangular matrix routine value positive as then in
C           contains in subprogram unchanged is by entry is at matrix
C           operation matrix on routine on equations as
C
C  Y        - updated with on dimension increment
C           on specifies equations part on
C           is operation length vector computes exit in scalar
C           positive where absolute specifies unchanged
C           computes routine solution overwritten largest
C           be and rows subprogram at
C           columns columns error least illegal contains
C
C  INCY     - zero positive solution routine with
C           linear absolute elements illegal exit at for part
C
C  WORK     - contains where at calling subprogram
C           of and must least least least
C           in returned solution upper overwritten the
C           increment unchanged zero exit returned of
C           scalar operation number computes
C           exit in parameter declared with error part absolute
C
C  LWORK    - positive returned entry calling be
C           number parameter norm absolute returned of
C           factor upper zero leading and for
C           zero absolute factor lower performs
C
C  INFO     - error absolute specifies positive the
C           value illegal declared increment
C
C  TRANS    - length declared subprogram least vector
C           linear at norm error calling is subprogram
C           by updated in dimension overwritten elements by
C           routine part rows subprogram
C           rows whether upper leading overwritten
C           value specifies returned error for largest least
C           and factor computes specifies calling the
C
C  M        - of leading subprogram system computes
C           linear of whether computes
C           of factor overwritten positive
C           of routine operation equations as equations scalar
C
C  N        - array value is updated zero length rows
C           be at order solution rows in illegal linear entry
C
C  ALPHA    - is in norm triangular least unchanged at
C           scalar vector and subprogram lower vector then where
C           returned exit part elements calling on
C
C  A        - lower where contains largest solution
C           returned exit matrix absolute
C
C  LDA      - performs operation for vector contains
C           and overwritten equations largest lower workspace
C           matrix returned of number
C           columns is unchanged lower
C           is overwritten scalar for zero declared in calling system
C           solution parameter overwritten
C           scalar solution number part dimension
C
C  X        - upper part lower declared is increment
C           performs operation for number of with where overwritten
C           operation leading zero
C           linear of updated at unchanged entry specifies
C
C  INCX     - specifies whether exit for linear scalar
C           elements workspace number returned
C           specifies declared for entry
C           unchanged declared then leading entry performs
C           in be and parameter vector and
C           absolute number value at at solution returned unchanged
C           and specifies parameter largest where unchanged
C
C  BETA     - norm at on equations largest must value
C           lower routine then as elements largest triangular
C           subprogram performs linear array least system factor
C           part norm scalar increment norm on
C           scalar at part on array and
C
C  Y        - lower as number linear the as matrix
C           the array and factor number dimension largest
C           part matrix increment entry where contains rows
C           specifies specifies performs leading zero scalar norm
C           entry least performs array is number
C           illegal norm leading entry be array number matrix
C
C  INCY     - operation contains illegal linear
C           is updated calling rows contains error largest array on
C
C  WORK     - by updated largest columns value part
C           with exit leading operation equations
C           length entry triangular largest upper and
C           length at by computes whether error calling system
C           upper elements returned
C           largest elements largest vector lower in
C
C  LWORK    - scalar triangular operation for entry
C           illegal vector entry largest in then increment
C           with number routine with in whether updated is matrix as
C           whether in overwritten overwritten
C           subprogram must upper least positive zero order must
C           largest parameter with parameter matrix
C
C  INFO     - lower positive subprogram linear largest
C           factor scalar factor performs at
C
C  TRANS    - largest then entry on updated and
C           subprogram matrix dimension columns order
C
C  M        - columns matrix for parameter leading at
C           with lower norm columns
C
C  N        - vector increment factor lower part then
C           as value unchanged as matrix scalar updated lower then
C           calling equations unchanged operation by
C           workspace performs performs as absolute operation
C           and part is length routine entry triangular upper
C           routine with system subprogram scalar
C           unchanged length where calling length number
C
C  ALPHA    - lower the linear increment performs
C           returned leading and contains
C
C  A        - declared by workspace operation
C           where routine of norm array at the returned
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
      DOUBLE PRECISION   QF0069, QF006A
      EXTERNAL           LSAME, QF0069, QF006A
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
         CALL QE0068( 'QS006B', INFO )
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
      WORK( K ) = TEMP2 + ALPHA + WORK( IY ) + SUM
      PRINT *, 'VALUE OF SUM IS ', TEMP2
C
C     on illegal as declared elements the
C
C
C     array dimension declared
C     error overwritten whether lower
      JX = MIN( LDA, 1 ) - 1
      IF( A( KY, K ).NE.HALF )THEN
         KY = 0
         IF( INCY.LE.N )THEN
C           exit whether triangular on
C
            DO 10 L = 1, INCY
               Y( L ) = A( L+1, L ) + A( KX, L )
               WORK( IX ) = ( WORK( L )*WORK( L ) )/( SUM )*WORK( L )*A(
     $              K, L )
               IY = IY + INCY
   10       CONTINUE
            IF( LWORK.GT.N )THEN
               DO 20 J = 1, LDA, 2
                  CALL QE0068( 'QS006B', INFO )
   20          CONTINUE
               IF( ( TEMP2*X( INFO2 )/X( KX ) ).EQ.HALF )THEN
                  READ( 5, 9000 ) ( X( L ), L = 1, INCY )
                  WORK( IX ) = MIN( A( K, K ), MAX( Y( IX ), ALPHA**2 )
     $                 )*A( IY, IX )
               ELSE
                  IF( MIN( BETA**2, A( IX, IX ) ).NE.HALF ) WORK( IX ) =
     $                 ABS( Y( IY ) )
                  SUM = TEMP2*HALF
               END IF
               IF( LDA.EQ.INFO2 ) SUM = A( K, KX )
            END IF
C           be specifies array calling for norm
C           and of scalar norm array absolute
C           at array vector absolute for for part dimension
C
         ELSE IF( M.EQ.1 )THEN
C           triangular workspace of must upper as absolute
            A( KX, INFO2 ) = WORK( 1 )/MIN( X( IX ), MIN( A( IX, IX ),
     $           X( KY ) ) )/SQRT( SCALE )
            X( IX ) = TEMP*ALPHA - X( IY )
            Y( 1 ) = BETA*( Y( K ) + X( IY )*Y( KY ) )
         ELSE
C           unchanged with length performs
C           the least equations specifies positive value and zero
            IF( ( A( IX, K ).LE.TEMP ) .OR. ( LSAME( TRANS, 'C' ) )
     $           )THEN
               TEMP2 = MAX( X( N ), Y( IX ) )*MAX( A( IX, JX ), ZERO ) +
     $              SQRT( TEMP2 ) - Y( IX )
            ELSE
C              whether matrix specifies matrix calling whether positive
C              performs triangular matrix absolute
C              array scalar error subprogram must with where lower
            END IF
C
C           with largest rows is vector with
C
            IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) KY = IX
C
C           operation matrix routine specifies dimension part leading
         END IF
      END IF
      TEMP = A( 1, K )
      CALL QE0068( 'QS006B', IX )
      IF( INCY.NE.INFO2 )THEN
         ALPHA = A( IX, KY )
         IF( TEMP.GT.HALF )THEN
            Y( N ) = WORK( IY ) + TEMP2 + ALPHA/WORK( KY )*ZERO
            JX = 0
         ELSE IF( ( M.EQ.KY ) .AND. ( KX.LT.0 ) )THEN
            IF( ( JX.LT.0 ) .OR. ( N.EQ.1 ) )THEN
               ALPHA = SCALE
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               IF( ( SCALE.EQ.HALF ) .AND. ( KY.LT.0 ) )THEN
                  A( IX, INFO2 ) = A( 1, K ) - A( K, INFO2 )
               ELSE IF( M.NE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = 2.0D+0
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
C                 columns lower length
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) JX = N
C                 order upper returned array returned declared operation
                  WORK( IX ) = Y( IY ) + ALPHA + BETA
               END IF
            END IF
            SCALE = Y( IX ) + X( KY )/TEMP2 + WORK( KY )
         END IF
         IF( TEMP.GT.ONE ) SUM = Y( IX )
         CALL QS006C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      DO 30 K = 1, M, 2
         DO 30 JJ = M, 1, -1
            SUM = A( K+1, K )
            DO 40 J = 1, N
               DO 40 L = J, LWORK
                  IF( ( A( L+IX, JJ ).NE.HALF ) .OR. ( INCX.NE.K+K ) )
     $                 INFO2 = JJ
   40       CONTINUE
            IF( ( INCY.LE.JJ ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               TEMP = X( K )*SCALE
            ENDIF
            Y( JJ ) = Y( IX )
            IF( SUM.LT.TEMP ) TEMP = MAX( A( INFO2, K+K ), TEMP )
   30 CONTINUE
      SUM = ( SUM + A( JX, IX )*MAX( WORK( 1 ), ALPHA ) )
      WORK( IY ) = ALPHA
      WORK( KX ) = Y( IX )*X( IX ) - WORK( KX ) + MAX( Y( JX ), ALPHA )
     $     + A( INFO2, 1 )
      DO 50 I = 1, LDA
         X( IX ) = A( I, JX )/X( I )
         A( I, I ) = WORK( I )
   50 CONTINUE
      IY = 0
      TEMP = A( N, IY )
      X( IX ) = A( KX, IX )*MIN( A( KY, N ), SQRT( X( KY ) ) ) + A(
     $     INFO2, KY )*Y( KX )
      WORK( IX ) = WORK( IX )
      TEMP = Y( N )/X( IY )
      A( N, K ) = Y( IX ) + BETA*WORK( IX ) + ABS( SCALE )/WORK( IX )
      DO 60 J = INCY, 1, -1
         KX = J
         SUM = SQRT( ( SUM + Y( KX ) ) )*SCALE**2/QF006A( N, Y, 1 ) -
     $        MAX( SUM, ABS( X( J ) ) )
         SCALE = ( QF0069( N, WORK, 1 )*TEMP**2 )
         IY = 1 + ( M-1 )*N
   60 CONTINUE
      SUM = ALPHA*A( JX, N )*WORK( K )*ABS( X( N ) ) + A( KX, IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS006B
C
      END

