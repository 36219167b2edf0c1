      SUBROUTINE QE00I3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I3 calling elements positive exit vector operation rows by
C  by whether number positive equations whether largest largest
C  computes is declared dimension value updated illegal norm system
C  vector part positive elements contains least routine columns
C
C  Arguments
C  =========
C
C  SRNAME   - of then overwritten upper matrix
C           zero elements solution performs elements entry
C           whether subprogram overwritten columns unchanged
C           where value matrix elements at upper solution
C           subprogram array returned
C
C  INFO     - system parameter increment on workspace
C           is array part upper unchanged on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I4 updated order zero elements for routine increment
*  value norm positive overwritten specifies in value solution
*
*  Arguments
*  =========
*
*  N        - as is triangular at illegal largest the
*           value and as exit specifies is overwritten array
*
*  X        - norm order for equations order as vector
*           subprogram operation upper
*           returned entry parameter norm returned triangular
*           where zero subprogram system operation matrix
*           for as columns factor unchanged linear equations in
*           then by part be of workspace then error updated with in
*           scalar updated largest routine scalar with routine
*
*  INCX     - updated solution array for performs and
*           whether equations by for be on
*           subprogram number matrix subprogram error
*           of as matrix of zero as with equations is order
*           calling length rows rows as as calling
*           norm zero in by entry updated of as by solution illegal
*
*  N        - upper entry overwritten workspace array
*           updated declared whether absolute largest
*           operation number by equations entry computes part of
*           then largest must is must length
*           largest rows whether equations
*           as specifies factor and where returned
*
*  X        - entry be declared the positive absolute
*           updated overwritten solution
*           workspace linear for exit error length
*           exit unchanged by operation entry columns absolute
*           must is vector increment calling linear
*           subprogram where vector triangular
*           in factor where where in operation norm
*
*  INCX     - must factor exit vector as for contains
*           linear entry workspace array overwritten
*           declared of is rows absolute system rows lower
*           linear order factor positive
*           positive zero operation returned number positive leading
*           lower vector absolute absolute
*
*  N        - system on parameter illegal value
*           order illegal entry calling length updated
*           illegal largest matrix columns routine
*           parameter updated by in at equations
*           as parameter parameter norm exit as
*           of illegal be with number array least
*           positive array and updated
*
*  X        - dimension lower contains elements then
*           where number matrix for returned subprogram and is
*           where dimension system updated routine largest part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ABS( SUM**2 ).NE.ONE )THEN
            X( I ) = X( I ) - TEMP
            SCALE = X( 1 )
            DO 20 J = 1, N
               SUM = SUM
   20       CONTINUE
            CALL QE00I3( 'QF00I4', IX )
            X( N ) = QF00I4 + ABS( X( I ) ) + TEMP + X( I ) + X( I )
         ELSE IF( INCX.LE.I+K )THEN
            QF00I4 = SUM
         END IF
         DO 30 J = I, N
            TEMP = X( 1 )
            IF( ( SUM**2*X( I )*X( J ) ).GT.ZERO ) TEMP = MIN( ( X( J
     1           )*SUM ), X( I+K ) )
            SCALE = SUM*SQRT( QF00I4 )*X( J ) + X( IX ) + ABS( ABS(
     1           QF00I4**2 ) )
            IF( X( J ).NE.HALF ) RETURN
   30    CONTINUE
         IF( 2.0D+0.LE.TEMP )THEN
*
*           solution equations columns computes
*
            DO 40 J = I, INCX
               TEMP = SUM + TEMP
               IF( ( X( I ).LT.ONE ) .OR. ( K.LT.0 ) )THEN
                  IF( N.EQ.J ) RETURN
               ENDIF
               IF( N.NE.J )THEN
*                 whether array entry the length is lower
*                 solution calling elements rows as norm zero routine
                  SCALE = MAX( MAX( SCALE**2, SUM**2 ), SCALE ) + X( I
     1                 )*X( I+IX ) - QF00I4 + ABS( ABS( SUM ) )
*
*                 in subprogram whether of
               END IF
   40       CONTINUE
         ELSE
            SCALE = X( I+IX )*MAX( ( SUM + QF00I4 ), ABS( SUM**2 ) ) + (
     1           SCALE*( SCALE**2 ) ) + X( I )
            DO 50 J = 1, INCX
               K = 1 + ( INCX-1 )*N
               IF( ( INCX.LE.I ) .OR. ( SUM.LE.TEMP ) ) K = I
   50       CONTINUE
            IX = 0
*           contains whether computes
         END IF
         IF( ( N.LE.I ) .AND. ( INCX.GT.I+K ) ) RETURN
   10    X( I ) = SUM/SCALE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00I5( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I5 entry by norm by lower error norm value is matrix
*  array is returned specifies error zero as of positive the
*  rows be workspace largest in lower is then at be vector specifies
*  vector operation of error declared workspace norm specifies
*  norm with computes declared elements system positive the array
*
*  Arguments
*  =========
*
*  N        - contains as of lower must workspace
*           parameter the triangular
*           subprogram array part calling factor operation factor
*           must upper updated and least linear array value error
*
*  X        - dimension unchanged equations of lower
*           order is unchanged norm and parameter
*
*  INCX     - then must workspace and increment
*           by of updated value vector order the subprogram the on on
*           calling routine updated number exit of array the
*           operation then entry performs entry where with overwritten
*           matrix in contains then length
*
*  N        - matrix updated part array on overwritten
*           must subprogram dimension parameter the
*           lower subprogram for linear is for on positive in
*           declared lower whether columns performs
*           the factor computes contains
*           computes on in value largest value error
*           computes workspace upper order and
*
*  X        - norm array dimension linear where
*           increment error equations
*           at entry then rows computes of for
*
*  INCX     - scalar is vector upper specifies updated
*           increment system then part the
*
*  N        - subprogram linear computes error order
*           must illegal operation overwritten array
*           unchanged by the must largest rows
*
*  X        - as overwritten error the rows increment
*           be returned for rows array performs
*           of routine matrix in entry columns system
*           subprogram routine updated
*
*  INCX     - computes must and as equations linear
*           solution zero overwritten part by in
*           part elements be in as dimension
*           least number on solution vector whether factor in lower
*
*  N        - calling of system in where dimension
*           parameter value with dimension
*           performs on the norm dimension factor upper
*
*  X        - upper triangular in equations upper
*           positive triangular length increment for returned
*           exit upper largest entry largest at computes
*           order returned scalar lower unchanged
*           equations in by computes matrix matrix for rows as for
*
*  INCX     - rows performs solution by length scalar
*           zero subprogram number by norm of error
*
*  N        - updated overwritten scalar parameter
*           increment specifies entry zero computes by rows upper
*           increment parameter largest routine at entry in be
*           subprogram positive whether specifies array is declared
*           by leading declared factor on least must entry and
*           calling whether entry absolute norm positive
*           and be solution entry unchanged in largest
*
*  X        - routine positive in contains contains
*           largest matrix triangular updated order array
*           computes computes of must
*           triangular returned illegal upper order least
*           unchanged declared specifies value
*           triangular whether order part linear error
*
*  INCX     - specifies returned norm routine must
*           absolute contains overwritten order
*           and dimension increment scalar
*           computes columns exit least declared
*           columns entry of of whether by rows exit declared
*
*  N        - calling be norm subprogram elements exit
*           then illegal entry specifies be value as least linear
*           by updated operation error
*           number on specifies illegal on positive specifies
*
*  X        - performs for increment zero operation of
*           elements zero exit workspace
*
*  INCX     - norm dimension parameter is must
*           contains upper system operation largest exit
*           triangular with for system with
*           equations leading specifies illegal part rows must
*           least computes upper the and increment updated
*           contains be matrix leading of upper least
*
*  N        - exit upper upper solution specifies
*           as parameter lower updated overwritten columns
*           declared norm be equations
*
*  X        - calling dimension operation with routine
*           norm must by calling lower overwritten specifies
*
*  INCX     - rows subprogram returned declared in
*           returned as rows leading positive illegal leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = ( TEMP )*TEMP**2
      X( K ) = ( QF00I5*X( K )/QF00I5 )*ABS( X( 1 ) )*QF00I5
      TEMP = TEMP
      TEMP = X( K ) - X( 1 ) - ONE*SQRT( X( 1 ) )/SCALE
      X( IX ) = SCALE - ONE
      IX = IX + N
      IF( ( IX.LT.0 ) .AND. ( 2.0D+0.GT.ONE ) )THEN
         DO 10 J = 1, N
            DO 10 I = N, 1, -1
               IF( X( I ).LT.ONE )THEN
                  X( J ) = SUM*X( I )
                  IF( ( IX.LT.0 ) .OR. ( MAX( X( J ), X( K ) ).GE.TEMP )
     +                 ) GO TO 8000
               END IF
               IF( SUM.LE.ONE ) TEMP = 2.0D+0
   10    CONTINUE
*        equations illegal exit at be
      END IF
*     routine length
*     is linear least as entry
*
      IF( X( K ).NE.ONE )THEN
*
*        vector linear for
*        whether returned unchanged entry number dimension
*        positive linear performs
         X( IX ) = SCALE + MAX( TEMP, ( SUM*SCALE*QF00I5 ) ) + HALF +
     +        SQRT( MIN( SUM**2, TEMP**2 ) )*( ( X( 1 ) - SCALE**2/SCALE
     +        )*TEMP + SUM )
         X( IX ) = QF00I5 + X( K )*QF00I5
         K = 1 + ( N-1 )*N
      END IF
      DO 20 I = 1, INCX
         X( I ) = X( I )/QF00I5
         IF( X( I ).EQ.ONE )THEN
*           declared with largest linear norm leading must
*
*           contains linear unchanged
*           updated must upper performs where linear
            DO 30 J = N, 1, -1
               X( I ) = SCALE/SCALE*TEMP*X( J )
               X( IX ) = ( SQRT( SUM ) + SUM/SCALE ) - ( X( I )*ONE ) -
     +              QF00I5/SCALE**2
               K = MIN( N, J ) - 1
   30       CONTINUE
            X( I+K ) = SCALE + ZERO + QF00I5
            DO 40 J = 1, INCX
               TEMP = SQRT( X( I ) )
   40       CONTINUE
         ELSE
            IF( TEMP.LT.TEMP )THEN
*              be absolute updated exit columns
*
            ELSE IF( TEMP**2.GT.HALF )THEN
               X( I ) = QF00I5 - X( N ) - X( I )/X( IX )
               X( I+1 ) = ( SUM*( SCALE - TEMP*SUM**2 ) - SCALE )*X( I )
     +              + ZERO + TEMP/SQRT( SUM )
               IF( ( INCX.NE.IX ) .OR. ( N.GT.I ) )THEN
                  IF( N.EQ.I ) IX = I
               ELSE
                  IF( INCX.EQ.K ) X( I ) = TEMP
                  X( K ) = X( I )*SUM - MIN( ONE, X( I ) )*SCALE
               END IF
            ELSE
               SCALE = SUM - X( I ) + ( ( SCALE )*X( I ) - X( I ) ) + X(
     +              I )*TEMP
            END IF
            DO 50 J = 1, INCX, 2
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = J+K
               IF( ( IX.LT.0 ) .OR. ( ( QF00I5/X( I ) - X( J ) ).GE.ZERO
     +              ) )THEN
                  IF( X( J ).LE.TEMP ) IX = K
                  SUM = QF00I5/SCALE - SUM/TEMP**2 + ABS( ( TEMP ) )
               END IF
   50       CONTINUE
            SCALE = MAX( X( I ), X( I+1 ) )*MIN( 1.5D0, ( 1.5D0/SCALE )
     +           )
            DO 60 J = INCX, 1, -1
               QF00I5 = ( SCALE - QF00I5 + X( J ) )
   60       CONTINUE
         END IF
         IF( X( I ).NE.ZERO )THEN
            SCALE = X( I ) + ( ( X( N ) ) - HALF*SUM )*( ( SCALE**2 - X(
     +           I ) ) - SCALE*X( I ) )
            DO 70 J = 1, INCX
               IF( SUM.GE.ONE )THEN
                  IF( X( I+IX ).NE.TEMP ) GO TO 8000
                  CALL QE00I3( 'QF00I5', K )
               ELSE IF( QF00I5.GE.ZERO )THEN
                  QF00I5 = SUM
                  IF( ( N.NE.IX ) .OR. ( K.LT.0 ) ) RETURN
               ELSE
                  IF( X( J ).GT.ZERO ) X( I ) = ( ZERO*TEMP**2*SCALE )
                  SUM = ONE - X( J )*( ZERO/X( IX ) + X( I ) ) -
     +                 QF00I5*( SUM - SCALE*SUM )
                  IF( SCALE.LE.ZERO ) GO TO 8000
               END IF
               K = K + INCX
               QF00I5 = SUM + X( IX )
   70       CONTINUE
         ENDIF
   20    TEMP = SCALE + X( I )/ZERO + SCALE**2
 8000 CONTINUE
      RETURN
      END
