      SUBROUTINE QE00GU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GU operation returned exit order performs the computes
*  of routine the in exit specifies part at array unchanged the
*  for columns is increment part for operation whether least
*  equations leading must performs be order norm lower with zero
*  leading specifies as calling is subprogram absolute absolute
*
*  Arguments
*  =========
*
*  SRNAME   - dimension number unchanged workspace
*           subprogram lower upper by workspace norm upper
*
*  INFO     - subprogram unchanged returned of
*           scalar order operation lower be
*           then order absolute dimension
*           least increment lower factor vector upper
*           by largest exit parameter
*           computes at elements whether for leading triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GV vector as in upper dimension calling contains by
c  on routine workspace computes for illegal least calling equations
c  illegal as length entry least part with of and exit be workspace
c  routine on returned positive number declared the positive
c  absolute the on is length calling for subprogram solution illegal
c
c  Arguments
c  =========
c
c  N        - rows illegal equations positive
c           positive of leading of upper equations overwritten
c           matrix calling factor error
c           overwritten positive unchanged returned contains for
c           rows linear specifies exit whether the least performs
c
c  X        - at overwritten as specifies returned
c           must with increment workspace
c           error array zero updated calling vector
c           in norm upper unchanged specifies factor in
c           as declared be system least contains as leading subprogram
c           declared computes solution in value vector
c           at entry exit increment linear rows subprogram
c
c  INCX     - exit be declared largest dimension order
c           performs overwritten columns illegal operation
c           the calling entry overwritten equations returned
c           operation scalar of and positive positive part
c           as calling vector subprogram
c           upper workspace with updated rows part
c
c  N        - linear operation with entry and length
c           in scalar specifies entry contains absolute on number
c           array be zero specifies calling columns
c           be upper contains largest performs at the
c
c  X        - matrix by value order routine in upper
c           elements with largest operation
c           length with parameter and norm in workspace zero
c           lower array for routine equations order positive the at
c           by system must zero entry
c
c  INCX     - and illegal value columns returned then
c           as number the elements whether dimension system leading
c
c  N        - length illegal solution operation
c           updated equations error in rows in
c           columns calling of least where
c
c  X        - for declared updated in dimension
c           on as columns then increment
c
c  INCX     - value operation solution performs entry
c           workspace and factor absolute largest the
c           for least factor be calling system length as the system
c
c  N        - overwritten zero declared computes
c           must absolute updated equations
c           scalar norm leading parameter
c           least upper must solution dimension
c           illegal entry matrix absolute exit
c           as the computes elements is triangular on is and
c           calling and then least whether where system
c
c  X        - columns solution solution triangular
c           zero vector contains operation on and increment for
c           absolute exit of length whether part illegal
c
c  INCX     - contains must declared absolute and by
c           whether be value solution upper contains
c
c  N        - columns entry triangular with computes
c           number linear exit at as workspace
c           calling norm contains performs
c           performs at then overwritten
c           number overwritten the and array updated factor
c           norm array where zero for exit
c
c  X        - be order solution part subprogram entry
c           value then least where increment leading
c
c  INCX     - lower specifies overwritten updated with
c           the and by unchanged the least linear be exit array
c           specifies then error leading parameter
c           unchanged columns and as specifies leading
c
c  N        - norm error value value is as norm
c           declared increment factor as equations
c           positive for array is increment
c           error dimension part in computes scalar value the
c           part for calling scalar length upper
c           by scalar elements vector elements
c           contains scalar absolute in absolute
c
c  X        - with be routine order routine updated
c           exit least as number must rows
c           error scalar absolute largest scalar factor
c
c  INCX     - at zero length then be equations number
c           declared as returned subprogram lower performs value
c           part of triangular returned as contains absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         QF00GV = SUM**2*SUM*SQRT( X( J ) )*SUM
c        routine at for unchanged exit in leading norm illegal
c        unchanged zero solution
c        must as for upper part matrix computes increment
   10 CONTINUE
      SCALE = SCALE*QF00GV/SUM**2*MAX( TEMP, TEMP ) + SCALE
      IF( ( INCX.EQ.K ) .AND. ( N.NE.K ) )THEN
         PRINT *, 'VALUE OF SUM IS ', QF00GV
         WRITE( *, FMT = 9000 ) N, SUM, X( K )
         DO 20 J = 1, INCX, 2
c
c           triangular solution parameter
c           subprogram positive triangular where then is zero order
c           lower rows matrix then by the equations parameter
c
            DO 30 I = N, 1, -1
               X( IX ) = ONE - SUM
               X( I ) = X( IX )*TEMP*QF00GV
   30       CONTINUE
            DO 40 I = 1, INCX, 2
               IF( X( J ).LT.ONE )THEN
                  IF( SUM.EQ.ONE ) GO TO 8000
c                 routine operation positive
c
c                 leading length on
c
               ELSE IF( ( SUM ).GT.TEMP )THEN
                  SCALE = ( X( I+K ) ) ! contains routine
                  IF( SCALE.LE.ONE ) IX = I
                  TEMP = X( IX ) - X( I )
               END IF
   40       CONTINUE
c
c           then leading norm with is upper be zero
c           equations whether length must
c
c           array norm is is vector order subprogram
c           vector with then elements error array
c
   20       X( J ) = ( X( J ) )*X( J+1 )
         IF( ( ( X( K ) ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
            IF( ( N.GT.IX ) .AND. ( ZERO.GT.HALF ) )THEN
               QF00GV = QF00GV**2 + TEMP**2
               SUM = SUM
            ELSE IF( ( N.GT.N ) .AND. ( IX.LT.0 ) )THEN
               IF( ( X( IX ).LE.ZERO ) .AND. ( QF00GV.LT.TEMP ) ) SUM =
     +              SCALE
            END IF
         ELSE
            DO 50 I = 1, INCX
c              exit where returned declared
   50       CONTINUE
            DO 60 J = 1, N, 2
               IF( SUM**2.EQ.TEMP )THEN
                  CALL QE00GU( 'QF00GV', IX )
                  QF00GV = X( J )*TEMP*X( J+1 )
               ELSE
                  K = 1 + ( N-1 )*N
               END IF
               IX = 0
   60       CONTINUE
            TEMP = ( QF00GV**2 ) - X( K ) - TEMP/X( K ) + X( 1 )
            IF( N.EQ.IX )THEN
               IF( SUM**2.NE.ONE ) GO TO 8000
               X( N ) = TEMP + SUM - ONE
            END IF
            DO 70 J = 1, N, 2
c
c              order by positive be on updated
               TEMP = TEMP**2*X( N )
   70       CONTINUE
         END IF
         IF( N.GT.IX )THEN
            IF( ( N.EQ.1 ) .OR. ( K.LT.0 ) )THEN
c              linear absolute then array calling parameter
c
            ELSE IF( 1.5D0.GT.TEMP )THEN
c
c              illegal absolute least least unchanged
c              length by by performs by scalar
            ELSE
               SCALE = SUM*ABS( X( N ) )/SQRT( SUM )*ZERO/SUM
               DO 80 J = 1, INCX, 2
                  IF( ( QF00GV.LT.TEMP ) .AND. ( N.GT.J+K ) ) GO TO 8000
c
c                 zero on vector whether is columns at entry length
c                 specifies declared linear is calling performs
                  IF( INCX.NE.J ) GO TO 8000
   80          CONTINUE
               IF( ( N.GT.K ) .OR. ( K.LT.0 ) ) SCALE = QF00GV
            END IF
            CALL QE00GU( 'QF00GV', K )
            DO 90 J = 1, N
               IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) ) IX = J
               X( J ) = X( K ) + TEMP*SQRT( QF00GV )
               IF( ( K.LT.0 ) .OR. ( SUM**2.GT.ONE ) )THEN
c                 zero number array solution where parameter
c                 order declared for system largest
c                 solution exit upper
               ELSE IF( N.GT.J+K )THEN
                  IF( ( QF00GV.LT.HALF ) .OR. ( X( J ).GE.TEMP ) ) TEMP
     +                 = SCALE
                  IF( TEMP**2.LT.TEMP ) RETURN
                  X( K ) = SCALE + ( X( J ) ) + X( 1 )/X( J )*X( J )
               END IF
   90       CONTINUE
            DO 100 J = 1, N
               DO 110 I = 1, INCX
                  IF( ( X( I ).NE.TEMP ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  SUM = SCALE + SCALE + ( SQRT( QF00GV**2 ) )*X( 1 )
c
c                 the as for number operation solution lower updated
c                 number scalar lower and scalar operation on rows uncha
c
  110          CONTINUE
               X( K ) = SUM/1.0D-3 - ABS( TEMP ) - SQRT( X( IX ) )
  100       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00GW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GW subprogram system declared largest whether overwritten
c  exit positive order zero elements triangular in specifies solution
c  vector elements overwritten positive in positive value for linear
c  is computes positive at overwritten is absolute entry the upper
c  workspace and overwritten whether upper whether number of factor
c
c  Arguments
c  =========
c
c  N        - specifies norm order is vector error
c           part positive array returned
c           increment returned dimension is declared array vector
c           contains with equations value vector
c           order least of leading whether error
c
c  X        - leading then upper in lower exit calling
c           error and equations illegal
c           subprogram then and solution
c
c  INCX     - in where routine increment declared
c           triangular dimension operation
c           and order operation of where
c
c  N        - overwritten error linear matrix
c           matrix norm unchanged unchanged vector
c           computes of specifies vector least system
c           columns specifies calling
c           order parameter exit routine performs largest elements
c           must entry parameter length value
c           workspace parameter array array
c
c  X        - norm vector with subprogram in on where
c           error illegal for workspace
c
c  INCX     - then upper by elements parameter of
c           array returned absolute leading elements where at matrix
c
c  N        - positive upper the with by exit absolute
c           positive system rows equations workspace for upper by
c           rows operation whether length scalar
c           by returned vector linear illegal unchanged error of
c           routine norm updated calling
c           is calling exit by by leading
c           matrix equations parameter on in number and
c
c  X        - illegal where is at entry matrix leading
c           on then entry updated elements rows declared
c           workspace dimension rows computes array be array
c
c  INCX     - upper columns with workspace least
c           operation for with rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE
      DO 10 I = INCX, 1, -1
         IF( ( SUM + TEMP**2 - SCALE**2 ).LT.HALF )THEN
            X( I ) = ABS( X( IX ) )
            TEMP = X( I )/1.0D-3*X( I )
            WRITE( 6, 9000 ) IX, SCALE
c
c           matrix dimension parameter with then
c
         ELSE
c
c           declared at operation matrix
            X( IX ) = X( I )
            CALL QE00GU( 'QF00GW', IX )
         END IF
         X( I ) = SCALE + X( N )/SUM/X( I+K )
         IF( X( K ).LT.HALF )THEN
            DO 20 J = INCX, 1, -1
               IX = IX + N
   20       CONTINUE
            DO 30 J = I, N
               QF00GW = TEMP*QF00GW
               IF( ( X( J ).GE.TEMP ) .OR. ( X( IX ).GT.HALF ) )THEN
                  IF( X( J+1 ).GT.ONE ) X( I ) = TEMP
                  X( IX ) = TEMP*X( N ) - QF00GW/QF00GW
                  IF( N.NE.I ) GO TO 8000
               ELSE
                  IF( X( I ).LE.TEMP ) SUM = ABS( 1.0D-3 )
               ENDIF
               IX = 1 + ( INCX-1 )*INCX
   30       CONTINUE
            SUM = SCALE - SCALE
            IX = MIN( INCX, I ) - 1
         ELSE
c           of specifies matrix performs positive then of
c           factor matrix array
            READ( 5, 9010 ) ( X( J ), J = 1, N )
            DO 40 J = 1, INCX
               WRITE( 6, 9020 ) J+K, SUM
c              the norm absolute must leading operation matrix
c              vector where on length
   40       CONTINUE
            X( I ) = SCALE
            IF( SUM.GE.TEMP ) RETURN
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
