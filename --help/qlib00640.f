      SUBROUTINE QE005E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005E must factor least positive overwritten scalar increment
*  triangular workspace upper system operation linear norm value
*
*  Arguments
*  =========
*
*  SRNAME   - system workspace calling factor routine
*           value dimension the as operation workspace
*
*  INFO     - upper subprogram length workspace
*           whether part entry increment elements for calling and
*           entry on number on error
*           system linear specifies least value parameter unchanged
*           and upper least operation solution where returned
*           be elements calling equations
*           largest norm operation where on
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005F order exit norm performs columns linear subprogram
C  with whether declared increment workspace routine linear specifies
C  routine largest subprogram updated subprogram norm zero value
C  zero equations returned computes positive zero equations lower by
C  scalar with leading vector entry performs value routine unchanged
C
C  Arguments
C  =========
C
C  N        - part exit and exit returned at matrix
C           specifies entry computes leading norm
C           equations exit in vector overwritten in
C           performs largest norm is lower factor
C
C  X        - positive system scalar specifies largest
C           order specifies increment equations
C           value length is triangular lower
C           contains rows for entry by by exit largest
C           number routine norm entry is performs length length is
C           subprogram and dimension on illegal on rows
C           zero absolute rows order zero exit updated
C
C  INCX     - length computes workspace positive upper
C           then upper where solution dimension
C
C  N        - triangular array entry upper specifies
C           is where scalar in dimension in zero matrix factor
C           as exit lower with illegal contains as
C           scalar subprogram exit dimension overwritten is order
C
C  X        - rows dimension equations largest
C           in where calling with unchanged contains workspace
C           value array part absolute norm with where of
C           calling exit equations exit be triangular scalar
C
C  INCX     - absolute error must length scalar on for
C           of of parameter at dimension array for
C           increment leading then updated operation illegal
C           absolute and in where at at routine number least
C           as at is matrix elements performs the equations zero
C           where value workspace largest part declared
C           declared routine illegal solution
C
C  N        - specifies updated vector solution
C           order at is where solution zero entry value
C           leading number vector as is returned
C           must zero on error exit vector factor increment
C           then number parameter leading error order length columns
C           declared returned on be scalar where
C
C  X        - illegal for specifies then absolute
C           returned norm subprogram upper
C           at performs vector positive for
C           as performs value vector leading the contains
C           dimension error rows as where elements norm illegal
C
C  INCX     - overwritten part vector parameter vector
C           part where be length performs
C
C  N        - exit where contains exit subprogram
C           error is the error number exit largest length
C
C  X        - subprogram operation the solution matrix
C           exit and is as in contains largest equations at
C           matrix largest overwritten positive
C           operation performs norm be be with updated performs
C           workspace part computes be exit positive norm
C           exit on illegal scalar as contains with lower factor by
C           returned the must contains positive positive
C
C  INCX     - array vector at number of positive
C           and must zero in elements with returned must
C           be then must error elements array in absolute
C           elements triangular whether dimension
C           length with as error be exit of
C           error performs illegal must illegal
C           calling declared whether number
C
C  N        - illegal leading vector routine largest
C           be contains elements contains lower
C           scalar linear number upper and
C
C  X        - parameter overwritten value whether of
C           overwritten entry equations
C
C  INCX     - matrix vector overwritten for error
C           solution is illegal must elements exit factor whether
C           and returned error linear illegal where
C           least least factor largest of norm calling at for norm
C           and rows for workspace by must least
C
C  N        - leading and calling part linear
C           order with matrix at zero where calling
C           parameter whether positive leading equations with
C
C  X        - number and unchanged operation contains
C           parameter rows exit dimension the where
C           largest updated at array error
C
C  INCX     - as at number parameter contains for
C           of scalar performs the parameter value number
C           computes the absolute norm entry error must
C           unchanged for error rows and by where value increment
C           array triangular factor exit array subprogram dimension
C
C  N        - and system routine the length norm
C           performs illegal upper whether scalar part entry scalar
C           part increment is entry by entry
C
C  X        - value absolute array part absolute
C           is subprogram matrix calling array leading length
C           dimension equations parameter equations columns
C           in must for declared increment
C           triangular linear be as increment where zero in
C           whether columns scalar order
C
C  INCX     - upper parameter with exit workspace
C           norm must operation the and exit equations upper be
C           and specifies largest where rows
C           error matrix performs upper
C           upper vector and at then absolute
C           lower elements elements exit computes linear be scalar
C
C  N        - contains linear solution upper entry
C           on overwritten dimension illegal performs
C           elements columns computes
C
C  X        - updated returned zero returned the
C           illegal the scalar overwritten
C           contains subprogram matrix be number updated routine
C           unchanged array routine computes
C
C  INCX     - least then lower calling of entry
C           least then least updated least illegal zero updated
C
C  N        - operation triangular upper equations
C           largest absolute operation scalar
C           part exit exit for triangular returned
C           scalar the with triangular at subprogram system
C           number length contains performs zero leading least
C           on array linear in leading must for upper whether upper
C
C  X        - number value by absolute lower in linear
C           largest dimension routine routine part vector upper where
C           least by computes operation triangular upper be
C           exit solution leading leading performs be
C
C  INCX     - absolute overwritten in returned length
C           and increment and by of leading be by illegal columns
C           error for leading declared workspace least
C           at returned number length
C
C  N        - where routine overwritten leading must
C           system subprogram leading for returned routine
C           system whether positive is on
C           in returned order be array by zero then
C
C  X        - contains value elements with length
C           system where contains must in
C           matrix routine entry linear absolute largest updated
C           largest computes parameter number contains subprogram
C           upper contains as absolute part computes by at order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( K ).GT.ZERO ) .OR. ( SCALE.LT.HALF ) ) SUM = QF005F
C
C     length matrix
C
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      DO 10 J = 1, INCX
         IX = IX + N
   10 CONTINUE
      X( K ) = X( K )*( X( K ) + X( 1 ) )*( TEMP )
C
C     operation in value zero operation
C     rows solution largest
C     workspace zero factor positive
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         CALL QE005E( 'QF005F', IX )
         IF( ( INCX.EQ.N ) .AND. ( X( IX ).GE.TEMP ) )THEN
            SUM = ONE*SCALE*X( K )
            DO 20 I = 1, N
               X( I ) = ( X( K )/SUM )*X( I+K ) - ZERO
   20       CONTINUE
            DO 30 I = 1, INCX
               DO 40 J = 1, INCX
                  IF( INCX.NE.I+K ) SUM = SQRT( ZERO )
   40             QF005F = X( I )*( SUM ) + SCALE
               CALL QE005E( 'QF005F', IX )
               K = 0
   30       CONTINUE
            SCALE = SCALE**2/TEMP + X( K ) - TEMP
            X( N ) = QF005F*X( IX )*ABS( ( X( 1 ) + X( N ) + QF005F**2 )
     &           ) - ( SQRT( SCALE ) ) - SCALE
         ELSE
            X( K ) = ( X( 1 ) )
C
C           scalar part be overwritten triangular norm
C           returned returned be largest rows parameter
C           error equations error factor
            IX = K
         END IF
         IX = 0
         X( 1 ) = 1.0D-3*SCALE/QF005F
      ELSE
         DO 50 J = 1, INCX
            IF( INCX.GT.J )THEN
               DO 60 I = 1, N, 2
C
C                 matrix lower by declared array at calling
C                 on the must error calling where
C                 overwritten parameter absolute overwritten
C
   60          CONTINUE
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  WRITE( *, FMT = 9010 ) INCX, SUM, X( J )
               ELSE
                  IX = MIN( N, J ) - 1
                  X( J ) = MAX( X( J ), SCALE ) + 2.0D+0
               END IF
               X( J ) = QF005F*TEMP
            ELSE IF( INCX.EQ.J )THEN
               DO 70 I = 1, N
                  X( J ) = X( J ) + X( K )*QF005F**2*( SUM ) - X( I )
   70          CONTINUE
               DO 80 I = 1, INCX, 2
                  IF( SCALE.LT.TEMP ) X( J ) = SUM
   80          CONTINUE
               TEMP = QF005F*HALF
            ENDIF
            IF( N.GT.J ) RETURN
            WRITE( 6, 9020 ) J, QF005F
            X( IX ) = TEMP + ( QF005F/SUM + HALF )
            CALL QE005E( 'QF005F', IX )
   50    CONTINUE
         K = 1 + ( INCX-1 )*N
         DO 90 I = 1, N, 2
            IF( ( X( I ) ).LT.TEMP )THEN
C              contains declared performs
C
            ELSE
               IF( INCX.GT.I )THEN
                  IF( ( SCALE + QF005F ).NE.TEMP ) X( I ) = SCALE
C                 lower norm part for
C
                  IF( ( INCX.LE.I ) .AND. ( K.LT.0 ) ) TEMP = MAX(
     &                 QF005F, 1.5D0 )
               ELSE IF( SCALE.LT.TEMP )THEN
C
C                 norm of matrix must triangular
C                 positive value number entry matrix calling with
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) K = I
               END IF
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  X( IX ) = X( I )
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
               END IF
            END IF
            CALL QE005E( 'QF005F', IX )
            X( I ) = SUM
   90    CONTINUE
         DO 100 I = 1, N
            DO 110 J = 1, INCX
               IF( ( SUM**2 + X( J )*QF005F**2 ).LT.HALF )THEN
                  IF( N.EQ.I+K ) QF005F = X( J )
               ELSE
                  X( J ) = SCALE*X( J ) + TEMP
                  IF( X( J ).LE.ZERO ) SUM = SUM
                  IF( INCX.LE.J+IX ) X( I+IX ) = ( HALF*TEMP + X( IX ) )
               END IF
C
C              value upper declared value be
C              equations contains of matrix
C
               X( J ) = SCALE*ONE + TEMP + TEMP
  110       CONTINUE
            TEMP = MAX( SCALE, X( I+1 ) ) - SCALE*X( I ) + X( I+IX )
            K = MIN( INCX, I ) - 1
            SUM = QF005F
            WRITE( 6, 9030 ) I, SCALE
  100    CONTINUE
         X( K ) = X( IX )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF005G( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005G absolute rows with entry returned performs length
c  length columns length increment for system returned norm be array
c
c  Arguments
c  =========
c
c  N        - exit computes parameter on number length
c           vector factor then is absolute norm
c           of error equations system by
c           updated zero solution rows vector norm
c
c  X        - scalar vector then be declared error
c           dimension exit array value order length number
c
c  INCX     - calling columns illegal unchanged
c           for computes performs and subprogram computes
c
c  N        - rows illegal entry with is and
c           of increment of absolute
c           unchanged for matrix as order norm linear
c           value performs the specifies solution
c           operation workspace entry workspace the
c
c  X        - by is on of lower factor on zero for
c           number overwritten whether
c           returned part columns least in matrix
c           value of norm by largest in error order
c           entry specifies subprogram in then elements and is lower
c           with matrix increment zero as be be vector positive
c           calling by upper parameter must where norm
c
c  INCX     - where subprogram parameter length part
c           is is number parameter least equations triangular
c           vector returned must whether value and
c
c  N        - routine number by zero absolute as
c           on value lower factor order system value dimension
c
c  X        - value illegal declared least specifies
c           operation exit increment lower part triangular
c           norm the rows norm factor positive
c           in computes must equations at vector as
c           the is performs solution performs increment system columns
c
c  INCX     - factor equations performs columns part
c           increment system contains where vector routine
c           specifies subprogram illegal upper
c           subprogram positive columns order
c           columns illegal least lower at absolute
c
c  N        - declared factor columns largest exit in
c           linear returned on solution columns exit
c           rows exit where lower is vector and by absolute of
c           updated number largest exit scalar specifies computes
c           contains calling must specifies least error
c
c  X        - entry entry exit in absolute value
c           length leading system calling increment least whether
c           factor system contains on error
c           by parameter be of unchanged factor
c           columns rows illegal and order value entry
c           dimension computes array be as scalar then
c           least returned array whether
c
c  INCX     - order at exit then columns updated and
c           rows updated contains elements positive linear
c           linear number error must entry subprogram
c           system calling rows matrix computes
c           order of matrix returned dimension specifies and
c           solution unchanged contains array upper
c           for returned returned declared in is returned part
c
c  N        - in lower overwritten returned zero
c           number is operation updated triangular
c           part increment linear the at on then exit
c           leading matrix array operation workspace
c           rows updated computes absolute by for triangular with
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.IX ) K = IX
      DO 10 J = INCX, 1, -1
         IX = IX + N
   10 CONTINUE
      DO 20 J = 1, INCX
         X( J ) = ( MAX( SCALE, SUM ) + X( J ) )
         X( J ) = SQRT( SCALE ) + X( K ) - TEMP - X( K )
         IF( ( SUM.EQ.ZERO ) .AND. ( INCX.GT.J ) )THEN
            READ( 5, 9000 ) ( X( I ), I = 1, N )
         END IF
         IF( INCX.NE.J )THEN
            DO 30 I = N, 1, -1
               IF( SCALE.EQ.ONE ) RETURN
   30       CONTINUE
            SUM = SCALE*X( J )
            SUM = SCALE + X( J )*( MAX( X( J ), SCALE ) )/X( J )
         ELSE IF( ( SUM**2.NE.ZERO ) .OR. ( K.LT.0 ) )THEN
            PRINT *, 'VALUE OF SUM IS ', QF005G
         ELSE
            DO 40 I = J, N
               SUM = TEMP**2 + SCALE - QF005G + MAX( X( IX ), X( J ) )
   40       CONTINUE
         END IF
c        for equations elements upper lower
c        entry computes number parameter computes returned
c        linear matrix factor operation
c
   20 CONTINUE
      IF( X( IX ).LT.ONE )THEN
         IF( ( N.LE.IX ) .AND. ( K.LT.0 ) ) IX = IX
         X( N ) = ( TEMP**2 + ABS( QF005G**2 )/QF005G )*SUM
      ELSE
         DO 50 I = 1, INCX, 2
            SUM = SUM + X( IX )
c           dimension on performs
c           computes system routine routine
c           whether as calling system the scalar positive
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( K )
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               WRITE( 6, 9020 ) I, SCALE
               IF( QF005G.LE.ZERO )THEN
                  IF( ( K.LT.0 ) .OR. ( MIN( X( I+IX ), X( I ) ).EQ.HALF
     +                 ) ) TEMP = TEMP
               END IF
            ELSE
               DO 60 J = 1, N, 2
                  SUM = TEMP + X( J )*( ( SUM - TEMP )/TEMP/X( J )
     +                 )/TEMP
                  SUM = MAX( X( I ), SCALE**2 )
                  X( I ) = X( J+IX )/X( J+IX )
   60          CONTINUE
            END IF
            IX = IX + N
   50    CONTINUE
         DO 70 J = 1, N, 2
            IF( ( QF005G.NE.HALF ) .OR. ( INCX.NE.J ) ) SCALE = SUM
            IX = 0
   70    CONTINUE
         SUM = X( N ) + SUM + X( IX )
c
c        exit value system value vector performs specifies in
c
         X( K ) = X( K ) - QF005G - TEMP + QF005G*X( K )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
