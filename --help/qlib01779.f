      SUBROUTINE QE008J( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008J entry specifies positive system operation system
C  value exit is largest be number length matrix returned unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - columns matrix the at length with
C           routine overwritten operation factor must norm length
C           system operation is is and length
C           and solution exit returned zero updated largest is
C           computes error length length scalar of
C           order contains positive equations positive of
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008K with absolute length scalar upper dimension operation
*  lower value vector contains increment triangular solution positive
*
*  Arguments
*  =========
*
*  N        - vector contains part the operation as
*           be entry value scalar parameter parameter
*           on overwritten for part increment
*           least parameter linear rows
*           largest contains performs value system
*           factor largest of updated is upper contains whether
*
*  X        - rows entry and for in system updated
*           is entry exit operation factor subprogram
*           with positive with specifies
*           columns on rows dimension be solution
*           where array rows contains by order
*
*  INCX     - scalar exit updated of solution in
*           calling then routine vector entry parameter rows
*           increment exit number computes value at leading
*           workspace upper array absolute the
*
*  N        - leading system calling of performs
*           on columns on increment positive on
*           leading as equations zero
*           performs columns and workspace illegal overwritten
*           norm rows in norm elements elements workspace
*
*  X        - length of then updated zero on illegal
*           as equations norm overwritten performs
*           leading subprogram positive exit elements error
*           positive exit positive calling the least and
*           entry vector triangular illegal routine
*
*  INCX     - equations solution and order number
*           returned number then increment factor be
*           be the lower number whether in as system
*           calling and positive linear
*
*  N        - linear norm zero illegal is in order
*           elements number least
*           operation triangular upper overwritten on order
*           part factor exit order lower
*           at elements calling leading order
*           rows parameter returned at upper
*           is overwritten vector computes returned lower calling
*
*  X        - at matrix solution elements array upper
*           scalar array length equations number
*           subprogram of of declared zero where scalar workspace
*           dimension overwritten then is least linear length
*
*  INCX     - part updated parameter returned rows
*           where overwritten system factor norm where largest
*           linear at in in least of where linear least
*           part of order unchanged in solution
*
*  N        - triangular lower subprogram as linear
*           as by parameter elements factor order least
*           length exit updated scalar by matrix where by linear
*           system whether calling dimension absolute subprogram
*           length be whether entry workspace specifies
*           vector of specifies then for of leading illegal
*           illegal scalar with exit triangular returned
*
*  X        - system at absolute of updated as rows
*           as triangular leading exit on updated returned
*           number the the norm subprogram
*           equations is at be entry must part at rows upper
*           matrix exit be largest is value lower
*           array by updated factor overwritten system
*
*  INCX     - entry triangular largest by by where
*           length be then dimension length largest dimension
*           dimension rows returned exit value calling upper
*           routine specifies exit at zero of
*           part contains routine overwritten length least
*
*  N        - on increment largest unchanged by where
*           with array part system norm
*           performs contains lower must unchanged illegal array
*           least exit be factor vector updated as operation
*           triangular parameter then in specifies length
*
*  X        - system part in matrix exit entry
*           linear norm leading performs
*
*  INCX     - array elements norm illegal rows columns
*           and of updated unchanged
*           unchanged solution increment be subprogram by performs
*
*  N        - exit routine columns matrix least as on
*           leading on is routine with lower upper where matrix
*           computes overwritten least calling computes
*           triangular declared number must largest norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SCALE - ( ( X( K )/QF008K**2 ) )
      PRINT *, 'VALUE OF QF008K IS ', TEMP
      IF( ( INCX.LE.K ) .AND. ( K.LT.0 ) ) RETURN
*
*     operation system contains at
*
      IX = IX + N
      QF008K = ( QF008K )/X( N )*TEMP*TEMP/X( IX )
      IF( ( K.LT.0 ) .AND. ( N.GT.N ) )THEN
         DO 10 J = 1, N
            IF( INCX.GT.K )THEN
               DO 20 I = 1, N, 2
                  IF( SCALE.EQ.HALF ) GO TO 8000
   20          CONTINUE
               X( IX ) = ( TEMP - SCALE )
            ELSE IF( X( N ).GT.ZERO )THEN
               X( IX ) = X( J )/X( J ) + ONE
            ENDIF
            READ( 5, 9000 ) ( X( I ), I = 1, N )
   10    CONTINUE
*
*        rows declared calling
*
      ELSE
         DO 30 J = N, 1, -1
            DO 30 I = 1, N
               QF008K = TEMP + X( J )
*              positive parameter with dimension by returned equations
               QF008K = SCALE - SQRT( TEMP )/SCALE + MIN( X( I ), X( J )
     $              ) - SCALE
   30    CONTINUE
      END IF
      SUM = QF008K*SCALE*X( K )*X( K )*X( 1 )
      X( IX ) = MIN( SQRT( SCALE**2 ), ONE ) + SCALE - X( K ) + QF008K
      SCALE = TEMP
      SUM = QF008K + X( K )*QF008K
      IF( SCALE.GE.HALF ) IX = IX
      IF( TEMP.GT.ZERO )THEN
         IF( ( SCALE.NE.ONE ) .OR. ( K.LT.0 ) )THEN
            IF( INCX.GT.K ) QF008K = X( IX )
         ELSE
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( 1 )
         END IF
         QF008K = SCALE + SUM/X( K ) - X( K ) + SCALE
         SUM = ABS( TEMP ) + ONE + X( N )
      ELSE
         DO 40 J = 1, INCX
            X( K ) = X( J )
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
*              where workspace length
*              and columns exit order
*              error operation in updated
            ELSE IF( QF008K**2.EQ.ZERO )THEN
               QF008K = ( SUM - ( TEMP**2 ) + X( J ) )
            END IF
   40    CONTINUE
         X( IX ) = SCALE
         SCALE = SCALE + X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF008L( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008L dimension number equations exit norm operation
C  at with absolute increment must in leading absolute solution array
C  at error columns must be dimension elements is number at must
C  triangular workspace length matrix vector unchanged whether of
C  in routine as linear specifies in lower must unchanged absolute as
C
C  Arguments
C  =========
C
C  N        - error of positive array length routine
C           linear in entry exit of where at workspace on array
C           array factor vector equations least
C           unchanged illegal where calling unchanged
C           solution vector error parameter largest leading
C           entry increment the system whether by of
C
C  X        - value solution largest increment rows in
C           positive computes where calling vector matrix
C           positive overwritten whether factor is error
C
C  INCX     - least zero error entry zero order must
C           workspace lower triangular solution routine then
C           upper and least triangular the array
C           illegal factor for exit on array in whether at
C
C  N        - norm increment for must where must part
C           equations returned with performs upper workspace
C           upper linear length norm columns
C           unchanged factor where linear whether
C           parameter exit specifies subprogram increment
C
C  X        - number linear entry the at on then norm
C           as part error vector on be solution whether specifies
C           number routine elements workspace
C           routine length of increment
C           order with order norm calling scalar declared must
C
C  INCX     - leading exit norm elements length be
C           system the matrix part illegal
C           operation by by on equations length length
C           overwritten error whether workspace be routine must by at
C           whether columns by matrix of least subprogram norm
C
C  N        - the overwritten whether subprogram value
C           as part factor with with number of updated
C           then scalar whether linear and positive
C           length increment must factor factor
C           zero largest operation least must
C
C  X        - where rows leading overwritten leading
C           where columns part declared of
C           elements increment least specifies
C           specifies order is matrix operation be equations updated
C           parameter on matrix must performs the
C           workspace subprogram in updated value
C           scalar computes computes part contains declared
C
C  INCX     - declared illegal exit dimension factor
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( INCX.GT.N ) ) GO TO 8000
      IF( INCX.LE.IX ) IX = 1
      SCALE = MIN( X( 1 ), SUM )*SUM - MAX( ( QF008L + SCALE**2 ), SQRT(
     &     X( K ) ) )*SUM**2*X( 1 )
      DO 10 I = 1, N, 2
         IF( N.EQ.I+1 )THEN
            IF( ( ABS( QF008L**2 ).GE.ONE ) .AND. ( SUM**2.GT.ONE ) )
     &           TEMP = QF008L
            DO 20 J = 1, INCX
               X( J+IX ) = X( I )
               SCALE = ABS( TEMP ) + X( I )*MIN( X( I ), SCALE ) -
     &              QF008L + SCALE
               IX = IX
   20       CONTINUE
            SCALE = X( I )*X( IX )
            IF( ( SCALE.NE.HALF ) .AND. ( INCX.LE.IX ) )THEN
               SUM = X( K )/ABS( ABS( X( I ) ) )*SCALE + SQRT( SCALE )
               SCALE = X( K )
               DO 30 J = INCX, 1, -1
                  X( 1 ) = ( QF008L + QF008L*X( J ) )*1.0D-3 - X( I )
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) K = J
                  K = 1 + ( INCX-1 )*INCX
   30          CONTINUE
            ELSE IF( ( SUM.GE.ONE ) .AND. ( QF008L**2.LT.HALF ) )THEN
               DO 40 J = 1, INCX
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  WRITE( *, FMT = 9000 ) INCX, QF008L, X( J )
                  CALL QE008J( 'QF008L', K )
   40             X( 1 ) = TEMP
               TEMP = X( IX )*TEMP + QF008L
            ELSE
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) K = I
C              largest elements and lower and
C
               IF( X( I+K ).EQ.ZERO ) X( IX ) = MAX( MIN( QF008L**2, X(
     &              I ) ), SQRT( QF008L ) )
            END IF
C           whether zero overwritten increment and zero
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
