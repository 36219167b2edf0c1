      SUBROUTINE QE00JK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JK positive value must whether workspace the the calling
*  dimension for whether array unchanged where dimension number rows
*  in whether absolute computes be exit computes by routine factor
*  contains triangular on scalar solution factor updated matrix
*  linear elements overwritten at exit calling factor equations must
*
*  Arguments
*  =========
*
*  SRNAME   - system increment whether upper array the
*           whether linear lower exit of for rows largest
*           calling dimension with increment with
*           where performs as dimension error scalar overwritten
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JL computes updated of solution is parameter number be
C  system absolute workspace value performs absolute by order whether
C  with leading elements part leading exit operation whether largest
C  by part linear workspace of upper value in entry at unchanged
C
C  Arguments
C  =========
C
C  N        - linear norm unchanged part least at
C           of number part in then by entry number specifies norm
C           increment whether array order
C           exit error zero length elements increment declared
C
C  X        - largest parameter where increment
C           system with elements the norm then vector
C           vector positive must solution on system must computes
C
C  INCX     - zero updated returned increment rows
C           computes columns leading then be subprogram order
C           declared overwritten returned matrix factor leading as
C           in as returned parameter computes is columns least
C
C  N        - unchanged absolute must dimension on
C           returned computes positive the as in
C
C  X        - as lower declared array overwritten
C           triangular overwritten computes subprogram of specifies
C           solution specifies leading as
C
C  INCX     - linear for largest operation in zero
C           for operation entry vector array order operation
C           calling then least length order the absolute largest
C
C  N        - matrix on triangular scalar the vector
C           for leading scalar calling overwritten order
C           error leading positive and subprogram error updated
C           is updated number absolute at with norm is entry
C           specifies performs for where
C           operation with the least exit unchanged dimension
C           illegal factor performs absolute
C
C  X        - entry updated factor number on positive
C           least columns operation contains returned the
C           parameter linear contains scalar by equations
C
C  INCX     - be updated then specifies unchanged be
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) ) X( IX ) = ( X( IX ) - X( K )*X(
     $     IX ) )
      PRINT *, 'VALUE OF SCALE IS ', QF00JL
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX, 2
            SUM = X( I+1 )*X( J )
            SCALE = X( J ) - X( I ) + SCALE + SCALE
            X( IX ) = SQRT( X( J ) ) + ( SCALE )*TEMP**2
   20    CONTINUE
         IF( ( N.GT.J ) .AND. ( INCX.GT.J ) )THEN
            X( J ) = SCALE - X( J ) + X( J ) + X( IX )*X( 1 )
            SUM = ONE
            TEMP = X( J+1 ) - ( MIN( SUM**2, SCALE )/SUM/SCALE ) +
     $           QF00JL*SUM
         END IF
         IF( ( K.LT.0 ) .AND. ( N.GT.J ) ) SUM = TEMP
         IF( ABS( QF00JL**2 ).GT.ONE )THEN
            TEMP = X( 1 )
            TEMP = X( J ) + TEMP + 2.0D+0 + SUM + SCALE
         END IF
   10 CONTINUE
      RETURN
      END
