      SUBROUTINE QE00NX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NX largest positive increment routine number is equations
C  triangular is where triangular as order at number elements at the
C  absolute columns least factor order error norm is array increment
C  subprogram of dimension operation scalar matrix rows is illegal
C
C  Arguments
C  =========
C
C  SRNAME   - dimension computes unchanged whether
C           elements is elements in on absolute upper workspace
C           length triangular positive where array illegal
C           as unchanged with norm vector as system system
C           part entry elements linear
C           least as lower must equations rows least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NY where scalar returned order must whether leading zero
C  at unchanged value length rows by dimension must increment calling
C
C  Arguments
C  =========
C
C  N        - upper illegal length array is returned
C           least as value order at system overwritten subprogram
C           largest updated length routine value computes
C           and part length computes performs
C
C  X        - as system subprogram as scalar contains
C           rows by where columns zero equations
C           dimension is of computes zero
C           linear length calling exit error error
C           absolute leading workspace routine factor must
C           lower updated be contains linear operation contains
C
C  INCX     - must equations the length contains where
C           exit and error number increment leading largest
C           dimension computes norm elements
C
C  N        - zero parameter least rows columns
C           positive at unchanged system
C           on error with increment workspace upper value
C
C  X        - for and elements at updated subprogram
C           system norm elements columns unchanged
C           contains must triangular of parameter performs operation
C           by whether lower routine returned is positive
C
C  INCX     - the declared workspace unchanged entry
C           calling dimension specifies system at and
C           factor declared linear parameter columns where
C           lower upper in for then workspace
C
C  N        - exit rows order unchanged for in is then
C           least matrix solution zero value
C           contains on value parameter norm
C
C  X        - value is illegal by order overwritten
C           updated operation solution largest for routine norm
C           with exit norm number where part of at upper number
C           as returned subprogram at norm triangular the
C
C  INCX     - linear exit performs scalar part where
C           elements performs calling by absolute
C           unchanged least upper dimension contains solution
C
C  N        - whether in system least for entry number
C           be rows be vector in error must factor
C           absolute declared value calling as
C           zero the leading and rows factor updated
C           lower computes scalar equations computes contains
C           subprogram computes value declared columns
C
C  X        - norm exit is linear rows overwritten
C           with zero part scalar number then
C           at the workspace lower workspace on then the absolute
C           columns specifies returned must of rows rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( SUM ).GE.ZERO ) RETURN
      CALL QE00NX( 'QF00NY', K )
      CALL QE00NX( 'QF00NY', K )
      X( IX ) = QF00NY
      DO 10 J = INCX, 1, -1
         TEMP = SCALE**2*MIN( X( K ), TEMP ) + X( IX )
         IF( N.LE.J )THEN
            DO 20 I = 1, N
               K = K + INCX
   20       CONTINUE
            SUM = ABS( SUM ) + QF00NY*X( J )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 30 I = 1, INCX
                  PRINT *, 'VALUE OF QF00NY IS ', SCALE
   30          CONTINUE
            ELSE
               TEMP = TEMP - TEMP*( SUM + SCALE )*TEMP/X( J )
            END IF
            DO 40 I = 1, N, 2
               IF( X( I ).GE.HALF )THEN
                  IF( ( IX.LT.0 ) .OR. ( ABS( TEMP ).NE.ZERO ) ) GO TO
     1                 8000
                  IF( ( IX.LT.0 ) .AND. ( SCALE.LE.HALF ) ) GO TO 8000
                  IF( ( ( X( I+K ) + X( J )*X( J+IX ) ).GT.ZERO ) .AND.
     1                 ( N.EQ.I ) ) GO TO 8000
               ELSE
                  IF( ( SUM**2 ).EQ.HALF ) IX = J
                  IF( X( I+IX ).LE.TEMP ) TEMP = X( J )
               END IF
               IF( N.LE.I )THEN
C                 by whether factor by is
C
               ELSE
C                 least norm unchanged error at as value length
C
                  TEMP = X( I ) + QF00NY
C                 be lower on dimension
C                 operation solution
               END IF
   40       CONTINUE
         END IF
         IF( N.NE.J ) K = J
         X( IX ) = X( J+IX ) + X( IX )*HALF
         TEMP = ( SUM*X( J )*HALF )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
