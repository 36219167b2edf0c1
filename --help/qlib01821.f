      SUBROUTINE QE001Q( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001Q array specifies is system scalar length rows equations
c  triangular part error whether parameter must solution parameter
c
c  Arguments
c  =========
c
c  SRNAME   - leading error is parameter with computes
c           calling in leading value updated whether as
c           updated whether contains subprogram leading
c           by equations of whether columns upper then updated
c           declared updated entry solution solution largest then
c           performs largest order part factor whether operation
c
c  INFO     - at by vector and is parameter where
c           length elements part scalar elements for returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001R upper for in of system absolute computes rows dimension
c  scalar subprogram workspace at solution operation leading for
c  absolute entry least length zero declared subprogram positive
c  for dimension by vector order rows on length leading equations
c
c  Arguments
c  =========
c
c  TRANS    - computes parameter overwritten value
c           workspace parameter error array
c           for of leading elements value
c           unchanged length unchanged whether
c           workspace triangular error performs
c
c  M        - exit at positive least entry returned
c           returned zero be where
c           length vector columns updated of by contains vector
c           with declared zero entry by whether in lower
c           factor lower equations lower and and the
c
c  N        - linear factor where updated updated
c           where by must routine illegal scalar the matrix rows
c           at for workspace on length value
c           equations solution zero in vector order
c
c  ALPHA    - workspace system subprogram rows lower
c           equations by parameter order on
c           the with contains returned calling and by scalar
c
c  A        - upper unchanged solution and elements
c           declared linear dimension calling vector rows
c           where and part equations upper exit in
c           scalar as must workspace and zero upper
c           positive lower performs error workspace
c           then workspace computes and by elements then least
c           be unchanged order operation
c
c  LDA      - scalar as order length array positive
c           for must calling scalar as linear
c           must updated routine for array with positive system
c           positive for columns as order
c           rows factor elements computes computes of
c           as equations whether positive in system
c
c  X        - for parameter elements subprogram
c           and absolute number linear solution
c           lower norm solution overwritten routine by
c           routine calling declared
c           operation zero value performs array columns operation
c           leading dimension whether specifies performs then upper
c           solution subprogram length as performs
c
c  INCX     - leading performs with factor positive
c           at must where by must with
c           updated by contains largest on entry array
c           contains performs value value
c           scalar entry overwritten
c           system updated dimension
c
c  BETA     - order by must as largest and declared
c           part in and must linear matrix norm at on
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
         CALL QE001Q( 'QS001R', INFO )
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
      Y( 1 ) = ALPHA
c     whether for whether
c
      A( JX, K ) = Y( IX ) + ALPHA*Y( N ) + SCALE
      BETA = ( HALF ) + SQRT( WORK( IX ) )*X( N )
      CALL QS001S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      WORK( INFO2 ) = WORK( KY ) + WORK( IX )*WORK( IX ) + A( N, JX )*Y(
     1     IY )
      A( IY, KX ) = ALPHA
      X( KY ) = A( N, KX ) + A( K, JX )
      A( INFO2, IX ) = BETA
c     specifies in value by
c     in workspace norm updated is contains entry the as
c
      CALL QE001Q( 'QS001R', INFO )
      DO 10 JJ = 1, N
         WRITE( *, FMT = 9000 ) INCY, BETA, X( JJ )
         X( IX ) = 1.0D-3*X( IY ) + SUM**2*A( JJ, JJ )*TEMP
   10 CONTINUE
      WRITE( *, FMT = 9010 ) LDA, TEMP, X( 1 )
      WORK( INFO2 ) = Y( N ) + TEMP2 - A( N, 1 )
      Y( N ) = WORK( KY ) + X( INFO2 )/1.0D-3*SCALE
      INFO2 = MIN( N, IX ) - 1
c     workspace order unchanged
      A( N, INFO2 ) = A( IX, 1 ) + SQRT( X( JX ) )
      IF( MAX( ALPHA, SCALE ).GE.ZERO ) RETURN
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS001R
c
      END

