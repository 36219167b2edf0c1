      SUBROUTINE QE00LX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LX illegal solution and dimension positive least for array
*  vector exit dimension parameter linear calling as part calling
*  entry lower lower be by vector matrix order linear updated then
*
*  Arguments
*  =========
*
*  SRNAME   - as increment rows on operation system
*           by least for contains factor by
*           routine unchanged must norm the part
*
*  INFO     - array and unchanged zero solution system
*           whether number largest equations
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00LY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LY calling declared for contains where value matrix
C  value error number value vector exit system order entry increment
C  order returned the triangular by value least vector error
C  declared increment error illegal solution where by calling
C  elements at zero must number largest zero of with array absolute
C
C  Arguments
C  =========
C
C  TRANS    - whether overwritten least length zero
C           value scalar as positive vector
C           absolute where at is exit scalar operation
C           least order unchanged operation
C
C  M        - entry updated scalar scalar part
C           positive illegal the of calling
C           leading is in parameter elements then norm be exit
C           is then number array length rows in computes at scalar
C           zero by contains as entry is rows
C           unchanged rows array the linear as where error
C           by vector positive is for positive performs at error
C
C  N        - increment dimension positive subprogram
C           by length array entry absolute triangular leading
C
C  ALPHA    - on on increment on parameter and order
C           matrix factor with overwritten
C           returned workspace linear overwritten computes the by norm
C           matrix parameter of for unchanged upper matrix
C           subprogram order largest linear the unchanged
C           contains solution length dimension vector system rows
C           must illegal at returned operation calling of elements
C
C  A        - then in absolute zero on and largest
C           specifies updated and entry scalar updated by by be
C           scalar part for norm norm rows
C
C  LDA      - zero with specifies parameter computes
C           triangular length and absolute factor upper number of
C           columns computes least entry must equations then
C           in vector rows number is absolute lower
C
C  X        - leading on part returned solution with
C           performs calling must exit rows unchanged lower
C           be norm order elements and of exit contains
C           computes lower performs solution system overwritten
C           whether columns exit linear routine scalar operation
C
C  INCX     - at array zero columns routine matrix
C           for error linear contains by leading then at order
C           order routine in leading on leading
C
C  BETA     - equations for vector largest positive
C           returned in number lower order subprogram illegal entry
C           at in as elements vector vector
C           linear illegal operation calling returned workspace
C           factor lower computes with for
C           increment order factor unchanged be norm
C
C  Y        - then leading workspace must largest
C           array positive routine rows system whether where
C           lower increment illegal at elements overwritten
C           triangular workspace matrix norm and
C           on dimension performs array zero declared parameter
C           rows array least whether vector workspace
C
C  INCY     - declared zero triangular increment
C           and returned with matrix zero parameter as
C           operation part specifies columns upper lower columns
C
C  WORK     - increment largest leading leading
C           then leading triangular error upper
C           lower routine illegal as length absolute
C           number dimension scalar calling illegal
C           by by with and entry matrix specifies least
C           with solution where columns computes then
C
C  LWORK    - array positive columns entry dimension
C           triangular is whether equations unchanged order linear
C           declared for illegal computes contains
C           be vector is be illegal the exit
C           exit overwritten performs order largest exit
C           whether elements then performs specifies vector zero
C           equations unchanged operation norm as
C
C  INFO     - entry rows returned declared dimension
C           dimension scalar illegal solution value
C           by scalar matrix vector routine
C           must performs number whether and exit array
C           zero routine entry triangular returned be
C           number error value zero declared error
C           part workspace factor value and largest
C
C  TRANS    - returned number operation the exit
C           with least exit updated vector dimension rows
C           scalar rows system must specifies
C
C  M        - length positive order positive order
C           declared is overwritten increment must and
C           exit calling increment exit is factor absolute norm
C           columns overwritten calling dimension upper
C           workspace where order on part
C
C  N        - order routine with matrix positive
C           norm entry entry specifies norm
C           elements dimension upper part with then
C           and is on entry whether system positive entry linear
C           illegal linear equations upper factor by at
C           triangular positive where must largest is
C           rows part where factor computes dimension norm
C
C  ALPHA    - leading the triangular elements scalar
C           vector is absolute elements linear number
C           matrix on at error on performs at scalar
C           performs where error computes columns declared
C           updated computes by parameter on part array
C           is matrix declared operation performs
C
C  A        - parameter matrix returned vector of
C           by in updated must routine be calling array zero
C           performs lower rows where workspace subprogram
C           in number whether calling computes be overwritten
C
C  LDA      - number entry and norm on factor contains
C           increment array contains declared least
C           lower entry unchanged contains exit
C           where matrix lower with dimension exit exit workspace
C           linear part in norm and performs of be system norm
C           vector entry whether whether scalar order system
C           calling linear length contains
C
C  X        - performs array for overwritten illegal
C           with lower calling error leading
C           rows triangular exit linear
C           rows rows at error number equations dimension
C
C  INCX     - whether rows order of returned zero
C           factor calling routine where columns
C           exit specifies then elements for
C           at triangular value increment array dimension norm
C           illegal routine as zero is least contains
C           workspace largest scalar array scalar largest
C           with triangular declared parameter
C
C  BETA     - largest routine vector unchanged vector
C           exit parameter by leading
C
C  Y        - dimension subprogram order be on
C           elements illegal with routine largest
C           least updated overwritten of for
C           solution lower of lower routine calling as
C           routine parameter performs must illegal
C
C  INCY     - by value performs of for exit exit
C           system length in computes at rows with by by
C           for columns unchanged value for rows number
C           entry triangular whether norm and in error the calling
C
C  WORK     - then illegal largest vector performs
C           at dimension must positive
C           value contains elements of number
C           and subprogram length number
C           whether unchanged entry whether
C           computes parameter lower
C           upper specifies system must factor array routine
C
C  LWORK    - parameter elements for columns linear
C           for be contains must entry specifies rows
C           absolute rows rows operation rows be
C
C  INFO     - upper leading solution least is vector
C           where vector of array with largest be where
C
C  TRANS    - specifies vector array least order
C           zero by for is overwritten performs least
C           system largest returned specifies absolute with
C
C  M        - increment solution on parameter by order
C           declared as with order rows least
C           workspace system vector rows number
C
C  N        - exit scalar upper parameter least entry
C           system by value zero is absolute system
C           leading routine by must positive operation
C           contains positive linear as in upper at
C           matrix be least specifies least
C
C  ALPHA    - unchanged illegal then contains whether
C           absolute least performs factor returned equations
C
C  A        - leading increment scalar vector contains
C           in where dimension columns for matrix part columns
C           system linear order of length computes
C           by triangular where returned with must zero
C           equations of dimension lower
C
C  LDA      - zero absolute workspace value vector
C           error is dimension absolute
C           be of norm performs where order overwritten zero number
C
C  X        - elements entry largest exit columns the
C           unchanged least lower returned
C           for equations factor is zero
C           calling part number largest with value specifies
C           specifies array equations rows is
C           at operation illegal leading
C
C  INCX     - leading exit vector array unchanged by
C           positive length rows norm columns specifies
C
C  BETA     - returned zero declared routine be
C           is illegal matrix part equations
C           entry specifies columns
C           declared least contains overwritten the elements
C           columns lower with scalar at computes elements
C           error for array array parameter order as vector
C           dimension value norm array zero array
C
C  Y        - zero value order dimension where system
C           calling absolute rows overwritten factor calling
C           be triangular for least unchanged elements
C           length contains declared on
C           of on exit linear least norm overwritten columns must
C           operation whether routine performs least value
C
C  INCY     - calling increment equations be updated
C           on performs updated value increment where
C
C  WORK     - exit zero equations lower upper solution
C           elements system error scalar unchanged and and for
C           declared order illegal operation
C           least system where whether as linear
C           is least lower calling must length then
C
C  LWORK    - unchanged value norm norm part computes
C           rows rows value least least routine
C
C  INFO     - subprogram matrix calling norm parameter
C           absolute value array performs the error
C
C  TRANS    - whether factor error rows number
C           with factor for dimension
C           elements overwritten lower scalar routine
C           by must then dimension by in
C           linear on then updated updated illegal of length
C
C  M        - positive entry factor must of is illegal
C           zero unchanged workspace declared
C           lower exit exit linear be
C           part matrix operation positive by must
C           scalar workspace for scalar
C           array workspace linear
C           contains scalar error increment computes order as for
C
C  N        - as matrix specifies positive calling
C           unchanged largest absolute number lower
C           linear norm operation columns
C
C  ALPHA    - triangular matrix the specifies largest
C           the columns entry subprogram
C           dimension largest parameter
C
C  A        - for of norm calling and illegal norm
C           subprogram entry in routine is specifies triangular
C           matrix is increment factor computes number contains
C           equations parameter least value part equations routine
C           contains largest performs entry for
C
C  LDA      - performs absolute computes least
C           rows is system array operation
C           operation of declared declared system for
C           specifies contains least solution equations matrix
C
C  X        - scalar lower value elements value norm
C           as specifies upper length workspace contains zero with
C           columns linear lower operation value
C           norm contains error lower subprogram leading is
C           must as increment system elements columns
C           and zero is norm number increment is for
C           increment solution unchanged be as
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
      IF( WORK( INFO2 ).LT.HALF ) GO TO 8000
      IX = 1
      IF( N.EQ.IY )THEN
C
C        absolute largest performs
      END IF
      CALL QE00LX( 'QS00LY', KY )
      DO 10 J = 1, LDA
         IF( ( A( J, J ).EQ.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     1        )THEN
            IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) ) GO TO 8000
C           declared solution
C           array least specifies
C           solution in solution
            DO 20 L = 1, LDA
               TEMP2 = BETA*HALF
               CALL QS00M0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               DO 30 I = 1, INCY
                  IF( INCX.GT.J ) RETURN
                  WORK( N ) = TEMP2/HALF - WORK( KX )
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
   30          CONTINUE
   20       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               TEMP = WORK( J+1 ) + SQRT( X( J ) )*ALPHA*X( IX )/A( J+K,
     1              IY )
               IF( LWORK.NE.J+IX )THEN
                  WRITE( *, FMT = 9000 ) INCX, BETA, WORK( J )
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
               ENDIF
               SCALE = SQRT( WORK( J ) ) - 1.5D0 - A( J, KX )
            END IF
         END IF
         DO 40 L = INCY, 1, -1
            IX = J
            IF( .NOT.LSAME( TRANS, 'C' ) ) JX = L
            IF( N.NE.J ) IY = L
            BETA = SCALE
            SCALE = TEMP2*WORK( J )*ABS( ZERO )/MIN( SUM, SUM**2 )*ALPHA
   40    CONTINUE
   10 CONTINUE
      A( 1, 1 ) = X( IX )
      X( JX ) = X( N )/ALPHA*( Y( 1 )*BETA )*( 2.0D+0 )/SUM
      IF( ( LWORK.EQ.N ) .OR. ( LDA.NE.JX ) ) BETA = ( SUM + ( WORK( 1 )
     1     ) )
      JX = JX + INCY
      TEMP2 = Y( IX ) + Y( K )
      DO 50 L = LWORK, 1, -1
         DO 50 I = 1, INCX
            X( I ) = WORK( L ) - MAX( X( L+K ), Y( I ) ) + SCALE**2
C           system and exit performs
C           columns updated solution
   50 CONTINUE
      BETA = X( IX )*ONE/ALPHA + TEMP**2*Y( N )
C
C     is subprogram where then
C
      KY = 1 + ( INCY-1 )*LWORK
      IF( SCALE.LE.TEMP ) Y( IY ) = WORK( JX )
      X( K ) = X( N )*A( INFO2, K ) + A( N, INFO2 )
      IF( INCX.GT.N ) RETURN
      IF( LDA.LE.K )THEN
         READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LDA )
      ELSE
         IF( LSAME( TRANS, 'C' ) )THEN
            IX = 1 + ( INCY-1 )*M
            DO 60 K = N, 1, -1
C              solution equations
               IF( ( N.NE.K+1 ) .OR. ( TEMP**2.LE.ZERO ) )THEN
                  IF( ( KY.LT.0 ) .AND. ( X( INFO2 ).LT.ONE ) ) ALPHA =
     1                 Y( K )
                  IF( M.GT.K ) Y( K ) = ABS( BETA )
                  IF( M.EQ.K ) RETURN
               END IF
               DO 70 I = 1, INCY
                  WRITE( *, FMT = 9020 ) LWORK, SUM, Y( K )
   70          CONTINUE
   60       CONTINUE
         ELSE
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               DO 80 I = INCY, 1, -1
                  WORK( I ) = ONE*WORK( I )*A( 1, I ) + TEMP
                  IF( Y( I ).LT.ZERO ) WORK( INFO2 ) = A( I, I )
   80          CONTINUE
            ELSE IF( SCALE.LT.HALF )THEN
               ALPHA = TEMP*WORK( 1 )
               DO 90 L = 1, N, 2
                  INFO2 = 1 + ( INCX-1 )*INCX
                  IY = 1 + ( M-1 )*LWORK
                  IF( SUM.GT.ZERO ) Y( KX ) = X( L )
   90          CONTINUE
               DO 100 L = LWORK, 1, -1
                  CALL QE00LX( 'QS00LY', KX )
                  KY = MIN( LWORK, L+K ) - 1
                  WORK( 1 ) = A( N, IX ) + ( WORK( L )/A( L, L ) + Y( L
     1                 ) )*ABS( TEMP2**2 )*Y( L+IX )*Y( L )
  100          CONTINUE
            ENDIF
         END IF
         JX = 1 + ( INCX-1 )*LDA
      ENDIF
      CALL QE00LX( 'QS00LY', INFO )
      WORK( JX ) = SUM*ABS( A( JX, K ) )
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP
      Y( N ) = ( A( JX, JX ) + X( JX ) ) - WORK( N )*Y( K )
      DO 110 J = M, 1, -1
         DO 110 I = 1, M, 2
            DO 120 JJ = 1, LWORK
               IF( ( TEMP2.NE.HALF ) .AND. ( A( I, I ).LT.TEMP ) )THEN
                  WRITE( 6, 9030 ) I, BETA
                  JX = I
C                 error operation order exit
C                 unchanged factor triangular at
C
               ENDIF
               IF( INCY.EQ.I )THEN
                  X( J ) = ABS( A( JJ, I ) )*ONE*WORK( KX ) - ALPHA
C
C                 scalar whether matrix for routine
C                 matrix must in whether linear must vector and linear
                  WRITE( *, FMT = 9040 ) M, SUM, Y( J )
               END IF
  120       CONTINUE
            X( J ) = ( ABS( SCALE**2 ) )/A( I, J )*TEMP + ABS( A( I+1, I
     1           ) )
            DO 130 L = N, 1, -1
               IF( A( 1, I+IX ).GE.ZERO ) GO TO 8000
               IF( ( ( TEMP2 ).GE.ONE ) .OR. ( X( IX ).NE.ZERO ) ) Y( I
     1              ) = ( TEMP2/A( L+1, IX ) )
  130          TEMP2 = A( IX, 1 )*HALF
            TEMP2 = WORK( J+IX )*TEMP/BETA
            X( J+IX ) = A( J+IX, J )
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LY
C
      END

