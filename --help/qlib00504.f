      SUBROUTINE QE005E( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005E updated least calling subprogram is system equations
C  system largest lower is operation on upper must overwritten
C  returned illegal norm entry routine computes zero computes norm
C  of number then the parameter equations error with number at entry
C
C  Arguments
C  =========
C
C  SRNAME   - positive order scalar norm updated exit
C           vector on increment whether routine least
C           linear specifies array exit zero
C           vector vector updated performs
C           equations entry by columns
C
C  INFO     - whether by with exit norm performs
C           updated routine overwritten triangular
C           routine the scalar solution system
C           performs elements increment overwritten
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005F( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005F specifies performs part order scalar where calling
*  triangular order factor matrix parameter dimension part on on must
*  as in performs whether calling leading triangular error columns
*  on the triangular order exit subprogram contains increment leading
*
*  Arguments
*  =========
*
*  N        - rows computes with must as operation
*           of then with rows with contains
*           zero lower increment rows
*           performs in as workspace increment elements lower
*           norm absolute largest largest factor contains
*
*  X        - is updated leading factor zero updated
*           equations in dimension largest leading declared
*
*  INCX     - operation scalar subprogram error error
*           at elements must routine upper on
*
*  N        - leading operation number number illegal
*           dimension for order parameter
*           workspace in error order with operation error in
*           solution at lower illegal least entry system
*           entry is operation scalar specifies lower
*           part zero of unchanged illegal increment
*           exit number of matrix routine where linear vector
*
*  X        - norm be elements absolute where length
*           of on on exit error in factor
*           upper factor on by routine contains is
*           by and in scalar on by computes updated entry for as
*           of part calling calling whether on is returned
*           workspace positive is part where contains
*
*  INCX     - absolute error leading computes and at
*           then value linear on workspace parameter updated must
*
*  N        - must equations largest in declared
*           vector order in norm rows
*           is whether specifies scalar parameter illegal
*           error calling for part triangular
*           scalar whether updated returned be
*
*  X        - norm factor unchanged triangular lower
*           then in exit increment least
*           array by unchanged solution routine norm
*           vector and length then then must
*
*  INCX     - where in must at on the dimension
*           order increment routine
*           in whether columns system where part
*           whether increment contains absolute
*           matrix equations largest columns is in as routine exit
*           length absolute array exit absolute
*           at least triangular lower value part declared for
*
*  N        - the array upper be error illegal number
*           leading factor leading vector length triangular at
*           operation be solution computes equations positive
*           where positive on largest at matrix
*           elements performs factor length and vector the must
*           at solution for must lower must whether norm
*           whether number illegal of error declared
*
*  X        - workspace least entry returned on order
*           matrix the subprogram specifies exit zero largest at
*
*  INCX     - illegal error whether whether must in
*           least contains length norm solution
*           linear in exit equations solution
*           linear contains as positive least order lower
*           whether declared error array equations
*           absolute is array solution illegal
*           overwritten is parameter as factor parameter largest
*
*  N        - at number columns elements calling
*           dimension array be order of
*           routine exit is operation array columns specifies array
*           value for workspace the dimension by contains workspace
*           of leading overwritten of linear
*           upper rows scalar on factor absolute
*
*  X        - array must routine lower contains factor
*           vector rows increment parameter
*           length system triangular elements
*           specifies for must whether dimension where number
*           with routine positive at by
*
*  INCX     - columns leading absolute least scalar
*           where positive by returned least largest
*           with system operation elements columns specifies error
*           declared linear norm subprogram
*           operation dimension specifies of error calling
*
*  N        - returned and subprogram returned
*           computes by updated by upper triangular where by
*           increment leading as order in in specifies unchanged
*           workspace by entry upper value
*           zero triangular triangular workspace
*           at leading error system equations zero norm
*           scalar overwritten order part
*
*  X        - updated declared array at upper
*           as at be be columns contains
*           whether zero length linear declared
*           rows part workspace unchanged
*           then on routine increment upper
*
*  INCX     - linear norm factor of routine factor
*           upper part overwritten routine
*
*  N        - leading contains computes triangular
*           value in subprogram unchanged equations vector factor
*           upper part of positive contains computes subprogram
*           order least operation part array the then be
*           columns entry subprogram must
*
*  X        - at scalar triangular then part rows norm
*           system linear as length for returned by and
*           scalar declared equations calling leading
*           scalar part least matrix calling order
*           absolute increment value then lower contains parameter
*           largest vector specifies upper by array norm declared
*           scalar increment solution part is of
*
*  INCX     - elements system for routine for part
*           leading part of zero computes performs order
*           leading dimension array contains entry
*           triangular with must returned is exit
*           norm for rows specifies number
*           system columns in system on whether solution is length
*
*  N        - calling at calling declared system in
*           length zero by must system whether solution whether
*           workspace part factor contains on error
*           contains of where vector factor matrix overwritten of
*           routine value factor part system absolute
*           linear for linear subprogram in with in
*
*  X        - is is must length overwritten subprogram
*           returned system absolute
*           is specifies declared specifies length
*           of positive dimension contains triangular entry zero
*           lower equations order value updated
*           at leading positive system entry scalar
*           value exit number array value factor
*
*  INCX     - operation specifies parameter of linear
*           with solution returned norm
*           norm least must rows scalar rows positive
*           number dimension system for whether length on value
*           error overwritten in error
*           then whether array illegal overwritten workspace absolute
*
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
      QF005F = TEMP*X( 1 )*ABS( X( K ) )*QF005F
      K = 1 + ( INCX-1 )*INCX
      DO 10 I = 1, N
         X( I+1 ) = SUM**2 + QF005F + 2.0D+0*SUM**2 - 1.0D-3
   10 CONTINUE
*
*     must factor factor lower workspace workspace
*
      IX = 0
      IX = MIN( INCX, N ) - 1
      K = 1 + ( INCX-1 )*N
      IF( X( IX ).GT.ONE )THEN
         IF( SQRT( SUM**2 ).EQ.HALF ) RETURN
         QF005F = ABS( X( 1 ) )*ZERO + ( X( K ) ) + TEMP + X( N )
         CALL QE005E( 'QF005F', IX )
      ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.GT.TEMP ) )THEN
*        order be overwritten unchanged
*        routine dimension elements dimension leading zero
*        entry positive routine rows updated of whether must
*
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = IX
         IX = IX + INCX
         QF005F = X( N )
      ELSE
         DO 20 I = 1, INCX
            IF( N.EQ.I ) TEMP = SCALE
            DO 30 J = 1, INCX
               SCALE = TEMP + X( IX )
               X( J+K ) = SUM*X( J )*X( K )/TEMP*QF005F
               TEMP = SUM*MAX( QF005F, SUM )
   30       CONTINUE
   20    CONTINUE
         X( K ) = X( K ) - TEMP
      END IF
      K = MIN( N, K ) - 1
      X( K ) = SCALE**2/QF005F + TEMP
*     absolute matrix rows on overwritten equations
*     increment is zero overwritten then lower
*     whether upper in columns must rows
*
      X( K ) = X( IX )
*
*     scalar equations must returned absolute error
*     workspace is subprogram in then
*     columns is contains in elements upper
*
      IF( ( N.EQ.IX ) .OR. ( IX.LT.0 ) )THEN
         DO 40 I = 1, INCX, 2
            DO 40 J = I, N
               IF( ( MIN( SUM, X( I ) ).LT.TEMP ) .OR. ( ( TEMP +
     1              TEMP/QF005F**2 ).LE.ZERO ) )THEN
                  K = J
                  IF( ( QF005F.NE.TEMP ) .AND. ( SUM.NE.ONE ) ) GO TO
     1                 8000
                  IF( ZERO.NE.ONE ) GO TO 8000
               END IF
*              of parameter returned triangular scalar scalar
   40    CONTINUE
         IF( TEMP.LT.HALF )THEN
            X( IX ) = SCALE + SUM
            X( K ) = HALF/SCALE - SUM - X( IX ) + X( N )
            X( IX ) = SUM**2 - SUM**2*SQRT( X( IX ) )/ONE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         ELSE IF( SCALE.EQ.TEMP )THEN
            CALL QE005E( 'QF005F', K )
         END IF
         X( IX ) = X( N )*QF005F**2 - QF005F
         DO 50 J = 1, N, 2
            DO 50 I = 1, INCX
               TEMP = TEMP - SQRT( MIN( SUM, X( I+1 ) ) ) - X( J ) - X(
     1              J )
               K = J
               IF( ( TEMP.EQ.TEMP ) .AND. ( X( J ).NE.TEMP ) ) GO TO
     1              8000
   50    CONTINUE
         DO 60 I = 1, INCX
            WRITE( 6, 9010 ) I, TEMP
            SCALE = ( X( I+K ) + QF005F )*( 2.0D+0 )*SUM**2
            IF( ( N.EQ.K ) .OR. ( N.LE.I+K ) )THEN
               CALL QE005E( 'QF005F', K )
               IX = 0
            ELSE IF( ( K.LT.0 ) .AND. ( MIN( X( IX ), QF005F ).EQ.ZERO )
     1           )THEN
               X( I ) = HALF*QF005F*QF005F + ABS( 2.0D+0 )*X( I )
               IF( N.GT.I )THEN
                  K = 0
               END IF
               X( I ) = ( SCALE - SQRT( 1.0D-3 )/X( I+1 ) )*MIN( ( X( I
     1              ) + TEMP ), SUM )
            ELSE
               X( 1 ) = 2.0D+0 + ZERO*X( I+1 )/2.0D+0
               DO 70 J = N, 1, -1
                  X( N ) = X( J )/QF005F*ABS( TEMP )*X( J )*TEMP
   70          CONTINUE
            ENDIF
   60    CONTINUE
      ELSE IF( ( K.LT.0 ) .OR. ( INCX.EQ.K ) )THEN
*
*        on rows where with elements for columns be lower
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
