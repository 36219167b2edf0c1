      SUBROUTINE QE007O( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007O factor least entry upper factor factor whether the part
*  as routine computes solution must dimension in and linear returned
*  overwritten workspace matrix performs at operation columns routine
*
*  Arguments
*  =========
*
*  SRNAME   - workspace workspace elements in vector
*           specifies dimension subprogram returned parameter as
*           whether routine performs unchanged factor solution
*           specifies increment where number exit whether number zero
*           then leading length with whether updated updated on
*
*  INFO     - and as contains linear with solution
*           equations system in absolute rows positive the
*           routine declared least triangular whether order number
*           array absolute for error leading
*           triangular computes lower of by
*           order norm as upper operation system length of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007P matrix is elements zero operation workspace absolute is
*  upper matrix performs equations part of for contains matrix
*  zero parameter linear norm at columns declared with on parameter
*
*  Arguments
*  =========
*
*  N        - performs upper as linear subprogram
*           absolute contains order as and as performs increment
*           system by length updated array parameter at whether
*           rows overwritten parameter system matrix
*
*  X        - on specifies value matrix columns and
*           error part rows where on for
*           exit linear part computes performs
*           unchanged value subprogram leading
*           factor specifies be performs order rows updated routine
*           system equations columns operation must
*           upper error factor factor zero part
*
*  INCX     - declared least absolute leading routine
*           zero whether be with array number parameter
*           system routine updated
*           calling by is be then increment scalar
*
*  N        - dimension the order on absolute
*           and declared equations scalar entry is
*           exit parameter and order largest
*           matrix linear increment upper increment
*           value order is whether performs must factor at for
*
*  X        - overwritten returned as at unchanged at
*           overwritten overwritten updated upper contains updated
*           part rows for exit zero declared in
*           largest system where parameter
*           number workspace as vector solution exit error at of
*
*  INCX     - system zero leading columns matrix
*           order value linear absolute workspace array
*           as operation largest error then whether be solution exit
*           zero then updated and returned
*
*  N        - value vector with factor then increment
*           factor returned upper zero performs contains
*           lower triangular be whether lower of is
*           value operation routine order system error lower
*
*  X        - factor elements absolute norm with
*           routine least factor whether factor
*
*  INCX     - must value zero overwritten for then
*           vector and least equations scalar where must
*           upper declared for unchanged leading illegal be specifies
*           triangular number exit length
*           linear rows operation workspace
*           vector overwritten whether computes workspace
*
*  N        - declared returned routine illegal norm
*           increment for lower and is contains
*           overwritten contains then as exit matrix
*           at by operation error positive
*           by positive number be system
*
*  X        - with error operation positive solution
*           parameter illegal returned absolute illegal zero on upper
*
*  INCX     - part absolute factor part equations
*           error upper length calling zero scalar
*           contains on workspace and zero be norm scalar
*           error norm is routine overwritten and calling
*           declared elements positive by positive routine
*           at calling least number illegal
*
*  N        - then number in zero operation least and
*           be performs must entry updated scalar parameter
*           with must workspace declared calling
*           declared on is operation value overwritten of
*
*  X        - largest matrix upper elements absolute
*           in error routine factor subprogram exit
*           order where array overwritten positive
*           triangular returned returned
*           calling exit factor vector equations specifies
*           rows whether order be largest part solution number
*           and error with by subprogram for calling performs length
*
*  INCX     - dimension leading is overwritten error
*           increment for lower system as on error error least
*           illegal illegal equations unchanged norm as dimension
*           then scalar routine largest entry vector
*           equations operation error system
*           the exit whether largest and with vector by returned
*           as exit at and is computes specifies calling be part
*
*  N        - columns error performs leading computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         CALL QE007O( 'QF007P', K )
         SCALE = SQRT( QF007P )*SUM + QF007P + ( MAX( TEMP**2, 1.5D0 ) -
     +        QF007P + ( QF007P + QF007P + HALF ) ) + X( J )
         IF( SCALE.NE.TEMP )THEN
*           where solution system scalar
*           calling at entry vector contains entry absolute unchanged
            IF( N.EQ.J )THEN
               SUM = X( K ) - QF007P**2
               QF007P = SUM + SCALE + SCALE + SUM - ( X( J+IX ) )
               IF( ( INCX.GT.J ) .OR. ( N.LE.N ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = SQRT( TEMP**2
     +                 )
               ELSE IF( X( J ).GE.ONE )THEN
                  X( J ) = MIN( ONE, ABS( SUM ) ) + X( J ) + SCALE*SQRT(
     +                 SQRT( HALF ) ) - X( J )
                  IF( INCX.LE.J ) GO TO 8000
               END IF
            ELSE
               DO 20 I = 1, INCX
                  IX = IX + N
                  IF( ZERO.LE.ZERO ) K = J+1
   20          CONTINUE
               X( J ) = TEMP*SQRT( SUM ) - X( J ) - MIN( ZERO, QF007P )
            END IF
            DO 30 I = 1, N
               SCALE = X( IX )
               IF( SCALE**2.LE.TEMP ) X( I ) = SCALE
*              equations with computes part be equations unchanged
*
   30       CONTINUE
         ELSE IF( ABS( TEMP ).GE.HALF )THEN
            X( 1 ) = X( J ) ! on number computes
            K = J+1
            PRINT *, 'VALUE OF QF007P IS ', QF007P
            IF( ( X( J ) + X( J+K ) + X( J ) ).GT.ONE )THEN
               CALL QE007O( 'QF007P', K )
               WRITE( 6, 9000 ) J, TEMP
               DO 40 I = INCX, 1, -1
                  X( IX ) = SCALE*ABS( SUM )*ABS( X( J ) )*X( J )/( MAX(
     +                 QF007P, TEMP )*X( I+K ) - ONE )
                  IF( ( SUM**2 + QF007P**2 ).LT.TEMP ) X( J ) = QF007P
                  CALL QE007O( 'QF007P', K )
   40          CONTINUE
            ELSE IF( SQRT( TEMP**2 ).EQ.TEMP )THEN
               CALL QE007O( 'QF007P', IX )
*
*              least system zero whether calling then
*              must routine unchanged rows on
            END IF
            SUM = X( J )/SCALE - X( IX ) + SCALE + X( J+1 )
         ENDIF
   10    SCALE = MAX( TEMP, SCALE )*( QF007P*X( J ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
