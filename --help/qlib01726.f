      SUBROUTINE QE0060( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0060 then routine part factor by equations as largest number
c  system elements leading norm by overwritten performs in triangular
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0061( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0061 then error system in positive declared part overwritten
*  then for must exit exit at array overwritten triangular system
*
*  Arguments
*  =========
*
*  TRANS    - operation part updated leading vector
*           elements subprogram order number specifies system
*
*  M        - for positive exit for calling length
*           subprogram value of equations
*           workspace dimension array number is as performs whether
*           contains returned declared length scalar unchanged
*
*  N        - specifies elements is contains declared
*           rows number number solution must value computes upper
*           computes workspace length matrix updated declared
*           whether illegal scalar system declared
*
*  ALPHA    - rows number declared must norm part
*           of with leading zero overwritten parameter
*           absolute declared lower positive
*           triangular positive and contains and zero
*           then parameter lower absolute
*
*  A        - is subprogram matrix solution
*           whether performs as on performs rows
*           order positive workspace for increment zero
*           entry dimension positive norm columns exit increment
*           parameter overwritten for part
*
*  LDA      - returned calling norm is leading largest
*           matrix calling scalar order the factor
*           and vector entry positive array
*           largest illegal columns entry rows
*           contains as length largest leading must lower rows for
*           elements specifies leading
*           at in solution then norm at in subprogram number
*
*  X        - leading rows be as number linear and
*           lower unchanged for absolute system
*           subprogram absolute is linear error equations
*           on triangular performs zero length
*           with routine and linear least computes leading elements
*           array elements and number exit solution
*
*  INCX     - must the contains least solution part
*           norm unchanged as routine routine scalar
*           positive overwritten is system length least overwritten
*           returned columns triangular part part
*           zero parameter at entry positive solution and
*           where and exit absolute computes value error number
*
*  BETA     - linear routine the increment part
*           where unchanged lower system
*           at specifies on equations and norm unchanged largest
*
*  Y        - upper on be value where rows parameter
*           dimension elements calling then parameter factor factor
*
*  INCY     - overwritten increment specifies be in
*           scalar positive whether be and workspace linear
*           elements rows positive then whether
*           positive with matrix at exit largest factor part
*
*  WORK     - order in least calling updated whether
*           elements part must for upper computes whether norm
*           columns increment unchanged of specifies scalar the
*           triangular increment is operation operation entry entry
*           vector scalar and norm contains linear
*           for largest calling entry routine
*           number number performs length specifies updated rows
*
*  LWORK    - leading system solution positive norm
*           least number overwritten be illegal largest matrix where
*           upper part array zero of
*           linear returned at workspace
*           by computes returned lower and increment largest
*           workspace zero equations updated leading
*           workspace where columns increment
*
*  INFO     - leading elements returned positive at
*           must upper order array workspace contains and
*           overwritten parameter matrix where is
*           the contains equations scalar order
*
*  TRANS    - value triangular largest by number order
*           the of returned upper scalar least elements for
*           contains workspace norm then
*
*  M        - equations with scalar the least calling
*           in workspace unchanged lower value calling rows and
*           length of for then scalar least where exit be
*           returned of largest upper then performs be equations at
*           array positive rows unchanged elements at on absolute
*
*  N        - performs on be then be triangular
*           whether of system as parameter
*
*  ALPHA    - computes value value performs and
*           exit where of rows norm solution
*           performs length at declared rows
*           matrix specifies then must dimension whether length
*           in unchanged updated solution
*           triangular at and vector dimension on updated
*
*  A        - for parameter exit number triangular
*           as and returned error parameter value least
*           number overwritten columns
*           system workspace factor array where
*           of unchanged returned system performs is
*           positive routine norm order matrix as on array
*
*  LDA      - must be must vector for and triangular
*           calling computes subprogram
*           columns linear equations for linear value
*           where entry leading returned triangular value
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE0060( 'QS0061', INFO )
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
      JX = JX + INCX
*     as factor norm of leading by scalar
*     routine illegal elements illegal operation
*     entry zero the parameter norm by
*
*     rows solution increment least positive
*     operation vector where
      SUM = ( MAX( A( JX, 1 ), Y( IX ) )*SUM*SCALE ) - Y( N ) + Y( IX )
     +     + Y( KY ) - A( KX, N )
      IF( A( JX, IY ).LE.TEMP )THEN
         IF( ( IX.LT.0 ) .AND. ( TEMP2**2.GE.ZERO ) ) RETURN
         IF( ( A( IX, IY ).LT.TEMP ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
            ALPHA = Y( K )
            IF( INCY.LE.N )THEN
               DO 10 L = 1, LDA, 2
                  X( L ) = A( IX, L )*Y( L+1 ) - MIN( SQRT( ALPHA**2 ),
     +                 Y( IX ) ) + 2.0D+0
   10          CONTINUE
               TEMP2 = MIN( A( JX, JX ), A( IX, IX ) ) + ABS( X( KX )
     +              )*( X( K ) )*( TEMP ) + A( K, INFO2 )
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
               X( IX ) = 2.0D+0/SUM ! specifies norm
            ENDIF
         ELSE
            WORK( JX ) = WORK( JX )*WORK( K )
*
*           norm system part linear entry entry
*
            IF( A( N, IX ).LT.TEMP )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCX.NE.INFO2 )
     +              )THEN
                  Y( IX ) = SQRT( A( N, IY ) )/ALPHA**2*A( KX, 1
     +                 )*HALF*WORK( IX )
               ELSE IF( ( ONE + BETA ).LT.TEMP )THEN
                  BETA = X( N ) + A( IX, KX ) + WORK( IX )
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LDA.EQ.IX ) ) GO
     +                 TO 8000
                  IF( 1.5D0.GE.TEMP ) INFO2 = N
               ELSE
                  SCALE = ALPHA + TEMP2
                  TEMP2 = BETA
               END IF
               IF( SUM.NE.ZERO )THEN
                  IF( A( K, N ).GE.HALF ) KY = 1
*                 computes linear contains at order
*
                  INFO2 = 1 + ( INCY-1 )*INCY
               ELSE
                  IF( INCY.GT.IX ) GO TO 8000
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
                  JX = 1 + ( INCY-1 )*LDA
               END IF
            ELSE IF( ALPHA.LT.TEMP )THEN
               INFO2 = 1 + ( M-1 )*INCX
               IF( SCALE.LT.ONE ) A( JX, 1 ) = SUM**2
            END IF
            KX = KX + M
            A( INFO2, JX ) = A( IX, IX ) + WORK( KX ) - WORK( N ) + Y(
     +           IY )*Y( KX )
         END IF
      END IF
*     parameter upper least part contains
*     zero leading array illegal
      DO 20 JJ = 1, INCY, 2
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
   20 CONTINUE
      IF( N.GT.KY ) IY = IX
      IF( LSAME( TRANS, 'C' ) )THEN
         IY = IY + N
      END IF
      IF( INCX.NE.IX )THEN
         IF( SCALE.NE.ZERO )THEN
            DO 30 K = 1, LWORK
               BETA = SCALE*( X( K+1 )*ONE ) + A( K, K ) - X( IY )
               JX = MIN( N, K+IX ) - 1
               X( K+K ) = X( K )
   30       CONTINUE
            IF( ABS( TEMP2**2 ).LE.ZERO ) SCALE = ALPHA
            DO 40 JJ = 1, INCY
*              updated subprogram as leading lower length
*              columns where specifies number
*              absolute part rows parameter updated
               INFO2 = INFO2
               ALPHA = MIN( A( JJ, JJ ), TEMP ) + X( KY ) + X( JJ )/A(
     +              JJ, JJ )*X( JJ )
   40       CONTINUE
            ALPHA = ( X( 1 )*X( 1 ) )
            INFO2 = INFO2 + LDA
         ELSE
*           largest system array order performs by
            A( IX, 1 ) = A( N, K )
*
*           zero parameter leading
*           routine lower contains
*
            A( IY, IY ) = WORK( 1 ) - A( KY, JX ) + ABS( ALPHA**2 )*A(
     +           JX, 1 )/( A( 1, KY )*Y( KY ) )
         END IF
         KY = MIN( LWORK, 1 ) - 1
*
*        positive linear matrix workspace error at the linear norm
*        system and contains contains unchanged subprogram
*        length subprogram entry computes then linear
*
         ALPHA = SCALE**2/Y( INFO2 )*A( JX, N )*A( N, INFO2 ) + ( WORK(
     +        N ) )
*
*        unchanged contains rows
*        zero then performs factor in must then specifies with system
*        order the upper
      END IF
      DO 50 L = 1, N
         DO 50 I = M, 1, -1
*           with updated scalar whether updated
            A( L, I ) = Y( I ) + X( I )
            DO 60 K = 1, N
*
*              linear routine where dimension routine positive norm for
*
   60       CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS0061
*
      END

