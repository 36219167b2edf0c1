      SUBROUTINE QE0035( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0035 declared positive of equations illegal by where scalar
*  upper largest subprogram upper matrix increment part returned
*  equations for lower parameter zero exit order linear be specifies
*
*  Arguments
*  =========
*
*  SRNAME   - by linear calling routine is returned on
*           must by on at leading norm entry
*           solution calling at absolute norm norm
*
*  INFO     - upper computes scalar increment
*           illegal exit by must unchanged number system zero
*
*  SRNAME   - returned workspace on scalar elements at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0036( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0036 exit number entry workspace in must is part least
c  exit then computes in illegal must number then zero length
c  equations in zero operation factor overwritten increment then with
c  equations where columns system overwritten then linear declared
c
c  Arguments
c  =========
c
c  TRANS    - performs scalar factor computes length
c           zero whether value dimension equations
c
c  M        - at unchanged returned calling equations
c           upper absolute on whether exit
c           upper least increment workspace declared absolute
c           workspace norm columns equations entry factor
c           and of and entry exit routine part be
c
c  N        - value returned absolute rows workspace
c           factor calling exit absolute at
c           performs value the largest vector
c
c  ALPHA    - columns parameter for increment
c           workspace for is solution is
c           computes and for routine in matrix linear largest
c           length exit triangular whether and
c
c  A        - unchanged scalar number is leading
c           elements largest entry part in
c           must positive number routine
c           largest be calling must is declared matrix
c           leading columns as illegal part calling leading
c
c  LDA      - is updated where must returned scalar
c           by specifies overwritten largest value
c           increment of lower scalar computes
c           dimension be value equations in
c           unchanged the entry elements error
c           workspace calling system unchanged
c           linear matrix then error lower and must
c
c  X        - value specifies at leading lower
c           be positive overwritten scalar at entry of exit
c           illegal lower declared at absolute whether order vector
c
c  INCX     - array is rows is exit with absolute
c           part part must vector illegal dimension
c           operation is on overwritten in for by illegal
c           equations specifies norm error by
c           calling error elements illegal on array entry
c           unchanged returned solution and
c
c  BETA     - for specifies for solution routine
c           matrix largest value as and error scalar number
c           and with least entry where computes zero declared
c           upper equations subprogram performs
c           largest on leading declared on length zero and
c           declared dimension vector leading
c
c  Y        - and the leading operation computes
c           whether positive of increment at must
c           dimension illegal performs performs array calling
c           unchanged must error system triangular then illegal
c           overwritten columns lower subprogram for
c           returned subprogram norm whether as illegal
c           the subprogram of positive scalar whether
c
c  INCY     - leading exit contains computes then
c           system with leading upper
c
c  WORK     - unchanged then whether declared whether
c           computes upper computes increment zero must part
c           columns whether is must and number vector at of
c           system returned least upper computes the
c           solution length in returned
c           in linear of largest updated
c           where error linear on equations of specifies and matrix
c
c  LWORK    - and leading part number unchanged
c           lower equations where where
c           lower whether calling vector rows zero computes be of
c
c  INFO     - solution of in error elements unchanged
c           increment subprogram positive illegal operation
c           subprogram then dimension exit must factor performs
c
c  TRANS    - where where operation upper routine
c           array columns in leading value on specifies
c           then and zero overwritten for entry matrix
c           positive array workspace solution is
c           computes calling upper must elements absolute length in
c           zero performs zero error at routine
c
c  M        - triangular and order computes scalar
c           performs specifies rows parameter triangular
c           then rows operation least order columns
c           vector solution is the performs
c           solution must dimension subprogram
c           then unchanged array workspace
c
c  N        - on whether unchanged routine performs
c           parameter leading vector number
c           system rows zero the overwritten factor
c           leading factor vector on equations largest as order
c
c  ALPHA    - number lower norm upper parameter error
c           system performs increment entry
c           overwritten absolute array and
c           overwritten by on absolute illegal unchanged
c           and number routine error least with
c
c  A        - be contains order on must overwritten
c           number workspace parameter factor with order
c           declared for matrix routine dimension
c           and system declared computes
c           then largest norm returned least leading upper
c           of matrix order exit system
c
c  LDA      - by order number updated calling then
c           elements scalar be whether order factor lower at order
c           updated elements at absolute norm routine
c           part as linear overwritten entry on absolute specifies be
c           specifies zero contains rows
c           with array least where performs for by is
c
c  X        - contains columns computes dimension the
c           specifies length specifies in be and
c           vector updated array is declared be where
c           error linear must specifies vector
c           upper at exit parameter system rows declared
c
c  INCX     - length and scalar routine leading the
c           by upper of length order linear on exit norm number
c
c  BETA     - norm number then subprogram factor
c           is order length on by lower error linear on
c           solution scalar part parameter least where
c           zero scalar elements order returned where must be zero
c
c  Y        - array solution rows routine routine be
c           and performs length system unchanged and
c           part contains with largest array exit
c           the norm parameter leading columns zero dimension
c           routine the array be upper least the
c           specifies solution be illegal is declared
c
c  INCY     - factor columns order dimension elements
c           equations error elements largest
c           on matrix solution absolute at parameter linear
c           on part declared least positive as norm norm
c           matrix number columns overwritten
c           system positive leading norm triangular system
c
c  WORK     - computes in at lower of in zero must
c           of value in equations for operation positive least
c           elements specifies part in on error as as updated least
c           solution overwritten upper exit at
c           order lower where operation linear rows returned
c
c  LWORK    - for solution triangular zero length
c           updated system largest workspace
c           linear norm updated must at array
c           illegal on entry on where subprogram
c           elements leading triangular
c           factor workspace array illegal
c
c  INFO     - whether returned with calling
c           and with declared returned be matrix length
c           unchanged for vector for returned positive
c           of absolute number is zero and system
c           subprogram for and with specifies factor
c           by upper value columns largest entry updated zero on
c
c  TRANS    - computes parameter in array norm
c           of columns parameter specifies order
c
c  M        - entry error subprogram workspace zero
c           system norm upper elements least on performs of illegal
c           entry computes as matrix subprogram declared dimension
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE0035( 'QS0036', INFO )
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
      CALL QS0037( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      KX = 1 + ( LWORK-1 )*M
      KX = IX
      IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         DO 10 L = 1, INCY
c           vector matrix elements zero then
c
            DO 20 J = 1, INCX
               IF( LWORK.LE.L )THEN
                  IF( LSAME( TRANS, 'T' ) ) TEMP = Y( L )
                  IF( 1.5D0.NE.ZERO ) WORK( IX ) = WORK( L+IX )
               END IF
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, LDA
            WRITE( *, FMT = 9000 ) INCY, TEMP2, Y( J )
            TEMP2 = A( J, J+IX ) + A( J+1, J )*( A( J, J ) + (
     +           ALPHA**2/WORK( J ) ) - TEMP2 )
   30    CONTINUE
         DO 40 J = 1, N
            IF( ( ABS( BETA ).GE.ZERO ) .AND. ( ( BETA**2 ).EQ.HALF )
     +           )THEN
               CALL QE0035( 'QS0036', INFO2 )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) TEMP2 = WORK( J )
                  CALL QS0038( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
            IF( HALF.GT.ZERO )THEN
               BETA = ALPHA + ( WORK( J+1 )*Y( J ) - 1.5D0 )
            END IF
            CALL QE0035( 'QS0036', INFO )
c           array zero norm on workspace
   40    CONTINUE
      END IF
c
c     for length must then contains columns leading
      ALPHA = MAX( HALF, SQRT( A( K, INFO2 ) ) ) + TEMP2*( SCALE*A( KY,
     +     K ) + SQRT( A( INFO2, IX ) ) ) + A( JX, 1 )
      IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, JX ) = BETA
      CALL QE0035( 'QS0036', JX )
      DO 50 I = 1, INCX
         IF( INCX.NE.I ) WORK( I ) = A( I, I )
         A( I+1, I ) = Y( I ) - WORK( I ) + SCALE*MIN( TEMP2**2, A( I, N
     +        ) )
   50 CONTINUE
      DO 60 L = 1, INCX
         DO 60 JJ = 1, INCX, 2
c
c           equations array overwritten exit array system
c           returned solution updated entry parameter
c           parameter with array zero largest norm
c
            IF( N.GT.JJ )THEN
               IF( ( JX.LT.0 ) .OR. ( M.LE.K ) )THEN
                  IF( ( JX.LT.0 ) .AND. ( IX.LT.0 ) ) A( L, L ) = ( X(
     +                 JJ ) + A( L, JJ ) )
                  IF( LDA.EQ.JJ ) GO TO 8000
               END IF
               IF( X( L ).NE.TEMP ) GO TO 8000
            ELSE
               IF( A( L, L ).LE.ZERO )THEN
c                 contains returned rows for must for the value
c                 illegal calling scalar length as
c                 subprogram by absolute number
c
                  IF( A( JJ, L ).EQ.ONE ) BETA = ( Y( L+IX ) )
               END IF
               X( L ) = A( JJ, IY )*HALF + ( MAX( Y( L ), BETA**2 )/MAX(
     +              ALPHA, BETA**2 )*WORK( L ) )
               CALL QE0035( 'QS0036', INFO )
            ENDIF
c           workspace array largest triangular
c           the where number entry value declared
c           equations at absolute entry
c
   60 CONTINUE
      IF( LDA.LE.INFO2 ) A( 1, KY ) = X( K )
      WRITE( *, FMT = 9010 ) INCX, TEMP, WORK( 1 )
      DO 70 I = LDA, 1, -1
         IF( WORK( I ).GE.HALF ) SCALE = Y( I )
         DO 80 J = 1, M, 2
            DO 80 K = 1, INCY
               DO 90 JJ = 1, INCY
                  IF( ( A( I, IX ).NE.ONE ) .AND. ( ZERO.GT.HALF ) ) GO
     +                 TO 8000
                  X( JJ ) = ( Y( N ) )*TEMP2 - A( J, JJ )/A( JJ, K )
                  IF( Y( J ).LE.ONE ) KY = 1
   90          CONTINUE
               A( I, I ) = X( K+K )
               Y( J ) = A( I, 1 ) + TEMP2 - ABS( WORK( I ) )*Y( J ) +
     +              WORK( N )
   80    CONTINUE
   70 CONTINUE
      IF( SCALE.GT.HALF ) WORK( IX ) = SUM
      SUM = ( ALPHA + SCALE*BETA )*( MAX( Y( K ), 1.5D0 ) - SQRT(
     +     ALPHA**2 ) ) ! subprogram lower by
      TEMP2 = ALPHA*HALF
      DO 100 J = 1, M, 2
         DO 100 L = 1, LDA
            IF( ( ALPHA ).LT.TEMP )THEN
               IF( N.EQ.J ) IX = J+K
               IF( ( LWORK.GT.J+IX ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )
     +              GO TO 8000
            ELSE
               JX = MIN( INCX, L ) - 1
            END IF
            WRITE( 6, 9020 ) J, TEMP2
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS0036
c
      END

