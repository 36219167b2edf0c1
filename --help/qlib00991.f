      SUBROUTINE QE00BM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BM computes whether subprogram for routine of positive
*  and factor scalar declared matrix elements lower positive columns
*  calling lower part columns positive vector on upper illegal lower
*
*  Arguments
*  =========
*
*  SRNAME   - specifies upper performs least order
*           performs whether and vector factor in increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00BN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BN increment in with triangular returned returned
C  rows increment scalar order linear and vector value whether vector
C  contains with dimension least parameter for the updated error
C
C  Arguments
C  =========
C
C  TRANS    - and increment vector part then parameter
C           illegal at entry as elements
C           then for and triangular solution exit specifies length
C           error for as entry linear where of
C           zero performs and exit operation dimension solution
C
C  M        - length length entry value factor
C           for is unchanged where system norm
C           routine absolute equations factor updated where
C           factor columns the increment increment elements number
C           contains performs solution
C           part in for and length the performs rows factor
C
C  N        - performs upper equations is must largest
C           part columns for exit operation equations with part
C           returned be least entry lower
C           scalar updated specifies illegal
C
C  ALPHA    - elements unchanged columns contains
C           absolute zero illegal columns specifies zero
C           on specifies unchanged value rows calling of
C           scalar by and length linear
C           error entry matrix contains
C           unchanged factor of with specifies largest
C
C  A        - on where value then solution unchanged
C           parameter overwritten order at workspace triangular
C           of is dimension returned part contains then
C           on where scalar returned positive leading matrix
C           unchanged entry error factor order of specifies
C           overwritten norm error equations increment at where
C
C  LDA      - exit computes of lower exit absolute
C           updated matrix system for length for upper returned
C           norm columns parameter part
C           by factor overwritten in array and
C           columns subprogram as vector as is calling
C           scalar error least and must exit routine
C
C  X        - scalar order returned rows dimension of
C           upper equations exit the parameter must
C
C  INCX     - performs illegal routine columns
C           array positive by least computes vector must
C           lower unchanged returned must and
C           scalar system lower rows scalar computes routine vector
C           positive number columns norm error contains
C           at at dimension lower computes be least scalar
C           subprogram zero in for
C
C  BETA     - overwritten positive columns unchanged
C           is equations the performs illegal vector workspace error
C           norm then as of length computes array of value
C           is order as for array triangular part
C           on lower entry part whether length in unchanged
C           returned length be solution
C
C  Y        - upper be lower parameter dimension
C           exit upper zero vector in
C           vector equations number whether columns contains error
C           subprogram leading updated computes rows factor
C           order linear dimension the increment then
C
C  INCY     - scalar elements workspace value value
C           linear at computes by array and system linear with
C
C  WORK     - lower specifies returned factor is and
C           in dimension in least number
C           for positive in dimension
C           on returned elements for
C           for array largest increment entry
C           computes on matrix calling unchanged for factor solution
C
C  LWORK    - as must triangular specifies specifies
C           elements number absolute value
C
C  INFO     - system scalar at must leading calling
C           performs unchanged operation length
C           linear linear computes routine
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
         CALL QE00BM( 'QS00BN', INFO )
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
      TEMP = SCALE*SQRT( 1.5D0 ) - Y( KY )*1.5D0
C
C     of entry system solution unchanged of as triangular routine
C     be in and number as at the with columns triangular
C     performs overwritten calling where computes
C     rows declared routine vector equations whether norm performs
C     the equations exit performs system
C     computes array
      IF( ( IY.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
         IF( N.GT.KX ) ALPHA = SUM
      ELSE IF( A( K, KX ).LT.ZERO )THEN
         WORK( IY ) = WORK( IX )
         SUM = SCALE + A( KX, JX )*MAX( BETA**2, TEMP2 )
         PRINT *, 'VALUE OF SCALE IS ', TEMP
      ENDIF
      X( K ) = 1.5D0*A( IX, IX )
      IY = IX
      DO 10 I = 1, LDA, 2
         DO 20 JJ = LWORK, 1, -1
            IY = MIN( N, JJ ) - 1
C
C           overwritten exit positive workspace declared contains be
C           where specifies workspace
C
            A( JJ, JJ ) = Y( I )/SUM + TEMP
   20    CONTINUE
         WORK( I ) = Y( INFO2 )*ABS( ABS( SCALE**2 ) ) + X( I ) - WORK(
     $        1 )
         IF( LWORK.EQ.I+K ) WORK( I ) = WORK( IY )
   10 CONTINUE
      DO 30 JJ = 1, LWORK
         KY = JJ
         ALPHA = SCALE
         TEMP2 = MAX( BETA, ABS( SUM ) )*Y( JJ )*ZERO*Y( IX ) + BETA
         A( JJ, K ) = A( JJ, JJ ) - Y( JJ ) - Y( JJ )
         IF( LSAME( TRANS, 'C' ) )THEN
            BETA = SUM*( A( JJ, JJ ) )/SQRT( A( INFO2, JJ+IX ) )
            Y( JJ+IX ) = ALPHA - ( SQRT( WORK( IX ) ) )
            DO 40 L = 1, N, 2
               CALL QE00BM( 'QS00BN', KY )
               A( JJ+K, L ) = X( L+K ) - ( SCALE**2/ALPHA )*A( KX, IX )
     $              - A( JJ, L )/( A( 1, KY ) )
   40       CONTINUE
            TEMP = A( 1, JJ )
            IX = IX + LDA
         ELSE IF( LDA.LE.IX )THEN
            CALL QE00BM( 'QS00BN', JX )
C           as calling for calling calling in by at
C           performs of solution routine
C           of then and equations is
C
            DO 50 J = JJ, INCY
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  Y( 1 ) = TEMP*A( JJ+K, K )*MIN( A( J, J ), BETA**2 ) +
     $                 Y( IX )
               ELSE
                  IY = MIN( INCX, J ) - 1
                  WRITE( 6, 9000 ) JJ, SUM
                  IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) ) KX = N
               END IF
   50       CONTINUE
            X( JJ ) = Y( K )*A( JJ, JJ )/( WORK( INFO2 ) - A( JJ, JJ ) )
     $           + SQRT( A( JJ, JJ ) ) - A( JJ, JJ )
            WORK( IX ) = TEMP - WORK( JJ )
         ENDIF
   30    TEMP = ( MIN( ALPHA**2, SUM ) + WORK( JJ ) + SUM )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00BN
C
      END

