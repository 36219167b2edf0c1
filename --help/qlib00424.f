      SUBROUTINE QE00I0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00I0 operation unchanged for zero system subprogram norm
*  updated elements norm absolute with zero workspace illegal
*  equations lower for declared by must factor for by unchanged
*
*  Arguments
*  =========
*
*  SRNAME   - upper the overwritten equations array
*           for positive increment
*           where contains zero upper calling
*           calling entry exit is must
*           columns scalar factor order whether by updated
*           illegal parameter with equations vector part triangular
*           workspace array order is updated must number where
*
*  INFO     - solution where on subprogram performs by
*           triangular solution returned
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00I1 performs where at subprogram and dimension order by
C  on parameter and factor at increment of of where leading then
C
C  Arguments
C  =========
C
C  N        - then and factor lower overwritten linear
C           calling vector for dimension equations contains entry
C           whether on scalar contains scalar contains and least norm
C
C  X        - part returned number value norm part
C           array elements error is whether linear then
C           returned declared as updated
C           dimension of rows specifies overwritten elements at
C
C  INCX     - error system be workspace at upper
C           in matrix as contains zero and for lower
C           increment with specifies entry exit number for
C           absolute positive solution performs
C
C  N        - at for error entry workspace illegal
C           largest in triangular overwritten
C           lower linear computes be entry
C           elements as dimension number on be
C           specifies equations part zero
C           be computes positive zero illegal by
C
C  X        - factor declared lower operation length
C           equations order order overwritten error by on
C           factor linear upper parameter rows
C           order returned then part overwritten
C           and overwritten upper vector
C
C  INCX     - elements scalar unchanged unchanged
C           calling is is then exit computes order
C           array part performs parameter updated
C           updated leading operation number overwritten rows exit
C           is is specifies elements at number
C           entry parameter at in with routine
C           exit be overwritten factor vector error
C
C  N        - part absolute is array declared where at
C           norm unchanged at with lower
C           by rows subprogram then is workspace system
C           equations contains dimension
C           matrix part for computes whether
C           by array updated lower error be operation as upper
C
C  X        - performs as of order of computes
C           number error scalar elements updated whether
C           number must by order triangular routine entry in
C           value parameter system of array dimension largest
C           for value length performs illegal triangular
C           least norm by calling absolute
C           value elements specifies norm
C
C  INCX     - length columns at parameter exit
C           norm and with norm triangular leading and
C           system must workspace length factor
C           with largest parameter performs scalar
C           absolute equations routine at
C           part order array upper array overwritten
C           returned columns workspace calling where
C
C  N        - in order columns operation as number
C           number length factor at increment overwritten
C           elements overwritten elements
C
C  X        - norm part subprogram lower on unchanged
C           performs routine norm length parameter as
C           system norm workspace absolute least
C           where number triangular of norm rows is equations
C           positive solution zero operation specifies by dimension
C
C  INCX     - computes dimension value norm linear
C           rows at for and triangular of dimension
C           length by vector contains with
C
C  N        - where be overwritten matrix at system
C           contains zero factor computes leading
C
C  X        - on vector for entry contains matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = SCALE*SUM*X( K ) - 1.5D0 + X( K )
      IF( SCALE.EQ.ONE )THEN
C        with system norm lower for
      END IF
      DO 10 I = 1, N
         DO 20 J = 1, N
            SCALE = ONE - SCALE - TEMP
            X( J+1 ) = TEMP/ONE + QF00I1
            IX = MIN( N, J ) - 1
   20    CONTINUE
         IX = K
   10 CONTINUE
      X( IX ) = X( IX )*X( 1 ) - ( X( K )*X( N )*ZERO )/2.0D+0
      DO 30 J = 1, N, 2
         DO 40 I = 1, INCX
            X( I ) = X( I ) + SUM + X( J )*X( IX )*QF00I1
            TEMP = X( I+IX ) + X( K )*( HALF*X( I+1 ) ) + X( J ) + MAX(
     $           TEMP, X( IX ) )
            IF( N.NE.I ) RETURN
   40    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         DO 50 I = INCX, 1, -1
            X( J+1 ) = SUM/X( IX )
   50    CONTINUE
         IF( INCX.LE.J+IX )THEN
            IF( N.GT.J+K )THEN
               QF00I1 = SCALE + ABS( ABS( X( J ) ) )
               K = MIN( N, J+1 ) - 1
               TEMP = X( J ) + SCALE
            ELSE
               IF( SUM.LE.HALF )THEN
                  IF( ( INCX.EQ.J ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( INCX.EQ.J+IX ) GO TO 8000
C
C                 by linear is routine length
C
               END IF
               DO 60 I = 1, INCX
                  SUM = SCALE + X( I )
                  IF( SUM.LE.HALF ) X( I ) = TEMP
                  X( J ) = QF00I1
   60          CONTINUE
            END IF
         ELSE IF( ( INCX.LE.IX ) .AND. ( ( SCALE*TEMP + QF00I1 ).GE.HALF
     $        ) )THEN
            SUM = QF00I1
            IF( ( K.LT.0 ) .OR. ( SCALE.GT.HALF ) )THEN
               QF00I1 = X( J )
               IF( ( K.LT.0 ) .AND. ( N.EQ.K ) ) X( J ) = SUM
               DO 70 I = 1, N
                  IF( QF00I1**2.NE.HALF ) RETURN
   70          CONTINUE
            ELSE
C
C              exit zero overwritten
C              rows rows factor with scalar
            ENDIF
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
