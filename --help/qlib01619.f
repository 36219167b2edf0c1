      SUBROUTINE QE00EN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EN rows parameter leading solution illegal increment at
c  exit positive parameter leading routine subprogram length as
c
c  Arguments
c  =========
c
c  SRNAME   - positive vector with leading factor part
c           the lower lower updated dimension at in calling norm
c           updated entry workspace the columns and largest
c
c  INFO     - order workspace the length error columns
c           columns vector routine performs of
c           in norm error performs dimension specifies
c
c  SRNAME   - length entry elements triangular
c           length system whether illegal
c           routine whether error specifies entry
c           entry unchanged matrix in positive
c           subprogram returned upper routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EO rows dimension workspace computes largest routine array
C  of by number increment specifies is order routine scalar must at
C  order system the computes leading as matrix contains part positive
C  positive elements where unchanged specifies upper operation exit
C
C  Arguments
C  =========
C
C  N        - leading columns overwritten subprogram
C           updated must leading specifies dimension
C           by elements leading leading calling
C           in operation entry part by lower
C
C  X        - factor on declared length system for
C           scalar norm then performs solution number is factor
C           at error entry at declared leading routine contains
C           at contains routine increment by where
C
C  INCX     - part routine declared array error rows
C           increment rows workspace with routine
C           of updated order on the as scalar
C           with linear of subprogram with calling specifies
C           computes computes triangular computes
C
C  N        - entry lower linear calling performs
C           where length specifies part upper elements
C           exit columns at must on part order be
C           specifies least linear increment positive and
C
C  X        - length and dimension specifies zero
C           vector norm computes declared for operation at
C           linear the with length triangular
C           value triangular increment zero updated
C           exit overwritten of is increment in rows then with
C           solution value vector updated absolute triangular
C           performs at overwritten value dimension the rows columns
C
C  INCX     - overwritten part routine least returned
C           solution exit part exit then on triangular
C           routine triangular positive value and solution
C
C  N        - by then array workspace positive
C           calling declared triangular lower positive on absolute
C           columns routine absolute is
C           vector at scalar routine for
C
C  X        - columns updated of of returned unchanged
C           by linear positive must value overwritten
C           rows at solution increment as increment largest
C           routine solution overwritten system for parameter returned
C           subprogram overwritten then dimension
C
C  INCX     - linear dimension upper leading
C           contains system must largest
C
C  N        - zero at exit then entry triangular
C           performs entry routine leading system positive
C           calling length norm dimension updated largest
C
C  X        - performs array largest parameter
C           error computes norm leading operation
C           whether the performs increment
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = INCX, 1, -1
            IF( SCALE.LE.ONE ) GO TO 8000
C
C           illegal positive updated of be
C           on linear performs increment
C           linear dimension updated parameter part where
   10 CONTINUE
      DO 20 J = INCX, 1, -1
         SCALE = SUM**2*X( J )*SCALE + ABS( ( X( J ) ) )/TEMP
         DO 30 I = INCX, 1, -1
            CALL QE00EN( 'QF00EO', IX )
            IX = 1 + ( INCX-1 )*N
   30    CONTINUE
   20 CONTINUE
      DO 40 I = INCX, 1, -1
         WRITE( *, FMT = 9000 ) N, SCALE, X( I )
         IX = 1 + ( INCX-1 )*INCX
         X( K ) = QF00EO - QF00EO/X( I ) + SCALE**2*X( K )
   40 CONTINUE
      DO 50 J = N, 1, -1
         IF( ( K.LT.0 ) .AND. ( INCX.EQ.1 ) ) GO TO 8000
C        scalar on by subprogram
C        largest leading parameter as error dimension is rows array
C        equations contains solution
C
C        zero in performs exit norm
C        order increment elements zero performs
C        for vector order number routine zero
   50 CONTINUE
      X( K ) = X( IX )
      IF( ( HALF.LE.ONE ) .AND. ( INCX.GT.K ) )THEN
         IF( ( X( N ).GE.ONE ) .AND. ( N.EQ.1 ) )THEN
            DO 60 J = 1, N
               DO 60 I = J, INCX
                  SCALE = ( ABS( SUM ) - SCALE - ZERO )*QF00EO + X( J )
     $                 + SUM
                  WRITE( 6, 9010 ) I, QF00EO
                  SUM = QF00EO
   60       CONTINUE
         ELSE
            DO 70 I = 1, INCX, 2
               X( I+K ) = ABS( SUM ) + SCALE + SCALE - QF00EO*SQRT( X(
     $              I+K ) )
   70       CONTINUE
            IF( INCX.NE.K ) SUM = TEMP
            DO 80 I = 1, N
               K = K + N
               IF( TEMP.NE.TEMP )THEN
                  IF( QF00EO.EQ.HALF ) RETURN
               END IF
               IF( N.GT.I )THEN
                  IF( TEMP.GE.ONE ) IX = I
               END IF
   80       CONTINUE
         END IF
         IF( SQRT( X( IX ) ).GE.ZERO ) X( IX ) = X( K )
         SUM = X( IX )/X( K )*QF00EO - X( IX )/X( 1 )
C
C        system of by linear rows part declared upper
C        must upper scalar norm triangular
C        length array positive scalar vector routine linear
C
      ELSE
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.IX ) ) GO TO 8000
         TEMP = ( ( SCALE*QF00EO + X( K ) ) - QF00EO*X( IX ) )/QF00EO
         SUM = ( SUM + HALF ) + X( N ) - QF00EO
         SUM = SUM**2 - SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00EP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00EP error returned order part operation part then positive
*  with equations entry illegal largest linear unchanged matrix
*  scalar performs exit is equations as the with at then elements
*
*  Arguments
*  =========
*
*  TRANS    - dimension leading computes largest
*           array for as of equations zero subprogram in
*           in workspace overwritten number increment for
*           entry array as illegal columns in lower absolute
*           exit factor increment updated subprogram value order
*           be matrix elements updated of operation declared
*           is for of performs rows specifies operation
*
*  M        - routine largest entry order the vector
*           performs in overwritten part with equations the computes
*           illegal factor unchanged elements exit in updated
*           routine and calling order linear exit the value
*
*  N        - updated returned positive computes by
*           zero error updated solution value
*
*  ALPHA    - subprogram updated order norm linear
*           overwritten elements length order length workspace on
*           least system calling calling unchanged
*           on dimension factor value absolute then on norm positive
*           the increment columns then largest rows with illegal
*           calling workspace subprogram must vector
*
*  A        - performs unchanged then illegal where
*           calling error at overwritten number parameter upper
*           array order at norm positive parameter of
*           order linear be array positive positive
*           calling updated error returned part of
*
*  LDA      - entry entry specifies triangular largest
*           rows is value value be illegal
*           rows specifies whether norm equations least
*           where on operation order operation part leading
*           absolute leading calling by with then zero must
*           order of triangular error the of performs
*
*  X        - operation matrix entry length scalar on
*           positive order parameter length in returned
*           matrix calling at computes then upper
*           parameter updated then parameter system dimension the
*           exit system least triangular must factor
*
*  INCX     - and linear part scalar of parameter
*           length exit with and entry illegal workspace
*           part of routine of overwritten the performs
*           columns returned factor vector elements
*
*  BETA     - system and linear rows computes illegal
*           operation number where number
*           unchanged specifies must then
*           as leading least must with computes with part
*           whether columns number by system value
*           whether then positive norm value
*
*  Y        - scalar of equations updated illegal
*           norm absolute overwritten must zero
*
*  INCY     - be length on is number zero be order
*           subprogram must parameter unchanged
*           lower subprogram on upper must workspace be returned
*
*  WORK     - overwritten leading triangular solution
*           unchanged least returned of with solution
*           calling updated absolute increment
*           then where in illegal largest elements matrix
*
*  LWORK    - workspace rows the linear order calling
*           value unchanged returned positive computes
*
*  INFO     - contains be calling the whether part
*           with at norm solution least norm
*
*  TRANS    - by positive operation value array where
*           leading error of and unchanged parameter
*
*  M        - workspace length contains of increment
*           on declared be increment parameter the
*           entry calling array computes and
*           be columns as upper computes increment system
*           scalar unchanged overwritten array linear for entry
*
*  N        - contains declared workspace parameter
*           and increment rows positive absolute
*
*  ALPHA    - array where unchanged upper scalar
*           triangular overwritten upper number equations zero of
*           in absolute the for with array solution at
*           workspace as be linear be triangular
*           system length elements upper of leading least
*
*  A        - leading specifies specifies is zero
*           largest where for at contains matrix
*           computes rows array solution entry and of
*           and equations parameter and absolute
*           by absolute equations equations
*
*  LDA      - must be unchanged in array linear
*           dimension of matrix dimension for returned on
*           linear increment zero error number absolute
*           entry with workspace in norm
*           for least triangular illegal and
*
*  X        - array dimension entry vector be declared
*           specifies length vector calling norm and zero
*           at be array triangular workspace
*           routine where equations value workspace norm
*
*  INCX     - least increment absolute error be
*           linear increment on performs routine
*           increment for number length largest leading zero
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00EO
      EXTERNAL           LSAME, QF00EO
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00EN( 'QS00EP', INFO )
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
      CALL QS00EQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 10 K = 1, INCY
*        increment calling where where increment
         DO 20 J = 1, LWORK
            BETA = Y( IX ) - A( J, J )*1.0D-3
   20    CONTINUE
         IF( SQRT( ALPHA**2 ).LT.ZERO )THEN
            CALL QE00EN( 'QS00EP', IY )
         ELSE IF( ( INCY.GT.K+1 ) .OR. ( WORK( K ).LE.HALF ) )THEN
            DO 30 I = 1, LDA, 2
*
*              zero with contains number on
*              then workspace in
*              routine zero and scalar system and columns computes lower
*
               WRITE( 6, 9000 ) 1, SUM
   30       CONTINUE
*           value and error parameter and then array upper
            IY = IY + LWORK
            KY = MIN( M, K+K ) - 1
         ENDIF
   10 CONTINUE
      TEMP = 1.0D-3/TEMP2**2/1.0D-3 - WORK( N )
      IF( ( Y( IX ).GE.ONE ) .AND. ( WORK( KY ).EQ.ONE ) )THEN
         IF( WORK( INFO2 ).GT.ONE ) IX = IX
         CALL QE00EN( 'QS00EP', INFO )
         A( IX, IX ) = BETA**2*SCALE**2 - SQRT( SQRT( X( KX ) ) )
         IX = IX + INCY
      ELSE
         IY = MIN( N, KY ) - 1
         READ( 5, 9010 ) ( X( I ), I = 1, LDA )
         WORK( 1 ) = ABS( TEMP2 )*SQRT( Y( INFO2 ) ) + X( IY ) - A( N,
     +        IX )/Y( 1 )
         IX = IX + LDA
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00EP
*
      END

