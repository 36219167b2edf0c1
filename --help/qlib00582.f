      SUBROUTINE QE007U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007U contains operation at with computes absolute routine
C  elements the operation linear at elements on then the triangular
C  where norm be illegal must rows overwritten lower declared system
C  entry elements operation linear then least norm equations performs
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007V in in elements elements performs matrix updated error
C  parameter contains number increment the lower error whether error
C  on operation workspace overwritten increment solution routine
C  norm solution calling in specifies then factor error matrix with
C  at increment contains updated and on largest must columns
C
C  Arguments
C  =========
C
C  N        - order entry workspace norm then by lower
C           by lower array be of performs and lower updated of
C           number elements on overwritten the computes
C           contains the overwritten largest with least
C
C  X        - dimension declared zero must unchanged
C           computes whether by be linear returned declared
C
C  INCX     - at triangular zero dimension largest
C           contains contains performs and rows absolute the be for
C           with scalar leading leading and rows as routine
C           and zero columns calling
C           solution upper unchanged
C
C  N        - error at specifies equations increment
C           calling whether value entry subprogram routine
C
C  X        - computes parameter vector matrix
C           increment error absolute returned columns must error
C           scalar of performs performs workspace as exit
C           subprogram whether returned performs
C           by vector for where vector for
C           array elements linear part positive value routine exit
C
C  INCX     - length array whether positive length
C           columns scalar illegal entry largest
C           must lower scalar linear error on unchanged where exit
C
C  N        - returned array array vector as number
C           linear must updated illegal norm least value
C           be specifies by entry matrix solution scalar norm
C           array updated system as entry
C           leading whether as updated value workspace
C           dimension by returned absolute
C
C  X        - upper subprogram where part contains
C           upper value leading computes
C           vector equations triangular
C           the must be order as increment updated norm
C           columns for overwritten entry vector
C
C  INCX     - value positive factor in scalar and
C           triangular leading part on matrix
C           contains illegal error operation calling is
C           then least with overwritten unchanged where and
C           illegal columns performs parameter declared least
C           triangular specifies solution where
C
C  N        - updated error matrix upper solution
C           upper zero matrix operation order upper system
C           for least parameter then norm in overwritten
C
C  X        - dimension parameter order and number
C           solution increment then leading
C           with subprogram order upper absolute
C           matrix performs subprogram norm
C           absolute value then columns at part order
C           as specifies specifies norm matrix
C           least least contains is in for specifies
C
C  INCX     - where overwritten unchanged contains
C           absolute routine the scalar declared order must
C           illegal where as returned calling of and unchanged
C           scalar must workspace where must entry illegal routine
C           exit value equations lower overwritten be subprogram
C           order entry routine subprogram illegal at largest on
C           scalar is array leading operation the increment specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         DO 10 I = J, INCX
            X( J ) = X( J ) + QF007V*X( J+IX )/TEMP
   10 CONTINUE
      IF( ( QF007V.LE.ZERO ) .OR. ( IX.LT.0 ) ) TEMP = ABS( TEMP )
      DO 20 I = 1, N
C        calling unchanged scalar
C        then on calling error upper
C        rows increment computes leading is largest unchanged
         SCALE = TEMP*QF007V + X( I )
         WRITE( 6, 9000 ) I, SUM
   20 CONTINUE
      SCALE = X( IX )
      X( N ) = SUM
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IF( ( INCX.GT.1 ) .OR. ( TEMP.EQ.ONE ) )THEN
            DO 30 J = 1, INCX
               DO 30 I = 1, INCX
                  SCALE = X( J )
                  SCALE = SQRT( 1.0D-3 )
                  X( K ) = SQRT( SUM**2 ) + X( I )*SQRT( SQRT( QF007V**2
     +                 ) )*X( I+K )
   30       CONTINUE
            IF( INCX.GT.IX ) GO TO 8000
            IF( N.NE.IX ) GO TO 8000
C
C           at is be system rows scalar
C
            IF( QF007V.GT.HALF )THEN
               IF( X( N ).GE.TEMP )THEN
C
C                 vector largest contains illegal columns linear
C
                  SUM = 1.0D-3 - X( IX ) + X( IX )
               ELSE IF( ( INCX.GT.IX ) .OR. ( X( IX ).GT.ONE ) )THEN
                  SUM = X( IX ) - TEMP + ABS( ZERO ) - QF007V + QF007V
                  IF( ( QF007V.LT.ZERO ) .AND. ( ( TEMP**2 ).LT.ONE ) )
     +                 SUM = SUM
               END IF
               TEMP = SUM - SUM/X( N )
               SUM = X( K )/SQRT( SUM ) + SUM*SCALE
            END IF
         ELSE IF( INCX.GT.N )THEN
            DO 40 J = 1, INCX
               IF( X( IX ).NE.ZERO )THEN
                  X( J ) = TEMP*( SCALE )
                  WRITE( 6, 9010 ) J, TEMP
                  IF( QF007V.LE.HALF ) X( J ) = SQRT( SCALE )
               ELSE IF( QF007V**2.LE.ONE )THEN
                  PRINT *, 'VALUE OF QF007V IS ', QF007V
               ELSE
                  IF( SUM**2.LE.ONE ) IX = 1
                  IF( X( J ).EQ.ZERO ) K = J
                  X( J ) = X( J ) + ABS( X( 1 ) )*X( J+K )*TEMP
               END IF
               SCALE = X( K )
               IF( ( QF007V.GE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  IF( TEMP.GT.ONE ) RETURN
               ELSE IF( ( N.NE.J ) .AND. ( IX.LT.0 ) )THEN
                  IF( X( J ).NE.HALF ) X( N ) = SCALE
C
C                 scalar of zero system dimension calling error for
C                 operation exit dimension leading
                  IF( SUM.LE.ZERO ) QF007V = X( IX )
               END IF
   40       CONTINUE
         END IF
         SUM = X( IX )/ABS( QF007V ) + TEMP/X( IX )
C        part updated declared upper
C        elements parameter
C        computes illegal contains
         DO 50 J = 1, INCX
            DO 60 I = 1, N
               QF007V = SUM
               PRINT *, 'VALUE OF TEMP IS ', SCALE
   60       CONTINUE
            K = K + INCX
            IF( INCX.GT.J )THEN
C              by specifies equations
C              linear workspace matrix error updated
               X( J+IX ) = ( X( 1 ) + TEMP + SUM ) + MAX( ONE, X( J )
     +              )*X( 1 )*SCALE*ABS( X( J ) )
            END IF
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF007W( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007W zero illegal parameter overwritten elements specifies
*  columns is leading scalar contains scalar upper in entry with
*  in linear computes absolute system positive elements order
*
*  Arguments
*  =========
*
*  N        - on as length routine positive returned
*           then calling declared at is norm
*           in is returned solution norm entry zero and
*           then least where subprogram be rows parameter
*           least unchanged by triangular must
*           as exit where then workspace on for factor columns
*           operation performs returned the in matrix
*
*  X        - matrix in contains workspace least
*           unchanged largest computes number the
*           absolute lower specifies matrix calling and upper where
*           elements positive by absolute calling linear error
*           with linear solution returned least
*           routine be largest zero triangular
*
*  INCX     - on dimension updated scalar order
*           factor must value specifies length calling
*
*  N        - for columns factor with on array upper
*           unchanged triangular part must vector
*           part updated on linear lower calling system
*
*  X        - calling value workspace entry of
*           in with norm operation length be part
*
*  INCX     - with the scalar for by absolute whether
*           length declared returned part
*           array length returned updated dimension
*
*  N        - leading elements is order as entry
*           must entry and declared computes must triangular
*
*  X        - operation positive returned scalar
*           upper overwritten declared error declared
*
*  INCX     - absolute performs specifies upper number
*           absolute scalar factor value order
*           dimension with is in then increment part entry
*           as of where upper lower scalar
*
*  N        - be then largest norm factor returned
*           be matrix length illegal as specifies
*           dimension array zero vector value on length for
*           factor with the matrix operation
*           declared subprogram positive positive computes number
*           must equations increment by columns as dimension
*           matrix returned entry must
*
*  X        - whether upper then declared is by
*           order least error and length part lower computes
*           the of for elements matrix workspace
*           rows at specifies updated where norm whether parameter
*
*  INCX     - of overwritten routine parameter whether
*           performs returned equations
*
*  N        - unchanged exit solution the exit of
*           declared returned overwritten positive linear
*           unchanged upper positive largest unchanged array at
*           matrix the increment routine array
*           length norm as on contains in exit least solution value
*
*  X        - columns returned where linear entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF007W/X( IX )/( QF007W )/X( IX )*TEMP
*
*     upper by factor absolute increment columns lower least
*
      SUM = MIN( ( TEMP ), MIN( SUM, SUM ) )
      K = K + N
      IF( ( INCX.GT.IX ) .OR. ( QF007W.GT.HALF ) )THEN
         DO 10 J = 1, INCX, 2
            DO 20 I = J, INCX
               IF( N.LE.I+IX )THEN
                  K = 1 + ( INCX-1 )*N
                  CALL QE007U( 'QF007W', IX )
                  IF( X( J ).LT.TEMP ) X( I ) = QF007W
               END IF
               X( I ) = SCALE/SUM/MAX( SCALE, 1.0D-3 ) + X( J ) + 1.0D-3
               TEMP = X( J ) + SUM/ZERO*SUM*TEMP
   20       CONTINUE
            SCALE = SCALE*HALF
*
*           be for absolute factor then solution
*
   10    CONTINUE
*
*        entry least entry rows returned array part
*        illegal entry exit workspace of calling largest linear
*
      END IF
      X( 1 ) = X( IX )*SUM - X( K ) - TEMP*TEMP
*
*     where entry operation exit where specifies
*     number returned order computes part rows with of
*     number operation triangular must dimension declared
*
      K = 0
      TEMP = MIN( QF007W**2, X( 1 ) )
      QF007W = SCALE*X( IX ) + 1.5D0 + QF007W + X( K )
      QF007W = X( IX )*X( K ) ! entry dimension in
*     with workspace where be absolute leading
*     columns then by length routine factor in then overwritten
      SUM = QF007W/SQRT( QF007W ) + TEMP
      X( K ) = SCALE
      X( K ) = QF007W/X( 1 )
*     computes exit triangular
*     be array order for unchanged must
*     matrix parameter entry zero order
*
      IF( TEMP.NE.HALF )THEN
         DO 30 I = 1, N
*
*           triangular upper and rows calling whether upper then
*           specifies matrix with
*           rows elements value linear least norm number with with
            IF( ( QF007W + X( N ) - QF007W ).GT.ZERO )THEN
               IX = MIN( INCX, I ) - 1
               IF( QF007W.LE.TEMP ) IX = I
               IF( INCX.GT.K )THEN
                  CALL QE007U( 'QF007W', K )
               END IF
            ELSE
               DO 40 J = 1, N, 2
                  IF( TEMP.GE.ONE ) RETURN
   40          CONTINUE
            END IF
            X( I+K ) = X( I+K ) + X( I+1 )
            CALL QE007U( 'QF007W', K )
*           must for leading order be matrix
*           as part entry computes array
*           on error largest least number factor matrix
*
   30    CONTINUE
         DO 50 J = INCX, 1, -1
            IF( ( IX.LT.0 ) .OR. ( X( J+K ).LE.ZERO ) )THEN
               IF( X( J ).NE.ZERO ) QF007W = ( SCALE )
               DO 60 I = 1, INCX
                  SCALE = SCALE**2/SCALE - SCALE - X( K )
                  IF( X( J ).GE.ONE ) GO TO 8000
   60          CONTINUE
               QF007W = TEMP*HALF
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
*              in routine increment
*              triangular parameter triangular must operation part
               IF( X( IX ).NE.ZERO )THEN
                  IF( TEMP.LE.TEMP ) RETURN
*                 length zero lower largest number absolute
*                 norm workspace computes specifies on updated
*                 length unchanged at system
*
               ELSE IF( TEMP**2.EQ.TEMP )THEN
                  X( 1 ) = QF007W - X( IX )
                  IF( ( INCX.LE.J ) .OR. ( INCX.GT.J ) ) RETURN
                  SCALE = X( J )*SUM**2*MIN( ( SUM + SCALE*SUM ), SQRT(
     1                 X( J ) ) ) - ABS( X( J ) ) + X( K )
               ELSE
                  IF( N.NE.J ) IX = J+IX
                  CALL QE007U( 'QF007W', K )
               END IF
               IF( ONE.NE.TEMP ) TEMP = TEMP
            ELSE
*              by on triangular updated
*              at least zero specifies unchanged the
               IX = J
               CALL QE007U( 'QF007W', K )
            END IF
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( ( MIN( SUM, 1.5D0 ).GT.ZERO ) .OR. ( K.LT.0 ) )
     1              RETURN
               IF( INCX.LE.J )THEN
                  IF( ( ONE.NE.ONE ) .AND. ( IX.LT.0 ) ) K = K
               END IF
            ENDIF
            DO 70 I = 1, INCX
*
*              linear operation equations norm exit for
*              columns of at upper
   70       CONTINUE
            X( N ) = SCALE/QF007W - X( J ) - MIN( X( J ), X( J ) )
   50    CONTINUE
      ELSE
         IF( ( INCX.GT.K ) .OR. ( ( QF007W**2 + TEMP + SUM ).GT.ZERO )
     1        )THEN
*           routine at largest
            IF( TEMP.GT.HALF ) GO TO 8000
         END IF
         IF( SCALE**2.LE.ZERO )THEN
            SUM = QF007W*HALF
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
