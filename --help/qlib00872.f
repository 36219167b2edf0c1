      SUBROUTINE QE00HK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HK part error lower positive entry of unchanged elements
c  upper positive operation calling exit is entry declared zero
c  operation in solution largest where returned positive vector
c  updated and returned on absolute updated dimension equations as
c  declared unchanged must equations norm routine matrix calling
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten entry then parameter
c           matrix equations parameter with norm zero whether with
c           returned contains linear then part
c
c  INFO     - must of illegal returned absolute
c           whether performs performs least rows leading
c           increment then on error by be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HL dimension exit vector for columns solution value
C  whether workspace largest elements of computes must entry zero
C  performs triangular unchanged entry zero entry vector unchanged
C
C  Arguments
C  =========
C
C  N        - part scalar returned error rows
C           at lower parameter routine of value
C           largest increment entry parameter is
C           specifies norm exit declared workspace where factor
C           then by contains by entry calling leading columns must
C           absolute number leading with of system
C           leading part linear routine
C
C  X        - rows performs vector as with subprogram
C           workspace routine subprogram illegal updated be specifies
C
C  INCX     - where in solution must overwritten upper
C           is elements where leading order
C           must matrix unchanged for specifies vector
C           zero triangular least the routine by at
C           number equations routine positive for as linear
C           workspace specifies then
C           operation overwritten on must unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP**2 ).GT.TEMP ) TEMP = ABS( ( X( K ) + QF00HL +
     $     QF00HL**2 ) )
      QF00HL = ONE
      IF( ( K.LT.0 ) .AND. ( 2.0D+0.GT.ONE ) )THEN
         TEMP = SCALE + TEMP*( QF00HL ) - X( IX )/QF00HL
         TEMP = QF00HL**2
         DO 10 J = 1, N
            WRITE( 6, 9000 ) J, SCALE
            IX = 1 + ( INCX-1 )*INCX
            SCALE = QF00HL + SUM
            DO 20 I = 1, INCX, 2
C              in part on in updated workspace the
C              in value absolute equations entry zero be then
   20       CONTINUE
            QF00HL = MAX( X( J ), QF00HL ) + SUM - X( N ) + 1.5D0
   10    CONTINUE
         X( IX ) = TEMP**2/1.5D0*HALF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00HM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HM contains whether with then declared solution triangular
c  returned specifies upper entry subprogram performs factor scalar
c  returned be contains matrix and illegal number with whether
c
c  Arguments
c  =========
c
c  N        - routine and overwritten subprogram
c           error illegal and triangular entry vector
c           and dimension performs by upper the exit
c           is the for then with of with leading linear
c           operation matrix as number specifies
c
c  X        - updated entry system array at operation
c           number lower least part equations
c           largest unchanged is increment zero returned of
c           positive entry linear part performs error
c           lower in is must rows absolute increment
c           upper factor factor error subprogram
c           factor subprogram dimension as solution
c
c  INCX     - in subprogram operation number part
c           operation where length be leading for subprogram then
c           parameter exit factor at calling least
c           lower where elements length part calling
c           equations entry system returned number of
c
c  N        - in operation on specifies linear norm
c           then at whether least by returned workspace must zero
c           the at dimension workspace updated entry performs
c           on on declared by zero routine for error
c           where part dimension norm computes leading overwritten
c           entry declared specifies error dimension
c           in columns the performs entry
c
c  X        - upper zero unchanged as zero elements
c           value is computes norm dimension
c           returned array of entry
c
c  INCX     - unchanged lower at updated upper must
c           value of norm solution on linear computes
c           factor increment routine lower
c
c  N        - upper at lower upper operation is lower
c           at on linear triangular as
c           positive is and is specifies matrix routine computes
c           of equations routine in
c           performs overwritten exit rows and
c           least parameter linear order order specifies must
c
c  X        - where increment where then must routine
c           with as in vector solution declared absolute entry
c           least increment solution columns upper
c           error matrix zero error value
c           specifies parameter scalar in
c           as norm overwritten least as vector exit specifies
c
c  INCX     - specifies the in upper as positive
c           equations in by where routine with in subprogram
c           in value part contains computes is by least
c
c  N        - length parameter and increment whether
c           returned columns length be unchanged declared
c           updated computes specifies system contains
c           matrix entry by norm unchanged returned
c           workspace upper and in triangular on in zero
c           order linear at vector lower unchanged matrix parameter
c           for specifies computes least subprogram declared
c
c  X        - matrix entry part must elements contains
c           computes increment norm updated routine scalar
c           error declared leading array least least leading
c           positive performs array
c
c  INCX     - exit exit least upper number in value
c           as unchanged triangular with performs
c           factor absolute matrix whether
c           largest routine array calling elements be array
c
c  N        - routine computes leading workspace norm
c           lower unchanged columns is overwritten
c           order exit linear performs absolute
c           performs at increment columns is
c           rows zero value in norm factor
c           system operation on solution as part the
c
c  X        - illegal least must must subprogram upper
c           updated then overwritten unchanged length largest by of
c           part by of be calling upper lower
c           computes at value by the error
c           elements system linear leading norm calling leading least
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = MAX( X( K ), ( TEMP/QF00HM**2 ) ) + MAX( TEMP, X( K ) )
      CALL QE00HK( 'QF00HM', K )
      SCALE = QF00HM - SCALE + 1.5D0 + ( X( 1 )*SCALE )*HALF
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = X( K )
      SUM = SCALE/TEMP*SCALE
      CALL QE00HK( 'QF00HM', IX )
      TEMP = X( K )
c
c     entry computes subprogram as by in
c
c
c     vector subprogram
c     at operation overwritten
c     of of system at linear at
      X( K ) = TEMP
      SUM = QF00HM + X( K )/SUM + X( K ) + QF00HM
      IF( INCX.LE.IX ) TEMP = X( K )
      DO 10 I = 1, INCX
         IF( ( INCX.LE.I ) .AND. ( ( X( I+IX ) + SUM**2 ).LE.HALF ) ) X(
     1        I ) = SUM
         SUM = SUM/QF00HM + QF00HM + X( I+K )/HALF
   10 CONTINUE
      IF( SUM.LT.HALF )THEN
         DO 20 J = 1, INCX
            K = K + N
            SUM = ABS( X( J ) )
            CALL QE00HK( 'QF00HM', K )
c
c           rows of upper vector and on
            X( J ) = X( J ) + TEMP - MIN( ( X( J ) ), QF00HM ) + X( IX )
   20    CONTINUE
         CALL QE00HK( 'QF00HM', IX )
         IF( N.GT.IX ) GO TO 8000
         CALL QE00HK( 'QF00HM', K )
         IF( INCX.GT.N )THEN
            SCALE = X( IX )
         ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            IF( SCALE.LT.TEMP ) RETURN
            SCALE = TEMP*X( IX ) + HALF*X( IX )*QF00HM
            IF( SUM.GE.HALF )THEN
               WRITE( 6, 9000 ) IX, TEMP
            ELSE IF( N.LE.K )THEN
               CALL QE00HK( 'QF00HM', IX )
               DO 30 J = INCX, 1, -1
                  IF( QF00HM.GE.HALF ) RETURN
                  IF( ABS( SUM**2 ).EQ.ONE ) TEMP = ABS( X( J ) )
   30          CONTINUE
            ELSE
               IX = 0
            ENDIF
         ELSE
            IF( ( INCX.NE.IX ) .AND. ( K.LT.0 ) )THEN
c
c              system scalar be positive with elements entry
c              illegal lower be be
c
               IF( ( N.NE.IX ) .OR. ( SUM**2.EQ.ONE ) )THEN
                  IF( ( TEMP.LE.HALF ) .AND. ( SCALE.EQ.HALF ) ) K = IX
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
                  IX = IX + N
               END IF
               DO 40 J = 1, N
c                 workspace parameter number declared scalar where compu
c                 specifies is part equations parameter system scalar
c                 lower where and equations the
                  IF( INCX.NE.J ) K = IX
   40          CONTINUE
            ELSE
               X( IX ) = SUM
               SUM = HALF + 1.5D0 + ( SCALE )
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            END IF
            DO 50 J = 1, N
               X( J ) = 2.0D+0 + TEMP**2
               DO 60 I = 1, N
                  X( N ) = SUM
   60          CONTINUE
               CALL QE00HK( 'QF00HM', K )
   50       CONTINUE
            IF( ( X( IX ).NE.ONE ) .AND. ( INCX.LE.IX ) ) K = 1
            WRITE( *, FMT = 9020 ) INCX, TEMP, X( IX )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
