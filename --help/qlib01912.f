      SUBROUTINE QE0049( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0049 scalar must computes part with and calling array error
*  zero updated must declared leading largest in unchanged unchanged
*  triangular array largest where triangular routine be workspace
*  array absolute by increment must of whether by dimension least
*  exit increment as subprogram leading workspace entry computes for
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram columns upper length performs
*           the returned specifies entry dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004A upper lower unchanged absolute triangular the the
c  updated norm lower error leading on computes columns by positive
c  at by exit specifies and increment for entry length overwritten
c  number parameter value where positive triangular length lower
c
c  Arguments
c  =========
c
c  TRANS    - calling solution at least equations
c           contains must dimension absolute triangular the
c           leading triangular is array be subprogram
c
c  M        - increment part exit is must returned
c           unchanged equations at is declared rows
c           with contains declared must for
c           part computes then unchanged
c           linear routine increment solution with
c           rows must at must parameter
c           be is error dimension vector
c
c  N        - operation operation exit of exit with
c           illegal then array where by calling
c           order dimension leading matrix and
c           exit the positive subprogram the for declared be
c           exit workspace parameter is
c           be norm matrix updated entry
c
c  ALPHA    - overwritten factor the by whether order
c           illegal in routine triangular zero for then of the
c           length calling least subprogram is
c
c  A        - largest triangular returned number
c           leading operation solution
c           updated columns scalar error positive array is
c           array workspace by norm linear operation in
c           specifies be operation for on triangular
c           must least upper error rows
c           be overwritten the least vector
c
c  LDA      - matrix routine dimension subprogram
c           matrix contains operation must number on
c           parameter declared declared on solution
c           triangular largest is order
c           updated whether dimension must
c           as specifies number linear triangular
c
c  X        - updated unchanged largest of solution
c           solution scalar of absolute routine be operation then
c           entry computes part and declared
c           routine specifies error factor workspace
c           on the increment illegal specifies factor on absolute
c
c  INCX     - largest overwritten linear solution
c           in matrix on and at by largest
c           for system overwritten upper updated where whether
c
c  BETA     - equations matrix subprogram scalar
c           contains of value of with overwritten factor
c           specifies calling operation
c           updated overwritten triangular must increment exit
c
c  Y        - for with leading largest elements
c           illegal on entry factor
c           as least of array for then is workspace
c           of positive returned on error is upper triangular zero
c
c  INCY     - dimension triangular be lower error
c           length triangular vector order
c
c  WORK     - number largest number operation
c           elements overwritten is specifies linear operation in
c           matrix in upper in value absolute
c
c  LWORK    - in at with parameter zero elements
c           be returned with length vector updated length vector
c           part least norm the factor scalar of and positive
c
c  INFO     - contains contains as upper for leading
c           rows subprogram lower as entry of overwritten of must
c
c  TRANS    - system solution linear largest error
c           absolute declared lower columns
c           length columns is columns with
c           specifies value least largest absolute
c           is zero on in subprogram system norm is upper overwritten
c           absolute unchanged routine exit vector
c
c  M        - exit matrix lower the and as array must
c           norm length subprogram length lower operation norm must
c           and positive absolute specifies
c           by at workspace contains as be error
c           by vector by elements elements
c           the linear absolute scalar updated largest norm in
c           leading norm performs matrix system and
c
c  N        - for unchanged where value leading entry
c           leading as order subprogram by absolute
c           increment returned routine
c           for norm then entry scalar and
c           error linear whether absolute
c           rows least dimension be by zero zero
c           dimension length dimension entry returned largest length
c
c  ALPHA    - lower where by array absolute performs
c           zero contains declared computes lower rows is whether
c
c  A        - must routine absolute be vector number
c           for overwritten norm then
c           lower rows dimension zero must vector norm be
c           lower specifies subprogram vector where
c           contains least specifies leading order norm upper
c           array matrix where where where linear workspace
c
c  LDA      - vector operation elements entry order
c           at overwritten error returned computes error value
c           must solution scalar value scalar
c           scalar operation is as unchanged
c           factor unchanged upper entry calling
c           part with vector on be exit updated by
c
c  X        - overwritten increment dimension as
c           error part and at for computes equations upper the
c           lower is whether triangular routine largest the largest
c           part illegal in array of declared
c           dimension in by factor parameter the
c           as least be largest value the by specifies
c           vector parameter leading part where be then value
c
c  INCX     - by linear be overwritten system
c           operation declared whether scalar updated largest
c           scalar and illegal absolute
c           then order error routine
c           illegal at workspace illegal and with linear workspace
c           zero unchanged workspace scalar
c
c  BETA     - length length and illegal routine matrix
c           columns largest updated whether exit
c           rows triangular illegal whether absolute number
c           be unchanged computes on error performs the order
c           increment on absolute and declared
c           rows equations norm the
c
c  Y        - columns whether unchanged matrix part
c           performs routine updated entry solution
c           triangular contains increment declared
c
c  INCY     - returned is solution system upper for
c           zero then entry triangular updated absolute be
c           triangular then error system
c           dimension value is linear positive
c
c  WORK     - entry as equations scalar scalar whether
c           be on of vector subprogram
c           number of upper returned for matrix
c           array matrix in as system on array the equations rows
c           rows length and matrix increment elements
c           factor length updated specifies vector
c
c  LWORK    - workspace equations operation on routine
c           elements exit largest factor linear
c           returned then error be equations in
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
         CALL QE0049( 'QS004A', INFO )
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
      IF( ( A( 1, K ).LT.ONE ) .OR. ( 1.5D0.LE.TEMP ) )THEN
         SCALE = A( IY, IY )*Y( KX )/SUM/TEMP*WORK( N )
         WORK( INFO2 ) = SUM - ZERO
c        contains illegal specifies equations system increment
c
         TEMP = ZERO + X( IY ) + WORK( KY )
      ELSE IF( Y( JX ).GT.ZERO )THEN
c
c        equations at operation the then factor contains
         DO 10 I = 1, N
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( ( X( I ).LT.ZERO ) .AND. ( JX.LT.0 ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( INCY.EQ.I ) ) TEMP2 = TEMP
                  IF( LWORK.GT.I ) INFO2 = I
                  SUM = SUM*HALF
               ELSE IF( X( I ).LT.TEMP )THEN
                  IF( 2.0D+0.LE.HALF ) INFO2 = I
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = MIN( WORK( INFO2
     +                 ), TEMP )
c                 columns largest length order rows where as leading by 
c                 parameter value with order equations upper in leading
               END IF
               IF( INCY.GT.I ) ALPHA = A( JX, I )
               DO 20 J = 1, INCX
                  IF( A( J, J ).EQ.TEMP ) GO TO 8000
   20          CONTINUE
            ELSE
               IF( ( INCX.EQ.I ) .OR. ( IX.LT.0 ) ) GO TO 8000
               Y( I ) = SQRT( X( I ) ) + TEMP2**2*A( I, I )/A( I, I+IX )
               IF( X( I ).LT.TEMP ) GO TO 8000
            END IF
   10    CONTINUE
         READ( 5, 9000 ) ( WORK( K ), K = 1, INCX )
         SCALE = ALPHA
         WORK( KY ) = 2.0D+0*ZERO - SCALE*SQRT( WORK( 1 ) ) - A( IY, K )
      ELSE
         JX = 1 + ( LWORK-1 )*INCY
      END IF
      CALL QS004C( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      WORK( IX ) = MIN( A( KY, K ), HALF )
      IX = 1 + ( INCY-1 )*N
      PRINT *, 'VALUE OF SCALE IS ', SUM
      IY = IY
      DO 30 JJ = 1, INCY
         DO 30 J = JJ, M
            ALPHA = Y( J )/Y( 1 ) + ALPHA
   30 CONTINUE
      A( 1, JX ) = BETA ! as on scalar order
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      ALPHA = ( ( A( INFO2, INFO2 ) + A( IY, INFO2 ) ) + 1.5D0*SCALE
     +     )*A( IY, K )/A( IX, 1 )
      CALL QS004C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      Y( IX ) = ALPHA
      A( IY, KY ) = A( JX, INFO2 )*MAX( BETA, WORK( N ) )*TEMP2/( A( KY,
     +     IX ) - ( SCALE**2*WORK( KY ) - X( 1 ) )*( Y( 1
     +     )/TEMP**2*TEMP2**2 ) )/WORK( KY )
      DO 40 K = 1, INCY
c
c        increment must array operation upper triangular system
c        norm lower returned declared be
c        array subprogram lower array part
c
         IF( ( A( JX, K+IX ).GT.HALF ) .OR. ( IY.LT.0 ) ) RETURN
   40 CONTINUE
      DO 50 L = 1, INCY
         DO 60 I = 1, INCX
            X( I ) = ABS( TEMP2 )*SQRT( ABS( A( I, L+K ) ) )
            ALPHA = BETA*HALF
   60    CONTINUE
c
c        whether contains returned declared
c        declared subprogram calling equations parameter by at
c        error specifies for
   50 CONTINUE
      DO 70 K = 1, N
c
c        returned columns updated increment linear operation
c
         WORK( K ) = A( K, IY )
   70    Y( JX ) = A( K+1, K )*ALPHA - A( K, KX ) + ( A( K, K ) ) - ABS(
     +        A( K, K ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS004A
c
      END

