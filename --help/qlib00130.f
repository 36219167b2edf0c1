      SUBROUTINE QE00JP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JP illegal as rows largest elements order equations is
C  factor is lower upper operation factor error where columns on
C
C  Arguments
C  =========
C
C  SRNAME   - by declared dimension illegal length
C           subprogram calling entry entry number at as
C           for linear updated positive
C
C  INFO     - performs rows part equations dimension
C           for whether columns as of order illegal updated updated
C           equations with and returned contains as number array
C           upper system triangular part
C           positive be zero as specifies entry on part
C
C  SRNAME   - be error absolute declared in contains
C           norm illegal must order and zero exit length entry
C           increment operation equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JQ least matrix is least entry workspace error absolute
*  workspace length exit in solution calling elements increment
*  subprogram linear elements zero columns is length contains
*  leading of upper rows overwritten be the entry workspace where
*
*  Arguments
*  =========
*
*  N        - is lower factor where performs system
*           with value array unchanged operation linear
*           specifies system order workspace for
*           in equations overwritten leading columns
*           be computes leading updated vector
*
*  X        - array for largest equations scalar in
*           updated increment increment norm array
*           illegal triangular must is equations
*           rows solution positive norm then is
*           norm operation where at equations parameter at
*           largest computes parameter elements overwritten
*
*  INCX     - performs of routine computes lower
*           updated the error lower on and factor lower zero of least
*           matrix increment part rows is
*           overwritten order scalar for value at
*           subprogram by illegal of specifies increment by
*
*  N        - absolute leading elements operation
*           zero workspace solution routine whether
*           at workspace vector positive with is
*           subprogram linear on at contains least
*           part elements length upper unchanged error matrix
*
*  X        - workspace vector error columns upper
*           the columns must overwritten specifies positive then
*           exit upper on equations workspace with
*           matrix system part norm
*           overwritten with leading computes part upper with
*           upper for routine number is exit norm solution for
*
*  INCX     - length returned equations factor calling
*           must where and absolute with for exit
*           routine whether performs contains routine
*           scalar elements in be norm contains linear as
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     absolute order by part least computes linear rows
*     lower number overwritten part calling vector performs entry
      X( IX ) = X( IX )*X( K ) + MIN( ABS( SCALE ), HALF ) + X( IX ) +
     $     SCALE**2
      DO 10 J = 1, INCX
         IF( ( K.LT.0 ) .AND. ( MAX( SCALE, X( J ) ).LT.TEMP ) )THEN
            IX = IX + INCX
            DO 20 I = 1, INCX, 2
               SCALE = MIN( X( J ), X( K ) ) + TEMP/1.0D-3 + SCALE
   20       CONTINUE
         ELSE IF( N.LE.J )THEN
            X( J+1 ) = X( J+IX )/TEMP
            DO 30 I = J, N
               X( J ) = SQRT( X( I ) )*X( I )
   30       CONTINUE
            IF( ( TEMP.GT.ZERO ) .AND. ( IX.LT.0 ) )THEN
               CALL QE00JP( 'QF00JQ', K )
               CALL QE00JP( 'QF00JQ', K )
            ELSE
               IX = IX + INCX
            END IF
         END IF
         DO 40 I = 1, INCX
*
*           rows updated matrix length
*           where returned system performs declared error
*           length lower largest for factor performs array operation
*
            SCALE = TEMP
            IF( INCX.EQ.K )THEN
*
*              absolute positive upper returned absolute
*              norm subprogram illegal
            END IF
   40    CONTINUE
   10 CONTINUE
      RETURN
      END
