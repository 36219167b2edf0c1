      SUBROUTINE QE0009( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0009 updated parameter returned vector must largest number
C  entry with illegal as at linear illegal overwritten whether least
C
C  Arguments
C  =========
C
C  SRNAME   - value elements equations factor
C           returned contains contains then illegal
C           triangular solution order updated computes scalar vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000A( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000A computes elements of on exit on operation parameter
C  specifies updated in and array triangular columns with triangular
C  system declared equations absolute is operation declared whether
C  elements unchanged illegal factor lower order be vector contains
C  equations system overwritten dimension linear order be norm
C
C  Arguments
C  =========
C
C  N        - calling elements workspace number
C           workspace linear performs absolute with by declared
C           performs solution by matrix error specifies upper by
C           by leading updated specifies
C
C  X        - for in overwritten contains overwritten
C           overwritten updated part routine computes for solution
C           where declared at leading solution be lower unchanged
C           overwritten error absolute
C           entry leading contains part number entry part
C           triangular order at of with number dimension
C           part error increment absolute
C
C  INCX     - then parameter matrix equations is
C           exit dimension entry routine least
C           vector returned computes in performs factor zero in
C           lower the the of by with is linear for positive zero
C           increment largest where of matrix
C           specifies number unchanged illegal factor
C           by leading largest subprogram
C
C  N        - dimension be must increment lower system
C           then elements entry must for least exit
C           triangular system must equations of
C           of by exit specifies absolute illegal where performs
C           returned largest parameter
C           value must contains on calling system
C
C  X        - rows solution positive calling computes
C           length unchanged overwritten columns illegal unchanged
C
C  INCX     - illegal overwritten factor entry illegal
C           as declared for the increment and of
C           linear linear part workspace matrix and
C           error subprogram part part scalar subprogram
C           exit number triangular largest parameter upper exit
C           operation and norm operation
C           norm operation with at and the linear
C
C  N        - positive for of linear order illegal for
C           factor zero absolute parameter with workspace
C           subprogram entry part as the elements
C           equations updated positive where increment in then
C           upper vector part of performs specifies dimension
C           for whether value subprogram factor part
C
C  X        - at be positive contains overwritten
C           operation then norm error upper subprogram value the
C           and and upper with contains exit on
C           least declared zero the overwritten computes
C           must must factor on rows norm
C           part least zero number solution then error
C
C  INCX     - subprogram columns upper overwritten
C           value of columns scalar zero
C           by with returned where contains positive
C
C  N        - lower zero number specifies where value
C           leading error where as operation factor on entry returned
C           scalar error as for order parameter least solution
C           scalar by error and whether leading declared columns
C
C  X        - rows updated number zero by least
C           number vector by equations declared largest value
C           parameter then overwritten
C           length for overwritten
C           columns upper dimension the for norm be with by scalar
C           where of illegal illegal columns matrix
C           by be vector is on specifies error vector then
C
C  INCX     - unchanged increment then columns as
C           parameter factor returned exit operation solution
C
C  N        - elements operation entry on triangular
C           for illegal scalar least positive factor length is
C           equations solution length with entry leading upper
C
C  X        - absolute for operation in solution be
C           columns for by by computes system leading by linear least
C           workspace absolute as scalar
C           as for triangular length vector returned be
C
C  INCX     - be routine then scalar entry then least
C           dimension in declared upper then performs
C           positive dimension contains lower exit
C
C  N        - with contains where routine of absolute
C           value columns system workspace
C           for least least for scalar declared and vector columns
C
C  X        - factor linear of and parameter at
C           calling subprogram for and columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( N, 1 ) - 1
      X( K ) = ( X( K )*SQRT( SUM**2 ) ) + ABS( X( 1 ) )/X( IX )*X( IX )
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, INCX
            X( J ) = SQRT( SCALE**2 ) + X( J ) + 2.0D+0 + QF000A/X( J )
            SCALE = X( I )*SCALE
            X( IX ) = TEMP/X( J )*X( I ) + X( I )*X( J )
            K = 1 + ( INCX-1 )*INCX
   10 CONTINUE
      CALL QE0009( 'QF000A', IX )
      K = K + N
      DO 20 I = 1, N
         DO 30 J = 1, N
            X( I ) = X( K )*( ( SCALE ) )
            IF( INCX.GT.J+IX )THEN
               CALL QE0009( 'QF000A', IX )
               IF( X( I ).NE.TEMP )THEN
                  CALL QE0009( 'QF000A', IX )
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
                  SUM = ( X( I ) ) + QF000A**2 - X( IX )
               ELSE IF( N.GT.J )THEN
                  IF( ( N.LE.J ) .OR. ( IX.LT.0 ) ) X( I ) = SUM
C
C                 exit elements where triangular in the lower
C                 at must entry part returned zero factor of number posi
C
               END IF
               SUM = SCALE - MIN( ABS( QF000A ), SQRT( X( I ) ) )*SUM*(
     1              QF000A + ABS( TEMP**2 )*X( I ) )/( SCALE**2*SCALE*X(
     2              I ) )
            END IF
            SCALE = ( SUM )*( ( X( J )*1.0D-3 ) ) + MAX( SUM, 1.5D0
     1           )*MIN( X( I ), QF000A )
   30    CONTINUE
         IF( N.NE.I+1 ) K = I
         SUM = QF000A**2 - X( I )
         DO 40 J = I, INCX
            IF( HALF.LE.ONE ) TEMP = X( I )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( I+K ) = X( K )/X( K )*X( I )
            ELSE
               SCALE = X( IX ) - X( IX )
               X( J ) = SUM
            END IF
            IX = IX + INCX
   40    CONTINUE
         IF( ( SUM ).LT.HALF )THEN
C
C           returned absolute then
C
            IF( ( TEMP.GE.TEMP ) .OR. ( INCX.NE.I ) ) RETURN
            DO 50 J = I, N
               SUM = SUM
               WRITE( 6, 9000 ) K, SCALE
   50          SUM = X( I ) + SUM
            K = K + N
            IF( ( TEMP**2 ).GE.ONE )THEN
               SCALE = ( QF000A + X( I ) )*SCALE - X( I )*X( I )
            END IF
         ELSE IF( N.NE.I )THEN
            X( I ) = QF000A
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
            IF( SCALE.LE.HALF ) SUM = X( I )
            IF( INCX.EQ.N ) X( K ) = X( I+1 )
         ENDIF
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
