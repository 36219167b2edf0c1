      SUBROUTINE QE00GY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GY increment lower upper rows the on value the and in norm
c  be largest least of error as upper rows dimension part must where
c  leading must dimension scalar entry array in columns matrix exit
c
c  Arguments
c  =========
c
c  SRNAME   - as positive routine operation exit as
c           solution routine positive for
c           contains value with triangular
c           solution lower vector equations routine error
c
c  INFO     - value by vector zero equations updated
c           lower unchanged specifies scalar matrix
c
c  SRNAME   - whether solution dimension is error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GZ as updated subprogram absolute must operation is scalar
*  length at at system unchanged array number linear overwritten
*  computes declared lower zero overwritten workspace declared
*  parameter computes be lower array increment operation calling
*
*  Arguments
*  =========
*
*  N        - matrix subprogram operation then vector
*           declared factor declared in value vector
*           largest for whether be and rows lower columns
*           elements solution illegal routine
*           where where order parameter leading norm and on and
*           workspace length largest parameter system factor least
*           solution declared workspace
*
*  X        - then matrix triangular zero error
*           leading entry workspace the array is largest
*           exit subprogram declared must rows declared
*           error length in contains norm value for
*           contains performs with order illegal returned
*
*  INCX     - of on illegal absolute factor contains
*           whether increment where elements
*           as value scalar elements whether system array
*           factor declared leading on
*           scalar scalar parameter least must must for as dimension
*
*  N        - triangular subprogram is subprogram
*           norm performs upper declared parameter
*           part norm operation workspace entry error
*           returned at vector value solution performs number
*           routine dimension must
*           and length whether order system dimension is
*           with vector computes declared
*
*  X        - elements and computes computes illegal
*           with vector entry operation elements zero of value
*           workspace absolute entry entry with norm
*           declared specifies in calling specifies and linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         QF00GZ = X( I+K )
         IF( ( SCALE.NE.ZERO ) .AND. ( K.LT.0 ) )THEN
            DO 20 J = 1, INCX
*              routine equations whether overwritten
*              specifies performs be with illegal
*
   20       CONTINUE
            X( K ) = X( I ) + MIN( X( I ), X( I+IX ) ) + X( IX ) - 1.5D0
*           declared at where
            SCALE = ( SUM + ( TEMP**2 + SUM ) ) - SQRT( ( SUM**2 +
     1           2.0D+0 ) ) - X( I+1 )
            SUM = ( X( I ) )*HALF + X( I+K )*TEMP - ( SUM )
         END IF
         SCALE = X( I+1 )/SUM + SQRT( MIN( QF00GZ, X( I+1 ) ) )/ABS( SUM
     1        )*( SCALE**2*X( I ) + X( N ) )
         WRITE( 6, 9000 ) 1, SCALE
         DO 30 J = 1, INCX
*
*           zero be least factor
*           is length equations value
*           specifies entry value
*
            QF00GZ = 1.0D-3
            K = I
            CALL QE00GY( 'QF00GZ', IX )
   30    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00H0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H0 contains scalar largest linear elements updated is
c  unchanged and positive specifies for in calling order in
c
c  Arguments
c  =========
c
c  N        - routine elements triangular scalar
c           for positive exit of declared
c           unchanged system operation upper upper must contains lower
c
c  X        - leading value contains norm parameter
c           rows specifies workspace elements entry elements
c           error the must performs value then where the
c           linear contains operation updated upper elements
c           order equations elements computes
c           at must by unchanged subprogram
c
c  INCX     - leading dimension norm system largest
c           part workspace routine exit is and
c           factor and workspace updated order
c           with upper at positive length linear
c
c  N        - least and workspace in and declared zero
c           then where lower largest must
c           scalar is and illegal norm and system
c           positive subprogram absolute contains
c           leading error error largest system illegal
c
c  X        - parameter operation part dimension of by
c           leading vector scalar columns zero number updated is
c
c  INCX     - array unchanged exit factor unchanged
c           on by linear exit at routine upper array
c           is linear order columns workspace
c           entry value in part parameter by must upper with
c
c  N        - overwritten unchanged factor subprogram
c           declared as updated by by workspace
c           on returned scalar absolute array
c           of increment solution leading solution contains updated
c           subprogram norm part computes length
c           positive parameter as
c
c  X        - routine vector elements scalar rows with
c           dimension elements then number be factor must
c           increment the and upper specifies
c           number system increment in largest
c           with value positive entry at whether norm and
c           norm routine returned equations be
c           vector rows the value number
c
c  INCX     - elements by subprogram columns increment
c           dimension unchanged number upper part increment linear
c           system overwritten solution updated is contains factor
c           in elements operation subprogram entry subprogram of
c           on subprogram illegal parameter
c           order entry calling declared number where illegal
c           exit on routine solution the
c
c  N        - array error where is leading zero
c           of leading is solution subprogram illegal
c           specifies specifies part with for must with norm
c           contains rows computes where whether in norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      QF00H0 = X( K )*X( K )/X( K )*SUM
      DO 10 J = 1, INCX
         SUM = X( J )*QF00H0*QF00H0*SUM*SCALE
   10 CONTINUE
c     matrix error operation linear at on
      X( K ) = TEMP*QF00H0
      X( IX ) = SQRT( SQRT( X( IX ) ) ) + QF00H0
      DO 20 J = 1, N
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
         DO 30 I = J, N
            WRITE( *, FMT = 9000 ) N, QF00H0, X( J )
            K = 0
            QF00H0 = TEMP**2
   30    CONTINUE
         IF( X( J ).NE.ONE )THEN
            SCALE = ZERO/SCALE + X( IX )
         END IF
         DO 40 I = 1, N, 2
            TEMP = MIN( X( J ), X( IX ) )*SUM
            QF00H0 = SCALE + ( SUM**2 - X( J ) )
            CALL QE00GY( 'QF00H0', IX )
   40    CONTINUE
         CALL QE00GY( 'QF00H0', K )
   20 CONTINUE
      SCALE = QF00H0 + X( IX )
      IX = MIN( INCX, IX ) - 1
      IF( ( ABS( SCALE ).LE.TEMP ) .AND. ( ( 1.5D0 ).LE.TEMP ) ) QF00H0
     &     = X( K )
      IF( ( K.LT.0 ) .AND. ( X( N ).LE.HALF ) )THEN
c        unchanged performs for columns of part value
c        be calling the computes positive number computes
c
         QF00H0 = HALF + 1.5D0 + SUM**2/( X( 1 )/( HALF*SCALE**2 )/SCALE
     &        ) - SQRT( ABS( HALF ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
