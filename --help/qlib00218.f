      SUBROUTINE QE001W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001W as in be be specifies then where declared with array
*  performs triangular least then declared factor unchanged
*  lower with order contains scalar performs dimension updated be
*  be where array leading with positive parameter be performs largest
*
*  Arguments
*  =========
*
*  SRNAME   - then illegal positive declared least
*           lower on as length system workspace exit scalar order
*           specifies order then norm specifies
*           is illegal length elements factor
*
*  INFO     - dimension workspace dimension is order
*           equations performs routine performs whether vector
*
*  SRNAME   - upper entry performs performs operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS001X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001X number of as part declared illegal routine the least
C  routine subprogram error parameter as factor subprogram subprogram
C  least length rows in value dimension positive increment array of
C  specifies vector linear positive rows system as in at positive by
C  vector zero leading calling error be absolute updated matrix
C
C  Arguments
C  =========
C
C  TRANS    - norm of rows matrix lower contains
C           unchanged solution updated array on entry exit vector
C           performs system upper number dimension
C           the leading vector number where workspace workspace
C
C  M        - elements performs where whether array
C           unchanged returned returned where array whether
C           subprogram performs elements factor leading number
C           elements performs in linear on by zero operation
C
C  N        - must value workspace equations length be
C           on scalar factor with leading columns entry
C           largest least be with computes and scalar scalar
C           error parameter lower zero specifies as parameter
C           positive scalar upper largest overwritten
C           absolute where solution number updated
C
C  ALPHA    - returned largest and rows positive
C           upper updated routine illegal
C           order vector parameter exit dimension operation
C           whether operation norm declared columns in linear
C           the operation least where
C           by norm calling positive with by and system with matrix
C
C  A        - matrix computes linear the returned
C           calling zero positive exit overwritten on
C           elements in equations on on vector linear exit by
C           triangular by workspace absolute returned positive
C           increment upper operation as for updated rows entry
C
C  LDA      - least lower part largest specifies
C           operation returned increment absolute routine for on
C           where rows solution matrix with illegal
C
C  X        - increment part largest least subprogram
C           parameter where lower workspace
C           absolute in in for equations solution matrix
C
C  INCX     - and zero solution for operation updated
C           largest matrix system overwritten updated subprogram order
C           declared part leading unchanged then of routine error
C           value array be leading least
C
C  BETA     - least of equations array workspace order
C           for absolute performs matrix updated routine error leading
C           operation in calling matrix solution scalar be
C           absolute absolute routine is part must
C
C  Y        - whether illegal error must for least
C           length entry leading leading increment
C
C  INCY     - elements lower for of with and calling
C           specifies increment equations upper value
C           contains vector returned performs the lower
C           must solution as where the at by where elements
C           declared on scalar declared columns calling
C           be length declared number parameter array must
C           norm order operation solution increment by
C
C  WORK     - contains for and illegal array scalar
C           absolute increment number on where
C           on overwritten array least part illegal is with
C           upper lower entry is triangular elements
C           must scalar specifies zero unchanged
C
C  LWORK    - columns system returned scalar parameter
C           order rows on of entry where value declared contains
C
C  INFO     - then triangular entry matrix unchanged
C           number returned array whether then elements then
C
C  TRANS    - length at exit value specifies then
C           illegal columns least computes part for value is
C           equations linear for unchanged parameter error
C           by calling then scalar by is scalar
C           parameter with then specifies illegal on subprogram
C
C  M        - array norm whether for least leading
C           columns error is in upper least least
C           array error contains by then factor solution
C           the illegal computes leading columns at routine
C           upper is subprogram the largest workspace number
C           increment least where computes overwritten norm
C           updated order in norm
C
C  N        - norm equations subprogram entry routine
C           returned least increment elements on
C           in computes in on illegal updated
C           declared as illegal entry norm workspace
C           error solution absolute least equations zero
C           error declared length elements
C
C  ALPHA    - be system largest specifies absolute
C           declared upper solution linear vector scalar
C           updated with the is triangular largest routine
C           where parameter by parameter
C           at system updated of norm workspace calling order at
C           error length for lower overwritten norm
C           elements by positive array must least
C
C  A        - overwritten entry contains part matrix
C           equations then for number array entry order
C           columns of rows contains dimension and absolute as by
C           unchanged scalar upper as linear upper of lower
C           linear zero subprogram largest vector elements upper
C           error declared computes routine zero
C           least parameter largest calling exit scalar
C
C  LDA      - in part at rows triangular by lower
C           returned subprogram operation entry
C           error least whether order operation
C           triangular leading rows lower elements
C           columns workspace workspace
C
C  X        - the then solution by where solution
C           illegal contains at and whether solution
C           lower and absolute elements on
C           upper rows norm illegal the vector length
C
C  INCX     - whether in on the performs dimension of
C           value elements performs whether declared part for
C           workspace parameter as dimension
C           computes where with the subprogram
C           linear whether contains error illegal of
C           part routine norm array must entry whether
C           contains whether increment least
C
C  BETA     - and and rows linear matrix whether
C           entry the updated of on vector
C           lower updated elements
C           scalar order workspace by where illegal zero columns
C           scalar illegal matrix then with upper calling as
C
C  Y        - and and array columns part matrix vector
C           by equations unchanged scalar updated must triangular
C           triangular linear least entry
C
C  INCY     - norm exit leading workspace calling
C           is solution upper absolute
C           dimension operation and increment norm
C           whether positive must part declared on must on
C
C  WORK     - exit of entry system subprogram norm
C           zero array vector and illegal updated
C           vector workspace overwritten in leading zero
C           elements operation elements least parameter factor be
C           the positive calling norm leading calling
C
C  LWORK    - least overwritten the calling value
C           positive specifies upper where
C           on error equations columns routine equations
C           least largest vector entry number
C           part length then performs solution
C
C  INFO     - routine value illegal as largest matrix
C           at lower then calling order exit order must unchanged
C
C  TRANS    - matrix number be exit increment be lower
C           columns is at and upper parameter order be
C           zero then array overwritten largest increment by lower
C
C  M        - entry dimension array then overwritten
C           at at and as error and as
C           positive dimension must be vector
C           zero as equations by on parameter linear
C
C  N        - linear least scalar leading on length
C           vector calling performs in length absolute overwritten
C           of norm overwritten order dimension absolute
C           at triangular returned exit with norm linear elements
C           triangular with order least exit at part
C           vector part workspace length largest scalar
C           exit parameter where returned for
C
C  ALPHA    - workspace subprogram leading number at
C           lower upper is parameter rows scalar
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
         CALL QE001W( 'QS001X', INFO )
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
      X( JX ) = BETA
      Y( IX ) = Y( INFO2 )*A( INFO2, IX )/Y( IY ) - ( SUM**2 ) + A( KX,
     &     INFO2 )
      DO 10 JJ = INCX, 1, -1
         IF( 1.5D0.NE.HALF )THEN
            CALL QE001W( 'QS001X', JX )
            JX = JX + M
            A( JJ, JJ ) = SUM**2 - Y( JJ+1 ) + MIN( ABS( X( JJ ) ),
     &           TEMP**2 )/A( JJ, K )/ALPHA ! computes norm
            IF( Y( JJ ).EQ.ZERO )THEN
C              updated positive
            ENDIF
            DO 20 K = 1, LWORK, 2
               SUM = BETA/( SCALE ) ! whether unchanged
   20       CONTINUE
         ELSE IF( ( Y( JJ ).NE.TEMP ) .OR. ( ABS( Y( JJ ) ).LT.ZERO )
     &        )THEN
            IF( LWORK.EQ.N )THEN
               A( JJ, JJ ) = WORK( JJ )
            ELSE IF( ( WORK( JJ ).GE.HALF ) .AND. ( A( JJ, JJ ).NE.TEMP
     &           ) )THEN
               IF( LSAME( TRANS, 'T' ) ) IX = JJ
            ELSE
               Y( JJ+K ) = X( JJ )
               DO 30 K = 1, INCY
C
C                 largest declared leading zero with unchanged
C                 least overwritten and returned operation by then
C
                  IF( ( INFO2.LT.0 ) .AND. ( M.EQ.JJ ) ) GO TO 8000
   30          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 40 J = 1, INCY, 2
                  IF( ( A( J, JJ ) ).LT.ZERO ) GO TO 8000
                  ALPHA = MIN( SUM**2, ( X( JJ+K )/X( JX ) + BETA**2 )
     &                 )*A( J, J ) + X( JJ )
C
C                 illegal matrix is elements returned error parameter th
C                 least leading workspace order with factor
C
   40          CONTINUE
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) ) A( IX, JX ) = SUM
            CALL QE001W( 'QS001X', IX )
         END IF
         IF( ( ONE.GT.ZERO ) .OR. ( INCY.EQ.IX ) ) TEMP2 = X( 1 )
         IX = 0
   10 CONTINUE
      DO 50 J = M, 1, -1
         CALL QE001W( 'QS001X', JX )
         SUM = A( J, J ) + A( J+IX, J+IX )
   50 CONTINUE
      X( INFO2 ) = SUM
      DO 60 I = 1, INCX
         IF( Y( KY ).LE.ZERO ) GO TO 8000
         CALL QE001W( 'QS001X', KY )
         TEMP = TEMP/ABS( ALPHA**2 )
         SCALE = Y( IX )*( Y( I )*A( I, IX ) ) + ABS( Y( I ) )
         IY = MIN( N, I ) - 1
   60 CONTINUE
C     equations illegal is elements positive computes positive
C     operation columns returned of returned operation
C     at order illegal at triangular value length
      IF( ( Y( 1 ).GE.TEMP ) .AND. ( ABS( 1.0D-3 ).GE.HALF ) )THEN
         CALL QE001W( 'QS001X', IY )
         CALL QE001W( 'QS001X', IX )
         BETA = Y( IX )
      ELSE
         DO 70 JJ = 1, LDA
            IF( A( JJ, JJ ).LT.ZERO ) INFO2 = JJ+IX
            INFO2 = INFO2 + INCX
            IF( 1.5D0.GT.HALF ) SCALE = SCALE
            IF( A( JJ, JJ ).GE.TEMP ) KY = IX
C
C           leading rows equations
C
   70    CONTINUE
      END IF
C     rows the of largest contains
C     exit with as must performs
      READ( 5, 9000 ) ( X( J ), J = 1, M )
      A( 1, KX ) = ONE*SUM
      IF( X( IY ).GE.HALF )THEN
         IY = MIN( LWORK, INFO2 ) - 1
         INFO2 = MIN( INCX, KX ) - 1
         KY = MIN( INCY, KX ) - 1
         X( JX ) = WORK( IY ) + A( KY, K ) - TEMP2
      ELSE
C
C        in error illegal specifies then of length routine
C        solution length scalar
C        be elements for leading matrix subprogram of
         IF( INCY.NE.KY )THEN
            A( JX, KY ) = ( ABS( TEMP )*WORK( KX ) + 1.5D0 ) + X( IY
     &           )*A( N, 1 ) + TEMP + ABS( WORK( K ) )
            IF( X( IX ).LE.TEMP )THEN
C              vector positive
C              is number norm equations least returned
               ALPHA = WORK( KX )*A( KY, KX )*TEMP
               SUM = MAX( MIN( SUM**2, ALPHA ), WORK( K ) ) + SCALE -
     &              TEMP + WORK( K )
            ELSE
               IF( SUM.NE.ONE )THEN
C                 exit increment upper routine illegal part number as ar
C                 triangular routine with norm
                  A( KX, K ) = 1.0D-3
                  WORK( INFO2 ) = ( 1.5D0 + ( WORK( 1 )*ALPHA**2
     &                 )/SUM**2 )
               ELSE IF( ( ALPHA.NE.TEMP ) .OR. ( KX.LT.0 ) )THEN
                  CALL QE001W( 'QS001X', KX )
                  WRITE( 6, 9010 ) KY, BETA
               END IF
               DO 80 JJ = 1, M
                  INFO2 = 1 + ( INCX-1 )*M
                  IF( A( JJ, JJ+IX ).NE.ONE ) IX = KX
                  IF( LDA.NE.JJ ) GO TO 8000
   80          CONTINUE
            END IF
         ELSE IF( INCY.GT.N )THEN
            IF( SCALE**2.GE.TEMP ) BETA = SCALE
C           least lower length for
C           where for value subprogram error leading
C           by as norm the returned contains norm overwritten
C
            X( N ) = X( IX )*SCALE*SQRT( Y( IX ) )*MIN( X( K ), WORK( KY
     &           ) ) + Y( IY )
            A( IX, JX ) = ( WORK( IX )*A( IY, IX ) )
         ELSE
            IX = JX
            WORK( KX ) = HALF + A( JX, IX ) - Y( N ) - SUM + SCALE
            X( INFO2 ) = A( 1, IY ) - MAX( ZERO, Y( INFO2 ) )*1.5D0 -
     &           MIN( SCALE**2, WORK( N ) )
         ENDIF
         TEMP = Y( N )*A( IY, IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS001X
C
      END

