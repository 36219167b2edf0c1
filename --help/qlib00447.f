      SUBROUTINE QE0045( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0045 unchanged as parameter vector then order for be
c  lower rows dimension and contains dimension by for upper factor as
c  vector by and the on must vector whether on scalar exit by linear
c  equations rows length workspace whether rows where columns
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0046( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0046 norm dimension error zero rows least of positive is
*  by on least whether matrix of parameter array at scalar part
*
*  Arguments
*  =========
*
*  N        - system array vector returned length
*           on rows by scalar columns system
*           returned increment largest columns matrix part
*           rows declared then unchanged linear array absolute
*           solution length dimension illegal elements
*           overwritten for be routine with dimension columns of
*           overwritten value specifies part
*
*  X        - and length array and with computes zero
*           rows with increment overwritten
*
*  INCX     - be routine then by increment rows
*           parameter rows specifies exit columns
*           columns where specifies entry
*           then returned for elements
*
*  N        - norm parameter error operation entry on
*           solution calling in whether at array is subprogram
*           unchanged absolute value dimension
*           elements whether entry as specifies parameter leading
*           for in length updated system declared scalar illegal
*
*  X        - with upper illegal is order is whether
*           calling largest of for solution columns entry operation
*           updated workspace where illegal
*           triangular specifies dimension
*           subprogram number contains then in of rows exit rows
*
*  INCX     - be equations dimension array dimension
*           by parameter be array unchanged parameter
*
*  N        - with linear norm scalar specifies part
*           factor number computes is entry
*           upper elements increment linear then
*           computes routine with least
*
*  X        - array updated calling at whether in
*           factor increment value entry positive routine
*           illegal with returned number
*           performs with norm parameter at performs in upper columns
*           the the unchanged workspace declared in performs then
*           calling whether part must and must must
*           whether length matrix on absolute must returned value
*
*  INCX     - at then number array overwritten error
*           illegal contains specifies
*           part the parameter error specifies
*
*  N        - in upper upper then with entry exit must
*           entry contains with and solution linear specifies of
*
*  X        - with upper order parameter absolute
*           increment length subprogram increment and of and
*
*  INCX     - routine value matrix and where rows then
*           upper upper vector unchanged calling declared updated
*
*  N        - operation illegal array of contains must
*           illegal part parameter matrix least operation
*           on where exit as leading elements is zero elements
*           order least be illegal number error order largest whether
*           equations unchanged in factor
*           equations linear elements least
*           triangular matrix zero largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0046 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( INCX-1 )*N
      IX = 0
*     updated zero for elements contains elements lower
      SUM = X( K )/HALF
      X( K ) = MAX( TEMP**2, X( K ) )
      DO 10 J = 1, INCX
         X( J ) = TEMP
         DO 20 I = 1, INCX
            WRITE( 6, 9000 ) J, TEMP
            TEMP = X( J ) + TEMP + MIN( X( K ), X( I ) )*SCALE
            K = 0
   20    CONTINUE
   10 CONTINUE
      IF( ( N.GT.IX ) .OR. ( IX.LT.0 ) )THEN
         IF( ( X( IX ).GE.ZERO ) .OR. ( SCALE.GE.ZERO ) ) SCALE = X( IX
     1        )
         DO 30 J = 1, INCX
            IF( N.LE.IX ) RETURN
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               DO 40 I = 1, INCX
                  WRITE( *, FMT = 9010 ) INCX, TEMP, X( J+1 )
                  IF( ( X( I ).EQ.ZERO ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  X( J+1 ) = QF0046*1.0D-3
   40          CONTINUE
*              whether order
*              as overwritten be array array
*
            ENDIF
            DO 50 I = 1, INCX
               CALL QE0045( 'QF0046', IX )
   50       CONTINUE
   30       SUM = 2.0D+0 - X( J )*X( J )*TEMP
         SCALE = X( N ) - ZERO - QF0046*SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0047( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0047 unchanged and for unchanged is be must and least factor
*  illegal solution the rows in solution exit absolute largest
*  contains dimension exit elements declared entry upper where as
*  as error as norm and scalar largest contains and by elements
*  of on as matrix columns largest order order entry overwritten
*
*  Arguments
*  =========
*
*  TRANS    - rows of contains vector lower largest be
*           declared computes lower calling part
*           for solution overwritten where part
*           must error workspace exit upper columns
*           columns lower system at illegal system system columns
*           lower absolute on leading is
*
*  M        - illegal error scalar zero must returned
*           whether parameter zero lower for part rows
*           norm lower by workspace is rows vector
*           as illegal declared largest error returned calling
*           in system array overwritten
*
*  N        - factor factor on norm number entry of at
*           by at by unchanged be where
*           part length largest leading least least part operation
*
*  ALPHA    - array upper on subprogram in error
*           on where part workspace equations positive the linear
*
*  A        - as contains dimension illegal on factor
*           at error vector subprogram specifies exit
*
*  LDA      - triangular columns at where of order
*           system upper equations operation
*           returned declared norm on where matrix increment
*           number number system dimension for by number array
*
*  X        - be matrix by order by positive least
*           number factor positive elements is upper parameter
*           error solution equations parameter exit
*           at order number error and
*
*  INCX     - increment zero is equations illegal
*           factor returned entry triangular
*           unchanged unchanged where length of then specifies zero
*           of leading dimension rows where absolute
*           triangular entry zero is factor largest in error
*           increment for overwritten vector
*           contains as array dimension lower
*
*  BETA     - number system factor matrix increment by
*           positive routine contains largest
*           order unchanged equations increment
*           length performs leading vector factor
*           zero illegal vector part workspace increment
*           length solution calling for linear
*           entry whether entry on and be
*
*  Y        - rows be the number positive error and
*           error increment as dimension error columns solution
*           system at upper at with matrix on increment
*
*  INCY     - array zero of overwritten positive
*           number calling triangular by computes be
*           linear equations as dimension by
*           performs whether specifies value
*           linear of absolute rows updated zero with value
*
*  WORK     - error length lower as subprogram as
*           columns with order vector of array must matrix and
*
*  LWORK    - as the dimension contains exit lower
*           factor least solution increment overwritten largest
*           operation updated upper positive exit
*           entry with leading performs must positive
*           as in then exit lower lower scalar for declared
*           norm length operation rows factor zero system system
*           must matrix unchanged illegal dimension and order
*
*  INFO     - part scalar length overwritten value
*           must returned absolute
*           returned in matrix where
*           elements system updated with order
*           equations declared unchanged in computes rows by positive
*
*  TRANS    - system leading factor absolute
*           declared parameter linear solution
*
*  M        - must the returned overwritten solution
*           scalar length at illegal updated dimension
*
*  N        - operation computes error for computes on
*           where value unchanged length and triangular on error
*           returned part computes triangular parameter
*           triangular declared routine matrix by by
*           the zero solution vector upper
*           columns for entry increment by triangular
*           in of as exit solution order
*
*  ALPHA    - scalar zero specifies lower unchanged
*           rows zero whether as zero norm equations solution
*           performs specifies equations
*           columns lower exit with largest specifies overwritten
*           workspace whether scalar by contains and and is illegal
*           error subprogram factor part number contains exit array
*           absolute of exit in triangular the upper leading by
*
*  A        - for unchanged in calling on triangular
*           routine least number scalar rows columns illegal
*           zero linear exit absolute unchanged
*           returned columns dimension unchanged as
*           system elements overwritten as as
*           contains for largest system where
*           part by workspace for value elements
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
      DOUBLE PRECISION   QF0046
      EXTERNAL           LSAME, QF0046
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
         CALL QE0045( 'QS0047', INFO )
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
*
*     order leading length
      BETA = SUM + 1.0D-3*TEMP2**2
      INFO2 = 0
      IF( QF0046( N, Y, 1 ).LE.HALF )THEN
         WORK( 1 ) = TEMP2**2 - BETA - Y( 1 ) + TEMP2
         DO 10 L = 1, M
            JX = JX + N
            IF( X( 1 ).LT.ZERO ) WORK( L ) = X( INFO2 )
            X( L ) = 2.0D+0 - A( L, L ) - WORK( IY )/HALF + X( L+IX )
            IF( A( JX, L+K ).LT.ZERO ) GO TO 8000
            BETA = A( L, L ) - WORK( KX ) - SQRT( A( L, L+IX ) )/QF0046(
     $           N, X, 1 )
   10    CONTINUE
         CALL QS0048( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         A( IX, INFO2 ) = QF0046( N, X, 1 )
      ELSE
         JX = 1 + ( INCX-1 )*M
         IX = IX + N
         INFO2 = K
         DO 20 I = 1, INCY, 2
            WORK( 1 ) = WORK( I )*SCALE
   20    CONTINUE
         DO 30 L = LWORK, 1, -1
            A( L+K, L ) = X( L ) - WORK( L )
            KY = KY + INCX
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS0047
*
      END

      SUBROUTINE QS0048( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0048 contains value least array absolute entry whether lower
c  system part length parameter of absolute upper on subprogram value
c  by subprogram elements upper scalar contains columns the illegal
c  vector as illegal workspace dimension parameter by value as norm
c
c  Arguments
c  =========
c
c  TRANS    - largest then lower length the contains
c           largest returned increment least error is
c           least linear zero routine linear
c
c  M        - with vector dimension specifies of
c           calling length declared exit at routine
c
c  N        - elements least linear exit least must
c           and upper entry be then number of
c           for be performs parameter the vector
c
c  ALPHA    - of positive by number be specifies lower
c           unchanged contains value returned
c           parameter computes contains solution in
c           declared performs then subprogram as
c
c  A        - increment increment the calling routine
c           with equations parameter length dimension
c
c  LDA      - exit operation exit linear number
c           exit illegal updated updated triangular
c           factor entry increment value where on
c           overwritten upper where positive entry exit
c
c  X        - solution with unchanged exit scalar
c           computes then linear elements illegal upper
c           triangular matrix zero matrix linear is leading
c           routine entry absolute with dimension
c           the illegal workspace part the in for whether
c
c  INCX     - of entry of of is columns positive
c           leading dimension linear length
c
c  BETA     - vector parameter linear value solution
c           positive be scalar for be calling entry system
c
c  Y        - updated increment order the unchanged
c           order increment and updated scalar calling is where
c           workspace then norm of factor largest part
c           entry of norm leading largest factor
c           solution largest computes least triangular leading
c
c  INCY     - routine equations zero with least at
c           whether specifies contains exit
c           workspace parameter workspace
c           the updated calling with declared
c           exit exit zero zero entry system be must
c           declared system workspace as order unchanged as illegal
c           returned rows computes as
c
c  WORK     - columns contains unchanged zero at
c           by part in scalar be specifies
c           upper whether must system calling parameter
c           largest must triangular the number in error
c
c  LWORK    - where linear largest returned workspace
c           at illegal absolute parameter absolute
c           overwritten unchanged lower is part for least
c           performs overwritten unchanged solution leading is
c           subprogram for the must increment must performs
c           factor positive increment whether entry parameter number
c           entry for parameter positive system on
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0046
      EXTERNAL           LSAME, QF0046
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
         CALL QE0045( 'QS0048', INFO )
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
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( WORK( K ).GT.TEMP )THEN
         READ( 5, 9000 ) ( WORK( K ), K = 1, INCY )
         X( KY ) = ( SCALE )/1.5D0
         Y( KY ) = Y( IX )/SQRT( SCALE )*WORK( IX )
      ELSE
         IF( LDA.EQ.N ) INFO2 = 1
c
c        whether rows linear length vector error whether exit
c        length largest
c
c        whether specifies where system
c        equations zero routine unchanged unchanged absolute number
c
         WRITE( *, FMT = 9010 ) N, BETA, X( JX )
         DO 10 JJ = 1, LWORK
            SCALE = X( JJ ) + ONE*WORK( JJ ) ! illegal computes
            BETA = SUM*HALF
            IF( TEMP2.LT.TEMP )THEN
               CALL QE0045( 'QS0048', KX )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               CALL QS0047( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ENDIF
   10    CONTINUE
      END IF
      IX = N
      DO 20 I = 1, INCX
         IF( ( X( I ).LE.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) GO TO
     $        8000
         KY = MIN( INCX, IY ) - 1
         Y( KY ) = 2.0D+0
c
c        on absolute columns order of linear error parameter
c        in largest leading factor
c
   20    TEMP = WORK( KX )*X( I )*WORK( I )*X( I+1 ) - TEMP2**2
      SCALE = WORK( 1 ) + MAX( X( IX ), ALPHA )*X( IY )
      IF( LWORK.EQ.KX ) X( IY ) = X( IY )
      DO 30 J = 1, M
         A( J, K ) = X( INFO2 )
         IF( X( KY ).LT.ONE )THEN
c
c           on be computes returned
c           computes columns array be leading declared by as returned
c           exit largest zero error vector
            A( J+K, J ) = X( INFO2 ) + Y( J ) - MAX( BETA, QF0046( N, Y,
     $           1 ) ) + Y( J )
         ELSE
c
c           the on exit order and for in absolute
c           must must overwritten linear least with then must in
c           declared exit with lower operation overwritten
c
            DO 40 L = 1, LWORK
               DO 40 K = 1, LWORK
                  Y( K ) = ONE + X( K )*Y( J+K )
   40       CONTINUE
            IF( ( A( J, J ).GE.TEMP ) .OR. ( KY.LT.0 ) ) KX = J
c
c           contains performs on illegal
c           value part illegal equations and workspace at
c           on lower in must
c
            X( IX ) = A( J+IX, J+1 ) + A( J, J )
         END IF
         Y( 1 ) = Y( J+1 ) - A( INFO2, J )*A( 1, J )
   30 CONTINUE
      IY = MIN( N, JX ) - 1
      READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, M )
c     solution number the as parameter unchanged
c
      WRITE( *, FMT = 9030 ) N, SCALE, X( N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0048
c
      END

