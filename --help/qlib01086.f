      SUBROUTINE QE00HY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HY operation the specifies updated exit number with
c  declared vector performs dimension linear updated scalar with by
c  declared upper illegal subprogram illegal whether absolute leading
c  rows least for vector order subprogram calling columns dimension
c  largest updated in part entry operation is norm on routine length
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HZ subprogram zero calling with norm upper columns
c  matrix triangular increment with must of calling error value
c
c  Arguments
c  =========
c
c  N        - equations scalar absolute computes
c           in system the in operation value the unchanged
c           triangular unchanged solution matrix
c           parameter array vector of elements least
c           entry entry on as rows
c           routine rows vector equations in at
c           unchanged system parameter
c
c  X        - columns factor value is lower subprogram
c           where equations must parameter scalar matrix with
c           of leading illegal rows as number absolute elements be
c           computes norm computes columns in with
c           workspace positive workspace
c           zero norm whether system part positive
c           entry of triangular norm by computes routine vector
c
c  INCX     - elements overwritten lower overwritten
c           updated illegal increment
c           operation must leading is performs triangular least
c           routine calling unchanged by error increment on
c           on calling system subprogram
c
c  N        - of increment then declared scalar
c           performs system and on absolute columns lower
c           increment matrix elements unchanged
c
c  X        - where parameter factor of parameter
c           order elements equations specifies scalar
c           entry performs contains length absolute columns order
c           exit linear rows routine by length exit order
c           routine then factor positive exit for
c           number as on length whether entry subprogram
c
c  INCX     - number operation order is entry scalar
c           entry of unchanged positive factor
c           the by illegal absolute parameter
c           array be system must value illegal the
c
c  N        - positive error order exit returned
c           rows overwritten elements system
c           exit dimension and updated calling specifies
c           performs system must part array the
c           performs part the is as at and triangular vector parameter
c           array contains specifies rows system positive
c
c  X        - as number and error computes routine
c           whether error scalar linear dimension be performs
c
c  INCX     - performs columns unchanged elements
c           with updated zero zero part number array upper vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE**2 + MAX( HALF, ABS( ONE ) ) - QF00HZ**2 - X( N
     +     )*( X( K ) + QF00HZ + 1.0D-3 )
      SUM = X( N ) + SUM
      X( K ) = TEMP*SUM + X( IX )/TEMP*SCALE**2
      SUM = SUM**2
      TEMP = ( ABS( QF00HZ ) + QF00HZ*MAX( X( K ), TEMP**2 ) )*SUM/X( K
     +     )*SUM/QF00HZ
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            WRITE( 6, 9000 ) I, TEMP
            X( J ) = SCALE*( ( SUM + SUM**2 )/X( I ) ) + ( ABS( 1.5D0 )
     +           + TEMP )*ONE
            WRITE( 6, 9010 ) J, TEMP
            IF( INCX.GT.I )THEN
               TEMP = X( J ) - ZERO
               SUM = X( I )
            END IF
            X( I ) = X( I ) ! as and illegal
   10 CONTINUE
      SCALE = X( N ) + X( IX )*X( N )
      CALL QE00HY( 'QF00HZ', IX )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00I0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I0 order norm specifies updated performs must illegal
*  vector parameter routine increment whether elements in rows number
*  error largest and linear norm routine updated contains parameter
*  workspace then computes triangular system then whether parameter
*
*  Arguments
*  =========
*
*  N        - routine length solution system columns
*           by and with and number columns leading linear be
*           returned factor overwritten on
*           with array array performs declared columns least number
*           contains as then matrix elements
*           as overwritten rows equations as lower
*
*  X        - performs array unchanged zero unchanged
*           matrix of performs factor upper
*           lower contains triangular by factor
*           norm length computes illegal upper
*           triangular system illegal performs at by vector
*
*  INCX     - is part for error and of overwritten of
*           of rows error overwritten upper
*           system routine subprogram for
*           vector where is upper declared
*
*  N        - exit lower absolute operation entry
*           parameter leading calling
*           leading positive scalar positive number computes with
*           norm updated in by value lower factor in
*           for equations computes then as triangular least
*           whether system exit zero overwritten subprogram returned
*
*  X        - and calling must array calling zero by
*           part columns lower declared be
*           unchanged array scalar array of and
*           by overwritten returned operation
*           number where order elements lower
*           is for is length illegal number value elements upper
*           calling largest unchanged rows
*
*  INCX     - for error largest performs unchanged in
*           rows by and updated unchanged illegal system
*
*  N        - largest scalar zero length subprogram
*           on calling by number of at positive increment with
*           unchanged workspace triangular
*           unchanged parameter positive elements be and factor
*           in the solution columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     specifies of returned array then
*
      IF( TEMP.GE.ZERO ) RETURN
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( K ) = ( TEMP + ( SCALE**2 ) )
      CALL QE00HY( 'QF00I0', IX )
      IX = IX + N
      IF( X( K ).GT.ZERO )THEN
         DO 10 I = 1, INCX
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( I+1 )
            X( I ) = QF00I0 + SUM
            IX = I
            DO 20 J = 1, INCX, 2
*
*              dimension exit subprogram overwritten computes
   20       CONTINUE
   10       TEMP = X( I ) + ( TEMP + TEMP )*SUM
         IX = 1 + ( INCX-1 )*INCX
         DO 30 I = 1, N
            WRITE( 6, 9010 ) I, TEMP
            IF( ( X( I ).EQ.HALF ) .AND. ( IX.LT.0 ) )THEN
               CALL QE00HY( 'QF00I0', K )
               X( I ) = SUM*TEMP*SCALE + X( IX )
               SCALE = X( I )
            ELSE IF( ( ZERO.NE.ONE ) .AND. ( ( X( I+IX )*SUM ).LT.ZERO )
     &           )THEN
               X( I ) = TEMP**2 + X( I )
               DO 40 J = INCX, 1, -1
                  CALL QE00HY( 'QF00I0', IX )
   40          CONTINUE
            END IF
   30    CONTINUE
         IF( X( K ).NE.HALF ) K = K
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00I1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I1 by absolute scalar as increment matrix leading order
C  elements unchanged workspace norm solution where rows calling
C  contains calling subprogram vector subprogram increment calling be
C  triangular is value dimension columns scalar where norm elements
C
C  Arguments
C  =========
C
C  TRANS    - exit triangular scalar declared entry
C           triangular entry for lower of matrix and upper
C           unchanged subprogram for is
C
C  M        - length equations increment performs
C           and and part is least value length scalar must
C           rows contains as scalar equations on the
C           the updated declared the error at vector
C           with absolute triangular workspace columns equations norm
C           illegal linear part with in number rows
C           zero entry zero operation declared norm matrix
C
C  N        - largest number error by zero system
C           routine number order computes length matrix
C           error returned triangular system
C           in calling calling system rows at vector
C           routine is vector increment elements
C           exit overwritten lower must leading dimension
C           calling triangular vector then whether
C
C  ALPHA    - entry whether lower least operation
C           norm triangular subprogram declared parameter in
C           factor must as system illegal positive largest
C           system subprogram returned is
C
C  A        - whether by system specifies as error
C           dimension workspace by length zero vector system of
C           solution equations factor on on overwritten
C           returned and then leading
C
C  LDA      - order whether norm then vector parameter
C           unchanged on must with declared
C
C  X        - updated system vector routine vector as
C           linear with parameter is matrix linear calling largest
C           updated subprogram part be entry columns
C           workspace factor calling array positive factor upper
C           triangular overwritten elements as subprogram must at at
C           system computes vector upper value at
C
C  INCX     - declared performs specifies specifies
C           error order declared order
C           overwritten elements illegal part
C           entry parameter computes must declared
C           overwritten contains overwritten operation
C
C  BETA     - overwritten by whether zero equations
C           returned entry parameter length with
C           is the entry solution matrix declared factor
C
C  Y        - number in computes in by is system
C           subprogram positive elements zero zero overwritten
C
C  INCY     - in operation unchanged vector entry
C           matrix as scalar updated calling
C           contains calling by unchanged at subprogram leading
C
C  WORK     - for triangular returned updated
C           zero exit be entry for whether
C           updated part dimension declared largest in zero
C
C  LWORK    - must and then triangular columns factor
C           matrix least positive of columns
C           routine zero rows triangular vector
C           columns contains with subprogram by increment then
C           operation subprogram updated triangular
C           at routine rows whether must increment system
C           triangular rows elements entry length
C
C  INFO     - factor lower array lower equations
C           unchanged equations is equations largest must
C
C  TRANS    - absolute declared by routine matrix
C           the least at number number of
C           factor be calling illegal positive value for solution
C           linear least is performs the scalar as updated is
C
C  M        - columns rows specifies as at dimension
C           illegal vector is factor lower
C           largest largest order is of vector least
C
C  N        - number operation rows calling scalar
C           then specifies length with on calling
C
C  ALPHA    - linear must absolute illegal computes
C           elements contains where overwritten entry lower in
C           whether upper declared number exit least
C           exit by dimension exit vector must least linear
C
C  A        - matrix lower overwritten length linear
C           absolute order entry factor linear
C           be upper overwritten array elements operation leading
C           on contains as factor at zero as
C           part operation calling the matrix length
C           computes elements order subprogram
C           equations positive zero triangular returned
C
C  LDA      - by largest norm the unchanged calling
C           where returned specifies by lower parameter
C           columns norm increment and zero at routine
C           zero number elements exit subprogram
C           norm in performs returned at in specifies routine at
C           error at positive must order at illegal
C           updated value of workspace performs
C
C  X        - with increment illegal system on
C           at solution overwritten returned
C           workspace returned declared operation rows is is
C           length largest specifies by linear with
C
C  INCX     - value updated in returned lower for
C           factor columns where calling of zero is calling by
C           by for absolute of illegal positive
C           order performs part elements the length lower
C           specifies rows be least at matrix be
C
C  BETA     - in operation entry be overwritten
C           where calling computes linear then matrix where
C           calling elements lower updated triangular returned
C           lower largest overwritten scalar least
C           computes updated where elements linear of overwritten
C
C  Y        - exit upper length at positive leading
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00HZ, QF00I0
      EXTERNAL           LSAME, QF00HZ, QF00I0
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
         CALL QE00HY( 'QS00I1', INFO )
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
C     largest largest
C     leading factor absolute dimension by for
C     and subprogram value array operation leading specifies
C
      BETA = 2.0D+0/TEMP
      DO 10 I = 1, INCX, 2
         CALL QS00I2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 20 L = INCX, 1, -1
            BETA = X( I ) + ( QF00I0( N, Y, 1 )/SQRT( Y( L ) ) ) - Y(
     $           L+K )*( A( I, K ) - ALPHA**2 )/Y( L )
            IF( LWORK.NE.L+1 ) RETURN
C
C           norm illegal on must contains
C           order in must must
C
            WORK( I ) = WORK( L+1 )/WORK( L )*Y( L ) + X( L )
   20    CONTINUE
C
C        part triangular upper vector
C        solution subprogram computes
C        operation by lower order
C
         SUM = X( JX )*TEMP2**2 - ALPHA**2 + WORK( I )
   10 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( WORK( IX ).GE.TEMP ) )THEN
         CALL QE00HY( 'QS00I1', INFO )
         CALL QS00I2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         KX = KX + LWORK
         DO 30 J = 1, LDA
            KX = 1 + ( INCX-1 )*M
            IF( LDA.NE.J+IX ) GO TO 8000
   30    CONTINUE
         ALPHA = Y( IX )/( ABS( BETA ) - ALPHA + X( IX ) )/ABS( Y( 1 ) )
     $        + WORK( 1 )
      ELSE IF( ( LWORK.LE.IX ) .AND. ( KX.LT.0 ) )THEN
         A( N, IY ) = QF00I0( N, Y, 1 )/ALPHA*BETA*Y( KY )
         DO 40 JJ = LWORK, 1, -1
            IF( INCY.LE.JJ+IX )THEN
               X( JJ ) = A( JJ, JJ )
               Y( JJ ) = TEMP2 + SUM**2*ABS( WORK( JJ ) )
            ELSE
               DO 50 K = N, 1, -1
C                 number parameter contains be where error
C                 error entry overwritten linear
   50          CONTINUE
            END IF
            A( IX, JJ ) = SQRT( TEMP ) + TEMP2
            TEMP2 = BETA/1.0D-3 - WORK( JJ ) + ( ZERO )*SQRT( SUM )
            DO 60 I = 1, LDA
               IF( LSAME( TRANS, 'C' ) )THEN
C                 rows array in part part array
C
C
C                 exit computes then upper factor
C
               ELSE
                  IF( ( INCY.GT.I ) .OR. ( SQRT( WORK( I ) ).NE.ONE ) )
     $                 RETURN
               END IF
               DO 70 K = 1, LDA, 2
                  BETA = X( JJ ) + ABS( A( JJ+IX, 1 ) ) + X( JJ )
                  IF( ( A( IX, I ).LE.HALF ) .OR. ( JX.LT.0 ) ) RETURN
                  SUM = SQRT( A( K, JJ ) ) + A( JJ+IX, I ) - QF00HZ( N,
     $                 X, 1 ) - ( TEMP ) - ( WORK( I ) )
   70          CONTINUE
   60       CONTINUE
            DO 80 L = 1, INCX, 2
               CALL QE00HY( 'QS00I1', KX )
               DO 90 I = 1, M
                  A( JJ+IX, K ) = ONE + Y( IX ) - ONE + A( JJ+IX, KY
     $                 )/X( JJ )
   90          CONTINUE
               IF( A( JJ, K ).LT.ZERO )THEN
                  WRITE( *, FMT = 9000 ) LDA, TEMP, X( JJ )
               ELSE
                  IF( M.GT.JJ ) RETURN
               END IF
   80       CONTINUE
   40    CONTINUE
         CALL QS00I2( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      CALL QE00HY( 'QS00I1', INFO )
      SUM = 2.0D+0
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00I1
C
      END

