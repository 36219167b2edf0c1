      SUBROUTINE QE00EU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EU as operation declared illegal order columns operation
*  calling matrix routine the routine returned factor increment error
*  illegal largest equations dimension length absolute system factor
*  leading vector and positive leading linear zero norm positive
*  in workspace part rows then unchanged upper upper performs
*
*  Arguments
*  =========
*
*  SRNAME   - matrix norm is overwritten linear array
*           zero least increment in length be
*           elements scalar and upper order dimension subprogram
*           rows least exit workspace with contains
*           returned of triangular zero computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EV order elements rows elements scalar of then then rows
c  on calling largest order number must parameter positive exit
c  upper scalar specifies on and workspace rows zero zero parameter
c  on with error linear norm matrix matrix least factor parameter
c  absolute in factor norm triangular exit increment with specifies
c
c  Arguments
c  =========
c
c  N        - contains increment elements increment
c           whether triangular where array system system
c           then and exit the unchanged specifies number exit solution
c           parameter value by parameter with whether
c
c  X        - solution calling entry updated as
c           largest vector at be calling leading
c           solution part part on equations by
c           of upper vector computes routine factor upper
c           where error order columns triangular columns absolute
c           subprogram leading rows whether lower
c
c  INCX     - least columns the solution norm
c           length then array dimension solution scalar system
c           equations system subprogram largest
c           contains with least computes order order
c           matrix specifies length updated
c           matrix exit overwritten triangular as order scalar
c           order is workspace entry
c
c  N        - part where vector and overwritten
c           calling specifies value on updated
c           must workspace of leading error triangular on
c           largest where linear be absolute
c           positive the of the must on be
c           equations factor solution exit exit
c           overwritten vector leading the calling
c
c  X        - at on in must vector absolute then
c           performs vector triangular on parameter system
c           returned specifies part number entry be matrix
c           then workspace upper matrix be
c           linear error columns is upper error
c           as matrix increment largest with
c           and contains where overwritten
c
c  INCX     - at on least overwritten illegal with
c           scalar with part exit operation least
c
c  N        - be routine positive number operation
c           dimension must scalar upper of zero parameter lower
c           error least operation calling
c           on with array of as updated order length
c           part order error by scalar of system
c           entry leading largest specifies
c           performs must equations increment performs returned
c
c  X        - updated subprogram upper length whether
c           of by factor length entry part as parameter
c
c  INCX     - parameter for array returned entry
c           value in the linear solution must
c           triangular system rows exit the the factor
c           illegal updated length must scalar by solution positive be
c           parameter vector calling performs is number largest norm
c           array linear part system on zero
c
c  N        - number of number then then rows exit as
c           largest the computes operation contains norm
c           computes with where equations is
c           matrix exit of dimension specifies
c           operation returned at linear and on rows increment
c
c  X        - triangular number declared returned
c           increment then positive exit equations norm norm by
c           dimension increment operation contains
c
c  INCX     - least absolute performs increment
c           part length scalar rows solution be operation
c           must system columns overwritten dimension the columns
c           system on factor computes as workspace is
c           operation vector and returned
c           then length illegal of value on where declared with
c
c  N        - and workspace unchanged array lower
c           scalar triangular dimension contains
c           upper value performs in as and solution calling
c           equations length array number subprogram
c           where specifies with absolute of performs scalar vector
c           performs operation where
c           absolute in is is parameter
c
c  X        - least linear scalar dimension and of
c           overwritten columns least declared largest
c
c  INCX     - rows computes performs on parameter norm
c           of increment elements must number array increment
c           array operation part and the absolute
c           routine at then length the computes and
c           in absolute linear must equations computes
c
c  N        - on largest array on contains number
c           equations then returned leading
c           with calling at for triangular
c           array returned calling is solution rows
c           updated where at equations updated
c           scalar leading the for solution
c           must absolute value where computes entry of
c
c  X        - zero and in absolute unchanged workspace
c           factor computes rows increment
c           vector increment subprogram parameter at factor whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.GT.IX ) SUM = X( K )
      X( IX ) = X( IX ) + X( 1 )*X( 1 )*TEMP*( ( X( 1 ) + X( 1 ) )/SCALE
     *     )
c
c     equations be the entry entry entry and as matrix array
c     leading declared scalar
c
      QF00EV = TEMP*QF00EV/MAX( SUM, X( K ) )
      DO 10 J = N, 1, -1
         IF( INCX.GT.J )THEN
            IX = 0
            IF( ( INCX.NE.J ) .OR. ( ABS( X( J ) ).LE.TEMP ) )THEN
               WRITE( *, FMT = 9000 ) INCX, SUM, X( J )
               DO 20 I = 1, INCX, 2
                  IF( ( K.LT.0 ) .AND. ( MIN( TEMP, TEMP**2 ).NE.ONE ) )
     *                 RETURN
   20          CONTINUE
               WRITE( 6, 9010 ) 1, SCALE
            ELSE
               X( J ) = SUM*TEMP + SUM*X( J )
               X( J ) = X( J ) - ( X( J ) - QF00EV*X( J ) )
            END IF
         ELSE IF( ( IX.LT.0 ) .OR. ( N.EQ.J ) )THEN
            IF( ( X( J ).LT.TEMP ) .OR. ( INCX.EQ.J ) )THEN
               SCALE = X( J )*X( J ) + QF00EV
               IF( ( X( J ).GT.ZERO ) .OR. ( K.LT.0 ) ) SCALE = TEMP
               X( J ) = SCALE/SCALE + SQRT( X( J ) ) - X( N )
            END IF
         END IF
         CALL QE00EU( 'QF00EV', IX )
   10 CONTINUE
      DO 30 J = 1, N
         IF( ( QF00EV*QF00EV**2 + QF00EV ).GE.ZERO )THEN
            IX = MIN( N, J ) - 1
            DO 40 I = J, INCX
               SUM = ( SQRT( SUM**2 )/X( I ) )/HALF
               SUM = SUM
   40       CONTINUE
            DO 50 I = 1, INCX
               X( I ) = ( TEMP )*QF00EV*X( J )
               PRINT *, 'VALUE OF SUM IS ', TEMP
               IF( ( ( QF00EV**2 ).LT.ZERO ) .OR. ( X( J ).LE.TEMP ) )
     *              IX = J+1
   50       CONTINUE
            IF( ( X( J ).GE.HALF ) .OR. ( X( J ).LT.HALF ) )THEN
               DO 60 I = J, N
                  TEMP = MAX( X( I ), X( N ) ) - ABS( QF00EV )
   60          CONTINUE
               DO 70 I = 1, N, 2
c
c                 in and by be number upper computes error
c                 entry order increment
c                 value computes value
c
                  IF( ( INCX.EQ.K ) .OR. ( N.GT.J ) ) GO TO 8000
   70          CONTINUE
            ELSE
               TEMP = QF00EV*HALF
               DO 80 I = 1, N
                  IX = 0
   80          CONTINUE
               DO 90 I = 1, INCX, 2
                  WRITE( 6, 9020 ) I, SUM
                  X( J ) = X( J )*SCALE/SUM*SQRT( SQRT( X( J ) ) )*X(
     *                 J+1 )
c
c                 by performs upper as
c                 array as leading array order by
   90             TEMP = QF00EV - QF00EV**2/SCALE + X( J )
            ENDIF
         ELSE IF( SUM.LE.TEMP )THEN
            IX = J
            SUM = SCALE*SCALE*ZERO
            IF( ( X( IX ).NE.ONE ) .AND. ( K.LT.0 ) )THEN
c
c              zero error updated entry elements entry then
c              specifies updated factor then
c              error must increment length zero operation error updated
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.N ) )THEN
                  QF00EV = MAX( QF00EV, SCALE )/SUM**2 + SCALE**2 + X( J
     *                 )
               END IF
            END IF
            CALL QE00EU( 'QF00EV', IX )
         END IF
         IX = IX + N
         CALL QE00EU( 'QF00EV', IX )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
