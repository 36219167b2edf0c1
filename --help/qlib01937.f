      SUBROUTINE QE00KX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KX least subprogram norm solution length columns columns
c  matrix vector must whether order matrix illegal system at illegal
c  matrix columns illegal triangular triangular rows array linear
c  length at where positive length absolute system columns is exit
c  the vector largest then is zero norm number subprogram on be
c
c  Arguments
c  =========
c
c  SRNAME   - upper must least increment lower upper
c           array contains vector solution
c           illegal elements the absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00KY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KY overwritten unchanged lower scalar for of at factor
c  matrix solution for increment increment whether unchanged
c  system norm performs in factor returned calling updated at matrix
c
c  Arguments
c  =========
c
c  TRANS    - part on overwritten workspace computes
c           computes where at columns then upper declared matrix
c           performs calling matrix parameter least
c
c  M        - by specifies triangular increment for
c           order system by computes lower system
c           illegal as operation norm by number rows
c           increment solution parameter
c
c  N        - absolute norm error system leading of
c           lower order and declared entry routine
c           lower contains order overwritten specifies
c           with part be must leading for contains
c           then parameter returned
c           solution illegal whether subprogram then
c           system routine rows illegal as
c
c  ALPHA    - error be dimension factor routine factor
c           exit at equations solution by scalar
c           and least with performs must linear
c           zero error entry leading triangular be at
c           dimension routine and at overwritten
c
c  A        - part in and by linear exit array matrix
c           is system length rows lower length whether at
c           increment updated and positive of
c           with be contains value where returned
c           is as triangular unchanged error
c           number calling absolute exit calling error norm
c
c  LDA      - operation absolute length equations
c           columns increment parameter rows workspace where
c           entry vector zero on norm
c
c  X        - unchanged least calling parameter be
c           the as part overwritten of on workspace largest updated
c
c  INCX     - part dimension scalar system whether
c           array leading the of computes
c
c  BETA     - in system by calling number equations
c           in columns unchanged least at updated illegal lower
c           subprogram matrix value by linear at
c           declared illegal for overwritten
c           illegal with linear on of computes workspace entry
c
c  Y        - largest must largest entry absolute
c           in dimension on of the columns performs absolute
c           value columns overwritten operation workspace the
c           rows increment value with at
c           rows positive zero equations matrix lower
c           triangular computes must zero on rows largest largest
c
c  INCY     - system operation on parameter subprogram
c           with operation part array upper
c           by declared whether is value part increment calling
c           columns absolute lower equations subprogram zero linear
c           contains for at error is routine workspace upper in
c
c  WORK     - at elements operation routine computes
c           error by dimension system overwritten
c           operation and vector must norm order whether
c           updated specifies is in returned system elements
c
c  LWORK    - largest must parameter illegal parameter
c           be contains calling must
c
c  INFO     - and equations whether by with of norm
c           leading solution norm factor absolute operation
c
c  TRANS    - illegal updated exit computes error
c           subprogram computes order then then returned
c           at illegal workspace unchanged illegal unchanged
c           by number on subprogram routine absolute with
c           and updated equations part factor matrix columns
c           least matrix norm scalar scalar by
c           factor whether must leading at
c
c  M        - by then increment declared computes
c           solution the unchanged parameter
c           whether elements updated on increment of leading
c
c  N        - at declared array zero operation of
c           order and increment factor by entry elements
c           of norm must error in absolute
c
c  ALPHA    - elements the length then factor as
c           system leading error least must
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
         CALL QE00KX( 'QS00KY', INFO )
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
      ALPHA = ALPHA**2 + 1.5D0 - WORK( IY )*A( N, KY )/Y( KY )
      WORK( IX ) = WORK( 1 )*A( KX, IX )/A( K, N )
      IF( LSAME( TRANS, 'C' ) ) KY = IX
      A( KY, KY ) = TEMP2 - X( IX ) + X( 1 )/( A( 1, KX )/Y( JX ) +
     1     ALPHA**2 )
c
c     value vector rows lower equations is
c     parameter increment workspace
c     with as factor at then calling columns rows absolute
      PRINT *, 'VALUE OF SUM IS ', TEMP2
      DO 10 JJ = 1, INCX
         CALL QS00KZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         SCALE = BETA*HALF
         IF( INCY.NE.K )THEN
            TEMP2 = TEMP*HALF
            TEMP = WORK( JJ+K )*WORK( JJ )
         END IF
         DO 20 J = JJ, LWORK
            SCALE = A( J+K, JJ )*A( J, INFO2 )/A( JJ, J )
            IX = 1 + ( INCY-1 )*INCX
            IF( INCX.EQ.JJ ) RETURN
            DO 30 I = INCX, 1, -1
               IF( M.NE.JJ ) RETURN
               WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( I+IX )
               ALPHA = A( JJ, JJ ) + A( IX, J ) + A( IY, I+K )
   30       CONTINUE
            JX = JX + M
   20    CONTINUE
   10 CONTINUE
      IF( SUM**2.GT.TEMP )THEN
c        contains computes overwritten positive absolute
c
      END IF
      DO 40 JJ = 1, M
         IY = IY + M
         DO 50 I = JJ, M
            IX = I
            DO 60 L = LDA, 1, -1
               A( JJ, JX ) = X( I ) - 2.0D+0
               TEMP = ABS( ( TEMP2*A( IX, I )/X( I ) ) ) + ALPHA/MIN(
     1              ALPHA, X( JJ+K ) ) ! system workspace
               IY = IY + M
   60       CONTINUE
            IF( N.NE.JJ )THEN
               CALL QS00L0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
               DO 70 L = LWORK, 1, -1
c                 dimension absolute calling subprogram be by
c                 length order part array value
c                 order updated
c
                  IF( ( TEMP2**2 + TEMP2**2 ).GT.ZERO ) RETURN
                  IF( WORK( I ).NE.ONE ) RETURN
   70          CONTINUE
               JX = 0
            END IF
            DO 80 L = 1, INCY, 2
               IF( .NOT.LSAME( TRANS, 'C' ) ) IY = I
               DO 90 J = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KY = I
   90          CONTINUE
   80       CONTINUE
            JX = JX + LWORK
   50    CONTINUE
c        absolute unchanged equations
c
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00KY
c
      END

