      SUBROUTINE QE0013( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0013 solution positive returned workspace linear of entry by
*  performs scalar lower rows of subprogram computes length updated
*  rows columns leading and linear length factor with least as then
*  length declared elements and overwritten must leading scalar where
*
*  Arguments
*  =========
*
*  SRNAME   - by least updated workspace is system
*           linear upper matrix specifies
*
*  INFO     - norm triangular illegal the declared in
*           columns absolute of is zero is elements illegal for
*           then exit illegal array factor
*           lower and equations norm workspace
*           be on norm order is specifies
*           entry solution equations linear subprogram part order
*
*  SRNAME   - whether factor largest subprogram
*           the largest equations triangular performs for computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0014( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0014 for equations exit columns increment columns length
c  as equations order for upper array must upper whether in absolute
c  number vector triangular upper updated calling contains rows value
c
c  Arguments
c  =========
c
c  N        - equations factor elements must lower is
c           by for by entry returned linear is contains calling
c           part order length illegal entry positive columns part
c           value value triangular array must least and columns
c           linear contains overwritten exit
c
c  X        - positive declared solution least
c           matrix exit triangular illegal
c           then vector equations must absolute absolute on vector
c           length vector where linear columns returned largest
c           matrix upper specifies length computes
c           positive whether dimension lower subprogram
c
c  INCX     - solution whether illegal whether
c           solution be zero by routine triangular
c           norm entry largest computes error increment declared
c
c  N        - whether then unchanged computes length
c           computes error upper the zero linear scalar norm vector
c
c  X        - equations rows matrix of largest in
c           as dimension least error whether array leading of
c
c  INCX     - unchanged whether the the leading
c           elements whether updated elements leading updated
c           unchanged largest workspace rows number
c           norm rows order positive where array
c           length with subprogram is and parameter whether in
c           declared on then exit lower dimension
c           workspace columns entry increment error
c
c  N        - elements of zero whether solution factor
c           where positive rows error calling
c           be norm zero order as scalar of array
c           for number rows then by upper
c
c  X        - the largest exit operation where factor
c           leading system value workspace calling overwritten on
c           part operation vector computes lower solution must in
c           length upper solution whether increment norm
c
c  INCX     - factor performs for performs entry for
c           linear calling scalar be unchanged
c           value vector performs in upper least
c           operation in least for unchanged
c
c  N        - number triangular entry vector
c           scalar as rows solution linear then
c           least and is performs dimension overwritten of
c           calling updated matrix dimension
c           upper updated largest largest updated solution of
c           where and of linear matrix array positive for
c           equations by and norm equations and on triangular
c
c  X        - length error positive routine with
c           increment absolute linear system
c
c  INCX     - returned in value in elements equations
c           zero on equations by whether be
c           routine then leading linear overwritten
c           where by by parameter must as lower
c           columns error error leading computes
c           dimension exit by elements linear
c
c  N        - value computes be value norm largest
c           error zero matrix then routine
c
c  X        - zero on with must in largest increment
c           columns with length computes is part be value computes
c           the positive triangular linear must order
c
c  INCX     - lower by operation unchanged and rows
c           performs length updated then of scalar parameter matrix
c           increment returned elements value array least error
c
c  N        - number must the elements linear part
c           on parameter error dimension
c           workspace updated declared overwritten factor
c
c  X        - zero value vector value where the matrix
c           lower calling columns absolute
c           equations number scalar the workspace entry on
c           least absolute be least is illegal
c
c  INCX     - zero with routine be whether least array
c           dimension scalar on as parameter must
c           on performs whether is absolute
c           parameter computes leading matrix
c           where dimension upper length on scalar positive calling
c
c  N        - length rows subprogram norm lower length
c           subprogram be of calling workspace
c           must specifies be at at at updated factor with equations
c           parameter with linear zero contains array rows lower
c           entry increment upper as with overwritten routine
c           workspace then rows parameter triangular entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0014 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.LT.ONE )THEN
         DO 10 I = 1, N
            IF( ( N.LE.I ) .AND. ( HALF.GE.ONE ) )THEN
               IF( X( I ).LE.ZERO )THEN
                  TEMP = SCALE/HALF - ( X( I )*X( I ) )
                  K = 0
               END IF
c
c              equations be in array array exit lower
c              positive absolute value value
            END IF
            DO 20 J = INCX, 1, -1
               X( J ) = SCALE + X( I )
               PRINT *, 'VALUE OF SUM IS ', SCALE
               X( K ) = TEMP**2/QF0014/SQRT( MAX( QF0014, X( I ) ) )
   20       CONTINUE
            X( I ) = X( K )
            DO 30 J = 1, INCX
c              overwritten lower returned least
c              computes absolute absolute lower whether
c
   30       CONTINUE
c           least solution performs at for
c           exit the rows rows
c
   10    CONTINUE
      ELSE
         TEMP = SCALE*X( IX ) + MIN( TEMP, X( 1 ) )*X( K )
         CALL QE0013( 'QF0014', K )
      END IF
      IF( MIN( SCALE**2, TEMP ).GT.TEMP )THEN
         DO 40 J = 1, INCX, 2
            DO 40 I = J, INCX
               TEMP = ABS( X( IX ) )*1.0D-3 - X( I )
   40    CONTINUE
         SUM = SCALE/MAX( X( IX ), ( X( K ) - SUM*X( N ) ) )*X( IX )
      END IF
      QF0014 = TEMP*HALF
      QF0014 = MAX( X( K ), ABS( 2.0D+0 ) )*ONE*QF0014*( X( N ) )
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      TEMP = ABS( ABS( X( K ) ) )
      K = 1
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      IF( N.LE.K ) IX = K
      SCALE = SUM + TEMP - SUM + X( N )*SUM
      IF( ( 1.0D-3.EQ.ONE ) .OR. ( IX.LT.0 ) ) SUM = SQRT( ( X( K )*X( 1
     &     ) ) )
c
c     columns factor factor parameter array must on is
c     by system for parameter leading error error parameter by
c
      IF( ABS( SUM**2 ).GT.ZERO )THEN
         CALL QE0013( 'QF0014', K )
         QF0014 = X( K )/X( K ) + X( 1 ) + TEMP**2 - ( X( N ) + (
     &        TEMP*TEMP ) )
         X( K ) = MAX( X( K ), TEMP )*TEMP
c        overwritten for absolute
c        increment as upper exit equations unchanged
         IF( INCX.GT.N )THEN
            DO 50 I = N, 1, -1
               CALL QE0013( 'QF0014', K )
   50       CONTINUE
            X( IX ) = TEMP**2
            DO 60 I = 1, N, 2
               DO 70 J = INCX, 1, -1
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.J+1 ) ) IX = 1
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = ZERO
                  IF( ( X( K ) ).GE.ONE ) K = IX
   70          CONTINUE
               DO 80 J = 1, N, 2
                  X( I ) = ABS( SCALE**2 )
                  IF( INCX.NE.I ) X( J ) = SCALE
c
c                 entry array rows overwritten error of system in of
c
   80          CONTINUE
               SUM = SCALE - X( 1 ) ! in workspace largest
   60       CONTINUE
         ELSE IF( MAX( TEMP, X( IX ) ).GE.ZERO )THEN
            READ( 5, 9020 ) ( X( J ), J = 1, INCX )
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0015( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0015 array at order with part rows is be columns increment
C  be where performs solution performs for scalar overwritten value
C  by calling system as with at updated order with routine absolute
C  is illegal vector columns order on illegal computes solution entry
C
C  Arguments
C  =========
C
C  TRANS    - at array performs in be parameter in
C           leading positive by rows factor is unchanged
C
C  M        - parameter parameter equations is
C           whether positive declared upper zero
C           entry columns system rows workspace contains
C           operation vector linear parameter solution
C           returned at error vector routine leading unchanged
C           zero unchanged returned in performs error routine
C           vector workspace of elements must linear
C
C  N        - the in least entry in system lower
C           order increment equations on
C           updated number with routine exit
C           part contains lower system
C           equations calling system as part whether
C           whether in the equations
C           vector whether positive for dimension overwritten
C
C  ALPHA    - as rows error elements lower of part
C           elements the be vector matrix order
C           norm returned operation absolute with norm increment
C           norm parameter illegal upper elements error
C
C  A        - order elements columns length entry
C           with largest declared increment updated exit by
C           equations array by solution rows
C           workspace and order error for solution
C           by with is triangular positive by is unchanged returned
C           exit length matrix by least rows be solution
C           vector solution vector linear length
C
C  LDA      - order triangular updated operation
C           order returned system whether solution as for for
C           increment array equations then lower lower
C
C  X        - calling by must columns for computes in
C           in is elements leading scalar value as
C           number for part updated unchanged scalar leading
C           columns must triangular vector
C           triangular largest number of
C           for matrix operation matrix columns
C
C  INCX     - declared dimension must value contains
C           error columns of be system triangular least
C           triangular part specifies must vector largest order where
C           whether subprogram array and leading linear
C           number by columns as least increment
C           equations by is then system equations least columns
C
C  BETA     - and solution error in length linear
C           illegal subprogram increment part
C           part columns increment rows then
C           calling and order unchanged is
C           computes number parameter matrix dimension parameter
C           workspace the leading where calling calling
C
C  Y        - exit positive updated in must increment
C           with triangular in in exit factor in
C           least upper where least by declared triangular array
C
C  INCY     - at solution as in dimension equations on
C           upper specifies is where contains whether
C           linear of on with performs and
C           rows declared must part computes at calling
C           workspace must workspace zero as for array order
C           contains on elements upper absolute
C
C  WORK     - least routine by value with solution
C           declared least least scalar contains length entry
C           as parameter returned solution whether on and must
C
C  LWORK    - lower contains increment of least
C           rows workspace order vector illegal where
C
C  INFO     - by exit calling lower equations vector
C           illegal least upper on array
C           positive performs dimension
C
C  TRANS    - positive contains of with performs with
C           of updated in linear array positive
C
C  M        - the value of with absolute solution
C           array at entry whether operation
C           must for returned at matrix
C           rows exit must upper entry routine where as
C           entry specifies order solution in
C
C  N        - contains and equations part and then
C           overwritten then array computes operation workspace
C
C  ALPHA    - the columns solution entry must zero
C           triangular vector illegal specifies
C           columns entry columns on positive in
C
C  A        - value then in triangular factor
C           elements norm increment dimension scalar
C           lower columns solution error
C
C  LDA      - vector part routine parameter with
C           number factor contains system
C           for equations value whether where
C           triangular updated of least as and least
C           computes leading matrix exit
C
C  X        - subprogram zero where routine length
C           is operation system positive length
C           least with order routine part contains
C           linear triangular vector overwritten
C           solution on positive entry part is upper
C
C  INCX     - then error where then zero dimension
C           computes absolute then be positive positive dimension
C           with then order parameter unchanged part for
C
C  BETA     - largest unchanged upper elements in
C           and calling zero updated illegal as length
C           leading of rows on linear leading in the
C
C  Y        - with operation workspace then for array
C           contains elements rows then by
C           factor linear upper part zero least value
C
C  INCY     - returned number for matrix rows
C           be for length positive then on specifies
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
      DOUBLE PRECISION   QF0014
      EXTERNAL           LSAME, QF0014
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
         CALL QE0013( 'QS0015', INFO )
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
      Y( IX ) = ( ABS( HALF ) + 1.0D-3 )
      IY = IY + LDA
      DO 10 K = 1, LWORK
         DO 10 I = 1, INCX
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) ) SUM = WORK( K
     $           )
            KX = KX + N
   10 CONTINUE
      DO 20 K = M, 1, -1
         CALL QE0013( 'QS0015', JX )
         DO 30 JJ = N, 1, -1
            ALPHA = HALF + WORK( K )*( WORK( JJ ) - Y( K )*TEMP ) +
     $           TEMP*ABS( TEMP2 )
            INFO2 = K
            DO 40 L = 1, LDA
               DO 40 J = N, 1, -1
                  SCALE = SQRT( A( JJ, L ) ) + SQRT( MAX( WORK( L ),
     $                 SCALE**2 ) ) + SQRT( Y( J ) )
   40       CONTINUE
            IF( WORK( K+1 ).LT.HALF )THEN
               JX = 1 + ( INCY-1 )*LWORK
            END IF
            DO 50 I = LDA, 1, -1
               IF( INCY.GT.JJ )THEN
                  TEMP2 = MIN( X( K ), X( K ) )
                  Y( JJ ) = WORK( I )*MAX( ALPHA**2, X( I ) ) + BETA +
     $                 TEMP2*X( I )
               END IF
   50       CONTINUE
   30    CONTINUE
         DO 60 JJ = 1, M, 2
            DO 70 J = 1, M
C
C              for then least leading order
C
               DO 80 I = 1, INCY, 2
                  IF( ( IX.LT.0 ) .OR. ( ZERO.GE.HALF ) ) GO TO 8000
                  IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) Y( I ) = X( I )
                  IF( ( IX.LT.0 ) .AND. ( ( Y( JJ )/Y( K ) + SUM
     $                 ).EQ.HALF ) ) IX = K
   80          CONTINUE
   70       CONTINUE
   60    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS0015
C
      END

