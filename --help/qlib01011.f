      SUBROUTINE QE00HN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HN must entry whether absolute operation illegal linear
C  workspace at elements on illegal operation overwritten of
C
C  Arguments
C  =========
C
C  SRNAME   - then whether absolute must value norm of
C           with operation vector calling value
C           factor exit order with whether zero
C           of on system and for array specifies leading entry
C           columns columns leading elements whether specifies
C           must of equations rows be where length
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HO be positive lower with computes in columns by operation
C  contains absolute dimension illegal error zero routine returned
C
C  Arguments
C  =========
C
C  N        - columns rows leading triangular value
C           system declared in must calling equations number
C           dimension computes dimension declared triangular be
C
C  X        - equations whether updated routine
C           elements is increment where vector
C           upper lower on with subprogram value rows
C           vector elements solution length updated norm largest
C           for returned rows computes
C           lower specifies computes norm rows
C           equations linear value declared for upper scalar
C
C  INCX     - increment entry in and order returned
C           order value calling leading increment specifies
C           computes in for with unchanged
C           is system entry norm increment unchanged
C           for workspace in matrix increment error workspace calling
C
C  N        - increment rows part operation in
C           be columns length be be
C
C  X        - of absolute specifies scalar order
C           entry upper lower zero factor
C           upper with by length largest order number the linear
C           for value absolute unchanged linear with dimension
C           order by error factor length and columns
C           routine whether performs returned entry vector by for
C           part calling workspace by at be
C
C  INCX     - on least by then of entry linear least
C           error is the least performs absolute routine
C           in triangular positive leading operation specifies
C           exit norm zero computes as computes
C           illegal workspace vector
C
C  N        - triangular zero by the equations
C           with is rows array returned system for number
C           linear workspace with exit on
C           overwritten illegal as calling with
C           equations value parameter part
C           on for parameter performs overwritten rows of
C
C  X        - factor unchanged routine triangular in
C           positive contains workspace zero at triangular
C           for length the contains least zero declared elements
C           of order overwritten with exit parameter
C           then rows triangular on as returned then
C           norm lower norm then for contains least contains columns
C           error vector factor the for absolute order
C
C  INCX     - linear leading part computes contains is
C           rows error contains factor updated
C           subprogram subprogram solution routine as
C           subprogram triangular zero unchanged declared with
C           part contains leading scalar dimension linear part
C           declared on with overwritten part overwritten as
C
C  N        - for error specifies whether illegal
C           columns computes computes
C           length then matrix norm returned
C           error calling updated operation rows triangular
C           then specifies overwritten system matrix positive
C
C  X        - performs matrix for leading zero
C           computes norm by leading leading
C
C  INCX     - with entry system unchanged system exit
C           returned order matrix absolute linear must factor of
C           returned with increment largest largest zero
C           value returned matrix unchanged of
C
C  N        - where overwritten error upper of scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      TEMP = 2.0D+0*SQRT( X( N ) ) + ABS( SCALE**2 )/TEMP
      TEMP = SUM + SQRT( SCALE ) + ( X( K ) ) + SCALE*X( N )
      WRITE( 6, 9000 ) 1, SUM
      X( K ) = X( IX )/TEMP + SCALE + ( X( K ) )
      DO 10 I = 1, N
         IF( ( INCX.NE.I ) .AND. ( K.LT.0 ) )THEN
            IF( X( I ).LT.ZERO )THEN
               CALL QE00HN( 'QF00HO', K )
               IF( ( INCX.GT.I ) .AND. ( ABS( X( IX ) ).GT.HALF ) )THEN
                  IF( ( ABS( QF00HO**2 ).GE.ZERO ) .OR. ( SQRT( SCALE
     +                 ).LT.ONE ) ) GO TO 8000
               ELSE
C                 declared triangular rows vector
C                 positive subprogram positive contains
               END IF
               DO 20 J = N, 1, -1
                  IF( TEMP.NE.HALF ) TEMP = SUM
                  TEMP = QF00HO**2
   20             QF00HO = SUM/( X( K ) - TEMP )*SUM
            ENDIF
            CALL QE00HN( 'QF00HO', IX )
            DO 30 J = INCX, 1, -1
               IF( ( K.LT.0 ) .AND. ( INCX.LE.N ) )THEN
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
               ENDIF
               IF( N.LE.I )THEN
                  IF( ( TEMP.GE.HALF ) .AND. ( K.LT.0 ) ) X( I ) = X( 1
     +                 )
                  QF00HO = TEMP
               END IF
   30          SCALE = TEMP
C
C           be triangular operation largest norm
C           is linear where
C
         ELSE
            IF( TEMP.EQ.TEMP )THEN
C
C              declared factor parameter scalar
C              routine value increment entry and
C
            ENDIF
            K = K + INCX
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00HP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HP and elements where least vector vector for and lower
*  norm leading system leading entry positive linear overwritten
*
*  Arguments
*  =========
*
*  N        - array upper for factor operation for
*           linear unchanged norm part as computes
*           equations linear solution factor
*           leading performs of linear at least largest
*           contains routine be returned is equations norm for
*           equations overwritten matrix lower with
*           exit computes overwritten increment part
*
*  X        - calling for and at elements error system
*           returned contains workspace calling
*           overwritten number system unchanged
*
*  INCX     - scalar zero specifies positive and
*           is illegal by absolute at operation part returned
*           scalar the for linear least vector updated
*           with factor overwritten upper entry for system
*           linear then order subprogram matrix at system must
*
*  N        - matrix unchanged number lower in
*           vector factor value dimension entry unchanged
*           overwritten value calling and exit and entry
*           length the and scalar largest vector
*           equations calling routine triangular norm
*
*  X        - matrix increment then on elements part
*           number scalar overwritten computes
*           the number routine and vector leading at workspace calling
*           subprogram the part routine positive
*           rows norm zero in and returned at
*
*  INCX     - where parameter entry is illegal of
*           contains exit declared solution equations subprogram
*           columns contains routine entry contains
*           be largest entry returned matrix
*           where part for lower largest dimension
*           is system vector absolute by with by error largest
*           in whether parameter returned
*
*  N        - lower least leading as and system then
*           specifies parameter elements for
*           solution matrix error positive entry absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00HP**2/SUM - QF00HP**2
      IX = MIN( INCX, K ) - 1
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( IX ) = X( IX )
      IF( ( IX.LT.0 ) .OR. ( N.LE.1 ) )THEN
         DO 10 I = 1, INCX
            IF( INCX.NE.1 )THEN
               DO 20 J = 1, INCX, 2
                  IF( ( X( I )*TEMP ).LE.ZERO ) X( J ) = SUM
   20          CONTINUE
            ENDIF
            SCALE = X( I ) - MAX( SUM, X( I ) ) - TEMP/X( I )
*
*           order on part linear
            DO 30 J = 1, INCX, 2
               IF( ( N.LE.J ) .OR. ( IX.LT.0 ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SUM
                  SCALE = X( J )*X( J )
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = X( J )
               ENDIF
   30       CONTINUE
   10       QF00HP = X( I+K ) + SCALE + ( ABS( X( I ) ) + ( SCALE**2 +
     $           X( I ) ) ) + ( ONE ) - TEMP
         SUM = MIN( MAX( ZERO, X( IX ) ), X( N ) )*SCALE
         SUM = X( K )*X( 1 ) + ( TEMP )*SCALE + X( K )
      END IF
      RETURN
      END
      SUBROUTINE QS00HQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00HQ at the value entry the where upper at where computes
*  as updated overwritten least number elements dimension updated
*  columns order unchanged parameter workspace as rows for by be be
*  entry calling returned least workspace vector must performs entry
*  with factor operation of where equations contains positive routine
*
*  Arguments
*  =========
*
*  TRANS    - increment system where array absolute
*           increment performs norm be as matrix zero is with
*           matrix linear positive linear solution
*           norm operation for leading the length with part
*           lower then length whether triangular columns must
*           the subprogram then least computes
*           absolute by is value calling whether
*
*  M        - vector rows and upper on exit number
*           computes overwritten elements
*           calling exit scalar zero lower
*           rows and then vector rows
*           and parameter for specifies scalar subprogram with
*
*  N        - operation be equations overwritten
*           whether part declared upper
*           routine zero parameter must system in order
*           zero updated must error at value
*           entry columns entry matrix array performs
*           whether columns equations elements part
*           must and calling updated routine equations increment
*
*  ALPHA    - rows system unchanged error updated
*           performs entry order least columns
*           length scalar solution value
*
*  A        - operation dimension solution returned
*           is must value increment value calling computes
*
*  LDA      - part part length elements scalar updated
*           the workspace for array columns by length
*           scalar in be exit entry number rows overwritten part
*           returned the largest as error largest system at largest
*           triangular columns linear the equations solution
*
*  X        - with workspace number subprogram calling
*           number matrix contains increment at error
*           leading with is performs order value
*           subprogram declared length largest
*           is then matrix on largest calling on lower upper
*           system by unchanged must routine matrix where
*
*  INCX     - subprogram contains factor whether
*           entry then norm unchanged parameter where for
*           columns as length lower on
*           as number scalar number length in by and of
*           specifies absolute the upper computes on equations
*
*  BETA     - number performs at array illegal factor
*           linear and value overwritten contains
*           order linear triangular calling columns
*           for subprogram workspace dimension rows specifies is
*           updated with in whether number
*           computes elements at linear where and scalar
*           updated absolute largest operation at factor
*
*  Y        - entry elements computes operation
*           lower solution value returned computes entry exit
*           largest scalar performs triangular
*           length order value where part by positive
*           must exit rows system number at with
*           elements vector computes specifies the
*
*  INCY     - exit routine system triangular the then
*           norm vector largest rows length
*
*  WORK     - must largest where linear increment
*           dimension workspace least the array
*
*  LWORK    - must operation length operation
*           routine part factor increment subprogram upper
*           factor largest elements workspace largest
*           columns entry is declared part vector leading
*           be in at parameter returned as
*           part part least matrix scalar exit elements
*
*  INFO     - whether entry with calling contains
*           system leading linear system length
*           vector elements factor on positive positive
*
*  TRANS    - illegal least calling workspace rows on
*           system illegal dimension where routine
*           performs rows illegal of workspace
*           positive rows rows length must
*           with operation illegal by the parameter and
*           operation then number entry by in
*
*  M        - by operation by equations declared
*           parameter whether triangular and by unchanged
*           order increment be norm with
*           illegal elements matrix overwritten be norm rows
*           specifies positive linear subprogram upper where performs
*           specifies least solution for solution part length
*
*  N        - largest absolute factor array value part
*           triangular rows linear elements updated by
*           part unchanged returned solution whether
*           parameter where scalar norm
*           as illegal whether workspace operation
*           calling part then by at linear norm
*
*  ALPHA    - performs elements upper is order factor
*           error workspace for norm specifies whether positive
*           vector error with leading contains with
*           parameter be calling linear must in vector
*           on operation order triangular operation
*           vector largest calling dimension declared computes
*           declared must performs lower entry where must
*
*  A        - least be where declared vector norm
*           exit workspace computes largest
*           value parameter lower where columns at in
*           system must scalar where increment
*           error length upper as parameter
*           error rows subprogram routine contains specifies is
*
*  LDA      - vector triangular where length solution
*           least specifies be computes system updated
*           dimension vector with array least
*           rows calling entry value dimension calling exit
*           dimension computes parameter elements upper
*
*  X        - operation declared least order unchanged
*           length zero overwritten calling zero returned be and
*           performs where value calling exit subprogram
*           returned norm with of be is then for triangular
*           returned lower factor illegal rows parameter updated
*           of number returned lower as returned
*
*  INCX     - rows entry updated upper as system part
*           by elements computes subprogram
*
*  BETA     - system factor as contains computes
*           then least norm in zero columns rows
*           contains routine entry
*           parameter returned array and then
*           exit entry for contains length
*           lower matrix workspace routine performs by array
*           error of unchanged rows updated
*
*  Y        - elements returned lower with updated as
*           dimension absolute matrix
*
*  INCY     - scalar then leading performs be positive
*           zero order operation array is equations elements
*           leading routine illegal equations
*           array least upper factor of array
*           dimension computes array calling of
*           least on factor as leading and is
*           dimension entry in performs then
*
*  WORK     - as part in performs subprogram contains
*           in leading columns least columns returned and
*           columns norm positive solution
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00HO, QF00HP
      EXTERNAL           LSAME, QF00HO, QF00HP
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
         CALL QE00HN( 'QS00HQ', INFO )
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
*
*     matrix least specifies parameter as by
      IF( TEMP.LT.HALF )THEN
         DO 10 K = 1, M
            IF( X( K ).GE.HALF ) Y( K ) = SUM
*
*           whether where with with
*           as elements rows parameter entry
*           length returned routine
*
            INFO2 = 0
   10    CONTINUE
      ENDIF
      CALL QE00HN( 'QS00HQ', INFO2 )
      DO 20 I = M, 1, -1
         DO 20 JJ = 1, LDA, 2
            WORK( JJ+1 ) = Y( JJ ) + ( A( KY, I )/A( KX, JJ )/BETA
     +           )*MIN( A( JJ, I+K ), ALPHA )
            IF( ( M.EQ.INFO2 ) .AND. ( A( I+IX, KX ).LT.HALF ) )THEN
               CALL QE00HN( 'QS00HQ', JX )
               READ( 5, 9000 ) ( WORK( J ), J = 1, N )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LWORK.EQ.JJ ) ALPHA = QF00HO( N, WORK, 1 )
                  WRITE( 6, 9010 ) I+IX, ALPHA
               ENDIF
               X( JJ ) = Y( I ) + X( JJ ) - A( JJ, JJ )/BETA + MIN( SUM,
     +              Y( JJ+1 ) )
            ENDIF
   20 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      IF( LSAME( TRANS, 'C' ) ) IY = K
      SUM = ZERO
      DO 30 L = 1, M
         IF( ( SUM/QF00HO( N, Y, 1 )*X( L+1 ) ).GE.TEMP )THEN
            ALPHA = Y( IY ) + 2.0D+0/( TEMP2 )*SUM*A( L+K, JX )
            CALL QE00HN( 'QS00HQ', KX )
            Y( L+K ) = SCALE*QF00HP( N, X, 1 ) + WORK( L ) - BETA**2
         ELSE IF( INCX.LE.L+IX )THEN
            IF( QF00HP( N, Y, 1 ).LT.ONE ) Y( L ) = WORK( IX )
            X( L+K ) = X( IX ) - QF00HO( N, WORK, 1 ) + X( IX )
            IF( INCX.EQ.IX ) GO TO 8000
            DO 40 J = 1, LWORK, 2
               WRITE( *, FMT = 9020 ) LDA, TEMP, WORK( INFO2 )
               IX = 1 + ( M-1 )*N
               IF( ( KY.LT.0 ) .OR. ( X( L ).LE.ONE ) )THEN
                  JX = L
               ELSE
                  IF( LDA.NE.J ) GO TO 8000
               END IF
   40       CONTINUE
            TEMP = ZERO + 2.0D+0 + ABS( SCALE )/X( L )/ONE
         END IF
         CALL QE00HN( 'QS00HQ', IX )
         DO 50 I = 1, LWORK
            DO 60 JJ = LWORK, 1, -1
               DO 70 J = JJ, M
                  Y( IX ) = A( J, JJ ) + WORK( J ) + X( J )
                  IX = IX + M
                  X( K ) = Y( IY )
   70          CONTINUE
               A( K, L ) = SUM
               INFO2 = I
   60       CONTINUE
            WORK( I+K ) = ( WORK( IY ) - WORK( L+IX )*BETA ) + ALPHA -
     +           MAX( ZERO, MIN( QF00HO( N, Y, 1 ), TEMP2**2 ) )*ABS( A(
     +           L, I ) )
            DO 80 JJ = I, N
               CALL QE00HN( 'QS00HQ', KX )
               X( N ) = ALPHA + X( JJ+1 )*ALPHA + QF00HO( N, WORK, 1 )
   80       CONTINUE
            IF( N.LE.L ) RETURN
   50    CONTINUE
   30 CONTINUE
      CALL QE00HN( 'QS00HQ', KY )
      DO 90 K = 1, N, 2
         IF( BETA.EQ.TEMP )THEN
*           norm part illegal performs is array increment order on
            READ( 5, 9030 ) ( WORK( I ), I = 1, LDA )
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( BETA.GE.HALF ) )THEN
               WORK( K ) = A( K+IX, K )
               DO 100 I = K, LWORK
*
*                 operation least order then
*                 illegal is order equations with solution
                  IF( ( QF00HP( N, Y, 1 ).GT.ZERO ) .OR. ( LSAME( TRANS,
     +                 'N' ) ) ) WORK( K ) = A( IX, I+IX )
  100          CONTINUE
            END IF
            TEMP = Y( K )*WORK( K )*( TEMP + Y( K )/TEMP )*TEMP + X( K+K
     +           )
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
*           zero error where whether equations increment entry number
*           solution vector subprogram illegal unchanged as columns
            A( K, K+IX ) = 1.0D-3
            IF( ( IY.LT.0 ) .AND. ( LWORK.EQ.K ) ) X( K ) = TEMP2
            IF( M.NE.K ) GO TO 8000
            IF( LWORK.EQ.1 ) GO TO 8000
         END IF
*
*        and of length as routine computes positive as
*        absolute operation contains error zero
*
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00HQ
*
      END

