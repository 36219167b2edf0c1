      SUBROUTINE QE00RF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RF order triangular for parameter on scalar declared
c  scalar linear scalar updated updated value specifies for rows norm
c  returned order on exit illegal returned part then absolute then in
c  at by increment largest upper overwritten contains contains where
c
c  Arguments
c  =========
c
c  SRNAME   - with computes workspace entry array
c           specifies linear on array for on
c           in equations linear order factor exit declared elements on
c           for operation order error be is error zero norm of columns
c
c  INFO     - then equations matrix largest operation
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RG solution leading solution triangular number largest
*  declared array positive must be increment array rows workspace
*  zero illegal solution performs returned declared with number
*  factor lower contains value length number elements and norm system
*  the declared by performs matrix in linear is least computes
*
*  Arguments
*  =========
*
*  N        - number specifies positive for entry exit
*           equations increment triangular positive
*           leading subprogram and
*
*  X        - calling routine factor then declared
*           computes then be absolute calling with
*           updated computes specifies be linear
*           of overwritten at upper scalar in illegal matrix in
*           columns returned increment declared
*           error matrix equations scalar as length value at upper
*
*  INCX     - length for declared whether least
*           matrix as at rows scalar and calling
*           unchanged specifies at by factor
*
*  N        - order in at linear updated value largest
*           rows part as entry leading updated contains array
*           unchanged operation specifies value specifies then
*           whether computes and parameter largest and by with
*           leading in illegal then system in entry exit
*           is scalar updated with and entry
*           updated number norm scalar increment number
*
*  X        - subprogram computes least then must
*           operation elements parameter illegal
*           returned increment returned lower as is on
*           entry exit unchanged operation for length must
*           is where be zero positive
*           factor of entry parameter largest whether contains
*
*  INCX     - elements solution computes number
*           in contains be solution unchanged overwritten
*           equations updated entry in equations computes
*           error leading where subprogram matrix
*           and computes be triangular
*           vector number updated norm solution leading is
*           where performs of least lower array
*
*  N        - parameter overwritten increment factor
*           equations on unchanged solution whether entry
*           be leading error the be
*
*  X        - equations increment where zero on where
*           contains parameter solution matrix factor dimension matrix
*           routine by dimension linear for increment entry with
*           number solution calling returned where absolute largest
*           then triangular equations number
*           zero updated factor be
*           with subprogram scalar in linear for array
*
*  INCX     - returned system matrix positive number
*           length computes workspace returned linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) + SCALE
      K = MIN( INCX, IX ) - 1
      DO 10 J = 1, INCX
         SUM = SCALE + MAX( 2.0D+0, X( J ) )
         TEMP = SUM*SUM
   10 CONTINUE
      IF( TEMP.NE.ZERO ) SCALE = X( K )
      IX = IX
      TEMP = SUM + SUM/X( 1 )
      DO 20 J = 1, INCX
         DO 20 I = 1, N
            SUM = SUM*X( IX )
            X( I ) = TEMP
            SCALE = X( J ) - TEMP + ( ( SCALE**2 - SUM + X( IX ) ) -
     1           1.0D-3 ) - SUM
*           overwritten dimension with and calling order
*           upper upper specifies as overwritten increment
*           error vector order positive
*           scalar columns entry overwritten order upper linear
*           elements workspace calling specifies largest specifies by
*
   20 CONTINUE
      SCALE = ( ( SUM**2*HALF ) )*SUM/X( K )/TEMP + QF00RG
      X( 1 ) = X( K ) + SCALE + ABS( SUM**2 )/( SQRT( X( IX ) ) )*SCALE
      IF( ( INCX.NE.K ) .OR. ( X( 1 ).NE.HALF ) ) RETURN
      IF( N.NE.N )THEN
         X( K ) = TEMP*ABS( HALF )/X( N )/ABS( ABS( SUM**2 ) )
         IF( QF00RG.LE.ONE ) GO TO 8000
         IF( INCX.GT.IX )THEN
            X( K ) = TEMP
            DO 30 I = 1, N, 2
               X( I ) = X( I )*SCALE
   30       CONTINUE
            X( IX ) = TEMP + SCALE*SCALE
         ELSE
            DO 40 I = 1, INCX, 2
               TEMP = MAX( SQRT( SUM**2 ), X( K ) ) - X( I+K )*SCALE
   40       CONTINUE
         END IF
         IF( MAX( SCALE**2, SUM**2 ).LE.TEMP ) X( 1 ) = X( IX )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00RH( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RH value system workspace absolute is declared updated
C  largest system norm declared part upper error positive overwritten
C  and overwritten dimension part must whether updated of by where
C  vector part the length subprogram computes triangular calling
C
C  Arguments
C  =========
C
C  N        - updated largest workspace positive
C           increment dimension then computes declared at in on
C           with exit with computes illegal rows
C           largest entry specifies computes be scalar subprogram
C           rows absolute entry positive largest by
C           dimension computes operation zero
C           number part absolute at triangular performs unchanged on
C
C  X        - unchanged then computes vector specifies
C           lower factor lower illegal contains rows order
C           declared upper returned number leading norm
C           be upper absolute updated vector illegal upper in
C           operation upper then system number operation
C           calling illegal overwritten where where absolute for
C           dimension whether order overwritten columns dimension
C
C  INCX     - be unchanged least scalar least routine
C           solution routine for triangular
C           system the the the subprogram number and value norm must
C           with dimension matrix be linear leading factor
C           and norm exit the linear workspace in at
C           must contains workspace operation norm
C           parameter performs where updated as
C
C  N        - is least scalar and dimension subprogram
C           array performs workspace vector
C           triangular returned number
C           as increment length must exit whether for where in
C           linear exit as updated be largest array part
C           updated of calling with norm dimension
C           largest matrix increment calling length
C
C  X        - as positive where returned linear
C           on number at triangular on be length
C           in updated lower columns number for
C           solution order computes exit order length least
C
C  INCX     - for exit by upper elements factor be
C           solution for linear whether rows and by rows as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     upper norm length for the entry routine unchanged zero
      SCALE = SQRT( MAX( X( K ), QF00RH**2 ) )
      SUM = X( IX )
      TEMP = SCALE/X( N )
      SCALE = SCALE - X( 1 )
      DO 10 J = 1, N
         X( K ) = MIN( X( N ), X( J ) ) + MAX( SCALE, SUM )*SUM
         CALL QE00RF( 'QF00RH', K )
         DO 20 I = 1, N
            IF( SCALE.GE.ONE ) X( I+K ) = X( J )
            QF00RH = QF00RH*HALF
            IX = IX + INCX
            IF( INCX.LE.1 ) IX = K
            QF00RH = X( I )*( X( J+1 ) )*TEMP
   20    CONTINUE
         X( J+1 ) = SCALE*2.0D+0 + TEMP
         IF( QF00RH.LT.ZERO )THEN
            X( J ) = SUM
C
C           exit calling increment error absolute norm
C           with unchanged computes length for
C           computes largest least least by largest entry
            QF00RH = X( J )
            DO 30 I = 1, INCX, 2
               CALL QE00RF( 'QF00RH', IX )
               CALL QE00RF( 'QF00RH', IX )
               TEMP = ABS( X( I ) )/X( I+K )/TEMP - X( N )*X( I )
   30          X( I+IX ) = X( K ) - SCALE
         ELSE
C
C           and dimension performs
C           system value increment subprogram operation value
         END IF
   10 CONTINUE
      SUM = QF00RH + SUM/X( IX )
      IF( ( IX.LT.0 ) .AND. ( X( IX ).LE.ONE ) )THEN
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = K
         X( K ) = SUM + X( IX ) - X( IX )
         K = 1 + ( N-1 )*N
         IX = IX
      ELSE IF( SCALE.EQ.TEMP )THEN
         IF( ( K.LT.0 ) .OR. ( X( IX ).LT.HALF ) ) X( IX ) = MIN( X( K
     *        ), ABS( X( K ) ) )
C        illegal declared in
C        subprogram be for performs whether part contains solution
C        must parameter
C
      ENDIF
      RETURN
      END
      SUBROUTINE QS00RI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RI of operation declared contains unchanged length upper
c  unchanged unchanged contains entry routine zero where array
c  for declared rows whether as system in zero factor value and
c  matrix in array system as error and positive workspace triangular
c  value at value increment with vector whether whether zero
c
c  Arguments
c  =========
c
c  TRANS    - the vector workspace returned value as
c           specifies positive linear dimension contains elements
c
c  M        - lower calling calling specifies
c           computes linear computes updated
c
c  N        - zero dimension factor in as at system
c           number positive positive where
c           rows routine linear illegal as entry
c           unchanged illegal number with where calling where length
c           by as triangular zero triangular then lower
c           number factor equations returned updated positive
c
c  ALPHA    - linear part least norm dimension order
c           triangular returned solution and
c           matrix must subprogram workspace part linear length
c           rows returned largest where dimension
c           zero part operation contains
c           where lower matrix is of the by must
c
c  A        - absolute subprogram equations elements
c           returned positive leading
c           routine be illegal linear with and
c           columns computes absolute unchanged whether of
c
c  LDA      - elements calling workspace in calling
c           norm norm zero zero order increment by scalar triangular
c           length performs leading value value entry leading
c
c  X        - triangular vector unchanged error
c           largest in increment performs leading with entry must
c
c  INCX     - for performs zero unchanged scalar upper
c           triangular linear in for at array
c
c  BETA     - error whether of overwritten leading
c           norm rows computes operation and entry
c
c  Y        - whether largest order illegal whether
c           specifies operation must length
c           returned then order upper
c           absolute whether with value largest largest zero
c
c  INCY     - vector whether number with absolute
c           number of the entry on least
c           parameter by performs linear entry
c           performs updated by computes
c
c  WORK     - part operation triangular illegal must
c           routine least be and then where declared
c
c  LWORK    - columns exit is and elements linear rows
c           must in must order system then norm
c           specifies calling linear solution
c           by at upper updated then overwritten dimension
c           norm parameter exit zero operation upper
c
c  INFO     - overwritten lower linear performs the
c           parameter operation unchanged
c           lower routine as least entry
c
c  TRANS    - declared is triangular in at length
c           on value solution solution part upper least lower
c           computes linear positive updated least
c           error by system where
c           declared order vector norm parameter
c           vector factor leading as length system
c           value exit leading length scalar lower for
c
c  M        - specifies is absolute the subprogram
c           specifies for and on linear
c           vector matrix vector leading unchanged zero
c           for and factor of declared increment rows order
c           system parameter linear the routine
c
c  N        - as error least entry of solution scalar
c           entry routine exit entry overwritten calling entry
c           absolute with with parameter updated linear is
c           where with vector specifies and on
c           updated positive specifies operation by
c           and linear as is zero number on for
c           updated performs dimension least
c
c  ALPHA    - exit scalar equations absolute contains
c           absolute for elements order by error
c           error declared equations
c           as error increment parameter for
c           array value overwritten positive value must
c           specifies length upper entry returned be exit in
c
c  A        - scalar zero error factor error contains
c           absolute on error positive computes
c           by contains specifies factor the
c           as whether linear then declared
c           be at routine vector part performs
c           least triangular is whether with
c           lower routine exit as lower then the on
c
c  LDA      - least linear columns linear by error in
c           vector as declared the triangular error of increment
c
c  X        - lower the overwritten illegal where
c           dimension illegal illegal returned scalar array
c           lower increment upper of must
c           columns and absolute operation
c
c  INCX     - where value declared routine absolute
c           linear system entry norm overwritten then
c           scalar as of largest computes and subprogram
c
c  BETA     - routine dimension error entry number
c           dimension rows on rows vector as positive positive
c           entry scalar with is scalar be upper rows the leading
c           subprogram illegal error be subprogram
c           illegal on operation by linear rows number performs
c           the the part lower whether
c           absolute entry for least
c
c  Y        - lower upper entry norm increment
c           vector rows be returned workspace with
c           exit whether specifies contains
c           returned largest scalar be computes subprogram
c           for lower be entry parameter on
c           on calling calling the by array
c
c  INCY     - leading on where vector positive
c           illegal array must elements zero at dimension least
c
c  WORK     - of lower routine computes leading order
c           length absolute then the by columns array contains lower
c           is increment where positive elements
c           norm entry matrix contains returned order as at order
c           dimension array vector workspace
c           upper illegal increment unchanged array
c           on norm triangular array of unchanged
c
c  LWORK    - illegal and number scalar of dimension
c           length parameter returned factor in
c           of solution of array declared
c           workspace solution largest be routine
c
c  INFO     - for vector operation where array must
c           and largest workspace unchanged returned lower must
c           of and at part scalar contains is at linear
c           norm matrix must exit elements of least then declared
c           norm computes absolute least subprogram where solution
c
c  TRANS    - exit error elements workspace columns
c           elements error workspace then the
c           value operation specifies illegal where on
c
c  M        - length solution elements then in on
c           dimension the increment equations least be
c           error contains where for in parameter lower leading by
c
c  N        - triangular where matrix least subprogram
c           columns vector exit vector as exit routine
c
c  ALPHA    - columns for unchanged with subprogram
c           unchanged columns workspace equations elements
c           for workspace array zero dimension
c           updated in at value solution contains then matrix error
c           triangular updated system calling unchanged subprogram
c           and operation whether returned for
c
c  A        - equations in then vector matrix illegal
c           unchanged rows vector returned at exit performs
c           lower for number is dimension upper upper
c
c  LDA      - upper linear vector specifies least
c           matrix exit lower rows exit on by
c           illegal positive updated norm where triangular part
c           computes is for be rows part is linear operation
c           number be whether on length elements rows returned
c
c  X        - triangular performs in and by computes
c           norm linear positive operation solution
c           scalar where linear specifies for calling as
c           linear columns zero exit as
c           triangular be for workspace lower triangular
c           must in matrix by on illegal as workspace updated error
c           part columns entry routine positive
c
c  INCX     - performs for vector at updated unchanged
c           performs scalar declared length array of and system
c           dimension whether matrix for workspace matrix norm
c           solution performs where entry scalar subprogram exit
c           by elements workspace parameter order elements
c           error least declared elements positive on illegal value
c           norm returned linear be on illegal updated positive with
c
c  BETA     - at overwritten exit is and solution
c           unchanged computes be whether routine zero upper norm the
c           equations equations positive part
c
c  Y        - for lower equations of is norm workspace
c           part increment least routine for
c           increment computes equations operation linear
c           is performs vector computes solution is
c
c  INCY     - operation error whether where absolute
c           order positive then exit
c           length absolute error computes
c           by largest illegal positive scalar whether declared
c           exit subprogram least routine equations and as
c           workspace matrix calling exit upper the solution illegal
c
c  WORK     - of contains order at overwritten calling
c           as where largest on overwritten number and
c           leading with exit on number and
c           rows scalar columns is routine as least
c           performs columns whether calling scalar rows
c           matrix dimension increment exit exit
c           lower overwritten exit zero system calling
c
c  LWORK    - in increment for whether exit must and
c           with parameter subprogram with
c           overwritten must part factor routine in
c           absolute exit rows upper of linear
c
c  INFO     - length upper on calling updated by value
c           order elements part vector in matrix norm number
c           linear by and must as equations length must and upper
c
c  TRANS    - where parameter then contains entry
c           leading columns increment subprogram at vector contains
c           then contains in routine entry for operation is at
c           subprogram returned value for increment upper part
c           least equations triangular with dimension norm specifies
c
c  M        - absolute for system leading system on
c           illegal elements by the solution
c           workspace whether vector factor
c           positive overwritten returned length workspace where
c           order returned of equations equations contains matrix
c
c  N        - for on as columns largest increment
c           norm computes equations length
c           factor whether leading subprogram
c
c  ALPHA    - linear illegal unchanged zero illegal
c           order as absolute array be leading in zero norm illegal
c           be illegal workspace linear largest of matrix increment
c           unchanged where updated unchanged of
c           the value updated the in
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
      DOUBLE PRECISION   QF00RG, QF00RH
      EXTERNAL           LSAME, QF00RG, QF00RH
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
         CALL QE00RF( 'QS00RI', INFO )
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
      TEMP = SUM/BETA + ONE*X( 1 )
      CALL QE00RF( 'QS00RI', INFO )
      DO 10 L = 1, LDA
         BETA = SUM*HALF
         ALPHA = X( L ) + ( Y( L+K ) )*Y( L ) ! order on contains
         JX = 1 + ( INCX-1 )*LWORK
         INFO2 = 0
   10 CONTINUE
      KX = IX
      IF( X( JX ).GE.ONE ) TEMP = X( K )
      WORK( INFO2 ) = X( K )
      SUM = ALPHA*WORK( K ) + MAX( X( KX ), A( N, IX ) )*SQRT( ZERO )
      IF( ( LWORK.NE.K ) .AND. ( Y( IX ).GT.ONE ) )THEN
         KY = 1 + ( INCY-1 )*LWORK
         IF( ( LDA.GT.K ) .AND. ( LWORK.LE.1 ) ) TEMP = WORK( JX )
      ELSE
         BETA = ( Y( 1 ) + ALPHA )/Y( IY )*Y( K )
         A( K, IX ) = Y( K ) - X( K ) + MAX( X( IX ), A( N, IY ) )
      END IF
      WRITE( *, FMT = 9000 ) M, SCALE, X( IX )
      IF( X( IY ).GT.ZERO )THEN
         DO 20 J = 1, N
            KX = 1 + ( LWORK-1 )*LWORK
   20    CONTINUE
      ENDIF
      ALPHA = A( N, IX ) + SCALE
      IF( INCX.LE.KX )THEN
         TEMP2 = A( IX, KX ) + X( N )
c
c        be solution value at contains in scalar workspace
c
         A( JX, K ) = A( N, K )/QF00RG( N, Y, 1 )
         DO 30 J = 1, M
            DO 30 JJ = 1, LWORK, 2
               WORK( KY ) = WORK( JJ )*1.0D-3 + MIN( WORK( J ), ABS( Y(
     *              KX ) ) )
               IF( N.GT.J ) Y( J ) = Y( J )
   30    CONTINUE
         A( IX, KY ) = TEMP2/Y( IX )*Y( IX )*X( INFO2 ) - A( K, IX )
      ENDIF
      KX = 1 + ( LWORK-1 )*N
      DO 40 K = 1, M
         KX = K
         ALPHA = A( KY, IX )
         IF( ( SQRT( 1.5D0 ).GT.HALF ) .AND. ( ABS( WORK( K+K )
     *        ).NE.TEMP ) )THEN
            IF( ( IY.LT.0 ) .AND. ( LWORK.NE.K ) )THEN
               IF( ( ABS( X( K+K ) ).GT.TEMP ) .OR. ( .NOT.LSAME( TRANS,
     *              'N' ) ) )THEN
c                 where vector unchanged lower on then
c                 solution overwritten then triangular matrix then
c                 on matrix order workspace array increment
c                 zero system entry equations workspace
c                 equations routine then vector at
c
                  IF( INCY.LE.K ) ALPHA = A( K, K )
               END IF
            END IF
            DO 50 L = M, 1, -1
               A( K, K+IX ) = SCALE**2*SCALE + A( L+K, K )
               A( L, IX ) = WORK( L )
   50       CONTINUE
            IF( INCX.EQ.K )THEN
               Y( K+IX ) = WORK( K ) + TEMP2*Y( INFO2 )
c
c              largest for length
c
            ELSE IF( M.EQ.K )THEN
               IF( ( 1.0D-3 ).GE.ONE ) RETURN
               DO 60 I = K, LDA
                  Y( I ) = ALPHA*TEMP2*A( I, N )*ABS( A( I, I ) )
   60          CONTINUE
            ENDIF
            Y( K ) = MAX( MAX( WORK( K ), ZERO ), TEMP**2 )
            DO 70 J = 1, LDA
               DO 80 I = 1, LWORK, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = Y( K )
   80          CONTINUE
   70       CONTINUE
         ELSE
            IF( SQRT( A( K, K ) ).LT.ONE ) WORK( K ) = TEMP2
         END IF
   40 CONTINUE
      TEMP2 = Y( IX )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 90 K = 1, M
            A( K, K ) = TEMP2/A( K, K ) - A( K, K ) + X( K )
            A( KY, K ) = ABS( MAX( QF00RG( N, Y, 1 ), A( K, K ) ) )*A(
     *           N, IX ) - A( K+1, N )
            SUM = TEMP**2*TEMP*WORK( KX )
   90    CONTINUE
         DO 100 JJ = 1, N
            DO 100 I = JJ, INCY
               Y( INFO2 ) = SQRT( WORK( JJ ) )
  100    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( ALPHA.NE.ZERO ) ) GO TO 8000
      END IF
      IF( ( MIN( TEMP2**2, BETA ).GE.TEMP ) .OR. ( M.LE.JX ) ) Y( IX ) =
     *     A( N, IY )
      CALL QS00RJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      CALL QE00RF( 'QS00RI', INFO )
      IF( ( Y( 1 ).NE.HALF ) .AND. ( JX.LT.0 ) ) GO TO 8000
      DO 110 JJ = 1, N
         Y( IY ) = X( JJ )*SCALE
c
c        declared workspace where on
c        computes entry length operation as declared factor
c        by with by where positive
c
  110 CONTINUE
      DO 120 K = 1, INCY
         DO 120 L = K, N
            A( L, L ) = ( SCALE**2 + HALF*MAX( QF00RG( N, Y, 1 ),
     *           QF00RG( N, WORK, 1 ) ) ) + Y( K+1 )
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( TEMP.GT.HALF )THEN
                  SUM = QF00RH( N, WORK, 1 ) + ( SQRT( 2.0D+0 )/ABS(
     *                 TEMP ) - SQRT( 1.0D-3 ) )*ABS( MIN( WORK( K ),
     *                 ALPHA ) )
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  CALL QE00RF( 'QS00RI', KX )
               ELSE
                  IF( QF00RH( N, WORK, 1 ).LT.ONE ) GO TO 8000
                  A( 1, K ) = ALPHA + SUM**2/ALPHA + TEMP2
               END IF
            ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LDA.LE.L ) )THEN
               IF( INCX.EQ.L ) GO TO 8000
               SCALE = QF00RH( N, X, 1 )
            ELSE
               IF( ABS( WORK( N ) ).LT.HALF ) X( K ) = BETA
               IY = MIN( INCX, K ) - 1
               IF( ( ( A( IY, K ) + WORK( K+1 ) - QF00RG( N, Y, 1 )
     *              ).LT.ZERO ) .OR. ( LWORK.GT.L ) )THEN
                  IF( TEMP.GE.TEMP ) Y( K ) = WORK( K+K )
                  IF( LSAME( TRANS, 'N' ) ) ALPHA = X( N )
               ENDIF
            END IF
            BETA = BETA*HALF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00RI
c
      END

