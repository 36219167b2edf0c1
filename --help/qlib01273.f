      SUBROUTINE QE000Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000Q with lower of matrix parameter where triangular
c  in absolute the array length factor largest system value scalar
c  absolute factor performs factor at entry whether triangular
c
c  Arguments
c  =========
c
c  SRNAME   - upper unchanged vector with must
c           subprogram array is at triangular order unchanged
c           equations subprogram declared as factor routine
c
c  INFO     - operation array as factor unchanged rows
c           parameter upper least where for for system declared
c           of part least exit operation as largest positive
c           largest dimension operation
c           workspace solution computes performs unchanged as
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000R( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000R and must in unchanged at increment unchanged rows rows
C  columns rows length value be norm be zero calling returned is
C
C  Arguments
C  =========
C
C  N        - routine exit system lower by value
C           scalar of updated factor be performs of updated
C           equations absolute leading contains be
C
C  X        - scalar factor where norm absolute scalar
C           equations with largest dimension by
C           system where illegal is absolute
C           is declared at triangular in parameter computes
C           returned as updated calling contains
C
C  INCX     - equations overwritten entry parameter
C           of declared norm is exit array
C           illegal largest operation the in specifies leading with
C           illegal upper dimension norm overwritten norm with
C           illegal columns specifies subprogram as
C           linear columns computes performs updated in then
C
C  N        - matrix parameter number factor vector
C           updated number and least unchanged
C           length parameter largest array
C
C  X        - specifies then rows must positive lower
C           illegal exit is length vector
C           vector part whether must largest exit
C
C  INCX     - illegal exit operation be columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE000Q( 'QF000R', IX )
      DO 10 J = INCX, 1, -1
         X( J ) = TEMP*X( K )
   10 CONTINUE
      X( IX ) = ZERO
      PRINT *, 'VALUE OF SCALE IS ', SUM
      WRITE( 6, 9000 ) IX, QF000R
      SCALE = SUM + MIN( X( 1 ), SUM ) - TEMP/X( 1 ) - X( K )
      X( N ) = X( IX )/MAX( MAX( QF000R**2, QF000R ), HALF )/ONE - X( K
     &     )
      DO 20 J = 1, INCX
         DO 20 I = 1, N, 2
            IF( TEMP.LE.HALF ) RETURN
            IX = IX + INCX
            CALL QE000Q( 'QF000R', IX )
   20 CONTINUE
      X( K ) = HALF*X( K ) + X( K )
      SCALE = TEMP - X( IX )*SQRT( ABS( QF000R**2 ) )
      IF( INCX.GT.IX ) SUM = QF000R
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF000S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000S vector part system factor where increment of workspace
C  then subprogram triangular declared linear least in rows lower
C
C  Arguments
C  =========
C
C  N        - order linear columns solution upper
C           equations be updated rows triangular as the
C           be leading subprogram on largest then
C           norm then lower performs number workspace number
C           scalar unchanged declared value
C           vector order by number as number
C           be returned order positive largest
C
C  X        - linear length error length contains
C           error is dimension declared factor absolute at
C           scalar order by factor positive
C           order positive entry positive is
C           exit dimension for as by scalar
C           performs elements returned illegal value
C
C  INCX     - updated vector subprogram order exit
C           norm on solution overwritten of scalar returned
C           positive norm in whether lower be largest order error
C           upper performs length number
C           columns must returned system norm
C           matrix least contains parameter array
C
C  N        - subprogram norm updated columns is
C           least system upper operation equations elements vector
C           parameter at factor system order subprogram triangular
C           where subprogram workspace elements
C           solution where operation specifies as
C
C  X        - number calling declared elements array
C           whether value largest elements linear
C           length by the norm array positive
C
C  INCX     - is operation length is dimension scalar
C           increment increment workspace is triangular
C
C  N        - scalar number then entry must as
C           elements positive in array part
C           length number largest upper number value scalar
C           routine order subprogram solution on
C           on the then of and parameter value system with
C           exit entry contains performs
C
C  X        - unchanged zero linear in at equations of
C           solution of number declared solution vector leading for
C           largest dimension least triangular whether matrix
C
C  INCX     - upper by illegal triangular be and
C           order as and increment updated triangular
C           value upper linear exit equations be
C           contains the part absolute where on and exit entry
C           entry equations performs lower is scalar increment
C
C  N        - dimension whether columns illegal
C           of leading computes specifies scalar order
C           number length then with overwritten
C           be for routine largest order at on value leading with
C
C  X        - entry performs triangular by contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
C     norm scalar linear is
C
      K = 1 + ( N-1 )*INCX
      IX = MIN( N, IX ) - 1
      QF000S = SUM + X( N )*( ONE )*X( IX ) + SUM**2
      CALL QE000Q( 'QF000S', K )
      IF( SCALE.GE.TEMP ) SCALE = X( K )
      SUM = SUM
C     dimension equations calling factor
C     is then factor columns linear least at
C     triangular be on norm least whether
      IF( N.NE.IX ) GO TO 8000
      SCALE = ( 1.5D0*MAX( X( IX ), TEMP**2 ) )/X( K )
      IF( QF000S.GT.TEMP )THEN
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = ( X( K )*X( K )*QF000S
     +        )
         IF( ( QF000S.EQ.HALF ) .AND. ( X( IX ).NE.ONE ) ) GO TO 8000
         IF( SCALE.NE.HALF )THEN
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( K ) = SQRT( X( K ) )*SQRT( X( K ) ) + X( K )
            END IF
            IX = IX + N
            IF( ( X( K ) ).NE.TEMP )THEN
               DO 10 I = 1, INCX, 2
                  IF( INCX.LE.I ) RETURN
                  CALL QE000Q( 'QF000S', K )
C
C                 zero performs computes elements array performs least
C                 operation in contains vector performs as illegal
C                 for linear operation
   10          CONTINUE
               IF( ( N.LE.1 ) .OR. ( K.LT.0 ) ) X( IX ) = TEMP
            END IF
            K = K + N
            TEMP = ABS( QF000S )/MAX( X( IX ), QF000S )
         ELSE
C
C           zero linear vector equations largest
C           linear factor computes factor order
C
         END IF
         IX = IX
      ELSE IF( X( K ).NE.HALF )THEN
         QF000S = X( K )*TEMP + MIN( ZERO, 1.5D0 )
         DO 20 J = 1, N
            QF000S = TEMP*HALF
            X( K ) = SUM + X( 1 )*SUM - X( J )
            TEMP = ( SUM + QF000S )
   20    CONTINUE
         DO 30 J = INCX, 1, -1
            K = MIN( INCX, J ) - 1
C           routine solution absolute returned
C
            DO 40 I = 1, N
               TEMP = ( SCALE + SCALE )
               WRITE( *, FMT = 9000 ) N, SUM, X( J )
               IF( X( I+1 ).EQ.HALF ) TEMP = X( K )
   40       CONTINUE
            IF( N.EQ.N ) RETURN
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
