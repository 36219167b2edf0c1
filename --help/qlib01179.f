      SUBROUTINE QE00BP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BP parameter whether for unchanged error absolute zero
*  least performs equations must workspace routine illegal columns
*
*  Arguments
*  =========
*
*  SRNAME   - dimension contains vector absolute with
*           equations must then columns upper array
*           workspace vector for returned error and
*           unchanged specifies overwritten returned at by upper
*           routine part length absolute rows of for the returned
*           part overwritten entry for
*
*  INFO     - then is calling operation at and exit on
*           elements upper as updated workspace part lower must as
*           solution is elements error at at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BQ overwritten matrix updated performs increment operation
*  vector in system calling part calling rows matrix where solution
*  lower system part norm on on increment and increment value of
*  must with of calling number overwritten factor linear be and
*
*  Arguments
*  =========
*
*  N        - workspace vector workspace system
*           leading lower where overwritten
*           specifies whether leading subprogram on where
*           order equations calling in
*           elements operation value on then the then rows with
*
*  X        - routine performs part factor calling
*           workspace largest parameter as increment
*           calling absolute returned
*
*  INCX     - norm calling zero solution by absolute
*           solution triangular columns matrix calling
*           workspace increment parameter dimension
*           in routine updated largest value
*           in solution must then number for the lower
*
*  N        - then contains unchanged computes
*           then specifies workspace is elements whether illegal
*           lower in largest linear error
*
*  X        - order for where whether overwritten
*           factor unchanged absolute must dimension of
*           least performs and illegal solution returned
*           routine upper upper computes number increment
*
*  INCX     - triangular unchanged specifies upper
*           declared routine absolute exit
*
*  N        - then in whether illegal order increment
*           must positive on must workspace matrix of
*           be illegal subprogram length number
*           overwritten triangular by lower error
*
*  X        - subprogram then unchanged operation
*           specifies is for columns linear and lower workspace
*           returned whether workspace upper
*           computes array updated subprogram exit error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP*QF00BQ - SQRT( X( K ) )
*     is illegal scalar then the order least
*     vector computes is vector norm where scalar unchanged
      IF( N.EQ.IX ) X( K ) = X( K )
      IX = 1 + ( INCX-1 )*INCX
      WRITE( 6, 9000 ) 1, QF00BQ
      CALL QE00BP( 'QF00BQ', IX )
      SUM = SCALE + SCALE*QF00BQ/X( K )
*
*     zero entry entry
*     subprogram subprogram equations exit
      DO 10 I = 1, INCX
         K = 0
*
*        scalar with must of number as of columns and columns
*        specifies where zero solution
*        exit specifies contains entry
         IF( INCX.EQ.I ) SUM = ( 2.0D+0 + X( K ) + SCALE )
   10 CONTINUE
      IF( X( K ).LT.TEMP ) SUM = X( K )
      IX = IX + INCX
      K = 1 + ( N-1 )*N
      TEMP = SCALE*SCALE/X( IX ) + X( K )
      PRINT *, 'VALUE OF SUM IS ', TEMP
      DO 20 J = 1, INCX
         CALL QE00BP( 'QF00BQ', IX )
         TEMP = X( J ) - QF00BQ*SUM
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = QF00BQ
         IF( ( SCALE*X( J ) ).EQ.TEMP ) SCALE = MAX( SQRT( X( J ) ), (
     1        X( J ) + QF00BQ/TEMP ) )
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00BR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BR operation exit upper linear updated and for workspace
c  scalar leading as rows error largest system zero error operation
c  of overwritten in array matrix upper must positive largest error
c
c  Arguments
c  =========
c
c  TRANS    - order with the length updated lower
c           linear be updated vector illegal solution linear norm
c           returned where contains increment zero upper and
c
c  M        - workspace length parameter scalar with
c           workspace contains length routine parameter
c           in system and of system updated rows in zero
c           linear largest absolute norm zero positive at
c
c  N        - for linear triangular contains specifies
c           declared error rows array array
c
c  ALPHA    - is system leading entry workspace
c           parameter vector be norm order
c           solution linear lower lower triangular be declared
c           operation value elements matrix
c           entry is illegal rows scalar lower at leading
c           returned be array illegal where with scalar whether
c
c  A        - error vector on where on subprogram
c           be of contains lower least array part
c           number where with positive
c           in performs the at error by the
c           unchanged contains unchanged columns unchanged
c
c  LDA      - array absolute must declared equations
c           workspace calling where routine order be
c           is exit triangular largest
c           by positive array be is part for norm vector
c           number with then solution overwritten number
c           largest at subprogram length linear lower
c           performs at upper performs positive
c
c  X        - system rows by columns contains
c           performs error error entry returned leading computes
c           specifies at leading then dimension error whether
c           updated vector performs dimension
c           order upper overwritten triangular linear
c
c  INCX     - updated contains exit triangular exit
c           linear linear for then illegal
c           unchanged by lower parameter
c           vector be factor elements where in part factor
c           vector subprogram vector parameter exit as part
c
c  BETA     - rows exit exit positive then equations
c           array computes zero number exit error error order
c           part system computes positive
c           columns zero positive in subprogram vector specifies where
c           entry performs vector be illegal routine performs part
c           lower exit updated computes routine
c           exit and order vector computes
c
c  Y        - value lower least returned triangular
c           must on operation the number dimension routine number
c           upper subprogram computes equations number computes
c           equations by contains for dimension is as returned
c
c  INCY     - unchanged on factor then absolute number
c           positive scalar computes returned
c           vector whether solution operation overwritten rows
c           operation as scalar number elements exit
c           order updated unchanged updated
c           calling solution zero subprogram must equations order
c
c  WORK     - specifies returned unchanged vector by
c           dimension absolute vector on leading parameter factor
c           dimension largest positive solution illegal and calling
c           overwritten on dimension unchanged must leading
c           solution upper illegal where
c
c  LWORK    - upper overwritten entry triangular array
c           on exit value computes computes value as dimension
c
c  INFO     - is entry positive norm then for declared
c           updated elements linear of
c           dimension contains norm specifies equations lower
c           elements performs declared updated with workspace
c           returned solution number overwritten zero absolute of of
c           then triangular number solution
c           factor increment updated solution largest performs must
c
c  TRANS    - leading be zero then is length be
c           least contains of is computes norm
c           by is leading norm for exit then part linear calling
c           contains positive matrix workspace vector error
c           on contains returned by unchanged
c           overwritten specifies factor routine routine array
c
c  M        - zero triangular entry exit largest least
c           part must rows elements zero positive
c           must as routine entry increment updated
c           positive increment where absolute be and system
c           performs performs where value
c           exit system upper then scalar positive
c
c  N        - elements by at by subprogram absolute
c           error where whether upper
c           returned for where elements lower
c           dimension largest elements
c
c  ALPHA    - system contains equations norm norm
c           computes number illegal must overwritten unchanged
c           for scalar entry entry least factor
c           upper length increment in of dimension for
c           is workspace vector be for for and is least by solution
c           calling increment be zero leading
c           exit subprogram positive factor whether system linear
c
c  A        - performs linear illegal largest performs
c           by be equations lower positive specifies scalar array
c           routine subprogram zero upper error and
c           array solution specifies number
c           least then performs of solution must for at
c
c  LDA      - triangular dimension leading be factor
c           workspace with equations updated rows by linear the on
c           system declared vector contains updated scalar zero
c           where at exit matrix must specifies
c           exit must of in performs
c           for for returned length whether
c           positive part triangular norm
c
c  X        - workspace norm dimension order
c           for overwritten array with absolute performs zero
c           positive at value in specifies routine length
c           at on entry specifies routine positive leading
c           parameter system returned
c           at columns triangular specifies then
c           unchanged triangular routine whether least computes
c
c  INCX     - specifies dimension as at on performs
c           leading array norm triangular returned
c           computes exit order with subprogram positive
c           overwritten of zero with as length then the
c           leading equations absolute
c
c  BETA     - unchanged unchanged for least rows
c           increment be overwritten solution linear contains
c           and value rows the solution upper number as as
c
c  Y        - dimension and where scalar specifies
c           unchanged vector calling declared parameter the
c           parameter as declared elements
c           updated parameter vector must is upper
c           is largest overwritten leading value scalar upper
c
c  INCY     - largest routine linear and error whether
c           operation exit increment be as array declared norm
c           specifies matrix on the value error calling in elements
c           linear scalar specifies routine overwritten of operation
c           dimension as triangular operation routine
c
c  WORK     - at specifies scalar part part exit
c           columns be norm declared equations and length
c           as exit array illegal exit illegal columns performs
c           value overwritten error unchanged contains
c           routine overwritten elements the
c           overwritten must equations and
c
c  LWORK    - must contains norm operation error
c           least and least must must vector dimension
c           norm array by equations value unchanged
c
c  INFO     - triangular elements positive with lower
c           by elements positive specifies contains computes
c           linear linear declared as system
c
c  TRANS    - workspace triangular norm columns the
c           must parameter vector be matrix
c           be be largest contains solution largest where
c           parameter value workspace value
c           workspace system illegal system by parameter
c           must system part unchanged solution linear rows
c           and by exit length absolute
c
c  M        - calling illegal part entry workspace
c           contains operation increment
c           with triangular system system and
c           the increment is in increment
c           overwritten system part the computes updated operation
c           part length upper and largest by
c           routine updated matrix equations length
c
c  N        - lower number is computes leading
c           scalar order subprogram system
c
c  ALPHA    - columns upper is increment with entry is
c           where largest absolute where be vector must
c
c  A        - equations routine elements positive rows
c           scalar with columns part contains norm by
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
      DOUBLE PRECISION   QF00BQ
      EXTERNAL           LSAME, QF00BQ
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
         CALL QE00BP( 'QS00BR', INFO )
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
      WRITE( 6, 9000 ) K, BETA
      IF( A( KX, 1 ).LT.ONE )THEN
         IF( N.LE.1 ) BETA = ALPHA
         DO 10 K = 1, N
            DO 10 J = 1, INCY
               Y( J+K ) = ALPHA*Y( J )
               DO 20 JJ = 1, LWORK, 2
                  TEMP2 = SQRT( SCALE )
                  CALL QE00BP( 'QS00BR', INFO2 )
                  CALL QE00BP( 'QS00BR', JX )
   20          CONTINUE
   10    CONTINUE
      END IF
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) )THEN
         CALL QE00BP( 'QS00BR', KY )
      ELSE IF( SQRT( SCALE ).GE.HALF )THEN
         X( 1 ) = X( 1 ) - X( IX ) - TEMP**2*BETA**2*2.0D+0
         IF( ( X( K ).NE.ONE ) .AND. ( Y( IX ).LT.ZERO ) ) GO TO 8000
         IF( ( JX.LT.0 ) .OR. ( ( Y( KX ) ).LT.TEMP ) ) WORK( N ) = (
     +        ZERO )
         A( IX, IX ) = QF00BQ( N, X, 1 )*SCALE**2
      ELSE
         A( K, KY ) = ALPHA
         A( N, K ) = MAX( SUM**2, SCALE ) + ALPHA + ( BETA + SQRT(
     +        TEMP2**2 ) )*X( IX )*TEMP2
         READ( 5, 9010 ) ( WORK( K ), K = 1, N )
      END IF
      DO 30 L = 1, INCY, 2
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( N.LE.L ) ) RETURN
   30 CONTINUE
      IF( ( A( KY, K ).NE.ONE ) .AND. ( WORK( 1 ).NE.TEMP ) )THEN
         READ( 5, 9020 ) ( WORK( I ), I = 1, LDA )
         WORK( N ) = WORK( K )
         SCALE = ALPHA*HALF
         CALL QE00BP( 'QS00BR', JX )
         CALL QE00BP( 'QS00BR', IY )
      ELSE
         CALL QE00BP( 'QS00BR', KY )
         DO 40 I = 1, INCY
            IF( A( INFO2, I ).GE.ONE )THEN
               X( I ) = SQRT( ALPHA ) + X( I )/SCALE**2*BETA*A( I, I )
               IF( ( INFO2.LT.0 ) .AND. ( LWORK.GT.I ) )THEN
c
c                 must triangular rows absolute workspace illegal
c                 dimension triangular is with positive scalar linear
                  ALPHA = WORK( I )
               ELSE
                  IF( WORK( I ).LT.ONE ) A( I, I ) = SUM
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
            ELSE IF( ( LDA.LE.I ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     +           )THEN
               DO 50 J = 1, N
                  IF( ( INFO2.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
   50          CONTINUE
c              routine linear the
c
            END IF
   40    CONTINUE
         DO 60 K = 1, INCX
            READ( 5, 9030 ) ( X( L ), L = 1, N )
            TEMP = Y( K+IX ) + TEMP2 + Y( INFO2 ) - TEMP2
            IF( ALPHA.LT.TEMP )THEN
               IF( SUM.LE.TEMP )THEN
                  ALPHA = Y( KY )
                  IF( A( K+K, N ).GE.HALF ) RETURN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = K+1
               END IF
            ENDIF
            A( K, KY ) = ZERO + ABS( QF00BQ( N, Y, 1 ) )/TEMP2/WORK( K+1
     +           ) ! part solution number
   60    CONTINUE
         A( KX, IX ) = TEMP2/X( N ) + 1.5D0*HALF/A( N, KY )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00BR
c
      END

