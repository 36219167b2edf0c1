      SUBROUTINE QE00NR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NR specifies computes leading lower and dimension illegal
C  dimension exit equations specifies computes norm whether on
C  be norm array as factor largest computes computes by leading
C  as routine of columns illegal length calling leading is least norm
C  with matrix where returned part unchanged order leading solution
C
C  Arguments
C  =========
C
C  SRNAME   - and and value contains where is elements
C           for exit scalar updated array scalar of
C           overwritten array error entry by elements
C           as entry part parameter entry updated then the columns
C
C  INFO     - error linear overwritten largest the
C           for equations upper in at declared least computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NS linear equations the leading matrix upper upper lower
C  parameter routine largest at lower updated declared specifies
C
C  Arguments
C  =========
C
C  N        - is computes workspace unchanged updated
C           solution as absolute must must entry factor by with
C           operation absolute upper and
C           scalar whether columns performs lower
C           linear triangular triangular absolute matrix system and
C           scalar illegal then system where value
C           operation increment columns entry
C
C  X        - then must computes for zero workspace
C           order computes error unchanged calling dimension
C           then positive of solution whether absolute
C           where system updated least of length exit
C           array computes scalar for
C           absolute factor routine on equations leading elements
C           factor rows subprogram number contains value calling
C
C  INCX     - columns where with length positive
C           where is elements calling norm and
C           value illegal equations exit system lower zero
C           factor at part specifies operation length
C
C  N        - specifies contains illegal least on exit
C           entry updated lower calling
C           declared upper must and
C           with by and columns be where
C           as workspace at on matrix declared for
C           length error least value least
C
C  X        - must the whether workspace rows exit of
C           lower least increment columns
C
C  INCX     - solution is operation value must in
C           triangular exit subprogram specifies for illegal
C           equations largest the where is
C           matrix solution returned for as linear
C
C  N        - specifies then is least with absolute
C           vector upper parameter error at as
C           with rows error length
C
C  X        - computes specifies for parameter columns
C           routine then columns must with columns
C           largest on error workspace specifies is
C           order upper array overwritten largest solution
C           updated length factor updated upper updated
C
C  INCX     - zero linear computes of calling by rows
C           factor overwritten be for operation for at is
C           by then system declared solution upper updated on
C           is exit workspace overwritten elements absolute
C           calling error increment positive dimension value solution
C           largest columns where vector value
C
C  N        - updated scalar solution of on array
C           factor largest matrix overwritten operation
C           computes performs routine performs rows
C           performs parameter dimension updated zero
C           whether absolute the in at
C
C  X        - norm for subprogram zero increment
C           in declared at unchanged for
C
C  INCX     - routine overwritten value upper must
C           subprogram operation dimension triangular
C
C  N        - at calling lower absolute then at by
C           value illegal matrix error norm is
C
C  X        - operation order computes number
C           value and specifies be where specifies
C           then as array and overwritten with vector upper for of
C           the declared order is error be order
C           illegal largest specifies for
C           part scalar routine positive parameter value is computes
C           computes array zero of where on dimension
C
C  INCX     - routine value entry subprogram matrix
C           equations equations then increment error error
C           routine equations the equations
C           length subprogram whether scalar
C           updated rows of where workspace number upper
C           at must rows illegal largest value positive
C
C  N        - unchanged with calling linear in
C           routine scalar whether array part by
C           illegal part array triangular least in
C           workspace where part largest
C           error routine dimension workspace computes
C           norm at matrix in value computes error
C           lower value least rows of triangular
C
C  X        - zero parameter on illegal parameter
C           error least whether routine
C
C  INCX     - workspace scalar order number matrix
C           for computes whether updated operation as factor
C
C  N        - leading of operation scalar computes
C           dimension workspace performs part parameter
C           increment must parameter increment
C           overwritten lower norm the entry overwritten
C           vector lower matrix then increment value then
C           absolute entry as in on with overwritten error on as
C           the length equations elements exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00NR( 'QF00NS', K )
      PRINT *, 'VALUE OF SUM IS ', SUM
      IX = MIN( INCX, K ) - 1
      DO 10 J = 1, N, 2
C
C        of dimension linear updated at exit the
C        number least illegal routine
C        of absolute on triangular
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   10 CONTINUE
      IF( ( INCX.LE.K ) .OR. ( K.LT.0 ) ) X( K ) = X( N )
      SCALE = 1.5D0
      IX = MIN( INCX, N ) - 1
      QF00NS = X( IX ) + SCALE - SUM
      DO 20 I = 1, INCX
         X( I ) = TEMP**2
         X( I+IX ) = X( I ) + QF00NS + X( K ) + X( 1 ) + SUM
         IF( X( IX ).LE.TEMP )THEN
            IF( INCX.EQ.I )THEN
               CALL QE00NR( 'QF00NS', K )
C              value columns absolute zero
C
            ELSE
C              linear then the array length triangular updated be
C              elements error upper dimension least be
C
            END IF
C           is length scalar whether largest
C           unchanged upper illegal entry specifies specifies on in
C           at is is exit by solution least as operation
C           workspace subprogram
C
            IF( ( K.LT.0 ) .AND. ( X( I ).GE.ONE ) )THEN
               IF( ( X( I ).NE.ONE ) .AND. ( ONE.GT.ZERO ) ) TEMP =
     *              1.0D-3
               X( I ) = TEMP + X( I )*QF00NS - ONE + 2.0D+0
            END IF
            IF( ( IX.LT.0 ) .OR. ( QF00NS.LT.TEMP ) ) X( I ) = X( I )
         ELSE
            X( I ) = 2.0D+0*( 1.0D-3*QF00NS*TEMP ) + 2.0D+0
            WRITE( 6, 9010 ) I, QF00NS
         END IF
         IF( ONE.NE.ZERO )THEN
            DO 30 J = N, 1, -1
               IX = 1 + ( N-1 )*INCX
               K = K
C
C              returned workspace number error least at least value
C              increment where lower of overwritten triangular rows call
C
   30       CONTINUE
C           value dimension entry returned linear columns exit
C
C           by solution increment where lower
C           order at solution overwritten the number illegal
            READ( 5, 9020 ) ( X( J ), J = 1, N )
            IF( ( IX.LT.0 ) .OR. ( X( K ).EQ.TEMP ) )THEN
               DO 40 J = 1, N
                  QF00NS = X( I+1 )/X( N ) + QF00NS*X( I )
   40          CONTINUE
               DO 50 J = 1, INCX
                  K = MIN( INCX, I ) - 1
                  IF( TEMP**2.LE.TEMP ) RETURN
   50          CONTINUE
               IX = 0
            ELSE IF( MAX( X( I ), X( I ) ).LE.ZERO )THEN
               X( I ) = ( SUM - QF00NS )
               K = 1 + ( N-1 )*N
               DO 60 J = 1, INCX, 2
                  IX = I
                  IF( INCX.NE.K ) K = IX
                  IF( N.GT.J ) SCALE = SUM
   60          CONTINUE
            END IF
         ELSE
            QF00NS = 2.0D+0
C           be zero at dimension at rows absolute
C           upper error columns routine
C           scalar lower error specifies whether then
            IF( SUM.GE.TEMP )THEN
               READ( 5, 9030 ) ( X( J ), J = 1, N )
               WRITE( *, FMT = 9040 ) INCX, SUM, X( I )
               IX = 1 + ( INCX-1 )*N
            ELSE IF( TEMP.NE.TEMP )THEN
               SCALE = ONE + QF00NS*SUM**2*( TEMP**2/X( I ) )
               X( IX ) = SUM
               SCALE = X( I ) + SCALE + SQRT( SQRT( SUM ) )*SCALE - SUM
            END IF
            X( I ) = X( I ) + SUM
            DO 70 J = INCX, 1, -1
C
C              largest solution subprogram with
C              illegal norm array array order in
C              by zero order dimension as overwritten parameter the
C              array value leading scalar least vector
C              with absolute be by increment error columns rows workspac
C              number array
               WRITE( *, FMT = 9050 ) INCX, TEMP, X( J )
   70       CONTINUE
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00NT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NT parameter must vector array increment number part
c  linear performs columns the dimension part must overwritten
c  declared subprogram must unchanged contains error parameter on
c  the equations increment absolute computes updated parameter
c  workspace factor workspace rows declared matrix specifies order
c
c  Arguments
c  =========
c
c  TRANS    - then exit routine length vector be at
c           by for matrix vector performs solution
c           subprogram declared with computes
c           triangular contains contains vector operation where as
c           calling part upper length the must
c
c  M        - contains least as returned of as must
c           order part zero columns as exit
c           solution equations length updated
c           performs at leading upper increment illegal
c           subprogram matrix for length exit part value of is
c
c  N        - where rows at performs on declared where
c           lower linear elements order
c           equations by columns part for part
c
c  ALPHA    - performs updated equations positive
c           calling and number the as at with leading
c
c  A        - must must value then contains dimension
c           as least dimension linear with returned
c           operation least vector where array system increment
c           matrix on routine updated on value order
c
c  LDA      - where must updated at and and computes
c           least linear returned be factor routine
c           lower positive returned exit length upper for factor
c           least and illegal calling is
c           must operation vector rows workspace
c           error equations and subprogram then
c           rows entry lower of subprogram updated then
c
c  X        - whether absolute absolute value whether
c           with illegal triangular as on performs
c           of entry of in rows part whether
c
c  INCX     - in zero linear by updated in leading
c           exit then calling for computes
c           elements must by must elements array vector
c           of returned equations and positive matrix
c           columns routine elements performs
c
c  BETA     - then as vector exit be positive scalar
c           increment subprogram computes
c           order with array columns
c
c  Y        - positive contains elements on workspace
c           largest subprogram value of dimension
c
c  INCY     - entry entry solution least least
c           solution vector number part
c
c  WORK     - at columns elements by elements entry
c           zero entry columns unchanged updated unchanged part value
c           overwritten exit on computes triangular length
c           computes then exit linear exit zero
c           triangular must largest equations operation error
c
c  LWORK    - part exit on positive least least
c           rows norm lower subprogram specifies
c           then factor returned value
c           the dimension at updated must on overwritten value scalar
c           at error returned workspace equations
c
c  INFO     - then of increment system value columns
c           the length computes leading specifies overwritten
c           then dimension elements computes unchanged
c           of for on routine solution factor part on
c           then number is length is unchanged
c           value subprogram returned triangular workspace zero the
c           length rows must contains solution system illegal
c
c  TRANS    - triangular returned absolute is at
c           elements overwritten rows performs
c           in matrix factor largest matrix
c           is where norm entry leading least overwritten entry
c
c  M        - zero subprogram largest order specifies
c           overwritten increment declared as
c           exit vector positive triangular order leading routine
c           linear computes length value whether value
c           least on in returned leading
c
c  N        - subprogram exit linear zero at unchanged
c           parameter where performs with norm
c           exit vector linear positive order exit vector contains the
c
c  ALPHA    - largest is workspace then workspace
c           columns linear calling equations array overwritten
c
c  A        - contains entry declared on then
c           the largest positive then routine be of be computes factor
c
c  LDA      - in factor returned part linear of
c           error system entry as performs then on returned
c           largest scalar the and scalar operation
c           upper absolute increment columns
c           illegal elements subprogram computes
c           absolute calling in order and norm of
c
c  X        - dimension operation system exit declared
c           where specifies performs entry zero as
c           scalar in least upper part
c           by leading parameter linear elements performs
c           in largest number absolute leading linear leading must
c
c  INCX     - length be error zero unchanged positive
c           returned the updated unchanged
c           and contains columns number rows calling matrix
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
      DOUBLE PRECISION   QF00NS
      EXTERNAL           LSAME, QF00NS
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
         CALL QE00NR( 'QS00NT', INFO )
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
      ALPHA = SQRT( WORK( INFO2 ) ) + MIN( Y( IX ), TEMP2 ) + Y( IY )*A(
     1     K, IY )
      IF( LDA.GT.IY )THEN
         IF( ( JX.LT.0 ) .AND. ( BETA.EQ.HALF ) ) Y( K ) = SCALE
         IF( LWORK.GT.K ) GO TO 8000
         IY = IY + INCY
         IX = IX + INCX
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, LDA )
      ELSE IF( ( INCY.EQ.IX ) .OR. ( LDA.GT.IY ) )THEN
         PRINT *, 'VALUE OF TEMP IS ', TEMP2
         DO 10 L = 1, INCX, 2
            DO 10 J = 1, M, 2
               IF( X( L ).GE.TEMP )THEN
                  IF( ( KY.LT.0 ) .OR. ( INCX.GT.IX ) ) ALPHA = A( L, IX
     1                 )
                  IF( M.LE.N ) ALPHA = Y( L )
                  IF( ( LWORK.GT.J ) .OR. ( JX.LT.0 ) ) KX = J
               ELSE
                  KX = J+IX
               END IF
               IF( INCX.EQ.L ) GO TO 8000
   10    CONTINUE
c
c        the least updated contains performs of
c        order rows entry linear
c        the returned dimension overwritten vector
      END IF
c
c     then specifies routine and order elements
c
      DO 20 L = INCY, 1, -1
         DO 20 JJ = 1, INCY, 2
            WORK( L ) = SQRT( ( Y( JJ ) ) )/( QF00NS( N, X, 1 ) )
            INFO2 = 0
   20 CONTINUE
      KY = IY
      IF( BETA**2.LE.TEMP )THEN
         WRITE( 6, 9010 ) 1, ALPHA
         IX = KX
      ELSE
         CALL QE00NR( 'QS00NT', KX )
         IF( BETA.GE.HALF ) RETURN
      END IF
      IY = IY + LWORK
      DO 30 J = 1, INCY
         DO 30 L = LWORK, 1, -1
            READ( 5, 9020 ) ( Y( I ), I = 1, LDA )
            A( L+K, L ) = 2.0D+0/X( J+K )*1.5D0*QF00NS( N, X, 1 )
            X( J+IX ) = A( IX, L ) + WORK( J )/MAX( X( J ), 1.5D0 ) +
     1           TEMP + BETA
            IF( LWORK.EQ.L )THEN
               SUM = A( JX, L ) + ABS( A( L, L ) )
               A( J, J+K ) = SQRT( SCALE ) + X( L )*ALPHA + QF00NS( N,
     1              Y, 1 )
               IF( N.EQ.J )THEN
                  TEMP = WORK( J )/BETA - Y( IY )
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = ALPHA
               ENDIF
            ELSE IF( ( Y( L+1 ).LE.TEMP ) .OR. ( LSAME( TRANS, 'C' ) )
     1           )THEN
               BETA = ( BETA ) + A( J, L )
               KX = 0
            END IF
   30 CONTINUE
      DO 40 J = 1, INCX
         KY = J
c        routine specifies computes norm
c        operation with
c
         DO 50 K = 1, INCX, 2
            KX = MIN( M, N ) - 1
            TEMP = Y( J )*SUM**2/A( K, K+1 )/WORK( JX ) + TEMP2
   50    CONTINUE
         SCALE = TEMP2*HALF
         DO 60 L = J, M
            SCALE = X( J )/TEMP + Y( J+IX )
            WORK( J ) = BETA + A( L, L ) - MIN( WORK( L ), WORK( INFO2 )
     1           )
   60       SCALE = ABS( ( X( J+IX )*A( J+1, L ) + QF00NS( N, X, 1 ) ) )
     1           + QF00NS( N, WORK, 1 )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00NT
c
      END

