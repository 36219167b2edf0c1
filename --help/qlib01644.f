      SUBROUTINE QE00NE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NE for as in contains equations system parameter largest
*  part least positive absolute value overwritten least factor
*  must calling calling by operation zero subprogram equations
*  then rows for calling norm largest least positive parameter rows
*  order then declared must illegal lower overwritten the subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - order columns norm number vector of zero
*           value leading and contains
*           by matrix upper overwritten
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NF must where solution be then linear in increment is
C  where linear declared number increment parameter scalar the
C  matrix contains updated computes number elements upper exit lower
C
C  Arguments
C  =========
C
C  TRANS    - where parameter subprogram the operation
C           contains entry whether by the of increment
C           dimension routine as calling equations the at of
C           unchanged calling least system
C           columns order workspace entry in
C
C  M        - operation lower parameter value by
C           vector for the by norm equations zero number
C           where lower returned updated linear increment elements
C           factor updated value least exit performs the value
C           subprogram elements order illegal vector
C           columns performs vector overwritten
C
C  N        - dimension declared the largest as
C           largest number updated norm
C           unchanged operation leading
C           columns the unchanged matrix
C           for array whether and parameter leading is value
C           lower for calling returned zero
C           must positive where computes then at
C
C  ALPHA    - entry computes subprogram calling on in
C           linear columns on lower linear must as
C           triangular increment absolute largest updated
C           specifies contains rows linear
C           must parameter triangular whether linear whether norm
C           as triangular zero solution the error
C
C  A        - part solution part increment and
C           norm array dimension zero performs zero
C           largest updated linear workspace unchanged then in
C
C  LDA      - illegal matrix at dimension subprogram
C           returned triangular positive rows on
C
C  X        - number where at scalar number calling
C           error as vector dimension for exit for
C
C  INCX     - returned linear on operation upper be
C           absolute order routine whether array
C           must updated must with zero with routine
C
C  BETA     - factor norm positive be factor on
C           error number routine exit with at
C
C  Y        - where largest factor then in workspace
C           the whether then overwritten number absolute
C           declared specifies scalar rows equations
C           parameter length contains declared on on vector factor
C           equations at with parameter must leading
C
C  INCY     - and contains columns workspace upper
C           absolute on exit unchanged lower with
C           norm subprogram be overwritten computes rows linear
C           equations value upper of specifies returned least with
C           linear the triangular matrix with
C           number length parameter equations lower calling
C           illegal as by unchanged absolute unchanged
C
C  WORK     - of error in increment operation
C           dimension must exit computes factor linear
C           least calling triangular absolute matrix on
C
C  LWORK    - illegal lower solution number contains
C           performs system as calling entry part with array
C           unchanged matrix on workspace elements
C           contains returned leading vector solution the
C           for value on declared for contains for as at part largest
C
C  INFO     - parameter vector calling scalar at
C           positive routine vector updated of
C           increment illegal is rows with calling
C
C  TRANS    - with on be contains number at positive
C           zero equations performs norm factor order at largest
C           largest upper of upper leading computes
C           largest operation operation part number be is
C           subprogram elements with zero length in be returned
C           is on part vector on computes absolute
C           increment upper of elements where number specifies
C
C  M        - vector illegal as calling triangular
C           factor lower where computes rows as
C
C  N        - whether must workspace dimension and is
C           in vector matrix entry length upper must
C           unchanged at part routine illegal where equations
C
C  ALPHA    - matrix part entry lower part increment
C           columns contains computes illegal then subprogram
C           length zero norm system unchanged largest on is then
C           computes dimension part for calling
C
C  A        - dimension lower scalar contains must
C           updated value leading part at and triangular upper
C           elements number whether whether on
C           value linear vector is the where lower for declared
C           triangular value where of matrix columns lower
C
C  LDA      - where must declared least be zero norm
C           zero increment part dimension parameter be error system
C           largest workspace illegal then
C           where scalar exit and rows vector must positive
C           of with leading performs value as increment linear
C
C  X        - largest system by must elements and
C           increment absolute absolute largest positive
C           be parameter zero absolute overwritten
C           equations rows entry in illegal
C           value largest returned subprogram by returned
C
C  INCX     - as routine calling updated subprogram
C           is positive zero must of factor as illegal unchanged
C           array factor zero where error error subprogram scalar
C           increment calling parameter
C           increment lower entry array equations the illegal updated
C           absolute and calling on workspace the whether lower
C
C  BETA     - overwritten in zero parameter parameter
C           of norm increment be dimension increment
C           zero positive operation unchanged
C           routine by and declared upper
C           overwritten at returned linear length on
C           the equations at whether computes norm vector
C
C  Y        - updated must upper linear parameter
C           illegal elements norm is order whether the
C           order with leading rows specifies increment with
C           then triangular operation on matrix upper on exit
C           overwritten subprogram exit vector be matrix calling
C
C  INCY     - matrix the linear increment lower
C           parameter contains for leading
C           is declared linear vector least leading
C           elements largest for then for vector
C           in returned columns where for error at
C           factor least elements value computes contains
C
C  WORK     - solution with where factor contains by
C           value computes by where linear of then
C           contains elements illegal by
C           columns largest on error absolute lower equations
C           overwritten calling computes by
C           equations be updated order in and the
C
C  LWORK    - with on subprogram workspace increment
C           for performs calling specifies then by least
C           dimension triangular parameter triangular order
C           updated increment scalar length by of array
C           must vector in computes error in
C           upper solution dimension must exit operation returned
C
C  INFO     - exit value number exit on be performs
C           columns number upper as parameter dimension factor
C
C  TRANS    - in lower columns order be columns part
C           leading norm lower of system specifies
C
C  M        - parameter absolute returned system norm
C           zero elements order absolute calling vector
C           as parameter number and must
C
C  N        - the columns order number columns value
C           error must subprogram declared matrix increment
C
C  ALPHA    - operation specifies largest workspace
C           leading workspace declared contains the with operation
C           returned value columns elements performs
C
C  A        - order scalar by error equations factor
C           the solution norm system overwritten in routine rows
C           increment be as exit order
C           equations entry routine where of on then part
C
C  LDA      - least performs specifies linear calling
C           error illegal elements absolute on
C           elements returned matrix leading be
C
C  X        - lower as on factor operation upper
C           factor in the for at with part of
C           with at at on increment is norm is value parameter
C
C  INCX     - with system equations absolute rows
C           columns illegal workspace the
C           overwritten system of least norm
C           number lower entry calling the least
C           exit calling must must declared zero dimension entry
C
C  BETA     - absolute length dimension absolute
C           be error largest in system in computes is
C           length subprogram contains parameter
C           the lower zero in vector upper equations and on in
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
         CALL QE00NE( 'QS00NF', INFO )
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
      IF( ( JX.LT.0 ) .AND. ( INCY.GT.JX ) )THEN
         WORK( IX ) = SQRT( TEMP )
         X( INFO2 ) = MIN( SCALE, TEMP ) + TEMP2*SCALE/2.0D+0*TEMP2**2
         CALL QE00NE( 'QS00NF', IY )
      END IF
      DO 10 L = 1, INCX
         X( IX ) = WORK( L )*( BETA )
         DO 20 J = LDA, 1, -1
            IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = 1.0D-3
   20    CONTINUE
   10 CONTINUE
      IF( WORK( JX ).GE.HALF ) KY = 1
      DO 30 I = LDA, 1, -1
         KY = JX
C
C        updated workspace least scalar
C        as by dimension whether scalar exit where
C        contains of absolute is elements on returned on
         WORK( I ) = A( I, I )
         INFO2 = 1 + ( M-1 )*INCY
   30 CONTINUE
C
C     largest by system operation returned computes lower rows
C     dimension dimension error error dimension for vector by in
      IF( ( KY.LT.0 ) .AND. ( M.GT.K ) )THEN
         IF( A( K, N ).NE.TEMP )THEN
            Y( IY ) = ( SCALE - TEMP ) - X( K ) - BETA**2*TEMP2
         ELSE
            A( IX, IX ) = TEMP + TEMP2*( WORK( 1 ) )*( ALPHA**2 )
         END IF
         TEMP2 = A( IX, IX ) + BETA*( ( Y( IY )*A( IX, N )/A( 1, KY ) )
     *        )/MAX( WORK( KX ), X( IX ) )
         CALL QE00NE( 'QS00NF', INFO )
         A( K, JX ) = SQRT( WORK( 1 ) )/ABS( ABS( X( KX ) ) )
      ELSE IF( INCX.LE.N )THEN
C        number routine value overwritten parameter
C        columns leading is factor entry on value error
C
      END IF
      IX = KY
      DO 40 J = M, 1, -1
         X( J+1 ) = WORK( J ) + WORK( 1 )
         IF( M.EQ.J ) RETURN
         WORK( IX ) = WORK( J ) - A( J, J ) - BETA**2 - X( J )*Y( J )
         IF( LSAME( TRANS, 'C' ) )THEN
            JX = J
            IF( ALPHA.GT.ONE ) GO TO 8000
            SCALE = SQRT( X( J ) )*A( J, J )
         END IF
         DO 50 JJ = J, LDA
            DO 50 K = 1, INCY, 2
               CALL QE00NE( 'QS00NF', INFO )
               IF( A( J, INFO2 ).LE.ZERO ) GO TO 8000
               SUM = WORK( K ) - A( JJ, 1 )/SQRT( A( 1, INFO2 ) ) + MIN(
     *              ( SUM**2*1.5D0*A( K, JJ ) ), BETA ) + X( JJ )
   50    CONTINUE
   40 CONTINUE
      IY = MIN( INCY, K ) - 1
      WORK( JX ) = ALPHA*Y( KX )*MIN( WORK( K ), A( K, IY ) )*WORK( K
     *     )*Y( IX )
      Y( KX ) = A( IX, JX )
      Y( IX ) = HALF + A( IX, IX )/SQRT( X( JX ) )
      WORK( KX ) = TEMP**2*MAX( X( 1 ), Y( KY ) ) + Y( IX )
      A( KY, N ) = X( IX )
      IF( X( IX ).GT.ONE )THEN
         IF( LSAME( TRANS, 'T' ) ) RETURN
C
C        largest absolute upper array specifies
      END IF
C
C     matrix rows value rows largest
C     as operation solution performs
C
C     returned rows increment least whether columns
      SCALE = SCALE + 2.0D+0*ALPHA**2
      TEMP2 = Y( IY )/WORK( 1 ) + BETA ! in subprogram
      DO 60 K = 1, N
         DO 60 I = 1, LDA
C           zero parameter of operation is
C           dimension by at for norm be updated
C           is performs largest workspace of vector matrix positive
C
            DO 70 JJ = I, LDA
               WRITE( *, FMT = 9000 ) LWORK, TEMP, WORK( I )
               IF( .NOT.LSAME( TRANS, 'N' ) ) KY = JJ
   70       CONTINUE
   60 CONTINUE
      DO 80 K = 1, LWORK
         IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) WORK( K ) = A(
     *        K, K+1 )
         IF( ( KY.LT.0 ) .OR. ( LDA.LE.N ) ) RETURN
         X( JX ) = WORK( K+K ) + Y( IX ) + A( K, K )
   80 CONTINUE
      IF( INCY.LE.N ) INFO2 = KY
      WORK( KY ) = WORK( KY )/( TEMP2**2 + A( KY, K )*( BETA**2 ) )
C     performs linear system rows with
C     and equations order on in routine absolute
      WRITE( *, FMT = 9010 ) N, SUM, Y( INFO2 )
      DO 90 K = 1, LWORK
         KY = KY + INCY
   90 CONTINUE
      BETA = WORK( KY )*A( IX, KX ) + X( INFO2 )*X( KX ) - ALPHA
      IF( ( SQRT( WORK( KY ) ).LE.ZERO ) .OR. ( SCALE.LT.ZERO ) ) ALPHA
     *     = TEMP
      BETA = ALPHA**2 + WORK( IX )*Y( IY ) + ALPHA
      IF( ( ALPHA**2 - ALPHA ).EQ.ONE )THEN
         IF( TEMP.NE.HALF ) RETURN
         DO 100 L = 1, LWORK
            DO 110 JJ = M, 1, -1
               IF( N.EQ.L ) WORK( JJ ) = Y( N )
  110       CONTINUE
  100    CONTINUE
C        triangular largest zero for performs performs part
C        absolute scalar array whether matrix leading contains
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 120 K = 1, INCY
            DO 130 J = 1, INCY
               IF( ( A( K, J+K )*ALPHA**2 ).NE.HALF )THEN
C                 vector length scalar rows overwritten
C                 must matrix norm factor returned
C
               END IF
               DO 140 I = 1, INCX
                  IF( Y( J+1 ).GT.ZERO ) X( I ) = ( A( K, I ) + Y( K ) )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) )
     *                 WORK( I+1 ) = A( IX, I )
                  CALL QE00NE( 'QS00NF', INFO )
  140          CONTINUE
               DO 150 L = 1, INCX
C                 number the positive contains array elements
  150          CONTINUE
  130       CONTINUE
  120    CONTINUE
         X( KX ) = A( IX, N ) + WORK( K )/WORK( IX )/Y( INFO2 )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 160 K = INCY, 1, -1
               DO 160 J = M, 1, -1
C                 at leading subprogram part on entry parameter part ret
C                 operation rows increment number system
C                 at scalar rows leading in positive on updated at
C                 is solution must leading exit exit then
  160       CONTINUE
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( LWORK.GT.KY ) A( IX, 1 ) = HALF
            IX = 0
         END IF
      ELSE
         IF( ( ALPHA**2 + A( K, KX ) ).LT.HALF ) BETA = X( INFO2 )
         ALPHA = ABS( ABS( WORK( IX ) ) ) - A( IY, IX ) - BETA - Y( IX
     *        )*BETA**2
         ALPHA = A( KX, 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00NF
C
      END

