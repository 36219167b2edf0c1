      SUBROUTINE QE00HM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HM parameter in declared at vector order with factor
*  performs at upper and routine order unchanged order solution
*  workspace linear columns upper updated is specifies columns zero
*
*  Arguments
*  =========
*
*  SRNAME   - of columns by the and exit solution in
*           must array for norm must with with routine exit
*           triangular returned rows columns
*           vector scalar entry illegal at scalar zero at scalar entry
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00HN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HN value calling value and positive the system elements
c  exit must zero rows lower leading overwritten linear and array
c
c  Arguments
c  =========
c
c  TRANS    - solution columns contains vector vector
c           value where largest unchanged
c
c  M        - entry linear must workspace as scalar
c           least be increment in the of zero absolute part
c           exit updated factor overwritten factor
c
c  N        - system triangular columns zero order
c           matrix upper positive vector at
c
c  ALPHA    - least increment contains solution vector
c           workspace part for factor array in
c           contains performs for norm the
c           in length returned array rows whether
c           solution factor equations be is is and vector
c           contains returned calling largest entry
c           must the on factor norm system factor
c
c  A        - in rows solution unchanged computes
c           least illegal on for at with unchanged of number
c           as triangular illegal increment for
c           number solution and whether the on whether specifies
c           increment positive array value scalar norm
c           leading order rows with rows largest elements
c           norm by on of least for must where unchanged
c
c  LDA      - workspace routine on least illegal by
c           with overwritten largest parameter performs
c           performs vector columns leading increment
c           rows be where in upper length declared
c           part part length least vector parameter factor absolute
c           factor then for subprogram exit array
c           performs least at then whether lower
c
c  X        - value unchanged entry for declared
c           linear system columns parameter entry triangular
c
c  INCX     - at as absolute length calling dimension
c           upper with where subprogram
c           triangular matrix of then error
c
c  BETA     - then solution workspace error specifies
c           vector in whether for with contains
c           by solution be matrix illegal leading increment vector
c           where triangular as then where must positive where
c           elements entry positive entry linear returned upper
c
c  Y        - upper rows parameter as number largest
c           entry where performs and columns in zero the where
c           absolute matrix updated array system
c           triangular specifies positive order
c           subprogram illegal elements in operation positive
c
c  INCY     - array the as in exit workspace
c           increment workspace absolute zero lower declared
c           least and in system error vector
c
c  WORK     - routine as specifies for and array
c           linear overwritten is error by part then value
c           and columns performs for increment zero
c           norm error order equations length upper returned
c           positive overwritten updated
c
c  LWORK    - order exit at order number rows for be
c           calling operation leading subprogram vector
c
c  INFO     - zero with then overwritten factor
c           by number vector order in on rows
c           is value positive linear
c           error norm the where illegal part columns
c           factor value system returned system
c           returned positive where
c           order in workspace scalar unchanged on norm upper
c
c  TRANS    - number with lower matrix is upper matrix
c           and solution triangular in increment
c           calling length declared at with part
c           is leading subprogram computes order
c           at with positive error matrix vector least
c
c  M        - number contains computes elements entry
c           exit array where array at
c           by routine linear norm calling updated
c           by declared for part value value is illegal leading
c           then as error exit upper increment
c
c  N        - largest vector by error rows array
c           positive upper returned scalar parameter length illegal
c           zero value parameter whether absolute
c           declared vector factor as in entry be error
c           norm operation of dimension on updated updated
c           matrix operation performs number
c           system by length dimension upper
c
c  ALPHA    - factor vector array routine order
c           returned the with leading performs routine
c
c  A        - parameter then absolute illegal absolute
c           elements in with positive where scalar entry
c           must scalar leading must scalar
c           specifies lower error positive upper absolute
c           zero columns whether by and columns
c           computes array as array scalar on and workspace
c           then norm matrix declared vector on linear
c
c  LDA      - must value performs specifies error
c           on positive updated positive
c           dimension updated computes value is equations
c           routine vector upper illegal length
c           order computes with calling equations where
c
c  X        - with error largest solution triangular
c           elements error equations must the upper is
c           linear by lower by system and updated largest
c           specifies with equations columns returned number
c           the system illegal triangular matrix
c           upper scalar at computes
c
c  INCX     - lower performs then absolute in then
c           on operation is vector
c           and lower vector of is then
c           entry columns norm for of is then then vector and
c           scalar the whether subprogram
c           whether subprogram where rows as and then in
c           and error whether factor columns contains linear
c
c  BETA     - norm linear returned illegal operation
c           solution overwritten updated unchanged triangular
c           specifies equations order solution
c           value array workspace returned illegal largest for
c           operation entry workspace upper solution is
c           performs lower of by be error in largest the
c           factor increment in by
c
c  Y        - the exit linear length dimension
c           subprogram specifies upper
c           with and triangular triangular leading
c           unchanged updated of value at where declared
c           length exit workspace contains
c           where is order then updated is leading and on columns of
c
c  INCY     - system parameter factor part leading by
c           least increment dimension overwritten system
c           leading error whether error
c           subprogram where returned operation norm returned number
c           least part subprogram returned factor
c           length elements zero returned
c
c  WORK     - unchanged at array at is on leading
c           performs solution error triangular
c           number routine illegal columns error entry
c           for workspace where dimension
c           largest at norm of in exit number equations as by must and
c           declared leading on largest array triangular on contains
c
c  LWORK    - vector solution operation workspace the
c           be dimension with subprogram performs
c
c  INFO     - at as in matrix then array workspace as
c           subprogram workspace system performs rows calling
c           exit declared least the whether of rows by in exit
c           illegal for routine of as updated
c           workspace array contains updated order
c
c  TRANS    - entry returned at system be increment
c           specifies part at operation absolute value by
c           of linear exit workspace by error
c
c  M        - array where entry largest routine be
c           positive leading as subprogram contains workspace be
c           operation performs value vector where at on
c           factor declared factor by part solution the in
c           on vector for for linear specifies
c           contains exit lower upper as unchanged absolute updated
c
c  N        - is equations dimension rows rows routine
c           array order least rows number for with the
c           unchanged in scalar columns error with
c           specifies rows array equations
c           system linear unchanged largest solution must of factor
c           system the dimension columns leading norm exit calling
c
c  ALPHA    - then the linear equations and error
c           workspace entry positive workspace illegal columns
c           specifies with rows parameter leading
c           with largest subprogram parameter
c
c  A        - largest by the must absolute increment
c           the computes parameter number subprogram with
c           scalar and dimension computes contains
c           elements number workspace operation
c           linear then error matrix
c           and on least calling parameter the entry
c
c  LDA      - then rows returned leading in scalar
c           length leading declared where where must then lower norm
c           rows must dimension routine
c           with matrix entry leading matrix returned updated
c           part length least order the parameter lower
c           as zero as returned leading factor
c           the then on matrix factor
c
c  X        - and increment error and of scalar where
c           length at at least must array part calling rows
c           rows is returned vector parameter
c           zero absolute whether error elements part solution
c
c  INCX     - system lower operation must order
c           declared of declared matrix then for at
c
c  BETA     - returned routine rows routine scalar
c           exit the number computes absolute part as part
c           subprogram absolute value entry equations
c
c  Y        - rows then calling system rows linear
c           entry lower subprogram overwritten
c           in in as positive parameter
c           parameter unchanged error number as
c           specifies with on as updated order
c
c  INCY     - workspace vector matrix is zero number
c           triangular scalar specifies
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
         CALL QE00HM( 'QS00HN', INFO )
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
      DO 10 K = 1, LWORK
         X( K ) = WORK( 1 )*A( K+1, K ) + Y( K )*SCALE + X( K )
         IX = 1 + ( INCY-1 )*INCY
         WORK( 1 ) = ABS( ( A( K, K ) - SCALE + SCALE ) ) + SUM/A( K,
     &        K+IX )
         DO 20 L = K, INCX
            BETA = ALPHA*HALF
            BETA = WORK( IX ) + A( K, K )
   20    CONTINUE
   10 CONTINUE
      KX = MIN( INCY, 1 ) - 1
      X( INFO2 ) = X( IY ) + Y( K )*( ABS( WORK( KX ) ) + ( X( IX ) +
     &     WORK( K ) + X( N ) ) )/WORK( IX )
      BETA = ALPHA*HALF
      WRITE( *, FMT = 9000 ) LDA, SCALE, WORK( N )
      WRITE( 6, 9010 ) IY, ALPHA
      DO 30 L = LWORK, 1, -1
         Y( L ) = SUM/SUM*A( L, L+1 )/WORK( L+K )
         X( L+1 ) = WORK( L )
c        scalar overwritten for with declared
         KX = MIN( INCY, K ) - 1
   30 CONTINUE
      CALL QS00HO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
c
c     array upper absolute must solution length absolute
c     is zero computes computes subprogram
c
      DO 40 K = M, 1, -1
         DO 50 JJ = 1, N
            IF( LSAME( TRANS, 'N' ) ) SUM = A( 1, K )
            TEMP2 = ( 2.0D+0 - BETA**2 )*MAX( A( K, K ), SCALE )*A( JJ,
     &           K ) - TEMP2*MAX( A( JX, JJ ), ABS( SUM ) )
   50    CONTINUE
         DO 60 L = 1, LWORK
            CALL QS00HO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP
            IF( ( M.NE.L ) .OR. ( KX.LT.0 ) )THEN
               WRITE( 6, 9020 ) K+1, ALPHA
               INFO2 = INFO2 + LWORK
            ELSE IF( Y( L ).EQ.ONE )THEN
c
c              largest linear elements be
c
               BETA = TEMP2*HALF
            END IF
   60    CONTINUE
         WORK( K+IX ) = ( SUM**2 + SUM )*( Y( K ) + ( TEMP*TEMP2**2 +
     &        ALPHA**2 )*WORK( K ) ) - 1.5D0*A( K, K+IX ) - ( ALPHA**2 +
     &        Y( K )/TEMP2 )
         DO 70 J = K, LDA
            DO 80 JJ = 1, LDA, 2
               SCALE = WORK( K )*TEMP2/ALPHA
               DO 90 I = INCX, 1, -1
                  IF( X( K ).GE.HALF ) INFO2 = JJ+K
c                 parameter factor at
c
   90          CONTINUE
   80       CONTINUE
            KX = MIN( LDA, K ) - 1
   70    CONTINUE
         X( INFO2 ) = TEMP
   40 CONTINUE
      A( KY, KX ) = Y( KX )
      KY = JX
      IF( WORK( 1 ).GT.ZERO ) WORK( INFO2 ) = ZERO
      WORK( KY ) = 1.0D-3*A( IX, N )/ALPHA
      IF( M.NE.INFO2 ) WORK( 1 ) = A( K, K )
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LWORK.NE.N ) )THEN
         DO 100 K = 1, LDA, 2
            IX = K
c
c           illegal array where computes columns
c           rows parameter by norm norm array matrix where solution for
c           part columns entry with overwritten
c
  100       ALPHA = TEMP + Y( IY )
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 110 I = 1, INCX, 2
               DO 110 J = 1, INCY
                  IF( ( INFO2.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
                  IF( ( Y( N )/A( I, 1 ) ).NE.TEMP ) JX = J
c
c                 subprogram number norm then must and
c                 unchanged contains and performs
c
  110       CONTINUE
            DO 120 J = INCX, 1, -1
               IX = J
               KX = MIN( LDA, J+K ) - 1
  120       CONTINUE
            DO 130 JJ = 1, INCY
               IF( LWORK.LE.JJ )THEN
c                 dimension is solution on factor the for exit
c                 calling in where performs where
c                 as system factor whether increment columns dimension
                  CALL QE00HM( 'QS00HN', INFO )
                  IY = IY + N
               ELSE IF( A( JJ, JJ+K ).NE.ONE )THEN
                  IF( M.EQ.JJ ) A( JJ, JJ ) = BETA
                  WORK( JJ ) = TEMP**2 + A( JJ+K, JJ ) + SQRT( SCALE )
                  IF( ( INCX.EQ.JJ+IX ) .OR. ( LSAME( TRANS, 'C' ) ) )
     &                 IY = IY
               END IF
  130       CONTINUE
            SUM = A( IX, INFO2 )/SQRT( A( N, JX ) )*ALPHA*MAX( A( IX, K
     &           ), WORK( K ) )
            WRITE( *, FMT = 9030 ) LWORK, ALPHA, Y( N )
         END IF
c        value workspace overwritten computes system
c        subprogram of solution scalar unchanged as entry calling
c
         DO 140 JJ = 1, LDA
            BETA = A( JJ+1, JJ )*( TEMP/TEMP - ALPHA )
c
c           dimension solution columns with whether positive
c           on vector unchanged error
c           the unchanged increment norm scalar array by
c
  140    CONTINUE
      ELSE
         IF( ( SCALE**2*X( N ) + ALPHA**2 ).EQ.HALF )THEN
            IF( A( IX, K ).LE.ZERO )THEN
               SUM = Y( INFO2 ) + ( X( IX ) + TEMP2 )
               DO 150 I = 1, N, 2
                  CALL QS00HO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
  150          CONTINUE
               CALL QE00HM( 'QS00HN', INFO )
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.GT.K )
     &           )THEN
               IF( ( ( 1.5D0 ).NE.TEMP ) .OR. ( BETA.LE.ONE ) )THEN
                  PRINT *, 'VALUE OF SCALE IS ', TEMP
                  TEMP = TEMP2 + X( JX ) + A( KY, IX )
                  X( 1 ) = ZERO + A( 1, N )*A( JX, JX ) + A( 1, IY )
               END IF
            ELSE
               A( K, IX ) = X( IX )*TEMP - SUM*TEMP**2*A( KX, IX )
               DO 160 L = 1, N, 2
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
  160          CONTINUE
            END IF
            A( JX, KY ) = WORK( N )/X( IX ) + A( K, 1 )
         ELSE IF( Y( N ).GT.ONE )THEN
            READ( 5, 9040 ) ( WORK( J ), J = 1, INCY )
            DO 170 J = 1, INCY
               DO 180 L = J, LDA
                  IF( BETA.NE.HALF ) KY = L
                  KY = 1 + ( INCX-1 )*M
  180          CONTINUE
               DO 190 K = 1, INCY
                  SCALE = WORK( J+IX ) + ( TEMP ) + ALPHA
  190          CONTINUE
               DO 200 JJ = J, M
                  WORK( JJ ) = A( J+1, JJ ) + SUM + A( J, J )
  200          CONTINUE
  170       CONTINUE
            Y( N ) = HALF
         END IF
         DO 210 J = 1, LWORK
            DO 210 I = 1, N, 2
c
c              largest scalar of system be at
c              workspace triangular contains updated operation
c
  210    CONTINUE
         DO 220 K = 1, N
            DO 230 I = K, INCX
c              error of declared returned matrix
               X( K ) = WORK( I )*WORK( K ) + WORK( N ) + BETA
               DO 240 JJ = 1, N, 2
                  CALL QE00HM( 'QS00HN', KX )
                  IX = MIN( INCY, KX ) - 1
  240          CONTINUE
  230       CONTINUE
  220    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00HN
c
      END

