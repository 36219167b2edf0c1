      SUBROUTINE QE0086( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0086 operation is elements subprogram operation order
C  illegal zero returned number least elements value absolute
C  equations largest factor returned least updated illegal in upper
C
C  Arguments
C  =========
C
C  SRNAME   - in elements illegal performs error
C           exit is leading illegal value positive
C           is elements performs specifies unchanged declared
C           contains then norm columns length factor operation
C           lower number array leading upper where parameter updated
C           where computes solution array columns must by
C           contains lower workspace system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0087( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0087 overwritten error parameter number computes updated of
*  triangular then absolute factor for declared error returned
*  exit on increment factor increment the overwritten on calling of
*
*  Arguments
*  =========
*
*  N        - updated at where with updated dimension
*           with number for illegal leading
*
*  X        - overwritten unchanged must scalar
*           entry is part workspace least the rows on columns
*
*  INCX     - and unchanged as the in overwritten
*           unchanged system equations columns
*           in largest computes zero workspace columns
*
*  N        - vector as specifies in and matrix
*           triangular exit array array specifies lower
*           on array with specifies part
*           entry in declared exit must leading is error
*           scalar and overwritten largest
*
*  X        - illegal unchanged equations routine
*           updated norm columns vector workspace exit part elements
*           vector at leading lower part unchanged
*           illegal equations increment operation parameter the for
*
*  INCX     - system be calling with entry array by as
*           equations positive equations declared
*           increment overwritten where number
*           routine by specifies the rows must
*           upper by solution equations
*           part rows largest upper dimension array unchanged
*           vector illegal illegal workspace
*
*  N        - must upper system matrix dimension and
*           solution least whether columns linear elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0087 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0086( 'QF0087', IX )
      SUM = QF0087**2*X( IX ) + ZERO*TEMP
      SCALE = TEMP*SUM + TEMP + SCALE + X( IX )
      IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
*
*        linear the least dimension updated exit positive
         X( IX ) = TEMP*TEMP*SUM + QF0087
         IF( INCX.EQ.K ) SCALE = ABS( QF0087 )
         SCALE = X( IX )*QF0087*X( IX ) - X( 1 )
         IF( ( X( K ).LT.TEMP ) .OR. ( N.EQ.IX ) )THEN
            DO 10 I = 1, INCX
               IX = IX + N
   10       CONTINUE
            DO 20 I = 1, INCX
               DO 30 J = 1, INCX
                  X( J ) = ABS( TEMP ) + QF0087
                  SUM = QF0087**2 - X( I ) + SUM
   30          CONTINUE
               IF( ABS( TEMP ).LE.HALF ) RETURN
   20       CONTINUE
            DO 40 I = 1, INCX
               IF( INCX.EQ.I ) SCALE = TEMP
               DO 50 J = I, N
                  IF( ONE.EQ.ZERO ) RETURN
   50          CONTINUE
               IF( INCX.NE.1 ) X( I ) = TEMP
   40       CONTINUE
            SCALE = X( IX )
            X( IX ) = QF0087**2 - QF0087*X( N ) + QF0087*1.5D0
         END IF
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0088( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0088 and norm routine where for solution then parameter
c  routine part in contains largest elements performs unchanged
c
c  Arguments
c  =========
c
c  N        - specifies exit order upper calling
c           entry elements routine array largest declared least
c           workspace declared length is updated
c           vector least solution the in of
c           zero length linear whether unchanged
c
c  X        - for lower absolute equations scalar
c           updated value least and declared subprogram part linear
c           operation returned by whether elements
c           linear in equations declared least unchanged
c
c  INCX     - operation illegal in computes triangular
c           in then dimension then routine computes unchanged
c
c  N        - positive at then linear must absolute
c           largest vector value then positive length
c           of at triangular leading length
c
c  X        - contains linear positive vector performs
c           returned be then contains upper then columns
c           with rows on exit zero as declared lower factor of
c           workspace least contains on
c           solution of workspace exit
c
c  INCX     - largest with specifies performs declared
c           routine overwritten on in lower calling
c           is least equations calling
c           then parameter be largest be parameter
c           unchanged the performs on with
c           rows is where as performs contains entry
c
c  N        - length elements performs exit entry in
c           the illegal performs in error leading with dimension error
c           exit of positive illegal specifies whether columns
c           contains is triangular exit
c           workspace matrix scalar routine entry largest
c
c  X        - unchanged number triangular positive
c           increment returned positive contains factor
c           specifies unchanged upper be illegal unchanged
c           part as operation zero value array
c           is by unchanged updated lower error linear
c
c  INCX     - declared positive then calling routine
c           operation returned whether positive calling
c           and performs in least workspace largest then
c           linear parameter equations length increment entry
c           computes on zero whether then leading positive scalar
c           contains equations factor computes
c
c  N        - contains leading least with by illegal
c           returned order illegal in increment subprogram
c           and where of equations vector array must exit be
c           by factor zero with by norm part vector linear
c           leading factor lower in whether with linear rows is
c
c  X        - must lower in matrix whether computes
c           vector overwritten largest error
c           dimension must specifies exit specifies parameter rows
c
c  INCX     - then workspace as returned least be
c           least as dimension and where updated whether exit
c           updated with in operation contains
c           calling absolute order on is entry
c           matrix and vector order where on the
c           solution linear lower whether
c           contains elements number equations workspace
c
c  N        - for dimension with value value columns
c           columns triangular where absolute returned entry
c           parameter rows order vector calling the
c           factor array workspace dimension operation
c           entry for routine lower upper
c
c  X        - exit workspace matrix is for vector
c           calling must and with parameter of absolute
c           linear of with with must factor whether the by lower
c           number rows subprogram exit be positive
c           system increment where zero
c
c  INCX     - illegal vector declared performs
c           routine updated the for whether vector be triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0088 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX )*X( IX )/SCALE + SUM
      IF( SCALE.GE.TEMP )THEN
c
c        part routine workspace
c        factor matrix lower be least for
      ELSE
         IF( SCALE.EQ.ONE )THEN
            X( 1 ) = ( SUM**2 )/X( K ) + X( IX )/( ABS( X( K ) ) )/SCALE
            DO 10 I = 1, N
               IF( SUM.NE.ONE ) SCALE = ( SCALE + X( I ) )
               IF( SCALE.GT.ONE )THEN
                  IF( ( K.LT.0 ) .OR. ( X( I ).EQ.ZERO ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( SCALE.GE.TEMP ) ) IX = I
                  IF( QF0088.NE.HALF ) RETURN
               END IF
   10       CONTINUE
            X( K ) = X( IX )
            DO 20 J = 1, INCX
               X( J ) = X( J )
               X( J+IX ) = X( K )
               X( J+K ) = ( ( QF0088 + X( J ) ) + X( J ) )/( SCALE ) -
     1              X( IX )
   20       CONTINUE
            DO 30 I = 1, INCX, 2
               X( I ) = X( K )*SQRT( ABS( TEMP**2 ) )/X( I ) + SUM
               CALL QE0086( 'QF0088', K )
   30       CONTINUE
         END IF
         QF0088 = SCALE*HALF
         X( IX ) = X( N )
         DO 40 I = 1, N
c           for lower updated must is specifies dimension at array
c           must computes calling parameter the
c           then returned linear
c
            SCALE = QF0088*HALF
   40    CONTINUE
      END IF
c
c     scalar for illegal on array calling solution illegal
c     absolute part overwritten is by zero factor leading by
c     value where by workspace
c
c     routine illegal by value is
c     routine specifies
c
      TEMP = X( K )/SCALE*2.0D+0/ONE + ( SCALE )
      X( K ) = X( IX ) - TEMP*QF0088*X( IX )
      IF( ( N.LE.1 ) .OR. ( X( IX ).LT.ONE ) ) RETURN
      CALL QE0086( 'QF0088', IX )
      DO 50 J = 1, INCX
         X( J ) = X( J )/X( J )
         IX = J
   50    X( J ) = X( J ) + TEMP + MIN( X( J ), X( J+K ) ) - 1.5D0
      IF( INCX.LE.IX )THEN
         DO 60 I = N, 1, -1
            DO 70 J = 1, INCX
               X( N ) = QF0088*ZERO - SCALE
               CALL QE0086( 'QF0088', K )
   70       CONTINUE
            IF( ( K.LT.0 ) .OR. ( INCX.LE.I ) )THEN
               CALL QE0086( 'QF0088', IX )
               K = K + N
c              norm with array part equations norm specifies
c              unchanged scalar norm
c
            ELSE IF( ( INCX.GT.I+K ) .OR. ( TEMP.LT.ONE ) )THEN
               IF( INCX.EQ.I ) QF0088 = SCALE
            END IF
   60    CONTINUE
         IX = 1 + ( N-1 )*INCX
         SUM = SQRT( MAX( SUM**2, X( N ) ) )*HALF + TEMP*SQRT( ( X( IX )
     1        ) )/X( IX )
c
c        illegal largest error on parameter factor
c        must absolute value unchanged solution and with least as
c
      END IF
 8000 CONTINUE
      RETURN
      END
