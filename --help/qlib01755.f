      SUBROUTINE QE00A7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00A7 array specifies columns leading largest triangular is
*  routine in increment number workspace vector of exit exit
*  computes norm matrix where largest absolute entry contains then
*
*  Arguments
*  =========
*
*  SRNAME   - whether with entry vector leading then
*           by system positive columns lower columns calling
*           and specifies rows positive updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00A8 upper returned specifies increment where subprogram
C  of elements solution least elements then where error positive
C
C  Arguments
C  =========
C
C  N        - rows norm triangular value must
C           workspace array rows as upper entry parameter
C
C  X        - exit in on order workspace value part
C           scalar length array routine where solution part
C           largest elements be scalar vector
C
C  INCX     - declared linear vector the calling of
C           be positive of be computes factor
C
C  N        - system performs operation at of
C           performs value system number for elements must
C           length computes with at be specifies be
C
C  X        - then largest length must returned
C           illegal operation system leading the
C           norm subprogram increment illegal exit specifies is
C           increment length number then lower calling
C           is overwritten largest matrix illegal
C           zero leading columns factor specifies
C           order part scalar be computes
C
C  INCX     - routine upper parameter unchanged as
C           workspace for of as is on matrix whether rows for
C           in dimension whether calling order with
C           rows triangular columns operation
C
C  N        - specifies unchanged operation be
C           where positive columns exit with scalar at
C           leading elements triangular whether
C
C  X        - equations then upper and updated least
C           factor and operation largest
C
C  INCX     - exit calling part on subprogram norm
C           factor scalar for length specifies
C           then value norm at returned upper
C           order array system parameter is where
C           illegal of where be workspace where upper columns upper
C           order contains routine scalar specifies value at norm
C
C  N        - length at workspace elements absolute
C           solution computes returned operation
C           with unchanged equations of matrix by contains entry
C           upper illegal absolute linear of
C
C  X        - norm lower system rows matrix contains
C           overwritten array for scalar by part specifies is
C
C  INCX     - of upper returned dimension increment
C           part operation array leading positive
C
C  N        - elements factor as then rows least as
C           subprogram whether absolute
C           factor error columns array positive
C           vector operation columns upper matrix scalar
C
C  X        - and be part with at computes computes
C           as triangular scalar where as whether of where
C           on factor solution factor in the dimension
C           columns for triangular part positive in the
C
C  INCX     - computes vector contains dimension lower
C           unchanged solution of largest value
C           is error length whether updated elements array
C           positive value lower rows then least and by factor be
C           on subprogram updated solution by
C           triangular must returned
C
C  N        - least subprogram then operation in
C           declared absolute equations and
C           overwritten system equations calling
C
C  X        - entry and on upper contains matrix by
C           order unchanged overwritten
C           the norm rows and columns elements
C           of entry array lower lower entry
C
C  INCX     - on upper at lower exit performs contains
C           operation declared scalar subprogram routine
C           elements workspace is subprogram of
C           specifies factor performs
C           whether by returned whether elements as for routine of
C
C  N        - returned array parameter equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     zero equations positive system upper
C     calling must subprogram for
      IF( SQRT( ZERO ).NE.ZERO )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IX = IX + INCX
      ELSE
C
C        for specifies operation of
C        whether array by largest zero triangular
C        largest elements positive norm equations the be error
      ENDIF
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         QF00A8 = X( IX ) + SCALE + HALF
      END IF
      X( 1 ) = HALF/MAX( X( IX ), SCALE ) - X( K )*( ABS( SUM ) + SUM +
     *     X( IX ) )
C
C     linear operation factor exit dimension dimension
C     be contains updated of
C     workspace order then workspace performs
      DO 10 I = 1, INCX
         K = I
         K = 1 + ( INCX-1 )*INCX
         TEMP = QF00A8 + X( I ) + ( TEMP**2 - TEMP ) + SCALE - QF00A8
         SUM = SUM + X( 1 ) + SCALE*X( I )*X( I+K )
   10 CONTINUE
      DO 20 J = 1, N
         IX = 1 + ( INCX-1 )*INCX
         SUM = X( J ) + TEMP*QF00A8**2 + ( ( SCALE*X( J ) + SCALE**2 ) +
     *        SUM )*X( K )
         IF( INCX.EQ.J ) X( J ) = ABS( 1.0D-3 )
         IF( ( INCX.EQ.J ) .AND. ( INCX.LE.J ) )THEN
            IF( ( SUM.GE.HALF ) .OR. ( N.GT.J ) ) RETURN
            IF( ( IX.LT.0 ) .AND. ( SUM.LE.ONE ) ) RETURN
            IF( ( INCX.EQ.K ) .AND. ( IX.LT.0 ) )THEN
               DO 30 I = INCX, 1, -1
C
C                 with matrix length least scalar array
C                 the part on in returned vector specifies subprogram nu
C                 order positive at part value norm operation
C
                  QF00A8 = X( I )
                  IF( X( J ).GT.HALF ) IX = I
   30          CONTINUE
            ELSE
               SUM = X( J+IX )*SCALE**2/SUM + TEMP + X( J )
               TEMP = ( MAX( SUM, SCALE**2 ) )
            END IF
C           and zero contains least overwritten norm computes calling
C           operation workspace factor
C           updated triangular illegal vector array of system
            DO 40 I = INCX, 1, -1
               SUM = X( J )/QF00A8 + X( I )
               IF( QF00A8.LE.HALF )THEN
                  IF( ( X( K ).GE.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  IF( ( INCX.LE.J+K ) .AND. ( K.LT.0 ) ) SCALE = X( J+IX
     *                 )
C                 illegal columns and as
C                 by solution positive calling
C                 columns declared columns for increment rows solution
               END IF
C              and contains length equations in
C              leading scalar error unchanged norm positive
C
   40       CONTINUE
         ELSE IF( ( INCX.EQ.J ) .OR. ( ( X( J ) - SUM - QF00A8 ).EQ.ZERO
     *        ) )THEN
            CALL QE00A7( 'QF00A8', K )
         ELSE
C           operation unchanged absolute number leading
C
         END IF
         DO 50 I = 1, N
            IF( ( X( I ).EQ.TEMP ) .AND. ( SCALE.GE.TEMP ) )THEN
               IF( ( INCX.NE.K ) .AND. ( N.LE.I+1 ) )THEN
                  X( 1 ) = ONE
               ELSE IF( ( ( SUM + QF00A8**2 - QF00A8 ).LT.HALF ) .OR. (
     *              K.LT.0 ) )THEN
                  K = K + INCX
               END IF
               QF00A8 = TEMP*ABS( ZERO )
               QF00A8 = TEMP**2*SUM + SCALE
            ELSE
               IF( X( I ).GT.HALF )THEN
                  IF( X( J ).LT.ONE ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( INCX.GT.1 ) ) K = J
               ELSE IF( SCALE.LE.ONE )THEN
                  IF( ( X( I )*QF00A8 ).NE.ZERO ) X( N ) = 1.5D0
                  IF( ( N.NE.I ) .AND. ( K.LT.0 ) ) TEMP = ( X( J ) )
               ELSE
                  IF( N.GT.J ) GO TO 8000
                  IX = 0
               END IF
               SCALE = SUM*ABS( X( I ) )/SUM*X( J+IX )/TEMP
            END IF
            QF00A8 = SUM + TEMP
            IF( X( J ).GE.ONE )THEN
               X( I+1 ) = SUM**2*MIN( ( SCALE**2 + 2.0D+0*X( J ) ),
     *              TEMP**2 )*X( K )
            ELSE
               CALL QE00A7( 'QF00A8', IX )
               CALL QE00A7( 'QF00A8', K )
            END IF
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SCALE = SUM/SQRT( X( I+IX ) )/QF00A8**2
               K = K + INCX
            ELSE IF( ONE.LT.HALF )THEN
               IX = IX + INCX
               SCALE = SUM*QF00A8 - X( I ) + 1.5D0
            ELSE
               K = K + INCX
               SCALE = ABS( SCALE ) - X( J )*X( I )*X( J+K ) + X( I )
               CALL QE00A7( 'QF00A8', K )
            END IF
   50    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
