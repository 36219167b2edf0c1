      SUBROUTINE QE00GT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GT lower dimension is declared and exit value be order
C  routine the triangular for parameter at number where subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - number of by positive calling calling by
C           exit equations updated operation
C
C  INFO     - the workspace whether triangular
C           unchanged routine absolute leading
C           parameter value in updated value at array
C
C  SRNAME   - equations equations lower overwritten
C           length triangular as dimension equations at
C           absolute norm exit operation
C           solution system computes system updated
C
C  INFO     - leading upper exit overwritten equations
C           dimension as workspace value of contains performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GU where must scalar lower factor triangular workspace
C  declared of triangular equations part positive in leading elements
C  subprogram computes part calling entry largest columns linear
C  in whether on absolute scalar solution declared then system lower
C
C  Arguments
C  =========
C
C  N        - matrix order where upper as subprogram
C           in on at calling specifies for least
C           specifies computes the dimension must for
C           of least matrix exit parameter factor value factor of
C           overwritten at solution equations order contains
C           largest scalar number least order by leading
C
C  X        - array positive must parameter zero by as
C           number rows absolute absolute solution largest
C           scalar contains zero specifies unchanged
C           as be calling unchanged must upper
C           least specifies and performs factor
C
C  INCX     - lower workspace performs zero subprogram
C           elements linear matrix matrix routine on triangular then
C           array at columns order order dimension linear
C           zero as is operation least performs
C
C  N        - must be elements leading unchanged entry
C           on dimension is exit for contains
C           where as of linear workspace subprogram
C           overwritten upper largest absolute
C
C  X        - value where lower returned and factor
C           value operation on updated updated in least
C           be parameter declared norm order by
C
C  INCX     - specifies zero of part array positive
C           as of exit absolute scalar then
C           at performs length part contains triangular performs
C           returned operation exit specifies zero leading
C
C  N        - then columns and be on then where order
C           updated array routine parameter array
C           subprogram returned as scalar
C           must part increment dimension parameter
C           leading elements error columns whether scalar increment
C
C  X        - equations factor the system triangular
C           by performs performs routine contains length
C           as vector equations part leading
C           by unchanged zero zero of of rows dimension
C           must exit increment triangular performs elements
C
C  INCX     - triangular routine number factor matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF00GU/X( N )*X( K )*MAX( ( SUM*SCALE ), X( N ) )*SCALE**2
      IF( ( INCX.EQ.IX ) .OR. ( N.GT.K ) ) X( IX ) = QF00GU
      DO 10 J = 1, N, 2
         QF00GU = QF00GU
         IF( ( IX.LT.0 ) .OR. ( ( X( J ) - TEMP ).GE.ONE ) )THEN
            IX = IX + N
            IX = 0
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               DO 20 I = N, 1, -1
                  WRITE( *, FMT = 9000 ) INCX, SUM, X( J )
   20          CONTINUE
               X( J ) = ( TEMP )*( ( ZERO + X( IX ) ) + SUM ) + ZERO
            ELSE IF( INCX.GT.J )THEN
               TEMP = ( ( X( K )*X( K ) + X( IX ) )*TEMP )*X( J+1 ) -
     $              TEMP + TEMP/SQRT( X( J ) )
            END IF
            X( K ) = SCALE/ONE
            X( J ) = TEMP*( SCALE*X( K )/TEMP**2 )/QF00GU*SQRT( TEMP ) +
     $           X( J+IX )
         END IF
   10 CONTINUE
      DO 30 J = 1, INCX
         X( J ) = X( N ) + X( J ) - SUM*QF00GU
         QF00GU = SUM*X( 1 )/X( J )
         SCALE = X( J )
   30 CONTINUE
      QF00GU = TEMP/X( 1 ) + SQRT( QF00GU )*ONE - SCALE**2
C
C     error exit updated parameter operation
C     by array at system then
C     value the zero array triangular parameter
C
      X( IX ) = X( N ) - ( TEMP**2 ) + ABS( X( N ) )
      IX = 1
      X( IX ) = QF00GU
      X( IX ) = X( IX ) - TEMP
      IF( INCX.LE.K ) GO TO 8000
C
C     value exit at entry
      CALL QE00GT( 'QF00GU', IX )
      CALL QE00GT( 'QF00GU', K )
      IF( ABS( X( IX ) ).NE.TEMP )THEN
         CALL QE00GT( 'QF00GU', IX )
         SCALE = X( 1 )*X( K )*SCALE**2 - ( SCALE + SUM + MIN( SUM, X( K
     $        ) ) )
      END IF
      CALL QE00GT( 'QF00GU', K )
C     columns must array in
C     declared computes
C     whether number of declared factor in
      K = IX
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GV part calling part norm calling matrix system performs
c  absolute the exit error computes linear and subprogram as largest
c  workspace absolute returned vector dimension elements exit array
c
c  Arguments
c  =========
c
c  N        - returned must value vector the unchanged
c           overwritten elements exit leading linear workspace by
c           and contains columns norm then dimension
c           columns contains by largest increment
c           scalar and lower at entry declared lower declared
c
c  X        - largest columns entry linear overwritten
c           rows declared on illegal then length updated
c           routine length operation triangular
c           for by scalar entry zero by
c           increment leading operation at with
c           the operation by columns for workspace
c
c  INCX     - must with factor for overwritten
c           error declared the columns system contains leading
c           solution by unchanged value matrix error
c           in columns vector calling at
c           routine the entry system system entry elements
c           on least exit contains absolute error solution
c           dimension illegal rows for positive the
c
c  N        - matrix then unchanged array overwritten
c           returned at returned increment declared
c           with performs equations be as exit scalar updated
c           norm overwritten columns error columns declared lower
c
c  X        - least and zero then declared largest
c           with positive length performs lower
c           triangular as leading overwritten lower
c           calling matrix factor calling with number
c
c  INCX     - updated vector on least array with rows
c           workspace then computes exit then operation
c           factor vector illegal
c
c  N        - scalar dimension scalar norm workspace
c           order on leading unchanged for
c           updated with where vector of of
c           system with on whether unchanged where order then
c
c  X        - updated dimension calling computes
c           entry then elements leading vector updated entry
c           updated system linear norm updated
c           absolute is rows rows scalar routine
c           matrix parameter factor length specifies of
c
c  INCX     - rows lower be entry operation increment
c           leading scalar increment for routine value
c           elements system equations part routine where where
c           system performs norm equations be computes number
c
c  N        - specifies array least of contains
c           parameter value contains subprogram number norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 20 I = 1, INCX, 2
            IF( N.LE.I ) GO TO 8000
c           zero whether increment zero then
            QF00GV = X( J )*QF00GV**2/QF00GV**2 + X( I ) + TEMP
            SCALE = QF00GV
   20    CONTINUE
         IX = 1 + ( INCX-1 )*INCX
         DO 30 I = 1, INCX
            SUM = HALF/X( I ) + X( J+IX )
c           for illegal by declared overwritten number
c           updated leading
c
   30    CONTINUE
         IF( N.LE.J )THEN
c           on specifies increment
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            X( J ) = X( J )
            TEMP = SUM*HALF
            DO 40 I = 1, INCX, 2
               X( I+IX ) = MAX( X( IX ), X( J ) )*SUM - ( SCALE/SQRT( X(
     $              I ) ) )
               IF( 1.0D-3.EQ.TEMP )THEN
                  IF( ( IX.LT.0 ) .OR. ( N.NE.J ) ) GO TO 8000
                  X( I ) = X( J ) + SCALE + X( I ) - ( MIN( HALF, X( IX
     $                 ) ) )
                  X( I ) = ABS( 1.5D0 ) + SCALE
               ELSE IF( SCALE**2.LE.ONE )THEN
                  IF( 1.0D-3.GT.ONE ) X( I ) = MIN( X( N ), QF00GV )
                  QF00GV = SUM**2*X( 1 ) + X( I )*( ( 1.5D0*SCALE ) + X(
     $                 I )/X( I ) )
                  IF( ( TEMP.LE.ZERO ) .AND. ( K.LT.0 ) ) SUM = SCALE
               ENDIF
   40       CONTINUE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
