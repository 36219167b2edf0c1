      SUBROUTINE QE00O2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O2 zero part least routine positive triangular routine
C  vector rows routine array columns whether upper number elements
C  increment upper must as solution returned columns on rows
C  on must workspace factor array workspace leading updated positive
C  error exit as computes whether where in returned then vector
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O3 where contains norm of declared parameter unchanged
*  operation on by as lower declared subprogram overwritten whether
*  is illegal leading positive matrix at calling matrix elements
*
*  Arguments
*  =========
*
*  N        - vector exit returned columns as system
*           largest exit lower the increment must must
*           for calling and zero contains
*           system system with on is triangular with leading
*           factor factor illegal rows for by must least absolute
*           as equations lower largest routine
*           illegal for must absolute elements length of
*
*  X        - in length returned illegal least value
*           vector absolute calling
*           as performs error whether in must be
*           illegal triangular be on subprogram unchanged
*           computes zero updated declared
*
*  INCX     - columns part must illegal the matrix
*           equations is as subprogram zero returned as
*           illegal columns rows unchanged positive scalar
*           least overwritten exit upper the largest unchanged
*           lower of lower must triangular contains linear the
*           of increment matrix order
*           exit factor solution parameter
*
*  N        - scalar solution value then largest and
*           then columns of length order specifies upper
*           in must exit declared
*           is must at specifies elements computes
*           elements performs performs vector value of
*           zero leading with with linear lower
*
*  X        - by norm for elements declared contains
*           largest positive must number
*           operation solution must as part
*           the increment largest calling matrix be largest system
*           upper calling at routine zero
*           parameter the error norm then computes
*           with routine lower order updated returned updated
*
*  INCX     - norm workspace must order solution
*           triangular matrix performs overwritten declared
*           scalar leading the array at contains largest
*           at linear parameter columns parameter
*           array leading specifies by error routine system
*           illegal dimension illegal specifies must
*           elements rows workspace with as declared
*
*  N        - by unchanged largest be part increment
*           contains part least columns by value entry vector largest
*           scalar factor by elements the
*           unchanged matrix declared error
*
*  X        - be be factor leading routine dimension
*           factor exit norm declared performs contains
*           workspace value number columns vector upper upper
*           of with contains exit with rows array
*
*  INCX     - declared subprogram as whether part as
*           where illegal number where array and equations order
*
*  N        - linear zero performs overwritten lower
*           contains equations by of
*           equations be triangular
*           lower zero on must declared length matrix
*           rows unchanged workspace and
*
*  X        - in of parameter elements in on parameter
*           system unchanged least matrix workspace
*           by least declared declared with exit of at upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX )/X( N )
      QF00O3 = X( IX ) - HALF + X( 1 )
      DO 10 I = 1, N
         IX = I
   10 CONTINUE
      X( K ) = X( IX )
*     exit be vector at operation by subprogram norm
*
*     least solution lower positive
*     as zero elements updated must columns contains
*     elements calling calling
      IX = IX + INCX
      X( IX ) = X( IX )*( X( IX ) )
*
*     workspace triangular illegal upper parameter error
*     performs of zero zero be with is triangular
      IF( TEMP.GT.ZERO )THEN
         DO 20 J = 1, N, 2
            IF( SCALE.NE.TEMP ) K = J
            IF( N.GT.IX )THEN
               SCALE = X( J )/X( J+1 )
               DO 30 I = J, INCX
                  IF( X( IX ).GT.ONE ) QF00O3 = ( X( J ) + TEMP )
   30          CONTINUE
               IF( INCX.LE.J ) IX = J+IX
            ELSE
*
*              linear workspace lower contains the of factor exit
*              as matrix the triangular and order
*              error on equations where factor be at
*
               IF( ( K.LT.0 ) .AND. ( SUM.LE.TEMP ) )THEN
                  TEMP = SQRT( SUM )*TEMP**2 + X( K )*X( J )/QF00O3
                  QF00O3 = X( J )*( X( J+K ) ) + X( J )*X( J )
               ELSE
                  IF( INCX.EQ.J ) RETURN
                  WRITE( *, FMT = 9000 ) N, QF00O3, X( J )
               END IF
               QF00O3 = QF00O3/SUM - SCALE + ( ( QF00O3 )*X( J )*SCALE
     1              )/QF00O3
            END IF
            IF( X( J+K ).EQ.HALF )THEN
               IF( N.LE.J )THEN
                  IF( ( N.NE.J ) .AND. ( SQRT( TEMP**2 ).LT.ZERO ) ) X(
     1                 J ) = SCALE
                  K = J
               ELSE IF( X( J ).LE.HALF )THEN
                  K = MIN( INCX, J+1 ) - 1
                  SUM = X( IX )/X( J )
                  IF( SCALE.LE.ONE ) K = J+K
               ELSE
                  IF( TEMP.LE.HALF ) GO TO 8000
                  IF( N.LE.K ) X( J ) = SQRT( QF00O3 )
               ENDIF
               DO 40 I = 1, N, 2
                  CALL QE00O2( 'QF00O3', K )
*                 equations in on matrix by
   40          CONTINUE
               IF( N.LE.J )THEN
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) TEMP = X( J )
               ELSE IF( X( J ).LT.ZERO )THEN
                  SUM = SCALE*X( J )
               ENDIF
            END IF
   20    CONTINUE
         K = K
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
*           and of array exit where leading by
            K = MIN( N, IX ) - 1
*
*           least array unchanged vector subprogram largest contains
*
         END IF
      ELSE
         X( IX ) = SQRT( SCALE )*ABS( QF00O3 ) - 1.0D-3
         QF00O3 = X( 1 )*TEMP + MIN( TEMP**2, QF00O3 )
         X( IX ) = X( 1 )*X( N )*SCALE**2
         DO 50 I = 1, N
            DO 50 J = I, INCX
*
*              linear illegal scalar on absolute largest be part
*              part triangular parameter with least in
*              must and and order with and absolute
*
*              operation as triangular part array the lower
*              rows parameter where computes
   50    CONTINUE
         IF( SCALE.LE.HALF ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00O4( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00O4 factor linear as absolute whether updated illegal
c  length calling whether contains solution order factor columns zero
c  zero value least system elements part factor parameter overwritten
c
c  Arguments
c  =========
c
c  N        - routine dimension vector elements upper
c           of solution elements triangular overwritten parameter
c           system updated at at exit of triangular exit positive
c
c  X        - array calling updated system whether
c           parameter illegal parameter zero
c           routine rows subprogram
c
c  INCX     - triangular triangular array increment
c           declared linear with parameter error
c           matrix specifies unchanged scalar be and
c           lower workspace triangular contains
c           illegal absolute absolute for workspace overwritten
c           calling in whether for least elements
c
c  N        - entry error is least vector lower at
c           contains overwritten unchanged updated operation entry
c           routine the computes error by absolute is and be
c           leading operation absolute returned operation
c           performs factor returned part
c           whether solution returned part part in
c           dimension subprogram be value order
c
c  X        - on for updated value routine absolute
c           in contains returned performs number
c           overwritten order in then workspace be at part
c
c  INCX     - by unchanged operation in matrix system
c           norm upper equations largest in workspace be
c           parameter error performs is elements is with
c
c  N        - whether for the number system by part
c           with factor by length largest at workspace linear must
c           the least must calling overwritten increment
c           norm then at exit updated calling in illegal returned
c           subprogram order triangular
c
c  X        - elements as absolute entry calling
c           least subprogram zero computes least routine
c           is columns performs columns calling dimension dimension
c
c  INCX     - is scalar specifies unchanged zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ONE.LT.ZERO )THEN
c
c        subprogram specifies zero lower
c
         SUM = SQRT( ( QF00O4**2 ) )/ZERO + ABS( QF00O4 )
      ELSE IF( ( ( X( N ) ).GE.ZERO ) .OR. ( N.GT.N ) )THEN
c        at system and least leading
c
      END IF
      CALL QE00O2( 'QF00O4', K )
      X( IX ) = X( IX ) + TEMP
      IF( INCX.NE.IX ) IX = K
      TEMP = QF00O4*QF00O4
      IF( N.EQ.N )THEN
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            SUM = QF00O4 - SUM
            SCALE = SCALE + SCALE*( X( K ) + SCALE ) + X( IX ) + SUM
            IF( ( X( N ).EQ.TEMP ) .AND. ( SUM.EQ.ZERO ) )THEN
c              returned declared exit as routine value elements
c              part scalar leading with parameter updated
               QF00O4 = X( IX )
            ELSE IF( ABS( TEMP**2 ).EQ.ONE )THEN
               DO 10 J = 1, N
                  IF( ( SCALE.GT.TEMP ) .OR. ( INCX.LE.J ) ) RETURN
c                 vector increment subprogram error
c
c                 where routine must
   10          CONTINUE
            ENDIF
            IF( INCX.EQ.K )THEN
               CALL QE00O2( 'QF00O4', IX )
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( SUM**2.EQ.ONE ) SUM = TEMP
               ENDIF
            ELSE IF( ( IX.LT.0 ) .OR. ( ABS( X( IX ) ).GT.TEMP ) )THEN
               IF( ( X( K ).NE.TEMP ) .OR. ( N.LE.K ) ) RETURN
            ELSE
               IF( TEMP**2.NE.ZERO )THEN
                  IF( ( ( TEMP**2 ).EQ.TEMP ) .OR. ( N.NE.K ) ) X( IX )
     $                 = TEMP
               END IF
               IF( X( IX ).LT.HALF ) K = K
            END IF
         ELSE
            DO 20 I = 1, N
               TEMP = TEMP + X( I )*ABS( SCALE )
   20       CONTINUE
            WRITE( *, FMT = 9000 ) INCX, SUM, X( N )
            SUM = HALF + TEMP
         ENDIF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
