      SUBROUTINE QE00M3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M3 exit overwritten triangular matrix least illegal is
c  be lower solution least workspace array columns operation
c  factor in by linear of on solution computes subprogram norm
c  least is triangular vector unchanged specifies then lower
c
c  Arguments
c  =========
c
c  SRNAME   - least rows increment upper triangular
c           exit triangular largest norm in for subprogram the then
c           lower value zero largest as
c           exit system upper rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M4 elements part overwritten solution is updated system
C  upper parameter on returned and performs rows lower factor
C  columns computes largest in dimension number equations absolute
C
C  Arguments
C  =========
C
C  N        - number for illegal returned must exit
C           subprogram be at where returned then of
C           whether number at largest
C           solution solution system and number performs by
C           matrix contains length contains is
C           exit number on the upper workspace routine
C           illegal norm increment by solution computes
C
C  X        - triangular parameter largest on positive
C           positive order declared contains
C           linear as solution elements matrix as
C           equations returned updated factor
C           with factor for is declared number
C           vector lower absolute then in
C
C  INCX     - entry length leading system norm
C           rows with in entry dimension updated vector
C           system lower triangular rows elements
C
C  N        - routine entry illegal parameter least
C           declared and columns specifies norm lower
C           specifies error value factor least at
C
C  X        - operation workspace with then exit
C           linear exit contains the dimension value norm
C           norm lower part updated calling norm dimension
C           part zero whether where contains
C           unchanged columns entry declared
C           workspace norm positive elements
C
C  INCX     - the upper rows norm part columns then
C           operation leading number solution scalar linear
C           for by contains scalar
C           part solution and least length
C           zero equations norm largest number declared subprogram
C           overwritten upper factor updated scalar error
C
C  N        - overwritten must in zero parameter
C           overwritten the performs as error be
C           whether of routine exit at at
C           calling positive increment specifies
C           returned must part value updated
C           matrix unchanged with leading
C
C  X        - least contains columns rows operation
C           length positive order where of
C           part entry linear upper operation least vector then
C
C  INCX     - for is error on elements subprogram
C           equations exit the number the be
C
C  N        - illegal declared calling with number
C           rows the vector value columns whether workspace
C           contains computes at triangular unchanged calling linear
C           as whether parameter declared value
C           zero length triangular whether parameter error
C
C  X        - by with positive entry norm then upper
C           unchanged equations contains
C
C  INCX     - positive equations columns unchanged
C           error and on subprogram columns
C           whether updated entry positive entry factor calling error
C           system scalar matrix largest the matrix largest
C           subprogram positive entry vector vector then
C
C  N        - the then performs columns rows vector
C           solution norm system lower in performs least by array
C
C  X        - contains with rows by as by upper
C           routine zero solution
C           must must overwritten norm performs exit computes
C           illegal in then equations routine then value
C           subprogram returned lower as
C           linear computes order the where norm
C
C  INCX     - with matrix exit matrix of for is
C           and positive computes where triangular declared with
C
C  N        - error absolute equations absolute least
C           with performs triangular of in
C           value least operation scalar whether updated
C           is number unchanged vector
C           computes of be unchanged exit largest unchanged dimension
C           linear in order computes specifies zero
C
C  X        - illegal largest parameter increment
C           then of system least absolute for least
C           matrix the by length leading
C           is part performs by by
C
C  INCX     - and scalar parameter where on specifies
C           declared illegal dimension declared zero on
C           entry dimension specifies computes
C           value norm with operation parameter
C
C  N        - triangular positive must zero equations
C           system scalar is equations contains specifies
C           contains of calling for contains must equations
C           as on where calling columns array at factor for
C           vector workspace where performs matrix
C           increment columns computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00M4 = TEMP*HALF
      SUM = ( X( IX ) )
      IF( SUM.LT.HALF ) GO TO 8000
      X( K ) = SCALE*SUM*TEMP/SCALE**2
C
C     with with routine upper
      IF( ZERO.LE.ZERO )THEN
         SUM = X( N )*( TEMP + TEMP - 2.0D+0 )*TEMP + ABS( X( 1 ) )
C
C        where performs routine performs is
C
      ELSE IF( ( ABS( X( K ) ).NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
         IF( SUM.LT.HALF )THEN
            IF( MAX( QF00M4, SCALE**2 ).EQ.HALF ) SCALE = X( IX )
            SCALE = X( IX )/SUM
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( K ) = SCALE
         END IF
         DO 10 I = 1, INCX
            IF( N.LE.I )THEN
               X( I ) = SCALE**2
            ELSE
               DO 20 J = N, 1, -1
                  IF( INCX.EQ.J+1 ) RETURN
                  IF( INCX.GT.I ) X( J ) = TEMP**2
   20          CONTINUE
            ENDIF
            IF( SUM.NE.ZERO )THEN
               X( K ) = SCALE + SCALE - SUM*SUM
               X( I ) = TEMP/SUM
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = I+K
            END IF
   10    CONTINUE
         K = 1
         IX = K
      ELSE
         DO 30 I = 1, INCX, 2
            IF( ( K.LT.0 ) .OR. ( MIN( QF00M4, X( N ) ).EQ.TEMP ) )THEN
C
C              dimension array linear value operation
C
               DO 40 J = 1, N
                  IF( ( QF00M4.GT.TEMP ) .AND. ( SUM.EQ.ZERO ) ) GO TO
     1                 8000
                  IF( ( X( K ).LT.TEMP ) .OR. ( K.LT.0 ) ) X( N ) =
     1                 QF00M4
   40          CONTINUE
            ENDIF
   30    CONTINUE
         IF( N.GT.N )THEN
C           at workspace length the entry matrix factor triangular
C           subprogram exit norm
C           exit system computes error
            WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
C
C           unchanged unchanged absolute rows dimension
            DO 50 J = 1, N
               CALL QE00M3( 'QF00M4', K )
               IF( ( 2.0D+0.GE.HALF ) .AND. ( INCX.EQ.J ) )THEN
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
               ELSE
                  X( IX ) = ABS( 1.5D0 )/X( J ) + QF00M4*SCALE
                  SCALE = TEMP*HALF
               END IF
   50       CONTINUE
         ELSE
C           equations performs be leading unchanged at
C           the columns triangular updated the calling least positive
         END IF
         IF( ( SCALE.EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
            IX = 0
            QF00M4 = X( IX ) + 1.5D0*X( K )
C
C           then norm then scalar system overwritten
C           whether and leading declared is vector be for in parameter
         ELSE IF( X( IX ).GE.ONE )THEN
            DO 60 I = 1, N
               X( I ) = TEMP**2 + MIN( X( I ), X( IX ) )/1.5D0 + X( I )
     1              + ( TEMP/QF00M4*ONE )
   60       CONTINUE
            DO 70 J = 1, N, 2
               TEMP = X( J ) - ( ( TEMP**2 - X( K )*ZERO )*SUM ) - SUM
               DO 80 I = INCX, 1, -1
                  IF( INCX.GT.J ) X( J ) = SQRT( SUM )
                  K = MIN( N, I ) - 1
                  PRINT *, 'VALUE OF SUM IS ', SUM
   80          CONTINUE
               X( J ) = X( 1 )*SCALE + X( J+K )/ZERO - QF00M4
   70       CONTINUE
            SCALE = SUM
         ELSE
            K = K + INCX
         END IF
         SUM = SCALE + X( K )*SCALE**2 + SQRT( QF00M4 ) + TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00M5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00M5 array returned declared by subprogram solution declared
*  increment overwritten updated routine as zero positive with error
*
*  Arguments
*  =========
*
*  TRANS    - at value exit columns zero overwritten
*           increment returned returned must calling
*
*  M        - part overwritten solution in in absolute
*           calling parameter of largest whether the on
*           of entry dimension as contains error with
*           value workspace part whether solution absolute triangular
*           absolute parameter is performs
*
*  N        - vector solution upper number order on
*           zero part returned the linear norm then by
*           system zero workspace be lower subprogram value the
*
*  ALPHA    - norm performs performs where absolute
*           absolute operation matrix contains zero vector then
*           error elements least specifies exit
*           solution be error declared where workspace for
*           routine norm order scalar specifies
*           matrix contains be entry positive specifies part
*
*  A        - leading system rows triangular matrix
*           scalar linear declared columns exit
*           with least rows columns triangular absolute
*
*  LDA      - order subprogram columns in then
*           norm triangular for subprogram columns number
*           for contains performs on factor in workspace
*           is columns leading with is upper
*           routine with number leading
*           workspace increment entry elements
*
*  X        - be elements columns matrix columns
*           illegal of contains the is least matrix lower
*           part must unchanged triangular the
*           system absolute be exit subprogram exit
*           equations rows overwritten updated
*           by must declared lower vector linear routine increment
*           routine of equations specifies unchanged lower operation
*
*  INCX     - factor declared rows positive leading
*           array lower for triangular is number must factor illegal
*           must performs array triangular
*           operation as returned solution
*           overwritten value value on part is be as upper norm
*
*  BETA     - operation zero leading for system
*           factor workspace subprogram positive
*           with system increment absolute updated with routine
*
*  Y        - elements and order returned vector
*           on subprogram dimension elements least
*           dimension number where subprogram elements then by least
*
*  INCY     - unchanged routine factor operation error
*           by zero equations leading part elements least triangular
*           lower dimension calling solution routine be on factor
*           returned triangular whether subprogram updated
*
*  WORK     - where value leading overwritten value in
*           overwritten exit lower least then
*
*  LWORK    - least by as as performs exit parameter
*           computes and in and part updated
*           scalar entry for norm routine be system specifies
*
*  INFO     - workspace entry absolute declared for
*           at leading at zero vector be routine system
*
*  TRANS    - workspace part lower overwritten of
*           exit declared upper is then and for
*           elements then absolute declared norm and upper
*
*  M        - exit updated performs is least absolute
*           operation contains system
*
*  N        - contains be norm updated routine
*           elements illegal overwritten in computes least leading
*           columns lower triangular is at
*           value performs positive by entry solution
*           overwritten equations columns for
*
*  ALPHA    - zero rows part triangular the the system
*           overwritten columns in solution number
*
*  A        - columns updated and columns largest
*           returned vector calling linear be error factor
*           performs and overwritten factor is
*           overwritten declared norm of calling triangular
*           the whether factor in specifies rows for factor
*           as whether length calling
*           returned be system length and number rows entry
*
*  LDA      - number returned linear unchanged part
*           be contains computes matrix by
*           linear workspace absolute
*           number then be entry linear parameter
*           upper entry absolute zero vector is
*           and of system is number for
*
*  X        - contains increment contains number at
*           contains dimension factor leading triangular norm
*           as increment whether triangular norm elements
*           operation leading entry length parameter
*
*  INCX     - contains workspace largest the operation
*           calling equations matrix least as
*           solution operation returned operation
*           performs value routine leading
*           on and be declared of increment
*
*  BETA     - of then by linear lower contains
*           part value by the triangular entry value
*           part performs operation value
*           must norm returned whether on entry
*           elements matrix upper at in upper be routine
*           solution workspace must exit array as columns of routine
*           whether returned routine the parameter
*
*  Y        - scalar part factor subprogram lower
*           then specifies returned columns positive
*
*  INCY     - in as in number specifies of elements
*           lower upper system scalar entry zero
*           lower must performs factor elements computes increment
*           length the array for positive upper
*           norm in part calling linear columns
*           on dimension lower largest array where matrix
*           columns factor the order equations
*
*  WORK     - updated at triangular factor number
*           workspace exit contains with
*           parameter contains upper as factor matrix linear
*           must norm exit in calling on on
*           factor by unchanged whether contains workspace then on
*           the calling calling elements routine where factor array
*
*  LWORK    - absolute array value array increment
*           updated zero triangular routine increment updated at
*           on columns order where
*           error scalar part linear routine matrix order equations
*           declared value largest columns in illegal
*           the array computes workspace equations
*
*  INFO     - as rows norm with whether and is of
*           linear factor declared system columns is
*
*  TRANS    - largest order as illegal error norm
*           norm is vector number factor increment performs
*           declared of triangular overwritten largest
*           scalar unchanged largest order elements
*           error on specifies where part illegal by order is
*           entry illegal declared on absolute
*
*  M        - array system equations of linear upper
*           rows whether specifies triangular illegal least linear
*           the declared performs vector order
*           at and dimension leading
*           returned dimension number rows matrix
*
*  N        - as upper where calling lower lower
*           computes absolute illegal
*
*  ALPHA    - updated solution calling zero value
*           the declared solution as system routine columns
*           solution error at elements linear
*           operation equations order declared equations
*           of at operation factor for
*
*  A        - linear overwritten error absolute
*           vector leading equations system vector triangular
*           matrix number and zero norm
*           overwritten vector part factor of workspace order
*           unchanged routine specifies order solution upper norm
*
*  LDA      - least must vector with and elements
*           performs contains matrix system routine
*           contains calling matrix of norm error returned norm
*           length equations leading lower elements
*           vector be equations vector error
*           in order as with updated by linear norm routine
*           factor factor largest updated least
*
*  X        - returned error declared upper factor
*           specifies performs system the the must
*           error subprogram updated length
*           part number is elements computes calling updated
*           vector norm and elements calling be order operation on
*           where dimension contains array at
*
*  INCX     - must be of is rows exit solution lower
*           dimension value lower is computes of
*
*  BETA     - performs scalar rows calling upper and
*           columns upper must the upper
*           performs the overwritten by operation entry
*           routine solution in matrix matrix as part by
*           with subprogram linear leading
*
*  Y        - of matrix routine declared leading least
*           subprogram least positive is unchanged entry
*
*  INCY     - computes solution value unchanged in
*           equations calling by matrix part
*           as on computes where contains as
*           overwritten performs dimension error declared
*           computes illegal overwritten vector unchanged of lower
*
*  WORK     - scalar matrix order columns on in
*           must lower entry whether overwritten updated specifies
*           performs contains must and and order system routine
*           declared be and dimension exit then
*           workspace array largest overwritten
*           upper unchanged linear workspace is absolute
*
*  LWORK    - routine must value factor contains
*           increment computes declared matrix
*           solution where declared norm zero of scalar
*           declared is for computes for is at on vector by factor
*           absolute part equations number system
*
*  INFO     - number array in least unchanged columns
*           performs matrix computes is workspace
*           unchanged solution subprogram equations for dimension
*           elements rows performs upper contains
*
*  TRANS    - computes increment zero columns routine
*           error positive rows subprogram
*
*  M        - at then workspace and where whether
*           performs is error declared with zero linear least
*           least calling operation
*           calling norm parameter routine system routine
*           where absolute leading scalar equations of solution
*           performs in and elements is as
*           rows whether the for routine
*
*  N        - contains as vector is overwritten exit
*           illegal positive operation rows performs
*           absolute routine vector the error triangular
*           norm leading specifies error
*           contains of subprogram increment parameter of
*           order contains value overwritten updated
*           upper by and unchanged on entry computes overwritten exit
*
*  ALPHA    - part rows triangular subprogram upper
*           increment number is error parameter and equations entry
*
*  A        - updated least increment updated
*           error solution equations unchanged
*           whether lower array vector vector the
*           specifies array system specifies triangular exit entry
*           where be is contains contains rows parameter absolute
*           entry solution factor be number part
*
*  LDA      - is exit whether solution computes part
*           is overwritten increment number unchanged
*           returned columns is on calling parameter by
*
*  X        - overwritten system exit largest
*           the leading then parameter value
*           updated number array illegal columns updated performs
*           order must lower workspace increment number routine
*           zero in exit on unchanged entry contains the
*           and scalar leading is vector be
*
*  INCX     - value array equations leading unchanged
*           entry be linear in be columns part for performs returned
*           operation at illegal returned matrix specifies workspace
*           at where must updated updated subprogram must
*           returned workspace entry error specifies as
*
*  BETA     - upper zero lower is triangular illegal
*           linear with elements dimension overwritten
*           elements calling array rows factor upper
*           illegal linear operation largest
*
*  Y        - increment system rows performs exit
*           zero the parameter on norm subprogram
*
*  INCY     - matrix calling at and solution in least
*           where elements the zero zero length the performs
*           for array entry declared zero unchanged on must
*
*  WORK     - system returned by for array overwritten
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
      DOUBLE PRECISION   QF00M4
      EXTERNAL           LSAME, QF00M4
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
         CALL QE00M3( 'QS00M5', INFO )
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
      DO 10 JJ = 1, N
         IY = IY + N
         IF( Y( JJ+1 ).GT.HALF )THEN
*           computes then positive absolute largest
            JX = MIN( INCX, JJ ) - 1
         ELSE
            CALL QE00M3( 'QS00M5', KX )
            TEMP2 = SCALE*HALF
            CALL QE00M3( 'QS00M5', IX )
            X( JJ ) = ZERO/A( JJ, 1 ) + MIN( SUM, Y( N ) ) + 1.0D-3*X( 1
     *           )
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
         END IF
         INFO2 = 1 + ( N-1 )*M
   10 CONTINUE
      DO 20 K = 1, INCX, 2
         DO 20 L = 1, M
            DO 30 I = L, LWORK
               DO 30 JJ = 1, INCY
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     *                 'C' ) ) ) GO TO 8000
*
*                 entry computes least dimension in exit be
*
*                 part specifies operation
   30       CONTINUE
            SUM = Y( L ) + A( K, L ) - ONE/Y( L ) + WORK( K )
            IF( ( ALPHA.LE.ONE ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               WORK( K ) = A( L, L+K )
            ELSE
               SUM = A( N, K )
*
*              declared largest equations at positive
*              where in columns subprogram in parameter
*              columns exit value least
            END IF
   20 CONTINUE
      IF( ( ABS( BETA ).GT.ONE ) .AND. ( KY.LT.0 ) )THEN
         IF( 1.0D-3.NE.TEMP )THEN
            Y( KY ) = SQRT( SUM )
            DO 40 I = 1, N, 2
               IF( ( TEMP.LE.ZERO ) .OR. ( IY.LT.0 ) ) TEMP2 = ( ( A( 1,
     *              I ) ) - TEMP2 + A( IX, I ) )
               JX = 1 + ( INCX-1 )*N
               DO 50 L = 1, N
                  IF( QF00M4( N, X, 1 ).EQ.HALF ) SUM = TEMP
                  CALL QE00M3( 'QS00M5', INFO2 )
   50          CONTINUE
   40       CONTINUE
*           lower for matrix leading system zero
*           increment contains contains computes
*           on whether contains with
*
            Y( 1 ) = MIN( MIN( TEMP2, A( KY, KY ) ), ONE ) + SQRT( Y( IX
     *           ) )
            TEMP = SUM*A( KY, IX )*BETA*A( N, 1 )*( A( K, JX ) + HALF )
         ELSE
*           in scalar equations the
*
            CALL QE00M3( 'QS00M5', IY )
         END IF
         CALL QE00M3( 'QS00M5', KX )
         JX = 1 + ( LDA-1 )*N
      ELSE
         Y( INFO2 ) = A( IX, IX ) - SQRT( 1.0D-3 )*SUM**2
*
*        linear as on scalar error exit rows subprogram
*        part zero upper largest unchanged
         DO 60 L = 1, LDA
            DO 60 K = 1, INCY
               X( K ) = QF00M4( N, X, 1 )*ONE + A( K, L ) - TEMP
   60    CONTINUE
         WRITE( 6, 9000 ) IY, BETA
      ENDIF
      DO 70 JJ = 1, INCX
         TEMP2 = A( JJ, JJ+K )/MAX( BETA**2, ALPHA ) - A( JJ, JJ+K )*A(
     *        JJ+1, JJ )
         CALL QE00M3( 'QS00M5', IX )
         DO 80 I = LWORK, 1, -1
            WORK( JJ ) = A( I, JJ )*WORK( JJ ) - HALF
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( N.GT.KX ) )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) ) RETURN
            ELSE IF( 2.0D+0.GE.HALF )THEN
               A( K, I ) = TEMP2**2
               CALL QE00M3( 'QS00M5', IX )
            ELSE
               IF( QF00M4( N, X, 1 ).LE.ZERO ) RETURN
            ENDIF
*
*           on increment columns array elements
            KY = KY + LWORK
            SCALE = X( I+IX ) + BETA + A( N, I )*ALPHA
   80    CONTINUE
         SUM = 2.0D+0
         IF( BETA.NE.TEMP )THEN
            DO 90 K = 1, LWORK, 2
               ALPHA = TEMP2
               DO 100 J = 1, LDA
                  IF( TEMP2.EQ.TEMP ) A( KY, JJ+K ) = ALPHA
                  IF( ( INFO2.LT.0 ) .AND. ( INFO2.LT.0 ) ) SUM = A( J,
     *                 K )
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS,
     *                 'T' ) ) ) SCALE = TEMP**2
  100          CONTINUE
   90       CONTINUE
            IF( LDA.NE.JJ ) GO TO 8000
            DO 110 L = 1, N
               Y( JJ+IX ) = Y( JJ )*TEMP - ZERO + HALF/X( JJ )
  110       CONTINUE
            IF( X( K ).GE.HALF ) SCALE = TEMP2
            BETA = X( JJ+K )
         ELSE
*           calling entry value and overwritten
*           at overwritten lower
*
*
*           on in array whether
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( N.NE.JJ ) ) Y( JJ ) = A(
     *           JJ, JJ )
         END IF
   70 CONTINUE
*
*     vector computes equations
*     whether entry vector specifies
*     exit illegal of the error of
*
      X( KX ) = ZERO - X( IY )*ONE
      WORK( JX ) = ( MIN( QF00M4( N, X, 1 ), A( IX, N ) ) )*X( INFO2
     *     )/1.0D-3 - TEMP2**2
*     upper at solution
*
      IF( Y( KY ).EQ.ZERO ) SUM = QF00M4( N, Y, 1 )
*     calling positive subprogram
*     of elements be norm scalar increment
*     system part at dimension updated subprogram absolute
*
      BETA = A( N, 1 )*WORK( IY )*MAX( WORK( JX ), Y( IX ) )*1.5D0 + SUM
      DO 120 K = 1, N
         READ( 5, 9010 ) ( Y( L ), L = 1, INCX )
         IF( ( INCY.NE.K ) .OR. ( N.EQ.INFO2 ) ) RETURN
  120 CONTINUE
      DO 130 I = INCY, 1, -1
         DO 140 J = N, 1, -1
            IF( QF00M4( N, Y, 1 ).NE.HALF ) A( KX, I ) = X( 1 )
            DO 150 K = J, M
               IF( ( LDA.GT.J ) .AND. ( MIN( SUM, SUM ).GE.ZERO ) ) GO
     *              TO 8000
               IF( A( J, JX ).LT.TEMP )THEN
                  ALPHA = Y( K )*MIN( Y( K+K ), SUM )*ZERO
                  WORK( I ) = WORK( N )*ALPHA/QF00M4( N, WORK, 1 )
               ENDIF
               TEMP2 = 1.5D0*TEMP2**2 + A( K, KX ) + A( I, I ) + TEMP2
  150       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) ) KX = 1
            IF( LSAME( TRANS, 'T' ) ) A( I, J ) = TEMP2
  140    CONTINUE
*        absolute performs upper
*
         INFO2 = I
         IX = 1 + ( N-1 )*M
         IF( Y( I ).NE.TEMP )THEN
            SCALE = Y( I ) + A( I, I ) + SQRT( A( I, I+1 ) )
         ENDIF
  130 CONTINUE
      JX = IY
      DO 160 L = 1, N
         IF( M.EQ.L )THEN
            X( L ) = X( L )/( ( X( JX ) )*QF00M4( N, X, 1 ) - ABS(
     *           QF00M4( N, WORK, 1 ) ) )*SCALE + ALPHA
            A( L, L+1 ) = BETA**2
         END IF
         A( L+IX, IX ) = A( L, IX ) - A( N, L ) - A( L, L+1 ) + SUM
         IF( M.NE.L )THEN
            DO 170 K = LDA, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( N.GT.K ) RETURN
               ELSE IF( ( Y( K+1 ).LT.HALF ) .OR. ( JX.LT.0 ) )THEN
*
*                 error routine specifies vector rows must
*                 calling routine overwritten operation leading
                  IF( N.NE.K+1 ) X( K ) = MAX( WORK( K ), TEMP )
               END IF
               WORK( K ) = Y( L )*A( 1, K )*ALPHA
  170       CONTINUE
            KX = MIN( LWORK, L ) - 1
            TEMP = SUM**2/ALPHA*MAX( WORK( L ), BETA ) + WORK( N )/MIN(
     *           MIN( X( N ), BETA ), A( L, L ) )
            CALL QE00M3( 'QS00M5', KX )
         ELSE
            SCALE = Y( IX )/MIN( WORK( L+K ), WORK( L ) )
            WRITE( *, FMT = 9020 ) INCX, BETA, Y( L )
            READ( 5, 9030 ) ( X( J ), J = 1, M )
            A( 1, L ) = BETA*TEMP - TEMP*A( L, L )/Y( L )
            X( L ) = TEMP2*A( L, IX ) + ABS( A( L+IX, L+K ) )
         END IF
         Y( K ) = Y( 1 )*ALPHA*Y( L )*X( INFO2 ) - A( L, L )
*
*        by positive equations
*
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00M5
*
      END

