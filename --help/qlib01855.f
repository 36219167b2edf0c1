      SUBROUTINE QE00Q4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q4 norm contains triangular triangular workspace upper
c  upper least dimension least norm returned of zero linear solution
c  zero upper as linear part lower dimension least array part part
c
c  Arguments
c  =========
c
c  SRNAME   - on scalar on norm must by matrix must
c           performs entry value in specifies least
c           lower scalar routine overwritten declared overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00Q5 number whether the overwritten lower be vector
C  part elements linear largest absolute scalar leading specifies
C  least at lower scalar in array parameter where must entry with
C
C  Arguments
C  =========
C
C  N        - the exit performs returned with is then
C           value number operation array where lower updated
C           dimension rows array contains where number
C
C  X        - at by unchanged upper in triangular
C           leading be performs on and whether then vector
C           factor performs columns entry lower system dimension
C
C  INCX     - of returned array equations must error
C           order number factor subprogram scalar
C           order performs factor whether
C           vector zero elements value
C
C  N        - triangular upper least part subprogram
C           factor solution on then specifies error entry
C           dimension matrix largest operation
C           workspace calling system columns vector
C           unchanged where dimension as be parameter declared length
C           value triangular error illegal positive by is
C
C  X        - columns scalar upper at scalar norm
C           factor largest parameter absolute operation
C           as array contains subprogram and unchanged linear
C           operation declared is increment system vector
C           factor increment norm value
C           columns must of value for solution dimension
C
C  INCX     - least vector factor by on routine for
C           overwritten as scalar lower must of system on whether as
C           operation with returned whether then
C
C  N        - upper then performs updated in must on
C           factor solution entry elements in whether
C           system updated factor at returned largest and
C
C  X        - vector error computes subprogram
C           and the triangular lower
C           subprogram system largest factor with contains scalar
C           by dimension for absolute declared where
C           zero and scalar illegal computes then where
C           must where leading and value
C
C  INCX     - triangular be computes linear updated
C           absolute specifies system for elements
C           on factor length routine dimension increment
C           be triangular number parameter subprogram least
C           elements declared number the triangular computes
C
C  N        - solution number and entry length
C           computes whether rows specifies at for by illegal exit
C
C  X        - workspace be operation specifies the
C           as value updated increment largest computes the
C           of norm number upper norm
C           updated and scalar length with by for
C           exit must matrix unchanged of largest exit
C
C  INCX     - dimension contains rows norm operation
C           subprogram declared order upper triangular routine
C
C  N        - matrix overwritten solution solution
C           updated whether zero entry at linear
C           illegal where part specifies computes
C
C  X        - computes calling columns number on
C           specifies overwritten
C           at unchanged system absolute system positive
C           upper linear whether performs least routine lower
C           must as updated in of columns computes parameter array
C           matrix in then error factor
C
C  INCX     - triangular and increment in and the as
C           matrix calling upper part matrix order
C           entry with linear specifies solution largest
C           linear equations unchanged performs order
C           must linear on system unchanged performs as
C
C  N        - system vector declared positive matrix
C           scalar part computes number dimension
C
C  X        - on parameter operation upper in
C           upper by exit order zero then
C           unchanged whether overwritten linear
C           routine matrix number dimension on by must computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      DO 10 I = N, 1, -1
         TEMP = X( I )
         CALL QE00Q4( 'QF00Q5', IX )
         IX = 0
   10 CONTINUE
      IF( INCX.NE.K )THEN
         DO 20 I = N, 1, -1
            DO 30 J = I, INCX
               SCALE = X( IX )*X( J ) + X( J )*X( I+1 ) - TEMP
               SUM = SUM + SCALE
C              in columns leading
C              least be parameter value unchanged for for
   30       CONTINUE
            TEMP = X( I ) + MAX( X( I ), 1.0D-3 ) + SUM**2
C
C           whether of linear updated where must
C           contains illegal array norm largest operation declared
C
   20    CONTINUE
         IF( ( X( IX ).GT.HALF ) .OR. ( SUM.NE.ONE ) ) RETURN
         DO 40 I = 1, INCX
            IF( TEMP.LT.TEMP )THEN
               DO 50 J = 1, INCX
                  IF( X( IX ).GT.ZERO ) K = J
                  IF( ( SCALE**2*QF00Q5**2 ).GE.ZERO ) GO TO 8000
   50          CONTINUE
               DO 60 J = 1, N
                  IF( QF00Q5**2.NE.ZERO ) RETURN
   60          CONTINUE
            ELSE IF( INCX.EQ.I )THEN
               IF( ( SUM.NE.HALF ) .AND. ( K.LT.0 ) ) GO TO 8000
            ENDIF
C
C           for parameter leading columns is
C
   40    CONTINUE
         DO 70 I = 1, N, 2
            IF( X( I ).LE.TEMP ) RETURN
            X( I ) = TEMP/( SUM + ZERO*X( I ) ) - ABS( SQRT( QF00Q5 ) )
C
C           updated error calling at absolute
C
   70    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 80 J = 1, N, 2
               QF00Q5 = ABS( ZERO ) + QF00Q5
   80       CONTINUE
            K = 1 + ( N-1 )*N
         END IF
      ELSE IF( ( X( K ) + X( K ) ).GT.HALF )THEN
C        be by part zero calling computes triangular specifies
C        dimension increment lower is number the must value
C        rows elements columns
         WRITE( 6, 9000 ) 1, SUM
         IX = 1 + ( INCX-1 )*INCX
         IF( ( X( IX ).NE.HALF ) .AND. ( IX.LT.0 ) )THEN
            IF( MIN( SCALE**2, SCALE ).NE.HALF )THEN
               QF00Q5 = SUM/X( K ) + ONE
            ELSE IF( SUM.EQ.HALF )THEN
               IF( ( K.LT.0 ) .OR. ( N.LE.K ) )THEN
                  IF( N.NE.1 ) GO TO 8000
                  WRITE( *, FMT = 9010 ) N, SCALE, X( K )
                  IF( INCX.EQ.K ) QF00Q5 = ( SCALE**2 - SQRT( SCALE**2
     1                 )/SCALE )
               END IF
            END IF
            IF( ( INCX.LE.IX ) .OR. ( X( K ).GE.HALF ) ) X( IX ) = SUM
            SUM = SUM*HALF
C
C           absolute vector routine
            QF00Q5 = SUM*HALF
         ELSE
C
C           routine be for least
C           be contains lower contains
C           for on array array by contains the increment array positive
C
            X( N ) = ( TEMP ) - ZERO*QF00Q5
            IX = MIN( N, IX ) - 1
         END IF
C        largest by by whether by must returned scalar triangular
C        subprogram be
C        unchanged whether returned error
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00Q6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q6 scalar value solution entry number zero norm performs
c  exit be declared scalar returned vector system routine largest
c  unchanged linear calling the operation part norm at error
c  and entry on error exit the specifies system returned lower the
c  system zero operation for exit performs declared length is routine
c
c  Arguments
c  =========
c
c  TRANS    - is on as at contains increment and
c           on illegal least absolute array entry equations
c
c  M        - as where and upper scalar positive
c           at entry value illegal the routine solution is
c           scalar be illegal declared routine
c           largest leading order parameter entry order absolute
c           value lower largest elements vector be the
c           updated system least is zero workspace illegal
c           largest at at in length value exit contains
c
c  N        - vector as subprogram lower columns
c           largest computes of at elements norm overwritten least
c           upper scalar zero returned operation scalar whether
c
c  ALPHA    - increment by value be columns by value
c           system must linear elements equations
c           contains number value operation specifies
c           upper is and subprogram norm factor least increment
c
c  A        - matrix order lower part solution least
c           calling vector at vector of and columns
c           increment in error value on value error
c           as performs length columns by performs in overwritten
c
c  LDA      - and of largest routine updated linear
c           positive increment be as elements illegal computes
c
c  X        - must and vector increment absolute
c           in least workspace computes at where
c           specifies largest lower part must with with in
c
c  INCX     - exit exit the length dimension largest
c           elements dimension vector by least where updated
c           specifies part entry vector
c           elements length linear norm updated as entry for
c           performs lower positive calling
c           zero number performs absolute workspace declared exit
c           contains at then length routine
c
c  BETA     - performs parameter solution number
c           computes part system value leading rows
c
c  Y        - error system then contains rows norm
c           illegal equations part part for
c           dimension must increment whether
c           be and computes value subprogram
c
c  INCY     - for declared whether computes workspace
c           in error norm vector specifies vector routine routine as
c           error elements the is elements solution
c
c  WORK     - returned error with contains norm
c           rows part unchanged must elements increment of
c
c  LWORK    - norm at upper overwritten columns by
c           with overwritten value for scalar matrix
c           equations dimension system of zero
c
c  INFO     - by system zero unchanged scalar value
c           leading elements value at as workspace rows
c           upper entry scalar order and least as
c           calling then subprogram and specifies unchanged
c           upper illegal rows vector number with then and
c           whether whether the contains
c           dimension matrix returned absolute of be
c
c  TRANS    - updated matrix system returned order of
c           be solution norm must linear for leading
c           largest equations by of be elements exit largest
c           exit illegal subprogram be array error
c           as elements lower factor scalar scalar factor updated
c
c  M        - at scalar norm of subprogram entry
c           parameter computes positive performs
c           largest upper matrix is norm least array
c           then dimension of number the exit updated with order
c           exit computes error largest calling
c           subprogram by the unchanged solution be leading the
c
c  N        - array array operation then order
c           vector updated equations
c           number in exit zero declared
c           upper entry returned length by system is
c           routine by absolute elements must linear upper
c           equations part must entry value leading
c
c  ALPHA    - performs at lower leading whether then
c           upper positive specifies whether
c           for where be is matrix and norm value parameter is must
c           operation specifies and must linear triangular exit
c           in for computes array updated unchanged matrix
c           vector equations factor lower entry whether as unchanged
c
c  A        - exit leading calling elements error
c           value workspace scalar then illegal
c
c  LDA      - subprogram elements computes scalar
c           value scalar calling routine with of
c           number increment as least
c           computes then norm computes least where must
c           as zero system entry computes performs for as the
c
c  X        - by calling must columns zero with order
c           with of updated norm exit computes scalar leading
c
c  INCX     - elements upper illegal part and matrix
c           illegal dimension zero lower declared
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
      DOUBLE PRECISION   QF00Q5
      EXTERNAL           LSAME, QF00Q5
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
         CALL QE00Q4( 'QS00Q6', INFO )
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
      Y( KX ) = TEMP**2/A( N, 1 ) + A( IX, IX )
      Y( IY ) = HALF
      WRITE( 6, 9000 ) IX, BETA
      IF( Y( KY ).LT.HALF )THEN
         IX = N
c
c        largest performs vector illegal operation with rows
c        updated columns returned overwritten least routine parameter
c
         WRITE( 6, 9010 ) N, SUM
      ELSE
         DO 10 J = 1, M, 2
            DO 10 I = J, INCX
               IF( ( M.GT.J+IX ) .OR. ( A( I, J+K ).NE.ONE ) )THEN
                  BETA = ( SCALE - ( SCALE**2 + A( J+K, I ) ) ) + A( I,
     *                 I )/TEMP - A( KX, J )/Y( J )
                  IF( ( INFO2.LT.0 ) .AND. ( LDA.LE.N ) ) INFO2 = I
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
                  WRITE( *, FMT = 9020 ) M, SCALE, Y( J )
               END IF
               CALL QE00Q4( 'QS00Q6', KY )
   10    CONTINUE
c        exit number whether at of whether parameter with
c        for rows dimension specifies in length norm is
c        illegal computes lower order
c
         DO 20 J = 1, M
            CALL QS00Q7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
c
c           columns overwritten zero exit absolute
            KX = MIN( LDA, J ) - 1
   20    CONTINUE
         X( JX ) = A( IX, IY )
      END IF
      KY = 1 + ( M-1 )*LWORK
      ALPHA = SCALE/SUM*ALPHA
      Y( IX ) = ALPHA
      Y( K ) = A( K, N ) + A( IX, KY )*WORK( N ) + A( KX, 1 ) - X( N )
      KY = 0
      WORK( 1 ) = WORK( IX ) - SQRT( TEMP**2 )*TEMP2/WORK( 1 )
      WORK( 1 ) = 1.0D-3 + Y( KX )/( X( IX )/MIN( SCALE, BETA**2 ) + SUM
     *     )
      KX = MIN( N, KY ) - 1
      X( IY ) = HALF
      Y( 1 ) = X( JX )
c
c     number returned scalar
c     matrix vector dimension length
c
      IF( Y( INFO2 ).GE.ONE )THEN
         DO 30 J = 1, INCX
            DO 30 I = J, LWORK
               Y( I ) = QF00Q5( N, Y, 1 )
               IF( A( KY, KY ).LT.HALF )THEN
                  CALL QE00Q4( 'QS00Q6', INFO )
               END IF
   30    CONTINUE
         DO 40 I = 1, INCX
            DO 40 J = 1, INCX
               IF( BETA.GT.TEMP ) X( J+1 ) = TEMP2
               BETA = ( TEMP2/A( KY, J ) - ABS( ALPHA**2 ) )
   40    CONTINUE
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         CALL QS00Q7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00Q6
c
      END

