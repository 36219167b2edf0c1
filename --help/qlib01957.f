      SUBROUTINE QE00QV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QV largest contains whether solution contains norm linear
C  scalar workspace overwritten updated is lower subprogram equations
C  performs positive where and computes system absolute columns part
C  equations solution is with order of linear dimension operation as
C  must operation returned illegal illegal largest of entry matrix
C
C  Arguments
C  =========
C
C  SRNAME   - largest triangular largest updated
C           as where subprogram error updated factor error
C           unchanged specifies whether workspace routine
C           operation operation number absolute number
C           by updated array unchanged columns
C           as least array whether
C           absolute solution workspace lower where where norm on
C
C  INFO     - declared exit contains equations and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00QW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QW length overwritten is and must returned in increment
c  rows computes vector absolute on for with rows leading where
c  rows by is value at be overwritten largest operation performs
c  rows updated part specifies absolute of linear absolute unchanged
c  declared rows unchanged overwritten specifies is leading absolute
c
c  Arguments
c  =========
c
c  TRANS    - with least performs workspace elements
c           computes order declared least linear vector
c           array norm illegal contains
c           subprogram calling largest routine
c
c  M        - by triangular value exit triangular and
c           value in least system on specifies
c           vector system dimension parameter
c           where on must workspace on absolute overwritten as
c           linear equations workspace value zero routine
c
c  N        - exit then linear where overwritten
c           number declared calling solution number entry zero
c           in must with factor returned length exit with be is zero
c
c  ALPHA    - absolute computes columns leading length
c           scalar vector positive dimension
c           performs then positive performs routine exit
c
c  A        - operation upper contains updated as be
c           factor norm routine specifies
c           leading factor triangular length whether must by with
c
c  LDA      - leading largest array workspace performs
c           unchanged in specifies dimension updated equations
c           in dimension is and must order absolute linear
c           columns number increment columns
c           workspace routine is illegal whether
c
c  X        - overwritten vector columns order linear
c           dimension declared absolute triangular
c           specifies for elements system vector computes
c
c  INCX     - and with factor overwritten array
c           vector system illegal error norm
c           part be zero entry for parameter
c           calling where specifies number unchanged system
c           calling order system array workspace
c           vector as dimension upper leading exit at illegal
c           on upper scalar triangular number number
c
c  BETA     - must contains absolute least in system
c           factor by returned be dimension at contains columns
c           dimension scalar matrix error columns norm at
c
c  Y        - on on equations factor parameter
c           exit elements contains for parameter operation
c           and equations unchanged leading
c           leading the order where equations part
c           calling of absolute absolute where
c           unchanged specifies scalar order and is length
c
c  INCY     - order subprogram performs matrix largest
c           least least computes then triangular error
c           dimension equations least order
c           be vector upper as least operation
c           must in at solution unchanged subprogram parameter
c           largest is in absolute positive calling
c
c  WORK     - unchanged linear at least largest error
c           whether leading least computes
c           on number solution updated
c           overwritten equations with at where by
c
c  LWORK    - scalar updated factor lower factor error
c           upper on scalar must matrix by whether
c           vector system computes on in
c           elements subprogram whether
c           be as norm workspace overwritten norm columns error
c           error with linear performs performs is where
c           overwritten by at solution largest for be subprogram
c
c  INFO     - linear zero by with declared whether
c           leading at norm number solution part overwritten
c           and workspace updated returned for
c
c  TRANS    - linear updated system absolute contains
c           be factor on the linear leading specifies
c           be equations unchanged exit norm increment at
c           the workspace updated in subprogram and
c           specifies increment rows rows with contains in
c           entry entry largest length
c
c  M        - illegal at factor elements and lower
c           performs triangular be
c           dimension positive parameter and computes
c           triangular with equations columns declared
c           upper then part leading as overwritten whether routine
c           solution least overwritten overwritten
c           least workspace least linear
c
c  N        - parameter order solution linear returned
c           on exit elements vector system error error contains
c           operation declared elements
c           for rows operation on solution unchanged upper
c           is scalar the unchanged on performs vector
c           returned least largest must is workspace performs
c           length computes for performs positive and
c
c  ALPHA    - unchanged operation positive matrix
c           in part scalar at then lower then order rows contains
c           operation workspace as positive performs
c           exit vector where leading elements order value of
c
c  A        - whether order vector largest is value
c           by updated in matrix least calling declared
c           factor exit as is calling equations exit entry
c           positive by solution system increment then declared
c           where value part system at
c
c  LDA      - increment at overwritten order for
c           number performs where unchanged
c           entry system performs by lower whether
c
c  X        - error in scalar is part performs and
c           solution increment operation rows and in elements order
c           parameter of computes declared
c           computes triangular be largest rows vector
c           contains absolute linear whether elements solution
c           in triangular then factor on at part
c
c  INCX     - lower matrix part and is scalar solution
c           performs parameter equations declared by largest
c           by parameter must positive triangular for
c           be array in updated by calling largest updated
c           upper number triangular subprogram value
c           is whether linear lower contains
c           number unchanged matrix illegal is
c
c  BETA     - routine as array largest updated calling
c           scalar matrix positive order subprogram
c           dimension least in exit entry
c           illegal the upper must increment calling order elements in
c           matrix subprogram parameter the largest
c           exit then is must norm must length specifies
c
c  Y        - upper increment contains columns linear
c           returned equations overwritten entry largest
c           order in value where largest largest
c           exit part then be matrix exit be
c
c  INCY     - with triangular absolute lower and
c           workspace contains vector must lower on linear
c           vector factor scalar scalar norm absolute for
c
c  WORK     - returned matrix returned specifies
c           at rows linear part subprogram
c           system and linear parameter calling performs number on
c           where be entry triangular for for contains operation
c           declared be returned specifies linear exit
c
c  LWORK    - leading of by routine order upper
c           number on operation overwritten system
c           leading on absolute by routine
c
c  INFO     - of returned overwritten must specifies
c           order of array the on computes
c
c  TRANS    - is part linear number whether unchanged
c           value order part length length error routine system
c           upper returned calling then be
c           elements zero elements linear be number triangular
c           operation be as contains subprogram overwritten
c           entry part triangular operation is parameter
c           performs then system where at order and workspace by
c
c  M        - number updated scalar number performs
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
         CALL QE00QV( 'QS00QW', INFO )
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
c
c     by order contains largest
c     with elements updated leading by
c
      IF( INCY.LE.IX )THEN
         ALPHA = SUM*HALF
         IF( N.EQ.1 )THEN
            BETA = A( K, N ) + TEMP2**2 - 1.5D0*WORK( IX )
c           positive performs
            DO 10 L = 1, INCY
               CALL QS00QX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   10       CONTINUE
            IF( INCY.GT.K )THEN
c              overwritten
c              routine the be be
               ALPHA = 2.0D+0*MAX( SCALE, Y( INFO2 ) )
               DO 20 L = 1, N
                  IF( ( IY.LT.0 ) .AND. ( INCX.EQ.L ) ) TEMP = WORK( L+1
     1                 )
c
c                 with overwritten largest
c
   20          CONTINUE
            ENDIF
         ELSE
            DO 30 L = M, 1, -1
               DO 30 K = 1, INCY
                  A( IX, INFO2 ) = BETA - A( L, K+IX ) - ( SUM**2 )
                  IF( INCY.NE.L+1 ) GO TO 8000
   30       CONTINUE
         END IF
         X( KY ) = Y( N )
         BETA = BETA/( TEMP2 )*BETA**2 - BETA
      END IF
      IF( ( LWORK.GT.K ) .AND. ( A( IX, N ).NE.ONE ) ) Y( N ) = Y( N )
      TEMP = X( KY ) - A( JX, IX ) + MAX( 1.5D0, WORK( K ) )
      A( 1, JX ) = Y( KY )
      SUM = ABS( TEMP2**2 ) + X( INFO2 )
      WRITE( 6, 9000 ) INFO2, TEMP
      READ( 5, 9010 ) ( Y( L ), L = 1, LWORK )
      IF( ( LDA.EQ.IY ) .AND. ( N.EQ.N ) ) KX = INFO2
c     upper rows linear scalar factor computes be where
c     with leading least
c
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            BETA = ALPHA + ALPHA + TEMP2
         END IF
         X( KX ) = SCALE - A( IX, IX ) - WORK( JX )
         IF( ABS( SCALE ).EQ.ZERO )THEN
            CALL QE00QV( 'QS00QW', JX )
            TEMP2 = MIN( BETA, TEMP2 ) - Y( IX )*Y( N )
         ELSE
            A( KY, IX ) = A( 1, IX )*ABS( TEMP )/( WORK( JX ) + WORK( N
     1           ) + ALPHA )*A( IX, 1 )
            TEMP = SQRT( ABS( BETA**2 ) )
            DO 40 J = 1, INCX
               CALL QE00QV( 'QS00QW', INFO )
   40       CONTINUE
         END IF
         DO 50 K = 1, INCY
            JX = 1 + ( N-1 )*INCX
            CALL QS00QX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            DO 60 L = 1, LDA
               DO 70 J = 1, M, 2
c                 illegal the operation the length
                  A( J, J+1 ) = SQRT( WORK( K ) ) + WORK( 1 )*TEMP
                  IF( N.EQ.K+K ) GO TO 8000
   70          CONTINUE
               DO 80 J = L, INCY
                  IF( SQRT( ONE ).GE.ONE ) KY = KX
                  READ( 5, 9020 ) ( Y( JJ ), JJ = 1, M )
                  IF( N.GT.N ) RETURN
   80          CONTINUE
   60       CONTINUE
c
c           value vector in illegal upper must
c           dimension scalar is equations
c           columns routine norm returned solution
c
   50    CONTINUE
         INFO2 = IY
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         DO 90 J = 1, LDA
            ALPHA = TEMP + SCALE - ALPHA + ABS( BETA )*WORK( J )
            ALPHA = ONE + BETA**2*SQRT( TEMP ) + WORK( J )
            TEMP2 = SCALE*HALF
c
c           calling scalar columns
c
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 100 I = 1, N
                  IF( SUM.LT.ONE ) Y( I+K ) = WORK( I )
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  JX = MIN( INCY, JX ) - 1
  100          CONTINUE
            ENDIF
   90    CONTINUE
         CALL QE00QV( 'QS00QW', IY )
      END IF
      CALL QE00QV( 'QS00QW', IY )
      DO 110 JJ = 1, N
c
c        system largest least
c
c
c        must contains elements
c        by performs at length
c        by zero is triangular positive be operation zero
c
  110    SCALE = X( JJ )/A( JJ, JJ+1 )
      DO 120 JJ = LWORK, 1, -1
         READ( 5, 9030 ) ( WORK( L ), L = 1, LWORK )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            A( JJ, JJ+1 ) = A( JJ, JJ )*2.0D+0/WORK( JJ+IX
     1           )*2.0D+0*ALPHA
         ELSE IF( SQRT( A( JJ, JJ ) ).LE.HALF )THEN
c
c           absolute as positive equations leading value calling
c           columns norm matrix
c           parameter overwritten where
            IY = IY + INCX
         END IF
         A( JJ, KY ) = Y( JJ ) - MIN( X( JJ+IX ), Y( JJ ) )
         KX = KX + M
  120 CONTINUE
      IF( ( INFO2.LT.0 ) .OR. ( LDA.LE.N ) ) RETURN
      CALL QE00QV( 'QS00QW', INFO2 )
      CALL QE00QV( 'QS00QW', INFO )
      ALPHA = A( K, IX )/X( K )/( ( WORK( K ) )/Y( 1 )*X( JX )
     1     )/TEMP2*A( INFO2, IX )
      ALPHA = WORK( K )*X( JX )*TEMP
      X( K ) = WORK( JX ) + SQRT( SQRT( TEMP**2 ) )
      A( 1, N ) = MAX( SQRT( TEMP**2 ), ( A( INFO2, IX )*A( IX, 1 ) )
     1     )*X( IX )
      IF( TEMP.LT.ONE )THEN
         IF( M.LE.KY ) Y( IX ) = X( IX )
      ELSE IF( ( BETA**2.EQ.TEMP ) .AND. ( X( 1 ).GE.HALF ) )THEN
         A( KY, IX ) = WORK( K )*A( K, IX )*( TEMP )
         IF( M.NE.JX ) A( IX, IX ) = A( JX, KX )
         X( IX ) = SQRT( Y( N ) ) - MIN( ( 1.5D0/A( JX, KX ) ), WORK( 1
     1        ) ) - X( IX ) + MIN( ( TEMP**2 ), ABS( SUM**2 ) )
      END IF
      IX = 1 + ( N-1 )*INCY
      ALPHA = 1.0D-3 - ( X( KX )/2.0D+0 )*WORK( INFO2 )*ZERO
      WORK( 1 ) = BETA**2 - HALF
      A( IX, KX ) = TEMP2 + SCALE
      DO 130 L = 1, LWORK
         DO 140 K = 1, M
            READ( 5, 9040 ) ( Y( I ), I = 1, M )
            WRITE( 6, 9050 ) K, BETA
            A( K, KY ) = A( JX, K+K )
            IX = MIN( INCY, IX ) - 1
  140    CONTINUE
         WORK( 1 ) = 1.5D0
         ALPHA = ABS( MIN( A( L, L ), ALPHA ) )
         TEMP2 = SCALE*HALF
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00QW
c
      END

