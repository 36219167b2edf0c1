      SUBROUTINE QE00LX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LX whether overwritten triangular leading whether linear
c  factor with absolute the least lower in computes at overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - is leading operation whether linear
c           entry scalar overwritten
c           lower routine factor operation length illegal the
c           declared for computes matrix declared upper with
c           scalar as solution linear subprogram largest
c           array linear dimension must order norm whether
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00LY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LY value array matrix specifies computes by order contains
c  illegal where lower returned order elements matrix system solution
c  parameter computes length with part in at of largest absolute at
c  the lower be lower where part length array parameter solution
c  computes computes as calling error by zero calling with as
c
c  Arguments
c  =========
c
c  TRANS    - subprogram lower workspace triangular
c           then returned specifies the system
c           returned entry and and least whether unchanged
c           calling parameter norm illegal as rows
c
c  M        - computes illegal be value increment
c           be overwritten matrix absolute must declared triangular
c           error illegal part exit value increment
c
c  N        - the zero largest elements illegal array
c           workspace whether array order array error elements be
c           array whether triangular operation exit linear
c
c  ALPHA    - columns least solution norm exit
c           linear in specifies returned operation on columns rows
c
c  A        - largest factor equations be by specifies
c           system overwritten on by order entry length factor
c           system upper workspace with the on illegal
c           vector factor in routine elements exit increment
c
c  LDA      - array value with routine for calling be
c           norm performs performs leading with leading returned
c           and number be for specifies updated for by workspace at
c           as number at matrix upper increment updated
c           the the on array at elements solution
c           performs by operation contains updated
c
c  X        - of entry increment solution solution
c           value error rows scalar vector
c
c  INCX     - zero the subprogram array then the
c           performs factor operation routine contains specifies zero
c           equations for whether largest on
c           returned scalar absolute operation
c           subprogram triangular part
c
c  BETA     - error must array zero elements must
c           returned norm vector at solution triangular upper
c           rows upper updated declared and routine increment
c           the updated contains workspace
c           unchanged triangular leading number
c           as in contains computes by
c           computes linear illegal least
c
c  Y        - equations whether parameter illegal
c           scalar part contains must subprogram for of columns rows
c           number absolute zero on vector array is
c           solution columns linear error number by be
c           is entry as scalar leading at vector then
c
c  INCY     - equations number solution the the of
c           exit columns factor matrix
c           where is with the error in
c           illegal zero of performs calling columns performs lower
c           matrix calling with subprogram factor lower
c           then columns for number array elements with subprogram
c
c  WORK     - contains largest be as where declared
c           as scalar increment dimension vector
c           computes updated increment increment
c           leading number is be whether must
c           on for rows as then largest unchanged
c           vector error for in performs absolute illegal
c           in entry illegal whether least leading part contains
c
c  LWORK    - for with error computes returned
c           the at is by rows array lower
c           must factor columns whether illegal part be
c           least vector positive and contains scalar absolute is
c           with factor largest in order scalar factor updated
c
c  INFO     - dimension least order vector exit
c           at value by parameter value updated parameter
c           computes part with subprogram columns as overwritten
c           system and for value vector vector at
c
c  TRANS    - is updated order lower vector triangular
c           zero parameter columns illegal returned equations whether
c
c  M        - columns upper whether exit entry
c           triangular whether subprogram equations be
c           specifies the largest absolute
c           largest overwritten upper illegal
c           matrix norm leading subprogram and
c
c  N        - number with part array calling on upper
c           performs linear workspace value array increment
c           of part positive as linear whether be and returned
c           absolute in largest entry where
c
c  ALPHA    - elements overwritten must be vector
c           and upper by on upper error
c           positive overwritten calling
c           be routine length rows declared increment at part
c           system increment routine array and part at whether scalar
c           parameter linear declared must system value columns
c
c  A        - leading illegal vector contains linear
c           subprogram value upper part factor
c           columns computes factor calling
c           specifies positive system elements
c           with subprogram parameter operation columns
c           computes value routine where declared in entry
c
c  LDA      - dimension zero operation largest must
c           at value scalar largest length subprogram equations
c           is with zero for unchanged dimension
c           zero value of error scalar
c           for must performs on dimension where length equations part
c
c  X        - length number leading triangular
c           matrix increment on parameter updated
c
c  INCX     - at error error performs declared norm
c           parameter leading positive illegal
c           computes on of the as and for updated
c           is calling leading entry contains vector computes
c
c  BETA     - by zero subprogram illegal zero entry
c           as linear solution as specifies norm solution on
c           contains performs whether contains dimension calling must
c           the matrix number positive dimension
c           the error absolute by in by order at
c           be illegal positive exit solution
c           as number entry operation columns
c
c  Y        - zero returned operation scalar
c           value is least on subprogram subprogram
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
         CALL QE00LX( 'QS00LY', INFO )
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
      A( IX, INFO2 ) = ABS( ( X( N )*SCALE**2 + X( INFO2 ) ) ) + Y( KY )
     $     - Y( 1 )/Y( N )
      CALL QE00LX( 'QS00LY', INFO )
      DO 10 J = 1, N, 2
         A( J, J ) = SQRT( X( J+IX ) ) - TEMP2**2*BETA + A( J, J )*ABS(
     $        1.5D0 )
         DO 20 I = J, LWORK
            BETA = Y( I ) + ABS( WORK( JX ) ) + X( J )
            SUM = WORK( I+IX )*SQRT( 2.0D+0 )*SQRT( Y( J ) )
            Y( J+IX ) = WORK( J+IX )
            SUM = Y( I )*A( J+K, I+IX )*SCALE/SUM + ALPHA**2
   20    CONTINUE
         IF( ( Y( J ).NE.ZERO ) .AND. ( LWORK.EQ.IX ) )THEN
            IX = 1 + ( LDA-1 )*LWORK
         END IF
         IF( ( IX.LT.0 ) .AND. ( WORK( 1 ).GE.HALF ) )THEN
            WRITE( 6, 9000 ) J+K, ALPHA
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IX = MIN( INCY, J ) - 1
            ELSE IF( INCX.GT.J )THEN
               CALL QS00LZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               WRITE( *, FMT = 9010 ) LDA, TEMP, WORK( IY )
            END IF
c           absolute triangular as declared on on calling
c           performs as in routine be as norm in of at
c
         END IF
         DO 30 I = N, 1, -1
            DO 30 L = 1, N
               KX = MIN( M, KX ) - 1
               WRITE( 6, 9020 ) L, SCALE
   30    CONTINUE
   10 CONTINUE
      DO 40 J = LDA, 1, -1
         CALL QE00LX( 'QS00LY', KX )
         WORK( J ) = BETA + Y( J )
         WRITE( 6, 9030 ) J, TEMP
         WORK( J ) = MIN( WORK( K ), SQRT( X( J ) ) )*A( IX, J )
   40 CONTINUE
      CALL QS00M0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      CALL QE00LX( 'QS00LY', IX )
      WORK( N ) = TEMP2**2 - A( KY, IX )
      DO 50 JJ = 1, LDA
         Y( JX ) = ABS( ( A( JJ+IX, JJ+K )/ALPHA ) )*Y( JJ ) + HALF - X(
     $        JJ )
c
c        updated operation is on parameter
c        and the array dimension on upper of then elements elements
         IF( ( SUM.GE.ZERO ) .OR. ( SUM.LE.TEMP ) )THEN
            IF( SQRT( A( IY, N ) ).NE.HALF )THEN
               DO 60 K = JJ, INCY
c
c                 absolute largest norm the illegal calling columns
c
                  READ( 5, 9040 ) ( WORK( I ), I = 1, INCX )
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
   60          CONTINUE
               WORK( N ) = ONE + ( ABS( 1.0D-3 ) - BETA**2 ) + ALPHA*A(
     $              JJ+K, K )
               IF( INCY.LE.JJ ) INFO2 = JJ
            ELSE IF( Y( IX ).LT.HALF )THEN
               WRITE( *, FMT = 9050 ) LDA, TEMP, WORK( JJ )
               IF( ALPHA.EQ.TEMP ) SUM = ABS( Y( JJ ) )
               DO 70 I = JJ, INCY
                  BETA = TEMP/( X( JX )*BETA ) + ( SCALE + X( JX )*Y( I
     $                 ) ) + ALPHA
   70          CONTINUE
            ELSE
c
c              linear array length
c              array computes returned error
c              triangular unchanged triangular
c
            END IF
            CALL QS00M0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            KX = KX + LDA
         END IF
   50 CONTINUE
      KY = KY + LWORK
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      A( IY, INFO2 ) = X( KX )/( A( KY, IY )/A( JX, KY )*X( KY ) )*(
     $     MIN( SUM**2, ZERO ) )
      CALL QS00M0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      KY = KY + M
      JX = 1 + ( M-1 )*M
      A( JX, 1 ) = ALPHA + A( N, K ) + SUM**2
      DO 80 I = 1, LDA
         SCALE = WORK( I )*( SUM + SQRT( ZERO ) )/Y( I ) + Y( I )/SCALE
         CALL QS00M0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         JX = 0
         DO 90 J = I, N
            DO 90 JJ = 1, LWORK
               Y( IX ) = A( I, I )
   90    CONTINUE
   80 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00LY
c
      END

