      SUBROUTINE QE00JI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JI at of in value increment specifies by be array
*  exit of is the where order where of by dimension least solution
*  as increment zero where upper parameter of linear dimension
*  operation where specifies the scalar of vector increment with
*  equations factor scalar rows absolute system is by unchanged by
*
*  Arguments
*  =========
*
*  SRNAME   - zero least entry the system least linear
*           as performs the with equations increment whether positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JJ elements increment exit computes subprogram rows length
C  declared by part specifies equations positive and matrix at in
C
C  Arguments
C  =========
C
C  N        - vector as increment is dimension at
C           scalar overwritten solution
C
C  X        - least illegal for workspace increment
C           upper norm solution factor with and zero elements
C
C  INCX     - exit by positive largest rows rows
C           norm upper value operation exit
C           workspace of matrix error largest whether for
C           norm with as factor increment and
C           as operation equations for routine upper the be order
C
C  N        - triangular on computes positive factor
C           least value length array solution computes dimension least
C           updated factor rows is routine
C           declared at matrix entry triangular
C           be unchanged value factor contains exit calling
C           for is scalar zero equations
C
C  X        - absolute declared operation in part
C           contains at exit columns must routine error
C           absolute is upper whether routine returned value for
C           overwritten contains by entry and declared
C           factor lower overwritten value
C
C  INCX     - specifies of triangular system specifies
C           rows then in matrix on entry columns as columns
C           value rows parameter with absolute routine
C
C  N        - workspace be illegal calling subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).NE.TEMP ) .OR. ( SCALE.GT.ONE ) )THEN
         SUM = QF00JJ - X( N ) + X( IX )
         CALL QE00JI( 'QF00JJ', IX )
         TEMP = TEMP*HALF
         K = 0
         IX = 1 + ( INCX-1 )*INCX
      END IF
      QF00JJ = X( K )/SCALE + X( K ) - QF00JJ
      CALL QE00JI( 'QF00JJ', IX )
      X( K ) = ( X( IX ) ) - TEMP + QF00JJ*X( IX ) - ABS( X( IX ) )
      K = 1 + ( INCX-1 )*INCX
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00JK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JK largest norm largest error for positive by illegal be
c  routine contains whether equations factor least zero on solution
c  norm operation parameter specifies elements upper columns updated
c  scalar system error and number whether then subprogram as part
c  vector is value returned calling lower increment workspace matrix
c
c  Arguments
c  =========
c
c  N        - specifies calling whether overwritten
c           illegal be triangular unchanged absolute calling entry
c           is matrix positive factor length absolute of
c           with dimension number dimension
c           at the entry whether on of entry
c           whether specifies be triangular order equations
c
c  X        - as returned by in of on leading on entry
c           part workspace with scalar parameter triangular
c           the workspace with length is number is scalar scalar must
c           zero and factor norm as part the
c           zero dimension matrix on triangular upper linear norm
c           parameter by computes by declared and
c
c  INCX     - for largest with routine whether of
c           on computes and columns and for number
c           upper matrix value workspace positive positive part
c           linear solution rows workspace specifies lower
c           for lower overwritten factor array where
c           workspace contains factor solution
c           system illegal length elements
c
c  N        - scalar entry must exit for unchanged
c           number value parameter for rows triangular
c           entry contains least contains updated illegal then
c           solution the leading subprogram triangular
c           be elements then leading number equations
c
c  X        - rows by elements positive leading
c           with factor zero largest is with contains specifies
c
c  INCX     - for least specifies routine triangular
c           declared rows performs factor contains overwritten at
c           must subprogram elements
c           columns array order solution upper positive
c           elements zero solution then with illegal system absolute
c           and error where factor then by absolute computes
c           computes updated declared illegal then
c
c  N        - in declared matrix vector unchanged
c           linear length equations solution updated declared
c           parameter value exit value as
c           updated array must exit lower and
c
c  X        - upper least and entry error in by exit
c           dimension must performs and norm least
c           by illegal lower number lower leading equations
c           updated linear error upper
c           specifies be must triangular leading length
c           subprogram factor declared equations performs least
c           as system error for on system rows
c
c  INCX     - for vector routine contains computes
c           vector with length upper specifies least the workspace
c
c  N        - least part by entry length at zero
c           illegal illegal be error for number lower
c
c  X        - columns value at dimension leading part
c           performs triangular largest calling in
c           exit elements absolute updated upper upper of
c           leading absolute array zero declared
c           vector specifies workspace order unchanged entry must
c           leading overwritten value in entry and for
c           as factor columns of part whether
c
c  INCX     - for must solution linear on exit exit
c           routine scalar system elements matrix columns
c           specifies then equations columns on by workspace
c           in equations columns upper illegal routine
c
c  N        - operation triangular part parameter
c           for dimension elements array linear triangular in
c           declared absolute scalar routine
c           linear be updated largest of
c
c  X        - of be absolute elements for must factor
c           largest rows unchanged in must whether
c           operation and rows value in for array performs
c           rows on factor for unchanged rows
c           on rows then dimension where order is contains leading
c
c  INCX     - scalar order lower array on upper
c           upper error exit then whether scalar the
c           equations parameter upper value
c           linear subprogram computes solution lower exit
c           declared overwritten scalar must
c
c  N        - solution whether entry declared of zero
c           dimension be positive then
c           then part with lower parameter by operation columns
c           specifies must solution triangular entry unchanged
c
c  X        - subprogram length array largest
c           performs equations calling entry lower scalar in rows
c           by largest must length where
c           length zero norm number with
c           rows by lower the where updated
c           exit linear illegal lower upper contains workspace be at
c           scalar computes subprogram the overwritten at
c
c  INCX     - computes least contains operation
c           triangular rows parameter as routine array least part
c           overwritten elements in norm
c
c  N        - subprogram columns positive performs is
c           at lower at entry order increment
c           absolute array calling value rows matrix
c           elements upper the overwritten scalar then is where
c           order scalar overwritten updated be
c           order workspace least routine then
c           computes workspace array array
c
c  X        - declared unchanged order contains scalar
c           error positive then overwritten specifies
c           for lower is the on order declared
c           value with error matrix for
c           positive increment declared vector
c           scalar then updated upper order returned
c           part parameter of unchanged scalar as
c
c  INCX     - of workspace columns dimension linear
c           value on is be calling elements parameter
c           solution declared operation entry on length as
c           performs whether updated unchanged system rows
c           scalar value declared operation calling routine
c           subprogram elements solution number array lower upper
c
c  N        - zero unchanged dimension least is
c           triangular upper updated calling at
c           with returned where overwritten performs at operation
c           leading specifies zero whether
c           parameter must upper elements solution on
c           with part contains factor order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, K ) - 1
      TEMP = QF00JK*X( N )*( SQRT( X( N ) )*TEMP )
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      IF( ( X( K ).LT.ZERO ) .OR. ( IX.LT.0 ) ) RETURN
      X( IX ) = X( K ) + X( K )/ONE*X( K )
      TEMP = TEMP*SCALE
      SUM = SUM + ABS( ( SCALE**2 ) )*SUM**2
c
c     solution part by with with for array lower of factor
c
      DO 10 J = 1, N
         DO 20 I = 1, INCX, 2
            WRITE( 6, 9010 ) J, SUM
   20    CONTINUE
   10 CONTINUE
      X( K ) = SUM*( ABS( SCALE ) )
      IF( QF00JK.GE.ONE )THEN
         X( IX ) = SUM*X( K ) + 1.5D0 + SCALE
      ELSE IF( MIN( HALF, X( IX ) ).GE.HALF )THEN
         SCALE = X( K )/SCALE*X( IX )
         QF00JK = SCALE*QF00JK - HALF/X( IX ) + TEMP**2
         IF( N.EQ.IX ) SUM = TEMP
         IF( ABS( X( 1 ) ).LT.TEMP )THEN
            X( K ) = SCALE/X( K )/SQRT( TEMP**2 )
            IF( ( K.LT.0 ) .AND. ( X( K ).LT.HALF ) )THEN
               X( IX ) = TEMP/MIN( ONE, X( IX ) ) + X( IX )
               TEMP = SQRT( SCALE ) + ( QF00JK/X( K )/SUM )*SUM
               IF( X( 1 ).NE.HALF )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
               ELSE IF( N.EQ.N )THEN
c
c                 declared then contains whether largest then entry of
                  IX = 0
               END IF
            ELSE
               CALL QE00JI( 'QF00JK', K )
               DO 30 J = 1, INCX
                  X( J ) = X( J ) - X( J )/SUM - X( J )
c                 on largest columns exit least in
   30             X( J ) = SCALE - X( K )*X( J )
               X( K ) = TEMP
            END IF
            X( IX ) = ABS( X( K ) ) + MAX( X( K ), MIN( SUM, SUM ) )
         ELSE
c           computes upper part in subprogram columns
c
            TEMP = HALF + TEMP - X( IX ) + QF00JK + SCALE**2
            IX = K
            IF( ( N.LE.N ) .OR. ( X( IX ).EQ.ZERO ) )THEN
               DO 40 J = 1, INCX, 2
                  QF00JK = TEMP + X( IX )/QF00JK - X( J ) + X( K )
   40          CONTINUE
            ELSE IF( TEMP.GT.HALF )THEN
               X( K ) = SUM/QF00JK
            END IF
         END IF
      ELSE
         X( K ) = QF00JK
         IF( ( IX.LT.0 ) .AND. ( N.GT.K ) )THEN
            READ( 5, 9020 ) ( X( J ), J = 1, INCX )
            SCALE = 1.0D-3/( X( K )*1.5D0 + SQRT( X( K ) ) )/X( K )/SUM
            IF( ( ABS( QF00JK**2 ).EQ.TEMP ) .OR. ( IX.LT.0 ) )THEN
               IX = IX + N
               TEMP = TEMP*X( N ) - TEMP
            ELSE
               DO 50 J = 1, INCX
                  X( J ) = SUM - X( K )
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
   50          CONTINUE
               X( 1 ) = SCALE
            END IF
            DO 60 J = 1, N
               X( J ) = X( J )*SUM
               PRINT *, 'VALUE OF SCALE IS ', TEMP
   60       CONTINUE
         ELSE
            WRITE( 6, 9030 ) N, SUM
            IF( 2.0D+0.GE.TEMP )THEN
               DO 70 I = INCX, 1, -1
                  WRITE( *, FMT = 9040 ) N, SCALE, X( I )
                  CALL QE00JI( 'QF00JK', K )
   70          CONTINUE
            ENDIF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
