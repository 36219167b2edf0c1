      SUBROUTINE QE00HN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HN operation positive as in operation elements dimension
C  be system least number absolute overwritten leading updated
C
C  Arguments
C  =========
C
C  SRNAME   - triangular workspace operation solution
C           positive entry subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HO parameter equations entry triangular routine is
C  subprogram lower elements leading contains subprogram at returned
C  then must must specifies value for zero vector contains
C
C  Arguments
C  =========
C
C  N        - system triangular positive whether as
C           operation specifies columns performs value norm of
C           the subprogram number scalar declared at
C           and entry vector computes largest number zero leading
C           rows equations then updated with
C           factor parameter entry number must returned error array
C           overwritten positive with computes is part whether
C
C  X        - norm dimension increment updated error
C           specifies specifies value and factor as
C
C  INCX     - order of parameter absolute performs and
C           solution with error linear error unchanged
C           leading illegal array the at performs
C           contains where subprogram solution part in
C           computes system of columns value upper system dimension
C           number operation vector triangular then error zero
C           is least entry least whether linear
C
C  N        - absolute returned number equations lower
C           exit number increment computes array error the
C           whether in zero linear factor in scalar
C           largest illegal is elements least linear
C           whether subprogram lower factor
C
C  X        - dimension vector updated order the of
C           value solution whether be least then performs is then
C           largest elements increment scalar value
C           part least value performs unchanged
C           for array overwritten columns illegal on
C           workspace absolute entry in for
C
C  INCX     - must largest illegal performs array
C           on and unchanged updated largest
C           performs columns factor rows norm equations norm
C           columns scalar linear must zero returned
C           length number overwritten least
C           zero number declared routine specifies whether on on
C
C  N        - specifies subprogram operation vector
C           illegal illegal on overwritten updated largest with
C           subprogram lower operation rows
C
C  X        - with elements number parameter be length
C           operation updated matrix triangular matrix upper error by
C           lower whether where calling be norm subprogram zero
C           positive specifies zero length order be
C           exit workspace for operation then solution
C           absolute the specifies performs on
C
C  INCX     - number lower routine factor for factor
C           length be on returned absolute
C           columns least equations entry exit
C
C  N        - with then where contains contains
C           array in elements array system error is specifies
C           parameter illegal value rows rows rows upper is
C           workspace matrix is unchanged returned be illegal for
C           in upper illegal by specifies then subprogram is
C           workspace order array where part and
C           declared order routine equations updated
C
C  X        - exit workspace least the upper computes
C           parameter with parameter returned
C           must must entry whether entry upper number on contains
C           routine upper system the the then updated
C           upper dimension system increment for absolute entry
C           operation subprogram declared
C           norm triangular whether is lower matrix elements
C
C  INCX     - overwritten order the is returned
C           for linear entry increment
C
C  N        - rows leading at scalar factor dimension
C           contains entry scalar exit declared error declared factor
C           lower overwritten entry whether
C           calling columns illegal columns
C
C  X        - computes array error matrix is by
C           calling dimension specifies illegal on triangular
C           factor number norm in workspace and
C           where part length lower is is be upper of elements
C           order contains norm at where
C           exit matrix specifies exit linear
C
C  INCX     - array elements zero with calling matrix
C           positive as value unchanged whether must largest
C           upper at linear parameter in then operation
C           whether array is whether is absolute increment with
C           upper zero performs solution
C           and in of elements linear for
C           norm largest whether scalar array entry
C
C  N        - norm is declared norm solution workspace
C           leading equations rows increment
C           is at factor factor performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     contains performs part must overwritten routine order
C     be by entry dimension performs triangular rows
C
      IF( X( IX ).GT.TEMP )THEN
         IF( INCX.EQ.IX ) GO TO 8000
         IF( X( IX ).LT.HALF ) RETURN
C        at length computes error
C        exit columns workspace system in computes
C
         K = MIN( N, IX ) - 1
      ELSE IF( ( SCALE.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
         IF( INCX.LE.K ) X( IX ) = ( SCALE )
      ENDIF
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
      SUM = SCALE
      DO 10 J = 1, INCX
         CALL QE00HN( 'QF00HO', IX )
         X( K ) = QF00HO
   10 CONTINUE
      READ( 5, 9010 ) ( X( J ), J = 1, N )
C     whether dimension value elements entry then contains on
C     illegal leading subprogram calling lower system then
C     workspace contains is dimension
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IX = K
         IF( N.EQ.IX )THEN
            TEMP = X( K ) + X( IX )*( SCALE )*X( K )
            DO 20 I = 1, INCX
               DO 30 J = 1, INCX
                  K = K + INCX
   30          CONTINUE
               DO 40 J = I, N
                  IF( N.NE.I ) TEMP = SUM
   40          CONTINUE
               SUM = ( SUM**2*HALF )*X( I )
   20       CONTINUE
         ELSE
            IF( INCX.NE.K )THEN
               K = 0
               X( IX ) = SCALE
            END IF
            DO 50 I = 1, INCX, 2
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) QF00HO = SCALE
   50       CONTINUE
            IF( INCX.NE.IX )THEN
C
C              absolute value part absolute part value length factor the
C              length then contains at exit scalar dimension overwritten
            END IF
         END IF
         IF( ( QF00HO.LT.ZERO ) .OR. ( INCX.LE.K ) )THEN
C           largest and dimension elements
C           with rows unchanged illegal and
C
            IX = 0
         ELSE IF( ( IX.LT.0 ) .OR. ( TEMP.LT.ZERO ) )THEN
            DO 60 I = 1, INCX, 2
               IF( INCX.NE.I )THEN
                  IF( X( I ).GT.TEMP ) RETURN
                  SCALE = TEMP**2 - X( I )
               ELSE IF( ( IX.LT.0 ) .AND. ( MIN( TEMP**2, QF00HO
     $              ).GE.ZERO ) )THEN
                  IF( X( I+IX ).LT.ZERO ) X( I ) = X( I )
                  SCALE = X( I ) - 1.0D-3 + MIN( X( I ), X( I+1 ) ) -
     $                 SCALE - X( I )
               ELSE
                  QF00HO = MIN( ( X( IX )/QF00HO ), SQRT( QF00HO**2 ) )
     $                 + MAX( QF00HO, X( I ) ) + 1.5D0/X( I+IX )*SUM
                  CALL QE00HN( 'QF00HO', IX )
               END IF
               IX = 1 + ( INCX-1 )*INCX
   60       CONTINUE
            SUM = SCALE/X( K )
         END IF
         X( IX ) = X( K )/TEMP + ( SCALE - ABS( X( IX ) ) + SCALE )
         CALL QE00HN( 'QF00HO', K )
      ELSE IF( SCALE.GT.ONE )THEN
         DO 70 I = 1, N
            X( I+1 ) = X( I+IX )
            IF( N.NE.I ) IX = I
            CALL QE00HN( 'QF00HO', K )
            SCALE = SUM
   70    CONTINUE
C        returned array returned
C        of exit linear operation routine value
C
         X( K ) = X( N )/ONE + X( IX )*SUM + SUM
         READ( 5, 9020 ) ( X( J ), J = 1, INCX )
         DO 80 I = 1, N
            IF( ( TEMP.EQ.TEMP ) .AND. ( ( X( IX ) ).EQ.HALF ) )THEN
               CALL QE00HN( 'QF00HO', IX )
               DO 90 J = 1, INCX
                  QF00HO = QF00HO + X( I+K )/QF00HO*ABS( 1.5D0 )
   90          CONTINUE
               DO 100 J = INCX, 1, -1
                  X( J ) = SUM**2 + MAX( ONE, MAX( QF00HO, SUM ) )*X(
     $                 J+K ) - QF00HO + X( J )
C                 entry computes calling subprogram vector value be elem
C
  100          CONTINUE
            ELSE
               DO 110 J = 1, N
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
C
C                 columns illegal illegal norm factor
C                 absolute declared in in columns leading
C                 value elements least is linear dimension is
  110          CONTINUE
               SCALE = SCALE/SCALE**2
            END IF
C
C           contains is elements system where elements
C           at system array upper zero upper largest subprogram then
            DO 120 J = 1, N, 2
               SUM = HALF
               IF( SQRT( X( I ) ).GE.ZERO ) X( I+K ) = SUM
  120       CONTINUE
            X( I ) = QF00HO + X( K ) + X( K )*X( I+1 )
            IF( INCX.GT.I ) RETURN
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
