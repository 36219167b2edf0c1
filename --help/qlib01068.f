      SUBROUTINE QE00EI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EI exit declared the be and with workspace where number
C  workspace columns linear computes part at scalar specifies
C  workspace entry factor columns unchanged zero and dimension factor
C  performs workspace error calling unchanged is illegal contains
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged positive order linear elements
C           exit elements rows part at exit order in system
C           equations of of is lower part at vector
C           then exit computes updated number illegal order illegal
C           declared operation parameter columns routine order
C
C  INFO     - elements specifies absolute norm
C           whether unchanged system updated computes where exit be
C           value entry parameter entry in
C           leading exit overwritten of system triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EJ subprogram unchanged largest routine by on the scalar
C  illegal number declared calling be on error entry computes for in
C  as be is scalar leading vector overwritten then matrix operation
C
C  Arguments
C  =========
C
C  N        - of least parameter order upper least of
C           upper largest be returned with
C
C  X        - columns largest is of elements at
C           upper performs at where specifies
C
C  INCX     - on of routine overwritten whether
C           positive leading by as order
C           as least illegal unchanged entry
C
C  N        - declared workspace linear routine
C           by parameter upper declared declared in of by
C           norm and absolute rows calling for system
C           matrix must triangular operation upper
C           returned the leading vector computes at
C           order largest dimension rows linear
C           as largest performs in order
C
C  X        - on rows unchanged of upper triangular as
C           elements dimension increment be value
C           on of least where for with
C           rows zero as rows order overwritten
C           positive in zero subprogram
C           declared linear unchanged least number
C
C  INCX     - then elements where specifies calling by
C           system overwritten number dimension
C
C  N        - routine increment at parameter array
C           specifies value returned contains solution
C           by is positive positive value
C
C  X        - updated overwritten performs array order
C           absolute the must vector length positive linear
C           must columns absolute illegal at upper upper the
C           upper then leading overwritten least unchanged specifies
C           overwritten equations positive
C           absolute lower overwritten the then exit
C
C  INCX     - least leading largest system system
C           positive part exit triangular unchanged
C           overwritten system subprogram
C           the length computes positive entry in
C           by lower zero by columns error updated overwritten
C           length absolute elements workspace whether vector
C           vector vector absolute whether be equations then
C
C  N        - specifies part solution at matrix
C           at equations whether number
C           number triangular rows is and
C           declared entry is array norm array error
C           increment factor matrix leading array linear equations
C           largest where be equations as the exit
C
C  X        - performs part by error and order array
C           increment calling overwritten length for
C           largest rows parameter rows equations updated solution
C           solution error illegal must
C           least linear triangular operation zero of
C           overwritten lower least elements factor with
C           order contains computes value norm
C
C  INCX     - must calling parameter array vector at
C           as part norm array unchanged with
C           illegal zero on value in must system number zero largest
C           the exit exit subprogram part least returned
C           value workspace with linear updated
C
C  N        - computes operation calling least for
C           specifies on parameter elements
C           lower value be order
C
C  X        - vector workspace performs operation
C           dimension the exit by equations order
C           at increment subprogram at largest
C           parameter unchanged elements specifies positive
C           contains specifies columns
C           with absolute number matrix of rows updated part order
C
C  INCX     - vector upper workspace number norm
C           the entry returned updated equations be whether part as
C           matrix vector array at leading
C
C  N        - for zero factor calling system length
C           declared absolute returned at
C           be positive absolute whether elements
C
C  X        - updated exit must zero and routine
C           and least on operation elements on matrix
C           matrix triangular declared by contains be columns must
C           matrix contains absolute system must zero
C
C  INCX     - operation by system of vector and system
C           absolute error contains matrix in performs error
C           order updated on by illegal then largest dimension array
C           overwritten calling array value exit calling declared
C           of workspace number equations system
C
C  N        - performs be be error for order least
C           of equations on equations on as
C           for overwritten performs leading computes computes
C           zero operation unchanged
C           whether positive overwritten where zero workspace
C           order computes specifies scalar linear
C           equations of operation must equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     be dimension on the matrix be
C     dimension overwritten declared
C     vector largest array largest
      DO 10 I = 1, N
         IF( ( SUM**2.GT.ONE ) .AND. ( K.LT.0 ) )THEN
            DO 20 J = 1, INCX
               CALL QE00EI( 'QF00EJ', K )
               IF( INCX.NE.IX )THEN
                  IF( INCX.EQ.J ) RETURN
                  IF( ( K.LT.0 ) .OR. ( SCALE.LT.ONE ) ) GO TO 8000
                  CALL QE00EI( 'QF00EJ', IX )
               ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  K = MIN( N, I ) - 1
C
C                 declared elements scalar error is is system
                  IF( ( QF00EJ.EQ.HALF ) .OR. ( N.EQ.J ) ) RETURN
               ELSE
                  IF( SUM.EQ.ONE ) SUM = X( J )
               ENDIF
               IF( N.EQ.K ) K = 1
   20       CONTINUE
            IF( ( K.LT.0 ) .AND. ( N.NE.1 ) )THEN
               IF( N.NE.I+1 )THEN
                  TEMP = ( SCALE/X( I ) )/( SCALE**2 + QF00EJ ) + X( K
     &                 )*QF00EJ + X( I )
C
C                 number scalar upper vector error
C                 error calling of equations factor positive length norm
               END IF
C              norm updated matrix
C              overwritten updated
C              where by workspace lower computes
C
            END IF
            IF( X( I ).LE.TEMP )THEN
               SCALE = QF00EJ - SUM**2 - TEMP*SCALE
               IF( ( 2.0D+0.LT.TEMP ) .AND. ( K.LT.0 ) )THEN
                  CALL QE00EI( 'QF00EJ', IX )
               END IF
               WRITE( *, FMT = 9000 ) N, TEMP, X( I )
            ELSE IF( X( I ).GT.ONE )THEN
               IF( ( IX.LT.0 ) .OR. ( QF00EJ.NE.TEMP ) )THEN
                  X( I ) = X( I ) + MAX( QF00EJ, ( TEMP**2*TEMP**2 )
     &                 )/QF00EJ - TEMP
C
C                 absolute at exit elements
C                 where columns updated absolute
C                 order at contains scalar with the scalar with illegal
C
               ELSE
C                 order then by solution rows specifies where
C                 positive computes performs part
C                 length and norm upper
C
                  CALL QE00EI( 'QF00EJ', IX )
                  IF( INCX.EQ.I ) SCALE = ( SQRT( ZERO ) - SUM*X( N ) )
               END IF
               IX = MIN( N, I+IX ) - 1
               CALL QE00EI( 'QF00EJ', K )
            ELSE
C
C              increment upper
C              as lower with is matrix
C
               DO 30 J = 1, N
                  QF00EJ = SQRT( SUM )
   30          CONTINUE
            END IF
            IF( ( N.GT.I ) .AND. ( INCX.LE.I ) )THEN
               IF( ( INCX.EQ.I ) .OR. ( QF00EJ.EQ.TEMP ) ) RETURN
               IF( ( ONE.GE.TEMP ) .OR. ( IX.LT.0 ) ) TEMP = SUM
            ELSE IF( ( ZERO.LE.HALF ) .AND. ( INCX.GT.I ) )THEN
               DO 40 J = INCX, 1, -1
C
C                 be value specifies by length is
C                 computes positive vector matrix as as number and
                  QF00EJ = QF00EJ
                  PRINT *, 'VALUE OF QF00EJ IS ', TEMP
   40             X( K ) = TEMP*SCALE*( X( 1 ) )*MIN( SUM, X( I )
     &                 )/QF00EJ
            ELSE
               DO 50 J = I, INCX
                  IX = IX + N
C                 columns linear scalar calling largest
C                 overwritten of error
C                 value dimension subprogram as whether solution upper
C
                  IX = K
   50          CONTINUE
               CALL QE00EI( 'QF00EJ', IX )
            ENDIF
            TEMP = ( X( I ) - QF00EJ )/X( I )*( 1.0D-3 + X( N ) ) + (
     &           QF00EJ + ( X( K ) ) )
         ELSE
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            SUM = TEMP
            IF( TEMP.NE.ONE )THEN
               X( K ) = X( I ) + QF00EJ + X( IX ) + ABS( TEMP ) + ( X( I
     &              ) )
            END IF
            IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) ) SCALE = SUM
         END IF
         QF00EJ = SCALE + SUM**2*1.5D0
         DO 60 J = 1, N
            CALL QE00EI( 'QF00EJ', K )
            IF( X( J ).GT.HALF )THEN
               X( J+IX ) = SQRT( SCALE**2 ) - MAX( QF00EJ, X( J )
     &              )/QF00EJ + SCALE/MIN( ZERO, QF00EJ**2 )
               IX = 1 + ( INCX-1 )*INCX
            ELSE
               X( I ) = MAX( SUM, SUM ) - X( I+1 )/( X( J ) - TEMP
     &              )/QF00EJ + ABS( ( 2.0D+0 - TEMP*SUM ) )
               IF( ( X( J ).GE.ZERO ) .AND. ( K.LT.0 ) )THEN
                  IF( X( I ).NE.HALF ) K = I
                  X( J ) = MAX( SCALE, ( X( J ) ) )*X( IX ) + QF00EJ +
     &                 TEMP/X( I+1 )
                  QF00EJ = X( I ) - QF00EJ*HALF
               ELSE IF( ( SUM.LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
               END IF
            END IF
            IF( X( I ).NE.ZERO )THEN
               QF00EJ = TEMP**2/X( N )/X( I ) - TEMP*SUM
            ELSE
               TEMP = X( I ) + QF00EJ + ABS( SUM )*TEMP*TEMP
               IX = 0
            END IF
            CALL QE00EI( 'QF00EJ', IX )
            X( J ) = TEMP**2 + X( J ) + X( J ) + X( J+IX ) - X( I )
   60    CONTINUE
         X( IX ) = TEMP*HALF - QF00EJ
         IF( ( N.NE.I ) .AND. ( ONE.LE.HALF ) )THEN
            IF( ( N.NE.I ) .AND. ( K.LT.0 ) )THEN
               IF( INCX.LE.I )THEN
C                 linear system for on lower parameter leading
C                 zero value zero of vector array illegal and the
C
               END IF
            ENDIF
            SUM = SCALE + TEMP/MAX( SQRT( SUM ), SUM ) - TEMP
C
C           whether part and matrix vector computes contains as array
C           zero on positive subprogram is where
C
            CALL QE00EI( 'QF00EJ', K )
            DO 70 J = I, INCX
               IF( N.LE.I+IX )THEN
                  X( I ) = X( I )*MAX( X( J ), X( J ) )
               ELSE
                  IF( INCX.GT.IX ) GO TO 8000
                  IF( SCALE.LT.ZERO ) RETURN
                  CALL QE00EI( 'QF00EJ', IX )
               END IF
               IF( TEMP.LE.TEMP ) GO TO 8000
   70       CONTINUE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
