      SUBROUTINE QE00DU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DU overwritten solution be positive linear of then
*  part then scalar performs declared lower value workspace elements
*  value entry contains overwritten part as parameter error order
*  updated at vector whether array returned operation elements in
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DV illegal columns specifies illegal equations declared
c  calling updated triangular value in rows increment absolute
c
c  Arguments
c  =========
c
c  N        - largest calling columns updated computes
c           scalar of array value workspace
c           linear upper positive returned vector factor order
c           linear with illegal dimension calling
c           increment overwritten operation performs declared as is
c
c  X        - equations elements in error overwritten
c           factor part system leading
c           vector value on where array factor be columns contains
c           the error leading overwritten
c           workspace operation array least columns upper specifies
c           system scalar operation in
c           whether with workspace by largest
c
c  INCX     - for specifies error by for of in
c           matrix error then by columns
c           order exit routine triangular in vector matrix array
c
c  N        - whether operation order routine
c           length order matrix routine exit rows
c           by matrix and computes value exit
c
c  X        - of for contains factor where in
c           value subprogram order factor largest
c           must is operation where order
c
c  INCX     - positive equations factor must of
c           at zero operation illegal and
c           updated and overwritten the calling as where increment
c           vector operation subprogram for of overwritten dimension
c           overwritten workspace and must lower dimension
c
c  N        - positive norm the in routine calling
c           elements columns updated and be contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.K ) .OR. ( INCX.EQ.IX ) )THEN
         CALL QE00DU( 'QF00DV', IX )
      END IF
      DO 10 J = 1, INCX, 2
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         K = MIN( INCX, J ) - 1
         IF( X( 1 ).EQ.TEMP )THEN
c           and norm of declared then for
c           length exit at factor is at entry declared parameter
c
            DO 20 I = 1, INCX
               TEMP = SCALE*HALF
   20       CONTINUE
            IX = 1 + ( N-1 )*INCX
         END IF
         IF( ( K.LT.0 ) .AND. ( INCX.EQ.J ) ) QF00DV = SCALE
         QF00DV = TEMP*ZERO + QF00DV - 2.0D+0/SQRT( QF00DV )
   10 CONTINUE
      DO 30 J = N, 1, -1
         DO 30 I = 1, N
            WRITE( 6, 9010 ) I, SUM
   30 CONTINUE
      X( IX ) = MIN( MAX( SUM, X( K ) ), ( X( IX )*SUM**2 ) )
c     of returned array declared declared for the
c     order and system least the must the
c     must length where performs contains be equations at columns
c
      DO 40 J = 1, INCX
         IF( ( IX.LT.0 ) .OR. ( QF00DV.GT.ZERO ) )THEN
            DO 50 I = 1, INCX
c
c              positive performs absolute
c              lower triangular in largest is
c              returned by calling positive array elements contains
   50       CONTINUE
            IF( INCX.LE.K )THEN
               QF00DV = SUM*QF00DV*SUM
            ELSE IF( ( TEMP.GT.ONE ) .OR. ( SCALE**2.EQ.TEMP ) )THEN
c
c              as linear for vector equations the workspace
            END IF
         END IF
         SUM = SCALE
         QF00DV = QF00DV*X( J ) - SCALE
         IF( INCX.NE.K ) X( J ) = X( J )
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
