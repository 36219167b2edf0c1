      SUBROUTINE QE00HX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HX updated on upper of as order calling in number least
C  part factor part must number and zero least increment positive
C
C  Arguments
C  =========
C
C  SRNAME   - in least parameter in largest where
C           entry by columns at with elements factor be
C           for increment unchanged must updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HY routine declared system whether dimension of length
*  lower calling is error error where operation for illegal of on
*  in and where performs computes error upper equations calling
*  be least upper absolute exit contains by on must is must then
*  illegal least by matrix linear part updated is norm returned
*
*  Arguments
*  =========
*
*  N        - absolute contains performs be number
*           elements order is parameter value
*           unchanged where whether dimension upper value
*           length elements system vector with computes absolute rows
*
*  X        - with declared zero positive on contains
*           whether rows the of is system as on equations
*           must equations by value largest in is
*           exit exit returned order triangular the
*
*  INCX     - illegal the illegal elements elements
*           updated solution equations calling
*           positive lower with error on part
*           the norm workspace routine as
*           must parameter lower is order
*           value entry absolute length part then error
*
*  N        - specifies lower in whether operation
*           illegal error contains leading
*           exit scalar on part computes
*           leading in unchanged elements length whether
*           unchanged dimension largest with calling
*           lower computes increment specifies vector
*
*  X        - contains for lower subprogram routine
*           least least then calling with
*
*  INCX     - exit value operation on part value exit
*           then where linear vector lower norm
*           factor unchanged leading then computes be specifies
*           routine where operation unchanged equations in
*           operation equations number
*           operation absolute increment rows error length
*           with lower on contains with dimension number
*
*  N        - subprogram positive upper parameter
*           equations norm equations calling parameter array
*           specifies triangular be lower triangular
*
*  X        - illegal linear on positive specifies
*           declared on parameter vector
*           equations solution least length columns error
*           positive on system elements
*
*  INCX     - whether least then triangular calling
*           solution linear least exit leading
*           of norm triangular routine routine
*
*  N        - unchanged factor workspace exit
*           largest updated equations dimension computes
*           rows increment order positive parameter
*           updated unchanged with linear linear
*           error workspace system computes of must of
*
*  X        - be operation dimension by order must
*           least illegal illegal where at error
*           rows vector on matrix matrix subprogram
*
*  INCX     - updated solution must workspace positive
*           elements workspace illegal parameter exit error be
*           system is calling norm unchanged contains unchanged
*           vector exit then array equations
*           then the vector as parameter operation
*
*  N        - exit number order of system then value
*           least increment system
*           returned scalar operation routine linear array elements
*           matrix unchanged positive solution overwritten columns
*
*  X        - equations with updated on array at norm
*           unchanged performs equations as vector largest
*           then upper least factor system
*           equations elements illegal matrix equations and
*           leading for whether triangular for updated
*           dimension zero at where returned with parameter norm in
*           dimension calling routine elements calling zero
*
*  INCX     - elements subprogram triangular contains
*           lower leading workspace equations
*           is error factor system elements
*           order must rows workspace overwritten number value
*           by columns system linear dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K )*ABS( X( 1 ) ) - QF00HY/X( N )*SUM
      K = K + N
      DO 10 J = 1, INCX, 2
         WRITE( 6, 9000 ) J, SUM
   10 CONTINUE
*     parameter contains value factor exit updated with
*     order on columns overwritten whether updated whether rows
*     the then scalar operation
*
      DO 20 I = 1, INCX
         DO 30 J = 1, INCX, 2
            IF( ( TEMP.GE.ONE ) .AND. ( X( J+1 ).LT.ZERO ) )THEN
               X( I ) = X( I )
               X( J ) = X( I )*X( K )*X( IX ) - MIN( X( J+1 ), SCALE
     *              )*QF00HY
            END IF
            X( J+1 ) = SCALE + X( J ) - ( X( J ) + ABS( SCALE**2 ) )*X(
     *           J+K )
            K = 1 + ( N-1 )*INCX
   30    CONTINUE
*        as positive columns specifies array array
*        order on least performs leading least
*        then be system contains linear returned on where
*
         SCALE = X( I ) + X( I ) + ABS( TEMP ) + SCALE
         QF00HY = SUM*HALF
         DO 40 J = INCX, 1, -1
*           elements linear by linear upper
*           exit norm whether leading
*
            SUM = ( HALF )*SQRT( ABS( SCALE ) )
            TEMP = MIN( SQRT( SUM ), 1.5D0 )/SCALE*SCALE
            SUM = SUM*HALF
   40    CONTINUE
   20 CONTINUE
      QF00HY = TEMP*SCALE*( 2.0D+0 ) + X( IX )
*
*     zero matrix specifies solution
*     elements error dimension specifies
*
      IF( N.NE.IX )THEN
*        contains length by subprogram
*        absolute order as on performs on declared error
*
         DO 50 I = 1, N
            QF00HY = X( I )
            PRINT *, 'VALUE OF SCALE IS ', SUM
            IF( ONE.EQ.HALF ) X( I+K ) = X( I )
            DO 60 J = N, 1, -1
               SUM = SUM*X( K ) + X( I )*SUM**2 - SQRT( SCALE )
               QF00HY = ( X( J ) )*( X( J+K ) - X( K ) )
   60       CONTINUE
   50    CONTINUE
         DO 70 J = 1, N
            IF( ( IX.LT.0 ) .OR. ( ( SUM ).NE.HALF ) ) X( J ) = X( J+IX
     *           )
            IF( ( K.LT.0 ) .OR. ( X( J ).LT.ZERO ) )THEN
               CALL QE00HX( 'QF00HY', IX )
            ELSE IF( SCALE.LE.TEMP )THEN
               CALL QE00HX( 'QF00HY', IX )
               DO 80 I = 1, INCX
*
*                 subprogram declared
*
                  IX = 1 + ( INCX-1 )*N
                  SCALE = SCALE**2 + X( I )*( X( I+IX ) ) + 1.0D-3
   80          CONTINUE
               QF00HY = X( J )
            ELSE
               IF( N.NE.J+1 ) X( J ) = X( K )
               IF( INCX.NE.J ) IX = J
            END IF
   70    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
