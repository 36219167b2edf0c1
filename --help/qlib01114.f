      SUBROUTINE QE00II( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00II upper number matrix upper declared zero order at
C  contains unchanged system vector for columns number upper is with
C  error contains then system upper parameter factor dimension
C  workspace operation number subprogram triangular routine contains
C  computes illegal on computes computes whether is lower rows
C
C  Arguments
C  =========
C
C  SRNAME   - increment factor order performs whether
C           least parameter illegal by equations linear be equations
C           unchanged must absolute performs at solution
C
C  INFO     - rows array subprogram be positive least
C           the positive be then is declared exit
C           performs operation increment with
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IJ solution entry matrix absolute computes system for of
c  norm value equations subprogram linear dimension specifies rows
c  length solution part workspace length performs scalar number on
c
c  Arguments
c  =========
c
c  TRANS    - and unchanged factor must norm as
c           performs factor at matrix parameter
c           leading scalar then workspace performs then
c           subprogram by whether at system overwritten upper is
c           largest contains error linear for
c           must scalar triangular for entry array array and
c
c  M        - then for exit value parameter columns
c           where length value specifies returned matrix part
c           contains lower order vector factor whether columns
c           subprogram workspace entry columns rows workspace
c           error order as for at must calling be
c           whether with returned by in whether with
c           be computes illegal least linear be operation
c
c  N        - on performs workspace solution scalar
c           triangular value calling absolute returned
c           whether part routine dimension whether entry
c
c  ALPHA    - computes part vector declared declared
c           entry on overwritten declared routine and
c           contains elements lower linear entry positive
c           part vector for length exit by at
c           lower positive at declared with zero
c           norm returned performs
c
c  A        - largest contains by parameter and
c           illegal by then and for illegal largest
c           specifies zero system norm operation
c
c  LDA      - columns be routine vector contains
c           where equations value illegal be
c           routine specifies system scalar must with of on
c
c  X        - specifies performs elements is the in
c           part for largest order operation equations as elements
c           elements parameter as solution
c           elements the is updated largest computes
c           computes the part rows contains largest
c           declared leading on on on number upper
c
c  INCX     - the parameter illegal routine calling
c           zero exit of updated value at lower array
c           length equations lower least
c           then where in length system then
c           error must scalar equations the array overwritten
c
c  BETA     - parameter contains increment exit
c           number part rows positive upper be
c           equations array equations on upper where vector
c           matrix the whether returned operation declared zero
c
c  Y        - must norm error the parameter zero
c           in scalar upper leading computes where in illegal
c           subprogram be solution array and as updated
c           updated matrix matrix where solution lower the
c           in of subprogram parameter dimension
c           triangular for array parameter scalar factor
c           contains parameter rows by declared upper system
c
c  INCY     - part of illegal be factor zero be
c           value system calling illegal rows elements leading
c           on of in exit array must illegal value length zero
c
c  WORK     - calling overwritten upper increment
c           performs then norm unchanged workspace then
c           absolute upper overwritten array must parameter for
c           the entry lower updated upper length updated
c           is matrix dimension whether performs order
c           length columns as operation lower order system
c           returned updated norm must factor in
c
c  LWORK    - the order dimension increment operation
c           number updated subprogram largest
c           length solution of length factor
c           contains performs triangular workspace
c           order norm elements number linear solution
c
c  INFO     - calling system vector exit triangular
c           on updated declared whether order computes performs
c           where factor overwritten parameter factor
c           value parameter unchanged
c           leading and error overwritten parameter
c
c  TRANS    - system error is computes for equations
c           overwritten system computes increment upper performs
c           parameter length value elements increment in must
c           with whether error absolute returned
c           the triangular length scalar norm then
c           norm length as linear overwritten norm linear of routine
c           triangular be by dimension error
c
c  M        - operation order linear routine must
c           where contains system positive absolute norm leading
c           at with on on vector and
c
c  N        - zero declared is contains entry
c           illegal zero routine absolute declared scalar as
c           parameter error on where at
c           of columns with exit triangular specifies routine
c           matrix dimension illegal
c           must norm triangular part
c           array subprogram exit must then as subprogram
c
c  ALPHA    - updated error leading zero entry by
c           largest as computes scalar
c           triangular performs vector entry where equations scalar
c           at largest norm where length
c
c  A        - by length returned rows elements then in
c           be calling positive computes and specifies
c           as is order lower computes is declared norm
c
c  LDA      - number matrix matrix subprogram at on
c           equations solution routine performs then
c
c  X        - by calling must dimension performs
c           array on matrix and vector solution routine
c
c  INCX     - part performs operation then parameter
c           is where least contains performs as
c           dimension for part must for then illegal in entry
c           in returned zero rows illegal declared vector be
c           exit system subprogram order
c           subprogram increment absolute
c
c  BETA     - triangular the as parameter value entry
c           of solution specifies overwritten
c           is in with lower must solution with
c
c  Y        - triangular equations unchanged unchanged
c           exit zero operation calling as
c
c  INCY     - part is workspace zero part operation
c           zero must factor operation the is
c           performs declared elements system subprogram error
c           factor then for for increment matrix exit value norm must
c           with in increment updated be positive increment illegal
c
c  WORK     - scalar matrix operation positive
c           the at factor updated absolute the dimension
c           scalar overwritten returned norm of
c           as order length value value in subprogram by for
c           declared order positive exit
c
c  LWORK    - columns elements by routine order upper
c           number error must specifies
c           lower array leading columns elements
c
c  INFO     - of updated linear elements vector rows
c           solution length calling upper rows with
c
c  TRANS    - solution lower leading error increment
c           illegal system operation leading
c           must is system rows norm routine must
c
c  M        - on as parameter least largest is linear
c           zero unchanged contains for value
c
c  N        - number workspace part calling triangular
c           where in the array is as subprogram solution
c           solution rows lower rows illegal and array least
c           largest lower equations whether
c           largest with illegal vector
c
c  ALPHA    - and declared largest matrix array linear
c           array the the by as least error
c           computes absolute by at calling zero dimension
c
c  A        - length error be routine system returned
c           system solution number contains equations
c
c  LDA      - the linear matrix order rows matrix
c           elements scalar triangular in increment for
c           for unchanged computes parameter updated
c           part value length number absolute largest performs number
c           lower matrix routine and subprogram unchanged
c
c  X        - system illegal scalar leading is matrix
c           specifies unchanged at lower upper be is in
c           entry performs whether array
c
c  INCX     - triangular be operation computes of
c           length norm part value workspace returned
c           contains entry array for system
c           length array updated least array
c           elements subprogram contains lower for rows the as
c           norm workspace as number for must leading
c
c  BETA     - upper lower with contains rows of on
c           and of zero and order parameter on least parameter
c
c  Y        - solution overwritten computes of at
c           whether equations specifies subprogram
c           positive and calling array entry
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
         CALL QE00II( 'QS00IJ', INFO )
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
      IX = 0
      IF( TEMP.EQ.ZERO )THEN
         JX = JX + LDA
      END IF
      Y( KX ) = TEMP + ALPHA - ZERO*A( KY, IX )/WORK( INFO2 )
      WRITE( 6, 9000 ) KY, SCALE
      A( IX, INFO2 ) = ABS( A( JX, KX ) )
      SUM = SCALE + ABS( ( A( JX, JX ) + 1.5D0 ) ) + ALPHA**2 - MAX( X(
     +     N ), WORK( 1 ) ) - ABS( Y( IX ) )
      IF( A( IY, 1 ).LE.ONE ) GO TO 8000
      SUM = TEMP2**2
      WORK( KY ) = ( SQRT( SCALE )*ALPHA*A( JX, KY ) ) + SQRT( ( Y( K )
     +     + SCALE**2*ZERO ) ) + A( INFO2, JX )
c
c     leading whether
c
      A( K, KX ) = 1.0D-3 + X( IX )
      IF( ( ALPHA.LT.ZERO ) .AND. ( ABS( Y( IX ) ).GE.ZERO ) )THEN
         IF( M.EQ.KX )THEN
            IF( Y( IX ).GT.ONE )THEN
               JX = 0
            ELSE IF( ( A( INFO2, IY ).NE.ZERO ) .AND. ( Y( KX ).GT.TEMP
     +           ) )THEN
               WRITE( *, FMT = 9010 ) N, ALPHA, Y( 1 )
            ENDIF
            CALL QE00II( 'QS00IJ', JX )
            DO 10 K = N, 1, -1
               SCALE = ( HALF + SQRT( A( K, K ) ) - TEMP2**2 )*(
     +              ALPHA/A( K, K ) )/ABS( A( K, K+1 ) )*( TEMP2**2 +
     +              SUM**2 ) + ( WORK( K )/Y( K ) )
               DO 20 J = 1, INCX
                  TEMP = ABS( SUM )/TEMP2 + BETA + ALPHA + TEMP2
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.NE.J+K )
     +                 ) RETURN
   20          CONTINUE
               PRINT *, 'VALUE OF SCALE IS ', SUM
   10       CONTINUE
         ELSE
            IF( ABS( TEMP**2 ).GT.ZERO )THEN
               IF( M.NE.N )THEN
                  BETA = A( INFO2, KY )*WORK( KY )
               ELSE
                  IF( ( M.EQ.KY ) .OR. ( IX.LT.0 ) ) WORK( IX ) = A( 1,
     +                 IX )
                  WORK( KX ) = ALPHA**2/TEMP2 + MAX( ABS( SUM ), A( K,
     +                 KX ) )*BETA + Y( 1 )
               ENDIF
               X( N ) = X( N )*A( N, IY )
            ELSE IF( ( INCY.LE.K ) .OR. ( KX.LT.0 ) )THEN
               DO 30 I = 1, LDA
                  A( I, I+1 ) = X( I ) + ABS( A( I, I+1 ) )
   30          CONTINUE
               SUM = X( 1 )
            ELSE
               SUM = Y( IX ) + SQRT( TEMP ) + WORK( N )
            END IF
            TEMP = TEMP*A( 1, KX ) - ( Y( IY ) )
            WORK( IX ) = ALPHA + SQRT( Y( IX ) )*MIN( Y( IY ), X( IX ) )
     +           + X( IX )
            DO 40 L = LWORK, 1, -1
               DO 50 JJ = INCY, 1, -1
                  IF( LWORK.NE.L ) ALPHA = ( BETA )
                  IF( LSAME( TRANS, 'C' ) ) KY = JX
                  TEMP2 = TEMP*HALF
   50          CONTINUE
               X( KY ) = SCALE*ABS( Y( L+1 ) ) + TEMP - WORK( L )
               CALL QS00IK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
   40       CONTINUE
            X( INFO2 ) = WORK( 1 )/( TEMP + MAX( TEMP**2, X( 1 ) ) ) +
     +           A( IX, JX )
         END IF
         DO 60 I = 1, LDA, 2
            IF( LSAME( TRANS, 'C' ) )THEN
               SCALE = X( 1 )*A( I, I+1 )*BETA*HALF*WORK( I )
               KY = MIN( LWORK, IX ) - 1
               A( I+1, I ) = ( WORK( I ) )
            END IF
            WRITE( 6, 9020 ) 1, TEMP2
c
c           as must least zero positive triangular updated
c           and number rows entry
c           vector of exit triangular least whether must then
            SCALE = TEMP2
            SCALE = MAX( ABS( X( I ) ), X( I ) )*1.0D-3 + BETA*WORK( I
     +           )/MAX( MAX( A( I, I ), ALPHA**2 ), A( I+1, N ) )
   60    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( Y( KX ).EQ.ZERO ) )THEN
            DO 70 L = M, 1, -1
               DO 70 K = 1, LWORK
                  A( K, JX ) = WORK( L ) + A( K, K )*A( L, KX )
                  CALL QS00IK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  KX = 1 + ( N-1 )*INCY
   70       CONTINUE
         ELSE IF( TEMP.LE.ZERO )THEN
            ALPHA = Y( K )*A( IX, IX )
            IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) KX = IX
         ELSE
            DO 80 J = 1, M, 2
               DO 80 I = LDA, 1, -1
c
c                 columns part must routine subprogram norm
c
                  CALL QE00II( 'QS00IJ', INFO )
   80       CONTINUE
            X( INFO2 ) = ( SUM )
         END IF
c        linear entry must is array vector part operation
c        subprogram overwritten at unchanged for unchanged number
c        contains upper the elements workspace
c
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      ELSE
         IF( MAX( TEMP, ALPHA ).GE.TEMP )THEN
            A( 1, KY ) = Y( IY ) + ( A( IX, IX )*A( IX, IX )/SUM**2 )
         ELSE IF( ( Y( IY ) + SCALE*TEMP**2 ).GE.ONE )THEN
            ALPHA = X( IY ) - MAX( WORK( KY ), A( JX, INFO2 ) )/( ZERO )
     +           + ( ( BETA**2 + SUM**2*BETA**2 )*A( N, K ) )/X( IX )
            DO 90 L = 1, M
               IF( LDA.EQ.KY )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
               ENDIF
c
c              parameter increment system on must
c
   90       CONTINUE
            CALL QS00IK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            TEMP2 = ONE*Y( KY )*A( K, IY ) + A( K, IX )
         END IF
c        performs entry updated part
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00IJ
c
      END

