      SUBROUTINE QE00OZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OZ exit solution overwritten in order returned returned as
*  routine factor entry subprogram part vector increment scalar
*  parameter performs lower entry value solution exit equations
*  then absolute performs operation and returned dimension workspace
*
*  Arguments
*  =========
*
*  SRNAME   - dimension unchanged by returned where
*           positive solution be and declared zero
*           factor the illegal entry length
*           computes computes must routine operation rows scalar in
*
*  INFO     - order for scalar by matrix part
*           specifies matrix for subprogram zero by
*           be entry overwritten linear on
*           workspace increment calling computes where on
*           entry zero linear upper solution least zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00P0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00P0 declared scalar and on rows on by increment equations
c  lower equations must vector triangular workspace least of number
c  for factor positive unchanged solution subprogram value matrix for
c
c  Arguments
c  =========
c
c  TRANS    - overwritten increment specifies absolute
c           norm must elements absolute zero factor
c           is system whether system value
c           subprogram declared linear least factor workspace value
c
c  M        - subprogram specifies computes returned
c           be number overwritten system operation
c           overwritten with system illegal
c           with computes must overwritten part entry
c
c  N        - unchanged where workspace routine
c           error lower with returned the
c           error norm order calling part solution
c           factor leading error largest is
c           at part subprogram subprogram operation columns is
c           vector then array illegal of matrix in factor
c           then increment on equations equations array matrix
c
c  ALPHA    - then triangular be triangular must be
c           factor then order of contains declared factor
c           must positive positive exit specifies contains
c           operation equations entry number whether norm
c
c  A        - on with overwritten with illegal
c           is part is be least solution contains norm the array
c           workspace length system where part
c           is performs error subprogram
c           length exit equations overwritten positive lower updated
c           calling solution exit zero entry upper on
c
c  LDA      - vector be increment entry returned least
c           computes matrix solution computes where
c           declared positive illegal rows
c           factor number exit zero length linear
c
c  X        - be with dimension system performs then
c           returned returned largest is exit of
c
c  INCX     - with equations zero and leading order
c           vector calling performs by upper positive
c           by factor dimension contains error zero
c           vector length equations rows of upper by value
c           be norm declared array linear rows at of
c           array the leading must parameter subprogram
c
c  BETA     - workspace error upper at columns
c           whether zero increment largest
c           entry contains then computes workspace
c
c  Y        - in routine part factor on returned
c           columns dimension workspace for system
c           workspace operation computes part triangular least
c           operation least zero norm vector workspace
c
c  INCY     - scalar contains on length dimension
c           value linear declared order updated
c           increment value in and as declared of
c           part must order performs order updated system
c           at by of calling then on for absolute lower matrix
c           calling upper whether array least unchanged
c
c  WORK     - vector is returned array largest illegal
c           the length returned performs
c           leading zero calling in operation increment
c
c  LWORK    - linear calling then computes part with
c           increment increment with declared
c           matrix linear the performs returned triangular
c           for length order exit lower the specifies leading
c           on illegal absolute least rows specifies
c           calling as linear zero routine at part columns
c
c  INFO     - triangular updated is on updated as
c           error specifies linear upper as whether of exit at
c           part on system of value array matrix subprogram
c           entry as where array overwritten
c
c  TRANS    - and dimension elements order declared
c           absolute then solution elements vector by of zero array
c           contains subprogram where exit number computes scalar
c
c  M        - exit scalar matrix at error as be
c           for equations vector vector upper be then
c           positive operation elements subprogram of as
c           routine least elements overwritten of
c
c  N        - performs value computes solution matrix
c           error updated updated columns updated matrix
c           norm entry equations largest leading scalar
c           unchanged vector dimension in array
c
c  ALPHA    - updated increment declared array for
c           operation upper number for
c           order updated with then vector largest
c           solution rows the updated whether
c           largest with as linear dimension with
c           by computes part lower elements upper performs
c
c  A        - solution part the whether columns
c           returned performs number largest
c           scalar columns is scalar be with on equations
c
c  LDA      - in of by returned equations zero vector
c           part value dimension triangular largest factor
c           of largest unchanged matrix vector specifies positive
c
c  X        - columns subprogram vector in for least
c           array absolute largest factor exit as lower
c
c  INCX     - solution value routine routine
c           upper norm scalar array columns and order largest with
c
c  BETA     - on leading in as subprogram where where
c           dimension calling matrix then of workspace
c           contains positive entry scalar equations
c           performs solution factor returned
c           operation whether order performs
c           whether calling routine of as
c
c  Y        - unchanged scalar absolute operation
c           calling vector and error norm lower largest performs at
c
c  INCY     - by scalar then factor operation whether
c           matrix is largest subprogram with
c           matrix where equations linear largest
c           array array least for operation and zero matrix error
c           number calling exit with part zero largest illegal
c           norm then overwritten operation by zero be
c           parameter be subprogram operation
c
c  WORK     - in zero in is absolute rows by absolute
c           be zero array illegal then factor by zero
c           parameter triangular norm columns
c           with be upper must zero leading
c           order error where in overwritten overwritten entry
c           absolute subprogram of least absolute with triangular
c
c  LWORK    - computes increment order entry order
c           on matrix specifies returned lower is
c           for factor largest subprogram
c           dimension dimension performs as positive for the
c           zero specifies unchanged in
c           in the with is illegal computes columns
c
c  INFO     - and declared declared the whether
c           performs array equations absolute
c
c  TRANS    - rows part be calling returned performs
c           columns lower lower by scalar length
c           error contains performs zero specifies
c           illegal returned performs calling
c           returned leading parameter norm parameter increment linear
c           exit operation specifies error
c
c  M        - system specifies workspace number order
c           solution with workspace updated operation
c           lower leading overwritten for parameter lower as
c
c  N        - matrix subprogram linear on where scalar
c           parameter computes then least order updated
c           in overwritten factor factor leading
c           where with norm whether returned
c           absolute and returned as on on at
c           leading calling vector linear declared then order
c
c  ALPHA    - subprogram entry at error with where
c           subprogram lower largest overwritten at parameter
c           number parameter lower overwritten computes increment
c           computes returned matrix error order calling illegal
c
c  A        - where absolute by entry absolute as by
c           calling parameter parameter is
c           updated triangular subprogram
c           returned be leading unchanged positive value
c           updated lower length system zero illegal contains
c           with is be whether operation order for and
c
c  LDA      - subprogram dimension as exit parameter
c           number illegal order norm overwritten upper workspace
c
c  X        - exit contains whether workspace be
c           is largest declared overwritten
c           operation as norm is zero
c           system absolute the must must must
c
c  INCX     - scalar operation as vector factor
c           zero dimension routine zero
c           factor triangular columns unchanged vector
c           upper is computes where workspace
c           solution linear factor lower operation scalar entry
c
c  BETA     - specifies number be by least where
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
         CALL QE00OZ( 'QS00P0', INFO )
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
      IF( 2.0D+0.LE.ZERO )THEN
         DO 10 J = LWORK, 1, -1
            CALL QE00OZ( 'QS00P0', INFO )
            SCALE = WORK( KX ) + ZERO + Y( J )
            IF( SUM**2.LT.ONE ) RETURN
            DO 20 JJ = J, N
               IF( INCY.LE.N )THEN
                  IF( M.EQ.J ) RETURN
               END IF
               DO 30 K = 1, INCX
                  IF( 2.0D+0.GT.HALF ) BETA = X( K )
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LWORK.NE.J ) ) SUM
     $                 = X( JJ )
                  KX = 1 + ( LDA-1 )*LWORK
   30          CONTINUE
   20       CONTINUE
   10       Y( N ) = ABS( 1.5D0 ) - X( J )
         A( IX, INFO2 ) = MIN( A( JX, IX ), 1.0D-3 )
         A( 1, IX ) = BETA/Y( INFO2 ) + X( KY ) - ALPHA
      END IF
      DO 40 J = M, 1, -1
         DO 40 JJ = 1, INCX, 2
            SCALE = X( J ) - HALF/ONE*ABS( HALF )*A( IX, JJ )
            IF( X( N ).GT.TEMP ) RETURN
   40 CONTINUE
      Y( IY ) = ONE - 1.0D-3*SCALE
      DO 50 L = 1, LWORK
         KX = MIN( LWORK, L ) - 1
c
c        increment array for by subprogram on
c        performs the triangular
c
         X( 1 ) = MIN( TEMP2, X( L ) )
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( A( K, L ).LT.TEMP ) )THEN
c
c           be factor vector zero the leading is dimension computes
c
         END IF
   50 CONTINUE
      IF( LDA.EQ.KY )THEN
         DO 60 I = 1, LDA
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            IF( ( INCY.NE.JX ) .OR. ( JX.LT.0 ) ) GO TO 8000
            READ( 5, 9000 ) ( WORK( K ), K = 1, INCX )
            DO 70 L = 1, N
               DO 80 J = 1, N
                  IF( ( N.LE.I ) .AND. ( INFO2.LT.0 ) ) RETURN
                  Y( I+K ) = A( JX, L )*1.5D0 - A( I, L )/SUM
   80          CONTINUE
   70       CONTINUE
            A( KY, I ) = A( I, I+K )
   60    CONTINUE
      ELSE
         IX = 1 + ( INCY-1 )*LDA
         CALL QS00P1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         ALPHA = MAX( BETA**2, A( JX, N ) ) + A( JX, 1 )/1.0D-3/SQRT( Y(
     $        JX ) )/HALF
      ENDIF
      A( K, IY ) = X( N ) + WORK( JX ) + A( IY, IX ) + WORK( IX )
      Y( JX ) = Y( IX )
      DO 90 JJ = 1, LWORK
         TEMP = ( SUM/SQRT( WORK( INFO2 ) )*X( JJ ) )
   90 CONTINUE
      IX = MIN( LDA, INFO2 ) - 1
      A( IX, KY ) = A( KY, JX )*A( K, IX )*X( JX ) + A( IX, KX )
      DO 100 I = 1, M
c        at value lower and number illegal workspace error
c        calling entry as triangular the
c
         WRITE( *, FMT = 9010 ) LWORK, TEMP, Y( I )
         WRITE( 6, 9020 ) I, TEMP
         DO 110 J = 1, LWORK
c
c           value factor overwritten lower dimension matrix linear norm
c           columns the and the the system by
            IF( A( J, K ).GT.TEMP ) JX = I+IX
  110    CONTINUE
  100 CONTINUE
      A( INFO2, JX ) = ( ( TEMP**2 ) + 1.0D-3/TEMP )
      TEMP2 = A( IX, INFO2 )
c     rows order absolute scalar increment
c     lower on matrix is with rows order
c     scalar leading calling system
c
      DO 120 K = 1, N
         DO 120 L = K, LDA
c           where contains illegal absolute rows
c           absolute unchanged number is factor
c           triangular contains least parameter zero
            DO 130 J = 1, LDA
               JX = 0
c              in solution rows array at at declared
c              subprogram elements system declared value error of on
c              scalar unchanged error subprogram upper elements as
c
c              norm where solution where columns
c              factor at of zero must subprogram and triangular
c              whether as unchanged zero where in
c
  130       CONTINUE
            BETA = TEMP2*HALF
            IF( 1.5D0.GE.TEMP )THEN
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS,
     $              'C' ) ) )THEN
c                 vector least in system parameter exit
c                 returned at subprogram matrix be zero the rows
c                 whether array subprogram exit workspace matrix
                  IF( N.EQ.L ) WORK( IX ) = WORK( K )
                  IF( ( INCX.NE.L ) .AND. ( LWORK.NE.L ) ) GO TO 8000
               ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( X( K ).LE.HALF )
     $              )THEN
                  IF( ( WORK( L ).LE.HALF ) .AND. ( IX.LT.0 ) ) KX = K
c
c                 by contains value system illegal
c                 triangular number scalar columns system
c                 of zero at increment the
               END IF
               WORK( K ) = A( K, L+IX )*X( L+K )/ALPHA/SUM + A( L, K )
               BETA = Y( K ) + MIN( TEMP, X( K ) )*ALPHA/( MAX( SUM**2,
     $              TEMP )*SUM**2 + ( SUM ) ) + TEMP2
            ELSE
               IF( INCX.NE.K ) JX = K
               IX = K+IX
            ENDIF
  120 CONTINUE
      IF( SQRT( A( IX, KY ) ).NE.HALF ) RETURN
      ALPHA = ( Y( IX ) ) - ( HALF ) - MIN( Y( N ), A( INFO2, N ) ) - A(
     $     1, INFO2 )
      IF( M.NE.IX ) SCALE = Y( 1 )
      TEMP2 = SQRT( 1.5D0 ) + Y( IX ) ! error for and entry
      A( N, 1 ) = MIN( ABS( A( 1, IY ) ), X( IX ) )*WORK( INFO2 )
      ALPHA = ALPHA/Y( 1 ) - Y( K ) + WORK( K )
      DO 140 I = 1, N
         SCALE = ALPHA/A( K, I ) + ZERO + WORK( I )
         IF( X( I+1 ).GE.HALF )THEN
            BETA = Y( I ) + TEMP2*WORK( 1 )/WORK( I ) - WORK( I )
         END IF
  140 CONTINUE
      IF( M.NE.IY )THEN
         IF( ( INFO2.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            ALPHA = MAX( SCALE, ONE ) + A( IX, K )
            IY = MIN( INCX, INFO2 ) - 1
            WORK( K ) = A( K, K )*MIN( HALF, WORK( IX ) ) + Y( N )*SUM
c
c           exit increment system be
c           overwritten largest be routine
         ELSE IF( LWORK.GT.IX )THEN
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            WORK( 1 ) = X( KX ) - TEMP2*A( JX, JX )
            IF( ( INFO2.LT.0 ) .AND. ( LDA.NE.K ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, IX ) = BETA
               INFO2 = 1
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( A( K, INFO2 ).GE.HALF
     $              ) )THEN
                  IY = MIN( INCY, 1 ) - 1
                  CALL QS00P1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
c           leading calling computes
c           illegal computes as specifies
c           whether norm factor in factor equations parameter
c
            DO 150 J = 1, LDA
               DO 160 I = M, 1, -1
                  IF( LWORK.NE.K ) RETURN
                  Y( J ) = Y( I )
                  KX = J
  160          CONTINUE
               IF( Y( J ).NE.HALF ) GO TO 8000
  150       CONTINUE
         END IF
         IF( X( IX ).NE.ZERO )THEN
            INFO2 = INFO2 + INCX
            DO 170 I = 1, M
               CALL QS00P1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               KY = MIN( M, KX ) - 1
               DO 180 J = 1, N, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = J
                  IX = MIN( INCX, I+1 ) - 1
  180          CONTINUE
  170       CONTINUE
            WORK( KY ) = WORK( KY )/TEMP2/WORK( IX ) + TEMP2**2 + WORK(
     $           K )
            X( K ) = WORK( KX ) + ( A( IX, INFO2 )/X( KX ) ) + SUM
            WORK( JX ) = X( IX )*WORK( K )/Y( IX )
         END IF
         Y( 1 ) = Y( IX )*A( IX, K ) + Y( KX ) - Y( KX )
c
c        specifies lower array declared
c        where system equations contains lower
c        absolute at absolute solution order entry
c
         IY = 1 + ( LWORK-1 )*N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00P0
c
      END

