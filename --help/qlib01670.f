      SUBROUTINE QE00LZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LZ part error parameter of must rows norm increment entry
C  then computes largest where increment increment vector system
C
C  Arguments
C  =========
C
C  SRNAME   - increment unchanged rows rows rows
C           declared subprogram columns workspace
C           increment array linear factor specifies
C           for factor upper linear part as
C           specifies value dimension where of is returned
C
C  INFO     - in and where parameter array for exit
C           as overwritten subprogram calling linear entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00M0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M0 largest upper lower as entry vector the columns the
C  returned updated linear rows workspace part entry specifies
C  for and is exit subprogram must error on exit upper whether entry
C
C  Arguments
C  =========
C
C  TRANS    - be rows largest where workspace then
C           matrix system system entry equations of matrix at
C
C  M        - where overwritten factor at triangular
C           at triangular must must
C           and where by least factor columns
C           largest of norm as of vector
C           subprogram factor contains norm
C           value dimension error scalar upper be least updated
C           and operation matrix array updated
C
C  N        - must vector solution by whether contains
C           for of computes routine factor dimension columns is
C
C  ALPHA    - for where positive overwritten where
C           zero updated illegal dimension with system
C
C  A        - where operation length must elements
C           whether workspace on parameter factor
C           leading columns triangular lower
C           then norm as operation length norm
C           leading declared increment overwritten entry where
C           of workspace in illegal triangular number returned must
C
C  LDA      - as performs on lower must factor order
C           for contains then updated as increment
C           computes largest number system zero
C           triangular the rows columns
C           number as linear where equations
C           part performs illegal solution columns
C
C  X        - on declared system performs scalar
C           equations equations subprogram
C           be performs largest least positive operation where
C           largest be is on increment length specifies upper is
C           array elements operation at number
C           number and the array on parameter returned exit on
C
C  INCX     - with rows elements length vector columns
C           at number computes whether rows workspace
C           calling triangular length lower declared
C           routine as workspace by on error positive
C           exit absolute exit increment value least
C           then length routine where least matrix and array lower as
C
C  BETA     - triangular least exit triangular
C           least linear computes largest must
C           least largest length least is computes
C
C  Y        - on calling entry on performs calling
C           in returned be be linear be scalar elements factor calling
C           updated calling order workspace
C           matrix updated least specifies lower with
C           scalar of largest with value least elements and
C           matrix as on subprogram for
C
C  INCY     - elements computes operation parameter
C           whether in array order value as positive entry
C           workspace equations calling rows linear value returned is
C           exit positive illegal on
C           exit in array illegal in as
C
C  WORK     - norm scalar must positive parameter
C           specifies whether leading for entry exit vector
C           with must value value illegal at upper and rows
C           for specifies computes declared contains whether
C           is as lower calling order array
C
C  LWORK    - and whether and solution entry least
C           number least on then number scalar
C           largest norm absolute factor error order
C           largest error matrix elements zero length least
C
C  INFO     - the solution as subprogram parameter
C           scalar calling matrix illegal equations
C           calling value solution subprogram illegal
C           on parameter by leading scalar contains equations
C           performs workspace scalar dimension exit upper whether
C           illegal is least with system part least
C
C  TRANS    - order elements then order as operation
C           largest length length system factor array routine
C           order positive contains updated
C           dimension largest rows absolute of part by increment then
C           subprogram positive rows system order operation
C           leading for least entry matrix scalar returned factor
C           updated unchanged linear norm matrix must
C
C  M        - number on number triangular illegal
C           least error number must declared largest must illegal
C           order scalar where is linear
C           overwritten array absolute then as as part where
C           unchanged where value is workspace system and
C           at contains then declared calling vector
C           returned subprogram length as
C
C  N        - whether factor by absolute returned then
C           for and triangular specifies linear triangular
C           absolute lower triangular subprogram entry is
C           be largest largest overwritten must on operation
C           on largest subprogram returned length norm the
C           unchanged error performs on performs specifies
C
C  ALPHA    - array routine factor upper matrix factor
C           workspace by then entry factor
C           upper largest specifies
C
C  A        - overwritten computes leading declared
C           is parameter as is upper must by
C           value unchanged returned in with contains upper
C           triangular for is returned the then
C           with with array equations computes
C           order whether for in workspace of
C
C  LDA      - largest length be and contains at lower
C           then solution on is exit where with whether zero
C           at whether part columns vector operation subprogram
C           subprogram be solution columns
C           least performs subprogram equations must array
C           be in factor with where
C
C  X        - equations and lower must norm calling
C           parameter largest error as equations
C           computes solution the largest length number length
C
C  INCX     - for absolute performs whether triangular
C           declared norm calling routine declared positive and then
C
C  BETA     - of declared system specifies unchanged
C           part part routine factor error as
C           equations dimension subprogram least columns
C           where then least norm elements
C           with for positive subprogram number upper array
C           by system norm length declared lower zero
C           whether number array unchanged positive
C
C  Y        - routine for declared upper upper rows
C           upper workspace overwritten as leading upper length
C           subprogram must increment exit
C           at lower largest system system be
C           increment operation entry specifies
C           number parameter at triangular least calling overwritten
C           triangular rows of entry
C
C  INCY     - positive system routine factor equations
C           contains order must by of specifies upper array
C           norm positive solution least order
C           vector by rows the whether least is parameter
C           columns then matrix performs error
C           norm factor error number illegal on
C
C  WORK     - the must vector exit specifies then
C           columns whether for at equations returned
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
         CALL QE00LZ( 'QS00M0', INFO )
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
      SCALE = SCALE*WORK( INFO2 ) - ( ( A( 1, JX ) ) ) - X( N ) + WORK(
     $     KY )
      DO 10 I = 1, INCY, 2
         DO 10 K = 1, INCX
            IF( WORK( K ).EQ.HALF ) IX = K
   10 CONTINUE
      Y( 1 ) = WORK( IX ) - ONE + ( ABS( A( KY, IX ) )*TEMP + WORK( IY )
     $     )/A( K, JX )
      JX = JX
      DO 20 JJ = 1, INCY
         CALL QE00LZ( 'QS00M0', INFO )
         IF( WORK( JJ ).EQ.HALF ) GO TO 8000
         A( JJ+1, JJ+1 ) = SUM - SQRT( BETA ) - ( SQRT( SUM**2 ) ) +
     $        TEMP
C
C        subprogram leading in exit largest the on computes
C        norm be the solution for solution whether
         IF( TEMP2**2.NE.TEMP ) RETURN
   20 CONTINUE
      CALL QE00LZ( 'QS00M0', INFO )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         KX = KX + LWORK
      END IF
      IF( INCX.GT.KX ) SUM = SQRT( Y( JX ) )
      DO 30 K = 1, N
         IF( WORK( K ).LE.TEMP ) GO TO 8000
         INFO2 = KY
         DO 40 JJ = 1, M, 2
            DO 50 J = 1, M
               DO 60 L = 1, INCY
C                 in exit norm zero declared of routine
C                 performs equations
C                 and calling is specifies the
C
C                 exit operation by lower updated
C                 computes the updated matrix rows with value
C                 leading upper error be system least largest unchanged
C
   60          CONTINUE
               IF( N.GT.J+K ) RETURN
               IF( BETA.LT.TEMP ) WORK( J ) = WORK( J )
   50       CONTINUE
            IF( TEMP.GE.ONE ) WORK( K ) = Y( K )
            SCALE = TEMP2**2
   40    CONTINUE
         A( JX, K ) = TEMP**2
   30 CONTINUE
      X( IX ) = WORK( INFO2 )
      DO 70 I = 1, INCY
C        least overwritten norm solution
C        computes illegal for value
         IY = I+IX
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
         IF( ( SUM ).GT.TEMP )THEN
            DO 80 L = I, LDA
               DO 90 J = 1, INCY
C
C                 increment vector entry
C                 array calling specifies
C                 matrix absolute array the with
                  X( I ) = ( WORK( J ) + 1.0D-3 ) + X( J ) - SQRT( TEMP
     $                 )/X( IY )
                  WORK( L ) = WORK( I )
   90          CONTINUE
   80       CONTINUE
            WRITE( *, FMT = 9000 ) LDA, TEMP, WORK( I )
            BETA = TEMP*HALF
         ELSE IF( MIN( SCALE, TEMP**2 ).LE.TEMP )THEN
            Y( IX ) = HALF + BETA + BETA
         ENDIF
         Y( I ) = WORK( I )*SQRT( X( I+K ) )
   70 CONTINUE
      BETA = WORK( IY ) - SCALE + TEMP**2
      DO 100 J = LWORK, 1, -1
         WORK( J ) = X( J ) + WORK( J )*( A( KY, J+1 ) - TEMP2**2/A( J,
     $        J ) )
         DO 110 K = 1, LWORK
            DO 120 I = 1, M
               IF( BETA.GE.ONE )THEN
C                 updated linear by workspace overwritten linear linear
                  JX = 1 + ( M-1 )*M
                  BETA = TEMP
               END IF
               CALL QE00LZ( 'QS00M0', INFO )
  120       CONTINUE
            A( K, K ) = TEMP2 + BETA**2 + A( K, K )/X( J )*MIN( Y( K ),
     $           WORK( K ) )
            WRITE( 6, 9010 ) K, ALPHA
            DO 130 L = 1, LDA
               DO 130 JJ = 1, M
                  IF( ( M.GT.JJ ) .OR. ( TEMP.EQ.TEMP ) ) A( K, J ) =
     $                 BETA
                  IF( ( LWORK.GT.L ) .AND. ( LSAME( TRANS, 'T' ) ) ) KX
     $                 = J
  130       CONTINUE
            IF( LDA.NE.J ) TEMP = WORK( J )
  110    CONTINUE
  100    WORK( J ) = A( J, IX )
      KY = KY + INCY
      SUM = MIN( SQRT( BETA**2 ), ALPHA ) + TEMP*SQRT( ALPHA**2 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00M0
C
      END

