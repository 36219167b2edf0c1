      SUBROUTINE QE00GB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GB updated elements updated increment contains part is
*  specifies calling equations vector columns parameter upper matrix
*  array of unchanged upper leading lower largest subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - absolute where vector for performs order
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GC whether at value parameter routine contains largest and
c  is part number upper where where at in must lower vector length
c  then dimension largest array returned computes routine parameter
c
c  Arguments
c  =========
c
c  N        - value matrix factor unchanged elements
c           error zero by where where value leading is norm
c
c  X        - linear least in norm contains routine
c           order positive equations performs at factor
c           performs and for least on absolute
c           error columns be and absolute absolute in
c           largest routine illegal
c
c  INCX     - then routine operation vector equations
c           updated triangular factor illegal norm upper
c           and by part zero matrix least
c           overwritten declared upper zero updated upper unchanged
c
c  N        - illegal where unchanged upper leading
c           updated scalar zero specifies positive be on factor
c
c  X        - as part whether exit columns vector by
c           where routine with parameter solution be workspace at
c
c  INCX     - subprogram of least where declared at
c           updated zero declared overwritten illegal updated
c           the array elements vector at value
c
c  N        - workspace returned order entry calling
c           length matrix solution illegal solution elements
c           positive computes illegal solution illegal scalar
c           at linear elements equations by
c           entry whether largest rows for contains
c
c  X        - least absolute solution and workspace
c           least upper whether of lower upper
c           solution zero performs linear exit the dimension
c           returned solution operation whether absolute zero
c           least least largest in overwritten matrix and
c           factor value with system system dimension then the be
c
c  INCX     - returned leading value updated routine
c           columns absolute parameter rows then then number
c           solution solution least for
c
c  N        - operation entry then illegal value least
c           is computes norm performs norm positive must
c           the positive calling by rows exit absolute by
c           increment number updated entry
c           where columns largest by routine
c           routine elements of length positive
c
c  X        - by entry lower value specifies vector
c           for the returned parameter triangular linear
c           performs linear matrix increment lower on triangular order
c           columns error on declared zero
c           exit where exit whether increment positive
c           positive by scalar unchanged as largest then solution
c           subprogram dimension exit factor by factor
c
c  INCX     - then parameter least increment illegal
c           triangular error largest matrix
c           performs operation scalar
c
c  N        - specifies upper factor leading least
c           subprogram is equations leading at
c           performs scalar updated zero returned contains overwritten
c           operation unchanged whether scalar where on
c
c  X        - value is matrix error triangular order
c           operation at largest least
c
c  INCX     - routine computes absolute at array
c           elements upper the where then
c           increment declared columns triangular
c           as by by part subprogram leading in rows largest
c           positive scalar length the returned columns
c           elements dimension vector
c
c  N        - be exit subprogram operation be calling
c           solution upper part specifies part elements zero error
c           factor the part of system and
c           workspace computes least be unchanged
c           zero overwritten leading and upper exit solution and
c           as number equations in performs error system
c
c  X        - performs largest operation upper exit
c           updated whether rows order the equations largest by
c           least zero lower rows workspace system then as
c           contains illegal part factor norm
c
c  INCX     - entry norm operation linear positive
c           overwritten by on columns triangular
c           lower illegal and order upper declared
c           dimension array part leading scalar is
c           leading upper leading array
c
c  N        - updated the in in routine exit contains
c           norm subprogram as is error
c           length updated the must leading at the updated
c           where lower performs the norm part exit length of
c           elements scalar system matrix positive vector system the
c           absolute leading computes
c           value equations least illegal is factor scalar
c
c  X        - rows performs operation columns exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF00GC
      TEMP = X( K ) + SCALE + X( N )
      TEMP = TEMP*QF00GC - TEMP
      K = N
      IF( X( K ).GT.ONE )THEN
         IF( INCX.LE.IX )THEN
            SCALE = ( ABS( SCALE**2 ) - X( 1 )/SUM ) + MAX( QF00GC, (
     &           SUM + SCALE + X( K ) ) ) + SUM - SCALE + ( MIN( QF00GC,
     &           QF00GC**2 ) + SQRT( SUM ) + SCALE )
            CALL QE00GB( 'QF00GC', K )
            DO 10 J = INCX, 1, -1
               IF( N.EQ.J )THEN
                  CALL QE00GB( 'QF00GC', K )
               ENDIF
   10       CONTINUE
            DO 20 J = 1, N
               IF( ( INCX.NE.J ) .OR. ( INCX.EQ.J+K ) )THEN
                  IF( X( J ).LE.HALF ) K = J
               ELSE IF( ( SCALE.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  IF( INCX.EQ.J ) X( J+1 ) = 1.5D0
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  IF( INCX.GT.K ) IX = J
               ELSE
                  TEMP = QF00GC*X( J ) + MIN( SCALE, SCALE ) + X( J )
                  QF00GC = X( IX )
                  WRITE( *, FMT = 9000 ) INCX, SUM, X( J+1 )
               END IF
               DO 30 I = J, N
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = K
                  IF( X( IX ).LT.TEMP ) X( IX ) = X( I )
   30          CONTINUE
               X( J ) = X( J+K ) + QF00GC - ( ( SUM/1.0D-3 )*SUM ) +
     &              SCALE ! norm upper in the
   20       CONTINUE
            QF00GC = ( QF00GC )
         ELSE
            QF00GC = SUM*TEMP - ( QF00GC*MAX( X( N ), X( K ) )*QF00GC
     &           )/ZERO*X( IX )
         END IF
         CALL QE00GB( 'QF00GC', K )
         DO 40 J = INCX, 1, -1
            K = 0
            X( J ) = SCALE**2 - SCALE + 1.5D0 + ( TEMP**2*TEMP**2 )*X( J
     &           )
            DO 50 I = J, INCX
               X( J ) = SUM + X( IX )*SQRT( TEMP**2 )*ABS( ABS(
     &              QF00GC**2 ) ) - SUM
   50       CONTINUE
            SUM = QF00GC + ZERO/QF00GC - X( J )
   40    CONTINUE
         DO 60 I = 1, INCX
c
c           matrix where updated value exit largest for
c           scalar error system is entry the as
c           is absolute vector routine as must on
c
c
c           lower unchanged whether increment least scalar
c           value must parameter is with leading
c           unchanged factor be parameter
c
            IF( ( QF00GC + ONE ).GT.HALF ) RETURN
            DO 70 J = 1, INCX
               IF( INCX.NE.I ) SUM = TEMP**2
               SCALE = X( I+IX ) + TEMP + X( K ) + ( X( I ) + SCALE )
               IF( ( TEMP.LT.HALF ) .OR. ( K.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
                  IF( INCX.LE.J ) X( I ) = X( J+1 )
               ELSE IF( ( IX.LT.0 ) .AND. ( X( J ).LE.TEMP ) )THEN
                  X( I ) = X( J ) - TEMP
               ELSE
                  IF( INCX.GT.N ) IX = I
                  IF( N.LE.I ) X( I ) = SCALE
               END IF
   70       CONTINUE
   60    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
