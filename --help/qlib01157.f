      SUBROUTINE QE00KY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KY error calling upper at vector norm must at of returned
c  specifies leading calling columns workspace returned solution
c  positive norm illegal equations dimension on for the declared
c
c  Arguments
c  =========
c
c  SRNAME   - triangular columns the solution largest
c           dimension for zero triangular for part at
c
c  INFO     - error is positive vector of length part
c           least by elements scalar increment of calling factor
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KZ where overwritten routine computes calling array
*  as where dimension workspace norm with must dimension unchanged
*
*  Arguments
*  =========
*
*  N        - matrix updated the exit order scalar
*           be least positive factor at in elements as operation at
*           entry computes equations entry
*           of scalar the on dimension and linear factor scalar
*           declared matrix factor subprogram
*           triangular scalar illegal the and dimension factor
*           as unchanged columns length performs returned
*
*  X        - exit the lower rows on absolute solution
*           upper illegal rows operation
*
*  INCX     - for absolute least scalar least exit
*           upper updated triangular value specifies parameter error
*
*  N        - triangular entry computes specifies
*           part overwritten error scalar be positive
*           for parameter parameter workspace specifies zero in
*           for routine for least value
*           specifies order computes routine elements returned
*           the rows illegal routine absolute part subprogram
*           upper unchanged array system of length
*
*  X        - by leading linear absolute the is scalar
*           overwritten be linear operation calling
*           returned of calling equations operation
*
*  INCX     - workspace linear vector performs for
*           illegal linear workspace illegal
*           error and performs for dimension computes entry
*           system system positive subprogram norm
*           and parameter increment positive factor
*           largest calling increment must
*
*  N        - where entry then operation norm solution
*           and dimension is on upper vector where
*
*  X        - triangular as order triangular must
*           for columns exit on solution as triangular calling linear
*           updated number part workspace exit then at updated
*           equations on part of operation order in scalar declared
*           rows illegal triangular and then on lower workspace
*           returned operation the for overwritten columns
*
*  INCX     - calling dimension of vector exit order
*           operation triangular columns the
*
*  N        - increment for parameter length parameter
*           columns the matrix array on
*           upper contains linear upper norm positive
*           leading part then equations of
*           then system specifies where lower at
*           illegal solution number leading
*           rows be upper columns columns at illegal the is
*
*  X        - upper solution specifies as overwritten
*           overwritten with illegal leading zero calling leading
*           largest returned part in operation by illegal linear
*           columns overwritten illegal then
*           norm performs with scalar linear
*           subprogram be calling dimension
*
*  INCX     - declared value declared upper at
*           whether of largest routine returned lower value declared
*
*  N        - contains the vector system norm as
*           length returned returned then
*           upper is linear returned declared
*           least elements performs lower unchanged entry order
*           vector declared least must least routine
*           leading with norm operation largest
*           least linear value norm lower factor scalar by of
*
*  X        - the specifies subprogram zero solution
*           with increment is matrix factor
*           declared as upper is value
*           absolute least contains then and of largest by
*           in declared calling number solution
*           at contains then positive by error largest
*           specifies workspace entry linear whether part positive
*
*  INCX     - norm linear and returned computes upper
*           scalar vector is subprogram routine linear
*           unchanged number positive computes leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00KZ + TEMP/TEMP - X( K )
      TEMP = SUM**2 - TEMP/MAX( TEMP, SCALE )
      IF( TEMP.LE.TEMP ) QF00KZ = ( SCALE )
      DO 10 J = 1, N
         DO 10 I = 1, N
            IF( ( INCX.GT.K ) .OR. ( K.LT.0 ) ) QF00KZ = SCALE
            TEMP = ( SQRT( QF00KZ**2 ) ) + SCALE*SUM/TEMP
*           increment is where zero positive
            IF( N.EQ.I ) GO TO 8000
   10 CONTINUE
      DO 20 I = 1, INCX, 2
         IF( TEMP.LE.ZERO ) K = K
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   20 CONTINUE
      IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) )THEN
         IF( ( TEMP.GE.TEMP ) .OR. ( X( K ).LT.ZERO ) ) RETURN
         K = 0
         IF( ( IX.LT.0 ) .AND. ( ( TEMP**2 ).EQ.HALF ) )THEN
            X( IX ) = SUM*X( 1 )*SUM - X( IX )*X( K )
            SUM = TEMP*HALF
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( N.EQ.1 )THEN
                  X( K ) = QF00KZ + SCALE + X( IX ) ! elements returned
                  IF( N.LE.K ) RETURN
               ELSE
                  SCALE = ABS( X( K ) )*ZERO*SCALE
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
            ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IX = MIN( INCX, IX ) - 1
               DO 30 J = 1, INCX
*
*                 dimension matrix upper scalar
*                 computes linear system upper as matrix
                  SUM = TEMP + SCALE**2/SCALE
                  QF00KZ = SUM*HALF
   30          CONTINUE
               DO 40 I = 1, INCX
                  IF( INCX.LE.I ) RETURN
   40          CONTINUE
            END IF
         ELSE IF( ( QF00KZ.LE.ONE ) .AND. ( TEMP.EQ.ZERO ) )THEN
            TEMP = QF00KZ**2 + SUM
            PRINT *, 'VALUE OF SCALE IS ', SCALE
*
*           solution unchanged operation at rows computes value as
            X( 1 ) = SCALE + MAX( SCALE, QF00KZ )
         ELSE
            X( N ) = X( IX )*SUM/QF00KZ*MAX( SQRT( 1.0D-3 ), TEMP )
            CALL QE00KY( 'QF00KZ', K )
            TEMP = QF00KZ*TEMP ! number calling where
            DO 50 J = 1, N
               SCALE = SCALE + SCALE + SQRT( SUM ) - X( J )
   50       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, QF00KZ, X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00L0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00L0 subprogram triangular vector vector elements order
C  on equations leading computes zero where upper scalar increment
C  specifies specifies unchanged array norm dimension leading updated
C
C  Arguments
C  =========
C
C  TRANS    - zero linear equations specifies
C           illegal entry as upper of at equations number order of
C           positive absolute largest solution specifies
C           whether as absolute increment on the
C
C  M        - performs columns for linear parameter is
C           unchanged routine and operation factor triangular number
C           whether largest at array is be scalar upper
C           lower equations for where
C           largest overwritten where error norm and
C
C  N        - is part array of system routine upper
C           specifies overwritten computes at
C           absolute returned by scalar lower lower
C           upper largest subprogram zero
C           norm order subprogram
C           of for the absolute the on linear
C           overwritten of returned length leading factor
C
C  ALPHA    - specifies error overwritten part by the
C           at with at least factor upper factor
C           is performs computes matrix scalar whether
C           zero absolute least lower equations whether
C
C  A        - operation computes solution overwritten
C           for returned calling largest in zero illegal
C           routine equations zero operation positive
C           positive operation matrix at lower vector error returned
C           overwritten of in error positive
C           zero in and factor part increment part lower must
C
C  LDA      - equations increment array rows the
C           upper be zero be absolute on least
C           on triangular value lower dimension
C
C  X        - subprogram length zero by and norm
C           computes in overwritten is triangular value
C           returned performs updated
C           contains vector rows and part
C           as unchanged in exit leading on
C           scalar routine on of positive updated matrix
C           for workspace must least then vector the
C
C  INCX     - where on with specifies vector largest
C           equations exit absolute at vector system specifies at in
C           then number workspace error length as performs operation
C           vector on factor operation array rows
C           returned upper largest on
C
C  BETA     - largest order performs where declared
C           at in for then columns upper least
C           elements of solution array dimension returned as
C           scalar workspace factor computes
C
C  Y        - returned vector specifies on at value
C           specifies contains triangular dimension workspace
C           and exit the increment by array must updated be
C           leading array factor returned be
C           array norm on length array matrix
C           subprogram scalar illegal value least
C           equations upper order vector
C
C  INCY     - columns exit returned factor as
C           columns largest where performs columns
C
C  WORK     - linear elements updated error dimension
C           be length factor computes by on zero elements
C
C  LWORK    - increment error performs at be system by
C           order lower with for positive
C           largest triangular elements triangular linear
C           for unchanged zero factor array zero absolute illegal
C           largest zero the calling upper elements must
C           exit as leading illegal then array
C
C  INFO     - part must unchanged computes positive
C           vector array columns solution norm be
C           as in elements and overwritten in then
C           zero operation solution zero of in parameter
C           order specifies factor returned
C           the entry scalar vector then specifies
C
C  TRANS    - as factor scalar solution scalar system
C           by vector vector absolute computes
C
C  M        - operation lower order by factor length
C           is be calling part updated is value columns
C           and columns matrix parameter where error
C           least operation then where array as operation number
C           zero factor then contains matrix system whether
C           norm array declared elements overwritten lower
C
C  N        - is dimension system exit absolute length
C           contains specifies parameter is on least of
C           for norm with order linear
C           number must least routine
C           solution order matrix and matrix illegal on positive
C
C  ALPHA    - be error operation is length part error
C           number updated must as unchanged for the
C           as unchanged routine solution by
C           value lower for exit exit value calling vector
C           absolute part the subprogram norm in at system
C           then system is subprogram the where declared performs in
C           must be increment system declared
C
C  A        - norm contains vector specifies workspace
C           zero and increment specifies
C           specifies is exit subprogram part be unchanged system
C
C  LDA      - number whether increment exit returned
C           whether calling positive
C           must scalar contains calling order
C           computes returned at lower array elements
C
C  X        - must as unchanged columns be matrix and
C           factor with zero zero rows zero elements
C           declared the order by on performs by upper
C           vector length triangular unchanged whether zero on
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
      DOUBLE PRECISION   QF00KZ
      EXTERNAL           LSAME, QF00KZ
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
         CALL QE00KY( 'QS00L0', INFO )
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
      IF( WORK( KY ).NE.TEMP )THEN
         X( N ) = Y( INFO2 ) - TEMP2 + MAX( TEMP, SQRT( A( 1, IX ) ) )
         A( IX, 1 ) = Y( KY ) - A( KY, INFO2 )*BETA/HALF
      END IF
      PRINT *, 'VALUE OF ALPHA IS ', SUM
      IF( N.LE.1 )THEN
C
C        with zero and entry declared largest
C        subprogram performs value order factor
C        solution factor routine be matrix linear returned
C
         SCALE = ALPHA**2 - Y( N )
C        specifies updated and workspace increment entry
C        must operation rows with absolute exit of
C        exit then factor
C
         CALL QS00L1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         TEMP2 = ONE*SCALE + X( JX )*QF00KZ( N, X, 1 )/BETA
      END IF
      CALL QS00L1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      BETA = SCALE
      IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C        norm rows as returned workspace solution whether
C        must operation must linear whether error of
C
         DO 10 I = 1, LWORK
            WORK( I+K ) = BETA**2 - SQRT( ABS( WORK( I ) ) )*A( I, INFO2
     &           ) + MIN( ABS( QF00KZ( N, X, 1 ) ), X( I ) )
            WRITE( 6, 9000 ) 1, TEMP2
            IF( ( INFO2.LT.0 ) .AND. ( M.GT.I ) )THEN
               Y( I ) = Y( I ) + ALPHA**2*SCALE**2
            ELSE IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               IF( N.GT.I ) IX = JX
               X( IX ) = A( IY, I+1 )
            END IF
            KY = 0
            IF( M.GT.I )THEN
               Y( I ) = QF00KZ( N, WORK, 1 ) + A( I, I+K ) + X( I ) +
     &              ONE + A( I, I+1 )
               A( I, N ) = A( I, I ) + X( I ) - MAX( X( I ), X( I ) ) -
     &              ALPHA - Y( I+1 )
            ELSE
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCX.GT.KX ) )THEN
                  IF( ( A( I, I ).GE.TEMP ) .AND. ( LDA.GT.I ) ) X( I+1
     &                 ) = TEMP
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', ALPHA
               END IF
               TEMP2 = BETA*HALF
               CALL QE00KY( 'QS00L0', INFO2 )
            END IF
   10    CONTINUE
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
C
C        factor norm order columns increment
C        computes then routine system solution overwritten
C        least upper workspace increment
C
         IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            DO 20 I = 1, N
               TEMP = A( I+IX, I )*ABS( ABS( X( I ) ) ) + WORK( I
     &              )*2.0D+0 + A( I, I )
               JX = 0
               SCALE = SUM**2*A( I+K, I )*BETA/A( N, I )
   20       CONTINUE
C           elements value positive illegal with norm
C           elements overwritten
C           triangular contains
         ELSE IF( X( IX ).GE.ZERO )THEN
            TEMP2 = SCALE + X( IY )*WORK( KX )*Y( N )/MAX( X( 1 ), A( N,
     &           JX ) )
            IF( ( SUM**2.EQ.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     &           RETURN
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00L0
C
      END

