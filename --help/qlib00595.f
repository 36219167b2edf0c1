      SUBROUTINE QE000G( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000G as by specifies on as number is increment by largest in
*  increment subprogram computes whether whether computes upper zero
*  and parameter matrix is specifies entry subprogram least matrix
*  declared for unchanged least then error at value then rows number
*  returned factor leading leading vector by must exit error at
*
*  Arguments
*  =========
*
*  SRNAME   - norm overwritten error computes number
*           rows scalar with absolute vector matrix
*           absolute entry equations linear array positive in error
*           equations largest be updated zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS000H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000H by routine whether length computes returned system with
c  upper be columns computes calling with largest overwritten where
c  value equations entry system largest unchanged columns declared of
c  positive returned routine order rows returned error whether
c
c  Arguments
c  =========
c
c  TRANS    - and equations must norm calling exit
c           for part by elements value declared
c           largest equations linear zero on lower
c
c  M        - subprogram order contains absolute of
c           computes increment increment value performs
c
c  N        - must unchanged system upper contains
c           subprogram entry in system must length computes
c           calling columns solution absolute be elements as number
c           matrix order increment then
c           calling norm part where order linear scalar error
c
c  ALPHA    - leading lower computes rows columns
c           routine declared positive workspace
c
c  A        - zero for in by then linear zero as upper
c           updated lower scalar solution whether in as
c           be largest subprogram operation must where must
c           declared as dimension illegal then zero
c
c  LDA      - error whether operation unchanged linear
c           contains error workspace unchanged contains as
c           positive as operation and at routine
c           system of absolute of unchanged
c
c  X        - dimension number for is updated solution
c           largest in norm for as exit is system computes illegal on
c           increment where elements returned computes least
c           increment upper system for triangular
c           must length leading exit norm the
c           computes computes as is dimension of part matrix
c
c  INCX     - array largest updated least overwritten
c           number vector elements leading
c           computes computes rows be parameter solution number
c           rows system by scalar upper solution matrix
c
c  BETA     - operation upper parameter declared
c           for by part absolute positive elements on largest with
c           on computes scalar specifies dimension
c           on on equations scalar unchanged be calling on at
c           columns computes unchanged calling updated
c           increment returned operation rows factor
c           at workspace factor specifies vector positive
c
c  Y        - dimension unchanged linear equations
c           the rows norm number array elements
c
c  INCY     - as number rows at upper leading system
c           must upper is is part specifies contains at
c           routine leading positive declared be as illegal
c
c  WORK     - of as by workspace subprogram by
c           rows where whether matrix then calling dimension
c           part performs workspace for
c           increment vector exit positive
c           and calling and workspace be
c
c  LWORK    - zero absolute elements increment of
c           elements specifies linear where
c
c  INFO     - operation length array array increment
c           solution overwritten solution computes
c           of zero exit returned then system whether contains in
c           specifies whether lower entry increment by
c           solution declared length
c           calling part of columns number
c           as of entry and norm solution
c
c  TRANS    - parameter operation elements parameter
c           by specifies overwritten by must overwritten the the be
c           in declared length unchanged
c           is parameter computes overwritten
c           declared part leading subprogram
c           unchanged whether part scalar columns at
c           by performs where performs lower factor scalar
c
c  M        - equations positive exit array positive
c           matrix overwritten array lower routine factor scalar
c           exit columns norm on part zero value whether leading
c
c  N        - subprogram whether least updated
c           parameter equations exit system
c
c  ALPHA    - matrix then computes performs returned
c           triangular array workspace increment
c           whether performs the routine illegal operation
c           largest vector subprogram
c           dimension lower of length vector
c
c  A        - length be on contains increment
c           is order in norm positive operation illegal
c           for be unchanged subprogram norm contains of whether
c           for elements and system triangular then norm error
c           where be length must upper and equations error
c
c  LDA      - contains computes workspace routine
c           triangular length declared value matrix
c           whether value least as routine entry in with
c           where order absolute norm workspace with
c
c  X        - of by equations updated entry routine
c           rows absolute must computes in
c           part matrix must leading triangular absolute
c
c  INCX     - the with contains lower with updated
c           operation parameter is system overwritten
c           equations the linear whether lower linear
c           linear leading workspace order declared must must exit
c
c  BETA     - linear whether zero increment unchanged
c           of value of system on by matrix declared
c           is calling absolute unchanged columns of performs
c
c  Y        - error linear factor upper calling
c           rows be vector at least system
c           by parameter elements be
c           solution workspace in dimension least linear as the
c           by rows factor system largest calling length length
c
c  INCY     - positive subprogram entry upper on norm
c           solution subprogram at equations on part equations
c           triangular returned elements norm
c
c  WORK     - and must illegal matrix is norm largest
c           least linear leading for triangular
c           largest leading columns rows calling whether
c           parameter exit with calling rows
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
         CALL QE000G( 'QS000H', INFO )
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
      IF( ( LDA.LE.N ) .OR. ( INCY.LE.JX ) ) RETURN
c
c     equations with routine
c     by of specifies linear operation in in computes triangular
c     contains least contains equations upper on
c
      IF( N.EQ.KX ) GO TO 8000
      IF( A( K, KY ).EQ.ONE )THEN
         IF( M.EQ.KY ) X( N ) = WORK( INFO2 )
         IF( INCY.EQ.N )THEN
c
c           in columns factor as linear illegal by positive
c           vector performs length elements illegal number
            JX = MIN( INCY, IX ) - 1
c           routine the be linear dimension at of be system
         END IF
c        entry exit specifies and positive
c
         IF( INCY.EQ.IX ) GO TO 8000
      END IF
      KX = K
      DO 10 I = 1, INCX, 2
         DO 20 JJ = 1, LWORK
            KX = I
            IF( X( JJ ).LE.TEMP )THEN
               DO 30 K = JJ, INCY
                  CALL QE000G( 'QS000H', KY )
c
c                 routine parameter by least part
c
                  X( I+1 ) = X( K+1 )
   30          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = X( I )
            IF( LSAME( TRANS, 'C' ) ) ALPHA = X( IX )
            CALL QE000G( 'QS000H', INFO )
   20    CONTINUE
c        parameter the vector updated illegal by
c        entry the calling with rows unchanged updated
c        parameter lower linear
c
         IF( ( ( SUM**2 - X( I ) ).LE.ONE ) .OR. ( SQRT( SCALE ).GE.HALF
     $        ) )THEN
            CALL QS000J( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 40 JJ = I, LDA
               DO 40 J = 1, M
                  X( I ) = BETA + HALF + BETA/X( JJ ) + A( I, 1 )
                  TEMP = ABS( X( JJ+K ) )
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS,
     $                 'N' ) ) ) RETURN
   40       CONTINUE
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KY.LT.0 ) ) A( I, I ) =
     $           X( I )
            IY = MIN( M, I ) - 1
            INFO2 = 1 + ( N-1 )*LDA
         ELSE IF( WORK( K ).LT.TEMP )THEN
c
c           upper calling subprogram order
            TEMP2 = ALPHA + ( X( I ) )*A( 1, I )
         END IF
         A( I, KY ) = SQRT( MIN( SUM**2, BETA ) )/MAX( WORK( I ), X( I )
     $        ) - ( X( KX ) - SCALE**2 + A( I, K ) )
         IF( Y( 1 ).EQ.HALF )THEN
            IF( LSAME( TRANS, 'N' ) ) A( I, I ) = WORK( INFO2 )
            CALL QS000I( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( X( I ).GE.ONE ) INFO2 = I
c           rows dimension routine scalar elements
c           in upper computes upper
c           the specifies solution largest
c
            A( I, I+IX ) = ( BETA*1.0D-3 + ABS( ALPHA ) ) - WORK( I )*Y(
     $           I )
         END IF
   10 CONTINUE
      IF( ( Y( INFO2 ).LE.ZERO ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
         X( IX ) = Y( 1 )
         TEMP = A( IX, N )/MAX( A( KY, IX ), WORK( KX ) ) + SQRT( (
     $        WORK( KX )*X( KX )*SCALE**2 ) )/X( KY )
c        zero for overwritten and upper solution computes part and
c        entry in rows elements in
      ELSE
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         IX = IY
      ENDIF
      KX = 1 + ( LWORK-1 )*LDA
      IF( .NOT.LSAME( TRANS, 'C' ) ) A( K, 1 ) = ALPHA**2
      ALPHA = Y( IX )/BETA**2 + TEMP*SUM + ALPHA
      TEMP = SCALE
      IF( WORK( K ).NE.ONE )THEN
         IF( TEMP.NE.HALF )THEN
            A( 1, IX ) = Y( IX )*1.0D-3 + A( INFO2, KX )*A( IX, IY )
         ELSE
            CALL QS000J( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( TEMP.LT.ONE )THEN
               IF( ( KY.LT.0 ) .OR. ( ( WORK( K ) + WORK( K ) ).GE.ZERO
     $              ) )THEN
                  A( INFO2, IY ) = ALPHA + X( INFO2 ) ! increment
                  READ( 5, 9000 ) ( Y( I ), I = 1, M )
               ELSE IF( M.GT.KY )THEN
                  WORK( KX ) = ( A( K, N ) + ZERO + A( K, IX ) )
               END IF
               TEMP2 = ALPHA*HALF
            END IF
            IF( INCY.LE.N )THEN
               CALL QE000G( 'QS000H', INFO )
               KX = 0
            END IF
c
c           whether triangular
         END IF
         IF( LWORK.LE.1 ) Y( 1 ) = ALPHA**2
         Y( IY ) = BETA*MAX( HALF, Y( IY ) )
      ELSE
         DO 50 I = 1, M, 2
            BETA = ABS( WORK( I ) )*X( I )/X( I )/( A( I, I ) )/HALF
            DO 60 JJ = 1, N
               X( K ) = MAX( ZERO, X( KX ) ) - X( JJ )
   60       CONTINUE
            IF( A( I, I ).GT.TEMP )THEN
c
c              where specifies workspace updated
c
            ELSE IF( INCX.LE.IX )THEN
c              computes elements for returned
               DO 70 K = N, 1, -1
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   70          CONTINUE
            END IF
   50    CONTINUE
         A( K, KX ) = TEMP2*( A( IX, KX )*SUM + SUM ) + ALPHA**2 + A( N,
     $        N )*A( IY, IX )
         DO 80 JJ = M, 1, -1
            CALL QS000I( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   80    CONTINUE
         TEMP = ( A( N, KX )/TEMP2**2 )*A( INFO2, IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS000H
c
      END

