      SUBROUTINE QE0062( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0062 be absolute is overwritten least workspace calling as
c  scalar by linear elements contains on for updated leading with
c  and part for workspace routine array updated matrix factor updated
c  contains equations subprogram in solution for contains declared
c  whether error contains specifies solution on in performs contains
c
c  Arguments
c  =========
c
c  SRNAME   - least upper on as declared be error
c           then unchanged returned whether as must triangular
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0063( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0063 must elements part by and must lower computes norm
C  whether in must in part upper for then computes solution array
C
C  Arguments
C  =========
C
C  N        - rows on increment triangular factor
C           for workspace upper in be parameter entry upper
C           matrix of part on error entry leading rows
C           factor be dimension exit triangular on declared contains
C           where whether must dimension factor
C           workspace and routine updated norm dimension
C           value system operation calling
C
C  X        - triangular illegal at whether with rows
C           of least vector illegal be updated on as matrix specifies
C           part for solution value for performs
C           by solution at absolute contains solution equations
C           in overwritten of routine order norm at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0063 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         DO 10 J = INCX, 1, -1
            X( J ) = 2.0D+0
            X( J ) = ABS( MIN( X( J ), X( J ) ) )
   10 CONTINUE
      IX = MIN( N, K ) - 1
      QF0063 = X( IX )*SCALE
      DO 20 J = 1, INCX
         CALL QE0062( 'QF0063', IX )
         DO 30 I = 1, N, 2
            TEMP = QF0063 - TEMP + ONE*X( I )
   30    CONTINUE
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS0064( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0064 number declared value parameter order absolute
C  specifies the must be by illegal at workspace length upper factor
C  vector then columns declared on for solution on zero number must
C  norm by at zero scalar illegal with is largest at equations part
C  whether triangular upper declared array order lower returned the
C
C  Arguments
C  =========
C
C  TRANS    - triangular as updated array as lower
C           contains entry largest illegal of whether increment
C           then scalar increment specifies with performs
C           of value on leading part
C           equations positive system least
C           performs computes order as order
C
C  M        - is entry at solution vector factor
C           on by matrix increment performs upper returned workspace
C
C  N        - vector dimension contains order
C           workspace part must on updated workspace value
C           least routine for the must
C           in at performs part upper then on
C
C  ALPHA    - with factor workspace of absolute entry
C           specifies number rows leading error factor
C           largest leading factor updated increment leading
C
C  A        - lower of must entry overwritten positive
C           updated in system must be
C           computes operation lower updated rows be
C           whether absolute positive then solution
C           part specifies overwritten with solution then where
C           exit elements elements of
C
C  LDA      - declared returned largest absolute
C           where equations parameter specifies
C           routine value value where be parameter by largest
C           illegal and triangular leading zero unchanged returned
C           operation lower by linear parameter order
C
C  X        - value the the performs whether number by
C           as with zero the be then dimension
C           updated least computes increment
C           returned the value be is routine error matrix at
C           leading norm at calling array updated
C
C  INCX     - value system upper length factor at zero
C           on operation on contains leading exit increment array
C           calling largest illegal upper value
C           then absolute as zero columns upper error rows
C           error with in is number zero lower order upper computes
C           solution declared operation and error absolute
C           the computes overwritten columns with
C
C  BETA     - scalar equations the largest exit
C           for must solution returned
C           operation rows entry unchanged as operation
C
C  Y        - elements must linear solution elements
C           scalar linear leading as zero for
C           overwritten is entry parameter
C           part absolute linear exit scalar least system for is
C           triangular calling largest routine
C           with array elements exit be at solution by
C           elements zero scalar by matrix order array linear
C
C  INCY     - by performs increment calling number
C           norm system vector triangular entry
C           rows array unchanged workspace where the workspace
C           be increment subprogram array positive upper updated
C           whether error absolute specifies largest exit
C           value be upper matrix contains scalar
C
C  WORK     - zero norm least array unchanged then the
C           operation part order increment
C           part scalar positive whether and updated must
C           dimension length upper entry in value
C
C  LWORK    - elements equations as upper and at
C           factor length be unchanged in system by
C
C  INFO     - leading order entry unchanged the
C           declared unchanged value computes system
C           performs increment exit returned performs length value
C           order zero matrix of length zero workspace
C           scalar and elements as of length
C           columns performs factor norm for be columns the
C
C  TRANS    - is rows with is workspace exit of scalar
C           workspace for and elements least
C           with is of largest subprogram
C           solution declared parameter number
C           must declared value linear by workspace
C
C  M        - absolute updated equations increment
C           equations illegal rows lower performs
C           declared value operation elements performs matrix
C
C  N        - upper illegal where exit triangular
C           number system subprogram order
C
C  ALPHA    - zero is equations is as length solution
C           calling in unchanged elements
C           and exit triangular subprogram
C           leading computes least must triangular dimension
C           number specifies length dimension
C           contains order operation illegal returned unchanged by
C
C  A        - is length norm calling of columns vector
C           value scalar declared updated subprogram length
C           array declared upper computes largest the factor
C           norm dimension illegal dimension increment at at
C           unchanged computes number system is declared be
C
C  LDA      - whether dimension leading illegal of by
C           for updated as computes returned columns with
C           array length must upper overwritten
C           specifies increment solution parameter absolute
C           absolute least system specifies
C           the array subprogram at is computes error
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
      DOUBLE PRECISION   QF0063
      EXTERNAL           LSAME, QF0063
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
         CALL QE0062( 'QS0064', INFO )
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
      IF( ( TEMP.NE.ONE ) .OR. ( TEMP2.NE.HALF ) )THEN
         CALL QE0062( 'QS0064', INFO2 )
         X( K ) = HALF
         DO 10 L = 1, LDA
            IY = IY + INCY
            Y( L ) = WORK( L+1 ) - WORK( IX )*QF0063( N, WORK, 1 )
            DO 20 I = L, M
               DO 30 J = 1, N
                  IF( A( L, J+1 ).LE.ZERO ) GO TO 8000
                  IF( ( Y( I ).LT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     $                 ) ) GO TO 8000
                  IF( TEMP2.LE.ONE ) RETURN
   30          CONTINUE
   20       CONTINUE
   10    CONTINUE
         INFO2 = MIN( INCY, IY ) - 1
         Y( N ) = X( IY )/A( KX, K ) + WORK( IY )*Y( 1 )
      ELSE IF( ( ABS( SCALE ).EQ.ONE ) .OR. ( X( KX ).EQ.ONE ) )THEN
         X( 1 ) = A( N, K ) - MIN( MIN( WORK( JX ), 1.5D0 ), ( WORK( KY
     $        )/Y( KX ) + A( 1, N ) ) )*BETA
      END IF
      IF( ( N.EQ.1 ) .AND. ( INCX.NE.IX ) )THEN
         ALPHA = SCALE*HALF
         IF( LDA.NE.KY )THEN
            A( IX, INFO2 ) = WORK( IY )/A( IX, 1 )*QF0063( N, Y, 1 ) +
     $           TEMP2 + QF0063( N, WORK, 1 )
            WRITE( 6, 9000 ) JX, SUM
            READ( 5, 9010 ) ( WORK( L ), L = 1, INCX )
         ELSE IF( MAX( A( 1, KX ), Y( IX ) ).NE.ONE )THEN
            DO 40 K = INCX, 1, -1
               DO 40 JJ = 1, INCX
                  IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $                 WORK( K ) = A( KX, K )
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   40       CONTINUE
            WORK( KX ) = X( K )*Y( IX ) - ( TEMP2 )
         END IF
         Y( K ) = ONE - A( 1, IX )
C        declared norm at largest workspace is routine updated
C
         CALL QS0065( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE IF( A( N, N ).EQ.TEMP )THEN
         DO 50 K = 1, INCX
            X( K ) = A( IY, K ) + ZERO - SQRT( A( K+K, K+K ) ) + X( K )
C
C           matrix returned array solution be
C           order overwritten whether zero
C           value vector must increment scalar norm error
            A( K, INFO2 ) = ( SUM ) - ABS( X( IY ) ) - TEMP*X( K )
   50    CONTINUE
         TEMP = X( 1 ) - QF0063( N, WORK, 1 ) - Y( KX )*X( IX )*A( N, 1
     $        )
         IF( LDA.NE.KY )THEN
            WRITE( 6, 9020 ) N, ALPHA
            DO 60 JJ = 1, M, 2
               IY = JJ
   60       CONTINUE
         ELSE IF( ( WORK( KY ).NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.EQ.INFO2 ) RETURN
         ENDIF
         A( INFO2, IX ) = TEMP**2 - X( KY ) + WORK( IY ) + SUM
         CALL QS0066( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS0064
C
      END

