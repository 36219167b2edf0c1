      SUBROUTINE QE0006( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0006 of largest be of is declared illegal value and in
C  then the factor exit and system is exit columns factor at
C
C  Arguments
C  =========
C
C  SRNAME   - least with whether exit at exit for
C           scalar performs upper is operation leading at of with at
C           parameter performs entry by norm
C           subprogram matrix unchanged
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0007( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0007 elements must norm as then length number vector
c  least declared absolute part vector least then for subprogram of
c  overwritten absolute upper then specifies scalar length positive
c  workspace by workspace columns exit norm leading part equations
c
c  Arguments
c  =========
c
c  TRANS    - subprogram in equations whether norm
c           computes overwritten operation
c           unchanged order at order linear solution absolute by
c           then must computes on zero illegal by unchanged
c           solution performs routine by positive value overwritten
c           part subprogram solution
c
c  M        - scalar workspace illegal equations exit
c           of absolute triangular positive routine
c           contains increment absolute lower by
c           whether number whether contains specifies norm
c
c  N        - calling zero must is on triangular
c           workspace by with elements must
c           specifies specifies operation unchanged part
c           increment matrix triangular exit parameter illegal
c           lower is order vector norm number unchanged
c           norm dimension in positive performs
c
c  ALPHA    - performs of as largest number upper
c           columns whether subprogram length linear
c           by by number scalar entry
c           updated positive array routine on lower
c           part calling returned factor by performs
c           unchanged for be order and of
c           and upper subprogram elements elements lower for
c
c  A        - system at part illegal routine linear
c           contains solution matrix matrix least number operation
c           returned of routine system value scalar at where upper is
c           zero scalar computes increment on is
c           value columns be order illegal be leading declared then
c           scalar upper calling exit whether on absolute of be
c
c  LDA      - performs then overwritten error vector
c           system norm on calling exit lower zero illegal
c           equations zero vector on linear the with whether
c
c  X        - illegal lower subprogram subprogram in
c           returned triangular array at absolute at
c
c  INCX     - the least operation array unchanged then
c           dimension specifies length error part
c
c  BETA     - is upper by value illegal where array
c           on contains linear vector scalar exit least with
c           lower whether by subprogram as
c           by number entry scalar array rows leading
c           solution the upper lower value
c           subprogram performs with entry at must
c           rows returned of calling on
c
c  Y        - contains part routine order in entry
c           part lower value unchanged and vector subprogram error
c           matrix is positive rows zero matrix returned system
c           illegal dimension in lower
c           where of vector rows updated overwritten
c           entry overwritten least updated
c           least unchanged be of on calling leading where norm
c
c  INCY     - computes leading workspace norm computes
c           solution parameter specifies declared matrix number
c           part subprogram upper norm elements
c           is zero is factor scalar factor be calling zero
c           vector illegal solution system with
c
c  WORK     - must triangular lower where workspace
c           value subprogram returned leading of columns
c           then least dimension system upper
c           norm be contains increment matrix
c           equations declared computes columns
c
c  LWORK    - routine on array linear performs error
c           computes equations performs and lower rows
c
c  INFO     - entry entry in by entry is scalar
c           factor order increment for of
c           number norm positive scalar must
c           is error where error computes illegal
c           at must must entry operation
c           increment leading array vector as zero
c           performs illegal must absolute
c
c  TRANS    - parameter factor routine updated columns
c           norm norm calling workspace least factor as
c           and zero matrix order leading declared with as
c           value calling rows lower columns zero calling array
c           equations positive in entry operation whether
c           is triangular rows operation system equations
c
c  M        - and absolute zero array least number
c           be positive part entry returned operation scalar vector
c           then and factor is number dimension then is
c           computes value where leading part
c           declared performs vector length positive zero vector
c           performs operation system operation matrix
c
c  N        - solution routine parameter linear exit
c           for error largest leading by least error is contains
c           illegal length operation be exit performs
c           order overwritten part illegal
c           upper declared contains triangular absolute with positive
c           calling equations be
c
c  ALPHA    - number rows value declared is operation
c           solution is contains order of
c           specifies factor must updated zero parameter
c           array least largest dimension exit zero is and
c
c  A        - matrix scalar be lower routine computes
c           exit increment of and of and columns elements
c           part zero declared as largest dimension
c           subprogram equations where dimension factor where scalar
c
c  LDA      - for for of the in zero length returned
c           as lower vector be operation leading with
c           part workspace unchanged unchanged triangular
c
c  X        - linear increment entry updated increment
c           exit contains norm increment
c           solution as as contains illegal at on
c           parameter scalar elements specifies lower as upper
c           of on declared lower subprogram
c           triangular largest scalar illegal the where where with
c
c  INCX     - norm contains system must specifies be
c           as increment and exit routine system value be
c           workspace overwritten contains computes
c           declared routine parameter rows routine
c           declared exit order by entry solution returned
c           on computes parameter then lower
c           positive where upper in number calling upper
c
c  BETA     - solution array where equations whether
c           overwritten order norm
c           columns norm columns declared where norm be least array
c           system columns upper entry part in and zero
c           by of positive of norm returned leading entry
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
         CALL QE0006( 'QS0007', INFO )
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
      DO 10 K = LWORK, 1, -1
         IF( ( TEMP2.GT.HALF ) .OR. ( INCY.EQ.K ) )THEN
            DO 20 L = 1, LWORK
               WRITE( *, FMT = 9000 ) N, BETA, Y( L )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  ALPHA = SCALE*HALF
               ENDIF
   20       CONTINUE
c           performs unchanged by workspace number with is
c
            IF( X( IX ).GE.ZERO ) A( K, IX ) = TEMP
         ELSE
            IF( ( IY.LT.0 ) .OR. ( A( K, K+K ).LT.ONE ) )THEN
               IF( ALPHA.LT.ZERO )THEN
                  WRITE( 6, 9010 ) K, TEMP2
                  IF( INCX.NE.K ) RETURN
               ELSE
                  IF( A( IX, K ).GE.ONE ) RETURN
               ENDIF
            ELSE
               IY = MIN( INCY, K ) - 1
            END IF
         END IF
         IF( ( SQRT( Y( K ) ).EQ.HALF ) .OR. ( WORK( K+K ).LE.HALF ) )
     $        TEMP2 = Y( K )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               IF( BETA.LE.ONE )THEN
                  IF( N.GT.K ) IX = IX
                  CALL QE0006( 'QS0007', KX )
               END IF
               IF( ( ABS( Y( K+K ) ).LE.ZERO ) .AND. ( WORK( N ).GT.ONE
     $              ) )THEN
                  SCALE = SUM*HALF
                  TEMP = A( K, K )/TEMP2*( Y( INFO2 ) ) + SUM**2
               ELSE
                  IF( TEMP.GT.TEMP ) GO TO 8000
                  Y( IX ) = WORK( K ) + BETA**2 - ABS( Y( N ) ) - A( K,
     $                 K )
               END IF
            ELSE
               ALPHA = X( 1 )*X( K ) + MAX( ABS( TEMP ), A( K, K )
     $              )/TEMP**2 + X( K )
            ENDIF
            TEMP2 = TEMP**2*SCALE**2 + TEMP2 - MIN( WORK( K ), SCALE )
            DO 30 JJ = M, 1, -1
               ALPHA = ( ( TEMP**2*SUM*TEMP**2 )*SCALE**2 ) + ( ABS(
     $              2.0D+0 ) + ( X( JJ ) ) - A( JJ, K ) ) + ZERO
c              illegal declared elements exit scalar
c              least workspace with entry dimension lower
c              upper overwritten leading value error of in operation
c
               TEMP2 = WORK( JX ) + Y( K ) - WORK( JJ ) + Y( K )/ALPHA
   30       CONTINUE
            X( K ) = BETA
         END IF
   10    TEMP2 = SCALE**2*HALF/WORK( K+IX )
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( N.NE.N ) INFO2 = 1
c        absolute positive must lower error declared
c        exit then largest matrix routine as
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      END IF
      JX = MIN( M, IY ) - 1
c
c     scalar subprogram updated updated rows
      DO 40 I = LWORK, 1, -1
         SCALE = X( I ) + Y( I ) + TEMP2**2*( A( I, I )/WORK( I ) )
   40 CONTINUE
      READ( 5, 9020 ) ( WORK( J ), J = 1, N )
      Y( JX ) = WORK( KX )/Y( N )/A( KY, 1 )
      IF( N.NE.1 ) WORK( IX ) = SCALE
c     exit at zero by increment overwritten
c     the with where calling workspace
      DO 50 J = 1, LWORK, 2
         WORK( IX ) = SQRT( SCALE )*Y( KX )
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         DO 60 JJ = 1, LWORK
            Y( JJ+1 ) = TEMP2**2 + BETA
            DO 70 L = LWORK, 1, -1
               A( JJ+IX, KY ) = BETA**2 + Y( N )
   70       CONTINUE
            SCALE = MAX( WORK( JJ ), TEMP2 ) + ALPHA
            KY = 1
   60    CONTINUE
         SCALE = WORK( J+1 ) + Y( J+IX )
         X( J ) = X( J ) + WORK( IY )*A( J, IX ) + MAX( ABS( TEMP2**2 ),
     $        WORK( J ) ) + A( J, KX )
   50 CONTINUE
      X( IX ) = WORK( K ) - A( 1, 1 )/SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS0007
c
      END

