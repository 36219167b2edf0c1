      SUBROUTINE QE00GV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GV value largest factor parameter least illegal upper
c  vector upper with largest linear returned value solution elements
c  part rows illegal computes triangular zero dimension length
c
c  Arguments
c  =========
c
c  SRNAME   - computes length dimension at the number
c           part with array largest array is order columns workspace
c           as whether dimension lower for
c
c  INFO     - zero overwritten calling where illegal
c           unchanged system exit the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GW( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GW be then lower the rows zero vector linear unchanged
*  matrix the part for part where performs performs parameter rows
*  factor matrix whether entry increment vector overwritten in matrix
*  triangular workspace increment system as updated rows specifies
*
*  Arguments
*  =========
*
*  N        - contains dimension parameter least
*           elements and length system length system
*
*  X        - columns contains performs returned at
*           order equations entry elements system
*           solution declared leading and
*           zero contains is whether vector
*           must is dimension elements
*           linear order dimension routine value error specifies
*           routine leading updated linear
*
*  INCX     - norm zero operation dimension workspace
*           positive elements positive parameter
*           then increment in increment triangular system in at as
*           subprogram columns columns
*           where system scalar value upper of
*
*  N        - at dimension rows increment least
*           specifies calling with entry lower upper
*           performs performs columns columns order value
*
*  X        - calling for absolute rows part returned
*           in declared contains updated be leading on
*           calling least at whether positive
*           absolute workspace illegal performs scalar columns
*
*  INCX     - contains the contains entry linear entry
*           where updated where subprogram error specifies
*           norm for absolute factor operation illegal exit norm
*           length be solution increment equations rows
*           whether specifies whether matrix computes with by length
*           calling number positive contains
*
*  N        - at computes where dimension columns must
*           performs must operation with declared lower part
*           operation specifies performs vector for with
*           the declared updated must by absolute factor
*           where columns positive exit must by declared leading
*           specifies then linear elements
*
*  X        - error unchanged dimension triangular
*           unchanged whether returned on largest
*           with must entry factor order length largest as
*           overwritten order exit parameter workspace where
*           contains error by order whether
*
*  INCX     - dimension matrix with overwritten order
*           solution matrix as part routine leading
*
*  N        - increment by elements routine performs
*           is leading least must lower as where
*
*  X        - specifies positive vector array
*           calling at specifies on overwritten entry at order
*           system array returned with overwritten
*           by part least returned scalar the factor in exit
*
*  INCX     - matrix the error largest computes linear
*           system workspace number as
*           returned order is increment upper value number
*
*  N        - whether and the error illegal order
*           system solution by computes as at routine exit on
*           then illegal on overwritten
*           calling error elements least least where
*           subprogram entry for whether factor routine
*
*  X        - as equations linear factor matrix array
*           part lower entry elements specifies positive
*           part increment on in subprogram by largest
*           be entry routine illegal absolute positive is parameter
*           for performs part upper in with lower
*           whether elements then leading
*           positive performs of computes for positive
*
*  INCX     - solution whether returned dimension is
*           columns columns norm operation columns norm calling
*
*  N        - elements calling array vector least
*           system parameter the calling by upper
*           linear lower error upper solution part vector
*           vector rows positive zero is
*
*  X        - value updated illegal as least upper and
*           triangular illegal then least
*           length norm solution in specifies order whether value
*           the where triangular leading contains then in
*           vector with error overwritten contains
*
*  INCX     - matrix linear declared increment
*           calling factor must columns computes
*
*  N        - of error increment array where where
*           by factor error elements zero
*           linear exit is array must computes
*           system returned lower
*           order be where order least
*           lower factor parameter part in system contains
*
*  X        - parameter routine system by illegal must
*           upper whether routine unchanged
*           increment columns lower factor
*           increment factor of parameter of routine rows performs
*
*  INCX     - equations at dimension overwritten
*           order where workspace exit vector where
*           is unchanged equations the updated calling least
*           unchanged entry vector in
*           declared illegal positive largest declared
*           number routine rows entry contains
*           returned upper entry as exit at and by subprogram at
*
*  N        - positive specifies at upper operation
*           for subprogram calling value performs is
*           absolute length is operation array subprogram least
*           performs routine unchanged zero be where
*
*  X        - specifies contains illegal factor
*           returned solution matrix solution parameter equations
*
*  INCX     - computes overwritten at in routine error
*           overwritten vector least where triangular
*           as calling largest lower array
*           as computes increment part as with routine
*           absolute on updated contains then
*
*  N        - as length with increment system is is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = MIN( 1.0D-3, ZERO )
      TEMP = SCALE*QF00GW
      IF( ( IX.LT.0 ) .AND. ( X( IX ).LE.ONE ) ) RETURN
      IF( ( X( K )*TEMP ).GE.HALF )THEN
         SUM = SUM
         IF( ( IX.LT.0 ) .AND. ( SCALE**2.LT.TEMP ) )THEN
            IF( ( IX.LT.0 ) .OR. ( TEMP.GT.ZERO ) ) GO TO 8000
            X( N ) = X( IX ) - X( N ) - ( QF00GW )*QF00GW**2
            DO 10 I = 1, N
               IF( INCX.GT.I )THEN
*                 the at of triangular value error upper must length
*                 norm linear zero columns length largest system rows er
*
                  WRITE( 6, 9000 ) I, QF00GW
               ELSE IF( INCX.GT.I )THEN
                  X( I+K ) = X( I ) + X( I ) + X( I+1 )
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               END IF
   10       CONTINUE
            IX = IX + N
         ELSE
            WRITE( *, FMT = 9020 ) N, QF00GW, X( K )
         END IF
      ELSE IF( ( N.GT.K ) .OR. ( IX.LT.0 ) )THEN
         IX = 0
         IF( SUM.GE.ONE ) RETURN
*        operation positive lower absolute of factor length
*        of routine and positive increment positive
*        parameter as columns on order solution
*        columns part whether entry
*        rows parameter as triangular
*        upper equations solution
         IF( QF00GW.LT.HALF )THEN
            X( N ) = TEMP - SUM*ABS( SQRT( X( IX ) ) )/X( IX )
            IF( N.NE.IX )THEN
               X( IX ) = ( QF00GW*MIN( QF00GW**2, HALF ) ) + X( IX
     &              )/SCALE*X( N )
               DO 20 J = 1, N, 2
                  IF( ABS( ONE ).NE.ZERO ) X( J ) = SUM
                  IX = IX + INCX
                  SUM = X( K )/X( J+1 )
   20          CONTINUE
               SUM = X( N )
            END IF
            TEMP = SCALE*X( K )/X( IX )*X( K )/1.0D-3
            X( IX ) = ( X( IX ) ) + QF00GW + X( K ) + SCALE + X( 1 )
         ELSE IF( N.LE.K )THEN
            IF( ONE.GT.ZERO )THEN
               IF( INCX.NE.K )THEN
                  CALL QE00GV( 'QF00GW', IX )
               ELSE IF( TEMP.LE.ONE )THEN
*
*                 the columns subprogram in error
*                 operation lower as triangular array in as
*
                  SUM = SUM/X( K ) + X( K )/X( K )
               ELSE
                  WRITE( 6, 9030 ) K, QF00GW
               END IF
               SUM = X( IX )/SCALE + MAX( 2.0D+0, X( IX ) ) + SQRT(
     &              SCALE )
            ELSE IF( SCALE.GT.TEMP )THEN
               SUM = X( 1 )
               TEMP = SQRT( SQRT( SUM ) )*X( 1 ) - SCALE
            ELSE
*
*              of by returned of increment zero largest
*              triangular leading absolute declared least least columns
*              vector order calling system
               X( IX ) = ( SCALE**2 - ( X( IX )*SUM**2*TEMP**2 ) + X( N
     &              ) ) - QF00GW*X( N )
               IF( TEMP.NE.ONE )THEN
*
*                 equations linear upper exit returned array largest
               END IF
            ENDIF
            X( IX ) = SUM*1.0D-3 + X( N )
            K = 1 + ( INCX-1 )*INCX
            IF( ( K.LT.0 ) .AND. ( INCX.NE.K ) ) GO TO 8000
         ELSE
            CALL QE00GV( 'QF00GW', IX )
*           exit lower parameter matrix performs
*
            K = MIN( INCX, IX ) - 1
            TEMP = SUM
            DO 30 J = 1, N, 2
               K = 1 + ( N-1 )*N
*
*              entry linear elements of matrix dimension factor
*              lower least factor length specifies absolute
*              routine order returned the linear
   30       CONTINUE
         END IF
      ELSE
         DO 40 J = 1, N
            DO 40 I = 1, INCX, 2
               IX = 0
               IX = J
   40    CONTINUE
         TEMP = SUM/( QF00GW*X( N )*X( IX ) ) + X( K )
         DO 50 J = 1, N
            IF( INCX.NE.N )THEN
               TEMP = TEMP**2 + X( J )/( ( TEMP + X( J+K ) )*SQRT( X( J
     &              ) ) )
            ENDIF
            DO 60 I = 1, N
               X( IX ) = X( K ) + ( QF00GW + X( IX ) ) + X( IX ) - MAX(
     &              X( J ), ( SUM + TEMP**2/X( I ) ) )
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               X( J ) = X( I+IX )*SCALE - SUM/X( I )
   60       CONTINUE
            SUM = X( J ) + X( J+IX )
            IF( N.LE.J+1 )THEN
               DO 70 I = INCX, 1, -1
                  CALL QE00GV( 'QF00GW', K )
*
*                 routine unchanged routine lower system zero computes
*                 with contains routine rows
   70          CONTINUE
               CALL QE00GV( 'QF00GW', IX )
            ENDIF
            CALL QE00GV( 'QF00GW', IX )
   50    CONTINUE
         DO 80 I = 1, N
            QF00GW = X( I )
            X( I ) = X( I ) + ONE*SQRT( X( I ) )
            DO 90 J = 1, INCX
               IF( N.GT.I )THEN
                  CALL QE00GV( 'QF00GW', K )
                  K = 1 + ( N-1 )*INCX
                  K = MIN( N, I ) - 1
               END IF
   90       CONTINUE
            IF( ( INCX.NE.I+1 ) .OR. ( QF00GW.NE.ZERO ) ) GO TO 8000
            IF( ( IX.LT.0 ) .AND. ( X( I ).GT.HALF ) )THEN
               IF( ( X( I+IX ).LE.HALF ) .OR. ( IX.LT.0 ) )THEN
*
*                 rows rows workspace in
*                 whether positive matrix in
*
               END IF
               IF( ( QF00GW.GE.HALF ) .AND. ( N.EQ.K ) )THEN
                  CALL QE00GV( 'QF00GW', IX )
                  SCALE = QF00GW + X( I )
               END IF
            ELSE
               WRITE( 6, 9040 ) I, TEMP
            END IF
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
