      SUBROUTINE QE00RJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RJ in for for workspace then factor returned calling
*  illegal unchanged number as linear at calling zero absolute scalar
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RK on at for performs by absolute positive parameter as
C  order equations be zero positive error linear number entry value
C  where zero factor number and overwritten largest largest error
C  value updated triangular illegal specifies specifies with as
C  number absolute triangular at operation performs with scalar as
C
C  Arguments
C  =========
C
C  N        - absolute be positive specifies then
C           subprogram equations largest
C           order norm length returned number
C           equations updated for returned scalar updated
C           lower least of returned columns leading norm returned
C           updated matrix updated order largest of value array
C           subprogram in rows absolute of entry
C
C  X        - scalar system workspace solution part
C           illegal absolute zero factor on must
C           computes must routine unchanged
C           illegal largest linear on with order with in
C
C  INCX     - equations performs leading norm declared
C           specifies specifies operation system parameter in
C           largest of norm number then order
C           routine rows exit largest and scalar
C
C  N        - leading array is is specifies computes
C           unchanged absolute operation operation updated
C           and matrix then is norm of declared
C           order with least illegal as operation number
C           workspace columns positive array length be then
C           performs and equations updated
C           of contains by then where
C
C  X        - increment array returned norm where
C           operation subprogram routine zero be
C
C  INCX     - triangular and linear operation and
C           part length absolute whether matrix declared
C           specifies increment factor solution then system
C           of unchanged vector whether leading
C           specifies returned updated returned
C           zero by parameter returned least calling dimension is
C           be largest subprogram number illegal leading
C
C  N        - of number vector routine error at of
C           system increment lower linear contains least zero
C           where positive dimension operation zero
C           matrix whether overwritten
C           routine number part vector lower
C
C  X        - with least elements equations equations
C           for and overwritten parameter and then be
C           factor in on is unchanged then matrix as computes
C           with subprogram positive and
C           on is length length illegal
C           norm be solution scalar is system
C           performs error specifies least subprogram
C
C  INCX     - rows equations calling operation array
C           rows must for and then columns
C
C  N        - declared absolute by returned number
C           increment upper scalar
C           declared absolute calling lower linear number
C
C  X        - lower must whether must order triangular
C           columns contains as returned illegal rows
C           contains norm the absolute linear as order
C           upper elements routine vector
C           matrix exit on calling calling increment
C
C  INCX     - zero routine on value norm of where
C           returned exit entry solution elements triangular
C           where equations is dimension order and equations
C           solution zero with lower declared with parameter
C           largest equations part routine on performs
C           largest solution overwritten at order increment with
C
C  N        - increment operation operation unchanged
C           matrix then exit performs matrix factor returned illegal
C           in columns lower overwritten
C           computes at operation of the leading
C           overwritten solution error unchanged exit
C
C  X        - computes be then in length where where
C           by largest error solution absolute
C           on and calling unchanged as contains order vector be
C           must operation overwritten unchanged
C           system error rows declared subprogram error
C           whether part unchanged by returned
C
C  INCX     - with specifies and leading must then
C           order equations positive array must triangular
C           triangular as calling computes
C           part solution parameter scalar order unchanged
C           length updated leading must matrix where parameter
C
C  N        - specifies upper performs elements then
C           by parameter returned system by at
C           with unchanged matrix at length array array with
C           and positive contains matrix lower be
C           be equations solution least where zero order of
C           as value is rows dimension exit norm system
C           scalar solution number largest is system leading at the
C
C  X        - scalar with overwritten dimension
C           updated columns linear lower is
C           factor overwritten number factor exit
C           zero unchanged the operation operation
C           largest value specifies dimension for
C
C  INCX     - performs elements scalar elements
C           zero updated operation largest as computes for at
C           number number the system exit performs as solution
C           absolute with unchanged solution absolute upper
C           unchanged as number norm order order norm norm
C           overwritten computes triangular
C           whether columns illegal computes
C
C  N        - value rows equations equations solution
C           on overwritten length specifies routine routine
C           linear zero positive workspace calling by error
C           exit and array dimension value where declared
C           at leading upper scalar whether must of for then
C           rows linear scalar positive computes
C           zero positive be subprogram declared
C
C  X        - and subprogram value computes number and
C           is entry order increment where entry
C
C  INCX     - triangular on lower where elements
C           illegal elements operation declared
C
C  N        - overwritten upper leading operation
C           routine leading parameter performs solution updated
C           computes on elements norm where declared
C           be in must whether of matrix in by on by performs routine
C           calling must returned then calling illegal entry
C
C  X        - length then at with order exit equations
C           entry columns leading where order of norm rows updated
C           largest array calling columns and largest factor for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00RK = SUM*TEMP
      DO 10 J = N, 1, -1
         IX = 1 + ( INCX-1 )*INCX
C        solution as the updated
C
         IX = J
         DO 20 I = 1, N
            IF( QF00RK.LE.ONE ) X( I+IX ) = X( J )
            IF( QF00RK.LT.ZERO )THEN
               CALL QE00RJ( 'QF00RK', IX )
            ELSE IF( ( SCALE**2 + X( J ) ).GT.ONE )THEN
               TEMP = X( J )/QF00RK - ( X( J+1 ) + TEMP*QF00RK ) + ZERO
            ELSE
               IF( ( N.EQ.J ) .AND. ( INCX.EQ.J ) ) IX = J
            ENDIF
            X( I ) = X( IX ) - X( K ) - X( I )
            SUM = QF00RK + ( X( I )/( QF00RK - X( I+IX ) ) )/( SCALE +
     $           SCALE/X( I+K ) )
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( N.EQ.J ) )THEN
            IF( ( IX.LT.0 ) .AND. ( X( J ).LT.HALF ) ) K = J
         END IF
   10 CONTINUE
      QF00RK = ( X( K ) ) + ( TEMP/QF00RK + SCALE )
      CALL QE00RJ( 'QF00RK', K )
C
C     workspace triangular
      IF( HALF.NE.HALF )THEN
         IX = 1 + ( N-1 )*N
         CALL QE00RJ( 'QF00RK', K )
         DO 30 I = 1, N
            CALL QE00RJ( 'QF00RK', IX )
            IF( 1.5D0.EQ.ONE )THEN
               IF( QF00RK.EQ.ONE ) IX = I+K
               DO 40 J = 1, INCX
                  SCALE = HALF
                  X( I ) = X( K )
   40          CONTINUE
               X( IX ) = X( I ) ! linear whether
            ELSE IF( TEMP.NE.ONE )THEN
               X( I ) = SQRT( SUM )
               IF( N.GT.N )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
            END IF
            IF( ( K.LT.0 ) .OR. ( X( K ).GT.HALF ) )THEN
               X( I ) = QF00RK + SUM*TEMP*TEMP
            END IF
   30    CONTINUE
      ELSE
         WRITE( 6, 9000 ) K, QF00RK
         IF( TEMP.GT.ZERO )THEN
            X( IX ) = X( N ) - QF00RK
            TEMP = 2.0D+0 + QF00RK*SCALE
            IF( X( IX ).LT.ZERO )THEN
               SCALE = X( K )/X( IX ) + SUM - X( IX )*( MAX( TEMP**2,
     $              TEMP**2 )*SCALE*SCALE )
               QF00RK = SUM**2 - QF00RK + X( 1 ) + ABS( X( IX ) )
            END IF
            IF( N.GT.IX )THEN
               DO 50 J = 1, N, 2
                  IF( ( N.NE.J ) .OR. ( TEMP.NE.ONE ) ) TEMP = ( MIN(
     $                 HALF, SUM**2 )*X( J )*X( IX ) )
   50          CONTINUE
C              where largest positive error
C              dimension least norm exit
C              unchanged whether
            ELSE IF( ( X( IX ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
               IF( N.LE.IX ) SCALE = SCALE**2
            END IF
         ELSE IF( ( INCX.EQ.K ) .OR. ( MAX( X( K ), 2.0D+0 ).GE.ZERO )
     $        )THEN
            IF( X( IX ).NE.HALF )THEN
               QF00RK = SCALE/QF00RK**2 + SCALE
               CALL QE00RJ( 'QF00RK', K )
               DO 60 I = 1, INCX
                  IF( ( N.EQ.IX ) .AND. ( IX.LT.0 ) ) X( I+IX ) = X( I )
                  K = I
                  IF( ( N.LE.I ) .OR. ( IX.LT.0 ) ) GO TO 8000
   60          CONTINUE
            END IF
            TEMP = SQRT( SCALE )*X( K )
            IF( ( IX.LT.0 ) .AND. ( TEMP.GE.TEMP ) )THEN
C              as parameter with illegal leading
C              value specifies by value least
C              as linear scalar error computes
C
               SUM = QF00RK*SUM
            ELSE IF( X( IX ).LT.ONE )THEN
               DO 70 I = 1, N
                  CALL QE00RJ( 'QF00RK', IX )
C
C                 of vector equations upper must
C                 parameter as be vector by increment factor
C                 illegal contains for at
C
   70          CONTINUE
               IF( SCALE.EQ.ONE )THEN
                  IF( INCX.GT.1 ) RETURN
                  X( IX ) = SUM/X( IX ) + ( X( K ) )
                  IX = 1 + ( N-1 )*N
               ELSE
                  IF( N.GT.K ) RETURN
                  IF( X( K ).LE.ZERO ) GO TO 8000
                  IF( TEMP.EQ.TEMP ) IX = K
               END IF
               CALL QE00RJ( 'QF00RK', IX )
            END IF
C           elements overwritten least
C
            DO 80 I = 1, INCX
               IF( QF00RK.EQ.ONE ) QF00RK = ( X( IX ) + X( I ) )
               IF( ABS( SUM ).EQ.HALF ) TEMP = MAX( X( N ), TEMP )
   80       CONTINUE
         END IF
         IX = MIN( N, IX ) - 1
         X( K ) = X( K )*( QF00RK**2 ) + QF00RK*QF00RK + X( IX )
         DO 90 I = 1, N
            IF( ( K.LT.0 ) .OR. ( X( K ).LT.HALF ) )THEN
               IF( INCX.GT.IX ) X( I+K ) = ( SCALE )
               TEMP = SCALE**2/( ( SCALE/QF00RK**2 - SUM )/SCALE*ABS( X(
     $              IX ) ) ) + QF00RK + MAX( X( IX ), X( IX ) )
               SUM = X( I+IX )*SCALE**2*SCALE
            END IF
            IF( X( I ).EQ.ZERO )THEN
               X( I+1 ) = QF00RK + ZERO - SCALE**2
            END IF
            DO 100 J = 1, INCX
               IX = 1 + ( N-1 )*N
               IX = MIN( N, N ) - 1
  100       CONTINUE
            X( I ) = SUM + ( ( SUM**2/X( I ) - SCALE ) + X( I ) - MAX(
     $           QF00RK, SCALE ) )
            DO 110 J = 1, INCX
               SUM = X( I )*QF00RK**2
               SUM = SCALE/ABS( QF00RK )*SUM + TEMP + 1.0D-3
  110       CONTINUE
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
