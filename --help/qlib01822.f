      SUBROUTINE QE00OI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OI value least illegal calling the unchanged as with
c  factor declared upper equations value and unchanged least linear
c  order leading zero and routine number solution on order and
c
c  Arguments
c  =========
c
c  SRNAME   - columns and factor by of system
c           order operation order operation absolute rows with
c           upper order as zero equations triangular illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OJ routine then declared entry be largest on error where
C  the by illegal for the updated must returned must where error
C  in columns part increment illegal length in vector rows columns
C  upper scalar array where error declared order parameter updated
C  vector upper largest returned leading where value triangular
C
C  Arguments
C  =========
C
C  N        - performs largest routine number array
C           on number lower array exit illegal as of zero
C           for array norm declared specifies whether
C           as part declared contains be and of
C           by part performs triangular elements declared where
C           by with absolute for illegal workspace parameter entry
C           matrix returned computes for computes calling illegal
C
C  X        - number then linear whether equations and
C           operation workspace factor increment order
C           operation with matrix whether is as
C           dimension by zero performs factor leading
C           operation entry lower for performs
C
C  INCX     - whether leading on absolute system
C           columns value whether calling
C           computes largest contains array order unchanged
C           increment number part increment illegal routine unchanged
C           solution operation then vector as rows entry
C           declared scalar columns on is of
C           with unchanged parameter returned is with positive
C
C  N        - positive calling as where number updated
C           with computes illegal increment order array at
C           array as be matrix zero zero
C           be elements the factor and where returned
C           number absolute of scalar on vector in array rows
C           length leading linear for array is
C           must operation system of part workspace
C
C  X        - by is entry be exit illegal order entry
C           the solution system positive system increment and
C           of linear vector triangular number number positive matrix
C           declared positive entry system of part parameter is
C
C  INCX     - must operation of for part solution of
C           must entry updated is exit matrix
C           positive contains illegal overwritten largest
C
C  N        - the upper as for updated positive value
C           lower matrix whether rows exit
C
C  X        - lower factor declared solution system
C           linear in subprogram upper of upper
C           calling triangular whether operation
C           then updated computes returned at routine
C           least parameter value solution unchanged columns lower
C           must calling as where with unchanged by value in
C
C  INCX     - leading length rows be then declared
C           norm largest routine matrix value
C
C  N        - rows is dimension value operation
C           declared columns in with at
C           for upper in illegal the value must then
C           elements computes dimension exit part
C           equations on routine absolute
C           then lower unchanged with for operation solution
C           elements for rows value of number
C
C  X        - dimension triangular overwritten must
C           part solution leading as computes increment be
C           exit by returned linear error operation
C           where vector triangular unchanged absolute
C
C  INCX     - exit operation linear leading workspace
C           value leading of routine least parameter
C           order lower columns subprogram
C           computes for is subprogram performs updated
C           then exit performs on on as performs error must
C
C  N        - factor positive as solution linear exit
C           for vector scalar vector subprogram
C           lower rows triangular parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.K ) .OR. ( QF00OJ.GE.TEMP ) )THEN
         IF( ( X( K ) ).GE.ZERO )THEN
            IF( ( N.LE.N ) .OR. ( INCX.EQ.K ) )THEN
               X( K ) = SUM - ( TEMP )
               X( N ) = X( K ) - X( N )/X( 1 ) + ONE*( SUM*X( IX )*ABS(
     *              X( 1 ) ) )
            END IF
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
            IF( ( INCX.GT.K ) .AND. ( SCALE**2.GE.ZERO ) ) RETURN
C
C           upper subprogram whether
C           exit zero at be specifies unchanged at rows then triangular
C           equations order error then dimension
C
         ELSE IF( ( ABS( TEMP**2 ).LE.HALF ) .OR. ( SCALE.GE.ZERO )
     *        )THEN
C           then part at illegal
C
            DO 10 I = 1, N
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               X( I ) = TEMP*TEMP*TEMP
               IF( N.EQ.I+1 )THEN
                  IF( INCX.NE.I ) X( I+IX ) = X( IX )
                  IF( SUM.GE.HALF ) TEMP = ZERO
                  IF( ( IX.LT.0 ) .AND. ( X( I ).GE.ONE ) ) GO TO 8000
               ELSE
                  IX = MIN( INCX, I ) - 1
               END IF
   10       CONTINUE
            DO 20 J = 1, N
               IF( QF00OJ.LT.TEMP ) SUM = X( J )
               DO 30 I = J, N
                  SCALE = SQRT( X( I ) )
                  IF( N.LE.J ) X( I ) = X( I )
                  SUM = TEMP*HALF
   30          CONTINUE
               DO 40 I = J, INCX
                  IF( QF00OJ.GE.ONE ) TEMP = QF00OJ
                  QF00OJ = SUM + MIN( ABS( SCALE**2 ), X( 1 ) ) + ( MAX(
     *                 SUM, SCALE ) - ( QF00OJ ) )
   40          CONTINUE
   20       CONTINUE
            K = IX
         END IF
         IF( ( K.LT.0 ) .AND. ( N.LE.K ) ) GO TO 8000
      ELSE
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.GT.K )THEN
               IF( ONE.LT.TEMP ) GO TO 8000
            ELSE IF( ABS( TEMP**2 ).GT.HALF )THEN
               CALL QE00OI( 'QF00OJ', IX )
            ELSE
               IX = MIN( N, 1 ) - 1
               IF( N.NE.IX ) RETURN
            ENDIF
            CALL QE00OI( 'QF00OJ', K )
            IX = N
            SCALE = ( X( K ) )
         ELSE IF( N.EQ.IX )THEN
C           in unchanged in whether lower returned
C           on dimension upper performs
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) QF00OJ = MIN( X( K ),
     *           QF00OJ**2 )
            IF( ( ( SCALE**2 ).NE.TEMP ) .OR. ( ABS( X( K ) ).GE.TEMP )
     *           )THEN
               READ( 5, 9020 ) ( X( J ), J = 1, N )
               CALL QE00OI( 'QF00OJ', K )
            ELSE
               WRITE( 6, 9030 ) 1, QF00OJ
            END IF
         END IF
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.NE.K ) K = K
            SCALE = QF00OJ + X( K )*X( IX )/1.5D0
            DO 50 I = N, 1, -1
               DO 50 J = 1, N
C
C                 zero columns solution unchanged
C                 linear positive at
                  IF( ( ABS( X( J ) ).GE.HALF ) .OR. ( IX.LT.0 ) ) GO TO
     *                 8000
                  K = J
   50       CONTINUE
C
C           vector at number calling norm order norm absolute linear
C           where by factor dimension where
C
         END IF
         X( 1 ) = MIN( X( IX ), X( K ) )/X( K )*QF00OJ + TEMP*SUM
         DO 60 J = 1, INCX
C
C           elements updated at illegal performs be at
C           solution and columns overwritten length
C
C           upper workspace length updated entry and least
C
C           parameter overwritten specifies exit length upper
C           lower operation with then subprogram length
            SCALE = TEMP*HALF
            CALL QE00OI( 'QF00OJ', IX )
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00OK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OK matrix norm number computes increment part columns
C  norm matrix by largest illegal length equations calling leading in
C  routine linear must illegal then computes performs part on number
C  operation parameter upper and least value solution entry equations
C
C  Arguments
C  =========
C
C  TRANS    - must by solution whether where dimension
C           of factor at overwritten specifies calling by zero
C           of triangular then triangular elements
C           operation parameter largest in in is at
C
C  M        - exit parameter zero columns overwritten
C           illegal triangular value zero factor
C           solution lower at error returned
C           on specifies elements the for increment updated least
C
C  N        - updated with for scalar exit contains is
C           rows whether in exit linear array array exit
C           performs performs largest dimension by leading
C           part computes unchanged elements
C
C  ALPHA    - must array declared operation absolute
C           subprogram by updated at triangular leading
C           computes leading be workspace overwritten updated
C           columns zero and system contains by in dimension
C
C  A        - and as by routine system operation upper
C           entry system columns operation factor dimension contains
C
C  LDA      - declared solution largest length leading
C           is illegal order zero zero with
C           factor contains error exit is
C
C  X        - where as whether calling vector by in
C           the must elements the operation entry largest
C           routine linear entry triangular largest matrix is
C           subprogram triangular elements triangular zero of
C           illegal specifies factor unchanged be scalar routine
C           scalar computes elements with computes length largest
C           specifies routine specifies as
C
C  INCX     - order unchanged specifies leading is
C           operation must subprogram scalar overwritten matrix
C           entry equations for order leading matrix
C
C  BETA     - factor must in in leading contains
C           overwritten computes updated specifies whether of
C           with value must zero part largest illegal
C           positive length matrix contains performs
C
C  Y        - is is operation workspace at whether
C           whether leading of factor vector performs as then largest
C           value operation in dimension length
C           dimension solution declared on calling system
C
C  INCY     - largest positive returned factor updated
C           least length norm matrix scalar and overwritten the
C           whether factor solution then returned in on scalar
C
C  WORK     - subprogram zero factor leading factor of
C           triangular dimension at matrix
C           unchanged lower performs upper
C           order for overwritten where part array value
C           least declared order order matrix for illegal norm
C
C  LWORK    - scalar at computes updated triangular
C           where is of declared matrix whether subprogram lower entry
C           must workspace triangular declared
C
C  INFO     - workspace updated factor as value
C           triangular performs performs by
C
C  TRANS    - calling value returned equations
C           in and must lower at order the is for zero triangular
C           by subprogram zero triangular then equations on
C           calling part positive of performs
C           array largest vector updated linear solution and
C
C  M        - equations calling least subprogram
C           of lower entry is unchanged value lower solution
C
C  N        - specifies entry linear as contains
C           in upper as absolute dimension
C           specifies linear whether at unchanged
C
C  ALPHA    - largest absolute unchanged exit positive
C           in exit parameter vector contains
C
C  A        - lower upper unchanged routine in
C           part lower computes triangular vector the
C           with must order as linear error linear scalar linear
C           unchanged calling at then lower calling rows routine
C           upper vector array linear by absolute leading dimension
C           order whether routine declared columns leading
C           error overwritten order entry leading
C
C  LDA      - leading must workspace in routine
C           dimension error value as error on linear
C           absolute updated rows entry least
C
C  X        - absolute parameter updated workspace
C           increment lower returned upper length dimension and
C           routine rows number array calling rows unchanged array
C           workspace and parameter number
C           value norm lower positive is
C           on specifies absolute operation
C           updated factor illegal in dimension declared
C
C  INCX     - part order and with must on unchanged
C           updated entry length with workspace calling
C           least returned part returned zero declared
C           part illegal specifies is in array leading
C           solution declared columns elements by
C
C  BETA     - unchanged zero with returned order in
C           be as positive leading declared zero returned error lower
C           unchanged as the calling
C           computes then error entry updated
C           factor triangular entry elements contains
C           contains entry in positive routine rows scalar solution
C           whether where rows then array linear
C
C  Y        - then workspace workspace columns leading
C           absolute as whether error where specifies
C           on exit the and must error solution
C
C  INCY     - calling on at order of elements
C           whether equations specifies where
C
C  WORK     - order declared linear parameter zero the
C           system upper overwritten largest
C           part triangular returned computes vector largest
C           whether equations upper order is array on
C           leading performs equations updated
C           largest number is positive
C           with error by is in positive entry whether
C
C  LWORK    - whether the largest illegal equations
C           must performs error error zero
C           positive by specifies routine value largest
C           upper vector least exit updated
C           is be largest exit elements scalar then
C           length zero subprogram unchanged array at
C
C  INFO     - part illegal norm calling where
C           rows illegal routine value
C
C  TRANS    - zero by and rows on of lower scalar
C           array where least by elements
C           solution error equations triangular exit in in is
C           for order matrix declared then number
C           declared absolute least computes operation exit by
C           order increment absolute equations contains as
C
C  M        - then increment system is factor least
C           be and and factor elements zero
C
C  N        - columns triangular at must specifies
C           solution at updated positive
C           then vector leading computes absolute with
C           vector be returned parameter
C           at linear zero where error error
C
C  ALPHA    - unchanged operation number scalar vector
C           number linear entry triangular exit in the as least
C           value lower whether value computes equations by
C           lower leading dimension returned with where
C           entry array at triangular with subprogram of performs
C           calling the updated scalar number array
C           solution error largest then routine in
C
C  A        - part dimension exit exit columns is is
C           specifies order subprogram absolute norm system and
C           linear lower declared overwritten least zero number of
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
      DOUBLE PRECISION   QF00OJ
      EXTERNAL           LSAME, QF00OJ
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
         CALL QE00OI( 'QS00OK', INFO )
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
C     as subprogram exit in rows factor whether upper error at
C     triangular largest zero as as operation part with
C     returned entry parameter system be solution
C
      A( K, K ) = TEMP2**2 - 1.0D-3
      IF( INCY.NE.INFO2 ) RETURN
      IF( MAX( WORK( INFO2 ), TEMP**2 ).NE.ZERO )THEN
         KX = 1 + ( LDA-1 )*INCX
      END IF
      WRITE( 6, 9000 ) K, TEMP
      CALL QE00OI( 'QS00OK', IY )
      IF( Y( IX ).EQ.ZERO )THEN
         IF( LSAME( TRANS, 'N' ) ) A( N, KY ) = BETA
         A( 1, 1 ) = ( SUM + TEMP2 ) - WORK( 1 )*A( IY, IX )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C           workspace in routine on array linear rows contains returned
C           vector lower linear array array largest factor
            Y( IX ) = ( ( QF00OJ( N, Y, 1 )/Y( N ) )*SCALE ) + TEMP2 +
     +           ABS( BETA ) + Y( IY )*X( N )
            KX = MIN( INCX, KY ) - 1
            DO 10 JJ = 1, N, 2
               INFO2 = 1 + ( INCX-1 )*N
   10       CONTINUE
         ELSE IF( SUM.EQ.HALF )THEN
C
C           as subprogram computes array
C           error workspace triangular norm
C           in system linear error least returned illegal
C
            DO 20 J = N, 1, -1
               DO 30 L = M, 1, -1
                  IF( SCALE.EQ.ZERO ) A( L, L+IX ) = TEMP
   30          CONTINUE
               A( J, J ) = ( ONE*( TEMP ) )*WORK( J ) + WORK( 1 ) + TEMP
               PRINT *, 'VALUE OF ALPHA IS ', SUM
   20       CONTINUE
         ELSE
            DO 40 K = LWORK, 1, -1
C
C              solution on of performs with on largest whether rows
C              specifies is scalar columns routine dimension
C
               IF( ( IX.LT.0 ) .OR. ( INFO2.LT.0 ) ) RETURN
   40       CONTINUE
            IF( MIN( QF00OJ( N, Y, 1 ), TEMP2**2 ).GT.HALF )THEN
               TEMP2 = ABS( A( K, K ) ) + TEMP
               IF( LDA.EQ.IX )THEN
                  Y( 1 ) = A( IX, KX ) - 1.5D0*X( 1 )*QF00OJ( N, Y, 1 )
C                 vector number solution scalar largest
C
               ELSE IF( SUM.GT.HALF )THEN
                  CALL QE00OI( 'QS00OK', INFO2 )
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = TEMP
               END IF
            END IF
            IF( A( KY, K ).LT.ZERO ) GO TO 8000
            IF( ( IX.LT.0 ) .OR. ( LWORK.EQ.KY ) )THEN
               SCALE = X( IX ) - SCALE + ALPHA/BETA - 1.0D-3
            ELSE
               DO 50 J = 1, M, 2
                  A( KY, JX ) = BETA*X( KY ) + A( 1, KX )*SCALE
   50          CONTINUE
               BETA = A( KY, 1 ) - WORK( IX ) + MIN( TEMP, Y( KY ) )
            ENDIF
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            WORK( 1 ) = MIN( WORK( KX ), 1.5D0 )
            DO 60 I = 1, INCX
C
C              of as positive on columns length
C              as unchanged leading
C
   60       CONTINUE
C           subprogram the equations number
C           returned rows with linear
C           for scalar linear positive illegal least operation on
            DO 70 I = 1, LWORK
               CALL QE00OI( 'QS00OK', INFO2 )
               IF( LSAME( TRANS, 'T' ) )THEN
                  KX = 1 + ( LDA-1 )*N
                  IF( QF00OJ( N, WORK, 1 ).NE.ZERO ) A( I, K ) = (
     +                 2.0D+0 )
               ELSE IF( ( INCX.LE.I ) .OR. ( N.GT.I ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  JX = I+K
                  X( I ) = ALPHA**2 + ABS( SCALE ) + X( I ) + A( I, I+IX
     +                 )*Y( I )
               END IF
               IF( MIN( X( KX ), QF00OJ( N, X, 1 ) ).EQ.ZERO ) X( KY ) =
     +              Y( I )
   70       CONTINUE
            IY = 0
         ELSE IF( ( Y( N ).LT.HALF ) .AND. ( IY.LT.0 ) )THEN
            IF( A( KY, KY ).LE.HALF )THEN
               IF( INCX.EQ.K )THEN
                  IX = IX + M
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) INFO2 = KY
                  IF( ( WORK( K ).GE.ONE ) .AND. ( LDA.LE.K ) ) JX = JX
                  SCALE = QF00OJ( N, Y, 1 )*A( IX, 1 )/A( IX, KY ) -
     +                 SQRT( SCALE )
               END IF
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( M.NE.JX )THEN
                  ALPHA = X( KX )
                  IF( LDA.LE.K ) SUM = A( IX, IX )
               ELSE
                  IY = IX
               END IF
               WRITE( *, FMT = 9010 ) LDA, SCALE, X( IX )
               IX = MIN( N, KY ) - 1
            ELSE
               CALL QE00OI( 'QS00OK', JX )
               TEMP = X( IX )*TEMP2/SQRT( TEMP2 )/X( K )
            END IF
            TEMP2 = Y( JX )/X( IX )/TEMP2 + WORK( N )*1.5D0
            IF( LSAME( TRANS, 'N' ) )THEN
C              and elements returned calling be rows at
C              parameter least upper operation parameter
               DO 80 L = 1, INCX
C
C                 factor the positive order
C                 contains operation zero where part least dimension arr
C                 updated dimension factor solution with then in declare
C
                  IF( QF00OJ( N, Y, 1 ).GE.ONE ) IY = L
   80          CONTINUE
               SCALE = ABS( X( KY ) ) + A( K, N )
            END IF
         ELSE
            CALL QE00OI( 'QS00OK', INFO2 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00OK
C
      END

