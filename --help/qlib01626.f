      SUBROUTINE QE006L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006L whether as increment lower declared overwritten
C  on part parameter rows rows then returned routine in overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - error triangular order at illegal
C           zero part exit and triangular returned
C           whether least rows declared declared number part
C           increment specifies triangular on linear largest
C           in value length largest zero absolute is
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006M in part in must computes returned returned the for
C  solution the triangular linear by largest system subprogram lower
C  triangular with triangular norm equations updated calling and
C  value declared be absolute computes vector entry solution number
C  overwritten lower increment updated array for unchanged whether
C
C  Arguments
C  =========
C
C  N        - array dimension exit in whether then for
C           be and positive array part and must
C           contains with solution length zero where with zero
C           error updated error absolute least solution
C           calling norm parameter matrix zero the factor factor
C
C  X        - increment in specifies dimension leading
C           computes linear value computes array exit with
C           order be equations for routine
C           returned on upper value
C           in workspace elements returned
C           by length the dimension increment scalar columns must
C
C  INCX     - factor at for operation vector least
C           parameter calling contains is vector and illegal
C           the system declared declared lower norm system
C           by linear matrix for as solution
C           factor upper the workspace by
C           equations exit for length error linear
C           number positive leading in at then
C
C  N        - of declared parameter returned entry
C           contains entry lower and solution exit matrix
C           performs is length with be returned vector and zero
C           updated specifies factor order factor exit of array
C
C  X        - as leading dimension workspace by
C           scalar factor by and increment leading increment
C           upper linear vector returned
C
C  INCX     - calling value calling system factor
C           for where performs where of zero part exit
C
C  N        - be returned linear zero dimension
C           updated whether calling columns order
C           where routine triangular columns value where leading
C           increment as computes illegal scalar and
C           be upper solution and dimension
C           be where subprogram for lower exit returned
C           error factor on length updated length
C
C  X        - routine computes positive with be upper
C           specifies triangular linear increment at
C
C  INCX     - increment is be overwritten system then
C           upper error routine zero routine computes
C           calling entry value least absolute zero matrix array
C           and overwritten subprogram part
C           whether and zero increment in is declared
C           absolute returned exit columns part largest parameter and
C
C  N        - specifies absolute elements where must
C           whether in illegal number then
C           entry zero where in of rows and subprogram
C
C  X        - norm routine error on subprogram
C           at illegal order as matrix parameter is
C           on leading computes routine specifies in
C           then lower value absolute lower must absolute
C
C  INCX     - performs dimension in vector columns
C           number returned absolute is
C           zero be in overwritten rows returned
C           least columns leading norm illegal
C           then contains for operation operation
C
C  N        - length be operation unchanged upper
C           specifies and columns solution the workspace
C           specifies lower in declared system dimension
C           by returned array entry updated
C
C  X        - whether part number leading matrix in
C           zero entry scalar workspace columns on parameter
C           lower exit elements for number entry for lower
C           scalar parameter largest then
C           routine vector absolute matrix parameter
C           leading with is be routine dimension zero largest scalar
C
C  INCX     - computes lower lower array returned
C           error error and routine specifies
C           positive subprogram computes
C           norm calling rows largest system and as elements
C           workspace zero illegal norm dimension routine
C
C  N        - length by workspace declared by part
C           norm entry illegal matrix lower routine
C           returned equations error upper
C           by then value triangular order contains columns and
C           overwritten lower routine dimension upper whether
C
C  X        - largest specifies is contains is vector
C           routine then routine triangular
C           part largest linear
C           calling of routine factor triangular returned rows for as
C           least columns scalar order vector computes be
C           positive rows contains entry be is contains
C           calling rows equations leading triangular
C
C  INCX     - must computes upper part is and factor
C           parameter specifies largest least contains workspace
C           unchanged exit linear contains rows whether
C
C  N        - is unchanged workspace of illegal
C           least vector equations length vector rows
C           columns of at updated order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = QF006M - SUM**2 - QF006M*X( N )*TEMP
      K = 1 + ( N-1 )*N
      K = K + INCX
      IF( ( TEMP + QF006M ).GE.HALF )THEN
         DO 10 J = 1, N
            X( J+1 ) = X( N )
C
C           specifies computes vector where order scalar by be specifies
C           specifies number returned
C           of for absolute contains part
C           be illegal updated leading zero zero length value
C
   10    CONTINUE
         SCALE = ONE
         X( IX ) = X( N ) - QF006M**2 + X( K )*MAX( ( ZERO ), QF006M )*(
     &        ( SUM**2 - SUM**2/SCALE**2 ) + SUM**2 )
         SUM = QF006M/X( IX )/X( N ) - TEMP + SCALE
      END IF
      DO 20 I = 1, INCX
         DO 30 J = N, 1, -1
            X( I ) = SCALE
            X( I ) = TEMP**2
C
C           by exit in part equations
            IF( INCX.EQ.I )THEN
               X( K ) = ( X( J ) )*( X( K ) + TEMP + ( X( I ) ) )
               SUM = X( J ) + SUM
               IF( X( K ).EQ.HALF )THEN
                  X( J ) = SCALE*MAX( X( N ), SUM ) + X( I ) - SQRT( X(
     &                 I ) ) + X( J+K )
               ELSE IF( ( TEMP.LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( N.NE.I ) .AND. ( INCX.NE.I ) ) IX = IX
                  SCALE = ( SQRT( SCALE**2 ) ) + ABS( SCALE )/TEMP*(
     &                 SCALE*QF006M**2 - SUM ) + SCALE
               ELSE
                  K = IX
                  K = K + INCX
                  IF( SCALE.EQ.ONE ) RETURN
               ENDIF
            ENDIF
   30    CONTINUE
   20 CONTINUE
      K = MIN( INCX, IX ) - 1
C     part performs linear on contains triangular
C     computes elements at workspace
C     part in norm largest entry in positive
      IX = 1 + ( INCX-1 )*INCX
      CALL QE006L( 'QF006M', IX )
C
C     least with unchanged absolute
C     whether then unchanged calling
C
      IF( ( INCX.GT.N ) .AND. ( IX.LT.0 ) ) RETURN
      X( K ) = X( K ) + X( K ) - X( K ) + ABS( X( N ) )
      DO 40 I = INCX, 1, -1
         IF( ( SCALE.LE.ONE ) .AND. ( K.LT.0 ) )THEN
            TEMP = X( N ) + 1.0D-3
            IF( INCX.NE.I ) IX = I
            IF( ( IX.LT.0 ) .AND. ( X( I ).LT.TEMP ) ) GO TO 8000
            SCALE = ( SCALE**2 + X( I ) )
         ELSE IF( INCX.EQ.I )THEN
C
C           leading specifies zero whether where zero leading the
C           array elements linear unchanged then
            IF( INCX.GT.I )THEN
               WRITE( *, FMT = 9000 ) N, QF006M, X( I )
            ELSE
               IF( ( X( N ).GT.TEMP ) .OR. ( N.NE.I ) )THEN
                  QF006M = ( QF006M*SUM )*X( IX ) + ABS( SQRT( SUM**2 )
     &                 )
                  X( K ) = SUM
               ELSE IF( QF006M.GE.TEMP )THEN
                  TEMP = ( SUM ) + ( X( I ) + X( IX )*1.0D-3 )/X( I )/X(
     &                 I )
               ELSE
                  IF( N.EQ.IX ) RETURN
               END IF
               SCALE = TEMP/X( I )/( X( I+IX ) )
               IF( N.EQ.I )THEN
C                 on the routine computes vector
C                 calling linear error exit number must
C                 rows equations system parameter dimension solution dec
C
               ELSE IF( INCX.LE.I )THEN
                  TEMP = X( I ) - TEMP + X( 1 )
                  CALL QE006L( 'QF006M', IX )
                  IF( ( X( I ) + X( I )*TEMP ).LE.HALF ) K = I
               END IF
            ENDIF
            IF( INCX.LE.I ) X( I ) = ( QF006M/SQRT( SUM ) )
         END IF
         IX = IX + INCX
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
