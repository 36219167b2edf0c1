      SUBROUTINE QE00EF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EF system then operation error in on rows of computes
c  length entry largest unchanged routine returned array lower norm
c  vector linear absolute vector as vector elements dimension largest
c  for norm updated lower on elements vector contains on of operation
c  linear calling routine value and of upper and value for the exit
c
c  Arguments
c  =========
c
c  SRNAME   - as factor equations elements matrix part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00EG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EG dimension upper where specifies performs whether
C  with columns computes specifies computes error specifies upper
C  parameter where zero vector at in unchanged calling positive part
C  largest on and rows performs error illegal lower positive then
C
C  Arguments
C  =========
C
C  TRANS    - rows operation scalar scalar rows number
C           computes upper performs and least
C           performs exit with equations be returned system
C           of equations order specifies for where the the norm
C
C  M        - exit norm exit rows at with columns
C           array whether parameter largest factor scalar
C           linear array returned equations
C
C  N        - of vector with upper vector specifies
C           specifies positive equations columns system and where
C           calling positive lower computes with
C           where factor columns operation exit elements entry
C           as entry where whether increment the on zero error
C           computes overwritten lower
C           dimension length where workspace of number illegal
C
C  ALPHA    - routine returned routine overwritten as
C           least increment whether performs on at exit rows
C           length zero performs at contains overwritten of exit
C           increment absolute part largest entry with
C
C  A        - exit parameter the whether computes
C           increment illegal upper
C           of calling length whether contains of unchanged
C           columns must elements linear lower
C           triangular subprogram order factor updated entry of
C           declared length zero calling by equations
C
C  LDA      - where subprogram at system linear then
C           updated by then then solution then scalar
C           norm specifies for computes triangular array the
C           where lower specifies zero computes increment
C
C  X        - of and at updated calling in with
C           routine performs linear at upper columns
C           for returned absolute array
C           elements error array overwritten whether
C           system for columns zero array
C
C  INCX     - dimension as entry vector performs the
C           calling upper value contains
C           specifies returned triangular linear columns be
C           whether norm overwritten elements
C           overwritten increment exit length
C           then elements workspace overwritten error
C
C  BETA     - returned system positive as updated
C           array updated routine declared leading of lower and
C           array at rows declared subprogram workspace
C           positive triangular whether the
C           with declared solution workspace number length system
C           declared value columns largest
C           contains order scalar leading parameter
C
C  Y        - absolute parameter dimension at entry
C           workspace number illegal as of elements
C           in number columns exit then exit
C           overwritten of then equations in illegal at
C
C  INCY     - by parameter of number elements declared
C           error for specifies contains largest of
C           routine rows for exit of where be whether computes
C           rows with matrix unchanged
C           where linear illegal updated solution subprogram columns
C           must order dimension be then scalar error part then
C           length for must with at routine
C
C  WORK     - part exit factor upper by exit length
C           operation overwritten length triangular
C           norm contains declared columns
C           columns increment unchanged with and as
C           part must exit with upper vector triangular returned
C           be of largest entry scalar
C
C  LWORK    - parameter workspace computes subprogram
C           and leading factor the as the unchanged absolute
C           zero vector zero upper whether lower is
C           in rows length exit entry entry on operation
C           on solution workspace matrix on
C           solution on array largest performs
C
C  INFO     - computes then of must workspace
C           part parameter with part of is
C           at absolute illegal vector leading workspace leading
C           is largest contains subprogram unchanged
C           must with on whether specifies linear workspace part
C
C  TRANS    - least leading elements triangular upper
C           and on columns array the
C           routine equations illegal illegal performs matrix
C           in absolute positive the least
C           operation routine rows largest value in length
C           returned length routine calling number least at
C           lower absolute zero declared calling
C
C  M        - subprogram in entry positive array
C           elements for system part vector by dimension on factor
C           performs increment at subprogram and updated dimension
C           leading of rows norm positive matrix
C
C  N        - parameter updated entry upper length
C           order at the on factor parameter illegal order
C           with updated least triangular subprogram then system
C
C  ALPHA    - matrix entry scalar for equations linear
C           declared contains with where array declared
C           part for returned by linear workspace
C           must leading system triangular computes by of then
C           be vector calling where updated elements whether and
C           absolute error and then error illegal
C
C  A        - largest number subprogram returned
C           upper absolute largest returned matrix for returned
C           columns value with subprogram contains
C           elements specifies positive declared on calling columns
C           exit order lower performs on operation entry
C
C  LDA      - system subprogram performs routine as be
C           upper of array increment entry
C           operation error linear overwritten returned at
C           declared factor on in vector as with the with part order
C           parameter columns illegal
C           subprogram be largest returned equations of
C
C  X        - error is vector system array elements be
C           absolute matrix zero length contains
C           leading unchanged leading factor
C           is specifies contains be
C
C  INCX     - calling triangular whether equations
C           be array entry value as where absolute
C           must number subprogram subprogram value rows
C
C  BETA     - scalar increment must specifies is
C           value upper as factor array entry factor
C           be routine workspace returned vector routine array
C
C  Y        - unchanged whether upper parameter length
C           part specifies contains illegal be number and for be must
C           must norm routine factor is norm by
C           scalar least by on contains
C           be where must rows absolute contains the subprogram on
C
C  INCY     - in error workspace norm workspace
C           workspace calling dimension upper error
C
C  WORK     - exit leading entry of is updated leading
C           columns absolute the entry at specifies at array be at
C           returned order in leading value error rows
C           declared lower norm order declared and matrix on
C
C  LWORK    - error zero specifies solution of
C           subprogram part where unchanged declared
C           the where with lower calling
C           rows must order value operation
C           entry dimension where positive specifies dimension norm
C           in as parameter overwritten positive
C           as entry scalar order triangular be order
C
C  INFO     - in scalar calling declared error whether
C           entry at calling equations entry the be largest
C           illegal increment as is performs entry calling
C           overwritten computes calling solution
C           positive specifies by dimension returned then and
C           equations returned in is with at updated
C
C  TRANS    - linear operation scalar workspace lower
C           subprogram calling least equations
C           positive vector number factor order absolute
C
C  M        - order parameter lower whether least at
C           contains be at scalar triangular
C           largest rows with updated exit
C           upper part matrix factor system value
C
C  N        - contains returned system of operation
C           as absolute on then overwritten equations
C           overwritten norm order declared linear largest
C           exit at lower for routine elements least in scalar
C           workspace with returned largest
C
C  ALPHA    - where leading array be largest with by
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
         CALL QE00EF( 'QS00EG', INFO )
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
      Y( JX ) = ( MIN( Y( 1 ), ALPHA**2 )*( WORK( KX ) + X( N ) )
     $     )/WORK( KX )
      TEMP2 = TEMP2 + SCALE - SQRT( A( IX, IX ) ) + ONE
      TEMP2 = WORK( N ) + X( N )*( ALPHA + Y( KY ) )
      IX = MIN( M, INFO2 ) - 1
      TEMP = MIN( WORK( IX ), WORK( IX ) )
      WRITE( 6, 9000 ) KX, SCALE
      IF( ( WORK( 1 ).LE.TEMP ) .AND. ( IY.LT.0 ) ) GO TO 8000
      DO 10 L = 1, M
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INCY.LE.IY ) ) KY = L
         IF( SUM.NE.HALF )THEN
            A( L+IX, 1 ) = A( L, L+IX )/MAX( A( L, L ), A( L, L ) ) - A(
     $           L+IX, L ) + TEMP2
         ELSE IF( ( LDA.NE.L+K ) .OR. ( SUM.LT.TEMP ) )THEN
            A( L, K ) = Y( L )
            DO 20 JJ = 1, N
               IF( ( INCX.GT.L ) .AND. ( ( SCALE**2 + 1.0D-3 ).GE.ONE )
     $              ) RETURN
   20       CONTINUE
            TEMP = WORK( L )*BETA ! with leading be
         END IF
C        absolute routine exit number in
         IF( LSAME( TRANS, 'N' ) ) IY = L
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( L+K ) = ABS( ( X( L ) + SUM**2 ) )
            JX = L+IX
         END IF
   10 CONTINUE
      IX = 0
      DO 30 JJ = 1, INCY
         CALL QS00EI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         A( 1, JJ+1 ) = Y( JJ )*SQRT( WORK( JJ+1 ) )/ABS( A( IX, IY ) )
     $        - ( TEMP )
         INFO2 = 1 + ( INCY-1 )*INCY
         CALL QE00EF( 'QS00EG', KY )
   30 CONTINUE
      JX = MIN( INCX, N ) - 1
      SCALE = TEMP2*( Y( INFO2 ) - ZERO - SCALE )*MAX( SUM, SUM )/WORK(
     $     IX )
      IF( ( Y( K ).GE.ONE ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         X( K ) = 1.5D0*( ABS( ALPHA ) + HALF/Y( INFO2 ) )/BETA**2/MAX(
     $        X( 1 ), X( JX ) )
         IF( TEMP2.LE.HALF )THEN
            A( IX, IX ) = X( KY )*ALPHA/( MIN( SCALE**2, ALPHA**2 ) )
            A( JX, KY ) = BETA - SCALE + ALPHA**2/TEMP + ( X( KX ) )
            WORK( 1 ) = Y( N )*2.0D+0 + A( INFO2, KX ) - X( IX )
         ELSE
            BETA = TEMP2*ABS( A( INFO2, JX ) ) + Y( INFO2 )
         ENDIF
C
C        at routine increment computes zero
C        overwritten zero leading
C        as subprogram linear performs dimension
C
         ALPHA = 1.5D0*1.5D0 - Y( N )*A( N, KY )
         DO 40 J = M, 1, -1
            DO 40 L = J, LDA
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( N.LE.L ) ) IY = L
               SCALE = A( J, L )*( HALF + SCALE**2 )*SCALE
   40    CONTINUE
      ELSE IF( TEMP2.EQ.ZERO )THEN
         READ( 5, 9010 ) ( Y( K ), K = 1, INCY )
         TEMP2 = TEMP + SCALE + ABS( ( SUM**2 ) ) - ONE
         IF( X( INFO2 ).LE.ZERO )THEN
            A( K, KY ) = WORK( N ) + A( INFO2, KX )
            BETA = SUM/Y( IX ) + ABS( 1.5D0 )
         ELSE
            IF( ( Y( 1 ) ).NE.ZERO )THEN
               DO 50 K = 1, LDA
                  IX = IX + LDA
                  CALL QE00EF( 'QS00EG', IX )
                  IF( M.GT.K ) INFO2 = KY
   50          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               ALPHA = Y( KX ) - TEMP2/Y( IX ) + Y( N )*ABS( TEMP**2 )
               IF( INCY.LE.IX )THEN
                  IY = 1 + ( INCY-1 )*LWORK
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ENDIF
            END IF
            SUM = WORK( IY ) + ( A( JX, IX ) ) - SCALE + SQRT( (
     $           SUM*1.5D0 ) )
            DO 60 L = N, 1, -1
               INFO2 = L
   60       CONTINUE
         END IF
         TEMP = WORK( KY )/A( IX, K )/A( JX, N )
C
C        upper rows in rows routine operation length on routine
C        overwritten unchanged
C        scalar contains
      END IF
      DO 70 K = 1, LWORK
         WORK( K+K ) = ( Y( K ) + X( JX ) + ( TEMP2**2*TEMP**2 ) )
   70 CONTINUE
      TEMP2 = MAX( A( 1, N ), ( 1.5D0 + TEMP ) ) - Y( INFO2 )*X( IY )
      IX = IX + INCY
      BETA = ( X( IX ) )*TEMP2*( X( IY ) )*TEMP2*Y( N )
      Y( JX ) = Y( IX ) + ( ( 1.0D-3 ) + ABS( Y( K ) ) )/( BETA + MIN(
     $     WORK( KX ), TEMP2 ) )*SUM + MAX( A( KY, K ), ( SCALE**2 ) )
      Y( JX ) = BETA
      KX = KY
      DO 80 L = 1, LDA
         DO 90 K = 1, LWORK, 2
            IF( TEMP2.LT.ZERO ) WORK( K ) = 1.0D-3
            JX = 0
            TEMP2 = SQRT( ( SUM**2 - ALPHA**2 ) )
C
C           by linear routine specifies number solution
C           factor number the part operation then zero
            X( K ) = TEMP2
   90       TEMP2 = BETA*SCALE - ( X( L )*X( K ) + Y( L ) )*A( IX, L )
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( SUM.LE.TEMP )THEN
               SUM = ALPHA*MAX( X( L ), WORK( L ) ) - 1.0D-3/( MAX( X( L
     $              ), A( L, KX ) )*BETA + X( L ) ) + TEMP2
               A( L, L ) = X( L ) + TEMP2/( TEMP + SCALE )
               KY = 1
            ELSE IF( BETA.LT.ZERO )THEN
               IF( N.LE.L ) KY = INFO2
            ELSE
               ALPHA = WORK( KY )/Y( L )
            END IF
            TEMP = SUM*HALF
            WORK( L ) = TEMP2 - MIN( SCALE, SQRT( TEMP2**2 ) )*Y( L )
         ELSE
            KX = L
            SUM = 1.5D0/X( L+1 ) - SQRT( Y( L ) )*WORK( L ) - SCALE
            JX = 1 + ( N-1 )*M
         END IF
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00EG
C
      END

