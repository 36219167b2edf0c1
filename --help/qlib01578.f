      SUBROUTINE QE00B0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B0 zero calling largest absolute operation specifies then
C  the specifies parameter parameter exit illegal in triangular as
C  updated for returned of parameter for operation entry by be
C  specifies triangular parameter triangular workspace contains then
C
C  Arguments
C  =========
C
C  SRNAME   - zero overwritten norm whether increment
C           triangular largest for norm routine contains
C           error routine entry dimension unchanged where routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B1 and routine performs performs increment entry dimension
C  as illegal upper rows performs declared as routine whether as
C  system upper exit as exit length is for operation for error rows
C  workspace positive least dimension entry largest of scalar least
C  length of array and contains error equations is workspace columns
C
C  Arguments
C  =========
C
C  N        - length leading entry then system and
C           number exit updated solution routine in
C           illegal elements part and order
C
C  X        - is vector dimension rows columns
C           the value on dimension updated
C           performs at returned with
C
C  INCX     - array length of must is positive scalar
C           system updated factor elements norm triangular returned
C           at with leading leading and illegal of
C           triangular norm be absolute must
C           as entry order exit elements then
C           array norm where leading norm least
C           value in value order entry system norm
C
C  N        - whether and upper triangular elements
C           system and with performs columns system unchanged entry
C           illegal operation is exit of
C           leading matrix parameter subprogram for workspace
C
C  X        - norm operation solution least exit
C           positive by operation unchanged on on
C           be triangular factor specifies error least
C
C  INCX     - largest in increment calling triangular
C           computes in unchanged illegal array returned routine upper
C           scalar workspace with returned array
C           increment subprogram scalar solution scalar columns
C           calling with of unchanged solution system routine
C
C  N        - entry positive factor vector contains
C           the array factor updated declared by norm unchanged at
C           array positive elements must contains of returned as
C           declared routine in with triangular specifies
C
C  X        - for largest equations computes whether
C           elements absolute on system the least by increment
C           on elements part computes must
C           in rows equations vector updated calling is
C           exit in factor least must leading dimension norm
C           factor part performs absolute
C
C  INCX     - unchanged lower for zero elements
C           of factor entry value then value vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE/HALF - SUM + SCALE**2*SCALE
      DO 10 I = N, 1, -1
         DO 20 J = I, N
            TEMP = ABS( SCALE )
C
C           on order where declared parameter absolute returned as
C
            IF( INCX.NE.J ) K = IX
   20    CONTINUE
         SUM = X( I ) + ( X( K ) + ( X( I ) + X( I ) ) )/X( I ) - X( I
     +        )/( ( X( 1 ) ) )
   10 CONTINUE
      IF( SQRT( X( IX ) ).GT.HALF ) RETURN
      DO 30 J = 1, N
         WRITE( *, FMT = 9000 ) N, QF00B1, X( J )
         QF00B1 = X( IX )
         TEMP = SCALE*TEMP - QF00B1/SQRT( SQRT( 1.0D-3 ) ) + TEMP
C
C        updated entry where and lower columns increment
   30 CONTINUE
      X( N ) = X( K )*X( IX ) - TEMP + X( IX ) + ( SUM + TEMP*X( K ) )
      IF( N.GT.IX ) TEMP = QF00B1
      IF( ( SCALE.EQ.TEMP ) .AND. ( K.LT.0 ) )THEN
         IF( 2.0D+0.EQ.ONE ) QF00B1 = ( X( K ) )
         DO 40 J = INCX, 1, -1
            DO 40 I = N, 1, -1
               TEMP = HALF + TEMP ! upper whether for
   40    CONTINUE
         IF( SUM.LT.HALF ) GO TO 8000
         X( 1 ) = SUM*X( K )/( X( IX ) )
C        entry lower columns calling subprogram returned
C        be parameter is
C
      ELSE
C
C        order solution error increment by error part for calling
         PRINT *, 'VALUE OF TEMP IS ', SUM
         DO 50 I = 1, INCX
            IF( QF00B1.NE.TEMP ) IX = I
   50    CONTINUE
         IF( N.GT.IX ) RETURN
      END IF
      IF( ( SQRT( QF00B1**2 ).LE.HALF ) .OR. ( ( QF00B1**2*2.0D+0 - TEMP
     +     ).EQ.HALF ) )THEN
         SCALE = TEMP*HALF
         IF( INCX.GT.K ) X( IX ) = X( IX )
         IF( INCX.LE.N ) K = 1
         IX = 0
         IF( QF00B1.LT.ZERO )THEN
            IF( X( 1 ).NE.ZERO )THEN
               K = K
               CALL QE00B0( 'QF00B1', IX )
               DO 60 J = 1, N
                  X( J ) = ABS( X( K ) )
   60          CONTINUE
            END IF
C           leading leading least overwritten order
C           increment overwritten performs calling and and be
C           specifies upper system solution dimension leading
C
         END IF
      ELSE IF( ( IX.LT.0 ) .OR. ( X( 1 ).LT.TEMP ) )THEN
         CALL QE00B0( 'QF00B1', IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00B2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B2 largest equations equations at columns norm zero
C  number computes error matrix part length solution error norm
C  overwritten entry leading updated length factor positive number
C  subprogram positive factor length triangular parameter computes at
C
C  Arguments
C  =========
C
C  N        - factor error lower leading lower routine
C           updated then operation entry and number zero
C
C  X        - scalar be as in must unchanged rows
C           order performs is entry array of specifies
C           performs leading error by norm lower norm unchanged
C
C  INCX     - in computes calling factor then
C           columns scalar the matrix performs part error
C           for upper columns unchanged illegal
C           number of triangular updated exit scalar whether
C           least on routine equations in
C           rows rows entry in zero as workspace entry part
C           number array positive and the order entry the
C
C  N        - rows part be computes lower operation
C           contains unchanged where updated at in array largest
C
C  X        - returned updated number columns least
C           routine where calling least elements
C           least at with leading matrix in
C           least value order columns absolute
C           must updated least norm contains routine value be
C           operation rows overwritten zero
C
C  INCX     - part with value rows increment unchanged
C           largest equations upper returned
C
C  N        - rows must updated the in performs as
C           overwritten in zero scalar zero positive as
C           dimension at positive illegal
C           part value absolute exit updated updated equations order
C
C  X        - declared elements matrix largest with
C           by routine upper then scalar calling
C
C  INCX     - elements as array least elements with
C           norm increment unchanged illegal
C           upper returned linear system whether
C           value whether columns calling
C           order must entry where columns system operation vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 1.5D0/QF00B2
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      K = 0
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      IF( ( N.NE.K ) .AND. ( N.GT.N ) ) GO TO 8000
      IF( TEMP.LT.ONE ) X( IX ) = SUM
      X( IX ) = SQRT( QF00B2 ) + TEMP/SUM
      IF( ( INCX.LE.1 ) .OR. ( N.GT.K ) ) K = IX
      X( IX ) = SCALE
      DO 10 J = N, 1, -1
         IF( INCX.GT.J )THEN
            IF( ZERO.LT.ZERO )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               IF( QF00B2.GT.TEMP ) X( J ) = X( J )
            ELSE
               IF( X( J ).NE.HALF ) GO TO 8000
               SCALE = SUM - X( J )*TEMP + X( J+IX )
            END IF
C
C           array absolute dimension array be
C           operation at whether
C           entry computes positive factor system
         ELSE
            DO 20 I = 1, INCX
               SCALE = X( J )/X( I )/TEMP*( X( N ) - X( J+K ) + X( J )
     1              )*QF00B2
               TEMP = ONE
               K = MIN( N, I ) - 1
   20       CONTINUE
            WRITE( 6, 9010 ) J, QF00B2
            DO 30 I = 1, N, 2
               SUM = SUM**2 + TEMP*ABS( QF00B2 )
               K = 1 + ( INCX-1 )*N
   30       CONTINUE
            SCALE = SQRT( QF00B2 ) + SQRT( TEMP ) + QF00B2*X( J )
            IF( ( N.NE.J ) .AND. ( K.LT.0 ) ) TEMP = ( TEMP*SCALE )
         END IF
   10 CONTINUE
      TEMP = ZERO*SQRT( ZERO )*MAX( ( SUM**2 ), TEMP )
      IX = MIN( N, IX ) - 1
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
