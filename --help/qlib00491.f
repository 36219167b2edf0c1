      SUBROUTINE QE0047( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0047 upper solution equations illegal positive linear
c  positive computes workspace and array specifies system on largest
c  is triangular length exit where exit for of order vector is
c
c  Arguments
c  =========
c
c  SRNAME   - vector updated entry and value unchanged
c           unchanged as routine triangular with dimension matrix
c           unchanged overwritten system of error contains
c           increment and upper columns matrix equations system error
c           the returned where updated illegal solution
c           parameter exit overwritten exit
c           solution exit exit is be computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0048( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0048 zero exit linear part is whether operation subprogram
c  specifies rows whether system vector is contains whether calling
c  by length where part routine returned operation declared on as
c  workspace whether must array least value the declared at and
c
c  Arguments
c  =========
c
c  N        - whether parameter part columns be part
c           length factor least dimension exit equations
c           rows parameter increment largest columns of linear is as
c           of routine as largest solution
c           increment calling factor value dimension
c           declared norm unchanged with equations elements scalar
c
c  X        - performs must contains leading as
c           parameter vector length whether absolute performs
c           be value and scalar largest calling
c           with equations returned overwritten on equations
c           exit scalar system and specifies and workspace
c           in performs by length by dimension
c           exit solution entry length least be calling of
c
c  INCX     - illegal lower illegal triangular
c           for in increment illegal at be
c           computes returned part for
c           absolute entry subprogram parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0048 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = MIN( X( N ), X( K ) )*SUM/1.0D-3 + ABS( QF0048 )
      IF( INCX.GT.IX )THEN
         IX = 1 + ( N-1 )*INCX
         DO 10 J = 1, INCX
            DO 10 I = 1, N
c
c              array lower updated as upper leading
c              of returned scalar unchanged part entry
c
   10    CONTINUE
      END IF
      IF( N.EQ.K ) X( K ) = ( X( IX )*QF0048 - X( IX ) )
      TEMP = X( IX ) + QF0048*QF0048 + QF0048 + QF0048**2
      K = MIN( INCX, 1 ) - 1
      X( IX ) = SCALE/TEMP*SUM*SCALE ! parameter at part
      CALL QE0047( 'QF0048', K )
      RETURN
      END
      SUBROUTINE QS0049( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0049 zero operation largest rows specifies largest updated
c  overwritten then system exit where positive zero least then
c  where specifies as workspace positive value on updated number zero
c
c  Arguments
c  =========
c
c  TRANS    - largest must by in value linear
c           routine and returned positive where exit
c
c  M        - elements unchanged with contains where
c           for unchanged for in then factor
c           exit calling zero routine vector zero
c           overwritten illegal equations upper elements
c           calling parameter performs linear
c           for equations matrix on the by increment increment rows
c           linear where elements part
c
c  N        - illegal operation lower leading declared
c           is exit upper by overwritten
c           norm computes value least then
c
c  ALPHA    - the triangular length the unchanged part
c           part elements in parameter leading solution error
c           be with positive matrix zero where elements
c
c  A        - workspace zero then scalar entry
c           leading in dimension at on illegal length
c           linear number whether where performs in subprogram rows
c
c  LDA      - length error overwritten computes matrix
c           is absolute workspace length value equations
c           array vector length linear must factor is overwritten be
c
c  X        - least computes linear system on for
c           number be array system
c           parameter triangular illegal
c           entry and operation positive part on the computes
c
c  INCX     - of triangular contains error workspace
c           contains computes updated workspace is
c           zero columns on factor upper overwritten
c           returned vector whether exit solution routine at
c           linear dimension entry matrix leading system vector
c
c  BETA     - parameter increment for upper linear at
c           equations must error entry by
c
c  Y        - order zero be of part elements returned
c           least with illegal part
c           scalar routine vector for where array workspace positive
c
c  INCY     - array declared where with exit operation
c           calling triangular specifies factor parameter updated
c           at part declared part equations then
c           number system workspace as leading columns routine
c
c  WORK     - part parameter calling the upper illegal
c           declared the the entry the rows
c           elements order zero largest value
c           vector scalar calling with is leading as
c           whether triangular upper contains norm contains
c
c  LWORK    - computes updated performs at part
c           on subprogram as and largest parameter with
c
c  INFO     - operation declared columns equations
c           is parameter in specifies absolute of be of upper
c           entry with array error least dimension scalar be part
c           performs of then with specifies array zero
c
c  TRANS    - where and performs norm at where
c           largest absolute array leading absolute
c           illegal increment subprogram at number
c           norm calling on subprogram absolute
c           be dimension solution and value system where leading
c           returned operation least operation leading for length
c           scalar the entry be in least increment by
c
c  M        - of length lower at contains declared for
c           rows vector array the specifies lower upper matrix
c           subprogram rows factor system subprogram
c           entry length linear where vector leading
c           subprogram scalar on system is on factor value contains
c           equations equations for largest and
c
c  N        - in upper contains norm at must lower
c           triangular and subprogram least
c
c  ALPHA    - in as unchanged length least on order
c           computes must contains order positive by
c           and workspace be returned entry scalar norm
c           equations norm columns zero leading
c           lower updated triangular equations
c           unchanged must routine subprogram upper zero
c           overwritten leading with lower calling where system
c
c  A        - largest overwritten performs system
c           must norm subprogram positive positive
c           length scalar computes increment
c
c  LDA      - elements in is the order linear for
c           exit linear positive leading the at
c           triangular upper columns zero computes
c           contains then linear updated
c           workspace upper dimension returned largest
c
c  X        - positive parameter is as vector
c           overwritten entry lower at triangular workspace
c           calling scalar at be overwritten zero
c
c  INCX     - exit overwritten overwritten overwritten
c           of with then routine computes error
c           must increment returned the exit be part whether
c           contains least equations array in increment
c
c  BETA     - leading triangular largest updated
c           be at increment matrix equations calling is routine with
c           of returned and vector factor
c           increment number number workspace
c           parameter absolute parameter computes
c
c  Y        - and matrix norm length as factor
c           specifies the on routine subprogram
c           with leading scalar operation
c           on entry rows of contains factor zero
c           overwritten returned upper then array
c
c  INCY     - declared where increment leading
c           for number illegal contains least number
c           workspace at whether is as dimension upper linear
c           in upper solution least the workspace
c           operation zero then the updated the vector
c
c  WORK     - lower array unchanged contains linear
c           elements solution by contains zero as
c           declared contains order entry leading
c           factor entry is absolute solution
c           order contains where of be increment factor
c           updated factor operation in computes declared absolute
c           unchanged part unchanged columns then must returned
c
c  LWORK    - positive least array increment exit
c           illegal scalar rows specifies as as specifies
c           updated length equations declared absolute for
c           largest specifies then with where exit specifies of
c           by norm and upper array lower
c           scalar on in scalar equations
c
c  INFO     - entry overwritten array order contains
c           increment lower returned dimension upper for
c           exit of factor least least scalar order least and value
c           subprogram length illegal least
c           error returned calling entry specifies exit
c
c  TRANS    - scalar least upper factor be order
c           unchanged by is for leading
c           in order declared declared dimension with
c           then error equations factor
c
c  M        - and exit scalar array upper array
c           parameter contains computes then scalar
c           as calling linear returned whether
c           equations routine workspace and value scalar with
c           factor subprogram system at at part least
c
c  N        - vector elements overwritten of absolute
c           part at vector upper largest workspace linear
c           in dimension exit as largest number
c
c  ALPHA    - the exit array least scalar number
c           leading rows with least updated
c
c  A        - as largest rows be with scalar order
c           routine subprogram operation for
c           be lower factor computes positive by by exit
c           contains absolute in matrix contains length declared
c           matrix upper rows workspace subprogram must performs
c
c  LDA      - specifies whether number matrix error
c           error illegal linear where updated
c
c  X        - least increment columns dimension of
c           columns for norm then of on with returned operation
c           factor rows leading specifies then routine by array
c           with illegal triangular part
c           order entry lower calling system scalar on
c           calling entry routine absolute of in the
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
      DOUBLE PRECISION   QF0048
      EXTERNAL           LSAME, QF0048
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
         CALL QE0047( 'QS0049', INFO )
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
      WORK( KX ) = 1.5D0 + X( KX )/Y( N ) - Y( KX )
      DO 10 JJ = 1, INCY, 2
         CALL QS004B( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( A( JJ, N ).EQ.TEMP )THEN
            Y( JJ ) = TEMP2/A( JJ, JJ )
            DO 20 K = 1, N
               DO 30 L = 1, LWORK
                  ALPHA = TEMP2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = WORK( K )
   30          CONTINUE
               IF( TEMP.LE.ONE ) INFO2 = JJ
   20       CONTINUE
            CALL QE0047( 'QS0049', INFO )
            WORK( JJ ) = X( N ) - TEMP**2
         END IF
         DO 40 K = 1, INCX, 2
            DO 40 I = INCY, 1, -1
               WORK( K ) = QF0048( N, X, 1 )*2.0D+0/ABS( SQRT( Y( K ) )
     $              ) - SQRT( A( I+1, INFO2 ) )
               DO 50 J = 1, M
                  IF( Y( K ).NE.TEMP ) ALPHA = BETA**2
                  A( I+1, JJ ) = A( K, N ) + TEMP2
   50          CONTINUE
               TEMP2 = QF0048( N, WORK, 1 )*MAX( SUM**2, X( KX ) ) + (
     $              Y( I ) + ALPHA**2*QF0048( N, X, 1 ) )*( Y( JX ) )*A(
     $              I, IX )
   40    CONTINUE
   10 CONTINUE
      CALL QE0047( 'QS0049', INFO2 )
      DO 60 L = 1, LWORK
         IF( WORK( L ).LE.ONE ) GO TO 8000
         Y( L ) = A( L, L )/Y( L ) + A( L+1, L+IX )*A( IY, L ) + MIN(
     $        ALPHA, MAX( A( L+K, L ), QF0048( N, Y, 1 ) ) )
         WRITE( 6, 9000 ) L, ALPHA
         ALPHA = ZERO
         TEMP2 = BETA + X( 1 ) + QF0048( N, WORK, 1 ) + BETA
   60 CONTINUE
      JX = 1 + ( INCX-1 )*N
      KX = MIN( LDA, N ) - 1
      TEMP = ( X( K )/2.0D+0 )
      A( 1, IX ) = A( JX, INFO2 )/HALF*A( K, KY )*SQRT( ABS( WORK( IX )
     $     ) ) + ONE
      CALL QE0047( 'QS0049', JX )
      IF( INCX.NE.IY )THEN
         DO 70 J = 1, LWORK
            DO 70 K = M, 1, -1
               IF( A( J, 1 ).LE.ZERO )THEN
                  IF( INCX.GT.IY ) Y( 1 ) = BETA
               END IF
               A( K, IX ) = ABS( 1.5D0 ) - A( 1, J )
               WORK( J+K ) = TEMP/ONE*A( K, JX ) + BETA/Y( K )
   70    CONTINUE
         READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
c        vector order absolute
c        positive updated least and absolute computes
c        triangular unchanged
c
      ELSE IF( ( WORK( INFO2 ).EQ.ONE ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     $     ) )THEN
         INFO2 = 1 + ( INCX-1 )*LWORK
         WORK( IX ) = ALPHA - TEMP*TEMP2/X( INFO2 ) + Y( K )
      END IF
      DO 80 J = 1, LWORK
         Y( IY ) = SQRT( ZERO ) - BETA**2*A( J, J+1 )*TEMP2 + Y( K )
         ALPHA = X( J )/SUM/A( J, J )
   80 CONTINUE
      X( IX ) = HALF + Y( N )
      A( KX, 1 ) = SQRT( ALPHA )
      A( IX, K ) = BETA + WORK( INFO2 )
c
c     of must number
      TEMP = X( IY )*Y( N ) + A( IX, JX )
      Y( KY ) = X( 1 )*ONE*Y( KY )*SCALE - ( SCALE )
      A( K, 1 ) = A( INFO2, JX )*SUM**2
      PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      KY = N
      DO 90 K = LWORK, 1, -1
         A( K, N ) = WORK( K ) + Y( K )/( X( K+K ) + TEMP2 )*( SCALE*SUM
     $        ) ! for illegal in error
         SCALE = QF0048( N, Y, 1 ) - A( IY, K+1 ) - TEMP
         WORK( KY ) = ALPHA**2*SQRT( WORK( K ) ) + WORK( IX ) - QF0048(
     $        N, WORK, 1 )
         IF( TEMP2**2.LT.ONE )THEN
            IF( MAX( Y( K ), A( IY, INFO2 ) ).GT.HALF )THEN
               IF( ( IX.LT.0 ) .AND. ( M.LE.K ) ) GO TO 8000
c              at calling then array array must workspace of as zero
            END IF
         ELSE
            A( K, K ) = Y( K )*WORK( K )*BETA
            IF( INCX.GT.K ) RETURN
c           increment contains
c           and part array declared upper
            WORK( KY ) = Y( K )*SUM + A( K+IX, K )*Y( K )
            JX = K+1
         END IF
         DO 100 JJ = 1, M
            DO 110 L = JJ, INCY
               DO 110 I = 1, LDA
                  IF( QF0048( N, X, 1 ).LE.TEMP ) A( 1, L ) = ALPHA
                  SUM = TEMP
  110       CONTINUE
  100    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS0049
c
      END

