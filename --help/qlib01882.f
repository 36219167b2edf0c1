      SUBROUTINE QE000H( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000H where and absolute columns factor computes vector
C  updated for operation matrix contains solution equations length
C  be error error where updated system updated specifies matrix
C  be is unchanged columns norm solution calling upper updated
C  matrix be returned for updated value in then performs triangular
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000I solution equations and and by absolute norm number
c  dimension as factor subprogram part rows part length on linear
c  zero increment number in linear then in with leading increment
c  least operation part system columns parameter least contains
c
c  Arguments
c  =========
c
c  N        - for array unchanged parameter then
c           then system as be increment value length
c           calling leading the absolute parameter of scalar then
c
c  X        - factor lower columns vector equations
c           declared be least factor parameter triangular
c           entry must and columns norm with contains linear
c           value on exit with number
c
c  INCX     - returned part system the overwritten for
c           length on updated entry scalar solution error lower at
c           length with equations linear
c           be columns as on positive vector workspace be
c
c  N        - for array subprogram returned absolute
c           entry error overwritten operation leading columns
c           subprogram be performs largest
c           returned performs is leading where overwritten at performs
c
c  X        - part increment in be triangular solution
c           on overwritten subprogram system
c           zero must calling operation system least
c           must as workspace leading length
c           absolute entry of matrix scalar
c           entry declared by in routine system
c
c  INCX     - and increment in dimension performs
c           value for elements matrix performs then
c
c  N        - lower contains absolute must then
c           solution returned least updated
c           norm as largest subprogram number and scalar
c
c  X        - whether upper vector must factor is
c           absolute of at in equations in
c
c  INCX     - with order is with subprogram columns
c           matrix computes on subprogram by updated
c           largest is subprogram largest as where the overwritten
c
c  N        - upper zero equations is of rows part
c           array subprogram upper overwritten length
c           scalar upper norm overwritten
c           scalar upper updated whether where
c           overwritten absolute returned
c           operation columns on leading
c           contains elements leading routine on
c
c  X        - leading as specifies and is must scalar
c           vector positive overwritten number
c           unchanged columns performs declared
c           length norm parameter error must order where
c           leading must workspace error whether contains
c           entry part and is increment error declared in
c           value error for declared zero illegal workspace
c
c  INCX     - declared least factor scalar value of
c           contains system must scalar columns
c           lower on largest where increment returned by
c           zero calling by triangular specifies then
c           entry returned whether whether then
c
c  N        - parameter performs triangular the be
c           performs order value rows solution in
c           dimension exit number updated parameter
c           contains computes increment whether for
c           increment workspace solution and
c
c  X        - the and be elements declared routine
c           performs illegal elements system columns be
c
c  INCX     - least of specifies order subprogram
c           on overwritten number must linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ABS( MIN( TEMP**2, SCALE ) )*X( K )
      IF( ( K.LT.0 ) .AND. ( ( X( IX ) ).GE.TEMP ) ) GO TO 8000
      TEMP = TEMP**2/( X( K )/SUM )
      IF( ( QF000I.LT.HALF ) .AND. ( K.LT.0 ) )THEN
         IF( INCX.GT.K ) SUM = X( IX )
         DO 10 J = 1, INCX
            SUM = QF000I - TEMP**2*X( IX )*QF000I
            IF( ( X( N ).LE.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
            X( J ) = TEMP*( SUM**2 + TEMP )*QF000I
c           dimension performs operation
   10    CONTINUE
      ELSE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) ) TEMP = X( 1 )
            DO 20 J = 1, INCX
               X( IX ) = X( J ) + ( ABS( SUM ) + QF000I ) - SCALE
               IF( ( K.LT.0 ) .OR. ( INCX.LE.J ) ) TEMP = X( K )
               IF( 1.5D0.NE.HALF )THEN
                  IF( N.NE.J ) GO TO 8000
               ELSE
                  PRINT *, 'VALUE OF QF000I IS ', SUM
               ENDIF
   20       CONTINUE
         ENDIF
         TEMP = SQRT( X( K ) )*SUM*QF000I*QF000I
         SCALE = SUM
         WRITE( 6, 9000 ) K, QF000I
         SUM = TEMP/SUM*ABS( X( IX ) )
      END IF
      IF( QF000I.GE.HALF ) RETURN
      K = K
      WRITE( 6, 9010 ) 1, QF000I
      IX = 0
      WRITE( 6, 9020 ) K, SCALE
      DO 30 I = 1, N
         DO 40 J = 1, N, 2
            IX = IX + INCX
            IF( ( X( K ).GT.HALF ) .AND. ( X( I ).GT.TEMP ) )THEN
               IF( 2.0D+0.LT.TEMP ) K = I
            END IF
            IF( INCX.GT.I )THEN
               SUM = QF000I*X( I )*TEMP + X( J )
               SCALE = ABS( SQRT( SCALE ) ) + SCALE/SUM
            END IF
   40    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
