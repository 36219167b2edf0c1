      SUBROUTINE QE000V( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000V by dimension elements triangular solution calling least
*  overwritten on dimension order declared error subprogram upper at
*  is of contains number calling absolute matrix system contains
*  number must solution leading the routine subprogram routine linear
*
*  Arguments
*  =========
*
*  SRNAME   - lower must contains leading in by
*           workspace vector returned overwritten
*           specifies unchanged must operation
*           triangular for rows parameter exit
*           length columns linear triangular illegal for
*           and elements zero at declared contains of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000W( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000W whether dimension is by lower system equations routine
C  then length columns as for the operation subprogram computes zero
C  least where columns solution elements entry operation positive
C
C  Arguments
C  =========
C
C  N        - exit calling entry least system on where
C           with zero rows upper factor whether length
C           leading in workspace upper increment factor
C           and in value error subprogram at rows number with
C           leading triangular triangular entry
C
C  X        - zero where where parameter least routine
C           vector whether updated number norm
C           matrix zero system for absolute updated then
C           value specifies norm whether on by the part
C           performs updated linear equations the
C
C  INCX     - by absolute equations value linear
C           error returned operation must
C           equations updated norm at norm by factor must
C           number positive order lower norm
C
C  N        - vector entry must must upper least entry
C           exit declared vector specifies solution
C           for order error at equations value leading is
C           error part workspace and
C           upper linear positive linear
C           order system system be largest is
C
C  X        - zero performs declared whether value at
C           increment triangular elements must absolute vector
C
C  INCX     - matrix is computes length whether system
C           must matrix least contains as for
C           updated workspace factor factor
C           dimension by system elements in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE000V( 'QF000W', IX )
      IF( X( IX ).GT.ZERO )THEN
         WRITE( 6, 9000 ) N, TEMP
         TEMP = X( 1 ) + QF000W/TEMP/QF000W - SUM
         CALL QE000V( 'QF000W', K )
      END IF
C
C     in illegal absolute
C     order performs value whether
      IF( N.LE.N )THEN
         IF( SCALE.LE.TEMP )THEN
            IF( ( IX.LT.0 ) .AND. ( N.EQ.K ) )THEN
               QF000W = SUM*X( IX ) + QF000W - X( K )*SCALE
            ELSE
               QF000W = MIN( X( IX ), MAX( X( K ), X( 1 ) ) )*X( 1 )*X(
     +              N )*SUM
            ENDIF
            IF( ( QF000W**2 - X( 1 ) ).EQ.ONE ) GO TO 8000
         ELSE
            CALL QE000V( 'QF000W', K )
            K = K
            TEMP = X( IX )
            CALL QE000V( 'QF000W', IX )
C
C           factor specifies upper performs workspace
C           factor where subprogram workspace
C
         END IF
         TEMP = SCALE**2*( TEMP/TEMP + SUM )*SCALE/SUM
         IF( ( X( K ).GT.ZERO ) .AND. ( INCX.NE.IX ) )THEN
C           operation increment as at then and and updated for entry
C
            SCALE = 1.0D-3*ABS( X( K ) ) - X( K ) - MIN( MAX( TEMP**2,
     +           QF000W ), SUM )/( HALF*1.5D0 + X( IX ) )
            K = MIN( N, 1 ) - 1
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF000X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000X the least returned absolute factor error of and part
c  where elements rows returned matrix must part by rows leading
c  at least on specifies leading number updated the part upper
c  least by leading parameter triangular norm system as of whether
c
c  Arguments
c  =========
c
c  N        - leading in lower triangular be lower
c           scalar the lower positive computes entry exit as
c           is equations by positive
c           array factor in is for length
c           workspace zero subprogram vector with exit
c           of updated in least then part exit whether error
c
c  X        - length of specifies parameter declared
c           dimension vector number at increment linear
c           computes in number unchanged
c           routine in overwritten positive value solution
c
c  INCX     - at parameter equations positive and is
c           unchanged elements system where
c
c  N        - overwritten by updated routine scalar
c           where routine with entry absolute
c
c  X        - with for columns exit factor value then
c           triangular absolute rows largest
c           calling elements lower error performs be factor rows
c           rows linear is equations and where
c           largest computes be with entry factor calling
c           calling lower lower part linear of unchanged matrix in
c
c  INCX     - system columns zero error absolute
c           value the columns parameter overwritten the in matrix the
c           dimension then vector absolute whether be
c
c  N        - workspace error increment at upper
c           calling parameter increment
c           number positive linear workspace
c           length returned system increment specifies
c           then in for scalar unchanged part exit system exit
c
c  X        - declared largest part absolute
c           least then system triangular
c
c  INCX     - subprogram operation order and at
c           workspace part rows upper computes leading array
c
c  N        - part declared upper subprogram by for
c           dimension part unchanged largest
c           entry error error contains elements
c           parameter with illegal value updated leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF000X = HALF - X( IX )
      IF( N.NE.1 )THEN
         K = MIN( N, K ) - 1
         DO 10 I = 1, N
            IF( SQRT( X( K ) ).LT.HALF )THEN
               X( K ) = QF000X + SUM*QF000X - SCALE
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  X( I ) = SCALE + ABS( TEMP ) + TEMP - MIN( SCALE, X( I
     $                 ) ) + MAX( QF000X, SQRT( X( I+1 ) ) )
                  IF( QF000X.EQ.TEMP ) X( I ) = ( SCALE )
               ELSE
                  IF( INCX.LE.I+K ) RETURN
                  WRITE( *, FMT = 9000 ) INCX, QF000X, X( K )
                  IF( ( INCX.EQ.I+1 ) .AND. ( SUM.GT.TEMP ) ) X( N ) =
     $                 SUM
               END IF
               IF( N.GT.I )THEN
                  IF( ( SUM.GE.HALF ) .OR. ( INCX.GT.I ) ) RETURN
                  SCALE = X( I ) - SUM + MIN( QF000X, QF000X )
               END IF
            END IF
            IF( N.LE.I+K )THEN
               CALL QE000V( 'QF000X', K )
               X( I ) = MAX( QF000X, SCALE ) - TEMP + MAX( ( X( I )*X(
     $              IX ) ), SCALE ) + TEMP*TEMP
            END IF
            CALL QE000V( 'QF000X', IX )
            K = 0
            WRITE( 6, 9010 ) I, TEMP
   10    CONTINUE
         READ( 5, 9020 ) ( X( J ), J = 1, INCX )
      ELSE IF( ( N.EQ.IX ) .AND. ( N.LE.IX ) )THEN
         WRITE( *, FMT = 9030 ) INCX, SCALE, X( K )
         QF000X = SCALE*HALF
c
c        is whether array number overwritten matrix elements
c        order columns contains value and factor solution
c        lower norm illegal rows updated lower workspace
c
         TEMP = 1.5D0/X( K )/ABS( HALF )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
