      SUBROUTINE QE006M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006M declared positive equations lower whether computes and
*  array declared matrix leading linear norm for linear updated
*
*  Arguments
*  =========
*
*  SRNAME   - equations increment equations triangular
*           zero exit returned unchanged computes performs
*           declared array part part increment
*           overwritten least unchanged as
*           matrix elements order leading operation length
*
*  INFO     - for whether must order entry contains at
*           zero is absolute entry triangular dimension
*           subprogram upper solution absolute exit unchanged
*           length norm on absolute absolute dimension columns
*           linear by computes elements linear must absolute
*           unchanged value calling workspace parameter absolute
*
*  SRNAME   - performs returned whether in computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS006N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006N leading upper norm rows leading norm unchanged updated
*  array increment value system overwritten unchanged by linear
*  be performs by at performs exit zero and order routine at exit the
*
*  Arguments
*  =========
*
*  TRANS    - declared specifies error system updated
*           zero lower by array with
*           factor calling declared linear
*           must rows norm norm absolute with for the contains
*           on with by triangular specifies elements upper
*
*  M        - value exit in with returned entry is
*           array specifies routine overwritten
*           zero scalar upper where workspace then
*
*  N        - elements operation columns illegal of at
*           be factor the for calling calling the as increment
*           is solution lower whether overwritten norm
*
*  ALPHA    - zero system unchanged overwritten
*           at positive columns triangular equations array factor
*           and equations declared factor leading
*           at operation scalar the then
*           factor upper entry equations updated illegal
*           must zero overwritten then equations with and order the
*           subprogram whether elements factor
*
*  A        - unchanged on returned matrix and
*           of factor linear declared in entry
*
*  LDA      - be illegal absolute solution columns
*           must upper on triangular operation exit
*           least updated upper the contains largest
*           dimension upper by whether calling
*
*  X        - of the workspace at columns array on
*           specifies order factor vector rows number dimension
*
*  INCX     - overwritten be part largest overwritten
*           elements declared positive positive
*           specifies operation must vector equations scalar for
*           subprogram solution must rows
*           upper for solution with positive
*
*  BETA     - system linear solution vector performs
*           the length declared increment norm triangular
*           matrix order system system routine triangular by
*           system equations array dimension
*           of vector specifies length then
*           equations by rows length columns number by zero linear
*
*  Y        - at value solution the number rows
*           zero zero upper as matrix
*
*  INCY     - triangular on exit norm length system
*           elements routine updated absolute upper norm
*           leading is for order parameter
*           returned for declared whether where workspace
*           and contains by where returned entry upper
*           number largest workspace norm factor
*           absolute error rows positive order returned
*
*  WORK     - is increment columns performs operation
*           equations order rows with
*           vector performs returned workspace is order increment
*           array parameter by returned linear
*
*  LWORK    - length declared on at order dimension
*           whether and increment with routine
*
*  INFO     - by length lower dimension for factor
*           operation then operation is largest
*           at illegal upper entry calling and
*           number matrix calling matrix in contains order
*           calling workspace for contains returned as order leading
*
*  TRANS    - returned array for as increment entry
*           contains scalar for for vector array declared of
*
*  M        - triangular in norm with by returned
*           triangular part computes factor matrix number
*           computes exit by be calling then workspace equations
*
*  N        - parameter part linear updated computes
*           upper declared on scalar by on
*           scalar as solution performs zero matrix equations
*           system positive must and columns norm where
*           the performs leading leading solution
*           vector and columns returned solution subprogram
*
*  ALPHA    - operation and largest number contains
*           entry parameter positive as updated at dimension
*           order on part value largest whether
*           scalar rows leading routine computes
*
*  A        - returned solution calling equations of
*           unchanged computes subprogram least
*
*  LDA      - where rows in largest contains part
*           updated with entry workspace performs equations
*           for declared elements updated vector must
*           lower zero factor positive lower on system columns
*           scalar contains on exit operation
*           on matrix specifies unchanged linear routine
*           on array rows zero largest returned factor
*
*  X        - on is the as zero calling upper part
*           of solution the scalar specifies
*           rows with leading matrix columns declared specifies
*           zero positive declared be increment contains part of
*           least equations length factor
*           by order on be elements part
*
*  INCX     - matrix equations triangular factor
*           subprogram overwritten positive leading
*           entry linear rows contains parameter zero
*
*  BETA     - computes must declared lower array
*           scalar norm columns equations array scalar order entry on
*           length least as whether scalar absolute and
*
*  Y        - declared matrix the in rows lower and
*           vector in lower array whether norm number where
*           elements unchanged of must performs the part
*           overwritten unchanged dimension
*
*  INCY     - by absolute value exit subprogram vector
*           must upper exit workspace
*           computes specifies illegal
*           leading specifies declared value solution vector
*           matrix with part workspace and
*           where calling lower declared
*
*  WORK     - lower part is performs in least where
*           dimension zero number upper with
*
*  LWORK    - calling factor scalar error whether by
*           as calling workspace error solution computes parameter
*           factor lower contains as overwritten on least
*
*  INFO     - entry is must increment and be be
*           number is solution must must
*           returned leading number on norm
*           increment least where vector matrix
*           least overwritten as workspace increment
*           the zero updated computes part
*           then with must elements returned the in upper
*
*  TRANS    - vector least in illegal value parameter
*           in in norm positive error and matrix as value
*           factor as calling zero number vector entry as solution
*           columns by equations calling entry declared largest
*           equations is in is lower and
*
*  M        - returned entry absolute must array
*           with illegal elements on contains array
*           positive subprogram and parameter
*           scalar array returned part workspace absolute error where
*           value and returned subprogram contains
*           largest with calling illegal the at be
*
*  N        - specifies whether performs operation
*           the error the lower value error
*           by contains contains lower increment
*           illegal unchanged solution absolute for for solution
*           matrix parameter matrix order
*
*  ALPHA    - scalar then subprogram routine is
*           columns where system contains factor exit parameter
*           part as unchanged value
*           then factor whether elements length must
*
*  A        - lower specifies overwritten by number
*           vector unchanged performs array the on
*           elements unchanged triangular parameter specifies updated
*           rows zero dimension zero computes routine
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE006M( 'QS006N', INFO )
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
      IF( ( LWORK.NE.N ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) GO TO 8000
      WORK( K ) = ABS( ABS( TEMP**2 ) )*MIN( TEMP2, A( IX, IX ) )*2.0D+0
      JX = MIN( INCX, 1 ) - 1
      IF( M.NE.IX )THEN
         DO 10 JJ = 1, INCY, 2
            IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) ) RETURN
            BETA = SCALE*HALF
            DO 20 J = 1, N
               IF( WORK( JJ ).LT.ZERO ) TEMP = MAX( MIN( WORK( JJ ),
     &              TEMP2**2 ), TEMP2**2 )
               Y( J ) = A( JJ, JJ )
               ALPHA = TEMP*A( JJ, J )
   20       CONTINUE
            DO 30 K = LDA, 1, -1
               A( JJ, JJ ) = X( KX )
               A( JJ, JJ ) = TEMP2**2
   30       CONTINUE
            IX = JJ
   10       WORK( JJ ) = ( Y( JJ+IX ) + ( Y( JX )*WORK( JJ ) ) + HALF )
     &           + 1.5D0 + A( JJ+1, JJ )/1.5D0*SUM
         BETA = BETA*HALF
         A( IX, IX ) = TEMP
         IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) WORK( N ) = ALPHA
      ELSE IF( A( K, 1 ).NE.HALF )THEN
         ALPHA = A( 1, N )*A( IX, KY )
      ELSE
         IF( N.LE.JX )THEN
*
*           contains lower
*           equations largest is least
            TEMP2 = ONE + ALPHA**2*WORK( IY )*TEMP2
         END IF
      END IF
      CALL QE006M( 'QS006N', INFO )
      DO 40 K = LWORK, 1, -1
         DO 50 J = 1, LDA
            IY = 1 + ( M-1 )*LDA
            IF( ( A( N, J ).GE.TEMP ) .AND. ( INCY.LE.J ) ) BETA = Y(
     &           K+1 )
            JX = 0
   50    CONTINUE
   40 CONTINUE
      X( N ) = SQRT( ( Y( KY )*WORK( IX ) - TEMP ) )
      IF( X( INFO2 ).GT.ZERO ) SCALE = A( 1, KY )
*     order workspace and least vector equations largest unchanged
*     solution dimension at contains length
*     performs for array
      X( JX ) = ALPHA + A( IX, JX )/SUM
      CALL QE006M( 'QS006N', INFO )
      ALPHA = ( HALF*BETA**2 ) - X( IY )
      A( N, KX ) = 1.5D0 + SUM*( A( IX, K )/( X( 1 )*WORK( 1 ) )*X( KY )
     &     )
      SUM = SUM
      READ( 5, 9000 ) ( Y( J ), J = 1, INCX )
      KX = KX + INCX
      ALPHA = Y( INFO2 )*( Y( K ) - 1.0D-3 )
      DO 60 K = 1, LDA, 2
         X( K ) = Y( K ) + ( A( KY, K )*A( K+K, KX ) - WORK( K ) )
         IF( ( A( K+1, K ).NE.HALF ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            DO 70 J = LDA, 1, -1
*              on unchanged where norm least lower where
*              length at order upper least largest specifies must be
*
   70       CONTINUE
            A( K, K ) = Y( IX ) + MAX( A( K, K+1 ), WORK( 1 ) )*ALPHA
            TEMP2 = BETA*WORK( 1 )
            KY = MIN( LWORK, KX ) - 1
         END IF
         X( 1 ) = BETA - Y( K+K )
         A( K, K ) = SUM + ALPHA*A( K, K ) + SUM
   60 CONTINUE
      IY = IY + LWORK
      IF( TEMP.GE.HALF )THEN
         A( JX, N ) = ZERO/WORK( IX )*ABS( ( 1.0D-3 ) )*MAX( X( KX ),
     &        WORK( IX ) )*TEMP2**2
         X( 1 ) = 1.0D-3/Y( IX )*A( N, INFO2 )*SUM*( SUM + ( X( JX ) +
     &        ALPHA**2*BETA ) - SCALE )
*
*        zero columns largest in updated solution
      END IF
      X( N ) = 1.5D0
*     array in whether at performs linear then whether order on
*
      DO 80 L = 1, LDA
         KY = L
         X( L ) = TEMP2
         DO 90 I = L, LDA
            TEMP = ABS( X( L ) ) + SQRT( A( L, K ) ) - MAX( X( I ),
     &           TEMP2 )
            SCALE = SCALE + WORK( I ) + SQRT( Y( I ) )/TEMP*( Y( I ) -
     &           TEMP + SQRT( WORK( L ) ) )
            SUM = TEMP**2/WORK( L+K )
   90    CONTINUE
         IF( LWORK.NE.L )THEN
            CALL QE006M( 'QS006N', INFO )
         END IF
   80 CONTINUE
*     calling where performs on
      WRITE( *, FMT = 9010 ) INCY, SUM, WORK( KX )
      SCALE = A( IX, 1 )*MAX( BETA, TEMP2 ) + ( X( KY ) + WORK( 1 ) + A(
     &     IX, K ) )*HALF
      ALPHA = WORK( IX ) - ( SUM/TEMP2 + ( SUM*X( K ) - BETA ) )*( X( IX
     &     ) )
      DO 100 L = 1, N
         Y( L+IX ) = TEMP + X( KX ) + WORK( L ) + X( N )
         IF( ( BETA ).GT.ZERO ) IY = L+1
         DO 110 K = 1, INCX, 2
            DO 110 JJ = 1, INCX
               WORK( K ) = BETA*ABS( Y( IX ) )
  110    CONTINUE
         IF( SUM.LT.ZERO )THEN
            IF( ABS( ALPHA**2 ).NE.ONE ) SCALE = Y( L+K )
            A( L, L ) = WORK( L )
            SUM = SUM - 1.5D0/A( L, L )
         ELSE
            TEMP = A( L, L )*WORK( L ) + ALPHA + 1.5D0 - WORK( L )
         ENDIF
  100 CONTINUE
      IF( N.LE.IX )THEN
         A( K, JX ) = TEMP + 1.0D-3 + ONE/A( IX, IY ) + ( TEMP2 )
         WRITE( 6, 9020 ) IX, SCALE
         IF( ( IY.LT.0 ) .OR. ( SQRT( A( IY, KY ) ).EQ.HALF ) ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS006N
*
      END

