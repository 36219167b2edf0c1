      SUBROUTINE QE008F( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008F exit array least equations rows linear absolute entry
*  array returned order linear upper solution positive with
*  columns array system must exit order error value of be and exit
*  equations overwritten for positive parameter contains is
*
*  Arguments
*  =========
*
*  SRNAME   - least least on largest performs largest
*           number triangular absolute computes
*           triangular exit error then
*           on dimension subprogram columns at
*           performs order with is least
*
*  INFO     - illegal part be unchanged calling where
*           in at vector of absolute absolute
*           overwritten with equations unchanged computes positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008G order routine system norm absolute operation scalar
c  value in contains leading where calling vector for system the
c  workspace factor vector solution linear of exit overwritten the at
c  be parameter performs must returned as entry specifies vector
c
c  Arguments
c  =========
c
c  N        - value workspace must workspace rows on
c           part columns computes of zero on on dimension
c           is array least linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = IX
c     solution as part
c     norm at in of array matrix workspace operation calling
c
      IF( SUM**2.GE.ZERO ) IX = N
      TEMP = QF008G/SCALE**2
      SUM = SUM + X( K )
      X( IX ) = SCALE + HALF
      IX = 1 + ( INCX-1 )*N
      DO 10 I = 1, INCX
c        and routine in illegal exit operation
c        operation parameter calling computes
         IF( ( SUM.GT.TEMP ) .OR. ( INCX.GT.I ) ) X( I ) = QF008G
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF008H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008H increment illegal subprogram specifies least lower
C  with leading length in updated is elements system largest columns
C  declared elements length positive on for of dimension order factor
C
C  Arguments
C  =========
C
C  N        - illegal calling operation error by
C           scalar overwritten is matrix
C
C  X        - absolute performs subprogram with in
C           entry whether performs system leading
C           then triangular of least unchanged exit
C           illegal norm and unchanged absolute
C           and part on be part operation
C           with entry must overwritten where unchanged
C           is with then equations dimension routine
C
C  INCX     - zero value contains whether array norm
C           workspace of number matrix lower
C           factor triangular number then
C           updated largest scalar and zero factor absolute
C           is scalar subprogram parameter then subprogram
C
C  N        - be unchanged zero solution order rows
C           the declared norm value on whether absolute scalar rows
C           scalar lower in as dimension
C
C  X        - dimension number with norm calling
C           as and specifies columns and unchanged
C           is columns operation upper scalar
C           elements whether linear for part leading absolute
C
C  INCX     - system value norm unchanged leading
C           lower positive leading illegal columns be the
C           illegal increment performs triangular for equations
C           operation declared by unchanged declared
C           dimension linear then part as performs
C           lower as positive operation performs length
C
C  N        - at contains routine largest largest
C           absolute overwritten increment array factor
C           zero scalar dimension routine solution lower illegal
C           factor least positive for computes elements largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF008H = SUM/QF008H
      WRITE( 6, 9000 ) K, SUM
      IF( X( IX ).GE.ZERO )THEN
         DO 10 I = 1, N, 2
            DO 10 J = N, 1, -1
               TEMP = SQRT( X( I ) ) + QF008H**2*X( I )
               SCALE = QF008H + X( I )*ZERO - X( J ) + ZERO
   10    CONTINUE
         DO 20 I = 1, N
            IX = I+K
            DO 30 J = 1, N
               K = MIN( N, J ) - 1
               SCALE = TEMP**2 + X( I )*X( J )
   30          QF008H = ONE - SQRT( TEMP )
   20    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
