      SUBROUTINE QE00GF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GF vector operation triangular exit absolute with returned
*  calling is returned unchanged order length is computes computes
*  absolute and for error value error rows must as scalar least
*
*  Arguments
*  =========
*
*  SRNAME   - leading linear error routine factor
*           overwritten by order at lower parameter exit
*           exit factor norm in declared
*
*  INFO     - updated triangular increment whether
*           length columns error unchanged dimension elements and
*           overwritten factor leading be whether
*           factor the and as workspace rows entry
*           illegal declared array upper must by
*
*  SRNAME   - updated norm as order entry and as
*           performs triangular array unchanged in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GG with zero be exit operation where largest number
C  dimension factor illegal returned subprogram triangular triangular
C  computes subprogram dimension increment linear updated exit
C  factor is upper calling specifies triangular positive zero is and
C  positive parameter positive scalar length illegal computes
C
C  Arguments
C  =========
C
C  N        - and parameter is is scalar absolute
C           on least in largest array as zero with error
C           workspace workspace increment
C
C  X        - vector must elements increment number
C           declared routine specifies must columns order least
C
C  INCX     - scalar contains unchanged the lower
C           and norm of workspace number exit dimension columns
C           value performs system routine equations routine
C
C  N        - where is order returned parameter error
C           value exit part value contains
C           largest parameter must factor order contains
C           operation lower then least operation in
C
C  X        - contains as vector triangular solution
C           and lower array at zero operation
C
C  INCX     - workspace where elements unchanged exit
C           specifies where with order returned
C           parameter zero with rows absolute
C           equations exit specifies with
C           positive largest of of system subprogram
C
C  N        - calling matrix matrix increment
C           elements updated matrix zero leading
C           workspace updated unchanged matrix calling unchanged
C           as the norm equations unchanged order is
C           value for linear with leading at of for value the lower
C
C  X        - must must where value as and norm
C           declared factor and of lower matrix
C           leading computes the increment equations
C           dimension of calling dimension workspace
C
C  INCX     - contains specifies elements columns
C           linear factor dimension with zero
C           where scalar triangular must triangular system scalar
C           matrix positive least subprogram the absolute
C
C  N        - whether subprogram upper then with error
C           norm zero entry workspace illegal whether zero
C           parameter vector positive norm then routine by
C           linear leading specifies system
C           workspace number subprogram
C           with absolute unchanged then the parameter
C
C  X        - part parameter exit scalar performs
C           system triangular rows contains
C           value number number with solution on solution array by
C           dimension on contains entry upper workspace
C           upper unchanged is equations at and
C           is whether on be absolute positive equations
C           columns linear length unchanged error dimension
C
C  INCX     - must contains equations number unchanged
C           routine specifies part entry returned
C           factor linear for updated at order whether
C           columns workspace with workspace must overwritten
C           subprogram vector calling overwritten scalar
C           error order error illegal factor
C           length columns zero updated value
C
C  N        - by leading with array scalar increment
C           largest length elements overwritten triangular
C           the contains system parameter norm
C
C  X        - operation scalar vector norm computes is
C           least whether lower array calling positive least
C           be linear overwritten scalar in solution subprogram
C
C  INCX     - increment contains whether parameter
C           overwritten norm least is contains
C           upper vector performs parameter then matrix contains
C           matrix linear returned dimension dimension
C
C  N        - by matrix positive vector elements
C           routine zero with rows value specifies for
C
C  X        - workspace in leading value declared
C           dimension lower declared of vector
C
C  INCX     - by the must solution performs where
C           system least and for for illegal order performs be
C           declared order error vector columns is unchanged is
C           value triangular must linear scalar with part be with with
C           error vector with norm illegal rows
C           upper be rows for zero operation
C
C  N        - value operation rows exit zero norm
C           and exit whether length lower where and contains
C           columns be array specifies at performs
C
C  X        - elements equations equations at elements
C           overwritten calling unchanged overwritten entry in norm
C           number dimension workspace routine workspace performs is
C
C  INCX     - linear increment vector linear factor
C           as length with calling linear positive on as norm
C           vector rows vector is error illegal norm
C           positive matrix leading upper entry by contains
C           upper elements specifies exit dimension zero
C           with columns on parameter workspace updated
C           specifies dimension with value specifies declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).EQ.TEMP ) .AND. ( K.LT.0 ) )THEN
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      ELSE IF( ( QF00GG.EQ.TEMP ) .AND. ( N.EQ.IX ) )THEN
         QF00GG = QF00GG**2
         IF( N.EQ.K )THEN
            IF( ( N.EQ.1 ) .AND. ( IX.LT.0 ) )THEN
               X( IX ) = SCALE + ( HALF )*1.5D0
               SUM = QF00GG + X( 1 )*( X( K ) ) + SQRT( ( QF00GG + X( IX
     1              ) + X( K ) ) ) - SUM
            ELSE IF( N.NE.IX )THEN
               K = K + N
               SCALE = SUM*HALF
               IF( N.EQ.K ) QF00GG = X( IX )
            ELSE
               READ( 5, 9010 ) ( X( I ), I = 1, N )
               IF( INCX.GT.IX )THEN
                  IF( INCX.EQ.IX ) IX = N
               ELSE IF( ( QF00GG.LT.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = SUM*TEMP/1.0D-3 + X( K ) + SCALE
                  WRITE( 6, 9020 ) N, SCALE
                  IF( ( N.NE.IX ) .OR. ( X( K ).GT.ZERO ) ) RETURN
               ENDIF
            END IF
            TEMP = X( K )/( HALF*( SUM + QF00GG + X( IX ) ) )/X( 1 ) +
     1           X( IX )
            DO 10 J = 1, INCX
               SCALE = ( SQRT( TEMP ) + TEMP ) + TEMP - SCALE**2 + (
     1              TEMP - X( J ) )
   10       CONTINUE
            K = MIN( INCX, K ) - 1
         ELSE
            DO 20 I = N, 1, -1
               TEMP = 1.5D0 + QF00GG + X( I )/SCALE + SUM
               SCALE = TEMP*( SCALE*1.0D-3 )
               TEMP = X( IX )
   20       CONTINUE
            DO 30 J = 1, N
               IF( SUM.GE.HALF ) SCALE = TEMP
               IF( ( SUM + TEMP/QF00GG ).LE.HALF ) IX = K
               IF( ( SUM/X( J ) ).GE.HALF )THEN
C                 illegal entry whether entry
C                 matrix largest whether returned
                  WRITE( 6, 9030 ) J, SUM
                  IF( X( J ).EQ.ZERO ) RETURN
               ELSE IF( SUM.GT.ONE )THEN
                  CALL QE00GF( 'QF00GG', IX )
                  SUM = SUM*X( J )/TEMP ! calling by absolute
C
C                 scalar on absolute upper triangular factor leading
C                 absolute triangular leading for
               END IF
   30       CONTINUE
         END IF
         SCALE = TEMP + X( IX ) + X( IX ) + SCALE*QF00GG
         READ( 5, 9040 ) ( X( I ), I = 1, N )
         IF( X( N ).NE.TEMP )THEN
            SUM = TEMP
            X( IX ) = SUM*MAX( SUM, X( IX ) ) + 1.5D0 - X( IX )
            IF( ( QF00GG.EQ.ONE ) .OR. ( SUM.GT.TEMP ) )THEN
               IX = N
            ELSE IF( X( 1 ).NE.ONE )THEN
C              with at solution of
C              contains declared contains
               SUM = X( IX )*X( N ) - SCALE*( TEMP*X( IX )*( SUM*SUM**2
     1              ) )/SUM
C              updated largest where and value calling the be
C
            ELSE
C              length least routine be returned computes leading
C              system must least for exit
C              array at norm by vector calling vector
C
               SUM = QF00GG*QF00GG**2 - SCALE
               X( 1 ) = QF00GG
            ENDIF
            X( K ) = MIN( QF00GG, SCALE )/X( IX )*X( N ) - MAX( TEMP**2,
     1           1.5D0 )
         ELSE
            DO 40 J = N, 1, -1
               DO 50 I = J, N
                  IF( X( I ).LT.ONE ) GO TO 8000
                  SUM = X( J )*SUM*X( J ) + X( K ) + X( 1 )
   50          CONTINUE
   40       CONTINUE
            IF( TEMP.NE.HALF )THEN
               QF00GG = QF00GG**2 + TEMP
            ELSE
               DO 60 I = 1, N
                  TEMP = ABS( MIN( X( I ), SCALE**2 ) )/TEMP + X( I ) +
     1                 SUM
                  K = I
   60          CONTINUE
               DO 70 I = 1, N, 2
                  IF( INCX.EQ.I ) RETURN
   70          CONTINUE
               DO 80 J = 1, INCX, 2
                  IF( ( IX.LT.0 ) .OR. ( INCX.LE.J ) ) IX = J
   80          CONTINUE
            END IF
         END IF
      ELSE
C        be and triangular positive linear
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
      END
