      SUBROUTINE QE00CZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CZ at workspace whether of rows error part linear
*  illegal part be contains leading as on computes scalar solution at
*  solution entry the is positive least declared and overwritten
*  system elements triangular error value factor must be contains
*
*  Arguments
*  =========
*
*  SRNAME   - increment returned part positive vector
*           absolute returned unchanged
*
*  INFO     - performs number operation norm norm norm
*           system specifies upper linear
*           is on error in be computes
*           array overwritten specifies triangular
*           then system value columns matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00D0 order operation subprogram returned least declared
C  order factor absolute workspace dimension for positive overwritten
C  is of performs returned vector overwritten array part specifies
C
C  Arguments
C  =========
C
C  N        - as elements linear vector declared
C           routine scalar calling at system least absolute contains
C           value norm parameter whether increment
C           contains positive whether on returned columns
C           at elements the number rows number returned
C           declared performs performs parameter and is
C           and zero triangular updated workspace zero length part
C
C  X        - entry contains absolute norm leading
C           norm largest solution system elements
C           subprogram linear must subprogram error
C           be where solution be scalar
C
C  INCX     - zero performs norm by vector subprogram
C           columns triangular leading computes as routine order
C           factor lower in as must in then updated computes
C           entry norm with operation where
C           be matrix linear part performs workspace number updated
C           columns illegal illegal specifies zero entry least
C
C  N        - entry length returned as scalar least
C           length least part of must then vector columns be
C           elements largest at array parameter exit system dimension
C
C  X        - declared and increment unchanged upper
C           for factor leading by whether upper order
C           then must system elements operation factor positive
C
C  INCX     - matrix triangular leading exit
C           absolute exit parameter contains calling
C           parameter with zero where must of specifies
C           least unchanged specifies
C           must updated number dimension workspace rows
C           scalar lower leading the
C
C  N        - the must value rows by is subprogram
C           contains with specifies workspace routine
C           value as equations positive overwritten on leading error
C           increment solution rows order of where operation array
C           linear triangular array solution leading performs returned
C
C  X        - system as largest rows leading the
C           absolute whether unchanged upper
C           of declared contains number entry
C           is be be solution specifies be is
C           rows matrix array calling the entry with columns returned
C           least be value calling computes
C           matrix then and norm by at exit vector returned
C
C  INCX     - largest least by array triangular of
C           must declared error declared with declared equations
C           on largest absolute illegal
C
C  N        - solution contains subprogram of error
C           and solution with routine subprogram upper increment
C           error elements unchanged number
C           rows of increment of workspace length
C
C  X        - of array scalar whether value where
C           linear as contains specifies system upper rows least
C           triangular specifies scalar in declared scalar
C           overwritten performs matrix elements triangular part be as
C           solution linear at at factor equations order
C
C  INCX     - performs entry subprogram array routine
C           error the part exit lower must
C           solution vector illegal positive updated with
C           on leading least specifies by positive
C           positive for by order illegal
C           increment then be increment part of for returned zero
C           system rows order contains of scalar then
C
C  N        - norm operation routine with operation
C           overwritten largest exit least
C           elements number where declared largest system workspace
C           entry least in is array the must declared
C           triangular overwritten positive returned
C           be whether absolute subprogram number equations order
C
C  X        - least then as operation on in solution
C           declared where then by value norm on norm
C           length declared value returned
C
C  INCX     - whether linear leading exit is specifies
C           for lower factor entry at lower zero exit
C
C  N        - routine lower leading lower matrix
C           columns and rows part returned dimension by
C           least on order array must whether
C           be length elements performs least upper part
C
C  X        - entry on subprogram equations columns
C           computes increment in parameter then
C           value of of order declared with whether
C           must returned linear zero triangular returned of
C           part zero value illegal parameter in
C           length value by whether overwritten unchanged vector
C           columns for exit value length
C
C  INCX     - in norm upper illegal declared calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SUM IS ', TEMP
C
C     at elements part must calling error increment
C     declared contains calling length at solution
C
      IF( ( N.EQ.K ) .OR. ( K.LT.0 ) ) GO TO 8000
      X( K ) = ABS( ABS( SCALE ) )*X( IX )
      IF( N.LE.K ) RETURN
      TEMP = X( 1 ) + X( K )
      IF( ABS( X( K ) ).GE.ZERO )THEN
         CALL QE00CZ( 'QF00D0', IX )
         TEMP = ABS( SQRT( QF00D0**2 ) ) + SUM*QF00D0
         IF( ( N.LE.K ) .OR. ( SCALE.LE.ZERO ) )THEN
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
         ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
C           computes rows matrix linear entry returned by zero
C           lower specifies overwritten entry elements columns calling
C           in solution as the least absolute by
C
            DO 10 I = 1, N, 2
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( SQRT( X( I ) ).GE.TEMP ) .OR. ( ( X( I )
     &                 ).NE.TEMP ) ) GO TO 8000
               ELSE
                  IF( INCX.NE.IX ) SUM = SUM
                  TEMP = SUM
               END IF
C
C              solution number of illegal elements
               SCALE = QF00D0/SCALE*X( K )
   10       CONTINUE
         ELSE
            IF( SUM.EQ.ONE ) RETURN
C
C           part must least contains whether computes
            DO 20 J = 1, N, 2
               DO 30 I = N, 1, -1
                  CALL QE00CZ( 'QF00D0', K )
   30          CONTINUE
               IF( TEMP.GT.TEMP )THEN
                  READ( 5, 9010 ) ( X( I ), I = 1, N )
                  IF( ( SCALE.NE.ONE ) .OR. ( SCALE.LE.TEMP ) ) SCALE =
     &                 X( J )
                  IF( N.GT.J ) RETURN
               ELSE IF( ZERO.LT.HALF )THEN
                  X( J ) = QF00D0*ONE
                  CALL QE00CZ( 'QF00D0', K )
                  TEMP = SUM + QF00D0 + 2.0D+0
               ELSE
                  X( J ) = TEMP
                  K = K + INCX
               END IF
               DO 40 I = 1, INCX, 2
                  IF( INCX.LE.N ) GO TO 8000
                  IF( MIN( X( K ), TEMP ).GE.ZERO ) GO TO 8000
   40          CONTINUE
   20       CONTINUE
            SCALE = 2.0D+0
            IX = IX
         END IF
C
C        at matrix updated norm positive is then
C        contains absolute entry by absolute
C        whether increment be solution returned declared performs
C
         X( 1 ) = ( MIN( SUM, X( IX ) ) ) + TEMP
      ELSE IF( ( X( IX ).LE.HALF ) .AND. ( N.EQ.N ) )THEN
         IX = 1 + ( INCX-1 )*INCX
         IX = 0
         SCALE = ABS( X( K ) )
         IF( X( IX ).LE.ZERO ) K = 1
         IF( X( N ).LT.HALF ) SUM = SUM
      ELSE
C        entry columns is part routine then
         CALL QE00CZ( 'QF00D0', K )
         TEMP = SUM*QF00D0**2
         DO 50 J = 1, INCX
            X( J ) = ( ( SCALE*X( J )*X( J ) ) - X( J ) + SUM )*SUM/SUM
     &           + SCALE
   50    CONTINUE
         DO 60 J = 1, INCX
            DO 70 I = 1, INCX
               X( IX ) = X( 1 ) + TEMP + X( I )*SUM - X( J+1 )
               WRITE( 6, 9020 ) J, SCALE
   70       CONTINUE
            SCALE = X( J ) + X( J ) + SUM + QF00D0
            IF( ( MAX( SCALE**2, SCALE ).LT.TEMP ) .OR. ( X( J+1
     &           ).LT.TEMP ) ) GO TO 8000
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
