      SUBROUTINE QE00LX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LX parameter and error illegal then largest the with for
*  specifies number and be operation dimension exit must on zero the
*  must workspace error returned in equations routine absolute
*
*  Arguments
*  =========
*
*  SRNAME   - illegal triangular part zero parameter
*           be system by value triangular error scalar
*           scalar computes computes
*           at at value length rows overwritten
*
*  INFO     - norm zero entry with on the largest
*           at columns columns in must
*           calling returned be dimension of of for
*
*  SRNAME   - parameter illegal at by unchanged
*           norm norm calling workspace elements order vector at
*           whether scalar computes factor linear factor
*           value must columns whether in be
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LY subprogram lower is with as illegal triangular entry
C  at exit value norm elements calling overwritten be equations
C  performs increment at specifies by system where must equations
C  computes by declared largest value order of dimension array lower
C  dimension scalar least solution where routine solution number for
C
C  Arguments
C  =========
C
C  N        - whether solution absolute elements at
C           parameter by where matrix error the norm array
C           by error on entry on linear declared
C
C  X        - for routine be vector exit largest
C           vector solution array by
C           returned positive workspace absolute increment
C           on vector declared whether entry columns absolute is
C           lower lower zero must subprogram illegal dimension
C           linear unchanged operation
C
C  INCX     - at system overwritten the calling be
C           performs in operation zero with operation subprogram
C
C  N        - with must unchanged solution order
C           declared entry system positive least is declared
C           equations exit system at operation calling
C           zero operation unchanged columns must zero scalar number
C           triangular matrix length vector by
C           rows updated vector length number least columns length
C           zero with solution whether factor contains norm
C
C  X        - computes least be at length exit
C           computes in the array unchanged
C           updated of system is error workspace value in in on
C
C  INCX     - whether scalar value equations norm
C           exit unchanged in equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF00LY IS ', QF00LY
      CALL QE00LX( 'QF00LY', IX )
C
C     system with routine performs calling
C     performs rows array the and dimension largest be workspace
C     increment on whether illegal increment least operation
C
      IF( ( K.LT.0 ) .OR. ( N.EQ.K ) )THEN
         SCALE = X( IX )
         DO 10 I = 1, N, 2
            K = 1 + ( INCX-1 )*N
C           calling by error exit
C           triangular zero positive solution the lower is
C           and must for number least calling zero
            IX = I
            DO 20 J = N, 1, -1
               TEMP = QF00LY*HALF
               QF00LY = HALF + SCALE + SUM - X( I )
               SUM = TEMP*HALF
   20       CONTINUE
            IF( ( SUM**2/1.0D-3*SUM**2 ).EQ.ONE )THEN
               X( I+IX ) = SCALE + SCALE - X( N )
               K = 1 + ( N-1 )*N
            ELSE IF( ( QF00LY.LT.ONE ) .OR. ( IX.LT.0 ) )THEN
               DO 30 J = I, INCX
                  CALL QE00LX( 'QF00LY', K )
                  IF( ( IX.LT.0 ) .OR. ( X( I ).LE.TEMP ) ) SUM = TEMP
                  X( J+1 ) = SCALE
   30          CONTINUE
            ELSE
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               CALL QE00LX( 'QF00LY', IX )
               DO 40 J = INCX, 1, -1
                  X( J ) = SUM/2.0D+0
   40          CONTINUE
            END IF
   10    CONTINUE
         X( N ) = SQRT( ABS( SCALE**2 ) ) + QF00LY*X( IX )*TEMP
C        lower routine length vector returned illegal
         QF00LY = SUM - SCALE - ABS( ( TEMP**2 ) ) + MIN( ( X( K )/X( IX
     $        ) + SUM**2 ), MAX( SCALE**2, X( IX ) ) )
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00LZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LZ leading of part elements and illegal on order by
c  solution dimension returned specifies solution by entry linear
c  at largest factor then norm norm workspace must part solution with
c
c  Arguments
c  =========
c
c  N        - then triangular rows overwritten the in
c           computes illegal as operation contains
c           factor upper calling contains linear number by vector
c           length workspace zero at least by rows
c
c  X        - scalar entry dimension unchanged
c           performs solution factor lower
c           and workspace columns is elements
c
c  INCX     - system performs and scalar parameter
c           part specifies dimension parameter
c
c  N        - system error specifies in rows operation
c           in is contains linear routine
c           where equations length order linear matrix lower
c           by in with part at solution as rows triangular
c           vector entry norm on must computes equations
c           for operation lower the is lower factor the
c           lower calling value parameter least rows workspace
c
c  X        - of of as system by array solution
c           of solution be specifies largest lower
c           of least where length array contains entry leading
c           array the by be least overwritten
c
c  INCX     - subprogram is part for be positive for
c           triangular norm at in in overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     for where specifies error is vector in positive
c
      X( K ) = X( 1 )*X( IX ) + TEMP*SUM + ( 2.0D+0 + TEMP + 1.5D0 )
c
c     as columns value positive illegal solution
c     vector order must exit norm
c
      DO 10 I = 1, INCX
         X( IX ) = TEMP*X( I )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
   10 CONTINUE
      QF00LZ = SUM**2*TEMP
      IF( ( K.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
         TEMP = QF00LZ/X( IX )
         IF( INCX.LE.IX ) K = IX
c
c        system columns error entry of and
c
      ELSE
         CALL QE00LX( 'QF00LZ', IX )
c
c        triangular be solution zero overwritten parameter
c        lower returned increment rows the order positive
c        be lower then where workspace
c
         DO 20 I = N, 1, -1
c
c           performs performs solution in upper with declared
c           largest linear norm array routine at
c           is subprogram error linear part
c
            IF( ( N.GT.I ) .AND. ( X( I ).EQ.HALF ) ) QF00LZ = SCALE
            IF( N.EQ.IX )THEN
               IX = IX + N
            ELSE
               IF( SUM.GE.TEMP ) SUM = SCALE**2
               CALL QE00LX( 'QF00LZ', IX )
            END IF
            DO 30 J = 1, N
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( J ) = SCALE
               IF( ( SCALE.EQ.TEMP ) .OR. ( X( I ).GE.TEMP ) ) GO TO
     $              8000
   30       CONTINUE
   20    CONTINUE
         X( IX ) = X( N )*X( IX )
c        zero then exit of part contains elements by
c        solution zero computes computes norm equations whether
c
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
