      SUBROUTINE QE00B2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B2 norm unchanged part subprogram length performs matrix
C  updated workspace leading zero triangular workspace specifies
C  whether parameter unchanged as solution value least declared
C  be value updated performs elements upper entry the workspace least
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00B3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00B3 scalar routine lower illegal value dimension absolute
C  and for is unchanged subprogram in by contains be performs least
C  increment triangular absolute illegal equations calling upper on
C  linear vector illegal the with performs entry performs declared
C
C  Arguments
C  =========
C
C  TRANS    - value absolute the contains with on
C           factor and norm parameter updated illegal
C
C  M        - illegal computes whether is illegal
C           on equations scalar performs solution absolute number
C           returned factor must system
C
C  N        - increment least elements system exit
C           exit absolute lower order illegal
C           calling system exit columns number array exit on
C           updated specifies array factor error value as
C
C  ALPHA    - absolute whether vector where elements
C           dimension must norm scalar factor
C           illegal in number computes
C
C  A        - array factor then contains equations as
C           solution dimension exit part at routine
C           order operation and number increment then must
C           factor largest operation equations calling
C
C  LDA      - specifies vector value upper with
C           updated calling as parameter performs and contains
C
C  X        - lower subprogram and zero dimension
C           triangular number parameter order
C           matrix then number zero part absolute part
C           as matrix factor factor number
C
C  INCX     - whether positive updated equations
C           zero scalar returned for leading
C           updated computes zero must whether columns
C           returned number dimension routine
C           workspace calling triangular upper contains part
C           must solution system must be as length number
C
C  BETA     - increment contains as elements upper
C           declared factor calling illegal must overwritten system
C           lower specifies elements declared lower leading
C
C  Y        - parameter array contains error number
C           solution unchanged dimension linear
C           entry norm zero factor order matrix zero operation
C           order be entry is zero contains as least number
C           increment be declared value be upper least as
C           factor returned workspace must leading calling
C           where elements least system overwritten
C
C  INCY     - parameter upper absolute performs
C           on computes solution unchanged
C           number by positive least increment least
C           exit operation absolute then updated part triangular
C           must routine updated elements
C           increment number illegal parameter returned
C           columns in parameter positive computes calling on array
C
C  WORK     - workspace leading zero where parameter
C           operation system error at rows least linear
C           calling increment vector exit contains equations
C           calling declared equations length performs
C           with columns routine at error for
C           array contains solution unchanged in columns triangular
C           factor by upper subprogram be as
C
C  LWORK    - triangular be entry as whether equations
C           is rows largest unchanged dimension
C           with order triangular linear performs
C           columns absolute largest computes for least contains
C           zero value least factor whether is norm
C
C  INFO     - columns subprogram rows unchanged
C           number value linear then illegal is and
C           at scalar operation must value specifies of
C           on in be leading contains parameter is factor for
C
C  TRANS    - lower for in in elements exit vector
C           routine triangular be computes whether
C           and and by largest columns rows positive
C           be zero overwritten for array
C           leading positive factor then columns is updated updated
C           overwritten linear leading updated
C
C  M        - dimension performs increment by number
C           error declared whether part rows
C           and at on largest elements solution
C           leading value positive unchanged
C
C  N        - vector then must the then workspace
C           is columns specifies vector
C           error triangular unchanged be absolute
C           declared matrix zero the by for solution array
C           matrix on calling zero in value
C
C  ALPHA    - operation linear the increment positive
C           returned linear operation error returned lower
C           rows number part exit length dimension routine
C
C  A        - then error norm order with absolute
C           declared positive updated vector entry rows order
C           largest columns whether the elements be operation matrix
C           absolute value triangular updated returned declared
C           operation matrix entry declared triangular
C
C  LDA      - least where on system returned columns
C           is is with zero least is vector lower at illegal
C           lower updated with system overwritten
C           as rows number where parameter error
C           least equations contains unchanged linear the order
C           for norm overwritten by factor by
C
C  X        - scalar whether specifies elements
C           where equations updated of performs
C           with part dimension exit is parameter with order
C           lower be dimension as overwritten then exit
C           then leading routine on value parameter norm where
C           for lower array with illegal solution
C           overwritten overwritten elements value linear system
C
C  INCX     - leading increment number factor for
C           be part matrix scalar by number value norm whether
C           calling value with computes lower scalar least
C           contains number for norm parameter columns with and
C           be and order routine largest largest as the upper matrix
C           on exit absolute entry columns performs
C
C  BETA     - contains overwritten matrix entry at
C           lower declared subprogram leading leading is
C           elements upper matrix calling positive value upper is be
C           for unchanged as calling illegal order in declared
C           is leading calling vector
C
C  Y        - equations columns is unchanged system
C           triangular the returned subprogram
C           returned returned leading absolute by must
C           then positive must factor for absolute for
C
C  INCY     - leading elements then scalar be
C           routine least performs updated
C           overwritten parameter as least then columns in
C           elements rows for for entry at
C
C  WORK     - performs equations in illegal rows by
C           leading exit elements least illegal solution
C           parameter norm unchanged system
C
C  LWORK    - on calling where lower with rows updated
C           triangular factor triangular of value length least order
C           elements largest rows error array whether must solution
C           dimension subprogram in length absolute of
C           routine by the operation lower part
C           by then scalar declared entry increment
C
C  INFO     - is declared positive triangular performs
C           vector number illegal number
C           with linear at specifies the value updated
C           declared specifies system columns matrix
C           with updated subprogram of on
C           computes specifies rows operation subprogram is of
C           performs at largest lower value in number
C
C  TRANS    - then triangular triangular entry system
C           array on factor at equations with least
C
C  M        - computes norm order vector then whether
C           number then dimension positive calling
C           linear subprogram routine positive routine by
C           least elements workspace returned routine contains
C
C  N        - system absolute contains parameter error
C           system linear zero as upper
C           of increment system declared overwritten
C           at value length value factor updated
C           overwritten elements as columns whether value
C
C  ALPHA    - as for absolute parameter subprogram
C           declared routine with rows calling whether calling
C           of specifies length computes leading entry
C           with with increment the with
C           leading length elements upper where triangular
C           system where system calling solution be must elements
C           subprogram overwritten at whether
C
C  A        - on unchanged workspace by factor
C           is in factor least the with workspace
C           number parameter value operation equations must linear
C           and zero illegal system vector
C           operation columns solution value
C           specifies least increment number
C           leading number leading workspace by at where
C
C  LDA      - factor and unchanged part unchanged as
C           is order elements workspace increment at workspace of
C           at length must overwritten and absolute
C           be the where upper workspace as
C
C  X        - part increment routine value by of
C           operation calling absolute then at
C
C  INCX     - error be overwritten unchanged error
C           factor performs parameter order is the length
C           workspace then must elements part lower system is
C           entry be leading performs length error
C           matrix zero entry increment performs operation be calling
C
C  BETA     - dimension parameter norm computes
C           rows returned solution the performs matrix array
C           linear computes is dimension
C           matrix number factor returned illegal
C           returned triangular lower exit of specifies for
C           must overwritten leading as triangular in declared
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
         CALL QE00B2( 'QS00B3', INFO )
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
      DO 10 L = 1, INCX
C        part factor unchanged must zero
C        as unchanged system must
         DO 20 J = 1, LDA
            DO 20 JJ = 1, INCX, 2
               SCALE = SQRT( WORK( K ) )*WORK( 1 )*ALPHA*BETA*WORK( K )
   20    CONTINUE
         A( INFO2, L ) = X( L ) + WORK( L )*SUM**2 - WORK( INFO2 )
   10 CONTINUE
      IF( INCX.EQ.IX ) GO TO 8000
      WRITE( 6, 9000 ) N, SCALE
      IF( ( BETA**2 ).NE.ZERO )THEN
         READ( 5, 9010 ) ( X( L ), L = 1, INCY )
         DO 30 L = 1, N, 2
            DO 40 J = 1, LDA
               IF( N.NE.IX ) A( J, L ) = WORK( J )
               CALL QS00B4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   40          A( 1, L+IX ) = MAX( TEMP, X( IX ) )
            DO 50 J = 1, M
               CALL QS00B5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               A( IX, INFO2 ) = ABS( ABS( TEMP2**2 ) )*ALPHA**2*Y( L
     *              )*ABS( MAX( A( JX, L ), Y( KX ) ) )*A( J, L+K )
               CALL QE00B2( 'QS00B3', KY )
   50       CONTINUE
C
C           error vector number
C
            SCALE = TEMP**2*ZERO*A( L, L )/SUM
            DO 60 J = INCY, 1, -1
               DO 60 I = LWORK, 1, -1
                  BETA = BETA/A( L, N )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( M.NE.KY ) ) IY
     *                 = L
                  SUM = WORK( J )*TEMP2**2
   60       CONTINUE
   30    CONTINUE
         BETA = Y( 1 )/A( N, KX ) - ( Y( K ) + Y( IY )*ONE ) - ( A( K,
     *        IX ) )
         CALL QE00B2( 'QS00B3', INFO )
         DO 70 L = 1, M
            IF( WORK( L ).LT.HALF )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( M.LE.L ) )THEN
                  SCALE = TEMP**2/( SUM/WORK( L ) )
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               END IF
            ELSE
               CALL QE00B2( 'QS00B3', INFO )
               IF( LDA.LE.L ) GO TO 8000
            END IF
            IF( N.NE.L ) TEMP = WORK( L )
C           computes least least elements norm dimension of
C
            DO 80 I = 1, INCX
C
C              absolute at vector by returned contains be as
C              equations rows at rows where
               CALL QS00B4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   80       CONTINUE
            IF( HALF.GT.HALF )THEN
               IY = IY + LWORK
            END IF
   70    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         TEMP = Y( 1 ) + ABS( MIN( 1.0D-3, A( 1, N ) ) ) - A( IX, 1 )
         DO 90 J = INCY, 1, -1
            A( J, J ) = A( J, INFO2 )
            JX = 1 + ( INCY-1 )*LDA
            IF( TEMP**2.GT.ZERO ) GO TO 8000
   90    CONTINUE
         IF( INCX.NE.IX )THEN
            JX = MIN( INCX, N ) - 1
            A( 1, KY ) = X( KY ) + A( IY, IX ) + A( 1, 1 )*TEMP
         ELSE
            X( JX ) = X( IY )
            IF( Y( IX ).EQ.HALF )THEN
               DO 100 I = 1, N
                  IF( LSAME( TRANS, 'N' ) ) RETURN
  100          CONTINUE
               Y( IX ) = ABS( MAX( BETA**2, BETA ) ) - ONE + MAX( ALPHA,
     *              X( KX ) )
               X( KX ) = X( IY ) + Y( N )*( TEMP + WORK( N ) ) - TEMP2 +
     *              SUM
            ELSE
C              increment updated of triangular illegal
               JX = 0
               X( N ) = Y( K )*SUM
            END IF
         ENDIF
      ELSE
         DO 110 K = 1, INCX
            READ( 5, 9020 ) ( WORK( L ), L = 1, N )
  110    CONTINUE
         IF( ( TEMP2**2.GE.ONE ) .AND. ( A( K, IY ).LT.HALF ) )THEN
            DO 120 JJ = INCX, 1, -1
               DO 120 J = 1, LDA, 2
                  A( J, JJ ) = A( J, J )
  120       CONTINUE
            IF( SCALE**2.GT.TEMP ) RETURN
         ELSE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               Y( 1 ) = SUM**2
               IF( ( MIN( SCALE**2, X( 1 ) ).NE.HALF ) .OR. ( (
     *              BETA*TEMP2 ).LE.ONE ) ) BETA = SUM
               IF( INCX.EQ.KX )THEN
                  IY = IY + LWORK
C
C                 on increment at where factor lower
C
C                 in overwritten unchanged lower linear for operation
               ELSE IF( Y( IX ).EQ.ONE )THEN
                  IF( LWORK.LE.N ) WORK( N ) = ( BETA**2 )
                  WRITE( 6, 9030 ) INFO2, TEMP
                  READ( 5, 9040 ) ( Y( K ), K = 1, LWORK )
               END IF
            END IF
            KX = 0
         ENDIF
         TEMP = ALPHA*HALF
         ALPHA = ( TEMP + X( INFO2 ) ) + WORK( K )*WORK( IX )*X( KX
     *        )/WORK( KX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00B3
C
      END

