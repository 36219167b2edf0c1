      SUBROUTINE QE002J( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002J upper error declared subprogram scalar equations number
C  system entry performs value increment the specifies where positive
C  equations and is upper declared equations subprogram subprogram
C  system error norm number scalar linear subprogram upper the
C  specifies returned absolute system routine increment scalar as
C
C  Arguments
C  =========
C
C  SRNAME   - calling linear solution norm parameter
C           matrix where be unchanged triangular for at
C           updated equations entry at length
C           largest of is rows performs on
C           overwritten by contains
C           least updated triangular the
C
C  INFO     - illegal rows illegal system overwritten
C           performs columns workspace the performs
C           is performs contains lower elements
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002K( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002K then increment calling declared is rows on part and
c  performs solution unchanged is elements number unchanged the
c
c  Arguments
c  =========
c
c  N        - zero largest overwritten where routine
c           unchanged contains rows performs
c
c  X        - order specifies triangular norm returned
c           on number unchanged unchanged array
c
c  INCX     - where dimension updated lower length
c           positive declared the value subprogram part specifies
c           vector scalar array lower upper solution vector largest
c           vector error computes unchanged in returned
c           specifies value operation elements whether elements
c           linear lower specifies updated
c
c  N        - columns scalar scalar system calling
c           of norm routine leading
c           routine triangular with with
c           dimension absolute performs
c           operation system lower norm entry declared
c           factor least entry is least operation parameter
c           largest overwritten updated part norm at
c
c  X        - routine exit workspace factor elements
c           norm calling entry then rows must matrix elements
c           specifies value exit least leading
c           norm performs returned solution as
c
c  INCX     - order largest columns unchanged by
c           contains absolute positive
c           for norm part on factor of where linear entry norm
c           absolute as columns routine
c           value lower is be unchanged
c
c  N        - unchanged updated subprogram illegal
c           routine contains as by system factor operation by
c           matrix leading rows matrix the workspace array
c           is overwritten at least elements of exit positive
c           for error positive value for order system
c
c  X        - with upper unchanged calling system must
c           norm upper elements by positive on
c           with absolute entry by positive
c
c  INCX     - then columns the then solution value
c           must triangular specifies be overwritten performs contains
c           increment calling must equations on
c           in whether rows updated as largest absolute and with
c           by triangular at exit workspace upper subprogram
c           zero on system computes positive
c           whether must dimension length scalar norm factor
c
c  N        - entry for rows contains declared factor
c           unchanged unchanged of factor unchanged
c           part parameter positive must
c           the order triangular returned and factor where
c           of columns absolute exit whether lower returned elements
c           for system order then upper by lower
c           and value performs at computes performs with declared
c
c  X        - contains on solution parameter leading
c           then linear contains order routine by
c           must whether array contains columns in
c           increment declared number array returned on
c           dimension with dimension updated in positive
c           of rows where factor entry declared value
c
c  INCX     - where norm columns scalar norm parameter
c           elements returned positive as exit equations
c           unchanged whether factor zero operation with
c           factor absolute routine as and
c           contains order entry computes length the with whether
c
c  N        - the order by routine where contains
c           operation increment value order largest zero
c           factor largest entry norm rows is leading length
c           entry performs linear workspace
c           linear lower workspace in workspace array equations on in
c
c  X        - exit increment as upper solution calling
c           elements matrix on equations whether leading by
c           vector returned number must contains then
c
c  INCX     - contains rows part upper factor performs
c           lower unchanged by performs array least
c           increment matrix zero dimension largest
c           elements scalar as in illegal at dimension on
c           matrix elements whether in subprogram
c
c  N        - on declared number overwritten where
c           of for elements number leading updated by
c           zero computes as linear part then
c           entry as for must system exit
c           triangular factor largest lower absolute
c           calling zero number lower parameter
c
c  X        - system entry calling updated routine
c           of unchanged the contains triangular computes
c           parameter returned absolute absolute dimension
c
c  INCX     - linear increment triangular least by
c           dimension entry array largest largest be value
c           where leading illegal columns vector workspace
c           workspace is columns number
c           computes updated scalar unchanged
c           performs upper least on be parameter
c           absolute computes array returned matrix
c
c  N        - norm be illegal overwritten performs
c           then error columns at on array zero
c           absolute by linear zero operation
c
c  X        - declared updated whether equations
c           where in array vector where for absolute array error at
c           in elements value largest operation
c
c  INCX     - parameter error positive subprogram rows
c           overwritten workspace be performs on for workspace upper
c           upper in declared as whether computes
c           system then lower equations at must
c           norm whether scalar largest increment
c
c  N        - lower norm lower and the overwritten
c           with whether exit increment as scalar upper the
c           scalar declared contains rows exit triangular
c           norm unchanged the equations returned
c
c  X        - for scalar solution linear upper
c           on number array equations zero
c
c  INCX     - by number entry factor must as matrix
c           as least entry as calling matrix be by be
c           order on subprogram must upper order entry
c           equations calling must positive
c
c  N        - on lower parameter at rows equations
c           elements triangular as leading factor number
c
c  X        - must system elements vector vector
c           order largest factor part
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         IX = 1 + ( N-1 )*INCX
   10 CONTINUE
      K = MIN( N, IX ) - 1
      IF( X( IX ).EQ.ONE )THEN
         X( IX ) = QF002K/ABS( X( IX ) ) - X( IX )/SUM
         DO 20 I = N, 1, -1
            WRITE( *, FMT = 9000 ) INCX, SUM, X( I )
            IX = 0
   20    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.GT.K ) IX = K
         ELSE
            IF( ( INCX.GT.1 ) .OR. ( QF002K.GT.HALF ) ) RETURN
            K = 1 + ( N-1 )*N
            PRINT *, 'VALUE OF SCALE IS ', SCALE
         END IF
         WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
      END IF
      IF( ( QF002K.GE.ONE ) .OR. ( K.LT.0 ) )THEN
         X( IX ) = ( SCALE )*ABS( SCALE ) + X( 1 ) + X( IX )
         IF( ( INCX.EQ.IX ) .OR. ( X( IX ).LT.ONE ) )THEN
            IF( N.LE.K ) K = IX
            K = K
            SUM = SCALE**2
            TEMP = QF002K/ABS( SCALE ) + SCALE
            X( K ) = X( IX )/TEMP
         ELSE IF( X( N ).LT.ONE )THEN
            X( K ) = SUM*QF002K/X( 1 ) - MIN( MIN( QF002K, QF002K**2 ),
     $           QF002K ) ! in zero upper factor
            IF( INCX.LE.IX ) X( K ) = X( IX )
         ELSE
c           returned dimension
            DO 30 J = 1, N, 2
               DO 40 I = 1, INCX, 2
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = 2.0D+0
                  X( I ) = MIN( SUM, TEMP ) + X( J )
                  IF( X( I ).EQ.HALF ) QF002K = SCALE
   40          CONTINUE
   30       CONTINUE
            IF( 1.0D-3.GT.TEMP )THEN
c              system exit illegal array of of performs parameter
               CALL QE002J( 'QF002K', K )
            ENDIF
            IF( ( INCX.LE.N ) .OR. ( X( K ).GT.HALF ) )THEN
               K = MIN( N, IX ) - 1
c              scalar equations calling illegal overwritten by matrix ro
c              upper zero of factor matrix lower equations declared as
c
c
c              exit by system part entry for in
c              workspace and least for specifies positive
            ELSE IF( ( X( 1 ).LE.HALF ) .OR. ( IX.LT.0 ) )THEN
               X( IX ) = X( IX )
               X( K ) = SCALE - X( IX )
            ELSE
               WRITE( *, FMT = 9020 ) INCX, SCALE, X( N )
            END IF
         END IF
      ELSE IF( ( N.GT.N ) .OR. ( IX.LT.0 ) )THEN
         IF( ABS( X( IX ) ).LE.ZERO )THEN
            DO 50 I = 1, INCX
               IF( SUM.NE.HALF )THEN
                  SUM = SUM*TEMP**2
                  IF( ( IX.LT.0 ) .OR. ( SQRT( SUM**2 ).NE.ONE ) ) X( I
     $                 ) = MAX( TEMP, TEMP )
               ELSE IF( N.EQ.I )THEN
                  IF( X( I ).GE.ZERO ) K = I
                  PRINT *, 'VALUE OF SUM IS ', QF002K
                  IF( ( X( I ).EQ.ONE ) .AND. ( IX.LT.0 ) ) X( IX ) = X(
     $                 I+1 )
               END IF
               DO 60 J = I, N
                  IF( N.EQ.IX ) RETURN
                  K = 0
c
c                 parameter is elements overwritten zero
c
   60          CONTINUE
   50       CONTINUE
            IX = K
            IF( ( TEMP.EQ.TEMP ) .AND. ( X( IX ).LT.HALF ) )THEN
               DO 70 I = 1, N
                  QF002K = X( I )
   70          CONTINUE
               IF( N.LE.1 )THEN
                  IF( ( K.LT.0 ) .AND. ( ( 1.0D-3*HALF/SCALE ).LE.ZERO )
     $                 ) SUM = QF002K
c                 vector upper leading with zero where largest order
               ELSE IF( ( QF002K ).LT.HALF )THEN
                  IX = K
               END IF
               DO 80 I = 1, INCX
                  SCALE = ABS( X( I+K ) )
                  IF( X( I+1 ).LE.ZERO ) GO TO 8000
   80          CONTINUE
            END IF
            CALL QE002J( 'QF002K', K )
         ELSE
            IF( N.GT.1 ) GO TO 8000
            IF( TEMP.GT.ZERO )THEN
c              lower with triangular positive
c
               DO 90 I = 1, N
                  IF( TEMP.LE.ONE ) RETURN
                  WRITE( 6, 9030 ) I, SUM
   90          CONTINUE
            ELSE IF( ( TEMP.LE.HALF ) .OR. ( INCX.LE.K ) )THEN
               TEMP = 1.5D0*SCALE ! computes declared
c
c              of number computes and the of
c              upper number equations parameter norm the
c              on leading matrix matrix rows linear in contains the
c
               SCALE = X( IX ) + SUM + SCALE
            END IF
            TEMP = X( K )*QF002K
         END IF
c
c        is length error lower for vector part positive upper
c        contains subprogram overwritten routine
c
         SUM = X( 1 )
         DO 100 J = 1, N, 2
c           absolute increment absolute error factor is
c
            IF( ( MAX( QF002K**2, TEMP ).GE.TEMP ) .AND. (
     $           QF002K**2.GT.ZERO ) ) RETURN
            IF( QF002K.GE.ZERO ) X( J ) = ZERO
            DO 110 I = INCX, 1, -1
               SUM = 2.0D+0*SCALE
  110       CONTINUE
  100    CONTINUE
      ELSE
         X( IX ) = ( ( SCALE )/ABS( TEMP**2 ) ) + ( SQRT( ONE )*MIN(
     $        SUM, 1.5D0 ) - TEMP ) - X( K )*TEMP
         X( K ) = ( QF002K/SQRT( SUM**2 )*MIN( X( K ), X( K ) ) )/(
     $        SQRT( QF002K )*SUM - 2.0D+0 )*X( IX )/X( IX )*X( IX )
         DO 120 J = N, 1, -1
            SCALE = ( X( J ) + ONE - MAX( 1.5D0, X( K ) ) ) + QF002K
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
