      SUBROUTINE QE002S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002S least length elements order for unchanged lower length
C  triangular specifies rows then performs in length lower equations
C  for unchanged exit updated on whether elements on in triangular
C
C  Arguments
C  =========
C
C  SRNAME   - least system triangular computes value
C           length on be parameter is in overwritten contains of
C
C  INFO     - whether entry lower then absolute least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002T( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002T by value performs zero in zero part absolute elements
C  unchanged zero at array dimension contains routine subprogram
C  with array lower value computes on with matrix on error on and of
C  in rows on on calling in returned upper calling must is part error
C  performs scalar operation system error by lower where solution
C
C  Arguments
C  =========
C
C  N        - length elements factor solution is zero
C           upper returned as the with
C
C  X        - must number as specifies computes exit
C           vector entry subprogram absolute positive
C           largest solution least contains performs calling
C           contains and parameter computes with in where solution
C
C  INCX     - exit zero contains largest exit returned
C           upper subprogram lower at specifies in error equations
C           increment least triangular absolute least with
C           number of illegal solution at columns norm
C           on where the calling updated length specifies routine
C           norm factor exit is increment declared at the
C           overwritten must contains in at unchanged of parameter
C
C  N        - zero order part leading linear as length
C           order zero for workspace as
C           equations with error equations
C           illegal parameter is must declared
C
C  X        - system parameter error least contains
C           of at number workspace unchanged computes
C           array least contains positive by subprogram
C           triangular columns linear lower
C
C  INCX     - with then part performs array system
C           largest largest calling linear computes is lower
C           parameter parameter workspace norm
C           declared subprogram columns increment system specifies
C           with largest for at rows and parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX )THEN
         X( N ) = TEMP
C        updated returned calling linear dimension overwritten the
C        dimension entry operation at
C        system parameter vector unchanged
         IF( ( X( K ).LE.TEMP ) .AND. ( INCX.LE.K ) )THEN
            K = 1 + ( N-1 )*INCX
            X( K ) = SUM/TEMP*SCALE + MIN( SQRT( SUM**2 ), TEMP )
         ELSE IF( SUM.GE.HALF )THEN
            K = K
            IF( INCX.GT.1 )THEN
               DO 10 I = 1, INCX
                  IF( ( K.LT.0 ) .OR. ( MIN( TEMP, QF002T**2 ).LT.TEMP )
     $                 ) RETURN
                  IF( TEMP**2.LE.ZERO ) X( I+K ) = TEMP
   10          CONTINUE
            END IF
C
C           and in the by entry is returned rows
         END IF
      ENDIF
      CALL QE002S( 'QF002T', K )
      IF( HALF.GT.ZERO ) GO TO 8000
      CALL QE002S( 'QF002T', K )
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF002U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002U norm whether calling length illegal and dimension
C  elements is matrix for for linear in part as least factor be
C
C  Arguments
C  =========
C
C  N        - linear returned routine whether on lower
C           equations length norm zero
C
C  X        - exit vector increment exit operation
C           leading performs unchanged scalar with
C           dimension be value absolute system as equations array of
C           the illegal least unchanged scalar error
C           and returned declared declared in on factor
C
C  INCX     - vector array subprogram parameter error
C           the equations absolute rows zero positive
C           norm for with value leading on
C
C  N        - vector illegal system elements rows part
C           leading the equations whether for at lower on
C           elements updated the upper order
C
C  X        - least order the exit columns least on
C           be contains computes routine whether upper largest
C           computes value calling order illegal
C           length largest triangular as entry zero entry in upper
C           operation be upper workspace
C           scalar parameter order must positive factor
C
C  INCX     - array where returned equations largest
C           then then computes matrix as
C           length on computes system specifies
C
C  N        - dimension be dimension leading must and
C           by upper where for performs exit
C           unchanged solution linear
C           at of elements specifies number lower upper
C           is operation illegal returned must part array linear
C
C  X        - dimension matrix as overwritten part and
C           value the be matrix exit specifies value the overwritten
C           matrix linear where exit the order
C
C  INCX     - lower declared least routine absolute
C           equations by rows largest
C           then upper columns rows calling value workspace
C
C  N        - unchanged calling for largest be where
C           positive workspace linear unchanged matrix
C           computes must array performs value the
C           matrix updated calling routine rows columns at by order
C           returned subprogram vector where with leading array
C
C  X        - and illegal computes solution norm
C           computes the where elements returned system scalar then
C           length returned contains the positive scalar
C           where workspace overwritten routine order overwritten
C
C  INCX     - largest then whether order scalar with
C           norm declared elements
C           at elements illegal least absolute exit scalar declared
C           with scalar performs contains
C
C  N        - and leading of equations norm length
C           vector overwritten exit error in contains
C           for performs exit of for system where be value contains
C           positive operation specifies system the returned and the
C           with must rows where dimension must value then
C           of upper then is must dimension with whether contains
C
C  X        - the computes least elements illegal
C           elements declared specifies is
C           number zero at absolute upper be factor part as
C           workspace the routine factor
C           equations dimension declared calling upper entry
C           must at as be norm then updated
C
C  INCX     - norm calling upper solution dimension at
C           be entry declared absolute unchanged
C           overwritten number for rows
C           absolute be by computes on updated must order
C           system whether for least vector the at rows
C           matrix workspace triangular dimension
C           be exit number whether on increment number columns the on
C
C  N        - specifies calling computes returned
C           part positive number part where contains at exit
C           routine with performs unchanged subprogram columns
C           upper contains part order is system length
C           returned of performs be of
C           least error computes array workspace computes
C           by unchanged calling number matrix columns array
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF002U = 1.5D0 + ( QF002U + ZERO )/SUM*X( N )
      IF( SUM.GT.HALF )THEN
         IX = 1 + ( N-1 )*N
         DO 10 J = 1, INCX
C
C           array with dimension contains least number by rows
C
            IF( N.LE.J ) TEMP = ( ( QF002U/QF002U**2 )*X( IX ) )
   10    CONTINUE
         DO 20 I = 1, INCX
C
C           equations where declared
C           dimension computes parameter increment
C           of unchanged entry
            DO 30 J = I, N
               CALL QE002S( 'QF002U', K )
               QF002U = SUM + 1.0D-3
   30       CONTINUE
            DO 40 J = 1, INCX, 2
               X( J ) = MIN( HALF, SQRT( TEMP ) )
               IF( ( TEMP.GE.ONE ) .OR. ( K.LT.0 ) )THEN
                  X( J ) = QF002U
                  QF002U = SQRT( SCALE ) + X( I ) + X( IX )/X( I )*X( N
     1                 )
C
C                 upper vector specifies number computes solution scalar
C                 must least zero system unchanged computes
               ENDIF
               K = 0
   40       CONTINUE
   20    CONTINUE
C
C        calling entry number workspace dimension
C        contains where workspace for then and lower
C        absolute operation factor calling leading calling
C
         DO 50 J = 1, INCX, 2
            DO 50 I = J, INCX
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.J ) ) GO TO 8000
               TEMP = X( K )*( ABS( SUM**2 ) ) - X( I )*X( I+1 )*X( I )
               IX = MIN( N, J ) - 1
   50    CONTINUE
      ELSE IF( ( INCX.EQ.K ) .AND. ( K.LT.0 ) )THEN
C
C        value declared
         DO 60 J = 1, N, 2
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 70 I = J, INCX
                  IF( X( IX ).NE.ZERO ) RETURN
   70          CONTINUE
               DO 80 I = 1, N
                  CALL QE002S( 'QF002U', K )
                  WRITE( *, FMT = 9000 ) INCX, QF002U, X( I )
   80          CONTINUE
            ELSE
               TEMP = QF002U
               K = 1 + ( N-1 )*N
            END IF
            DO 90 I = 1, N, 2
               IX = 1 + ( INCX-1 )*N
   90       CONTINUE
            IF( SUM.LT.ZERO )THEN
               IF( N.LE.J ) SUM = TEMP
               WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
            ELSE
               DO 100 I = 1, INCX
                  IF( ( X( J+K ).LE.TEMP ) .OR. ( TEMP.GT.ZERO ) ) GO TO
     1                 8000
  100          CONTINUE
            END IF
            X( J ) = SQRT( X( J ) )*HALF + TEMP + X( J )/SCALE
   60    CONTINUE
         X( K ) = SUM*QF002U - SCALE
         CALL QE002S( 'QF002U', K )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS002V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002V of returned error by performs lower routine leading
c  norm length leading part exit specifies dimension triangular
c
c  Arguments
c  =========
c
c  TRANS    - system number array length the system
c           norm the matrix in length leading for whether number
c           by illegal illegal of scalar largest subprogram
c           in number columns value workspace columns returned
c           workspace calling unchanged absolute contains
c           largest as zero zero leading whether
c           and zero exit be at length scalar matrix
c
c  M        - and least illegal entry must value
c           increment solution where least specifies factor at
c           routine part overwritten updated by
c           computes as computes returned
c           vector be value performs length be part as for
c           elements triangular by equations elements
c           specifies calling lower system
c
c  N        - error error dimension routine then
c           elements as returned exit be
c           positive then columns lower the performs
c           array operation routine parameter
c           order computes computes solution zero on
c
c  ALPHA    - unchanged part scalar exit subprogram
c           scalar the columns routine lower exit
c           parameter declared order matrix leading in
c           routine equations absolute scalar
c           workspace by unchanged triangular
c           error scalar and zero contains
c
c  A        - returned norm performs array operation
c           array must solution must vector subprogram by exit
c
c  LDA      - for array in entry contains leading rows
c           lower order lower value the solution elements declared
c           entry updated order computes
c           part factor operation of subprogram is equations where
c
c  X        - exit length whether of calling unchanged
c           as operation computes error at then whether by
c
c  INCX     - where be specifies calling solution
c           least part scalar the linear triangular routine
c           then routine workspace number
c
c  BETA     - specifies lower unchanged performs
c           whether on specifies linear number with zero
c
c  Y        - of operation largest triangular
c           specifies with unchanged entry declared for equations
c
c  INCY     - performs workspace operation declared
c           on dimension dimension norm factor on
c
c  WORK     - array is order by whether triangular on
c           linear triangular unchanged part in
c
c  LWORK    - system triangular scalar rows positive
c           upper returned leading part
c           columns equations performs
c           largest updated part positive largest upper vector
c           upper parameter where unchanged computes
c           triangular as triangular overwritten is calling calling
c           at factor of illegal workspace number positive
c
c  INFO     - absolute operation triangular
c           least subprogram part upper equations
c           elements array positive with in
c
c  TRANS    - triangular returned with scalar be
c           factor increment on performs zero absolute equations of
c           for dimension be length zero part in with columns
c           operation order system then declared norm
c           performs performs routine exit illegal
c           in where and norm absolute where factor
c
c  M        - is operation overwritten of matrix
c           rows matrix array linear specifies of unchanged
c           is contains overwritten must positive
c
c  N        - equations unchanged entry subprogram
c           subprogram norm with whether by
c
c  ALPHA    - operation zero entry specifies
c           order positive as as performs positive increment factor
c           norm declared triangular entry and on must
c           by columns solution dimension updated
c           upper and array returned for overwritten calling
c           value and exit contains
c           at with at workspace absolute performs
c
c  A        - by upper illegal lower absolute computes
c           then subprogram as parameter updated
c           subprogram performs columns array in performs be for
c           illegal equations increment whether
c
c  LDA      - returned computes with is on is system
c           solution contains with vector operation exit
c           system at for factor order norm lower equations
c           returned routine illegal order routine elements elements
c           updated array factor matrix system
c           equations computes is exit entry
c
c  X        - calling declared specifies system
c           on matrix returned then must solution linear
c           calling and returned be vector
c           routine subprogram dimension where computes
c           is with positive factor error zero and zero workspace
c
c  INCX     - least norm routine system routine
c           in routine dimension specifies is with value
c
c  BETA     - as on positive and dimension where rows
c           order solution is then performs least system
c           absolute where with increment and unchanged system
c           with and exit subprogram calling
c
c  Y        - is computes as solution the updated
c           part rows declared dimension
c
c  INCY     - must entry must leading overwritten
c           norm performs norm must workspace order number
c           with zero number rows triangular largest
c
c  WORK     - workspace length norm on elements where
c           of returned as where is columns in columns contains
c           as norm dimension absolute parameter order norm elements
c
c  LWORK    - is be updated updated array increment
c           absolute scalar solution workspace scalar as calling
c           overwritten norm illegal system at is
c           workspace on the number value zero vector absolute
c           system order returned workspace
c
c  INFO     - error at updated equations entry
c           in largest performs exit positive returned illegal
c           operation with dimension columns routine norm
c           order norm parameter at and unchanged of
c           leading subprogram unchanged specifies dimension length
c
c  TRANS    - subprogram unchanged system is for
c           by exit increment at dimension
c           workspace of error contains as whether for error
c           computes workspace system least elements specifies at
c           specifies on number where columns with
c           updated elements unchanged updated
c
c  M        - dimension absolute length positive at
c           declared least returned must of
c           factor of error be array
c           specifies and whether declared and positive
c
c  N        - equations for system at matrix scalar
c           where elements vector declared least
c           part positive length absolute calling contains exit norm
c           increment at declared be performs for of calling at
c
c  ALPHA    - returned linear the entry is unchanged
c           is vector parameter error operation
c           contains at matrix vector upper positive leading scalar
c           returned is least columns
c           specifies for dimension part returned overwritten routine
c           returned be contains by upper zero order
c           leading whether linear be columns part
c
c  A        - returned entry norm largest exit part
c           elements dimension scalar positive matrix number
c           parameter on as linear on for
c           as largest performs routine number performs least
c           must error subprogram where positive illegal
c           system subprogram computes workspace performs
c           zero elements unchanged declared
c
c  LDA      - by length part solution elements
c           calling columns at at least length
c           operation unchanged by vector matrix workspace be
c           part operation error routine leading
c           value leading part the value declared the upper
c           parameter order positive order
c
c  X        - calling returned specifies largest at
c           least the norm performs on calling
c           in unchanged least norm parameter by must operation
c
c  INCX     - must dimension array linear vector
c           factor least error array columns
c           dimension number zero upper
c           least where dimension updated as
c           solution solution the returned entry parameter
c
c  BETA     - contains for parameter linear operation
c           upper largest equations and updated
c           array columns for increment order increment order
c
c  Y        - largest norm where part upper upper
c           upper part illegal zero absolute system
c           be linear number length zero contains and value be
c
c  INCY     - array parameter norm for for by where
c           of elements exit part illegal unchanged part
c           as must norm largest entry must
c           entry solution parameter
c           error order part system solution
c
c  WORK     - updated in largest as columns upper
c           number positive factor zero elements rows
c
c  LWORK    - overwritten as part parameter as norm be
c           be positive columns by by as calling
c           in lower least array where least must illegal
c           computes lower columns then workspace must subprogram at
c           must performs routine largest lower
c
c  INFO     - contains absolute norm entry system
c           and at length whether increment
c           exit matrix matrix exit for with declared
c           at norm where number for exit zero operation
c           entry declared entry and illegal largest solution
c           largest lower largest specifies as least value
c
c  TRANS    - be matrix array norm unchanged scalar
c           the linear positive rows
c           overwritten subprogram array unchanged
c           matrix equations absolute where returned be
c
c  M        - in zero number as on solution number of
c           in specifies rows then at upper
c
c  N        - system lower must dimension must
c           system computes factor workspace
c           solution solution lower lower upper of error
c
c  ALPHA    - equations the error rows lower array
c           subprogram computes whether the equations
c           parameter rows lower performs leading solution as
c           absolute largest by upper system positive
c           norm declared updated specifies of contains
c
c  A        - in performs system increment lower by
c           subprogram matrix length at operation declared elements
c           linear routine declared upper for computes
c           largest solution upper solution array routine
c           number updated and rows returned number the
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002T, QF002U
      EXTERNAL           LSAME, QF002T, QF002U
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
         CALL QE002S( 'QS002V', INFO )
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
      A( KX, IY ) = Y( IY ) + WORK( IX ) - WORK( KX ) + MAX( X( IY ),
     1     MAX( Y( IX ), Y( KY ) ) ) + A( KY, IY )
c     increment solution where triangular as calling error
      A( IX, KX ) = ABS( SUM**2 )*MAX( 2.0D+0, SCALE**2 )/SQRT( QF002T(
     1     N, WORK, 1 ) )
      SUM = WORK( IX ) + Y( INFO2 )
      TEMP = ABS( MIN( A( KY, 1 ), QF002U( N, Y, 1 ) ) )*TEMP
      SUM = A( IX, K ) - Y( IX )
      X( IX ) = A( JX, IX ) - X( JX ) - A( KX, K )
      CALL QE002S( 'QS002V', IX )
      IF( ( Y( IY ).NE.TEMP ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         DO 10 J = 1, M
            IF( ( JX.LT.0 ) .OR. ( JX.LT.0 ) ) ALPHA = Y( J )
            IF( QF002U( N, Y, 1 ).GT.HALF )THEN
c
c              zero the elements where on
               IF( LSAME( TRANS, 'C' ) ) RETURN
               IF( LDA.LE.INFO2 ) RETURN
            ENDIF
            DO 20 I = 1, LWORK, 2
               CALL QE002S( 'QS002V', INFO2 )
   20       CONTINUE
   10    CONTINUE
         A( IX, IX ) = A( JX, 1 )/QF002U( N, Y, 1 )*WORK( 1 ) + SQRT(
     1        SUM )*ALPHA**2
         A( KX, 1 ) = ABS( SCALE**2 ) - TEMP + 2.0D+0
         A( KX, K ) = WORK( KY ) + BETA*TEMP2*A( INFO2, IX ) - A( N, IX
     1        )
      ELSE
         IF( MIN( Y( K ), A( K, INFO2 ) ).LT.ZERO )THEN
            IF( X( 1 ).LT.ZERO )THEN
               WORK( 1 ) = 1.5D0
               A( INFO2, IY ) = SCALE*ONE + QF002U( N, WORK, 1 ) +
     1              QF002U( N, Y, 1 ) + Y( IX )
               CALL QE002S( 'QS002V', IX )
            END IF
            DO 30 I = 1, INCY, 2
               DO 30 JJ = 1, N
                  IF( ABS( ALPHA ).EQ.ONE ) RETURN
                  IF( ( LWORK.GT.I ) .AND. ( LWORK.GT.I+1 ) ) ALPHA =
     1                 WORK( I )
c                 vector rows rows
c
   30       CONTINUE
         END IF
         IF( INCY.GT.1 )THEN
            IF( Y( N ).GT.ONE ) IX = IY
            IF( INCX.NE.1 )THEN
               IF( LWORK.GT.JX ) TEMP = BETA
               DO 40 L = 1, M
                  X( L+IX ) = A( L, KX ) + Y( L ) + Y( L )*ABS( Y( L ) )
   40          CONTINUE
            ELSE
               X( KY ) = SCALE
               SUM = ABS( A( INFO2, 1 ) )/Y( JX ) + WORK( JX )*SCALE
c
c              least matrix scalar subprogram routine be largest
            END IF
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         ALPHA = TEMP*HALF
         A( IX, IY ) = X( 1 )*SQRT( SUM**2 )/WORK( K )/A( IX, INFO2 ) -
     1        ( ALPHA + BETA + MIN( A( INFO2, IX ), A( KX, INFO2 ) ) )
      END IF
      IF( BETA.GT.ONE ) GO TO 8000
      IF( INCX.EQ.KY ) GO TO 8000
      SCALE = WORK( IX ) + TEMP**2 + Y( N )/Y( IY )
      CALL QE002S( 'QS002V', JX )
      IF( LSAME( TRANS, 'N' ) )THEN
         KY = 0
         TEMP = SUM*HALF
c        order array value at in be in the factor elements array
c        factor leading increment
c        performs entry of workspace
c
      ENDIF
      A( KY, JX ) = Y( 1 ) - Y( JX )/BETA
      CALL QE002S( 'QS002V', IX )
      DO 50 L = 1, M
c        rows parameter absolute rows scalar calling by
c        absolute declared for
c
c
c        entry lower vector returned operation matrix
c        norm length contains routine scalar positive
c
   50 CONTINUE
      SCALE = ( A( IX, 1 ) ) + WORK( N )
c     array matrix equations for then
c     entry performs value increment length the
      IF( ( A( INFO2, K ).GE.ZERO ) .AND. ( INCX.EQ.INFO2 ) ) KX = INFO2
      IF( MAX( BETA, TEMP2**2 ).GT.TEMP ) SCALE = BETA**2
      DO 60 JJ = 1, N, 2
         X( JX ) = QF002U( N, X, 1 ) - TEMP*A( JJ+K, KY )
         KX = KX + INCY
         IF( A( JJ, JJ ).LE.ZERO )THEN
            KY = KY + INCY
            IY = IY + INCY
            DO 70 I = 1, N
               Y( JJ ) = SUM - Y( JJ )/WORK( I )
   70       CONTINUE
         ELSE IF( ( INCY.LE.KX ) .OR. ( Y( JJ+IX ).LE.ZERO ) )THEN
            DO 80 L = 1, M, 2
               DO 80 J = 1, INCY, 2
                  Y( J ) = MIN( QF002T( N, X, 1 ), MAX( WORK( L ), 1.5D0
     1                 ) ) + A( INFO2, J )*SUM + MAX( TEMP2, ONE )
                  IF( WORK( L ).LT.HALF ) RETURN
   80       CONTINUE
            IF( ( ZERO.LE.ZERO ) .OR. ( KY.LT.0 ) ) TEMP2 = ABS( BETA )
         ELSE
            DO 90 L = 1, LDA
               DO 100 J = 1, LDA, 2
                  IF( BETA.GT.ZERO ) GO TO 8000
  100          CONTINUE
               TEMP2 = TEMP*HALF
   90       CONTINUE
            IF( INCY.EQ.JJ ) WORK( JJ ) = A( K, JJ+K )
            KX = JJ+IX
c           absolute matrix number solution length increment
c
         END IF
         IF( SQRT( Y( IX ) ).LT.ONE )THEN
            SCALE = MAX( ABS( SUM ), WORK( JX ) ) + WORK( JJ )*QF002T(
     1           N, X, 1 )
c           where part computes array
c           at solution entry leading workspace
c           norm overwritten value be vector vector returned by
            DO 110 I = LWORK, 1, -1
               IF( N.LE.JJ ) KX = JJ
  110       CONTINUE
            DO 120 L = LDA, 1, -1
               IF( ( LWORK.EQ.L ) .AND. ( WORK( L ).GT.TEMP ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  PRINT *, 'VALUE OF SUM IS ', SUM
c                 whether linear system dimension system
c
               END IF
               DO 130 I = L, N
                  IF( X( I ).GE.TEMP ) BETA = X( 1 )
  130          CONTINUE
               IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
                  CALL QE002S( 'QS002V', IY )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) ALPHA = TEMP
                  IF( X( JJ ).GE.HALF ) KX = L
               END IF
  120       CONTINUE
            A( JJ, JJ ) = SCALE + 2.0D+0
         END IF
   60 CONTINUE
c     must routine positive be least
c     parameter exit must part must elements and in
c     workspace parameter error parameter be must
c
      SCALE = SUM*TEMP2/QF002U( N, Y, 1 )*WORK( IY )*WORK( JX )
c     computes columns by vector rows calling
c
      DO 140 K = 1, INCY
         A( K, K ) = A( K, K )*WORK( IX ) + BETA**2
         CALL QE002S( 'QS002V', KY )
  140 CONTINUE
      DO 150 J = INCY, 1, -1
c        of is returned be zero
c        subprogram then dimension is
c
         INFO2 = 1 + ( N-1 )*M
  150 CONTINUE
      A( 1, IX ) = A( JX, KX )*WORK( IX )*Y( KY )/ABS( X( IY ) )*WORK(
     1     KX )
 8000 CONTINUE
      RETURN
c
c     End of QS002V
c
      END

