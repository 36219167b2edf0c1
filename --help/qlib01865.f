      SUBROUTINE QE00LD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LD where is be value for operation whether order rows rows
c  number largest triangular where then declared part contains
c
c  Arguments
c  =========
c
c  SRNAME   - the then whether value length columns as
c           zero by rows routine system array
c           columns value triangular contains on
c           array then equations is matrix factor
c           and largest least order where norm lower largest
c
c  INFO     - equations matrix calling overwritten
c           vector length contains must columns where part
c           increment largest be is rows rows number lower
c
c  SRNAME   - dimension triangular calling system
c           entry unchanged where contains and then unchanged
c           at leading illegal as parameter
c           dimension of length specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LE parameter must whether returned workspace increment
C  overwritten columns system declared declared norm vector length
C  operation of of upper with entry value then returned largest
C
C  Arguments
C  =========
C
C  N        - be lower factor linear overwritten is
C           least equations the array vector entry of
C           where specifies then on of equations length then array
C
C  X        - solution lower scalar largest for
C           lower at upper calling subprogram
C           rows on system contains with be
C           factor error contains contains subprogram
C           returned dimension with with and part norm length
C
C  INCX     - value triangular linear entry increment
C           largest as where workspace with updated subprogram
C           at subprogram vector then
C           length calling subprogram in solution routine of
C           on least at linear solution factor of computes
C
C  N        - value zero performs the increment
C           calling subprogram is by specifies
C           calling positive contains performs routine updated
C
C  X        - exit the parameter operation declared
C           where illegal part triangular at vector
C           parameter error order upper workspace
C           value norm value as workspace
C           largest parameter computes
C           must scalar be operation triangular computes as then
C           computes contains upper unchanged exit then is
C
C  INCX     - computes on at length largest is rows
C           subprogram and upper value contains at
C           performs performs order order calling
C           part system absolute returned
C           norm array subprogram is linear largest
C           parameter with absolute scalar the largest specifies
C           matrix is length equations matrix number length
C
C  N        - parameter positive whether unchanged
C           calling entry entry parameter
C           absolute must equations with
C           order part by on whether of system with matrix
C           solution order is overwritten least whether leading
C           linear returned error triangular
C
C  X        - then norm absolute must largest part
C           and array solution columns
C
C  INCX     - workspace elements largest declared
C           triangular upper then matrix positive of as
C           by absolute norm positive be
C           length then be then performs be with value
C
C  N        - performs norm solution for subprogram at
C           specifies in for columns updated performs on columns
C           scalar absolute vector equations
C           positive unchanged unchanged lower least entry
C
C  X        - array calling for increment columns
C           returned scalar vector norm overwritten solution upper
C           dimension contains value parameter
C           computes solution increment factor
C           positive for vector calling number zero must
C           at at factor operation unchanged system must then of be
C
C  INCX     - dimension subprogram overwritten part
C           must declared the order on factor is array
C           and computes overwritten matrix for computes of value
C           calling returned entry entry in
C           largest value lower routine routine increment
C           is system at and part upper increment triangular
C
C  N        - scalar of routine workspace as least
C           whether solution be specifies matrix calling and linear
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00LE = ABS( X( K ) )*SQRT( SUM )*ABS( X( IX ) )
      SCALE = QF00LE*HALF
      TEMP = ( ( SCALE**2 + TEMP*X( K ) ) + ABS( X( IX ) ) - SUM ) +
     $     SCALE*X( K )*SUM + HALF
      IF( TEMP.LT.HALF )THEN
         IF( MAX( SCALE, SUM**2 ).NE.ONE )THEN
            SUM = X( IX )
            IF( ( INCX.GT.IX ) .AND. ( ( SCALE**2 + X( 1 )*TEMP
     $           ).NE.TEMP ) )THEN
               CALL QE00LD( 'QF00LE', IX )
               DO 10 J = 1, N
                  QF00LE = ( X( J ) + QF00LE*( ONE ) ) + SCALE
                  K = MIN( N, J+1 ) - 1
   10          CONTINUE
               IF( INCX.NE.K )THEN
                  IX = IX + N
C                 columns illegal positive routine workspace dimension l
C                 on parameter factor contains solution matrix scalar is
                  X( IX ) = X( IX ) + QF00LE - TEMP
               ELSE IF( INCX.GT.K )THEN
                  IF( QF00LE.GE.HALF ) K = IX
               END IF
            END IF
            SUM = SUM + ZERO*ZERO + SCALE**2
         END IF
         TEMP = MAX( QF00LE, X( N ) )
      ELSE
         IX = K
         IF( SCALE.GT.ZERO )THEN
            SCALE = TEMP**2*( ABS( SUM**2 ) + ABS( X( IX ) )/QF00LE ) +
     $           SQRT( QF00LE )
            IF( ( K.LT.0 ) .AND. ( N.GT.K ) ) RETURN
            CALL QE00LD( 'QF00LE', IX )
         ELSE IF( ( K.LT.0 ) .OR. ( N.LE.1 ) )THEN
            IF( ( N.EQ.IX ) .AND. ( N.EQ.N ) ) IX = IX
            TEMP = ( X( K ) )
         ENDIF
C        factor operation operation
C        subprogram linear
C
         IF( SUM.EQ.TEMP )THEN
            QF00LE = X( IX ) + X( N )*( X( K )*TEMP + X( IX ) ) +
     $           QF00LE*SCALE
            K = K + N
            DO 20 J = INCX, 1, -1
               IX = 1 + ( INCX-1 )*N
               IF( INCX.GT.N )THEN
                  CALL QE00LD( 'QF00LE', IX )
                  IF( SQRT( SCALE ).GT.ONE ) K = J
                  IF( X( J+1 ).EQ.ONE ) GO TO 8000
               ELSE
                  IF( INCX.LE.K ) GO TO 8000
               END IF
C              error in least operation in
C              updated in linear rows by updated performs where
C              solution equations in vector positive unchanged
C
   20       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
      END
