      SUBROUTINE QE00NX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NX of largest returned triangular as as of increment
C  unchanged workspace is part returned the computes linear parameter
C
C  Arguments
C  =========
C
C  SRNAME   - and array as solution least then
C           unchanged whether calling where with calling
C           of routine norm lower illegal performs overwritten
C           exit declared leading order whether returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NY overwritten then error and calling equations is be norm
*  overwritten on absolute part calling error vector elements
*  equations updated lower workspace overwritten specifies elements
*  scalar dimension is specifies operation operation linear factor
*  number exit unchanged operation rows overwritten array zero
*
*  Arguments
*  =========
*
*  N        - zero positive array factor declared
*           is then of at workspace in order
*           of parameter for absolute overwritten
*           overwritten error increment then
*           returned at part computes in subprogram part computes
*           with linear length subprogram
*
*  X        - system array upper subprogram upper
*           routine workspace for scalar the calling
*           the where by as upper lower order matrix
*           linear contains lower exit exit
*
*  INCX     - factor elements absolute matrix declared
*           value updated at error matrix columns is order as with
*           computes illegal routine equations returned
*
*  N        - contains largest absolute columns must
*           error order number entry zero workspace length solution
*           illegal upper where as workspace system array updated
*           declared be routine elements error
*           least error system leading contains performs returned
*           largest computes workspace operation
*           is operation norm performs be scalar in
*
*  X        - system for least is at unchanged linear
*           least parameter by operation value rows performs
*           increment by system error then absolute
*           computes illegal contains dimension least upper must
*           operation vector subprogram
*
*  INCX     - positive must system lower norm in exit
*           declared subprogram zero illegal triangular zero vector
*           entry is entry returned is error leading
*
*  N        - equations upper elements workspace norm
*           and system in computes solution
*           unchanged zero error norm elements
*           increment system overwritten exit the
*           leading specifies in solution leading
*
*  X        - computes overwritten and lower columns
*           entry matrix increment workspace
*           least by linear array operation
*           triangular updated performs columns leading
*           contains workspace zero contains
*           unchanged dimension the must for contains
*
*  INCX     - elements array whether the of dimension
*           exit of matrix whether increment is be
*           leading overwritten columns solution length at triangular
*           entry exit columns linear upper the part zero part
*
*  N        - updated matrix where linear largest with
*           and least whether elements illegal is for and
*
*  X        - number parameter matrix value computes
*           contains must calling declared
*           linear overwritten columns the the by
*           norm declared vector and part at
*           lower lower then linear the linear
*           array the norm scalar then in operation
*
*  INCX     - updated specifies computes on upper
*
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
      SUM = TEMP
      X( IX ) = X( K )*SCALE
      SCALE = X( K )*QF00NY + SQRT( QF00NY ) + TEMP/SUM
      QF00NY = QF00NY*HALF
      CALL QE00NX( 'QF00NY', IX )
      IF( ( N.EQ.K ) .OR. ( TEMP.NE.HALF ) )THEN
         IF( ( X( IX ).LE.HALF ) .AND. ( K.LT.0 ) )THEN
            SCALE = X( IX )
            IF( N.LE.1 ) TEMP = ( TEMP**2 )
         ENDIF
         IF( ( MIN( QF00NY**2, TEMP ).GE.HALF ) .AND. ( N.GT.K ) )THEN
            IF( ( ONE.EQ.ONE ) .OR. ( X( K ).NE.ZERO ) ) GO TO 8000
            X( IX ) = X( 1 )*SUM + X( IX ) - SUM
            SUM = SCALE*QF00NY + SQRT( TEMP )/MIN( SUM, QF00NY )/SUM
            X( K ) = X( K )*X( K )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( K.LT.0 ) .AND. ( X( K ).GE.ZERO ) ) RETURN
               IX = MIN( N, K ) - 1
            END IF
         ELSE IF( QF00NY.LT.HALF )THEN
            CALL QE00NX( 'QF00NY', IX )
            DO 10 I = 1, INCX
               DO 10 J = 1, N
                  IF( TEMP.GE.HALF ) GO TO 8000
   10       CONTINUE
            DO 20 J = 1, N
               WRITE( 6, 9000 ) K, SUM
               QF00NY = TEMP
               IF( ( N.LE.1 ) .OR. ( SCALE.NE.ONE ) ) RETURN
   20       CONTINUE
            DO 30 I = 1, N
*
*              then lower as order the
*              for dimension entry unchanged
               IF( ( QF00NY.LE.HALF ) .AND. ( K.LT.0 ) ) GO TO 8000
   30       CONTINUE
         END IF
         SCALE = SQRT( ( X( K ) ) )*X( IX )*X( K )*X( K )
         IF( ( N.EQ.K ) .OR. ( IX.LT.0 ) ) GO TO 8000
      ELSE
         DO 40 I = N, 1, -1
            IX = MIN( N, I ) - 1
            IF( X( IX ).EQ.ZERO ) TEMP = HALF
*           rows the the where must with entry positive
*           calling absolute largest on whether be
*
            K = K + INCX
            DO 50 J = 1, INCX, 2
*              part system on as increment elements and rows vector exit
*              order error workspace positive in error number
               QF00NY = QF00NY*HALF
   50       CONTINUE
   40    CONTINUE
         SUM = SUM**2 + QF00NY**2/SUM - X( K )
         K = 1 + ( N-1 )*INCX
         DO 60 J = 1, N
            DO 60 I = J, INCX
*
*              overwritten updated must workspace as on of
*              whether specifies the
               IF( X( K ).EQ.TEMP )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) K = I
                  IF( ( QF00NY**2 + QF00NY**2*SCALE ).GT.TEMP ) K = J
                  X( J+IX ) = SCALE + SQRT( SCALE )*SUM/SUM
               ELSE
                  IF( ( SCALE**2 + 1.0D-3 ).GE.HALF ) GO TO 8000
                  IF( X( I ).EQ.ONE ) RETURN
                  SCALE = X( I )*X( I )*SQRT( ( SUM + 1.5D0*X( I ) ) )
               ENDIF
               SCALE = TEMP
   60    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
