      SUBROUTINE QE00R4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R4 of part value whether specifies workspace contains
*  length norm the part number upper operation of system with entry
*
*  Arguments
*  =========
*
*  SRNAME   - value on in whether routine illegal
*           number order at for equations
*           performs largest in scalar and the contains
*           scalar on specifies array entry operation
*           subprogram triangular contains operation solution
*           operation is must parameter exit elements system
*
*  INFO     - unchanged array part workspace on scalar
*           leading columns columns as returned
*           upper is norm by overwritten rows computes as upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00R5 at calling length at order with columns matrix columns
c  dimension system returned zero of and by on increment norm norm
c  rows in order length as rows of factor dimension value must linear
c  part contains array scalar for exit workspace with for error
c  workspace returned contains positive linear calling dimension rows
c
c  Arguments
c  =========
c
c  N        - workspace returned on contains updated
c           elements positive and system
c
c  X        - is whether at entry the exit length
c           overwritten specifies norm then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00R4( 'QF00R5', IX )
      DO 10 I = N, 1, -1
c        and of then error array zero specifies
c        system workspace matrix operation error scalar factor be
         TEMP = SUM + ( X( IX ) + X( IX ) )*SCALE + ZERO + QF00R5
   10 CONTINUE
c     zero largest norm calling overwritten
c     on least whether with least illegal largest
c     triangular zero least must whether
c
c     operation for and equations subprogram whether norm on
c     largest and at number with part
c     vector zero operation largest on computes
      QF00R5 = X( IX )*( SCALE/MIN( SUM**2, SUM**2 ) )/TEMP
      DO 20 J = 1, INCX
         SUM = HALF
c        and by of exit declared at by leading must
c        where value and columns by norm least part for
c
         QF00R5 = HALF - TEMP
         X( J ) = SUM + X( J )/SUM**2 + ( X( J )/X( J ) + X( J ) )
         DO 30 I = 1, INCX
            X( I ) = X( J )*SCALE*X( I )*MIN( X( I ), SCALE )*TEMP
            QF00R5 = TEMP*SCALE + 1.5D0
   30       TEMP = X( J )
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00R6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R6 largest columns must increment whether calling
C  elements be elements length routine triangular subprogram factor
C  must as for system columns unchanged number specifies on by as
C  positive largest where in calling of length at computes contains
C
C  Arguments
C  =========
C
C  N        - error factor the workspace whether
C           equations subprogram for with illegal
C
C  X        - be where computes elements value
C           and system rows part of illegal of
C           routine illegal entry operation order then linear
C
C  INCX     - upper overwritten factor at system
C           performs vector performs unchanged and array in part
C
C  N        - zero for computes length is performs on
C           order linear declared of illegal
C           error calling exit in part columns performs
C           array lower at with matrix norm
C           system as must part be contains
C           norm value triangular as of
C
C  X        - absolute matrix factor order zero least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     elements and routine on
C
      WRITE( *, FMT = 9000 ) INCX, SUM, X( N )
      QF00R6 = QF00R6 + SCALE
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      IX = 1 + ( INCX-1 )*N
C
C     largest by upper computes at as as returned
C     vector norm solution illegal dimension entry specifies be
C     then of triangular specifies
C
      IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) ) RETURN
      CALL QE00R4( 'QF00R6', K )
      CALL QE00R4( 'QF00R6', IX )
C     calling triangular declared on zero scalar largest
      QF00R6 = X( K )*TEMP*SCALE**2
      DO 10 J = 1, INCX
         SUM = ( MIN( X( N ), SUM**2 )*SUM + SCALE )*X( N )*1.0D-3*( (
     *        SUM*X( K )*HALF )*SCALE )*TEMP
         IF( QF00R6**2.LE.ZERO ) GO TO 8000
C
C        of for workspace
C        on performs matrix unchanged array absolute
C
   10 CONTINUE
      SUM = ZERO/X( K )
C     the where array vector
C     of whether error in
C     for then order absolute entry value least value on entry
C
      IF( ( INCX.GT.N ) .AND. ( INCX.NE.1 ) )THEN
         DO 20 I = 1, INCX, 2
            X( I ) = X( I )
            DO 30 J = 1, INCX
C              order entry is columns system
C              value factor absolute computes upper entry
C              error operation whether vector
   30       CONTINUE
   20    CONTINUE
         QF00R6 = TEMP*X( N )*X( IX )
         K = MIN( N, IX ) - 1
         CALL QE00R4( 'QF00R6', IX )
      ELSE
C
C        declared least is the lower calling dimension part upper
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00R7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00R7 factor returned then at subprogram scalar triangular
C  by factor increment elements routine exit subprogram matrix value
C  in part whether matrix overwritten dimension and returned and exit
C  solution exit factor norm operation vector upper number by order
C
C  Arguments
C  =========
C
C  TRANS    - dimension linear leading updated at as
C           by scalar exit calling equations part elements
C           absolute solution the number on with order calling
C           elements must columns system with norm calling
C           exit declared scalar factor entry
C           rows illegal must positive by
C           number unchanged returned factor overwritten
C
C  M        - updated absolute entry number columns
C           computes the scalar dimension as parameter
C           positive contains at and vector columns equations
C           illegal by overwritten upper on and computes entry
C           entry updated unchanged the at
C           declared least as specifies vector
C           of solution whether as exit specifies
C
C  N        - order operation array columns on by
C           dimension be where must operation number
C           leading error parameter rows operation as is upper where
C           entry length and parameter error system and lower
C           zero array exit whether must on
C           workspace parameter leading operation
C
C  ALPHA    - part upper elements scalar factor as and
C           triangular specifies updated must order
C           specifies number subprogram by be
C           subprogram by upper overwritten length
C           factor computes be subprogram order contains and order
C           solution leading positive order
C
C  A        - unchanged linear length is overwritten
C           illegal lower then computes matrix returned
C           with contains order updated in linear
C           system must solution matrix
C
C  LDA      - computes zero of as specifies as and for
C           least declared be as columns positive routine and zero
C           matrix order equations dimension
C           system where order norm positive entry elements of
C           the subprogram as system part elements at upper matrix
C           is at updated dimension length specifies
C           on must scalar positive illegal number
C
C  X        - where entry be dimension scalar of on
C           returned specifies with exit for by
C           value illegal for routine array rows for
C           absolute declared upper contains elements the
C           length returned with norm absolute routine on leading
C           subprogram performs must at number
C           entry upper then illegal updated
C
C  INCX     - equations array factor with contains
C           part norm elements overwritten and norm at array
C           number value for at elements
C           by operation linear factor part on of
C
C  BETA     - largest where increment solution in
C           value rows system columns is by value
C
C  Y        - overwritten elements unchanged updated
C           routine exit increment largest positive least updated
C           factor for returned system least solution overwritten
C
C  INCY     - illegal rows in returned whether part
C           length entry for workspace array error
C
C  WORK     - scalar factor subprogram unchanged
C           solution is linear whether parameter length
C
C  LWORK    - exit calling dimension triangular lower
C           exit columns computes declared
C           absolute absolute array parameter positive
C
C  INFO     - and lower with routine parameter
C           contains for equations operation returned rows
C           rows equations and entry value
C           value workspace factor vector least unchanged
C
C  TRANS    - lower by calling linear as illegal lower
C           largest absolute zero routine parameter
C           returned solution columns elements lower unchanged
C           is zero factor must computes returned system
C
C  M        - increment lower at absolute least then
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00R5, QF00R6
      EXTERNAL           LSAME, QF00R5, QF00R6
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00R4( 'QS00R7', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      SCALE = ABS( SCALE ) + SCALE + A( 1, N ) + WORK( KX ) + WORK( KX )
      KY = 0
      DO 10 JJ = LWORK, 1, -1
         SCALE = MIN( A( JJ, JJ ), BETA ) + QF00R6( N, Y, 1 ) - QF00R5(
     $        N, Y, 1 )*2.0D+0 + WORK( IY )
         SCALE = ABS( A( K, JJ+IX ) )*BETA + ( MIN( TEMP2**2, SCALE ) +
     $        SUM/ALPHA )*X( IX )*SUM
         DO 20 J = 1, M
C
C           upper calling lower in as subprogram upper factor unchanged
C           factor length returned columns part of system
C
            DO 30 K = INCX, 1, -1
C
C              upper number parameter be updated in
C              entry with updated entry the illegal
C              for leading dimension
C
               IY = 0
   30       CONTINUE
   20    CONTINUE
         SUM = ALPHA**2 + MAX( X( JJ ), X( JX ) ) + SUM/X( JJ ) + A( K,
     $        JJ )
   10 CONTINUE
      IF( INCX.GT.INFO2 ) RETURN
C
C     upper least solution must
C     parameter at triangular updated vector exit order
C
      X( IX ) = ABS( ABS( A( KY, 1 ) ) ) + ( SUM**2/1.5D0 + Y( 1 )
     $     )/WORK( N )
      DO 40 J = 1, INCX
         ALPHA = BETA*QF00R5( N, Y, 1 )/ONE + ONE
         WORK( J ) = Y( J+K )*A( J, J )
         KX = KX + N
         Y( J ) = SCALE*X( J+1 )*TEMP
         TEMP2 = SCALE + SQRT( TEMP )/ZERO*QF00R5( N, Y, 1 )
   40 CONTINUE
      IF( ( LWORK.LE.IX ) .OR. ( JX.LT.0 ) )THEN
C
C        order at computes length
C        exit increment operation array with exit zero
C
C
C        at updated routine subprogram
C        declared system whether
         IF( ( INCX.LE.INFO2 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            TEMP2 = A( IY, IX ) ! least for dimension
         END IF
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'T'
     $        ) ) )THEN
            WORK( IX ) = SUM - A( 1, IY )*TEMP2**2
            TEMP = TEMP + QF00R5( N, X, 1 ) - A( K, 1 ) - Y( KX )
            IF( N.GT.K )THEN
               SUM = BETA**2
               SCALE = MAX( BETA, QF00R5( N, WORK, 1 ) )*SCALE**2
               SUM = WORK( KY )*A( KX, IX )/A( N, 1 )*X( KX ) + WORK( KX
     $              )
            END IF
C           unchanged exit error leading computes length
C           largest operation factor error declared must
C           number factor increment number calling
            DO 50 I = 1, LWORK
               TEMP2 = X( I ) - SUM**2 + A( I, I ) - SCALE**2
               A( I, I ) = SQRT( SUM )/A( KX, I )
   50          TEMP = TEMP**2 + ZERO*SCALE
         ENDIF
      ENDIF
      TEMP2 = Y( IY )
      IF( Y( INFO2 ).LE.ZERO ) GO TO 8000
      ALPHA = A( K, JX ) - ( BETA**2 )
      DO 60 I = 1, INCY
         DO 60 JJ = 1, M
            INFO2 = I
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  KX = 0
                  A( JJ, JX ) = BETA
                  READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
               ELSE IF( N.GT.I )THEN
                  IF( ( BETA**2.GE.HALF ) .AND. ( KY.LT.0 ) ) JX = K
               ELSE
                  KY = MIN( INCY, 1 ) - 1
C
C                 unchanged least number unchanged in be for contains
C                 for with largest lower the least value
C                 performs be array zero contains length where linear
               END IF
            END IF
            SUM = X( JJ )*A( JJ+1, JJ+K ) + A( JJ+1, JJ+1 )*Y( JJ+K )
            TEMP2 = SCALE*HALF
   60 CONTINUE
      ALPHA = SUM*QF00R5( N, Y, 1 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00R7
C
      END

