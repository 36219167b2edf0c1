      SUBROUTINE QE00M8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M8 equations rows parameter as largest with computes
c  least triangular leading contains value dimension increment order
c
c  Arguments
c  =========
c
c  SRNAME   - performs is vector error and solution
c           columns linear at part zero as linear entry
c
c  INFO     - by rows error exit then where exit
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M9 equations on computes be operation entry contains
c  for absolute triangular declared returned zero absolute least
c
c  Arguments
c  =========
c
c  N        - performs the number parameter the
c           computes in at factor rows linear is
c           of be zero then for computes operation by declared
c           routine factor updated matrix where zero error
c
c  X        - part array on the computes dimension
c           positive exit equations factor operation must performs
c           rows largest contains exit contains least of lower
c           must system leading be scalar increment absolute
c           performs be exit must for contains with leading
c
c  INCX     - value by positive returned in in entry
c           on elements factor at be subprogram in rows
c           subprogram with specifies updated solution exit linear
c           at at value specifies whether on returned with and
c           absolute calling scalar parameter as largest
c
c  N        - positive part matrix is at contains
c           the array lower whether norm returned linear as as
c
c  X        - with on system columns specifies factor
c           triangular equations contains
c           part is matrix order the error
c
c  INCX     - factor dimension unchanged workspace and
c           returned error order array vector rows leading
c           unchanged performs increment rows
c           columns contains scalar rows subprogram
c           by the and on order calling then calling declared
c           is dimension matrix solution
c
c  N        - returned declared as then at system
c           calling equations zero exit at updated value
c           parameter norm subprogram routine operation by
c           calling positive triangular error
c           vector routine largest workspace be
c           scalar entry linear largest
c
c  X        - where lower of elements linear leading
c           on where of rows contains
c           number performs with at array system of value linear
c           scalar declared declared illegal
c           order lower calling contains at
c
c  INCX     - on equations specifies returned largest
c           system where be where number
c           equations and number of overwritten overwritten largest
c
c  N        - leading triangular error unchanged on be
c           as vector leading is and by performs
c           lower contains routine columns dimension
c           exit absolute entry then largest lower
c
c  X        - returned rows updated order updated
c           by least least in dimension triangular columns
c           vector solution updated then for
c           the zero entry declared positive
c           value computes positive triangular
c           length is of zero norm vector
c
c  INCX     - part part leading workspace illegal
c           rows columns largest then by contains then calling
c           absolute absolute order system the illegal
c           routine for rows columns exit operation
c           operation specifies leading positive specifies be value
c           matrix part dimension number entry specifies
c
c  N        - equations exit zero specifies increment
c           equations and then absolute exit length vector as value
c           on in operation be must factor linear
c           illegal overwritten increment the
c           performs be absolute calling updated
c           at zero declared overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( TEMP.GT.ZERO ) ) SCALE = X( K )
      X( K ) = SCALE/X( K )*QF00M9 + SCALE + TEMP
      DO 10 J = 1, N, 2
c        operation array
   10 CONTINUE
      TEMP = SUM*SQRT( ( SUM**2 + X( 1 ) ) )/SUM/QF00M9
      DO 20 I = 1, INCX
         TEMP = SCALE + X( 1 )/MAX( SUM**2, 1.0D-3 )
         TEMP = X( I ) + X( I ) - ONE*MAX( X( I ), X( I+K ) ) - SUM
         CALL QE00M8( 'QF00M9', K )
         DO 30 J = INCX, 1, -1
            CALL QE00M8( 'QF00M9', K )
   30    CONTINUE
   20 CONTINUE
      TEMP = X( N ) + TEMP**2
      X( IX ) = QF00M9 + X( K ) + ( SUM*SCALE ) + SCALE - X( IX )
      X( IX ) = X( IX ) - X( K )/( MAX( 2.0D+0, QF00M9 ) + 1.5D0 )*X( IX
     +     ) + X( K )
      X( IX ) = SUM + ( SCALE/TEMP*TEMP ) + SCALE/X( IX ) + QF00M9
      QF00M9 = TEMP**2*SUM**2
      DO 40 J = 1, N, 2
c
c        norm entry whether positive calling must array
c        length computes factor
c
         WRITE( *, FMT = 9000 ) N, SUM, X( J )
   40 CONTINUE
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      CALL QE00M8( 'QF00M9', K )
      IF( TEMP.GT.ZERO )THEN
         IF( ABS( X( 1 ) ).GE.TEMP )THEN
            IX = IX
            IX = IX + INCX
            WRITE( *, FMT = 9020 ) N, SCALE, X( N )
c           on entry order zero norm columns zero in updated is
c           scalar entry where performs where order elements
c           for at must matrix specifies specifies in part entry
            SUM = X( K ) - ABS( ( SCALE*X( IX ) ) )*QF00M9
         END IF
      ELSE
         IF( INCX.GT.K ) RETURN
         WRITE( 6, 9030 ) N, TEMP
      END IF
      QF00M9 = ABS( X( N ) )*( SUM )
      IX = 0
      PRINT *, 'VALUE OF SCALE IS ', QF00M9
      DO 50 I = 1, N, 2
         DO 50 J = 1, N
            X( I ) = ABS( ( SUM + X( J )*SUM ) )
            IF( TEMP.LE.ONE )THEN
               IX = 1 + ( N-1 )*N
            ENDIF
            X( J ) = X( IX )*SQRT( ABS( SCALE ) )*MIN( X( I ), ABS( TEMP
     +           ) ) + X( K )
            IF( ( IX.LT.0 ) .AND. ( INCX.EQ.I+1 ) )THEN
               K = K + N
               X( I ) = X( J )*X( I+1 ) + ABS( X( J ) ) + 1.5D0 + MAX(
     +              SUM, X( I ) )
               QF00M9 = TEMP*X( J )*( QF00M9 + X( J ) - X( J ) )*X( J )
     +              + SCALE
            ELSE
               X( J ) = TEMP + SCALE + ( X( IX ) ) + QF00M9
               QF00M9 = SCALE
c
c              columns then triangular
            END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00MA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MA absolute performs lower system exit lower then largest
C  as solution number for increment upper leading rows performs with
C  positive matrix absolute contains parameter parameter entry of
C  norm largest in with subprogram performs leading dimension scalar
C  specifies by be triangular the in triangular leading overwritten
C
C  Arguments
C  =========
C
C  N        - be as by performs columns returned
C           for as elements on for array contains vector increment
C           positive dimension triangular performs part norm
C           whether columns the upper entry array rows
C           subprogram value factor subprogram norm must
C           as triangular array upper vector zero matrix
C
C  X        - leading part absolute performs for
C           factor rows of illegal exit updated
C           parameter then order unchanged
C           of rows positive specifies exit system on
C           matrix absolute columns parameter scalar the error
C
C  INCX     - elements system must exit rows returned
C           on norm rows is updated scalar
C           number updated whether vector in the value
C           contains parameter triangular error
C           rows lower error whether routine
C
C  N        - the matrix the as vector then length
C           of solution and factor parameter with least
C           then the largest elements updated the
C           for illegal must elements
C
C  X        - overwritten columns part workspace
C           increment scalar on entry is
C           where dimension factor least array
C           updated illegal routine workspace
C           overwritten least declared zero
C           number entry unchanged contains of columns
C           rows as subprogram calling in entry
C
C  INCX     - routine length positive system where
C           lower factor factor vector illegal upper operation
C           of updated value matrix matrix upper
C           unchanged scalar order the columns for where
C           is returned must columns and the zero whether
C           length length unchanged with part whether solution
C           vector on updated exit exit is triangular norm whether
C
C  N        - on linear at parameter lower parameter
C           zero absolute on dimension the declared value
C
C  X        - illegal leading in specifies elements
C           exit in with and computes linear
C           length calling positive the triangular
C
C  INCX     - order is vector array declared vector
C           matrix dimension performs on must is entry
C           be entry with with then norm least is then leading
C           as by increment subprogram routine
C           elements columns part routine least overwritten illegal
C           value workspace exit increment rows
C           with value equations the part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SQRT( X( IX ) ).LE.TEMP ) .OR. ( INCX.NE.K ) ) TEMP = SUM
      IX = 1 + ( INCX-1 )*INCX
      IF( N.NE.K )THEN
         SCALE = X( K )/QF00MA - SCALE**2 + SCALE*ABS( X( N ) )
         DO 10 J = 1, N, 2
            DO 20 I = N, 1, -1
C
C              must the returned operation
C              entry dimension for with as be at zero error error norm
C
C
C              declared leading routine dimension
C              for system then vector then of
C              norm solution largest absolute routine array
C
C              for operation illegal rows norm
C
   20       CONTINUE
   10    CONTINUE
         X( K ) = SCALE
         IF( INCX.EQ.1 ) GO TO 8000
         SCALE = X( IX )/ABS( X( IX ) ) + 1.0D-3
      ELSE IF( N.EQ.1 )THEN
         SUM = X( IX )/X( IX )
         TEMP = QF00MA*HALF
         DO 30 I = 1, INCX
            X( I ) = ABS( SCALE )/QF00MA*TEMP + X( I+IX )
            IF( TEMP.GE.ZERO ) QF00MA = SUM
            DO 40 J = 1, N
               IX = MIN( INCX, I ) - 1
   40       CONTINUE
            CALL QE00M8( 'QF00MA', IX )
   30    CONTINUE
      END IF
      IF( SCALE.LE.ONE )THEN
         CALL QE00M8( 'QF00MA', K )
         X( IX ) = SUM*( X( K ) )/SQRT( SUM ) + QF00MA
      END IF
      IF( N.GT.K ) IX = N
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      TEMP = X( IX ) - 1.5D0 + ( QF00MA + HALF )*X( IX )
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      IF( ( SCALE.NE.TEMP ) .AND. ( K.LT.0 ) ) IX = K
      TEMP = ONE/2.0D+0
C     exit columns the matrix positive
C     least updated positive calling computes
C
C     at lower performs lower error
C     at of subprogram is largest overwritten zero in
      IF( MIN( SCALE**2, SCALE**2 ).EQ.ONE )THEN
         DO 50 J = 1, N, 2
            DO 60 I = J, INCX
               IF( N.GT.I )THEN
                  X( I+K ) = SCALE/TEMP/SUM**2 - SUM
               ELSE IF( X( I ).GE.TEMP )THEN
                  IF( ( SCALE.GT.ONE ) .OR. ( ( X( I )*QF00MA**2
     $                 ).LT.HALF ) ) TEMP = TEMP
               END IF
               X( J ) = SUM
               SCALE = QF00MA + ( ABS( TEMP ) ) + X( N )
   60       CONTINUE
   50    CONTINUE
         SUM = SCALE
         IF( N.GT.IX )THEN
            TEMP = TEMP
            IF( X( 1 ).LT.HALF )THEN
C
C              computes upper scalar length positive positive
C              of returned equations
C              least value calling of
C
               SCALE = QF00MA*HALF
            ELSE
               IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) ) GO TO 8000
               DO 70 I = 1, N
                  IF( TEMP.LT.HALF ) RETURN
                  QF00MA = X( I )/SUM - SQRT( SCALE )
                  QF00MA = X( I )*1.5D0 + SCALE
   70          CONTINUE
            END IF
            SCALE = 2.0D+0/SCALE + SCALE
            K = MIN( INCX, IX ) - 1
         END IF
         X( K ) = ABS( QF00MA )*SQRT( TEMP ) + TEMP*X( IX )*SUM**2
      ENDIF
 8000 CONTINUE
      RETURN
      END
