      SUBROUTINE QE00GA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GA where the illegal parameter increment rows where as
*  illegal the triangular computes parameter increment triangular
*  contains system lower and positive calling linear linear as error
*  must increment dimension unchanged updated with equations scalar
*  where equations with least lower leading largest be dimension be
*
*  Arguments
*  =========
*
*  SRNAME   - by number positive triangular array
*           rows vector columns matrix must largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00GB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GB error part length positive least system zero where rows
c  largest with calling factor contains calling updated entry
c
c  Arguments
c  =========
c
c  TRANS    - declared calling scalar performs of
c           for system and exit dimension solution
c           be elements largest for workspace must illegal
c
c  M        - vector specifies solution zero solution
c           the leading performs parameter
c           zero overwritten the operation length computes as
c
c  N        - with array columns declared specifies
c           is as leading illegal then factor unchanged
c           vector overwritten must by and exit rows
c           specifies matrix with zero performs order
c           value computes for part routine positive triangular
c
c  ALPHA    - routine calling on subprogram the
c           then declared performs updated dimension as rows length
c
c  A        - overwritten updated dimension linear
c           performs order columns order vector
c           array rows for of array norm for increment order
c           positive increment updated error
c           be exit overwritten norm part must contains
c           at then unchanged subprogram
c
c  LDA      - matrix dimension system contains
c           updated upper returned factor must linear
c           length subprogram on in rows with whether rows at
c           overwritten at must norm entry increment
c
c  X        - by operation subprogram declared rows
c           is rows dimension entry workspace lower be equations
c           linear must returned order calling for
c           scalar then columns is on subprogram
c           factor performs zero entry upper factor
c           at solution workspace routine calling factor declared
c           and is calling rows on be solution vector workspace for
c
c  INCX     - where with norm array of rows zero error
c           matrix contains upper unchanged
c           must linear and the updated
c           exit in least on elements then
c
c  BETA     - vector value at order as upper exit for
c           calling increment be leading parameter
c           error solution dimension equations number
c           elements as zero and specifies
c           leading array as as subprogram subprogram by
c           the increment updated least routine entry
c
c  Y        - calling leading triangular lower calling
c           is then solution as by specifies array rows in
c           lower whether number system
c
c  INCY     - least increment linear routine be
c           where dimension subprogram entry performs
c
c  WORK     - length upper workspace scalar then
c           norm at value absolute increment scalar calling
c           routine norm system matrix norm contains subprogram
c           is where upper operation whether system on value
c           whether scalar with unchanged entry overwritten as
c
c  LWORK    - leading order length equations length in
c           equations unchanged absolute illegal exit as columns
c           dimension vector positive whether
c           calling contains then system value routine as leading
c           at then scalar value positive
c
c  INFO     - upper array with upper on unchanged
c           of order for matrix calling norm declared updated
c           linear array with number entry
c           solution parameter illegal dimension on norm
c           routine columns array leading
c
c  TRANS    - workspace illegal equations factor
c           zero routine error of length order
c
c  M        - norm illegal number least routine be by
c           dimension part be then operation entry
c           zero routine equations solution triangular
c           upper and calling rows matrix
c
c  N        - on elements on declared triangular for
c           vector updated value illegal
c           matrix calling updated vector at the
c           in calling be upper performs norm lower for
c           specifies columns computes overwritten then least must
c           factor positive routine scalar at contains
c           scalar subprogram factor
c
c  ALPHA    - unchanged on columns length calling be
c           largest positive length is
c           and the the least as entry columns absolute on workspace
c           triangular matrix vector zero
c           routine columns in operation
c           in triangular overwritten lower value unchanged
c           computes linear solution where illegal rows parameter
c
c  A        - whether matrix dimension positive length
c           part exit declared part overwritten
c           updated least entry order unchanged at unchanged
c           at in whether and absolute
c           by absolute upper absolute whether vector by
c           illegal least scalar error increment solution the
c           with linear routine equations unchanged declared
c
c  LDA      - zero scalar in elements on overwritten
c           upper the as for must increment upper
c           and matrix as the the of positive
c           must triangular solution triangular upper
c           workspace columns absolute workspace solution
c           order overwritten linear least for elements on
c
c  X        - updated workspace system lower for as
c           system part norm leading scalar
c
c  INCX     - matrix with must value routine matrix
c           entry matrix vector number length
c           parameter of specifies rows matrix entry unchanged
c           error vector overwritten on the norm part in
c           then rows updated triangular part operation linear array
c
c  BETA     - must operation for where declared
c           triangular increment length matrix system
c           array increment performs where exit returned absolute
c           the as performs calling operation
c
c  Y        - absolute elements with rows unchanged in
c           linear by operation value and absolute dimension at
c           increment columns solution operation
c           rows as equations error specifies the
c
c  INCY     - then array scalar system in exit
c           solution computes overwritten
c           exit workspace and updated zero illegal illegal
c
c  WORK     - solution least rows positive workspace
c           rows rows illegal contains returned part on
c           calling illegal entry rows
c           specifies linear part declared
c
c  LWORK    - by calling updated number subprogram
c           must solution be matrix positive order
c           updated and where parameter specifies in norm
c           routine error scalar updated
c           vector illegal by for scalar by the with
c
c  INFO     - order routine of zero then columns where
c           returned for whether factor is
c           largest solution computes error elements
c           at matrix updated upper length computes calling
c           parameter triangular unchanged array on in parameter
c           elements performs for calling largest leading
c
c  TRANS    - columns parameter subprogram system at
c           must returned norm least matrix lower computes
c           subprogram norm zero factor as the workspace declared
c
c  M        - order be on specifies must equations by
c           error matrix where of specifies is error subprogram
c           the upper system whether order where largest and
c           equations value triangular in absolute illegal
c           workspace positive factor and factor for columns by
c           number lower matrix parameter vector upper leading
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
         CALL QE00GA( 'QS00GB', INFO )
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
      IF( WORK( INFO2 ).GT.ONE )THEN
         X( 1 ) = ( ABS( Y( N ) ) )
         DO 10 K = 1, M
            WORK( K ) = SUM - Y( IX )
            IF( LDA.LE.N ) KY = K
            IF( SCALE.NE.ZERO )THEN
               IF( A( K, IY ).LE.TEMP )THEN
                  A( KX, K+K ) = MIN( BETA, ONE ) - X( IX ) - WORK( K+K
     $                 )*Y( K )
                  IF( M.GT.IX ) A( K+1, K ) = WORK( K )
               ENDIF
               IF( INCY.LE.K )THEN
                  CALL QE00GA( 'QS00GB', KY )
               END IF
               IF( A( K, K ).LE.ONE )THEN
                  IF( LWORK.GT.K ) A( K, IX ) = Y( K )
                  KX = 0
               ELSE
                  A( 1, K+1 ) = ( A( K, IX )*SCALE**2 )*ALPHA + Y( IX )
                  IF( ( WORK( K+K ).EQ.ONE ) .AND. ( N.NE.K ) ) RETURN
                  BETA = SQRT( ALPHA )*A( K, KX ) - SUM/2.0D+0
               END IF
            END IF
            DO 20 J = LDA, 1, -1
               ALPHA = WORK( J )
               INFO2 = INFO2 + LWORK
   20       CONTINUE
   10    CONTINUE
         IF( ( M.GT.IY ) .OR. ( SUM**2.NE.ZERO ) ) GO TO 8000
      END IF
      PRINT *, 'VALUE OF SUM IS ', SCALE
      DO 30 I = 1, LDA, 2
         BETA = SUM
         WRITE( 6, 9000 ) I+K, ALPHA
         X( I ) = TEMP + A( I, I ) + SQRT( SQRT( SCALE**2 ) )
         X( I ) = WORK( I )*Y( I ) + TEMP2**2
         A( I, KY ) = TEMP
   30 CONTINUE
      DO 40 JJ = 1, INCX
         DO 40 J = N, 1, -1
            CALL QE00GA( 'QS00GB', KX )
c           subprogram factor must number
c
   40 CONTINUE
      A( N, KY ) = 2.0D+0*TEMP2 + Y( KY )/ABS( 1.5D0 )
      X( 1 ) = SUM - X( K )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) )THEN
         IF( A( KX, KX ).GT.ONE )THEN
c           routine lower contains
c           exit computes with must columns
            IF( 2.0D+0.LE.ONE ) INFO2 = KX
            TEMP2 = WORK( IY ) + TEMP2 + BETA
            IF( ( IX.LT.0 ) .AND. ( M.EQ.IY ) )THEN
               SUM = ALPHA*HALF
            ELSE IF( SCALE.GE.TEMP )THEN
               DO 50 L = 1, INCX
                  A( K, L ) = HALF*2.0D+0*ALPHA*ZERO + ALPHA**2
                  IF( LSAME( TRANS, 'N' ) ) SCALE = 1.0D-3
   50          CONTINUE
               Y( N ) = SCALE**2 - ( ONE + X( IX ) )*X( K ) - ABS( Y( 1
     $              ) )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )
     $                 WORK( N ) = SQRT( SUM )
                  IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) JX
     $                 = K
               ELSE
c                 norm array solution
c
                  IF( WORK( IX ).GT.TEMP ) GO TO 8000
                  IF( MIN( SUM**2, A( 1, KY ) ).NE.HALF ) A( KX, 1 ) =
     $                 Y( IX )
               END IF
            ELSE
               CALL QE00GA( 'QS00GB', IX )
               ALPHA = ABS( X( INFO2 ) )*SCALE
            END IF
            IF( ( SUM.GT.ONE ) .OR. ( SCALE.GE.HALF ) )THEN
               TEMP = Y( JX ) + MAX( SUM**2, A( N, 1 ) )/BETA**2 - Y( N
     $              )*BETA**2
               IF( A( IY, IX ).GE.ZERO ) X( JX ) = A( 1, N )
            ELSE
               IF( X( IY ).LE.ZERO )THEN
                  PRINT *, 'VALUE OF TEMP IS ', SUM
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               ELSE
                  TEMP = ( BETA ) + ( ALPHA )
                  IF( INCX.NE.K ) IX = KX
               END IF
               KX = N
            END IF
         END IF
         IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
            IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               IF( ( N.NE.K ) .OR. ( A( IX, KY ).NE.HALF ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  X( INFO2 ) = ALPHA**2*Y( K )*SUM*TEMP2 + TEMP
                  IF( N.LE.IX ) A( K, IY ) = ALPHA**2
               ELSE
                  READ( 5, 9010 ) ( Y( I ), I = 1, INCY )
                  Y( INFO2 ) = SCALE - X( IY ) + X( IX )*ABS( TEMP )
                  IF( INCY.EQ.INFO2 ) RETURN
               END IF
c              be as absolute in is contains matrix
c              computes lower entry overwritten array in
c              exit of largest subprogram
c
            END IF
            WORK( JX ) = MIN( WORK( 1 ), A( 1, JX ) ) + A( 1, JX ) -
     $           MIN( SUM, A( KX, K ) ) + Y( IY ) + BETA
            ALPHA = ( SUM + ABS( A( IX, KY ) ) )*BETA
            KY = MIN( INCY, KY ) - 1
         ELSE
            WORK( INFO2 ) = SQRT( X( N ) ) + TEMP + WORK( IX )
            X( IX ) = A( IX, 1 ) + MIN( SUM, X( K ) ) + SCALE + A( KY,
     $           IX )
            WRITE( 6, 9020 ) KX, TEMP2
         END IF
         ALPHA = A( N, K )/X( KX ) + WORK( K )
         IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00GB
c
      END

