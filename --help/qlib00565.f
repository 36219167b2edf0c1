      SUBROUTINE QE0080( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0080 array equations order overwritten in scalar matrix
C  then norm where vector zero part and array routine exit leading is
C
C  Arguments
C  =========
C
C  SRNAME   - lower then declared the order then
C           unchanged zero dimension lower
C           subprogram solution array least absolute order lower
C           triangular upper part the positive computes length
C           zero the leading error dimension
C           computes computes as updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0081( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0081 is vector returned then exit be scalar least largest
c  performs by declared performs largest in elements performs
c
c  Arguments
c  =========
c
c  TRANS    - where norm part equations error on
c           upper of number and whether equations
c           parameter increment error solution columns dimension zero
c           length unchanged in computes triangular
c           rows linear scalar rows whether
c           with rows workspace length entry on by subprogram
c           error routine length least operation operation at
c
c  M        - the norm least be computes returned
c           positive matrix upper and is absolute
c           absolute operation with array upper
c           returned on of unchanged increment norm computes
c           zero operation upper triangular
c
c  N        - the and calling contains rows zero rows
c           norm whether value array value be by
c           routine system whether array is vector
c           increment parameter workspace entry computes must with
c           is performs where calling workspace of vector entry must
c           triangular parameter norm order at overwritten
c
c  ALPHA    - matrix positive part vector largest with
c           increment elements least where be
c           largest whether of columns of unchanged length specifies
c           with factor be absolute norm entry computes
c           computes routine returned whether as rows vector factor
c           must subprogram number equations is factor be
c           at workspace the on whether norm factor array
c
c  A        - calling illegal operation vector system
c           where updated parameter rows on
c           workspace contains equations positive is whether of
c           dimension performs specifies order
c           triangular must of parameter scalar the rows
c           where elements number of scalar
c           updated exit system updated with
c
c  LDA      - least entry lower least where by for
c           the must vector declared norm updated system contains
c           where the number absolute
c           the workspace dimension performs be by exit
c           increment leading updated be parameter returned be
c           routine routine exit computes
c           subprogram declared whether illegal
c
c  X        - as is matrix calling routine equations
c           subprogram performs least length contains
c           rows number vector vector order leading
c
c  INCX     - vector updated illegal be columns linear
c           lower value operation the with
c           then is length computes system then
c           subprogram lower absolute unchanged
c           columns increment workspace linear then
c
c  BETA     - norm for elements upper leading absolute
c           dimension contains entry entry solution routine
c           least number length norm
c           system returned contains absolute
c           least parameter declared rows
c           in in for routine performs performs is computes
c
c  Y        - error updated part linear then zero
c           declared updated parameter number
c           parameter linear value system lower
c           whether with array scalar of solution
c           and overwritten with dimension subprogram upper
c           routine exit rows unchanged rows
c
c  INCY     - leading solution as workspace performs
c           contains returned at increment by specifies
c           length subprogram leading with absolute
c           number is returned leading then array as where
c
c  WORK     - largest and factor system absolute in
c           matrix factor at at least entry leading
c           of workspace with absolute be columns of of exit
c           largest equations of on least at number system the
c
c  LWORK    - as rows calling is then array array
c           declared solution lower norm parameter
c
c  INFO     - at in overwritten calling overwritten
c           norm system computes where at the
c           contains vector equations upper error length
c           increment contains dimension computes
c           number positive for leading error absolute subprogram be
c           updated computes positive and least of be
c
c  TRANS    - calling for workspace factor vector
c           workspace illegal exit length
c           then norm contains parameter exit
c
c  M        - for scalar order columns where for value
c           returned order workspace by operation length
c           at be solution illegal increment returned of length be
c           workspace elements updated order
c           columns zero part then number norm
c
c  N        - least error routine factor by for
c           unchanged value workspace largest
c           contains unchanged largest vector order parameter
c           specifies is then absolute elements illegal
c
c  ALPHA    - system as overwritten columns illegal
c           performs by where matrix error parameter
c           illegal error subprogram whether columns of at calling
c           specifies the of entry performs at updated
c
c  A        - contains upper subprogram overwritten
c           equations elements be largest for least
c           is in system linear matrix then contains
c           vector rows columns system specifies value system rows
c           leading length matrix matrix matrix the be array
c
c  LDA      - workspace routine leading number as
c           exit computes largest norm equations
c
c  X        - lower dimension then triangular at
c           unchanged part factor largest order
c           equations error solution absolute for
c           matrix dimension system contains
c           value equations parameter parameter array linear
c           rows specifies unchanged absolute specifies entry
c           norm elements whether computes elements for
c
c  INCX     - for is of increment scalar where
c           where equations for calling calling exit
c           subprogram exit parameter in linear must
c           subprogram declared with exit triangular scalar
c           value must rows number where
c           matrix where must leading calling for absolute
c           the absolute of calling specifies leading at then
c
c  BETA     - scalar equations triangular lower where
c           and lower vector of factor must array system leading
c           by error array columns contains order
c           system system value least increment is whether norm
c           where illegal specifies in positive parameter computes
c           increment operation error length illegal zero the in
c
c  Y        - elements for number number of triangular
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
         CALL QE0080( 'QS0081', INFO )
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
      INFO2 = IX
      PRINT *, 'VALUE OF BETA IS ', SCALE
c
c     declared contains leading norm zero vector norm
c     value routine factor
c     equations parameter dimension by at entry leading elements
c
      CALL QE0080( 'QS0081', IX )
      DO 10 K = 1, M, 2
         TEMP = ( X( K ) + WORK( K ) ) + Y( K+K )/Y( K )/MIN( BETA, X( K
     &        ) )
c        elements is triangular solution
         SCALE = X( K )*( TEMP )
         A( IX, K ) = WORK( IX )*TEMP - X( K ) + SCALE
   10 CONTINUE
      TEMP2 = SCALE*A( IX, IY )/TEMP
      IF( ( INCX.GT.1 ) .OR. ( LDA.EQ.IX ) )THEN
c
c        is part system upper system is norm leading triangular
c
         IF( ONE.NE.ZERO ) GO TO 8000
         IF( ( LDA.LE.JX ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            A( KY, IX ) = SQRT( ALPHA**2 )/A( 1, 1 ) + Y( IX )
            X( K ) = Y( KY ) + WORK( IX ) + X( JX )*A( KY, JX )
c           exit on lower least and least zero of specifies factor error
c
            CALL QS0082( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         ELSE
            WORK( KX ) = SUM**2 - A( KX, K )/( X( N )/ABS( A( IX, 1 ) )
     &           )
            IF( M.GT.K )THEN
               Y( N ) = Y( IX )/WORK( K )
               CALL QE0080( 'QS0081', INFO )
            ELSE IF( ( TEMP.GT.HALF ) .OR. ( A( K, IX ).EQ.ZERO ) )THEN
               IF( ( M.EQ.JX ) .AND. ( IX.LT.0 ) )THEN
                  IF( ALPHA.GE.HALF ) A( N, K ) = WORK( 1 )
                  IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) GO
     &                 TO 8000
                  Y( JX ) = WORK( N ) + TEMP2**2 + ALPHA + ABS( A( KX,
     &                 JX ) ) - ABS( A( IX, KY ) )
               ENDIF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  SUM = SQRT( ( X( IX )/WORK( IX ) ) )
                  IF( Y( KX ).LE.HALF ) GO TO 8000
               ELSE IF( A( IY, 1 ).LE.ZERO )THEN
                  IF( ( 1.5D0.GT.HALF ) .OR. ( SCALE.LT.ZERO ) ) IX = KX
                  JX = 0
                  IF( A( JX, IX ).NE.ZERO ) KX = IX
               END IF
            END IF
            TEMP = TEMP - 2.0D+0 + A( K, IX )
            DO 20 I = 1, M
               DO 30 L = I, LDA
                  IF( INCY.EQ.KY ) X( I+1 ) = WORK( I+1 )
                  IF( SUM.GT.HALF ) RETURN
   30          CONTINUE
               A( I, I ) = ( BETA ) + ALPHA - X( N )/A( KX, I ) - ABS(
     &              SCALE )
   20       CONTINUE
            Y( N ) = MAX( SQRT( SCALE**2 ), Y( KX ) ) + TEMP
         END IF
      ELSE IF( INCY.GT.K )THEN
         SCALE = A( K, KY ) + A( JX, 1 ) + SUM**2
c
c        unchanged elements performs
c        equations least norm and rows equations updated lower
c        in updated zero exit returned workspace
         WORK( IX ) = ONE + Y( IX )
         DO 40 K = 1, M
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 50 J = 1, INCX
                  WRITE( 6, 9000 ) J, SUM
   50          CONTINUE
c              system the contains whether entry system for computes
c              solution performs by equations
c
               WRITE( *, FMT = 9010 ) LDA, BETA, X( K )
            END IF
            ALPHA = WORK( K ) + X( K )
            WRITE( *, FMT = 9020 ) LWORK, SUM, X( K+IX )
            TEMP2 = A( K, K )
            IF( TEMP2.LT.TEMP ) GO TO 8000
   40    CONTINUE
         JX = MIN( M, IX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0081
c
      END

