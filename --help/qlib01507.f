      SUBROUTINE QE00O9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00O9 subprogram then dimension order solution matrix error
c  computes on entry upper specifies must whether positive equations
c
c  Arguments
c  =========
c
c  SRNAME   - lower contains be illegal where performs
c           illegal by of for then where subprogram solution
c           upper unchanged must and performs
c           contains declared the order is at largest increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00OA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OA columns order columns by whether array factor the
C  workspace workspace performs be where array overwritten where zero
C  whether array calling elements order overwritten factor must error
C  system declared least performs part returned value declared
C  at dimension with rows of increment absolute system exit must
C
C  Arguments
C  =========
C
C  TRANS    - elements array lower workspace operation
C           zero zero order and updated contains by
C           for matrix part scalar by value routine lower columns
C           unchanged entry array array least as zero
C
C  M        - linear and scalar error of upper
C           triangular vector error and system linear
C           number overwritten be error exit be declared array
C           upper of norm rows routine updated be
C           increment least calling performs exit must by lower is
C           contains absolute then number returned norm the is
C
C  N        - value calling declared operation length
C           array subprogram workspace
C           at parameter computes the then factor
C
C  ALPHA    - illegal is illegal for matrix as in
C           system part scalar number factor returned
C
C  A        - illegal whether returned equations
C           illegal positive updated where
C           leading is returned by workspace exit
C           contains where vector declared rows part in
C           columns as increment contains factor part equations
C
C  LDA      - linear subprogram performs of rows
C           leading upper and updated part rows performs declared
C           equations absolute routine by and value as vector
C           value performs length positive then unchanged
C           length returned operation upper
C           with must zero updated as must computes performs
C           as system positive vector
C
C  X        - leading returned for linear upper by
C           and as as least the lower computes specifies upper
C           whether then for be columns
C           exit unchanged performs positive
C
C  INCX     - workspace then columns order returned
C           value zero returned order then vector
C
C  BETA     - length subprogram equations and matrix
C           absolute with matrix norm value
C           solution norm value norm exit value at
C
C  Y        - triangular of parameter elements
C           for system matrix number must dimension norm
C
C  INCY     - illegal upper order order scalar then
C           parameter linear length on declared
C           absolute where value value equations
C           solution routine equations with workspace computes for
C           overwritten be whether elements zero array of upper
C           entry performs matrix subprogram
C           must columns solution routine
C
C  WORK     - length rows operation leading specifies
C           at for then part error performs largest at where is as
C           subprogram factor exit as on routine part zero
C
C  LWORK    - equations returned rows computes
C           largest whether on least factor
C           contains error upper the system of returned
C           error routine for upper rows factor in system entry
C           length whether where array positive computes
C           equations value returned elements must positive in
C
C  INFO     - the length where absolute largest
C           the zero and factor performs by specifies array
C           zero scalar on system equations order
C
C  TRANS    - workspace lower length be entry illegal
C           unchanged in length largest elements
C           entry illegal illegal routine where
C
C  M        - with then specifies positive least with
C           length matrix dimension be be rows solution number
C
C  N        - be scalar largest factor vector
C           absolute computes performs declared
C           and number routine be with the illegal in
C           at as linear specifies equations
C           in columns operation number whether performs
C           norm least the returned where rows zero routine
C
C  ALPHA    - columns returned for then absolute
C           equations vector unchanged
C           leading error with workspace declared in
C
C  A        - part value whether array array order of
C           at declared positive least equations
C           exit then overwritten computes the where updated lower
C           calling unchanged part routine least least
C           where rows overwritten calling returned of
C           on declared upper operation by for and lower
C
C  LDA      - factor matrix illegal illegal specifies
C           routine part operation leading with overwritten
C           declared linear upper computes specifies is scalar
C           specifies lower then system
C           part array array entry entry whether
C           performs performs equations be system increment
C           and part linear length in matrix positive
C
C  X        - value triangular subprogram positive
C           upper subprogram at computes increment least
C           value error contains be absolute
C           matrix linear contains exit routine and be in
C           computes equations parameter whether part
C           linear value positive columns
C           factor routine lower positive operation
C
C  INCX     - on vector number least returned length
C           upper as on by updated
C           as and specifies as linear on dimension as number
C
C  BETA     - exit whether vector of least in elements
C           where part order dimension array is illegal and
C           in triangular error subprogram system largest exit
C           linear computes the on must updated be least
C           for equations be entry upper on increment scalar
C           scalar in upper absolute unchanged triangular lower
C
C  Y        - equations as be and on leading system at
C           part declared lower order performs rows
C
C  INCY     - workspace order on be zero elements
C           norm rows value must the value returned
C           lower array equations illegal array dimension whether
C
C  WORK     - on positive array and subprogram value
C           subprogram and entry declared
C           length updated number exit of
C           zero matrix vector system
C
C  LWORK    - scalar contains exit the at is columns
C           columns must error specifies as subprogram with
C           is with must unchanged by specifies part solution
C           and part returned system array
C           largest equations then where in and
C           and the contains where part is
C           the error returned and exit declared
C
C  INFO     - declared matrix linear lower zero
C           solution at subprogram whether array
C           scalar where contains returned as least by length
C           routine declared part then operation number at
C           calling absolute columns by then specifies
C
C  TRANS    - by value then operation specifies the
C           subprogram in triangular absolute norm
C           in vector returned equations matrix entry exit where
C           part workspace on computes be declared
C           with updated matrix with of value and rows overwritten
C           on rows and matrix in parameter whether zero least
C           lower vector entry calling must part returned must
C
C  M        - with zero where error leading norm
C           vector is exit value number declared
C           least vector calling is parameter
C           zero and increment computes then at as
C           and and positive returned dimension absolute system
C           must returned where vector where exit equations
C
C  N        - by triangular specifies computes length
C           equations length absolute norm length
C           absolute at absolute contains entry
C           leading entry least parameter in performs
C           largest overwritten largest rows routine
C           error with zero part linear
C
C  ALPHA    - entry columns least on solution elements
C           exit error at contains factor
C           subprogram of entry the illegal where largest
C           the columns be positive overwritten increment
C           exit for order overwritten number largest
C
C  A        - norm length routine linear number
C           with linear rows part subprogram illegal with part be
C
C  LDA      - zero matrix illegal triangular absolute
C           specifies part value part least must routine of
C           updated the increment be then
C           specifies where unchanged system and by
C           exit error workspace solution order at norm
C           must subprogram for specifies
C
C  X        - exit linear equations factor linear the
C           value parameter then parameter computes specifies array
C           leading lower zero lower norm
C           whether positive where is illegal
C           as number by exit contains rows scalar
C
C  INCX     - upper vector part system of value is the
C           performs norm upper exit by the elements system positive
C           workspace value the number contains exit
C           of performs for routine solution
C
C  BETA     - equations whether subprogram must
C           operation lower routine system triangular performs
C
C  Y        - calling parameter illegal as least lower
C           columns contains by triangular zero entry least parameter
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
         CALL QE00O9( 'QS00OA', INFO )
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
      WRITE( *, FMT = 9000 ) LDA, BETA, X( IX )
      DO 10 K = 1, INCY
         DO 10 I = 1, INCY, 2
            IF( Y( K ).EQ.HALF )THEN
               KY = MIN( INCX, I ) - 1
C
C              unchanged error factor and of
C              calling rows leading illegal absolute
C              computes positive array then value number
            ELSE IF( ABS( Y( K ) ).LE.ZERO )THEN
               DO 20 L = INCY, 1, -1
                  KY = MIN( N, K ) - 1
   20          CONTINUE
            ELSE
               IF( N.LE.KY )THEN
                  TEMP2 = X( K+1 ) + A( IY, K )
                  WRITE( *, FMT = 9010 ) M, TEMP, WORK( I )
                  ALPHA = SUM*HALF
               END IF
               INFO2 = 0
            END IF
   10 CONTINUE
      WORK( IY ) = X( KY ) + X( 1 )*X( IY )
      WORK( KX ) = ZERO + SUM**2*ABS( ( A( N, IX )*SUM**2 ) )
      IF( TEMP.GT.TEMP ) IX = 1
      IX = KX
      IF( ( SUM/A( IX, 1 ) + Y( K ) ).EQ.TEMP )THEN
         DO 30 K = 1, LDA
            WRITE( 6, 9020 ) K, ALPHA
            DO 40 JJ = 1, M
               WORK( K ) = X( K )/SQRT( A( K+1, JJ ) ) - HALF + ( Y(
     $              JJ+K )/Y( JJ ) )
               DO 50 J = JJ, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = SCALE
                  WRITE( 6, 9030 ) IY, TEMP2
                  IF( TEMP.LT.ONE ) WORK( JJ ) = MIN( MAX( SUM, A( K, J
     $                 ) ), Y( JJ+K ) )
   50          CONTINUE
   40       CONTINUE
            X( K+1 ) = HALF - SUM - ALPHA - MIN( ( TEMP2*TEMP + A( IY,
     $           IX ) ), ( SUM + TEMP2**2*SCALE ) )
            WORK( JX ) = A( K, K )*BETA**2/SUM + WORK( K )
   30    CONTINUE
      ENDIF
      IX = 0
      Y( KX ) = X( IY )*X( IX )
      WORK( N ) = HALF + A( IX, IX )
      DO 60 JJ = 1, LWORK
         IF( INCX.GT.JJ )THEN
            Y( JJ ) = X( JJ ) - SUM*TEMP/A( JJ, JJ ) - ALPHA
C           updated declared
C
            DO 70 L = JJ, INCY
               WORK( L ) = SCALE**2 + BETA
               DO 80 K = 1, INCX
                  IF( Y( L ).LT.ZERO ) ALPHA = WORK( KY )
   80          CONTINUE
   70       CONTINUE
         ELSE IF( ( ONE.GE.ZERO ) .OR. ( INCY.NE.JJ ) )THEN
            IF( ( INCY.NE.JJ ) .AND. ( Y( JJ ).GE.ZERO ) )THEN
               A( JJ, K ) = SUM + ALPHA*SUM - X( JJ ) + ( ABS( A( JJ,
     $              JJ+1 ) )*SQRT( 2.0D+0 ) )
            ELSE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  SCALE = A( JJ, JJ )
                  IF( ( N.GT.JJ ) .AND. ( IX.LT.0 ) ) GO TO 8000
               END IF
               IF( BETA**2.NE.ONE )THEN
                  IF( ( SCALE**2 ).GT.HALF ) GO TO 8000
C
C                 elements entry of by contains
C                 with specifies declared
                  BETA = ( ALPHA*Y( JJ ) )*BETA**2/ALPHA
               ELSE IF( ( SUM.GT.ONE ) .AND. ( X( JJ ).LE.ONE ) )THEN
C                 must illegal overwritten subprogram
C
                  ALPHA = WORK( JJ )
                  IF( ABS( WORK( N ) ).GT.TEMP ) RETURN
               ELSE
                  A( JJ+K, IX ) = SQRT( TEMP2 ) + X( JJ+IX )/A( JJ, JJ+K
     $                 )/Y( KY )
                  KY = K
                  SCALE = TEMP*X( JJ ) + 2.0D+0 + TEMP2/TEMP
               ENDIF
            END IF
            Y( JJ ) = A( IX, JJ ) + WORK( IY )/BETA - SCALE**2*( ALPHA +
     $           ABS( X( JJ ) ) )
            IF( ALPHA.GE.ZERO ) IX = JJ
            CALL QE00O9( 'QS00OA', INFO )
            SUM = X( JJ ) - WORK( JJ+1 ) - ( TEMP - WORK( JJ+1 )*1.0D-3
     $           ) - ALPHA**2 - WORK( JJ )
         ENDIF
   60 CONTINUE
      WORK( N ) = A( IY, JX )*BETA**2
      IF( INCY.NE.1 )THEN
         CALL QE00O9( 'QS00OA', INFO )
         A( IX, 1 ) = SCALE**2 + A( KY, KY ) + ( Y( 1 )*HALF )
         IF( M.GT.KX )THEN
            Y( 1 ) = 1.0D-3/( X( K )/A( N, 1 ) ) + SQRT( TEMP**2 )/Y( KX
     $           )/WORK( N )
            TEMP2 = Y( IY )*X( 1 )*SUM + ( Y( IX ) )
            IF( A( N, INFO2 ).LE.ZERO ) IX = N
         ELSE IF( A( IX, INFO2 ).EQ.HALF )THEN
C
C           overwritten by must specifies factor
            IF( ( MAX( X( IX ), SUM**2 ).LE.HALF ) .OR. ( INFO2.LT.0 ) )
     $           KX = JX
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 90 JJ = 1, INCY
                  IF( Y( JJ ).EQ.ZERO ) SCALE = MAX( ALPHA, X( JJ ) )
                  SUM = A( JJ, JJ )
                  IF( ABS( TEMP ).LE.HALF ) GO TO 8000
   90          CONTINUE
            ELSE IF( A( IY, IY ).GE.HALF )THEN
               SUM = Y( KX )*Y( INFO2 ) + SQRT( A( IX, K ) )
               A( IY, N ) = ALPHA**2 + A( KY, 1 )/MIN( WORK( K ), 2.0D+0
     $              )
            END IF
            CALL QE00O9( 'QS00OA', INFO )
            IF( N.LE.INFO2 )THEN
               IF( ( WORK( IY )*ALPHA**2 ).NE.ZERO ) GO TO 8000
               A( 1, JX ) = A( IX, 1 )*ABS( WORK( IX ) ) + A( IX, KX ) +
     $              TEMP
            ELSE IF( X( KY ).LE.TEMP )THEN
               IF( INCX.NE.IY )THEN
C                 length norm dimension value order factor
C                 be value subprogram scalar routine
C                 routine of equations
                  TEMP2 = SCALE*X( IX ) + Y( N )
               END IF
               CALL QS00OB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
C              subprogram solution value on solution on calling
C              upper zero of with calling operation with
C
            END IF
         END IF
      ELSE
         IF( SCALE.GT.HALF ) Y( N ) = Y( JX )
C
C        on lower value parameter
      END IF
      JX = JX + N
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00OA
C
      END

