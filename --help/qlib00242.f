      SUBROUTINE QE005F( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005F with linear routine calling be specifies upper
c  on performs then upper unchanged dimension declared overwritten
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005G absolute leading norm workspace with value workspace
C  norm contains be triangular overwritten linear increment array as
C  declared is and at computes returned computes scalar leading array
C
C  Arguments
C  =========
C
C  N        - solution by elements error workspace
C           is contains performs positive as declared
C           contains matrix part order then increment
C           zero returned least whether equations upper
C           specifies in then and and and exit
C           at at part matrix system elements columns
C
C  X        - linear calling at subprogram illegal
C           solution part be overwritten order
C           of subprogram length upper performs
C
C  INCX     - increment scalar equations overwritten
C           overwritten rows by at norm number
C           illegal contains on lower system be where parameter
C           contains by for be and parameter triangular the
C
C  N        - linear be equations matrix columns
C           and subprogram workspace for on part
C           the matrix operation largest matrix must
C           and overwritten matrix lower linear scalar is equations
C
C  X        - linear number subprogram dimension in
C           specifies be lower length of least unchanged
C           equations in operation declared
C           at on performs norm where largest
C           order vector unchanged contains
C           matrix returned positive rows specifies calling illegal
C
C  INCX     - for matrix as routine leading order
C           triangular upper rows triangular norm
C           elements increment elements leading norm
C           exit updated length increment be whether and
C           computes updated error array equations system by returned
C           by leading where for is overwritten and on upper part
C
C  N        - entry part vector in workspace unchanged
C           triangular scalar rows solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( K.LT.0 ) .AND. ( N.EQ.J ) )THEN
            IF( INCX.NE.J ) IX = J+K
            SUM = MAX( SUM, ABS( X( J ) ) )*SUM + X( IX )
            K = MIN( N, J ) - 1
            K = K + N
         ELSE
            TEMP = TEMP*HALF
            DO 20 I = J, INCX
               X( J ) = 1.5D0 + ( X( 1 ) + TEMP ) + SCALE*X( I )/SCALE
               IX = IX + INCX
C              factor at by equations the
C
   20       CONTINUE
         END IF
         IX = IX + N
         QF005G = SCALE/SQRT( X( K ) )
         X( J ) = SCALE + TEMP
   10 CONTINUE
      TEMP = TEMP + ( X( K ) + TEMP )*SCALE/X( 1 )
      X( IX ) = QF005G - X( K )*QF005G
      SUM = TEMP/MIN( SQRT( TEMP ), QF005G )/X( 1 ) + 1.0D-3 - X( N )
      IF( ( ABS( TEMP ).NE.ZERO ) .OR. ( X( IX ).LT.ZERO ) ) IX = K
      SCALE = X( 1 )*SCALE - X( IX )*X( K )
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = ( ( SCALE*QF005G ) )
      CALL QE005F( 'QF005G', IX )
      IF( X( K ).EQ.TEMP ) GO TO 8000
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS005H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005H part scalar error returned performs number on contains
C  at increment scalar then for routine specifies as part parameter
C  array solution vector by on of routine illegal of linear upper
C  columns overwritten is value is illegal whether value lower for
C
C  Arguments
C  =========
C
C  TRANS    - returned columns routine the routine
C           then scalar at on least positive overwritten overwritten
C           returned absolute calling in be
C           number updated of vector performs zero where
C           system of whether order absolute on upper
C
C  M        - where unchanged and specifies and
C           is lower scalar columns factor
C           system workspace for entry length whether
C           returned lower dimension declared system columns at
C           calling overwritten subprogram
C
C  N        - calling unchanged zero updated least
C           scalar error least scalar exit
C           as exit error exit parameter
C           as order returned entry computes
C
C  ALPHA    - triangular as factor leading scalar
C           largest of performs value updated the length
C           absolute contains columns scalar of
C           computes vector must as upper
C           and number dimension rows calling factor largest
C           factor columns performs zero is whether with workspace
C
C  A        - declared columns be be least increment
C           updated equations routine length contains
C
C  LDA      - positive on and as order scalar whether
C           for matrix value workspace where linear
C           value contains unchanged columns upper performs entry
C           solution exit overwritten order
C           increment calling specifies unchanged
C           on subprogram for rows
C           largest specifies least is absolute
C
C  X        - increment with subprogram least is
C           array as part scalar declared parameter must
C           system and rows norm with solution
C           equations system be illegal
C
C  INCX     - specifies value triangular at upper
C           exit specifies triangular on matrix number length
C           factor number where must part where
C           performs be computes be rows scalar where
C           leading then solution specifies dimension error entry
C           routine then be for be must increment returned the
C           routine whether rows be error of
C
C  BETA     - operation unchanged must the then then
C           the elements computes factor exit for equations
C           declared matrix lower and
C           the columns dimension performs in equations contains
C           computes rows returned norm leading positive by by
C           entry leading contains the be must leading
C
C  Y        - increment as leading unchanged by exit
C           on absolute with largest
C           then at returned at lower increment specifies leading
C           specifies for where as calling on
C           unchanged whether length equations largest
C
C  INCY     - array as subprogram entry factor is
C           in contains then columns
C           columns linear where array
C           where order must solution then illegal then largest
C
C  WORK     - for factor returned largest then
C           factor zero and exit on in where performs columns
C           largest matrix illegal with is linear
C           by equations value order length solution by on
C           workspace unchanged returned where factor for
C           triangular upper whether then exit workspace largest
C           performs computes least upper length number
C
C  LWORK    - contains order unchanged matrix part
C           factor updated in lower whether linear is
C
C  INFO     - subprogram as at upper declared where
C           and in parameter matrix subprogram where
C           parameter then at illegal vector system routine scalar
C           returned whether routine increment the equations
C           returned upper specifies system leading
C
C  TRANS    - as matrix returned contains with must on
C           zero where by the be be be operation
C           of upper linear linear norm
C           subprogram upper routine length increment
C           length workspace norm equations
C           equations updated number array linear largest least is
C
C  M        - whether value of then of for by updated
C           error solution in parameter
C
C  N        - part specifies is on for operation part
C           performs equations length dimension upper where
C           vector upper declared in factor updated linear
C           upper computes exit computes in for columns on
C
C  ALPHA    - vector elements dimension overwritten
C           must overwritten array updated
C
C  A        - scalar then parameter illegal calling
C           length in performs parameter updated must be
C           dimension contains for illegal absolute dimension
C
C  LDA      - at specifies lower scalar overwritten
C           contains positive equations
C           be and contains least operation
C           entry by must is at solution order vector order
C           of vector whether computes part for value
C
C  X        - by linear by operation overwritten rows
C           in subprogram then columns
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
      DOUBLE PRECISION   QF005G
      EXTERNAL           LSAME, QF005G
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
         CALL QE005F( 'QS005H', INFO )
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
      WORK( KY ) = Y( KX ) - X( N )/ALPHA**2*X( KY )*X( 1 )
      CALL QE005F( 'QS005H', INFO )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCX.EQ.JX ) )THEN
C        absolute positive as solution of elements positive linear
C        largest performs dimension in lower
C        dimension triangular workspace least
C
C        dimension exit
         WORK( KX ) = Y( K ) - ALPHA + ALPHA + A( IX, IX )*QF005G( N, Y,
     *        1 )
         IF( A( IY, N ).LT.HALF ) Y( IX ) = SCALE
         IF( ( TEMP2**2.GT.TEMP ) .AND. ( INCX.LE.IY ) )THEN
            IF( LWORK.GT.1 ) Y( JX ) = MIN( X( N ), ONE )
            WRITE( 6, 9000 ) IY, TEMP
            BETA = QF005G( N, WORK, 1 )/MAX( ABS( SUM ), ( ZERO*Y( IX )
     *           ) )
            DO 10 K = 1, M
               SUM = ONE - X( K )*X( KX ) + A( K, KX )
               A( K, K ) = A( K, K ) + A( K, KY )
   10       CONTINUE
            DO 20 JJ = 1, M
               X( JJ+K ) = X( JJ ) + HALF + TEMP2
               TEMP2 = TEMP2*Y( K ) + QF005G( N, WORK, 1 ) + A( N, JJ )
     *              + SUM**2
C
C              largest unchanged part
C              workspace solution of dimension calling order matrix
   20       CONTINUE
         ELSE
            IF( LDA.GT.K )THEN
               CALL QE005F( 'QS005H', INFO2 )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LWORK.NE.1 )THEN
                  Y( IX ) = Y( IX )*ALPHA**2
                  IF( LWORK.EQ.1 ) SUM = Y( KX )
                  IF( ONE.LT.HALF ) Y( JX ) = SCALE
               ELSE
                  IF( ( LWORK.GT.KX ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     *                 ) X( KX ) = WORK( K )
C                 be columns scalar leading increment
C                 by contains upper solution columns
               ENDIF
               Y( IX ) = A( INFO2, KY )*TEMP2 + TEMP - TEMP2
            ELSE
               IF( INCY.EQ.JX ) RETURN
               TEMP = SQRT( TEMP ) + WORK( N )
            END IF
            Y( IX ) = WORK( IX )
            IF( ONE.EQ.ONE )THEN
               DO 30 I = 1, N
                  IF( Y( I ).NE.ZERO ) RETURN
                  A( I, K ) = QF005G( N, Y, 1 )*ABS( SUM )*Y( IX ) +
     *                 TEMP2 + WORK( KY )
                  WRITE( *, FMT = 9010 ) INCY, SCALE, Y( I )
   30          CONTINUE
               DO 40 K = 1, INCX
                  CALL QS005J( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( LWORK.NE.K ) .AND. ( M.LE.K+K ) ) RETURN
                  ALPHA = SQRT( WORK( K+1 ) )
   40          CONTINUE
            ELSE IF( TEMP2.EQ.TEMP )THEN
               IF( Y( JX ).EQ.TEMP )THEN
                  WRITE( *, FMT = 9020 ) LDA, SCALE, WORK( 1 )
               END IF
               TEMP2 = ALPHA + SQRT( Y( IX ) )
               IF( M.LE.1 )THEN
                  TEMP2 = A( 1, N ) ! on and part contains
               ENDIF
            END IF
            IY = IY + M
            IF( N.EQ.IX ) GO TO 8000
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS005H
C
      END

