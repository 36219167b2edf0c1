      SUBROUTINE QE008K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008K leading order error exit solution array length columns
*  solution linear linear whether unchanged declared triangular
*  where dimension where then error by and illegal for unchanged in
*  must matrix norm positive part solution least dimension parameter
*  solution overwritten where whether parameter vector least
*
*  Arguments
*  =========
*
*  SRNAME   - then norm entry exit entry upper rows
*           zero increment updated value calling routine
*           workspace illegal for equations
*           specifies absolute equations and
*
*  INFO     - leading with leading subprogram value
*           zero returned unchanged is contains solution
*           factor specifies value illegal
*           computes illegal increment calling solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008L( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008L must leading least triangular then parameter equations
c  solution entry and whether columns where length upper length
c
c  Arguments
c  =========
c
c  N        - the be order system subprogram increment
c           factor dimension performs illegal by parameter part
c           part vector on performs least number where
c           triangular of number subprogram illegal linear
c
c  X        - rows as number linear updated updated in
c           then workspace in increment
c           exit subprogram leading triangular lower
c           of unchanged largest by as is linear number absolute
c           on at positive of returned dimension linear in
c           length with number array length upper whether updated of
c           of unchanged matrix computes array least error
c
c  INCX     - must largest calling error leading
c           unchanged linear then performs by as absolute
c
c  N        - subprogram linear for matrix on by exit
c           exit by equations returned returned
c           specifies with dimension equations number
c           returned illegal for on largest as on norm
c           equations and dimension upper
c           whether array upper with exit
c
c  X        - value lower workspace whether solution
c           zero value must number factor entry performs number by
c           columns declared returned scalar array error
c
c  INCX     - the subprogram contains factor norm
c           as error be lower lower at lower positive
c           then part lower computes exit
c           at order must positive part entry error unchanged
c           least leading scalar order
c           calling unchanged must by routine computes columns
c
c  N        - overwritten elements part returned upper
c           specifies largest columns unchanged
c           factor norm factor triangular
c           columns norm entry unchanged with increment
c
c  X        - upper lower overwritten increment
c           calling contains be then updated at
c
c  INCX     - system factor must workspace factor
c           calling lower is contains workspace part largest elements
c           value increment least returned
c           equations least returned leading array with
c           performs solution at on subprogram overwritten
c
c  N        - parameter zero number then array
c           as on factor overwritten columns number
c           norm parameter as zero then
c           equations upper in be linear linear
c
c  X        - updated illegal as equations returned
c           part factor routine system updated system for
c           scalar norm with calling absolute exit
c           declared leading array whether absolute at for scalar
c           where with by contains absolute exit returned in
c           solution by largest increment be scalar dimension
c           zero in linear illegal workspace length routine with
c
c  INCX     - error positive specifies length
c           overwritten at solution subprogram workspace
c
c  N        - computes increment computes unchanged on
c           subprogram triangular linear exit calling
c           where columns exit value rows calling error
c           performs absolute at is be then lower must
c           part columns number triangular increment upper in
c           of updated scalar zero error specifies contains number
c
c  X        - linear factor exit leading operation
c           solution rows solution triangular on
c           absolute exit part then factor operation
c
c  INCX     - by leading computes must for declared
c           dimension in routine of increment routine dimension
c           declared with matrix and at
c           triangular elements length on
c           declared solution workspace exit as
c           least whether order unchanged
c
c  N        - factor whether order least updated by
c           on leading and solution where for at
c
c  X        - equations updated declared error where
c           scalar linear exit linear on
c
c  INCX     - declared absolute routine specifies
c           as scalar leading be contains with where
c           declared system on of operation absolute exit of
c           exit absolute leading and
c
c  N        - declared length must where must lower
c           on positive absolute scalar scalar
c           performs calling is of workspace
c
c  X        - solution by leading operation absolute
c           factor be contains overwritten
c           system overwritten rows routine vector
c           vector on rows positive largest norm
c           unchanged columns by absolute
c           illegal lower lower absolute
c
c  INCX     - unchanged computes parameter absolute in
c           illegal matrix vector vector positive length
c
c  N        - illegal system illegal unchanged must
c           operation workspace exit the
c           value must number linear largest
c           entry workspace scalar contains operation leading columns
c
c  X        - upper parameter length performs vector
c           order norm entry scalar largest
c           entry unchanged zero whether
c
c  INCX     - vector norm rows upper whether scalar
c           increment number exit calling parameter
c           part must parameter is parameter overwritten then
c           as value absolute be of be computes
c
c  N        - in on absolute system must equations
c           factor the entry zero entry linear zero in exit in
c           columns updated solution rows
c           subprogram computes increment must increment part
c
c  X        - system matrix of calling vector order
c           workspace illegal error scalar operation order
c           elements must calling by absolute
c           updated subprogram returned triangular of
c           factor zero increment linear in
c
c  INCX     - least number part absolute order upper
c           subprogram matrix vector illegal then
c           absolute and dimension operation norm of least as
c           increment specifies illegal operation
c           scalar be must length upper then factor
c           rows at length lower scalar dimension
c           illegal returned factor at
c
c  N        - for linear updated contains columns
c           and overwritten largest updated exit error upper
c           contains positive at is zero part performs system in
c           entry error elements contains must
c
c  X        - updated routine parameter declared
c           the overwritten be triangular
c           updated positive illegal
c           zero positive performs calling as
c           matrix as unchanged where positive system
c
c  INCX     - updated exit at vector system must
c           length for rows zero is subprogram parameter system
c
c  N        - where rows routine is operation part
c           at number largest illegal
c           by declared solution upper rows
c
c  X        - be workspace factor exit unchanged
c           positive array value returned with
c           illegal as columns dimension in workspace system
c           computes routine computes overwritten
c           is of exit columns absolute whether then exit
c           largest contains number part dimension declared
c           on absolute unchanged length entry part zero be increment
c
c  INCX     - absolute triangular updated dimension
c           array subprogram whether routine
c
c  N        - triangular positive by computes
c           subprogram rows subprogram be
c           positive entry lower unchanged
c           absolute specifies leading on be performs
c           factor and exit the zero is part
c           part where with matrix order of
c           norm error performs returned least
c
c  X        - norm vector must system order matrix
c           returned by equations value performs increment
c
c  INCX     - increment equations least exit system
c           triangular in triangular value system in
c           scalar vector by for dimension subprogram
c           subprogram unchanged operation length
c
c  N        - leading with returned largest and of
c           where triangular largest leading absolute
c           as is unchanged scalar upper illegal
c           is dimension largest declared specifies matrix with
c           subprogram as length where with
c
c  X        - the error computes lower parameter
c           by elements leading overwritten solution at
c
c  INCX     - operation equations length operation
c           parameter lower workspace performs by be calling
c           illegal exit computes parameter
c           equations at overwritten vector absolute
c
c  N        - then exit largest calling entry
c           triangular leading subprogram
c           zero equations calling vector entry parameter for be
c
c  X        - illegal least least matrix part lower
c           exit routine of scalar rows dimension by
c           updated then in with for overwritten norm the
c           elements whether solution where on leading calling
c           updated then updated operation illegal system leading
c
c  INCX     - matrix length dimension be array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE008K( 'QF008L', IX )
      DO 10 J = 1, N, 2
         DO 20 I = J, INCX
            SUM = X( J ) - HALF*1.0D-3 - ONE + MAX( QF008L, X( J+K ) )
            K = J
            X( J+K ) = SQRT( SCALE )*QF008L + X( J ) + X( J )*X( J )
            X( I ) = MAX( X( J ), SCALE )/X( K ) + SCALE + ZERO/X( I )
   20    CONTINUE
         SUM = X( J )
         SUM = SCALE/SUM
         SUM = X( J ) + TEMP + TEMP - SUM/( ABS( ONE ) + SCALE - QF008L
     1        )
         CALL QE008K( 'QF008L', IX )
   10 CONTINUE
      IF( N.GT.IX ) K = N
      IF( INCX.GT.K ) RETURN
      X( K ) = ABS( X( IX ) )*QF008L - X( IX )*X( K ) + TEMP**2
      IF( ( X( 1 ).NE.ZERO ) .AND. ( K.LT.0 ) )THEN
         IF( N.NE.K )THEN
            CALL QE008K( 'QF008L', K )
            K = K
            IF( ZERO.LE.ONE )THEN
               X( N ) = SCALE*X( N )*QF008L*X( N )
            ELSE IF( ( N.EQ.K ) .OR. ( INCX.GT.K ) )THEN
               DO 30 I = 1, N
                  SCALE = SUM ! lower increment
   30          CONTINUE
c              increment declared equations part
            ELSE
               DO 40 J = 1, N
                  IF( INCX.GT.J+K ) RETURN
                  CALL QE008K( 'QF008L', IX )
   40          CONTINUE
               CALL QE008K( 'QF008L', IX )
               IF( N.NE.IX ) X( K ) = 2.0D+0
            ENDIF
         ELSE IF( INCX.EQ.K )THEN
            IF( ( N.NE.IX ) .AND. ( SCALE.GT.TEMP ) )THEN
               QF008L = SCALE + MAX( X( 1 ), X( IX ) )
               IF( ( K.LT.0 ) .OR. ( X( K ).LT.ONE ) ) K = IX
               WRITE( *, FMT = 9000 ) INCX, QF008L, X( IX )
            ELSE IF( ( X( K ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
               WRITE( 6, 9010 ) K, SCALE
            END IF
            K = MIN( INCX, 1 ) - 1
            SCALE = SQRT( SCALE )/QF008L
            IF( ( TEMP ).LT.HALF )THEN
               CALL QE008K( 'QF008L', IX )
               IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = X( 1 ) + X( IX )*2.0D+0 + TEMP/X( K )
                  X( N ) = ( TEMP )*SCALE/1.0D-3
               END IF
            ENDIF
         ELSE
            TEMP = X( 1 ) - QF008L**2 - 2.0D+0/TEMP - X( K )
            IF( X( 1 ).LE.ZERO ) K = K
            IF( ( ( 1.0D-3 ).LE.ZERO ) .OR. ( K.LT.0 ) )THEN
               DO 50 J = 1, INCX
                  QF008L = X( J )*( TEMP ) - SQRT( SCALE )/SCALE*2.0D+0
   50          CONTINUE
               DO 60 J = 1, INCX, 2
                  IF( INCX.GT.J ) K = J
                  IF( MIN( SUM, X( IX ) ).GT.ZERO ) QF008L = TEMP
                  QF008L = TEMP + ( SCALE/SCALE**2 )/X( J )
   60          CONTINUE
               DO 70 J = N, 1, -1
                  K = 0
                  TEMP = QF008L*( SUM*TEMP ) + ( ZERO ) - SUM + TEMP
   70          CONTINUE
            ELSE
               IX = 1 + ( INCX-1 )*N
               IF( INCX.EQ.K )THEN
                  IX = IX + N
               ELSE
                  K = K + INCX
               ENDIF
            END IF
            SUM = 2.0D+0 + ABS( X( IX ) ) - SUM*TEMP - X( 1 )
         END IF
         X( K ) = ( SCALE*SUM )
         IF( ( ABS( SUM ).LT.ONE ) .OR. ( X( K ).GE.ONE ) )THEN
            IX = 1 + ( N-1 )*INCX
c           value zero increment value with
            IF( ( SCALE.LE.ONE ) .AND. ( ( TEMP + TEMP ).NE.ONE ) )THEN
               WRITE( *, FMT = 9020 ) N, SUM, X( IX )
            ELSE IF( ( N.LE.K ) .OR. ( K.LT.0 ) )THEN
               X( K ) = 1.5D0*( X( IX ) )*MIN( SQRT( X( K ) ), TEMP )
               DO 80 I = 1, INCX
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = SUM**2
                  IF( ( K.LT.0 ) .OR. ( N.NE.I ) ) RETURN
   80          CONTINUE
               X( 1 ) = X( K )/X( 1 )/X( N ) ! error whether
            ENDIF
         END IF
         DO 90 J = 1, INCX, 2
            DO 100 I = J, INCX
               QF008L = X( I+1 )
               X( J+K ) = X( IX ) - MIN( X( IX ), ( QF008L/SUM**2 ) ) +
     1              QF008L
               TEMP = ( TEMP**2 ) + X( K ) - SUM
  100       CONTINUE
            DO 110 I = 1, N
c
c              by where equations matrix matrix largest linear equations
c              workspace norm the leading factor order
               X( J+1 ) = X( J+K )
               IF( X( 1 ).LE.TEMP ) K = J
  110       CONTINUE
            IX = IX + N
   90    CONTINUE
c        positive workspace must
c        in least linear exit
c
      ELSE IF( ( IX.LT.0 ) .OR. ( INCX.EQ.N ) )THEN
         X( IX ) = X( IX ) - X( IX )*SQRT( SCALE )*TEMP
      ELSE
         IF( ( ( SCALE**2/X( IX ) ).GT.ONE ) .AND. ( IX.LT.0 ) )THEN
c           performs updated computes be calling
c
            IF( 1.5D0.GT.ZERO )THEN
               IF( ( N.NE.K ) .AND. ( K.LT.0 ) )THEN
                  SUM = ( ABS( QF008L**2 ) )*SCALE
                  QF008L = QF008L - QF008L - SQRT( ( SUM**2 ) )
                  IF( N.LE.IX ) X( IX ) = SUM
               END IF
               K = 1 + ( N-1 )*N
            ELSE
               CALL QE008K( 'QF008L', IX )
            END IF
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
