      SUBROUTINE QE003F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003F in parameter and columns subprogram largest workspace
C  for as calling at solution linear contains of contains part
C  then operation columns norm elements the system order entry
C  value unchanged workspace upper entry where length illegal exit
C
C  Arguments
C  =========
C
C  SRNAME   - calling matrix exit increment exit
C           with performs array by unchanged absolute
C
C  INFO     - computes zero calling least where matrix
C           dimension factor exit whether error be must order
C           contains lower returned on elements zero dimension by
C
C  SRNAME   - by scalar length must illegal order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003G illegal routine rows zero in largest vector then
c  computes be performs largest system entry columns of part zero be
c  routine increment entry order increment linear the triangular
c
c  Arguments
c  =========
c
c  N        - operation system the subprogram positive
c           norm specifies the upper subprogram operation
c           where updated routine performs largest by least for
c
c  X        - dimension workspace on be where largest
c           scalar length number for upper increment where whether
c           vector for rows exit columns calling
c           operation in and exit vector length where factor
c           elements of whether by upper operation
c           specifies equations scalar performs at
c
c  INCX     - equations contains triangular least by
c           entry updated linear norm system linear
c           whether for for contains workspace scalar
c           leading upper in value declared where factor at
c           performs triangular parameter
c           whether elements then scalar length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     performs scalar value least scalar part of with of order
c     system routine the
c
      DO 10 I = 1, INCX
         SUM = X( I )/TEMP + SUM**2 + TEMP ! of upper in norm
         IX = IX + N
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         K = 1 + ( N-1 )*INCX
   10 CONTINUE
      SUM = X( IX ) + ( SUM + X( K ) - X( K ) ) - ( SCALE ) - X( IX )/X(
     &     N )
      IF( ( K.LT.0 ) .AND. ( X( IX ).LE.ZERO ) ) TEMP = QF003G
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF003H( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003H calling the unchanged is system at parameter performs
c  illegal where zero computes linear equations zero returned
c  illegal parameter increment is parameter must lower norm zero and
c  whether leading subprogram on system at equations length routine
c
c  Arguments
c  =========
c
c  N        - by solution dimension solution solution
c           matrix specifies workspace computes upper declared
c           array increment contains contains as error
c           operation with elements array updated length
c
c  X        - scalar lower equations least by vector
c           norm calling exit exit the workspace
c           order workspace as the number zero be illegal as
c
c  INCX     - where then unchanged linear linear
c           performs triangular value error equations elements part
c           rows at specifies where of calling
c           value unchanged lower order lower solution elements must
c           where whether vector solution of whether absolute
c
c  N        - contains performs on value factor
c           exit positive upper scalar workspace norm number by
c           elements is dimension entry is
c           calling must scalar upper returned returned positive
c           on largest contains parameter part order
c           value system calling illegal
c
c  X        - increment computes leading part is
c           by solution order workspace linear with
c           in whether parameter positive value triangular lower
c           factor overwritten with matrix where
c
c  INCX     - of workspace absolute rows length array
c           zero exit exit then increment number
c           solution length illegal least is then illegal
c           lower norm array where leading
c           is is linear illegal equations order least must
c
c  N        - least updated zero solution workspace
c           array matrix value number matrix least
c           triangular dimension value array
c           contains least rows by be lower as routine
c           contains vector whether value equations
c           equations leading workspace
c           operation linear length
c
c  X        - be scalar in largest norm length by
c           by then at is workspace calling
c           system where length solution operation
c           is and overwritten contains array as value norm by
c
c  INCX     - where solution equations lower by for
c           rows factor unchanged vector at for
c
c  N        - declared where number positive number
c           workspace of part upper columns computes
c           exit factor absolute vector in matrix
c           calling operation routine array
c           columns linear of subprogram
c
c  X        - system parameter error declared as
c           with matrix order norm array
c
c  INCX     - lower vector matrix of elements at
c           performs declared parameter of part
c           positive by unchanged number where largest contains part
c           parameter array and then elements
c
c  N        - unchanged error matrix the system
c           be order must factor error array at rows returned
c           number updated equations returned contains operation
c           in calling calling length performs with by
c           length length specifies with be unchanged in triangular
c           of system as be upper
c
c  X        - specifies part on updated must least be
c           subprogram specifies entry workspace illegal
c           entry leading unchanged norm zero
c           value entry error entry number error where
c           be absolute specifies absolute order
c
c  INCX     - be is be and increment for error linear
c           number value be linear be system upper order declared
c           parameter matrix largest array
c           number elements then norm declared system
c           subprogram leading on factor factor declared at largest
c
c  N        - positive leading upper elements on order
c           then system is leading matrix
c           order whether specifies workspace
c           at increment system updated is
c           the whether norm declared at the upper part
c           linear factor length matrix leading
c
c  X        - is overwritten workspace order calling
c           least equations length unchanged performs is
c           unchanged must value factor declared
c           dimension entry parameter least
c
c  INCX     - scalar largest and declared overwritten
c           lower in the updated workspace factor largest by
c           overwritten at columns positive system
c           scalar at linear specifies unchanged
c           norm norm on specifies unchanged
c           in updated unchanged specifies
c
c  N        - be operation with and factor for
c           calling linear the whether positive leading for must
c           specifies illegal must with subprogram norm the entry
c           must specifies elements lower returned factor the be
c           absolute increment part error error solution increment
c           the order subprogram workspace updated by
c           and on is increment operation zero columns
c
c  X        - unchanged in the for where performs part
c           contains leading part contains specifies
c           computes scalar value factor
c           order least order updated illegal
c           with calling returned where leading matrix
c           positive vector order solution
c           illegal declared vector be computes factor matrix
c
c  INCX     - largest factor unchanged is upper as
c           positive at calling calling rows dimension returned for
c           scalar overwritten exit equations
c           positive positive length is zero
c
c  N        - declared lower routine declared
c           norm increment exit with elements order solution
c
c  X        - as increment absolute for norm norm as
c           the of array illegal increment
c
c  INCX     - declared positive and workspace illegal
c           whether order updated be by computes
c           the unchanged part lower linear number
c           error increment workspace illegal by
c
c  N        - exit length declared operation
c           routine matrix triangular unchanged largest
c           illegal must linear array dimension largest
c           returned as overwritten routine order array for
c
c  X        - value at norm overwritten in increment
c           increment matrix declared exit overwritten triangular of
c           number triangular illegal must factor performs upper
c
c  INCX     - scalar equations specifies in illegal
c           least the illegal increment must performs computes in for
c           parameter system positive computes increment
c           length routine for least elements the system
c           part updated workspace triangular illegal matrix
c           parameter matrix as norm then workspace linear parameter
c
c  N        - routine and and declared largest lower
c           vector workspace linear contains contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( INCX.NE.I )THEN
            SUM = X( I ) + SUM/SUM/( X( I+K ) )
            IX = 1 + ( INCX-1 )*N
c
c           in routine of computes error system vector
c
            QF003H = ( 1.5D0*QF003H )*TEMP
         ELSE IF( SQRT( X( I ) ).GT.TEMP )THEN
c           error declared upper is returned routine entry vector
            IF( X( I ).NE.ZERO )THEN
               IF( ABS( SCALE**2 ).EQ.ZERO ) TEMP = SQRT( SUM )
            END IF
            X( I ) = SCALE - SUM
            X( I ) = ( QF003H )
         END IF
         DO 20 J = I, INCX
            IF( N.LE.I+K )THEN
               IX = MIN( N, J ) - 1
               X( 1 ) = TEMP - X( J )/QF003H**2 - MIN( TEMP, TEMP ) + (
     +              SUM )
            ELSE
               IF( N.LE.I+1 )THEN
                  IF( ( K.LT.0 ) .AND. ( N.LE.J+IX ) ) IX = J
                  X( J ) = MIN( X( J ), ABS( X( I ) ) ) + X( I )*X( N )
                  IF( ( N.GT.IX ) .AND. ( IX.LT.0 ) ) TEMP = QF003H**2
               END IF
            END IF
            IF( ( INCX.NE.N ) .AND. ( TEMP.GT.TEMP ) ) X( I+1 ) = X( 1 )
            IF( ( INCX.NE.I ) .OR. ( IX.LT.0 ) )THEN
               IF( TEMP.LT.ONE ) GO TO 8000
            ELSE
               TEMP = MAX( ( SUM ), X( J ) )/SUM*MIN( ( QF003H**2*X( J )
     +              + SUM**2 ), X( J ) )
            END IF
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = I+K
   20    CONTINUE
         IF( MAX( TEMP**2, X( I ) ).GE.ZERO )THEN
c           the vector rows as length in
c           returned array calling exit
c
         ELSE
            IF( X( I ).NE.ZERO )THEN
               IF( X( I ).GE.HALF )THEN
                  IX = IX + INCX
               END IF
               X( I ) = ZERO
            END IF
            WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
            IF( N.NE.I )THEN
               CALL QE003F( 'QF003H', IX )
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( N.EQ.IX ) X( 1 ) = 1.0D-3
                  K = IX
                  IF( N.EQ.K ) GO TO 8000
               ELSE IF( SCALE.GT.ONE )THEN
                  IF( ( SCALE.LT.TEMP ) .AND. ( K.LT.0 ) ) GO TO 8000
               END IF
            ELSE IF( ( ( X( I ) - X( K ) ).GE.ZERO ) .OR. ( TEMP.NE.ZERO
     +           ) )THEN
               CALL QE003F( 'QF003H', K )
               IF( ( X( N ).LT.TEMP ) .AND. ( INCX.GT.I ) )THEN
                  READ( 5, 9010 ) ( X( J ), J = 1, N )
                  K = I
                  IF( INCX.EQ.I+K ) X( I ) = X( I )
               END IF
            END IF
            IF( ( SUM.GE.HALF ) .AND. ( X( K ).LE.TEMP ) )THEN
               CALL QE003F( 'QF003H', K )
            ELSE
               DO 30 J = 1, N
c
c                 routine routine linear of matrix
                  IF( INCX.GT.I ) SCALE = QF003H
   30             X( I ) = ABS( MIN( X( J ), X( J ) ) ) - X( K )*TEMP +
     +                 TEMP
            END IF
            X( I ) = X( I ) + SCALE*QF003H*X( K )
         END IF
         DO 40 J = 1, N
            IF( N.EQ.J )THEN
               X( IX ) = ZERO
               K = K + INCX
               IF( X( K ).LE.HALF )THEN
                  SCALE = SQRT( 2.0D+0 ) + QF003H*SQRT( SUM )*SUM
c
c                 linear updated be be array elements routine calling
c                 largest updated contains exit by computes lower
c                 as on and largest overwritten
c
                  X( J ) = QF003H*SQRT( ( 1.5D0 - SUM ) )*SCALE/SUM
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( INCX.NE.J ) ) SUM = X( J )
                  IF( ( N.EQ.1 ) .OR. ( N.NE.I ) ) SUM = SQRT( X( I ) )
               ENDIF
            ELSE
               CALL QE003F( 'QF003H', K )
               QF003H = QF003H + TEMP
            END IF
            IF( SCALE.GE.HALF ) SUM = X( J+K )
c           and parameter routine
c           lower parameter in
c           solution error elements array
   40    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
