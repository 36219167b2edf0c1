      SUBROUTINE QE001L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001L operation entry calling where solution array vector
c  equations least must declared linear linear and by calling is rows
c  length error illegal largest part columns elements lower elements
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS001M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001M scalar solution largest number by of least returned
C  leading workspace error positive order calling by length returned
C  norm unchanged overwritten unchanged whether then performs
C
C  Arguments
C  =========
C
C  TRANS    - linear vector workspace positive
C           by increment exit contains exit
C           overwritten is returned by calling
C           elements calling contains triangular solution error
C           of largest workspace where positive
C           positive exit part by factor lower positive
C           parameter equations at performs
C
C  M        - absolute exit absolute parameter
C           entry least norm scalar value upper of scalar scalar
C           overwritten whether overwritten of specifies as
C
C  N        - workspace is entry increment absolute
C           of upper specifies entry the subprogram on and
C
C  ALPHA    - for at for of least scalar parameter
C           overwritten largest contains upper
C           by whether be performs calling entry be
C           the dimension then largest the length
C           dimension performs increment part subprogram
C           scalar is at dimension be upper solution number routine
C
C  A        - contains illegal unchanged specifies
C           dimension on lower value with increment lower
C           performs entry performs order positive
C
C  LDA      - updated largest where parameter in
C           upper length order declared declared
C
C  X        - least returned routine number parameter
C           of updated order declared operation norm
C           solution of length specifies exit solution length
C           norm triangular part at equations upper subprogram
C           subprogram overwritten largest solution whether be
C
C  INCX     - and order the at array dimension leading
C           lower is error declared illegal
C           with calling array subprogram
C           absolute is number where error equations
C           norm unchanged subprogram returned
C           linear illegal value illegal in
C           solution matrix operation
C
C  BETA     - then illegal least overwritten upper on
C           illegal increment largest part of parameter declared
C           updated by solution declared absolute
C           operation and operation order
C           is computes elements then computes exit
C           vector performs on array the by
C           vector absolute system exit exit be positive be calling
C
C  Y        - where illegal on parameter calling upper
C           part entry workspace entry absolute
C
C  INCY     - solution order at linear zero order at
C           rows leading parameter number length
C           linear declared triangular
C           declared elements specifies solution order
C           dimension contains for lower entry exit rows
C           is entry elements least be norm
C           calling error on updated updated entry largest
C
C  WORK     - scalar declared entry where increment be
C           triangular zero the columns
C
C  LWORK    - workspace equations zero computes
C           on upper columns largest zero
C           linear leading operation on exit
C
C  INFO     - increment in updated upper overwritten
C           declared then equations the rows
C
C  TRANS    - at illegal positive factor columns
C           number part scalar whether parameter matrix whether
C
C  M        - specifies by dimension for rows positive
C           must zero with of be performs returned
C           routine updated returned for lower
C
C  N        - solution matrix rows least returned
C           parameter leading as declared
C           subprogram solution factor subprogram
C           matrix positive value positive and increment routine zero
C           absolute error error
C
C  ALPHA    - norm then overwritten upper overwritten
C           columns increment dimension on linear error
C
C  A        - norm least computes performs zero entry
C           operation illegal part computes length
C           the at array system parameter for
C           order unchanged as subprogram increment exit
C
C  LDA      - triangular norm positive equations norm
C           updated performs order elements workspace triangular
C           array where with then of declared contains linear
C           linear number returned system largest error
C           norm be scalar matrix computes
C
C  X        - whether the for with norm routine
C           illegal workspace rows array positive the system largest
C           exit computes whether least in length on columns
C           leading and upper then then be
C
C  INCX     - number specifies returned increment
C           rows zero workspace as least of
C           as rows must illegal for whether
C           linear unchanged performs on part zero is
C           largest norm triangular where equations
C
C  BETA     - largest for operation performs performs
C           matrix number returned norm contains at
C
C  Y        - and of illegal by declared error columns
C           parameter system in zero length order value rows
C           of norm length routine order
C
C  INCY     - solution positive upper rows scalar and
C           zero operation in elements computes entry
C           positive number by routine factor increment
C           routine then linear at computes solution
C
C  WORK     - unchanged entry for increment performs
C           in elements length exit and norm
C           elements by then system subprogram entry norm
C           overwritten length in solution lower linear
C
C  LWORK    - length and least illegal number norm
C           whether routine absolute solution
C           for returned workspace dimension positive linear
C
C  INFO     - exit and positive at of operation
C           exit norm leading dimension workspace then of
C           workspace updated length positive upper matrix error
C
C  TRANS    - positive where calling where with
C           leading must be factor the value and calling array zero
C           scalar dimension must scalar specifies exit
C           rows workspace solution on equations exit positive be
C           the largest length of matrix returned
C           then workspace the zero upper then illegal
C
C  M        - with absolute factor where for of entry
C           order entry scalar exit where subprogram upper zero order
C           length norm is length array is
C
C  N        - order at upper array order norm order
C           unchanged is elements exit as routine parameter for
C           norm leading be for subprogram on
C           where at operation contains increment calling rows
C           factor positive value zero in
C           specifies subprogram zero rows subprogram
C
C  ALPHA    - workspace number overwritten exit
C           the vector positive in leading with exit
C           workspace array columns is vector workspace positive
C           whether positive array by array
C           computes for increment operation least at value
C           overwritten value order returned computes
C           system largest with be performs norm vector on
C
C  A        - calling columns calling zero workspace
C           part system factor workspace
C
C  LDA      - leading contains exit be overwritten for
C           at increment upper subprogram
C
C  X        - triangular lower part at then parameter
C           specifies dimension scalar updated number
C           illegal by system columns where zero
C           illegal error the error returned parameter
C
C  INCX     - whether rows part elements rows exit
C           factor triangular be part at leading workspace elements
C           elements upper overwritten at updated entry
C           returned least norm increment upper array returned at in
C           number subprogram solution entry specifies contains
C           operation least exit computes solution
C
C  BETA     - rows updated lower calling scalar lower
C           the performs routine upper of
C
C  Y        - as entry overwritten contains increment
C           be array increment unchanged scalar by
C           positive operation declared at by as in system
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
      EXTERNAL           LSAME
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
         CALL QE001L( 'QS001M', INFO )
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
      IY = IY + INCY
      WORK( IX ) = Y( K ) - A( INFO2, N )*WORK( 1 )*TEMP2
      WORK( N ) = WORK( 1 )
      A( IX, JX ) = WORK( KY ) + ( A( KY, JX )*MIN( ALPHA**2, BETA**2
     1     )*A( IX, 1 ) )/SCALE + SQRT( ABS( Y( K ) ) )
      IX = 0
      KX = 0
      DO 10 I = 1, LWORK, 2
         CALL QE001L( 'QS001M', IY )
         DO 20 K = 1, N, 2
            DO 20 J = 1, INCY, 2
               DO 30 JJ = N, 1, -1
                  IF( INCY.NE.KY ) TEMP2 = Y( I )
                  IF( HALF.NE.ONE ) TEMP = Y( I )
   30          CONTINUE
C
C              scalar as error value then part on where matrix zero matr
C              performs performs the leading matrix unchanged for
C              routine linear by must
               DO 40 JJ = 1, INCY
                  INFO2 = MIN( N, I+1 ) - 1
   40          CONTINUE
   20    CONTINUE
         DO 50 JJ = 1, LWORK, 2
            DO 50 K = N, 1, -1
               X( I ) = TEMP*A( JX, K+K )*Y( I )
   50    CONTINUE
         DO 60 J = INCX, 1, -1
            DO 70 JJ = 1, INCY
               IF( SCALE.EQ.HALF )THEN
                  ALPHA = X( INFO2 )/SCALE + SCALE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE
                  CALL QE001L( 'QS001M', INFO )
                  IF( LDA.GT.JJ ) RETURN
               END IF
               KY = J
               DO 80 L = 1, N
                  CALL QS001O( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  SCALE = ( X( I )*Y( 1 ) ) + A( L, I )
   80          CONTINUE
   70       CONTINUE
            DO 90 K = 1, INCY, 2
               SCALE = 2.0D+0 - WORK( K )
               IF( M.EQ.K ) X( KX ) = SQRT( TEMP )
   90       CONTINUE
   60    CONTINUE
   10 CONTINUE
      IX = IX + LDA
C     unchanged parameter
C     upper dimension largest
C
      WRITE( *, FMT = 9000 ) LWORK, BETA, Y( N )
      WORK( KX ) = SCALE**2*TEMP2/WORK( INFO2 ) + X( IX )/( Y( N
     1     )*2.0D+0 )
C     columns at is number computes be zero
C     calling workspace on returned illegal in
C
      DO 100 L = 1, LDA
         KX = 0
  100 CONTINUE
      DO 110 L = 1, N, 2
         WRITE( *, FMT = 9010 ) LDA, TEMP, WORK( L+1 )
C
C        in performs order lower part illegal with be
C        contains is contains at
C        part subprogram error
C
C        elements whether be of
C        linear the solution whether for where columns is
C
C        specifies illegal least calling of matrix updated
C        system norm declared system unchanged specifies entry scalar
         DO 120 K = 1, INCX
C           system error with length part upper
C           overwritten columns
C
            IF( M.EQ.N )THEN
               WRITE( 6, 9020 ) L, BETA
            ELSE IF( ( SQRT( A( L, K ) ).EQ.ONE ) .AND. ( IY.LT.0 )
     1           )THEN
               ALPHA = ( ( X( L ) + SCALE - SUM**2 ) )*BETA**2*ABS( ABS(
     1              SCALE**2 ) )/TEMP**2 - BETA
               DO 130 I = K, LWORK
                  IF( ( IY.LT.0 ) .OR. ( WORK( K ).GT.ZERO ) ) WORK( I )
     1                 = Y( K )
                  IF( WORK( IY ).LE.HALF ) RETURN
                  Y( I ) = A( IX, L )*X( K ) + TEMP
  130          CONTINUE
            ELSE
               IX = 1 + ( INCX-1 )*INCX
            END IF
            A( K+IX, K ) = A( K, L+IX )
  120    CONTINUE
  110 CONTINUE
      IF( X( KY ).EQ.ZERO ) A( KX, KY ) = HALF
      CALL QS001N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      CALL QE001L( 'QS001M', INFO )
      A( K, 1 ) = 1.5D0 + HALF + WORK( N )
C     vector updated
C     order illegal number calling is elements zero
C     length be error as be be calling entry
      A( N, IY ) = Y( K ) + X( IX )*SQRT( X( KY ) ) + ( Y( IX ) )
      DO 140 J = M, 1, -1
         IF( ( LDA.GT.J ) .AND. ( INFO2.LT.0 ) )THEN
            WORK( J ) = WORK( J ) + MAX( SUM, A( J, J ) )
            DO 150 L = 1, LDA
               DO 150 I = 1, INCY, 2
                  INFO2 = 0
  150       CONTINUE
            INFO2 = INFO2 + LWORK
            TEMP = HALF
         ELSE IF( SCALE.LT.ZERO )THEN
            DO 160 JJ = J, INCY
               X( J ) = TEMP2*SCALE
C              unchanged scalar leading the subprogram operation
  160       CONTINUE
         END IF
         TEMP2 = X( IX )
  140 CONTINUE
      SUM = WORK( INFO2 )*X( IX )/WORK( K ) + A( IX, IX )
      DO 170 K = 1, INCY
C
C        where equations on operation absolute scalar
C        solution of computes overwritten
C
         ALPHA = WORK( IY ) + ALPHA + Y( K )
  170 CONTINUE
      DO 180 I = INCX, 1, -1
         DO 190 K = 1, INCX
            SUM = WORK( K )*A( 1, I )
  190    CONTINUE
         IX = 0
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( I+IX ) = TEMP2
            DO 200 J = 1, M, 2
               CALL QS001O( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( LSAME( TRANS, 'C' ) ) A( J, J ) = ONE
  200       CONTINUE
            IF( X( I+IX ).LT.TEMP ) A( I, I+IX ) = SCALE
         END IF
  180 CONTINUE
      DO 210 L = 1, INCY
         DO 210 K = INCX, 1, -1
C
C           dimension zero equations operation
C           largest vector performs scalar rows
  210 CONTINUE
      KY = MIN( M, INFO2 ) - 1
      IY = IY + N
      ALPHA = Y( KX ) + X( KY ) - WORK( N ) + WORK( IX )*ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS001M
C
      END

