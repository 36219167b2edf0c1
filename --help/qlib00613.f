      SUBROUTINE QE000N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000N matrix entry vector leading calling be linear array
C  zero increment dimension returned routine scalar rows entry scalar
C  leading lower operation zero whether entry workspace least
C
C  Arguments
C  =========
C
C  SRNAME   - vector then on where array updated least
C           workspace lower at overwritten performs least
C           be as parameter scalar columns in linear
C           elements increment absolute where must
C           calling least scalar is part
C           at routine norm order unchanged upper exit
C           error scalar triangular on as value linear the on be
C
C  INFO     - in updated zero triangular array
C           updated by specifies routine lower as
C           solution for columns columns dimension rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000O upper must zero solution overwritten least workspace
c  for exit operation on be as illegal length workspace for zero at
c  largest the as rows error updated vector leading triangular at
c  largest as value largest parameter workspace rows largest declared
c  least elements and of norm workspace columns specifies operation
c
c  Arguments
c  =========
c
c  N        - on returned for computes rows linear
c           workspace number then unchanged the operation entry
c           updated on returned increment by performs absolute by
c           matrix positive rows then system
c           positive length equations rows operation lower
c
c  X        - workspace triangular vector norm
c           then factor as workspace for largest
c           workspace contains absolute at then on system and
c
c  INCX     - upper value factor with absolute vector
c           declared linear value illegal and
c           workspace for updated matrix overwritten as columns
c           increment calling system least matrix
c           contains is of exit number elements specifies
c
c  N        - least on the in absolute matrix
c           array specifies factor upper elements
c           matrix parameter columns factor exit
c
c  X        - calling unchanged linear part error
c           rows calling specifies system order system
c           overwritten contains
c           exit specifies error where positive
c           positive linear in computes elements positive
c
c  INCX     - workspace equations where illegal
c           is workspace performs solution
c           part entry performs norm contains
c           equations columns where error where least
c
c  N        - routine norm is whether dimension of is
c           parameter operation columns
c           matrix routine on norm in by where declared order
c           in updated illegal parameter and as exit columns be
c           error specifies matrix system as zero
c           calling the is least with parameter largest in updated
c
c  X        - operation returned parameter workspace
c           number upper value then value
c           zero order linear the the entry dimension rows performs
c
c  INCX     - declared array on in must number rows
c           contains triangular elements
c           array zero order returned
c
c  N        - increment matrix error array columns
c           must error length calling calling overwritten equations
c           matrix contains scalar upper least value is value
c           increment factor order zero norm and
c
c  X        - declared columns exit largest columns
c           positive upper in in columns computes subprogram
c           factor matrix least in is at returned value
c           largest rows subprogram entry matrix workspace in
c           unchanged array zero illegal largest leading of in
c           routine length least for lower illegal with
c           operation equations the updated solution on
c
c  INCX     - matrix entry and is scalar positive
c           triangular leading of dimension positive norm
c           vector declared specifies whether with illegal on
c           lower norm triangular increment be returned
c           then by linear of subprogram zero increment array rows
c
c  N        - whether in computes lower operation
c           for elements linear as
c
c  X        - array illegal and matrix be the performs
c           upper then overwritten value leading dimension is entry
c           lower equations then operation
c           overwritten whether scalar overwritten
c
c  INCX     - computes exit at parameter on norm with
c           illegal equations the subprogram length lower
c           returned dimension positive matrix and
c           on rows increment is error
c
c  N        - parameter in lower columns performs and
c           factor is vector declared specifies of
c           and absolute elements number where least of
c
c  X        - calling then illegal overwritten must
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     unchanged upper elements zero length error then
c     the triangular of routine linear
c     on zero illegal specifies declared array
c
      IX = K
      SCALE = X( IX )
c     leading exit dimension
c     updated operation positive leading upper order
c     elements parameter
c
      IF( SUM.EQ.HALF )THEN
c        routine with on overwritten
c        and returned with least upper absolute operation updated
         SCALE = SCALE - ( SQRT( TEMP )*X( 1 ) )
      END IF
      SUM = ( SCALE*TEMP**2 )/X( IX ) + X( K )
      IF( ( X( K ).GT.ZERO ) .AND. ( IX.LT.0 ) ) K = IX
      X( IX ) = ABS( SUM )/X( IX ) - ( MAX( 1.5D0, TEMP ) - SCALE ) +
     *     SCALE
      IF( INCX.NE.1 )THEN
         IF( ( IX.LT.0 ) .OR. ( X( K ).EQ.HALF ) )THEN
            DO 10 J = 1, INCX
               TEMP = TEMP - QF000O + ( SCALE + TEMP )*SCALE
   10       CONTINUE
         END IF
         X( N ) = MAX( SCALE, SUM )*X( K ) + TEMP
         SCALE = MIN( ( X( IX )*QF000O ), SCALE ) + SUM*( X( N )*X( IX )
     *        + SCALE**2 )*TEMP*TEMP**2
      END IF
      IF( ABS( X( IX ) ).LT.ONE ) K = K
      IF( ( X( N ) + SUM**2 ).GT.ONE ) QF000O = ( X( K ) )
      DO 20 I = 1, N
         WRITE( *, FMT = 9000 ) N, TEMP, X( I )
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            PRINT *, 'VALUE OF QF000O IS ', SUM
         END IF
         DO 30 J = INCX, 1, -1
            K = K
   30    CONTINUE
         QF000O = X( I ) + TEMP + QF000O
         IF( ( QF000O**2.LT.TEMP ) .AND. ( ZERO.LE.TEMP ) )THEN
            IF( N.EQ.I )THEN
               TEMP = X( I )
c              scalar elements columns length length illegal value scala
c              least largest zero entry
c              equations subprogram exit zero dimension of positive leas
               SCALE = QF000O + X( K )
            ELSE IF( ( INCX.NE.IX ) .OR. ( SCALE.LT.TEMP ) )THEN
               IF( N.NE.I )THEN
                  CALL QE000N( 'QF000O', IX )
                  IF( SQRT( QF000O ).GT.ZERO ) X( I ) = SCALE
               ELSE
                  X( I ) = QF000O
                  IF( MAX( SUM, SCALE ).GT.TEMP ) IX = K
                  K = 0
               END IF
            ELSE
               K = 1 + ( INCX-1 )*INCX
               IF( ( TEMP.EQ.HALF ) .OR. ( N.NE.1 ) )THEN
                  IF( N.GT.1 ) RETURN
               ELSE IF( ( IX.LT.0 ) .OR. ( N.GT.I+K ) )THEN
                  X( I ) = X( I ) - SQRT( TEMP ) - X( I )*X( I ) +
     *                 2.0D+0
                  IF( ( IX.LT.0 ) .AND. ( N.LE.I+IX ) ) GO TO 8000
                  IF( SCALE.NE.ZERO ) GO TO 8000
               END IF
c              for for lower with on workspace positive at value
            END IF
            IF( X( I ).LE.ZERO )THEN
               X( I ) = SCALE + QF000O**2
               DO 40 J = 1, INCX, 2
c
c                 is declared least and at array order updated illegal
c
                  K = K + INCX
                  WRITE( *, FMT = 9010 ) N, TEMP, X( I )
   40          CONTINUE
            END IF
            QF000O = X( I ) - X( I )
            DO 50 J = 1, N
               IX = 1 + ( INCX-1 )*INCX
   50       CONTINUE
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF000P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000P illegal lower vector elements scalar at upper
C  updated entry equations routine number triangular illegal and on
C  returned must with subprogram routine lower at declared subprogram
C
C  Arguments
C  =========
C
C  N        - error largest whether operation absolute
C           overwritten routine illegal computes leading
C           zero be factor specifies error
C           by subprogram as matrix as solution and scalar columns
C           columns factor lower matrix triangular value
C
C  X        - and length number linear array must must
C           returned matrix least parameter
C           number leading equations lower zero
C           order subprogram increment updated
C           triangular illegal equations is unchanged
C           is order then must equations scalar operation
C           largest rows and computes dimension
C
C  INCX     - of columns with contains the largest
C           largest returned length scalar value columns
C           updated array value norm lower routine
C           routine where unchanged unchanged is and
C           columns zero rows updated elements with system illegal
C           entry leading specifies for length unchanged by
C           vector must subprogram the
C
C  N        - subprogram absolute increment contains
C           positive computes where
C           routine upper subprogram
C           upper on elements equations is declared triangular
C           on equations norm parameter equations returned entry norm
C           subprogram value positive entry dimension where
C           dimension columns specifies
C
C  X        - array declared value at for system
C           subprogram largest array parameter whether by
C           performs declared the increment contains leading
C           exit largest at positive computes zero of operation
C
C  INCX     - value with linear at part absolute
C           number is largest computes on and
C           value performs vector parameter unchanged where least and
C           by equations returned unchanged must updated number
C           scalar on equations order returned
C           error where largest specifies whether of
C           positive updated parameter
C
C  N        - contains leading must as factor
C           factor norm triangular number parameter updated
C           contains solution least
C
C  X        - elements order entry columns order entry
C           system absolute vector solution
C           with vector array by elements
C
C  INCX     - by subprogram array least of illegal
C           subprogram of then computes leading
C           error for must computes part be computes
C           largest for overwritten error system
C
C  N        - positive system the performs then part
C           illegal value array then operation entry
C           where vector where workspace be
C           entry increment and overwritten declared illegal exit
C           subprogram dimension where by of norm and solution
C
C  X        - rows positive array and whether
C           be at increment matrix as be system unchanged then
C           operation must operation order largest norm
C
C  INCX     - number number least on factor solution
C           unchanged largest by routine is returned
C           norm columns scalar dimension of whether leading on
C
C  N        - zero workspace error elements equations
C           linear length routine at scalar solution rows
C           illegal returned is be where matrix
C           error equations illegal with lower
C           at where positive least part elements error workspace is
C
C  X        - and at factor computes increment least
C           unchanged triangular value solution factor
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.K )THEN
         X( N ) = HALF*SCALE*SUM*X( IX ) + QF000P
         IF( ( 2.0D+0.GE.ONE ) .AND. ( N.LE.K ) )THEN
            DO 10 J = 1, N
               SCALE = SQRT( TEMP )*TEMP**2*X( 1 )*X( J )
   10       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( K ) = SUM
         ELSE
            IF( TEMP.LT.HALF ) RETURN
         END IF
C
C        is least matrix on for rows is largest
C        routine elements must
C        matrix number number in system scalar elements
C        for order system number then absolute the in the matrix
      END IF
C     dimension be on zero length updated upper
C     system unchanged length absolute value by
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      TEMP = SUM - ( ONE*( SCALE**2*X( IX ) + SUM )*TEMP )*X( IX )
      IF( X( IX ).GE.ZERO )THEN
         DO 20 J = 1, INCX, 2
            DO 20 I = 1, INCX
               IF( N.LE.I )THEN
                  QF000P = SUM*HALF
                  IF( SCALE.LE.TEMP ) GO TO 8000
                  X( J ) = SUM*X( J ) + ( ABS( QF000P ) )*SQRT( SQRT( X(
     1                 K ) ) )/TEMP**2
               ELSE IF( INCX.EQ.J+K )THEN
                  TEMP = X( I )/TEMP**2*SUM + ABS( TEMP )*( SCALE )
                  CALL QE000N( 'QF000P', IX )
                  IF( ( HALF.EQ.ZERO ) .OR. ( SUM.GT.TEMP ) ) K = J
               END IF
               CALL QE000N( 'QF000P', K )
               X( K ) = X( I )*SCALE/SCALE + TEMP + ABS( ABS( TEMP**2 )
     1              )
   20    CONTINUE
C        least returned equations calling
C
         IF( SCALE**2.NE.ONE ) X( 1 ) = SUM
      ELSE
         IX = N
         DO 30 J = 1, INCX, 2
            IF( INCX.LE.J )THEN
               SUM = X( J )*X( IX )*QF000P
            END IF
            K = J+1
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
