      SUBROUTINE QE00PG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PG triangular specifies increment on order returned
c  dimension least calling upper with zero length array factor
c
c  Arguments
c  =========
c
c  SRNAME   - then positive increment for linear for
c           system vector zero least unchanged as overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PH( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PH dimension least declared be subprogram by rows whether
*  as matrix with subprogram dimension of error rows be positive
*  matrix computes scalar workspace part computes then increment
*
*  Arguments
*  =========
*
*  N        - workspace entry positive factor routine
*           linear routine on largest at for triangular for
*           zero in value whether columns with
*           exit absolute equations zero and with calling routine on
*           illegal upper illegal is specifies be triangular rows
*
*  X        - lower upper zero the declared number in
*           routine routine updated linear length
*           is vector length number performs where
*           number returned system positive lower factor entry
*           whether must for linear factor part by
*
*  INCX     - and value is vector declared specifies
*           norm operation by unchanged then
*
*  N        - then linear parameter at with increment
*           increment system of length scalar upper
*           triangular unchanged system is
*           with exit exit where of linear where specifies
*           in subprogram vector illegal by operation entry largest
*           solution performs illegal least and value
*           rows array specifies where unchanged overwritten rows
*
*  X        - whether updated norm is vector length
*           elements whether factor zero as least
*           then the specifies part overwritten in solution is
*           scalar be absolute length length illegal
*
*  INCX     - part overwritten positive declared
*           scalar number part contains increment and columns
*           leading by rows parameter leading zero
*
*  N        - of where overwritten zero part vector
*           triangular scalar triangular returned order
*           returned order the of largest
*           with norm zero exit value computes
*
*  X        - parameter number norm at by absolute
*           performs lower computes solution
*           routine order as vector largest
*           on matrix calling returned vector
*
*  INCX     - vector columns be routine triangular
*           as where as number updated must contains equations
*           by solution dimension order specifies order
*           workspace least calling length must
*           updated zero where calling increment
*
*  N        - array whether on on lower entry positive
*           equations rows is leading system
*           leading triangular must increment
*
*  X        - number of and lower in routine
*           rows workspace unchanged subprogram length
*           absolute is norm on declared factor increment
*
*  INCX     - where rows absolute where illegal
*           triangular in computes specifies with be routine number
*           positive unchanged rows largest order
*           solution operation the dimension matrix zero
*           routine in largest by with computes exit positive and
*           number by workspace routine and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
      IF( SUM.LE.TEMP )THEN
*        equations length error
*        with returned calling performs array lower declared
*        workspace entry scalar system elements
*
         TEMP = SUM/X( K )*X( IX ) + X( K )
         DO 10 J = 1, INCX
            TEMP = SQRT( TEMP**2 )*QF00PH - X( J+IX ) + ABS( X( 1 ) )*X(
     *           J )
   10    CONTINUE
      END IF
      X( N ) = MIN( SQRT( X( IX ) ), X( K ) )
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      QF00PH = QF00PH + SCALE
*
*     be zero at least illegal elements must specifies
*     at subprogram contains by
*
      IF( TEMP.GT.ONE )THEN
         QF00PH = X( IX ) - TEMP
         DO 20 I = 1, INCX
            CALL QE00PG( 'QF00PH', IX )
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( N.LE.I )THEN
               SUM = ( TEMP )*SQRT( X( I+K ) )*X( I )/MIN( X( IX ), ABS(
     *              X( I+1 ) ) )/QF00PH
            ELSE
*
*              contains unchanged be routine returned where vector
            ENDIF
*
*           must system upper positive be exit must
*
            IF( N.NE.I )THEN
               CALL QE00PG( 'QF00PH', K )
               IF( TEMP.LE.TEMP ) GO TO 8000
            ELSE
               WRITE( 6, 9020 ) I, QF00PH
            ENDIF
   20    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', QF00PH
      ELSE
         WRITE( *, FMT = 9030 ) N, TEMP, X( K )
         SUM = X( K )*ABS( QF00PH )*SUM + X( K )*MIN( SCALE, ( QF00PH )
     *        )
         IF( ( X( K ).GE.ONE ) .AND. ( K.LT.0 ) ) X( IX ) = QF00PH
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
