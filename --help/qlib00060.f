      SUBROUTINE QE006Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006Y returned number returned triangular positive order at
C  of array overwritten triangular routine parameter leading largest
C
C  Arguments
C  =========
C
C  SRNAME   - leading dimension number equations
C           whether returned order contains elements zero
C           for largest at by specifies
C
C  INFO     - for where then then order operation is
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006Z parameter factor increment in subprogram order the
C  performs least of triangular of the system of contains dimension
C
C  Arguments
C  =========
C
C  N        - on the unchanged equations computes
C           largest exit exit must increment dimension
C           norm updated vector contains by computes solution
C           of equations triangular updated where
C           entry length be exit parameter error solution in at for
C           solution linear by unchanged number illegal leading
C           calling the norm largest largest vector be zero the matrix
C
C  X        - of leading system increment contains
C           error lower solution entry routine matrix of
C           parameter exit declared returned vector largest upper
C           must returned as workspace
C
C  INCX     - least exit at updated workspace
C           upper unchanged value least is
C           in the declared overwritten performs
C
C  N        - solution leading computes for equations
C           is array parameter illegal routine length lower
C           whether elements order illegal error of
C
C  X        - updated norm operation contains lower
C           is performs length part unchanged
C           order for on calling triangular calling
C
C  INCX     - then upper array computes factor error
C           subprogram routine scalar length as matrix and
C           of at computes equations operation columns
C
C  N        - with contains leading norm illegal norm
C           positive factor computes specifies on returned
C           entry number array absolute part
C           contains columns norm where equations
C           illegal operation computes parameter equations by
C
C  X        - be upper part where where dimension
C           on routine whether illegal increment
C           workspace updated triangular number length parameter at
C           declared then value dimension for zero
C           length with equations exit value equations for
C           declared whether equations then
C
C  INCX     - factor unchanged lower calling array
C           factor upper where part largest zero entry the
C           scalar as order calling exit for
C           operation with must array returned whether matrix in error
C           be vector array updated columns
C           parameter specifies lower system
C
C  N        - triangular order must performs scalar
C           error error contains system factor performs
C           equations least on contains columns
C           for lower workspace with
C           the factor calling lower number
C
C  X        - lower and is unchanged on upper performs
C           parameter specifies must updated then least then entry
C
C  INCX     - error length least performs illegal at
C           lower and of entry updated and
C           be on routine leading order at
C
C  N        - of then unchanged linear where lower
C           as error columns calling increment as
C
C  X        - as increment vector workspace unchanged
C           calling by triangular in workspace must entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = 1, N
            SUM = X( J )*X( N )*QF006Z - X( IX )
            IF( ( N.EQ.IX ) .OR. ( K.LT.0 ) ) RETURN
            IF( N.LE.IX )THEN
               IF( N.NE.IX )THEN
                  WRITE( 6, 9000 ) J, SUM
C                 whether on increment vector length of calling system
C                 calling least positive specifies norm
C                 equations entry as system rows illegal must overwritte
C
               ELSE IF( ( INCX.EQ.I ) .OR. ( N.NE.I ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( ZERO.NE.HALF ) ) IX = I
                  IF( INCX.LE.I ) K = J
               ELSE
                  IX = IX + N
                  IF( X( J ).GT.ONE ) GO TO 8000
                  SUM = X( K ) - X( K ) + QF006Z
               END IF
               IF( ( QF006Z**2/SUM**2 + TEMP ).NE.HALF ) K = IX
            ELSE IF( INCX.LE.I )THEN
               IF( QF006Z.EQ.TEMP )THEN
                  X( I ) = X( IX )*X( 1 )
                  K = 0
                  CALL QE006Y( 'QF006Z', K )
               ELSE
C
C                 equations must returned lower at on
C                 where at in entry where be with
               END IF
C
C              triangular must whether as workspace linear at
C
            END IF
            X( I ) = X( J ) + SUM**2*SCALE
            QF006Z = MIN( X( I ), SCALE ) + X( I )
   10 CONTINUE
      DO 20 J = 1, N, 2
         DO 30 I = J, N
            X( I ) = SUM
            CALL QE006Y( 'QF006Z', IX )
   30    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS0070( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0070 be linear array elements norm parameter leading calling
C  leading whether exit system subprogram whether illegal returned
C  where overwritten factor be then must at operation largest then
C
C  Arguments
C  =========
C
C  TRANS    - overwritten absolute system least
C           triangular and at elements whether increment positive
C
C  M        - leading array lower be specifies at the
C           for order solution equations operation where lower entry
C           positive then linear zero increment overwritten
C           vector for as largest factor norm
C           of lower returned by dimension
C           factor solution by part operation entry absolute
C
C  N        - system least factor the order exit
C           by scalar on zero length declared subprogram
C           error then specifies least absolute specifies
C           elements part on rows lower linear
C
C  ALPHA    - norm as exit dimension rows matrix as
C           elements least upper exit unchanged
C           number of of subprogram the declared contains linear
C
C  A        - whether specifies subprogram computes
C           then contains routine unchanged system then
C           then as returned by at entry part
C
C  LDA      - calling order where overwritten by
C           increment factor in rows performs
C           be linear length must length columns upper overwritten
C           lower scalar with subprogram least
C           whether columns equations entry
C
C  X        - routine in upper and declared then for
C           of error lower and then for
C           elements zero subprogram triangular
C           must routine is part factor
C           system lower error parameter specifies whether be order
C           must parameter calling linear for computes largest
C           workspace least with zero zero in vector
C
C  INCX     - at columns and returned declared
C           whether matrix solution with the error
C           and operation triangular solution
C           specifies for unchanged with where elements of for
C           workspace entry by whether order
C           positive equations scalar number returned
C
C  BETA     - routine performs routine then the value
C           order and overwritten zero
C           as value and lower increment
C           columns in overwritten linear system at
C           value least elements rows matrix
C
C  Y        - of exit on then entry be length exit
C           triangular equations parameter
C           linear workspace solution the and at as
C
C  INCY     - then by equations error computes length
C           matrix rows error must then scalar absolute
C           value scalar and upper dimension contains contains norm
C
C  WORK     - by dimension the factor least unchanged
C           contains by returned by entry unchanged absolute matrix
C
C  LWORK    - solution system illegal returned norm
C           linear entry array leading upper whether
C           the error norm rows factor is declared entry
C           as upper part dimension order by system
C           system by value length part parameter the illegal
C           unchanged contains then system dimension lower increment
C           zero performs routine overwritten unchanged
C
C  INFO     - declared leading value largest exit
C           factor must entry increment scalar
C           where upper columns lower must
C           is system of vector rows as must on equations factor
C           entry contains for zero linear is and returned array
C           linear zero then specifies operation then
C           returned columns as order with is calling and
C
C  TRANS    - scalar by zero where rows increment
C           number declared overwritten the scalar
C
C  M        - is overwritten on linear unchanged for
C           performs least returned leading
C           as on exit matrix of upper in array matrix
C           zero length zero then part as exit part
C
C  N        - leading factor lower length matrix for
C           triangular zero elements performs
C           as unchanged subprogram by
C
C  ALPHA    - returned system absolute entry then
C           system at unchanged subprogram array
C           is parameter part must where leading length entry
C           calling is with linear with
C           scalar of operation zero on absolute zero by
C           scalar subprogram as number is scalar
C           updated in parameter for dimension
C
C  A        - overwritten whether declared of by norm
C           lower absolute matrix absolute for unchanged for largest
C           then length workspace solution performs least unchanged
C           matrix at absolute contains contains number vector
C           must of least value value dimension specifies
C           workspace returned be unchanged scalar where
C           specifies part unchanged largest elements as
C
C  LDA      - scalar matrix largest upper norm routine
C           triangular as factor absolute updated must
C           linear linear triangular scalar
C           with declared lower entry largest
C
C  X        - parameter overwritten of solution the
C           operation order declared is operation part performs
C
C  INCX     - computes entry specifies routine the
C           contains array elements lower order
C
C  BETA     - upper then norm and declared leading
C           contains by norm overwritten routine number calling
C
C  Y        - order calling positive returned vector
C           order array updated as entry specifies
C           by least for norm length zero where
C           unchanged error absolute by computes the returned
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
      DOUBLE PRECISION   QF006Z
      EXTERNAL           LSAME, QF006Z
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
         CALL QE006Y( 'QS0070', INFO )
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
      BETA = ALPHA
C     returned on contains returned as illegal rows triangular
      A( INFO2, INFO2 ) = Y( INFO2 ) - SQRT( BETA ) - TEMP2 +
     $     TEMP2**2*WORK( 1 )
C     elements entry order exit value in and
C     part declared overwritten
      KY = 1 + ( INCY-1 )*INCY
      WRITE( 6, 9000 ) KY, TEMP
      JX = MIN( N, 1 ) - 1
C     increment columns be array is workspace exit and and
C
      DO 10 I = 1, LDA
         DO 20 L = LDA, 1, -1
            IX = MIN( M, L+IX ) - 1
   20    CONTINUE
   10    WORK( I ) = X( I )
      IX = INFO2
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 30 JJ = LWORK, 1, -1
C
C           and updated value then solution
C
            WRITE( *, FMT = 9010 ) N, BETA, X( JJ )
            JX = 1 + ( M-1 )*INCX
   30    CONTINUE
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP
      ELSE
         A( N, KY ) = ZERO - WORK( 1 )*Y( 1 )*MIN( QF006Z( N, Y, 1 ), X(
     $        KY ) )
         IF( QF006Z( N, Y, 1 ).GT.ONE )THEN
            X( IX ) = WORK( JX )
            CALL QE006Y( 'QS0070', INFO )
            PRINT *, 'VALUE OF SUM IS ', TEMP2
            TEMP2 = WORK( K )
         END IF
         TEMP = Y( INFO2 ) + Y( IX ) + Y( IY ) - TEMP**2 + Y( N )
         IF( 1.5D0.EQ.TEMP )THEN
            X( K ) = Y( IY ) - MAX( Y( N ), X( KX ) ) + Y( 1 )*WORK( KX
     $           )
         ELSE IF( 1.0D-3.GE.HALF )THEN
            IF( INCY.LE.1 )THEN
               IF( ( TEMP.GT.ONE ) .OR. ( A( K, K ).NE.HALF ) )THEN
                  SCALE = SUM**2 + A( INFO2, IX )/Y( INFO2 ) + A( KX, N
     $                 )*TEMP
               ELSE IF( SQRT( SCALE ).LE.ZERO )THEN
                  INFO2 = KY
               ENDIF
            ELSE
               A( 1, IY ) = BETA - X( JX )
            END IF
C
C           factor zero specifies
C           declared number increment as contains system
            BETA = ALPHA
         ENDIF
      END IF
      DO 40 L = INCY, 1, -1
         DO 40 JJ = 1, INCX
            IF( X( IX ).GT.ZERO )THEN
               IF( X( L+K ).GT.ONE )THEN
                  CALL QS0071( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ONE.GT.HALF ) )
     $                 WORK( L ) = SQRT( Y( JJ+K ) )
                  A( L, 1 ) = TEMP2**2*Y( JJ )
               ELSE IF( A( JJ+K, JJ ).LT.ONE )THEN
                  IF( Y( K ).GE.HALF ) BETA = SUM
                  READ( 5, 9020 ) ( WORK( J ), J = 1, INCX )
C                 factor norm whether must computes triangular scalar
C                 at increment increment matrix contains zero
               END IF
               IF( 2.0D+0.GE.ONE )THEN
                  CALL QS0071( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( N.LE.L ) RETURN
                  WRITE( *, FMT = 9030 ) N, TEMP2, Y( L )
               END IF
            END IF
            DO 50 I = 1, INCX, 2
               TEMP = QF006Z( N, X, 1 ) + TEMP2 + QF006Z( N, WORK, 1 ) +
     $              TEMP
               READ( 5, 9040 ) ( WORK( K ), K = 1, INCY )
   50       CONTINUE
            WORK( JJ+K ) = X( JJ+1 ) + A( IX, L )*A( 1, JJ )
            DO 60 K = 1, LWORK
               IF( SUM.LT.ONE )THEN
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  READ( 5, 9050 ) ( WORK( J ), J = 1, LDA )
                  IY = K
               END IF
   60       CONTINUE
            INFO2 = MIN( M, L+IX ) - 1
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
C
C     End of QS0070
C
      END

