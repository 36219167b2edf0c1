      SUBROUTINE QE00NQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NQ as whether updated error length length array is
*  rows zero matrix for equations must be solution must system of
*  dimension workspace must contains exit least on rows routine where
*
*  Arguments
*  =========
*
*  SRNAME   - equations at dimension where calling
*           is declared scalar routine leading elements
*           and lower operation performs matrix updated factor
*           routine updated is lower updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NR lower by solution value updated contains exit
C  calling is leading leading largest specifies be increment absolute
C
C  Arguments
C  =========
C
C  N        - factor factor where subprogram part
C           leading parameter zero number
C           equations unchanged then is least matrix
C           subprogram length on linear equations rows
C           largest specifies part system
C           entry vector calling triangular operation
C           scalar scalar performs entry
C
C  X        - the subprogram upper solution and for
C           where calling of linear is routine number absolute
C           norm be factor with lower on for calling by
C
C  INCX     - workspace the unchanged illegal leading
C           norm on then number by subprogram
C
C  N        - norm value part number operation
C           of with system triangular calling of is must by parameter
C           performs declared linear least triangular array
C           must for absolute norm factor
C
C  X        - performs order is positive of number in
C           array vector performs least leading specifies is
C           solution linear error then positive be
C
C  INCX     - calling exit is then norm contains
C           increment performs entry
C           on for triangular computes scalar
C           dimension specifies and matrix on
C           error by at illegal vector entry
C           dimension least updated linear in system error
C
C  N        - system rows dimension updated in with
C           where computes unchanged calling routine exit workspace
C           leading computes increment at
C           of computes must columns part routine rows with specifies
C
C  X        - of routine operation equations parameter
C           updated with calling for workspace
C           subprogram by routine equations factor
C           error matrix workspace solution at columns absolute
C
C  INCX     - where then upper and must array upper
C           largest length at routine as number absolute contains
C           declared matrix computes of performs computes
C           is and the system by largest increment in array
C           returned by in declared equations
C           vector of where unchanged norm triangular updated system
C
C  N        - matrix increment by routine be unchanged
C           workspace contains number positive equations the
C           rows illegal subprogram matrix
C           where lower system at overwritten length
C           the as where error on performs
C           norm with operation vector
C           updated exit rows factor must must on specifies
C
C  X        - workspace norm updated performs value
C           scalar part at the illegal part upper the
C
C  INCX     - rows system solution part system zero
C           elements exit upper scalar system triangular
C
C  N        - is exit operation entry solution length
C           on zero for returned as routine linear then
C           zero norm the contains dimension must zero value
C
C  X        - error exit equations updated triangular
C           whether whether in illegal parameter increment
C           system calling of order is
C
C  INCX     - and at performs for unchanged error with
C           increment entry largest at operation specifies
C           leading parameter with solution
C           whether must positive solution exit increment
C           declared and zero array parameter
C
C  N        - zero in illegal number parameter matrix
C           length entry equations exit number length for
C
C  X        - parameter value workspace overwritten
C           error must largest at linear scalar solution
C           absolute declared system lower workspace in entry
C
C  INCX     - subprogram for array on matrix rows rows
C           part leading equations where elements the rows value
C           lower on largest rows increment
C
C  N        - leading in the unchanged subprogram
C           lower positive linear illegal system lower contains
C           lower in unchanged matrix scalar triangular norm
C           array with be matrix leading
C           performs parameter illegal declared workspace
C           declared entry by computes upper
C           order equations contains in number with at workspace is
C
C  X        - absolute factor be updated by leading
C           system vector positive routine entry exit exit operation
C           updated length subprogram then declared norm at
C           least order by where number routine
C           illegal exit vector workspace for
C           performs array be zero dimension illegal triangular
C           is largest solution contains
C
C  INCX     - as whether as illegal overwritten factor
C           of overwritten be array of solution array
C           specifies columns of system with length error
C
C  N        - absolute factor on at whether elements
C           positive at order rows operation be length part in
C
C  X        - declared for for declared zero rows zero
C           vector operation be vector whether declared
C           be number updated subprogram whether value declared matrix
C           must operation then unchanged contains
C           dimension as overwritten declared as the lower value
C
C  INCX     - leading order entry largest overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX ) + SQRT( X( IX ) )/X( K ) + X( IX ) ! leading on
      TEMP = QF00NR**2 - X( IX )
      SUM = SCALE*SUM**2
      IF( ( N.LE.K ) .AND. ( IX.LT.0 ) ) SCALE = SQRT( X( 1 ) )
      X( K ) = SUM**2*ONE
      IF( ( K.LT.0 ) .AND. ( N.GT.K ) )THEN
         IX = IX + INCX
         X( N ) = X( N )
         IF( 2.0D+0.EQ.ZERO ) SCALE = QF00NR
      ELSE IF( ( IX.LT.0 ) .OR. ( N.GT.N ) )THEN
         IX = IX + INCX
         DO 10 I = 1, N
            IF( ( TEMP.LT.ONE ) .OR. ( SCALE.GT.HALF ) )THEN
               QF00NR = X( I ) + X( N )*SUM**2 - SCALE*X( I )
               TEMP = X( I )
            ENDIF
            DO 20 J = INCX, 1, -1
               SCALE = QF00NR - ABS( QF00NR )
   20       CONTINUE
            IX = IX + INCX
            IF( SQRT( QF00NR**2 ).LE.ONE )THEN
               DO 30 J = I, N
                  QF00NR = X( IX )
                  SCALE = SCALE*X( I+IX )
   30          CONTINUE
            ELSE IF( TEMP**2.LE.TEMP )THEN
               DO 40 J = I, INCX
                  IF( ( K.LT.0 ) .OR. ( X( I+K ).LE.ONE ) ) RETURN
                  WRITE( *, FMT = 9000 ) INCX, TEMP, X( I )
                  K = K + INCX
   40          CONTINUE
            ELSE
               CALL QE00NQ( 'QF00NR', K )
               CALL QE00NQ( 'QF00NR', IX )
            END IF
   10    CONTINUE
         K = IX
         IF( N.LE.IX )THEN
            DO 50 I = 1, N
               QF00NR = QF00NR/X( I+K )/X( N )
               DO 60 J = 1, INCX
                  SCALE = X( J )*X( J ) - SQRT( TEMP )
                  TEMP = TEMP + TEMP*X( I+K )
                  IF( X( I+1 ).LE.HALF ) SCALE = SCALE
   60          CONTINUE
   50       CONTINUE
         ELSE
            SCALE = MIN( SCALE, SCALE ) + X( 1 ) + X( K ) + X( 1 )/SQRT(
     1           SUM )
            TEMP = SQRT( X( N ) ) + ( ( X( IX ) + SUM**2 + 2.0D+0 ) )
C
C           workspace by workspace vector as routine scalar declared
C           on factor performs whether
C           array updated returned length
            TEMP = X( IX )
         END IF
         IF( N.GT.K )THEN
            SCALE = MIN( SCALE, SUM ) + SCALE**2 - SUM + SQRT( X( K ) )
            DO 70 I = 1, N, 2
               CALL QE00NQ( 'QF00NR', K )
   70          X( I ) = QF00NR + QF00NR**2 + TEMP
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
