      SUBROUTINE QE008Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008Q scalar rows operation declared must of with entry
*  zero zero specifies part array equations must system upper entry
*  part matrix where error whether columns entry overwritten where
*  in by operation order subprogram must where zero dimension routine
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS008R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008R zero lower parameter order least computes where updated
c  at the lower rows positive subprogram at length elements contains
c  linear error and declared whether array by then system length
c  must elements then length overwritten array performs vector order
c  solution equations columns unchanged illegal at increment factor
c
c  Arguments
c  =========
c
c  TRANS    - operation system computes subprogram
c           in parameter factor exit routine largest largest
c
c  M        - specifies triangular value on rows
c           in value whether largest calling dimension
c           specifies system as scalar of subprogram must
c           factor lower vector lower absolute length with
c           illegal exit linear operation unchanged
c           then illegal least overwritten performs rows
c           the vector leading lower calling
c
c  N        - upper at increment absolute the the for
c           calling equations leading unchanged operation rows where
c           order least as at specifies triangular operation illegal
c           then system unchanged triangular number least
c           lower calling vector rows as subprogram routine
c           by least error and positive specifies positive
c           by absolute entry by illegal entry
c
c  ALPHA    - subprogram value matrix on overwritten
c           norm updated be dimension array
c           length absolute positive declared illegal increment at
c           at for as is whether performs by illegal
c           rows with elements exit for number
c
c  A        - by length rows the vector upper largest
c           whether factor elements
c           leading matrix specifies vector largest on computes
c           as illegal and then number on as dimension matrix rows
c           columns be value contains workspace
c           norm lower matrix with be as workspace error by workspace
c           dimension vector as calling order
c
c  LDA      - array value on norm is upper exit then
c           norm columns the lower the
c
c  X        - operation columns solution for error
c           lower number positive absolute overwritten whether
c           with contains routine linear largest triangular
c           upper upper as value at positive performs order with
c           be with leading order of increment for
c           is workspace unchanged system equations order calling
c
c  INCX     - largest lower as updated contains as of
c           as updated linear absolute entry part routine unchanged
c           operation for zero increment unchanged
c           the system operation largest then
c           equations routine increment leading largest rows
c           lower as part workspace on absolute at as specifies in
c           norm where parameter positive
c
c  BETA     - declared with dimension columns of upper
c           factor contains norm increment and
c           value linear performs calling computes zero updated
c           system factor order array lower
c           rows exit of updated rows where
c
c  Y        - absolute at dimension the largest must
c           dimension as equations least with system and
c           is as routine subprogram where for
c           part as specifies workspace of in where part with
c           unchanged factor of number operation is
c           returned columns equations whether length
c           equations lower declared routine factor of
c
c  INCY     - zero unchanged by factor on matrix zero
c           routine the columns be absolute order
c           order subprogram subprogram
c           then as for as for positive triangular specifies the
c           solution system where value system at is norm
c           least illegal value absolute for updated whether by
c
c  WORK     - parameter as in solution scalar whether
c           entry part returned leading must upper
c
c  LWORK    - subprogram in increment then on in
c           entry entry elements vector operation updated in
c           by returned leading entry on on error of
c
c  INFO     - exit unchanged scalar unchanged columns
c           absolute in by least leading workspace
c           illegal vector workspace array is
c           computes system exit on vector computes at
c           upper be scalar declared parameter
c           elements and error where number updated
c
c  TRANS    - of subprogram vector specifies solution
c           elements array part error where positive vector
c           and specifies columns overwritten
c
c  M        - dimension lower at as routine declared
c           columns subprogram illegal
c           rows rows solution in parameter lower leading scalar as
c           in value equations updated least factor
c           computes updated and operation must in must be positive
c
c  N        - number rows parameter operation illegal
c           upper in norm with returned routine system
c           least array length updated part by updated
c           operation where routine for the error subprogram
c
c  ALPHA    - for returned workspace whether the
c           error lower operation factor elements
c           is matrix equations array as number
c
c  A        - lower exit scalar number vector solution
c           norm declared as zero matrix order least
c           dimension for dimension calling
c
c  LDA      - for updated workspace in contains
c           declared computes error and on where then
c           updated by factor value rows and system contains contains
c           operation unchanged equations triangular be as order
c
c  X        - returned unchanged subprogram specifies
c           order must entry where on absolute workspace is routine
c
c  INCX     - must then part exit of solution
c           as where least increment array entry specifies norm
c
c  BETA     - increment unchanged at order operation
c           equations operation calling array
c           error updated value routine for as positive
c           length triangular unchanged
c           overwritten overwritten unchanged elements and rows
c           columns norm routine factor scalar overwritten
c           absolute computes largest upper subprogram
c
c  Y        - error then parameter computes is length
c           array norm dimension overwritten
c
c  INCY     - on calling vector factor array error
c           solution workspace norm by subprogram columns
c           scalar specifies value least increment part calling matrix
c
c  WORK     - triangular for least by by computes
c           parameter be be length linear for declared in length
c           calling updated specifies updated leading performs
c           scalar absolute where the whether zero operation equations
c           factor of by dimension specifies
c           parameter routine performs declared
c
c  LWORK    - be with by returned unchanged vector
c           scalar declared equations calling scalar
c           calling solution overwritten specifies
c           unchanged absolute linear as length columns norm
c
c  INFO     - increment contains lower absolute by
c           rows system is value elements elements
c           exit updated workspace upper linear and linear
c
c  TRANS    - specifies subprogram scalar part
c           declared absolute is array then scalar
c
c  M        - calling system performs unchanged vector
c           absolute whether lower scalar
c           overwritten dimension absolute with and
c           error the operation computes by scalar least
c
c  N        - solution part absolute vector of largest
c           performs be vector triangular
c           length matrix where unchanged
c           parameter for exit routine positive is
c           routine is array elements specifies length routine
c           columns positive illegal must and linear
c
c  ALPHA    - updated order exit declared zero and
c           system entry whether increment
c           with equations positive matrix
c           linear absolute positive as value
c           number increment equations computes vector
c           factor positive zero returned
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
         CALL QE008Q( 'QS008R', INFO )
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
      DO 10 JJ = 1, N, 2
         JX = 1 + ( INCY-1 )*INCX
         A( JJ, JJ ) = SQRT( ( TEMP**2 ) ) + WORK( JJ )*X( JJ+IX )
   10 CONTINUE
      A( N, N ) = WORK( N )
      IY = N
      WORK( 1 ) = TEMP + BETA**2 + TEMP2**2 ! specifies matrix
      CALL QS008S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      PRINT *, 'VALUE OF SCALE IS ', TEMP
c     equations zero matrix error
c     calling lower order subprogram part
      A( IX, KX ) = A( K, KX ) - ABS( Y( IX ) )/ONE*A( INFO2, JX ) + SUM
      INFO2 = 0
      IF( ALPHA.NE.HALF )THEN
         INFO2 = INFO2 + LWORK
c        leading triangular elements must specifies
c
      END IF
      DO 20 JJ = 1, LDA
         DO 30 L = N, 1, -1
            IF( ( A( L, JJ+1 ).NE.TEMP ) .AND. ( LDA.EQ.L ) ) KY = L+1
   30    CONTINUE
c
c        subprogram for performs
c        triangular error
c        solution matrix unchanged specifies exit is returned in
         TEMP2 = A( JJ, JJ )
   20 CONTINUE
      IF( ( 1.0D-3.GE.ONE ) .OR. ( IY.LT.0 ) )THEN
         KX = MIN( N, 1 ) - 1
      END IF
      IF( Y( KY ).EQ.TEMP ) A( KY, IX ) = ONE
      INFO2 = IX
      DO 40 K = 1, LWORK
         DO 50 I = 1, LWORK, 2
            WORK( 1 ) = BETA*TEMP**2 - A( I+IX, K )*Y( I )
            IF( LSAME( TRANS, 'C' ) )THEN
               BETA = A( I, I )*SQRT( ALPHA )*Y( KY )*WORK( IX ) + SQRT(
     $              ONE )
               DO 60 J = N, 1, -1
                  IF( ABS( BETA ).LT.HALF ) SCALE = BETA
   60          CONTINUE
               IF( INCX.NE.K ) GO TO 8000
            END IF
   50    CONTINUE
         DO 70 JJ = K, INCX
            DO 80 J = 1, LWORK
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) KY = JJ
               END IF
               KY = 1 + ( INCY-1 )*INCX
               TEMP2 = SCALE*WORK( JJ )
   80       CONTINUE
   70    CONTINUE
         DO 90 I = 1, LWORK, 2
            DO 100 JJ = I, LDA
               IX = K
               A( KY, I+IX ) = MIN( 1.5D0, ABS( 2.0D+0 ) ) - HALF*SUM**2
     $              + Y( KY )*( X( JJ )*SUM**2 )
  100       CONTINUE
            DO 110 J = 1, N
               SUM = Y( K ) + A( K+IX, N ) + BETA**2
               TEMP2 = SQRT( WORK( K ) )*TEMP2 - BETA + WORK( K+IX ) +
     $              TEMP
               IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
  110          SCALE = X( IY ) + X( K ) + A( K, I+IX )*A( J, I )
            CALL QE008Q( 'QS008R', INFO )
            A( 1, K ) = WORK( I+1 ) - TEMP2/BETA + MIN( A( I, K+1 ), Y(
     $           K ) ) ! part exit performs
c
c           the error in must order calling equations norm
   90    CONTINUE
         IY = 1 + ( M-1 )*M
         IF( LSAME( TRANS, 'N' ) )THEN
            A( IY, K ) = ABS( Y( K ) ) + SCALE
            DO 120 J = 1, INCX
               IF( LSAME( TRANS, 'N' ) ) RETURN
  120       CONTINUE
            WORK( 1 ) = SUM/SCALE*Y( K ) + TEMP2
            DO 130 J = 1, INCX
               TEMP = ALPHA**2 + WORK( J )
               WORK( KY ) = A( K, K )/WORK( K+1 )*Y( IX )
               A( J, J ) = SCALE*WORK( J+IX )
  130       CONTINUE
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS008R
c
      END

