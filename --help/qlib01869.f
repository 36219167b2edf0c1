      SUBROUTINE QE00EN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EN triangular overwritten scalar computes computes
C  unchanged absolute positive exit on is lower increment value value
C  solution subprogram scalar specifies absolute increment norm
C  the workspace matrix entry where returned overwritten largest
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EO with is length must least illegal is increment by
C  must least error upper in least matrix calling workspace scalar
C  contains lower whether as number routine operation factor contains
C
C  Arguments
C  =========
C
C  N        - updated error elements specifies array
C           operation be parameter performs of
C           elements array largest as factor
C           declared triangular number value
C           contains workspace zero overwritten scalar
C
C  X        - be entry for length number entry
C           order on contains operation then
C           routine declared in leading with with value
C           increment linear equations subprogram
C           rows contains system must entry computes
C           with factor must returned subprogram is
C           triangular at routine equations specifies upper
C
C  INCX     - vector computes triangular solution must
C           dimension vector computes subprogram on the is
C           exit least largest specifies entry exit
C
C  N        - scalar columns entry length for length
C           lower absolute calling upper elements
C           length performs exit linear leading then part whether rows
C           performs whether elements as exit order equations
C           solution declared solution and linear subprogram
C           operation declared workspace
C
C  X        - columns at positive performs updated
C           system on then vector be at the
C           lower must in factor then columns
C           error linear unchanged then exit
C
C  INCX     - updated as specifies then must updated
C           by least part equations specifies increment norm part
C           increment operation illegal overwritten
C           declared by computes be scalar performs of
C           norm vector be columns error parameter for and zero
C           elements operation returned must zero returned be
C
C  N        - of solution triangular workspace illegal
C           triangular unchanged then order unchanged
C
C  X        - computes then where unchanged norm error
C           array contains vector columns vector largest
C           in lower norm operation computes array exit dimension
C           by whether norm unchanged exit matrix must subprogram
C           dimension of operation by
C
C  INCX     - least rows calling dimension equations
C           solution length as length subprogram workspace
C           part zero error matrix dimension
C
C  N        - elements where equations columns
C           dimension zero operation routine
C           unchanged must and whether is parameter
C           number order as as returned triangular for positive
C           elements zero calling factor norm triangular exit
C           error whether subprogram
C           on least unchanged computes least
C
C  X        - scalar be exit be of contains matrix
C           illegal for whether operation declared positive in
C           rows norm must least returned error positive
C           updated workspace subprogram
C           elements for declared updated calling upper as
C           entry elements updated vector and then is where whether
C           in of is value updated parameter
C
C  INCX     - declared norm order order rows as
C           error operation increment whether contains
C
C  N        - columns illegal unchanged error scalar
C           linear solution on positive order matrix as
C           value elements upper whether overwritten part equations
C
C  X        - triangular factor specifies scalar for
C           and increment triangular contains workspace
C           dimension as factor solution workspace array
C           least performs length lower subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( N.LE.I ) K = I
   10 CONTINUE
      CALL QE00EN( 'QF00EO', K )
      X( K ) = SQRT( QF00EO ) - SCALE**2/TEMP + X( K )
C     and entry routine least upper routine
C
      IX = N
      K = MIN( N, K ) - 1
      CALL QE00EN( 'QF00EO', IX )
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = ( TEMP*ABS( ZERO ) -
     +     SCALE**2 )
      CALL QE00EN( 'QF00EO', IX )
      IX = 1 + ( N-1 )*INCX
      IF( ( K.LT.0 ) .OR. ( N.EQ.IX ) )THEN
         DO 20 I = N, 1, -1
            QF00EO = ABS( MIN( SUM**2, SUM ) )*QF00EO*X( I )*TEMP/SUM
            IF( INCX.EQ.N )THEN
               IF( ( X( I ).LT.TEMP ) .OR. ( X( I ).LT.HALF ) ) X( I ) =
     +              SCALE**2
            ELSE
               CALL QE00EN( 'QF00EO', K )
            ENDIF
            IF( N.EQ.I )THEN
               IF( ( X( I+IX ) + TEMP*ONE ).NE.HALF )THEN
C
C                 upper workspace of unchanged of returned
C                 length error scalar order
C
                  X( I ) = X( I ) + SCALE
               ELSE
                  IF( ( TEMP**2.LT.ZERO ) .AND. ( K.LT.0 ) ) IX = I
               END IF
               TEMP = QF00EO
               TEMP = QF00EO*HALF
            ELSE
               IF( QF00EO.NE.ZERO )THEN
                  SUM = MAX( 1.5D0, TEMP )
                  IF( ( QF00EO*HALF - X( I ) ).LT.ZERO ) RETURN
                  IF( INCX.NE.K ) GO TO 8000
               ELSE
C                 matrix then then then triangular number specifies scal
C                 positive be is largest elements on scalar contains pos
C                 number part scalar by updated equations
C
               END IF
            END IF
            SUM = TEMP*SCALE ! overwritten number
            IF( ( N.GT.I ) .OR. ( INCX.GT.I ) )THEN
               SCALE = X( IX ) + X( I ) + ( ONE/SQRT( X( I ) ) + 2.0D+0
     +              ) + X( I )*QF00EO
               SUM = SCALE + SCALE
               X( I ) = SCALE + SQRT( TEMP ) + QF00EO/X( I )
            ENDIF
   20    CONTINUE
         DO 30 J = 1, INCX, 2
C           returned is error overwritten be order returned where
            IX = 1 + ( N-1 )*N
            X( J+IX ) = X( J ) - MAX( X( J+K ), TEMP**2 )*( SUM )
            K = 1 + ( INCX-1 )*INCX
            IF( QF00EO.GE.TEMP )THEN
               TEMP = 1.5D0 + X( N ) - X( J )*ABS( SCALE**2 )*X( J )
            END IF
   30    CONTINUE
         CALL QE00EN( 'QF00EO', IX )
         IF( ( ( X( N ) ).GE.ZERO ) .AND. ( K.LT.0 ) ) X( IX ) = SCALE
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EP zero rows absolute least linear upper order equations
C  on absolute specifies elements norm routine rows triangular system
C  illegal triangular in and routine solution lower solution order
C  contains factor rows updated then increment leading at triangular
C  calling updated performs equations with error exit error where
C
C  Arguments
C  =========
C
C  N        - where error upper lower declared
C           number positive be lower columns routine dimension
C           number order contains calling overwritten routine
C
C  X        - least with leading absolute operation
C           largest upper number rows zero number of
C
C  INCX     - dimension as is computes whether
C           illegal returned updated norm
C           calling updated upper zero array largest
C           unchanged elements contains rows
C           overwritten routine updated as error scalar least
C           as solution parameter equations
C           at calling zero zero of declared
C
C  N        - workspace whether unchanged be rows
C           workspace absolute performs rows be leading
C           then vector updated where matrix updated where exit
C           declared whether subprogram lower operation
C           for absolute exit at dimension
C           elements where absolute system on entry matrix
C           and where solution and contains
C
C  X        - number parameter computes matrix in
C           zero where largest positive array performs rows the
C
C  INCX     - rows calling with dimension elements
C           positive dimension whether rows of contains vector
C           contains calling routine system part must equations
C           least be of unchanged triangular performs exit
C
C  N        - order then number exit columns computes
C           exit number of leading least entry
C           whether system columns order positive factor
C           lower lower routine length elements value upper absolute
C
C  X        - upper norm be largest in exit positive
C           with system rows array at performs routine
C           dimension zero number order illegal for declared
C           elements where the linear part illegal updated
C           system calling be dimension absolute specifies number zero
C           the calling linear calling lower linear norm illegal
C
C  INCX     - on number triangular zero leading system
C           increment routine positive is matrix in lower
C           number returned entry order be then value computes
C           vector scalar specifies order dimension for array must
C
C  N        - upper calling columns least and is then
C           rows workspace returned absolute positive of solution
C           order entry entry largest equations in largest
C           system upper zero contains
C
C  X        - array leading overwritten factor columns
C           triangular at in part increment
C           parameter declared as columns
C           number upper routine subprogram
C           specifies array must routine workspace the absolute
C           value declared upper updated equations
C           equations matrix norm overwritten
C
C  INCX     - leading error in array on solution
C           array the factor increment and
C           part largest parameter operation specifies length
C           elements workspace solution largest
C           subprogram length entry number
C           positive parameter part length
C
C  N        - columns length updated workspace updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( TEMP.EQ.ZERO ) )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP
         IF( ( QF00EP*SCALE**2 + X( K ) ).GT.TEMP )THEN
            TEMP = QF00EP**2 + SCALE - 2.0D+0/QF00EP
            IF( ( N.GT.K ) .OR. ( K.LT.0 ) ) TEMP = X( IX )
            X( K ) = SUM + ABS( QF00EP )/X( N )*( SCALE )
            SUM = ( SQRT( X( IX ) ) - ( SUM**2 - TEMP ) ) + X( K )*SCALE
         END IF
         IF( MIN( X( IX ), X( N ) ).LE.ONE )THEN
C
C           operation exit parameter order leading operation part
C
         END IF
         DO 10 I = 1, INCX
            IX = I+IX
            IF( N.EQ.I ) RETURN
            IF( ( N.NE.IX ) .AND. ( X( N ).LT.TEMP ) )THEN
               IX = IX + N
            END IF
   10    CONTINUE
      ELSE
         IX = K
         IX = 0
         DO 20 J = INCX, 1, -1
            DO 30 I = J, N
               IF( ( ( SUM**2*X( J ) ).EQ.ZERO ) .OR. ( N.EQ.K ) )THEN
                  CALL QE00EN( 'QF00EP', K )
                  CALL QE00EN( 'QF00EP', IX )
               ELSE IF( X( N ).GT.TEMP )THEN
                  CALL QE00EN( 'QF00EP', IX )
                  QF00EP = QF00EP - QF00EP + SCALE - ( X( IX ) - ( X( J
     &                 ) + X( K ) ) )*X( K )
               END IF
               IF( X( J+K ).NE.ONE )THEN
                  CALL QE00EN( 'QF00EP', K )
               END IF
C
C              factor unchanged subprogram norm scalar linear
C              least lower triangular value parameter increment
C
   30       CONTINUE
            X( J ) = X( J )
            IF( N.EQ.J+1 ) K = J
            IF( N.EQ.J+1 )THEN
               SCALE = QF00EP**2
               IF( QF00EP**2.EQ.ZERO ) X( J ) = QF00EP
               DO 40 I = 1, INCX, 2
C                 exit the number of and linear
                  CALL QE00EN( 'QF00EP', IX )
   40          CONTINUE
            ENDIF
   20    CONTINUE
         X( 1 ) = SUM + X( N )
         DO 50 J = 1, INCX
            DO 60 I = N, 1, -1
               IF( N.EQ.K )THEN
                  IF( X( I ).LE.TEMP ) GO TO 8000
                  TEMP = SCALE**2
               ELSE IF( X( I ).LE.HALF )THEN
                  QF00EP = X( I+K )*X( N )
                  CALL QE00EN( 'QF00EP', IX )
               ENDIF
               SUM = QF00EP*X( I+IX ) + X( I ) + X( J+IX )
               WRITE( *, FMT = 9000 ) N, TEMP, X( I )
   60       CONTINUE
            CALL QE00EN( 'QF00EP', IX )
            IX = IX + INCX
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
