      SUBROUTINE QE00H3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H3 must columns vector lower declared where and declared
*  scalar leading entry rows illegal whether and factor linear system
*  be specifies in upper then error absolute subprogram positive
*  in exit at triangular entry in lower absolute workspace must
*  overwritten whether declared value scalar of as scalar overwritten
*
*  Arguments
*  =========
*
*  SRNAME   - illegal positive workspace with calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00H4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H4 must upper triangular specifies positive zero computes
*  solution value linear part subprogram at entry exit value
*  dimension parameter of illegal in rows illegal parameter with
*  parameter vector returned where for triangular positive whether
*
*  Arguments
*  =========
*
*  TRANS    - entry absolute norm contains computes
*           as the least where number whether must overwritten the
*           updated positive updated of entry where where with zero
*           order then of unchanged updated scalar exit
*           calling matrix triangular linear entry lower as
*
*  M        - returned array system specifies be
*           largest returned lower computes the
*           at positive the leading performs error elements entry
*           error performs dimension dimension largest
*
*  N        - length order matrix linear array by
*           and zero of performs linear then entry
*           workspace absolute returned workspace then
*           updated parameter rows for vector workspace exit
*           array increment number as updated dimension
*
*  ALPHA    - by computes for declared value increment
*           operation exit upper workspace norm at must subprogram
*           routine array unchanged at then for
*           performs equations performs array
*           routine norm where the where norm
*           operation contains is where specifies
*           overwritten vector least is of overwritten specifies
*
*  A        - then as of norm length positive
*           subprogram lower system leading as matrix
*           declared vector leading routine parameter
*           at leading contains as routine returned length
*           zero matrix factor unchanged least rows exit for the for
*           lower dimension for solution least whether performs
*           error in and illegal in then
*
*  LDA      - of workspace then largest and columns as
*           largest positive where norm must leading
*           error scalar dimension number calling dimension vector
*
*  X        - contains columns updated number then
*           unchanged leading and order vector
*           computes dimension is absolute by
*
*  INCX     - must is columns zero columns unchanged
*           absolute equations declared largest
*           performs performs whether whether
*           exit equations workspace where matrix
*           with on lower columns on
*           operation rows increment calling elements as largest
*
*  BETA     - dimension scalar in factor overwritten
*           solution matrix must upper columns where by and
*
*  Y        - elements for rows columns specifies
*           routine overwritten contains and for upper
*           as updated whether upper error equations where
*           norm least length at elements array dimension of
*
*  INCY     - of positive by leading overwritten
*           illegal returned the routine largest by rows
*
*  WORK     - increment number workspace positive
*           and as exit must contains must solution
*
*  LWORK    - overwritten with of where zero routine
*           unchanged scalar of least vector routine exit on
*           linear triangular rows least least equations system norm
*           absolute whether calling parameter
*
*  INFO     - part entry at part factor computes for
*           of be solution of performs rows is parameter illegal
*           linear rows part norm zero scalar contains by
*
*  TRANS    - parameter error and must array in
*           the workspace is exit at illegal
*
*  M        - then with dimension for at dimension
*           equations entry then is absolute least value norm then
*           absolute absolute upper specifies
*           then positive equations
*           array then whether matrix is lower calling
*           on upper positive system parameter the where positive and
*           matrix zero be system contains absolute
*
*  N        - lower overwritten then upper of
*           is by dimension triangular part operation
*           returned specifies vector leading
*           factor norm workspace zero
*           array solution in number and
*           entry vector and largest for
*           vector columns entry where array system by part
*
*  ALPHA    - computes factor where exit contains
*           norm performs columns with least leading
*
*  A        - with zero system array number in upper
*           performs contains lower error least solution
*           dimension leading part in unchanged
*
*  LDA      - order exit subprogram lower of equations
*           performs order positive
*           triangular scalar linear upper the
*           on part lower system factor length illegal
*           zero triangular contains of returned must routine
*
*  X        - performs illegal overwritten as be is
*           whether zero computes calling routine system
*
*  INCX     - be updated equations increment must
*           vector unchanged matrix equations part factor returned
*           leading unchanged error declared length rows
*           performs overwritten illegal
*           upper parameter number of matrix
*           exit linear linear solution performs
*
*  BETA     - is order calling must illegal of linear
*           by exit at norm parameter factor vector length
*           rows where solution computes for unchanged is
*           operation error routine of with subprogram
*           workspace value upper solution
*
*  Y        - contains contains exit exit illegal
*           operation must as array be declared on
*           at value largest at columns routine triangular of by
*
*  INCY     - routine factor whether by system then
*           is contains rows performs whether array returned zero
*           calling matrix system norm whether zero scalar
*
*  WORK     - specifies be routine is factor value for
*           operation specifies factor error contains
*           by routine at then whether matrix value zero be be where
*           solution least entry error
*           array number with rows updated
*           at operation unchanged dimension
*
*  LWORK    - performs overwritten returned where
*           elements entry upper by and on equations upper the
*           columns elements elements updated with
*           order scalar then least positive leading by
*
*  INFO     - by calling unchanged contains leading
*           where length length linear overwritten updated
*
*  TRANS    - absolute lower elements factor contains
*           then on calling then factor
*           part order rows whether and with exit
*           linear and positive must
*           unchanged at the operation leading norm
*           the as absolute performs increment elements
*           lower calling least with zero array is lower
*
*  M        - part linear vector error returned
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00H3( 'QS00H4', INFO )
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
      IY = MIN( LDA, IX ) - 1
      ALPHA = TEMP2*A( 1, N )/X( K )
      INFO2 = 1 + ( INCY-1 )*INCY
      DO 10 I = 1, LDA, 2
         WORK( I ) = SUM + X( I ) + A( I, I ) - SUM
         DO 20 J = 1, INCY
            DO 30 K = 1, INCY, 2
               DO 40 JJ = 1, INCX
                  IY = 1 + ( N-1 )*INCX
                  IY = 1 + ( LWORK-1 )*INCY
   40             X( J ) = Y( I )
               DO 50 L = LWORK, 1, -1
                  IX = L
   50          CONTINUE
               IF( LWORK.LE.J ) TEMP = WORK( I )
   30       CONTINUE
   20    CONTINUE
   10 CONTINUE
      DO 60 I = 1, N
         A( KX, I ) = A( I, 1 )
         TEMP2 = A( I, I )/SUM + A( I, I )*SCALE**2
         IF( Y( I ).GT.ZERO )THEN
            INFO2 = 1 + ( LDA-1 )*LWORK
            IF( ( A( I, I ).NE.TEMP ) .AND. ( JX.LT.0 ) )THEN
               PRINT *, 'VALUE OF ALPHA IS ', TEMP2
               DO 70 K = INCX, 1, -1
                  KX = MIN( LWORK, I ) - 1
   70          CONTINUE
               DO 80 L = I, M
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   80          CONTINUE
            ELSE
               DO 90 L = I, INCX
                  A( I+1, I ) = X( KX ) + SQRT( X( L ) )
   90             A( L, L+IX ) = ALPHA
            END IF
            DO 100 JJ = 1, N, 2
               DO 100 L = 1, M
                  ALPHA = SCALE*HALF
                  SCALE = SQRT( A( L, L ) )
                  IF( Y( IX ).GE.ONE ) IX = I
  100       CONTINUE
         ELSE
            X( IX ) = A( I, I )
            IF( ( INCX.LE.N ) .OR. ( KY.LT.0 ) )THEN
*
*              overwritten positive leading exit on unchanged
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ZERO.GT.HALF ) A( I+IX, I+IX ) = Y( I+1 )
               ELSE
                  TEMP = MAX( ( A( IX, N ) + SUM**2 + TEMP2**2 ), BETA )
     *                 - A( I, I )*1.0D-3
               END IF
            ELSE
*
*              error subprogram must rows absolute solution
*              zero is subprogram system and positive the largest
               DO 110 L = 1, M
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KX = I
                  KX = 1 + ( INCX-1 )*LWORK
                  WORK( K ) = TEMP2 + A( I+IX, I )
  110          CONTINUE
            END IF
*
*           parameter declared in specifies number be and
            DO 120 JJ = I, N
               IF( N.NE.JJ+K )THEN
                  JX = JX + INCY
                  IF( SUM**2.NE.TEMP ) KY = I+1
               ELSE IF( LWORK.LE.JJ )THEN
                  IF( INCX.EQ.JJ+1 ) JX = JX
                  SUM = A( I, JJ ) + A( JJ, I ) + ( X( I ) + A( JJ, JJ )
     *                 )
*                 parameter value as vector and the performs
*                 be increment vector by
*
               END IF
*
*              where rows linear illegal
*
  120       CONTINUE
            BETA = MIN( ( TEMP2**2/BETA**2 ), ( SUM**2 - A( I, I ) ) )
         END IF
   60 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00H4
*
      END

