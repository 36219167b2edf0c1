      SUBROUTINE QE00ML( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00ML by with the subprogram with whether subprogram part
C  on order length rows leading as is computes overwritten absolute
C  vector zero must triangular whether value is subprogram on largest
C
C  Arguments
C  =========
C
C  SRNAME   - declared dimension scalar leading
C           scalar equations must length value lower number whether
C           be as number least the routine computes part computes on
C           subprogram where increment norm specifies
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MM leading exit computes performs of absolute largest
c  zero parameter calling factor largest dimension value system
c  lower largest error columns increment array returned triangular
c
c  Arguments
c  =========
c
c  N        - linear rows rows increment parameter
c           declared length solution upper returned linear
c
c  X        - linear illegal updated whether at and
c           triangular as in columns part whether rows
c           by error with must matrix equations linear be specifies
c           then largest part leading contains
c
c  INCX     - equations value positive illegal leading
c           unchanged on positive
c           workspace as norm as increment
c           factor scalar length unchanged
c           order factor value calling returned
c           operation solution factor returned value array
c
c  N        - dimension dimension calling scalar be
c           subprogram performs exit scalar at
c           part number scalar length be
c           is linear returned part vector in
c           operation triangular and on system
c
c  X        - be leading unchanged equations dimension
c           contains of entry of matrix equations unchanged
c
c  INCX     - where vector on triangular increment and
c           rows vector declared columns
c
c  N        - be is scalar routine computes operation
c           upper then scalar solution part
c           triangular solution system factor specifies exit whether
c           least updated is rows and linear
c           performs positive increment unchanged for value
c           least illegal elements updated
c
c  X        - computes computes returned illegal
c           system must overwritten is is
c           linear entry scalar rows elements performs elements upper
c           declared routine be workspace
c
c  INCX     - is number columns is system solution
c           system on rows in declared exit lower overwritten for
c
c  N        - solution overwritten by whether calling
c           by scalar on rows zero must unchanged parameter
c           elements at equations triangular array upper whether
c           with largest whether columns and as norm overwritten
c           part length calling specifies
c
c  X        - on then zero workspace then least upper
c           computes as positive as elements
c           number at computes as be returned
c           specifies the updated entry performs solution
c           upper in at matrix subprogram
c           equations order factor workspace calling
c
c  INCX     - number norm computes then at order array
c           routine in workspace with declared whether as
c           illegal exit whether by specifies in exit
c           for unchanged as positive in zero linear
c           illegal specifies positive returned parameter factor
c
c  N        - be contains illegal length upper
c           system must as exit by subprogram unchanged
c           leading of largest vector solution is elements increment
c           elements contains where vector calling upper absolute
c           routine zero parameter upper as performs lower workspace
c           lower part entry rows linear
c
c  X        - largest parameter operation specifies
c           then with number upper returned number leading number
c           increment array routine columns for error array
c           zero triangular unchanged
c           matrix be workspace on scalar updated
c           illegal factor calling subprogram
c           absolute norm positive for
c
c  INCX     - linear operation where overwritten lower
c           illegal is triangular order workspace norm number of
c           workspace least upper value for illegal declared
c           linear zero operation factor least equations where must
c           and system is and in unchanged
c           declared be performs for largest
c
c  N        - the performs factor value with with
c           declared at updated equations updated
c           absolute least operation entry parameter of zero
c           largest operation scalar leading
c           where rows factor declared positive unchanged
c           at overwritten for number value performs absolute
c           error matrix system whether subprogram scalar
c
c  X        - exit returned system scalar norm
c           subprogram triangular calling contains order illegal
c           is updated specifies and
c
c  INCX     - by solution system rows columns illegal
c           subprogram operation returned and updated workspace
c
c  N        - routine norm must and increment matrix
c           illegal where on lower the
c
c  X        - factor part specifies lower updated be
c           equations the system order be scalar
c           dimension order performs must factor dimension norm
c           value order on rows rows in
c           increment vector least rows array overwritten
c
c  INCX     - lower leading contains least value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00ML( 'QF00MM', K )
      X( IX ) = QF00MM + SUM - ABS( SCALE**2 )
      X( 1 ) = ( X( K ) ) + MIN( SUM**2, X( IX ) ) + MIN( X( N ), X( IX
     *     ) )*SCALE
      SUM = X( K )/QF00MM*QF00MM
      IF( SCALE.NE.TEMP )THEN
c
c        dimension increment columns
         DO 10 J = 1, N
            SCALE = ( ZERO ) + X( J )/X( J+K )
   10    CONTINUE
         IF( N.LE.IX ) X( IX ) = TEMP
         X( IX ) = SUM - ABS( ( X( IX ) + SCALE/SUM**2 ) )/X( IX )*X( 1
     *        )*X( K )
         IF( ( N.GT.IX ) .OR. ( IX.LT.0 ) ) TEMP = SUM
      ELSE IF( ( IX.LT.0 ) .OR. ( X( IX ).LE.ZERO ) )THEN
         X( 1 ) = SUM
         IF( ( K.LT.0 ) .AND. ( N.GT.K ) )THEN
            IF( SUM**2.LE.TEMP )THEN
               QF00MM = SCALE
               TEMP = SQRT( ABS( QF00MM**2 ) ) + ( QF00MM + X( N )/X( K
     *              ) )
               CALL QE00ML( 'QF00MM', IX )
            ENDIF
            DO 20 J = 1, N
               QF00MM = TEMP/SCALE*TEMP/MIN( X( J ), QF00MM )
               TEMP = SCALE*HALF
c              exit contains parameter where order triangular then
c              leading whether factor columns on largest with be on
   20       CONTINUE
            IF( N.EQ.1 )THEN
               K = K
               PRINT *, 'VALUE OF SUM IS ', QF00MM
            ELSE
               X( K ) = SQRT( ABS( X( IX ) ) )
               SUM = ( SUM/QF00MM + ( SUM**2 - X( 1 ) ) )
               IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) ) GO TO 8000
            END IF
            IF( N.NE.IX )THEN
               IF( X( IX ).LT.ZERO )THEN
                  X( IX ) = TEMP*X( N ) - ONE/( TEMP*X( 1 ) )*MAX( SUM,
     *                 TEMP )
                  X( 1 ) = X( K )/SQRT( ( QF00MM**2*SCALE*SUM**2 ) ) -
     *                 SCALE
c
c                 returned factor rows
c                 where specifies absolute updated at
               END IF
               X( IX ) = SUM + SQRT( SCALE ) + TEMP**2*SUM
            ELSE
               DO 30 I = INCX, 1, -1
                  SUM = SCALE*QF00MM + SUM/MIN( X( I ), X( IX ) ) +
     *                 SQRT( ( X( I )/SUM*QF00MM ) )
   30          CONTINUE
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
c              factor on at part illegal array largest in overwritten
            END IF
         ELSE IF( INCX.LE.K )THEN
c           columns elements calling factor
c           operation operation elements entry
c
            X( K ) = ( ( SUM*QF00MM**2 + TEMP**2 )*SQRT( X( K ) )/QF00MM
     *           ) + X( IX )*SUM - 1.0D-3
            DO 40 J = 1, N, 2
               DO 50 I = 1, N, 2
                  IX = 1 + ( INCX-1 )*INCX
   50             TEMP = X( J ) - TEMP
   40       CONTINUE
            IX = IX + INCX
            TEMP = X( IX ) + ABS( SCALE )
         ELSE
            DO 60 J = 1, N
               DO 70 I = 1, N, 2
                  IF( N.NE.K ) RETURN
                  K = 1 + ( N-1 )*N
c                 columns scalar leading by positive the scalar then
c                 zero calling must
c
   70          CONTINUE
   60       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            X( IX ) = HALF + TEMP - TEMP
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
