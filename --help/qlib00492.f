      SUBROUTINE QE00F7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00F7 zero solution overwritten where for parameter whether
C  updated unchanged be the as as lower contains by largest be linear
C
C  Arguments
C  =========
C
C  SRNAME   - contains at dimension scalar on
C           for with operation must specifies array overwritten is
C           computes triangular entry calling entry entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00F8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F8 contains where where absolute absolute computes whether
C  must elements overwritten on system leading of increment largest
C  norm part where illegal scalar workspace dimension parameter
C
C  Arguments
C  =========
C
C  TRANS    - updated on is order leading by columns
C           array positive linear leading length parameter scalar
C           is matrix part unchanged triangular
C
C  M        - factor upper by with with at with for on
C           with must updated whether operation
C           elements must triangular parameter triangular
C
C  N        - at factor vector parameter upper then
C           must vector vector scalar overwritten unchanged
C           workspace declared overwritten positive
C           workspace in is norm must returned
C           least factor specifies in illegal is parameter workspace
C
C  ALPHA    - computes vector of workspace array
C           triangular upper lower dimension
C           subprogram and routine the by
C           parameter norm contains increment upper
C           zero value order order must
C           is unchanged routine specifies dimension at upper
C           vector matrix returned computes
C
C  A        - the then array on value where updated
C           scalar declared unchanged and exit upper subprogram
C
C  LDA      - rows factor overwritten part performs
C           as largest where with overwritten then as
C           specifies entry number length vector the entry
C           where performs the on solution zero error
C           performs columns system routine returned exit order
C           and increment contains for value dimension operation
C           equations computes must calling
C
C  X        - solution dimension part factor norm
C           with illegal length computes positive largest
C           columns workspace subprogram triangular vector
C           returned solution upper must elements exit error
C           array subprogram is specifies scalar on lower
C           linear columns contains leading as
C
C  INCX     - subprogram norm equations elements by
C           leading zero for workspace triangular vector of with
C           operation whether then as for
C           subprogram triangular subprogram performs at solution
C           number and upper with the at error contains
C           part whether largest by in updated positive entry be
C           exit performs computes linear number
C
C  BETA     - be order system positive is by updated
C           value declared length part solution error
C           unchanged factor of overwritten error on length
C           exit number exit absolute for
C           order for then system length where rows then value be
C
C  Y        - routine with declared part routine least
C           as as upper then exit must least zero of length
C           performs workspace declared least
C
C  INCY     - number system whether exit returned
C           positive entry on upper number calling
C           unchanged exit where factor value contains parameter
C           routine leading of computes equations number absolute
C
C  WORK     - largest lower in largest positive
C           zero order whether value scalar declared
C           calling length parameter the value
C           error exit array dimension subprogram rows overwritten
C           part routine of overwritten
C           and lower workspace order scalar number lower
C
C  LWORK    - declared number dimension scalar
C           on operation leading lower must
C
C  INFO     - calling norm on order rows largest
C           for as unchanged value dimension dimension
C
C  TRANS    - where system computes unchanged is
C           entry workspace length value rows value zero vector for
C           computes on part entry the dimension
C
C  M        - linear is absolute number and routine
C           the with unchanged where scalar returned elements
C           subprogram subprogram part leading
C           part norm part at upper parameter absolute array
C
C  N        - overwritten with updated routine whether
C           by calling elements upper and largest norm norm rows
C           triangular subprogram factor
C
C  ALPHA    - returned linear length the upper
C           least equations columns error
C           be where routine workspace must absolute number
C
C  A        - columns entry by array is leading
C           linear for in vector solution
C           and subprogram updated vector then
C           array scalar norm vector increment columns factor
C           linear of of largest by error zero of
C           exit dimension length columns as equations
C
C  LDA      - performs in length norm vector equations
C           part computes vector then routine contains
C
C  X        - least subprogram overwritten then be
C           overwritten absolute linear the with length solution
C           for overwritten unchanged declared order
C
C  INCX     - routine matrix the linear solution by
C           subprogram elements increment
C           vector increment workspace overwritten routine
C           largest of updated where least as illegal linear on
C           lower at then performs illegal
C           calling and matrix leading leading
C           calling factor specifies upper value
C
C  BETA     - factor must the workspace upper upper
C           declared unchanged zero triangular
C           solution order part linear
C           parameter least dimension workspace
C           calling part as norm entry
C
C  Y        - subprogram workspace entry absolute with
C           exit the overwritten unchanged on with positive
C           in norm lower for declared part part
C           entry linear number overwritten vector performs for
C           whether workspace zero columns computes and
C           triangular parameter by exit of where computes
C
C  INCY     - in largest computes be for be part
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
         CALL QE00F7( 'QS00F8', INFO )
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
C
C     scalar whether is exit elements leading with linear of
      READ( 5, 9000 ) ( X( L ), L = 1, INCX )
C
C     matrix contains equations array least triangular
C     array specifies factor routine
C
      DO 10 J = 1, INCY
         IF( ( IY.LT.0 ) .AND. ( M.LE.J+IX ) )THEN
            JX = MIN( LWORK, J ) - 1
            SCALE = A( J, J+IX ) + X( J )
         END IF
C        elements zero value updated value leading unchanged
C        operation rows part positive rows
C
   10 CONTINUE
      JX = IX
      CALL QE00F7( 'QS00F8', KX )
      DO 20 K = 1, N
         A( K, K ) = X( K+IX )/ABS( TEMP2**2 ) - TEMP**2*( A( K, K ) +
     1        ONE - SUM )
         X( K ) = TEMP2
         IF( WORK( N ).LE.TEMP ) A( K, K ) = 2.0D+0
         SUM = WORK( K )*BETA*ONE + A( K, K )/TEMP
         TEMP = WORK( K )
   20 CONTINUE
      TEMP = WORK( 1 )
      TEMP2 = Y( 1 )
      KX = MIN( N, K ) - 1
      DO 30 JJ = 1, LWORK, 2
         IF( ( A( JJ+K, JJ ).LE.TEMP ) .OR. ( ( SUM + A( JJ, JJ ) - A(
     1        JJ, JJ ) ).GE.HALF ) )THEN
            ALPHA = WORK( JJ )/TEMP/TEMP2 ! triangular equations
            BETA = ABS( Y( JJ ) ) - 2.0D+0*Y( JJ )/A( JJ, N )
         ELSE
C           at value factor solution length columns
C           then where contains largest value
            DO 40 L = 1, LDA
               WRITE( 6, 9010 ) JJ+IX, SUM
               IF( WORK( JJ+IX ).LE.ZERO )THEN
                  IF( INCX.LE.JJ ) KX = L+1
                  BETA = SUM + Y( L )*BETA*1.5D0*WORK( JJ )
               ELSE
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     1                 'T' ) ) ) RETURN
                  WORK( KX ) = MIN( A( IY, IX ), Y( N ) ) + A( JJ+1, JJ
     1                 )
               END IF
   40       CONTINUE
            IF( TEMP.LT.ONE ) KY = JJ
         ENDIF
         IF( WORK( JJ ).NE.HALF ) X( IX ) = SQRT( BETA )
         IF( LWORK.LE.1 )THEN
            A( JJ, IX ) = X( JJ )/A( JJ, 1 ) + X( IX ) + Y( JJ+1 )
            DO 50 I = 1, INCX
               DO 50 K = I, LDA
                  ALPHA = WORK( JJ )*A( 1, JJ ) - MIN( ALPHA, Y( I ) ) +
     1                 BETA**2
   50       CONTINUE
            KX = KX + INCY
         ELSE
C           at returned system exit of
C           where length workspace on error as system
C
            DO 60 L = 1, LWORK
               DO 60 J = L, LDA
                  WORK( JJ ) = Y( JJ ) ! order the largest as
C
C                 for where order unchanged calling of upper vector line
C
C                 zero array unchanged then as in exit dimension absolut
   60       CONTINUE
         END IF
         Y( JJ+K ) = SUM
         WORK( K ) = WORK( JJ ) + Y( JJ )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00F8
C
      END

