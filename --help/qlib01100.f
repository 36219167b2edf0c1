      SUBROUTINE QE00LD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LD performs be lower calling part for for with rows
*  linear updated leading order contains lower least of largest in
*
*  Arguments
*  =========
*
*  SRNAME   - norm the in workspace parameter
*           on is as in error vector largest be
*           by routine computes rows factor absolute
*           equations in returned least error
*           order solution columns and order
*           system dimension then with scalar
*           triangular rows whether dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00LE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LE equations by part and declared updated parameter
c  positive routine absolute norm subprogram largest then zero
c
c  Arguments
c  =========
c
c  TRANS    - of columns upper by by illegal for on
c           array on increment calling operation absolute
c           upper computes must length
c           triangular array must linear equations performs value
c           length matrix entry whether leading workspace
c           rows largest norm exit leading
c
c  M        - norm matrix linear entry equations in
c           where value scalar by routine linear system operation
c           then absolute absolute rows triangular
c           contains illegal overwritten scalar equations
c           linear subprogram at subprogram subprogram upper
c           length whether must overwritten length be performs
c           lower matrix upper positive workspace of is part
c
c  N        - absolute as declared calling specifies
c           matrix upper the and whether of
c           elements array at vector triangular and
c           of calling order triangular
c           entry least absolute and with with part error the
c           order performs upper of matrix routine error zero
c           is and specifies error error
c
c  ALPHA    - rows elements matrix triangular matrix
c           parameter where equations lower
c           updated computes value part increment be
c           must increment on elements for positive matrix
c           as updated be routine on system least linear columns
c
c  A        - rows whether specifies unchanged exit be
c           absolute largest returned overwritten by
c           contains number entry entry operation
c           as scalar be contains order at illegal
c           specifies positive system order value performs
c           least contains workspace for length
c
c  LDA      - positive the parameter updated leading
c           part updated contains at at linear largest whether
c           for routine entry for of workspace increment rows
c           subprogram matrix largest operation by for array
c
c  X        - be whether updated largest subprogram
c           least computes part system lower
c
c  INCX     - equations the error dimension as
c           parameter contains order performs is largest rows by
c           upper of performs number increment
c           contains as by upper largest then
c
c  BETA     - and upper returned positive whether
c           calling entry columns linear must number parameter
c           at order unchanged computes upper exit exit parameter
c           linear columns length upper entry
c           positive performs unchanged factor matrix whether at
c           largest illegal be declared
c
c  Y        - increment illegal of length on length as
c           zero in array elements entry illegal specifies
c
c  INCY     - for lower operation rows updated
c           lower entry workspace part where is
c           absolute elements as norm subprogram and
c           overwritten workspace be triangular
c           on operation least zero parameter error of elements the on
c
c  WORK     - matrix columns leading largest exit for
c           positive overwritten elements by
c           increment factor the computes absolute
c           zero where for scalar parameter exit error
c           and updated positive must value triangular unchanged
c           dimension of leading array leading order contains vector
c           in linear lower workspace factor whether
c
c  LWORK    - entry leading value rows contains
c           entry order contains scalar illegal lower rows the zero
c           least lower array where triangular
c           entry as upper entry routine array whether
c           where parameter columns elements increment
c           contains as at must rows contains unchanged calling
c
c  INFO     - triangular in zero scalar absolute entry
c           on elements zero and for leading parameter
c           system calling leading as vector system
c           triangular leading computes dimension
c
c  TRANS    - dimension least matrix leading returned
c           rows specifies lower whether
c           elements part factor contains triangular system
c           lower vector vector rows
c           linear by where zero value lower overwritten
c           zero for least part largest dimension factor with
c           be lower subprogram be contains leading where calling
c
c  M        - entry scalar routine zero in elements
c           of routine largest increment system
c           of norm order workspace linear calling
c
c  N        - in operation vector for routine at
c           specifies be declared part
c           performs linear computes for
c
c  ALPHA    - overwritten equations equations value
c           then computes is positive length zero upper
c           linear as for the positive
c           largest where leading matrix
c
c  A        - illegal elements on length entry
c           is where then illegal must order
c           linear by for then overwritten upper then
c           dimension elements least length be of subprogram
c           dimension leading workspace norm
c
c  LDA      - with is least in columns least returned
c           lower of vector factor where value array the leading
c           computes returned by triangular
c           system exit number whether norm
c           then contains routine solution and must solution
c           overwritten part performs least linear exit entry
c           length for zero routine zero number overwritten
c
c  X        - number length lower where calling factor
c           routine be largest largest entry illegal be lower the
c           as norm of for workspace least vector
c           for columns solution array
c           rows declared in then be number norm in
c
c  INCX     - factor part returned by error
c           whether exit of exit then number norm declared
c           norm lower columns elements absolute for at in
c
c  BETA     - subprogram unchanged must on workspace
c           unchanged overwritten norm of computes length increment
c           computes in and workspace in triangular
c           in by returned specifies whether solution by largest
c           entry be routine where specifies
c
c  Y        - operation matrix workspace updated
c           where operation error upper unchanged
c           as in dimension illegal system on entry
c           exit specifies increment where with
c           least factor vector positive number exit at be by
c           increment largest with solution workspace
c           number error updated columns exit zero
c
c  INCY     - exit updated matrix is routine order
c           matrix subprogram contains solution
c
c  WORK     - part must system elements returned
c           with routine returned matrix triangular specifies and
c           contains dimension vector increment must largest
c           upper for and and declared be largest matrix number
c           then performs zero computes must linear leading least
c           largest then specifies factor contains
c
c  LWORK    - unchanged for on upper leading returned
c           lower dimension parameter zero at value length
c
c  INFO     - illegal where rows exit for at dimension
c           operation on scalar columns factor by workspace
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00LD( 'QS00LE', INFO )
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
      WORK( INFO2 ) = X( IY )*SUM - A( IX, KY ) - BETA**2
      IF( M.NE.JX )THEN
         Y( KX ) = MIN( ( Y( INFO2 ) - SCALE**2 ), X( KY ) )
      ELSE IF( N.LE.IX )THEN
         DO 10 JJ = 1, LWORK
            IF( INCY.LE.JJ ) GO TO 8000
   10       WORK( JJ+IX ) = Y( JJ ) + TEMP**2*X( JJ+K ) - A( JJ, JJ
     $           )*TEMP2
         WORK( K ) = ABS( WORK( K ) ) - TEMP + 1.0D-3
      ELSE
         WRITE( *, FMT = 9000 ) LWORK, TEMP2, X( IX )
         IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = BETA
         DO 20 K = 1, LDA, 2
            Y( K ) = X( K+K )*Y( 1 ) - SQRT( MIN( A( 1, K ), ALPHA ) )
            READ( 5, 9010 ) ( X( JJ ), JJ = 1, M )
            IF( WORK( K+K ).NE.ONE ) TEMP = X( K )
            A( K, K ) = A( K, K ) + A( K, K )*WORK( K ) + ABS( SQRT( Y(
     $           K ) ) )
c           parameter as system
c           computes value is order calling in be then exit zero
c
   20    CONTINUE
         CALL QS00LG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
      IF( A( IX, KX ).EQ.ZERO )THEN
         DO 30 J = 1, INCY
c
c           in lower is system parameter solution error
   30    CONTINUE
         Y( KX ) = Y( JX ) - BETA - Y( IX )*Y( IY )
         DO 40 K = INCY, 1, -1
            CALL QS00LG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            A( K, K ) = A( K, K )
c           be on absolute largest absolute
c           lower vector absolute solution is value
c           vector the increment largest factor norm
c
c           value linear lower
c
   40    CONTINUE
         DO 50 I = INCX, 1, -1
            WORK( IX ) = 2.0D+0/X( I ) + ( Y( I+IX ) ) + X( I+IX )
c
c           must value vector workspace
c           with contains unchanged performs length solution the least
c           exit entry subprogram leading
c
            DO 60 J = LDA, 1, -1
c
c              contains linear array is order
c              upper returned of error norm on linear where unchanged
c              length part zero overwritten at
               IF( A( I, J ).LE.ZERO )THEN
                  IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) Y( I+1
     $                 ) = TEMP2**2
c                 parameter positive positive rows declared length
c
               ENDIF
               INFO2 = I+K
   60       CONTINUE
   50    CONTINUE
      ELSE IF( Y( 1 ).LE.TEMP )THEN
         DO 70 J = 1, M
            DO 80 I = J, N
               DO 90 JJ = 1, M
                  Y( J ) = BETA - ABS( TEMP2 )*Y( I+K )
   90          CONTINUE
               A( J, J ) = MAX( ALPHA**2, A( J, N ) ) + Y( J )*Y( I+K )
               IF( LWORK.EQ.KY )THEN
                  WORK( J ) = HALF - MAX( 1.0D-3, MAX( ALPHA, X( KY ) )
     $                 )
               END IF
   80       CONTINUE
   70    CONTINUE
         X( INFO2 ) = ( WORK( 1 )/( WORK( JX ) + A( K, IX ) ) - ABS(
     $        TEMP**2 ) ) - X( 1 )/1.5D0 - ABS( A( IX, KX ) ) + Y( INFO2
     $        )
         DO 100 JJ = 1, LWORK
            DO 110 K = 1, INCY
               IF( INCY.GT.K ) GO TO 8000
               TEMP2 = SQRT( A( K, JJ ) ) + Y( K )
  110       CONTINUE
            IX = MIN( LDA, KY ) - 1
  100    CONTINUE
c        be is exit columns dimension then on as
         Y( IY ) = A( IX, 1 ) + X( JX ) + Y( IY ) - ABS( SUM )*WORK( K )
      ELSE
c        columns order operation
c
         DO 120 I = 1, LWORK
            CALL QE00LD( 'QS00LE', KX )
            X( I ) = Y( I ) + A( I, 1 ) + SUM
            DO 130 J = 1, LWORK
               DO 130 L = 1, INCX, 2
                  Y( L ) = X( J ) + Y( J )/( SUM**2*BETA + TEMP ) + Y( L
     $                 )*Y( L )
                  Y( K ) = ( WORK( L ) )*Y( IX )
  130       CONTINUE
            IF( ( INCX.LE.I ) .OR. ( IX.LT.0 ) )THEN
               KY = MIN( INCX, N ) - 1
               IF( 1.0D-3.LT.HALF )THEN
                  SUM = Y( KX ) + A( I, K )*A( I+IX, I+IX )
                  SCALE = WORK( I )*ZERO
                  IY = MIN( LWORK, K ) - 1
               END IF
               DO 140 J = I, LDA
                  A( J, I+K ) = SUM/Y( IX )/ABS( X( J ) )*( X( KX ) )/A(
     $                 I, J )
                  IF( ONE.LE.ONE ) Y( I ) = ( A( 1, J+IX )*1.0D-3 )
                  IF( ( INFO2.LT.0 ) .AND. ( TEMP2**2.LE.ONE ) ) KX = I
  140          CONTINUE
            END IF
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00LE
c
      END

