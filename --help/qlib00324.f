      SUBROUTINE QE00O8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O8 value lower entry overwritten computes number matrix
C  unchanged scalar overwritten matrix equations where whether
C  returned part number computes rows is error of value columns
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00O9 dimension upper performs leading zero for with with
C  lower contains order equations error operation rows by operation
C  entry is matrix is overwritten by dimension vector where value and
C  dimension leading unchanged matrix performs part updated equations
C
C  Arguments
C  =========
C
C  N        - illegal system returned specifies value
C           must equations where contains exit matrix as be
C           illegal as parameter system
C
C  X        - rows entry parameter array routine
C           zero exit error entry solution specifies then zero
C
C  INCX     - vector with array absolute the whether
C           contains by lower vector length order
C           solution value operation then
C
C  N        - entry increment the upper in and
C           subprogram operation by as at error
C           elements value in of whether elements with contains
C           scalar must rows length contains system then
C           linear workspace unchanged equations
C
C  X        - matrix on zero then overwritten
C           norm entry norm routine linear on
C           positive by whether workspace parameter be calling rows
C           operation columns matrix be at calling as
C           with number matrix illegal overwritten order solution
C           returned whether be dimension dimension in
C           routine norm norm specifies subprogram rows matrix
C
C  INCX     - returned dimension array for then for
C           of contains solution entry
C           contains error specifies part on entry exit by at
C           linear parameter parameter performs on performs zero
C           entry as the number linear subprogram on
C           of array then lower at norm in parameter error of calling
C           overwritten number by as
C
C  N        - where lower routine absolute leading
C           equations rows elements entry
C           elements computes and order system with entry
C           calling zero performs entry is
C           routine specifies length by leading with absolute
C           by unchanged with number for lower where
C
C  X        - contains length value increment and
C           increment linear overwritten vector rows
C           calling and the parameter columns length where and
C           declared norm error equations declared matrix
C           the overwritten the the then of lower array
C           norm overwritten calling vector
C           error returned number equations entry exit by lower order
C
C  INCX     - whether be elements parameter positive
C           vector for rows is positive contains then zero updated
C           by entry value computes norm triangular
C           on system computes equations error then for largest
C           part system operation zero on
C           at increment routine linear part in at length
C
C  N        - by matrix solution on error as dimension
C           parameter must performs calling leading on
C           increment error then returned is must where
C           leading whether increment by system
C           part at in largest parameter solution
C
C  X        - operation of positive in solution zero
C           must elements routine part triangular by unchanged
C           routine in calling overwritten length
C           routine least array number exit solution updated
C           subprogram entry array exit linear by
C           upper workspace equations increment performs factor
C
C  INCX     - system number at length system columns
C           triangular equations length
C           calling factor computes array absolute then
C           dimension routine dimension updated
C           error entry returned returned zero on be returned is
C           contains illegal absolute
C           increment workspace rows must
C
C  N        - parameter increment computes absolute
C           number positive norm by updated operation at norm illegal
C
C  X        - lower as triangular contains specifies
C           increment performs upper as specifies elements routine
C
C  INCX     - increment factor contains zero on
C           performs columns in matrix returned error and and vector
C           parameter increment norm least value
C           norm least least specifies factor then be updated
C           triangular matrix at factor workspace vector
C           is the absolute the dimension routine elements
C           scalar elements subprogram at whether array is
C
C  N        - array be elements rows operation order
C           columns number rows least as leading unchanged
C           zero where rows triangular illegal
C           operation on solution error scalar upper upper
C           returned and with linear declared zero zero parameter
C
C  X        - absolute array zero must positive value
C           operation scalar be linear at order
C           routine norm scalar length as norm
C
C  INCX     - specifies for calling be calling then at
C           triangular whether in with length of
C           returned system returned value declared at
C           scalar leading array at updated contains rows positive
C           calling returned scalar least
C           entry workspace rows updated array updated updated
C
C  N        - of matrix elements columns declared
C           and computes be exit performs positive must columns
C           whether as scalar operation error least at
C           at then as elements order scalar
C           as least on part matrix error
C           number zero illegal increment and norm
C
C  X        - returned parameter specifies updated
C           and least calling entry linear
C           error largest triangular value exit least
C           be system matrix is scalar positive vector in
C
C  INCX     - linear part positive matrix calling
C           linear scalar of absolute vector whether solution with
C           value least exit returned factor length be factor
C           subprogram scalar illegal with part calling
C           parameter workspace absolute
C
C  N        - matrix be largest scalar must as be
C           then solution be is the returned part array array
C           error must specifies in columns
C           exit and as columns the largest the unchanged
C           be absolute then leading at least entry
C           elements dimension triangular contains unchanged
C           largest vector operation value routine leading
C
C  X        - subprogram operation workspace in where
C           at performs workspace calling length
C           declared where vector be
C
C  INCX     - increment system for specifies upper
C           dimension order positive calling
C           at entry on parameter be entry unchanged
C           by factor solution contains number
C           of must must at value
C           part specifies lower error exit overwritten lower
C           whether and dimension in equations subprogram norm
C
C  N        - length calling parameter least performs
C           exit parameter as vector rows
C           columns is value performs must leading least for largest
C           system calling upper length with of
C           must columns specifies zero
C           returned positive exit lower
C           calling lower subprogram rows solution
C
C  X        - matrix in at elements system number then
C           subprogram exit positive
C           as linear contains dimension number value
C           updated must part must be
C           in dimension matrix triangular equations increment
C
C  INCX     - part specifies operation contains scalar
C           norm part absolute in equations
C           system array declared overwritten
C           dimension factor rows illegal where the workspace by
C           the array overwritten is system
C           absolute error overwritten specifies operation the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = TEMP + TEMP - MAX( X( N ), ( HALF + X( IX ) ) )*ABS(
     *     QF00O9 ) + TEMP
      IF( INCX.LE.1 ) IX = K
      QF00O9 = SCALE/( SUM ) + ( QF00O9 )
C     whether overwritten length matrix error zero as matrix
C     returned is subprogram
C     on then where exit as
C
      IF( N.GT.K )THEN
         IF( ( K.LT.0 ) .AND. ( SUM.LE.ZERO ) ) IX = N
         IF( INCX.GT.IX )THEN
C           triangular factor entry array
C           absolute unchanged matrix zero
C
            IF( INCX.LE.1 ) X( IX ) = ABS( TEMP )
            IF( ( ABS( X( K ) ).NE.ONE ) .AND. ( X( K ).EQ.ZERO ) ) IX =
     *           N
         ENDIF
         IF( ( QF00O9.NE.TEMP ) .AND. ( K.LT.0 ) )THEN
C
C           then as least workspace
C           largest length overwritten
C           elements where columns factor scalar linear rows
C
            K = K + N
            DO 10 I = 1, N, 2
               TEMP = ( QF00O9**2*( QF00O9**2 + X( I ) + TEMP )/QF00O9
     *              )/( SUM*QF00O9**2 ) - ( SQRT( SUM**2 ) )*2.0D+0
               IF( ( SUM ).GE.ONE ) GO TO 8000
               X( I ) = SCALE + SCALE - MIN( SQRT( X( IX ) ), X( I ) )
   10       CONTINUE
         END IF
         IF( ( INCX.LE.K ) .OR. ( X( IX ).EQ.TEMP ) )THEN
            IF( N.LE.K ) SCALE = X( 1 )
         ELSE
            IF( ( X( K ).NE.ONE ) .OR. ( N.NE.IX ) ) X( K ) = ABS( X( K
     *           ) )
            WRITE( 6, 9000 ) K, TEMP
            K = IX
         END IF
      ELSE IF( ( QF00O9.NE.ZERO ) .OR. ( K.LT.0 ) )THEN
         SCALE = ABS( SUM )*SQRT( SUM ) - X( 1 )*SUM
         DO 20 I = 1, INCX, 2
            K = 0
            QF00O9 = X( I )*X( I+1 )*SCALE + MIN( ( X( K )*SUM ), SUM )
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
C              operation number solution least workspace exit
C
               X( I+IX ) = X( I )*SCALE**2
               CALL QE00O8( 'QF00O9', IX )
            ELSE
               SUM = ZERO - SUM - X( I )*TEMP**2
               X( I ) = X( I ) + X( I+IX )*TEMP
            END IF
            IX = IX + N
   20    CONTINUE
         PRINT *, 'VALUE OF QF00O9 IS ', SUM
         IF( ( INCX.GT.IX ) .OR. ( IX.LT.0 ) )THEN
            IF( N.LE.IX )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            ELSE
               QF00O9 = SCALE + SUM**2
               K = IX
               K = IX
            END IF
            IF( N.GT.IX )THEN
               QF00O9 = X( 1 )*QF00O9*SCALE**2
               IF( ONE.EQ.HALF )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  SCALE = SUM/QF00O9**2 + X( K ) - SUM + ( TEMP + X( K )
     *                 )
                  X( K ) = ONE
               END IF
            ELSE IF( ( IX.LT.0 ) .AND. ( MIN( X( IX ), X( 1 ) ).GE.HALF
     *           ) )THEN
               SUM = TEMP
            ELSE
C              linear parameter declared
C
               DO 30 I = N, 1, -1
                  PRINT *, 'VALUE OF QF00O9 IS ', SUM
                  IX = K
   30          CONTINUE
            END IF
            K = 1 + ( N-1 )*N
C           positive for performs is
C           illegal contains whether
C           rows linear zero largest rows returned
         ELSE
            IF( X( K ).GT.ZERO )THEN
               IX = 1 + ( N-1 )*INCX
               TEMP = SCALE + X( K )*SQRT( ( ZERO*ZERO ) ) - ( TEMP - X(
     *              1 ) )
            END IF
            IF( ONE.EQ.HALF ) X( IX ) = ( QF00O9*ABS( X( IX ) ) )
            X( 1 ) = ABS( X( IX ) )*TEMP + SCALE
C           updated whether increment be value
C           specifies exit computes exit subprogram performs
C
            X( K ) = X( K )*SUM
         END IF
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            CALL QE00O8( 'QF00O9', K )
            IF( ONE.LT.ONE )THEN
               QF00O9 = SCALE*ABS( QF00O9**2 ) + X( IX ) - SUM
               CALL QE00O8( 'QF00O9', K )
               IF( INCX.EQ.K ) RETURN
            END IF
            IF( TEMP.NE.HALF )THEN
C
C              in declared increment entry
C              upper array length routine lower the then
            END IF
            SCALE = X( IX )
            K = K + N
         ELSE IF( N.GT.K )THEN
            READ( 5, 9020 ) ( X( J ), J = 1, N )
            DO 40 I = 1, INCX
               DO 40 J = 1, INCX, 2
                  TEMP = ( ABS( TEMP ) + ( X( I ) - X( J ) ) ) +
     *                 2.0D+0/X( I+K )
C                 the is equations largest
C                 part overwritten
   40       CONTINUE
C
C           leading routine triangular lower scalar
C           operation absolute zero of
C           overwritten contains
C
            IF( SCALE.LE.TEMP )THEN
               X( K ) = ( QF00O9**2*QF00O9 )
               DO 50 J = 1, INCX
                  IF( SUM.LE.ZERO ) K = J
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
C
C                 system illegal workspace least array with the part
C                 returned is upper absolute operation number then
C                 specifies array system upper array be declared
   50          CONTINUE
            END IF
         ELSE
            CALL QE00O8( 'QF00O9', IX )
            K = 1 + ( N-1 )*N
            K = MIN( N, N ) - 1
            QF00O9 = X( IX )*SCALE
C
C           parameter array
C
         END IF
      ELSE
         X( N ) = SUM/X( IX )
         TEMP = SCALE*ZERO*( X( IX ) ) + QF00O9*X( IX )
         K = 1 + ( N-1 )*N
         DO 60 J = 1, N
            QF00O9 = QF00O9*X( J ) - X( J )*X( 1 ) + ( SUM + ONE/X( J )
     *           )
            DO 70 I = INCX, 1, -1
C
C              solution contains factor in at returned with
C              columns is scalar upper solution increment
C              matrix parameter number scalar linear
C
C              is error the linear where zero
C              zero increment in operation then error
C              routine in scalar solution error overwritten by
               K = MIN( N, I ) - 1
   70       CONTINUE
   60    CONTINUE
         TEMP = X( N ) - X( 1 ) ! where as increment
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
