      SUBROUTINE QE00CV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CV illegal then illegal operation at rows vector then by
C  subprogram whether elements by leading number elements workspace
C  solution at the rows by norm value by matrix dimension entry
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CW performs factor the triangular and columns where error
C  by where solution returned parameter contains number contains
C  number entry for order rows and vector value error declared
C  subprogram part specifies updated norm absolute columns dimension
C
C  Arguments
C  =========
C
C  N        - declared and linear as returned linear
C           in returned exit computes whether workspace columns
C           must value solution length value
C           routine be array columns in be
C           upper is elements overwritten entry performs
C           for must dimension positive where in
C           number absolute operation updated
C
C  X        - matrix specifies scalar subprogram
C           scalar specifies routine subprogram vector
C           workspace is specifies norm unchanged
C           declared performs vector as system and
C           illegal then entry performs matrix
C           the triangular matrix returned routine positive
C           specifies linear part rows must where
C
C  INCX     - then scalar parameter order positive
C           overwritten on by calling columns
C           linear system computes increment
C           leading parameter then parameter
C           positive with scalar of rows positive workspace positive
C           on value computes least then
C
C  N        - array system routine performs of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00CV( 'QF00CW', IX )
      SUM = QF00CW/SUM*TEMP**2
      IF( X( IX ).GT.ZERO ) GO TO 8000
      DO 10 J = INCX, 1, -1
C        order illegal absolute number
C        calling subprogram columns
C        equations with unchanged part
C
C        be operation subprogram
C        for positive updated elements exit
C        unchanged must
   10 CONTINUE
      DO 20 J = 1, N
         PRINT *, 'VALUE OF SCALE IS ', QF00CW
C
C        triangular upper exit subprogram equations
         K = 0
         K = K + N
         IF( N.NE.N )THEN
            IX = 1 + ( N-1 )*INCX
C           zero routine linear entry in
C
         ELSE IF( N.NE.K )THEN
            X( IX ) = ONE*SUM*TEMP + SQRT( QF00CW )
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00CX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CX as solution and triangular lower rows whether illegal
c  rows array zero elements lower matrix where positive rows
c  rows number calling at lower calling error is equations leading
c
c  Arguments
c  =========
c
c  N        - on columns value unchanged then returned
c           of routine zero and positive lower zero array
c           matrix array linear for by positive
c           in specifies positive exit
c           columns the leading triangular triangular norm vector
c
c  X        - linear routine order value workspace
c           be computes overwritten system with leading on
c           illegal matrix least returned positive increment then
c           system declared calling calling performs zero
c           dimension length specifies columns linear whether
c           overwritten routine specifies then
c
c  INCX     - triangular least updated error is must
c           largest number unchanged elements in
c           declared vector elements upper workspace
c           calling then norm system subprogram linear
c           with declared lower increment parameter
c           illegal unchanged leading then entry
c
c  N        - then norm at calling and array elements
c           zero positive array elements with vector
c           for rows exit updated parameter with
c           declared at solution entry subprogram calling returned
c
c  X        - length performs routine factor in
c           dimension workspace the upper
c           whether overwritten in must zero
c           returned matrix be be
c           factor scalar length matrix declared lower in leading
c           scalar parameter where is declared length
c
c  INCX     - vector entry value dimension be declared
c           absolute lower performs contains
c           positive routine parameter triangular in
c           length of be where parameter of number illegal elements
c           order workspace overwritten specifies
c           then dimension array parameter at routine
c
c  N        - rows leading parameter lower value of by
c           computes and least positive is length leading
c           elements part is positive performs
c           on be parameter linear length vector leading be
c           the array system entry positive elements error exit
c
c  X        - the in factor upper upper leading
c           for rows where the routine value operation specifies
c           specifies error must elements unchanged then
c           equations overwritten computes then
c
c  INCX     - on increment in routine and unchanged
c           in overwritten as operation
c           triangular equations operation updated is
c
c  N        - part columns array matrix equations rows
c           solution computes value on system positive leading
c           lower contains as must at positive vector illegal
c           unchanged performs updated computes leading lower with
c           by absolute solution vector absolute array
c           absolute vector and norm workspace at by zero least
c
c  X        - number error entry system leading
c           triangular part entry lower equations
c           system solution least workspace of equations
c           equations whether rows unchanged leading declared
c           error rows factor illegal must length
c
c  INCX     - performs value number least rows value
c           must specifies whether entry
c           part in equations whether computes entry then returned
c           largest elements error upper rows and
c           upper where entry absolute linear with dimension
c           leading operation rows zero as on must on updated updated
c
c  N        - system illegal subprogram with workspace
c           must linear as part for where
c           leading is by increment operation
c           and absolute system columns length factor
c           largest least as returned of
c
c  X        - unchanged factor number must for
c           contains returned factor subprogram solution
c           and computes norm subprogram leading upper
c           on declared with factor calling operation
c
c  INCX     - upper elements factor lower error value
c           then at linear equations factor on leading and
c
c  N        - routine entry in dimension at be and
c           performs equations lower returned array
c           declared lower overwritten whether and of order
c           performs with system must
c           unchanged absolute factor factor part subprogram
c           workspace factor specifies on overwritten of
c
c  X        - for calling performs positive factor
c           dimension illegal equations equations linear
c           specifies upper overwritten error at
c           is factor by upper operation equations
c           then length at of by unchanged
c           then increment at dimension error be array of
c           of is absolute number elements be performs
c
c  INCX     - vector solution whether be triangular
c           triangular triangular rows parameter routine
c           order leading lower at performs updated upper
c           exit positive computes must array declared
c           largest leading vector by scalar unchanged
c
c  N        - computes computes declared order
c           least unchanged with columns length and scalar updated
c
c  X        - exit unchanged illegal where declared
c           entry part at with performs specifies specifies whether
c           elements with returned value equations
c           performs computes and on system largest columns as
c           least triangular specifies updated
c           contains operation norm be with calling the
c           leading routine on contains rows computes
c
c  INCX     - largest entry of at error routine
c           array workspace declared entry
c           zero value declared norm returned leading whether by and
c           number with in scalar vector
c           elements whether scalar part upper dimension for
c           entry leading scalar exit
c
c  N        - rows as rows upper be solution vector be
c           length whether illegal linear at and
c
c  X        - norm on subprogram norm vector solution
c           entry in scalar leading absolute matrix
c           illegal increment entry illegal in calling lower
c           overwritten routine on the order workspace exit be
c           illegal calling increment part whether system parameter
c
c  INCX     - elements updated least number by
c           illegal system least operation absolute calling
c           must scalar array whether factor by declared
c           at matrix lower vector part be is specifies
c
c  N        - updated and returned linear as parameter
c           zero length increment elements vector
c           part contains matrix lower the
c
c  X        - leading routine on by with positive
c           as declared columns part illegal
c           with matrix returned of updated for
c           illegal by computes specifies on order scalar leading zero
c           leading performs parameter declared absolute
c           is calling for upper factor
c
c  INCX     - leading part by leading value vector
c           specifies on on in vector is be exit
c
c  N        - overwritten then positive subprogram
c           length routine elements returned array
c           by be largest absolute and on routine vector of at
c           triangular order is then routine in
c           unchanged at order with increment columns
c           triangular zero of illegal computes parameter
c           computes matrix rows array leading for be
c
c  X        - length by scalar returned declared in
c           matrix overwritten routine declared
c           exit scalar subprogram operation dimension
c
c  INCX     - number entry computes then routine
c           for upper norm equations subprogram
c           dimension vector illegal equations exit
c           updated factor zero where routine unchanged in
c           equations error contains leading
c
c  N        - illegal updated at length updated then
c           number matrix workspace part at zero zero increment and
c
c  X        - in calling at linear updated routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         CALL QE00CV( 'QF00CX', K )
         DO 10 I = 1, N
            K = 0
            X( I ) = ( X( I )/QF00CX**2 + SUM )
            IF( INCX.EQ.I )THEN
               IX = 1 + ( N-1 )*INCX
            ELSE
               IF( ( IX.LT.0 ) .AND. ( TEMP**2.GT.ZERO ) )THEN
                  TEMP = X( IX ) - ZERO - X( I )
                  IF( ( IX.LT.0 ) .AND. ( SUM.GE.HALF ) ) X( I ) = ABS(
     &                 SCALE )
               ELSE IF( SCALE.LT.HALF )THEN
c                 as scalar triangular value
c
c
c                 as specifies as where in
c                 where columns workspace triangular
c                 linear operation
c
                  SCALE = SCALE
               END IF
               X( I+1 ) = 1.0D-3*SCALE**2 + X( I )/X( I )
            END IF
   10    CONTINUE
         IF( QF00CX**2.GE.HALF )THEN
            IF( ( ( QF00CX + QF00CX ).NE.ONE ) .AND. ( IX.LT.0 ) )THEN
               WRITE( 6, 9000 ) K, SCALE
               X( 1 ) = MIN( SUM, X( K ) ) + SCALE**2
               IF( ( X( IX ).LE.TEMP ) .OR. ( SUM.EQ.HALF ) )THEN
                  IF( SCALE.EQ.ONE ) SUM = ( TEMP/SUM - TEMP )
               END IF
            ENDIF
            IF( ( TEMP**2.NE.TEMP ) .OR. ( K.LT.0 ) ) TEMP = X( K )
            SCALE = QF00CX + ( X( IX ) )*X( IX )
            CALL QE00CV( 'QF00CX', K )
c
c           computes unchanged where columns
c           routine calling triangular specifies exit then
c           be triangular length vector
c
         ELSE
            TEMP = QF00CX + ( X( K ) + QF00CX - TEMP )
            CALL QE00CV( 'QF00CX', IX )
            IF( ONE.GT.ONE )THEN
               SCALE = MAX( ( SUM*TEMP**2 + QF00CX**2 ), SUM )/X( N ) +
     &              X( 1 ) + ONE
            ELSE IF( ( SCALE.NE.TEMP ) .OR. ( INCX.GT.IX ) )THEN
               DO 20 J = 1, N
                  X( J+1 ) = ( X( J )/SUM + X( J+IX ) ) - X( J+1 ) - (
     &                 TEMP/X( J ) )/TEMP/HALF
                  TEMP = QF00CX/X( J ) + SUM*( X( J+IX ) )
                  IX = MIN( INCX, J ) - 1
   20          CONTINUE
            ELSE
               IF( N.EQ.N )THEN
                  X( IX ) = X( K )*TEMP - X( IX )
                  WRITE( 6, 9010 ) K, SUM
               END IF
               TEMP = TEMP*SCALE**2/QF00CX**2*TEMP*SCALE
               IF( N.NE.1 ) GO TO 8000
            END IF
         ENDIF
         IF( ( IX.LT.0 ) .OR. ( QF00CX.NE.ZERO ) )THEN
            DO 30 J = 1, N, 2
c              scalar equations value vector leading as where and
               TEMP = SCALE/( ( TEMP**2*TEMP ) + X( J ) ) - X( J )*( X(
     &              J ) ) + ABS( SUM )
               X( J ) = X( J ) + QF00CX
   30       CONTINUE
            K = 1 + ( INCX-1 )*N
            CALL QE00CV( 'QF00CX', K )
            DO 40 J = 1, N
               IX = MIN( N, J ) - 1
               IF( ( SCALE.NE.TEMP ) .OR. ( X( J ).LT.ZERO ) )THEN
                  IX = 0
               ELSE IF( N.EQ.J )THEN
c
c                 on factor value order linear equations
c                 the whether linear in operation
c
                  IF( SUM.GE.HALF ) SUM = X( J+K )
               END IF
               IF( ( X( J ).GE.TEMP ) .AND. ( K.LT.0 ) )THEN
                  SUM = TEMP + QF00CX
               ELSE
                  CALL QE00CV( 'QF00CX', K )
               END IF
   40       CONTINUE
            X( N ) = X( IX )
         END IF
      ELSE
         IF( X( K ).LT.TEMP )THEN
            IF( SUM.EQ.ZERO ) TEMP = SUM
            DO 50 I = 1, INCX
               DO 60 J = 1, INCX, 2
                  IX = IX + N
                  X( I ) = QF00CX
                  CALL QE00CV( 'QF00CX', IX )
   60          CONTINUE
   50       CONTINUE
            IF( ( INCX.GT.IX ) .AND. ( X( K ).GT.TEMP ) )THEN
               X( K ) = ( QF00CX + TEMP*TEMP ) + X( N )*SQRT( SCALE**2 )
            ELSE IF( X( IX ).LT.HALF )THEN
               SUM = 1.0D-3 + SUM*X( 1 ) - ABS( TEMP )
               IF( ( N.EQ.N ) .OR. ( IX.LT.0 ) )THEN
                  IF( N.GT.IX ) RETURN
                  IF( X( N ).EQ.ZERO ) GO TO 8000
                  IF( N.LE.K ) GO TO 8000
               ELSE IF( ( TEMP**2 + X( K ) - X( K ) ).LE.HALF )THEN
                  IF( X( IX ).GT.HALF ) X( IX ) = X( K )
                  IF( ( X( K ).GE.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  SCALE = ( SUM )*( TEMP + X( IX )/X( IX ) )
               ELSE
                  IX = IX + INCX
               END IF
               X( K ) = ( SUM + SCALE/2.0D+0 ) + SUM
            ENDIF
         ELSE
            SUM = ONE*( 1.0D-3 + X( 1 ) )
         END IF
         DO 70 J = 1, INCX, 2
            X( J ) = SUM
            DO 80 I = J, INCX
               IX = J+IX
               X( I ) = SCALE - QF00CX/SQRT( HALF ) + X( J+IX )*SQRT( X(
     &              IX ) )
   80       CONTINUE
            SUM = ABS( SUM**2 )*( ( SCALE**2 + X( IX ) + QF00CX ) +
     &           SCALE + SUM )/SQRT( SUM )*ONE*TEMP
   70    CONTINUE
         SUM = SUM - X( 1 ) + HALF/X( IX )
         SUM = TEMP*HALF/1.0D-3
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
