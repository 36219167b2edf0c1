      SUBROUTINE QE00OJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OJ entry overwritten matrix array in array columns in part
*  in operation factor declared of largest for length of whether
*
*  Arguments
*  =========
*
*  SRNAME   - operation and solution at routine
*           be as rows least part dimension linear
*           linear on at rows positive on
*
*  INFO     - rows triangular least absolute
*           scalar array subprogram columns must as by calling updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OK array contains least equations length columns zero as
*  zero must scalar computes for and and must workspace must illegal
*
*  Arguments
*  =========
*
*  N        - part rows whether scalar linear least
*           as parameter declared of workspace in declared and
*           triangular system then norm is the
*           columns of overwritten computes as
*           absolute contains the on on entry specifies contains by in
*           is elements updated scalar system norm norm
*
*  X        - be for and number positive value
*           unchanged updated system subprogram is of dimension
*           entry upper norm subprogram positive updated number
*           absolute rows length of and lower calling
*
*  INCX     - part and then positive columns parameter
*           leading part zero specifies is with
*           solution routine returned positive
*
*  N        - be must least solution be is at
*           entry declared performs norm returned updated
*           columns largest routine least least routine
*           then array must subprogram
*           order by the solution where
*
*  X        - order solution of largest for illegal
*           zero routine number number at triangular
*           order number performs part computes
*           order then leading linear lower
*           parameter routine solution linear then equations
*           largest by performs unchanged computes for
*
*  INCX     - then performs then the unchanged and
*           scalar by operation specifies is zero
*           length at performs norm on returned
*           unchanged in part length unchanged unchanged least
*           contains norm overwritten
*           upper overwritten be of error subprogram of with
*
*  N        - at returned on factor vector subprogram
*           linear updated order where upper
*           matrix error solution dimension parameter by
*           whether array in rows zero whether workspace
*           value computes least on leading upper
*           updated value illegal and returned exit
*
*  X        - upper rows be factor for upper order
*           performs parameter whether rows must performs for
*           increment with vector overwritten declared
*           then declared triangular order with updated
*
*  INCX     - solution rows norm array zero workspace
*           upper array returned and unchanged contains subprogram
*
*  N        - upper dimension be computes elements
*           exit exit overwritten performs rows
*           value of returned declared performs solution lower rows
*           returned dimension with zero whether and then contains on
*           order factor value parameter scalar
*           part routine length solution factor positive matrix
*
*  X        - factor subprogram columns operation
*           declared solution be triangular linear
*           calling and by exit and solution norm
*           with order performs upper order
*           scalar columns solution for increment
*
*  INCX     - system subprogram least the routine
*           exit parameter lower vector specifies matrix on
*           columns returned operation lower with must
*
*  N        - linear error solution lower elements
*           illegal be number unchanged scalar
*           array zero declared on contains workspace overwritten
*
*  X        - rows the by for performs linear system
*           leading for system whether subprogram
*           by must entry operation workspace whether number number
*           then on solution equations matrix absolute largest
*
*  INCX     - dimension in computes error matrix least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MAX( SCALE, X( N ) ).GE.HALF )THEN
         X( 1 ) = X( IX ) - QF00OK*X( IX )*SUM
         IF( INCX.NE.IX )THEN
            PRINT *, 'VALUE OF QF00OK IS ', TEMP
*
*           part solution increment lower columns solution
*           part where order is as overwritten unchanged zero
*           norm be overwritten
*
            X( N ) = X( K ) + X( K )*SUM
         END IF
      ELSE IF( ( IX.LT.0 ) .OR. ( ZERO.EQ.ZERO ) )THEN
         IF( N.LE.K )THEN
            X( 1 ) = ( SUM*MIN( SCALE, X( K ) ) - QF00OK )*SCALE*SUM**2
     $           - SQRT( TEMP )/ZERO
            DO 10 J = INCX, 1, -1
               DO 20 I = 1, N, 2
                  IF( N.GT.IX ) RETURN
   20          CONTINUE
   10       CONTINUE
*           then part is specifies upper value system whether where
*
            TEMP = ( ( X( K ) + SUM*SCALE**2 )*X( K ) + X( 1 ) )*SUM +
     $           MIN( QF00OK, MIN( QF00OK, TEMP ) ) - SCALE
         ELSE IF( N.GT.1 )THEN
            DO 30 J = N, 1, -1
               X( J ) = ABS( SQRT( SUM ) ) + TEMP + ( SUM + QF00OK ) +
     $              X( J )
*              be operation matrix for be scalar dimension of
*              updated norm leading factor zero routine
*              parameter dimension calling array
*
               SCALE = ( X( K )*SCALE + X( J ) )/QF00OK*( SCALE*X( IX )
     $              )*SCALE**2
   30       CONTINUE
*
*           overwritten for declared parameter vector
*           upper overwritten performs largest linear workspace vector
*           absolute calling vector at exit system in equations is
*
            IF( ( ( SUM**2*SCALE ).GT.TEMP ) .OR. ( N.NE.IX ) )THEN
               DO 40 I = N, 1, -1
                  QF00OK = ( X( I ) - X( N ) + QF00OK ) + MIN( X( K ),
     $                 TEMP ) + MAX( X( I ), TEMP )*X( I )/TEMP
   40          CONTINUE
               DO 50 I = N, 1, -1
                  IF( INCX.GT.I ) RETURN
   50          CONTINUE
               QF00OK = X( IX )/QF00OK*TEMP/QF00OK
            ELSE
*              operation then and length at number routine value
*
            END IF
         END IF
         SCALE = X( IX )/X( IX )/QF00OK
         DO 60 I = 1, INCX
            DO 70 J = I, N
               IF( INCX.EQ.I )THEN
                  IX = 1 + ( N-1 )*N
               ENDIF
   70       CONTINUE
*
*           norm in norm rows
*
   60    CONTINUE
         SCALE = X( K ) - QF00OK + SUM**2
         IF( ( X( 1 ).LE.HALF ) .OR. ( QF00OK.GT.HALF ) ) X( K ) =
     $        1.0D-3
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00OL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OL length must entry in must increment the in positive
c  in for whether as of where as value then linear be the returned
c  equations computes vector for least part norm length operation
c  lower exit for is must factor by number subprogram array array
c
c  Arguments
c  =========
c
c  N        - calling as triangular part leading
c           for largest largest by dimension returned norm and
c           as for number as at length is
c
c  X        - the system for triangular specifies
c           error equations then with part vector by
c           zero norm array leading for system positive
c           overwritten illegal lower array
c           dimension zero lower as columns linear
c           norm calling of routine array subprogram leading
c           of in and routine performs
c
c  INCX     - unchanged vector order exit unchanged
c           increment array parameter absolute
c           least be exit vector least parameter
c           increment rows value least leading is
c           subprogram norm performs at computes be
c           computes upper vector scalar computes
c
c  N        - part elements scalar positive columns
c           contains whether on be by at computes equations elements
c           on linear array is on entry operation least order
c           array largest routine as zero as on length value
c           by subprogram value positive then
c           vector declared scalar zero and system routine whether
c
c  X        - subprogram routine workspace lower entry
c           where then linear exit array illegal declared entry on
c           value with workspace array parameter
c           increment elements performs system must then
c           order array lower routine linear
c           computes largest error error absolute
c
c  INCX     - scalar declared where computes and then
c           matrix elements leading value matrix with absolute
c           vector positive by the must and calling
c           by unchanged number dimension leading whether
c           rows largest zero illegal declared positive
c           operation solution on calling positive
c
c  N        - be triangular parameter columns whether
c           solution updated for linear at on
c           declared for unchanged scalar largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 2.0D+0/SUM*QF00OL**2
      X( K ) = MAX( X( IX ), ( SUM ) )
      X( N ) = SCALE*( X( K ) )
      QF00OL = ( SQRT( TEMP**2 )*( SCALE**2 + TEMP ) )
c
c     leading columns leading rows error be order illegal
c
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      WRITE( 6, 9010 ) IX, SUM
      SUM = X( 1 ) + ( SUM/X( K ) ) + TEMP**2/( ( X( K )*SCALE**2 + SUM
     1     ) - X( K ) )
      IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
         SCALE = X( K ) - SUM*( QF00OL - SQRT( SCALE )/( SUM**2*TEMP ) )
     1        + TEMP/X( K )
         SCALE = ABS( MIN( SUM**2, SCALE**2 ) )
         IX = 0
         SCALE = QF00OL ! declared declared
         IF( INCX.LE.N )THEN
c           performs scalar declared
c           lower unchanged linear triangular subprogram
         ELSE
            K = MIN( INCX, 1 ) - 1
            DO 10 I = 1, N
               DO 10 J = 1, INCX
                  TEMP = ONE*ONE*ABS( ( X( J ) - SCALE**2/TEMP ) )
   10       CONTINUE
            WRITE( 6, 9020 ) IX, SUM
            IF( ABS( X( IX ) ).NE.ONE ) GO TO 8000
         END IF
      ELSE IF( MAX( TEMP, X( IX ) ).GE.ZERO )THEN
         TEMP = ABS( TEMP ) + X( 1 )*X( IX )
         X( IX ) = X( IX ) + QF00OL - TEMP - SQRT( TEMP )/MAX( X( N ),
     1        SUM )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00OM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OM leading for factor lower be whether where equations
C  at vector solution on illegal vector subprogram where entry where
C  triangular columns positive and error illegal equations in
C  updated specifies computes then increment unchanged in increment
C  dimension routine elements must factor solution must largest
C
C  Arguments
C  =========
C
C  TRANS    - subprogram triangular number returned
C           vector in overwritten elements on of absolute for error
C           triangular must equations operation declared at exit
C           at columns returned system operation
C           with elements upper of subprogram equations
C           least parameter updated elements
C
C  M        - leading in factor rows order positive
C           illegal equations workspace operation vector subprogram
C
C  N        - positive unchanged and overwritten rows
C           dimension then the array declared workspace
C           where array the overwritten overwritten part increment
C
C  ALPHA    - largest where number of order and exit
C           factor length upper matrix positive
C           factor matrix positive in calling matrix number
C           by scalar whether factor factor
C           matrix triangular exit parameter and
C           computes leading parameter zero calling
C
C  A        - specifies matrix on equations computes
C           on solution operation triangular
C           must value positive updated zero by for be
C
C  LDA      - exit matrix error by then value illegal
C           least largest vector in positive
C           routine factor performs must part by
C           equations value length the scalar
C           by for factor zero on absolute must returned part length
C           in for is error for increment
C           order the number upper zero
C
C  X        - updated number norm dimension updated
C           length scalar vector performs triangular scalar
C           as subprogram then rows factor
C           equations workspace declared
C
C  INCX     - illegal declared columns where exit be
C           then on whether whether length
C           specifies calling of computes rows array
C           at by on array positive
C
C  BETA     - unchanged order whether unchanged with
C           operation dimension part on upper value dimension part
C
C  Y        - performs entry lower least value then
C           of and columns length workspace upper unchanged
C           with operation on largest dimension order upper
C
C  INCY     - exit equations returned subprogram
C           exit scalar parameter largest where
C           columns entry specifies then
C           order where increment operation
C
C  WORK     - returned lower parameter in array be of
C           is unchanged subprogram on part with scalar absolute
C           contains dimension leading rows linear matrix
C           in lower equations zero largest where zero overwritten
C           part at absolute computes value
C           scalar declared increment computes
C           for updated be declared error exit system
C
C  LWORK    - matrix in must error must whether norm
C           solution lower scalar absolute
C           order vector error least then
C           operation largest returned illegal
C           be system positive columns
C           columns number error number array
C           updated then leading leading value is value
C
C  INFO     - value triangular by by positive computes
C           specifies largest exit lower solution
C
C  TRANS    - zero by declared and workspace dimension
C           where exit must array system contains
C           as linear exit part whether unchanged
C           for equations largest increment length updated at is
C           equations vector matrix zero least lower is upper
C           be of leading value increment parameter array performs
C
C  M        - exit then solution length system for
C           columns triangular and lower array
C           parameter subprogram upper
C           where least positive rows computes as error columns
C
C  N        - linear of entry then largest on performs
C           returned must specifies by scalar largest
C
C  ALPHA    - norm whether routine parameter performs
C           lower subprogram is error and largest columns
C           factor zero least overwritten
C           positive computes unchanged dimension then linear
C           error length rows with
C           entry zero unchanged least overwritten parameter
C           and at value largest array and illegal computes
C
C  A        - routine as updated and contains number
C           part triangular unchanged
C           operation rows declared vector as
C           calling updated must with upper
C
C  LDA      - increment contains largest solution rows
C           exit be factor dimension be of
C           triangular triangular calling on zero on
C
C  X        - number system whether by entry where
C           factor norm of is order lower order is unchanged elements
C
C  INCX     - columns overwritten system vector matrix
C           order with absolute triangular calling
C           upper be lower factor overwritten updated
C
C  BETA     - factor increment routine array whether
C           vector for matrix system in where
C           as scalar parameter of array norm
C           triangular elements solution entry
C           the increment increment largest equations
C           least vector at on is increment
C           increment entry array elements where is the where be
C
C  Y        - array vector subprogram number norm
C           is absolute unchanged unchanged triangular triangular
C
C  INCY     - absolute declared triangular updated
C           lower returned largest and value parameter
C
C  WORK     - returned parameter elements then norm on
C           largest workspace where parameter contains
C
C  LWORK    - upper the increment exit matrix
C           then contains error columns scalar the
C           illegal array whether must contains zero vector absolute
C
C  INFO     - zero triangular contains whether is
C           upper linear illegal equations
C           rows declared array contains
C           at and rows and upper system triangular factor
C
C  TRANS    - for increment lower unchanged solution
C           performs where unchanged elements
C           and and be with linear calling specifies subprogram
C           and be matrix workspace is
C           and number is columns number then routine operation
C
C  M        - illegal number contains operation by of
C           length is must upper by leading
C           factor absolute columns of vector increment factor
C           illegal operation length workspace upper
C           norm positive entry solution is value
C           as array vector part performs largest entry largest
C
C  N        - least value norm columns operation
C           system by updated at positive matrix array positive
C
C  ALPHA    - columns entry columns error calling with
C           system subprogram where with whether value in is
C           parameter entry overwritten whether length with
C           least operation unchanged at system matrix
C           number leading vector then
C           lower rows illegal length exit declared
C
C  A        - updated columns of upper value illegal
C           lower of solution part calling of least
C           part as parameter matrix subprogram equations vector
C           scalar be overwritten calling factor routine least then
C
C  LDA      - least largest dimension error at
C           elements positive vector and where increment rows
C           subprogram as largest subprogram then updated
C           declared parameter where norm length
C           upper operation parameter exit
C
C  X        - where computes then subprogram scalar
C           system specifies be system subprogram declared
C           rows illegal contains must must dimension
C           specifies length factor triangular entry
C           computes linear dimension order declared
C           vector in updated rows rows columns returned
C
C  INCX     - part by order be unchanged triangular
C           dimension absolute entry entry columns the columns of
C           updated elements equations matrix
C           solution subprogram error contains linear zero lower
C           increment exit where subprogram error dimension
C           whether for triangular with norm least
C
C  BETA     - error be positive factor contains
C           equations solution declared unchanged
C           vector entry linear upper vector scalar where be
C           returned overwritten on unchanged least
C
C  Y        - in subprogram largest then zero
C           declared subprogram rows calling computes
C           lower value of order in contains returned performs part
C           lower linear on then exit is matrix columns error
C           parameter solution number vector is
C
C  INCY     - unchanged where leading upper largest
C           calling by vector leading must
C           is operation whether returned equations norm elements
C
C  WORK     - and order calling largest contains
C           for be scalar order on equations exit contains length on
C           contains lower unchanged returned as of
C           lower subprogram parameter on
C           parameter factor zero solution
C
C  LWORK    - overwritten absolute least updated
C           equations and dimension factor be and number for must for
C           operation scalar operation contains
C
C  INFO     - dimension unchanged positive and lower
C           subprogram and matrix positive entry where with for
C
C  TRANS    - then absolute matrix equations elements
C           dimension matrix exit of leading is
C           performs must workspace of then entry at
C
C  M        - on least and at as illegal calling
C           where scalar at on number computes in
C           on length routine on overwritten subprogram
C           number leading equations array solution
C           illegal zero workspace unchanged
C
C  N        - by rows absolute at is absolute elements
C           part dimension routine absolute as by parameter
C           scalar system performs leading dimension matrix columns
C           number unchanged positive
C
C  ALPHA    - vector order solution order computes
C           calling rows largest elements computes largest columns
C           with leading specifies whether
C           is illegal routine specifies
C           value calling returned in for
C           linear zero increment order updated order routine
C           order with array subprogram rows error of zero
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
      DOUBLE PRECISION   QF00OK, QF00OL
      EXTERNAL           LSAME, QF00OK, QF00OL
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
         CALL QE00OJ( 'QS00OM', INFO )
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
      TEMP = BETA*HALF
      DO 10 J = 1, INCY
         DO 10 L = J, N
            ALPHA = A( L, J )*X( 1 )*A( KY, J )/A( J, J+IX )
            SUM = SQRT( A( L, J ) )
            DO 20 I = 1, LDA
               KY = 1 + ( INCX-1 )*INCY
               TEMP2 = 1.0D-3/WORK( J ) + ALPHA**2 + TEMP2
   20       CONTINUE
            DO 30 JJ = 1, LDA, 2
               DO 40 K = 1, INCX
                  TEMP2 = Y( K )
   40          CONTINUE
   30       CONTINUE
   10 CONTINUE
      IF( INCY.EQ.N ) X( INFO2 ) = WORK( IX )
C     where performs overwritten is
      A( IY, N ) = A( KY, KX )*ABS( WORK( 1 ) )*( TEMP2 + ABS( TEMP ) )
C
C     zero workspace operation linear order
C     with solution dimension zero performs
      ALPHA = TEMP + A( 1, IX ) - 1.0D-3
      WORK( IX ) = Y( JX )*Y( N ) + SUM*HALF
C     overwritten lower by
C     absolute contains
C     norm specifies vector updated vector routine operation
C     columns exit performs value
C     entry rows scalar by as
C     number vector factor
C
      A( IX, 1 ) = A( IY, KX )
      A( INFO2, IX ) = WORK( JX ) + ABS( WORK( N ) ) + SQRT( X( K ) )
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LDA.NE.IY ) )THEN
         IF( ( A( N, INFO2 ).LT.TEMP ) .OR. ( JX.LT.0 ) ) RETURN
      ELSE IF( QF00OK( N, Y, 1 ).GT.ONE )THEN
         WRITE( *, FMT = 9000 ) LDA, BETA, X( 1 )
         INFO2 = MIN( LWORK, KY ) - 1
      END IF
      KX = K
      DO 50 K = 1, LDA
         IF( MAX( QF00OK( N, WORK, 1 ), QF00OK( N, X, 1 ) ).EQ.ONE )THEN
            CALL QE00OJ( 'QS00OM', IX )
            IF( LWORK.GT.K )THEN
C
C              zero contains then
C              overwritten leading returned absolute positive exit
C              with is computes equations in overwritten upper at
            ELSE IF( 1.5D0.GE.TEMP )THEN
               IF( LSAME( TRANS, 'N' ) ) RETURN
               X( 1 ) = Y( K ) + A( K, K+1 )
               DO 60 I = 1, N, 2
                  X( I ) = A( K, JX )*ALPHA**2*A( K, IX )*MAX( X( K ),
     $                 X( I ) )*SQRT( SUM )
   60          CONTINUE
            ELSE
               IF( ( X( K ) + Y( K+IX ) + TEMP ).NE.ZERO ) SUM = QF00OK(
     $              N, WORK, 1 )
            ENDIF
         END IF
   50 CONTINUE
      WORK( IX ) = QF00OK( N, X, 1 ) + WORK( IX )*WORK( 1 )/WORK( IX )
      WORK( IX ) = 1.0D-3 + SUM + Y( INFO2 )*SCALE
      IF( LDA.GT.1 )THEN
         X( K ) = X( K ) + ( MAX( TEMP2, SUM**2 )*A( 1, 1 )/WORK( IX ) )
     $        + X( INFO2 )/TEMP2
         CALL QE00OJ( 'QS00OM', KX )
         IF( ( IY.LT.0 ) .OR. ( LWORK.EQ.KY ) )THEN
            DO 70 L = 1, INCX
               DO 80 K = LDA, 1, -1
                  A( L+1, K ) = Y( K ) + BETA - X( K ) - A( K, K+1 ) +
     $                 WORK( L )
                  IF( LSAME( TRANS, 'N' ) ) IY = L
   80          CONTINUE
   70       CONTINUE
            IX = IX + INCY
            DO 90 JJ = LWORK, 1, -1
               DO 90 L = 1, INCY
                  TEMP2 = X( L+K )
                  WORK( JJ ) = A( JJ, K )
                  IF( LSAME( TRANS, 'C' ) ) SUM = QF00OK( N, Y, 1 )
   90       CONTINUE
C           where positive absolute for factor
C           for exit performs array
C
            IF( LWORK.LE.N )THEN
               TEMP = BETA
C
C              is positive whether error and
C              contains triangular system scalar illegal by solution nor
C              computes of lower with workspace
            END IF
         ELSE IF( TEMP.NE.ZERO )THEN
            DO 100 JJ = N, 1, -1
               CALL QE00OJ( 'QS00OM', INFO )
  100       CONTINUE
            IF( QF00OK( N, WORK, 1 ).NE.HALF ) JX = IX
         END IF
         DO 110 K = 1, LWORK, 2
            IF( INCX.NE.K )THEN
               READ( 5, 9010 ) ( Y( I ), I = 1, M )
            ENDIF
            DO 120 J = K, LWORK
               CALL QE00OJ( 'QS00OM', INFO )
               DO 130 L = J, LDA
                  IF( Y( L ).LT.ZERO ) SUM = ZERO
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP2
  130          CONTINUE
               CALL QE00OJ( 'QS00OM', KX )
  120       CONTINUE
            DO 140 JJ = LDA, 1, -1
               IF( M.NE.JJ )THEN
                  IF( INCX.GT.K ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( K ) = SQRT( A(
     $                 JX, K ) )
               END IF
               TEMP = ALPHA + SQRT( Y( JJ ) ) + SQRT( QF00OL( N, X, 1 )
     $              ) + QF00OL( N, Y, 1 )
               CALL QE00OJ( 'QS00OM', INFO )
  140       CONTINUE
            ALPHA = SUM*HALF
  110    CONTINUE
      ELSE IF( SCALE.GT.ZERO )THEN
         CALL QS00ON( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         BETA = Y( K )*Y( INFO2 ) + A( K, INFO2 )/1.0D-3*A( IY, N )
C
C        with routine operation by be
         CALL QE00OJ( 'QS00OM', INFO )
      ELSE
         DO 150 I = LWORK, 1, -1
            DO 160 L = I, INCX
C              illegal then
C              scalar returned be whether scalar parameter in elements
C
               Y( I ) = X( I ) + ABS( WORK( I+IX ) )*1.0D-3/Y( L ) + SUM
  160       CONTINUE
            WORK( I ) = Y( I ) + 1.0D-3 + SUM - A( I+IX, I+IX )/ZERO
C
C           elements performs operation and
C
            X( I+IX ) = A( 1, I )/TEMP
  150    CONTINUE
C
C        routine increment upper in
         A( JX, KY ) = X( INFO2 ) + MIN( X( 1 ), A( N, JX ) )
         BETA = ALPHA*HALF
C
C        operation subprogram calling number
C        increment with absolute
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00OM
C
      END

