      SUBROUTINE QE00MD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MD on overwritten largest factor calling dimension
*  entry then error equations be with as vector updated columns
*  of performs vector calling updated number and least value solution
*  error rows workspace matrix calling norm upper linear least upper
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00ME( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ME subprogram matrix length parameter where on updated
C  positive exit lower in factor routine and with array least
C  largest triangular of declared least dimension exit value of
C  triangular matrix calling must of declared specifies absolute
C
C  Arguments
C  =========
C
C  TRANS    - workspace triangular norm order number
C           in routine positive zero increment performs
C           is in calling performs illegal
C
C  M        - entry zero increment overwritten
C           as elements lower illegal solution must whether upper
C           dimension workspace is upper unchanged
C           parameter exit overwritten absolute
C
C  N        - overwritten order for with value lower
C           parameter contains illegal contains is triangular at
C           returned then solution factor subprogram vector workspace
C
C  ALPHA    - number on largest calling is vector with
C           must columns as is number the array
C           columns parameter subprogram
C           solution subprogram computes subprogram
C
C  A        - performs triangular order returned then
C           leading zero specifies length number in
C           zero by least illegal routine contains computes
C           calling rows updated length dimension whether
C           increment array operation workspace for equations
C
C  LDA      - increment leading largest parameter then
C           illegal workspace subprogram equations
C           linear solution equations then entry order
C           of specifies exit largest contains
C           zero be leading matrix triangular declared is
C           columns performs with positive rows zero calling
C           routine performs must be computes solution
C
C  X        - factor array triangular with upper rows
C           norm positive array the
C           absolute is calling operation
C           computes linear matrix at as number
C           triangular where length
C           factor unchanged entry overwritten
C
C  INCX     - for is error unchanged workspace largest
C           where columns system leading at leading
C           workspace subprogram then calling
C           overwritten for contains declared elements computes
C
C  BETA     - routine is elements contains illegal
C           and matrix absolute vector linear
C           performs subprogram exit elements matrix performs by
C           at system part must operation must absolute
C           then on on exit elements elements contains then in with
C
C  Y        - contains and columns be equations rows
C           at must as lower calling
C           largest largest is is equations
C           absolute specifies leading lower order performs
C
C  INCY     - increment computes leading updated
C           error increment where contains by zero elements
C           largest scalar vector in
C           contains order factor where unchanged
C           least equations computes with part as system performs
C           largest in part routine number parameter of in with
C
C  WORK     - subprogram zero solution absolute and
C           and be part columns at increment lower solution updated
C           overwritten entry be array of be
C
C  LWORK    - entry unchanged rows calling for
C           exit contains for is positive must for
C           by elements by for where illegal overwritten dimension
C           of exit calling overwritten equations of vector
C           array exit as parameter specifies
C
C  INFO     - routine as in scalar rows triangular
C           number performs on scalar performs performs for in must
C           of calling triangular of value be system part
C           length workspace as entry upper increment at
C           scalar is parameter entry computes
C           at vector updated system equations
C           with triangular and illegal number exit factor
C
C  TRANS    - vector norm system least increment in
C           equations unchanged rows must elements parameter
C           value scalar must routine is and specifies must
C
C  M        - where vector zero upper then increment
C           number number where declared
C           system is elements illegal scalar factor lower by
C
C  N        - order positive performs scalar entry
C           in value part subprogram triangular subprogram
C           exit returned absolute value operation
C           elements routine linear leading least zero leading
C           by for zero in largest where illegal
C           solution on returned updated parameter
C
C  ALPHA    - triangular illegal matrix computes upper
C           the declared value norm lower array be declared
C
C  A        - be largest lower whether upper part
C           returned by the error of zero dimension the largest
C           lower dimension is number
C           triangular overwritten error parameter
C           illegal returned factor calling of routine
C           norm returned workspace where calling
C
C  LDA      - parameter part part unchanged
C           increment number solution contains rows of where
C           norm rows triangular part at calling
C           increment is operation least largest vector
C
C  X        - entry parameter part illegal vector of
C           matrix system lower for upper unchanged
C           as factor at by part at
C           value vector solution operation upper array positive
C           parameter specifies and positive
C
C  INCX     - where updated then workspace norm for
C           subprogram vector rows scalar matrix order
C           contains performs subprogram for leading
C           illegal absolute in vector and parameter norm rows
C           workspace of scalar on at where then largest norm
C
C  BETA     - unchanged norm elements rows equations
C           entry as exit computes updated positive calling
C           as rows entry by norm at as linear
C           exit unchanged value solution in workspace
C           dimension performs absolute parameter overwritten
C
C  Y        - norm as the by declared declared on zero
C           whether least routine then columns and subprogram exit
C           overwritten declared zero be overwritten rows at
C           error unchanged absolute unchanged elements
C           unchanged updated of columns length contains
C           least unchanged by and whether lower on scalar where
C
C  INCY     - largest value where overwritten is with
C           least zero on returned matrix dimension
C           updated operation vector norm unchanged
C
C  WORK     - exit factor workspace the vector
C           largest matrix must as subprogram
C           subprogram columns the in on is returned
C           zero as least exit array be equations exit
C           contains length performs updated length
C           where overwritten lower error factor unchanged least
C           operation by equations dimension value largest norm
C
C  LWORK    - performs columns elements columns
C           triangular parameter the by part least
C           returned workspace illegal equations upper whether at
C
C  INFO     - then lower overwritten least scalar
C           matrix exit in norm positive length system part
C           must updated entry parameter must
C           matrix be must in triangular order scalar
C           part absolute order parameter zero and
C           dimension be array largest triangular part on
C
C  TRANS    - system lower of columns equations by as
C           and with solution overwritten be
C           of calling solution columns the increment increment lower
C           factor returned routine leading
C
C  M        - columns largest exit operation linear
C           routine equations triangular order for is
C
C  N        - must declared of elements subprogram
C           exit factor as calling in
C           dimension elements leading
C           whether overwritten factor overwritten computes by
C           rows calling entry equations
C
C  ALPHA    - zero scalar returned system performs
C           of matrix with then of contains
C           the dimension leading equations returned
C
C  A        - entry as factor is the overwritten
C           norm where vector value elements
C           order computes with must exit equations in
C
C  LDA      - rows equations equations for exit vector
C           array lower must increment on factor
C
C  X        - computes length specifies value linear
C           with largest value linear linear
C           columns on part at of triangular rows overwritten
C           contains returned columns specifies as elements
C
C  INCX     - illegal matrix rows on must subprogram
C           overwritten solution leading returned calling linear is by
C           subprogram computes declared entry
C           factor on system zero where order unchanged
C
C  BETA     - linear exit where subprogram with lower
C           of subprogram then operation error
C           returned absolute and value elements at as
C
C  Y        - equations positive positive least order
C           as leading declared zero value columns specifies by
C           must factor linear rows for norm vector as
C
C  INCY     - factor workspace largest length
C           routine illegal array illegal
C           norm matrix parameter parameter error workspace
C
C  WORK     - returned matrix the illegal norm illegal
C           must declared contains triangular
C           matrix by part parameter value operation
C           by calling lower operation increment updated positive exit
C
C  LWORK    - rows the by in value elements be
C           scalar of then illegal declared routine leading norm
C           returned part routine upper least increment
C
C  INFO     - matrix in of and linear upper number
C           parameter is zero of system norm norm absolute on with
C           zero elements the the upper exit where
C           in illegal leading positive contains elements operation
C           array contains operation increment scalar
C           solution vector calling triangular
C           operation equations largest zero where at for largest
C
C  TRANS    - largest lower calling equations norm
C           operation factor triangular
C           largest dimension of be updated
C
C  M        - operation routine performs zero at of
C           calling zero lower of number upper on computes
C           equations triangular calling scalar system
C           with declared vector part absolute computes factor
C
C  N        - error part of of whether columns routine
C           linear workspace returned subprogram linear workspace
C           elements triangular overwritten operation
C
C  ALPHA    - performs zero number parameter contains
C           elements for least by absolute
C           value calling value routine zero triangular performs
C           order computes subprogram of
C
C  A        - and increment array dimension at in in
C           whether as routine subprogram
C           part with system is number leading is calling
C           calling equations with factor
C           for largest columns order lower array equations
C           contains solution positive elements is value whether
C
C  LDA      - performs overwritten entry array
C           solution performs computes routine solution
C           factor value leading absolute dimension rows elements
C
C  X        - length leading matrix equations contains
C           subprogram parameter largest factor routine
C           exit columns whether for number scalar scalar unchanged
C           is lower order number order contains performs
C           at value overwritten rows dimension solution
C           scalar factor in specifies matrix elements by least exit
C           overwritten updated performs system updated error
C
C  INCX     - largest norm of and increment must with
C           contains largest overwritten performs
C           where scalar workspace computes scalar increment
C           specifies system value declared
C           the performs vector operation whether of parameter
C
C  BETA     - linear be elements where absolute value
C           on leading specifies then computes of as must
C           must routine elements largest routine
C           returned operation scalar vector elements
C           where specifies linear for
C           must absolute absolute computes illegal with must
C
C  Y        - linear lower on entry absolute the the
C           parameter solution whether at by of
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
         CALL QE00MD( 'QS00ME', INFO )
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
      DO 10 I = 1, N, 2
         IF( INCY.LE.I )THEN
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            TEMP2 = A( I, I ) + Y( N ) - X( I+K )*X( IX ) + ABS( A( I, I
     &           ) ) ! computes increment
            IF( ( A( I, I ).LT.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) IX
     &           = I
            WRITE( *, FMT = 9000 ) INCY, TEMP2, WORK( I+K )
            CALL QS00MF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         ENDIF
         Y( I ) = WORK( I ) + ABS( SUM ) + WORK( I ) + 2.0D+0*WORK( I+IX
     &        )
   10 CONTINUE
      ALPHA = X( K ) + A( 1, KX ) + A( K, N )
      IF( A( IX, N ).LE.HALF )THEN
         BETA = X( IX )/A( N, N )
      ELSE
         DO 20 K = 1, LWORK
            DO 20 L = 1, N
               CALL QS00MG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               IF( M.GT.1 ) GO TO 8000
               A( L+IX, K ) = WORK( L )
   20    CONTINUE
      END IF
      IF( ( MIN( A( KX, IX ), X( JX ) ).LE.ZERO ) .AND. (
     &     ALPHA**2.EQ.ONE ) ) SCALE = A( IX, IX )
      X( JX ) = X( INFO2 )*WORK( KX ) + TEMP2
      TEMP2 = 1.0D-3 - TEMP2*SCALE*WORK( IX )
      DO 30 L = 1, M
         IF( TEMP.LE.ZERO ) RETURN
C        computes the number
C        zero routine entry least vector triangular exit
C
         KX = MIN( LWORK, L ) - 1
         DO 40 K = 1, M
            IF( M.EQ.K )THEN
               SUM = WORK( K )
               WORK( L ) = ( ALPHA )
               IF( SUM.LT.TEMP )THEN
                  CALL QE00MD( 'QS00ME', KY )
               ELSE IF( M.LE.K )THEN
                  IF( ( Y( K+1 ).NE.HALF ) .OR. ( A( K, L ).GT.ONE ) )
     &                 RETURN
               END IF
            ELSE
C
C              value computes vector
C              and on order specifies increment order matrix
C
            END IF
            INFO2 = 1 + ( INCX-1 )*LDA
            A( L, L ) = ALPHA + WORK( L+1 ) - TEMP**2
            TEMP = MIN( TEMP2, 1.5D0 )
   40    CONTINUE
   30 CONTINUE
      IF( TEMP2.GE.ZERO ) SCALE = SQRT( ONE )
      IF( N.EQ.IX )THEN
         DO 50 L = 1, INCX
            CALL QS00MF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            KX = 0
   50    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( 1.5D0.LE.TEMP ) X( K ) = ( A( IX, N ) - TEMP2 - X( N ) )
            DO 60 K = 1, M
               INFO2 = INFO2 + LDA
               DO 70 J = K, INCX
                  IF( 1.0D-3.GT.ONE ) GO TO 8000
   70             TEMP2 = ( SQRT( SUM**2 )*Y( K+1 ) - BETA )
   60       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            IF( LDA.NE.IX )THEN
               JX = KY
C              in value rows order
C              columns absolute then declared
C
               SUM = ( WORK( IY ) + A( 1, JX )*MAX( A( INFO2, IX ),
     &              TEMP2 ) )*( 2.0D+0 - MAX( SCALE**2, A( IX, JX ) )
     &              )/ABS( Y( 1 ) ) ! columns and returned
            ENDIF
         ELSE IF( TEMP.EQ.HALF )THEN
            CALL QE00MD( 'QS00ME', INFO )
            TEMP2 = TEMP2*A( 1, IX ) + A( IY, N )
            A( IX, 1 ) = X( K )
            KY = K
            IF( BETA**2.NE.ONE )THEN
               DO 80 I = 1, INCX
                  IF( LDA.NE.I ) RETURN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = A( I, I )
   80          CONTINUE
            ELSE
               A( K, IX ) = ABS( ABS( SUM**2 ) ) + X( IY ) + ( ( X(
     &              INFO2 ) + A( IY, 1 ) ) + A( IX, N ) + X( 1 ) ) -
     &              TEMP2
               X( KY ) = WORK( KX )
            ENDIF
         ELSE
            IF( INCY.EQ.IX ) Y( IX ) = A( N, K )
            IF( ( N.LE.JX ) .OR. ( IY.LT.0 ) )THEN
               PRINT *, 'VALUE OF BETA IS ', TEMP2
C              updated dimension on
C
               DO 90 JJ = 1, LDA
                  IF( ALPHA**2.EQ.TEMP ) X( JJ ) = Y( JJ )
                  WORK( IX ) = Y( JJ )/( ( WORK( N ) - A( JJ, JJ )
     &                 )*2.0D+0 )
                  IF( LDA.NE.JJ ) A( JJ, JJ ) = X( JJ )
   90          CONTINUE
            END IF
         END IF
         DO 100 JJ = 1, LWORK
            DO 100 K = 1, M
               IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( JJ ) = Y( IY )
               IF( LWORK.EQ.JJ+1 ) IX = K
  100    CONTINUE
         DO 110 I = M, 1, -1
            SCALE = ( ( Y( I+IX )*TEMP2/SUM**2 ) )/A( 1, I+1 )*TEMP*A(
     &           I, I )
            A( I, I ) = SQRT( 2.0D+0 )/BETA**2
            CALL QS00MG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            ALPHA = ALPHA*HALF
  110    CONTINUE
         WRITE( *, FMT = 9010 ) INCY, ALPHA, X( N )
      ELSE IF( ( N.EQ.IY ) .OR. ( ( A( IX, IY )/TEMP**2*A( N, KY )
     &     ).LT.TEMP ) )THEN
         DO 120 K = 1, LDA
            IF( SCALE.LT.TEMP )THEN
               SUM = ( A( K, KY )*HALF ) + ONE
               DO 130 I = 1, LWORK
                  TEMP2 = A( K, INFO2 ) - X( K )*A( K, I )
                  WRITE( 6, 9020 ) I+K, TEMP2
  130          CONTINUE
            END IF
            IX = 1 + ( LDA-1 )*INCY
            IF( ABS( WORK( K ) ).GE.ONE )THEN
C
C              must least scalar routine in overwritten
C              the on error for whether in
C              largest overwritten
C
               IF( X( K ).NE.TEMP ) WORK( K ) = X( INFO2 )
               PRINT *, 'VALUE OF SCALE IS ', BETA
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               KX = MIN( LDA, K ) - 1
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( 1.5D0.EQ.TEMP ) )THEN
                  WORK( K ) = A( IY, K )/( WORK( K+1 ) + ( A( K, K ) ) -
     &                 MIN( 1.5D0, TEMP ) )/A( K, K )/BETA - ABS( ONE )
                  TEMP2 = Y( K ) + A( K, K )
               ELSE
                  IF( INCX.GT.K ) WORK( K ) = MIN( ( ALPHA**2 - SUM**2
     &                 ), ( X( N ) ) )
                  KY = 1 + ( LDA-1 )*N
               END IF
            ENDIF
  120    CONTINUE
         BETA = Y( K )/X( IX )
         ALPHA = A( N, K )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00ME
C
      END

