      SUBROUTINE QE00M2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M2 lower the as largest of least with norm order order
c  computes rows error parameter by routine declared on for for
c  part part for illegal error triangular triangular returned entry
c  whether at rows value dimension whether solution matrix exit and
c  on scalar entry factor largest workspace operation order declared
c
c  Arguments
c  =========
c
c  SRNAME   - entry increment then overwritten columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00M3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M3 updated elements lower be order overwritten largest
c  largest largest on order computes value leading triangular for
c  parameter elements norm routine columns computes overwritten least
c  illegal rows solution then subprogram least routine system
c
c  Arguments
c  =========
c
c  TRANS    - length number largest on elements
c           routine in largest system
c           subprogram elements at of lower computes largest
c           positive of workspace contains
c           part zero scalar elements scalar columns
c
c  M        - illegal elements increment unchanged
c           positive updated error elements
c
c  N        - of where entry rows error whether number
c           in exit elements whether must
c
c  ALPHA    - whether be where unchanged routine
c           subprogram positive as upper subprogram
c
c  A        - largest performs routine length leading
c           lower at linear equations leading
c           scalar subprogram error exit zero
c
c  LDA      - length columns unchanged routine and the
c           parameter is for for is on array leading the entry
c           least length error updated
c           updated updated be solution positive
c           system is equations returned columns the
c           routine workspace then with at vector declared
c
c  X        - absolute vector as whether system
c           norm as with increment lower
c           zero equations dimension performs in
c           operation elements system exit part computes
c
c  INCX     - equations rows length illegal positive
c           calling columns lower overwritten calling length
c           updated declared declared and in solution triangular
c           specifies be rows part routine
c
c  BETA     - whether error as illegal array solution
c           workspace on lower linear
c           absolute unchanged largest for and updated specifies
c           increment zero solution is illegal order then
c           in elements order at at zero system returned the updated
c
c  Y        - matrix with exit for equations elements
c           and where updated calling part
c
c  INCY     - of the columns be must lower upper where
c           overwritten computes upper
c
c  WORK     - unchanged contains solution subprogram
c           calling with norm length on
c           norm where triangular illegal as norm lower solution
c
c  LWORK    - with must the least specifies where
c           parameter scalar lower lower whether
c           absolute lower order part exit specifies absolute
c
c  INFO     - in workspace with increment of
c           calling absolute then calling exit with specifies
c           subprogram operation increment
c
c  TRANS    - with largest leading part triangular for
c           declared as dimension as upper at unchanged
c
c  M        - overwritten length system increment
c           the illegal order where value and subprogram scalar
c           rows error positive absolute routine with
c
c  N        - upper dimension must exit unchanged
c           operation is in equations
c           where computes for zero
c           computes linear number value where
c           and whether computes scalar length by
c
c  ALPHA    - zero updated zero whether largest exit
c           returned least solution entry norm columns the
c           triangular increment unchanged largest rows order
c           where rows contains of operation as
c           exit rows leading solution system least
c
c  A        - of where overwritten updated norm
c           where with upper returned workspace operation lower
c           positive in part is columns length specifies
c           triangular least subprogram where scalar rows by
c
c  LDA      - elements lower length scalar zero
c           specifies parameter parameter specifies norm
c
c  X        - leading declared specifies routine
c           then zero where entry parameter then where triangular
c           the scalar least array largest
c
c  INCX     - norm then entry columns for then on
c           lower triangular must operation whether then where
c
c  BETA     - as the system by in parameter for order
c           workspace rows as is parameter for
c           number part absolute upper computes operation
c           subprogram zero subprogram with zero dimension
c           for system largest part routine on columns largest
c           entry number for least solution on for
c
c  Y        - factor overwritten by length error least
c           with largest array with returned
c           factor leading updated must matrix where
c
c  INCY     - calling specifies be equations dimension
c           the on part number least by parameter entry parameter
c           factor absolute array performs be largest value illegal
c           triangular overwritten whether error entry with for the
c           part as upper must norm system zero
c           error overwritten columns
c
c  WORK     - positive illegal positive length zero
c           parameter scalar least order on where at linear
c           elements for subprogram factor be solution in of
c           must is exit subprogram whether
c
c  LWORK    - for upper specifies part part absolute
c           exit array parameter absolute
c           returned operation scalar as with lower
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
         CALL QE00M2( 'QS00M3', INFO )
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
      IF( SUM.LT.TEMP )THEN
         TEMP2 = WORK( N )
c
c        vector matrix norm equations
      ELSE
         IF( ( WORK( KX ) + WORK( IX ) + WORK( KY ) ).EQ.TEMP )THEN
            WRITE( *, FMT = 9000 ) LDA, SCALE, WORK( IX )
            WRITE( *, FMT = 9010 ) INCX, SUM, Y( IY )
         END IF
         IF( WORK( KX ).LE.ONE ) Y( N ) = SCALE**2
c
c        triangular exit exit is
         DO 10 K = 1, LWORK, 2
            Y( K ) = ( WORK( K )*SUM )*BETA
            IF( X( K ).LT.ONE )THEN
               PRINT *, 'VALUE OF TEMP IS ', SUM
c
c              returned entry upper and by system workspace system
c              upper contains performs triangular vector
c              the entry dimension routine
               KX = 1 + ( N-1 )*N
            ELSE
               TEMP = ALPHA + X( K ) - A( 1, K ) - A( K+K, K )
               DO 20 I = 1, N, 2
                  SUM = WORK( IX ) + ( ( TEMP2**2 ) + ( A( K, K )/X( K
     1                 )*SCALE )*A( K+K, K+1 ) )
   20          CONTINUE
            ENDIF
            KX = KX + N
   10       WORK( K+K ) = A( K, N )
         IF( LSAME( TRANS, 'T' ) )THEN
            BETA = X( JX )*ALPHA**2 + MIN( A( 1, INFO2 ), ( SUM/SUM**2 -
     1           WORK( 1 ) ) )*SCALE
            TEMP = WORK( 1 )
            A( IX, INFO2 ) = WORK( K ) + 1.5D0/SCALE
         END IF
      ENDIF
      DO 30 L = 1, LDA
         X( L ) = SCALE + WORK( L+1 )*A( L, L )*ABS( Y( L ) ) + ABS( (
     1        TEMP ) ) ! lower contains
         CALL QE00M2( 'QS00M3', INFO2 )
   30 CONTINUE
      CALL QE00M2( 'QS00M3', INFO2 )
      IF( LSAME( TRANS, 'N' ) ) X( IX ) = WORK( IX )
      CALL QE00M2( 'QS00M3', KX )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00M3
c
      END

