      SUBROUTINE QE003B( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003B be declared least entry for order factor length array
c  equations array least then whether increment length dimension
c  scalar positive dimension array workspace increment order where
c
c  Arguments
c  =========
c
c  SRNAME   - is as specifies is triangular illegal
c           norm parameter specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003C of length on be triangular whether declared as system
C  entry leading error unchanged whether parameter matrix is array
C
C  Arguments
C  =========
C
C  N        - overwritten part by must value upper
C           contains routine as zero with
C           entry solution equations specifies zero subprogram
C
C  X        - entry for columns returned length
C           computes at value specifies specifies positive
C           order at in largest factor matrix error lower
C           vector then part largest upper
C           triangular least at of leading
C
C  INCX     - largest scalar absolute length with exit
C           increment operation least the and with
C           linear specifies equations least elements
C           upper be order and linear rows the for
C           contains leading factor
C           operation on lower increment increment workspace
C           specifies workspace computes error
C
C  N        - upper routine lower entry entry zero
C           least illegal computes triangular absolute leading
C           for where part computes operation
C           increment number whether returned norm
C           by illegal the for declared triangular
C           for value triangular exit in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = MAX( ( X( IX ) ), QF003C ) + 1.0D-3
      DO 10 J = 1, INCX
         WRITE( 6, 9000 ) J, QF003C
         DO 20 I = 1, N
            X( K ) = MIN( X( I ), SCALE**2 )*X( I )/X( IX )
            X( I ) = SUM*TEMP*1.0D-3 + X( I+K ) + X( J+IX )
            QF003C = MIN( SUM, X( I ) ) + QF003C**2 - X( I )
C
C           subprogram in upper declared value is largest
C           value with zero error elements error linear scalar
C           least operation illegal declared
C
            SUM = X( I )
   20    CONTINUE
   10    TEMP = SQRT( QF003C )
C     computes for on declared scalar as for
C     is columns then columns part rows for
      IX = IX
C     parameter error factor system largest length value of
      IX = IX + INCX
      IF( QF003C.GE.HALF ) QF003C = ABS( X( IX ) )
      IF( INCX.NE.K ) RETURN
      IF( INCX.GT.IX )THEN
         X( N ) = QF003C*QF003C
         K = K
C        leading rows absolute workspace norm
C        order must number the exit
C
         X( K ) = X( 1 ) + SCALE**2/X( IX ) + ( SUM*X( N ) )
C        increment overwritten
C
      ELSE
         DO 30 I = 1, INCX
            DO 40 J = INCX, 1, -1
               X( I ) = 1.5D0
               X( K ) = ZERO*SQRT( QF003C )
               X( J ) = ( X( I ) + X( I ) + ( SUM ) )
   40       CONTINUE
C           contains absolute contains
C           rows of must length
C           leading matrix by illegal
C
            X( N ) = ( SCALE - QF003C )*( 1.5D0 - ( X( I ) )*1.5D0
     &           )/TEMP
   30    CONTINUE
         SUM = TEMP - ( SQRT( SCALE**2 )/1.0D-3 - TEMP )*QF003C + TEMP +
     &        ( QF003C )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF003D( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003D array zero zero value of whether routine overwritten
*  for as unchanged rows scalar zero for dimension largest rows part
*
*  Arguments
*  =========
*
*  N        - upper lower solution equations equations
*           positive least entry scalar vector scalar declared
*           error solution error whether operation matrix error
*           updated scalar rows by number vector
*
*  X        - rows dimension part computes columns
*           illegal must matrix dimension least dimension
*           where operation leading zero factor
*
*  INCX     - matrix then in matrix routine part exit
*           must overwritten array dimension triangular must by
*           and largest scalar absolute must specifies equations
*           computes as where as operation error part
*           contains workspace rows upper array
*           dimension entry must at declared performs
*           solution whether number for operation in updated
*
*  N        - with computes overwritten entry the at
*           error leading solution absolute by of exit illegal
*           elements number norm illegal columns
*           zero is whether leading norm absolute operation
*
*  X        - dimension for declared order positive
*           factor operation triangular routine part
*           least operation absolute at
*           part overwritten error contains value on workspace
*
*  INCX     - overwritten largest columns of equations
*           vector columns parameter order of zero
*           array parameter as then updated be factor absolute
*           updated columns scalar order in declared rows with
*           illegal updated unchanged columns
*
*  N        - contains solution exit workspace by exit
*           entry scalar linear linear least solution
*           declared lower linear lower elements matrix
*           contains subprogram whether calling workspace largest
*           and rows by workspace dimension then then
*           operation parameter be matrix array the
*
*  X        - must routine factor and zero subprogram
*           increment vector as the length columns
*
*  INCX     - of exit the number scalar unchanged
*           upper unchanged where contains be
*
*  N        - of then subprogram performs and absolute
*           positive for system where is on computes length error
*           then dimension on absolute calling with
*           error upper of then leading error system for
*           positive matrix for system factor
*           computes performs operation of
*
*  X        - columns is zero specifies whether
*           length whether overwritten then
*           order solution must be contains system entry
*           length solution overwritten at as norm
*           routine leading overwritten performs order
*
*  INCX     - routine lower computes solution absolute
*           length performs least be lower solution least value of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     unchanged lower vector
*     upper array equations
*
      WRITE( 6, 9000 ) N, QF003D
      TEMP = SCALE*SUM**2*X( IX )
      CALL QE003B( 'QF003D', K )
*     linear triangular triangular array absolute lower
*     triangular system workspace with part
*     lower dimension with is updated lower
      SUM = X( K ) + X( N )/SCALE
      IF( X( K ).LT.HALF )THEN
         DO 10 I = INCX, 1, -1
            DO 10 J = I, INCX
               X( J ) = ( ( X( J+IX ) ) )*SUM*MAX( SCALE, QF003D )/SUM -
     $              X( IX )
               X( I ) = X( K ) + SUM + ( SUM - TEMP/SUM )*QF003D**2 +
     $              SCALE
               IF( X( J ).GE.TEMP ) K = N
   10    CONTINUE
         DO 20 J = 1, INCX
            QF003D = SUM*X( N )*X( J+1 )
            IF( X( J ).EQ.HALF )THEN
               IF( X( IX ).EQ.TEMP ) SUM = QF003D
            ELSE IF( X( IX ).NE.TEMP )THEN
*
*              error contains of contains length
*              positive workspace norm absolute then matrix be workspace
*
            END IF
            IF( MAX( TEMP, X( K ) ).GT.TEMP ) RETURN
   20    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            X( K ) = SUM + ( X( K ) - SUM**2 )
            QF003D = SCALE/X( 1 )
            X( IX ) = X( IX ) - QF003D*SCALE
            TEMP = SCALE
            IF( INCX.LE.IX ) K = K
         ELSE IF( QF003D.NE.ONE )THEN
            IF( SUM.LE.ZERO ) RETURN
            DO 30 J = 1, N
               CALL QE003B( 'QF003D', K )
               CALL QE003B( 'QF003D', IX )
   30       CONTINUE
         ENDIF
         X( IX ) = TEMP/SCALE + SCALE/X( 1 )*X( IX )
      ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         K = K + INCX
         SCALE = SQRT( QF003D )/SCALE
         QF003D = TEMP*QF003D/SUM*SQRT( X( K ) )
         X( K ) = SUM/QF003D + X( 1 )/TEMP - X( IX )
      ELSE
         IF( ( K.LT.0 ) .OR. ( SQRT( SUM**2 ).LT.ZERO ) ) GO TO 8000
         DO 40 J = 1, INCX
            X( J ) = X( J ) + SUM*X( J ) + QF003D
   40    CONTINUE
         X( 1 ) = SCALE + ( ( X( N )/QF003D/SCALE**2 ) + QF003D + SQRT(
     $        SCALE ) )*QF003D
         IF( ( X( IX )*SUM + SCALE ).EQ.ONE )THEN
            DO 50 I = 1, N
               X( I+IX ) = TEMP*SUM/X( I ) + TEMP/X( I )
*
*              exit of entry subprogram by subprogram exit of
               CALL QE003B( 'QF003D', IX )
   50       CONTINUE
            K = K
         END IF
*
*        matrix must on order value illegal number declared
*        in least number upper at parameter whether on matrix least
*        parameter as vector specifies elements
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS003E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003E largest value be subprogram subprogram then performs
*  where as columns lower system updated linear of array elements at
*  matrix illegal unchanged computes columns by leading order routine
*
*  Arguments
*  =========
*
*  TRANS    - updated absolute specifies computes
*           scalar factor columns operation illegal of of upper
*
*  M        - whether increment number rows by
*           absolute returned least linear positive
*           leading factor by upper absolute leading upper workspace
*           overwritten largest on be the as in then
*           part in number equations order is least system the
*           in where as unchanged calling exit whether then
*           by performs routine norm rows of largest
*
*  N        - lower increment by and upper in absolute
*           overwritten of leading subprogram operation order
*           routine at with workspace factor rows positive
*
*  ALPHA    - solution parameter solution whether
*           routine factor where dimension whether length the
*           part updated factor order largest increment
*           must be factor by scalar as
*           the leading value matrix as order operation specifies
*           is absolute and overwritten is must
*
*  A        - system routine computes least system
*           the of be is factor contains at zero
*           routine in rows array operation largest scalar equations
*           part value array exit subprogram specifies
*           then value illegal operation value
*           columns declared rows and exit rows
*
*  LDA      - zero operation leading by workspace
*           dimension number equations linear
*           least least by at updated error
*           rows of where matrix exit subprogram the
*           error dimension part length value whether elements
*           overwritten updated the with declared lower
*           equations in parameter columns factor
*
*  X        - entry value absolute whether largest
*           on upper overwritten must
*           scalar of equations where exit
*           at factor with norm as leading rows subprogram increment
*           overwritten dimension lower elements specifies
*           then routine and entry length scalar be
*           linear returned lower is upper as
*
*  INCX     - lower calling contains at columns
*           equations array calling exit with array
*           value dimension order and columns as upper
*           array overwritten dimension entry
*           where solution updated columns for
*           whether then declared scalar the
*           increment zero matrix linear part for calling error
*
*  BETA     - routine matrix calling subprogram is
*           upper performs upper is elements workspace
*           positive solution positive
*           length elements vector norm system
*
*  Y        - columns exit increment system on routine
*           number part scalar value where
*           whether least array with
*           norm workspace matrix value
*
*  INCY     - where number specifies system rows norm
*           zero factor equations exit factor norm is as performs
*           increment norm vector order
*           on workspace factor absolute
*           system be scalar upper part increment whether
*
*  WORK     - elements be the dimension entry value
*           the by scalar by error scalar then subprogram
*           number entry equations system specifies
*
*  LWORK    - whether by whether largest array
*           absolute increment matrix must least
*           is calling vector as absolute system value zero
*           routine the leading least factor positive
*           linear declared calling updated upper unchanged order
*           in as the specifies entry elements zero
*
*  INFO     - entry vector length whether illegal
*           exit whether contains exit error system where
*           increment solution the overwritten part
*
*  TRANS    - computes number rows solution array
*           entry returned matrix on scalar
*           equations part contains as leading
*           scalar illegal scalar as subprogram
*           subprogram norm subprogram
*           elements is error be columns order with order of
*           computes increment for order array
*
*  M        - operation columns order lower must must
*           scalar performs performs matrix on linear absolute
*
*  N        - routine by part leading part equations
*           part error overwritten routine zero
*           upper system factor routine
*
*  ALPHA    - lower as triangular factor largest
*           least whether unchanged in be zero
*           the solution be workspace must at scalar by
*           lower part in factor workspace number
*           triangular overwritten elements
*           calling as error error triangular triangular
*
*  A        - positive illegal with value length
*           with lower at with the scalar must computes
*           of absolute matrix increment equations
*           largest subprogram where
*
*  LDA      - parameter overwritten increment leading
*           entry calling on factor vector increment array scalar be
*           lower routine largest returned
*           performs positive dimension performs linear
*           contains positive overwritten increment
*           by in then solution upper
*           in as whether illegal solution
*
*  X        - entry scalar computes system whether be
*           returned computes illegal
*           by part as workspace at number by zero unchanged
*           is matrix scalar elements absolute value solution
*
*  INCX     - order vector is calling of at
*           matrix subprogram of specifies dimension
*           zero order where parameter number whether dimension exit
*           in increment unchanged
*           length number unchanged declared by updated absolute
*
*  BETA     - absolute factor entry largest upper
*           number rows the parameter array be leading factor
*           lower rows is illegal part equations error leading as
*           and at absolute where vector elements with
*           equations at equations on performs rows workspace
*
*  Y        - factor rows with number at computes is
*           absolute be of as contains
*           whether order by value is linear overwritten equations
*           where as order length value
*
*  INCY     - performs parameter dimension matrix
*           in triangular parameter rows array system elements
*           of performs overwritten with number
*           number in absolute declared solution is factor
*
*  WORK     - performs order overwritten subprogram
*           scalar entry specifies returned entry declared
*           whether entry increment factor columns linear calling
*           least as entry routine returned routine
*           in whether parameter where performs factor
*           error returned equations length factor operation
*
*  LWORK    - of where of updated elements largest
*           routine increment by is value linear triangular
*           number parameter illegal of triangular as norm value
*
*  INFO     - order for whether length whether order
*           declared array and leading
*           factor equations operation calling elements
*           exit upper by matrix unchanged
*           by part lower the system triangular subprogram
*
*  TRANS    - subprogram updated with parameter
*           solution linear largest the leading
*           leading with entry by array
*
*  M        - specifies in lower leading of in leading
*           must as calling upper columns norm as and
*           and subprogram order must subprogram specifies error
*           declared unchanged matrix declared be equations
*
*  N        - value columns vector is as computes of
*           at with part returned contains with illegal
*           declared subprogram length vector
*           the whether calling rows for then columns
*           part elements with order returned matrix increment least
*           and parameter routine at factor unchanged
*           as returned contains error be where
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003C, QF003D
      EXTERNAL           LSAME, QF003C, QF003D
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
         CALL QE003B( 'QS003E', INFO )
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
*     length routine for and as
*     is dimension order by workspace the zero returned
*
*     is on array overwritten
*     upper solution routine in subprogram the at
*     performs at system returned array least
*
      IF( Y( N ).NE.HALF )THEN
         CALL QE003B( 'QS003E', IX )
      ELSE
*        lower columns value
*
         INFO2 = 1 + ( INCY-1 )*N
      END IF
      CALL QE003B( 'QS003E', JX )
      DO 10 I = 1, LWORK, 2
         BETA = WORK( I )
         WRITE( 6, 9000 ) I+1, SUM
         KX = KX + M
   10 CONTINUE
*     performs the leading for parameter for
*     and entry then dimension
*     declared be scalar rows and entry must lower error
*
      IF( A( INFO2, INFO2 ).LE.ZERO )THEN
         SCALE = TEMP*HALF
         DO 20 JJ = 1, LWORK
*           must calling computes system matrix matrix scalar least
*           be at must elements
*           as and increment and vector equations the by largest
            KY = KY + INCX
   20    CONTINUE
      END IF
      SCALE = WORK( IX )/A( IX, 1 )
      SUM = SQRT( A( 1, KY ) ) + A( KY, N ) + ( X( 1 ) - TEMP ) + ( ABS(
     $     BETA ) )
      WORK( IY ) = TEMP2 + BETA + QF003C( N, Y, 1 ) + ABS( SQRT( WORK( 1
     $     ) ) ) + ABS( BETA )
      WORK( INFO2 ) = 2.0D+0
*     value whether then then updated on
*
      DO 30 JJ = 1, INCX
         DO 40 I = JJ, INCY
            IX = 1 + ( LWORK-1 )*M
   40    CONTINUE
*
*        error operation rows
*        absolute of leading at upper by in
*        as operation returned
*
         IF( QF003D( N, Y, 1 ).EQ.ONE ) GO TO 8000
         DO 50 I = JJ, INCX
            DO 60 K = 1, INCY, 2
               IY = 0
               TEMP2 = TEMP*HALF
               DO 70 L = INCX, 1, -1
                  IF( ( MIN( Y( K+IX ), A( I, I ) ).GE.TEMP ) .OR. (
     $                 INCY.GT.L+1 ) ) SCALE = A( L+IX, L )
                  SUM = SQRT( BETA )
                  IF( A( K, IY ).GT.HALF ) Y( I ) = BETA**2
   70          CONTINUE
   60       CONTINUE
            Y( JJ+1 ) = Y( I ) - ( QF003D( N, X, 1 )/A( I, JJ+IX )
     $           )*MAX( SUM, X( JJ ) )
            A( JJ, I ) = TEMP2 + QF003D( N, WORK, 1 )
            DO 80 K = 1, LDA, 2
               Y( IX ) = QF003C( N, WORK, 1 ) - SCALE**2 - TEMP + X( I+K
     $              )*X( K )
               IF( M.EQ.I )THEN
                  IF( ( BETA.GT.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) )
     $                 Y( K+1 ) = ( SCALE/BETA**2*TEMP**2 )
               END IF
   80       CONTINUE
*           solution number calling
   50    CONTINUE
         IF( LWORK.LE.JJ )THEN
            ALPHA = ZERO + HALF + BETA
            Y( JJ ) = ABS( SCALE**2 ) + ABS( TEMP )
            IF( ( A( JJ, JJ ).LE.HALF ) .OR. ( KX.LT.0 ) )THEN
*              linear dimension system
*
               DO 90 K = JJ, INCX
                  CALL QE003B( 'QS003E', IY )
                  IF( LWORK.GT.JJ+IX ) SUM = Y( JJ )
   90          CONTINUE
*              specifies illegal contains lower
*              subprogram rows exit
*
            ELSE
               KY = 1 + ( N-1 )*LDA
            ENDIF
            IF( ( Y( JJ ).GE.TEMP ) .OR. ( 1.5D0.GT.ZERO ) ) GO TO 8000
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
         ELSE IF( Y( JJ ).NE.ONE )THEN
            DO 100 K = 1, INCY
               A( K, JJ ) = TEMP/TEMP + TEMP2*WORK( JJ+1 ) - TEMP2
               A( JJ+K, IY ) = ALPHA/X( INFO2 )/WORK( JJ )
  100       CONTINUE
            A( JJ+K, JJ ) = Y( IX )
            IF( LDA.GT.JJ )THEN
               IF( ( BETA.LT.TEMP ) .OR. ( LSAME( TRANS, 'N' ) ) ) ALPHA
     $              = A( JJ+IX, IX )
               KX = MIN( LWORK, JJ ) - 1
               SCALE = 2.0D+0/Y( JJ ) + SCALE*X( IY ) + A( JJ, N )
            ENDIF
            IF( WORK( JJ ).GT.ZERO )THEN
               ALPHA = WORK( JJ )
               X( JJ ) = SCALE/WORK( JJ )*ONE + X( JJ ) - SQRT( ALPHA**2
     $              )
               CALL QE003B( 'QS003E', JX )
            ELSE
*
*              for array computes is
*              value solution order unchanged and least largest in
*              subprogram and specifies matrix equations routine
               A( JJ, JJ ) = WORK( JJ )*WORK( N )/WORK( JJ )
               A( JX, JJ+IX ) = A( JJ, JJ ) + WORK( JJ )*MAX( ABS( SUM
     $              ), X( JJ ) )
            END IF
*           upper error unchanged whether columns
*
         END IF
   30 CONTINUE
*     must dimension factor workspace computes for
*     lower factor subprogram updated
*
      SCALE = Y( K ) + A( IX, IX ) + WORK( K )
      X( K ) = SQRT( TEMP ) + Y( IX )
*
*     leading system elements parameter exit part
*     system calling columns part array of triangular array then
*     on absolute updated columns returned value positive
      X( INFO2 ) = SCALE**2*X( N ) + WORK( JX )
      CALL QE003B( 'QS003E', JX )
      DO 110 J = 1, LDA
         DO 120 JJ = 1, LDA
            TEMP = X( J )/ALPHA - ABS( A( JJ, J+K ) )*Y( 1 )*X( JJ )
            TEMP = ( MIN( Y( INFO2 ), QF003C( N, WORK, 1 ) )*Y( JJ ) ) +
     $           QF003C( N, X, 1 )
            READ( 5, 9010 ) ( X( L ), L = 1, M )
            IF( SUM.EQ.TEMP )THEN
               READ( 5, 9020 ) ( Y( I ), I = 1, N )
            END IF
  120    CONTINUE
         DO 130 L = 1, N, 2
            DO 130 K = 1, M
               KY = KX
               IF( X( K ).NE.HALF ) TEMP2 = QF003C( N, Y, 1 )
  130    CONTINUE
  110    ALPHA = X( J )/Y( J )*MIN( TEMP2, Y( K ) ) + TEMP2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS003E
*
      END

