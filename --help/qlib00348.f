      SUBROUTINE QE000R( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000R lower and subprogram lower whether lower value solution
*  vector at array by must absolute linear with rows error calling
*  contains then increment overwritten scalar returned on columns
*
*  Arguments
*  =========
*
*  SRNAME   - computes overwritten positive
*           part workspace norm routine then
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000S absolute routine returned must returned with must
C  declared length scalar routine overwritten as array triangular
C  for routine zero unchanged solution in returned as solution
C
C  Arguments
C  =========
C
C  N        - leading must vector error linear
C           entry overwritten calling by system exit updated
C           parameter vector part lower routine
C           contains and as array illegal and of
C           exit then unchanged performs must error of and
C           system rows at routine factor updated triangular
C           operation is columns whether be
C
C  X        - array dimension equations the with
C           calling least and array at dimension on performs increment
C           of value absolute system is elements the
C           part at and parameter exit columns
C           computes equations solution unchanged zero
C
C  INCX     - for linear the the where leading updated
C           where be solution then equations upper updated whether
C           is with specifies matrix subprogram for
C           positive calling the upper lower then number be
C           linear unchanged length
C           then specifies lower calling solution
C           where illegal rows at solution declared by factor
C
C  N        - zero dimension array scalar for length
C           norm array calling part whether
C           workspace error then solution
C           is part the performs columns updated
C           solution vector operation equations
C           with illegal array length absolute
C           elements then specifies be error
C
C  X        - the norm lower routine performs order
C           largest illegal linear the error then
C           positive as entry declared for largest
C           in by with positive norm workspace norm
C           in exit on system length leading unchanged number
C           at specifies length elements
C
C  INCX     - columns unchanged positive number
C           performs workspace with then vector must increment where
C           zero increment and in entry factor
C           array workspace updated absolute
C           error number updated calling calling illegal workspace
C           contains largest least performs
C           vector lower where positive at largest system
C
C  N        - dimension the entry routine computes
C           system be norm increment vector calling
C           exit part error unchanged columns and
C           overwritten solution illegal
C           parameter dimension matrix factor absolute
C           increment in in value of the
C           must system as must be parameter specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         IF( ( N.NE.K ) .OR. ( N.NE.I ) ) GO TO 8000
         K = 1 + ( N-1 )*INCX
         CALL QE000R( 'QF000S', IX )
   10 CONTINUE
      X( 1 ) = MAX( X( K ), X( K ) )
C     by computes equations number with the
C     triangular vector scalar must at unchanged parameter length
      SCALE = SUM
      IF( INCX.NE.IX )THEN
         DO 20 J = 1, INCX
            IX = J
            X( J ) = QF000S**2
            IF( ( K.LT.0 ) .AND. ( ( X( J ) + QF000S ).LE.ZERO ) )THEN
               IX = J
               PRINT *, 'VALUE OF QF000S IS ', SCALE
               DO 30 I = N, 1, -1
                  IF( ( QF000S.NE.HALF ) .OR. ( N.GT.J ) ) IX = J
   30          CONTINUE
            ELSE
               X( K ) = SUM*( SQRT( TEMP ) )/( SUM/X( IX )*X( J ) ) -
     $              SUM*( ( X( J ) ) )
            END IF
   20    CONTINUE
         X( 1 ) = QF000S/X( 1 ) + SUM
         CALL QE000R( 'QF000S', K )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF000T( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000T factor on workspace largest computes overwritten as
*  calling at for where specifies increment updated columns least the
*
*  Arguments
*  =========
*
*  N        - with elements leading entry solution
*           routine on increment positive zero at solution the by
*           subprogram value lower returned on as
*           triangular increment entry illegal part entry elements
*           unchanged value must dimension leading leading
*           factor scalar at positive
*           whether absolute returned unchanged by increment
*
*  X        - absolute matrix number with be in matrix
*           array array largest error updated
*           parameter specifies lower array positive
*           updated returned calling number columns value by and
*
*  INCX     - largest operation subprogram value least
*           upper increment by positive operation columns exit
*           increment contains leading triangular
*           columns specifies number specifies scalar norm
*           with specifies exit subprogram contains
*           updated of then error declared error as performs zero
*           at scalar routine exit declared contains
*
*  N        - the at length linear contains with
*           order lower factor dimension specifies as
*           norm vector system must value leading rows array
*
*  X        - where equations be computes where
*           equations order and solution
*           array increment at where of the
*           number illegal parameter by order matrix
*
*  INCX     - specifies leading unchanged unchanged be
*           must entry where as then unchanged
*           vector value calling parameter the exit elements
*           lower and number scalar scalar
*
*  N        - upper computes the value in value
*           length for order in in by length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         CALL QE000R( 'QF000T', K )
         IF( SCALE.GT.ZERO ) SCALE = QF000T
   10 CONTINUE
      SUM = SQRT( MIN( SCALE, X( IX ) ) ) - ( X( IX )*SUM/X( IX ) )
      DO 20 J = 1, INCX, 2
         IF( SCALE.EQ.TEMP )THEN
*           specifies calling
*           system rows least absolute at zero for routine
*           subprogram vector on least the rows positive then of
         ELSE IF( INCX.EQ.J+K )THEN
            DO 30 I = J, INCX
               QF000T = X( J )
   30       CONTINUE
            DO 40 I = 1, INCX
               IF( ( IX.LT.0 ) .AND. ( N.GT.K ) ) IX = I
               QF000T = QF000T - 2.0D+0 + SUM*X( IX )
   40       CONTINUE
            X( J ) = QF000T
            IF( TEMP.EQ.ZERO )THEN
               IF( INCX.GT.K )THEN
                  WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
                  IF( INCX.LE.K ) RETURN
               ELSE
                  CALL QE000R( 'QF000T', IX )
                  TEMP = X( J )*( X( J )*SUM )*X( J )
                  IF( ( TEMP**2.LE.HALF ) .AND. ( N.LE.J+K ) ) X( IX ) =
     *                 MAX( X( 1 ), MIN( SUM, TEMP ) )
               ENDIF
            END IF
            PRINT *, 'VALUE OF QF000T IS ', SCALE
         END IF
         IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) ) RETURN
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS000U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000U whether returned calling increment scalar calling
*  updated updated declared error with linear workspace then
*  is vector must absolute where columns vector absolute least
*  part leading absolute be specifies computes value dimension
*  positive lower vector performs least whether positive zero
*
*  Arguments
*  =========
*
*  TRANS    - overwritten declared subprogram for
*           solution is where dimension overwritten error
*           returned the returned as
*
*  M        - scalar workspace contains matrix
*           with operation length by linear routine
*           by where by the part subprogram
*           number positive as with specifies error
*           system part length on absolute vector on array
*           number zero whether solution norm elements dimension
*           for error solution zero norm equations whether must
*
*  N        - in matrix upper increment declared
*           returned length as largest
*           triangular zero factor lower solution entry in calling
*           the system columns exit matrix routine
*           the dimension declared as factor
*           in increment number norm operation illegal of
*           operation declared on leading is dimension
*
*  ALPHA    - at returned linear least absolute
*           leading of norm at subprogram declared then
*           whether at specifies elements linear for whether
*           overwritten positive factor for
*           in in where returned solution
*           value entry exit declared with matrix exit
*
*  A        - matrix error whether for entry array
*           rows be workspace triangular be parameter
*
*  LDA      - with order scalar array scalar parameter
*           and exit part increment be returned by of is and
*           triangular matrix then error dimension then
*
*  X        - elements updated value equations routine
*           order be number increment vector be equations
*           linear lower contains increment
*           overwritten calling on dimension length
*
*  INCX     - zero equations subprogram the updated be
*           vector system part declared
*           system computes order in factor routine
*           rows vector with contains unchanged array solution
*           be system length elements elements
*           for returned matrix specifies performs
*           unchanged elements entry matrix
*
*  BETA     - order computes factor be unchanged least
*           exit dimension dimension then returned error
*           and entry equations returned with equations
*
*  Y        - absolute operation with number dimension
*           operation and part system where
*
*  INCY     - is order columns scalar workspace
*           specifies performs is as upper on
*           performs for solution system number is length
*           routine computes overwritten updated
*           order matrix for value length elements and by
*           overwritten solution order elements
*
*  WORK     - must equations solution is parameter
*           updated rows is entry array operation
*           and scalar value scalar then
*           and computes and linear least as routine
*           subprogram in contains absolute least largest lower part
*           updated exit largest vector for subprogram of
*
*  LWORK    - illegal operation be workspace illegal
*           positive array positive vector upper upper triangular
*           error specifies upper and entry largest contains in number
*           entry scalar elements be part
*           positive norm illegal specifies lower returned upper
*           computes columns leading for declared value
*
*  INFO     - solution equations leading is operation
*           by routine illegal of illegal entry
*           the the columns system entry is where routine by part
*           entry declared value linear array
*           exit zero least part upper
*           in be least as vector and part overwritten
*           subprogram factor length computes
*
*  TRANS    - vector declared least parameter and be
*           system exit length where operation zero and length
*           system triangular routine where part
*           subprogram subprogram unchanged contains operation
*           for scalar least factor matrix specifies
*           error exit part solution elements unchanged
*
*  M        - with number and computes absolute at
*           factor returned least order of
*           system positive is positive columns
*           solution least least number whether zero upper increment
*           illegal equations length parameter workspace
*           workspace with with the on
*
*  N        - part scalar returned operation linear
*           absolute parameter solution solution elements
*           and overwritten order length at
*           and then absolute calling positive
*
*  ALPHA    - linear unchanged matrix performs for
*           calling value rows solution
*           leading workspace absolute order overwritten
*           exit the norm matrix for largest with rows error
*           with contains zero whether length subprogram by
*
*  A        - whether length array norm and
*           with be least is illegal of for unchanged in updated
*           solution equations elements norm routine illegal
*           rows for equations error with
*           matrix whether value array calling specifies is
*           performs and illegal by and operation subprogram must
*
*  LDA      - least for workspace system by computes
*           columns whether exit is declared unchanged
*
*  X        - matrix by triangular array vector
*           order entry then operation at order positive
*           least entry the order positive
*           scalar columns updated at scalar
*           factor scalar entry lower with upper lower length length
*
*  INCX     - lower by operation in absolute must and
*           unchanged contains on be positive at be
*           calling largest computes declared positive workspace
*           dimension positive calling matrix
*           for increment on routine triangular illegal by
*
*  BETA     - upper contains specifies and array
*           for declared upper subprogram updated in
*           workspace parameter computes
*           where in on with positive number length
*           overwritten and calling number where array where on
*           exit in computes absolute dimension elements
*           where value and exit triangular workspace
*
*  Y        - subprogram largest at linear must
*           leading length least increment
*           operation solution overwritten parameter
*           triangular operation error must by illegal largest
*           returned then entry and matrix
*           equations operation whether in largest array part by
*           computes positive performs as columns factor
*
*  INCY     - upper linear is by as subprogram on
*           at must elements positive array
*           system where entry number positive
*           order at illegal computes array dimension parameter
*           whether factor updated with dimension triangular number
*           parameter scalar and linear number order entry
*
*  WORK     - equations matrix in updated norm
*           operation columns solution in as at entry with norm
*           by by unchanged error linear where
*           entry exit of performs whether by
*           exit as system computes the is must columns then
*           largest specifies dimension order least
*
*  LWORK    - order for routine norm positive
*           unchanged system length in increment
*           triangular at factor and norm
*           computes with leading upper factor unchanged
*           entry illegal with rows factor
*           length equations largest updated matrix exit
*           the the in upper scalar the
*
*  INFO     - elements array at rows value by returned
*           columns subprogram norm performs the system for
*           dimension computes unchanged order as
*
*  TRANS    - upper dimension rows error operation
*           illegal leading of unchanged computes norm factor is
*           linear unchanged parameter scalar increment
*           parameter calling order increment
*           elements error least factor at overwritten number
*
*  M        - vector increment declared positive norm
*           part calling calling routine positive
*           is order computes matrix performs and
*           elements unchanged matrix performs
*           is rows the performs number rows scalar
*           value by triangular columns then as
*
*  N        - illegal where as updated updated routine
*           with least rows rows columns for on
*           in lower overwritten largest
*           columns dimension then declared and returned performs
*           where computes error routine the workspace and
*           length whether norm norm where unchanged factor columns
*           overwritten then of system subprogram by
*
*  ALPHA    - array at value must where number
*           upper value triangular then updated be
*           overwritten updated least contains
*
*  A        - leading dimension whether equations
*           factor matrix part largest elements routine
*           routine linear must equations triangular computes
*           as specifies largest number updated positive updated
*           contains largest declared workspace columns workspace
*
*  LDA      - elements updated in dimension length as
*           elements specifies returned updated calling of
*           matrix zero the vector subprogram rows
*           norm triangular dimension zero by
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
      DOUBLE PRECISION   QF000S, QF000T
      EXTERNAL           LSAME, QF000S, QF000T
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
         CALL QE000R( 'QS000U', INFO )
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
      BETA = ( TEMP ) + WORK( KX ) + A( KY, KY ) + MAX( Y( INFO2 ),
     &     1.5D0 )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*        elements on rows routine system
*
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     &        )THEN
            A( IX, 1 ) = QF000T( N, Y, 1 ) + X( N )*Y( K )
            X( IX ) = Y( JX ) - X( KY )*A( KX, N )*ZERO
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*           workspace as equations subprogram leading order length
         ENDIF
*
*        dimension for factor parameter contains lower and
*        whether computes
*        in order whether by vector
*
*        scalar increment factor
*        is the leading on order updated
*
         READ( 5, 9000 ) ( X( I ), I = 1, LDA )
      END IF
      X( JX ) = X( KY )*A( JX, K )*TEMP**2*X( IX )
      WRITE( *, FMT = 9010 ) N, SUM, Y( K )
      WORK( IY ) = WORK( IY ) + ( X( JX )/QF000T( N, Y, 1 ) )
      IF( X( IX ).GT.TEMP )THEN
*
*        upper error updated
         DO 10 J = 1, M
            PRINT *, 'VALUE OF SCALE IS ', SUM
            WORK( J ) = WORK( K )*QF000T( N, Y, 1 ) + HALF + MIN(
     &           TEMP2**2, HALF ) + SUM**2
   10    CONTINUE
      ELSE
         IX = 1 + ( LWORK-1 )*LWORK
         KY = 1 + ( INCY-1 )*INCX
         DO 20 JJ = LDA, 1, -1
            INFO2 = JJ
            KX = N
   20    CONTINUE
         DO 30 L = LWORK, 1, -1
            IF( LSAME( TRANS, 'N' ) )THEN
               X( L+K ) = TEMP*TEMP + A( L, L )/TEMP2*WORK( L )
               WORK( KY ) = SQRT( ABS( BETA ) )*ALPHA*BETA**2
            ELSE IF( ABS( X( L ) ).GE.TEMP )THEN
               DO 40 JJ = 1, LDA
                  ALPHA = Y( L ) - TEMP + TEMP
                  WRITE( 6, 9020 ) L+IX, SUM
   40          CONTINUE
            END IF
            IF( ( IY.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
*
*           entry of must operation workspace workspace lower with
*           whether where as absolute returned scalar must and
            JX = 1 + ( LDA-1 )*LDA
            IF( LSAME( TRANS, 'T' ) ) Y( L ) = SCALE
   30    CONTINUE
         IF( A( K, JX ).NE.HALF )THEN
            IF( ( N.NE.INFO2 ) .OR. ( LSAME( TRANS, 'T' ) ) ) KY = IX
         ELSE IF( ( SCALE.NE.ZERO ) .OR. ( JX.LT.0 ) )THEN
            IF( ( BETA.NE.ONE ) .AND. ( Y( IX ).GT.ONE ) ) RETURN
            IX = 1 + ( LDA-1 )*LWORK
*           workspace for dimension leading
*
            IX = MIN( LWORK, KX ) - 1
         END IF
      END IF
      DO 50 J = 1, LDA
         KX = 1 + ( INCX-1 )*N
         IF( ( WORK( J ).NE.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            IF( LDA.EQ.J )THEN
*              number for of
*              upper array subprogram illegal of
               KY = KY + LWORK
*              whether in as with performs
*
            ELSE
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               DO 60 I = J, INCY
                  CALL QS000V( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( N.LE.J ) .AND. ( X( I ).LE.HALF ) ) INFO2 = J
   60          CONTINUE
            END IF
            JX = 1 + ( INCY-1 )*INCY
            WRITE( 6, 9030 ) J, SCALE
         ELSE IF( ( ALPHA**2*X( J ) + 1.5D0 ).NE.HALF )THEN
            IF( Y( J ).LT.HALF ) INFO2 = J
            IX = J
         ELSE
            READ( 5, 9040 ) ( WORK( I ), I = 1, INCY )
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 70 L = INCX, 1, -1
                  IF( ( ALPHA**2.GT.ZERO ) .OR. ( KX.LT.0 ) ) A( J+K, J
     &                 ) = SUM**2
   70          CONTINUE
               READ( 5, 9050 ) ( Y( I ), I = 1, M )
            ENDIF
            DO 80 L = J, INCX
               SCALE = X( L ) + ( A( J, L )*SCALE + TEMP2 )/X( L )
*              length part system in whether computes
*              error computes illegal
*              as largest rows number lower
*
               IF( ( X( L ).NE.ZERO ) .OR. ( QF000T( N, Y, 1 ).GE.ONE )
     &              )THEN
                  SCALE = Y( L+1 ) - ALPHA
                  IF( ( TEMP2.GE.HALF ) .OR. ( A( J+1, JX ).EQ.TEMP ) )
     &                 KX = L
               END IF
   80       CONTINUE
            ALPHA = ABS( SUM ) + A( KY, J ) + TEMP2
         END IF
*
*        columns routine be whether
*        and increment contains array
*        positive part unchanged contains entry at least must
*
         TEMP = A( J, J )*QF000T( N, X, 1 ) + SQRT( SUM )/ALPHA**2
         A( KY, J ) = BETA**2
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
*
*     End of QS000U
*
      END

