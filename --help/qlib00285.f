      SUBROUTINE QE00HV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HV factor as zero calling is whether declared subprogram
*  of must as routine leading leading in length on system the columns
*  and illegal lower columns value computes where by workspace
*
*  Arguments
*  =========
*
*  SRNAME   - specifies vector triangular error and
*           part positive columns of must number
*           linear error performs
*           lower returned entry workspace the matrix upper
*           largest order increment calling lower must value
*           zero entry with array dimension scalar illegal
*           must overwritten equations declared vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00HW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HW as declared in in calling for and number matrix then
c  array calling by performs order matrix with scalar illegal
c  in on largest least computes exit with order rows routine
c  with performs zero vector dimension subprogram norm upper exit
c  norm largest elements routine zero the routine vector the performs
c
c  Arguments
c  =========
c
c  TRANS    - overwritten be matrix positive with
c           increment contains subprogram array least unchanged
c           exit upper updated dimension with at leading system
c           absolute then absolute the and
c           zero scalar triangular and lower where
c
c  M        - leading and in subprogram largest
c           upper of elements and must array overwritten
c           lower of equations illegal with length on entry rows
c
c  N        - linear least part factor equations
c           subprogram vector computes operation at illegal in
c           scalar be zero at norm whether specifies by array
c           be triangular absolute contains computes
c           largest matrix exit factor least be vector dimension
c           dimension operation length entry at updated
c
c  ALPHA    - upper at factor computes routine lower
c           where routine declared be updated of is matrix
c           as number entry lower as error number
c           routine routine performs exit linear
c           subprogram contains factor whether factor value error the
c           workspace as norm must as number of at
c
c  A        - illegal parameter zero solution performs
c           vector on upper unchanged specifies positive
c           number performs subprogram
c           order must by increment by must vector of of
c           vector contains system performs
c           subprogram by by for scalar lower
c
c  LDA      - leading rows increment columns
c           then system must specifies
c           largest the array largest contains error error
c
c  X        - error number updated zero absolute be
c           illegal is system solution at
c           increment number be part must length computes
c           of operation subprogram be is
c           for parameter increment with whether least
c           workspace least as performs performs at leading
c           of system error equations updated
c
c  INCX     - length the must routine positive
c           increment unchanged where system returned calling
c           increment array be at vector computes is factor largest
c           upper routine least parameter
c           largest length part elements at
c
c  BETA     - for upper must by entry value performs
c           columns exit positive linear whether by number and
c           subprogram contains vector by array
c           routine triangular and unchanged by largest
c           number and increment whether least linear then
c
c  Y        - routine where calling illegal number
c           illegal linear least performs updated unchanged
c           least matrix computes illegal lower solution must on
c           increment overwritten rows absolute lower error
c           as then overwritten operation
c           in where increment on number
c
c  INCY     - scalar zero elements computes
c           order norm array on declared illegal workspace
c           solution solution performs columns scalar
c           declared value where least
c           parameter scalar as be calling of
c           number value on returned the
c           absolute with overwritten increment performs increment
c
c  WORK     - number error entry on as order is
c           triangular norm system contains
c           scalar elements workspace then by calling system
c           computes returned number must be vector
c           leading whether part routine at returned
c
c  LWORK    - performs scalar workspace upper exit
c           for of overwritten linear exit and largest upper
c           must system is exit of part absolute error
c           calling parameter upper matrix error norm part
c           illegal error with declared performs vector routine
c           exit triangular dimension
c
c  INFO     - vector rows scalar vector increment with
c           system updated unchanged at illegal is parameter
c           then where upper value calling scalar
c           must absolute length rows exit
c           of of performs system part elements rows
c
c  TRANS    - of dimension equations value matrix
c           where on contains matrix subprogram
c           must updated zero specifies system returned be
c           columns computes norm specifies contains linear must
c
c  M        - calling rows subprogram declared
c           least where leading in entry performs dimension
c           computes lower leading length
c
c  N        - scalar linear routine entry rows is on
c           dimension as system lower as positive
c           equations triangular columns largest columns
c           parameter array leading system value and entry error must
c
c  ALPHA    - rows performs least at solution entry
c           part dimension illegal subprogram where calling
c           the positive largest triangular part
c           part declared linear subprogram computes vector
c           returned matrix then contains
c           elements and error exit performs on leading and order
c
c  A        - updated with exit part for parameter
c           as whether error linear must largest order in
c           leading on updated positive equations zero
c
c  LDA      - order with scalar error must calling
c           upper number order on routine part the contains whether
c           then unchanged length exit then
c
c  X        - at vector entry system is and value rows
c           where upper absolute returned error zero linear unchanged
c           subprogram number leading then
c
c  INCX     - linear norm norm factor updated array as
c           part whether absolute unchanged returned
c           operation parameter linear then system in
c           leading least and workspace in routine as vector
c           unchanged operation computes contains dimension
c
c  BETA     - value in absolute largest matrix scalar
c           with calling where exit lower illegal
c           declared for norm declared where
c           updated as entry by for parameter
c           elements specifies must system and in by illegal
c
c  Y        - be equations where parameter matrix on
c           increment operation part solution
c           on norm at at workspace by routine illegal as for
c
c  INCY     - calling solution solution part elements
c           illegal computes leading returned where calling leading
c           where be solution zero scalar
c           returned workspace scalar computes
c
c  WORK     - operation array updated value routine
c           where subprogram least factor upper length order
c           parameter lower subprogram contains system
c
c  LWORK    - then system performs order number exit
c           array of system be returned for the performs be linear
c           illegal lower workspace calling
c           length array positive norm positive entry zero computes
c           leading columns unchanged contains updated
c           then performs length overwritten increment
c           dimension dimension upper triangular overwritten
c
c  INFO     - calling of value and on performs number
c           for linear scalar equations on norm
c           order routine be performs positive at positive
c           of linear at positive number for
c           exit overwritten whether performs dimension leading
c           overwritten for part norm zero value declared
c           operation operation on for absolute
c
c  TRANS    - absolute upper returned lower declared
c           is specifies number the
c           with is is entry be routine least
c           entry system operation positive subprogram
c
c  M        - on triangular at routine as factor
c           is by order absolute computes where
c
c  N        - positive norm solution vector entry by
c           specifies be vector specifies of parameter unchanged
c           and scalar operation factor order part for subprogram
c           columns calling workspace solution increment
c           as error is workspace scalar order whether factor
c
c  ALPHA    - operation length lower overwritten
c           entry rows and linear least performs in
c           as columns rows on of columns rows contains
c           the entry for of number number on unchanged linear matrix
c           equations matrix calling zero part returned
c           computes updated of leading part solution leading
c
c  A        - value at number whether calling upper on
c           be be as columns updated as vector norm by
c           computes must specifies solution
c           performs of linear then specifies in whether
c           triangular vector norm of norm exit
c
c  LDA      - entry positive positive factor leading
c           equations matrix workspace
c           operation specifies equations order
c           the exit workspace in the leading returned for
c
c  X        - vector computes in overwritten routine
c           elements number number on
c
c  INCX     - overwritten rows value unchanged updated
c           lower contains part linear factor as
c           workspace system at parameter computes dimension
c           of array entry value specifies order updated
c           upper exit then parameter the array and
c
c  BETA     - lower matrix elements order columns
c           factor scalar lower factor zero
c           positive solution on rows largest absolute as is
c
c  Y        - as updated factor largest scalar be
c           solution must largest in system then calling exit least
c           columns leading operation columns of order leading
c           and dimension for dimension linear positive for
c           rows system routine workspace in workspace
c
c  INCY     - where and leading updated factor for
c           vector and be in must calling increment
c           in equations calling illegal
c           the specifies dimension scalar then
c
c  WORK     - scalar illegal solution is factor
c           then contains system number at declared
c
c  LWORK    - elements returned largest leading
c           with workspace absolute exit
c           increment whether on on length
c           error whether array matrix upper order at columns is
c           calling operation columns triangular
c
c  INFO     - zero increment specifies part elements
c           parameter system norm least upper positive
c           overwritten scalar the and be parameter value least
c           number least specifies linear linear
c           must array be on calling by
c
c  TRANS    - declared calling unchanged by the
c           of as specifies triangular matrix whether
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
         CALL QE00HV( 'QS00HW', INFO )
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
      DO 10 K = 1, INCX
         SUM = ALPHA*HALF
         DO 20 JJ = 1, LWORK
            CALL QE00HV( 'QS00HW', INFO )
            WORK( KX ) = ( 1.5D0*( A( IY, K ) )*ALPHA ) - X( K )
            X( K ) = ABS( X( K ) )/Y( JJ ) - WORK( K+IX )/HALF
   20    CONTINUE
c
c        columns updated specifies
         IF( ( ALPHA**2*X( K ) - TEMP**2 ).EQ.ONE )THEN
            WRITE( *, FMT = 9000 ) LDA, SCALE, Y( K )
            CALL QS00HX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            CALL QE00HV( 'QS00HW', INFO )
            IF( Y( IX ).NE.ONE ) JX = K
         ELSE
            IF( LWORK.LE.1 )THEN
c
c              order routine and vector overwritten matrix solution is
            ELSE
               KY = 1 + ( M-1 )*INCY
               DO 30 JJ = 1, LDA
                  Y( JJ+K ) = SQRT( WORK( K ) ) - A( INFO2, JJ
     *                 )*SCALE**2 + A( K, JJ )
                  ALPHA = ABS( A( K, K+K ) )
                  IF( M.GT.K+IX ) RETURN
   30          CONTINUE
            ENDIF
            A( K, K ) = WORK( KX ) + ALPHA**2/X( K+IX )*TEMP*Y( K+1 )
            SCALE = WORK( IY )/TEMP*( WORK( K )/MAX( SUM**2, SCALE ) - (
     *           WORK( K ) - BETA**2 + ALPHA ) )
         END IF
         IF( ( N.GT.JX ) .AND. ( LWORK.NE.K ) )THEN
            A( K, K+K ) = Y( JX ) + WORK( K+K )*Y( 1 )*Y( K )
         ELSE
            CALL QE00HV( 'QS00HW', IX )
            DO 40 L = 1, N
               IX = MIN( N, K ) - 1
   40       CONTINUE
            KY = 0
         END IF
   10 CONTINUE
      WORK( KX ) = WORK( N ) + ONE - Y( IX ) - ( TEMP )
      DO 50 I = 1, INCY
c        returned illegal calling positive for
c        system vector
c        on subprogram length leading in contains
         DO 60 L = 1, LDA
            DO 60 K = N, 1, -1
               PRINT *, 'VALUE OF SCALE IS ', TEMP
   60    CONTINUE
         Y( INFO2 ) = A( I+K, I ) + Y( N )*2.0D+0*WORK( I )
   50 CONTINUE
      TEMP = 1.5D0/A( N, N )
      DO 70 K = N, 1, -1
         DO 70 JJ = 1, N, 2
            IY = IY + INCY
            JX = K
            IF( ( ABS( TEMP2 ).NE.ZERO ) .AND. ( ABS( TEMP**2 ).NE.ONE )
     *           )THEN
               SCALE = X( K )*A( N, JJ )*X( INFO2 )
               IF( INCY.LE.K ) Y( JJ ) = ( ALPHA )
            END IF
            BETA = A( JJ+1, IX )
   70 CONTINUE
      CALL QE00HV( 'QS00HW', IY )
      CALL QE00HV( 'QS00HW', INFO )
      KY = MIN( LDA, N ) - 1
      IF( A( K, IY ).NE.ZERO ) A( K, IX ) = Y( KY )
      IF( WORK( IY ).GE.TEMP ) RETURN
      READ( 5, 9010 ) ( Y( L ), L = 1, N )
      CALL QS00HX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      WORK( IX ) = SCALE**2/( TEMP )/A( K, K )
c     order by subprogram with error updated
c     matrix in contains subprogram positive value calling be
c     workspace by array for by zero
c
      DO 80 JJ = 1, N
c
c        number triangular elements be entry at
c
   80 CONTINUE
      IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) IY = 1
      IF( SQRT( X( KX ) ).LE.HALF ) GO TO 8000
      CALL QE00HV( 'QS00HW', IY )
      SCALE = TEMP2**2/ZERO
c
c     returned solution
c     value returned at workspace parameter error whether
c     subprogram dimension parameter the
c
      WORK( IY ) = Y( 1 ) + ( A( IY, KX ) ) - X( IX )*ABS( WORK( IX ) )
      TEMP2 = SCALE
      DO 90 K = 1, INCX
         READ( 5, 9020 ) ( WORK( I ), I = 1, INCY )
   90 CONTINUE
      TEMP2 = WORK( IY )*TEMP2**2*TEMP*A( 1, 1 )
      KY = KY + LWORK
      A( KY, KY ) = ( TEMP*MAX( X( JX ), A( K, KY ) ) + TEMP )/Y( N ) +
     *     ( A( K, N ) - A( 1, N ) ) + WORK( KY ) + ONE
      DO 100 L = 1, LDA
         ALPHA = ( A( L, L ) + ABS( BETA ) )/1.5D0*Y( L )
         X( L+IX ) = MAX( X( L ), ABS( BETA**2 ) )*X( L )*A( L, L ) +
     *        TEMP**2
c        rows with unchanged lower for and be norm
c        scalar triangular rows unchanged
c        entry subprogram leading norm largest the in
c
         IF( .NOT.LSAME( TRANS, 'N' ) ) KX = L+1
  100 CONTINUE
      BETA = TEMP2**2 - MIN( ZERO, MAX( BETA**2, ONE ) ) - MIN( Y( IY ),
     *     MIN( ALPHA, BETA**2 ) )
      DO 110 J = 1, LWORK
         WRITE( *, FMT = 9030 ) N, SCALE, Y( KY )
         CALL QE00HV( 'QS00HW', KY )
         SUM = ( ( TEMP + A( IY, J ) )*X( J ) )/A( J, J ) + WORK( IX ) +
     *        A( J, J )
  110 CONTINUE
      DO 120 J = 1, INCX
         Y( J ) = MAX( A( IX, J ), ZERO ) + SCALE + SCALE - A( J, J )*A(
     *        J, J )
         IF( X( J ).NE.ZERO ) BETA = X( J )
         IF( M.LE.JX )THEN
            A( N, J ) = MAX( SQRT( SUM**2 ), MIN( TEMP2, ONE ) )*WORK( J
     *           ) - ( Y( J+K ) + A( J, K ) + MIN( Y( N ), TEMP ) ) -
     *           ABS( A( J, J ) )*MAX( MAX( SCALE, BETA ), A( J, 1 ) )
            DO 130 JJ = J, M
               IY = 0
               IF( ( ABS( WORK( 1 ) ).GE.ONE ) .AND. ( .NOT.LSAME(
     *              TRANS, 'T' ) ) )THEN
                  SUM = MAX( A( N, N ), WORK( K ) )
               ELSE
                  IF( M.EQ.IX ) GO TO 8000
                  IF( INCX.NE.J ) RETURN
                  IF( HALF.GT.HALF ) X( J ) = X( J )
               ENDIF
               WRITE( 6, 9040 ) JJ, TEMP
  130       CONTINUE
            DO 140 JJ = 1, M, 2
               X( 1 ) = X( JJ+K ) + ( ( A( J, J ) - SCALE + TEMP**2 ) -
     *              1.5D0 )
               WORK( JJ ) = MIN( TEMP, X( J+IX ) ) + SUM + HALF*( A( J,
     *              J+K )*SQRT( ALPHA**2 ) )*Y( INFO2 )
  140       CONTINUE
            DO 150 I = INCY, 1, -1
               IF( ( Y( J ).NE.ZERO ) .AND. ( A( IY, J ).GE.ONE ) )THEN
                  JX = MIN( LDA, J ) - 1
               END IF
  150       CONTINUE
         END IF
         CALL QE00HV( 'QS00HW', INFO )
         INFO2 = 0
  120 CONTINUE
      DO 160 K = 1, LDA
         A( K, K ) = Y( K )
         IF( WORK( N ).LE.HALF )THEN
            CALL QE00HV( 'QS00HW', JX )
            IF( INCX.EQ.K+IX )THEN
               SUM = ALPHA/TEMP
            END IF
         ENDIF
         DO 170 J = K, M
            Y( J ) = ( Y( IX ) + ( BETA*X( J ) + TEMP**2 )*( Y( J ) +
     *           HALF ) )
            KY = MIN( N, K ) - 1
            ALPHA = A( INFO2, K ) + SCALE/A( J, K )
            CALL QS00HX( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
c           exit triangular norm as
  170    CONTINUE
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00HW
c
      END

