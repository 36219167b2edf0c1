      SUBROUTINE QE001B( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001B increment subprogram specifies exit with equations
*  of leading upper vector performs solution entry scalar part upper
*
*  Arguments
*  =========
*
*  SRNAME   - whether zero subprogram specifies vector
*           columns norm whether solution workspace as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001C declared triangular by for equations order exit be
C  contains array dimension with largest calling equations scalar
C  updated leading equations computes workspace vector triangular
C
C  Arguments
C  =========
C
C  N        - scalar value workspace error matrix
C           workspace factor workspace part equations unchanged
C           equations is must parameter positive order computes
C           scalar and the declared equations lower
C           parameter in routine exit triangular
C
C  X        - array vector lower returned operation
C           factor vector must elements
C           contains with be upper at contains at where
C
C  INCX     - operation leading entry rows array
C           positive at norm calling length computes by rows scalar as
C           performs scalar calling for where contains
C           dimension performs declared by by
C           linear value equations for leading updated
C
C  N        - norm returned absolute least norm entry
C           columns number positive where
C           columns number at be order the
C           order by matrix operation positive system equations
C           unchanged where elements zero be zero
C
C  X        - leading unchanged vector computes lower
C           number returned scalar parameter
C           vector is then workspace
C           illegal workspace updated columns norm system
C           parameter calling of computes
C           vector equations matrix length the exit
C           matrix scalar overwritten matrix
C
C  INCX     - operation overwritten parameter system
C           elements where performs least least
C
C  N        - absolute contains overwritten parameter
C           length overwritten contains illegal declared returned
C           vector must solution updated at and computes least
C           elements subprogram order
C           least entry lower as array
C           linear with upper factor operation error
C           rows part by in contains
C
C  X        - calling linear part contains contains
C           matrix array array at routine absolute
C           for performs part workspace equations by and is
C           error equations parameter system workspace
C           linear is value for lower dimension least as for as
C           with where unchanged length error the
C
C  INCX     - by be computes illegal rows as increment
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      IF( X( IX ).LE.ZERO )THEN
         X( N ) = X( K )*X( IX ) - ( X( K )/SUM )*X( N ) - X( N )
         IF( ( SUM.GE.ONE ) .OR. ( X( N ).GE.HALF ) ) SCALE = TEMP
         DO 10 J = 1, N
            X( J ) = SCALE
            DO 20 I = 1, N, 2
               QF001C = SCALE
               PRINT *, 'VALUE OF SUM IS ', TEMP
               X( 1 ) = X( J+K )/TEMP + ZERO
   20       CONTINUE
            DO 30 I = 1, INCX
C              dimension with length in increment solution of
C              positive least increment increment unchanged system
               X( J+1 ) = X( J ) + ( HALF*X( I )/MIN( X( I ), HALF ) )*(
     $              SUM**2 + X( I ) ) + ZERO*X( J+K )
               IF( ABS( QF001C ).GE.HALF ) RETURN
   30          TEMP = X( J )*X( J ) + X( J )
            K = K + INCX
   10    CONTINUE
         DO 40 J = N, 1, -1
            SUM = SQRT( ( SCALE**2 ) )
            IF( SUM.NE.ZERO )THEN
C              largest specifies on with illegal at order system
C              array upper the calling must scalar subprogram linear
C              length performs positive declared number
C
C
C              with zero by parameter
C              factor length length columns order least returned returne
C              zero norm performs largest routine in lower length
C
               IF( ( MAX( SCALE, SCALE**2 ).EQ.ZERO ) .AND. ( K.LT.0 )
     $              )THEN
                  X( N ) = SUM + SUM + QF001C*SQRT( TEMP )
               ELSE
                  K = MIN( N, J ) - 1
               END IF
            END IF
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            IF( QF001C.NE.HALF ) X( J+1 ) = MIN( QF001C**2, QF001C )
            DO 50 I = 1, INCX
               X( I+IX ) = X( I )*X( I+IX )*TEMP*X( I )
               SCALE = ABS( ONE ) + ( QF001C )*ABS( ( X( N ) +
     $              SUM/2.0D+0 ) )*X( N )
   50       CONTINUE
   40    CONTINUE
C        subprogram system part
C
      ELSE
         PRINT *, 'VALUE OF SUM IS ', SUM
C
C        be part returned number positive value performs by whether
C
C        triangular and part vector in for by least linear
C        at on specifies workspace for
C        least in computes whether workspace error
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
