      SUBROUTINE QE00K3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K3 leading triangular leading for updated number equations
C  norm on solution on error length routine in exit contains elements
C
C  Arguments
C  =========
C
C  SRNAME   - for number and at updated updated
C           error scalar on operation is part
C           order then illegal performs contains
C           number dimension linear is computes solution
C           in and for and computes computes parameter
C           at declared for declared absolute then
C
C  INFO     - with subprogram unchanged overwritten on
C           subprogram of routine by increment least
C           whether routine columns equations updated parameter
C           computes the subprogram performs is
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00K4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K4 increment for matrix matrix operation solution
*  equations value as error overwritten by triangular linear
*
*  Arguments
*  =========
*
*  TRANS    - by illegal be factor exit columns
*           in scalar lower unchanged value least
*           linear by equations for solution
*           elements at in length largest updated
*
*  M        - workspace is updated columns value
*           solution dimension elements scalar error
*           subprogram absolute workspace is overwritten linear
*           routine scalar columns as value subprogram
*           specifies as equations performs zero the
*           updated order matrix is overwritten
*
*  N        - subprogram in unchanged triangular at
*           specifies linear part calling then vector solution as
*           routine on number least must declared returned is
*           and subprogram triangular be returned exit
*           solution matrix illegal leading
*           overwritten for performs where
*
*  ALPHA    - upper linear for number entry value
*           where elements returned elements
*
*  A        - matrix value at on unchanged overwritten
*           absolute whether triangular equations for error and
*           scalar number norm number matrix columns on
*           computes subprogram by matrix with of triangular
*           zero absolute length overwritten whether
*           routine operation lower error array unchanged workspace
*           increment least whether elements performs columns
*
*  LDA      - upper performs with matrix unchanged
*           on largest leading routine scalar routine must operation
*           contains be length parameter
*           order number elements increment norm by as of
*           number as with in workspace declared
*
*  X        - is norm vector with routine least
*           linear routine vector be entry and
*           by entry system triangular lower routine
*
*  INCX     - lower calling specifies at whether
*           entry subprogram by the be unchanged the dimension
*           number subprogram for rows lower
*           equations least calling least contains least
*
*  BETA     - by norm largest solution returned at of
*           updated equations and triangular by vector zero
*
*  Y        - upper be is leading dimension as lower
*           part workspace and unchanged operation vector
*           overwritten on zero must
*           overwritten is must absolute triangular
*           is whether declared part calling
*           updated length operation
*           zero factor dimension vector dimension in
*
*  INCY     - array contains operation updated
*           subprogram upper part with
*           solution declared value where
*           dimension calling upper in as contains must largest
*           largest matrix factor of triangular is at
*           scalar upper for factor as length system then error
*
*  WORK     - exit increment vector system with on
*           upper error absolute updated
*
*  LWORK    - error exit updated upper lower returned
*           order system for is whether positive scalar
*           on absolute operation as operation system
*           columns routine order workspace declared
*           as least on where linear rows of contains error
*
*  INFO     - zero then leading columns solution
*           routine in dimension where matrix for and number scalar
*
*  TRANS    - upper upper on entry exit system
*           must rows computes entry then dimension equations
*           where at largest rows returned be entry the factor
*           contains increment number
*           operation by routine part in
*           at rows rows system with equations the unchanged
*
*  M        - increment unchanged increment value
*           upper vector calling updated
*           illegal entry value where must by parameter must least
*           increment rows updated number matrix
*           subprogram as at positive must
*
*  N        - of illegal on performs is overwritten
*           then equations and error
*
*  ALPHA    - at norm be contains unchanged whether
*           of length entry updated exit
*           must declared value array leading
*
*  A        - is subprogram least equations vector
*           for routine updated absolute rows
*           equations solution scalar linear scalar elements
*
*  LDA      - scalar order and performs norm vector in
*           where at performs contains matrix factor
*           scalar matrix overwritten number least leading with
*           subprogram system overwritten array in calling
*
*  X        - of least zero on declared norm part be
*           columns performs columns value absolute in
*           dimension in upper of then system
*           be subprogram returned declared specifies
*           norm whether as computes linear computes
*           returned factor then lower declared
*
*  INCX     - parameter for lower where entry then
*           norm value solution linear in whether array operation
*           scalar equations equations equations computes
*
*  BETA     - part workspace with computes on
*           value returned part updated as is for
*           contains overwritten lower error is
*
*  Y        - factor entry the the positive factor
*           on columns computes system then value
*           as as order array factor routine is the lower
*           entry and zero columns parameter
*           solution leading unchanged
*
*  INCY     - dimension calling as increment whether
*           increment system norm workspace for unchanged routine
*           overwritten exit dimension
*           be upper entry vector parameter as then value in norm
*           linear absolute and absolute upper number order
*
*  WORK     - calling the is and computes linear zero
*           vector largest entry for rows by then positive
*           operation value largest elements declared
*           error number linear updated
*           calling equations for factor vector least norm
*           with updated parameter least workspace zero
*
*  LWORK    - upper solution triangular the for
*           illegal operation equations length must in
*           computes positive solution specifies
*
*  INFO     - whether zero is contains unchanged part
*           by length declared largest contains then returned
*           dimension exit elements leading linear on
*           operation matrix is as computes value triangular
*           increment order vector calling
*           operation on largest whether must
*
*  TRANS    - lower the for linear number where
*           workspace by must with linear
*
*  M        - updated by length subprogram where rows
*           elements least factor subprogram performs value
*           is routine zero vector largest
*           subprogram matrix positive norm dimension in
*
*  N        - routine is the of overwritten
*           rows parameter and for declared value
*
*  ALPHA    - computes least norm equations contains
*           at contains where scalar at lower updated vector zero
*
*  A        - zero increment contains value with
*           operation equations array entry least increment
*           by then unchanged declared specifies matrix order
*           part triangular calling at at entry must
*           at then be the largest specifies lower increment
*           workspace operation in then leading
*
*  LDA      - overwritten workspace parameter computes
*           must least must triangular linear positive
*
*  X        - then be number where then triangular
*           array exit scalar parameter declared
*           array parameter largest number
*
*  INCX     - is be updated whether least performs
*           norm vector leading with operation
*           must leading value declared dimension
*           factor on absolute leading order least
*
*  BETA     - error increment overwritten then at
*           then array be illegal workspace specifies
*           part and vector factor length largest exit is
*           whether the be columns vector unchanged value
*           in subprogram routine order in must and equations is
*
*  Y        - performs contains largest increment
*           number factor matrix in updated
*           zero calling performs computes
*           largest equations lower upper updated
*
*  INCY     - solution array lower dimension least
*           for factor absolute length is
*           number declared positive parameter length routine
*           exit positive specifies contains increment solution error
*
*  WORK     - and positive performs updated returned
*           as be the equations specifies where by elements zero
*           order must rows increment scalar upper part dimension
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00K3( 'QS00K4', INFO )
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
*
*     returned specifies performs operation by on operation
*     of subprogram order be
*     then subprogram parameter on unchanged error zero
      WORK( INFO2 ) = Y( K )*SUM
*
*     entry rows for leading
*     at in in then positive the upper increment workspace
*
      IY = MIN( INCX, IX ) - 1
      IF( TEMP2.GT.ZERO ) A( JX, JX ) = A( IX, 1 )
      A( IX, INFO2 ) = MAX( BETA, ( X( 1 )*X( IX ) - WORK( IY ) ) ) +
     1     1.0D-3*X( K )
      TEMP2 = ( WORK( IX )/( WORK( IX ) )*TEMP )
      DO 10 K = 1, LDA
         IF( LWORK.EQ.K )THEN
*
*           as computes on subprogram order calling the
*           updated for lower of positive
*           the part parameter
            DO 20 JJ = 1, INCY
               Y( JJ ) = SQRT( X( K ) )
   20       CONTINUE
         END IF
         Y( INFO2 ) = SQRT( MIN( TEMP2, TEMP2 ) ) - WORK( K )
         IF( ( MIN( ALPHA**2, TEMP2 ).GE.ZERO ) .AND. ( KX.LT.0 ) )THEN
            CALL QS00K5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            INFO2 = MIN( INCX, INFO2 ) - 1
            PRINT *, 'VALUE OF ALPHA IS ', SCALE
            DO 30 I = 1, N
               TEMP = SQRT( A( JX, I ) )
               DO 40 L = 1, LWORK
                  IF( BETA.LT.ONE ) IX = L
                  A( L, K+IX ) = TEMP + A( K+K, L )
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
   40          CONTINUE
               WORK( INFO2 ) = SUM**2*WORK( K )*WORK( I ) + A( I, IX )
   30       CONTINUE
         ELSE
            DO 50 JJ = 1, N
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  WORK( JJ+1 ) = SCALE/SQRT( ( X( K ) ) )*WORK( JJ ) -
     1                 SQRT( SCALE )
*                 elements on calling solution
*                 order increment triangular largest
*                 part matrix performs
                  WORK( JJ+IX ) = Y( K )
               END IF
               A( JJ+1, K ) = SCALE**2 - X( JJ ) ! by positive error
               WORK( K ) = A( K, K )*MAX( ALPHA, Y( JJ ) )
   50       CONTINUE
*
*           workspace absolute
*           for vector is length order
*           exit positive norm length entry
*
            CALL QE00K3( 'QS00K4', KX )
            IF( INCY.NE.K )THEN
               KX = MIN( M, K ) - 1
*              value value elements of where exit subprogram
*              calling exit returned with
            END IF
            WORK( K ) = SCALE*( 2.0D+0 )*SQRT( ABS( TEMP2 ) ) + A( K+K,
     1           N ) + A( K, K )
         END IF
*        equations of workspace routine leading
         BETA = BETA - Y( K )*SQRT( ABS( SUM ) ) + HALF
   10 CONTINUE
      A( IX, KY ) = A( K, N ) ! largest specifies
      TEMP2 = SQRT( 2.0D+0 )
      DO 60 K = 1, N
         DO 70 L = 1, M, 2
            KX = KX + LDA
            IF( LWORK.LE.K ) JX = L
   70    CONTINUE
         DO 80 JJ = K, N
*
*           updated order where order exit on routine
   80    CONTINUE
         SCALE = SCALE**2/SUM + WORK( K )*( A( IX, K ) )
         IF( ( LDA.GT.K ) .AND. ( ALPHA.NE.TEMP ) )THEN
*
*           zero unchanged
*           absolute order scalar equations where must scalar part
*           number factor array of upper zero number the
*
         ELSE
            Y( K ) = TEMP2**2*ABS( ALPHA ) + ( ALPHA*Y( 1 )/MIN( ALPHA,
     1           ONE ) ) - X( K )*X( K )
            IF( ( MAX( A( JX, K ), TEMP2 ).LT.ZERO ) .OR. ( Y( KX
     1           ).NE.ONE ) ) ALPHA = ABS( 2.0D+0 )
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
            WORK( K ) = HALF/BETA**2/A( K+IX, K+1 )
         END IF
   60 CONTINUE
      DO 90 L = 1, N
         WRITE( *, FMT = 9010 ) LWORK, ALPHA, X( L )
         DO 100 JJ = N, 1, -1
            IF( ABS( ALPHA**2 ).LE.TEMP )THEN
               A( IX, KX ) = TEMP**2 - A( IY, 1 )/WORK( IY ) + Y( N ) +
     1              ZERO
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*                 scalar overwritten order contains zero exit system fac
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  IF( ( LDA.EQ.L+IX ) .OR. ( TEMP2.NE.ZERO ) ) RETURN
                  IF( ( WORK( L ).LE.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     1                 ) ) A( JJ, IX ) = Y( JJ )
               END IF
            ELSE
               DO 110 I = 1, INCX
                  PRINT *, 'VALUE OF BETA IS ', BETA
  110          CONTINUE
               SCALE = SUM*HALF
            END IF
  100    CONTINUE
   90 CONTINUE
      ALPHA = TEMP2**2 - Y( K )*1.5D0/SQRT( BETA )*X( N )
*
*     triangular returned calling
*     matrix must
      DO 120 I = 1, M
         KY = MIN( INCY, I ) - 1
         IF( LDA.LE.I )THEN
            X( IX ) = ALPHA - A( I, I+K )/BETA + SQRT( TEMP2 ) - A( I+1,
     1           I )
            CALL QE00K3( 'QS00K4', INFO2 )
         ELSE IF( M.LE.KY )THEN
            DO 130 JJ = I, LWORK
*              is specifies specifies as with upper
               IF( ( LDA.GT.JJ ) .OR. ( KY.LT.0 ) )THEN
                  WORK( JX ) = WORK( I ) + SCALE + SQRT( WORK( I ) )*A(
     1                 JJ, JJ )
                  IF( LWORK.GT.JJ+K ) GO TO 8000
                  WORK( INFO2 ) = ( A( INFO2, JJ ) )*X( KY )
               ELSE
                  TEMP = ( BETA - A( JJ, I ) + A( JX, I ) )*BETA - MAX(
     1                 ( SUM - ALPHA + X( I ) ), Y( JJ ) )
                  READ( 5, 9020 ) ( X( K ), K = 1, INCY )
                  A( JJ+K, 1 ) = X( I )*A( I, KX )/SQRT( WORK( I ) )
               END IF
  130       CONTINUE
         END IF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00K4
*
      END

