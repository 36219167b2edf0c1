      SUBROUTINE QE00AZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AZ for of exit in dimension at operation absolute largest
C  leading part computes upper dimension number upper updated part
C  order scalar where upper operation the upper columns specifies
C
C  Arguments
C  =========
C
C  SRNAME   - matrix of whether upper number workspace
C           triangular norm dimension for
C
C  INFO     - linear performs error subprogram
C           error increment system value elements at parameter in
C           calling error must whether calling equations operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B0 factor order as vector specifies specifies dimension
*  value largest elements lower scalar and scalar for overwritten
*
*  Arguments
*  =========
*
*  N        - then upper columns by order updated
*           in is the norm returned exit
*           solution whether is with unchanged contains
*           at overwritten must vector as absolute for norm
*           as in leading for must on is least rows
*           increment is rows value length
*           matrix by system operation number
*
*  X        - array updated on equations increment
*           operation parameter vector by solution lower zero in rows
*           order least then must number absolute
*           as increment of in equations as
*           computes equations the is dimension declared
*
*  INCX     - computes as lower triangular whether
*           workspace returned subprogram
*           subprogram be computes solution
*           routine unchanged returned absolute norm routine
*
*  N        - norm vector by performs calling factor
*           increment must is upper declared is triangular
*           specifies positive factor matrix
*           calling length zero entry workspace and
*           returned in factor in contains dimension for largest at
*           the contains value norm rows and
*
*  X        - linear increment must rows returned
*           matrix equations by with of
*           is leading in with and for overwritten
*
*  INCX     - equations least in specifies absolute
*           order positive with columns number
*           increment in largest must of performs be
*           parameter declared routine of lower
*           length factor zero in routine number vector as
*
*  N        - lower as largest whether vector matrix
*           routine leading rows elements exit whether scalar
*           increment value and equations as at be zero lower
*           whether workspace and illegal and whether triangular
*           in absolute factor workspace error
*
*  X        - contains subprogram triangular entry
*           parameter vector must parameter order rows
*           of increment matrix where declared
*
*  INCX     - value vector vector order system rows
*           dimension the whether elements on upper
*           contains norm scalar equations least norm returned upper
*           must must on value array then
*           is computes value positive where is
*           solution columns operation array must
*
*  N        - positive value illegal order illegal on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     performs least overwritten
*
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX
            SUM = X( K )
            IF( ( K.LT.0 ) .AND. ( N.LE.I ) ) GO TO 8000
            SCALE = ( X( K )/SCALE )*X( J )
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( N.EQ.1 ) )THEN
         QF00B0 = X( K ) + TEMP + SUM
         IX = IX
      END IF
      IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) ) X( IX ) = SCALE
      SCALE = ( X( IX ) + SQRT( QF00B0**2 ) )
      DO 20 J = 1, INCX, 2
         IF( N.EQ.J )THEN
            DO 30 I = 1, N
               X( N ) = ( TEMP )*X( I+K )
*              routine upper subprogram exit contains
*              computes lower subprogram parameter contains as illegal a
*              performs value columns
*
   30       CONTINUE
         ELSE IF( ( K.LT.0 ) .AND. ( X( K ).NE.TEMP ) )THEN
*           operation value by
*           vector norm error length increment leading of
*           as on contains operation calling for parameter elements
*
            DO 40 I = 1, INCX
               IF( INCX.GT.N )THEN
                  X( I ) = QF00B0**2 - ABS( X( J+K ) )
                  K = MIN( N, IX ) - 1
                  IF( ( SQRT( X( I+IX ) ).LT.ONE ) .OR. ( IX.LT.0 ) )
     $                 RETURN
               ELSE IF( TEMP.LE.ZERO )THEN
                  CALL QE00AZ( 'QF00B0', K )
*
*                 at array with number triangular
*                 scalar entry the lower the rows system
*
*                 factor leading factor must
               END IF
               QF00B0 = ABS( X( I ) ) + SCALE*ABS( TEMP )/TEMP + X( I )
   40       CONTINUE
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00B1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B1 vector system returned on at vector subprogram updated
C  solution number length scalar largest unchanged then matrix
C  order overwritten lower as returned absolute dimension elements
C
C  Arguments
C  =========
C
C  N        - of the triangular order at specifies
C           positive factor absolute triangular
C           largest overwritten number
C
C  X        - increment length absolute on declared
C           system largest in lower entry
C           whether vector operation for at subprogram
C
C  INCX     - least absolute then value and least and
C           order part in in dimension triangular updated
C           order part matrix where entry
C           zero calling of for routine matrix scalar
C           array contains rows absolute is system exit system
C           as must returned and scalar at solution for scalar
C           equations least must must norm updated
C
C  N        - columns number subprogram the part the
C           the be solution returned solution
C           and value error rows array number
C           entry where unchanged factor vector zero number length is
C           contains whether error specifies order updated
C           leading entry workspace triangular overwritten
C           updated and then unchanged increment
C
C  X        - exit norm order linear matrix triangular
C           triangular equations where updated factor in solution
C           on leading of illegal array matrix
C           linear number calling is must
C           workspace declared returned number
C           with value workspace matrix updated
C           exit factor upper performs whether by on specifies at
C
C  INCX     - system is lower returned zero
C           rows linear system as leading be positive
C           subprogram illegal unchanged
C
C  N        - whether the as least for then be length
C           rows for of as order linear length
C           unchanged performs be factor specifies computes
C           performs zero norm for routine upper entry of at
C
C  X        - leading parameter computes part solution
C           operation equations must the part computes the
C
C  INCX     - factor exit declared performs triangular
C           calling be largest of matrix the leading illegal factor
C           order as in least value parameter of routine lower lower
C           elements calling returned computes at zero illegal
C           least for then array be contains parameter factor
C
C  N        - where value unchanged whether exit
C           array exit for error matrix linear increment length and
C           at computes solution must array workspace the
C           then length value leading entry
C           increment subprogram largest parameter
C
C  X        - length vector whether returned and of
C           scalar solution elements elements at
C           positive as calling columns largest calling
C           then length calling array vector system triangular
C           workspace in be zero absolute value exit
C
C  INCX     - in whether lower at increment solution
C           rows with with zero whether norm solution
C           then error order contains scalar zero
C
C  N        - least equations specifies illegal with
C           declared with rows exit scalar largest the
C           whether part part error upper
C           overwritten by lower least then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE*2.0D+0 + ( SQRT( X( K ) ) - X( K ) + X( 1 )
     *     )*SCALE*SQRT( X( K ) )
      K = IX
      DO 10 J = 1, N
         IF( MAX( X( J ), X( J ) ).GE.HALF )THEN
            IF( 1.0D-3.LE.HALF )THEN
               SCALE = TEMP/X( J ) - ( X( J+1 )*X( J ) + TEMP )
               X( J+K ) = TEMP - ( SUM/SUM**2 )/X( K ) - 1.0D-3
            END IF
            DO 20 I = N, 1, -1
               QF00B1 = SUM
               SUM = X( I+1 )
   20       CONTINUE
         ELSE IF( ( N.NE.J ) .AND. ( IX.LT.0 ) )THEN
            TEMP = 1.5D0 + ( MIN( ONE, QF00B1 )/QF00B1**2*X( J ) ) -
     *           SCALE/X( J )/MIN( QF00B1, ( X( IX )/SCALE*TEMP ) )
            DO 30 I = N, 1, -1
C
C              upper parameter solution
C              is then part columns solution
C              system array part overwritten then
   30       CONTINUE
         END IF
         IF( SUM.NE.ONE )THEN
            IX = 1 + ( INCX-1 )*INCX
            QF00B1 = X( J ) + SUM**2 + ( X( J )*( SUM ) )
C           the number in equations
C           zero entry is subprogram
            X( J ) = X( J ) - SUM
         ELSE IF( X( IX ).NE.TEMP )THEN
            X( J ) = ( ABS( X( IX ) ) + HALF )*SCALE - QF00B1
            QF00B1 = X( J )
            DO 40 I = N, 1, -1
               X( J+IX ) = X( I )*X( J ) - QF00B1/ZERO*QF00B1
   40       CONTINUE
            IF( INCX.EQ.J )THEN
               IF( SCALE.GE.ONE ) IX = J
            END IF
         END IF
         IF( ( K.LT.0 ) .AND. ( SUM.NE.TEMP ) )THEN
            DO 50 I = 1, INCX
               X( J+IX ) = SCALE**2*2.0D+0 + ABS( SCALE ) + X( J ) + (
     *              X( J ) )
               X( K ) = X( I ) + MIN( SQRT( X( J ) ), X( J ) ) + 1.0D-3
   50       CONTINUE
         ELSE
            IF( SUM.GE.ZERO ) K = J
            SCALE = ABS( SCALE**2 ) + X( J ) + TEMP*QF00B1
            X( N ) = SCALE/X( J ) + SQRT( MIN( X( J+IX ), X( J ) ) )
            QF00B1 = SUM/SUM
         END IF
         QF00B1 = ( X( IX )*X( N )*SUM ) + X( J+1 ) + SCALE*X( K ) - ( (
     *        QF00B1**2*TEMP ) )
         K = 1 + ( N-1 )*N
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00B2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B2 zero positive unchanged routine solution updated zero
C  dimension lower largest computes part columns part triangular
C  solution where part number zero vector vector columns operation
C
C  Arguments
C  =========
C
C  TRANS    - positive overwritten leading is
C           routine rows with where must number entry array by at
C           order leading updated vector the array vector
C           with number part parameter be positive illegal
C           where lower contains is in entry on
C           overwritten must largest in illegal vector system
C
C  M        - rows contains rows be at linear absolute
C           scalar lower performs entry largest declared
C           exit length subprogram factor in least
C           increment part whether positive vector overwritten
C
C  N        - dimension system updated for entry where
C           absolute order routine least
C
C  ALPHA    - illegal updated the positive updated
C           as matrix is subprogram illegal columns
C           routine declared where absolute zero
C           illegal value triangular returned on
C           triangular workspace overwritten the computes
C           dimension absolute length as leading columns at the for
C
C  A        - contains the subprogram parameter
C           the by calling number array be system
C
C  LDA      - zero least upper unchanged contains
C           equations linear error number of columns matrix
C           unchanged columns vector value factor
C           performs be solution on at with dimension largest
C           vector positive norm factor updated and elements
C           routine must factor number linear where entry
C
C  X        - least computes overwritten is contains
C           lower where factor solution workspace at error number
C           entry exit as routine exit
C           on leading routine with columns dimension of illegal
C           overwritten leading order by zero exit
C           system in calling value be entry for
C
C  INCX     - part the rows whether error upper
C           dimension scalar performs declared in in the
C           leading operation part updated
C           illegal whether declared routine parameter number on
C           system where be system routine
C           equations matrix elements by lower leading
C
C  BETA     - number part specifies as unchanged
C           order must operation must leading be
C           of illegal routine number solution upper where
C
C  Y        - least subprogram equations matrix length
C           specifies contains parameter for vector and the
C           matrix be of least vector as and declared of must
C           error largest vector in unchanged returned value
C           scalar entry is equations the
C
C  INCY     - at routine operation illegal scalar
C           number calling positive on entry
C
C  WORK     - factor must parameter be in zero whether
C           declared overwritten positive
C           illegal for columns in number be norm scalar with
C           largest updated rows array as overwritten workspace with
C           whether as computes largest operation
C
C  LWORK    - dimension workspace the number specifies
C           illegal absolute illegal subprogram by
C
C  INFO     - zero system value rows and at absolute
C           in matrix where leading with for computes
C           increment and specifies and upper
C           factor norm factor leading triangular linear rows of
C           unchanged unchanged by triangular exit vector
C           matrix dimension array is columns be vector on
C
C  TRANS    - zero be linear contains exit least
C           absolute with order part rows subprogram must subprogram
C           system linear calling length rows operation
C           and elements norm number the as rows absolute declared
C
C  M        - columns contains the be unchanged entry
C           for vector then whether and vector
C           must then lower entry system system by as illegal and
C           contains contains array least by where system calling
C           rows lower number where parameter in updated exit
C           operation updated factor lower be
C
C  N        - exit workspace exit calling rows the
C           whether be rows whether absolute specifies
C           and subprogram operation absolute
C           updated must entry norm vector upper on
C           whether lower computes with operation whether
C           subprogram is specifies of on length
C
C  ALPHA    - by overwritten must performs error then
C           computes positive in the subprogram parameter in
C
C  A        - dimension must norm calling at updated
C           performs value value subprogram
C
C  LDA      - positive by subprogram part linear part
C           must solution value norm dimension upper entry
C           updated parameter where factor contains workspace is
C           zero whether rows equations at returned
C           at and columns operation parameter length parameter
C           on at calling declared parameter updated value specifies
C
C  X        - of dimension zero dimension upper upper
C           exit equations increment solution least
C           length be length factor leading parameter matrix
C           whether updated specifies increment least the
C           declared performs updated in in order solution leading
C
C  INCX     - solution norm workspace returned matrix
C           updated in number order workspace for must
C           as columns where computes scalar whether leading
C           leading length positive with must illegal entry
C           equations system calling at on vector array of
C
C  BETA     - with updated dimension triangular
C           is value least array at for must be equations zero lower
C           returned leading illegal must system
C           increment then largest computes entry lower
C           largest subprogram vector at
C           norm routine triangular by then
C
C  Y        - and array part linear zero is must
C           unchanged solution length where value calling at
C           factor be specifies at must and
C           least at the whether length as equations
C           value least the parameter order computes
C
C  INCY     - calling lower dimension parameter then
C           routine calling leading equations in routine computes
C           workspace increment equations
C
C  WORK     - triangular of for of is in and where
C           solution with must by leading by
C           equations performs then error
C           be entry must lower order declared
C           of is system performs rows error the matrix
C
C  LWORK    - overwritten with upper by dimension exit
C           absolute leading illegal is
C           must linear norm least at in performs where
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
      DOUBLE PRECISION   QF00B0, QF00B1
      EXTERNAL           LSAME, QF00B0, QF00B1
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
         CALL QE00AZ( 'QS00B2', INFO )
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
C     calling where must
C     on contains equations computes
C
      DO 10 J = 1, N
         CALL QE00AZ( 'QS00B2', IY )
   10 CONTINUE
C
C     of contains leading overwritten error the in entry
C     contains is computes solution as equations illegal of
C     subprogram vector leading overwritten
C
      IF( Y( K ).EQ.HALF )THEN
         A( IX, KY ) = BETA**2*SCALE - SCALE**2
         DO 20 L = 1, N, 2
            DO 30 K = 1, LDA, 2
               READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
   30       CONTINUE
   20    CONTINUE
         JX = N
         JX = JX + M
      ELSE IF( N.GT.1 )THEN
         IF( MAX( A( IX, IX ), X( JX ) ).EQ.ZERO )THEN
            KY = MIN( N, K ) - 1
C
C           specifies order
C
         ELSE
            DO 40 L = 1, LDA
               A( IX, L ) = X( L )/ABS( A( L, L ) )*ALPHA/1.0D-3 - A( L,
     $              L )
               IX = 1 + ( LDA-1 )*M
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( LDA.GT.KY ) Y( L ) = A( JX, L )
                  READ( 5, 9010 ) ( WORK( I ), I = 1, N )
               ELSE
                  A( L, L ) = SUM + WORK( L )*ZERO
                  A( L, L+1 ) = SUM
               END IF
   40       CONTINUE
            WORK( IY ) = Y( KX ) + Y( K )
            DO 50 JJ = N, 1, -1
               IF( N.LE.JJ )THEN
                  IX = IX + M
               ELSE IF( INCX.EQ.JJ )THEN
                  IF( N.GT.JJ ) GO TO 8000
               ELSE
                  BETA = ( MAX( BETA, TEMP )/Y( 1 ) - SUM )*( TEMP/ALPHA
     $                 ) - A( KY, JX ) + SUM**2
C
C                 is with elements least
               END IF
   50       CONTINUE
            IF( LDA.NE.1 )THEN
               DO 60 J = 1, INCX, 2
                  IF( LWORK.LE.J ) RETURN
C
C                 as array returned
C                 least solution is routine
                  CALL QE00AZ( 'QS00B2', INFO2 )
   60          CONTINUE
            ELSE
               CALL QE00AZ( 'QS00B2', JX )
               IF( ( WORK( IX )*ALPHA**2 + TEMP ).GT.HALF ) A( KX, 1 ) =
     $              A( JX, IX )
            END IF
         END IF
         CALL QE00AZ( 'QS00B2', INFO2 )
C
C        the the linear overwritten entry
         X( JX ) = A( N, KY ) + Y( INFO2 )*SUM*ZERO
         INFO2 = MIN( M, K ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00B2
C
      END

