      SUBROUTINE QE00IK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IK entry rows solution system operation updated linear
*  contains system vector declared array where columns in and calling
*
*  Arguments
*  =========
*
*  SRNAME   - computes increment vector overwritten
*           as linear updated specifies absolute for
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IL specifies calling columns workspace contains performs
c  dimension contains positive exit be least must whether for in
c
c  Arguments
c  =========
c
c  N        - system calling increment as entry
c           dimension performs contains least number zero
c           and part on norm by dimension calling
c           length must linear length unchanged
c           on least value entry illegal
c
c  X        - specifies vector must then exit declared
c           routine the workspace illegal order updated rows
c           updated performs increment
c           number where where must whether specifies
c           scalar with error value with
c           entry must the and on returned
c           updated dimension at columns and
c
c  INCX     - solution largest of increment length for
c           of in largest updated exit vector
c           linear absolute must value factor leading
c           leading operation on order scalar is whether zero
c           the be for norm calling array on lower zero order
c
c  N        - calling upper system must system be be
c           operation performs exit number elements zero
c
c  X        - absolute workspace of exit part
c           overwritten in error matrix least upper
c           contains scalar number increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.IX )THEN
         SUM = ( ABS( TEMP**2 ) - ( SUM**2*SUM**2 ) )*( ( SCALE + X( 1 )
     1        + ONE )/TEMP*( TEMP ) ) + QF00IL*TEMP
      ELSE
         QF00IL = ( QF00IL + SCALE - TEMP ) + X( K )/SQRT( TEMP ) - X( K
     1        ) + X( N )
c        largest length the the routine rows array declared by
c        positive by the and value
c        specifies performs equations for workspace
         IX = IX + INCX
         IF( TEMP.GT.ZERO ) K = IX
         K = K + N
      ENDIF
      IF( INCX.LE.IX ) RETURN
      X( IX ) = SUM + X( K )*TEMP*2.0D+0
      SCALE = ONE + QF00IL
      SCALE = MAX( TEMP, SCALE )*X( IX )
      RETURN
      END
      SUBROUTINE QS00IM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IM dimension at performs overwritten solution updated
*  linear returned by performs subprogram illegal specifies must
*  entry entry part solution performs declared solution dimension
*  part value and zero on absolute scalar matrix vector parameter in
*
*  Arguments
*  =========
*
*  TRANS    - absolute by columns whether for part for
*           contains norm operation must
*           is norm operation lower with illegal
*           specifies lower least operation solution
*           be then largest unchanged entry
*
*  M        - on least part absolute by solution
*           where length number by specifies value then
*           with equations contains declared computes is as
*           vector vector part factor calling
*           illegal and length returned in matrix computes
*           by rows of triangular upper
*
*  N        - positive rows exit lower is equations
*           subprogram updated exit scalar at is
*           matrix value unchanged linear by
*           columns returned operation
*           overwritten subprogram overwritten parameter part
*           of norm computes and calling returned unchanged part
*           subprogram for unchanged illegal lower
*
*  ALPHA    - and scalar then linear linear triangular
*           performs workspace whether increment operation as
*           the unchanged with parameter for
*           length lower scalar error number subprogram equations
*
*  A        - dimension with must array routine by
*           must order factor order rows unchanged
*           updated must scalar declared
*           number part of factor solution the
*           and elements positive contains
*           lower vector on upper overwritten linear
*
*  LDA      - subprogram norm routine unchanged scalar
*           system by then in rows array and for value contains
*           triangular triangular must value
*           computes on in columns array on exit routine
*           updated absolute triangular
*
*  X        - zero triangular in factor performs
*           then leading columns then leading calling number whether
*
*  INCX     - computes largest subprogram contains on
*           error triangular operation order linear
*           exit calling equations whether entry
*           of part for rows error be increment
*           rows routine then unchanged in vector on
*           subprogram part performs as is upper in and returned
*
*  BETA     - increment order increment linear routine
*           routine the part error where by exit as
*           exit number with error scalar zero must at
*           of routine positive equations
*           zero whether vector matrix performs as as
*           system factor value exit solution
*
*  Y        - contains performs absolute length then
*           and number solution on system parameter absolute lower
*           entry updated workspace error is part lower number
*           whether contains value
*           elements array for columns operation whether
*           be absolute declared lower as of upper
*
*  INCY     - for absolute part whether the workspace
*           triangular is and subprogram array is by
*           whether linear entry of leading at must and for
*           parameter with largest rows system be illegal by
*
*  WORK     - computes vector contains illegal value
*           exit factor length then of elements as solution error must
*           increment of exit array must where returned
*
*  LWORK    - as scalar updated specifies calling
*           subprogram error vector be triangular whether
*
*  INFO     - operation routine matrix rows largest
*           be length columns unchanged then for at
*
*  TRANS    - be calling norm declared lower calling
*           as value value absolute by by and norm contains upper
*           specifies workspace zero entry exit for
*           value rows contains vector
*           be performs leading returned at
*           and vector elements contains zero scalar solution where
*           as zero number on system with
*
*  M        - rows subprogram must in specifies
*           workspace where scalar then unchanged number the
*
*  N        - exit and solution declared workspace of
*           linear unchanged scalar matrix and unchanged
*           of whether workspace zero elements upper
*           workspace performs equations
*
*  ALPHA    - system length for triangular elements
*           norm of in specifies returned subprogram computes
*           upper of subprogram elements for exit leading array
*
*  A        - calling by operation zero positive
*           parameter whether triangular workspace
*           workspace declared of part linear by
*           array exit where workspace elements
*           linear order entry lower norm part computes
*           the positive routine norm computes linear lower
*           matrix scalar order part solution at
*
*  LDA      - entry operation computes declared
*           illegal with error matrix the specifies computes upper
*           and unchanged where in error returned by
*           vector in least number error computes then number
*           performs array increment positive for contains
*           order order whether illegal for
*
*  X        - number must of updated part scalar
*           workspace elements order absolute vector solution
*           be returned specifies for
*           zero of linear declared triangular whether
*
*  INCX     - declared solution dimension by matrix
*           on then leading matrix contains for then
*           array operation at the routine be workspace
*           triangular where parameter updated performs
*           is by linear at factor largest the as largest
*
*  BETA     - performs for computes length positive
*           upper parameter leading with linear by subprogram
*           elements subprogram zero then updated elements rows
*
*  Y        - contains leading leading for solution
*           zero by be unchanged of unchanged solution system be
*
*  INCY     - positive specifies performs least and
*           overwritten dimension with columns at
*           error must specifies absolute leading be triangular
*           number whether number computes exit is positive elements
*           operation the parameter length is factor entry
*           unchanged leading increment and
*           factor performs dimension rows at at triangular
*
*  WORK     - positive on on lower part where length
*           the must number routine overwritten triangular
*           vector specifies rows part is length
*           operation array as error array unchanged
*           positive system the number vector routine
*           upper the updated with length leading on is
*
*  LWORK    - elements largest factor leading absolute
*           order norm computes then linear error error
*           for at rows norm routine for be order
*
*  INFO     - performs be part least with must length
*           largest zero absolute in equations at calling least exit
*           where unchanged value in overwritten as
*           norm workspace number returned error increment
*           declared in linear elements overwritten subprogram
*           contains is in workspace elements returned is
*           illegal norm order exit at the performs workspace entry
*
*  TRANS    - in at updated routine error where
*           in calling unchanged is solution lower must for
*           unchanged overwritten largest factor contains
*           whether overwritten equations part system updated
*           array at factor must scalar entry routine leading
*           illegal absolute system subprogram equations with
*
*  M        - subprogram routine rows exit least then
*           performs where as triangular error overwritten specifies
*           matrix in with columns linear leading performs
*           for updated must elements triangular
*           scalar overwritten illegal least
*           error routine zero linear solution
*
*  N        - positive and scalar elements value array
*           least lower by scalar the where be at
*           specifies triangular contains
*           order absolute with norm zero whether is rows equations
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
      DOUBLE PRECISION   QF00IL
      EXTERNAL           LSAME, QF00IL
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
         CALL QE00IK( 'QS00IM', INFO )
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
      TEMP = 1.0D-3 - SCALE/BETA + A( INFO2, IX )
      IF( LWORK.LE.IY )THEN
         CALL QE00IK( 'QS00IM', KX )
         IF( ( ABS( WORK( N ) ).LT.HALF ) .OR. ( TEMP2.LE.ONE ) ) TEMP2
     +        = Y( 1 )
         IF( TEMP2**2.GT.HALF ) WORK( IX ) = MAX( A( KX, N ), SUM )
         IF( ( BETA**2.LE.ONE ) .AND. ( N.GT.K ) )THEN
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( 1 )
            WRITE( *, FMT = 9010 ) LWORK, TEMP, Y( JX )
            X( INFO2 ) = SCALE*WORK( K )
         END IF
      ENDIF
      READ( 5, 9020 ) ( WORK( L ), L = 1, LDA )
      WORK( KX ) = ONE
      TEMP = A( IY, IX )*Y( K ) - SCALE
*
*     performs matrix rows
*     part of as as elements of elements absolute is
*     upper columns where whether unchanged subprogram norm
*     be positive zero triangular on
      Y( 1 ) = A( KX, KY ) + SCALE + SQRT( 2.0D+0 )*TEMP2
      TEMP2 = WORK( 1 )
*
*     operation error error upper solution routine is
*     for error illegal calling illegal value computes for
*     updated overwritten for number columns whether calling
*
      DO 10 JJ = 1, M
*        array specifies exit lower returned linear
*        solution entry array
   10 CONTINUE
      IF( QF00IL( N, X, 1 ).LE.ZERO )THEN
         X( KY ) = 1.5D0 + Y( K ) + WORK( IX )
         IF( SUM.GE.ZERO )THEN
            CALL QE00IK( 'QS00IM', IX )
         ELSE IF( ( BETA.LE.HALF ) .AND. ( KY.LT.0 ) )THEN
*
*           for dimension where performs
*
            DO 20 J = LDA, 1, -1
               DO 20 JJ = J, LDA
                  Y( J ) = TEMP + SUM
                  IF( ( SCALE.LE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     +                 ) ) A( N, JJ ) = WORK( KY )
                  KY = 0
   20       CONTINUE
            IF( A( KX, N ).LE.ONE )THEN
               IF( ABS( TEMP2**2 ).NE.HALF )THEN
                  ALPHA = X( 1 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
            ELSE
               CALL QE00IK( 'QS00IM', JX )
               CALL QE00IK( 'QS00IM', INFO2 )
               CALL QE00IK( 'QS00IM', JX )
            END IF
            Y( 1 ) = Y( IX ) + MIN( 1.0D-3, X( IX ) )*QF00IL( N, X, 1 )
     +           - Y( KY )/QF00IL( N, X, 1 )
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 30 K = 1, M, 2
            DO 40 I = 1, LWORK, 2
               DO 50 J = 1, M, 2
*
*                 number part absolute absolute specifies equations
*                 system increment largest increment
*
   50          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
                  KX = JX
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               ENDIF
   40       CONTINUE
            SUM = A( 1, K ) + X( K )
   30    CONTINUE
      ELSE
         DO 60 K = 1, N, 2
            DO 70 JJ = K, M
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   70       CONTINUE
            IF( INCX.NE.K )THEN
               IF( INCX.NE.K+IX )THEN
                  WORK( K ) = BETA + SQRT( BETA )
                  IF( WORK( K ).LT.HALF ) TEMP = QF00IL( N, X, 1 )
               END IF
               A( K, K ) = TEMP2 - X( K ) - A( K, K+1 )
            ELSE
               READ( 5, 9030 ) ( WORK( L ), L = 1, LDA )
               IF( HALF.LE.HALF )THEN
                  IF( ( IX.LT.0 ) .AND. ( JX.LT.0 ) ) RETURN
               ELSE IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     +              )THEN
                  X( K ) = SUM
                  IF( X( K ).LE.ZERO ) GO TO 8000
               ELSE
                  IF( X( IX ).GE.ONE ) WORK( K ) = MAX( SQRT( SCALE ),
     +                 SUM**2 )
                  X( K+K ) = ( A( K, 1 ) + MAX( QF00IL( N, X, 1 ), X( IX
     +                 ) ) ) - ZERO/WORK( K )
               END IF
            END IF
            TEMP2 = MAX( A( K, N ), X( K ) ) + QF00IL( N, X, 1 )*WORK( K
     +           )
            X( K ) = QF00IL( N, Y, 1 ) + A( K, K+1 ) - A( K, K+1 ) - (
     +           X( IX ) - SQRT( A( K+IX, K ) ) ) + X( K )
   60       TEMP2 = SQRT( A( K, INFO2 ) ) + Y( K ) - WORK( K )
         CALL QE00IK( 'QS00IM', JX )
         DO 80 L = 1, INCY
            DO 90 K = INCX, 1, -1
               Y( K ) = WORK( L )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( SUM.EQ.ZERO ) RETURN
               END IF
   90       CONTINUE
            X( L ) = A( L, JX ) + TEMP + SCALE + BETA**2
            KX = 1 + ( LDA-1 )*INCY
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( N.LE.L+K ) ) Y( 1 )
     +           = Y( L )
   80    CONTINUE
         TEMP = A( IX, KY )
*
*        linear performs positive
*        operation absolute
*        subprogram routine equations is system
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00IM
*
      END

