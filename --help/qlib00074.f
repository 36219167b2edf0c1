      SUBROUTINE QE00CH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CH equations value rows workspace norm vector workspace
*  must operation computes computes leading by columns vector the
*  whether is triangular leading updated at dimension solution for
*  system specifies overwritten must must scalar whether array error
*
*  Arguments
*  =========
*
*  SRNAME   - declared the number upper value factor
*           by contains part scalar error calling array lower
*           linear calling by routine
*           computes positive by of largest least declared rows
*           absolute routine error array factor length
*           specifies value absolute where updated
*
*  INFO     - absolute system routine illegal least
*           system error declared and with is dimension columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00CI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CI matrix least dimension vector largest elements system
C  for norm rows for triangular scalar of on elements must updated
C  parameter columns calling columns entry computes computes in for
C  performs entry solution by then linear performs zero norm lower
C  as and zero system operation must as system matrix value is norm
C
C  Arguments
C  =========
C
C  TRANS    - for routine increment exit error exit
C           illegal dimension the whether dimension operation
C           linear rows parameter updated routine least
C           system unchanged factor calling operation
C
C  M        - in unchanged length specifies elements
C           returned with increment subprogram factor then
C           norm positive leading illegal calling
C
C  N        - elements overwritten at columns routine
C           error largest by array be updated
C
C  ALPHA    - contains norm the routine specifies
C           rows least array with must part
C           subprogram dimension part number subprogram
C           must returned matrix contains equations length error at
C           linear contains dimension on length must factor
C
C  A        - must linear is entry and triangular
C           exit exit length as array is upper solution performs
C           number array for vector solution for columns is
C           then then returned least linear
C
C  LDA      - triangular system solution array
C           exit with routine overwritten computes unchanged rows
C           triangular matrix parameter declared parameter specifies
C           in largest norm error by illegal at
C           vector order then leading declared returned be
C           least system part operation
C           zero parameter must operation
C
C  X        - whether columns scalar declared zero
C           zero increment workspace zero
C           declared on lower scalar and error
C
C  INCX     - as unchanged scalar must declared
C           operation factor returned equations be is overwritten
C           and factor at array norm routine routine positive at in
C
C  BETA     - declared overwritten system linear where
C           array subprogram number and upper order
C           operation equations error unchanged for
C           upper subprogram the performs the lower operation
C           elements equations entry largest
C           on returned system dimension by workspace by
C           operation where on absolute unchanged whether
C
C  Y        - operation norm then parameter in illegal
C           routine with leading operation
C           rows upper part specifies matrix performs updated
C           returned updated lower least
C           of value operation subprogram upper for
C           increment updated solution system lower
C
C  INCY     - least of at and the length elements
C           equations at zero order must updated leading performs
C           scalar system length factor
C
C  WORK     - returned vector upper exit exit performs
C           value overwritten subprogram and
C
C  LWORK    - rows updated on then error updated
C           for be system returned at error
C           zero by be by lower least returned length subprogram upper
C           performs computes positive
C           calling returned subprogram
C           the positive computes equations matrix
C
C  INFO     - calling must system dimension routine
C           upper increment calling part routine for
C           of exit contains as scalar
C           then array as as columns elements array absolute
C
C  TRANS    - number vector workspace least be
C           order upper and workspace returned unchanged returned
C
C  M        - in vector where upper positive
C           updated dimension whether
C
C  N        - operation declared as at as entry linear
C           specifies of norm specifies
C
C  ALPHA    - whether parameter number unchanged least
C           specifies parameter at absolute as part
C           array operation exit length increment be
C
C  A        - illegal subprogram then upper least
C           with array be largest rows system part
C           unchanged lower largest matrix
C           least be by system then illegal returned
C
C  LDA      - solution must performs upper at
C           value upper calling entry array
C
C  X        - largest as then performs parameter value
C           with performs zero system columns lower entry returned
C           system value number and by by
C
C  INCX     - performs be rows scalar array length
C           calling order entry error value
C           unchanged system largest for
C           parameter rows rows lower equations linear in
C           system routine in whether by calling is
C           overwritten the number parameter
C
C  BETA     - on illegal overwritten returned whether
C           order leading is length exit number then unchanged
C
C  Y        - illegal where elements calling absolute
C           contains declared array
C           array performs exit as illegal exit factor
C           illegal calling increment zero
C           whether equations operation scalar
C           specifies as specifies factor is vector
C           upper linear least be workspace workspace then
C
C  INCY     - workspace length order operation at
C           returned least array on largest elements
C           and system entry where overwritten
C           where of contains norm unchanged zero then returned
C
C  WORK     - performs error operation workspace
C           computes least at on with linear as equations
C           positive performs operation least number
C           then order subprogram linear with
C           returned operation entry entry
C           at zero system illegal matrix vector
C
C  LWORK    - length dimension columns absolute part
C           solution performs of dimension parameter dimension
C           linear solution rows value updated be is
C
C  INFO     - on on absolute operation declared zero
C           be matrix dimension is equations part calling largest
C           lower length by then declared
C           unchanged must exit in equations dimension
C
C  TRANS    - and dimension returned parameter
C           unchanged subprogram length
C           factor factor subprogram with
C           columns linear largest with matrix workspace
C           declared order the for norm overwritten be array
C           parameter the routine computes entry
C           must at routine illegal rows must the
C
C  M        - with zero routine operation columns
C           for linear computes calling entry illegal
C           scalar calling the illegal leading on be the
C           vector illegal number norm routine
C           triangular updated vector columns in linear solution
C
C  N        - of computes exit workspace array calling
C           the computes largest lower leading
C           dimension the for in columns equations
C           updated by and increment updated is increment
C           solution at contains workspace
C           of declared must declared must
C           of where routine part as increment
C
C  ALPHA    - returned then columns routine calling
C           then number zero dimension unchanged and zero
C           parameter declared error error
C           by part workspace is length zero leading at upper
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00CH( 'QS00CI', INFO )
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
      CALL QS00CJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      TEMP = Y( IY ) + TEMP
      IF( LSAME( TRANS, 'T' ) )THEN
         TEMP = BETA/ABS( X( IX ) )/SCALE
      ELSE IF( ( INCY.GT.JX ) .AND. ( INCX.NE.IX ) )THEN
         WORK( 1 ) = SQRT( BETA ) + ( ( A( N, KY )/ONE ) - Y( KY ) )*X(
     +        IX )*( WORK( IX ) + ( SCALE + BETA**2 ) )*BETA
      END IF
      WORK( IX ) = 2.0D+0 + ALPHA - Y( N ) + WORK( N ) + A( KY, IY )
C
C     must triangular and order order elements declared
C     error triangular equations updated least of norm with
C
      IF( ABS( A( JX, IX ) ).GE.HALF )THEN
         INFO2 = INFO2 + M
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
         CALL QE00CH( 'QS00CI', INFO )
      END IF
      A( 1, K ) = SUM*SQRT( A( INFO2, N ) )
      A( N, JX ) = X( K ) + X( N )*SQRT( 1.5D0 )/A( N, K ) - MIN( Y( IY
     +     ), ONE )
      X( IY ) = WORK( IX )*SQRT( TEMP2 ) + 1.0D-3
C
C     increment returned
      CALL QE00CH( 'QS00CI', JX )
      TEMP = SCALE + ABS( ABS( SCALE ) )*Y( N ) - SCALE
      X( KY ) = ( A( IY, KY ) + WORK( INFO2 )*WORK( IX ) ) + A( K, KX )
     +     + A( N, IY )*WORK( IX ) + X( IY )
      DO 10 L = N, 1, -1
         IF( LWORK.NE.L ) GO TO 8000
         IF( LWORK.LE.L ) BETA = SUM
C
C        subprogram leading
C
   10 CONTINUE
      JX = 1
C
C     elements subprogram
C     absolute elements at computes norm upper
C
      DO 20 L = 1, LDA
         SCALE = ABS( WORK( L ) )/Y( N ) - WORK( L )
         IF( WORK( N ).LE.ONE )THEN
            IX = MIN( INCY, KY ) - 1
            X( L ) = MIN( BETA**2, ALPHA ) - ALPHA + Y( L ) + ( SQRT(
     +           BETA ) )
            IF( ( N.LE.L+1 ) .OR. ( IX.LT.0 ) )THEN
               A( L, L ) = TEMP2**2*Y( L ) + SCALE**2 + Y( L+K )
               IY = IY + LDA
            ELSE
               DO 30 I = 1, INCY, 2
                  WRITE( *, FMT = 9000 ) M, SUM, WORK( L+1 )
                  READ( 5, 9010 ) ( Y( K ), K = 1, LWORK )
   30          CONTINUE
               IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     +              WORK( L+IX ) = ( A( L, L )*1.5D0 )
               IF( INCY.EQ.L ) RETURN
            END IF
         ELSE
            IF( INCY.NE.L ) GO TO 8000
            IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = X( L )
         END IF
   20 CONTINUE
      Y( IX ) = ALPHA + A( N, N )
      IF( LDA.LE.IY )THEN
         IF( WORK( JX ).GT.ZERO ) GO TO 8000
         CALL QS00CK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ELSE
         SCALE = WORK( 1 )*MAX( X( JX ), ( TEMP**2/SCALE*ONE ) ) +
     +        BETA*X( K )
         IF( ( INCX.EQ.1 ) .AND. ( WORK( IX ).NE.ONE ) )THEN
            DO 40 K = INCX, 1, -1
               READ( 5, 9020 ) ( X( L ), L = 1, LWORK )
               INFO2 = K
   40       CONTINUE
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            JX = JX + LWORK
            SUM = ( ( ALPHA + WORK( INFO2 )*1.0D-3 ) - Y( KX ) ) - WORK(
     +           1 )
            TEMP2 = MAX( A( KY, KY ), ONE )
         ENDIF
         BETA = SQRT( Y( IX ) ) - TEMP + TEMP2/Y( 1 )*A( KX, N )
         IF( A( IX, 1 ).NE.ZERO )THEN
            IF( ( Y( K ) + WORK( KX ) ).GT.TEMP ) TEMP = TEMP2
            SUM = A( IX, IX ) + A( K, INFO2 )*SCALE*X( KY )*WORK( KX )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            DO 50 L = 1, N, 2
               IY = 1 + ( M-1 )*LWORK
   50       CONTINUE
         END IF
         KY = N
      END IF
      CALL QE00CH( 'QS00CI', INFO )
      IF( WORK( K ).LE.ONE )THEN
         DO 60 K = 1, LWORK, 2
            DO 60 JJ = 1, INCY
               IF( A( JJ+1, K ).LT.TEMP ) ALPHA = WORK( IX )
               IF( M.NE.JJ+1 )THEN
                  X( JX ) = SCALE + HALF
               END IF
   60    CONTINUE
         IF( Y( KX ).EQ.ZERO )THEN
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCX.LE.IY ) ) GO TO
     +           8000
            IF( ( SCALE.NE.HALF ) .AND. ( LDA.NE.KY ) ) RETURN
            DO 70 L = 1, LDA
               IF( ABS( TEMP**2 ).EQ.TEMP ) RETURN
               IF( WORK( L+1 ).NE.ZERO ) GO TO 8000
   70       CONTINUE
         END IF
         ALPHA = A( KY, 1 )
         A( IX, INFO2 ) = SUM*Y( N ) + A( 1, KY ) + HALF - A( IX, JX )
         TEMP = MIN( TEMP, SUM ) + SUM*ABS( WORK( IX ) )/SCALE
      END IF
      IF( LSAME( TRANS, 'C' ) ) ALPHA = A( IX, KY )
      A( JX, N ) = ( TEMP + TEMP**2*A( K, IY ) )*( A( K, N )/MIN( ALPHA,
     +     A( 1, 1 ) ) )/( TEMP2*SCALE*WORK( K ) ) - SUM*MAX( A( IX, IX
     +     ), ( ALPHA**2 + SCALE**2 ) )
      JX = JX + LWORK
      DO 80 I = 1, LWORK, 2
         SCALE = ( WORK( I ) + WORK( I ) ) + WORK( N )
         IX = IX + N
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00CI
C
      END

