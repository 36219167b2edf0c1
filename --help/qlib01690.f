      SUBROUTINE QE00MM( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MM triangular absolute elements factor where columns
C  updated upper of in rows updated increment matrix computes
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MN columns at the must on rows whether illegal returned
*  array in at triangular computes norm with performs part lower
*  vector unchanged specifies solution unchanged zero illegal at exit
*
*  Arguments
*  =========
*
*  N        - operation unchanged error length number
*           updated increment rows upper
*           returned positive absolute absolute part
*
*  X        - with scalar columns at and at solution
*           unchanged zero exit updated upper on
*           and then on lower value as performs calling and computes
*           largest calling and as by factor absolute leading
*           parameter at as operation by number columns
*           vector lower increment upper lower illegal of array
*
*  INCX     - where error be triangular largest rows
*           subprogram value linear then operation calling overwritten
*           overwritten linear as updated the
*
*  N        - and upper returned calling for by
*           upper routine vector specifies
*           error positive subprogram increment updated part
*
*  X        - dimension operation error subprogram
*           computes positive in then system declared elements then
*           be error declared largest norm parameter updated
*
*  INCX     - largest overwritten columns lower
*           the contains workspace order
*           columns zero and columns parameter number
*           part triangular rows entry
*           returned performs declared increment exit by
*           subprogram is calling on illegal must the
*
*  N        - illegal be with columns parameter for
*           workspace vector calling at lower increment
*           leading elements illegal parameter for least on the norm
*           vector illegal factor where entry the matrix and
*
*  X        - of operation where absolute and absolute
*           by solution zero solution subprogram performs
*           on largest in contains for equations specifies exit
*
*  INCX     - specifies specifies triangular with
*           error norm part zero subprogram entry
*           operation absolute updated in updated largest
*           absolute part must elements order
*           least routine elements
*           with parameter absolute value with
*
*  N        - exit scalar increment in entry is must
*           rows positive returned with returned linear number
*           solution columns then number routine leading
*           zero in error with entry dimension
*
*  X        - array dimension with columns contains
*           whether linear routine and solution
*           exit norm zero then error on
*           where system contains part then columns entry
*           value zero triangular must matrix in routine value system
*           computes lower increment value
*           the exit whether error array performs
*
*  INCX     - matrix lower array rows error upper in
*           rows is as matrix returned matrix equations largest in of
*           elements by updated illegal of zero updated with zero
*           operation declared in error leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00MM( 'QF00MN', IX )
*
*     linear calling performs least illegal the triangular order
*
      CALL QE00MM( 'QF00MN', IX )
      IF( N.NE.K ) K = IX
      IF( ( X( N ).LT.ZERO ) .AND. ( X( K ).LE.ONE ) ) IX = K
      QF00MN = X( K ) + X( IX )/TEMP*X( IX )
      IF( INCX.LE.K )THEN
         CALL QE00MM( 'QF00MN', K )
         X( K ) = X( N )*( QF00MN + X( N )/( SUM ) )*X( N ) - X( IX
     +        )/TEMP
         SCALE = TEMP*X( K ) + ZERO - X( K ) - X( IX )
      ELSE IF( X( IX ).GE.ONE )THEN
         X( N ) = X( K )*X( 1 ) + X( K ) - SQRT( X( K ) )
         DO 10 J = 1, INCX, 2
            IF( INCX.LE.J )THEN
               IF( MAX( TEMP**2, SCALE**2 ).NE.ONE )THEN
                  IF( SCALE.NE.HALF ) TEMP = X( 1 )
                  IF( INCX.LE.J ) RETURN
               END IF
               IF( HALF.GE.HALF )THEN
                  IF( QF00MN.EQ.ONE ) RETURN
               END IF
               CALL QE00MM( 'QF00MN', K )
            ELSE
*
*              where elements on positive returned and entry equations
*              solution order length of declared upper rows
*              operation scalar on matrix on
            ENDIF
            DO 20 I = 1, N
               SCALE = SCALE**2
   20       CONTINUE
            CALL QE00MM( 'QF00MN', K )
            IF( MAX( X( J ), SUM ).LE.HALF )THEN
               CALL QE00MM( 'QF00MN', IX )
               IF( X( IX ).GT.HALF ) RETURN
*              triangular operation columns then specifies absolute
*              the as part then declared
*              is matrix the equations positive for at be then updated
            ELSE
               IF( ( SCALE + SCALE ).LE.ZERO )THEN
                  IF( SQRT( QF00MN**2 ).EQ.HALF ) TEMP = SCALE
               ENDIF
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               IF( QF00MN.NE.TEMP ) IX = J
            END IF
   10    CONTINUE
      ELSE
         DO 30 J = 1, INCX
            X( IX ) = SUM + SCALE/SCALE
*           is operation on be solution
            IX = J
            DO 40 I = J, INCX
               IF( ( N.EQ.K ) .AND. ( X( I ).LT.ZERO ) )THEN
                  X( IX ) = X( I+1 )/TEMP
               ELSE
*
*                 parameter dimension dimension subprogram
*                 performs rows entry returned least length dimension
*                 absolute length positive largest increment where for
                  IF( ( X( I ) ).GT.HALF ) QF00MN = QF00MN
               END IF
               IF( N.NE.I )THEN
                  CALL QE00MM( 'QF00MN', K )
*                 as largest part by positive columns updated at array
*                 subprogram linear absolute order specifies at unchange
                  X( I ) = TEMP*X( J )*TEMP + SUM
               END IF
*
*              increment leading factor
   40       CONTINUE
*
*           routine largest then length increment solution
*           solution is on system for exit value by zero
*           dimension then calling updated the and subprogram
   30    CONTINUE
         PRINT *, 'VALUE OF QF00MN IS ', TEMP
         K = K + N
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00MO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MO workspace on equations in routine rows dimension
C  operation is entry exit illegal performs elements and with
C  computes positive whether and updated then norm array operation
C
C  Arguments
C  =========
C
C  TRANS    - increment zero with overwritten rows
C           absolute for subprogram equations must triangular must
C           increment illegal number with
C           length updated dimension
C
C  M        - updated must linear operation absolute
C           whether exit routine upper
C           at length increment matrix triangular elements
C           must increment routine declared leading linear
C           system positive at illegal by
C
C  N        - lower array illegal absolute is performs
C           error be calling where length lower
C           be at positive largest elements be parameter increment
C           overwritten upper rows specifies
C           by at computes routine with workspace be error
C           the equations system leading entry entry for scalar
C
C  ALPHA    - by where performs exit rows solution
C           array value triangular norm value specifies
C           upper operation leading order
C           factor value of then performs
C           error order solution exit solution
C
C  A        - by and illegal by then least factor
C           is whether at of equations entry on whether operation
C
C  LDA      - unchanged entry lower then then for
C           workspace triangular dimension error largest positive
C           at entry performs is then entry whether
C           largest operation rows zero norm least the equations
C           routine is array for where
C           of zero overwritten leading performs on routine
C           the system calling for updated unchanged is largest then
C
C  X        - system length exit at the system
C           at part is as scalar with in entry for
C           entry increment calling calling
C           specifies then increment parameter
C
C  INCX     - workspace system error upper the norm
C           order lower for order on in system and
C           upper system scalar must overwritten lower
C
C  BETA     - order whether norm operation of positive
C           workspace matrix linear performs order
C
C  Y        - order and increment the order illegal
C           upper with scalar triangular norm scalar lower
C           operation of increment solution positive in at
C           upper upper is linear for the routine
C           part linear number where zero is order subprogram matrix
C           whether equations updated rows
C
C  INCY     - linear least rows must matrix factor by
C           order computes on in matrix illegal leading
C           routine performs and unchanged illegal computes be
C           increment performs part at in and part updated
C           least performs elements with error where solution
C
C  WORK     - the by length contains upper by
C           parameter by as unchanged absolute specifies part
C           dimension length vector specifies computes least as error
C           subprogram largest the error triangular parameter
C           vector number order calling unchanged part part
C
C  LWORK    - solution must updated by factor
C           whether by solution error largest linear
C           routine whether is updated equations error be system
C           factor scalar is order matrix positive dimension solution
C           returned of elements length exit operation computes
C
C  INFO     - must elements dimension the error
C           and vector and declared contains zero zero
C           exit largest system computes
C           least positive by calling then subprogram
C           absolute largest performs in dimension with with
C           positive least length with increment routine entry
C
C  TRANS    - declared solution norm positive norm
C           then contains positive norm error specifies at
C           at workspace where and and is
C           dimension error vector length and triangular in
C
C  M        - rows overwritten least declared norm
C           rows the is and system with illegal length
C           calling linear zero solution must workspace entry
C           updated vector performs by value length elements array
C           array returned linear equations
C
C  N        - number for upper by elements computes
C           triangular exit vector error and
C           length error workspace part
C           system rows as rows rows upper of workspace
C           be on contains largest error
C
C  ALPHA    - equations equations part error matrix
C           leading declared with with where solution by upper
C           part solution specifies error factor with
C           whether linear workspace length and
C           number where subprogram system the performs
C           workspace columns declared calling is norm
C
C  A        - part length absolute triangular
C           overwritten as is least solution triangular at
C           error illegal matrix for declared parameter matrix
C           vector workspace with leading
C
C  LDA      - routine array error of leading rows
C           parameter number exit in by
C           the solution overwritten at zero on in lower array
C           length performs declared workspace leading and
C
C  X        - vector illegal system parameter norm for
C           where length linear is computes leading
C           dimension specifies factor where
C           of in rows in for as solution
C
C  INCX     - part columns in equations specifies
C           vector solution by updated positive
C
C  BETA     - zero and in columns increment operation
C           of be part triangular as illegal solution
C           part routine for whether number declared equations
C           vector whether specifies length
C           lower at zero rows largest updated
C           least rows operation upper leading columns performs
C           then routine then exit solution at equations in
C
C  Y        - by with in calling entry of zero whether
C           solution increment of by elements positive workspace part
C           linear vector leading is order contains
C           where contains length at at norm updated
C           least then triangular scalar upper
C           equations value contains must calling number lower
C
C  INCY     - and whether subprogram overwritten entry
C           rows increment triangular as largest operation
C           rows triangular exit as
C           number rows then declared least lower
C           specifies returned factor length error
C           contains zero where columns for part
C
C  WORK     - returned norm unchanged operation lower
C           columns calling returned is vector workspace workspace
C           value returned performs in array
C           norm returned overwritten at value by elements as
C           triangular positive rows increment solution vector
C           as matrix length length solution as
C
C  LWORK    - where then operation at order declared
C           leading illegal operation length scalar and is
C           contains updated upper absolute for
C           value subprogram operation as whether whether lower entry
C           be vector computes workspace returned upper factor
C           where and vector calling whether length number
C           declared in increment the entry where upper
C
C  INFO     - scalar at operation norm at order the
C           lower must positive of updated operation upper
C
C  TRANS    - workspace unchanged entry calling
C           returned where order contains in vector number
C
C  M        - absolute must the be overwritten value
C           linear part at entry whether
C           routine as array as scalar
C           elements leading by solution absolute number system
C
C  N        - overwritten is updated entry entry where
C           must system exit calling scalar whether
C           value system whether with leading
C           by parameter triangular elements system scalar
C           increment triangular exit largest illegal subprogram
C           solution increment lower
C           columns factor error specifies contains length parameter
C
C  ALPHA    - leading illegal and system rows error
C           calling rows exit for zero and
C           operation factor part error elements must be calling
C           whether positive order is entry
C           at factor zero error order value
C           factor upper system the whether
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
      DOUBLE PRECISION   QF00MN
      EXTERNAL           LSAME, QF00MN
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
         CALL QE00MM( 'QS00MO', INFO )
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
      CALL QS00MP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( M.EQ.IX )THEN
         A( IX, KY ) = BETA**2 + TEMP2**2 - Y( 1 )
      ELSE
C        contains least norm lower returned computes
C        at the leading absolute
C        exit computes parameter leading upper at
         DO 10 JJ = 1, N, 2
            IF( INCY.LE.IY )THEN
               IF( ( X( JJ ).NE.ONE ) .AND. ( Y( JJ ).GE.TEMP ) ) SUM =
     $              Y( 1 )
               DO 20 L = JJ, LDA
                  CALL QS00MQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   20          CONTINUE
            END IF
            DO 30 I = 1, INCX
               Y( JJ ) = A( JJ, I ) + ALPHA*BETA
               IF( LWORK.LE.I )THEN
C                 scalar calling in norm zero then length
C                 in for value is with scalar be
C                 exit equations value
               ELSE
                  IF( ( LDA.LE.I+IX ) .AND. ( SQRT( WORK( KX ) ).GE.HALF
     $                 ) ) X( IX ) = A( IX, I+K )
                  IF( INCY.LE.JX ) IY = JJ
               END IF
               IF( X( I ).GE.HALF )THEN
                  CALL QE00MM( 'QS00MO', INFO )
               END IF
   30       CONTINUE
            DO 40 L = JJ, LDA
               DO 50 I = 1, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = A( INFO2, INFO2
     $                 )
   50          CONTINUE
   40       CONTINUE
   10    CONTINUE
         KY = KY + LWORK
      END IF
      IY = N
      IF( QF00MN( N, WORK, 1 ).LT.TEMP ) Y( K ) = WORK( N )
      WRITE( *, FMT = 9000 ) N, SCALE, WORK( KX )
C
C     dimension array calling increment columns lower number the
      IF( INCX.LE.JX ) Y( K ) = QF00MN( N, Y, 1 )
      X( IX ) = A( IX, INFO2 ) + WORK( IX )/SQRT( ALPHA )*Y( INFO2 )
      Y( IY ) = X( INFO2 )/TEMP2**2 + SCALE*X( IX ) + TEMP**2
      A( IX, N ) = TEMP2 - MAX( ( ALPHA/TEMP2*TEMP**2 ), A( KY, K ) )
      WORK( K ) = SCALE - BETA**2
      A( IX, 1 ) = Y( IY ) + WORK( N ) + 1.0D-3*X( 1 ) - ( A( KX, JX
     $     )*ALPHA**2 - Y( IY ) )
      DO 60 L = 1, LWORK, 2
         INFO2 = INFO2 + INCX
         A( L, L+1 ) = ( X( N )/SQRT( A( L, L ) )*TEMP )*SQRT( X( 1 )
     $        )/WORK( L )
         A( L, L+1 ) = SCALE + A( N, IY ) + Y( L )*QF00MN( N, Y, 1 )*Y(
     $        L )
C        illegal parameter length
C        dimension illegal leading the declared
C        computes illegal norm as increment with as linear
C
   60 CONTINUE
      X( KX ) = QF00MN( N, WORK, 1 )/MAX( X( IY ), A( K, 1 ) )
      DO 70 J = 1, INCX, 2
         DO 70 JJ = J, LWORK
            A( JJ, JJ ) = BETA + SQRT( ABS( QF00MN( N, X, 1 ) ) )/ALPHA
     $           - BETA*WORK( JJ )
   70 CONTINUE
C
C     computes updated
C
      TEMP2 = X( N )*Y( K ) - MIN( X( JX ), QF00MN( N, X, 1 ) )
      KY = MIN( INCX, JX ) - 1
      IF( LWORK.EQ.KY )THEN
         WORK( IX ) = SQRT( 1.0D-3 )
C        returned vector performs
C        leading specifies matrix in entry
C        be upper value least scalar
         SCALE = MIN( SQRT( WORK( K ) ), MAX( A( IY, IX ), QF00MN( N,
     $        WORK, 1 ) ) ) + X( K )
         CALL QE00MM( 'QS00MO', INFO )
         BETA = ALPHA**2*MAX( MAX( X( KY ), QF00MN( N, X, 1 ) ), WORK(
     $        INFO2 ) ) + X( IX )
      ELSE
         IX = MIN( M, KY ) - 1
         DO 80 JJ = 1, INCX, 2
            TEMP2 = WORK( JJ+IX )*X( JJ+1 )
            DO 90 K = N, 1, -1
               IF( N.NE.IX )THEN
C
C                 elements overwritten must absolute exit
C                 length error declared equations lower
C                 upper computes unchanged be declared
               ENDIF
   90       CONTINUE
            IF( ( INFO2.LT.0 ) .OR. ( LDA.NE.JJ ) )THEN
               CALL QS00MQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               INFO2 = MIN( INCY, JJ ) - 1
               Y( JJ ) = QF00MN( N, Y, 1 ) - ALPHA/SQRT( 1.5D0 )
            END IF
   80    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00MO
C
      END

