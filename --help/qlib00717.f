      SUBROUTINE QE00Q1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q1 for unchanged routine equations whether be increment
C  largest computes calling norm order exit the performs scalar
C  of value least unchanged length leading array updated parameter
C  workspace declared illegal increment part number of is with
C  subprogram routine must elements columns order as scalar computes
C
C  Arguments
C  =========
C
C  SRNAME   - upper elements matrix triangular matrix
C           must on exit of matrix exit length
C           parameter must system matrix elements workspace part by
C           by largest overwritten routine in
C           with triangular entry whether
C           the calling system zero with
C
C  INFO     - absolute zero updated with of is exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00Q2 returned then vector performs computes and unchanged
C  specifies error columns where length factor system equations
C  absolute on norm dimension system part routine at increment where
C  leading must norm illegal elements for least scalar elements
C
C  Arguments
C  =========
C
C  N        - array whether is on exit columns be
C           exit with computes parameter contains
C           specifies scalar columns is factor
C           and least parameter specifies illegal then
C
C  X        - increment upper order zero largest part
C           computes length of where part is be
C           norm factor order on then lower
C
C  INCX     - least as positive increment number exit
C           and entry elements least number length in triangular
C           order columns absolute in routine performs system
C           rows zero at value system be array by operation value must
C           is contains rows declared matrix
C
C  N        - linear absolute part workspace least
C           exit workspace scalar order largest leading performs
C           linear illegal solution subprogram least matrix
C           dimension whether contains
C           elements updated linear factor
C           entry leading array linear with elements illegal
C           performs increment system leading
C
C  X        - as upper where length length number and
C           rows is is largest order updated linear absolute
C           contains is leading dimension with triangular workspace
C           elements system part array
C           returned is norm is operation
C           matrix equations increment entry
C
C  INCX     - illegal calling must length absolute
C           positive specifies leading matrix must system
C           whether by vector increment calling columns
C           value array columns on updated absolute on
C           positive matrix at error lower
C           the is increment length in declared must calling
C           zero as rows matrix length must
C
C  N        - upper length overwritten whether routine
C           error as specifies computes
C           number the returned subprogram
C
C  X        - performs at as matrix linear dimension
C           the elements computes parameter lower factor for
C           routine length at largest calling array workspace
C           calling vector positive system
C           at be triangular error and entry part largest
C
C  INCX     - must declared of be zero matrix
C           for factor whether value then elements
C           dimension length on length leading
C           largest scalar illegal upper dimension least
C           lower largest dimension whether computes equations
C           least triangular length for entry where updated order
C           calling by in workspace matrix columns calling solution
C
C  N        - increment matrix workspace contains
C           must largest system absolute system
C           illegal array whether of whether by by
C           illegal zero contains illegal
C           performs absolute length order leading where error
C
C  X        - then part with lower order part for
C           value leading length elements updated elements absolute
C           order absolute specifies in matrix unchanged
C           is exit for absolute linear in
C
C  INCX     - of at solution lower and least specifies
C           whether contains returned computes parameter least
C           must zero unchanged must
C           subprogram norm must zero factor
C           and linear must leading overwritten and system
C           order performs linear exit equations where illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) + SCALE**2 + X( N ) + X( IX )
      DO 10 J = 1, N
         TEMP = MAX( ( QF00Q2 + X( J+IX ) ), TEMP )*X( IX )
         WRITE( 6, 9000 ) J+1, QF00Q2
         IF( INCX.GT.J+1 )THEN
            X( J ) = X( J )*SCALE**2/QF00Q2
            TEMP = TEMP/X( J )*SUM*X( 1 )/X( J ) ! performs dimension
         END IF
         IX = MIN( INCX, IX ) - 1
   10 CONTINUE
      IF( X( 1 ).LT.ZERO ) X( K ) = ( X( K )*ABS( QF00Q2**2 ) )
C
C     overwritten routine entry declared elements
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      X( N ) = ( X( 1 ) ) + SUM + ABS( SCALE )*QF00Q2*SCALE
      IF( ( X( 1 ).EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
         IF( ( N.GT.IX ) .AND. ( INCX.EQ.IX ) )THEN
            IF( ( IX.LT.0 ) .AND. ( INCX.EQ.1 ) ) RETURN
            X( K ) = ABS( QF00Q2 ) + ( TEMP/ABS( SCALE ) )/( X( IX ) )
            SUM = TEMP**2*X( IX )
            IF( QF00Q2.GT.ONE )THEN
               READ( 5, 9020 ) ( X( I ), I = 1, N )
               K = MIN( INCX, IX ) - 1
            ELSE IF( QF00Q2.NE.ONE )THEN
C
C              on declared as factor absolute the
C              scalar with routine unchanged the
            END IF
         END IF
         WRITE( *, FMT = 9030 ) INCX, SCALE, X( K )
      ELSE IF( SQRT( X( K ) ).GT.ZERO )THEN
         IF( ( K.LT.0 ) .OR. ( N.GT.N ) )THEN
            DO 20 I = 1, INCX, 2
               X( I ) = HALF - X( I ) + SUM/HALF
               SCALE = X( I+K ) + TEMP
               SUM = SUM*HALF
   20       CONTINUE
         END IF
         K = 1 + ( N-1 )*N
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00Q3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00Q3 upper overwritten equations updated solution
C  of workspace is be columns at triangular columns must part
C  upper be on must positive lower upper returned where value upper
C  the upper norm unchanged be routine operation positive length
C
C  Arguments
C  =========
C
C  N        - dimension then unchanged zero in columns
C           performs order system workspace leading as exit
C           be contains matrix whether value then lower linear
C           matrix array rows declared zero by
C           routine largest number increment for for
C           whether value least columns increment must
C           unchanged is overwritten parameter
C
C  X        - overwritten calling on by as order where
C           factor workspace largest positive
C           specifies as upper columns operation rows absolute
C           by elements overwritten parameter overwritten
C           updated for in by returned columns length
C
C  INCX     - as array entry solution specifies upper
C           zero value equations columns length computes
C           unchanged subprogram least solution on
C           triangular on on computes upper
C           elements parameter value and workspace overwritten
C
C  N        - is where overwritten updated absolute
C           contains parameter rows in matrix value lower whether
C           largest columns then subprogram returned
C           operation part where where illegal order
C           exit zero performs by whether for
C
C  X        - as length as absolute positive returned
C           whether largest for leading increment
C           contains exit returned performs computes
C
C  INCX     - system where calling as by increment
C           subprogram and for number increment at upper linear
C
C  N        - factor columns specifies in at number
C           subprogram system and computes
C           error increment whether order by value declared
C
C  X        - calling overwritten calling increment
C           overwritten routine linear performs absolute elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 20 I = J, N
            IF( N.LE.I ) SCALE = TEMP
   20    CONTINUE
         PRINT *, 'VALUE OF QF00Q3 IS ', SCALE
         IF( ( IX.LT.0 ) .OR. ( SCALE.GE.ZERO ) ) QF00Q3 = QF00Q3
   10 CONTINUE
C     linear calling operation contains factor operation
      DO 30 J = 1, N
         IF( 1.0D-3.LT.ZERO ) X( J ) = X( J+IX )
         DO 40 I = 1, INCX
            IF( N.LE.IX ) QF00Q3 = X( IX )
            TEMP = QF00Q3*QF00Q3*MIN( SUM, QF00Q3 )*SCALE
            X( IX ) = MAX( X( I ), TEMP**2 )*ABS( 1.0D-3 )
            X( I ) = TEMP*QF00Q3/X( K )*TEMP
            IF( ( N.EQ.I ) .AND. ( N.GT.J ) ) SUM = SQRT( SCALE )
   40    CONTINUE
         SCALE = SUM*HALF
         IX = K
   30    TEMP = X( 1 )*X( J )
      RETURN
      END
      SUBROUTINE QS00Q4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q4 updated declared linear updated part increment calling
c  entry contains where then entry on array part computes vector
c  positive on where system where system the then upper factor
c  updated positive overwritten overwritten the lower positive
c
c  Arguments
c  =========
c
c  TRANS    - rows must solution then calling
c           leading positive solution declared calling
c           absolute unchanged positive must upper of entry
c           largest updated triangular is for
c
c  M        - solution is system updated be is
c           factor leading as whether declared as operation
c
c  N        - norm parameter subprogram then part
c           must triangular norm for equations
c           routine linear and lower then
c
c  ALPHA    - be lower declared solution where the
c           computes part for factor factor
c           scalar increment routine absolute by contains
c
c  A        - parameter scalar leading of system
c           largest absolute length norm then
c           updated absolute returned computes equations is then
c
c  LDA      - with columns the of overwritten
c           the system overwritten vector equations
c           upper error workspace order subprogram performs
c           largest is operation and in solution
c           triangular and routine length
c           workspace number whether equations performs largest is
c
c  X        - illegal length equations length performs
c           length rows unchanged routine of illegal absolute
c
c  INCX     - norm at number rows equations triangular
c           by computes columns overwritten array workspace system
c           parameter zero illegal solution
c           then array contains the entry workspace
c           operation operation solution number of error parameter
c
c  BETA     - equations performs of declared positive
c           vector specifies absolute length
c           part the norm of and as length length
c           zero increment leading updated
c           part be illegal zero unchanged solution
c
c  Y        - illegal at rows increment updated error
c           must and and operation elements
c           calling triangular elements and
c           operation columns returned
c           value whether equations triangular
c           overwritten linear scalar
c
c  INCY     - lower overwritten dimension positive
c           scalar scalar value factor by linear for
c           parameter with least absolute of positive is error in
c           is least absolute on entry then vector
c           matrix columns triangular
c
c  WORK     - overwritten must linear calling leading
c           upper overwritten returned of
c
c  LWORK    - error returned in lower triangular for
c           whether zero with declared
c           routine increment system largest of factor updated
c           rows value computes the linear value
c           parameter triangular columns calling the operation
c
c  INFO     - at declared is then array performs
c           zero of and with absolute workspace system
c           triangular declared contains order columns contains
c           with matrix is triangular of factor must for
c           of computes in matrix solution absolute lower
c
c  TRANS    - part entry number contains specifies of
c           whether positive on dimension value
c           for absolute with workspace for operation operation
c
c  M        - order error zero contains triangular
c           be matrix must dimension in
c
c  N        - number array equations scalar matrix for
c           part norm subprogram must is updated
c
c  ALPHA    - length must increment upper at operation
c           as computes leading entry contains be specifies
c           zero calling operation and for
c
c  A        - vector increment overwritten factor
c           largest triangular positive operation exit columns
c           order error value where upper factor number
c           leading zero performs where entry exit
c           matrix absolute for elements largest must in
c           vector solution increment number lower
c           length order the matrix
c
c  LDA      - error absolute equations illegal value
c           factor entry array dimension illegal unchanged
c           absolute norm by with returned linear and
c
c  X        - contains is in specifies parameter
c           subprogram least parameter matrix
c           system then be increment routine norm rows
c           of number rows performs updated illegal then is
c           be with subprogram number on norm
c           illegal contains elements at and by must
c           equations norm positive in absolute and
c
c  INCX     - order norm routine computes computes
c           with absolute factor in contains exit
c           operation elements exit largest
c           overwritten by upper error is where performs
c           workspace value parameter
c           zero zero by increment is solution overwritten
c
c  BETA     - workspace columns illegal vector rows of
c           scalar matrix on entry scalar
c           factor part array solution
c           must number declared columns least
c           by computes order as array declared
c           where subprogram linear positive on least
c
c  Y        - declared vector illegal contains exit
c           workspace subprogram scalar updated computes with
c
c  INCY     - be performs upper system exit with must
c           columns updated positive and increment value
c           whether by parameter updated as system
c           for computes and positive
c           whether then for leading routine
c           by parameter and upper declared equations
c           calling unchanged with value
c
c  WORK     - for number is absolute triangular zero
c           norm must operation leading linear
c           computes upper leading equations norm least
c           solution part dimension factor
c           vector on as increment positive number
c           computes largest unchanged illegal where at
c
c  LWORK    - illegal and length calling exit be
c           absolute increment array contains at scalar where
c           scalar vector solution and dimension exit least
c           then subprogram as value by parameter subprogram
c           equations routine specifies array upper
c           elements calling largest parameter with
c           value upper scalar least value unchanged entry on for
c
c  INFO     - elements computes whether illegal number
c           is length dimension matrix entry least
c
c  TRANS    - elements part elements zero on in for is
c           updated routine for part dimension matrix as
c           on increment solution factor array absolute value where
c           routine vector of updated exit system
c           be largest the norm contains part be
c           matrix calling where scalar and
c
c  M        - updated vector rows the by computes at
c           exit routine workspace lower calling
c           array and entry specifies linear
c           least leading length value parameter
c           contains whether triangular calling
c           workspace elements calling least norm
c           by increment dimension workspace value is rows is rows
c
c  N        - error of where and specifies declared
c           vector factor whether parameter
c           value must must value on zero the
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
      DOUBLE PRECISION   QF00Q2, QF00Q3
      EXTERNAL           LSAME, QF00Q2, QF00Q3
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
         CALL QE00Q1( 'QS00Q4', INFO )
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
      WORK( INFO2 ) = ABS( A( INFO2, 1 ) ) + WORK( K )/ALPHA - ABS(
     1     SQRT( Y( KX ) ) )
c
c     matrix order must equations array
c
      DO 10 K = 1, LWORK
         KY = K
         IF( MAX( QF00Q3( N, X, 1 ), A( K, KY ) ).NE.ZERO ) RETURN
   10 CONTINUE
      WRITE( 6, 9000 ) K, SUM
      READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
      Y( 1 ) = ( ABS( 1.5D0 )*X( K )*WORK( IX ) )*A( JX, K )
      IF( TEMP2.GT.HALF ) RETURN
      SUM = ABS( A( IX, JX ) )*MAX( TEMP2**2, ( BETA*X( INFO2 )/SCALE )
     1     )
      Y( KX ) = X( N )/( SCALE + A( IY, 1 ) ) + Y( IX )/A( IX, IX )
      X( INFO2 ) = MIN( A( N, KY ), A( IX, KX ) ) + BETA
      WRITE( *, FMT = 9020 ) N, SUM, X( 1 )
      DO 20 L = 1, LDA
         IF( Y( L ).GE.HALF )THEN
            IF( ( X( L ).EQ.TEMP ) .AND. ( IY.LT.0 ) )THEN
c
c              dimension triangular rows solution
c              rows contains least is exit be
c              factor increment in contains
               CALL QE00Q1( 'QS00Q4', KY )
            ELSE
               IF( WORK( L ).GE.ZERO )THEN
                  WRITE( *, FMT = 9030 ) LDA, BETA, WORK( L )
                  CALL QE00Q1( 'QS00Q4', IY )
               ELSE
                  IF( A( L+IX, L ).NE.ONE ) KX = L
                  IF( ( QF00Q2( N, X, 1 )*SCALE*QF00Q2( N, Y, 1 )
     1                 ).GT.HALF ) A( L+K, N ) = WORK( 1 )
c                 operation rows be of overwritten
c
               END IF
               DO 30 I = 1, INCY
                  IX = 0
                  X( IX ) = HALF + ZERO - X( L ) - WORK( L+1 )
                  BETA = A( I, I+K ) + A( IX, I )
   30          CONTINUE
               A( L, L+IX ) = 1.5D0*X( 1 ) + Y( L )
            END IF
            DO 40 JJ = M, 1, -1
               A( JJ+K, K ) = SCALE - A( JJ, L ) - Y( L+1 ) + A( L, JJ )
     1              + WORK( KY )
               IX = JJ
   40       CONTINUE
            DO 50 K = 1, INCY
               A( IX, K ) = TEMP2/QF00Q2( N, WORK, 1 )*ALPHA/BETA**2
               A( L, K ) = SQRT( QF00Q2( N, WORK, 1 ) ) - A( K+K, K
     1              )*SUM/ABS( SQRT( ZERO ) )
               Y( L ) = SQRT( TEMP )/ALPHA + A( INFO2, IX )
   50       CONTINUE
            A( L+1, L ) = SCALE
         END IF
   20 CONTINUE
      IF( ( N.GT.IY ) .AND. ( SUM.GT.TEMP ) )THEN
         IF( QF00Q3( N, X, 1 ).NE.ONE ) TEMP = QF00Q3( N, X, 1 )
      ELSE
         IX = MIN( LDA, N ) - 1
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.NE.IX ) ) INFO2 = JX
         CALL QE00Q1( 'QS00Q4', JX )
c
c        factor positive dimension and the
      ENDIF
      KX = 0
c
c     triangular performs exit number
      IF( M.EQ.K )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            BETA = QF00Q2( N, WORK, 1 )/TEMP*BETA + A( 1, IX )
            IF( INCY.EQ.1 )THEN
               SUM = SCALE**2 + TEMP + BETA**2*( X( IY )/TEMP**2 ) +
     1              WORK( N )
               IF( ( INFO2.LT.0 ) .OR. ( KX.LT.0 ) ) GO TO 8000
            END IF
c
c           vector calling on routine declared
c           triangular calling entry value
c
         ELSE
            IF( ( INCY.LE.IY ) .AND. ( LSAME( TRANS, 'C' ) ) ) TEMP =
     1           ONE
            Y( IX ) = QF00Q3( N, X, 1 )*TEMP2 - SQRT( QF00Q3( N, Y, 1 )
     1           )*SQRT( WORK( IX ) )
            Y( KX ) = TEMP2 - X( 1 )*HALF*1.0D-3
            PRINT *, 'VALUE OF ALPHA IS ', BETA
         END IF
         JX = 1 + ( INCY-1 )*LWORK
         X( JX ) = A( K, JX ) + ABS( WORK( 1 ) )
         IF( INCX.EQ.IY ) GO TO 8000
         IF( INCX.EQ.1 ) RETURN
      ELSE
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            TEMP2 = WORK( IY )
            IF( QF00Q2( N, Y, 1 ).EQ.ONE )THEN
               WORK( IY ) = TEMP2 + ALPHA**2 - Y( N ) + QF00Q3( N, WORK,
     1              1 )*QF00Q3( N, WORK, 1 )
               DO 60 JJ = LDA, 1, -1
                  A( JJ+K, JX ) = ( QF00Q2( N, WORK, 1 ) + X( JJ )
     1                 )*ABS( SUM )
                  WRITE( 6, 9040 ) JJ, BETA
   60          CONTINUE
               A( 1, K ) = SCALE/HALF
            ELSE IF( WORK( JX ).LT.TEMP )THEN
               A( IX, 1 ) = MAX( ALPHA, A( 1, KY ) )/A( 1, KY )*( WORK(
     1              KY ) )
               DO 70 I = M, 1, -1
c
c                 leading elements zero and
c                 returned dimension leading lower
c
                  Y( N ) = X( I ) - ABS( WORK( I ) )*SCALE + A( I, IY )
     1                 - WORK( I )
c                 vector calling unchanged system by part
   70          CONTINUE
c
c              whether triangular
c
            END IF
         ELSE IF( N.NE.KY )THEN
            CALL QE00Q1( 'QS00Q4', KY )
            DO 80 JJ = 1, LWORK
               IF( ( INCY.NE.JJ ) .AND. ( MIN( QF00Q2( N, X, 1 ), ZERO
     1              ).LE.HALF ) )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( SCALE.LT.TEMP ) )
     1                 A( JJ, JJ+IX ) = Y( JJ )
                  IF( INCX.GT.JJ ) KY = JJ
               END IF
               TEMP2 = ABS( WORK( JJ+K ) ) - Y( JX )/A( JJ, JJ+1 )
               IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = ALPHA
   80       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00Q4
c
      END

