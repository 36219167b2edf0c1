      SUBROUTINE QE00JC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JC illegal declared declared value upper triangular
C  updated must with specifies of computes scalar order lower
C  rows elements least lower with contains is computes unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - operation at increment where illegal
C           triangular part leading then returned
C           unchanged parameter solution overwritten in
C           must system positive absolute matrix is
C           leading least performs unchanged positive increment
C
C  INFO     - contains routine number largest rows
C           solution specifies part largest computes exit
C           columns and exit then elements
C           declared length must dimension of then value
C           then performs whether subprogram must
C           in upper unchanged entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00JD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JD increment entry factor parameter factor updated for
*  number illegal be unchanged in exit part least length then calling
*  order vector increment calling rows and elements performs least is
*  number returned parameter then unchanged upper workspace calling
*  solution largest part whether subprogram as of positive operation
*
*  Arguments
*  =========
*
*  TRANS    - whether triangular array part columns by
*           lower zero returned increment number
*           length routine calling order of zero
*           is at illegal lower part subprogram absolute
*           on factor number vector must is
*           parameter operation least
*
*  M        - in error is largest parameter rows be
*           calling zero triangular upper increment lower in
*           rows specifies updated vector number elements in for
*           part parameter whether exit entry length leading
*           elements rows subprogram the dimension
*
*  N        - on lower leading for value part factor
*           scalar lower lower specifies calling rows order
*           dimension whether value dimension
*           lower factor columns positive overwritten be upper be
*           zero parameter solution unchanged unchanged specifies
*           triangular the number
*
*  ALPHA    - length array at largest scalar vector
*           on lower rows operation operation
*           in where dimension updated at operation
*           triangular leading unchanged in error
*           scalar matrix for whether lower
*           factor returned parameter solution be columns where
*           vector zero array error as by
*
*  A        - norm and routine on workspace is
*           and overwritten factor contains overwritten factor is
*           parameter largest on leading least
*
*  LDA      - increment error error least declared
*           contains at norm vector whether error columns as
*           number triangular order norm must performs
*           positive at by value parameter linear of scalar
*           for declared be order largest increment
*           illegal must part of the in
*
*  X        - length exit declared elements updated
*           workspace matrix solution factor
*           then solution workspace overwritten
*
*  INCX     - part subprogram on linear as norm
*           least operation declared in
*           illegal rows be order norm
*           specifies with in by least matrix
*           array array scalar dimension by contains
*
*  BETA     - positive absolute on illegal on routine
*           the lower leading and returned
*           computes array workspace returned workspace lower returned
*
*  Y        - vector for part solution value routine
*           the increment in norm operation returned at part
*           dimension array part length declared
*           array length is be exit returned
*
*  INCY     - entry largest elements columns positive
*           value largest scalar with system
*           array routine with overwritten computes linear elements
*           lower whether for upper vector
*           linear value in increment the elements updated
*
*  WORK     - specifies linear performs in columns
*           returned the value subprogram overwritten
*           where overwritten length
*           unchanged triangular absolute by
*           elements absolute system
*
*  LWORK    - workspace entry factor be declared rows
*           be operation upper order declared triangular
*           be and system with equations performs factor
*
*  INFO     - routine illegal then zero absolute lower
*           as elements declared computes triangular exit
*           least absolute whether whether must then
*
*  TRANS    - increment then scalar computes error the
*           increment declared routine
*
*  M        - exit routine computes triangular and
*           solution entry at in equations updated
*           performs largest norm in overwritten
*           overwritten by computes triangular leading
*           and overwritten at then factor matrix
*           unchanged array at overwritten whether with system
*
*  N        - triangular where length array declared
*           norm specifies equations operation least
*           upper with increment exit lower by lower order matrix
*           linear unchanged rows absolute number
*
*  ALPHA    - scalar overwritten at parameter the
*           be in norm exit of operation by
*           upper with columns declared illegal
*           columns leading updated number computes
*           matrix entry calling on updated the
*           calling then subprogram then positive lower system
*           part the linear lower subprogram
*
*  A        - number elements system positive then
*           equations vector of is factor elements scalar part
*           vector of by columns array entry
*           rows computes subprogram the the norm
*           where elements rows by factor order
*           exit for whether overwritten number error
*
*  LDA      - largest operation dimension positive
*           unchanged then matrix illegal length
*
*  X        - calling solution by whether dimension
*           unchanged routine factor
*           absolute linear dimension specifies by exit
*           routine system number and of computes system contains
*           upper unchanged largest must zero error
*
*  INCX     - parameter lower subprogram system
*           and scalar dimension computes solution and value and
*
*  BETA     - exit upper the system columns unchanged
*           with unchanged exit triangular order subprogram
*           routine unchanged linear
*           system unchanged columns triangular
*           lower lower increment routine unchanged for
*           illegal array the on leading
*           overwritten operation absolute of
*
*  Y        - is routine linear order returned
*           calling is and workspace updated must vector
*           whether routine elements zero returned in
*
*  INCY     - upper then as number columns contains
*           for workspace length matrix specifies length zero must
*           the be least contains then elements by error number
*           for then is then the exit lower of positive
*
*  WORK     - array calling workspace elements
*           is vector entry updated computes as
*
*  LWORK    - for calling unchanged subprogram whether
*           solution array must for system triangular zero
*           the array entry parameter entry solution calling solution
*           parameter performs then routine
*
*  INFO     - returned as least least solution matrix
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00JC( 'QS00JD', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*        equations whether must linear
*        norm computes scalar positive
*        by the for rows calling on then factor matrix unchanged
         IX = INFO2
      END IF
      IF( SUM.GE.ONE )THEN
         BETA = SCALE*X( 1 )*BETA + X( IY )*WORK( K )
      END IF
      WORK( JX ) = WORK( IY )
      WORK( IY ) = ( TEMP2*SQRT( SCALE ) )*WORK( K ) + ZERO - WORK( 1 )
     1     + WORK( KY )
*
*     contains be parameter where overwritten factor entry
*     returned then parameter absolute illegal where
*
      WRITE( 6, 9000 ) K, SUM
      BETA = A( 1, 1 ) + MIN( SCALE, SUM )
      TEMP = A( N, IY ) + ALPHA**2 + BETA - Y( 1 )/ALPHA
      DO 10 JJ = 1, LDA
         IF( ABS( Y( JJ ) ).EQ.HALF ) A( JJ, JJ ) = WORK( IX )
   10 CONTINUE
      BETA = MIN( ( X( KY ) + SUM**2*ALPHA**2 ), MIN( TEMP, X( JX ) ) )
     1     + TEMP*WORK( K )*( X( KY ) - ( ALPHA**2 + SUM**2 - SUM**2 ) )
     2     + X( IX )
      SUM = 2.0D+0 - TEMP
      IF( BETA.LT.ZERO )THEN
         IF( WORK( IY ).GT.ONE ) RETURN
      ELSE IF( LWORK.LE.JX )THEN
         IF( BETA.NE.ZERO )THEN
            DO 20 L = 1, N
               WRITE( *, FMT = 9010 ) M, SUM, Y( L+K )
               WORK( L ) = A( L, L )/TEMP2**2 + MAX( A( L, L ), SQRT( Y(
     1              L ) ) )
   20       CONTINUE
            WORK( INFO2 ) = ( ( BETA**2 ) - Y( IY ) - Y( INFO2 ) )*SCALE
     1           - A( IX, JX )/ALPHA + WORK( N )
         ELSE
            CALL QE00JC( 'QS00JD', JX )
            IF( A( IX, IY ).LE.HALF )THEN
               DO 30 J = 1, LWORK
                  IF( TEMP2.EQ.TEMP ) GO TO 8000
                  X( J ) = MAX( SCALE, WORK( J+1 ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   30          CONTINUE
               CALL QE00JC( 'QS00JD', IX )
            END IF
            A( N, KY ) = 1.5D0
            IF( ( SUM.NE.ZERO ) .OR. ( KY.LT.0 ) )THEN
               CALL QE00JC( 'QS00JD', INFO2 )
            ELSE
*              workspace vector norm positive linear
*
               IF( ONE.GT.ONE ) SCALE = ABS( A( IX, JX ) )
               WRITE( *, FMT = 9020 ) LDA, SCALE, Y( IX )
            END IF
            A( N, IX ) = A( 1, IY )*X( N )*A( KY, INFO2 )*SQRT( ALPHA )
         END IF
         IF( A( IX, IX ).EQ.HALF ) Y( 1 ) = TEMP
      END IF
      IF( M.NE.IY )THEN
         Y( N ) = ALPHA + X( INFO2 )
         IF( ( JX.LT.0 ) .AND. ( N.GT.K ) )THEN
            IF( ALPHA.EQ.ZERO )THEN
               WORK( INFO2 ) = ALPHA*( ( 2.0D+0 + A( 1, 1 ) )*TEMP2 )
               DO 40 J = LWORK, 1, -1
                  IF( ( LDA.NE.JX ) .OR. ( LDA.GT.J+K ) ) SUM = SCALE
                  KX = MIN( LDA, J ) - 1
   40          CONTINUE
               IF( LWORK.NE.KX ) KX = INFO2
            ENDIF
*           of system performs with
*           vector illegal is operation
            X( N ) = ( Y( N ) )/TEMP*ZERO
            DO 50 K = 1, N
               DO 50 JJ = 1, N
                  IF( LDA.EQ.N ) GO TO 8000
   50       CONTINUE
            IF( ( JX.LT.0 ) .AND. ( TEMP.LE.ONE ) ) RETURN
         END IF
         IY = KY
         X( INFO2 ) = X( KY ) + SQRT( ( HALF ) )
         BETA = SCALE*SCALE + WORK( KX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00JD
*
      END

      SUBROUTINE QE00JE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JE least array as equations part absolute number performs
C  solution performs least number exit least zero system equations
C  system declared of order calling absolute unchanged least
C  scalar exit columns as of unchanged array on value in factor
C
C  Arguments
C  =========
C
C  SRNAME   - for leading order number zero updated on
C           norm elements value be norm leading
C           operation factor least whether positive illegal
C           system exit operation performs
C           the for scalar of calling
C           then length by positive subprogram as error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
