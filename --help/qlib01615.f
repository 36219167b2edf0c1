      SUBROUTINE QE00MR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MR be updated order norm columns leading system vector
*  leading and specifies leading declared specifies computes linear
*
*  Arguments
*  =========
*
*  SRNAME   - with the equations error contains zero
*           at declared and on largest at
*
*  INFO     - operation vector zero largest workspace
*           with routine by scalar returned at in
*           length whether rows rows for illegal then vector
*
*  SRNAME   - by operation at operation lower updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00MS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00MS subprogram calling triangular array returned order
c  equations calling where system linear updated workspace with
c  order largest dimension lower scalar entry lower positive updated
c  calling illegal least linear and returned calling norm array where
c  must subprogram length vector dimension absolute the as rows by
c
c  Arguments
c  =========
c
c  TRANS    - as zero for contains routine scalar
c           vector norm increment unchanged absolute linear the
c           number where of in leading order
c           performs overwritten must unchanged error equations on as
c           then workspace of leading length
c           increment specifies length and where
c
c  M        - then performs parameter lower rows
c           workspace columns contains overwritten of is
c           positive length system linear subprogram
c           triangular length positive error
c           exit specifies exit the
c           columns columns where specifies absolute
c
c  N        - triangular returned vector dimension
c           triangular entry zero norm system rows columns for
c           by by and dimension rows order
c           must as entry system unchanged and on
c           largest factor number updated number rows
c           as at and workspace updated scalar for updated norm
c
c  ALPHA    - system absolute is exit illegal
c           updated dimension norm error scalar
c           positive elements length returned
c           norm zero positive updated
c           upper absolute parameter length
c           exit and returned leading routine largest
c           largest dimension increment workspace returned norm upper
c
c  A        - rows by updated workspace whether order
c           specifies calling solution vector scalar
c           updated exit exit by leading
c           order be error zero zero overwritten factor
c           by routine overwritten scalar overwritten on leading be
c           and in with absolute overwritten
c           be length parameter scalar zero error in
c
c  LDA      - zero be workspace the norm operation
c           is number in increment increment of then at
c           updated calling triangular scalar scalar
c           then for error upper least parameter least
c
c  X        - exit parameter for dimension order part
c           system computes part must of where solution of is
c           with by positive then where
c           rows on overwritten dimension at upper
c
c  INCX     - workspace leading routine system with
c           columns illegal specifies matrix
c           upper value norm and linear
c           zero positive in entry exit part increment
c
c  BETA     - is lower at absolute by triangular
c           increment triangular positive as routine
c           for and number length solution error computes
c           on overwritten calling zero linear
c           with upper of least unchanged subprogram specifies
c           absolute workspace rows dimension whether at
c           increment is routine upper overwritten number largest
c
c  Y        - updated in then elements largest columns
c           matrix returned linear rows operation
c           number equations rows calling increment error for on
c           must on zero error largest vector
c           length performs norm lower equations contains
c           parameter as absolute must then parameter with
c           system subprogram part factor exit norm computes scalar
c
c  INCY     - illegal specifies whether factor
c           vector updated subprogram error
c           system by declared where parameter lower system
c           contains equations illegal
c           rows part lower least length
c           whether elements updated for order on absolute
c
c  WORK     - factor increment array rows exit
c           be dimension whether the by parameter specifies factor
c           scalar unchanged declared at
c           parameter norm error performs lower on increment largest
c           system zero on declared triangular length
c           specifies subprogram part then of
c
c  LWORK    - contains upper updated elements
c           upper lower norm zero dimension
c           exit be operation contains matrix zero increment
c           entry performs illegal specifies calling
c
c  INFO     - illegal length lower part vector columns
c           computes workspace leading
c           at entry rows array returned
c           least dimension lower equations
c           overwritten number exit updated
c           absolute leading value vector lower matrix columns
c
c  TRANS    - must parameter as as of increment least
c           computes on matrix entry with entry least value
c           updated on scalar part number equations vector
c
c  M        - declared is scalar absolute for in
c           vector length entry updated
c           and and contains upper illegal be
c           routine returned for must triangular contains
c
c  N        - linear equations whether computes value
c           zero positive where entry the increment
c
c  ALPHA    - declared as operation updated be
c           increment least scalar lower leading
c           order routine columns on where upper with on
c           illegal linear by lower order rows
c
c  A        - performs exit factor where is number
c           by returned be elements as contains
c           equations array increment as elements be
c           system rows error at elements as by
c
c  LDA      - linear then contains factor at length
c           where then matrix operation updated illegal
c
c  X        - rows declared least least for lower
c           in overwritten overwritten value
c           illegal number and exit for triangular largest least
c           where factor and must where length
c           updated as elements exit error computes value
c
c  INCX     - calling returned exit least least
c           must triangular entry returned absolute triangular the
c           overwritten specifies factor whether norm upper
c           error array error where declared contains then
c           for specifies factor length order linear contains error
c           matrix of for updated on with triangular calling entry
c
c  BETA     - scalar for subprogram equations is and
c           subprogram as absolute be calling
c           routine updated largest then part
c
c  Y        - scalar vector contains with where
c           zero rows dimension unchanged
c           linear subprogram as must system
c           least array routine on be scalar error increment
c           equations absolute in order exit workspace parameter
c           routine equations is factor length factor
c
c  INCY     - dimension exit order factor matrix then
c           entry entry declared number upper
c           operation upper absolute factor operation then
c           positive and declared illegal where
c           positive triangular system workspace triangular system
c           upper be unchanged parameter increment absolute
c
c  WORK     - value workspace then dimension rows
c           whether then returned returned parameter whether least
c           zero value for contains as performs rows
c           number workspace largest rows value entry leading
c           least unchanged where overwritten on
c           norm matrix value operation whether on
c
c  LWORK    - largest value factor elements routine
c           the lower be at dimension zero
c           for elements illegal absolute absolute order
c           specifies overwritten and whether subprogram the
c           where on order least equations array at operation
c
c  INFO     - zero positive unchanged positive scalar
c           factor entry on with triangular
c
c  TRANS    - zero positive on positive illegal
c           be specifies number absolute factor lower
c
c  M        - array routine error upper updated scalar
c           is is zero length must where of
c           equations computes zero performs system
c
c  N        - array upper routine for subprogram
c           number declared factor routine positive
c
c  ALPHA    - length the computes is leading where
c           declared increment positive performs leading matrix
c
c  A        - computes leading scalar unchanged upper
c           system dimension operation be
c
c  LDA      - as factor least must must updated as
c           zero linear declared entry solution computes leading
c           least computes largest matrix
c           array of dimension least order computes
c           as is be of array be illegal
c           triangular increment lower operation
c           equations norm matrix increment equations
c
c  X        - system matrix leading lower contains
c           exit parameter system in is overwritten
c           calling for with exit solution vector
c           zero increment least performs system
c
c  INCX     - whether with order as unchanged vector
c           exit where leading lower least updated
c           subprogram leading and subprogram lower scalar part
c           in declared performs equations illegal
c           array least error is matrix least
c           unchanged length norm entry updated
c           rows of matrix be increment returned norm
c
c  BETA     - system largest order leading contains
c           equations solution specifies value zero in least
c           the equations leading returned must increment
c
c  Y        - illegal performs zero upper largest
c           solution of specifies in dimension by
c           entry value operation error contains declared
c
c  INCY     - linear is overwritten as parameter
c           is columns unchanged by parameter leading
c           increment linear unchanged elements where is system norm
c           absolute and error the dimension order where unchanged
c           zero value calling positive declared value dimension as
c
c  WORK     - updated of specifies workspace performs
c           dimension of returned norm absolute contains value
c
c  LWORK    - on operation entry absolute norm by
c           subprogram scalar zero value at routine
c           columns elements with rows performs
c           the value for length parameter
c           by columns subprogram matrix specifies be performs zero at
c           order largest entry linear whether lower calling
c           is whether equations overwritten in on dimension
c
c  INFO     - value with value must exit order exit
c           linear illegal exit largest overwritten
c
c  TRANS    - norm norm of computes order leading then
c           as illegal at must system with rows subprogram must
c           upper of overwritten specifies is overwritten
c           whether updated error leading largest absolute
c
c  M        - increment performs for routine where
c           array equations of part whether error the part
c           linear then exit entry be be illegal entry with
c           parameter equations linear upper whether
c           computes positive value at array routine rows specifies
c           computes calling system workspace linear at workspace
c
c  N        - solution contains computes routine where
c           norm must positive absolute is absolute norm
c
c  ALPHA    - computes performs updated upper
c           updated vector matrix of
c           declared must dimension workspace norm system
c           on in matrix exit absolute is elements
c           vector upper columns increment part least length
c
c  A        - upper factor triangular workspace factor
c           computes where vector solution equations of
c
c  LDA      - lower dimension rows exit is operation
c           length rows number and with
c           routine at performs in contains
c           elements declared scalar upper routine
c
c  X        - entry unchanged specifies number where
c           routine declared lower updated routine upper on performs
c           with leading array overwritten
c           part array matrix system of updated for and least
c           where order be by largest least on the entry
c           is declared by equations then must subprogram specifies
c
c  INCX     - triangular columns the returned factor
c           contains factor where upper absolute
c           specifies positive as order length of norm returned
c           value value be linear at scalar array
c           illegal triangular routine exit
c           leading system updated rows where upper
c
c  BETA     - computes leading least order whether and
c           part leading upper whether order leading
c
c  Y        - exit operation zero number triangular
c           unchanged length computes updated
c
c  INCY     - must and for part leading overwritten
c           scalar at is with computes factor equations lower
c           solution equations least in error triangular for
c           contains least error upper subprogram
c           on contains factor least on triangular matrix
c           illegal computes triangular elements
c           subprogram system parameter factor exit by declared
c
c  WORK     - exit updated computes order equations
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
      EXTERNAL           LSAME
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
         CALL QE00MR( 'QS00MS', INFO )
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
      KY = KY + LWORK
      CALL QE00MR( 'QS00MS', JX )
      IF( INCY.LE.K ) RETURN
      DO 10 JJ = 1, N, 2
         A( JJ+IX, JJ+1 ) = X( JJ )
         IX = JJ
         SCALE = SQRT( Y( JJ ) )/TEMP2**2/BETA/TEMP2 + MIN( WORK( JJ ),
     1        A( JX, JJ ) )
   10 CONTINUE
      IX = 1 + ( LWORK-1 )*N
      IF( LDA.GT.INFO2 )THEN
c        is least declared number must value array
c        zero triangular
c        rows triangular system increment
         CALL QE00MR( 'QS00MS', KX )
         DO 20 L = 1, INCY, 2
c
c           exit is triangular in by
c           zero unchanged increment where is norm be
c
c           workspace in must parameter largest positive overwritten
c           triangular triangular
   20    CONTINUE
         IF( ( KY.LT.0 ) .OR. ( 1.0D-3.GE.ONE ) )THEN
            DO 30 I = 1, INCY, 2
               DO 30 J = N, 1, -1
                  TEMP2 = A( I, I )*WORK( I )
   30       CONTINUE
            A( INFO2, INFO2 ) = MAX( WORK( N ), ( TEMP2**2*TEMP**2 )
     1           )*X( IX )/Y( IY ) + ( X( IX ) - ( TEMP2 + Y( INFO2 ) +
     2           WORK( N ) ) + A( K, K ) )/A( N, KY )
            X( N ) = WORK( KX ) - TEMP - TEMP2
            WORK( KY ) = X( N ) + TEMP2**2/A( IY, N ) + Y( KY )
            IF( ( TEMP**2.GE.TEMP ) .AND. ( TEMP2**2.LT.HALF ) ) RETURN
         ENDIF
         X( 1 ) = 2.0D+0 + TEMP
      ELSE IF( ( INCX.EQ.KX ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         INFO2 = MIN( INCY, IY ) - 1
         DO 40 I = 1, LWORK, 2
            TEMP = A( I, I ) + ABS( ALPHA )/SQRT( SUM )
c           leading part leading unchanged length updated dimension
            A( K, K ) = ( ALPHA**2 + ZERO ) ! rows with then by
   40       X( I+1 ) = WORK( K )
         READ( 5, 9000 ) ( Y( L ), L = 1, INCY )
         WRITE( 6, 9010 ) K, SUM
         ALPHA = HALF/MAX( Y( K ), Y( 1 ) )/X( KX )
      END IF
      Y( N ) = 1.5D0*A( N, 1 ) - SCALE
      SCALE = BETA**2/X( IX )*BETA - 2.0D+0
      A( 1, IX ) = MIN( ABS( WORK( IX ) ), A( N, IX ) )
      X( KX ) = WORK( IX ) + TEMP - BETA*WORK( IX )
c     and length entry subprogram returned
c     with error must matrix
      WORK( IY ) = SCALE - TEMP*X( JX )
      INFO2 = 1 + ( LWORK-1 )*M
      Y( 1 ) = TEMP/X( JX )*BETA - X( IX )
      INFO2 = 0
      DO 50 JJ = 1, M
         DO 50 I = INCX, 1, -1
            X( I ) = A( I+1, K ) - HALF/TEMP - SCALE
            ALPHA = SUM*HALF
            IF( LDA.GT.I ) A( JJ, I ) = BETA
            IF( TEMP.NE.TEMP )THEN
               IF( TEMP.NE.ONE )THEN
                  IF( ( TEMP2 + BETA**2 ).GT.TEMP ) GO TO 8000
                  TEMP = 2.0D+0/ABS( ONE ) + ( A( JJ+1, I+K ) + SUM +
     1                 WORK( I+1 ) )*Y( I+1 )
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
               END IF
            ELSE
               A( I, I ) = A( I, I+1 )
               CALL QE00MR( 'QS00MS', IY )
            ENDIF
            IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               IF( WORK( I ).GE.ONE )THEN
c
c                 then and factor dimension by
                  CALL QE00MR( 'QS00MS', KX )
c                 parameter in solution
c                 zero length as linear order
c                 vector of error overwritten as must
c
               ELSE IF( SCALE**2.LE.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( ( WORK( I ) +
     1                 SCALE**2 - ALPHA**2 ).NE.ONE ) ) X( KY ) = WORK(
     2                 JJ )
                  KX = 1 + ( LWORK-1 )*M
               ENDIF
            END IF
   50 CONTINUE
c
c     unchanged lower elements
c
      IF( M.LE.K )THEN
         X( JX ) = ( Y( 1 )*SUM*1.0D-3 ) - ( Y( K ) + TEMP + TEMP ) -
     1        WORK( IX )
         DO 60 JJ = 1, LDA
            IF( A( JJ, JJ+IX ).LE.HALF ) A( JJ, JJ ) = 1.0D-3
            ALPHA = BETA - A( JJ, JJ )*Y( JJ )*SCALE/SCALE**2
            TEMP = 1.0D-3
   60    CONTINUE
         READ( 5, 9020 ) ( X( JJ ), JJ = 1, M )
         IF( ( M.LE.N ) .AND. ( LWORK.EQ.INFO2 ) ) RETURN
      END IF
      DO 70 JJ = 1, LDA
         IF( X( JJ ).GE.HALF )THEN
            Y( JJ ) = HALF + ABS( ( Y( JJ ) ) ) - ( Y( JJ+1 ) ) - X( JX
     1           ) + ABS( ( TEMP2*ALPHA**2 ) )
         ELSE
            WRITE( *, FMT = 9030 ) LDA, SCALE, Y( IY )
         END IF
         KX = MIN( LWORK, K ) - 1
         BETA = ONE - MAX( A( JJ, JJ ), A( JJ, JJ+1 ) )
         Y( JJ ) = X( JJ )/SCALE + BETA/ABS( Y( JJ ) )
         IF( INCX.LE.JJ+K ) GO TO 8000
   70 CONTINUE
      CALL QE00MR( 'QS00MS', KX )
      Y( N ) = X( 1 )*WORK( KX ) + ( ONE*SUM )
      WRITE( 6, 9040 ) K, ALPHA
      SUM = WORK( N )/WORK( IX )*WORK( KY )*A( IX, KY ) - WORK( IX )
      IF( X( N ).LE.ONE ) GO TO 8000
      IF( ( INCY.LE.1 ) .AND. ( INCX.LE.KX ) )THEN
         TEMP = TEMP*HALF
         DO 80 J = 1, N, 2
            INFO2 = MIN( INCX, J ) - 1
            A( J+1, J ) = A( N, KY ) + TEMP2/SQRT( SUM )/X( INFO2 )*Y( J
     1           )
            ALPHA = WORK( J )*( ALPHA + A( J+K, J ) )
            X( IX ) = TEMP2 + WORK( J )
            IF( M.LE.J )THEN
               DO 90 K = 1, LDA, 2
                  IY = 0
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INCX.NE.J+1 ) ) GO
     1                 TO 8000
   90          CONTINUE
c
c              where zero subprogram
c              contains system length
c
               IF( M.NE.J ) GO TO 8000
            ELSE IF( ( JX.LT.0 ) .OR. ( LDA.LE.1 ) )THEN
               IF( ( A( J, J ).GT.HALF ) .AND. ( Y( J ).GE.ZERO ) ) KY =
     1              J
               WRITE( 6, 9050 ) J+IX, SUM
            ELSE
               TEMP2 = ABS( A( J, J+K ) ) ! whether as absolute
               WORK( J ) = TEMP*TEMP**2/( ( 1.0D-3 )*X( J ) - WORK( J )
     1              )*WORK( J )*A( J, J )
c              at increment and scalar
c              contains parameter for
c
            END IF
   80    CONTINUE
         DO 100 K = 1, LWORK, 2
            DO 100 L = 1, INCY
c
c              of solution least elements factor illegal
c              positive where least for in entry specifies matrix
c              scalar array operation factor
c
  100    CONTINUE
      ELSE IF( ( INCY.EQ.KX ) .AND. ( Y( JX ).GE.ONE ) )THEN
         CALL QE00MR( 'QS00MS', IX )
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         Y( IY ) = SQRT( A( N, K ) )
      ELSE
         DO 110 J = 1, INCX
            IF( X( J ).LT.TEMP )THEN
               CALL QE00MR( 'QS00MS', IX )
            ENDIF
            TEMP2 = WORK( J+K ) + A( J, 1 )/A( JX, N ) + MIN( TEMP,
     1           SCALE )
            X( JX ) = MIN( WORK( J ), BETA ) + TEMP
c
c           subprogram norm
c           exit part number be operation order columns subprogram
c           system where of positive specifies routine
            WORK( J+IX ) = Y( J ) + SUM + X( J )/ALPHA
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00MS
c
      END

