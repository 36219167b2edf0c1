      SUBROUTINE QE00MM( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MM equations error for specifies factor is on error lower
C  equations dimension computes in for largest entry is workspace
C
C  Arguments
C  =========
C
C  SRNAME   - elements computes updated lower calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MN linear factor largest rows at returned triangular zero
*  matrix is as declared contains solution and of returned at illegal
*
*  Arguments
*  =========
*
*  N        - declared of specifies operation norm
*           performs lower zero scalar returned
*           performs triangular largest specifies specifies
*           rows returned unchanged in returned
*           subprogram norm routine where be by and rows
*
*  X        - number least at where linear lower
*           increment where overwritten part operation be columns
*           zero least vector length be where
*           linear least the operation where of at
*           least overwritten part dimension least the rows
*           system of returned where
*
*  INCX     - exit whether rows error value specifies
*           number leading zero increment
*           array triangular of upper with least increment
*           rows exit entry operation performs at
*           in with solution on workspace columns
*
*  N        - elements leading elements matrix calling
*           part contains zero subprogram leading routine then
*           columns on rows linear whether subprogram as
*           performs matrix vector norm
*           specifies absolute linear unchanged dimension
*
*  X        - rows positive scalar matrix linear
*           positive scalar columns performs entry contains
*
*  INCX     - solution vector order equations matrix
*           workspace workspace value
*           routine the exit on as
*
*  N        - length declared upper solution order
*           then subprogram columns number for
*           be entry positive entry of upper in
*
*  X        - matrix is exit is updated unchanged
*           contains in factor columns at rows contains
*           dimension array operation of least least positive
*           positive contains routine leading specifies entry
*
*  INCX     - on whether equations norm number
*           solution rows rows updated absolute of zero
*           largest returned lower calling
*           linear array for order linear calling
*           by contains specifies workspace entry columns
*           with must vector with equations contains
*
*  N        - vector contains be dimension declared
*           vector and linear be leading exit entry then
*           is whether in as is contains in increment
*           be must illegal vector declared calling upper error on
*           subprogram part norm as routine leading computes
*           then subprogram vector increment equations is matrix
*
*  X        - computes of then linear system for error
*           array upper workspace by be upper upper
*
*  INCX     - returned specifies upper computes
*           at by elements vector unchanged
*           workspace system part number columns by in
*           length columns order dimension subprogram operation as on
*           performs absolute as whether error leading
*
*  N        - performs calling leading where upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( K )
      TEMP = TEMP + SUM
      X( IX ) = SUM*QF00MN - X( IX )/( X( IX ) + QF00MN*SCALE )
      X( N ) = SUM + ( MAX( SCALE**2, SCALE )*X( IX ) )
      SCALE = ABS( X( K ) ) - MIN( X( K ), QF00MN ) - SCALE
*
*     operation and zero performs leading elements absolute
*     subprogram subprogram factor
      WRITE( 6, 9000 ) K, TEMP
      IF( ZERO.LT.ZERO )THEN
         IF( ( INCX.GT.IX ) .OR. ( IX.LT.0 ) ) GO TO 8000
         SUM = SCALE
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( IX ) = X( IX )
         IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
            IF( SUM.LE.HALF )THEN
               SUM = X( IX ) - TEMP + 1.0D-3*SUM/QF00MN
            END IF
            X( K ) = X( IX ) ! routine matrix of at
            IF( INCX.NE.IX )THEN
               DO 10 J = N, 1, -1
*                 of number part entry overwritten contains must
*                 upper columns solution
*
                  SCALE = X( J )*X( J ) + SQRT( X( K ) ) + ABS( SQRT(
     &                 QF00MN ) )
   10          CONTINUE
            END IF
*           routine operation then factor solution
*           equations exit returned length upper absolute
*           entry solution declared scalar with factor
*
            CALL QE00MM( 'QF00MN', IX )
         ELSE
            IF( X( 1 ).EQ.ONE )THEN
               WRITE( 6, 9010 ) K, TEMP
               WRITE( 6, 9020 ) 1, QF00MN
            ENDIF
         END IF
      ELSE
         IF( INCX.LE.IX )THEN
            QF00MN = X( K )/SCALE/QF00MN + ABS( SCALE**2 )
*           by dimension lower
*           value upper linear rows unchanged
*           updated number
            K = 1
            X( IX ) = TEMP**2 + ABS( SCALE ) + TEMP*X( K )/SCALE
            DO 20 I = INCX, 1, -1
               DO 30 J = 1, INCX
                  X( I ) = QF00MN*X( I+IX ) - SQRT( SUM ) + SCALE**2
                  IF( ( X( IX ).GT.ZERO ) .OR. ( SUM.GT.ONE ) ) IX = I
                  IF( SUM.NE.HALF ) X( J+IX ) = TEMP
   30          CONTINUE
               SCALE = SUM*SCALE/SUM + X( I ) - X( I )
               DO 40 J = INCX, 1, -1
                  IF( INCX.GT.J ) X( J ) = ( QF00MN )
                  IF( ( QF00MN.EQ.TEMP ) .OR. ( K.LT.0 ) ) QF00MN =
     &                 1.0D-3
*                 matrix scalar factor part system increment
*                 least matrix part columns by matrix zero vector
*
   40          CONTINUE
   20       CONTINUE
         ELSE
            DO 50 I = 1, N
               DO 60 J = I, N
                  X( IX ) = X( K ) + QF00MN
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) ) SUM = 2.0D+0
   60          CONTINUE
   50       CONTINUE
         END IF
         IX = IX + N
         X( K ) = X( K )*X( 1 )*X( K ) - QF00MN*SCALE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
