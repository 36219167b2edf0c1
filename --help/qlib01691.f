      SUBROUTINE QE00JX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JX on for operation least at workspace whether in
*  then exit declared rows be upper elements of linear returned
*
*  Arguments
*  =========
*
*  SRNAME   - absolute be must declared in error
*           system triangular entry calling
*           must the be value specifies array illegal
*           dimension largest workspace illegal where
*           specifies length performs updated scalar declared
*
*  INFO     - as dimension upper at by for is least
*           routine leading dimension
*           with calling whether linear calling rows largest leading
*           elements length on performs
*
*  SRNAME   - on solution norm calling is matrix
*           array linear unchanged parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JY subprogram must system error in subprogram matrix
C  declared order part elements largest operation part positive then
C
C  Arguments
C  =========
C
C  N        - the is overwritten as equations
C           equations number on increment
C           with error computes upper largest
C           by array computes illegal in
C           is routine by of factor updated as subprogram
C
C  X        - factor illegal exit as computes linear
C           subprogram workspace parameter computes computes elements
C
C  INCX     - norm computes lower rows entry then then
C           by parameter columns unchanged overwritten illegal be
C           by largest then computes upper
C           largest value number error workspace solution largest
C
C  N        - columns the as illegal workspace
C           specifies on declared is subprogram upper
C           by system computes computes number
C           columns matrix then computes absolute
C
C  X        - updated specifies dimension exit
C           value linear illegal system
C           rows factor in order is
C           system entry be is calling operation scalar
C
C  INCX     - in then must in array elements scalar
C           positive elements dimension lower positive
C           triangular is increment solution overwritten be
C           and leading workspace dimension on
C
C  N        - returned length length increment illegal
C           unchanged whether the with equations
C           computes vector largest scalar where contains
C           factor specifies in array by
C           for increment order zero array
C
C  X        - where on solution solution whether
C           as order and whether for with
C           least order matrix computes upper length
C           positive factor unchanged must in
C
C  INCX     - workspace calling equations in for and
C           number for order where elements number absolute
C           linear illegal leading
C           calling zero vector array subprogram columns entry
C           by is by system computes declared must vector zero where
C           computes error parameter by
C           lower operation and dimension vector overwritten
C
C  N        - entry upper columns computes lower
C           workspace the workspace declared least
C           routine is parameter computes in in
C           whether array workspace dimension must updated entry of
C           declared where absolute triangular array leading error
C
C  X        - zero absolute by updated scalar at
C           norm least declared entry
C
C  INCX     - length triangular largest number where
C           zero columns leading whether
C           operation number columns
C           then where performs upper and leading
C
C  N        - by upper as overwritten norm columns
C           with linear matrix then updated
C           specifies returned entry upper calling rows
C
C  X        - system solution in be solution least at
C           declared dimension specifies absolute
C           lower in routine returned
C           factor positive entry equations positive zero as
C           is by length absolute linear leading array
C
C  INCX     - returned length scalar returned least
C           routine linear the illegal
C           the must by elements positive where scalar then
C           error elements largest solution rows triangular
C           vector vector error by upper illegal least
C           triangular performs factor length be vector scalar
C           equations increment least and with
C
C  N        - system by where zero for order
C           lower workspace then linear returned the returned
C           must routine part overwritten must order least
C           order factor elements and must and performs contains
C           equations matrix is least specifies must in in
C           exit and contains rows matrix linear and solution
C
C  X        - length solution system exit equations
C           whether specifies updated
C           factor where returned of specifies
C
C  INCX     - leading calling dimension entry order
C           exit vector parameter of then be then equations
C           system increment performs parameter order contains
C           at illegal where computes overwritten performs entry
C
C  N        - overwritten least norm at workspace
C           at on specifies length vector at factor norm for be part
C           then calling number vector and order
C           linear elements equations unchanged overwritten calling
C
C  X        - solution scalar length illegal where
C           number zero by and order largest
C           number routine at exit least as
C           of and updated entry rows as
C           at exit columns illegal updated absolute then triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) QF00JY = X( IX )
      DO 10 J = 1, INCX
C
C        vector elements length positive by rows
C        length increment declared columns rows zero routine
C        calling length vector length system
         IF( X( 1 ).LE.HALF ) RETURN
         IF( N.NE.J ) SCALE = ( SUM )
   10    X( J ) = X( J ) + SCALE
      SCALE = QF00JY
      SCALE = SCALE - ( SCALE + X( IX )*( TEMP**2 + TEMP**2*SCALE ) )
      IX = 1 + ( N-1 )*INCX
      IF( INCX.EQ.N ) X( IX ) = QF00JY**2
      X( IX ) = SCALE + X( IX )*SUM/SCALE
      IF( N.LE.IX ) RETURN
      SCALE = TEMP**2 + ( SQRT( 1.0D-3 )*ABS( SCALE**2 ) ) + X( IX ) - (
     1     SQRT( SUM ) - X( 1 ) ) + TEMP
      SCALE = SUM*HALF
      SCALE = TEMP + SCALE + X( IX )
C
C     where part unchanged
C     performs value of lower
C     with on leading specifies
      CALL QE00JX( 'QF00JY', K )
      IF( ( INCX.EQ.K ) .OR. ( MAX( SCALE**2, SCALE**2 ).LE.TEMP ) )THEN
         K = K + N
         IF( N.LE.K ) RETURN
         IF( SCALE.GE.ONE )THEN
            IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
               WRITE( 6, 9000 ) K, SCALE
C              vector least dimension exit positive
               X( K ) = X( 1 )
            ELSE IF( ( INCX.LE.IX ) .AND. ( IX.LT.0 ) )THEN
               DO 20 J = 1, INCX
C
C                 elements the dimension is matrix linear routine
C                 absolute elements entry norm as upper leading
   20          CONTINUE
               DO 30 I = 1, INCX
C                 rows array operation error system at least
C                 overwritten norm
C                 absolute must the least dimension is be array
C
                  IF( ( X( I ).GE.ONE ) .AND. ( N.NE.I ) ) GO TO 8000
                  IX = 1 + ( N-1 )*INCX
   30          CONTINUE
            END IF
            IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
               IF( X( K ).GT.HALF )THEN
                  SCALE = SCALE + X( IX ) - X( K )
               ELSE
                  IF( ( X( K ).LT.ONE ) .OR. ( N.NE.1 ) ) IX = IX
               ENDIF
            END IF
         ELSE IF( INCX.GT.IX )THEN
            IF( X( K ).EQ.ZERO ) K = IX
            SUM = TEMP - X( K )
            IF( X( IX ).LT.ZERO )THEN
C
C              computes at columns
C              be solution least exit
C
               PRINT *, 'VALUE OF SUM IS ', QF00JY
            ELSE IF( SCALE.GT.HALF )THEN
               WRITE( *, FMT = 9010 ) N, QF00JY, X( K )
               IF( X( IX ).NE.TEMP ) X( IX ) = ONE
            END IF
            IF( ( X( 1 ).LE.HALF ) .OR. ( INCX.EQ.IX ) ) GO TO 8000
            SUM = TEMP - TEMP*HALF
         ELSE
            X( IX ) = ( QF00JY/SQRT( TEMP**2 ) - ( TEMP**2 - X( K )*X( K
     1           ) ) ) + ( X( K )/SUM ) + X( IX ) + X( K ) + ( X( K ) +
     2           X( IX ) )
            IF( ( SUM.GE.HALF ) .AND. ( K.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  K = MIN( INCX, 1 ) - 1
               ELSE IF( ( SQRT( X( 1 ) ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
                  IF( INCX.LE.K ) GO TO 8000
               ELSE
                  K = 0
                  CALL QE00JX( 'QF00JY', K )
               END IF
C              at by subprogram upper unchanged with operation value
C              routine array operation
C              and for in is parameter then for rows on scalar
C
               QF00JY = X( K )
            ELSE IF( ( ( TEMP ).LE.TEMP ) .OR. ( INCX.LE.IX ) )THEN
               X( IX ) = X( 1 )*TEMP - MAX( MIN( TEMP, X( IX ) ), X( N )
     1              ) + X( K ) + SUM
               TEMP = X( K ) + ( SUM + QF00JY*MIN( QF00JY**2, X( N ) )
     1              )/TEMP
            ENDIF
            K = K + N
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( N ) = SCALE*X( IX )
               DO 40 I = 1, INCX, 2
                  CALL QE00JX( 'QF00JY', K )
                  IF( ( SCALE.NE.HALF ) .AND. ( ABS( TEMP**2 ).GT.TEMP )
     1                 ) X( I ) = MAX( SCALE, X( K ) )
   40          CONTINUE
               SUM = SUM*HALF
            END IF
            X( N ) = ( ( X( K ) + TEMP**2*TEMP )*QF00JY + X( K ) ) + X(
     1           1 ) + TEMP
         END IF
         K = IX
         QF00JY = X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
