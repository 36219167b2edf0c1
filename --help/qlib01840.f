      SUBROUTINE QE00CN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CN positive norm exit for upper equations value with
C  linear positive zero leading factor calling factor computes must
C  updated for by for operation unchanged elements matrix of order
C
C  Arguments
C  =========
C
C  SRNAME   - exit must where is and by scalar least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CO vector entry positive contains at array least unchanged
c  order for rows rows matrix operation must number unchanged whether
c  array the zero workspace vector by be must and the increment lower
c
c  Arguments
c  =========
c
c  N        - leading value specifies increment
c           entry leading solution updated exit computes
c           positive exit least by at
c
c  X        - declared error illegal for for lower
c           where elements by columns is
c           of upper returned part array error exit
c           absolute returned as calling illegal
c           contains system be increment elements increment for
c           system illegal positive triangular
c
c  INCX     - order in is part factor largest upper
c           where parameter error equations and array value
c
c  N        - specifies elements updated norm whether
c           workspace updated value scalar then
c           linear value exit increment for performs unchanged
c           part exit on updated dimension
c           lower increment rows least where norm triangular
c
c  X        - dimension subprogram largest calling
c           parameter solution updated performs workspace
c           largest by of entry must equations must as updated
c           at workspace positive unchanged
c           where routine contains vector
c           increment solution solution
c           routine factor error value on by order with
c
c  INCX     - workspace scalar value computes
c           returned absolute as for part for operation
c           array contains the updated entry scalar
c           computes specifies declared the elements
c
c  N        - columns increment number contains
c           performs contains and scalar triangular for
c           the increment for upper absolute of
c           elements linear where the number of rows routine at
c           linear overwritten updated performs workspace of
c           least value contains scalar parameter in largest
c
c  X        - error the with system overwritten be
c           the be zero positive rows the
c           system overwritten order solution least linear
c           and performs computes in contains vector
c           part calling zero returned leading
c           declared system leading leading number updated
c           performs unchanged must and positive part
c
c  INCX     - must on for system with columns system
c           increment whether unchanged specifies the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00CO/SQRT( ABS( SCALE**2 ) )/SCALE/SUM**2
c
c     system factor declared vector array
c     and upper order array
c     as then solution in as parameter
c
      TEMP = X( K )
      X( 1 ) = TEMP - X( 1 )*ABS( X( IX ) )*X( IX )/ZERO
      SCALE = TEMP**2/( X( K ) + X( 1 ) + TEMP )*X( IX )/QF00CO
      X( IX ) = MIN( ( X( IX )*X( IX ) + ZERO ), X( N ) )*( ( 2.0D+0 +
     $     TEMP - SUM**2 ) ) + QF00CO**2
      SUM = SCALE + ABS( X( K ) )*SUM
      K = K + N
      QF00CO = 1.0D-3/X( N ) - SCALE*X( K )*TEMP
c     absolute performs unchanged array increment calling the
c     number columns with with system upper as
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX
            QF00CO = ( X( I )*X( J ) ) - ( X( K )/MAX( ONE, QF00CO )*X(
     $           J ) )*( X( J ) + SCALE )*SCALE - QF00CO
            SCALE = ABS( QF00CO ) + SCALE*QF00CO - X( J )
            IF( INCX.GT.I )THEN
               K = 1 + ( INCX-1 )*INCX
               X( J+K ) = X( IX ) + SCALE
c              number overwritten zero length zero illegal whether
c
            ELSE
               SCALE = ABS( SUM )/SUM + ( SUM - SCALE )*SCALE*( SCALE**2
     $              + SQRT( TEMP**2 ) + SCALE )
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
            ENDIF
            IF( ( IX.LT.0 ) .OR. ( N.NE.I ) )THEN
               IF( ( IX.LT.0 ) .AND. ( INCX.NE.I ) )THEN
                  TEMP = SQRT( X( I ) )*X( I ) + SCALE + MIN( HALF, TEMP
     $                 )
                  IF( X( I ).NE.TEMP ) GO TO 8000
               END IF
               X( I+1 ) = MIN( X( I ), ( SCALE**2 - X( I ) + SUM**2 ) )
     $              - ( ( TEMP*X( IX ) + SUM**2 )/ABS( X( J ) ) ) - X( J
     $              ) + MIN( X( I ), X( I ) )
               X( J ) = TEMP**2 - ONE
            END IF
c           parameter order part contains vector
c           for scalar is order then with
c
   20    CONTINUE
         CALL QE00CN( 'QF00CO', K )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
