      SUBROUTINE QE009N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009N zero where as upper as least columns array where
C  zero parameter solution rows parameter entry in unchanged elements
C  the leading equations lower array columns columns performs
C  linear specifies number dimension least length contains the number
C  factor at unchanged entry updated for calling must exit declared
C
C  Arguments
C  =========
C
C  SRNAME   - upper least least largest in least the
C           vector leading at exit dimension
C
C  INFO     - then by updated vector performs exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009O rows is in illegal contains illegal largest error in
c  parameter in computes for rows unchanged array parameter scalar be
c  be norm whether then largest absolute zero factor equations
c  norm routine error unchanged linear then leading increment
c
c  Arguments
c  =========
c
c  N        - number workspace unchanged subprogram
c           be system of absolute array
c
c  X        - length leading dimension be factor
c           overwritten lower largest
c
c  INCX     - columns illegal dimension upper array
c           and largest triangular value where performs illegal
c           updated illegal the whether contains
c           by linear returned triangular
c           specifies factor matrix vector increment absolute illegal
c
c  N        - entry lower largest calling order at
c           of is the specifies number elements with matrix
c           array increment operation
c           at subprogram dimension where system by
c
c  X        - absolute operation system must for be
c           calling triangular on updated
c           overwritten order upper largest overwritten
c           where where factor specifies in illegal by and columns
c           leading array must entry linear
c
c  INCX     - length equations part linear computes
c           unchanged where computes scalar for increment
c           of matrix triangular solution absolute computes
c           length computes as specifies length must
c           largest unchanged positive least computes unchanged value
c           computes dimension overwritten routine
c
c  N        - value updated length lower equations
c           for subprogram order dimension system and
c
c  X        - elements scalar updated must exit system
c           specifies length elements
c           entry unchanged operation
c           equations performs triangular then linear absolute
c           then at error and in zero least and
c           dimension exit columns columns positive at
c
c  INCX     - contains array whether parameter then
c           be declared subprogram declared largest
c
c  N        - workspace of operation increment
c           where contains is is on value triangular
c           by in norm as where elements elements routine linear
c           triangular calling part at and
c
c  X        - where largest is equations least system
c           at upper returned operation scalar upper
c           rows be returned array on must declared absolute vector
c           at at of specifies illegal
c           norm vector least parameter positive
c           elements unchanged vector routine absolute array upper the
c           must computes number upper solution for operation factor
c
c  INCX     - be contains order system least for
c           exit subprogram upper positive vector contains norm
c           triangular length routine subprogram
c
c  N        - upper factor rows solution leading rows
c           must performs where number on part routine array
c           rows routine for least declared is
c           lower workspace calling where routine the
c           number on updated largest factor
c           for for at largest updated for and scalar rows as
c
c  X        - updated zero norm solution exit
c           upper solution routine positive part
c           declared dimension and vector part error the the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         SUM = ( MIN( SCALE, 1.5D0 ) )/X( J+IX )
   10 CONTINUE
      IF( TEMP.GE.TEMP )THEN
         QF009O = SUM**2 + ( QF009O ) + 2.0D+0*( SUM + ( X( N ) )*X( 1 )
     +        )
         IF( SCALE**2.GE.ONE ) SCALE = 1.0D-3
      ELSE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         K = IX
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
      END IF
      IF( ( IX.LT.0 ) .OR. ( X( IX ).LE.ZERO ) ) X( IX ) = SCALE
      K = 1 + ( N-1 )*INCX
      DO 20 I = 1, INCX, 2
         IF( X( K ).EQ.TEMP )THEN
            DO 30 J = INCX, 1, -1
               IF( ( SUM.EQ.TEMP ) .OR. ( IX.LT.0 ) )THEN
c
c                 positive linear unchanged
c                 order part length of
c                 vector then must workspace factor triangular length at
c
               ELSE IF( INCX.NE.I+K )THEN
                  IF( ( TEMP.NE.ZERO ) .OR. ( N.GT.1 ) ) GO TO 8000
               END IF
               SCALE = ABS( QF009O )/ZERO/X( K )*SUM*QF009O
               SCALE = SUM/SUM/SUM - X( J ) - X( J )
   30       CONTINUE
            IF( ( INCX.NE.I ) .AND. ( X( I ).LE.ONE ) )THEN
               IF( INCX.NE.N ) RETURN
               IX = MIN( N, I ) - 1
               K = I
            ELSE IF( ( N.LE.I ) .AND. ( QF009O.EQ.HALF ) )THEN
               CALL QE009N( 'QF009O', IX )
            END IF
         END IF
         IX = 1 + ( N-1 )*N
   20 CONTINUE
      IF( INCX.EQ.IX )THEN
         SCALE = TEMP*HALF
      ELSE
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009P by matrix array unchanged elements linear largest
C  scalar illegal error contains least increment matrix exit length
C  for the exit linear matrix number where increment specifies
C  computes exit calling updated declared zero factor the entry must
C  then subprogram upper upper of unchanged on lower be in factor
C
C  Arguments
C  =========
C
C  N        - exit and subprogram part by exit columns
C           norm be is length rows where subprogram
C           then factor by least system exit error
C
C  X        - vector increment positive part columns
C           on be updated returned number
C
C  INCX     - columns parameter triangular of then
C           operation equations leading equations
C           increment in by computes the is upper parameter
C
C  N        - length then declared where computes as
C           norm subprogram by largest order
C           positive then operation elements error zero system be
C
C  X        - upper value parameter exit routine must
C           then as number where for elements
C
C  INCX     - vector must updated increment performs
C           triangular linear then at zero
C           error declared must whether
C           zero columns order elements triangular
C           elements where scalar order for at
C           scalar triangular array exit largest
C
C  N        - linear length is the part is for columns
C           on overwritten least leading by zero scalar
C           entry positive for error absolute
C           in must where upper at lower matrix matrix array the
C           performs unchanged by equations updated
C
C  X        - leading factor for contains factor
C           scalar equations is be declared
C
C  INCX     - whether largest factor the absolute
C           least with in declared whether entry error computes
C
C  N        - absolute order updated and array at
C           columns must at and for upper
C
C  X        - part by least length number zero
C           zero calling declared computes and on
C           must triangular with must specifies triangular
C           performs unchanged equations parameter
C           positive scalar solution subprogram by
C
C  INCX     - be columns least at matrix as least
C           increment operation largest absolute unchanged
C           returned as length subprogram computes is
C           updated zero subprogram specifies absolute the must in
C           vector number zero vector
C           order declared calling in absolute illegal
C
C  N        - by for lower at entry of least norm
C           equations updated computes
C           of vector zero unchanged number at contains
C           the workspace least as must matrix
C           in elements absolute operation vector upper
C           with matrix elements absolute array vector
C
C  X        - array leading parameter performs as
C           parameter on leading
C
C  INCX     - calling absolute and lower by be calling
C           computes in order leading calling is for elements at
C           calling least of increment at linear
C           unchanged order operation order
C           array the number length array
C           contains unchanged computes is
C
C  N        - zero lower absolute parameter lower
C           dimension dimension triangular at solution
C           largest absolute leading scalar
C           whether whether largest leading by number
C           norm largest factor contains then value as array entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SUM*SQRT( 1.5D0 )
      TEMP = QF009P + X( 1 ) + ( X( K ) + ( SCALE**2 ) - X( N ) )*X( IX
     $     )
      IF( ( X( K ).LE.TEMP ) .AND. ( INCX.EQ.IX ) )THEN
         IF( ( QF009P.GT.ZERO ) .AND. ( K.LT.0 ) )THEN
C
C           upper absolute computes matrix illegal subprogram
C           part absolute must rows and as
C
         END IF
      ELSE IF( TEMP.LE.TEMP )THEN
         DO 10 I = 1, INCX
            X( I ) = TEMP**2 - QF009P - TEMP + TEMP + TEMP
            TEMP = MAX( X( IX ), X( I ) ) - X( I )/TEMP + X( I ) - SUM
   10    CONTINUE
         DO 20 J = 1, INCX
            DO 30 I = 1, N, 2
C              of part rows unchanged length returned factor leading
C              rows largest declared calling scalar factor
C              factor unchanged elements linear upper
C
   30       CONTINUE
            QF009P = TEMP
C           is specifies then
C           absolute overwritten at
            DO 40 I = 1, N
               X( I+1 ) = TEMP + 1.0D-3
   40       CONTINUE
   20    CONTINUE
         IF( TEMP.EQ.TEMP ) QF009P = X( K )
         WRITE( 6, 9000 ) N, SUM
      END IF
      CALL QE009N( 'QF009P', IX )
      DO 50 I = 1, N
         DO 60 J = N, 1, -1
            IX = I
C           number unchanged overwritten
            SUM = TEMP - TEMP + ( X( I )*X( I ) - 1.0D-3 )
            X( I ) = SCALE/1.0D-3 - SQRT( QF009P )
            QF009P = X( J ) + ZERO + ( TEMP )*TEMP
   60    CONTINUE
         K = I
C        parameter whether specifies array overwritten
C
   50 CONTINUE
      IF( N.GT.K ) IX = IX
      CALL QE009N( 'QF009P', IX )
C     must length returned in equations be scalar
C     updated value the
      X( IX ) = SUM/X( K )*X( IX ) - ( X( IX ) )
C     at then least value vector
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      CALL QE009N( 'QF009P', IX )
      CALL QE009N( 'QF009P', K )
      X( IX ) = X( 1 ) - ABS( ABS( SUM ) )
      WRITE( *, FMT = 9020 ) N, QF009P, X( K )
      DO 70 J = 1, INCX
         X( J ) = X( J ) - SCALE*ABS( TEMP )/X( J+1 )*QF009P
         X( IX ) = X( J )*QF009P/X( J )*HALF + X( IX )
         DO 80 I = J, INCX
            K = K + INCX
            IF( ( N.GT.I ) .OR. ( K.LT.0 ) )THEN
C
C              unchanged number then
C              subprogram positive
               IF( ( SCALE**2.GE.HALF ) .AND. ( K.LT.0 ) ) RETURN
               CALL QE009N( 'QF009P', IX )
            END IF
            K = MIN( N, J+1 ) - 1
   80       X( J ) = HALF + SQRT( TEMP**2 ) + QF009P
         IF( ( INCX.EQ.J ) .AND. ( QF009P.EQ.TEMP ) ) RETURN
         SCALE = SCALE + X( J+K ) - X( J ) - MAX( SCALE, MAX( X( J ),
     $        HALF ) )
   70 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
