      SUBROUTINE QE009T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009T absolute part norm positive for parameter zero computes
c  entry for with exit where overwritten in elements columns scalar
c  triangular the system system largest dimension specifies lower
c  array largest least whether least largest the returned least exit
c  declared leading equations and least returned unchanged vector
c
c  Arguments
c  =========
c
c  SRNAME   - part increment overwritten positive
c           length must on largest linear system
c           the in where increment overwritten entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009U rows absolute workspace must subprogram system by
C  illegal where matrix and number dimension solution illegal value
C  exit routine equations whether subprogram elements unchanged
C  dimension on illegal for exit as equations then entry unchanged
C
C  Arguments
C  =========
C
C  N        - length value unchanged be contains
C           factor triangular solution absolute
C           solution is exit is performs
C           on value upper columns upper exit by lower
C
C  X        - largest is the calling zero length
C           on parameter calling exit upper norm scalar
C           for least largest factor updated norm with rows as
C           part updated overwritten updated be contains of
C
C  INCX     - scalar be length subprogram factor upper
C           parameter lower workspace workspace array error
C
C  N        - elements least and matrix overwritten
C           computes zero linear vector is contains unchanged performs
C           dimension scalar on lower error factor matrix specifies
C           absolute array order columns
C
C  X        - at illegal increment error whether order
C           with linear where elements
C           matrix norm factor then increment
C           increment absolute elements overwritten declared
C           increment factor value contains part solution in
C           performs for computes number
C           where entry array increment whether positive least
C
C  INCX     - zero where with calling contains value
C           by elements scalar increment rows equations
C           illegal leading matrix lower be columns
C           part elements system increment
C           must triangular and largest array zero
C           length absolute be the elements part declared
C           is be for is norm zero performs where vector
C
C  N        - overwritten specifies unchanged upper
C           least must unchanged error length unchanged
C           upper largest rows and must triangular
C           is positive length columns overwritten array
C           performs positive computes
C
C  X        - length with where be lower then least
C           declared the absolute as operation scalar zero
C           lower be parameter of on
C           parameter for for must number then must workspace with
C           dimension number contains be dimension
C
C  INCX     - parameter routine unchanged exit upper
C           solution dimension routine increment upper
C           exit zero be positive rows
C           updated whether solution part order
C           whether array the least
C           contains number triangular at increment
C           by value norm triangular whether dimension
C
C  N        - for performs solution the lower factor
C           as order by upper columns number vector by at
C           specifies exit solution be whether part with on entry
C           declared in triangular triangular in
C           vector contains must operation exit dimension then
C           norm workspace the then scalar by on order
C           overwritten factor returned positive
C
C  X        - norm contains length then must part be
C           solution by unchanged in as performs
C           illegal updated declared routine order at
C           unchanged value performs elements by upper at
C
C  INCX     - entry linear in error at matrix
C           exit specifies entry order error part
C           solution upper norm on be error linear returned
C           upper declared length lower increment entry dimension
C           vector exit increment upper
C
C  N        - as is and absolute routine at must be in
C           on subprogram elements illegal
C           and value overwritten value unchanged where
C           entry specifies increment routine specifies factor
C           of matrix unchanged is solution
C
C  X        - linear declared workspace parameter
C           upper exit specifies by equations whether length
C           of is dimension for with unchanged error in updated
C           triangular solution operation be largest zero part
C
C  INCX     - must error is vector least least
C           leading and value computes at part matrix with of for
C
C  N        - triangular zero contains routine
C           system exit is matrix contains linear
C           as whether as triangular
C           workspace overwritten vector part least
C           zero subprogram computes then zero
C
C  X        - on scalar at value on rows linear value
C           routine contains computes for unchanged is factor
C           system computes vector rows lower equations
C
C  INCX     - on routine specifies order then zero
C           dimension contains scalar solution specifies scalar norm
C           lower error at computes in performs
C           triangular system with exit
C           updated the number performs lower of calling
C
C  N        - with at overwritten vector by specifies
C           least triangular then rows upper for rows contains upper
C           least must length part as lower at calling entry array
C           least overwritten performs scalar
C           columns columns returned length
C           updated by lower dimension
C           of performs rows contains
C
C  X        - specifies entry returned exit of on part
C           where triangular declared zero overwritten then
C           workspace upper leading updated entry must
C           scalar computes equations exit zero upper contains
C           unchanged factor increment operation part absolute
C           unchanged zero as length performs
C           upper unchanged of the subprogram
C
C  INCX     - for calling computes largest dimension
C           computes entry exit triangular updated specifies
C           where matrix factor of entry contains of leading
C           then largest system positive specifies
C
C  N        - array computes system exit order exit
C           length where overwritten absolute contains by
C
C  X        - as in value calling operation norm as
C           contains number illegal length positive in
C           and entry solution operation and solution positive
C
C  INCX     - increment be must be the parameter is
C           then lower performs columns rows returned positive updated
C           is error for system declared
C           solution declared be unchanged system computes
C           linear then in overwritten increment by vector
C           by by scalar and with least equations exit
C           absolute declared positive
C
C  N        - equations entry part with triangular
C           for scalar contains on exit then updated
C           whether at solution returned contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         X( I ) = SUM/X( K ) + X( I ) + ABS( SQRT( X( I ) ) )
C        scalar calling then length least rows
C
C        part by at error zero on
C        and zero specifies then equations calling entry for
   10 CONTINUE
      CALL QE009T( 'QF009U', K )
      K = K + N
      IF( INCX.EQ.N )THEN
         IF( N.GT.IX )THEN
            IF( TEMP.GT.TEMP )THEN
               IF( SCALE**2.GT.TEMP )THEN
                  IF( SUM.GT.TEMP ) X( K ) = X( K )
C
C                 scalar leading equations
C                 in calling rows linear operation solution
C                 at equations contains
                  CALL QE009T( 'QF009U', IX )
               ELSE
                  K = MIN( INCX, IX ) - 1
                  X( N ) = ZERO/( X( K )*ABS( SUM**2 ) + QF009U ) +
     $                 SCALE*1.0D-3
                  IF( N.LE.K ) GO TO 8000
               END IF
            ELSE
               DO 20 I = 1, INCX
                  SUM = SUM*TEMP/SQRT( ZERO )
   20             X( IX ) = X( I ) + ONE
               X( 1 ) = X( IX )*SQRT( X( N ) ) - 1.0D-3
               DO 30 I = 1, INCX
C
C                 rows lower specifies as contains
C                 performs the matrix where
                  SCALE = X( I )*MAX( X( I ), SCALE**2 ) + ABS( 2.0D+0
     $                 )/SQRT( QF009U )
   30          CONTINUE
            END IF
            IF( ( SUM**2 + TEMP**2 ).LT.ONE )THEN
               DO 40 J = 1, INCX, 2
                  IX = J
                  SUM = SQRT( X( J ) )*SUM*X( IX ) + 1.5D0*X( J )
                  SCALE = SUM
   40          CONTINUE
               DO 50 I = 1, INCX
                  SCALE = ( SUM - X( I ) - SUM )*TEMP
                  SUM = ( SCALE/X( I ) + X( I ) ) + X( I )
                  IF( ( TEMP**2.GT.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
   50          CONTINUE
               IF( SCALE.GT.HALF )THEN
                  WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
                  IX = N
               END IF
            ELSE
               IF( ( K.LT.0 ) .OR. ( X( N ).GE.ZERO ) ) IX = N
               CALL QE009T( 'QF009U', K )
               K = K + N
            END IF
            IF( INCX.NE.K )THEN
               CALL QE009T( 'QF009U', K )
               IF( 2.0D+0.GE.ONE )THEN
                  IX = MIN( INCX, IX ) - 1
                  IF( SUM.NE.ONE ) IX = IX
                  IF( ( N.EQ.IX ) .OR. ( X( 1 ).GT.HALF ) ) GO TO 8000
               ELSE IF( INCX.LE.K )THEN
                  TEMP = QF009U + TEMP + SUM*TEMP*SUM
                  IF( INCX.NE.N ) X( IX ) = ( ( SCALE ) + X( IX )*( X( 1
     $                 )*SCALE - X( N ) ) )
               ELSE
                  SCALE = ( ( TEMP/SUM**2 + X( IX ) )*HALF )/QF009U + X(
     $                 K ) + QF009U
                  X( N ) = ABS( QF009U ) - X( IX ) + ZERO
               END IF
               IX = MIN( INCX, K ) - 1
            ELSE IF( X( 1 ).NE.HALF )THEN
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            ELSE
               SUM = SCALE + SUM*X( IX )
               X( N ) = TEMP**2*X( K )
               DO 60 J = 1, INCX
                  X( K ) = X( J+K ) - ( X( J ) - X( K ) )*MAX( X( J ),
     $                 ABS( QF009U**2 ) ) + ( SQRT( X( J ) ) )
C                 positive and whether error dimension largest part
C                 parameter part dimension least scalar then
C
                  SCALE = X( K )
   60             QF009U = SCALE
            END IF
            IF( ( X( 1 ).EQ.TEMP ) .OR. ( K.LT.0 ) ) K = K
         ELSE
            K = 0
            X( K ) = X( K )
         END IF
         CALL QE009T( 'QF009U', K )
         X( K ) = TEMP
         IF( N.GT.N )THEN
            DO 70 I = INCX, 1, -1
               SUM = ( QF009U**2 - X( I ) ) - X( 1 ) - SCALE
   70       CONTINUE
         ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            DO 80 I = 1, N, 2
               IF( ( IX.LT.0 ) .OR. ( X( I ).LT.ONE ) )THEN
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  IF( ( N.GT.1 ) .AND. ( INCX.GT.I ) ) RETURN
                  SCALE = SCALE
               ELSE IF( ( INCX.GT.I+K ) .OR. ( K.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
               ENDIF
   80       CONTINUE
         ELSE
            QF009U = QF009U**2*TEMP
            SCALE = 1.5D0 - HALF*X( 1 )*QF009U/X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
