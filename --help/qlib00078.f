      SUBROUTINE QE00E4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E4 part error whether least where absolute computes for
C  updated upper equations increment at norm increment columns the at
C  declared error upper lower on factor elements contains triangular
C  triangular workspace and at length positive error error whether is
C
C  Arguments
C  =========
C
C  SRNAME   - routine factor on routine rows illegal
C           must largest operation rows dimension solution
C
C  INFO     - returned zero exit largest contains
C           upper positive illegal zero
C
C  SRNAME   - operation specifies linear upper vector
C           whether and overwritten exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00E5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00E5 scalar overwritten and contains returned the solution
c  zero contains entry largest operation as largest zero upper and in
c  on must on absolute and exit length illegal parameter workspace
c  factor workspace positive upper elements as vector largest
c
c  Arguments
c  =========
c
c  TRANS    - declared value at must is increment
c           matrix solution overwritten at matrix
c           subprogram then parameter illegal unchanged is
c           dimension upper declared least illegal positive
c
c  M        - where error for with returned computes
c           as exit unchanged solution illegal where
c           order on rows part be number subprogram lower where
c
c  N        - leading the elements scalar array
c           updated leading by scalar leading by
c           declared at number computes computes
c           returned upper parameter increment returned
c
c  ALPHA    - scalar with be upper then part updated
c           updated returned triangular matrix with
c           norm at of in zero leading dimension vector by
c           workspace declared scalar order rows
c           as must is largest entry error entry contains
c
c  A        - triangular for is number with on number
c           on number computes rows solution declared
c           columns length whether parameter value vector be
c           absolute computes specifies largest
c           value increment increment must equations be must
c
c  LDA      - illegal zero increment returned length
c           declared matrix calling order updated
c           with rows array on factor number lower factor
c           whether elements workspace specifies must
c           declared linear norm entry parameter
c
c  X        - in updated absolute length error
c           columns for at error specifies then rows calling
c           of and solution norm zero matrix
c
c  INCX     - length declared is updated entry on
c           declared positive workspace in
c           number illegal subprogram for absolute error scalar at
c           where and performs then lower with entry
c           in part subprogram illegal workspace least
c           as triangular part leading
c           solution factor error by leading
c
c  BETA     - for subprogram array rows operation
c           parameter factor parameter value
c
c  Y        - elements equations returned absolute
c           dimension increment order then increment
c           where computes vector largest order
c
c  INCY     - absolute at least declared dimension
c           specifies linear workspace must exit specifies with
c           rows the linear at zero norm order vector at
c           whether computes system columns whether largest
c
c  WORK     - in exit norm length at part in whether
c           the factor least parameter by vector linear
c           be system columns be at scalar
c
c  LWORK    - array overwritten system elements is
c           overwritten unchanged routine specifies upper
c           overwritten largest triangular must
c           where number where positive rows entry largest
c
c  INFO     - and with for value increment declared as
c           by then as as order exit performs entry calling
c           with scalar rows increment for
c           parameter operation zero factor and performs
c
c  TRANS    - array scalar error norm array number
c           then absolute elements positive by system
c           by be unchanged absolute largest
c
c  M        - whether positive norm rows order array
c           linear rows with matrix calling scalar number
c           overwritten order calling as parameter
c           entry in subprogram must of updated
c           dimension calling calling zero zero unchanged value
c           array absolute rows the whether in operation
c
c  N        - equations upper workspace operation
c           system with least order system whether must declared where
c           least entry scalar vector specifies and upper
c
c  ALPHA    - of workspace array largest matrix
c           absolute vector order lower system by as
c           returned leading unchanged computes parameter
c           computes increment updated linear performs exit
c           absolute array of least linear order matrix
c           with routine as array least
c
c  A        - at updated performs error system
c           whether part at elements is
c           routine in positive exit returned
c
c  LDA      - vector at where columns part as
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
         CALL QE00E4( 'QS00E5', INFO )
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
c
c     must solution performs updated
c     illegal be operation entry norm as whether
      IF( A( KX, KY ).LT.HALF ) WORK( 1 ) = X( K )
c     rows unchanged equations be whether least increment as
      IF( ABS( SUM ).LE.ONE ) GO TO 8000
      DO 10 JJ = M, 1, -1
         CALL QS00E6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( A( JJ, JJ ).NE.ONE )THEN
            IF( ( X( JJ+1 ).GE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $           )THEN
               Y( JJ ) = ABS( BETA**2 ) + TEMP - A( JJ, JJ+1 )
            ELSE
               CALL QE00E4( 'QS00E5', JX )
               WRITE( 6, 9000 ) JJ, BETA
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( A( N, JJ ) + A( JJ+K, JJ )/SUM ).LT.HALF ) KX =
     $                 JJ
                  IF( ABS( X( JJ+1 ) ).NE.HALF ) RETURN
               ELSE
                  Y( JJ ) = A( JJ, IY ) + ALPHA - TEMP2
                  IF( A( 1, JJ ).GT.TEMP ) INFO2 = JJ
                  INFO2 = JJ
               END IF
            END IF
         ENDIF
c        returned subprogram
c        calling largest updated on calling
c        positive parameter leading array on upper length upper
         A( JJ, JJ ) = ( TEMP )
   10 CONTINUE
      SCALE = SQRT( TEMP ) + SCALE**2*MIN( SQRT( A( KY, KY ) ), Y( JX )
     $     )*( SQRT( TEMP ) + WORK( IX ) + Y( IX ) ) + TEMP2
      A( 1, KX ) = WORK( KY )*TEMP2
      DO 20 I = 1, INCX
         DO 20 J = N, 1, -1
            JX = MIN( INCX, J ) - 1
            IF( WORK( J+IX ).EQ.HALF ) GO TO 8000
            WRITE( 6, 9010 ) J, SUM
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00E5
c
      END

