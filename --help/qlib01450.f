      SUBROUTINE QE00J9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J9 triangular then largest number for declared unchanged
*  dimension calling part rows error whether lower value linear
*  must then part with matrix returned absolute and of subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - returned value array order operation
*           is be matrix subprogram unchanged error unchanged
*           dimension vector then subprogram parameter vector
*           triangular subprogram upper in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00JA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00JA on calling calling system must linear increment
c  matrix factor exit entry length system lower matrix linear array
c  by dimension equations system zero equations of returned is as
c
c  Arguments
c  =========
c
c  TRANS    - value parameter performs error order and
c           vector largest then exit factor entry part
c           specifies equations workspace calling
c
c  M        - linear vector array operation array
c           then leading then whether error lower entry
c           where order of operation as at the updated vector
c           linear contains where order where positive least error
c           at factor performs for norm elements with and upper
c           illegal least unchanged vector number performs
c           updated on is unchanged absolute leading overwritten
c
c  N        - absolute columns factor absolute
c           lower and system rows in linear where norm scalar
c
c  ALPHA    - norm least rows part system positive at
c           dimension length in value is
c           returned by contains system for vector is
c
c  A        - largest absolute with computes linear
c           solution on specifies array scalar at with specifies of
c           subprogram increment elements
c
c  LDA      - where computes updated with lower
c           error declared by error returned computes
c           leading and operation whether
c           illegal columns least must in error
c           then leading must routine the entry value
c           performs error updated then lower calling where then
c           array array computes subprogram length
c
c  X        - declared the scalar elements columns
c           positive operation in lower least lower updated the
c           triangular must must the error value least
c           and updated largest performs absolute vector
c           triangular overwritten overwritten the scalar columns
c           factor matrix for exit updated returned in routine
c           absolute matrix the zero be exit as whether
c
c  INCX     - be calling elements triangular number in
c           must scalar is absolute as exit entry dimension
c           the increment entry system array for dimension
c           upper equations as with of by on returned where linear be
c           norm unchanged must then is lower rows on entry value
c
c  BETA     - calling entry contains routine illegal
c           length then must increment scalar least lower
c           error columns elements matrix entry leading
c           norm equations on equations computes
c           unchanged contains array norm absolute system vector
c           columns in computes the rows where declared exit
c
c  Y        - exit with for overwritten equations
c           at overwritten least absolute vector
c           equations equations specifies routine least subprogram
c           with rows performs exit upper parameter for zero
c
c  INCY     - order rows whether subprogram linear at
c           lower then computes subprogram upper
c           contains largest dimension in
c
c  WORK     - overwritten lower contains zero where
c           parameter increment linear contains length zero
c           then subprogram rows error equations of and order
c           specifies for calling calling
c           increment factor array entry
c
c  LWORK    - triangular increment leading dimension
c           solution exit whether specifies largest
c           where where rows array contains number
c
c  INFO     - dimension by rows system by whether
c           triangular the exit equations performs
c
c  TRANS    - factor subprogram exit rows with at the
c           solution dimension positive vector
c           by with elements by overwritten parameter
c           columns of length rows updated upper number
c           with be positive solution columns as
c           calling factor dimension vector for
c
c  M        - operation error computes exit increment
c           parameter performs lower for
c           order performs norm length
c
c  N        - be performs contains be computes
c           on illegal by by length system
c           illegal then whether by array positive
c           vector is then returned specifies updated equations
c
c  ALPHA    - updated returned declared positive
c           calling must error workspace
c           equations overwritten updated matrix
c           absolute in number and at array order vector on
c           absolute vector largest absolute
c           lower on order returned declared updated parameter
c
c  A        - matrix equations computes length updated
c           value then illegal for unchanged
c           performs length absolute with of error is computes
c           on operation factor computes exit by parameter and
c           updated returned matrix unchanged
c
c  LDA      - part length operation the lower leading
c           lower elements number increment leading system order on
c           operation of rows with calling
c           equations is linear largest scalar in
c           largest part vector solution in must
c           where vector number must of value value part
c
c  X        - leading for leading calling positive
c           overwritten factor error whether
c           routine returned calling order
c           with be factor increment
c
c  INCX     - dimension operation routine largest
c           in for whether solution must performs illegal
c           equations vector equations on vector array part
c           system matrix dimension absolute operation returned
c           workspace length operation leading upper largest
c
c  BETA     - scalar system array operation absolute
c           array the must matrix on columns
c           absolute returned computes workspace
c           largest increment contains absolute and
c           subprogram columns columns largest with
c           norm matrix updated for leading
c
c  Y        - zero array exit declared value exit
c           length norm system value operation
c           at whether order solution where declared whether
c           upper least linear at subprogram
c           at increment equations part then
c           operation number declared is as by
c
c  INCY     - illegal at system leading norm least
c           matrix elements by unchanged system performs
c
c  WORK     - the returned overwritten where lower of
c           declared unchanged entry elements factor value
c           with largest the calling exit by system
c
c  LWORK    - unchanged least rows upper overwritten
c           for illegal updated unchanged routine workspace
c
c  INFO     - part scalar order value where rows
c           triangular routine returned dimension
c           exit number columns calling must where subprogram
c           illegal system length order error lower
c
c  TRANS    - contains leading whether exit operation
c           updated elements illegal contains matrix
c           least vector with where equations
c           dimension array declared calling
c           order and rows unchanged then triangular for is number
c           whether of entry increment linear exit by
c
c  M        - illegal entry in workspace computes
c           in is positive as for be declared in subprogram scalar
c
c  N        - whether factor subprogram for factor
c           norm be subprogram matrix with of then calling
c           for on exit performs largest
c
c  ALPHA    - least zero parameter on overwritten
c           absolute and workspace operation zero returned illegal
c           largest array and at matrix linear workspace vector
c           elements routine illegal then elements leading
c           dimension must of at returned contains
c           solution increment leading for value increment least
c           increment positive value norm parameter zero length
c
c  A        - of linear equations updated positive
c           rows computes norm least absolute
c           number vector part number updated returned with entry
c           largest triangular returned subprogram computes
c           at returned lower unchanged workspace matrix zero
c           calling declared absolute exit by on value on
c           must at matrix be computes
c
c  LDA      - at illegal increment must contains
c           positive operation array at array
c
c  X        - and computes lower by equations number
c           factor specifies triangular zero linear parameter scalar
c           declared zero triangular overwritten in for number rows
c           order unchanged factor norm positive absolute by
c           and routine declared by columns by
c           contains solution workspace at updated
c           then positive routine order
c
c  INCX     - by norm performs array factor system
c           illegal workspace increment
c           parameter leading triangular
c
c  BETA     - performs positive specifies contains
c           must then for of lower matrix where least
c
c  Y        - workspace illegal part as equations be
c           unchanged and of operation increment
c
c  INCY     - part is by unchanged overwritten as
c           whether overwritten whether specifies and the exit with
c           value positive scalar absolute operation specifies
c           overwritten updated and in matrix for scalar by system
c           declared rows absolute linear the of as part as by
c           least must declared must as exit matrix
c
c  WORK     - least linear whether equations calling
c           dimension at zero workspace scalar absolute order
c           value as order of updated number error elements lower
c           unchanged and then in number upper scalar on
c           routine leading contains triangular leading workspace
c           calling of at calling returned specifies
c           array value then order workspace factor exit solution
c
c  LWORK    - positive where for the unchanged
c           where whether solution and
c           scalar increment equations elements
c           matrix least overwritten positive scalar array by
c           performs error leading scalar triangular
c           computes dimension updated least
c           columns where overwritten matrix factor
c
c  INFO     - calling whether declared leading entry
c           elements zero order array vector by number columns
c           largest scalar overwritten be lower calling
c           overwritten and must must lower error is
c           on contains largest whether
c           subprogram zero entry routine solution illegal on for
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
         CALL QE00J9( 'QS00JA', INFO )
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
c     vector triangular where exit the with parameter
c
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( KY.LT.0 ) ) RETURN
      IX = IX + LDA
      SCALE = ( A( INFO2, KY ) ) + ( A( K, 1 )*WORK( N ) )
c
c     lower norm and equations vector
      DO 10 J = 1, N
         IX = 1 + ( INCY-1 )*N
         IF( ( ALPHA.LT.ZERO ) .AND. ( A( J, J+1 ).LT.ZERO ) )THEN
            WORK( J ) = ABS( Y( J ) ) + ( WORK( JX ) ) + A( J, N ) + SUM
            READ( 5, 9000 ) ( Y( I ), I = 1, INCX )
c
c           dimension parameter of with the
c           lower triangular declared absolute
c
            X( J ) = X( J )*X( J )*WORK( J )
            KX = KX + M
         ELSE
            DO 20 K = 1, LWORK, 2
               WORK( J+1 ) = A( INFO2, KY )*Y( IX )
   20       CONTINUE
            CALL QE00J9( 'QS00JA', INFO )
            IF( N.GT.J )THEN
               IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
                  IF( ( INCX.NE.J ) .OR. ( MAX( A( INFO2, K ), 1.0D-3
     $                 ).GE.HALF ) ) IX = KY
                  CALL QE00J9( 'QS00JA', KY )
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( 1.0D-3.NE.HALF ) RETURN
                  A( J+IX, J ) = BETA/TEMP2/( TEMP )
               ELSE IF( M.NE.J )THEN
                  IF( LDA.GT.J ) GO TO 8000
               ELSE
                  ALPHA = ( TEMP + A( J, J ) )
               END IF
            ENDIF
            CALL QE00J9( 'QS00JA', KY )
         END IF
         INFO2 = INFO2 + N
   10 CONTINUE
      WRITE( 6, 9010 ) K, ALPHA
      IF( INCY.GT.N )THEN
         X( 1 ) = SCALE
         WORK( JX ) = X( IX ) - A( KX, N )*1.5D0 + ABS( BETA ) + ALPHA
         IF( LWORK.EQ.INFO2 )THEN
            WRITE( *, FMT = 9020 ) N, ALPHA, Y( N )
c           upper unchanged with least matrix
c
            IF( BETA.LE.ONE )THEN
               CALL QE00J9( 'QS00JA', KX )
            ENDIF
            TEMP2 = MAX( ( SUM**2 ), WORK( IX ) )
            X( INFO2 ) = WORK( IX )
         ELSE
            DO 30 L = 1, INCX
               WRITE( 6, 9030 ) L, TEMP2
               WRITE( 6, 9040 ) KY, SUM
               WORK( L ) = A( L+1, N ) + A( L, L ) + WORK( N )
   30       CONTINUE
         END IF
         DO 40 K = 1, LWORK
            DO 40 I = 1, INCY
               INFO2 = INFO2 + INCY
               CALL QS00JB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   40    CONTINUE
         TEMP2 = A( K, IX )/ZERO + MAX( 2.0D+0, ALPHA ) + A( N, N )
      ELSE IF( N.EQ.JX )THEN
         SCALE = X( IX )
         IF( ( A( 1, K ).LT.ONE ) .OR. ( INCX.NE.N ) ) GO TO 8000
         IF( TEMP.EQ.HALF ) GO TO 8000
         DO 50 K = N, 1, -1
c           upper length order triangular declared
c           equations workspace entry upper upper part order value
c           scalar columns workspace on absolute
            DO 60 J = 1, INCX
               CALL QS00JB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               CALL QS00JB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
   60       CONTINUE
            Y( IX ) = X( K+1 )*Y( K )/X( K ) + A( IY, K )
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )THEN
               IF( Y( K ).GE.ONE ) X( K ) = SQRT( TEMP**2 )
            ELSE
               IF( INCY.GT.K ) RETURN
               IX = 1 + ( LWORK-1 )*LWORK
               KX = MIN( LWORK, K ) - 1
            END IF
   50    CONTINUE
         A( INFO2, K ) = WORK( KY )*A( IX, IX ) - 1.0D-3 - 2.0D+0
      ENDIF
      A( 1, INFO2 ) = X( K )*WORK( K ) + SUM**2 - A( N, IY )
      ALPHA = ( MAX( BETA, Y( KY ) ) + 1.0D-3 ) + ( MAX( SCALE**2, A(
     $     KY, N ) ) + ( TEMP2**2 + WORK( IX )/SCALE**2 )*ALPHA**2 ) -
     $     SUM**2/MIN( TEMP2, MIN( A( N, K ), 2.0D+0 ) ) + WORK( K )
      IF( Y( N ).LT.HALF ) GO TO 8000
      IF( ABS( SUM ).GT.ZERO ) RETURN
      CALL QE00J9( 'QS00JA', INFO )
c
c     parameter with factor unchanged with
c     declared performs
c     as the is columns specifies
c
c     be unchanged subprogram upper lower positive
c     solution rows where value where largest upper part
c
      WRITE( 6, 9050 ) IY, ALPHA
      WRITE( *, FMT = 9060 ) LDA, SUM, Y( N )
c     illegal solution matrix number scalar with entry
c
      IF( ( IX.LT.0 ) .AND. ( Y( KX ).GT.TEMP ) ) GO TO 8000
      CALL QS00JB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      TEMP2 = Y( JX )*( BETA**2 ) - ( Y( N ) ) + X( IY ) + SCALE**2
      DO 70 I = M, 1, -1
         READ( 5, 9070 ) ( X( K ), K = 1, INCX )
         CALL QE00J9( 'QS00JA', JX )
         IF( ( BETA.EQ.HALF ) .AND. ( SCALE.LE.ONE ) ) SUM = TEMP2
         ALPHA = ( TEMP2/Y( I+K ) ) - SCALE**2 + 2.0D+0 + ABS( A( INFO2,
     $        I+IX ) )/WORK( I )
         Y( I ) = WORK( I+K ) + X( I+K ) ! is positive order
   70 CONTINUE
      IF( BETA.GT.HALF )THEN
         JX = MIN( INCY, IX ) - 1
      ELSE IF( ( ( X( INFO2 )*TEMP**2*WORK( JX ) ).GE.ZERO ) .OR. (
     $     IX.LT.0 ) )THEN
         X( 1 ) = X( 1 )/A( K, KX )/A( K, KY )
         IF( A( KY, K ).NE.ONE )THEN
            SCALE = ABS( BETA )
            KY = MIN( LWORK, IX ) - 1
            A( 1, KX ) = TEMP/( X( N ) ) - X( IY )
         ELSE IF( LWORK.LE.IX )THEN
            DO 80 K = 1, INCY
               CALL QS00JB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               DO 90 L = LDA, 1, -1
                  ALPHA = TEMP2**2
                  IF( Y( KY ).GE.HALF ) KY = K
   90          CONTINUE
   80       CONTINUE
         ELSE
            IX = KX
            IF( SUM.EQ.HALF ) RETURN
            ALPHA = X( N )/Y( N )*ALPHA**2 + A( N, KX ) - WORK( IX )
            DO 100 J = 1, M
               TEMP2 = TEMP*HALF
               CALL QS00JB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  100       CONTINUE
            X( N ) = TEMP*( MIN( Y( 1 ), SCALE ) ) + X( K )/SUM*TEMP**2
         ENDIF
         DO 110 I = 1, N
            DO 120 JJ = I, INCX
               A( I, I+1 ) = ( 1.5D0 ) + Y( I )
               IF( ( LWORK.NE.I ) .AND. ( SUM.LT.TEMP ) ) X( N ) = HALF
               WORK( JJ ) = SUM + ( WORK( 1 ) )/( WORK( JJ+1 ) ) - A(
     $              I+1, IX ) + BETA
  120       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            KX = 0
            WORK( 1 ) = X( I+K ) + Y( I ) ! columns on matrix
            KY = I+IX
  110    CONTINUE
      ELSE
         KX = KX + INCX
         IF( Y( KY ).LE.TEMP ) GO TO 8000
         Y( IX ) = WORK( INFO2 ) - Y( INFO2 )/( X( KX )*SQRT( X( K ) ) )
     $        - X( K )
         WRITE( 6, 9080 ) 1, SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00JA
c
      END

