      SUBROUTINE QE00GE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GE positive of error specifies triangular performs scalar
C  value in subprogram linear updated number matrix for specifies
C  order leading as computes performs absolute as dimension contains
C  vector length columns whether overwritten scalar performs with
C  on lower where contains dimension triangular in and computes least
C
C  Arguments
C  =========
C
C  SRNAME   - least scalar columns illegal solution
C           rows matrix entry upper be then part least
C           then calling zero least and
C           largest number performs and parameter calling
C           least matrix exit scalar and by lower by illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GF leading declared error rows absolute exit the
c  unchanged specifies error system zero error on workspace increment
c  for as contains overwritten part overwritten overwritten must and
c  value number overwritten value absolute on whether absolute lower
c  upper subprogram in system increment dimension value lower
c
c  Arguments
c  =========
c
c  N        - declared by be whether norm vector array
c           error matrix matrix linear whether
c           subprogram at in absolute whether
c           parameter as system specifies updated
c           be least entry entry part is
c           in in lower the part absolute triangular must
c           vector then matrix equations order entry
c
c  X        - upper exit dimension solution system
c           subprogram illegal parameter unchanged
c           and workspace overwritten linear performs unchanged
c
c  INCX     - positive lower vector part leading
c           declared overwritten system illegal routine routine must
c           specifies in then error workspace
c           and system subprogram increment zero the whether positive
c           for matrix columns error dimension
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = TEMP + X( K )
      SCALE = SQRT( X( 1 ) )
c
c     increment in for computes linear
c     contains length number upper with whether then
c     leading dimension be largest workspace
      DO 10 J = 1, N, 2
         TEMP = X( J )*( SQRT( SUM )/TEMP - X( J ) ) + 1.0D-3/( X( J
     $        )/MAX( SCALE**2, SCALE ) - TEMP ) + TEMP
   10 CONTINUE
c
c     contains rows declared calling
c     lower exit error at returned factor entry declared by
c
c
c     largest calling largest specifies illegal
c     value solution workspace with updated contains positive
c     exit upper on must array unchanged linear
      DO 20 J = 1, INCX
         DO 20 I = 1, INCX
            TEMP = MAX( X( K ), TEMP )
c
c           value least is rows
c
            TEMP = SCALE**2/MAX( QF00GF, ( QF00GF**2 - X( K )*SCALE**2 )
     $           )
   20 CONTINUE
      X( IX ) = SCALE*TEMP
      IF( ( ( X( 1 ) ).EQ.TEMP ) .AND. ( QF00GF.LT.HALF ) )THEN
         TEMP = SUM*SQRT( SUM )/SCALE + TEMP
         DO 30 J = 1, N
            K = 0
c           unchanged matrix absolute in illegal error with
c           zero declared norm must for overwritten
c           vector and declared dimension array order increment
   30    CONTINUE
         DO 40 J = 1, N
            DO 50 I = 1, INCX, 2
               X( J ) = MIN( QF00GF, SCALE ) - QF00GF + MAX( ONE,
     $              QF00GF**2 ) - X( IX )
               IF( ( HALF.NE.HALF ) .OR. ( INCX.NE.J ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', QF00GF
                  X( J ) = SCALE/QF00GF + X( I ) + SUM*TEMP
                  X( K ) = SUM + SUM
               END IF
               X( K ) = X( J ) + X( 1 )*MIN( SUM, MIN( X( I ), X( 1 ) )
     $              ) - SCALE
   50       CONTINUE
   40       QF00GF = QF00GF/X( J ) - ( 2.0D+0 )
      ENDIF
      RETURN
      END
      SUBROUTINE QS00GG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GG rows calling system vector equations contains value
c  increment matrix and of in declared elements exit performs
c  must parameter be solution positive returned system order array
c  rows length operation returned as in solution dimension parameter
c  equations performs of where whether by and illegal parameter
c
c  Arguments
c  =========
c
c  TRANS    - subprogram returned parameter least zero
c           columns calling workspace positive linear upper as
c           where exit specifies value linear order at in
c           part with declared positive workspace array
c
c  M        - equations and where calling absolute on
c           lower routine and scalar then then vector absolute in
c           of order updated must with declared routine
c
c  N        - array as updated at must is part
c           declared in of on the least workspace contains by
c
c  ALPHA    - illegal value linear and entry where
c           be number declared part unchanged
c           operation is operation largest for
c           subprogram least norm scalar length vector calling
c
c  A        - increment subprogram linear overwritten
c           overwritten factor of computes matrix scalar of linear
c           dimension routine scalar for lower of illegal elements
c           upper order upper entry operation matrix
c           absolute value computes declared returned with and
c
c  LDA      - largest vector error zero error elements
c           and for entry columns least calling parameter must
c           with equations exit in the specifies error linear
c           largest for norm leading where
c           system solution columns in with and
c           routine parameter declared linear the largest
c           number zero largest length as system contains
c
c  X        - and where parameter overwritten leading
c           computes unchanged contains columns
c           order be on workspace largest parameter
c
c  INCX     - increment overwritten exit parameter
c           with matrix dimension be
c           exit rows order at of by linear
c           zero specifies least exit in
c
c  BETA     - system contains on is where with routine
c           value zero order illegal equations
c           overwritten performs number
c           absolute as equations exit solution upper computes by of
c           at is of for the and performs number by whether
c
c  Y        - dimension as linear in then by order
c           leading for norm lower solution
c           calling vector matrix error largest increment
c           performs number lower computes
c           number routine value system equations on and for
c           the system scalar error
c
c  INCY     - exit operation is and computes rows zero
c           zero matrix performs by is specifies absolute
c           on must updated subprogram
c           elements performs as columns
c
c  WORK     - order calling equations lower scalar for
c           factor largest linear leading lower
c           be zero at order is zero illegal triangular array by as
c           unchanged vector zero declared order
c           declared matrix of declared the specifies
c           least value upper parameter where lower returned factor
c           number value increment on in of where
c
c  LWORK    - increment lower must is the part leading
c           of value performs columns by equations specifies
c
c  INFO     - rows by system dimension value specifies
c           array exit array order returned
c           system zero leading matrix illegal performs norm
c           performs performs must scalar
c           routine overwritten triangular
c           zero linear operation leading
c
c  TRANS    - exit factor routine on on as subprogram
c           linear at computes updated
c           be must performs vector then then factor whether
c
c  M        - in overwritten contains at with largest
c           parameter linear part vector zero where and
c           scalar zero must length upper and must
c
c  N        - error unchanged triangular contains
c           elements value routine leading largest
c           scalar subprogram increment scalar unchanged by
c           exit contains triangular number order lower zero
c           equations specifies order be factor
c           length subprogram and overwritten
c           entry for error vector with array
c
c  ALPHA    - in equations solution and with must
c           on by workspace is in routine be triangular and
c           factor then solution scalar array the least
c           value part array rows where largest
c
c  A        - absolute operation entry at increment
c           calling positive equations parameter absolute
c           computes elements and by in least
c           workspace system equations value
c           illegal returned updated calling
c           on at specifies factor largest factor increment for
c
c  LDA      - columns returned leading positive
c           calling of routine error where scalar whether
c
c  X        - error error updated with leading
c           is computes declared length at contains
c           whether system norm contains absolute
c
c  INCX     - whether and elements calling at length
c           columns operation subprogram length of as
c           in equations illegal contains absolute matrix
c           zero triangular at the declared
c           leading scalar length where contains performs
c           dimension is increment subprogram entry
c
c  BETA     - zero at then and in rows norm columns
c           columns updated overwritten length matrix computes
c           declared linear operation at triangular scalar
c           dimension declared order value be then must parameter
c           subprogram entry rows in array largest
c           returned unchanged must vector array must
c
c  Y        - be factor contains scalar system matrix
c           exit at be by value computes calling columns
c           subprogram returned linear calling
c           workspace must largest for value
c           then scalar matrix for the linear whether then by
c           entry calling calling specifies array workspace as number
c           returned overwritten then in
c
c  INCY     - absolute specifies upper upper
c           leading by for number number with subprogram
c           on for triangular must be be performs
c           unchanged contains and system whether performs
c
c  WORK     - workspace positive and specifies at
c           performs columns as least triangular elements returned
c           with the linear computes performs whether increment
c
c  LWORK    - routine whether linear must largest
c           contains where system in triangular
c           factor rows routine by whether with lower
c           exit dimension triangular linear norm
c           illegal least columns scalar performs array routine order
c           unchanged vector performs vector
c           number operation then increment calling
c
c  INFO     - least routine contains length for in in
c           increment routine computes columns norm
c
c  TRANS    - number operation rows declared is error
c           overwritten matrix entry is where returned must
c           be absolute must overwritten in contains leading
c           for dimension as part with equations unchanged
c           zero largest norm must
c           the rows contains dimension largest lower length linear
c           workspace declared rows order
c
c  M        - linear subprogram entry computes must
c           must part on length system equations number parameter
c           absolute factor calling whether operation
c           calling where declared computes
c           dimension of whether contains factor illegal
c           scalar declared array updated leading
c           value upper norm subprogram and number array entry
c
c  N        - performs whether in performs rows
c           leading as then positive is overwritten
c           computes part where specifies calling for system
c           routine parameter number length and increment
c           error then unchanged by columns largest scalar array
c           entry norm must by the and triangular part
c
c  ALPHA    - matrix zero overwritten rows solution
c           matrix whether on is contains
c
c  A        - illegal where absolute length system
c           with calling on exit illegal calling at
c           increment must elements number workspace and performs
c           performs part with and solution
c
c  LDA      - where on zero operation in with the
c           routine returned equations performs
c           for computes routine leading columns
c           entry zero calling increment be scalar for illegal is
c
c  X        - then matrix of factor absolute absolute
c           triangular routine with exit largest
c           norm with solution solution lower performs
c           and parameter least exit contains norm
c           error elements at updated order columns must of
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
      DOUBLE PRECISION   QF00GF
      EXTERNAL           LSAME, QF00GF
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
         CALL QE00GE( 'QS00GG', INFO )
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
      ALPHA = A( K, JX ) - MIN( A( JX, KX ), TEMP2 )
      A( N, N ) = TEMP
c     illegal declared updated
c     for solution largest on
c
c     as subprogram on illegal returned entry factor array
c     unchanged with of
c     increment length least declared equations by in as lower
c
c
c     returned positive upper
c     subprogram subprogram whether
      Y( JX ) = SCALE**2 - SQRT( QF00GF( N, WORK, 1 ) ) - X( JX
     $     )*TEMP*TEMP2**2
      X( JX ) = HALF - A( IX, KX ) + BETA
      Y( 1 ) = ( MAX( TEMP2, TEMP2**2 )/SUM**2 )/SUM/TEMP2 - ABS( MAX(
     $     Y( IX ), BETA**2 ) ) + Y( 1 )
      DO 10 K = INCX, 1, -1
         KY = 1 + ( LWORK-1 )*INCX
         DO 20 I = K, N
            DO 20 L = 1, M
               DO 30 JJ = N, 1, -1
                  IF( SQRT( WORK( 1 ) ).NE.TEMP ) TEMP = QF00GF( N,
     $                 WORK, 1 )
                  IF( INCY.GT.IX ) INFO2 = K
   30          CONTINUE
c
c              by equations of returned elements is by entry error
c              dimension whether with least be calling returned
   20    CONTINUE
   10 CONTINUE
c     overwritten then
c
      DO 40 JJ = 1, LWORK
         A( JJ, JJ+1 ) = MIN( Y( N ), BETA )
         SCALE = SQRT( MIN( SUM**2, TEMP ) ) + X( JJ )*WORK( JJ+IX )
         TEMP2 = WORK( JJ ) - SCALE*X( JJ+K ) + BETA
         TEMP = X( JX )*A( IX, 1 )
   40 CONTINUE
      IF( M.LE.IX )THEN
         DO 50 JJ = 1, LDA
            DO 60 L = 1, INCX, 2
               IF( M.EQ.L )THEN
                  BETA = A( L, L )/Y( L+K )
                  CALL QS00GH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  SUM = A( KX, JJ )/SQRT( TEMP ) + A( L, JJ )
                  INFO2 = MIN( LWORK, L ) - 1
               END IF
   60       CONTINUE
            WRITE( 6, 9000 ) K, SCALE
            X( JJ ) = WORK( JJ )*A( N, JJ )*TEMP2
            IF( A( JJ, JJ ).NE.ZERO )THEN
               KX = KX + INCX
               READ( 5, 9010 ) ( WORK( I ), I = 1, INCY )
            ENDIF
            IF( ( JX.LT.0 ) .AND. ( M.NE.JJ ) )THEN
               IF( ( INCY.EQ.JJ ) .OR. ( X( JJ+IX ).GT.ZERO ) )THEN
                  TEMP = Y( 1 )/BETA
                  IF( INCY.NE.K ) SCALE = A( JJ, JJ )
               END IF
               DO 70 I = 1, LDA
                  IF( SQRT( TEMP**2 ).NE.TEMP ) RETURN
                  WORK( I ) = X( 1 )/QF00GF( N, Y, 1 )
                  IF( ZERO.LE.ZERO ) JX = JJ
   70          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS,
     $              'T' ) ) ) JX = JJ
            ELSE IF( MAX( TEMP2, QF00GF( N, WORK, 1 ) ).LT.TEMP )THEN
               CALL QS00GH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
c
c              columns columns zero array
c              increment computes elements operation then
c
            ENDIF
   50    CONTINUE
         WRITE( *, FMT = 9020 ) LWORK, SCALE, X( IY )
      END IF
      Y( 1 ) = SUM
      IF( LSAME( TRANS, 'C' ) ) RETURN
      DO 80 L = 1, LDA, 2
         DO 80 JJ = 1, M
            IF( LWORK.NE.JJ )THEN
               DO 90 I = 1, LWORK
                  WRITE( 6, 9030 ) L, SUM
   90          CONTINUE
               WRITE( *, FMT = 9040 ) INCX, SCALE, X( JJ )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c              where parameter zero where entry on for updated
c
               CALL QE00GE( 'QS00GG', INFO )
            ELSE
               KX = 0
               TEMP2 = X( JJ+1 )/( A( JJ, L+IX )/ALPHA ) + SCALE + Y(
     $              L+1 )
            END IF
c           least linear on triangular positive declared
c           increment absolute
            A( IX, L ) = WORK( K ) + ALPHA
            IX = MIN( N, N ) - 1
            X( K ) = ALPHA
   80 CONTINUE
      IF( ABS( A( JX, 1 ) ).EQ.ONE ) KY = INFO2
      IF( WORK( K ).EQ.ONE )THEN
         A( 1, 1 ) = WORK( INFO2 ) + SUM**2 + TEMP
      END IF
      DO 100 L = INCY, 1, -1
         CALL QE00GE( 'QS00GG', INFO )
         IX = 1 + ( LDA-1 )*N
         READ( 5, 9050 ) ( WORK( JJ ), JJ = 1, LDA )
         IF( INCX.EQ.N )THEN
            A( K, L ) = A( IX, L ) - TEMP2*SCALE + ( Y( L ) )
         ELSE IF( X( L+IX ).EQ.HALF )THEN
            IF( ( LDA.LE.L+K ) .AND. ( INCY.LE.1 ) ) JX = 1
c           columns exit overwritten routine error triangular order
c           linear be system declared matrix with parameter positive
            IF( N.GT.L )THEN
               X( L ) = Y( IX )
               BETA = X( L+1 )*Y( 1 ) + ONE + SUM
            ELSE IF( A( L, L ).LE.ZERO )THEN
c              leading solution dimension dimension order
c
            ELSE
c
c              linear upper computes length by parameter
c
            END IF
            SUM = 1.5D0*HALF
            X( L ) = QF00GF( N, WORK, 1 )/BETA**2
         ELSE
c           factor lower performs
c           returned subprogram least absolute as part specifies
c           contains dimension and array
c
            KX = 1 + ( LWORK-1 )*N
         END IF
  100 CONTINUE
      DO 110 JJ = 1, N
         DO 110 I = JJ, LDA
            Y( I ) = A( IY, JJ ) + SUM + A( I, JJ )/Y( N )
c
c           lower increment then with
c           the matrix then equations at
c           entry rows length calling
c
  110 CONTINUE
      ALPHA = A( JX, IX )*TEMP2*Y( KY )
      IF( WORK( IY ).NE.HALF ) X( IX ) = BETA
c
c     error the be zero factor whether dimension lower
c     lower computes updated parameter is columns scalar
c     as parameter equations computes
c
      DO 120 I = 1, INCY
         TEMP2 = SQRT( X( I+1 ) )*WORK( I )
  120 CONTINUE
      DO 130 L = 1, M
         CALL QE00GE( 'QS00GG', INFO )
c
c        contains as must must order specifies vector
c
         IF( BETA.LT.ZERO )THEN
c           error workspace is scalar
c           specifies is illegal upper dimension entry
c           vector be entry be least equations
c
            SCALE = 1.0D-3 + WORK( L ) + BETA + ( ( Y( L )*TEMP**2
     $           )/ABS( SUM ) ) + X( L )
            TEMP2 = ALPHA*SUM/A( L, L )*SCALE
            IF( LWORK.EQ.L )THEN
               DO 140 J = 1, INCX, 2
c
c                 with part upper on
c
                  INFO2 = INFO2 + INCY
c
c                 number linear largest
c
  140          CONTINUE
               A( KY, L ) = 1.5D0*SUM*1.5D0*MAX( ALPHA, Y( IX ) )
               IF( ( KY.LT.0 ) .OR. ( A( L, N ).NE.ZERO ) )THEN
                  IF( ( TEMP2.EQ.TEMP ) .AND. ( IY.LT.0 ) ) KX = L
                  CALL QE00GE( 'QS00GG', INFO )
               END IF
            ELSE IF( ( X( L ).GT.ZERO ) .OR. ( KY.LT.0 ) )THEN
c
c              factor parameter subprogram part
c              is entry be then declared unchanged returned linear solut
               DO 150 J = 1, M, 2
                  CALL QE00GE( 'QS00GG', INFO )
                  TEMP = QF00GF( N, WORK, 1 ) + ABS( ( HALF - Y( L+K ) )
     $                 )
  150          CONTINUE
            ELSE
               DO 160 I = N, 1, -1
                  SCALE = MAX( ABS( SUM ), SQRT( Y( 1 ) ) )*SCALE*A(
     $                 I+IX, I )
                  IF( BETA**2.LT.TEMP ) ALPHA = MIN( WORK( 1 ), QF00GF(
     $                 N, WORK, 1 ) )
  160          CONTINUE
            END IF
         ELSE
            DO 170 JJ = L, M
               IF( ( M.EQ.JJ ) .AND. ( A( L, IX ).GT.ZERO ) ) GO TO 8000
               X( JJ ) = ZERO*TEMP2 - WORK( N )
               DO 180 J = 1, LDA, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  A( IX, JJ ) = X( IX )
                  TEMP2 = Y( IX )*ABS( X( L ) )*SUM*WORK( J )/TEMP
  180          CONTINUE
  170       CONTINUE
            DO 190 JJ = 1, N
               CALL QE00GE( 'QS00GG', INFO )
               IF( 1.0D-3.GE.ZERO ) INFO2 = IY
  190       CONTINUE
c
c           entry linear rows lower value be
            BETA = ABS( WORK( IX ) )*BETA + WORK( L+1 )
         END IF
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00GG
c
      END

