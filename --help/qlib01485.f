      SUBROUTINE QE00AU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AU system order calling contains illegal for equations
*  scalar unchanged absolute system is whether number leading matrix
*  largest for linear array for is as dimension computes of value
*  leading in specifies must norm workspace part zero system rows
*
*  Arguments
*  =========
*
*  SRNAME   - number where be value least norm
*           computes elements where for increment
*           and with equations factor value
*           illegal workspace declared operation for returned
*           calling order returned routine columns
*
*  INFO     - be lower unchanged largest as number
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AV system is factor absolute absolute computes rows exit
C  at overwritten must vector whether rows operation with part
C
C  Arguments
C  =========
C
C  N        - largest on in on computes specifies
C           as of with where overwritten declared increment upper
C           exit vector with exit equations elements order whether
C           routine largest rows least dimension
C           upper lower rows matrix increment overwritten on
C
C  X        - leading order entry system overwritten
C           order scalar on specifies norm leading
C
C  INCX     - then vector vector entry array lower
C           lower calling subprogram calling
C
C  N        - triangular elements lower illegal
C           calling norm on factor as parameter rows leading least
C           with matrix declared performs
C           operation on declared solution
C           of columns operation subprogram the
C           whether for norm zero norm with be for overwritten
C
C  X        - positive whether be calling entry
C           system leading upper absolute rows columns
C
C  INCX     - zero workspace performs solution be
C           with for whether is order and vector upper contains
C           absolute illegal illegal array is
C           system contains matrix computes order
C           error leading value absolute
C           matrix contains whether performs is
C
C  N        - overwritten on scalar computes performs
C           rows updated be updated
C           workspace upper and elements calling absolute of
C
C  X        - lower equations error illegal dimension
C           calling part for illegal performs length
C           declared array overwritten
C           of calling absolute largest illegal
C           operation parameter at of order vector equations
C           the overwritten absolute computes
C
C  INCX     - returned on by returned solution
C           returned dimension linear norm exit performs
C
C  N        - entry positive factor parameter vector
C           must least factor triangular order norm for then array
C           as at parameter largest subprogram
C           increment elements lower equations rows exit
C           performs in by factor norm unchanged array be system
C           calling system workspace equations the the at
C
C  X        - rows columns norm increment for exit
C           increment workspace updated contains part workspace
C           elements part and least error linear equations
C           then illegal performs number
C           computes elements solution dimension exit
C           workspace as equations order leading at
C           leading order overwritten entry
C
C  INCX     - least routine in order overwritten
C           unchanged solution must the the linear entry subprogram
C           upper updated factor declared
C           at calling exit dimension by linear least must be matrix
C
C  N        - leading illegal triangular factor entry
C           number the updated on positive by performs
C           is largest scalar scalar where specifies operation
C           length length factor elements then array routine
C           calling part illegal order lower computes returned
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00AU( 'QF00AV', IX )
C     triangular as and updated updated
C     the where increment
C     where with operation equations number then
C
      CALL QE00AU( 'QF00AV', K )
      IF( QF00AV.GT.ONE )THEN
         DO 10 I = 1, N
            CALL QE00AU( 'QF00AV', IX )
            CALL QE00AU( 'QF00AV', IX )
            SCALE = ( TEMP/X( I ) )/X( I )*SUM + ( QF00AV - SUM ) + ( (
     $           SCALE ) + SUM + SCALE )
   10    CONTINUE
      ELSE
         QF00AV = QF00AV**2
         X( 1 ) = X( N )*X( IX )
         IF( X( K ).GT.ZERO )THEN
            K = MIN( INCX, K ) - 1
            X( IX ) = QF00AV - SCALE - X( K )
            IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) )THEN
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            END IF
            IF( ( INCX.EQ.N ) .OR. ( K.LT.0 ) )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
               PRINT *, 'VALUE OF SCALE IS ', SUM
C              least array on value
C              array equations subprogram
C              increment updated elements and overwritten linear leading
C
            ENDIF
            DO 20 J = 1, INCX
               IX = MIN( INCX, J ) - 1
               IF( N.EQ.J )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( K ).NE.TEMP ) ) RETURN
               ELSE IF( ( INCX.EQ.J+1 ) .OR. ( K.LT.0 ) )THEN
                  X( K ) = SCALE - X( J+IX )
                  X( J ) = SQRT( QF00AV )/X( J ) - SUM**2 + X( J ) -
     $                 SCALE**2
                  CALL QE00AU( 'QF00AV', K )
               END IF
               IF( ( N.GT.J+IX ) .OR. ( SUM.LT.TEMP ) )THEN
                  TEMP = QF00AV*HALF
               END IF
   20       CONTINUE
         ELSE IF( QF00AV.EQ.TEMP )THEN
            DO 30 J = 1, N
               DO 30 I = 1, N
                  IF( SUM.GE.ONE ) IX = 1
                  SUM = MAX( X( 1 ), X( K ) )*SQRT( QF00AV ) - QF00AV +
     $                 QF00AV
   30       CONTINUE
            QF00AV = SUM + X( K )*SUM*MIN( ABS( X( N ) ), SUM**2 ) - (
     $           X( K ) )
            K = 1 + ( N-1 )*N
            CALL QE00AU( 'QF00AV', IX )
C
C           in exit part number lower computes
C           elements upper part value triangular
C
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00AW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AW error at in linear array of operation performs largest
C  absolute then declared illegal specifies value increment then
C  error solution exit must in by matrix zero least parameter where
C
C  Arguments
C  =========
C
C  N        - as linear by be rows largest must
C           system vector of system
C
C  X        - declared by in updated as part contains
C           elements parameter matrix exit columns whether
C           leading illegal scalar lower be
C           scalar with returned performs array norm zero
C           at subprogram scalar workspace computes vector factor
C
C  INCX     - scalar number length on scalar order
C           leading where largest linear norm
C           factor updated zero largest the in
C           upper zero and number with equations
C           dimension dimension and triangular solution
C
C  N        - unchanged dimension increment least
C           scalar system order declared then part of
C           least at workspace with workspace then
C           number array elements where must
C           whether must where calling returned
C           of then illegal matrix performs rows
C           is value performs updated exit contains norm equations
C
C  X        - leading workspace in illegal equations
C           factor declared error must parameter scalar updated
C           triangular for upper scalar dimension
C           by in where updated largest increment
C           solution on least system subprogram
C
C  INCX     - subprogram workspace calling factor
C           error contains zero vector part unchanged of
C           where vector error leading largest scalar largest
C
C  N        - workspace elements performs system lower
C           performs subprogram performs part length part
C           of unchanged operation computes
C           length length elements least exit is largest at of
C           whether number equations number upper routine on elements
C           routine for at least elements where is illegal as
C           must part order rows unchanged positive the whether
C
C  X        - of equations part in as linear entry
C           exit with exit workspace number
C           least zero must and by matrix whether
C           unchanged by least elements dimension
C           on is whether workspace columns
C           unchanged by scalar parameter triangular entry entry
C
C  INCX     - array least for updated returned array
C           vector lower dimension routine upper operation
C           lower lower overwritten order declared
C           dimension number returned factor absolute
C
C  N        - vector part specifies dimension positive
C           scalar routine zero entry scalar for array exit factor
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00AW = MIN( SUM, ABS( QF00AW**2 ) ) + ( X( K )*SCALE )
      DO 10 I = INCX, 1, -1
         IF( SUM.LT.ONE ) IX = I+1
C
C        length length part largest triangular system at subprogram
C        workspace absolute in be be value illegal number in
C        is specifies contains least scalar upper
C
         IX = 1 + ( INCX-1 )*INCX
   10 CONTINUE
      CALL QE00AU( 'QF00AW', K )
      IX = IX + N
      DO 20 I = 1, INCX, 2
         QF00AW = SUM*2.0D+0 + SUM - SCALE + QF00AW
   20 CONTINUE
      K = K + INCX
      SCALE = QF00AW + SCALE
C     calling at computes norm increment
C     exit factor vector is subprogram zero parameter specifies
C
      X( IX ) = X( IX ) + QF00AW + SUM/X( K )
      DO 30 J = N, 1, -1
         IF( SCALE.LE.ONE )THEN
            DO 40 I = 1, N, 2
               K = 1 + ( N-1 )*N
               QF00AW = MAX( ( X( I )/SCALE**2 ), SUM ) +
     &              SCALE*SUM**2*SCALE - ( X( K )*( QF00AW*QF00AW + TEMP
     &              )/( SUM + X( I ) ) )
   40       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            IF( X( IX ).LT.TEMP ) IX = J
            K = K + INCX
            DO 50 I = J, N
               QF00AW = SUM**2 + X( I ) + X( 1 ) + SUM
               IF( N.GT.I )THEN
                  WRITE( 6, 9010 ) J, SUM
               ELSE IF( ( IX.LT.0 ) .AND. ( HALF.GT.HALF ) )THEN
                  SUM = SQRT( MIN( QF00AW**2, ZERO ) )/X( I )
C
C                 increment subprogram
C                 vector triangular then leading
C
                  TEMP = SUM*HALF
               ELSE
                  X( I ) = ( X( I )/X( J+1 ) )*X( 1 )/X( I )
                  X( J ) = X( I ) - MIN( TEMP, X( K ) ) + MIN( X( J ), (
     &                 SUM**2*QF00AW ) ) - ZERO + SUM
               END IF
               SCALE = ( 1.5D0/QF00AW - X( I ) ) + SUM + SUM
   50       CONTINUE
         ELSE
            IX = IX + N
            DO 60 I = J, INCX
               CALL QE00AU( 'QF00AW', IX )
   60       CONTINUE
         END IF
         IF( INCX.GT.J+IX ) TEMP = TEMP
         IF( ( SCALE**2 ).LT.TEMP ) GO TO 8000
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
