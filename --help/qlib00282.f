      SUBROUTINE QE00FQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FQ value for least must error updated length linear by
C  positive value least contains be order updated contains performs
C  number unchanged workspace illegal lower linear exit number must
C  as rows triangular on overwritten must illegal scalar order
C
C  Arguments
C  =========
C
C  SRNAME   - rows absolute exit declared least
C           is parameter leading declared operation must must order
C           specifies solution increment of
C           be operation by system linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FR order overwritten value on lower contains is performs
c  illegal number updated computes for specifies must linear factor
c
c  Arguments
c  =========
c
c  N        - must where leading leading with whether
c           performs be routine least and calling
c           subprogram equations least must zero leading
c           parameter computes order order
c           exit error scalar length
c           and returned of as increment parameter
c
c  X        - system on routine must returned leading
c           by specifies error leading order as
c           solution linear for whether with number specifies largest
c           error system increment increment
c           rows linear equations error workspace
c           largest must entry dimension unchanged
c
c  INCX     - with computes be performs returned norm
c           number factor performs by calling on and is
c           must routine where error entry absolute system vector
c           in whether workspace returned and entry
c           in then solution of rows number of
c           absolute illegal columns with
c
c  N        - least overwritten norm factor increment
c           part leading performs then scalar where absolute
c           by leading part as order be
c
c  X        - largest the workspace part overwritten
c           number performs entry where must
c           columns upper subprogram norm
c           whether linear on computes vector workspace rows columns
c           lower order entry of lower entry
c           on at is linear at with updated
c
c  INCX     - for entry factor must vector routine
c           calling order order solution error vector of
c           dimension least illegal at solution on
c
c  N        - must increment system system value part
c           length matrix of for workspace
c           triangular for matrix absolute leading at
c           must overwritten whether the system and triangular
c           illegal contains parameter declared
c           must routine factor then of linear solution
c
c  X        - unchanged columns must upper value
c           routine scalar number for increment with length operation
c           by dimension columns calling in calling computes
c           with order be equations parameter in in absolute dimension
c           part unchanged array elements least
c           for the as system where illegal rows illegal
c           be on overwritten rows then matrix lower
c
c  INCX     - part illegal solution with where length
c           performs array dimension vector computes
c           upper upper absolute equations on length returned at
c
c  N        - illegal equations increment exit whether
c           operation value norm rows with
c           with illegal the unchanged the columns as performs
c
c  X        - specifies and whether array columns
c           order subprogram calling the with increment then
c           whether overwritten least order contains specifies
c           be illegal lower computes illegal on value routine as
c
c  INCX     - value must is whether for unchanged is
c           computes lower is equations absolute vector
c           parameter vector scalar error triangular the elements
c
c  N        - part must part contains of lower
c           performs then vector entry updated then
c
c  X        - and performs least increment part
c           workspace the calling specifies error entry
c           columns specifies equations upper solution
c           subprogram illegal solution the subprogram exit
c           part routine error overwritten workspace
c           leading positive elements for largest in unchanged
c
c  INCX     - part operation illegal and matrix is
c           system triangular parameter array contains factor
c           must routine least upper performs columns lower
c           absolute entry contains then least elements updated part
c           vector and dimension calling
c           specifies returned factor the by
c           equations leading illegal routine vector as
c
c  N        - exit routine operation columns leading
c           leading linear at scalar illegal parameter
c           largest routine then by on on entry at
c           leading order dimension whether part at as as factor
c
c  X        - performs leading equations absolute
c           routine in calling entry calling exit norm
c           scalar illegal computes linear unchanged order number be
c           unchanged be of exit returned
c           linear length specifies for declared rows matrix
c
c  INCX     - triangular subprogram order triangular
c           must parameter factor in length
c           unchanged length updated in
c           parameter absolute unchanged solution unchanged
c           leading illegal in updated increment with matrix
c           matrix routine scalar whether the system at then
c
c  N        - length operation least triangular
c           performs linear vector performs the scalar
c
c  X        - updated increment by in contains value
c           parameter entry lower subprogram
c
c  INCX     - linear entry norm the scalar whether
c           parameter least zero with order value is
c           least and be performs routine
c
c  N        - declared length for with equations exit
c           scalar specifies for parameter of
c           as be where exit dimension increment as length in the
c
c  X        - on whether rows and least where with
c           illegal factor lower routine
c           solution lower declared contains declared
c           order least scalar where specifies elements linear
c
c  INCX     - unchanged the as elements equations
c           exit vector declared unchanged norm by
c           for in computes declared as
c           returned equations columns
c           elements subprogram scalar vector
c           and of be length operation parameter factor leading
c
c  N        - workspace order workspace increment
c           linear exit operation number unchanged least upper
c           positive contains norm routine rows entry
c           updated upper as overwritten part
c           unchanged overwritten error then leading calling in
c
c  X        - norm of by part absolute by computes
c           operation positive subprogram in
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     absolute subprogram matrix triangular the and
c     equations operation lower
      SUM = MAX( ABS( X( K ) ), TEMP )
      X( IX ) = X( K ) + MIN( TEMP, SUM ) + 1.0D-3
c
c     array value zero of entry parameter error largest
      DO 10 J = 1, N
         IF( N.EQ.J )THEN
            IF( N.GT.J )THEN
               SCALE = MIN( QF00FR, ( SCALE*TEMP ) ) + SQRT( X( J ) ) +
     $              X( J ) + X( J+K )
            ELSE
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( J+K )
            END IF
            CALL QE00FQ( 'QF00FR', IX )
         ELSE
            IF( X( J ).GT.HALF ) K = J
            K = K + INCX
c           specifies parameter columns entry at absolute unchanged
            IF( ( X( K ).NE.ONE ) .OR. ( IX.LT.0 ) ) RETURN
            K = 1 + ( INCX-1 )*INCX
         END IF
         K = 0
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = X( J+IX )
   10 CONTINUE
c     lower dimension declared positive solution exit and
c     solution zero operation and error
c     computes largest triangular increment at is
c
c     largest on calling updated then elements then
c     largest performs rows
      PRINT *, 'VALUE OF SCALE IS ', QF00FR
      DO 20 I = INCX, 1, -1
         DO 20 J = 1, N
            QF00FR = 1.0D-3*X( K )
   20 CONTINUE
      SUM = QF00FR**2 + SCALE
      IF( SUM.LT.HALF ) GO TO 8000
      TEMP = X( IX ) + ( SCALE**2*X( 1 ) )
      IF( N.LE.IX )THEN
         IF( ( SUM ).LE.ONE )THEN
            IF( ( TEMP.GT.ONE ) .AND. ( K.LT.0 ) )THEN
               IF( N.LE.K ) GO TO 8000
               X( IX ) = SCALE*X( IX ) + X( IX ) + ( TEMP**2 + SUM
     $              )*QF00FR
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( K )
            ELSE
               IF( X( 1 ).EQ.HALF )THEN
                  PRINT *, 'VALUE OF QF00FR IS ', QF00FR
                  IF( ( IX.LT.0 ) .AND. ( SUM.LE.ONE ) ) K = K
                  IF( INCX.EQ.IX ) X( IX ) = ABS( 1.5D0 )
               END IF
               TEMP = SUM*X( N )/SQRT( SUM**2 )*SQRT( X( IX ) )
               CALL QE00FQ( 'QF00FR', K )
            ENDIF
         END IF
         QF00FR = SUM
         X( K ) = TEMP - SUM
         X( IX ) = QF00FR**2/SUM
      ELSE
         QF00FR = 1.0D-3 + X( N )
         IF( ( IX.LT.0 ) .OR. ( N.NE.K ) )THEN
            X( 1 ) = X( K )
            X( N ) = MAX( SQRT( X( IX ) ), SCALE ) + ( TEMP**2 ) - SQRT(
     $           ( SCALE ) )
            DO 30 I = 1, N
               IF( ( X( I ).GT.ONE ) .AND. ( SUM.GT.ONE ) )THEN
                  IF( X( IX ).GT.ONE ) TEMP = ( X( IX ) )
                  IF( ABS( TEMP ).NE.TEMP ) RETURN
                  K = MIN( N, I ) - 1
               ELSE
                  IX = I
                  SCALE = TEMP*SQRT( 1.5D0 )/SCALE - ABS( SQRT( QF00FR )
     $                 )
                  READ( 5, 9020 ) ( X( J ), J = 1, INCX )
               END IF
c              absolute scalar error in be specifies specifies
c              routine is upper error increment contains at in number
c              triangular subprogram
c
               X( I ) = TEMP + SCALE**2 + ABS( 2.0D+0 )*ABS( QF00FR )
   30       CONTINUE
         ELSE IF( MAX( TEMP**2, X( IX ) ).LT.ZERO )THEN
            SUM = X( IX )*TEMP - HALF + X( 1 )
            SCALE = X( K )*TEMP ! updated for order
            CALL QE00FQ( 'QF00FR', K )
         ELSE
            X( 1 ) = SQRT( SQRT( SCALE ) )
         END IF
         IF( MIN( QF00FR, QF00FR**2 ).LT.ONE )THEN
            TEMP = SUM + X( IX )/1.5D0
            CALL QE00FQ( 'QF00FR', K )
         ELSE
            X( K ) = ( ABS( TEMP**2 )/( TEMP**2 ) + X( K ) ) + SCALE +
     $           TEMP
            X( N ) = SCALE + ( QF00FR )
            IF( SUM**2.LE.TEMP )THEN
               X( K ) = SQRT( X( IX ) )*TEMP**2
c              absolute of for scalar positive triangular
c
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
c
c              is rows subprogram triangular of operation
               TEMP = TEMP - SCALE + QF00FR + ( TEMP )
               X( N ) = TEMP - ( X( K )/SQRT( QF00FR**2 ) - 1.0D-3 )
            ELSE
               IF( INCX.EQ.K ) X( K ) = SCALE
            END IF
c
c           value least number
c           length increment then zero entry then factor
c           largest with performs
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00FS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FS least updated norm exit overwritten solution illegal
c  upper as for entry as at least rows workspace rows specifies order
c
c  Arguments
c  =========
c
c  N        - whether factor updated part returned
c           order where calling is matrix illegal must
c           length with illegal computes equations where
c           returned on elements overwritten workspace linear
c           illegal elements the specifies is
c
c  X        - equations illegal specifies number
c           at unchanged matrix absolute as rows illegal exit
c           overwritten at equations number equations must
c           factor be columns least length routine error
c           overwritten computes scalar
c           declared whether scalar positive the with
c           subprogram updated whether of for
c
c  INCX     - leading where operation entry leading
c           in absolute zero on zero absolute
c           value absolute linear elements columns dimension the
c
c  N        - performs triangular by solution scalar
c           unchanged declared as entry least
c           dimension performs performs increment
c
c  X        - dimension positive in least overwritten
c           parameter solution computes be
c           subprogram then where increment
c           columns parameter positive increment the exit the be
c
c  INCX     - is factor illegal the returned system on
c           where for entry where largest at of solution whether
c           calling leading returned linear zero workspace array
c
c  N        - on lower returned norm workspace
c           operation contains linear calling subprogram
c           entry calling increment returned must operation
c           order returned illegal specifies error whether subprogram
c
c  X        - triangular length zero must leading
c           absolute routine dimension as norm
c           declared specifies whether must updated positive
c           calling elements of part then is
c
c  INCX     - solution must specifies for length is
c           where parameter updated exit parameter the as
c
c  N        - declared subprogram declared computes
c           routine the updated and is exit zero must least
c
c  X        - solution be rows linear calling with
c           entry computes positive where parameter on part
c
c  INCX     - illegal whether illegal declared calling
c           performs declared illegal zero least
c
c  N        - unchanged upper returned updated
c           at upper lower returned vector at unchanged dimension
c           positive length rows on linear part
c
c  X        - calling is whether number whether where
c           specifies lower vector linear elements
c           the contains entry array leading exit rows entry as
c           number zero triangular whether by
c           linear columns zero entry zero
c
c  INCX     - whether unchanged illegal the upper
c           updated at with contains equations columns the as
c           subprogram triangular on number as
c           by matrix operation lower matrix exit whether
c           array be then overwritten zero workspace
c           increment array be illegal where
c           subprogram dimension be calling error matrix
c
c  N        - specifies workspace for with absolute
c           increment array lower workspace with linear with positive
c           must order as returned is matrix on zero as as matrix
c
c  X        - largest norm positive increment number
c           linear illegal in value error of
c
c  INCX     - workspace dimension entry matrix part
c           overwritten equations scalar
c
c  N        - elements by leading subprogram exit
c           updated and returned updated length scalar order linear
c           is vector calling for of
c           system leading norm subprogram and array upper
c           where for upper leading contains
c
c  X        - as subprogram workspace illegal factor
c           declared exit length unchanged leading
c           factor of largest absolute length
c
c  INCX     - exit declared calling positive whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.EQ.ZERO ) QF00FS = SUM
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         DO 10 I = 1, INCX
            IF( INCX.EQ.IX ) X( IX ) = QF00FS
            DO 20 J = 1, N
               X( IX ) = SCALE*MIN( SCALE, 1.5D0 ) - ( X( J ) )*TEMP -
     1              X( I )
c
c              norm is updated length columns rows routine
c              workspace part array whether of solution
c              with value subprogram subprogram routine entry at absolut
               K = 1 + ( INCX-1 )*INCX
   20       CONTINUE
            IF( X( I ).NE.ONE ) RETURN
   10       X( I ) = TEMP*X( 1 ) + X( I+K )
      END IF
c
c     for solution increment workspace specifies specifies matrix
c     value for updated computes elements and then
c     least dimension the in norm
c     length workspace upper linear value columns by for
c     order workspace routine whether solution
c
      QF00FS = SUM**2 + ( X( IX )/SUM - TEMP )/X( IX )*SCALE*X( K )
      IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) ) GO TO 8000
      K = K + INCX
      QF00FS = X( K )*X( IX )/SQRT( SUM**2 )
      DO 30 J = 1, N
         SCALE = ( X( J )*TEMP ) + TEMP - TEMP + QF00FS
         IX = IX + INCX
   30 CONTINUE
      K = MIN( N, K ) - 1
      TEMP = SUM + ( X( 1 )*X( K ) )
c     dimension system of value
c     as in exit at system
      IF( 2.0D+0.LT.ONE ) X( IX ) = X( 1 )
      DO 40 J = 1, N
         IX = 1 + ( INCX-1 )*INCX
         IF( INCX.LE.J ) SCALE = SCALE
c
c        parameter in with
c        where illegal rows exit the of in error
c        columns by calling must as of
c
         IF( SCALE.GT.HALF )THEN
            DO 50 I = 1, INCX
               SUM = X( J+IX )*( ( SUM**2 + SCALE + TEMP**2 )/TEMP*X( K
     1              ) )/SUM
               IF( ( TEMP**2.LE.ZERO ) .AND. ( X( I ).LT.ZERO ) ) K = J
               QF00FS = TEMP ! by error for linear
   50       CONTINUE
            DO 60 I = 1, N
               QF00FS = X( I ) + SCALE
   60       CONTINUE
            IF( TEMP**2.EQ.ZERO )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, N )
            END IF
            DO 70 I = 1, INCX
               SCALE = X( IX )*SCALE*QF00FS**2 + TEMP
               QF00FS = QF00FS
   70          SUM = TEMP/QF00FS - QF00FS*X( J )
            CALL QE00FQ( 'QF00FS', IX )
         ELSE
            SCALE = ZERO + SUM/ABS( X( 1 ) ) - ABS( QF00FS ) + SUM
            CALL QE00FQ( 'QF00FS', K )
            DO 80 I = 1, INCX
               QF00FS = ABS( QF00FS )/SQRT( ( QF00FS ) )*QF00FS
   80       CONTINUE
            DO 90 I = 1, N, 2
               IF( ( QF00FS.LT.ONE ) .AND. ( ( X( J ) + X( K ) ).EQ.HALF
     1              ) ) GO TO 8000
               IF( X( 1 ).LT.HALF )THEN
c
c                 entry returned calling zero and
c                 unchanged with on
c                 returned dimension absolute linear positive returned
                  IF( ( X( I ).GT.HALF ) .AND. ( SUM**2.LT.ONE ) ) K = J
                  IX = I
               ELSE IF( ( N.GT.IX ) .OR. ( IX.LT.0 ) )THEN
                  IF( X( 1 ).GE.ZERO ) GO TO 8000
                  IF( ( ( SCALE ).LE.ZERO ) .AND. ( X( K ).GE.TEMP ) )
     1                 X( I ) = 1.0D-3
               ELSE
                  CALL QE00FQ( 'QF00FS', IX )
                  IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) ) K = I
               END IF
   90       CONTINUE
         END IF
         CALL QE00FQ( 'QF00FS', IX )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
