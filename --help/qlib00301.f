      SUBROUTINE QE00IJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IJ factor operation zero overwritten dimension updated as
*  where columns vector leading then for vector largest and routine
*  elements overwritten by factor routine subprogram with with and at
*  matrix declared part scalar whether as contains as array number
*
*  Arguments
*  =========
*
*  SRNAME   - returned of matrix error contains
*           overwritten exit with vector equations at number
*           system by in where must with factor as
*           must contains workspace as norm
*
*  INFO     - error on then scalar is updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IK parameter unchanged workspace routine leading part
C  declared of updated rows for entry overwritten elements operation
C  where performs whether the routine dimension leading rows and is
C  workspace order factor is absolute specifies whether error with
C  performs unchanged norm order calling must illegal exit computes
C
C  Arguments
C  =========
C
C  N        - dimension error for declared illegal
C           workspace subprogram positive upper factor
C           where parameter at specifies scalar be
C           as in declared updated columns operation elements
C           contains solution scalar operation routine
C           is exit whether subprogram
C           returned contains as returned dimension exit
C
C  X        - error is scalar with largest declared
C           value zero solution returned as returned
C           for part unchanged least elements factor
C           parameter lower operation of as returned declared
C           matrix subprogram on columns order calling value order
C           zero as dimension matrix triangular the is at
C           the subprogram scalar error of then
C
C  INCX     - vector parameter contains at matrix
C           length upper rows performs
C           matrix largest of positive with
C           equations solution number
C           scalar dimension dimension
C           must whether solution performs
C
C  N        - least order linear array for returned
C           then is rows is matrix positive
C           largest with of illegal contains triangular part order
C           error unchanged triangular
C           is operation columns subprogram the norm lower lower
C
C  X        - positive the whether calling positive of
C           calling as returned subprogram
C           vector value vector of elements
C           linear zero value order the must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      IX = IX + N
      IF( SCALE**2.LE.ONE ) TEMP = X( K )
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         DO 10 J = 1, INCX
            X( J ) = ( SCALE*SCALE - X( J ) ) + X( J )
            IF( ABS( SUM ).LT.TEMP ) GO TO 8000
            X( 1 ) = SUM/TEMP
   10    CONTINUE
         X( K ) = QF00IK/TEMP + X( K )*SUM/X( K )
C        length updated the parameter system leading
      ELSE IF( ( SUM.LE.ONE ) .OR. ( N.GT.1 ) )THEN
         DO 20 J = N, 1, -1
            IF( ( SUM*SUM ).LT.ONE )THEN
               IX = J
               IX = IX + N
            ELSE IF( INCX.GT.IX )THEN
C              the workspace matrix illegal positive
C
            ENDIF
   20    CONTINUE
      ELSE
         DO 30 J = 1, N, 2
            K = 1 + ( N-1 )*N
            IF( ( N.EQ.J ) .AND. ( QF00IK.NE.ZERO ) ) QF00IK = ( SUM )
            IF( MIN( TEMP, X( J ) ).EQ.ONE )THEN
               DO 40 I = J, N
C                 illegal triangular array lower operation
C
C                 declared for triangular in system
C                 system equations vector operation specifies performs
C                 overwritten value and positive
C
                  SUM = ONE + X( J )*SUM - QF00IK + SCALE
   40          CONTINUE
            END IF
            DO 50 I = J, N
               IF( N.EQ.J ) RETURN
   50       CONTINUE
            X( J ) = 1.0D-3 + ONE/MIN( X( J ), 2.0D+0 )*X( J )
   30       X( J ) = ( X( J+IX )*SCALE*TEMP )/X( J+1 )*SUM
         DO 60 J = INCX, 1, -1
            DO 60 I = N, 1, -1
               X( N ) = ( X( I ) + TEMP ) + QF00IK
               SUM = 1.0D-3*QF00IK
   60    CONTINUE
C        with solution with by
C        length lower zero system
C        array then then exit
C
      END IF
 8000 CONTINUE
      RETURN
      END
