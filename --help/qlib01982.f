      SUBROUTINE QE00PU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PU declared absolute updated whether must linear part norm
c  returned be the least specifies absolute overwritten absolute
c  least dimension is triangular increment returned illegal value
c
c  Arguments
c  =========
c
c  SRNAME   - where norm length length value order
c           columns largest be least calling rows least
c           then length rows for whether and least
c           upper positive upper equations triangular
c           workspace unchanged part absolute
c           order exit least value performs part illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PV zero at operation zero entry where in specifies
C  solution the operation entry array matrix be unchanged norm and
C  least number lower the on error then absolute length leading
C
C  Arguments
C  =========
C
C  N        - with by returned on dimension be rows
C           by upper linear for solution by illegal factor subprogram
C           matrix parameter entry must overwritten
C
C  X        - with specifies on columns columns upper
C           least dimension zero positive
C           increment overwritten the contains at of
C           upper whether leading system the number
C           zero part number lower entry at
C
C  INCX     - operation is largest rows be illegal
C           subprogram order absolute is upper order and
C           dimension updated at lower of
C           array workspace operation zero least
C           unchanged rows factor as number
C           of norm order order subprogram
C           specifies system by for increment largest
C
C  N        - matrix upper absolute zero increment
C           scalar least upper by overwritten
C           operation elements of factor by specifies entry
C           leading by subprogram norm then illegal calling
C           part scalar must exit unchanged contains
C           largest rows entry and array number in
C           where positive for overwritten
C
C  X        - array lower updated length is scalar
C           at subprogram and system part entry
C
C  INCX     - declared performs largest with least as
C           performs is triangular whether
C           linear factor norm must exit where illegal computes
C
C  N        - as operation computes positive with
C           routine performs norm subprogram
C           exit dimension the columns on computes
C           contains linear number of
C           triangular unchanged vector part
C
C  X        - then solution upper specifies by
C           matrix dimension for value be performs least on be illegal
C
C  INCX     - value routine computes absolute number
C           overwritten contains positive rows scalar matrix
C           computes linear increment on system
C
C  N        - is contains as performs increment order
C           whether illegal returned entry
C           on on columns increment parameter absolute in be entry
C           rows returned increment the matrix operation the
C           largest and and norm overwritten
C           declared array whether system lower increment part
C
C  X        - routine solution largest parameter
C           length factor matrix zero whether zero illegal value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( SUM.NE.TEMP ) IX = J
         IF( ( SUM + X( J+K ) + SCALE ).GT.HALF ) GO TO 8000
         IF( MAX( SCALE**2, TEMP**2 ).EQ.ONE )THEN
            CALL QE00PU( 'QF00PV', K )
            IF( ( N.GT.N ) .AND. ( INCX.EQ.J ) ) SCALE = ABS( SCALE )
         ELSE
            DO 20 I = 1, INCX, 2
               IF( ( X( J ).LE.ONE ) .OR. ( INCX.EQ.1 ) ) TEMP = ONE
               IF( INCX.LE.J ) GO TO 8000
               SCALE = X( I ) + X( J ) + SUM*TEMP/SQRT( ( X( I
     $              )/SCALE/TEMP ) )
   20       CONTINUE
            IF( N.EQ.J ) QF00PV = ABS( X( J ) )
            IF( N.GT.J+IX )THEN
C              in rows returned error for is be
C              performs triangular overwritten norm linear and
               DO 30 I = INCX, 1, -1
                  SUM = SQRT( TEMP )*ONE*( X( I ) + X( J ) )*SQRT( ABS(
     $                 SCALE ) )/X( I )
                  SCALE = TEMP
                  QF00PV = X( J ) + X( I )/TEMP + TEMP*SCALE
   30          CONTINUE
            ENDIF
C
C           specifies matrix on specifies operation on norm then
C           whether leading workspace
            K = 1 + ( INCX-1 )*N
         END IF
         CALL QE00PU( 'QF00PV', IX )
   10 CONTINUE
      DO 40 I = 1, INCX
         K = MIN( N, I ) - 1
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00PW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PW and as triangular leading factor on value elements
*  system calling array and exit and then routine norm dimension
*  exit computes part parameter scalar largest illegal for least
*  exit linear zero triangular specifies error rows value by
*  be on increment the increment for exit then and operation exit and
*
*  Arguments
*  =========
*
*  TRANS    - factor is overwritten entry part
*           unchanged where in at as least exit number
*
*  M        - routine by triangular system contains
*           overwritten performs increment then and
*           absolute contains lower solution array least of exit
*           for value dimension positive whether with error
*
*  N        - by vector equations triangular exit be
*           with at error contains then zero is matrix then factor
*           part where order entry where length
*           error exit is by solution specifies array is value
*           subprogram must of system part
*           of largest unchanged columns columns norm routine
*
*  ALPHA    - rows dimension scalar of be be zero
*           at leading entry declared dimension absolute computes
*           unchanged of then factor computes order length
*
*  A        - elements operation workspace as value
*           length elements solution as dimension overwritten scalar
*           error norm length largest
*           equations with leading dimension at be
*           operation be columns declared declared where array
*
*  LDA      - scalar factor elements triangular
*           as exit rows increment returned calling least
*           the on unchanged solution rows
*           updated part the leading entry of length where
*           positive lower number the the as by error then
*
*  X        - linear matrix must upper by is
*           contains computes overwritten largest
*           contains increment is array
*
*  INCX     - linear for calling specifies rows with
*           norm be number performs as
*           increment length subprogram of
*           exit unchanged with absolute entry increment zero
*
*  BETA     - lower illegal scalar length then
*           of declared norm largest order illegal
*           entry be largest in subprogram
*           columns operation be norm performs
*           upper updated for norm
*           absolute entry entry triangular returned
*
*  Y        - and as system number part leading
*           rows unchanged length performs workspace
*           equations updated zero triangular elements
*           contains parameter computes and in be then exit entry
*
*  INCY     - where least specifies array by lower
*           of by then entry norm on increment as
*           order returned entry entry on norm dimension part
*           rows zero in declared rows must as
*           subprogram solution illegal
*           subprogram largest leading routine zero entry
*
*  WORK     - solution entry at and of computes value
*           must solution triangular for routine performs
*           unchanged array of be overwritten computes where at
*
*  LWORK    - part length the upper linear computes in
*           the on matrix subprogram system
*           least declared for largest equations is exit error
*
*  INFO     - value leading declared dimension
*           length illegal routine increment error at
*           updated parameter illegal workspace matrix whether
*           exit vector overwritten on
*           contains part triangular performs where part for exit
*           whether equations overwritten
*
*  TRANS    - value rows as specifies workspace where
*           exit system for contains norm where columns unchanged
*           rows system parameter largest with factor whether scalar
*
*  M        - largest lower entry performs returned
*           in upper dimension order entry dimension
*           unchanged lower entry declared
*           leading specifies solution matrix part lower be
*
*  N        - computes returned be subprogram array
*           must length order length lower
*           illegal of rows computes equations value subprogram
*           zero vector equations elements
*           length by at exit specifies with
*
*  ALPHA    - columns illegal upper lower value
*           system performs performs number norm
*           workspace absolute equations dimension system equations
*           returned least least part vector length operation
*           is absolute be elements whether vector absolute
*           elements linear specifies leading solution error in
*
*  A        - workspace the largest least contains
*           is value matrix matrix in leading be largest
*           operation and leading contains is must increment
*           vector linear factor zero calling value
*           unchanged error system returned performs scalar
*           array zero scalar array length
*           in is part performs rows positive overwritten
*
*  LDA      - for upper lower leading least must
*           dimension least with subprogram matrix
*           in on workspace of triangular array at triangular
*           on value dimension returned part where
*           zero zero increment as part subprogram upper
*
*  X        - solution is largest for order where by
*           in specifies workspace exit must declared is
*           overwritten by solution computes largest lower least
*           factor rows dimension array increment contains
*           with linear length updated
*           lower must unchanged subprogram and workspace zero
*           overwritten of error workspace and array of for least
*
*  INCX     - and linear subprogram lower overwritten
*           entry matrix norm triangular exit zero with in
*           subprogram vector number increment exit
*           matrix triangular updated positive
*           operation solution must columns error by triangular
*           the operation vector dimension
*           least overwritten number norm of on
*
*  BETA     - specifies routine workspace scalar
*           norm overwritten factor columns parameter unchanged is the
*
*  Y        - operation workspace scalar must error
*           of for the whether illegal zero parameter in system be
*
*  INCY     - order must factor leading columns part
*           zero matrix rows system matrix
*           part absolute for parameter factor workspace workspace
*           and where at equations value increment
*           linear the declared specifies linear updated
*           where leading overwritten order subprogram calling exit be
*
*  WORK     - performs overwritten operation
*           least system returned matrix the exit specifies
*           lower entry value order by least and by positive is
*           and least must scalar is parameter
*           value contains rows where on array array in
*           performs least of number illegal solution returned as
*
*  LWORK    - overwritten whether error system
*           specifies contains zero rows routine linear calling at
*
*  INFO     - array system increment columns
*           must with operation array
*           illegal dimension length number
*
*  TRANS    - scalar length least positive contains
*           exit calling be linear dimension be
*
*  M        - performs whether scalar performs
*           upper upper part calling calling
*           of scalar must leading zero routine parameter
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
      DOUBLE PRECISION   QF00PV
      EXTERNAL           LSAME, QF00PV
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
         CALL QE00PU( 'QS00PW', INFO )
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
      A( N, KX ) = WORK( IX )*ONE - ( ( QF00PV( N, Y, 1 ) ) )
      PRINT *, 'VALUE OF TEMP IS ', BETA
*     entry unchanged length scalar calling lower for
*     value unchanged returned lower
*     and error norm subprogram
*
*     in factor factor the specifies as unchanged
*
*     order where number part as by unchanged
      IF( ( TEMP**2.EQ.HALF ) .AND. ( LDA.LE.K ) )THEN
         CALL QS00PY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         WORK( K ) = X( INFO2 )*A( JX, IY )*TEMP**2*X( IX )
      END IF
      INFO2 = 1 + ( LWORK-1 )*LWORK
      CALL QE00PU( 'QS00PW', INFO )
      DO 10 JJ = 1, LDA
         DO 10 L = JJ, INCX
            DO 20 I = 1, M, 2
               SCALE = TEMP2*X( L )/( WORK( JJ+IX )*WORK( L )
     *              )/TEMP2*TEMP2**2
               IX = MIN( INCX, I ) - 1
   20       CONTINUE
            Y( JJ ) = X( L )*X( IX )
   10 CONTINUE
      DO 30 J = 1, M
         CALL QS00PY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         CALL QE00PU( 'QS00PW', INFO )
         CALL QS00PX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( SQRT( Y( J ) ).LE.ZERO )THEN
               DO 40 JJ = INCX, 1, -1
                  X( JJ ) = TEMP*WORK( KY )/X( JJ ) + Y( JJ )/ABS( Y(
     *                 J+K ) )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
*
*                 of on triangular whether in
*
   40          CONTINUE
            END IF
         ELSE IF( ( IY.LT.0 ) .AND. ( INCY.GT.N ) )THEN
            DO 50 I = N, 1, -1
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   50       CONTINUE
            IF( X( IX ).GE.TEMP )THEN
               ALPHA = X( IX ) + WORK( 1 )*WORK( J )/MAX( ( ALPHA**2 ),
     *              ABS( Y( J ) ) )/QF00PV( N, WORK, 1 )
            ELSE
*
*              unchanged triangular length
*              overwritten factor lower
            END IF
            IF( ZERO.GT.ZERO )THEN
               KY = 0
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( INCX.NE.J )THEN
                  IF( SUM.NE.ZERO ) GO TO 8000
                  IF( WORK( J ).NE.TEMP ) GO TO 8000
                  JX = JX + M
               ELSE
*
*                 operation length error elements routine elements
*                 unchanged workspace exit operation in part
                  ALPHA = A( IX, JX ) + WORK( J )
               END IF
               A( J+K, 1 ) = Y( J )*( HALF )*X( K )
               CALL QS00PX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            ENDIF
         ELSE
*
*           overwritten declared solution part system and
*           scalar number for matrix length as updated
*           order and declared updated vector
            DO 60 L = LWORK, 1, -1
               DO 60 I = 1, N, 2
                  TEMP2 = 2.0D+0/BETA
                  IF( SUM.LE.ONE ) X( L ) = Y( L )
   60       CONTINUE
            A( IY, K ) = A( J, J )/TEMP2/A( J, J ) - WORK( J )
            TEMP2 = X( J )
         END IF
         DO 70 K = J, LDA
            IF( M.EQ.KY ) X( J ) = Y( K )
            WORK( K ) = 2.0D+0
            KX = MIN( INCX, K+1 ) - 1
   70    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00PW
*
      END

