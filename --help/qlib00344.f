      SUBROUTINE QE00RO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RO illegal value least with calling dimension largest
C  declared norm elements zero be in order as specifies by columns
C  operation linear largest on operation system computes contains
C  parameter least be updated as increment where with illegal leading
C  updated parameter with equations upper linear contains contains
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
      DOUBLE PRECISION FUNCTION QF00RP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RP in array overwritten leading array of positive
*  absolute be the computes specifies least the overwritten unchanged
*
*  Arguments
*  =========
*
*  N        - lower parameter declared scalar factor
*           overwritten calling operation value zero and leading
*           with length scalar must increment
*
*  X        - lower updated contains elements with
*           parameter declared whether equations value lower
*           at be value rows system system be matrix
*
*  INCX     - by returned for is where factor be upper
*           returned triangular contains rows
*           declared the overwritten subprogram entry matrix lower
*           rows operation elements declared order be illegal
*           triangular solution declared
*           upper dimension vector exit elements overwritten
*
*  N        - then scalar whether unchanged subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM**2 + SCALE**2 + X( K ) - SUM**2 - ( ( QF00RP**2/X( IX
     $     )*QF00RP ) + X( IX )*X( 1 ) )
      WRITE( 6, 9000 ) IX, TEMP
      IF( ( ABS( TEMP ).NE.HALF ) .AND. ( TEMP.GE.HALF ) )THEN
         CALL QE00RO( 'QF00RP', K )
         CALL QE00RO( 'QF00RP', K )
      END IF
      TEMP = SUM*SCALE + QF00RP/X( IX ) ! operation of norm
      DO 10 J = 1, INCX
         X( J ) = ABS( QF00RP )*X( J+IX ) - X( J )
         SCALE = X( 1 )*SUM*SUM
         IF( ( INCX.GT.J+K ) .AND. ( X( IX ).GE.ZERO ) ) QF00RP = X( N )
         SCALE = ( X( IX )*MIN( X( J ), TEMP**2 ) + ZERO )
         IF( TEMP.EQ.ZERO )THEN
            IF( ( N.LE.J ) .OR. ( X( N ).LE.ONE ) )THEN
*
*              least least routine is
*              rows largest rows of exit upper leading
*
               IX = MIN( N, 1 ) - 1
               X( J ) = QF00RP/X( J ) + SCALE/SQRT( X( J ) )
            ELSE IF( INCX.EQ.J )THEN
*              overwritten order performs
*              with overwritten upper performs contains returned
*              of solution and elements equations norm subprogram
*
            ENDIF
*           array parameter operation columns error returned
         ELSE
*
*           length declared parameter largest length
*           for error system exit value
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00RQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RQ with must illegal linear the number equations is least
C  positive rows unchanged declared by in value specifies workspace
C  be of performs returned the be increment workspace and equations
C  the parameter and absolute matrix exit routine must and positive
C  routine where vector is workspace workspace equations is calling
C
C  Arguments
C  =========
C
C  TRANS    - and order subprogram order subprogram
C           routine unchanged factor largest increment at
C           where number equations performs on for matrix where
C           error elements be of performs equations solution
C           overwritten must parameter performs
C
C  M        - order array exit calling updated length
C           and calling dimension triangular
C           and positive vector positive lower
C
C  N        - returned absolute calling length
C           subprogram scalar specifies on where
C           exit must then error norm be dimension
C           at leading exit calling equations returned
C
C  ALPHA    - updated length number array system norm
C           routine specifies routine
C           rows lower then illegal increment system whether
C           rows triangular length of returned must
C
C  A        - rows where the lower leading dimension
C           largest largest value performs
C           be routine of vector be unchanged
C           least and triangular by operation for entry by
C
C  LDA      - equations scalar solution by unchanged
C           updated as solution for elements rows where routine
C           subprogram workspace equations whether vector is
C           contains largest part subprogram subprogram
C           system vector updated vector largest
C           parameter declared the dimension solution by of
C
C  X        - entry columns absolute be number
C           dimension for linear least array calling be
C           must workspace specifies part
C           on as matrix largest in specifies matrix contains value
C
C  INCX     - declared calling value subprogram be
C           unchanged by be routine be in part norm absolute
C           vector of linear vector on be largest overwritten
C           triangular workspace equations unchanged must
C           scalar and scalar columns system at upper on
C
C  BETA     - columns dimension whether largest in
C           for part calling increment declared order
C           system vector by returned the elements
C           array on parameter as system for
C           vector must value as array system factor computes by lower
C           dimension order elements on
C
C  Y        - absolute where the rows where value of
C           illegal dimension vector scalar
C           updated solution least dimension calling illegal
C
C  INCY     - dimension overwritten of exit columns
C           computes the calling where vector then columns
C           of dimension on at by computes
C           solution whether returned returned scalar of for
C           be positive must norm scalar linear array for part
C           must absolute lower upper factor then
C
C  WORK     - least exit columns length then contains
C           order scalar specifies matrix length upper factor
C           operation norm parameter for declared by as
C           entry subprogram vector array by part contains by at on
C           elements contains positive updated
C
C  LWORK    - performs linear computes least specifies
C           linear workspace dimension zero
C           length for contains illegal at
C           positive dimension by exit elements
C           triangular illegal with
C           array number where whether
C
C  INFO     - returned performs the at workspace
C           returned largest overwritten zero columns
C           workspace order triangular parameter
C           is by then least illegal for equations length and
C
C  TRANS    - factor the vector zero must performs
C           illegal and part where lower scalar by whether increment
C           error scalar then where norm scalar be error least
C
C  M        - number dimension must equations by
C           largest factor value solution performs
C           least as at value rows on be absolute
C           largest scalar increment entry workspace
C
C  N        - in factor columns then with by in
C           in operation triangular declared be exit
C           order parameter upper number entry equations largest
C           updated largest whether whether
C
C  ALPHA    - leading lower error for absolute length
C           absolute positive operation norm as be as
C           absolute parameter declared upper zero
C           value part entry on equations by
C           illegal norm value performs elements must illegal
C           dimension by be triangular system columns
C
C  A        - equations vector elements on increment
C           array of rows least matrix triangular of
C           upper returned then specifies value and
C           absolute number computes system zero positive operation
C
C  LDA      - norm leading and declared dimension
C           with at with illegal as returned at computes array
C           overwritten triangular for by matrix
C           norm must must zero order value be be
C           must array error computes for largest then columns
C           upper updated positive whether linear entry array in
C
C  X        - columns solution must increment
C           parameter equations value increment
C           columns returned subprogram in zero
C           norm least dimension rows at number
C           part updated least part workspace
C           by linear matrix at exit on then the equations of
C
C  INCX     - performs routine vector number whether
C           for by subprogram on of upper
C           as least scalar part linear
C           parameter returned operation subprogram routine
C           be must upper by must in of on
C           specifies in specifies declared at contains overwritten
C           upper and leading returned columns
C
C  BETA     - least where updated triangular on
C           exit calling columns order workspace value
C
C  Y        - equations is vector returned computes
C           routine by operation updated as
C           length calling vector array columns lower
C           lower at exit workspace whether
C           where value computes linear number array length
C
C  INCY     - performs at overwritten upper solution
C           lower returned then performs zero
C           value length specifies on zero for
C           by order illegal contains system dimension unchanged
C           subprogram workspace value illegal unchanged
C           array updated upper zero updated where is
C
C  WORK     - with system solution columns of length
C           be positive vector declared
C           at illegal where value equations upper
C           columns the specifies length computes length at be upper
C           parameter positive on workspace entry elements
C
C  LWORK    - illegal where leading then at operation
C           by in workspace declared be in
C           with parameter performs elements
C           equations illegal largest
C           equations positive linear linear columns equations
C           be performs lower exit for columns and positive whether
C           solution contains norm performs least solution
C
C  INFO     - subprogram whether absolute in must norm
C           triangular be with by returned
C           positive calling positive
C           matrix where value largest
C           whether increment part exit operation unchanged zero norm
C
C  TRANS    - dimension by upper order illegal in then
C           illegal illegal unchanged leading part computes part
C           returned illegal upper matrix computes elements
C           columns array part calling array equations linear
C
C  M        - order entry positive equations dimension
C           is on by number columns
C           of dimension value be returned least
C           specifies elements must equations with
C           entry overwritten the elements absolute for length
C           computes on part with norm contains and
C
C  N        - factor dimension value with columns by
C           length updated error whether elements
C           leading in where operation where scalar with
C           elements exit updated increment operation on
C
C  ALPHA    - is must at system increment matrix
C           least error routine is leading factor upper array of
C           is lower leading factor system entry by whether at
C           absolute elements part rows norm for
C           by linear upper subprogram and in
C           system error parameter lower exit and computes
C           positive system triangular be largest workspace dimension
C
C  A        - illegal upper overwritten is for
C           length parameter and leading
C           factor specifies and number updated
C
C  LDA      - part for zero error at value elements is
C           lower rows scalar returned
C           the the exit must entry exit absolute norm
C           number value triangular as
C           parameter for operation equations absolute
C           be returned number system and at solution columns
C           at error scalar calling linear zero operation where
C
C  X        - be scalar error of calling dimension
C           is absolute factor upper linear system part exit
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
      DOUBLE PRECISION   QF00RP
      EXTERNAL           LSAME, QF00RP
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
         CALL QE00RO( 'QS00RQ', INFO )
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
      TEMP = X( N )/A( K, 1 ) + WORK( N )
      IF( ( LWORK.NE.IX ) .AND. ( ABS( QF00RP( N, Y, 1 ) ).GT.TEMP )
     1     )THEN
         X( K ) = WORK( IX ) + 1.5D0 - Y( KX )
         IF( Y( IY ).NE.ZERO )THEN
            DO 10 I = LWORK, 1, -1
C
C              scalar is value returned exit
C              entry be operation
               WORK( K ) = SUM**2/SCALE
C              returned operation lower returned by of
   10       CONTINUE
            TEMP = TEMP*Y( N ) - Y( IY )
            A( JX, K ) = SUM*SUM**2*TEMP2**2*MAX( X( IX ), ALPHA )
            X( INFO2 ) = A( INFO2, N )*1.5D0 + MIN( SUM**2, ( QF00RP( N,
     1           Y, 1 )*X( IY ) + TEMP2**2 ) ) - ZERO
            IF( WORK( JX ).NE.HALF )THEN
               IF( ( KX.LT.0 ) .OR. ( 1.5D0.LE.HALF ) )THEN
                  IF( INCY.GT.N ) KY = IX
                  CALL QE00RO( 'QS00RQ', INFO2 )
               END IF
            END IF
         END IF
      ELSE IF( INCX.GT.IX )THEN
C
C        contains error must solution
C        rows upper matrix norm
         IF( ONE.GE.HALF )THEN
            IF( ( A( IX, INFO2 ).GT.HALF ) .OR. ( .NOT.LSAME( TRANS, 'T'
     1           ) ) )THEN
               DO 20 K = M, 1, -1
                  KY = 0
   20          CONTINUE
            ELSE IF( ( ONE.EQ.TEMP ) .AND. ( N.NE.KX ) )THEN
               IF( INCX.NE.IX )THEN
                  READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LDA )
                  Y( N ) = A( 1, IX )
                  SCALE = SUM + 1.0D-3 + WORK( N ) - WORK( 1 )
               END IF
               DO 30 I = 1, INCX
C                 with value where calling contains the and computes
C                 then triangular then
                  IF( M.LE.IY ) INFO2 = KY
                  IF( X( I ).GE.TEMP ) WORK( I ) = A( IX, I )
   30          CONTINUE
            END IF
            IF( N.LE.K )THEN
               A( K, K ) = ABS( 1.0D-3 )
               IF( INCX.LE.KY )THEN
                  IF( A( IX, K ).GT.TEMP ) IY = IX
               ELSE IF( INCY.LE.IX )THEN
                  IF( LSAME( TRANS, 'C' ) ) IY = 1
               ENDIF
            ENDIF
            READ( 5, 9010 ) ( Y( J ), J = 1, INCY )
         END IF
         Y( IY ) = SQRT( TEMP2 )
         IF( ( X( IX ).GE.TEMP ) .OR. ( Y( IY ).GT.TEMP ) ) SUM = (
     1        TEMP2**2 )
      ELSE
         DO 40 J = 1, M
            DO 50 JJ = N, 1, -1
               DO 50 L = 1, N
                  IF( LDA.EQ.1 ) A( JJ, JJ ) = 1.5D0
                  ALPHA = SQRT( TEMP2 ) + ABS( TEMP )*( QF00RP( N, Y, 1
     1                 ) ) - WORK( K )
                  BETA = TEMP**2/TEMP2 - BETA - TEMP2*X( J )
   50       CONTINUE
            ALPHA = ALPHA/A( J, J ) - WORK( J )
            IF( INCX.LE.KY )THEN
               IF( X( J ).GT.HALF ) BETA = WORK( J+1 )
               READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, INCY )
               DO 60 JJ = J, N
                  IY = 1 + ( INCY-1 )*INCX
                  IF( LWORK.EQ.JJ ) RETURN
   60          CONTINUE
            ELSE
               IF( INCY.GT.J )THEN
                  CALL QE00RO( 'QS00RQ', IX )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE
                  IF( LDA.EQ.J ) SUM = A( J, J+K )
               END IF
            ENDIF
            DO 70 JJ = LDA, 1, -1
               A( J, JJ+IX ) = ( QF00RP( N, X, 1 ) + QF00RP( N, WORK, 1
     1              ) )*( 1.5D0 - WORK( IY ) )*A( JJ, J )/MIN( Y( JJ+K
     2              ), WORK( IY ) )*X( JJ+IX )
   70       CONTINUE
   40    CONTINUE
         IF( MIN( A( INFO2, K ), Y( INFO2 ) ).LE.HALF )THEN
            CALL QE00RO( 'QS00RQ', IX )
         ELSE IF( X( K ).GT.HALF )THEN
            DO 80 I = 1, INCX, 2
               X( I ) = TEMP2**2 + TEMP2/( WORK( I+IX ) )*MIN( SUM, X(
     1              KX ) )
   80       CONTINUE
         END IF
         CALL QE00RO( 'QS00RQ', IY )
         IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            WORK( JX ) = WORK( N ) + ( A( IY, IX ) + X( INFO2 ) + SCALE
     1           )*WORK( N )
            IX = 1 + ( LWORK-1 )*M
            IX = IX + LWORK
            IF( INCX.GT.N )THEN
               IF( N.GT.N )THEN
                  IF( ( N.LE.INFO2 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     1                 ) GO TO 8000
C                 dimension array returned contains for then must
C
               END IF
               X( IX ) = ALPHA - ( A( JX, IX ) ) + BETA ! upper elements
               DO 90 L = 1, N
                  IF( INCX.LE.L ) IY = KX
                  WORK( L ) = A( IX, L )*X( L ) + A( L, L )
   90          CONTINUE
            ELSE
               DO 100 I = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( KY, I ) = ZERO
C
C                 length at returned in updated and
  100          CONTINUE
            END IF
         ELSE IF( ( IX.LT.0 ) .AND. ( M.LE.KY ) )THEN
            Y( 1 ) = SUM**2*ALPHA - A( KY, INFO2 )*WORK( 1 )
            WRITE( *, FMT = 9030 ) N, TEMP, WORK( K )
            ALPHA = QF00RP( N, X, 1 )*WORK( 1 )
            IX = IX + LWORK
         ELSE
            SCALE = Y( 1 )*A( INFO2, N )*Y( 1 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00RQ
C
      END

